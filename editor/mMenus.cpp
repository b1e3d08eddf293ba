#include "editor/mMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <vector>

namespace editor {

namespace {

constexpr char Aberto[] = "Abre este proyecto.";

const TItemDeMenu Itens[] = {
    {0, "itmArquivo", "&Archivo", "", ""},
    {1, "itmNovo", "&Nuevo...", "Ctrl+N",
     "Crea un nuevo proyecto que empieza de un proyecto blanco."},
    {1, "itmAbrir", "&Abrir...", "Ctrl+A", "Abre un proyecto existente."},
    {1, "itmReabrir", "&Reabrir", "", "Muestra una lista de proyectos recientemente abiertos."},
    {2, "itmApagarLista", "&Borrar la Lista", "",
     "Borra la lista de proyectos recientemente abiertos."},
    {2, "-", "", "", ""},
    {2, "itmRecent0", "", "Alt+0", Aberto},
    {2, "itmRecent1", "", "Alt+1", Aberto},
    {2, "itmRecent2", "", "Alt+2", Aberto},
    {2, "itmRecent3", "", "Alt+3", Aberto},
    {2, "itmRecent4", "", "Alt+4", Aberto},
    {2, "itmRecent5", "", "Alt+5", Aberto},
    {2, "itmRecent6", "", "Alt+6", Aberto},
    {2, "itmRecent7", "", "Alt+7", Aberto},
    {2, "itmRecent8", "", "Alt+8", Aberto},
    {2, "itmRecent9", "", "Alt+9", Aberto},
    {1, "itmSalvar", "&Guardar", "Ctrl+S", "Ahorra el proyecto actual."},
    {1, "itmSalvarComo", "Guardar &Como...", "Shift+Ctrl+S",
     "Ahorra el proyecto actual con un nombre diferente."},
    {1, "-", "", "", ""},
    {1, "itmImprimir", "&Imprimir...", "Ctrl+I", "Imprime la página actual."},
    {1, "itmPropsProj", "Pr&opiedades...", "F4",
     "Modifica propiedades del proyecto como apariencia de la ventana y opciones de Quillor."},
    {1, "itmApresentar", "&Presentación", "F5",
     "Presenta el proyecto que empieza de esta página. Presione (ESC) para cancelar la "
     "presentación."},
    {1, "itmTransportar", "P&ublicar...", "F6",
     "Prepara el proyecto actual para la presentación en otro computador."},
    {1, "-", "", "", ""},
    {1, "itmSair", "&Salir", "",
     "Termina el programa y advierte para ahorrar proyectos modificados."},

    {0, "itmEditar", "&Editar", "", ""},
    {1, "itmDesfazer", "&Deshacer/Rehacer", "Ctrl+Z",
     "Elimina el último cambio que usted ha hecho en el proyecto."},
    {1, "-", "", "", ""},
    {1, "itmCopiarObj", "&Copiar Objeto...", "Ctrl+C",
     "Copia los objetos seleccionados a las páginas especificadas."},
    {1, "itmColar", "&Pegar", "Ctrl+V",
     "Inserta el contenido del portapapeles (texto o imagen) en esta página."},
    {1, "itmExcluirObj", "&Borrar Objeto", "Shift+Del", "Borra los objetos seleccionados."},
    {1, "-", "", "", ""},
    {1, "itmOrdem", "&Ordenar", "", "Modifica el orden de creación de los objetos."},
    {2, "itmTrazerParaFrente", "&Traer al Frente", "Ctrl+PgUp",
     "Mueve los elementos seleccionados al primer plano, encima de otros objetos en la página."},
    {2, "itmEnviarParaTras", "Enviar al &Fondo", "Ctrl+PgDown",
     "Mueve los elementos seleccionados al fondo, detrás de otros objetos en la página."},
    {2, "itmAvancarObj", "Traer &Adelante", "Shift+PgUp",
     "Mueve los elementos seleccionados un paso el frente de la pila de objetos."},
    {2, "itmRecuarObj", "&Enviar Atrás", "Shift+PgDown",
     "Mueve los elementos seleccionados un paso detrás de la pila de objetos."},
    {1, "itmAlinhar", "&Alinear", "", "Alinea los objetos seleccionados."},
    {2, "itmAlinharEsquerda", "&Izquierda", "",
     "Alinea los elementos seleccionados al lado izquierdo del último objeto seleccionado."},
    {2, "itmAlinharDireita", "&Derecha", "",
     "Alinea los elementos seleccionados al lado derecho del último objeto seleccionado."},
    {2, "itmAlinharTopo", "&Arriba", "",
     "Alinea los elementos seleccionados al lado superior del último objeto seleccionado."},
    {2, "itmAlinharBaixo", "A&bajo", "",
     "Alinea los elementos seleccionados al lado inferior del último objeto seleccionado."},
    {2, "itmAlinharCentro", "&Centro", "",
     "Alinea los elementos seleccionados dentro del último objeto seleccionado."},
    {2, "-", "", "", ""},
    {2, "itmAlinharHoriz", "&Horizontal", "Shift+Ctrl+H",
     "Alinea los elementos seleccionados relativo al centro horizontal de la página."},
    {2, "itmAlinharVerti", "&Vertical", "Shift+Ctrl+V",
     "Alinea los elementos seleccionados relativo al centro vertical de la página."},
    {2, "itmAlinharSlide", "&Página", "Shift+Ctrl+P",
     "Alinea los elementos seleccionados relativo al centro de la página."},
    {1, "itmTamanhoObj", "&Tamaño", "", "Modifica el tamaño de los objetos seleccionados."},
    {2, "itmTamanhoHoriz", "&Horizontal", "",
     "Hace todos los elementos seleccionados la misma anchura del último objeto seleccionado."},
    {2, "itmTamanhoVerti", "&Vertical", "",
     "Hace todos los elementos seleccionados la misma altura del último objeto seleccionado."},
    {2, "itmTamanhoAmbos", "&Ambos", "",
     "Hace todos los elementos seleccionados el mismo tamaño del último objeto seleccionado."},
    {1, "-", "", "", ""},
    {1, "itmSelecionarTudo", "&Seleccionar Todo", "Ctrl+T",
     "Selecciona todos los objetos en la página actual."},
    {1, "itmLocalSubst", "&Encontrar y Reemplazar...", "Ctrl+L",
     "Localiza y reemplaza textos, hiperenlaces y fuentes en el proyecto actual."},
    {1, "-", "", "", ""},
    {1, "itmPreferencias", "Prefere&ncias...", "F7",
     "Modifica las preferencias para personalizar el ambiente de Vextrona."},

    {0, "itmSlide", "&Página", "", ""},
    {1, "itmPropsPagina", "&Propiedades...", "F2",
     "Define varias propiedades de la página actual."},
    {1, "itmIrParaSlide", "&Saltar...", "Ctrl+J", "Salta a la página especificada."},
    {1, "-", "", "", ""},
    {1, "itmInsSlide", "&Insertar", "Shift+Ins",
     "Inserta una nueva página antes de la página actual."},
    {1, "itmAddSlide", "&Agregar", "Ctrl+Ins",
     "Agrega una nueva página al final del proyecto actual."},
    {1, "itmCopiarSlide", "&Copiar...", "Ctrl+D",
     "Copia la página actual a las páginas especificadas."},
    {1, "itmEnviarSlide", "&Enviar Para...", "Ctrl+E",
     "Envia las páginas especificadas para el final del proyecto seleccionado."},
    {1, "itmDelSlide", "&Borrar...", "Ctrl+Del", "Borra las páginas especificadas."},
    {1, "-", "", "", ""},
    {1, "itmExibirSlide", "M&ostrar", "Ctrl+F5",
     "Muestra la página actual. Presione (ESC) o (ENTER) para retornar."},
    {1, "itmExportar", "E&xportar...", "Shift+Ctrl+X",
     "Ahorra la página actual como un archivo de imagen (JPEG)."},
    {1, "itmOrganizar", "Organi&zar...", "Ctrl+O",
     "Reorganiza el orden de las páginas del proyecto actual."},
    {1, "itmPapeldeParede", "&Papel Tapiz", "Shift+Ctrl+W",
     "Define la página actual como el papel tapiz del Windows."},

    {0, "itmObjeto", "&Objeto", "", ""},
    {1, "itmObjTexto", "&Texto", "Ctrl+1",
     "Inserta un texto (hasta 800 carácteres) en esta página."},
    {1, "itmObjMemo", "&Memo...", "Ctrl+2", "Inserta un memorándum (texto largo) en esta página."},
    {1, "itmObjMemoRtf", "Memo-&RTF...", "Ctrl+3",
     "Inserta un memorándum-RTF (documento de texto enriquecido) en esta página."},
    {1, "itmObjEdit", "&Edit", "Ctrl+4",
     "Inserta un objeto para ingresar texto o información numérica en esta página."},
    {1, "itmObjShape", "&Shape", "Ctrl+5", "Inserta una forma (shape) del clipart en esta página."},
    {1, "itmObjImagem", "&Imagen...", "Ctrl+6",
     "Inserta imágenes (fotografías e ilustraciones) del clipart en esta página."},
    {1, "itmObjFilme", "&Video...", "Ctrl+7",
     "Inserta un video (filme AVI/MPEG) del clipart en esta página."},
    {1, "itmObjLink", "&Link", "Ctrl+8", "Inserta un hiperenlace (área activa) en esta página."},
    {1, "itmObjButton", "&Botón...", "Ctrl+9", "Inserta un botón del clipart en esta página."},
    {1, "itmObjFlash", "&Flash...", "Ctrl+0",
     "Inserta archivos flash (SWF) del clipart en esta página."},
    {1, "itmObjLabel", "L&abel", "Ctrl+Alt+1",
     "Inserta un label (texto especial hasta 250 carácteres) en esta página."},
    {1, "itmObjPanImg", "Pa&n-Imagen...", "Ctrl+Alt+2",
     "Inserta imágenes panorámicas del clipart en esta página."},
    {1, "itmObjListBox", "ListBo&x", "Ctrl+Alt+3", "Inserta una caja de lista en esta página."},
    {1, "itmObjProg", "Pr&og", "Ctrl+Alt+4",
     "Inserta un objeto para compartir las acciones definidas por el usuario en esta página."},
    {1, "itmObjBrowser", "Bro&wser", "Ctrl+Alt+5",
     "Inserta un objeto browser que permite mostrar documentos HTML en esta pagina."},
    {1, "itmObjGIF", "&GIF Animado...", "Ctrl+Alt+6",
     "Inserta imágenes animadas (GIF) del clipart en esta página."},
    {1, "itmObjViewer", "Vis&ualizador...", "Ctrl+Alt+7",
     "Inserta archivos del tipo PDF, XML y otros más en esta pagina."},
    {1, "-", "", "", ""},
    {1, "itmBotoes", "Botones Personali&zados...", "Ctrl+Alt+8",
     "Inserta botones personalizados del clipart en esta página."},
    {1, "-", "", "", ""},
    // Qt's "Enter" is the keypad's key; the main keyboard's is Return.
    {1, "itmPropriedades", "Editor de &Propiedades", "Alt+Return",
     "Muestra y/o Esconde la ventana de propiedades del objeto seleccionado."},

    {0, "itmFerramentas", "&Herramientas", "", ""},
    {1, "itmCriarAnimacao", "Crear &Animación...", "Ctrl+P",
     "Crea una animación que mueve el objeto seleccionado del punto inicial al punto final."},
    {1, "itmCriarAlbum", "Crear Álbum de &Fotografias...", "F3",
     "Inserta una sucesión de páginas con sus fotografías favoritas."},

    {0, "itmInfo", "Ay&uda", "", ""},
    {1, "itmGuiaUsuario", "&Guía del Usuario", "F1", "Muestra la guía del usuario."},
    {1, "-", "", "", ""},
    {1, "itmHomepageEmpresa", "&Página del Vextrona en Internet", "",
     "Visite la página del Vextrona en el internet."},
    {1, "itmSuporteTecnico", "&Contactar Soporte Técnico", "",
     "Envía un mensaje del correo electrónico al soporte técnico de Vextrona."},
    {1, "itmCheckUpdates", "&Verificar Actualizaciones...", "Alt+F1",
     "Verifica si hay nuevas actualizaciones de Vextrona."},
    {1, "-", "", "", ""},
    {1, "itmSobre", "&Acerca de Vextrona...", "Shift+Ctrl+F1",
     "Muestra información acerca del programa."},
};

const TItemSuspenso Suspensos[] = {
    {"popObjTexto", "popObjTexto_Normal", "&Normal", "Ctrl+1", nullptr},
    {"popObjTexto", "popObjTexto_Titulo1", "Título &1", "", nullptr},
    {"popObjTexto", "popObjTexto_Titulo2", "Título &2", "", nullptr},
    {"popObjTexto", "popObjTexto_Titulo3", "Título &3", "", nullptr},
    {"popObjTexto", "popObjTexto_Corpo", "&Cuerpo de Texto", "", nullptr},
    {"popObjTexto", "popObjTexto_Opcao", "&Item del Menú", "", nullptr},
    {"popObjTexto", "popObjTexto_Voltar", "Retornar al &Menú", "", nullptr},
    {"popObjTexto", "popObjTexto_Url", "&URL", "", nullptr},
    {"popObjTexto", "popObjTexto_Data1", "&Fecha Actual - dd/mm/aaaa", "", nullptr},
    {"popObjTexto", "popObjTexto_Data2", "Fecha &Actual - Formato Largo", "", nullptr},
    {"popObjTexto", "popObjTexto_Variavel", "Contenido de &Variable", "", nullptr},
    {"popAlinharObj", "popAlinharEsquerda", "Alinear - &Izquierda", "", "itmAlinharEsquerda"},
    {"popAlinharObj", "popAlinharDireita", "Alinear - &Derecha", "", "itmAlinharDireita"},
    {"popAlinharObj", "popAlinharTopo", "Alinear - &Arriba", "", "itmAlinharTopo"},
    {"popAlinharObj", "popAlinharBaixo", "Alinear - A&bajo", "", "itmAlinharBaixo"},
    {"popAlinharObj", "popAlinharCentro", "Alinear - &Centro", "", "itmAlinharCentro"},
    {"popAlinharObj", "popAlinharHoriz", "Alinear - &Horizontal", "", "itmAlinharHoriz"},
    {"popAlinharObj", "popAlinharVerti", "Alinear - &Vertical", "", "itmAlinharVerti"},
    {"popAlinharObj", "popAlinharSlide", "Alinear - &Página", "", "itmAlinharSlide"},
    {"popAlinharObj", "-", "", "", nullptr},
    {"popAlinharObj", "popTamanhoHoriz", "Mismo Tamaño - Horizontal", "", "itmTamanhoHoriz"},
    {"popAlinharObj", "popTamanhoVerti", "Mismo Tamaño - Vertical", "", "itmTamanhoVerti"},
    {"popAlinharObj", "popTamanhoAmbos", "Mismo Tamaño - Ambos", "", "itmTamanhoAmbos"},
};

bool Separador(const char* nome) { return nome[0] == '-' && nome[1] == '\0'; }

QAction* CriarAcao(QWidget& janela, const char* nome, const char* legenda, const char* atalho,
                   const QString& dica) {
    auto* acao = new QAction(QString::fromUtf8(legenda), &janela);
    acao->setObjectName(QLatin1String(nome));
    acao->setShortcut(QKeySequence::fromString(QLatin1String(atalho), QKeySequence::PortableText));
    acao->setStatusTip(dica);
    return acao;
}

}  // namespace

std::span<const TItemDeMenu> ItensDosMenus() { return Itens; }

std::span<const TItemSuspenso> ItensSuspensos() { return Suspensos; }

QString NomeDoItemRecente(int entrada) { return QStringLiteral("itmRecent%1").arg(entrada); }

QString DicaDoItem(const QString& nome) {
    for (const TItemDeMenu& item : Itens)
        if (nome == QLatin1String(item.Nome)) return QString::fromUtf8(item.Dica);
    return QString();
}

void CriarMenus(QMainWindow& janela) {
    QMenuBar* barra = janela.menuBar();
    barra->setObjectName(QStringLiteral("MainMenu1"));
    // The menu open at each level; a row opens a submenu when the next row
    // is a level deeper.
    std::vector<QMenu*> abertos;
    const std::span<const TItemDeMenu> itens = Itens;
    for (size_t i = 0; i < itens.size(); ++i) {
        const TItemDeMenu& item = itens[i];
        abertos.resize(size_t(item.Nivel));
        if (Separador(item.Nome)) {
            abertos.back()->addSeparator();
            continue;
        }
        const bool submenu =
            item.Nivel == 0 || (i + 1 < itens.size() && itens[i + 1].Nivel > item.Nivel);
        if (submenu) {
            auto* menu = new QMenu(QString::fromUtf8(item.Legenda), &janela);
            menu->setObjectName(QLatin1String(item.Nome));
            menu->menuAction()->setObjectName(QLatin1String(item.Nome));
            menu->menuAction()->setStatusTip(QString::fromUtf8(item.Dica));
            if (abertos.empty())
                barra->addMenu(menu);
            else
                abertos.back()->addMenu(menu);
            abertos.push_back(menu);
            continue;
        }
        QAction* acao =
            CriarAcao(janela, item.Nome, item.Legenda, item.Atalho, QString::fromUtf8(item.Dica));
        abertos.back()->addAction(acao);
    }
    for (int n = 0; n < 10; ++n)
        janela.findChild<QAction*>(NomeDoItemRecente(n))->setVisible(false);
}

QMenu* CriarMenuSuspenso(QWidget& janela, const QString& nome) {
    auto* menu = new QMenu(&janela);
    menu->setObjectName(nome);
    for (const TItemSuspenso& item : Suspensos) {
        if (nome != QLatin1String(item.Menu)) continue;
        if (Separador(item.Nome)) {
            menu->addSeparator();
            continue;
        }
        const QString dica = item.Gemeo ? DicaDoItem(QLatin1String(item.Gemeo)) : QString();
        QAction* acao = CriarAcao(janela, item.Nome, item.Legenda, item.Atalho, dica);
        acao->setShortcutContext(Qt::WidgetShortcut);
        menu->addAction(acao);
    }
    return menu;
}

}  // namespace editor
