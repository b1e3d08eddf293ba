#pragma once
// What every fuzz target runs in, made once per process: a headless
// application, a small screen at 96 pixels per inch (a new project's page
// takes its size, and the player fits larger pages to it), message boxes
// answered at once with their defaults, programs and documents never really
// started or opened, a pump that only counts, a home of
// its own, and a sandbox folder that is also the working folder, so that
// anything a reader writes lands where the target can look for it. Both
// folders lie in memory where the machine has /dev/shm: saves there cost
// no disk. Since the working folder moves, every path given to a target on
// its command line (corpus folders, the artifact prefix) must be absolute.

#include "tests/common/fakes.h"
#include "tests/common/homefake.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

struct TAmbienteDoFuzz {
    TAmbienteDoFuzz();
    // A path inside the sandbox.
    QString Caminho(const QString& nome) const;
    // Puts the model back as a new project, and forgets what was asked.
    void Redefinir();
    // Forgets the boxes asked and what was to be started or opened.
    void Esquecer();

    QTemporaryDir CaixaDeAreia;
    testing_fakes::TemporaryHome Casa;
    testing_fakes::FakeScreen Tela{QSize(160, 120), 96};
    testing_fakes::FakeModalHost Caixas;
    testing_fakes::FakeLauncher Lancador;
    testing_fakes::FakePump Bomba;
};

TAmbienteDoFuzz& Ambiente();

// A property the target checks: when it fails the process stops at once,
// and libFuzzer keeps the input that did it.
void Exigir(bool condicao, const char* oQueFalhou);

QByteArray BytesDaEntrada(const uint8_t* dados, size_t tamanho);
void GravarArquivo(const QString& caminho, const QByteArray& bytes);
QByteArray LerArquivo(const QString& caminho);
