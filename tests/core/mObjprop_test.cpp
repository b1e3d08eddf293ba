/*
 * Exercises how a project starts out and how the property tables are filled for each kind of
 * object. Everything happens in the global Modelo: a test dirties it or sets a page size, calls an
 * initialiser or PreencherTabelasDePropriedades, and reads rows back through linha. The page size
 * feeds the bounds stored in the rows, so it has to be set before a fill. The fixture creates the
 * globals before a test and releases them after it, so tests do not inherit each other's model.
 */
#include "core/mObjprop.h"

#include "core/mObjcampos.h"
#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace {

class Catalogo : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body but still run TearDown, so
    // LiberarObjetosGlobais is reached even when creation reports failure.
    void SetUp() override { ASSERT_TRUE(CriarObjetosGlobais()); }
    void TearDown() override { LiberarObjetosGlobais(); }

    // The reference points into the live table. A refill or a row write may leave it stale, so
    // fetch the row again after either one.
    const TEstrutPropObj& linha(TTipoDeObjeto tipo, int indice) {
        return Modelo.Catalogo.TabelasDePropriedades[tipo].at(indice);
    }
    // Bounds are compared as text, so "" (no bound) and "0" are different results. The kind and
    // index go into the failure message because many calls share these two checks.
    void esperarLimites(TTipoDeObjeto tipo, int indice, const char* minimo, const char* maximo) {
        EXPECT_EQ(linha(tipo, indice).Minimo, minimo) << tipo << "/" << indice;
        EXPECT_EQ(linha(tipo, indice).Maximo, maximo) << tipo << "/" << indice;
    }

    // Members are built before SetUp runs, so this screen already exists when the globals are
    // created. Its size matches the page and screen sizes the tests expect from a new project.
    testing_fakes::FakeScreen tela{QSize(1024, 768)};
};

// A model left over from an open project with a presentation behind it.
void SujarModelo() {
    // Each value set here differs from the one the new-project test expects afterwards, so a field
    // the reset skips shows up as a failure. A field added to the reset needs a differing value
    // here too, or its check proves nothing.
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    projeto.ArquivoDoProjeto = "/p/demo.vxp";
    projeto.PastaDoProjeto = "/p/";
    projeto.PastaDeDados = "/p/demo__%data%/";
    projeto.PastaBase = "/p/";
    projeto.TituloDaJanela = "Demo";
    projeto.EstiloDaJanela = 4;
    projeto.ImagemDaJanela = "/p/demo__%data%/forma.bmp";
    projeto.CorDaJanela = "FF0000";
    projeto.ArquivosDeFontes = "a.ttf|";
    projeto.FamiliasDeFontes = "A|";
    projeto.Largura = 640;
    projeto.Altura = 480;
    projeto.PaginaMarcada = 3;
    projeto.PontoInicialDoMouse = QPoint(5, 6);
    projeto.AjustarATela = false;
    projeto.PermitirEsc = false;
    projeto.IgnorarAvisos = true;
    projeto.LimparVariaveisAoIniciar = false;
    projeto.PararSomAoFinal = false;
    projeto.SempreVisivel = true;
    projeto.MenuDoBrowser = false;
    projeto.MenuDoFlash = false;
    projeto.InicioDaApresentacao = QDateTime::currentDateTime();
    projeto.DuracaoDaApresentacao = std::chrono::milliseconds{5000};
    // Two pages are listed so that page 1, selected below, is a valid current page before the
    // reset.
    Modelo.Documento.ListaDePaginas = {"slide;texto0001;", "slide;"};
    Modelo.Copias.CopiaDaListaDePaginas = {"slide;"};
    Modelo.Documento.ListaDePropriedades = {"00000:slide=|", "00000:texto0001=a|"};
    Modelo.Copias.CopiaDaListaDePropriedades = {"00000:slide=|"};
    Modelo.Vista.PaginaAtual = 1;
    Modelo.Vista.ObjetoSelecionado = "texto0001";
    Modelo.Vista.RetanguloDoObjetoSelecionado = {1, 2, 3, 4};
    Modelo.Vista.LarguraDaPagina = 640;
    Modelo.Vista.AlturaDaPagina = 480;
    // An emptied table lets a later non-empty check prove that initialising also refills the
    // tables.
    Modelo.Catalogo.TabelasDePropriedades[TipoTexto].clear();
}

TEST_F(Catalogo, NewProjectResetsTheRecordTheListsAndThePage) {
    SujarModelo();
    InicializarNovoProjeto();

    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    EXPECT_TRUE(projeto.ArquivoDoProjeto.isEmpty());
    // applicationDirPath() returns no trailing slash, while project folders are stored with one.
    EXPECT_EQ(projeto.PastaDoProjeto, QCoreApplication::applicationDirPath() + u'/');
    EXPECT_TRUE(projeto.PastaDeDados.isEmpty());
    EXPECT_TRUE(projeto.PastaBase.isEmpty());
    EXPECT_TRUE(projeto.TituloDaJanela.isEmpty());
    EXPECT_EQ(projeto.EstiloDaJanela, 1);
    EXPECT_TRUE(projeto.ImagemDaJanela.isEmpty());
    EXPECT_EQ(projeto.CorDaJanela, "000000");
    EXPECT_TRUE(projeto.ArquivosDeFontes.isEmpty());
    EXPECT_TRUE(projeto.FamiliasDeFontes.isEmpty());
    EXPECT_EQ(projeto.Largura, 1024);
    EXPECT_EQ(projeto.Altura, 768);
    EXPECT_EQ(projeto.PaginaMarcada, -1);
    EXPECT_EQ(projeto.PontoInicialDoMouse, QPoint(-1, -1));
    EXPECT_TRUE(projeto.AjustarATela);
    EXPECT_TRUE(projeto.PermitirEsc);
    EXPECT_FALSE(projeto.IgnorarAvisos);
    EXPECT_TRUE(projeto.LimparVariaveisAoIniciar);
    EXPECT_TRUE(projeto.PararSomAoFinal);
    EXPECT_FALSE(projeto.SempreVisivel);
    EXPECT_TRUE(projeto.MenuDoBrowser);
    EXPECT_TRUE(projeto.MenuDoFlash);
    EXPECT_FALSE(projeto.InicioDaApresentacao.isValid());
    EXPECT_EQ(projeto.DuracaoDaApresentacao.count(), 0);

    // A new project has one page with an empty entry, not zero pages: the list holds one empty
    // string. That keeps current page 0 a valid index.
    EXPECT_EQ(Modelo.Documento.ListaDePaginas, QStringList{QString()});
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePaginas, QStringList{QString()});
    EXPECT_TRUE(Modelo.Documento.ListaDePropriedades.isEmpty());
    EXPECT_TRUE(Modelo.Copias.CopiaDaListaDePropriedades.isEmpty());
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    EXPECT_TRUE(Modelo.Vista.ObjetoSelecionado.isEmpty());
    EXPECT_EQ(Modelo.Vista.RetanguloDoObjetoSelecionado, TRetangulo{});
    EXPECT_EQ(Modelo.Vista.LarguraDaPagina, 1024);
    EXPECT_EQ(Modelo.Vista.AlturaDaPagina, 768);
    EXPECT_EQ(Modelo.Vista.LarguraDaTela, 1024);
    EXPECT_EQ(Modelo.Vista.AlturaDaTela, 768);
    // The bitmap must have the page's size here. Initialising a project that is about to be opened
    // leaves it null instead.
    EXPECT_EQ(Modelo.Vista.ImagemDaPagina.size(), QSize(1024, 768));
}

TEST_F(Catalogo, AProjectToOpenIsANewProjectWithoutAPageBitmap) {
    SujarModelo();
    // Starting from a real bitmap makes the null check below prove that the old image is dropped,
    // not merely that none was ever made.
    Modelo.Vista.ImagemDaPagina = QImage(640, 480, QImage::Format_RGB32);
    InicializarProjetoAAbrir();
    EXPECT_TRUE(Modelo.Vista.ImagemDaPagina.isNull());
    EXPECT_TRUE(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto.isEmpty());
    EXPECT_EQ(Modelo.Documento.ListaDePaginas, QStringList{QString()});
    EXPECT_EQ(Modelo.Vista.LarguraDaPagina, 1024);
    EXPECT_EQ(Modelo.Vista.AlturaDaPagina, 768);
    EXPECT_FALSE(Modelo.Catalogo.TabelasDePropriedades[TipoTexto].isEmpty());
}

TEST_F(Catalogo, NewProjectKeepsWhatItDoesNotOwn) {
    // The reset is selective: the two key fields and the screen saver flag must come through
    // unchanged. Replacing the whole record with a fresh one would have to carry these three
    // across.
    Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 27;
    Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = 13;
    Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela = true;
    InicializarNovoProjeto();
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 27);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 13);
    EXPECT_TRUE(Modelo.Documento.PropriedadesDoProjeto.ModoProtetorDeTela);
}

TEST_F(Catalogo, EveryTableHasOneRowPerField) {
    InicializarNovoProjeto();
    for (int tipo = 0; tipo < QuantidadeDeTipos; ++tipo) {
        const std::span<const TCampoDoTipo> campos = CamposDoTipo(tipo);
        const TTabelaDePropriedades& tabela = Modelo.Catalogo.TabelasDePropriedades[tipo];
        // Fatal on purpose: the loop below indexes the span with the table's indices, and a span
        // does not check its range.
        ASSERT_EQ(tabela.size(), static_cast<qsizetype>(campos.size())) << tipo;
        for (int i = 0; i < tabela.size(); ++i) {
            EXPECT_EQ(tabela[i].Legenda, QString::fromUtf8(campos[i].Legenda));
            EXPECT_EQ(tabela[i].TipoDeEditor, QChar(campos[i].TipoDeEditor));
            EXPECT_EQ(tabela[i].Valor, ValorInicialDoCampo(campos[i]));
        }
    }
    // The loop compares three members against the field list; these literal numbers pin the
    // remaining ones for two sample rows, so a shifted column in the list or in the fill is
    // noticed.
    const TEstrutPropObj& transicao = linha(TipoSlide, 11);
    EXPECT_EQ(transicao.Legenda, QString::fromUtf8("Transición"));
    EXPECT_EQ(transicao.Dica, 38);
    EXPECT_EQ(transicao.TabelaDeValores, 5);
    EXPECT_EQ(transicao.TipoDeBusca, 4);
    EXPECT_EQ(transicao.TamanhoMaximo, 3);
    EXPECT_EQ(transicao.Maximo, "211");
    const TEstrutPropObj& acoes = linha(TipoButton, 20);
    EXPECT_EQ(acoes.TipoDeBusca, -2);
    EXPECT_EQ(acoes.FiltroDeArquivo, 13);
    EXPECT_EQ(acoes.TipoDeEdicao, 4);
    EXPECT_EQ(acoes.TamanhoMaximo, 250);
}

TEST_F(Catalogo, BoundsFollowThePageOfANewProjectAndOfARebuild) {
    InicializarNovoProjeto();
    // Rows 1 and 2 hold a position and may run from minus the page size to plus the page size.
    // Rows 3 and 4 of a sized kind run from 0 to the page size: 0 to 1024 and 0 to 768 here.
    esperarLimites(TipoTexto, 1, "-1024", "1024");
    esperarLimites(TipoTexto, 2, "-768", "768");
    esperarLimites(TipoImage, 3, "0", "1024");
    esperarLimites(TipoImage, 4, "0", "768");

    // Bounds are text kept in the rows, so a new page size reaches them through the fill that
    // follows.
    Modelo.Vista.LarguraDaPagina = 640;
    Modelo.Vista.AlturaDaPagina = 480;
    PreencherTabelasDePropriedades();
    esperarLimites(TipoTexto, 1, "-640", "640");
    esperarLimites(TipoTexto, 2, "-480", "480");
    esperarLimites(TipoImage, 3, "0", "640");
    esperarLimites(TipoImage, 4, "0", "480");
    esperarLimites(TipoProg, 1, "-640", "640");
    esperarLimites(TipoViewer, 4, "0", "480");
    // Fields 3 and 4 of the kinds without a size keep their own bounds.
    esperarLimites(TipoTexto, 4, "4", "250");
    esperarLimites(TipoLabel, 3, "", "");
    esperarLimites(TipoProg, 3, "0", "36");
    esperarLimites(TipoSlide, 1, "", "");
}

TEST_F(Catalogo, RefillingPutsTheStartingValuesBack) {
    InicializarNovoProjeto();
    Modelo.Catalogo.TabelasDePropriedades[TipoShape][12].Valor = "7";
    Modelo.Catalogo.TabelasDePropriedades[TipoTexto][0].Valor = "Hola";
    PreencherTabelasDePropriedades();
    // The row starts at "1", so the "7" written above must be gone after the fill.
    EXPECT_EQ(linha(TipoShape, 12).Valor, "1");
    EXPECT_EQ(linha(TipoTexto, 0).Valor, "");
}

// Rows written between two fills, by the row writer or in place, never
// reach a later fill, whether it is for the same page size or for one met
// before.
TEST_F(Catalogo, RefillingForAPageSizeMetBeforeGivesThatPagesTablesAsNew) {
    // The size is stored first because the fill takes its bounds from it.
    const auto paraAPagina = [](int largura, int altura) {
        Modelo.Vista.LarguraDaPagina = largura;
        Modelo.Vista.AlturaDaPagina = altura;
        PreencherTabelasDePropriedades();
    };
    const auto escreverEmTudo = [] {
        // The row writer lengthens a table to reach its index, so row 40 leaves the video table
        // with at least 41 rows. The next fill has to bring it back to the kind's own field count.
        GravarLinhaProp(TipoVideo, 40, "Otra", 'E', 2, 0, 5, "7", "0", "9", 0, 0, 0);
        GravarLinhaProp(TipoImage, 3, "Otra", 'E', 2, 0, 5, "7", "0", "9", 0, 0, 0);
        Modelo.Catalogo.TabelasDePropriedades[TipoShape][12].Valor = "7";
    };
    const qsizetype camposDoVideo = qsizetype(CamposDoTipo(TipoVideo).size());
    // The order matters: 1024x768 twice in a row covers a refill for the same size, 640x480 is a
    // new size, and the last two go back to sizes already filled and then overwritten.
    for (const QSize pagina :
         {QSize(1024, 768), QSize(1024, 768), QSize(640, 480), QSize(1024, 768), QSize(640, 480)}) {
        paraAPagina(pagina.width(), pagina.height());
        const QString largura = QString::number(pagina.width());
        EXPECT_EQ(Modelo.Catalogo.TabelasDePropriedades[TipoVideo].size(), camposDoVideo);
        EXPECT_EQ(linha(TipoImage, 3).Legenda,
                  QString::fromUtf8(CamposDoTipo(TipoImage)[3].Legenda));
        esperarLimites(TipoImage, 3, "0", largura.toUtf8().constData());
        EXPECT_EQ(linha(TipoShape, 12).Valor, "1");
        // Writing comes last in the round so that the following round starts from spoiled tables.
        escreverEmTudo();
    }
}

TEST_F(Catalogo, RowWriterCutsCaptionAndBounds) {
    // Captions are cut to 30 characters and bounds to 8, the minus sign included: "-123456789"
    // becomes "-1234567" and "1234567890" becomes "12345678".
    GravarLinhaProp(TipoVideo, 9, "Una leyenda mucho mas larga que treinta", 'E', 2, 0, 5, "7",
                    "-123456789", "1234567890", 0, 0, 0);
    // Writing index 9 gives ten rows, the ones before it included. The check is fatal because row
    // 9 is read next.
    ASSERT_EQ(Modelo.Catalogo.TabelasDePropriedades[TipoVideo].size(), 10);
    const TEstrutPropObj& escrita = linha(TipoVideo, 9);
    EXPECT_EQ(escrita.Legenda, "Una leyenda mucho mas larga qu");
    EXPECT_EQ(escrita.Minimo, "-1234567");
    EXPECT_EQ(escrita.Maximo, "12345678");
    EXPECT_EQ(escrita.Valor, "7");
    EXPECT_EQ(escrita.TamanhoMaximo, 5);
}

}  // namespace
