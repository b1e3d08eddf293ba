/*
 * Builds the editor's main window and turns menu items, tool buttons, keys and dropped files into
 * calls on the project held in Modelo, redrawing what they changed. Commands are found by object
 * name, so the menus must exist before the commands are bound, and the binding must come before
 * the tool bar copies its enabled states. Page changes run through the scroll bar into
 * scbInfoSlideChange, and object changes into ExecutarRefreshDoSlideAtual, which redraws the
 * canvas and brings the property grid along. They share the current page, the selection and the
 * page image in Modelo.Vista. ExecutarEditor creates the state and the window, then runs the event
 * loop.
 */
#include "editor/mMain.h"

#include "core/mObjdef.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "editor/dialogs/mDefproj.h"
#include "editor/dialogs/mExibSld.h"
#include "editor/dialogs/mLocalSubst.h"
#include "editor/dialogs/mOrganizar.h"
#include "editor/dialogs/mPagina.h"
#include "editor/dialogs/mSplash.h"
#include "editor/mAjuda.h"
#include "editor/mApresentacao.h"
#include "editor/mArqfunc.h"
#include "editor/mArquivosSoltos.h"
#include "editor/mImagemDaPagina.h"
#include "editor/mMenus.h"
#include "editor/mPaginaDeEdicao.h"
#include "editor/mSelecao.h"
#include "editor/publish/mPublicar.h"
#include "editor/wizards/mAlbum.h"
#include "editor/wizards/mAnima.h"
#include "platform/paths.h"
#include "platform/screen.h"
#include "support/fStrlib.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <cstdlib>
#include <initializer_list>

namespace editor {

namespace {

const QString NomeDoProduto = QStringLiteral("Vextrona");

// A tool button: its hint's title, the menu item it stands for (whose
// command it runs and whose hint it shows) or a hint of its own, its icon
// in the freedesktop naming, and the screen width it needs (shown only on
// a strictly wider screen; 0 for always). A row without a title is a
// separator.
struct TBotaoDaBarra {
    // Becomes the button's object name and is also a key: the part after "tbt" selects a drop-down
    // menu and the letters of a drawn icon, and the whole name finds the command when Item is
    // null.
    const char* Nome;
    const char* Titulo;
    // When this is set, the button takes its hint, its enabled state and its command from that
    // menu item, and Dica is not read.
    const char* Item;
    const char* Dica;
    const char* Icone;
    // Compared with the width of the screen, not of the window: on a 1024 px screen the rows with
    // 800 are shown and those with 1024 are hidden.
    int Limiar;
};
// The order of the rows is the order of the buttons on the bar. A new row needs either an Item
// that names an existing menu action or a Nome known to one of the command tables; otherwise its
// button appears disabled.
constexpr TBotaoDaBarra BotoesDaBarra[] = {
    {"tbtNovo", "Nuevo Proyecto (Ctrl+N)", "itmNovo", nullptr, "document-new", 0},
    {"tbtAbrir", "Abrir Proyecto (Ctrl+A)", "itmAbrir", nullptr, "document-open", 0},
    {"tbtSalvar", "Guardar Proyecto (Ctrl+S)", "itmSalvar", nullptr, "document-save", 0},
    {"tbtSalvarComo", "Guardar Como (Shift+Ctrl+S)", "itmSalvarComo", nullptr, "document-save-as",
     1024},
    {"tbtImprimir", "Imprimir Página (Ctrl+I)", "itmImprimir", nullptr, "document-print", 0},
    {"tbtPropsProj", "Propiedades del Proyecto (F4)", "itmPropsProj", nullptr,
     "document-properties", 0},
    {"tbtApresentar", "Presentar Proyecto (F5)", "itmApresentar", nullptr, "media-playback-start",
     0},
    {"tbtTransportar", "Publicar Proyecto (F6)", "itmTransportar", nullptr, "document-send", 0},
    {"tbtSep1", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtDesfazer", "Deshacer/Rehacer (Ctrl+Z)", "itmDesfazer", nullptr, "edit-undo", 0},
    {"tbtDuplicar", "Copiar Página/Objeto", nullptr,
     "Copia la página actual o los objetos seleccionados a las páginas especificadas.", "edit-copy",
     0},
    {"tbtExcluir", "Borrar Página/Objeto", nullptr,
     "Borra las páginas o los objetos seleccionados.", "edit-delete", 0},
    {"tbtColar", "Pegar (Ctrl+V)", "itmColar", nullptr, "edit-paste", 800},
    {"tbtTrazerParaFrente", "Traer al Frente (Ctrl+PgUp)", "itmTrazerParaFrente", nullptr, "go-top",
     800},
    {"tbtEnviarParaTras", "Enviar al Fondo (Ctrl+PgDn)", "itmEnviarParaTras", nullptr, "go-bottom",
     800},
    {"tbtAlinharObj", "Alinear Objeto", "itmAlinharSlide", nullptr, "format-justify-center", 640},
    {"tbtLocalSubst", "Encontrar y Reemplazar (Ctrl+L)", "itmLocalSubst", nullptr,
     "edit-find-replace", 0},
    {"tbtPreferencias", "Preferencias (F7)", "itmPreferencias", nullptr, "preferences-system", 800},
    {"tbtSep2", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtPropsPagina", "Propiedades de la Página (F2)", "itmPropsPagina", nullptr,
     "document-page-setup", 0},
    {"tbtIrParaSlide", "Saltar Página (Ctrl+J)", "itmIrParaSlide", nullptr, "go-jump", 1024},
    {"tbtAddSlide", "Agregar Página (Ctrl+Ins)", "itmAddSlide", nullptr, "list-add", 0},
    {"tbtEnviarSlide", "Enviar Página (Ctrl+E)", "itmEnviarSlide", nullptr, "mail-send", 0},
    {"tbtExibirSlide", "Mostrar Página (Ctrl+F5)", "itmExibirSlide", nullptr, "view-fullscreen",
     800},
    {"tbtOrganizar", "Organizar Página (Ctrl+O)", "itmOrganizar", nullptr, "view-sort-ascending",
     640},
    {"tbtSep3", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtObjTexto", "Insertar Texto (Ctrl+1)", "itmObjTexto", nullptr, "insert-text", 0},
    {"tbtObjMemo", "Insertar Memo (Ctrl+2)", "itmObjMemo", nullptr, "text-x-generic", 0},
    {"tbtObjMemoRtf", "Insertar Memo-RTF (Ctrl+3)", "itmObjMemoRtf", nullptr, "x-office-document",
     640},
    {"tbtObjEdit", "Insertar Edit (Ctrl+4)", "itmObjEdit", nullptr, "edit-select-all", 640},
    {"tbtObjShape", "Insertar Shape (Ctrl+5)", "itmObjShape", nullptr, "media-record", 0},
    {"tbtObjImagem", "Insertar Imagen (Ctrl+6)", "itmObjImagem", nullptr, "insert-image", 0},
    {"tbtObjFilme", "Insertar Video (Ctrl+7)", "itmObjFilme", nullptr, "video-x-generic", 0},
    {"tbtObjLink", "Insertar Link (Ctrl+8)", "itmObjLink", nullptr, "insert-link", 800},
    {"tbtObjButton", "Insertar Botón (Ctrl+9)", "itmObjButton", nullptr, "input-mouse", 0},
    {"tbtObjFlash", "Insertar Flash (Ctrl+0)", "itmObjFlash", nullptr, "applications-multimedia",
     640},
    {"tbtObjLabel", "Insertar Label (Ctrl+Alt+1)", "itmObjLabel", nullptr, "format-text-bold", 640},
    {"tbtObjPanImg", "Insertar Pan-Imagen (Ctrl+Alt+2)", "itmObjPanImg", nullptr, "image-x-generic",
     800},
    {"tbtObjListBox", "Insertar ListBox (Ctrl+Alt+3)", "itmObjListBox", nullptr, "view-list", 800},
    {"tbtObjProg", "Insertar Prog (Ctrl+Alt+4)", "itmObjProg", nullptr, "application-x-executable",
     800},
    {"tbtObjBrowser", "Insertar Browser (Ctrl+Alt+5)", "itmObjBrowser", nullptr,
     "applications-internet", 800},
    {"tbtObjGIF", "Insertar GIF Animado (Ctrl+Alt+6)", "itmObjGIF", nullptr, "image-x-generic",
     640},
    {"tbtObjViewer", "Insertar Visualizador (Ctrl+Alt+7)", "itmObjViewer", nullptr,
     "x-office-presentation", 800},
    {"tbtSep4", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtPropriedades", "Editor de Propiedades (Alt+Enter)", "itmPropriedades", nullptr,
     "document-properties", 0},
    {"tbtSep5", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtCriarAnimacao", "Crear Animación (Ctrl+P)", "itmCriarAnimacao", nullptr,
     "media-playlist-repeat", 0},
    {"tbtCriarAlbum", "Crear Álbum de Fotografias (F3)", "itmCriarAlbum", nullptr, "camera-photo",
     0},
    {"tbtSep6", nullptr, nullptr, nullptr, nullptr, 0},
    {"tbtGuiaUsuario", "Guía del Usuario (F1)", "itmGuiaUsuario", nullptr, "help-contents", 1024},
};

const QColor CinzaDoDesktop(128, 128, 128);
const QColor AzulDoCeu(166, 202, 240);

// Our own picture for a button whose icon the theme lacks: the first
// letters of its name after the "tbt" and "Obj" prefixes.
QPixmap IconeProprio(const QString& nome) {
    // "tbtObjMemo" becomes "ObjMemo", then "Memo", and shows "Me"; "tbtNovo" shows "No". Names
    // that begin alike get the same letters, as tbtObjMemo and tbtObjMemoRtf do.
    QString sigla = nome.mid(3);
    if (sigla.startsWith(QLatin1String("Obj"))) sigla = sigla.mid(3);
    QPixmap figura(24, 24);
    figura.fill(Qt::transparent);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QColor(40, 70, 120));
    pintor.setBrush(QColor(220, 232, 248));
    pintor.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont fonte = pintor.font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.drawText(figura.rect(), Qt::AlignCenter, sigla.left(2));
    return figura;
}

QIcon IconeDoBotao(const TBotaoDaBarra& botao) {
    // The drawn picture is an argument of the call, so it is painted for a button even when the
    // theme has the icon. Painting a pixmap needs the application object to exist already.
    return QIcon::fromTheme(QLatin1String(botao.Icone),
                            QIcon(IconeProprio(QLatin1String(botao.Nome))));
}

// The least height of a panel; DisporPaineis raises it for all the panels when a font needs more.
constexpr int AlturaDosPaineisPx = 18;

// A sunken frame holding one label of the information bar, of its design
// width; DisporPaineis places it.
QLabel* RotuloEmMoldura(QWidget* pai, const QString& nomeDaMoldura, const QString& nome,
                        const QString& texto, int larguraPx, QWidget** moldura = nullptr) {
    // The parent owns the frame and the frame owns the label, so the caller deletes neither. The
    // label's parentWidget() is therefore its frame, which CriarBarraDeInformacao relies on to
    // reach the frame and its layout.
    auto* bevel = new QFrame(pai);
    bevel->setObjectName(nomeDaMoldura);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A plain resize and not a fixed size: DisporPaineis reads this width back as the design width
    // and may widen the frame.
    bevel->resize(larguraPx, AlturaDosPaineisPx);
    auto* disposicao = new QHBoxLayout(bevel);
    disposicao->setContentsMargins(3, 0, 3, 0);
    disposicao->setSpacing(3);
    auto* rotulo = new QLabel(texto, bevel);
    rotulo->setObjectName(nome);
    // The stretch lets the label take all the width that another widget in the frame, such as the
    // colour swatch, leaves over.
    disposicao->addWidget(rotulo, 1);
    if (moldura) *moldura = bevel;
    return rotulo;
}

// The information bar's panels side by side, 2 px apart, each as wide as
// its design or its text in its font needs, all as high as the tallest
// needs: a desktop's default face may stand taller than the design's
// (Noto Sans does at the same size) and cut the texts in 18 px.
void DisporPaineis(QWidget& barra, std::initializer_list<QWidget*> molduras) {
    // Two passes are needed, since no panel can be placed before the tallest is known. With design
    // widths 110, 80 and 140 and texts that fit, the panels start at x 2, 114 and 196; a height of
    // 18 gives a bar of 20, one pixel free above and below.
    int altura = AlturaDosPaineisPx;
    for (const QWidget* moldura : molduras) altura = std::max(altura, moldura->sizeHint().height());
    int esquerda = 2;
    for (QWidget* moldura : molduras) {
        const int largura = std::max(moldura->width(), moldura->sizeHint().width());
        moldura->setGeometry(esquerda, 1, largura, altura);
        esquerda += largura + 2;
    }
    barra.setFixedHeight(altura + 2);
}

// The page size as its status panel shows it.
QString TextoDoTamanhoDaPagina(int larguraPx, int alturaPx) {
    // The leading blank is the text's only left margin, as the status panels have no indent.
    return QStringLiteral(" %1x%2").arg(larguraPx).arg(alturaPx);
}

// What the page-size and duration panels need to show their widest texts
// whole in their font: the largest page a project may have, a run of 99 hours.
int LarguraDosTextosDosPaineis(const QLabel& painel) {
    using namespace std::chrono_literals;
    // Measured in the panel's real font. The widest page text pairs the longest side with the
    // other side that the area limit still allows, and the wider of the two texts plus the frame
    // on both sides is the result. Both panels use this one width.
    const QFontMetrics medida(painel.font());
    const int pagina = medida.horizontalAdvance(TextoDoTamanhoDaPagina(
        MaiorLadoDaPaginaPx, int(MaiorAreaDaPaginaPx / MaiorLadoDaPaginaPx)));
    const int duracao = medida.horizontalAdvance(TextoDaDuracao(99h + 59min + 59s));
    return std::max(pagina, duracao) + 2 * painel.frameWidth();
}

}  // namespace

// The order of the steps matters. The menus come first because VincularComandos finds their
// actions by name; the tool bar follows because it copies the enabled states set there and looks
// up the two drop-down menus. The canvas must exist before gesto_, and the status panels, the
// gestures and the grid before PrepararAmbienteParaProjeto, whose refresh uses them all.
TfrmMain::TfrmMain(TEstadoDoEditor& estado, QWidget* parent)
    : QMainWindow(parent), estado_(estado) {
    setObjectName(QStringLiteral("frmMain"));
    resize(509, 359);
    setMinimumSize(490, 300);
    CriarMenus(*this);
    popObjTexto = CriarMenuSuspenso(*this, QStringLiteral("popObjTexto"));
    popAlinharObj = CriarMenuSuspenso(*this, QStringLiteral("popAlinharObj"));
    VincularComandos();
    connect(findChild<QMenu*>(QStringLiteral("itmArquivo")), &QMenu::aboutToShow, this,
            [this] { itmArquivoClick(); });

    auto* centro = new QWidget(this);
    auto* coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    setCentralWidget(centro);
    CriarBarraDeFerramentas();
    CriarBarraDeInformacao();
    CriarDesktop();
    CriarBarraDeEstado();
    // The gestures work on the canvas and call back into this window through its TJanelaDoCanvas
    // interface. This must precede the event filter, which hands its keys to gesto_.
    gesto_ = std::make_unique<TGestoDoCanvas>(estado_, *Img1, static_cast<TJanelaDoCanvas&>(*this));
    frmEditProp = new TfrmEditProp(estado_, static_cast<TJanelaDaGrade&>(*this), this);
    new TVexDragDrop(*panDesktop,
                     [this](const QStringList& arquivos) { VexDragDropDropped(arquivos); });
    // The window sees keys before the scroll area, which would take the
    // arrows and Space for itself.
    qApp->installEventFilter(this);
    PrepararAmbienteParaProjeto();
    AjustarBotoesNaSpeedBar();
}

// Taken off before the members are destroyed, so that no late event enters eventFilter, which uses
// gesto_ and estado_.
TfrmMain::~TfrmMain() { qApp->removeEventFilter(this); }

struct TfrmMain::TComandoDaJanela {
    const char* Nome;
    // A pointer to a member function without arguments, so a command that needs one, such as
    // reopening a recent entry, cannot be a row and is bound separately.
    void (TfrmMain::*Executar)();
    // Asked during the lookup and not at each click, so the answer given while the constructor
    // binds the commands holds for the life of the window.
    bool (*Disponivel)() = nullptr;  // nullptr: always available
};

// The window's own commands by menu item, or by tool button for the
// buttons without an item. An item or button with no row here and no edit
// command shows as unavailable; binding it is adding its row.
const TfrmMain::TComandoDaJanela* TfrmMain::ComandoDaJanela(const QString& nome) {
    // Static because callers receive a pointer into the table, which has to stay valid after the
    // function returns.
    static const TComandoDaJanela Comandos[] = {
        {"itmNovo", &TfrmMain::itmNovoClick},
        {"itmAbrir", &TfrmMain::itmAbrirClick},
        {"itmApagarLista", &TfrmMain::itmApagarListaClick},
        {"itmSalvar", &TfrmMain::itmSalvarClick},
        {"itmSalvarComo", &TfrmMain::itmSalvarComoClick},
        {"itmImprimir", &TfrmMain::itmImprimirClick},
        {"itmPropsProj", &TfrmMain::itmPropsProjClick},
        {"itmApresentar", &TfrmMain::itmApresentarClick},
        {"itmTransportar", &TfrmMain::itmTransportarClick},
        {"itmSair", &TfrmMain::itmSairClick},
        {"itmSelecionarTudo", &TfrmMain::itmSelecionarTudoClick},
        {"itmLocalSubst", &TfrmMain::itmLocalSubstClick},
        {"itmPreferencias", &TfrmMain::itmPreferenciasClick},
        {"itmPropsPagina", &TfrmMain::itmPropsPaginaClick},
        {"itmIrParaSlide", &TfrmMain::itmIrParaSlideClick},
        {"itmExibirSlide", &TfrmMain::itmExibirSlideClick},
        {"itmExportar", &TfrmMain::itmExportarClick},
        {"itmOrganizar", &TfrmMain::itmOrganizarClick},
        {"itmPapeldeParede", &TfrmMain::itmPapeldeParedeClick},
        {"itmPropriedades", &TfrmMain::itmPropriedadesClick},
        {"itmGuiaUsuario", &TfrmMain::itmGuiaUsuarioClick},
        {"itmHomepageEmpresa", &TfrmMain::itmHomepageEmpresaClick, ExistePaginaDoProduto},
        {"itmSuporteTecnico", &TfrmMain::itmSuporteTecnicoClick},
        {"itmCheckUpdates", &TfrmMain::itmHomepageEmpresaClick, ExistePaginaDoProduto},
        {"itmSobre", &TfrmMain::itmSobreClick},
        {"itmCriarAnimacao", &TfrmMain::itmCriarAnimacaoClick},
        {"itmCriarAlbum", &TfrmMain::itmCriarAlbumClick},
    };
    // A row whose Disponivel answers false is passed over, so the caller gets nullptr just as for
    // an unknown name and disables the item or button.
    for (const TComandoDaJanela& comando : Comandos)
        if (nome == QLatin1String(comando.Nome) && (!comando.Disponivel || comando.Disponivel()))
            return &comando;
    // Callers treat a null result as "unavailable" and never call through it.
    return nullptr;
}

// Gives the actions their one connection, from the most specific case to the last resort: recent
// entries by index, then edit commands, then the window's own commands, and disabled if none fits.
// It runs once; a second run would connect the actions again and execute each command twice.
void TfrmMain::VincularComandos() {
    for (int n = 0; n < ProjetosRecentes; ++n)
        connect(findChild<QAction*>(NomeDoItemRecente(n)), &QAction::triggered, this,
                [this, n] { ReabrirProjetoRecente(n); });
    for (const TItemDeMenu& item : ItensDosMenus()) {
        auto* acao = findChild<QAction*>(QLatin1String(item.Nome));
        // Submenu titles only open their menus. The recent entries were connected in the loop
        // above, and without this test they would match no command and be disabled.
        if (!acao || QMenu::menuInAction(acao) ||
            QLatin1String(item.Nome).startsWith(QLatin1String("itmRecent")))
            continue;
        if (const TComandoDeEdicao* edicao = ProcurarComandoDeEdicao(acao->objectName())) {
            connect(acao, &QAction::triggered, this,
                    [this, edicao] { ExecutarComandoDeEdicao(*edicao); });
        } else if (const TComandoDaJanela* comando = ComandoDaJanela(acao->objectName())) {
            connect(acao, &QAction::triggered, this,
                    [this, executar = comando->Executar] { (this->*executar)(); });
        } else {
            // A command that cannot run here (the web items while the
            // product has no web page): shown, never silently doing nothing.
            acao->setEnabled(false);
        }
    }
    // A drop-down entry either repeats a main menu item or has an edit command of its own name;
    // one with neither stays disabled.
    for (const TItemSuspenso& item : ItensSuspensos()) {
        auto* acao = findChild<QAction*>(QLatin1String(item.Nome));
        if (!acao) continue;
        if (item.Gemeo) {
            QAction* gemeo = findChild<QAction*>(QLatin1String(item.Gemeo));
            // Copied once, so this loop has to follow the one that disables the main items. A
            // later change of the twin's state does not reach this entry.
            acao->setEnabled(gemeo->isEnabled());
            // Triggering the twin instead of calling its command keeps a single path for both; a
            // disabled QAction ignores trigger().
            connect(acao, &QAction::triggered, gemeo, &QAction::trigger);
        } else if (const TComandoDeEdicao* edicao = ProcurarComandoDeEdicao(item.Nome)) {
            connect(acao, &QAction::triggered, this,
                    [this, edicao] { ExecutarComandoDeEdicao(*edicao); });
        } else {
            acao->setEnabled(false);
        }
    }
}

void TfrmMain::ExecutarComandoDeEdicao(const TComandoDeEdicao& comando) {
    // Some commands need a project that already has its file. If the project is still new it is
    // saved first, and when that does not succeed the command does not run at all. After the save
    // the title has to take the new name.
    if (comando.Guarda == TGuarda::ProjetoSalvo && VerificarProjetoNovo()) {
        if (!GarantirProjetoSalvo(estado_, false)) return;
        ExibirNomeDoProjetoNaJanela();
    }
    const TResultadoDoComando resultado = comando.Executar(estado_);
    // The command reports what it touched and only that is refreshed: one object with the canvas
    // and grid, or the whole page range. For any other value nothing is redrawn.
    if (resultado.Atualizacao == TAtualizacao::Objeto) {
        ExecutarRefreshDoSlideAtual(resultado.Objeto);
        if (resultado.Inserido) ExibirInstrucao(QString::fromUtf8(InstrucaoDeObjetoNovo));
    } else if (resultado.Atualizacao == TAtualizacao::Paginas) {
        MostrarPaginas();
    }
}

// After the page list changed: the scroll bar's range and the current page.
void TfrmMain::MostrarPaginas() {
    // The scroll bar counts from 0, so five pages give 0 to 4; an empty list gives 0 and not -1.
    scbInfoSlide->setMaximum(std::max<int>(int(Modelo.Documento.ListaDePaginas.size()) - 1, 0));
    // Blocked so that setValue does not start a refresh of its own. The explicit call below does
    // it once, also when the value stays the same and the scroll bar would emit nothing.
    const QSignalBlocker bloqueio(scbInfoSlide);
    scbInfoSlide->setValue(Modelo.Vista.PaginaAtual);
    scbInfoSlideChange();
}

void TfrmMain::CriarBarraDeFerramentas() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    for (const TBotaoDaBarra& botao : BotoesDaBarra) {
        // In a separator row only Nome is set, so it must be left here before the other fields are
        // used.
        if (!botao.Titulo) {
            ToolBar1->addSeparator()->setObjectName(QLatin1String(botao.Nome));
            continue;
        }
        auto* acao = new QAction(IconeDoBotao(botao), QString::fromUtf8(botao.Titulo), this);
        // The menu items were made by CriarMenus as descendants of the window, so the name is
        // enough to find them.
        QAction* item = botao.Item ? findChild<QAction*>(QLatin1String(botao.Item)) : nullptr;
        acao->setStatusTip(item ? item->statusTip() : QString::fromUtf8(botao.Dica));
        // A button runs its menu item's command, or the window or edit
        // command named after it; one without either is plainly unavailable.
        const QString nome = QLatin1String(botao.Nome);
        const TComandoDaJanela* proprio = item ? nullptr : ComandoDaJanela(nome);
        const TComandoDeEdicao* edicao = item || proprio ? nullptr : ProcurarComandoDeEdicao(nome);
        // An item that VincularComandos disabled gives a disabled button. A button without an item
        // is enabled only if a command was found for its own name.
        acao->setEnabled(item ? item->isEnabled() : proprio || edicao);
        if (item)
            connect(acao, &QAction::triggered, item, &QAction::trigger);
        else if (proprio)
            connect(acao, &QAction::triggered, this,
                    [this, executar = proprio->Executar] { (this->*executar)(); });
        else if (edicao)
            connect(acao, &QAction::triggered, this,
                    [this, edicao] { ExecutarComandoDeEdicao(*edicao); });
        auto* tbt = new QToolButton(ToolBar1);
        tbt->setObjectName(QLatin1String(botao.Nome));
        tbt->setAutoRaise(true);
        tbt->setDefaultAction(acao);
        // "tbtObjTexto" looks for "popObjTexto" and "tbtAlinharObj" for "popAlinharObj"; other
        // buttons find nothing and stay plain.
        if (QMenu* suspenso =
                findChild<QMenu*>(QLatin1String("pop") + QLatin1String(botao.Nome).mid(3))) {
            tbt->setMenu(suspenso);
            // Only the arrow beside the button opens the menu; a click on the button itself still
            // runs its own action.
            tbt->setPopupMode(QToolButton::MenuButtonPopup);
        }
        ToolBar1->addWidget(tbt);
    }
}

void TfrmMain::CriarBarraDeInformacao() {
    auto* panSlide = new QFrame(centralWidget());
    panSlide->setObjectName(QStringLiteral("panSlide"));
    panSlide->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panSlide->setAutoFillBackground(true);
    QPalette paleta = panSlide->palette();
    paleta.setColor(QPalette::Window, AzulDoCeu);
    panSlide->setPalette(paleta);
    // The starting texts of the panels are also their measure: DisporPaineis takes the size hints
    // while these texts are set, so they should be as long as the longest text expected later.
    lblPosXY = RotuloEmMoldura(panSlide, QStringLiteral("bevPosXY"), QStringLiteral("lblPosXY"),
                               QStringLiteral("x: 0000  y:0000"), 110);
    lblCorXY = RotuloEmMoldura(panSlide, QStringLiteral("bevCorXY"), QStringLiteral("lblCorXY"),
                               QStringLiteral("FFFFFF"), 80);
    shpCorXY = new QLabel(lblCorXY->parentWidget());
    shpCorXY->setObjectName(QStringLiteral("shpCorXY"));
    shpCorXY->setFixedSize(12, 12);
    shpCorXY->setAutoFillBackground(true);
    // Index 0 puts the swatch left of the colour's text. The cast holds because RotuloEmMoldura
    // gives its frames a QHBoxLayout. The swatch has to be in place before DisporPaineis measures
    // the frame.
    static_cast<QHBoxLayout*>(lblCorXY->parentWidget()->layout())->insertWidget(0, shpCorXY);
    lblInfoSlide =
        RotuloEmMoldura(panSlide, QStringLiteral("bevInfoSlide"), QStringLiteral("lblInfoSlide"),
                        QStringLiteral("Página 00001 de 00001"), 140, &bevInfoSlide);
    DisporPaineis(*panSlide, {lblPosXY->parentWidget(), lblCorXY->parentWidget(), bevInfoSlide});
    // It belongs to no layout: resizeEvent places it in the space right of the page panel.
    scbInfoSlide = new QScrollBar(Qt::Horizontal, panSlide);
    scbInfoSlide->setObjectName(QStringLiteral("scbInfoSlide"));
    // A click in the groove moves five pages at once.
    scbInfoSlide->setPageStep(5);
    scbInfoSlide->setCursor(Qt::PointingHandCursor);
    scbInfoSlide->setToolTip(QStringLiteral("Navegador de Páginas"));
    scbInfoSlide->setStatusTip(
        QStringLiteral("Permite navegar a través de las páginas (diapositivas) de este proyecto"));
    // The single route for page changes made by the user; code that sets the value without wanting
    // the refresh has to block the signal.
    connect(scbInfoSlide, &QScrollBar::valueChanged, this, [this] { scbInfoSlideChange(); });
    centralWidget()->layout()->addWidget(panSlide);
}

void TfrmMain::CriarDesktop() {
    scrBox = new QScrollArea(centralWidget());
    scrBox->setObjectName(QStringLiteral("scrBox"));
    scrBox->setBackgroundRole(QPalette::Dark);
    QPalette paleta = scrBox->palette();
    paleta.setColor(QPalette::Dark, CinzaDoDesktop);
    paleta.setColor(QPalette::Window, CinzaDoDesktop);
    scrBox->setPalette(paleta);
    // Created without a parent because setWidget below makes the scroll area its owner. Img1 is a
    // child of it and moves along when scrolled.
    panDesktop = new QWidget;
    panDesktop->setObjectName(QStringLiteral("panDesktop"));
    panDesktop->setAutoFillBackground(true);
    panDesktop->setPalette(paleta);
    Img1 = new TCanvasDaPagina(panDesktop);
    scrBox->setWidget(panDesktop);
    centralWidget()->layout()->addWidget(scrBox);
}

void TfrmMain::CriarBarraDeEstado() {
    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    barra->setSizeGripEnabled(false);
    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    // Panel 0 shows hints and instructions, panel 1 the page size and panel 2 the length of the
    // last presentation; resizeEvent sets their widths.
    for (QLabel*& painel : paineis_) {
        painel = new QLabel(barra);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        painel->setIndent(0);  // each text starts with a blank of its own
        barra->addWidget(painel);
    }
    setStatusBar(barra);
}

void TfrmMain::ExibirNomeDoProjetoNaJanela() {
    const QString legenda =
        NomeDoProduto + QStringLiteral(" - ") +
        paths::fileName(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto).toLower();
    setWindowTitle(legenda);
    // Replaces the plain product name that ExecutarEditor set at the start, so the application
    // name changes with the project.
    QCoreApplication::setApplicationName(legenda);
    paineis_[1]->setText(
        TextoDoTamanhoDaPagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina));
    // Every command that opens or saves a project ends here, and a hidden
    // recent item's Alt+digit does nothing: the items follow the list now,
    // not only when the File menu opens.
    itmArquivoClick();
}

// Adds the blank that serves as the panel's left margin.
void TfrmMain::ExibirHint(const QString& dica) { paineis_[0]->setText(u' ' + dica); }

// Shows the text exactly as given, so any leading blank has to be in the text already.
void TfrmMain::ExibirInstrucao(const QString& texto) { paineis_[0]->setText(texto); }

// Runs over the table again and not over the buttons, because the width limit is kept only there.
// Separators are skipped and stay visible.
void TfrmMain::AjustarBotoesNaSpeedBar() {
    const int larguraDaTela = platform::screen().size().width();
    for (const TBotaoDaBarra& botao : BotoesDaBarra) {
        if (!botao.Titulo) continue;
        auto* tbt = ToolBar1->findChild<QToolButton*>(QLatin1String(botao.Nome));
        // A widget in a QToolBar is shown or hidden through the action that addWidget made for it;
        // hiding the button directly would not hold. That action is not the button's default
        // action, hence the search by widget.
        for (QAction* acao : ToolBar1->actions())
            if (ToolBar1->widgetForAction(acao) == tbt)
                acao->setVisible(larguraDaTela > botao.Limiar);
    }
}

void TfrmMain::AjustarDimensoesDoDesktop() {
    const QSize tela = platform::screen().size();
    const QSize pagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    // The page image gets its new size first, so that the next RedesenharCanvas draws on an image
    // as large as the page.
    DimensionarImagemDaPagina(pagina.width(), pagina.height());
    // Gives the desktop's length on one axis and the page's offset in it. A screen of 1920 with a
    // page of 800 gives 1920 and 560; a screen of 1080 with a page of 1200 gives 1200 and 0, so
    // the desktop is never smaller than the page.
    const auto eixo = [](int telaPx, int paginaPx) {
        return telaPx < paginaPx ? std::pair(paginaPx, 0)
                                 : std::pair(telaPx, std::abs(telaPx - paginaPx) / 2);
    };
    const auto [larguraDoDesktop, esquerda] = eixo(tela.width(), pagina.width());
    const auto [alturaDoDesktop, topo] = eixo(tela.height(), pagina.height());
    panDesktop->setFixedSize(larguraDoDesktop, alturaDoDesktop);
    Img1->setGeometry(QRect(QPoint(esquerda, topo), pagina));
    Img1->setFixedSize(pagina);
    // The scroll area works out its ranges only later, so the centred
    // positions are set from the sizes themselves.
    const auto centrar = [](QScrollBar* barra, int desktopPx, int paginaPx, int clientePx) {
        // With a desktop of 1920, a page of 800 and 1900 visible, the range is 0 to 20 and the
        // position 10. A page at least as large as the visible part starts at 0, showing its
        // beginning.
        barra->setRange(0, std::max(desktopPx - clientePx, 0));
        barra->setValue(paginaPx < clientePx ? barra->maximum() / 2 : 0);
    };
    const QSize cliente = scrBox->viewport()->size();
    centrar(scrBox->horizontalScrollBar(), larguraDoDesktop, pagina.width(), cliente.width());
    centrar(scrBox->verticalScrollBar(), alturaDoDesktop, pagina.height(), cliente.height());
}

// Brings the whole window in line with a project just created or opened. The sizes come first,
// since the refresh draws at the page's size, and the property tables are filled before the
// refresh updates the grid.
void TfrmMain::PrepararAmbienteParaProjeto() {
    AjustarDimensoesDoDesktop();
    PreencherTabelasDePropriedades();
    // Brings back a grid that was hidden, but only after MostrarGradeAoLado has shown it for the
    // first time; before that it would appear too soon.
    if (gradeAoLado_ && frmEditProp->isHidden()) frmEditProp->show();
    // The scroll bar emits nothing if it already stands at 0, so the explicit call below makes
    // sure the first page of the new project is loaded.
    scbInfoSlide->setValue(0);
    scbInfoSlideChange();
    setFocus();
    // The time shown belonged to a presentation of the previous project.
    paineis_[2]->clear();
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::scbInfoSlideChange() {
    // The scroll bar decides and the model follows. Code that sets PaginaAtual itself must
    // therefore also move the scroll bar, or the next call here would undo the change.
    Modelo.Vista.PaginaAtual = scbInfoSlide->value();
    scbInfoSlide->setMaximum(std::max<int>(int(Modelo.Documento.ListaDePaginas.size()) - 1, 0));
    // Loading a page always selects the page itself, so an object selected before is no longer
    // current.
    ExecutarRefreshDoSlideAtual(NomeDaPagina);
    InformarPagina();
}

void TfrmMain::InformarPosicaoDoCursor(const QString& a, const QString& b, QPoint valores,
                                       QColor cor) {
    lblPosXY->setText(
        QStringLiteral("%1: %2  %3: %4").arg(a).arg(valores.x()).arg(b).arg(valores.y()));
    QPalette paleta = shpCorXY->palette();
    paleta.setColor(QPalette::Window, cor);
    shpCorXY->setPalette(paleta);
    lblCorXY->setText(
        ConverterCorEmTexto(uint32_t(cor.red() | cor.green() << 8 | cor.blue() << 16)));
    InformarPagina();
}

// The model counts pages from 0 and the reader from 1: index 0 of 3 pages shows "Página 1 de 3".
void TfrmMain::InformarPagina() {
    lblInfoSlide->setText(QStringLiteral("Página %1 de %2")
                              .arg(Modelo.Vista.PaginaAtual + 1)
                              .arg(Modelo.Documento.ListaDePaginas.size()));
}

// Goes from the model to the image, from the image to the canvas widget, and last to the selection
// marks, which have to match the page just shown.
void TfrmMain::RedesenharCanvas() {
    DesenharPaginaNaImagem();
    Img1->MostrarPagina(Modelo.Vista.ImagemDaPagina);
    gesto_->AtualizarMarcas();
}

void TfrmMain::ExecutarRefreshDoSlideAtual(const QString& nome) {
    // Set before drawing and before the grid is updated, since both are then brought in line with
    // the new selection.
    Modelo.Vista.ObjetoSelecionado = nome;
    RedesenharCanvas();
    // The list is refilled first, because an object just inserted could not be selected in it
    // otherwise.
    frmEditProp->PreencherComboObjetos();
    frmEditProp->SelecionarNaLista(nome);
    // Selecting the page ends a kept selection of objects. The name is compared without regard to
    // case, and the flag is cleared before MudarObjeto runs.
    if (nome.compare(QLatin1String("slide"), Qt::CaseInsensitive) == 0)
        estado_.ManterSelecao = false;
    frmEditProp->MudarObjeto(nome);
}

// Updates only the marks; the page image is left as it is, so this does not show a change of an
// object's contents.
void TfrmMain::RedesenharMarcas() { gesto_->AtualizarMarcas(); }

// Reloads the grid for the object already selected without touching the canvas. With mostrarEFocar
// false the keyboard focus stays where it is and a hidden grid stays hidden.
void TfrmMain::AtualizarGrade(bool mostrarEFocar) {
    frmEditProp->SelecionarNaLista(Modelo.Vista.ObjetoSelecionado);
    CarregarPropriedadesDoObjeto(Modelo.Vista.ObjetoSelecionado);
    frmEditProp->RefreshGrid();
    if (!mostrarEFocar) return;
    frmEditProp->show();
    frmEditProp->stgProprs->setFocus();
}

bool TfrmMain::FormCloseQuery() {
    // Only Cancelar keeps the window open, and then nothing has been finalised. With any other
    // answer the editor is closed down and the window may go.
    if (PerguntarSalvarProjeto(estado_) == TRespostaDaMensagem::Cancelar) return false;
    FinalizarEditor(estado_);
    finalizado_ = true;
    return true;
}

void TfrmMain::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Spontaneous events come from the window system, as when a minimised window returns, and are
    // not a first showing. If the window is not active yet, changeEvent shows the grid later.
    if (evento->spontaneous() || gradeAoLado_ || !isActiveWindow()) return;
    MostrarGradeAoLado();
}

// A window manager keeps a tool window above its main window only when the
// main window is already its own when the tool window appears; shown any
// sooner the grid is taken for a window of its own and ends up under the
// maximised main window. So the grid first shows once the main window is
// active.
void TfrmMain::changeEvent(QEvent* evento) {
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && !gradeAoLado_)
        MostrarGradeAoLado();
}

void TfrmMain::MostrarGradeAoLado() {
    // Set before show(), so that an activation change caused by showing the grid does not enter
    // here again.
    gradeAoLado_ = true;
    // The grid stands beside the window, in from the screen's right edge.
    // Its frame is known once it is shown.
    frmEditProp->show();
    // On a 1920 px screen a grid 300 px wide with its frame lands at x 1580, leaving 40 px at the
    // right.
    frmEditProp->move(platform::screen().size().width() - frmEditProp->frameGeometry().width() - 40,
                      100);
}

void TfrmMain::itmArquivoClick() {
    // The list is checked before the captions are read from it. An entry for which no caption can
    // be set is hidden, which also switches off its shortcut.
    VerificarProjetosRecentes(estado_.ArquivoIni);
    for (int n = 0; n < ProjetosRecentes; ++n) {
        QAction* item = findChild<QAction*>(NomeDoItemRecente(n));
        item->setVisible(DefinirLegendaProjetoRecente(*item, estado_.ArquivoIni, n));
    }
}

// The window is prepared before the properties dialog opens, so the new project is already visible
// behind it. Leaving the dialog without accepting keeps the project as created; accepting prepares
// the window again for the chosen properties.
void TfrmMain::itmNovoClick() {
    if (!CriarNovoProjeto(estado_, TPergunta::Perguntar)) return;
    PrepararAmbienteParaProjeto();
    if (ExibirPropriedadesProjeto(estado_, true)) PrepararAmbienteParaProjeto();
}

void TfrmMain::itmAbrirClick() {
    if (AbrirProjeto(estado_)) PrepararAmbienteParaProjeto();
    // Runs also when nothing was opened, because it brings the recent entries up to date as well.
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmApagarListaClick() {
    if (ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("¿Usted quiere borrar la Lista de Archivos Recientes?"),
                       TTipoDeMensagem::PerguntaSimNao) != TRespostaDaMensagem::Sim)
        return;
    LimparProjetosRecentes(estado_.ArquivoIni);
    // The items follow the list at once, so no Alt+digit reopens one of them.
    itmArquivoClick();
}

void TfrmMain::ReabrirProjetoRecente(int entrada) {
    if (AbrirProjetoRecente(estado_, entrada)) PrepararAmbienteParaProjeto();
    ExibirNomeDoProjetoNaJanela();
}

// After a successful save the current page is loaded again, which leaves the page selected and not
// an object. The title is refreshed in either case.
void TfrmMain::itmSalvarClick() {
    if (SalvarProjetoAtual(estado_, TSalvamento::Salvar, TRecentes::Adicionar))
        scbInfoSlideChange();
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmSalvarComoClick() {
    if (SalvarProjetoAtual(estado_, TSalvamento::SalvarComo, TRecentes::Adicionar))
        scbInfoSlideChange();
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmImprimirClick() {
    ImprimirPaginaAtual();
    RedesenharCanvas();
}

void TfrmMain::itmApresentarClick() {
    const std::chrono::milliseconds duracao = ApresentarProjeto(estado_, *this, *frmEditProp);
    // Stays in the panel until the next presentation or until another project is prepared.
    paineis_[2]->setText(TextoDaDuracao(duracao));
    activateWindow();
    setFocus();
    MostrarPaginas();
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmTransportarClick() {
    if (!GarantirProjetoSalvo(estado_, true)) return;
    ExibirNomeDoProjetoNaJanela();
    ExibirPublicarProjeto(estado_);
    ExecutarRefreshDoSlideAtual(NomeDaPagina);
}

void TfrmMain::itmSairClick() { close(); }

void TfrmMain::itmSelecionarTudoClick() {
    RedesenharCanvas();
    SelecionarTodosOsObjetos(estado_);
    // The selection has changed but no object has, so the grid and the marks are updated and the
    // page is not drawn again.
    AtualizarGrade(false);
    RedesenharMarcas();
}

void TfrmMain::itmPreferenciasClick() {
    ExibirPreferencias(estado_.ArquivoIni, estado_.PreferenciasDoEditor);
}

// The user types a page number from 1, the scroll bar takes it from 0: "3" sets the value 2, whose
// signal loads the page. A cancelled dialog, text that is no number and a number out of range all
// leave the page unchanged, without a message.
void TfrmMain::itmIrParaSlideClick() {
    const int paginas = int(Modelo.Documento.ListaDePaginas.size());
    QString valor = QString::number(Modelo.Vista.PaginaAtual + 1);
    bool ok = false;
    SolicitarValor(QStringLiteral("Saltar"), QStringLiteral("Página (1 - %1):").arg(paginas), valor,
                   ok);
    bool numero = false;
    const int pagina = valor.trimmed().toInt(&numero);
    if (!ok || !numero || pagina < 1 || pagina > paginas) return;
    scbInfoSlide->setValue(pagina - 1);
}

void TfrmMain::itmLocalSubstClick() {
    ExibirLocalizarESubstituir(estado_, [this](int pagina, const QString& objeto) {
        // Goes to the page of the object found. The signal is blocked because scbInfoSlideChange
        // would draw the page once with the page selected, just before the refresh below draws it
        // with the object; the page number and its panel are therefore set by hand.
        if (pagina != Modelo.Vista.PaginaAtual) {
            const QSignalBlocker bloqueio(scbInfoSlide);
            scbInfoSlide->setValue(pagina);
            Modelo.Vista.PaginaAtual = pagina;
            InformarPagina();
        }
        ExecutarRefreshDoSlideAtual(objeto);
    });
}

void TfrmMain::itmExibirSlideClick() {
    ExibirPaginaEmTelaCheia();
    RedesenharCanvas();
}

void TfrmMain::itmExportarClick() {
    ExportarPaginaAtual();
    RedesenharCanvas();
}

void TfrmMain::itmOrganizarClick() {
    if (ExibirOrganizadorDePaginas(estado_)) MostrarPaginas();
}

void TfrmMain::itmPapeldeParedeClick() {
    DefinirPaginaComoPapelDeParede();
    RedesenharCanvas();
}

// Works as a switch: a visible grid is hidden, a hidden one is shown with the focus in its table.
void TfrmMain::itmPropriedadesClick() {
    if (frmEditProp->isVisible()) {
        frmEditProp->hide();
        return;
    }
    frmEditProp->show();
    frmEditProp->stgProprs->setFocus();
}

void TfrmMain::itmGuiaUsuarioClick() {
    if (AbrirGuiaDoUsuario()) return;
    ExibirMensagem(QStringLiteral("Atención"),
                   QStringLiteral("No se pudo abrir la guía del usuario %1: no hay un navegador "
                                  "que la muestre.")
                       .arg(ArquivoDaGuiaDoUsuario()),
                   TTipoDeMensagem::Aviso);
}

void TfrmMain::itmHomepageEmpresaClick() { AbrirPaginaDoProduto(); }

void TfrmMain::itmSuporteTecnicoClick() {
    if (EscreverAoSuporte()) return;
    ExibirMensagem(QStringLiteral("Atención"),
                   QStringLiteral("No se pudo escribir al soporte técnico %1: no hay un programa "
                                  "de correo electrónico que envíe el mensaje.")
                       .arg(QString::fromUtf8(CorreioDoSuporte)),
                   TTipoDeMensagem::Aviso);
}

void TfrmMain::itmSobreClick() { ExibirSplash(TModoDoSplash::Sobre); }

void TfrmMain::itmCriarAnimacaoClick() {
    if (GarantirProjetoSalvo(estado_, false) && ExibirCriadorDeAnimacao(estado_)) MostrarPaginas();
}

void TfrmMain::itmCriarAlbumClick() {
    if (!GarantirProjetoSalvo(estado_, false)) return;
    ExibirNomeDoProjetoNaJanela();
    if (ExibirCriadorDeAlbum(estado_)) MostrarPaginas();
}

// The title is refreshed before the name is tested, so it is current even when nothing was
// inserted. An empty name leaves page and selection as they were; otherwise the kept selection is
// dropped so that the new object alone becomes current.
void TfrmMain::VexDragDropDropped(const QStringList& arquivos) {
    const QString nome = InserirArquivosSoltos(estado_, arquivos);
    ExibirNomeDoProjetoNaJanela();
    if (nome.isEmpty()) return;
    estado_.ManterSelecao = false;
    ExecutarRefreshDoSlideAtual(nome);
    ExibirInstrucao(QString::fromUtf8(InstrucaoDeObjetoNovo));
}

void TfrmMain::itmPropsProjClick() {
    if (!GarantirProjetoSalvo(estado_, false)) return;
    ExibirNomeDoProjetoNaJanela();
    if (!ExibirPropriedadesProjeto(estado_, false)) return;
    // Compares the image with the page size the dialog left behind. The layout is redone only on a
    // difference, because it also puts the scroll positions back to the centre or the start; it
    // must precede the refresh, which draws at the new size.
    if (Modelo.Vista.ImagemDaPagina.size() !=
        QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina))
        AjustarDimensoesDoDesktop();
    PreencherTabelasDePropriedades();
    ExecutarRefreshDoSlideAtual(NomeDaPagina);
    // Called a second time because it also writes the page size in its status panel, which the
    // dialog may have changed.
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmPropsPaginaClick() {
    if (!GarantirProjetoSalvo(estado_, false)) return;
    ExibirNomeDoProjetoNaJanela();
    if (ExibirPropriedadesPagina(estado_)) scbInfoSlideChange();
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
    // Once FormCloseQuery has succeeded, a further close event is accepted without asking again or
    // finalising the editor twice.
    if (finalizado_ || FormCloseQuery())
        evento->accept();
    else
        evento->ignore();
}

void TfrmMain::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    // The design's widths, wider where the font needs more.
    const int v = std::max(platform::screen().pixelsPerInch() == 96 ? 75 : 85,
                           LarguraDosTextosDosPaineis(*paineis_[1]));
    // The first panel takes what the other two leave: a window of 1000 px with v at 75 gives 850.
    // The lower limit of 0 covers windows narrower than the two panels.
    paineis_[0]->setFixedWidth(std::max(width() - 2 * v, 0));
    paineis_[1]->setFixedWidth(v);
    paineis_[2]->setFixedWidth(v);
    // With the page panel at x 196 and 140 wide, the scroll bar starts at 351; in a window of 1000
    // it is 619 wide and ends 30 px before the right edge.
    const int esquerda = bevInfoSlide->x() + bevInfoSlide->width() + 15;
    constexpr int AlturaDaBarraDeRolagemPx = 16;
    scbInfoSlide->setGeometry(
        esquerda, (scbInfoSlide->parentWidget()->height() - AlturaDaBarraDeRolagemPx) / 2,
        std::max(width() - esquerda - 30, 0), AlturaDaBarraDeRolagemPx);
}

void TfrmMain::paintEvent(QPaintEvent* evento) {
    // A change of display resolution re-lays the window at its next paint.
    const QSize tela = platform::screen().size();
    if (tela != telaDaUltimaPintura_) {
        AjustarBotoesNaSpeedBar();
        // Stored before the layout is redone, so that the paints it causes find the size unchanged
        // and do not repeat it.
        telaDaUltimaPintura_ = tela;
        AjustarDimensoesDoDesktop();
        RedesenharCanvas();
    }
    QMainWindow::paintEvent(evento);
}

// Installed on the application, so it sees the events of all its objects and has to sort out its
// own. Returning true ends an event here, false lets it go on to its receiver.
bool TfrmMain::eventFilter(QObject* objeto, QEvent* evento) {
    // Hints reach the window from its buttons and its menus alike; the
    // window shows them in its first panel rather than over the panels.
    if (evento->type() == QEvent::StatusTip && objeto == this) {
        ExibirHint(static_cast<QStatusTipEvent*>(evento)->tip());
        return true;
    }
    // With the hints switched off in the preferences, tool tips are swallowed for this window's
    // widgets only; other windows keep theirs.
    if (evento->type() == QEvent::ToolTip && !estado_.PreferenciasDoEditor.MostrarDicas &&
        objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == this)
        return true;
    // Keys typed in dialogs or in another top-level window are not gestures on the canvas and pass
    // through untouched.
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType() ||
        static_cast<QWidget*>(objeto)->window() != this)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // The result decides the key's fate: true means the gesture used it, false sends it on to the
    // widget with the focus.
    return gesto_->Tecla(tecla->key(), tecla->modifiers());
}

int ExecutarEditor(QApplication& app) {
    app.setApplicationName(NomeDoProduto);
    // Without a desktop's own theme the tool buttons take Debian's.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    // Declared before the window, which keeps a reference to it, and therefore destroyed after it.
    TEstadoDoEditor estado;
    // The first argument is the program's own name and is left out. If the start fails, the
    // program ends with code 1 before any main window is built.
    if (!IniciarEditor(estado, QCoreApplication::arguments().mid(1))) return 1;
    ExibirSplash(TModoDoSplash::Inicio);
    TfrmMain janela(estado);
    janela.showMaximized();
    return app.exec();
}

}  // namespace editor
