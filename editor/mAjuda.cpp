/*
 * Each target is built as text and handed to the platform launcher, whose bool answer goes back to
 * the caller.
 */
#include "editor/mAjuda.h"

#include "core/mObjpasta.h"
#include "platform/launcher.h"

namespace editor {

QString ArquivoDaGuiaDoUsuario() {
    // DefinirPastasPadrao leaves the program folder with a trailing separator, so the relative
    // path is simply appended.
    return PastasDoPrograma.PastaDoPrograma + QStringLiteral("ayuda/vextrona.html");
}

bool AbrirGuiaDoUsuario() { return platform::launcher().openWithDesktop(ArquivoDaGuiaDoUsuario()); }

bool ExistePaginaDoProduto() { return PaginaDoProduto[0] != '\0'; }

bool AbrirPaginaDoProduto() {
    // Tested first, so an empty address never reaches the launcher.
    return ExistePaginaDoProduto() &&
           platform::launcher().openAddress(QString::fromUtf8(PaginaDoProduto));
}

QString EnderecoDoSuporte() {
    return QStringLiteral("mailto:%1?subject=%2 %3&cc=%4 &body=")
        .arg(QString::fromUtf8(CorreioDoSuporte), QStringLiteral("Vextrona"),
             QStringLiteral("Soporte"), QString::fromUtf8(CopiaDoSuporte));
}

bool EscreverAoSuporte() { return platform::launcher().openAddress(EnderecoDoSuporte()); }

}  // namespace editor
