#include "editor/mArquivosSoltos.h"

#include "editor/mMain.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

using namespace editor;

namespace {

TEST(DestinoDoArquivo, TheExtensionMustBeAWholeEntryOfAList) {
    using D = TDestinoDoArquivo;
    struct Caso {
        const char* arquivo;
        D destino;
    };
    for (const Caso caso : {
             Caso{"/f/a.gif", D::Imagem},
             Caso{"/f/A.JPEG", D::Imagem},
             Caso{"/f/a.png", D::Nenhum},
             Caso{"/f/a.mpg", D::Filme},
             Caso{"/f/a.ini", D::Memo},
             Caso{"/f/a.rtf", D::MemoRtf},
             Caso{"/f/a.swf", D::Flash},
             Caso{"/f/a.xhtml", D::Browser},
             Caso{"/f/a.pptx", D::Visualizador},
             Caso{"/f/a.midi", D::Som},
             Caso{"/f/a.wav", D::Som},
             // An empty or partial extension is text of every or some list
             // but names no kind.
             Caso{"/f/leeme", D::Nenhum},
             Caso{"/f/a.", D::Nenhum},
             Caso{"/f/a.jp", D::Nenhum},
             Caso{"/f/a.p", D::Nenhum},
             Caso{"/f.d/leeme", D::Nenhum},
         }) {
        SCOPED_TRACE(caso.arquivo);
        EXPECT_EQ(DestinoDoArquivo(caso.arquivo), caso.destino);
    }
}

class ArquivosSoltos : public EditorDeTeste {
protected:
    QString Figura(const QString& nome) {
        const QString arquivo = Pasta("soltos") + nome;
        QImage figura(30, 20, QImage::Format_RGB32);
        figura.fill(Qt::blue);
        EXPECT_TRUE(figura.save(arquivo, "BMP"));
        return arquivo;
    }
    QString Arquivo(const QString& nome) {
        const QString arquivo = Pasta("soltos") + nome;
        EscreverArquivo(arquivo, "RIFF");
        return arquivo;
    }
    static QString CampoDaPagina(int indice) {
        EXPECT_TRUE(LerCamposDoObjeto(NomeDaPagina));
        return CampoDoObjeto(indice);
    }
    // Drops the files on the window's desktop as the desktop would.
    static void Soltar(TfrmMain& janela, const QStringList& arquivos) {
        QWidget* desktop = janela.findChild<QWidget*>("panDesktop");
        QMimeData dados;
        QList<QUrl> urls;
        for (const QString& arquivo : arquivos) urls.append(QUrl::fromLocalFile(arquivo));
        dados.setUrls(urls);
        QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, {});
        QCoreApplication::sendEvent(desktop, &entrada);
        ASSERT_TRUE(entrada.isAccepted());
        QDropEvent soltura(QPointF(5, 5), Qt::CopyAction, &dados, Qt::LeftButton, {});
        QCoreApplication::sendEvent(desktop, &soltura);
    }
};

TEST_F(ArquivosSoltos, PicturesBecomeImagesAndASoundThePagesChannel) {
    AbrirPaginaBranca("soltos.vxp", {});
    const QStringList arquivos = {Figura("a.bmp"), Figura("b.gif.bmp"),   Arquivo("musica.mid"),
                                  Figura("c.bmp"), Arquivo("sonido.wav"), Arquivo("nota.png")};
    EXPECT_EQ(InserirArquivosSoltos(estado, arquivos), "image0003");
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;image0001;image0002;image0003;");
    EXPECT_FALSE(CampoDaPagina(18).isEmpty());
    EXPECT_FALSE(CampoDaPagina(20).isEmpty());
    // A sound alone leaves the page current.
    EXPECT_EQ(InserirArquivosSoltos(estado, {Arquivo("otro.wav")}), "slide");
}

TEST_F(ArquivosSoltos, ANewProjectIsSavedFirstOrTheDropIsIgnored) {
    Responder(int(TRespostaDaMensagem::Nao));
    EXPECT_EQ(InserirArquivosSoltos(estado, {Figura("a.bmp")}), QString());
    EXPECT_EQ(Titulos(), QStringList{"Atención"});
    EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;");
}

TEST_F(ArquivosSoltos, APictureDroppedOnTheWindowIsTheCurrentObject) {
    AbrirPaginaBranca("janela.vxp", {});
    TfrmMain janela(estado);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    Soltar(janela, {Figura("foto.jpg.bmp")});
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "image0001");
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"image0001"});
    EXPECT_EQ(janela.findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>().at(0)->text(),
              QString::fromUtf8(InstrucaoDeObjetoNovo));
}

}  // namespace
