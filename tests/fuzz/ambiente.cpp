#include "tests/fuzz/ambiente.h"

#include "core/mObjdef.h"
#include "core/mObjprop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <cstdio>
#include <cstdlib>

namespace {

// Millions of inputs each warn about what they got wrong; only fatal
// messages are worth a line.
void SoFatais(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
    if (tipo == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(texto));
}

}  // namespace

TAmbienteDoFuzz::TAmbienteDoFuzz() {
    Exigir(CaixaDeAreia.isValid() && QDir::setCurrent(CaixaDeAreia.path()),
           "no sandbox folder to work in");
    Exigir(CriarObjetosGlobais(), "the model could not be created");
    Redefinir();
}

QString TAmbienteDoFuzz::Caminho(const QString& nome) const {
    return CaixaDeAreia.path() + u'/' + nome;
}

void TAmbienteDoFuzz::Redefinir() {
    InicializarNovoProjeto();
    Esquecer();
}

void TAmbienteDoFuzz::Esquecer() {
    Caixas.asked.clear();
    Lancador.opened.clear();
    Lancador.started.clear();
}

TAmbienteDoFuzz& Ambiente() {
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = {nome, nullptr};
    // Never destroyed: the process ends with it.
    static QApplication* aplicacao = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QDir(QStringLiteral("/dev/shm")).isReadable()) qputenv("TMPDIR", "/dev/shm");
        qInstallMessageHandler(SoFatais);
        // The failures the programs log are what the inputs are made of;
        // not even composing their lines is worth the time.
        QLoggingCategory::setFilterRules(QStringLiteral("vex.*=false"));
        return new QApplication(argc, argv);
    }();
    static TAmbienteDoFuzz ambiente;
    (void)aplicacao;
    return ambiente;
}

void Exigir(bool condicao, const char* oQueFalhou) {
    if (condicao) return;
    fprintf(stderr, "fuzz check failed: %s\n", oQueFalhou);
    abort();
}

QByteArray BytesDaEntrada(const uint8_t* dados, size_t tamanho) {
    return QByteArray(reinterpret_cast<const char*>(dados), qsizetype(tamanho));
}

void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    Exigir(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               arquivo.write(bytes) == bytes.size(),
           "the sandbox cannot be written");
}

QByteArray LerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}
