#include "editor/wizards/mAnimacao.h"

#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/mObjcampos.h"
#include "tests/editor/editordeteste.h"

using namespace editor;

namespace {

TEST(AnimacaoPassos, ThePathRunsAlongXOrYInWholeSteps) {
    struct Caso {
        QPoint inicio, fim;
        int passos;
        double velocidade;
        bool aoLongoDeX;
        QPoint fimAjustado;
    };
    const Caso casos[] = {
        {{0, 0}, {100, 0}, 10, 10, true, {100, 0}},
        {{0, 0}, {5, 50}, 10, 10, false, {0, 50}},  // 5 steps raised to 10, made vertical
        {{100, 0}, {0, 0}, 10, -10, true, {0, 0}},
        {{0, 100}, {0, 0}, 10, -10, false, {0, 0}},
        {{7, 7}, {7, 7}, 1, 10, false, {7, 7}},
        {{0, 0}, {205, 100}, 20, 10, true, {205, 100}},
    };
    for (const Caso& c : casos) {
        const TPassosDaAnimacao passos = CalcularPassos(c.inicio, c.fim, 10);
        EXPECT_EQ(passos.Passos, c.passos) << c.fim.x();
        EXPECT_EQ(passos.Velocidade, c.velocidade) << c.fim.x();
        EXPECT_EQ(passos.AoLongoDeX, c.aoLongoDeX) << c.fim.x();
        EXPECT_EQ(passos.Fim, c.fimAjustado) << c.fim.x();
    }
}

QString Linha(int pagina, TTipoDeObjeto tipo, int numero, const QMap<int, QString>& campos) {
    QStringList valores = PropriedadesPadraoDoTipo(tipo).split(u'|');
    for (auto campo = campos.begin(); campo != campos.end(); ++campo)
        valores[campo.key()] = campo.value();
    return QStringLiteral("%1:%2%3=")
               .arg(pagina, 5, 10, QChar(u'0'))
               .arg(QLatin1String(NomesDosTiposDeObjeto[tipo]))
               .arg(numero, 4, 10, QChar(u'0')) +
           valores.join(u'|');
}

class Animacao : public EditorDeTeste {
protected:
    void Abrir(const QStringList& objetos) { AbrirPaginaBranca("anima.vxp", objetos); }
    static TCamposDoObjeto Objeto(int pagina, const QString& nome) {
        return LerObjeto(pagina, nome).value_or(TCamposDoObjeto());
    }
    static int Paginas() { return int(Modelo.Documento.ListaDePaginas.size()); }
    int Correr(TConfigDaAnimacao config) {
        GuardarCenarioDaAnimacao(config.Ator);
        return AnimObjeto_MultiPaginas(estado, config);
    }
    int Escrever(const TConfigDaAnimacao& config) {
        GuardarCenarioDaAnimacao(config.Ator);
        return AnimTexto_MaquinaEscrever(estado, config);
    }
};

TEST_F(Animacao, APathGivesOnePagePerPointAndTheHeldPages) {
    Abrir({Linha(0, TipoShape, 1, {{1, "0"}, {2, "0"}})});
    TConfigDaAnimacao config;
    config.Ator = "shape0001";
    config.Fim = {100, 0};
    config.Segurar = 2;
    config.Pausa = TPausaDaAnimacao::Depois;
    EXPECT_EQ(Correr(config), 13);
    ASSERT_EQ(Paginas(), 13);
    EXPECT_EQ(Modelo.Vista.PaginaAtual, 0);
    for (int k = 0; k < 13; ++k) {
        EXPECT_EQ(Objeto(k, "shape0001").Inteiro(1), std::min(10 * k, 100)) << k;
        EXPECT_EQ(Objeto(k, "slide").Campo(CampoSlide::Duracao), k == 12 ? "3000" : "50") << k;
        EXPECT_EQ(Objeto(k, "slide").Campo(CampoSlide::CorInicial), "FFFFFF");
    }
}

// Every page line of the run is the start page's, field for field, and the
// progress hears each page made out of the run's whole.
TEST_F(Animacao, PageLinesKeepTheirFieldsAndTheProgressCountsToTheWhole) {
    Abrir({Linha(0, TipoShape, 1, {{1, "0"}, {2, "0"}})});
    const QString paginaInicial = Modelo.Documento.ListaDePropriedades[0];
    TConfigDaAnimacao config;
    config.Ator = "shape0001";
    config.Fim = {100, 0};
    config.Segurar = 2;
    QList<QPair<int, int>> ouvidos;
    GuardarCenarioDaAnimacao(config.Ator);
    const int paginas = AnimObjeto_MultiPaginas(estado, config, [&](int feitas, int total) {
        ouvidos.append({feitas, total});
    });
    ASSERT_EQ(paginas, 13);
    for (int k = 0; k < paginas; ++k) {
        const QString chave = ChaveDoObjeto(k, "slide") + u'=';
        for (const QString& linha : Modelo.Documento.ListaDePropriedades) {
            if (linha.startsWith(chave, Qt::CaseInsensitive)) {
                EXPECT_EQ(linha.count(u'|'), paginaInicial.count(u'|')) << k;
            }
        }
    }
    ASSERT_EQ(ouvidos.size(), paginas);
    for (int k = 0; k < paginas; ++k) EXPECT_EQ(ouvidos[k], qMakePair(k + 1, paginas)) << k;
}

TEST_F(Animacao, ShortAndStillPathsRunDownwards) {
    struct Caso {
        QPoint fim;
        int paginas;
        int ultimoY;
    };
    for (const Caso& c : {Caso{{5, 50}, 11, 100}, Caso{{0, 0}, 2, 10}}) {
        Abrir({Linha(0, TipoShape, 1, {{1, "0"}, {2, "0"}})});
        TConfigDaAnimacao config;
        config.Ator = "shape0001";
        config.Fim = c.fim;
        EXPECT_EQ(Correr(config), c.paginas);
        EXPECT_EQ(Objeto(c.paginas - 1, "shape0001").Inteiro(2), c.ultimoY);
        EXPECT_EQ(Objeto(c.paginas - 1, "shape0001").Inteiro(1), 0);
    }
}

TEST_F(Animacao, ARunFromAMiddlePageReusesTheFollowingPages) {
    QStringList objetos;
    for (int pagina = 1; pagina < 5; ++pagina) {
        objetos.append(Linha(pagina, TipoSlide, 0, {{0, "00FF00"}}).replace("slide0000", "slide"));
        if (pagina == 2) objetos.append(Linha(2, TipoShape, 1, {{1, "0"}, {2, "0"}}));
        if (pagina == 3) objetos.append(Linha(3, TipoTexto, 1, {{0, "queda"}}));
    }
    Abrir(objetos);
    ASSERT_EQ(Paginas(), 5);
    Modelo.Vista.PaginaAtual = 2;
    TConfigDaAnimacao config;
    config.Ator = "shape0001";
    config.Fim = {50, 0};  // 5 steps: 6 pages
    EXPECT_EQ(Correr(config), 6);
    EXPECT_EQ(Paginas(), 8);
    EXPECT_EQ(Objeto(3, "texto0001").Campo(0), "queda");
    EXPECT_EQ(Objeto(3, "shape0001").Inteiro(1), 10);
    EXPECT_EQ(Objeto(4, "slide").Campo(0), Objeto(2, "slide").Campo(0));
    EXPECT_EQ(Objeto(7, "shape0001").Inteiro(1), 50);
}

TEST_F(Animacao, ATextIsRevealedLetterByLetterOrWordByWord) {
    struct Caso {
        QString texto;
        bool palavras;
        QStringList paginas;
    };
    const Caso casos[] = {
        {"Hola mundo", true, {"Hola", "Hola mundo"}},
        {"abc", false, {"a", "ab", "abc", "abc"}},
        {"", true, {""}},  // an empty text makes one page and ends
        {"", false, {""}},
    };
    for (const Caso& c : casos) {
        Abrir({Linha(0, TipoTexto, 1, {{0, c.texto}, {1, "5"}, {2, "6"}})});
        TConfigDaAnimacao config;
        config.Ator = "texto0001";
        config.Inicio = {40, 30};
        config.Fim = config.Inicio;
        config.PalavraPorPalavra = c.palavras;
        EXPECT_EQ(Escrever(config), c.paginas.size()) << c.texto.toStdString();
        ASSERT_EQ(Paginas(), c.paginas.size());
        for (int k = 0; k < c.paginas.size(); ++k) {
            EXPECT_EQ(Objeto(k, "texto0001").Campo(0), c.paginas[k]) << k;
            EXPECT_EQ(Objeto(k, "texto0001").Inteiro(1), 40);
        }
    }
}

TEST(AnimacaoScript, OnePageScriptHasThePausesAroundTheAnimation) {
    TConfigDaAnimacao config;
    config.Ator = "image0001";
    config.Inicio = {1, 2};
    config.Fim = {3, 4};
    EXPECT_EQ(ScriptDaAnimacao(config), "ObjAnimate(\"image0001\", 1, 2, 3, 4, 10, 50)\r\n");
    config.Pausa = TPausaDaAnimacao::Antes;
    config.TextoProgressivo = true;
    EXPECT_EQ(ScriptDaAnimacao(config), "Pause(3000)\r\nObjTypeWriter(\"image0001\", 50)\r\n");
    config.Pausa = TPausaDaAnimacao::Depois;
    config.TextoProgressivo = false;
    EXPECT_EQ(ScriptDaAnimacao(config),
              "ObjAnimate(\"image0001\", 1, 2, 3, 4, 10, 50)\r\nPause(3000)");
}

TEST_F(Animacao, OnePageModeWritesTheEnterOrClickActionAndAddsToTheExitAction) {
    Abrir({Linha(0, TipoShape, 1, {{1, "0"}, {2, "0"}}), Linha(0, TipoButton, 1, {})});
    const QString dados = Projeto().PastaDeDados;
    ASSERT_TRUE(ansi::writeTextFile(dados + "entrada.vxs", {"Beep()"}));
    ASSERT_TRUE(ansi::writeTextFile(dados + "salida.vxs", {"StopSound()"}));
    TCamposDoObjeto slide = Objeto(0, "slide");
    slide.Definir(CampoSlide::AcaoAoEntrar, dados + "entrada.vxs");
    slide.Definir(CampoSlide::AcaoAoSair, dados + "salida.vxs");
    ASSERT_TRUE(GravarObjeto(0, "slide", slide));

    TConfigDaAnimacao config;
    config.Ator = "shape0001";
    config.Fim = {100, 0};
    config.Substituir = false;
    AnimObjeto_UmaPagina(config);
    QStringList linhas;
    ASSERT_TRUE(ansi::readTextFile(dados + "entrada.vxs", linhas));
    EXPECT_EQ(linhas, QStringList({"Beep()", "ObjAnimate(\"shape0001\", 0, 0, 100, 0, 10, 50)"}));
    EXPECT_EQ(Objeto(0, "shape0001").Campo(CampoShape::Visivel), "0");  // until it animates

    config.Substituir = true;
    AnimObjeto_UmaPagina(config);
    ASSERT_TRUE(ansi::readTextFile(dados + "entrada.vxs", linhas));
    EXPECT_EQ(linhas, QStringList({"ObjAnimate(\"shape0001\", 0, 0, 100, 0, 10, 50)"}));
    // The unrelated exit script survives a replacing animation.
    ASSERT_TRUE(ansi::readTextFile(dados + "salida.vxs", linhas));
    EXPECT_EQ(linhas, QStringList({"StopSound()", "ObjHide(\"shape0001\", 0)",
                                   "ObjHide(\"shape0001\", 0)"}));

    config.AposClique = true;
    config.ObjetoClicado = "button0001";
    AnimObjeto_UmaPagina(config);
    const QString clique = Objeto(0, "button0001").Campo(20);
    ASSERT_FALSE(clique.isEmpty());
    ASSERT_TRUE(ansi::readTextFile(clique, linhas));
    EXPECT_EQ(linhas, QStringList({"ObjAnimate(\"shape0001\", 0, 0, 100, 0, 10, 50)"}));
}

}  // namespace
