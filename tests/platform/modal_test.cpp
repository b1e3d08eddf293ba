#include "platform/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

class UnattendedModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setModalHost(nullptr);
        qputenv("VEX_DIALOGS", "auto");
    }
    void TearDown() override { qunsetenv("VEX_DIALOGS"); }
};

TEST_F(UnattendedModalTest, MessageAndInputBoxesAreAnsweredWithoutShowing) {
    for (const bool entrada : {false, true}) {
        QDialog caixa;
        platform::ModalPrompt pergunta;
        pergunta.title = "Aviso";
        pergunta.defaultResult = 6;
        pergunta.isBox = true;
        pergunta.isInput = entrada;
        pergunta.initialText = "abc";
        ::testing::internal::CaptureStderr();
        const platform::ModalOutcome resposta = platform::modalHost().run(caixa, pergunta);
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(resposta.shown);
        EXPECT_EQ(resposta.result, 6);
        EXPECT_EQ(resposta.text, "abc");
    }
}

// A form asks what no default can answer, so it shows as usual.
TEST_F(UnattendedModalTest, FormsShowAsUsual) {
    QDialog form;
    platform::ModalPrompt pergunta;
    pergunta.title = "Publicar";
    pergunta.defaultResult = 2;
    bool visivel = false;
    QTimer::singleShot(0, &form, [&] {
        visivel = form.isVisible();
        form.done(QDialog::Accepted);
    });
    const platform::ModalOutcome resposta = platform::modalHost().run(form, pergunta);
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(resposta.shown);
    EXPECT_EQ(resposta.result, QDialog::Accepted);
}

}  // namespace
