/*
 * Shows the page picture with the selection frames over it and turns mouse and key input into
 * changes of the selection. The widget holds two images, the plain page and a copy that takes the
 * frames, and forwards its mouse events to the gesture. A drag runs through Pressionar, Mover and
 * Soltar, which share the state in TEstadoDoEditor::Arrasto; Soltar applies the change and resets
 * that state. The window is told through TJanelaDoCanvas what to redraw or display.
 */
#include "editor/mCanvas.h"

#include "core/mObjstore.h"
#include "core/presentation/mObjativo.h"
#include "editor/mSelecao.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>

namespace editor {

namespace {

const QString InstrucaoDoArrasto = QStringLiteral(
    " Mover el Objeto: arrastre con el botón izquierdo     Tamaño del Objeto: arrastre con el "
    "botón derecho");

}  // namespace

// --- the widget ---------------------------------------------------------------------

TCanvasDaPagina::TCanvasDaPagina(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Img1"));
    // Without tracking, Qt sends moves only while a button is down, and the position readout would
    // stand still between drags.
    setMouseTracking(true);
}

void TCanvasDaPagina::MostrarPagina(const QImage& pagina) {
    pagina_ = pagina;
    // The widget is exactly as large as the picture, so mouse positions are page coordinates
    // without conversion.
    setFixedSize(pagina_.size());
    LimparSobreposicao();
}

void TCanvasDaPagina::LimparSobreposicao() {
    // Starting again from the plain page removes the old frames, while pagina_ keeps the true
    // colours that CorEm reads.
    sobreposicao_ = pagina_.copy();
    update();
}

void TCanvasDaPagina::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.drawImage(0, 0, pagina_);
    pintor.drawImage(0, 0, sobreposicao_);
}

void TCanvasDaPagina::mousePressEvent(QMouseEvent* evento) {
    if (gesto_)
        gesto_->Pressionar(evento->button(), evento->modifiers(), evento->position().toPoint());
}

void TCanvasDaPagina::mouseMoveEvent(QMouseEvent* evento) {
    if (gesto_) gesto_->Mover(evento->position().toPoint());
}

void TCanvasDaPagina::mouseReleaseEvent(QMouseEvent* evento) {
    if (gesto_) gesto_->Soltar(evento->modifiers(), evento->position().toPoint());
}

void TCanvasDaPagina::mouseDoubleClickEvent(QMouseEvent* evento) {
    // Qt sends this event in place of the second press. The flag is set first because Pressionar
    // reads it to refuse a right-button resize; the release then clears it.
    if (gesto_) gesto_->CliqueDuplo();
    mousePressEvent(evento);
}

// --- the gesture --------------------------------------------------------------------

TGestoDoCanvas::TGestoDoCanvas(TEstadoDoEditor& estado, TCanvasDaPagina& canvas,
                               TJanelaDoCanvas& janela)
    : estado_(estado), canvas_(canvas), janela_(janela) {
    // The canvas keeps a plain pointer, so the gesture must live as long as the canvas can receive
    // events.
    canvas_.DefinirGesto(this);
}

bool TGestoDoCanvas::ObjetoAtualNaPagina() const {
    return !Modelo.Vista.ObjetoSelecionado.isEmpty() && !EhAPagina(Modelo.Vista.ObjetoSelecionado);
}

QColor TGestoDoCanvas::CorEm(QPoint ponto) const {
    const QImage& pagina = canvas_.Pagina();
    // A drag may carry the pointer outside the page, where there is no pixel to read; black is
    // reported then.
    return pagina.valid(ponto) ? pagina.pixelColor(ponto) : QColor(Qt::black);
}

void TGestoDoCanvas::AtualizarMarcas() {
    // Frames are inverted into the image, so drawing over old ones would erase them instead of
    // moving them.
    canvas_.LimparSobreposicao();
    if (estado_.Arrasto.ArrastoEmCurso)
        DesenharMoldurasDaSelecao(canvas_.Sobreposicao(), estado_, TMoldura::Arrasto);
    else if (ObjetoAtualNaPagina())
        DesenharMoldurasDaSelecao(canvas_.Sobreposicao(), estado_, TMoldura::Selecao);
}

void TGestoDoCanvas::Pressionar(Qt::MouseButton botao, Qt::KeyboardModifiers modificadores,
                                QPoint ponto) {
    TArrastoDoCanvas& arrasto = estado_.Arrasto;
    // A second button pressed during a drag is ignored; it would otherwise restart the drag and
    // push another override cursor.
    if (arrasto.MousePressionado) return;
    arrasto.MultiSelecaoAtiva = modificadores.testFlag(Qt::ShiftModifier);
    janela_.ExibirInstrucao(QString());
    const QString nome = ObterObjetoNaPosicao(ponto.x(), ponto.y());
    CarregarPropriedadesDoObjeto(nome);
    Modelo.Vista.ObjetoSelecionado = nome;
    arrasto.MousePressionado = true;
    if (EhAPagina(nome)) {
        // A click on the page itself drops the whole selection. Both lists are emptied together,
        // and Shift has no effect here.
        estado_.ListaDeObjetosSelecionados.clear();
        estado_.ListaDeRetangulosSelecionados.clear();
        arrasto.MultiSelecaoAtiva = false;
    } else {
        const TRetangulo& r = Modelo.Vista.RetanguloDoObjetoSelecionado;
        const bool mover = botao == Qt::LeftButton;
        if (mover && IniciarArrastoDaSelecao(estado_, ponto, true)) {
            janela_.InformarPosicaoDoCursor(QStringLiteral("x"), QStringLiteral("y"),
                                            QPoint(r.Left, r.Top), CorEm(ponto));
            // Override cursors form a stack: this one stays until Soltar pops it.
            QGuiApplication::setOverrideCursor(ObterCursor(17780));
            janela_.ExibirInstrucao(QStringLiteral(
                " Presione (Shift) para mantener los objetos seleccionados (multi-selección)"));
        } else if (botao == Qt::RightButton && !arrasto.CliqueDuplo &&
                   IniciarArrastoDaSelecao(estado_, ponto, false)) {
            // The size shown is the distance from the object's top left corner to the pointer:
            // corner (40, 30) and pointer (100, 75) give w 60 and h 45.
            janela_.InformarPosicaoDoCursor(
                QStringLiteral("w"), QStringLiteral("h"),
                QPoint(std::abs(r.Left - ponto.x()), std::abs(r.Top - ponto.y())), CorEm(ponto));
            QGuiApplication::setOverrideCursor(Qt::SizeFDiagCursor);
            janela_.ExibirInstrucao(
                QStringLiteral(" Presione (Shift) para mantener a relación de aspecto"));
        }
    }
    AtualizarMarcas();
}

void TGestoDoCanvas::InformarArrasto(QPoint ponto) {
    const TArrastoDoCanvas& arrasto = estado_.Arrasto;
    // The last rectangle of the selection stands for all of them in the readout.
    const TRetangulo r =
        ObterRetanguloSelecionado(estado_, int(estado_.ListaDeRetangulosSelecionados.size()) - 1);
    if (arrasto.ModoMover)
        janela_.InformarPosicaoDoCursor(QStringLiteral("x"), QStringLiteral("y"),
                                        QPoint(r.Left, r.Top) + ponto - arrasto.PontoInicial,
                                        CorEm(ponto));
    else
        janela_.InformarPosicaoDoCursor(
            QStringLiteral("w"), QStringLiteral("h"),
            QPoint(std::abs(r.Left - ponto.x()), std::abs(r.Top - ponto.y())), CorEm(ponto));
}

void TGestoDoCanvas::Mover(QPoint ponto) {
    TArrastoDoCanvas& arrasto = estado_.Arrasto;
    // With no drag in progress the readout is simply the pointer's own position.
    if (!arrasto.ArrastoEmCurso || !ObjetoAtualNaPagina()) {
        janela_.InformarPosicaoDoCursor(QStringLiteral("x"), QStringLiteral("y"), ponto,
                                        CorEm(ponto));
        return;
    }
    arrasto.PontoAtual = ponto;
    AtualizarMarcas();
    InformarArrasto(ponto);
}

void TGestoDoCanvas::Soltar(Qt::KeyboardModifiers modificadores, QPoint ponto) {
    TArrastoDoCanvas& arrasto = estado_.Arrasto;
    if (!arrasto.MousePressionado) return;
    // Tested apart from the current object, so the cursor is restored even when no object is
    // current.
    if (arrasto.ArrastoEmCurso) QGuiApplication::restoreOverrideCursor();
    if (arrasto.ArrastoEmCurso && ObjetoAtualNaPagina()) {
        arrasto.PontoAtual = ponto;
        // Cleared before the redraw, so that AtualizarMarcas draws selection frames again and not
        // drag frames.
        arrasto.ArrastoEmCurso = false;
        // A press and release on the same point is a plain click: nothing is registered, moved or
        // redrawn.
        if (ponto != arrasto.PontoInicial) {
            RegistrarAlteracao(estado_);
            // Shift must be the sole modifier, the keypad flag aside: Ctrl+Shift does not keep the
            // aspect.
            const bool manterAspecto = (modificadores & ~Qt::KeypadModifier) == Qt::ShiftModifier;
            AplicarArrastoDaSelecao(estado_, manterAspecto);
            janela_.RedesenharCanvas();
        }
        if (!arrasto.CliqueDuplo) janela_.ExibirInstrucao(InstrucaoDoArrasto);
    }
    CarregarPropriedadesDoObjeto(Modelo.Vista.ObjetoSelecionado);
    janela_.AtualizarGrade(arrasto.CliqueDuplo);
    // The reset comes after AtualizarGrade, which needs the double-click flag, and before
    // AtualizarMarcas, which must see no drag.
    arrasto = {};
    AtualizarMarcas();
}

bool TGestoDoCanvas::Tecla(int tecla, Qt::KeyboardModifiers modificadores) {
    if (tecla == Qt::Key_Space) {
        // Changing the current object during a press would pull it away from the drag, so the key
        // is left unconsumed.
        if (estado_.Arrasto.MousePressionado) return false;
        SelecionarProximoObjeto();
        estado_.ManterSelecao = false;
        janela_.ExecutarRefreshDoSlideAtual(Modelo.Vista.ObjetoSelecionado);
        return true;
    }
    struct TSeta {
        int Tecla;
        int Dx, Dy;
    };
    static constexpr TSeta Setas[] = {
        {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};
    for (const TSeta& seta : Setas) {
        if (seta.Tecla != tecla) continue;
        if (!ObjetoAtualNaPagina()) return false;
        const TPassoDasSetas passo = PassoDasSetas(modificadores);
        RegistrarAlteracao(estado_);
        // The table gives the direction and the modifiers give the distance. With Mover 5 and
        // Tamanho 0, the left key passes -5, 0, 0, 0.
        DeslocarObjetosSelecionados(estado_, seta.Dx * passo.Mover, seta.Dy * passo.Mover,
                                    seta.Dx * passo.Tamanho, seta.Dy * passo.Tamanho);
        janela_.RedesenharCanvas();
        CarregarPropriedadesDoObjeto(Modelo.Vista.ObjetoSelecionado);
        janela_.AtualizarGrade(false);
        return true;
    }
    return false;
}

}  // namespace editor
