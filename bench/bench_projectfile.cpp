// Loading and saving projects of 100, 1,000 and 10,000 pages with 20
// objects each, each against a yardstick timed in the same iterations:
// loading against reading the file, decoding it and splitting every line
// into its fields in place, through the same line reader as the load, a
// piece of the file at a time (reading the whole file into one text first,
// as the load once did, costs a large project a fresh buffer faulted in at
// every iteration that the load no longer pays, and made the load look
// quicker than its least); saving against encoding the same text and
// writing it through the same committed QSaveFile (fsync included). The
// "vs_medida" counter is the operation's time over its yardstick's, which
// stays put across machines where absolute times do not; "ms_por_pagina"
// shows whether the cost grows with the pages alone. The program starts
// as the player and the editor do, with their memory policy, so that both
// meet the heap a program's load meets.

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjprop.h"
#include "platform/ansi.h"
#include "platform/memory.h"
#include "support/fStrlib.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>
#include <array>

namespace {

constexpr int ObjetosPorPagina = 20;
constexpr int TamanhosDoProjeto[] = {100, 1000, 10000};  // pages

// The kinds a page mixes, drawn ones and controls, most with data-folder
// fields.
constexpr std::array<TTipoDeObjeto, 10> TiposDaPagina = {
    TipoTexto, TipoShape, TipoImage, TipoButton, TipoMemo,
    TipoLabel, TipoLink,  TipoList,  TipoEdit,   TipoGif,
};

struct Projeto {
    QTemporaryDir pasta;
    QTemporaryDir copias;
    QString arquivo(int paginas) const {
        return pasta.filePath(QStringLiteral("p%1.vxp").arg(paginas));
    }
    // The same name in another folder: saved against the project's folder,
    // whose data folder it names, the copy holds the very text of the file.
    QString copia(int paginas) const {
        return copias.filePath(QStringLiteral("p%1.vxp").arg(paginas));
    }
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

void Gerar(const QString& arquivo, int paginas) {
    QStringList linhas = {
        QStringLiteral("Projeto do Vextrona"),
        QStringLiteral("config=2|2|96|800|600|1|1|0|1|1|0|0|1|1|Grande|1||000000|"),
        QStringLiteral("fontes="),
    };
    for (int pagina = 0; pagina < paginas; ++pagina) {
        linhas.append(Linha(pagina, TipoSlide, 0));
        for (int i = 0; i < ObjetosPorPagina; ++i)
            linhas.append(Linha(pagina, TiposDaPagina[i % TiposDaPagina.size()], i + 1));
    }
    if (!ansi::writeTextFile(arquivo, linhas)) qFatal("cannot write the benchmark project");
}

double Segundos(const QElapsedTimer& relogio) { return double(relogio.nsecsElapsed()) / 1e9; }

// What a load must do at the least: the file read and decoded a piece at a
// time, every line split into its fields without copying them.
void LerDecodificarESeparar(const QString& arquivo, benchmark::State& state) {
    ansi::LineReader linhas(arquivo);
    qsizetype campos = 0;
    QStringView linha;
    while (linhas.next(linha))
        for (const QStringView campo : linha.tokenize(u'|')) campos += campo.size();
    if (linhas.failed()) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(campos);
}

// What a save must do at the least: the text encoded and written through
// the same commit.
void CodificarEGravar(const QString& texto, const QString& arquivo, benchmark::State& state) {
    QSaveFile saida(arquivo);
    const QByteArray bytes = ansi::encode(texto);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size() || !saida.commit())
        state.SkipWithError("write failed");
}

// Sets the iteration time to the operation's and keeps both totals.
class Comparacao {
public:
    explicit Comparacao(benchmark::State& state) : state(state) {}
    ~Comparacao() {
        const double iteracoes = double(state.iterations());
        state.counters["medida_ms"] = medida * 1e3 / iteracoes;
        state.counters["vs_medida"] = operacao / medida;
        state.counters["ms_por_pagina"] = operacao * 1e3 / iteracoes / double(state.range(0));
    }
    template <class Medida, class Operacao>
    void medir(Medida&& executarMedida, Operacao&& executar) {
        QElapsedTimer relogio;
        relogio.start();
        executarMedida();
        medida += Segundos(relogio);
        relogio.restart();
        executar();
        const double tempo = Segundos(relogio);
        operacao += tempo;
        state.SetIterationTime(tempo);
    }

private:
    benchmark::State& state;
    double medida = 0;
    double operacao = 0;
};

void BM_CarregarProjeto(benchmark::State& state) {
    const QString arquivo = projeto->arquivo(int(state.range(0)));
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] { LerDecodificarESeparar(arquivo, state); },
                         [&] {
                             if (!CarregarProjeto(arquivo)) state.SkipWithError("load failed");
                         });
    }
    state.counters["linhas"] = double(Modelo.Documento.ListaDePropriedades.size());
}

void BM_SalvarProjeto(benchmark::State& state) {
    const QString arquivo = projeto->arquivo(int(state.range(0)));
    if (!CarregarProjeto(arquivo)) qFatal("cannot load the benchmark project");
    QString texto;
    if (!ansi::readText(arquivo, texto)) qFatal("cannot read the benchmark project");
    const QString medida = projeto->pasta.filePath("medida.vxp");
    const QString copia = projeto->copia(int(state.range(0)));
    // The yardstick writes the very text the save writes.
    QString salvo;
    if (!SalvarProjeto(copia, projeto->pasta.path()) || !ansi::readText(copia, salvo) ||
        salvo != texto)
        qFatal("the saved copy differs from the project file");
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] { CodificarEGravar(texto, medida, state); },
                         [&] {
                             if (!SalvarProjeto(copia, projeto->pasta.path()))
                                 state.SkipWithError("save failed");
                         });
    }
}

void Tamanhos(benchmark::internal::Benchmark* b) {
    for (const int paginas : TamanhosDoProjeto) b->Arg(paginas);
}

BENCHMARK(BM_CarregarProjeto)->Apply(Tamanhos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SalvarProjeto)->Apply(Tamanhos)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    platform::keepFreedMemoryForReuse();
    // The global objects make the cursors, which are pixmaps.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    if (!CriarObjetosGlobais()) return 1;
    InicializarNovoProjeto();
    Projeto dados;
    projeto = &dados;
    for (const int paginas : TamanhosDoProjeto) Gerar(dados.arquivo(paginas), paginas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    LiberarObjetosGlobais();
    return 0;
}
