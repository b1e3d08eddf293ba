#pragma once
// The object store: every other unit reads and writes objects through these
// routines, which work on `Modelo` (core/mObjdef.h).
//
// A property line is the key (page as five digits, ":", object name), "="
// and the fields, each followed by "|".
//
// Objects are read and written by value: LerObjeto gives a copy of an
// object's fields by page and name and GravarObjeto writes a copy back, so
// two readers never share fields. The cursor routines below them (the field
// list CamposDoObjetoAtual of the current page) remain for the routines that
// work the system's way: set PaginaAtual when the object is on another page,
// LerCamposDoObjeto, read or change fields by index, then
// GravarCamposDoObjeto with the same name before any other object is read.

#include "core/mObjdef.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

// What the store takes from a unit above it, left empty until its owner
// connects it.
struct TLigacoesDoArmazem {
    // The interpreter's variable store, set while it exists (only while a
    // presentation runs) and cleared when it is freed: the value of the
    // named variable, names compared ignoring case, "" for an undefined one.
    std::function<QString(const QString& nome)> ValorDaVariavel;
};
extern TLigacoesDoArmazem LigacoesDoArmazem;

// Both programs' start-up routine for CriarObjetosGlobais: resolves the
// system folders; throws when one cannot be read.
void ResolverPastasDoSistema();

// The fields of one object, held by value. A field past the end reads as
// "", and setting one adds empty fields up to it.
class TCamposDoObjeto {
public:
    TCamposDoObjeto() = default;
    // A field list converts to its fields.
    TCamposDoObjeto(QStringList campos) : campos_(std::move(campos)) {}

    QString Campo(int indice) const { return campos_.value(indice); }
    int Inteiro(int indice) const;
    // Colour text RRGGBB as a colour, and as the platform's 0x00BBGGRR value.
    QColor Cor(int indice) const;
    uint32_t CorDaPlataforma(int indice) const;
    // Set when its text compares greater than "0" (VerificarCampoLigado).
    bool Ligado(int indice) const;
    void Definir(int indice, const QString& valor);
    const QStringList& Lista() const { return campos_; }

private:
    QStringList campos_;
};

// Property lines and fields
QString ChaveDoObjeto(int pagina, const QString& nome);
// The object's fields on the page (keys compared ignoring case); nothing when
// the page has no such line.
[[nodiscard]] std::optional<TCamposDoObjeto> LerObjeto(int pagina, const QString& nome);
// One field of the object's line on the page, as LerObjeto gives it, read
// without splitting the others; nothing when the page has no such line.
[[nodiscard]] std::optional<QString> LerCampoDoObjeto(int pagina, const QString& nome, int indice);
// Writes the fields as the object's line on the page; never adds a line
// (false when there is none).
[[nodiscard]] bool GravarObjeto(int pagina, const QString& nome, const TCamposDoObjeto& campos);
// The visible field of the object's kind read as a number (see
// VerificarObjetoVisivel).
int CampoVisivel(const QString& nome, const TCamposDoObjeto& campos);

// Index of the current page's object in the object table, -1 when absent.
int LocalizarLinhaDoObjeto(const QString& nome);
// Splits the object's line into CamposDoObjetoAtual. A miss returns false
// and leaves the field list empty, so no caller mistakes the fields of the
// object read before for this one's.
bool LerCamposDoObjeto(const QString& nome);
// Writes CamposDoObjetoAtual back as the object's line; never adds a line
// (false when the object is not on the current page).
[[nodiscard]] bool GravarCamposDoObjeto(const QString& nome);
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
// the final separator (the system folders as support/fIOlib.h resolved
// them); while a variable store is connected, replaces every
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
// The cursor's fields as a value.
TCamposDoObjeto CamposDoObjetoAtual();

// A flag field is set when its text compares greater than "0" as text, so
// "0" and "" are off and "00" is on.
bool VerificarCampoLigado(const QString& campo);
