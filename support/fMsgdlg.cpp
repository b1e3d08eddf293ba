/*
 * Runs the modal message box and the input box, both built on one dialog class, and supplies the
 * button look that other dialogs can install. ExibirMensagem and SolicitarValor each create a
 * form, lay it out with its Preparar method, describe it through Pergunta and hand both to the
 * modal host, whose result becomes the answer. The order matters, because Pergunta reads texts and
 * results that the layout step stored in the widgets and in resultados_. Captions come from the
 * global LegendasDosBotoes at layout time, so they must be set before a box is prepared.
 */
#include "support/fMsgdlg.h"

#include "platform/pointer.h"
#include "platform/rtl.h"
#include "platform/screen.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

TLegendasDosBotoes LegendasDosBotoes;

namespace {

const QString FonteDoForm = QStringLiteral("MS Sans Serif");
constexpr int LarguraMinima = 320;
constexpr int LarguraDoBotao = 89;
constexpr int AlturaDoBotao = 28;
constexpr int TopoDoBotao = 104;
constexpr int EspacoEntreBotoes = 10;
constexpr int MargemDaEntrada = 16;
constexpr int DeslocamentoDaSombra = 3;

const QColor CorConfirmar = QColor(0x00, 0xFF, 0x00);  // lime
const QColor CorCancelar = QColor(0xFF, 0x00, 0x00);
const QColor CorNormal = Qt::black;

// Lines of a message end at CR, with or without LF.
QString TextoDoRotulo(QString texto) {
    // CR LF has to go first: replacing lone CRs before it would turn each pair into two line feeds
    // and show an empty line between the lines.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    return texto;
}

}  // namespace

// A single "&" is dropped, and of a doubled one the second is kept and skipped over, so "A&&B"
// gives "A&B". An "&" at the very end has no partner and is dropped too.
QString LegendaSemAcelerador(const QString& legenda) {
    QString texto;
    for (qsizetype i = 0; i < legenda.size(); ++i) {
        if (legenda[i] == u'&') {
            if (i + 1 < legenda.size() && legenda[i + 1] == u'&') texto += legenda[++i];
            continue;
        }
        texto += legenda[i];
    }
    return texto;
}

// The size is in pixels, not points, to match the layouts here, which also count in pixels.
QFont FonteDosDialogos(int pixels, bool negrito) {
    QFont fonte(FonteDoForm);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

void DefinirLegendasDosBotoes(const QString& ok, const QString& cancelar, const QString& sim,
                              const QString& nao, const QString& repetir) {
    // All five captions are replaced together. A form already laid out keeps its old texts, since
    // DefinirBotao copies them into the buttons.
    LegendasDosBotoes = {ok, cancelar, sim, nao, repetir};
}

// --- shared button look ----------------------------------------------------------

void DesenharSombraDoBotao(QPainter& canvas, const QWidget& botao, int deslocamento,
                           const QColor& cor) {
    // Button slots that a message kind leaves unused are hidden and must not leave a shadow
    // behind.
    if (botao.isHidden()) return;
    // The brush is put back at the end because FormPaint draws several shadows with the same
    // painter.
    const QBrush pincel = canvas.brush();
    canvas.setBrush(cor);
    // 5 x 5 corner ellipses; the right and bottom edges stay inside the
    // moved bounds, as the button's own edges do.
    const QRect sombra = botao.geometry().translated(deslocamento, deslocamento);
    canvas.drawRoundedRect(sombra.adjusted(0, 0, -1, -1), 2.5, 2.5);
    canvas.setBrush(pincel);
}

namespace {

// The colour is worked out from the application's palette at the time of the call, not from the
// control's own palette, which an earlier call may have changed. It doesn't follow later changes,
// so call it again after enabling or disabling the control.
void AjustarCorDoControle(QWidget& controle, std::initializer_list<QPalette::ColorRole> papeis) {
    const QPalette aplicacao = QApplication::palette();
    const QColor cor =
        aplicacao.color(QPalette::Active, controle.isEnabled() ? QPalette::Base : QPalette::Button);
    QPalette paleta = controle.palette();
    for (QPalette::ColorRole papel : papeis) paleta.setColor(papel, cor);
    controle.setPalette(paleta);
}

}  // namespace

void AjustarCorDoEdit(QLineEdit& edit) { AjustarCorDoControle(edit, {QPalette::Base}); }

// A closed drop-down list shows its face in the button colour, so both get
// the colour.
void AjustarCorDoCombo(QComboBox& combo) {
    AjustarCorDoControle(combo, {QPalette::Base, QPalette::Button});
}

// The dialog becomes the QObject parent and so owns this object. The widgets to watch are
// collected here once; one added to the dialog later gets neither the filter nor mouse tracking.
TAparenciaDosBotoes::TAparenciaDosBotoes(QWidget& dialogo, QList<QAbstractButton*> confirmam,
                                         QList<QAbstractButton*> cancelam)
    : QObject(&dialogo), confirmam_(std::move(confirmam)), cancelam_(std::move(cancelam)) {
    QList<QWidget*> partes = dialogo.findChildren<QWidget*>();
    // findChildren returns descendants only, so the dialog itself is added by hand; it is the
    // surface on which its direct buttons cast their shadows.
    partes.prepend(&dialogo);
    for (QWidget* parte : partes) {
        // Without tracking, Qt sends move events only while a mouse button is held down, and
        // hovering would go unnoticed.
        parte->setMouseTracking(true);
        parte->installEventFilter(this);
    }
}

// The Disabled colour group is left alone, so a disabled button keeps its greyed caption whatever
// the highlight.
void TAparenciaDosBotoes::Colorir(QAbstractButton* botao, const QColor& cor) {
    QPalette paleta = botao->palette();
    paleta.setColor(QPalette::Active, QPalette::ButtonText, cor);
    paleta.setColor(QPalette::Inactive, QPalette::ButtonText, cor);
    botao->setPalette(paleta);
}

// Every button of both lists is recoloured, which also clears the previous highlight. A null botao
// matches none of them and so turns all captions back to normal.
void TAparenciaDosBotoes::DestacarBotao(QAbstractButton* botao) {
    for (QAbstractButton* b : confirmam_) Colorir(b, b == botao ? CorConfirmar : CorNormal);
    for (QAbstractButton* b : cancelam_) Colorir(b, b == botao ? CorCancelar : CorNormal);
}

void TAparenciaDosBotoes::FormMouseMove() { DestacarBotao(nullptr); }

void TAparenciaDosBotoes::FormPaint(QPainter& canvas, const QWidget* superficie) const {
    // A button's geometry is relative to its parent, so its shadow is right only on the parent's
    // own canvas.
    for (const QList<QAbstractButton*>* grupo : {&confirmam_, &cancelam_})
        for (const QAbstractButton* b : *grupo)
            if (b->parentWidget() == superficie)
                DesenharSombraDoBotao(canvas, *b, DeslocamentoDaSombra, Qt::black);
}

bool TAparenciaDosBotoes::eventFilter(QObject* objeto, QEvent* evento) {
    QWidget* parte = qobject_cast<QWidget*>(objeto);
    if (!parte) return false;
    if (evento->type() == QEvent::Paint) {
        // The parent paints before its children, so only the band right of
        // and below each button stays visible.
        QPainter canvas(parte);
        FormPaint(canvas, parte);
    } else if (evento->type() == QEvent::MouseMove) {
        // A move that a child left unhandled reaches its parent too; it
        // belongs to the child alone.
        const QPoint ponto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        // Without this check, a move over a button that goes on to the dialog would run
        // FormMouseMove there and blacken the caption just highlighted.
        if (parte->childAt(ponto)) return false;
        auto* botao = qobject_cast<QAbstractButton*>(parte);
        if (botao && (confirmam_.contains(botao) || cancelam_.contains(botao)))
            DestacarBotao(botao);
        else
            FormMouseMove();
    }
    // Nothing is swallowed: the widget still gets its paint and move events after the filter.
    return false;
}

// --- the form ---------------------------------------------------------------------

namespace {

enum class Icone { Pergunta, Aviso, Informacao, Erro };
// What a button control carries.
enum Botao : int { N, OK, CANC, SIM, NAO, REP };

}  // namespace

// Creates all the controls that either box can need; the Preparar methods later choose, place and
// size them. The form's font is set first because the edit field's bold font is copied from it.
TfrmMsgDlg::TfrmMsgDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFont(FonteDosDialogos(11, false));
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, Qt::black);
    setPalette(paleta);

    // The four icons share one position and start hidden; PrepararMensagem shows the one that its
    // kind calls for.
    const auto icone = [this](const char* nome, QStyle::StandardPixmap figura) {
        auto* img = new QLabel(this);
        img->setObjectName(QLatin1String(nome));
        img->setGeometry(16, 16, 32, 32);
        img->setPixmap(style()->standardIcon(figura).pixmap(32, 32));
        img->hide();
        return img;
    };
    imgConfirm = icone("imgConfirm", QStyle::SP_MessageBoxQuestion);
    imgAviso = icone("imgAviso", QStyle::SP_MessageBoxWarning);
    imgInform = icone("imgInform", QStyle::SP_MessageBoxInformation);
    imgErro = icone("imgErro", QStyle::SP_MessageBoxCritical);

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setTextFormat(Qt::PlainText);  // "&" and "<" show as typed
    lblMsg->setFont(FonteDosDialogos(12, true));
    lblMsg->move(64, 16);

    edtValor = new QLineEdit(this);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    // Only the height of 21 lasts; PrepararEntrada sets position and width anew from the prompt's
    // size.
    edtValor->setGeometry(16, 72, 281, 21);
    QFont negrito = font();
    negrito.setBold(true);
    edtValor->setFont(negrito);

    QPushButton** controles[] = {&bbtSim, &bbtNao, &bbtCanc};
    const char* nomes[] = {"bbtSim", "bbtNao", "bbtCanc"};
    for (int i = 0; i < 3; ++i) {
        auto* botao = new QPushButton(this);
        botao->setObjectName(QLatin1String(nomes[i]));
        botao->setGeometry(16 + i * (LarguraDoBotao + EspacoEntreBotoes), TopoDoBotao,
                           LarguraDoBotao, AlturaDoBotao);
        botao->setFont(FonteDosDialogos(11, true));
        // The result is read at the click, not here, so the connection can be made before
        // DefinirBotao has filled resultados_.
        connect(botao, &QPushButton::clicked, this, [this, i] { done(resultados_[i]); });
        *controles[i] = botao;
    }
    // Enter typed in the edit field reaches the dialog, which then clicks this default button.
    bbtSim->setDefault(true);
    // Has to come after the last widget is created, because the constructor takes its list of
    // children at once. The hover colour belongs to the control, not to what it carries: bbtSim
    // turns lime even when it shows Repetir.
    aparencia_ = new TAparenciaDosBotoes(*this, {bbtSim}, {bbtNao, bbtCanc});
}

namespace {

// One row per message kind. The kind's number is the row index, so the order of the rows must
// follow the enum.
struct TFormaDaMensagem {
    // In a two-button yes/no kind, No takes the third slot rather than the second, so Esc, which
    // clicks bbtCanc, answers No.
    Botao Botoes[3];  // what bbtSim, bbtNao and bbtCanc carry
    Icone Figura;
    bool FocoNoCancelar;  // Enter answers Cancel or No
};

// By TTipoDeMensagem.
const TFormaDaMensagem Tipos[13] = {
    {{SIM, NAO, CANC}, Icone::Pergunta, false}, {{SIM, NAO, CANC}, Icone::Aviso, false},
    {{REP, N, CANC}, Icone::Aviso, false},      {{REP, N, CANC}, Icone::Erro, true},
    {{OK, N, N}, Icone::Aviso, false},          {{OK, N, N}, Icone::Informacao, false},
    {{OK, N, N}, Icone::Erro, false},           {{SIM, N, NAO}, Icone::Pergunta, false},
    {{SIM, N, NAO}, Icone::Aviso, true},        {{SIM, N, NAO}, Icone::Informacao, false},
    {{SIM, N, NAO}, Icone::Erro, true},         {{OK, N, CANC}, Icone::Aviso, true},
    {{OK, N, CANC}, Icone::Informacao, false},
};
// Kinds are validated by the callers; anything else is shown as a plain
// information box rather than read out of the table.
constexpr int TipoSeguro = int(TTipoDeMensagem::Informacao);

struct TDadosDoBotao {
    // A pointer to the member rather than a text, so the caption is looked up in LegendasDosBotoes
    // each time a button is laid out.
    QString TLegendasDosBotoes::*Legenda;
    int Resultado;
    QStyle::StandardPixmap Glifo;
};
using enum TRespostaDaMensagem;
// Indexed by Botao, so the order must follow that enum: SIM is 3 and picks the entry with result
// 6. The null caption of N must never be followed; DefinirBotao returns before it would be.
const TDadosDoBotao Botoes[] = {
    {nullptr, 0, QStyle::SP_CustomBase},  // N: hidden
    {&TLegendasDosBotoes::Ok, int(Ok), QStyle::SP_DialogOkButton},
    {&TLegendasDosBotoes::Cancelar, int(Cancelar), QStyle::SP_DialogCancelButton},
    {&TLegendasDosBotoes::Sim, int(Sim), QStyle::SP_DialogYesButton},
    {&TLegendasDosBotoes::Nao, int(Nao), QStyle::SP_DialogNoButton},
    {&TLegendasDosBotoes::Repetir, int(Repetir), QStyle::SP_BrowserReload},
};

}  // namespace

// Gives one of the three controls its caption, icon, result and place in the centred row. The form
// must already have its final width, since the row is centred in it.
void TfrmMsgDlg::DefinirBotao(QPushButton* controle, int botao, int posicao, int quantos,
                              int topo) {
    // The same numbering as in the constructor's loop, whose click handlers read resultados_ by
    // it.
    const int indice = controle == bbtSim ? 0 : controle == bbtNao ? 1 : 2;
    const TDadosDoBotao& dados = Botoes[botao];
    resultados_[indice] = dados.Resultado;
    if (botao == N) {
        controle->hide();
        return;
    }
    const int passo = LarguraDoBotao + EspacoEntreBotoes;
    // Each button counts with its gap. In a form 320 wide, two buttons take 2 * 99 = 198, so they
    // start at (320 - 198) / 2 = 61 and at 160.
    const int primeiro = rtl::divTrunc(width() - quantos * passo, 2);
    controle->setText(LegendasDosBotoes.*dados.Legenda);
    controle->setIcon(style()->standardIcon(dados.Glifo));
    controle->move(primeiro + posicao * passo, topo);
    controle->show();
}

void TfrmMsgDlg::PrepararMensagem(const QString& titulo, const QString& texto,
                                  TTipoDeMensagem tipo) {
    // The corrected index is what gets stored, because BotaoComFoco looks it up in the table again
    // later; kinds -1 and 13 both become 5.
    tipo_ = int(tipo) >= 0 && int(tipo) < int(std::size(Tipos)) ? int(tipo) : TipoSeguro;
    modoEntrada_ = false;
    const TFormaDaMensagem& k = Tipos[tipo_];

    lblMsg->move(64, 16);
    lblMsg->setText(TextoDoRotulo(texto));
    lblMsg->adjustSize();
    lblMsg->show();
    edtValor->hide();
    setWindowTitle(titulo);

    // The label measures its lines in the font it draws them in.
    const int topo = lblMsg->y() + lblMsg->height() + 20;
    // A label 400 wide and 30 high gives a width of 400 + 2 * 64 = 528, buttons at 16 + 30 + 20 =
    // 66 and a height of 66 + 56 + 15 = 137.
    setFixedSize(std::max(LarguraMinima, lblMsg->width() + 2 * lblMsg->x()),
                 topo + 2 * AlturaDoBotao + 15);

    const int quantos =
        int(std::count_if(std::begin(k.Botoes), std::end(k.Botoes), [](int b) { return b != N; }));
    QPushButton* controles[] = {bbtSim, bbtNao, bbtCanc};
    // Advances only for slots in use, so with {SIM, N, NAO} bbtCanc lands at position 1 and the
    // hidden bbtNao leaves no hole.
    int posicao = 0;
    for (int i = 0; i < 3; ++i) {
        DefinirBotao(controles[i], k.Botoes[i], posicao, quantos, topo);
        if (k.Botoes[i] != N) ++posicao;
    }
    // Must stay in the order of Icone, whose value is the index.
    QLabel* icones[] = {imgConfirm, imgAviso, imgInform, imgErro};
    icones[int(k.Figura)]->show();
    QApplication::beep();
    Centralizar();
}

// Lays out prompt, edit field and buttons from top to bottom, each placed from the measured height
// of the one above.
void TfrmMsgDlg::PrepararEntrada(const QString& titulo, const QString& prompt,
                                 const QString& valor) {
    modoEntrada_ = true;
    lblMsg->move(MargemDaEntrada, 16);
    lblMsg->setText(TextoDoRotulo(prompt));
    lblMsg->adjustSize();
    lblMsg->show();

    // The margins and the extra 4 are taken off again for the edit field: a prompt 400 wide gives
    // a form of 436 and a field of 400, a short one 320 and 284.
    const int larguraDoForm = std::max(LarguraMinima, lblMsg->width() + 2 * MargemDaEntrada + 4);
    const int topoDoEdit = lblMsg->y() + lblMsg->height() + 20;
    edtValor->setGeometry(MargemDaEntrada, topoDoEdit, larguraDoForm - 2 * MargemDaEntrada - 4,
                          edtValor->height());
    edtValor->setText(valor);
    edtValor->show();

    const int topo = topoDoEdit + edtValor->height() + 10;
    setFixedSize(larguraDoForm, topo + 2 * AlturaDoBotao + 15);
    setWindowTitle(titulo);
    // The form already has its size here, which DefinirBotao needs. OK goes to bbtSim and Cancel
    // to bbtCanc, so Enter and Esc work as in the message box.
    DefinirBotao(bbtSim, OK, 0, 2, topo);
    DefinirBotao(bbtNao, N, 0, 2, topo);
    DefinirBotao(bbtCanc, CANC, 1, 2, topo);
    Centralizar();
}

QPushButton* TfrmMsgDlg::BotaoComFoco() const {
    // Input mode is tested first because PrepararEntrada doesn't set tipo_. A row of Tipos with
    // FocoNoCancelar must fill its third slot, or the focus would go to a hidden button.
    return !modoEntrada_ && Tipos[tipo_].FocoNoCancelar ? bbtCanc : bbtSim;
}

platform::ModalPrompt TfrmMsgDlg::Pergunta() const {
    platform::ModalPrompt pergunta;
    pergunta.title = windowTitle();
    pergunta.text = lblMsg->text();
    QPushButton* padrao = BotaoComFoco();
    // BotaoComFoco returns only bbtSim or bbtCanc, hence index 0 or 2. For AvisoSimNao it is
    // bbtCanc carrying No, so the default result is 7.
    pergunta.defaultResult = resultados_[padrao == bbtSim ? 0 : 2];
    pergunta.defaultCaption = LegendaSemAcelerador(padrao->text());
    pergunta.isBox = true;
    pergunta.isInput = modoEntrada_;
    pergunta.initialText = modoEntrada_ ? edtValor->text() : QString();
    return pergunta;
}

// Uses the form's current size, so it comes last in both layouts.
void TfrmMsgDlg::Centralizar() {
    const QSize tela = platform::screen().size();
    move((tela.width() - width()) / 2, (tela.height() - height()) / 2);
}

void TfrmMsgDlg::FormShow() {
    platform::setBusyCursor(false);
    if (modoEntrada_)
        edtValor->setFocus();
    else
        BotaoComFoco()->setFocus();
}

void TfrmMsgDlg::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

// Esc answers through the cancel button only while it is there.
void TfrmMsgDlg::keyPressEvent(QKeyEvent* evento) {
    // A plain Esc must not reach QDialog, which would call reject() and answer Cancel even where
    // the button says No, or close a box that has only OK.
    if (evento->key() != Qt::Key_Escape || evento->modifiers() != Qt::NoModifier) {
        QDialog::keyPressEvent(evento);
        return;
    }
    // Clicking sends the answer through the button's own handler, so it is whatever bbtCanc
    // carries. With the button hidden, Esc does nothing.
    if (!bbtCanc->isHidden()) bbtCanc->click();
    evento->accept();
}

// The close box.
void TfrmMsgDlg::reject() { done(int(TRespostaDaMensagem::Cancelar)); }

// --- the two boxes ------------------------------------------------------------------

TRespostaDaMensagem ExibirMensagem(const QString& titulo, const QString& texto,
                                   TTipoDeMensagem tipo) {
    TfrmMsgDlg form;
    form.PrepararMensagem(titulo, texto, tipo);
    platform::setBusyCursor(false);
    // Cancelar can come back from any kind, even one with a single OK button, because the close
    // box goes through reject().
    return TRespostaDaMensagem(platform::modalHost().run(form, form.Pergunta()).result);
}

void SolicitarValor(const QString& titulo, const QString& prompt, QString& valor, bool& ok) {
    // Set first so that every answer other than OK can return at once with valor untouched.
    ok = false;
    TfrmMsgDlg form;
    form.PrepararEntrada(titulo, prompt, valor);
    const platform::ModalOutcome resposta = platform::modalHost().run(form, form.Pergunta());
    if (resposta.result != int(TRespostaDaMensagem::Ok)) return;
    ok = true;
    // If the form was really shown, the text is in its field, still alive here; otherwise the
    // modal host supplies it.
    valor = resposta.shown ? form.edtValor->text() : resposta.text;
}
