#pragma once
// Global definitions of the presentation core: the kind words, the project
// settings record, the catalogue row, and the in-memory project that every
// window of both programs shares for the whole run (the five lists, the page
// bitmap, the custom cursors and the globals of the current page).
//
// The model lives in the one struct `Modelo`, grouped by what each part is:
// the document, its undo copies, the view state and the catalogue.
// `CriarObjetosGlobais` gives it its start-up state, `LiberarObjetosGlobais`
// frees it at shut-down; a new or loaded project resets the parts it owns
// through its own routines.

#include "core/mPagina.h"
#include "core/mTabelaDeObjetos.h"

#include <QCursor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

// The kinds in catalogue order: the order of the property tables and of the
// kind tests. "slide" is the page itself, the other 17 are object kinds.
enum TTipoDeObjeto : int {
    TipoSlide,
    TipoTexto,
    TipoMemo,
    TipoRtf,
    TipoEdit,
    TipoShape,
    TipoImage,
    TipoVideo,
    TipoLink,
    TipoFlash,
    TipoLabel,
    TipoPan,
    TipoList,
    TipoProg,
    TipoBrowser,
    TipoButton,
    TipoGif,
    TipoViewer,
};
inline constexpr int QuantidadeDeTipos = 18;
inline constexpr std::array<const char*, QuantidadeDeTipos> NomesDosTiposDeObjeto = {
    "slide", "texto", "memo", "rtf",  "edit", "shape",   "image",  "video", "link",
    "flash", "label", "pan",  "list", "prog", "browser", "button", "gif",   "viewer",
};

// Edges as the system stores them: right and bottom are left + width and
// top + height (not QRect's last pixel).
struct TRetangulo {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRetangulo&) const = default;
};

// The project settings record. Copied whole by value: the presentation
// window and publishing save it and put it back, the key and screensaver
// state included. Text limits are those of the project file and dialogs.
struct TEstrutPropPrj {
    QString ArquivoDoProjeto;  // full path, at most 200 characters
    QString PastaDoProjeto;    // the value of "@projectdir@", ends in a separator
    QString PastaDeDados;      // at most 200 characters
    QString PastaBase;         // the data folder derives from it
    QString TituloDaJanela;    // at most 100 characters
    int EstiloDaJanela = 0;    // 0 to 4; 4 is full screen with the page centred
    QString ImagemDaJanela;    // picture shaping the window in styles 2 and 3
    QString CorDaJanela;       // RRGGBB
    QString ArquivosDeFontes;  // font file names, each followed by "|"
    QString FamiliasDeFontes;  // font family names, each followed by "|"
    int Largura = 0;           // page size in pixels
    int Altura = 0;
    int PaginaMarcada = 0;       // page of the return key, -1 for none
    QPoint PontoInicialDoMouse;  // screensaver mode; (-1, -1) not yet seen
    uint16_t UltimaTecla = 0;    // virtual-key code of the last key pressed
    uint16_t TeclaPendente = 0;  // key waiting for the page loop, 0 for none
    bool AjustarATela = false;
    bool PermitirEsc = false;
    bool IgnorarAvisos = false;
    bool LimparVariaveisAoIniciar = false;
    bool PararSomAoFinal = false;
    bool ModoProtetorDeTela = false;
    bool MenuDoBrowser = false;
    bool MenuDoFlash = false;
    bool SempreVisivel = false;
    QDateTime InicioDaApresentacao;  // null until the editor's first presentation
    std::chrono::milliseconds DuracaoDaApresentacao{0};
};

// One row of the property catalogue; a row's index is its field index.
struct TEstrutPropObj {
    QString Legenda;          // Spanish caption, at most 30 characters
    QChar TipoDeEditor;       // C colour, E number, L list, M multi-line, X line, P file
    int Dica = 0;             // zero-based hint text
    int TabelaDeValores = 0;  // vocabulary id of an L row, 0 for none
    int TipoDeBusca = 0;      // browse action; negative: a double-click edits instead
    int TamanhoMaximo = 0;
    QString Valor;   // default when the table is filled, then the grid's current value
    QString Minimo;  // bounds as text, at most 8 characters, empty for none
    QString Maximo;
    int FiltroDeArquivo = 0;  // one-based file filter, 0 for none
    int TipoDeEdicao = 0;     // edit action
};
using TTabelaDePropriedades = QList<TEstrutPropObj>;

// The descriptor last fetched, plus the value before the current edit,
// which only the editor's property grid writes.
struct TDescritorAtual : TEstrutPropObj {
    QString ValorAnterior;
};

// One hit-test entry of the current page (built by the active objects).
struct TAreaDeObjeto {
    QString Nome;  // at most 15 characters
    TRetangulo Retangulo;
};

// The open project itself: what the project file holds.
struct TDocumento {
    QStringList ListaDePaginas;            // one entry per page: names each followed by ";"
    TTabelaDeObjetos ListaDePropriedades;  // the object table, one property line per object
    TEstrutPropPrj PropriedadesDoProjeto;
};

// The one-level undo copies of the two lists (and publishing's save and
// restore of them).
struct TCopiasDoDocumento {
    QStringList CopiaDaListaDePaginas;
    TTabelaDeObjetos CopiaDaListaDePropriedades;
};

// What a program shows of the document: the page in use and its picture,
// the hit areas, the selection, the sizes and the custom cursors.
struct TEstadoDaVista {
    QStringList CamposDoObjetoAtual;  // the cursor: fields of the object last read
    QImage ImagemDaPagina;            // Format_RGB32, sized to the page
    QHash<int, QCursor> Cursores;     // the custom cursors by number
    int PaginaAtual = 0;              // zero-based; every cursor lookup uses it
    QString ObjetoSelecionado;        // "slide" is the page
    TRetangulo RetanguloDoObjetoSelecionado;
    int LarguraDaPagina = 0;  // page in use, after the player's fit to screen
    int AlturaDaPagina = 0;
    int LarguraDaTela = 0;  // screen size taken when a new project is set up
    int AlturaDaTela = 0;
    QList<TAreaDeObjeto> AreasDosObjetos;
};

// The property catalogue.
struct TCatalogo {
    // One table per kind, indexed by TTipoDeObjeto; filled from the field tables.
    std::array<TTabelaDePropriedades, QuantidadeDeTipos> TabelasDePropriedades;
    TDescritorAtual DescritorAtual;
};

// Each part can be reset on its own (tests assign it a fresh value).
struct TModeloDoProjeto {
    TDocumento Documento;
    TCopiasDoDocumento Copias;
    TEstadoDaVista Vista;
    TCatalogo Catalogo;
};
extern TModeloDoProjeto Modelo;

// What the core does differently in the two programs. Each program sets
// RegrasDoPrograma at start-up; the default value is the editor's.
enum class TRegraDaPastaDeDados {
    // "<name>__%data%" beside the project file.
    DoEditor,
    // "%data%" in the base folder, kept once it holds the token, so a
    // published application and every project it jumps to share one.
    DoPlayer,
};
struct TRegrasDoPrograma {
    TRegraDaPastaDeDados PastaDeDados = TRegraDaPastaDeDados::DoEditor;
    // A page larger than the screen is fitted to it when the project allows.
    bool AjustarPaginaATela = false;
    // The project's setting may silence the warning about the font size.
    bool AvisosConformeOProjeto = false;
    // Esc and closing the window end a presentation only when the project
    // allows Esc (or a script asked to leave).
    bool EscConformeOProjeto = false;
    // The caption of the presentation's go-to-page box (UTF-8).
    const char* TituloDoSaltoDePagina = "Ir a Página";
    // The prompt of the presentation's find-text dialog (UTF-8).
    const char* RotuloDaPesquisa =
        "Teclee el &texto que usted quiere encontrar en esta presentación";
};
extern TRegrasDoPrograma RegrasDoPrograma;

// Gives the model its start-up state (which also resets it for tests),
// registers the custom cursors and resolves the system folders through the
// given routine, which throws on failure. False when any step throws.
[[nodiscard]] bool CriarObjetosGlobais(
    const std::function<void()>& inicializarPastasDoSistema = {});
// Frees the lists, the page bitmap and the cursors (at shut-down).
void LiberarObjetosGlobais();

// The page sizes a project may have, in the editor and the player alike:
// any screen up to an 8K one gives a page of its own size. The page bitmap
// and the transitions' copies of it are allocated from these numbers, so
// the area is bounded too (a page 7680 pixels on each side would take a
// quarter gigabyte a copy).
inline constexpr int MenorLadoDaPaginaPx = 70;
inline constexpr int MaiorLadoDaPaginaPx = 7680;
inline constexpr qint64 MaiorAreaDaPaginaPx = qint64(7680) * 4320;
[[nodiscard]] bool LadoDaPaginaAceito(int ladoPx);
[[nodiscard]] bool TamanhoDaPaginaAceito(int larguraPx, int alturaPx);
// The page a screen of this size gives: its own size, brought within the
// bounds above, keeping its proportions when it is too large.
QSize TamanhoDaPaginaParaATela(QSize tela);

// A new white page bitmap of the given size.
void DimensionarImagemDaPagina(int larguraPx, int alturaPx);

// The cursor registered under a number: a custom cursor, or one of the
// platform's own numbers that the cursor vocabulary uses (-1 none, 0 default,
// -3 cross, -10 up arrow, -11 hourglass, -21 hand); the default otherwise.
QCursor ObterCursor(int numero);
