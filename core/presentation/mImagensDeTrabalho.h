#pragma once
// The pictures a page turn with a transition works in: the transition
// engine's two frames and the spare page picture, in which the next page is
// composed while the one on show stays up. They are made, white, as soon as
// the page size is known, and live as long as it does: the first turn then
// finds its memory made as the later ones do, instead of waiting for it to be
// mapped in. A project without any transition has none of them, so that
// presenting it costs no memory beyond the page bitmap.

#include <QImage>
#include <QSize>

class TImagensDeTrabalho {
public:
    // For the project in the model, whose page bitmap is of the size given,
    // shown in a picture control of the other size: made when a page of the
    // project has a transition, dropped otherwise. A size already served
    // changes nothing.
    void Reservar(QSize pagina, QSize controle);
    // Another project may have transitions where this one had none.
    void Esquecer() { tamanho_ = QSize(); }
    // The page bitmap and the spare picture change places, so that the next
    // page is composed in the spare while the picture on show keeps its
    // pixels; without a spare of the bitmap's size nothing changes.
    void ComporNaSeguinte(QImage& pagina);
    const QImage& Seguinte() const { return seguinte_; }

private:
    QSize tamanho_;
    QImage seguinte_;
};

// Whether a page of the project in the model has a transition.
bool ProjetoTemTransicao();
