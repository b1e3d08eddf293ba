#pragma once
// The "edit" kind: a one-line input on the presentation window, whose text
// the run keeps when the page is left.

#include <QString>

class TCamposDoObjeto;
class QWidget;
struct TControlesDoTipo;

namespace CampoEdit {
enum : int {
    ValorInicial = 0,
    Fonte = 5,  // then size and style
    CorDaFonte = 8,
    CorDoEdit = 9,
    Contorno = 10,
    LongitudMaxima = 11,  // 0 or less: no limit
    Caracteres = 12,      // 0 as typed, 1 upper case, 2 lower case
    SomenteLeitura = 13,
    Visivel = 14,
};
}

void CriarObjetoEdit(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& edits);
