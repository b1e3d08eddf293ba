#include "core/kinds/mObjbutton.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

namespace {

int Inteiro(const QStringList& campos, int indice) {
    return ConverterTextoEmInteiro(campos.value(indice));
}

QString Expandido(const QStringList& campos, int indice) {
    QString texto = campos.value(indice);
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

void EscreverLegenda(QImage& tela, const QStringList& campos, const QRect& retangulo) {
    namespace C = CampoButton;
    const QString legenda = Expandido(campos, C::Texto);
    QPainter pintor(&tela);
    if (!pintor.isActive()) return;
    pintor.setFont(CriarFonte(campos.value(C::Fonte), Inteiro(campos, C::Fonte + 1),
                              Inteiro(campos, C::Fonte + 2)));
    const QFontMetrics medidas(pintor.font(), &tela);
    const QPoint posicao(
        retangulo.left() + (retangulo.width() - medidas.horizontalAdvance(legenda)) / 2,
        retangulo.top() + (retangulo.height() - medidas.height()) / 2);
    if (const auto sombra =
            DeslocamentoDaSombra(campos.value(C::Sombra), Inteiro(campos, C::TamanhoDaSombra))) {
        pintor.setPen(RgbDaCor(ConverterTextoEmCor(campos.value(C::CorDaSombra))));
        EscreverLinha(pintor, posicao + *sombra, legenda);
    }
    pintor.setPen(RgbDaCor(ConverterTextoEmCor(campos.value(C::CorDaFonte))));
    EscreverLinha(pintor, posicao, legenda);
}

}  // namespace

void DesenharObjetoButton(const QStringList& campos, QImage& tela, TModoDoButton modo) {
    namespace C = CampoButton;
    if (!modo.Forcar && Inteiro(campos, C::Visivel) == 0) return;
    const QRect retangulo(Inteiro(campos, C::Esquerda), Inteiro(campos, C::Topo),
                          Inteiro(campos, C::Largura), Inteiro(campos, C::Altura));
    QImage trabalho = BitmapDoBotao(Expandido(campos, C::Arquivo), retangulo.size());
    if (trabalho.isNull()) return;
    uint32_t corTransparente = ConverterTextoEmCor(campos.value(C::CorTransparente));
    if (modo.Pressionado) {
        InverterCores(trabalho);
        corTransparente = 0;
    }
    DesenharImagemEsticada(tela, retangulo, trabalho, Inteiro(campos, C::Transparente) != 0,
                           corTransparente);
    EscreverLegenda(tela, campos, retangulo);
}
