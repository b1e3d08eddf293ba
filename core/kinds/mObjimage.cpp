#include "core/kinds/mObjimage.h"

#include "core/kinds/mObjshape.h"
#include "core/mObjstore.h"
#include "platform/paths.h"
#include "support/fGraphdraw.h"
#include "support/fGraphlib.h"
#include "support/fStrlib.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLatin1String>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int EfeitoLadoALado = 4;
constexpr int PapelLadrilhado = 2;
constexpr int QuantidadeDeSepia = 20;
constexpr int RaioDaDifusao = 5;
constexpr int AmplitudeDaOnda = 5, FrequenciaDaOnda = 1, TipoDaOnda = 2;
constexpr int DistanciaDoDesfoque = 5;
constexpr double GrausPorPasso = 45;
constexpr int ElipseDoContorno = 30;
constexpr uint32_t Branco = 0xFFFFFF, Preto = 0;

// The effects by the value of the effect field: the bitmap routine and the
// PNG one (none where a PNG takes no such effect). Tiling is not here: it
// is done where the picture is drawn.
struct TEfeitoDaImagem {
    int Valor;
    void (*Bitmap)(QImage&);
    void (*Png)(QImage&);
};
const std::array<TEfeitoDaImagem, 12> Efeitos = {{
    {1, [](QImage& b) { VirarImagem(b, false, true); },
     [](QImage& p) { VirarImagemPng(p, false, true); }},
    {2, [](QImage& b) { VirarImagem(b, true, false); },
     [](QImage& p) { VirarImagemPng(p, true, false); }},
    {3, [](QImage& b) { VirarImagem(b, true, true); },
     [](QImage& p) { VirarImagemPng(p, true, true); }},
    {5, ConverterEmTonsDeCinza, ConverterEmTonsDeCinzaPng},
    {6, [](QImage& b) { AplicarTomSepia(b, QuantidadeDeSepia); },
     [](QImage& p) { AplicarTomSepiaPng(p, QuantidadeDeSepia); }},
    {7, InverterCores, InverterCoresPng},
    {8, AplicarRelevo, AplicarRelevoPng},
    {9, [](QImage& b) { AplicarDifusao(b, RaioDaDifusao); },
     [](QImage& p) { AplicarDifusaoPng(p, RaioDaDifusao); }},
    {10, [](QImage& b) { AplicarOndulacao(b, AmplitudeDaOnda, FrequenciaDaOnda, TipoDaOnda); },
     [](QImage& p) { AplicarOndulacaoPng(p, AmplitudeDaOnda, FrequenciaDaOnda, TipoDaOnda); }},
    {11, [](QImage& b) { DesfocarImagem(b, DistanciaDoDesfoque); },
     [](QImage& p) { DesfocarImagemPng(p, DistanciaDoDesfoque); }},
    {12, [](QImage& b) { EspelharMetade(b, true); }, nullptr},
    {13, [](QImage& b) { EspelharMetade(b, false); }, nullptr},
}};

const TEfeitoDaImagem* EfeitoDoValor(int valor) {
    for (const TEfeitoDaImagem& e : Efeitos)
        if (e.Valor == valor) return &e;
    return nullptr;
}

// What painting reads of the fields.
struct TCamposDaImagem {
    QString Arquivo, Mascara;  // expanded
    QRect Retangulo;
    int Efeito = 0;
    bool Transparente = false;
    uint32_t CorTransparente = Branco;
    bool MarcaDAgua = false;  // the transparent switch and the density both set
    int DensidadeDaMarca = 0;
    uint32_t CorDaMarca = Branco;
    bool Contorno = false;
    bool ContornoRetangular = false;
    int EspessuraDoContorno = 1;
    QRgb CorDoContorno = 0;
    int Rotacao = 0;
    bool MascaraMonocromatica = true;
};

QString CaminhoDoCampo(const TCamposDoObjeto& o, int campo) {
    QString caminho = o.Campo(campo);
    ExpandirMacros(caminho, true);
    return caminho;
}

TCamposDaImagem CopiarCamposDaImagem(const TCamposDoObjeto& o) {
    namespace C = CampoImage;
    TCamposDaImagem c;
    c.Arquivo = CaminhoDoCampo(o, C::Arquivo);
    c.Mascara = CaminhoDoCampo(o, C::MascaraAlfa);
    c.Retangulo = QRect(o.Inteiro(C::Esquerda), o.Inteiro(C::Topo), o.Inteiro(C::Largura),
                        o.Inteiro(C::Altura));
    c.Efeito = o.Inteiro(C::Efeito);
    c.Transparente = o.Inteiro(C::Transparente) != 0;
    c.CorTransparente = o.CorDaPlataforma(C::CorTransparente);
    c.MarcaDAgua = o.Ligado(C::Transparente) && o.Ligado(C::MarcaDAgua);
    c.DensidadeDaMarca = o.Inteiro(C::MarcaDAgua);
    c.CorDaMarca = o.CorDaPlataforma(C::CorDaMarcaDAgua);
    c.Contorno = o.Ligado(C::Contorno);
    c.ContornoRetangular = o.Campo(C::Contorno) == QLatin1String("1");
    c.EspessuraDoContorno = o.Inteiro(C::EspessuraDoContorno);
    c.CorDoContorno = o.Cor(C::CorDoContorno).rgb();
    c.Rotacao = o.Inteiro(C::Rotacao);
    c.MascaraMonocromatica = o.Campo(C::MascaraTransparente) == QLatin1String("0");
    return c;
}

struct TFiguraLida {
    QImage Imagem;
    bool Png = false;  // then Format_ARGB32, with its alpha
};

// The picture a path names, read by its contents. Empty when the path is
// empty or names no file, and when the file cannot be read as a picture.
std::optional<TFiguraLida> LerFigura(const QString& caminho) {
    if (caminho.isEmpty()) return std::nullopt;
    const QString arquivo = paths::resolve(caminho);
    if (!QFileInfo(arquivo).isFile()) return std::nullopt;
    QImageReader leitor(arquivo);
    leitor.setDecideFormatFromContent(true);
    // The reader forgets the format it found once it has read.
    const bool png = leitor.format() == "png";
    TFiguraLida figura{leitor.read(), png};
    if (figura.Imagem.isNull()) return std::nullopt;
    if (figura.Png && !pixel::NoFormato(figura.Imagem, QImage::Format_ARGB32)) return std::nullopt;
    return figura;
}

// A new white bitmap with the picture stretched over it; a picture with an
// alpha channel (a GIF's transparent colour, an icon) shows the white.
QImage Esticada(const QImage& figura, QSize tamanho) {
    QImage bitmap(tamanho, QImage::Format_RGB32);
    if (bitmap.isNull()) return {};
    bitmap.fill(Qt::white);
    EsticarImagem(bitmap, bitmap.rect(), figura,
                  figura.hasAlphaChannel() ? ModoDeCopia::Alfa : ModoDeCopia::Simples);
    return bitmap;
}

void AplicarEfeito(QImage& trabalho, const QImage& figura, int efeito) {
    if (efeito == EfeitoLadoALado) {
        DesenharPapelDeParede(trabalho, figura, PapelLadrilhado);
        return;
    }
    if (const TEfeitoDaImagem* e = EfeitoDoValor(efeito)) e->Bitmap(trabalho);
}

// As the platform's monochrome bitmaps take colours: white stays white,
// every other colour becomes black.
void ReduzirAPretoEBranco(QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        QRgb* linha = pixel::Linha(bitmap, y);
        for (int x = 0; x < bitmap.width(); ++x)
            linha[x] =
                (linha[x] & 0x00FFFFFFu) == 0x00FFFFFFu ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
}

// White mask areas show the page under the rectangle, black ones the
// picture, greys a mix. A mask that cannot be read leaves the picture as it
// is.
void AplicarMascara(QImage& trabalho, const TCamposDaImagem& c, const QImage& fundo) {
    const std::optional<TFiguraLida> mascara = LerFigura(c.Mascara);
    if (!mascara) return;
    QImage pesos = Esticada(mascara->Imagem, trabalho.size());
    QImage pagina(trabalho.size(), QImage::Format_RGB32);
    if (pesos.isNull() || pagina.isNull()) return;
    if (c.MascaraMonocromatica) ReduzirAPretoEBranco(pesos);
    pagina.fill(Qt::white);
    EsticarImagem(pagina, QRect(-c.Retangulo.topLeft(), fundo.size()), fundo);
    MesclarComMascara(0, 0, pagina, trabalho, &pesos);
}

void DesenharContorno(QImage& tela, const TCamposDaImagem& c) {
    const QRect& r = c.Retangulo;
    const int elipse = c.ContornoRetangular ? 0 : ElipseDoContorno;
    DesenharRetangulo(tela, {c.EspessuraDoContorno, c.CorDoContorno, std::nullopt},
                      {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}, elipse,
                      elipse);
}

void DesenharBitmap(QImage& tela, const TCamposDaImagem& c, const QImage& figura, bool invertida,
                    const QImage& pagina) {
    const QSize tamanho = c.Retangulo.size();
    if (tamanho.isEmpty() || tamanho.width() > LadoMaximoPx || tamanho.height() > LadoMaximoPx)
        return;
    QImage trabalho = Esticada(figura, tamanho);
    if (trabalho.isNull()) return;
    AplicarEfeito(trabalho, figura, c.Efeito);
    AplicarMascara(trabalho, c, pagina);
    // The turned bitmap is larger; it is stretched into the same rectangle.
    if (c.Rotacao != 0) GirarImagem(trabalho, Branco, GrausPorPasso * c.Rotacao);
    uint32_t corTransparente = c.CorTransparente;
    if (invertida) {
        InverterCores(trabalho);
        corTransparente = Preto;
    }
    if (c.MarcaDAgua) AplicarTramaDeCor(trabalho, c.DensidadeDaMarca, c.CorDaMarca);
    DesenharImagemEsticada(tela, c.Retangulo, trabalho, c.Transparente, corTransparente);
    if (c.Contorno) DesenharContorno(tela, c);
}

void DesenharPng(QImage& tela, const TCamposDaImagem& c, QImage png, bool invertida) {
    if (const TEfeitoDaImagem* e = EfeitoDoValor(c.Efeito); e && e->Png) e->Png(png);
    if (invertida) InverterCoresPng(png);
    if (c.MarcaDAgua) AplicarTramaDeCorPng(png, c.DensidadeDaMarca, c.CorDaMarca);
    DesenharImagemPng(tela, c.Retangulo, png, c.Efeito == EfeitoLadoALado);
}

}  // namespace

void DesenharObjetoImage(const TCamposDoObjeto& objeto, QImage& tela, TModoDaImagem modo) {
    if (!modo.Forcar && objeto.Inteiro(CampoImage::Visivel) == 0) return;
    const TCamposDaImagem campos = CopiarCamposDaImagem(objeto);
    std::optional<TFiguraLida> figura = LerFigura(campos.Arquivo);
    if (!figura) return;
    if (figura->Png)
        DesenharPng(tela, campos, std::move(figura->Imagem), modo.Invertida);
    else
        DesenharBitmap(tela, campos, figura->Imagem, modo.Invertida,
                       modo.Pagina ? *modo.Pagina : tela);
}
