#pragma once
// What the player's start-up decides before it shows or loads anything:
// the mode it runs in, the project its command line names, its options and
// its wait text. Each decision is taken from the executable's path and the
// command-line parameters (without the program name), so nothing here
// looks at the running process.

#include <QString>
#include <QStringList>

namespace player {

enum class TModoDeInicio {
    ArquivoDoProjeto,     // the command line names the project to present
    AplicativoPublicado,  // the executable carries the project itself
};

// The rest of the last parameter whose start, lower-cased, equals the
// prefix, as typed and at most 255 characters; empty when none matches.
QString ObterOpcaoDaLinhaDeComando(const QStringList& parametros, const QString& prefixo);

// The command line counts only for the player under its own name, "quillor"
// or the Flash-enabled "quillorf" (either also with ".exe"), in any letter
// case, and with at least one parameter. Under any other name, a published
// copy or a screensaver, it is ignored.
TModoDeInicio EscolherModoDeInicio(const QString& executavel, const QStringList& parametros);

// A copy of the player named with the extension ".scr" runs as a
// screensaver.
bool VerificarProtetorDeTela(const QString& executavel);

// The absolute path of the project that the first parameter names: its
// extension replaced by ".vxp", the player's own folder put in front when it
// names no folder, and the letter case found on disk.
QString ObterCaminhoDoProjeto(const QString& executavel, const QStringList& parametros);

// A file's name without folder and extension, each word capitalized: the
// application title and the wait window's caption.
QString ObterTituloDoAplicativo(const QString& arquivo);

// The text the wait window shows; lines are separated by CR.
QString TextoDeEsperaPadrao();
// The default, or the text of the ".msg" file beside the executable and
// named like it: stored scrambled, read whole, trimmed, unscrambled and cut
// to 160 characters. A file that cannot be read leaves the default.
QString PrepararTextoDeEspera(const QString& executavel);

}  // namespace player
