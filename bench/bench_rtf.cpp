// Loading and saving a 5 MB RTF document of mixed formatting (fonts, sizes,
// styles, colours, accented letters, bullets, paragraph formats), read
// against QTextDocument's own load of the same characters as plain text,
// timed in the same iterations. "vs_texto_simples" is the operation's time
// over that load; the aim is to stay within 5.

#include "support/fRtfEscritor.h"
#include "support/fRtfLeitor.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>

namespace {

constexpr qsizetype TamanhoDoDocumento = qsizetype(5) << 20;

struct Documento {
    QByteArray rtf;
    QString texto;  // the same characters
};

Documento* documento = nullptr;

Documento Gerar() {
    Documento d;
    d.rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
        "Roman;}{\\f2\\fmodern Courier New;}}\n{\\colortbl ;\\red255\\green0\\blue0;"
        "\\red0\\green128\\blue0;\\red0\\green0\\blue255;}\n";
    const char* const trechos[][2] = {
        {"\\plain\\f0\\fs20 ", "La presentaci\\'f3n comienza "},
        {"\\b ", "con un t\\'edtulo en negrita, "},
        {"\\b0\\i\\cf1 ", "sigue en cursiva roja "},
        {"\\i0\\cf0\\f1\\fs28 ", "y cambia de fuente "},
        {"\\ul\\cf3 ", "con un enlace subrayado; "},
        {"\\ulnone\\f2\\fs18\\highlight2 ", "c\\'f3digo resaltado "},
        {"\\highlight0\\super ", "2"},
        {"\\nosupersub\\f0\\fs20 ", " y el final del p\\'e1rrafo."},
    };
    for (int paragrafo = 0; d.rtf.size() < TamanhoDoDocumento; ++paragrafo) {
        if (paragrafo % 5 == 0)
            d.rtf +=
                "\\pard{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}"
                "\\fi-200\\li400 ";
        else
            d.rtf += paragrafo % 3 ? "\\pard\\qj\\sb60\\sa60 " : "\\pard\\qc\\li300\\ri300 ";
        QByteArray cru;
        for (const auto& [formato, texto] : trechos) {
            d.rtf += formato;
            d.rtf += texto;
            cru += texto;
        }
        d.rtf += "\\par\n";
        cru.replace("\\'f3", "\xf3").replace("\\'ed", "\xed").replace("\\'e1", "\xe1");
        d.texto += QString::fromLatin1(cru) + u'\n';
    }
    d.rtf += "}";
    return d;
}

double Segundos(const QElapsedTimer& relogio) { return double(relogio.nsecsElapsed()) / 1e9; }

class Comparacao {
public:
    explicit Comparacao(benchmark::State& state) : state(state) {}
    ~Comparacao() {
        state.counters["texto_simples_ms"] = simples * 1e3 / double(state.iterations());
        state.counters["vs_texto_simples"] = operacao / simples;
    }
    template <class Operacao>
    void medir(Operacao&& executar) {
        QElapsedTimer relogio;
        relogio.start();
        {
            QTextDocument plano;
            plano.setPlainText(documento->texto);
            benchmark::DoNotOptimize(plano.characterCount());
        }
        simples += Segundos(relogio);
        relogio.restart();
        executar();
        const double tempo = Segundos(relogio);
        operacao += tempo;
        state.SetIterationTime(tempo);
    }

private:
    benchmark::State& state;
    double simples = 0;
    double operacao = 0;
};

void BM_LerRtf(benchmark::State& state) {
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] {
            QTextDocument lido;
            if (!LerRtf(documento->rtf, lido)) state.SkipWithError("not read");
            benchmark::DoNotOptimize(lido.characterCount());
        });
    }
    state.counters["MB"] = double(documento->rtf.size()) / (1 << 20);
}

void BM_EscreverRtf(benchmark::State& state) {
    QTextDocument lido;
    if (!LerRtf(documento->rtf, lido)) qFatal("cannot read the benchmark document");
    Comparacao comparacao(state);
    for (auto _ : state) {
        comparacao.medir([&] {
            const QByteArray escrito = EscreverRtf(lido);
            benchmark::DoNotOptimize(escrito.size());
        });
    }
}

BENCHMARK(BM_LerRtf)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscreverRtf)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Documento dados = Gerar();
    documento = &dados;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
