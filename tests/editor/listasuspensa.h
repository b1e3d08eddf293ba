#pragma once
// Choosing an entry of a list as the author does, in its dropped list,
// where the entry must show whole however long it runs.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QTest>

inline void EscolherNaListaSuspensa(QComboBox& lista, const QString& texto) {
    const int indice = lista.findText(texto);
    ASSERT_GE(indice, 0) << texto.toStdString();
    lista.showPopup();
    QAbstractItemView* suspensa = lista.view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(suspensa->window()));
    const QModelIndex item = suspensa->model()->index(indice, 0);
    suspensa->scrollTo(item);
    QStyleOptionViewItem opcao;
    opcao.initFrom(suspensa);
    EXPECT_GE(suspensa->visualRect(item).width(),
              suspensa->itemDelegate()->sizeHint(opcao, item).width());
    EXPECT_GT(suspensa->visualRect(item).width(),
              QFontMetrics(suspensa->font()).horizontalAdvance(texto));
    QTest::mouseClick(suspensa->viewport(), Qt::LeftButton, {},
                      suspensa->visualRect(item).center());
}
