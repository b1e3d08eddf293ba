/*
 * Writes AVI files from generated pages and judges them by what ffprobe and ffmpeg read back, so
 * the checks do not rest on the writer's own idea of the format. The fixture keeps a temporary
 * folder, a page source and one writer; a test sets pages and options, calls Escrever, then
 * decodes the result into pictures or raw samples. Sound comes from WAV files built here byte by
 * byte. The failure tests look at the folder instead: the message must match, no work file may
 * remain and an older video must survive.
 */
#include "editor/publish/VexAviWriter.h"

#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/publish/paginasdeteste.h"
#include "tests/editor/publish/validadores.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>

namespace {

using namespace editor;

// ---- What ffprobe and ffmpeg read --------------------------------------------

QJsonArray Fluxos(const QString& arquivo) {
    // The -count_frames option makes ffprobe decode the streams and fill in nb_read_frames, so the
    // count comes from real frames and not from a header. With no result the array is empty, which
    // fails the callers' checks on the number of streams.
    const auto saida = validadores::Executar(
        QStringLiteral("ffprobe"),
        {"-v", "error", "-count_frames", "-show_streams", "-of", "json", arquivo});
    if (!saida) return {};
    EXPECT_EQ(saida->codigo, 0) << saida->erros.toStdString();
    return QJsonDocument::fromJson(saida->saida).object().value("streams").toArray();
}

// Every frame as 24-bit RGB pictures, top row first.
QList<QImage> Quadros(const QString& arquivo, QSize tamanho) {
    const auto saida = validadores::Executar(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-i", arquivo, "-map", "0:v", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    if (!saida) return {};
    EXPECT_EQ(saida->codigo, 0) << saida->erros.toStdString();
    // Raw rgb24 output has no headers and no row padding: a 37 x 20 frame is 37 * 20 * 3 = 2220
    // bytes, and frames follow one another directly.
    const qsizetype porQuadro = qsizetype(tamanho.width()) * tamanho.height() * 3;
    QList<QImage> quadros;
    // A frame cut short at the end is left out, so it shows up as a missing picture in the
    // callers' counts.
    for (qsizetype onde = 0; onde + porQuadro <= saida->saida.size(); onde += porQuadro) {
        // The row length is passed because QImage would otherwise expect rows aligned to 4 bytes:
        // 112 for a width of 37, where ffmpeg writes 111.
        const QImage quadro(reinterpret_cast<const uchar*>(saida->saida.constData() + onde),
                            tamanho.width(), tamanho.height(), tamanho.width() * 3,
                            QImage::Format_RGB888);
        // The conversion also gives the picture its own pixels. The one above merely points into
        // the process output, which is gone once this function returns.
        quadros << quadro.convertToFormat(QImage::Format_RGB32);
    }
    return quadros;
}

QByteArray Som(const QString& arquivo, const QString& formato) {
    // The samples are asked for in the format they were written in, so the bytes can be compared
    // directly with the input.
    const auto saida =
        validadores::Executar(QStringLiteral("ffmpeg"),
                              {"-v", "error", "-i", arquivo, "-map", "0:a", "-f", formato, "-"});
    if (!saida) return {};
    EXPECT_EQ(saida->codigo, 0) << saida->erros.toStdString();
    return saida->saida;
}

// ---- Test material -----------------------------------------------------------

QByteArray Le32(uint32_t v) {
    const uint32_t le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&le), 4);
}
QByteArray Le16(uint16_t v) {
    const uint16_t le = qToLittleEndian(v);
    return QByteArray(reinterpret_cast<const char*>(&le), 2);
}

// A PCM WAV file of the samples, with a chunk of its own before the format
// the way some recorders leave one.
QByteArray Wav(int taxa, int bits, const QByteArray& amostras, bool comDados = true) {
    // Mono, so one sample is one block. At 8000 Hz and 16 bits that is 2 bytes a block and 16000
    // bytes a second.
    const int bloco = bits / 8;
    const QByteArray formato = Le16(1) + Le16(1) + Le32(uint32_t(taxa)) +
                               Le32(uint32_t(taxa * bloco)) + Le16(uint16_t(bloco)) +
                               Le16(uint16_t(bits));
    QByteArray corpo = "WAVE";
    // The chunk's length, 3, leaves out the pad byte that follows it. A reader that does not round
    // odd lengths up would look for "fmt " one byte too early.
    corpo += "LIST" + Le32(3) + "abc" + '\0';
    corpo += "fmt " + Le32(uint32_t(formato.size())) + formato;
    // Without this chunk the file is still a well-formed WAV with a format, but has no samples to
    // offer.
    if (comDados) {
        corpo += "data" + Le32(uint32_t(amostras.size())) + amostras;
        if (amostras.size() & 1) corpo += '\0';
    }
    // The RIFF length counts from "WAVE" onwards, so it leaves out the 8 bytes of the name and the
    // length itself.
    return "RIFF" + Le32(uint32_t(corpo.size())) + corpo;
}

// Samples that keep changing, so a piece lost, repeated or swapped shows in a comparison. Values
// wrap at the sample size: in 16 bits sample 1771 is 65527 and sample 1772 is 65564 - 65536 = 28.
QByteArray Rampa(int n, int bits) {
    QByteArray amostras;
    for (int i = 0; i < n; ++i)
        amostras += bits == 8 ? QByteArray(1, char(i * 7 % 256)) : Le16(uint16_t(i * 37));
    return amostras;
}

bool Gravar(const QString& arquivo, const QByteArray& dados) {
    QFile saida(arquivo);
    return saida.open(QIODevice::WriteOnly) && saida.write(dados) == dados.size();
}

// The writer and the pages live through a whole test, so options set for one write still hold for
// the next unless the test changes them.
class AviWriter : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    testing_fakes::FakePump pump;
    testing_fakes::FakeScreen tela{{1024, 768}};
    PaginasDeTeste paginas;
    TVexAviWriter writer;

    // Frames take the size of the pages by default. The failure test also calls this itself, after
    // putting a new writer in place of the old one.
    void SetUp() override {
        writer.Width = paginas.tamanho.width();
        writer.Height = paginas.tamanho.height();
        writer.FileName = Caminho("proyecto.avi");
    }
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }
    // Folders and hidden files are listed too, so a leftover work file is noticed whatever its
    // name.
    QStringList Arquivos() const {
        return QDir(pasta.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // The pages are assigned anew before each write, after the test has set up their colours and
    // drawing.
    ResultadoDaExportacao Escrever() {
        writer.AssignPages(paginas.fonte());
        return writer.WriteAviFile();
    }
};

// Colours every default palette holds, so 4- and 8-bit frames keep them exactly.
const QList<QColor> CoresExatas = {Qt::red, Qt::blue, QColor(0, 255, 0), Qt::white,
                                   QColor(128, 0, 0)};

TEST_F(AviWriter, FramesRateAndColourFormatsAsFfprobeAndFfmpegReadThem) {
    struct Caso {
        uint32_t frameTime;
        TPixelColor formato;
        int paginas;
        const char* taxa;
    };
    // FrameTime is in milliseconds and the rate is its inverse as a fraction: 40 ms gives 25/1 and
    // 500 ms gives 2/1.
    const Caso casos[] = {
        {1000, TPixelColor::pix_32bit, 3, "1/1"},
        {40, TPixelColor::pix_8bit, 4, "25/1"},
        {500, TPixelColor::pix_4bit, 5, "2/1"},
    };
    // Odd width, so 4-bit rows end in half a byte and every depth pads its rows.
    paginas.tamanho = {37, 20};
    writer.Width = 37;
    writer.Height = 20;
    // Top and bottom halves apart, so an upside-down frame shows.
    paginas.desenho = [&](int i) {
        // Page i has colour i above and the next colour below, wrapping at the end of the list:
        // page 4 is dark red over red. Neighbouring pages therefore differ, and frames out of
        // order show as well.
        QImage pagina = testing_images::filled(37, 20, CoresExatas[i]);
        QPainter(&pagina).fillRect(0, 10, 37, 10, CoresExatas[(i + 1) % CoresExatas.size()]);
        return pagina;
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.taxa);
        // The number of colours sets the number of pages, here from 3 to 5.
        paginas.cores = CoresExatas.mid(0, caso.paginas);
        writer.FrameTime = caso.frameTime;
        writer.ColorFormat = caso.formato;
        const ResultadoDaExportacao r = Escrever();
        ASSERT_TRUE(r.ok()) << r.Erro.toStdString();

        const QJsonArray fluxos = Fluxos(writer.FileName);
        ASSERT_EQ(fluxos.size(), 1);
        const QJsonObject video = fluxos[0].toObject();
        EXPECT_EQ(video["codec_type"].toString(), "video");
        EXPECT_EQ(video["codec_name"].toString(), "rawvideo");
        EXPECT_EQ(video["width"].toInt(), 37);
        EXPECT_EQ(video["height"].toInt(), 20);
        EXPECT_EQ(video["r_frame_rate"].toString(), caso.taxa);
        // ffprobe gives this count as a JSON string, so toInt on the value itself would return 0.
        EXPECT_EQ(video["nb_read_frames"].toString().toInt(), caso.paginas);

        const QList<QImage> quadros = Quadros(writer.FileName, {37, 20});
        ASSERT_EQ(quadros.size(), caso.paginas);
        for (int i = 0; i < caso.paginas; ++i) {
            EXPECT_TRUE(testing_images::AreaIs(quadros[i], QRect(0, 0, 37, 10), CoresExatas[i]))
                << "frame " << i;
            EXPECT_TRUE(testing_images::AreaIs(quadros[i], QRect(0, 10, 37, 10),
                                               CoresExatas[(i + 1) % CoresExatas.size()]))
                << "frame " << i;
        }
    }
}

TEST_F(AviWriter, OtherColoursTakeTheNearestOfThePalette) {
    struct Caso {
        TPixelColor formato;
        QColor pagina, quadro;
    };
    // The expected colour is the closest entry of each palette. For (100, 110, 120), the 4-bit
    // grey 128 is off by 28, 18 and 8, while the 8-bit palette has grey 109, off by just 9, 1 and
    // 11. At 32 bits the colour passes unchanged.
    const Caso casos[] = {
        {TPixelColor::pix_4bit, QColor(250, 10, 5), Qt::red},
        {TPixelColor::pix_4bit, QColor(100, 110, 120), QColor(128, 128, 128)},
        {TPixelColor::pix_8bit, QColor(100, 110, 120), QColor(109, 109, 109)},  // the grey ramp
        {TPixelColor::pix_8bit, QColor(190, 218, 194), QColor(192, 220, 192)},
        {TPixelColor::pix_32bit, QColor(100, 110, 120), QColor(100, 110, 120)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pagina.name().toStdString());
        paginas.cores = {caso.pagina};
        writer.ColorFormat = caso.formato;
        ASSERT_TRUE(Escrever().ok());
        const QList<QImage> quadros = Quadros(writer.FileName, paginas.tamanho);
        ASSERT_EQ(quadros.size(), 1);
        EXPECT_TRUE(testing_images::AreaIs(quadros[0], {}, caso.quadro));
    }
}

TEST_F(AviWriter, ThirtyTwoBitFramesDecodeToOpaquePicturesOfTheirPages) {
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
    writer.ColorFormat = TPixelColor::pix_32bit;
    paginas.cores = {QColor(200, 30, 40), QColor(10, 120, 250), QColor(255, 255, 255)};
    ASSERT_TRUE(Escrever().ok());
    // Pictures as a user makes them of a video, with the alpha ffmpeg reads.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("png"));
    QProcess processo;
    // No pixel format is given, so ffmpeg keeps the alpha it reads from the frames. Quadros could
    // not show a wrong alpha, because it asks for rgb24, which has none. The pictures are numbered
    // from 1.
    processo.start(ffmpeg, {"-v", "error", "-i", writer.FileName, Caminho("png/quadro%d.png")});
    ASSERT_TRUE(processo.waitForFinished(60000));
    ASSERT_EQ(processo.exitCode(), 0) << processo.readAllStandardError().toStdString();
    for (int i = 0; i < paginas.cores.size(); ++i) {
        SCOPED_TRACE(i);
        const QImage quadro(Caminho(QStringLiteral("png/quadro%1.png").arg(i + 1)));
        ASSERT_EQ(quadro.size(), paginas.tamanho);
        // The first and last pixels and one in the middle.
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)}) {
            EXPECT_EQ(qAlpha(quadro.pixel(p)), 255);
            EXPECT_EQ(quadro.pixelColor(p).rgb(), paginas.cores[i].rgb());
        }
    }
}

TEST_F(AviWriter, APageIsStretchedOverTheFrameOrSitsTopLeftOnItsCornerColour) {
    writer.Width = 40;
    writer.Height = 30;
    writer.ColorFormat = TPixelColor::pix_32bit;
    paginas.cores = {Qt::red};
    paginas.desenho = [](int) {
        // Half red and half blue to show the scaling, with a single dark blue pixel at the top
        // left whose colour must fill the rest of an unstretched frame.
        QImage pagina = testing_images::filled(20, 10, Qt::red);
        QPainter(&pagina).fillRect(10, 0, 10, 10, Qt::blue);
        pagina.setPixel(0, 0, qRgb(0, 0, 128));
        return pagina;
    };

    writer.Stretch = false;
    ASSERT_TRUE(Escrever().ok());
    QList<QImage> quadros = Quadros(writer.FileName, {40, 30});
    ASSERT_EQ(quadros.size(), 1);
    // The 20 x 10 page keeps its size in the corner; the strip to its right and the area below it
    // make up the rest of the 40 x 30 frame.
    EXPECT_TRUE(testing_images::ImagesMatch(quadros[0].copy(0, 0, 20, 10), paginas.desenho(0)));
    EXPECT_TRUE(testing_images::AreaIs(quadros[0], QRect(20, 0, 20, 30), QColor(0, 0, 128)));
    EXPECT_TRUE(testing_images::AreaIs(quadros[0], QRect(0, 10, 20, 20), QColor(0, 0, 128)));

    writer.Stretch = true;
    ASSERT_TRUE(Escrever().ok());
    quadros = Quadros(writer.FileName, {40, 30});
    ASSERT_EQ(quadros.size(), 1);
    // Stretching doubles the width and triples the height, so the dark pixel covers about 2 x 3
    // and the seam falls at x = 20. The areas checked stay clear of both, where smoothing may mix
    // the colours.
    EXPECT_TRUE(testing_images::AreaIs(quadros[0], QRect(4, 4, 12, 26), Qt::red, 8));
    EXPECT_TRUE(testing_images::AreaIs(quadros[0], QRect(24, 0, 16, 30), Qt::blue, 8));
}

TEST_F(AviWriter, TheSoundTrackGoesInWholeBesideTheFrames) {
    struct Caso {
        int taxa, bits, amostras;
        const char* codec;
        const char* formato;
    };
    // The second has pieces of an odd length, padded in the file.
    const Caso casos[] = {{8000, 16, 12000, "pcm_s16le", "s16le"},
                          {11025, 8, 30001, "pcm_u8", "u8"}};
    paginas.cores = {Qt::red, Qt::blue, Qt::white};
    writer.FrameTime = 500;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codec);
        const QByteArray amostras = Rampa(caso.amostras, caso.bits);
        // Both cases use the same name, and setting a name again changes nothing, so the second
        // passes only if the writer reads the file at write time.
        ASSERT_TRUE(Gravar(Caminho("musica.wav"), Wav(caso.taxa, caso.bits, amostras)));
        ASSERT_TRUE(writer.SetWavFileName(Caminho("musica.wav")).ok());
        const ResultadoDaExportacao r = Escrever();
        ASSERT_TRUE(r.ok()) << r.Erro.toStdString();

        const QJsonArray fluxos = Fluxos(writer.FileName);
        ASSERT_EQ(fluxos.size(), 2);
        EXPECT_EQ(fluxos[0].toObject()["nb_read_frames"].toString().toInt(), 3);
        const QJsonObject som = fluxos[1].toObject();
        EXPECT_EQ(som["codec_type"].toString(), "audio");
        EXPECT_EQ(som["codec_name"].toString(), caso.codec);
        EXPECT_EQ(som["sample_rate"].toString().toInt(), caso.taxa);
        EXPECT_EQ(som["channels"].toInt(), 1);
        EXPECT_EQ(Som(writer.FileName, caso.formato), amostras);
        EXPECT_EQ(Quadros(writer.FileName, paginas.tamanho).size(), 3);
    }
}

TEST_F(AviWriter, ANewWriterAndItsSoundFileName) {
    const TVexAviWriter novo;
    EXPECT_EQ(novo.Width, 102);
    EXPECT_EQ(novo.Height, 76);
    EXPECT_EQ(novo.FrameTime, 500u);
    EXPECT_EQ(novo.ColorFormat, TPixelColor::pix_4bit);
    EXPECT_TRUE(novo.Stretch);
    EXPECT_EQ(novo.WavFileName(), "");

    const QString recusado = "WavFileName must name a file with the .wav extension";
    struct Caso {
        QString nome;
        QString erro;
        QString fica;
    };
    // One writer goes through the cases in order, so each starts from the name the last one left.
    // An empty name is accepted while none is set but refused afterwards, and a refusal keeps the
    // current name. Names differing in case count as the same, so the first spelling stays.
    const Caso casos[] = {
        {"tema.mp3", recusado, ""},
        {"", "", ""},
        {"/m/Tema.WAV", "", "/m/Tema.WAV"},
        {"/m/tema.wav", "", "/m/Tema.WAV"},  // the same name again changes nothing
        {"", recusado, "/m/Tema.WAV"},
        {"otro.wave", recusado, "/m/Tema.WAV"},
        {"/m/otro.wav", "", "/m/otro.wav"},
    };
    TVexAviWriter w;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome.toStdString());
        EXPECT_EQ(w.SetWavFileName(caso.nome).Erro, caso.erro);
        EXPECT_EQ(w.WavFileName(), caso.fica);
    }
}

TEST(CalcularBytesPorLinha, RowsAreWholeThirtyTwoBitUnits) {
    struct Caso {
        int largura, bits, bytes;
    };
    // Bits are rounded up to whole 32-bit units: 9 pixels of 4 bits are 36 bits, so two units or 8
    // bytes, while 8 pixels fit exactly in one.
    const Caso casos[] = {{101, 32, 404}, {101, 8, 104}, {101, 4, 52}, {1, 4, 4},
                          {8, 4, 4},      {9, 4, 8},     {0, 32, 0}};
    for (const Caso& caso : casos)
        EXPECT_EQ(CalcularBytesPorLinha(caso.largura, caso.bits), caso.bytes)
            << caso.largura << " x " << caso.bits;
}

TEST_F(AviWriter, AFailureEndsTheWriteWithItsMessageAndLeavesNoFileBehind) {
    const QString antigo = "an older video";
    // The last field tells whether the failure may come after drawing has begun. Where it is
    // false, the writer has to refuse before it asks for a page.
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QString erro;
        bool desenhaPaginas;
    };
    const Caso casos[] = {
        {"no pages", [&] { paginas.cores.clear(); }, "No images on the list", false},
        {"page not drawn", [&] { paginas.falham = {1}; }, "No se pudo dibujar la página 2.", true},
        // Two frames of 20000 x 20000 at 32 bits pass 2 GiB.
        {"over the size limit",
         [&] {
             writer.Width = writer.Height = 20000;
             writer.ColorFormat = TPixelColor::pix_32bit;
         },
         "The AVI file would exceed the 2 GB size limit of the format", false},
        {"one frame over the size limit",
         [&] {
             // One frame is 30000 * 20000 * 4 = 2,400,000,000 bytes, which is also past what a
             // signed 32-bit integer holds, so the size has to be worked out in a wider type.
             writer.Width = 30000;
             writer.Height = 20000;
             writer.ColorFormat = TPixelColor::pix_32bit;
         },
         "The AVI file would exceed the 2 GB size limit of the format", false},
        {"sound file missing",
         [&] { ASSERT_TRUE(writer.SetWavFileName(Caminho("nada.wav")).ok()); },
         "A disk error occurred while opening the audio file.", false},
        {"sound file not a WAV",
         [&] {
             ASSERT_TRUE(Gravar(Caminho("musica.wav"), "ID3 not a wave at all"));
             ASSERT_TRUE(writer.SetWavFileName(Caminho("musica.wav")).ok());
         },
         "The file could not be read, indicating a corrupt file or an unrecognized format.", false},
        {"sound file without samples",
         [&] {
             ASSERT_TRUE(Gravar(Caminho("musica.wav"), Wav(8000, 16, {}, false)));
             ASSERT_TRUE(writer.SetWavFileName(Caminho("musica.wav")).ok());
         },
         "Unable to get audio stream", false},
        {"no frame time", [&] { writer.FrameTime = 0; }, "Failed to create AVI video stream",
         false},
        {"target folder missing", [&] { writer.FileName = Caminho("nada/proyecto.avi"); },
         "Failed to create AVI video work file", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TVexAviWriter limpo;
        // Each case starts from default options, then the fixture's size and target, then three
        // pages. The case's own change comes last, or these steps would overwrite it.
        writer = limpo;
        SetUp();
        paginas = {};
        paginas.cores = {Qt::red, Qt::blue, Qt::white};
        ASSERT_TRUE(Gravar(writer.FileName, antigo.toUtf8()));
        caso.preparar();
        // Taken after the preparation, so the older video and any sound file of the case count as
        // expected.
        const QStringList antes = Arquivos();
        EXPECT_EQ(Escrever().Erro, caso.erro);
        EXPECT_EQ(paginas.desenhadas > 0, caso.desenhaPaginas);
        EXPECT_EQ(Arquivos(), antes) << "no work file is left";
        // Opened by its fixed name, because one case points the writer's FileName elsewhere.
        QFile alvo(Caminho("proyecto.avi"));
        ASSERT_TRUE(alvo.open(QIODevice::ReadOnly));
        EXPECT_EQ(alvo.readAll(), antigo.toUtf8()) << "an older file stays whole";
        QFile::remove(Caminho("musica.wav"));
    }
}

TEST_F(AviWriter, AWriteThatFailsIsReported) {
    paginas.cores = {Qt::red, Qt::blue, Qt::white};
    writer.Width = writer.Height = 100;  // 40000 bytes a frame
    writer.ColorFormat = TPixelColor::pix_32bit;
    // The file size limit makes the second frame's write fail, as a full disk would.
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the writer can report.
    const auto sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    // Room for one frame of 40000 bytes but not for two. The hard limit stays as it was, which is
    // what allows the soft one to be raised again afterwards.
    limite.rlim_cur = 60000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const ResultadoDaExportacao r = Escrever();
    // Restored before anything is checked, since the limit holds for the whole process and would
    // also hit the second write below.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinalAnterior);
    EXPECT_TRUE(r.Erro.startsWith("Failed to add frame to AVI. Err=")) << r.Erro.toStdString();
    // The error code takes exactly eight characters after the fixed text.
    EXPECT_EQ(r.Erro.size(), QString("Failed to add frame to AVI. Err=").size() + 8);
    // No video stood here before, so the folder has to be empty: neither a work file nor a partial
    // video may stay.
    EXPECT_TRUE(Arquivos().isEmpty()) << Arquivos().join(", ").toStdString();

    // A target that cannot be replaced: the frames are written, then refused.
    ASSERT_TRUE(QDir(pasta.path()).mkdir("proyecto.avi"));
    EXPECT_EQ(Escrever().Erro, "Unable to write output file");
    // The folder in the target's place is untouched and the finished work file is gone.
    EXPECT_EQ(Arquivos(), QStringList{"proyecto.avi"});
}

}  // namespace
