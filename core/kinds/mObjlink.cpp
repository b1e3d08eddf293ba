#include "core/kinds/mObjlink.h"

#include "core/kinds/mObjshape.h"
#include "core/mObjstore.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

#include <QPainter>

namespace {

// A checkerboard of single pixels.
constexpr int kDensidadeDaTrama = 2;

int Inteiro(const QStringList& campos, int indice) {
    return ConverterTextoEmInteiro(campos.value(indice));
}

}  // namespace

void DesenharObjetoLink(const QStringList& campos, QImage& tela, TModoDoLink modo) {
    namespace C = CampoLink;
    if (!modo.Forcar && Inteiro(campos, C::Visivel) == 0) return;
    const QRect retangulo(Inteiro(campos, C::Esquerda), Inteiro(campos, C::Topo),
                          Inteiro(campos, C::Largura), Inteiro(campos, C::Altura));
    if (retangulo.width() <= 0 || retangulo.height() <= 0) return;
    const bool tingido = modo.Destacado || campos.value(C::Transparente) == QLatin1String("0");
    if (tingido) {
        QImage trabalho = tela.copy(retangulo);
        const int campoDaCor = modo.Destacado ? C::CorDeDestaque : C::Cor;
        AplicarTramaDeCor(trabalho, kDensidadeDaTrama,
                          ConverterTextoEmCor(campos.value(campoDaCor)));
        QPainter pintor(&tela);
        if (pintor.isActive()) pintor.drawImage(retangulo.topLeft(), trabalho);
    }
    if (!VerificarCampoLigado(campos.value(C::Contorno))) return;
    const QRgb corDoContorno = RgbDaCor(ConverterTextoEmCor(campos.value(C::CorDoContorno)));
    DesenharRetangulo(
        tela, {Inteiro(campos, C::EspessuraDoContorno), corDoContorno, std::nullopt},
        {retangulo.left(), retangulo.top(), retangulo.right() + 1, retangulo.bottom() + 1}, 0, 0);
}
