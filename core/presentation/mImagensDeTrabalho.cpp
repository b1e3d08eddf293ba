#include "core/presentation/mImagensDeTrabalho.h"

#include "core/kinds/mObjslide.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "support/fImg_fx.h"
#include "support/fStrlib.h"

#include <optional>
#include <utility>

void TImagensDeTrabalho::Reservar(QSize pagina, QSize controle) {
    if (std::exchange(tamanho_, pagina) == pagina) return;
    seguinte_ = QImage();
    if (pagina.isEmpty() || !ProjetoTemTransicao()) return;
    seguinte_ = QImage(pagina, QImage::Format_RGB32);
    seguinte_.fill(Qt::white);
    ReservarQuadrosDaTransicao(controle);
}

void TImagensDeTrabalho::ComporNaSeguinte(QImage& pagina) {
    if (seguinte_.size() == pagina.size() && seguinte_.format() == pagina.format())
        std::swap(pagina, seguinte_);
}

bool ProjetoTemTransicao() {
    // Only the one field is read of every page, so that a large project
    // starts as soon as a small one.
    for (int pagina = 0; pagina < Modelo.Documento.ListaDePaginas.size(); ++pagina) {
        const std::optional<QString> transicao =
            LerCampoDoObjeto(pagina, NomeDaPagina, CampoSlide::Transicao);
        if (transicao && ConverterTextoEmInteiro(*transicao) > 0) return true;
    }
    return false;
}
