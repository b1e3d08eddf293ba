/*
 * Asks for one page or a range of pages in a modal dialog and applies one of four page operations
 * to it. ExibirCopiaDePaginas runs the form, showEvent fills it through FormShow, and OK checks
 * the typed numbers with LerPagina before Executar picks the operation from the mode. Page numbers
 * are 1-based in the edits and 0-based from Executar onwards. The outcome travels back in
 * Resultado, which is read only when the dialog was accepted.
 */
#include "editor/dialogs/mCopiarslid.h"

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjvocab.h"
#include "editor/dialogs/mDialogos.h"
#include "editor/mOperacoesDePaginas.h"
#include "platform/paths.h"
#include "platform/pointer.h"
#include "support/fExpfilesel.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace editor {

namespace {

constexpr int DigitosDoNumero = 5;
constexpr int FiltroDeProjetos = 6;

struct TTextosDoModo {
    const char* Titulo;
    const char* Pergunta;
    bool ComVinculo;
};
// Indexed by the mode, so the rows must stay in the order of TModoDaCopia. ComVinculo decides
// whether the link check box is visible, which is the case for the two copying modes.
constexpr TTextosDoModo TextosDosModos[] = {
    {"Copiar Objeto", "Copiar los objetos seleccionados en las siguientes páginas...", true},
    {"Copiar Página", "Copiar esta página en las siguientes páginas...", true},
    {"Borrar Página", "¿Qué páginas usted quiere borrar de este proyecto?", false},
    {"Enviar Página", "¿Qué páginas usted quiere enviar a otro proyecto?", false},
};

// The clamp keeps a mode above the last one inside the table: mode 7 takes row 3, the texts for
// sending, which matches the default branch of Executar.
const TTextosDoModo& TextosDoModo(int modo) {
    return TextosDosModos[std::clamp(modo, 0, int(EnviarPaginas))];
}

int QuantidadeDePaginas() { return int(Modelo.Documento.ListaDePaginas.size()); }

}  // namespace

TfrmCopiarSlid::TfrmCopiarSlid(TEstadoDoEditor& estado, int modo, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      estado_(estado),
      modo_(modo) {
    setObjectName(QStringLiteral("frmCopiarSlid"));
    setFont(FonteDosDialogos(11, false));
    setFixedSize(360, 190);
    lblMensagem = Controle<QLabel>(this, "lblMensagem", {12, 10, 336, 32});
    lblMensagem->setWordWrap(true);
    rbtInicio = Controle<QRadioButton>(this, "rbtInicio", {12, 50, 80, 21});
    edtInicio = Controle<QLineEdit>(this, "edtInicio", {92, 50, 60, 21});
    rbtFinal = Controle<QRadioButton>(this, "rbtFinal", {180, 50, 80, 21});
    edtFinal = Controle<QLineEdit>(this, "edtFinal", {260, 50, 60, 21});
    for (QLineEdit* edit : {edtInicio, edtFinal}) edit->setMaxLength(DigitosDoNumero);
    // The clicked signal comes from the user's clicks and not from setChecked, so code that checks
    // a button has to call RadioButtonClick itself, as FormShow does.
    for (QRadioButton* botao : {rbtInicio, rbtFinal})
        connect(botao, &QRadioButton::clicked, this, [this, botao] { RadioButtonClick(botao); });
    chkCompartilhar = Controle<QCheckBox>(this, "chkCompartilhar", {12, 82, 336, 21});
    PBar1 = Controle<QProgressBar>(this, "PBar1", {12, 112, 336, 16});
    PBar1->setTextVisible(false);
    bbtOk = Controle<QPushButton>(this, "bbtOk", {158, 146, 90, 28});
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, [this] { bbtOkClick(); });
    bbtCancel = Controle<QPushButton>(this, "bbtCancel", {258, 146, 90, 28});
    connect(bbtCancel, &QPushButton::clicked, this, &TfrmCopiarSlid::reject);
    for (QPushButton* botao : {bbtOk, bbtCancel}) botao->setFont(FonteDosDialogos(11, true));
    new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
}

void TfrmCopiarSlid::FormShow() {
    const TTextosDoModo& textos = TextosDoModo(modo_);
    setWindowTitle(QString::fromUtf8(textos.Titulo));
    lblMensagem->setText(QString::fromUtf8(textos.Pergunta));
    rbtInicio->setText(QStringLiteral("&Página"));
    rbtFinal->setText(QStringLiteral("&Hasta"));
    chkCompartilhar->setText(
        QStringLiteral("Las copias estarán &vinculados a los objetos originales"));
    chkCompartilhar->setVisible(textos.ComVinculo);
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    // PaginaAtual counts from 0 and the edit from 1, so the current page is proposed under the
    // number the user types.
    edtInicio->setText(QString::number(Modelo.Vista.PaginaAtual + 1));
    rbtInicio->setChecked(true);
    RadioButtonClick(rbtInicio);
}

void TfrmCopiarSlid::RadioButtonClick(QRadioButton* botao) {
    // The first edit stays enabled in both choices because it holds the start of a range as well
    // as the single page.
    edtFinal->setEnabled(rbtFinal->isChecked());
    (botao == rbtFinal ? edtFinal : edtInicio)->setFocus();
}

bool TfrmCopiarSlid::LerPagina(QLineEdit* edit, int& pagina) {
    // The number is stored even when it is refused, so callers must go by the return value. With
    // 10 pages, 1 and 10 pass while 0 and 11 do not.
    pagina = ConverterTextoEmInteiro(edit->text().trimmed());
    if (pagina >= 1 && pagina <= QuantidadeDePaginas()) return true;
    edit->selectAll();
    edit->setFocus();
    return false;
}

void TfrmCopiarSlid::bbtOkClick() {
    int primeira = 0;
    int ultima = 0;
    if (!LerPagina(edtInicio, primeira)) return;
    // The second number is read only when the range is chosen; otherwise a leftover value in the
    // disabled edit could block OK.
    if (rbtFinal->isChecked() && !LerPagina(edtFinal, ultima)) return;
    if (!rbtFinal->isChecked()) ultima = primeira;
    // A range typed backwards is accepted: 8 to 3 becomes 3 to 8. The progress range and the
    // operations rely on the first page not being above the last.
    if (ultima < primeira) std::swap(primeira, ultima);
    // Disabling the controls, both buttons included, keeps a second click from starting another
    // operation while this one runs. They are not enabled again because accept closes the dialog.
    for (QWidget* controle : findChildren<QWidget*>()) controle->setEnabled(false);
    // Pages 3 to 8 give the range 0 to 5, and QProgressBar ignores a step beyond its maximum. A
    // single page gives 0 to 0, which Qt draws as a busy indicator.
    PBar1->setRange(0, ultima - primeira);
    PBar1->setValue(0);
    // Resultado must be set before accept. It may be empty here, when the user backs out of
    // sending, and the caller then sees that nothing was done.
    Resultado = Executar(primeira - 1, ultima - 1);
    accept();
}

QString TfrmCopiarSlid::Executar(int primeira, int ultima) {
    const TAvancoDePagina avanco = [this] { PBar1->setValue(PBar1->value() + 1); };
    const TVinculo vinculo = chkCompartilhar->isChecked() ? TVinculo::Vinculado : TVinculo::Proprio;
    switch (modo_) {
        case CopiarObjetos:
            return DuplicarObjetoSel(estado_, TSnapshot::Guardar, vinculo, primeira, ultima,
                                     avanco);
        case CopiarPagina:
            return DuplicarObjetoSlide(estado_, TSnapshot::Guardar, vinculo, primeira, ultima,
                                       avanco);
        case BorrarPaginas:
            return RemoverObjSlide(estado_, TSnapshot::Guardar, primeira, ultima, avanco);
        // Takes EnviarPaginas and the modes above it.
        default:
            return EnviarSlidesParaOutroProjeto(primeira, ultima);
    }
}

QString TfrmCopiarSlid::EnviarSlidesParaOutroProjeto(int primeira, int ultima) {
    const QString alvo = ExibirSeletorDeArquivos(
        QStringLiteral("Seleccionar Proyecto"), SeletorAbrir, false, 0,
        TextoDoFiltroDeArquivo(FiltroDeProjetos), QString(), PastasDoPrograma.PastaDeProjetos);
    if (alvo.isEmpty()) return QString();
    const QString pergunta =
        QStringLiteral(
            "¿Usted quiere agregar al proyecto %1\rlas páginas entre %2 y %3 de este "
            "proyecto?")
            .arg(paths::fileName(alvo))
            .arg(primeira + 1)
            .arg(ultima + 1);
    if (ExibirMensagem(QStringLiteral("Atención"), pergunta, TTipoDeMensagem::PerguntaSimNao) !=
        TRespostaDaMensagem::Sim)
        return QString();
    (void)EnviarPaginasParaProjeto(alvo, primeira, ultima,
                                   [this] { PBar1->setValue(PBar1->value() + 1); });
    // Reached only after a file was chosen and the question answered with yes; both earlier exits
    // return an empty text.
    return NomeDaPagina;
}

void TfrmCopiarSlid::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// The cancel button, Escape and the window's close button end here. The code 2 differs from
// QDialog::Accepted, so ExibirCopiaDePaginas treats it as a cancel.
void TfrmCopiarSlid::reject() { done(2); }

QString ExibirCopiaDePaginas(TEstadoDoEditor& estado, int modo) {
    platform::setBusyCursor(true);
    TfrmCopiarSlid form(estado, modo);
    platform::setBusyCursor(false);
    if (ExecutarDialogo(form, QString::fromUtf8(TextosDoModo(modo).Titulo)) != QDialog::Accepted)
        return QString();
    return form.Resultado;
}

}  // namespace editor
