#pragma once
// Building a photo album into the open project: one new page per picture
// with the album's background, transition and timing, the picture centred
// in a box, the album and photo titles, the navigation buttons with their
// action scripts, and the music on the first picture's page. The wizard
// (mAlbum) gathers the choices; these routines only build.

#include "editor/mEstado.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace editor {

// What the wizard's three steps chose, with the defaults of a first run.
struct TConfigDoAlbum {
    QStringList Imagens;
    QStringList Titulos;  // parallel to Imagens
    int Efeito = 0;       // list position; k >= 1 is image effect k + 4
    QString MascaraAlfa;
    bool TituloDoAlbum = true;
    QString TextoDoTituloDoAlbum = QStringLiteral("Mi álbum");
    bool TituloDaFoto = true;
    QString CorInicial = QStringLiteral("000080");
    QString CorFinal = QStringLiteral("0000FF");
    int Gradiente = 6;
    QString PapelDeParede;
    int Transicao = 2;  // transition list position, as the page stores it
    int Velocidade = 3;
    int Avanco = 1;  // 0 manual, 1 automatic
    int DuracaoMs = 5000;
    int EstiloDosBotoes = 3;   // 0 none, 1 to 5
    int PosicaoDosBotoes = 3;  // 0 top, 1 bottom, 2 left, 3 right
    QString Musica;
    bool InserirAntes = false;  // before the current page, or after the last
};

// A picture's size, (-1, -1) when it cannot be read.
QSize ObterTamanhoDaImagem(const QString& arquivo);
// The box a picture gets on the page: 60 % of the page's other side for a
// portrait picture (so it keeps a portrait shape), 80 % of the page for
// any other.
QSize CalcularTamanhoDaFoto(QSize foto, QSize pagina);
// The wallpaper style for a wallpaper of that size: 2 tiled, 1 stretched,
// 0 centred.
int EstiloDoPapelDoAlbum(QSize papel, QSize pagina);
// The font size of a title on a page of the width: base at 800 pixels,
// kept within 4 to 250.
int TamanhoDoTitulo(int larguraDaPagina, int tamanhoBase);
inline constexpr int TamanhoDoTituloDoAlbum = 26;
inline constexpr int TamanhoDoTituloDaFoto = 14;

// The album: the pages made for the pictures that exist, in list order;
// stops at a page or picture that cannot be made. `progresso` hears the
// picture counter. The caller takes the undo snapshot. Gives the number of
// pages made.
int CriarAlbum(TEstadoDoEditor& estado, const TConfigDoAlbum& config,
               const std::function<void(int)>& progresso = {});

// The navigation buttons' actions: the click scripts in button order and
// the enter action (empty without the enter sound). Copies the two sounds
// into the data folder and writes the scripts; scripts that exist already
// with another content (the author edited them after an earlier album) are
// replaced only when the author agrees.
struct TAcoesDosBotoes {
    QStringList Cliques;
    QString Entrada;
};
TAcoesDosBotoes PrepararAcoesDosBotoes();
// The buttons on the current page in the style and position chosen; false
// when a button picture cannot be read.
bool InserirBotoes(const TConfigDoAlbum& config, const TAcoesDosBotoes& acoes);

// The prefix of the button pictures of a style in the clip-art's "btn"
// folder; empty for style 0.
QString PrefixoDoEstiloDeBotao(int estilo);

}  // namespace editor
