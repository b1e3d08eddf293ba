/*
 * Lets the author choose a catalogue statement by name and gives its row back as an index.
 * SelecionarAcao runs the dialog; each show calls FormShow, which refills the list, and a change
 * of selection looks the name up again to show its purpose. The list is sorted, so a position in
 * it says nothing about the catalogue row: the purpose shown and the final choice both go through
 * LinhaDaAcao, with the name as the key.
 */
#include "editor/dialogs/mAcaosel.h"

#include "editor/dialogs/mCatalogoDeAcoes.h"
#include "editor/dialogs/mDialogos.h"
#include "platform/pointer.h"
#include "support/fMsgdlg.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace editor {

TfrmAcaoSel::TfrmAcaoSel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFixedSize(356, 140);
    setFont(FonteDosDialogos());
    cbxComandos = Controle<QComboBox>(this, "cbxComandos", {8, 8, 340, 22});
    cbxComandos->setEditable(false);
    cbxComandos->setMaxVisibleItems(20);
    connect(cbxComandos, &QComboBox::currentIndexChanged, this, [this] { cbxComandosChange(); });
    panInfoAcoes = Controle<QFrame>(this, "panInfoAcoes", {8, 36, 340, 60});
    panInfoAcoes->setFrameShape(QFrame::Box);
    // The label is a child of the frame, so its rectangle counts from the frame's corner and not
    // from the dialog's.
    lblInfoAcoes = Controle<QLabel>(panInfoAcoes, "lblInfoAcoes", {6, 4, 328, 52});
    lblInfoAcoes->setWordWrap(true);
    lblInfoAcoes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bbtOk = Controle<QPushButton>(this, "bbtOk", {158, 104, 90, 28});
    bbtOk->setFont(FonteDosDialogos(11, true));
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, &QDialog::accept);
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {256, 104, 90, 28});
    bbtCancel->setFont(FonteDosDialogos(11, true));
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
}

// Runs on every show, so showing the same form again drops the earlier choice and selects the
// first entry.
void TfrmAcaoSel::FormShow() {
    setWindowTitle(QStringLiteral("Seleccionar Acción"));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    QStringList nomes;
    for (const TEstrutComandoAcao& acao : CatalogoDeComandos())
        nomes.append(QString::fromUtf8(acao.Nome));
    // Sorting separates list positions from rows: the digits of "1)", "2)" and "3)" keep rows 0 to
    // 2 in front, but the fourth entry is already "Asc()", which is row 69.
    nomes.sort(Qt::CaseInsensitive);
    // Filling an empty combo selects its first entry and would run cbxComandosChange halfway
    // through; the signals stay blocked until the end of the method, hence the direct call below.
    const QSignalBlocker bloqueio(cbxComandos);
    cbxComandos->clear();
    cbxComandos->addItems(nomes);
    cbxComandos->setCurrentIndex(0);
    cbxComandosChange();
    cbxComandos->setFocus();
}

void TfrmAcaoSel::cbxComandosChange() {
    // An empty combo gives an empty name, which no row has, so the result is -1 and the purpose is
    // cleared instead of indexing the catalogue with -1.
    const int linha = LinhaDaAcao(cbxComandos->currentText());
    lblInfoAcoes->setText(linha < 0 ? QString()
                                    : QString::fromUtf8(CatalogoDeComandos()[linha].Descricao));
}

int TfrmAcaoSel::AcaoEscolhida() const { return LinhaDaAcao(cbxComandos->currentText()); }

void TfrmAcaoSel::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Compares whole names, with case, from row 0 up. Of two rows with the same name the second could
// not be reached from the dialog, so names in the catalogue must stay distinct.
int LinhaDaAcao(const QString& nome) {
    const auto catalogo = CatalogoDeComandos();
    for (int linha = 0; linha < int(catalogo.size()); ++linha)
        if (QString::fromUtf8(catalogo[linha].Nome) == nome) return linha;
    return -1;
}

int SelecionarAcao() {
    platform::setBusyCursor(true);
    TfrmAcaoSel form;
    // The busy cursor covers only the building of the form; it has to go back before the dialog
    // waits for the author.
    platform::setBusyCursor(false);
    if (ExecutarDialogo(form, QStringLiteral("Seleccionar Acción")) != QDialog::Accepted) return -1;
    // The form is still alive here, so its combo can be read after the dialog has closed.
    return form.AcaoEscolhida();
}

}  // namespace editor
