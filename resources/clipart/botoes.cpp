// Button pictures: the album's five styles (the custom buttons dialog uses
// two of them with more symbols), the caption buttons of the button
// designer and the navigation buttons of the SWF export.

#include "clipart.h"
#include "simbolos.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The buttons a page shows white as see-through: a picture's white is its
// background, so nothing inside a button may be pure white.
constexpr QRgb Fundo = 0xFFFFFFFFu;
constexpr QRgb QuaseBranco = 0xFFFDFDFDu;

enum class TForma { Redonda, Arredondada, Relevo, Faixa, SoSimbolo };

struct TEstiloDeBotao {
    const char* Prefixo;
    QSize Tamanho;
    TForma Forma;
    QRgb Claro, Escuro;  // the face's gradient, top to bottom
    QRgb Borda;
    QRgb CorDoSimbolo;
    qreal LadoDoSimbolo;  // of the picture's shorter side
};

// Round and rounded pictures ("bz") lie on white and are drawn see-through;
// the square ones ("bt") fill their whole picture.
const TEstiloDeBotao Estilos[] = {
    {"bz_p1_", {32, 32}, TForma::Redonda, 0xFF6FAEF0, 0xFF1C4F9E, 0xFF0D2C5C, 0xFFF4F8FC, 0.5},
    {"bz_p2_", {32, 32}, TForma::Arredondada, 0xFF8FDB6A, 0xFF2F8A2C, 0xFF174D18, 0xFFF6FAF2, 0.56},
    {"bt_p1_", {32, 32}, TForma::Relevo, 0xFFE6E3DC, 0xFFC4C0B6, 0xFF404040, 0xFF1E2A3A, 0.6},
    {"bt_p2_", {40, 30}, TForma::Faixa, 0xFF3A4E8C, 0xFF111A3A, 0xFF8EA2D8, 0xFFF2C14E, 0.66},
    {"bz_p3_", {32, 32}, TForma::SoSimbolo, 0xFFF07A3A, 0xFFC2401A, 0xFF6A1E08, 0, 0.86},
};

// The album's seven buttons first, then the custom buttons dialog's others.
const char* const SimbolosDosEstilos[] = {
    "exit", "print",   "pagenext", "pageprev",  "pagelast",  "pagefirst",  "goto",      "return",
    "find", "nosound", "explore",  "videoprev", "videoplay", "videopause", "videostop", "videonext",
};

QLinearGradient Gradiente(const QRectF& area, QRgb claro, QRgb escuro) {
    QLinearGradient gradiente(area.topLeft(), area.bottomLeft());
    gradiente.setColorAt(0, QColor::fromRgba(claro));
    gradiente.setColorAt(1, QColor::fromRgba(escuro));
    return gradiente;
}

// The symbol centred in the picture at the style's share of its side.
QPainterPath SimboloNoBotao(const char* nome, QSizeF tamanho, qreal lado) {
    const qreal px = std::min(tamanho.width(), tamanho.height()) * lado;
    QTransform escala;
    escala.translate((tamanho.width() - px) / 2, (tamanho.height() - px) / 2);
    escala.scale(px / 100, px / 100);
    return escala.map(Simbolo(nome));
}

// A gloss over the upper half, as light falling from above.
void DesenharBrilho(QPainter& pintor, const QRectF& area) {
    QLinearGradient brilho(area.topLeft(), QPointF(area.left(), area.center().y()));
    brilho.setColorAt(0, QColor(255, 255, 255, 150));
    brilho.setColorAt(1, QColor(255, 255, 255, 20));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(brilho);
    pintor.drawEllipse(
        area.adjusted(area.width() * 0.14, 1, -area.width() * 0.14, -area.height() * 0.5));
}

void DesenharFace(QPainter& pintor, const TEstiloDeBotao& e, const QRectF& area) {
    pintor.setPen(QPen(QColor::fromRgba(e.Borda), 1.4));
    pintor.setBrush(Gradiente(area, e.Claro, e.Escuro));
    switch (e.Forma) {
        case TForma::Redonda:
            pintor.drawEllipse(area.adjusted(1, 1, -1, -1));
            DesenharBrilho(pintor, area.adjusted(3, 2, -3, -3));
            break;
        case TForma::Arredondada:
            pintor.drawRoundedRect(area.adjusted(1, 1, -1, -1), 7, 7);
            DesenharBrilho(pintor, area.adjusted(3, 2, -3, -3));
            break;
        case TForma::Relevo:
            // The raised look of a classic push button: light edges up and
            // left, shadowed ones down and right.
            pintor.setPen(Qt::NoPen);
            pintor.fillRect(area, Gradiente(area, e.Claro, e.Escuro));
            pintor.fillRect(QRectF(0, 0, area.width(), 2), QColor(0xFAFAF6));
            pintor.fillRect(QRectF(0, 0, 2, area.height()), QColor(0xFAFAF6));
            pintor.fillRect(QRectF(0, area.height() - 2, area.width(), 2), QColor(0x808080));
            pintor.fillRect(QRectF(area.width() - 2, 0, 2, area.height()), QColor(0x808080));
            pintor.fillRect(QRectF(0, area.height() - 1, area.width(), 1),
                            QColor::fromRgba(e.Borda));
            pintor.fillRect(QRectF(area.width() - 1, 0, 1, area.height()),
                            QColor::fromRgba(e.Borda));
            break;
        case TForma::Faixa:
            pintor.setPen(Qt::NoPen);
            pintor.fillRect(area, Gradiente(area, e.Claro, e.Escuro));
            pintor.setPen(QPen(QColor::fromRgba(e.Borda), 1));
            pintor.setBrush(Qt::NoBrush);
            pintor.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        case TForma::SoSimbolo:
            break;
    }
}

void DesenharSimbolo(QPainter& pintor, const TEstiloDeBotao& e, const QPainterPath& simbolo) {
    if (e.Forma == TForma::SoSimbolo) {
        pintor.setPen(
            QPen(QColor::fromRgba(e.Borda), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        pintor.setBrush(Gradiente(simbolo.boundingRect(), e.Claro, e.Escuro));
    } else {
        // A dark edge one pixel down keeps a light symbol readable.
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(0, 0, 0, 90));
        pintor.drawPath(simbolo.translated(0, 1));
        pintor.setBrush(QColor::fromRgba(e.CorDoSimbolo));
    }
    pintor.drawPath(simbolo);
}

// A picture drawn on a clear canvas laid on white; whatever the drawing
// covered keeps off pure white.
QImage SobreBranco(const QImage& desenho) {
    QImage figura(desenho.size(), QImage::Format_RGB32);
    for (int y = 0; y < desenho.height(); ++y)
        for (int x = 0; x < desenho.width(); ++x) {
            const QRgb p = desenho.pixel(x, y);
            const int a = qAlpha(p);
            QRgb cor = qRgb(255 - a + qRed(p) * a / 255, 255 - a + qGreen(p) * a / 255,
                            255 - a + qBlue(p) * a / 255);
            if (a == 0)
                cor = Fundo;
            else if (cor == Fundo)
                cor = QuaseBranco;
            figura.setPixel(x, y, cor);
        }
    return figura;
}

QImage Tela(QSize tamanho) {
    QImage tela(tamanho, QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::transparent);
    return tela;
}

QImage BotaoDoEstilo(const TEstiloDeBotao& e, const char* simbolo) {
    QImage tela = Tela(e.Tamanho);
    {
        QPainter pintor(&tela);
        pintor.setRenderHint(QPainter::Antialiasing);
        const QRectF area(QPointF(0, 0), QSizeF(e.Tamanho));
        DesenharFace(pintor, e, area);
        DesenharSimbolo(pintor, e, SimboloNoBotao(simbolo, area.size(), e.LadoDoSimbolo));
    }
    return SobreBranco(tela.convertToFormat(QImage::Format_ARGB32));
}

// Caption buttons of the button designer: a glossy capsule in a light
// colour the caption reads well on, in a few sizes, on white.
struct TCorDeLegenda {
    const char* Nome;
    QRgb Claro, Escuro, Borda;
};
const TCorDeLegenda CoresDeLegenda[] = {
    {"azul", 0xFFD8ECFF, 0xFF8CBDF0, 0xFF2F6DB5},
    {"verde", 0xFFE0F7D2, 0xFF9BD67C, 0xFF3E8B2A},
    {"ambar", 0xFFFFF0C8, 0xFFF5C25A, 0xFFB07814},
    {"plata", 0xFFF6F6F6, 0xFFBFC3C8, 0xFF6C7278},
};
const QSize TamanhosDeLegenda[] = {{100, 30}, {120, 40}, {160, 50}};

QImage BotaoDeLegenda(const TCorDeLegenda& cor, QSize tamanho) {
    QImage tela = Tela(tamanho);
    {
        QPainter pintor(&tela);
        pintor.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(QPointF(0, 0), QSizeF(tamanho)).adjusted(1, 1, -1, -1);
        const qreal raio = area.height() / 2;
        pintor.setPen(QPen(QColor::fromRgba(cor.Borda), 1.5));
        pintor.setBrush(Gradiente(area, cor.Claro, cor.Escuro));
        pintor.drawRoundedRect(area, raio, raio);
        QLinearGradient brilho(area.topLeft(), QPointF(area.left(), area.center().y()));
        brilho.setColorAt(0, QColor(255, 255, 255, 170));
        brilho.setColorAt(1, QColor(255, 255, 255, 0));
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(brilho);
        const QRectF faixa = area.adjusted(raio * 0.6, 2, -raio * 0.6, -area.height() * 0.5);
        pintor.drawRoundedRect(faixa, faixa.height() / 2, faixa.height() / 2);
    }
    return SobreBranco(tela.convertToFormat(QImage::Format_ARGB32));
}

// The SWF export's buttons, one cell of the movie's button row each: the
// up picture ("bt_swf_") dark and the one under the pointer ("bx_swf_")
// lit.
const QSize CelulaDoFilme(29, 21);
struct TBotaoDoFilme {
    const char* Nome;
    const char* Simbolo;
};
const TBotaoDoFilme BotoesDoFilme[] = {
    {"pause", "videopause"}, {"play", "videoplay"}, {"next", "pagenext"}, {"prev", "pageprev"}};
struct TEstadoDoFilme {
    const char* Prefixo;
    QRgb Claro, Escuro, Simbolo;
};
const TEstadoDoFilme EstadosDoFilme[] = {
    {"bt_swf_", 0xFF4A5B6E, 0xFF1C2631, 0xFFE8EEF4},
    {"bx_swf_", 0xFFFFC266, 0xFFE07B00, 0xFF2A1600},
};

QImage BotaoDoFilme(const TEstadoDoFilme& estado, const char* simbolo) {
    QImage figura(CelulaDoFilme, QImage::Format_RGB32);
    QPainter pintor(&figura);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(CelulaDoFilme));
    pintor.fillRect(area, Gradiente(area, estado.Claro, estado.Escuro));
    pintor.setPen(QPen(QColor(0, 0, 0, 140), 1));
    pintor.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor::fromRgba(estado.Simbolo));
    pintor.drawPath(SimboloNoBotao(simbolo, area.size(), 0.72));
    return figura;
}

}  // namespace

bool GravarBotoes(const QString& pasta) {
    bool gravou = true;
    for (const TEstiloDeBotao& estilo : Estilos)
        for (const char* simbolo : SimbolosDosEstilos)
            gravou &= BotaoDoEstilo(estilo, simbolo)
                          .save(pasta + QLatin1String(estilo.Prefixo) + QLatin1String(simbolo) +
                                QLatin1String(".bmp"));
    for (const TCorDeLegenda& cor : CoresDeLegenda)
        for (const QSize tamanho : TamanhosDeLegenda)
            gravou &= BotaoDeLegenda(cor, tamanho)
                          .save(pasta + QStringLiteral("btCustom_Size%1x%2_%3.bmp")
                                            .arg(tamanho.width())
                                            .arg(tamanho.height())
                                            .arg(QLatin1String(cor.Nome)));
    for (const TEstadoDoFilme& estado : EstadosDoFilme)
        for (const TBotaoDoFilme& botao : BotoesDoFilme)
            gravou &= BotaoDoFilme(estado, botao.Simbolo)
                          .save(pasta + QLatin1String(estado.Prefixo) + QLatin1String(botao.Nome) +
                                    QLatin1String(".jpg"),
                                "JPG", 92);
    return gravou;
}
