// Every form and dialog of the editor, opened through its own routine at its
// design size in the default font: each visible caption fits its control and
// each control that takes clicks is in reach.

#include "tests/common/legibilidade.h"
#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/presentation/mPlaypesq.h"
#include "editor/dialogs/mAcaoedt.h"
#include "editor/dialogs/mAcaosel.h"
#include "editor/dialogs/mBotoes.h"
#include "editor/dialogs/mCopiarslid.h"
#include "editor/dialogs/mDefbutton.h"
#include "editor/dialogs/mDefproj.h"
#include "editor/dialogs/mExibSld.h"
#include "editor/dialogs/mInschr.h"
#include "editor/dialogs/mLocalSubst.h"
#include "editor/dialogs/mMemoedt.h"
#include "editor/dialogs/mOrganizar.h"
#include "editor/dialogs/mPagina.h"
#include "editor/dialogs/mPrefere.h"
#include "editor/dialogs/mRichedt.h"
#include "editor/dialogs/mSplash.h"
#include "editor/mApresentacao.h"
#include "editor/publish/mPublicar.h"
#include "editor/wizards/mAlbum.h"
#include "editor/wizards/mAnima.h"
#include "editor/wizards/mSelPt.h"
#include "support/VexRichBusca.h"
#include "support/fExpfilesel.h"
#include "support/fFontlib.h"
#include "support/fMsgdlg.h"
#include "support/fPrintim.h"
#include "support/fSelcor.h"
#include "tests/common/fontesdeteste.h"
#include "tests/editor/janeladeteste.h"
#include "tests/editor/listasuspensa.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>

using namespace editor;

namespace {

// Builds one object line of a project file, always for page 0: the object's key, "=", then the
// default fields of its type.
QString Objeto(int tipo, const QString& nome) {
    return ChaveDoObjeto(0, nome) + u'=' + PropriedadesPadraoDoTipo(tipo);
}

// Nome is both the trace label shown when an entry fails and the key Entrada searches by, so it
// must be unique in the table. Abrir receives the started editor, which entries that need no
// project ignore.
struct TEntrada {
    const char* Nome;
    std::function<void(TEstadoDoEditor&)> Abrir;
};

// The entries run in this order against the one project that SetUp opens. The object names they
// pass, such as texto0001, must exist there. The font list test looks up "text editor", "rich-text
// editor" and "button designer" by these exact words.
const TEntrada Entradas[] = {
    {"message box",
     [](TEstadoDoEditor&) {
         ExibirMensagem("Atención", "¿Salvar el proyecto?", TTipoDeMensagem::AvisoSimNaoCancelar);
     }},
    {"input box",
     [](TEstadoDoEditor&) {
         QString valor = "abc";
         bool ok = false;
         SolicitarValor("Nombre", "Nombre de la página:", valor, ok);
     }},
    {"file selector",
     [](TEstadoDoEditor&) {
         ExibirSeletorDeArquivos("Abrir Proyecto", SeletorAbrir, false, 0,
                                 "Proyectos (*.vxp)|*.vxp", "", PastasDoPrograma.PastaDeProjetos);
     }},
    {"colour selector",
     [](TEstadoDoEditor&) {
         QString cor;
         ExibirSeletorDeCor("Seleccionar Color", "&Aceptar", "&Cancelar", 0xFF0000, cor);
     }},
    {"print dialog",
     [](TEstadoDoEditor&) {
         QImage pagina(400, 300, QImage::Format_RGB32);
         // A new QImage has uninitialised pixels, so it is filled before anyone draws it.
         pagina.fill(Qt::white);
         ImprimirImagemComDialogo("Imprimir", "Página", "Error", "No se puede imprimir.",
                                  "&Aceptar", "&Cancelar", pagina);
     }},
    {"search box", [](TEstadoDoEditor&) { ExibirCaixaDePesquisa(); }},
    {"preferences",
     [](TEstadoDoEditor& e) { ExibirPreferencias(e.ArquivoIni, e.PreferenciasDoEditor); }},
    {"about", [](TEstadoDoEditor&) { ExibirSplash(TModoDoSplash::Sobre); }},
    {"project", [](TEstadoDoEditor& e) { ExibirPropriedadesProjeto(e, false); }},
    {"new project", [](TEstadoDoEditor& e) { ExibirPropriedadesProjeto(e, true); }},
    {"page", [](TEstadoDoEditor& e) { ExibirPropriedadesPagina(e); }},
    {"page copy", [](TEstadoDoEditor& e) { ExibirCopiaDePaginas(e, 0); }},
    {"page organiser", [](TEstadoDoEditor& e) { ExibirOrganizadorDePaginas(e); }},
    {"full-screen page", [](TEstadoDoEditor&) { ExibirPaginaEmTelaCheia(); }},
    {"find and replace",
     [](TEstadoDoEditor& e) { ExibirLocalizarESubstituir(e, [](int, const QString&) {}); }},
    {"text editor", [](TEstadoDoEditor& e) { ExibirEditorTexto(e, "texto0001"); }},
    {"rich-text editor",
     [](TEstadoDoEditor& e) { ExibirEditorRTF(e, "", "rtf0001", TModoDoEditorRtf::MemoRtf); }},
    {"script editor",
     [](TEstadoDoEditor& e) { ExibirEditorRTF(e, "", "button0001", TModoDoEditorRtf::Script); }},
    {"button designer", [](TEstadoDoEditor& e) { ExibirEditorDeBotao(e, ""); }},
    {"custom buttons", [](TEstadoDoEditor& e) { ExibirBotoesPersonalizados(e); }},
    {"symbol", [](TEstadoDoEditor&) { SelecionarSimbolo("Tahoma"); }},
    {"action choice", [](TEstadoDoEditor&) { SelecionarAcao(); }},
    {"action parameters",
     [](TEstadoDoEditor&) {
         QString texto;
         EditarParametrosAcao(LinhaDaAcao("MsgBox()"), texto, 0);
     }},
    {"animation wizard", [](TEstadoDoEditor& e) { ExibirCriadorDeAnimacao(e); }},
    {"point selector",
     [](TEstadoDoEditor&) {
         // The image has the same 400 x 300 size as the two arguments passed with it below.
         QImage pagina(400, 300, QImage::Format_RGB32);
         pagina.fill(Qt::white);
         SelecionarPonto(1, 400, 300, 50, 40, "Definir punto inicial", pagina);
     }},
    {"album wizard", [](TEstadoDoEditor& e) { ExibirCriadorDeAlbum(e); }},
    {"publishing", [](TEstadoDoEditor& e) { ExibirPublicarProjeto(e); }},
};

class Legibilidade : public JanelaDeTeste {
protected:
    // The order matters: the base starts the editor, the substitute fonts go in before any form is
    // built, and the hook comes last, so a box shown while the project opens would not count as a
    // form under test.
    void SetUp() override {
        JanelaDeTeste::SetUp();
        InstalarSubstitutosDeFontes();
        // One object for each editor in the table that works on an existing object: texto0001,
        // button0001 and rtf0001.
        AbrirPaginaBranca("formas.vxp",
                          {Objeto(TipoTexto, "texto0001"), Objeto(TipoButton, "button0001"),
                           Objeto(TipoRtf, "rtf0001")});
        // Checks each dialog handed to the fake host. A test with checks of its own replaces this
        // hook, and then falhas and mostrados are no longer filled by it.
        caixas.inspect = [this](QDialog& dialogo) { Verificar(dialogo); };
    }

    // Shown as the routine would show it, looked at, and answered Cancel.
    void Verificar(QWidget& form) {
        form.show();
        // Layout and visibility are settled only once the window is exposed. On a timeout the
        // assertion leaves this method at once, so the form is neither recorded nor given an
        // answer.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        falhas += testing_fakes::FalhasDeLegibilidade(form);
        mostrados.append(form.objectName());
        // Goes to the front of the queue, ahead of any answer already waiting, so that it is meant
        // for the form just looked at.
        caixas.answers.prepend({int(TRespostaDaMensagem::Cancelar), QString()});
    }

    // Gathered over all the forms a test checks, and judged once at its end.
    QStringList falhas;
    // Object names in the order shown. Its growth is the proof that a routine really opened
    // something.
    QStringList mostrados;
};

TEST_F(Legibilidade, EveryFormShowsItsCaptionsWholeAndItsControlsInReach) {
    for (const TEntrada& entrada : Entradas) {
        SCOPED_TRACE(entrada.Nome);
        // With 4 forms recorded before an entry, there must be at least 5 after it. A routine that
        // returns early without a form would otherwise pass unnoticed; one that shows several
        // forms is accepted.
        const qsizetype antes = mostrados.size();
        entrada.Abrir(estado);
        EXPECT_GT(mostrados.size(), antes) << entrada.Nome << " showed no form";
    }
    // The forms that stay open beside the author's work.
    AbrirJanela();
    // This window and the ones below are not opened through the modal host, so the hook never sees
    // them and they are checked by direct calls.
    Verificar(*janela);
    Verificar(*janela->findChild<QWidget*>("frmEditProp"));
    // The two modes are checked as separate windows. Neither has a parent, so each belongs to this
    // test's scope.
    TfrmBuscaRichEdit busca(TfrmBuscaRichEdit::Modo::Procurar, nullptr);
    Verificar(busca);
    TfrmBuscaRichEdit substituicao(TfrmBuscaRichEdit::Modo::Substituir, nullptr);
    Verificar(substituicao);
    // Judged after the last form, so that one run lists the faults of all of them.
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

const TEntrada* Entrada(const char* nome) {
    // Compared as std::string, since == on two const char pointers would compare addresses and not
    // text.
    const auto achada =
        std::find_if(std::begin(Entradas), std::end(Entradas),
                     [nome](const TEntrada& e) { return std::string(e.Nome) == nome; });
    // Turns the past-the-end pointer into null, which callers must check before use.
    return achada == std::end(Entradas) ? nullptr : achada;
}

// Font names run longer than any field: each font list drops a list wide
// enough for the longest, and once the author picks it there, the field's
// hint names it whole.
TEST_F(Legibilidade, EveryFontListShowsTheLongestNameWholeWhenDroppedAndTheChosenOneInItsHint) {
    const QString longa = QString::fromLatin1(testing_fakes::FamiliaDeNomeLongo);
    for (const char* nome : {"text editor", "rich-text editor", "button designer"}) {
        SCOPED_TRACE(nome);
        const TEntrada* entrada = Entrada(nome);
        ASSERT_NE(entrada, nullptr);
        // An assertion that fails inside the hook leaves only the hook. This flag then stays
        // false, as it does when no dialog opens, and the check after the call reports it.
        bool visto = false;
        // Replaces the hook of SetUp and refers to locals of this iteration, so it must not run
        // once the iteration ends. Each iteration installs its own.
        caixas.inspect = [&](QDialog& form) {
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            auto* lista = form.findChild<QComboBox*>("cbxNomeFont");
            ASSERT_NE(lista, nullptr);
            EscolherNaListaSuspensa(*lista, longa);
            EXPECT_EQ(lista->currentText().toStdString(), longa.toStdString());
            EXPECT_EQ(lista->toolTip().toStdString(), longa.toStdString());
            visto = true;
            caixas.answers.prepend({int(TRespostaDaMensagem::Cancelar), QString()});
        };
        entrada->Abrir(estado);
        EXPECT_TRUE(visto);
    }
}

// The page size and the last run's duration fill the status panels: a
// full-HD page and a run of hours must read whole there.
TEST_F(Legibilidade, TheStatusPanelsShowALargePageAndALongRunWhole) {
    // Written out by hand because AbrirPaginaBranca fixes the page at 400 x 300; here the config
    // line carries 1920 and 1080.
    const QString arquivo = Pasta("Proyectos") + "hd.vxp";
    EscreverProjeto(
        arquivo, {"Projeto do Vextrona", "config=2|2|96|1920|1080|1|1|0|1|1|0|0|1|1|HD|1||000000|",
                  "fontes=", ChaveDoObjeto(0, "slide") + '=' + editor::CamposDaPaginaNova});
    ASSERT_TRUE(AbrirProjetoDaLinhaDeComando(estado, {arquivo}));
    AbrirJanela();
    const QList<QLabel*> paineis =
        janela->findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>();
    // Guards the fixed indexes used below: 1 is the page size and 2 the duration.
    ASSERT_EQ(paineis.size(), 3);
    EXPECT_EQ(paineis[1]->text(), " 1920x1080");
    using namespace std::chrono_literals;
    // Put in directly, without running a presentation. The sum is 359999 seconds, the longest
    // duration whose hours still take two digits.
    paineis[2]->setText(TextoDaDuracao(99h + 59min + 59s));
    // A local list that hides the fixture's member of the same name, so only this window's faults
    // count.
    const QStringList falhas = testing_fakes::FalhasDeLegibilidade(*janela);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

// The application's default face, for the life of the object, a face of
// the tests of the given line height at the default's size.
class FaceDePadrao {
public:
    // Saves the current default before replacing it; the members are initialised in their declared
    // order, anterior_ first.
    FaceDePadrao(const QString& familia, testing_fakes::TAlturasDaFonte alturas)
        : anterior_(QApplication::font()),
          id_(QFontDatabase::addApplicationFontFromData(
              testing_fakes::FonteTrueType(familia, alturas))) {
        QFont fonte(familia);
        // A font made from a family name alone does not take over the application's size. Copying
        // it leaves the face as the only difference.
        fonte.setPointSizeF(anterior_.pointSizeF());
        QApplication::setFont(fonte);
    }
    // The old default returns before the face is unregistered, so the application never has a
    // removed face as its default. In a test this runs while the fixture's window still exists,
    // since locals go before members.
    ~FaceDePadrao() {
        QApplication::setFont(anterior_);
        QFontDatabase::removeApplicationFont(id_);
    }
    // A copy would restore the font and remove the same id a second time.
    FaceDePadrao(const FaceDePadrao&) = delete;
    FaceDePadrao& operator=(const FaceDePadrao&) = delete;
    // Qt returns -1 when it cannot load the data, and 0 is a valid id.
    bool Instalada() const { return id_ >= 0; }

private:
    QFont anterior_;
    int id_;
};

// A desktop's default face may stand taller than the build's at the same
// size, as Noto Sans does beside DejaVu Sans: the information bar above the
// page must show its texts whole in it too.
TEST_F(Legibilidade, TheInformationBarShowsItsTextsWholeInATallerDefaultFace) {
    // Must come before AbrirJanela, so that the window is built with this face.
    const FaceDePadrao alta("Tipo Alto De Prova", {1069, 293});  // Noto Sans's line
    ASSERT_TRUE(alta.Instalada());
    AbrirJanela();
    auto* barra = janela->findChild<QWidget*>("panSlide");
    ASSERT_NE(barra, nullptr);
    for (const char* nome : {"lblPosXY", "lblCorXY", "lblInfoSlide"}) {
        const auto* rotulo = barra->findChild<QLabel*>(nome);
        ASSERT_NE(rotulo, nullptr) << nome;
        // Proves that the label really uses the tall face. With a font of its own, the check below
        // would measure the wrong face and could pass for nothing.
        EXPECT_EQ(rotulo->font().family().toStdString(), "Tipo Alto De Prova") << nome;
    }
    // Limited to the bar, so faults elsewhere in the window do not fail this test.
    const QStringList falhas = testing_fakes::FalhasDeLegibilidade(*barra);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
}

}  // namespace
