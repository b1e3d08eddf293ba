/*
 * Drives the message and input boxes by three routes: the form built directly and shown without a
 * modal loop, the public calls answered by a fake host, and the same calls with a host that runs
 * the real form. Button captions and the modal host are process-wide state, so the fixture sets
 * and clears the captions, and the driving host registers itself only while it lives. The last
 * tests turn to what other dialogs share: the shadow under a button, caption colours under the
 * pointer and the colours of edit and combo fields.
 */
#include "support/fMsgdlg.h"

#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>

using testing_fakes::FakeModalHost;

namespace {

// The two tests that build no TfrmMsgDlg use plain TEST; the rest need the captions set here. The
// fake screen is built before SetUp and destroyed after TearDown, so it outlives the forms a test
// creates.
class MensagemTest : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirLegendasDosBotoes("&Aceptar", "&Cancelar", "&Sí", "&No", "&Repetir");
    }
    // Empties the global captions, so that a test running later in the same process does not
    // inherit these.
    void TearDown() override { LegendasDosBotoes = {}; }
    testing_fakes::FakeScreen tela{{1024, 768}};
};

// What one button slot should show and answer. A slot written {} has a null legenda and resultado
// 0; that 0 is not compared, because the loops over the slots skip a hidden button before they
// reach its result.
struct Visto {
    QString legenda;  // empty: hidden
    int resultado;
};

struct TipoEsperado {
    int tipo;
    Visto sim, nao, canc;
    const char* icone;
    const char* foco;
};

// Slots are places, not meanings: bbtSim may carry Sí, Repetir or Aceptar, and in kinds 7 to 10 it
// is bbtCanc that carries No with result 7. Hence Esc answers 7 in kind 8 but 2 in kind 0, where
// bbtCanc is Cancelar. The tipo column is cast straight to TTipoDeMensagem, so it must follow the
// values of that enum.
const TipoEsperado Tipos[] = {
    {0, {"&Sí", 6}, {"&No", 7}, {"&Cancelar", 2}, "imgConfirm", "bbtSim"},
    {1, {"&Sí", 6}, {"&No", 7}, {"&Cancelar", 2}, "imgAviso", "bbtSim"},
    {2, {"&Repetir", 4}, {}, {"&Cancelar", 2}, "imgAviso", "bbtSim"},
    {3, {"&Repetir", 4}, {}, {"&Cancelar", 2}, "imgErro", "bbtCanc"},
    {4, {"&Aceptar", 1}, {}, {}, "imgAviso", "bbtSim"},
    {5, {"&Aceptar", 1}, {}, {}, "imgInform", "bbtSim"},
    {6, {"&Aceptar", 1}, {}, {}, "imgErro", "bbtSim"},
    {7, {"&Sí", 6}, {}, {"&No", 7}, "imgConfirm", "bbtSim"},
    {8, {"&Sí", 6}, {}, {"&No", 7}, "imgAviso", "bbtCanc"},
    {9, {"&Sí", 6}, {}, {"&No", 7}, "imgInform", "bbtSim"},
    {10, {"&Sí", 6}, {}, {"&No", 7}, "imgErro", "bbtCanc"},
    {11, {"&Aceptar", 1}, {}, {"&Cancelar", 2}, "imgAviso", "bbtCanc"},
    {12, {"&Aceptar", 1}, {}, {"&Cancelar", 2}, "imgInform", "bbtSim"},
};

// Tests walk this whole list rather than look up the expected icon alone, so a second icon left
// visible fails too.
const char* const Icones[] = {"imgConfirm", "imgAviso", "imgInform", "imgErro"};

// The lookup is by objectName and gives null when no such button exists.
QPushButton* Botao(QWidget& form, const char* nome) {
    return form.findChild<QPushButton*>(QLatin1String(nome));
}

// Shows the form as the modal host would and runs `acao` on it.
int Responder(TfrmMsgDlg& form, const std::function<void(TfrmMsgDlg&)>& acao) {
    form.show();
    // The application has no focus widget until one of its windows is active, and some actions
    // send their keys to that widget, so the action must wait for activation.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    acao(form);
    // -1 means that the action left the box open. It cannot be mistaken for an answer, as the ones
    // expected in these tests lie between 1 and 7.
    return form.isVisible() ? -1 : form.result();
}

}  // namespace

TEST_F(MensagemTest, EveryKindShowsItsButtonsIconAndFocus) {
    for (const TipoEsperado& k : Tipos) {
        SCOPED_TRACE(k.tipo);
        TfrmMsgDlg form;
        form.PrepararMensagem("Título", "Mensagem curta", TTipoDeMensagem(k.tipo));
        const std::pair<const char*, Visto> botoes[] = {
            {"bbtSim", k.sim}, {"bbtNao", k.nao}, {"bbtCanc", k.canc}};
        // The place of the first button depends on how many are visible, so they are counted
        // before any position is checked.
        const int quantos = int(std::count_if(std::begin(botoes), std::end(botoes),
                                              [](auto& b) { return !b.second.legenda.isEmpty(); }));
        int posicao = 0;
        for (const auto& [nome, visto] : botoes) {
            QPushButton* b = Botao(form, nome);
            ASSERT_TRUE(b);
            EXPECT_EQ(b->isHidden(), visto.legenda.isEmpty()) << nome;
            if (visto.legenda.isEmpty()) continue;
            EXPECT_EQ(b->text(), visto.legenda) << nome;
            // Visible buttons form a centred row at a pitch of 99, which is 89 of width and 10 of
            // gap. Three give x = 11, 110 and 209, since (320 - 297) / 2 is 11 in integers; two
            // give 61 and 160; one gives 110. posicao advances only for a visible button, so a
            // hidden one leaves no hole.
            EXPECT_EQ(b->geometry(), QRect((320 - quantos * 99) / 2 + posicao++ * 99,
                                           16 + form.lblMsg->height() + 20, 89, 28))
                << nome;
        }
        for (const char* icone : Icones)
            EXPECT_EQ(form.findChild<QLabel*>(icone)->isHidden(),
                      QLatin1String(icone) != QLatin1String(k.icone))
                << icone;
        EXPECT_TRUE(form.edtValor->isHidden());
        EXPECT_EQ(form.width(), 320);
        EXPECT_EQ(form.windowTitle(), "Título");

        Responder(form, [&](TfrmMsgDlg& f) {
            // Focus is read inside the action because it is settled only once the window is
            // active. Closing ends the pass; the answer is not checked here.
            EXPECT_EQ(f.focusWidget(), Botao(f, k.foco));
            f.close();
        });
    }
}

TEST_F(MensagemTest, EachButtonAnswersWithItsResult) {
    for (const TipoEsperado& k : Tipos) {
        const std::pair<const char*, Visto> botoes[] = {
            {"bbtSim", k.sim}, {"bbtNao", k.nao}, {"bbtCanc", k.canc}};
        for (const auto& [nome, visto] : botoes) {
            if (visto.legenda.isEmpty()) continue;
            TfrmMsgDlg form;
            form.PrepararMensagem("T", "M", TTipoDeMensagem(k.tipo));
            // The init capture nome = nome makes an ordinary copy, because C++17 does not let a
            // lambda capture a structured binding directly.
            EXPECT_EQ(Responder(form,
                                [&, nome = nome](TfrmMsgDlg& f) {
                                    QTest::mouseClick(Botao(f, nome), Qt::LeftButton);
                                }),
                      visto.resultado)
                << k.tipo << " " << nome;
        }
    }
}

// Esc answers with the result of bbtCanc and is ignored when that button is hidden, as in kind 4.
// Enter presses the button that has the focus: kind 8 starts on bbtCanc and gives 7, kind 12
// starts on bbtSim and gives 1.
TEST_F(MensagemTest, EscAndEnterFollowTheCancelButtonAndTheFocus) {
    struct Caso {
        int tipo;
        Qt::Key tecla;
        int resultado;  // -1: the box stays open
    } casos[] = {
        {4, Qt::Key_Escape, -1}, {8, Qt::Key_Escape, 7},  {8, Qt::Key_Return, 7},
        {0, Qt::Key_Escape, 2},  {0, Qt::Key_Return, 6},  {3, Qt::Key_Enter, 2},
        {7, Qt::Key_Escape, 7},  {11, Qt::Key_Return, 2}, {12, Qt::Key_Return, 1},
    };
    for (const Caso& c : casos) {
        TfrmMsgDlg form;
        form.PrepararMensagem("T", "M", TTipoDeMensagem(c.tipo));
        EXPECT_EQ(Responder(form,
                            [&](TfrmMsgDlg& f) {
                                // The key goes to the focused widget, as a real key press would,
                                // so the initial focus decides what Enter does.
                                QTest::keyClick(QApplication::focusWidget(), c.tecla);
                            }),
                  c.resultado)
            << c.tipo << " key " << c.tecla;
    }
    TfrmMsgDlg form;  // the close box of the single-button box
    form.PrepararMensagem("T", "M", TTipoDeMensagem::Aviso);
    // Closing the window answers 2 even though this kind has no cancel button, while Esc leaves
    // such a box open.
    EXPECT_EQ(Responder(form, [](TfrmMsgDlg& f) { f.close(); }), 2);
}

TEST_F(MensagemTest, WideLinesWidenTheBoxAndMoreLinesLowerTheButtons) {
    TfrmMsgDlg curta;
    curta.PrepararMensagem("T", "Uma linha", TTipoDeMensagem::PerguntaSimNaoCancelar);
    EXPECT_EQ(curta.width(), 320);

    const QString larga(60, u'W');
    TfrmMsgDlg longa;
    longa.PrepararMensagem("T", larga, TTipoDeMensagem::PerguntaSimNaoCancelar);
    const int largura = QFontMetrics(longa.lblMsg->font()).horizontalAdvance(larga);
    // 192 is 320 - 128, the widest text that still fits the minimum width. The line must exceed
    // it, or the checks below would pass on a box that had not grown.
    ASSERT_GT(largura, 192);
    EXPECT_GE(longa.width(), largura + 128);
    EXPECT_EQ(longa.width(), longa.lblMsg->width() + 128);
    EXPECT_EQ(longa.bbtSim->x(), (longa.width() - 3 * 99) / 2);

    const int linha = QFontMetrics(curta.lblMsg->font()).lineSpacing();
    // Both spellings hold two line breaks. If "\r\n" counted as two, the second text would have
    // five lines and lower the buttons by four line heights instead of two.
    for (const QString tres : {"um\rdois\rtres", "um\r\ndois\r\ntres"}) {
        TfrmMsgDlg form;
        form.PrepararMensagem("T", tres, TTipoDeMensagem::PerguntaSimNaoCancelar);
        EXPECT_EQ(form.bbtSim->y() - curta.bbtSim->y(), 2 * linha);
        EXPECT_EQ(form.height() - curta.height(), 2 * linha);
        EXPECT_EQ(form.width(), 320);
    }
    // The form ends 71 below the top of the buttons, which is 43 below their bottom edge.
    EXPECT_EQ(curta.height(), curta.bbtSim->y() + 2 * 28 + 15);
}

// A long line shows whole: the box is as wide as the line in the font the
// label draws it in, with the label's margin on both sides.
TEST_F(MensagemTest, ALongLineIsNotCutInEitherBox) {
    // The phrase has 24 characters, so seven copies make 168 and the cut leaves exactly 150.
    QString linha;
    while (linha.size() < 150) linha += QStringLiteral("Texto largo de mensaje, ");
    linha.truncate(150);
    TfrmMsgDlg mensagem;
    // The long line comes second here, so a width taken from the first line alone would cut it.
    mensagem.PrepararMensagem("T", "Arriba\r" + linha, TTipoDeMensagem::Informacao);
    TfrmMsgDlg entrada;
    entrada.PrepararEntrada("T", linha, "");
    for (const TfrmMsgDlg* form : {&mensagem, &entrada}) {
        const int largura = QFontMetrics(form->lblMsg->font()).horizontalAdvance(linha);
        EXPECT_GE(form->lblMsg->width(), largura);
        EXPECT_GE(form->width(), form->lblMsg->x() + largura + form->lblMsg->x());
    }
    // At the minimum width this gives 320 - 32 - 4 = 284, the value InputBoxLayout expects.
    EXPECT_EQ(entrada.edtValor->width(), entrada.width() - 2 * 16 - 4);
}

TEST_F(MensagemTest, AcceleratorsShowLiterallyInTheMessage) {
    TfrmMsgDlg form;
    form.PrepararMensagem("T", "Salvar & sair <b>já</b>", TTipoDeMensagem::Informacao);
    EXPECT_EQ(form.lblMsg->text(), "Salvar & sair <b>já</b>");
    // The text check alone would not catch markup being interpreted, as text() returns the source
    // string either way. QLabel starts with AutoText, which would draw the word in bold.
    EXPECT_EQ(form.lblMsg->textFormat(), Qt::PlainText);
}

TEST_F(MensagemTest, ExibirMensagemAsksTheModalHostWithTheEnterAnswer) {
    FakeModalHost host;
    bool formVisto = false;
    host.inspect = [&](QDialog& d) {
        formVisto = d.findChild<QLabel*>("lblMsg") && d.findChild<QLineEdit*>("edtValor") &&
                    d.findChild<QPushButton*>("bbtCanc");
        // The "\r\n" of the call reaches the label as a single "\n".
        EXPECT_EQ(d.findChild<QLabel*>("lblMsg")->text(), "Sair\nagora?");
    };
    // The queued answer is 6 while the default is 7, so Sim can only have come from the host.
    host.answers = {{6, {}}};
    EXPECT_EQ(ExibirMensagem("Atención", "Sair\r\nagora?", TTipoDeMensagem::AvisoSimNao),
              TRespostaDaMensagem::Sim);
    EXPECT_TRUE(formVisto);
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_EQ(host.asked[0].title, "Atención");
    // The default is the answer Enter would give, here No, and its caption is handed over without
    // the accelerator mark.
    EXPECT_EQ(host.asked[0].defaultResult, 7);
    EXPECT_EQ(host.asked[0].defaultCaption, "No");
    EXPECT_FALSE(host.asked[0].isInput);

    // The inspection expects the text of the first box and would fail on the next one.
    host.inspect = nullptr;
    EXPECT_EQ(ExibirMensagem("Erro", "x", TTipoDeMensagem::AvisoRepetirCancelar),
              TRespostaDaMensagem::Repetir);  // no answer queued: the default
    EXPECT_EQ(host.asked[1].defaultCaption, "Repetir");
}

TEST_F(MensagemTest, UnattendedRunsLogTheQuestionAndTakeTheDefault) {
    // The variable belongs to the whole process, so it is unset before the checks and later tests
    // run without it.
    qputenv("VEX_DIALOGS", "auto");
    ::testing::internal::CaptureStderr();
    const int resposta =
        int(ExibirMensagem("Atención", "¿Salvar?\r\nSí o no", TTipoDeMensagem::AvisoSimNao));
    const std::string linha = ::testing::internal::GetCapturedStderr();
    qunsetenv("VEX_DIALOGS");
    EXPECT_EQ(resposta, 7);
    // The line break of the question is logged as a backslash and an n, which keeps the entry on
    // one line whatever the text holds.
    EXPECT_EQ(QString::fromUtf8(linha), "[Atención] ¿Salvar?\\nSí o no -> No\n");
}

// --- input box ---------------------------------------------------------------------------

TEST_F(MensagemTest, InputBoxLayout) {
    TfrmMsgDlg form;
    form.PrepararEntrada("Ir a Página", "¿Qué página?", "3");
    EXPECT_EQ(form.lblMsg->pos(), QPoint(16, 16));
    EXPECT_EQ(form.width(), 320);
    EXPECT_EQ(form.edtValor->geometry(), QRect(16, 16 + form.lblMsg->height() + 20, 284, 21));
    EXPECT_EQ(form.edtValor->text(), "3");
    // The buttons sit 10 below the edit, not 20 as below a message. Two of them start at (320 -
    // 198) / 2 = 61, and the second follows at 160.
    EXPECT_EQ(form.bbtSim->geometry().topLeft(), QPoint(61, form.edtValor->y() + 21 + 10));
    EXPECT_EQ(form.bbtCanc->x(), 160);
    EXPECT_TRUE(form.bbtNao->isHidden());
    for (const char* icone : Icones) EXPECT_TRUE(form.findChild<QLabel*>(icone)->isHidden());
    EXPECT_EQ(form.bbtSim->text(), "&Aceptar");
    EXPECT_EQ(form.bbtCanc->text(), "&Cancelar");
    EXPECT_EQ(Responder(form,
                        [](TfrmMsgDlg& f) {
                            // The focus starts in the edit rather than on a button, and Esc
                            // pressed there still answers 2.
                            EXPECT_EQ(QApplication::focusWidget(), f.edtValor);
                            QTest::keyClick(f.edtValor, Qt::Key_Escape);
                        }),
              2);
}

namespace {

// Runs the form for real and lets the test drive it.
class HostQueConduz final : public platform::ModalHost {
public:
    explicit HostQueConduz(std::function<void(TfrmMsgDlg&)> conduzir)
        : conduzir_(std::move(conduzir)) {
        platform::setModalHost(this);
    }
    // Clears the host instead of restoring an earlier one, so two of these must not be alive
    // together: the first to go would unregister the other.
    ~HostQueConduz() override { platform::setModalHost(nullptr); }
    platform::ModalOutcome run(QDialog& dialog, const platform::ModalPrompt&) override {
        // The cast holds only while the calls under test open a TfrmMsgDlg; this host cannot run
        // another kind of dialog.
        auto& form = static_cast<TfrmMsgDlg&>(dialog);
        // The outcome carries an empty text, yet the test below expects "37", so the value has to
        // be read from the form's own edit.
        return {Responder(form, conduzir_), QString(), true};
    }

private:
    std::function<void(TfrmMsgDlg&)> conduzir_;
};

}  // namespace

TEST_F(MensagemTest, SolicitarValorTakesTheTypedTextOnlyOnOk) {
    struct Caso {
        const char* botao;
        bool ok;
        QString valor;
    } casos[] = {{"bbtSim", true, "37"}, {"bbtCanc", false, "3"}};
    for (const Caso& c : casos) {
        HostQueConduz host([&](TfrmMsgDlg& f) {
            f.edtValor->clear();
            QTest::keyClicks(f.edtValor, "37");
            QTest::mouseClick(Botao(f, c.botao), Qt::LeftButton);
        });
        QString valor = "3";
        // Starts as the opposite of what is expected, so the test fails if the call leaves ok
        // untouched.
        bool ok = !c.ok;
        SolicitarValor("T", "Página?", valor, ok);
        EXPECT_EQ(ok, c.ok) << c.botao;
        // After Cancelar the edit holds "37", but the caller's string must still be "3".
        EXPECT_EQ(valor, c.valor) << c.botao;
    }
    HostQueConduz enter([](TfrmMsgDlg& f) {
        QTest::keyClicks(f.edtValor, "9");
        QTest::keyClick(f.edtValor, Qt::Key_Return);
    });
    QString valor = "1";
    bool ok = false;
    SolicitarValor("T", "Página?", valor, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(valor, "9");  // the value starts selected: typing replaces it
}

TEST_F(MensagemTest, SolicitarValorAnsweredWithoutTheForm) {
    FakeModalHost host;
    // The second answer cancels but brings a text all the same, to show that the text counts only
    // with result 1.
    host.answers = {{1, "novo"}, {2, "ignorado"}};
    QString valor = "velho";
    bool ok = false;
    SolicitarValor("T", "P", valor, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(valor, "novo");
    // ok is still true from the first call, so the false below proves that a cancelled box writes
    // it.
    SolicitarValor("T", "P", valor, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(valor, "novo");
    ASSERT_EQ(host.asked.size(), 2);
    EXPECT_TRUE(host.asked[0].isInput);
    EXPECT_EQ(host.asked[0].initialText, "velho");
    EXPECT_EQ(host.asked[0].defaultResult, 1);
    EXPECT_EQ(host.asked[0].defaultCaption, "Aceptar");
}

// --- the shared button look ----------------------------------------------------------------

TEST(BotoesDosDialogos, ShadowIsABandRightOfAndBelowTheButton) {
    // The parent is not shown, so isVisible() is false for the button from the start. A shadow is
    // expected all the same; only the explicit hide() further down removes it.
    QWidget superficie;
    QPushButton botao(&superficie);
    botao.setGeometry(10, 10, 89, 28);
    QImage imagem(150, 80, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter canvas(&imagem);
    canvas.setBrush(Qt::green);
    DesenharSombraDoBotao(canvas, botao, 3, Qt::black);
    // The caller's brush must come back unchanged after the shadow is drawn.
    EXPECT_EQ(canvas.brush().color(), QColor(Qt::green));
    canvas.end();
    using testing_images::AreaIs;
    // The button covers x 10 to 98 and y 10 to 37, so a shadow of 3 adds columns 99 to 101 and
    // rows 38 to 40.
    EXPECT_TRUE(AreaIs(imagem, QRect(99, 20, 3, 10), Qt::black));   // right band
    EXPECT_TRUE(AreaIs(imagem, QRect(30, 38, 40, 3), Qt::black));   // bottom band
    EXPECT_TRUE(AreaIs(imagem, QRect(102, 0, 48, 80), Qt::white));  // nothing further right
    EXPECT_TRUE(AreaIs(imagem, QRect(0, 41, 150, 39), Qt::white));
    // The shadow is shifted by 3 in both directions and starts at x = 13, so nothing may show left
    // of that.
    EXPECT_TRUE(AreaIs(imagem, QRect(0, 0, 13, 80), Qt::white));

    botao.hide();
    imagem.fill(Qt::white);
    QPainter outro(&imagem);
    DesenharSombraDoBotao(outro, botao, 3, Qt::black);
    outro.end();
    EXPECT_TRUE(AreaIs(imagem, {}, Qt::white));
}

TEST_F(MensagemTest, FormPaintsAShadowUnderEachVisibleButton) {
    TfrmMsgDlg form;
    form.PrepararMensagem("T", "um\rdois\rtres",
                          TTipoDeMensagem::PerguntaSimNao);  // bbtNao hidden at its design place
    QImage imagem(form.size(), QImage::Format_RGB32);
    form.render(&imagem);
    // The point lies in the corner, outside the label's margin of 16, and so gives the plain
    // background colour.
    const QColor fundo = imagem.pixelColor(2, 2);
    for (QPushButton* b : {form.bbtSim, form.bbtCanc}) {
        const QRect g = b->geometry();
        // QRect::right() is the last column inside the button, so + 1 is the first one of the
        // shadow. The same holds for bottom() below.
        EXPECT_TRUE(
            testing_images::AreaIs(imagem, QRect(g.right() + 1, g.center().y(), 3, 1), Qt::black))
            << b->objectName().toStdString();
        EXPECT_TRUE(
            testing_images::AreaIs(imagem, QRect(g.center().x(), g.bottom() + 1, 1, 3), Qt::black))
            << b->objectName().toStdString();
    }
    const QRect escondido = form.bbtNao->geometry();
    // The place of the hidden button must lie inside the form, or the pixels sampled next would
    // fall outside the image.
    ASSERT_LT(escondido.bottom() + 3, form.height());
    EXPECT_TRUE(testing_images::AreaIs(
        imagem, QRect(escondido.right() + 1, escondido.center().y(), 3, 1), fundo));
    EXPECT_TRUE(testing_images::AreaIs(
        imagem, QRect(escondido.center().x(), escondido.bottom() + 1, 1, 3), fundo));
}

namespace {

QColor Legenda(QAbstractButton* b) {
    return b->palette().color(QPalette::Active, QPalette::ButtonText);
}

// Sends the event straight to the widget, so the real pointer does not matter. sendEvent returns
// after delivery, and the colours can be read at once.
void MoverSobre(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(MensagemTest, CaptionsTurnLimeOverConfirmingRedOverCancellingBlackElsewhere) {
    TfrmMsgDlg msg;
    msg.PrepararMensagem("T", "M", TTipoDeMensagem::PerguntaSimNaoCancelar);
    // Any other dialog installs the same look over its own buttons.
    QDialog outro;
    auto* ok = new QPushButton("&Aceptar", &outro);
    auto* cancelar = new QPushButton("&Cancelar", &outro);
    auto* rotulo = new QLabel("texto", &outro);
    ok->setGeometry(10, 10, 89, 28);
    cancelar->setGeometry(110, 10, 89, 28);
    rotulo->setGeometry(10, 50, 100, 20);
    // Captions of the first list turn green under the pointer, those of the second red.
    new TAparenciaDosBotoes(outro, {ok}, {cancelar});
    msg.show();
    outro.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&msg));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&outro));

    struct Caso {
        QWidget* sobre;
        QList<QAbstractButton*> botoes;
        QList<QColor> cores;
    } casos[] = {
        {msg.bbtSim, {msg.bbtSim, msg.bbtNao, msg.bbtCanc}, {Qt::green, Qt::black, Qt::black}},
        {msg.bbtNao, {msg.bbtSim, msg.bbtNao, msg.bbtCanc}, {Qt::black, Qt::red, Qt::black}},
        {msg.bbtCanc, {msg.bbtSim, msg.bbtNao, msg.bbtCanc}, {Qt::black, Qt::black, Qt::red}},
        {msg.lblMsg, {msg.bbtSim, msg.bbtNao, msg.bbtCanc}, {Qt::black, Qt::black, Qt::black}},
        {msg.bbtSim, {msg.bbtSim}, {Qt::green}},
        {&msg, {msg.bbtSim}, {Qt::black}},
        {msg.imgConfirm, {msg.bbtCanc}, {Qt::black}},
        {cancelar, {ok, cancelar}, {Qt::black, Qt::red}},
        {ok, {ok, cancelar}, {Qt::green, Qt::black}},
        {rotulo, {ok, cancelar}, {Qt::black, Qt::black}},
    };
    // The rows share the same two windows and run in order, so each also checks that the colour
    // left by the row before is undone.
    for (const Caso& c : casos) {
        MoverSobre(c.sobre);
        for (int i = 0; i < c.botoes.size(); ++i)
            EXPECT_EQ(Legenda(c.botoes[i]), c.cores[i])
                << c.sobre->metaObject()->className() << " " << i;
    }
}

TEST(BotoesDosDialogos, EditAndComboTakeTheWindowColourOnlyWhenEnabled) {
    const QPalette app = QApplication::palette();
    const QColor janela = app.color(QPalette::Active, QPalette::Base);
    const QColor face = app.color(QPalette::Active, QPalette::Button);
    // If the two colours were equal, the enabled and disabled cases could not be told apart.
    ASSERT_NE(janela, face);
    for (bool ativo : {true, false}) {
        QLineEdit edit;
        QComboBox combo;
        edit.setEnabled(ativo);
        // The enabled state is set first, because the colour is chosen from it when the functions
        // are called.
        combo.setEnabled(ativo);
        AjustarCorDoEdit(edit);
        AjustarCorDoCombo(combo);
        const QColor esperada = ativo ? janela : face;
        EXPECT_EQ(edit.palette().color(QPalette::Base), esperada) << ativo;
        EXPECT_EQ(combo.palette().color(QPalette::Base), esperada) << ativo;
        EXPECT_EQ(combo.palette().color(QPalette::Button), esperada) << ativo;
    }
}
