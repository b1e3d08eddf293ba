/*
 * Tests the dialog that selects a file to open, a name to save or a folder, together with the
 * function that shows it. The fixture fills a temporary folder with pictures, text, media and a
 * project file, opens TfrmExpFileSel on it and drives it with simulated clicks and keys. What was
 * chosen is read from EstadoDoSeletor, state that outlives the form and is cleared after each
 * test. Screen, modal host and media player are fakes, so tests can answer questions and inspect
 * playback. Later tests call ExibirSeletorDeArquivos, which runs the dialog through a modal host
 * and returns the chosen path.
 */
#include "support/fExpfilesel.h"

#include "platform/paths.h"
#include "platform/rtl.h"
#include "tests/common/fakes.h"
#include "tests/common/hover.h"
#include "tests/common/imagecompare.h"
#include "tests/common/mediafake.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>

// Readable failure messages for texts.
static void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}

using testing_fakes::FakeMediaFactory;
using testing_fakes::FakeModalHost;

namespace {

// The entries are positional, so their order has to follow the fields of TLegendasDoSeletor. An
// "&" marks the shortcut letter; the captions that reach the modal host come without it, as in
// "Aceptar".
const TLegendasDoSeletor Legendas = {
    "Seleccione el directorio",
    "Nuevo Directorio",
    "Nombre",
    "Tamaño",
    "Modificado en",
    "Atributos",
    "&Nombre del archivo:",
    "Encontrar directorio (F3)",
    "Directorio anterior (BACKSPACE)",
    "Actualizar (F5)",
    "Nuevo directorio",
    "&Pre-visualización",
    "&Aceptar",
    "&Cancelar",
};

// Captions and masks alternate between "|", and ";" separates the masks of one filter. The enum
// below holds the zero-based position of each pair, so both must change together.
const QString FiltrosDoSeletor = "Imágenes|*.jpg;*.bmp|Texto|*.txt|Todos|*.*";
enum Filtro { fImagens = 0, fTexto = 1, fTodos = 2 };

void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << caminho.toStdString();
    arquivo.write(conteudo);
}

// save picks the format from the extension. The pictures in the fixture differ in size, which is
// how the preview tests tell which one is shown.
void GravarFigura(const QString& caminho, int w, int h) {
    QImage figura(w, h, QImage::Format_RGB32);
    figura.fill(Qt::blue);
    ASSERT_TRUE(figura.save(caminho)) << caminho.toStdString();
}

class SeletorDeArquivosTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(raiz.isValid());
        pastaAnterior = QDir::currentPath();
        DefinirLegendasDoSeletorDeArquivos(Legendas);
        // The listing names the folder as the process sees it once entered.
        base = QDir(raiz.path()).canonicalPath() + '/';
        QDir pasta(base);
        for (const char* nome : {"Fotos", "Sub", ".oculta"}) ASSERT_TRUE(pasta.mkdir(nome));
        GravarFigura(base + "Fotos/praia.jpg", 6, 5);
        GravarFigura(base + "LOGO.BMP", 4, 3);
        GravarFigura(base + "d.jpg", 5, 2);
        GravarFigura(base + "proj.JPG", 8, 6);
        Gravar(base + "proj.vxp", "Projeto do Vextrona\r\n");
        // One byte over 1 KB, to show that sizes round up: the list has to say "2 KB".
        Gravar(base + "c.txt", QByteArray(1025, 'x'));
        Gravar(base + "e.mp3", "ID3");
        Gravar(base + "ruim.png", "not a picture");
        Gravar(base + "semext", "");
        Gravar(base + ".escondido.txt", "h");
    }

    void TearDown() override {
        // The form goes first, while the folder and the fakes it uses still exist. The process
        // then leaves the temporary folder before raiz removes it, and the shared state is cleared
        // so that the next test does not start from this one's path.
        form.reset();
        QDir::setCurrent(pastaAnterior);
        EstadoDoSeletor = {};
    }

    // Prepared as the call prepares it, then shown, which lists the start
    // folder.
    void Abrir(int modo, bool multi, int filtro, const QString& inicial, const QString& pasta) {
        // Replaces and destroys the form of an earlier call, so a test may open several in turn.
        form = std::make_unique<TfrmExpFileSel>();
        form->Preparar("Abrir", modo, multi, filtro, FiltrosDoSeletor, inicial, pasta);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QStringList Nomes() const {
        QStringList nomes;
        for (int i = 0; i < form->ListView->topLevelItemCount(); ++i)
            nomes.append(form->ListView->topLevelItem(i)->text(0));
        return nomes;
    }

    // Finds a row by its exact name in column 0. An absent or doubled name is recorded as a
    // failure, and for an absent one value(0) gives null, so callers check the pointer before
    // using it.
    QTreeWidgetItem* Item(const QString& nome) const {
        const QList<QTreeWidgetItem*> achados = form->ListView->findItems(nome, Qt::MatchExactly);
        EXPECT_EQ(achados.size(), 1) << nome.toStdString();
        return achados.value(0);
    }

    // Sends a real click to the middle of the row, so selection and its handlers run as they would
    // for a user. teclas can hold Ctrl to extend the selection.
    void Clicar(const QString& nome, Qt::KeyboardModifiers teclas = {}) {
        QTreeWidgetItem* item = Item(nome);
        ASSERT_TRUE(item);
        QTest::mouseClick(form->ListView->viewport(), Qt::LeftButton, teclas,
                          form->ListView->visualItemRect(item).center());
    }

    void DuploClique(const QString& nome) {
        QTreeWidgetItem* item = Item(nome);
        ASSERT_TRUE(item);
        // The view opens only the item that the first press of the double
        // click pressed.
        const QPoint centro = form->ListView->visualItemRect(item).center();
        QTest::mouseClick(form->ListView->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(form->ListView->viewport(), Qt::LeftButton, {}, centro);
    }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers teclas = {}) {
        QTest::keyClick(form->ListView, tecla, teclas);
    }

    // Read from the shared state, not from the form, so both also work after the dialog has
    // closed. Caminho() is "->" while the drive list is shown.
    const QString& Caminho() const { return EstadoDoSeletor.CaminhoDoSeletor; }
    const QString& Resultado() const { return EstadoDoSeletor.ResultadoDoSeletor; }

    QTemporaryDir raiz;
    QString base;
    QString pastaAnterior;
    testing_fakes::FakeScreen tela{{1024, 768}};
    FakeModalHost host;
    FakeMediaFactory midia;
    std::unique_ptr<TfrmExpFileSel> form;
};

}  // namespace

TEST(SeletorDeArquivosIcones, EachExtensionTakesTheIconOfTheLastKindItContains) {
    // The match ignores case and is not by whole extension: "docx" gets the same icon as "TXT".
    // Close endings can still differ, "tif" giving 5 and "tiff" 7. A name without an extension
    // gets 5, and a dot in a folder name, as in "pasta.d/nome", does not count as one.
    const std::pair<const char*, int> casos[] = {
        {"leia.TXT", 6},   {"carta.docx", 6}, {"foto.jpeg", 7},   {"foto.tif", 5},
        {"foto.tiff", 7},  {"som.mp3", 8},    {"filme.mpeg", 8},  {"pagina.html", 9},
        {"ajuda.chm", 10}, {"setup.exe", 11}, {"pacote.zip", 12}, {"filme.swf", 13},
        {"album.vxp", 14}, {"modelo.vxt", 5}, {"semext", 5},      {"pasta.d/nome", 5},
    };
    for (const auto& [nome, icone] : casos) EXPECT_EQ(ObterIconeDoArquivo(nome), icone) << nome;
}

TEST(SeletorDeArquivosCaminhos, MontarCaminhoPutsExactlyOneSeparatorBetween) {
    // A missing separator is added, one on both sides is reduced to one, and the root "/" is not
    // doubled.
    const std::tuple<const char*, const char*, const char*> casos[] = {
        {"/a/", "b", "/a/b"},
        {"/a", "b", "/a/b"},
        {"/a/", "/b", "/a/b"},
        {"/", "*.*", "/*.*"},
    };
    for (const auto& [pasta, nome, esperado] : casos)
        EXPECT_EQ(MontarCaminho(pasta, nome), esperado) << pasta << " + " << nome;
}

TEST_F(SeletorDeArquivosTest, ListsFoldersThenTheFilesOfTheMaskWithTheirColumns) {
    // Without write permission c.txt must be listed with the attribute "R" and in the disabled
    // text colour.
    QFile::setPermissions(base + "c.txt", QFile::ReadOwner | QFile::ReadGroup);
    QFile semext(base + "semext");
    ASSERT_TRUE(semext.open(QIODevice::ReadWrite));
    // setFileTime needs an open file. The fixed time makes the column text predictable, day first:
    // 04/03/2021 is 4 March.
    ASSERT_TRUE(semext.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
                                   QFileDevice::FileModificationTime));
    semext.close();
    Abrir(SeletorAbrir, false, fImagens, "", base);

    EXPECT_EQ(Caminho(), base);
    EXPECT_EQ(form->cmbPath->currentText(), base);
    // Capital extensions pass the lower-case mask; hidden entries never show.
    EXPECT_EQ(Nomes(), QStringList({"Fotos", "Sub", "d.jpg", "LOGO.BMP", "proj.JPG"}));
    const QTreeWidgetItem* fotos = Item("Fotos");
    EXPECT_EQ(fotos->text(1), "<DIR>");
    EXPECT_TRUE(
        QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d$)").match(fotos->text(2)).hasMatch())
        << fotos->text(2).toStdString();
    EXPECT_EQ(TfrmExpFileSel::IconeDoItem(*fotos), 0);
    EXPECT_EQ(Item("LOGO.BMP")->text(1), "1 KB");
    EXPECT_EQ(TfrmExpFileSel::IconeDoItem(*Item("LOGO.BMP")), 7);
    EXPECT_TRUE(form->ListView->currentItem() == fotos && fotos->isSelected());

    form->cmbFilterBox->setCurrentIndex(fTodos);
    // Folders come first, then files sorted without regard to case, so LOGO.BMP stands between
    // e.mp3 and proj.JPG. "*.*" also takes semext, which has no dot.
    EXPECT_EQ(Nomes(), QStringList({"Fotos", "Sub", "c.txt", "d.jpg", "e.mp3", "LOGO.BMP",
                                    "proj.JPG", "proj.vxp", "ruim.png", "semext"}));
    const QTreeWidgetItem* c = Item("c.txt");
    EXPECT_EQ(c->text(1), "2 KB");
    EXPECT_EQ(c->text(3), "R");
    EXPECT_EQ(c->foreground(0).color(),
              QApplication::palette().color(QPalette::Disabled, QPalette::Text));
    // An empty file is 0 KB, while the few bytes of LOGO.BMP already count as 1 KB.
    EXPECT_EQ(Item("semext")->text(1), "0 KB");
    EXPECT_EQ(Item("semext")->text(2), "04/03/2021 05:06:07");
    EXPECT_EQ(Item("semext")->text(3), "");
    EXPECT_EQ(TfrmExpFileSel::IconeDoItem(*Item("proj.vxp")), 14);
    EXPECT_EQ(TfrmExpFileSel::IconeDoItem(*Item("e.mp3")), 8);

    form->cmbFilterBox->setCurrentIndex(fTexto);
    EXPECT_EQ(Nomes(), QStringList({"Fotos", "Sub", "c.txt"}));
}

TEST_F(SeletorDeArquivosTest, WalksIntoFoldersAndBackUpToTheDriveList) {
    Abrir(SeletorAbrir, false, fImagens, "", base);
    Clicar("Fotos");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Caminho(), base + "Fotos/");
    EXPECT_EQ(form->cmbPath->currentText(), base + "Fotos/");
    EXPECT_EQ(Nomes(), QStringList({"praia.jpg"}));
    EXPECT_EQ(form->edtFileName->text(), "praia.jpg");  // the first item is selected

    Tecla(Qt::Key_Backspace);
    EXPECT_EQ(Caminho(), base);
    DuploClique("Sub");
    EXPECT_EQ(Caminho(), base + "Sub/");
    EXPECT_TRUE(Nomes().isEmpty());
    EXPECT_EQ(form->cmbPath->findText(base + "Fotos/"), 1);  // the visited stay listed

    // The limit of 64 steps ends the loop if Backspace stops working; the ASSERT after it then
    // fails the test.
    for (int passos = 0; Caminho() != "/" && passos < 64; ++passos) Tecla(Qt::Key_Backspace);
    ASSERT_EQ(Caminho(), "/");
    EXPECT_EQ(form->Bipes, 0);
    // Going above "/" leads to the drive list with one beep. Backspace there beeps again and
    // stays, so the count goes from 0 to 1 to 2.
    Tecla(Qt::Key_Backspace);
    EXPECT_EQ(Caminho(), "->");
    EXPECT_EQ(form->Bipes, 1);
    const QTreeWidgetItem* disco = Item("/");
    ASSERT_TRUE(disco);
    EXPECT_EQ(disco->text(1), "<DRIVE>");
    EXPECT_EQ(disco->text(2), "");
    EXPECT_EQ(TfrmExpFileSel::IconeDoItem(*disco), 2);
    Tecla(Qt::Key_Backspace);
    EXPECT_EQ(Caminho(), "->");
    EXPECT_EQ(form->Bipes, 2);

    DuploClique("/");
    EXPECT_EQ(Caminho(), "/");
    EXPECT_TRUE(Nomes().contains("tmp"));
}

TEST_F(SeletorDeArquivosTest, OpenAnswersTheSelectedFilesInListOrder) {
    struct Caso {
        const char* nome;
        std::function<void(SeletorDeArquivosTest&)> escolher;
        QString esperado;
    } casos[] = {
        {"three",
         [](SeletorDeArquivosTest& t) {
             // Clicked in the order proj, d, LOGO, but answered in list order. With several files
             // each path ends in ";", the last one included, while a single file has none.
             t.Clicar("proj.JPG");
             t.Clicar("d.jpg", Qt::ControlModifier);
             t.Clicar("Sub", Qt::ControlModifier);  // a folder beside them is left out
             t.Clicar("LOGO.BMP", Qt::ControlModifier);
         },
         base + "d.jpg;" + base + "LOGO.BMP;" + base + "proj.JPG;"},
        {"one", [](SeletorDeArquivosTest& t) { t.Clicar("LOGO.BMP"); }, base + "LOGO.BMP"},
        {"all",
         [](SeletorDeArquivosTest& t) {
             t.Clicar("d.jpg");
             // Ctrl+A also selects Fotos and Sub; the answer still holds the three files alone.
             t.Tecla(Qt::Key_A, Qt::ControlModifier);
         },
         base + "d.jpg;" + base + "LOGO.BMP;" + base + "proj.JPG;"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abrir(SeletorAbrir, true, fImagens, "", base);
        c.escolher(*this);
        QTest::mouseClick(form->bbtOk, Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(Resultado(), c.esperado);
    }

    Abrir(SeletorAbrir, false, fImagens, "", base);
    Clicar("Sub");  // a folder alone leaves the name blank: the dialog stays
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    // Refusing OK returns the focus to the list here, and to the name field when saving.
    EXPECT_EQ(QApplication::focusWidget(), form->ListView);
    DuploClique("d.jpg");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Resultado(), base + "d.jpg");
}

TEST_F(SeletorDeArquivosTest, SaveAnswersTheFolderAndTheNameWithTheMaskExtension) {
    // The extension comes from the last mask of the filter: "*.jpg;*.jpeg" turns MiFoto into
    // MiFoto.jpeg. A name with an extension of its own keeps it, and a last mask of "*.*" adds
    // nothing, even after "*.bmp".
    struct Caso {
        const char* filtro;
        const char* digitado;
        QString esperado;
    } casos[] = {
        {"JPEG|*.jpg", "MiFoto", base + "MiFoto.jpg"},
        {"JPEG|*.jpg;*.jpeg", "MiFoto", base + "MiFoto.jpeg"},
        {"JPEG|*.jpg", "Nota.TXT", base + "Nota.TXT"},
        {"Todos|*.*", "semext", base + "semext"},
        {"Mapas|*.bmp;*.*", "x", base + "x"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        form = std::make_unique<TfrmExpFileSel>();
        form->Preparar("Guardar", SeletorSalvar, false, 0, c.filtro, "", base);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        EXPECT_EQ(QApplication::focusWidget(), form->edtFileName);
        form->edtFileName->clear();
        QTest::keyClicks(form->edtFileName, c.digitado);
        QTest::keyClick(form->edtFileName, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Resultado(), c.esperado);
    }

    // An existing file is answered as it is, with no question of its own.
    Abrir(SeletorSalvar, false, fImagens, "", base);
    Clicar("d.jpg");
    EXPECT_EQ(form->edtFileName->text(), "d.jpg");
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);
    EXPECT_EQ(Resultado(), base + "d.jpg");
    EXPECT_TRUE(host.asked.isEmpty());

    Abrir(SeletorSalvar, false, fImagens, "", base);
    Clicar("Sub");
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);  // blank name: the dialog stays
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), form->edtFileName);
}

TEST_F(SeletorDeArquivosTest, TheNameEditRefusesPathCharactersWithABeep) {
    Abrir(SeletorSalvar, false, fImagens, "", base);
    form->edtFileName->clear();
    QTest::keyClicks(form->edtFileName, "a?b*c/d\\e:f<g>h");
    EXPECT_EQ(form->edtFileName->text(), "abc/defgh");  // a typed path keeps its "/"
    EXPECT_EQ(form->Bipes, 6);
}

TEST_F(SeletorDeArquivosTest, ATypedNameOrPathIsAnsweredAndATypedFolderListed) {
    // Opening answers files that exist, saving also new names. A relative path such as
    // "Sub/Nova.bmp" is taken from the listed folder, and the answer is a full path in both modes.
    struct Caso {
        int modo;
        QString digitado;
        QString esperado;
    } casos[] = {
        {SeletorAbrir, "d.jpg", base + "d.jpg"},
        {SeletorAbrir, base + "Fotos/praia.jpg", base + "Fotos/praia.jpg"},
        {SeletorAbrir, "fotos/PRAIA.jpg", base + "Fotos/praia.jpg"},    // the case on disk
        {SeletorSalvar, base + "Fotos/Nova", base + "Fotos/Nova.bmp"},  // the mask's last
        {SeletorSalvar, "Sub/Nova.bmp", base + "Sub/Nova.bmp"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        Abrir(c.modo, false, fImagens, "", base);
        Clicar("LOGO.BMP");  // typing over a selection answers what was typed
        EXPECT_TRUE(form->edtFileName->isEnabled());
        form->edtFileName->clear();
        QTest::keyClicks(form->edtFileName, c.digitado);
        QTest::keyClick(form->edtFileName, Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(Resultado(), c.esperado);
    }

    Abrir(SeletorAbrir, false, fImagens, "", base);
    // A fresh form selects the folder Fotos, which leaves the name field blank, so typing needs no
    // clear first.
    QTest::keyClicks(form->edtFileName, base + "Fotos");
    QTest::keyClick(form->edtFileName, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(EstadoDoSeletor.CaminhoDoSeletor, base + "Fotos/");
    EXPECT_EQ(Nomes(), QStringList({"praia.jpg"}));
    // Entering a folder from the list puts its first file's name here; a folder typed in this
    // field leaves it empty for the next name.
    EXPECT_EQ(form->edtFileName->text(), "");

    QTest::keyClicks(form->edtFileName, "nada.jpg");  // no such file: the dialog stays
    QTest::keyClick(form->edtFileName, Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Bipes, 1);
    EXPECT_EQ(QApplication::focusWidget(), form->edtFileName);
}

TEST_F(SeletorDeArquivosTest, FolderModeListsFoldersOnlyAndAnswersTheFolderListed) {
    // Asks for multiple selection and a filter, both of which folder mode sets aside.
    Abrir(SeletorPasta, true, fTodos, "", base);
    EXPECT_EQ(Nomes(), QStringList({"Fotos", "Sub"}));
    EXPECT_TRUE(form->cmbFilterBox->isHidden());
    EXPECT_EQ(form->ListView->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(form->edtFileName->text(), base);

    Clicar("Fotos");  // selecting a folder does not choose it
    EXPECT_EQ(form->edtFileName->text(), base);
    DuploClique("Sub");
    EXPECT_EQ(form->edtFileName->text(), base + "Sub/");
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(Resultado(), base + "Sub/");

    // The initial file of a folder choice is the folder to open.
    Abrir(SeletorPasta, false, 0, base + "Fotos", "");
    EXPECT_EQ(Caminho(), base + "Fotos/");
    EXPECT_TRUE(Nomes().isEmpty());
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);
    EXPECT_EQ(Resultado(), base + "Fotos/");

    // One Backspace from "/" reaches the drive list. A drive can be selected there, but OK finds
    // no folder to answer and the dialog stays.
    Abrir(SeletorPasta, false, 0, "", "/");
    Tecla(Qt::Key_Backspace);
    ASSERT_EQ(Caminho(), "->");
    Clicar("/");
    QTest::mouseClick(form->bbtOk, Qt::LeftButton);  // no folder in the drive list
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SeletorDeArquivosTest, RenamesOnlyToABareNewNameInsideTheListedFolder) {
    Abrir(SeletorAbrir, false, fTodos, "", base);
    // Selects de, opens its editor with F2 and types para. Ctrl+A first makes sure that the whole
    // old name is replaced, extension included. A failed ASSERT leaves this lambda, not the test.
    const auto renomear = [&](const QString& de, const QString& para) {
        Clicar(de);
        Tecla(Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(qobject_cast<QLineEdit*>(editor));
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, para);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the view commits an edit a moment after Enter
    };
    renomear("c.txt", "Nuevo.txt");
    EXPECT_TRUE(QFile::exists(base + "Nuevo.txt"));
    EXPECT_FALSE(QFile::exists(base + "c.txt"));
    EXPECT_TRUE(Item("Nuevo.txt"));
    EXPECT_EQ(form->Bipes, 0);

    // A path to the parent, a path into a subfolder, ".." and the name of an existing file. Each
    // refusal keeps the old name and beeps once.
    const char* recusados[] = {"../fora.txt", "Sub/dentro.txt", "..", "d.jpg"};
    for (const char* nome : recusados) {
        SCOPED_TRACE(nome);
        const int bipes = form->Bipes;
        renomear("Nuevo.txt", nome);
        EXPECT_TRUE(Item("Nuevo.txt"));
        EXPECT_TRUE(QFile::exists(base + "Nuevo.txt"));
        EXPECT_EQ(form->Bipes, bipes + 1);
    }
    EXPECT_FALSE(QFile::exists(base + "../fora.txt"));
    EXPECT_FALSE(QFile::exists(base + "Sub/dentro.txt"));
    // Still the 5 x 2 picture, so the refused rename did not replace d.jpg with the text file.
    EXPECT_EQ(QImage(base + "d.jpg").size(), QSize(5, 2));

    renomear("Sub", "Otra");
    EXPECT_TRUE(QFileInfo(base + "Otra").isDir());

    form->cmbPath->setEditText("->");
    QTest::keyClick(form->cmbPath, Qt::Key_Return);
    ASSERT_EQ(Caminho(), "->");
    Clicar("/");
    Tecla(Qt::Key_F2);  // drives are not renamed
    EXPECT_EQ(QApplication::focusWidget(), form->ListView);
}

TEST_F(SeletorDeArquivosTest, NewFolderTakesTheFirstFreeNumberAndStaysInTheListedFolder) {
    // With the plain name and number 1 taken, the first click makes 2 and the second 3.
    QDir(base).mkdir("Nuevo Directorio");
    QDir(base).mkdir("Nuevo Directorio 1");
    Abrir(SeletorAbrir, false, fImagens, "", base);
    QTest::mouseClick(form->btnCreateFolder, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(base + "Nuevo Directorio 2").isDir());
    EXPECT_TRUE(Item("Nuevo Directorio 2"));
    EXPECT_EQ(form->Bipes, 0);

    // The typed but not entered path is not where the folder goes.
    form->cmbPath->setEditText(base + "Sub/");
    QTest::mouseClick(form->btnCreateFolder, Qt::LeftButton);
    EXPECT_TRUE(QFileInfo(base + "Nuevo Directorio 3").isDir());
    EXPECT_TRUE(QDir(base + "Sub").isEmpty());

    for (int passos = 0; Caminho() != "->" && passos < 64; ++passos) Tecla(Qt::Key_Backspace);
    ASSERT_EQ(Caminho(), "->");
    const int bipes = form->Bipes;
    // The drive list is no folder to create in. Joining "->" with the new name would give a
    // relative path that lands in the current folder, and the last check looks for exactly that.
    const QString atual = QDir::currentPath();
    QTest::mouseClick(form->btnCreateFolder, Qt::LeftButton);
    EXPECT_EQ(form->Bipes, bipes + 1);
    EXPECT_FALSE(QFileInfo::exists(atual + "/->Nuevo Directorio"));
}

TEST_F(SeletorDeArquivosTest, PreviewsPicturesProjectThumbnailsAndPlaysMedia) {
    Abrir(SeletorAbrir, false, fTodos, "", base);
    // Pictures fill the preview in their own proportions.
    const QSize painel = form->panImageView->size();
    Clicar("LOGO.BMP");
    EXPECT_TRUE(form->imgImageView->isVisible());
    // The pixmap is the largest 4:3 area that fits the panel, small pictures being enlarged, while
    // the label covers the whole panel. In a panel of 200 x 180 it would be 200 x 150.
    EXPECT_EQ(form->imgImageView->pixmap().size(), QSize(4, 3).scaled(painel, Qt::KeepAspectRatio));
    EXPECT_EQ(form->imgImageView->geometry(), form->panImageView->rect());
    EXPECT_EQ(form->panFileInfo->text(), "4 x 3");

    Clicar("d.jpg");
    EXPECT_EQ(form->imgImageView->pixmap().size(), QSize(5, 2).scaled(painel, Qt::KeepAspectRatio));

    Clicar("proj.vxp");
    EXPECT_TRUE(form->imgImageView->isVisible());
    // The picture is proj.JPG, 8 x 6, found beside the project by its base name although the
    // extension is in capitals. No picture size is reported for a project.
    EXPECT_EQ(form->imgImageView->pixmap().size(), QSize(8, 6).scaled(painel, Qt::KeepAspectRatio));
    EXPECT_EQ(form->panFileInfo->text(), "");

    Clicar("ruim.png");
    EXPECT_FALSE(form->imgImageView->isVisible());
    EXPECT_EQ(form->panFileInfo->text(), "No se puede mostrar esta imagen.");

    Clicar("e.mp3");
    EXPECT_TRUE(form->mmpVideoView->isVisible());
    EXPECT_TRUE(form->mmpVideoView->isEnabled());
    EXPECT_FALSE(form->imgImageView->isVisible());
    ASSERT_EQ(midia.made.size(), 1);
    testing_fakes::FakeMediaPlayer& player = *midia.made[0];
    QTest::mouseClick(form->btPlay, Qt::LeftButton);
    EXPECT_EQ(player.path(), base + "e.mp3");
    EXPECT_EQ(player.mode(), platform::MediaPlayer::Mode::Playing);
    // A video's frames are shown where pictures are.
    EXPECT_EQ(player.display, form->vidVideoView);
    EXPECT_TRUE(form->vidVideoView->isVisible());
    QTest::mouseClick(form->btPause, Qt::LeftButton);
    EXPECT_EQ(player.mode(), platform::MediaPlayer::Mode::Paused);
    // Moves away from the start, so that the 0 after Stop proves a rewind and not an unmoved
    // position.
    player.setPositionMs(400);
    QTest::mouseClick(form->btStop, Qt::LeftButton);
    EXPECT_EQ(player.mode(), platform::MediaPlayer::Mode::Stopped);
    EXPECT_EQ(player.positionMs(), 0);
    QTest::mouseClick(form->btPlay, Qt::LeftButton);
    EXPECT_EQ(player.opened.size(), 1);  // the loaded file is not opened again
    EXPECT_EQ(player.plays, 2);

    // Selecting a file that is not media hides both video widgets and closes the player, so e.mp3
    // does not stay open.
    Clicar("c.txt");
    EXPECT_FALSE(form->mmpVideoView->isVisible());
    EXPECT_FALSE(form->vidVideoView->isVisible());
    EXPECT_FALSE(player.isOpen());

    QTest::mouseClick(form->chkPreview, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), form->ListView);
    Clicar("d.jpg");
    EXPECT_FALSE(form->imgImageView->isVisible());
    EXPECT_EQ(form->panFileInfo->text(), "");
    EXPECT_EQ(form->edtFileName->text(), "d.jpg");
}

TEST_F(SeletorDeArquivosTest, ThePathComboTakesTypedAndChosenFolders) {
    Abrir(SeletorAbrir, false, fImagens, "", base);
    form->cmbPath->setEditText(base + "fotos");  // the case on disk is found
    QTest::keyClick(form->cmbPath, Qt::Key_Return);
    EXPECT_EQ(Caminho(), base + "Fotos/");
    EXPECT_EQ(Nomes(), QStringList({"praia.jpg"}));
    // Enter in the path box must be used up there; if it also pressed OK, the dialog would close.
    EXPECT_TRUE(form->isVisible());

    ASSERT_EQ(form->cmbPath->itemText(1), base);
    // The earlier folder is the next entry down, and choosing it is enough to list it, without
    // Enter.
    QTest::keyClick(form->cmbPath, Qt::Key_Down);
    EXPECT_EQ(Caminho(), base);
    EXPECT_TRUE(Nomes().contains("Fotos"));

    form->cmbPath->setEditText("/nao/existe/");
    form->cmbPathClick();  // not an entry: the listing stays where it was
    EXPECT_EQ(Caminho(), base);
}

TEST_F(SeletorDeArquivosTest, BrowseAsksForAFolderThroughTheModalHost) {
    Abrir(SeletorAbrir, false, fImagens, "", base);
    // One prepared answer: result 1 and the chosen folder. The second browse finds none left and
    // falls back to its default result 2, Cancelar.
    host.answers = {{1, base + "Sub"}};
    Tecla(Qt::Key_F3);
    EXPECT_EQ(Caminho(), base + "Sub/");
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].title, "Seleccione el directorio");
    EXPECT_EQ(host.asked[0].defaultResult, 2);
    EXPECT_EQ(host.asked[0].defaultCaption, "Cancelar");

    QTest::mouseClick(form->btnBrowse, Qt::LeftButton);  // unanswered: cancelled
    EXPECT_EQ(Caminho(), base + "Sub/");
    EXPECT_EQ(host.asked.size(), 2);
}

TEST_F(SeletorDeArquivosTest, ExibirAsksTheModalHostAndRestoresTheCurrentFolder) {
    // Showing the dialog for a moment makes it change the current folder. Without that, the check
    // of currentPath below would pass without testing the restoring.
    host.inspect = [](QDialog& dialogo) {
        dialogo.show();  // showing enters the start folder
        dialogo.hide();
    };
    EXPECT_EQ(ExibirSeletorDeArquivos("Abrir", SeletorAbrir, false, 0, FiltrosDoSeletor, "", base),
              "");
    EXPECT_EQ(QDir::currentPath(), pastaAnterior);
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].title, "Abrir");
    EXPECT_EQ(host.asked[0].text, base);
    // Without an initial name the default is to cancel, and the answer is "". With one, as in the
    // cases below, the default is to accept and that name is the answer, completed by the start
    // folder where it has no path.
    EXPECT_EQ(host.asked[0].defaultResult, 2);
    EXPECT_EQ(host.asked[0].defaultCaption, "Cancelar");

    host.inspect = nullptr;
    struct Caso {
        int modo;
        QString inicial;
        QString esperado;
    } casos[] = {
        {SeletorAbrir, "foto.jpg", base + "foto.jpg"},  // the start folder supplies the folder
        {SeletorSalvar, base + "Sub/nota.txt", base + "Sub/nota.txt"},
        {SeletorPasta, base + "Fotos", base + "Fotos/"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicial.toStdString());
        EXPECT_EQ(ExibirSeletorDeArquivos("T", c.modo, false, 0, FiltrosDoSeletor, c.inicial, base),
                  c.esperado);
        EXPECT_EQ(host.asked.last().defaultResult, 1);
        EXPECT_EQ(host.asked.last().defaultCaption, "Aceptar");
    }

    host.answers = {{1, " /x/y.jpg "}};
    EXPECT_EQ(ExibirSeletorDeArquivos("T", SeletorAbrir, false, 0, FiltrosDoSeletor, "", base),
              "/x/y.jpg");
}

namespace {

using HostQueConduz = testing_fakes::DrivingModalHost<TfrmExpFileSel>;

}  // namespace

TEST_F(SeletorDeArquivosTest, ExibirAnswersWhatTheShownDialogChose) {
    const auto escolher = [](const QString& nome, bool confirmar) {
        // Copies nome and confirmar, because the returned function runs later, when the references
        // would no longer be valid. Rows are looked up in f, since the form that
        // ExibirSeletorDeArquivos makes is not the fixture's.
        return [=](TfrmExpFileSel& f) {
            QTreeWidgetItem* item = f.ListView->findItems(nome, Qt::MatchExactly).value(0);
            ASSERT_TRUE(item);
            QTest::mouseClick(f.ListView->viewport(), Qt::LeftButton, {},
                              f.ListView->visualItemRect(item).center());
            QTest::mouseClick(confirmar ? f.bbtOk : f.bbtCancel, Qt::LeftButton);
        };
    };
    {
        HostQueConduz conduz(escolher("e.mp3", true));
        EXPECT_EQ(ExibirSeletorDeArquivos("Abrir", SeletorAbrir, false, fTodos, FiltrosDoSeletor,
                                          "", base),
                  base + "e.mp3");
    }
    EXPECT_EQ(QDir::currentPath(), pastaAnterior);
    {
        // The file is selected and then Cancel is pressed, so the empty answer shows that a
        // selection alone does not count.
        HostQueConduz conduz(escolher("d.jpg", false));
        EXPECT_EQ(ExibirSeletorDeArquivos("Abrir", SeletorAbrir, false, fTodos, FiltrosDoSeletor,
                                          "", base),
                  "");
    }
}

TEST_F(SeletorDeArquivosTest, TheFormFollowsTheScreenAndKeepsItsPanelsInProportion) {
    Abrir(SeletorSalvar, false, fImagens, "", base);
    EXPECT_EQ(form->size(), QSize(865, 549));
    // Centred on the 1024 x 768 fake screen with integer division: 159 / 2 = 79 and 219 / 2 = 109.
    EXPECT_EQ(form->pos(), QPoint((1024 - 865) / 2, (768 - 549) / 2));
    EXPECT_EQ(form->minimumSize(), QSize(600, 350));
    // The modified column takes a whole date and time.
    const QTreeWidgetItem* item = Item("d.jpg");
    ASSERT_TRUE(item);
    const int data = form->ListView->fontMetrics().horizontalAdvance(item->text(2));
    // The 0 fills the place of the date column, whose width depends on the font. It is checked
    // apart: at least 120, and at least the text plus 8.
    const int larguras[] = {210, 100, 0, 65};
    const char* colunas[] = {"Nombre", "Tamaño", "Modificado en", "Atributos"};
    for (int i = 0; i < 4; ++i) {
        if (i != 2) {
            EXPECT_EQ(form->ListView->columnWidth(i), larguras[i]);
        }
        EXPECT_EQ(form->ListView->headerItem()->text(i), colunas[i]);
    }
    EXPECT_GE(form->ListView->columnWidth(2), std::max(120, data + 8));
    EXPECT_EQ(form->lblFileName->text(), "&Nombre del archivo:");
    EXPECT_EQ(form->btnBack->toolTip(), "Directorio anterior (BACKSPACE)");
    EXPECT_EQ(form->chkPreview->text(), "&Pre-visualización");
    EXPECT_TRUE(form->chkPreview->isChecked());
    EXPECT_EQ(form->bbtOk->text(), "&Aceptar");
    EXPECT_EQ(form->bbtCancel->text(), "&Cancelar");
    EXPECT_EQ(form->windowTitle(), "Abrir");

    // The default size, a larger one and the minimum. processEvents lets the layout settle before
    // the widths are read.
    for (QSize tamanho : {QSize(865, 549), QSize(1000, 700), QSize(600, 350)}) {
        form->resize(tamanho);
        QApplication::processEvents();
        EXPECT_EQ(form->cmbPath->width(), form->panPath->width() - 2);
        EXPECT_EQ(form->cmbFilterBox->width(), form->panFilter->width() - 2);
        EXPECT_EQ(form->mmpVideoView->width(), form->panFileInfo->width() - 2);
        // The name field takes 71% of its panel, less where the label's
        // caption needs the room.
        EXPECT_LE(form->edtFileName->width(), rtl::round(0.711 * form->panFileName->width()));
        EXPECT_GE(form->lblFileName->width(), form->lblFileName->sizeHint().width());
        EXPECT_LE(form->bbtCancel->geometry().bottom() + 3, form->height());
        EXPECT_LE(form->bbtOk->geometry().right() + 3, form->width());
    }

    // The shared button look: shadows, and captions that follow the pointer.
    QImage imagem(form->size(), QImage::Format_RGB32);
    form->render(&imagem);
    const QRect ok = form->bbtOk->geometry();
    // right() is the last column inside a QRect, so right() + 1 is the first of the three shadow
    // pixels beside the button.
    EXPECT_TRUE(
        testing_images::AreaIs(imagem, QRect(ok.right() + 1, ok.center().y(), 3, 1), Qt::black));
    testing_fakes::expectOkAndCancelLightUnderThePointer(form->bbtOk, form->bbtCancel,
                                                         form->ListView->viewport());

    QTest::keyClick(form->ListView, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    // The dialog's own cancel code, the same 2 that the modal host gets as defaultResult;
    // QDialog::Rejected would be 0.
    EXPECT_EQ(form->result(), 2);
}

TEST_F(SeletorDeArquivosTest, UnattendedRunsStillShowTheSelector) {
    // Only message and input boxes are answered unattended: what a selector
    // asks cannot be guessed.
    platform::setModalHost(nullptr);
    qputenv("VEX_DIALOGS", "auto");
    bool mostrado = false;
    // Queued before the call below, which blocks while the dialog is open. The timer fires inside
    // that event loop, notes that the dialog is there and rejects it so that the call can return.
    QTimer::singleShot(0, [&mostrado] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        mostrado = dialogo != nullptr;
        if (dialogo) dialogo->reject();
    });
    const QString resultado =
        ExibirSeletorDeArquivos("Abrir", SeletorAbrir, false, 0, FiltrosDoSeletor, "a.txt", base);
    // Removed before the checks, so the setting does not reach later tests.
    qunsetenv("VEX_DIALOGS");
    EXPECT_TRUE(mostrado);
    // "a.txt" would have come back with its folder if the default had been accepted unattended, so
    // "" shows that the rejection decided.
    EXPECT_EQ(resultado, "");
}
