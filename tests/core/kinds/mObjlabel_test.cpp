#include "core/kinds/mObjlabel.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "support/fFontlib.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHash>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

using testing_images::filled;
using testing_images::PixelIs;

namespace {

constexpr QPoint Origem(150, 150);

// A label0001 at (150, 150) on a 300 x 300 page, its fields in the field
// list: "Hola" in blue bold Tahoma 20, no shadow, no outline.
class ObjetoLabel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        Modelo.Documento.ListaDePaginas = {"slide;label0001;"};
        Modelo.Documento.ListaDePropriedades = {
            "00000:slide=FFFFFF|",
            "00000:label0001=Hola|150|150|Tahoma|20|1|0000FF|0|3|00FF00|0|0|FF0000|1|",
        };
        ASSERT_TRUE(LerCamposDoObjeto("label0001"));
        LigacoesDoArmazem.ValorDaVariavel = [this](const QString& nome) {
            return variaveis.value(nome);
        };
    }
    void TearDown() override {
        LiberarObjetosGlobais();
        LigacoesDoArmazem = {};
    }
    void Campo(int indice, const QString& valor) { DefinirCampoDoObjeto(indice, valor); }
    QImage Pintar(TModoDoLabel modo = {}) {
        QImage tela = filled(300, 300, Qt::white);
        DesenharObjetoLabel(CamposDoObjetoAtual(), tela, modo);
        return tela;
    }
    // The text's box turned about the origin as the label is: its top-left
    // corner at the origin (moved by `deslocamento`), grown by `margem`.
    QPolygonF Caixa(int angulo, QPoint deslocamento, int margem) const {
        const QFontMetrics medida(CriarFonte("Tahoma", 20, 1));
        const QRectF caixa =
            QRectF(0, 0, medida.horizontalAdvance(CampoDoObjeto(0)), medida.height())
                .adjusted(-margem, -margem, margem, margem);
        const QPoint centro = Origem + deslocamento;
        return QTransform().translate(centro.x(), centro.y()).rotate(-angulo).map(QPolygonF(caixa));
    }
    QHash<QString, QString> variaveis;
};

// Counts the ink inside the polygons and outside all of them.
struct Tinta {
    int dentro = 0, fora = 0;
    QRect extensao;
};
Tinta ContarTinta(const QImage& tela, const QList<QPolygonF>& caixas) {
    Tinta t;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x) {
            if (tela.pixel(x, y) == qRgb(255, 255, 255)) continue;
            t.extensao |= QRect(x, y, 1, 1);
            const QPointF centro(x + 0.5, y + 0.5);
            bool dentro = false;
            for (const QPolygonF& caixa : caixas)
                dentro = dentro || caixa.containsPoint(centro, Qt::OddEvenFill);
            (dentro ? t.dentro : t.fora)++;
        }
    return t;
}

TEST_F(ObjetoLabel, InkStaysInsideTheTurnedBox) {
    struct Caso {
        int angulo, contorno;
    } casos[] = {{0, 0}, {90, 0}, {320, 1}, {180, 3}, {45, 2}, {270, 0}};
    for (const Caso& c : casos) {
        Campo(CampoLabel::Angulo, QString::number(c.angulo));
        Campo(CampoLabel::Contorno, QString::number(c.contorno));
        const Tinta t = ContarTinta(Pintar(), {Caixa(c.angulo, {}, 1 + c.contorno)});
        EXPECT_GT(t.dentro, 100) << c.angulo;
        EXPECT_EQ(t.fora, 0) << c.angulo;
    }
}

TEST_F(ObjetoLabel, AtNinetyDegreesItReadsUpwardsFromItsOrigin) {
    Campo(CampoLabel::Angulo, "90");
    const QRect tinta = ContarTinta(Pintar(), {}).extensao;
    const int largura = QFontMetrics(CriarFonte("Tahoma", 20, 1)).horizontalAdvance("Hola");
    EXPECT_LE(tinta.bottom(), Origem.y());
    EXPECT_GE(tinta.left(), Origem.x());
    EXPECT_GT(tinta.height(), largura * 3 / 4);  // the text runs up, not across
    EXPECT_LT(tinta.width(), tinta.height());
}

TEST_F(ObjetoLabel, TheShadowHasNoOutlineWhileTheTextHasOne) {
    const QRgb contorno = qRgb(255, 0, 0), sombra = qRgb(0, 255, 0);
    Campo(CampoLabel::Contorno, "2");
    Campo(CampoLabel::Sombra, "2");
    Campo(CampoLabel::TamanhoDaSombra, "40");  // well clear of the text
    const QImage tela = Pintar();
    const QPolygonF caixaDoTexto = Caixa(0, {}, 3), caixaDaSombra = Caixa(0, {40, 40}, 1);
    int contornoNoTexto = 0, sombraNaSombra = 0;
    for (int y = 0; y < tela.height(); ++y)
        for (int x = 0; x < tela.width(); ++x) {
            const QPointF centro(x + 0.5, y + 0.5);
            const bool naSombra = caixaDaSombra.containsPoint(centro, Qt::OddEvenFill) &&
                                  !caixaDoTexto.containsPoint(centro, Qt::OddEvenFill);
            if (tela.pixel(x, y) == contorno) {
                EXPECT_FALSE(naSombra) << x << "," << y;
                ++contornoNoTexto;
            }
            sombraNaSombra += naSombra && tela.pixel(x, y) == sombra;
        }
    EXPECT_GT(contornoNoTexto, 20);
    EXPECT_GT(sombraNaSombra, 50);
    EXPECT_EQ(ContarTinta(tela, {caixaDoTexto, caixaDaSombra}).fora, 0);
}

TEST_F(ObjetoLabel, HiddenBlankOrEmptyVariableLabelsAreNotPainted) {
    Campo(CampoLabel::Visivel, "0");
    EXPECT_EQ(ContarTinta(Pintar(), {}).fora, 0);
    EXPECT_GT(ContarTinta(Pintar({.Forcar = true}), {}).fora, 0);
    Campo(CampoLabel::Visivel, "1");
    Campo(CampoLabel::Texto, ":[vazia]");
    EXPECT_EQ(ContarTinta(Pintar(), {}).fora, 0);
    variaveis = {{"vazia", "cheia"}};
    EXPECT_GT(ContarTinta(Pintar(), {}).fora, 0);
    Campo(CampoLabel::Texto, " ");
    EXPECT_EQ(ContarTinta(Pintar({.Forcar = true, .ModoEdicao = true}), {}).fora, 0);
}

TEST_F(ObjetoLabel, TheEditorPaintsTheStoredTextAndTheOriginMarker) {
    Campo(CampoLabel::Texto, ":[vazia]");
    const QImage tela = Pintar({.Forcar = true, .ModoEdicao = true});
    EXPECT_TRUE(PixelIs(tela, Origem.x() + 10, Origem.y() + 10, QColor(0, 0, 255)));
    EXPECT_TRUE(PixelIs(tela, Origem.x() + 3, Origem.y() + 10, QColor(255, 0, 0)));
    EXPECT_TRUE(PixelIs(tela, Origem.x() + 10, Origem.y() + 17, QColor(255, 0, 0)));
    // The reference itself is written, beyond the marker's box.
    const QRect tinta = ContarTinta(tela, {}).extensao;
    EXPECT_GT(tinta.right(), Origem.x() + LadoDoMarcadorDoLabelPx + 10);
}

}  // namespace
