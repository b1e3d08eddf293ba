/*
 * Turns files dropped on a widget into contents of the current page. TVexDragDrop watches the
 * widget's drag events and passes the local paths of a drop to its callback; InserirArquivosSoltos
 * takes such a list, settles the saving of a new project first and then inserts file after file.
 * What a file becomes depends on its extension alone, looked up in one fixed table.
 */
#include "editor/mArquivosSoltos.h"

#include "core/mObjdef.h"
#include "editor/mArqfunc.h"
#include "editor/mInserir.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace editor {

namespace {

struct TListaDeExtensoes {
    const char* Extensoes;
    TDestinoDoArquivo Destino;
};
// No extension stands in two rows, so their order does not matter. Entries are lower case, with
// the dot and without blanks around ";", because the lookup compares them exactly.
constexpr TListaDeExtensoes Listas[] = {
    {".bmp;.jpg;.jpeg;.gif;.wmf;.emf;.ico", TDestinoDoArquivo::Imagem},
    {".asf;.avi;.mpe;.mpg;.mpeg;.wmv;.wmx", TDestinoDoArquivo::Filme},
    {".txt;.bat;.ini;.inf;.cfg", TDestinoDoArquivo::Memo},
    {".rtf", TDestinoDoArquivo::MemoRtf},
    {".swf", TDestinoDoArquivo::Flash},
    {".htm;.html;.dhtml;.xhtml;.asp;.jsp", TDestinoDoArquivo::Browser},
    {".pdf;.doc;.docx;.xls;.xlsx;.ppt;.pptx", TDestinoDoArquivo::Visualizador},
    {".mid;.midi;.rmi;.wav;.mp1;.mp2;.mp3", TDestinoDoArquivo::Som},
};

// The object the file became; empty for none.
QString Inserir(TEstadoDoEditor& estado, const QString& arquivo) {
    switch (DestinoDoArquivo(arquivo)) {
        case TDestinoDoArquivo::Imagem:
            return InserirObjImagem(estado, arquivo, TTipoDeFigura::Imagem);
        case TDestinoDoArquivo::Filme:
            return InserirObjFilme(estado, arquivo);
        case TDestinoDoArquivo::Memo:
            return InserirObjMemoDeArquivo(estado, arquivo);
        case TDestinoDoArquivo::MemoRtf:
            return InserirObjMemoRtfDeArquivo(estado, arquivo);
        case TDestinoDoArquivo::Flash:
            return InserirObjFlash(estado, arquivo, TTipoDeDocumento::Flash);
        case TDestinoDoArquivo::Browser:
            return InserirObjBrowser(estado, arquivo);
        case TDestinoDoArquivo::Visualizador:
            return InserirObjFlash(estado, arquivo, TTipoDeDocumento::Visualizador);
        case TDestinoDoArquivo::Som:
            // A sound leaves no object to select, so the empty name lets the caller keep the one
            // it has.
            InserirSomDaPagina(estado, arquivo);
            return QString();
        case TDestinoDoArquivo::Nenhum:
            break;
    }
    return QString();
}

}  // namespace

TDestinoDoArquivo DestinoDoArquivo(const QString& arquivo) {
    const QString sufixo = QFileInfo(arquivo).suffix().toLower();
    // A file without an extension, or one that is only part of an entry
    // (".jp", ".htm" of ".xhtml" aside), would otherwise match.
    if (sufixo.isEmpty()) return TDestinoDoArquivo::Nenhum;
    // suffix() drops the dot, so it is put back: "Foto.JPG" gives "jpg", then ".jpg", found in the
    // first row, hence Imagem.
    const QString extensao = u'.' + sufixo;
    for (const TListaDeExtensoes& lista : Listas)
        if (QString::fromLatin1(lista.Extensoes).split(u';').contains(extensao))
            return lista.Destino;
    return TDestinoDoArquivo::Nenhum;
}

QString InserirArquivosSoltos(TEstadoDoEditor& estado, const QStringList& arquivos) {
    if (VerificarProjetoNovo() && !GarantirProjetoSalvo(estado, false)) return QString();
    QString resultado = NomeDaPagina;
    for (const QString& arquivo : arquivos) {
        const QString nome = Inserir(estado, arquivo);
        // Dropping a picture and then an .mp3 still answers with the picture's name.
        if (!nome.isEmpty()) resultado = nome;
    }
    return resultado;
}

TVexDragDrop::TVexDragDrop(QWidget& controle, TEventoDeArquivos aoSoltar)
    : QObject(&controle), aoSoltar_(std::move(aoSoltar)) {
    // The widget is the parent, so it deletes this filter along with itself.
    controle.setAcceptDrops(true);
    controle.installEventFilter(this);
}

bool TVexDragDrop::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Enter and move events both derive from QDropEvent, so one cast serves. Qt delivers
            // the drop only if the drag was accepted beforehand.
            auto* arrasto = static_cast<QDropEvent*>(evento);
            if (arrasto->mimeData()->hasUrls()) arrasto->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* soltura = static_cast<QDropEvent*>(evento);
            // Items() keeps these paths until the next drop. Web addresses are left out, and a
            // drop with no local file does not reach the callback.
            items_.clear();
            for (const QUrl& url : soltura->mimeData()->urls())
                if (url.isLocalFile()) items_.append(url.toLocalFile());
            soltura->acceptProposedAction();
            if (aoSoltar_ && !items_.isEmpty()) aoSoltar_(items_);
            return true;
        }
        default:
            return QObject::eventFilter(objeto, evento);
    }
}

}  // namespace editor
