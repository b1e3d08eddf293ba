/*
 * Turns the queued flash entries into controls once the page is ready for them. Each entry is
 * unpacked, its file checked, and the control configured and added to the shared set; an entry
 * that fails a check is skipped and the others go on.
 */
#include "core/kinds/mObjflash.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjfila.h"
#include "core/mObjstore.h"
#include "platform/flash.h"
#include "support/fStrlib.h"

namespace {

// The movie fills the control exactly.
constexpr int EscalaExata = 2;

void CriarObjetoFlash(QWidget& janela, const TEntradaDaFila& e, TControlesDoTipo& controles) {
    using namespace CampoFlash;
    const QString arquivo = e.ArquivoExistente();
    if (arquivo.isEmpty()) return;
    platform::FlashControl* flash = platform::createFlashControl(&janela);
    if (!flash) return;
    PrepararControle(*flash, e.Nome);
    flash->setFocusPolicy(Qt::NoFocus);
    flash->setScaleMode(EscalaExata);
    const bool visivel = e.Inteiro(Visivel) != 0;
    // A hidden object gets its control and all its settings but no movie, and so is not played
    // below either.
    if (visivel) (void)flash->setMovie(arquivo);
    flash->setGeometry(AjustarEsquerdaNaTela(e.Inteiro(1)), AjustarTopoNaTela(e.Inteiro(2)),
                       e.Inteiro(3), e.Inteiro(4));
    flash->setLoop(e.Inteiro(Repetir) != 0);
    flash->setMenu(e.Inteiro(MenuLargo) != 0);
    if (e.Inteiro(UsarCorDeFundo) != 0)
        flash->setBackgroundColor(int(ConverterTextoEmCorRGB(e.Campo(CorDeFundo))));
    flash->setFrameNum(e.Inteiro(QuadroInicial));
    flash->setQuality(e.Inteiro(AltaQualidade));
    flash->setVisible(visivel);
    if (visivel && e.Inteiro(AutoReproducao) != 0) flash->play();
    controles.Adicionar(flash, e.Nome, QString());
}

}  // namespace

void CriarObjetosFlash(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles) {
    // The index is signed, so an empty queue starts at -1 and the loop does not run.
    for (qsizetype i = fila.size() - 1; i >= 0; --i)
        CriarObjetoFlash(janela, LerEntradaDaFila(fila[i]), controles);
}
