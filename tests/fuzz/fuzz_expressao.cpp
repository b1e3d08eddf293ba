// The expression and condition evaluator on any text, with a few variables
// and a vector element defined so that names are found as well as missed.

#include "core/script/mPlaycmd.h"
#include "core/script/mPlayexpr.h"
#include "platform/ansi.h"
#include "tests/fuzz/ambiente.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    static const bool preparado = [] {
        Ambiente();
        IniciarInterpretador();
        ExecutarAtribuicao(QStringLiteral("n"), QStringLiteral("12"));
        ExecutarAtribuicao(QStringLiteral("t"), QStringLiteral("texto"));
        ExecutarAtribuicao(QStringLiteral("v[1]"), QStringLiteral("3.5"));
        return true;
    }();
    (void)preparado;
    const QString texto = ansi::decode(BytesDaEntrada(dados, tamanho));
    // A vector index that is no integer ends the action, as the guard
    // around every action lets it.
    const auto avaliar = [](auto&& avaliacao) {
        try {
            avaliacao();
        } catch (const EErroDoScript&) {
        }
    };
    avaliar([&] {
        QString valor;
        AvaliarExpressao(texto, valor);
    });
    avaliar([&] {
        bool verdade = false;
        bool comparou = false;
        AvaliarCondicao(texto, verdade, &comparou);
    });
    avaliar([&] {
        TResultadoDaComparacao comparacao;
        AvaliarComparacao(texto, comparacao);
    });
    Ambiente().Esquecer();
    return 0;
}
