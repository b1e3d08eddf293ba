#include "core/presentation/mImagensDeTrabalho.h"

#include "core/mObjdef.h"
#include "support/fImg_fx.h"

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
    // Counted by the table as its lines change, so that a large project
    // starts as soon as a small one.
    return Modelo.Documento.ListaDePropriedades.PaginasComTransicao() > 0;
}
