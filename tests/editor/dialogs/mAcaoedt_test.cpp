/*
 * Drives the dialog that turns a row of the action catalogue into script text, and runs some of
 * that text in the interpreter. Editar opens the form for a named row, lets the test type and
 * choose in it, presses OK and returns the text written. A separate fake host answers the file and
 * folder pickers the form opens. The tests cover quoting, required fields, object lists, keyboard
 * use and rows that need no form.
 */
#include "editor/dialogs/mAcaoedt.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/script/mPlaycmd.h"
#include "editor/dialogs/mAcaosel.h"
#include "editor/dialogs/mCatalogoDeAcoes.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

using namespace editor;

namespace {

using TPreencher = std::function<void(TfrmAcaoEdt&)>;

// Gives each test two pages of objects, a temporary home as the last used folder and a reset
// interpreter. Page lists and variables are shared state, so TearDown clears them.
class Acaoedt : public ::testing::Test {
protected:
    void SetUp() override {
        // memo0001 stands twice on the first page on purpose: the object lists must offer it once.
        Modelo.Documento.ListaDePaginas = {
            "slide;texto0001;memo0001;list0001;image0001;prog0001;memo0001;", "slide;edit0009;"};
        PastasDoPrograma.UltimaPastaUsada = casa.home;
        RedefinirInterpretador();
    }
    void TearDown() override {
        Modelo.Documento.ListaDePaginas.clear();
        RedefinirInterpretador();
    }

    // Runs the editor on the named row: `preencher` fills the live form,
    // then OK is clicked unless it closed the form itself. The text given
    // back, "<cancelado>" after Cancel.
    QString Editar(const char* nome, const TPreencher& preencher, bool clicarOk = true) {
        // The driver takes the TfrmAcaoEdt form itself, while pickers opened from it go to
        // `caixas`; that is why `caixas.asked` counts pickers only.
        testing_fakes::DrivingModalHost<TfrmAcaoEdt> dirigido(
            [&](TfrmAcaoEdt& form) {
                preencher(form);
                // The filling step may already have closed the form, by Enter, Esc or Cancel, and
                // then there is nothing left to click.
                if (clicarOk && form.isVisible()) QTest::mouseClick(form.bbtOk, Qt::LeftButton);
                aindaAberto = form.isVisible();
                // A form that refused OK is still open here; rejecting it ends the modal run, and
                // `aindaAberto` keeps the fact for the test.
                if (aindaAberto) form.reject();
            },
            &caixas);
        // The marker is not empty, so the check below also proves that cancelling clears the text.
        QString texto = QStringLiteral("<antes>");
        const bool ok = EditarParametrosAcao(LinhaDaAcao(QString::fromUtf8(nome)), texto, 0);
        EXPECT_EQ(ok, !texto.isEmpty()) << nome;
        return ok ? texto : QStringLiteral("<cancelado>");
    }
    static void Digitar(QComboBox* combo, const QString& texto) {
        // Real key presses go through the line edit, as they would for an author, instead of
        // setting the text directly.
        QTest::keyClicks(combo->lineEdit(), texto);
    }
    static QString Executar(const QString& script, const char* variavel) {
        ExecutarScript({script});
        QString valor;
        LerVariavel(QString::fromUtf8(variavel), valor);
        return valor;
    }

    testing_fakes::TemporaryHome casa;
    testing_fakes::FakePump bomba;
    testing_fakes::FakeModalHost caixas;  // the pickers
    bool aindaAberto = false;
};

// A plain value stays inside the template's quotes. A value that holds quotes is an expression, so
// the template's quotes give way: @1 with ProjectDir() & "m.mid" is written without outer quotes.
// A placeholder may repeat, as in "@1 = @1", and an "@" with no number stays as it is.
TEST(PreencherModelo, QuotesAndPlaceholdersAreFilledInOnePass) {
    const struct {
        const char* modelo;
        QStringList valores;
        const char* esperado;
    } casos[] = {
        {"SoundPlay(\"@1\", @2, @3)", {"m", "2", "2"}, "SoundPlay(\"m\", 2, 2)"},
        {"SoundPlay(\"@1\", @2, @3)",
         {"ProjectDir() & \"m.mid\"", "1", "3"},
         "SoundPlay(ProjectDir() & \"m.mid\", 1, 3)"},
        // One quote: the expression closes with the template's own quote.
        {"StrLen(\"@1\")", {"x & \"y"}, "StrLen(x & \"y\")"},
        // A value holding a placeholder is not filled in again.
        {"FileWrite(\"@1\", \"@2\", @3)", {"a@3", "@2b", "7"}, "FileWrite(\"a@3\", \"@2b\", 7)"},
        {"@1 = @1 & \"@2\"", {"s", "x"}, "s = s & \"x\""},
        {"Refresh()", {}, "Refresh()"},
        {"Pow(@1, @2)", {"", ""}, "Pow(, )"},
        {"mail@1", {"x"}, "mailx"},
        {"a@", {}, "a@"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(PreencherModelo(QString::fromUtf8(caso.modelo), caso.valores),
                  QString::fromUtf8(caso.esperado))
            << caso.modelo;
}

TEST_F(Acaoedt, SoundPlayIsFilledFromTheTypedFileAndTheChosenOptions) {
    const QString texto = Editar("SoundPlay()", [](TfrmAcaoEdt& form) {
        EXPECT_EQ(form.windowTitle(), "SoundPlay()");
        EXPECT_EQ(form.gbxProposito->title(), " Propósito ");
        EXPECT_FALSE(form.gbxRetFuncao->isVisible());
        EXPECT_TRUE(form.bbtOk->hasFocus());
        EXPECT_EQ(form.pgcParams->tabText(0), "Archivo");
        EXPECT_EQ(form.pgcParams->tabText(2), "Canal");
        EXPECT_TRUE(form.pgcParams->isTabVisible(2));
        EXPECT_FALSE(form.pgcParams->isTabVisible(3));
        EXPECT_TRUE(form.sbtProcurar[0]->isEnabled());
        EXPECT_FALSE(form.sbtProcurar[1]->isEnabled());
        EXPECT_EQ(form.sbtProcurar[0]->toolTip(), "Encontrar...");
        EXPECT_FALSE(form.cmbParm[1]->isEditable());
        ASSERT_EQ(form.cmbParm[2]->count(), 3);
        EXPECT_EQ(form.cmbParm[2]->itemText(1), "Efectos");
        Digitar(form.cmbParm[0], "m");
        // Options are written as their place in the list counted from 1, not as their caption:
        // "Continuamente" and "Efectos" are both second, so each gives 2.
        form.cmbParm[1]->setCurrentIndex(form.cmbParm[1]->findText("Continuamente"));
        form.cmbParm[2]->setCurrentIndex(form.cmbParm[2]->findText("Efectos"));
    });
    EXPECT_EQ(texto, "SoundPlay(\"m\", 2, 2)");

    const QString expressao = Editar("SoundPlay()", [](TfrmAcaoEdt& form) {
        // The typed quotes make this an expression, so it is written without quotes around the
        // whole.
        Digitar(form.cmbParm[0], "ProjectDir() & \"fondo.mid\"");
        form.cmbParm[1]->setCurrentIndex(1);
        form.cmbParm[2]->setCurrentIndex(1);
    });
    EXPECT_EQ(expressao, "SoundPlay(ProjectDir() & \"fondo.mid\", 2, 2)");
}

// With the box checked, the call is written as an assignment to the named variable; unchecked, the
// bare call remains and no name is needed.
TEST_F(Acaoedt, AFunctionsValueGoesIntoTheNamedVariable) {
    const QString texto = Editar("StrLen()", [](TfrmAcaoEdt& form) {
        EXPECT_TRUE(form.gbxRetFuncao->isVisible());
        EXPECT_TRUE(form.cbxRetFuncao->isChecked());
        Digitar(form.cmbParm[0], "x");
        QTest::keyClicks(form.edtRetFuncao, "n");
    });
    EXPECT_EQ(texto, "n = StrLen(\"x\")");

    const QString sinVariable = Editar("StrLen()", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "x");
        form.cbxRetFuncao->setChecked(false);
    });
    EXPECT_EQ(sinVariable, "StrLen(\"x\")");

    // Without parameters only the value's group shows, in the tabs' place.
    const QString hora = Editar("Time()", [](TfrmAcaoEdt& form) {
        EXPECT_FALSE(form.pgcParams->isVisible());
        // The group moves to where the tabs would start, so that a function without parameters
        // leaves no gap.
        EXPECT_EQ(form.gbxRetFuncao->pos(), form.pgcParams->pos());
        QTest::keyClicks(form.edtRetFuncao, "h");
    });
    EXPECT_EQ(hora, "h = Time()");
}

// In the first case the file is given but no option is chosen, so OK stops at tab 1. In the
// second, blanks count as empty and it stops at tab 0. In the third, the parameter is filled but
// the variable's name is not, so the focus goes to that field.
TEST_F(Acaoedt, AnEmptyRequiredParameterKeepsTheDialogOpenOnItsTab) {
    const struct {
        const char* nome;
        TPreencher preencher;
        int aba;  // -1: the variable's name is missing
    } casos[] = {
        {"SoundPlay()", [](TfrmAcaoEdt& form) { Digitar(form.cmbParm[0], "m"); }, 1},
        {"SoundPlay()", [](TfrmAcaoEdt& form) { Digitar(form.cmbParm[0], "   "); }, 0},
        {"StrLen()", [](TfrmAcaoEdt& form) { Digitar(form.cmbParm[0], "x"); }, -1},
    };
    for (const auto& caso : casos) {
        // No tab has the index -2, so a filling step that never ran cannot pass for a right
        // answer.
        int aba = -2;
        bool focoNaVariavel = false;
        Editar(
            caso.nome,
            [&](TfrmAcaoEdt& form) {
                caso.preencher(form);
                QTest::mouseClick(form.bbtOk, Qt::LeftButton);
                EXPECT_TRUE(form.isVisible()) << caso.nome;
                aba = form.pgcParams->currentIndex();
                focoNaVariavel = form.edtRetFuncao->hasFocus();
                if (aba >= 0 && caso.aba >= 0) {
                    EXPECT_TRUE(form.cmbParm[aba]->hasFocus());
                }
            },
            false);
        // Editar sets this after the refused OK and before it rejects the form.
        EXPECT_TRUE(aindaAberto);
        if (caso.aba >= 0) {
            EXPECT_EQ(aba, caso.aba) << caso.nome;
        } else {
            EXPECT_TRUE(focoNaVariavel);
        }
    }
}

// The three parts share the remembered folder and run in order. An accepted file replaces "viejo"
// and moves the folder to sonidos; the rejected picker must leave both the typed name and that
// folder alone; the folder picker then moves it to descargas.
TEST_F(Acaoedt, PickersFillTheParameterAndCancellingKeepsWhatWasTyped) {
    const QString musica = casa.home + "/sonidos/fondo.mid";
    caixas.answers.append({QDialog::Accepted, musica});
    const QString elegido = Editar("SoundPlay()", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "viejo");
        QTest::mouseClick(form.sbtProcurar[0], Qt::LeftButton);
        form.cmbParm[1]->setCurrentIndex(0);
        form.cmbParm[2]->setCurrentIndex(0);
    });
    EXPECT_EQ(elegido, "SoundPlay(\"" + musica + "\", 1, 1)");
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, casa.home + "/sonidos");
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Seleccionar Archivo");

    caixas.answers.append({QDialog::Rejected, QString()});
    const QString cancelado = Editar("SoundPlay()", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "tecleado.wav");
        QTest::mouseClick(form.sbtProcurar[0], Qt::LeftButton);
        form.cmbParm[1]->setCurrentIndex(0);
        form.cmbParm[2]->setCurrentIndex(0);
    });
    EXPECT_EQ(cancelado, "SoundPlay(\"tecleado.wav\", 1, 1)");
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, casa.home + "/sonidos");

    const QString pasta = casa.home + "/descargas/";
    caixas.answers.append({QDialog::Accepted, pasta});
    const QString directorio = Editar("Explore()", [](TfrmAcaoEdt& form) {
        QTest::mouseClick(form.sbtProcurar[0], Qt::LeftButton);
    });
    EXPECT_EQ(directorio, "Explore(\"" + pasta + "\")");
    // A chosen folder is remembered as given, with its final slash, whereas a chosen file leaves
    // its parent folder without one.
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, pasta);
    EXPECT_EQ(caixas.asked.last().title, "Seleccionar Directorio");
}

// Names come in page order and without repeats. ObjSetProperty also offers the slide itself, while
// the other rows list only the kinds of object they accept.
TEST_F(Acaoedt, ObjectParametersOfferThePagesObjectsOfTheirClass) {
    const struct {
        const char* nome;
        QStringList objetos;
    } casos[] = {
        {"ObjGetValue()", {"memo0001", "list0001"}},
        {"ProgExec()", {"prog0001"}},
        {"ObjTypeWriter()", {"texto0001"}},
        {"ObjSetProperty()",
         {"slide", "texto0001", "memo0001", "list0001", "image0001", "prog0001"}},
        {"ObjTestCollision()", {"memo0001", "list0001", "image0001"}},
    };
    for (const auto& caso : casos) {
        QStringList listados;
        Editar(
            caso.nome,
            [&](TfrmAcaoEdt& form) {
                for (int i = 0; i < form.cmbParm[0]->count(); ++i)
                    listados.append(form.cmbParm[0]->itemText(i));
                EXPECT_TRUE(form.cmbParm[0]->isEditable());
            },
            false);
        EXPECT_EQ(listados, caso.objetos) << caso.nome;
    }
    // The page index counts from 0, so 1 is the second page; nothing of the first may appear.
    EXPECT_EQ(ObjetosDaClasse(1, "C5"), QStringList{"edit0009"});
}

TEST_F(Acaoedt, NumberAndItemParametersAreChosenFromTheirLists) {
    QStringList numeros;
    QStringList operadores;
    Editar(
        "Chr()",
        [&](TfrmAcaoEdt& form) {
            for (int i = 0; i < form.cmbParm[0]->count(); ++i)
                numeros.append(form.cmbParm[0]->itemText(i));
        },
        false);
    // The list runs from 0 to 255 with both ends included, hence 256 entries.
    ASSERT_EQ(numeros.size(), 256);
    EXPECT_EQ(numeros.first(), "0");
    EXPECT_EQ(numeros.last(), "255");
    const QString condicao = Editar("If...EndIf", [&](TfrmAcaoEdt& form) {
        for (int i = 0; i < form.cmbParm[1]->count(); ++i)
            operadores.append(form.cmbParm[1]->itemText(i));
        Digitar(form.cmbParm[0], "a");
        form.cmbParm[1]->setCurrentIndex(form.cmbParm[1]->findText("<>"));
        Digitar(form.cmbParm[2], "1");
    });
    EXPECT_EQ(operadores, QStringList({"==", "<>", ">=", "<=", ">", "<"}));
    // The operator is written as its own text, unlike the options of SoundPlay, which become
    // numbers. The two returns leave one empty line for the body.
    EXPECT_EQ(condicao, "If (a <> 1)\r\rEndIf");
}

// OK is never clicked here, so the text can only come from the Enter key. Esc and the Cancel
// button must both discard the typed 3.
TEST_F(Acaoedt, EnterInAParameterActsAsOkAndEscCancels) {
    const QString texto = Editar(
        "GotoPage()",
        [](TfrmAcaoEdt& form) {
            Digitar(form.cmbParm[0], "3");
            QTest::keyClick(form.cmbParm[0]->lineEdit(), Qt::Key_Return);
            EXPECT_FALSE(form.isVisible());
        },
        false);
    EXPECT_EQ(texto, "GotoPage(3)");
    const QString cancelado = Editar(
        "GotoPage()",
        [](TfrmAcaoEdt& form) {
            Digitar(form.cmbParm[0], "3");
            QTest::keyClick(form.cmbParm[0]->lineEdit(), Qt::Key_Escape);
        },
        false);
    EXPECT_EQ(cancelado, "<cancelado>");
    EXPECT_EQ(
        Editar(
            "GotoPage()",
            [](TfrmAcaoEdt& form) { QTest::mouseClick(form.bbtCancel, Qt::LeftButton); }, false),
        "<cancelado>");
}

// With nothing to ask, the row's text comes back at once and the host records no box.
TEST_F(Acaoedt, RowsWithoutParametersOrValueNeedNoDialog) {
    for (const char* nome : {"ExitLoop()", "Refresh()", "Exit()"}) {
        QString texto;
        EXPECT_TRUE(EditarParametrosAcao(LinhaDaAcao(QString::fromUtf8(nome)), texto, 0));
        EXPECT_EQ(texto, QString::fromUtf8(nome));
    }
    EXPECT_TRUE(caixas.asked.isEmpty());
    QString texto = "x";
    // Valid rows run from 0 to QuantidadeDeAcoes - 1. The numbers just outside fail and also clear
    // the text passed in, so the "x" does not survive.
    EXPECT_FALSE(EditarParametrosAcao(-1, texto, 0));
    EXPECT_FALSE(EditarParametrosAcao(QuantidadeDeAcoes, texto, 0));
    EXPECT_TRUE(texto.isEmpty());
}

// What the editor writes runs in the interpreter and does what its row says.
TEST_F(Acaoedt, ScriptsWrittenThroughTheEditorRunAsTheirRowsDescribe) {
    const QString definir = Editar("1) Definir variable", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "s");
        Digitar(form.cmbParm[1], "\"ab\"");
    });
    const QString concatenar = Editar("2) Concatenar variable string", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "s");
        Digitar(form.cmbParm[1], "x");
    });
    QString laco = Editar("For...Next", [](TfrmAcaoEdt& form) {
        // The four fields are the variable, the start, the end and the step, so the loop runs
        // three times.
        for (int i = 0; i < 4; ++i) Digitar(form.cmbParm[i], QStringList{"i", "1", "3", "1"}[i]);
    });
    const QString medir = Editar("StrLen()", [](TfrmAcaoEdt& form) {
        // The quotes in the added & "" mark the value as an expression. A plain s would be written
        // as StrLen("s") and measure the letter itself, giving 1 instead of 5.
        Digitar(form.cmbParm[0], "s & \"\"");
        QTest::keyClicks(form.edtRetFuncao, "n");
    });
    const QString parte = Editar("StrMid()", [](TfrmAcaoEdt& form) {
        Digitar(form.cmbParm[0], "abcdef");
        Digitar(form.cmbParm[1], "3");
        Digitar(form.cmbParm[2], "2");
        QTest::keyClicks(form.edtRetFuncao, "m");
    });
    // The loop's empty body line takes the concatenation, as the script
    // editor inserts it at the caret.
    laco.replace("\r\r", u'\r' + concatenar + u'\r');
    EXPECT_EQ(laco, "For (i, 1, 3, 1)\rs = s & \"x\"\rNext");
    const QString script = QStringList{definir, laco, medir, parte}.join(u'\r');
    // The script sets s to "ab" and the loop appends "x" three times, which gives five characters.
    // Each Executar runs the whole script again, but it starts by setting s, so the appended
    // letters do not pile up.
    EXPECT_EQ(Executar(script, "s"), "abxxx");
    EXPECT_EQ(Executar(script, "n"), "5");
    EXPECT_EQ(Executar(script, "m"), "cd");
}

}  // namespace
