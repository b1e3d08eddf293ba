#include "core/mObjdef.h"

#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <stdexcept>

namespace {

class ObjetosGlobais : public ::testing::Test {
protected:
    void TearDown() override { LiberarObjetosGlobais(); }
};

void SujarModelo() {
    Modelo.Documento.ListaDePaginas = {"slide;texto0001;"};
    Modelo.Copias.CopiaDaListaDePaginas = {"slide;"};
    Modelo.Documento.ListaDePropriedades = {"00000:slide=|"};
    Modelo.Copias.CopiaDaListaDePropriedades = {"00000:slide=|"};
    Modelo.Vista.CamposDoObjetoAtual = {"a", "b"};
    Modelo.Vista.PaginaAtual = 3;
    Modelo.Vista.ObjetoSelecionado = "texto0001";
    Modelo.Vista.RetanguloDoObjetoSelecionado = {1, 2, 3, 4};
    Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 27;
    Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela = true;
    Modelo.Catalogo.TabelasDePropriedades[TipoTexto] = {TEstrutPropObj{}};
    Modelo.Catalogo.DescritorAtual.ValorAnterior = "antes";
    Modelo.Vista.AreasDosObjetos = {TAreaDeObjeto{"texto0001", {0, 0, 5, 5}}};
    Modelo.Vista.ImagemDaPagina = QImage(4, 4, QImage::Format_RGB32);
}

TEST_F(ObjetosGlobais, CreationGivesTheStartUpStateEvenAfterARun) {
    SujarModelo();
    int resolucoes = 0;
    ASSERT_TRUE(CriarObjetosGlobais([&] { ++resolucoes; }));
    EXPECT_EQ(resolucoes, 1);
    for (const QStringList* lista : std::initializer_list<const QStringList*>{
             &Modelo.Documento.ListaDePaginas, &Modelo.Copias.CopiaDaListaDePaginas,
             &Modelo.Documento.ListaDePropriedades.Linhas(),
             &Modelo.Copias.CopiaDaListaDePropriedades.Linhas(), &Modelo.Vista.CamposDoObjetoAtual})
        EXPECT_TRUE(lista->isEmpty());
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_TRUE(Modelo.Vista.ObjetoSelecionado.isEmpty());
    EXPECT_EQ(Modelo.Vista.RetanguloDoObjetoSelecionado, TRetangulo{});
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 0);
    EXPECT_FALSE(Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela);
    EXPECT_TRUE(Modelo.Catalogo.TabelasDePropriedades[TipoTexto].isEmpty());
    EXPECT_TRUE(Modelo.Catalogo.DescritorAtual.ValorAnterior.isEmpty());
    EXPECT_TRUE(Modelo.Vista.AreasDosObjetos.isEmpty());
    EXPECT_TRUE(Modelo.Vista.ImagemDaPagina.isNull());
}

TEST_F(ObjetosGlobais, CreationRegistersTheNineCustomCursorsUnderTheirNumbers) {
    ASSERT_TRUE(CriarObjetosGlobais());
    EXPECT_EQ(Modelo.Vista.Cursores.size(), 9);
    for (int numero = 17780; numero <= 17788; ++numero)
        EXPECT_TRUE(Modelo.Vista.Cursores.contains(numero));
}

TEST_F(ObjetosGlobais, AFailingFolderResolutionFailsTheCreation) {
    EXPECT_FALSE(CriarObjetosGlobais([] { throw std::runtime_error("registro"); }));
}

TEST_F(ObjetosGlobais, FreeingDropsListsBitmapAndCursors) {
    ASSERT_TRUE(CriarObjetosGlobais());
    SujarModelo();
    LiberarObjetosGlobais();
    EXPECT_TRUE(Modelo.Documento.ListaDePaginas.isEmpty());
    EXPECT_TRUE(Modelo.Copias.CopiaDaListaDePaginas.isEmpty());
    EXPECT_TRUE(Modelo.Documento.ListaDePropriedades.isEmpty());
    EXPECT_TRUE(Modelo.Copias.CopiaDaListaDePropriedades.isEmpty());
    EXPECT_TRUE(Modelo.Vista.CamposDoObjetoAtual.isEmpty());
    EXPECT_TRUE(Modelo.Vista.ImagemDaPagina.isNull());
    EXPECT_EQ(ObterCursor(17780).shape(), Qt::ArrowCursor);
}

TEST_F(ObjetosGlobais, PlatformCursorNumbersAndUnknownOnes) {
    ASSERT_TRUE(CriarObjetosGlobais());
    struct Caso {
        int numero;
        Qt::CursorShape forma;
    } casos[] = {
        {-1, Qt::BlankCursor},    {0, Qt::ArrowCursor},      {-3, Qt::CrossCursor},
        {-10, Qt::UpArrowCursor}, {-11, Qt::WaitCursor},     {-21, Qt::PointingHandCursor},
        {17779, Qt::ArrowCursor}, {17784, Qt::BitmapCursor},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(ObterCursor(caso.numero).shape(), caso.forma) << caso.numero;
}

TEST_F(ObjetosGlobais, ThePageBitmapIsSizedAsANewWhiteRgb32Picture) {
    DimensionarImagemDaPagina(40, 30);
    {
        QPainter pintor(&Modelo.Vista.ImagemDaPagina);
        pintor.fillRect(0, 0, 40, 30, Qt::red);
    }
    DimensionarImagemDaPagina(64, 48);
    EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), QSize(64, 48));
    EXPECT_EQ(Modelo.Vista.ImagemDaPagina.format(), QImage::Format_RGB32);
    EXPECT_TRUE(testing_images::AreaIs(Modelo.Vista.ImagemDaPagina, {}, Qt::white));
}

}  // namespace
