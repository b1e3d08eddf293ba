#pragma once
// The property catalogue: one table of rows per kind (Modelo's
// TabelasDePropriedades), filled from the kinds' field tables, and the
// reset of the model for a new project.
//
// The position and size rows take their bounds from the page in use when
// the tables are filled, so whoever changes the page size (setting up or
// loading a project, the project properties) fills them again with
// PreencherTabelasDePropriedades.

#include "core/mObjdef.h"

#include <QChar>
#include <QString>

// Writes row `indice` of a kind's table, cutting the caption to 30
// characters and the bounds to 8; the table grows to hold the row.
void GravarLinhaProp(TTipoDeObjeto tipo, int indice, const QString& legenda, QChar tipoDeEditor,
                     int dica, int tabelaDeValores, int tamanhoMaximo, const QString& valor,
                     const QString& minimo, const QString& maximo, int tipoDeBusca,
                     int filtroDeArquivo, int tipoDeEdicao);

// Writes every row of a kind's table from its field table, the value column
// back at its starting values and the bounds following LarguraDaPagina and
// AlturaDaPagina.
void PreencherTabelaProp(TTipoDeObjeto tipo);

// All 18 tables, in catalogue order.
void PreencherTabelasDePropriedades();

// Resets the settings record, the current page and selection, the page and
// screen size, the page bitmap and the lists for a new project with one
// empty page, and fills the tables for that page.
void InicializarNovoProjeto();
// The same with no page bitmap, for a program that reads a project next:
// the bitmap is made for the project's page size then, and a picture of the
// screen's size drawn first would keep its memory with the process for
// nothing.
void InicializarProjetoAAbrir();
