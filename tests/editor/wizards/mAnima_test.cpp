#include "editor/wizards/mAnima.h"

#include "core/kinds/mObjslide.h"
#include "core/mObjcampos.h"
#include "editor/wizards/mSelPt.h"
#include "platform/inifile.h"
#include "tests/editor/editordeteste.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace editor;

namespace {

using Conduzir = testing_fakes::DrivingModalHost<TfrmAnima>;
using ConduzirSeletor = testing_fakes::DrivingModalHost<TfrmSelPt>;

class AssistenteDeAnimacao : public EditorDeTeste {
protected:
    static QString Linha(TTipoDeObjeto tipo, const QMap<int, QString>& campos) {
        QStringList valores = PropriedadesPadraoDoTipo(tipo).split(u'|');
        for (auto campo = campos.begin(); campo != campos.end(); ++campo)
            valores[campo.key()] = campo.value();
        return "00000:" + QLatin1String(NomesDosTiposDeObjeto[tipo]) + "0001=" + valores.join(u'|');
    }
    // Dialogs other than the wizard go to `outros`.
    bool Exibir(const std::function<void(TfrmAnima&)>& dirigir,
                platform::ModalHost* outros = nullptr) {
        Conduzir host(dirigir, outros ? outros : &caixas);
        return ExibirCriadorDeAnimacao(estado);
    }
};

TEST_F(AssistenteDeAnimacao, TheSelectedObjectOpensOnThePathStepAndOnePageModeScriptsIt) {
    AbrirPaginaBranca("anima.vxp", {Linha(TipoShape, {{1, "30"}, {2, "40"}})});
    Modelo.Vista.ObjetoSelecionado = "shape0001";
    EXPECT_TRUE(Exibir([](TfrmAnima& form) {
        EXPECT_EQ(form.Page1->currentIndex(), 1);
        EXPECT_TRUE(form.rbtObjEstatico->isChecked());
        EXPECT_TRUE(form.rbtModoUmaPag->isChecked());
        EXPECT_EQ(form.updnX1->value(), 30);
        EXPECT_EQ(form.updnY1->value(), 40);
        EXPECT_FALSE(form.cmbTextoAparecera->isEnabled());  // not a text
        EXPECT_FALSE(form.updnTempoDaPausa->isEnabled());
        form.cmbPausaDaAnim->setCurrentIndex(1);
        EXPECT_TRUE(form.updnTempoDaPausa->isEnabled());
        form.updnX2->setValue(200);
        QTest::mouseClick(form.bbtOk, Qt::LeftButton);
    }));
    const TCamposDoObjeto slide = LerObjeto(0, "slide").value_or(TCamposDoObjeto());
    QStringList linhas;
    ASSERT_TRUE(ansi::readTextFile(slide.Campo(CampoSlide::AcaoAoEntrar), linhas));
    EXPECT_EQ(linhas,
              QStringList({"Pause(3000)", "ObjAnimate(\"shape0001\", 30, 40, 200, 0, 10, 50)"}));
    EXPECT_TRUE(estado.ProjetoModificado);
    EXPECT_TRUE(platform::IniFile(estado.ArquivoIni).sectionExists("Animacao - Config"));
}

TEST_F(AssistenteDeAnimacao, APageWithoutActorsOffersPicturesOverPages) {
    AbrirPaginaBranca("anima.vxp", {});
    EXPECT_FALSE(Exibir([](TfrmAnima& form) {
        EXPECT_EQ(form.Page1->currentIndex(), 0);
        EXPECT_TRUE(form.rbtObjAnimado->isChecked());
        EXPECT_FALSE(form.rbtObjEstatico->isEnabled());
        EXPECT_FALSE(form.rbtModoUmaPag->isEnabled());
        EXPECT_TRUE(form.rbtModoMultiPag->isChecked());
        EXPECT_FALSE(form.bbtPtoInicial->isEnabled());  // no pictures yet
        form.reject();
    }));
}

TEST_F(AssistenteDeAnimacao, AStillTextOffersItsRevealAndThePickerSetsThePoints) {
    AbrirPaginaBranca("anima.vxp", {Linha(TipoTexto, {{0, "Hola"}, {1, "10"}, {2, "20"}})});
    Modelo.Vista.ObjetoSelecionado = "texto0001";
    ConduzirSeletor seletor(
        [](TfrmSelPt& form) {
            const QPoint clique = form.Layout().Deslocamento + QPoint(150, 60);
            QTest::mouseMove(&form, clique);
            QTest::mouseClick(&form, Qt::LeftButton, {}, clique);
        },
        &caixas);
    Exibir(
        [](TfrmAnima& form) {
            form.updnX2->setValue(10);
            form.updnY2->setValue(20);
            EXPECT_TRUE(form.cmbTextoAparecera->isEnabled());
            QTest::mouseClick(form.bbtPtoFinal, Qt::LeftButton);
            EXPECT_EQ(form.updnX2->value(), 150);
            EXPECT_EQ(form.updnY2->value(), 60);
            EXPECT_FALSE(form.cmbTextoAparecera->isEnabled());
            form.reject();
        },
        &seletor);
}

}  // namespace
