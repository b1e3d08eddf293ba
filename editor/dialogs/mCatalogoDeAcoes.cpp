/*
 * Holds the editor's fixed table of script statements and gives it out in two ways: whole, as a
 * read-only span, or one parameter column of one row cut into a list. A row packs its parameter
 * data into parallel strings separated by semicolons, so the n-th piece of the names, labels,
 * kinds, required flags and browse kinds describes the parameter that the template writes as @n. A
 * caller picks a row of the span and asks ColunaDaAcao for the columns it needs; the lists of one
 * row come back equally long, so one index serves them all.
 */
#include "editor/dialogs/mCatalogoDeAcoes.h"

namespace editor {
namespace {

// Name, purpose, template, parameter names, labels, kinds, required flags,
// browse kinds, returns a value. Rows 0 to 2 are ready-made lines, 3 to 6,
// 70 and 71 the control structures, 130 the call of a key-bound script
// object; the rest are the language's commands and functions.
constexpr TEstrutComandoAcao Catalogo[] = {
    {"1) Definir variable", "Guarda un valor (numérico, expresión o string) en una variable.",
     "@1 = @2", "Variable;Valor",
     "Nombre de la variable;Valor (los strings van entre comillas dobles)", "E;E", "1;1", ";",
     false},  // 0
    {"2) Concatenar variable string",
     "Añade un texto al final del contenido de una variable string.", "@1 = @1 & \"@2\"",
     "Variable;Texto", "Nombre de la variable;Texto a añadir al final de la variable", "E;E", "1;1",
     ";", false},  // 1
    {"3) Insertar título",
     "Inserta un bloque de comentarios con el nombre, el autor y la descripción de la acción.",
     "#  Nombre: @1\r#  Autor: @2\r#  Descripción: @3\r#  Fecha: @4\r#  Copyright: @5",
     "Nombre;Autor;Descripción;Fecha;Copyright",
     "Nombre de la acción;Autor de la acción;Descripción de la acción;Fecha de creación;Aviso de "
     "copyright",
     "E;E;E;E;E", "0;0;0;0;0", ";;;;", false},  // 2
    {"If...EndIf",
     "Cambia el flujo de la ejecución de la acción, basado en el resultado de la comparación entre "
     "dos items.",
     "If (@1 @2 @3)\r\rEndIf", "Variable;Operador;Valor",
     "Variable a comparar;Operador de comparación;Valor a comparar", "E;I:==,<>,>=,<=,>,<;E",
     "1;1;1", ";;", false},  // 3
    {"If...Else...EndIf",
     "Cambia el flujo de la ejecución de la acción, basado en el resultado de la comparación entre "
     "dos items.",
     "If (@1 @2 @3)\r\rElse\r\rEndIf", "Variable;Operador;Valor",
     "Variable a comparar;Operador de comparación;Valor a comparar", "E;I:==,<>,>=,<=,>,<;E",
     "1;1;1", ";;", false},  // 4
    {"If...ElseIf...Else...EndIf",
     "Cambia el flujo de la ejecución de la acción, basado en el resultado de la comparación entre "
     "dos items.",
     "If (@1 @2 @3)\r\rElseIf (@4 @5 @6)\r\rElse\r\rEndIf",
     "Variable (If);Operador (If);Valor (If);Variable (ElseIf);Operador (ElseIf);Valor (ElseIf)",
     "Variable a comparar (If);Operador (If);Valor a comparar (If);Variable a comparar "
     "(ElseIf);Operador (ElseIf);Valor a comparar (ElseIf)",
     "E;I:==,<>,>=,<=,>,<;E;E;I:==,<>,>=,<=,>,<;E", "1;1;1;1;1;1", ";;;;;", false},  // 5
    {"While...EndWhile",
     "Cambia el flujo de la ejecución de la acción, basado en el resultado de la comparación entre "
     "dos items.",
     "While (@1 @2 @3)\r\rEndWhile", "Variable;Operador;Valor",
     "Variable a comparar;Operador de comparación;Valor a comparar", "E;I:==,<>,>=,<=,>,<;E",
     "1;1;1", ";;", false},  // 6
    {"ExitLoop()", "Sale del bucle (While, Repeat o For) que se está ejecutando.", "ExitLoop()", "",
     "", "", "", "", false},  // 7
    {"MsgBox()", "Retorna que botón fue cliqueado por el usuario en una caja de diálogo.",
     "MsgBox(\"@1\", \"@2\", @3)", "Título;Mensaje;Estilo",
     "Título de la caja;Mensaje a mostrar;Estilo de la caja (icono y botones)",
     "E;E;O:1=Avisar/OK,2=Info/OK,3=Error/OK,4=Confirmar/Sí+No,5=Avisar/Sí+No,6=Info/Sí+No",
     "1;1;1", ";;", true},  // 8
    {"InputBox()", "Retorna el texto escrito por el usuario en una caja de entrada de datos.",
     "InputBox(\"@1\", \"@2\", \"@3\")", "Título;Mensaje;Valor inicial",
     "Título de la caja;Mensaje a mostrar;Texto inicial (opcional)", "E;E;E", "1;1;0", ";;",
     true},  // 9
    {"Random()", "Retorna un número entero aleatorio entre 0 y el límite menos uno.", "Random(@1)",
     "Límite", "Límite (el número retornado es menor que él)", "E", "1", "", true},  // 10
    {"StrLen()", "Retorna la cantidad de caracteres de un string.", "StrLen(\"@1\")", "String",
     "String o variable", "E", "1", "", true},  // 11
    {"StrMid()",
     "Retorna una parte de un string, a partir de una posición y con una cantidad de caracteres.",
     "StrMid(\"@1\", @2, @3)", "String;Posición;Cantidad",
     "String o variable;Posición inicial (1=primer carácter);Cantidad de caracteres", "E;E;E",
     "1;1;1", ";;", true},  // 12
    {"StrPos()", "Retorna la posición de un string dentro de otro (0 cuando no lo encuentra).",
     "StrPos(\"@1\", \"@2\")", "Buscar;String", "String a buscar;String donde buscar", "E;E", "1;1",
     ";", true},  // 13
    {"StrUpper()", "Retorna un string convertido a letras mayúsculas.", "StrUpper(\"@1\")",
     "String", "String o variable", "E", "1", "", true},  // 14
    {"StrLower()", "Retorna un string convertido a letras minúsculas.", "StrLower(\"@1\")",
     "String", "String o variable", "E", "1", "", true},                                   // 15
    {"Time()", "Retorna la hora actual (hh:mm:ss).", "Time()", "", "", "", "", "", true},  // 16
    {"Date()", "Retorna la fecha actual en el formato elegido.", "Date(@1)", "Formato",
     "Formato de la fecha", "O:1=dd/mm/aaaa,2=Fecha larga,3=aaaammdd", "1", "", true},  // 17
    {"UserName()", "Retorna el nombre del usuario conectado al sistema.", "UserName()", "", "", "",
     "", "", true},  // 18
    {"CDROM()", "Retorna la unidad del primer lector de CD-ROM (vacío cuando no hay ninguno).",
     "CDROM()", "", "", "", "", "", true},                                                     // 19
    {"Page()", "Retorna el número de la página actual.", "Page()", "", "", "", "", "", true},  // 20
    {"TotalPage()", "Retorna la cantidad de páginas del proyecto.", "TotalPage()", "", "", "", "",
     "", true},  // 21
    {"PageWidth()", "Retorna el ancho de la página en pixels.", "PageWidth()", "", "", "", "", "",
     true},  // 22
    {"PageHeight()", "Retorna la altura de la página en pixels.", "PageHeight()", "", "", "", "",
     "", true},  // 23
    {"WindowsDir()", "Retorna el directorio del sistema operativo.", "WindowsDir()", "", "", "", "",
     "", true},  // 24
    {"SystemDir()", "Retorna el directorio de sistema del sistema operativo.", "SystemDir()", "",
     "", "", "", "", true},  // 25
    {"MyDocsDir()", "Retorna el directorio Mis Documentos del usuario.", "MyDocsDir()", "", "", "",
     "", "", true},  // 26
    {"ProgFilesDir()", "Retorna el directorio de los programas instalados.", "ProgFilesDir()", "",
     "", "", "", "", true},  // 27
    {"ProjectDir()", "Retorna el directorio del proyecto.", "ProjectDir()", "", "", "", "", "",
     true},  // 28
    {"DataDir()", "Retorna el directorio de datos del proyecto.", "DataDir()", "", "", "", "", "",
     true},  // 29
    {"ClearVars()", "Borra todas las variables de la presentación.", "ClearVars()", "", "", "", "",
     "", false},  // 30
    {"LoadVars()", "Carga las variables guardadas en un archivo del directorio del proyecto.",
     "LoadVars(ProjectDir() & \"@1\")", "Archivo", "Nombre del archivo de variables", "E", "1", "",
     false},  // 31
    {"SaveVars()", "Guarda todas las variables en un archivo del directorio del proyecto.",
     "SaveVars(ProjectDir() & \"@1\")", "Archivo", "Nombre del archivo de variables", "E", "1", "",
     false},  // 32
    {"FileExec()", "Ejecuta una aplicación o cualquier otro tipo de archivo.",
     "FileExec(\"@1\", \"@2\")", "Archivo;Parámetros",
     "Nombre del archivo o aplicación;Parámetros de la línea de comando (opcional)", "E;E", "1;0",
     "G8;", false},  // 33
    {"SelDirBox()", "Retorna el directorio elegido por el usuario en una caja de selección.",
     "SelDirBox(\"@1\", \"@2\")", "Título;Directorio",
     "Título de la caja;Directorio inicial (opcional)", "E;E", "1;0", ";P", true},  // 34
    {"Explore()", "Abre una ventana con el contenido de un directorio.", "Explore(\"@1\")",
     "Directorio", "Nombre del directorio (vacío=directorio actual)", "E", "0", "P", false},  // 35
    {"ObjGetValue()", "Retorna el texto de un objeto memo, texto enriquecido, edit o lista.",
     "ObjGetValue(\"@1\")", "Objeto", "Nombre del objeto", "C5", "1", "", true},  // 36
    {"ObjSetValue()", "Cambia el texto de un objeto memo, texto enriquecido, edit o lista.",
     "ObjSetValue(\"@1\", \"@2\")", "Objeto;Texto", "Nombre del objeto;Nuevo texto (opcional)",
     "C5;E", "1;0", ";", false},  // 37
    {"Exit()",
     "Sale del proyecto actual y vuelve al proyecto anterior (o termina la presentación).",
     "Exit()", "", "", "", "", "", false},  // 38
    {"Stop()", "Para la ejecución de la acción y muestra otra vez la página actual.", "Stop()", "",
     "", "", "", "", false},  // 39
    {"GotoURL()", "Abre una dirección de internet, un archivo o una aplicación.", "GotoURL(\"@1\")",
     "Dirección", "Dirección de internet o nombre del archivo", "E", "1", "G2", false},  // 40
    {"GotoProject()", "Ejecuta otro proyecto (archivo VXP) en la misma ventana.",
     "GotoProject(\"@1\", @2)", "Proyecto;Página",
     "Nombre del proyecto;Página inicial (1=primera página)", "E;E", "1;1", "G6;", false},  // 41
    {"GotoPreviousPage()", "Va a la página anterior.", "GotoPreviousPage()", "", "", "", "", "",
     false},  // 42
    {"GotoNextPage()", "Va a la página siguiente.", "GotoNextPage()", "", "", "", "", "",
     false},  // 43
    {"GotoFirstPage()", "Va a la primera página.", "GotoFirstPage()", "", "", "", "", "",
     false},  // 44
    {"GotoLastPage()", "Va a la última página.", "GotoLastPage()", "", "", "", "", "",
     false},  // 45
    {"GotoPage()", "Va a la página indicada.", "GotoPage(@1)", "Página",
     "Número de la página (1=primera página)", "E", "1", "", false},  // 46
    {"JumpToPage()",
     "Salta a la página indicada y guarda la página actual, para volver con ReturnToPage().",
     "JumpToPage(@1)", "Página", "Número de la página (1=primera página)", "E", "1", "",
     false},  // 47
    {"ReturnToPage()", "Vuelve a la página guardada por el último JumpToPage().", "ReturnToPage()",
     "", "", "", "", "", false},  // 48
    {"Refresh()", "Redibuja inmediatamente toda la página actual.", "Refresh()", "", "", "", "", "",
     false},  // 49
    {"RefreshPage()", "Prepara y muestra otra vez la página actual.", "RefreshPage()", "", "", "",
     "", "", false},  // 50
    {"SoundPlay()", "Ejecuta (toca) un archivo de sonido (MIDI/WAVE/MP3/WMA).",
     "SoundPlay(\"@1\", @2, @3)", "Archivo;Modo;Canal",
     "Nombre del archivo de sonido;Modo de ejecución;Canal de sonido",
     "E;O:1=Una vez,2=Continuamente;O:1=Música,2=Efectos,3=Narración", "1;1;1", "G11;;",
     false},  // 51
    {"SoundStop()", "Para el sonido que se ejecuta en un canal.", "SoundStop(@1)", "Canal",
     "Canal de sonido", "O:1=Música,2=Efectos,3=Narración", "1", "", false},  // 52
    {"SoundPause()", "Pausa el sonido de un canal, o lo continúa cuando ya está pausado.",
     "SoundPause(@1)", "Canal", "Canal de sonido", "O:1=Música,2=Efectos,3=Narración", "1", "",
     false},  // 53
    {"VideoPlay()", "Ejecuta el video de la página.", "VideoPlay()", "", "", "", "", "",
     false},  // 54
    {"VideoPause()", "Pausa el video de la página, o lo continúa cuando ya está pausado.",
     "VideoPause()", "", "", "", "", "", false},  // 55
    {"VideoStop()", "Para el video de la página y lo vuelve a su inicio.", "VideoStop()", "", "",
     "", "", "", false},  // 56
    {"VideoPrev()", "Retrocede el video de la página un cuadro.", "VideoPrev()", "", "", "", "", "",
     false},  // 57
    {"VideoNext()", "Avanza el video de la página un cuadro.", "VideoNext()", "", "", "", "", "",
     false},  // 58
    {"ObjMove()", "Mueve un objeto a una nueva posición de la página.", "ObjMove(\"@1\", @2, @3)",
     "Objeto;Posición X;Posición Y",
     "Nombre del objeto;Nueva posición horizontal (pixels);Nueva posición vertical (pixels)",
     "C2;E;E", "1;1;1", ";;", false},  // 59
    {"ObjShow()", "Muestra un objeto que estaba oculto.", "ObjShow(\"@1\", @2)", "Objeto;Página",
     "Nombre del objeto;Número de la página (0=página actual)", "C2;E", "1;1", ";", false},  // 60
    {"ObjHide()", "Oculta un objeto.", "ObjHide(\"@1\", @2)", "Objeto;Página",
     "Nombre del objeto;Número de la página (0=página actual)", "C2;E", "1;1", ";", false},  // 61
    {"ObjInvert()", "Muestra un objeto cuando está oculto y lo oculta cuando está visible.",
     "ObjInvert(\"@1\", @2)", "Objeto;Página",
     "Nombre del objeto;Número de la página (0=página actual)", "C2;E", "1;1", ";", false},  // 62
    {"ObjRedraw()", "Redibuja un objeto de la página.", "ObjRedraw(\"@1\")", "Objeto",
     "Nombre del objeto", "C4", "1", "", false},  // 63
    {"PrintPage()", "Imprime la página actual.", "PrintPage(@1)", "Modo", "Modo de impresión",
     "O:1=Imprimir directamente,2=Mostrar la caja de impresión", "1", "", false},  // 64
    {"SelColorBox()", "Muestra una caja de selección de colores.", "SelColorBox(\"@1\")", "Título",
     "Título de la caja", "E", "1", "", false},  // 65
    {"FindBox()", "Muestra la caja de búsqueda de textos en las páginas del proyecto.", "FindBox()",
     "", "", "", "", "", false},  // 66
    {"FindString()",
     "Retorna el número de la primera página que contiene un texto (0 cuando no la encuentra).",
     "FindString(\"@1\", @2)", "Texto;Página",
     "Texto a buscar;Página inicial de la búsqueda (negativa=después de la actual)", "E;E", "1;1",
     ";", true},  // 67
    {"Chr()", "Retorna el carácter correspondiente a un código ASCII.", "Chr(@1)", "Código",
     "Código ASCII del carácter (0..255)", "L255", "1", "", true},  // 68
    {"Asc()", "Retorna el código ASCII del primer carácter de un string.", "Asc(\"@1\")",
     "Carácter", "Carácter o variable", "E", "1", "", true},  // 69
    {"Repeat...Until",
     "Cambia el flujo de la ejecución de la acción, basado en el resultado de la comparación entre "
     "dos items.",
     "Repeat\r\rUntil (@1 @2 @3)", "Variable;Operador;Valor",
     "Variable a comparar;Operador de comparación;Valor a comparar", "E;I:==,<>,>=,<=,>,<;E",
     "1;1;1", ";;", false},  // 70
    {"For...Next",
     "Repite las instrucciones mientras una variable va del valor inicial al valor final.",
     "For (@1, @2, @3, @4)\r\rNext", "Variable;Inicio;Final;Incremento",
     "Nombre de la variable contadora;Valor inicial;Valor final;Incremento en cada vuelta",
     "E;E;E;E", "1;1;1;1", ";;;", false},  // 71
    {"IsConnected()", "Retorna 1 cuando la computadora está conectada a internet, o 0.",
     "IsConnected()", "", "", "", "", "", true},  // 72
    {"Pow()", "Retorna un número elevado a una potencia entera.", "Pow(@1, @2)", "Base;Exponente",
     "Número base;Exponente (número entero)", "E;E", "1;1", ";", true},  // 73
    {"Max()", "Retorna el mayor de dos números.", "Max(@1, @2)", "Valor 1;Valor 2",
     "Primer número;Segundo número", "E;E", "1;1", ";", true},  // 74
    {"Min()", "Retorna el menor de dos números.", "Min(@1, @2)", "Valor 1;Valor 2",
     "Primer número;Segundo número", "E;E", "1;1", ";", true},  // 75
    {"StrFormatNum()", "Retorna un número escrito con una cantidad fija de decimales.",
     "StrFormatNum(@1, @2)", "Valor;Decimales",
     "Valor numérico (.=separador decimal);Número de decimales", "E;L10", "1;1", ";", true},  // 76
    {"StrIns()", "Retorna un string con otro string insertado en una posición.",
     "StrIns(\"@1\", \"@2\", @3)", "Insertar;String;Posición",
     "String a insertar;String donde insertar;Posición de la inserción (1=primer carácter)",
     "E;E;E", "1;1;1", ";;", true},  // 77
    {"StrDel()", "Retorna un string sin una cantidad de caracteres a partir de una posición.",
     "StrDel(\"@1\", @2, @3)", "String;Posición;Cantidad",
     "String o variable;Posición inicial (1=primer carácter);Cantidad de caracteres a borrar",
     "E;E;E", "1;1;1", ";;", true},  // 78
    {"StrLeft()", "Retorna los primeros caracteres de un string.", "StrLeft(\"@1\", @2)",
     "String;Cantidad", "String o variable;Cantidad de caracteres", "E;E", "1;1", ";", true},  // 79
    {"StrRight()", "Retorna los últimos caracteres de un string.", "StrRight(\"@1\", @2)",
     "String;Cantidad", "String o variable;Cantidad de caracteres", "E;E", "1;1", ";", true},  // 80
    {"StrTrim()", "Retorna un string sin los espacios del inicio y del final.", "StrTrim(\"@1\")",
     "String", "String o variable", "E", "1", "", true},  // 81
    {"StrTrimL()", "Retorna un string sin los espacios del inicio.", "StrTrimL(\"@1\")", "String",
     "String o variable", "E", "1", "", true},  // 82
    {"StrTrimR()", "Retorna un string sin los espacios del final.", "StrTrimR(\"@1\")", "String",
     "String o variable", "E", "1", "", true},  // 83
    {"StrOfChar()", "Retorna un string formado por un carácter repetido.", "StrOfChar(\"@1\", @2)",
     "Carácter;Cantidad", "Carácter a repetir;Cantidad de repeticiones", "E;E", "1;1", ";",
     true},  // 84
    {"StrReplace()",
     "Retorna un string con todas las ocurrencias de un texto sustituidas por otro.",
     "StrReplace(\"@1\", \"@2\", \"@3\", @4)", "String;Buscar;Sustituir;Modo",
     "String o variable;Texto a buscar;Nuevo texto (opcional);Mayúsculas y minúsculas",
     "E;E;E;O:1=Diferenciar,2=No diferenciar", "1;1;0;1", ";;;", true},                      // 85
    {"Year()", "Retorna el año de la fecha actual.", "Year()", "", "", "", "", "", true},    // 86
    {"Month()", "Retorna el mes de la fecha actual.", "Month()", "", "", "", "", "", true},  // 87
    {"Day()", "Retorna el día de la fecha actual.", "Day()", "", "", "", "", "", true},      // 88
    {"DayOfWeek()", "Retorna el día de la semana de una fecha (1=domingo ... 7=sábado).",
     "DayOfWeek(\"@1\")", "Fecha", "Fecha (dd/mm/aaaa)", "E", "1", "", true},  // 89
    {"LastKey()", "Retorna el código de la última tecla presionada en la presentación.",
     "LastKey()", "", "", "", "", "", true},  // 90
    {"KeyPress()", "Retorna el código de la tecla que espera ser procesada (0=ninguna).",
     "KeyPress()", "", "", "", "", "", true},  // 91
    {"ClearKey()", "Borra el código de la última tecla presionada.", "ClearKey()", "", "", "", "",
     "", false},  // 92
    {"Minimize()", "Minimiza la ventana de la presentación.", "Minimize()", "", "", "", "", "",
     false},  // 93
    {"Pause()", "Detiene la presentación durante un tiempo.", "Pause(@1)", "Tiempo",
     "Tiempo en milisegundos (1000=1 segundo)", "E", "1", "", false},  // 94
    {"ExtractFileDrive()", "Retorna la unidad de un nombre de archivo.", "ExtractFileDrive(\"@1\")",
     "Archivo", "Nombre del archivo", "E", "1", "G2", true},  // 95
    {"ExtractFileName()",
     "Retorna el nombre y la extensión de un nombre de archivo, sin su directorio.",
     "ExtractFileName(\"@1\")", "Archivo", "Nombre del archivo", "E", "1", "G2", true},  // 96
    {"ExtractFileExt()", "Retorna la extensión de un nombre de archivo.", "ExtractFileExt(\"@1\")",
     "Archivo", "Nombre del archivo", "E", "1", "G2", true},  // 97
    {"ExtractFilePath()", "Retorna el directorio de un nombre de archivo.",
     "ExtractFilePath(\"@1\")", "Archivo", "Nombre del archivo", "E", "1", "G2", true},  // 98
    {"ExtractFileURL()", "Retorna el nombre del archivo de una dirección de internet.",
     "ExtractFileURL(\"@1\")", "Dirección", "Dirección de internet (URL)", "E", "1", "",
     true},  // 99
    {"FileExists()", "Retorna 1 cuando el archivo existe, o 0.", "FileExists(\"@1\")", "Archivo",
     "Nombre del archivo", "E", "1", "G2", true},  // 100
    {"FileDelete()", "Borra un archivo; retorna 1 cuando fue borrado, o 0.", "FileDelete(\"@1\")",
     "Archivo", "Nombre del archivo", "E", "1", "G2", true},  // 101
    {"FileRename()", "Cambia el nombre de un archivo; retorna 1 cuando lo consiguió, o 0.",
     "FileRename(\"@1\", \"@2\")", "Archivo;Nuevo nombre",
     "Nombre actual del archivo;Nuevo nombre del archivo", "E;E", "1;1", "G2;", true},  // 102
    {"FileCopy()",
     "Copia un archivo a otro archivo o directorio; retorna 1 cuando lo consiguió, o 0.",
     "FileCopy(\"@1\", \"@2\")", "Archivo;Destino",
     "Nombre del archivo a copiar;Archivo o directorio de destino", "E;E", "1;1", "G2;P",
     true},  // 103
    {"FileLen()", "Retorna la cantidad de líneas de un archivo de texto.", "FileLen(\"@1\")",
     "Archivo", "Nombre del archivo de texto", "E", "1", "G3", true},  // 104
    {"FileFindLine()",
     "Retorna el número de la primera línea de un archivo de texto igual a un texto (0=ninguna).",
     "FileFindLine(\"@1\", \"@2\")", "Archivo;Texto",
     "Nombre del archivo de texto;Texto de la línea a buscar", "E;E", "1;1", "G3;", true},  // 105
    {"FileInsLine()", "Inserta una línea en blanco antes de una línea de un archivo de texto.",
     "FileInsLine(\"@1\", @2)", "Archivo;Línea",
     "Nombre del archivo de texto;Número de la línea (1=primera línea)", "E;E", "1;1", "G3;",
     false},  // 106
    {"FileDelLine()", "Borra una línea de un archivo de texto.", "FileDelLine(\"@1\", @2)",
     "Archivo;Línea", "Nombre del archivo de texto;Número de la línea (1=primera línea)", "E;E",
     "1;1", "G3;", false},  // 107
    {"FileRead()", "Retorna una línea de un archivo de texto.", "FileRead(\"@1\", @2)",
     "Archivo;Línea", "Nombre del archivo de texto;Número de la línea (1=primera línea)", "E;E",
     "1;1", "G3;", true},  // 108
    {"FileWrite()",
     "Escribe un texto en una línea de un archivo de texto (lo crea cuando no existe).",
     "FileWrite(\"@1\", \"@2\", @3)", "Archivo;Texto;Línea",
     "Nombre del archivo de texto;Texto a escribir;Número de la línea (0=al final, negativo=al "
     "inicio)",
     "E;E;E", "1;0;1", "G3;;", false},  // 109
    {"FilePrint()", "Imprime un archivo de texto.", "FilePrint(\"@1\", \"@2\")", "Archivo;Título",
     "Nombre del archivo de texto;Título de la impresión (opcional)", "E;E", "1;0", "G3;",
     false},  // 110
    {"FileOpenBox()", "Retorna el archivo elegido por el usuario en una caja para abrir archivos.",
     "FileOpenBox(\"@1\", \"@2\", \"@3\")", "Título;Máscara;Directorio",
     "Título de la caja;Máscara de los archivos (ej.: *.txt);Directorio inicial (opcional)",
     "E;E;E", "1;1;0", ";;P", true},  // 111
    {"FileSaveBox()",
     "Retorna el archivo elegido por el usuario en una caja para guardar archivos.",
     "FileSaveBox(\"@1\", \"@2\", \"@3\")", "Título;Máscara;Directorio",
     "Título de la caja;Máscara de los archivos (ej.: *.txt);Directorio inicial (opcional)",
     "E;E;E", "1;1;0", ";;P", true},  // 112
    {"FileDownload()",
     "Baja un archivo de internet a un directorio; retorna 1 cuando lo consiguió, o 0.",
     "FileDownload(\"@1\", \"@2\")", "Dirección;Directorio",
     "Dirección de internet del archivo (URL);Directorio de destino", "E;E", "1;1", ";P",
     true},  // 113
    {"FileUpload()",
     "Envía un archivo a un servidor FTP; retorna 1 si lo consiguió, o 0. Atención: la contraseña "
     "queda escrita en la acción.",
     "FileUpload(\"@1\", \"@2\", \"@3\", \"@4\", \"@5\")",
     "Servidor;Usuario;Contraseña;Directorio;Archivo",
     "Dirección FTP;ID usuario;Contraseña;Directorio remoto (opcional);Nombre del archivo",
     "E;E;E;E;E", "1;1;1;0;1", ";;;;G2", true},                                           // 114
    {"GetDir()", "Retorna el directorio actual.", "GetDir()", "", "", "", "", "", true},  // 115
    {"SetDir()", "Cambia el directorio actual; retorna 1 cuando lo consiguió, o 0.",
     "SetDir(\"@1\")", "Directorio", "Nombre del directorio", "E", "1", "P", true},  // 116
    {"CreateDir()", "Crea un directorio; retorna 1 cuando el directorio existe después, o 0.",
     "CreateDir(\"@1\")", "Directorio", "Nombre del directorio", "E", "1", "P", true},  // 117
    {"MouseSetPos()", "Mueve el puntero del mouse hasta un punto de la ventana de la presentación.",
     "MouseSetPos(@1, @2, @3)", "Posición X;Posición Y;Velocidad",
     "Posición horizontal (pixels);Posición vertical (pixels);Velocidad (pixels por paso)", "E;E;E",
     "1;1;1", ";;", false},  // 118
    {"MouseClick()", "Simula un clic del mouse donde está el puntero.", "MouseClick()", "", "", "",
     "", "", false},  // 119
    {"ObjAnimate()", "Mueve un objeto en línea recta de una posición a otra.",
     "ObjAnimate(\"@1\", @2, @3, @4, @5, @6, @7)",
     "Objeto;Posición X1;Posición Y1;Posición X2;Posición Y2;Velocidad;Tiempo",
     "Nombre del objeto;X inicial;Y inicial;X final;Y final;Pixels por paso;Milisegundos por paso",
     "C4;E;E;E;E;E;E", "1;1;1;1;1;1;1", ";;;;;;", false},  // 120
    {"ObjTypeWriter()",
     "Muestra el texto de un objeto letra por letra, como una máquina de escribir.",
     "ObjTypeWriter(\"@1\", @2)", "Objeto;Tiempo",
     "Nombre del objeto;Tiempo entre las letras (milisegundos)", "CA;E", "1;1", ";", false},  // 121
    {"ObjSetProperty()", "Cambia una propiedad de un objeto.",
     "ObjSetProperty(\"@1\", @2, @3, \"@4\")", "Objeto;Página;Propiedad;Valor",
     "Nombre del objeto;Número de la página (0=página actual);Posición de la propiedad "
     "(1..n);Nuevo valor (opcional)",
     "C1;E;E;E", "1;1;1;0", ";;;G2", false},  // 122
    {"ObjGetProperty()", "Retorna una propiedad de un objeto de la página actual.",
     "ObjGetProperty(\"@1\", @2)", "Objeto;Propiedad",
     "Nombre del objeto;Posición de la propiedad (1..n)", "C1;E", "1;1", ";", true},  // 123
    {"ObjTestCollision()", "Retorna 1 cuando un objeto toca un rectángulo de la página, o 0.",
     "ObjTestCollision(\"@1\", @2, @3, @4, @5)", "Objeto;Posición X;Posición Y;Ancho;Altura",
     "Nombre del objeto;Posición horizontal del rectángulo;Posición vertical del rectángulo;Ancho "
     "del rectángulo;Altura del rectángulo",
     "C0;E;E;E;E", "1;1;1;1;1", ";;;;", true},  // 124
    {"FlashPlay()", "Ejecuta una película Flash de la página.", "FlashPlay(\"@1\")", "Objeto",
     "Nombre del objeto Flash", "C7", "1", "", false},  // 125
    {"FlashStop()", "Para una película Flash de la página.", "FlashStop(\"@1\")", "Objeto",
     "Nombre del objeto Flash", "C7", "1", "", false},  // 126
    {"FlashRewind()", "Vuelve una película Flash de la página a su inicio.", "FlashRewind(\"@1\")",
     "Objeto", "Nombre del objeto Flash", "C7", "1", "", false},  // 127
    {"FlashGetVar()", "Retorna el valor de una variable de una película Flash.",
     "FlashGetVar(\"@1\", \"@2\")", "Objeto;Variable",
     "Nombre del objeto Flash;Nombre de la variable", "C7;E", "1;1", ";", true},  // 128
    {"FlashSetVar()", "Cambia el valor de una variable de una película Flash.",
     "FlashSetVar(\"@1\", \"@2\", \"@3\")", "Objeto;Variable;Valor",
     "Nombre del objeto Flash;Nombre de la variable;Nuevo valor (opcional)", "C7;E;E", "1;1;0",
     ";;", false},  // 129
    {"ProgExec()", "Ejecuta las acciones de un objeto de programa (prog) de la página.",
     "ProgExec(\"@1\")", "Objeto", "Nombre del objeto prog", "C9", "1", "", false},  // 130
    {"MemoClear()", "Borra el texto de un objeto memo o texto enriquecido.", "MemoClear(\"@1\")",
     "Objeto", "Nombre del objeto", "C6", "1", "", false},  // 131
    {"MemoLoad()", "Carga un archivo de texto en un objeto memo o texto enriquecido.",
     "MemoLoad(\"@1\", \"@2\")", "Objeto;Archivo", "Nombre del objeto;Nombre del archivo de texto",
     "C6;E", "1;1", ";G10", false},  // 132
    {"MemoSave()", "Guarda el texto de un objeto memo o texto enriquecido en un archivo.",
     "MemoSave(\"@1\", \"@2\")", "Objeto;Archivo", "Nombre del objeto;Nombre del archivo de texto",
     "C6;E", "1;1", ";G10", false},  // 133
    {"ListBoxClear()", "Borra todos los items de una lista.", "ListBoxClear(\"@1\")", "Objeto",
     "Nombre de la lista", "C8", "1", "", false},  // 134
    {"ListBoxLoad()", "Carga los items de una lista de un archivo de texto.",
     "ListBoxLoad(\"@1\", \"@2\")", "Objeto;Archivo",
     "Nombre de la lista;Nombre del archivo de texto", "C8;E", "1;1", ";G3", false},  // 135
    {"ListBoxSave()", "Guarda los items de una lista en un archivo de texto.",
     "ListBoxSave(\"@1\", \"@2\")", "Objeto;Archivo",
     "Nombre de la lista;Nombre del archivo de texto", "C8;E", "1;1", ";G3", false},  // 136
    {"ListBoxAddItem()", "Añade un item a una lista.", "ListBoxAddItem(\"@1\", \"@2\", @3)",
     "Objeto;Texto;Posición", "Nombre de la lista;Texto del item;Posición del item (0=al final)",
     "C8;E;E", "1;1;1", ";;", false},  // 137
    {"ListBoxDelItem()", "Borra un item de una lista.", "ListBoxDelItem(\"@1\", @2)",
     "Objeto;Posición", "Nombre de la lista;Número del item (1=primer item)", "C8;E", "1;1", ";",
     false},  // 138
    {"ListBoxDelSelected()", "Borra los items seleccionados de una lista.",
     "ListBoxDelSelected(\"@1\")", "Objeto", "Nombre de la lista", "C8", "1", "", false},  // 139
    {"ListBoxSetItem()", "Cambia el texto de un item de una lista.",
     "ListBoxSetItem(\"@1\", \"@2\", @3)", "Objeto;Texto;Posición",
     "Nombre de la lista;Nuevo texto del item;Número del item (1=primer item)", "C8;E;E", "1;1;1",
     ";;", false},  // 140
    {"ListBoxGetItem()", "Retorna el texto de un item de una lista.", "ListBoxGetItem(\"@1\", @2)",
     "Objeto;Posición", "Nombre de la lista;Número del item (1=primer item)", "C8;E", "1;1", ";",
     true},  // 141
    {"ListBoxSelected()",
     "Retorna los items seleccionados de una lista, separados por punto y coma.",
     "ListBoxSelected(\"@1\", @2)", "Objeto;Modo", "Nombre de la lista;Valores retornados",
     "C8;O:1=Textos de los items,2=Números de los items", "1;1", ";", true},  // 142
    {"ListBoxLen()", "Retorna la cantidad de items de una lista.", "ListBoxLen(\"@1\")", "Objeto",
     "Nombre de la lista", "C8", "1", "", true},  // 143
    {"ListBoxFindItem()",
     "Busca un item en una lista, lo selecciona y retorna su número (0=ninguno).",
     "ListBoxFindItem(\"@1\", \"@2\", @3)", "Objeto;Texto;Modo",
     "Nombre de la lista;Texto a buscar;Modo de búsqueda",
     "C8;E;O:1=Item igual al texto,2=Item que contiene el texto", "1;1;1", ";;", true},  // 144
    {"ListBoxSetIndex()", "Selecciona un item de una lista.", "ListBoxSetIndex(\"@1\", @2)",
     "Objeto;Posición", "Nombre de la lista;Número del item (1=primer item)", "C8;E", "1;1", ";",
     false},  // 145
    {"ListBoxDirNames()", "Llena una lista con los nombres de los subdirectorios de un directorio.",
     "ListBoxDirNames(\"@1\", \"@2\", @3)", "Objeto;Directorio;Modo",
     "Nombre de la lista;Directorio a listar;Mayúsculas y minúsculas",
     "C8;E;O:1=Como están,2=Mayúsculas,3=Minúsculas", "1;1;1", ";P;", false},  // 146
    {"ListBoxFileNames()",
     "Llena una lista con los nombres de los archivos que corresponden a una máscara.",
     "ListBoxFileNames(\"@1\", \"@2\", @3)", "Objeto;Máscara;Modo",
     "Nombre de la lista;Máscara de los archivos (ej.: *.txt);Mayúsculas y minúsculas",
     "C8;E;O:1=Como están,2=Mayúsculas,3=Minúsculas", "1;1;1", ";;", false},  // 147
    {"SendMailConfig()",
     "Configura el servidor de correo de SendMail(). Atención: la contraseña queda escrita en la "
     "acción.",
     "SendMailConfig(\"@1\", \"@2\", \"@3\", @4, @5)",
     "Servidor;Usuario;Contraseña;Autenticación;Puerto",
     "Servidor SMTP;Usuario (opcional);Contraseña (opcional);Tipo de autenticación;Puerto del "
     "servidor (25=estándar)",
     "E;E;E;O:1=Ninguna,2=Login;E", "1;0;0;1;1", ";;;;", false},  // 148
    {"SendMail()",
     "Envía un e-mail con la configuración de SendMailConfig(); retorna 1 cuando fue enviado, o 0.",
     "SendMail(\"@1\", \"@2\", \"@3\", \"@4\", \"@5\")", "Para;De;Asunto;Mensaje;Anexos",
     "Dirección del destinatario;Dirección del remitente;Asunto del mensaje;Texto del "
     "mensaje;Archivos anexos (opcional)",
     "E;E;E;E;E", "1;1;0;0;0", ";;;;G2", true},  // 149
    {"BrowserGoto()", "Abre una dirección de internet en el navegador de la página.",
     "BrowserGoto(\"@1\")", "Dirección", "Dirección de internet (URL) o nombre del archivo", "E",
     "1", "G14", false},  // 150
    {"BrowserBack()", "Vuelve a la página anterior del navegador.", "BrowserBack()", "", "", "", "",
     "", false},  // 151
    {"BrowserForward()", "Avanza a la página siguiente del navegador.", "BrowserForward()", "", "",
     "", "", "", false},  // 152
    {"BrowserHome()", "Abre la página inicial del navegador.", "BrowserHome()", "", "", "", "", "",
     false},  // 153
    {"BrowserSearch()", "Abre la página de búsqueda del navegador.", "BrowserSearch()", "", "", "",
     "", "", false},  // 154
    {"BrowserStop()", "Para la carga de la página del navegador.", "BrowserStop()", "", "", "", "",
     "", false},  // 155
    {"BrowserRefresh()", "Carga otra vez la página del navegador.", "BrowserRefresh()", "", "", "",
     "", "", false},  // 156
    {"BrowserPrint()", "Imprime la página del navegador.", "BrowserPrint()", "", "", "", "", "",
     false},  // 157
    {"DiskSerialID()", "Retorna el número de serie de un disco.", "DiskSerialID(\"@1\")", "Unidad",
     "Letra de la unidad (ej.: c)", "E", "1", "", true},  // 158
    {"DiskName()", "Retorna el nombre (etiqueta) de un disco.", "DiskName(\"@1\")", "Unidad",
     "Letra de la unidad (ej.: c)", "E", "1", "", true},  // 159
    {"GotoMail()", "Abre un nuevo mensaje en el programa de correo del usuario.",
     "GotoMail(\"@1\", \"@2\", \"@3\")", "Para;Asunto;Mensaje",
     "Dirección del destinatario;Asunto del mensaje (opcional);Texto del mensaje (opcional)",
     "E;E;E", "1;0;0", ";;", false},  // 160
    {"SetWallPaper()", "Cambia el papel tapiz del escritorio.", "SetWallPaper(\"@1\", @2)",
     "Archivo;Estilo", "Nombre del archivo de imagen;Estilo del papel tapiz",
     "E;O:1=Centrado,2=Mosaico,3=Expandido", "1;1", "G1;", false},  // 161
    {"SavePage()", "Guarda la imagen de la página actual en un archivo.", "SavePage(\"@1\")",
     "Archivo", "Nombre del archivo de imagen", "E", "1", "", false},  // 162
    {"DBFileWriteValue()",
     "Guarda un valor en una clave de una sección de un archivo de datos (.dat).",
     "DBFileWriteValue(ProjectDir() & \"@1\", \"@2\", \"@3\", \"@4\")",
     "Archivo;Sección;Clave;Valor",
     "Nombre del archivo de datos (.dat);Nombre de la sección;Nombre de la clave;Valor a guardar "
     "(opcional)",
     "E;E;E;E", "1;1;1;0", ";;;", false},  // 163
    {"DBFileReadValue()",
     "Retorna el valor de una clave de una sección de un archivo de datos (.dat).",
     "DBFileReadValue(ProjectDir() & \"@1\", \"@2\", \"@3\")", "Archivo;Sección;Clave",
     "Nombre del archivo de datos (.dat);Nombre de la sección;Nombre de la clave", "E;E;E", "1;1;1",
     ";;", true},  // 164
    {"DBFileReadItem()",
     "Retorna el nombre de una clave de una sección de un archivo de datos (.dat).",
     "DBFileReadItem(ProjectDir() & \"@1\", \"@2\", @3)", "Archivo;Sección;Número",
     "Nombre del archivo de datos (.dat);Nombre de la sección;Número de la clave (1=primera clave)",
     "E;E;E", "1;1;1", ";;", true},  // 165
    {"DBFileFindSection()",
     "Retorna la cantidad de claves de una sección de un archivo de datos (.dat).",
     "DBFileFindSection(ProjectDir() & \"@1\", \"@2\")", "Archivo;Sección",
     "Nombre del archivo de datos (.dat);Nombre de la sección", "E;E", "1;1", ";", true},  // 166
    {"DBFileDelSection()", "Borra una sección de un archivo de datos (.dat).",
     "DBFileDelSection(ProjectDir() & \"@1\", \"@2\")", "Archivo;Sección",
     "Nombre del archivo de datos (.dat);Nombre de la sección", "E;E", "1;1", ";", false},  // 167
    {"DBFileDelItem()", "Borra una clave de una sección de un archivo de datos (.dat).",
     "DBFileDelItem(ProjectDir() & \"@1\", \"@2\", \"@3\")", "Archivo;Sección;Clave",
     "Nombre del archivo de datos (.dat);Nombre de la sección;Nombre de la clave", "E;E;E", "1;1;1",
     ";;", false},  // 168
    {"FileEncrypt()", "Cifra un archivo de texto.", "FileEncrypt(\"@1\")", "Archivo",
     "Nombre del archivo de texto", "E", "1", "G3", false},  // 169
    {"FileDecrypt()", "Descifra un archivo de texto cifrado con FileEncrypt().",
     "FileDecrypt(\"@1\")", "Archivo", "Nombre del archivo de texto", "E", "1", "G3",
     false},  // 170
    {"ExitToMain()", "Sale del proyecto actual y vuelve al primer proyecto de la presentación.",
     "ExitToMain()", "", "", "", "", "", false},  // 171
    {"ExitAndTerminate()", "Termina toda la presentación.", "ExitAndTerminate()", "", "", "", "",
     "", false},  // 172
    {"DateAdd()", "Retorna una fecha sumada de una cantidad de días.", "DateAdd(\"@1\", @2)",
     "Fecha;Días", "Fecha (dd/mm/aaaa);Cantidad de días (negativa=restar)", "E;E", "1;1", ";",
     true},  // 173
    {"CheckDate()", "Retorna 1 cuando un texto es una fecha válida, o 0.", "CheckDate(\"@1\")",
     "Fecha", "Fecha (dd/mm/aaaa)", "E", "1", "", true},  // 174
    {"GifPlay()", "Inicia otra vez la animación de un objeto GIF.", "GifPlay(\"@1\")", "Objeto",
     "Nombre del objeto GIF", "CB", "1", "", false},  // 175
    {"GifStop()", "Para la animación de un objeto GIF.", "GifStop(\"@1\")", "Objeto",
     "Nombre del objeto GIF", "CB", "1", "", false},  // 176
};
// Stops the build when a row is added or removed without changing QuantidadeDeAcoes; it checks the
// count only, not the order or the contents. A row placed in the middle shifts the number of every
// later one, so fixed row numbers, like the groups listed above the table, have to follow. In the
// call templates an optional parameter always stands between quotes, so leaving it empty still
// gives a complete argument: Explore("@1") becomes Explore(""). A new row should keep to that, and
// to at most seven parameters, the number of tabs in the parameter editor, which ObjAnimate()
// already fills.
static_assert(std::size(Catalogo) == QuantidadeDeAcoes);

}  // namespace

// The span looks straight at the constant table: nothing is copied, it stays valid for the whole
// run, and the index into it is the row number that SelecionarAcao returns and
// EditarParametrosAcao takes. Indexing a span checks no bounds, so the -1 that stands for "no row"
// has to be sorted out before it gets here, as cbxComandosChange does. The texts are plain char
// pointers with accented letters in UTF-8, so they must be read with QString::fromUtf8; a Latin-1
// conversion would spoil names such as "Título".
std::span<const TEstrutComandoAcao> CatalogoDeComandos() { return Catalogo; }

// The column is chosen with a pointer to member, as in &TEstrutComandoAcao::NomesDosParametros, so
// one function serves every text column, and the flag for returning a value is refused by the
// compiler. It makes sense only for the columns that hold one piece per parameter. The purpose is
// ordinary prose and may contain a semicolon itself, as in the FileDelete() row, so it would be
// cut in the middle of its sentence. Example: for GotoProject() the names give "Proyecto" and
// "Página", and the browse column "G6;" gives "G6" and an empty text.
QStringList ColunaDaAcao(const TEstrutComandoAcao& acao,
                         const char* const TEstrutComandoAcao::*coluna) {
    // The names are read whatever column was asked for, because they alone tell how many
    // parameters a row has. The browse column cannot: it is "" for StrLen(), which has one
    // parameter, and also "" for Time(), which has none. A new row with parameters therefore needs
    // its names filled in, or all its other columns are ignored.
    const QString nomes = QString::fromUtf8(acao.NomesDosParametros);
    // Needed because splitting an empty string gives a list with one empty item, not an empty
    // list: without this exit Time() would seem to have one nameless parameter. Callers can take
    // an empty result to mean that there is nothing to ask for. Names made only of spaces count as
    // none too.
    if (nomes.trimmed().isEmpty()) return {};
    // The split keeps empty pieces, and the positions depend on it: ";;P" of FileOpenBox() must
    // give two empty texts and then "P", so that the folder picker belongs to the third parameter.
    // Skipping empty pieces would move "P" to the first. As the semicolon always separates
    // parameters, a list of choices inside one kind uses commas instead, as in "O:1=Una
    // vez,2=Continuamente", and a label must not contain a semicolon either.
    QStringList valores = QString::fromUtf8(acao.*coluna).split(u';');
    // One more than the semicolons in the names: "Archivo;Modo;Canal" has two, so three items. The
    // resize makes every column of a row as long as its names. A column written too short is
    // filled up with empty texts and surplus pieces are cut off, so an index that is valid for the
    // names can be used on any other column without a check of its own. A slip in the table thus
    // shows up as an empty label or kind and not as a read past the end.
    valores.resize(nomes.count(u';') + 1);
    // The list counts from 0 and the template from 1: item 0 goes with @1, so for ObjAnimate()
    // items 0 to 6 go with @1 to @7. The list is the caller's own copy, and changing it leaves the
    // table as it is.
    return valores;
}

}  // namespace editor
