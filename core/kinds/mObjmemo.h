#pragma once
// The "memo" kind: a plain multi-line text loaded from a file, shown in a
// text control of the presentation window.

#include <QString>

class TCamposDoObjeto;
class QWidget;
struct TControlesDoTipo;

namespace CampoMemo {
enum : int {
    Arquivo = 0,
    Fonte = 5,  // then size and style
    Alinhamento = 8,
    CorDaFonte = 9,
    CorDoMemo = 10,
    Contorno = 11,
    DeslizarTexto = 12,
    BarraDeEnrolado = 13,
    SomenteLeitura = 14,
    Visivel = 15,
};
}

// Creates the hidden control of the memo object whose fields are in
// CamposDoObjetoAtual. A file that cannot be read, is no regular file or
// is larger than a page control takes (support/fArquivoDeControle.h) gives
// an empty memo.
void CriarObjetoMemo(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& memos);
