/*
 * Hands the export one page per entry in cores, even when desenho draws them, and counts every
 * request in desenhadas, including pages that then fail.
 */
#include "tests/editor/publish/paginasdeteste.h"

editor::PaginasParaExportar PaginasDeTeste::fonte() {
    return {int(cores.size()), [this](int indice, QImage& imagem) {
                ++desenhadas;
                if (falham.contains(indice)) return false;
                if (desenho) {
                    imagem = desenho(indice);
                } else {
                    imagem = QImage(tamanho, QImage::Format_RGB32);
                    imagem.fill(cores.value(indice));
                }
                return true;
            }};
}
