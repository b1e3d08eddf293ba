#include "editor/publish/mPublicar.h"

#include "tests/editor/editordeteste.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace editor;

namespace {

using DialogoDePublicar = EditorDeTeste;

// The bar as it draws itself, on a clear picture.
QImage Desenho(QTabBar& barra) {
    QImage imagem(barra.size(), QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    barra.render(&imagem);
    return imagem;
}

// The bar drawn with no caption on its hidden tabs.
QImage DesenhoSemAsLegendasOcultas(QTabBar& barra) {
    QStringList legendas;
    for (int i = 0; i < barra.count(); ++i) {
        legendas.append(barra.tabText(i));
        if (!barra.isTabVisible(i)) barra.setTabText(i, QString());
    }
    const QImage imagem = Desenho(barra);
    for (int i = 0; i < barra.count(); ++i) barra.setTabText(i, legendas[i]);
    return imagem;
}

// Where two pictures of one size differ.
QRect Diferenca(const QImage& uma, const QImage& outra) {
    QRect diferenca;
    for (int y = 0; y < uma.height(); ++y)
        for (int x = 0; x < uma.width(); ++x)
            if (uma.pixel(x, y) != outra.pixel(x, y)) diferenca |= QRect(x, y, 1, 1);
    return diferenca;
}

bool TemDesenho(const QImage& imagem) {
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qAlpha(imagem.pixel(x, y)) != 0) return true;
    return false;
}

// The web, Flash and GIF & video pages have no tab on the bar: while
// Ctrl+Tab shows one of them, the bar draws its two visible tabs and no
// trace of the hidden one's caption, which Qt drew over the first tab's
// corner.
TEST_F(DialogoDePublicar, AbaOcultaAbertaPorCtrlTabNaoDeixaRastroNaBarra) {
    TfrmPublicar form(estado);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTabBar& barra = *form.pgcPublicar->tabBar();
    const auto proximaAba = [] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    };
    proximaAba();
    for (int aba : {2, 3, 4}) {
        SCOPED_TRACE(aba);
        proximaAba();
        ASSERT_EQ(form.pgcPublicar->currentIndex(), aba);
        ASSERT_FALSE(barra.isTabVisible(aba));
        const QImage desenho = Desenho(barra);
        const QRect rastro = Diferenca(desenho, DesenhoSemAsLegendasOcultas(barra));
        EXPECT_TRUE(rastro.isEmpty()) << "at " << rastro.x() << "," << rastro.y() << ", "
                                      << rastro.width() << "x" << rastro.height();
        for (int visivel : {0, 1}) EXPECT_TRUE(TemDesenho(desenho.copy(barra.tabRect(visivel))));
    }
}

// The options of the other types stay greyed on their pages, and so do
// their captions: only those of the type chosen are enabled, with their
// controls.
TEST_F(DialogoDePublicar, CadaLegendaFicaCinzaComSeuControle) {
    TfrmPublicar form(estado);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    struct Caso {
        int descidas;  // from EXE, down the list of types
        QStringList habilitadas;
    };
    const Caso casos[] = {
        {0, {}},
        {3, {"lblQualidade", "lblFrameRate"}},
        {1, {"lblDuracaoQuadro_GIF"}},
        {1, {"lblFormatoCores", "lblDuracaoQuadro_Video"}},
    };
    const QStringList legendas = {"lblQualidade", "lblFrameRate", "lblDuracaoQuadro_GIF",
                                  "lblFormatoCores", "lblDuracaoQuadro_Video"};
    for (const Caso& caso : casos) {
        for (int i = 0; i < caso.descidas; ++i) QTest::keyClick(form.cbxTipoApl, Qt::Key_Down);
        SCOPED_TRACE(form.cbxTipoApl->currentText().toStdString());
        for (const QString& nome : legendas) {
            const auto* legenda = form.findChild<QLabel*>(nome);
            ASSERT_NE(legenda, nullptr) << nome.toStdString();
            ASSERT_NE(legenda->buddy(), nullptr) << nome.toStdString();
            EXPECT_EQ(legenda->isEnabled(), caso.habilitadas.contains(nome)) << nome.toStdString();
            EXPECT_EQ(legenda->buddy()->isEnabled(), caso.habilitadas.contains(nome))
                << nome.toStdString();
        }
    }
    // The upload captions follow their check box.
    const auto upload = form.findChildren<QLabel*>("lblUpload");
    ASSERT_EQ(upload.size(), 4);
    for (const QLabel* legenda : upload) EXPECT_FALSE(legenda->isEnabled());
}

}  // namespace
