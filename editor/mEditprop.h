#pragma once
// The property grid: a tool window beside the main window that shows every
// property of the current object as a caption and a value, one row per row
// of the property catalogue for the object's kind. Selecting a row prepares
// the value editor its editor kind asks for; accepting validates the value
// and writes it into every selected object of the same kind, under one undo
// snapshot. The grid keeps no copy of the model: it reads the catalogue and
// writes the objects through the store.

#include "editor/mEstado.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QStatusBar;
class QTableWidget;
class QToolButton;

namespace editor {

// What the grid asks of the main window it stands beside.
class TJanelaDaGrade {
public:
    virtual ~TJanelaDaGrade() = default;
    // The page changed: draws it again with the selection marks.
    virtual void RedesenharCanvas() = 0;
    // Only the selection changed: draws its marks again.
    virtual void RedesenharMarcas() = 0;
    // A save may have given the project another name.
    virtual void ExibirNomeDoProjetoNaJanela() = 0;
};

// The rows of the name's kind; 0 for a name without a kind word.
int ContarPropriedadesDoObjeto(const QString& nome);

// The current object (Modelo.Vista.ObjetoSelecionado) takes its rectangle
// from the page's hit-test table and, unless ManterSelecao is set, becomes
// the only selected object; otherwise it joins the selection. The page
// itself is never selected.
void SelecionarObjetoAtual(TEstadoDoEditor& estado);

// The editor kinds of a catalogue row.
enum class TEditorDoValor : char {
    Cor = 'C',
    Numero = 'E',
    Lista = 'L',
    Memo = 'M',
    Texto = 'X',
    Arquivo = 'P',
};

class TfrmEditProp : public QWidget {
    Q_OBJECT
public:
    TfrmEditProp(TEstadoDoEditor& estado, TJanelaDaGrade& janela, QWidget* parent = nullptr);
    ~TfrmEditProp() override;

    // The current page's objects, "slide" first, in the object list; the
    // caption counts them.
    void PreencherComboObjetos();
    // Selects the name in the object list (nothing when it is not there),
    // without making it current.
    void SelecionarNaLista(const QString& nome);
    // Makes the named object current: its rows, its place in the selection.
    void MudarObjeto(const QString& nome);
    // The rows of the object in the object list.
    void RefreshGrid();
    void ExibirMsgHintDaPropriedade(int indice);

    // The editing cycle.
    void PrepararParaEditarPropriedade();
    void AtivarModoEdicao();
    void CancelarModoDeEdicao();
    bool ValidarNovoValorDaPropriedade();
    // Writes the accepted value into the selected objects of the current
    // object's kind (the current object always among them).
    void AplicarValorAosSelecionados();
    bool EdicaoDePropriedadeAtiva() const { return edicaoAtiva_; }

    void cbxObjChange();
    void stgProprsDblClick();
    void sbtSalvarClick();
    void sbtCancelarClick();
    void sbtProcurarClick();
    void sbtEditarClick();

    // The edit button's actions, by the row's edit kind.
    void EditarNoEditorDeTexto(int tipoDeEdicao);
    void EditarNoEditorRtf(int tipoDeEdicao);
    void EditarNoDesignerDeBotao(int tipoDeEdicao);
    // After an editor wrote the object's fields itself: the canvas, the
    // rows and the selection show them.
    void MostrarObjetoEditado(const QString& nome, bool redesenhar);
    void AbrirComAplicativoDaLinha(int tipoDeEdicao);

    QComboBox* cbxObj = nullptr;
    QTableWidget* stgProprs = nullptr;
    QPlainTextEdit* memValor = nullptr;
    QComboBox* cbxValor = nullptr;
    QToolButton* sbtSalvar = nullptr;
    QToolButton* sbtCancelar = nullptr;
    QToolButton* sbtProcurar = nullptr;
    QToolButton* sbtEditar = nullptr;
    QStatusBar* StatusBar1 = nullptr;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    void CriarComponentes();
    void DefinirDicas();
    bool FormKeyPress(QObject* objeto, const QKeyEvent& tecla);
    void AoEntrar(QObject* objeto);
    void stgProprsSelectCell(int linha);
    QString NomeNaLista() const;
    TEditorDoValor EditorAtual() const;
    void MostrarNaCelula(const QString& texto);
    void PrepararLista();
    void ProcurarArquivo(int busca, const QString& filtro);
    void AbrirArquivoComAplicativo(int modo, const QString& aplicativo);

    TEstadoDoEditor& estado_;
    TJanelaDaGrade& janela_;
    bool edicaoAtiva_ = false;
    int indiceAtual_ = 0;
};

}  // namespace editor
