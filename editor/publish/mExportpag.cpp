#include "editor/publish/mExportpag.h"

namespace editor {

QString DesenharPaginaParaExportar(const PaginasParaExportar& paginas, int indice, QImage& imagem) {
    imagem = QImage();
    if (paginas.desenhar && paginas.desenhar(indice, imagem) && !imagem.isNull()) return {};
    return QStringLiteral("No se pudo dibujar la página %1.").arg(indice + 1);
}

}  // namespace editor
