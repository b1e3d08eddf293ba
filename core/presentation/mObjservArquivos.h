#pragma once
// The script services for files: the saved-variables file, line-oriented
// text files, ".dat" settings files, scrambling a text file and printing
// one. Every routine catches its own errors and reports only through its
// result; a file that cannot be read counts as empty.
//
// Every name a script gives is found by ResolverArquivoDoScript
// (core/mObjpasta.h): bare names are completed with the project folder
// (saved variables) or the data folder (the others).

#include <QString>
#include <QStringList>

// Saved variables: the two separator lines around the "name=value" lines
// of the scalars and the "name[index]=value" lines of the vectors.
void SalvarVariaveis(const QString& arquivo, const QStringList& escalares,
                     const QStringList& vetores);
// A missing file changes nothing.
void CarregarVariaveis(const QString& arquivo, QStringList& escalares, QStringList& vetores);

// Line numbers count from 1.
int ContarLinhasDoArquivo(const QString& arquivo);
// The first line equal to the text, letter case ignored; 0 when none.
int ProcurarLinhaNoArquivo(const QString& arquivo, const QString& texto);
void LerLinhaDoArquivo(const QString& arquivo, int linha, QString& texto);
// Negative: a new first line; 0: a new last line; 1 to the count: replaces
// that line; beyond: nothing. A missing file is created with the text.
void GravarLinhaNoArquivo(const QString& arquivo, const QString& texto, int linha);
// Mode 0 or below deletes the line, a positive mode inserts a line of one
// blank before it. A missing file is created with one line of one blank.
void InserirOuExcluirLinhaDoArquivo(const QString& arquivo, int linha, int modo);
// On the current printer: the title in bold, a blank line, then the lines.
void ImprimirArquivoTexto(const QString& arquivo, const QString& titulo);

// ".dat" files: whatever the extension given, the file used ends in ".dat".
QString NomeDoArquivoDat(const QString& arquivo);
void GravarValorNoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave,
                             const QString& valor);
void LerValorDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave,
                          QString& valor);
// The name of the section's key with that number (from 1).
void LerChaveDoArquivoDat(const QString& arquivo, const QString& secao, int numero, QString& chave);
int ContarChavesDoArquivoDat(const QString& arquivo, const QString& secao);
void ExcluirSecaoDoArquivoDat(const QString& arquivo, const QString& secao);
void ExcluirChaveDoArquivoDat(const QString& arquivo, const QString& secao, const QString& chave);

// direcao 1 scrambles, 0 unscrambles; the order of the lines is reversed
// too, so the two directions undo each other.
void CriptografarArquivoTexto(const QString& arquivo, int direcao);
