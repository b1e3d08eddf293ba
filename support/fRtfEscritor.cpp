/*
 * Turns a QTextDocument, or the stretch of it between two positions, into one RTF byte string. The
 * writer passes over the range twice: first to gather fonts, colours and lists, because the RTF
 * header carries their tables ahead of the text, then to write each paragraph with its runs and
 * pictures, which refer to those tables by index. Output is appended to one buffer, saida_. The
 * control words of a paragraph or character format are built on first use, in that same buffer
 * swapped out for the moment, and then kept by format index.
 */
#include "support/fRtfEscritor.h"

#include "platform/ansi.h"
#include "support/fRtfFormato.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <array>

namespace {

// Counted in hex digits, so a full line of picture data holds 64 bytes.
constexpr int HexPorLinha = 128;

// The CP1252 byte of each UTF-16 unit, 0 where CP1252 has none.
const std::array<uchar, 65536>& BytesAnsi() {
    // Built on the first call and kept, so that EscreverTexto finds a unit's byte with one array
    // read.
    static const std::array<uchar, 65536> tabela = [] {
        std::array<uchar, 65536> t{};
        // ASCII units stay 0 here, since EscreverTexto writes them before it looks in the table.
        // As an example, byte 0x80 is the euro sign, so entry 0x20AC holds 0x80.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString c = ansi::decode(QByteArray(1, char(byte)));
            t[c[0].unicode()] = uchar(byte);
        }
        return t;
    }();
    return tabela;
}

struct TPalavraDeSublinhado {
    QTextCharFormat::UnderlineStyle Estilo;
    const char* Palavra;
};

constexpr TPalavraDeSublinhado Sublinhados[] = {
    {QTextCharFormat::SingleUnderline, "\\ul"},
    {QTextCharFormat::DotLine, "\\uld"},
    {QTextCharFormat::DashUnderline, "\\uldash"},
    {QTextCharFormat::DashDotLine, "\\uldashd"},
    {QTextCharFormat::DashDotDotLine, "\\uldashdd"},
    {QTextCharFormat::WaveUnderline, "\\ulwave"},
    {QTextCharFormat::SpellCheckUnderline, "\\ulwave"},
};

// The number format (\levelnfc) of each numbered list style; any other
// style is a bullet.
struct TFormatoDeNumero {
    QTextListFormat::Style Estilo;
    int Formato;
};

// These numbers must agree with EstiloDoFormato in fRtfLeitor, where 0 falls to the default case,
// decimal.
constexpr TFormatoDeNumero FormatosDeNumero[] = {
    {QTextListFormat::ListDecimal, 0},    {QTextListFormat::ListUpperRoman, 1},
    {QTextListFormat::ListLowerRoman, 2}, {QTextListFormat::ListUpperAlpha, 3},
    {QTextListFormat::ListLowerAlpha, 4},
};
constexpr int FormatoDeMarcador = 23;
// A level text is its length in one byte, then the text around the number.
constexpr qsizetype TextoDeNivelMaximo = 255 - 1;

// nullptr for a bullet.
const TFormatoDeNumero* FormatoDeNumero(QTextListFormat::Style estilo) {
    for (const TFormatoDeNumero& n : FormatosDeNumero)
        if (n.Estilo == estilo) return &n;
    return nullptr;
}

// A bullet list's mark: the writer's own it came with, else its style's.
QString MarcaDoMarcador(const QTextListFormat& formato) {
    const QString propria = formato.stringProperty(PropMarcaDaLista);
    // Cut to 254 units so that the length still fits the single byte that EscreverNivel puts
    // before the text.
    if (!propria.isEmpty()) return propria.left(TextoDeNivelMaximo);
    for (const TMarcadorDoEstilo& marcador : MarcadoresDosEstilos)
        if (marcador.Estilo == formato.style()) return QString(QChar(marcador.Marca));
    // A list style without an entry of its own gets the first one's mark, the disc.
    return QString(QChar(MarcadoresDosEstilos[0].Marca));
}

// Writes one range of one document. It keeps a reference to the document, uses its list pointers
// and format indices as keys, and adds to saida_ without ever emptying it, so an object serves a
// single Escrever call on a document that doesn't change meanwhile.
class TEscritorRtf {
public:
    TEscritorRtf(const QTextDocument& documento, int inicio, int fim, OpcoesDeEscritaRtf opcoes)
        : documento_(documento),
          inicio_(inicio),
          fim_(fim),
          semImagens_(opcoes == OpcoesDeEscritaRtf::SemImagens),
          padrao_(documento.defaultFont()) {}

    QByteArray Escrever();

private:
    void ColherTabelas();
    void EscreverCabecalho();
    void EscreverListas();
    void EscreverNivel(const QTextListFormat& formato);
    void Byte(int valor);
    void EscreverParagrafo(const QTextBlock& bloco);
    void EscreverNumeracao(const QTextBlock& bloco);
    void EscreverFragmento(const QTextFragment& fragmento, int de, int ate);
    void EscreverInicioDoEnlace(const QString& enlace);
    QByteArray PalavrasDoCaractere(const QTextCharFormat& formato);
    QByteArray PalavrasDoParagrafo(const QTextBlockFormat& formato, bool emLista);
    void EscreverTexto(QStringView texto, bool soAscii);
    void EscreverImagem(const QTextImageFormat& formato);
    void Numero(const char* palavra, qint64 valor);
    // What the format leaves unset comes from the document's default font, so a run without font
    // properties still gets a family and a size.
    QFont FonteDe(const QTextCharFormat& formato) const { return formato.font().resolve(padrao_); }
    int IndiceDaFonte(const QTextCharFormat& formato);
    int IndiceDaCor(const QColor& cor);
    static bool SoAscii(const QTextCharFormat& formato);

    const QTextDocument& documento_;
    const int inicio_;
    const int fim_;
    const bool semImagens_;
    const QFont padrao_;
    QByteArray saida_;

    struct TFonte {
        QString Nome;
        int Conjunto = 0;
        int Passo = 0;
    };
    // A font's position here is its \f number, so entries are only ever appended; the hash finds
    // that position by face and character set.
    QList<TFonte> fontes_;
    QHash<QString, int> indicesDasFontes_;
    QList<QRgb> cores_;
    QHash<QRgb, int> indicesDasCores_;
    // Each list of the document is a list of the RTF's own, numbered from 1
    // in the order they come, so lists apart stay apart.
    QList<const QTextList*> listas_;
    QHash<const QTextList*, int> indicesDasListas_;
    // What each format of the document is written as, made once: a large
    // document has many runs of text and few formats.
    QHash<int, QByteArray> palavrasDosCaracteres_;
    QHash<int, QByteArray> palavrasDosParagrafos_;
};

QByteArray TEscritorRtf::Escrever() {
    // Must run before the header is written: a font or colour first met later would get an index
    // that the finished tables do not hold.
    ColherTabelas();
    EscreverCabecalho();
    QTextBlock bloco = documento_.findBlock(inicio_);
    // The end is inclusive so that an empty last paragraph is kept. For "ab" followed by an empty
    // paragraph characterCount() is 4, fim_ is 3, and the empty block stands at position 3.
    for (; bloco.isValid() && bloco.position() <= fim_; bloco = bloco.next()) {
        EscreverParagrafo(bloco);
        for (auto it = bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            // Cuts the run to the range: a fragment at 10 of length 5 with a selection from 12 to
            // 14 gives de 12 and ate 14. A fragment wholly outside gives de >= ate and is passed
            // over.
            const int de = qMax(fragmento.position(), inicio_);
            const int ate = qMin(fragmento.position() + fragmento.length(), fim_);
            if (de < ate) EscreverFragmento(fragmento, de, ate);
        }
        // The last paragraph gets its \par too. fRtfLeitor opens a new paragraph only when
        // something follows, so this adds no empty one on reading.
        saida_ += "\\par\n";
    }
    saida_ += "}\n";
    return saida_;
}

void TEscritorRtf::ColherTabelas() {
    QTextCharFormat padrao;
    padrao.setFont(padrao_);
    // The default font is entered before any run's, which makes it font 0, the one that \deff0 in
    // the header names.
    IndiceDaFonte(padrao);
    QSet<int> vistos;
    // Takes whole blocks, even where the selection covers part of one. The tables may then hold an
    // entry that no written run uses, but no written run lacks its entry.
    for (QTextBlock b = documento_.findBlock(inicio_); b.isValid() && b.position() <= fim_;
         b = b.next()) {
        if (const QTextList* lista = b.textList(); lista && !indicesDasListas_.contains(lista)) {
            listas_.append(lista);
            // The size is taken after the append, so the first list gets 1.
            indicesDasListas_.insert(lista, int(listas_.size()));
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (vistos.contains(fragmento.charFormatIndex())) continue;
            vistos.insert(fragmento.charFormatIndex());
            const QTextCharFormat formato = fragmento.charFormat();
            IndiceDaFonte(formato);
            // Without this test a run in automatic colour would enter the table with the default
            // brush's colour. PalavrasDoCaractere makes the same test before it writes \cf.
            if (formato.hasProperty(QTextFormat::ForegroundBrush))
                IndiceDaCor(formato.foreground().color());
            if (formato.hasProperty(QTextFormat::BackgroundBrush))
                IndiceDaCor(formato.background().color());
        }
    }
}

int TEscritorRtf::IndiceDaFonte(const QTextCharFormat& formato) {
    // One face in two character sets is two fonts of the table.
    const TFonte fonte{FonteDe(formato).family(), formato.intProperty(PropConjuntoDeCaracteres),
                       formato.intProperty(PropPassoDaFonte)};
    // The null character keeps name and number apart: without it face "A1" in set 2 and face "A"
    // in set 12 would both give "A12". Pitch is not part of the key, so the first one met for the
    // pair is written.
    const QString chave = fonte.Nome + QChar(0) + QString::number(fonte.Conjunto);
    const auto achada = indicesDasFontes_.constFind(chave);
    if (achada != indicesDasFontes_.cend()) return *achada;
    const int indice = int(fontes_.size());
    fontes_.append(fonte);
    indicesDasFontes_.insert(chave, indice);
    return indice;
}

// Index 0 of the colour table is automatic colour, so table colours count from 1.
int TEscritorRtf::IndiceDaCor(const QColor& cor) {
    // rgb() drops the alpha, so two colours that differ only in transparency share an entry.
    const QRgb rgb = cor.rgb();
    const auto achada = indicesDasCores_.constFind(rgb);
    if (achada != indicesDasCores_.cend()) return *achada;
    cores_.append(rgb);
    const int indice = int(cores_.size());
    indicesDasCores_.insert(rgb, indice);
    return indice;
}

// Writes no delimiter after the number. The caller must go on with something that is not a digit,
// such as a backslash, a brace or a space, or the reader takes it into the value.
void TEscritorRtf::Numero(const char* palavra, qint64 valor) {
    saida_ += palavra;
    saida_ += QByteArray::number(valor);
}

void TEscritorRtf::EscreverCabecalho() {
    saida_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (qsizetype i = 0; i < fontes_.size(); ++i) {
        Numero("{\\f", i);
        saida_ += "\\fnil";
        Numero("\\fcharset", fontes_[i].Conjunto);
        if (fontes_[i].Passo) Numero("\\fprq", fontes_[i].Passo);
        saida_ += ' ';
        EscreverTexto(fontes_[i].Nome, false);
        saida_ += ";}";
    }
    // The lone semicolon is the empty entry 0, automatic colour; the first colour gathered comes
    // after it and is therefore \cf1.
    saida_ += "}\n{\\colortbl ;";
    for (const QRgb cor : cores_) {
        Numero("\\red", qRed(cor));
        Numero("\\green", qGreen(cor));
        Numero("\\blue", qBlue(cor));
        saida_ += ';';
    }
    saida_ += "}\n";
    if (!listas_.isEmpty()) EscreverListas();
}

// The list table: a list of one level for each list of the document.
void TEscritorRtf::EscreverListas() {
    saida_ += "{\\*\\listtable";
    for (qsizetype i = 1; i <= listas_.size(); ++i) {
        saida_ += "{\\list";
        EscreverNivel(listas_[i - 1]->format());
        Numero("\\listid", i);
        saida_ += '}';
    }
    // A paragraph's \ls names an override, and the override names the list. Both get the list's
    // own number here, so \ls2 leads to \listid2.
    saida_ += "}\n{\\*\\listoverridetable";
    for (qsizetype i = 1; i <= listas_.size(); ++i) {
        Numero("{\\listoverride\\listid", i);
        Numero("\\listoverridecount0\\ls", i);
        saida_ += '}';
    }
    saida_ += "}\n";
}

void TEscritorRtf::EscreverNivel(const QTextListFormat& formato) {
    const TFormatoDeNumero* numero = FormatoDeNumero(formato.style());
    Numero("{\\listlevel\\levelnfc", numero ? numero->Formato : FormatoDeMarcador);
    saida_ += "\\leveljc0\\levelstartat1\\levelfollow0{\\leveltext ";
    if (!numero) {
        const QString marca = MarcaDoMarcador(formato);
        Byte(int(marca.size()));
        EscreverTexto(marca, true);
        saida_ += ";}{\\levelnumbers;}}";
        return;
    }
    // Each side gets at most 127 units, so the length is at most 127 + 1 + 127 = 255 and fits its
    // byte.
    const QString antes = formato.numberPrefix().left(TextoDeNivelMaximo / 2);
    const QString depois = formato.numberSuffix().left(TextoDeNivelMaximo / 2);
    Byte(int(antes.size() + 1 + depois.size()));
    EscreverTexto(antes, true);
    Byte(0);  // where the number goes
    EscreverTexto(depois, true);
    saida_ += ";}{\\levelnumbers";
    Byte(int(antes.size() + 1));
    saida_ += ";}}";
}

// Only the low eight bits are written, so callers keep values within 0 to 255. The form always has
// two digits and needs no delimiter.
void TEscritorRtf::Byte(int valor) {
    static const char Hex[] = "0123456789abcdef";
    saida_ += "\\'";
    saida_ += Hex[(valor >> 4) & 15];
    saida_ += Hex[valor & 15];
}

void TEscritorRtf::EscreverParagrafo(const QTextBlock& bloco) {
    const bool emLista = bloco.textList() != nullptr;
    // The same block format is written differently inside a list, where \fi comes from another
    // property, so each format has two keys: format 7 is 14 outside a list and 15 inside one.
    const int chave = bloco.blockFormatIndex() * 2 + int(emLista);
    auto achadas = palavrasDosParagrafos_.find(chave);
    if (achadas == palavrasDosParagrafos_.end())
        achadas =
            palavrasDosParagrafos_.insert(chave, PalavrasDoParagrafo(bloco.blockFormat(), emLista));
    saida_ += *achadas;
    // Has to follow the paragraph words, because their \pard resets the paragraph and would drop
    // the \ls.
    if (emLista) EscreverNumeracao(bloco);
}

QByteArray TEscritorRtf::PalavrasDoParagrafo(const QTextBlockFormat& formato, bool emLista) {
    QByteArray palavras = "\\pard";
    // Numero writes to saida_, so the word being built takes its place until the second swap. A
    // return between the two would lose the output gathered so far.
    std::swap(palavras, saida_);
    const Qt::Alignment alinhamento = formato.alignment() & Qt::AlignHorizontal_Mask;
    if (alinhamento & Qt::AlignHCenter)
        saida_ += "\\qc";
    else if (alinhamento & Qt::AlignRight)
        saida_ += "\\qr";
    else if (alinhamento & Qt::AlignJustify)
        saida_ += "\\qj";
    // A list item's mark stands to the left of its text, hence the negative first line: a distance
    // of 24 pixels becomes \fi-360.
    const double primeira =
        emLista ? -formato.doubleProperty(PropRecuoDoMarcador) : formato.textIndent();
    const std::pair<const char*, double> medidas[] = {
        {"\\li", formato.leftMargin()}, {"\\ri", formato.rightMargin()},  {"\\fi", primeira},
        {"\\sb", formato.topMargin()},  {"\\sa", formato.bottomMargin()},
    };
    // Zero is left out because \pard has already set it.
    for (const auto& [palavra, pixels] : medidas)
        if (TwipsDePixels(pixels) != 0) Numero(palavra, TwipsDePixels(pixels));
    switch (formato.lineHeightType()) {
        case QTextBlockFormat::ProportionalHeight:
            // 240 stands for single spacing with \slmult1, so 150 percent becomes \sl360. In the
            // cases below the sign tells the kind: positive is a minimum height, negative an exact
            // one.
            Numero("\\sl", qRound(formato.lineHeight() * 240 / 100));
            saida_ += "\\slmult1";
            break;
        case QTextBlockFormat::MinimumHeight:
            Numero("\\sl", TwipsDePixels(formato.lineHeight()));
            saida_ += "\\slmult0";
            break;
        case QTextBlockFormat::FixedHeight:
            Numero("\\sl", -TwipsDePixels(formato.lineHeight()));
            saida_ += "\\slmult0";
            break;
        default:
            break;
    }
    for (const QTextOption::Tab& tab : formato.tabPositions()) {
        // The kind goes before its \tx, since it applies to the next tab stop only; a left tab
        // needs no word.
        if (tab.type == QTextOption::RightTab)
            saida_ += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            saida_ += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            saida_ += "\\tqdec";
        Numero("\\tx", TwipsDePixels(tab.position));
    }
    saida_ += ' ';
    std::swap(palavras, saida_);
    return palavras;
}

// The item's own text goes first, for readers that cannot number; then
// its list. (The older \pn form numbers every paragraph alike, and word
// processors read two lists of it as one.)
void TEscritorRtf::EscreverNumeracao(const QTextBlock& bloco) {
    const QTextList* lista = bloco.textList();
    saida_ += "{\\listtext ";
    // itemText knows the number with its prefix and suffix, but not a mark kept in
    // PropMarcaDaLista, so bullets take theirs from MarcaDoMarcador.
    if (FormatoDeNumero(lista->format().style()))
        EscreverTexto(lista->itemText(bloco), false);
    else
        EscreverTexto(MarcaDoMarcador(lista->format()), false);
    saida_ += "\\tab}";
    Numero("\\ls", indicesDasListas_.value(lista));
    saida_ += "\\ilvl0 ";
}

void TEscritorRtf::EscreverFragmento(const QTextFragment& fragmento, int de, int ate) {
    const QTextCharFormat formato = fragmento.charFormat();
    // Document positions become offsets into the fragment's own text: with the fragment at 10, de
    // 12 and ate 14, this is mid(2, 2).
    const QString texto = fragmento.text().mid(de - fragmento.position(), ate - de);
    if (formato.isImageFormat()) {
        if (semImagens_) return;
        // Neighbouring pictures of equal format share one fragment, with one replacement character
        // for each, so each character writes a picture.
        for (qsizetype i = 0; i < texto.size(); ++i)
            if (texto[i] == QChar::ObjectReplacementCharacter)
                EscreverImagem(formato.toImageFormat());
        return;
    }
    auto achadas = palavrasDosCaracteres_.find(fragmento.charFormatIndex());
    if (achadas == palavrasDosCaracteres_.end())
        achadas = palavrasDosCaracteres_.insert(fragmento.charFormatIndex(),
                                                PalavrasDoCaractere(formato));
    const QString enlace = formato.isAnchor() ? formato.anchorHref() : QString();
    if (!enlace.isEmpty()) EscreverInicioDoEnlace(enlace);
    // The cached words open a group, which the '}' after the text closes. For a link this group
    // lies inside the field's result, and two more braces then close the result and the field.
    saida_ += *achadas;
    EscreverTexto(texto, SoAscii(formato));
    saida_ += '}';
    if (!enlace.isEmpty()) saida_ += "}}";
}

// A link is a HYPERLINK field whose result is the link's text; a place in
// the document ("#name") is the field's \l switch.
void TEscritorRtf::EscreverInicioDoEnlace(const QString& enlace) {
    saida_ += "{\\field{\\*\\fldinst HYPERLINK ";
    QString alvo = enlace;
    if (alvo.startsWith(u'#')) {
        // The switch is text of the instruction, so its backslash goes out escaped: "#cap1"
        // becomes HYPERLINK \\l "cap1".
        saida_ += "\\\\l ";
        alvo.remove(0, 1);
    }
    saida_ += '"';
    // A quote in the target would end the quoted argument early, so it goes as %22.
    EscreverTexto(alvo.replace(u'"', QLatin1String("%22")), true);
    saida_ += "\"}{\\fldrslt ";
}

// \'hh is read through the font's character set: only an ANSI font (and a
// symbol font, whose bytes are its own) reads it as CP1252.
bool TEscritorRtf::SoAscii(const QTextCharFormat& formato) {
    constexpr int Ansi = 0, Simbolo = 2;
    const int conjunto = formato.intProperty(PropConjuntoDeCaracteres);
    return conjunto != Ansi && conjunto != Simbolo;
}

QByteArray TEscritorRtf::PalavrasDoCaractere(const QTextCharFormat& formato) {
    // Each run is a group of its own, so its attributes end with it and nothing has to be switched
    // off for the next run.
    QByteArray palavras = "{";
    std::swap(palavras, saida_);
    const QFont fonte = FonteDe(formato);
    Numero("\\f", IndiceDaFonte(formato));
    // \fs counts half points, so 10.5 points is \fs21. A font sized in pixels has no point size
    // (-1) and gets 24, which is 12 points.
    Numero("\\fs", fonte.pointSizeF() > 0 ? qRound(fonte.pointSizeF() * 2) : 24);
    if (fonte.bold()) saida_ += "\\b";
    if (fonte.italic()) saida_ += "\\i";
    if (fonte.strikeOut()) saida_ += "\\strike";
    if (formato.fontCapitalization() == QFont::AllUppercase) saida_ += "\\caps";
    // An underline style set in the format wins, even when it is none over an underlined default
    // font; the font's own flag counts only without one.
    const QTextCharFormat::UnderlineStyle sublinhado =
        formato.hasProperty(QTextFormat::TextUnderlineStyle) ? formato.underlineStyle()
        : fonte.underline()                                  ? QTextCharFormat::SingleUnderline
                                                             : QTextCharFormat::NoUnderline;
    for (const TPalavraDeSublinhado& s : Sublinhados)
        if (s.Estilo == sublinhado) {
            saida_ += s.Palavra;
            break;
        }
    if (formato.hasProperty(QTextFormat::ForegroundBrush))
        Numero("\\cf", IndiceDaCor(formato.foreground().color()));
    if (formato.hasProperty(QTextFormat::BackgroundBrush))
        Numero("\\highlight", IndiceDaCor(formato.background().color()));
    if (formato.verticalAlignment() == QTextCharFormat::AlignSuperScript) saida_ += "\\super";
    if (formato.verticalAlignment() == QTextCharFormat::AlignSubScript) saida_ += "\\sub";
    // Text follows directly, and this space ends the last control word: without it "12" after
    // \fs24 would read as \fs2412.
    saida_ += ' ';
    std::swap(palavras, saida_);
    return palavras;
}

void TEscritorRtf::EscreverTexto(QStringView texto, bool soAscii) {
    const auto& bytesAnsi = BytesAnsi();
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == '\\' || u == '{' || u == '}') saida_ += '\\';
            saida_ += char(u);
            continue;
        }
        // Each continue goes on to the next character of the loop. Words made of letters end in a
        // space so that following text does not join them; symbols such as \~ need none.
        switch (u) {
            case '\t':
                saida_ += "\\tab ";
                continue;
            case QChar::LineSeparator:
            case QChar::ParagraphSeparator:
                saida_ += "\\line ";
                continue;
            case 0x00A0:
                saida_ += "\\~";
                continue;
            case 0x00AD:
                saida_ += "\\-";
                continue;
            case 0x2011:
                saida_ += "\\_";
                continue;
            case QChar::ObjectReplacementCharacter:
                continue;
            default:
                break;
        }
        // Control characters other than the tab are dropped; fRtfLeitor keeps none of them either.
        if (u < 0x20) continue;
        const uchar byte = bytesAnsi[u];
        if (byte && !soAscii) {
            Byte(byte);
        } else {
            Numero("\\u", u > 32767 ? int(u) - 65536 : int(u));
            saida_ += '?';
        }
    }
}

void TEscritorRtf::EscreverImagem(const QTextImageFormat& formato) {
    const QVariant original = formato.property(PropImagemOriginal);
    if (original.isValid()) {
        // The kept group has its own braces and goes out byte for byte, in place of the
        // placeholder that the document shows.
        saida_ += original.toByteArray();
        return;
    }
    const QVariant recurso =
        documento_.resource(QTextDocument::ImageResource, QUrl(formato.name()));
    QImage imagem;
    if (recurso.canConvert<QImage>())
        imagem = recurso.value<QImage>();
    else if (recurso.canConvert<QPixmap>())
        imagem = recurso.value<QPixmap>().toImage();
    // The resource may also be an image file's bytes, which are decoded here. When nothing yields
    // an image, the picture is left out and the text goes on.
    if (imagem.isNull() && recurso.typeId() == QMetaType::QByteArray)
        imagem = QImage::fromData(recurso.toByteArray());
    if (imagem.isNull()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!imagem.save(&buffer, "PNG")) return;
    // The format's size is the one shown, and the image's own stands in where none is set. An
    // image 200 pixels wide shown at 100 gives \picw200 and \picwgoal1500.
    const double largura = formato.width() > 0 ? formato.width() : imagem.width();
    const double altura = formato.height() > 0 ? formato.height() : imagem.height();
    Numero("{\\pict\\pngblip\\picw", imagem.width());
    Numero("\\pich", imagem.height());
    Numero("\\picwgoal", TwipsDePixels(largura));
    Numero("\\pichgoal", TwipsDePixels(altura));
    const QByteArray hex = png.toHex();
    for (qsizetype i = 0; i < hex.size(); i += HexPorLinha) {
        saida_ += '\n';
        // The last line takes what is left, since sliced() must stay within the data: 300 digits
        // make lines of 128, 128 and 44.
        saida_ += QByteArrayView(hex).sliced(i, qMin<qsizetype>(HexPorLinha, hex.size() - i));
    }
    saida_ += "}";
}

}  // namespace

QByteArray EscreverRtf(const QTextDocument& documento, OpcoesDeEscritaRtf opcoes) {
    // characterCount() includes the separator that ends the last block, so the range stops one
    // short of it. An empty document gives the range 0 to 0 and one empty paragraph.
    return TEscritorRtf(documento, 0, documento.characterCount() - 1, opcoes).Escrever();
}

QByteArray EscreverSelecaoRtf(const QTextCursor& selecao, OpcoesDeEscritaRtf opcoes) {
    // A null cursor has no document to read, and the result is empty bytes. A cursor that merely
    // selects nothing still gives a complete RTF, with one paragraph and no text.
    if (selecao.isNull()) return {};
    return TEscritorRtf(*selecao.document(), selecao.selectionStart(), selecao.selectionEnd(),
                        opcoes)
        .Escrever();
}
