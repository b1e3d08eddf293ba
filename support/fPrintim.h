#pragma once
// Printing one picture as large as the printed page allows without
// distorting it, on the current printer (platform/printer.h).

#include <QImage>
#include <QSize>
#include <QString>

// The printed size of a picture on a printable area: the full width when
// the picture is relatively wider than the area, the full height otherwise.
QSize CalcularTamanhoDeImpressao(QSize imagem, QSize area);

// One print job named by the title, the picture at the top-left of the
// printable area. Any failure shows the error text in an error box; false
// then.
bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem);
