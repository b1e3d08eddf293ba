#include "core/presentation/mPlaypesq.h"

#include "core/mObjdef.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mObjservObjetos.h"
#include "platform/modal.h"
#include "platform/pointer.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

#include <algorithm>

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

TUltimaPesquisa UltimaPesquisa;

namespace {

constexpr int TamanhoMaximoDoTexto = 100;

QPushButton* CriarBotao(QWidget* pai, const char* nome) {
    auto* botao = new QPushButton(pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setFont(FonteDosDialogos(11, true));
    return botao;
}

}  // namespace

TfrmPlayPesq::TfrmPlayPesq(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlayPesq"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(FonteDosDialogos());
    bevMain = new QFrame(this);
    bevMain->setObjectName(QStringLiteral("bevMain"));
    bevMain->setFrameShape(QFrame::Box);
    bevMain->setFrameShadow(QFrame::Sunken);
    lblPesq = new QLabel(this);
    lblPesq->setObjectName(QStringLiteral("lblPesq"));
    edtPesq = new QLineEdit(this);
    edtPesq->setObjectName(QStringLiteral("edtPesq"));
    edtPesq->setMaxLength(TamanhoMaximoDoTexto);
    lblPesq->setBuddy(edtPesq);
    rdgDirecao = new QGroupBox(this);
    rdgDirecao->setObjectName(QStringLiteral("rdgDirecao"));
    auto* colunas = new QHBoxLayout(rdgDirecao);
    rdbPrincipio = new QRadioButton(rdgDirecao);
    rdbPonto = new QRadioButton(rdgDirecao);
    colunas->addWidget(rdbPrincipio);
    colunas->addWidget(rdbPonto);
    bbtOk = CriarBotao(this, "bbtOk");
    bbtCancel = CriarBotao(this, "bbtCancel");
    bbtOk->setDefault(true);
    connect(bbtOk, &QPushButton::clicked, this, &TfrmPlayPesq::bbtOkClick);
    connect(bbtCancel, &QPushButton::clicked, this, &QDialog::reject);
    aparencia_ = new TAparenciaDosBotoes(*this, {bbtOk}, {bbtCancel});
    FormShow();
}

void TfrmPlayPesq::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    edtPesq->setFocus();
}

void TfrmPlayPesq::paintEvent(QPaintEvent* evento) {
    QDialog::paintEvent(evento);
    QPainter canvas(this);
    aparencia_->FormPaint(canvas, this);
}

void TfrmPlayPesq::FormShow() {
    setWindowTitle(QStringLiteral("Encontrar Texto"));
    lblPesq->setText(QString::fromUtf8(RegrasDoPrograma.RotuloDaPesquisa));
    Dispor();
    rdgDirecao->setTitle(QStringLiteral(" Encontrar "));
    rdbPrincipio->setText(QStringLiteral("Del pri&ncipio"));
    rdbPonto->setText(QStringLiteral("De este p&unto"));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    edtPesq->setText(UltimaPesquisa.UltimoTextoProcurado);
    (UltimaPesquisa.UltimaOrigemDaProcura == 1 ? rdbPonto : rdbPrincipio)->setChecked(true);
}

// The form is laid out for a prompt of 332 pixels; a prompt that the font
// draws wider widens the form, so that it is never cut.
void TfrmPlayPesq::Dispor() {
    constexpr int LarguraDoRotulo = 332;
    const int mais = std::max(0, lblPesq->sizeHint().width() - LarguraDoRotulo);
    setFixedSize(366 + mais, 180);
    bevMain->setGeometry(8, 8, 350 + mais, 124);
    lblPesq->setGeometry(18, 16, LarguraDoRotulo + mais, 16);
    edtPesq->setGeometry(18, 36, 330 + mais, 21);
    rdgDirecao->setGeometry(18, 66, 330 + mais, 56);
    bbtOk->setGeometry(170 + mais, 142, 89, 28);
    bbtCancel->setGeometry(269 + mais, 142, 89, 28);
}

void TfrmPlayPesq::bbtOkClick() {
    Procurar();
    accept();
}

void TfrmPlayPesq::Procurar() {
    const QString texto = RemoverEspacosDosLados(edtPesq->text());
    if (texto.isEmpty()) return;
    const int origem = rdbPonto->isChecked() ? 1 : 0;
    UltimaPesquisa = {texto, origem};
    const int pagina = ProcurarTextoNasPaginas(texto, origem == 1 ? -1 : 1);
    if (pagina == 0) {
        ExibirMensagem(QStringLiteral("Atención"),
                       QStringLiteral("Ninguna ocurrencia fue hallada en este proyecto."),
                       TTipoDeMensagem::Informacao);
        return;
    }
    Apresentacao.PaginaMudou = pagina - 1 != Modelo.Vista.PaginaAtual;
    Modelo.Vista.PaginaAtual = pagina - 1;
    SolicitarPreparacaoDaPagina();
}

bool ExibirCaixaDePesquisa() {
    std::optional<TfrmPlayPesq> form;
    {
        platform::BusyCursor ampulheta;
        form.emplace();
    }
    platform::ModalPrompt pergunta;
    pergunta.title = form->windowTitle();
    pergunta.text = form->lblPesq->text();
    pergunta.defaultResult = QDialog::Accepted;
    pergunta.defaultCaption = LegendaSemAcelerador(form->bbtOk->text());
    pergunta.isBox = true;
    pergunta.isInput = true;
    pergunta.initialText = form->edtPesq->text();
    const platform::ModalOutcome resposta = platform::modalHost().run(*form, pergunta);
    if (resposta.result != QDialog::Accepted) return false;
    if (!resposta.shown) {
        // Answered without the form: the answer's text is what was typed.
        form->edtPesq->setText(resposta.text);
        form->Procurar();
    }
    return true;
}
