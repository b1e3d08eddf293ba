#include "core/kinds/mObjpan.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjfila.h"
#include "core/mObjstore.h"
#include "support/VexPanImage.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

namespace {

void CriarObjetoPan(QWidget& janela, const TEntradaDaFila& e, TControlesDoTipo& controles) {
    using namespace CampoPan;
    const QString arquivo = e.ArquivoExistente();
    if (arquivo.isEmpty()) return;
    auto* pan = new TVexPanImage(&janela);
    PrepararControle(*pan, e.Nome);
    pan->setFocusPolicy(Qt::NoFocus);
    pan->setGeometry(AjustarEsquerdaNaTela(e.Inteiro(1)), AjustarTopoNaTela(e.Inteiro(2)),
                     e.Inteiro(3), e.Inteiro(4));
    pan->DefinirTransparente(e.Inteiro(Transparente) != 0);
    pan->CarregarImagem(arquivo);
    ColorirControle(*pan, QColor(RgbDaCor(ConverterTextoEmCor(e.Campo(Cor)))));
    DefinirContorno(*pan, e.Inteiro(Contorno) > 0);
    pan->setVisible(e.Inteiro(Visivel) != 0);
    controles.Adicionar(pan, e.Nome, QString());
}

}  // namespace

void CriarObjetosPan(QWidget& janela, const QStringList& fila, TControlesDoTipo& controles) {
    for (qsizetype i = fila.size() - 1; i >= 0; --i)
        CriarObjetoPan(janela, LerEntradaDaFila(fila[i]), controles);
}
