// The time limit every test runs under, run on small shell commands: one
// that ends in time gives its own exit code and leaves no word of the limit;
// one past it gives 124, with the stacks of each of its processes, all of
// which are gone afterwards.

#include "tests/common/fakes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Waits far longer than a run past its limit takes with its stacks.
constexpr int EsperaMs = 240000;

struct Execucao {
    int Codigo = -1;
    QString Erros;
};

Execucao ExecutarComLimite(int segundos, const QString& comando) {
    QProcess processo;
    processo.start(testing_fakes::caminhoDoRepositorio("scripts/timelimit.sh"),
                   {QString::number(segundos), "sh", "-c", comando});
    EXPECT_TRUE(processo.waitForFinished(EsperaMs));
    EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
    return {processo.exitCode(), QString::fromLocal8Bit(processo.readAllStandardError())};
}

// A process that ended but was not reaped yet is gone as well.
bool Existe(const QString& pid) {
    QFile estado("/proc/" + pid + "/stat");
    if (!estado.open(QIODevice::ReadOnly)) return false;
    const QByteArray campos = estado.readAll();
    return !campos.mid(campos.lastIndexOf(')') + 2).startsWith('Z');
}

// The stacks printed for the process: the lines after its heading up to the
// next heading.
QString PilhasDoProcesso(const QString& erros, const QString& pid) {
    const QString cabecalho = "timelimit: the threads of process " + pid + ":";
    const qsizetype inicio = erros.indexOf(cabecalho);
    if (inicio < 0) return QString();
    const qsizetype fim = erros.indexOf("\ntimelimit:", inicio + cabecalho.size());
    return erros.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

TEST(LimiteDeTempo, ACommandThatEndsInTimeGivesItsOwnCode) {
    for (const int codigo : {0, 3, 125}) {
        SCOPED_TRACE(codigo);
        const Execucao execucao =
            ExecutarComLimite(60, "echo dito >&2; exit " + QString::number(codigo));
        EXPECT_EQ(execucao.Codigo, codigo);
        EXPECT_EQ(execucao.Erros, "dito\n");
    }
}

TEST(LimiteDeTempo, ACommandPastItsLimitGives124WithTheStacksOfEachProcess) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivoDosPids = pasta.filePath("pids");
    // The shell and a process it started, both still running at the limit.
    const Execucao execucao =
        ExecutarComLimite(2, "sleep 600 & echo $$ $! >'" + arquivoDosPids + "'; wait; exit 7");
    EXPECT_EQ(execucao.Codigo, 124);
    QFile arquivo(arquivoDosPids);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList pids = QString::fromLatin1(arquivo.readAll()).split(' ');
    ASSERT_EQ(pids.size(), 2);
    EXPECT_TRUE(execucao.Erros.startsWith("timelimit: still running after 2 s: sh -c "))
        << execucao.Erros.toStdString();
    EXPECT_TRUE(execucao.Erros.contains("\ntimelimit: killed after 2 s: sh -c "));
    for (QString pid : pids) {
        pid = pid.trimmed();
        SCOPED_TRACE(pid.toStdString());
        const QString pilhas = PilhasDoProcesso(execucao.Erros, pid);
        EXPECT_TRUE(pilhas.contains("\n#0 ")) << execucao.Erros.toStdString();
        EXPECT_FALSE(Existe(pid));
    }
}

}  // namespace
