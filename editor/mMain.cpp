#include "editor/mMain.h"

#include "core/mObjdef.h"
#include "editor/mArqfunc.h"
#include "editor/publish/mPublicar.h"
#include "platform/paths.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

namespace editor {

namespace {

const QString NomeDoProduto = QStringLiteral("Vextrona");

}  // namespace

TfrmMain::TfrmMain(TEstadoDoEditor& estado, QWidget* parent)
    : QMainWindow(parent), estado_(estado) {
    setObjectName(QStringLiteral("frmMain"));
    resize(509, 359);
    setMinimumSize(490, 300);
    auto* itmSalvar = new QAction(this);
    itmSalvar->setObjectName(QStringLiteral("itmSalvar"));
    itmSalvar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(itmSalvar, &QAction::triggered, this, [this] { itmSalvarClick(); });
    addAction(itmSalvar);
    auto* itmTransportar = new QAction(this);
    itmTransportar->setObjectName(QStringLiteral("itmTransportar"));
    itmTransportar->setShortcut(QKeySequence(Qt::Key_F6));
    connect(itmTransportar, &QAction::triggered, this, [this] { itmTransportarClick(); });
    addAction(itmTransportar);
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::ExibirNomeDoProjetoNaJanela() {
    const QString legenda =
        NomeDoProduto + QStringLiteral(" - ") +
        paths::fileName(Modelo.PropriedadesDoProjeto.ArquivoDoProjeto).toLower();
    setWindowTitle(legenda);
    QCoreApplication::setApplicationName(legenda);
}

bool TfrmMain::FormCloseQuery() {
    if (PerguntarSalvarProjeto(estado_) == 2) return false;
    FinalizarEditor(estado_);
    finalizado_ = true;
    return true;
}

void TfrmMain::itmSalvarClick() {
    SalvarProjetoAtual(estado_, TSalvamento::Salvar, TRecentes::Adicionar);
    ExibirNomeDoProjetoNaJanela();
}

void TfrmMain::itmTransportarClick() {
    if (!GarantirProjetoSalvo(estado_, true)) return;
    ExibirNomeDoProjetoNaJanela();
    ExibirPublicarProjeto(estado_);
}

void TfrmMain::closeEvent(QCloseEvent* evento) {
    if (finalizado_ || FormCloseQuery())
        evento->accept();
    else
        evento->ignore();
}

int ExecutarEditor(QApplication& app) {
    app.setApplicationName(NomeDoProduto);
    TEstadoDoEditor estado;
    if (!IniciarEditor(estado, QCoreApplication::arguments().mid(1))) return 1;
    TfrmMain janela(estado);
    janela.showMaximized();
    return app.exec();
}

}  // namespace editor
