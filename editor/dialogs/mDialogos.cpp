/*
 * Small helpers for the editor's dialogs: labels, modal running, file lookups, a transition
 * preview and tooltips for combo boxes. They keep no state of their own, but DemonstrarTransicao
 * writes to the shared transition state before playing.
 */
#include "editor/dialogs/mDialogos.h"

#include "core/mObjpasta.h"
#include "core/presentation/mPlaymain.h"
#include "platform/clock.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/fImg_fx.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace editor {

// The buddy makes the letter after the ampersand in the text move the focus to parceiro.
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

// A folder does not count as a file, and an empty path is refused before it is resolved.
bool ArquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(paths::resolve(caminho)).isFile();
}

// The empty first entry stands for no choice.
QStringList ListaDoClipart(const char* pasta) {
    QStringList lista = {QString()};
    PopularListaComArquivos(PastasDoPrograma.PastaDeClipart + QLatin1String(pasta) + u'/', 0, true,
                            &lista);
    return lista;
}

void DemonstrarTransicao(QLabel& preview, const QImage& nova, int entrada, int velocidade,
                         std::initializer_list<QWidget*> controles, QWidget* origem) {
    constexpr int PausaDoPreviewMs = 500;
    // The picture, effect and speed are shared settings that must be in place before
    // ExecutarTransicao runs.
    EstadoDasTransicoes().ImagemNovaDaTransicao = nova;
    DefinirEfeitoDeTransicao(EfeitoDaTransicao(entrada));
    DefinirVelocidadeDaTransicao(velocidade);
    platform::BusyCursor ampulheta;
    for (QWidget* controle : controles) controle->setEnabled(false);
    TControleDeImagem controle{preview.pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                               {}};
    // repaint draws each frame at once; a queued update would wait for the event loop.
    controle.Atualizar = [&preview, &controle] {
        preview.setPixmap(QPixmap::fromImage(controle.Imagem));
        preview.repaint();
    };
    ExecutarTransicao(controle, true);
    preview.setPixmap(QPixmap::fromImage(nova));
    for (QWidget* controle : controles) controle->setEnabled(true);
    origem->setFocus();
    platform::clock().sleepMs(PausaDoPreviewMs);
}

// Editable lists get no tooltip. The list is also the connection's context, so the captured
// reference cannot outlive it.
void MostrarEscolhaNaDica(QComboBox& lista) {
    const auto mostrar = [&lista] {
        if (!lista.isEditable()) lista.setToolTip(lista.currentText());
    };
    QObject::connect(&lista, &QComboBox::currentTextChanged, &lista, mostrar);
    mostrar();
}

void PrepararListaDeFontes(QComboBox& lista) {
    // The width no longer follows the longest font name, so the tooltip shows names that are cut.
    lista.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    MostrarEscolhaNaDica(lista);
}

}  // namespace editor
