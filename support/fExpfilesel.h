#pragma once
// The system's own explorer-style dialog for opening one or several files,
// saving a file and choosing a folder. It lists the drives or one folder at
// a time, previews pictures, plays media files, shows a project's
// thumbnail, and renames entries, creates folders and walks the tree.
//
// Paths use "/" and folders end with "/"; "->" stands for the list of
// drives (on Linux the roots the machine layer knows: "/" and a mounted CD).

#include "platform/media.h"
#include "platform/modal.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The dialog's texts, set once at start-up.
struct TLegendasDoSeletor {
    QString TituloDoSeletorDePastas;
    QString NomeDaNovaPasta;
    QString ColunaNome;
    QString ColunaTamanho;
    QString ColunaModificado;
    QString ColunaAtributos;
    QString RotuloDoArquivo;
    QString DicaProcurar;
    QString DicaVoltar;
    QString DicaAtualizar;
    QString DicaNovaPasta;
    QString PreVisualizar;
    QString Ok;
    QString Cancelar;
};

enum TModoDoSeletor : int { SeletorAbrir = 0, SeletorSalvar = 1, SeletorPasta = 2 };

// The unit's state; everything but the captions is set anew by each call.
struct TEstadoDoSeletor {
    TLegendasDoSeletor Legendas;
    QString CaminhoDoSeletor;  // folder listed, ending in "/", or "->"
    QString ResultadoDoSeletor;
    QString ArquivoInicialDoSeletor;
    QString PastaInicialDoSeletor;
    int ModoDoSeletor = SeletorAbrir;
};
extern TEstadoDoSeletor EstadoDoSeletor;

extern const QString ListaDeUnidades;  // "->"

// The captions both programs give the selector at start-up.
TLegendasDoSeletor LegendasDoSistema();
void DefinirLegendasDoSeletorDeArquivos(const TLegendasDoSeletor& legendas);

// The filter is "description|mask|description|mask..." (masks like
// "*.jpg;*.jpeg"); indiceDoFiltro picks the zero-based pair shown first.
// Result: mode 0 the chosen files' full paths, each followed by ";" unless
// exactly one was chosen; mode 1 the folder and the file name with an
// extension; mode 2 a folder ending in "/"; empty when cancelled. Paths
// keep the case they have on disk, and a typed name the case it was typed
// in, since Linux names differ by case.
//
// A modal host that answers without showing the dialog is offered Cancel,
// unless an initial file is given: then that file's full path (the start
// folder supplying the folder it lacks), in mode 2 that folder.
QString ExibirSeletorDeArquivos(const QString& titulo, int modo, bool multiSelecao,
                                int indiceDoFiltro, const QString& filtro,
                                const QString& arquivoInicial, const QString& pastaInicial);

// Index into the dialog's icons by the file's extension (5 when no kind
// matches).
int ObterIconeDoArquivo(const QString& arquivo);
// folder + name with exactly one "/" between them.
QString MontarCaminho(const QString& pasta, const QString& nome);

class TfrmExpFileSel : public QDialog {
public:
    explicit TfrmExpFileSel(QWidget* parent = nullptr);
    ~TfrmExpFileSel() override;

    // What the call sets before showing; stores the call in the unit state.
    void Preparar(const QString& titulo, int modo, bool multiSelecao, int indiceDoFiltro,
                  const QString& filtro, const QString& arquivoInicial,
                  const QString& pastaInicial);
    platform::ModalPrompt Pergunta() const;
    void FecharPlayer();

    // Icon index of an item of the list.
    static int IconeDoItem(const QTreeWidgetItem& item);
    // Beeps sounded since the form was made (a refused key, a failed
    // rename, the end of the way back).
    int Bipes = 0;

    QWidget* panLeft;
    QToolButton* btnBrowse;
    QToolButton* btnBack;
    QToolButton* btnRefresh;
    QToolButton* btnCreateFolder;
    QCheckBox* chkPreview;
    QWidget* panImageView;
    QLabel* imgImageView;
    // Where the frames of a previewed video are shown.
    QWidget* vidVideoView;
    QLabel* panFileInfo;
    QWidget* mmpVideoView;
    QToolButton* btPlay;
    QToolButton* btPause;
    QToolButton* btStop;
    QWidget* panPath;
    QComboBox* cmbPath;
    QTreeWidget* ListView;
    QWidget* panFileName;
    QLabel* lblFileName;
    QLineEdit* edtFileName;
    QWidget* panFilter;
    QComboBox* cmbFilterBox;
    QPushButton* bbtOk;
    QPushButton* bbtCancel;

    void FormCreate();
    void FormShow();
    void FormResize();
    void ListViewChange();
    void ListViewDblClick();
    bool ListViewKeyDown(QKeyEvent& tecla);
    bool ListViewEditing() const;
    void ListViewEdited(QTreeWidgetItem& item);
    void ListViewCustomDrawItem(QTreeWidgetItem& item);
    void cmbPathClick();
    void cmbPathKeyDown();
    void cmbFilterBoxChange();
    bool edtFileNameKeyPress(QKeyEvent& tecla);
    enum class BotaoDoPlayer { Play, Pause, Stop };
    void mmpVideoViewClick(BotaoDoPlayer botao);
    void btnBrowseClick();
    void btnBackClick();
    void btnRefreshClick();
    void btnCreateFolderClick();
    void chkPreviewClick();
    void bbtOkClick();
    QString CaminhoDigitado(const QString& nome) const;
    bool EntrarNaPastaDigitada(const QString& nome);
    QStringList ArquivosEscolhidos(const QString& nome) const;
    void panPathResize();
    void panFilterResize();
    void panFileInfoResize();
    void panFileNameResize();

    void PopularListView(const QString& caminho);
    void PopularListViewComDrives();
    void SetPath(const QString& caminho);
    void ClearViewPanel();
    bool IsFolder(const QTreeWidgetItem& item) const;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;  // Esc and the close box answer Cancel

private:
    void CriarPainelEsquerdo();
    void CriarLista();
    void CriarRodape();
    void Bipar();
    QTreeWidgetItem* ItemSelecionado() const;
    QTreeWidgetItem* NovoItem(const QString& nome, const QStringList& subitens, int icone);
    QString MascaraAtual() const;  // of the chosen filter
    bool MascaraAceita(const QString& nome) const;
    void ListarPasta(const QString& pasta);
    void MostrarFigura(const QString& arquivo, bool comTamanho);
    void PreVisualizar(const QString& arquivo);

    QList<QIcon> icones_;
    std::unique_ptr<platform::MediaPlayer> player_;
    QString arquivoDoPlayer_;
};
