// Interpreter speed: every line is read from its text each time it runs,
// with the window's messages pumped as in a presentation. The same program
// stands in bench/script.lua, for a side-by-side figure with Lua 5.4 (run
// by bench/ratios.sh where lua5.4 is installed).

#include "core/script/mPlaycmd.h"
#include "platform/pump.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>

namespace {

// Loops, arithmetic, conditions, concatenation and vectors. Operators
// apply from left to right here, so each expression is written to mean the
// same in Lua; the sums start from 0, so none of them fails.
const QStringList Script = {
    "total = 0",
    "soma = 0",
    "texto = \"\"",
    "For (i, 1, 1000, 1)",
    "  palavra = i",
    "  For (j, 1, 111, 1)",
    "    total = j * 2 - 1 + total",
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

// The statements run: the three first ones and the outer For; per outer
// pass its assignment and the inner For; per inner pass eight (the If and
// the one branch it takes; Else, EndIf, Next and the comment are none).
constexpr int64_t Instrucoes = 4 + 1000 * (2 + 111 * 8);

// Nothing pumped: the interpreter's own share.
class TSemBomba final : public platform::MessagePump {
public:
    TSemBomba() { platform::setMessagePump(this); }
    ~TSemBomba() override { platform::setMessagePump(nullptr); }
    void processEvents() override {}
};

void Executar(benchmark::State& state) {
    for (auto _ : state) {
        LimparVariaveis();
        ExecutarScript(Script);
    }
    state.counters["statements_per_second"] = benchmark::Counter(
        double(Instrucoes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// As in a presentation: the program's own pump, Qt's event loop.
void BM_ExecutarScript(benchmark::State& state) {
    RedefinirInterpretador();
    Executar(state);
    RedefinirInterpretador();
}
BENCHMARK(BM_ExecutarScript)->Unit(benchmark::kMillisecond);

void BM_ExecutarScriptSemEventos(benchmark::State& state) {
    RedefinirInterpretador();
    TSemBomba bomba;
    Executar(state);
    RedefinirInterpretador();
}
BENCHMARK(BM_ExecutarScriptSemEventos)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // the pump needs an application
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
