// The clip-art folder the build writes beside the programs: every file the
// editor looks for by name is there and reads as what it claims to be.

#include "core/mObjpasta.h"
#include "editor/dialogs/mBotoes.h"
#include "editor/wizards/mAlbumpag.h"
#include "platform/media.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <optional>

namespace {

using testing_images::PixelIs;

const QString Clipart = QStringLiteral(VEX_PASTA_DO_CLIPART);

const char* const BotoesDoAlbum[] = {"exit.bmp",     "print.bmp",    "pagenext.bmp",
                                     "pageprev.bmp", "pagelast.bmp", "pagefirst.bmp",
                                     "goto.bmp"};
constexpr int EstilosDoAlbum = 5;
const char* const BotoesDoFilme[] = {"pause", "play", "next", "prev"};

QStringList Arquivos(const QString& subpasta, const QString& mascara = QStringLiteral("*")) {
    QStringList caminhos;
    const QDir pasta(Clipart + subpasta);
    for (const QString& nome : pasta.entryList({mascara}, QDir::Files, QDir::Name))
        caminhos.append(pasta.filePath(nome));
    return caminhos;
}

QImage Figura(const QString& caminho) {
    QImage figura(caminho);
    EXPECT_FALSE(figura.isNull()) << caminho.toStdString();
    return figura;
}

int PixelsNaoBrancos(const QImage& figura) {
    int pixels = 0;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            pixels += (figura.pixel(x, y) | 0xFF000000u) != 0xFFFFFFFFu;
    return pixels;
}

TEST(Clipart, EveryAlbumStyleHasItsSevenButtonsOfOneSize) {
    for (int estilo = 1; estilo <= EstilosDoAlbum; ++estilo) {
        const QString prefixo = editor::PrefixoDoEstiloDeBotao(estilo);
        QSize tamanho;
        for (const char* botao : BotoesDoAlbum) {
            const QImage figura = Figura(Clipart + "btn/" + prefixo + botao);
            if (tamanho.isEmpty()) tamanho = figura.size();
            EXPECT_EQ(figura.size(), tamanho) << prefixo.toStdString() << botao;
            EXPECT_LE(tamanho.width(), 48);
        }
    }
}

// The album marks its "bt" buttons opaque and lets the page show through
// the white of the others: a "bz" picture lies on white, with its button
// kept off white.
TEST(Clipart, RoundButtonsLieOnWhiteAndSquareOnesFillTheirPicture) {
    for (int estilo = 1; estilo <= EstilosDoAlbum; ++estilo) {
        const QString prefixo = editor::PrefixoDoEstiloDeBotao(estilo);
        const bool transparente = prefixo.startsWith(u"bz");
        for (const char* botao : BotoesDoAlbum) {
            const QImage figura = Figura(Clipart + "btn/" + prefixo + botao);
            EXPECT_GT(PixelsNaoBrancos(figura), figura.width() * figura.height() / 4) << botao;
            for (const QPoint canto :
                 {QPoint(0, 0), QPoint(figura.width() - 1, 0), QPoint(0, figura.height() - 1),
                  QPoint(figura.width() - 1, figura.height() - 1)})
                EXPECT_EQ(PixelIs(figura, canto.x(), canto.y(), Qt::white), transparente)
                    << prefixo.toStdString() << botao;
        }
    }
}

TEST(Clipart, TheCustomButtonsDialogFindsEveryPictureInBothItsStyles) {
    PastasDoPrograma.PastaDeClipart = Clipart;
    for (int estilo = 0; estilo <= 1; ++estilo)
        for (int b = 0; b < editor::QuantidadeDeBotoesPersonalizados; ++b)
            Figura(editor::FiguraDoBotaoPersonalizado(b, estilo));
}

// The designer keeps a button's transparency on when the picture's
// bottom-right pixel is the default transparent colour, white.
TEST(Clipart, CaptionButtonsComeInSeveralSizesOnWhite) {
    const QStringList botoes = Arquivos("btn", "btCustom_Size*.*");
    ASSERT_GE(botoes.size(), 3);
    QSet<int> larguras;
    for (const QString& botao : botoes) {
        const QImage figura = Figura(botao);
        larguras.insert(figura.width());
        EXPECT_TRUE(PixelIs(figura, figura.width() - 1, figura.height() - 1, Qt::white));
        EXPECT_FALSE(PixelIs(figura, figura.width() / 2, figura.height() / 2, Qt::white));
    }
    EXPECT_GE(larguras.size(), 3);
}

// The movie's button cell is 29 x 21 and its pictures are drawn at their
// own size, so they must be exactly that; each state looks different.
TEST(Clipart, TheMovieButtonsAreJpegPicturesOfOneCellInTwoStates) {
    for (const char* botao : BotoesDoFilme) {
        const QString normal = Clipart + "btn/bt_swf_" + botao + ".jpg";
        const QString destacado = Clipart + "btn/bx_swf_" + botao + ".jpg";
        for (const QString& caminho : {normal, destacado}) {
            QFile arquivo(caminho);
            ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << caminho.toStdString();
            EXPECT_TRUE(arquivo.read(3) == QByteArray("\xFF\xD8\xFF", 3));
            EXPECT_EQ(Figura(caminho).size(), QSize(29, 21));
        }
        EXPECT_NE(Figura(normal).pixel(2, 10), Figura(destacado).pixel(2, 10)) << botao;
    }
}

struct TWav {
    int Formato = 0, Canais = 0, Taxa = 0, Bits = 0;
    qsizetype Amostras = 0;
};

// The chunks of a RIFF WAVE file; nothing when it is not one.
std::optional<TWav> LerWav(const QByteArray& dados) {
    if (dados.size() < 12 || !dados.startsWith("RIFF") || dados.mid(8, 4) != "WAVE") return {};
    if (qFromLittleEndian<quint32>(dados.constData() + 4) != quint32(dados.size() - 8)) return {};
    TWav wav;
    bool temDados = false;
    for (qsizetype p = 12; p + 8 <= dados.size();) {
        const QByteArray id = dados.mid(p, 4);
        const qsizetype tamanho = qFromLittleEndian<quint32>(dados.constData() + p + 4);
        const char* corpo = dados.constData() + p + 8;
        if (p + 8 + tamanho > dados.size()) return {};
        if (id == "fmt " && tamanho >= 16) {
            wav.Formato = qFromLittleEndian<quint16>(corpo);
            wav.Canais = qFromLittleEndian<quint16>(corpo + 2);
            wav.Taxa = int(qFromLittleEndian<quint32>(corpo + 4));
            wav.Bits = qFromLittleEndian<quint16>(corpo + 14);
        } else if (id == "data") {
            temDados = true;
            wav.Amostras = tamanho / 2;
        }
        p += 8 + tamanho + (tamanho & 1);
    }
    if (!temDados) return {};
    return wav;
}

TEST(Clipart, TheButtonSoundsAndTheOthersArePcmWaves) {
    const QStringList sons = Arquivos("wave");
    EXPECT_TRUE(sons.contains(Clipart + "wave/entrar03.wav"));
    EXPECT_TRUE(sons.contains(Clipart + "wave/clicar03.wav"));
    EXPECT_GE(sons.size(), 5);
    for (const QString& som : sons) {
        QFile arquivo(som);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const std::optional<TWav> wav = LerWav(arquivo.readAll());
        ASSERT_TRUE(wav) << som.toStdString();
        EXPECT_EQ(wav->Formato, 1);
        EXPECT_EQ(wav->Canais, 1);
        EXPECT_EQ(wav->Bits, 16);
        EXPECT_GT(wav->Amostras, wav->Taxa / 50) << som.toStdString();
        EXPECT_LT(wav->Amostras, wav->Taxa * 3) << som.toStdString();
    }
}

// Played by the device the page's sound channels use, to the end.
TEST(Clipart, TheButtonSoundsPlayToTheirEnd) {
    for (const char* som : {"entrar03.wav", "clicar03.wav"}) {
        auto aparelho = platform::createMediaPlayer();
        ASSERT_TRUE(aparelho->open(Clipart + "wave/" + som));
        aparelho->play();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return aparelho->atEnd() || !aparelho->isOpen(); }, 10000))
            << som;
        EXPECT_TRUE(aparelho->isOpen()) << som << " could not be played";
        EXPECT_GT(aparelho->lengthMs(), 0) << som;
    }
}

// A Standard MIDI file: its header, then tracks whose events run to their
// end-of-track mark. Counts the notes it plays, -1 when it is malformed.
int NotasDoMidi(const QByteArray& dados) {
    if (dados.size() < 14 || !dados.startsWith("MThd")) return -1;
    const int trilhas = qFromBigEndian<quint16>(dados.constData() + 10);
    qsizetype p = 14;
    int notas = 0;
    for (int t = 0; t < trilhas; ++t) {
        if (dados.mid(p, 4) != "MTrk") return -1;
        const qsizetype fim = p + 8 + qFromBigEndian<quint32>(dados.constData() + p + 4);
        if (fim > dados.size()) return -1;
        p += 8;
        bool terminou = false;
        auto byte = [&] { return p < fim ? uchar(dados.at(p++)) : 0; };
        while (p < fim && !terminou) {
            while (byte() & 0x80) {
            }  // the delta time
            const uchar status = byte();
            if (status == 0xFF) {
                const uchar tipo = byte();
                const int tamanho = byte();
                p += tamanho;
                terminou = tipo == 0x2F;
            } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                byte();
            } else if (status & 0x80) {
                notas += (status & 0xF0) == 0x90 && uchar(dados.at(p + 1)) > 0;
                p += 2;
            } else {
                return -1;  // no running status is written
            }
        }
        if (!terminou || p != fim) return -1;
    }
    return p == dados.size() ? notas : -1;
}

TEST(Clipart, TheTunesAreStandardMidiFilesWithNotes) {
    const QStringList musicas = Arquivos("midi", "*.mid");
    ASSERT_GE(musicas.size(), 2);
    for (const QString& musica : musicas) {
        QFile arquivo(musica);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        EXPECT_GT(NotasDoMidi(arquivo.readAll()), 40) << musica.toStdString();
    }
}

TEST(Clipart, WallpapersAreLargePicturesAndSmallTiles) {
    const QStringList fundos = Arquivos("fundos");
    bool grande = false, ladrilho = false;
    for (const QString& fundo : fundos) {
        const QImage figura = Figura(fundo);
        grande |= figura.width() >= 640;
        ladrilho |= figura.width() <= 128;
    }
    EXPECT_TRUE(grande);
    EXPECT_TRUE(ladrilho);
}

// A mask is a black shape on white: the album shows its photo where the
// mask is black, and a shaped window cuts away the corner's colour.
TEST(Clipart, MasksAreBlackShapesOnWhite) {
    const QStringList formas = Arquivos("form");
    ASSERT_GE(formas.size(), 3);
    for (const QString& forma : formas) {
        const QImage figura = Figura(forma);
        EXPECT_TRUE(PixelIs(figura, 0, 0, Qt::white)) << forma.toStdString();
        EXPECT_TRUE(PixelIs(figura, figura.width() / 2, figura.height() / 2, Qt::black))
            << forma.toStdString();
    }
}

}  // namespace
