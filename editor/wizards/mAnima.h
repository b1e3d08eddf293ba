#pragma once
// The animation wizard: an actor (an object of the page, or a sequence of
// pictures) moved from a start point to an end point, either by script on
// the one page or over a run of pages, one per step; a text that stays in
// place is revealed letter by letter or word by word instead. The work
// itself is mAnimacao's; this is the form that gathers the choices.

#include "editor/mEstado.h"
#include "editor/wizards/mAnimacao.h"

#include <QDialog>
#include <QSize>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace editor {

inline const QString SecaoConfigDaAnimacao = QStringLiteral("Animacao - Config");
inline const QString SecaoImagensDaAnimacao = QStringLiteral("Animacao - Imagens");

class TfrmAnima : public QDialog {
public:
    explicit TfrmAnima(TEstadoDoEditor& estado, QWidget* parent = nullptr);

    QTabWidget* Page1;
    QRadioButton* rbtObjEstatico;
    QComboBox* cmbObjeto;
    QRadioButton* rbtObjAnimado;
    QListWidget* lsbImagens;
    QToolButton* bbtAdicionarImg;
    QToolButton* bbtExcluirImg;
    QToolButton* sbtMoverAcima;
    QToolButton* sbtMoverAbaixo;
    QLabel* imgPreview1;
    QLabel* panFileInfo;
    QToolButton* sbtFlipHoriz;
    QToolButton* sbtFlipVerti;
    QPushButton* bbtPtoInicial;
    QPushButton* bbtPtoFinal;
    QSpinBox* updnX1;
    QSpinBox* updnY1;
    QSpinBox* updnX2;
    QSpinBox* updnY2;
    QSpinBox* updnVelocObj;
    QSpinBox* updnAtraso;
    QComboBox* cmbPausaDaAnim;
    QSpinBox* updnTempoDaPausa;
    QRadioButton* rbtModoUmaPag;
    QComboBox* cmbComecarAnim;
    QComboBox* cmbAnimObjClicado;
    QComboBox* cmbAnimSeraCriada;
    QComboBox* cmbTextoAparecera;
    QRadioButton* rbtModoMultiPag;
    QComboBox* cmbAnimarTexto;
    QSpinBox* updnSegurarObj;
    QProgressBar* ProgressBar1;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    // The choices as the controls hold them.
    TConfigDaAnimacao Config() const;
    // The chosen object is a text or label that stays in place.
    bool CheckComboTextoAparecera() const;
    void AtualizarPreview_1();
    void PegarPosicaoDoObjeto();
    void bbtAdicionarImgClick();
    void bbtExcluirImgClick();
    void SelecionarPontoDaAnimacao(int numero);
    void bbtOkClick();

    // The actor size the point picker frames.
    QSize TamanhoDoAtor() const { return tamanhoDoAtor_; }

    // Cancelling puts the last animation's actor back into the shared
    // field list; the project is not changed.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriarPasso1(QWidget* aba);
    void CriarPasso2(QWidget* aba);
    void CriarPasso3(QWidget* aba);
    void FormShow();
    int CodigoDeFlip() const;

    TEstadoDoEditor& estado_;
    QSize tamanhoDoAtor_{100, 100};
};

// Shows the wizard modally on the current page; true when it closed with
// "Aceptar".
bool ExibirCriadorDeAnimacao(TEstadoDoEditor& estado);

}  // namespace editor
