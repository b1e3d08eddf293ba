/*
 * Loads, saves and edits the user's preferences and opens a file with the desktop's handler or a
 * chosen program. One table ties ini keys to struct fields, so loading and saving walk the same
 * rows; the upload password travels apart, through the keyring. ExibirPreferencias loads the
 * struct, gives the dialog a copy and runs it modally, then takes the result back and saves it
 * only when accepted. Inside the dialog, two more tables pair controls with fields by index:
 * FormShow fills the controls, and bbtOkClick checks the paths before copying values back.
 */
#include "editor/dialogs/mPrefere.h"

#include "core/mObjpasta.h"
#include "editor/mDiagnostico.h"
#include "platform/inifile.h"
#include "platform/launcher.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/secrets.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <variant>

namespace editor {
namespace {

using T = TEstrutPreferencias;

const QString SecaoPreferencias = QStringLiteral("Preferencias");
const QString SecaoPublicar = QStringLiteral("Publicar Projeto");

// Must agree with the 128 of the NomeAplicDefinida rows in ChavesDoIni: a longer path would be
// written whole, then cut at the next load.
constexpr int TamanhoDoAplicativo = 128;

// A text field with its limit in characters. The numeric and bool alternatives of TCampo need no
// limit, so they are bare member pointers.
struct TCampoTexto {
    QString T::*Campo;
    // Applied by LerChave when reading; GravarChave writes the string as it stands.
    int Tamanho;
};
using TCampo = std::variant<quint8 T::*, bool T::*, TCampoTexto>;

// One row ties an ini key to a member of the preferences. A new preference of an existing kind
// needs only a new row, because loading and saving both loop over the table.
struct TChaveDoIni {
    // A reference, not a copy, so the row must name a string that lives as long as the table, as
    // the two section constants do.
    const QString& Secao;
    const char* Chave;  // named as the record's field
    TCampo Campo;
};

// Every key the two sections hold, in the order they are written.
const TChaveDoIni ChavesDoIni[] = {
    {SecaoPreferencias, "UsarAplicRegister_Imagem", &T::UsarAplicRegister_Imagem},
    {SecaoPreferencias, "NomeAplicDefinida_Imagem", TCampoTexto{&T::NomeAplicDefinida_Imagem, 128}},
    {SecaoPreferencias, "UsarAplicRegister_Filme", &T::UsarAplicRegister_Filme},
    {SecaoPreferencias, "NomeAplicDefinida_Filme", TCampoTexto{&T::NomeAplicDefinida_Filme, 128}},
    {SecaoPreferencias, "UsarAplicRegister_Musica", &T::UsarAplicRegister_Musica},
    {SecaoPreferencias, "NomeAplicDefinida_Musica", TCampoTexto{&T::NomeAplicDefinida_Musica, 128}},
    {SecaoPreferencias, "SalvarMiniaturaProjeto", &T::SalvarMiniaturaProjeto},
    {SecaoPreferencias, "MinimizarAoExecutar", &T::MinimizarAoExecutar},
    {SecaoPreferencias, "SalvarScriptAutomaticamente", &T::SalvarScriptAutomaticamente},
    {SecaoPreferencias, "AutoDimensionarObjetos", &T::AutoDimensionarObjetos},
    {SecaoPreferencias, "MostrarDicas", &T::MostrarDicas},
    {SecaoPreferencias, "NomeFonte_InspetorAcoes", TCampoTexto{&T::NomeFonte_InspetorAcoes, 30}},
    {SecaoPreferencias, "TamFonte_InspetorAcoes", &T::TamFonte_InspetorAcoes},
    {SecaoPreferencias, "CorFonte_InspetorAcoes", TCampoTexto{&T::CorFonte_InspetorAcoes, 6}},
    {SecaoPreferencias, "CorMemo_InspetorAcoes", TCampoTexto{&T::CorMemo_InspetorAcoes, 6}},
    {SecaoPublicar, "PastaDePublicacao", TCampoTexto{&T::PastaDePublicacao, 192}},
    {SecaoPublicar, "UsarPastaComoPadrao", &T::UsarPastaComoPadrao},
    {SecaoPublicar, "AbrirPastaAposCompilar", &T::AbrirPastaAposCompilar},
    {SecaoPublicar, "GravarNoCDAposCompilar", &T::GravarNoCDAposCompilar},
    {SecaoPublicar, "AppWebInformarURL", TCampoTexto{&T::AppWebInformarURL, 192}},
    {SecaoPublicar, "Upload_Host", TCampoTexto{&T::Upload_Host, 192}},
    {SecaoPublicar, "Upload_Folder", TCampoTexto{&T::Upload_Folder, 192}},
    {SecaoPublicar, "Upload_User", TCampoTexto{&T::Upload_User, 128}},
};
// The password has no row in ChavesDoIni, so its limit stands here and CarregarPreferencias
// applies it, whichever source the password came from.
constexpr int TamanhoDaSenha = 128;

// Merges several lambdas into one overload set, so std::visit picks the one matching the type
// held. A kind added to TCampo without its lambda in both LerChave and GravarChave fails to
// compile.
template <class... F>
struct TPorTipo : F... {
    using F::operator()...;
};
// Spelled out for compilers that do not yet deduce it for aggregates.
template <class... F>
TPorTipo(F...) -> TPorTipo<F...>;

// Reads one key into its field. The field's present value is passed as the fallback, so the caller
// must have set the defaults first.
void LerChave(const platform::IniFile& ini, const TChaveDoIni& chave, T& preferencias) {
    const QString nome = QLatin1String(chave.Chave);
    std::visit(TPorTipo{
                   [&](quint8 T::*campo) {
                       preferencias.*campo = static_cast<quint8>(
                           ini.readInteger(chave.Secao, nome, preferencias.*campo));
                   },
                   [&](bool T::*campo) {
                       preferencias.*campo = ini.readBool(chave.Secao, nome, preferencias.*campo);
                   },
                   [&](const TCampoTexto& texto) {
                       // Cut to the row's limit: with 6 for CorFonte_InspetorAcoes, an
                       // eight-character "11223344" loads as "112233".
                       preferencias.*texto.Campo =
                           ini.readString(chave.Secao, nome, preferencias.*texto.Campo)
                               .left(texto.Tamanho);
                   },
               },
               chave.Campo);
}

// A preference that cannot be written keeps its default at the next start;
// nothing of the project depends on it. False when it was not written.
bool GravarChave(platform::IniFile& ini, const TChaveDoIni& chave, const T& preferencias) {
    const QString nome = QLatin1String(chave.Chave);
    // All three lambdas return the writer's bool, which std::visit needs, as its visitor must give
    // one result type for every alternative.
    return std::visit(
        TPorTipo{
            [&](quint8 T::*campo) {
                return ini.writeInteger(chave.Secao, nome, preferencias.*campo);
            },
            [&](bool T::*campo) { return ini.writeBool(chave.Secao, nome, preferencias.*campo); },
            [&](const TCampoTexto& texto) {
                return ini.writeString(chave.Secao, nome, preferencias.*texto.Campo);
            },
        },
        chave.Campo);
}

// --- the dialog's tables ----------------------------------------------------------

struct TGrupoDaTela {
    // Completes the object names, so "Image" gives "cbxPref_AssocAplic_Image". It is spelled
    // differently from the field's "_Imagem" and can't be derived from it.
    const char* Sufixo;  // of the control names
    const char* Legenda;
    // Matches the index in the group's combo box: 0 for the registered application, 1 for the one
    // named in Aplicativo.
    quint8 T::*Modo;
    QString T::*Aplicativo;
};
// Row g describes Grupos[g]. Rows beyond GruposDeAplicativo don't compile, but too few leave null
// member pointers that FormShow would follow, so change the constant and the table together.
constexpr TGrupoDaTela GruposDaTela[GruposDeAplicativo] = {
    {"Image", "Al editar los archivos de imágenes. . .", &T::UsarAplicRegister_Imagem,
     &T::NomeAplicDefinida_Imagem},
    {"Filme", "Al editar los archivos de video/filme. . .", &T::UsarAplicRegister_Filme,
     &T::NomeAplicDefinida_Filme},
    {"Musica", "Al editar los archivos de música/sonidos. . .", &T::UsarAplicRegister_Musica,
     &T::NomeAplicDefinida_Musica},
};

// A check box with its bool field. The ampersand in a legend marks the keyboard shortcut letter,
// so the letters should differ from each other.
struct TOpcaoDaTela {
    const char* Nome;
    const char* Legenda;
    bool T::*Campo;
};
// Row order is the order on screen, and the index links each row to Opcoes[o] when it is created,
// filled and read back.
constexpr TOpcaoDaTela OpcoesDaTela[OpcoesGerais] = {
    {"chkPref_SalvarMiniaturaProjeto",
     "Generar &miniatura de la página actual al guardar el proyecto (preview)",
     &T::SalvarMiniaturaProjeto},
    {"chkPref_MinimizarAoExecutar",
     "Minimi&zar la ventana principal de Vextrona antes de la presentación",
     &T::MinimizarAoExecutar},
    {"chkPref_SalvarScriptAutomaticamente",
     "Generar el &nombre de archivo automáticamente al salvarlo en el Editor",
     &T::SalvarScriptAutomaticamente},
    {"chkPref_AutoDimensionarObjetos",
     "Aj&ustar el tamaño de nuevos objetos en la proporción del tamaño de la página",
     &T::AutoDimensionarObjetos},
    {"chkPref_MostrarDicas",
     "Mostrar leyendas (&sugerencias) cuando el cursor está encima de los objetos",
     &T::MostrarDicas},
};

// With the gap of 4 the groups start at 0, 80 and 160; the third ends at 236, inside the 241
// pixels of the stacked pages.
constexpr int AlturaDoGrupo = 76;

// Builds a control at a fixed place, in its parent's coordinates. The parent owns it and deletes
// it, so the pointers kept in the dialog must not be deleted by hand.
template <class W>
W* Controle(QWidget* dono, const QString& nome, QRect area) {
    auto* controle = new W(dono);
    controle->setObjectName(nome);
    controle->setGeometry(area);
    return controle;
}

// For captions with accents: read as Latin-1, the two UTF-8 bytes of an "á" would show as two
// characters.
QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

// The empty path is refused before resolving, and a folder does not count as a file.
bool ArquivoExiste(const QString& caminho) {
    return !caminho.isEmpty() && QFileInfo(paths::resolve(caminho)).isFile();
}

// The upload password goes to the keyring, never into the ini file. An
// older file kept it there in clear text; that copy is deleted only once the
// keyring holds the password (or none is wanted any more), so a save with no
// keyring to take it does not lose it.
void GuardarSenhaDeUpload(platform::IniFile& ini, const QString& senha) {
    platform::SecretStore& chaveiro = platform::secretStore();
    const QString nome = QLatin1String(NomeDaSenhaDeUpload);
    // An empty password means forget it. A failed removal is only logged, and the ini copy is
    // still deleted below.
    if (senha.isEmpty()) {
        if (!chaveiro.remove(nome))
            qCWarning(DiagnosticoDoEditor) << "The keyring did not forget the upload password";
    } else if (!chaveiro.store(nome, senha)) {
        qCWarning(DiagnosticoDoEditor) << "The keyring did not take the upload password";
        // Leaves before the deletion below, so a copy in the ini file survives a keyring that
        // refused the password.
        return;
    } else if (!chaveiro.persistent()) {
        // The ini file is read only to choose the warning: without a copy there, the password is
        // lost when the program ends; with one, that clear text remains. Either way the key is not
        // deleted.
        if (ini.readString(SecaoPublicar, nome, QString()).isEmpty())
            qCWarning(DiagnosticoDoEditor)
                << "No keyring answers: the upload password is kept for this run only";
        else
            qCWarning(DiagnosticoDoEditor)
                << "No keyring answers: the upload password stays in the ini file, in clear "
                   "text, until a keyring answers";
        return;
    }
    // None to delete is the usual case.
    (void)ini.deleteKey(SecaoPublicar, nome);
}

}  // namespace

// Assigning an empty value brings back the defaults given in the struct's own declaration,
// dropping whatever the fields held.
void DefinirPreferenciasPadrao(TEstrutPreferencias& preferencias) { preferencias = {}; }

// Replaces the whole struct: defaults first, then each key found, so a missing key keeps its
// default and nothing from before the call remains.
void CarregarPreferencias(const QString& arquivoIni, TEstrutPreferencias& preferencias) {
    DefinirPreferenciasPadrao(preferencias);
    const platform::IniFile ini(arquivoIni);
    // Only logged; loading goes on, and the password can still come from the keyring.
    if (!ini.readable())
        qCWarning(DiagnosticoDoEditor) << "The preferences cannot be read from" << arquivoIni;
    for (const TChaveDoIni& chave : ChavesDoIni) LerChave(ini, chave, preferencias);
    const QString deixadaNoArquivo =
        ini.readString(SecaoPublicar, QLatin1String(NomeDaSenhaDeUpload), QString());
    // The keyring's password wins; the ini copy serves only when the lookup finds none, as with a
    // file not yet saved since the password moved to the keyring.
    preferencias.Upload_Pwd = platform::secretStore()
                                  .lookup(QLatin1String(NomeDaSenhaDeUpload))
                                  .value_or(deixadaNoArquivo)
                                  .left(TamanhoDaSenha);
}

// Writes every row, then the password. Failures go to the log and are not returned, so a caller
// can't tell from here whether the file was written.
void SalvarPreferencias(const QString& arquivoIni, const TEstrutPreferencias& preferencias) {
    platform::IniFile ini(arquivoIni);
    bool gravou = true;
    // The write stands before the && on purpose: with gravou first, one failed key would
    // short-circuit and skip all the keys after it.
    for (const TChaveDoIni& chave : ChavesDoIni)
        gravou = GravarChave(ini, chave, preferencias) && gravou;
    if (!gravou)
        qCWarning(DiagnosticoDoEditor) << "The preferences were not written to" << arquivoIni;
    GuardarSenhaDeUpload(ini, preferencias.Upload_Pwd);
}

// Opens a file with the desktop's handler when modo is 0 or less, otherwise with the given
// program. A file or program that doesn't exist ends the call silently, so a caller wanting a
// message must check beforehand.
void AbrirArquivoComAplicativo(int modo, const QString& aplicativo, const QString& arquivo) {
    if (!ArquivoExiste(arquivo)) return;
    const QString alvo = paths::resolve(arquivo);
    if (modo <= 0) {
        platform::launcher().openWithDesktop(alvo);
        return;
    }
    if (!ArquivoExiste(aplicativo)) return;
    const QString programa = paths::resolve(aplicativo);
    // The program starts in its own folder, not in that of the file; the file reaches it as a
    // resolved path.
    platform::launcher().startProgram(programa, {alvo}, paths::folderOf(programa));
}

// --- the dialog ---------------------------------------------------------------------

TfrmPrefere::TfrmPrefere(const TEstrutPreferencias& preferencias, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      copia_(preferencias) {
    setObjectName(QStringLiteral("frmPrefere"));
    setFont(FonteDosDialogos(11, false));
    // Wide enough for the longest of the general options on one line.
    setFixedSize(501, 331);
    cbxPref_GrupoOpcoes =
        Controle<QComboBox>(this, QStringLiteral("cbxPref_GrupoOpcoes"), {10, 10, 481, 21});
    // The activated signal comes only from the user's choice, not from setCurrentIndex, so code
    // that sets an index must call the change method itself, as MostrarPrimeiroGrupo and FormShow
    // do.
    connect(cbxPref_GrupoOpcoes, &QComboBox::activated, this,
            [this](int indice) { cbxPref_GrupoOpcoesChange(indice); });
    pgcPreferencias =
        Controle<QStackedWidget>(this, QStringLiteral("pgcPreferencias"), {10, 40, 481, 241});

    // First page of the stack, index 0, matching the first entry of cbxPref_GrupoOpcoes. The pages
    // must be added in the order of those entries.
    auto* aplicativos = new QWidget(pgcPreferencias);
    for (int g = 0; g < GruposDeAplicativo; ++g) {
        const QString sufixo = QLatin1String(GruposDaTela[g].Sufixo);
        TGrupoDeAplicativo& grupo = Grupos[g];
        grupo.Grupo = Controle<QGroupBox>(aplicativos, QStringLiteral("gbxPref_") + sufixo,
                                          {0, g * (AlturaDoGrupo + 4), 481, AlturaDoGrupo});
        grupo.Modo = Controle<QComboBox>(
            grupo.Grupo, QStringLiteral("cbxPref_AssocAplic_") + sufixo, {10, 20, 461, 21});
        grupo.Rotulo = Controle<QLabel>(grupo.Grupo, QStringLiteral("lblPref_Aplic_") + sufixo,
                                        {10, 49, 60, 13});
        grupo.Aplicativo = Controle<QLineEdit>(
            grupo.Grupo, QStringLiteral("edtPref_DefAplicAssoc_") + sufixo, {75, 46, 368, 21});
        grupo.Aplicativo->setMaxLength(TamanhoDoAplicativo);
        grupo.Procurar = Controle<QToolButton>(
            grupo.Grupo, QStringLiteral("sbtProcurarApl_") + sufixo, {448, 46, 23, 21});
        grupo.Procurar->setText(QStringLiteral("..."));
        // g is captured by value, since the loop variable is gone by the time the signal arrives.
        connect(grupo.Modo, &QComboBox::activated, this,
                [this, g] { cbxPref_AssocAplicChange(g); });
        connect(grupo.Procurar, &QToolButton::clicked, this, [this, g] { sbtProcurarAplClick(g); });
    }
    pgcPreferencias->addWidget(aplicativos);

    auto* outras = new QWidget(pgcPreferencias);
    for (int o = 0; o < OpcoesGerais; ++o)
        Opcoes[o] = Controle<QCheckBox>(outras, QLatin1String(OpcoesDaTela[o].Nome),
                                        {10, 10 + o * 30, 461, 21});
    pgcPreferencias->addWidget(outras);

    bbtOk = Controle<QPushButton>(this, QStringLiteral("bbtOk"), {301, 293, 90, 28});
    bbtOk->setFont(FonteDosDialogos(11, true));
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, QStringLiteral("bbtCancel"), {401, 293, 90, 28});
    bbtCancel->setFont(FonteDosDialogos(11, true));
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmPrefere::reject);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
}

// Fills captions and values from copia_. It runs at each show, so the combo boxes are cleared
// before their items are added; otherwise the entries would double.
void TfrmPrefere::FormShow() {
    setWindowTitle(QStringLiteral("Preferencias"));
    cbxPref_GrupoOpcoes->clear();
    cbxPref_GrupoOpcoes->addItems(
        {Texto("Opciones del Botón Editar (asignar archivos)"), QStringLiteral("Otras opciones")});
    for (int g = 0; g < GruposDeAplicativo; ++g) {
        const TGrupoDaTela& tela = GruposDaTela[g];
        TGrupoDeAplicativo& grupo = Grupos[g];
        grupo.Grupo->setTitle(Texto(tela.Legenda));
        grupo.Modo->clear();
        grupo.Modo->addItems(
            {QStringLiteral("Use los ficheros asociados de la aplicación del registro de Windows"),
             Texto("Use la siguiente aplicación")});
        grupo.Rotulo->setText(Texto("Aplicación"));
        grupo.Procurar->setToolTip(QStringLiteral("Encontrar..."));
        // Any stored mode above 0 selects the second entry: a 7 from the ini file gives index 1,
        // and the call below then writes 1 back into copia_.
        grupo.Modo->setCurrentIndex(copia_.*tela.Modo > 0 ? 1 : 0);
        grupo.Aplicativo->setText(copia_.*tela.Aplicativo);
        // Needed because setCurrentIndex doesn't raise activated; without it the path controls
        // would not follow the loaded mode.
        cbxPref_AssocAplicChange(g);
    }
    for (int o = 0; o < OpcoesGerais; ++o) {
        Opcoes[o]->setText(Texto(OpcoesDaTela[o].Legenda));
        Opcoes[o]->setChecked(copia_.*OpcoesDaTela[o].Campo);
    }
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    MostrarPrimeiroGrupo();
    cbxPref_GrupoOpcoes->setFocus();
}

void TfrmPrefere::MostrarPrimeiroGrupo() {
    cbxPref_GrupoOpcoes->setCurrentIndex(0);
    cbxPref_GrupoOpcoesChange(0);
}

void TfrmPrefere::cbxPref_GrupoOpcoesChange(int indice) {
    pgcPreferencias->setCurrentIndex(indice);
}

// Puts the chosen mode into copia_ at once, unlike the paths and check boxes, which wait for
// bbtOkClick. The label, path and browse button show only in mode 1.
void TfrmPrefere::cbxPref_AssocAplicChange(int grupo) {
    TGrupoDeAplicativo& controles = Grupos[grupo];
    const int modo = controles.Modo->currentIndex();
    copia_.*GruposDaTela[grupo].Modo = static_cast<quint8>(modo);
    for (QWidget* parte :
         {static_cast<QWidget*>(controles.Rotulo), static_cast<QWidget*>(controles.Aplicativo),
          static_cast<QWidget*>(controles.Procurar)})
        parte->setVisible(modo == 1);
}

void TfrmPrefere::sbtProcurarAplClick(int grupo) {
    // A reference into copia_, so the assignment below changes the copy itself, and the edit is
    // then set to match.
    QString& aplicativo = copia_.*GruposDaTela[grupo].Aplicativo;
    const QString escolhido =
        ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
                                QStringLiteral("Aplicaciones (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|"
                                               "Todos los Archivos (*.*)|*.*"),
                                aplicativo, PastasDoPrograma.UltimaPastaUsada);
    if (escolhido.isEmpty()) return;
    aplicativo = escolhido.left(TamanhoDoAplicativo);
    Grupos[grupo].Aplicativo->setText(aplicativo);
}

// Checks one group and reports whether the dialog may close. A group using the registered
// application passes unchecked, even if its hidden path names nothing.
bool TfrmPrefere::VerificarGrupo(int grupo) {
    if (Grupos[grupo].Modo->currentIndex() != 1) return true;
    QLineEdit* edit = Grupos[grupo].Aplicativo;
    const QString aplicativo = RemoverEspacosDosLados(edit->text());
    const bool emBranco = aplicativo.isEmpty();
    if (!emBranco && ArquivoExiste(aplicativo)) return true;
    ExibirMensagem(QStringLiteral("Error"),
                   emBranco ? QStringLiteral("Usted necesita seleccionar un archivo.")
                            : QStringLiteral("Error al abrir el archivo especificado."),
                   TTipoDeMensagem::Erro);
    // The paths are on the first page; if the second is showing, the field must be brought into
    // view before it takes the focus.
    MostrarPrimeiroGrupo();
    edit->setFocus();
    // With the rejected path selected, the first key typed replaces it.
    if (!emBranco) edit->selectAll();
    return false;
}

void TfrmPrefere::bbtOkClick() {
    // All groups are checked before any value is copied. The first failure keeps the dialog open,
    // so the user sees one message at a time.
    for (int g = 0; g < GruposDeAplicativo; ++g)
        if (!VerificarGrupo(g)) return;
    // The paths of groups in mode 0 are copied too, so a hidden path is kept for a later return to
    // mode 1.
    for (int g = 0; g < GruposDeAplicativo; ++g)
        copia_.*GruposDaTela[g].Aplicativo = Grupos[g].Aplicativo->text().left(TamanhoDoAplicativo);
    for (int o = 0; o < OpcoesGerais; ++o) copia_.*OpcoesDaTela[o].Campo = Opcoes[o]->isChecked();
    accept();
}

void TfrmPrefere::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Escape and the window's close button arrive here as well as Cancel. The 2 differs from both
// Accepted and Rejected, so callers should compare with Accepted, as ExibirPreferencias does.
void TfrmPrefere::reject() { done(2); }

// Reloads preferencias from the file before showing the dialog, so unsaved values held by the
// caller are replaced even if the user cancels. Cancelling writes nothing.
void ExibirPreferencias(const QString& arquivoIni, TEstrutPreferencias& preferencias) {
    platform::setBusyCursor(true);
    CarregarPreferencias(arquivoIni, preferencias);
    TfrmPrefere form(preferencias);
    // The busy cursor covers only loading and building; it must be off before the modal run, which
    // waits for the user.
    platform::setBusyCursor(false);
    platform::ModalPrompt pergunta;
    pergunta.title = QStringLiteral("Preferencias");
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = QStringLiteral("Aceptar");
    if (platform::modalHost().run(form, pergunta).result != QDialog::Accepted) return;
    preferencias = form.Preferencias();
    SalvarPreferencias(arquivoIni, preferencias);
}

}  // namespace editor
