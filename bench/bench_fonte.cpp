// Measuring a text as the hit areas of a page do at each page turn
// (MedirTexto with the font of a text object), for a text of one line and
// one of 40 lines: the cost should grow with the lines, the font being
// found once for all of them.

#include "bench/janelas.h"
#include "support/fFontlib.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

namespace {

void BM_MedirTexto(benchmark::State& state) {
    QStringList linhas;
    for (int i = 0; i < state.range(0); ++i)
        linhas.append(QStringLiteral("Página %1 do livro").arg(i));
    const QString texto = linhas.join(u'\r');
    int largura = 0, altura = 0;
    for (auto _ : state) {
        MedirTexto(texto, QStringLiteral("Arial"), 32, 1, largura, altura);
        benchmark::DoNotOptimize(largura);
        benchmark::DoNotOptimize(altura);
    }
}

}  // namespace

BENCHMARK(BM_MedirTexto)->Arg(1)->Arg(40)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return ExecutarBenchmarksDeJanelas(argc, argv, InstalarSubstitutosDeFontes);
}
