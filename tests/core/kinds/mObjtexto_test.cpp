#include "core/kinds/mObjtexto.h"

#include "core/kinds/mObjlabel.h"
#include "core/mObjstore.h"
#include "support/fFontlib.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QWidget>
#include <utility>

using testing_images::AreaIs;
using testing_images::filled;
using testing_images::ImagesMatch;

namespace {

QFont Fonte() { return CriarFonte("Tahoma", 20, 0); }

int Largura(const QString& linha) { return QFontMetrics(Fonte()).horizontalAdvance(linha); }

TEST(DisposicaoDoTexto, RightAlignmentLinesTheEndsUpWithTheWidestLine) {
    const QFontMetrics medida(Fonte());
    const auto d = DisporTexto("ab\r\nWWWWWW\r\nxyz", QPoint(10, 5), 1, std::nullopt, medida);
    ASSERT_EQ(d.Linhas.size(), 3);
    EXPECT_EQ(d.Largura, Largura("WWWWWW"));
    for (const TLinhaDoTexto& linha : d.Linhas)
        EXPECT_EQ(linha.Posicao.x() + Largura(linha.Texto), 10 + d.Largura)
            << linha.Texto.toStdString();
    EXPECT_EQ(d.Linhas[1].Posicao.x(), 10);
}

TEST(DisposicaoDoTexto, AlignmentsWithinTheWidestLine) {
    const QFontMetrics medida(Fonte());
    const int folga = Largura("WWWW") - Largura("i");
    struct Caso {
        int alinhamento;
        int xDaCurta;
    } casos[] = {{0, 3}, {1, 3 + folga}, {2, 3 + folga / 2}, {7, 3}};
    for (const Caso& c : casos) {
        const auto d = DisporTexto("i\rWWWW", QPoint(3, 0), c.alinhamento, std::nullopt, medida);
        ASSERT_EQ(d.Linhas.size(), 2);
        EXPECT_EQ(d.Linhas[0].Posicao.x(), c.xDaCurta) << c.alinhamento;
        EXPECT_EQ(d.Linhas[1].Posicao.x(), 3) << c.alinhamento;
    }
}

TEST(DisposicaoDoTexto, LinesGoDownByTheHeightOfALineAndEmptyLinesCount) {
    const QFontMetrics medida(Fonte());
    const auto d = DisporTexto("um\r\n\r\ndois", QPoint(0, 7), 0, std::nullopt, medida);
    ASSERT_EQ(d.Linhas.size(), 3);
    EXPECT_EQ(d.AlturaDaLinha, medida.height());
    EXPECT_EQ(d.Linhas[1].Texto, "");
    EXPECT_EQ(d.Linhas[2].Texto, "dois");
    EXPECT_EQ(d.Linhas[2].Posicao.y() - d.Linhas[0].Posicao.y(), 2 * medida.height());
}

TEST(DisposicaoDoTexto, LinesEndAtCrAndOneLfAfterItIsSkipped) {
    EXPECT_EQ(CortarLinhas("a\r\nb\rc\r\n\nd"), QStringList({"a", "b", "c", "\nd"}));
    EXPECT_EQ(CortarLinhas("a\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(CortarLinhas(""), QStringList({""}));
}

TEST(DisposicaoDoTexto, ShadowDirections) {
    struct Caso {
        const char* direcao;
        std::optional<QPoint> deslocamento;
    } casos[] = {
        {"0", std::nullopt},  {"", std::nullopt},  {"-1", std::nullopt},
        {"1", QPoint(-4, 4)}, {"2", QPoint(4, 4)}, {"3", QPoint(-4, -4)},
        {"4", QPoint(4, -4)}, {"5", QPoint(0, 0)},  // on, but no known direction
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DeslocamentoDaSombra(c.direcao, 4), c.deslocamento) << c.direcao;

    const auto d = DisporTexto("a\rbb", QPoint(10, 10), 0, QPoint(-4, -4), QFontMetrics(Fonte()));
    for (const TLinhaDoTexto& linha : d.Linhas)
        EXPECT_EQ(linha.Sombra, linha.Posicao - QPoint(4, 4));
}

TEST(DisposicaoDoTexto, FlagFieldsCompareAsText) {
    for (const char* ligado : {"1", "2", "00", "A", "9"}) EXPECT_TRUE(VerificarCampoLigado(ligado));
    for (const char* desligado : {"0", "", " 1", "-1"})
        EXPECT_FALSE(VerificarCampoLigado(desligado));
}

TEST(DisposicaoDoTexto, FontStylesAndSizeInPixelsAt96PerInch) {
    struct Caso {
        int estilo;
        bool negrito, italico, sublinhado;
    } casos[] = {{0, false, false, false}, {1, true, false, false}, {2, false, true, false},
                 {3, false, false, true},  {4, true, true, false},  {5, true, false, true},
                 {6, true, true, true},    {9, false, false, false}};
    for (const Caso& c : casos) {
        const QFont fonte = CriarFonte("Arial", 12, c.estilo);
        EXPECT_EQ(fonte.bold(), c.negrito) << c.estilo;
        EXPECT_EQ(fonte.italic(), c.italico) << c.estilo;
        EXPECT_EQ(fonte.underline(), c.sublinhado) << c.estilo;
        EXPECT_EQ(fonte.pixelSize(), 16);
    }
    EXPECT_EQ(CriarFonte("Tahoma", 0, 0).pixelSize(), 1);
}

// Variables of a running presentation, for the texts that refer to them.
class ComVariaveis : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        LigacoesDoArmazem.ValorDaVariavel = [this](const QString& nome) {
            return variaveis.value(nome.toLower());
        };
    }
    void TearDown() override {
        LiberarObjetosGlobais();
        LigacoesDoArmazem = {};
    }
    QHash<QString, QString> variaveis;
};

TEST_F(ComVariaveis, ThePresentationExpandsVariablesAndBreaksAtTheMark) {
    variaveis = {{"nome", "Ana"}};
    EXPECT_EQ(PrepararTextoParaExibir("Hola :[nome]#13adiós"), "Hola Ana\r\nadiós");
    EXPECT_EQ(CortarLinhas(PrepararTextoParaExibir("a#13#13b")), QStringList({"a", "", "b"}));
}

// The bounding box of every pixel that is not white.
QRect Tinta(const QImage& imagem) {
    QRect caixa;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (imagem.pixel(x, y) != qRgb(255, 255, 255)) caixa |= QRect(x, y, 1, 1);
    return caixa;
}

int PixelsDaCor(const QImage& imagem, QRgb cor) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) n += imagem.pixel(x, y) == cor;
    return n;
}

// A texto0001 on page 0 of a 300 x 200 page, its fields in the field list.
class ObjetoTexto : public ComVariaveis {
protected:
    void SetUp() override {
        ComVariaveis::SetUp();
        Modelo.Documento.ListaDePaginas = {"slide;texto0001;label0001;"};
        Definir("Hola|20|30|Tahoma|20|1|0|0000FF|0|2|00FF00||10|FFFFB7|0|FF0000|1||||");
    }
    void Definir(const QString& campos) {
        Modelo.Documento.ListaDePropriedades = {"00000:slide=FFFFFF|", "00000:texto0001=" + campos};
        ASSERT_TRUE(LerCamposDoObjeto("texto0001"));
    }
    void Campo(int indice, const QString& valor) {
        DefinirCampoDoObjeto(indice, valor);
        ASSERT_TRUE(GravarCamposDoObjeto("texto0001"));
    }
    QImage Pintar(TModoDoTexto modo = {}) {
        QImage tela = filled(300, 200, Qt::white);
        DesenharObjetoTexto(CamposDoObjetoAtual(), tela, modo);
        return tela;
    }
};

TEST_F(ObjetoTexto, PaintsInItsColourAtItsPlace) {
    const QImage tela = Pintar();
    const QRect tinta = Tinta(tela);
    ASSERT_FALSE(tinta.isEmpty());
    EXPECT_GE(tinta.left(), 20);
    EXPECT_GE(tinta.top(), 30);
    EXPECT_LE(tinta.bottom(), 30 + QFontMetrics(CriarFonte("Tahoma", 20, 1)).height());
    EXPECT_GT(PixelsDaCor(tela, qRgb(0, 0, 255)), 20);
}

TEST_F(ObjetoTexto, HiddenOrBlankTextsAreNotPainted) {
    Campo(CampoTexto::Visivel, "0");
    EXPECT_TRUE(Tinta(Pintar()).isEmpty());
    EXPECT_FALSE(Tinta(Pintar({.Forcar = true})).isEmpty());
    Campo(CampoTexto::Visivel, "1");
    Campo(CampoTexto::Texto, "   ");
    EXPECT_TRUE(Tinta(Pintar({.Forcar = true})).isEmpty());
}

TEST_F(ObjetoTexto, AnEmptyVariableIsNotPaintedButTheDesignViewPaintsTheReference) {
    Campo(CampoTexto::Texto, ":[vazia]");
    EXPECT_TRUE(Tinta(Pintar()).isEmpty());
    EXPECT_FALSE(Tinta(Pintar({.Forcar = true, .TextoCru = true})).isEmpty());
}

TEST_F(ObjetoTexto, TheMarkBreaksLinesOnlyWhenTheTextIsPrepared) {
    const int alturaDaLinha = QFontMetrics(CriarFonte("Tahoma", 20, 1)).height();
    Campo(CampoTexto::Texto, "Hola#13Hola");
    EXPECT_GT(Tinta(Pintar()).height(), alturaDaLinha);
    EXPECT_LE(Tinta(Pintar({.TextoCru = true})).height(), alturaDaLinha);
}

TEST_F(ObjetoTexto, HighlightAndShadowColours) {
    const QRgb texto = qRgb(0, 0, 255), destaque = qRgb(255, 0, 0), sombra = qRgb(0, 255, 0);
    const QImage normal = Pintar();
    EXPECT_GT(PixelsDaCor(normal, texto), 20);
    EXPECT_EQ(PixelsDaCor(normal, destaque), 0);
    const QImage destacado = Pintar({.Destacado = true});
    EXPECT_GT(PixelsDaCor(destacado, destaque), 20);
    EXPECT_EQ(PixelsDaCor(destacado, texto), 0);

    Campo(CampoTexto::TamanhoDaSombra, "4");
    EXPECT_TRUE(ImagesMatch(Pintar(), normal));  // direction "0": no shadow
    Campo(CampoTexto::Sombra, "3");
    const QImage comSombra = Pintar();
    EXPECT_GT(PixelsDaCor(comSombra, sombra), 20);
    EXPECT_EQ(Tinta(comSombra).topLeft(), Tinta(normal).topLeft() - QPoint(4, 4));
    EXPECT_EQ(Tinta(comSombra).bottomRight(), Tinta(normal).bottomRight());
}

// Both kinds' typewriters on page 0, with the clock and the message pump
// under the test's control.
class Datilografia : public ComVariaveis {
protected:
    void SetUp() override {
        ComVariaveis::SetUp();
        Modelo.Documento.ListaDePaginas = {"slide;texto0001;label0001;"};
        Modelo.Documento.ListaDePropriedades = {
            "00000:slide=FFFFFF|",
            "00000:texto0001=ab#13cd|20|30|Tahoma|20|1|0|0000FF|2|2|00FF00||10|FFFFB7|0|FF0000|0|",
            "00000:label0001=Hola|40|150|Tahoma|26|1|0000FF|1|3|0080FF|30|1|00FFFF|0|",
        };
    }
    struct Tipo {
        const char* nome;
        void (*datilografar)(const QString&, QWidget&, QImage&, int);
        int caracteres;
    };
    static constexpr Tipo Tipos[] = {{"texto0001", DatilografarObjetoTexto, 4},
                                     {"label0001", DatilografarObjetoLabel, 4}};

    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    QWidget controle;
    QImage imagem = filled(300, 200, Qt::white);
};

TEST_F(Datilografia, EveryCharacterIsShownThenMessagesRunThenTheDelay) {
    for (const Tipo& t : Tipos) {
        for (int atraso : {0, 15}) {
            bomba.count = 0;
            relogio.totalSlept = 0;
            int tintaAntes = 0;
            bomba.onPump = [&] {  // each pump sees one more character on the picture
                const int tinta = PixelsDaCor(imagem, qRgb(255, 255, 255));
                EXPECT_LT(tinta, tintaAntes == 0 ? 300 * 200 : tintaAntes) << t.nome;
                tintaAntes = tinta;
            };
            imagem.fill(Qt::white);
            t.datilografar(t.nome, controle, imagem, atraso);
            EXPECT_EQ(bomba.count, t.caracteres) << t.nome;
            EXPECT_EQ(relogio.totalSlept, t.caracteres * atraso) << t.nome;
        }
    }
}

TEST_F(Datilografia, EscStopsAtOnceAndClearsTheStoredKeys) {
    for (const Tipo& t : Tipos) {
        bomba.count = 0;
        relogio.totalSlept = 0;
        bomba.onPump = [&] {
            if (bomba.count == 2) {
                Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 27;
                Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = 27;
            }
        };
        imagem.fill(Qt::white);
        t.datilografar(t.nome, controle, imagem, 10);
        EXPECT_EQ(bomba.count, 2) << t.nome;
        EXPECT_EQ(relogio.totalSlept, 10) << t.nome;
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 0);
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente, 0);
        EXPECT_FALSE(Tinta(imagem).isEmpty());  // the typed part stays until the redraw
    }
}

TEST_F(Datilografia, OtherKeysDoNotStopIt) {
    bomba.onPump = [] { Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 13; };
    DatilografarObjetoTexto("texto0001", controle, imagem, 5);
    EXPECT_EQ(bomba.count, 4);
    EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.UltimaTecla, 13);
}

// A picture control that owns the picture it shows.
struct Quadro : QWidget {
    QImage imagem = filled(300, 200, Qt::white);
};

TEST_F(Datilografia, StopsWhenThePictureControlGoesAwayMeanwhile) {
    for (const Tipo& t : Tipos) {
        bomba.count = 0;
        relogio.totalSlept = 0;
        auto* quadro = new Quadro;
        bomba.onPump = [&] { delete std::exchange(quadro, nullptr); };
        t.datilografar(t.nome, *quadro, quadro->imagem, 10);
        EXPECT_EQ(bomba.count, 1) << t.nome;
        EXPECT_EQ(relogio.totalSlept, 0) << t.nome;
        EXPECT_EQ(quadro, nullptr);
    }
}

TEST_F(Datilografia, TypesTheFieldsReadAtTheStartWhateverMessagesLoadMeanwhile) {
    for (const Tipo& t : Tipos) {
        imagem.fill(Qt::white);
        bomba.onPump = nullptr;
        t.datilografar(t.nome, controle, imagem, 0);
        const QImage sossegado = imagem.copy();

        imagem.fill(Qt::white);
        bomba.onPump = [] {  // a script command reads another object
            Modelo.Vista.CamposDoObjetoAtual = {"outro texto", "0", "0", "Arial", "8"};
        };
        t.datilografar(t.nome, controle, imagem, 0);
        EXPECT_TRUE(ImagesMatch(imagem, sossegado)) << t.nome;
    }
}

TEST_F(Datilografia, OnlyObjectsOfTheCurrentPageAndOfTheKind) {
    struct Caso {
        void (*datilografar)(const QString&, QWidget&, QImage&, int);
        const char* nome;
    } casos[] = {{DatilografarObjetoTexto, "label0001"},
                 {DatilografarObjetoLabel, "texto0001"},
                 {DatilografarObjetoTexto, "texto0002"},
                 {DatilografarObjetoTexto, "texto000"}};
    for (const Caso& c : casos) {
        c.datilografar(c.nome, controle, imagem, 10);
        EXPECT_EQ(bomba.count, 0) << c.nome;
    }
    Modelo.Documento.ListaDePaginas.append("slide;");
    Modelo.Vista.PaginaAtual = 1;
    DatilografarObjetoTexto("texto0001", controle, imagem, 10);
    EXPECT_EQ(bomba.count, 0);
    EXPECT_TRUE(AreaIs(imagem, {}, Qt::white));
}

TEST_F(Datilografia, ABlankTextTypesNothing) {
    Modelo.Documento.ListaDePropriedades.replace(1, "00000:texto0001=:[nada]  |20|30|Tahoma|20|");
    DatilografarObjetoTexto("texto0001", controle, imagem, 10);
    EXPECT_EQ(bomba.count, 0);
}

}  // namespace
