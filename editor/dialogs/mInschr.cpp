/*
 * Lays out a grid of 7 rows by 32 columns of characters beside an enlarged preview and its code.
 * The constructor makes the controls, and FormShow fills them each time the dialog is shown. Both
 * a change of the current cell and a pointer move over the grid end in StrGrid1SelectCell, which
 * writes the preview. The text of Panel1 is the only record of the choice: Escolhido reads it, and
 * SelecionarSimbolo returns it after an accepted run.
 */
#include "editor/dialogs/mInschr.h"

#include "editor/dialogs/mDialogos.h"
#include "platform/ansi.h"
#include "platform/pointer.h"
#include "platform/screen.h"
#include "support/fMsgdlg.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace editor {

namespace {

constexpr int PolegadaPadraoPpi = 96;

// The character of a code of the font's code page.
QString Simbolo(int codigo) { return ansi::decode(QByteArray(1, char(codigo))); }

QFont FonteDaFace(const QString& fonte, int pixels) {
    QFont face(fonte);
    face.setPixelSize(pixels);
    return face;
}

}  // namespace

TfrmInsChr::TfrmInsChr(const QString& fonte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      fonte_(fonte) {
    setObjectName(QStringLiteral("frmInsChr"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(596, 185);
    StrGrid1 = Controle<QTableWidget>(this, "StrGrid1", {10, 10, 486, 126});
    StrGrid1->setRowCount(LinhasDeSimbolos);
    StrGrid1->setColumnCount(ColunasDeSimbolos);
    StrGrid1->horizontalHeader()->hide();
    StrGrid1->verticalHeader()->hide();
    StrGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StrGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGrid1->setFont(FonteDaFace(fonte, 11));
    Bevel1 = Controle<QFrame>(this, "Bevel1", {500, 10, 86, 126});
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Panel1 = Controle<QLabel>(this, "Panel1", {510, 35, 66, 66});
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setFont(FonteDaFace(fonte, 32));
    Label1 = Controle<QLabel>(this, "Label1", {530, 110, 50, 16});
    bbtOk = Controle<QPushButton>(this, "bbtOk", {396, 146, 90, 28});
    bbtOk->setDefault(true);
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {496, 146, 90, 28});
    for (QPushButton* botao : {bbtOk, bbtCancel}) botao->setFont(FonteDosDialogos(11, true));
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The signal gives the row first, while StrGrid1SelectCell takes the column first, hence the
    // swapped arguments.
    connect(StrGrid1, &QTableWidget::currentCellChanged, this,
            [this](int linha, int coluna) { StrGrid1SelectCell(coluna, linha); });
    connect(StrGrid1, &QTableWidget::cellDoubleClicked, this, [this] { bbtOkClick(); });
    aparencia_ = new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    // A table receives its mouse events in its viewport, so a filter on the table itself would not
    // see the moves.
    StrGrid1->viewport()->installEventFilter(this);
}

void TfrmInsChr::showEvent(QShowEvent* evento) {
    FormShow();
    QDialog::showEvent(evento);
}

void TfrmInsChr::FormShow() {
    setWindowTitle(QStringLiteral("Insertar Símbolo  [%1]").arg(fonte_));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    // Without the blocker, setting the current cell below would fire currentCellChanged and put
    // the blank of code 32 in the preview, and OK would then return it as if it had been picked.
    const QSignalBlocker bloqueio(StrGrid1);
    for (int linha = 0; linha < LinhasDeSimbolos; ++linha)
        for (int coluna = 0; coluna < ColunasDeSimbolos; ++coluna) {
            // Cell (1, 1) holds code 32 + 32 + 1 = 65, and the last one, (6, 31), holds 32 + 192 +
            // 31 = 255. The table owns its items and deletes the old ones when the dialog is shown
            // again.
            auto* celula = new QTableWidgetItem(Simbolo(CodigoDaCelula(linha, coluna)));
            celula->setTextAlignment(Qt::AlignCenter);
            StrGrid1->setItem(linha, coluna, celula);
        }
    const bool padrao = platform::screen().pixelsPerInch() == PolegadaPadraoPpi;
    // A header without a minimum of its own takes one from its font, which could be wider than the
    // small sections set next.
    StrGrid1->horizontalHeader()->setMinimumSectionSize(1);
    StrGrid1->verticalHeader()->setMinimumSectionSize(1);
    // At 96 pixels per inch the 32 columns take 448 of the grid's 486 pixels and the 7 rows take
    // 112 of its 126.
    StrGrid1->horizontalHeader()->setDefaultSectionSize(padrao ? 14 : 17);
    StrGrid1->verticalHeader()->setDefaultSectionSize(padrao ? 16 : 20);
    // The current cell is not a choice: the preview stays empty until the
    // author points at a cell.
    StrGrid1->setCurrentCell(0, 0);
    Label1->setText(QStringLiteral("#%1").arg(PrimeiroSimbolo));
}

void TfrmInsChr::StrGrid1SelectCell(int coluna, int linha) {
    // A table with no current cell reports -1; the preview then keeps its last character.
    if (linha < 0 || coluna < 0) return;
    const int codigo = CodigoDaCelula(linha, coluna);
    Panel1->setText(Simbolo(codigo));
    Label1->setText(QStringLiteral("#%1").arg(codigo));
}

void TfrmInsChr::StrGrid1MouseMove(QPoint ponto) {
    const int linha = StrGrid1->rowAt(ponto.y());
    const int coluna = StrGrid1->columnAt(ponto.x());
    // Past the last row or column the lookup gives -1, and that axis keeps its current index.
    const int atualLinha = linha >= 0 ? linha : StrGrid1->currentRow();
    const int atualColuna = coluna >= 0 ? coluna : StrGrid1->currentColumn();
    if (atualLinha != StrGrid1->currentRow() || atualColuna != StrGrid1->currentColumn()) {
        // The move is silent because the preview is updated below, and only when the pointer is
        // over a real cell.
        const QSignalBlocker bloqueio(StrGrid1);
        StrGrid1->setCurrentCell(atualLinha, atualColuna);
    }
    if (linha >= 0 && coluna >= 0) StrGrid1SelectCell(coluna, linha);
    aparencia_->FormMouseMove();
}

void TfrmInsChr::bbtOkClick() { accept(); }

QString TfrmInsChr::Escolhido() const { return Panel1->text(); }

bool TfrmInsChr::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == StrGrid1->viewport() && evento->type() == QEvent::MouseMove)
        StrGrid1MouseMove(static_cast<QMouseEvent*>(evento)->position().toPoint());
    // The move is passed on, so the grid still does its own handling of it.
    return QDialog::eventFilter(objeto, evento);
}

QString SelecionarSimbolo(const QString& fonte) {
    platform::setBusyCursor(true);
    TfrmInsChr form(fonte);
    platform::setBusyCursor(false);
    if (ExecutarDialogo(form, QStringLiteral("Insertar Símbolo  [%1]").arg(fonte)) !=
        QDialog::Accepted)
        return QString();
    return form.Escolhido();
}

}  // namespace editor
