#pragma once
// The "gif" kind: an animated GIF picture on the presentation window,
// stretched to its bounds or tiled over them.

#include <QMovie>
#include <QString>
#include <QWidget>

class TCamposDoObjeto;
struct TControlesDoTipo;

namespace CampoGif {
enum : int {
    Arquivo = 0,
    AutoReproducao = 5,
    Repetir = 6,
    Azulejado = 7,
    Velocidade = 8,  // per cent, 0 to 1000
    Visivel = 9,
};
}

struct TOpcoesDaAnimacao {
    bool Animar = true;
    bool Repetir = true;  // past the file's own loop count; false stops at the last frame
    bool Azulejar = false;
    int Velocidade = 100;  // per cent; 0 holds the animation still
};

class TImagemAnimada final : public QWidget {
public:
    explicit TImagemAnimada(QWidget* parent = nullptr);
    // Nothing is shown when the file is no GIF picture.
    void Carregar(const QString& arquivo, const TOpcoesDaAnimacao& opcoes);
    QMovie& Filme() { return filme_; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void FimDaPassagem();

    QMovie filme_;
    TOpcoesDaAnimacao opcoes_;
};

void CriarObjetoGif(QWidget& janela, const QString& nome, const TCamposDoObjeto& campos,
                    TControlesDoTipo& gifs);
