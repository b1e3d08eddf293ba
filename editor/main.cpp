#include "editor/mMain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return editor::ExecutarEditor(app);
}
