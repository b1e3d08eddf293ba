// Time to prepare one 1024 x 768 page in the presentation window (its
// properties read, the background and its drawn objects composed, the
// picture put up and painted through the window's own paint path, shown
// offscreen; no transition, no sound), as a multiple of one 1920 x 1080
// RGB32 memcpy timed in the same loop, just before each page (x_memcpy,
// the median page over the median copy). Two pages: texts and labels over a
// circular gradient, and the same with four JPEG pictures, six shapes and a
// stretched wallpaper.

#include "bench/janelas.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/mObjprop.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/projetodeteste.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

using namespace projeto_de_teste;

namespace {

constexpr int W = 1024, H = 768;

// A circular gradient under 20 texts of two lines with shadows and 9 turned
// labels with outlines.
TPagina PaginaDeTextos() {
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

// A photograph-like JPEG: smooth colour with some detail, so it decodes as
// a real picture would.
QString FotoJpeg(const QTemporaryDir& pasta, int numero, QSize tamanho) {
    QImage foto(tamanho, QImage::Format_RGB32);
    for (int y = 0; y < foto.height(); ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(foto.scanLine(y));
        for (int x = 0; x < foto.width(); ++x)
            linha[x] = qRgb((x * 255 / foto.width() + numero * 40) & 255,
                            (y * 255 / foto.height()) & 255, ((x ^ y) & 63) + numero * 30);
    }
    const QString arquivo = pasta.filePath(QStringLiteral("foto%1.jpg").arg(numero));
    if (!foto.save(arquivo, "JPG", 85)) qFatal("cannot write the benchmark picture");
    return arquivo;
}

// The text page with a stretched wallpaper under it, four pictures and six
// filled shapes of several figures.
TPagina PaginaMista(const QTemporaryDir& pasta) {
    TPagina pagina = PaginaDeTextos();
    constexpr int Estirado = 1;
    pagina[0].Campos.append({CampoSlide::PapelDeParede, FotoJpeg(pasta, 0, QSize(800, 600))});
    pagina[0].Campos.append({CampoSlide::EstiloDoPapel, QString::number(Estirado)});
    for (int i = 1; i <= 4; ++i) {
        pagina.append({QStringLiteral("image%1").arg(i, 4, 10, QLatin1Char('0')),
                       {{CampoImage::Arquivo, FotoJpeg(pasta, i, QSize(320, 240))},
                        {CampoImage::Esquerda, QString::number(30 + (i - 1) * 240)},
                        {CampoImage::Topo, "420"},
                        {CampoImage::Largura, "220"},
                        {CampoImage::Altura, "165"}}});
    }
    for (int i = 1; i <= 6; ++i) {
        pagina.append({QStringLiteral("shape%1").arg(i, 4, 10, QLatin1Char('0')),
                       {{CampoShape::Tipo, QString::number(i * 7 % QuantidadeDeFormas)},
                        {CampoShape::Esquerda, QString::number(20 + (i - 1) * 165)},
                        {CampoShape::Topo, "620"},
                        {CampoShape::Largura, "140"},
                        {CampoShape::Altura, "120"},
                        {CampoShape::Espessura, "3"},
                        {CampoShape::CorDoShape, "3070C0"},
                        {CampoShape::Sombra, "1"}}});
    }
    return pagina;
}

double Segundos(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

double Mediana(std::vector<double> medidas) {
    std::nth_element(medidas.begin(), medidas.begin() + medidas.size() / 2, medidas.end());
    return medidas[medidas.size() / 2];
}

// One full-HD copy, the machine's memory speed in the same moment.
class TCopiaDeReferencia {
public:
    TCopiaDeReferencia() { de_.fill(Qt::gray); }
    double medir() {
        const auto inicio = std::chrono::steady_clock::now();
        std::memcpy(para_.bits(), de_.constBits(), size_t(de_.sizeInBytes()));
        benchmark::ClobberMemory();
        return Segundos(inicio);
    }

private:
    QImage de_{1920, 1080, QImage::Format_RGB32};
    QImage para_{1920, 1080, QImage::Format_RGB32};
};

void PrepararPagina(benchmark::State& state, const TPagina& pagina) {
    testing_fakes::FakeMediaFactory midia;
    if (!CriarObjetosGlobais()) {
        state.SkipWithError("the model could not be created");
        return;
    }
    InicializarNovoProjeto();
    DefinirPaginas({pagina}, W, H);
    {
        TfrmPlayMain janela;
        PrepararJanelaDeApresentacao(janela, true);
        janela.FormShow();
        QApplication::processEvents();
        TCopiaDeReferencia copia;
        std::vector<double> paginas, copias;
        for (auto _ : state) {
            copias.push_back(copia.medir());
            const auto inicio = std::chrono::steady_clock::now();
            janela.PrepararParaExibirSlideAtual();
            janela.Img1->repaint();
            benchmark::ClobberMemory();
            const double segundos = Segundos(inicio);
            state.SetIterationTime(segundos);
            paginas.push_back(segundos);
        }
        state.counters["x_memcpy"] = Mediana(paginas) / Mediana(copias);
        state.counters["memcpy_ms"] = Mediana(copias) * 1e3;
    }
    LiberarObjetosGlobais();
}

void BM_PrepararPaginaDeTextos(benchmark::State& state) { PrepararPagina(state, PaginaDeTextos()); }

void BM_PrepararPaginaMista(benchmark::State& state) {
    QTemporaryDir pasta;
    PrepararPagina(state, PaginaMista(pasta));
}

}  // namespace

BENCHMARK(BM_PrepararPaginaDeTextos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrepararPaginaMista)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return ExecutarBenchmarksDeJanelas(argc, argv); }
