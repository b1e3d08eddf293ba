#include "editor/dialogs/mMemoedt.h"

#include "core/kinds/mObjmemo.h"
#include "core/kinds/mObjtexto.h"
#include "core/mObjcampos.h"
#include "core/mObjpasta.h"
#include "support/fArquivoDeControle.h"
#include "support/fFontlib.h"
#include "tests/common/specialfiles.h"
#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmMemoEdt>;
constexpr int Sim = 6;
constexpr int Nao = 7;
constexpr int Cancelar = 2;

QString Linha(int tipo, const QString& nome, const QMap<int, QString>& campos = {}) {
    TCamposDoObjeto valores(PropriedadesPadraoDoTipo(tipo).split(u'|'));
    for (auto campo = campos.begin(); campo != campos.end(); ++campo)
        valores.Definir(campo.key(), campo.value());
    return ChaveDoObjeto(0, nome) + u'=' + valores.Lista().join(u'|');
}

class EditorDeTexto : public EditorDeTeste {
protected:
    // A page with a texto, a label, a list and a memo whose file lies in
    // the data folder.
    void Abrir(const QString& arquivoDoMemo = "%data%\\nota.txt") {
        AbrirPaginaBranca("textos.vxp",
                          {Linha(TipoTexto, "texto0001", {{0, "Hola"}, {7, "FF0000"}}),
                           Linha(TipoLabel, "label0001", {{0, "Rótulo"}}),
                           Linha(TipoList, "list0001", {{0, "uno;dos"}}),
                           Linha(TipoMemo, "memo0001", {{0, arquivoDoMemo}})});
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ansi::writeTextFile(Dados() + "nota.txt", {"primera", "segunda"}));
        caixas.asked.clear();
    }
    static QString Dados() { return Modelo.Documento.PropriedadesDoProjeto.PastaDeDados; }
    static QString Campo(const QString& nome, int indice) {
        return LerObjeto(0, nome).value_or(TCamposDoObjeto()).Campo(indice);
    }
    // Opens the editor on the object and drives it; whether it saved.
    bool Editar(const QString& nome, const std::function<void(TfrmMemoEdt&)>& conduzir) {
        EXPECT_TRUE(ObterAtributosTexto(nome));
        Conduzir host(conduzir, &caixas);
        return ExibirEditorTexto(estado, nome);
    }
    static void Teclar(TfrmMemoEdt& form, int tecla, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(form.Memo1, Qt::Key(tecla), mod);
    }
    static void Digitar(QComboBox* lista, const QString& texto) {
        lista->lineEdit()->setFocus();
        lista->lineEdit()->selectAll();
        QTest::keyClick(lista->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(lista->lineEdit(), texto);
        QTest::keyClick(lista->lineEdit(), Qt::Key_Tab);
    }
};

TEST(ReglasDoTamanho, ASizeIsAWholeNumberFrom4To250OrElse10) {
    struct Caso {
        const char* digitado;
        int guardado;
    };
    const Caso casos[] = {
        {"2", 10},   {"3", 10},   {"4", 4},    {"14", 14}, {"250", 250}, {"251", 10},
        {"260", 10}, {"300", 10}, {"999", 10}, {"-5", 10}, {"abc", 10},  {"", 10},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        DefinirAtributosTextoPadrao("texto0001");
        DefsDoEditorDeTexto.TamanhoDaFonte = TamanhoDigitado(caso.digitado);
        const TCamposDoObjeto campos =
            SalvarAtributosTexto(PropriedadesPadraoDoTipo(TipoTexto).split(u'|'));
        EXPECT_EQ(campos.Campo(CampoTexto::Tamanho), QString::number(caso.guardado));
    }
}

TEST_F(EditorDeTexto, TextsAreSavedIntoTheObjectUnderOneUndoStep) {
    struct Caso {
        const char* nome;
        const char* esperado;
    };
    // Enter starts a line only in a texto; "|" separates fields.
    const Caso casos[] = {
        {"texto0001", "Uno|dos\r\ntres"},
        {"label0001", "Uno|dostres"},
        {"list0001", "Uno|dostres"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Abrir();
        const QString antes = Campo(caso.nome, 0);
        estado.ProjetoModificado = false;
        EXPECT_TRUE(Editar(caso.nome, [&](TfrmMemoEdt& form) {
            EXPECT_EQ(form.windowTitle(), QString("Editor de Texto [%1]").arg(caso.nome));
            EXPECT_EQ(form.Memo1->toPlainText(), QString(antes).replace("\r\n", "\n"));
            Teclar(form, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form.Memo1, "Uno|dos");
            Teclar(form, Qt::Key_F2);
            Teclar(form, Qt::Key_Return);
            QTest::keyClicks(form.Memo1, "tres");
            EXPECT_TRUE(form.TextoModificado);
            Teclar(form, Qt::Key_F2);
            EXPECT_FALSE(form.TextoModificado);
            Teclar(form, Qt::Key_Escape);
            EXPECT_FALSE(form.isVisible());
        }));
        EXPECT_EQ(Campo(caso.nome, 0), QString(caso.esperado).replace(u'|', u'!'));
        EXPECT_TRUE(estado.ProjetoModificado);
        EXPECT_TRUE(caixas.asked.isEmpty());
        DesfazerAlteracao(estado);
        EXPECT_EQ(Campo(caso.nome, 0), antes);
    }
}

TEST_F(EditorDeTexto, AnObjectsTextTakesAtMost800Characters) {
    Abrir();
    const QString longo(900, u'x');
    EXPECT_TRUE(Editar("texto0001", [&](TfrmMemoEdt& form) {
        Teclar(form, Qt::Key_A, Qt::ControlModifier);
        form.Memo1->insertPlainText(longo);
        QTest::keyClicks(form.Memo1, "yz");
        EXPECT_EQ(form.Memo1->toPlainText().size(), TamanhoMaximoDoTextoEditado);
        Teclar(form, Qt::Key_F2);
        Teclar(form, Qt::Key_Escape);
    }));
    EXPECT_EQ(Campo("texto0001", 0), QString(800, u'x'));
}

TEST_F(EditorDeTexto, TheTypedSizeIsStoredByTheSizeRule) {
    const std::pair<const char*, const char*> casos[] = {
        {"14", "14"}, {"2", "10"}, {"300", "10"}, {"260", "10"}, {"x", "10"}};
    for (const auto& caso : casos) {
        // Lambdas capture plain names only (clang refuses structured bindings).
        const char* digitado = caso.first;
        SCOPED_TRACE(digitado);
        Abrir();
        EXPECT_TRUE(Editar("texto0001", [&](TfrmMemoEdt& form) {
            EXPECT_EQ(form.cbxTamFont->currentText(), "10");
            Digitar(form.cbxTamFont, digitado);
            EXPECT_EQ(form.Memo1->font().pixelSize(),
                      CriarFonte("Tahoma", TamanhoDeFonteValido(TamanhoDigitado(digitado)), 0)
                          .pixelSize());
            EXPECT_EQ(form.cbxTamFont->currentText(), QString::number(TamanhoDigitado(digitado)));
            QTest::keyClicks(form.Memo1, "!");
            Teclar(form, Qt::Key_F2);
            Teclar(form, Qt::Key_Escape);
        }));
        EXPECT_EQ(Campo("texto0001", CampoTexto::Tamanho), caso.second);
    }
}

TEST_F(EditorDeTexto, ShowsTheObjectsColoursAndWhiteOnWhiteInBlack) {
    const std::pair<const char*, QColor> casos[] = {{"FF0000", Qt::red}, {"FFFFFF", Qt::black}};
    for (const auto& [cor, esperada] : casos) {
        SCOPED_TRACE(cor);
        const QColor mostrada = esperada;
        Abrir();
        TCamposDoObjeto campos = *LerObjeto(0, "texto0001");
        campos.Definir(CampoTexto::Cor, cor);
        ASSERT_TRUE(GravarObjeto(0, "texto0001", campos));
        EXPECT_FALSE(Editar("texto0001", [&](TfrmMemoEdt& form) {
            EXPECT_EQ(form.Memo1->palette().color(QPalette::Text), mostrada);
            EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(Qt::white));
            EXPECT_FALSE(form.tbtCorMemo->isEnabled());
            EXPECT_FALSE(form.tbtQuebraLinha->isEnabled());
            EXPECT_TRUE(form.tbtInserirVar->isEnabled());
            Teclar(form, Qt::Key_Escape);
        }));
    }
}

TEST_F(EditorDeTexto, ClosingAsksOnlyAfterTheTextChanged) {
    // Only the style changed: nothing is asked and the old style stays.
    Abrir();
    EXPECT_FALSE(Editar("texto0001", [&](TfrmMemoEdt& form) {
        form.cbxEstiloFont->setFocus();
        QTest::keyClick(form.cbxEstiloFont, Qt::Key_Down);
        EXPECT_EQ(form.cbxEstiloFont->currentIndex(), 1);
        EXPECT_TRUE(form.Memo1->font().bold());
        Teclar(form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    EXPECT_TRUE(caixas.asked.isEmpty());
    EXPECT_EQ(Campo("texto0001", CampoTexto::Estilo), "0");

    // A changed text asks; Cancel stays, No leaves without saving.
    caixas.answers = {{Cancelar, {}}, {Nao, {}}};
    EXPECT_FALSE(Editar("texto0001", [&](TfrmMemoEdt& form) {
        QTest::keyClicks(form.Memo1, "!");
        Teclar(form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        Teclar(form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    ASSERT_EQ(caixas.asked.size(), 2);
    EXPECT_EQ(caixas.asked[0].title, "Atención");
    EXPECT_EQ(caixas.asked[0].text, "El archivo actual fue modificado. ¿Usted quiere salvarlo?");
    EXPECT_EQ(Campo("texto0001", 0), "Hola");

    // Yes saves on the way out.
    caixas.asked.clear();
    caixas.answers = {{Sim, {}}};
    EXPECT_TRUE(Editar("texto0001", [&](TfrmMemoEdt& form) {
        QTest::keyClicks(form.Memo1, "!");
        Teclar(form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    EXPECT_EQ(Campo("texto0001", 0), "!Hola");
}

TEST_F(EditorDeTexto, AMemoEditsItsFileAndKeepsItsAttributesInTheObject) {
    Abrir();
    EXPECT_TRUE(Editar("memo0001", [&](TfrmMemoEdt& form) {
        EXPECT_EQ(form.Memo1->toPlainText(), "primera\nsegunda");
        EXPECT_TRUE(form.tbtCorMemo->isEnabled());
        EXPECT_FALSE(form.tbtInserirVar->isEnabled());
        EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
        QTest::mouseClick(form.tbtQuebraLinha, Qt::LeftButton);
        EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        form.Memo1->moveCursor(QTextCursor::End);
        Teclar(form, Qt::Key_Return);
        QTest::keyClicks(form.Memo1, "ter|cera");
        EXPECT_EQ(form.panMemoPos->text(), "3:9");
        Teclar(form, Qt::Key_F2);
        EXPECT_EQ(form.windowTitle(), Dados() + "nota.txt");
        Teclar(form, Qt::Key_Escape);
    }));
    QStringList linhas;
    ASSERT_TRUE(ansi::readTextFile(Dados() + "nota.txt", linhas));
    EXPECT_EQ(linhas, QStringList({"primera", "segunda", "ter|cera"}));
    EXPECT_EQ(Campo("memo0001", CampoMemo::Arquivo), Dados() + "nota.txt");
    EXPECT_EQ(Campo("memo0001", CampoMemo::DeslizarTexto), "1");
    EXPECT_TRUE(caixas.asked.isEmpty());
}

TEST_F(EditorDeTexto, SavingAMemoOutsideTheDataFolderAsksFirst) {
    const QString fora = Pasta("fora") + "nota.txt";
    Abrir(fora);
    ASSERT_TRUE(ansi::writeTextFile(fora, {"afuera"}));
    caixas.answers = {{Nao, {}}, {Sim, {}}};
    EXPECT_TRUE(Editar("memo0001", [&](TfrmMemoEdt& form) {
        QTest::keyClicks(form.Memo1, "1");
        Teclar(form, Qt::Key_F2);
        EXPECT_TRUE(form.TextoModificado);
        Teclar(form, Qt::Key_F2);
        EXPECT_FALSE(form.TextoModificado);
        QTest::keyClicks(form.Memo1, "2");
        Teclar(form, Qt::Key_F2);
        Teclar(form, Qt::Key_Escape);
    }));
    ASSERT_EQ(caixas.asked.size(), 2);
    EXPECT_EQ(caixas.asked[0].title, "Advirtiendo");
    EXPECT_EQ(caixas.asked[1].title, "Advirtiendo");
    QStringList linhas;
    ASSERT_TRUE(ansi::readTextFile(fora, linhas));
    EXPECT_EQ(linhas, QStringList{"12afuera"});
}

TEST_F(EditorDeTexto, AMemoFileThatCannotBeReadOpensReadOnly) {
    Abrir();
    // A folder where the file should be: it exists and cannot be read.
    const QString pasta = Dados() + "pasta.txt";
    QDir().mkpath(pasta);
    TCamposDoObjeto campos = *LerObjeto(0, "memo0001");
    campos.Definir(CampoMemo::Arquivo, pasta);
    ASSERT_TRUE(GravarObjeto(0, "memo0001", campos));
    EXPECT_FALSE(Editar("memo0001", [&](TfrmMemoEdt& form) {
        EXPECT_TRUE(form.Memo1->isReadOnly());
        EXPECT_FALSE(form.tbtSalvar->isEnabled());
        QTest::keyClicks(form.Memo1, "x");
        Teclar(form, Qt::Key_F2);
        Teclar(form, Qt::Key_Escape);
        EXPECT_FALSE(form.isVisible());
    }));
    ASSERT_EQ(caixas.asked.size(), 1);
    EXPECT_EQ(caixas.asked[0].text, "Error al abrir el archivo especificado.");
    EXPECT_TRUE(QFileInfo(pasta).isDir());
}

// What a page's memo would refuse the editor refuses too, saying why, and
// never writes over it.
TEST_F(EditorDeTexto, AMemoFileThatIsNoTextFileOrIsTooLargeOpensReadOnlyAndSaysSo) {
    Abrir();
    const testing_fakes::SpecialFiles arquivos(ArquivoDeControleMaximoBytes);
    const QString grande =
        "El archivo especificado es demasiado grande para una página: "
        "se admiten archivos de hasta 8 MB.";
    const std::pair<QString, QString> casos[] = {
        {arquivos.sparse(), grande},
        {arquivos.fifo(), "Error al abrir el archivo especificado."},
        {"/dev/zero", "Error al abrir el archivo especificado."},
    };
    for (const auto& [arquivo, mensagem] : casos) {
        SCOPED_TRACE(arquivo.toStdString());
        TCamposDoObjeto campos = *LerObjeto(0, "memo0001");
        campos.Definir(CampoMemo::Arquivo, arquivo);
        ASSERT_TRUE(GravarObjeto(0, "memo0001", campos));
        caixas.asked.clear();
        EXPECT_FALSE(Editar("memo0001", [&](TfrmMemoEdt& form) {
            EXPECT_TRUE(form.Memo1->isReadOnly());
            EXPECT_FALSE(form.tbtSalvar->isEnabled());
            EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
            Teclar(form, Qt::Key_Escape);
        }));
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].text, mensagem);
    }
    EXPECT_EQ(QFileInfo(arquivos.sparse()).size(), ArquivoDeControleMaximoBytes + 1);
}

TEST_F(EditorDeTexto, SymbolsAndVariablesGoInAtTheCaret) {
    Abrir();
    // The symbol picker's OK before any choice inserts nothing; the
    // variable's name is asked for.
    caixas.answers = {{QDialog::Accepted, {}}, {1, "var_Nome"}};
    EXPECT_TRUE(Editar("texto0001", [&](TfrmMemoEdt& form) {
        form.Memo1->moveCursor(QTextCursor::Start);
        Teclar(form, Qt::Key_F8);
        EXPECT_FALSE(form.TextoModificado);
        Teclar(form, Qt::Key_F9);
        EXPECT_TRUE(form.TextoModificado);
        Teclar(form, Qt::Key_F2);
        Teclar(form, Qt::Key_Escape);
    }));
    ASSERT_EQ(caixas.asked.size(), 2);
    EXPECT_EQ(caixas.asked[0].title, "Insertar Símbolo  [Tahoma]");
    EXPECT_EQ(caixas.asked[1].text, "Mostrar el contenido de la siguiente variable");
    EXPECT_EQ(Campo("texto0001", 0), ":[var_Nome]Hola");
}

}  // namespace
