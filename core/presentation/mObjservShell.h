#pragma once
// The script services that hand things to the desktop or ask the user:
// the project's folders, the folder, file and colour pickers, opening a
// file, folder or address, a new mail in the user's mail program and the
// desktop wallpaper.

#include <QString>

void ObterPastaDoProjetoAtual(QString& pasta);
void ObterPastaDeDados(QString& pasta);

// "" when cancelled.
void SelecionarPasta(const QString& titulo, const QString& pastaInicial, QString& pasta);
// modo 0 opens, 1 saves; the filter is the script's own text.
void SelecionarArquivo(const QString& titulo, const QString& filtro, const QString& pastaInicial,
                       int modo, QString& arquivo);
// The colour picker from the last colour chosen, which the choice replaces.
void SelecionarCor(const QString& titulo);

// The desktop's open action on the trimmed path; the current folder when
// it is blank.
void AbrirArquivoOuPasta(const QString& caminho);
// The desktop's open action on a file, or the browser or mail program for
// an address.
void ExecutarArquivo(const QString& caminhoOuEndereco);
// Runs a program with the words of the parameters as its arguments, or opens
// any other file with the desktop's handler. A bare name is looked for in the
// data folder, then among the system's programs.
void ExecutarArquivoComParametros(const QString& arquivo, const QString& parametros);
// A new message in the user's mail program. Each part is encoded, so no
// text can add a recipient or a field of its own.
QString EnderecoDoNovoEmail(const QString& para, const QString& assunto, const QString& corpo);
void AbrirNovoEmail(const QString& para, const QString& assunto, const QString& corpo);
// estilo 1 centred, 2 tiled, 3 stretched. Throws EErroDoScript, ending the
// action, when the picture is there and the desktop could not be changed.
void DefinirPapelDeParede(const QString& arquivo, int estilo);
