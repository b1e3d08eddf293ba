#pragma once
// The publish dialog: the output folder, the output type and its options,
// the progress of the run and the button that stops it. Its folder and web
// settings are kept with the editor's preferences.

#include "editor/mEstado.h"
#include "editor/publish/mAgrupar.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace editor {

// The output folder for a chosen one: always ending in the project's name,
// "__$output$" and a separator. A blank, very short or floppy folder falls
// back to the stored publishing folder (with use-always) or beside the
// project.
QString ObterPastaDePublicacao(const QString& escolhida, const QString& sufixo,
                               const TEstrutPreferencias& preferencias, bool usarSempre);
// Makes the empty folders a run writes into, beside the output folder (see
// PastaDeTrabalhoDaPublicacao), which keeps an earlier publication until
// the run has ended well. False, after the message, when that cannot be
// done or the output folder is not one publishing made.
bool CriarPastasDePublicacao(const QString& pasta, const QString& pastaDeDados);

class TfrmPublicar : public QDialog {
public:
    TfrmPublicar(TEstadoDoEditor& editor, QWidget* parent = nullptr);

    QTabWidget* pgcPublicar;
    QGroupBox* gbxPasta;
    QLineEdit* edtPasta;
    QToolButton* sbtProcurarPasta;
    QCheckBox* cbxUsarPastaComoPadrao;
    QCheckBox* cbxAbrirAposCompilar;
    QCheckBox* cbxGravarNoCDAposCompilar;
    QLabel* lblTipoApl;
    QComboBox* cbxTipoApl;
    QCheckBox* cbxIncluirFontes;
    QCheckBox* cbxIncluirArqExe;
    QCheckBox* cbxIncluirOCXFlash;
    QCheckBox* chkInformarURL;
    QLineEdit* edtInformarURL;
    QCheckBox* chkUpload;
    QLineEdit* edtUpload_Host;
    QLineEdit* edtUpload_Folder;
    QLineEdit* edtUpload_User;
    QLineEdit* edtUpload_Pwd;
    QList<QLabel*> lblUpload;
    QCheckBox* chkAddBotoesNaveg;
    QSpinBox* updnQualidade;
    QSpinBox* updnFrameRate;
    QCheckBox* chkRepetirGIF;
    QSpinBox* updnDuracaoQuadro_GIF;
    QCheckBox* chkDefSomAVI;
    QLineEdit* edtDefSomAVI;
    QToolButton* sbtDefSomAVI;
    QComboBox* cbxFormatoCores;
    QSpinBox* updnDuracaoQuadro_Video;
    QCheckBox* chkMsgEspera;
    QPlainTextEdit* memMsgEspera;
    QLabel* lblMsg;
    QProgressBar* PBar1;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    TEstadoDaPublicacao Estado;

    void FormShow();
    void cbxTipoAplClick();
    void sbtProcurarPastaClick();
    void sbtDefSomAVIClick();
    void bbtOkClick();
    void bbtCancelClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    void CriarControles();
    void MudarDeAba(int passo);
    TOpcoesDaPublicacao LerOpcoes() const;
    void GuardarPreferencias();
    void FormCloseQuery();

    TEstadoDoEditor& editor_;
    bool executada_ = false;
};

// Shows the dialog; true when a run was started and not stopped.
bool ExibirPublicarProjeto(TEstadoDoEditor& editor);

}  // namespace editor
