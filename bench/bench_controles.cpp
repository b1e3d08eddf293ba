// How long a page's memo and rich-text controls take to come up with a text
// file of a given size, loaded and laid out on a 400 x 300 control as the
// page shows it: the figure behind the most a page control loads
// (support/fArquivoDeControle.h). Sizes in MiB.

#include "bench/janelas.h"
#include "platform/ansi.h"
#include "support/VexRichEdit.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

QTemporaryDir* pasta = nullptr;

// A text of sentences in lines of about 70 characters, the size asked for.
QString ArquivoDeTexto(qsizetype mebibytes) {
    const QString caminho = pasta->filePath(QStringLiteral("texto%1.txt").arg(mebibytes));
    if (QFile::exists(caminho)) return caminho;
    const QByteArray linha =
        "La presentaci\xf3n sigue con un p\xe1rrafo de texto corrido, l\xednea "
        "tras l\xednea.\r\n";
    QByteArray dados;
    dados.reserve(mebibytes << 20);
    while (dados.size() + linha.size() <= (mebibytes << 20)) dados += linha;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size()) return {};
    return caminho;
}

template <class Controle, class Carregar>
void Exibir(benchmark::State& state, Carregar carregar) {
    const QString caminho = ArquivoDeTexto(state.range(0));
    for (auto _ : state) {
        Controle controle;
        controle.resize(400, 300);
        carregar(controle, caminho);
        controle.show();
        // Laid out to its end, as the scroll bar needs.
        benchmark::DoNotOptimize(controle.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
}

void BM_Memo(benchmark::State& state) {
    Exibir<QPlainTextEdit>(state, [](QPlainTextEdit& memo, const QString& caminho) {
        QStringList linhas;
        if (ansi::readTextFile(caminho, linhas)) memo.setPlainText(linhas.join(u'\n'));
    });
}

void BM_Rtf(benchmark::State& state) {
    Exibir<TVexRichEdit>(state, [](TVexRichEdit& rtf, const QString& caminho) {
        rtf.setWordWrap(true);
        static_cast<void>(rtf.Lines().LoadFromFile(caminho));
    });
}

}  // namespace

BENCHMARK(BM_Memo)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rtf)->Arg(1)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QTemporaryDir temporaria;
    pasta = &temporaria;
    return ExecutarBenchmarksDeJanelas(argc, argv);
}
