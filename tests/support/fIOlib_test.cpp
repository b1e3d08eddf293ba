/*
 * Runs the copy, delete, file size, registry, volume, memo, rectangle and pointer routines against
 * real temporary folders and fake devices, checking what they leave behind as well as what they
 * return. The disk tests share a fixture that gives each one a fresh folder and a dialog host,
 * which answers questions from a list and records them. The fakes are not passed to the routines
 * under test, so they must be declared before the call they are to influence. Small helpers write,
 * read and list files so that a test can compare the disk before and after.
 */
#include "support/fIOlib.h"

#include "platform/machine.h"
#include "platform/sysfolders.h"
#include "support/fMsgdlg.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/common/imagecompare.h"
#include "tests/common/pointerfake.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using testing_fakes::FakeModalHost;

namespace {

// Compared for equality with the recorded question, so one changed character fails a test. The two
// texts also tell the steps apart: this one belongs to a target that cannot be created, the next
// to a write that fails midway.
const QString ErroDestino =
    QStringLiteral("Problemas ao criar o arquivo destino. Deseja repetir a operação ???");
const QString ErroGravacao =
    QStringLiteral("Problemas durante a gravação do arquivo. Deseja repetir a operação ???");

// ASSERT_TRUE returns from this void helper alone; the calling test goes on with the failure
// recorded. Old content is truncated, and the data reaches the file when f closes at the end of
// the scope.
void Gravar(const QString& caminho, const QByteArray& dados) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
    f.write(dados);
}

// The marker keeps a missing file apart from an empty one, which matters where a test expects an
// empty target.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

// Random bytes make a dropped, repeated or swapped block show up when the copy is compared with
// its source.
QByteArray Aleatorio(int tamanho) {
    QByteArray dados(tamanho, '\0');
    for (char& c : dados) c = char(QRandomGenerator::global()->bounded(256));
    return dados;
}

// Hidden entries and broken links, which QDir lists under System, are included so that a stray
// temporary file cannot go unnoticed. Sorting by name allows comparison with a fixed list.
QStringList Conteudo(const QString& pasta) {
    return QDir(pasta).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every question of the copy is answered by script; captions as the
// programs set them.
class Arquivos : public ::testing::Test {
protected:
    // An unusable temporary folder stops the test here, before its body runs. The captions are set
    // again for each test, and the floppy test relies on "&No".
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        DefinirLegendasDosBotoes("&Aceptar", "&Cancelar", "&Sí", "&No", "&Repetir");
    }
    QString Em(const QString& nome) const { return pasta.filePath(nome); }
    // Removed with its contents when the fixture is destroyed, so tests cannot see each other's
    // files.
    QTemporaryDir pasta;
    // A test fills the answers before the call and reads the recorded questions after it. In these
    // tests answer 6 leads to another attempt and 7 gives up.
    FakeModalHost perguntas;
};

}  // namespace

// --- system folders and registry ------------------------------------------------------

TEST(PastasDoSistema, ComeFromThePlatformWithTheirCaseAndAClosingSlash) {
    // Has to exist before the folders are initialized, because the expected paths are built from
    // its home directory.
    testing_fakes::TemporaryHome casa;
    ASSERT_TRUE(InicializarPastasDoSistema());
    const QString dados = casa.home + "/.local/share/";
    EXPECT_EQ(PastaDoWindows, dados + "vextrona/windows/");
    EXPECT_EQ(PastaDoSistema, dados + "vextrona/system/");
    EXPECT_EQ(PastaTemporaria, QDir::tempPath() + "/");
    EXPECT_EQ(PastaDeFontes, dados + "fonts/");
    EXPECT_EQ(PastaDeDocumentos, casa.home + "/Documents/");
    EXPECT_EQ(PastaDeProgramas, "/opt/");
    FinalizarPastasDoSistema();
    // Pointers let the loop inspect the global strings themselves; after finalizing, none of the
    // six may keep its old path.
    for (const QString* pasta : {&PastaDoWindows, &PastaDoSistema, &PastaTemporaria, &PastaDeFontes,
                                 &PastaDeDocumentos, &PastaDeProgramas})
        EXPECT_TRUE(pasta->isEmpty());
}

TEST(LerValorDoRegistro, GivesTextsAndNumbersOrThePlatformMessage) {
    testing_fakes::TemporaryHome casa;
    using platform::RegistryRoot;
    using Type = platform::RegistryValue::Type;
    const QString chave = QStringLiteral("Control Panel\\Desktop");
    // Values are written through the platform layer and read back through the routine under test,
    // so the conversion to a variant is what gets checked.
    ASSERT_EQ(platform::writeRegistryValue(RegistryRoot::CurrentUser, chave, "Wallpaper",
                                           {Type::String, "/img/a.bmp", 0, {}}),
              platform::RegistryOk);
    ASSERT_EQ(platform::writeRegistryValue(RegistryRoot::CurrentUser, chave, "Vezes",
                                           {Type::Integer, {}, 12, {}}),
              platform::RegistryOk);

    QVariant valor;
    ASSERT_TRUE(LerValorDoRegistro(RegistryRoot::CurrentUser, chave, "Wallpaper", valor));
    // The type is checked besides the value because QVariant converts on demand: a number
    // delivered as the text "12" would still pass toInt().
    EXPECT_EQ(valor.typeId(), QMetaType::QString);
    EXPECT_EQ(valor.toString(), "/img/a.bmp");
    ASSERT_TRUE(LerValorDoRegistro(RegistryRoot::CurrentUser, chave, "Vezes", valor));
    EXPECT_EQ(valor.typeId(), QMetaType::Int);
    EXPECT_EQ(valor.toInt(), 12);

    QString erro;
    // Two failures with different messages: here the key itself is missing, while below the key
    // exists and just the value is absent.
    EXPECT_FALSE(LerValorDoRegistro(RegistryRoot::CurrentUser, "Nada", "x", valor, &erro));
    EXPECT_EQ(erro, platform::registryErrorText(platform::RegistryKeyNotFound));
    EXPECT_FALSE(LerValorDoRegistro(RegistryRoot::CurrentUser, chave, "Nada", valor, &erro));
    EXPECT_EQ(erro, platform::registryErrorText(platform::RegistryCannotRead));
}

// --- copying ------------------------------------------------------------------------------

TEST_F(Arquivos, CopyIntoAFolderKeepsTheNameAndLeavesTheSourceAlone) {
    const QByteArray dados = Aleatorio(25000);  // three blocks
    Gravar(Em("Foto.JPG"), dados);
    // With a read-only source, a copy that asks for write access or alters the permissions would
    // be noticed.
    QFile::setPermissions(Em("Foto.JPG"), QFile::ReadOwner | QFile::ReadGroup);
    // Read back instead of reusing the flags set above, since Qt may also report the current
    // user's permissions alongside the owner's.
    const QFile::Permissions antes = QFile::permissions(Em("Foto.JPG"));
    QDir(pasta.path()).mkdir("Saida");
    testing_fakes::FakePump bomba;
    bool ocupado = true;
    // The flag starts true and is and-ed at each pump, so a single pump without the wait cursor
    // turns it false for good. It would also stay true without any pump, which is why the count is
    // checked too.
    bomba.onPump = [&] {
        ocupado = ocupado && QGuiApplication::overrideCursor() &&
                  QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };

    for (const QString& destino : {Em("Saida") + "/", Em("Saida") + "\\"}) {
        // Removes the copy of the previous round; otherwise the backslash round could pass on the
        // file left by the slash round.
        QFile::remove(Em("Saida/Foto.JPG"));
        ASSERT_TRUE(CopiarArquivo(Em("Foto.JPG"), destino)) << destino.toStdString();
        EXPECT_EQ(Ler(Em("Saida/Foto.JPG")), dados);
    }
    EXPECT_GE(bomba.count, 3);  // the window stays alive between blocks
    EXPECT_TRUE(ocupado);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QFile::permissions(Em("Foto.JPG")), antes);
    EXPECT_TRUE(perguntas.asked.isEmpty());
}

TEST_F(Arquivos, EmptyFileGivesAnEmptyTargetThatReplacesTheOldOneWhole) {
    Gravar(Em("vazio.txt"), QByteArray());
    // An empty source writes no byte over the old text, so this text disappears only if the target
    // is really replaced or truncated.
    Gravar(Em("alvo.txt"), "conteudo antigo, mais longo");
    ASSERT_TRUE(CopiarArquivo(Em("vazio.txt"), Em("alvo.txt")));
    EXPECT_EQ(Ler(Em("alvo.txt")), QByteArray());
    Gravar(Em("curto.txt"), "novo");
    ASSERT_TRUE(CopiarArquivo(Em("curto.txt"), Em("alvo.txt")));
    EXPECT_EQ(Ler(Em("alvo.txt")), "novo");
    // The exact listing also proves that no intermediate file stays beside the target.
    EXPECT_EQ(Conteudo(pasta.path()), QStringList({"alvo.txt", "curto.txt", "vazio.txt"}));
}

TEST_F(Arquivos, RefusesAMissingSourceAndCopyingAFileOntoItself) {
    Gravar(Em("a.txt"), "dados");
    ASSERT_TRUE(QFile::link(Em("a.txt"), Em("elo.txt")));
    // The folder must exist, or the system could not resolve "sub/../a.txt" to a.txt and that case
    // would test a missing path instead.
    QDir(pasta.path()).mkdir("sub");
    // After the missing source come four ways to name the source as its own target: the same path,
    // a detour through "sub/..", a link to it, and a link copied into its own folder, where
    // keeping the name leads back to the link.
    struct Caso {
        QString origem, destino;
    } casos[] = {
        {Em("nada.txt"), Em("b.txt")},       {Em("a.txt"), Em("a.txt")},
        {Em("a.txt"), Em("sub/../a.txt")},   {Em("a.txt"), Em("elo.txt")},
        {Em("elo.txt"), pasta.path() + "/"},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(CopiarArquivo(c.origem, c.destino)) << c.destino.toStdString();
        // Checked after each refusal, because opening the target before noticing that it is the
        // source would already have emptied a.txt.
        EXPECT_EQ(Ler(Em("a.txt")), "dados");
    }
    EXPECT_FALSE(QFile::exists(Em("b.txt")));
    EXPECT_TRUE(perguntas.asked.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Arquivos, FloppyTargetWithoutADiskAsksUntilTheUserGivesUp) {
    Gravar(Em("a.txt"), "dados");
    // The first answer requests another attempt, which fails again, and the second gives up: hence
    // two recorded questions and a false result.
    perguntas.answers = {{6, {}}, {7, {}}};
    EXPECT_FALSE(CopiarArquivo(Em("a.txt"), "a:\\saida.txt"));
    ASSERT_EQ(perguntas.asked.size(), 2);
    for (const platform::ModalPrompt& p : perguntas.asked) {
        EXPECT_EQ(p.title, "Erro");
        EXPECT_EQ(p.text, ErroDestino);
        EXPECT_EQ(p.defaultResult, 7);  // kind 10 answers No to Enter
        // The caption set as "&No" is expected here without its accelerator mark.
        EXPECT_EQ(p.defaultCaption, "No");
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

namespace {

// The disk refuses bytes beyond `bytes`, as a full disk would.
class LimiteDeArquivo {
public:
    // The old limits are saved before anything changes. SIGXFSZ must be ignored before the limit
    // drops, as its default action would end the process; ignored, the write simply fails. Only
    // the soft limit is lowered, so an unprivileged process can raise it again. The limit holds
    // for the whole process, so large source files must be written beforehand.
    explicit LimiteDeArquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{bytes, antes_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeArquivo() { Liberar(); }
    // May run more than once: a test can lift the limit early, and the destructor then sets the
    // same saved values again.
    void Liberar() { setrlimit(RLIMIT_FSIZE, &antes_); }

private:
    rlimit antes_{};
};

}  // namespace

TEST_F(Arquivos, FailedWriteAbandonedLeavesTheOldTargetAndNoStrayFile) {
    const QByteArray dados = Aleatorio(30000);
    Gravar(Em("grande.bin"), dados);
    Gravar(Em("alvo.bin"), "antigo");
    perguntas.answers = {{7, {}}};
    {
        // The source of 30000 bytes already exists, so the limit hits the copy, which breaks off
        // after at most 4096 bytes in a file.
        LimiteDeArquivo disco(4096);
        EXPECT_FALSE(CopiarArquivo(Em("grande.bin"), Em("alvo.bin")));
    }
    ASSERT_EQ(perguntas.asked.size(), 1);
    EXPECT_EQ(perguntas.asked[0].text, ErroGravacao);
    // The old content survives a failed write, so the target must not be touched until the new
    // data is complete.
    EXPECT_EQ(Ler(Em("alvo.bin")), "antigo");
    EXPECT_EQ(Conteudo(pasta.path()), QStringList({"alvo.bin", "grande.bin"}));
}

TEST_F(Arquivos, RetryAfterTheDiskRecoversWritesEveryByteOnce) {
    const QByteArray dados = Aleatorio(30000);
    Gravar(Em("grande.bin"), dados);
    LimiteDeArquivo disco(4096);
    perguntas.answers = {{6, {}}};
    // Lifts the limit while the question is being handled, so the attempt requested by answer 6
    // finds room.
    perguntas.inspect = [&](QDialog&) { disco.Liberar(); };
    EXPECT_TRUE(CopiarArquivo(Em("grande.bin"), Em("copia.bin")));
    EXPECT_EQ(perguntas.asked.size(), 1);
    // Bytes written before the failure must be neither repeated nor skipped by the second attempt;
    // random data makes either visible.
    EXPECT_EQ(Ler(Em("copia.bin")), dados);
}

// --- deleting ------------------------------------------------------------------------------

TEST_F(Arquivos, DeletesTheWholeTreeButNeverFollowsLinks) {
    QDir raiz(pasta.path());
    raiz.mkpath("fora/guardado");
    Gravar(Em("fora/guardado/x.txt"), "x");
    Gravar(Em("fora/solto.txt"), "y");
    raiz.mkpath("Alvo/Sub/Fundo");
    // The tree collects awkward entries: a hidden file, a read-only file, nested folders, and
    // links to a folder, to a file and to nothing. One entry missed would keep its folder from
    // being removed.
    Gravar(Em("Alvo/.oculto"), "o");
    Gravar(Em("Alvo/Sub/so-leitura.txt"), "r");
    QFile::setPermissions(Em("Alvo/Sub/so-leitura.txt"), QFile::ReadOwner);
    Gravar(Em("Alvo/Sub/Fundo/f.txt"), "f");
    ASSERT_TRUE(QFile::link(Em("fora/guardado"), Em("Alvo/Sub/elo-pasta")));
    ASSERT_TRUE(QFile::link(Em("fora/solto.txt"), Em("Alvo/elo-arquivo")));
    // QFileInfo::exists() is false for a broken link, so a deletion relying on it would leave this
    // entry behind.
    ASSERT_TRUE(QFile::link(Em("nada"), Em("Alvo/elo-quebrado")));
    testing_fakes::FakePump bomba;

    ExcluirPasta(Em("Alvo") + "/");
    EXPECT_FALSE(QFileInfo::exists(Em("Alvo")));
    // Reached through elo-pasta, this file would be lost if the deletion descended into links
    // instead of removing the links themselves.
    EXPECT_EQ(Ler(Em("fora/guardado/x.txt")), "x");
    EXPECT_EQ(Ler(Em("fora/solto.txt")), "y");
    // The tree holds six files and links, so one pump for each of them is enough to meet this
    // bound.
    EXPECT_GE(bomba.count, 6);
}

TEST_F(Arquivos, RefusesTheHomeFolderWhatHoldsItAndAFolderReachedByALink) {
    testing_fakes::TemporaryHome casa;
    Gravar(casa.home + "/guardado.txt", "g");
    QDir(casa.home).mkdir("sub");
    QDir(pasta.path()).mkdir("real");
    Gravar(Em("real/r.txt"), "r");
    ASSERT_TRUE(QFile::link(Em("real"), Em("elo")));
    const QString acima = QFileInfo(casa.home).absolutePath();
    // The forms differ in how the danger is hidden: "/sub/.." must be resolved before it is
    // recognized as home, the parent folder would take home with it, and a slash after a link
    // makes the system follow it.
    for (const QString& recusada :
         {casa.home, casa.home + "/", casa.home + "/sub/..", acima, Em("elo"), Em("elo") + "/"}) {
        ExcluirPasta(recusada);
        EXPECT_EQ(Ler(casa.home + "/guardado.txt"), "g") << recusada.toStdString();
        EXPECT_EQ(Ler(Em("real/r.txt")), "r") << recusada.toStdString();
    }
    EXPECT_TRUE(QFileInfo(Em("elo")).isSymLink());
    for (const QString curta : {"", "   ", "c:\\", "C:", "d:\\", "/"}) ExcluirPasta(curta);
}

TEST_F(Arquivos, FileSizeOfTheFirstMatchIgnoringCase) {
    // The sizes differ so that the result reveals which file matched. "*.txt" fits both names and
    // has to give 3, from a.txt; "b.txt" gives 5 although the file is named in capitals.
    Gravar(Em("a.txt"), "123");
    Gravar(Em("B.TXT"), "12345");
    EXPECT_EQ(ObterTamanhoDoArquivo(Em("a.txt")), 3);
    EXPECT_EQ(ObterTamanhoDoArquivo(Em("b.txt")), 5);
    EXPECT_EQ(ObterTamanhoDoArquivo(Em("*.txt")), 3);
    EXPECT_EQ(ObterTamanhoDoArquivo(pasta.path() + "\\B.*"), 5);
    EXPECT_EQ(ObterTamanhoDoArquivo(Em("nada.txt")), 0);
}

// --- machine ---------------------------------------------------------------------------------

namespace {

// Installs itself as the machine while it lives, without handing over ownership. The destructor
// leaves no machine installed rather than the previous one, so two instances must not overlap.
class FakeMachine final : public platform::Machine {
public:
    FakeMachine() { platform::setMachine(this); }
    ~FakeMachine() override { platform::setMachine(nullptr); }
    QString userName() override { return "Fulano"; }
    // An unlisted number yields an empty string, which stands for a drive that is not there.
    QString driveRoot(int drive) override { return drives.value(drive); }
    QString cdDriveRoot() override { return cd; }
    bool volumeSerial(const QString& root, uint32_t& serial) override {
        // Testing for the key first keeps an unknown volume apart from one whose stored serial is
        // zero; on failure the output is left untouched.
        if (!serials.contains(root)) return false;
        serial = serials.value(root);
        return true;
    }
    QString volumeLabel(const QString& root) override { return labels.value(root); }
    bool isOnline() override { return online; }

    QMap<int, QString> drives;
    QString cd;
    QMap<QString, uint32_t> serials;
    QMap<QString, QString> labels;
    bool online = false;
};

}  // namespace

TEST(Volumes, SerialAndLabelByDriveLetterOrFolder) {
    FakeMachine maquina;
    maquina.drives = {{3, "/"}};
    // Serials are expected as uppercase hexadecimal without leading zeros: 0x00ABC123 becomes
    // "ABC123". The label of 80 characters is expected cut to 64.
    maquina.serials = {{"/", 0x00ABC123u}, {"/media/cd/", 0x1A2B3C4Du}};
    maquina.labels = {{"/", QString(80, u'R')}, {"/media/cd/", "FOTOS"}};
    // The letter c in any of its spellings leads to drive 3, while a path is used as the root
    // itself. An unlisted drive, an unknown folder, an empty name and a digit give serial "0" and
    // no label.
    struct Caso {
        QString unidade, serie, rotulo;
    } casos[] = {
        {"c", "ABC123", QString(64, u'R')},
        {"C:", "ABC123", QString(64, u'R')},
        {"c:\\", "ABC123", QString(64, u'R')},
        {"/media/cd/", "1A2B3C4D", "FOTOS"},
        {"d", "0", ""},
        {"/sem/volume/", "0", ""},
        {"", "0", ""},
        {"1", "0", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ObterNumeroDeSerieDoVolume(c.unidade), c.serie) << c.unidade.toStdString();
        EXPECT_EQ(ObterRotuloDoVolume(c.unidade), c.rotulo) << c.unidade.toStdString();
    }
}

TEST(Volumes, DiskProbeLeavesNothingBehind) {
    FakeMachine maquina;
    QTemporaryDir disquete;
    // Drive 1 is a writable folder, drive 2 points to a folder that does not exist, and drive 4,
    // used below, is not listed at all.
    maquina.drives = {{1, disquete.path() + "/"}, {2, disquete.path() + "/nada/"}};
    EXPECT_TRUE(TestarGravacaoNoDisco(1));
    EXPECT_TRUE(Conteudo(disquete.path()).isEmpty());
    EXPECT_FALSE(TestarGravacaoNoDisco(2));
    EXPECT_FALSE(TestarGravacaoNoDisco(4));
}

TEST(Maquina, AnswersAsTheNTFamily) {
    TVersaoDoWindows versao;
    ASSERT_TRUE(ObterVersaoDoWindows(versao));
    EXPECT_EQ(versao.Tamanho, 148u);
    EXPECT_EQ(versao.Plataforma, 2u);
    EXPECT_EQ(ObterPlataformaDoWindows(), 2);
}

TEST(ObterPosicaoNoMemo, LineAndColumnOfTheSelectionStart) {
    QPlainTextEdit memo;
    memo.setPlainText("ab\ncde\nf");
    struct Caso {
        int ancora, posicao, linha, coluna;
    } casos[] = {{0, 0, 0, 0}, {5, 5, 1, 2}, {6, 3, 1, 0}, {8, 8, 2, 1}};
    for (const Caso& c : casos) {
        QTextCursor cursor(memo.document());
        // The first call moves anchor and cursor together; the second moves the cursor alone and
        // so creates the selection.
        cursor.setPosition(c.ancora);
        cursor.setPosition(c.posicao, QTextCursor::KeepAnchor);
        memo.setTextCursor(cursor);
        int linha = -1, coluna = -1;
        ObterPosicaoNoMemo(memo, linha, coluna);
        EXPECT_EQ(linha, c.linha) << c.posicao;
        EXPECT_EQ(coluna, c.coluna) << c.posicao;
    }
}

// --- rectangles -------------------------------------------------------------------------------

namespace {
// Both corners belong to the QRect, so Ret(0, 0, 10, 10) is 11 pixels wide and right() is 10.
QRect Ret(int esquerda, int topo, int direita, int base) {
    return QRect(QPoint(esquerda, topo), QPoint(direita, base));
}
}  // namespace

TEST(Retangulos, PointTestIncludesEveryEdge) {
    const QRect r = Ret(0, 0, 10, 10);
    struct Caso {
        int x, y;
        bool dentro;
    } casos[] = {{0, 0, true},   {10, 10, true}, {10, 0, true},  {5, 5, true},
                 {11, 5, false}, {-1, 5, false}, {5, 11, false}, {5, -1, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(VerificarPontoNoRetangulo(c.x, c.y, r), c.dentro) << c.x << "," << c.y;
}

TEST(Retangulos, OverlapIsACornerOfAInsideBWithoutBsFarEdges) {
    // The relation is not symmetric. With A ending and B starting at (10, 10), A's corner lies on
    // B's near edges and counts; with the two swapped, it lies on B's far edges and does not.
    struct Caso {
        QRect a, b;
        bool sobrepostos;
    } casos[] = {
        {Ret(0, 0, 10, 10), Ret(0, 0, 10, 10), true},
        {Ret(0, 0, 10, 10), Ret(10, 10, 20, 20), true},
        {Ret(10, 10, 20, 20), Ret(0, 0, 10, 10), false},
        {Ret(0, 0, 100, 100), Ret(10, 10, 20, 20), false},  // B inside A, no corner of A in B
        {Ret(10, 10, 20, 20), Ret(0, 0, 100, 100), true},
        {Ret(5, -5, 15, 5), Ret(0, 0, 10, 10), true},  // bottom-left corner
        {Ret(20, 20, 30, 30), Ret(0, 0, 10, 10), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VerificarRetangulosSobrepostos(c.a, c.b), c.sobrepostos)
            << c.a.left() << "," << c.a.top() << " / " << c.b.left() << "," << c.b.top();
}

// --- pointer -------------------------------------------------------------------------------------

TEST(MoverCursorDoMouse, StepsTowardTheTargetNeverPastIt) {
    // Each axis advances by the step or by what is left, whichever is smaller: from (0, 0) to (10,
    // 4) by 3 gives (3, 3), (6, 4), (9, 4), (10, 4). A movimentos of -1 sets no limit; 1 lets the
    // pointer move once, after which the routine must give up and return false.
    struct Caso {
        QPoint de, para;
        int passo, movimentos;
        QList<QPoint> caminho;
        bool chegou;
    } casos[] = {
        {{0, 0}, {10, 4}, 3, -1, {{3, 3}, {6, 4}, {9, 4}, {10, 4}}, true},
        {{10, 4}, {0, 0}, 5, -1, {{5, 0}, {0, 0}}, true},
        {{7, 7}, {7, 7}, 3, -1, {}, true},
        {{0, 0}, {2, 0}, 0, -1, {{1, 0}, {2, 0}}, true},   // step 0 counts as 1
        {{0, 0}, {2, 0}, -4, -1, {{1, 0}, {2, 0}}, true},  // so does a negative one
        {{0, 0}, {10, 0}, 3, 1, {{3, 0}}, false},          // the pointer sticks
    };
    for (const Caso& c : casos) {
        testing_fakes::FakeClock relogio;
        testing_fakes::FakePump bomba;
        testing_fakes::FakePointer ponteiro;
        ponteiro.at = c.de;
        ponteiro.movesLeft = c.movimentos;
        EXPECT_EQ(MoverCursorDoMouse(nullptr, c.para.x(), c.para.y(), c.passo, 20), c.chegou);
        EXPECT_EQ(ponteiro.path, c.caminho);
        // One pause of 20 for each move made: four moves sleep 80, and starting on the target
        // sleeps 0.
        EXPECT_EQ(relogio.totalSlept, 20 * int(c.caminho.size()));
        EXPECT_GE(bomba.count, int(c.caminho.size()));
    }
}

TEST(MoverCursorDoMouse, TargetIsInTheControlsClientCoordinates) {
    testing_fakes::FakePointer ponteiro;
    QWidget janela;
    janela.setGeometry(50, 60, 100, 100);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    EXPECT_TRUE(MoverCursorDoMouse(&janela, 5, 7, 1000, 0));
    // Computed after the window is exposed, since the window system may place it elsewhere than at
    // (50, 60). The step of 1000 exceeds the distance, yet the pointer must land exactly on the
    // point.
    EXPECT_EQ(ponteiro.at, janela.mapToGlobal(QPoint(5, 7)));
}

TEST(SimularCliqueDoMouse, HoldsThePrimaryButtonDownForTheGivenTime) {
    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    testing_fakes::FakePointer ponteiro;
    SimularCliqueDoMouse(50);
    ASSERT_EQ(ponteiro.presses.size(), 2);
    EXPECT_TRUE(ponteiro.presses[0].down);
    EXPECT_FALSE(ponteiro.presses[1].down);
    // Measured on the fake clock, so the test does not really wait.
    EXPECT_EQ(ponteiro.presses[1].atMs - ponteiro.presses[0].atMs, 50);
    EXPECT_EQ(bomba.count, 1);  // clicks already queued are handled while held
}
