/*
 * Keeps picture lists in step between the screen, an optional parallel list and the ini file. The
 * functions hold no state of their own beyond the program's last used folder, which choosing
 * pictures reads and updates. Rows match the parallel list by index, so deletions and moves are
 * applied to both.
 */
#include "editor/wizards/mListaDeFotos.h"

#include "core/mObjpasta.h"
#include "core/mObjvocab.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "support/fExpfilesel.h"

#include <QListWidget>
#include <algorithm>

namespace editor {
namespace {
constexpr int FiltroDeFiguras = 1;
}

QStringList EscolherFotos(const QListWidget& lista) {
    const QString inicial = lista.count() > 0
                                ? paths::folderOf(lista.item(lista.count() - 1)->text())
                                : PastasDoPrograma.UltimaPastaUsada;
    const QString escolhidos = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Archivo"), SeletorAbrir, true, 0,
        TextoDoFiltroDeArquivo(FiltroDeFiguras), inicial, PastasDoPrograma.UltimaPastaUsada);
    // The selector returns the paths in one string split by ";". An empty string gives an empty
    // list, and then the last used folder stays as it was.
    const QStringList arquivos = escolhidos.split(u';', Qt::SkipEmptyParts);
    if (!arquivos.isEmpty()) PastasDoPrograma.UltimaPastaUsada = paths::folderOf(arquivos.first());
    return arquivos;
}

QStringList ItensDaLista(const QListWidget& lista) {
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i) itens.append(lista.item(i)->text());
    return itens;
}

void AcrescentarItens(QListWidget& lista, const QStringList& itens) {
    lista.addItems(itens);
    // Without this an empty list would be asked for row -1.
    if (lista.count() == 0) return;
    lista.clearSelection();
    lista.setCurrentRow(lista.count() - 1);
}

void ExcluirItensSelecionados(QListWidget& lista, QStringList* paralela) {
    // Runs backwards so that a removal shifts only rows already visited: with 1 and 3 selected, 3
    // goes first and 1 keeps its index.
    for (int i = lista.count() - 1; i >= 0; --i) {
        if (!lista.item(i)->isSelected()) continue;
        // takeItem hands ownership to the caller, so the item must be deleted here.
        delete lista.takeItem(i);
        if (paralela && i < paralela->size()) paralela->removeAt(i);
    }
}

void MoverItemSelecionado(QListWidget& lista, int direcao, QStringList* paralela) {
    const int atual = lista.currentRow();
    const int vizinho = atual + direcao;
    // Also covers no current row (-1) and a move past either end.
    if (atual < 0 || vizinho < 0 || vizinho >= lista.count()) return;
    QListWidgetItem* item = lista.takeItem(atual);
    // The target index holds after the removal too: in A, B, C, moving A down leaves B, C, and
    // inserting at 1 gives B, A, C.
    lista.insertItem(vizinho, item);
    // The parallel list may be shorter, so it is swapped only when it has both rows.
    if (paralela && std::max(atual, vizinho) < paralela->size())
        paralela->swapItemsAt(atual, vizinho);
    lista.clearSelection();
    lista.setCurrentRow(vizinho);
}

QStringList LerListaDoINI(const QString& arquivoIni, const QString& secao) {
    QStringList lista;
    const platform::IniFile ini(arquivoIni);
    // Cuts at the first "=" only, so "0=a=b.jpg" gives "a=b.jpg".
    for (const QString& linha : ini.readSectionLines(secao))
        lista.append(linha.contains(u'=') ? linha.section(u'=', 1).trimmed() : linha.trimmed());
    return lista;
}

void GravarListaNoINI(const QString& arquivoIni, const QString& secao, const QStringList& lista) {
    platform::IniFile ini(arquivoIni);
    // Erased first because a shorter list would leave old keys behind: after five entries, writing
    // three would keep "3" and "4".
    static_cast<void>(ini.eraseSection(secao));
    for (int i = 0; i < lista.size(); ++i)
        static_cast<void>(ini.writeString(secao, QString::number(i), lista[i]));
}

}  // namespace editor
