#include "core/kinds/mObjviewer.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjfila.h"
#include "core/mObjstore.h"
#include "platform/webview.h"

namespace {

void CriarObjetoViewer(QWidget& janela, const TEntradaDaFila& e, TControlesDoTipo& controles) {
    const QString arquivo = e.ArquivoExistente();
    if (arquivo.isEmpty()) return;
    auto* viewer = new platform::WebView(&janela);
    PrepararControle(*viewer, e.Nome);
    // The engine's own viewer shows PDF documents; pages and pictures it
    // shows itself.
    (void)viewer->navigate(arquivo);
    viewer->setFocusPolicy(Qt::NoFocus);
    viewer->setGeometry(AjustarEsquerdaNaTela(e.Inteiro(1)), AjustarTopoNaTela(e.Inteiro(2)),
                        e.Inteiro(3), e.Inteiro(4));
    viewer->setVisible(e.Inteiro(CampoViewer::Visivel) != 0);
    controles.Adicionar(viewer, e.Nome, QString());
}

}  // namespace

void CriarObjetosViewer(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles) {
    for (qsizetype i = fila.size() - 1; i >= 0; --i)
        CriarObjetoViewer(janela, LerEntradaDaFila(fila[i]), controles);
}
