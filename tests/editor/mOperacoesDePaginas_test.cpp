#include "editor/mOperacoesDePaginas.h"

#include "core/mObjio.h"
#include "core/presentation/mComposicao.h"
#include "platform/paths.h"
#include "tests/common/imagecompare.h"
#include "tests/common/leituraporvarredura.h"
#include "tests/editor/editordeteste.h"

#include <QImage>
#include <functional>
#include <map>
#include <vector>

using namespace editor;
using testing_images::PixelIs;

namespace {

class OperacoesDePaginas : public EditorDeTeste {
protected:
    // A property line of the kind with its default fields, some replaced.
    static QString Linha(int pagina, TTipoDeObjeto tipo, int numero,
                         const std::map<int, QString>& campos = {}) {
        QStringList lista = PropriedadesPadraoDoTipo(tipo).split(u'|');
        lista.removeLast();
        for (const auto& [indice, valor] : campos) lista[indice] = valor;
        const QString nome = tipo == TipoSlide
                                 ? QStringLiteral("slide")
                                 : QLatin1String(NomesDosTiposDeObjeto[tipo]) +
                                       QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
        return ChaveDoObjeto(pagina, nome) + u'=' + lista.join(u'|') + u'|';
    }
    // A project file of white pages of the size, with the objects.
    void EscreverProjetoDePaginas(const QString& arquivo, int paginas, const QStringList& objetos,
                                  QSize tamanho = {400, 300}, const QString& fontes = {}) {
        QStringList linhas = {
            "Projeto do Vextrona",
            QStringLiteral("config=2|2|96|%1|%2|1|1|0|1|1|0|0|1|1|Prueba|1||000000|")
                .arg(tamanho.width())
                .arg(tamanho.height()),
            "fontes=" + fontes,
        };
        for (int p = 0; p < paginas; ++p) {
            linhas.append(ChaveDoObjeto(p, "slide") + '=' + CamposDaPaginaNova);
            for (const QString& objeto : objetos)
                if (objeto.startsWith(ChaveDoObjeto(p, QString()))) linhas.append(objeto);
        }
        EscreverProjeto(arquivo, linhas);
    }
    QString AbrirProjeto(int paginas, const QStringList& objetos) {
        const QString arquivo = Pasta("Proyectos") + "fonte.vxp";
        EscreverProjetoDePaginas(arquivo, paginas, objetos);
        EXPECT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
        return arquivo;
    }
    static QStringList Nomes(int pagina) {
        return Modelo.Documento.ListaDePaginas.value(pagina).split(u';', Qt::SkipEmptyParts);
    }
    // The keys of the object table, in its order.
    static QStringList Chaves() {
        QStringList chaves;
        for (const QString& linha : Modelo.Documento.ListaDePropriedades)
            chaves.append(linha.section(u'=', 0, 0));
        return chaves;
    }
    QString ArquivoNosDados(const QString& nome, const QByteArray& conteudo) {
        const QString arquivo = Projeto().PastaDeDados + nome;
        EscreverArquivo(arquivo, conteudo);
        return arquivo;
    }
};

TEST_F(OperacoesDePaginas, SelectedObjectsAreCopiedOntoEveryOtherPageOfTheRange) {
    AbrirProjeto(5, {
                        Linha(1, TipoTexto, 1),
                        Linha(2, TipoTexto, 1, {{1, "33"}, {2, "44"}}),
                        Linha(2, TipoShape, 1),
                        Linha(2, TipoVideo, 1),
                        Linha(3, TipoVideo, 1),
                    });
    Modelo.Vista.PaginaAtual = 2;
    estado.ListaDeObjetosSelecionados = {"texto0001", "shape0001", "video0001"};
    int avancos = 0;
    EXPECT_EQ(DuplicarObjetoSel(estado, TSnapshot::Guardar, TVinculo::Proprio, 1, 3,
                                [&avancos] { ++avancos; }),
              "slide");
    EXPECT_EQ(avancos, 3);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 2);
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(Nomes(0), QStringList{"slide"});
    EXPECT_EQ(Nomes(1), QStringList({"slide", "texto0001", "texto0002", "shape0001", "video0001"}));
    EXPECT_EQ(Nomes(2), QStringList({"slide", "texto0001", "shape0001", "video0001"}));
    EXPECT_EQ(Nomes(3), QStringList({"slide", "video0001", "texto0001", "shape0001"}))
        << "a page with a video gets no second one";
    EXPECT_EQ(Nomes(4), QStringList{"slide"});
    const std::optional<TCamposDoObjeto> copia = LerObjeto(1, "texto0002");
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->Campo(1), "33") << "at the same place";
    EXPECT_EQ(copia->Campo(2), "44");
    EXPECT_EQ(Chaves().mid(0, 7),
              QStringList({"00000:slide", "00001:slide", "00001:texto0001", "00001:texto0002",
                           "00001:shape0001", "00001:video0001", "00002:slide"}))
        << "each page's lines stay together and in drawing order";
}

TEST_F(OperacoesDePaginas, DeletingPagesRenumbersTheLaterOnesAndNeverEmptiesTheProject) {
    QStringList objetos;
    for (int p = 0; p < 5; ++p) objetos.append(Linha(p, TipoTexto, p + 1));
    AbrirProjeto(5, objetos);
    Modelo.Vista.PaginaAtual = 4;
    EXPECT_EQ(RemoverObjSlide(estado, TSnapshot::Guardar, 1, 2), "slide");
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 3);
    EXPECT_EQ(Chaves(), QStringList({"00000:slide", "00000:texto0001", "00001:slide",
                                     "00001:texto0004", "00002:slide", "00002:texto0005"}));
    EXPECT_EQ(Nomes(1), QStringList({"slide", "texto0004"}));
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0) << "the current page is gone";

    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    caixas.asked.clear();
    EXPECT_EQ(RemoverObjSlide(estado, TSnapshot::Guardar, 0, 2), "");
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
    EXPECT_EQ(Titulos(), QStringList{"Error"});
    EXPECT_EQ(RemoverObjSlide(estado, TSnapshot::Guardar, 1, 3), "") << "past the last page";
}

// Reads by page and name keep finding what a scan of the table finds after
// every page operation (the lines themselves are checked by the tests
// around).
TEST_F(OperacoesDePaginas, ReadsFindWhatAScanFindsAfterEveryPageOperation) {
    struct Case {
        const char* operacao;
        std::function<void(TEstadoDoEditor&)> operar;
    } cases[] = {
        {"pages deleted",
         [](TEstadoDoEditor& e) { (void)RemoverObjSlide(e, TSnapshot::Guardar, 1, 2); }},
        {"pages reordered",
         [](TEstadoDoEditor& e) {
             (void)ReordenarPaginas(e, {3, 0, 2, 1});
         }},
        {"a page copied over others",
         [](TEstadoDoEditor& e) {
             Modelo.Vista.PaginaAtual = 0;
             (void)DuplicarObjetoSlide(e, TSnapshot::Guardar, TVinculo::Vinculado, 1, 3, {});
         }},
        {"objects copied onto other pages",
         [](TEstadoDoEditor& e) {
             Modelo.Vista.PaginaAtual = 1;
             e.ListaDeObjetosSelecionados = {"texto0002"};
             (void)DuplicarObjetoSel(e, TSnapshot::Guardar, TVinculo::Vinculado, 0, 3, {});
         }},
    };
    QStringList objetos;
    for (int p = 0; p < 4; ++p) objetos << Linha(p, TipoTexto, p + 1) << Linha(p, TipoShape, 1);
    for (const Case& c : cases) {
        AbrirProjeto(4, objetos);
        c.operar(estado);
        testing_leitura::EsperarLeiturasComoAVarredura(c.operacao);
    }
}

TEST_F(OperacoesDePaginas, ReorderedPagesKeepTheirObjectsThroughSaveAndLoad) {
    const QString arquivo = AbrirProjeto(3, {Linha(0, TipoTexto, 1), Linha(1, TipoTexto, 2),
                                             Linha(1, TipoShape, 1), Linha(2, TipoTexto, 3)});
    Modelo.Vista.PaginaAtual = 0;
    EXPECT_TRUE(ReordenarPaginas(estado, {2, 0, 1}));
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 1) << "the current page follows the page it showed";
    const QList<QStringList> esperadas = {
        {"slide", "texto0003"}, {"slide", "texto0001"}, {"slide", "texto0002", "shape0001"}};
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Nomes(p), esperadas[p]) << p;
    EXPECT_EQ(Chaves(),
              QStringList({"00000:slide", "00000:texto0003", "00001:slide", "00001:texto0001",
                           "00002:slide", "00002:texto0002", "00002:shape0001"}));

    ASSERT_TRUE(SalvarProjeto(arquivo, paths::folderOf(arquivo)));
    ASSERT_TRUE(CarregarProjeto(arquivo));
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Nomes(p), esperadas[p]) << "read back " << p;
    EXPECT_TRUE(LerObjeto(2, "shape0001"));

    ASSERT_TRUE(ReordenarPaginas(estado, {1, 2, 0}));
    DesfazerAlteracao(estado);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(Nomes(p), esperadas[p]) << "one undo step " << p;
}

TEST_F(OperacoesDePaginas, AnOrderThatIsNotARearrangementOfEveryPageChangesNothing) {
    AbrirProjeto(3, {Linha(1, TipoTexto, 1)});
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    for (const QList<int>& ordem : {QList<int>{0, 1, 2}, QList<int>{1, 0}, QList<int>{1, 1, 0},
                                    QList<int>{0, 1, 3}, QList<int>{-1, 0, 1}, QList<int>{}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(ordem.begin(), ordem.end())));
        EXPECT_FALSE(ReordenarPaginas(estado, ordem));
        EXPECT_EQ(Modelo.Documento.ListaDePropriedades, antes);
        EXPECT_EQ(Nomes(1), QStringList({"slide", "texto0001"}));
        EXPECT_FALSE(estado.ProjetoModificado);
    }
}

TEST_F(OperacoesDePaginas, AnUnlinkedCopyOwnsNewFilesALinkedOneSharesThem) {
    AbrirProjeto(1, {});
    const QString texto = ArquivoNosDados("fonte_mem00001.txt", "hola");
    const QString acao = ArquivoNosDados("fonte_scr00001.vxs", "Beep()\r\n");
    struct Caso {
        TVinculo vinculo;
        bool proprios;
    };
    for (const Caso& caso : {Caso{TVinculo::Proprio, true}, Caso{TVinculo::Vinculado, false}}) {
        SCOPED_TRACE(caso.proprios);
        estado.ProjetoModificado = false;
        AbrirProjeto(
            1, {Linha(0, TipoMemo, 1, {{0, "%data%\\fonte_mem00001.txt"}, {1, "10"}, {2, "10"}}),
                Linha(0, TipoTexto, 1, {{17, "%data%\\fonte_scr00001.vxs"}})});
        estado.ListaDeObjetosSelecionados = {"memo0001", "texto0001"};
        EXPECT_EQ(DuplicarObjetosNaPagina(estado, TSnapshot::Guardar, caso.vinculo), "slide");
        const std::optional<TCamposDoObjeto> memo = LerObjeto(0, "memo0002");
        const std::optional<TCamposDoObjeto> textoCopia = LerObjeto(0, "texto0002");
        ASSERT_TRUE(memo && textoCopia);
        EXPECT_EQ(memo->Campo(1), "20") << "10 pixels right of and below the original";
        EXPECT_EQ(memo->Campo(2), "20");
        EXPECT_EQ(memo->Campo(0) != texto, caso.proprios);
        EXPECT_EQ(textoCopia->Campo(17) != acao, caso.proprios);
        if (caso.proprios) {
            EXPECT_TRUE(memo->Campo(0).endsWith("fonte_mem00002.txt"))
                << memo->Campo(0).toStdString();
            EXPECT_EQ(Conteudo(memo->Campo(0)), "hola");
            EXPECT_EQ(Conteudo(textoCopia->Campo(17)), "Beep()\r\n");
        }
    }
}

TEST_F(OperacoesDePaginas, ThePageCopiedOverOthersBringsItsObjectsAndOwnScripts) {
    AbrirProjeto(3, {Linha(0, TipoTexto, 1, {{17, "%data%\\fonte_scr00001.vxs"}}),
                     Linha(1, TipoShape, 1), Linha(2, TipoShape, 1)});
    const QString acao = ArquivoNosDados("fonte_scr00001.vxs", "Beep()\r\n");
    EXPECT_EQ(DuplicarObjetoSlide(estado, TSnapshot::Guardar, TVinculo::Proprio, 0, 1), "slide");
    EXPECT_EQ(Chaves(), QStringList({"00000:slide", "00000:texto0001", "00001:slide",
                                     "00001:texto0001", "00002:slide", "00002:shape0001"}));
    EXPECT_EQ(Nomes(1), QStringList({"slide", "texto0001"}));
    const QString copia = LerObjeto(1, "texto0001")->Campo(17);
    EXPECT_NE(copia, acao);
    EXPECT_EQ(Conteudo(copia), "Beep()\r\n");
}

class EnvioDePaginas : public OperacoesDePaginas {
protected:
    void SetUp() override {
        OperacoesDePaginas::SetUp();
        // Source of 400 x 300: page 1 a red image at (40, 30) of 80 x 60, page 2 a button.
        AbrirProjeto(3,
                     {Linha(0, TipoImage, 1,
                            {{0, "%data%\\foto.png"}, {1, "40"}, {2, "30"}, {3, "80"}, {4, "60"}}),
                      Linha(1, TipoButton, 1, {{0, "%data%\\foto.png"}, {20, "%data%\\clic.vxs"}}),
                      Linha(2, TipoShape, 1)});
        QImage vermelha(8, 8, QImage::Format_RGB32);
        vermelha.fill(Qt::red);
        ASSERT_TRUE(vermelha.save(Projeto().PastaDeDados + "foto.png"));
        ArquivoNosDados("clic.vxs", "Beep()\r\n");
        alvo = Pasta("Otros") + "alvo.vxp";
        dadosDoAlvo = Pasta("Otros") + "alvo__%data%/";
        EscreverProjetoDePaginas(alvo, 3, {}, {800, 600}, "mia.ttf|");
    }
    QString alvo;
    QString dadosDoAlvo;
};

TEST_F(EnvioDePaginas, SentPagesFollowTheTargetsPagesScaledWithTheirFiles) {
    const QStringList abertas = Modelo.Documento.ListaDePropriedades;
    // A different file of the same name already in the target's folder.
    QDir().mkpath(dadosDoAlvo);
    EscreverArquivo(dadosDoAlvo + "foto.png", "otra");
    ASSERT_TRUE(EnviarPaginasParaProjeto(alvo, 0, 1));
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, abertas) << "the open project is unchanged";
    EXPECT_EQ(Projeto().Largura, 400);
    EXPECT_EQ(Conteudo(dadosDoAlvo + "foto.png"), "otra") << "never overwritten";

    QStringList texto;
    ASSERT_TRUE(ansi::readTextFile(alvo, texto));
    EXPECT_EQ(texto.value(2), "fontes=mia.ttf|") << "the target keeps its font list";
    ASSERT_TRUE(CarregarProjeto(alvo));
    ASSERT_EQ(Modelo.Documento.ListaDePaginas.size(), 5);
    EXPECT_EQ(Nomes(3), QStringList({"slide", "image0001"}));
    EXPECT_EQ(Nomes(4), QStringList({"slide", "button0001"}));
    const TCamposDoObjeto imagem = *LerObjeto(3, "image0001");
    EXPECT_EQ(imagem.Campo(1), "80") << "scaled to the target's page";
    EXPECT_EQ(imagem.Campo(3), "160");
    const QString figura = imagem.Campo(0);
    EXPECT_TRUE(figura.startsWith(paths::resolve(dadosDoAlvo)) || figura.startsWith(dadosDoAlvo))
        << figura.toStdString();
    EXPECT_NE(paths::fileName(figura), "foto.png");
    EXPECT_EQ(LerObjeto(4, "button0001")->Campo(0), figura) << "one copy for both";
    EXPECT_EQ(Conteudo(LerObjeto(4, "button0001")->Campo(20)), "Beep()\r\n");

    QImage pagina(800, 600, QImage::Format_RGB32);
    pagina.fill(Qt::black);
    ComporPagina(pagina, 3, TModoDeComposicao::Apresentacao);
    EXPECT_TRUE(PixelIs(pagina, 120, 100, Qt::red));
    EXPECT_TRUE(PixelIs(pagina, 20, 20, Qt::white));
}

TEST_F(EnvioDePaginas, TheOpenProjectAndAMissingDataFolderAreHandled) {
    const QString aberto = Projeto().ArquivoDoProjeto;
    const QByteArray antes = Conteudo(aberto);
    EXPECT_FALSE(EnviarPaginasParaProjeto(aberto, 0, 0));
    EXPECT_EQ(Conteudo(aberto), antes);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "Las páginas no pueden ser enviadas al proyecto abierto.");

    EXPECT_FALSE(QFileInfo(dadosDoAlvo).exists());
    ASSERT_TRUE(EnviarPaginasParaProjeto(alvo, 2, 2));
    EXPECT_TRUE(QFileInfo(dadosDoAlvo).isDir());
    EXPECT_FALSE(EnviarPaginasParaProjeto(Pasta("Otros") + "falta.vxp", 0, 0));
    ASSERT_TRUE(CarregarProjeto(alvo));
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 4);
}

}  // namespace
