// The archive extractor on any bytes, as an archive file of its own, as one
// appended to another file and as a stream, in both name modes. After every
// extraction nothing may exist in the sandbox but the inputs and what lies
// inside the destination folder; the destination is then emptied.

#include "support/fCompresslib.h"
#include "tests/fuzz/ambiente.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QtEndian>

namespace {

const QString Destino = QStringLiteral("destino");
const QString Proprio = QStringLiteral("proprio.pak");
const QString Anexado = QStringLiteral("anexado.bin");
const QByteArray Executavel = "executavel";

void ConferirCaixaDeAreia(const TAmbienteDoFuzz& ambiente, int resultado) {
    Exigir(resultado == ResultadoDoPacote::Extraido || (resultado >= ResultadoDoPacote::SemPacote &&
                                                        resultado <= ResultadoDoPacote::SemFluxo),
           "a result code outside the reader's table");
    const QDir raiz(ambiente.CaixaDeAreia.path());
    static const QSet<QString> entradas = {Destino, Proprio, Anexado};
    QDirIterator it(raiz.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relativo = raiz.relativeFilePath(it.next());
        Exigir(entradas.contains(relativo) || relativo.startsWith(Destino + u'/'),
               "the extractor wrote outside its destination folder");
    }
    QDir(ambiente.Caminho(Destino)).removeRecursively();
}

QByteArray AnexadoA(const QByteArray& pacote) {
    const int32_t inicio = qToLittleEndian(int32_t(Executavel.size()));
    return Executavel + pacote + QByteArray(reinterpret_cast<const char*>(&inicio), sizeof inicio);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const TAmbienteDoFuzz& ambiente = Ambiente();
    const QByteArray pacote = BytesDaEntrada(dados, tamanho);
    const QString destino = ambiente.Caminho(Destino);
    GravarArquivo(ambiente.Caminho(Proprio), pacote);
    GravarArquivo(ambiente.Caminho(Anexado), AnexadoA(pacote));
    for (ModoDeNome modo : {ModoDeNome::SomenteNome, ModoDeNome::CaminhoSemUnidade}) {
        QBuffer fluxo;
        fluxo.setData(pacote);
        fluxo.open(QIODevice::ReadOnly);
        ConferirCaixaDeAreia(ambiente, ExtrairPacoteDoFluxo(&fluxo, destino, {}, modo));
        ConferirCaixaDeAreia(ambiente, ExtrairPacoteDoArquivo(ambiente.Caminho(Proprio), destino,
                                                              {}, FormaDoPacote::Proprio, modo));
        ConferirCaixaDeAreia(ambiente, ExtrairPacoteDoArquivo(ambiente.Caminho(Anexado), destino,
                                                              {}, FormaDoPacote::Anexado, modo));
    }
    return 0;
}
