/*
 * Drives the property grid with key and mouse events and checks what reaches the project's stored
 * object lines, the canvas selection and the prompts. A test first gets a page and a main window,
 * usually through Abrir, which also finds the canvas and the grid that the other helpers work on.
 * Input then goes in through the widgets, while stored values are read back from the model with
 * Campo, so a value that shows in a cell but was not saved is noticed. Prompts gather in one
 * record, caixas, so tests that count them clear it first.
 */
#include "editor/mEditprop.h"

#include "core/mObjvocab.h"
#include "editor/dialogs/mMemoedt.h"
#include "editor/mMain.h"
#include "support/fArquivoDeControle.h"
#include "support/fFontlib.h"
#include "tests/common/fontesdeteste.h"
#include "tests/editor/arquivosrecusados.h"
#include "tests/editor/editordeteste.h"
#include "tests/editor/listasuspensa.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace editor;

namespace {

// One object line of page 0: the kind's default fields at the place, with
// the size for kinds that have one.
QString Objeto(int tipo, const QString& nome, QPoint lugar, QSize tamanho = {}) {
    TCamposDoObjeto campos(PropriedadesPadraoDoTipo(tipo).split(u'|'));
    campos.Definir(1, QString::number(lugar.x()));
    campos.Definir(2, QString::number(lugar.y()));
    // A size left out is an invalid QSize, so fields 3 and 4 keep their defaults. Texts need that:
    // their field 3 is the font and field 4 the font size, where an image has its width and
    // height.
    if (tamanho.isValid()) {
        campos.Definir(3, QString::number(tamanho.width()));
        campos.Definir(4, QString::number(tamanho.height()));
    }
    // The line reads key=field0|field1|..., so a bar inside a value would shift the fields after
    // it.
    return ChaveDoObjeto(0, nome) + u'=' + campos.Lista().join(u'|');
}

// Key presses go to whatever has the focus, so the order of the helpers counts: choose an object,
// then a row, then start editing.
class GradeDePropriedades : public EditorDeTeste {
protected:
    // Two texts and an image on a 400 x 300 page, the main window shown
    // and the grid beside it active.
    void Abrir(const QStringList& objetos = PadraoDosObjetos()) {
        AbrirPaginaBranca("grade.vxp", objetos);
        // A failed ASSERT in a helper returns from that helper only, so the failure is checked
        // here before a window is built on a page that did not open.
        if (HasFatalFailure()) return;
        janela = std::make_unique<TfrmMain>(estado);
        janela->show();
        // The grid first appears when the main window becomes active, so this wait must come
        // before the one for the grid's exposure.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        canvas = janela->findChild<TCanvasDaPagina*>("Img1");
        grade = janela->findChild<TfrmEditProp*>("frmEditProp");
        ASSERT_NE(canvas, nullptr);
        ASSERT_NE(grade, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grade));
        grade->activateWindow();
        // A tool window counts as active while its main window is; the
        // author's click into the grid gives it the focus for real.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::focusWindow() == grade->windowHandle(); }));
        // Prompts raised while opening are dropped, so that a test counts its own from zero.
        caixas.asked.clear();
    }
    static QStringList PadraoDosObjetos() {
        return {Objeto(TipoTexto, "texto0001", {10, 10}), Objeto(TipoTexto, "texto0002", {10, 100}),
                Objeto(TipoImage, "image0001", {200, 150}, {100, 80})};
    }

    // The point is in canvas coordinates, which match page coordinates here: {250, 190} falls
    // inside the default image, which covers 200 to 300 across and 150 to 230 down.
    void ClicarNoCanvas(QPoint ponto, Qt::KeyboardModifiers modificadores = {}) {
        QTest::mouseClick(canvas, Qt::LeftButton, modificadores, ponto);
    }
    // Chooses the object in the grid's object list with the keyboard.
    void EscolherNaLista(const QString& nome) {
        // Home gives a known start whatever was current. The loop then steps down and stops at the
        // last entry, so a name that is not listed ends in the failed check below and not in an
        // endless loop.
        grade->cbxObj->setFocus();
        QTest::keyClick(grade->cbxObj, Qt::Key_Home);
        while (grade->cbxObj->currentText() != nome &&
               grade->cbxObj->currentIndex() < grade->cbxObj->count() - 1)
            QTest::keyClick(grade->cbxObj, Qt::Key_Down);
        ASSERT_EQ(grade->cbxObj->currentText(), nome);
    }
    // Column 0 holds the captions and column 1 the values. Rows are found by caption because their
    // number differs with the kind of object: 20 for a text, 24 for an image.
    QTableWidgetItem* Celula(const QString& legenda, int coluna = 1) const {
        const QTableWidget* tabela = grade->stgProprs;
        for (int i = 0; i < tabela->rowCount(); ++i)
            if (tabela->item(i, 0) && tabela->item(i, 0)->text() == legenda)
                return tabela->item(i, coluna);
        ADD_FAILURE() << "no row " << legenda.toStdString();
        return nullptr;
    }
    void ClicarNaLinha(const QString& legenda) {
        QTableWidgetItem* item = Celula(legenda, 0);
        ASSERT_NE(item, nullptr);
        // The item's rectangle is in viewport coordinates, so a row scrolled out of view would
        // give a point outside the viewport and the click would miss it.
        grade->stgProprs->scrollToItem(item);
        QTest::mouseClick(grade->stgProprs->viewport(), Qt::LeftButton, {},
                          grade->stgProprs->visualItemRect(item).center());
    }
    // Falls back to the grid when nothing has the focus, so a key press has a widget to go to.
    QWidget* Foco() const {
        QWidget* foco = QApplication::focusWidget();
        return foco ? foco : grade;
    }
    // The target is looked up anew for each key, because Return moves the focus from the table to
    // the value editor.
    void Teclar(int tecla, Qt::KeyboardModifiers modificadores = {}) {
        QTest::keyClick(Foco(), Qt::Key(tecla), modificadores);
    }
    // Chooses the row, starts editing (which selects the value), types the
    // text and accepts it with Enter.
    void Editar(const QString& legenda, const QString& texto) {
        ClicarNaLinha(legenda);
        Teclar(Qt::Key_Return);
        // Typing an empty text sends no keys and would leave the selected value as it was, so
        // Delete clears it first.
        if (texto.isEmpty()) Teclar(Qt::Key_Delete);
        QTest::keyClicks(Foco(), texto);
        Teclar(Qt::Key_Return);
    }
    // Reads the stored line and not the grid's cell. An object that is not found is reported and
    // gives an empty string; EXPECT is used because ASSERT works only in functions that return
    // void.
    static QString Campo(const QString& nome, int indice) {
        const auto campos = LerObjeto(0, nome);
        EXPECT_TRUE(campos.has_value()) << nome.toStdString();
        return campos ? campos->Campo(indice) : QString();
    }
    // Clears the undo copy so that a snapshot shows.
    static void EsquecerCopia() { Modelo.Copias.CopiaDaListaDePropriedades.clear(); }
    // Says something about a change only after EsquecerCopia, since an earlier snapshot would also
    // leave the list filled.
    static bool TomouCopia() { return !Modelo.Copias.CopiaDaListaDePropriedades.isEmpty(); }

    // Owns the main window. The two pointers below are found inside it and dangle once it is
    // reset, until Abrir looks them up again.
    std::unique_ptr<TfrmMain> janela;
    TCanvasDaPagina* canvas = nullptr;
    TfrmEditProp* grade = nullptr;
};

// Indexes into the bar-separated fields of a text object; in an image's line index 4 is the
// height.
constexpr int CampoDoTamanho = 4;
constexpr int CampoDaCorDaFonte = 7;

TEST_F(GradeDePropriedades, StandsBesideTheMainWindowWithTheCurrentPagesObjects) {
    Abrir();
    // The screen of the fixture is 800 x 600.
    EXPECT_EQ(grade->frameGeometry().topLeft(),
              QPoint(800 - grade->frameGeometry().width() - 40, 100));
    EXPECT_EQ(grade->height(), 378);
    // The count takes in the page itself, listed as slide: three objects and the page make 4.
    EXPECT_EQ(grade->windowTitle(), " Editor de Propiedades [4 objetos]");
    QStringList nomes;
    for (int i = 0; i < grade->cbxObj->count(); ++i) nomes.append(grade->cbxObj->itemText(i));
    EXPECT_EQ(nomes, QStringList({"slide", "texto0001", "texto0002", "image0001"}));
    // Nothing is selected after opening, so the page is current and the rows are its own.
    EXPECT_EQ(grade->stgProprs->rowCount(), ContarPropriedadesDoObjeto("slide"));
    EXPECT_EQ(grade->stgProprs->horizontalHeaderItem(0)->text(), "Propiedade");
}

// A window manager keeps a tool window above its main window only when it
// appears after the main window is managed: the grid waits for the main
// window to be active, and belongs to it.
TEST_F(GradeDePropriedades, FirstShowsOnceTheMainWindowIsActiveAsItsToolWindow) {
    // Abrir is not used, because it returns with the grid already shown, and the hidden state
    // before that is what this test looks at.
    AbrirPaginaBranca("grade.vxp", PadraoDosObjetos());
    janela = std::make_unique<TfrmMain>(estado);
    grade = janela->findChild<TfrmEditProp*>("frmEditProp");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->windowType(), Qt::Tool);
    EXPECT_EQ(grade->parentWidget(), janela.get());
    janela->show();
    // Checked before the wait below, while the main window has not yet been seen to become active.
    EXPECT_TRUE(grade->isHidden());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    EXPECT_TRUE(grade->isVisible());
    // The action toggles: the first trigger hides the visible grid and the second shows it again.
    janela->findChild<QAction*>("itmPropriedades")->trigger();  // Alt+Return
    EXPECT_TRUE(grade->isHidden());
    janela->findChild<QAction*>("itmPropriedades")->trigger();
    EXPECT_TRUE(grade->isVisible());
}

TEST_F(GradeDePropriedades, FollowsTheCanvasSelectionBothWays) {
    Abrir();
    ClicarNoCanvas({250, 190});
    EXPECT_EQ(grade->cbxObj->currentText(), "image0001");
    EXPECT_EQ(grade->stgProprs->rowCount(), 24);
    EXPECT_EQ(Celula("Izquierda")->text(), "200");
    // A nudge on the canvas shows in the grid.
    QTest::keyClick(canvas, Qt::Key_Right);
    // One arrow key moves the image by 10, from 200 to 210, and the cell follows without a new
    // selection.
    EXPECT_EQ(Celula("Izquierda")->text(), "210");

    // Choosing in the grid's list makes that object the only one selected,
    // whatever the canvas had selected.
    ClicarNoCanvas({15, 15}, Qt::ShiftModifier);
    // The selection keeps the order of the clicks, so the image comes first.
    ASSERT_EQ(estado.ListaDeObjetosSelecionados, QStringList({"image0001", "texto0001"}));
    EscolherNaLista("texto0002");
    EXPECT_EQ(Modelo.Vista.ObjetoSelecionado, "texto0002");
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"texto0002"});
    // The marks run parallel to the selected names, so one name must leave one rectangle.
    EXPECT_EQ(estado.ListaDeRetangulosSelecionados.size(), 1);
    EXPECT_EQ(grade->stgProprs->rowCount(), 20);
    // The page itself is current, nothing selected.
    EscolherNaLista("slide");
    EXPECT_TRUE(estado.ListaDeObjetosSelecionados.isEmpty());

    // A double click on an object brings a hidden grid back with its rows.
    grade->hide();
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, {250, 190});
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, {250, 190});
    EXPECT_TRUE(grade->isVisible());
    EXPECT_EQ(grade->cbxObj->currentText(), "image0001");
    // Asks for the grid's own focus child, which is known even while another window is active.
    EXPECT_EQ(grade->focusWidget(), grade->stgProprs);
}

TEST_F(GradeDePropriedades, ANumberOutsideItsBoundsIsRefusedAndTheOldValueKept) {
    struct Caso {
        const char* tecleado;
        const char* guardado;  // nullptr: refused
    };
    // Both ends belong to the range: 4 and 250 are stored, 3 and 900 refused. Letters after the
    // digits and an empty value are refused too, while a leading blank is dropped, so " 40" is
    // stored as 40.
    const Caso casos[] = {
        {"900", nullptr}, {"3", nullptr}, {"12abc", nullptr}, {"", nullptr},
        {"250", "250"},   {"4", "4"},     {" 40", "40"},
    };
    Abrir();
    EscolherNaLista("texto0001");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        caixas.asked.clear();
        // Reset in each round, so that the flag tells of this case alone.
        estado.ProjetoModificado = false;
        // Read anew in each round, because an accepted case changes the value that a later refusal
        // would have to keep.
        const QString antes = Campo("texto0001", CampoDoTamanho);
        Editar("Tamaño", caso.tecleado);
        if (caso.guardado) {
            EXPECT_TRUE(caixas.asked.isEmpty());
            EXPECT_EQ(Campo("texto0001", CampoDoTamanho), caso.guardado);
            EXPECT_FALSE(grade->EdicaoDePropriedadeAtiva());
            continue;
        }
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, "Valor fuera de límite");
        EXPECT_EQ(caixas.asked[0].text, "El valor de esta propiedad debe estar entre 4 y 250.");
        EXPECT_EQ(Campo("texto0001", CampoDoTamanho), antes);
        EXPECT_FALSE(estado.ProjetoModificado);
        // The author stays in the value editor to put it right.
        EXPECT_TRUE(grade->EdicaoDePropriedadeAtiva());
        EXPECT_EQ(QApplication::focusWidget(), grade->cbxValor);
        // Leaves the value editor, so that the next round starts again from the table.
        Teclar(Qt::Key_Escape);
    }
}

TEST_F(GradeDePropriedades, AChangeReachesEverySelectedObjectOfTheSameKindOnly) {
    Abrir();
    // The image is clicked first and the second text last. The last one clicked becomes current
    // and decides whose rows the grid shows, while all three stay selected.
    ClicarNoCanvas({250, 190});
    ClicarNoCanvas({15, 15}, Qt::ShiftModifier);
    ClicarNoCanvas({15, 105}, Qt::ShiftModifier);
    ASSERT_EQ(grade->cbxObj->currentText(), "texto0002");
    // Copied whole before the edit, since the snapshot is expected to hold the full property list
    // and not just the changed lines.
    const QStringList antes = Modelo.Documento.ListaDePropriedades;
    const QStringList imagem = LerObjeto(0, "image0001")->Lista();
    EsquecerCopia();
    Editar("Color de Fuente", "00ff00");
    EXPECT_EQ(Campo("texto0001", CampoDaCorDaFonte), "00FF00");
    EXPECT_EQ(Campo("texto0002", CampoDaCorDaFonte), "00FF00");
    // The image is selected too but is of another kind, so none of its fields may change, even
    // where an index like 7 exists in its line.
    EXPECT_EQ(LerObjeto(0, "image0001")->Lista(), imagem);
    // One snapshot, taken before the change, undoes it for all of them.
    EXPECT_EQ(Modelo.Copias.CopiaDaListaDePropriedades, antes);
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_EQ(estado.ListaDeObjetosSelecionados,
              QStringList({"image0001", "texto0001", "texto0002"}));
    EXPECT_EQ(Celula("Color de Fuente")->text(), "00FF00");

    // A change of size moves the selection marks with the objects.
    Editar("Tamaño", "40");
    // Each mark is the text Left;Top;Right;Bottom, stored at the same index as its object's name
    // in the selection. It must equal the area on the canvas after the new size.
    const QStringList marcas = estado.ListaDeRetangulosSelecionados;
    for (const TAreaDeObjeto& area : Modelo.Vista.AreasDosObjetos) {
        const int i = int(estado.ListaDeObjetosSelecionados.indexOf(area.Nome));
        // indexOf gives -1 for an area whose object is not selected; it has no mark to compare.
        if (i < 0) continue;
        const TRetangulo& r = area.Retangulo;
        EXPECT_EQ(marcas[i],
                  QStringLiteral("%1;%2;%3;%4").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
    }
}

TEST_F(GradeDePropriedades, AcceptingAnUnchangedValueTakesNoSnapshot) {
    Abrir();
    EscolherNaLista("texto0001");
    // The rows cover different value editors: multi-line text, number, font, list, colour and
    // plain text.
    for (const char* legenda :
         {"Texto", "Tamaño", "Fuente", "Estilo", "Color de Fuente", "Sugerencia", "Visible"}) {
        SCOPED_TRACE(legenda);
        EsquecerCopia();
        ClicarNaLinha(legenda);
        // The first Return opens the editor with the stored value and the second accepts it
        // untouched.
        Teclar(Qt::Key_Return);
        EXPECT_TRUE(grade->EdicaoDePropriedadeAtiva());
        Teclar(Qt::Key_Return);
        EXPECT_FALSE(grade->EdicaoDePropriedadeAtiva());
        EXPECT_FALSE(TomouCopia());
        // The flag is not reset between rows, so it must have stayed false since the page was
        // opened.
        EXPECT_FALSE(estado.ProjetoModificado);
    }
}

TEST_F(GradeDePropriedades, ListRowsShowTheirEntryAndFontRowsStoreTheFontsName) {
    Abrir();
    EscolherNaLista("texto0001");
    // A list row shows the number with its entry but stores the number alone: moving up from 1:Sí
    // stores 0 and shows 0:No.
    EXPECT_EQ(Celula("Visible")->text(), "1:Sí");
    EXPECT_EQ(Celula("Fuente")->text(), "Tahoma");

    ClicarNaLinha("Visible");
    Teclar(Qt::Key_Return);
    Teclar(Qt::Key_Up);
    Teclar(Qt::Key_Return);
    EXPECT_EQ(Campo("texto0001", 16), "0");
    EXPECT_EQ(Celula("Visible")->text(), "0:No");

    ClicarNaLinha("Fuente");
    Teclar(Qt::Key_Return);
    // Home picks the first font in the list, whichever the machine has; the check that it is not
    // Tahoma makes sure that a real change is stored.
    Teclar(Qt::Key_Home);
    const QString escolhida = grade->cbxValor->currentText();
    Teclar(Qt::Key_Return);
    ASSERT_NE(escolhida, "Tahoma");
    EXPECT_TRUE(FamiliasDeFontes().contains(escolhida));  // a family name, no foundry
    EXPECT_EQ(Campo("texto0001", 3), escolhida);
    EXPECT_EQ(Celula("Fuente")->text(), escolhida);
}

// Font names run longer than the grid is wide: the row's dropped list
// shows the longest whole, and the chosen one is named whole in the
// value's hint.
TEST_F(GradeDePropriedades, TheFontRowsListShowsTheLongestNameWholeAndTheChosenOneInItsHint) {
    // The texts below are compared as std::string so that a failure prints the names readably.
    const QString longa = QString::fromLatin1(testing_fakes::FamiliaDeNomeLongo);
    Abrir();
    EscolherNaLista("texto0001");
    ClicarNaLinha("Fuente");
    EscolherNaListaSuspensa(*grade->cbxValor, longa);
    EXPECT_EQ(grade->cbxValor->currentText().toStdString(), longa.toStdString());
    EXPECT_EQ(grade->cbxValor->toolTip().toStdString(), longa.toStdString());
    // The cancel button puts back the stored font, and the hint must go back with it.
    QTest::mouseClick(grade->sbtCancelar, Qt::LeftButton);
    EXPECT_EQ(grade->cbxValor->currentText().toStdString(), "Tahoma");
    EXPECT_EQ(grade->cbxValor->toolTip().toStdString(), "Tahoma");
    ClicarNaLinha("Visible");
    EXPECT_EQ(grade->cbxValor->toolTip().toStdString(), "1:Sí") << "the hint follows the row";
    ClicarNaLinha("Color de Fuente");
    EXPECT_EQ(grade->cbxValor->toolTip().toStdString(),
              "Cliquee en el botón Encontrar para seleccionar un valor para esta propiedad");
}

// A text read from a file into a memo row must be a text file a page
// control takes: a device or a FIFO is no text, and a file of GBs would take
// the editor's memory. The row keeps its text.
TEST_F(GradeDePropriedades, AMemoRowsTextFromAFileThatIsNoTextFileOrIsTooLargeIsRefused) {
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    // Pairs each file with the message its refusal must show.
    const auto casos = ArquivosQueOMemoRecusa(arquivos);
    Abrir();
    EscolherNaLista("texto0001");
    const QString antes = Campo("texto0001", 0);
    for (const auto& [arquivo, mensagem] : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        ClicarNaLinha("Texto");
        caixas.asked.clear();
        EscolherArquivo(arquivo);
        QTest::mouseClick(grade->sbtProcurar, Qt::LeftButton);
        // Choosing a file leads to two prompts, and the refusal is the second, at index 1.
        ASSERT_EQ(caixas.asked.size(), 2);
        EXPECT_EQ(caixas.asked[1].text, mensagem);
        EXPECT_EQ(Campo("texto0001", 0), antes);
    }
    // The file is one byte over the limit, so the size case tests the boundary itself.
    EXPECT_EQ(QFileInfo(arquivos.sparse()).size(), ArquivoDeControleMaximoBytes + 1);
}

TEST_F(GradeDePropriedades, ColourRowsStoreColourText) {
    Abrir();
    EscolherNaLista("texto0001");
    // Through the picker, answered with the colour of its choice.
    ClicarNaLinha("Color de Fuente");
    // The answer is queued before the click, because the picker is asked for while the click is
    // being handled.
    caixas.answers.append({QDialog::Accepted, "12AB34"});
    QTest::mouseClick(grade->sbtProcurar, Qt::LeftButton);
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].title, "Seleccionar Color");
    EXPECT_EQ(Campo("texto0001", CampoDaCorDaFonte), "12AB34");
    // Typed in small letters.
    Editar("Color de Fuente", "c0ffee");
    // Colours are stored in capitals, so c0ffee becomes C0FFEE.
    EXPECT_EQ(Campo("texto0001", CampoDaCorDaFonte), "C0FFEE");
}

TEST_F(GradeDePropriedades, TheBarIsRefusedWhileTypingAndStoredAsExclamationWhenPasted) {
    Abrir();
    EscolherNaLista("texto0001");
    // The bar separates the fields of the stored line. Typed, it is dropped at the keyboard, and
    // a|b arrives as ab.
    Editar("Sugerencia", "a|b");
    EXPECT_EQ(Campo("texto0001", 11), "ab");

    ClicarNaLinha("Sugerencia");
    Teclar(Qt::Key_Return);
    QApplication::clipboard()->setText("c|d");
    grade->cbxValor->lineEdit()->paste();
    // Pasting does not pass through the key presses, so the bar does reach the editor; it is
    // replaced only when the value is accepted.
    ASSERT_EQ(grade->cbxValor->currentText(), "c|d");
    Teclar(Qt::Key_Return);
    EXPECT_EQ(Campo("texto0001", 11), "c!d");
    EXPECT_EQ(Celula("Sugerencia")->text(), "c!d");

    // A multi-line row: Ctrl+Enter starts a line, trailing blanks go.
    ClicarNaLinha("Texto");
    // Rows of several lines are edited in memValor, not in the combo box used for the other rows.
    ASSERT_TRUE(grade->memValor->isVisibleTo(grade));
    Teclar(Qt::Key_Return);
    QTest::keyClicks(Foco(), "uno");
    Teclar(Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(Foco(), "d|os  ");
    Teclar(Qt::Key_Return);
    // The typed bar and the two trailing blanks are gone, and the line break is stored as a
    // carriage return and a line feed.
    EXPECT_EQ(Campo("texto0001", 0), "uno\r\ndos");
}

TEST_F(GradeDePropriedades, ABrowsedFileIsCopiedIntoTheDataFolder) {
    Abrir();
    EscolherNaLista("image0001");
    const QString fora = Pasta("fotos") + "nueva.png";
    EscreverArquivo(fora, "png");
    ClicarNaLinha("Archivo");
    EscolherArquivo(fora);
    QTest::mouseClick(grade->sbtProcurar, Qt::LeftButton);
    const QString copia = Projeto().PastaDeDados + "nueva.png";
    // The object points to the copy in the data folder, not to the file that was chosen.
    EXPECT_EQ(Campo("image0001", 0), copia);
    EXPECT_EQ(Conteudo(copia), "png");
    // The folder remembered is the one browsed, not the data folder the copy went to.
    EXPECT_EQ(PastasDoPrograma.UltimaPastaUsada, Pasta("fotos"));
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(GradeDePropriedades, OpensOnlyAFileOfTheRowsKindThatIsNoProgram) {
    struct Caso {
        const char* nome;
        const char* arquivo;
        QByteArray conteudo;
        bool executavel;
        bool aberto;
    };
    // Only the first case opens. The third has the right extension and is refused for its execute
    // permission alone; empty content means that the file is not created.
    const Caso casos[] = {
        {"a picture", "foto.png", "png", false, true},
        {"another kind", "notas.txt", "texto", false, false},
        {"a program named like a picture", "falsa.png", "png", true, false},
        {"a script", "correr.sh", "#!/bin/sh\n", false, false},
        {"a missing file", "nada.png", {}, false, false},
    };
    // Each case runs twice, once with the system's opener and once with the application set in the
    // preferences, so a refusal must hold on both ways.
    for (const bool comAplicativo : {false, true}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nome) + (comAplicativo ? ", own application" : ""));
            const QString pasta = Pasta("abrir");
            const QString arquivo = pasta + caso.arquivo;
            // The second pass uses the same folder. Writing over a leftover file would keep its
            // execute permission, so it is removed first.
            QFile::remove(arquivo);
            if (!caso.conteudo.isEmpty()) EscreverArquivo(arquivo, caso.conteudo);
            if (caso.executavel)
                QFile::setPermissions(arquivo, QFile::permissions(arquivo) | QFile::ExeOwner);
            const QString aplicativo = Pasta("apps") + "visor";
            EscreverArquivo(aplicativo, "visor");
            estado.PreferenciasDoEditor.UsarAplicRegister_Imagem = comAplicativo ? 1 : 0;
            estado.PreferenciasDoEditor.NomeAplicDefinida_Imagem = aplicativo;
            Abrir(PadraoDosObjetos() +
                  QStringList{Objeto(TipoImage, "image0002", {10, 200}, {20, 20})});
            // The path is written straight into the model, since browsing for the file would copy
            // it into the data folder. The fields are a local copy and count only once
            // GravarObjeto has stored them.
            TCamposDoObjeto campos = *LerObjeto(0, "image0002");
            campos.Definir(0, arquivo);
            ASSERT_TRUE(GravarObjeto(0, "image0002", campos));
            // Chosen after the path is stored, so that the grid loads the row with it.
            EscolherNaLista("image0002");
            ClicarNaLinha("Archivo");
            // Made anew in each round, so its lists of opened files and started programs hold this
            // click's results only.
            testing_fakes::FakeLauncher lancador;
            // The button is enabled even for a file that will be refused; the decision is made at
            // the click.
            ASSERT_TRUE(grade->sbtEditar->isEnabled());
            QTest::mouseClick(grade->sbtEditar, Qt::LeftButton);
            if (!caso.aberto) {
                EXPECT_TRUE(lancador.opened.isEmpty());
                EXPECT_TRUE(lancador.started.isEmpty());
            } else if (comAplicativo) {
                ASSERT_EQ(lancador.started.size(), 1);
                EXPECT_EQ(lancador.started[0].program, aplicativo);
                EXPECT_EQ(lancador.started[0].arguments, QStringList{arquivo});
                // The program starts in its own folder, given without a trailing slash, with the
                // file as its one argument.
                EXPECT_EQ(lancador.started[0].workingFolder + u'/', Pasta("apps"));
            } else {
                EXPECT_EQ(lancador.opened, QStringList{arquivo});
            }
            EXPECT_FALSE(grade->EdicaoDePropriedadeAtiva());
            // The window uses the editor's state, so it goes before that state is closed and
            // started again for the next round.
            janela.reset();
            FinalizarEditor(estado);
            ASSERT_TRUE(IniciarEditor(estado, {}));
        }
    }
}

TEST_F(GradeDePropriedades, ButtonsOfActionsNotAvailableAreDisabled) {
    struct Caso {
        const char* objeto;
        const char* legenda;
        bool procurar;
        bool editar;
    };
    // A colour can be browsed for but has no editor of its own, while a number or a list has
    // neither and is changed in the value box.
    const Caso casos[] = {
        {"texto0001", "Texto", true, true},
        {"texto0001", "Acciones (al Cliquear)", true, true},
        {"texto0001", "Color de Fuente", true, false},
        {"texto0001", "Tamaño", false, false},
        {"image0001", "Archivo", true, true},
        {"slide", "Transición", false, false},
        {"slide", "Canal 1 - Música", true, true},
    };
    Abrir();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.objeto) + " " + caso.legenda);
        EscolherNaLista(caso.objeto);
        ClicarNaLinha(caso.legenda);
        EXPECT_EQ(grade->sbtProcurar->isEnabled(), caso.procurar);
        EXPECT_EQ(grade->sbtEditar->isEnabled(), caso.editar);
    }
    // A double click on a row without an editor of its own edits the value
    // in place.
    EscolherNaLista("slide");
    // This row has its edit button disabled, so the double click has to fall back to the value
    // box.
    ClicarNaLinha("Transición");
    QTableWidgetItem* item = Celula("Transición", 0);
    QTest::mouseDClick(grade->stgProprs->viewport(), Qt::LeftButton, {},
                       grade->stgProprs->visualItemRect(item).center());
    EXPECT_TRUE(grade->EdicaoDePropriedadeAtiva());
    EXPECT_EQ(QApplication::focusWidget(), grade->cbxValor);
    EXPECT_EQ(grade->StatusBar1->currentMessage(), TextoDaDica(38));
}

TEST_F(GradeDePropriedades, TheEditButtonOpensTheTextEditorAndStoresTheTextAsOneChange) {
    Abrir();
    ClicarNoCanvas({12, 12});
    ASSERT_EQ(grade->cbxObj->currentText(), "texto0001");
    // Keeps the painted page from before the edit, to show later that the canvas was redrawn.
    const QImage antes = canvas->Pagina();
    ClicarNaLinha("Texto");
    ASSERT_TRUE(grade->sbtEditar->isEnabled());
    estado.ProjetoModificado = false;
    // The form is modal, so the steps to perform in it must be set up before the click that opens
    // it.
    testing_fakes::DrivingModalHost<TfrmMemoEdt> editor(
        [](TfrmMemoEdt& form) {
            EXPECT_EQ(form.windowTitle(), "Editor de Texto [texto0001]");
            // Selects the whole text, so that the typing replaces it and is not added to it.
            QTest::keyClick(form.Memo1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form.Memo1, "Nuevo texto");
            // F2 stores the text and Escape then closes the form; the other way round there would
            // be no form left to take F2.
            QTest::keyClick(form.Memo1, Qt::Key_F2);
            QTest::keyClick(form.Memo1, Qt::Key_Escape);
        },
        &caixas);
    QTest::mouseClick(grade->sbtEditar, Qt::LeftButton);
    EXPECT_EQ(Campo("texto0001", 0), "Nuevo texto");
    EXPECT_EQ(Celula("Texto")->text(), "Nuevo texto");
    EXPECT_EQ(Campo("texto0002", 0), "Teclee su texto aquí");
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_NE(canvas->Pagina(), antes);
    EXPECT_EQ(estado.ListaDeObjetosSelecionados, QStringList{"texto0001"});
    EXPECT_FALSE(grade->EdicaoDePropriedadeAtiva());
    // A single undo brings back the full old text, although it was replaced letter by letter in
    // the form.
    DesfazerAlteracao(estado);
    EXPECT_EQ(Campo("texto0001", 0), "Teclee su texto aquí");
}

TEST_F(GradeDePropriedades, TheEditButtonOfAMemosFileRowEditsTheFile) {
    Abrir(PadraoDosObjetos() + QStringList{Objeto(TipoMemo, "memo0001", {10, 200}, {80, 40})});
    const QString arquivo = Modelo.Documento.PropriedadesDoProjeto.PastaDeDados + "nota.txt";
    ASSERT_TRUE(ansi::writeTextFile(arquivo, {"linea"}));
    TCamposDoObjeto memo = *LerObjeto(0, "memo0001");
    // Field 0 of this object holds the path of a file and not the text itself, so the edit button
    // works on the file's contents.
    memo.Definir(0, arquivo);
    ASSERT_TRUE(GravarObjeto(0, "memo0001", memo));
    EscolherNaLista("memo0001");
    ClicarNaLinha("Archivo");
    testing_fakes::DrivingModalHost<TfrmMemoEdt> editorDoMemo(
        [&](TfrmMemoEdt& form) {
            // The title names the file here, where a text object's editor names the object.
            EXPECT_EQ(form.windowTitle(), "Editor de Texto [" + arquivo + "]");
            EXPECT_EQ(form.Memo1->toPlainText(), "linea");
            // Without this the typing could land at the start of the text and give " doslinea".
            form.Memo1->moveCursor(QTextCursor::End);
            QTest::keyClicks(form.Memo1, " dos");
            QTest::keyClick(form.Memo1, Qt::Key_F2);
            QTest::keyClick(form.Memo1, Qt::Key_Escape);
        },
        &caixas);
    QTest::mouseClick(grade->sbtEditar, Qt::LeftButton);
    QStringList linhas;
    // Read back from disk, because the object's line holds the same path before and after the
    // edit.
    ASSERT_TRUE(ansi::readTextFile(arquivo, linhas));
    EXPECT_EQ(linhas, QStringList{"linea dos"});
}

}  // namespace
