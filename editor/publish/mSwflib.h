#pragma once
// The SWF slide show of a project's pages: one picture per page, faded in
// when the page has a transition, held for the page's duration or until a
// navigation button is pressed, with the HTML page that embeds the movie.
// The file is SWF version 4, uncompressed.

#include "editor/publish/mExportpag.h"
#include "editor/publish/mSwfbits.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace editor {

// The records of one movie in the order they were added; character ids
// count from 1 in the order the definitions are made.
struct TColecaoSWF {
    QList<QByteArray> Registros;
    int ProximoId = 1;
    int Quadros = 0;  // ShowFrame records so far
};

// What a navigation button does on release, with its frame value f.
enum class AcaoDoBotaoSWF {
    Voltar = 1,        // PreviousFrame f times, then Play
    Avancar = 2,       // NextFrame f times, then Play
    Tocar = 3,         // Play
    Parar = 4,         // Stop
    IrETocar = 5,      // GotoFrame(f), then Play
    IrParaQuadro = 6,  // GotoFrame(f)
};

// The colour value is the system's, laid out 0x00BBGGRR.
void DefinirCorDeFundoSWF(TColecaoSWF& colecao, uint32_t cor);
void ExibirQuadrosSWF(TColecaoSWF& colecao, int n);
// A Stop action and the frame it stops on.
void AdicionarAcaoParar(TColecaoSWF& colecao);
// Places a new character at the depth, or, with id 0, changes the one there.
void PosicionarObjetoSWF(TColecaoSWF& colecao, int id, const std::optional<MatrizSWF>& matriz,
                         const std::optional<TransformacaoDeCorSWF>& cor, int profundidade);
// n frames in which the character's alpha grows by round(255 / n) a frame.
void AdicionarEsmaecimento(TColecaoSWF& colecao, int id, int profundidade, int n);
// The JPEG stored as it is and a rectangle filled with it at the area;
// returns the rectangle's character id.
int AdicionarImagemJPEG(TColecaoSWF& colecao, const QByteArray& jpeg, const QRect& area);
struct FigurasDoBotao {
    QByteArray Normal;     // JPEG shown while the pointer is away or pressing
    QByteArray Destacada;  // JPEG shown while the pointer is over the button
};
void AdicionarBotaoDeNavegacao(TColecaoSWF& colecao, const FigurasDoBotao& figuras,
                               const QRect& area, int profundidade, AcaoDoBotaoSWF acao,
                               int quadro);
// The movie file of the collection; false when it cannot be written.
bool GravarArquivoSWF(const TColecaoSWF& colecao, const QString& arquivo, QSize tamanho,
                      int quadrosPorSegundo);

// The four navigation buttons, in this order.
enum BotaoDoFilme { BotaoPausar, BotaoTocar, BotaoProximo, BotaoAnterior, QuantidadeDeBotoes };

// A button's up and over pictures, as JPEG files; a button is left out
// when either name is blank or either file cannot be read.
struct ArquivosDoBotao {
    QString Normal;
    QString Destacada;
};

struct TFilmeSWF {
    PaginasParaExportar Paginas;
    QStringList Transicoes;  // each page's transition field, in page order
    QStringList Duracoes;    // each page's duration field, in milliseconds
    QString Arquivo;         // the movie file to write
    QRect Area;              // where the page pictures go; its size is the movie's
    std::array<ArquivosDoBotao, QuantidadeDeBotoes> Botoes;
    QSize tamanhoDoBotao{29, 21};
    int QuadrosPorSegundo = 20;  // 1 to 120
    int Qualidade = 50;          // of the page pictures' JPEG data, 1 to 100
};

// Builds and writes the whole movie.
ResultadoDaExportacao CriarFilmeSWF(const TFilmeSWF& filme);

// The HTML page that embeds the movie at its size, beside it in the same
// folder; false when it cannot be written. Browsers have no Flash plug-in
// any more: the page loads the Ruffle web player from the folder "ruffle/"
// beside it, which plays the movie in the plug-in's place.
bool GravarPaginaHTMLDoFilme(const QString& arquivoHtml, const QString& arquivoDoFilme,
                             QSize tamanho);
// A page opened from the disk may load scripts but fetch no file, so the
// page reads each file Ruffle fetches (its WebAssembly module, the movie)
// from the file's script form, the file's name followed by ".js", which
// hands over the file's bytes deflated (zlib) in base64. A web server
// serves the same form, so a file travels once, at about half the
// module's size. Writes the form of arquivo into pasta; false when it
// cannot be read or written.
bool GravarFormaDeScript(const QString& arquivo, const QString& pasta);

}  // namespace editor
