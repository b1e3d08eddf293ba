/*
 * Edits the fields of a page's "slide" object: background, transition, way of advancing, cursors
 * and three sound channels. When the window is shown, FormShow fills the lists and then
 * ObterInfoDoSlideAtual sets the controls from the current page, in that order because an entry
 * can be chosen only once its list is filled. CamposComOsValores goes the other way, from controls
 * to fields, and serves both the preview and the saving. Duration and synchronisation signal
 * exclude each other, and the advance mode is worked out from the two. The OK buttons register the
 * change, copy the named files to the data folder and then write one page or all of them.
 */
#include "editor/dialogs/mPagina.h"

#include "core/kinds/mObjslide.h"
#include "core/mObjdef.h"
#include "core/mObjio.h"
#include "core/mObjpasta.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mFiltroDeTexto.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "support/VexColorPanel.h"
#include "support/fExpfilesel.h"
#include "support/fGraphdraw.h"
#include "support/fImg_fx.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace editor {
namespace {

namespace C = CampoSlide;

// Used for the preview label, the page's reduced picture and the transition sample alike, so the
// three stay the same size.
constexpr int LadoDoPreviewPx = 99;
// Around a page that is not square, as the editor's desktop is around it.
const QColor CinzaEmVoltaDoPreview(128, 128, 128);
constexpr int FiltroDeFiguras = 1;
constexpr int FiltroDeSons = 11;

// The list fields: the field each combo box holds the entry index of, and
// the vocabulary it lists.
struct TListaDaPagina {
    QComboBox* TfrmPagina::*Lista;
    int Campo;
    int Vocabulario;
};
// FormShow fills, ObterInfoDoSlideAtual loads and CamposComOsValores saves by walking this table,
// so a list added here takes part in all three. What is stored is the entry's index: reordering a
// vocabulary would change the meaning of saved pages.
const TListaDaPagina ListasDaPagina[] = {
    {&TfrmPagina::cmbGradiente, C::EstiloDoGradiente, VocEstilosDeGradiente},
    {&TfrmPagina::cmbEstiloPapel, C::EstiloDoPapel, VocEstilosDePapel},
    {&TfrmPagina::cmbEfeitoImg, C::Efeito, VocEfeitosDeFundo},
    {&TfrmPagina::cmbFundoTransparente, C::Transparente, VocSimNao},
    {&TfrmPagina::cmbTransicao, C::Transicao, VocTransicoes},
    {&TfrmPagina::cmbVelocEfeito, C::Velocidade, VocVelocidades},
    {&TfrmPagina::cmbInterativ, C::Navegacao, VocNavegacao},
    {&TfrmPagina::cmbCursorPrincipal, C::CursorPrincipal, VocCursores},
    {&TfrmPagina::cmbCursorHiperlink, C::CursorHiperenlace, VocCursores},
    {&TfrmPagina::cmbSincronizarCom, C::SinalDeAvanco, VocSincronizar},
};

// The three channels: their controls' names, group caption and the
// clip-art folder their list comes from. Each has a file field and, after
// it, a mode field.
struct TCanalDaTela {
    const char* Arquivo;
    const char* Procurar;
    const char* Opcoes;
    const char* Player;
    const char* Legenda;
    const char* Pasta;
};
// The position in this table is the channel number: it also picks the element of Canais, the pair
// of fields given by CampoDoArquivo and, one place further on, the entry in the array of copied
// files. The rows cannot be reordered on their own.
constexpr TCanalDaTela CanaisDaTela[CanaisDeSom] = {
    {"cmbArqMusica", "sbtProcurarMusica", "cmbOpcoesMusica", "MPlayer1", " Canal 1 - Música ",
     "midi"},
    {"cmbArqSom", "sbtProcurarSom", "cmbOpcoesSom", "MPlayer2", " Canal 2 - Sonido / Efectos ",
     "wave"},
    {"cmbArqVoz", "sbtProcurarVoz", "cmbOpcoesVoz", "MPlayer3", " Canal 3 - Narración / Voz ",
     "wave"},
};
// Fields go in pairs: channel 0 has its file at PrimeiroCanal, channel 1 at +2 and channel 2 at
// +4, with each mode one field later (+1, +3, +5).
constexpr int CampoDoArquivo(int canal) { return C::PrimeiroCanal + 2 * canal; }

// The order is fixed by the code: the indexes 0, 1 and 2 are the values ModoDeAvanco returns and
// cmbAvancarSldChange tests.
const QStringList ModosDeAvanco = {
    QStringLiteral("Manual - esperar por la acción del usuario con el ratón o teclado"),
    QStringLiteral("Automático - esperar por el tiempo especificado debajo"),
    QStringLiteral("Sincronizado - esperar el final de la media actual (música, sonido, narración "
                   "o video)"),
};

QComboBox* ListaDeArquivos(QWidget* dono, const char* nome, QRect area) {
    auto* lista = Controle<QComboBox>(dono, nome, area);
    lista->setEditable(true);
    lista->setValidator(TrocarSeparadorDeCampos(lista));
    return lista;
}

QToolButton* BotaoProcurar(QWidget* dono, const char* nome, QRect area) {
    auto* botao = Controle<QToolButton>(dono, nome, area);
    botao->setText(QStringLiteral("..."));
    return botao;
}

// Adds the path to the list when it is not there yet, ignoring case, and shows it. An empty path
// adds no entry but still clears the text, so nothing from the page shown before or from the
// list's first entry remains.
void MostrarCaminho(QComboBox& lista, const QString& caminho) {
    const QString texto = RemoverEspacosDosLados(caminho);
    if (!texto.isEmpty() && lista.findText(texto, Qt::MatchFixedString) < 0) lista.addItem(texto);
    lista.setEditText(texto);
}

// ExpandirMacros changes its argument in place, so it gets a copy and the text in the control
// keeps its macros.
QString Expandido(const QString& texto) {
    QString expandido = texto;
    ExpandirMacros(expandido, true);
    return expandido;
}

// The sample the transition preview brings in: a picture of our own.
QImage AmostraDaTransicao() {
    QImage amostra(LadoDoPreviewPx, LadoDoPreviewPx, QImage::Format_RGB32);
    DesenharDegrade(amostra, 5, LadoDoPreviewPx, LadoDoPreviewPx, 0x00FFFF, 0x800000, 64);
    return amostra;
}

}  // namespace

// The duration wins when both values are set: (5000, 2) gives 1, (0, 2) gives 2 and (0, 0) gives
// 0. A synchronisation list with no entry chosen (-1) also counts as manual.
int ModoDeAvanco(int duracaoMs, int sincronizacao) {
    if (duracaoMs > 0) return 1;
    return sincronizacao > 0 ? 2 : 0;
}

// The page shrunk into the square preview with its proportions kept,
// centred between grey bars.
QImage PreviewDaPagina(const QImage& pagina) {
    QImage preview(LadoDoPreviewPx, LadoDoPreviewPx, QImage::Format_RGB32);
    preview.fill(CinzaEmVoltaDoPreview);
    // An 800 by 600 page becomes 99 by 74 and is drawn at x 0, y (99 - 74) / 2 = 12, with grey
    // bars of 12 pixels above and 13 below.
    const QImage reduzida = pagina.scaled(LadoDoPreviewPx, LadoDoPreviewPx, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    QPainter(&preview).drawImage((LadoDoPreviewPx - reduzida.width()) / 2,
                                 (LadoDoPreviewPx - reduzida.height()) / 2, reduzida);
    return preview;
}

// Gives the whole duration in each unit, rounded down, not a split into minutes and seconds: 90500
// reads "90500 ms | 90 s | 1 m".
QString TextoDaDuracao(int duracaoMs) {
    return QStringLiteral("%1 ms | %2 s | %3 m")
        .arg(duracaoMs)
        .arg(duracaoMs / 1000)
        .arg(duracaoMs / 60000);
}

TfrmPagina::TfrmPagina(TEstadoDoEditor& estado, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      estado_(estado),
      Img1(AmostraDaTransicao()) {
    setObjectName(QStringLiteral("frmPagina"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(457, 393);
    // Paired with FinalizarTransicoes in the destructor; the transition preview runs between the
    // two.
    InicializarTransicoes();
    pgcPagina = Controle<QTabWidget>(this, "pgcPagina", {8, 8, 441, 337});
    using Criar = void (TfrmPagina::*)(QWidget*);
    // The order of the creators is the order of the tabs, and FormShow gives out the captions by
    // the same index. The tabs are added with no caption until then.
    for (const Criar criar :
         {&TfrmPagina::CriarVisual, &TfrmPagina::CriarInteracao, &TfrmPagina::CriarSons}) {
        auto* aba = new QWidget(pgcPagina);
        (this->*criar)(aba);
        pgcPagina->addTab(aba, QString());
    }
    bbtOkTodos = Controle<QPushButton>(this, "bbtOkTodos", {137, 355, 110, 28});
    connect(bbtOkTodos, &QPushButton::clicked, this, [this] { bbtOkTodosClick(); });
    bbtOk = Controle<QPushButton>(this, "bbtOk", {257, 355, 90, 28});
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {357, 355, 90, 28});
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmPagina::reject);
    for (QPushButton* botao : {bbtOkTodos, bbtOk, bbtCancel})
        botao->setFont(FonteDosDialogos(11, true));
    new TAparenciaDosBotoes(*this, {bbtOkTodos, bbtOk}, {bbtCancel});
}

TfrmPagina::~TfrmPagina() { FinalizarTransicoes(); }

void TfrmPagina::CriarVisual(QWidget* aba) {
    auto* grupo = Controle<QGroupBox>(aba, "gbxVisual", {6, 4, 423, 300});
    const auto cor = [this, grupo](const char* botao, const char* swatch, int topo,
                                   QPushButton*& btn, TVexColorPanel*& clp) {
        btn = Controle<QPushButton>(grupo, botao, {10, topo, 180, 25});
        clp = Controle<TVexColorPanel>(grupo, swatch, {195, topo, 70, 25});
        clp->setTextVisible(false);
        // clp is a reference to the member pointer itself, so capturing it by reference stays
        // valid after this helper returns, and the member is read at the time of the click.
        connect(btn, &QPushButton::clicked, this, [this, &clp] { btnCorClick(clp); });
    };
    cor("btnCorInicial", "clpCorInicial", 20, btnCorInicial, clpCorInicial);
    cor("btnCorFinal", "clpCorFinal", 50, btnCorFinal, clpCorFinal);
    const auto lista = [grupo](const char* nome, const char* legenda, int topo, int largura = 255) {
        auto* combo = Controle<QComboBox>(grupo, nome, {10, topo + 16, largura, 21});
        Rotulo(grupo, legenda, {10, topo, largura, 16}, combo);
        return combo;
    };
    cmbGradiente = lista("cmbGradiente", "Estilo del gra&diente", 80);
    cmbPapelParede = ListaDeArquivos(grupo, "cmbPapelParede", {10, 136, 230, 21});
    Rotulo(grupo, "&Papel tapiz", {10, 120, 230, 16}, cmbPapelParede);
    sbtPapelParede = BotaoProcurar(grupo, "sbtPapelParede", {242, 136, 23, 21});
    connect(sbtPapelParede, &QToolButton::clicked, this, [this] {
        sbtProcurarClick(cmbPapelParede, FiltroDeFiguras);
        AtualizarPreview();
    });
    cmbEstiloPapel = lista("cmbEstiloPapel", "E&stilo del papel tapiz", 160);
    cmbFundoTransparente = lista("cmbFundoTransparente", "Tra&nsparente", 200, 120);
    cmbEfeitoImg = Controle<QComboBox>(grupo, "cmbEfeitoImg", {140, 216, 125, 21});
    Rotulo(grupo, "&Efecto", {140, 200, 125, 16}, cmbEfeitoImg);
    cmbTransicao = lista("cmbTransicao", "Efecto de &transición", 240, 180);
    MostrarEscolhaNaDica(*cmbTransicao);
    cmbVelocEfeito = Controle<QComboBox>(grupo, "cmbVelocEfeito", {195, 256, 100, 21});
    Rotulo(grupo, "&Velocidad", {195, 240, 100, 16}, cmbVelocEfeito);
    imgPreview = Controle<QLabel>(grupo, "imgPreview", {290, 20, LadoDoPreviewPx, LadoDoPreviewPx});
    btnTestarEfeito = Controle<QPushButton>(grupo, "btnTestarEfeito", {305, 254, 100, 25});
    for (QComboBox* fundo : {cmbGradiente, cmbEstiloPapel, cmbFundoTransparente, cmbEfeitoImg})
        connect(fundo, &QComboBox::activated, this, [this] { AtualizarPreview(); });
    // Follows typing as well as choosing, unlike the lists above, whose activated signal comes
    // only from the user. ObterInfoDoSlideAtual blocks this signal while it loads the page.
    connect(cmbPapelParede, &QComboBox::currentTextChanged, this, [this] { AtualizarPreview(); });
    // Only the author's own choices preview a transition, not the loading.
    for (QWidget* origem : std::initializer_list<QWidget*>{cmbTransicao, cmbVelocEfeito})
        connect(static_cast<QComboBox*>(origem), &QComboBox::activated, this,
                [this, origem] { cmbTransicaoChange(origem); });
    connect(btnTestarEfeito, &QPushButton::clicked, this,
            [this] { cmbTransicaoChange(btnTestarEfeito); });
}

void TfrmPagina::CriarInteracao(QWidget* aba) {
    auto* mover = Controle<QGroupBox>(aba, "gbxAvancar", {6, 4, 423, 150});
    mover->setTitle(QStringLiteral(" Mover a la próxima página "));
    cmbAvancarSld = Controle<QComboBox>(mover, "cmbAvancarSld", {10, 20, 403, 21});
    MostrarEscolhaNaDica(*cmbAvancarSld);
    connect(cmbAvancarSld, &QComboBox::currentIndexChanged, this,
            [this] { cmbAvancarSldChange(); });
    pgcAvancarSld = Controle<QStackedWidget>(mover, "pgcAvancarSld", {10, 50, 403, 90});
    auto* tabAutomatico = new QWidget(pgcAvancarSld);
    tabAutomatico->setObjectName(QStringLiteral("tabAutomatico"));
    trkDuracao = Controle<QSlider>(tabAutomatico, "trkDuracao", {0, 10, 313, 30});
    trkDuracao->setOrientation(Qt::Horizontal);
    trkDuracao->setRange(0, DuracaoMaximaMs);
    trkDuracao->setSingleStep(100);
    trkDuracao->setPageStep(1000);
    trkDuracao->setTickInterval(60000);
    trkDuracao->setTickPosition(QSlider::TicksBelow);
    connect(trkDuracao, &QSlider::valueChanged, this, [this] { trkDuracaoChange(); });
    // A pixel of the slider is over a minute: the box beside it takes a few
    // seconds, typed or stepped with the mouse.
    updnDuracao = Controle<QSpinBox>(tabAutomatico, "updnDuracao", {318, 14, 85, 21});
    updnDuracao->setRange(0, DuracaoMaximaMs);
    updnDuracao->setSingleStep(500);
    updnDuracao->setSuffix(QStringLiteral(" ms"));
    // Slider and box set each other: 2500 typed in the box moves the slider, whose handler writes
    // 2500 back to the box. The loop ends there because setValue sends no signal for an unchanged
    // value. Both need the same range, or one would clip what the other shows.
    connect(updnDuracao, &QSpinBox::valueChanged, trkDuracao, &QSlider::setValue);
    lblDuracao = Controle<QLabel>(tabAutomatico, "lblDuracao", {0, 50, 403, 16});
    // The automatic page must be added first and the synchronised one second: cmbAvancarSldChange
    // shows page modo - 1.
    pgcAvancarSld->addWidget(tabAutomatico);
    auto* tabSincronizado = new QWidget(pgcAvancarSld);
    tabSincronizado->setObjectName(QStringLiteral("tabSincronizado"));
    cmbSincronizarCom = Controle<QComboBox>(tabSincronizado, "cmbSincronizarCom", {0, 26, 250, 21});
    Rotulo(tabSincronizado, "&Sincronizar con", {0, 10, 250, 16}, cmbSincronizarCom);
    connect(cmbSincronizarCom, &QComboBox::currentIndexChanged, this,
            [this] { cmbSincronizarComChange(); });
    pgcAvancarSld->addWidget(tabSincronizado);

    auto* acao = Controle<QGroupBox>(aba, "gbxInterativ", {6, 160, 423, 140});
    acao->setTitle(QStringLiteral(" Acción interactiva de usuario con la página actual "));
    const auto lista = [acao](const char* nome, const char* legenda, int topo) {
        auto* combo = Controle<QComboBox>(acao, nome, {10, topo + 16, 250, 21});
        Rotulo(acao, legenda, {10, topo, 250, 16}, combo);
        return combo;
    };
    cmbInterativ = lista("cmbInterativ", "&Navegación", 18);
    cmbCursorPrincipal = lista("cmbCursorPrincipal", "C&ursor principal", 58);
    cmbCursorHiperlink = lista("cmbCursorHiperlink", "Cursor &hiperenlace", 98);
}

void TfrmPagina::CriarSons(QWidget* aba) {
    for (int c = 0; c < CanaisDeSom; ++c) {
        const TCanalDaTela& tela = CanaisDaTela[c];
        TCanal& canal = Canais[c];
        auto* grupo = new QGroupBox(QString::fromUtf8(tela.Legenda), aba);
        grupo->setGeometry(6, 4 + c * 100, 423, 94);
        canal.Arquivo = ListaDeArquivos(grupo, tela.Arquivo, {10, 22, 375, 21});
        canal.Procurar = BotaoProcurar(grupo, tela.Procurar, {390, 22, 23, 21});
        canal.Opcoes = Controle<QComboBox>(grupo, tela.Opcoes, {10, 62, 200, 21});
        Rotulo(grupo, "Opciones", {10, 46, 200, 16}, canal.Opcoes);
        canal.Player = Controle<QWidget>(grupo, tela.Player, {300, 58, 113, 28});
        canal.Tocar = Controle<QToolButton>(canal.Player, "btnPlay", {0, 0, 56, 28});
        canal.Tocar->setText(QStringLiteral("Play"));
        canal.Parar = Controle<QToolButton>(canal.Player, "btnStop", {57, 0, 56, 28});
        canal.Parar->setText(QStringLiteral("Stop"));
        canal.Dispositivo = platform::createMediaPlayer();
        connect(canal.Procurar, &QToolButton::clicked, this,
                [this, c] { sbtProcurarClick(Canais[c].Arquivo, FiltroDeSons); });
        // Both this signal and textEdited come only from the user, so loading a page's paths
        // starts no sound. Typing calls the player at each keystroke, and it does nothing until
        // the text names an existing file.
        connect(canal.Arquivo, &QComboBox::activated, this, [this, c] { OuvirArqSelecionado(c); });
        connect(canal.Arquivo->lineEdit(), &QLineEdit::textEdited, this,
                [this, c] { OuvirArqSelecionado(c); });
        connect(canal.Tocar, &QToolButton::clicked, this, [this, c] { MPlayerClick(c, true); });
        connect(canal.Parar, &QToolButton::clicked, this, [this, c] { MPlayerClick(c, false); });
    }
}

void TfrmPagina::FormShow() {
    platform::BusyCursor ampulheta;
    setWindowTitle(QStringLiteral("Propiedades de la Página "));
    const char* abas[] = {"Visual", "Interacción", "Música y Sonido"};
    for (int a = 0; a < pgcPagina->count(); ++a)
        pgcPagina->setTabText(a, QString::fromUtf8(abas[a]));
    findChild<QGroupBox*>(QStringLiteral("gbxVisual"))
        ->setTitle(QStringLiteral(" Definir las características visuales de la página "));
    btnCorInicial->setText(QStringLiteral("Color de Fondo &Inicial..."));
    btnCorFinal->setText(QStringLiteral("Color de Fondo &Final..."));
    btnTestarEfeito->setText(QStringLiteral("Visuali&zar"));
    bbtOkTodos->setText(QStringLiteral("Aplicar a t&odas"));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    const QString encontrar = QStringLiteral("&Encontrar...").remove(u'&');
    sbtPapelParede->setToolTip(encontrar);
    // Each list is cleared before it is filled, since showing the window again runs all this again
    // and would double the entries.
    for (const TListaDaPagina& lista : ListasDaPagina) {
        QComboBox* combo = this->*lista.Lista;
        combo->clear();
        combo->addItems(ObterVocabulario(lista.Vocabulario));
    }
    // Filling an empty list chooses its first entry, and that signal runs cmbAvancarSldChange,
    // which zeroes the duration and the synchronisation. It has to happen before
    // ObterInfoDoSlideAtual, or the page's loaded values would be lost.
    cmbAvancarSld->clear();
    cmbAvancarSld->addItems(ModosDeAvanco);
    cmbPapelParede->clear();
    cmbPapelParede->addItems(ListaDoClipart("fundos"));
    for (int c = 0; c < CanaisDeSom; ++c) {
        TCanal& canal = Canais[c];
        canal.Procurar->setToolTip(encontrar);
        canal.Opcoes->clear();
        canal.Opcoes->addItems(ObterVocabulario(VocModoDoCanal));
        canal.Arquivo->clear();
        canal.Arquivo->addItems(ListaDoClipart(CanaisDaTela[c].Pasta));
    }
    // Called directly because a slider already at 0 sends no signal, and the label would stay
    // empty for a page with no duration.
    trkDuracaoChange();
    ObterInfoDoSlideAtual();
    const int modo = ModoDeAvanco(trkDuracao->value(), cmbSincronizarCom->currentIndex());
    // The handler is called by hand below, since setting the mode the list already shows would
    // send no signal. Blocking keeps it from running twice when the mode does change.
    const QSignalBlocker bloqueio(cmbAvancarSld);
    cmbAvancarSld->setCurrentIndex(modo);
    cmbAvancarSldChange();
    pgcPagina->setCurrentIndex(0);
    AtualizarPreview();
    pgcPagina->setFocus();
}

void TfrmPagina::ObterInfoDoSlideAtual() {
    // The fields are kept in campos_ as the base the preview draws from. A page whose slide cannot
    // be read gives an empty list of fields.
    campos_ = LerObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide")).value_or(QStringList());
    clpCorInicial->setPanelColor(ConverterTextoEmCor(campos_.Campo(C::CorInicial)));
    clpCorFinal->setPanelColor(ConverterTextoEmCor(campos_.Campo(C::CorFinal)));
    for (const TListaDaPagina& lista : ListasDaPagina) {
        QComboBox* combo = this->*lista.Lista;
        const QSignalBlocker bloqueio(combo);
        // An index past the end of the list leaves no entry chosen (-1), which CamposComOsValores
        // takes as a sign to leave the field alone.
        combo->setCurrentIndex(ConverterTextoEmInteiro(campos_.Campo(lista.Campo)));
    }
    bool decimal = false;
    const int duracao = campos_.Campo(C::Duracao).toInt(&decimal);
    // Text that is not a whole number counts as 0, which means no automatic advance. The slider
    // brings other values into its range, from 0 to DuracaoMaximaMs.
    trkDuracao->setValue(decimal ? duracao : 0);
    // Spares a redraw for the loaded wallpaper; FormShow draws the preview once, after everything
    // is in place.
    const QSignalBlocker bloqueio(cmbPapelParede);
    MostrarCaminho(*cmbPapelParede, campos_.Campo(C::PapelDeParede));
    for (int c = 0; c < CanaisDeSom; ++c) {
        MostrarCaminho(*Canais[c].Arquivo, campos_.Campo(CampoDoArquivo(c)));
        Canais[c].Opcoes->setCurrentIndex(
            ConverterTextoEmInteiro(campos_.Campo(CampoDoArquivo(c) + 1)));
    }
}

void TfrmPagina::AtualizarPreview() {
    // A wallpaper name that names no file shows the gradient alone.
    const QString papel = RemoverEspacosDosLados(cmbPapelParede->currentText());
    // Lays the values in the controls over the loaded fields with the routine that saving uses, on
    // a copy, so campos_ stays as read. The three sound files are left empty because only the
    // background is drawn.
    const TCamposDoObjeto fundo =
        CamposComOsValores(campos_, {ArquivoExiste(papel) ? papel : QString(), {}, {}, {}});
    platform::BusyCursor ampulheta;
    // Drawn at the full page size and reduced afterwards, so that the wallpaper and gradient
    // styles are worked out for the real page and not for a 99 pixel square.
    QImage pagina(Modelo.Vista.LarguraDaPagina, Modelo.Vista.AlturaDaPagina, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    DesenharFundoDaPagina(pagina, fundo, false);
    imgPreview->setPixmap(QPixmap::fromImage(PreviewDaPagina(pagina)));
}

void TfrmPagina::btnCorClick(TVexColorPanel* swatch) {
    QString cor;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"), swatch->PanelColor(), cor);
    swatch->setPanelColor(ConverterTextoEmCor(cor));
    AtualizarPreview();
}

// Opens at the folder of the file already named, with its macros expanded, or at the last folder
// used when the list is empty. An empty answer leaves both the list and the remembered folder as
// they were.
void TfrmPagina::sbtProcurarClick(QComboBox* lista, int filtro) {
    const QString atual = Expandido(RemoverEspacosDosLados(lista->currentText()));
    const QString inicial =
        atual.isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(atual);
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
        TextoDoFiltroDeArquivo(filtro), inicial, PastasDoPrograma.UltimaPastaUsada);
    if (escolhido.isEmpty()) return;
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(escolhido);
    MostrarCaminho(*lista, escolhido);
}

void TfrmPagina::cmbTransicaoChange(QWidget* origem) {
    const int entrada = cmbTransicao->currentIndex();
    // Neither the first entry (0) nor an empty choice (-1) is demonstrated.
    if (entrada <= 0) return;
    DemonstrarTransicao(*imgPreview, Img1, entrada, cmbVelocEfeito->currentIndex(),
                        {cmbTransicao, cmbVelocEfeito, btnTestarEfeito}, origem);
    // The demonstration uses the preview label, so the page's own background is put back there.
    AtualizarPreview();
}

// Resets what the chosen mode does not use: manual clears duration and synchronisation, automatic
// (1) only the synchronisation, synchronised (2) only the duration. With no entry, as while the
// list is being cleared, it hides the stack and resets nothing.
void TfrmPagina::cmbAvancarSldChange() {
    const int modo = cmbAvancarSld->currentIndex();
    pgcAvancarSld->setVisible(modo == 1 || modo == 2);
    if (modo == 0 || modo == 2) trkDuracao->setValue(0);
    if (modo == 0 || modo == 1) cmbSincronizarCom->setCurrentIndex(0);
    if (modo == 1 || modo == 2) pgcAvancarSld->setCurrentIndex(modo - 1);
}

void TfrmPagina::trkDuracaoChange() {
    updnDuracao->setValue(trkDuracao->value());
    lblDuracao->setText(TextoDaDuracao(trkDuracao->value()));
}

void TfrmPagina::cmbSincronizarComChange() {
    // Choosing a signal drops the duration; with 5000 left in place, ModoDeAvanco would read the
    // page as automatic and the signal would never count.
    if (cmbSincronizarCom->currentIndex() > 0) trkDuracao->setValue(0);
}

void TfrmPagina::OuvirArqSelecionado(int canal) { MPlayerClick(canal, true); }

// Plays or stops one channel. A name that is no existing file is passed over without a message,
// and whatever the channel is playing goes on.
void TfrmPagina::MPlayerClick(int indice, bool tocar) {
    TCanal& canal = Canais[indice];
    platform::MediaPlayer& dispositivo = *canal.Dispositivo;
    if (!tocar) {
        if (!dispositivo.isOpen()) return;
        dispositivo.stop();
        // Rewound as well as stopped, so the next Play starts from the beginning.
        dispositivo.setPositionMs(0);
        return;
    }
    const QString arquivo = Expandido(canal.Arquivo->currentText());
    if (!ArquivoExiste(arquivo)) return;
    // The file is opened again only when the name differs from the last one tried, so Play on the
    // same file just plays it.
    if (canal.ArquivoAberto != arquivo) {
        platform::BusyCursor ampulheta;
        dispositivo.close();
        // Noted before opening: a file that fails gives its message once, and further tries with
        // the same name end quietly at the isOpen test below.
        canal.ArquivoAberto = arquivo;
        if (!dispositivo.open(paths::resolve(arquivo))) {
            ExibirMensagem(QStringLiteral("Error"),
                           QStringLiteral("Error al abrir el archivo especificado."),
                           TTipoDeMensagem::Erro);
            dispositivo.close();
        }
    }
    if (dispositivo.isOpen()) dispositivo.play();
}

// The result holds the wallpaper first and then channels 0 to 2, the order CamposComOsValores
// expects. It holds what CopiarArquivoParaPasta returns, and that is what the fields will name.
std::array<QString, 4> TfrmPagina::CopiarArquivos() const {
    const QString pasta = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados;
    const auto copiar = [&pasta](const QComboBox* lista) {
        return CopiarArquivoParaPasta(
            SemSeparadorDeCampos(RemoverEspacosDosLados(lista->currentText())), pasta);
    };
    return {copiar(cmbPapelParede), copiar(Canais[0].Arquivo), copiar(Canais[1].Arquivo),
            copiar(Canais[2].Arquivo)};
}

// Works on its own copy of the fields and sets just those this window shows, so a page's other
// fields pass through unchanged.
TCamposDoObjeto TfrmPagina::CamposComOsValores(TCamposDoObjeto campos,
                                               const std::array<QString, 4>& arquivos) const {
    campos.Definir(C::CorInicial, ConverterCorEmTexto(clpCorInicial->PanelColor()));
    campos.Definir(C::CorFinal, ConverterCorEmTexto(clpCorFinal->PanelColor()));
    // A list showing no entry (a value past its end in a damaged file)
    // keeps the page's own value.
    const auto indice = [&campos](int campo, const QComboBox* lista) {
        if (lista->currentIndex() >= 0)
            campos.Definir(campo, QString::number(lista->currentIndex()));
    };
    for (const TListaDaPagina& lista : ListasDaPagina) indice(lista.Campo, this->*lista.Lista);
    // The advance mode has no field of its own: it is found again from this duration and the
    // synchronisation entry when the window next opens.
    campos.Definir(C::Duracao, QString::number(trkDuracao->value()));
    campos.Definir(C::PapelDeParede, arquivos[0]);
    for (int c = 0; c < CanaisDeSom; ++c) {
        // Place 0 of the array is the wallpaper, so channel c is at c + 1.
        campos.Definir(CampoDoArquivo(c), arquivos[c + 1]);
        indice(CampoDoArquivo(c) + 1, Canais[c].Opcoes);
    }
    return campos;
}

// Reads the page's slide afresh instead of using campos_, which belongs to the current page:
// applied to all pages, each keeps its own values in the fields this window does not set. False
// when the slide cannot be read or written.
bool TfrmPagina::SalvarNaPagina(int pagina, const std::array<QString, 4>& arquivos) const {
    const std::optional<TCamposDoObjeto> campos = LerObjeto(pagina, QStringLiteral("slide"));
    return campos &&
           GravarObjeto(pagina, QStringLiteral("slide"), CamposComOsValores(*campos, arquivos));
}

void TfrmPagina::bbtOkClick() {
    // Registered before any field is written, so that what it records is the page before the
    // change.
    RegistrarAlteracao(estado_);
    (void)SalvarNaPagina(Modelo.Vista.PaginaAtual, CopiarArquivos());
    accept();
}

void TfrmPagina::bbtOkTodosClick() {
    // Registered once ahead of the loop, not per page, so applying to all pages counts as a single
    // change.
    RegistrarAlteracao(estado_);
    {
        platform::BusyCursor ampulheta;
        // Copied once: every page then names the same copy.
        const std::array<QString, 4> arquivos = CopiarArquivos();
        for (int p = 0; p < int(Modelo.Documento.ListaDePaginas.size()); ++p) {
            // Lets pending events run between pages, so the program does not seem frozen in a long
            // project.
            platform::processMessages();
            (void)SalvarNaPagina(p, arquivos);
        }
    }
    accept();
}

void TfrmPagina::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Closes with 2, neither Accepted nor Rejected. Esc, the close button of the window and Cancelar
// all come here, and ExibirPropriedadesPagina, which tests for Accepted, reports false for them.
void TfrmPagina::reject() { done(2); }

bool ExibirPropriedadesPagina(TEstadoDoEditor& estado) {
    // Building the form is done under the busy cursor, which must be off again before the dialog
    // starts to take input.
    platform::setBusyCursor(true);
    TfrmPagina form(estado);
    platform::setBusyCursor(false);
    return ExecutarDialogo(form, QStringLiteral("Propiedades de la Página ")) == QDialog::Accepted;
}

}  // namespace editor
