#include "core/kinds/mObjslide.h"

#include "core/kinds/mObjtexto.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QPainter>
#include <array>

namespace {

constexpr int FaixasDoDegrade = 128;
constexpr int QuantidadeDeSepia = 20;
constexpr uint32_t Branco = 0xFFFFFF;

// The wallpaper effects by the text of the effect field.
struct TEfeitoDoPapel {
    const char* Valor;
    void (*Aplicar)(QImage&);
};
const std::array<TEfeitoDoPapel, 6> EfeitosDoPapel = {{
    {"1", [](QImage& b) { VirarImagem(b, false, true); }},
    {"2", [](QImage& b) { VirarImagem(b, true, false); }},
    {"3", [](QImage& b) { VirarImagem(b, true, true); }},
    {"4", [](QImage& b) { ConverterEmTonsDeCinza(b); }},
    {"5", [](QImage& b) { AplicarTomSepia(b, QuantidadeDeSepia); }},
    {"6", [](QImage& b) { AplicarRelevo(b); }},
}};

// A picture that a project names (folder macros and variables allowed),
// drawn at its natural size on a new white bitmap. Null when the name is
// empty or names no readable picture.
QImage CarregarFigura(QString caminho) {
    ExpandirMacros(caminho, true);
    if (caminho.isEmpty()) return {};
    const QString arquivo = paths::resolve(caminho);
    if (!QFileInfo(arquivo).isFile()) return {};
    const QImage figura(arquivo);
    if (figura.isNull()) return {};
    QImage bitmap(figura.size(), QImage::Format_RGB32);
    if (bitmap.isNull()) return {};
    bitmap.fill(Qt::white);
    QPainter(&bitmap).drawImage(0, 0, figura);
    return bitmap;
}

// The bitmap with its pixels of the colour see-through, as the wallpaper
// placement draws pictures with an alpha channel.
QImage ComCorTransparente(const QImage& bitmap, uint32_t cor) {
    QImage figura = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (figura.isNull()) return bitmap;
    const QRgb chave = RgbDaCor(cor) & 0x00FFFFFFu;
    for (int y = 0; y < figura.height(); ++y) {
        QRgb* linha = pixel::Linha(figura, y);
        for (int x = 0; x < figura.width(); ++x) {
            const QRgb cores = linha[x] & 0x00FFFFFFu;
            linha[x] = cores == chave ? cores : cores | 0xFF000000u;
        }
    }
    return figura;
}

void PrepararPapel(QImage& papel, const TCamposDoObjeto& slide) {
    const QString efeito = slide.Campo(CampoSlide::Efeito);
    for (const TEfeitoDoPapel& e : EfeitosDoPapel)
        if (efeito == QLatin1String(e.Valor)) e.Aplicar(papel);
    if (slide.Ligado(CampoSlide::Inverter)) InverterCores(papel);
    if (slide.Ligado(CampoSlide::MarcaDAgua))
        AplicarTramaDeCor(papel, slide.Inteiro(CampoSlide::MarcaDAgua),
                          slide.CorDaPlataforma(CampoSlide::CorDaMarcaDAgua));
    if (slide.Ligado(CampoSlide::Transparente))
        papel = ComCorTransparente(papel, slide.CorDaPlataforma(CampoSlide::CorTransparente));
}

// Black where the window colour lies in the shaping picture, white (left
// out when drawn) everywhere else.
QImage MascaraDaJanela(const QImage& figura, uint32_t corDaJanela) {
    QImage mascara(figura.size(), QImage::Format_RGB32);
    if (mascara.isNull()) return {};
    const QRgb chave = RgbDaCor(corDaJanela);
    for (int y = 0; y < figura.height(); ++y) {
        const QRgb* origem = pixel::Linha(figura, y);
        QRgb* alvo = pixel::Linha(mascara, y);
        for (int x = 0; x < figura.width(); ++x)
            alvo[x] =
                ((origem[x] ^ chave) & 0x00FFFFFFu) == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    }
    return mascara;
}

void CobrirOQueAJanelaCorta(QImage& pagina) {
    const TEstrutPropPrj& projeto = Modelo.Documento.PropriedadesDoProjeto;
    if (projeto.EstiloDaJanela != 2 && projeto.EstiloDaJanela != 3) return;
    if (projeto.SempreVisivel) return;
    const QImage figura = CarregarFigura(projeto.ImagemDaJanela);
    if (figura.isNull()) return;
    const QImage mascara = MascaraDaJanela(figura, ConverterTextoEmCor(projeto.CorDaJanela));
    DesenharImagemEsticada(pagina, pagina.rect(), mascara, true, Branco);
}

// A 1-pixel frame on the edge pixels of the box.
void DesenharMoldura(QPainter& tela, const QRect& caixa) {
    const int l = caixa.left(), t = caixa.top(), w = caixa.width(), h = caixa.height();
    for (const QRect& lado : {QRect(l, t, w, 1), QRect(l, t + h - 1, w, 1), QRect(l, t, 1, h),
                              QRect(l + w - 1, t, 1, h)})
        tela.fillRect(lado, Qt::black);
}

}  // namespace

void DesenharFundoDaPagina(QImage& pagina, const TCamposDoObjeto& slide, bool comMolduraDaJanela) {
    const int largura = Modelo.Vista.LarguraDaPagina, altura = Modelo.Vista.AlturaDaPagina;
    if (largura <= 0 || altura <= 0) return;
    // A picture of the page's size and format is drawn in place: the copy
    // through a working picture would give the same pixels.
    const bool direto = pagina.size() == QSize(largura, altura) &&
                        pagina.format() == QImage::Format_RGB32 && !pagina.isNull();
    // Every pixel is drawn anew, so a picture still shared (the one on show)
    // is left to its other holders rather than copied first.
    if (direto && !pagina.isDetached()) pagina = QImage(largura, altura, QImage::Format_RGB32);
    QImage trabalho = direto ? QImage() : QImage(largura, altura, QImage::Format_RGB32);
    QImage& fundo = direto ? pagina : trabalho;
    if (fundo.isNull()) return;
    // The gradient covers the whole picture; white stands under it only for
    // a picture of its own.
    if (!direto) fundo.fill(Qt::white);
    DesenharDegrade(fundo, slide.Inteiro(CampoSlide::EstiloDoGradiente), largura, altura,
                    slide.CorDaPlataforma(CampoSlide::CorInicial),
                    slide.CorDaPlataforma(CampoSlide::CorFinal), FaixasDoDegrade);
    QImage papel = CarregarFigura(slide.Campo(CampoSlide::PapelDeParede));
    if (!papel.isNull()) {
        PrepararPapel(papel, slide);
        DesenharPapelDeParede(fundo, papel, slide.Inteiro(CampoSlide::EstiloDoPapel));
    }
    if (!direto) EsticarImagem(pagina, trabalho.rect(), trabalho);
    if (comMolduraDaJanela) CobrirOQueAJanelaCorta(pagina);
}

void DesenharCaixaHachurada(QImage& pagina, const TCamposDoObjeto& objeto, const QString& rotulo) {
    QPainter tela(&pagina);
    if (!tela.isActive()) return;
    const QRect caixa(objeto.Inteiro(CampoJanelado::Esquerda), objeto.Inteiro(CampoJanelado::Topo),
                      objeto.Inteiro(CampoJanelado::Largura),
                      objeto.Inteiro(CampoJanelado::Altura));
    if (caixa.width() > 0 && caixa.height() > 0) {
        tela.fillRect(caixa, QBrush(Qt::black, Qt::DiagCrossPattern));
        DesenharMoldura(tela, caixa);
    }
    const QFontMetrics medida(FonteDaLegendaDeDesenho(), &pagina);
    const int largura = medida.horizontalAdvance(rotulo), altura = medida.height();
    const int direita = caixa.left() + caixa.width(), base = caixa.top() + caixa.height();
    const int x = (caixa.left() + direita - largura) / 2, y = (caixa.top() + base - altura) / 2;
    EscreverLegendaDeDesenho(tela, QPoint(x, y), QSize(largura, altura), rotulo);
}

bool PerguntarNumeroDaPagina(const QString& titulo, const QString& prompt) {
    QString resposta = QString::number(Modelo.Vista.PaginaAtual + 1);
    bool ok = false;
    SolicitarValor(titulo, prompt, resposta, ok);
    if (!ok) return false;
    // The whole number is checked, so 65537 is no way to page 1.
    const int32_t numero = ConverterTextoEmInteiro(resposta);
    if (numero <= 0 || numero > Modelo.Documento.ListaDePaginas.size()) return false;
    Modelo.Documento.PropriedadesDoProjeto.PaginaMarcada = Modelo.Vista.PaginaAtual;
    Modelo.Vista.PaginaAtual = numero - 1;
    return true;
}
