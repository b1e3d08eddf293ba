// The SWF export's page in a current web browser (Debian's chromium,
// headless), opened from the disk and from a web server: Ruffle, beside
// the page, plays the movie where the Flash plug-in would have.

#include "editor/mArqfunc.h"
#include "editor/publish/mAgrupar.h"
#include "editor/publish/mPublicar.h"
#include "editor/publish/mTransporte.h"
#include "tests/common/imagecompare.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace editor;

namespace {

const QColor CorDaPagina(0, 0, 200);
// The movie sits centred at the top of the page, inside its margin.
const QPoint MeioDoFilme(200, 8 + 75);

// The browser's picture of the page once the movie shows its colour, or
// when a minute has passed.
QImage Fotografar(const QString& navegador, const QString& endereco) {
    QTemporaryDir pasta;
    const QString foto = pasta.filePath("foto.png");
    QProcess processo;
    processo.setProcessChannelMode(QProcess::ForwardedChannels);
    processo.start("python3",
                   {VEX_PHOTOGRAPHER, navegador, endereco, foto, QString::number(MeioDoFilme.x()),
                    QString::number(MeioDoFilme.y()), CorDaPagina.name().mid(1), "60"});
    if (!processo.waitForFinished(120000)) return {};
    return QImage(foto).convertToFormat(QImage::Format_RGB32);
}

// A project's name becomes the movie's and the page's names: what an
// address or the page's character set reads otherwise must still play.
struct NomeDoProjeto {
    const char* caso;
    const char* nome;
};
const NomeDoProjeto NomesDosProjetos[] = {
    {"Plain", "demo"},
    {"AccentAndSpace", "Mi Año"},
    {"Hash", "Clase #1"},
    {"Percent", "100% Canción"},
    {"AmpersandAndApostrophe", "Tom & Jerry's"},
    {"QuestionMarks", "¿Qué?"},
};
void PrintTo(const NomeDoProjeto& projeto, std::ostream* saida) { *saida << projeto.nome; }

class PaginaDoFilme : public EditorDeTeste, public testing::WithParamInterface<NomeDoProjeto> {};

TEST_P(PaginaDoFilme, PlaysTheMovieFromTheDiskAndFromAWebServer) {
    const QString navegador = QStandardPaths::findExecutable("chromium");
    if (navegador.isEmpty()) GTEST_SKIP() << "Debian's chromium is not installed";
    const QString nome = QString::fromUtf8(GetParam().nome);
    const QString projetos = Pasta("projetos");
    EscreverProjeto(
        projetos + nome + ".vxp",
        {"Projeto do Vextrona", "config=2|2|96|200|150|1|1|0|1|1|0|0|1|1|Demo|1||000000|",
         "fontes=",
         "00000:slide=0000C8|0000C8|0||2|0|0|0|FFFFFF|0|FFFFFF|0|3|0|3|1|5|0||1||0||0|||"});
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {projetos + nome + ".vxp"}));
    TEstadoDaPublicacao run;
    run.Opcoes.Tipo = AplicacaoSWF;
    run.Opcoes.PastaDoPrograma =
        QFileInfo(QStringLiteral(VEX_RUFFLE_FOLDER "..")).absoluteFilePath();
    run.PastaDePublicacao = ObterPastaDePublicacao(QString(), SufixoDaPastaDePublicacao,
                                                   estado.PreferenciasDoEditor, false);
    run.PastaDeDadosDaPublicacao = run.PastaDePublicacao + "%data%/";
    ASSERT_TRUE(CriarPastasDePublicacao(run.PastaDePublicacao, run.PastaDeDadosDaPublicacao));
    run.PublicacaoEmAndamento = true;
    run.PublicacaoInterrompida = false;
    const TRelatorioDaPublicacao relatorio = ExecutarPublicacao(run);
    ASSERT_TRUE(relatorio.Sucesso()) << relatorio.Texto.toStdString();
    const QString pagina = run.PastaDePublicacao + nome + ".htm";
    ASSERT_TRUE(QFileInfo(pagina).isFile());

    const QImage doDisco =
        Fotografar(navegador, QUrl::fromLocalFile(pagina).toString(QUrl::FullyEncoded));
    EXPECT_TRUE(testing_images::PixelIs(doDisco, MeioDoFilme.x(), MeioDoFilme.y(), CorDaPagina, 40))
        << "from the disk";

    QProcess servidor;
    servidor.setProcessChannelMode(QProcess::MergedChannels);
    servidor.start("python3", {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                               run.PastaDePublicacao});
    QString porta;
    const QRegularExpression anuncio("port (\\d+)");
    for (int i = 0; i < 100 && porta.isEmpty(); ++i) {
        servidor.waitForReadyRead(100);
        porta = anuncio.match(QString::fromLocal8Bit(servidor.peek(4096))).captured(1);
    }
    ASSERT_FALSE(porta.isEmpty()) << "no web server";
    const QImage doServidor = Fotografar(
        navegador, "http://127.0.0.1:" + porta + "/" + QUrl::toPercentEncoding(nome + ".htm"));
    servidor.kill();
    servidor.waitForFinished();
    EXPECT_TRUE(
        testing_images::PixelIs(doServidor, MeioDoFilme.x(), MeioDoFilme.y(), CorDaPagina, 40))
        << "from a web server";
}

INSTANTIATE_TEST_SUITE_P(QualquerNome, PaginaDoFilme, testing::ValuesIn(NomesDosProjetos),
                         [](const auto& nome) { return std::string(nome.param.caso); });

}  // namespace
