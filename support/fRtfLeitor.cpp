#include "support/fRtfLeitor.h"

#include "platform/ansi.h"
#include "support/fRtfFormato.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <climits>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

namespace {

// Longer control words than RTF allows are read whole and not understood.
constexpr int PalavraMaxima = 32;
// A placeholder or a picture shown larger than this either way is shown
// at this size.
constexpr int LadoMaximoDaImagemPx = 8192;
constexpr int FormatosRecentes = 32;
// A field instruction longer than this is cut: only its first words matter.
constexpr qsizetype InstrucaoMaxima = 1024;
// Parts read after the text past this many are left out: each is held
// until the text ends.
constexpr qsizetype PartesAdiadasMaximas = 65536;

struct TCaractere {
    int Fonte = -1;  // -1: the document's default font
    int MeiosPontos = 24;
    bool Negrito = false;
    bool Italico = false;
    bool Tachado = false;
    bool Oculto = false;
    bool Maiusculas = false;  // shown in capitals whatever case it was typed in
    QTextCharFormat::UnderlineStyle Sublinhado = QTextCharFormat::NoUnderline;
    int Cor = 0;     // colour table index; an automatic entry is no colour
    int Realce = 0;  // 0: no highlight
    QTextCharFormat::VerticalAlignment Vertical = QTextCharFormat::AlignNormal;
    QString Enlace;  // the target of the link the text is the result of
    bool operator==(const TCaractere&) const = default;
};

struct TTabulacao {
    int Twips;
    QTextOption::TabType Tipo;
};

struct TParagrafo {
    Qt::Alignment Alinhamento = Qt::AlignLeft;
    int Esquerda = 0;  // twips, all of them
    int Direita = 0;
    int Primeira = 0;  // first line, from the left indent
    int Antes = 0;
    int Depois = 0;
    int Linha = 0;
    bool LinhaMultipla = false;
    QList<TTabulacao> Tabulacoes;
    QTextOption::TabType ProximaTab = QTextOption::LeftTab;
    int Numeracao = -1;  // index into the \pn definitions
    int Lista = 0;       // \ls: an entry of the list override table
    int Nivel = 0;
};

enum class Destino {
    Texto,
    Ignorar,
    Fontes,
    Cores,
    Imagem,
    Pn,
    PnAntes,
    PnDepois,
    Listas,
    Lista,
    NivelDeLista,
    TextoDoNivel,
    Sobreposicoes,
    Sobreposicao,
    Objeto,  // nothing of an embedded object shows but its \result
    Forma,   // nothing of a shape's instructions shows but its text box
    Campo,   // a field shows its \fldrslt, or what its instruction shows
    InstrucaoDoCampo,
};

struct TEstado {
    Destino DestinoAtual = Destino::Texto;
    TCaractere Car;
    TParagrafo Par;
    int Uc = 1;
    qsizetype Inicio = 0;            // where the group's '{' stands
    int Campo = -1;                  // the field the group belongs to, an index into the open ones
    int Parte = -1;                  // the part read apart that the group belongs to
    bool ParagrafoProprio = false;   // the group's text ends its paragraph
    bool CabecalhoOuRodape = false;  // a header's or a footer's: page numbers take their paragraph
};

enum class TTipoDeParte {
    Nota,
    NotaFinal,
    Comentario,
    Rodape,
    Cabecalho,
    Marco,  // a frame anchored after some text of its paragraph
};

// The variants of a header or a footer, by the pages they stand on.
enum TVariante { Todas, Esquerda, Direita, Primeira, QuantidadeDeVariantes };

// A part the text has no place for where it stands, read apart: notes,
// comments and footers after the text, one header before it, a frame
// after its paragraph. Where its group's content starts and ends, the
// state it opened with and, for a note, the mark it shows.
struct TParteAdiada {
    TTipoDeParte Tipo = TTipoDeParte::Nota;
    qsizetype Inicio = 0;
    qsizetype Fim = -1;  // -1: the document ends before the group closes
    TEstado Estado;
    QString Marca;
    bool Omitida = false;  // a header's or a footer's variant that no first page shows
};

enum class TFormatoDaMarca {
    Arabe,
    LetraMinuscula,
    LetraMaiuscula,
    RomanoMinusculo,
    RomanoMaiusculo,
    Simbolo
};

// Footnotes and endnotes number apart, each in its own format.
struct TSerieDeNotas {
    TFormatoDaMarca Formato = TFormatoDaMarca::Arabe;
    int Inicio = 1;
    int Marcadas = 0;
};

struct TFonte {
    QString Nome;
    int Conjunto = 0;  // character set: a font that names none is ANSI
    int PaginaDeCodigo = 0;
    int Passo = 0;
};

struct TNumeracao {
    QTextListFormat::Style Estilo = QTextListFormat::ListDisc;
    QString Antes;
    QString Depois;
    QString Marca;  // a mark of the writer's own, which no style draws
    bool operator==(const TNumeracao&) const = default;
};

struct TNivelDeLista {
    int Formato = 0;  // \levelnfc
    QString Texto;    // \leveltext: its length, then text and level numbers
};

struct TDefinicaoDeLista {
    int Id = 0;
    QList<TNivelDeLista> Niveis;
};

// A field being read: its instruction, and whether a result followed.
struct TCampo {
    QString Instrucao;
    bool TemResultado = false;
};

struct TImagem {
    enum Tipo { Nenhum, Png, Jpeg, Dib, Mostrada = Dib, Metarquivo, BitmapDeDispositivo };
    Tipo TipoDaImagem = Nenhum;
    int Largura = 0, Altura = 0;  // \picw, \pich
    int LarguraAlvo = 0, AlturaAlvo = 0;
    int EscalaX = 100, EscalaY = 100;
    QByteArray Dados;
    bool NibblePendente = false;
    bool GrandeDemais = false;
};

// The code page of a font table character set (0 and 1: the document's).
int PaginaDoConjunto(int conjunto) {
    static const std::unordered_map<int, int> tabela = {
        {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874},  {238, 1250}, {254, 437},  {255, 850},
    };
    const auto i = tabela.find(conjunto);
    return i == tabela.end() ? 0 : i->second;
}

const char* NomeDaPagina(int pagina) {
    static const std::unordered_map<int, const char*> nomes = {
        {437, "IBM437"},        {850, "IBM850"},        {874, "windows-874"},
        {932, "Shift_JIS"},     {936, "GBK"},           {949, "windows-949"},
        {950, "Big5"},          {1250, "windows-1250"}, {1251, "windows-1251"},
        {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"},
        {1256, "windows-1256"}, {1257, "windows-1257"}, {1258, "windows-1258"},
        {1361, "johab"},        {10000, "macintosh"},
    };
    const auto i = nomes.find(pagina);
    return i == nomes.end() ? nullptr : i->second;
}

// Text of one code page. CP1252 goes through the platform's own table;
// other code pages through Qt's codecs, and bytes of a code page that Qt
// cannot decode are read as CP1252.
class TDecodificadores {
public:
    QString Decodificar(const QByteArray& bytes, int pagina) {
        if (pagina == 1252 || pagina == 0) return ansi::decode(bytes);
        auto& decodificador = decodificadores_[pagina];
        if (!decodificador) {
            const char* nome = NomeDaPagina(pagina);
            decodificador = std::make_unique<QStringDecoder>(nome ? nome : "windows-1252");
        }
        if (!decodificador->isValid()) return ansi::decode(bytes);
        return decodificador->decode(bytes);
    }

private:
    std::unordered_map<int, std::unique_ptr<QStringDecoder>> decodificadores_;
};

enum class Acao {
    // destinations
    Fontes,
    Cores,
    Imagem,
    Pn,
    PnAntes,
    PnDepois,
    Listas,
    Lista,
    NivelDeLista,
    TextoDoNivel,
    Sobreposicoes,
    Sobreposicao,
    Objeto,
    Resultado,
    Forma,
    InstrucoesDaForma,
    TextoDaForma,
    ResultadoDaForma,
    Nota,
    Comentario,
    Cabecalho,
    Rodape,
    Campo,
    InstrucaoDoCampo,
    ResultadoDoCampo,
    Passar,
    Ignorar,
    // document
    Ansi,
    Mac,
    Pc,
    Pca,
    PaginaAnsi,
    FontePadrao,
    Uc,
    U,
    Secao,
    FimDaSecao,
    PaginaDeTitulo,
    FormatoDasNotas,
    FormatoDasNotasFinais,
    InicioDasNotas,
    InicioDasNotasFinais,
    // font table
    Fonte,
    ConjuntoDaFonte,
    PaginaDaFonte,
    PassoDaFonte,
    // colour table
    Vermelho,
    Verde,
    Azul,
    // characters
    Plain,
    Tamanho,
    Negrito,
    Italico,
    Sublinhado,
    SemSublinhado,
    Tachado,
    Oculto,
    Maiusculas,
    Cor,
    Realce,
    Sobrescrito,
    Subscrito,
    SemDeslocamento,
    Acima,
    Abaixo,
    // paragraphs
    Pard,
    Par,
    AlinharEsquerda,
    AlinharDireita,
    Centrar,
    Justificar,
    RecuoEsquerdo,
    RecuoDireito,
    PrimeiraLinha,
    EspacoAntes,
    EspacoDepois,
    EspacoDaLinha,
    LinhaMultipla,
    Tabulacao,
    TabDireita,
    TabCentro,
    TabDecimal,
    ListaDoParagrafo,
    NivelDoParagrafo,
    // special characters
    Caractere,
    MarcaDeNota,
    NumeroDaPagina,
    Celula,
    Linha,
    // numbering
    NumeroMarcador,
    NumeroCorpo,
    NumeroEstilo,
    // list tables
    FormatoDoNivel,
    IdDaLista,
    // pictures
    TipoDaImagem,
    LarguraDaImagem,
    AlturaDaImagem,
    LarguraAlvo,
    AlturaAlvo,
    EscalaX,
    EscalaY,
    Binario,
};

struct TPalavra {
    Acao Trabalho;
    int Valor = 0;  // a character, an underline or list style, a picture kind
};

using TabelaDePalavras = std::unordered_map<std::string_view, TPalavra>;

const TabelaDePalavras& Palavras() {
    using A = Acao;
    using U = QTextCharFormat::UnderlineStyle;
    using L = QTextListFormat::Style;
    using M = TFormatoDaMarca;
    static const TabelaDePalavras tabela = {
        {"fonttbl", {A::Fontes}},
        {"colortbl", {A::Cores}},
        {"pict", {A::Imagem}},
        {"pn", {A::Pn}},
        {"pntxtb", {A::PnAntes}},
        {"pntxta", {A::PnDepois}},
        {"listtable", {A::Listas}},
        {"list", {A::Lista}},
        {"listlevel", {A::NivelDeLista}},
        {"leveltext", {A::TextoDoNivel}},
        {"listoverridetable", {A::Sobreposicoes}},
        {"listoverride", {A::Sobreposicao}},
        {"object", {A::Objeto}},
        {"result", {A::Resultado}},
        {"shppict", {A::Passar}},
        {"shp", {A::Forma}},
        {"shpinst", {A::InstrucoesDaForma}},
        {"shptxt", {A::TextoDaForma}},
        {"shprslt", {A::ResultadoDaForma}},
        {"footnote", {A::Nota}},
        {"header", {A::Cabecalho, Todas}},
        {"headerl", {A::Cabecalho, Esquerda}},
        {"headerr", {A::Cabecalho, Direita}},
        {"headerf", {A::Cabecalho, Primeira}},
        {"footer", {A::Rodape, Todas}},
        {"footerl", {A::Rodape, Esquerda}},
        {"footerr", {A::Rodape, Direita}},
        {"footerf", {A::Rodape, Primeira}},
        {"annotation", {A::Comentario}},
        {"field", {A::Campo}},
        {"fldinst", {A::InstrucaoDoCampo}},
        {"fldrslt", {A::ResultadoDoCampo}},
        // Destinations whose text is not part of the document.
        {"stylesheet", {A::Ignorar}},
        {"info", {A::Ignorar}},
        {"atnid", {A::Ignorar}},
        {"atnauthor", {A::Ignorar}},
        {"pntext", {A::Ignorar}},
        {"listtext", {A::Ignorar}},
        {"nonshppict", {A::Ignorar}},
        {"objdata", {A::Ignorar}},
        {"objclass", {A::Ignorar}},
        {"objname", {A::Ignorar}},
        {"xe", {A::Ignorar}},
        {"tc", {A::Ignorar}},
        {"txe", {A::Ignorar}},
        {"rxe", {A::Ignorar}},
        {"bkmkstart", {A::Ignorar}},
        {"bkmkend", {A::Ignorar}},
        {"levelnumbers", {A::Ignorar}},
        {"listname", {A::Ignorar}},
        {"private", {A::Ignorar}},
        {"themedata", {A::Ignorar}},
        {"colorschememapping", {A::Ignorar}},
        {"pgdsctbl", {A::Ignorar}},
        {"revtbl", {A::Ignorar}},
        {"filetbl", {A::Ignorar}},
        {"template", {A::Ignorar}},
        {"ansi", {A::Ansi}},
        {"mac", {A::Mac}},
        {"pc", {A::Pc}},
        {"pca", {A::Pca}},
        {"ansicpg", {A::PaginaAnsi}},
        {"deff", {A::FontePadrao}},
        {"uc", {A::Uc}},
        {"u", {A::U}},
        {"sectd", {A::Secao}},
        {"titlepg", {A::PaginaDeTitulo}},
        {"ftnnar", {A::FormatoDasNotas, int(M::Arabe)}},
        {"ftnnalc", {A::FormatoDasNotas, int(M::LetraMinuscula)}},
        {"ftnnauc", {A::FormatoDasNotas, int(M::LetraMaiuscula)}},
        {"ftnnrlc", {A::FormatoDasNotas, int(M::RomanoMinusculo)}},
        {"ftnnruc", {A::FormatoDasNotas, int(M::RomanoMaiusculo)}},
        {"ftnnchi", {A::FormatoDasNotas, int(M::Simbolo)}},
        {"sftnnar", {A::FormatoDasNotas, int(M::Arabe)}},
        {"sftnnalc", {A::FormatoDasNotas, int(M::LetraMinuscula)}},
        {"sftnnauc", {A::FormatoDasNotas, int(M::LetraMaiuscula)}},
        {"sftnnrlc", {A::FormatoDasNotas, int(M::RomanoMinusculo)}},
        {"sftnnruc", {A::FormatoDasNotas, int(M::RomanoMaiusculo)}},
        {"sftnnchi", {A::FormatoDasNotas, int(M::Simbolo)}},
        {"aftnnar", {A::FormatoDasNotasFinais, int(M::Arabe)}},
        {"aftnnalc", {A::FormatoDasNotasFinais, int(M::LetraMinuscula)}},
        {"aftnnauc", {A::FormatoDasNotasFinais, int(M::LetraMaiuscula)}},
        {"aftnnrlc", {A::FormatoDasNotasFinais, int(M::RomanoMinusculo)}},
        {"aftnnruc", {A::FormatoDasNotasFinais, int(M::RomanoMaiusculo)}},
        {"aftnnchi", {A::FormatoDasNotasFinais, int(M::Simbolo)}},
        {"saftnnar", {A::FormatoDasNotasFinais, int(M::Arabe)}},
        {"saftnnalc", {A::FormatoDasNotasFinais, int(M::LetraMinuscula)}},
        {"saftnnauc", {A::FormatoDasNotasFinais, int(M::LetraMaiuscula)}},
        {"saftnnrlc", {A::FormatoDasNotasFinais, int(M::RomanoMinusculo)}},
        {"saftnnruc", {A::FormatoDasNotasFinais, int(M::RomanoMaiusculo)}},
        {"saftnnchi", {A::FormatoDasNotasFinais, int(M::Simbolo)}},
        {"ftnstart", {A::InicioDasNotas}},
        {"sftnstart", {A::InicioDasNotas}},
        {"aftnstart", {A::InicioDasNotasFinais}},
        {"saftnstart", {A::InicioDasNotasFinais}},
        {"f", {A::Fonte}},
        {"fcharset", {A::ConjuntoDaFonte}},
        {"cpg", {A::PaginaDaFonte}},
        {"fprq", {A::PassoDaFonte}},
        {"red", {A::Vermelho}},
        {"green", {A::Verde}},
        {"blue", {A::Azul}},
        {"plain", {A::Plain}},
        {"fs", {A::Tamanho}},
        {"b", {A::Negrito}},
        {"i", {A::Italico}},
        {"ul", {A::Sublinhado, U::SingleUnderline}},
        {"ulw", {A::Sublinhado, U::SingleUnderline}},
        {"uldb", {A::Sublinhado, U::SingleUnderline}},
        {"ulth", {A::Sublinhado, U::SingleUnderline}},
        {"uld", {A::Sublinhado, U::DotLine}},
        {"uldash", {A::Sublinhado, U::DashUnderline}},
        {"uldashd", {A::Sublinhado, U::DashDotLine}},
        {"uldashdd", {A::Sublinhado, U::DashDotDotLine}},
        {"ulwave", {A::Sublinhado, U::WaveUnderline}},
        {"ulnone", {A::SemSublinhado}},
        {"strike", {A::Tachado}},
        {"striked", {A::Tachado}},
        {"v", {A::Oculto}},
        {"caps", {A::Maiusculas}},
        {"cf", {A::Cor}},
        {"highlight", {A::Realce}},
        {"cb", {A::Realce}},
        {"chcbpat", {A::Realce}},
        {"super", {A::Sobrescrito}},
        {"sub", {A::Subscrito}},
        {"nosupersub", {A::SemDeslocamento}},
        {"up", {A::Acima}},
        {"dn", {A::Abaixo}},
        {"pard", {A::Pard}},
        {"par", {A::Par}},
        {"sect", {A::FimDaSecao}},
        {"page", {A::Par}},
        {"ql", {A::AlinharEsquerda}},
        {"qr", {A::AlinharDireita}},
        {"qc", {A::Centrar}},
        {"qj", {A::Justificar}},
        {"qd", {A::Justificar}},
        {"li", {A::RecuoEsquerdo}},
        {"lin", {A::RecuoEsquerdo}},
        {"ri", {A::RecuoDireito}},
        {"rin", {A::RecuoDireito}},
        {"fi", {A::PrimeiraLinha}},
        {"sb", {A::EspacoAntes}},
        {"sa", {A::EspacoDepois}},
        {"sl", {A::EspacoDaLinha}},
        {"slmult", {A::LinhaMultipla}},
        {"tx", {A::Tabulacao}},
        {"tb", {A::Tabulacao}},
        {"tqr", {A::TabDireita}},
        {"tqc", {A::TabCentro}},
        {"tqdec", {A::TabDecimal}},
        {"ls", {A::ListaDoParagrafo}},
        {"ilvl", {A::NivelDoParagrafo}},
        {"tab", {A::Caractere, '\t'}},
        {"line", {A::Caractere, QChar::LineSeparator}},
        {"lbr", {A::Caractere, QChar::LineSeparator}},
        {"emdash", {A::Caractere, 0x2014}},
        {"endash", {A::Caractere, 0x2013}},
        {"bullet", {A::Caractere, 0x2022}},
        {"lquote", {A::Caractere, 0x2018}},
        {"rquote", {A::Caractere, 0x2019}},
        {"ldblquote", {A::Caractere, 0x201C}},
        {"rdblquote", {A::Caractere, 0x201D}},
        {"emspace", {A::Caractere, 0x2003}},
        {"enspace", {A::Caractere, 0x2002}},
        {"qmspace", {A::Caractere, 0x2005}},
        {"zwj", {A::Caractere, 0x200D}},
        {"zwnj", {A::Caractere, 0x200C}},
        {"ltrmark", {A::Caractere, 0x200E}},
        {"rtlmark", {A::Caractere, 0x200F}},
        {"chftn", {A::MarcaDeNota}},
        {"chpgn", {A::NumeroDaPagina}},
        {"cell", {A::Celula}},
        {"nestcell", {A::Celula}},
        {"row", {A::Linha}},
        {"nestrow", {A::Linha}},
        {"pnlvlblt", {A::NumeroMarcador}},
        {"pnlvlbody", {A::NumeroCorpo}},
        {"pnlvl", {A::NumeroCorpo}},
        {"pndec", {A::NumeroEstilo, L::ListDecimal}},
        {"pnucltr", {A::NumeroEstilo, L::ListUpperAlpha}},
        {"pnlcltr", {A::NumeroEstilo, L::ListLowerAlpha}},
        {"pnucrm", {A::NumeroEstilo, L::ListUpperRoman}},
        {"pnlcrm", {A::NumeroEstilo, L::ListLowerRoman}},
        {"levelnfc", {A::FormatoDoNivel}},
        {"levelnfcn", {A::FormatoDoNivel}},
        {"listid", {A::IdDaLista}},
        {"pngblip", {A::TipoDaImagem, TImagem::Png}},
        {"jpegblip", {A::TipoDaImagem, TImagem::Jpeg}},
        {"dibitmap", {A::TipoDaImagem, TImagem::Dib}},
        {"wbitmap", {A::TipoDaImagem, TImagem::BitmapDeDispositivo}},
        {"wmetafile", {A::TipoDaImagem, TImagem::Metarquivo}},
        {"emfblip", {A::TipoDaImagem, TImagem::Metarquivo}},
        {"pmmetafile", {A::TipoDaImagem, TImagem::Metarquivo}},
        {"macpict", {A::TipoDaImagem, TImagem::Metarquivo}},
        {"picw", {A::LarguraDaImagem}},
        {"pich", {A::AlturaDaImagem}},
        {"picwgoal", {A::LarguraAlvo}},
        {"pichgoal", {A::AlturaAlvo}},
        {"picscalex", {A::EscalaX}},
        {"picscaley", {A::EscalaY}},
        {"bin", {A::Binario}},
    };
    return tabela;
}

// A list style of a word-processor list level's number format.
QTextListFormat::Style EstiloDoFormato(int formato) {
    switch (formato) {
        case 1:
            return QTextListFormat::ListUpperRoman;
        case 2:
            return QTextListFormat::ListLowerRoman;
        case 3:
            return QTextListFormat::ListUpperAlpha;
        case 4:
            return QTextListFormat::ListLowerAlpha;
        case 23:
            return QTextListFormat::ListDisc;
        case 255:  // no number: a level that only indents, as headings use
            return QTextListFormat::ListStyleUndefined;
        default:
            return QTextListFormat::ListDecimal;
    }
}

// The marks that writers give the bullets a list style draws: their own
// characters, and those of the symbol fonts word processors bullet with
// (Symbol's bullet, Courier New's o, Wingdings' square), as \u reads them.
QTextListFormat::Style EstiloDaMarca(QStringView marca) {
    static const TMarcadorDoEstilo outras[] = {
        {QTextListFormat::ListDisc, u'\u00b7'},   {QTextListFormat::ListDisc, u'\u25cf'},
        {QTextListFormat::ListDisc, u'\uf0b7'},   {QTextListFormat::ListCircle, u'o'},
        {QTextListFormat::ListCircle, u'\u25cb'}, {QTextListFormat::ListSquare, u'\u25a0'},
        {QTextListFormat::ListSquare, u'\uf0a7'},
    };
    using Marcadores = std::span<const TMarcadorDoEstilo>;
    for (const Marcadores marcadores : {Marcadores(MarcadoresDosEstilos), Marcadores(outras)})
        for (const TMarcadorDoEstilo& marcador : marcadores)
            if (marca == QStringView(&marcador.Marca, 1)) return marcador.Estilo;
    return QTextListFormat::ListStyleUndefined;
}

// A level whose text holds no number shows that text, whatever number
// format it names (FOP names none). A text that a list style draws gets
// that style; one of a symbol font's own letters, which only that font
// shows, or none at all is a bullet.
TNumeracao NumeracaoDaMarca(const QString& texto) {
    TNumeracao numeracao;
    const QString marca = texto.trimmed();
    numeracao.Estilo = EstiloDaMarca(marca);
    const bool letrasDeSimbolo = std::all_of(marca.cbegin(), marca.cend(), [](QChar c) {
        return c.unicode() >= 0xf000 && c.unicode() <= 0xf0ff;
    });
    if (numeracao.Estilo == QTextListFormat::ListStyleUndefined && letrasDeSimbolo)
        numeracao.Estilo = QTextListFormat::ListDisc;
    if (numeracao.Estilo == QTextListFormat::ListStyleUndefined) numeracao.Marca = marca;
    return numeracao;
}

// A level's text is its length, then literal text with the level numbers
// as the characters 0 to 8: what stands before the first number and after
// the last one becomes the number's prefix and suffix.
TNumeracao NumeracaoDoNivel(const TNivelDeLista& nivel) {
    TNumeracao numeracao;
    numeracao.Estilo = EstiloDoFormato(nivel.Formato);
    if (numeracao.Estilo == QTextListFormat::ListStyleUndefined || nivel.Texto.isEmpty())
        return numeracao;
    const QString texto = nivel.Texto.mid(1, nivel.Texto[0].unicode());
    qsizetype primeiro = -1, ultimo = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i].unicode() >= 9) continue;
        if (primeiro < 0) primeiro = i;
        ultimo = i;
    }
    if (primeiro < 0) return NumeracaoDaMarca(texto);
    if (numeracao.Estilo == QTextListFormat::ListDisc) return numeracao;
    numeracao.Antes = texto.left(primeiro);
    numeracao.Depois = texto.mid(ultimo + 1);
    return numeracao;
}

// Takes the first word of a field instruction off its front: up to a
// blank, or a quoted text without its quotes.
QStringView TirarPalavra(QStringView& resto) {
    qsizetype fim = 0;
    QStringView lida;
    if (resto.startsWith(u'"')) {
        fim = resto.indexOf(u'"', 1);
        if (fim < 0) fim = resto.size();
        lida = resto.sliced(1, fim - 1);
        fim = qMin(fim + 1, resto.size());
    } else {
        while (fim < resto.size() && !resto[fim].isSpace()) ++fim;
        lida = resto.left(fim);
    }
    resto = resto.sliced(fim).trimmed();
    return lida;
}

// What a field without a result shows of its instruction: a MACROBUTTON
// (a template's placeholder) the text after its macro's name; other
// instructions nothing.
QString TextoSemResultado(const QString& instrucao) {
    QStringView resto = QStringView(instrucao).trimmed();
    if (TirarPalavra(resto).compare(u"MACROBUTTON", Qt::CaseInsensitive) != 0) return {};
    TirarPalavra(resto);  // the macro's name
    return resto.toString();
}

// Where a HYPERLINK field's instruction leads: its address, or a "#name"
// for a place in the document (\\l "name"); other fields lead nowhere.
QString DestinoDoEnlace(const QString& instrucao) {
    QStringView resto = QStringView(instrucao).trimmed();
    if (TirarPalavra(resto).compare(u"HYPERLINK", Qt::CaseInsensitive) != 0) return {};
    QString destino;
    while (!resto.isEmpty()) {
        const bool entreAspas = resto.startsWith(u'"');
        const QStringView lida = TirarPalavra(resto);
        if (!entreAspas && lida == u"\\l")
            destino += u'#' + TirarPalavra(resto).toString();
        else if (!entreAspas && lida.startsWith(u'\\') && resto.startsWith(u'"'))
            TirarPalavra(resto);  // a switch's argument: a tip, a target frame
        else if (!entreAspas && lida.startsWith(u'\\'))
            continue;
        else if (destino.isEmpty())
            destino = lida.toString();
    }
    return destino;
}

// Whether a field shows a page's number or a count of pages, which a
// header or a footer repeats on every page: a page control has no pages.
bool NumeraPaginas(const QString& instrucao) {
    QStringView resto = QStringView(instrucao).trimmed();
    const QStringView nome = TirarPalavra(resto);
    for (const char16_t* campo : {u"PAGE", u"NUMPAGES", u"SECTIONPAGES"})
        if (nome.compare(QStringView(campo), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Romano(int numero) {
    static const std::pair<int, const char*> algarismos[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString texto;
    for (const auto& [valor, algarismo] : algarismos)
        for (; numero >= valor; numero -= valor) texto += QLatin1String(algarismo);
    return texto;
}

// A note's mark: letters and symbols run through their set, then double
// (a ... z, aa ... zz); past a few rounds, and past what Roman numerals
// write, the number itself.
QString MarcaDaNota(int numero, TFormatoDaMarca formato) {
    constexpr int Voltas = 4;
    constexpr int RomanoMaximo = 3999;
    auto repetida = [&](QStringView conjunto) {
        const int voltas = (numero - 1) / int(conjunto.size()) + 1;
        if (voltas > Voltas) return QString::number(numero);
        return QString(conjunto[(numero - 1) % conjunto.size()]).repeated(voltas);
    };
    if (numero <= 0) return QString::number(numero);
    switch (formato) {
        case TFormatoDaMarca::LetraMinuscula:
            return repetida(u"abcdefghijklmnopqrstuvwxyz");
        case TFormatoDaMarca::LetraMaiuscula:
            return repetida(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        case TFormatoDaMarca::RomanoMinusculo:
            return numero > RomanoMaximo ? QString::number(numero) : Romano(numero);
        case TFormatoDaMarca::RomanoMaiusculo:
            return numero > RomanoMaximo ? QString::number(numero) : Romano(numero).toUpper();
        case TFormatoDaMarca::Simbolo:
            return repetida(u"*\u2020\u2021\u00a7");
        default:
            return QString::number(numero);
    }
}

// A packed device-independent bitmap (info header, colours, bits) made
// into a BMP file, which Qt reads.
QImage ImagemDeDib(const QByteArray& dib) {
    if (dib.size() < 40) return {};
    auto palavra32 = [&](int at) {
        return quint32(uchar(dib[at])) | quint32(uchar(dib[at + 1])) << 8 |
               quint32(uchar(dib[at + 2])) << 16 | quint32(uchar(dib[at + 3])) << 24;
    };
    const quint32 cabecalho = palavra32(0);
    if (cabecalho < 40 || cabecalho > quint32(dib.size())) return {};
    const int bits = uchar(dib[14]) | uchar(dib[15]) << 8;
    const quint32 compressao = palavra32(16);
    quint32 cores = palavra32(32);
    if (cores == 0 && bits <= 8) cores = 1u << bits;
    if (cores > 256) return {};
    quint32 mascaras = compressao == 3 && cabecalho == 40 ? 12 : 0;
    const quint32 inicioDosBits = 14 + cabecalho + cores * 4 + mascaras;
    QByteArray arquivo("BM");
    auto gravar32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) arquivo.append(char((v >> (8 * i)) & 0xFF));
    };
    gravar32(quint32(14 + dib.size()));
    gravar32(0);
    gravar32(inicioDosBits);
    arquivo.append(dib);
    return QImage::fromData(arquivo, "BMP");
}

QImage MarcadorDeLugar(QSize tamanho) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(QColor(192, 192, 192));
    QPainter pintor(&imagem);
    pintor.setPen(QColor(128, 128, 128));
    pintor.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
    return imagem;
}

class TLeitorRtf {
public:
    TLeitorRtf(const QByteArray& dados, QTextCursor& cursor, OpcoesDeLeituraRtf opcoes)
        : dados_(dados.left(DocumentoMaximoRtf)),
          p_(dados_.constData()),
          fim_(p_ + dados_.size()),
          cursor_(cursor),
          semImagens_(opcoes == OpcoesDeLeituraRtf::SemImagens) {}

    void Ler();

private:
    void LerGrupos();
    void LerPartesAdiadas();
    void LerParte(int indice);
    void LerMarcosAdiados(bool mesmoAbertos);
    void MostrarCabecalho();
    TEstado& Atual() { return pilha_.last(); }
    qsizetype Posicao() const { return p_ - dados_.constData(); }

    void AbrirGrupo();
    void FecharGrupo();
    void LerPalavra();
    void LerSimbolo(char simbolo);
    void LerBinario(int tamanho);
    void LerTexto();
    void Palavra(std::string_view nome, bool temValor, int valor);
    void MudarDestino(const TPalavra& palavra);
    void Caractere(const TPalavra& palavra, bool temValor, int valor);
    void Paragrafo(const TPalavra& palavra, int valor);
    void DaImagem(const TPalavra& palavra, int valor);

    void AcrescentarBytes(const char* de, qsizetype quantos);
    void AcrescentarCaractere(char16_t c);
    void AcrescentarAoTexto(QStringView texto);
    bool PularCaractere();
    void DecodificarBytes();
    void Despejar();
    void AcertarFormato();
    void AntesDoTexto();
    void Formatar(const TCaractere& car);
    void EscreverMarcaPendente();
    void EscreverMarca(const QString& marca);
    void TerminarParagrafo();
    void TerminarParagrafoComTexto();
    void MarcarInicioDoParagrafo();
    void MostrarNumeroDaPagina();
    void DescartarParagrafo();
    bool ParagrafoVazio() const;
    void AbrirBlocoPendente();
    void AplicarParagrafo(const TParagrafo& par);
    // Where the list of a paragraph is kept (nullptr: in no list), with
    // the format a new one gets; a slot still empty starts a new list.
    QTextList** LugarDaLista(const TParagrafo& par, QTextListFormat& formato);
    QTextCharFormat FormatoDoCaractere(const TCaractere& car);
    int PaginaAtual();

    void TerminarFonte();
    void TerminarImagem(qsizetype fimDoGrupo);
    void TerminarNumeracao();
    void TerminarCampo();
    int AdiarParte(TTipoDeParte tipo, const QString& marca = {});
    void AdiarNota();
    void AdiarVariante(TTipoDeParte tipo, int variante);
    void AdiarMarco();
    bool SegueAPalavra(std::string_view nome) const;
    TImagem& Imagem() { return imagem_; }

    QByteArray dados_;
    const char* p_;
    const char* fim_;
    QTextCursor& cursor_;
    bool semImagens_;

    QList<TEstado> pilha_;
    int gruposAlemDoLimite_ = 0;
    bool proximaOpcional_ = false;  // "\*" seen: an unknown destination is skipped
    int pular_ = 0;                 // characters still to skip after \u

    int paginaAnsi_ = 1252;
    int fontePadrao_ = -1;
    QHash<int, TFonte> fontes_;
    int fonteEmLeitura_ = -1;
    QByteArray nomeEmLeitura_;
    QList<QColor> cores_;  // invalid: automatic
    int vermelho_ = -1, verde_ = -1, azul_ = -1;

    QList<TNumeracao> numeracoes_;
    TNumeracao numeracaoEmLeitura_;
    QList<TDefinicaoDeLista> listas_;
    QHash<int, int> indicesDasListas_;  // \listid -> index into listas_
    QHash<int, int> sobreposicoes_;     // \ls -> \listid
    int sobreposicaoEmLeitura_ = 0, idDaSobreposicao_ = 0;
    QHash<qint64, QTextList*> listasAbertas_;
    QTextList* ultimaListaPn_ = nullptr;
    int ultimaNumeracao_ = -1;
    TImagem imagem_;
    QList<TCampo> campos_;  // the fields open, the innermost last
    // Endnotes number in lower-case Roman unless the document says
    // otherwise, as word processors number them, so that no endnote shares
    // a footnote's mark.
    TSerieDeNotas notas_, notasFinais_{TFormatoDaMarca::RomanoMinusculo};
    bool temMarcaPendente_ = false;  // a note's mark read, the note not yet: which kind is it?
    TCaractere carDaMarca_;
    QList<TParteAdiada> partesAdiadas_;
    QList<int> marcosAdiados_;  // frames that follow the paragraph being read
    int variantes_[2][QuantidadeDeVariantes] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    bool variantesPendentes_ = false;  // a section's headers or footers met, its text not yet
    bool paginaDeTitulo_ = false;      // the section's first page has a header of its own
    int lendoParte_ = 0;               // how many parts read apart are being read
    bool lendoMarcos_ = false;
    bool parteSemTexto_ = false;       // the part being read has shown nothing yet
    bool lendoPartesAdiadas_ = false;  // the text is read; what was put off follows it
    QString marcaDaNota_;              // the mark the part being read shows
    bool textoDaForma_ = false;        // the shape being read showed its text box
    TDecodificadores decodificadores_;

    QByteArray bytesPendentes_;
    int paginaPendente_ = 0;
    QString textoPendente_;
    TCaractere carPendente_;
    bool temCarPendente_ = false;
    QList<std::pair<TCaractere, QTextCharFormat>> formatosRecentes_;
    bool blocoPendente_ = false;  // a \par read, its new paragraph not yet made
    bool celulaPendente_ = false;
    int imagensInseridas_ = 0;
    // Where the paragraph being read began, to take it back out.
    struct TInicioDoParagrafo {
        int Posicao = 0;
        bool BlocoPendente = false;
        bool ParteSemTexto = false;
    } inicioDoParagrafo_;
    bool numeraPaginas_ = false;  // it is a header's or a footer's and shows a page number
};

void TLeitorRtf::Ler() {
    pilha_.append(TEstado());
    LerGrupos();
    EscreverMarcaPendente();
    MostrarCabecalho();
    if (!marcosAdiados_.isEmpty()) {
        TerminarParagrafoComTexto();
        LerMarcosAdiados(true);
    }
    LerPartesAdiadas();
    Despejar();
    if (!blocoPendente_) AplicarParagrafo(Atual().Par);
}

void TLeitorRtf::LerGrupos() {
    while (p_ < fim_) {
        const char c = *p_;
        if (c == '{') {
            ++p_;
            AbrirGrupo();
        } else if (c == '}') {
            ++p_;
            FecharGrupo();
        } else if (c == '\\') {
            ++p_;
            if (p_ >= fim_) break;
            if (std::isalpha(uchar(*p_)))
                LerPalavra();
            else
                LerSimbolo(*p_++);
        } else {
            LerTexto();
        }
    }
}

// Footers, footnotes and comments follow the text, in the order they
// came, each from a paragraph of its own (a note's starts with its mark),
// as a printed page shows them below the text; endnotes close the
// document, as they close a printed one.
void TLeitorRtf::LerPartesAdiadas() {
    lendoPartesAdiadas_ = true;
    // A field left open in the text (one met outside every group) is
    // over by now: the parts open none of their own.
    campos_.clear();
    for (const bool finais : {false, true}) {
        // Frames in the notes add parts as they are read.
        for (qsizetype i = 0; i < partesAdiadas_.size(); ++i) {
            const TParteAdiada& parte = partesAdiadas_[i];
            const bool depoisDoTexto =
                parte.Tipo != TTipoDeParte::Cabecalho && parte.Tipo != TTipoDeParte::Marco;
            if (!depoisDoTexto || parte.Omitida ||
                (parte.Tipo == TTipoDeParte::NotaFinal) != finais)
                continue;
            LerParte(int(i));
            LerMarcosAdiados(true);
        }
    }
    pilha_.resize(1);
}

// Reads a part put off, at the cursor, from a paragraph of its own, and
// goes on reading where it was.
void TLeitorRtf::LerParte(int indice) {
    const TParteAdiada& parte = partesAdiadas_[indice];
    TEstado documento = pilha_.first();
    documento.Campo = documento.Parte = -1;
    // Swapped, not copied, so that what refers into the stack stays valid.
    QList<TEstado> pilha = std::exchange(pilha_, {documento, parte.Estado});
    const char* const p = std::exchange(p_, dados_.constData() + parte.Inicio);
    const char* const fim =
        std::exchange(fim_, dados_.constData() + (parte.Fim < 0 ? dados_.size() : parte.Fim));
    const int gruposAlemDoLimite = std::exchange(gruposAlemDoLimite_, 0);
    const int pular = std::exchange(pular_, 0);
    const bool proximaOpcional = std::exchange(proximaOpcional_, false);
    const bool textoDaForma = textoDaForma_;
    const qsizetype campos = campos_.size();
    const QString marcaDaNota = std::exchange(marcaDaNota_, parte.Marca);
    ++lendoParte_;
    TerminarParagrafoComTexto();
    const bool parteSemTexto = std::exchange(parteSemTexto_, true);
    MarcarInicioDoParagrafo();
    LerGrupos();
    TerminarParagrafoComTexto();
    parteSemTexto_ = parteSemTexto;
    MarcarInicioDoParagrafo();  // what was read apart comes before it
    --lendoParte_;
    marcaDaNota_ = marcaDaNota;
    campos_.resize(campos);  // a part cut short leaves its fields open
    textoDaForma_ = textoDaForma;
    proximaOpcional_ = proximaOpcional;
    pular_ = pular;
    gruposAlemDoLimite_ = gruposAlemDoLimite;
    fim_ = fim;
    p_ = p;
    pilha_ = std::move(pilha);
}

// The frames anchored in the paragraph just ended, each from a paragraph
// of its own. A frame inside one of them follows it; the frames of a
// document cut short are read as far as it goes.
void TLeitorRtf::LerMarcosAdiados(bool mesmoAbertos) {
    if (lendoMarcos_) return;
    lendoMarcos_ = true;
    while (!marcosAdiados_.isEmpty() &&
           (mesmoAbertos || partesAdiadas_[marcosAdiados_.first()].Fim >= 0))
        LerParte(marcosAdiados_.takeFirst());
    lendoMarcos_ = false;
}

// A page control has no pages: of a section's headers it shows the one a
// reader meets first, on the section's first page, before its text. That
// is the title page's when the section has one, else a right-hand page's
// (the first page is odd), else the one of every page. Of the footers it
// keeps the same page's, for after the text.
void TLeitorRtf::MostrarCabecalho() {
    if (!variantesPendentes_ || lendoParte_ > 0) return;
    variantesPendentes_ = false;
    int cabecalho = -1;
    for (int(&variantes)[QuantidadeDeVariantes] : variantes_) {
        const int daPrimeiraPagina = paginaDeTitulo_           ? variantes[Primeira]
                                     : variantes[Direita] >= 0 ? variantes[Direita]
                                                               : variantes[Todas];
        for (int& variante : variantes) {
            if (variante >= 0 && variante != daPrimeiraPagina)
                partesAdiadas_[variante].Omitida = true;
            variante = -1;
        }
        if (daPrimeiraPagina >= 0 &&
            partesAdiadas_[daPrimeiraPagina].Tipo == TTipoDeParte::Cabecalho)
            cabecalho = daPrimeiraPagina;
    }
    if (cabecalho >= 0) LerParte(cabecalho);
}

void TLeitorRtf::AbrirGrupo() {
    pular_ = 0;
    if (gruposAlemDoLimite_ > 0 || pilha_.size() >= ProfundidadeMaximaRtf) {
        ++gruposAlemDoLimite_;
        return;
    }
    TEstado estado = Atual();
    estado.Inicio = Posicao() - 1;
    pilha_.append(std::move(estado));
    proximaOpcional_ = false;
}

void TLeitorRtf::FecharGrupo() {
    pular_ = 0;
    if (gruposAlemDoLimite_ > 0) {
        --gruposAlemDoLimite_;
        return;
    }
    if (pilha_.size() <= 1) return;  // a stray '}' closes nothing
    // Taken now: ending a field or a paragraph can read a part put off.
    const TEstado& pai = pilha_[pilha_.size() - 2];
    const int campoDoPai = pai.Campo, parteDoPai = pai.Parte;
    const bool proprioDoPai = pai.ParagrafoProprio;
    const Destino destinoDoPai = pai.DestinoAtual;
    if (Atual().Campo != campoDoPai) TerminarCampo();
    if (Atual().Parte != parteDoPai && Atual().Parte >= 0)
        partesAdiadas_[Atual().Parte].Fim = Posicao();
    if (Atual().ParagrafoProprio && !proprioDoPai) TerminarParagrafoComTexto();
    switch (Atual().DestinoAtual) {
        case Destino::Fontes:
            TerminarFonte();
            break;
        case Destino::Cores:
            if (vermelho_ >= 0 || verde_ >= 0 || azul_ >= 0) {
                cores_.append(QColor(qMax(vermelho_, 0), qMax(verde_, 0), qMax(azul_, 0)));
                vermelho_ = verde_ = azul_ = -1;
            }
            break;
        case Destino::Imagem:
            if (destinoDoPai != Destino::Imagem) TerminarImagem(Posicao());
            break;
        case Destino::Pn:
            if (destinoDoPai != Destino::Pn) TerminarNumeracao();
            break;
        case Destino::Lista:
            if (destinoDoPai == Destino::Listas)
                indicesDasListas_.insert(listas_.last().Id, int(listas_.size() - 1));
            break;
        case Destino::Sobreposicao:
            if (destinoDoPai == Destino::Sobreposicoes)
                sobreposicoes_.insert(sobreposicaoEmLeitura_, idDaSobreposicao_);
            break;
        default:
            break;
    }
    pilha_.removeLast();
}

void TLeitorRtf::LerPalavra() {
    const char* inicio = p_;
    while (p_ < fim_ && std::isalpha(uchar(*p_))) ++p_;
    const std::string_view nome(inicio, size_t(p_ - inicio));
    bool negativo = false, temValor = false;
    qint64 valor = 0;
    if (p_ < fim_ && *p_ == '-' && p_ + 1 < fim_ && std::isdigit(uchar(p_[1]))) {
        negativo = true;
        ++p_;
    }
    while (p_ < fim_ && std::isdigit(uchar(*p_))) {
        temValor = true;
        if (valor < (qint64(1) << 40)) valor = valor * 10 + (*p_ - '0');
        ++p_;
    }
    if (p_ < fim_ && *p_ == ' ') ++p_;
    // Symmetric bounds, so that any value read can be negated or made absolute.
    valor = std::clamp<qint64>(negativo ? -valor : valor, -INT_MAX, INT_MAX);
    if (nome == "bin") {
        LerBinario(temValor ? int(valor) : 0);
        return;
    }
    if (nome.size() > PalavraMaxima) return;
    Palavra(nome, temValor, int(valor));
}

void TLeitorRtf::LerBinario(int tamanho) {
    const qsizetype quantos = std::clamp<qsizetype>(tamanho, 0, fim_ - p_);
    if (gruposAlemDoLimite_ == 0 && Atual().DestinoAtual == Destino::Imagem) {
        TImagem& imagem = Imagem();
        if (imagem.Dados.size() + quantos > ImagemMaximaRtf)
            imagem.GrandeDemais = true;
        else
            imagem.Dados.append(p_, quantos);
    }
    p_ += quantos;
}

void TLeitorRtf::LerSimbolo(char simbolo) {
    if (gruposAlemDoLimite_ > 0) {
        if (simbolo == '\'') p_ = qMin(p_ + 2, fim_);
        return;
    }
    switch (simbolo) {
        case '*':
            proximaOpcional_ = true;
            return;
        case '\'': {
            auto nibble = [](char c) {
                return std::isdigit(uchar(c)) ? c - '0' : (std::tolower(uchar(c)) - 'a' + 10);
            };
            if (fim_ - p_ < 2 || !std::isxdigit(uchar(p_[0])) || !std::isxdigit(uchar(p_[1])))
                return;
            const char byte = char(nibble(p_[0]) << 4 | nibble(p_[1]));
            p_ += 2;
            if (PularCaractere()) return;
            AcrescentarBytes(&byte, 1);
            return;
        }
        case '\r':
        case '\n':
            Palavra("par", false, 0);
            return;
        default:
            break;
    }
    if (PularCaractere()) return;
    switch (simbolo) {
        case '~':
            AcrescentarCaractere(0x00A0);
            return;
        case '-':
            AcrescentarCaractere(0x00AD);
            return;
        case '_':
            AcrescentarCaractere(0x2011);
            return;
        case '\\':
        case '{':
        case '}':
            AcrescentarBytes(&simbolo, 1);
            return;
        default:
            return;  // \| \: and others: index and formula marks
    }
}

void TLeitorRtf::LerTexto() {
    const char* inicio = p_;
    while (p_ < fim_) {
        const uchar c = uchar(*p_);
        if (c == '\\' || c == '{' || c == '}' || c < 0x20) break;
        ++p_;
    }
    if (p_ == inicio) {
        const char c = *p_++;
        if (c == '\t' && gruposAlemDoLimite_ == 0) AcrescentarCaractere('\t');
        return;  // line ends and other control bytes are not text
    }
    if (gruposAlemDoLimite_ > 0) return;
    qsizetype quantos = p_ - inicio;
    const qsizetype pulados = qMin<qsizetype>(pular_, quantos);
    pular_ -= int(pulados);
    AcrescentarBytes(inicio + pulados, quantos - pulados);
}

void TLeitorRtf::Palavra(std::string_view nome, bool temValor, int valor) {
    if (gruposAlemDoLimite_ > 0) return;
    const auto& tabela = Palavras();
    const auto achada = tabela.find(nome);
    const bool opcional = proximaOpcional_;
    proximaOpcional_ = false;
    if (achada == tabela.end()) {
        if (opcional)
            Atual().DestinoAtual = Destino::Ignorar;
        else if (pular_ > 0)
            --pular_;
        return;
    }
    const TPalavra& palavra = achada->second;
    if (palavra.Trabalho <= Acao::Ignorar) {
        MudarDestino(palavra);
        return;
    }
    if (pular_ > 0 && palavra.Trabalho != Acao::U) {
        --pular_;
        return;
    }
    Caractere(palavra, temValor, valor);
}

void TLeitorRtf::MudarDestino(const TPalavra& palavra) {
    TEstado& estado = Atual();
    const ::Destino anterior = estado.DestinoAtual;
    if (anterior == Destino::Ignorar) return;
    auto dentro = [&](::Destino pai, ::Destino novo) {
        estado.DestinoAtual = anterior == pai ? novo : Destino::Ignorar;
    };
    switch (palavra.Trabalho) {
        case Acao::Fontes:
            estado.DestinoAtual = Destino::Fontes;
            break;
        case Acao::Cores:
            estado.DestinoAtual = Destino::Cores;
            cores_.clear();
            break;
        case Acao::Imagem:
            if (anterior != Destino::Texto || semImagens_) {
                estado.DestinoAtual = Destino::Ignorar;
                break;
            }
            estado.DestinoAtual = Destino::Imagem;
            imagem_ = TImagem();
            break;
        case Acao::Pn:
            estado.DestinoAtual = anterior == Destino::Texto ? Destino::Pn : Destino::Ignorar;
            numeracaoEmLeitura_ = TNumeracao();
            break;
        case Acao::PnAntes:
            dentro(Destino::Pn, Destino::PnAntes);
            break;
        case Acao::PnDepois:
            dentro(Destino::Pn, Destino::PnDepois);
            break;
        case Acao::Listas:
            // Only in the document's own text: a list table inside a list's
            // level would start lists while that level is still being read.
            estado.DestinoAtual = anterior == Destino::Texto ? Destino::Listas : Destino::Ignorar;
            break;
        case Acao::Lista:
            dentro(Destino::Listas, Destino::Lista);
            if (estado.DestinoAtual == Destino::Lista) listas_.append(TDefinicaoDeLista());
            break;
        case Acao::NivelDeLista:
            dentro(Destino::Lista, Destino::NivelDeLista);
            if (estado.DestinoAtual == Destino::NivelDeLista && listas_.last().Niveis.size() < 9)
                listas_.last().Niveis.append(TNivelDeLista());
            else if (estado.DestinoAtual == Destino::NivelDeLista)
                estado.DestinoAtual = Destino::Ignorar;
            break;
        case Acao::TextoDoNivel:
            dentro(Destino::NivelDeLista, Destino::TextoDoNivel);
            break;
        case Acao::Sobreposicoes:
            estado.DestinoAtual = Destino::Sobreposicoes;
            break;
        case Acao::Sobreposicao:
            dentro(Destino::Sobreposicoes, Destino::Sobreposicao);
            sobreposicaoEmLeitura_ = idDaSobreposicao_ = 0;
            break;
        case Acao::Objeto:
            estado.DestinoAtual = Destino::Objeto;
            break;
        case Acao::Resultado:
            estado.DestinoAtual = anterior == Destino::Objeto ? Destino::Texto : Destino::Ignorar;
            break;
        case Acao::Forma:
            textoDaForma_ = false;
            break;
        case Acao::InstrucoesDaForma:
            estado.DestinoAtual = anterior == Destino::Texto ? Destino::Forma : Destino::Ignorar;
            break;
        case Acao::TextoDaForma:
            if (anterior != Destino::Forma) {
                estado.DestinoAtual = Destino::Ignorar;
                break;
            }
            textoDaForma_ = true;
            estado.DestinoAtual = Destino::Texto;
            AdiarMarco();
            break;
        case Acao::ResultadoDaForma:
            // What a reader that knows no shapes shows: the text box again.
            if (textoDaForma_) estado.DestinoAtual = Destino::Ignorar;
            break;
        case Acao::Nota:
            AdiarNota();
            break;
        case Acao::Comentario:
            if (lendoPartesAdiadas_)
                estado.DestinoAtual = Destino::Ignorar;
            else
                AdiarParte(TTipoDeParte::Comentario);
            break;
        case Acao::Cabecalho:
            AdiarVariante(TTipoDeParte::Cabecalho, palavra.Valor);
            break;
        case Acao::Rodape:
            AdiarVariante(TTipoDeParte::Rodape, palavra.Valor);
            break;
        case Acao::Campo:
            if (anterior != Destino::Texto) {
                estado.DestinoAtual = Destino::Ignorar;
                break;
            }
            estado.DestinoAtual = Destino::Campo;
            campos_.append(TCampo());
            estado.Campo = int(campos_.size() - 1);
            break;
        case Acao::InstrucaoDoCampo:
            dentro(Destino::Campo, Destino::InstrucaoDoCampo);
            break;
        case Acao::ResultadoDoCampo:
            if (anterior == Destino::Campo) {
                TCampo& campo = campos_[estado.Campo];
                campo.TemResultado = true;
                estado.DestinoAtual = Destino::Texto;
                estado.Car.Enlace = DestinoDoEnlace(campo.Instrucao);
            }
            break;
        case Acao::Passar:
            break;
        default:
            estado.DestinoAtual = Destino::Ignorar;
            break;
    }
}

void TLeitorRtf::Caractere(const TPalavra& palavra, bool temValor, int valor) {
    TEstado& estado = Atual();
    TCaractere& car = estado.Car;
    const bool ligado = !temValor || valor != 0;
    switch (palavra.Trabalho) {
        case Acao::Ansi:
            paginaAnsi_ = 1252;
            break;
        case Acao::Mac:
            paginaAnsi_ = 10000;
            break;
        case Acao::Pc:
            paginaAnsi_ = 437;
            break;
        case Acao::Pca:
            paginaAnsi_ = 850;
            break;
        case Acao::PaginaAnsi:
            if (valor > 0) paginaAnsi_ = valor;
            break;
        case Acao::FontePadrao:
            fontePadrao_ = valor;
            break;
        case Acao::Uc:
            estado.Uc = qBound(0, valor, 16);
            break;
        case Acao::Secao:
            if (estado.DestinoAtual == Destino::Texto) paginaDeTitulo_ = false;
            break;
        case Acao::PaginaDeTitulo:
            if (estado.DestinoAtual == Destino::Texto) paginaDeTitulo_ = ligado;
            break;
        case Acao::FormatoDasNotas:
        case Acao::FormatoDasNotasFinais:
            if (estado.DestinoAtual == Destino::Texto)
                (palavra.Trabalho == Acao::FormatoDasNotas ? notas_ : notasFinais_).Formato =
                    TFormatoDaMarca(palavra.Valor);
            break;
        case Acao::InicioDasNotas:
        case Acao::InicioDasNotasFinais:
            if (estado.DestinoAtual == Destino::Texto)
                (palavra.Trabalho == Acao::InicioDasNotas ? notas_ : notasFinais_).Inicio =
                    qBound(0, valor, 32767);
            break;
        case Acao::U:
            pular_ = 0;
            AcrescentarCaractere(char16_t(valor < 0 ? valor + 65536 : valor));
            pular_ = estado.Uc;
            break;
        case Acao::Fonte:
            if (estado.DestinoAtual == Destino::Fontes) {
                TerminarFonte();
                fonteEmLeitura_ = valor;
                fontes_[valor] = TFonte();
            } else {
                car.Fonte = valor;
            }
            break;
        case Acao::ConjuntoDaFonte:
            if (fonteEmLeitura_ >= 0) fontes_[fonteEmLeitura_].Conjunto = valor;
            break;
        case Acao::PaginaDaFonte:
            if (fonteEmLeitura_ >= 0) fontes_[fonteEmLeitura_].PaginaDeCodigo = valor;
            break;
        case Acao::PassoDaFonte:
            if (fonteEmLeitura_ >= 0) fontes_[fonteEmLeitura_].Passo = valor;
            break;
        case Acao::Vermelho:
            vermelho_ = qBound(0, valor, 255);
            break;
        case Acao::Verde:
            verde_ = qBound(0, valor, 255);
            break;
        case Acao::Azul:
            azul_ = qBound(0, valor, 255);
            break;
        case Acao::Plain: {
            // The link is the field's, not a character format.
            const QString enlace = car.Enlace;
            car = TCaractere();
            car.Enlace = enlace;
            break;
        }
        case Acao::Tamanho:
            car.MeiosPontos = temValor ? qBound(2, valor, 3276) : 24;
            break;
        case Acao::Negrito:
            car.Negrito = ligado;
            break;
        case Acao::Italico:
            car.Italico = ligado;
            break;
        case Acao::Sublinhado:
            car.Sublinhado = ligado ? QTextCharFormat::UnderlineStyle(palavra.Valor)
                                    : QTextCharFormat::NoUnderline;
            break;
        case Acao::SemSublinhado:
            car.Sublinhado = QTextCharFormat::NoUnderline;
            break;
        case Acao::Tachado:
            car.Tachado = ligado;
            break;
        case Acao::Oculto:
            car.Oculto = ligado;
            break;
        case Acao::Maiusculas:
            car.Maiusculas = ligado;
            break;
        case Acao::Cor:
            car.Cor = valor;
            break;
        case Acao::Realce:
            car.Realce = valor;
            break;
        case Acao::Sobrescrito:
            car.Vertical = QTextCharFormat::AlignSuperScript;
            break;
        case Acao::Subscrito:
            car.Vertical = QTextCharFormat::AlignSubScript;
            break;
        case Acao::SemDeslocamento:
            car.Vertical = QTextCharFormat::AlignNormal;
            break;
        case Acao::Acima:
            car.Vertical = valor != 0 || !temValor ? QTextCharFormat::AlignSuperScript
                                                   : QTextCharFormat::AlignNormal;
            break;
        case Acao::Abaixo:
            car.Vertical = valor != 0 || !temValor ? QTextCharFormat::AlignSubScript
                                                   : QTextCharFormat::AlignNormal;
            break;
        case Acao::Caractere:
            AcrescentarCaractere(char16_t(palavra.Valor));
            break;
        case Acao::MarcaDeNota:
            // An automatic mark shows its note's number: in the note, the
            // note's own; in the text, the next of the kind of the note that
            // follows it, which is not known yet.
            if (estado.DestinoAtual != Destino::Texto || car.Oculto) break;
            if (lendoPartesAdiadas_) {
                AcrescentarAoTexto(marcaDaNota_);
            } else {
                const TCaractere marca = car;
                EscreverMarcaPendente();
                carDaMarca_ = marca;
                temMarcaPendente_ = true;
            }
            break;
        case Acao::NumeroDaPagina:
            if (estado.DestinoAtual == Destino::Texto) MostrarNumeroDaPagina();
            break;
        case Acao::NumeroMarcador:
            numeracaoEmLeitura_.Estilo = QTextListFormat::ListDisc;
            break;
        case Acao::NumeroCorpo:
            numeracaoEmLeitura_.Estilo = QTextListFormat::ListDecimal;
            break;
        case Acao::NumeroEstilo:
            numeracaoEmLeitura_.Estilo = QTextListFormat::Style(palavra.Valor);
            break;
        case Acao::FormatoDoNivel:
            if (estado.DestinoAtual == Destino::NivelDeLista)
                listas_.last().Niveis.last().Formato = valor;
            break;
        case Acao::IdDaLista:
            if (estado.DestinoAtual == Destino::Lista)
                listas_.last().Id = valor;
            else if (estado.DestinoAtual == Destino::Sobreposicao)
                idDaSobreposicao_ = valor;
            break;
        case Acao::ListaDoParagrafo:
            if (estado.DestinoAtual == Destino::Sobreposicao)
                sobreposicaoEmLeitura_ = valor;
            else
                Paragrafo(palavra, valor);
            break;
        case Acao::TipoDaImagem:
        case Acao::LarguraDaImagem:
        case Acao::AlturaDaImagem:
        case Acao::LarguraAlvo:
        case Acao::AlturaAlvo:
        case Acao::EscalaX:
        case Acao::EscalaY:
            DaImagem(palavra, valor);
            break;
        default:
            Paragrafo(palavra, valor);
            break;
    }
}

void TLeitorRtf::Paragrafo(const TPalavra& palavra, int valor) {
    TEstado& estado = Atual();
    TParagrafo& par = estado.Par;
    // Paragraph words outside the document's text (a list level's indents,
    // a picture's) belong to nothing we show.
    if (estado.DestinoAtual != Destino::Texto) return;
    switch (palavra.Trabalho) {
        case Acao::Pard:
            par = TParagrafo();
            break;
        case Acao::Par:
            TerminarParagrafo();
            break;
        case Acao::FimDaSecao:
            // The section's last paragraph ended before it, as writers put it.
            TerminarParagrafoComTexto();
            break;
        case Acao::AlinharEsquerda:
            par.Alinhamento = Qt::AlignLeft;
            break;
        case Acao::AlinharDireita:
            par.Alinhamento = Qt::AlignRight;
            break;
        case Acao::Centrar:
            par.Alinhamento = Qt::AlignHCenter;
            break;
        case Acao::Justificar:
            par.Alinhamento = Qt::AlignJustify;
            break;
        case Acao::RecuoEsquerdo:
            par.Esquerda = valor;
            break;
        case Acao::RecuoDireito:
            par.Direita = valor;
            break;
        case Acao::PrimeiraLinha:
            par.Primeira = valor;
            break;
        case Acao::EspacoAntes:
            par.Antes = valor;
            break;
        case Acao::EspacoDepois:
            par.Depois = valor;
            break;
        case Acao::EspacoDaLinha:
            par.Linha = valor;
            break;
        case Acao::LinhaMultipla:
            par.LinhaMultipla = valor != 0;
            break;
        case Acao::TabDireita:
            par.ProximaTab = QTextOption::RightTab;
            break;
        case Acao::TabCentro:
            par.ProximaTab = QTextOption::CenterTab;
            break;
        case Acao::TabDecimal:
            par.ProximaTab = QTextOption::DelimiterTab;
            break;
        case Acao::Tabulacao:
            if (par.Tabulacoes.size() < 64) par.Tabulacoes.append({valor, par.ProximaTab});
            par.ProximaTab = QTextOption::LeftTab;
            break;
        case Acao::ListaDoParagrafo:
            par.Lista = valor;
            break;
        case Acao::NivelDoParagrafo:
            par.Nivel = qBound(0, valor, 8);
            break;
        case Acao::Celula:
            celulaPendente_ = true;
            break;
        case Acao::Linha:
            celulaPendente_ = false;
            TerminarParagrafo();
            break;
        default:
            break;
    }
}

void TLeitorRtf::DaImagem(const TPalavra& palavra, int valor) {
    if (Atual().DestinoAtual != Destino::Imagem) return;
    TImagem& imagem = Imagem();
    switch (palavra.Trabalho) {
        case Acao::TipoDaImagem:
            imagem.TipoDaImagem = TImagem::Tipo(palavra.Valor);
            break;
        case Acao::LarguraDaImagem:
            imagem.Largura = valor;
            break;
        case Acao::AlturaDaImagem:
            imagem.Altura = valor;
            break;
        case Acao::LarguraAlvo:
            imagem.LarguraAlvo = valor;
            break;
        case Acao::AlturaAlvo:
            imagem.AlturaAlvo = valor;
            break;
        case Acao::EscalaX:
            imagem.EscalaX = valor;
            break;
        case Acao::EscalaY:
            imagem.EscalaY = valor;
            break;
        default:
            break;
    }
}

bool TLeitorRtf::PularCaractere() {
    if (pular_ == 0) return false;
    --pular_;
    return true;
}

int TLeitorRtf::PaginaAtual() {
    const int numero = Atual().Car.Fonte >= 0 ? Atual().Car.Fonte : fontePadrao_;
    const auto fonte = fontes_.constFind(numero);
    if (fonte == fontes_.cend()) return paginaAnsi_;
    if (fonte->PaginaDeCodigo > 0) return fonte->PaginaDeCodigo;
    const int pagina = PaginaDoConjunto(fonte->Conjunto);
    return pagina ? pagina : paginaAnsi_;
}

void TLeitorRtf::AcrescentarBytes(const char* de, qsizetype quantos) {
    if (quantos <= 0) return;
    TEstado& estado = Atual();
    switch (estado.DestinoAtual) {
        case Destino::Texto: {
            if (estado.Car.Oculto) return;
            AcertarFormato();
            const int pagina = PaginaAtual();
            if (pagina != paginaPendente_) DecodificarBytes();
            paginaPendente_ = pagina;
            bytesPendentes_.append(de, quantos);
            return;
        }
        case Destino::Fontes: {
            for (qsizetype i = 0; i < quantos; ++i) {
                if (de[i] == ';')
                    TerminarFonte();
                else if (nomeEmLeitura_.size() < 256)
                    nomeEmLeitura_.append(de[i]);
            }
            return;
        }
        case Destino::Cores:
            for (qsizetype i = 0; i < quantos; ++i) {
                if (de[i] != ';') continue;
                cores_.append(vermelho_ < 0 && verde_ < 0 && azul_ < 0
                                  ? QColor()
                                  : QColor(qMax(vermelho_, 0), qMax(verde_, 0), qMax(azul_, 0)));
                vermelho_ = verde_ = azul_ = -1;
            }
            return;
        case Destino::Imagem: {
            TImagem& imagem = Imagem();
            for (qsizetype i = 0; i < quantos && !imagem.GrandeDemais; ++i) {
                const uchar c = uchar(de[i]);
                if (!std::isxdigit(c)) continue;
                const int nibble = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
                if (imagem.NibblePendente)
                    imagem.Dados.back() = char(imagem.Dados.back() | nibble);
                else if (imagem.Dados.size() >= ImagemMaximaRtf)
                    imagem.GrandeDemais = true;
                else
                    imagem.Dados.append(char(nibble << 4));
                imagem.NibblePendente = !imagem.NibblePendente;
            }
            return;
        }
        case Destino::PnAntes:
        case Destino::PnDepois: {
            QString& alvo = estado.DestinoAtual == Destino::PnAntes ? numeracaoEmLeitura_.Antes
                                                                    : numeracaoEmLeitura_.Depois;
            if (alvo.size() < 64)
                alvo += ansi::decode(QByteArray(de, qMin<qsizetype>(quantos, 64)));
            return;
        }
        case Destino::TextoDoNivel: {
            QString& texto = listas_.last().Niveis.last().Texto;
            if (texto.size() < 64)
                texto += ansi::decode(QByteArray(de, qMin<qsizetype>(quantos, 64)));
            return;
        }
        case Destino::InstrucaoDoCampo: {
            QString& instrucao = campos_[estado.Campo].Instrucao;
            if (instrucao.size() < InstrucaoMaxima)
                instrucao += decodificadores_.Decodificar(
                    QByteArray(de, qMin<qsizetype>(quantos, InstrucaoMaxima)), PaginaAtual());
            return;
        }
        default:
            return;
    }
}

void TLeitorRtf::AcrescentarCaractere(char16_t c) {
    TEstado& estado = Atual();
    if (estado.DestinoAtual == Destino::TextoDoNivel) {
        QString& texto = listas_.last().Niveis.last().Texto;
        if (texto.size() < 64) texto += QChar(c);
        return;
    }
    if (estado.DestinoAtual == Destino::PnAntes || estado.DestinoAtual == Destino::PnDepois) {
        if (c != '\t')
            (estado.DestinoAtual == Destino::PnAntes ? numeracaoEmLeitura_.Antes
                                                     : numeracaoEmLeitura_.Depois) += QChar(c);
        return;
    }
    if (estado.DestinoAtual == Destino::InstrucaoDoCampo) {
        QString& instrucao = campos_[estado.Campo].Instrucao;
        if (instrucao.size() < InstrucaoMaxima) instrucao += QChar(c);
        return;
    }
    if (estado.DestinoAtual != Destino::Texto || estado.Car.Oculto) return;
    AcrescentarAoTexto(QStringView(&c, 1));
}

void TLeitorRtf::AcrescentarAoTexto(QStringView texto) {
    AcertarFormato();
    DecodificarBytes();
    textoPendente_ += texto;
}

void TLeitorRtf::AcertarFormato() {
    AntesDoTexto();
    Formatar(Atual().Car);
}

// What stands before the first text of a section or after a note's mark
// goes in before the text does.
void TLeitorRtf::AntesDoTexto() {
    MostrarCabecalho();
    EscreverMarcaPendente();
    parteSemTexto_ = false;
}

// Text waits until its format changes; then all of it goes into the
// document at once, which keeps large documents quick to read.
void TLeitorRtf::Formatar(const TCaractere& car) {
    AbrirBlocoPendente();
    if (!temCarPendente_ || !(carPendente_ == car)) {
        Despejar();
        carPendente_ = car;
        temCarPendente_ = true;
    }
    if (celulaPendente_) {
        celulaPendente_ = false;
        DecodificarBytes();
        textoPendente_ += QLatin1Char('\t');
    }
}

void TLeitorRtf::DecodificarBytes() {
    if (bytesPendentes_.isEmpty()) return;
    textoPendente_ += decodificadores_.Decodificar(bytesPendentes_, paginaPendente_);
    bytesPendentes_.clear();
}

void TLeitorRtf::Despejar() {
    DecodificarBytes();
    // No control character but the tab belongs in the text: \u0, \'00 or a
    // stray byte would put in one that nothing shows and no writer keeps.
    textoPendente_.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
    if (textoPendente_.isEmpty()) return;
    cursor_.insertText(textoPendente_, FormatoDoCaractere(carPendente_));
    textoPendente_.clear();
}

QTextCharFormat TLeitorRtf::FormatoDoCaractere(const TCaractere& car) {
    for (const auto& [visto, formato] : formatosRecentes_)
        if (visto == car) return formato;
    QTextCharFormat f;
    const auto fonte = fontes_.constFind(car.Fonte >= 0 ? car.Fonte : fontePadrao_);
    if (fonte != fontes_.cend() && !fonte->Nome.isEmpty()) {
        f.setFontFamilies({fonte->Nome});
        f.setProperty(PropConjuntoDeCaracteres, fonte->Conjunto);
        f.setProperty(PropPassoDaFonte, fonte->Passo);
        if (fonte->Passo == 1) f.setFontFixedPitch(true);
    }
    f.setFontPointSize(car.MeiosPontos / 2.0);
    f.setFontWeight(car.Negrito ? QFont::Bold : QFont::Normal);
    f.setFontItalic(car.Italico);
    f.setUnderlineStyle(car.Sublinhado);
    f.setFontStrikeOut(car.Tachado);
    if (car.Cor > 0 && car.Cor < cores_.size() && cores_[car.Cor].isValid())
        f.setForeground(cores_[car.Cor]);
    if (car.Realce > 0 && car.Realce < cores_.size() && cores_[car.Realce].isValid())
        f.setBackground(cores_[car.Realce]);
    if (car.Vertical != QTextCharFormat::AlignNormal) f.setVerticalAlignment(car.Vertical);
    if (car.Maiusculas) f.setFontCapitalization(QFont::AllUppercase);
    if (!car.Enlace.isEmpty()) {
        f.setAnchor(true);
        f.setAnchorHref(car.Enlace);
    }
    // Documents go back and forth between a few formats; the document finds
    // the one it already has faster for being handed the same format.
    if (formatosRecentes_.size() >= FormatosRecentes) formatosRecentes_.removeFirst();
    formatosRecentes_.append({car, f});
    return f;
}

// A mark that no note followed at once is a footnote's.
void TLeitorRtf::EscreverMarcaPendente() {
    if (!temMarcaPendente_) return;
    ++notas_.Marcadas;
    EscreverMarca(MarcaDaNota(notas_.Inicio + notas_.Marcadas - 1, notas_.Formato));
}

void TLeitorRtf::EscreverMarca(const QString& marca) {
    temMarcaPendente_ = false;
    MostrarCabecalho();
    parteSemTexto_ = false;
    Formatar(carDaMarca_);
    DecodificarBytes();
    textoPendente_ += marca;
}

void TLeitorRtf::TerminarParagrafo() {
    MostrarCabecalho();
    EscreverMarcaPendente();
    if (numeraPaginas_) {
        DescartarParagrafo();
        return;
    }
    // A part's first text starts its first paragraph: a frame that opens
    // on an empty line adds no empty one.
    if (lendoParte_ > 0 && parteSemTexto_) return;
    Despejar();
    AbrirBlocoPendente();
    celulaPendente_ = false;
    AplicarParagrafo(Atual().Par);
    blocoPendente_ = true;
    LerMarcosAdiados(false);
    MarcarInicioDoParagrafo();
}

// Ends the paragraph being read unless nothing is in it yet.
void TLeitorRtf::TerminarParagrafoComTexto() {
    if (numeraPaginas_ || !ParagrafoVazio()) TerminarParagrafo();
}

void TLeitorRtf::MarcarInicioDoParagrafo() {
    inicioDoParagrafo_ = {cursor_.position(), blocoPendente_, parteSemTexto_};
    numeraPaginas_ = false;
}

// A page control has no pages: of a header's or a footer's paragraph that
// shows a page's number or the count of pages, the label alone ("Página
// de") would say nothing. Elsewhere the number alone shows nothing.
void TLeitorRtf::MostrarNumeroDaPagina() {
    if (Atual().CabecalhoOuRodape) numeraPaginas_ = true;
}

// Takes the paragraph being read back out of the document, as if it had
// never begun.
void TLeitorRtf::DescartarParagrafo() {
    Despejar();
    // Of two blocks made one Qt keeps the second's format: a block this
    // paragraph opened takes the one's before it first, so that the block
    // before keeps its format and stays in its list.
    const QTextBlock anterior = cursor_.block().previous();
    if (inicioDoParagrafo_.BlocoPendente && !blocoPendente_ && anterior.isValid())
        QTextCursor(cursor_.block()).setBlockFormat(anterior.blockFormat());
    QTextCursor paragrafo(cursor_);
    paragrafo.setPosition(inicioDoParagrafo_.Posicao, QTextCursor::KeepAnchor);
    paragrafo.removeSelectedText();
    blocoPendente_ = inicioDoParagrafo_.BlocoPendente;
    parteSemTexto_ = inicioDoParagrafo_.ParteSemTexto;
    celulaPendente_ = false;
    numeraPaginas_ = false;
}

bool TLeitorRtf::ParagrafoVazio() const {
    return blocoPendente_ || (!temMarcaPendente_ && textoPendente_.isEmpty() &&
                              bytesPendentes_.isEmpty() && cursor_.block().length() <= 1);
}

// The paragraph that a \par starts is made only when something follows,
// so that the \par ending a document's last paragraph adds no empty one.
void TLeitorRtf::AbrirBlocoPendente() {
    if (!blocoPendente_) return;
    blocoPendente_ = false;
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void TLeitorRtf::AplicarParagrafo(const TParagrafo& par) {
    QTextBlockFormat formato;
    formato.setAlignment(par.Alinhamento);
    formato.setRightMargin(PixelsDeTwips(par.Direita));
    formato.setTopMargin(PixelsDeTwips(par.Antes));
    formato.setBottomMargin(PixelsDeTwips(par.Depois));
    if (par.Linha != 0 && par.LinhaMultipla) {
        formato.setLineHeight(
            int(std::clamp<qint64>(qAbs(qint64(par.Linha)) * 100 / 240, 10, 1000)),
            QTextBlockFormat::ProportionalHeight);
    } else if (par.Linha > 0) {
        formato.setLineHeight(PixelsDeTwips(par.Linha), QTextBlockFormat::MinimumHeight);
    } else if (par.Linha < 0) {
        formato.setLineHeight(PixelsDeTwips(-par.Linha), QTextBlockFormat::FixedHeight);
    }
    QList<QTextOption::Tab> tabs;
    for (const TTabulacao& tab : par.Tabulacoes)
        tabs.append(QTextOption::Tab(PixelsDeTwips(tab.Twips), tab.Tipo));
    if (!tabs.isEmpty()) formato.setTabPositions(tabs);

    formato.setLeftMargin(PixelsDeTwips(par.Esquerda));
    QTextListFormat formatoDaLista;
    QTextList** lugar = LugarDaLista(par, formatoDaLista);
    QTextList* lista = lugar ? *lugar : nullptr;
    ultimaNumeracao_ = par.Lista > 0 ? -1 : par.Numeracao;
    if (lugar)
        formato.setProperty(PropRecuoDoMarcador, PixelsDeTwips(-par.Primeira));
    else
        formato.setTextIndent(PixelsDeTwips(par.Primeira));
    // A new block format takes the block out of any list, so the list comes
    // after it (a list whose last block leaves it is gone).
    cursor_.setBlockFormat(formato);
    if (!lugar) return;
    // Qt draws a bullet in the format of the block's own mark, which is
    // the item's first text's as its writer shows it.
    const QTextBlock::iterator primeiro = cursor_.block().begin();
    if (!primeiro.atEnd() && !primeiro.fragment().charFormat().isImageFormat())
        cursor_.setBlockCharFormat(primeiro.fragment().charFormat());
    if (lista)
        lista->add(cursor_.block());
    else
        *lugar = cursor_.createList(formatoDaLista);
}

QTextList** TLeitorRtf::LugarDaLista(const TParagrafo& par, QTextListFormat& formato) {
    TNumeracao numeracao;
    if (par.Lista > 0) {
        const int indice = indicesDasListas_.value(sobreposicoes_.value(par.Lista, -1), -1);
        if (indice >= 0 && par.Nivel < listas_[indice].Niveis.size())
            numeracao = NumeracaoDoNivel(listas_[indice].Niveis[par.Nivel]);
    } else if (par.Numeracao >= 0) {
        numeracao = numeracoes_[par.Numeracao];
    } else {
        return nullptr;
    }
    if (numeracao.Estilo == QTextListFormat::ListStyleUndefined && numeracao.Marca.isEmpty())
        return nullptr;
    formato.setStyle(numeracao.Estilo);
    formato.setIndent(0);
    if (!numeracao.Marca.isEmpty()) formato.setProperty(PropMarcaDaLista, numeracao.Marca);
    if (numeracao.Estilo != QTextListFormat::ListDisc) {  // a bullet's \pntxtb is the bullet
        formato.setNumberPrefix(numeracao.Antes);
        formato.setNumberSuffix(numeracao.Depois);
    }
    if (par.Lista > 0) return &listasAbertas_[qint64(par.Lista) << 8 | par.Nivel];
    // A \pn paragraph continues the list of the paragraph before when both
    // number alike: rich-edit controls repeat the \pn group on every one.
    const bool continua = ultimaNumeracao_ >= 0 && numeracoes_[ultimaNumeracao_] == numeracao;
    if (!continua) ultimaListaPn_ = nullptr;
    return &ultimaListaPn_;
}

void TLeitorRtf::TerminarFonte() {
    if (fonteEmLeitura_ < 0) return;
    fontes_[fonteEmLeitura_].Nome = ansi::decode(nomeEmLeitura_).trimmed();
    nomeEmLeitura_.clear();
    fonteEmLeitura_ = -1;
}

void TLeitorRtf::TerminarNumeracao() {
    if (numeracoes_.isEmpty() || !(numeracoes_.last() == numeracaoEmLeitura_)) {
        if (numeracoes_.size() >= 65536) return;
        numeracoes_.append(numeracaoEmLeitura_);
    }
    pilha_[pilha_.size() - 2].Par.Numeracao = int(numeracoes_.size() - 1);
}

void TLeitorRtf::TerminarCampo() {
    const TCampo campo = campos_.takeLast();
    if (NumeraPaginas(campo.Instrucao)) MostrarNumeroDaPagina();
    if (campo.TemResultado || Atual().Car.Oculto) return;
    const QString texto = TextoSemResultado(campo.Instrucao);
    if (!texto.isEmpty()) AcrescentarAoTexto(texto);
}

// A part read apart: the group is passed over now and its place kept.
// Gives the part's index, -1 when it is left out.
int TLeitorRtf::AdiarParte(TTipoDeParte tipo, const QString& marca) {
    TEstado& estado = Atual();
    const bool guardar =
        estado.DestinoAtual == Destino::Texto && partesAdiadas_.size() < PartesAdiadasMaximas;
    estado.DestinoAtual = Destino::Ignorar;
    if (!guardar) return -1;
    TParteAdiada parte{tipo, Posicao(), -1, estado, marca};
    parte.Estado.DestinoAtual = Destino::Texto;
    parte.Estado.Campo = -1;  // no field is open when the part is read
    parte.Estado.ParagrafoProprio = true;
    parte.Estado.CabecalhoOuRodape =
        tipo == TTipoDeParte::Cabecalho || tipo == TTipoDeParte::Rodape;
    parte.Estado.Parte = estado.Parte = int(partesAdiadas_.size());
    partesAdiadas_.append(parte);
    return estado.Parte;
}

// A note follows the text with the mark that was left waiting for it,
// numbered among the notes of its kind. One inside another stays left out.
void TLeitorRtf::AdiarNota() {
    if (lendoPartesAdiadas_) {
        Atual().DestinoAtual = Destino::Ignorar;
        return;
    }
    const bool final = SegueAPalavra("ftnalt");
    TSerieDeNotas& serie = final ? notasFinais_ : notas_;
    if (temMarcaPendente_) ++serie.Marcadas;
    const QString marca = MarcaDaNota(serie.Inicio + serie.Marcadas - 1, serie.Formato);
    if (temMarcaPendente_) EscreverMarca(marca);
    AdiarParte(final ? TTipoDeParte::NotaFinal : TTipoDeParte::Nota, marca);
}

// A header or a footer waits until the section's text shows which of its
// variants a first page has; one inside another part stays left out.
void TLeitorRtf::AdiarVariante(TTipoDeParte tipo, int variante) {
    if (lendoParte_ > 0) {
        Atual().DestinoAtual = Destino::Ignorar;
        return;
    }
    int& lugar = variantes_[tipo == TTipoDeParte::Rodape][variante];
    if (lugar >= 0) partesAdiadas_[lugar].Omitida = true;  // a section's later one replaces it
    lugar = AdiarParte(tipo);
    if (lugar >= 0) variantesPendentes_ = true;
}

// A frame (a shape's text box) anchored before any text of its paragraph
// shows in its place, from a paragraph of its own; anchored after some,
// it follows the paragraph, so that the sentence it stands in reads on
// and a table row stays one row.
void TLeitorRtf::AdiarMarco() {
    if (ParagrafoVazio()) {
        Atual().ParagrafoProprio = true;
        return;
    }
    const int marco = AdiarParte(TTipoDeParte::Marco);
    if (marco >= 0) marcosAdiados_.append(marco);
}

// Whether the next control word is this one.
bool TLeitorRtf::SegueAPalavra(std::string_view nome) const {
    const char* q = p_;
    while (q < fim_ && std::isspace(uchar(*q))) ++q;
    if (fim_ - q <= qsizetype(nome.size()) || *q != '\\' ||
        std::string_view(q + 1, nome.size()) != nome)
        return false;
    q += 1 + nome.size();
    return q == fim_ || !std::isalpha(uchar(*q));
}

void TLeitorRtf::TerminarImagem(qsizetype fimDoGrupo) {
    const TImagem& imagem = Imagem();
    if (imagem.GrandeDemais || imagem.TipoDaImagem == TImagem::Nenhum) return;
    QImage figura;
    switch (imagem.TipoDaImagem) {
        case TImagem::Png:
            figura = QImage::fromData(imagem.Dados, "PNG");
            break;
        case TImagem::Jpeg:
            figura = QImage::fromData(imagem.Dados, "JPEG");
            break;
        case TImagem::Dib:
            figura = ImagemDeDib(imagem.Dados);
            break;
        default:
            break;
    }
    auto tamanhoAlvo = [](int alvo, int escala) {
        return qint64(alvo) * qBound(1, escala, 1000) / 100 / TwipsPorPixel;
    };
    qint64 largura = tamanhoAlvo(imagem.LarguraAlvo, imagem.EscalaX);
    qint64 altura = tamanhoAlvo(imagem.AlturaAlvo, imagem.EscalaY);
    if (imagem.TipoDaImagem <= TImagem::Mostrada) {
        if (figura.isNull()) return;
        if (largura <= 0) largura = figura.width();
        if (altura <= 0) altura = figura.height();
    } else {
        // Metafile extents are in hundredths of a millimetre.
        if (largura <= 0) largura = qint64(imagem.Largura) * 96 / 2540;
        if (altura <= 0) altura = qint64(imagem.Altura) * 96 / 2540;
    }
    const QSize tamanho(int(qBound<qint64>(1, largura, qint64(LadoMaximoDaImagemPx))),
                        int(qBound<qint64>(1, altura, qint64(LadoMaximoDaImagemPx))));
    QTextImageFormat formato;
    if (figura.isNull()) {
        figura = MarcadorDeLugar(tamanho);
        const qsizetype inicio = Atual().Inicio;
        const QByteArray grupo = dados_.mid(inicio, fimDoGrupo - inicio);
        // Only a group of the picture's own can be written back as it came:
        // a \pict that opens no group would take its whole enclosing group.
        if (grupo.startsWith("{\\pict")) formato.setProperty(PropImagemOriginal, grupo);
    }
    QTextDocument& documento = *cursor_.document();
    QUrl nome;
    do {
        nome = QUrl(QStringLiteral("%1:%2").arg(EsquemaDasImagensRtf).arg(++imagensInseridas_));
    } while (documento.resource(QTextDocument::ImageResource, nome).isValid());
    documento.addResource(QTextDocument::ImageResource, nome, figura);
    formato.setName(nome.toString());
    formato.setWidth(tamanho.width());
    formato.setHeight(tamanho.height());
    AcertarFormato();
    Despejar();
    cursor_.insertImage(formato);
}

}  // namespace

bool PareceRtf(const QByteArray& dados) {
    qsizetype i = 0;
    while (i < dados.size() && std::isspace(uchar(dados[i]))) ++i;
    return dados.mid(i, 5) == "{\\rtf";
}

bool InserirRtf(const QByteArray& dados, QTextCursor& cursor, OpcoesDeLeituraRtf opcoes) {
    if (!PareceRtf(dados) || cursor.isNull()) return false;
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    TLeitorRtf(dados, cursor, opcoes).Ler();
    cursor.endEditBlock();
    return true;
}

bool LerRtf(const QByteArray& dados, QTextDocument& documento, OpcoesDeLeituraRtf opcoes) {
    if (!PareceRtf(dados)) return false;
    const bool desfazer = documento.isUndoRedoEnabled();
    documento.setUndoRedoEnabled(false);
    documento.clear();
    QTextCursor cursor(&documento);
    cursor.beginEditBlock();  // one change for the views, not one a run of text
    TLeitorRtf(dados, cursor, opcoes).Ler();
    cursor.endEditBlock();
    documento.setUndoRedoEnabled(desfazer);
    return true;
}
