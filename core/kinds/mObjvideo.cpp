#include "core/kinds/mObjvideo.h"

#include "core/kinds/mObjcontroles.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"

#include <QWidget>

namespace {

// Two frames of a 25 frames-per-second video.
constexpr int64_t PassoMs = 80;

void Abrir(QWidget* painel, platform::MediaPlayer& midia, const QString& arquivo, bool posicionar,
           QRect retangulo) {
    if (!midia.open(CompletarCaminhoDoArquivo(arquivo,
                                              Modelo.Documento.PropriedadesDoProjeto.PastaDeDados)))
        return;
    if (!posicionar || !painel) return;
    painel->setGeometry(retangulo);
    midia.setDisplay(painel);
}

}  // namespace

TEstrutObjFilme LerObjetoVideo(const TCamposDoObjeto& campos) {
    using namespace CampoVideo;
    TEstrutObjFilme video;
    video.Arquivo = campos.Campo(Arquivo);
    ExpandirMacros(video.Arquivo, true);
    video.Limites = LimitesDoObjeto(campos);
    video.AutoReproducao = campos.Inteiro(AutoReproducao) != 0;
    video.Repetir = campos.Inteiro(Repetir) != 0;
    video.Exibir = campos.Inteiro(Visivel) != 0;
    return video;
}

void ExecutarOperacaoDeMidia(QWidget* painel, platform::MediaPlayer& midia, int operacao,
                             const QString& arquivo, bool posicionar, QRect retangulo) {
    using Modo = platform::MediaPlayer::Mode;
    switch (operacao) {
        case MidiaFechar:
            midia.close();
            return;
        case MidiaAbrir:
        case MidiaAbrirETocar:
            Abrir(painel, midia, arquivo, posicionar, retangulo);
            if (operacao == MidiaAbrirETocar) midia.play();
            return;
        case MidiaTocar:
            midia.play();
            return;
        case MidiaRecomecar:
            midia.rewindAndPlay();
            return;
        case MidiaPausar:
            if (midia.mode() == Modo::Paused)
                midia.play();
            else
                midia.pause();
            return;
        case MidiaVoltarEParar:
            midia.setPositionMs(0);
            midia.stop();
            return;
        case MidiaRecuar:
            midia.setPositionMs(qMax<int64_t>(0, midia.positionMs() - PassoMs));
            return;
        default:
            if (operacao > MidiaRecuar) midia.setPositionMs(midia.positionMs() + PassoMs);
            return;
    }
}

void PrepararObjetoVideo(QWidget& painel, platform::MediaPlayer& midia,
                         const TCamposDoObjeto& campos, TEstrutObjFilme& video) {
    video = LerObjetoVideo(campos);
    if (video.Exibir)
        ExecutarOperacaoDeMidia(&painel, midia, MidiaAbrir, video.Arquivo, true, video.Limites);
}

void ExibirObjetoVideo(QWidget& painel, platform::MediaPlayer& midia, const TEstrutObjFilme& video,
                       const QString& entradaDaPagina) {
    if (!entradaDaPagina.contains(QLatin1String("video"), Qt::CaseInsensitive) || !video.Exibir ||
        !midia.isOpen())
        return;
    painel.show();
    painel.raise();
    // Without autoplay the first frame waits in the panel for a play command.
    ExecutarOperacaoDeMidia(&painel, midia, video.AutoReproducao ? MidiaTocar : MidiaVoltarEParar,
                            QString());
}
