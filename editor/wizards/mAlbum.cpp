#include "editor/wizards/mAlbum.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/dialogs/mPagina.h"
#include "editor/wizards/mListaDeFotos.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/VexColorPanel.h"
#include "support/fExpfilesel.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fImg_fx.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

namespace editor {
namespace {

constexpr int LadoDoPreviewPx = 150;
constexpr int FaixasDoDegrade = 128;
constexpr int FiltroDeFiguras = 1;
constexpr int FiltroDeSons = 11;
constexpr int PrimeiroEfeitoDaLista = 5;
constexpr int UltimoEfeitoDaLista = 13;
constexpr int EstilosDeGradiente = 10;

QString Expandido(const QString& texto) {
    QString expandido = texto.trimmed();
    ExpandirMacros(expandido, true);
    return expandido;
}

// A stored file missing from its list joins it.
void MostrarArquivo(QComboBox& lista, const QString& arquivo) {
    const QString texto = arquivo.trimmed();
    int indice = lista.findText(texto, Qt::MatchFixedString);
    if (indice < 0) {
        lista.addItem(texto);
        indice = lista.count() - 1;
    }
    lista.setCurrentIndex(indice);
}

QStringList EfeitosDoAlbum() {
    QStringList efeitos = {QStringLiteral("Nenhum")};
    const QStringList& vocabulario = ObterVocabulario(VocEfeitosDeImagem);
    for (int i = PrimeiroEfeitoDaLista; i <= UltimoEfeitoDaLista; ++i)
        efeitos.append(vocabulario.value(i).section(u':', 1));
    return efeitos;
}

// The picture of a file stretched over a preview (a picture with alpha over
// white); null when it cannot be read.
QImage FiguraEsticada(const QString& arquivo, QSize tamanho) {
    if (arquivo.trimmed().isEmpty()) return {};
    QImage figura(paths::resolve(Expandido(arquivo)));
    if (figura.isNull()) return {};
    QImage tela(tamanho, QImage::Format_RGB32);
    tela.fill(Qt::white);
    QPainter pintor(&tela);
    pintor.drawImage(QRect(QPoint(), tamanho), figura);
    return tela;
}

void AplicarEfeitoDoPreview(QImage& imagem, int efeito) {
    switch (efeito) {
        case 1:
            ConverterEmTonsDeCinza(imagem);
            break;
        case 2:
            AplicarTomSepia(imagem, 20);
            break;
        case 3:
            InverterCores(imagem);
            break;
        case 4:
            AplicarRelevo(imagem);
            break;
        case 5:
            AplicarDifusao(imagem, 5);
            break;
        default:
            break;
    }
}

QLabel* Preview(QWidget* dono, const char* nome, QRect area) {
    auto* preview = Controle<QLabel>(dono, nome, area);
    preview->setFrameShape(QFrame::Box);
    return preview;
}

QToolButton* Botao(QWidget* dono, const char* nome, const char* texto, const char* dica,
                   QRect area) {
    auto* botao = Controle<QToolButton>(dono, nome, area);
    botao->setText(QString::fromUtf8(texto));
    botao->setToolTip(QString::fromUtf8(dica));
    return botao;
}

QComboBox* Lista(QWidget* dono, const char* nome, const char* legenda, QRect area) {
    auto* combo = Controle<QComboBox>(dono, nome, area);
    Rotulo(dono, legenda, area.translated(0, -16).adjusted(0, 0, 0, -5), combo);
    return combo;
}

}  // namespace

TConfigDoAlbum ObterConfigAlbumDoArquivoINI(const QString& arquivoIni) {
    TConfigDoAlbum config;
    const platform::IniFile ini(arquivoIni);
    const QString& s = SecaoConfigDoAlbum;
    config.Imagens = LerListaDoINI(arquivoIni, SecaoImagensDoAlbum);
    config.Titulos = LerListaDoINI(arquivoIni, SecaoTitulosDoAlbum);
    config.Efeito = ini.readInteger(s, "EfeitoImagem", config.Efeito);
    config.MascaraAlfa = ini.readString(s, "MascaraAlfa", config.MascaraAlfa);
    config.TituloDoAlbum = ini.readBool(s, "TituloAlbum_cmb", config.TituloDoAlbum);
    config.TextoDoTituloDoAlbum = ini.readString(s, "TituloAlbum_txt", config.TextoDoTituloDoAlbum);
    config.TituloDaFoto = ini.readBool(s, "TituloFoto_cbx", config.TituloDaFoto);
    config.CorInicial = ini.readString(s, "CorInicialDeFundo", config.CorInicial);
    config.CorFinal = ini.readString(s, "CorFinalDeFundo", config.CorFinal);
    config.Gradiente = ini.readInteger(s, "EstiloDoGradiente", config.Gradiente);
    config.PapelDeParede = ini.readString(s, "PapelDeParede", config.PapelDeParede);
    config.Transicao = ini.readInteger(s, "EfeitoDeTransicao", config.Transicao);
    config.Velocidade = ini.readInteger(s, "VelocidadeDaTransicao", config.Velocidade);
    config.Avanco = ini.readInteger(s, "AvancarProximaPagina", config.Avanco);
    config.DuracaoMs = ini.readInteger(s, "Duracao", config.DuracaoMs);
    config.EstiloDosBotoes = ini.readInteger(s, "EstiloDosBotoes", config.EstiloDosBotoes);
    config.PosicaoDosBotoes = ini.readInteger(s, "PosicaoDosBotoes", config.PosicaoDosBotoes);
    config.Musica = ini.readString(s, "MusicaDeFundo", config.Musica);
    return config;
}

void SalvarConfigAlbumNoArquivoINI(const QString& arquivoIni, const TConfigDoAlbum& config) {
    GravarListaNoINI(arquivoIni, SecaoImagensDoAlbum, config.Imagens);
    GravarListaNoINI(arquivoIni, SecaoTitulosDoAlbum, config.Titulos);
    platform::IniFile ini(arquivoIni);
    const QString& s = SecaoConfigDoAlbum;
    const auto texto = [&](const char* chave, const QString& valor) {
        static_cast<void>(ini.writeString(s, chave, valor));
    };
    const auto numero = [&](const char* chave, int valor) {
        static_cast<void>(ini.writeInteger(s, chave, valor));
    };
    const auto sim = [&](const char* chave, bool valor) {
        static_cast<void>(ini.writeBool(s, chave, valor));
    };
    numero("EfeitoImagem", config.Efeito);
    texto("MascaraAlfa", config.MascaraAlfa);
    sim("TituloAlbum_cmb", config.TituloDoAlbum);
    texto("TituloAlbum_txt", config.TextoDoTituloDoAlbum);
    sim("TituloFoto_cbx", config.TituloDaFoto);
    texto("CorInicialDeFundo", config.CorInicial);
    texto("CorFinalDeFundo", config.CorFinal);
    numero("EstiloDoGradiente", config.Gradiente);
    texto("PapelDeParede", config.PapelDeParede);
    numero("EfeitoDeTransicao", config.Transicao);
    numero("VelocidadeDaTransicao", config.Velocidade);
    numero("AvancarProximaPagina", config.Avanco);
    numero("Duracao", config.DuracaoMs);
    numero("EstiloDosBotoes", config.EstiloDosBotoes);
    numero("PosicaoDosBotoes", config.PosicaoDosBotoes);
    texto("MusicaDeFundo", config.Musica);
}

TfrmAlbum::TfrmAlbum(TEstadoDoEditor& estado, QWidget* parent) : QDialog(parent), estado_(estado) {
    setObjectName(QStringLiteral("frmAlbum"));
    setWindowTitle(QStringLiteral("Creador de Álbum de Fotografías"));
    setFixedSize(520, 420);
    setFont(FonteDosDialogos());
    InicializarTransicoes();
    Page1 = Controle<QTabWidget>(this, "Page1", {8, 8, 504, 340});
    for (const char* passo : {"Paso 1", "Paso 2", "Paso 3"}) {
        auto* aba = new QWidget(Page1);
        Page1->addTab(aba, QLatin1String(passo));
    }
    CriarPasso1(Page1->widget(0));
    CriarPasso2(Page1->widget(1));
    CriarPasso3(Page1->widget(2));
    ProgressBar1 = Controle<QProgressBar>(this, "ProgressBar1", {8, 356, 300, 16});
    ProgressBar1->hide();
    bbtOk = Controle<QPushButton>(this, "bbtOk", {330, 384, 85, 25});
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {425, 384, 85, 25});
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});

    TConfigDoAlbum config = ObterConfigAlbumDoArquivoINI(estado_.ArquivoIni);
    config.InserirAntes = Modelo.Documento.ListaDePaginas.size() == 1;
    Aplicar(config);
    Page1->setCurrentIndex(0);
    if (lsbImagens->count() > 0)
        lsbImagens->setCurrentRow(0);
    else
        bbtAdicionar->setFocus();
    AtualizarControles();
    AtualizarPreview1();
    AtualizarPreview2();
    cmbEstiloBtChange();
}

TfrmAlbum::~TfrmAlbum() { FinalizarTransicoes(); }

void TfrmAlbum::CriarPasso1(QWidget* aba) {
    auto* grupo = Controle<QGroupBox>(aba, "grpFotos", {6, 6, 488, 300});
    grupo->setTitle(QStringLiteral(" Seleccionar sus fotografías favoritas "));
    lsbImagens = Controle<QListWidget>(grupo, "lsbImagens", {10, 20, 280, 150});
    lsbImagens->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bbtAdicionar = Botao(grupo, "bbtAdicionar", "+", "Agregar", {296, 20, 24, 24});
    bbtExcluir = Botao(grupo, "bbtExcluir", "-", "Borrar", {296, 48, 24, 24});
    sbtMoverAcima =
        Botao(grupo, "sbtMoverAcima", "▲", "Mueve el item seleccionado arriba", {296, 76, 24, 24});
    sbtMoverAbaixo =
        Botao(grupo, "sbtMoverAbaixo", "▼", "Mueve el item seleccionado abajo", {296, 104, 24, 24});
    imgPreview1 = Preview(grupo, "imgPreview1", {328, 20, LadoDoPreviewPx, LadoDoPreviewPx - 30});
    cmbEfeitoImg = Controle<QComboBox>(grupo, "cmbEfeitoImg", {328, 150, 150, 21});
    cmbEfeitoImg->setToolTip(QStringLiteral("Efecto"));
    cmbEfeitoImg->addItems(EfeitosDoAlbum());
    cmbAlphaMask = Lista(grupo, "cmbAlphaMask", "&Máscara alfa", {328, 196, 126, 21});
    cmbAlphaMask->addItems(ListaDoClipart("form"));
    sbtAlphaMask = Botao(grupo, "sbtAlphaMask", "...", "Encontrar...", {456, 196, 22, 21});
    chkTituloAlbum = Controle<QCheckBox>(grupo, "chkTituloAlbum", {10, 180, 150, 20});
    chkTituloAlbum->setText(QStringLiteral("Título del ál&bum"));
    edtTituloAlbum = Controle<QLineEdit>(grupo, "edtTituloAlbum", {10, 202, 280, 21});
    edtTituloAlbum->setMaxLength(40);
    chkTituloFoto = Controle<QCheckBox>(grupo, "chkTituloFoto", {10, 230, 180, 20});
    chkTituloFoto->setText(QStringLiteral("Título de la &fotografía"));
    edtTituloFoto = Controle<QLineEdit>(grupo, "edtTituloFoto", {10, 252, 280, 21});
    edtTituloFoto->setMaxLength(90);

    connect(bbtAdicionar, &QToolButton::clicked, this, [this] { bbtAdicionarClick(); });
    connect(bbtExcluir, &QToolButton::clicked, this, [this] { bbtExcluirClick(); });
    connect(sbtMoverAcima, &QToolButton::clicked, this,
            [this] { MoverItemSelecionado(*lsbImagens, -1, &lsbTituloFoto); });
    connect(sbtMoverAbaixo, &QToolButton::clicked, this,
            [this] { MoverItemSelecionado(*lsbImagens, 1, &lsbTituloFoto); });
    connect(lsbImagens, &QListWidget::currentRowChanged, this, [this] { lsbImagensChange(); });
    connect(cmbEfeitoImg, &QComboBox::currentIndexChanged, this, [this] { AtualizarPreview1(); });
    connect(cmbAlphaMask, &QComboBox::currentIndexChanged, this, [this] { AtualizarPreview1(); });
    connect(sbtAlphaMask, &QToolButton::clicked, this,
            [this] { ProcurarArquivo(cmbAlphaMask, FiltroDeFiguras); });
    for (QCheckBox* caixa : {chkTituloAlbum, chkTituloFoto}) {
        connect(caixa, &QCheckBox::toggled, this, [this, caixa](bool marcada) {
            AtualizarControles();
            if (marcada) (caixa == chkTituloAlbum ? edtTituloAlbum : edtTituloFoto)->setFocus();
        });
    }
    connect(edtTituloFoto, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int atual = lsbImagens->currentRow();
        if (chkTituloFoto->isChecked() && atual >= 0 && atual < lsbTituloFoto.size())
            lsbTituloFoto[atual] = texto;
    });
}

void TfrmAlbum::CriarPasso2(QWidget* aba) {
    auto* grupo = Controle<QGroupBox>(aba, "grpVisual", {6, 6, 488, 300});
    grupo->setTitle(QStringLiteral(" Definir las características visuales de la página "));
    const auto cor = [this, grupo](const char* botao, const char* swatch, const char* texto,
                                   int topo, QPushButton*& btn, TVexColorPanel*& clp) {
        btn = Controle<QPushButton>(grupo, botao, {10, topo, 170, 23});
        btn->setText(QString::fromUtf8(texto));
        clp = Controle<TVexColorPanel>(grupo, swatch, {186, topo, 40, 23});
        connect(btn, &QPushButton::clicked, this, [this, &clp] {
            QString escolhida;
            ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                               QStringLiteral("&Cancelar"), clp->PanelColor(), escolhida);
            clp->setPanelColor(ConverterTextoEmCor(escolhida));
            AtualizarPreview2();
        });
    };
    cor("btnCorInicial", "clpCorInicial", "Color de Fondo &Inicial...", 22, btnCorInicial,
        clpCorInicial);
    cor("btnCorFinal", "clpCorFinal", "Color de Fondo &Final...", 52, btnCorFinal, clpCorFinal);
    cmbGradiente = Lista(grupo, "cmbGradiente", "Estilo del gra&diente", {10, 100, 216, 21});
    cmbGradiente->addItems(ObterVocabulario(VocEstilosDeGradiente).mid(0, EstilosDeGradiente));
    cmbPapelParede = Lista(grupo, "cmbPapelParede", "&Papel tapiz", {10, 146, 190, 21});
    cmbPapelParede->addItems(ListaDoClipart("fundos"));
    sbtPapelParede = Botao(grupo, "sbtPapelParede", "...", "Encontrar...", {204, 146, 22, 21});
    cmbTransicao = Lista(grupo, "cmbTransicao", "Efecto de &transición", {10, 192, 216, 21});
    cmbTransicao->addItems(ObterVocabulario(VocTransicoes));
    MostrarEscolhaNaDica(*cmbTransicao);
    cmbVelocEfeito = Lista(grupo, "cmbVelocEfeito", "&Velocidad", {10, 238, 120, 21});
    cmbVelocEfeito->addItems(ObterVocabulario(VocVelocidades));
    btnTestarEfeito = Controle<QPushButton>(grupo, "btnTestarEfeito", {140, 236, 86, 25});
    btnTestarEfeito->setText(QStringLiteral("Visuali&zar"));
    imgPreview2 = Preview(grupo, "imgPreview2", {250, 22, 220, 165});

    connect(cmbGradiente, &QComboBox::currentIndexChanged, this, [this] { AtualizarPreview2(); });
    connect(cmbPapelParede, &QComboBox::currentIndexChanged, this, [this] { AtualizarPreview2(); });
    connect(sbtPapelParede, &QToolButton::clicked, this,
            [this] { ProcurarArquivo(cmbPapelParede, FiltroDeFiguras); });
    connect(cmbTransicao, &QComboBox::activated, this, [this] { TestarTransicao(cmbTransicao); });
    connect(cmbVelocEfeito, &QComboBox::activated, this,
            [this] { TestarTransicao(cmbVelocEfeito); });
    connect(btnTestarEfeito, &QPushButton::clicked, this,
            [this] { TestarTransicao(btnTestarEfeito); });
}

void TfrmAlbum::CriarPasso3(QWidget* aba) {
    auto* avanco = Controle<QGroupBox>(aba, "grpAvancar", {6, 6, 488, 84});
    avanco->setTitle(QStringLiteral(" Mover a la próxima página "));
    cmbAvancarSld = Controle<QComboBox>(avanco, "cmbAvancarSld", {10, 20, 468, 21});
    cmbAvancarSld->addItems(
        {QStringLiteral("Manual - esperar por la acción del usuario con el ratón o teclado"),
         QStringLiteral("Automático - esperar por el tiempo especificado debajo")});
    trkDuracao = Controle<QSlider>(avanco, "trkDuracao", {10, 50, 300, 24});
    trkDuracao->setOrientation(Qt::Horizontal);
    trkDuracao->setRange(0, DuracaoMaximaMs);
    trkDuracao->setSingleStep(100);
    trkDuracao->setPageStep(1000);
    trkDuracao->setTickInterval(60000);
    lblDuracao = Controle<QLabel>(avanco, "lblDuracao", {320, 52, 160, 18});
    connect(cmbAvancarSld, &QComboBox::currentIndexChanged, this,
            [this] { cmbAvancarSldChange(); });
    connect(trkDuracao, &QSlider::valueChanged, this,
            [this](int valor) { lblDuracao->setText(TextoDaDuracao(valor)); });

    auto* botoes = Controle<QGroupBox>(aba, "grpBotoes", {6, 94, 240, 120});
    botoes->setTitle(QStringLiteral(" Botones de navegación "));
    cmbEstiloBt = Lista(botoes, "cmbEstiloBt", "Estil&o", {10, 36, 110, 21});
    cmbEstiloBt->addItems({QStringLiteral("Nenhum"), QStringLiteral("Estilo #1"),
                           QStringLiteral("Estilo #2"), QStringLiteral("Estilo #3"),
                           QStringLiteral("Estilo #4"), QStringLiteral("Estilo #5")});
    cmbPosicaoBt = Lista(botoes, "cmbPosicaoBt", "&Posición", {10, 82, 110, 21});
    cmbPosicaoBt->addItems({QStringLiteral("Lado superior"), QStringLiteral("Lado inferior"),
                            QStringLiteral("Lado izquierdo"), QStringLiteral("Lado derecho")});
    imgVisualizacao = Preview(botoes, "imgVisualizacao", {130, 20, 100, 90});
    connect(cmbEstiloBt, &QComboBox::currentIndexChanged, this, [this] { cmbEstiloBtChange(); });

    auto* onde = Controle<QGroupBox>(aba, "rdgOndeInserir", {252, 94, 242, 120});
    onde->setTitle(QStringLiteral(" Insertar el álbum de fotografía "));
    rdgAntes = Controle<QRadioButton>(onde, "rdgAntes", {10, 30, 220, 20});
    rdgAntes->setText(QStringLiteral("Antes de la página actual"));
    rdgDepois = Controle<QRadioButton>(onde, "rdgDepois", {10, 60, 220, 20});
    rdgDepois->setText(QStringLiteral("Después de la última página"));

    auto* musica = Controle<QGroupBox>(aba, "grpMusica", {6, 218, 488, 80});
    musica->setTitle(QStringLiteral(" Música de fondo "));
    cmbArqMusica = Controle<QComboBox>(musica, "cmbArqMusica", {10, 30, 330, 21});
    cmbArqMusica->addItems(ListaDoClipart("midi"));
    sbtArqMusica = Botao(musica, "sbtArqMusica", "...", "Encontrar...", {344, 30, 22, 21});
    sbtTocar = Botao(musica, "sbtTocar", "▶", "", {380, 30, 24, 21});
    sbtParar = Botao(musica, "sbtParar", "■", "", {408, 30, 24, 21});
    connect(sbtArqMusica, &QToolButton::clicked, this,
            [this] { ProcurarArquivo(cmbArqMusica, FiltroDeSons); });
    connect(cmbArqMusica, &QComboBox::activated, this, [this] { MPlayerClick(true); });
    connect(sbtTocar, &QToolButton::clicked, this, [this] { MPlayerClick(true); });
    connect(sbtParar, &QToolButton::clicked, this, [this] { MPlayerClick(false); });
}

TConfigDoAlbum TfrmAlbum::Config() const {
    TConfigDoAlbum config;
    config.Imagens = ItensDaLista(*lsbImagens);
    config.Titulos = lsbTituloFoto;
    config.Efeito = cmbEfeitoImg->currentIndex();
    config.MascaraAlfa = cmbAlphaMask->currentText();
    config.TituloDoAlbum = chkTituloAlbum->isChecked();
    config.TextoDoTituloDoAlbum = edtTituloAlbum->text();
    config.TituloDaFoto = chkTituloFoto->isChecked();
    config.CorInicial = ConverterCorEmTexto(clpCorInicial->PanelColor());
    config.CorFinal = ConverterCorEmTexto(clpCorFinal->PanelColor());
    config.Gradiente = cmbGradiente->currentIndex();
    config.PapelDeParede = cmbPapelParede->currentText();
    config.Transicao = cmbTransicao->currentIndex();
    config.Velocidade = cmbVelocEfeito->currentIndex();
    config.Avanco = cmbAvancarSld->currentIndex();
    config.DuracaoMs = trkDuracao->value();
    config.EstiloDosBotoes = cmbEstiloBt->currentIndex();
    config.PosicaoDosBotoes = cmbPosicaoBt->currentIndex();
    config.Musica = cmbArqMusica->currentText();
    config.InserirAntes = rdgAntes->isChecked();
    return config;
}

void TfrmAlbum::Aplicar(const TConfigDoAlbum& config) {
    lsbImagens->clear();
    lsbImagens->addItems(config.Imagens);
    lsbTituloFoto = config.Titulos;
    while (lsbTituloFoto.size() < config.Imagens.size()) lsbTituloFoto.append(QString());
    cmbEfeitoImg->setCurrentIndex(LimitarValor(config.Efeito, 0, cmbEfeitoImg->count() - 1));
    MostrarArquivo(*cmbAlphaMask, config.MascaraAlfa);
    chkTituloAlbum->setChecked(config.TituloDoAlbum);
    edtTituloAlbum->setText(config.TextoDoTituloDoAlbum);
    chkTituloFoto->setChecked(config.TituloDaFoto);
    clpCorInicial->setPanelColor(ConverterTextoEmCor(config.CorInicial));
    clpCorFinal->setPanelColor(ConverterTextoEmCor(config.CorFinal));
    cmbGradiente->setCurrentIndex(LimitarValor(config.Gradiente, 0, cmbGradiente->count() - 1));
    MostrarArquivo(*cmbPapelParede, config.PapelDeParede);
    cmbTransicao->setCurrentIndex(LimitarValor(config.Transicao, 0, cmbTransicao->count() - 1));
    cmbVelocEfeito->setCurrentIndex(
        LimitarValor(config.Velocidade, 0, cmbVelocEfeito->count() - 1));
    cmbAvancarSld->setCurrentIndex(LimitarValor(config.Avanco, 0, 1));
    trkDuracao->setValue(config.DuracaoMs);
    lblDuracao->setText(TextoDaDuracao(trkDuracao->value()));
    cmbAvancarSldChange();
    cmbEstiloBt->setCurrentIndex(LimitarValor(config.EstiloDosBotoes, 0, 5));
    cmbPosicaoBt->setCurrentIndex(LimitarValor(config.PosicaoDosBotoes, 0, 3));
    MostrarArquivo(*cmbArqMusica, config.Musica);
    (config.InserirAntes ? rdgAntes : rdgDepois)->setChecked(true);
}

void TfrmAlbum::keyPressEvent(QKeyEvent* evento) {
    if (lsbImagens->hasFocus() && evento->key() == Qt::Key_Insert) return bbtAdicionarClick();
    if (lsbImagens->hasFocus() && evento->key() == Qt::Key_Delete) return bbtExcluirClick();
    QDialog::keyPressEvent(evento);
}

void TfrmAlbum::bbtAdicionarClick() {
    const QStringList arquivos = EscolherFotos(*lsbImagens);
    for (const QString& arquivo : arquivos)
        lsbTituloFoto.append(CapitalizarPalavras(QFileInfo(arquivo).completeBaseName()));
    AcrescentarItens(*lsbImagens, arquivos);
    AtualizarControles();
}

void TfrmAlbum::bbtExcluirClick() {
    ExcluirItensSelecionados(*lsbImagens, &lsbTituloFoto);
    AtualizarControles();
    AtualizarPreview1();
}

void TfrmAlbum::lsbImagensChange() {
    const int atual = lsbImagens->currentRow();
    if (atual >= 0) edtTituloFoto->setText(lsbTituloFoto.value(atual));
    AtualizarPreview1();
}

void TfrmAlbum::AtualizarControles() {
    const bool comFotos = lsbImagens->count() > 0;
    // The picture list itself stays enabled: Insert there adds the first ones.
    const QList<QWidget*> controles = {
        bbtExcluir,      sbtMoverAcima,  sbtMoverAbaixo, cmbEfeitoImg,  cmbAlphaMask,
        sbtAlphaMask,    chkTituloAlbum, chkTituloFoto,  btnCorInicial, btnCorFinal,
        cmbGradiente,    cmbPapelParede, sbtPapelParede, cmbTransicao,  cmbVelocEfeito,
        btnTestarEfeito, cmbAvancarSld,  trkDuracao,     cmbEstiloBt,   rdgAntes,
        rdgDepois,       cmbArqMusica,   sbtArqMusica,   sbtTocar,      sbtParar};
    for (QWidget* controle : controles) controle->setEnabled(comFotos);
    edtTituloAlbum->setEnabled(comFotos && chkTituloAlbum->isChecked());
    edtTituloFoto->setEnabled(comFotos && chkTituloFoto->isChecked());
    cmbPosicaoBt->setEnabled(comFotos && cmbEstiloBt->currentIndex() > 0);
}

void TfrmAlbum::AtualizarPreview1() {
    QImage preview(imgPreview1->size(), QImage::Format_RGB32);
    preview.fill(Qt::white);
    const int atual = lsbImagens->currentRow();
    if (atual >= 0) {
        platform::BusyCursor ampulheta;
        preview = FiguraEsticada(lsbImagens->item(atual)->text(), imgPreview1->size());
        AplicarEfeitoDoPreview(preview, cmbEfeitoImg->currentIndex());
        const QImage mascara = FiguraEsticada(cmbAlphaMask->currentText(), imgPreview1->size());
        if (!preview.isNull() && !mascara.isNull()) {
            // As on the built page: the page behind (white here) is blended
            // into the picture, showing where the mask is white.
            QImage fundo(preview.size(), QImage::Format_RGB32);
            fundo.fill(Qt::white);
            MesclarComMascara(0, 0, fundo, preview, &mascara);
        }
    }
    imgPreview1->setPixmap(preview.isNull() ? QPixmap() : QPixmap::fromImage(preview));
    Img1 = preview.isNull() ? QImage() : preview.scaled(imgPreview2->size());
}

void TfrmAlbum::AtualizarPreview2() {
    QImage preview(imgPreview2->size(), QImage::Format_RGB16);
    DesenharDegrade(preview, cmbGradiente->currentIndex(), preview.width(), preview.height(),
                    clpCorInicial->PanelColor(), clpCorFinal->PanelColor(), FaixasDoDegrade);
    const QImage papel = FiguraEsticada(cmbPapelParede->currentText(), preview.size());
    if (!papel.isNull()) preview = papel;
    imgPreview2->setPixmap(QPixmap::fromImage(preview.convertToFormat(QImage::Format_RGB32)));
}

void TfrmAlbum::TestarTransicao(QWidget* origem) {
    const int entrada = cmbTransicao->currentIndex();
    if (entrada <= 0) return;
    QImage nova = Img1;
    if (nova.isNull()) {
        nova = QImage(imgPreview2->size(), QImage::Format_RGB32);
        nova.fill(Qt::white);
    }
    DemonstrarTransicao(*imgPreview2, nova, entrada, cmbVelocEfeito->currentIndex(),
                        {cmbTransicao, cmbVelocEfeito, btnTestarEfeito}, origem);
    AtualizarPreview2();
}

void TfrmAlbum::cmbAvancarSldChange() {
    const bool automatico = cmbAvancarSld->currentIndex() == 1;
    if (!automatico) trkDuracao->setValue(0);
    trkDuracao->setVisible(automatico);
    lblDuracao->setVisible(automatico);
}

void TfrmAlbum::cmbEstiloBtChange() {
    const int estilo = cmbEstiloBt->currentIndex();
    cmbPosicaoBt->setEnabled(lsbImagens->count() > 0 && estilo > 0);
    if (estilo <= 0) return;
    QImage figura(paths::resolve(PastasDoPrograma.PastaDeClipart + QStringLiteral("btn/") +
                                 PrefixoDoEstiloDeBotao(estilo) + QStringLiteral("exit.bmp")));
    QImage preview(imgVisualizacao->size(), QImage::Format_RGB32);
    preview.fill(palette().color(QPalette::Window));
    if (!figura.isNull()) {
        const QSize tamanho(int(std::nearbyint(figura.width() * 0.75)),
                            int(std::nearbyint(figura.height() * 0.75)));
        QPainter pintor(&preview);
        pintor.drawImage(QRect(QPoint(), tamanho), figura);
    }
    imgVisualizacao->setPixmap(QPixmap::fromImage(preview));
}

void TfrmAlbum::ProcurarArquivo(QComboBox* lista, int filtro) {
    const QString atual = Expandido(lista->currentText());
    const QString inicial =
        atual.isEmpty() ? PastasDoPrograma.UltimaPastaUsada : paths::folderOf(atual);
    const QString escolhido = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, false, 0,
        TextoDoFiltroDeArquivo(filtro), inicial, PastasDoPrograma.UltimaPastaUsada);
    if (escolhido.isEmpty()) return;
    PastasDoPrograma.UltimaPastaUsada = paths::folderOf(escolhido);
    MostrarArquivo(*lista, escolhido);
}

void TfrmAlbum::MPlayerClick(bool tocar) {
    // The device is made on the first use: most albums play no music here.
    if (!player_) player_ = platform::createMediaPlayer();
    if (!tocar) {
        player_->stop();
        player_->setPositionMs(0);
        return;
    }
    const QString arquivo = Expandido(cmbArqMusica->currentText());
    if (arquivo.isEmpty() || !ArquivoExiste(arquivo)) return;
    if (arquivo != arquivoAberto_ || !player_->isOpen()) {
        platform::BusyCursor ampulheta;
        arquivoAberto_ = arquivo;
        if (!player_->open(paths::resolve(arquivo))) {
            ExibirMensagem(QStringLiteral("Error"),
                           QStringLiteral("Error al abrir el archivo especificado."),
                           TTipoDeMensagem::Erro);
            player_->close();
            arquivoAberto_.clear();
            return;
        }
    }
    player_->play();
}

void TfrmAlbum::bbtOkClick() {
    if (player_) player_->close();
    const TConfigDoAlbum config = Config();
    if (!config.Imagens.isEmpty()) {
        RegistrarAlteracao(estado_);
        ProgressBar1->setRange(0, int(config.Imagens.size()) - 1);
        ProgressBar1->show();
        CriarAlbum(estado_, config, [this](int c) { ProgressBar1->setValue(c); });
    }
    SalvarConfigAlbumNoArquivoINI(estado_.ArquivoIni, config);
    accept();
}

bool ExibirCriadorDeAlbum(TEstadoDoEditor& estado) {
    platform::setBusyCursor(true);
    TfrmAlbum form(estado);
    platform::setBusyCursor(false);
    return ExecutarDialogo(form, form.windowTitle()) == QDialog::Accepted;
}

}  // namespace editor
