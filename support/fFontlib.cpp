#include "support/fFontlib.h"

#include "platform/fontsetup.h"
#include "platform/rtl.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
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
// font configuration reads: Wine's, from Debian's fonts-wine. Its bold face
// has Tahoma Bold's widths but strokes as thin as the regular's, so bold
// text would look regular, only more widely spaced: its strokes are left
// for Qt to thicken.
struct TFaceDeTahoma {
    const char* Arquivo;
    bool NegritoDeTracosFinos;
};
const TFaceDeTahoma FacesDeTahoma[] = {
    {"/usr/share/wine/fonts/tahoma.ttf", false},
    {"/usr/share/wine/fonts/tahomabd.ttf", true},
};

bool AntesSemCaixa(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

void RegistrarFacesDeTahoma() {
    for (const TFaceDeTahoma& face : FacesDeTahoma) {
        const QString arquivo = QString::fromLatin1(face.Arquivo);
        if (!QFileInfo::exists(arquivo)) continue;
        if (face.NegritoDeTracosFinos)
            (void)platform::addThinBoldFace(arquivo);
        else
            (void)QFontDatabase::addApplicationFont(arquivo);
    }
}

void InstalarSubstitutosDeFontes() {
    // A substitute or Tahoma may lack a bold face, and the project's bold
    // titles run large.
    platform::synthesizeBoldAtEverySize();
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

namespace {

struct TEstiloDaFonte {
    bool negrito, italico, sublinhado;
};
constexpr TEstiloDaFonte EstilosDaFonte[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {true, false, true},  {true, true, true},
};

int CodigoDoEstilo(int estilo) { return estilo >= 0 && estilo <= 6 ? estilo : 0; }

struct TDescricaoDaFonte {
    QString Familia;
    int TamanhoPt;
    int Estilo;
    bool operator==(const TDescricaoDaFonte&) const = default;
};

size_t qHash(const TDescricaoDaFonte& d, size_t semente = 0) {
    return qHashMulti(semente, d.Familia, d.TamanhoPt, d.Estilo);
}

QFont NovaFonte(const TDescricaoDaFonte& descricao) {
    const TEstiloDaFonte& e = EstilosDaFonte[descricao.Estilo];
    QFont fonte(descricao.Familia);
    fonte.setPixelSize(std::max(1, rtl::mulDiv(descricao.TamanhoPt, 96, 72)));
    fonte.setBold(e.negrito);
    fonte.setItalic(e.italico);
    fonte.setUnderline(e.sublinhado);
    return fonte;
}

// A font made once, with the widths of the lines measured in it: the font
// keeps the face Qt found for it (its copies share it), and a line measured
// again is not laid out again.
class TFonteFeita {
public:
    explicit TFonteFeita(const QFont& fonte) : fonte_(fonte), medida_(fonte) {}
    const QFont& Fonte() const { return fonte_; }
    int Altura() const { return medida_.height(); }
    int Largura(const QString& linha) {
        const auto medida = larguras_.constFind(linha);
        if (medida != larguras_.cend()) return *medida;
        if (larguras_.size() >= LinhasGuardadas) larguras_.clear();
        return *larguras_.insert(linha, medida_.horizontalAdvance(linha));
    }

private:
    static constexpr qsizetype LinhasGuardadas = 256;
    QFont fonte_;
    QFontMetrics medida_;
    QHash<QString, int> larguras_;
};

// A page turn measures and draws its texts again in the same few fonts, so
// each description is resolved once. Few descriptions are in use at a
// time: a full cache starts over rather than keeping score. Fonts installed
// or removed start it over too, and it is emptied before the application
// ends, while Qt's own font cache still stands.
class TFontesFeitas {
public:
    static TFontesFeitas& Instancia();
    TFonteFeita& Fonte(const QString& familia, int tamanhoPt, int estilo) {
        if (!ligada_) Ligar();
        const TDescricaoDaFonte descricao{familia, tamanhoPt, CodigoDoEstilo(estilo)};
        const auto feita = fontes_.find(descricao);
        if (feita != fontes_.end()) return *feita;
        if (fontes_.size() >= FontesGuardadas) fontes_.clear();
        return *fontes_.insert(descricao, TFonteFeita(NovaFonte(descricao)));
    }

private:
    static constexpr qsizetype FontesGuardadas = 64;
    void Ligar() {
        ligada_ = true;
        qAddPostRoutine([] {
            Instancia().fontes_.clear();
            Instancia().ligada_ = false;
        });
        if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app,
                             [] { Instancia().fontes_.clear(); });
    }
    QHash<TDescricaoDaFonte, TFonteFeita> fontes_;
    bool ligada_ = false;
};

TFontesFeitas& TFontesFeitas::Instancia() {
    static TFontesFeitas fontes;
    return fontes;
}

}  // namespace

QFont CriarFonte(const QString& familia, int tamanhoPt, int estilo) {
    return TFontesFeitas::Instancia().Fonte(familia, tamanhoPt, estilo).Fonte();
}

void MedirTexto(const QString& texto, const QString& nomeDaFonte, int tamanho, int estilo,
                int& largura, int& altura) {
    TFonteFeita& fonte = TFontesFeitas::Instancia().Fonte(nomeDaFonte, tamanho, estilo);
    QString semLf = texto;
    semLf.remove(u'\n');
    const QStringList linhas = semLf.split(u'\r');
    largura = 0;
    for (const QString& linha : linhas) largura = std::max(largura, fonte.Largura(linha));
    altura = int(linhas.size()) * fonte.Altura();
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
