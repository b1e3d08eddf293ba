// Whole scripts on any text. The pump stands in for the presentation
// window: after a budget of pumped lines and loop passes it asks every
// running script to stop, as closing the window does, so a script that
// would run for ever ends and one that cannot be stopped shows as a hang.

#include "core/script/mPlaycmd.h"
#include "platform/ansi.h"
#include "tests/fuzz/ambiente.h"

namespace {

constexpr int OrcamentoDeBombeadas = 2000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const bool preparado = [] {
        TAmbienteDoFuzz& ambiente = Ambiente();
        IniciarInterpretador();
        ambiente.Bomba.onPump = [&ambiente] {
            if (ambiente.Bomba.count >= OrcamentoDeBombeadas) SolicitarParadaDeTodos();
        };
        return true;
    }();
    (void)preparado;
    TAmbienteDoFuzz& ambiente = Ambiente();
    ambiente.Bomba.count = 0;
    LimparVariaveis();
    try {
        ExecutarScript(ansi::splitLines(ansi::decode(BytesDaEntrada(dados, tamanho))));
    } catch (const EErroDoScript&) {
        // Ends the action, as the guard around every action does.
    }
    Exigir(Interpretador.ExecucaoAtual == nullptr, "a finished script is still current");
    ambiente.Esquecer();
    return 0;
}
