#pragma once
// The editor program's main window and start-up.

#include <QMainWindow>

class QApplication;

namespace editor {

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(QWidget* parent = nullptr);
};

// Runs the editor until its main window closes; returns the exit code.
int ExecutarEditor(QApplication& app);

}  // namespace editor
