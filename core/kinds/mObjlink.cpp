/*
 * Tints a rectangle of the picture and then frames it. The two steps are independent: a
 * transparent link can still have a frame. Highlighting forces the tint and only swaps the colour
 * field it is read from. Nothing is drawn for a rectangle without area.
 */
#include "core/kinds/mObjlink.h"

#include "core/kinds/mObjshape.h"
#include "core/mObjstore.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

#include <QPainter>

namespace {

// A checkerboard of single pixels.
constexpr int DensidadeDaTrama = 2;

}  // namespace

void DesenharObjetoLink(const TCamposDoObjeto& campos, QImage& tela, TModoDoLink modo) {
    namespace C = CampoLink;
    if (!modo.Forcar && campos.Inteiro(C::Visivel) == 0) return;
    const QRect retangulo(campos.Inteiro(C::Esquerda), campos.Inteiro(C::Topo),
                          campos.Inteiro(C::Largura), campos.Inteiro(C::Altura));
    if (retangulo.width() <= 0 || retangulo.height() <= 0) return;
    const bool tingido = modo.Destacado || campos.Campo(C::Transparente) == QLatin1String("0");
    if (tingido) {
        // The pattern is applied to a copy of just this area, then painted back at the same place,
        // so pixels outside the rectangle keep their colours.
        QImage trabalho = tela.copy(retangulo);
        const int campoDaCor = modo.Destacado ? C::CorDeDestaque : C::Cor;
        AplicarTramaDeCor(trabalho, DensidadeDaTrama,
                          ConverterTextoEmCor(campos.Campo(campoDaCor)));
        QPainter pintor(&tela);
        if (pintor.isActive()) pintor.drawImage(retangulo.topLeft(), trabalho);
    }
    if (!VerificarCampoLigado(campos.Campo(C::Contorno))) return;
    const QRgb corDoContorno = RgbDaCor(ConverterTextoEmCor(campos.Campo(C::CorDoContorno)));
    // QRect's right and bottom are the last pixels inside, so 1 is added: left 10 and width 50
    // give right 59, passed on as 60.
    DesenharRetangulo(
        tela, {campos.Inteiro(C::EspessuraDoContorno), corDoContorno, std::nullopt},
        {retangulo.left(), retangulo.top(), retangulo.right() + 1, retangulo.bottom() + 1}, 0, 0);
}
