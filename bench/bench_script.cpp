// Interpreter speed: every line is read from its text each time it runs,
// with the window's messages pumped before it, as in a presentation. The
// statements are counted at the pump, which sees every one of them.

#include "core/script/mPlaycmd.h"
#include "platform/pump.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

// Loops, arithmetic, conditions, concatenation and vectors: 1,000 outer
// passes of 111 inner passes of 9 statements: 1,001,001 in all.
const QStringList Script = {
    "For (i, 1, 1000, 1)",
    "  palavra = i",
    "  For (j, 1, 111, 1)",
    "    total = total + j * 2 - 1",
    "    resto = (i + j) % 7",
    "    If (resto == 3)",
    "      texto = texto & \"a\"",
    "    Else",
    "      texto = \"linha \" & i & \"/\" & j",
    "    EndIf",
    "    # the loop goes on",
    "    media = total / j",
    "    palavra = palavra & \"-\" & j",
    "    v[j] = resto * j",
    "    soma = soma + v[j]",
    "  Next",
    "Next",
};

// Counts the statements; pumps the real event loop unless told not to.
class TBombaContadora final : public platform::MessagePump {
public:
    explicit TBombaContadora(bool bombear) : bombear(bombear) { platform::setMessagePump(this); }
    ~TBombaContadora() override { platform::setMessagePump(nullptr); }
    void processEvents() override {
        ++contagem;
        if (bombear) QCoreApplication::processEvents();
    }
    const bool bombear;
    int64_t contagem = 0;
};

void ExecutarComBomba(benchmark::State& state, bool bombear) {
    RedefinirInterpretador();
    TBombaContadora bomba(bombear);
    for (auto _ : state) {
        LimparVariaveis();
        ExecutarScript(Script);
    }
    state.counters["statements"] = double(bomba.contagem) / double(state.iterations());
    state.counters["statements_per_second"] =
        benchmark::Counter(double(bomba.contagem), benchmark::Counter::kIsRate);
    RedefinirInterpretador();
}

// As in a presentation: Qt's event loop runs before every line.
void BM_ExecutarScript(benchmark::State& state) { ExecutarComBomba(state, true); }
BENCHMARK(BM_ExecutarScript)->Unit(benchmark::kMillisecond);

// The interpreter's own share: the same run with nothing pumped.
void BM_ExecutarScriptSemEventos(benchmark::State& state) { ExecutarComBomba(state, false); }
BENCHMARK(BM_ExecutarScriptSemEventos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the pump needs an application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
