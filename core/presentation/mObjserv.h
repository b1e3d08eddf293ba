#pragma once
// The state of one presentation run, shared by the presentation window, the
// interpreter and the script services: the flags through which scripts and
// navigation steer the page loop, the stacks of projects and return pages,
// the copies of the project lists taken when the run starts, and the texts
// typed into a page's memo, edit and list controls. Also the shaping of the
// presentation window after the project's window style.
//
// A run lasts from IniciarApresentacao to FinalizarApresentacao; the lists
// hold something only meanwhile.

#include "core/mTabelaDeObjetos.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QWidget;
struct TControlesDaPagina;
struct TEstrutPropPrj;

// What the run state and the script services ask of the presentation
// window. The window implements it, so this unit never reaches the window's
// class.
class TJanelaDaApresentacao {
public:
    virtual ~TJanelaDaApresentacao() = default;
    // The window itself; the services find its controls by name.
    virtual QWidget& Formulario() = 0;
    // The control that shows the page picture.
    virtual QWidget& QuadroDaPagina() = 0;
    // The page picture's control shows nothing until a page is put up.
    virtual void LimparQuadroDaPagina() = 0;
    // Leaves the project shown, for the one before on the project stack or,
    // with paraOPrincipal, for the first; the run ends when none is left.
    virtual void SairDoProjeto(bool paraOPrincipal) = 0;
    // Shows another project from the page given, keeping this one on the
    // project stack.
    virtual void SaltarParaOutroProjeto(const QString& caminho, int pagina) = 0;
    // The live controls of the page shown, by kind; none without a page.
    virtual TControlesDaPagina* ControlesDaPagina() { return nullptr; }
    // The page loop rests until it has work: asks it for a tick as soon as
    // it can take one.
    virtual void AgendarPassoDoLaco() {}
};

struct TEstadoDaApresentacao {
    // The window of the current run.
    TJanelaDaApresentacao* JanelaDeApresentacao = nullptr;
    // The shape of a window of style 2 or 3; empty otherwise.
    QRegion RegiaoDaJanela;
    // "key=text" lines, the key being ChaveDoObjeto of the control's object.
    TTabelaDeObjetos TextosDosControles;
    // The page list and object table as they were when the run started.
    QStringList CopiaInicialDaListaDePaginas;
    TTabelaDeObjetos CopiaInicialDaListaDePropriedades;
    // Projects left through a project jump: page as five digits, ":", path.
    QStringList PilhaDeProjetos;
    // Return pages: project-stack depth as three digits, "|", page as five.
    QStringList PilhaDeRetorno;
    // The project stack was found full in this run: projects jump into one
    // another without end, so leaving one would only jump back in.
    bool PilhaEsgotada = false;
    // Sound channels 1 to 3 (at 0 to 2) that restart when they end.
    std::array<bool, 3> RepetirSomCanal{};
    bool PaginaMudou = false;             // the last navigation changed the page
    bool FimDaApresentacao = false;       // the page loop closes the window
    bool PrepararPaginaPendente = false;  // the current page is still to be shown
    // A script asked to leave: the window closes although the project forbids Esc.
    bool SaidaSolicitada = false;
    // A page change or a new display of the page was asked for: the page loop
    // prepares the page instead of moving on by itself.
    bool NavegacaoSolicitada = false;
    // Mail settings of the scripts' mail commands.
    QString ServidorSMTP;
    QString UsuarioSMTP;
    QString SenhaSMTP;
    int AutenticacaoSMTP = 0;  // 1 none, any other value logs in
    uint16_t PortaSMTP = 25;
    // Where the scripts' colour picker starts: the colour chosen last
    // (0x00BBGGRR).
    uint32_t UltimaCorDoSeletor = 0;
    // From IniciarApresentacao to FinalizarApresentacao.
    bool EmExecucao = false;
};
extern TEstadoDaApresentacao Apresentacao;

// What the typed-text store takes from the script services, which know the
// page's controls: the text of the memo, edit or list control of an object
// (memo lines and list items joined by CR LF), and putting one back.
struct TLigacoesDaApresentacao {
    std::function<QString(const QString& nome)> ObterTextoDoControle;
    std::function<void(const QString& nome, const QString& texto)> DefinirTextoDoControle;
};
extern TLigacoesDaApresentacao LigacoesDaApresentacao;

// Back to the state before any run (tests).
void RedefinirApresentacao();

// The page loop prepares the current page (another one, or the same shown
// again) at its next tick, and is woken for it.
void SolicitarPreparacaoDaPagina();
// The page loop closes the window at its next tick, and is woken for it.
void SolicitarFimDaApresentacao();

// Start of a run, from the window's first showing: resets the flags and the
// mail settings and copies the page list and the object table.
void IniciarApresentacao(TJanelaDaApresentacao* janela);
// End of a run: puts the page list and the object table back as they were
// at its start, so nothing a script changed reaches the project, and
// empties the run's lists. Without a run in progress it changes nothing.
void FinalizarApresentacao();

// The window styles 0 to 4 of the project settings. Any other value is
// taken as style 0.
struct TEstiloDeJanela {
    bool Emoldurada;     // 0, 1: a title bar when the project has a title
    bool MenuDoSistema;  // 1: the title bar has the system menu
    bool Moldada;        // 2, 3: no border, cut to the shape of a picture
    bool TelaCheia;      // 4: the whole screen in the project colour, page centred
};
const TEstiloDeJanela& EstiloDeJanela(int estilo);

// Where a style puts the window and the page picture, for a screen and a page.
struct TFormatoDaJanela {
    bool ComBorda = false;
    bool MenuDoSistema = false;
    QString Legenda;
    QPoint Posicao;      // the window on the screen
    QSize Tamanho;       // the window's client area
    QRect AreaDaImagem;  // the page picture in the client area
    bool Moldada = false;
    bool TelaCheia = false;
};
TFormatoDaJanela CalcularFormatoDaJanela(const TEstrutPropPrj& projeto, QSize tela, QSize pagina);

// Hides the window and gives it the border, caption, place and size of the
// project's window style (with the page picture cleared and placed), its
// shape and the stay-on-top setting; shows it again when asked.
void PrepararJanelaDeApresentacao(TJanelaDaApresentacao& janela, bool exibir);
// The window's shape and size for its style: the whole client area, the
// shaped-window picture without the pixels of the project colour (kept in
// RegiaoDaJanela), or the whole screen in the project colour.
void AplicarFormatoDaJanela(QWidget& janela);

// Before a page is left: keeps the texts of its memo, edit and list controls.
void SalvarTextosDaPagina(int pagina);
// After the page's controls are built: puts back what was kept for them.
void RestaurarTextosDaPagina(int pagina);
