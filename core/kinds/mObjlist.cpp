/*
 * Fills a list control from a field that holds either the items themselves or the path of a text
 * file with them, and reports clicks by object name. The action text is not kept with the control:
 * AcaoDaLista looks it up in the current page's object when asked.
 */
#include "core/kinds/mObjlist.h"

#include "core/kinds/mObjcontroles.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "platform/paths.h"
#include "support/fArquivoDeControle.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QListWidget>

QStringList ItensDaLista(const QString& campo) {
    QString texto = RemoverEspacosDosLados(campo);
    ExpandirMacros(texto, true);
    QStringList itens;
    // An existing file wins over the split: "a;b;c" gives three items unless a file answers to
    // that name.
    if (!texto.isEmpty() && QFileInfo(paths::resolve(texto)).isFile()) {
        // A failed read drops whatever lines had arrived and leaves the list empty; the path is
        // not taken as an item.
        if (!ansi::readTextFile(texto, itens, ArquivoDeControleMaximoBytes)) itens.clear();
        return itens;
    }
    SepararTexto(texto, QStringLiteral(";"), itens);
    return itens;
}

void CriarObjetoList(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                     TControlesDoTipo& listas,
                     const std::function<void(const QString& nome)>& aoCliquear) {
    using namespace CampoList;
    auto* lista = new QListWidget(&janela);
    PrepararControle(*lista, nome);
    DefinirItensDaLista(*lista, ItensDaLista(campos.Campo(Itens)));
    lista->setGeometry(LimitesDoObjeto(campos));
    lista->setFont(FonteDosCampos(campos, Fonte));
    const QColor corDaFonte = campos.Cor(CorDaFonte);
    ColorirControle(*lista, campos.Cor(CorDaLista), &corDaFonte);
    DefinirContorno(*lista, campos.Inteiro(Contorno) == 1);
    // Sorting comes after the items are in, so it has the whole list to order.
    OrdenarLista(*lista, campos.Inteiro(Ordenar) != 0);
    lista->setSelectionMode(campos.Inteiro(MultiSelecao) != 0 ? QAbstractItemView::MultiSelection
                                                              : QAbstractItemView::SingleSelection);
    listas.Adicionar(lista, nome, campos.Campo(Visivel));
    // Name and callback are captured by value because the parameters are gone by the time of a
    // click. With the list as context, the connection ends when the list is destroyed.
    QObject::connect(lista, &QListWidget::itemClicked, lista,
                     [nome, aoCliquear] { aoCliquear(nome); });
}

// An object that cannot be read and one with a blank action both give an empty string, so callers
// have one case to test.
QString AcaoDaLista(const QString& nome) {
    const std::optional<TCamposDoObjeto> objeto = LerObjeto(Modelo.Vista.PaginaAtual, nome);
    if (!objeto) return {};
    const QString acao = objeto->Campo(CampoList::Acoes);
    return TextoEmBranco(acao) ? QString() : acao;
}
