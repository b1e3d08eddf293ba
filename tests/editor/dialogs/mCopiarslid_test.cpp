#include "editor/dialogs/mCopiarslid.h"

#include "core/mObjio.h"
#include "editor/mEdicao.h"
#include "tests/editor/editordeteste.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmCopiarSlid>;

class CopiaDePaginas : public EditorDeTeste {
protected:
    // A project of five pages, page n holding texto000n.
    void AbrirCincoPaginas() {
        const QString arquivo = Pasta("Proyectos") + "cinco.vxp";
        EscreverProjeto(arquivo, Paginas(5));
        ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    }
    static QStringList Paginas(int quantas) {
        QStringList linhas = {"Projeto do Vextrona",
                              "config=2|2|96|400|300|1|1|0|1|1|0|0|1|1|Prueba|1||000000|",
                              "fontes="};
        for (int p = 0; p < quantas; ++p) {
            linhas.append(ChaveDoObjeto(p, "slide") + '=' + CamposDaPaginaNova);
            linhas.append(
                ChaveDoObjeto(p, QStringLiteral("texto%1").arg(p + 1, 4, 10, QLatin1Char('0'))) +
                '=' + PropriedadesPadraoDoTipo(TipoTexto));
        }
        return linhas;
    }
    QString Exibir(int modo, const std::function<void(TfrmCopiarSlid&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirCopiaDePaginas(estado, modo);
    }
    static void Digitar(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, texto);
    }
};

TEST_F(CopiaDePaginas, EachModeAsksItsOwnQuestion) {
    AbrirCincoPaginas();
    Modelo.Vista.PaginaAtual = 2;
    struct Caso {
        int modo;
        const char* titulo;
        const char* pergunta;
        bool vinculo;
    };
    const Caso casos[] = {
        {CopiarObjetos, "Copiar Objeto",
         "Copiar los objetos seleccionados en las siguientes páginas...", true},
        {CopiarPagina, "Copiar Página", "Copiar esta página en las siguientes páginas...", true},
        {BorrarPaginas, "Borrar Página", "¿Qué páginas usted quiere borrar de este proyecto?",
         false},
        {7, "Enviar Página", "¿Qué páginas usted quiere enviar a otro proyecto?", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        EXPECT_EQ(Exibir(caso.modo,
                         [&](TfrmCopiarSlid& form) {
                             EXPECT_EQ(form.windowTitle(), caso.titulo);
                             EXPECT_EQ(form.lblMensagem->text(), caso.pergunta);
                             EXPECT_EQ(form.chkCompartilhar->isVisible(), caso.vinculo);
                             EXPECT_EQ(form.edtInicio->text(), "3");
                             EXPECT_TRUE(form.rbtInicio->isChecked());
                             EXPECT_FALSE(form.edtFinal->isEnabled());
                             QTest::mouseClick(form.bbtCancel, Qt::LeftButton);
                         }),
                  "");
    }
    EXPECT_FALSE(estado.ProjetoModificado);
}

TEST_F(CopiaDePaginas, APageOutsideTheProjectIsRefusedAndARangeMayBeGivenBackwards) {
    AbrirCincoPaginas();
    const QString resultado = Exibir(BorrarPaginas, [](TfrmCopiarSlid& form) {
        Digitar(form.edtInicio, "6");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.edtInicio->selectedText(), "6");
        QTest::mouseClick(form.rbtFinal, Qt::LeftButton);
        EXPECT_TRUE(form.edtFinal->isEnabled());
        Digitar(form.edtInicio, "3");
        Digitar(form.edtFinal, "0");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.edtFinal->selectedText(), "0");
        Digitar(form.edtFinal, "2");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    });
    EXPECT_EQ(resultado, "slide");
    EXPECT_EQ(Modelo.Documento.ListaDePaginas,
              QStringList({"slide;texto0001;", "slide;texto0004;", "slide;texto0005;"}));
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(CopiaDePaginas, PagesAreSentOnlyAfterTheAuthorAgrees) {
    AbrirCincoPaginas();
    const QString alvo = Pasta("Otros") + "alvo.vxp";
    EscreverProjeto(alvo, Paginas(3));
    const QByteArray antes = Conteudo(alvo);
    const auto enviar = [](TfrmCopiarSlid& form) {
        QTest::mouseClick(form.rbtFinal, Qt::LeftButton);
        Digitar(form.edtInicio, "1");
        Digitar(form.edtFinal, "2");
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    };
    EscolherArquivo(alvo);
    Responder(7);
    EXPECT_EQ(Exibir(EnviarPaginas, enviar), "");
    EXPECT_EQ(Conteudo(alvo), antes);
    ASSERT_EQ(caixas.asked.size(), 2);
    EXPECT_EQ(caixas.asked[1].title, "Atención");
    EXPECT_EQ(caixas.asked[1].text.toStdString(),
              "¿Usted quiere agregar al proyecto alvo.vxp\nlas páginas entre 1 y 2 de este "
              "proyecto?");

    EscolherArquivo(alvo);
    Responder(6);
    EXPECT_EQ(Exibir(EnviarPaginas, enviar), "slide");
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.size(), 5);
    ASSERT_TRUE(CarregarProjeto(alvo));
    EXPECT_EQ(Modelo.Documento.ListaDePaginas.value(4), "slide;texto0002;");
}

}  // namespace
