#pragma once
// The page properties dialog: the current page's background (gradient,
// wallpaper with its style, effect and transparency), its transition with
// a preview that runs the transition engine, how the page moves on, its
// navigation and cursors, and its three sound channels with a play and
// stop preview. "Aceptar" writes the values into the current page,
// "Aplicar a todas" into every page; the invert, transparent-colour and
// watermark fields and the two actions stay each page's own.

#include "core/mObjstore.h"
#include "editor/mEstado.h"
#include "platform/media.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class TVexColorPanel;

namespace editor {

inline constexpr int CanaisDeSom = 3;
inline constexpr int DuracaoMaximaMs = 28800000;

// The advance mode the page's duration and synchronisation give: 0 by the
// user, 1 after the duration, 2 when the synchronised medium ends.
int ModoDeAvanco(int duracaoMs, int sincronizacao);
// The duration label: "5000 ms | 5 s | 0 m".
QString TextoDaDuracao(int duracaoMs);

class TfrmPagina : public QDialog {
public:
    explicit TfrmPagina(TEstadoDoEditor& estado, QWidget* parent = nullptr);
    ~TfrmPagina() override;

    struct TCanal {
        QComboBox* Arquivo;  // cmbArqMusica, cmbArqSom, cmbArqVoz
        QToolButton* Procurar;
        QComboBox* Opcoes;
        QWidget* Player;  // MPlayer1..3: its Play and Stop buttons
        QToolButton* Tocar;
        QToolButton* Parar;
        std::unique_ptr<platform::MediaPlayer> Dispositivo;
        QString ArquivoAberto;
    };

    QTabWidget* pgcPagina;
    QPushButton* btnCorInicial;
    TVexColorPanel* clpCorInicial;
    QPushButton* btnCorFinal;
    TVexColorPanel* clpCorFinal;
    QComboBox* cmbGradiente;
    QComboBox* cmbPapelParede;
    QToolButton* sbtPapelParede;
    QComboBox* cmbEstiloPapel;
    QComboBox* cmbEfeitoImg;
    QComboBox* cmbFundoTransparente;
    QLabel* imgPreview;
    QComboBox* cmbTransicao;
    QComboBox* cmbVelocEfeito;
    QPushButton* btnTestarEfeito;
    QComboBox* cmbAvancarSld;
    QStackedWidget* pgcAvancarSld;
    QSlider* trkDuracao;
    QSpinBox* updnDuracao;
    QLabel* lblDuracao;
    QComboBox* cmbSincronizarCom;
    QComboBox* cmbInterativ;
    QComboBox* cmbCursorPrincipal;
    QComboBox* cmbCursorHiperlink;
    std::array<TCanal, CanaisDeSom> Canais;
    QPushButton* bbtOkTodos;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void ObterInfoDoSlideAtual();
    void AtualizarPreview();
    void btnCorClick(TVexColorPanel* swatch);
    void sbtProcurarClick(QComboBox* lista, int filtro);
    void cmbTransicaoChange(QWidget* origem);
    void cmbAvancarSldChange();
    void trkDuracaoChange();
    void cmbSincronizarComChange();
    void OuvirArqSelecionado(int canal);
    void MPlayerClick(int canal, bool tocar);
    void bbtOkClick();
    void bbtOkTodosClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    void CriarVisual(QWidget* aba);
    void CriarInteracao(QWidget* aba);
    void CriarSons(QWidget* aba);
    // The page's fields with the dialog's values; files already in the
    // data folder.
    TCamposDoObjeto CamposComOsValores(TCamposDoObjeto campos,
                                       const std::array<QString, 4>& arquivos) const;
    std::array<QString, 4> CopiarArquivos() const;
    bool SalvarNaPagina(int pagina, const std::array<QString, 4>& arquivos) const;

    TEstadoDoEditor& estado_;
    TCamposDoObjeto campos_;  // as loaded: field 8 for the preview
    QImage Img1;              // what the transition preview comes in with
};

// Shows the dialog on the current page; true after "Aceptar" or "Aplicar
// a todas".
bool ExibirPropriedadesPagina(TEstadoDoEditor& estado);

}  // namespace editor
