/*
 * Plays an animated picture in a widget: QMovie decodes the frames, each frame change asks for a
 * repaint, and paintEvent draws the current frame. The options kept by Carregar steer both the
 * repetition and the drawing, so they are stored before the movie is touched.
 */
#include "core/kinds/mObjgif.h"

#include "core/kinds/mObjcontroles.h"
#include "core/mObjstore.h"
#include "platform/paths.h"

#include <QFileInfo>
#include <QPainter>

TImagemAnimada::TImagemAnimada(QWidget* parent) : QWidget(parent) {
    // Frames count from 0: with 10 frames and no repetition, the movie is paused on frame 9,
    // before it can wrap to the first.
    connect(&filme_, &QMovie::frameChanged, this, [this](int quadro) {
        update();
        if (!opcoes_.Repetir && quadro == filme_.frameCount() - 1) filme_.setPaused(true);
    });
    // QMovie finishes when the file's own loop count runs out; starting it again there makes the
    // repetition endless.
    connect(&filme_, &QMovie::finished, this, [this] { FimDaPassagem(); });
}

void TImagemAnimada::Carregar(const QString& arquivo, const TOpcoesDaAnimacao& opcoes) {
    opcoes_ = opcoes;
    filme_.stop();
    const QString caminho = paths::resolve(arquivo);
    filme_.setFileName(QFileInfo(caminho).isFile() ? caminho : QString());
    if (filme_.fileName().isEmpty() || !filme_.isValid() || filme_.format() != "gif") {
        filme_.setDevice(nullptr);
        update();
        return;
    }
    // Values outside the range are clamped: 2500 plays at 1000 and -5 counts as 0, which takes the
    // still-picture branch.
    const int velocidade = qBound(0, opcoes.Velocidade, 1000);
    // QMovie divides the frame delays by the speed.
    if (opcoes.Animar && velocidade > 0) {
        // At 200 a frame delay of 100 ms becomes 50 ms.
        filme_.setSpeed(velocidade);
        filme_.start();
    } else {
        // Decodes the first frame without starting the timer, so there is a picture to paint.
        filme_.jumpToFrame(0);
    }
    update();
}

void TImagemAnimada::FimDaPassagem() {
    if (opcoes_.Repetir) filme_.start();
}

void TImagemAnimada::paintEvent(QPaintEvent*) {
    const QPixmap quadro = filme_.currentPixmap();
    if (quadro.isNull()) return;
    QPainter pintor(this);
    if (opcoes_.Azulejar)
        pintor.drawTiledPixmap(rect(), quadro);
    else
        pintor.drawPixmap(rect(), quadro);
}

void CriarObjetoGif(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                    TControlesDoTipo& gifs) {
    using namespace CampoGif;
    auto* gif = new TImagemAnimada(&janela);
    PrepararControle(*gif, nome);
    gif->setGeometry(LimitesDoObjeto(campos));
    QString arquivo = campos.Campo(Arquivo);
    ExpandirMacros(arquivo, false);
    gif->Carregar(arquivo, {.Animar = campos.Inteiro(AutoReproducao) != 0,
                            .Repetir = campos.Inteiro(Repetir) != 0,
                            .Azulejar = campos.Inteiro(Azulejado) == 1,
                            .Velocidade = campos.Inteiro(Velocidade)});
    gifs.Adicionar(gif, nome, campos.Campo(Visivel));
}
