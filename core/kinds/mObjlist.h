#pragma once
// The "list" kind: a list box on the presentation window whose click runs
// the object's action file.

#include <QString>
#include <QStringList>
#include <functional>

class TCamposDoObjeto;
class QWidget;
struct TControlesDoTipo;

namespace CampoList {
enum : int {
    Itens = 0,
    Fonte = 5,  // then size and style
    CorDaFonte = 8,
    CorDaLista = 9,
    Contorno = 10,
    Ordenar = 11,
    MultiSelecao = 12,
    Visivel = 13,
    Acoes = 14,
};
}

// The items of an Itens field: trimmed and expanded, the lines of the file
// it names when there is one (none when it is larger than a page control
// takes, support/fArquivoDeControle.h), else the text split at ";".
QStringList ItensDaLista(const QString& campo);

// A click on any item calls aoCliquear with the object's name.
void CriarObjetoList(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& listas,
                     const std::function<void(const QString& nome)>& aoCliquear);

// The action file of the current page's list object, "" when it has none.
QString AcaoDaLista(const QString& nome);
