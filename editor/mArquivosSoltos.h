#pragma once
// Files dropped on the editor's desktop: each becomes an object of the
// current page, or the page's music or sound, by its extension.

#include "editor/mEstado.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace editor {

// What a dropped file becomes.
enum class TDestinoDoArquivo {
    Nenhum,
    Imagem,
    Filme,
    Memo,
    MemoRtf,
    Flash,
    Browser,
    Visualizador,
    Som,
};
// By the lower-cased extension, which must be one of a list's entries
// whole; a file without an extension becomes nothing.
TDestinoDoArquivo DestinoDoArquivo(const QString& arquivo);

// Inserts the files in order and gives the name of the last object made,
// "slide" when none was. A new, never-saved project is saved first; when
// the author declines, nothing is inserted and the answer is empty.
QString InserirArquivosSoltos(TEstadoDoEditor& estado, const QStringList& arquivos);

// Makes one widget accept local files dropped from the desktop and reports
// their paths in the order the drop lists them.
class TVexDragDrop : public QObject {
public:
    using TEventoDeArquivos = std::function<void(const QStringList& arquivos)>;
    TVexDragDrop(QWidget& controle, TEventoDeArquivos aoSoltar);
    const QStringList& Items() const { return items_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QStringList items_;
    TEventoDeArquivos aoSoltar_;
};

}  // namespace editor
