#pragma once
// Gathering for publication: the open project and every project its
// scripts jump to are saved into the output folder, with every file they
// need in the output data folder, and the file names written in the
// gathered scripts are pointed at that data folder. Only the copies in the
// output folder are ever rewritten; the source project stays as it was.
//
// The run's state and options are one record, filled by the publish dialog
// and passed to every step.

#include "core/mObjdef.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

namespace editor {

// The output types, by their numbers. The web package (4) is neither
// offered nor made: a player and an archive on a web server run nowhere, a
// browser cannot start the player, and the SWF movie with its page (5) is
// what a web site can show.
enum TTipoDeAplicacao : int {
    AplicacaoCD = 0,
    AplicacaoExecutavel = 1,
    AplicacaoProtetorDeTela = 2,
    AplicacaoImagens = 3,
    AplicacaoWeb = 4,
    AplicacaoSWF = 5,
    AplicacaoGIF = 6,
    AplicacaoAVI = 7,
};
// The types that gather the projects and carry the player.
bool TipoComPlayer(int tipo);
// The types whose files travel packed into one archive.
bool TipoCompactado(int tipo);

// What the dialog's controls chose.
struct TOpcoesDaPublicacao {
    int Tipo = AplicacaoExecutavel;
    bool IncluirFontes = false;
    bool IncluirArqExe = false;
    bool IncluirOCXFlash = false;  // the Flash-enabled player
    // Where the player executables lie: the editor's own folder.
    QString PastaDoPrograma;
    int Qualidade = 100;  // JPEG quality of the page pictures, 1 to 100
    int FrameRate = 20;   // 1 to 120
    bool AddBotoesNaveg = false;
    bool RepetirGIF = true;
    int DuracaoQuadroGIF = 1000;    // ms, 1 to 30000
    int DuracaoQuadroVideo = 1000;  // ms, 1 to 30000
    int FormatoCores = 2;           // 0 4 bit, 1 8 bit, 2 32 bit
    bool DefSomAVI = false;
    QString SomAVI;
    bool AbrirAposCompilar = false;
    bool Upload = false;
    QString InformarURL;
};

// Where the run shows its progress.
struct TAvisosDaPublicacao {
    std::function<void(const QString&)> Etapa;  // the step under way; "" clears
    std::function<void(int posicao, int maximo)> Progresso;
};

struct TEstadoDaPublicacao {
    TOpcoesDaPublicacao Opcoes;
    TAvisosDaPublicacao Avisos;
    // Every file gathered, in gathering order: the archive's entries.
    QStringList ArquivosDaPublicacao;
    QStringList FilaDeProjetosAPublicar;
    // Projects already gathered, so a project reached twice (itself, or
    // back through another) is gathered once and the queue ends.
    QSet<QString> ProjetosVisitados;
    // Files from outside the projects' folders that scripts name: the
    // report lists them, since the author may not expect them to travel.
    QStringList ArquivosDeFora;
    // Files the run had to write and could not: the run then failed.
    QStringList Falhas;
    // The data folder of the project being gathered.
    QString PastaDeDadosDeOrigem;
    // The open project's window title, for the start descriptor: loading
    // the reached projects changes the record's.
    QString TituloDoProjeto;
    QString PastaDePublicacao;  // the output folder, ending with "/"
    QString PastaDeDadosDaPublicacao;
    // What a CD folder starts with on Linux, for the report.
    QString ArquivoDeInicio;
    bool PublicacaoEmAndamento = false;
    bool PublicacaoInterrompida = true;  // the stop flag

    void Etapa(const QString& texto) const;
    void Progresso(int posicao, int maximo) const;
    // Pumps pending messages (so the stop button can be pressed) and tells
    // whether the run was stopped.
    bool Interrompida() const;
    // A file could not be written: the run writes nothing more and fails.
    bool Falhou() const { return !Falhas.isEmpty(); }
};

// A copy the run makes, which gives up at once where the disk refuses (a
// full disk would ask about every file of the run) and counts as the run's
// failure; once the run failed it copies nothing more.
bool CopiarParaAPublicacao(TEstadoDaPublicacao& estado, const QString& origem,
                           const QString& destino);

// The open project's name: its file name without extension.
QString NomeDoProjetoAtual();

// The open project as the run found it; restored however the run ends,
// so that nothing it loaded reaches the project being edited.
class TAmbienteDoProjeto {
public:
    TAmbienteDoProjeto();   // SalvarAmbienteDoProjetoAtual
    ~TAmbienteDoProjeto();  // RestaurarAmbienteDoProjetoAtual
    TAmbienteDoProjeto(const TAmbienteDoProjeto&) = delete;
    TAmbienteDoProjeto& operator=(const TAmbienteDoProjeto&) = delete;

private:
    int largura_;
    int altura_;
    TEstrutPropPrj propriedades_;
    int paginaAtual_;
    QString objetoSelecionado_;
};

// Works the queue until it is empty: loads each project, gathers its files
// and saves it (the open project into the output folder, the others into
// the output data folder). False when the run was stopped.
bool AgruparProjetos(TEstadoDaPublicacao& estado);

// Copies the project's data folder (and fonts, when asked) into the output
// data folder and scans the copied scripts. False when stopped.
bool AgruparArqsDoProjeto(TEstadoDaPublicacao& estado, const QString& arquivoDoProjeto);

// Scans one copied script: statements that name a listed command and whose
// argument is a quoted literal naming an existing file get that file
// gathered and the literal replaced by prefixo + the quoted file name. The
// script is read as the player reads one: past what a script takes, or
// unreadable, it is left as it is.
void ChecarRefsArqScript(TEstadoDaPublicacao& estado, const QString& script,
                         const QStringList& nomes, const QString& prefixo);

// One argument of one line; the line as it should read afterwards.
QString CheckRefDoComando(TEstadoDaPublicacao& estado, const QString& linha,
                          const QString& argumento, const QString& prefixo, const QString& comando);

// A "projectdir" reference: the file it names beside the open project is
// copied beside the published one and listed in "<project>.lst".
void CopiarParaPastaPublicacao(TEstadoDaPublicacao& estado, const QString& texto);

// The installed font files of the loaded project's families.
bool SalvarFontesDoProjeto(TEstadoDaPublicacao& estado);

// The commands and functions whose quoted argument names a file.
QStringList ComandosComArquivo(bool incluirArqExe);

}  // namespace editor
