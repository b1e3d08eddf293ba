#include "support/fFontlib.h"

#include "platform/rtl.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace {

// Each face's substitutes, in order: the first one installed draws it.
struct TSubstituto {
    const char* Face;
    std::initializer_list<const char*> Substitutos;
};

const TSubstituto Substitutos[] = {
    {"Arial", {"Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "DejaVu Serif"}},
    {"Courier New", {"Liberation Mono", "DejaVu Sans Mono"}},
    // Tahoma is a narrow Verdana: DejaVu Sans, drawn like Verdana, runs
    // 13 % wider and pushes texts out of their boxes. With no face of
    // Tahoma's own metrics, the installed ones nearest in width go first:
    // Arial's metrics run 1 % narrower, DejaVu Sans Condensed 2 % wider.
    {"Tahoma", {"Liberation Sans", "Arimo", "DejaVu Sans Condensed", "DejaVu Sans"}},
    {"Verdana", {"DejaVu Sans", "Liberation Sans"}},
    {"MS Sans Serif", {"DejaVu Sans", "Liberation Sans"}},
};

// Faces of Tahoma's metrics that the system holds outside the folders its
// font configuration reads: Wine's, from Debian's fonts-wine.
const char* const ArquivosDasFacesDeTahoma[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

bool AntesSemCaixa(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

void RegistrarFacesDeTahoma() {
    for (const char* arquivo : ArquivosDasFacesDeTahoma)
        if (QFileInfo::exists(QString::fromLatin1(arquivo)))
            (void)QFontDatabase::addApplicationFont(QString::fromLatin1(arquivo));
}

void InstalarSubstitutosDeFontes() {
    for (const TSubstituto& s : Substitutos) {
        QStringList substitutos;
        for (const char* substituto : s.Substitutos)
            substitutos.append(QString::fromLatin1(substituto));
        QFont::insertSubstitutions(QString::fromLatin1(s.Face), substitutos);
    }
}

QStringList FamiliasDeFontes() {
    QStringList familias;
    // Qt names a family that several foundries make "Family [Foundry]".
    for (const QString& familia : QFontDatabase::families())
        familias.append(familia.section(QLatin1String(" ["), 0, 0));
    for (const TSubstituto& s : Substitutos) familias.append(QString::fromLatin1(s.Face));
    std::sort(familias.begin(), familias.end(), AntesSemCaixa);
    familias.erase(std::unique(familias.begin(), familias.end(),
                               [](const QString& a, const QString& b) {
                                   return a.compare(b, Qt::CaseInsensitive) == 0;
                               }),
                   familias.end());
    return familias;
}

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
