#pragma once
// Inserting objects on the current page: each kind with its default
// fields, then what depends on its source (a media file copied into the
// project's data folder, the picture's or video's size, a typed text or a
// preset's formatting and actions, the system clipboard). Every insertion
// is one undoable change and gives the new object's name, empty when
// nothing was inserted; the caller redraws with it.

#include "core/mObjdef.h"
#include "editor/mEstado.h"

#include <QSize>
#include <QString>

namespace editor {

// The clipboard's plain text becomes a texto object of at most this many
// characters.
inline constexpr int TamanhoMaximoDoTexto = 800;

// The common step: the undo snapshot, then the object with the fields,
// made current. No free name is reported and gives "".
QString InserirObjeto(TEstadoDoEditor& estado, const QString& tipo, const QString& campos);
// A kind inserted with nothing but its default fields (edit, link, label,
// list, prog).
QString InserirObjetoPadrao(TEstadoDoEditor& estado, TTipoDeObjeto tipo);

// Preset 0 is a plain text; 1 to 10 are the text presets of the text
// tool's menu (titles, body, menu item, return, address, dates, variable),
// which ask for their text first.
QString InserirObjTexto(TEstadoDoEditor& estado, int preset);
QString InserirObjShape(TEstadoDoEditor& estado);

// Asks whether the new memo is a new document (Yes: InserirObjMemoNovo) or
// an existing file (No: InserirObjMemoDeArquivo, through the file dialog);
// Cancel inserts nothing.
QString InserirObjMemo(TEstadoDoEditor& estado);
// A memo whose text is typed in the text editor at once; it stays only when
// the editor saved its file, otherwise it is removed again and "slide" (the
// page) is current and returned.
QString InserirObjMemoNovo(TEstadoDoEditor& estado);

// The file routines take the given file, or ask for one when it is blank
// or does not exist; cancelling inserts nothing.
QString InserirObjMemoDeArquivo(TEstadoDoEditor& estado, const QString& arquivo);
QString InserirObjMemoRtfDeArquivo(TEstadoDoEditor& estado, const QString& arquivo);
enum class TTipoDeFigura { Imagem, Panoramica, Gif };
// Several files, ";"-separated, are inserted under one undo snapshot; the
// last one becomes current.
QString InserirObjImagem(TEstadoDoEditor& estado, const QString& arquivos, TTipoDeFigura tipo);
// One video per page: a second one asked for is refused with a message,
// a dropped one (a file given) silently.
QString InserirObjFilme(TEstadoDoEditor& estado, const QString& arquivo);
enum class TTipoDeDocumento { Flash, Visualizador };
QString InserirObjFlash(TEstadoDoEditor& estado, const QString& arquivo, TTipoDeDocumento tipo);
// One browser per page; a given file is named as it is, never copied.
QString InserirObjBrowser(TEstadoDoEditor& estado, const QString& arquivo);
// A sound file becomes the page's music (MIDI) or its sound channel.
void InserirSomDaPagina(TEstadoDoEditor& estado, const QString& arquivo);

// Pastes the system clipboard's text (plain or formatted, as the author
// answers) or picture; the project must be saved first.
QString ColarDaAreaDeTransferencia(TEstadoDoEditor& estado);

// Asks whether the new rich-text memo is a new document, written in the
// rich-text editor (an object whose editor was left without saving is
// removed again and the page becomes current), or an existing file.
// Cancelling inserts nothing.
QString InserirObjMemoRtf(TEstadoDoEditor& estado);

// The size a picture (or a Flash or viewer document) gets on the page:
// its own, or, with the preference, scaled from the screen to the page.
QSize TamanhoProporcional(const TEstadoDoEditor& estado, QSize tamanho);
// A pan picture shows half of that, each side within 32 .. the page's.
QSize TamanhoDaPanoramica(const TEstadoDoEditor& estado, QSize figura);

}  // namespace editor
