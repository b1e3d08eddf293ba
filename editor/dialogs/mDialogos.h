#pragma once
// What the editor's property dialogs share: making their controls at their
// design places, and running a form through the modal seam.

#include <QDialog>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace editor {

template <class W>
W* Controle(QWidget* dono, const char* nome, QRect area) {
    auto* controle = new W(dono);
    controle->setObjectName(QLatin1String(nome));
    controle->setGeometry(area);
    return controle;
}

// A caption whose accelerator focuses its partner control.
QLabel* Rotulo(QWidget* dono, const char* texto, QRect area, QWidget* parceiro);

// Runs the form modally; "Aceptar" is the answer of an unattended run.
int ExecutarDialogo(QDialog& form, const QString& titulo);

// The path names a file, in whatever letter case it has on disk.
bool ArquivoExiste(const QString& caminho);

}  // namespace editor
