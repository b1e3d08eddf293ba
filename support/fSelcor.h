#pragma once
// The system's own colour picker: 28 fixed colours, three track bars that
// mix red, green and blue, and swatches of the new and the starting colour.

#include "platform/modal.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class TVexColorPanel;

constexpr int CoresDaPaleta = 28;
constexpr int ColunasDaPaleta = 14;

// The palette as the system's colour values (0x00BBGGRR), row by row; all
// black until InicializarPaletaDeCores runs at start-up.
extern std::array<uint32_t, CoresDaPaleta> PaletaDeCores;
void InicializarPaletaDeCores();

// Shows the picker; resultado becomes the colour text (RRGGBB) of the new
// colour after OK, of the initial colour otherwise. Unattended, the answer
// is the initial colour.
void ExibirSeletorDeCor(const QString& titulo, const QString& legendaOk,
                        const QString& legendaCancelar, uint32_t corInicial, QString& resultado);

class TfrmSelCor : public QDialog {
public:
    explicit TfrmSelCor(QWidget* parent = nullptr);

    // Steps before showing: track bars, swatches, caption and buttons.
    void Preparar(const QString& titulo, const QString& legendaOk, const QString& legendaCancelar,
                  uint32_t corInicial);
    uint32_t NovaCor() const;
    uint32_t CorAtual() const;
    platform::ModalPrompt Pergunta() const;

    // The palette swatches at the image's size, over the button face.
    static QImage DesenharPaleta(QSize tamanho);

    QFrame* bevCoresBasicas;
    QLabel* imgCores;
    QFrame* bevCoresMix;
    TVexColorPanel* clpRed;
    TVexColorPanel* clpGreen;
    TVexColorPanel* clpBlue;
    QSlider* trkRed;
    QSlider* trkGreen;
    QSlider* trkBlue;
    TVexColorPanel* clpNovaCor;
    TVexColorPanel* clpCorAtual;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void ComporNovaCor();
    void imgCoresMouseDown(QPoint ponto);
    void imgCoresDblClick();
    void FormShow();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;  // Esc and the close box answer Cancel

private:
    void CarregarCor(uint32_t cor);

    bool duploClique_ = false;
};
