// Packing and extracting a published application's worth of files, read
// against zlib's own one-call compress2 and uncompress of the same bytes at
// the same level, timed in the same iterations. The "vs_zlib" counter is
// the archive's time over zlib's; aim below 1.1 for packing and 1.3 for
// extracting.
//
// Data size in MB: --mb=N or VEX_BENCH_ARCHIVE_MB (default 200).

#include "support/fCompresslib.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr qint64 MiB = 1 << 20;

// A fixed generator, so every run packs the same bytes.
class Gerador {
public:
    uint64_t proximo() {
        estado ^= estado << 13;
        estado ^= estado >> 7;
        estado ^= estado << 17;
        return estado;
    }

private:
    uint64_t estado = 0x9E3779B97F4A7C15ull;
};

QByteArray Incompressivel(qint64 tamanho, Gerador& gerador) {
    QByteArray bytes(tamanho, Qt::Uninitialized);
    for (qint64 i = 0; i < tamanho; i += 8) {
        const uint64_t valor = gerador.proximo();
        std::memcpy(bytes.data() + i, &valor, std::min<qint64>(8, tamanho - i));
    }
    return bytes;
}

// Words drawn from a vocabulary of 64: compresses about as well as the
// scripts, memos and project files of a publication (about 4:1).
QByteArray Texto(qint64 tamanho, Gerador& gerador) {
    static const std::array<const char*, 64> palavras = {
        "la ",      "el ",     "de ",     "que ",    "y ",     "en ",     "un ",     "ser ",
        "se ",      "no ",     "pagina ", "por ",    "con ",   "su ",     "para ",   "como ",
        "estar ",   "tener ",  "le ",     "lo ",     "todo ",  "pero ",   "mas ",    "hacer ",
        "o ",       "poder ",  "decir ",  "este ",   "ir ",    "otro ",   "ese ",    "si ",
        "me ",      "ya ",     "ver ",    "porque ", "dar ",   "cuando ", "muy ",    "sin ",
        "vez ",     "mucho ",  "saber ",  "objeto ", "sobre ", "mi ",     "alguno ", "mismo ",
        "yo ",      "imagen ", "hasta ",  "boton ",  "dos ",   "querer ", "entre ",  "asi ",
        "primero ", "desde ",  "grande ", "eso ",    "ni ",    "nos ",    "|",       "\r\n"};
    QByteArray texto;
    texto.reserve(tamanho + 100);
    while (texto.size() < tamanho) {
        uint64_t sorteio = gerador.proximo();
        for (int i = 0; i < 10; ++i, sorteio >>= 6) texto += palavras[sorteio & 63];
    }
    texto.truncate(tamanho);
    return texto;
}

// The files to pack, on disk and in memory, with room for zlib's own
// streams of them.
struct Conjunto {
    QTemporaryDir pasta;
    std::vector<QByteArray> arquivos;
    std::vector<std::vector<Bytef>> comprimidos;
    std::vector<uLongf> tamanhosComprimidos;
    qint64 maiorArquivo = 0;
    qint64 total = 0;
    bool pacotePronto = false;  // the archive and zlib's streams are written
    QString origem() const { return pasta.filePath("origem"); }
    QString pacote() const { return pasta.filePath("pacote.pak"); }
    QString destino() const { return pasta.filePath("destino"); }
};

Conjunto* conjunto = nullptr;

void Gerar(Conjunto& alvo, qint64 total) {
    static const qint64 tamanhos[] = {4 * MiB, 512 << 10, 2 * MiB, 64 << 10, 8 * MiB, 1 * MiB};
    Gerador gerador;
    QDir().mkpath(alvo.origem());
    for (qint64 i = 0; alvo.total < total; ++i) {
        const qint64 tamanho = std::min(tamanhos[i % std::size(tamanhos)], total - alvo.total);
        const bool texto = i % 2 == 0;
        alvo.arquivos.push_back(texto ? Texto(tamanho, gerador) : Incompressivel(tamanho, gerador));
        alvo.comprimidos.emplace_back(compressBound(uLong(tamanho)));
        alvo.tamanhosComprimidos.push_back(0);
        const QString nome =
            QString("arquivo%1.%2").arg(i, 4, 10, QChar('0')).arg(texto ? "txt" : "bin");
        QFile arquivo(QDir(alvo.origem()).filePath(nome));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(alvo.arquivos.back()) != tamanho)
            qFatal("cannot write the benchmark data");
        alvo.maiorArquivo = std::max(alvo.maiorArquivo, tamanho);
        alvo.total += tamanho;
    }
}

void ComprimirComZlib() {
    for (size_t i = 0; i < conjunto->arquivos.size(); ++i) {
        const QByteArray& dados = conjunto->arquivos[i];
        uLongf& tamanho = conjunto->tamanhosComprimidos[i];
        tamanho = uLongf(conjunto->comprimidos[i].size());
        if (compress2(conjunto->comprimidos[i].data(), &tamanho,
                      reinterpret_cast<const Bytef*>(dados.constData()), uLong(dados.size()),
                      9) != Z_OK)
            qFatal("compress2 failed");
    }
}

void ExpandirComZlib(std::vector<Bytef>& saida) {
    for (size_t i = 0; i < conjunto->comprimidos.size(); ++i) {
        uLongf tamanho = uLongf(saida.size());
        if (uncompress(saida.data(), &tamanho, conjunto->comprimidos[i].data(),
                       conjunto->tamanhosComprimidos[i]) != Z_OK)
            qFatal("uncompress failed");
    }
}

bool Empacotar() {
    return CompactarArquivos({conjunto->origem() + "/*.*"}, conjunto->pacote(), {},
                             FormaDoPacote::Proprio);
}

bool Extrair() {
    return ExtrairPacoteDoArquivo(conjunto->pacote(), conjunto->destino(), {},
                                  FormaDoPacote::Proprio,
                                  ModoDeNome::SomenteNome) == ResultadoDoPacote::Extraido;
}

double Segundos(const QElapsedTimer& relogio) { return double(relogio.nsecsElapsed()) / 1e9; }

// Sets the iteration time to the archive's and keeps both totals.
class Comparacao {
public:
    Comparacao(benchmark::State& state, qint64 bytes) : state(state), bytes(bytes) {}
    ~Comparacao() {
        state.counters["zlib_s"] = zlib / double(state.iterations());
        state.counters["vs_zlib"] = pacote / zlib;
        state.SetBytesProcessed(state.iterations() * bytes);
    }
    template <class Zlib, class Pacote>
    void medir(Zlib&& comZlib, Pacote&& comPacote) {
        QElapsedTimer relogio;
        relogio.start();
        comZlib();
        zlib += Segundos(relogio);
        relogio.restart();
        comPacote();
        const double tempo = Segundos(relogio);
        pacote += tempo;
        state.SetIterationTime(tempo);
    }

private:
    benchmark::State& state;
    qint64 bytes;
    double zlib = 0;
    double pacote = 0;
};

void BM_Empacotar(benchmark::State& state) {
    Comparacao comparacao(state, conjunto->total);
    for (auto _ : state) {
        comparacao.medir(ComprimirComZlib, [&] {
            if (!Empacotar()) state.SkipWithError("packing failed");
        });
    }
    conjunto->pacotePronto = true;
}

void BM_Extrair(benchmark::State& state) {
    if (!conjunto->pacotePronto) {
        ComprimirComZlib();
        if (!Empacotar()) qFatal("cannot write the benchmark archive");
        conjunto->pacotePronto = true;
    }
    Comparacao comparacao(state, conjunto->total);
    std::vector<Bytef> saida(conjunto->maiorArquivo);
    for (auto _ : state) {
        QDir(conjunto->destino()).removeRecursively();
        comparacao.medir([&] { ExpandirComZlib(saida); },
                         [&] {
                             if (!Extrair()) state.SkipWithError("extraction failed");
                         });
    }
}

// Level 9 is slow, so packing runs once; both sides are timed in that run.
BENCHMARK(BM_Empacotar)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Extrair)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

// Takes --mb=N out of the arguments, which Google Benchmark would refuse.
qint64 TamanhoPedidoEmMb(int& argc, char** argv) {
    qint64 mb = qEnvironmentVariableIsSet("VEX_BENCH_ARCHIVE_MB")
                    ? qEnvironmentVariableIntValue("VEX_BENCH_ARCHIVE_MB")
                    : 200;
    int restantes = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--mb=", 5) == 0)
            mb = std::atoll(argv[i] + 5);
        else
            argv[restantes++] = argv[i];
    }
    argc = restantes;
    return std::max<qint64>(mb, 1);
}

}  // namespace

int main(int argc, char** argv) {
    const qint64 mb = TamanhoPedidoEmMb(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    Conjunto dados;
    conjunto = &dados;
    Gerar(dados, mb * MiB);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
