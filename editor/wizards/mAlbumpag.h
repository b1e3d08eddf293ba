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

// A navigation button: its picture's name in the clip-art's "btn" folder
// (a style's prefix goes before it) and the lines its click script runs.
struct TBotaoDeNavegacao {
    QString Figura;
    QStringList Linhas;
};

// The buttons' actions: the click scripts in button order and the enter
// action (empty without an enter sound).
struct TAcoesDosBotoes {
    QStringList Cliques;
    QString Entrada;
};

// How a set of navigation buttons' scripts are written: each click script
// is named by the project's prefix, `Prefixo` and its picture's name, the
// enter script by the project's prefix and `NomeDaEntrada`; every click
// first plays `SomDoClique` and the enter script plays `SomDaEntrada`
// (files of the data folder, empty for none; a sound outside the data
// folder would not play in a published project, and one whose name holds
// a quote or line break would end the script's text early, so either is
// left out).
// Scripts that exist already with another content (the author edited
// them) are replaced only when the author agrees to `Pergunta`.
struct TScriptsDosBotoes {
    QList<TBotaoDeNavegacao> Botoes;
    QString Prefixo;
    QString SomDoClique;
    QString SomDaEntrada;
    QString NomeDaEntrada;
    QString Pergunta;
};
TAcoesDosBotoes GravarAcoesDosBotoes(const TScriptsDosBotoes& scripts);

// The album's seven buttons: copies its two sounds into the data folder
// and writes their scripts.
TAcoesDosBotoes PrepararAcoesDosBotoes();

// A button to lay out: its picture's path, click action and hint.
struct TBotaoParaInserir {
    QString Figura;
    QString Clique;
    QString Dica;
};
struct TBotoesInseridos {
    QStringList Nomes;
    bool TodasAsFiguras = true;  // false when a picture could not be read
};
// The buttons on the current page, the first in the corner of the edge
// (`posicao` 0 top, 1 bottom, 2 left, 3 right) nearest the page's right
// or bottom end and each next one before it, until the page ends; each
// gets the enter action. A picture that cannot be read is skipped.
TBotoesInseridos InserirBotoes(const QList<TBotaoParaInserir>& botoes, int posicao,
                               const QString& entrada);

// The prefix of the button pictures of a style in the clip-art's "btn"
// folder; empty for style 0.
QString PrefixoDoEstiloDeBotao(int estilo);

}  // namespace editor
