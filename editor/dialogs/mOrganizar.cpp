/*
 * Lets the user put the project's pages in a new order without touching the project until OK. Each
 * list row carries its page's present index in its Qt::UserRole data, so moving rows by button or
 * by dragging changes only the list. NovaOrdem reads those indexes from top to bottom, and
 * ExibirOrganizadorDePaginas hands them to ReordenarPaginas once the dialog is accepted.
 */
#include "editor/dialogs/mOrganizar.h"

#include "core/mObjdef.h"
#include "core/presentation/mComposicao.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/mOperacoesDePaginas.h"
#include "platform/pointer.h"
#include "support/fMsgdlg.h"

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <memory>

namespace editor {

namespace {

constexpr QSize TamanhoDaMiniaturaPx(96, 72);

// The page as the design view draws it, scaled to fit the thumbnail.
QPixmap MiniaturaDaPagina(int pagina) {
    // A QImage with a zero side is null and cannot be painted on, hence the minimum of 1. Its
    // pixels start undefined, so it is filled before the page is drawn.
    QImage imagem(std::max(Modelo.Vista.LarguraDaPagina, 1),
                  std::max(Modelo.Vista.AlturaDaPagina, 1), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    ComporPagina(imagem, pagina, TModoDeComposicao::Edicao);
    return QPixmap::fromImage(
        imagem.scaled(TamanhoDaMiniaturaPx, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

TfrmOrganizar::TfrmOrganizar(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmOrganizar"));
    setWindowTitle(QStringLiteral("Organizar Páginas"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(360, 400);
    lstPaginas = Controle<QListWidget>(this, "lstPaginas", {12, 12, 230, 376});
    lstPaginas->setIconSize(TamanhoDaMiniaturaPx);
    lstPaginas->setDragDropMode(QAbstractItemView::InternalMove);
    lstPaginas->setDefaultDropAction(Qt::MoveAction);
    btnSubir = Controle<QPushButton>(this, "btnSubir", {254, 12, 94, 28});
    btnSubir->setText(QStringLiteral("&Subir"));
    btnBajar = Controle<QPushButton>(this, "btnBajar", {254, 48, 94, 28});
    btnBajar->setText(QStringLiteral("&Bajar"));
    bbtOk = Controle<QPushButton>(this, "bbtOk", {254, 324, 94, 28});
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtOk->setDefault(true);
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {254, 360, 94, 28});
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    for (QPushButton* botao : {bbtOk, bbtCancel}) botao->setFont(FonteDosDialogos(11, true));
    connect(btnSubir, &QPushButton::clicked, this, [this] { MoverPagina(-1); });
    connect(btnBajar, &QPushButton::clicked, this, [this] { MoverPagina(1); });
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstPaginas, &QListWidget::currentRowChanged, this, [this] { AtualizarBotoes(); });
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    PreencherLista();
}

void TfrmOrganizar::PreencherLista() {
    platform::BusyCursor ampulheta;
    for (int pagina = 0; pagina < Modelo.Documento.ListaDePaginas.size(); ++pagina) {
        auto* item = new QListWidgetItem(MiniaturaDaPagina(pagina),
                                         QStringLiteral("Página %1").arg(pagina + 1), lstPaginas);
        // Travels with the row, as does the caption: a moved page keeps showing the number it had
        // when the dialog opened.
        item->setData(Qt::UserRole, pagina);
    }
    lstPaginas->setCurrentRow(Modelo.Vista.PaginaAtual);
    // Also called directly, because setCurrentRow sends no signal when the row stays the same.
    AtualizarBotoes();
}

void TfrmOrganizar::AtualizarBotoes() {
    const int linha = lstPaginas->currentRow();
    btnSubir->setEnabled(linha > 0);
    btnBajar->setEnabled(linha >= 0 && linha < lstPaginas->count() - 1);
}

void TfrmOrganizar::MoverPagina(int passo) {
    const int linha = lstPaginas->currentRow();
    const int destino = linha + passo;
    // With no row chosen, linha is -1 and a step down would give the valid-looking place 0, so
    // linha is tested too.
    if (linha < 0 || destino < 0 || destino >= lstPaginas->count()) return;
    // The row is taken out before it is put back, so destino counts in the shortened list: moving
    // A down in A B C leaves B C, and inserting at 1 gives B A C.
    lstPaginas->insertItem(destino, lstPaginas->takeItem(linha));
    // Keeps the choice on the moved page, so repeated clicks carry it further.
    lstPaginas->setCurrentRow(destino);
}

// With three pages and the last one moved to the top, the result is 2, 0, 1.
QList<int> TfrmOrganizar::NovaOrdem() const {
    QList<int> ordem;
    for (int linha = 0; linha < lstPaginas->count(); ++linha)
        ordem.append(lstPaginas->item(linha)->data(Qt::UserRole).toInt());
    return ordem;
}

bool ExibirOrganizadorDePaginas(TEstadoDoEditor& estado) {
    // Built on the heap so that it outlives the block, which ends the busy cursor before the
    // dialog runs.
    std::unique_ptr<TfrmOrganizar> form;
    {
        platform::BusyCursor ampulheta;
        form = std::make_unique<TfrmOrganizar>();
    }
    if (ExecutarDialogo(*form, QStringLiteral("Organizar Páginas")) != QDialog::Accepted)
        return false;
    return ReordenarPaginas(estado, form->NovaOrdem());
}

}  // namespace editor
