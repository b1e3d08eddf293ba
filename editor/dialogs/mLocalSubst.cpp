/*
 * Runs the find and replace window over the whole project. Each action takes a fresh criterion
 * from the controls and hands it to the search or replace functions, then has the caller's
 * mostrar_ show the object concerned. The field last found is kept in atual_, which links the
 * buttons: the search continues after it and the single replacement works on it. Substituicoes
 * adds up the replacements and is what ExibirLocalizarESubstituir returns.
 */
#include "editor/dialogs/mLocalSubst.h"

#include "core/mObjdef.h"
#include "editor/dialogs/mDialogos.h"
#include "support/fMsgdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <tuple>

namespace editor {

namespace {

const QString Titulo = QStringLiteral("Encontrar y Reemplazar");

// In the order of TAlvoDaBusca.
constexpr const char* NomesDosAlvos[] = {"Textos", "Hiperenlaces", "Fuentes"};

// Tuples compare from left to right: page, then order, then field, so (2, 5, 3) comes after (2, 5,
// 1) and before (4, 1, 0).
auto Posicao(const TOcorrencia& o) { return std::tuple(o.Pagina, o.Ordem, o.Campo); }

QString TextoDasSubstituicoes(int quantidade) {
    return quantidade == 1 ? QStringLiteral("1 reemplazo realizado.")
                           : QStringLiteral("%1 reemplazos realizados.").arg(quantidade);
}

}  // namespace

// The editor state is held by reference and must outlive the dialog; the callback is kept as the
// dialog's own copy.
TfrmLocalSubst::TfrmLocalSubst(TEstadoDoEditor& estado, TMostrarObjeto mostrar, QWidget* parent)
    : QDialog(parent), estado_(estado), mostrar_(std::move(mostrar)) {
    setObjectName(QStringLiteral("frmLocalSubst"));
    setWindowTitle(Titulo);
    setFont(FonteDosDialogos(11, false));
    setFixedSize(440, 150);
    cmbAlvo = Controle<QComboBox>(this, "cmbAlvo", {110, 12, 180, 21});
    for (const char* alvo : NomesDosAlvos) cmbAlvo->addItem(QString::fromUtf8(alvo));
    edtProcurar = Controle<QLineEdit>(this, "edtProcurar", {110, 42, 180, 21});
    edtSubstituir = Controle<QLineEdit>(this, "edtSubstituir", {110, 72, 180, 21});
    Rotulo(this, "Buscar &en:", {12, 12, 96, 21}, cmbAlvo);
    Rotulo(this, "&Buscar:", {12, 42, 96, 21}, edtProcurar);
    Rotulo(this, "Reemplazar &con:", {12, 72, 96, 21}, edtSubstituir);
    chkMaiusculas = Controle<QCheckBox>(this, "chkMaiusculas", {12, 110, 278, 21});
    chkMaiusculas->setText(QStringLiteral("Coincidir &mayúsculas y minúsculas"));
    const struct {
        // A reference to the class member, so the loop below fills btnProximo and its companions;
        // they must not be used before it has run.
        QPushButton*& botao;
        const char* nome;
        const char* legenda;
    } botoes[] = {{btnProximo, "btnProximo", "Buscar &siguiente"},
                  {btnSubstituir, "btnSubstituir", "&Reemplazar"},
                  {btnSubstituirTudo, "btnSubstituirTudo", "Reemplazar &todo"},
                  {btnFechar, "btnFechar", "Cerrar"}};
    int topo = 12;
    for (const auto& b : botoes) {
        b.botao = Controle<QPushButton>(this, b.nome, {300, topo, 128, 26});
        b.botao->setText(QString::fromUtf8(b.legenda));
        b.botao->setFont(FonteDosDialogos(11, true));
        topo += 32;
    }
    btnProximo->setDefault(true);
    // The text to find is typed first.
    edtProcurar->setFocus();
    new TAparenciaDosBotoes(*this, {btnProximo, btnSubstituir, btnSubstituirTudo}, {btnFechar});
    connect(btnProximo, &QPushButton::clicked, this, [this] { btnProximoClick(); });
    connect(btnSubstituir, &QPushButton::clicked, this, [this] { btnSubstituirClick(); });
    connect(btnSubstituirTudo, &QPushButton::clicked, this, [this] { btnSubstituirTudoClick(); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    connect(edtProcurar, &QLineEdit::textChanged, this, [this] { AtualizarBotoes(); });
    AtualizarBotoes();
}

TCriterioDeBusca TfrmLocalSubst::Criterio() const {
    // The list index is cast straight to the enumeration, so the entries of NomesDosAlvos and the
    // values of TAlvoDaBusca must change together.
    return {TAlvoDaBusca(cmbAlvo->currentIndex()), edtProcurar->text(), edtSubstituir->text(),
            chkMaiusculas->isChecked()};
}

// Nothing is searched for an empty text.
void TfrmLocalSubst::AtualizarBotoes() {
    // Spaces are not trimmed, so a single blank can be searched for.
    const bool texto = !edtProcurar->text().isEmpty();
    for (QPushButton* botao : {btnProximo, btnSubstituir, btnSubstituirTudo})
        botao->setEnabled(texto);
}

void TfrmLocalSubst::btnProximoClick() {
    // The search is repeated at each click, as the project or the criterion may have changed since
    // the last one.
    const QList<TOcorrencia> ocorrencias = LocalizarNoProjeto(Criterio());
    if (ocorrencias.isEmpty()) {
        atual_.reset();
        ExibirMensagem(Titulo, QStringLiteral("No se encontró \"%1\".").arg(edtProcurar->text()),
                       TTipoDeMensagem::Informacao);
        return;
    }
    // Takes the first entry strictly after atual_, which counts on the list being in the order of
    // Posicao. Comparing positions works even when the field last found no longer matches and has
    // left the list.
    const auto seguinte =
        std::find_if(ocorrencias.begin(), ocorrencias.end(), [this](const TOcorrencia& ocorrencia) {
            return atual_ ? Posicao(ocorrencia) > Posicao(*atual_)
                          : ocorrencia.Pagina >= Modelo.Vista.PaginaAtual;
        });
    // Past the last match the search wraps round, so a lone match is found again at each click.
    atual_ = seguinte == ocorrencias.end() ? ocorrencias.first() : *seguinte;
    estado_.ManterSelecao = false;
    mostrar_(atual_->Pagina, atual_->Objeto);
}

void TfrmLocalSubst::btnSubstituirClick() {
    // With nothing found yet the button only searches: the first click finds a field, the second
    // replaces in it.
    if (atual_) {
        const int quantidade = SubstituirNaOcorrencia(estado_, Criterio(), *atual_);
        Substituicoes += quantidade;
        if (quantidade > 0) mostrar_(atual_->Pagina, atual_->Objeto);
    }
    // atual_ still marks the field just changed, so the search moves past it. Replacing "a" with
    // "aa" therefore does not stop at the same field again unless the search wraps round.
    btnProximoClick();
}

void TfrmLocalSubst::btnSubstituirTudoClick() {
    const int quantidade = SubstituirNoProjeto(estado_, Criterio());
    Substituicoes += quantidade;
    // The remembered position is dropped, so the next search starts from the current page.
    atual_.reset();
    mostrar_(Modelo.Vista.PaginaAtual, Modelo.Vista.ObjetoSelecionado);
    ExibirMensagem(Titulo, TextoDasSubstituicoes(quantidade), TTipoDeMensagem::Informacao);
}

int ExibirLocalizarESubstituir(TEstadoDoEditor& estado, const TMostrarObjeto& mostrar) {
    TfrmLocalSubst form(estado, mostrar);
    // The dialog's result is ignored: replacements are already made when it closes, however that
    // happens.
    ExecutarDialogo(form, Titulo);
    return form.Substituicoes;
}

}  // namespace editor
