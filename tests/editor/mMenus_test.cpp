#include "editor/mMenus.h"

#include "editor/mAjuda.h"
#include "platform/inifile.h"
#include "tests/editor/janeladeteste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

using namespace editor;

namespace {

struct TLinha {
    const char* nome;
    const char* legenda;
    const char* atalho;  // as the menus' own tables write it
};

// Read off the menus' tables by hand, not from the code.
const TLinha Tabela[] = {
    {"itmArquivo", "&Archivo", ""},
    {"itmEditar", "&Editar", ""},
    {"itmSlide", "&Página", ""},
    {"itmObjeto", "&Objeto", ""},
    {"itmFerramentas", "&Herramientas", ""},
    {"itmInfo", "Ay&uda", ""},
    {"itmReabrir", "&Reabrir", ""},
    {"itmApagarLista", "&Borrar la Lista", ""},
    {"itmSair", "&Salir", ""},
    {"itmOrdem", "&Ordenar", ""},
    {"itmAlinhar", "&Alinear", ""},
    {"itmAlinharEsquerda", "&Izquierda", ""},
    {"itmAlinharDireita", "&Derecha", ""},
    {"itmAlinharTopo", "&Arriba", ""},
    {"itmAlinharBaixo", "A&bajo", ""},
    {"itmAlinharCentro", "&Centro", ""},
    {"itmTamanhoObj", "&Tamaño", ""},
    {"itmTamanhoHoriz", "&Horizontal", ""},
    {"itmTamanhoVerti", "&Vertical", ""},
    {"itmTamanhoAmbos", "&Ambos", ""},
    {"itmHomepageEmpresa", "&Página del Vextrona en Internet", ""},
    {"itmSuporteTecnico", "&Contactar Soporte Técnico", ""},
    {"itmNovo", "&Nuevo...", "Ctrl+N"},
    {"itmAbrir", "&Abrir...", "Ctrl+A"},
    {"itmSalvar", "&Guardar", "Ctrl+S"},
    {"itmSalvarComo", "Guardar &Como...", "Shift+Ctrl+S"},
    {"itmImprimir", "&Imprimir...", "Ctrl+I"},
    {"itmPropsProj", "Pr&opiedades...", "F4"},
    {"itmApresentar", "&Presentación", "F5"},
    {"itmTransportar", "P&ublicar...", "F6"},
    {"itmDesfazer", "&Deshacer/Rehacer", "Ctrl+Z"},
    {"itmCopiarObj", "&Copiar Objeto...", "Ctrl+C"},
    {"itmColar", "&Pegar", "Ctrl+V"},
    {"itmExcluirObj", "&Borrar Objeto", "Shift+Del"},
    {"itmTrazerParaFrente", "&Traer al Frente", "Ctrl+PgUp"},
    {"itmEnviarParaTras", "Enviar al &Fondo", "Ctrl+PgDn"},
    {"itmAvancarObj", "Traer &Adelante", "Shift+PgUp"},
    {"itmRecuarObj", "&Enviar Atrás", "Shift+PgDn"},
    {"itmAlinharHoriz", "&Horizontal", "Shift+Ctrl+H"},
    {"itmAlinharVerti", "&Vertical", "Shift+Ctrl+V"},
    {"itmAlinharSlide", "&Página", "Shift+Ctrl+P"},
    {"itmSelecionarTudo", "&Seleccionar Todo", "Ctrl+T"},
    {"itmLocalSubst", "&Encontrar y Reemplazar...", "Ctrl+L"},
    {"itmPreferencias", "Prefere&ncias...", "F7"},
    {"itmPropsPagina", "&Propiedades...", "F2"},
    {"itmIrParaSlide", "&Saltar...", "Ctrl+J"},
    {"itmInsSlide", "&Insertar", "Shift+Ins"},
    {"itmAddSlide", "&Agregar", "Ctrl+Ins"},
    {"itmCopiarSlide", "&Copiar...", "Ctrl+D"},
    {"itmEnviarSlide", "&Enviar Para...", "Ctrl+E"},
    {"itmDelSlide", "&Borrar...", "Ctrl+Del"},
    {"itmExibirSlide", "M&ostrar", "Ctrl+F5"},
    {"itmExportar", "E&xportar...", "Shift+Ctrl+X"},
    {"itmOrganizar", "Organi&zar...", "Ctrl+O"},
    {"itmPapeldeParede", "&Papel Tapiz", "Shift+Ctrl+W"},
    {"itmObjTexto", "&Texto", "Ctrl+1"},
    {"itmObjMemo", "&Memo...", "Ctrl+2"},
    {"itmObjMemoRtf", "Memo-&RTF...", "Ctrl+3"},
    {"itmObjEdit", "&Edit", "Ctrl+4"},
    {"itmObjShape", "&Shape", "Ctrl+5"},
    {"itmObjImagem", "&Imagen...", "Ctrl+6"},
    {"itmObjFilme", "&Video...", "Ctrl+7"},
    {"itmObjLink", "&Link", "Ctrl+8"},
    {"itmObjButton", "&Botón...", "Ctrl+9"},
    {"itmObjFlash", "&Flash...", "Ctrl+0"},
    {"itmObjLabel", "L&abel", "Ctrl+Alt+1"},
    {"itmObjPanImg", "Pa&n-Imagen...", "Ctrl+Alt+2"},
    {"itmObjListBox", "ListBo&x", "Ctrl+Alt+3"},
    {"itmObjProg", "Pr&og", "Ctrl+Alt+4"},
    {"itmObjBrowser", "Bro&wser", "Ctrl+Alt+5"},
    {"itmObjGIF", "&GIF Animado...", "Ctrl+Alt+6"},
    {"itmObjViewer", "Vis&ualizador...", "Ctrl+Alt+7"},
    {"itmBotoes", "Botones Personali&zados...", "Ctrl+Alt+8"},
    {"itmPropriedades", "Editor de &Propiedades", "Alt+Enter"},
    {"itmCriarAnimacao", "Crear &Animación...", "Ctrl+P"},
    {"itmCriarAlbum", "Crear Álbum de &Fotografias...", "F3"},
    {"itmGuiaUsuario", "&Guía del Usuario", "F1"},
    {"itmCheckUpdates", "&Verificar Actualizaciones...", "Alt+F1"},
    {"itmSobre", "&Acerca de Vextrona...", "Shift+Ctrl+F1"},
    {"popObjTexto_Normal", "&Normal", "Ctrl+1"},
    {"popObjTexto_Titulo1", "Título &1", ""},
    {"popObjTexto_Variavel", "Contenido de &Variable", ""},
    {"popAlinharEsquerda", "Alinear - &Izquierda", ""},
    {"popAlinharSlide", "Alinear - &Página", ""},
    {"popTamanhoAmbos", "Mismo Tamaño - Ambos", ""},
};

// A shape of page 0 at the place.
QString Forma(const QString& nome, int esquerda, int topo) {
    QStringList campos = PropriedadesPadraoDoTipo(TipoShape).split(u'|');
    campos[1] = QString::number(esquerda);
    campos[2] = QString::number(topo);
    return "00000:" + nome + '=' + campos.join(u'|');
}

// The tables' key names where Qt's differ: its "Enter" is the keypad's.
QKeySequence Atalho(QString texto) {
    texto.replace("PgDn", "PgDown").replace("Alt+Enter", "Alt+Return");
    return QKeySequence::fromString(texto, QKeySequence::PortableText);
}

class Menus : public JanelaDeTeste {
protected:
    QAction* Acao(const QString& nome) const {
        auto* acao = janela->findChild<QAction*>(nome);
        EXPECT_NE(acao, nullptr) << nome.toStdString();
        return acao;
    }
};

TEST_F(Menus, CaptionsAndShortcutsAreTheTablesOfTheMenus) {
    AbrirJanela();
    for (const TLinha& linha : Tabela) {
        SCOPED_TRACE(linha.nome);
        QAction* acao = Acao(linha.nome);
        if (!acao) continue;
        EXPECT_EQ(acao->text(), QString::fromUtf8(linha.legenda));
        EXPECT_EQ(acao->shortcut(), Atalho(linha.atalho));
    }
    QStringList barra;
    for (QAction* menu : janela->menuBar()->actions()) barra.append(menu->text());
    EXPECT_EQ(barra, QStringList(
                         {"&Archivo", "&Editar", "&Página", "&Objeto", "&Herramientas", "Ay&uda"}));
    // No key runs two commands.
    QMap<QKeySequence, QString> donos;
    for (QAction* acao : janela->findChildren<QAction*>()) {
        if (acao->shortcut().isEmpty() || acao->shortcutContext() == Qt::WidgetShortcut) continue;
        EXPECT_FALSE(donos.contains(acao->shortcut()))
            << acao->objectName().toStdString() << " and " << donos[acao->shortcut()].toStdString();
        donos[acao->shortcut()] = acao->objectName();
    }
}

TEST_F(Menus, ACommandWhoseWindowIsMissingIsShownUnavailable) {
    tela.screenSize = QSize(1280, 1024);  // every tool button shown
    AbrirJanela();
    QStringList indisponiveis;
    for (const TItemDeMenu& item : ItensDosMenus()) {
        QAction* acao = janela->findChild<QAction*>(item.Nome);
        // Hidden recent items are not enabled either, until they are filled.
        if (acao && !QMenu::menuInAction(acao) && !acao->isEnabled() &&
            !acao->objectName().startsWith("itmRecent"))
            indisponiveis.append(item.Nome);
    }
    EXPECT_EQ(indisponiveis, QStringList({"itmHomepageEmpresa", "itmCheckUpdates"}));
    for (const char* botao :
         {"tbtApresentar", "tbtExibirSlide", "tbtAlinharObj", "tbtPropriedades", "tbtGuiaUsuario",
          "tbtIrParaSlide", "tbtDuplicar", "tbtExcluir", "tbtObjMemo", "tbtCriarAlbum",
          "tbtEnviarSlide", "tbtLocalSubst", "tbtOrganizar"})
        EXPECT_TRUE(janela->findChild<QToolButton*>(botao)->isEnabled()) << botao;
}

TEST_F(Menus, AButtonShowsItsItemsHintInTheFirstPanel) {
    AbrirJanela();
    auto* painel = janela->findChild<QStatusBar*>("StatusBar1")->findChildren<QLabel*>().at(0);
    struct Caso {
        const char* botao;
        const char* dica;
    };
    for (const Caso caso : {Caso{"tbtAlinharObj",
                                 "Alinea los elementos seleccionados relativo al centro de la "
                                 "página."},
                            Caso{"tbtExcluir", "Borra las páginas o los objetos seleccionados."},
                            Caso{"tbtIrParaSlide", "Salta a la página especificada."}}) {
        SCOPED_TRACE(caso.botao);
        auto* tbt = janela->findChild<QToolButton*>(caso.botao);
        EXPECT_EQ(tbt->defaultAction()->statusTip(), QString::fromUtf8(caso.dica));
        QStatusTipEvent dica(tbt->defaultAction()->statusTip());
        QCoreApplication::sendEvent(tbt, &dica);
        EXPECT_EQ(painel->text(), " " + QString::fromUtf8(caso.dica));
    }
    // A menu's items reach the same panel, through the menu bar that
    // opened them.
    Acao("itmSair")->showStatusText(janela->menuBar());
    EXPECT_EQ(painel->text(),
              " Termina el programa y advierte para ahorrar proyectos modificados.");
}

TEST_F(Menus, TheRecentItemsShowTheRecentProjectsThatStillExist) {
    const QString pasta = Pasta("Proyectos");
    const QString existe = pasta + "Sol & Luna.vxp";
    EscreverProjeto(existe, LinhasDoProjeto());
    AdicionarProjetoRecente(estado.ArquivoIni, existe);
    AdicionarProjetoRecente(estado.ArquivoIni, pasta + "borrado.vxp");
    AbrirJanela();
    // Shown from the start, before the File menu ever opened; the deleted
    // entry is gone; an "&" of a name shows as itself.
    EXPECT_EQ(Acao("itmRecent0")->text(), "&0  Sol && Luna.vxp");
    EXPECT_TRUE(Acao("itmRecent0")->isVisible());
    EXPECT_FALSE(Acao("itmRecent1")->isVisible());
    // A file deleted meanwhile goes when the menu opens.
    ASSERT_TRUE(QFile::remove(existe));
    emit janela->findChild<QMenu*>("itmArquivo")->aboutToShow();
    EXPECT_FALSE(Acao("itmRecent0")->isVisible());
}

// Alt+digit reopens its recent project right after the start, and a project
// saved meanwhile takes its place at once.
TEST_F(Menus, AltAndADigitReopenARecentProjectBeforeTheFileMenuOpened) {
    const QString pasta = Pasta("Proyectos");
    for (const char* nome : {"uno.vxp", "dos.vxp"}) {
        EscreverProjeto(pasta + nome, LinhasDoProjeto());
        AdicionarProjetoRecente(estado.ArquivoIni, pasta + nome);
    }
    AbrirJanela();
    QTest::keyClick(janela.get(), Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(janela->windowTitle(), "Vextrona - uno.vxp");
    EscolherArquivo(pasta + "tres.vxp");
    QTest::keyClick(janela.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(janela->windowTitle(), "Vextrona - tres.vxp");
    QTest::keyClick(janela.get(), Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(janela->windowTitle(), "Vextrona - uno.vxp");
}

// Clearing the list hides its items at once, so no Alt+digit reopens one;
// a "No" keeps them.
TEST_F(Menus, ClearingTheRecentListHidesItsItemsAtOnce) {
    const QString projeto = Pasta("Proyectos") + "uno.vxp";
    EscreverProjeto(projeto, LinhasDoProjeto());
    AdicionarProjetoRecente(estado.ArquivoIni, projeto);
    AbrirJanela();
    const QString titulo = janela->windowTitle();
    ASSERT_TRUE(Acao("itmRecent0")->isVisible());
    Responder(int(TRespostaDaMensagem::Nao));
    Acao("itmApagarLista")->trigger();
    EXPECT_TRUE(Acao("itmRecent0")->isVisible());
    Responder(int(TRespostaDaMensagem::Sim));
    Acao("itmApagarLista")->trigger();
    EXPECT_FALSE(Acao("itmRecent0")->isVisible());
    QTest::keyClick(janela.get(), Qt::Key_0, Qt::AltModifier);
    EXPECT_EQ(janela->windowTitle(), titulo);
}

TEST_F(Menus, EveryInsertionAsksToSaveANewProjectFirstButTheGridToggleNever) {
    AbrirJanela();
    int perguntas = 0;
    for (const TItemDeMenu& item : ItensDosMenus()) {
        const QString nome = item.Nome;
        QAction* acao = janela->findChild<QAction*>(nome);
        if (!nome.startsWith("itmObj") || QMenu::menuInAction(acao) || !acao->isEnabled()) continue;
        SCOPED_TRACE(item.Nome);
        Responder(int(TRespostaDaMensagem::Nao));
        acao->trigger();
        ASSERT_EQ(caixas.asked.size(), ++perguntas);
        EXPECT_EQ(caixas.asked.last().text,
                  "El proyecto actual no fue ahorrado. ¿Usted quiere salvarlo ahora?");
        EXPECT_EQ(Modelo.Documento.ListaDePaginas[0], "slide;");
    }
    EXPECT_GE(perguntas, 14);
    auto* grade = janela->findChild<QWidget*>("frmEditProp");
    ASSERT_NE(grade, nullptr);
    const bool visivel = grade->isVisible();
    Acao("itmPropriedades")->trigger();
    EXPECT_NE(grade->isVisible(), visivel);
    Acao("itmPropriedades")->trigger();
    EXPECT_EQ(grade->isVisible(), visivel);
    EXPECT_EQ(caixas.asked.size(), perguntas);
}

TEST_F(Menus, AlignedObjectsStaySelected) {
    AbrirPaginaBranca("alinhar.vxp", {Forma("shape0001", 10, 10), Forma("shape0002", 100, 60),
                                      Forma("shape0003", 200, 150)});
    AbrirJanela();
    Acao("itmSelecionarTudo")->trigger();
    ASSERT_EQ(estado.ListaDeObjetosSelecionados.size(), 3);
    Acao("popAlinharEsquerda")->trigger();
    EXPECT_EQ(estado.ListaDeObjetosSelecionados.size(), 3);
    EXPECT_TRUE(estado.ManterSelecao);
    EXPECT_TRUE(estado.ProjetoModificado);
}

TEST_F(Menus, GoToPageMakesTheTypedPageCurrent) {
    AbrirPaginaBranca("saltar.vxp", {});
    AbrirJanela();
    Acao("itmAddSlide")->trigger();
    Acao("itmAddSlide")->trigger();
    struct Caso {
        const char* digitado;
        int pagina;
    };
    for (const Caso caso : {Caso{"1", 0}, Caso{"3", 2}, Caso{"9", 2}, Caso{"x", 2}}) {
        SCOPED_TRACE(caso.digitado);
        caixas.answers.append({QDialog::Accepted, caso.digitado});
        Acao("itmIrParaSlide")->trigger();
        EXPECT_EQ(Modelo.Vista.PaginaAtual, caso.pagina);
    }
    EXPECT_EQ(janela->findChild<QLabel*>("lblInfoSlide")->text(), "Página 3 de 3");
}

TEST_F(Menus, HelpOpensTheLocalGuideAndWritesToSupport) {
    testing_fakes::FakeLauncher lancador;
    AbrirJanela();
    Acao("itmGuiaUsuario")->trigger();
    Acao("itmSuporteTecnico")->trigger();
    ASSERT_EQ(lancador.opened.size(), 2);
    EXPECT_TRUE(lancador.opened[0].endsWith("ayuda/vextrona.html"));
    EXPECT_TRUE(lancador.opened[1].startsWith("mailto:"));
}

TEST_F(Menus, HelpWithoutAProgramToOpenItSaysSo) {
    testing_fakes::FakeLauncher lancador;
    lancador.desktopOpens = false;
    AbrirJanela();
    struct Caso {
        const char* item;
        QStringList palavras;  // of the message
    };
    const Caso casos[] = {
        {"itmGuiaUsuario", {"ayuda/vextrona.html", "navegador"}},
        {"itmSuporteTecnico", {QString::fromUtf8(CorreioDoSuporte), "correo electrónico"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.item);
        caixas.asked.clear();
        Acao(caso.item)->trigger();
        ASSERT_EQ(caixas.asked.size(), 1);
        EXPECT_EQ(caixas.asked[0].title, "Atención");
        for (const QString& palavra : caso.palavras)
            EXPECT_TRUE(caixas.asked[0].text.contains(palavra))
                << caixas.asked[0].text.toStdString();
    }
}

}  // namespace
