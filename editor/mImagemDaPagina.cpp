/*
 * Gives the current page as a picture and sends it to the printer, to a JPEG file or to the
 * desktop. Printing uses the bitmap that FiguraDaPaginaAtual draws and returns, while the export
 * and the wallpaper pass a file name and the page's size to ExportarImagemDaPagina. The page, its
 * number and its size all come from the shared Modelo.
 */
#include "editor/mImagemDaPagina.h"

#include "core/mObjdef.h"
#include "editor/mArqfunc.h"
#include "editor/mPaginaDeEdicao.h"
#include "support/fExpfilesel.h"
#include "support/fPrintim.h"
#include "support/fWallpaper.h"

#include <QDir>
#include <QStandardPaths>

namespace editor {

namespace {

constexpr int QualidadeDaExportacao = 90;
// Stretched over the desktop, as the page fills the presentation window.
constexpr int EstiloDoPapelDeParede = 2;

}  // namespace

QImage FiguraDaPaginaAtual() {
    // Must run first: the drawing lands in the shared bitmap that the next line returns.
    DesenharPaginaDeEdicao(true, false);
    return Modelo.Vista.ImagemDaPagina;
}

int ImprimirPaginaAtual() {
    return ImprimirImagemComDialogo(
        QStringLiteral("Imprimir Página %1").arg(Modelo.Vista.PaginaAtual + 1),
        QStringLiteral("Proyecto de Vextrona"), QStringLiteral("Error"),
        QStringLiteral("Error durante la comunicación con la impresora."),
        QStringLiteral("&Aceptar"), QStringLiteral("&Cancelar"), FiguraDaPaginaAtual());
}

bool ExportarPaginaAtual() {
    // Page index 0 is proposed as pagina00001.jpg; the zeros keep the files in page order when
    // sorted by name.
    const QString proposto =
        QStringLiteral("pagina%1.jpg").arg(Modelo.Vista.PaginaAtual + 1, 5, 10, QLatin1Char('0'));
    const QString arquivo =
        ExibirSeletorDeArquivos(QStringLiteral("Exportar Página"), SeletorSalvar, false, 0,
                                QStringLiteral("Imagen JPEG (*.jpg)|*.jpg;*.jpeg"), proposto,
                                Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto);
    // An empty name ends the export before the replacement question is asked.
    if (arquivo.isEmpty() || !ConfirmarSubstituicao(arquivo)) return false;
    return ExportarImagemDaPagina(arquivo, Modelo.Vista.LarguraDaPagina,
                                  Modelo.Vista.AlturaDaPagina, QualidadeDaExportacao);
}

bool DefinirPaginaComoPapelDeParede() {
    const QString pasta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/vextrona");
    // mkpath also succeeds when the folder is already there, so this stops only when there is no
    // folder to write to.
    if (!QDir().mkpath(pasta)) return false;
    const QString arquivo = pasta + QStringLiteral("/papel_tapiz.jpg");
    if (!ExportarImagemDaPagina(arquivo, Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina,
                                QualidadeDaExportacao))
        return false;
    return DefinirPapelDeParedeDoWindows(arquivo, EstiloDoPapelDeParede);
}

}  // namespace editor
