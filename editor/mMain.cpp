#include "editor/mMain.h"

#include "core/mObjdef.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"
#include "editor/dialogs/mDefproj.h"
#include "editor/dialogs/mPagina.h"
#include "editor/mArqfunc.h"
#include "editor/mPaginaDeEdicao.h"
#include "editor/mSelecao.h"
#include "editor/publish/mPublicar.h"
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
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

namespace editor {

namespace {

const QString NomeDoProduto = QStringLiteral("Vextrona");

// A tool button: its hint's title and text, its icon in the freedesktop
// naming, and the screen width it needs (shown only on a strictly wider
// screen; 0 for always). A row without a title is a separator.
struct TBotaoDaBarra {
    const char* Nome;
    const char* Titulo;
    const char* Dica;
    const char* Icone;
    int Limiar;
};
constexpr TBotaoDaBarra BotoesDaBarra[] = {
    {"tbtNovo", "Nuevo Proyecto (Ctrl+N)",
     "Crea un nuevo proyecto que empieza de un proyecto blanco.", "document-new", 0},
    {"tbtAbrir", "Abrir Proyecto (Ctrl+A)", "Abre un proyecto existente.", "document-open", 0},
    {"tbtSalvar", "Guardar Proyecto (Ctrl+S)", "Ahorra el proyecto actual.", "document-save", 0},
    {"tbtSalvarComo", "Guardar Como (Shift+Ctrl+S)",
     "Ahorra el proyecto actual con un nombre diferente.", "document-save-as", 1024},
    {"tbtImprimir", "Imprimir Página (Ctrl+I)", "Imprime la página actual.", "document-print", 0},
    {"tbtPropsProj", "Propiedades del Proyecto (F4)",
     "Modifica propiedades del proyecto como apariencia de la ventana y opciones de Quillor.",
     "document-properties", 0},
    {"tbtApresentar", "Presentar Proyecto (F5)",
     "Presenta el proyecto que empieza de esta página. Presione (ESC) para cancelar la "
     "presentación.",
     "media-playback-start", 0},
    {"tbtTransportar", "Publicar Proyecto (F6)",
     "Prepara el proyecto actual para la presentación en otro computador.", "document-send", 0},
    {"tbtSep1", nullptr, nullptr, nullptr, 0},
    {"tbtDesfazer", "Deshacer/Rehacer (Ctrl+Z)",
     "Elimina el último cambio que usted ha hecho en el proyecto.", "edit-undo", 0},
    {"tbtDuplicar", "Copiar Página/Objeto",
     "Copia la página actual o los objetos seleccionados a las páginas especificadas.", "edit-copy",
     0},
    {"tbtExcluir", "Borrar Página/Objeto", "Borra las páginas o los objetos seleccionados.",
     "edit-delete", 0},
    {"tbtColar", "Pegar (Ctrl+V)",
     "Inserta el contenido del portapapeles (texto o imagen) en esta página.", "edit-paste", 800},
    {"tbtTrazerParaFrente", "Traer al Frente (Ctrl+PgUp)",
     "Mueve los elementos seleccionados al primer plano, encima de otros objetos en la página.",
     "go-top", 800},
    {"tbtEnviarParaTras", "Enviar al Fondo (Ctrl+PgDn)",
     "Mueve los elementos seleccionados al fondo, detrás de otros objetos en la página.",
     "go-bottom", 800},
    {"tbtAlinharObj", "Alinear Objeto",
     "Alinea los elementos seleccionados relativo al centro de la página.", "format-justify-center",
     640},
    {"tbtLocalSubst", "Encontrar y Reemplazar (Ctrl+L)",
     "Localiza y reemplaza textos, hiperenlaces y fuentes en el proyecto actual.",
     "edit-find-replace", 0},
    {"tbtPreferencias", "Preferencias (F7)",
     "Modifica las preferencias para personalizar el ambiente de Vextrona.", "preferences-system",
     800},
    {"tbtSep2", nullptr, nullptr, nullptr, 0},
    {"tbtPropsPagina", "Propiedades de la Página (F2)",
     "Define varias propiedades de la página actual.", "document-page-setup", 0},
    {"tbtIrParaSlide", "Saltar Página (Ctrl+J)", "Salta a la página especificada.", "go-jump",
     1024},
    {"tbtAddSlide", "Agregar Página (Ctrl+Ins)",
     "Agrega una nueva página al final del proyecto actual.", "list-add", 0},
    {"tbtEnviarSlide", "Enviar Página (Ctrl+E)",
     "Envia las páginas especificadas para el final del proyecto seleccionado.", "mail-send", 0},
    {"tbtExibirSlide", "Mostrar Página (Ctrl+F5)",
     "Muestra la página actual. Presione (ESC) o (ENTER) para retornar.", "view-fullscreen", 800},
    {"tbtOrganizar", "Organizar Página (Ctrl+O)",
     "Reorganiza el orden de las páginas del proyecto actual.", "view-sort-ascending", 640},
    {"tbtSep3", nullptr, nullptr, nullptr, 0},
    {"tbtObjTexto", "Insertar Texto (Ctrl+1)",
     "Inserta un texto (hasta 800 carácteres) en esta página.", "insert-text", 0},
    {"tbtObjMemo", "Insertar Memo (Ctrl+2)", "Inserta un memorándum (texto largo) en esta página.",
     "text-x-generic", 0},
    {"tbtObjMemoRtf", "Insertar Memo-RTF (Ctrl+3)",
     "Inserta un memorándum-RTF (documento de texto enriquecido) en esta página.",
     "x-office-document", 640},
    {"tbtObjEdit", "Insertar Edit (Ctrl+4)",
     "Inserta un objeto para ingresar texto o información numérica en esta página.",
     "edit-select-all", 640},
    {"tbtObjShape", "Insertar Shape (Ctrl+5)",
     "Inserta una forma (shape) del clipart en esta página.", "media-record", 0},
    {"tbtObjImagem", "Insertar Imagen (Ctrl+6)",
     "Inserta imágenes (fotografías e ilustraciones) del clipart en esta página.", "insert-image",
     0},
    {"tbtObjFilme", "Insertar Video (Ctrl+7)",
     "Inserta un video (filme AVI/MPEG) del clipart en esta página.", "video-x-generic", 0},
    {"tbtObjLink", "Insertar Link (Ctrl+8)", "Inserta un hiperenlace (área activa) en esta página.",
     "insert-link", 800},
    {"tbtObjButton", "Insertar Botón (Ctrl+9)", "Inserta un botón del clipart en esta página.",
     "input-mouse", 0},
    {"tbtObjFlash", "Insertar Flash (Ctrl+0)",
     "Inserta archivos flash (SWF) del clipart en esta página.", "applications-multimedia", 640},
    {"tbtObjLabel", "Insertar Label (Ctrl+Alt+1)",
     "Inserta un label (texto especial hasta 250 carácteres) en esta página.", "format-text-bold",
     640},
    {"tbtObjPanImg", "Insertar Pan-Imagen (Ctrl+Alt+2)",
     "Inserta imágenes panorámicas del clipart en esta página.", "image-x-generic", 800},
    {"tbtObjListBox", "Insertar ListBox (Ctrl+Alt+3)", "Inserta una caja de lista en esta página.",
     "view-list", 800},
    {"tbtObjProg", "Insertar Prog (Ctrl+Alt+4)",
     "Inserta un objeto para compartir las acciones definidas por el usuario en esta página.",
     "application-x-executable", 800},
    {"tbtObjBrowser", "Insertar Browser (Ctrl+Alt+5)",
     "Inserta un objeto browser que permite mostrar documentos HTML en esta pagina.",
     "applications-internet", 800},
    {"tbtObjGIF", "Insertar GIF Animado (Ctrl+Alt+6)",
     "Inserta imágenes animadas (GIF) del clipart en esta página.", "image-x-generic", 640},
    {"tbtObjViewer", "Insertar Visualizador (Ctrl+Alt+7)",
     "Inserta archivos del tipo PDF, XML y otros más en esta pagina.", "x-office-presentation",
     800},
    {"tbtSep4", nullptr, nullptr, nullptr, 0},
    {"tbtPropriedades", "Editor de Propiedades (Alt+Enter)",
     "Muestra y/o Esconde la ventana de propiedades del objeto seleccionado.",
     "document-properties", 0},
    {"tbtSep5", nullptr, nullptr, nullptr, 0},
    {"tbtCriarAnimacao", "Crear Animación (Ctrl+P)",
     "Crea una animación que mueve el objeto seleccionado del punto inicial al punto final.",
     "media-playlist-repeat", 0},
    {"tbtCriarAlbum", "Crear Álbum de Fotografias (F3)",
     "Inserta una sucesión de páginas con sus fotografías favoritas.", "camera-photo", 0},
    {"tbtSep6", nullptr, nullptr, nullptr, 0},
    {"tbtGuiaUsuario", "Guía del Usuario (F1)", "Muestra la guía del usuario.", "help-contents",
     1024},
};

const QColor CinzaDoDesktop(128, 128, 128);
const QColor AzulDoCeu(166, 202, 240);

// Our own picture for a button whose icon the theme lacks: the first
// letters of its name after the "tbt" and "Obj" prefixes.
QPixmap IconeProprio(const QString& nome) {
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
    return QIcon::fromTheme(QLatin1String(botao.Icone),
                            QIcon(IconeProprio(QLatin1String(botao.Nome))));
}

// A sunken frame holding one label of the information bar.
QLabel* RotuloEmMoldura(QWidget* pai, const QString& nomeDaMoldura, const QString& nome,
                        const QString& texto, QRect lugar, QWidget** moldura = nullptr) {
    auto* bevel = new QFrame(pai);
    bevel->setObjectName(nomeDaMoldura);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(lugar);
    auto* disposicao = new QHBoxLayout(bevel);
    disposicao->setContentsMargins(3, 0, 3, 0);
    disposicao->setSpacing(3);
    auto* rotulo = new QLabel(texto, bevel);
    rotulo->setObjectName(nome);
    disposicao->addWidget(rotulo, 1);
    if (moldura) *moldura = bevel;
    return rotulo;
}

}  // namespace

TfrmMain::TfrmMain(TEstadoDoEditor& estado, QWidget* parent)
    : QMainWindow(parent), estado_(estado) {
    setObjectName(QStringLiteral("frmMain"));
    resize(509, 359);
    setMinimumSize(490, 300);
    auto* itmSalvar = new QAction(this);
    itmSalvar->setObjectName(QStringLiteral("itmSalvar"));
    itmSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(itmSalvar, &QAction::triggered, this, [this] { itmSalvarClick(); });
    addAction(itmSalvar);
    auto* itmTransportar = new QAction(this);
    itmTransportar->setObjectName(QStringLiteral("itmTransportar"));
    itmTransportar->setShortcut(QKeySequence(Qt::Key_F6));
    connect(itmTransportar, &QAction::triggered, this, [this] { itmTransportarClick(); });
    addAction(itmTransportar);
    CriarComandosDeEdicao();
    const auto comando = [this](const char* nome, QKeySequence atalho,
                                void (TfrmMain::*executar)()) {
        auto* item = new QAction(this);
        item->setObjectName(QLatin1String(nome));
        item->setShortcut(atalho);
        connect(item, &QAction::triggered, this, [this, executar] { (this->*executar)(); });
        addAction(item);
    };
    comando("itmNovo", QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::itmNovoClick);
    comando("itmPropsProj", QKeySequence(Qt::Key_F4), &TfrmMain::itmPropsProjClick);
    comando("itmPropsPagina", QKeySequence(Qt::Key_F2), &TfrmMain::itmPropsPaginaClick);

    auto* centro = new QWidget(this);
    auto* coluna = new QVBoxLayout(centro);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    setCentralWidget(centro);
    CriarBarraDeFerramentas();
    CriarBarraDeInformacao();
    CriarDesktop();
    CriarBarraDeEstado();
    gesto_ = std::make_unique<TGestoDoCanvas>(estado_, *Img1, static_cast<TJanelaDoCanvas&>(*this));
    frmEditProp = new TfrmEditProp(estado_, static_cast<TJanelaDaGrade&>(*this), this);
    // The window sees keys before the scroll area, which would take the
    // arrows and Space for itself.
    qApp->installEventFilter(this);
    PrepararAmbienteParaProjeto();
    AjustarBotoesNaSpeedBar();
}

TfrmMain::~TfrmMain() { qApp->removeEventFilter(this); }

void TfrmMain::CriarComandosDeEdicao() {
    for (const TComandoDeEdicao& comando : ComandosDeEdicao()) {
        auto* acao = new QAction(this);
        acao->setObjectName(QLatin1String(comando.Nome));
        acao->setShortcut(QKeySequence(comando.Atalho));
        connect(acao, &QAction::triggered, this,
                [this, &comando] { ExecutarComandoDeEdicao(comando); });
        addAction(acao);
    }
}

void TfrmMain::ExecutarComandoDeEdicao(const TComandoDeEdicao& comando) {
    if (comando.Guarda == TGuarda::ProjetoSalvo && VerificarProjetoNovo()) {
        if (!GarantirProjetoSalvo(estado_, false)) return;
        ExibirNomeDoProjetoNaJanela();
    }
    const TResultadoDoComando resultado = comando.Executar(estado_);
    if (resultado.Atualizacao == TAtualizacao::Objeto) {
        ExecutarRefreshDoSlideAtual(resultado.Objeto);
    } else if (resultado.Atualizacao == TAtualizacao::Paginas) {
        scbInfoSlide->setMaximum(std::max<int>(int(Modelo.Documento.ListaDePaginas.size()) - 1, 0));
        const QSignalBlocker bloqueio(scbInfoSlide);
        scbInfoSlide->setValue(Modelo.Vista.PaginaAtual);
        scbInfoSlideChange();
    }
}

void TfrmMain::CriarBarraDeFerramentas() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(24, 24));
    for (const TBotaoDaBarra& botao : BotoesDaBarra) {
        if (!botao.Titulo) {
            ToolBar1->addSeparator()->setObjectName(QLatin1String(botao.Nome));
            continue;
        }
        auto* acao = new QAction(IconeDoBotao(botao), QString::fromUtf8(botao.Titulo), this);
        acao->setStatusTip(QString::fromUtf8(botao.Dica));
        // A button runs its menu item's command; one whose command the
        // window does not have yet is there but plainly unavailable.
        QAction* comando =
            findChild<QAction*>(QLatin1String("itm") + QLatin1String(botao.Nome).mid(3));
        acao->setEnabled(comando != nullptr);
        if (comando) connect(acao, &QAction::triggered, comando, &QAction::trigger);
        auto* tbt = new QToolButton(ToolBar1);
        tbt->setObjectName(QLatin1String(botao.Nome));
        tbt->setAutoRaise(true);
        tbt->setDefaultAction(acao);
        ToolBar1->addWidget(tbt);
    }
}

void TfrmMain::CriarBarraDeInformacao() {
    auto* panSlide = new QFrame(centralWidget());
    panSlide->setObjectName(QStringLiteral("panSlide"));
    panSlide->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panSlide->setFixedHeight(20);
    panSlide->setAutoFillBackground(true);
    QPalette paleta = panSlide->palette();
    paleta.setColor(QPalette::Window, AzulDoCeu);
    panSlide->setPalette(paleta);
    lblPosXY = RotuloEmMoldura(panSlide, QStringLiteral("bevPosXY"), QStringLiteral("lblPosXY"),
                               QStringLiteral("x: 0000  y:0000"), QRect(2, 1, 110, 18));
    lblCorXY = RotuloEmMoldura(panSlide, QStringLiteral("bevCorXY"), QStringLiteral("lblCorXY"),
                               QStringLiteral("FFFFFF"), QRect(114, 1, 80, 18));
    shpCorXY = new QLabel(lblCorXY->parentWidget());
    shpCorXY->setObjectName(QStringLiteral("shpCorXY"));
    shpCorXY->setFixedSize(12, 12);
    shpCorXY->setAutoFillBackground(true);
    static_cast<QHBoxLayout*>(lblCorXY->parentWidget()->layout())->insertWidget(0, shpCorXY);
    lblInfoSlide = RotuloEmMoldura(
        panSlide, QStringLiteral("bevInfoSlide"), QStringLiteral("lblInfoSlide"),
        QStringLiteral("Página 00001 de 00001"), QRect(196, 1, 140, 18), &bevInfoSlide);
    scbInfoSlide = new QScrollBar(Qt::Horizontal, panSlide);
    scbInfoSlide->setObjectName(QStringLiteral("scbInfoSlide"));
    scbInfoSlide->setPageStep(5);
    scbInfoSlide->setCursor(Qt::PointingHandCursor);
    scbInfoSlide->setToolTip(QStringLiteral("Navegador de Páginas"));
    scbInfoSlide->setStatusTip(
        QStringLiteral("Permite navegar a través de las páginas (diapositivas) de este proyecto"));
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
    for (QLabel*& painel : paineis_) {
        painel = new QLabel(barra);
        painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        barra->addWidget(painel);
    }
    setStatusBar(barra);
}

void TfrmMain::ExibirNomeDoProjetoNaJanela() {
    const QString legenda =
        NomeDoProduto + QStringLiteral(" - ") +
        paths::fileName(Modelo.Documento.PropriedadesDoProjeto.ArquivoDoProjeto).toLower();
    setWindowTitle(legenda);
    QCoreApplication::setApplicationName(legenda);
    paineis_[1]->setText(QStringLiteral(" %1x%2")
                             .arg(Modelo.Vista.LarguraDaPagina)
                             .arg(Modelo.Vista.AlturaDaPagina));
}

void TfrmMain::ExibirHint(const QString& dica) { paineis_[0]->setText(u' ' + dica); }

void TfrmMain::ExibirInstrucao(const QString& texto) { paineis_[0]->setText(texto); }

void TfrmMain::AjustarBotoesNaSpeedBar() {
    const int larguraDaTela = platform::screen().size().width();
    for (const TBotaoDaBarra& botao : BotoesDaBarra) {
        if (!botao.Titulo) continue;
        auto* tbt = ToolBar1->findChild<QToolButton*>(QLatin1String(botao.Nome));
        for (QAction* acao : ToolBar1->actions())
            if (ToolBar1->widgetForAction(acao) == tbt)
                acao->setVisible(larguraDaTela > botao.Limiar);
    }
}

void TfrmMain::AjustarDimensoesDoDesktop() {
    const QSize tela = platform::screen().size();
    const QSize pagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina);
    DimensionarImagemDaPagina(pagina.width(), pagina.height());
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
        barra->setRange(0, std::max(desktopPx - clientePx, 0));
        barra->setValue(paginaPx < clientePx ? barra->maximum() / 2 : 0);
    };
    const QSize cliente = scrBox->viewport()->size();
    centrar(scrBox->horizontalScrollBar(), larguraDoDesktop, pagina.width(), cliente.width());
    centrar(scrBox->verticalScrollBar(), alturaDoDesktop, pagina.height(), cliente.height());
}

void TfrmMain::PrepararAmbienteParaProjeto() {
    AjustarDimensoesDoDesktop();
    PreencherTabelasDePropriedades();
    if (isVisible() && frmEditProp->isHidden()) frmEditProp->show();
    scbInfoSlide->setValue(0);
    scbInfoSlideChange();
    setFocus();
    paineis_[2]->clear();
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::scbInfoSlideChange() {
    Modelo.Vista.PaginaAtual = scbInfoSlide->value();
    scbInfoSlide->setMaximum(std::max<int>(int(Modelo.Documento.ListaDePaginas.size()) - 1, 0));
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

void TfrmMain::InformarPagina() {
    lblInfoSlide->setText(QStringLiteral("Página %1 de %2")
                              .arg(Modelo.Vista.PaginaAtual + 1)
                              .arg(Modelo.Documento.ListaDePaginas.size()));
}

void TfrmMain::RedesenharCanvas() {
    DesenharPaginaNaImagem();
    Img1->MostrarPagina(Modelo.Vista.ImagemDaPagina);
    gesto_->AtualizarMarcas();
}

void TfrmMain::ExecutarRefreshDoSlideAtual(const QString& nome) {
    Modelo.Vista.ObjetoSelecionado = nome;
    RedesenharCanvas();
    frmEditProp->PreencherComboObjetos();
    frmEditProp->SelecionarNaLista(nome);
    if (nome.compare(QLatin1String("slide"), Qt::CaseInsensitive) == 0)
        estado_.ManterSelecao = false;
    frmEditProp->MudarObjeto(nome);
}

void TfrmMain::RedesenharMarcas() { gesto_->AtualizarMarcas(); }

void TfrmMain::AtualizarGrade(bool mostrarEFocar) {
    frmEditProp->SelecionarNaLista(Modelo.Vista.ObjetoSelecionado);
    CarregarPropriedadesDoObjeto(Modelo.Vista.ObjetoSelecionado);
    frmEditProp->RefreshGrid();
    if (!mostrarEFocar) return;
    frmEditProp->show();
    frmEditProp->stgProprs->setFocus();
}

bool TfrmMain::FormCloseQuery() {
    if (PerguntarSalvarProjeto(estado_) == TRespostaDaMensagem::Cancelar) return false;
    FinalizarEditor(estado_);
    finalizado_ = true;
    return true;
}

void TfrmMain::itmSalvarClick() {
    SalvarProjetoAtual(estado_, TSalvamento::Salvar, TRecentes::Adicionar);
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmTransportarClick() {
    if (!GarantirProjetoSalvo(estado_, true)) return;
    ExibirNomeDoProjetoNaJanela();
    ExibirPublicarProjeto(estado_);
}

void TfrmMain::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (evento->spontaneous()) return;
    // The grid stands beside the window, in from the screen's right edge.
    // Its frame is known once it is shown.
    frmEditProp->show();
    frmEditProp->move(platform::screen().size().width() - frmEditProp->frameGeometry().width() - 40,
                      100);
}

void TfrmMain::itmNovoClick() {
    if (!CriarNovoProjeto(estado_, TPergunta::Perguntar)) return;
    PrepararAmbienteParaProjeto();
    if (ExibirPropriedadesProjeto(estado_, true)) PrepararAmbienteParaProjeto();
}

void TfrmMain::itmPropsProjClick() {
    if (!GarantirProjetoSalvo(estado_, false)) return;
    ExibirNomeDoProjetoNaJanela();
    if (!ExibirPropriedadesProjeto(estado_, false)) return;
    if (Modelo.Vista.ImagemDaPagina.size() !=
        QSize(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina))
        AjustarDimensoesDoDesktop();
    PreencherTabelasDePropriedades();
    ExecutarRefreshDoSlideAtual(NomeDaPagina);
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmPropsPaginaClick() {
    if (!GarantirProjetoSalvo(estado_, false)) return;
    ExibirNomeDoProjetoNaJanela();
    if (ExibirPropriedadesPagina(estado_)) ExecutarRefreshDoSlideAtual(NomeDaPagina);
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
    if (finalizado_ || FormCloseQuery())
        evento->accept();
    else
        evento->ignore();
}

void TfrmMain::resizeEvent(QResizeEvent* evento) {
    QMainWindow::resizeEvent(evento);
    const int v = platform::screen().pixelsPerInch() == 96 ? 75 : 85;
    paineis_[0]->setFixedWidth(std::max(width() - 2 * v, 0));
    paineis_[1]->setFixedWidth(v);
    paineis_[2]->setFixedWidth(v);
    const int esquerda = bevInfoSlide->x() + bevInfoSlide->width() + 15;
    scbInfoSlide->setGeometry(esquerda, 2, std::max(width() - esquerda - 30, 0), 16);
}

void TfrmMain::paintEvent(QPaintEvent* evento) {
    // A change of display resolution re-lays the window at its next paint.
    const QSize tela = platform::screen().size();
    if (tela != telaDaUltimaPintura_) {
        AjustarBotoesNaSpeedBar();
        telaDaUltimaPintura_ = tela;
        AjustarDimensoesDoDesktop();
        RedesenharCanvas();
    }
    QMainWindow::paintEvent(evento);
}

bool TfrmMain::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::StatusTip) {
        if (objeto->isWidgetType() && static_cast<QWidget*>(objeto)->window() == this)
            ExibirHint(static_cast<QStatusTipEvent*>(evento)->tip());
        return false;
    }
    if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType() ||
        static_cast<QWidget*>(objeto)->window() != this)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    return gesto_->Tecla(tecla->key(), tecla->modifiers());
}

int ExecutarEditor(QApplication& app) {
    app.setApplicationName(NomeDoProduto);
    // Without a desktop's own theme the tool buttons take Debian's.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("Adwaita"));
    TEstadoDoEditor estado;
    if (!IniciarEditor(estado, QCoreApplication::arguments().mid(1))) return 1;
    TfrmMain janela(estado);
    janela.showMaximized();
    return app.exec();
}

}  // namespace editor
