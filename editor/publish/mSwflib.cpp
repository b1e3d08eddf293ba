/*
 * Builds an SWF slide show in memory as a list of encoded records, writes it to disk, and writes
 * the HTML page and script files that let a browser play it. CriarFilmeSWF parses the page fields,
 * loads button pictures and checks the format's limits before it draws a page, then appends
 * records page by page. The builders share TColecaoSWF, whose next id and frame count advance as
 * records are appended. A character is therefore defined before it is placed, and ShowFrame comes
 * after the placements it shows.
 */
#include "editor/publish/mSwflib.h"

#include "platform/ansi.h"
#include "platform/durablefile.h"
#include "platform/paths.h"
#include "platform/pump.h"
#include "platform/rtl.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QUrl>
#include <algorithm>
#include <vector>

namespace editor {

namespace {

constexpr int TwipsPorPixel = 20;
// Scale of a bitmap fill: one bitmap pixel covers 20 twips, which shows the picture at one pixel
// per movie pixel.
constexpr int32_t EscalaDeTwips = TwipsPorPixel << 16;  // 16.16
constexpr int16_t Opaco = 256;                          // 8.8
constexpr int MaiorValorDe16Bits = 0xFFFF;
// The bitmap id of the shape's first fill style, which no edge uses; real
// ids stay below it.
constexpr int BitmapNenhum = MaiorValorDe16Bits;

void Adicionar(TColecaoSWF& colecao, CodigoDeRegistroSWF codigo, GravadorDeBits& corpo) {
    colecao.Registros.append(MontarRegistro(codigo, corpo.dados()));
}

// Uses x plus width, not QRect::right(), which lies one pixel short of the far edge. A 29 by 21
// area at (10, 5) gives XMin 200, XMax 780, YMin 100, YMax 520.
RetanguloSWF EmTwips(const QRect& area) {
    const int32_t x = area.x() * TwipsPorPixel, y = area.y() * TwipsPorPixel;
    return {x, x + area.width() * TwipsPorPixel, y, y + area.height() * TwipsPorPixel};
}

void EscreverPreenchimentoDeBitmap(GravadorDeBits& forma, int bitmap, const MatrizSWF& matriz) {
    constexpr uint8_t BitmapRecortado = 0x41;
    forma.byte(BitmapRecortado);
    forma.ui16(uint16_t(bitmap));
    EscreverMatriz(forma, matriz);
}

// A straight edge along one axis. An edge field holds at most 17 bits, so a
// longer edge (a page above 3276 pixels) goes as several pieces.
void EscreverAresta(GravadorDeBits& forma, int32_t dx, int32_t dy) {
    // 65535 twips need 17 signed bits, the most the 4-bit width field can announce, since it
    // stores the width less 2. An 80000 twip edge (4000 pixels) goes as 65535 and then 14465.
    constexpr int32_t MaiorPasso = 0xFFFF;
    const bool vertical = dx == 0;
    int32_t resta = vertical ? dy : dx;
    while (resta != 0) {
        const int32_t passo = std::clamp(resta, -MaiorPasso, MaiorPasso);
        // The stored width is bits - 2, so even a tiny step takes two bits; below that the field
        // would wrap.
        const int bits = std::max(2, GravadorDeBits::bitsComSinal({passo}));
        forma.semSinal(1, 1);  // edge record
        forma.semSinal(1, 1);  // straight
        forma.semSinal(uint32_t(bits - 2), 4);
        forma.semSinal(0, 1);  // along one axis only
        forma.semSinal(vertical ? 1 : 0, 1);
        forma.comSinal(passo, bits);
        resta -= passo;
    }
}

// Encodes one PlaceObject2 record: eight flag bits, the depth, then the optional fields in the
// order the format fixes. A new character with matrix and colour gets flags 0x0E; a colour change
// alone gets 0x09 and carries no id.
QByteArray MontarColocacao(int id, const std::optional<MatrizSWF>& matriz,
                           const std::optional<TransformacaoDeCorSWF>& cor, int profundidade,
                           std::optional<uint16_t> razao) {
    GravadorDeBits corpo;
    corpo.semSinal(0, 1);  // clip actions
    corpo.semSinal(0, 1);  // clip depth
    corpo.semSinal(0, 1);  // name
    corpo.semSinal(razao ? 1 : 0, 1);
    corpo.semSinal(cor ? 1 : 0, 1);
    corpo.semSinal(matriz ? 1 : 0, 1);
    corpo.semSinal(id != 0 ? 1 : 0, 1);
    corpo.semSinal(id == 0 ? 1 : 0, 1);  // changes what stands at the depth
    corpo.ui16(uint16_t(profundidade));
    if (id != 0) corpo.ui16(uint16_t(id));
    if (matriz) EscreverMatriz(corpo, *matriz);
    if (cor) EscreverTransformacaoDeCor(corpo, *cor);
    if (razao) corpo.ui16(*razao);
    return MontarRegistro(CodigoDeRegistroSWF::PlaceObject2, corpo.dados());
}

// Turns a button's meaning into player actions. PreviousFrame and NextFrame step a single frame,
// so they are repeated: Voltar with quadro 2 becomes PreviousFrame, PreviousFrame, Play.
QList<AcaoSWF> AcoesDoBotao(AcaoDoBotaoSWF acao, int quadro) {
    const auto vezes = [quadro](CodigoDeAcaoSWF codigo) {
        // A negative count becomes 0, which leaves Play alone in the list; QList cannot be built
        // with a negative size.
        QList<AcaoSWF> acoes(std::max(quadro, 0), AcaoSWF{codigo});
        acoes.append({CodigoDeAcaoSWF::Play});
        return acoes;
    };
    // GotoFrame counts frames from 0, so the number of frames before a page is also the number of
    // its first frame.
    const AcaoSWF irPara{CodigoDeAcaoSWF::GotoFrame, uint16_t(quadro)};
    switch (acao) {
        case AcaoDoBotaoSWF::Voltar:
            return vezes(CodigoDeAcaoSWF::PreviousFrame);
        case AcaoDoBotaoSWF::Avancar:
            return vezes(CodigoDeAcaoSWF::NextFrame);
        case AcaoDoBotaoSWF::Tocar:
            return {{CodigoDeAcaoSWF::Play}};
        case AcaoDoBotaoSWF::Parar:
            return {{CodigoDeAcaoSWF::Stop}};
        case AcaoDoBotaoSWF::IrETocar:
            return {irPara, {CodigoDeAcaoSWF::Play}};
        case AcaoDoBotaoSWF::IrParaQuadro:
            return {irPara};
    }
    return {};
}

// ---- The movie -----------------------------------------------------------

QString ErroDeConversao(const QString& texto) {
    return QStringLiteral("'%1' no es un valor entero válido.").arg(texto);
}

bool LerInteiro(const QString& texto, int& valor) {
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok;
}

struct PaginaDoFilme {
    int Transicao = 0;
    int DuracaoMs = 0;
    // The division comes first and cuts the duration to whole seconds: 2500 ms at 20 frames a
    // second holds 40 frames, not 50, and 999 ms falls to the minimum of 1.
    int Quadros = 0;  // held after the fade, whole seconds only
};

QString LerPaginas(const TFilmeSWF& filme, std::vector<PaginaDoFilme>& paginas) {
    paginas.resize(size_t(filme.Paginas.Quantidade));
    for (int i = 0; i < filme.Paginas.Quantidade; ++i) {
        PaginaDoFilme& pagina = paginas[size_t(i)];
        // value() gives an empty text when the list is shorter than the page count, and that then
        // fails as a conversion error instead of reading past the end.
        const QString transicao = filme.Transicoes.value(i);
        const QString duracao = filme.Duracoes.value(i);
        if (!LerInteiro(transicao, pagina.Transicao)) return ErroDeConversao(transicao);
        if (!LerInteiro(duracao, pagina.DuracaoMs)) return ErroDeConversao(duracao);
        // A negative duration holds one frame too, so the counts never run backwards.
        pagina.Quadros = std::max(1, pagina.DuracaoMs / 1000 * filme.QuadrosPorSegundo);
    }
    return {};
}

// Frame numbers, frame counts, depths and character ids are 16-bit fields:
// a movie that needs more is refused rather than written with wrapped values.
QString VerificarLimites(const TFilmeSWF& filme, const std::vector<PaginaDoFilme>& paginas,
                         int botoes, int camadasPorPagina) {
    int64_t quadros = 0;
    // Has to count as CriarFilmeSWF emits, with one second of fade for a transition. Three fading
    // pages of 2000 ms at 20 frames a second make 3 * (40 + 20) = 180.
    for (const PaginaDoFilme& pagina : paginas)
        quadros += pagina.Quadros + (pagina.Transicao > 0 ? filme.QuadrosPorSegundo : 0);
    if (quadros > MaiorValorDe16Bits)
        return QStringLiteral("El filme tendría %1 cuadros; el formato SWF admite hasta 65535.")
            .arg(quadros);
    const int64_t n = int64_t(paginas.size());
    // A page picture takes two ids, bitmap and rectangle; a button takes five, two pictures and
    // itself. With four buttons that is 22 a page, so 2978 pages (65516 ids) pass this test and
    // 2979 do not.
    const int64_t ids = n * (2 + 5 * botoes);
    const int64_t profundidades = n * camadasPorPagina;
    if (ids >= BitmapNenhum || profundidades > MaiorValorDe16Bits)
        return QStringLiteral("El filme tiene demasiadas páginas para el formato SWF (%1).").arg(n);
    return {};
}

bool LerFigura(const QString& arquivo, QByteArray& jpeg) {
    QFile entrada(paths::resolve(arquivo));
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    jpeg = entrada.readAll();
    return true;
}

// A button that lacks a picture, or whose picture cannot be read, is left
// out: the movie plays on without it.
void LerBotoes(const TFilmeSWF& filme,
               std::array<std::optional<FigurasDoBotao>, QuantidadeDeBotoes>& figuras) {
    for (int b = 0; b < QuantidadeDeBotoes; ++b) {
        const ArquivosDoBotao& arquivos = filme.Botoes[size_t(b)];
        if (arquivos.Normal.trimmed().isEmpty() || arquivos.Destacada.trimmed().isEmpty()) continue;
        FigurasDoBotao lidas;
        if (LerFigura(arquivos.Normal, lidas.Normal) &&
            LerFigura(arquivos.Destacada, lidas.Destacada))
            figuras[size_t(b)] = lidas;
    }
}

// The conversion to RGB32 drops the alpha channel, which JPEG cannot hold.
bool CodificarJPEG(const QImage& imagem, int qualidade, QByteArray& jpeg) {
    QBuffer saida(&jpeg);
    saida.open(QIODevice::WriteOnly);
    QImageWriter escritor(&saida, "jpeg");
    escritor.setQuality(qualidade);
    return escritor.write(imagem.convertToFormat(QImage::Format_RGB32));
}

// Recuo leads to the button's top left corner, so it includes the button's own size. On an 800 by
// 600 page {35, 25} puts a 29 by 21 button at (765, 575), 6 pixels from the right and 4 from the
// bottom.
struct PosicaoDoBotao {
    AcaoDoBotaoSWF Acao;
    QPoint Recuo;  // from the bottom right corner of the page
};
// In the order of BotaoDoFilme; each sits one depth above the one before,
// the first right above its page's picture.
constexpr std::array<PosicaoDoBotao, QuantidadeDeBotoes> PosicoesDosBotoes{{
    {AcaoDoBotaoSWF::Parar, {35, 25}},
    {AcaoDoBotaoSWF::Tocar, {70, 25}},
    {AcaoDoBotaoSWF::IrETocar, {35, 50}},
    {AcaoDoBotaoSWF::IrETocar, {70, 50}},
}};

}  // namespace

// ---- Building blocks -------------------------------------------------------

void DefinirCorDeFundoSWF(TColecaoSWF& colecao, uint32_t cor) {
    GravadorDeBits corpo;
    // The record wants red, green, blue, and red is the low byte of cor, hence the shifts 0, 8,
    // 16: 0x00112233 is written as 33 22 11.
    for (const int deslocamento : {0, 8, 16}) corpo.byte(uint8_t(cor >> deslocamento));
    Adicionar(colecao, CodigoDeRegistroSWF::SetBackgroundColor, corpo);
}

// ShowFrame records are added here alone, so Quadros stays equal to their number and can go into
// the header. An n of 0 or less adds nothing.
void ExibirQuadrosSWF(TColecaoSWF& colecao, int n) {
    for (int i = 0; i < n; ++i) {
        colecao.Registros.append(MontarRegistro(CodigoDeRegistroSWF::ShowFrame, {}));
        ++colecao.Quadros;
    }
}

// The action record goes ahead of the ShowFrame because a frame's actions are those that precede
// it; after it, the Stop would belong to the next frame.
void AdicionarAcaoParar(TColecaoSWF& colecao) {
    GravadorDeBits corpo;
    EscreverAcoes(corpo, {{CodigoDeAcaoSWF::Stop}});
    Adicionar(colecao, CodigoDeRegistroSWF::DoAction, corpo);
    ExibirQuadrosSWF(colecao, 1);
}

void PosicionarObjetoSWF(TColecaoSWF& colecao, int id, const std::optional<MatrizSWF>& matriz,
                         const std::optional<TransformacaoDeCorSWF>& cor, int profundidade) {
    colecao.Registros.append(MontarColocacao(id, matriz, cor, profundidade, std::nullopt));
}

// The first frame places the character with an identity matrix; later frames change its colour and
// keep that matrix. With n = 20 the step is round(12.75) = 13, so alpha runs 13, 26, up to 260,
// just past the opaque 256. n is a divisor and must be at least 1.
void AdicionarEsmaecimento(TColecaoSWF& colecao, int id, int profundidade, int n) {
    const auto passo = int16_t(rtl::round(255.0 / n));
    for (int k = 1; k <= n; ++k) {
        const TransformacaoDeCorSWF cor{{{Opaco, Opaco, Opaco, int16_t(k * passo)}}};
        if (k == 1)
            PosicionarObjetoSWF(colecao, id, MatrizSWF{}, cor, profundidade);
        else
            PosicionarObjetoSWF(colecao, 0, std::nullopt, cor, profundidade);
        ExibirQuadrosSWF(colecao, 1);
    }
}

int AdicionarImagemJPEG(TColecaoSWF& colecao, const QByteArray& jpeg, const QRect& area) {
    const int bitmap = colecao.ProximoId++;
    GravadorDeBits imagem;
    imagem.ui16(uint16_t(bitmap));
    imagem.bytes(jpeg);
    Adicionar(colecao, CodigoDeRegistroSWF::DefineBitsJPEG2, imagem);

    const int id = colecao.ProximoId++;
    const RetanguloSWF limites = EmTwips(area);
    const int32_t largura = limites.XMax - limites.XMin, altura = limites.YMax - limites.YMin;
    GravadorDeBits forma;
    forma.ui16(uint16_t(id));
    EscreverRetangulo(forma, limites);
    forma.byte(2);
    EscreverPreenchimentoDeBitmap(forma, BitmapNenhum, {EscalaDeTwips});
    // The matrix moves the bitmap to the area's corner and does not fit it to the area. A picture
    // larger than the area is cut off by the rectangle's edges.
    EscreverPreenchimentoDeBitmap(forma, bitmap, {EscalaDeTwips, limites.XMin, limites.YMin});
    forma.byte(0);  // no line styles
    constexpr int BitsDePreenchimento = 2;
    forma.semSinal(BitsDePreenchimento, 4);
    // Width 0 makes the line style index that the next record announces take no bits at all.
    forma.semSinal(0, 4);  // line style bits
    // Style change: line style and fill style 1 given, then a move.
    forma.semSinal(0b001101, 6);
    // The pen starts at the shape's origin, so this first move is the absolute position of the
    // bottom right corner.
    const int bitsDoMovimento = GravadorDeBits::bitsComSinal({limites.XMax, limites.YMax});
    forma.semSinal(uint32_t(bitsDoMovimento), 5);
    forma.comSinal(limites.XMax, bitsDoMovimento);
    forma.comSinal(limites.YMax, bitsDoMovimento);
    forma.semSinal(2, BitsDePreenchimento);  // the JPEG fill, on the right of each edge
    // Left, up, right, down from the bottom right corner goes clockwise on the screen, which keeps
    // the inside on the right, the side that fill style 1 paints.
    EscreverAresta(forma, -largura, 0);
    EscreverAresta(forma, 0, -altura);
    EscreverAresta(forma, largura, 0);
    EscreverAresta(forma, 0, altura);
    forma.semSinal(0, 6);  // end of shape
    Adicionar(colecao, CodigoDeRegistroSWF::DefineShape, forma);
    return id;
}

void AdicionarBotaoDeNavegacao(TColecaoSWF& colecao, const FigurasDoBotao& figuras,
                               const QRect& area, int profundidade, AcaoDoBotaoSWF acao,
                               int quadro) {
    const int normal = AdicionarImagemJPEG(colecao, figuras.Normal, area);
    const int destacada = AdicionarImagemJPEG(colecao, figuras.Destacada, area);
    const int id = colecao.ProximoId++;

    // State bits of a button record. The Alvo shape is not drawn; it marks where the pointer
    // counts as over the button.
    enum Estado : uint8_t { Solto = 0x01, Sobre = 0x02, Pressionado = 0x04, Alvo = 0x08 };
    const std::pair<Estado, int> estados[] = {
        {Solto, normal}, {Sobre, destacada}, {Pressionado, normal}, {Alvo, destacada}};
    GravadorDeBits registros;
    for (const auto& [estado, forma] : estados) {
        registros.byte(estado);
        registros.ui16(uint16_t(forma));
        registros.ui16(1);  // layer
        EscreverMatriz(registros, {});
        EscreverTransformacaoDeCor(registros, {});
    }
    registros.byte(0);
    const QByteArray estadosGravados = registros.dados();

    GravadorDeBits corpo;
    corpo.ui16(uint16_t(id));
    corpo.byte(0);                                     // not tracked as a menu
    corpo.ui16(uint16_t(2 + estadosGravados.size()));  // counted from this field
    corpo.bytes(estadosGravados);
    corpo.ui16(0);                              // the only condition
    constexpr uint8_t SoltoSobreOBotao = 0x08;  // OverDownToOverUp
    corpo.byte(SoltoSobreOBotao);
    corpo.byte(0);
    EscreverAcoes(corpo, AcoesDoBotao(acao, quadro));
    Adicionar(colecao, CodigoDeRegistroSWF::DefineButton2, corpo);

    // Calls MontarColocacao directly because PosicionarObjetoSWF has no ratio to pass on.
    colecao.Registros.append(MontarColocacao(id, MatrizSWF{}, std::nullopt, profundidade, 0));
}

// The header holds the rate in 8 bits and the frame count in 16, and the casts would wrap larger
// values. CriarFilmeSWF checks the frame count before it builds.
bool GravarArquivoSWF(const TColecaoSWF& colecao, const QString& arquivo, QSize tamanho,
                      int quadrosPorSegundo) {
    CabecalhoSWF cabecalho;
    cabecalho.Quadro = EmTwips(QRect(QPoint(0, 0), tamanho));
    cabecalho.QuadrosPorSegundo = uint8_t(quadrosPorSegundo);
    cabecalho.Quadros = uint16_t(colecao.Quadros);
    return platform::writeFile(arquivo, MontarArquivoSWF(cabecalho, colecao.Registros));
}

// ---- The movie -------------------------------------------------------------

ResultadoDaExportacao CriarFilmeSWF(const TFilmeSWF& filme) {
    std::vector<PaginaDoFilme> paginas;
    if (QString erro = LerPaginas(filme, paginas); !erro.isEmpty()) return {erro};
    std::array<std::optional<FigurasDoBotao>, QuantidadeDeBotoes> figuras;
    LerBotoes(filme, figuras);
    const int botoes = int(
        std::count_if(figuras.begin(), figuras.end(), [](const auto& f) { return f.has_value(); }));
    // Each page's buttons get depths of their own above its picture, so the
    // next page's picture never lands on a depth a button holds.
    const int camadasPorPagina = botoes > 0 ? 1 + QuantidadeDeBotoes : 1;
    if (QString erro = VerificarLimites(filme, paginas, botoes, camadasPorPagina); !erro.isEmpty())
        return {erro};

    const int fps = filme.QuadrosPorSegundo;
    const QSize tamanho = filme.Area.size();
    TColecaoSWF colecao;
    DefinirCorDeFundoSWF(colecao, 0);
    std::vector<int> acumulado(paginas.size());  // the frame where the next page starts
    int total = 0;
    int alvoAnterior = 0;
    for (int i = 0; i < int(paginas.size()); ++i) {
        const PaginaDoFilme& pagina = paginas[size_t(i)];
        // Sends the previous button past that page's fade. With 40 held and 20 fade frames a page,
        // index 2 gets acumulado[0] + 20 = 80: page index 1 fades through frames 60 to 79 and
        // stands complete at 80. Indexes 0 and 1 keep 0, the movie's start.
        if (i >= 2)
            alvoAnterior =
                acumulado[size_t(i - 2)] + (paginas[size_t(i - 1)].Transicao > 0 ? fps : 0);
        total += pagina.Quadros;

        QImage imagem;
        if (QString erro = DesenharPaginaParaExportar(filme.Paginas, i, imagem); !erro.isEmpty())
            return {erro};
        QByteArray jpeg;
        if (!CodificarJPEG(imagem, filme.Qualidade, jpeg))
            return {QStringLiteral("No se pudo convertir la página %1 en JPEG.").arg(i + 1)};
        const int id = AdicionarImagemJPEG(colecao, jpeg, filme.Area);
        // Depths start at 1, and a page with buttons takes five: page index 2 puts its picture at
        // 11 and its buttons at 12 to 15. No record removes earlier pages; the higher depth covers
        // them.
        const int profundidade = i * camadasPorPagina + 1;
        if (pagina.Transicao > 0) {
            AdicionarEsmaecimento(colecao, id, profundidade, fps);
            total += fps;
        } else {
            PosicionarObjetoSWF(colecao, id, std::nullopt, std::nullopt, profundidade);
        }
        acumulado[size_t(i)] = total;
        // On the last page the next button goes back to frame 0, the first page.
        if (i == int(paginas.size()) - 1) total = 0;

        for (int b = 0; b < QuantidadeDeBotoes; ++b) {
            if (!figuras[size_t(b)]) continue;
            const PosicaoDoBotao& posicao = PosicoesDosBotoes[size_t(b)];
            const QRect celula(QPoint(tamanho.width(), tamanho.height()) - posicao.Recuo,
                               filme.tamanhoDoBotao);
            // total and alvoAnterior serve the two buttons that jump; the play and pause actions
            // ignore the frame, so they get 0.
            const int quadro = b == BotaoProximo ? total : b == BotaoAnterior ? alvoAnterior : 0;
            AdicionarBotaoDeNavegacao(colecao, *figuras[size_t(b)], celula, profundidade + 1 + b,
                                      posicao.Acao, quadro);
        }
        // A page of duration 0 stops the movie until a button is pressed. AdicionarAcaoParar shows
        // one frame, the same count LerPaginas gave the page, so the frame targets stay right.
        if (pagina.DuracaoMs != 0)
            ExibirQuadrosSWF(colecao, pagina.Quadros);
        else
            AdicionarAcaoParar(colecao);
        platform::processMessages();
    }
    if (!GravarArquivoSWF(colecao, filme.Arquivo, tamanho, fps))
        return {QStringLiteral("No se pudo grabar el archivo %1.").arg(filme.Arquivo)};
    return {};
}

namespace {

// The movie's address beside the page: its name with every character that
// an address would read otherwise (a space, "#", "?", "%") and every one
// outside ASCII percent-encoded in UTF-8, as addresses spell them, so
// neither the page's character set nor the name changes what it names.
QString EnderecoDoArquivo(const QString& nome) {
    return QString::fromLatin1(QUrl::toPercentEncoding(nome));
}

// A text as a script's string in ASCII alone: the script reads it the same
// in whatever character set the page that loads it is read.
QByteArray LiteralDeScript(const QString& texto) {
    QByteArray literal = "\"";
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'"' && u != u'\\')
            literal += char(u);
        else
            literal += "\\u" + QByteArray::number(int(u), 16).rightJustified(4, '0');
    }
    return literal + '"';
}

}  // namespace

bool GravarPaginaHTMLDoFilme(const QString& arquivoHtml, const QString& arquivoDoFilme,
                             QSize tamanho) {
    // The folder is dropped: the page names the movie relative to itself, so both must lie in the
    // same folder.
    const QString filme = EnderecoDoArquivo(QFileInfo(paths::normalize(arquivoDoFilme)).fileName());
    const QString largura = QString::number(tamanho.width());
    const QString altura = QString::number(tamanho.height());
    const auto parametro = [](const char* nome, const QString& valor) {
        return QStringLiteral("  <param name=\"%1\" value=\"%2\">").arg(QLatin1String(nome), valor);
    };
    // window.fetch is replaced before ruffle.js loads, so Ruffle's requests reach the replacement.
    // That loads the address plus ".js", whose vextronaArquivo call stores base64 text under the
    // file's name; onload decodes it through the original fetch, inflates it and answers with a
    // Response. Values go into a string in one arg call, which does not read the percent signs of
    // an encoded name as placeholders.
    const QStringList linhas = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        // Text files of the system are CP1252; a browser must not guess it.
        QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
        QStringLiteral("<title>Vextrona - Presentación en Flash</title>"),
        QStringLiteral("<script>"),
        QStringLiteral("window.RufflePlayer = {config: {autoplay: \"on\", unmuteOverlay: "
                       "\"hidden\", splashScreen: false}};"),
        QStringLiteral("const formas = {}, buscar = window.fetch.bind(window);"),
        QStringLiteral("window.vextronaArquivo = (nome, dados) => { formas[nome] = dados; };"),
        QStringLiteral("window.fetch = (pedido) => new Promise((aceitar, recusar) => {"),
        QStringLiteral("  const url = new URL(pedido.url || pedido, document.baseURI);"),
        QStringLiteral("  const nome = decodeURIComponent(url.pathname.split(\"/\").pop());"),
        QStringLiteral("  const tipo = nome.endsWith(\".wasm\") ? \"application/wasm\" : "
                       "\"application/octet-stream\";"),
        QStringLiteral("  const script = document.createElement(\"script\");"),
        QStringLiteral("  script.src = url.href + \".js\";"),
        QStringLiteral("  script.onload = () => buscar(\"data:;base64,\" + formas[nome]).then("
                       "(dados) => {"),
        QStringLiteral("    delete formas[nome];"),
        QStringLiteral("    const inteiro = dados.body.pipeThrough(new "
                       "DecompressionStream(\"deflate\"));"),
        QStringLiteral("    aceitar(new Response(inteiro, {headers: {\"Content-Type\": tipo}}));"),
        QStringLiteral("  }, recusar);"),
        QStringLiteral("  script.onerror = () => recusar(new TypeError(\"Failed to fetch \" + "
                       "url));"),
        QStringLiteral("  document.head.appendChild(script);"),
        QStringLiteral("});"),
        QStringLiteral("</script>"),
        QStringLiteral("<script src=\"ruffle/ruffle.js\"></script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<center>"),
        QStringLiteral("<object"),
        QStringLiteral(" classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\""
                       " codebase=\"http://www.vextrona.com/pub/shockwave/cabs/flash/"
                       "swflash.cab#version=7,0,0,0\""
                       " width=%1 height=%2 align=center hspace=0 vspace=0>")
            .arg(largura, altura),
        parametro("movie", filme),
        parametro("quality", QStringLiteral("high")),
        parametro("bgcolor", QStringLiteral("#FFFFFF")),
        parametro("scale", QStringLiteral("noborder")),
        QStringLiteral("  <embed src=\"%1\" quality=\"high\""
                       " pluginspage=\"http://www.vextrona.com/go/getflashplayer\""
                       " type=\"application/x-shockwave-flash\" width=\"%2\" height=\"%3\""
                       " bgcolor=\"#FFFFFF\" scale=\"noborder\"> ")
            .arg(filme, largura, altura),
        QStringLiteral("  </embed>"),
        QStringLiteral("</object>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    return ansi::writeTextFile(arquivoHtml, linhas);
}

bool GravarFormaDeScript(const QString& arquivo, const QString& pasta) {
    QFile origem(paths::normalize(arquivo));
    if (!origem.open(QIODevice::ReadOnly)) return false;
    // The bare name is the key the page looks up, taken from the last part of the requested
    // address, so it must be the same on both sides.
    const QString nome = QFileInfo(origem.fileName()).fileName();
    // qCompress puts the length before the zlib stream the page inflates.
    const QByteArray dados = qCompress(origem.readAll(), 9).mid(4).toBase64();
    return platform::writeFile(
        paths::join(pasta, nome + QStringLiteral(".js")),
        "vextronaArquivo(" + LiteralDeScript(nome) + ", \"" + dados + "\");\n");
}

}  // namespace editor
