#include "core/mObjvocab.h"

#include <QHash>
#include <iterator>
#include <span>

namespace {

constexpr const char* SimNao[] = {
    "No",
    "Sí",
};

constexpr const char* EstilosDeGradiente[] = {
    "Horizontal", "Vertical",    "Horizontal - Centro", "Vertical - Centro", "Rectangular",
    "Circular",   "Diagonal #1", "Diagonal #2",         "Pirámide",          "Radar",
};

constexpr const char* EstilosDePapel[] = {
    "Centralizado",        "Estirado",         "Azulejado",        "Cima/Izquierda",
    "Cima/Derecha",        "Bajo/Izquierda",   "Bajo/Derecha",     "Centro/Izquierda",
    "Centro/Derecha",      "Centro/Cima",      "Centro/Bajo",      "Azulejado - Izquierda",
    "Azulejado - Derecha", "Azulejado - Cima", "Azulejado - Bajo", "Azulejado - Contorno",
};

constexpr const char* EfeitosDeFundo[] = {
    "Ninguna",   "Flip Horizontal", "Flip Vertical", "Flip Horiz.+Vert.",
    "Grayscale", "Sephia",          "Emboss",
};

constexpr const char* Velocidades[] = {
    "Muy Lenta", "Lenta", "Media", "Rápida", "Muy Rápida", "Turbo",
};

constexpr const char* Navegacao[] = {
    "Ninguna",
    "Retroceder",
    "Avanzar",
    "Retroceder y Avanzar",
};

constexpr const char* EstilosDeFonte[] = {
    "Normal",
    "Negrita",
    "Cursiva",
    "Subrayado",
    "Negrita+Cursiva",
    "Negrita+Subrayado",
    "Negrita+Cursiva+Subrayado",
};

constexpr const char* Alinhamento[] = {
    "Izquierda",
    "Derecha",
    "Centro",
};

constexpr const char* MarcaDagua[] = {
    "Ninguna",
    "25%",
    "50%",
};

constexpr const char* Contorno[] = {
    "Ninguna",
    "Rectángulo",
    "Redondeado",
};

constexpr const char* Sombra[] = {
    "Ninguna", "Bajo/Izquierda", "Bajo/Derecha", "Cima/Izquierda", "Cima/Derecha",
};

constexpr const char* Sincronizar[] = {
    "Nada", "Canal 1 - Música", "Canal 2 - Sonido", "Canal 3 - Narración", "Video (AVI/MPEG)",
};

constexpr const char* EfeitosDeImagem[] = {
    "Nenhum",        "Flip Horizontal", "Flip Vertical", "Flip Horiz.+Vert.",
    "Lado a Lado",   "Grayscale",       "Sephia",        "Negative",
    "Emboss",        "Spray",           "Wave",          "Blur",
    "Mirror Horiz.", "Mirror Vert.",
};

constexpr const char* BarrasDeRolagem[] = {
    "Ninguna",
    "Horizontal",
    "Vertical",
    "Ambas",
};

constexpr const char* CaixaDeLetras[] = {
    "Normal",
    "Mayúsculas",
    "Minúsculas",
};

constexpr const char* ModoDoCanal[] = {
    "Toque Una Vez",
    "Toque Continuamente",
    "Detener Media",
};

constexpr const char* Zoom[] = {
    "25%", "50%", "75%", "100%", "200%",
};

constexpr const char* Rotacao[] = {
    "Ninguno", "45°", "90°", "135°", "180°", "225°", "270°", "315°",
};

constexpr const char* Formas[] = {
    "Línea Diagonal 1",
    "Línea Diagonal 2",
    "Rectángulo",
    "Rectángulo Redondeado",
    "Elipse",
    "Triángulo Cima",
    "Triángulo Bajo",
    "Triángulo Izquierdo",
    "Triángulo Derecho",
    "Triángulo Rectángulo 1",
    "Triángulo Rectángulo 2",
    "Triángulo Rectángulo 3",
    "Triángulo Rectángulo 4",
    "Diamante",
    "Trapecio 1",
    "Trapecio 2",
    "Paralelogramo 1",
    "Paralelogramo 2",
    "Cruz",
    "Pentágono",
    "Hexágono",
    "Octágono",
    "Estrella 1",
    "Estrella 2",
    "Estrella 3",
    "Explosión",
    "Raio 1",
    "Raio 2",
    "Flecha Cima",
    "Flecha Bajo",
    "Flecha Izquierda",
    "Flecha Derecha",
    "Globo Izquierdo 1",
    "Globo Derecho 1",
    "Globo Izquierdo 2",
    "Globo Derecho 2",
    "Globo Izquierdo 3",
    "Globo Derecho 3",
    "Globo Izquierdo 4",
    "Globo Derecho 4",
    "Globo Izquierdo 5",
    "Globo Derecho 5",
    "Globo-Fecha Cima",
    "Globo-Fecha Bajo",
    "Globo-Fecha Izquierda",
    "Globo-Fecha Derecha",
    "Globo-Fecha Vertical",
    "Globo-Fecha Horizontal",
    "Tabla",
    "Línea Horizontal",
    "Línea Vertical",
    "Flecha Cima/Izquierda",
    "Flecha Cima/Derecha",
    "Flecha Bajo/Izquierda",
    "Flecha Bajo/Derecha",
};

constexpr const char* Ferramentas[] = {
    "Ninguna",
    "Lápiz 1",
    "Lápiz 2",
    "Lápiz 3",
    "Lápiz 4",
    "Lápiz 5",
    "Línea",
    "Rectángulo 1 - Transparente",
    "Rectángulo 1 - Sólido",
    "Rectángulo 2 - Transparente",
    "Rectángulo 2 - Sólido",
    "Elipse - Transparente",
    "Elipse - Sólida",
    "Relleno Colorido",
    "Recogedor Colorido",
    "Spray 1",
    "Spray 2",
    "Spray 3",
    "Spray 4",
    "Spray 5",
    "[PINT1]",
    "[PINT2]",
    "[PINT3]",
    "[PINT4]",
    "[PINT5]",
};

constexpr const char* TeclasDeAtalho[] = {
    "Ninguno", "A",    "B",   "C",     "D",    "E",   "F",   "G",   "H",        "I",
    "J",       "K",    "L",   "M",     "N",    "O",   "P",   "Q",   "R",        "S",
    "T",       "U",    "V",   "W",     "X",    "Y",   "Z",   "0",   "1",        "2",
    "3",       "4",    "5",   "6",     "7",    "8",   "9",   "Up",  "Down",     "Left",
    "Right",   "Home", "End", "Shift", "Ctrl", "Alt", "Ins", "Del", "SpaceBar",
};

// The transition engine's routines in the order of its table; each also runs
// in reverse. Entries 122 and 123 really do carry the same name.
constexpr const char* RotinasDeTransicao[] = {
    "Expandir de la derecha",
    "Expandir de la izquierda",
    "Deslizar de la derecha",
    "Deslizar de la izquierda",
    "Revelar de la izquierda",
    "Revelar de la derecha",
    "Encoger de la derecha",
    "Encoger de la izquierda",
    "Encoger de los lados al medio - Horizontal",
    "Expandir del medio a los lados - Horizontal",
    "Abrir puerta horizontal - Revelar",
    "Cerrar puerta horizontal - Revelar",
    "Cerrar puerta horizontal - Expandir",
    "Desenrollar de la izquierda",
    "Desenrollar de la derecha",
    "Construir de la izquierda",
    "Construir de la derecha",
    "Expandir de bajo",
    "Expandir de cima",
    "Deslizar de bajo",
    "Deslizar de cima",
    "Revelar de cima",
    "Revelar de bajo",
    "Encoger de bajo",
    "Encoger de cima",
    "Encoger de los lados al medio - Vertical",
    "Abrir puerta vertical - Expandir",
    "Abrir puerta vertical - Revelar",
    "Cerrar puerta vertical - Revelar",
    "Cerrar puerta vertical - Expandir",
    "Desenrollar de cima",
    "Desenrollar de bajo",
    "Construir de cima",
    "Construir de bajo",
    "Expandir de bajo/derecha",
    "Expandir de cima/derecha",
    "Expandir de cima/izquierda",
    "Expandir de bajo/izquierda",
    "Deslizar de bajo/derecha",
    "Deslizar de cima/derecha",
    "Deslizar de cima/izquierda",
    "Deslizar de bajo/izquierda",
    "Revelar de cima/izquierda",
    "Revelar de bajo/izquierda",
    "Revelar de bajo/derecha",
    "Revelar de cima/derecha",
    "Encoger de bajo/derecha",
    "Encoger de cima/derecha",
    "Encoger de cima/izquierda",
    "Encoger de bajo/izquierda",
    "Encoger zoom",
    "Expandir zoom",
    "Explotar rectangular",
    "Condensar rectangular",
    "Revelar 4 lados - Cerrar",
    "Expandir 4 lados - Cerrar",
    "Deslizar 4 lados - Cerrar",
    "Revelar encorvado de la izquierda",
    "Revelar encorvado de la derecha",
    "Revelar barras de la derecha",
    "Revelar barras de la izquierda",
    "Barras zig-zag de la izquierda",
    "Barras zig-zag de la derecha",
    "Barras entrelazadas - Horizontal",
    "Fragmentar de la derecha",
    "Fragmentar de la izquierda",
    "Abrir puerta horizontal - Fragmentar",
    "Cerrar puerta horizontal - Fragmentar",
    "Revelar encorvado de cima",
    "Revelar encorvado de bajo",
    "Revelar barras de bajo",
    "Revelar barras de cima",
    "Barras zig-zag de cima",
    "Barras zig-zag de bajo",
    "Barras entrelazadas - Vertical",
    "Fragmentar de bajo",
    "Fragmentar de cima",
    "Abrir puerta vertical - Fragmentar",
    "Cerrar puerta vertical - Fragmentar",
    "Revelar encorvado de cima/izquierda",
    "Revelar encorvado de cima/derecha",
    "Revelar encorvado de bajo/izquierda",
    "Revelar encorvado de bajo/derecha",
    "Explotar elíptico",
    "Condensar elíptico",
    "Revelar cruzado de bajo/derecha",
    "Revelar cruzado de cima/derecha",
    "Revelar cruzado de bajo/izquierda",
    "Revelar cruzado de cima/izquierda",
    "Revelar cruzado va y viene de cima/izquierda",
    "Revelar cruzado va y viene de bajo/izquierda",
    "Revelar cruzado va y viene de cima/derecha",
    "Revelar cruzado va y viene de bajo/derecha",
    "Revelar cruzado de la derecha",
    "Revelar cruzado de la izquierda",
    "Revelar cruzado de bajo",
    "Revelar cruzado de cima",
    "Revelar cruzado 4 lados - Abrir",
    "Revelar entrelazado",
    "Fragmentar de bajo/derecha",
    "Fragmentar de cima/derecha",
    "Fragmentar de bajo/izquierda",
    "Fragmentar de cima/izquierda",
    "Fragmentar de la derecha para cima/baixo",
    "Fragmentar de la izquierda para cima/baixo",
    "Fragmentar de bajo para izquierda/derecha",
    "Fragmentar de cima para izquierda/derecha",
    "Fragmentar 4 lados - Abrir",
    "Fragmentar implosión",
    "Revelar diagonal de cima/izquierda",
    "Revelar diagonal de cima/derecha",
    "Revelar diagonal de bajo/izquierda",
    "Revelar diagonal de bajo/derecha",
    "Barrer diagonal - Sentido del reloj",
    "Barrer diagonal - Sentido contrario del reloj",
    "Barrer estrellar - Sentido del reloj",
    "Triángulos",
    "Mezclar",
    "Rotación de cima/izquierda",
    "Rotación de cima/izquierda",
    "Rotación de bajo/derecha",
    "Rotación de bajo/izquierda",
    "Spray de la derecha",
    "Spray de la izquierda",
    "Spray de bajo",
    "Spray de cima",
    "Disolver bloques",
    "Empujar de la izquierda",
    "Empujar de la derecha",
    "Empujar y apretar de la izquierda",
    "Empujar y apretar de la derecha",
    "Empujar de cima",
    "Empujar de bajo",
    "Empujar y apretar de cima",
    "Empujar y apretar de bajo",
    "Persiana vertical",
    "Persiana horizontal",
    "Persiana de la izquierda",
    "Persiana de la derecha",
    "Persiana de cima",
    "Persiana de bajo",
    "Rectángulos",
    "Barrer reloj de la derecha",
    "Barrer reloj de la izquierda",
    "Rectángulos de la izquierda",
    "Rectángulos de la derecha",
    "Rectángulos de cima",
    "Rectángulos de bajo",
    "Rectángulo rotatorio",
    "Estrella rotatoria",
    "Rectángulo espiral",
    "Burbujas",
    "Revelación en V de la izquierda",
    "Revelación en V de la derecha",
    "Revelación en V de cima",
    "Revelación en V de bajo",
    "Revelación en V horizontal - Cerrar",
    "Revelación en V horizontal - Abrir",
    "Revelación en X - Cerrar",
    "Revelación en X - Abrir",
    "Barrer estrellar - Sentido contrario del reloj",
    "Zig Zag horizontal",
    "Zig Zag vertical",
    "Diamantes",
    "Explotar diamante",
    "Condensar diamante",
    "Explotar/Condensar diamante",
    "Pixelate",
    "Disolver píxeles",
    "Barras aleatorias horizontais",
    "Barras aleatorias verticais",
};

constexpr const char* Dicas[] = {
    "La posición horizontal del objeto",
    "La posición vertical del objeto",
    "La anchura del objeto (en pixeles)",
    "La altura del objeto (en pixeles)",
    "El efecto que será aplicado en la imagen",
    "Muestra el objeto/archivo en modo transparente",
    "El color que será transparente en el objeto",
    "Muestra la imagen en modo de marca de agua",
    "El color de la marca de agua del objeto",
    "La familia del fuente que usted quiere usar",
    "El tamaño del fuente (en puntos)",
    "Las características de estilo de texto",
    "Las características de alineación de texto",
    "El color del fuente del objeto",
    "La dirección de la sombra del objeto",
    "La profundidad de la sombra del objeto",
    "El color de la sombra del objeto",
    "Un texto corto que aparecerá cuando el ratón está encima del objeto",
    "El tamaño del fuente de la leyenda",
    "El color de la leyenda del objeto",
    "Destaca el objeto cuando el ratón está encima del objeto",
    "El color usada mientras el ratón se sostiene encima del objeto",
    "El espesor del contorno del objeto",
    "El color del objeto (RGB)",
    "El tipo de contorno para mostrar alrededor del objeto",
    "El color del contorno del objeto",
    "Las acciones que serán ejecutadas en este evento del objeto",
    "El archivo que usted quiere mostrar en el objeto/propiedad",
    "La visibilidad del objeto cuando la página se muestra",
    "Permite el documento envolver encima de las líneas múltiples (wordwrap)",
    "Permite mostrar barras de enrollado en el objeto",
    "Define si el contenido del objeto puede ser modificado",
    "El color de fondo inicial para la página",
    "El color de fondo final para la página",
    "El tipo de fondo (colores/imagen) que se usará",
    "Imagen para usar como un fondo en la página (papel tapiz)",
    "El estilo de la imagen de fondo para mostrar",
    "Invierte los colores de la imagen de fondo de la página",
    "El efecto de transición que usted quiere tener entre las páginas",
    "La velocidad del efecto de transición",
    "La duración (en milisegundos) de la página (0=esperar por clic del ratón)",
    "La manera que el lector puede navegar en la página",
    "El indicador del ratón cuando el ratón no está encima de los objetos activos",
    "El indicador del ratón cuando el ratón está encima de los objetos activos",
    "Sincroniza la duración de la página con la duración del archivo",
    "El archivo de audio para este canal de sonido",
    "Las opciones de este canal de sonido",
    "El texto que usted quiere mostrar",
    "El tipo de forma que usted quiere mostrar",
    "El número de columnas o filas para el tipo de shape Tabla",
    "La herramienta de dibujo que se usará para dibujar",
    "Empieza el video automáticamente después de que la página se muestra",
    "Repite el video siempre que el archivo alcance el fin",
    "El ángulo de rotación del objeto",
    "El valor inicial (default) para el objeto",
    "El tamaño máximo de carácteres",
    "La manera que el texto tecleado será convertido",
    "Muestra el menú (largo o corto) con el botón derecho del ratón",
    "Permite usar un color de fondo para el objeto",
    "Define qué cuadro empezará el video",
    "Define si el video será mostrado con alta calidad",
    "Muestra/Esconde el objeto en la página",
    "La tecla que ejecutará las acciones definidas en el objeto",
    "Los items (delimitados con ;) que usted quiere mostrar",
    "Organiza en orden alfabética los items del objeto",
    "Permite seleccionar más de un elemento al mismo tiempo",
    "El factor de zoom de visualización del Browser",
    "Agrega una barra de navegación a la parte superior del Browser",
    "Agrega una barra de estado a la parte inferior del Browser",
    "Permite descubrir y activar URLs automáticamente dentro del texto",
    "Permite duplicar la imagen en el área entera del objeto",
    "La velocidad de presentación del archivo",
};

constexpr const char* FiltrosDeArquivo[] = {
    "Todos los tipos disponibles|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.wmf;*.emf;*.ico|Imágen Bitmap "
    "(*.bmp)|*.bmp|Imágen JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Imágen GIF (*.gif)|*.gif|Imágen PNG "
    "(*.png)|*.png|Imágen WMF (*.wmf)|*.wmf|Imágen EMF (*.emf)|*.emf|Icono (*.ico)|*.ico",
    "Aplicaciones (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Proyectos de Vextrona "
    "(*.vxt;*.vxp)|*.vxt;*.vxp|Audio Wave/MP3 (*.wav;*.mp3)|*.wav;*.mp1;*.mp2;*.mp3|Audio WMA "
    "(*.wma)|*.wma;*.wax|Música MIDI (*.mid;*.midi)|*.mid;*.midi;*.rmi|Videos "
    "(*.avi;*.mpeg)|*.asf;*.avi;*.mpe;*.mpg;*.mpeg;*.wmv;*.wmx|Imágenes "
    "(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.jpeg;*.gif;*.wmf;*.emf;*.ico|Archivos de Texto "
    "(*.txt;*.rtf)|*.txt;*.rtf|Archivos HTML (*.html)|*.htm;*.html;*.dhtml;*.xhtml|Todos los "
    "Archivos (*.*)|*.*",
    "Archivos de Texto (*.txt)|*.txt|Todos los Archivos (*.*)|*.*",
    "Todos los tipos disponibles|*.asf;*.asx;*.avi;*.mpe;*.mpg;*.mpeg;*.wmv;*.wmx|Video AVI "
    "(*.avi)|*.avi|Video MPEG (*.mpg;*.mpeg)|*.mpa;*.mpe;*.mpg;*.mpeg|Video Windows Media "
    "(*.wmv)|*.asf;*.asx;*.wmp;*.wmv;*.wmx|Todos los Archivos (*.*)|*.*",
    "Archivos de Datos (*.ini;*.dat)|*.ini;*.dat|Todos los Archivos (*.*)|*.*",
    "Proyectos de Vextrona (*.vxp)|*.vxp",
    "Imágen JPEG (*.jpg)|*.jpg",
    "Aplicaciones (*.exe;*.com;*.bat)|*.exe;*.com;*.bat|Todos los Archivos (*.*)|*.*",
    "Archivos de Texto RTF (*.rtf)|*.rtf|Todos los Archivos (*.*)|*.*",
    "Archivos de Texto (*.txt;*.rtf)|*.txt;*.rtf|Todos los Archivos (*.*)|*.*",
    "Todos los tipos disponibles|*.wav;*.mp1;*.mp2;*.mp3;*.wma;*.wax;*.mid;*.midi;*.rmi|Audio "
    "Windows Wave (*.wav)|*.wav|Audio MP3/MPEG (*.mp3)|*.mp1;*.mp2;*.mp3|Audio Windows Media "
    "(*.wma)|*.wma;*.wax|Música MIDI (*.mid;*.midi)|*.mid;*.midi;*.rmi|Todos los Archivos "
    "(*.*)|*.*",
    "Archivos Flash (*.swf)|*.swf|Todos los Archivos (*.*)|*.*",
    "Archivos de Acciones (*.vxs)|*.vxs",
    "Archivos HTML (*.html)|*.htm;*.html;*.dhtml;*.xhtml|Todos los Archivos (*.*)|*.*",
    "Imágen GIF (*.gif)|*.gif|Todos los Archivos (*.*)|*.*",
    ("Todos los tipos disponibles|*.pdf;*.xml;*.swf|Archivos PDF (*.pdf)|*.pdf|Archivos XML "
     "(*.xml)|*.xml|Archivos Flash (*.swf)|*.swf|Todos los Archivos (*.*)|*.*"),
};

constexpr const char* AlinhamentoRtf[] = {"Izquierda", "Derecha", "Centro", "Justificar"};

constexpr const char* TransicoesEspeciais[] = {"Ninguna", "Secuencial", "Aleatorio", "Instantáneo"};

// The eyedropper and the spray entries stand in the opposite order of
// their cursor numbers.
struct TCursorDaLista {
    const char* Nome;
    int Numero;
};
constexpr TCursorDaLista Cursores[] = {
    {"Ninguno", -1},
    {"Normal", 0},
    {"Cruz", -3},
    {"Flecha Arriba", -10},
    {"Reloj de Arena", -11},
    {"Mano #1", -21},
    {"Mano #2", 17780},
    {"Lápiz", 17781},
    {"Relleno Colorido", 17782},
    {"Recogedor Colorido", 17784},
    {"Spray", 17783},
    {"Martillo #1", 17785},
    {"Martillo #2", 17786},
    {"Alvo #1", 17787},
    {"Alvo #2", 17788},
};

void AcrescentarEntrada(QStringList& entradas, const QString& nome) {
    entradas << QString::number(entradas.size()) + u':' + nome;
}

QStringList Numerar(std::span<const char* const> nomes) {
    QStringList entradas;
    for (const char* nome : nomes) AcrescentarEntrada(entradas, QString::fromUtf8(nome));
    return entradas;
}

QStringList NumerarTransicoes() {
    QStringList entradas = Numerar(TransicoesEspeciais);
    for (const char* nome : RotinasDeTransicao)
        AcrescentarEntrada(entradas, QString::fromUtf8(nome));
    for (const char* nome : RotinasDeTransicao)
        AcrescentarEntrada(entradas, QString::fromUtf8(nome) + QStringLiteral(" (reverso)"));
    return entradas;
}

QStringList NumerarCursores() {
    QStringList entradas;
    for (const TCursorDaLista& cursor : Cursores)
        AcrescentarEntrada(entradas, QString::fromUtf8(cursor.Nome));
    return entradas;
}

QHash<int, QStringList> MontarVocabularios() {
    return {
        {VocSimNao, Numerar(SimNao)},
        {VocEstilosDeGradiente, Numerar(EstilosDeGradiente)},
        {VocEstilosDePapel, Numerar(EstilosDePapel)},
        {VocEfeitosDeFundo, Numerar(EfeitosDeFundo)},
        {VocTransicoes, NumerarTransicoes()},
        {VocVelocidades, Numerar(Velocidades)},
        {VocNavegacao, Numerar(Navegacao)},
        {VocEstilosDeFonte, Numerar(EstilosDeFonte)},
        {VocAlinhamento, Numerar(Alinhamento)},
        {VocFormas, Numerar(Formas)},
        {VocMarcaDagua, Numerar(MarcaDagua)},
        {VocContorno, Numerar(Contorno)},
        {VocFerramentas, Numerar(Ferramentas)},
        {VocSombra, Numerar(Sombra)},
        {VocSincronizar, Numerar(Sincronizar)},
        {VocEfeitosDeImagem, Numerar(EfeitosDeImagem)},
        {VocBarrasDeRolagem, Numerar(BarrasDeRolagem)},
        {VocCaixaDeLetras, Numerar(CaixaDeLetras)},
        {VocModoDoCanal, Numerar(ModoDoCanal)},
        {VocCursores, NumerarCursores()},
        {VocTeclasDeAtalho, Numerar(TeclasDeAtalho)},
        {VocZoom, Numerar(Zoom)},
        {VocRotacao, Numerar(Rotacao)},
    };
}

template <std::size_t N>
QString TextoNaPosicao(const char* const (&textos)[N], int indice) {
    if (indice < 0 || indice >= static_cast<int>(N)) return {};
    return QString::fromUtf8(textos[indice]);
}

}  // namespace

const QStringList& ObterVocabulario(int id) {
    static const QHash<int, QStringList> vocabularios = MontarVocabularios();
    static const QStringList nenhum;
    const auto encontrado = vocabularios.constFind(id);
    return encontrado != vocabularios.constEnd() ? *encontrado : nenhum;
}

const QStringList& ObterVocabularioDeAlinhamentoRtf() {
    static const QStringList entradas = Numerar(AlinhamentoRtf);
    return entradas;
}

int NumeroDoCursor(int entrada) {
    if (entrada < 0 || entrada >= static_cast<int>(std::size(Cursores))) return 0;
    return Cursores[entrada].Numero;
}

QString TextoDaDica(int indice) { return TextoNaPosicao(Dicas, indice); }

QString TextoDoFiltroDeArquivo(int numero) { return TextoNaPosicao(FiltrosDeArquivo, numero - 1); }

static_assert(std::size(Dicas) == QuantidadeDeDicas);
static_assert(std::size(FiltrosDeArquivo) == QuantidadeDeFiltros);
