// Time per frame of every transition routine on pages of 1024 x 768,
// 1920 x 1080 and 3840 x 2160, as a multiple of one memcpy of the same
// page timed in the same frame: x_memcpy for the mean frame, and
// pior_passo for the slowest progress step over every step the size runs
// (the faster of its two frames, so that a frame the shared machine
// interrupted does not count as the routine's). The smallest page runs
// from the caches: its four pictures fit them, and so does its copy.
//
// Whether a routine's cost grows with the pixels alone is judged by its
// x_memcpy from one size to the next, never by its time per pixel: a copy
// takes more time per pixel once its pictures no longer fit the last-level
// cache, and a routine linear in the pixels keeps its multiple of the copy
// only if both meet the caches alike. So at the two larger sizes, whose
// growth is judged, each timed part, the copy and then the routine, starts
// with every line of the four pictures flushed from every cache level: both
// read and write memory at either size, whatever the size of the machine's
// last-level cache. What a routine keeps of its own between steps (a
// region's mask) is left wherever the frame's traffic put it, as the engine
// leaves it.
//
// The copy used to run straight after the reset of the display and the
// routine straight after the copy, with nothing flushed. The copy had just
// pulled the new picture through the caches, and the reset the display: at
// 1080p (a page of 8 MB, four pictures of 33 MB) the routine found much of
// what it reads and writes in the last-level cache, at 4K (33 MB a page)
// none of it, while the copy before it found its own pictures evicted at
// both sizes. A routine that copies part of the page thus cost a third less
// per pixel at 1080p than at 4K against an unchanged copy, and its x_memcpy
// grew by up to a third from 1080p to 4K with work linear in the pixels.
//
// x_memcpy and ns_por_pixel (the raw time per pixel) cover the progress
// steps that every size runs: a routine whose work grows with the progress
// would otherwise be judged on different mixes of progress. The reset of the
// display from the origin before each frame, and the flushes, are not timed:
// the engine pays the reset once per step whatever the routine.

#include "support/fImg_effect.h"
#include "support/fImg_fx.h"

#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TTamanho {
    int W, H;
    int PassoDoProgresso;  // 1: every progress; the largest page takes some
    bool DaMemoria;        // each timed part starts with the pictures flushed
};
constexpr std::array<TTamanho, 3> Tamanhos = {
    {{1024, 768, 1, false}, {1920, 1080, 1, true}, {3840, 2160, 5, true}}};
constexpr int QuadrosPorPasso = 2;
// The progress steps every size runs: the multiples of the coarsest step.
constexpr int PassoComum =
    std::ranges::max(Tamanhos, {}, &TTamanho::PassoDoProgresso).PassoDoProgresso;

QImage Pagina(int w, int h, int semente) {
    QImage imagem(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < w; ++x) linha[x] = qRgb((x + semente) & 255, (y * 3) & 255, semente);
    }
    return imagem;
}

struct TImagens {
    TImagens(int w, int h)
        : origem(Pagina(w, h, 10)),
          nova(Pagina(w, h, 200)),
          exibicao(Pagina(w, h, 0)),
          copia(Pagina(w, h, 0)) {}
    QImage origem, nova, exibicao;
    QImage copia;  // the yardstick's destination
};

// The pictures of the size in use; one size is held at a time.
TImagens& Imagens(const TTamanho& tamanho) {
    static std::unique_ptr<TImagens> imagens;
    if (!imagens || imagens->nova.width() != tamanho.W || imagens->nova.height() != tamanho.H) {
        imagens.reset();
        imagens = std::make_unique<TImagens>(tamanho.W, tamanho.H);
    }
    return *imagens;
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void CopiarQuadro(QImage& para, const QImage& de) {
    std::memcpy(para.bits(), de.constBits(), size_t(de.sizeInBytes()));
}

// The cache line of every x86-64 processor, the step of a flush.
constexpr qsizetype BytesPorLinhaDeCache = 64;

// Writes back and drops every line of the pictures from every cache level.
void Expulsar(std::initializer_list<const QImage*> imagens) {
    for (const QImage* imagem : imagens) {
        const uchar* bytes = imagem->constBits();
        const qsizetype tamanho = imagem->sizeInBytes();
        for (qsizetype i = 0; i < tamanho; i += BytesPorLinhaDeCache) _mm_clflush(bytes + i);
    }
    _mm_mfence();
}

double Mediana(std::vector<double> medidas) {
    std::nth_element(medidas.begin(), medidas.begin() + medidas.size() / 2, medidas.end());
    return medidas[medidas.size() / 2];
}

struct TResultado {
    double XMemcpy, PiorPasso, NsPorPixel;
    int PiorProgresso;
};
// By size (its width) and effect.
std::map<int, std::map<int, TResultado>>& Resultados() {
    static std::map<int, std::map<int, TResultado>> resultados;
    return resultados;
}

// What a routine keeps from one step to the next for the page size (a
// region's mask, a dissolve's draws) is made by its first frame at that
// size, once per run in the engine; that frame is drawn untimed, so that
// the frames measured are the run's steady ones whichever routine happens
// to be the first to need a kept piece at a size.
void DesenharSemMedir(TImagens& imagens, TRotinaDeTransicao rotina, int W, int H) {
    CopiarQuadro(imagens.exibicao, imagens.origem);
    const auto [sw, sh] = TamanhoEscalado(W, H, 50);
    rotina(imagens.exibicao, imagens.nova, W, H, sw, sh, 50);
}

void BM_Transicao(benchmark::State& state, TTamanho tamanho, int efeito) {
    TImagens& imagens = Imagens(tamanho);
    const int W = tamanho.W, H = tamanho.H;
    const TRotinaDeTransicao rotina = RotinasDeTransicao()[efeito - 1];
    const int passos = 100 / tamanho.PassoDoProgresso;
    std::vector<double> copias, quadrosComuns;
    std::vector<double> melhorDoPasso(passos, 1e30);
    DesenharSemMedir(imagens, rotina, W, H);
    int quadro = 0;
    for (auto _ : state) {
        const int passo = quadro % passos;
        const int p = (passo + 1) * tamanho.PassoDoProgresso;
        CopiarQuadro(imagens.exibicao, imagens.origem);
        if (tamanho.DaMemoria)
            Expulsar({&imagens.origem, &imagens.nova, &imagens.exibicao, &imagens.copia});
        auto inicio = std::chrono::steady_clock::now();
        CopiarQuadro(imagens.copia, imagens.nova);
        benchmark::ClobberMemory();
        copias.push_back(Segundos(inicio));
        const auto [sw, sh] = TamanhoEscalado(W, H, p);
        // The copy brought back only what it read and wrote.
        if (tamanho.DaMemoria) Expulsar({&imagens.nova, &imagens.copia});
        inicio = std::chrono::steady_clock::now();
        rotina(imagens.exibicao, imagens.nova, W, H, sw, sh, p);
        benchmark::ClobberMemory();
        const double segundos = Segundos(inicio);
        state.SetIterationTime(segundos);
        if (p % PassoComum == 0) quadrosComuns.push_back(segundos);
        melhorDoPasso[passo] = std::min(melhorDoPasso[passo], segundos);
        ++quadro;
    }
    const double copia = Mediana(copias);
    double media = 0;
    for (const double q : quadrosComuns) media += q;
    media /= double(quadrosComuns.size());
    const auto pior = std::max_element(melhorDoPasso.begin(), melhorDoPasso.end());
    const TResultado resultado{media / copia, *pior / copia, media * 1e9 / (double(W) * H),
                               int(pior - melhorDoPasso.begin() + 1) * tamanho.PassoDoProgresso};
    state.counters["x_memcpy"] = resultado.XMemcpy;
    state.counters["pior_passo"] = resultado.PiorPasso;
    state.counters["progresso_do_pior"] = resultado.PiorProgresso;
    state.counters["ns_por_pixel"] = resultado.NsPorPixel;
    Resultados()[W][efeito] = resultado;
}

void Resumir() {
    for (const auto& [largura, porEfeito] : Resultados()) {
        std::vector<std::pair<double, int>> medias, piores;
        for (const auto& [efeito, r] : porEfeito) {
            medias.emplace_back(r.XMemcpy, efeito);
            piores.emplace_back(r.PiorPasso, efeito);
        }
        std::sort(medias.begin(), medias.end());
        std::sort(piores.begin(), piores.end());
        const long acima =
            std::count_if(medias.begin(), medias.end(), [](const auto& m) { return m.first > 3; });
        std::fprintf(
            stderr,
            "width %d, %zu routines: mean frame median %.2fx memcpy, max %.2fx (effect %d), "
            "%ld above 3x; worst step max %.2fx (effect %d)\n",
            largura, medias.size(), medias[medias.size() / 2].first, medias.back().first,
            medias.back().second, acima, piores.back().first, piores.back().second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const TTabelaDeTransicoes& tabela = RotinasDeTransicao();
    for (const TTamanho& tamanho : Tamanhos) {
        for (int efeito = 1; efeito <= NumeroDeRotinasDeTransicao; ++efeito) {
            if (!tabela[efeito - 1]) continue;
            const std::string nome = "BM_Transicao/" + std::to_string(tamanho.W) + "x" +
                                     std::to_string(tamanho.H) + "/" + std::to_string(efeito);
            benchmark::RegisterBenchmark(nome.c_str(), BM_Transicao, tamanho, efeito)
                ->UseManualTime()
                ->Iterations(QuadrosPorPasso * 100 / tamanho.PassoDoProgresso)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Resumir();
    return 0;
}
