// The script services that change the page's objects.
#include "core/presentation/mObjservObjetos.h"

#include "core/script/mPlaycmd.h"
#include "tests/core/presentation/projetodeteste.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace projeto_de_teste;

namespace {

class ServicosDeObjetos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        DefinirPaginas(
            {{Slide(), {"texto0001", {{16, "1"}}}, {"edit0001", {{13, "7"}, {14, "1"}}}},
             {Slide(), {"label0001", {{0, "Bienvenidos"}}}},
             {Slide(), {"image0001", {{1, "10"}, {2, "10"}, {3, "20"}, {4, "20"}, {20, "1"}}}}});
    }
    void TearDown() override { LiberarObjetosGlobais(); }
    QString Campo(int pagina, const QString& nome, int indice) {
        return LerObjeto(pagina, nome).value_or(TCamposDoObjeto()).Campo(indice);
    }
};

TEST_F(ServicosDeObjetos, VisibilityChangesTheKindsVisibleFieldOnThePageNamed) {
    struct Caso {
        QString nome;
        int pagina;
        int modo;
        int paginaDoObjeto;
        int campo;
        QString antes;
        QString depois;
    };
    const Caso casos[] = {
        {"texto0001", 0, 0, 0, 16, "1", "0"},
        {"texto0001", 1, 2, 0, 16, "0", "1"},   // page 1 is the current one
        {"edit0001", 0, 2, 0, 14, "1", "0"},    // an edit's visibility is field 14, not 13
        {"edit0001", 0, 5, 0, 14, "0", "1"},    // any other mode shows
        {"image0001", 3, 0, 2, 20, "1", "0"},   // on page 3 while page 1 is shown
        {"image0001", -4, 0, 2, 20, "0", "0"},  // not on the current page: nothing
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome.toStdString() + " " + std::to_string(caso.modo));
        EXPECT_EQ(Campo(caso.paginaDoObjeto, caso.nome, caso.campo), caso.antes);
        DefinirVisibilidadeDoObjeto(caso.nome, caso.pagina, caso.modo);
        EXPECT_EQ(Campo(caso.paginaDoObjeto, caso.nome, caso.campo), caso.depois);
        EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    }
    EXPECT_EQ(Campo(0, "edit0001", 13), "7");
    const QStringList tabela = Modelo.Documento.ListaDePropriedades;
    DefinirVisibilidadeDoObjeto("slide", 0, 0);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, tabela);
    EXPECT_THROW(DefinirVisibilidadeDoObjeto("texto0001", 4, 0), EErroDoScript);
}

TEST_F(ServicosDeObjetos, FieldsCountFromOneAndABarCannotSplitTheLine) {
    MoverObjeto("texto0001", 70000, -3);
    QString valor;
    ObterCampoDoObjeto("texto0001", 2, valor);
    EXPECT_EQ(valor, QString::number(int16_t(70000)));
    ObterCampoDoObjeto("texto0001", 3, valor);
    EXPECT_EQ(valor, "-3");
    ObterCampoDoObjeto("texto0001", 1, valor);
    EXPECT_EQ(valor, Campo(0, "texto0001", 0));
    ObterCampoDoObjeto("texto0001", 0, valor);
    EXPECT_EQ(valor, "");
    ObterCampoDoObjeto("label0001", 1, valor);  // not on the current page
    EXPECT_EQ(valor, "");

    const qsizetype campos = LerObjeto(1, "label0001")->Lista().size();
    DefinirCampoDoObjeto("label0001", "a|b", 2, 1);
    EXPECT_EQ(Campo(1, "label0001", 0), "a!b");
    EXPECT_EQ(LerObjeto(1, "label0001")->Lista().size(), campos);
    DefinirCampoDoObjeto("texto0001", "x", 9, 1);  // beyond the last page: the current one
    EXPECT_EQ(Campo(0, "texto0001", 0), "x");
    const QStringList tabela = Modelo.Documento.ListaDePropriedades;
    DefinirCampoDoObjeto("texto0001", "y", 0, int(campos) + 40);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, tabela);
}

TEST_F(ServicosDeObjetos, ACollisionNeedsACornerOfASizedObjectInsideTheRectangle) {
    Modelo.Vista.PaginaAtual = 2;
    struct Caso {
        QRect retangulo;
        bool colide;
    };
    const Caso casos[] = {
        {QRect(QPoint(25, 25), QPoint(40, 40)), true},  // holds the bottom-right corner
        {QRect(QPoint(0, 0), QPoint(10, 10)), false},   // the corner on the excluded edges
        {QRect(QPoint(0, 0), QPoint(11, 11)), true},
        {QRect(QPoint(15, 15), QPoint(20, 20)), false},  // inside, touching no corner
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(VerificarColisaoDoObjeto("image0001", caso.retangulo), caso.colide);
    Modelo.Vista.PaginaAtual = 1;
    EXPECT_FALSE(VerificarColisaoDoObjeto("label0001", QRect(-100, -100, 1000, 1000)));
}

TEST_F(ServicosDeObjetos, TheTextSearchReadsTheWholeLinesOfTextsAndLabels) {
    EXPECT_EQ(ProcurarTextoNasPaginas("  BIENVENIDOS ", 1), 2);
    EXPECT_EQ(ProcurarTextoNasPaginas("bienvenidos", 3), 0);
    EXPECT_EQ(ProcurarTextoNasPaginas("bienvenidos", -1), 2);  // after the current page
    EXPECT_EQ(ProcurarTextoNasPaginas("label0001", 1), 2);     // the key is searched too
    EXPECT_EQ(ProcurarTextoNasPaginas("image0001", 1), 0);
    EXPECT_THROW(ProcurarTextoNasPaginas("x", 0), EErroDoScript);
}

TEST_F(ServicosDeObjetos, ThePagePictureIsSavedAsJpegOrElseAsABitmap) {
    QTemporaryDir pasta;
    const struct {
        const char* pedido;
        const char* gravado;
    } casos[] = {{"a.jpeg", "a.jpg"}, {"b.JPG", "b.jpg"}, {"c.png", "c.bmp"}, {"d", "d.bmp"}};
    for (const auto& caso : casos) {
        SalvarImagemDaPagina(pasta.filePath(caso.pedido));
        EXPECT_TRUE(QFileInfo(pasta.filePath(caso.gravado)).isFile()) << caso.pedido;
        EXPECT_FALSE(QImage(pasta.filePath(caso.gravado)).isNull()) << caso.pedido;
    }
}

}  // namespace
