/*
 * Shows the publish dialog and starts the run it sets up. FormShow fills the controls from the
 * saved preferences, and cbxTipoAplClick enables the ones the chosen type uses. bbtOkClick settles
 * the output folder, creates the work folder, copies the controls into Estado and calls
 * IniciarProcessoTransporte, which works inside that click until it ends. A Cancel click that
 * arrives meanwhile, once confirmed, only raises the stop flag in Estado. Afterwards the
 * preferences are saved and the dialog waits to be closed, or closes itself when the run was
 * stopped, and ExibirPublicarProjeto reads the outcome from Estado.
 */
#include "editor/publish/mPublicar.h"

#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "editor/publish/mTransporte.h"
#include "platform/modal.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/fExpfilesel.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace editor {
namespace {

constexpr int TamanhoDaPasta = 250;
// The address and user limits are applied twice: as the longest text the upload fields take, and
// again as a cut when GuardarPreferencias stores them.
constexpr int TamanhoDoEndereco = 192;
constexpr int TamanhoDoUsuario = 128;

// The types the list offers, each with its caption; every entry holds its
// type number. The web package is not offered (see TTipoDeAplicacao).
struct TTipoOferecido {
    int Tipo;
    const char* Legenda;
};
// Leaving out type 4 makes position and number part from the fifth entry on: SWF stands at index 4
// but is type 5. So the type is read with currentData and selected with findData, not by position.
constexpr TTipoOferecido TiposDeAplicacao[] = {
    {AplicacaoCD, "CDROM - crea una aplicación a ser presentada del CD"},
    {AplicacaoExecutavel, "EXE - crea un archivo ejecutable comprimido"},
    {AplicacaoProtetorDeTela, "SCR - crea un protector de pantalla"},
    {AplicacaoImagens, "JPG - guarda cada página como una imagen"},
    {AplicacaoSWF, "SWF - crea una película Flash con su página HTML"},
    {AplicacaoGIF, "GIF - crea una animación GIF"},
    {AplicacaoAVI, "AVI - crea un video AVI"},
};

// The values are tab positions, so they must follow the order in which CriarControles adds the
// pages and FormShow lists their captions.
enum Aba { AbaTipo, AbaOpcoes, AbaWeb, AbaFlash, AbaGifVideo };

QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }

// Makes a named child of dono at a fixed place; dono owns it. For classes that are neither buttons
// nor labels, such as line edits, legenda is left unused.
template <class W>
W* Controle(QWidget* dono, const char* nome, QRect area, const char* legenda = nullptr) {
    auto* controle = new W(dono);
    controle->setObjectName(QLatin1String(nome));
    controle->setGeometry(area);
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel> ||
                  std::is_same_v<W, QGroupBox>) {
        if (legenda) controle->setText(Texto(legenda));
    }
    return controle;
}

// A group box has a title and no setText, so it needs its own version, placed before the first
// call that uses it.
template <>
QGroupBox* Controle<QGroupBox>(QWidget* dono, const char* nome, QRect area, const char* legenda) {
    auto* grupo = new QGroupBox(dono);
    grupo->setObjectName(QLatin1String(nome));
    grupo->setGeometry(area);
    if (legenda) grupo->setTitle(Texto(legenda));
    return grupo;
}

// Keeps a caption enabled as its control is, so that it greys with it.
class TRotuloQueAcompanha final : public QObject {
public:
    // Parented to the caption, so it goes with it. The state is copied once here because
    // EnabledChange comes only on later changes.
    TRotuloQueAcompanha(QLabel* rotulo, QWidget* controle) : QObject(rotulo), rotulo_(rotulo) {
        controle->installEventFilter(this);
        rotulo->setEnabled(controle->isEnabled());
    }
    bool eventFilter(QObject* controle, QEvent* evento) override {
        // The event also comes when a parent is enabled or disabled, and isEnabled then already
        // counts the parent in.
        if (evento->type() == QEvent::EnabledChange)
            rotulo_->setEnabled(static_cast<QWidget*>(controle)->isEnabled());
        return false;
    }

private:
    QLabel* rotulo_;
};

// A control's caption, whose marked letter takes the focus to the control
// and which greys with it.
QLabel* Rotulo(QWidget* dono, const char* nome, QRect area, const char* legenda,
               QWidget* controle) {
    auto* rotulo = Controle<QLabel>(dono, nome, area, legenda);
    rotulo->setBuddy(controle);
    new TRotuloQueAcompanha(rotulo, controle);
    return rotulo;
}

QSpinBox* Numero(QWidget* dono, const char* nome, QRect area, int minimo, int maximo, int valor) {
    auto* numero = Controle<QSpinBox>(dono, nome, area);
    // The range comes first because setValue cuts to it: under a spin box's default range of 0 to
    // 99, a value of 1000 would become 99.
    numero->setRange(minimo, maximo);
    numero->setValue(valor);
    return numero;
}

// Qt draws the current tab even when it is hidden, from the empty
// rectangle a hidden tab has, so a fragment of its caption showed over the
// first tab's corner: the bar draws only the tabs it shows.
class TEstiloDaBarraDeAbas final : public QProxyStyle {
public:
    void drawControl(ControlElement elemento, const QStyleOption* opcao, QPainter* pintor,
                     const QWidget* controle) const override {
        if (elemento == CE_TabBarTab && opcao->rect.isEmpty()) return;
        QProxyStyle::drawControl(elemento, opcao, pintor, controle);
    }
};

// Either slash counts as an ending. An empty folder becomes "/", which ObterPastaDePublicacao
// replaces, as the choice was 3 characters or fewer.
QString ComSeparador(const QString& pasta) {
    return pasta.endsWith(u'/') || pasta.endsWith(u'\\') ? pasta : pasta + u'/';
}

}  // namespace

// Turns a chosen folder into the output folder, whose path ends with the project's name plus
// sufixo. With the project C:/obras/curso.prj and a sufixo of "_out", cauda is "curso_out/": the
// choice D:/saida becomes D:/saida/curso_out/, and passing that result in again changes nothing.
// That matters because the folder goes through here both after browsing and on Accept.
QString ObterPastaDePublicacao(const QString& escolhida, const QString& sufixo,
                               const TEstrutPreferencias& preferencias, bool usarSempre) {
    const QString arquivo = Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto;
    const QString semExtensao = paths::changeExtension(arquivo, QString());
    const QString cauda = paths::fileName(semExtensao) + sufixo + u'/';
    QString pasta = ComSeparador(escolhida.trimmed());
    // Choices on a: or b:, and those of 3 characters or fewer, such as a blank or D:/, are
    // replaced: by the saved folder when usarSempre is set and one exists, else by a folder beside
    // the project.
    if (escolhida.startsWith(QLatin1String("a:")) || escolhida.startsWith(QLatin1String("b:")) ||
        escolhida.trimmed().size() <= 3)
        pasta = usarSempre && !preferencias.PastaDePublicacao.isEmpty()
                    ? ComSeparador(preferencias.PastaDePublicacao)
                    : semExtensao + sufixo + u'/';
    // Compared normalised and without case, so that D:/saida/CURSO_OUT/ counts as ending with the
    // tail and gets no second one.
    if (!paths::normalize(pasta).endsWith(cauda, Qt::CaseInsensitive)) pasta += cauda;
    // cleanPath drops the final slash; bbtOkClick appends the data folder's name straight to the
    // result, so it is put back.
    return QDir::cleanPath(paths::normalize(pasta)) + u'/';
}

// Makes the work folder and, inside it, the data folder under the name it has in pasta.
// pastaDeDados must begin with pasta, since its name is what remains after pasta's length:
// D:/saida/curso_out/ and D:/saida/curso_out/dados/ leave "dados/". On failure the user is told
// and the caller gets false.
bool CriarPastasDePublicacao(const QString& pasta, const QString& pastaDeDados) {
    const QString nome = paths::changeExtension(
        paths::fileName(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto), QString());
    const QString trabalho = PastaDeTrabalhoDaPublicacao(pasta);
    // Checked before anything is deleted, so a folder that fails the check loses nothing.
    bool ok = PastaDePublicacaoValida(pasta, nome);
    if (ok) {
        // What a run that could not end left behind.
        if (QFileInfo::exists(trabalho)) ExcluirPasta(trabalho);
        // mkdir fails on a folder that already exists and makes one level only, so leftovers must
        // be gone and the work folder must come before the data folder in it.
        ok = !QFileInfo::exists(trabalho) && QDir().mkdir(trabalho) &&
             QDir().mkdir(trabalho + pastaDeDados.mid(pasta.size()));
    }
    if (!ok)
        ExibirMensagem(QStringLiteral("Error"),
                       QStringLiteral("Error al crear el directorio especificado."),
                       TTipoDeMensagem::Erro);
    return ok;
}

TfrmPublicar::TfrmPublicar(TEstadoDoEditor& editor, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      editor_(editor) {
    setObjectName(QStringLiteral("frmPublicar"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(457, 393);
    CriarControles();
    // Called from inside the run to update the label and the bar. FormShow resets Estado but
    // carries both callbacks over.
    Estado.Avisos.Etapa = [this](const QString& texto) { lblMsg->setText(texto); };
    Estado.Avisos.Progresso = [this](int posicao, int maximo) {
        PBar1->setMaximum(maximo);
        PBar1->setValue(posicao);
    };
}

void TfrmPublicar::CriarControles() {
    pgcPublicar = Controle<QTabWidget>(this, "pgcPublicar", {8, 8, 441, 297});
    auto* tipo = new QWidget;
    auto* opcoes = new QWidget;
    auto* web = new QWidget;
    auto* flash = new QWidget;
    auto* gifVideo = new QWidget;
    for (QWidget* aba : {tipo, opcoes, web, flash, gifVideo}) pgcPublicar->addTab(aba, QString());
    // Made after the tab widget, so the dialog deletes it after the bar that
    // uses it.
    auto* estilo = new TEstiloDaBarraDeAbas;
    // setStyle does not take ownership, so the dialog is made the owner.
    estilo->setParent(this);
    pgcPublicar->tabBar()->setStyle(estilo);

    gbxPasta = Controle<QGroupBox>(tipo, "gbxPasta", {8, 8, 417, 137});
    edtPasta = Controle<QLineEdit>(gbxPasta, "edtPasta", {10, 22, 370, 21});
    edtPasta->setMaxLength(TamanhoDaPasta);
    sbtProcurarPasta =
        Controle<QToolButton>(gbxPasta, "sbtProcurarPasta", {384, 22, 23, 21}, "...");
    cbxUsarPastaComoPadrao = Controle<QCheckBox>(
        gbxPasta, "cbxUsarPastaComoPadrao", {10, 50, 397, 21}, "&Usar siempre este directorio");
    cbxAbrirAposCompilar = Controle<QCheckBox>(gbxPasta, "cbxAbrirAposCompilar", {10, 76, 397, 21},
                                               "Abrir el direct&orio después de la compilación");
    cbxGravarNoCDAposCompilar = Controle<QCheckBox>(
        gbxPasta, "cbxGravarNoCDAposCompilar", {10, 102, 397, 21},
        "&Grabar en CD o DVD el contenido del directorio después de la compilación");
    lblTipoApl = Controle<QLabel>(tipo, "lblTipoApl", {8, 160, 417, 16},
                                  "&Seleccione el tipo de aplicación que será creada");
    cbxTipoApl = Controle<QComboBox>(tipo, "cbxTipoApl", {8, 180, 417, 21});
    for (const TTipoOferecido& tipo : TiposDeAplicacao)
        cbxTipoApl->addItem(Texto(tipo.Legenda), tipo.Tipo);
    lblTipoApl->setBuddy(cbxTipoApl);

    auto* itens = Controle<QGroupBox>(opcoes, "gbxItens", {8, 8, 417, 110},
                                      " Agregar los siguientes items a la aplicación ");
    cbxIncluirFontes =
        Controle<QCheckBox>(itens, "cbxIncluirFontes", {10, 22, 397, 21}, "Fue&ntes del Windows");
    cbxIncluirArqExe =
        Controle<QCheckBox>(itens, "cbxIncluirArqExe", {10, 48, 397, 21}, "Archivos &ejecutables");
    cbxIncluirOCXFlash =
        Controle<QCheckBox>(itens, "cbxIncluirOCXFlash", {10, 74, 397, 21}, "Plug-ins &Flash");
    chkMsgEspera =
        Controle<QCheckBox>(opcoes, "chkMsgEspera", {8, 126, 417, 21},
                            "&Mostrar el siguiente mensaje mientras la aplicación está a cargar");
    memMsgEspera = Controle<QPlainTextEdit>(opcoes, "memMsgEspera", {8, 150, 417, 80});
    memMsgEspera->setPlainText(
        Texto("Por favor espere...\n\nEl Quillor está abriendo y inicializando la aplicación."));

    auto* grupoWeb = Controle<QGroupBox>(web, "gbxWeb", {8, 8, 417, 250}, " WEB ");
    chkInformarURL = Controle<QCheckBox>(
        grupoWeb, "chkInformarURL", {10, 22, 397, 21},
        "&Ejecutar esta aplicación de la siguiente dirección (URL o directorio)");
    edtInformarURL = Controle<QLineEdit>(grupoWeb, "edtInformarURL", {26, 46, 381, 21});
    edtInformarURL->setMaxLength(TamanhoDoEndereco);
    chkUpload = Controle<QCheckBox>(
        grupoWeb, "chkUpload", {10, 76, 397, 21},
        "Ca&rgar los archivos del directorio de publicación en su servidor web");
    const char* const rotulos[] = {"&Servidor", "&Directorio", "&Usuario", "C&ontraseña"};
    const char* const nomes[] = {"edtUpload_Host", "edtUpload_Folder", "edtUpload_User",
                                 "edtUpload_Pwd"};
    // The three arrays go together by index, and the pointers to the members let the loop set
    // them. Rows are 28 pixels apart, at 104, 132, 160 and 188; the first two fields take 192
    // characters, the user and password 128.
    QLineEdit** campos[] = {&edtUpload_Host, &edtUpload_Folder, &edtUpload_User, &edtUpload_Pwd};
    for (int i = 0; i < 4; ++i) {
        *campos[i] = Controle<QLineEdit>(grupoWeb, nomes[i], {110, 104 + i * 28, 297, 21});
        (*campos[i])->setMaxLength(i < 2 ? TamanhoDoEndereco : TamanhoDoUsuario);
        lblUpload.append(
            Rotulo(grupoWeb, "lblUpload", {26, 106 + i * 28, 80, 16}, rotulos[i], *campos[i]));
    }
    edtUpload_Pwd->setEchoMode(QLineEdit::Password);

    auto* grupoFlash = Controle<QGroupBox>(flash, "gbxFlash", {8, 8, 417, 120}, " Flash ");
    chkAddBotoesNaveg = Controle<QCheckBox>(grupoFlash, "chkAddBotoesNaveg", {10, 22, 397, 21},
                                            "Agregar botones de &navegación");
    updnQualidade = Numero(grupoFlash, "updnQualidade", {220, 50, 80, 21}, 1, 100, 100);
    Rotulo(grupoFlash, "lblQualidade", {10, 52, 200, 16}, "Cali&dad del cuadros (%)",
           updnQualidade);
    updnFrameRate = Numero(grupoFlash, "updnFrameRate", {220, 80, 80, 21}, 1, 120, 20);
    Rotulo(grupoFlash, "lblFrameRate", {10, 82, 200, 16}, "Cuadros por segundo (&fps)",
           updnFrameRate);

    auto* grupoGif = Controle<QGroupBox>(gifVideo, "gbxGif", {8, 8, 417, 80}, " GIF ");
    chkRepetirGIF =
        Controle<QCheckBox>(grupoGif, "chkRepetirGIF", {10, 22, 397, 21}, "&Repetir la animación");
    chkRepetirGIF->setChecked(true);
    updnDuracaoQuadro_GIF =
        Numero(grupoGif, "updnDuracaoQuadro_GIF", {220, 50, 80, 21}, 1, 30000, 1000);
    Rotulo(grupoGif, "lblDuracaoQuadro_GIF", {10, 52, 200, 16}, "&Duración de los cuadros (ms)",
           updnDuracaoQuadro_GIF);
    auto* grupoVideo = Controle<QGroupBox>(gifVideo, "gbxVideo", {8, 96, 417, 140}, " Video ");
    chkDefSomAVI = Controle<QCheckBox>(grupoVideo, "chkDefSomAVI", {10, 22, 397, 21},
                                       "Agr&egar archivo de música (formato WAV)");
    edtDefSomAVI = Controle<QLineEdit>(grupoVideo, "edtDefSomAVI", {26, 46, 354, 21});
    sbtDefSomAVI = Controle<QToolButton>(grupoVideo, "sbtDefSomAVI", {384, 46, 23, 21}, "...");
    cbxFormatoCores = Controle<QComboBox>(grupoVideo, "cbxFormatoCores", {220, 76, 187, 21});
    Rotulo(grupoVideo, "lblFormatoCores", {10, 78, 200, 16}, "&Formato de colores",
           cbxFormatoCores);
    // LerOpcoes stores the position as FormatoCores, so the order must stay 4, 8 and 32 bit for 0,
    // 1 and 2.
    cbxFormatoCores->addItems({QStringLiteral("4 bit (16 colores)"),
                               QStringLiteral("8 bit (256 colores)"),
                               QStringLiteral("32 bit (colores verdaderos)")});
    updnDuracaoQuadro_Video =
        Numero(grupoVideo, "updnDuracaoQuadro_Video", {220, 106, 80, 21}, 1, 30000, 1000);
    Rotulo(grupoVideo, "lblDuracaoQuadro_Video", {10, 108, 200, 16}, "Duración de los cuadros (ms)",
           updnDuracaoQuadro_Video);

    lblMsg = Controle<QLabel>(this, "lblMsg", {8, 312, 441, 16});
    PBar1 = Controle<QProgressBar>(this, "PBar1", {8, 332, 441, 16});
    PBar1->setTextVisible(false);
    bbtOk = Controle<QPushButton>(this, "bbtOk", {259, 356, 90, 28});
    bbtOk->setFont(FonteDosDialogos(11, true));
    bbtOk->setDefault(true);
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {359, 356, 90, 28});
    bbtCancel->setFont(FonteDosDialogos(11, true));
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});

    // Ctrl+Tab and Ctrl+Shift+Tab go through every tab, the hidden ones
    // too, whatever control has the focus (the type list would take the
    // keys for a search of its own).
    const std::pair<QKeySequence, int> passos[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1}};
    // Qt gives Shift+Tab as Key_Backtab, with or without Shift among the modifiers, hence the two
    // entries for going back.
    for (const auto& [tecla, passo] : passos)
        connect(new QShortcut(tecla, this), &QShortcut::activated, this,
                [this, passo = passo] { MudarDeAba(passo); });
    // Connected once every control exists: adding the first type already moves the list's index
    // from -1 to 0, and cbxTipoAplClick uses controls of several tabs that are made after the
    // list.
    connect(cbxTipoApl, &QComboBox::currentIndexChanged, this, [this] { cbxTipoAplClick(); });
    for (QCheckBox* caixa : {chkInformarURL, chkUpload, chkDefSomAVI})
        connect(caixa, &QCheckBox::toggled, this, [this, caixa](bool marcada) {
            // Enables the box's fields first, since a disabled field does not take the focus.
            cbxTipoAplClick();
            if (!marcada) return;
            if (caixa == chkInformarURL) edtInformarURL->setFocus();
            if (caixa == chkUpload) edtUpload_Host->setFocus();
        });
    connect(sbtProcurarPasta, &QToolButton::clicked, this, [this] { sbtProcurarPastaClick(); });
    connect(sbtDefSomAVI, &QToolButton::clicked, this, [this] { sbtDefSomAVIClick(); });
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    connect(bbtCancel, &QPushButton::clicked, this, [this] { bbtCancelClick(); });
}

// The next tab's page is shown, with the focus on its first control that
// takes it, so the keys work there as on a tab chosen by a click.
void TfrmPublicar::MudarDeAba(int passo) {
    const int abas = pgcPublicar->count();
    // Adding the count keeps the sum from going negative: back from tab 0 is (0 - 1 + 5) % 5 = 4,
    // and on from tab 4 is (4 + 1 + 5) % 5 = 0.
    pgcPublicar->setCurrentIndex((pgcPublicar->currentIndex() + passo + abas) % abas);
    QWidget* pagina = pgcPublicar->currentWidget();
    // The focus chain is a ring through the whole window, so the search ends when it is back at
    // the page, and isAncestorOf skips the controls of other pages.
    for (QWidget* controle = pagina->nextInFocusChain(); controle != pagina;
         controle = controle->nextInFocusChain()) {
        if (pagina->isAncestorOf(controle) && controle->isEnabled() && controle->isVisible() &&
            (controle->focusPolicy() & Qt::TabFocus)) {
            controle->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // Nothing on the page can take the focus, as on the Flash page while EXE is chosen and its
    // controls are disabled.
    pgcPublicar->setFocus(Qt::TabFocusReason);
}

void TfrmPublicar::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Spontaneous events come from the window system, for example when a minimised window returns;
    // running FormShow on those would wipe Estado and the choices made.
    if (!evento->spontaneous()) FormShow();
}

void TfrmPublicar::FormShow() {
    setWindowTitle(QStringLiteral("Publicar Proyecto"));
    const char* const abas[] = {"Tipo de Aplicación", "Opciones Generales", "WEB", "Flash",
                                "GIF && Video"};
    for (int i = 0; i < pgcPublicar->count(); ++i) pgcPublicar->setTabText(i, Texto(abas[i]));
    gbxPasta->setTitle(QStringLiteral(" Compilar este proyecto en el siguiente directorio "));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    sbtProcurarPasta->setToolTip(QStringLiteral("Encontrar..."));
    sbtDefSomAVI->setToolTip(QStringLiteral("Encontrar..."));
    // Burning a disc and the wait message are kept but not offered; the
    // Flash-enabled player is chosen from the web and Flash options when
    // those are shown.
    for (QWidget* oculto : std::initializer_list<QWidget*>{
             cbxGravarNoCDAposCompilar, cbxIncluirOCXFlash, chkMsgEspera, memMsgEspera})
        oculto->hide();
    // A hidden tab keeps its position, so the Aba values stay valid and MudarDeAba can still go to
    // it.
    for (int aba : {AbaWeb, AbaFlash, AbaGifVideo}) pgcPublicar->setTabVisible(aba, false);

    const TAvisosDaPublicacao avisos = Estado.Avisos;
    // The new record has no callbacks, so Avisos is carried over. Its stop flag starts as true,
    // which makes closing without a run count as rejected.
    Estado = TEstadoDaPublicacao();
    Estado.Avisos = avisos;
    lblMsg->clear();
    TEstrutPreferencias& preferencias = editor_.PreferenciasDoEditor;
    CarregarPreferencias(editor_.ArquivoIni, preferencias);
    cbxUsarPastaComoPadrao->setChecked(preferencias.UsarPastaComoPadrao);
    cbxAbrirAposCompilar->setChecked(preferencias.AbrirPastaAposCompilar);
    cbxGravarNoCDAposCompilar->setChecked(preferencias.GravarNoCDAposCompilar);
    edtInformarURL->setText(preferencias.AppWebInformarURL);
    edtUpload_Host->setText(preferencias.Upload_Host);
    edtUpload_Folder->setText(preferencias.Upload_Folder);
    edtUpload_User->setText(preferencias.Upload_User);
    edtUpload_Pwd->setText(preferencias.Upload_Pwd);
    const QString arquivo = Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto;
    edtPasta->setText(preferencias.UsarPastaComoPadrao && !preferencias.PastaDePublicacao.isEmpty()
                          ? preferencias.PastaDePublicacao
                          : paths::changeExtension(arquivo, QString()) +
                                QLatin1String(SufixoDaPastaDePublicacao));

    cbxTipoApl->setCurrentIndex(cbxTipoApl->findData(int(AplicacaoExecutavel)));
    cbxFormatoCores->setCurrentIndex(2);
    // Called outright because setCurrentIndex signals only a change, and EXE may already have been
    // chosen.
    cbxTipoAplClick();
    pgcPublicar->setCurrentIndex(AbaTipo);
    cbxTipoApl->setFocus();
}

// Enables the controls the chosen type uses and disables the rest, after a change of type or of a
// box that opens a field. Disabling does not clear a box or a text: it stays and comes back into
// use with the type.
void TfrmPublicar::cbxTipoAplClick() {
    const int tipo = cbxTipoApl->currentData().toInt();
    // Each call sets the quality anew: 50 for SWF, 100 for the others, whose quality field is
    // disabled, so LerOpcoes reads 100 for them.
    updnQualidade->setValue(tipo == AplicacaoSWF ? 50 : 100);
    const bool web = tipo == AplicacaoWeb, swf = tipo == AplicacaoSWF;
    const bool gif = tipo == AplicacaoGIF, avi = tipo == AplicacaoAVI;
    for (QWidget* controle :
         {static_cast<QWidget*>(chkInformarURL), static_cast<QWidget*>(chkUpload)})
        controle->setEnabled(web);
    edtInformarURL->setEnabled(web && chkInformarURL->isChecked());
    for (QWidget* controle :
         {static_cast<QWidget*>(edtUpload_Host), static_cast<QWidget*>(edtUpload_Folder),
          static_cast<QWidget*>(edtUpload_User), static_cast<QWidget*>(edtUpload_Pwd)})
        controle->setEnabled(web && chkUpload->isChecked());
    for (QWidget* controle :
         {static_cast<QWidget*>(chkAddBotoesNaveg), static_cast<QWidget*>(updnQualidade),
          static_cast<QWidget*>(updnFrameRate)})
        controle->setEnabled(swf);
    for (QWidget* controle :
         {static_cast<QWidget*>(chkRepetirGIF), static_cast<QWidget*>(updnDuracaoQuadro_GIF)})
        controle->setEnabled(gif);
    for (QWidget* controle :
         {static_cast<QWidget*>(chkDefSomAVI), static_cast<QWidget*>(cbxFormatoCores),
          static_cast<QWidget*>(updnDuracaoQuadro_Video)})
        controle->setEnabled(avi);
    const bool som = avi && chkDefSomAVI->isChecked();
    edtDefSomAVI->setEnabled(som);
    sbtDefSomAVI->setEnabled(som);
}

void TfrmPublicar::sbtProcurarPastaClick() {
    const QString pasta =
        ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Directorio"), SeletorPasta, false, 0,
                                QString(), QString(), edtPasta->text());
    if (pasta.isEmpty()) return;
    edtPasta->setText(ObterPastaDePublicacao(pasta, QLatin1String(SufixoDaPastaDePublicacao),
                                             editor_.PreferenciasDoEditor,
                                             cbxUsarPastaComoPadrao->isChecked()));
    bbtOk->setFocus();
}

void TfrmPublicar::sbtDefSomAVIClick() {
    QString inicio = edtDefSomAVI->text();
    // Only this copy is expanded, to find the folder to start in; the field keeps its text until a
    // file is chosen.
    ExpandirMacros(inicio, true);
    const QString pasta =
        inicio.trimmed().isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(inicio);
    const QString arquivo =
        ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
                                QStringLiteral("Audio Wave (*.wav)|*.wav"), QString(), pasta);
    // An empty name has no .wav extension either, so this one test covers both a cancelled choice
    // and a file of another type.
    if (paths::extension(arquivo).compare(QLatin1String(".wav"), Qt::CaseInsensitive) != 0) return;
    edtDefSomAVI->setText(arquivo);
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(arquivo);
}

TOpcoesDaPublicacao TfrmPublicar::LerOpcoes() const {
    TOpcoesDaPublicacao opcoes;
    opcoes.Tipo = cbxTipoApl->currentData().toInt();
    opcoes.IncluirFontes = cbxIncluirFontes->isChecked();
    opcoes.IncluirArqExe = cbxIncluirArqExe->isChecked();
    opcoes.IncluirOCXFlash = cbxIncluirOCXFlash->isChecked();
    opcoes.PastaDoPrograma = PastasDoPrograma.PastaDoPrograma;
    opcoes.Qualidade = updnQualidade->value();
    opcoes.FrameRate = updnFrameRate->value();
    opcoes.AddBotoesNaveg = chkAddBotoesNaveg->isChecked();
    opcoes.RepetirGIF = chkRepetirGIF->isChecked();
    opcoes.DuracaoQuadroGIF = updnDuracaoQuadro_GIF->value();
    opcoes.DuracaoQuadroVideo = updnDuracaoQuadro_Video->value();
    opcoes.FormatoCores = cbxFormatoCores->currentIndex();
    // A box ticked for AVI stays ticked when another type is chosen, only disabled, so both are
    // tested.
    opcoes.DefSomAVI = chkDefSomAVI->isEnabled() && chkDefSomAVI->isChecked();
    opcoes.SomAVI = edtDefSomAVI->text();
    opcoes.AbrirAposCompilar = cbxAbrirAposCompilar->isChecked();
    opcoes.Upload = chkUpload->isChecked();
    opcoes.InformarURL = edtInformarURL->text();
    return opcoes;
}

void TfrmPublicar::bbtOkClick() {
    if (executada_) {
        accept();
        return;
    }
    TEstrutPreferencias& preferencias = editor_.PreferenciasDoEditor;
    edtPasta->setText(ObterPastaDePublicacao(edtPasta->text(),
                                             QLatin1String(SufixoDaPastaDePublicacao), preferencias,
                                             cbxUsarPastaComoPadrao->isChecked()));
    Estado.PastaDePublicacao = edtPasta->text();
    Estado.PastaDeDadosDaPublicacao =
        Estado.PastaDePublicacao + QLatin1String(MarcaDaPastaDeDados) + u'/';
    // Nothing has been marked as started yet, so the user can correct the folder and try again.
    if (!CriarPastasDePublicacao(Estado.PastaDePublicacao, Estado.PastaDeDadosDaPublicacao)) return;
    // Read before the tabs are disabled below: LerOpcoes tests whether chkDefSomAVI is enabled,
    // which is false once pgcPublicar is disabled, and the sound would be lost.
    Estado.Opcoes = LerOpcoes();
    // Set before the run starts, since from now on bbtCancelClick and reject must ask about
    // stopping instead of closing.
    Estado.PublicacaoEmAndamento = true;
    Estado.PublicacaoInterrompida = false;
    executada_ = true;
    for (QWidget* controle : {static_cast<QWidget*>(bbtOk), static_cast<QWidget*>(gbxPasta),
                              static_cast<QWidget*>(pgcPublicar)})
        controle->setEnabled(false);
    // Does not return until the run is over; Cancel clicks come in through the messages the run
    // pumps.
    IniciarProcessoTransporte(Estado);
    platform::setBusyCursor(false);
    // PublicacaoEmAndamento is left set for ExibirPublicarProjeto, so a disabled Cancel is what
    // tells reject that the run is over and the dialog may close.
    bbtCancel->setEnabled(false);
    bbtOk->setText(QStringLiteral("C&errar"));
    bbtOk->setEnabled(true);
    bbtOk->setFocus();
    GuardarPreferencias();
    if (Estado.PublicacaoInterrompida) close();
}

void TfrmPublicar::GuardarPreferencias() {
    TEstrutPreferencias& preferencias = editor_.PreferenciasDoEditor;
    preferencias.UsarPastaComoPadrao = cbxUsarPastaComoPadrao->isChecked();
    preferencias.AbrirPastaAposCompilar = cbxAbrirAposCompilar->isChecked();
    preferencias.GravarNoCDAposCompilar = cbxGravarNoCDAposCompilar->isChecked();
    preferencias.AppWebInformarURL = edtInformarURL->text().left(TamanhoDoEndereco);
    preferencias.Upload_Host = edtUpload_Host->text().left(TamanhoDoEndereco);
    preferencias.Upload_Folder = edtUpload_Folder->text().left(TamanhoDoEndereco);
    preferencias.Upload_User = edtUpload_User->text().left(TamanhoDoUsuario);
    preferencias.Upload_Pwd = edtUpload_Pwd->text().left(TamanhoDoUsuario);
    // Unticked, the folder saved earlier stays in the preferences.
    if (cbxUsarPastaComoPadrao->isChecked())
        preferencias.PastaDePublicacao = edtPasta->text().left(TamanhoDoEndereco);
    SalvarPreferencias(editor_.ArquivoIni, preferencias);
}

// Without a run it closes the dialog through reject. During one, the click comes from the run's
// own message pump, so the run stands still until the question is answered; a yes only sets the
// flag, and the run ends when it next looks at it.
void TfrmPublicar::bbtCancelClick() {
    if (!Estado.PublicacaoEmAndamento) {
        reject();
        return;
    }
    if (ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("¿Usted realmente quiere detener el funcionamiento?"),
                       TTipoDeMensagem::AvisoSimNao) != TRespostaDaMensagem::Sim)
        return;
    Estado.PublicacaoInterrompida = true;
    platform::setBusyCursor(true);
}

// Esc and the close box while a run goes on ask to stop it, like Cancel.
void TfrmPublicar::reject() {
    // Cancel is enabled only until the run ends, and a finished run must close without asking.
    if (Estado.PublicacaoEmAndamento && bbtCancel->isEnabled()) {
        bbtCancelClick();
        return;
    }
    FormCloseQuery();
    QDialog::reject();
}

void TfrmPublicar::closeEvent(QCloseEvent* evento) {
    FormCloseQuery();
    evento->accept();
}

void TfrmPublicar::FormCloseQuery() {
    Estado.ArquivosDaPublicacao.clear();
    Estado.FilaDeProjetosAPublicar.clear();
    setResult(Estado.PublicacaoInterrompida ? QDialog::Rejected : QDialog::Accepted);
}

bool ExibirPublicarProjeto(TEstadoDoEditor& editor) {
    platform::setBusyCursor(true);
    // A new dialog for each call, since executada_ stays set after a run and the Accept button
    // then only closes.
    TfrmPublicar form(editor);
    platform::setBusyCursor(false);
    platform::ModalPrompt pergunta;
    pergunta.title = QStringLiteral("Publicar Proyecto");
    pergunta.defaultResult = QDialog::Rejected;
    pergunta.defaultCaption = QStringLiteral("Cancelar");
    platform::modalHost().run(form, pergunta);
    // Read from Estado and not from the dialog's result, because QDialog::reject sets Rejected
    // even when Esc closes the dialog after a finished run. Both flags are needed: the first tells
    // that a run was started, the second that it was not stopped.
    return form.Estado.PublicacaoEmAndamento && !form.Estado.PublicacaoInterrompida;
}

}  // namespace editor
