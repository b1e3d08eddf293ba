// The yardstick of bench/tela.sh: a bare Qt Widgets program that shows one
// screen-sized window of one colour and turns to the next colour at the
// Next key, as a program written for nothing else would.
//
//   janela_nua COR1 COR2 ... [--transicao]
//
// With --transicao each turn is a cross-fade at the player's "Rápida"
// speed (a step each 20 ms, 6 % at a time), painted straight in the paint
// event.

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int IntervaloDoPassoMs = 20;
constexpr int IncrementoDoPasso = 6;

class TJanelaNua final : public QWidget {
public:
    TJanelaNua(QList<QColor> cores, bool transicao) : cores_(std::move(cores)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setWindowFlag(Qt::FramelessWindowHint);
        if (transicao) {
            passo_.setInterval(IntervaloDoPassoMs);
            QObject::connect(&passo_, &QTimer::timeout, this, [this] { Avancar(); });
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        pintor.fillRect(rect(), cores_[atual_]);
        if (progresso_ > 0 && atual_ + 1 < cores_.size()) {
            pintor.setOpacity(progresso_ / 100.0);
            pintor.fillRect(rect(), cores_[atual_ + 1]);
        }
    }

    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() != Qt::Key_PageDown || atual_ + 1 >= cores_.size() || progresso_ > 0)
            return;
        if (passo_.interval() > 0) {
            Avancar();
            passo_.start();
        } else {
            ++atual_;
            update();
        }
    }

private:
    void Avancar() {
        progresso_ = std::min(progresso_ + IncrementoDoPasso, 100);
        if (progresso_ == 100) {
            passo_.stop();
            progresso_ = 0;
            ++atual_;
        }
        update();
    }

    QList<QColor> cores_;
    int atual_ = 0;
    int progresso_ = 0;  // of the cross-fade into the next colour
    QTimer passo_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QList<QColor> cores;
    bool transicao = false;
    for (const QString& argumento : aplicacao.arguments().mid(1)) {
        if (argumento == QLatin1String("--transicao"))
            transicao = true;
        else
            cores.append(QColor(QLatin1Char('#') + argumento));
    }
    if (cores.isEmpty()) cores.append(Qt::white);
    TJanelaNua janela(cores, transicao);
    janela.setGeometry(aplicacao.primaryScreen()->geometry());
    janela.show();
    return aplicacao.exec();
}
