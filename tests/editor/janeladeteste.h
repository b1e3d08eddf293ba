#pragma once
// The editor's main window over the headless editor, shown and active, for
// tests that drive it through its menus and tool buttons.

#include "editor/mMain.h"
#include "tests/editor/editordeteste.h"

#include <QTest>
#include <memory>

class JanelaDeTeste : public EditorDeTeste {
protected:
    void AbrirJanela() {
        janela = std::make_unique<editor::TfrmMain>(estado);
        janela->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        caixas.asked.clear();
    }

    std::unique_ptr<editor::TfrmMain> janela;
};
