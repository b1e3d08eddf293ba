#include "core/kinds/mObjbutton.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/fFontlib.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

namespace {

QString Expandido(const TCamposDoObjeto& campos, int indice) {
    QString texto = campos.Campo(indice);
    ExpandirMacros(texto, true);
    return texto;
}

// The picture stretched over a white 24-bit work bitmap of the button's size.
QImage BitmapDoBotao(const QString& caminho, QSize tamanho) {
    if (caminho.isEmpty() || tamanho.isEmpty()) return {};
    const QString arquivo = paths::resolve(caminho);
    if (!QFileInfo(arquivo).isFile()) return {};
    QImageReader leitor(arquivo);
    leitor.setDecideFormatFromContent(true);
    const QImage figura = leitor.read();
    if (figura.isNull()) return {};
    QImage trabalho(tamanho, QImage::Format_RGB32);
    if (trabalho.isNull()) return {};
    trabalho.fill(Qt::white);
    QPainter pintor(&trabalho);
    pintor.drawImage(QRect(QPoint(0, 0), tamanho), figura);
    return trabalho;
}

void EscreverLegenda(QImage& tela, const TCamposDoObjeto& campos, const QRect& retangulo) {
    namespace C = CampoButton;
    const QString legenda = Expandido(campos, C::Texto);
    QPainter pintor(&tela);
    if (!pintor.isActive()) return;
    pintor.setFont(CriarFonte(campos.Campo(C::Fonte), campos.Inteiro(C::Fonte + 1),
                              campos.Inteiro(C::Fonte + 2)));
    const QFontMetrics medidas(pintor.font(), &tela);
    const QPoint posicao(
        retangulo.left() + (retangulo.width() - medidas.horizontalAdvance(legenda)) / 2,
        retangulo.top() + (retangulo.height() - medidas.height()) / 2);
    if (const auto sombra =
            DeslocamentoDaSombra(campos.Campo(C::Sombra), campos.Inteiro(C::TamanhoDaSombra))) {
        pintor.setPen(RgbDaCor(ConverterTextoEmCor(campos.Campo(C::CorDaSombra))));
        EscreverLinha(pintor, posicao + *sombra, legenda);
    }
    pintor.setPen(RgbDaCor(ConverterTextoEmCor(campos.Campo(C::CorDaFonte))));
    EscreverLinha(pintor, posicao, legenda);
}

}  // namespace

void DesenharObjetoButton(const TCamposDoObjeto& campos, QImage& tela, TModoDoButton modo) {
    namespace C = CampoButton;
    if (!modo.Forcar && campos.Inteiro(C::Visivel) == 0) return;
    const QRect retangulo(campos.Inteiro(C::Esquerda), campos.Inteiro(C::Topo),
                          campos.Inteiro(C::Largura), campos.Inteiro(C::Altura));
    QImage trabalho = BitmapDoBotao(Expandido(campos, C::Arquivo), retangulo.size());
    if (trabalho.isNull()) return;
    uint32_t corTransparente = ConverterTextoEmCor(campos.Campo(C::CorTransparente));
    if (modo.Pressionado) {
        InverterCores(trabalho);
        corTransparente = 0;
    }
    DesenharImagemEsticada(tela, retangulo, trabalho, campos.Inteiro(C::Transparente) != 0,
                           corTransparente);
    EscreverLegenda(tela, campos, retangulo);
}
