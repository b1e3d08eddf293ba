#include "editor/dialogs/mDialogos.h"

#include "platform/modal.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QLabel>

namespace editor {

QLabel* Rotulo(QWidget* dono, const char* texto, QRect area, QWidget* parceiro) {
    auto* rotulo = new QLabel(QString::fromUtf8(texto), dono);
    rotulo->setGeometry(area);
    rotulo->setBuddy(parceiro);
    return rotulo;
}

int ExecutarDialogo(QDialog& form, const QString& titulo) {
    platform::ModalPrompt pergunta;
    pergunta.title = titulo;
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = QStringLiteral("Aceptar");
    return platform::modalHost().run(form, pergunta).result;
}

bool ArquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(paths::resolve(caminho)).isFile();
}

}  // namespace editor
