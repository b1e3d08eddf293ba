#pragma once
// The transition engine: turns what an image control shows into a new
// picture step by step with one of the transition routines, forwards or in
// reverse, at one of six speeds. One engine serves the process. It runs on
// the GUI thread and pumps window messages between steps, so everything it
// does is guarded against being entered again from there.

#include "support/fImg_effect.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// The routines of every family by effect: entry n - 1 holds the routine of
// effect n; an empty entry is a routine that is not built yet.
using TTabelaDeTransicoes = std::array<TRotinaDeTransicao, NumeroDeRotinasDeTransicao>;
const TTabelaDeTransicoes& RotinasDeTransicao();

// The image control the engine draws into: its picture, the size of the
// control. The widget that shows it is told to repaint after every frame.
struct TControleDeImagem {
    QImage Imagem;
    std::function<void()> Atualizar;
};

using TEventoDeTransicao = std::function<void(TControleDeImagem& sender)>;

struct TEstadoDasTransicoes {
    // Callers put the next page or picture here before a run.
    std::optional<QImage> ImagemNovaDaTransicao;
    // The frame being composed, and the one shown before it, whose pixels
    // the step after draws into: the two live from run to run while the
    // page keeps its size, so that no run makes pictures of its own.
    std::optional<QImage> ImagemDeExibicaoDaTransicao;
    QImage QuadroSeguinteDaTransicao;
    // Only during a run: the picture each step starts from and the one the
    // routine paints from.
    QImage ImagemDeOrigemDaTransicao;
    QImage ImagemDeDestinoDaTransicao;

    // The choice for the next run: 0 (instant) or a routine 1..171.
    int EfeitoDeTransicao = 1;
    bool TransicaoReversa = false;
    uint16_t ContadorSequencialDeTransicao = 0;  // 0..342
    uint16_t IntervaloDaTransicao = 40;          // shortest step, ms
    uint16_t IncrementoDaTransicao = 4;          // progress per step, percent

    uint8_t ProgressoDaTransicao = 0;  // 0..100
    bool TransicaoEmAndamento = false;
    // Set by a user during a run: the run ends after the current step.
    bool InterromperTransicao = false;
    bool DesenharImagemFinal = false;
    // The bitmaps were freed while a run was using them: they go when it ends.
    bool FinalizacaoAdiada = false;

    // Called after every step with the image control as Sender.
    TEventoDeTransicao EventoPassoDeTransicao;
};

TEstadoDasTransicoes& EstadoDasTransicoes();

// Creates the bitmaps that do not exist yet and resets the choice, the speed
// (2), the sequence and the event. A run in progress keeps its own state.
void InicializarTransicoes();
// Frees the bitmaps; while a run is in progress, when it ends.
void FinalizarTransicoes();
// Makes the frames of runs on pictures of that size now, white, so that the
// first run does not wait for their memory.
void ReservarQuadrosDaTransicao(QSize tamanho);

// -1: next in sequence; below -1: at random; 0: instant; 1..171: routine n;
// 172..342: routine n - 171 in reverse; above 342: instant.
void DefinirEfeitoDeTransicao(int numero);
void SelecionarEfeitoDeTransicao(int numero);
// 0 ("Muy Lenta") to 5 ("Turbo"); any other speed changes nothing.
void DefinirVelocidadeDaTransicao(int velocidade);

// Runs the chosen transition on the image control and returns when it has
// finished or was interrupted; with desenharImagemFinal the new picture is
// put up at the end. A call during a run, on a control of no size or on an
// engine without bitmaps does nothing.
void ExecutarTransicao(TControleDeImagem& imagem, bool desenharImagemFinal);
