#pragma once
// Finding and replacing over the whole project, without a window: the
// texts the pages show (texts, labels, list items, edit values and button
// captions), the addresses the browser objects open, or the font names.
// Which fields those are comes from the kinds' field tables, by caption.

#include "editor/mEstado.h"

#include <QList>
#include <QString>

namespace editor {

enum class TAlvoDaBusca { Textos, Hiperenlaces, Fontes };

struct TCriterioDeBusca {
    TAlvoDaBusca Alvo = TAlvoDaBusca::Textos;
    QString Procurar;  // an empty one finds nothing
    QString Substituir;
    bool DiferenciarMaiusculas = false;
};

// A field that holds the search text: texts and addresses hold it
// anywhere, a font field is the whole font name.
struct TOcorrencia {
    int Pagina = 0;
    int Ordem = 0;  // the object's place in its page's list
    QString Objeto;
    int Campo = 0;
    bool operator==(const TOcorrencia&) const = default;
};

// Every field that holds the search text, by page, then object order, then
// field.
QList<TOcorrencia> LocalizarNoProjeto(const TCriterioDeBusca& criterio);

// Replaces in the one field as one undo step; the number of replacements,
// 0 when the field no longer holds the search text or the result would not
// fit it.
int SubstituirNaOcorrencia(TEstadoDoEditor& estado, const TCriterioDeBusca& criterio,
                           const TOcorrencia& ocorrencia);

// Replaces in every field as one undo step (none when nothing changes); the
// number of replacements. A "|" of the replacement is stored as "!", since
// it separates a project line's fields; a field the result would not fit
// is left as it was; a font is never replaced by a blank name.
int SubstituirNoProjeto(TEstadoDoEditor& estado, const TCriterioDeBusca& criterio);

}  // namespace editor
