// How the presentation's cost grows with the size of a project, a large
// case beside a small one: a page of 2,000 and of 20,000 shapes shown, and
// a project of 100 and of 10,000 pages of a few objects each, its first
// page shown and a step to a page near its end; and one small shape drawn
// on a small and on a large page. "Shown" is what the player
// does with a project it has loaded: the window made ready, its first tick
// (the page read and composed, the working pictures reserved, the messages
// pumped) and the picture painted. Each iteration loads the project again
// first, untimed, so that whatever a fresh load leaves to the first page is
// paid there. The program starts with the players' memory policy.
// bench/ratios.sh compares the sizes.
//
//   bench_large_project --escrever=FOLDER
//
// writes the four projects into FOLDER instead, to time them in the
// programs themselves.

#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjio.h"
#include "core/mObjprop.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "platform/ansi.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/projetodeteste.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstring>
#include <functional>
#include <iterator>

using namespace projeto_de_teste;

namespace {

constexpr int W = 1024, H = 768;
constexpr int ShapesDaPagina[] = {2000, 20000};
constexpr int PaginasDoProjeto[] = {100, 10000};
// The page a step goes to, near the end of the project.
constexpr double PosicaoDoPasso = 0.9;

QString Numerado(const char* tipo, int numero) {
    return QLatin1String(tipo) + QStringLiteral("%1").arg(numero, 4, 10, QLatin1Char('0'));
}

// A page of one colour, no transition and no duration: it stays until
// something moves it on.
TObjeto PaginaDeCor(const QString& cor) {
    return Slide({{CampoSlide::CorInicial, cor}, {CampoSlide::CorFinal, cor}});
}

// Small filled shapes of every figure, in rows over the left part of the
// page, so that the right margin keeps the page's own colour.
TPagina PaginaDeShapes(int shapes) {
    TPagina pagina{PaginaDeCor("3070C0")};
    constexpr int Colunas = 40, PassoPx = 20;
    for (int i = 0; i < shapes; ++i) {
        const int linha = (i / Colunas) % 36, coluna = i % Colunas;
        pagina.append(
            {Numerado("shape", i + 1),
             {{CampoShape::Tipo, QString::number(i % QuantidadeDeFormas)},
              {CampoShape::Esquerda, QString::number(coluna * PassoPx + i / 1440 % 7)},
              {CampoShape::Topo, QString::number(linha * PassoPx + i / 1440 % 5)},
              {CampoShape::Largura, "18"},
              {CampoShape::Altura, "16"},
              {CampoShape::CorDoShape, QString::number(0x200000 + i * 37 % 0xDFFFFF, 16)}}});
    }
    return pagina;
}

// Four texts, four shapes and two turned labels over a page colour.
TPagina PaginaComum(int numero) {
    TPagina pagina{PaginaDeCor(numero % 2 ? "C06020" : "20A040")};
    for (int i = 1; i <= 4; ++i) {
        pagina.append(
            {Numerado("texto", i),
             {{CampoTexto::Texto, QStringLiteral("Página %1, texto %2").arg(numero + 1).arg(i)},
              {CampoTexto::Esquerda, QString::number(40 + 200 * (i - 1))},
              {CampoTexto::Topo, "60"},
              {CampoTexto::Tamanho, "18"}}});
        pagina.append({Numerado("shape", i),
                       {{CampoShape::Tipo, QString::number(i * 7 % QuantidadeDeFormas)},
                        {CampoShape::Esquerda, QString::number(40 + 200 * (i - 1))},
                        {CampoShape::Topo, "200"},
                        {CampoShape::Largura, "160"},
                        {CampoShape::Altura, "120"}}});
    }
    for (int i = 1; i <= 2; ++i)
        pagina.append({Numerado("label", i),
                       {{CampoLabel::Texto, QStringLiteral("Etiqueta %1").arg(i)},
                        {CampoLabel::Esquerda, QString::number(300 * i)},
                        {CampoLabel::Topo, "500"}}});
    return pagina;
}

// The project file of the pages, as the editor saves one: the screen's own
// pixels per inch, so that opening it asks nothing.
void EscreverProjeto(const QString& arquivo, int paginas,
                     const std::function<TPagina(int)>& pagina) {
    QStringList linhas = {
        QStringLiteral("Projeto do Vextrona"),
        QStringLiteral("config=2|2|%1|%2|%3|0|1|1|0|0|0|0|1|1|Grande|0||000000|")
            .arg(platform::screen().pixelsPerInch())
            .arg(W)
            .arg(H),
        QStringLiteral("fontes="),
    };
    for (int p = 0; p < paginas; ++p)
        for (const TObjeto& objeto : pagina(p))
            linhas.append(ChaveDoObjeto(p, objeto.Nome) + u'=' + CamposDoObjeto(objeto));
    if (!ansi::writeTextFile(arquivo, linhas)) qFatal("cannot write the benchmark project");
}

QString ArquivoDeShapes(const QDir& pasta, int shapes) {
    return pasta.filePath(QStringLiteral("pagina_de_%1_shapes.vxp").arg(shapes));
}

QString ArquivoDePaginas(const QDir& pasta, int paginas) {
    return pasta.filePath(QStringLiteral("projeto_de_%1_paginas.vxp").arg(paginas));
}

void EscreverProjetos(const QDir& pasta) {
    for (const int shapes : ShapesDaPagina)
        EscreverProjeto(ArquivoDeShapes(pasta, shapes), 1,
                        [shapes](int) { return PaginaDeShapes(shapes); });
    for (const int paginas : PaginasDoProjeto)
        EscreverProjeto(ArquivoDePaginas(pasta, paginas), paginas, PaginaComum);
}

QTemporaryDir* projetos = nullptr;

double Segundos(const QElapsedTimer& relogio) { return double(relogio.nsecsElapsed()) / 1e9; }

void Carregar(const QString& arquivo, benchmark::State& state) {
    if (!CarregarProjeto(arquivo)) state.SkipWithError("the project could not be loaded");
}

// One tick of the page loop with the current page due, and its paint.
void Tique(TfrmPlayMain& janela) {
    Apresentacao.PrepararPaginaPendente = true;
    janela.Apresentar();
    janela.Img1->repaint();
    benchmark::ClobberMemory();
}

// From the loaded project to its first page on show, timed at each
// iteration after a fresh load.
void MostrarPrimeiraPagina(benchmark::State& state, const QString& arquivo) {
    testing_fakes::FakeMediaFactory midia;
    for (auto _ : state) {
        Carregar(arquivo, state);
        QElapsedTimer relogio;
        relogio.start();
        {
            TfrmPlayMain janela;
            PrepararJanelaDeApresentacao(janela, true);
            janela.FormShow();
            Tique(janela);
            state.SetIterationTime(Segundos(relogio));
        }
    }
    state.counters["linhas"] = double(Modelo.Documento.ListaDePropriedades.size());
}

void BM_MostrarPaginaDeShapes(benchmark::State& state) {
    MostrarPrimeiraPagina(state, ArquivoDeShapes(QDir(projetos->path()), int(state.range(0))));
}

void BM_MostrarPrimeiraPagina(benchmark::State& state) {
    MostrarPrimeiraPagina(state, ArquivoDePaginas(QDir(projetos->path()), int(state.range(0))));
}

// Steps between two pages near the end of a loaded project, each step a
// tick of the page loop.
void BM_PassoDePagina(benchmark::State& state) {
    testing_fakes::FakeMediaFactory midia;
    const int paginas = int(state.range(0));
    Carregar(ArquivoDePaginas(QDir(projetos->path()), paginas), state);
    const int destino = int(paginas * PosicaoDoPasso);
    TfrmPlayMain janela;
    PrepararJanelaDeApresentacao(janela, true);
    janela.FormShow();
    Tique(janela);
    int passo = 0;
    for (auto _ : state) {
        Modelo.Vista.PaginaAtual = destino + passo++ % 2;
        QElapsedTimer relogio;
        relogio.start();
        Tique(janela);
        state.SetIterationTime(Segundos(relogio));
    }
}

// One small filled shape, of a few figures in turn, drawn on a page of each
// size: what it costs is its own box's, whatever the page's size.
void BM_DesenharShapePequeno(benchmark::State& state) {
    constexpr int Figuras[] = {2, 3, 4, 5, 18, 22};
    QImage tela(int(state.range(0)), int(state.range(1)), QImage::Format_RGB32);
    tela.fill(Qt::white);
    size_t vez = 0;
    for (auto _ : state) {
        const int figura = Figuras[vez++ % std::size(Figuras)];
        DesenharForma(tela, {1, qRgb(0, 0, 0), qRgb(0, 0, 255)}, {figura, 100, 100, 18, 16});
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_MostrarPaginaDeShapes)
    ->Arg(ShapesDaPagina[0])
    ->Arg(ShapesDaPagina[1])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostrarPrimeiraPagina)
    ->Arg(PaginasDoProjeto[0])
    ->Arg(PaginasDoProjeto[1])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoDePagina)
    ->Arg(PaginasDoProjeto[0])
    ->Arg(PaginasDoProjeto[1])
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesenharShapePequeno)
    ->Args({320, 240})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

// The folder named by --escrever=, removed from the arguments; empty
// without it.
QString PastaParaEscrever(int& argc, char** argv) {
    constexpr const char* Opcao = "--escrever=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], Opcao, std::strlen(Opcao)) != 0) continue;
        const QString pasta = QString::fromLocal8Bit(argv[i] + std::strlen(Opcao));
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        return pasta;
    }
    return QString();
}

}  // namespace

int main(int argc, char** argv) {
    // The programs' own memory policy, so that a fresh load leaves the heap
    // as it leaves theirs.
    platform::keepFreedMemoryForReuse();
    const QString pastaParaEscrever = PastaParaEscrever(argc, argv);
    if (pastaParaEscrever.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!CriarObjetosGlobais()) return 1;
    InicializarNovoProjeto();
    if (!pastaParaEscrever.isEmpty()) {
        if (!QDir().mkpath(pastaParaEscrever)) return 1;
        EscreverProjetos(QDir(pastaParaEscrever));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QTemporaryDir pasta;
    projetos = &pasta;
    EscreverProjetos(QDir(pasta.path()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LiberarObjetosGlobais();
    return 0;
}
