#pragma once
// The queued kinds (flash, pan and viewer) become controls only after the
// page's transition: while the page is composed, each object's fields are
// kept in its kind's queue, and the controls are made from the queues.

#include <QString>
#include <QStringList>

class TCamposDoObjeto;
// An entry: the fields, each followed by "|", then the object name and "|".
QString EntradaDaFila(const QStringList& campos, const QString& nome);

struct TEntradaDaFila {
    QStringList Campos;
    QString Nome;
    QString Campo(int indice) const { return Campos.value(indice); }
    int Inteiro(int indice) const;
    // Field 0 with folder macros and variables expanded; "" when no file is
    // there.
    QString ArquivoExistente() const;
};
TEntradaDaFila LerEntradaDaFila(const QString& entrada);

// The page's queues, in drawing order.
struct TFilasDaPagina {
    QStringList Flash;
    QStringList Pan;
    QStringList Viewer;
    void Limpar();
};

// Queues the object whose fields are in CamposDoObjetoAtual.
void EnfileirarObjeto(QStringList& fila, const QString& nome, const TCamposDoObjeto& campos);
