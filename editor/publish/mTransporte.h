#pragma once
// The publication run and what it leaves in the output folder: the page
// exports (page images, SWF movie with its HTML page, animated GIF, AVI
// video) or an application (CD folder, stand-alone executable, screen saver,
// web package) that a copy of the player presents. It also owns the files
// written for the player and the desktop: "autorun.inf", "execute.bat",
// the start descriptor, and a CD folder's start file for Linux.

#include "editor/publish/mAgrupar.h"
#include "support/fMsgdlg.h"

#include <QString>
#include <QStringList>

namespace editor {

inline constexpr char SufixoDaPastaDePublicacao[] = "__$output$";

// The player executables in the editor's folder.
QString NomeDoPlayer(bool comFlash);
// A file of the editor's folder that a publication carries, or a folder
// (named with a final "/") whose files it carries with their sub-folders,
// and where that goes in the output folder ("" the output folder itself).
struct TArquivoDoPlayer {
    QString Origem;
    QString Destino;
    bool operator==(const TArquivoDoPlayer&) const = default;
};
// What the published player needs, the player first. A CD folder carries
// the player with the runtime it loads (the libraries, plugins and their
// settings a desktop lacks); the Flash-enabled player, which also shows web
// pages, the web engine (its library and runtime) and the Ruffle web
// player's folder too. A one-file type carries the player's front: a
// launcher with the player and all of that packed behind it, which the
// archive follows, under the published file's name (of the project given).
QList<TArquivoDoPlayer> ArquivosDoPlayer(int tipo, bool comFlash, const QString& projeto);
// The published file of a packed type: the project name for a stand-alone
// executable (it runs by its run bit, with no extension), the name and
// ".scr" for a screen saver.
QString NomeDoAplicativo(int tipo, const QString& projeto);

// The lines of the files the run writes, each to end with CR LF.
QStringList TextoDoAutorun(int tipo, const QString& executavel, const QString& arquivoDoProjeto);
QStringList TextoDoExecuteBat(const QString& player, const QString& arquivoDoProjeto);
QStringList TextoDoDescritor(const QString& titulo, const QString& arquivoDoProjeto);

// A CD folder starts on a Linux desktop by a double-click on its start
// file, named after the project: a copy of the start program of the
// editor's folder (platform/startfile.h) that runs the player beside it on
// the project. A file manager runs a program on a double-click (some ask
// first), where several of them open a script as text. No desktop entry
// goes with it: an entry cannot find its own folder where the launcher does
// not pass its path (pcmanfm and GLib's launcher pass none), and one
// holding the folder's path stops working once the folder is moved or
// burned. The start file takes the project's name unless the folder
// already holds something of that name (the player, its lib folder).
inline constexpr char ProgramaDeInicio[] = "quillor-start";
QString NomeDoArquivoDeInicio(const QString& pasta, const QString& projeto);
// What the start file is told to run, appended to the start program.
QByteArray FimDoArquivoDeInicio(const QString& player, const QString& arquivoDoProjeto);

// Settings out of range take the fixed value, not the nearest bound.
int ValorNaFaixa(int valor, int minimo, int maximo, int foraDaFaixa);

// True when the folder may be emptied and removed by publishing: it is no
// link, and its canonical path ends in "<project>__$output$".
bool PastaDePublicacaoValida(const QString& pasta, const QString& projeto);

// The message the run ends with.
struct TRelatorioDaPublicacao {
    QString Titulo;
    QString Texto;
    TTipoDeMensagem Tipo = TTipoDeMensagem::Informacao;
    bool Sucesso() const { return Tipo != TTipoDeMensagem::Erro; }
};

// Where a run writes before its output takes the output folder's place: a
// hidden folder beside it.
QString PastaDeTrabalhoDaPublicacao(const QString& pasta);

// The whole run over the open project, for estado's output folders. It
// writes into the work folder (which exists, with its data folder, see
// CriarPastasDePublicacao), which takes the output folder's place once the
// run has ended well: a run that fails or is stopped leaves the output
// folder as it was, an earlier publication included. The environment is
// restored however it ends, an error raised inside an export included.
// Shows the report, unless the run was stopped; true when it ran to its end.
bool IniciarProcessoTransporte(TEstadoDaPublicacao& estado);

// The run without its report; what the report would say. Stopped runs
// leave estado.PublicacaoInterrompida set.
TRelatorioDaPublicacao ExecutarPublicacao(TEstadoDaPublicacao& estado);

}  // namespace editor
