#pragma once
// The presentation window, in which a project is presented (the editor's
// preview from the page being edited, the player from the first page), and
// its page loop: a tick that prepares the page when one is due (its
// properties, sound channels, composition, transition, enter action) and
// otherwise serves what moves the presentation on. The loop rests between
// ticks: a tick is taken when something is due (a key, the end of a medium,
// a page asked for, the page's time), never to look for it.
//
// Pages are composed into Modelo.Vista.ImagemDaPagina; the window only shows the
// finished picture. The loop's shared flags live in the run state
// (core/presentation/mObjserv.h), where scripts set them.

#include "core/kinds/mObjbrowser.h"
#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjfila.h"
#include "core/kinds/mObjvideo.h"
#include "core/mObjdef.h"
#include "core/presentation/mEntrada.h"
#include "core/presentation/mImagensDeTrabalho.h"
#include "core/presentation/mObjativo.h"
#include "core/presentation/mObjserv.h"
#include "platform/media.h"
#include "support/fImg_fx.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QMouseEvent;
class QTimer;
class TCamposDoObjeto;

// Img1: shows the page picture at the window's top-left corner (centred on
// a full screen). The transition engine draws its frames into Controle.
class TImagemDePagina final : public QWidget {
    Q_OBJECT
public:
    explicit TImagemDePagina(QWidget* parent);
    TControleDeImagem Controle;
    void Exibir(const QImage& imagem);
    // No picture: the window shows through until a page is put up.
    void Limpar();

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// What the page loop reads from a page's "slide" fields 11 to 25.
struct TPropriedadesDaPagina {
    int TransicaoDaPagina = 0;  // index of the transition vocabulary
    int VelocidadeDaPagina = 0;
    int DuracaoDaPagina = 0;  // ms; 0 waits for a key, a click or the signal
    bool PermiteVoltar = false;
    bool PermiteAvancar = false;
    int CursorPrincipal = 0;  // cursor numbers (ObterCursor)
    int CursorHiperenlace = 0;
    int SinalDeAvanco = 0;  // 0 none, 1 to 3 the end of that channel, 4 the video's
    std::array<QString, 3> ArquivosDosCanais;  // folder macros expanded
    std::array<int, 3> ModosDosCanais{};       // 0 once, 1 continuously, 2 stop the channel
    QString AcaoAoEntrar;
    QString AcaoAoSair;
};
// From the page's "slide" fields.
TPropriedadesDaPagina LerPropriedadesDaPagina(const TCamposDoObjeto& slide);

// The transition engine's effect for a transition field above 0: 1 and 2
// (next in sequence, random) become -1 and -2, 3 and up the index less 3.
int EfeitoDaTransicao(int transicaoDaPagina);

// Timer2, the page-duration timer, measured on the platform clock. An
// interval of 0 never fires (a zero-length timer would fire at once).
class TTemporizadorDaPagina {
public:
    void Ligar(int intervaloMs);
    void Desligar() { ligado_ = false; }
    bool Ligado() const { return ligado_; }
    bool Venceu() const { return RestanteMs() == 0; }
    // The milliseconds until it fires, 0 once it is due; -1 when it is off
    // or never fires.
    int64_t RestanteMs() const;

private:
    bool ligado_ = false;
    int intervaloMs_ = 0;
    int64_t inicioMs_ = 0;
};

// The window's own loop flags; the shared ones are in the run state.
struct TEstadoDoLaco {
    bool AvancoPendente = false;            // the page is due to advance
    uint8_t DirecaoSolicitada = 0;          // 1 next page, 255 previous page, 0 none
    bool PreparacaoInterrompida = false;    // Esc came while the page was being prepared
    Qt::KeyboardModifiers EstadoDasTeclas;  // held with the last key
    bool BotaoPressionado = false;          // a pointer button is down on the page
    bool ModoAnotacao = false;              // the pointer draws on the page
    QRgb CorDoAnotador = qRgb(0, 0, 0);
    QRect BotaoSeguro;  // where a button is shown pressed while the pointer is held
};

class TfrmPlayMain final : public QDialog, public TJanelaDaApresentacao {
    Q_OBJECT
public:
    explicit TfrmPlayMain(QWidget* parent = nullptr);
    ~TfrmPlayMain() override;

    QWidget& Formulario() override { return *this; }
    QWidget& QuadroDaPagina() override { return *Img1; }
    void LimparQuadroDaPagina() override { Img1->Limpar(); }
    TControlesDaPagina* ControlesDaPagina() override { return &Controles; }

    TImagemDePagina* Img1;
    // The page loop's tick, single-shot: started for the moment the next
    // tick is due, stopped while nothing is.
    QTimer* Timer1;
    TTemporizadorDaPagina Timer2;
    // mdpSom1 to mdpSom3 (music, effects, narration) at 0 to 2.
    std::array<std::unique_ptr<platform::MediaPlayer>, 3> mdpSom;
    // The single video panel with its device, and the single web panel.
    QWidget* panAVI;
    std::unique_ptr<platform::MediaPlayer> mdpAVI;
    TEstrutObjFilme VideoDaPagina;
    // Made when a page or a script first needs it: its tool bar costs a
    // start without web pages a good part of its time.
    TPainelDoBrowser* panWB = nullptr;
    TPainelDoBrowser& PainelDoBrowser();

    TPropriedadesDaPagina Pagina;  // of the page shown
    TEstadoDoLaco Laco;
    // AcaoDoClique, AcaoDeEntrada and AcaoDeSaida of the object under the
    // pointer, as the hover step leaves them.
    TAcoesDoMouse AcoesDoMouse;
    // The memo, rtf, edit, list and gif controls of the page shown.
    TControlesDaPagina Controles;
    TFilasDaPagina Filas;
    // Made for the page size once the first page is up (or before a first
    // page that comes in with a transition).
    TImagensDeTrabalho ImagensDeTrabalho;

    // Starts the run; from the first showing, once.
    void FormShow();
    // The page loop's tick (Timer1).
    void Apresentar();
    // Whatever gives the loop work outside its tick asks for one here: it
    // runs as soon as the event loop gets to it (after the running tick,
    // when one runs).
    void AgendarPassoDoLaco() override;
    void Timer2Timer();
    void PrepararParaExibirSlideAtual();
    // Composes the current page into the page bitmap with the kinds listed
    // (kind words joined by ","); the background is always drawn.
    void MontarPaginaAtual(const QString& tipos);
    void LimparControlesDaPagina();
    // The page's windowed objects, in drawing order: the controls made
    // hidden, the video and web panels placed, the queued kinds queued.
    void CriarControlesDaPagina();
    // After the transition: each kind's controls take their visibility.
    void ExibirControlesDaPagina();
    // Between ticks and between transition steps: keys and the ends of the
    // sound channels.
    void ProcessarEventosDiversos();
    bool VaParaSlideSeguinte();
    bool SairDoSlideAtual(uint8_t direcao);
    // The one way every action file is run.
    void ExecutarAcao(const QString& arquivo);

    // Opens and plays a file on channel 1 to 3; it repeats exactly when
    // modo is 2.
    void TocarSom(const QString& arquivo, int modo, int canal);
    void FecharMidias();
    // Channel 1 to 3: with pausar pauses it or resumes a pause, else closes it.
    void PararSom(int canal, bool pausar);
    // A media operation (TOperacaoDeMidia) on the page's video.
    void ControlarVideo(int operacao);
    // 0 goes to the address (kept as the page's browser object's address),
    // 1 back, 2 forward, 3 stop, 4 refresh, 5 home, 6 search, 7 print.
    void ControlarBrowser(int operacao, const QString& endereco = {});
    void PrintWebBrowser();
    // 1 prints the page picture at once; any other mode asks first.
    void ImprimirPagina(int modo);

    // The whole page composed again and shown at once; the page's controls
    // are kept as they are.
    void AtualizarPagina();
    // A painted object of the page drawn again straight onto the picture
    // shown; other kinds are not drawn.
    void RedesenharObjeto(const QString& nome);
    // Moves the object in a straight line, redrawing the page at each step;
    // Esc puts it at its end at once.
    void AnimarObjeto(const QString& nome, int x1, int y1, int x2, int y2, int passo, int atrasoMs);
    // Types a texto or label object onto the picture shown, then shows it.
    void DatilografarObjeto(const QString& nome, int atrasoMs);
    // Ends the whole presentation, whatever project it is in.
    void EncerrarApresentacao();

    // The key waiting for the loop.
    void ProcessarTeclaPressionada();
    // The page picture's pointer events, in page coordinates.
    void Img1MouseDown(Qt::MouseButton botao, QPoint ponto);
    void Img1MouseMove(QPoint ponto);
    void Img1MouseUp(Qt::MouseButton botao, QPoint ponto);
    // Leaves the project for the one it was entered from (paraOPrincipal:
    // the first one), or ends the presentation when there is none.
    void SairDoProjeto(bool paraOPrincipal = false) override;
    // Enters another project from a script or a key-bound action.
    void SaltarParaOutroProjeto(const QString& caminho, int pagina) override;
    void VerificarModoAnotacao();
    void SelecionarCorAnotador();

protected:
    void showEvent(QShowEvent* evento) override;
    // Hiding a modal dialog ends its run; hiding it to format it again for
    // another project must not.
    void setVisible(bool visivel) override;
    void closeEvent(QCloseEvent* evento) override;
    // The keys reached the window through its filter already.
    void keyPressEvent(QKeyEvent* evento) override;
    // Esc and the window manager reach the closing through closeEvent only.
    void reject() override;
    // Img1's pointer events reach the handlers above through here.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    // Qt calls the window from its event loop, which no exception may cross:
    // what escapes a step of the presentation (memory run out, say) ends the
    // presentation with a line in the core's log, and the program goes on
    // (the editor with the author's project).
    template <class TPasso>
    void SemEscapar(TPasso&& passo) noexcept;
    void EncerrarPorFalha();
    // Img1's pointer event, to its handler.
    void Img1Mouse(const QMouseEvent& evento);
    // The steps of one tick, in their order.
    void PassoDoLaco();
    // After a tick: the next one at once when there is work left, else at
    // the page's time, else none until something asks for one.
    void AgendarProximoPasso();
    // Undoes what creation and the run set up, however the window goes:
    // media, run state (the project lists), interpreter, transition
    // bitmaps, the settings record and the page size. Runs once.
    void EncerrarJanela();
    void ProcessarTeclaDeControle(uint16_t tecla);
    void FormatarParaOutroProjeto();
    void SoltarBotaoSeguro();
    void ReservarImagensDeTrabalho();

    bool exibida_ = false;
    bool encerrada_ = false;
    bool passoEmCurso_ = false;
    // Work came while the tick ran, after it looked for it.
    bool passoPedido_ = false;
    TAnotador anotador_;
    bool formatando_ = false;
    // Typing and object animation end at Esc and take the key for
    // themselves; while one runs, Esc leaves the action that started it going.
    int animacoesQueTomamOEsc_ = 0;
    struct TAnimacaoQueTomaOEsc {
        explicit TAnimacaoQueTomaOEsc(int& emCurso) : EmCurso(emCurso) { ++EmCurso; }
        ~TAnimacaoQueTomaOEsc() { --EmCurso; }
        int& EmCurso;
    };
    // The window previews every key of its controls before they get it, so
    // that page keys and key-bound scripts work while a control has the focus.
    void PreverTecla(const QKeyEvent& evento);
    // PageUp or PageDown on a page that lets it go that way.
    bool TeclaViraAPagina(uint16_t tecla) const;
    struct TFiltroDoTeclado final : QObject {
        explicit TFiltroDoTeclado(TfrmPlayMain& janela) : Janela(janela) {}
        bool eventFilter(QObject* objeto, QEvent* evento) override;
        TfrmPlayMain& Janela;
    } FiltroDoTeclado{*this};
    // In screensaver mode a move anywhere in the window counts: over the
    // video or the browser panel the page picture sees none.
    void PonteiroSobreOsPaineis(QPoint global);
    struct TFiltroDoPonteiro final : QObject {
        explicit TFiltroDoPonteiro(TfrmPlayMain& janela) : Janela(janela) {}
        bool eventFilter(QObject* objeto, QEvent* evento) override;
        TfrmPlayMain& Janela;
    } FiltroDoPonteiro{*this};
    // The settings record and the page size as they were when the window
    // was created.
    struct {
        TEstrutPropPrj Propriedades;
        int Largura = 0;
        int Altura = 0;
    } CopiaDasPropriedadesDoProjeto;
};

// Gives the action language's commands that act on the presentation window
// their work: leaving and entering projects, showing the page again, the
// find dialog, the sound channels, the video and the browser, printing,
// redrawing and moving objects, the pointer, and the pause. Without a
// window a command that needs one does nothing, but a command that ends the
// script still ends it. (The page commands are core/presentation/mNavegacao.h's.)
void LigarComandosDaJanela();

// Creates the window, shapes it for the project's window style, shows it
// modally from the current page and frees it when it closes.
void ExecutarApresentacao();
