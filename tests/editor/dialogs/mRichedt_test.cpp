/*
 * Drives the script and rich-text editor window from opening to closing, together with two plain
 * text functions it uses for comments and inserted actions. Exibir installs a modal host, opens
 * the window and lets a lambda type and press keys in it, then returns the file name that the
 * editor gives its caller. Message boxes and file selectors go to caixas, which takes their
 * answers from a queue and records what was asked. Answers therefore have to be queued before the
 * step that asks, in the order of the questions.
 */
#include "editor/dialogs/mRichedt.h"

#include "core/mObjvocab.h"
#include "editor/mInserir.h"
#include "platform/paths.h"
#include "support/VexRichEdit.h"
#include "support/fArquivoDeControle.h"
#include "tests/common/specialfiles.h"
#include "tests/editor/editordeteste.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>
#include <functional>

#include <sys/stat.h>

using namespace editor;

namespace {

// Results queued with Responder for the boxes a test expects. A cancelled file selector is
// answered in the same way.
constexpr int Sim = 6;
constexpr int Nao = 7;
constexpr int Cancelar = 2;

using Conduzir = testing_fakes::DrivingModalHost<TfrmRichEdt>;

TEST(ComentarioDeLinha, TheToggleTakesOffOnlyTheHashAndUpToTwoBlanks) {
    struct Caso {
        const char* linha;
        const char* alternada;
    };
    // Commenting puts a hash and two blanks at column 0, ahead of the indentation, so a line
    // indented by four has six blanks after its hash. Uncommenting takes the first hash and at
    // most two blanks after it: of three blanks one stays, and "##  x" loses just one hash. A hash
    // inside a text does not make the line a comment.
    const Caso casos[] = {
        {"x = 1", "#  x = 1"},
        {"#  x = 1", "x = 1"},
        {"#x = 1", "x = 1"},  // commented by hand
        {"# x = 1", "x = 1"},
        {"#   x = 1", " x = 1"},  // a third blank is the line's own
        {"    If (a == 1)", "#      If (a == 1)"},
        {"#      If (a == 1)", "    If (a == 1)"},
        {"    #  x = 1", "    x = 1"},  // the hash after the indentation
        {"##  x", "#  x"},
        {"#", ""},
        {"", "#  "},
        {"x = \"#\"", "#  x = \"#\""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(AlternarComentario(QString::fromUtf8(caso.linha)),
                  QString::fromUtf8(caso.alternada))
            << caso.linha;
}

TEST(AcaoInserida, EveryLineTakesTheCaretsColumnAndTheWholeIsTrimmed) {
    struct Caso {
        const char* texto;
        int coluna;
        const char* linha;
    };
    // The whole text is trimmed first, then each line gets the column's blanks in front of its
    // own: "  b = 2" at column 4 ends up with six. Trimming also removes a final line end, so no
    // line of bare blanks follows. Lone CR and CRLF both come out as CRLF.
    const Caso casos[] = {
        {"Refresh()", 0, "Refresh()"},
        {"Refresh()", 4, "    Refresh()"},
        {"If (a == 1)\r  b = 2\rEndIf", 4, "    If (a == 1)\r\n      b = 2\r\n    EndIf"},
        {"If (a == 1)\r\nEndIf\r\n", 2, "  If (a == 1)\r\n  EndIf"},
        {"  x = 1  ", 3, "   x = 1"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(IndentarAcaoInserida(QString::fromUtf8(caso.texto), caso.coluna),
                  QString::fromUtf8(caso.linha))
            << caso.texto;
}

class EditorRtf : public EditorDeTeste {
protected:
    void SetUp() override {
        EditorDeTeste::SetUp();
        // The project's name matters: files that the editor names itself start with "demo".
        AbrirPaginaBranca("demo.vxp", {});
        QDir().mkpath(Dados());
        // Forgets boxes recorded while the page was opened, so Titulos and asked cover only what
        // the test does.
        caixas.asked.clear();
    }
    static QString Dados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }

    // Returns the name the editor hands back, which is empty for a new document that was never
    // saved. The host lasts for this one call.
    QString Exibir(const QString& arquivo, TModoDoEditorRtf modo,
                   const std::function<void(TfrmRichEdt&)>& dirigir,
                   const TOrigensDoEditorRtf& origens = {}) {
        Conduzir host(dirigir, &caixas);
        return ExibirEditorRTF(estado, arquivo, QStringLiteral("button0001"), modo, origens);
    }
    static void Digitar(TfrmRichEdt& form, const QString& texto) {
        QTest::keyClicks(form.RTFEd, texto);
    }
    static void Tecla(TfrmRichEdt& form, Qt::Key tecla) { QTest::keyClick(form.RTFEd, tecla); }
    static QStringList Linhas(const QString& arquivo) {
        QStringList linhas;
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. On failure
        // the caller compares whatever lines were read.
        EXPECT_TRUE(ansi::readTextFile(arquivo, linhas)) << arquivo.toStdString();
        return linhas;
    }
    static QString LinhaAtual(TfrmRichEdt& form) { return form.RTFEd->textCursor().block().text(); }
};

TEST_F(EditorRtf, CaptionsAndControlsFollowTheMode) {
    Exibir(QString(), TModoDoEditorRtf::Script, [](TfrmRichEdt& form) {
        EXPECT_EQ(form.windowTitle(), "Inspector de Acciones  [button0001 >> Nuevo Script]");
        EXPECT_TRUE(form.tbtImprimir->isVisible());
        EXPECT_TRUE(form.tbtComentarLin->isVisible());
        EXPECT_FALSE(form.tbtInserirImg->isVisible());
        EXPECT_FALSE(form.Ruler->isVisible());
        EXPECT_TRUE(form.RTFEd->WantTabs());
        EXPECT_EQ(form.tbtSalvar->toolTip(), "Guardar (F2)");
        form.close();
    });
    Exibir(QString(), TModoDoEditorRtf::MemoRtf, [](TfrmRichEdt& form) {
        EXPECT_EQ(form.windowTitle(), "Editor de Texto [Nuevo Memo-RTF]");
        EXPECT_FALSE(form.tbtImprimir->isVisible());
        EXPECT_TRUE(form.tbtInserirImg->isVisible());
        EXPECT_TRUE(form.Ruler->isVisible());
        EXPECT_TRUE(form.RTFEd->WordWrap());
        form.close();
    });
    // Exibir always passes "button0001", which has exactly ten letters. Here the name has eleven,
    // and the caption keeps the first ten.
    Conduzir host(
        [](TfrmRichEdt& form) {
            EXPECT_EQ(form.windowTitle(), "Inspector de Acciones  [abcdefghij >> Nuevo Script]");
            form.close();
        },
        &caixas);
    ExibirEditorRTF(estado, QString(), "abcdefghijk", TModoDoEditorRtf::Script, {});
}

TEST_F(EditorRtf, NewFilesTakeTheProjectsOwnedNames) {
    struct Caso {
        TModoDoEditorRtf modo;
        const char* primeiro;
        const char* segundo;
    };
    const Caso casos[] = {
        {TModoDoEditorRtf::Script, "demo_scr00001.vxs", "demo_scr00002.vxs"},
        {TModoDoEditorRtf::MemoRtf, "demo_rtf00001.rtf", "demo_rtf00002.rtf"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.primeiro);
        // The second round finds the first file already there and must go on to the next number
        // instead of writing over it.
        for (const char* esperado : {caso.primeiro, caso.segundo}) {
            // Reset for each round, so the check below shows that this save marked the project as
            // changed.
            estado.ProjetoModificado = false;
            const QString arquivo = Exibir(QString(), caso.modo, [](TfrmRichEdt& form) {
                Digitar(form, "x = 1");
                Tecla(form, Qt::Key_F2);
                EXPECT_FALSE(form.Modificado());
                form.close();
            });
            EXPECT_EQ(arquivo, Dados() + esperado);
            EXPECT_TRUE(QFileInfo(arquivo).isFile());
            EXPECT_TRUE(estado.ProjetoModificado);
        }
    }
    // Saving before closing leaves nothing to ask about, and automatic names need no file
    // selector.
    EXPECT_TRUE(caixas.asked.isEmpty()) << Titulos().join(", ").toStdString();
    // A script is plain text, one statement a line.
    EXPECT_EQ(Linhas(Dados() + "demo_scr00001.vxs"), QStringList({"x = 1"}));
    EXPECT_TRUE(Conteudo(Dados() + "demo_rtf00001.rtf").startsWith("{\\rtf1"));
}

TEST_F(EditorRtf, WithoutAutomaticNamesTheAuthorNamesTheFile) {
    estado.PreferenciasDoEditor.SalvarScriptAutomaticamente = false;
    const QString existente = Dados() + "viejo.vxs";
    EscreverArquivo(existente, "Refresh()\r\n");
    // Saves once with F2 and then closes, so a save that did not happen shows up as a question on
    // closing.
    const auto guardar = [](TfrmRichEdt& form) {
        Digitar(form, "Exit()");
        Tecla(form, Qt::Key_F2);
        form.close();
    };
    // An existing file is replaced only after a Yes; the window stays open
    // with the text unsaved, and closing asks about it.
    EscolherArquivo(existente);
    // The first No refuses to replace the existing file, the second declines to save on closing.
    // Nothing was saved, so the name returned is empty.
    Responder(Nao);
    Responder(Nao);
    EXPECT_EQ(Exibir(QString(), TModoDoEditorRtf::Script, guardar), QString());
    EXPECT_EQ(Titulos(), QStringList({"Guardar Archivo Como", "Advirtiendo", "Atención"}));
    EXPECT_EQ(Linhas(existente), QStringList({"Refresh()"}));

    caixas.asked.clear();
    EscolherArquivo(existente);
    // A single answer is enough: once the text is saved, closing asks nothing.
    Responder(Sim);
    EXPECT_EQ(Exibir(QString(), TModoDoEditorRtf::Script, guardar), existente);
    EXPECT_EQ(Linhas(existente), QStringList({"Exit()"}));

    // A cancelled selector saves nothing.
    caixas.asked.clear();
    // Cancel goes to the file selector and No to the question on closing. No warning about
    // replacing comes between them, as no file was chosen.
    Responder(Cancelar);
    Responder(Nao);
    EXPECT_EQ(Exibir(QString(), TModoDoEditorRtf::Script, guardar), QString());
    EXPECT_EQ(Titulos(), QStringList({"Guardar Archivo Como", "Atención"}));
}

TEST_F(EditorRtf, ClosingWithChangesAsksAndCancelKeepsTheWindowOpen) {
    const QString arquivo = Dados() + "acao.vxs";
    EscreverArquivo(arquivo, "Refresh()\r\n");
    // The first Escape meets Cancel and the window stays, text included. The second meets Yes,
    // which saves and closes.
    Responder(Cancelar);
    Responder(Sim);
    EXPECT_EQ(Exibir(arquivo, TModoDoEditorRtf::Script,
                     [](TfrmRichEdt& form) {
                         EXPECT_EQ(form.windowTitle(), "Inspector de Acciones  [button0001 >> " +
                                                           form.Defs().Arquivo + "]");
                         EXPECT_FALSE(form.Modificado());
                         // Moves behind the existing statement first, so the new one becomes a
                         // second line and the old one survives.
                         Tecla(form, Qt::Key_End);
                         Tecla(form, Qt::Key_Return);
                         Digitar(form, "Exit()");
                         Tecla(form, Qt::Key_Escape);
                         EXPECT_TRUE(form.isVisible());
                         Tecla(form, Qt::Key_Escape);
                         EXPECT_FALSE(form.isVisible());
                     }),
              arquivo);
    EXPECT_EQ(Titulos(), QStringList({"Atención", "Atención"}));
    EXPECT_EQ(Linhas(arquivo), QStringList({"Refresh()", "Exit()"}));
}

// A file that exists and cannot be read, whoever runs the test.
QString ArquivoIlegivel(const QString& pasta) {
    const QString arquivo = pasta + "ilegivel.vxs";
    QFile escrita(arquivo);
    if (escrita.open(QIODevice::WriteOnly)) escrita.write("Refresh()\r\n");
    escrita.close();
    // Removing the read permission stops an ordinary user but not root, so each candidate is tried
    // by really opening it. The /proc entry is there for the case where the first can still be
    // read.
    escrita.setPermissions(QFileDevice::WriteOwner);
    for (const QString& candidato : {arquivo, QStringLiteral("/proc/sys/vm/drop_caches")}) {
        QFile leitura(candidato);
        if (QFileInfo(candidato).isFile() && !leitura.open(QIODevice::ReadOnly)) return candidato;
    }
    // Empty when both candidates can be read or are missing; the caller then skips its test.
    return QString();
}

TEST_F(EditorRtf, AFailedLoadKeepsTheFileNameAndNeverWritesOverTheFile) {
    const QString ilegivel = ArquivoIlegivel(Dados());
    if (ilegivel.isEmpty()) GTEST_SKIP() << "every file is readable here";
    QString valor = ilegivel;
    Conduzir host(
        [](TfrmRichEdt& form) {
            EXPECT_EQ(form.windowTitle(), "Inspector de Acciones  [button0001 >> Nuevo Script]");
            form.close();
        },
        &caixas);
    // False means the field's value did not change, so the property grid has nothing to store and
    // the old name stays in the field.
    EXPECT_FALSE(EditarPropriedadeNoEditorRtf(estado, 4, valor, "button0001"));
    EXPECT_EQ(valor, ilegivel);
    EXPECT_EQ(Titulos(), QStringList({"Error"}));
    EXPECT_EQ(caixas.asked.first().text, "Error al abrir el archivo especificado.");

    // Saving what was typed then makes a new file.
    caixas.asked.clear();
    Conduzir guardar(
        [](TfrmRichEdt& form) {
            Digitar(form, "Exit()");
            Tecla(form, Qt::Key_F2);
            form.close();
        },
        &caixas);
    // The same unreadable name is opened again. This time the text is saved under a new name, so
    // the call returns true and valor receives it.
    EXPECT_TRUE(EditarPropriedadeNoEditorRtf(estado, 4, valor, "button0001"));
    EXPECT_EQ(valor, Dados() + "demo_scr00001.vxs");
}

// A document larger than a page control takes is not opened, nor a FIFO or
// a device, which hold no document: the author is told, and a save makes a
// new file rather than replace what was never read.
TEST_F(EditorRtf, ADocumentThatCannotBeOpenedIsNamedAndNotReplacedBySaving) {
    // The limit goes in so that the sparse file can lie just beyond it: its size, checked below,
    // is one byte more than allowed.
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    const QString grande =
        "El archivo especificado es demasiado grande para una página: "
        "se admiten archivos de hasta 8 MB.";
    const QString ilegivel = "Error al abrir el archivo especificado.";
    struct Caso {
        QString arquivo;
        QString mensagem;
        // Never on a device: a save that went wrong would replace it.
        bool salvar;
    };
    const Caso casos[] = {
        {arquivos.sparse(), grande, true},
        {arquivos.fifo(), ilegivel, true},
        {QStringLiteral("/dev/zero"), ilegivel, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.arquivo.toStdString());
        caixas.asked.clear();
        const QString salvo =
            Exibir(caso.arquivo, TModoDoEditorRtf::MemoRtf, [&caso](TfrmRichEdt& form) {
                EXPECT_TRUE(form.RTFEd->toPlainText().isEmpty());
                // Without a save nothing is typed either, so closing has no changes to ask about
                // and the load error remains the only box.
                if (caso.salvar) {
                    Digitar(form, "Hola");
                    Tecla(form, Qt::Key_F2);
                }
                form.close();
            });
        QStringList textos;
        for (const auto& caixa : caixas.asked) textos.append(caixa.text);
        // Comparing the whole list also rules out a second box, such as a question on closing.
        EXPECT_EQ(textos, QStringList{caso.mensagem});
        if (caso.salvar) {
            // The save must go to a new file in the project's data folder. The rejected path may
            // not be used again, although the window was opened with it.
            EXPECT_NE(salvo, caso.arquivo);
            EXPECT_EQ(paths::folderOf(salvo), Dados());
        }
    }
    EXPECT_EQ(QFileInfo(arquivos.sparse()).size(), ArquivoDeControleMaximoBytes + 1);
    struct stat fifo {};
    // lstat looks at the FIFO without opening it, as opening one to read can wait without end for
    // a writer. A save over it would have left a regular file here.
    ASSERT_EQ(::lstat(QFile::encodeName(arquivos.fifo()).constData(), &fifo), 0);
    EXPECT_TRUE(S_ISFIFO(fifo.st_mode));
}

TEST_F(EditorRtf, ThePropertyGridOpensTheWindowForFileAndActionFields) {
    const QString arquivo = Dados() + "clic.vxs";
    EscreverArquivo(arquivo, "Refresh()\r\n");
    QString valor = arquivo;
    // Tells a window that was never shown from one that was shown and left the value alone, as
    // both return false.
    bool mostrado = false;
    Conduzir host(
        [&](TfrmRichEdt& form) {
            mostrado = true;
            Tecla(form, Qt::Key_F9);
            Tecla(form, Qt::Key_F2);
            form.close();
        },
        &caixas);
    // Saved under its own name: the field keeps its value.
    EXPECT_FALSE(EditarPropriedadeNoEditorRtf(estado, 4, valor, "button0001"));
    EXPECT_TRUE(mostrado);
    EXPECT_EQ(valor, arquivo);
    EXPECT_EQ(Linhas(arquivo), QStringList({"#  Refresh()"}));

    mostrado = false;
    QString texto = "Hola";
    // With 1 in place of 4 the call returns at once: no window, and the text stays as it was.
    EXPECT_FALSE(EditarPropriedadeNoEditorRtf(estado, 1, texto, "texto0001"));
    EXPECT_FALSE(mostrado);
    EXPECT_EQ(texto, "Hola");
}

TEST_F(EditorRtf, F9TogglesTheCommentOfTheCurrentLine) {
    Exibir(QString(), TModoDoEditorRtf::Script, [](TfrmRichEdt& form) {
        Digitar(form, "x = 1");
        Tecla(form, Qt::Key_Return);
        Digitar(form, "  y = 2");
        Tecla(form, Qt::Key_F9);
        // The caret is on the second line, so only that one changes. Its own two blanks follow the
        // two that come with the hash, which makes four.
        EXPECT_EQ(LinhaAtual(form), "#    y = 2");
        EXPECT_EQ(form.RTFEd->Lines().Get(0), "x = 1");
        Tecla(form, Qt::Key_F9);
        EXPECT_EQ(LinhaAtual(form), "  y = 2");
        form.RTFEd->Clear();
        form.close();
    });
}

TEST_F(EditorRtf, AnInsertedActionReplacesTheLineAtTheCaretsIndentation) {
    int pedidos = 0;
    TOrigensDoEditorRtf origens;
    // Stands in for the action picker. The count shows how often F8 really called it, and the lone
    // CRs show that the editor turns line ends into CRLF.
    origens.Acao = [&]() -> std::optional<QString> {
        ++pedidos;
        return QStringLiteral("If (a == 1)\r  b = 2\rEndIf");
    };
    Exibir(
        QString(), TModoDoEditorRtf::Script,
        [](TfrmRichEdt& form) {
            Digitar(form, "    old");
            // The column of the caret sets the indentation, not the blanks that the line begins
            // with. After typing it stands at 7, so it is moved back to 4.
            form.RTFEd->MoverCursorParaColuna(4);
            Tecla(form, Qt::Key_F8);
            // The old line is gone entirely, and the middle line has the four blanks of the column
            // plus its own two.
            EXPECT_EQ(form.RTFEd->Lines().Text(),
                      "    If (a == 1)\r\n      b = 2\r\n    EndIf\r\n");
            EXPECT_EQ(form.RTFEd->LinhaDoCursor(), 3);
            EXPECT_TRUE(form.Modificado());
            form.RTFEd->Clear();
            form.close();
        },
        origens);
    EXPECT_EQ(pedidos, 1);
    // Without a picker F8 does nothing; a rich-text memo has no F8.
    Exibir(
        QString(), TModoDoEditorRtf::MemoRtf,
        [](TfrmRichEdt& form) {
            Tecla(form, Qt::Key_F8);
            EXPECT_TRUE(form.RTFEd->toPlainText().isEmpty());
            form.close();
        },
        origens);
    // The memo was given the same picker, so a count still at one shows that F8 did not reach it.
    EXPECT_EQ(pedidos, 1);
}

TEST_F(EditorRtf, AnInsertedPictureGoesIntoTheDocumentAndNotThroughTheClipboard) {
    QImage figura(12, 8, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString arquivo = Pasta("Fotos") + "rojo.png";
    ASSERT_TRUE(figura.save(arquivo));
    // A mark to recognise afterwards: if the picture travelled through the clipboard, this text
    // would be lost.
    QGuiApplication::clipboard()->setText(QStringLiteral("lo que el autor copió"));
    EscolherArquivo(arquivo);
    const QString memo = Exibir(QString(), TModoDoEditorRtf::MemoRtf, [](TfrmRichEdt& form) {
        Digitar(form, "ab");
        Tecla(form, Qt::Key_F7);
        EXPECT_TRUE(form.Modificado());
        Tecla(form, Qt::Key_F2);
        form.close();
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "lo que el autor copió");
    // Choosing a picture also makes its folder the last one used.
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, paths::folderOf(arquivo));
    ASSERT_FALSE(memo.isEmpty());

    // Read back, the memo holds the text and the picture at its own size.
    TVexRichEdit leitura;
    ASSERT_TRUE(leitura.Lines().LoadFromFile(memo));
    QTextCursor cursor(leitura.document());
    // charFormat describes the character before the cursor. The letters take positions 0 and 1 and
    // the picture 2, so the cursor goes to 3.
    cursor.setPosition(3);
    ASSERT_TRUE(cursor.charFormat().isImageFormat());
    EXPECT_EQ(cursor.charFormat().toImageFormat().width(), 12);
    EXPECT_EQ(leitura.toPlainText().left(2), "ab");

    // A file that is no picture is reported and leaves the memo as it was.
    caixas.asked.clear();
    // The name promises a PNG but the content is text, so the error has to come from reading the
    // file and not from its extension.
    const QString texto = Pasta("Fotos") + "nota.png";
    EscreverArquivo(texto, "no picture");
    EscolherArquivo(texto);
    Exibir(QString(), TModoDoEditorRtf::MemoRtf, [](TfrmRichEdt& form) {
        Tecla(form, Qt::Key_F7);
        EXPECT_TRUE(form.RTFEd->toPlainText().isEmpty());
        form.close();
    });
    // No question on closing follows the error, which shows that the failed insertion did not
    // count as a change.
    EXPECT_EQ(Titulos(), QStringList({"Seleccionar Archivo", "Error"}));
}

TEST_F(EditorRtf, TheScriptFontFallsBackToTahomaAndItsChangesArePreferences) {
    // The missing font costs only the name: the size of 14 is still applied to Tahoma.
    estado.PreferenciasDoEditor.NomeFonte_InspetorAcoes = "Fuente Que No Existe";
    estado.PreferenciasDoEditor.TamFonte_InspetorAcoes = 14;
    Exibir(QString(), TModoDoEditorRtf::Script, [this](TfrmRichEdt& form) {
        EXPECT_EQ(form.RTFEd->DefAttributes().Name(), "Tahoma");
        EXPECT_EQ(form.RTFEd->DefAttributes().Size(), 14);
        // The handler is called directly after the text is set. A size of 300 is not accepted and
        // gives 10, while 20 is taken as it is.
        form.cbxTamFont->setEditText("300");
        form.cbxTamFontChange();
        EXPECT_EQ(form.RTFEd->DefAttributes().Size(), 10);
        form.cbxTamFont->setEditText("20");
        form.cbxTamFontChange();
        form.RTFEd->Clear();
        Responder(Nao);
        form.close();
    });
    EXPECT_EQ(estado.PreferenciasDoEditor.TamFonte_InspetorAcoes, 20);
    TEstrutPreferencias gravadas;
    // Reads the ini file as well, because the new size must be saved and not just kept in memory.
    CarregarPreferencias(estado.ArquivoIni, gravadas);
    EXPECT_EQ(gravadas.TamFonte_InspetorAcoes, 20);
}

TEST_F(EditorRtf, ANewRichTextMemoIsKeptOnlyWhenItsEditorSaved) {
    // Yes: a new document, saved.
    Responder(Sim);
    QString nome;
    {
        Conduzir host(
            [](TfrmRichEdt& form) {
                Digitar(form, "Hola");
                Tecla(form, Qt::Key_F2);
                form.close();
            },
            &caixas);
        nome = InserirObjMemoRtf(estado);
    }
    EXPECT_EQ(nome, "rtf0001");
    // With value_or a missing object gives empty fields, so the checks below fail instead of
    // reading an empty optional.
    const TCamposDoObjeto campos = LerObjeto(0, nome).value_or(TCamposDoObjeto());
    EXPECT_EQ(campos.Campo(0), Dados() + "demo_rtf00001.rtf");
    EXPECT_EQ(campos.Campo(3), "250");
    EXPECT_EQ(campos.Campo(4), "150");
    EXPECT_EQ(caixas.asked.first().title, "Nuevo Memo-RTF");

    // Yes, then left without saving: no object stays behind.
    Responder(Sim);
    {
        Conduzir host([](TfrmRichEdt& form) { form.close(); }, &caixas);
        // The return value is the object selected afterwards: with the unsaved memo gone, that is
        // the slide. A Cancel at the question, further down, returns an empty name instead.
        EXPECT_EQ(InserirObjMemoRtf(estado), "slide");
    }
    // rtf0001 is taken by the memo saved above, so an object left behind would have this next
    // name.
    EXPECT_FALSE(LerObjeto(0, "rtf0002").has_value());
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "slide");

    // Cancel: nothing.
    Responder(Cancelar);
    EXPECT_EQ(InserirObjMemoRtf(estado), QString());
    EXPECT_FALSE(LerObjeto(0, "rtf0002").has_value());
}

}  // namespace
