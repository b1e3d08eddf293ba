#pragma once
// The "rtf" kind: a rich-text document in the system's rich-text control on
// the presentation window, opaque or drawn over the page picture.

#include <QString>

class TCamposDoObjeto;
class QWidget;
struct TControlesDoTipo;

namespace CampoRtf {
enum : int {
    Arquivo = 0,
    CorDoMemo = 5,
    Transparente = 6,
    Contorno = 7,
    DescobridorDeUrl = 8,
    BarraDeEnrolado = 9,
    SomenteLeitura = 10,
    Visivel = 11,
};
}

// A transparent document's control is known by this prefix and its
// object's name.
inline constexpr char PrefixoRtfTransparente[] = "t_";

// A file that cannot be read, is no regular file or is larger than a page
// control takes (support/fArquivoDeControle.h) gives an empty control.
void CriarObjetoRtf(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                    TControlesDoTipo& rtfs);

// Repaints the transparent documents over a changed page picture.
void RedesenharRtfsTransparentes(const TControlesDoTipo& rtfs);
