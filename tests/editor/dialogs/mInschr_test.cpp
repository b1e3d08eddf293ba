#include "editor/dialogs/mInschr.h"

#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmInsChr>;

QPoint CentroDaCelula(const TfrmInsChr& form, int linha, int coluna) {
    return form.StrGrid1->visualItemRect(form.StrGrid1->item(linha, coluna)).center();
}

void ApontarPara(TfrmInsChr& form, int linha, int coluna) {
    QTest::mouseMove(form.StrGrid1->viewport(), CentroDaCelula(form, linha, coluna));
}

TEST(SeletorDeSimbolos, TheGridHoldsCodes32To255RowByRowAndTheCellsFollowTheScreen) {
    for (const int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        testing_fakes::FakeScreen tela({1024, 768}, ppi);
        Conduzir host([&](TfrmInsChr& form) {
            EXPECT_EQ(form.windowTitle(), "Insertar Símbolo  [Tahoma]");
            EXPECT_EQ(form.bbtOk->text(), "&Aceptar");
            EXPECT_EQ(form.bbtCancel->text(), "&Cancelar");
            struct Caso {
                int linha, coluna;
                QString texto;
            };
            const Caso casos[] = {
                {0, 0, " "},           {0, 1, "!"},         {1, 0, "@"},          {2, 1, "a"},
                {3, 0, QChar(0x20AC)}, {4, 1, QChar(0xA1)}, {6, 31, QChar(0xFF)},
            };
            for (const Caso& caso : casos)
                EXPECT_EQ(form.StrGrid1->item(caso.linha, caso.coluna)->text(), caso.texto)
                    << caso.linha << "," << caso.coluna;
            EXPECT_EQ(CodigoDaCelula(6, 31), 255);
            EXPECT_EQ(form.StrGrid1->columnWidth(5), ppi == 96 ? 14 : 17);
            EXPECT_EQ(form.StrGrid1->rowHeight(3), ppi == 96 ? 16 : 20);
            EXPECT_EQ(form.StrGrid1->currentRow(), 0);
            EXPECT_EQ(form.StrGrid1->currentColumn(), 0);
            EXPECT_EQ(form.Label1->text(), "#32");
            EXPECT_EQ(form.Panel1->text(), "");
            form.reject();
        });
        EXPECT_EQ(SelecionarSimbolo("Tahoma"), "");
    }
}

TEST(SeletorDeSimbolos, OkGivesThePreviewedCharacterAndNothingBeforeAnyChoice) {
    testing_fakes::FakeScreen tela;
    struct Caso {
        const char* nome;
        std::function<void(TfrmInsChr&)> conduzir;
        QString resposta;
    };
    const Caso casos[] = {
        {"OK at once", [](TfrmInsChr& form) { QTest::mouseClick(form.bbtOk, Qt::LeftButton); }, ""},
        {"the pointer over a cell, then OK",
         [](TfrmInsChr& form) {
             ApontarPara(form, 0, 5);
             ApontarPara(form, 1, 1);
             EXPECT_EQ(form.Panel1->text(), "A");
             EXPECT_EQ(form.Label1->text(), "#65");
             EXPECT_EQ(form.StrGrid1->currentColumn(), 1);
             EXPECT_EQ(form.StrGrid1->currentRow(), 1);
             QTest::mouseClick(form.bbtOk, Qt::LeftButton);
         },
         "A"},
        {"a double click on a cell",
         [](TfrmInsChr& form) {
             // A double click comes after the press of its first click.
             const QPoint celula = CentroDaCelula(form, 6, 31);
             QTest::mouseClick(form.StrGrid1->viewport(), Qt::LeftButton, {}, celula);
             QTest::mouseDClick(form.StrGrid1->viewport(), Qt::LeftButton, {}, celula);
         },
         QString(QChar(0xFF))},
        {"a preview, then Cancel",
         [](TfrmInsChr& form) {
             ApontarPara(form, 2, 2);
             QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
         },
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Conduzir host(caso.conduzir);
        EXPECT_EQ(SelecionarSimbolo("Arial"), caso.resposta);
    }
}

}  // namespace
