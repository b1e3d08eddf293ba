#include "editor/wizards/mAnima.h"

#include "core/kinds/mObjslide.h"
#include "core/mObjdef.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/mEdicao.h"
#include "editor/wizards/mListaDeFotos.h"
#include "editor/wizards/mSelPt.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/fGraphlib.h"
#include "support/fMsgdlg.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>

namespace editor {
namespace {

constexpr char CamposDaImagemAnimada[] =
    "|10|10|150|150|0|1|FFFFFF|0|FFFFFF||10|FFFFB7|0|0|3|000000|0||0|1||||";
constexpr int DigitosMaximos = 4;
constexpr int EfeitoFlipHorizontal = 1;
constexpr int EfeitoFlipVertical = 2;

// The actor of the last animation of this run, whose fields a cancelled
// wizard puts back into the shared field list.
QString& UltimoAtor() {
    static QString ator;
    return ator;
}

bool NomeDeAlgumTipo(const QString& nome, std::initializer_list<const char*> tipos) {
    for (const char* tipo : tipos)
        if (nome.contains(QLatin1String(tipo), Qt::CaseInsensitive)) return true;
    return false;
}
constexpr std::initializer_list<const char*> TiposDeAtor = {"texto", "shape", "image", "label",
                                                            "button"};
constexpr std::initializer_list<const char*> TiposClicaveis = {"texto", "image", "link", "button"};

QStringList ObjetosDaPagina(std::initializer_list<const char*> tipos) {
    QStringList objetos;
    const QStringList nomes = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual)
                                  .split(u';', Qt::SkipEmptyParts);
    for (const QString& nome : nomes)
        if (NomeDeAlgumTipo(nome, tipos)) objetos.append(nome);
    return objetos;
}

QString DicaDoEfeito(int efeito) {
    return ObterVocabulario(VocEfeitosDeImagem).value(efeito).section(u':', 1);
}

QSpinBox* Numero(QWidget* dono, const char* nome, const char* legenda, QRect area, int minimo,
                 int maximo, int valor, int passo = 1) {
    auto* numero = Controle<QSpinBox>(dono, nome, area);
    numero->setRange(minimo, maximo);
    numero->setSingleStep(passo);
    numero->setValue(valor);
    // The caption ends just before its box and is no wider than its text,
    // so that it covers nothing to its left.
    QLabel* rotulo = Rotulo(dono, legenda, {}, numero);
    const int largura = std::min(area.left() - 14, rotulo->sizeHint().width());
    rotulo->setGeometry(area.left() - 4 - largura, area.top() + 2, largura, 16);
    return numero;
}

QComboBox* Lista(QWidget* dono, const char* nome, const char* legenda, QRect area,
                 const QStringList& itens) {
    auto* combo = Controle<QComboBox>(dono, nome, area);
    combo->addItems(itens);
    Rotulo(dono, legenda, {area.left(), area.top() - 16, area.width(), 16}, combo);
    return combo;
}

QToolButton* Botao(QWidget* dono, const char* nome, const char* texto, const QString& dica,
                   QRect area) {
    auto* botao = Controle<QToolButton>(dono, nome, area);
    botao->setText(QString::fromUtf8(texto));
    botao->setToolTip(dica);
    return botao;
}

}  // namespace

TfrmAnima::TfrmAnima(TEstadoDoEditor& estado, QWidget* parent) : QDialog(parent), estado_(estado) {
    setObjectName(QStringLiteral("frmAnima"));
    setWindowTitle(QStringLiteral("Creador de Animación"));
    setFixedSize(460, 360);
    setFont(FonteDosDialogos());
    Page1 = Controle<QTabWidget>(this, "Page1", {8, 8, 444, 280});
    for (const char* passo : {"Paso 1", "Paso 2", "Paso 3"})
        Page1->addTab(new QWidget(Page1), QLatin1String(passo));
    CriarPasso1(Page1->widget(0));
    CriarPasso2(Page1->widget(1));
    CriarPasso3(Page1->widget(2));
    ProgressBar1 = Controle<QProgressBar>(this, "ProgressBar1", {8, 296, 250, 16});
    ProgressBar1->hide();
    bbtOk = Controle<QPushButton>(this, "bbtOk", {270, 324, 85, 25});
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {365, 324, 85, 25});
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    connect(bbtCancel, &QPushButton::clicked, this, [this] { reject(); });
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    FormShow();
}

void TfrmAnima::CriarPasso1(QWidget* aba) {
    auto* grupo = Controle<QGroupBox>(aba, "grpAtor", {6, 6, 428, 240});
    grupo->setTitle(QStringLiteral(" Seleccionar el actor "));
    rbtObjEstatico = Controle<QRadioButton>(grupo, "rbtObjEstatico", {10, 20, 140, 20});
    rbtObjEstatico->setText(QStringLiteral("Objeto &Estático"));
    cmbObjeto = Controle<QComboBox>(grupo, "cmbObjeto", {150, 20, 160, 21});
    rbtObjAnimado = Controle<QRadioButton>(grupo, "rbtObjAnimado", {10, 50, 140, 20});
    rbtObjAnimado->setText(QStringLiteral("Objeto A&nimado"));
    lsbImagens = Controle<QListWidget>(grupo, "lsbImagens", {10, 74, 230, 150});
    lsbImagens->setSelectionMode(QAbstractItemView::ExtendedSelection);
    bbtAdicionarImg =
        Botao(grupo, "bbtAdicionarImg", "+", QStringLiteral("Agregar"), {246, 74, 24, 24});
    bbtExcluirImg =
        Botao(grupo, "bbtExcluirImg", "-", QStringLiteral("Borrar"), {246, 102, 24, 24});
    sbtMoverAcima = Botao(grupo, "sbtMoverAcima", "▲",
                          QStringLiteral("Mueve el item seleccionado arriba"), {246, 130, 24, 24});
    sbtMoverAbaixo = Botao(grupo, "sbtMoverAbaixo", "▼",
                           QStringLiteral("Mueve el item seleccionado abajo"), {246, 158, 24, 24});
    imgPreview1 = Controle<QLabel>(grupo, "imgPreview1", {290, 74, 119, 99});
    imgPreview1->setFrameShape(QFrame::Box);
    panFileInfo = Controle<QLabel>(grupo, "panFileInfo", {290, 176, 119, 18});
    sbtFlipHoriz =
        Botao(grupo, "sbtFlipHoriz", "↔", DicaDoEfeito(EfeitoFlipHorizontal), {290, 200, 24, 24});
    sbtFlipVerti =
        Botao(grupo, "sbtFlipVerti", "↕", DicaDoEfeito(EfeitoFlipVertical), {318, 200, 24, 24});
    sbtFlipHoriz->setCheckable(true);
    sbtFlipVerti->setCheckable(true);

    for (QRadioButton* botao : {rbtObjEstatico, rbtObjAnimado})
        connect(botao, &QRadioButton::clicked, this, [this] { AtualizarPreview_1(); });
    connect(cmbObjeto, &QComboBox::activated, this, [this] {
        PegarPosicaoDoObjeto();
        AtualizarPreview_1();
    });
    connect(bbtAdicionarImg, &QToolButton::clicked, this, [this] { bbtAdicionarImgClick(); });
    connect(bbtExcluirImg, &QToolButton::clicked, this, [this] { bbtExcluirImgClick(); });
    connect(sbtMoverAcima, &QToolButton::clicked, this,
            [this] { MoverItemSelecionado(*lsbImagens, -1); });
    connect(sbtMoverAbaixo, &QToolButton::clicked, this,
            [this] { MoverItemSelecionado(*lsbImagens, 1); });
    connect(lsbImagens, &QListWidget::itemClicked, this, [this] {
        PegarPosicaoDoObjeto();
        AtualizarPreview_1();
    });
    for (QToolButton* flip : {sbtFlipHoriz, sbtFlipVerti})
        connect(flip, &QToolButton::toggled, this, [this] { AtualizarPreview_1(); });
}

void TfrmAnima::CriarPasso2(QWidget* aba) {
    auto* caminho = Controle<QGroupBox>(aba, "grpCaminho", {6, 6, 428, 84});
    caminho->setTitle(QStringLiteral(" Definir el camino de la animación "));
    bbtPtoInicial = Controle<QPushButton>(caminho, "bbtPtoInicial", {10, 20, 140, 23});
    bbtPtoInicial->setText(QStringLiteral("Definir punto inicial"));
    bbtPtoFinal = Controle<QPushButton>(caminho, "bbtPtoFinal", {10, 50, 140, 23});
    bbtPtoFinal->setText(QStringLiteral("Definir punto final"));
    updnX1 = Numero(caminho, "updnX1", "X1", {190, 20, 60, 21}, -500, 4000, 0);
    updnY1 = Numero(caminho, "updnY1", "Y1", {300, 20, 60, 21}, -500, 4000, 0);
    updnX2 = Numero(caminho, "updnX2", "X2", {190, 50, 60, 21}, -500, 4000, 0);
    updnY2 = Numero(caminho, "updnY2", "Y2", {300, 50, 60, 21}, -500, 4000, 0);
    connect(bbtPtoInicial, &QPushButton::clicked, this, [this] { SelecionarPontoDaAnimacao(1); });
    connect(bbtPtoFinal, &QPushButton::clicked, this, [this] { SelecionarPontoDaAnimacao(2); });

    auto* velocidade = Controle<QGroupBox>(aba, "grpVelocidade", {6, 94, 428, 70});
    velocidade->setTitle(QStringLiteral(" Definir velocidad de movimiento del objeto   "));
    updnVelocObj =
        Numero(velocidade, "updnVelocObj", "&Velocidad (píxeles)", {340, 16, 70, 21}, 1, 500, 10);
    updnAtraso = Numero(velocidade, "updnAtraso", "&Duración de los cuadros (ms)",
                        {340, 42, 70, 21}, 1, 10000, 50, 10);

    auto* pausa = Controle<QGroupBox>(aba, "grpPausa", {6, 168, 428, 76});
    pausa->setTitle(QStringLiteral(" Definir pausa antes o después de la animación del objeto "));
    cmbPausaDaAnim =
        Lista(pausa, "cmbPausaDaAnim", "&Pausa", {10, 40, 200, 21},
              {QStringLiteral("Ninguna pausa"), QStringLiteral("Antes de la animación"),
               QStringLiteral("Después de la animación")});
    updnTempoDaPausa =
        Numero(pausa, "updnTempoDaPausa", "&Esperar (ms)", {340, 40, 70, 21}, 1, 30000, 3000, 100);
    connect(cmbPausaDaAnim, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarPreview_1(); });
    for (QSpinBox* ponto : {updnX1, updnY1, updnX2, updnY2})
        connect(ponto, &QSpinBox::valueChanged, this, [this] { AtualizarPreview_1(); });
    for (QSpinBox* numero : aba->findChildren<QSpinBox*>())
        numero->findChild<QLineEdit*>()->setMaxLength(DigitosMaximos);
}

void TfrmAnima::CriarPasso3(QWidget* aba) {
    auto* grupo = Controle<QGroupBox>(aba, "grpModo", {6, 6, 428, 240});
    grupo->setTitle(QStringLiteral(" Seleccionar el modo de animación "));
    rbtModoUmaPag = Controle<QRadioButton>(grupo, "rbtModoUmaPag", {10, 20, 200, 20});
    rbtModoUmaPag->setText(QStringLiteral("Modo &1-Página"));
    cmbComecarAnim = Lista(grupo, "cmbComecarAnim", "Empezar la a&nimación...", {30, 58, 215, 21},
                           {QStringLiteral("Después de mostrar esta página")});
    cmbAnimObjClicado = Lista(grupo, "cmbAnimObjClicado", "O&bjeto", {255, 58, 163, 21},
                              ObjetosDaPagina(TiposClicaveis));
    if (cmbAnimObjClicado->count() > 0)
        cmbComecarAnim->addItem(QStringLiteral("Después de cliquear en el objeto"));
    cmbAnimSeraCriada =
        Lista(grupo, "cmbAnimSeraCriada", "E&sta animación será creada...", {30, 100, 215, 21},
              {QStringLiteral("Encima de la animación anterior"),
               QStringLiteral("Después de la animación anterior")});
    cmbTextoAparecera =
        Lista(grupo, "cmbTextoAparecera", "El te&xto aparecerá...", {255, 100, 163, 21},
              {QStringLiteral("De repente"), QStringLiteral("Progresivamente")});
    rbtModoMultiPag = Controle<QRadioButton>(grupo, "rbtModoMultiPag", {10, 134, 200, 20});
    rbtModoMultiPag->setText(QStringLiteral("Modo &Multi-Páginas"));
    cmbAnimarTexto = Lista(grupo, "cmbAnimarTexto", "El te&xto aparecerá...", {30, 172, 250, 21},
                           {QStringLiteral("Progresivamente, letra por letra"),
                            QStringLiteral("Progresivamente, palabra por palabra")});
    updnSegurarObj = Controle<QSpinBox>(grupo, "updnSegurarObj", {30, 210, 60, 21});
    updnSegurarObj->setRange(0, 500);
    Rotulo(grupo, "&Número de páginas para mantener visible el actor después de la animación",
           {96, 204, 322, 32}, updnSegurarObj)
        ->setWordWrap(true);
    for (QRadioButton* botao : {rbtModoUmaPag, rbtModoMultiPag})
        connect(botao, &QRadioButton::clicked, this, [this] { AtualizarPreview_1(); });
    connect(cmbComecarAnim, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarPreview_1(); });
}

void TfrmAnima::FormShow() {
    LerCamposDoObjeto(NomeDaPagina);
    const bool temEntrada = !CampoDoObjeto(CampoSlide::AcaoAoEntrar).trimmed().isEmpty();
    lsbImagens->addItems(LerListaDoINI(estado_.ArquivoIni, SecaoImagensDaAnimacao));
    const platform::IniFile ini(estado_.ArquivoIni);
    sbtFlipHoriz->setChecked(ini.readBool(SecaoConfigDaAnimacao, "FlipHorizontal", false));
    sbtFlipVerti->setChecked(ini.readBool(SecaoConfigDaAnimacao, "FlipVertical", false));
    cmbAnimSeraCriada->setCurrentIndex(temEntrada ? 1 : 0);

    cmbObjeto->addItems(ObjetosDaPagina(TiposDeAtor));
    const QString atual = Modelo.Vista.ObjetoSelecionado;
    const bool temObjetos = cmbObjeto->count() > 0;
    if (!NomeDeAlgumTipo(atual, TiposDeAtor) || EhAPagina(atual)) {
        (temObjetos ? rbtObjEstatico : rbtObjAnimado)->setChecked(true);
        rbtObjEstatico->setEnabled(temObjetos);
        (temObjetos ? rbtModoUmaPag : rbtModoMultiPag)->setChecked(true);
        rbtModoUmaPag->setEnabled(temObjetos);
        cmbObjeto->setCurrentIndex(temObjetos ? 0 : -1);
        PegarPosicaoDoObjeto();
        Page1->setCurrentIndex(0);
    } else {
        rbtObjEstatico->setChecked(true);
        rbtModoUmaPag->setChecked(true);
        const int indice = cmbObjeto->findText(atual, Qt::MatchFixedString);
        cmbObjeto->setCurrentIndex(std::max(indice, 0));
        PegarPosicaoDoObjeto();
        Page1->setCurrentIndex(1);
    }
    AtualizarPreview_1();
}

bool TfrmAnima::CheckComboTextoAparecera() const {
    return NomeDeAlgumTipo(cmbObjeto->currentText(), {"texto", "label"}) &&
           updnX1->value() == updnX2->value() && updnY1->value() == updnY2->value();
}

void TfrmAnima::AtualizarPreview_1() {
    const bool estatico = rbtObjEstatico->isChecked();
    const bool animado = rbtObjAnimado->isChecked();
    const bool s = estatico && cmbObjeto->count() > 0;
    const bool a = animado && lsbImagens->count() > 0;
    cmbObjeto->setEnabled(estatico);
    bbtAdicionarImg->setEnabled(animado);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             lsbImagens, bbtExcluirImg, sbtMoverAcima, sbtMoverAbaixo, sbtFlipHoriz, sbtFlipVerti})
        controle->setEnabled(a);
    for (QWidget* controle :
         std::initializer_list<QWidget*>{bbtPtoInicial, bbtPtoFinal, updnX1, updnY1, updnX2, updnY2,
                                         updnVelocObj, updnAtraso, cmbPausaDaAnim})
        controle->setEnabled(s || a);
    updnTempoDaPausa->setEnabled((s || a) && cmbPausaDaAnim->currentIndex() > 0);
    if (s || a) {
        if (animado) rbtModoMultiPag->setChecked(true);
        rbtModoMultiPag->setEnabled(true);
    }
    rbtModoUmaPag->setEnabled(s);
    const bool umaPagina = s && rbtModoUmaPag->isChecked();
    cmbComecarAnim->setEnabled(umaPagina);
    cmbAnimSeraCriada->setEnabled(umaPagina);
    cmbAnimObjClicado->setEnabled(umaPagina && cmbComecarAnim->currentIndex() == 1);
    cmbTextoAparecera->setEnabled(umaPagina && CheckComboTextoAparecera());
    cmbAnimarTexto->setEnabled(s && rbtModoMultiPag->isChecked() && CheckComboTextoAparecera());
    updnSegurarObj->setEnabled((s || a) && rbtModoMultiPag->isChecked());

    QImage preview(imgPreview1->size(), QImage::Format_RGB16);
    preview.fill(Qt::white);
    panFileInfo->clear();
    const QListWidgetItem* item = lsbImagens->currentItem();
    if (animado && item) {
        platform::BusyCursor ampulheta;
        const QImage figura(paths::resolve(item->text()));
        if (!figura.isNull()) {
            QPainter(&preview).drawImage(QRect(QPoint(), preview.size()), figura);
            VirarImagem(preview, sbtFlipVerti->isChecked(), sbtFlipHoriz->isChecked());
            panFileInfo->setText(
                QStringLiteral("%1 x %2").arg(figura.width()).arg(figura.height()));
        }
    }
    imgPreview1->setPixmap(QPixmap::fromImage(preview));
}

void TfrmAnima::PegarPosicaoDoObjeto() {
    if (rbtObjEstatico->isChecked()) {
        const QString nome = cmbObjeto->currentText();
        if (nome.isEmpty()) return;
        CarregarPropriedadesDoObjeto(nome);
        const TRetangulo r = ObterRetanguloDoObjeto(nome);
        updnX1->setValue(r.Left);
        updnY1->setValue(r.Top);
        tamanhoDoAtor_ = {std::abs(r.Right - r.Left), std::abs(r.Bottom - r.Top)};
        return;
    }
    tamanhoDoAtor_ = {100, 100};
    if (const QListWidgetItem* item = lsbImagens->currentItem()) {
        const QSize tamanho = QImageReader(paths::resolve(item->text())).size();
        if (tamanho.isValid()) tamanhoDoAtor_ = tamanho;
    }
}

void TfrmAnima::bbtAdicionarImgClick() {
    AcrescentarItens(*lsbImagens, EscolherFotos(*lsbImagens));
    AtualizarPreview_1();
    bbtAdicionarImg->setFocus();
}

void TfrmAnima::bbtExcluirImgClick() {
    if (lsbImagens->count() == 0) return;
    ExcluirItensSelecionados(*lsbImagens);
    AtualizarPreview_1();
    if (lsbImagens->isEnabled()) lsbImagens->setFocus();
}

void TfrmAnima::keyPressEvent(QKeyEvent* evento) {
    if (lsbImagens->hasFocus() && evento->key() == Qt::Key_Insert) return bbtAdicionarImgClick();
    if (lsbImagens->hasFocus() && evento->key() == Qt::Key_Delete) return bbtExcluirImgClick();
    QDialog::keyPressEvent(evento);
}

void TfrmAnima::SelecionarPontoDaAnimacao(int numero) {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    const QString legenda = numero == 1 ? QStringLiteral("Definir punto inicial")
                                        : QStringLiteral("Definir punto final");
    if (!SelecionarPonto(numero, projeto.Largura, projeto.Altura, tamanhoDoAtor_.width(),
                         tamanhoDoAtor_.height(), legenda, Modelo.Vista.ImagemDaPagina))
        return;
    const QPoint ponto = PontoSelecionado(numero);
    (numero == 1 ? updnX1 : updnX2)->setValue(ponto.x());
    (numero == 1 ? updnY1 : updnY2)->setValue(ponto.y());
}

int TfrmAnima::CodigoDeFlip() const {
    return (sbtFlipHoriz->isChecked() ? 1 : 0) + (sbtFlipVerti->isChecked() ? 2 : 0);
}

TConfigDaAnimacao TfrmAnima::Config() const {
    TConfigDaAnimacao config;
    config.Ator = cmbObjeto->currentText();
    config.Animado = rbtObjAnimado->isChecked();
    config.Imagens = ItensDaLista(*lsbImagens);
    config.ImagemSelecionada = lsbImagens->currentRow();
    config.CodigoDeFlip = CodigoDeFlip();
    config.Inicio = {updnX1->value(), updnY1->value()};
    config.Fim = {updnX2->value(), updnY2->value()};
    config.Velocidade = updnVelocObj->value();
    config.DuracaoDoQuadroMs = updnAtraso->value();
    config.Pausa = TPausaDaAnimacao(cmbPausaDaAnim->currentIndex());
    config.TempoDaPausaMs = updnTempoDaPausa->value();
    config.AposClique = cmbComecarAnim->currentIndex() == 1;
    config.ObjetoClicado = cmbAnimObjClicado->currentText();
    config.Substituir = cmbAnimSeraCriada->currentIndex() == 0;
    config.TextoProgressivo =
        cmbTextoAparecera->isEnabled() && cmbTextoAparecera->currentIndex() == 1;
    config.PalavraPorPalavra = cmbAnimarTexto->currentIndex() == 1;
    config.Segurar = updnSegurarObj->value();
    return config;
}

void TfrmAnima::bbtOkClick() {
    RegistrarAlteracao(estado_);
    TConfigDaAnimacao config = Config();
    const int inicio = Modelo.Vista.PaginaAtual;
    const auto progresso = [this](int feitas, int total) {
        ProgressBar1->setRange(0, total);
        ProgressBar1->setValue(feitas);
    };
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    if (rbtModoMultiPag->isChecked()) ProgressBar1->show();
    if (!config.Animado && !config.Ator.isEmpty()) {
        GuardarCenarioDaAnimacao(config.Ator);
        UltimoAtor() = config.Ator;
        if (rbtModoUmaPag->isChecked()) {
            AnimObjeto_UmaPagina(config);
        } else if (config.Inicio != config.Fim ||
                   !NomeDeAlgumTipo(config.Ator, {"texto", "label"})) {
            AnimObjeto_MultiPaginas(estado_, config, progresso);
            updnX2->setValue(config.Fim.x());
        } else {
            AnimTexto_MaquinaEscrever(estado_, config, progresso);
        }
    } else if (config.Animado && !config.Imagens.isEmpty()) {
        config.Ator = CriarNovoObjeto(QStringLiteral("image"), CamposDaImagemAnimada);
        if (!config.Ator.isEmpty()) {
            GuardarCenarioDaAnimacao(config.Ator);
            UltimoAtor() = config.Ator;
            AnimObjeto_MultiPaginas(estado_, config, progresso);
        }
    }
    Modelo.Vista.PaginaAtual = inicio;
    platform::IniFile ini(estado_.ArquivoIni);
    static_cast<void>(
        ini.writeBool(SecaoConfigDaAnimacao, "FlipHorizontal", sbtFlipHoriz->isChecked()));
    static_cast<void>(
        ini.writeBool(SecaoConfigDaAnimacao, "FlipVertical", sbtFlipVerti->isChecked()));
    GravarListaNoINI(estado_.ArquivoIni, SecaoImagensDaAnimacao, ItensDaLista(*lsbImagens));
    accept();
}

void TfrmAnima::reject() {
    const QString& ator = UltimoAtor();
    if (!ator.isEmpty() && VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, ator))
        LerCamposDoObjeto(ator);
    QDialog::reject();
}

bool ExibirCriadorDeAnimacao(TEstadoDoEditor& estado) {
    platform::setBusyCursor(true);
    TfrmAnima form(estado);
    platform::setBusyCursor(false);
    return ExecutarDialogo(form, form.windowTitle()) == QDialog::Accepted;
}

}  // namespace editor
