// Loading and saving a project of 1,000 pages with 20 objects each, read
// against the time to read the same file and split it into lines, timed in
// the same iterations. The "vs_leitura" counter is the operation's time over
// that reading; it stays put across machines where absolute times do not.

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjprop.h"
#include "platform/ansi.h"
#include "support/fStrlib.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <array>

namespace {

constexpr int Paginas = 1000;
constexpr int ObjetosPorPagina = 20;

// The kinds a page mixes, drawn ones and controls, most with data-folder
// fields.
constexpr std::array<TTipoDeObjeto, 10> TiposDaPagina = {
    TipoTexto, TipoShape, TipoImage, TipoButton, TipoMemo,
    TipoLabel, TipoLink,  TipoList,  TipoEdit,   TipoGif,
};

struct Projeto {
    QTemporaryDir pasta;
    QString arquivo() const { return pasta.filePath("grande.vxp"); }
    QString copia() const { return pasta.filePath("copia.vxp"); }
};

Projeto* projeto = nullptr;

QString Linha(int pagina, TTipoDeObjeto tipo, int numero) {
    QStringList campos;
    SepararTexto(PropriedadesPadraoDoTipo(tipo), QStringLiteral("|"), campos);
    const auto descricoes = CamposDoTipo(tipo);
    for (int i = 0; i < campos.size(); ++i)
        if (descricoes[i].NaPastaDeDados)
            campos[i] = QStringLiteral("%data%\\p%1_%2_%3.dat").arg(pagina).arg(numero).arg(i);
    if (tipo == TipoTexto) campos[0] = QStringLiteral("Primera línea(CR)segunda línea");
    campos[1] = QString::number(10 + numero * 7);
    campos[2] = QString::number(20 + numero * 5);
    QString juntos;
    JuntarLista(&campos, QStringLiteral("|"), juntos);
    const QString nome = tipo == TipoSlide
                             ? QStringLiteral("slide")
                             : QLatin1String(NomesDosTiposDeObjeto[tipo]) +
                                   PreencherAEsquerda(QString::number(numero), 4, u'0');
    return PreencherAEsquerda(QString::number(pagina), 5, u'0') + u':' + nome + u'=' + juntos;
}

void Gerar(const QString& arquivo) {
    QStringList linhas = {
        QStringLiteral("Projeto do Vextrona"),
        QStringLiteral("config=2|2|96|800|600|1|1|0|1|1|0|0|1|1|Grande|1||000000|"),
        QStringLiteral("fontes="),
    };
    for (int pagina = 0; pagina < Paginas; ++pagina) {
        linhas.append(Linha(pagina, TipoSlide, 0));
        for (int i = 0; i < ObjetosPorPagina; ++i)
            linhas.append(Linha(pagina, TiposDaPagina[i % TiposDaPagina.size()], i + 1));
    }
    if (!ansi::writeTextFile(arquivo, linhas)) qFatal("cannot write the benchmark project");
}

double Segundos(const QElapsedTimer& relogio) { return double(relogio.nsecsElapsed()) / 1e9; }

// Sets the iteration time to the operation's and keeps both totals.
class Comparacao {
public:
    explicit Comparacao(benchmark::State& state) : state(state) {}
    ~Comparacao() {
        state.counters["leitura_ms"] = leitura * 1e3 / double(state.iterations());
        state.counters["vs_leitura"] = operacao / leitura;
    }
    template <class Operacao>
    void medir(Operacao&& executar) {
        QElapsedTimer relogio;
        relogio.start();
        QStringList linhas;
        if (!ansi::readTextFile(projeto->arquivo(), linhas)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(linhas);
        leitura += Segundos(relogio);
        relogio.restart();
        executar();
        const double tempo = Segundos(relogio);
        operacao += tempo;
        state.SetIterationTime(tempo);
    }

private:
    benchmark::State& state;
    double leitura = 0;
    double operacao = 0;
};

void BM_CarregarProjeto(benchmark::State& state) {
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] {
            if (!CarregarProjeto(projeto->arquivo())) state.SkipWithError("load failed");
        });
    }
    state.counters["linhas"] = double(Modelo.Documento.ListaDePropriedades.size());
}

void BM_SalvarProjeto(benchmark::State& state) {
    if (!CarregarProjeto(projeto->arquivo())) qFatal("cannot load the benchmark project");
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] {
            if (!SalvarProjeto(projeto->copia(), projeto->pasta.path()))
                state.SkipWithError("save failed");
        });
    }
}

BENCHMARK(BM_CarregarProjeto)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarProjeto)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    if (!CriarObjetosGlobais()) return 1;
    InicializarNovoProjeto();
    Projeto dados;
    projeto = &dados;
    Gerar(dados.arquivo());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LiberarObjetosGlobais();
    return 0;
}
