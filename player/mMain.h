#pragma once
// The player program. Its only form, the wait window, runs the whole
// start-up as it is created: it sets up the presentation core, presents the
// project file that the command line names or the project that a published
// application carries appended to its own executable, cleans up and ends.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QApplication;
class QFrame;
class QLabel;
class QProgressBar;

namespace player {

// Where the player hands the loaded project over; tests put an observer
// here instead of opening the presentation window.
struct TLigacoesDoPlayer {
    // Runs the loaded project from its first page, with the current folder
    // at the project's folder.
    std::function<void()> ExecutarApresentacao;
};
extern TLigacoesDoPlayer LigacoesDoPlayer;

class TfrmMain : public QDialog {
public:
    // executavel: the player's own file; parametros: its command line
    // without the program name.
    TfrmMain(const QString& executavel, const QStringList& parametros, QWidget* parent = nullptr);

    // The whole run: create the model, choose the mode, present, free.
    void FormCreate();
    // Presents one project file.
    void ApresentarProjeto(const QString& caminho);
    // The published start: extracts the project carried by the executable
    // into the extraction folder, checks it and presents it.
    void RestaurarBKP(const QString& pastaDeExtracao, const QString& textoDeEspera);

    // Where a published start extracts its project instead of the
    // temporary folder, when it runs from a private folder of its own.
    QString PastaTemporariaPrivada;

    QFrame* bevAguarde;
    QLabel* lblAguarde;
    QProgressBar* ProgressBar1;

private:
    void ExecutarAplicativoPublicado(const QString& textoDeEspera);
    void ExecutarArquivoDoProjeto();
    void MostrarJanelaDeEspera(const QString& titulo, const QString& textoDeEspera);
    void OcultarJanelaDeEspera();
    [[nodiscard]] bool ExtrairProjeto(const QString& pastaDeDados);

    QString executavel_;
    QStringList parametros_;
};

// The variables through which the launcher of a one-file publication names
// the published file, and its private folder for the extracted project, to
// the player it starts (player/launcher/launcher.cpp).
inline constexpr char VariavelDoArquivoPublicado[] = "VEX_PUBLISHED_FILE";
inline constexpr char VariavelDaPastaDeExtracao[] = "VEX_EXTRACTION_FOLDER";

// Program entry after the application object exists; returns the exit code.
int ExecutarPlayer(QApplication& app);

}  // namespace player
