#pragma once
// Printing one picture as large as the printed page allows without
// distorting it: at once on the current printer, or after a dialog in which
// the user picks the printer and the number of copies. All texts come from
// the caller; printer trouble is reported in the system's error box.

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QSlider;
class QToolButton;
class QFrame;
class TAparenciaDosBotoes;

// The rectangle, from (0, 0), that a picture of `imagem` fills on a page of
// `pagina` keeping its proportions.
QRect AreaDaImagemNaPagina(QSize imagem, QSize pagina);

// One print job named `titulo`; false after showing the error box.
bool ImprimirImagem(const QString& titulo, const QString& tituloDoErro, const QString& textoDoErro,
                    const QImage& imagem);

class TfrmPrintImg final : public QDialog {
public:
    explicit TfrmPrintImg(QWidget* parent = nullptr);

    QFrame* bevImpressora;
    QComboBox* cmbImpressora;
    QToolButton* sbtPropriedades;
    QSlider* trkNumCopias;
    QLabel* lblNumCopias;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void trkNumCopiasChange();
    void sbtPropriedadesClick();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    TAparenciaDosBotoes* aparencia_;
};

// The dialog, then one job per copy; with no printer the error box instead.
void ImprimirImagemComDialogo(const QString& legenda, const QString& titulo,
                              const QString& tituloDoErro, const QString& textoDoErro,
                              const QString& legendaOk, const QString& legendaCancelar,
                              const QImage& imagem);
