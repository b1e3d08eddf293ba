#pragma once
// Active objects and action files.
//
// Action files: how an action (a page's entry or exit, an object's click,
// enter or leave, a hot key) is run, and the editor's routines that write
// and extend action files in the data folder.
//
// Active objects: the painted kinds "texto", "image", "link" and "button"
// react to the pointer in a presentation. This unit keeps the current
// page's hit-test table (Modelo.Vista.AreasDosObjetos, topmost object first), the
// hover state, and the hint balloon and highlight drawn on the visible page
// picture over saved pixels. Every decision works on pictures, so it runs
// without a window; the presentation window hands it the pointer and
// repaints.

#include "core/mObjdef.h"

#include <QImage>
#include <QRect>
#include <QString>

class TCamposDoObjeto;

// Action files

// Runs an action file: clears NavegacaoSolicitada (so the caller can tell
// whether the action changed or redisplayed the page), loads the file,
// inlines its ProgExec calls and runs it. A missing file does nothing, and
// a failure inside the script ends the rest of it silently.
void ExecutarArquivoDeAcao(const QString& arquivo);

// The editor's writers. Their folder is the data folder, or the projects
// folder when the data folder does not exist; file errors are swallowed
// and the path meant is still returned. Files are replaced only once
// wholly written (Windows-1252, CR LF).
//
// Writes the text and a line break as the whole file named by the file
// part of `nome`, its extension made ".vxs". With criarNovo, when that
// file does not exist yet, a new owned "_scr" name is used instead.
QString GravarArquivoDeAcao(const QString& nome, const QString& texto, bool criarNovo);
// Adds a line to an action file: a negative index appends it, any other
// inserts it before the line of that zero-based index. A blank name gets a
// new owned "_scr" file, created empty first. A missing file or an index
// past the end leaves everything as it was.
QString InserirLinhaNoArquivoDeAcao(const QString& nome, const QString& linha, int indice);
// A copy of an existing file in the data folder under a new owned name
// (project prefix, suffix, five-digit counter, extension with its dot), for
// duplicated objects. A blank or missing source, or a failed copy, gives
// the trimmed source back, so no object is left naming a file that is not
// there.
QString CopiarArquivoParaPastaDeDados(const QString& origem, const QString& sufixo,
                                      const QString& extensao);

// Hit testing

// Rebuilds Modelo.Vista.AreasDosObjetos for the current page: one entry per
// object, hidden and windowed ones included, the last drawn first. Sized
// kinds are hit within their size, a texto within its stored text as
// measured in its font (no variables, no "#13" breaks), a label within the
// 20 x 20 box at its origin, a prog within its name in Tahoma 8; the page
// itself nowhere.
void MontarAreasDosObjetos();
// The bounds of one object of the current page by the same rule (right
// and bottom the first pixels outside); -1 on every side for the page
// and for a name without a line.
TRetangulo LimitesDoObjeto(const QString& nome);
// The topmost object whose bounds hold the point (edges included), its
// bounds left in Modelo.Vista.RetanguloDoObjetoSelecionado; "slide" when none
// does (the stored bounds then stay).
QString ObterObjetoNaPosicao(int x, int y);

// Hover state

struct TObjetoAtivo {
    QRect RetanguloDaDica;      // where the balloon is
    QRect RetanguloDoDestaque;  // where the highlighted object is
    QImage FundoDaDica;         // page pixels from under the balloon
    QImage FundoDoDestaque;     // page pixels from under the highlighted object
    bool DicaVisivel = false;
    bool DestaqueVisivel = false;
    bool NovoObjetoAtivo = false;  // the last hover step entered a new active object
    bool SaidaPendente = false;    // the last hover step left an active object
    QString NomeDoObjetoAtivo;     // the active object under the pointer, "slide" for none
    // Kept from entering the object until it is left.
    QString AcaoDeSaidaDoObjetoAtivo;
};
extern TObjetoAtivo ObjetoAtivo;
// Empty: no name, no balloon, no highlight (tests).
void RedefinirObjetoAtivo();

// The action files the hover step hands its caller, which keeps them
// between steps: a step within the same object leaves them as they were.
struct TAcoesDoMouse {
    QString Clique;
    QString Entrada;
    QString Saida;
};

// The hover step for a pointer position in page coordinates, `tela` being
// the visible page picture. Only the topmost object at the point counts; it
// is active when it is a visible texto, image, link or button. Entering one
// takes the highlight and the balloon of the one before away, gives its
// click and enter actions (and the left one's leave action), paints it
// highlighted into the page bitmap when its switch is on and shows that on
// `tela`, and draws its hint 10 pixels below and right of the point. Leaving
// for no active object puts the picture back and gives only the leave
// action. The caller runs the enter action when NovoObjetoAtivo is set and
// the leave action when SaidaPendente is.
void ProcessarObjetoSobOMouse(QImage& tela, int x, int y, TAcoesDoMouse& acoes);

// The balloon, for the object of the fields: placed at (x, y), kept on the
// page, its pixels saved; only when the object has a hint.
void SalvarFundoDaDica(QImage& tela, const QString& nome, const TCamposDoObjeto& objeto, int x,
                       int y);
// Draws RetanguloDaDica in the colour (RRGGBB text) with a black frame and
// the text ("#13" a line break, macros and variables expanded) in black
// Tahoma of the size, from (x, y).
void DesenharDica(QImage& tela, int x, int y, const QString& texto, const QString& cor,
                  int tamanho);
void RestaurarFundoDaDica(QImage& tela);
// Saves the pixels under the object (the bounds in
// Modelo.Vista.RetanguloDoObjetoSelecionado) when its highlight switch is on.
void SalvarFundoDoDestaque(QImage& tela, const QString& nome, const TCamposDoObjeto& objeto);
void RestaurarFundoDoDestaque(QImage& tela);
// The presentation window's closing frees the saved pixels; nothing is
// shown as saved any more.
void LiberarBitmapDaDica();
void LiberarBitmapDoDestaque();
