/*
 * Exports slide shows to SWF and reads them back with the leitor_swf decoder, so the tests check
 * records, frame counts, shapes and button actions rather than raw bytes. The fixture builds the
 * options with Opcoes, the export writes filme.swf in a temporary folder, and Ler decodes that
 * same file. Sequencia turns a movie into lines of text for comparing whole record orders, and
 * DoCodigo picks out the records of one kind for closer checks. Further tests decode the movie
 * with ffmpeg, and check the HTML page that embeds it and the script form that carries a file's
 * bytes.
 */
#include "editor/publish/mSwflib.h"

#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/publish/formadescript.h"
#include "tests/editor/publish/leitorswf.h"
#include "tests/editor/publish/paginasdeteste.h"
#include "tests/editor/publish/validadores.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>

namespace {

using namespace editor;
using namespace leitor_swf;

// Record codes, left unscoped so that they compare directly with the int in Registro and serve as
// switch labels.
enum Codigo {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    Fundo = 9,
    DoAction = 12,
    DefineBitsJPEG2 = 21,
    PlaceObject2 = 26,
    DefineButton2 = 34
};
// The condition bits are read from the top, so the first is bit 15 and the fifth is bit 11, which
// is 0x0800.
constexpr int SoltoSobreOBotao = 0x0800;  // OverDownToOverUp, 5th of the 16 condition bits

QString NomeDaAcao(const Acao& acao) {
    switch (acao.codigo) {
        case 0x04:
            return QStringLiteral("NextFrame");
        case 0x05:
            return QStringLiteral("PreviousFrame");
        case 0x06:
            return QStringLiteral("Play");
        case 0x07:
            return QStringLiteral("Stop");
        case 0x81: {
            LeitorDeBits l(acao.dados);
            // The jump's data is a 16-bit frame number, low byte first: 0C 00 gives GotoFrame(12).
            // Frames count from 0.
            return QStringLiteral("GotoFrame(%1)").arg(l.ui16());
        }
    }
    // Other codes come out as two hex digits, so an unexpected action shows up in the compared
    // text instead of vanishing.
    return QStringLiteral("0x%1").arg(acao.codigo, 2, 16, QLatin1Char('0'));
}

QString Acoes(QList<Acao> acoes) {
    QStringList nomes;
    for (const Acao& acao : acoes) nomes << NomeDaAcao(acao);
    return nomes.join(u' ');
}

// One line per record, with what the tests compare of it.
QString Descrever(const Registro& r) {
    // The definition records begin with their 16-bit id, which is all that is read of them here.
    // PlaceObject2 leaves this cursor alone and decodes the body from its start.
    LeitorDeBits l(r.corpo);
    switch (r.codigo) {
        case Fundo:
            return QStringLiteral("SetBackgroundColor %1").arg(QString(r.corpo.toHex()));
        case DefineBitsJPEG2:
            return QStringLiteral("DefineBitsJPEG2 #%1").arg(l.ui16());
        case DefineShape:
            return QStringLiteral("DefineShape #%1").arg(l.ui16());
        case DefineButton2:
            return QStringLiteral("DefineButton2 #%1").arg(l.ui16());
        case DoAction:
            return QStringLiteral("DoAction ") + Acoes(LerAcoes(l));
        case ShowFrame:
            return QStringLiteral("ShowFrame");
        case End:
            return QStringLiteral("End");
        case PlaceObject2: {
            const Colocacao c = LerColocacao2(r.corpo);
            QString texto = c.personagem ? QStringLiteral("Place #%1").arg(*c.personagem)
                                         : QStringLiteral("Move");
            texto += QStringLiteral(" @%1").arg(c.profundidade);
            // The move flag must be set exactly when no character is given. A mismatch adds words
            // to the line, so any test that compares the sequence fails on it.
            if (c.mover != !c.personagem) texto += QStringLiteral(" (move flag wrong)");
            if (c.matriz) texto += Identidade(*c.matriz) ? QStringLiteral(" identity") : " matrix";
            // The terms are red, green, blue and alpha, so index 3 is the alpha; 256 stands for
            // 1.0.
            if (c.cor && c.cor->multiplicar)
                texto += QStringLiteral(" alpha=%1").arg((*c.cor->multiplicar)[3]);
            if (c.razao) texto += QStringLiteral(" ratio=%1").arg(*c.razao);
            return texto;
        }
    }
    return QStringLiteral("tag %1").arg(r.codigo);
}

// The records in order, runs of ShowFrame folded into "ShowFrame xN".
QStringList Sequencia(const Filme& filme) {
    QStringList linhas;
    int quadros = 0;
    // Writes the pending run of frames, if there is one, and starts the count again. It has to run
    // before each other record, to keep the order, and once after the loop, or a run at the very
    // end would be lost.
    const auto fecharQuadros = [&] {
        if (quadros > 0) linhas << QStringLiteral("ShowFrame x%1").arg(quadros);
        quadros = 0;
    };
    for (const Registro& r : filme.registros) {
        if (r.codigo == ShowFrame) {
            ++quadros;
            continue;
        }
        fecharQuadros();
        linhas << Descrever(r);
    }
    fecharQuadros();
    return linhas;
}

QList<Registro> DoCodigo(const Filme& filme, int codigo) {
    QList<Registro> achados;
    for (const Registro& r : filme.registros)
        if (r.codigo == codigo) achados << r;
    return achados;
}

// The default size of 29 x 21 is the one that the button tests expect in the shapes' bounds.
QByteArray Jpeg(QColor cor, QSize tamanho = {29, 21}) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray dados;
    QBuffer saida(&dados);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, "jpeg");
    return dados;
}

class FilmeSWF : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    testing_fakes::FakePump pump;
    PaginasDeTeste paginas;

    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }

    TFilmeSWF Opcoes(QStringList transicoes, QStringList duracoes, int fps = 20) {
        // Adds colours until there is one per page and keeps those a test has already set. The hue
        // moves by 40 degrees a page: 0, 40, 80, and back to 0 at the tenth.
        while (paginas.cores.size() < duracoes.size())
            paginas.cores << QColor::fromHsv(int(paginas.cores.size()) * 40 % 360, 255, 200);
        TFilmeSWF f;
        f.Paginas = paginas.fonte();
        f.Transicoes = transicoes;
        f.Duracoes = duracoes;
        f.Arquivo = Caminho("filme.swf");
        // The area covers the whole page unless a test replaces it after this call.
        f.Area = QRect(QPoint(0, 0), paginas.tamanho);
        f.QuadrosPorSegundo = fps;
        return f;
    }

    // Eight small JPEG files in the folder, up and over of each button.
    std::array<ArquivosDoBotao, QuantidadeDeBotoes> Botoes() {
        std::array<ArquivosDoBotao, QuantidadeDeBotoes> botoes;
        for (int b = 0; b < QuantidadeDeBotoes; ++b) {
            for (const bool destacada : {false, true}) {
                const QString nome = Caminho(QStringLiteral("b%1%2.jpg").arg(b).arg(destacada));
                QFile arquivo(nome);
                EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
                // Each button has its own hue, and its two pictures differ in brightness, so the
                // eight files hold different bytes and a mix-up between them is noticed.
                arquivo.write(Jpeg(QColor::fromHsv(b * 60, 200, destacada ? 250 : 120)));
                (destacada ? botoes[size_t(b)].Destacada : botoes[size_t(b)].Normal) = nome;
            }
        }
        return botoes;
    }

    // Reads the fixed name that Opcoes uses, so it sees the latest export. If the movie can't be
    // decoded it reports a failure and returns an empty Filme, which lets the caller's comparisons
    // fail in the normal way instead of reading an empty optional.
    Filme Ler() {
        QFile arquivo(Caminho("filme.swf"));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const std::optional<Filme> filme = LerFilme(arquivo.readAll());
        EXPECT_TRUE(filme.has_value()) << "the movie is cut short";
        return filme.value_or(Filme{});
    }
};

TEST_F(FilmeSWF, HoldsEachPageForItsWholeSecondsAndStopsOnAPageOfNoDuration) {
    const ResultadoDaExportacao r = CriarFilmeSWF(Opcoes({"0", "0"}, {"5000", "0"}));
    ASSERT_TRUE(r.ok()) << r.Erro.toStdString();
    const Filme filme = Ler();
    EXPECT_EQ(filme.assinatura, "FWS");
    EXPECT_EQ(filme.versao, 4);
    EXPECT_EQ(filme.tamanhoDeclarado, uint32_t(filme.tamanhoReal));
    // SWF lengths are in twentieths of a pixel: a page of 40 x 30 makes a frame of 800 x 600.
    EXPECT_EQ(filme.quadro, (Retangulo{0, 40 * 20, 0, 30 * 20}));
    EXPECT_EQ(filme.fpsInteiro, 20);
    EXPECT_EQ(filme.fpsFracao, 0);
    // 5000 ms at 20 frames a second are 100 frames, and the page of no duration takes one more, on
    // which the movie stops.
    EXPECT_EQ(filme.quadros, 101);
    // Each page takes two ids, the JPEG and then the shape that shows it. With no buttons, the
    // pages lie at depths 1 and 2.
    const QStringList esperada = {
        "SetBackgroundColor 000000",
        "DefineBitsJPEG2 #1",
        "DefineShape #2",
        "Place #2 @1",
        "ShowFrame x100",
        "DefineBitsJPEG2 #3",
        "DefineShape #4",
        "Place #4 @2",
        "DoAction Stop",
        "ShowFrame x1",
        "End",
    };
    EXPECT_EQ(Sequencia(filme), esperada);
}

TEST_F(FilmeSWF, HoldFramesFollowTheDurationInWholeSeconds) {
    struct Caso {
        const char* duracao;
        int quadros;
        bool para;
    };
    // The part below a whole second is dropped: 1500 ms holds for 1 s, or 20 frames. 999 ms comes
    // to zero seconds but still gets one frame and plays on; a duration of 0 also gets one frame,
    // with a Stop.
    const Caso casos[] = {
        {"1500", 20, false}, {"999", 1, false}, {"0", 1, true}, {"3000", 60, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.duracao);
        ASSERT_TRUE(CriarFilmeSWF(Opcoes({"0"}, {caso.duracao})).ok());
        const Filme filme = Ler();
        EXPECT_EQ(filme.quadros, caso.quadros);
        EXPECT_EQ(DoCodigo(filme, ShowFrame).size(), caso.quadros);
        EXPECT_EQ(DoCodigo(filme, DoAction).size(), caso.para ? 1 : 0);
    }
}

TEST_F(FilmeSWF, APageWithATransitionFadesInOverOneSecondBeforeItsHold) {
    ASSERT_TRUE(CriarFilmeSWF(Opcoes({"1"}, {"2000"})).ok());
    const Filme filme = Ler();
    // One second of fade is 20 frames, and the hold of 2000 ms is 40 more.
    EXPECT_EQ(filme.quadros, 20 + 40);
    QStringList esperada = {"SetBackgroundColor 000000", "DefineBitsJPEG2 #1", "DefineShape #2",
                            "Place #2 @1 identity alpha=13"};
    // The alpha grows by 13 a frame, from 13 on the first placement to 260 on the twentieth, just
    // above the 256 that means opaque. The moves carry no matrix, so they read "Move" without
    // "identity".
    for (int k = 2; k <= 20; ++k)
        esperada << "ShowFrame x1" << QStringLiteral("Move @1 alpha=%1").arg(k * 13);
    // The fade's last frame and the 40 hold frames make one run.
    esperada << "ShowFrame x41"
             << "End";
    EXPECT_EQ(Sequencia(filme), esperada);
    for (const Registro& r : DoCodigo(filme, PlaceObject2)) {
        const Colocacao c = LerColocacao2(r.corpo);
        ASSERT_TRUE(c.cor && c.cor->multiplicar);
        // Red, green and blue stay at 256, which is 1.0, so the fade changes nothing but the
        // alpha.
        EXPECT_EQ((*c.cor->multiplicar)[0], 256);
        EXPECT_EQ((*c.cor->multiplicar)[1], 256);
        EXPECT_EQ((*c.cor->multiplicar)[2], 256);
        EXPECT_FALSE(c.cor->somar);
    }
}

TEST_F(FilmeSWF, EachPageIsOneJpegFilledRectangleOverTheArea) {
    struct Caso {
        QRect area;
    };
    // The last is wider than one edge field reaches, so its edges go in pieces.
    const Caso casos[] = {{QRect(0, 0, 40, 30)}, {QRect(10, 5, 40, 30)}, {QRect(0, 0, 4000, 8)}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.area.width());
        paginas.tamanho = caso.area.size();
        TFilmeSWF f = Opcoes({"0"}, {"1000"});
        // Opcoes has set the area to the page's size at the origin; this puts it at the case's own
        // position, which is what the shape's bounds and matrix must follow.
        f.Area = caso.area;
        ASSERT_TRUE(CriarFilmeSWF(f).ok());
        const Filme filme = Ler();
        // If the movie had no shape, value(0) would give an empty record; LerForma would then
        // return no fills, and the size check below would end the test.
        const Forma forma = LerForma(DoCodigo(filme, DefineShape).value(0).corpo);
        const int32_t x = caso.area.x() * 20, y = caso.area.y() * 20;
        const int32_t w = caso.area.width() * 20, h = caso.area.height() * 20;
        EXPECT_EQ(forma.limites, (Retangulo{x, x + w, y, y + h}));
        ASSERT_EQ(forma.preenchimentos.size(), 2);
        for (const Preenchimento& p : forma.preenchimentos) {
            EXPECT_EQ(p.tipo, 0x41);
            ASSERT_TRUE(p.matriz.escala);
            // A scale of 20 in 16.16 maps one pixel of the picture to the 20 units of one pixel on
            // the stage.
            EXPECT_EQ(*p.matriz.escala, (std::array<int32_t, 2>{20 << 16, 20 << 16}));
            EXPECT_FALSE(p.matriz.rotacao);
        }
        EXPECT_EQ(forma.preenchimentos[0].bitmap, 65535);
        EXPECT_EQ(forma.preenchimentos[0].matriz.x, 0);
        EXPECT_EQ(forma.preenchimentos[1].bitmap, 1);
        // The picture's origin moves with the area: for x = 10 the offset is 200.
        EXPECT_EQ(forma.preenchimentos[1].matriz.x, x);
        EXPECT_EQ(forma.preenchimentos[1].matriz.y, y);
        EXPECT_EQ(forma.estilosDeLinha, 0);
        // The pen starts at the bottom right corner of the area.
        EXPECT_EQ(forma.movimento, (std::array<int32_t, 2>{x + w, y + h}));
        // Style numbers count from 1, so 2 is the second fill, the page's own JPEG. As fill style
        // 1 it paints the right-hand side of each edge, which is why the direction of the edges is
        // checked below.
        EXPECT_EQ(forma.estilo1, 2);
        EXPECT_EQ(forma.estiloDeLinha, 0);
        EXPECT_FALSE(forma.estilo0);
        EXPECT_TRUE(forma.terminou);
        // Left along the bottom, up, right along the top, down: filled on the right.
        QList<std::array<int32_t, 2>> lados;
        for (const Aresta& a : forma.arestas) {
            EXPECT_TRUE(a.dx == 0 || a.dy == 0);
            // Reduces an edge to its direction: -1, 0 or 1 on each axis. Consecutive edges of one
            // direction are folded into one side, so a side drawn in pieces still counts once.
            const std::array<int32_t, 2> sentido{(a.dx > 0) - (a.dx < 0), (a.dy > 0) - (a.dy < 0)};
            if (lados.isEmpty() || lados.last()[0] != sentido[0] || lados.last()[1] != sentido[1])
                lados << sentido;
        }
        const QList<std::array<int32_t, 2>> esperados = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        EXPECT_EQ(lados, esperados);
        // The sums prove that the outline closes. The leftward total proves that the pieces of the
        // bottom side add up to the full width.
        int32_t somaX = 0, somaY = 0, esquerda = 0;
        for (const Aresta& a : forma.arestas) {
            somaX += a.dx;
            somaY += a.dy;
            if (a.dx < 0) esquerda += a.dx;
        }
        EXPECT_EQ(somaX, 0);
        EXPECT_EQ(somaY, 0);
        EXPECT_EQ(esquerda, -w);
        // An edge value has at most 17 bits with its sign, so it reaches 65535. A width of 4000
        // pixels is 80000 units and needs more than one edge, while 40 pixels are 800 and fit in
        // one.
        EXPECT_EQ(forma.arestas.size() > 4, w > 65535);
    }
}

TEST_F(FilmeSWF, PagePicturesAreJpegsOfThePageAtTheChosenQuality) {
    paginas.cores = {Qt::red, QColor(0, 160, 60)};
    ASSERT_TRUE(CriarFilmeSWF(Opcoes({"0", "0"}, {"1000", "1000"})).ok());
    const QList<Registro> imagens = DoCodigo(Ler(), DefineBitsJPEG2);
    ASSERT_EQ(imagens.size(), 2);
    for (int i = 0; i < 2; ++i) {
        // The first two bytes of the record are the id; the JPEG data starts after them.
        const QImage decodificada = QImage::fromData(imagens[i].corpo.mid(2), "jpeg");
        ASSERT_FALSE(decodificada.isNull());
        EXPECT_EQ(decodificada.size(), paginas.tamanho);
        EXPECT_TRUE(testing_images::AreaIs(decodificada, {}, paginas.cores[i], 12));
    }

    // Noise keeps its detail only at a high quality, so the data grows with it.
    paginas.desenho = [](int) {
        // Seeded anew at each drawing, so the three exports compress the very same noise and
        // differ only in quality.
        QRandomGenerator gerador(7);
        return testing_images::imageFrom(64, 64, [&](int, int) { return gerador.generate(); });
    };
    paginas.tamanho = {64, 64};
    paginas.cores = {Qt::black};
    // Starting from 0 also makes the first export prove that it has picture data.
    qsizetype anterior = 0;
    for (const int qualidade : {10, 50, 95}) {
        TFilmeSWF f = Opcoes({"0"}, {"1000"});
        f.Qualidade = qualidade;
        const ResultadoDaExportacao r = CriarFilmeSWF(f);
        ASSERT_TRUE(r.ok()) << r.Erro.toStdString();
        const qsizetype tamanho = DoCodigo(Ler(), DefineBitsJPEG2).value(0).corpo.size();
        EXPECT_GT(tamanho, anterior) << "quality " << qualidade;
        anterior = tamanho;
    }
}

TEST_F(FilmeSWF, AnotherReaderFindsOnePictureAPageTheFirstOfItsColour) {
    paginas.cores = {QColor(200, 30, 40), Qt::blue, Qt::white};
    ASSERT_TRUE(CriarFilmeSWF(Opcoes({"0", "1", "0"}, {"1000", "2000", "0"})).ok());
    const QString filme = Caminho("filme.swf");
    const auto quadros = validadores::Executar(
        "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=nb_read_frames,width,height", "-of", "csv=p=0", filme});
    ASSERT_TRUE(quadros);
    // Width, height and frames read: ffprobe finds three pictures for three pages, although the
    // movie has far more frames than that.
    EXPECT_EQ(quadros->saida.trimmed(), "40,30,3");
    const auto primeiro = validadores::Executar(
        "ffmpeg",
        {"-v", "error", "-i", filme, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    ASSERT_TRUE(primeiro);
    ASSERT_EQ(primeiro->saida.size(), 40 * 30 * 3);
    // This QImage borrows the bytes of primeiro, which must outlive it, and takes the row length
    // explicitly because the rows are packed at 3 bytes a pixel. The conversion below makes a copy
    // of its own.
    const QImage imagem(reinterpret_cast<const uchar*>(primeiro->saida.constData()), 40, 30, 40 * 3,
                        QImage::Format_RGB888);
    EXPECT_TRUE(testing_images::AreaIs(imagem.convertToFormat(QImage::Format_RGB32), {},
                                       paginas.cores[0], 12));
}

TEST_F(FilmeSWF, NavigationButtonsJumpToTheNextAndThePreviousPage) {
    TFilmeSWF f = Opcoes({"0", "1", "0"}, {"0", "0", "0"}, 10);
    f.Botoes = Botoes();
    ASSERT_TRUE(CriarFilmeSWF(f).ok());
    const Filme filme = Ler();
    // Page 0 ends at frame 1, page 1 fades in over 10 and stops at frame 11,
    // page 2 is frame 12.
    EXPECT_EQ(filme.quadros, 13);

    const QList<Registro> botoes = DoCodigo(filme, DefineButton2);
    ASSERT_EQ(botoes.size(), 12);
    struct Esperado {
        QString acoes;
        QPoint canto;
    };
    const QSize tela = paginas.tamanho;
    // The buttons are measured from the bottom right corner of the page. On this page of 40 x 30
    // some corners are negative: canto(70, 50) is (-30, -20), and the bounds must hold that too.
    const auto canto = [&](int dx, int dy) {
        return QPoint(tela.width() - dx, tela.height() - dy);
    };
    // Next goes to the first frame of the following page, so page 1 is entered at frame 1 and
    // fades in; the last page goes round to frame 0.
    const QStringList proximo = {"GotoFrame(1) Play", "GotoFrame(12) Play", "GotoFrame(0) Play"};
    // Previous goes to the last frame of the page before, so from page 2 it reaches frame 11, with
    // the fade of page 1 already done. The first page goes to itself.
    const QStringList anterior = {"GotoFrame(0) Play", "GotoFrame(0) Play", "GotoFrame(11) Play"};

    // A button names its shapes by id and a shape names its JPEG by id, so both are indexed to
    // follow the chain from button to picture.
    QHash<int, Forma> formas;
    QHash<int, QByteArray> jpegs;
    for (const Registro& r : DoCodigo(filme, DefineShape)) {
        const Forma forma = LerForma(r.corpo);
        formas.insert(forma.id, forma);
    }
    for (const Registro& r : DoCodigo(filme, DefineBitsJPEG2)) {
        LeitorDeBits l(r.corpo);
        const int id = l.ui16();
        // The id was taken just before, so the rest is the stored JPEG, byte for byte.
        jpegs.insert(id, l.resto());
    }
    QHash<int, Colocacao> colocados;  // by character
    for (const Registro& r : DoCodigo(filme, PlaceObject2)) {
        const Colocacao c = LerColocacao2(r.corpo);
        // Moves name no character and are skipped; the fade's later steps therefore don't replace
        // the placement of the page.
        if (c.personagem) colocados.insert(*c.personagem, c);
    }

    for (int pagina = 0; pagina < 3; ++pagina) {
        const Esperado esperados[] = {{"Stop", canto(35, 25)},
                                      {"Play", canto(70, 25)},
                                      {proximo[pagina], canto(35, 50)},
                                      {anterior[pagina], canto(70, 50)}};
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(QStringLiteral("page %1 button %2").arg(pagina).arg(b).toStdString());
            // The four buttons of a page are defined together and in page order, so button 2 of
            // page 1 is record 6.
            const Botao botao = LerBotao2(botoes[pagina * 4 + b].corpo);
            EXPECT_FALSE(botao.menu);
            ASSERT_EQ(botao.condicoes.size(), 1);
            EXPECT_EQ(botao.condicoes[0].condicoes, SoltoSobreOBotao);
            EXPECT_EQ(Acoes(botao.condicoes[0].acoes), esperados[b].acoes);

            ASSERT_EQ(botao.estados.size(), 4);
            // Each state has a record of its own with a single bit set, in this order.
            const int estados[] = {0x1, 0x2, 0x4, 0x8};  // up, over, down, hit test
            for (int e = 0; e < 4; ++e) {
                EXPECT_EQ(botao.estados[e].estados, estados[e]);
                EXPECT_EQ(botao.estados[e].camada, 1);
                EXPECT_TRUE(Identidade(botao.estados[e].matriz));
                EXPECT_FALSE(botao.estados[e].cor.multiplicar || botao.estados[e].cor.somar);
            }
            const int normal = botao.estados[0].personagem, destacada = botao.estados[1].personagem;
            // Two shapes serve the four states: the normal one for up and down, the highlighted
            // one for over and for the hit test.
            EXPECT_EQ(botao.estados[2].personagem, normal);
            EXPECT_EQ(botao.estados[3].personagem, destacada);
            for (const auto& [forma, arquivo] : {std::pair{normal, f.Botoes[size_t(b)].Normal},
                                                 {destacada, f.Botoes[size_t(b)].Destacada}}) {
                const QPoint c = esperados[b].canto;
                EXPECT_EQ(formas[forma].limites, (Retangulo{c.x() * 20, (c.x() + 29) * 20,
                                                            c.y() * 20, (c.y() + 21) * 20}));
                QFile lido(arquivo);
                ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
                EXPECT_EQ(jpegs[formas[forma].preenchimentos[1].bitmap], lido.readAll())
                    << "button pictures are stored as they are";
            }

            // Above its page's picture, each button one depth higher, no two sharing one.
            const Colocacao c = colocados[botao.id];
            // A page with buttons takes five depths: its picture first, then the four buttons.
            // Page 0 has 1 to 5, page 1 has 6 to 10, and button 3 of page 2 is at 10 + 1 + 1 + 3 =
            // 15.
            EXPECT_EQ(c.profundidade, pagina * 5 + 1 + 1 + b);
            // The ratio has to be present and zero; an absent one would not compare equal to 0.
            EXPECT_EQ(c.razao, 0);
            ASSERT_TRUE(c.matriz);
            EXPECT_TRUE(Identidade(*c.matriz));
        }
    }
    // Covers the page pictures as well as the buttons. Two objects at one depth would clash, as a
    // depth holds one object at a time.
    QSet<int> profundidades;
    for (const Colocacao& c : colocados) {
        EXPECT_FALSE(profundidades.contains(c.profundidade)) << "depth " << c.profundidade;
        profundidades.insert(c.profundidade);
    }
}

TEST_F(FilmeSWF, AButtonNeedsBothItsPictures) {
    TFilmeSWF f = Opcoes({"0"}, {"0"});
    f.Botoes = Botoes();
    // A blank name and an empty one both count as no picture, and lacking either of the two is
    // enough to drop the button.
    f.Botoes[BotaoPausar].Destacada = " ";
    f.Botoes[BotaoAnterior].Normal.clear();
    ASSERT_TRUE(CriarFilmeSWF(f).ok());
    QStringList acoes;
    for (const Registro& r : DoCodigo(Ler(), DefineButton2))
        acoes << Acoes(LerBotao2(r.corpo).condicoes.value(0).acoes);
    // The play and the next buttons remain. With one page, next goes round to frame 0.
    EXPECT_EQ(acoes, (QStringList{"Play", "GotoFrame(0) Play"}));

    f.Botoes = {};
    ASSERT_TRUE(CriarFilmeSWF(f).ok());
    EXPECT_EQ(Sequencia(Ler()),
              (QStringList{"SetBackgroundColor 000000", "DefineBitsJPEG2 #1", "DefineShape #2",
                           "Place #2 @1", "DoAction Stop", "ShowFrame x1", "End"}));
}

TEST_F(FilmeSWF, AButtonWhosePictureIsMissingIsLeftOutAndTheMovieWritten) {
    TFilmeSWF f = Opcoes({"0"}, {"0"});
    f.Botoes = Botoes();
    // Here the names are filled in but lead to no file, once in an existing folder and once in an
    // absent one. The export still succeeds, and the pause and previous buttons keep their order.
    f.Botoes[BotaoTocar].Destacada = Caminho("falta.jpg");
    f.Botoes[BotaoProximo].Normal = Caminho("falta/bt_swf_next.jpg");
    const ResultadoDaExportacao r = CriarFilmeSWF(f);
    ASSERT_TRUE(r.ok()) << r.Erro.toStdString();
    QStringList acoes;
    for (const Registro& r : DoCodigo(Ler(), DefineButton2))
        acoes << Acoes(LerBotao2(r.corpo).condicoes.value(0).acoes);
    EXPECT_EQ(acoes, (QStringList{"Stop", "GotoFrame(0) Play"}));
}

TEST_F(FilmeSWF, EveryButtonKindHasItsActions) {
    struct Caso {
        AcaoDoBotaoSWF acao;
        int quadro;
        const char* acoes;
    };
    // The first two kinds repeat a step as many times as quadro says, then play. Play and stop
    // take no account of the number, as the 9 shows. Frame 300 needs both bytes of the jump, and
    // the last kind jumps without playing.
    const Caso casos[] = {
        {AcaoDoBotaoSWF::Voltar, 2, "PreviousFrame PreviousFrame Play"},
        {AcaoDoBotaoSWF::Avancar, 3, "NextFrame NextFrame NextFrame Play"},
        {AcaoDoBotaoSWF::Tocar, 9, "Play"},
        {AcaoDoBotaoSWF::Parar, 9, "Stop"},
        {AcaoDoBotaoSWF::IrETocar, 300, "GotoFrame(300) Play"},
        {AcaoDoBotaoSWF::IrParaQuadro, 7, "GotoFrame(7)"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.acoes);
        // Fills the collection directly, without CriarFilmeSWF, so the movie holds the button and
        // its end record, with no background and no frames. The five ids it takes are the ones
        // behind the page limit tested below.
        TColecaoSWF colecao;
        AdicionarBotaoDeNavegacao(colecao, {Jpeg(Qt::red), Jpeg(Qt::blue)}, QRect(3, 4, 29, 21), 7,
                                  caso.acao, caso.quadro);
        ASSERT_TRUE(GravarArquivoSWF(colecao, Caminho("filme.swf"), {100, 80}, 12));
        const Filme filme = Ler();
        EXPECT_EQ(Sequencia(filme),
                  (QStringList{"DefineBitsJPEG2 #1", "DefineShape #2", "DefineBitsJPEG2 #3",
                               "DefineShape #4", "DefineButton2 #5", "Place #5 @7 identity ratio=0",
                               "End"}));
        EXPECT_EQ(
            Acoes(
                LerBotao2(DoCodigo(filme, DefineButton2).value(0).corpo).condicoes.value(0).acoes),
            caso.acoes);
    }
}

TEST_F(FilmeSWF, AMovieOfMoreFramesOrPagesThanSixteenBitsHoldIsRefused) {
    struct Caso {
        const char* nome;
        QStringList transicoes, duracoes;
        bool comBotoes;
        bool aceito;
    };
    const auto repetido = [](int n, const char* texto) { return QStringList(n, texto); };
    // At one frame a second the milliseconds give the frames directly, and 65535 is the most that
    // 16 bits hold. With buttons a page takes 4 x 5 + 2 = 22 ids: 2978 pages use 65516, and 2979
    // would need 65538.
    const Caso casos[] = {
        {"65535 frames", {"0"}, {"65535000"}, false, true},
        {"65536 frames", {"0"}, {"65536000"}, false, false},
        {"fade past the limit", {"0", "1"}, {"65535000", "0"}, false, false},
        // Five definitions a button and two a page use up the character ids.
        {"2978 pages with buttons", repetido(2978, "0"), repetido(2978, "1000"), true, true},
        {"2979 pages with buttons", repetido(2979, "0"), repetido(2979, "1000"), true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removes the movie of the case before, or the check that a refused export leaves no file
        // would find that one.
        QFile::remove(Caminho("filme.swf"));
        // Clears the colours and the count of drawn pages left by the case before; Opcoes then
        // adds colours for the new number of pages.
        paginas = {};
        paginas.tamanho = {8, 8};
        TFilmeSWF f = Opcoes(caso.transicoes, caso.duracoes, 1);
        if (caso.comBotoes) f.Botoes = Botoes();
        if (!caso.aceito) {
            const ResultadoDaExportacao r = CriarFilmeSWF(f);
            EXPECT_FALSE(r.ok());
            // The limits must be checked from the options alone, before the slow work of drawing.
            EXPECT_EQ(paginas.desenhadas, 0) << "refused before any page is drawn";
            EXPECT_FALSE(QFile::exists(f.Arquivo));
            continue;
        }
        ASSERT_TRUE(CriarFilmeSWF(f).ok());
        const Filme filme = Ler();
        // The count in the header has to agree with the frames really written, up to the largest
        // movie accepted.
        EXPECT_EQ(filme.quadros, int(DoCodigo(filme, ShowFrame).size()));
    }
    paginas = {};
    TFilmeSWF f = Opcoes({"0"}, {"65536000"}, 1);
    EXPECT_EQ(CriarFilmeSWF(f).Erro,
              "El filme tendría 65536 cuadros; el formato SWF admite hasta 65535.");
}

TEST_F(FilmeSWF, AFailureStopsTheMovieWithItsMessageAndWritesNothing) {
    struct Caso {
        const char* nome;
        std::function<void(TFilmeSWF&)> preparar;
        QString erro;
    };
    // Each case spoils one thing after the options are built. The drawing failure goes through
    // paginas, not the options, so paginas is reset on every turn to keep it out of the later
    // cases. Index 1 is reported as page 2.
    const Caso casos[] = {
        {"page not drawn", [&](TFilmeSWF&) { paginas.falham = {1}; },
         "No se pudo dibujar la página 2."},
        {"duration", [](TFilmeSWF& f) { f.Duracoes[1] = "1s"; },
         "'1s' no es un valor entero válido."},
        {"transition", [](TFilmeSWF& f) { f.Transicoes[0] = "x"; },
         "'x' no es un valor entero válido."},
        {"folder missing", [&](TFilmeSWF& f) { f.Arquivo = Caminho("nada/filme.swf"); },
         "No se pudo grabar el archivo " + Caminho("nada/filme.swf") + "."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        paginas = {};
        TFilmeSWF f = Opcoes({"0", "0", "0"}, {"1000", "1000", "1000"});
        caso.preparar(f);
        EXPECT_EQ(CriarFilmeSWF(f).Erro, caso.erro);
        EXPECT_FALSE(QFile::exists(f.Arquivo));
    }
}

TEST_F(FilmeSWF, TheHtmlPageEmbedsTheMovieAtItsSizeAndLoadsRuffle) {
    const QString html = Caminho("proyecto.htm");
    ASSERT_TRUE(GravarPaginaHTMLDoFilme(html, Caminho("proyecto.swf"), {640, 480}));
    QFile arquivo(html);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    ASSERT_TRUE(texto.endsWith("</html>\r\n"));
    // The final line break is cut off first, so the split leaves no empty line at the end. The
    // other lines must still end in a carriage return, while the last has just lost its own and is
    // not checked.
    const QList<QByteArray> linhas = texto.chopped(2).split('\n');
    for (const QByteArray& linha : linhas.mid(0, linhas.size() - 1))
        EXPECT_TRUE(linha.endsWith('\r'));
    // Written in the character set it declares.
    QStringDecoder cp1252("windows-1252");
    QStringList pagina;
    for (const QByteArray& linha : linhas) pagina.append(QString(cp1252(linha)).remove(u'\r'));
    EXPECT_EQ(pagina[0], "<html>");
    EXPECT_EQ(pagina[2],
              "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    EXPECT_TRUE(pagina[3].contains(QString::fromUtf8("Presentación")));
    EXPECT_TRUE(pagina[3].startsWith("<title>") && pagina[3].contains(" - "));
    // Ruffle, from the folder beside the page, takes the plug-in's place; a
    // page from the disk reads what Ruffle fetches from the script forms.
    const qsizetype ruffle = pagina.indexOf("<script src=\"ruffle/ruffle.js\"></script>");
    ASSERT_GT(ruffle, 3);
    EXPECT_EQ(pagina[ruffle + 1], "</head>");
    const QString antes = pagina.mid(4, ruffle - 4).join(u'\n');
    EXPECT_TRUE(antes.contains("window.RufflePlayer = {config: {autoplay: \"on\""));
    EXPECT_TRUE(antes.contains("window.vextronaArquivo = "));
    EXPECT_TRUE(antes.contains("script.src = url.href + \".js\";"));
    EXPECT_TRUE(antes.contains("new DecompressionStream(\"deflate\")"));
    const QStringList corpo = pagina.mid(ruffle + 2);
    // Fixes the number of lines from the body tag on, so that the indexes below can't run past the
    // end.
    ASSERT_EQ(corpo.size(), 13);
    EXPECT_EQ(corpo[0], "<body>");
    EXPECT_EQ(corpo[2], "<object");
    EXPECT_TRUE(
        corpo[3].startsWith(" classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\" codebase=\""));
    EXPECT_TRUE(corpo[3].contains("/pub/shockwave/cabs/flash/swflash.cab#version=7,0,0,0\" "));
    EXPECT_TRUE(corpo[3].endsWith(" width=640 height=480 align=center hspace=0 vspace=0>"));
    // The page names the movie by its file name alone, although it was given the full path, so the
    // two files can move together.
    EXPECT_EQ(corpo[4], "  <param name=\"movie\" value=\"proyecto.swf\">");
    EXPECT_EQ(corpo[5], "  <param name=\"quality\" value=\"high\">");
    EXPECT_EQ(corpo[6], "  <param name=\"bgcolor\" value=\"#FFFFFF\">");
    EXPECT_EQ(corpo[7], "  <param name=\"scale\" value=\"noborder\">");
    EXPECT_TRUE(
        corpo[8].startsWith("  <embed src=\"proyecto.swf\" quality=\"high\" pluginspage=\""));
    EXPECT_TRUE(corpo[8].endsWith(
        "/go/getflashplayer\" type=\"application/x-shockwave-flash\" width=\"640\" "
        "height=\"480\" bgcolor=\"#FFFFFF\" scale=\"noborder\"> "));
    EXPECT_EQ(corpo[9], "  </embed>");
    EXPECT_EQ(corpo[12], "</html>");
}

// The movie's address in the page names its file whatever the name holds:
// nothing of it starts a query or a fragment or reads as an escape, and it
// is ASCII, so the page's character set changes nothing.
TEST_F(FilmeSWF, ThePageAddressesTheMovieWhateverItsName) {
    // Matches either of the two places that name the movie. Each alternative has its own group and
    // the other stays empty, so joining both captures gives the value found.
    static const QRegularExpression enderecos(
        R"re(<param name="movie" value="([^"]*)">|<embed src="([^"]*)")re");
    // The names hold what an address could misread: a space, #, a bare %, a quote, & and letters
    // outside ASCII. Left as it is, "50%41.swf" would be read as "50A.swf".
    for (const QString nome : {"Mi Año.swf", "Clase #1.swf", "100% Canción.swf", "50%41.swf",
                               "Tom & Jerry's.swf", "¿Qué?.swf"}) {
        SCOPED_TRACE(nome.toStdString());
        const QString html = Caminho("pagina.htm");
        ASSERT_TRUE(GravarPaginaHTMLDoFilme(html, Caminho(nome), {640, 480}));
        QFile arquivo(html);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        QStringDecoder cp1252("windows-1252");
        const QString pagina = cp1252(arquivo.readAll());
        QStringList achados;
        for (const QRegularExpressionMatch& achado : enderecos.globalMatch(pagina))
            achados.append(achado.captured(1) + achado.captured(2));
        // Both the object and the embed tag must name the movie.
        ASSERT_EQ(achados.size(), 2) << pagina.toStdString();
        for (const QString& valor : achados) {
            SCOPED_TRACE(valor.toStdString());
            EXPECT_TRUE(std::all_of(valor.begin(), valor.end(),
                                    [](QChar c) { return c.unicode() < 0x80; }));
            const QUrl endereco(valor, QUrl::StrictMode);
            EXPECT_TRUE(endereco.isValid());
            EXPECT_FALSE(endereco.hasQuery());
            EXPECT_FALSE(endereco.hasFragment());
            // Decoding the escapes must give back the exact name: the # travels as %23 and returns
            // as #.
            EXPECT_EQ(endereco.path(QUrl::FullyDecoded).toStdString(), nome.toStdString());
        }
    }
}

// What the page fetches, as the script that hands it over whole, deflated,
// into the folder asked for; a name that would end the script's string
// stays inside it.
TEST_F(FilmeSWF, TheScriptFormOfAFileHandsOverItsNameAndBytes) {
    QByteArray bytes;
    // The values repeat every 13 bytes, so the data deflates far below half its size, which the
    // check on the script's length relies on.
    for (int i = 0; i < 3000; ++i) bytes += char(i * 7 % 13);
    const QString formas = Caminho("formas/");
    // The folder has to be there before the scripts are written. Its path ends in a slash because
    // the script's name is simply appended to it.
    ASSERT_TRUE(QDir().mkpath(formas));
    // The second name closes a string and a call in the script if its quote isn't escaped; the
    // last two have letters outside ASCII.
    for (const QString nome : {"proyecto.swf", "pro\"yecto\");.swf", "Mi Año.swf", "¿Qué?.swf"}) {
        SCOPED_TRACE(nome.toStdString());
        QFile arquivo(Caminho(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        // Closing flushes the bytes to the disk before the next call reads the file by name.
        arquivo.close();
        ASSERT_TRUE(GravarFormaDeScript(arquivo.fileName(), formas));
        QFile forma(formas + nome + ".js");
        ASSERT_TRUE(forma.open(QIODevice::ReadOnly));
        const QByteArray texto = forma.readAll();
        EXPECT_LT(texto.size(), bytes.size() / 2) << "the bytes travel deflated";
        // A script takes the character set of the page that loads it.
        for (const char* conjunto : {"UTF-8", "windows-1252"}) {
            SCOPED_TRACE(conjunto);
            // The script is decoded once in each character set and must give the same name and
            // bytes both times. A letter written outside ASCII would come out differently in one
            // of the two.
            QStringDecoder decodificar(conjunto);
            const std::optional<forma_de_script::Arquivo> lido =
                forma_de_script::Ler(QString(decodificar(texto)).toUtf8());
            ASSERT_TRUE(lido) << texto.left(200).toStdString();
            EXPECT_EQ(lido->nome, nome);
            EXPECT_EQ(lido->bytes, bytes);
        }
    }
    // With no source file the call reports failure and leaves no script behind.
    EXPECT_FALSE(GravarFormaDeScript(Caminho("ausente.wasm"), formas));
    EXPECT_FALSE(QFile::exists(formas + "ausente.wasm.js"));
}

}  // namespace
