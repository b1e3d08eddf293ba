#pragma once
// The "prog" kind: an invisible object that binds an action file to a key of
// the keyboard, and whose action file the other scripts of its page can
// include with ProgExec("name"). The editor's design view shows it as a
// small marker with its name.

#include <QImage>
#include <QString>
#include <QStringList>

class TCamposDoObjeto;

// Fields of a "prog" line. The object has a position (of its marker) but
// no size.
namespace CampoProg {
enum : int {
    MostrarObjeto = 0,  // above 0: the design view shows the marker
    Esquerda = 1,
    Topo = 2,
    TeclaDeAtalho = 3,  // an entry of the hot-key vocabulary
    Acoes = 4,          // the action file
};
}

// The virtual-key code of a hot-key entry: 1 to 26 A to Z, 27 to 36 the
// digits, then Up, Down, Left, Right, Home, End, Shift, Ctrl, Alt, Ins, Del
// and SpaceBar; 0 (no key) for 0 and anything else.
int CodigoDaTeclaDeAtalho(int entrada);

// The action file of the first prog object of the current page, in drawing
// order, bound to the key; empty when none is (and always for code 0, which
// stands for no key).
QString ObterArquivoDeAcaoDaTecla(int codigoDaTecla);

// Replaces every line that calls ProgExec with the trimmed text of the named
// prog object's action file, as one entry holding line breaks. The name is
// an expression evaluated as the script would. Only the lines given are
// searched: included text is never expanded again, so a prog that includes
// itself, directly or through another, costs one level and no more. A line
// whose name does not evaluate, names no prog object of the current page or
// whose file cannot be read stays as it is. Comment lines ("#") are left.
void ExpandirChamadasProgExec(QStringList& linhas);

// The object's hit-test extent: its name measured in Tahoma 8 regular.
void MedirLegendaDoProg(const QString& legenda, int& largura, int& altura);

// Editor only: the design-view marker of a prog object, drawn from its
// fields into the page picture when its marker field is on: the legend
// white on a black box that starts at the object's position.
void DesenharMarcadorProg(QImage& pagina, const TCamposDoObjeto& objeto, const QString& legenda);
