#pragma once
// The system's own message box and input box, and the button look that all
// of its dialogs share: a shadow under each button and caption colours that
// follow the pointer (lime over a confirming button, red over the others).

#include "platform/modal.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

// Captions of the five buttons, empty until the program sets them.
struct TLegendasDosBotoes {
    QString Ok;
    QString Cancelar;
    QString Sim;
    QString Nao;
    QString Repetir;
};
extern TLegendasDosBotoes LegendasDosBotoes;

// The font of the system's own dialogs: "MS Sans Serif" at a pixel size.
QFont FonteDosDialogos(int pixels = 11, bool negrito = false);

void DefinirLegendasDosBotoes(const QString& ok, const QString& cancelar, const QString& sim,
                              const QString& nao, const QString& repetir);

// A button caption as the user reads it: "&Sí" gives "Sí", "&&" gives "&".
QString LegendaSemAcelerador(const QString& legenda);

// The kinds of message box by their buttons (left to right) and icon; the
// numbers are those that scripts pass.
enum class TTipoDeMensagem : int {
    PerguntaSimNaoCancelar = 0,
    AvisoSimNaoCancelar = 1,
    AvisoRepetirCancelar = 2,
    ErroRepetirCancelar = 3,  // Enter answers Cancel
    Aviso = 4,                // one OK button
    Informacao = 5,
    Erro = 6,
    PerguntaSimNao = 7,
    AvisoSimNao = 8,  // Enter answers No
    InformacaoSimNao = 9,
    ErroSimNao = 10,       // Enter answers No
    AvisoOkCancelar = 11,  // Enter answers Cancel
    InformacaoOkCancelar = 12,
};

// The answers, as modal results (the close box answers Cancel).
enum class TRespostaDaMensagem : int { Ok = 1, Cancelar = 2, Repetir = 4, Sim = 6, Nao = 7 };

// A kind outside the 13 shows as an information box.
TRespostaDaMensagem ExibirMensagem(const QString& titulo, const QString& texto,
                                   TTipoDeMensagem tipo);
// On OK sets ok and replaces valor with the typed text; otherwise ok is
// false and valor stays.
void SolicitarValor(const QString& titulo, const QString& prompt, QString& valor, bool& ok);

// Paints the button's shadow on the canvas of the widget the button sits
// on: a rounded rectangle of the button's size moved right and down by
// deslocamento, filled with cor and edged with the canvas's pen.
void DesenharSombraDoBotao(QPainter& canvas, const QWidget& botao, int deslocamento,
                           const QColor& cor);
// Window colour when enabled, button-face colour when disabled. Editor only.
void AjustarCorDoEdit(QLineEdit& edit);
void AjustarCorDoCombo(QComboBox& combo);

// The shared look, installed once over a dialog's buttons after its widgets
// are made: shadows (offset 3, black) painted on each button's parent, and
// the hover colours of the captions.
class TAparenciaDosBotoes : public QObject {
public:
    TAparenciaDosBotoes(QWidget& dialogo, QList<QAbstractButton*> confirmam,
                        QList<QAbstractButton*> cancelam);
    // The pointer moved over one of the buttons.
    void DestacarBotao(QAbstractButton* botao);
    // The pointer moved over any other part of the dialog.
    void FormMouseMove();
    // The shadows of the buttons that sit on `superficie`.
    void FormPaint(QPainter& canvas, const QWidget* superficie) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Colorir(QAbstractButton* botao, const QColor& cor);
    QList<QAbstractButton*> confirmam_;
    QList<QAbstractButton*> cancelam_;
};

class TfrmMsgDlg : public QDialog {
public:
    explicit TfrmMsgDlg(QWidget* parent = nullptr);

    // Lays the form out for ExibirMensagem / SolicitarValor.
    void PrepararMensagem(const QString& titulo, const QString& texto, TTipoDeMensagem tipo);
    void PrepararEntrada(const QString& titulo, const QString& prompt, const QString& valor);
    // What the modal seam needs to know: the answer that Enter gives as the
    // form opens (the focused button's).
    platform::ModalPrompt Pergunta() const;

    QLabel* imgConfirm;
    QLabel* imgAviso;
    QLabel* imgInform;
    QLabel* imgErro;
    QLabel* lblMsg;
    QLineEdit* edtValor;
    QPushButton* bbtSim;
    QPushButton* bbtNao;
    QPushButton* bbtCanc;

    void FormShow();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void reject() override;

private:
    void DefinirBotao(QPushButton* controle, int botao, int posicao, int quantos, int topo);
    QPushButton* BotaoComFoco() const;
    void Centralizar();

    int tipo_ = 0;
    bool modoEntrada_ = false;
    int resultados_[3] = {0, 0, 0};  // of bbtSim, bbtNao, bbtCanc
    TAparenciaDosBotoes* aparencia_;
};
