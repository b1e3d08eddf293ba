#pragma once
// The core's logging category ("vex.core"), for the model, the interpreter
// and the presentation alike: the failures the system keeps from the user
// on purpose, such as a script error that ends its action without a word
// or a script service whose file could not be written. See
// platform/logging.h for the categories of the other layers.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(DiagnosticoDoNucleo)

// What the exception being handled says, for a log line inside a
// catch (...): its text when it is a standard exception.
QString TextoDaExcecaoAtual();

// Notes a file that a routine which reports nothing to the user could not
// write: a script's file commands, the editor's action-file writers.
void AnotarSeNaoGravou(bool gravou, const QString& caminho);
