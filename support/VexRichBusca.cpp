#include "support/VexRichBusca.h"

#include "support/VexRichControle.h"
#include "support/fMsgdlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

TfrmBuscaRichEdit::TfrmBuscaRichEdit(Modo modo, QWidget* parent) : QDialog(parent), modo_(modo) {
    const bool substituir = modo == Modo::Substituir;
    setWindowTitle(substituir ? QStringLiteral("Reemplazar") : QStringLiteral("Buscar"));
    setModal(false);
    setFont(FonteDosDialogos());
    setFixedSize(460, substituir ? 150 : 104);

    auto rotulo = [this](const QString& texto, int topo, QLineEdit* companheiro) {
        auto* lbl = new QLabel(texto, this);
        lbl->setGeometry(8, topo + 3, 100, 13);
        lbl->setBuddy(companheiro);
    };
    edtProcurar = new QLineEdit(this);
    edtProcurar->setObjectName("edtProcurar");
    edtProcurar->setGeometry(110, 8, 170, 21);
    rotulo(QStringLiteral("&Buscar:"), 8, edtProcurar);
    int topo = 36;
    if (substituir) {
        edtSubstituir = new QLineEdit(this);
        edtSubstituir->setObjectName("edtSubstituir");
        edtSubstituir->setGeometry(110, topo, 170, 21);
        rotulo(QStringLiteral("Reem&plazar con:"), topo, edtSubstituir);
        topo += 28;
    }
    chkPalavraInteira = new QCheckBox(QStringLiteral("Sólo palabras &completas"), this);
    chkPalavraInteira->setObjectName("chkPalavraInteira");
    chkPalavraInteira->setGeometry(8, topo + 8, 240, 17);
    chkMaiusculas = new QCheckBox(QStringLiteral("Coincidir &mayúsculas y minúsculas"), this);
    chkMaiusculas->setObjectName("chkMaiusculas");
    chkMaiusculas->setGeometry(8, topo + 30, 240, 17);
    if (!substituir) {
        rbtAcima = new QRadioButton(QStringLiteral("&Arriba"), this);
        rbtAcima->setObjectName("rbtAcima");
        rbtAcima->setGeometry(256, topo + 8, 72, 17);
        rbtAbaixo = new QRadioButton(QStringLiteral("Aba&jo"), this);
        rbtAbaixo->setObjectName("rbtAbaixo");
        rbtAbaixo->setGeometry(256, topo + 30, 72, 17);
        rbtAbaixo->setChecked(true);
    }

    auto botao = [this](const QString& texto, const char* nome, int topoDoBotao) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nome);
        b->setGeometry(336, topoDoBotao, 116, 23);
        b->setAutoDefault(false);
        return b;
    };
    bbtProcurar = botao(QStringLiteral("Buscar &siguiente"), "bbtProcurar", 8);
    bbtProcurar->setDefault(true);
    int topoDoBotao = 36;
    if (substituir) {
        bbtSubstituir = botao(QStringLiteral("&Reemplazar"), "bbtSubstituir", topoDoBotao);
        bbtSubstituirTudo =
            botao(QStringLiteral("Reemplazar &todo"), "bbtSubstituirTudo", topoDoBotao + 28);
        topoDoBotao += 56;
    }
    bbtCancelar = botao(QStringLiteral("Cancelar"), "bbtCancelar", topoDoBotao);

    connect(bbtProcurar, &QPushButton::clicked, this, [this] {
        if (OnProcurar) OnProcurar();
    });
    if (substituir) {
        connect(bbtSubstituir, &QPushButton::clicked, this, [this] {
            if (OnSubstituir) OnSubstituir();
        });
        connect(bbtSubstituirTudo, &QPushButton::clicked, this, [this] {
            if (OnSubstituirTudo) OnSubstituirTudo();
        });
    }
    connect(bbtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    QList<QAbstractButton*> confirmam = {bbtProcurar};
    if (substituir) confirmam += {bbtSubstituir, bbtSubstituirTudo};
    aparencia_ = std::make_unique<TAparenciaDosBotoes>(*this, confirmam,
                                                       QList<QAbstractButton*>{bbtCancelar});
}

TfrmBuscaRichEdit::~TfrmBuscaRichEdit() = default;

TOpcoesDeBusca TfrmBuscaRichEdit::Opcoes() const {
    return {!rbtAcima || !rbtAcima->isChecked(), chkMaiusculas->isChecked(),
            chkPalavraInteira->isChecked()};
}

void TfrmBuscaRichEdit::hideEvent(QHideEvent* evento) {
    QDialog::hideEvent(evento);
    if (OnFechar) OnFechar();
}

void TfrmBuscaRichEdit::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    QPainter canvas(this);
    aparencia_->FormPaint(canvas, this);
}

// ------------------------------------------------------------ searches

TBuscaNoRichEdit::TBuscaNoRichEdit(TControleDeTextoRico& controle) : controle_(controle) {}

// The dialogs go with the control, which must hear no more of them.
TBuscaNoRichEdit::~TBuscaNoRichEdit() {
    for (TfrmBuscaRichEdit* dialogo : {busca_.get(), substituicao_.get()})
        if (dialogo) dialogo->OnFechar = nullptr;
}

TfrmBuscaRichEdit& TBuscaNoRichEdit::Criar(std::unique_ptr<TfrmBuscaRichEdit>& dialogo,
                                           TfrmBuscaRichEdit::Modo modo,
                                           const TfrmBuscaRichEdit* outro) {
    if (dialogo) return *dialogo;
    dialogo = std::make_unique<TfrmBuscaRichEdit>(modo, &controle_);
    TfrmBuscaRichEdit& d = *dialogo;
    if (outro) d.edtProcurar->setText(outro->edtProcurar->text());
    d.OnProcurar = [this, &d] { ProcurarDoDialogo(d); };
    d.OnSubstituir = [this, &d] { SubstituirDoDialogo(d); };
    d.OnSubstituirTudo = [this, &d] { SubstituirTudoDoDialogo(d); };
    d.OnFechar = [this] { controle_.CloseFindDialog(); };
    return d;
}

void TBuscaNoRichEdit::Mostrar(TfrmBuscaRichEdit& dialogo) {
    dialogo.show();
    dialogo.raise();
    dialogo.activateWindow();
    dialogo.edtProcurar->setFocus();
}

void TBuscaNoRichEdit::MostrarBusca(const QString& texto) {
    TfrmBuscaRichEdit& dialogo =
        Criar(busca_, TfrmBuscaRichEdit::Modo::Procurar, substituicao_.get());
    if (!texto.isEmpty()) dialogo.edtProcurar->setText(texto);
    Mostrar(dialogo);
}

void TBuscaNoRichEdit::MostrarSubstituicao(const QString& texto, const QString& substituto) {
    TfrmBuscaRichEdit& dialogo =
        Criar(substituicao_, TfrmBuscaRichEdit::Modo::Substituir, busca_.get());
    if (!texto.isEmpty()) dialogo.edtProcurar->setText(texto);
    if (!substituto.isEmpty()) dialogo.edtSubstituir->setText(substituto);
    Mostrar(dialogo);
}

bool TBuscaNoRichEdit::ProcurarDeNovo() {
    return !ultimoTexto_.isEmpty() && Procurar(ultimoTexto_, ultimasOpcoes_, true);
}

bool TBuscaNoRichEdit::Procurar(const QString& texto, TOpcoesDeBusca opcoes, bool reportar) {
    if (!texto.isEmpty()) {
        ultimoTexto_ = texto;
        ultimasOpcoes_ = opcoes;
    }
    const QTextCursor selecao = controle_.textCursor();
    QTextDocument::FindFlags bandeiras;
    if (!opcoes.ParaBaixo) bandeiras |= QTextDocument::FindBackward;
    if (opcoes.Maiusculas) bandeiras |= QTextDocument::FindCaseSensitively;
    if (opcoes.PalavraInteira) bandeiras |= QTextDocument::FindWholeWords;
    const int inicio = opcoes.ParaBaixo ? selecao.selectionEnd() : selecao.selectionStart();
    const QTextCursor achado =
        texto.isEmpty() ? QTextCursor() : controle_.document()->find(texto, inicio, bandeiras);
    if (achado.isNull()) {
        if (reportar) controle_.TextNotFound(texto);
        return false;
    }
    controle_.setTextCursor(achado);
    controle_.ensureCursorVisible();
    return true;
}

int TBuscaNoRichEdit::SubstituirTudo(const QString& texto, const QString& substituto,
                                     TOpcoesDeBusca opcoes) {
    if (texto.isEmpty()) return 0;
    opcoes.ParaBaixo = true;
    controle_.SuspenderEventos(true);
    QTextCursor agrupador(controle_.document());
    agrupador.beginEditBlock();
    int substituicoes = 0;
    // Each search starts after the text just put in, which stays selected,
    // so a replacement that holds the search text is not searched again.
    while (Procurar(texto, opcoes, false)) {
        controle_.SetSelText(substituto);
        ++substituicoes;
    }
    agrupador.endEditBlock();
    controle_.SuspenderEventos(false);
    if (substituicoes > 0) {
        controle_.Change();
        controle_.SelectionChange();
    } else {
        controle_.TextNotFound(texto);
    }
    return substituicoes;
}

void TBuscaNoRichEdit::Fechar(TfrmBuscaRichEdit& dialogo) {
    dialogo.hide();
    controle_.activateWindow();
    controle_.setFocus();
}

void TBuscaNoRichEdit::ProcurarDoDialogo(TfrmBuscaRichEdit& dialogo) {
    Procurar(dialogo.edtProcurar->text(), dialogo.Opcoes(), true);
    Fechar(dialogo);
}

void TBuscaNoRichEdit::SubstituirDoDialogo(TfrmBuscaRichEdit& dialogo) {
    if (Procurar(dialogo.edtProcurar->text(), dialogo.Opcoes(), true))
        controle_.SetSelText(dialogo.edtSubstituir->text());
    Fechar(dialogo);
}

void TBuscaNoRichEdit::SubstituirTudoDoDialogo(TfrmBuscaRichEdit& dialogo) {
    SubstituirTudo(dialogo.edtProcurar->text(), dialogo.edtSubstituir->text(), dialogo.Opcoes());
    Fechar(dialogo);
}
