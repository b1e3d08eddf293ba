/*
 * Drives the player's main form through a whole start-up and checks what the user would meet: the
 * message boxes, the presentation, the exit code and what is left on disk. The fixture builds
 * player copies and published applications in a temporary home, replaces the presentation with a
 * function that records the loaded project, and lets a fake host take the dialogs. Executar ties
 * these together by running one form and gathering its results before the form is destroyed. Two
 * further tests start the real player program as a child process and judge it by its exit code and
 * its standard error.
 */
#include "player/mMain.h"

#include "core/presentation/mPlaymain.h"

#include "core/mDescritor.h"
#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjstore.h"
#include "platform/ansi.h"
#include "support/fCompresslib.h"
#include "support/fExpfilesel.h"
#include "support/fIOlib.h"
#include "support/fMsgdlg.h"
#include "support/fSelcor.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <optional>

using namespace player;

using testing_fakes::FakeModalHost;

namespace {

// The usage text as the message box shows it, line by line.
const QStringList Uso = {
    "Quillor lo permite ejecutar su proyecto desarrollado en el Vextrona.",
    "",
    "Sintaxis:",
    "   quillor suproyecto.vxp [opciones]",
    "",
    "Opciones:",
    "   -s=1   no mostra el mensaje de error si suproyecto no es encontrado",
};

// What the presentation would have found when it started.
struct Apresentacao {
    QString pastaAtual;
    TEstrutPropPrj projeto;
    QStringList paginas;
    QString titulo;
    // Folders found in the test's temporary folder while the presentation runs: one for a
    // published application, none for a project named on the command line. The two fields after it
    // describe the extraction folder and its %data% subfolder.
    QStringList pastasDeExtracao;
    QFile::Permissions permissoes;
    QStringList arquivosDeDados;
};

// One message box as the user would have seen it.
struct Mensagem {
    // Title and icon are taken from the dialog while it is open; the text is filled in later by
    // Executar from the host's own list.
    QString titulo;
    QString texto;
    QString icone;
};

// Names the first of the four icons that is not hidden, or gives an empty text when all are.
// isHidden looks at the widget's own flag, so the answer does not depend on the dialog really
// being on the screen, as isVisible would. All four labels must exist in the dialog, since the
// result of findChild is used unchecked.
QString IconeVisivel(QDialog& dialogo) {
    for (const char* icone : {"imgConfirm", "imgAviso", "imgInform", "imgErro"})
        if (!dialogo.findChild<QLabel*>(icone)->isHidden()) return icone;
    return {};
}

// The four bytes of the number in the machine's own order; for the zero that Player writes the
// order makes no difference.
QByteArray Inteiro(int32_t valor) {
    return QByteArray(reinterpret_cast<const char*>(&valor), sizeof valor);
}

// Keeps one start-up apart from the next. The player works with process-wide state (current
// folder, application name, TMPDIR, captions, program folders and rules), so SetUp saves or
// replaces what the tests touch and TearDown puts it back or clears it.
class Inicio : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = casa.home + "/Meus Shows/";
        temporaria = casa.home + "/Temp";
        ASSERT_TRUE(QDir().mkpath(pasta));
        ASSERT_TRUE(QDir().mkpath(temporaria));
        // The old value is read before it is replaced. Qt takes the temporary folder from TMPDIR,
        // so the extractions land in a folder that belongs to the test and can be listed without
        // meeting files of other programs.
        tmpdirAnterior = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporaria.toLocal8Bit());
        pastaAnterior = QDir::currentPath();
        nomeAnterior = QCoreApplication::applicationName();
        LigacoesDoPlayer.ExecutarApresentacao = [this] { Registrar(); };
        // Called for a dialog while it is open, the one moment when its icon and the state of the
        // wait window behind it can be seen. The form pointer is null outside Executar, hence the
        // check before it is used.
        host.inspect = [this](QDialog& d) {
            mensagens.append({d.windowTitle(), {}, IconeVisivel(d)});
            janelaVisivel = formulario && formulario->isVisible();
        };
    }
    void TearDown() override {
        qputenv("TMPDIR", tmpdirAnterior);
        QDir::setCurrent(pastaAnterior);
        QCoreApplication::setApplicationName(nomeAnterior);
        // The replacement installed by SetUp captures this fixture, so it must not outlive it; the
        // real presentation goes back in its place.
        LigacoesDoPlayer = {ExecutarApresentacao};
        LegendasDosBotoes = {};
        PastasDoPrograma = {};
        RegrasDoPrograma = {};
        FinalizarPastasDoSistema();
    }

    // Stands in for the presentation and copies all it sees at once, because by the time Executar
    // returns the extraction folder has been removed and the current folder restored.
    void Registrar() {
        Apresentacao vista;
        vista.pastaAtual = QDir::currentPath();
        vista.projeto = Modelo.Documento.PropriedadesDoProjeto;
        vista.paginas = Modelo.Documento.ListaDePaginas;
        vista.titulo = QCoreApplication::applicationName();
        // The extraction folder's name starts with a dot, so without QDir::Hidden the list would
        // be empty.
        const QFileInfoList extracoes =
            QDir(temporaria).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QFileInfo& extracao : extracoes) {
            vista.pastasDeExtracao.append(extracao.fileName());
            vista.permissoes = extracao.permissions();
            vista.arquivosDeDados = QDir(extracao.filePath() + "/%data%").entryList(QDir::Files);
        }
        apresentacao = vista;
    }

    // Runs the player as the named executable of the test folder.
    void Executar(const QString& nome, const QStringList& parametros) {
        // FormCreate does the whole start-up, dialogs and presentation included, before it
        // returns. The pointer must therefore be set before that call for the host's callback to
        // see the form, and be cleared before the form goes out of scope.
        TfrmMain form(pasta + nome, parametros);
        formulario = &form;
        form.FormCreate();
        codigoDeSaida = form.CodigoDeSaida();
        progresso = {form.ProgressBar1->value(), form.ProgressBar1->maximum()};
        formulario = nullptr;
        // Pairs the host's texts with the recorded boxes by position. This holds only if both
        // lists start empty together, which is why a test that runs the player several times
        // clears host.asked and mensagens as a pair.
        for (int i = 0; i < host.asked.size() && i < mensagens.size(); ++i)
            mensagens[i].texto = host.asked[i].text;
    }

    // Makes the missing folders of the path first and replaces a file that is already there, so a
    // test can write the same name again in each round of a loop.
    void Escrever(const QString& caminho, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    }

    // A player copy: some bytes and the four zero bytes that say "no
    // archive".
    void Player(const QString& nome) { Escrever(pasta + nome, QByteArray(3000, 'P') + Inteiro(0)); }

    // A small valid project. Its two slide lines become the two pages that the tests expect as
    // "slide;", and "Ventas 2024" becomes the window title. Other tests derive their damaged
    // projects from this text.
    static QByteArray Projeto() {
        return "Projeto do Vextrona\r\n"
               "config=2|2|96|640|480|0|1|1|0|0|0|0|0|0|Ventas 2024|0||FFFFFF|\r\n"
               "fontes=\r\n"
               "00000:slide=|\r\n"
               "00001:slide=|\r\n";
    }

    // A published application: a player copy with the descriptor, the
    // project and a data file appended as an archive.
    void Publicar(const QString& nome, const QStringList& descritor,
                  const QString& fimDeLinha = "\r\n") {
        // Writes the player copy afresh on each call, so publishing twice under one name does not
        // pile one archive upon another. It has to come before the packing, which appends to this
        // file.
        Player(nome);
        const QString dados = casa.home + "/Publicacao/";
        Escrever(dados + NomeDoDescritorDeInicio,
                 ansi::encode(descritor.join(fimDeLinha) + fimDeLinha));
        Escrever(dados + "Demo.vxp", Projeto());
        Escrever(dados + "Foto.txt", "foto");
        // The pattern packs the whole folder: descriptor, project and Foto.txt, three files in
        // all. The published test relies on that number for the progress bar.
        ASSERT_TRUE(CompactarArquivos({dados + "*.*"}, pasta + nome, {}, FormaDoPacote::Anexado));
    }

    // Lists files as well as folders, hidden ones included, so that anything left in the temporary
    // folder shows up.
    QStringList Extracoes() const {
        return QDir(temporaria).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    testing_fakes::TemporaryHome casa;
    testing_fakes::FakeScreen tela{{1024, 768}};
    FakeModalHost host;
    QString pasta;
    QString temporaria;
    QByteArray tmpdirAnterior;
    QString pastaAnterior;
    QString nomeAnterior;
    TfrmMain* formulario = nullptr;
    // State of the wait window when the last message box opened; a run without a box leaves the
    // earlier value in place.
    bool janelaVisivel = false;
    QList<Mensagem> mensagens;
    // Empty means that the presentation was never reached. Executar does not reset it, so a loop
    // in which some runs present and others do not must do so itself.
    std::optional<Apresentacao> apresentacao;
    std::pair<int, int> progresso;
    // Starts at a value that the tests do not expect, so that a run which never sets it cannot
    // pass for success or for the error code 1.
    int codigoDeSaida = -1;
};

// The lines are a title, the project's file name and the marker. The blanks around the title are
// deliberate, and the published test expects the application title "Demo", not the text of this
// line.
const QStringList DescritorValido = {"  Demostración  ", "Demo.vxp", MarcaDoDescritorDeInicio};

TEST(JanelaDeEspera, ControlsSitAtTheirDesignPlaces) {
    TfrmMain form("/opt/q/quillor", {});
    EXPECT_EQ(form.size(), QSize(291, 123));
    struct Controle {
        const char* nome;
        QRect geometria;
    };
    const Controle controles[] = {
        {"bevAguarde", {5, 5, 281, 91}},
        {"lblAguarde", {10, 10, 271, 81}},
        {"ProgressBar1", {5, 100, 281, 16}},
    };
    for (const Controle& controle : controles) {
        // Looks the controls up by object name, so the test also holds those names fixed. The form
        // is never shown here; the geometry compared is the one given when it was built.
        const QWidget* widget = form.findChild<QWidget*>(controle.nome);
        ASSERT_TRUE(widget) << controle.nome;
        EXPECT_EQ(widget->geometry(), controle.geometria) << controle.nome;
    }
    EXPECT_EQ(form.lblAguarde->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(form.lblAguarde->wordWrap());
    // Without the close button hint the wait window offers the user no button to close it with.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(Inicio, MissingProjectIsReportedUnlessTheCommandLineSilencesIt) {
    Player("quillor");
    struct Caso {
        QStringList parametros;
        bool avisa;
    };
    // Silence needs exactly the value 1: -s=2 still reports the missing project. The last of
    // several options decides, in both directions.
    const Caso casos[] = {
        {{"ausente"}, true},
        {{"ausente", "-s=1"}, false},
        {{"ausente", "-S=1"}, false},
        {{"ausente", "-s=0", "-s=1"}, false},
        {{"ausente", "-s=1", "-s=0"}, true},
        {{"ausente", "-s=2"}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.parametros.join(' ').toStdString());
        host.asked.clear();
        mensagens.clear();
        Executar("quillor", caso.parametros);
        if (caso.avisa) {
            ASSERT_EQ(mensagens.size(), 1);
            EXPECT_EQ(mensagens[0].titulo, "Error");
            // The parameter was "ausente": the message names the file after the extension was
            // added, and leaves out the folder.
            EXPECT_EQ(mensagens[0].texto, "La presentación ausente.vxp no fue hallada.");
            EXPECT_EQ(mensagens[0].icone, "imgErro");
        } else {
            EXPECT_TRUE(mensagens.isEmpty());
        }
        EXPECT_FALSE(apresentacao);
    }
}

TEST_F(Inicio, ProjectNamedOnTheCommandLineRunsFromItsOwnFolder) {
    Player("quillor");
    Escrever(pasta + "Demo Final.vxp", Projeto());
    // The lower-case name without extension must find "Demo Final.vxp", and the paths checked
    // below carry the spelling found on disk.
    Executar("quillor", {"demo final"});
    EXPECT_TRUE(mensagens.isEmpty());
    ASSERT_TRUE(apresentacao);
    EXPECT_EQ(apresentacao->projeto.ArquivoDoProjeto, pasta + "Demo Final.vxp");
    EXPECT_EQ(apresentacao->projeto.PastaDoProjeto, pasta);
    EXPECT_EQ(apresentacao->projeto.PastaBase, pasta);
    EXPECT_EQ(apresentacao->projeto.PastaDeDados, pasta + "%data%/");
    EXPECT_EQ(apresentacao->projeto.TituloDaJanela, "Ventas 2024");
    EXPECT_EQ(apresentacao->paginas, QStringList({"slide;", "slide;"}));
    // Compared as QDir because the current folder is reported without a final slash, while pasta
    // has one.
    EXPECT_EQ(QDir(apresentacao->pastaAtual), QDir(pasta));
    EXPECT_EQ(apresentacao->titulo, "Demo Final");
    EXPECT_TRUE(apresentacao->pastasDeExtracao.isEmpty());  // nothing is extracted
    // The presentation ran in the project's folder; after the run the process is back where it
    // started.
    EXPECT_EQ(QDir::currentPath(), pastaAnterior);
}

TEST_F(Inicio, FileThatIsNoProjectEndsAfterTheReadersMessage) {
    Player("quillor");
    Escrever(pasta + "notas.vxp", "Lista de compras\r\n");
    Executar("quillor", {"notas"});
    ASSERT_EQ(mensagens.size(), 1);
    // The text comes from the reader of the project. Exactly one box may appear, so the player
    // must end with the error code and add no message of its own.
    EXPECT_EQ(mensagens[0].texto, "Esta presentación no fue hecha con Vextrona.");
    EXPECT_FALSE(apresentacao);
    EXPECT_EQ(codigoDeSaida, 1);
    EXPECT_EQ(QDir::currentPath(), pastaAnterior);
}

// A project cut short, or with a page no program can show, is named in the
// player's own box, and the run ends with an error code.
TEST_F(Inicio, DamagedProjectIsReportedAndTheRunEndsWithAnErrorCode) {
    Player("quillor");
    // Three kinds of damage: a config line that stops after seven values, a page width of 69 in
    // place of 640, and a file that ends after its config line with neither fonts nor pages.
    const QByteArray danificados[] = {
        "Projeto do Vextrona\r\nconfig=2|2|96|640|480|0|1\r\nfontes=\r\n00000:slide=|\r\n",
        QByteArray(Projeto()).replace("|640|480|", "|69|480|"),
        "Projeto do Vextrona\r\nconfig=2|2|96|640|480|0|1|1|0|0|0|0|0|0||0||FFFFFF|\r\n",
    };
    for (const QByteArray& bytes : danificados) {
        SCOPED_TRACE(bytes.toStdString());
        host.asked.clear();
        mensagens.clear();
        Escrever(pasta + "rota.vxp", bytes);
        Executar("quillor", {"rota"});
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].titulo, "Error");
        EXPECT_EQ(mensagens[0].texto, "La presentación rota.vxp está dañada o no puede leerse.");
        EXPECT_FALSE(apresentacao);
        EXPECT_EQ(codigoDeSaida, 1);
    }
    // The same path with a whole project ends with 0, which shows that the code 1 above came from
    // the content and not from the name or the folder.
    Escrever(pasta + "rota.vxp", Projeto());
    Executar("quillor", {"rota"});
    EXPECT_EQ(codigoDeSaida, 0);
}

TEST_F(Inicio, PlayerWithoutArchiveShowsItsUsageAndLeavesNothingBehind) {
    // Both names reach the same end. With no parameters even quillor looks for a published
    // project, and the four zero bytes at the end of the copy say that there is none.
    const char* nomes[] = {"quillor", "show"};
    for (const char* nome : nomes) {
        SCOPED_TRACE(nome);
        Player(nome);
        mensagens.clear();
        host.asked.clear();
        Executar(nome, {});
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].titulo, "Quillor");
        EXPECT_EQ(mensagens[0].texto.split('\n'), Uso);
        EXPECT_EQ(mensagens[0].icone, "imgInform");
        EXPECT_TRUE(janelaVisivel);  // the wait window stays up behind the message
        EXPECT_FALSE(apresentacao);
        EXPECT_TRUE(Extracoes().isEmpty());
    }
}

TEST_F(Inicio, PublishedProjectIsExtractedPresentedFromTheExecutablesFolderAndRemoved) {
    Publicar("Mi Show", DescritorValido);
    Executar("Mi Show", {});
    EXPECT_TRUE(mensagens.isEmpty());
    ASSERT_TRUE(apresentacao);
    // An assertion and not an expectation, because the lines below take the first element of the
    // list.
    ASSERT_EQ(apresentacao->pastasDeExtracao.size(), 1);
    const QString extracao = temporaria + "/" + apresentacao->pastasDeExtracao[0] + "/";
    EXPECT_TRUE(apresentacao->pastasDeExtracao[0].startsWith('.'));
    // All the rights of group and others: the extraction folder must be open to its owner alone,
    // since it lies in a temporary folder that users may share.
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(apresentacao->permissoes & outros);
    EXPECT_EQ(apresentacao->projeto.ArquivoDoProjeto, extracao + "Demo.vxp");
    EXPECT_EQ(apresentacao->projeto.PastaBase, extracao);
    EXPECT_EQ(apresentacao->projeto.PastaDeDados, extracao + "%data%/");
    EXPECT_EQ(apresentacao->projeto.TituloDaJanela, "Ventas 2024");
    EXPECT_EQ(apresentacao->paginas, QStringList({"slide;", "slide;"}));
    // Two folders are in play. The project and its data are read from the extraction, while the
    // project's folder and the current folder are those of the executable, so files that the user
    // keeps beside the program are still found there.
    EXPECT_EQ(apresentacao->projeto.PastaDoProjeto, pasta);
    EXPECT_EQ(QDir(apresentacao->pastaAtual), QDir(pasta));
    EXPECT_EQ(apresentacao->titulo, "Demo");
    // The descriptor is gone; the project was copied up beside its data.
    EXPECT_EQ(apresentacao->arquivosDeDados, QStringList({"demo.vxp", "foto.txt"}));
    // Value and maximum of the bar: three steps for the three files in the archive, all of them
    // done.
    EXPECT_EQ(progresso, std::make_pair(3, 3));
    EXPECT_TRUE(Extracoes().isEmpty());
    EXPECT_EQ(QDir::currentPath(), pastaAnterior);
}

// A descriptor that names no project of the archive is a damaged program.
TEST_F(Inicio, DescriptorIsReadWithEitherLineEndAndNamesOnlyAFileInsideTheFolder) {
    struct Caso {
        QString linha1;
        QString fimDeLinha;
        bool apresenta;
    };
    // Of a path only the last name counts, with either kind of slash, and its case is ignored:
    // "../../Demo.vxp" and "c:\proyectos\Demo.vxp" both present the extracted Demo.vxp. A line of
    // ".." or an empty one leaves no file name, and the program is reported as damaged.
    const Caso casos[] = {
        {"Demo.vxp", "\n", true},
        {"demo.VXP", "\r\n", true},
        {"../../Demo.vxp", "\r\n", true},
        {"c:\\proyectos\\Demo.vxp", "\r\n", true},
        {"..", "\r\n", false},
        {"", "\r\n", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha1.toStdString());
        // Without this the presentation of an earlier row would still be there and the rows that
        // must not present would fail.
        apresentacao.reset();
        mensagens.clear();
        host.asked.clear();
        Publicar("show", {"Demo", caso.linha1, MarcaDoDescritorDeInicio}, caso.fimDeLinha);
        Executar("show", {});
        ASSERT_EQ(apresentacao.has_value(), caso.apresenta);
        const QStringList esperadas =
            caso.apresenta ? QStringList() : QStringList{"El archivo ejecutable está dañado."};
        QStringList vistas;
        for (const auto& pergunta : host.asked) vistas << pergunta.text;
        EXPECT_EQ(vistas, esperadas);
        if (caso.apresenta) {
            // The project must lie directly in the extraction folder, so the "../../" of the
            // descriptor has led nowhere else.
            EXPECT_EQ(QFileInfo(apresentacao->projeto.ArquivoDoProjeto).path(),
                      temporaria + "/" + apresentacao->pastasDeExtracao[0]);
        }
        EXPECT_TRUE(Extracoes().isEmpty());
    }
}

TEST_F(Inicio, ForeignMarkerIsRefused) {
    const QString marcas[] = {"00000000", "", "5e7a0b1d"};
    for (const QString& marca : marcas) {
        SCOPED_TRACE(marca.toStdString());
        mensagens.clear();
        host.asked.clear();
        // Archive and project are whole and only the marker is wrong, so the refusal has a text of
        // its own, different from that of a damaged archive. The folder extracted to reach the
        // descriptor must be gone as well.
        Publicar("show", {"Demo", "Demo.vxp", marca});
        Executar("show", {});
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].titulo, "Error");
        EXPECT_EQ(mensagens[0].texto, "Proyecto ejecutable inválido.");
        EXPECT_EQ(mensagens[0].icone, "imgErro");
        EXPECT_FALSE(apresentacao);
        EXPECT_TRUE(Extracoes().isEmpty());
    }
}

TEST_F(Inicio, MarkerIsComparedUpperCased) {
    Publicar("show", {"Demo", "Demo.vxp", QString(MarcaDoDescritorDeInicio).toLower()});
    Executar("show", {});
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_TRUE(apresentacao);
}

TEST_F(Inicio, DamagedArchiveIsReportedAndNothingIsPresented) {
    using Estrago = std::function<void(QByteArray&)>;
    // The offsets follow from Player: 3000 filler bytes and a four-byte number put the archive's
    // magic at 3004, and it is 11 bytes long. The second damage removes 30 bytes starting 40
    // before the end, so the last 10 stay in place and the gap lies inside the archive.
    const Estrago estragos[] = {
        // the magic no longer matches
        [](QByteArray& b) { b.replace(3004, 11, "XXXXXXXXXXX"); },
        // the entries end early
        [](QByteArray& b) { b.remove(b.size() - 40, 30); },
    };
    for (const Estrago& estragar : estragos) {
        mensagens.clear();
        host.asked.clear();
        Publicar("show", DescritorValido);
        QFile arquivo(pasta + "show");
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        QByteArray bytes = arquivo.readAll();
        arquivo.close();
        // Confirms the layout before anything is damaged; if the archive moved, the first damage
        // would overwrite other bytes and the test would no longer try what it means to.
        ASSERT_EQ(bytes.mid(3004, 11), "VEXCOMPRESS");
        estragar(bytes);
        Escrever(pasta + "show", bytes);
        Executar("show", {});
        ASSERT_EQ(mensagens.size(), 1);
        EXPECT_EQ(mensagens[0].titulo, "Error");
        EXPECT_EQ(mensagens[0].texto, "El archivo ejecutable está dañado.");
        EXPECT_EQ(mensagens[0].icone, "imgErro");
        EXPECT_FALSE(apresentacao);
        EXPECT_TRUE(Extracoes().isEmpty());
    }
}

TEST_F(Inicio, NoTemporaryFolderMeansNoResourcesToRun) {
    Publicar("show", DescritorValido);
    // A temporary folder that is a plain file holds no folder: the system
    // folders cannot be resolved, and nothing is extracted anywhere else.
    Escrever(casa.home + "/arquivo", "x");
    // Set after publishing, so the archive is whole and the message can only come from the missing
    // folder. TearDown puts the old value back.
    qputenv("TMPDIR", (casa.home + "/arquivo").toLocal8Bit());
    Executar("show", {});
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_EQ(mensagens[0].titulo, "Error");
    EXPECT_EQ(mensagens[0].texto, "No existen recursos para ejecutar Vextrona.");
    EXPECT_FALSE(apresentacao);
}

TEST_F(Inicio, ScreensaverCopyRunsThePublishedProjectInScreensaverMode) {
    Publicar("show.scr", DescritorValido);
    // The parameter names a project, but the file is not called quillor, so it is not read and the
    // published project runs.
    Executar("show.scr", {"demo"});
    ASSERT_TRUE(apresentacao);
    EXPECT_TRUE(apresentacao->projeto.ModoProtetorDeTela);
}

TEST_F(Inicio, WaitWindowShowsTheMessageFileOrNothingWhenItIsEmpty) {
    struct Caso {
        const char* msg;  // nullptr: no file
        bool visivel;
    };
    // A null pointer writes no file and gives the default text; an empty string writes an empty
    // file, which means no text and so no window.
    const Caso casos[] = {{nullptr, true}, {"", false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.msg ? "empty .msg" : "no .msg");
        QFile::remove(pasta + "show.msg");
        if (caso.msg) Escrever(pasta + "show.msg", caso.msg);
        // A copy without an archive always ends in the usage message, and it is on that message
        // that the callback records whether the wait window is visible.
        Player("show");
        Executar("show", {});
        EXPECT_EQ(janelaVisivel, caso.visivel);
    }
}

// A project of one page of half a second with its sound (a file or none)
// and one object.
void GravarProjetoDeUmaPagina(const QString& projeto, const QString& som, const QString& objeto) {
    // The object's line carries the same number, 00000, as the slide line, which puts it on that
    // page. An empty som leaves the sound's field empty. The ASSERT ends this helper only, not the
    // test that calls it.
    ASSERT_TRUE(ansi::writeTextFile(
        projeto, {"Projeto do Vextrona", "config=2|2|96|320|240|0|1|1|0|1|0|0|1|1|Show|1||000000|",
                  "fontes=",
                  "00000:slide=003366|66CCFF|1||2|0|0|0|FFFFFF|0|FFFFFF|0|3|500|3|1|5|0|" + som +
                      "|0||0||0|||",
                  "00000:" + objeto}));
}

// The player itself on the project, offscreen, with the variables given and
// run by the command given, if any: it must end by itself, with 0. Its
// standard error, where each message box writes its line under
// VEX_DIALOGS=auto.
QString ApresentadoAteOFim(const QString& projeto, const QStringList& variaveis,
                           QStringList comando = {}) {
    QProcess player;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    ambiente.insert("VEX_DIALOGS", "auto");
    // Splits at the first equals sign only: the name is the part before it and the rest is the
    // value, even if it holds further equals signs.
    for (const QString& variavel : variaveis)
        ambiente.insert(variavel.section('=', 0, 0), variavel.section('=', 1));
    player.setProcessEnvironment(ambiente);
    comando << VEX_PLAYER << projeto;
    // With no command the first element is the player itself; otherwise it is the command, and the
    // player and the project follow as its last arguments. The list is passed by reference, so
    // start sees it after takeFirst has removed the program from it.
    player.start(comando.takeFirst(), comando);
    // The limit is there for a player that hangs. The page lasts half a second, so a normal run
    // ends long before it.
    EXPECT_TRUE(player.waitForFinished(60000));
    const QString erros = QString::fromLocal8Bit(player.readAllStandardError());
    EXPECT_EQ(player.exitStatus(), QProcess::NormalExit) << erros.toStdString();
    EXPECT_EQ(player.exitCode(), 0) << erros.toStdString();
    return erros;
}

// The player itself, where Qt's media finds no backend to load (here none of
// the name asked for): a page with a sound and a video is presented silent
// and empty to its end, and nothing is said but what the pages ask.
TEST(SemBackendDeMidia, APageWithASoundAndAVideoIsPresentedToItsEnd) {
    testing_fakes::TemporaryHome casa;
    const QString dados = casa.home + "/%data%/";
    ASSERT_TRUE(QDir().mkpath(dados));
    ASSERT_TRUE(QFile::copy(
        testing_fakes::caminhoDoRepositorio("resources/sample/demo__%data%/campana.wav"),
        dados + "campana.wav"));
    // Makes a one-second test picture of 64 by 48, the size that the video object below is given,
    // so no video has to be kept among the sample files.
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-f", "lavfi", "-i", "testsrc=s=64x48:d=1",
                            "-c:v", "mjpeg", dados + "filme.avi"});
    ASSERT_TRUE(ffmpeg.waitForFinished(30000));
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    const QString projeto = casa.home + "/show.vxp";
    GravarProjetoDeUmaPagina(projeto, "%data%\\campana.wav",
                             "video0001=%data%\\filme.avi|10|10|64|48|1|1|1|");

    const QString erros = ApresentadoAteOFim(projeto, {"QT_MEDIA_BACKEND=ninguno"});
    // With MultilineOption the ^ matches at the start of each line and not just of the whole text,
    // so a bracketed line anywhere in the output is found.
    EXPECT_FALSE(erros.contains(QRegularExpression("^\\[", QRegularExpression::MultilineOption)))
        << erros.toStdString();
}

// Where the web engine cannot make its shared memory (/dev/shm read-only,
// here in a mount namespace of the test's own), it would end the player at
// the first web page: the presentation goes on without the page, to its end,
// and a line says why.
TEST(SemMemoriaCompartilhada, APageWithAWebPageIsPresentedToItsEndWithoutIt) {
    // Covers /dev/shm with an empty read-only file system and goes on only if writing there really
    // fails. sh -c takes the next argument as $0 and the rest as $@, so the player becomes $0 and
    // the project its argument. exec replaces the shell, and the exit code the test reads is the
    // player's own.
    const QString somenteLeitura = QStringLiteral(
        "mount -t tmpfs -o ro tmpfs /dev/shm && ! touch /dev/shm/x 2> /dev/null && "
        "exec \"$0\" \"$@\"");
    // A trial with the command "true" in the player's place. Where the system refuses such a
    // namespace or the mount, the test is skipped, since a failure would say nothing about the
    // player.
    if (QProcess::execute("unshare", {"-rm", "sh", "-c", somenteLeitura, "true"}) != 0)
        GTEST_SKIP() << "no mount namespace of a user namespace here";
    testing_fakes::TemporaryHome casa;
    const QString pagina = casa.home + "/pagina.htm";
    QFile arquivo(pagina);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly) && arquivo.write("<p>hola</p>") > 0);
    // Closed before the player starts, so that the page is on disk when the other process reads
    // it.
    arquivo.close();
    const QString projeto = casa.home + "/web.vxp";
    GravarProjetoDeUmaPagina(projeto, "",
                             "browser0001=" + pagina + "|10|10|200|150|C0C0C0|1|3|1|1|1|1|");

    // The namespace makes the player root, where the engine's sandbox is off.
    const QString erros = ApresentadoAteOFim(projeto, {"QTWEBENGINE_DISABLE_SANDBOX=1"},
                                             {"unshare", "-rm", "sh", "-c", somenteLeitura});
    EXPECT_TRUE(erros.contains("The web engine cannot make its shared memory in /dev/shm"))
        << erros.toStdString();
}

}  // namespace

TEST_F(Inicio, StartUpGivesTheOwnDialogsTheirCaptionsAndPalette) {
    // Captions and palette are process-wide and an earlier test may have filled them already.
    // Clearing both first makes sure that what is found below was set by this start-up.
    EstadoDoSeletor = {};
    PaletaDeCores.fill(0);
    Player("quillor");
    // A missing project with its message silenced is a short run with neither box nor
    // presentation, and the captions and the palette must be set even then.
    Executar("quillor", {"ausente", "-s=1"});
    EXPECT_EQ(EstadoDoSeletor.Legendas.TituloDoSeletorDePastas, "Seleccione el directorio");
    EXPECT_EQ(EstadoDoSeletor.Legendas.PreVisualizar, "&Pre-visualización");
    EXPECT_EQ(EstadoDoSeletor.Legendas.Cancelar, "&Cancelar");
    // One colour other than zero is enough, as the palette was all zeros before the run.
    EXPECT_TRUE(std::any_of(PaletaDeCores.begin(), PaletaDeCores.end(),
                            [](uint32_t cor) { return cor != 0; }));
}
