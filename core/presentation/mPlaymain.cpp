#include "core/presentation/mPlaymain.h"

#include "core/kinds/mObjbutton.h"
#include "core/kinds/mObjedit.h"
#include "core/kinds/mObjflash.h"
#include "core/kinds/mObjgif.h"
#include "core/kinds/mObjimage.h"
#include "core/kinds/mObjlabel.h"
#include "core/kinds/mObjlink.h"
#include "core/kinds/mObjlist.h"
#include "core/kinds/mObjmemo.h"
#include "core/kinds/mObjpan.h"
#include "core/kinds/mObjprog.h"
#include "core/kinds/mObjrtf.h"
#include "core/kinds/mObjshape.h"
#include "core/kinds/mObjslide.h"
#include "core/kinds/mObjtexto.h"
#include "core/kinds/mObjviewer.h"
#include "core/mDiagnostico.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "core/mObjvocab.h"
#include "core/presentation/mComposicao.h"
#include "core/presentation/mNavegacao.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mObjservComandos.h"
#include "core/presentation/mObjservObjetos.h"
#include "core/presentation/mPlaypesq.h"
#include "core/script/mPlaycmd.h"
#include "core/script/mPlaycmdtab.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/memory.h"
#include "platform/pointer.h"
#include "platform/pump.h"
#include "platform/rtl.h"
#include "platform/webview.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fPrintim.h"
#include "support/fSelcor.h"
#include "support/fStrlib.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <utility>

// Page picture

TImagemDePagina::TImagemDePagina(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Img1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    Controle.Atualizar = [this] { update(); };
}

void TImagemDePagina::Exibir(const QImage& imagem) {
    Controle.Imagem = imagem;
    update();
}

void TImagemDePagina::Limpar() { Exibir(QImage()); }

// Only the part asked for: a highlight, a hint or a typed letter is not
// worth the whole page.
void TImagemDePagina::paintEvent(QPaintEvent* evento) {
    QPainter pintor(this);
    const QRect area = evento->rect();
    if (Controle.Imagem.isNull())
        pintor.fillRect(area, palette().window());
    else
        pintor.drawImage(area.topLeft(), Controle.Imagem, area);
}

// Page properties

TPropriedadesDaPagina LerPropriedadesDaPagina(const TCamposDoObjeto& slide) {
    using namespace CampoSlide;
    TPropriedadesDaPagina pagina;
    pagina.TransicaoDaPagina = slide.Inteiro(Transicao);
    pagina.VelocidadeDaPagina = slide.Inteiro(Velocidade);
    pagina.DuracaoDaPagina = slide.Inteiro(Duracao);
    const int navegacao = slide.Inteiro(Navegacao);
    pagina.PermiteVoltar = navegacao == 1 || navegacao == 3;
    pagina.PermiteAvancar = navegacao == 2 || navegacao == 3;
    pagina.CursorPrincipal = NumeroDoCursor(slide.Inteiro(CursorPrincipal));
    pagina.CursorHiperenlace = NumeroDoCursor(slide.Inteiro(CursorHiperenlace));
    pagina.SinalDeAvanco = slide.Inteiro(SinalDeAvanco);
    for (int canal = 0; canal < 3; ++canal) {
        QString arquivo = slide.Campo(PrimeiroCanal + 2 * canal);
        ExpandirMacros(arquivo, true);
        pagina.ArquivosDosCanais[canal] = arquivo;
        pagina.ModosDosCanais[canal] = slide.Inteiro(PrimeiroCanal + 2 * canal + 1);
    }
    pagina.AcaoAoEntrar = slide.Campo(AcaoAoEntrar);
    pagina.AcaoAoSair = slide.Campo(AcaoAoSair);
    return pagina;
}

int EfeitoDaTransicao(int transicaoDaPagina) {
    if (transicaoDaPagina == 1 || transicaoDaPagina == 2) return -transicaoDaPagina;
    return transicaoDaPagina - 3;
}

// Page-duration timer

void TTemporizadorDaPagina::Ligar(int intervaloMs) {
    ligado_ = true;
    intervaloMs_ = intervaloMs;
    inicioMs_ = platform::clock().tickMs();
}

int64_t TTemporizadorDaPagina::RestanteMs() const {
    if (!ligado_ || intervaloMs_ <= 0) return -1;
    const int64_t passado = platform::clock().tickMs() - inicioMs_;
    return std::max<int64_t>(intervaloMs_ - passado, 0);
}

// Window

namespace {

constexpr int CursorDoLapis = 17781;
constexpr uint8_t DirecaoAnterior = 255;
// The page's advance signal that waits for the end of its video.
constexpr int SinalDoVideo = 4;

const QString TodosOsTipos = QStringLiteral(
    "texto,memo,rtf,edit,shape,image,video,link,flash,label,pan,list,browser,button,gif,viewer");

// The screen cursor: one cursor over every window while it is not the
// default one.
void DefinirCursorDaTela(int numero) {
    platform::setBusyCursor(false);
    if (numero != 0) QGuiApplication::setOverrideCursor(ObterCursor(numero));
}

// The kinds that become controls of the window, by kind.
using TCriacaoDoTipo = void (*)(TfrmPlayMain& janela, const QString& nome,
                                const TCamposDoObjeto& campos);
struct TTipoDeControle {
    TTipoDeObjeto Tipo;
    TCriacaoDoTipo Criar;
};
constexpr TTipoDeControle TiposDeControle[] = {
    {TipoMemo, [](TfrmPlayMain& j, const QString& n,
                  const TCamposDoObjeto& c) { CriarObjetoMemo(j, n, c, j.Controles.Memo); }},
    {TipoRtf, [](TfrmPlayMain& j, const QString& n,
                 const TCamposDoObjeto& c) { CriarObjetoRtf(j, n, c, j.Controles.Rtf); }},
    {TipoEdit, [](TfrmPlayMain& j, const QString& n,
                  const TCamposDoObjeto& c) { CriarObjetoEdit(j, n, c, j.Controles.Edit); }},
    {TipoList,
     [](TfrmPlayMain& j, const QString& n, const TCamposDoObjeto& c) {
         CriarObjetoList(j, n, c, j.Controles.List, [&j](const QString& lista) {
             const QString acao = AcaoDaLista(lista);
             if (!acao.isEmpty()) j.ExecutarAcao(acao);
         });
     }},
    {TipoGif, [](TfrmPlayMain& j, const QString& n,
                 const TCamposDoObjeto& c) { CriarObjetoGif(j, n, c, j.Controles.Gif); }},
    {TipoVideo,
     [](TfrmPlayMain& j, const QString&, const TCamposDoObjeto& c) {
         PrepararObjetoVideo(*j.panAVI, *j.mdpAVI, c, j.VideoDaPagina);
     }},
    {TipoBrowser, [](TfrmPlayMain& j, const QString&,
                     const TCamposDoObjeto& c) { PrepararObjetoBrowser(j.PainelDoBrowser(), c); }},
    {TipoFlash, [](TfrmPlayMain& j, const QString& n,
                   const TCamposDoObjeto& c) { EnfileirarObjeto(j.Filas.Flash, n, c); }},
    {TipoPan, [](TfrmPlayMain& j, const QString& n,
                 const TCamposDoObjeto& c) { EnfileirarObjeto(j.Filas.Pan, n, c); }},
    {TipoViewer, [](TfrmPlayMain& j, const QString& n,
                    const TCamposDoObjeto& c) { EnfileirarObjeto(j.Filas.Viewer, n, c); }},
};

TCriacaoDoTipo CriacaoDoTipo(int tipo) {
    for (const TTipoDeControle& controle : TiposDeControle)
        if (controle.Tipo == tipo) return controle.Criar;
    return nullptr;
}

QStringList ObjetosDaPagina(int pagina) {
    if (pagina < 0 || pagina >= Modelo.Documento.ListaDePaginas.size()) return {};
    return Modelo.Documento.ListaDePaginas[pagina].split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

int UltimaPagina() { return int(Modelo.Documento.ListaDePaginas.size()) - 1; }

bool EscEncerra() {
    return !RegrasDoPrograma.EscConformeOProjeto ||
           Modelo.Documento.PropriedadesDoProjeto.PermitirEsc;
}

// Only pages with an object of an active kind have anything under the
// pointer to react.
bool PaginaTemObjetoAtivo() {
    const QString entrada = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual);
    for (const char* tipo : {"texto", "image", "link", "button"})
        if (entrada.contains(QLatin1String(tipo), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

TfrmPlayMain::TfrmPlayMain(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlayMain"));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    Img1 = new TImagemDePagina(this);
    Img1->setMouseTracking(true);
    Img1->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // The page's time is kept to the millisecond.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TfrmPlayMain::Apresentar);
    for (auto& canal : mdpSom) canal = platform::createMediaPlayer();
    panAVI = new QWidget(this);
    panAVI->setObjectName(QStringLiteral("panAVI"));
    panAVI->hide();
    mdpAVI = platform::createMediaPlayer();
    // The loop serves the end of a channel or of the video as it comes.
    for (auto& canal : mdpSom) canal->setEndHandler([this] { AgendarPassoDoLaco(); });
    mdpAVI->setEndHandler([this] { AgendarPassoDoLaco(); });
    FormCreate();
}

TPainelDoBrowser& TfrmPlayMain::PainelDoBrowser() {
    if (!panWB) panWB = new TPainelDoBrowser(this);
    return *panWB;
}

TfrmPlayMain::~TfrmPlayMain() { EncerrarJanela(); }

void TfrmPlayMain::FormCreate() {
    // A new window has nothing under the pointer yet, whatever an earlier
    // presentation left.
    RedefinirObjetoAtivo();
    IniciarInterpretador();
    LigarComandosDeNavegacao();
    LigarComandosDaJanela();
    LigarComandosDosServicos();
    InicializarTransicoes();
    if (Modelo.Documento.PropriedadesDoProjeto.LimparVariaveisAoIniciar) LimparVariaveis();
    CopiaDasPropriedadesDoProjeto.Propriedades = Modelo.Documento.PropriedadesDoProjeto;
    CopiaDasPropriedadesDoProjeto.Largura = Modelo.Vista.LarguraDaPagina;
    CopiaDasPropriedadesDoProjeto.Altura = Modelo.Vista.AlturaDaPagina;
    Modelo.Documento.PropriedadesDoProjeto.PaginaMarcada = -1;
    Modelo.Documento.PropriedadesDoProjeto.PontoInicialDoMouse = QPoint(-1, -1);
    Apresentacao.RegiaoDaJanela = QRegion();
    LigacoesDaApresentacao.ObterTextoDoControle = [this](const QString& nome) {
        return Controles.TextoDoControle(nome);
    };
    LigacoesDaApresentacao.DefinirTextoDoControle = [this](const QString& nome,
                                                           const QString& texto) {
        Controles.DefinirTextoDoControle(nome, texto);
    };
}

void TfrmPlayMain::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!exibida_) FormShow();
}

void TfrmPlayMain::FormShow() {
    exibida_ = true;
    qApp->installEventFilter(&FiltroDoTeclado);
    qApp->installEventFilter(&FiltroDoPonteiro);
    IniciarApresentacao(this);
    Timer2.Desligar();
    Timer1->start(0);
}

void TfrmPlayMain::keyPressEvent(QKeyEvent*) {}

void TfrmPlayMain::reject() { close(); }

void TfrmPlayMain::closeEvent(QCloseEvent* evento) {
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    EncerrarJanela();
    evento->accept();
}

bool TfrmPlayMain::FormCloseQuery() {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    if (!RegrasDoPrograma.EscConformeOProjeto || projeto.PermitirEsc ||
        Apresentacao.SaidaSolicitada)
        return true;
    Apresentacao.FimDaApresentacao = false;
    Apresentacao.NavegacaoSolicitada = false;
    Apresentacao.PrepararPaginaPendente = false;
    return false;
}

void TfrmPlayMain::EncerrarJanela() {
    if (encerrada_) return;
    encerrada_ = true;
    qApp->removeEventFilter(&FiltroDoTeclado);
    qApp->removeEventFilter(&FiltroDoPonteiro);
    Timer1->stop();
    Timer2.Desligar();
    FecharMidias();
    FinalizarApresentacao();
    LigacoesDaApresentacao = {};
    Controles.Excluir();
    mdpAVI->setDisplay(nullptr);
    FinalizarInterpretador();
    FinalizarTransicoes();
    LiberarBitmapDaDica();
    LiberarBitmapDoDestaque();
    Modelo.Documento.PropriedadesDoProjeto = CopiaDasPropriedadesDoProjeto.Propriedades;
    Modelo.Vista.LarguraDaPagina = CopiaDasPropriedadesDoProjeto.Largura;
    Modelo.Vista.AlturaDaPagina = CopiaDasPropriedadesDoProjeto.Altura;
    // The page cursors must not outlive the window.
    DefinirCursorDaTela(0);
}

template <class TPasso>
void TfrmPlayMain::SemEscapar(TPasso&& passo) noexcept {
    try {
        passo();
    } catch (...) {
        EncerrarPorFalha();
    }
}

void TfrmPlayMain::EncerrarPorFalha() {
    qCWarning(DiagnosticoDoNucleo)
        << "The presentation ended on an error:" << TextoDaExcecaoAtual();
    SolicitarParadaDeTodos();
    Apresentacao.SaidaSolicitada = true;
    SolicitarFimDaApresentacao();
    // Left to its tick, a page that cannot be prepared would be prepared
    // again at every one.
    close();
}

// Page loop

void TfrmPlayMain::Apresentar() {
    // A tick already queued when the window closed finds nothing to present.
    if (encerrada_) return;
    Timer1->stop();
    passoEmCurso_ = true;
    passoPedido_ = false;
    SemEscapar([this] { PassoDoLaco(); });
    passoEmCurso_ = false;
    if (!encerrada_) AgendarProximoPasso();
}

void TfrmPlayMain::PassoDoLaco() {
    TEstadoDaApresentacao& a = Apresentacao;
    if (a.PrepararPaginaPendente) {
        Timer2.Desligar();
        PrepararParaExibirSlideAtual();
        if (encerrada_) return;
        Timer2.Ligar(Pagina.DuracaoDaPagina);
        a.NavegacaoSolicitada = false;
        Laco.AvancoPendente = false;
        Laco.DirecaoSolicitada = 0;
    }
    if (!a.PrepararPaginaPendente) {
        ReservarImagensDeTrabalho();
        platform::processMessages();
        if (Timer2.Venceu()) Timer2Timer();
        ProcessarEventosDiversos();
        if ((Laco.AvancoPendente || Laco.DirecaoSolicitada != 0) && !a.FimDaApresentacao &&
            !a.NavegacaoSolicitada) {
            if (Laco.AvancoPendente) {
                a.PrepararPaginaPendente = VaParaSlideSeguinte();
            } else {
                a.PrepararPaginaPendente = SairDoSlideAtual(Laco.DirecaoSolicitada);
                // Served once: on the first or last page nothing changes, and
                // the exit action must not run again at every tick.
                Laco.DirecaoSolicitada = 0;
            }
        }
    }
    if (a.FimDaApresentacao) close();
}

void TfrmPlayMain::AgendarProximoPasso() {
    const int64_t restanteMs = Timer2.RestanteMs();
    if (Apresentacao.PrepararPaginaPendente || passoPedido_)
        Timer1->start(0);
    else if (restanteMs >= 0)
        Timer1->start(int(std::min<int64_t>(restanteMs, std::numeric_limits<int>::max())));
}

void TfrmPlayMain::AgendarPassoDoLaco() {
    if (!exibida_ || encerrada_) return;
    if (passoEmCurso_)
        passoPedido_ = true;
    else
        Timer1->start(0);
}

void TfrmPlayMain::ReservarImagensDeTrabalho() {
    ImagensDeTrabalho.Reservar(Modelo.Vista.ImagemDaPagina.size(), Img1->size());
}

void TfrmPlayMain::Timer2Timer() {
    Timer2.Desligar();
    Laco.AvancoPendente = true;
}

void TfrmPlayMain::PrepararParaExibirSlideAtual() {
    TEstadoDaApresentacao& a = Apresentacao;
    LimparControlesDaPagina();
    Laco.PreparacaoInterrompida = false;
    a.NavegacaoSolicitada = false;
    a.PrepararPaginaPendente = true;

    Pagina = LerPropriedadesDaPagina(
        LerObjeto(Modelo.Vista.PaginaAtual, QStringLiteral("slide")).value_or(TCamposDoObjeto()));
    Img1->setCursor(ObterCursor(Pagina.CursorPrincipal));
    DefinirCursorDaTela(Pagina.CursorPrincipal);

    for (int canal = 0; canal < 3; ++canal) {
        const int modo = Pagina.ModosDosCanais[canal];
        const QString& arquivo = Pagina.ArquivosDosCanais[canal];
        // A channel the page leaves alone goes on as the page before left
        // it: a sound played once stays ended, music keeps repeating.
        if (arquivo.isEmpty() && modo != 2) continue;
        if (modo == 2) mdpSom[canal]->close();
        if (!arquivo.isEmpty()) TocarSom(arquivo, modo, canal + 1);
        // Modes 1 and 2 both repeat a file that was started.
        a.RepetirSomCanal[canal] = modo != 0;
    }
    if (a.PaginaMudou) ObjetoAtivo.NomeDoObjetoAtivo = QStringLiteral("slide");
    a.PaginaMudou = false;
    ObjetoAtivo.DicaVisivel = false;
    ObjetoAtivo.DestaqueVisivel = false;

    // Without a transition nothing needs the picture on show while the next
    // one is composed, and no message is pumped until it is put up: the
    // page bitmap is composed in place instead of in a new picture. With
    // one, the page on show stays up while the next is composed in the spare.
    if (Pagina.TransicaoDaPagina <= 0) {
        Img1->Controle.Imagem = QImage();
        *EstadoDasTransicoes().ImagemNovaDaTransicao = QImage();
    } else {
        ReservarImagensDeTrabalho();
        ImagensDeTrabalho.ComporNaSeguinte(Modelo.Vista.ImagemDaPagina);
    }
    MontarPaginaAtual(TodosOsTipos);
    CriarControlesDaPagina();

    if (Pagina.TransicaoDaPagina > 0) {
        TEstadoDasTransicoes& transicao = EstadoDasTransicoes();
        DefinirEfeitoDeTransicao(EfeitoDaTransicao(Pagina.TransicaoDaPagina));
        DefinirVelocidadeDaTransicao(Pagina.VelocidadeDaPagina);
        transicao.EventoPassoDeTransicao = [this](TControleDeImagem&) {
            ProcessarEventosDiversos();
        };
        // An empty picture control still has a canvas of its size, white, for
        // the first page to come in over.
        if (Img1->Controle.Imagem.isNull() && !Img1->size().isEmpty()) {
            QImage branca(Img1->size(), QImage::Format_RGB32);
            branca.fill(Qt::white);
            Img1->Controle.Imagem = branca;
        }
        ExecutarTransicao(Img1->Controle, false);
        // The steps pump messages, and one of them may have closed the window.
        if (encerrada_) return;
    }

    if (!Laco.PreparacaoInterrompida) {
        Img1->Exibir(*EstadoDasTransicoes().ImagemNovaDaTransicao);
        ExibirControlesDaPagina();
        RestaurarTextosDaPagina(Modelo.Vista.PaginaAtual);
        BloquearMenuDeContexto(*this, Modelo.Documento.PropriedadesDoProjeto);
        if (!TextoEmBranco(Pagina.AcaoAoEntrar)) ExecutarAcao(Pagina.AcaoAoEntrar);
    }
    a.PrepararPaginaPendente = a.NavegacaoSolicitada;
}

void TfrmPlayMain::MontarPaginaAtual(const QString& tipos) {
    MontarAreasDosObjetos();
    ComporPagina(Modelo.Vista.ImagemDaPagina, Modelo.Vista.PaginaAtual,
                 TModoDeComposicao::Apresentacao,
                 {.Tipos = tipos.split(QLatin1Char(','), Qt::SkipEmptyParts)});
    *EstadoDasTransicoes().ImagemNovaDaTransicao = Modelo.Vista.ImagemDaPagina;
}

void TfrmPlayMain::CriarControlesDaPagina() {
    for (const QString& nome : ObjetosDaPagina(Modelo.Vista.PaginaAtual)) {
        const TCriacaoDoTipo criar = CriacaoDoTipo(ObterTipoDoObjeto(nome));
        if (!criar) continue;
        if (const std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome))
            criar(*this, nome, *campos);
    }
}

void TfrmPlayMain::LimparControlesDaPagina() {
    Controles.Excluir();
    Filas.Limpar();
    panAVI->hide();
    mdpAVI->close();
    // Its pictures, megabytes each, were freed among blocks that stay; the
    // heap keeps what it frees for the next project, not for another video.
    if (VideoDaPagina.Exibir) platform::handFreedMemoryBack();
    VideoDaPagina = {};
    if (panWB) panWB->hide();
    Img1->update();
}

void TfrmPlayMain::ExibirControlesDaPagina() {
    const QString entrada = Modelo.Documento.ListaDePaginas.value(Modelo.Vista.PaginaAtual);
    Controles.Exibir(entrada);
    CriarObjetosFlash(*this, Filas.Flash, Controles.Flash);
    CriarObjetosPan(*this, Filas.Pan, Controles.Pan);
    CriarObjetosViewer(*this, Filas.Viewer, Controles.Viewer);
    ExibirObjetoVideo(*panAVI, *mdpAVI, VideoDaPagina, entrada);
    // Without a panel no browser object of the page made one.
    if (panWB) ExibirObjetoBrowser(*panWB, entrada);
}

void TfrmPlayMain::ProcessarEventosDiversos() {
    TEstadoDaApresentacao& a = Apresentacao;
    if (Modelo.Documento.PropriedadesDoProjeto.TeclaPendente != 0) ProcessarTeclaPressionada();
    for (int canal = 0; canal < 3; ++canal) {
        platform::MediaPlayer& som = *mdpSom[canal];
        if (!som.atEnd()) continue;
        if (!a.PrepararPaginaPendente && Pagina.SinalDeAvanco == canal + 1) {
            a.RepetirSomCanal[canal] = false;
            som.close();
            Laco.AvancoPendente = true;
            return;
        }
        if (a.RepetirSomCanal[canal]) som.rewindAndPlay();
    }
    if (mdpAVI->atEnd()) {
        if (!a.PrepararPaginaPendente && Pagina.SinalDeAvanco == SinalDoVideo) {
            mdpAVI->close();
            Laco.AvancoPendente = true;
        } else if (VideoDaPagina.Repetir) {
            mdpAVI->rewindAndPlay();
        }
    }
}

bool TfrmPlayMain::VaParaSlideSeguinte() {
    TEstadoDaApresentacao& a = Apresentacao;
    a.NavegacaoSolicitada = false;
    if (!TextoEmBranco(Pagina.AcaoAoSair)) {
        ExecutarAcao(Pagina.AcaoAoSair);
        if (a.NavegacaoSolicitada) return true;
    }
    if (Modelo.Vista.PaginaAtual < UltimaPagina()) {
        ++Modelo.Vista.PaginaAtual;
        a.PaginaMudou = true;
    } else {
        SairDoProjeto();
    }
    return true;
}

bool TfrmPlayMain::SairDoSlideAtual(uint8_t direcao) {
    TEstadoDaApresentacao& a = Apresentacao;
    a.NavegacaoSolicitada = false;
    if (!TextoEmBranco(Pagina.AcaoAoSair)) {
        ExecutarAcao(Pagina.AcaoAoSair);
        if (a.NavegacaoSolicitada) return true;
    }
    if (direcao == DirecaoAnterior)
        IrParaPaginaAnterior();
    else
        IrParaProximaPagina();
    return a.PaginaMudou;
}

void TfrmPlayMain::ExecutarAcao(const QString& arquivo) {
    Img1->setCursor(ObterCursor(Pagina.CursorPrincipal));
    Img1->update();
    ExecutarArquivoDeAcao(arquivo);
}

// Media

void TfrmPlayMain::TocarSom(const QString& arquivo, int modo, int canal) {
    if (canal < 1 || canal > 3) return;
    platform::MediaPlayer& som = *mdpSom[canal - 1];
    if (som.open(CompletarCaminhoDoArquivo(arquivo,
                                           Modelo.Documento.PropriedadesDoProjeto.PastaDeDados)))
        som.play();
    Apresentacao.RepetirSomCanal[canal - 1] = modo == 2;
}

void TfrmPlayMain::FecharMidias() {
    for (auto& som : mdpSom) som->close();
    mdpAVI->close();
}

void TfrmPlayMain::PararSom(int canal, bool pausar) {
    if (canal < 1 || canal > 3) return;
    ExecutarOperacaoDeMidia(nullptr, *mdpSom[canal - 1], pausar ? MidiaPausar : MidiaFechar, {});
}

void TfrmPlayMain::ControlarVideo(int operacao) {
    ExecutarOperacaoDeMidia(panAVI, *mdpAVI, operacao, VideoDaPagina.Arquivo, true,
                            VideoDaPagina.Limites);
}

void TfrmPlayMain::ControlarBrowser(int operacao, const QString& endereco) {
    using TMovimento = void (platform::WebView::*)();
    static constexpr TMovimento Movimentos[] = {
        &platform::WebView::goBack,  &platform::WebView::goForward, &platform::WebView::stop,
        &platform::WebView::refresh, &platform::WebView::goHome,    &platform::WebView::goSearch,
    };
    if (operacao == 0) {
        QString destino = endereco;
        ExpandirMacros(destino, true);
        (void)PainelDoBrowser().webWB().navigate(destino);
        const QString nome = QStringLiteral("browser0001");
        std::optional<TCamposDoObjeto> browser = LerObjeto(Modelo.Vista.PaginaAtual, nome);
        if (!browser) return;
        browser->Definir(CampoBrowser::Url, endereco);
        (void)GravarObjeto(Modelo.Vista.PaginaAtual, nome, *browser);
    } else if (operacao >= 1 && operacao <= int(std::size(Movimentos))) {
        (PainelDoBrowser().webWB().*Movimentos[operacao - 1])();
    } else if (operacao == int(std::size(Movimentos)) + 1) {
        PrintWebBrowser();
    }
}

void TfrmPlayMain::PrintWebBrowser() { PainelDoBrowser().Imprimir(); }

void TfrmPlayMain::ImprimirPagina(int modo) {
    const QString titulo = QStringLiteral("Proyecto de Vextrona");
    const QString tituloDoErro = QStringLiteral("Error");
    const QString erro = QStringLiteral("Error durante la comunicación con la impresora.");
    const QImage& imagem = Img1->Controle.Imagem;
    if (modo == 1) {
        ImprimirImagem(titulo, tituloDoErro, erro, imagem);
        return;
    }
    ImprimirImagemComDialogo(QStringLiteral("Imprimir Página %1").arg(Modelo.Vista.PaginaAtual + 1),
                             titulo, tituloDoErro, erro, QStringLiteral("&Aceptar"),
                             QStringLiteral("&Cancelar"), imagem);
}

// Redrawing

void TfrmPlayMain::AtualizarPagina() {
    static const QString TodosMenosVideo = QStringLiteral(
        "texto,memo,rtf,edit,shape,image,link,flash,label,pan,list,browser,button,gif,viewer");
    // Only painted: the page's controls stay the ones already made, with
    // their typed texts, and take the visibility a script may have given
    // their objects since.
    MontarPaginaAtual(TodosMenosVideo);
    Img1->Exibir(Modelo.Vista.ImagemDaPagina);
    const int pagina = Modelo.Vista.PaginaAtual;
    Controles.RelerVisibilidades([pagina](const QString& objeto) {
        return LerCampoDoObjeto(pagina, objeto, IndiceDoCampoVisivel(objeto)).value_or(QString());
    });
    Controles.Exibir(Modelo.Documento.ListaDePaginas.value(pagina));
    RedesenharRtfsTransparentes(Controles.Rtf);
    ObjetoAtivo.DicaVisivel = false;
    ObjetoAtivo.DestaqueVisivel = false;
}

namespace {

using TDesenhoDoObjeto = void (*)(const TCamposDoObjeto& campos, QImage& tela);
struct TTipoPintado {
    TTipoDeObjeto Tipo;
    TDesenhoDoObjeto Desenhar;
};
constexpr TTipoPintado TiposPintados[] = {
    {TipoTexto, [](const TCamposDoObjeto& c, QImage& t) { DesenharObjetoTexto(c, t); }},
    {TipoShape, [](const TCamposDoObjeto& c, QImage& t) { DesenharObjetoShape(c, t); }},
    {TipoImage,
     [](const TCamposDoObjeto& c, QImage& t) {
         DesenharObjetoImage(c, t, {.Pagina = &Modelo.Vista.ImagemDaPagina});
     }},
    {TipoLink, [](const TCamposDoObjeto& c, QImage& t) { DesenharObjetoLink(c, t); }},
    {TipoButton, [](const TCamposDoObjeto& c, QImage& t) { DesenharObjetoButton(c, t); }},
    {TipoLabel, [](const TCamposDoObjeto& c, QImage& t) { DesenharObjetoLabel(c, t); }},
};

bool NaPaginaAtual(const QString& nome) {
    return VerificarObjetoNaPagina(Modelo.Vista.PaginaAtual, nome);
}

}  // namespace

void TfrmPlayMain::RedesenharObjeto(const QString& nome) {
    if (!NaPaginaAtual(nome)) return;
    const std::optional<TCamposDoObjeto> campos = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    const int tipo = ObterTipoDoObjeto(nome);
    for (const TTipoPintado& pintado : TiposPintados)
        if (pintado.Tipo == tipo && campos && !Img1->Controle.Imagem.isNull())
            pintado.Desenhar(*campos, Img1->Controle.Imagem);
    Img1->update();
}

void TfrmPlayMain::AnimarObjeto(const QString& nome, int x1, int y1, int x2, int y2, int passo,
                                int atrasoMs) {
    if (!NaPaginaAtual(nome)) return;
    const TAnimacaoQueTomaOEsc animacao(animacoesQueTomamOEsc_);
    DefinirVisibilidadeDoObjeto(nome, 0, 1);
    constexpr int MenorMovimentoHorizontal = 10;
    if (std::abs(x2 - x1) < MenorMovimentoHorizontal) x2 = x1;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx != 0 || dy != 0) {
        // A step of 0 ends the action, as the whole-number division fails.
        if (passo == 0) throw std::runtime_error("animation step of 0");
        const bool horizontal = std::abs(dx) >= MenorMovimentoHorizontal;
        const double inclinacao = horizontal ? dy / dx : 0;
        const double intercepto = y1 - x1 * inclinacao;
        int passos = int(rtl::round(std::abs(horizontal ? dx : dy))) / passo;
        if (!horizontal) passos = std::max(passos, 10);
        double x = x1, y = y1;
        const double avanco = (horizontal ? x2 < x1 : y2 < y1) ? -passo : passo;
        TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
        for (int i = 0; i <= passos && !encerrada_; ++i) {
            MoverObjeto(nome, int(rtl::round(x)), int(rtl::round(y)));
            AtualizarPagina();
            if (horizontal) {
                x += avanco;
                y = inclinacao * x + intercepto;
            } else {
                y += avanco;
            }
            platform::processMessages();
            if (projeto.UltimaTecla == keys::Escape) {
                projeto.UltimaTecla = projeto.TeclaPendente = 0;
                break;
            }
            platform::clock().sleepMs(atrasoMs);
        }
    }
    if (encerrada_) return;
    MoverObjeto(nome, x2, y2);
    AtualizarPagina();
}

void TfrmPlayMain::DatilografarObjeto(const QString& nome, int atrasoMs) {
    if (!NaPaginaAtual(nome)) return;
    const TAnimacaoQueTomaOEsc animacao(animacoesQueTomamOEsc_);
    QImage& tela = Img1->Controle.Imagem;
    const int tipo = ObterTipoDoObjeto(nome);
    if (tipo == TipoLabel) DatilografarObjetoLabel(nome, *Img1, tela, atrasoMs);
    if (tipo == TipoTexto) DatilografarObjetoTexto(nome, *Img1, tela, atrasoMs);
    // Typing pumps messages, and one of them may have closed the window.
    if (encerrada_) return;
    DefinirVisibilidadeDoObjeto(nome, 0, 1);
    AtualizarPagina();
}

// Keys and navigation

void TfrmPlayMain::ProcessarTeclaPressionada() {
    TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    const uint16_t tecla = projeto.TeclaPendente;
    if (tecla == keys::Escape && EscEncerra()) {
        Laco.PreparacaoInterrompida = true;
        TEstadoDasTransicoes& transicao = EstadoDasTransicoes();
        transicao.InterromperTransicao = transicao.TransicaoEmAndamento;
        SairDoProjeto();
    }
    const bool livre = !Apresentacao.PrepararPaginaPendente;
    if (TeclaViraAPagina(tecla))
        Laco.DirecaoSolicitada = tecla == keys::PageUp ? DirecaoAnterior : 1;
    if (livre && !Laco.BotaoPressionado && Laco.EstadoDasTeclas == Qt::ControlModifier)
        ProcessarTeclaDeControle(tecla);
    const QString acao = ObterArquivoDeAcaoDaTecla(tecla);
    if (!TextoEmBranco(acao)) ExecutarAcao(acao);
    projeto.TeclaPendente = 0;
}

void TfrmPlayMain::ProcessarTeclaDeControle(uint16_t tecla) {
    switch (tecla) {
        case keys::F2:
            AtualizarPagina();
            break;
        case keys::F3:
            VerificarModoAnotacao();
            break;
        case keys::F4:
            if (!Laco.ModoAnotacao) break;
            SelecionarCorAnotador();
            DefinirCursorDaTela(CursorDoLapis);
            break;
        case keys::F5:
            SaltarParaSlideEspecificado(false);
            break;
        case keys::F6:
            SaltarParaSlideEspecificado(true);
            break;
        default:
            break;
    }
}

void TfrmPlayMain::VerificarModoAnotacao() {
    Laco.ModoAnotacao = !Laco.ModoAnotacao;
    DefinirCursorDaTela(Laco.ModoAnotacao ? CursorDoLapis : Pagina.CursorPrincipal);
}

void TfrmPlayMain::SelecionarCorAnotador() {
    const QRgb atual = Laco.CorDoAnotador;
    QString cor;
    ExibirSeletorDeCor(QStringLiteral("Seleccionar Color"), QStringLiteral("&Aceptar"),
                       QStringLiteral("&Cancelar"),
                       uint32_t(qRed(atual) | qGreen(atual) << 8 | qBlue(atual) << 16), cor);
    Laco.CorDoAnotador = RgbDaCor(ConverterTextoEmCor(cor));
}

// A key travels up from the focused control to the window while no one
// takes it; previewing it again on the way changes nothing. Only keys the
// user pressed count: the web view sends the keys its page passed over to
// its parent once more, and those were previewed when they reached it.
// A key that turns the page is the presentation's alone: the control with
// the focus never gets it, so a web page does not scroll as well (the same
// address on a later page would come up scrolled).
bool TfrmPlayMain::TFiltroDoTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress || !evento->spontaneous() || !objeto->isWidgetType() ||
        static_cast<QWidget*>(objeto)->window() != &Janela)
        return false;
    Janela.PreverTecla(*static_cast<QKeyEvent*>(evento));
    return Janela.TeclaViraAPagina(Modelo.Documento.PropriedadesDoProjeto.TeclaPendente);
}

bool TfrmPlayMain::TeclaViraAPagina(uint16_t tecla) const {
    if (Apresentacao.PrepararPaginaPendente || Laco.ModoAnotacao) return false;
    return (tecla == keys::PageUp && Pagina.PermiteVoltar) ||
           (tecla == keys::PageDown && Pagina.PermiteAvancar);
}

void TfrmPlayMain::PreverTecla(const QKeyEvent& evento) {
    const uint16_t tecla = uint16_t(keys::vkFromQtKey(evento.key(), evento.modifiers()));
    Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = tecla;
    Modelo.Documento.PropriedadesDoProjeto.TeclaPendente = tecla;
    Laco.EstadoDasTeclas = evento.modifiers() & ~Qt::KeypadModifier;
    // The page loop ends the presentation once the running scripts give it
    // back control; a script that loops would never do so by itself.
    if (tecla == keys::Escape && EscEncerra() && animacoesQueTomamOEsc_ == 0)
        SolicitarParadaDeTodos();
    AgendarPassoDoLaco();
}

// Pointer

// The application's filters see a move over a panel even where no widget
// tracks the pointer; the page picture takes its own moves.
bool TfrmPlayMain::TFiltroDoPonteiro::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove && objeto != Janela.Img1 && objeto->isWidgetType() &&
        static_cast<QWidget*>(objeto)->window() == &Janela)
        Janela.SemEscapar([&] {
            Janela.PonteiroSobreOsPaineis(
                static_cast<QMouseEvent*>(evento)->globalPosition().toPoint());
        });
    return false;
}

void TfrmPlayMain::PonteiroSobreOsPaineis(QPoint global) {
    if (MovimentoEncerraProtetor(Modelo.Documento.PropriedadesDoProjeto,
                                 Img1->mapFromGlobal(global)))
        SairDoProjeto();
}

bool TfrmPlayMain::eventFilter(QObject* objeto, QEvent* evento) {
    // Not every event here is a mouse event: setCursor sends a cursor change.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(evento);
    if (objeto == Img1 && mouse) SemEscapar([&] { Img1Mouse(*mouse); });
    return QDialog::eventFilter(objeto, evento);
}

void TfrmPlayMain::Img1Mouse(const QMouseEvent& evento) {
    const QPoint ponto = evento.position().toPoint();
    switch (evento.type()) {
        case QEvent::MouseButtonPress:
            Img1MouseDown(evento.button(), ponto);
            break;
        case QEvent::MouseMove:
            Img1MouseMove(ponto);
            break;
        case QEvent::MouseButtonRelease:
            Img1MouseUp(evento.button(), ponto);
            break;
        default:
            break;
    }
}

void TfrmPlayMain::Img1MouseDown(Qt::MouseButton botao, QPoint ponto) {
    Laco.BotaoPressionado = true;
    if (botao != Qt::LeftButton || Apresentacao.PrepararPaginaPendente) return;
    if (Laco.ModoAnotacao) {
        anotador_.Iniciar(ponto);
        return;
    }
    QImage& tela = Img1->Controle.Imagem;
    ProcessarObjetoSobOMouse(tela, ponto.x(), ponto.y(), AcoesDoMouse);
    const QString& nome = ObjetoAtivo.NomeDoObjetoAtivo;
    const std::optional<TCamposDoObjeto> objetoDoBotao =
        ObterTipoDoObjeto(nome) == TipoButton ? LerObjeto(Modelo.Vista.PaginaAtual, nome)
                                              : std::nullopt;
    if (objetoDoBotao) {
        DesenharObjetoButton(*objetoDoBotao, tela, {.Pressionado = true});
        const TRetangulo& r = Modelo.Vista.RetanguloDoObjetoSelecionado;
        Laco.BotaoSeguro = QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
    }
    Img1->update();
    if (Modelo.Documento.PropriedadesDoProjeto.EstiloDaJanela == 3 &&
        nome == QLatin1String("slide")) {
        Laco.BotaoPressionado = false;
        if (windowHandle()) windowHandle()->startSystemMove();
    }
}

void TfrmPlayMain::Img1MouseMove(QPoint ponto) {
    if (MovimentoEncerraProtetor(Modelo.Documento.PropriedadesDoProjeto, ponto)) SairDoProjeto();
    if (Apresentacao.PrepararPaginaPendente) return;
    if (Laco.ModoAnotacao) {
        if (Laco.BotaoPressionado) {
            anotador_.TracarAte(Img1->Controle.Imagem, ponto, Laco.CorDoAnotador);
            Img1->update();
        }
        return;
    }
    if (!PaginaTemObjetoAtivo()) return;
    ProcessarObjetoSobOMouse(Img1->Controle.Imagem, ponto.x(), ponto.y(), AcoesDoMouse);
    Img1->update();
    // The highlight and the balloon change the picture under transparent
    // documents.
    RedesenharRtfsTransparentes(Controles.Rtf);
    // Copied: the actions pump messages, and a move handled meanwhile takes
    // its own hover step.
    const TAcoesDoMouse acoes = AcoesDoMouse;
    const bool entrou = ObjetoAtivo.NovoObjetoAtivo, saiu = ObjetoAtivo.SaidaPendente;
    const bool temAcao = !TextoEmBranco(acoes.Clique) || !TextoEmBranco(acoes.Entrada) ||
                         !TextoEmBranco(acoes.Saida);
    DefinirCursorDaTela(temAcao ? Pagina.CursorHiperenlace : 0);
    if (entrou && !TextoEmBranco(acoes.Entrada)) ExecutarAcao(acoes.Entrada);
    // The enter action may have closed the window.
    if (encerrada_) return;
    if (saiu && !TextoEmBranco(acoes.Saida)) ExecutarAcao(acoes.Saida);
}

void TfrmPlayMain::SoltarBotaoSeguro() {
    if (Laco.BotaoSeguro.isNull()) return;
    const QRect area = std::exchange(Laco.BotaoSeguro, QRect());
    QPainter pintor(&Img1->Controle.Imagem);
    if (pintor.isActive()) pintor.drawImage(area.topLeft(), Modelo.Vista.ImagemDaPagina.copy(area));
}

void TfrmPlayMain::Img1MouseUp(Qt::MouseButton botao, QPoint ponto) {
    Laco.BotaoPressionado = false;
    SoltarBotaoSeguro();
    Img1->update();
    if (botao != Qt::LeftButton || Apresentacao.PrepararPaginaPendente || Laco.ModoAnotacao ||
        !PaginaTemObjetoAtivo())
        return;
    QImage& tela = Img1->Controle.Imagem;
    ProcessarObjetoSobOMouse(tela, ponto.x(), ponto.y(), AcoesDoMouse);
    const QString clique = AcoesDoMouse.Clique;
    const bool clicou =
        ObjetoAtivo.NomeDoObjetoAtivo != QLatin1String("slide") && !TextoEmBranco(clique);
    if (clicou) {
        RestaurarFundoDoDestaque(tela);
        RestaurarFundoDaDica(tela);
    }
    Img1->update();
    if (clicou) ExecutarAcao(clique);
}

// Projects

void TfrmPlayMain::SairDoProjeto(bool paraOPrincipal) {
    if (Modelo.Documento.PropriedadesDoProjeto.PararSomAoFinal) FecharMidias();
    const TTrocaDeProjeto troca = SairDoProjetoNaPilha(paraOPrincipal);
    LimparControlesDaPagina();
    if (troca == TTrocaDeProjeto::Trocado) FormatarParaOutroProjeto();
}

void TfrmPlayMain::SaltarParaOutroProjeto(const QString& caminho, int pagina) {
    if (SaltarParaProjeto(caminho, pagina) != TTrocaDeProjeto::Trocado) return;
    LimparControlesDaPagina();
    FormatarParaOutroProjeto();
}

void TfrmPlayMain::EncerrarApresentacao() {
    if (Modelo.Documento.PropriedadesDoProjeto.PararSomAoFinal) FecharMidias();
    Apresentacao.PilhaDeProjetos.clear();
    SolicitarFimDaApresentacao();
    LimparControlesDaPagina();
}

void TfrmPlayMain::FormatarParaOutroProjeto() {
    ImagensDeTrabalho.Esquecer();
    formatando_ = true;
    PrepararJanelaDeApresentacao(*this, true);
    formatando_ = false;
}

void TfrmPlayMain::setVisible(bool visivel) {
    if (!visivel && formatando_)
        QWidget::setVisible(false);
    else
        QDialog::setVisible(visivel);
}

// Commands of the action language

namespace {

TfrmPlayMain* Janela() { return dynamic_cast<TfrmPlayMain*>(Apresentacao.JanelaDeApresentacao); }

int Numero(const QStringList& a, int i) { return ConverterTextoEmInteiro(a.value(i)); }

void Sair(bool paraOPrincipal) {
    SolicitarParada();
    Apresentacao.SaidaSolicitada = true;
    if (TfrmPlayMain* janela = Janela()) janela->SairDoProjeto(paraOPrincipal);
}

template <void (TfrmPlayMain::*Metodo)()>
void NaJanela(const QStringList&) {
    if (TfrmPlayMain* janela = Janela()) (janela->*Metodo)();
}
template <int Operacao>
void Video(const QStringList&) {
    if (TfrmPlayMain* janela = Janela()) janela->ControlarVideo(Operacao);
}
template <int Operacao>
void Browser(const QStringList& a) {
    if (TfrmPlayMain* janela = Janela()) janela->ControlarBrowser(Operacao, a.value(0));
}
template <bool Pausar>
void Som(const QStringList& a) {
    if (TfrmPlayMain* janela = Janela()) janela->PararSom(Numero(a, 0), Pausar);
}

struct TComandoDaJanela {
    const char* Nome;
    TTrabalhoDoComando Trabalho;
};

const TComandoDaJanela ComandosDaJanela[] = {
    {"Exit", [](const QStringList&) { Sair(false); }},
    {"ExitToMain", [](const QStringList&) { Sair(true); }},
    {"ExitAndTerminate",
     [](const QStringList&) {
         SolicitarParada();
         Apresentacao.SaidaSolicitada = true;
         if (TfrmPlayMain* janela = Janela()) janela->EncerrarApresentacao();
     }},
    {"GotoProject",
     [](const QStringList& a) {
         const QString caminho = CompletarCaminhoDoArquivo(
             a.value(0), Modelo.Documento.PropriedadesDoProjeto.PastaDoProjeto);
         if (TfrmPlayMain* janela = Janela()) janela->SaltarParaOutroProjeto(caminho, Numero(a, 1));
         SolicitarParada();
     }},
    {"Stop",
     [](const QStringList&) {
         SolicitarParada();
         SolicitarPreparacaoDaPagina();
     }},
    {"RefreshPage", [](const QStringList&) { SolicitarPreparacaoDaPagina(); }},
    {"FindBox",
     [](const QStringList&) {
         if (ExibirCaixaDePesquisa())
             SolicitarPreparacaoDaPagina();
         else
             SolicitarParada();
     }},
    {"Refresh", NaJanela<&TfrmPlayMain::AtualizarPagina>},
    {"ClearVars", [](const QStringList&) { LimparVariaveis(); }},
    {"ClearKey",
     [](const QStringList&) { Modelo.Documento.PropriedadesDoProjeto.UltimaTecla = 0; }},
    {"Minimize",
     [](const QStringList&) {
         if (TfrmPlayMain* janela = Janela()) janela->showMinimized();
     }},
    {"MouseClick", [](const QStringList&) { SimularCliqueDoMouse(1); }},
    // The point is in the page's own coordinates, as every other place a
    // script names is: on a full screen the page lies centred in the window.
    {"MouseSetPos",
     [](const QStringList& a) {
         constexpr int AtrasoDoPassoMs = 20;
         TfrmPlayMain* janela = Janela();
         (void)MoverCursorDoMouse(janela ? janela->Img1 : nullptr, Numero(a, 0), Numero(a, 1),
                                  Numero(a, 2), AtrasoDoPassoMs);
     }},
    // The window does not react meanwhile: no message is pumped.
    {"Pause", [](const QStringList& a) { platform::clock().sleepMs(std::max(Numero(a, 0), 0)); }},
    {"SoundPlay",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela())
             janela->TocarSom(a.value(0), Numero(a, 1), Numero(a, 2));
     }},
    {"SoundStop", Som<false>},
    {"SoundPause", Som<true>},
    {"VideoPlay", Video<MidiaTocar>},
    {"VideoPause", Video<MidiaPausar>},
    {"VideoStop", Video<MidiaVoltarEParar>},
    {"VideoPrev", Video<MidiaRecuar>},
    {"VideoNext", Video<MidiaAvancar>},
    {"BrowserGoto", Browser<0>},
    {"BrowserBack", Browser<1>},
    {"BrowserForward", Browser<2>},
    {"BrowserStop", Browser<3>},
    {"BrowserRefresh", Browser<4>},
    {"BrowserHome", Browser<5>},
    {"BrowserSearch", Browser<6>},
    {"BrowserPrint", Browser<7>},
    {"PrintPage",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->ImprimirPagina(Numero(a, 0));
     }},
    {"ObjRedraw",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->RedesenharObjeto(a.value(0));
     }},
    {"ObjAnimate",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela())
             janela->AnimarObjeto(a.value(0), Numero(a, 1), Numero(a, 2), Numero(a, 3),
                                  Numero(a, 4), Numero(a, 5), Numero(a, 6));
     }},
    {"ObjTypeWriter",
     [](const QStringList& a) {
         if (TfrmPlayMain* janela = Janela()) janela->DatilografarObjeto(a.value(0), Numero(a, 1));
     }},
};

}  // namespace

void LigarComandosDaJanela() {
    for (const TComandoDaJanela& comando : ComandosDaJanela)
        LigarTrabalhoDoComando(comando.Nome, comando.Trabalho);
}

void ExecutarApresentacao() {
    TfrmPlayMain janela;
    PrepararJanelaDeApresentacao(janela, false);
    DefinirCursorDaTela(0);
    janela.exec();
}
