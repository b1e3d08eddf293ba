#pragma once
// The editor program's main window and its program block: the menus and
// the tool bar with their commands, the page's information bar, the page
// canvas in a scrolling desktop that takes dropped files, and the status
// bar.

#include "editor/mCanvas.h"
#include "editor/mComandosDeEdicao.h"
#include "editor/mEditprop.h"
#include "editor/mEstado.h"

#include <QMainWindow>
#include <memory>

class QApplication;
class QLabel;
class QMenu;
class QScrollArea;
class QScrollBar;
class QToolBar;

namespace editor {

class TfrmMain : public QMainWindow, private TJanelaDoCanvas, private TJanelaDaGrade {
    Q_OBJECT
public:
    explicit TfrmMain(TEstadoDoEditor& estado, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // The caption: the product name and the project file's name; the page
    // size in the status bar; the recent items of the File menu.
    void ExibirNomeDoProjetoNaJanela() override;
    // Shows the buttons whose screen-width threshold the screen exceeds.
    void AjustarBotoesNaSpeedBar();
    // Sizes the page picture and the canvas to the page and centres the
    // canvas in a desktop at least as large as the screen.
    void AjustarDimensoesDoDesktop();
    // After a project was created or opened: lays the desktop out again and
    // shows its first page.
    void PrepararAmbienteParaProjeto();
    // Makes the scroll bar's page current and shows it.
    void scbInfoSlideChange();
    void ExibirHint(const QString& dica);
    // Refuses while the save question is cancelled (or its save failed);
    // otherwise shuts the editor's state down.
    bool FormCloseQuery();
    // Opening the File menu, and each caption refresh: the recent items of
    // the entries whose files still exist.
    void itmArquivoClick();
    // The files dropped on the desktop become objects of the page.
    void VexDragDropDropped(const QStringList& arquivos);

    void ExecutarRefreshDoSlideAtual(const QString& nome) override;
    void RedesenharCanvas() override;
    void RedesenharMarcas() override;
    void AtualizarGrade(bool mostrarEFocar) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct TComandoDaJanela;
    static const TComandoDaJanela* ComandoDaJanela(const QString& nome);
    // Binds every menu item to its edit or window command by name; an item
    // without one stays there, unavailable.
    void VincularComandos();
    void ExecutarComandoDeEdicao(const TComandoDeEdicao& comando);
    void MostrarPaginas();
    void ReabrirProjetoRecente(int entrada);

    // The window's own commands, one per menu item.
    void itmNovoClick();
    void itmAbrirClick();
    void itmApagarListaClick();
    void itmSalvarClick();
    void itmSalvarComoClick();
    void itmImprimirClick();
    void itmPropsProjClick();
    void itmApresentarClick();
    void itmTransportarClick();
    void itmSairClick();
    void itmSelecionarTudoClick();
    // Finding shows each object found on its page.
    void itmLocalSubstClick();
    void itmPreferenciasClick();
    void itmPropsPaginaClick();
    void itmIrParaSlideClick();
    void itmExibirSlideClick();
    void itmExportarClick();
    void itmOrganizarClick();
    void itmPapeldeParedeClick();
    void itmPropriedadesClick();
    void itmGuiaUsuarioClick();
    void itmHomepageEmpresaClick();
    void itmSuporteTecnicoClick();
    void itmSobreClick();
    // The wizards run on a saved project and leave their pages shown.
    void itmCriarAnimacaoClick();
    void itmCriarAlbumClick();

    void CriarBarraDeFerramentas();
    void CriarBarraDeInformacao();
    void CriarDesktop();
    void CriarBarraDeEstado();
    void InformarPosicaoDoCursor(const QString& a, const QString& b, QPoint valores,
                                 QColor cor) override;
    void ExibirInstrucao(const QString& texto) override;
    void InformarPagina();
    void MostrarGradeAoLado();

    TEstadoDoEditor& estado_;
    QToolBar* ToolBar1 = nullptr;
    QLabel* lblPosXY = nullptr;
    QLabel* shpCorXY = nullptr;
    QLabel* lblCorXY = nullptr;
    QLabel* lblInfoSlide = nullptr;
    QWidget* bevInfoSlide = nullptr;
    QScrollBar* scbInfoSlide = nullptr;
    QScrollArea* scrBox = nullptr;
    QWidget* panDesktop = nullptr;
    TCanvasDaPagina* Img1 = nullptr;
    QMenu* popObjTexto = nullptr;
    QMenu* popAlinharObj = nullptr;
    std::array<QLabel*, 3> paineis_{};
    std::unique_ptr<TGestoDoCanvas> gesto_;
    TfrmEditProp* frmEditProp = nullptr;
    QSize telaDaUltimaPintura_;
    bool finalizado_ = false;
    bool gradeAoLado_ = false;  // the grid has had its first showing
};

// Runs the editor until its main window closes; returns the exit code.
int ExecutarEditor(QApplication& app);

}  // namespace editor
