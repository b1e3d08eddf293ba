#pragma once
// A panel showing a picture larger than itself, which the viewer drags
// about with the pointer, never past the picture's edges. A picture no
// larger than the panel stays still.

#include <QFrame>
#include <QPoint>
#include <QString>

class QLabel;

class TVexPanImage : public QFrame {
public:
    explicit TVexPanImage(QWidget* parent = nullptr);

    bool Transparent() const { return Transparent_; }
    void DefinirTransparente(bool transparente);

    // Loads a picture at the top-left corner; the file last loaded, named
    // again, changes nothing (the drag position stays). An unreadable file
    // shows no picture.
    void CarregarImagem(const QString& arquivo);

    // The inner picture's pointer events, in its own coordinates.
    void IniciarArrasto(QPoint ponteiro);
    void ArrastarImagem(QPoint ponteiro);
    void TerminarArrasto() { Arrastando_ = false; }

    // Where the picture is, relative to the panel; null before a load.
    QLabel* ImagemInterna() const { return Imagem_; }
    bool PodeDeslocarHorizontal() const { return PodeDeslocarHorizontal_; }
    bool PodeDeslocarVertical() const { return PodeDeslocarVertical_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* Imagem_ = nullptr;
    QString ArquivoDaImagem_;
    QPoint InicioDoPonteiro_;
    QPoint InicioDaImagem_;
    bool Transparent_ = false;
    bool Arrastando_ = false;
    bool PodeDeslocarHorizontal_ = false;
    bool PodeDeslocarVertical_ = false;
};
