#pragma once
// What the animation wizard makes of its choices, without its form: the
// run of pages that moves an actor along a path or reveals a text letter
// by letter or word by word, and the script lines that animate it on one
// page. The wizard (mAnima) takes the undo snapshot first.

#include "editor/mEstado.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

namespace editor {

enum class TPausaDaAnimacao { Nenhuma, Antes, Depois };

struct TConfigDaAnimacao {
    QString Ator;  // an object of the current page
    // An animated actor: the pictures it cycles through, from the selected
    // one (-1 none, the first then).
    bool Animado = false;
    QStringList Imagens;
    int ImagemSelecionada = -1;
    int CodigoDeFlip = 0;  // 0 none, 1 horizontal, 2 vertical, 3 both
    QPoint Inicio;
    QPoint Fim;
    int Velocidade = 10;  // pixels a step
    int DuracaoDoQuadroMs = 50;
    TPausaDaAnimacao Pausa = TPausaDaAnimacao::Nenhuma;
    int TempoDaPausaMs = 3000;
    // One page: on entering the page or on clicking ObjetoClicado; the
    // script replaces the earlier animation or follows it.
    bool AposClique = false;
    QString ObjetoClicado;
    bool Substituir = true;
    bool TextoProgressivo = false;
    // Pages: words rather than letters, and the pages that hold the actor
    // at its last place.
    bool PalavraPorPalavra = false;
    int Segurar = 0;
};

// Keeps the current page's objects other than the actor, the actor's own
// fields and the page number, for the run that follows.
void GuardarCenarioDaAnimacao(const QString& ator);
// A captured object's fields (each followed by "|"); "" for one not kept.
QString ObterCamposDoCenario(const QString& nome);

// The steps of a path: N steps of v pixels, along x (on the line through
// both points) or along y. A path closer than 10 pixels to vertical is made
// vertical, which moves the end point's x.
struct TPassosDaAnimacao {
    int Passos = 1;
    double Velocidade = 0;
    bool AoLongoDeX = false;
    double Inclinacao = 0;
    double Intercepto = 0;
    QPoint Fim;
};
TPassosDaAnimacao CalcularPassos(QPoint inicio, QPoint fim, int velocidade);

// The pages from the current one on, one per step, then Segurar more; the
// actor leaves the start page. Gives the number of pages of the run; the
// start page is current again afterwards. `progresso` hears each page as
// it is made: how many are made and how many the run makes.
using TProgressoDaAnimacao = std::function<void(int feitas, int total)>;
int AnimObjeto_MultiPaginas(TEstadoDoEditor& estado, TConfigDaAnimacao& config,
                            const TProgressoDaAnimacao& progresso = {});
// A text or label actor that stays in place, revealed page by page.
int AnimTexto_MaquinaEscrever(TEstadoDoEditor& estado, const TConfigDaAnimacao& config,
                              const TProgressoDaAnimacao& progresso = {});

// The script lines of the one-page animation, joined by CR LF.
QString ScriptDaAnimacao(const TConfigDaAnimacao& config);
// Writes them into the page's enter action or the clicked object's click
// action, hides the actor when the page is left and hides it on the page.
void AnimObjeto_UmaPagina(const TConfigDaAnimacao& config);

}  // namespace editor
