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

// Kinds 0 to 12; results 1 OK, 2 Cancel (also the close box), 4 Retry,
// 6 Yes, 7 No.
int ExibirMensagem(const QString& titulo, const QString& texto, int tipo);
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
    void PrepararMensagem(const QString& titulo, const QString& texto, int tipo);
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

    int Tipo = 0;
    bool ModoEntrada = false;
    int resultados_[3] = {0, 0, 0};  // of bbtSim, bbtNao, bbtCanc
    TAparenciaDosBotoes* aparencia_;
};
