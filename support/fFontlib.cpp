#include "support/fFontlib.h"

#include "platform/rtl.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

QFont CriarFonte(const QString& familia, int tamanhoPt, int estilo) {
    struct Estilo {
        bool negrito, italico, sublinhado;
    };
    static const Estilo Estilos[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
        {true, true, false},   {true, false, true},  {true, true, true},
    };
    const Estilo& e = Estilos[estilo >= 0 && estilo <= 6 ? estilo : 0];
    QFont fonte(familia);
    fonte.setPixelSize(std::max(1, rtl::mulDiv(tamanhoPt, 96, 72)));
    fonte.setBold(e.negrito);
    fonte.setItalic(e.italico);
    fonte.setUnderline(e.sublinhado);
    return fonte;
}

void MedirTexto(const QString& texto, const QString& nomeDaFonte, int tamanho, int estilo,
                int& largura, int& altura) {
    const QFontMetrics medida(CriarFonte(nomeDaFonte, tamanho, estilo));
    QString semLf = texto;
    semLf.remove(u'\n');
    const QStringList linhas = semLf.split(u'\r');
    largura = 0;
    for (const QString& linha : linhas)
        largura = std::max(largura, medida.horizontalAdvance(linha));
    altura = int(linhas.size()) * medida.height();
}

void DesenharTextoGirado(QPainter& canvas, const QString& texto, int x, int y, int angulo,
                         int larguraDoContorno, const QColor& corDoContorno) {
    canvas.save();
    const QColor corDoTexto = canvas.pen().color();
    const QFont fonte = canvas.font();
    const QPointF base(0, QFontMetricsF(fonte, canvas.device()).ascent());
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.translate(x, y);
    canvas.rotate(-angulo);
    if (larguraDoContorno > 0) {
        QPainterPath caminho;
        caminho.addText(base, fonte, texto);
        canvas.setPen(QPen(corDoContorno, larguraDoContorno));
        canvas.setBrush(corDoTexto);
        canvas.drawPath(caminho);
    } else {
        canvas.drawText(base, texto);
    }
    canvas.restore();
}
