#include "player/mInicio.h"

#include "platform/ansi.h"
#include "platform/paths.h"
#include "support/fStrlib.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace player {

namespace {

constexpr int TamanhoMaximoDaOpcao = 255;
constexpr int TamanhoMaximoDoTextoDeEspera = 160;

// The Flash-enabled player reads its command line as the plain one does.
constexpr const char* NomesDoPlayer[] = {"quillor", "quillor.exe", "quillorf", "quillorf.exe"};

bool VerificarNomeDoPlayer(const QString& executavel) {
    const QString nome = paths::fileName(executavel).toLower();
    return std::any_of(
        std::begin(NomesDoPlayer), std::end(NomesDoPlayer),
        [&](const char* nomeDoPlayer) { return nome == QLatin1String(nomeDoPlayer); });
}

}  // namespace

QString ObterOpcaoDaLinhaDeComando(const QStringList& parametros, const QString& prefixo) {
    QString opcao;
    for (const QString& parametro : parametros)
        if (parametro.left(prefixo.size()).toLower() == prefixo)
            opcao = parametro.mid(prefixo.size()).left(TamanhoMaximoDaOpcao);
    return opcao;
}

TModoDeInicio EscolherModoDeInicio(const QString& executavel, const QStringList& parametros) {
    if (VerificarNomeDoPlayer(executavel) && !parametros.isEmpty())
        return TModoDeInicio::ArquivoDoProjeto;
    return TModoDeInicio::AplicativoPublicado;
}

bool VerificarProtetorDeTela(const QString& executavel) {
    return paths::extension(executavel).toLower() == QLatin1String(".scr");
}

QString ObterCaminhoDoProjeto(const QString& executavel, const QStringList& parametros) {
    if (parametros.isEmpty()) return {};
    QString caminho = paths::changeExtension(parametros.first(), QStringLiteral(".vxp"));
    if (paths::folderOf(caminho).isEmpty())
        caminho = paths::join(paths::folderOf(executavel), caminho);
    // The presentation changes the current folder, so a path relative to the
    // folder the player was started in would name another file afterwards.
    return paths::resolve(QDir::current().absoluteFilePath(paths::normalize(caminho)));
}

QString ObterTituloDoAplicativo(const QString& arquivo) {
    return CapitalizarPalavras(paths::changeExtension(paths::fileName(arquivo), QString()));
}

QString TextoDeEsperaPadrao() {
    return QStringLiteral(
        "Por favor espere...\r\rEl Quillor está abriendo y inicializando\rla aplicación.");
}

QString PrepararTextoDeEspera(const QString& executavel) {
    const QString arquivo = paths::resolve(paths::changeExtension(executavel, ".msg"));
    QString texto;
    if (!QFileInfo(arquivo).isFile() || !ansi::readText(arquivo, texto))
        return TextoDeEsperaPadrao();
    return EmbaralharTexto(texto.trimmed(), 0, 0).left(TamanhoMaximoDoTextoDeEspera);
}

}  // namespace player
