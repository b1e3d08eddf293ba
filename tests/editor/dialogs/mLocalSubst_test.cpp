#include "editor/dialogs/mLocalSubst.h"

#include "editor/mEdicao.h"
#include "tests/editor/editordeteste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmLocalSubst>;

class LocalizarESubstituir : public EditorDeTeste {
protected:
    // Page 1 holds texto0001 "Hola mundo" and label0001 "hola"; page 2
    // texto0002 "otra hola" in the font "Verdana".
    void AbrirProjeto() {
        const struct {
            int pagina;
            const char* nome;
            TTipoDeObjeto tipo;
            const char* texto;
            const char* fonte;
        } objetos[] = {{0, "texto0001", TipoTexto, "Hola mundo", "Tahoma"},
                       {0, "label0001", TipoLabel, "hola", "Tahoma"},
                       {1, "texto0002", TipoTexto, "otra hola", "Verdana"}};
        QList<TObjetoDoProjeto> projeto;
        for (const auto& objeto : objetos) {
            QStringList campos = PropriedadesPadraoDoTipo(objeto.tipo).split(u'|');
            campos[0] = QString::fromUtf8(objeto.texto);
            campos[3] = QLatin1String(objeto.fonte);
            projeto.append({objeto.pagina, objeto.nome, campos});
        }
        AbrirProjetoDePaginas("dialogo.vxp", projeto);
    }
    // Runs the dialog, recording every object it showed.
    int Exibir(const std::function<void(TfrmLocalSubst&)>& dirigir) {
        Conduzir host(dirigir, &caixas);
        return ExibirLocalizarESubstituir(estado, [this](int pagina, const QString& objeto) {
            mostrados.append(QStringLiteral("%1:%2").arg(pagina).arg(objeto));
        });
    }
    static void Digitar(QLineEdit* edit, const QString& texto) {
        edit->setFocus();
        QTest::keyClicks(edit, texto);
    }
    static QString Texto(int pagina, const char* objeto) {
        return LerObjeto(pagina, objeto).value_or(TCamposDoObjeto()).Campo(0);
    }
    QStringList Mensagens() const {
        QStringList textos;
        for (const platform::ModalPrompt& pergunta : caixas.asked) textos.append(pergunta.text);
        return textos;
    }
    QStringList mostrados;
};

TEST_F(LocalizarESubstituir, FindNextWalksTheHitsFromTheCurrentPageAndStartsOver) {
    AbrirProjeto();
    Modelo.Vista.PaginaAtual = 1;
    Exibir([](TfrmLocalSubst& form) {
        Digitar(form.edtProcurar, "hola");
        for (int vez = 0; vez < 3; ++vez) QTest::mouseClick(form.btnProximo, Qt::LeftButton);
        QTest::mouseClick(form.btnFechar, Qt::LeftButton);
    });
    EXPECT_EQ(mostrados, QStringList({"1:texto0002", "0:texto0001", "0:label0001"}));
}

TEST_F(LocalizarESubstituir, ReplaceChangesTheFieldFoundThenFindsTheNext) {
    AbrirProjeto();
    const int substituicoes = Exibir([](TfrmLocalSubst& form) {
        Digitar(form.edtProcurar, "hola");
        Digitar(form.edtSubstituir, "chau");
        form.chkMaiusculas->setChecked(true);
        QTest::mouseClick(form.btnProximo, Qt::LeftButton);
        QTest::mouseClick(form.btnSubstituir, Qt::LeftButton);
        QTest::mouseClick(form.btnFechar, Qt::LeftButton);
    });
    EXPECT_EQ(substituicoes, 1);
    EXPECT_EQ(Texto(0, "label0001"), "chau");
    EXPECT_EQ(Texto(0, "texto0001"), "Hola mundo");
    EXPECT_EQ(Texto(1, "texto0002"), "otra hola");
    EXPECT_EQ(mostrados, QStringList({"0:label0001", "0:label0001", "1:texto0002"}));
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(LocalizarESubstituir, ReplaceAllReportsHowManyAndNotFoundIsSaid) {
    AbrirProjeto();
    Exibir([](TfrmLocalSubst& form) {
        form.cmbAlvo->setCurrentIndex(int(TAlvoDaBusca::Fontes));
        Digitar(form.edtProcurar, "tahoma");
        Digitar(form.edtSubstituir, "Arial");
        QTest::mouseClick(form.btnSubstituirTudo, Qt::LeftButton);
        QTest::mouseClick(form.btnProximo, Qt::LeftButton);
        QTest::mouseClick(form.btnFechar, Qt::LeftButton);
    });
    EXPECT_EQ(Mensagens(), QStringList({"2 reemplazos realizados.", "No se encontró \"tahoma\"."}));
    EXPECT_EQ(LerObjeto(0, "label0001")->Campo(3), "Arial");
    EXPECT_EQ(LerObjeto(1, "texto0002")->Campo(3), "Verdana");
}

TEST_F(LocalizarESubstituir, NothingIsSearchedForAnEmptyText) {
    AbrirProjeto();
    Exibir([](TfrmLocalSubst& form) {
        for (QPushButton* botao : {form.btnProximo, form.btnSubstituir, form.btnSubstituirTudo})
            EXPECT_FALSE(botao->isEnabled());
        Digitar(form.edtProcurar, "x");
        EXPECT_TRUE(form.btnSubstituirTudo->isEnabled());
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_TRUE(mostrados.isEmpty());
}

}  // namespace
