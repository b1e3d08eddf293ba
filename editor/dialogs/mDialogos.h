#pragma once
// What the editor's property dialogs and wizards share: making their
// controls at their design places, running a form through the modal seam,
// the clip-art lists and the transition preview.

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <initializer_list>

class QComboBox;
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

// An empty entry, then the files of the clip-art sub-folder.
QStringList ListaDoClipart(const char* pasta);

// Plays the page transition of list entry `entrada` in the preview, from
// the picture it shows to `nova`, with the transition controls held off
// meanwhile; the preview keeps `nova` for a moment before its caller draws
// it again.
void DemonstrarTransicao(QLabel& preview, const QImage& nova, int entrada, int velocidade,
                         std::initializer_list<QWidget*> controles, QWidget* origem);

// A list whose entries are too long for any field it could have (its
// dropped list widens to them): the field's hint names the chosen entry
// whole, kept in step with the choice. While the list is one the author
// types into, its hint is its owner's.
void MostrarEscolhaNaDica(QComboBox& lista);

// A list of the installed font families, whose names run as long as their
// makers like: the field keeps the width it was given, whatever fonts the
// machine has, and shows the chosen name whole in its hint.
void PrepararListaDeFontes(QComboBox& lista);

}  // namespace editor
