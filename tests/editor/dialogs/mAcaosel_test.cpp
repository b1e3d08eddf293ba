/*
 * Drives the action chooser as a user would: a callback given to the driving host clicks and types
 * in the open form, and SelecionarAcao then returns the outcome. That outcome is a row of the
 * catalogue, not a position in the sorted list, and -1 stands for no choice. LinhaDaAcao turns a
 * name into its row, so an expected value need not repeat a number.
 */
#include "editor/dialogs/mAcaosel.h"

#include "editor/dialogs/mCatalogoDeAcoes.h"
#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace editor;

namespace {

using TDirigido = testing_fakes::DrivingModalHost<TfrmAcaoSel>;

TEST(Acaosel, ListsEveryRowSortedIgnoringCaseAndDescribesTheFirst) {
    QStringList entradas;
    TDirigido dirigido([&](TfrmAcaoSel& form) {
        EXPECT_EQ(form.windowTitle(), "Seleccionar Acción");
        EXPECT_EQ(form.bbtOk->text(), "&Aceptar");
        EXPECT_EQ(form.bbtCancel->text(), "&Cancelar");
        EXPECT_EQ(form.size(), QSize(356, 140));
        for (int i = 0; i < form.cbxComandos->count(); ++i)
            entradas.append(form.cbxComandos->itemText(i));
        EXPECT_EQ(form.cbxComandos->currentText(), "1) Definir variable");
        EXPECT_EQ(form.lblInfoAcoes->text(),
                  "Guarda un valor (numérico, expresión o string) en una variable.");
        EXPECT_TRUE(form.cbxComandos->hasFocus());
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    // Accepting without touching the list gives the first sorted entry, "1) Definir variable",
    // which is also catalogue row 0.
    EXPECT_EQ(SelecionarAcao(), 0);
    ASSERT_EQ(entradas.size(), QuantidadeDeAcoes);
    QStringList ordenadas = entradas;
    ordenadas.sort(Qt::CaseInsensitive);
    EXPECT_EQ(entradas, ordenadas);
    // Letter case ignored: "Da" sorts before "DB".
    EXPECT_LT(entradas.indexOf("DataDir()"), entradas.indexOf("DBFileDelItem()"));
}

TEST(Acaosel, TheChosenEntryGivesItsRowAndShowsItsPurpose) {
    TDirigido dirigido([](TfrmAcaoSel& form) {
        form.cbxComandos->setCurrentIndex(form.cbxComandos->findText("SoundPlay()"));
        EXPECT_EQ(form.lblInfoAcoes->text(),
                  "Ejecuta (toca) un archivo de sonido (MIDI/WAVE/MP3/WMA).");
        // Down steps in sorted order, so it lands on the entry after SoundPlay(), and Return must
        // accept that later choice.
        QTest::keyClick(form.cbxComandos, Qt::Key_Down);
        EXPECT_EQ(form.cbxComandos->currentText(), "SoundStop()");
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_EQ(SelecionarAcao(), LinhaDaAcao("SoundStop()"));
}

TEST(Acaosel, CancelGivesNoRow) {
    const std::function<void(TfrmAcaoSel&)> fechamentos[] = {
        [](TfrmAcaoSel& form) { QTest::mouseClick(form.bbtCancel, Qt::LeftButton); },
        [](TfrmAcaoSel& form) { QTest::keyClick(form.cbxComandos, Qt::Key_Escape); },
    };
    for (const auto& fechar : fechamentos) {
        TDirigido dirigido(fechar);
        EXPECT_EQ(SelecionarAcao(), -1);
    }
}

TEST(Acaosel, RowsAreFoundByTheirWholeName) {
    EXPECT_EQ(LinhaDaAcao("SoundPlay()"), 51);
    EXPECT_EQ(LinhaDaAcao("1) Definir variable"), 0);
    // The comparison is exact: another letter case or missing parentheses finds nothing and gives
    // -1.
    EXPECT_EQ(LinhaDaAcao("soundplay()"), -1);
    EXPECT_EQ(LinhaDaAcao("SoundPlay"), -1);
}

}  // namespace
