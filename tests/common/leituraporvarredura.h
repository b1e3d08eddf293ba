#pragma once
// What a read by page and name must find, worked out the plain way: the
// first line of the object table that begins with the key and "=", letter
// case ignored. The checks compare the store's reads with it for every name
// the table or the page list holds, in other letter cases too, on every
// page and one past the last.

#include "core/mObjdef.h"
#include "core/mObjstore.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QStringList>

namespace testing_leitura {

inline qsizetype LinhaPorVarredura(const QStringList& linhas, const QString& chave) {
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(chave + u'=', Qt::CaseInsensitive)) return i;
    return -1;
}

// Every object name the lines and the page list mention, with an upper- and
// a lower-case variant and a name nothing holds.
inline QStringList NomesDoProjeto(const QStringList& linhas) {
    QSet<QString> nomes{QStringLiteral("ausente0001")};
    for (const QString& linha : linhas) {
        const qsizetype dois = linha.indexOf(u':'), igual = linha.indexOf(u'=');
        if (dois >= 0 && igual > dois) nomes.insert(linha.mid(dois + 1, igual - dois - 1));
    }
    for (const QString& entrada : Modelo.Documento.ListaDePaginas)
        for (const QString& nome : entrada.split(u';', Qt::SkipEmptyParts)) nomes.insert(nome);
    QStringList todos;
    for (const QString& nome : nomes) todos << nome << nome.toUpper() << nome.toLower();
    return todos;
}

// The store's reads of the current table against the scan of `linhas`,
// the lines the table is expected to hold.
inline void EsperarLeiturasComoAVarredura(const QStringList& linhas, const char* depoisDe) {
    ASSERT_EQ(Modelo.Documento.ListaDePropriedades, linhas) << depoisDe;
    const int paginaAtual = Modelo.Vista.PaginaAtual;
    const int paginas = int(Modelo.Documento.ListaDePaginas.size()) + 1;
    for (int pagina = 0; pagina <= paginas; ++pagina) {
        Modelo.Vista.PaginaAtual = pagina;
        for (const QString& nome : NomesDoProjeto(linhas)) {
            const qsizetype esperada = LinhaPorVarredura(linhas, ChaveDoObjeto(pagina, nome));
            EXPECT_EQ(LocalizarLinhaDoObjeto(nome), esperada)
                << depoisDe << ": page " << pagina << ", " << nome.toStdString();
            EXPECT_EQ(LerObjeto(pagina, nome).has_value(), esperada >= 0)
                << depoisDe << ": page " << pagina << ", " << nome.toStdString();
        }
    }
    Modelo.Vista.PaginaAtual = paginaAtual;
}

// The same, the expected lines being the table's own after an operation
// whose lines other tests check.
inline void EsperarLeiturasComoAVarredura(const char* depoisDe) {
    EsperarLeiturasComoAVarredura(Modelo.Documento.ListaDePropriedades.Linhas(), depoisDe);
}

}  // namespace testing_leitura
