#include "tests/common/fontesdeteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <iterator>
#include <utility>
#include <vector>

namespace testing_fakes {
namespace {

// TrueType numbers are big-endian.
void U16(QByteArray& saida, int valor) {
    char bytes[2];
    qToBigEndian(quint16(valor), bytes);
    saida.append(bytes, 2);
}

void U32(QByteArray& saida, quint32 valor) {
    char bytes[4];
    qToBigEndian(valor, bytes);
    saida.append(bytes, 4);
}

void AlinharA4(QByteArray& dados) {
    while (dados.size() % 4) dados.append('\0');
}

// The sum of the data as 32-bit words, the last one padded with zeros.
quint32 Soma(QByteArray dados) {
    AlinharA4(dados);
    quint32 soma = 0;
    for (qsizetype i = 0; i < dados.size(); i += 4)
        soma += qFromBigEndian<quint32>(dados.data() + i);
    return soma;
}

// The largest power of two not above n, and its exponent, as the tables
// that are searched in halves record them.
std::pair<int, int> PotenciaDeDois(int n) {
    int potencia = 1, expoente = 0;
    while (potencia * 2 <= n) {
        potencia *= 2;
        ++expoente;
    }
    return {potencia, expoente};
}

constexpr int Avanco = 600, Esquerda = 50, Direita = 550, Topo = 700;
constexpr int UnidadesPorEm = 1000;

struct TFaixa {
    int Primeiro, Ultimo;
};
// The printable characters of Latin-1; glyph 0 is the missing character's.
constexpr TFaixa Faixas[] = {{0x20, 0x7E}, {0xA0, 0xFF}};

std::vector<bool> GlifosEmBranco() {
    std::vector<bool> brancos = {false};
    for (const TFaixa& f : Faixas)
        for (int c = f.Primeiro; c <= f.Ultimo; ++c) brancos.push_back(c == 0x20 || c == 0xA0);
    return brancos;
}

QByteArray Caixa() {
    QByteArray glifo;
    U16(glifo, 1);  // contours
    for (int limite : {Esquerda, 0, Direita, Topo}) U16(glifo, limite);
    U16(glifo, 3);                // the contour's last point
    U16(glifo, 0);                // no instructions
    glifo.append(4, char(0x01));  // each point on the outline, its steps 16 bits wide
    for (int dx : {Esquerda, 0, Direita - Esquerda, 0}) U16(glifo, dx);
    for (int dy : {0, Topo, 0, -Topo}) U16(glifo, dy);
    AlinharA4(glifo);
    return glifo;
}

// The glyphs and where each starts (long offsets).
std::pair<QByteArray, QByteArray> GlifosELocais(const std::vector<bool>& brancos) {
    const QByteArray caixa = Caixa();
    QByteArray glifos, locais;
    for (const bool branco : brancos) {
        U32(locais, quint32(glifos.size()));
        if (!branco) glifos += caixa;
    }
    U32(locais, quint32(glifos.size()));
    return {glifos, locais};
}

QByteArray Metricas(const std::vector<bool>& brancos) {
    QByteArray metricas;
    for (const bool branco : brancos) {
        U16(metricas, Avanco);
        U16(metricas, branco ? 0 : Esquerda);
    }
    return metricas;
}

// Unicode to glyphs, format 4: each range onto the glyphs after the last
// range's, then the closing mark.
QByteArray MapaDeCaracteres() {
    struct TSegmento {
        int Primeiro, Ultimo, Delta;
    };
    std::vector<TSegmento> segmentos;
    int glifo = 1;
    for (const TFaixa& f : Faixas) {
        segmentos.push_back({f.Primeiro, f.Ultimo, glifo - f.Primeiro});
        glifo += f.Ultimo - f.Primeiro + 1;
    }
    segmentos.push_back({0xFFFF, 0xFFFF, 1});
    const int n = int(segmentos.size());
    const auto [potencia, expoente] = PotenciaDeDois(n);
    QByteArray mapa;
    for (int campo : {0, 1, 3, 1}) U16(mapa, campo);  // one map, for Windows' Unicode
    U32(mapa, 12);
    for (int campo : {4, 16 + 8 * n, 0, 2 * n, 2 * potencia, expoente, 2 * n - 2 * potencia})
        U16(mapa, campo);
    for (const TSegmento& s : segmentos) U16(mapa, s.Ultimo);
    U16(mapa, 0);
    for (const TSegmento& s : segmentos) U16(mapa, s.Primeiro);
    for (const TSegmento& s : segmentos) U16(mapa, s.Delta & 0xFFFF);
    for (int i = 0; i < n; ++i) U16(mapa, 0);
    return mapa;
}

QByteArray Nomes(const QString& familia) {
    const QString semEspacos = QString(familia).remove(u' ');
    const std::pair<int, QString> nomes[] = {{1, familia},
                                             {2, QStringLiteral("Regular")},
                                             {3, semEspacos},
                                             {4, familia},
                                             {6, semEspacos}};
    const int n = int(std::size(nomes));
    QByteArray tabela, textos;
    for (int campo : {0, n, 6 + 12 * n}) U16(tabela, campo);
    for (const auto& [id, texto] : nomes) {
        // Windows, Unicode, US English: UTF-16.
        for (int campo : {3, 1, 0x409, id, int(2 * texto.size()), int(textos.size())})
            U16(tabela, campo);
        for (const QChar c : texto) U16(textos, c.unicode());
    }
    return tabela + textos;
}

QByteArray Cabecalho() {
    QByteArray cabecalho;
    for (quint32 campo : {0x00010000u, 0x00010000u, 0u, 0x5F0F3CF5u}) U32(cabecalho, campo);
    for (int campo : {0x000B, UnidadesPorEm}) U16(cabecalho, campo);
    for (int i = 0; i < 4; ++i) U32(cabecalho, 0);  // created, modified
    // Bounds, style, smallest size, direction, long offsets, glyph format.
    for (int campo : {Esquerda, 0, Direita, Topo, 0, 8, 2, 1, 0}) U16(cabecalho, campo);
    return cabecalho;
}

QByteArray CabecalhoHorizontal(int glifos, TAlturasDaFonte alturas) {
    QByteArray cabecalho;
    U32(cabecalho, 0x00010000);
    for (int campo : {alturas.Ascendente, -alturas.Descendente & 0xFFFF, 0, Avanco, 0,
                      Avanco - Direita, Direita, 1, 0, 0, 0, 0, 0, 0, 0, glifos})
        U16(cabecalho, campo);
    return cabecalho;
}

QByteArray Maximos(int glifos) {
    QByteArray maximos;
    U32(maximos, 0x00010000);
    for (int campo : {glifos, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}) U16(maximos, campo);
    return maximos;
}

QByteArray PostScript() {
    QByteArray post;
    U32(post, 0x00030000);  // no glyph names
    U32(post, 0);
    U16(post, -100 & 0xFFFF);
    U16(post, 50);
    for (int i = 0; i < 5; ++i) U32(post, 0);
    return post;
}

// The tables in the order of their tags, after the directory.
QByteArray Montar(const std::vector<std::pair<QByteArray, QByteArray>>& tabelas) {
    const int n = int(tabelas.size());
    const auto [potencia, expoente] = PotenciaDeDois(n);
    QByteArray fonte;
    U32(fonte, 0x00010000);
    for (int campo : {n, 16 * potencia, expoente, 16 * n - 16 * potencia}) U16(fonte, campo);
    quint32 inicio = quint32(12 + 16 * n), inicioDoCabecalho = 0;
    for (const auto& [etiqueta, dados] : tabelas) {
        if (etiqueta == "head") inicioDoCabecalho = inicio;
        fonte += etiqueta;
        for (quint32 campo : {Soma(dados), inicio, quint32(dados.size())}) U32(fonte, campo);
        inicio += quint32((dados.size() + 3) / 4 * 4);
    }
    for (const auto& tabela : tabelas) {
        fonte += tabela.second;
        AlinharA4(fonte);
    }
    // The whole file then sums to the format's constant.
    qToBigEndian(quint32(0xB1B0AFBA - Soma(fonte)), fonte.data() + inicioDoCabecalho + 8);
    return fonte;
}

// The fonts of the packages the build installs, as fontconfig globs.
const char* const FontesInstaladas[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/*",
};

QString Elemento(const char* nome, const QString& valor) {
    return QStringLiteral("<%1>%2</%1>\n").arg(QLatin1String(nome), valor.toHtmlEscaped());
}

// The system's rules (aliases, hinting) stay; of the fonts its folders
// hold only the build's are taken, and anything under the temporary
// folder, where the face of the long name and the tests' homes lie.
QString Configuracao(const QString& pasta, const QString& pastaDaFonte) {
    QStringList pastas = {pastaDaFonte}, aceitas = {QDir::tempPath() + QStringLiteral("/*")};
    for (const char* fonte : FontesInstaladas) {
        const QString glob = QString::fromLatin1(fonte);
        aceitas.append(glob);
        if (!pastas.contains(QFileInfo(glob).path())) pastas.append(QFileInfo(glob).path());
    }
    // The first cache folder is the one written: the long name's folder is
    // cached there, never in the system's.
    QString xml = QStringLiteral(
                      "<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                      "<fontconfig>\n") +
                  Elemento("cachedir", pasta + QStringLiteral("/cache")) +
                  Elemento("include", QStringLiteral("/etc/fonts/fonts.conf"));
    for (const QString& p : pastas) xml += Elemento("dir", p);
    xml += QStringLiteral("<selectfont>\n<rejectfont><glob>*</glob></rejectfont>\n<acceptfont>\n");
    for (const QString& glob : aceitas) xml += Elemento("glob", glob);
    return xml + QStringLiteral("</acceptfont>\n</selectfont>\n</fontconfig>\n");
}

bool Gravar(const QString& caminho, const QByteArray& dados) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(dados) == dados.size();
}

}  // namespace

QByteArray FonteTrueType(const QString& familia, TAlturasDaFonte alturas) {
    const std::vector<bool> brancos = GlifosEmBranco();
    const int glifos = int(brancos.size());
    auto [glyf, loca] = GlifosELocais(brancos);
    return Montar({{"cmap", MapaDeCaracteres()},
                   {"glyf", glyf},
                   {"head", Cabecalho()},
                   {"hhea", CabecalhoHorizontal(glifos, alturas)},
                   {"hmtx", Metricas(brancos)},
                   {"loca", loca},
                   {"maxp", Maximos(glifos)},
                   {"name", Nomes(familia)},
                   {"post", PostScript()}});
}

void FixarFontesDosTestes(const QString& pasta) {
    const QString pastaDaFonte = pasta + QStringLiteral("/fontes");
    const QString configuracao = pasta + QStringLiteral("/fonts.conf");
    if (!QDir().mkpath(pastaDaFonte) ||
        !Gravar(pastaDaFonte + QStringLiteral("/NomeComprido.ttf"),
                FonteTrueType(QString::fromLatin1(FamiliaDeNomeLongo))) ||
        !Gravar(configuracao, Configuracao(pasta, pastaDaFonte).toUtf8()))
        qFatal("the tests' fonts cannot be written to %s", qPrintable(pasta));
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuracao));
}

}  // namespace testing_fakes
