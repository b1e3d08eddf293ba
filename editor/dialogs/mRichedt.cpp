/*
 * Runs one dialog in two modes: an editor for rich-text memos saved as RTF, and one for action
 * scripts saved as plain text. The entry functions at the end build the form, run it and hand back
 * the file name it finished with; FormShow sets the control up for the mode and loads the file,
 * SalvarMemoRtf writes it, and reject asks about unsaved changes. Three flags hold this together:
 * modificado_ says that there is something to save, carregando_ keeps changes made by the code
 * from setting it, and atualizando_ keeps the toolbar handlers quiet while the toolbar is brought
 * in line with the cursor. Script mode also writes font and colour choices into the shared
 * preferences, which are saved when the window closes.
 */
#include "editor/dialogs/mRichedt.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mAcaoedt.h"
#include "editor/dialogs/mAcaosel.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mInschr.h"
#include "editor/dialogs/mRealceDeScript.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "support/VexRichEdit.h"
#include "support/fArquivoDeControle.h"
#include "support/fExpfilesel.h"
#include "support/fFontlib.h"
#include "support/fMsgdlg.h"
#include "support/fRtfFormato.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <iterator>
#include <span>

namespace editor {

namespace {

// F8: an action picked from the catalogue, its parameters filled in.
std::optional<QString> AcaoDoCatalogo() {
    const int linha = SelecionarAcao();
    QString texto;
    // A negative row or a parameter dialog that was not confirmed gives no value, and the caller
    // then inserts nothing.
    if (linha < 0 || !EditarParametrosAcao(linha, texto, Modelo.Vista.PaginaAtual))
        return std::nullopt;
    return texto;
}

}  // namespace

// The sources behind F6 and F8, held as replaceable functions. The form keeps its own set in
// origens_ and its click handlers test each function before calling it, so an entry may be left
// empty.
TOrigensDoEditorRtf OrigensDoEditorRtf{AcaoDoCatalogo, SelecionarSimbolo};

namespace {

constexpr double LarguraNaTela = 0.845;
constexpr double AlturaNaTela = 0.816;
// The ruler draws 72 points as 96 pixels, so an indent of 12 points lies 16 pixels along. Drawing
// the markers multiplies by this and dragging them divides by it; both directions must use the
// same factor.
constexpr double PixelsPorPontoNaRegua = 4.0 / 3.0;
// Used both as the document's margin and as the amount taken off a marker's pixel position, so
// that the ruler's zero matches the left edge of the text.
constexpr int MargemDoTextoPx = 6;
constexpr int MaximoDeCaracteres = 2147483632;
constexpr int TamanhoPadraoDaFonte = 10;
constexpr int TamanhoMaximoDaFonte = 255;  // the script font's size is kept in a byte
constexpr int TamanhoDoNomeDaFonte = 30;
constexpr int FiltroDeFiguras = 1;

const QString TituloDoErro = QStringLiteral("Error");
const QString ErroAoGuardar = QStringLiteral("Error al guardar el archivo especificado.");
const QString ErroAoAbrir = QStringLiteral("Error al abrir el archivo especificado.");
const QString ErroDaImpressora = QStringLiteral("Error durante la comunicación con la impresora.");
const QString TituloDaImpressao = QStringLiteral("Vextrona - Inspector de Acciones");

// Suggestions only: the size list is editable, and cbxTamFontChange accepts sizes that are not
// listed here.
const QStringList TamanhosDaFonte = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                     "20", "22", "24", "26", "28", "36", "48", "72"};
// The row number, not the digit in the text, is the index into ConjuntosDeEstilo. An entry added,
// removed or moved here needs the same change there.
const QStringList EstilosDaFonte = {
    "0:Normal",
    "1:Negrita",
    "2:Cursiva",
    "3:Subrayado",
    "4:Negrita+Cursiva",
    "5:Negrita+Subrayado",
    "6:Negrita+Cursiva+Subrayado",
};
// The row number is cast to TAlignment when an entry is chosen and back when the cursor moves, so
// this order must follow that enumeration.
const QStringList Alinhamentos = {"0:Izquierda", "1:Derecha", "2:Centro", "3:Justificar"};
// The style entries as style sets, in the lists' order.
constexpr TFontStyles ConjuntosDeEstilo[] = {
    0,
    fsBold,
    fsItalic,
    fsUnderline,
    fsBold | fsItalic,
    fsBold | fsUnderline,
    fsBold | fsItalic | fsUnderline,
};

// The number carries red in its lowest byte, then green, then blue: 0xA03C14 gives red 20, green
// 60 and blue 160. QColor's own packed form has red and blue the other way round, so the bytes are
// taken apart by hand.
QColor CorDoTexto(const QString& texto) {
    const uint32_t cor = ConverterTextoEmCor(texto);
    return QColor(int(cor & 0xFF), int(cor >> 8 & 0xFF), int(cor >> 16 & 0xFF));
}

// The inverse of the packing in CorDoTexto: red 20, green 60 and blue 160 give 0xA03C14 again.
// Alpha is dropped.
uint32_t CorDoSistema(const QColor& cor) {
    return uint32_t(cor.red()) | uint32_t(cor.green()) << 8 | uint32_t(cor.blue()) << 16;
}

// The answer of the colour picker, or nothing when it was cancelled.
QString EscolherCor(uint32_t inicial) {
    QString resultado;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), inicial, resultado);
    return resultado;
}

void Erro(const QString& texto) { ExibirMensagem(TituloDoErro, texto, TTipoDeMensagem::Erro); }

// Where the editor's new files for the project go: its data folder, or the
// projects folder while there is none.
QString PastaDosArquivosNovos() {
    const QString dados = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
    // The path is resolved for the test alone; the folder is returned as the project spells it,
    // and the callers resolve the final file name when they write.
    return !dados.isEmpty() && QFileInfo(paths::resolve(dados)).isDir()
               ? dados
               : PastasDoPrograma.PastaDeProjetos;
}

// One entry of the first toolbar. The pointers to members let CriarBarras create the button, store
// it in the form's field and connect its click in a single loop.
struct TBotaoDaBarra {
    QToolButton* TfrmRichEdt::*Botao;  // nullptr: a separator
    const char* Nome;
    const char* Icone;
    const char* Sigla;  // shown where the desktop has no icon of that name
    const char* Dica;
    void (TfrmRichEdt::*Clique)();
};

// The table's order is the order on screen. Separators have names because the lists of hidden
// controls refer to them; a button without a click method here is connected by hand in
// CriarBarras.
const TBotaoDaBarra BotoesDaBarra[] = {
    {nullptr, "tbtSep0", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtSalvar, "tbtSalvar", "document-save", "G", "Guardar (F2)",
     &TfrmRichEdt::tbtSalvarClick},
    {&TfrmRichEdt::tbtSalvarComo, "tbtSalvarComo", "document-save-as", "GC", "Guardar Como",
     &TfrmRichEdt::tbtSalvarComoClick},
    {nullptr, "tbtSep1", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtPrintSetup, "tbtPrintSetup", "document-properties", "PI",
     "Propiedades de Impresora", &TfrmRichEdt::tbtPrintSetupClick},
    {&TfrmRichEdt::tbtImprimir, "tbtImprimir", "document-print", "Im", "Imprimir",
     &TfrmRichEdt::tbtImprimirClick},
    {nullptr, "tbtSep2", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtSair, "tbtSair", "application-exit", "X", "Salir (ESC)", nullptr},
    {nullptr, "tbtSep3", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtDesfazer, "tbtDesfazer", "edit-undo", "Dh", "Deshacer/Rehacer (CTRL+Z)",
     &TfrmRichEdt::tbtDesfazerClick},
    {&TfrmRichEdt::tbtRecortar, "tbtRecortar", "edit-cut", "Co", "Cortar (CTRL+X)",
     &TfrmRichEdt::tbtRecortarClick},
    {&TfrmRichEdt::tbtCopiar, "tbtCopiar", "edit-copy", "Cp", "Copiar (CTRL+C)", nullptr},
    {&TfrmRichEdt::tbtColar, "tbtColar", "edit-paste", "Pe", "Pegar (CTRL+V)",
     &TfrmRichEdt::tbtColarClick},
    {&TfrmRichEdt::tbtApagar, "tbtApagar", "edit-delete", "Bo", "Borrar (DEL)",
     &TfrmRichEdt::tbtApagarClick},
    {nullptr, "tbtSep4", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtLocalizar, "tbtLocalizar", "edit-find", "En", "Encontrar (F4)",
     &TfrmRichEdt::tbtLocalizarClick},
    {&TfrmRichEdt::tbtSubstituir, "tbtSubstituir", "edit-find-replace", "Re", "Reemplazar (F5)",
     &TfrmRichEdt::tbtSubstituirClick},
    {nullptr, "tbtSep5", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtCorFonte, "tbtCorFonte", "format-text-color", "CF", "Color de Fuente",
     &TfrmRichEdt::tbtCorFonteClick},
    {&TfrmRichEdt::tbtCorMemo, "tbtCorMemo", "format-fill-color", "CM", "Color de Memo",
     &TfrmRichEdt::tbtCorMemoClick},
    {nullptr, "tbtSep6", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtMarcadores, "tbtMarcadores", "format-list-unordered", "Vi",
     "Insertar Viñetas", &TfrmRichEdt::tbtMarcadoresClick},
    {nullptr, "tbtSep7", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtInserirChar, "tbtInserirChar", "insert-text", "Si", "Insertar Símbolo (F6)",
     &TfrmRichEdt::tbtInserirCharClick},
    {&TfrmRichEdt::tbtInserirImg, "tbtInserirImg", "insert-image", "IG", "Insertar Image (F7)",
     &TfrmRichEdt::tbtInserirImgClick},
    {&TfrmRichEdt::tbtInserirAcao, "tbtInserirAcao", "insert-object", "Ac", "Insertar Acción (F8)",
     &TfrmRichEdt::tbtInserirAcaoClick},
    {nullptr, "tbtSep8", nullptr, nullptr, nullptr, nullptr},
    {&TfrmRichEdt::tbtComentarLin, "tbtComentarLin", "format-text-strikethrough", "#",
     "Comentar Línea (F9)", &TfrmRichEdt::tbtComentarLinClick},
};

// The controls each mode leaves out.
const char* const OcultosNaMemo[] = {"tbtPrintSetup",  "tbtImprimir",    "tbtSep2",
                                     "tbtInserirAcao", "tbtComentarLin", "tbtSep8"};
// The names are looked up as object names when the form is shown, so they must match the ones
// given to the widgets; a name that finds nothing is skipped without notice.
const char* const OcultosNoScript[] = {"tbtMarcadores", "tbtSep6",        "tbtInserirImg",
                                       "cbxEstiloFont", "cbxAlinharFont", "tbtSep10",
                                       "tbtSep11",      "Ruler"};

QFrame* Separador(QWidget* dono, const char* nome) {
    auto* separador = new QFrame(dono);
    separador->setObjectName(QLatin1String(nome));
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Sunken);
    return separador;
}

QHBoxLayout* Barra(QWidget* barra) {
    auto* linha = new QHBoxLayout(barra);
    linha->setContentsMargins(2, 2, 2, 2);
    linha->setSpacing(1);
    return linha;
}

QLabel* Marcador(QWidget* regua, const char* nome, const QString& glifo) {
    auto* marcador = new QLabel(glifo, regua);
    marcador->setObjectName(QLatin1String(nome));
    marcador->setAttribute(Qt::WA_TranslucentBackground);
    marcador->setCursor(Qt::PointingHandCursor);
    // The ruler has no layout, so a marker gets its size here and its place from move. Its width
    // matters later: half of it is the drag offset.
    marcador->adjustSize();
    return marcador;
}

// The printout: a heading line, then the script's lines.
void ComporImpressao(TPVexCustomRichEdit& folha, const QString& titulo, const QStringList& linhas) {
    // Each insertion carries its own character format, so the body does not inherit the heading's
    // bold. Line feeds in inserted text become new paragraphs, which gives the blank line under
    // the heading.
    QTextCursor cursor(folha.document());
    QTextCharFormat cabecalho;
    cabecalho.setFontPointSize(12);
    cabecalho.setFontWeight(QFont::Bold);
    cursor.insertText(titulo + QStringLiteral("\n\n"), cabecalho);
    QTextCharFormat corpo;
    corpo.setFontPointSize(10);
    corpo.setFontWeight(QFont::Normal);
    cursor.insertText(linhas.join(u'\n'), corpo);
}

}  // namespace

// Switches one line between comment and code. The mark goes in at column 0, before the line's own
// indent, so switching twice gives the same line back: "  Foo" becomes "#    Foo" and then "  Foo"
// again.
QString AlternarComentario(const QString& linha) {
    if (!RemoverEspacosDosLados(linha).startsWith(u'#')) return QStringLiteral("#  ") + linha;
    const qsizetype hash = linha.indexOf(u'#');
    // Takes the hash and at most two blanks after it, the width of the mark that is added. In "#
    // Foo" the end stops at 3 and the two blanks that belong to the indent survive; with "#Foo"
    // just the hash goes.
    qsizetype fim = hash + 1;
    while (fim < linha.size() && fim - hash <= 2 && linha[fim] == u' ') ++fim;
    return linha.left(hash) + linha.mid(fim);
}

// Puts the same indent before each line of an action. With column 4, the lines "a" and "b" become
// "    a" and "    b", joined by a carriage return and line feed. Trimming removes blanks and
// empty lines at both ends, so the indent is put before the first line afterwards; inner lines
// keep their own blanks behind the new indent. A negative column counts as 0.
QString IndentarAcaoInserida(const QString& texto, int coluna) {
    const QString recuo(qMax(0, coluna), u' ');
    const QStringList linhas = ansi::splitLines(texto);
    return recuo + linhas.join(QStringLiteral("\r\n") + recuo).trimmed();
}

// ------------------------------------------------------------------ form

TfrmRichEdt::TfrmRichEdt(TEstadoDoEditor& estado, const TMemoRtfEditorDefs& defs,
                         TOrigensDoEditorRtf origens, QWidget* parent)
    : QDialog(parent), estado_(estado), defs_(defs), origens_(std::move(origens)) {
    setObjectName(QStringLiteral("frmRichEdt"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(360, 240);
    // Cut here as well as in ExibirEditorRTF, so a form built directly keeps the same limit.
    defs_.NomeDoObjeto = defs_.NomeDoObjeto.left(TamanhoDoNomeNoEditorRtf);
    const QSize tela = platform::screen().size();
    // On a screen of 1920 by 1080 this gives 1622 by 881 pixels; a small screen falls back to the
    // minimum size. Qt holds the resize event back until the window is shown, which matters
    // because resizeEvent uses the ruler and the edit control, and neither exists yet.
    resize(qMax(minimumWidth(), int(tela.width() * LarguraNaTela)),
           qMax(minimumHeight(), int(tela.height() * AlturaNaTela)));

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    CriarBarras();
    CriarRegua();
    RTFEd = new TVexRichEdit(this);
    RTFEd->setObjectName(QStringLiteral("RTFEd"));
    RTFEd->setIndentSpace(0);
    coluna->addWidget(ToolBar1);
    coluna->addWidget(ToolBar2);
    coluna->addWidget(Ruler);
    coluna->addWidget(RTFEd, 1);
    LigarControle();
    SetupRuler();
    // Must come last: it reads the edit control and moves or fills ruler markers, lists and
    // buttons made by the steps above. The lists are still empty now, so FormShow calls it again
    // once they are filled.
    MudarTextoSelecionado();
}

TfrmRichEdt::~TfrmRichEdt() = default;

void TfrmRichEdt::CriarBarras() {
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    QHBoxLayout* linha = Barra(ToolBar1);
    panMemoPos = new QLabel(QStringLiteral("1:1"), ToolBar1);
    panMemoPos->setObjectName(QStringLiteral("panMemoPos"));
    panMemoPos->setMinimumWidth(70);
    panMemoPos->setFrameShape(QFrame::Panel);
    panMemoPos->setFrameShadow(QFrame::Sunken);
    panMemoPos->setAlignment(Qt::AlignCenter);
    linha->addWidget(panMemoPos);
    for (const TBotaoDaBarra& entrada : BotoesDaBarra) {
        if (!entrada.Botao) {
            linha->addWidget(Separador(ToolBar1, entrada.Nome));
            continue;
        }
        auto* botao = new QToolButton(ToolBar1);
        botao->setObjectName(QLatin1String(entrada.Nome));
        botao->setAutoRaise(true);
        // A click must not take the focus from the text, or typing would not simply go on after a
        // command.
        botao->setFocusPolicy(Qt::NoFocus);
        const QIcon icone = QIcon::fromTheme(QLatin1String(entrada.Icone));
        // Not every desktop theme has all the icons; the short text keeps the button recognisable
        // without one.
        if (icone.isNull())
            botao->setText(QString::fromUtf8(entrada.Sigla));
        else
            botao->setIcon(icone);
        botao->setMinimumSize(24, 24);
        // Stores the button in the form's field that this entry points to. The code after the loop
        // and the key handler rely on those fields being set.
        this->*entrada.Botao = botao;
        linha->addWidget(botao);
        if (entrada.Clique) {
            const auto clique = entrada.Clique;
            connect(botao, &QToolButton::clicked, this, [this, clique] { (this->*clique)(); });
        }
    }
    // A click flips the button before the handler runs, so tbtMarcadoresClick reads the wanted
    // state from it. MudarTextoSelecionado uses setChecked, which does not emit clicked and so
    // does not come back as a command.
    tbtMarcadores->setCheckable(true);
    // close() makes QDialog call reject, so leaving by this button passes the question about
    // unsaved changes.
    connect(tbtSair, &QToolButton::clicked, this, [this] { close(); });
    connect(tbtCopiar, &QToolButton::clicked, this, [this] { RTFEd->copy(); });
    linha->addStretch(1);

    ToolBar2 = new QWidget(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    QHBoxLayout* listas = Barra(ToolBar2);
    const auto lista = [&](const char* nome, bool editavel) {
        auto* combo = new QComboBox(ToolBar2);
        combo->setObjectName(QLatin1String(nome));
        combo->setEditable(editavel);
        combo->setFocusPolicy(Qt::ClickFocus);
        return combo;
    };
    cbxNomeFont = lista("cbxNomeFont", false);
    cbxNomeFont->setFixedWidth(200);
    PrepararListaDeFontes(*cbxNomeFont);
    cbxTamFont = lista("cbxTamFont", true);
    // Three digits are enough for the largest size accepted, 255.
    cbxTamFont->lineEdit()->setMaxLength(3);
    cbxTamFont->setFixedWidth(56);
    cbxEstiloFont = lista("cbxEstiloFont", false);
    cbxAlinharFont = lista("cbxAlinharFont", false);
    listas->addWidget(cbxNomeFont);
    listas->addWidget(Separador(ToolBar2, "tbtSep9"));
    listas->addWidget(cbxTamFont);
    listas->addWidget(Separador(ToolBar2, "tbtSep10"));
    listas->addWidget(cbxEstiloFont);
    listas->addWidget(Separador(ToolBar2, "tbtSep11"));
    listas->addWidget(cbxAlinharFont);
    listas->addStretch(1);
    // The activated signal comes from a choice made by the user, not from filling the list or
    // setting its row in code.
    connect(cbxNomeFont, &QComboBox::activated, this, [this] { cbxNomeFontChange(); });
    connect(cbxTamFont, &QComboBox::activated, this, [this] { cbxTamFontChange(); });
    // A size that is typed rather than picked is applied with the return key.
    connect(cbxTamFont->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { cbxTamFontChange(); });
    connect(cbxEstiloFont, &QComboBox::activated, this, [this] { cbxEstiloFontChange(); });
    connect(cbxAlinharFont, &QComboBox::activated, this, [this] { cbxAlinharFontChange(); });
}

void TfrmRichEdt::CriarRegua() {
    Ruler = new QWidget(this);
    Ruler->setObjectName(QStringLiteral("Ruler"));
    Ruler->setFixedHeight(26);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(11);
    Ruler->setFont(fonte);
    RulerLine = new QLabel(Ruler);
    RulerLine->setObjectName(QStringLiteral("RulerLine"));
    RulerLine->setFrameShape(QFrame::Box);
    RulerLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RulerLine->setGeometry(0, 0, 100, 12);
    // Arrows standing where the symbol font's glyphs stood.
    FirstInd = Marcador(Ruler, "FirstInd", QString(QChar(0x25BC)));
    LeftInd = Marcador(Ruler, "LeftInd", QString(QChar(0x25B2)));
    RightInd = Marcador(Ruler, "RightInd", QString(QChar(0x25B3)));
    FirstInd->move(2, 0);
    LeftInd->move(2, 12);
    RightInd->move(80, 12);
    // Installed after all three markers exist, because eventFilter compares the object with each
    // of them. The labels have no mouse handling of their own; dragging works entirely through
    // this filter.
    for (QLabel* marcador : {FirstInd, LeftInd, RightInd}) marcador->installEventFilter(this);
    Ruler->installEventFilter(this);
}

void TfrmRichEdt::LigarControle() {
    RTFEd->setBuscaPermitida(true);
    // Loading and setting up also change the text. Without the flag, a file that was just opened
    // would count as modified and closing would ask to save it.
    RTFEd->OnChange = [this] {
        if (!carregando_) modificado_ = true;
    };
    RTFEd->OnSelectionChange = [this] { MudarTextoSelecionado(); };
    // The key is passed by reference: RTFEdKeyDown sets it to 0 for the keys it has handled.
    RTFEd->OnKeyDown = [this](int& tecla, Qt::KeyboardModifiers) { RTFEdKeyDown(tecla); };
    RTFEd->OnURLClick = [](const QString& endereco, int) {
        static_cast<void>(AbrirEnderecoClicado(endereco));
    };
}

// Ruler: a bar at every default tab stop.
void TfrmRichEdt::SetupRuler() {
    QString marcas;
    for (int i = 0; i < 100; ++i) marcas += QStringLiteral("\t|");
    RulerLine->setText(marcas);
}

// The marker handlers take the same margin off their pixel positions, so the document has to keep
// it. Setting it just when it differs spares a new layout on each resize.
void TfrmRichEdt::SetEditRect() {
    if (RTFEd->document()->documentMargin() != MargemDoTextoPx)
        RTFEd->document()->setDocumentMargin(MargemDoTextoPx);
}

void TfrmRichEdt::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    RulerLine->resize(Ruler->width(), RulerLine->height());
    SetEditRect();
}

// Brings the control to the state its mode needs, before a file is loaded. It clears the text, so
// it must not run once there is something to keep.
void TfrmRichEdt::InicializarEditorRTF() {
    const std::span<const char* const> ocultos = Roteiro()
                                                     ? std::span<const char* const>(OcultosNoScript)
                                                     : std::span<const char* const>(OcultosNaMemo);
    for (const char* nome : ocultos)
        if (auto* controle = findChild<QWidget*>(QLatin1String(nome))) controle->hide();
    const bool roteiro = Roteiro();
    const TEstrutPreferencias& preferencias = estado_.PreferenciasDoEditor;
    // Clearing the text and changing attributes below must not count as edits by the user.
    carregando_ = true;
    RTFEd->AutoIndent = roteiro;
    RTFEd->setIndentSpace(5);
    RTFEd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RTFEd->setAutoURLDetect(true);
    RTFEd->setWantTabs(roteiro);
    RTFEd->setWordWrap(!roteiro);
    RTFEd->setMaxLength(MaximoDeCaracteres);
    RTFEd->Clear();
    QPalette paleta = RTFEd->palette();
    paleta.setColor(QPalette::Base,
                    roteiro ? CorDoTexto(preferencias.CorMemo_InspetorAcoes) : QColor(Qt::white));
    RTFEd->setPalette(paleta);
    TVexTextAttributes& padrao = RTFEd->DefAttributes();
    // A preferred font that is not installed here is replaced by Tahoma for this window; the
    // preference itself stays as it is. The comparison ignores letter case.
    const bool instalada =
        FamiliasDeFontes().contains(preferencias.NomeFonte_InspetorAcoes, Qt::CaseInsensitive);
    padrao.setName(instalada ? preferencias.NomeFonte_InspetorAcoes : QStringLiteral("Tahoma"));
    padrao.setSize(preferencias.TamFonte_InspetorAcoes);
    padrao.setStyle(0);
    // The colours from the preferences belong to scripts. A memo starts with black on white, but
    // it shares the preferred font and size.
    padrao.setColor(roteiro ? CorDoTexto(preferencias.CorFonte_InspetorAcoes) : QColor(Qt::black));
    // Made once, even if the window is shown again. The document is its parent and deletes it, so
    // the form must not.
    if (roteiro && !realce_) realce_ = new TRealceDeScript(*RTFEd);
    carregando_ = false;
}

QString TfrmRichEdt::Legenda(const QString& arquivo) const {
    // Both texts are filled in by one arg call, so a %2 that happens to be in the object's name is
    // not taken for a placeholder. The result reads like "Inspector de Acciones  [Boton1 >> Nuevo
    // Script]" and also goes into the heading of the printout.
    if (Roteiro())
        return QStringLiteral("Inspector de Acciones  [%1 >> %2]")
            .arg(defs_.NomeDoObjeto, arquivo.isEmpty() ? QStringLiteral("Nuevo Script") : arquivo);
    return QStringLiteral("Editor de Texto [%1]")
        .arg(arquivo.isEmpty() ? QStringLiteral("Nuevo Memo-RTF") : arquivo);
}

void TfrmRichEdt::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A spontaneous event comes from the window system, such as restoring a minimised window.
    // Running FormShow for it would clear the control and lose what was typed.
    if (!evento->spontaneous()) FormShow();
}

// Sets the control up, loads the file and fills the lists, in that order. A name whose file does
// not exist yet is kept as the current one, so the first save creates it without asking for a
// name.
void TfrmRichEdt::FormShow() {
    for (const TBotaoDaBarra& entrada : BotoesDaBarra)
        if (entrada.Botao) (this->*entrada.Botao)->setToolTip(QString::fromUtf8(entrada.Dica));
    {
        platform::BusyCursor ampulheta;
        InicializarEditorRTF();
        if (!RemoverEspacosDosLados(defs_.Arquivo).isEmpty()) {
            ExpandirMacros(defs_.Arquivo, !Roteiro());
            arquivoAtual_ = defs_.Arquivo;
            // Anything that lies under the name is read or refused: a FIFO
            // or a device taken for a new file would be replaced by a save.
            if (QFileInfo::exists(paths::resolve(defs_.Arquivo))) {
                // The size is checked before reading, and the condition below does not start the
                // load when the file is too big. A refused file and a failed load end in the same
                // branch, which reports the reason.
                const bool grandeDemais = ArquivoGrandeDemaisParaControle(defs_.Arquivo);
                carregando_ = true;
                const bool carregou =
                    !grandeDemais && RTFEd->Lines().LoadFromFile(paths::resolve(defs_.Arquivo));
                carregando_ = false;
                if (!carregou) {
                    // The caller keeps its file; a save makes a new one
                    // rather than overwrite a file that was never read.
                    arquivoAtual_.clear();
                    RTFEd->Clear();
                    Erro(ErroDoArquivoDeControle(defs_.Arquivo));
                }
            }
        }
        setWindowTitle(Legenda(arquivoAtual_));
        // Each list is cleared first, so showing the window a second time does not double its
        // entries.
        cbxNomeFont->clear();
        cbxNomeFont->addItems(FamiliasDeFontes());
        cbxTamFont->clear();
        cbxTamFont->addItems(TamanhosDaFonte);
        cbxEstiloFont->clear();
        cbxEstiloFont->addItems(EstilosDaFonte);
        cbxAlinharFont->clear();
        cbxAlinharFont->addItems(Alinhamentos);
    }
    // Setting up and loading are over: from here on, a change is the user's. The toolbar is
    // refreshed afterwards because the lists now have the rows that it selects.
    modificado_ = false;
    MudarTextoSelecionado();
    RTFEd->setFocus();
}

// Decides what a font command acts on. A script has one look for the whole text, so its default
// attributes are used even with a selection; in a memo the selection goes first, and the defaults
// apply when nothing is selected.
TVexTextAttributes& TfrmRichEdt::TextoCorrente() {
    if (!Roteiro() && RTFEd->textCursor().hasSelection()) return RTFEd->SelAttributes();
    return RTFEd->DefAttributes();
}

void TfrmRichEdt::MostrarPosicao() {
    // Line and column are counted from 0 in the control and shown from 1, so the start of the text
    // reads 1:1.
    panMemoPos->setText(
        QStringLiteral("%1:%2").arg(RTFEd->LinhaDoCursor() + 1).arg(RTFEd->ColunaDoCursor() + 1));
}

// Brings ruler, lists and buttons in line with the place of the cursor. It runs on each selection
// change and after a marker was dropped. The font, style, size and alignment handlers return at
// once while atualizando_ is set, so showing a value does not apply it again.
void TfrmRichEdt::MudarTextoSelecionado() {
    MostrarPosicao();
    atualizando_ = true;
    TVexParaAttributes& paragrafo = RTFEd->Paragraph();
    const int primeira = paragrafo.FirstIndent();
    // The left indent is stored relative to the first-line indent, so both are added for its
    // marker. A first indent of 36 points stands at 48 + 2 = 50 pixels; a left indent of 18 with
    // it stands at 72 + 2 = 74.
    FirstInd->move(int(primeira * PixelsPorPontoNaRegua) + 2, FirstInd->y());
    LeftInd->move(int((paragrafo.LeftIndent() + primeira) * PixelsPorPontoNaRegua) + 2,
                  LeftInd->y());
    // Counted from the right edge: with a ruler 800 pixels wide and no right indent, the marker
    // stands at 800 - 8 - 6 = 786.
    RightInd->move(Ruler->width() - int((paragrafo.RightIndent() + 6) * PixelsPorPontoNaRegua) - 6,
                   RightInd->y());
    tbtMarcadores->setChecked(paragrafo.Numbering() != 0);
    TVexTextAttributes& atual = TextoCorrente();
    const int face = cbxNomeFont->findText(atual.Name(), Qt::MatchFixedString);
    // A font that is not in the list shows as the first row; with the list still empty, no row is
    // selected.
    cbxNomeFont->setCurrentIndex(face >= 0 ? face : (cbxNomeFont->count() > 0 ? 0 : -1));
    cbxTamFont->setEditText(QString::number(atual.Size()));
    cbxAlinharFont->setCurrentIndex(int(paragrafo.Alignment()));
    // Other style bits are masked out, because the comparison below looks for an exact match with
    // one of the listed sets. The check against the list's count covers the first call, when the
    // list has no rows.
    const TFontStyles estilo = atual.Style() & (fsBold | fsItalic | fsUnderline);
    for (int i = 0; i < int(std::size(ConjuntosDeEstilo)); ++i)
        if (ConjuntosDeEstilo[i] == estilo && i < cbxEstiloFont->count())
            cbxEstiloFont->setCurrentIndex(i);
    atualizando_ = false;
}

// ------------------------------------------------------------- ruler

bool TfrmRichEdt::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == Ruler && evento->type() == QEvent::Resize)
        RulerLine->resize(Ruler->width(), RulerLine->height());
    for (QLabel* marcador : {FirstInd, LeftInd, RightInd})
        if (objeto == marcador) return ArrastarMarcador(marcador, evento);
    return QDialog::eventFilter(objeto, evento);
}

// The marker follows the pointer, centred on it, while the button is held.
bool TfrmRichEdt::ArrastarMarcador(QLabel* marcador, QEvent* evento) {
    // Paint, enter and other events go on to the label itself; the three mouse events are used up
    // here.
    if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseMove &&
        evento->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(evento);
    // The mouse position is relative to the marker, which moves during the drag, so it is
    // converted to the ruler's coordinates before use.
    const int x = marcador->mapToParent(mouse->position().toPoint()).x();
    if (evento->type() == QEvent::MouseButtonPress) {
        arrastando_ = true;
        // Kept after the drag: the release handlers add it to the marker's left edge to get back
        // to the point under the pointer. A marker 10 pixels wide, held at 60, stands at 55, and
        // 55 + 5 gives 60 again.
        deslocamento_ = marcador->width() / 2;
    }
    if (arrastando_) marcador->move(x - deslocamento_, marcador->y());
    // The indent is written on release alone, so the paragraph is not laid out again for each step
    // of the drag. A release without a press before it changes nothing.
    if (evento->type() != QEvent::MouseButtonRelease || !arrastando_) return true;
    arrastando_ = false;
    if (marcador == FirstInd)
        FirstIndMouseUp();
    else if (marcador == LeftInd)
        LeftIndMouseUp();
    else
        RightIndMouseUp();
    return true;
}

// Example: a marker at 55 with an offset of 5 gives 55 + 5 - 6 = 54 pixels, which is 40.5 points
// and is stored as 40. A marker dragged past the left end is first put back at 2 pixels.
void TfrmRichEdt::FirstIndMouseUp() {
    if (FirstInd->x() < RulerLine->x()) FirstInd->move(RulerLine->x() + 2, FirstInd->y());
    RTFEd->Paragraph().setFirstIndent(
        int((FirstInd->x() + deslocamento_ - MargemDoTextoPx) / PixelsPorPontoNaRegua));
    // The left indent is relative to the first one, so it has to be worked out again from its
    // marker after the first has changed. This call also marks the text as modified and refreshes
    // the ruler.
    LeftIndMouseUp();
}

void TfrmRichEdt::LeftIndMouseUp() {
    if (LeftInd->x() < RulerLine->x()) LeftInd->move(RulerLine->x() + 2, LeftInd->y());
    TVexParaAttributes& paragrafo = RTFEd->Paragraph();
    // Turns the marker's absolute place into the relative value: 74 with an offset of 5 is 73
    // pixels, 54 whole points, and with a first indent of 40 the stored value is 14. The result is
    // negative when the left marker stands before the first-line marker.
    paragrafo.setLeftIndent(
        int((LeftInd->x() + deslocamento_ - MargemDoTextoPx) / PixelsPorPontoNaRegua) -
        paragrafo.FirstIndent());
    modificado_ = true;
    MudarTextoSelecionado();
}

void TfrmRichEdt::RightIndMouseUp() {
    if (RightInd->x() > RulerLine->width()) RightInd->move(RulerLine->width() - 16, RightInd->y());
    // Undoes the placing in MudarTextoSelecionado: with a width of 800, a marker at 786 and an
    // offset of 5, 17 pixels give 12 whole points, and taking off 12 leaves an indent of 0.
    RTFEd->Paragraph().setRightIndent(
        int((Ruler->width() + deslocamento_ - RightInd->x() - 2) / PixelsPorPontoNaRegua) - 12);
    modificado_ = true;
    MudarTextoSelecionado();
}

// ------------------------------------------------------------- saving

bool TfrmRichEdt::SalvarMemoRtf(const QString& arquivo, bool salvarComo) {
    const TArquivoProprio tipo = Roteiro() ? TArquivoProprio::Script : TArquivoProprio::Rtf;
    const int filtro = Roteiro() ? 13 : 9;
    QString destino = arquivo;
    if (RemoverEspacosDosLados(destino).isEmpty()) {
        const QString pasta = PastaDosArquivosNovos();
        // "Save as" always shows the selector, even with automatic saving on, since its purpose is
        // to pick another name.
        if (!salvarComo && estado_.PreferenciasDoEditor.SalvarScriptAutomaticamente) {
            destino = GerarNomeDeArquivoProprio(tipo, pasta);
        } else {
            destino =
                ExibirSeletorDeArquivos(QStringLiteral("Guardar Archivo Como"), SeletorSalvar,
                                        false, 0, TextoDoFiltroDeArquivo(filtro), QString(), pasta);
            if (destino.isEmpty()) return false;
            // Just Yes goes on to overwrite; No and Cancel both give up the save.
            if (ArquivoExiste(destino) &&
                ExibirMensagem(QStringLiteral("Advirtiendo"),
                               QStringLiteral("El archivo actual ya existe. ¿Usted quiere "
                                              "reemplazarlo?"),
                               TTipoDeMensagem::AvisoSimNaoCancelar) != TRespostaDaMensagem::Sim)
                return false;
        }
    }
    // Reached once the destination is settled, so a cancelled selector does not register a change.
    // It comes before the write and therefore also happens when the write fails.
    RegistrarAlteracao(estado_);
    bool salvou = false;
    {
        platform::BusyCursor ampulheta;
        salvou = SalvarNoArquivo(destino);
    }
    if (!salvou) {
        Erro(ErroAoGuardar);
        return false;
    }
    // Changed after a successful write alone. After a failure the old name and the modified mark
    // remain, so the user can try again and closing still asks.
    defs_.Arquivo = destino;
    arquivoAtual_ = destino;
    setWindowTitle(Legenda(destino));
    modificado_ = false;
    return true;
}

// A script is plain text; a rich-text memo is RTF.
bool TfrmRichEdt::SalvarNoArquivo(const QString& arquivo) {
    if (Roteiro()) {
        QStringList linhas;
        const TRichEditStrings& texto = RTFEd->Lines();
        for (int i = 0; i < texto.Count(); ++i) linhas.append(texto.Get(i));
        return ansi::writeTextFile(paths::resolve(arquivo), linhas);
    }
    // Macros are expanded in a copy, so the title and the name handed back to the caller keep the
    // spelling that was passed in.
    QString expandido = arquivo;
    ExpandirMacros(expandido, true);
    return RTFEd->Lines().SaveToFile(paths::resolve(expandido));
}

void TfrmRichEdt::tbtSalvarClick() { SalvarMemoRtf(arquivoAtual_, false); }

// The empty name is what makes SalvarMemoRtf ask for a new one; the current name changes only if
// that save succeeds.
void TfrmRichEdt::tbtSalvarComoClick() { SalvarMemoRtf(QString(), true); }

// Returns whether the window may close. Yes closes only if the save worked, No drops the changes
// and Cancel stays.
bool TfrmRichEdt::FormCloseQuery() {
    if (modificado_) {
        const TRespostaDaMensagem resposta = ExibirMensagem(
            QStringLiteral("Atención"),
            QStringLiteral("El archivo actual fue modificado. ¿Usted quiere salvarlo?"),
            TTipoDeMensagem::PerguntaSimNaoCancelar);
        if (resposta == TRespostaDaMensagem::Sim && !SalvarMemoRtf(arquivoAtual_, false))
            return false;
        if (resposta == TRespostaDaMensagem::Cancelar) return false;
    }
    // Written even when the text is unchanged, because the font and colour choices made in a
    // script go to the preferences and not to its file. An empty file name means there is nowhere
    // to write them.
    if (!estado_.ArquivoIni.isEmpty())
        SalvarPreferencias(estado_.ArquivoIni, estado_.PreferenciasDoEditor);
    return true;
}

// Esc, the close box and the exit button all come here.
void TfrmRichEdt::reject() {
    if (FormCloseQuery()) QDialog::reject();
}

// ------------------------------------------------------------ commands

void TfrmRichEdt::tbtDesfazerClick() {
    // One button does both. It undoes until nothing is left and then redoes one step: after two
    // edits the first two clicks undo them, the third redoes one and the fourth undoes it again.
    if (RTFEd->document()->isUndoAvailable())
        RTFEd->undo();
    else
        RTFEd->redo();
}

void TfrmRichEdt::tbtRecortarClick() { RTFEd->cut(); }

void TfrmRichEdt::tbtColarClick() { RTFEd->paste(); }

// Without a selection nothing is removed.
void TfrmRichEdt::tbtApagarClick() { RTFEd->textCursor().removeSelectedText(); }

void TfrmRichEdt::tbtLocalizarClick() { RTFEd->ShowFindDialog(RTFEd->SelText()); }

void TfrmRichEdt::tbtSubstituirClick() {
    RTFEd->ShowReplaceDialog(RTFEd->SelText());
    modificado_ = true;
}

// Runs a change of looks that is not part of the saved text and puts the modified mark back as it
// was. It ends with carregando_ off, so it must not be used inside a load that still needs the
// flag.
void TfrmRichEdt::SemMarcarModificado(const std::function<void()>& mudanca) {
    const bool antes = modificado_;
    carregando_ = true;
    mudanca();
    carregando_ = false;
    modificado_ = antes;
}

void TfrmRichEdt::tbtCorFonteClick() {
    if (atualizando_) return;
    if (Roteiro()) {
        // A reference into the shared preferences: the new colour is stored there directly,
        // reaches the ini file when the window closes and is used by the next script editor.
        QString& preferida = estado_.PreferenciasDoEditor.CorFonte_InspetorAcoes;
        preferida = EscolherCor(ConverterTextoEmCor(preferida));
        SemMarcarModificado([&] { RTFEd->DefAttributes().setColor(CorDoTexto(preferida)); });
        return;
    }
    TVexTextAttributes& atual = TextoCorrente();
    atual.setColor(CorDoTexto(EscolherCor(CorDoSistema(atual.Color()))));
    modificado_ = true;
}

// The background belongs to the view and is not written into the text, so the modified mark is
// left alone. In a script it is remembered as a preference; in a memo it lasts as long as the
// window.
void TfrmRichEdt::tbtCorMemoClick() {
    const QString cor = EscolherCor(CorDoSistema(RTFEd->palette().color(QPalette::Base)));
    QPalette paleta = RTFEd->palette();
    paleta.setColor(QPalette::Base, CorDoTexto(cor));
    RTFEd->setPalette(paleta);
    if (Roteiro()) estado_.PreferenciasDoEditor.CorMemo_InspetorAcoes = cor;
}

void TfrmRichEdt::tbtMarcadoresClick() {
    if (atualizando_) return;
    RTFEd->Paragraph().setNumbering(tbtMarcadores->isChecked() ? 1 : 0);
    modificado_ = true;
}

void TfrmRichEdt::tbtInserirCharClick() {
    if (!origens_.Simbolo) return;
    const QString simbolo = origens_.Simbolo(cbxNomeFont->currentText());
    if (simbolo.isEmpty()) return;
    // The symbol takes the place of the selected text, if there is a selection.
    RTFEd->SetSelText(simbolo);
    modificado_ = true;
}

void TfrmRichEdt::tbtInserirImgClick() {
    // Several files come back as one text separated by semicolons. Skipping empty parts turns an
    // empty answer into an empty list, which ends the command.
    const QStringList arquivos =
        ExibirSeletorDeArquivos(QStringLiteral("Seleccionar Archivo"), SeletorAbrir, true, 0,
                                TextoDoFiltroDeArquivo(FiltroDeFiguras), QString(),
                                PastasDoPrograma.UltimaPastaUsada)
            .split(u';', Qt::SkipEmptyParts);
    if (arquivos.isEmpty()) return;
    // Remembered from the first file as soon as something was chosen, even if a picture then fails
    // to load.
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(arquivos.first());
    for (const QString& arquivo : arquivos) {
        const QImage figura(paths::resolve(arquivo));
        if (figura.isNull()) {
            Erro(ErroAoAbrir);
            // Stops at the first file that is no readable picture; those inserted before it stay
            // in the text.
            return;
        }
        InserirFigura(arquivo);
    }
}

// The picture goes straight into the document, drawn at its own size on a
// white bitmap; the system clipboard, which the author may be using for
// something else, is left alone.
void TfrmRichEdt::InserirFigura(const QString& arquivo) {
    const QImage figura(paths::resolve(arquivo));
    // The bitmap has no alpha, so it is filled with white first and transparent parts of the
    // picture show as white. The temporary painter ends with its statement, before the bitmap is
    // handed to the document.
    QImage bitmap(figura.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter(&bitmap).drawImage(0, 0, figura);
    QTextDocument& documento = *RTFEd->document();
    QUrl nome;
    int numero = 0;
    // Looks for the first number whose name is still free in this document: with 1 and 2 taken,
    // the picture gets 3. Reusing a name would change the picture that already refers to it.
    do {
        nome = QUrl(QStringLiteral("%1:%2").arg(QLatin1String(EsquemaDasImagensRtf)).arg(++numero));
    } while (documento.resource(QTextDocument::ImageResource, nome).isValid());
    // The text holds just the name and size of a picture, and the pixels are found through this
    // resource. It is added before the insertion so that the name can be resolved at once.
    documento.addResource(QTextDocument::ImageResource, nome, bitmap);
    QTextImageFormat formato;
    formato.setName(nome.toString());
    formato.setWidth(bitmap.width());
    formato.setHeight(bitmap.height());
    QTextCursor cursor = RTFEd->textCursor();
    cursor.insertImage(formato);
    RTFEd->setTextCursor(cursor);
    modificado_ = true;
}

void TfrmRichEdt::tbtInserirAcaoClick() {
    if (!origens_.Acao) return;
    const std::optional<QString> acao = origens_.Acao();
    // A cancelled choice and an action of blanks alone both leave the line untouched.
    if (!acao || acao->trimmed().isEmpty()) return;
    // The indent is the cursor's column, so it has to be read before the cursor below moves to the
    // start of the line.
    const QString linha = IndentarAcaoInserida(*acao, RTFEd->ColunaDoCursor());
    QTextCursor cursor = RTFEd->textCursor();
    // Selects the whole current line, so the insertion replaces its text instead of adding to it.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(ComQuebrasDeParagrafo(linha + QStringLiteral("\r\n")));
    RTFEd->setTextCursor(cursor);
    modificado_ = true;
}

void TfrmRichEdt::tbtComentarLinClick() {
    QTextCursor cursor = RTFEd->textCursor();
    // With the line selected, removing the old text and inserting the new one make a single undo
    // step.
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(AlternarComentario(cursor.block().text()));
    RTFEd->setTextCursor(cursor);
    modificado_ = true;
}

void TfrmRichEdt::tbtPrintSetupClick() {
    platform::PrinterHost& impressoras = platform::printerHost();
    const QStringList nomes = impressoras.printerNames();
    if (nomes.isEmpty()) {
        Erro(ErroDaImpressora);
        return;
    }
    // The current printer is chosen here; its page setup belongs to the
    // printing dialogs of the support library.
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("PrinterSetupDlg"));
    dialogo.setWindowTitle(QStringLiteral("Propiedades de Impresora"));
    auto* lista = new QComboBox(&dialogo);
    lista->addItems(nomes);
    auto* botoes = new QDialogButtonBox(&dialogo);
    botoes->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* coluna = new QVBoxLayout(&dialogo);
    coluna->addWidget(lista);
    coluna->addWidget(botoes);
    // Cancelling leaves the current printer as it was.
    if (ExecutarDialogo(dialogo, dialogo.windowTitle()) == QDialog::Accepted)
        impressoras.selectPrinter(lista->currentText());
}

void TfrmRichEdt::tbtImprimirClick() {
    if (platform::printerHost().printerNames().isEmpty()) {
        Erro(ErroDaImpressora);
        return;
    }
    // Plain lines are taken from the editor, so formats and pictures of the text do not reach the
    // paper.
    QStringList linhas;
    const TRichEditStrings& texto = RTFEd->Lines();
    for (int i = 0; i < texto.Count(); ++i) linhas.append(texto.Get(i));
    // A separate control composes the printout, so the heading never enters the edited text. The
    // script colours do not follow either: the highlighter belongs to the editor's own document.
    TPVexCustomRichEdit folha;
    folha.DefAttributes().Assign(RTFEd->DefAttributes());
    ComporImpressao(folha, TituloDaImpressao + QStringLiteral(" - ") + Legenda(arquivoAtual_),
                    linhas);
    bool imprimiu = false;
    {
        platform::BusyCursor ampulheta;
        imprimiu = folha.Print(TituloDaImpressao);
    }
    if (!imprimiu) Erro(ErroDaImpressora);
}

void TfrmRichEdt::cbxNomeFontChange() {
    // The change came from MudarTextoSelecionado showing the current font, not from the user.
    if (atualizando_) return;
    const QString face = cbxNomeFont->currentText();
    TextoCorrente().setName(face);
    // The preference is cut to 30 characters, the length its record has for it; the text itself
    // uses the full name.
    if (Roteiro())
        estado_.PreferenciasDoEditor.NomeFonte_InspetorAcoes = face.left(TamanhoDoNomeDaFonte);
    modificado_ = true;
}

// A size that is no number from 1 to 255 points gives 10.
void TfrmRichEdt::cbxTamFontChange() {
    if (atualizando_) return;
    int tamanho = ConverterTextoEmInteiro(cbxTamFont->currentText());
    // So 12 stays 12, while 0 and 300 both become 10. The upper limit is also what makes the cast
    // to a byte below lossless.
    if (tamanho < 1 || tamanho > TamanhoMaximoDaFonte) tamanho = TamanhoPadraoDaFonte;
    TextoCorrente().setSize(tamanho);
    if (Roteiro()) estado_.PreferenciasDoEditor.TamFonte_InspetorAcoes = quint8(tamanho);
    modificado_ = true;
}

void TfrmRichEdt::cbxEstiloFontChange() {
    if (atualizando_) return;
    const int entrada = cbxEstiloFont->currentIndex();
    if (entrada < 0 || entrada >= int(std::size(ConjuntosDeEstilo))) return;
    // Replaces the whole style set: choosing Cursiva on bold text leaves it italic and no longer
    // bold.
    TextoCorrente().setStyle(ConjuntosDeEstilo[entrada]);
    modificado_ = true;
}

void TfrmRichEdt::cbxAlinharFontChange() {
    if (atualizando_) return;
    const int entrada = cbxAlinharFont->currentIndex();
    // Justifying goes through its own function, which gets the whole control; the other alignments
    // are set through the paragraph attributes.
    if (entrada == int(TAlignment::Justify))
        JustificarParagrafos(*RTFEd);
    else if (entrada >= 0)
        RTFEd->Paragraph().setAlignment(TAlignment(entrada));
    modificado_ = true;
}

// Esc and F2 to F12 are the window's: F7 to F9 only where their button is.
void TfrmRichEdt::RTFEdKeyDown(int& tecla) {
    // Tests whether the button itself was hidden for this mode. In this way F7 works in memos, and
    // F8 and F9 in scripts, without asking for the mode here.
    const auto mostrado = [](QToolButton* botao) { return !botao->isHidden(); };
    switch (tecla) {
        case Qt::Key_Escape:
            close();
            break;
        case Qt::Key_F2:
            tbtSalvarClick();
            break;
        case Qt::Key_F3:
            RTFEd->FindNext();
            break;
        case Qt::Key_F4:
            tbtLocalizarClick();
            break;
        case Qt::Key_F5:
            tbtSubstituirClick();
            break;
        case Qt::Key_F6:
            tbtInserirCharClick();
            break;
        case Qt::Key_F7:
            if (mostrado(tbtInserirImg)) tbtInserirImgClick();
            break;
        case Qt::Key_F8:
            if (mostrado(tbtInserirAcao)) tbtInserirAcaoClick();
            break;
        case Qt::Key_F9:
            if (mostrado(tbtComentarLin)) tbtComentarLinClick();
            break;
        // These three do nothing but are still used up, so the control does not see them.
        case Qt::Key_F10:
        case Qt::Key_F11:
        case Qt::Key_F12:
            break;
        default:
            // Keys not listed leave without being cleared and go on to the control as normal
            // typing.
            return;
    }
    tecla = 0;
}

// ------------------------------------------------------------- entries

QString ExibirEditorRTF(TEstadoDoEditor& estado, const QString& arquivo, const QString& objeto,
                        TModoDoEditorRtf modo, const TOrigensDoEditorRtf& origens) {
    TMemoRtfEditorDefs defs;
    defs.NomeDoObjeto = objeto.left(TamanhoDoNomeNoEditorRtf);
    defs.Arquivo = arquivo;
    defs.Modo = modo;
    // The busy cursor covers building the form and is taken off before the dialog runs, so the
    // user does not work under an hourglass.
    platform::setBusyCursor(true);
    TfrmRichEdt form(estado, defs, origens);
    platform::setBusyCursor(false);
    ExecutarDialogo(form, modo == TModoDoEditorRtf::Script ? QStringLiteral("Inspector de Acciones")
                                                           : QStringLiteral("Editor de Texto"));
    // The result of the dialog is not needed: what counts is the name the form ends with, which a
    // successful save updates even if the window is later closed with Esc.
    return form.Defs().Arquivo;
}

bool EditarPropriedadeNoEditorRtf(TEstadoDoEditor& estado, int tipoDeEdicao, QString& valor,
                                  const QString& objeto) {
    // Edit type 3 is a memo and 4 a script; for other types the value is left alone and nothing
    // opens.
    if (tipoDeEdicao != 3 && tipoDeEdicao != 4) return false;
    const TModoDoEditorRtf modo =
        tipoDeEdicao == 3 ? TModoDoEditorRtf::MemoRtf : TModoDoEditorRtf::Script;
    const QString novo = ExibirEditorRTF(estado, valor, objeto, modo);
    // True means that the property's value, the file name, has changed. Saving new text under the
    // same name gives false, since the property itself stays the same.
    if (novo == valor) return false;
    valor = novo;
    return true;
}

}  // namespace editor
