#pragma once
// The photo album wizard: three steps that collect the pictures with their
// titles and effect, the pages' background and transition, and how the
// pages move on, with navigation buttons, where the album goes and its
// music. "Aceptar" builds the album (mAlbumpag) as one undoable change and
// keeps the choices in the editor's ini file.

#include "editor/mEstado.h"
#include "editor/wizards/mAlbumpag.h"
#include "platform/media.h"

#include <QDialog>
#include <QImage>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QToolButton;
class TVexColorPanel;

namespace editor {

inline const QString SecaoConfigDoAlbum = QStringLiteral("Album - Config");
inline const QString SecaoImagensDoAlbum = QStringLiteral("Album - Imagens");
inline const QString SecaoTitulosDoAlbum = QStringLiteral("Album - Labels");

// The settings and the last picture list, read over the defaults; and
// written back, other sections left alone. Failures are ignored.
TConfigDoAlbum ObterConfigAlbumDoArquivoINI(const QString& arquivoIni);
void SalvarConfigAlbumNoArquivoINI(const QString& arquivoIni, const TConfigDoAlbum& config);

class TfrmAlbum : public QDialog {
public:
    explicit TfrmAlbum(TEstadoDoEditor& estado, QWidget* parent = nullptr);
    ~TfrmAlbum() override;

    QTabWidget* Page1;
    QListWidget* lsbImagens;
    QStringList lsbTituloFoto;  // the hidden titles, parallel to the pictures
    QToolButton* bbtAdicionar;
    QToolButton* bbtExcluir;
    QToolButton* sbtMoverAcima;
    QToolButton* sbtMoverAbaixo;
    QLabel* imgPreview1;
    QComboBox* cmbEfeitoImg;
    QComboBox* cmbAlphaMask;
    QToolButton* sbtAlphaMask;
    QCheckBox* chkTituloAlbum;
    QLineEdit* edtTituloAlbum;
    QCheckBox* chkTituloFoto;
    QLineEdit* edtTituloFoto;
    QPushButton* btnCorInicial;
    TVexColorPanel* clpCorInicial;
    QPushButton* btnCorFinal;
    TVexColorPanel* clpCorFinal;
    QComboBox* cmbGradiente;
    QComboBox* cmbPapelParede;
    QToolButton* sbtPapelParede;
    QComboBox* cmbTransicao;
    QComboBox* cmbVelocEfeito;
    QPushButton* btnTestarEfeito;
    QLabel* imgPreview2;
    QComboBox* cmbAvancarSld;
    QSlider* trkDuracao;
    QLabel* lblDuracao;
    QComboBox* cmbEstiloBt;
    QComboBox* cmbPosicaoBt;
    QLabel* imgVisualizacao;
    QRadioButton* rdgAntes;
    QRadioButton* rdgDepois;
    QComboBox* cmbArqMusica;
    QToolButton* sbtArqMusica;
    QToolButton* sbtTocar;
    QToolButton* sbtParar;
    QProgressBar* ProgressBar1;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    // The choices as the controls hold them, and the controls set from them.
    TConfigDoAlbum Config() const;
    void Aplicar(const TConfigDoAlbum& config);

    void bbtAdicionarClick();
    void bbtExcluirClick();
    void AtualizarControles();
    void AtualizarPreview1();
    void AtualizarPreview2();
    void TestarTransicao(QWidget* origem);
    void cmbAvancarSldChange();
    void cmbEstiloBtChange();
    void MPlayerClick(bool tocar);
    void bbtOkClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CriarPasso1(QWidget* aba);
    void CriarPasso2(QWidget* aba);
    void CriarPasso3(QWidget* aba);
    void ProcurarArquivo(QComboBox* lista, int filtro);
    void lsbImagensChange();

    TEstadoDoEditor& estado_;
    std::unique_ptr<platform::MediaPlayer> player_;
    QString arquivoAberto_;
    QImage Img1;  // the transition preview's new picture
};

// Shows the wizard modally; true when it closed with "Aceptar".
bool ExibirCriadorDeAlbum(TEstadoDoEditor& estado);

}  // namespace editor
