#pragma once
// The object store: every other unit reads and writes objects through these
// routines, which work on `Modelo` (core/mObjdef.h) and on its current page.
//
// A property line is the key (page as five digits, ":", object name), "="
// and the fields, each followed by "|". Calling order: set PaginaAtual when
// the object is on another page, LerCamposDoObjeto, read or change fields
// by index, then GravarCamposDoObjeto with the same name before any other
// object is read.

#include "core/mObjdef.h"

#include <QColor>
#include <QString>
#include <functional>

// The system folders the folder macros stand for, each ending in a
// separator (or empty when the platform has none).
struct TPastasDoSistema {
    QString PastaDoWindows;
    QString PastaDoSistema;
    QString PastaDeDocumentos;
    QString PastaDeProgramas;
};

// What the store takes from units that are not below it. Both are left
// empty until their owner connects them.
struct TLigacoesDoArmazem {
    // The current system folders (the file and system helpers).
    std::function<TPastasDoSistema()> PastasDoSistema;
    // The interpreter's variable store, set while it exists (only while a
    // presentation runs) and cleared when it is freed: the value of the
    // named variable, names compared ignoring case, "" for an undefined one.
    std::function<QString(const QString& nome)> ValorDaVariavel;
};
extern TLigacoesDoArmazem LigacoesDoArmazem;

// Both programs' start-up routine for CriarObjetosGlobais: resolves the
// system folders and connects the store to them; throws when one cannot be
// read.
void ResolverPastasDoSistema();

// Property lines and fields
QString ChaveDoObjeto(int pagina, const QString& nome);
// Index of the current page's object in the object table, -1 when absent.
int LocalizarLinhaDoObjeto(const QString& nome);
// Splits the object's line into CamposDoObjetoAtual. A miss returns false
// and leaves the field list empty, so no caller mistakes the fields of the
// object read before for this one's.
bool LerCamposDoObjeto(const QString& nome);
// Writes CamposDoObjetoAtual back as the object's line; never adds a line
// (false when the object is not on the current page).
bool GravarCamposDoObjeto(const QString& nome);
// A field of CamposDoObjetoAtual; "" past the end.
QString CampoDoObjeto(int indice);
// Sets a field, adding empty fields up to it when the list is shorter.
void DefinirCampoDoObjeto(int indice, const QString& valor);
// Whether the page's entry names the object, comparing whole names
// ignoring case ("texto000" is not "texto0001").
bool VerificarObjetoNaPagina(int pagina, const QString& nome);

// Kind tests, by the kind word a name contains
// The kind of a name (the last of the catalogue that matches), -1 for none.
int ObterTipoDoObjeto(const QString& nome);
bool VerificarNomeDeObjeto(const QString& nome);
// Kinds whose fields 3 and 4 are width and height.
bool VerificarObjetoComTamanho(const QString& nome);
// Reads the object and returns its visible field as a number. Only texto,
// shape, image, link, label and button have one here; others give 0.
int VerificarObjetoVisivel(const QString& nome);

// Positions on a full screen with the page centred (window style 4)
int AjustarEsquerdaNaTela(int esquerda);
int AjustarTopoNaTela(int topo);

// Folder macros and script variables
// The value of "@projectdir@": the folder part of PastaDoProjeto, or the
// program's own folder when that is blank; keeps its case.
QString ObterPastaDoProjeto();
// With comPastas, replaces "@projectdir@", "@windowsdir@", "@systemdir@",
// "@mydocsdir@" and "@progfilesdir@" (any case) by their folders without
// the final separator; while a variable store is connected, replaces every
// ":[name]" by the variable's value. An inserted value is not scanned again.
void ExpandirMacros(QString& texto, bool comPastas);

// Property catalogue access
// Copies row `indiceDoCampo` of the name's kind table into DescritorAtual
// (keeping its ValorAnterior); false, and nothing copied, when there is none.
bool ObterDescritorDePropriedade(const QString& nome, int indiceDoCampo);
// Editor only: field i of the object becomes the value of row i of its
// kind's table, for as many rows as the table has.
void CarregarPropriedadesDoObjeto(const QString& nome);

// A field of CamposDoObjetoAtual read as a number, and as a colour (colour
// text RRGGBB).
int InteiroDoCampo(int campo);
QColor CorDoCampo(int campo);

// A flag field is set when its text compares greater than "0" as text, so
// "0" and "" are off and "00" is on.
bool VerificarCampoLigado(const QString& campo);
