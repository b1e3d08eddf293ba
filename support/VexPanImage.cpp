/*
 * Shows a picture in a child label and pans it by moving that label inside the frame. The first
 * load creates the label and installs this panel as its event filter, which turns press, move and
 * release into the start, steps and end of a drag. Which axes can move is worked out during a
 * load, so the panel needs its size by then.
 */
#include "support/VexPanImage.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

TVexPanImage::TVexPanImage(QWidget* parent) : QFrame(parent) {}

void TVexPanImage::DefinirTransparente(bool transparente) { Transparent_ = transparente; }

void TVexPanImage::CarregarImagem(const QString& arquivo) {
    const QString nome = arquivo.trimmed();
    // Testing Imagem_ too lets the first load through even for an empty name, which equals the
    // initial ArquivoDaImagem_.
    if (Imagem_ && nome == ArquivoDaImagem_) return;
    ArquivoDaImagem_ = nome;
    Arrastando_ = false;
    if (!Imagem_) {
        Imagem_ = new QLabel(this);
        Imagem_->installEventFilter(this);
    }
    const QPixmap figura(nome);
    Imagem_->setPixmap(figura);
    Imagem_->setGeometry(QRect(QPoint(0, 0), figura.size()));
    Imagem_->setAttribute(Qt::WA_TranslucentBackground, Transparent_);
    Imagem_->show();
    PodeDeslocarHorizontal_ = figura.width() > width();
    PodeDeslocarVertical_ = figura.height() > height();
    Imagem_->setCursor(PodeDeslocarHorizontal_ || PodeDeslocarVertical_ ? Qt::SizeAllCursor
                                                                        : Qt::ArrowCursor);
}

void TVexPanImage::IniciarArrasto(QPoint ponteiro) {
    Arrastando_ = true;
    InicioDoPonteiro_ = ponteiro;
    InicioDaImagem_ = Imagem_->pos();
}

void TVexPanImage::ArrastarImagem(QPoint ponteiro) {
    if (!Arrastando_ || !Imagem_) return;
    // The pointer is read in the moving picture's coordinates, so the
    // grabbed point stays under it.
    const auto limitar = [](int valor, int painel, int figura) {
        // Panel 200 and picture 500 allow -300 to 0, so 40 becomes 0 and -350 becomes -300.
        return qBound(qMin(0, painel - figura), valor, 0);
    };
    if (PodeDeslocarHorizontal_)
        InicioDaImagem_.setX(limitar(InicioDaImagem_.x() + ponteiro.x() - InicioDoPonteiro_.x(),
                                     width(), Imagem_->width()));
    if (PodeDeslocarVertical_)
        InicioDaImagem_.setY(limitar(InicioDaImagem_.y() + ponteiro.y() - InicioDoPonteiro_.y(),
                                     height(), Imagem_->height()));
    // Moving the label also shifts the coordinates of the next event: grabbed at 10 and read at
    // 15, it moves by 5, and a still pointer then reads 10 again.
    Imagem_->move(InicioDaImagem_);
}

bool TVexPanImage::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Imagem_) {
        // Only mouse events are mouse events: the picture gets others too.
        const auto ponteiro = [evento] {
            return static_cast<QMouseEvent*>(evento)->position().toPoint();
        };
        switch (evento->type()) {
            case QEvent::MouseButtonPress:
                IniciarArrasto(ponteiro());
                return true;
            case QEvent::MouseMove:
                ArrastarImagem(ponteiro());
                return true;
            case QEvent::MouseButtonRelease:
                TerminarArrasto();
                return true;
            default:
                break;
        }
    }
    return QFrame::eventFilter(objeto, evento);
}
