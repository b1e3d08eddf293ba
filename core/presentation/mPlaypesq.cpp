#include "core/presentation/mPlaypesq.h"

#include "core/mObjdef.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mObjservObjetos.h"
#include "platform/modal.h"
#include "platform/pointer.h"
#include "support/fMsgdlg.h"
#include "support/fStrlib.h"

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

QPushButton* CriarBotao(QWidget* pai, const char* nome, QRect limites) {
    auto* botao = new QPushButton(pai);
    botao->setObjectName(QLatin1String(nome));
    botao->setGeometry(limites);
    botao->setFont(FonteDosDialogos(11, true));
    return botao;
}

}  // namespace

TfrmPlayPesq::TfrmPlayPesq(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPlayPesq"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(366, 180);
    setFont(FonteDosDialogos());
    bevMain = new QFrame(this);
    bevMain->setObjectName(QStringLiteral("bevMain"));
    bevMain->setFrameShape(QFrame::Box);
    bevMain->setFrameShadow(QFrame::Sunken);
    bevMain->setGeometry(8, 8, 350, 124);
    lblPesq = new QLabel(this);
    lblPesq->setObjectName(QStringLiteral("lblPesq"));
    // Two lines: the caption is the program's and may be long.
    lblPesq->setGeometry(18, 10, 332, 26);
    lblPesq->setWordWrap(true);
    edtPesq = new QLineEdit(this);
    edtPesq->setObjectName(QStringLiteral("edtPesq"));
    edtPesq->setGeometry(18, 36, 330, 21);
    edtPesq->setMaxLength(TamanhoMaximoDoTexto);
    lblPesq->setBuddy(edtPesq);
    rdgDirecao = new QGroupBox(this);
    rdgDirecao->setObjectName(QStringLiteral("rdgDirecao"));
    rdgDirecao->setGeometry(18, 66, 330, 56);
    auto* colunas = new QHBoxLayout(rdgDirecao);
    rdbPrincipio = new QRadioButton(rdgDirecao);
    rdbPonto = new QRadioButton(rdgDirecao);
    colunas->addWidget(rdbPrincipio);
    colunas->addWidget(rdbPonto);
    bbtOk = CriarBotao(this, "bbtOk", QRect(170, 142, 89, 28));
    bbtCancel = CriarBotao(this, "bbtCancel", QRect(269, 142, 89, 28));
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
    rdgDirecao->setTitle(QStringLiteral(" Encontrar "));
    rdbPrincipio->setText(QStringLiteral("Del pri&ncipio"));
    rdbPonto->setText(QStringLiteral("De este p&unto"));
    bbtOk->setText(QStringLiteral("&Aceptar"));
    bbtCancel->setText(QStringLiteral("&Cancelar"));
    edtPesq->setText(UltimaPesquisa.UltimoTextoProcurado);
    (UltimaPesquisa.UltimaOrigemDaProcura == 1 ? rdbPonto : rdbPrincipio)->setChecked(true);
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
    TEstadoDaApresentacao& a = Apresentacao;
    a.PaginaMudou = pagina - 1 != Modelo.Vista.PaginaAtual;
    a.NavegacaoSolicitada = true;
    a.PrepararPaginaPendente = true;
    Modelo.Vista.PaginaAtual = pagina - 1;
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
