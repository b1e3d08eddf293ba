#pragma once
// The project properties dialog: the name and folder of a new project, the
// window's title, page size and style, the picture that shapes a custom
// window with its transparent colour, and the presentation's options. It
// edits the project settings record; nothing reaches the record before
// "Aceptar", and a new project is saved there first, so that its data
// folder exists for the picture it copies.

#include "editor/mEstado.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QToolButton;
class TAparenciaDosBotoes;
class TVexColorPanel;

namespace editor {

inline constexpr int OpcoesDoProjeto = 7;

// Entries "0320x0240 : Zoom 25%" to "1280x1024", and the size one gives.
const QStringList& ResolucoesRapidas();
QSize TamanhoDaResolucao(const QString& entrada);

class TfrmDefProj : public QDialog {
public:
    TfrmDefProj(TEstadoDoEditor& estado, bool novo, QWidget* parent = nullptr);

    // True once "Aceptar" went through.
    bool Aplicado() const { return aplicado_; }

    QTabWidget* pgcProjeto;
    QLineEdit* edtNomeDoProjeto;
    QLineEdit* edtPastaDoProjeto;
    QToolButton* sbtProcurarPasta;
    QLineEdit* edtPastaDeDados;
    QLineEdit* edtPastaDePublicacao;
    QLineEdit* edtTituloJanela;
    QComboBox* cbxResolucoes;
    QLineEdit* edtLargura;
    QScrollBar* updnLargura;
    QLineEdit* edtAltura;
    QScrollBar* updnAltura;
    QCheckBox* cbxRedimensionarObjs;
    QComboBox* cbxEstiloJanela;
    QPushButton* btnCorDaBorda;
    TVexColorPanel* clpCorDaBorda;
    QCheckBox* cbxJanelaStayOnTop;
    QComboBox* cmbArqImagemDaJanela;
    QToolButton* sbtProcurarImagem;
    QLabel* imgShapeJanela;
    TVexColorPanel* clpCorAtual;
    TVexColorPanel* clpNovaCor;
    QPushButton* btnCorImagemDaJanela;
    // cbxZerarVariaveis, cbxSuspenderSom, cbxAjustarTamJan,
    // cbxPermitirUsarESC, cbxIgnorarMsgsAviso, cbxMenuBrowser, cbxMenuFlash
    std::array<QCheckBox*, OpcoesDoProjeto> Opcoes;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void AtualizarPreview();
    void AtualizarPastaDeDados();
    void edtNomeDoProjetoChange();
    void sbtProcurarPastaClick();
    void cbxResolucoesChange();
    void cbxEstiloJanelaChange();
    void btnCorDaBordaClick();
    void btnCorImagemDaJanelaClick();
    void sbtProcurarImagemClick();
    // The pointer over the shape picture, at a point of it.
    void imgShapeJanelaMouseMove(QPoint ponto);
    void imgShapeJanelaMouseUp(QPoint ponto);
    void bbtOkClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;

private:
    void CriarIdentificacao(QWidget* aba);
    void CriarJanela(QWidget* aba);
    void CriarFormatoPersonalizado(QWidget* aba);
    void CriarConfiguracoes(QWidget* aba);
    void DefinirCorDoProjeto(uint32_t cor);
    void LimparImagem();
    QColor CorNoPonto(QPoint ponto) const;
    bool LadoAceito(QLineEdit* edit, const QString& lado);
    bool AreaAceita();
    bool CriarProjetoNovo();
    void Recusar(int aba, QLineEdit* edit);
    void AplicarTamanhoDaPagina(int largura, int altura);

    TEstadoDoEditor& estado_;
    bool novo_;
    bool aplicado_ = false;
    QImage figura_;
    TAparenciaDosBotoes* aparencia_;
};

// Shows the dialog on the open project, with the name and folder editable
// for a new one (which "Aceptar" then saves); true when it was applied.
bool ExibirPropriedadesProjeto(TEstadoDoEditor& estado, bool novo);

}  // namespace editor
