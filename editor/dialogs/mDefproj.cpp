/*
 * Builds the project properties dialog and moves values between its controls and the settings
 * record of the open document. The constructor creates the four tabs once, and each showing runs
 * FormShow, which reloads the controls from the record. While the dialog is open, the handlers
 * only keep the controls in step with one another: name with folders, picture with page size and
 * colour, style with enabled controls. bbtOkClick is the way back: it checks the page size, saves
 * a new project, scales the objects and then writes the fields. ExibirPropriedadesProjeto wraps
 * all this for callers and reports whether the changes were applied.
 */
#include "editor/dialogs/mDefproj.h"

#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mFiltroDeTexto.h"
#include "editor/mArqfunc.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/VexColorPanel.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace editor {
namespace {

// Tab indexes. They must follow the order in which the constructor adds the pages and FormShow
// lists the captions, because Recusar and FormShow select tabs by these numbers.
enum TAba : int { AbaIdentificacao = 0, AbaJanela = 1, AbaFormato = 2, AbaConfiguracoes = 3 };

constexpr int TamanhoDoTitulo = 100;
constexpr int TamanhoDaImagem = 200;
// The set includes both slashes, the colon and the dot, which would change the meaning of the path
// that is built by joining the folder and the name.
const QString CaracteresProibidosNoNome = QStringLiteral("*,./:;<>?\\|");

// The position in this list is the value stored in EstiloDaJanela, and cbxEstiloJanelaChange tests
// the same numbers. Reordering the entries would change the style of projects already saved, so a
// new style belongs at the end.
const QStringList Estilos = {
    QStringLiteral("Normal"),
    QStringLiteral("Normal con botón Cerrar"),
    QStringLiteral("Formato personalizado - No-Movible"),
    QStringLiteral("Formato personalizado - Movible"),
    QStringLiteral("Kiosco"),
};

using P = TEstrutPropPrj;
// One check box of the settings tab, tied to its bool in the record by a pointer to member. This
// lets FormShow and bbtOkClick load and store the options with a plain loop over the table.
struct TOpcaoDoProjeto {
    const char* Nome;
    const char* Legenda;
    bool P::*Campo;
    int Grupo;  // into GruposDeOpcoes
};
// Captions by group number. A new group also needs a height in CriarConfiguracoes, whose array is
// indexed the same way.
const char* const GruposDeOpcoes[] = {
    " Opciones generales del proyecto ",
    " Cuando la presentación del proyecto pasa fuera de Vextrona ",
    " Habilitar menú de contexto en los siguientes objetos ",
};
// Entry o describes the check box Opcoes[o], so the two share one order. The size is fixed by
// OpcoesDoProjeto: an extra entry fails to compile, but a missing one would leave a null name and
// a null member pointer at the end.
constexpr TOpcaoDoProjeto OpcoesDaTela[OpcoesDoProjeto] = {
    {"cbxZerarVariaveis", "Iniciali&zar todas las variables antes de la presentación",
     &P::LimparVariaveisAoIniciar, 0},
    {"cbxSuspenderSom", "&Suspender sonido y música después de la presentación",
     &P::PararSomAoFinal, 0},
    {"cbxAjustarTamJan", "Aj&ustar el tamaño de la ventana de la aplicación automáticamente",
     &P::AjustarATela, 1},
    {"cbxPermitirUsarESC", "&Permitir dejar la aplicación a través del tecla (ESC)",
     &P::PermitirEsc, 1},
    {"cbxIgnorarMsgsAviso", "&Ignorar mensajes de error y advertencia", &P::IgnorarAvisos, 1},
    {"cbxMenuBrowser", "&Browser", &P::MenuDoBrowser, 2},
    {"cbxMenuFlash", "&Flash", &P::MenuDoFlash, 2},
};

// A reference to the live record, not a copy: whatever is assigned through it changes the open
// document at once.
TEstrutPropPrj& Projeto() { return Modelo.Documento.PropriedadesDoProjeto; }

// Trims the folder and ends it with a slash so that a name can be appended: "C:/p" gives "C:/p/",
// while "C:\p\" keeps its own separator. An empty folder stays empty, since a lone slash would
// turn it into the root.
QString ComSeparadorFinal(const QString& pasta) {
    QString resultado = RemoverEspacosDosLados(pasta);
    if (!resultado.isEmpty() && !resultado.endsWith(u'/') && !resultado.endsWith(u'\\'))
        resultado += u'/';
    return resultado;
}

// Packs the colour with red in the lowest byte, the reverse of Qt's own QRgb order, and drops the
// alpha. Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, or 0x0080FF.
uint32_t CorDaPlataforma(QColor cor) {
    return uint32_t(cor.red()) | uint32_t(cor.green()) << 8 | uint32_t(cor.blue()) << 16;
}

// The up-down beside a size edit: its arrows step the edit's number, and a
// number typed into the edit moves it.
void LigarAoEdit(QScrollBar* updn, QLineEdit* edit) {
    updn->setRange(MenorLadoDaPaginaPx, MaiorLadoDaPaginaPx);
    // A vertical scroll bar has its minimum at the top, so its upper arrow would lower the number.
    // Inverting the appearance and the controls makes up mean larger for the arrows, the keys and
    // the wheel.
    updn->setInvertedAppearance(true);
    updn->setInvertedControls(true);
    QObject::connect(updn, &QScrollBar::valueChanged, edit,
                     [edit](int valor) { edit->setText(QString::number(valor)); });
    QObject::connect(edit, &QLineEdit::textChanged, updn, [updn](const QString& texto) {
        // The bar clamps what it is given, and without the blocker it would write the clamped
        // number back into the edit. Clearing the edit to type a new size reads as 0, for example,
        // and the minimum would appear under the user's cursor.
        const QSignalBlocker bloqueio(updn);
        updn->setValue(texto.toInt());
    });
}

}  // namespace

// The text before the colon is data that TamanhoDaResolucao parses; what follows it is only shown
// to the user. The list is built on the first call and lives until the program ends, so the
// reference stays valid.
const QStringList& ResolucoesRapidas() {
    static const QStringList entradas = {
        QStringLiteral("0320x0240 : Zoom 25%"),
        QStringLiteral("0480x0360 : Zoom 50%"),
        QStringLiteral("0640x0480 : Zoom 75%"),
        QStringLiteral("0800x0600 : Zoom 100%"),
        QStringLiteral("0960x0720 : Zoom 125%"),
        QStringLiteral("0800x1200 : Poster A4"),
        QStringLiteral("1024x0768"),
        QStringLiteral("1280x0800"),
        QStringLiteral("1280x1024"),
    };
    return entradas;
}

// Splits at the first "x" and ends the height at the colon, if there is one. "0800x0600 : Zoom
// 100%" gives "0800" and "0600 ", trimmed and converted to 800 by 600; "1280x1024" has no colon,
// so the whole rest is the height.
QSize TamanhoDaResolucao(const QString& entrada) {
    const qsizetype x = entrada.indexOf(u'x');
    const QString altura = entrada.mid(x + 1).section(u':', 0, 0);
    return {ConverterTextoEmInteiro(RemoverEspacosDosLados(entrada.left(x))),
            ConverterTextoEmInteiro(RemoverEspacosDosLados(altura))};
}

// Creates every control but leaves most captions and all project values to FormShow. The window
// flags ask for a title bar with a close button and no others.
TfrmDefProj::TfrmDefProj(TEstadoDoEditor& estado, bool novo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      estado_(estado),
      novo_(novo) {
    setObjectName(QStringLiteral("frmDefProj"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(637, 353);
    pgcProjeto = Controle<QTabWidget>(this, "pgcProjeto", {8, 8, 621, 297});
    using Criar = void (TfrmDefProj::*)(QWidget*);
    // The order of this list decides the tab indexes, so it has to agree with TAba. The captions
    // are left empty here and set by index in FormShow.
    for (const Criar criar :
         {&TfrmDefProj::CriarIdentificacao, &TfrmDefProj::CriarJanela,
          &TfrmDefProj::CriarFormatoPersonalizado, &TfrmDefProj::CriarConfiguracoes}) {
        auto* aba = new QWidget(pgcProjeto);
        (this->*criar)(aba);
        pgcProjeto->addTab(aba, QString());
    }
    bbtOk = Controle<QPushButton>(this, "bbtOk", {437, 315, 90, 28});
    bbtOk->setFont(FonteDosDialogos(11, true));
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {537, 315, 90, 28});
    bbtCancel->setFont(FonteDosDialogos(11, true));
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmDefProj::reject);
    // Takes both buttons by pointer, so it can only be created once they exist.
    // imgShapeJanelaMouseMove uses it later.
    aparencia_ = new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});

    // The name and folder of an existing project are shown but cannot be edited; only
    // CriarProjetoNovo reads them when the dialog is accepted.
    edtNomeDoProjeto->setEnabled(novo_);
    edtPastaDoProjeto->setEnabled(novo_);
    sbtProcurarPasta->setEnabled(novo_);
}

void TfrmDefProj::CriarIdentificacao(QWidget* aba) {
    edtNomeDoProjeto = Controle<QLineEdit>(aba, "edtNomeDoProjeto", {10, 28, 415, 21});
    edtNomeDoProjeto->setValidator(
        new TFiltroDeTexto(CaracteresProibidosNoNome, QChar(), edtNomeDoProjeto));
    // textEdited fires for typing but not for setText. FormShow can therefore fill the name
    // without this handler replacing the title and the data folder that came from the record. The
    // same holds for the folder edit below.
    connect(edtNomeDoProjeto, &QLineEdit::textEdited, this, [this] { edtNomeDoProjetoChange(); });
    Rotulo(aba, "&Nombre del proyecto", {10, 10, 415, 16}, edtNomeDoProjeto);
    edtPastaDoProjeto = Controle<QLineEdit>(aba, "edtPastaDoProjeto", {10, 78, 390, 21});
    edtPastaDoProjeto->setMaxLength(TamanhoMaximoDoCaminho);
    connect(edtPastaDoProjeto, &QLineEdit::textEdited, this, [this] { AtualizarPastaDeDados(); });
    Rotulo(aba, "&Directorio del proyecto", {10, 60, 390, 16}, edtPastaDoProjeto);
    sbtProcurarPasta = Controle<QToolButton>(aba, "sbtProcurarPasta", {403, 78, 23, 21});
    sbtProcurarPasta->setText(QStringLiteral("..."));
    connect(sbtProcurarPasta, &QToolButton::clicked, this, [this] { sbtProcurarPastaClick(); });
    edtPastaDeDados = Controle<QLineEdit>(aba, "edtPastaDeDados", {10, 128, 415, 21});
    Rotulo(aba, "Directorio de dat&os del proyecto", {10, 110, 415, 16}, edtPastaDeDados);
    edtPastaDePublicacao = Controle<QLineEdit>(aba, "edtPastaDePublicacao", {10, 178, 415, 21});
    Rotulo(aba, "Directorio de p&ublicación del proyecto", {10, 160, 415, 16},
           edtPastaDePublicacao);
    // Both folders are derived from the name and the project folder, so they are for display and
    // are never typed.
    edtPastaDeDados->setEnabled(false);
    edtPastaDePublicacao->setEnabled(false);
}

void TfrmDefProj::CriarJanela(QWidget* aba) {
    edtTituloJanela = Controle<QLineEdit>(aba, "edtTituloJanela", {10, 28, 415, 21});
    edtTituloJanela->setMaxLength(TamanhoDoTitulo);
    edtTituloJanela->setValidator(RecusarSeparadorDeCampos(edtTituloJanela));
    Rotulo(aba, "&Título", {10, 10, 415, 16}, edtTituloJanela);
    cbxResolucoes = Controle<QComboBox>(aba, "cbxResolucoes", {10, 76, 200, 21});
    // activated reports a choice made by the user, even of the entry already selected, and stays
    // silent when FormShow fills the list. Otherwise opening the dialog would replace the
    // project's page size with the first entry.
    connect(cbxResolucoes, &QComboBox::activated, this, [this] { cbxResolucoesChange(); });
    Rotulo(aba, "Configuraciones &rápidas", {10, 58, 200, 16}, cbxResolucoes);
    // Builds one side of the page size: a four-digit edit, its up-down 60 pixels to the right and
    // the label above both. The members are passed as references to pointers because they are
    // assigned here.
    const auto lado = [aba](const char* nomeDoEdit, const char* nomeDoUpdn, const char* legenda,
                            int esquerda, QLineEdit*& edit, QScrollBar*& updn) {
        edit = Controle<QLineEdit>(aba, nomeDoEdit, {esquerda, 76, 60, 21});
        edit->setMaxLength(4);
        // Deliberately wider than the real limits, since a number passes through smaller values
        // while it is typed. LadoAceito applies the limits when the dialog is accepted.
        edit->setValidator(new QIntValidator(0, 9999, edit));
        updn = new QScrollBar(Qt::Vertical, aba);
        updn->setObjectName(QLatin1String(nomeDoUpdn));
        updn->setGeometry(esquerda + 60, 76, 16, 21);
        LigarAoEdit(updn, edit);
        Rotulo(aba, legenda, {esquerda, 58, 76, 16}, edit);
    };
    lado("edtLargura", "updnLargura", "A&nchura", 225, edtLargura, updnLargura);
    lado("edtAltura", "updnAltura", "Alt&ura", 315, edtAltura, updnAltura);
    cbxRedimensionarObjs = Controle<QCheckBox>(aba, "cbxRedimensionarObjs", {10, 104, 595, 34});
    cbxRedimensionarObjs->setText(QStringLiteral(
        "Ajustar el ta&maño de los objetos automáticamente después de cambiar la resolución del "
        "proyecto"));
    // Set here and not in FormShow because this choice has no field in the record: it only tells
    // AplicarTamanhoDaPagina whether to scale the objects.
    cbxRedimensionarObjs->setChecked(true);
    cbxEstiloJanela = Controle<QComboBox>(aba, "cbxEstiloJanela", {10, 162, 280, 21});
    connect(cbxEstiloJanela, &QComboBox::activated, this, [this] { cbxEstiloJanelaChange(); });
    Rotulo(aba, "&Estilo", {10, 144, 280, 16}, cbxEstiloJanela);
    btnCorDaBorda = Controle<QPushButton>(aba, "btnCorDaBorda", {300, 160, 125, 25});
    btnCorDaBorda->setText(QStringLiteral("Color del c&ontorno..."));
    connect(btnCorDaBorda, &QPushButton::clicked, this, [this] { btnCorDaBordaClick(); });
    clpCorDaBorda = Controle<TVexColorPanel>(aba, "clpCorDaBorda", {300, 190, 125, 20});
    clpCorDaBorda->setTextVisible(false);
    cbxJanelaStayOnTop = Controle<QCheckBox>(aba, "cbxJanelaStayOnTop", {10, 216, 595, 34});
    cbxJanelaStayOnTop->setText(
        QStringLiteral("&StayOnTop - la ventana de la aplicación siempre aparecerá encima de "
                       "todas las otras ventanas"));
    // Shares the style's handler because ticking this box also turns the picture controls off.
    connect(cbxJanelaStayOnTop, &QCheckBox::clicked, this, [this] { cbxEstiloJanelaChange(); });
}

void TfrmDefProj::CriarFormatoPersonalizado(QWidget* aba) {
    cmbArqImagemDaJanela = Controle<QComboBox>(aba, "cmbArqImagemDaJanela", {10, 28, 390, 21});
    cmbArqImagemDaJanela->setEditable(true);
    cmbArqImagemDaJanela->lineEdit()->setMaxLength(TamanhoDaImagem);
    cmbArqImagemDaJanela->setValidator(TrocarSeparadorDeCampos(cmbArqImagemDaJanela));
    // Fires for typing, for a pick from the list and for text set by code, so the preview follows
    // each change. Code that fills the box without wanting this has to block its signals, as
    // FormShow does.
    connect(cmbArqImagemDaJanela, &QComboBox::currentTextChanged, this,
            [this] { AtualizarPreview(); });
    Rotulo(aba, "Archi&vo de imagen para ventana de formato personalizado", {10, 10, 415, 16},
           cmbArqImagemDaJanela);
    sbtProcurarImagem = Controle<QToolButton>(aba, "sbtProcurarImagem", {403, 28, 23, 21});
    sbtProcurarImagem->setText(QStringLiteral("..."));
    connect(sbtProcurarImagem, &QToolButton::clicked, this, [this] { sbtProcurarImagemClick(); });
    // As wide as the tab, so that its caption shows whole; the colour
    // panels sit inside it, beside the picture and below the caption.
    auto* grupo = Controle<QGroupBox>(aba, "gbxImagem", {10, 56, 422, 204});
    grupo->setTitle(
        QStringLiteral(" Cliquee en la imagen para seleccionar el color transparente "));
    imgShapeJanela = Controle<QLabel>(grupo, "imgShapeJanela", {10, 20, 280, 174});
    // Without tracking, Qt sends move events only while a button is held, and the colour under the
    // pointer would not follow it.
    imgShapeJanela->setMouseTracking(true);
    imgShapeJanela->installEventFilter(this);
    imgShapeJanela->setCursor(Qt::CrossCursor);
    // The panels are children of the tab, not of the group, so their coordinates are the tab's.
    // Being created after the group, they are stacked above it and remain visible.
    clpCorAtual = Controle<TVexColorPanel>(aba, "clpCorAtual", {320, 80, 105, 45});
    clpNovaCor = Controle<TVexColorPanel>(aba, "clpNovaCor", {320, 135, 105, 45});
    btnCorImagemDaJanela = Controle<QPushButton>(aba, "btnCorImagemDaJanela", {320, 190, 105, 25});
    btnCorImagemDaJanela->setText(QStringLiteral("Color..."));
    connect(btnCorImagemDaJanela, &QPushButton::clicked, this,
            [this] { btnCorImagemDaJanelaClick(); });
}

// Lays out the option table: each group is a box below the previous one, and each option takes the
// next free place in its group.
void TfrmDefProj::CriarConfiguracoes(QWidget* aba) {
    QGroupBox* grupos[std::size(GruposDeOpcoes)];
    // Heights chosen for the number of options in each group. The second holds three rows, the
    // last ending at 18 + 2 * 26 + 21 = 91, inside its 100. With a gap of 6 the boxes start at 6,
    // 82 and 188.
    const int alturas[] = {70, 100, 50};
    int topo = 6;
    for (size_t g = 0; g < std::size(GruposDeOpcoes); ++g) {
        grupos[g] = new QGroupBox(QString::fromUtf8(GruposDeOpcoes[g]), aba);
        grupos[g]->setGeometry(10, topo, 595, alturas[g]);
        topo += alturas[g] + 6;
    }
    // Options already placed in each group, used as the row number, or as the column in group 2,
    // whose boxes sit side by side. The second box there lands at x = 10 + 1 * 120 = 130.
    int linha[std::size(GruposDeOpcoes)] = {};
    for (int o = 0; o < OpcoesDoProjeto; ++o) {
        const TOpcaoDoProjeto& opcao = OpcoesDaTela[o];
        const int g = opcao.Grupo;
        const QRect area = g == 2 ? QRect(10 + linha[g] * 120, 20, 110, 21)
                                  : QRect(10, 18 + linha[g] * 26, 575, 21);
        Opcoes[o] = Controle<QCheckBox>(grupos[g], opcao.Nome, area);
        Opcoes[o]->setText(QString::fromUtf8(opcao.Legenda));
        ++linha[g];
    }
}

// Reloads the whole dialog from the record, discarding what the controls held. The lists are
// filled before an index is selected, and the enabled states are worked out near the end because
// they depend on the style and the check box loaded before.
void TfrmDefProj::FormShow() {
    const TEstrutPropPrj& projeto = Projeto();
    setWindowTitle(QStringLiteral("Propiedades del Proyecto"));
    // Needs one caption for each tab, in TAba order, because the loop below indexes it by tab.
    const char* abas[] = {"Identificación", "Ventana", "Ventana de Formato Personalizado",
                          "Configuraciones"};
    for (int a = 0; a < pgcProjeto->count(); ++a)
        pgcProjeto->setTabText(a, QString::fromUtf8(abas[a]));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    const QString encontrar = QStringLiteral("&Encontrar...").remove(u'&');
    sbtProcurarPasta->setToolTip(encontrar);
    sbtProcurarImagem->setToolTip(encontrar);
    // Emptied first, as a second showing of the same dialog would otherwise add the entries again.
    cbxResolucoes->clear();
    cbxResolucoes->addItems(ResolucoesRapidas());
    cbxEstiloJanela->clear();
    cbxEstiloJanela->addItems(Estilos);
    aplicado_ = false;
    for (QLineEdit* edit :
         {edtNomeDoProjeto, edtPastaDoProjeto, edtPastaDeDados, edtPastaDePublicacao})
        AjustarCorDoEdit(*edit);

    // A new project starts with the default folder and no name. The data folders stay blank until
    // a name is typed, because AtualizarPastaDeDados needs one.
    if (novo_) {
        edtNomeDoProjeto->clear();
        edtPastaDoProjeto->setText(PastasDoPrograma.PastaDeProjetos);
        edtPastaDeDados->clear();
        edtPastaDePublicacao->clear();
    } else {
        edtNomeDoProjeto->setText(paths::fileName(projeto.ArquivoDoProjeto));
        edtPastaDoProjeto->setText(projeto.PastaDoProjeto);
        edtPastaDeDados->setText(projeto.PastaDeDados);
        // Derived on a copy, since replace changes the string it is called on.
        // "C:/p/demo__%data%/" is shown as "C:/p/demo__$output$/".
        edtPastaDePublicacao->setText(
            QString(projeto.PastaDeDados)
                .replace(QLatin1String("__%data%"), QLatin1String("__$output$")));
    }
    edtTituloJanela->setText(projeto.TituloDaJanela.left(TamanhoDoTitulo));
    edtLargura->setText(QString::number(projeto.Largura));
    edtAltura->setText(QString::number(projeto.Altura));
    cbxEstiloJanela->setCurrentIndex(projeto.EstiloDaJanela);
    cbxJanelaStayOnTop->setChecked(projeto.SempreVisivel);

    // The empty first entry is the choice of no picture.
    QStringList figuras = {QString()};
    PopularListaComArquivos(PastasDoPrograma.PastaDeClipart + QStringLiteral("form/*.*"), 0, true,
                            &figuras);
    const QString imagem = RemoverEspacosDosLados(projeto.ImagemDaJanela);
    // The project's picture may lie outside the clip-art folder, so it is added when the list
    // lacks it. The comparison ignores case to avoid listing one file twice.
    if (!imagem.isEmpty() && !figuras.contains(imagem, Qt::CaseInsensitive)) figuras.append(imagem);
    {
        // Keeps AtualizarPreview from running while the box is filled. It would replace the saved
        // page size with the picture's own, and the saved colour with that of the picture's corner
        // pixel.
        const QSignalBlocker bloqueio(cmbArqImagemDaJanela);
        cmbArqImagemDaJanela->clear();
        cmbArqImagemDaJanela->addItems(figuras);
        cmbArqImagemDaJanela->setCurrentIndex(0);
        cmbArqImagemDaJanela->setEditText(imagem);
    }
    DefinirCorDoProjeto(ConverterTextoEmCor(projeto.CorDaJanela));
    clpCorAtual->setText(ConverterCorEmTexto(clpCorAtual->PanelColor()));
    // Expanded on a copy, so the edit keeps showing the path as the record stores it.
    QString expandida = imagem;
    ExpandirMacros(expandida, true);
    // A project without a window picture asks Qt to open no file, which
    // would only print its warning at every showing of the dialog.
    figura_ = expandida.isEmpty() ? QImage() : QImage(paths::resolve(expandida));
    // A missing or unreadable picture leaves a white preview and does not touch the colour or the
    // page size loaded above.
    if (figura_.isNull())
        LimparImagem();
    else
        imgShapeJanela->setPixmap(QPixmap::fromImage(figura_.scaled(imgShapeJanela->size())));

    for (int o = 0; o < OpcoesDoProjeto; ++o) Opcoes[o]->setChecked(projeto.*OpcoesDaTela[o].Campo);
    // Called by hand because setCurrentIndex and setChecked do not emit the activated and clicked
    // signals this handler is connected to.
    cbxEstiloJanelaChange();
    pgcProjeto->setCurrentIndex(novo_ ? AbaIdentificacao : AbaJanela);
    (novo_ ? static_cast<QWidget*>(edtNomeDoProjeto) : cbxResolucoes)->setFocus();
}

// The border colour and the transparent colour are one value, stored in CorDaJanela. Both panels
// are set together so that the border and picture tabs agree, and bbtOkClick reads it from
// clpNovaCor.
void TfrmDefProj::DefinirCorDoProjeto(uint32_t cor) {
    clpCorDaBorda->setPanelColor(cor);
    clpNovaCor->setPanelColor(cor);
    clpNovaCor->setText(ConverterCorEmTexto(cor));
}

// The label gets a white pixmap of its full size instead of none, so CorNoPonto still finds a
// picture to read and answers white.
void TfrmDefProj::LimparImagem() {
    figura_ = QImage();
    QPixmap branca(imgShapeJanela->size());
    branca.fill(Qt::white);
    imgShapeJanela->setPixmap(branca);
}

// Derives both folders from the two edits. Folder "C:/p" and name "demo" give "C:/p/demo__%data%/"
// and "C:/p/demo__$output$". With a blank name there is nothing to derive, so both are cleared.
void TfrmDefProj::AtualizarPastaDeDados() {
    const QString pasta = ComSeparadorFinal(edtPastaDoProjeto->text());
    const QString nome = RemoverEspacosDosLados(edtNomeDoProjeto->text());
    if (nome.isEmpty()) {
        edtPastaDeDados->clear();
        edtPastaDePublicacao->clear();
        return;
    }
    const QString base = pasta + paths::changeExtension(nome, QString());
    edtPastaDeDados->setText(base + QStringLiteral("__%data%/"));
    edtPastaDePublicacao->setText(base + QStringLiteral("__$output$"));
}

// Each edit of the name rewrites the window title from it, so a title typed by hand is lost if the
// name is edited afterwards.
void TfrmDefProj::edtNomeDoProjetoChange() {
    AtualizarPastaDeDados();
    edtTituloJanela->setText(CapitalizarPalavras(edtNomeDoProjeto->text()).left(TamanhoDoTitulo));
}

void TfrmDefProj::sbtProcurarPastaClick() {
    const QString pasta = edtPastaDoProjeto->text();
    const QString escolhida = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Directorio"), SeletorPasta, false, 0, QString(), pasta, pasta);
    // An empty answer means no folder was chosen, and the edits keep their text.
    if (escolhida.isEmpty()) return;
    edtPastaDoProjeto->setText(escolhida);
    // setText does not emit textEdited, so the derived folders have to be refreshed here.
    AtualizarPastaDeDados();
}

void TfrmDefProj::cbxResolucoesChange() {
    const QSize tamanho = TamanhoDaResolucao(cbxResolucoes->currentText());
    edtLargura->setText(QString::number(tamanho.width()));
    edtAltura->setText(QString::number(tamanho.height()));
}

// Enables what the selected style uses: the title for 0 and 1, the picture controls for 2 and 3,
// the border colour for 4. Disabled controls keep their values, and bbtOkClick stores those as
// well.
void TfrmDefProj::cbxEstiloJanelaChange() {
    const int estilo = cbxEstiloJanela->currentIndex();
    edtTituloJanela->setEnabled(estilo == 0 || estilo == 1);
    AjustarCorDoEdit(*edtTituloJanela);
    btnCorDaBorda->setEnabled(estilo == 4);
    // A window that stays on top gets no picture controls: style 3 enables them with the box clear
    // and disables them with it ticked. Disabling the picture label also stops eventFilter from
    // picking colours.
    const bool formato = (estilo == 2 || estilo == 3) && !cbxJanelaStayOnTop->isChecked();
    for (QWidget* controle : std::initializer_list<QWidget*>{
             cmbArqImagemDaJanela, sbtProcurarImagem, imgShapeJanela, btnCorImagemDaJanela})
        controle->setEnabled(formato);
    AjustarCorDoCombo(*cmbArqImagemDaJanela);
}

void TfrmDefProj::btnCorDaBordaClick() {
    QString cor;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), clpCorDaBorda->PanelColor(), cor);
    // Goes through DefinirCorDoProjeto, so choosing a border colour changes the transparent colour
    // too.
    DefinirCorDoProjeto(ConverterTextoEmCor(cor));
}

// The same choice as the border button, but it starts from the caption of clpNovaCor, which
// DefinirCorDoProjeto keeps equal to the panel's colour.
void TfrmDefProj::btnCorImagemDaJanelaClick() {
    QString cor;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), ConverterTextoEmCor(clpNovaCor->Text()), cor);
    DefinirCorDoProjeto(ConverterTextoEmCor(cor));
}

// Opens the file selector in the folder of the current picture, or in the last folder used when
// the box is empty. The chosen file's folder is then remembered for the next time.
void TfrmDefProj::sbtProcurarImagemClick() {
    QString atual = RemoverEspacosDosLados(cmbArqImagemDaJanela->currentText());
    ExpandirMacros(atual, true);
    const QString inicial =
        atual.isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(atual);
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0, TextoDoFiltroDeArquivo(1),
        inicial, PastasDoPrograma.UltimaPastaUsada);
    if (escolhido.isEmpty()) return;
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(escolhido);
    // MatchFixedString ignores case, so a file already listed in other capitals is not added
    // twice.
    if (cmbArqImagemDaJanela->findText(escolhido, Qt::MatchFixedString) < 0)
        cmbArqImagemDaJanela->addItem(escolhido);
    cmbArqImagemDaJanela->setEditText(escolhido);
    // setEditText signals only when the text differs. This call reloads the picture even when the
    // same file is chosen again, for example after it was changed on disk.
    AtualizarPreview();
    bbtOk->setFocus();
}

// Loads the picture named in the box and takes the page size and the transparent colour from it.
// If it cannot be loaded, the colour goes back to 0 and the preview turns white, but the page size
// keeps its last value.
void TfrmDefProj::AtualizarPreview() {
    const QString texto = cmbArqImagemDaJanela->currentText();
    const QImage figura = ArquivoExiste(texto) ? QImage(paths::resolve(texto)) : QImage();
    if (figura.isNull()) {
        DefinirCorDoProjeto(0);
        LimparImagem();
        return;
    }
    platform::BusyCursor ampulheta;
    figura_ = figura;
    // The page takes the size of the window's outline.
    edtLargura->setText(QString::number(figura.width()));
    edtAltura->setText(QString::number(figura.height()));
    // Stretched to the label without keeping proportions, so a point on the label is the same
    // point in the pixmap. CorNoPonto relies on this.
    imgShapeJanela->setPixmap(QPixmap::fromImage(figura.scaled(imgShapeJanela->size())));
    // The top left pixel is taken as background and proposed as the transparent colour; a click on
    // the picture can replace it.
    const uint32_t canto = CorDaPlataforma(figura.pixelColor(0, 0));
    DefinirCorDoProjeto(canto);
    clpCorAtual->setPanelColor(canto);
    clpCorAtual->setText(ConverterCorEmTexto(canto));
}

// Reads the stretched pixmap on display, not the original picture, so the point needs no
// conversion. Points outside answer white; they do occur, because Qt keeps sending events to the
// label while a button is held and the pointer leaves it.
QColor TfrmDefProj::CorNoPonto(QPoint ponto) const {
    const QPixmap figura = imgShapeJanela->pixmap();
    if (figura.isNull() || !QRect(QPoint(), figura.size()).contains(ponto)) return Qt::white;
    return figura.toImage().pixelColor(ponto);
}

// Only shows the colour under the pointer. The project's colour changes on release, in
// imgShapeJanelaMouseUp.
void TfrmDefProj::imgShapeJanelaMouseMove(QPoint ponto) {
    const uint32_t cor = CorDaPlataforma(CorNoPonto(ponto));
    clpCorAtual->setPanelColor(cor);
    clpCorAtual->setText(ConverterCorEmTexto(cor));
    clpNovaCor->setText(ConverterCorEmTexto(clpNovaCor->PanelColor()));
    aparencia_->FormMouseMove();
}

void TfrmDefProj::imgShapeJanelaMouseUp(QPoint ponto) {
    DefinirCorDoProjeto(CorDaPlataforma(CorNoPonto(ponto)));
}

// Watches the picture label's mouse without subclassing QLabel. The positions are relative to the
// label, as CorNoPonto expects, and the event still goes on to the base class.
bool TfrmDefProj::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == imgShapeJanela && imgShapeJanela->isEnabled()) {
        if (evento->type() == QEvent::MouseMove)
            imgShapeJanelaMouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint());
        else if (evento->type() == QEvent::MouseButtonRelease)
            imgShapeJanelaMouseUp(static_cast<QMouseEvent*>(evento)->position().toPoint());
    }
    return QDialog::eventFilter(objeto, evento);
}

// Sends the user to the value that was refused. The tab changes first so that the edit is visible
// when it takes the focus.
void TfrmDefProj::Recusar(int aba, QLineEdit* edit) {
    pgcProjeto->setCurrentIndex(aba);
    edit->selectAll();
    edit->setFocus();
}

// Checks one side of the page, and on refusal explains the limits and returns to that edit. An
// empty edit also reads as 0. The word in lado completes the sentence of the message.
bool TfrmDefProj::LadoAceito(QLineEdit* edit, const QString& lado) {
    // A number too large for an int reads as 0 and is refused with the rest.
    if (LadoDaPaginaAceito(edit->text().toInt())) return true;
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("La %1 de la página debe estar entre %2 y %3 píxeles.")
                       .arg(lado)
                       .arg(MenorLadoDaPaginaPx)
                       .arg(MaiorLadoDaPaginaPx),
                   TTipoDeMensagem::Erro);
    Recusar(AbaJanela, edit);
    return false;
}

// Two sides that are each within range can still give too large a page, so this runs after both
// LadoAceito checks. The size quoted in the message pairs the longest side with the other side
// that the area then leaves.
bool TfrmDefProj::AreaAceita() {
    if (TamanhoDaPaginaAceito(edtLargura->text().toInt(), edtAltura->text().toInt())) return true;
    ExibirMensagem(QStringLiteral("Error"),
                   QStringLiteral("La página no puede tener más de %1 píxeles (%2 x %3).")
                       .arg(MaiorAreaDaPaginaPx)
                       .arg(MaiorLadoDaPaginaPx)
                       .arg(MaiorAreaDaPaginaPx / MaiorLadoDaPaginaPx),
                   TTipoDeMensagem::Erro);
    Recusar(AbaJanela, edtAltura);
    return false;
}

// Checks the name, makes the folder and saves the blank project there;
// false, with the dialog left open, when any of it fails.
bool TfrmDefProj::CriarProjetoNovo() {
    const QString nome = RemoverEspacosDosLados(edtNomeDoProjeto->text());
    if (nome.isEmpty()) {
        ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("Por favor, informe un nombre de proyecto válido."),
                       TTipoDeMensagem::Informacao);
        Recusar(AbaIdentificacao, edtNomeDoProjeto);
        return false;
    }
    const QString pasta = ComSeparadorFinal(edtPastaDoProjeto->text());
    // The name gets the project extension in place of its own: "demo" in "C:/p/" becomes
    // "C:/p/demo.vxp" before SemBrancosNoNome handles the blanks.
    const QString arquivo =
        SemBrancosNoNome(pasta + paths::changeExtension(nome, QStringLiteral(".vxp")));
    // The order matters: the question about replacing a file is asked only for a path that was
    // accepted.
    if (!CaminhoAceito(arquivo) || !ConfirmarSubstituicao(arquivo)) {
        Recusar(AbaIdentificacao, edtNomeDoProjeto);
        return false;
    }
    // If the project file is already there, so is its folder, and nothing has to be created.
    // mkpath makes the missing parents too and succeeds when the folder exists.
    if (!QFileInfo(paths::resolve(arquivo)).isFile() && !QDir().mkpath(paths::normalize(pasta))) {
        ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("Error al crear el directorio especificado."),
                       TTipoDeMensagem::Informacao);
        Recusar(AbaIdentificacao, edtPastaDoProjeto);
        return false;
    }
    // The save call is given no path, so the new one is put in the record first. If saving fails
    // the old path returns, and the open document does not point to a file that was never written.
    const QString anterior = Projeto().ArquivoDoProjeto;
    Projeto().ArquivoDoProjeto = arquivo;
    if (SalvarProjetoAtual(estado_, TSalvamento::Salvar, TRecentes::Adicionar)) return true;
    Projeto().ArquivoDoProjeto = anterior;
    Recusar(AbaIdentificacao, edtNomeDoProjeto);
    return false;
}

// Applies a new page size to the objects, the record and the view; an unchanged size does nothing,
// so the undo state is left alone.
void TfrmDefProj::AplicarTamanhoDaPagina(int largura, int altura) {
    TEstrutPropPrj& projeto = Projeto();
    if (largura == projeto.Largura && altura == projeto.Altura) return;
    if (cbxRedimensionarObjs->isChecked()) {
        // The scaling needs the old size as well as the new one, so it must come before the record
        // is updated below. It works on a copy of the list, which then replaces the original.
        QStringList linhas = Modelo.Documento.ListaDePropriedades;
        (void)RedimensionarObjetos(linhas, largura, altura, projeto.Largura, projeto.Altura);
        Modelo.Documento.ListaDePropriedades = std::move(linhas);
    }
    projeto.Largura = largura;
    projeto.Altura = altura;
    // The view holds its own copy of the page size, and both have to change together.
    Modelo.Vista.LarguraDaPagina = largura;
    Modelo.Vista.AlturaDaPagina = altura;
    // Undo covers the objects, not the page size: a snapshot taken before
    // the scaling would bring back objects laid out for the other size.
    GuardarEstadoParaDesfazer();
}

// Every check comes before the first write, so a refused value leaves the record as it was and the
// dialog open. A new project is saved before its settings are stored; they are then registered as
// a change, like those of an existing project.
void TfrmDefProj::bbtOkClick() {
    if (!LadoAceito(edtLargura, QStringLiteral("anchura")) ||
        !LadoAceito(edtAltura, QStringLiteral("altura")) || !AreaAceita())
        return;
    if (novo_ && !CriarProjetoNovo()) return;
    AplicarTamanhoDaPagina(edtLargura->text().toInt(), edtAltura->text().toInt());
    TEstrutPropPrj& projeto = Projeto();
    // The separators go before the cut, so the limit applies to the text that is really stored.
    projeto.TituloDaJanela = SemSeparadorDeCampos(edtTituloJanela->text()).left(TamanhoDoTitulo);
    for (int o = 0; o < OpcoesDoProjeto; ++o)
        projeto.*OpcoesDaTela[o].Campo = Opcoes[o]->isChecked();
    projeto.SempreVisivel = cbxJanelaStayOnTop->isChecked();
    projeto.EstiloDaJanela = cbxEstiloJanela->currentIndex();
    const QString imagem =
        SemSeparadorDeCampos(RemoverEspacosDosLados(cmbArqImagemDaJanela->currentText()));
    // The record takes the path returned by the copy into the data folder, not the one typed in
    // the box.
    projeto.ImagemDaJanela =
        CopiarArquivoParaPasta(imagem, projeto.PastaDeDados).left(TamanhoDaImagem);
    projeto.CorDaJanela = ConverterCorEmTexto(clpNovaCor->PanelColor()).left(6);
    // Callers learn the outcome from this flag and not from the dialog's result code.
    aplicado_ = true;
    RegistrarAlteracaoSemDesfazer(estado_);
    accept();
}

void TfrmDefProj::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// The Cancel button, the Escape key and the close box all end here. The result is 2, not the 0 of
// QDialog::Rejected, so code comparing results must not expect the usual value.
void TfrmDefProj::reject() { done(2); }

// The busy cursor covers only the building of the controls and is removed before the dialog waits
// for the user.
bool ExibirPropriedadesProjeto(TEstadoDoEditor& estado, bool novo) {
    platform::setBusyCursor(true);
    TfrmDefProj form(estado, novo);
    platform::setBusyCursor(false);
    ExecutarDialogo(form, QStringLiteral("Propiedades del Proyecto"));
    return form.Aplicado();
}

}  // namespace editor
