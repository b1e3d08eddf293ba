#pragma once
// Printing one picture as large as the printed page allows without
// distorting it, on the current printer (platform/printer.h), directly or
// after the print dialog TfrmPrintImg.

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>

class QFrame;

// The printed size of a picture on a printable area: the full width when
// the picture is relatively wider than the area, the full height otherwise.
QSize CalcularTamanhoDeImpressao(QSize imagem, QSize area);

// One print job named by the title, the picture at the top-left of the
// printable area. Any failure shows the error text in an error box; false
// then.
bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem);

// Asks for the printer and the number of copies (1 to 100) in the print
// dialog, then prints each copy as a job of its own. With no printer
// installed the error box is shown instead of the dialog. The copies
// printed; 0 when cancelled or on a failure.
int ImprimirImagemComDialogo(const QString& legenda, const QString& titulo,
                             const QString& tituloDoErro, const QString& textoDoErro,
                             const QString& legendaOk, const QString& legendaCancelar,
                             const QImage& imagem);

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

class TfrmPrintImg : public QDialog {
public:
    explicit TfrmPrintImg(QWidget* parent = nullptr);

    QFrame* bevImpressora;
    QLabel* Image1;
    QComboBox* cmbImpressora;
    QToolButton* sbtPropriedades;
    QLabel* Image2;
    QSlider* trkNumCopias;
    QLabel* lblNumCopias;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void trkNumCopiasChange();
    void sbtPropriedadesClick();
};
