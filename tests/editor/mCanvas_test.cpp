#include "editor/mCanvas.h"

#include "editor/mMain.h"
#include "editor/mPaginaDeEdicao.h"
#include "editor/mSelecao.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace editor;

namespace {

// One object line of page 0 of a 400 x 300 project: the kind's default
// fields with the given place and size.
QString Objeto(int tipo, const QString& nome, int esquerda, int topo, int largura, int altura) {
    QStringList campos = PropriedadesPadraoDoTipo(tipo).split(u'|');
    campos[1] = QString::number(esquerda);
    campos[2] = QString::number(topo);
    if (largura >= 0) {
        campos[3] = QString::number(largura);
        campos[4] = QString::number(altura);
    }
    return "00000:" + nome + '=' + campos.join(u'|');
}

class CanvasDaPagina : public EditorDeTeste {
protected:
    // Opens a one-page project holding the objects and shows the window.
    void Abrir(const QStringList& objetos) {
        AbrirPaginaBranca("canvas.vxp", objetos);
        if (HasFatalFailure()) return;
        janela = std::make_unique<TfrmMain>(estado);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
        canvas = janela->findChild<TCanvasDaPagina*>("Img1");
        ASSERT_NE(canvas, nullptr);
    }
    // A pointer move as the window system reports it, with the buttons held.
    void Mover(QPoint para, Qt::MouseButtons botoes = {}) {
        QMouseEvent evento(QEvent::MouseMove, para, canvas->mapToGlobal(para), Qt::NoButton, botoes,
                           {});
        QApplication::sendEvent(canvas, &evento);
    }
    void Arrastar(Qt::MouseButton botao, Qt::KeyboardModifiers soltura, QPoint de, QPoint para) {
        QTest::mousePress(canvas, botao, {}, de);
        Mover(para, botao);
        QTest::mouseRelease(canvas, botao, soltura, para);
    }
    // Place and size of an object as its fields hold them.
    static QRect Campos(const QString& nome) {
        EXPECT_TRUE(LerCamposDoObjeto(nome));
        return {CampoDoObjeto(1).toInt(), CampoDoObjeto(2).toInt(), CampoDoObjeto(3).toInt(),
                CampoDoObjeto(4).toInt()};
    }

    std::unique_ptr<TfrmMain> janela;
    TCanvasDaPagina* canvas = nullptr;
};

TEST_F(CanvasDaPagina, AShiftClickedSelectionMovesTogetherUnderOneUndoSnapshot) {
    Abrir({Objeto(TipoShape, "shape0001", 10, 10, 50, 40),
           Objeto(TipoShape, "shape0002", 100, 100, 60, 30)});
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 110));
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList({"shape0001", "shape0002"}));
    // Clicks without movement leave the project as it was.
    EXPECT_FALSE(estado.ProjetoModificado);
    Modelo.Copias.CopiaDaListaDePropriedades.clear();

    QTest::mousePress(canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(110, 110));
    Mover(QPoint(115, 117), Qt::LeftButton);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(115, 117));
    EXPECT_EQ(Campos("shape0001"), QRect(15, 17, 50, 40));
    EXPECT_EQ(Campos("shape0002"), QRect(105, 107, 60, 30));
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, antes);

    DesfazerAlteracao(estado);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
    EXPECT_TRUE(estado.ListaDeObjetosSelecionados.isEmpty());
}

TEST_F(CanvasDaPagina, APlainClickSelectsOneObjectAndTakesNoSnapshot) {
    Abrir({Objeto(TipoShape, "shape0001", 10, 10, 50, 40),
           Objeto(TipoShape, "shape0002", 100, 100, 60, 30)});
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(20, 20));
    Modelo.Copias.CopiaDaListaDePropriedades.clear();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"shape0002"});
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "shape0002");
    EXPECT_TRUE(Modelo.Copias.CopiaDaListaDePropriedades.isEmpty());
    EXPECT_FALSE(estado.ProjetoModificado);
    // The page itself clears the selection.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 250));
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "slide");
    EXPECT_TRUE(estado.ListaDeObjetosSelecionados.isEmpty());
}

TEST_F(CanvasDaPagina, ARightDragResizesTheClickedObject) {
    struct Caso {
        const char* nome;
        QRect objeto;
        QPoint para;
        Qt::KeyboardModifiers soltura;
        QRect resultado;
    };
    const Caso casos[] = {
        {"free", {100, 100, 100, 50}, {50, 60}, {}, {50, 60, 50, 40}},
        {"keep aspect", {10, 10, 200, 100}, {310, 310}, Qt::ShiftModifier, {10, 10, 300, 150}},
        // Without height there are no proportions to keep.
        {"keep aspect, no height",
         {10, 10, 200, 0},
         {310, 60},
         Qt::ShiftModifier,
         {10, 10, 300, 50}},
        {"Shift and Ctrl is no keep aspect",
         {10, 10, 200, 100},
         {310, 310},
         Qt::ShiftModifier | Qt::ControlModifier,
         {10, 10, 300, 300}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QRect& o = caso.objeto;
        Abrir({Objeto(TipoShape, "shape0001", o.x(), o.y(), o.width(), o.height())});
        Arrastar(Qt::RightButton, caso.soltura, o.topLeft() + QPoint(o.width(), o.height()),
                 caso.para);
        EXPECT_EQ(Campos("shape0001"), caso.resultado);
        janela.reset();
        FinalizarEditor(estado);
        ASSERT_TRUE(IniciarEditor(estado, {}));
    }
}

TEST_F(CanvasDaPagina, ARightDragLeavesAKindWithoutSizeAlone) {
    Abrir({Objeto(TipoLabel, "label0001", 40, 40, -1, -1)});
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    Arrastar(Qt::RightButton, {}, QPoint(45, 45), QPoint(120, 90));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
}

TEST_F(CanvasDaPagina, TheArrowStepFollowsTheExactModifiers) {
    struct Caso {
        Qt::KeyboardModifiers modificadores;
        TPassoDasSetas passo;
    };
    const Caso casos[] = {
        {{}, {10, 0}},
        {Qt::ControlModifier, {1, 0}},
        {Qt::ShiftModifier, {0, 1}},
        {Qt::AltModifier, {0, 10}},
        {Qt::ShiftModifier | Qt::ControlModifier, {10, 0}},
        // Keys of the keypad count as their plain twins.
        {Qt::ControlModifier | Qt::KeypadModifier, {1, 0}},
        {Qt::KeypadModifier, {10, 0}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(int(caso.modificadores));
        EXPECT_EQ(PassoDasSetas(caso.modificadores), caso.passo);
    }
}

TEST_F(CanvasDaPagina, ArrowKeysReachTheCanvasPastTheScrollArea) {
    Abrir({Objeto(TipoShape, "shape0001", 100, 100, 0, 50)});
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 120));
    auto* rolagem = janela->findChild<QWidget*>("scrBox");
    rolagem->setFocus();
    QTest::keyClick(rolagem, Qt::Key_Right, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(Campos("shape0001"), QRect(101, 100, 0, 50));
    QTest::keyClick(rolagem, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Campos("shape0001"), QRect(101, 100, 0, 60));
    // A width of 0 stays 0.
    QTest::keyClick(rolagem, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Campos("shape0001"), QRect(101, 100, 0, 60));
    QTest::keyClick(rolagem, Qt::Key_Up);
    EXPECT_EQ(Campos("shape0001"), QRect(101, 90, 0, 60));
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(CanvasDaPagina, SpaceCyclesThroughThePageInDrawingOrder) {
    Abrir({Objeto(TipoTexto, "texto0001", 10, 10, -1, -1),
           Objeto(TipoShape, "shape0001", 100, 100, 60, 30)});
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    QStringList visitados;
    for (int vez = 0; vez < 3; ++vez) {
        QTest::keyClick(janela.get(), Qt::Key_Space);
        visitados.append(Modelo.Vista.ObjetoSelecionado);
    }
    EXPECT_EQ(visitados, QStringList({"slide", "texto0001", "shape0001"}));
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"shape0001"});
}

TEST_F(CanvasDaPagina, SelectionFramesAreInvertedOnTheOverlayOnly) {
    Abrir({Objeto(TipoShape, "shape0001", 100, 100, 60, 30)});
    const QImage pagina = canvas->Pagina();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    const QImage& sobreposicao = canvas->Sobreposicao();
    const QRgb fora = pagina.pixel(130, 98);
    EXPECT_TRUE(testing_images::PixelIs(sobreposicao, 130, 98, QColor(fora)));
    const QRgb debaixo = pagina.pixel(130, 100);
    EXPECT_TRUE(testing_images::PixelIs(sobreposicao, 130, 100, QColor(~debaixo | 0xFF000000)));
    EXPECT_TRUE(testing_images::ImagesMatch(canvas->Pagina(), pagina));
    // During a move the frame follows the pointer, one pixel wide.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    Mover(QPoint(120, 110), Qt::LeftButton);
    EXPECT_TRUE(testing_images::PixelIs(canvas->Sobreposicao(), 165, 100,
                                        QColor(~pagina.pixel(165, 100) | 0xFF000000)));
    EXPECT_TRUE(
        testing_images::PixelIs(canvas->Sobreposicao(), 140, 101, QColor(pagina.pixel(140, 101))));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(120, 110));
}

TEST_F(CanvasDaPagina, TheInformationBarFollowsThePointerAndTheDrag) {
    Abrir({Objeto(TipoShape, "shape0001", 100, 100, 60, 30)});
    auto* posicao = janela->findChild<QLabel*>("lblPosXY");
    auto* cor = janela->findChild<QLabel*>("lblCorXY");
    Mover(QPoint(300, 250));
    EXPECT_EQ(posicao->text(), "x: 300  y: 250");
    EXPECT_EQ(cor->text(), "FFFFFF");
    QTest::mousePress(canvas, Qt::RightButton, {}, QPoint(150, 120));
    Mover(QPoint(180, 140), Qt::RightButton);
    EXPECT_EQ(posicao->text(), "w: 80  h: 40");
    QTest::mouseRelease(canvas, Qt::RightButton, {}, QPoint(180, 140));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(110, 110));
    Mover(QPoint(115, 113), Qt::LeftButton);
    EXPECT_EQ(posicao->text(), "x: 105  y: 103");
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(115, 113));
}

TEST_F(CanvasDaPagina, TheDesignViewDrawsHiddenObjectsAndPlaceholders) {
    QStringList oculto = Objeto(TipoShape, "shape0001", 10, 10, 40, 40).split(u'|');
    const auto campos = CamposDoTipo(TipoShape);
    for (size_t i = 0; i < campos.size(); ++i)
        if (QLatin1String(campos[i].Legenda) == QLatin1String("Visible")) oculto[i] = "0";
    Abrir({oculto.join(u'|'), Objeto(TipoMemo, "memo0001", 200, 100, 80, 60)});
    const QImage& pagina = canvas->Pagina();
    EXPECT_FALSE(testing_images::AreaIs(pagina, QRect(10, 10, 40, 40), Qt::white));
    EXPECT_FALSE(testing_images::AreaIs(pagina, QRect(200, 100, 80, 60), Qt::white));
    EXPECT_TRUE(testing_images::AreaIs(pagina, QRect(300, 200, 50, 50), Qt::white));
    // The clean picture for files keeps the hidden shape and leaves the
    // placeholder out.
    DesenharPaginaDeEdicao(true, false);
    EXPECT_TRUE(
        testing_images::ImagesMatch(Modelo.Vista.ImagemDaPagina, pagina, QRect(0, 0, 150, 300)));
    EXPECT_TRUE(
        testing_images::AreaIs(Modelo.Vista.ImagemDaPagina, QRect(200, 100, 80, 60), Qt::white));
}

}  // namespace
