// Opening files and addresses with the desktop, against a stand-in xdg-open
// on PATH that records its target and answers as the case has it.
#include "platform/launcher.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class AbrirComODesktop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programas.isValid());
        caminhoAntes = qgetenv("PATH");
        qputenv("PATH", programas.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", caminhoAntes); }
    // An xdg-open that writes its arguments to the log, then runs the
    // shell's lines given.
    void XdgOpen(const QByteArray& depois) {
        QFile programa(programas.filePath("xdg-open"));
        ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
        programa.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" +
                       QFile::encodeName(programas.filePath("log")) + "\"\n" + depois + '\n');
        programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray Alvo() const {
        QFile log(programas.filePath("log"));
        return log.open(QIODevice::ReadOnly) ? log.readAll().trimmed() : QByteArray();
    }
    QTemporaryDir programas;
    QByteArray caminhoAntes;
};

TEST_F(AbrirComODesktop, WhatXdgOpenFoundNoProgramForFails) {
    struct Caso {
        const char* como;
        QByteArray depois;  // what the stand-in does after noting its target
        bool abriu;
    };
    const Caso casos[] = {
        {"no program for it", "exit 3", false},
        {"the program failed", "exit 4", false},
        {"opened and ended", "exit 0", true},
        // Without a desktop of its own xdg-open lasts as long as the program
        // it runs.
        {"still showing it", "exec /bin/sleep 5", true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        XdgOpen(caso.depois);
        EXPECT_EQ(platform::launcher().openWithDesktop("/ayuda/guía.html"), caso.abriu);
        EXPECT_EQ(Alvo(), QString("/ayuda/guía.html").toUtf8());
        const QString correo = "mailto:soporte@vextrona.invalid?subject=Vextrona Soporte&body=";
        EXPECT_EQ(platform::launcher().openAddress(correo), caso.abriu);
        EXPECT_EQ(Alvo(), correo.toUtf8());
    }
}

}  // namespace
