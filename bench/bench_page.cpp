// Time to prepare one 1024 x 768 page in the presentation window (its
// properties read, the background and 30 drawn objects composed, the
// picture put up; no transition, no sound), and the same figure as a
// multiple of one full-page memcpy measured in the same run (x_memcpy).

#include "core/mObjprop.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/projetodeteste.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace projeto_de_teste;

namespace {

constexpr int W = 1024, H = 768;

// A circular gradient under 20 texts of two lines with shadows and 9 turned
// labels with outlines.
TPagina PaginaComTrintaObjetos() {
    TPagina pagina{Slide({{0, "103060"}, {1, "F0E0A0"}, {2, "5"}})};
    for (int i = 1; i <= 20; ++i) {
        const QString nome = QStringLiteral("texto%1").arg(i, 4, 10, QLatin1Char('0'));
        pagina.append({nome,
                       {{0, QStringLiteral("Texto número %1\r\nsegunda línea").arg(i)},
                        {1, QString::number(20 + (i % 4) * 250)},
                        {2, QString::number(20 + (i / 4) * 140)},
                        {3, "Arial"},
                        {4, QString::number(12 + i % 3 * 6)},
                        {5, QString::number(i % 5)},
                        {6, QString::number(i % 3)},
                        {8, "2"}}});
    }
    for (int i = 1; i <= 9; ++i) {
        const QString nome = QStringLiteral("label%1").arg(i, 4, 10, QLatin1Char('0'));
        pagina.append({nome,
                       {{0, QStringLiteral("Etiqueta %1").arg(i)},
                        {1, QString::number(100 * i)},
                        {2, QString::number(700 - 40 * i)},
                        {10, QString::number(40 * i)}}});
    }
    return pagina;
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// The median of many full-page copies, taken once per run.
double SegundosDeUmaCopia() {
    static const double segundos = [] {
        QImage de(W, H, QImage::Format_RGB32), para(W, H, QImage::Format_RGB32);
        de.fill(Qt::gray);
        std::vector<double> medidas;
        for (int i = 0; i < 101; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            std::memcpy(para.bits(), de.constBits(), size_t(de.sizeInBytes()));
            benchmark::ClobberMemory();
            medidas.push_back(Segundos(inicio));
        }
        std::nth_element(medidas.begin(), medidas.begin() + 50, medidas.end());
        return medidas[50];
    }();
    return segundos;
}

void BM_PrepararPagina(benchmark::State& state) {
    testing_fakes::FakeMediaFactory midia;
    if (!CriarObjetosGlobais()) {
        state.SkipWithError("the model could not be created");
        return;
    }
    InicializarNovoProjeto();
    DefinirPaginas({PaginaComTrintaObjetos()}, W, H);
    {
        TfrmPlayMain janela;
        PrepararJanelaDeApresentacao(janela, false);
        janela.FormShow();
        double total = 0;
        int paginas = 0;
        for (auto _ : state) {
            const auto inicio = std::chrono::steady_clock::now();
            janela.PrepararParaExibirSlideAtual();
            benchmark::ClobberMemory();
            const double segundos = Segundos(inicio);
            state.SetIterationTime(segundos);
            total += segundos;
            ++paginas;
        }
        state.counters["x_memcpy"] = total / paginas / SegundosDeUmaCopia();
    }
    LiberarObjetosGlobais();
}

}  // namespace

BENCHMARK(BM_PrepararPagina)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nOne page memcpy: %.3f ms\n", SegundosDeUmaCopia() * 1000);
    return 0;
}
