#pragma once
// The editor program's main window and its program block.

#include "editor/mEstado.h"

#include <QMainWindow>

class QApplication;

namespace editor {

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(TEstadoDoEditor& estado, QWidget* parent = nullptr);

    // The caption: the product name and the project file's name.
    void ExibirNomeDoProjetoNaJanela();
    // Refuses while the save question is cancelled (or its save failed);
    // otherwise shuts the editor's state down.
    bool FormCloseQuery();
    void itmSalvarClick();
    // Publishes the project once it is saved.
    void itmTransportarClick();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    TEstadoDoEditor& estado_;
    bool finalizado_ = false;
};

// Runs the editor until its main window closes; returns the exit code.
int ExecutarEditor(QApplication& app);

}  // namespace editor
