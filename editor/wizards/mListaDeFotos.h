#pragma once
// What the album and animation wizards share about their picture lists:
// choosing pictures, deleting and moving the selected entries (with a
// parallel list of titles when there is one), and keeping a list in a
// section of the editor's ini file.

#include <QString>
#include <QStringList>

class QListWidget;

namespace editor {

// The file selector for several pictures, starting at the folder of the
// last listed picture (the last used folder when there is none); the
// first chosen file's folder becomes the last used folder. Empty when
// cancelled.
QStringList EscolherFotos(const QListWidget& lista);
// The list's entries in order.
QStringList ItensDaLista(const QListWidget& lista);
// Appends the entries and selects the last one.
void AcrescentarItens(QListWidget& lista, const QStringList& itens);
// Removes the selected entries, and the same entries of the parallel list.
void ExcluirItensSelecionados(QListWidget& lista, QStringList* paralela = nullptr);
// Exchanges the current entry with the one above (-1) or below (+1).
void MoverItemSelecionado(QListWidget& lista, int direcao, QStringList* paralela = nullptr);

// The values of a section's lines in file order (a line without "=" taken
// whole); and the section written afresh with keys "0", "1", ... Failures
// are ignored.
QStringList LerListaDoINI(const QString& arquivoIni, const QString& secao);
void GravarListaNoINI(const QString& arquivoIni, const QString& secao, const QStringList& lista);

}  // namespace editor
