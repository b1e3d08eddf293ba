// The editor's preview over the real web engine and Qt's media, in the
// editor's own process: a preview that went through a video, a web page and
// a Flash movie is left by Esc, and the editor with its unsaved work goes on;
// previews one after another leave the editor no larger than the first did.

#include "editor/mApresentacao.h"

#include "core/mObjstore.h"
#include "platform/flash.h"
#include "platform/memory.h"
#include "tests/common/imagecompare.h"
#include "tests/common/swfwriter.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// The editor's heap keeps what it freed, set before its first thread starts
// (editor/main.cpp); so is this program's.
[[maybe_unused]] const bool MemoriaComoNoEditor = (platform::keepFreedMemoryForReuse(), true);

constexpr int EsperaMs = 30000;

const QColor CorDoVideo(255, 0, 0);
const QColor CorDaPaginaWeb(0, 160, 0);
const QColor CorDoFilme(0, 0, 200);

// Each page's object at 40, 40 and 200 x 150 of a 400 x 300 project.
const QRect AreaDoObjeto(40, 40, 200, 150);

QStringList CamposDoObjeto(TTipoDeObjeto tipo, const QString& arquivo) {
    QStringList campos = PropriedadesPadraoDoTipo(tipo).split(u'|');
    campos[0] = arquivo;
    campos[1] = QString::number(AreaDoObjeto.x());
    campos[2] = QString::number(AreaDoObjeto.y());
    campos[3] = QString::number(AreaDoObjeto.width());
    campos[4] = QString::number(AreaDoObjeto.height());
    return campos;
}

// The keys given to the preview, each once its page is up, before Esc, and
// the pages each key and Esc were given on.
struct Caso {
    const char* Nome;
    QList<Qt::Key> Teclas;
    QList<int> Paginas;
};
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.Nome; }

class PreviaComMidias : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        platform::setFlashPlayerFolder(QStringLiteral(VEX_RUFFLE_FOLDER));
    }
    void TearDown() override {
        platform::setFlashPlayerFolder({});
        EditorDeTeste::TearDown();
    }

    // Page 1 a video, page 2 a web page, page 3 a Flash movie, with an
    // edit not saved yet. The video's pictures are of a size an author
    // shows, which the media's threads hold megabytes of.
    void AbrirProjeto() {
        const QString dados = Pasta("Proyectos/medios__%data%");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i",
                                "color=c=" + CorDoVideo.name() + ":s=640x480:d=30", "-c:v", "mjpeg",
                                dados + "filme.avi"});
        ASSERT_TRUE(ffmpeg.waitForFinished(EsperaMs));
        ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
        EscreverArquivo(dados + "pagina.htm", "<html><body style=\"margin:0;background:" +
                                                  CorDaPaginaWeb.name().toLatin1() +
                                                  "\"></body></html>");
        EscreverArquivo(dados + "filme.swf", testing_swf::MovieWithRectangle(
                                                 AreaDoObjeto.size(), CorDoFilme,
                                                 QRect(QPoint(), AreaDoObjeto.size()), CorDoFilme));
        // A browser's address is taken as it stands.
        QStringList navegador = CamposDoObjeto(TipoBrowser, dados + "pagina.htm");
        navegador[8] = navegador[9] = "0";  // no tool bar, no status bar
        ASSERT_NO_FATAL_FAILURE(AbrirProjetoDePaginas(
            "medios.vxp", {{0, "video0001", CamposDoObjeto(TipoVideo, "%data%\\filme.avi")},
                           {1, "browser0001", navegador},
                           {2, "flash0001", CamposDoObjeto(TipoFlash, "%data%\\filme.swf")}}));
        // The author moved the video a little.
        std::optional<TCamposDoObjeto> video = LerObjeto(0, "video0001");
        ASSERT_TRUE(video);
        video->Definir(1, "44");
        ASSERT_TRUE(GravarObjeto(0, "video0001", *video));
        estado.ProjetoModificado = true;
        Modelo.Vista.PaginaAtual = 0;
    }

    // Whether the object's area of the window shows the colour.
    static bool Mostra(QWidget& janela, QColor cor) {
        const QImage imagem = janela.grab().toImage().convertToFormat(QImage::Format_RGB32);
        return testing_images::PixelIs(imagem, AreaDoObjeto.center().x(), AreaDoObjeto.center().y(),
                                       cor, 40);
    }

    // Found by its name: a window that Qt makes again is no modal one any more.
    static QWidget* JanelaDaApresentacao() {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->objectName() == "frmPlayMain" && janela->isVisible()) return janela;
        return nullptr;
    }

    // What the page on show has up once it is ready for the next key.
    static bool PaginaPronta(QWidget& janela) {
        static const QColor Cores[] = {CorDoVideo, CorDaPaginaWeb, CorDoFilme};
        return Mostra(janela, Cores[Modelo.Vista.PaginaAtual]);
    }

    // Runs the preview, giving it each key once the page it turned to is on
    // show and ready, and Esc after the last; a page that is not ready in
    // time is told and the preview left all the same.
    void Apresentar(const QList<Qt::Key>& teclas) {
        QList<Qt::Key> restantes = teclas;
        restantes.append(Qt::Key_Escape);
        QElapsedTimer espera;
        espera.start();
        QTimer roteiro;
        int paginaDaTecla = -1;  // every key but Esc turns the page
        QObject::connect(&roteiro, &QTimer::timeout, [&] {
            QWidget* janela = JanelaDaApresentacao();
            if (!janela || restantes.isEmpty()) return;
            const bool pronta = Modelo.Vista.PaginaAtual != paginaDaTecla && PaginaPronta(*janela);
            if (!pronta && espera.elapsed() < EsperaMs) return;
            EXPECT_TRUE(pronta) << "page " << Modelo.Vista.PaginaAtual + 1 << " did not come up";
            paginasDeixadas.append(Modelo.Vista.PaginaAtual);
            paginaDaTecla = Modelo.Vista.PaginaAtual;
            QTest::keyClick(janela, restantes.takeFirst());
            espera.restart();
        });
        roteiro.start(20);
        QWidget principal;
        QWidget grade;
        editor::ApresentarProjeto(estado, principal, grade);
        EXPECT_TRUE(restantes.isEmpty());
    }

    QList<int> paginasDeixadas;
};

class SaidaDaPrevia : public PreviaComMidias, public ::testing::WithParamInterface<Caso> {};

TEST_P(SaidaDaPrevia, LeavesTheEditorWithItsWork) {
    ASSERT_NO_FATAL_FAILURE(AbrirProjeto());
    const QStringList objetos = Modelo.Documento.ListaDePropriedades;
    Apresentar(GetParam().Teclas);
    EXPECT_EQ(paginasDeixadas, GetParam().Paginas);
    EXPECT_EQ(JanelaDaApresentacao(), nullptr);
    EXPECT_EQ(Modelo.Documento.ListaDePropriedades, objetos);
    EXPECT_TRUE(estado.ProjetoModificado);
}

// The bytes the heap holds from the system, in use or kept for reuse.
size_t MemoriaDoHeap() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.arena + heap.hblkhd;
}

// The heaps the allocator keeps, one for each arena it made.
int HeapsDoAlocador() {
    char* texto = nullptr;
    size_t tamanho = 0;
    FILE* saida = open_memstream(&texto, &tamanho);
    if (!saida) return -1;
    malloc_info(0, saida);
    std::fclose(saida);
    const int heaps = QByteArray(texto, qsizetype(tamanho)).count("<heap nr=");
    std::free(texto);
    return heaps;
}

// The first previews start the web engine and the media for the rest of the
// run and bring the heap to its peak; the next ones, each from the video
// into the web page, take nothing more: no window or control stays, every
// thread took its blocks from the one heap, and that heap is not kept
// larger by what their threads freed. Threads that kept heaps of their own
// kept some 4 to 6 MiB of the video's pictures each time, 10 to 16 MiB over
// the six previews on two cores; the order in which blocks are taken from
// the one heap moves its size by up to about 2 MiB, and by up to 6.5 MiB on
// two cores that other work keeps busy, where the pictures queue longer.
TEST_F(PreviaComMidias, LeavesNothingBehindForTheNext) {
    constexpr size_t FolgaDoHeap = 8 * 1024 * 1024;
    ASSERT_NO_FATAL_FAILURE(AbrirProjeto());
    const auto apresentarDoVideo = [this] {
        Modelo.Vista.PaginaAtual = 0;
        Apresentar({Qt::Key_PageDown});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    apresentarDoVideo();
    apresentarDoVideo();
    const qsizetype controles = QApplication::allWidgets().size();
    const size_t heap = MemoriaDoHeap();
    for (int previa = 3; previa <= 8; ++previa) {
        apresentarDoVideo();
        EXPECT_EQ(QApplication::allWidgets().size(), controles) << "preview " << previa;
        EXPECT_EQ(HeapsDoAlocador(), 1) << "preview " << previa;
        EXPECT_LE(MemoriaDoHeap(), heap + FolgaDoHeap)
            << "preview " << previa << " left the heap " << (MemoriaDoHeap() - heap) / 1024
            << " KiB larger";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Medios, SaidaDaPrevia,
    ::testing::Values(Caso{"FromTheVideo", {}, {0}},
                      Caso{"FromTheWebPage", {Qt::Key_PageDown}, {0, 1}},
                      Caso{"FromTheFlashMovie", {Qt::Key_PageDown, Qt::Key_PageDown}, {0, 1, 2}},
                      Caso{"BackOnTheVideo",
                           {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp},
                           {0, 1, 2, 1, 0}}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.Nome); });

}  // namespace
