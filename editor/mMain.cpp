#include "editor/mMain.h"

#include "core/mObjdef.h"

#include <QApplication>

namespace editor {

namespace {

// The editor works on its own projects: their data folder lies beside the
// project file, the page keeps its size, and Esc and every warning reach the
// author whatever the project says.
constexpr TRegrasDoPrograma RegrasDoEditor{
    .PastaDeDados = TRegraDaPastaDeDados::DoEditor,
    .AjustarPaginaATela = false,
    .AvisosConformeOProjeto = false,
    .EscConformeOProjeto = false,
};

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vextrona"));
    resize(1024, 768);
}

int ExecutarEditor(QApplication& app) {
    app.setApplicationName(QStringLiteral("Vextrona"));
    RegrasDoPrograma = RegrasDoEditor;
    TfrmMain window;
    window.show();
    return app.exec();
}

}  // namespace editor
