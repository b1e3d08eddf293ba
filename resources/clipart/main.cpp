// Writes the clip-art folder named on the command line. The build runs it
// whenever its sources change; the files come out the same on every run.

#include "clipart.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace {

struct TSubpasta {
    const char* Nome;
    bool (*Gravar)(const QString&);
};
constexpr TSubpasta Subpastas[] = {
    {"btn", GravarBotoes},    {"wave", GravarSons},   {"midi", GravarMusicas},
    {"fundos", GravarFundos}, {"form", GravarFormas},
};

}  // namespace

int main(int argc, char** argv) {
    // The application object gives the image writers their plug-ins (JPEG).
    QCoreApplication aplicacao(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <clip-art folder>\n", argv[0]);
        return 2;
    }
    const QDir raiz(QString::fromLocal8Bit(argv[1]));
    for (const TSubpasta& subpasta : Subpastas) {
        const QString pasta = raiz.filePath(QLatin1String(subpasta.Nome)) + u'/';
        if (!QDir().mkpath(pasta) || !subpasta.Gravar(pasta)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pasta));
            return 1;
        }
    }
    return 0;
}
