// Time per frame of every transition routine built so far on a 1920 x 1080
// page, over progress 1..100, and the same figure as a multiple of one
// full-frame memcpy of that page measured in the same run (x_memcpy). The
// reset of the display from the origin before each frame is not timed: the
// engine pays it once per step whatever the routine.

#include "support/fImg_effect.h"
#include "support/fImg_fx.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int W = 1920, H = 1080;
constexpr int QuadrosPorMedida = 200;  // every progress twice

QImage Pagina(int semente) {
    QImage imagem(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < W; ++x) linha[x] = qRgb((x + semente) & 255, (y * 3) & 255, semente);
    }
    return imagem;
}

struct TImagens {
    QImage origem = Pagina(10);
    QImage nova = Pagina(200);
    QImage exibicao = Pagina(0);
};

TImagens& Imagens() {
    static TImagens imagens;
    return imagens;
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void CopiarQuadro(QImage& para, const QImage& de) {
    std::memcpy(para.bits(), de.constBits(), size_t(de.sizeInBytes()));
}

// The median of many full-frame copies, taken once per run.
double SegundosDeUmaCopia() {
    static const double segundos = [] {
        TImagens& imagens = Imagens();
        std::vector<double> medidas;
        for (int i = 0; i < 101; ++i) {
            const auto inicio = std::chrono::steady_clock::now();
            CopiarQuadro(imagens.exibicao, imagens.nova);
            benchmark::ClobberMemory();
            medidas.push_back(Segundos(inicio));
        }
        std::nth_element(medidas.begin(), medidas.begin() + 50, medidas.end());
        return medidas[50];
    }();
    return segundos;
}

std::map<int, double>& Razoes() {
    static std::map<int, double> razoes;
    return razoes;
}

void BM_CopiaDeUmQuadro(benchmark::State& state) {
    TImagens& imagens = Imagens();
    for (auto _ : state) {
        CopiarQuadro(imagens.exibicao, imagens.nova);
        benchmark::ClobberMemory();
    }
    state.counters["x_memcpy"] = 1;
}

void BM_Transicao(benchmark::State& state, int efeito) {
    TImagens& imagens = Imagens();
    const TRotinaDeTransicao rotina = RotinasDeTransicao()[efeito - 1];
    double total = 0;
    int quadros = 0;
    for (auto _ : state) {
        const int p = quadros % 100 + 1;
        CopiarQuadro(imagens.exibicao, imagens.origem);
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        const auto inicio = std::chrono::steady_clock::now();
        rotina(imagens.exibicao, imagens.nova, W, H, sw, sh, p);
        benchmark::ClobberMemory();
        const double segundos = Segundos(inicio);
        state.SetIterationTime(segundos);
        total += segundos;
        ++quadros;
    }
    const double razao = total / quadros / SegundosDeUmaCopia();
    state.counters["x_memcpy"] = razao;
    Razoes()[efeito] = razao;
}

void Resumir() {
    std::vector<std::pair<double, int>> ordenadas;
    for (const auto& [efeito, razao] : Razoes()) ordenadas.emplace_back(razao, efeito);
    if (ordenadas.empty()) return;
    std::sort(ordenadas.begin(), ordenadas.end());
    const auto acima = [&](double limite) {
        return std::count_if(ordenadas.begin(), ordenadas.end(),
                             [limite](const auto& r) { return r.first > limite; });
    };
    std::printf("\nOne frame memcpy: %.3f ms\n", SegundosDeUmaCopia() * 1000);
    std::printf(
        "%zu routines: median %.2fx memcpy, max %.2fx (effect %d); %ld above 3x, %ld above 10x\n",
        ordenadas.size(), ordenadas[ordenadas.size() / 2].first, ordenadas.back().first,
        ordenadas.back().second, long(acima(3)), long(acima(10)));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("BM_CopiaDeUmQuadro", BM_CopiaDeUmQuadro)
        ->Unit(benchmark::kMillisecond);
    const TTabelaDeTransicoes& tabela = RotinasDeTransicao();
    for (int efeito = 1; efeito <= NumeroDeRotinasDeTransicao; ++efeito) {
        if (!tabela[efeito - 1]) continue;
        benchmark::RegisterBenchmark(("BM_Transicao/" + std::to_string(efeito)).c_str(),
                                     BM_Transicao, efeito)
            ->UseManualTime()
            ->Iterations(QuadrosPorMedida)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Resumir();
    return 0;
}
