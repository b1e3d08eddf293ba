/*
 * Shows a still picture of the current page in a frameless grey window laid over the screen. The
 * constructor does the work: it has the page drawn, copies Modelo.Vista.ImagemDaPagina into the
 * label Img1 and places that label with AreaDaPaginaNaTela. After that nothing is redrawn, and a
 * click or one of the closing keys ends the dialog through accept().
 */
#include "editor/dialogs/mExibSld.h"

#include "core/mObjdef.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/mPaginaDeEdicao.h"
#include "platform/pointer.h"
#include "platform/screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <memory>

namespace editor {

QRect AreaDaPaginaNaTela(QSize pagina, QSize tela) {
    QSize tamanho = pagina;
    if (tela.width() < pagina.width() || tela.height() < pagina.height()) {
        // An axis that fits counts as 0, so the larger ratio decides and both sides shrink by it.
        // A page of 1600x900 on a screen of 800x600 gives a = 2 and b = 1.5, so it is drawn at
        // 800x450 with its corner at (0, 75).
        const double a = tela.width() < pagina.width() ? double(pagina.width()) / tela.width() : 0;
        const double b =
            tela.height() < pagina.height() ? double(pagina.height()) / tela.height() : 0;
        const double m = std::max(a, b);
        tamanho = QSize(int(std::nearbyint(pagina.width() / m)),
                        int(std::nearbyint(pagina.height() / m)));
    }
    return QRect(QPoint(std::abs(tela.width() - tamanho.width()) / 2,
                        std::abs(tela.height() - tamanho.height()) / 2),
                 tamanho);
}

TfrmExibSld::TfrmExibSld(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExibSld"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(paleta);
    const QSize tela = platform::screen().size();
    setGeometry(QRect(QPoint(0, 0), tela));
    const QSize pagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    Img1 = new QLabel(this);
    Img1->setObjectName(QStringLiteral("Img1"));
    Img1->setScaledContents(true);
    Img1->setGeometry(AreaDaPaginaNaTela(pagina, tela));
    // The drawing has to come first, because the next line copies whatever picture the view holds
    // at that moment.
    DesenharPaginaDeEdicao(false, true);
    Img1->setPixmap(QPixmap::fromImage(Modelo.Vista.ImagemDaPagina));
    const QString dica = QStringLiteral("Cliquee aquí para retornar...");
    setToolTip(dica);
    Img1->setToolTip(dica);
    Img1->installEventFilter(this);
}

void TfrmExibSld::mousePressEvent(QMouseEvent*) { accept(); }

void TfrmExibSld::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            accept();
            break;
        default:
            QDialog::keyPressEvent(evento);
    }
}

bool TfrmExibSld::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Img1 && evento->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void ExibirPaginaEmTelaCheia() {
    // The pointer lives outside the inner block so that the form outlasts the busy cursor, which
    // covers only its construction.
    std::unique_ptr<TfrmExibSld> form;
    {
        platform::BusyCursor ampulheta;
        form = std::make_unique<TfrmExibSld>();
    }
    ExecutarDialogo(*form, QStringLiteral("Mostrar"));
}

}  // namespace editor
