// The start of a one-file publication, up to the player's first window:
// the first start unpacks the player's runtime into the user's cache and a
// later one checks what it finds there, the player loads Qt from there,
// finds no project appended and shows its usage text (closed at once:
// unattended dialogs). A published three-page project must reach its first
// page in 1.5 s; this is the part of that which the runtime adds, run
// offscreen, read against the same start of the build's own player
// (bin/quillor), which loads the installed Qt.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace {

QString ProgramaDaConstrucao(const char* nome) {
    const QFileInfo programa(QStringLiteral("/proc/self/exe"));
    return QDir(programa.canonicalFilePath() + QStringLiteral("/../../bin"))
        .absoluteFilePath(QLatin1String(nome));
}

// Whether a start finds the runtime that a start before it unpacked into
// the user's cache.
enum class TCache { Vazio, DoInicioAnterior };

void Iniciar(benchmark::State& state, const char* nome, TCache cache) {
    const QString frente = ProgramaDaConstrucao(nome);
    if (!QFileInfo(frente).isExecutable()) {
        state.SkipWithError("the program is not built");
        return;
    }
    QTemporaryDir temporaria;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TMPDIR"), temporaria.path());
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("VEX_DIALOGS"), QStringLiteral("auto"));
    std::optional<QTemporaryDir> pastaDoCache;
    for (auto _ : state) {
        if (cache == TCache::Vazio || !pastaDoCache) {
            state.PauseTiming();
            pastaDoCache.emplace();  // and the last start's runtime goes
            ambiente.insert(QStringLiteral("XDG_CACHE_HOME"), pastaDoCache->path());
            state.ResumeTiming();
        }
        QProcess publicado;
        publicado.setProcessEnvironment(ambiente);
        publicado.start(frente, {});
        if (!publicado.waitForFinished(60000) || publicado.exitCode() != 0)
            state.SkipWithError("the front did not run to its end");
    }
    state.counters["MB"] = double(QFileInfo(frente).size()) / (1 << 20);
}
void BM_PrimeiroInicioDoPublicado(benchmark::State& state) {
    Iniciar(state, "quillor.run", TCache::Vazio);
}
void BM_InicioSeguinteDoPublicado(benchmark::State& state) {
    Iniciar(state, "quillor.run", TCache::DoInicioAnterior);
}
void BM_InicioDoPlayerDaConstrucao(benchmark::State& state) {
    Iniciar(state, "quillor", TCache::Vazio);
}
BENCHMARK(BM_PrimeiroInicioDoPublicado)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InicioSeguinteDoPublicado)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InicioDoPlayerDaConstrucao)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
