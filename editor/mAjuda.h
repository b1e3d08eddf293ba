#pragma once
// The Help menu's ways out of the editor: the user's guide, a local HTML
// page, and the product's web page and support mail, each handed to the
// desktop's browser or mail program.

#include <QString>

namespace editor {

// The product's web page and the support addresses. The web page is empty
// until the project has one; the commands that need it are unavailable
// meanwhile.
inline constexpr char PaginaDoProduto[] = "";
inline constexpr char CorreioDoSuporte[] = "soporte@vextrona.invalid";
inline constexpr char CopiaDoSuporte[] = "copia@vextrona.invalid";

// "ayuda/vextrona.html" of the program's folder.
QString ArquivoDaGuiaDoUsuario();
bool AbrirGuiaDoUsuario();
bool ExistePaginaDoProduto();
// The web page with the browser. Checking for updates is the same: the
// page tells what is new; nothing is downloaded or run.
bool AbrirPaginaDoProduto();
// "mailto:" the support address with its subject, copy and empty body.
QString EnderecoDoSuporte();
bool EscreverAoSuporte();

}  // namespace editor
