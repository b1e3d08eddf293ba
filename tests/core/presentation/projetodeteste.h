#pragma once
// Small projects for the presentation tests, built straight into the model:
// pages made of property lines whose fields start from the kind's defaults.

#include "core/mObjcampos.h"
#include "core/mObjdef.h"
#include "core/mObjprop.h"
#include "core/mObjstore.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace projeto_de_teste {

using TCampos = std::initializer_list<std::pair<int, QString>>;

// One object of a page: its name and the fields that differ from the
// kind's defaults.
struct TObjeto {
    QString Nome;
    QList<std::pair<int, QString>> Campos;
};
using TPagina = QList<TObjeto>;

// The "slide" object with some fields changed.
inline TObjeto Slide(TCampos campos = {}) { return {QStringLiteral("slide"), campos}; }

inline QString CamposDoObjeto(const TObjeto& objeto) {
    QStringList campos =
        PropriedadesPadraoDoTipo(ObterTipoDoObjeto(objeto.Nome)).split(QLatin1Char('|'));
    campos.removeLast();  // after the closing "|"
    for (const auto& [indice, valor] : objeto.Campos) {
        while (campos.size() <= indice) campos.append(QString());
        campos[indice] = valor;
    }
    return campos.join(QLatin1Char('|')) + QLatin1Char('|');
}

// Replaces the project's pages; the page size and bitmap become the given
// size and the first page is current.
inline void DefinirPaginas(const QList<TPagina>& paginas, int largura = 64, int altura = 48) {
    Modelo.Documento.ListaDePaginas.clear();
    Modelo.Documento.ListaDePropriedades.clear();
    for (int p = 0; p < paginas.size(); ++p) {
        QString entrada;
        for (const TObjeto& objeto : paginas[p]) {
            entrada += objeto.Nome + QLatin1Char(';');
            Modelo.Documento.ListaDePropriedades.append(ChaveDoObjeto(p, objeto.Nome) +
                                                        QLatin1Char('=') + CamposDoObjeto(objeto));
        }
        Modelo.Documento.ListaDePaginas.append(entrada);
    }
    Modelo.Documento.PropriedadesDoProjeto.Largura = Modelo.Vista.LarguraDaPagina = largura;
    Modelo.Documento.PropriedadesDoProjeto.Altura = Modelo.Vista.AlturaDaPagina = altura;
    DimensionarImagemDaPagina(largura, altura);
    Modelo.Vista.PaginaAtual = 0;
}

}  // namespace projeto_de_teste
