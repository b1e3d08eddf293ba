#pragma once
// The editor's preferences: how the property grid's edit button opens
// pictures, films and music, the general options, the action inspector's
// look and the publishing settings. They live in the editor ini file,
// sections "Preferencias" and "Publicar Projeto"; the upload password goes
// to the user's secret store instead, never into the file. Other sections
// of the file belong to other units and are left as they are.

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace editor {

// Texts are cut to their lengths when read.
struct TEstrutPreferencias {
    // 0 opens the file with the desktop's application, 1 with the one named
    quint8 UsarAplicRegister_Imagem = 0;
    quint8 UsarAplicRegister_Filme = 0;
    quint8 UsarAplicRegister_Musica = 0;
    QString Upload_User;               // 128
    QString Upload_Pwd;                // 128; kept in the secret store
    QString NomeAplicDefinida_Imagem;  // 128 each
    QString NomeAplicDefinida_Filme;
    QString NomeAplicDefinida_Musica;
    QString NomeFonte_InspetorAcoes = QStringLiteral("Tahoma");  // 30
    quint8 TamFonte_InspetorAcoes = 8;
    QString CorFonte_InspetorAcoes = QStringLiteral("000000");  // colour text
    QString CorMemo_InspetorAcoes = QStringLiteral("FFFFFF");
    QString AppWebInformarURL = QStringLiteral("http://www.example.com/");  // 192 each
    QString Upload_Host;
    QString Upload_Folder;
    QString PastaDePublicacao;
    bool SalvarScriptAutomaticamente = true;
    bool SalvarMiniaturaProjeto = true;
    bool MinimizarAoExecutar = true;
    bool AutoDimensionarObjetos = false;
    bool MostrarDicas = true;
    bool UsarPastaComoPadrao = false;
    bool AbrirPastaAposCompilar = false;
    bool GravarNoCDAposCompilar = false;

    bool operator==(const TEstrutPreferencias&) const = default;
};

// Where the secret store keeps the upload password.
inline constexpr char NomeDaSenhaDeUpload[] = "Upload_Pwd";

void DefinirPreferenciasPadrao(TEstrutPreferencias& preferencias);
// The defaults, then every key of the two sections the file has, and the
// password from the secret store (a clear-text one left in an older file
// when the store has none). The store failing leaves the password empty
// and the rest as read.
void CarregarPreferencias(const QString& arquivoIni, TEstrutPreferencias& preferencias);
// Every key of the two sections, in their order; the password into the
// secret store and out of the file. Failures are ignored.
void SalvarPreferencias(const QString& arquivoIni, const TEstrutPreferencias& preferencias);

// Opens a file outside the editor: mode 0 with the desktop's application
// for it, mode 1 with the named application; nothing when the file (or the
// application) does not exist.
void AbrirArquivoComAplicativo(int modo, const QString& aplicativo, const QString& arquivo);

// Pictures, videos and music: each has a mode and an application.
inline constexpr int GruposDeAplicativo = 3;
inline constexpr int OpcoesGerais = 5;

// The preferences dialog. It edits a copy of the preferences it is given;
// "Aceptar" checks the applications named and closes with the copy kept.
class TfrmPrefere : public QDialog {
public:
    explicit TfrmPrefere(const TEstrutPreferencias& preferencias, QWidget* parent = nullptr);

    // The copy the dialog edits; what "Aceptar" kept, once accepted.
    const TEstrutPreferencias& Preferencias() const { return copia_; }

    struct TGrupoDeAplicativo {
        QGroupBox* Grupo;
        QComboBox* Modo;  // cbxPref_AssocAplic_Image, _Filme, _Musica
        QLabel* Rotulo;
        QLineEdit* Aplicativo;  // edtPref_DefAplicAssoc_Image, ...
        QToolButton* Procurar;  // sbtProcurarApl_Image, ...
    };

    QComboBox* cbxPref_GrupoOpcoes;
    QStackedWidget* pgcPreferencias;
    std::array<TGrupoDeAplicativo, GruposDeAplicativo> Grupos;
    std::array<QCheckBox*, OpcoesGerais> Opcoes;  // in the record's order of the five
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormShow();
    void cbxPref_GrupoOpcoesChange(int indice);
    // The mode rule of one group: its label, edit and browse button show in
    // mode 1 only.
    void cbxPref_AssocAplicChange(int grupo);
    void sbtProcurarAplClick(int grupo);
    void bbtOkClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    bool VerificarGrupo(int grupo);
    void MostrarPrimeiroGrupo();

    TEstrutPreferencias copia_;
};

// Reads the preferences afresh and shows the dialog on them; on "Aceptar"
// they become what it kept and are written to the file. On cancel they
// stay as read when it opened.
void ExibirPreferencias(const QString& arquivoIni, TEstrutPreferencias& preferencias);

}  // namespace editor
