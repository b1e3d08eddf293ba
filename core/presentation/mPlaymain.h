#pragma once
// The presentation window, in which a project is presented (the editor's
// preview from the page being edited, the player from the first page), and
// its page loop: a 1 ms tick that prepares the page when one is due (its
// properties, sound channels, composition, transition, enter action) and
// otherwise watches for what moves the presentation on.
//
// Pages are composed into Modelo.ImagemDaPagina; the window only shows the
// finished picture. The loop's shared flags live in the run state
// (core/presentation/mObjserv.h), where scripts set them.

#include "core/kinds/mObjbrowser.h"
#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjfila.h"
#include "core/kinds/mObjvideo.h"
#include "core/mObjdef.h"
#include "core/presentation/mObjativo.h"
#include "platform/media.h"
#include "support/fImg_fx.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QTimer;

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
// From the page fields in CamposDoObjetoAtual.
TPropriedadesDaPagina LerPropriedadesDaPagina();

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
    bool Venceu() const;

private:
    bool ligado_ = false;
    int intervaloMs_ = 0;
    int64_t inicioMs_ = 0;
};

// The window's own loop flags; the shared ones are in the run state.
struct TEstadoDoLaco {
    bool AvancoPendente = false;          // the page is due to advance
    uint8_t DirecaoSolicitada = 0;        // 1 next page, 255 previous page, 0 none
    bool PreparacaoInterrompida = false;  // Esc came while the page was being prepared
};

class TfrmPlayMain final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPlayMain(QWidget* parent = nullptr);
    ~TfrmPlayMain() override;

    TImagemDePagina* Img1;
    QTimer* Timer1;
    TTemporizadorDaPagina Timer2;
    // mdpSom1 to mdpSom3 (music, effects, narration) at 0 to 2.
    std::array<std::unique_ptr<platform::MediaPlayer>, 3> mdpSom;
    // The single video panel with its device, and the single web panel.
    QWidget* panAVI;
    std::unique_ptr<platform::MediaPlayer> mdpAVI;
    TEstrutObjFilme VideoDaPagina;
    TPainelDoBrowser* panWB;

    TPropriedadesDaPagina Pagina;  // of the page shown
    TEstadoDoLaco Laco;
    // AcaoDoClique, AcaoDeEntrada and AcaoDeSaida of the object under the
    // pointer, as the hover step leaves them.
    TAcoesDoMouse AcoesDoMouse;
    // The memo, rtf, edit, list and gif controls of the page shown.
    TControlesDaPagina Controles;
    TFilasDaPagina Filas;

    // Starts the run; from the first showing, once.
    void FormShow();
    // The page loop's tick (Timer1).
    void Apresentar();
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

    // Navigation: the typed texts of the page are kept, then the page
    // changes when there is one to go to.
    void IrParaPaginaAnterior();
    void IrParaProximaPagina();
    // The key waiting for the loop.
    void ProcessarTeclaPressionada();
    // The page picture's pointer events, in page coordinates.
    void Img1MouseDown(Qt::MouseButton botao, QPoint ponto);
    void Img1MouseMove(QPoint ponto);
    void Img1MouseUp(Qt::MouseButton botao, QPoint ponto);
    // Leaves the project: ends the presentation.
    void SairDoProjeto();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Esc and the window manager reach the closing through closeEvent only.
    void reject() override;
    // Img1's pointer events reach the handlers above through here.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormCreate();
    bool FormCloseQuery();
    // Undoes what creation and the run set up, however the window goes:
    // media, run state (the project lists), interpreter, transition
    // bitmaps, the settings record and the page size. Runs once.
    void EncerrarJanela();
    void IrParaPagina(int indice);

    bool exibida_ = false;
    bool encerrada_ = false;
    // The settings record and the page size as they were when the window
    // was created.
    struct {
        TEstrutPropPrj Propriedades;
        int Largura = 0;
        int Altura = 0;
    } CopiaDasPropriedadesDoProjeto;
};

// Creates the window, shapes it for the project's window style, shows it
// modally from the current page and frees it when it closes.
void ExecutarApresentacao();
