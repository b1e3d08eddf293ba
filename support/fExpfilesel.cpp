#include "support/fExpfilesel.h"

#include "platform/machine.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "platform/rtl.h"
#include "platform/screen.h"
#include "support/fMsgdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

TEstadoDoSeletor EstadoDoSeletor;
const QString ListaDeUnidades = QStringLiteral("->");

namespace {

// --- kinds of entries ---------------------------------------------------------------

enum Icone : int {
    icPasta = 0,
    icDiscoRemovivel = 1,
    icDiscoFixo = 2,
    icCdRom = 3,
    icRede = 4,
    icArquivo = 5,
    icProjeto = 14,
};

const char* const ExtensoesDeMidia =
    ".asf .asx .avi .mpa .mpe .mpg .mpeg .wmp .wmv .wmx .wav .mid .mp1 .mp2 .mp3 .wma .wax";

// Later rows win: a file's extension takes the icon of the last row one of
// whose texts it contains (".html" contains ".htm").
struct TTipoDeArquivo {
    int Icone;
    const char* Extensoes;
    QRgb Marca;  // the corner mark that tells the kind apart on the file glyph
};
const TTipoDeArquivo TiposDeArquivo[] = {
    {6, ".txt .rtf .doc .log .ini .sys", qRgb(0x40, 0x40, 0x40)},
    {7, ".bmp .jpg .jpeg .wmf .emf .ico .gif .png .tiff", qRgb(0x00, 0xA0, 0x00)},
    {8, ExtensoesDeMidia, qRgb(0x80, 0x00, 0x80)},
    {9, ".htm", qRgb(0x00, 0x60, 0xE0)},
    {10, ".hlp .chm .gid", qRgb(0xE0, 0xC0, 0x00)},
    {11, ".exe .com .scr .bat", qRgb(0xC0, 0x00, 0x00)},
    {12, ".zip .rar .arj .cab .arc", qRgb(0x80, 0x50, 0x20)},
    {13, ".swf", qRgb(0xFF, 0x60, 0x00)},
    {icProjeto, ".vxp", qRgb(0x00, 0xB0, 0xB0)},
};

const char* const ExtensoesDeFigura = ".bmp .jpg .jpeg .wmf .emf .ico .gif .png";
const char* const ExtensoesDeProjeto = ".vxp .vxt";

bool EstaNaLista(const char* lista, const QString& extensao) {
    return !extensao.isEmpty() &&
           QString::fromLatin1(lista).split(u' ').contains(extensao, Qt::CaseInsensitive);
}

QIcon ArquivoComMarca(const QIcon& arquivo, QRgb marca) {
    QImage imagem(16, 16, QImage::Format_ARGB32);
    imagem.fill(Qt::transparent);
    QPainter canvas(&imagem);
    arquivo.paint(&canvas, imagem.rect());
    canvas.fillRect(QRect(9, 9, 7, 7), QColor(marca));
    return QIcon(QPixmap::fromImage(imagem));
}

QList<QIcon> CriarIcones(const QStyle& estilo) {
    QList<QIcon> icones;
    for (QStyle::StandardPixmap figura :
         {QStyle::SP_DirIcon, QStyle::SP_DriveFDIcon, QStyle::SP_DriveHDIcon,
          QStyle::SP_DriveCDIcon, QStyle::SP_DriveNetIcon, QStyle::SP_FileIcon})
        icones.append(estilo.standardIcon(figura));
    for (const TTipoDeArquivo& tipo : TiposDeArquivo)
        icones.append(ArquivoComMarca(icones[icArquivo], tipo.Marca));
    return icones;
}

// --- list items ---------------------------------------------------------------------

const QString PastaNaLista = QStringLiteral("<DIR>");
const QString UnidadeNaLista = QStringLiteral("<DRIVE>");
constexpr int PapelDoIcone = Qt::UserRole;
constexpr int PapelDoNome = Qt::UserRole + 1;  // the name on disk, to tell a rename

QString TextoDaData(const QFileInfo& info) {
    return info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString TextoDoTamanho(const QFileInfo& info) {
    return QStringLiteral("%1 KB").arg((info.size() + 1023) / 1024);
}

// Read-only is the owner's write bit, whoever runs the program (root may
// write anything). Linux has no system or archive flag, so only these two
// letters occur.
QString LetrasDosAtributos(const QFileInfo& info) {
    QString letras;
    if (!info.permission(QFileDevice::WriteOwner)) letras += u'R';
    if (info.isHidden()) letras += u'H';
    return letras;
}

// --- masks --------------------------------------------------------------------------

QStringList PadroesDaMascara(const QString& mascara) {
    QStringList padroes = mascara.split(u';', Qt::SkipEmptyParts);
    for (QString& padrao : padroes) padrao = padrao.trimmed();
    return padroes;
}

// The extension a saved file takes when its name has none: that of the
// mask's last pattern (".jpeg" for "*.jpg;*.jpeg"); none for a wildcard.
QString ExtensaoDaMascara(const QString& mascara) {
    const QStringList padroes = PadroesDaMascara(mascara);
    const QString ultima = padroes.isEmpty() ? QString() : paths::extension(padroes.last());
    return ultima.contains(u'*') || ultima.contains(u'?') ? QString() : ultima;
}

// Where the dialog opens: the initial file's folder (in mode 2 the initial
// folder itself), else the start folder, else the root.
QString PastaDeInicio() {
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    QString pasta = e.ModoDoSeletor == SeletorPasta
                        ? paths::withTrailingSeparator(e.ArquivoInicialDoSeletor)
                        : paths::folderOf(e.ArquivoInicialDoSeletor);
    if (pasta.trimmed().isEmpty())
        pasta = e.PastaInicialDoSeletor.trimmed().isEmpty()
                    ? QStringLiteral("/")
                    : paths::withTrailingSeparator(e.PastaInicialDoSeletor);
    return paths::resolve(pasta);
}

// Up to and with the separator before the last component; "" at a root.
QString PastaAcima(const QString& caminho) {
    QString pasta = caminho;
    if (!pasta.isEmpty() && paths::isSeparator(pasta.back())) pasta.chop(1);
    return paths::folderOf(pasta);
}

// --- layout -------------------------------------------------------------------------

constexpr int Margem = 4;
constexpr int LarguraDoPainelEsquerdo = 200;
constexpr int AlturaDaLinha = 28;
constexpr int LarguraDoBotao = 90;
constexpr int AlturaDaInformacao = 90;
constexpr int AlturaDoPlayer = 28;

QToolButton* BotaoDeFerramenta(QWidget* dono, const char* nome, QStyle::StandardPixmap figura) {
    auto* botao = new QToolButton(dono);
    botao->setObjectName(QLatin1String(nome));
    botao->setIcon(dono->style()->standardIcon(figura));
    botao->setAutoRaise(true);
    return botao;
}

QWidget* Painel(QWidget* dono, const char* nome) {
    auto* painel = new QWidget(dono);
    painel->setObjectName(QLatin1String(nome));
    return painel;
}

}  // namespace

TLegendasDoSeletor LegendasDoSistema() {
    return {QStringLiteral("Seleccione el directorio"),
            QStringLiteral("Nuevo Directorio"),
            QStringLiteral("Nombre"),
            QStringLiteral("Tamaño"),
            QStringLiteral("Modificado en"),
            QStringLiteral("Atributos"),
            QStringLiteral("&Nombre del archivo:"),
            QStringLiteral("Encontrar directorio (F3)"),
            QStringLiteral("Directorio anterior (BACKSPACE)"),
            QStringLiteral("Actualizar (F5)"),
            QStringLiteral("Nuevo directorio"),
            QStringLiteral("&Pre-visualización"),
            QStringLiteral("&Aceptar"),
            QStringLiteral("&Cancelar")};
}

void DefinirLegendasDoSeletorDeArquivos(const TLegendasDoSeletor& legendas) {
    EstadoDoSeletor.Legendas = legendas;
}

int ObterIconeDoArquivo(const QString& arquivo) {
    const QString extensao = paths::extension(arquivo).toLower();
    int icone = icArquivo;
    for (const TTipoDeArquivo& tipo : TiposDeArquivo) {
        const QStringList textos = QString::fromLatin1(tipo.Extensoes).split(u' ');
        for (const QString& texto : textos)
            if (extensao.contains(texto)) icone = tipo.Icone;
    }
    return icone;
}

QString MontarCaminho(const QString& pasta, const QString& nome) {
    qsizetype inicio = 0;
    while (inicio < nome.size() && paths::isSeparator(nome[inicio])) ++inicio;
    return paths::join(pasta, nome.mid(inicio));
}

// --- the form -----------------------------------------------------------------------

TfrmExpFileSel::TfrmExpFileSel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    FormCreate();
}

TfrmExpFileSel::~TfrmExpFileSel() = default;

void TfrmExpFileSel::FormCreate() {
    setFont(FonteDosDialogos(11, false));
    setMinimumSize(600, 350);
    icones_ = CriarIcones(*style());
    player_ = platform::createMediaPlayer();
    CriarPainelEsquerdo();
    CriarLista();
    CriarRodape();
    for (QWidget* painel : {panPath, panFilter, static_cast<QWidget*>(panFileInfo), panFileName})
        painel->installEventFilter(this);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});

    const QSize tela = platform::screen().size();
    resize(int(rtl::trunc(0.845 * tela.width())), int(rtl::trunc(0.716 * tela.height())));
    move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
    FormResize();
}

// Tool bar, preview box, picture preview and the information panel with
// its media player.
void TfrmExpFileSel::CriarPainelEsquerdo() {
    panLeft = Painel(this, "panLeft");
    btnBrowse = BotaoDeFerramenta(panLeft, "btnBrowse", QStyle::SP_DirOpenIcon);
    btnBack = BotaoDeFerramenta(panLeft, "btnBack", QStyle::SP_FileDialogToParent);
    btnRefresh = BotaoDeFerramenta(panLeft, "btnRefresh", QStyle::SP_BrowserReload);
    btnCreateFolder = BotaoDeFerramenta(panLeft, "btnCreateFolder", QStyle::SP_FileDialogNewFolder);
    connect(btnBrowse, &QToolButton::clicked, this, [this] { btnBrowseClick(); });
    connect(btnBack, &QToolButton::clicked, this, [this] { btnBackClick(); });
    connect(btnRefresh, &QToolButton::clicked, this, [this] { btnRefreshClick(); });
    connect(btnCreateFolder, &QToolButton::clicked, this, [this] { btnCreateFolderClick(); });
    chkPreview = new QCheckBox(panLeft);
    chkPreview->setObjectName(QStringLiteral("chkPreview"));
    chkPreview->setChecked(true);
    connect(chkPreview, &QCheckBox::clicked, this, [this] { chkPreviewClick(); });

    panImageView = Painel(panLeft, "panImageView");
    imgImageView = new QLabel(panImageView);
    imgImageView->setObjectName(QStringLiteral("imgImageView"));
    imgImageView->setAlignment(Qt::AlignCenter);
    imgImageView->hide();
    vidVideoView = new QWidget(panImageView);
    vidVideoView->setObjectName(QStringLiteral("vidVideoView"));
    vidVideoView->hide();
    player_->setDisplay(vidVideoView);

    panFileInfo = new QLabel(panLeft);
    panFileInfo->setObjectName(QStringLiteral("panFileInfo"));
    panFileInfo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panFileInfo->setWordWrap(true);
    panFileInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    mmpVideoView = Painel(panFileInfo, "mmpVideoView");
    btPlay = BotaoDeFerramenta(mmpVideoView, "btPlay", QStyle::SP_MediaPlay);
    btPause = BotaoDeFerramenta(mmpVideoView, "btPause", QStyle::SP_MediaPause);
    btStop = BotaoDeFerramenta(mmpVideoView, "btStop", QStyle::SP_MediaStop);
    connect(btPlay, &QToolButton::clicked, this,
            [this] { mmpVideoViewClick(BotaoDoPlayer::Play); });
    connect(btPause, &QToolButton::clicked, this,
            [this] { mmpVideoViewClick(BotaoDoPlayer::Pause); });
    connect(btStop, &QToolButton::clicked, this,
            [this] { mmpVideoViewClick(BotaoDoPlayer::Stop); });
    mmpVideoView->setEnabled(false);
    mmpVideoView->hide();
}

void TfrmExpFileSel::CriarLista() {
    panPath = Painel(this, "panPath");
    cmbPath = new QComboBox(panPath);
    cmbPath->setObjectName(QStringLiteral("cmbPath"));
    cmbPath->setEditable(true);
    cmbPath->setInsertPolicy(QComboBox::NoInsert);
    // The line edit hands its focus to the combo, so typed keys reach the combo.
    cmbPath->installEventFilter(this);
    connect(cmbPath, &QComboBox::activated, this, [this] { cmbPathClick(); });

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setColumnCount(4);
    ListView->setRootIsDecorated(false);
    ListView->setUniformRowHeights(true);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView->setIconSize(QSize(16, 16));
    ListView->header()->setStretchLastSection(false);
    // The modified column is at least as wide as a date and time in the
    // list's font.
    const int larguraDaData =
        ListView->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16;
    const int larguras[] = {210, 100, std::max(120, larguraDaData), 65};
    for (int coluna = 0; coluna < 4; ++coluna) ListView->setColumnWidth(coluna, larguras[coluna]);
    ListView->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    QPalette paleta = ListView->palette();
    for (QPalette::ColorRole papel : {QPalette::Highlight, QPalette::HighlightedText})
        paleta.setColor(QPalette::Inactive, papel, paleta.color(QPalette::Active, papel));
    ListView->setPalette(paleta);
    ListView->installEventFilter(this);
    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] { ListViewChange(); });
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { ListViewDblClick(); });
    connect(ListView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int coluna) {
        if (coluna == 0) ListViewEdited(*item);
    });
}

void TfrmExpFileSel::CriarRodape() {
    panFileName = Painel(this, "panFileName");
    lblFileName = new QLabel(panFileName);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    edtFileName = new QLineEdit(panFileName);
    edtFileName->setObjectName(QStringLiteral("edtFileName"));
    lblFileName->setBuddy(edtFileName);
    edtFileName->installEventFilter(this);

    panFilter = Painel(this, "panFilter");
    cmbFilterBox = new QComboBox(panFilter);
    cmbFilterBox->setObjectName(QStringLiteral("cmbFilterBox"));
    connect(cmbFilterBox, &QComboBox::currentIndexChanged, this, [this] { cmbFilterBoxChange(); });

    bbtOk = new QPushButton(this);
    bbtOk->setObjectName(QStringLiteral("bbtOk"));
    bbtCancel = new QPushButton(this);
    bbtCancel->setObjectName(QStringLiteral("bbtCancel"));
    for (QPushButton* botao : {bbtOk, bbtCancel}) {
        botao->setFont(FonteDosDialogos(11, true));
        botao->setAutoDefault(false);
    }
    bbtOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    bbtCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExpFileSel::FormResize() {
    const int w = width(), h = height();
    const int l = LarguraDoPainelEsquerdo;
    panLeft->setGeometry(0, 0, l, h);
    QToolButton* ferramentas[] = {btnBrowse, btnBack, btnRefresh, btnCreateFolder};
    for (int i = 0; i < 4; ++i) ferramentas[i]->setGeometry(Margem + i * 28, Margem, 26, 26);
    chkPreview->setGeometry(Margem, 34, l - 2 * Margem, 20);
    const int topoDaInformacao = h - AlturaDaInformacao - Margem;
    panImageView->setGeometry(Margem, 58, l - 2 * Margem, topoDaInformacao - 58 - Margem);
    imgImageView->setGeometry(panImageView->rect());
    vidVideoView->setGeometry(panImageView->rect());
    panFileInfo->setGeometry(Margem, topoDaInformacao, l - 2 * Margem, AlturaDaInformacao);

    const int x = l + Margem, largura = w - x - Margem;
    const int larguraDosPaineis = largura - LarguraDoBotao - 10;
    const int xDosBotoes = w - Margem - 4 - LarguraDoBotao;
    panPath->setGeometry(x, Margem, largura, AlturaDaLinha);
    ListView->setGeometry(x, 34, largura, h - 34 - 2 * AlturaDaLinha - 3 * Margem - 4);
    panFileName->setGeometry(x, h - 2 * AlturaDaLinha - 2 * Margem - 4, larguraDosPaineis,
                             AlturaDaLinha);
    bbtOk->setGeometry(xDosBotoes, panFileName->y(), LarguraDoBotao, AlturaDaLinha);
    panFilter->setGeometry(x, h - AlturaDaLinha - Margem - 4, larguraDosPaineis, AlturaDaLinha);
    bbtCancel->setGeometry(xDosBotoes, panFilter->y(), LarguraDoBotao, AlturaDaLinha);
}

void TfrmExpFileSel::panPathResize() {
    cmbPath->setGeometry(1, 2, panPath->width() - 2, AlturaDaLinha - 4);
}

void TfrmExpFileSel::panFilterResize() {
    cmbFilterBox->setGeometry(1, 2, panFilter->width() - 2, AlturaDaLinha - 4);
}

void TfrmExpFileSel::panFileInfoResize() {
    mmpVideoView->setGeometry(1, panFileInfo->height() - AlturaDoPlayer - 1,
                              panFileInfo->width() - 2, AlturaDoPlayer);
    QToolButton* botoes[] = {btPlay, btPause, btStop};
    for (int i = 0; i < 3; ++i) botoes[i]->setGeometry(i * 30, 1, 28, AlturaDoPlayer - 2);
}

void TfrmExpFileSel::panFileNameResize() {
    const int largura = panFileName->width();
    // The label keeps room for its whole caption.
    const int larguraDoEdit = std::min(int(rtl::round(0.711 * largura)),
                                       largura - lblFileName->sizeHint().width() - Margem);
    edtFileName->setGeometry(largura - larguraDoEdit, 2, larguraDoEdit, AlturaDaLinha - 4);
    lblFileName->setGeometry(0, 2, largura - larguraDoEdit - Margem, AlturaDaLinha - 4);
}

void TfrmExpFileSel::Preparar(const QString& titulo, int modo, bool multiSelecao,
                              int indiceDoFiltro, const QString& filtro,
                              const QString& arquivoInicial, const QString& pastaInicial) {
    setWindowTitle(titulo);
    cmbFilterBox->clear();
    const QStringList partes = filtro.split(u'|');
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2)
        cmbFilterBox->addItem(partes[i], partes[i + 1]);
    cmbFilterBox->setCurrentIndex(
        indiceDoFiltro >= 0 && indiceDoFiltro < cmbFilterBox->count() ? indiceDoFiltro : 0);
    const bool pasta = modo == SeletorPasta;
    ListView->setSelectionMode(multiSelecao && !pasta ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
    edtFileName->setText(paths::fileName(arquivoInicial));
    cmbFilterBox->setHidden(pasta);

    TEstadoDoSeletor& e = EstadoDoSeletor;
    e.ResultadoDoSeletor.clear();
    e.ArquivoInicialDoSeletor = arquivoInicial;
    e.PastaInicialDoSeletor = pastaInicial;
    e.ModoDoSeletor = modo;
}

platform::ModalPrompt TfrmExpFileSel::Pergunta() const {
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    platform::ModalPrompt pergunta;
    pergunta.title = windowTitle();
    pergunta.text = PastaDeInicio();
    if (e.ArquivoInicialDoSeletor.trimmed().isEmpty()) {
        pergunta.defaultResult = 2;
        pergunta.defaultCaption = LegendaSemAcelerador(e.Legendas.Cancelar);
        return pergunta;
    }
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = LegendaSemAcelerador(e.Legendas.Ok);
    pergunta.isInput = true;
    pergunta.initialText =
        e.ModoDoSeletor == SeletorPasta
            ? PastaDeInicio()
            : MontarCaminho(PastaDeInicio(), paths::fileName(e.ArquivoInicialDoSeletor));
    return pergunta;
}

void TfrmExpFileSel::FecharPlayer() {
    player_->close();
    arquivoDoPlayer_.clear();
    vidVideoView->hide();
}

int TfrmExpFileSel::IconeDoItem(const QTreeWidgetItem& item) {
    return item.data(0, PapelDoIcone).toInt();
}

QString TfrmExpFileSel::MascaraAtual() const { return cmbFilterBox->currentData().toString(); }

void TfrmExpFileSel::Bipar() {
    ++Bipes;
    QApplication::beep();
}

void TfrmExpFileSel::FormShow() {
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    const TLegendasDoSeletor& t = e.Legendas;
    ListView->setHeaderLabels(
        {t.ColunaNome, t.ColunaTamanho, t.ColunaModificado, t.ColunaAtributos});
    lblFileName->setText(t.RotuloDoArquivo);
    panFileNameResize();  // the caption's width is known now
    btnBrowse->setToolTip(t.DicaProcurar);
    btnBack->setToolTip(t.DicaVoltar);
    btnRefresh->setToolTip(t.DicaAtualizar);
    btnCreateFolder->setToolTip(t.DicaNovaPasta);
    chkPreview->setText(t.PreVisualizar);
    bbtOk->setText(t.Ok);
    bbtCancel->setText(t.Cancelar);

    // A folder that cannot be entered leaves the listing where the process
    // already was.
    QDir::setCurrent(PastaDeInicio());
    EstadoDoSeletor.CaminhoDoSeletor = paths::withTrailingSeparator(QDir::currentPath());
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
    if (e.ModoDoSeletor == SeletorPasta) edtFileName->setText(cmbPath->currentText());

    if (e.ModoDoSeletor == SeletorSalvar)
        edtFileName->setFocus();
    else
        ListView->setFocus();
    cmbPath->lineEdit()->selectAll();
}

// A window coming back from the task bar is shown again by the desktop; it
// keeps its listing.
void TfrmExpFileSel::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) FormShow();
}

void TfrmExpFileSel::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    FormResize();
}

void TfrmExpFileSel::reject() { done(2); }

bool TfrmExpFileSel::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Resize) {
        if (objeto == panPath) panPathResize();
        if (objeto == panFilter) panFilterResize();
        if (objeto == panFileInfo) panFileInfoResize();
        if (objeto == panFileName) panFileNameResize();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto& tecla = *static_cast<QKeyEvent*>(evento);
    if (objeto == ListView) return ListViewKeyDown(tecla);
    if (objeto == edtFileName) return edtFileNameKeyPress(tecla);
    if (objeto == cmbPath && (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) &&
        !cmbPath->currentText().trimmed().isEmpty()) {
        cmbPathKeyDown();
        return true;
    }
    return false;
}

// --- listing ------------------------------------------------------------------------

QTreeWidgetItem* TfrmExpFileSel::NovoItem(const QString& nome, const QStringList& subitens,
                                          int icone) {
    auto* item = new QTreeWidgetItem(QStringList{nome} + subitens);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    if (icone >= 0) item->setIcon(0, icones_[icone]);
    item->setData(0, PapelDoIcone, icone);
    item->setData(0, PapelDoNome, nome);
    ListViewCustomDrawItem(*item);
    ListView->addTopLevelItem(item);
    return item;
}

void TfrmExpFileSel::PopularListView(const QString& caminho) {
    ListView->clear();
    if (caminho == ListaDeUnidades)
        PopularListViewComDrives();
    else
        ListarPasta(caminho);
}

void TfrmExpFileSel::PopularListViewComDrives() {
    platform::Machine& maquina = platform::machine();
    const QString cd = maquina.cdDriveRoot();
    QStringList raizes;
    for (int unidade = 1; unidade <= 26; ++unidade) {
        const QString raiz = maquina.driveRoot(unidade);
        if (!raiz.isEmpty() && !raizes.contains(raiz)) raizes.append(raiz);
    }
    if (!cd.isEmpty() && !raizes.contains(cd)) raizes.append(cd);
    for (const QString& raiz : raizes) {
        QString nome = raiz;
        if (nome.size() > 1) nome.chop(1);  // "/" alone stays, it names the root
        NovoItem(nome, {UnidadeNaLista, QString(), QString()}, raiz == cd ? icCdRom : icDiscoFixo);
    }
}

// Entries come in name order, ignoring case, as the Windows file systems
// return them; hidden entries are left out.
void TfrmExpFileSel::ListarPasta(const QString& pasta) {
    const QDir dir(paths::resolve(pasta));
    const QDir::SortFlags ordem = QDir::Name | QDir::IgnoreCase;
    const QFileInfoList pastas = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, ordem);
    for (const QFileInfo& info : pastas)
        NovoItem(info.fileName(), {PastaNaLista, TextoDaData(info), LetrasDosAtributos(info)},
                 icPasta);
    // A folder choice lists folders only.
    if (EstadoDoSeletor.ModoDoSeletor == SeletorPasta) return;
    const QFileInfoList arquivos = dir.entryInfoList(QDir::Files, ordem);
    for (const QFileInfo& info : arquivos) {
        if (!MascaraAceita(info.fileName())) continue;
        NovoItem(info.fileName(),
                 {TextoDoTamanho(info), TextoDaData(info), LetrasDosAtributos(info)},
                 ObterIconeDoArquivo(info.fileName()));
    }
}

// "*.*" takes every file; other patterns compare their extension with the
// file's, ignoring case.
bool TfrmExpFileSel::MascaraAceita(const QString& nome) const {
    const QString extensao = paths::extension(nome);
    for (const QString& padrao : PadroesDaMascara(MascaraAtual())) {
        if (padrao == QLatin1String("*.*")) return true;
        if (!extensao.isEmpty() &&
            paths::extension(padrao).compare(extensao, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void TfrmExpFileSel::ListViewCustomDrawItem(QTreeWidgetItem& item) {
    const QString letras = item.text(3);
    if (letras.contains(u'R'))
        item.setForeground(0, QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    if (letras.contains(u'H')) {
        QFont fonte = item.font(0);
        fonte.setStrikeOut(true);
        item.setFont(0, fonte);
    }
}

bool TfrmExpFileSel::IsFolder(const QTreeWidgetItem& item) const {
    return item.text(1).contains(PastaNaLista) || item.text(1).contains(UnidadeNaLista);
}

QTreeWidgetItem* TfrmExpFileSel::ItemSelecionado() const {
    QTreeWidgetItem* atual = ListView->currentItem();
    if (atual && atual->isSelected()) return atual;
    const QList<QTreeWidgetItem*> selecionados = ListView->selectedItems();
    return selecionados.isEmpty() ? nullptr : selecionados.first();
}

void TfrmExpFileSel::SetPath(const QString& caminho) {
    if (ListView->selectionMode() == QAbstractItemView::ExtendedSelection)
        ListView->clearSelection();
    ClearViewPanel();
    EstadoDoSeletor.CaminhoDoSeletor = caminho;
    int indice = cmbPath->findText(caminho, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (indice < 0) {
        cmbPath->insertItem(0, caminho);
        indice = 0;
    }
    cmbPath->setCurrentIndex(indice);
    if (ListView->topLevelItemCount() == 0) return;
    QTreeWidgetItem* primeiro = ListView->topLevelItem(0);
    ListView->setCurrentItem(primeiro);
    primeiro->setSelected(true);
    ListView->scrollToItem(primeiro);
}

// --- preview ------------------------------------------------------------------------

void TfrmExpFileSel::ClearViewPanel() {
    if (!mmpVideoView->isHidden()) {
        FecharPlayer();
        mmpVideoView->setEnabled(false);
        mmpVideoView->hide();
    }
    panFileInfo->clear();
    imgImageView->clear();
    imgImageView->hide();
    edtFileName->clear();
}

// A picture that cannot be read says so in the information panel in place
// of the preview. A picture is shown whole, in its own proportions.
void TfrmExpFileSel::MostrarFigura(const QString& arquivo, bool comTamanho) {
    const platform::BusyCursor ampulheta;
    const QImage figura = QImageReader(arquivo).read();
    if (figura.isNull()) {
        panFileInfo->setText(QStringLiteral("No se puede mostrar esta imagen."));
        return;
    }
    imgImageView->setPixmap(QPixmap::fromImage(
        figura.scaled(imgImageView->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    imgImageView->show();
    if (comTamanho)
        panFileInfo->setText(QStringLiteral("%1 x %2").arg(figura.width()).arg(figura.height()));
}

void TfrmExpFileSel::PreVisualizar(const QString& arquivo) {
    const QString extensao = paths::extension(arquivo);
    if (EstaNaLista(ExtensoesDeFigura, extensao)) {
        MostrarFigura(arquivo, true);
    } else if (EstaNaLista(ExtensoesDeMidia, extensao)) {
        mmpVideoView->show();
        mmpVideoView->setEnabled(true);
        imgImageView->hide();
        FecharPlayer();
    } else if (EstaNaLista(ExtensoesDeProjeto, extensao)) {
        const QString miniatura = paths::resolve(paths::changeExtension(arquivo, ".jpg"));
        if (QFileInfo(miniatura).isFile()) MostrarFigura(miniatura, false);
    }
}

void TfrmExpFileSel::ListViewChange() {
    QTreeWidgetItem* item = ListView->currentItem();
    if (!item || !item->isSelected()) return;
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    const QString arquivo = MontarCaminho(e.CaminhoDoSeletor, item->text(0));
    ClearViewPanel();
    if (QFileInfo(arquivo).isFile() && chkPreview->isChecked()) PreVisualizar(arquivo);
    if (e.ModoDoSeletor != SeletorPasta) {
        if (!IsFolder(*item) && MascaraAceita(item->text(0))) edtFileName->setText(item->text(0));
    } else if (IsFolder(*item)) {
        edtFileName->setText(cmbPath->currentText());
    }
}

void TfrmExpFileSel::chkPreviewClick() { ListView->setFocus(); }

void TfrmExpFileSel::mmpVideoViewClick(BotaoDoPlayer botao) {
    if (botao == BotaoDoPlayer::Pause) {
        player_->pause();
        return;
    }
    if (botao == BotaoDoPlayer::Stop) {
        player_->stop();
        player_->setPositionMs(0);
        return;
    }
    const QTreeWidgetItem* item = ItemSelecionado();
    if (!item) return;
    const QString arquivo = MontarCaminho(EstadoDoSeletor.CaminhoDoSeletor, item->text(0));
    if (!QFileInfo(arquivo).isFile()) return;
    if (arquivo != arquivoDoPlayer_) {
        const platform::BusyCursor ampulheta;
        FecharPlayer();
        if (player_->open(arquivo)) arquivoDoPlayer_ = arquivo;
    }
    if (!player_->isOpen()) return;
    vidVideoView->show();
    player_->play();
}

// --- walking ------------------------------------------------------------------------

void TfrmExpFileSel::ListViewDblClick() {
    QTreeWidgetItem* item = ItemSelecionado();
    if (!item) return;
    TEstadoDoSeletor& e = EstadoDoSeletor;
    if (!IsFolder(*item)) {
        edtFileName->setText(item->text(0));
        bbtOkClick();
        return;
    }
    e.CaminhoDoSeletor = e.CaminhoDoSeletor == ListaDeUnidades
                             ? paths::withTrailingSeparator(item->text(0))
                             : MontarCaminho(e.CaminhoDoSeletor, item->text(0)) + u'/';
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
    if (e.ModoDoSeletor == SeletorPasta) edtFileName->setText(cmbPath->currentText());
}

bool TfrmExpFileSel::ListViewKeyDown(QKeyEvent& tecla) {
    // Keys the rename editor leaves (Enter among them) pass up to the list;
    // they are the editor's.
    const QWidget* foco = QApplication::focusWidget();
    if (foco && foco != ListView && ListView->isAncestorOf(foco)) return false;
    switch (tecla.key()) {
        case Qt::Key_A:
            if (tecla.modifiers() != Qt::ControlModifier) return false;
            ListView->selectAll();
            return true;
        case Qt::Key_Backspace:
            btnBackClick();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ListViewDblClick();
            return true;
        case Qt::Key_F2:
            if (QTreeWidgetItem* item = ItemSelecionado(); item && ListViewEditing())
                ListView->editItem(item, 0);
            return true;
        case Qt::Key_F3:
            btnBrowseClick();
            return true;
        case Qt::Key_F5:
            btnRefreshClick();
            return true;
        default:
            return false;
    }
}

bool TfrmExpFileSel::ListViewEditing() const {
    return EstadoDoSeletor.CaminhoDoSeletor != ListaDeUnidades;
}

// A new name must name an entry of the listed folder that is not there yet.
void TfrmExpFileSel::ListViewEdited(QTreeWidgetItem& item) {
    const QString antigo = item.data(0, PapelDoNome).toString();
    const QString novo = item.text(0);
    if (novo == antigo) return;
    const QString pasta = EstadoDoSeletor.CaminhoDoSeletor;
    const QString destino = MontarCaminho(pasta, novo);
    if (paths::isBareFileName(novo) && !QFileInfo::exists(destino) &&
        QDir().rename(MontarCaminho(pasta, antigo), destino)) {
        item.setData(0, PapelDoNome, novo);
        return;
    }
    item.setText(0, antigo);
    Bipar();
}

void TfrmExpFileSel::cmbPathClick() {
    const QString texto = cmbPath->currentText();
    if (texto.trimmed().isEmpty()) return;
    TEstadoDoSeletor& e = EstadoDoSeletor;
    if (cmbPath->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        e.CaminhoDoSeletor = texto;
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
}

void TfrmExpFileSel::cmbPathKeyDown() {
    TEstadoDoSeletor& e = EstadoDoSeletor;
    const QString texto = cmbPath->currentText();
    e.CaminhoDoSeletor =
        texto == ListaDeUnidades ? texto : paths::withTrailingSeparator(paths::resolve(texto));
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
}

void TfrmExpFileSel::cmbFilterBoxChange() {
    if (isVisible()) btnRefreshClick();
}

void TfrmExpFileSel::btnBrowseClick() {
    TEstadoDoSeletor& e = EstadoDoSeletor;
    QFileDialog dialogo(this, e.Legendas.TituloDoSeletorDePastas, QDir::currentPath());
    dialogo.setFileMode(QFileDialog::Directory);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    platform::ModalPrompt pergunta;
    pergunta.title = e.Legendas.TituloDoSeletorDePastas;
    pergunta.text = e.CaminhoDoSeletor;
    pergunta.defaultResult = 2;
    pergunta.defaultCaption = LegendaSemAcelerador(e.Legendas.Cancelar);
    const platform::ModalOutcome resposta = platform::modalHost().run(dialogo, pergunta);
    if (resposta.result != QDialog::Accepted) return;
    const QString pasta = resposta.shown ? dialogo.selectedFiles().value(0) : resposta.text;
    if (pasta.trimmed().isEmpty()) return;
    e.CaminhoDoSeletor = paths::withTrailingSeparator(pasta);
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
}

void TfrmExpFileSel::btnBackClick() {
    ClearViewPanel();
    TEstadoDoSeletor& e = EstadoDoSeletor;
    const QString acima = PastaAcima(e.CaminhoDoSeletor);
    if (acima.isEmpty()) {
        PopularListView(ListaDeUnidades);
        SetPath(ListaDeUnidades);
        Bipar();
        return;
    }
    e.CaminhoDoSeletor = acima;
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
}

void TfrmExpFileSel::btnRefreshClick() {
    ClearViewPanel();
    PopularListView(EstadoDoSeletor.CaminhoDoSeletor);
}

// The new folder goes into the folder listed, never elsewhere: the drive
// list has none, and the base name must be a bare name.
void TfrmExpFileSel::btnCreateFolderClick() {
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    const QString base = e.Legendas.NomeDaNovaPasta;
    if (e.CaminhoDoSeletor == ListaDeUnidades || !paths::isBareFileName(base)) {
        Bipar();
        return;
    }
    QString pasta = MontarCaminho(e.CaminhoDoSeletor, base);
    for (int n = 1; QFileInfo::exists(pasta); ++n)
        pasta = MontarCaminho(e.CaminhoDoSeletor, base + u' ' + QString::number(n));
    if (!QDir().mkpath(pasta)) {
        Bipar();
        return;
    }
    btnRefreshClick();
}

// --- the answer ---------------------------------------------------------------------

bool TfrmExpFileSel::edtFileNameKeyPress(QKeyEvent& tecla) {
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter) {
        bbtOkClick();
        return true;
    }
    // "/" is left in: a typed name may be a whole path.
    const QString texto = tecla.text();
    if (texto.size() == 1 && QStringLiteral("*:<>?\\").contains(texto[0])) {
        Bipar();
        return true;
    }
    return false;
}

// A typed path stands as it is; a typed name is in the folder listed.
QString TfrmExpFileSel::CaminhoDigitado(const QString& nome) const {
    const QString caminho = paths::normalize(nome);
    if (caminho.startsWith(u'/')) return caminho;
    const TEstadoDoSeletor& e = EstadoDoSeletor;
    return e.CaminhoDoSeletor == ListaDeUnidades ? QString()
                                                 : MontarCaminho(e.CaminhoDoSeletor, caminho);
}

// A typed folder is listed rather than answered.
bool TfrmExpFileSel::EntrarNaPastaDigitada(const QString& nome) {
    const QString pasta = CaminhoDigitado(nome);
    if (pasta.isEmpty() || !QFileInfo(paths::resolve(pasta)).isDir()) return false;
    TEstadoDoSeletor& e = EstadoDoSeletor;
    e.CaminhoDoSeletor = paths::withTrailingSeparator(paths::resolve(pasta));
    PopularListView(e.CaminhoDoSeletor);
    SetPath(e.CaminhoDoSeletor);
    edtFileName->clear();
    edtFileName->setFocus();
    return true;
}

// The files an open answers: the selected ones, unless a name of another
// file was typed over the selection.
QStringList TfrmExpFileSel::ArquivosEscolhidos(const QString& nome) const {
    const QString pasta = paths::withTrailingSeparator(EstadoDoSeletor.CaminhoDoSeletor);
    // Only files answer an open; a folder selected beside them is left out.
    QStringList escolhidos;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = ListView->topLevelItem(i);
        if (item->isSelected() && !IsFolder(*item))
            escolhidos.append(pasta + item->text(0).trimmed());
    }
    if (escolhidos.size() > 1 || (escolhidos.size() == 1 && paths::fileName(escolhidos[0]) == nome))
        return escolhidos;
    const QString digitado = CaminhoDigitado(nome);
    if (!digitado.isEmpty() && QFileInfo(paths::resolve(digitado)).isFile())
        return {paths::resolve(digitado)};
    return {};
}

void TfrmExpFileSel::bbtOkClick() {
    TEstadoDoSeletor& e = EstadoDoSeletor;
    const QString nome = edtFileName->text().trimmed();
    if (e.ModoDoSeletor != SeletorPasta && !nome.isEmpty() && EntrarNaPastaDigitada(nome)) return;
    QString resultado;
    if (e.ModoDoSeletor == SeletorAbrir) {
        const QStringList escolhidos = nome.isEmpty() ? QStringList() : ArquivosEscolhidos(nome);
        if (escolhidos.isEmpty()) {
            if (!nome.isEmpty()) Bipar();
            (nome.isEmpty() ? static_cast<QWidget*>(ListView) : edtFileName)->setFocus();
            return;
        }
        resultado = escolhidos.join(u';');
        if (escolhidos.size() > 1) resultado += u';';
    } else if (e.ModoDoSeletor == SeletorSalvar) {
        const QString caminho = nome.isEmpty() ? QString() : CaminhoDigitado(nome);
        if (caminho.isEmpty() || !paths::isBareFileName(paths::fileName(caminho))) {
            (nome.isEmpty() ? static_cast<QWidget*>(edtFileName) : ListView)->setFocus();
            return;
        }
        QString extensao = paths::extension(caminho);
        if (extensao.isEmpty()) extensao = ExtensaoDaMascara(MascaraAtual());
        resultado = paths::changeExtension(caminho, extensao);
    } else {
        if (nome.isEmpty() || nome == ListaDeUnidades) {
            ListView->setFocus();
            return;
        }
        resultado = paths::withTrailingSeparator(nome);
    }
    e.ResultadoDoSeletor = resultado;
    done(QDialog::Accepted);
}

QString ExibirSeletorDeArquivos(const QString& titulo, int modo, bool multiSelecao,
                                int indiceDoFiltro, const QString& filtro,
                                const QString& arquivoInicial, const QString& pastaInicial) {
    platform::setBusyCursor(true);
    const QString pastaAtual = QDir::currentPath();
    QString resultado;
    {
        TfrmExpFileSel form;
        form.Preparar(titulo, modo, multiSelecao, indiceDoFiltro, filtro, arquivoInicial,
                      pastaInicial);
        platform::setBusyCursor(false);
        const platform::ModalOutcome resposta = platform::modalHost().run(form, form.Pergunta());
        form.FecharPlayer();
        if (resposta.result == QDialog::Accepted)
            resultado =
                (resposta.shown ? EstadoDoSeletor.ResultadoDoSeletor : resposta.text).trimmed();
    }
    QDir::setCurrent(pastaAtual);
    return resultado;
}
