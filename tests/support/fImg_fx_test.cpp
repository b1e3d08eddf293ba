#include "support/fImg_fx.h"

#include "platform/rtl.h"
#include "support/fImg_effect.h"
#include "tests/common/fakes.h"
#include "tests/common/imagecompare.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <stdexcept>
#include <vector>

using testing_images::ImagesMatch;

namespace {

constexpr QSize Pagina(64, 48);

QImage Padrao(QSize tamanho, int semente) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    for (int y = 0; y < tamanho.height(); ++y)
        for (int x = 0; x < tamanho.width(); ++x)
            imagem.setPixel(x, y, qRgb((x * 4 + semente) & 255, (y * 5 + semente) & 255, semente));
    return imagem;
}

class MotorDeTransicao : public ::testing::Test {
protected:
    void SetUp() override {
        EstadoDasTransicoes() = TEstadoDasTransicoes{};
        InicializarTransicoes();
        *EstadoDasTransicoes().ImagemNovaDaTransicao = nova;
        controle.Imagem = antiga;
        EstadoDasTransicoes().EventoPassoDeTransicao = [this](TControleDeImagem& sender) {
            quadros.push_back(sender.Imagem.copy());
            progressos.push_back(EstadoDasTransicoes().ProgressoDaTransicao);
            if (aoPasso) aoPasso(int(quadros.size()));
        };
    }
    void TearDown() override {
        FinalizarTransicoes();
        EstadoDasTransicoes() = TEstadoDasTransicoes{};
    }
    void Executar(int efeito, int velocidade, bool desenharImagemFinal = false) {
        DefinirEfeitoDeTransicao(efeito);
        DefinirVelocidadeDaTransicao(velocidade);
        ExecutarTransicao(controle, desenharImagemFinal);
    }

    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    const QImage antiga = Padrao(Pagina, 10);
    const QImage nova = Padrao(Pagina, 200);
    TControleDeImagem controle;
    std::vector<QImage> quadros;
    std::vector<int> progressos;
    std::function<void(int passo)> aoPasso;
};

TEST_F(MotorDeTransicao, SequenceRunsThroughEveryNumberThenInstant) {
    for (int numero = 1; numero <= 343; ++numero) {
        DefinirEfeitoDeTransicao(-1);
        const int esperado = numero == 343 ? 0 : numero;
        EXPECT_EQ(EstadoDasTransicoes().EfeitoDeTransicao,
                  esperado > 171 ? esperado - 171 : esperado)
            << numero;
        EXPECT_EQ(EstadoDasTransicoes().TransicaoReversa, esperado > 171) << numero;
    }
    DefinirEfeitoDeTransicao(-1);
    EXPECT_EQ(EstadoDasTransicoes().EfeitoDeTransicao, 1);
}

TEST_F(MotorDeTransicao, NumbersAbove171PlayInReverse) {
    struct Caso {
        int numero, efeito;
        bool reversa;
    } casos[] = {{0, 0, false},   {1, 1, false},    {171, 171, false}, {172, 1, true},
                 {200, 29, true}, {342, 171, true}, {343, 0, false}};
    for (const Caso& caso : casos) {
        DefinirEfeitoDeTransicao(caso.numero);
        EXPECT_EQ(EstadoDasTransicoes().EfeitoDeTransicao, caso.efeito) << caso.numero;
        EXPECT_EQ(EstadoDasTransicoes().TransicaoReversa, caso.reversa) << caso.numero;
    }
}

TEST_F(MotorDeTransicao, RandomChoiceDrawsOnceFromTheProcessGenerator) {
    rtl::processRandom().seed = 4242;
    rtl::RandomGenerator copia{4242};
    for (int numero : {-2, -2, -7, -2, -100, -2}) {
        const int sorteado = copia.below(343);
        DefinirEfeitoDeTransicao(numero);
        EXPECT_EQ(EstadoDasTransicoes().EfeitoDeTransicao,
                  sorteado > 171 ? sorteado - 171 : sorteado);
        EXPECT_EQ(EstadoDasTransicoes().TransicaoReversa, sorteado > 171);
        EXPECT_EQ(rtl::processRandom().seed, copia.seed);
    }
}

TEST_F(MotorDeTransicao, SpeedsSetIntervalAndIncrement) {
    struct Caso {
        int velocidade, intervalo, incremento;
    } casos[] = {{0, 80, 1}, {1, 60, 2}, {2, 40, 4}, {3, 20, 6},
                 {4, 10, 8}, {5, 1, 10}, {7, 1, 10}, {-1, 1, 10}};
    for (const Caso& caso : casos) {
        DefinirVelocidadeDaTransicao(caso.velocidade);
        EXPECT_EQ(EstadoDasTransicoes().IntervaloDaTransicao, caso.intervalo) << caso.velocidade;
        EXPECT_EQ(EstadoDasTransicoes().IncrementoDaTransicao, caso.incremento) << caso.velocidade;
    }
}

TEST_F(MotorDeTransicao, ProgressAsTheStepEventSeesIt) {
    struct Caso {
        int numero, velocidade;
        std::vector<int> progressos;
    } casos[] = {
        {5, 5, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {176, 5, {90, 80, 70, 60, 50, 40, 30, 20, 10, 0}},
        {5, 3, {6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 66, 72, 78, 84, 90, 96, 100}},
        {176, 3, {94, 88, 82, 76, 70, 64, 58, 52, 46, 40, 34, 28, 22, 16, 10, 4, 0}},
        {5, 4, {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100}},
    };
    for (const Caso& caso : casos) {
        progressos.clear();
        Executar(caso.numero, caso.velocidade);
        EXPECT_EQ(progressos, caso.progressos) << caso.numero << " at speed " << caso.velocidade;
    }
}

TEST_F(MotorDeTransicao, EveryStepLastsItsIntervalPlusOneWithoutSpinning) {
    struct Caso {
        int velocidade, passos, dormidoMs;
    } casos[] = {{0, 100, 8100}, {1, 50, 3050}, {2, 25, 1025},
                 {3, 17, 357},   {4, 13, 143},  {5, 10, 20}};
    for (const Caso& caso : casos) {
        for (int numero : {5, 176}) {
            quadros.clear();
            relogio.totalSlept = 0;
            bomba.count = 0;
            Executar(numero, caso.velocidade);
            EXPECT_EQ(int(quadros.size()), caso.passos) << caso.velocidade;
            EXPECT_EQ(relogio.totalSlept, caso.dormidoMs) << caso.velocidade;
            // Pumped at least once a step, and between sleeps rather than in a busy loop.
            EXPECT_GE(bomba.count, caso.passos);
            EXPECT_LE(bomba.count,
                      caso.passos * (EstadoDasTransicoes().IntervaloDaTransicao / 10 + 2));
        }
    }
}

TEST_F(MotorDeTransicao, DrawingTimeShortensTheWait) {
    aoPasso = [this](int) { relogio.advance(30); };
    Executar(5, 2);
    EXPECT_EQ(relogio.totalSlept, 25 * 11);
}

TEST_F(MotorDeTransicao, FramesShowTheRoutineAtEachProgress) {
    // Effect 5 reveals the new picture from the left; played in reverse the
    // old picture's share covers the new one.
    Executar(5, 5);
    ASSERT_EQ(quadros.size(), 10u);
    QImage esperado = antiga.copy();
    QPainter(&esperado).drawImage(QPoint(0, 0), nova, QRect(0, 0, 32, 48));
    EXPECT_TRUE(ImagesMatch(quadros[4], esperado));
    EXPECT_TRUE(ImagesMatch(quadros.back(), nova));

    quadros.clear();
    controle.Imagem = antiga;
    Executar(5 + 171, 5);
    ASSERT_EQ(quadros.size(), 10u);
    QImage aos20 = nova.copy();
    QPainter(&aos20).drawImage(QPoint(0, 0), antiga, QRect(0, 0, 13, 48));
    EXPECT_TRUE(ImagesMatch(quadros[7], aos20));  // p = 20: sw = 13
    EXPECT_TRUE(ImagesMatch(quadros.back(), nova));
}

TEST_F(MotorDeTransicao, EveryRunEndsOnTheNewPicture) {
    for (int numero : {1, 14, 29, 57, 128, 172, 200, 228, 299, 306}) {
        quadros.clear();
        controle.Imagem = antiga;
        Executar(numero, 5);
        ASSERT_FALSE(quadros.empty());
        EXPECT_TRUE(ImagesMatch(quadros.back(), nova)) << numero;
        EXPECT_TRUE(ImagesMatch(controle.Imagem, nova)) << numero;
    }
}

TEST_F(MotorDeTransicao, InstantShowsTheOldPictureForOneIntervalThenEnds) {
    Executar(0, 2);
    ASSERT_EQ(quadros.size(), 1u);
    EXPECT_TRUE(ImagesMatch(quadros[0], antiga));
    EXPECT_EQ(relogio.totalSlept, 41);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, antiga));

    quadros.clear();
    Executar(0, 2, true);
    EXPECT_EQ(quadros.size(), 1u);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, nova));
}

// Every routine from 1 to 171 is built, so every number up to 342 plays
// one; a number past them plays the instant change: one frame of the old
// picture, then the new one when the run is asked to draw it.
TEST_F(MotorDeTransicao, ANumberWithoutARoutinePlaysTheInstantChange) {
    const TTabelaDeTransicoes& tabela = RotinasDeTransicao();
    for (int efeito = 1; efeito <= NumeroDeRotinasDeTransicao; ++efeito)
        EXPECT_TRUE(tabela[efeito - 1]) << efeito;
    for (int numero : {343, 344, 1000}) {
        quadros.clear();
        controle.Imagem = antiga;
        Executar(numero, 5, true);
        ASSERT_EQ(quadros.size(), 1u) << numero;
        EXPECT_TRUE(ImagesMatch(quadros[0], antiga)) << numero;
        EXPECT_TRUE(ImagesMatch(controle.Imagem, nova)) << numero;
    }
}

TEST_F(MotorDeTransicao, InterruptionFromTheStepEventEndsAfterThatStep) {
    aoPasso = [](int passo) {
        if (passo == 3)
            EstadoDasTransicoes().InterromperTransicao = EstadoDasTransicoes().TransicaoEmAndamento;
    };
    Executar(5, 5);
    EXPECT_EQ(quadros.size(), 3u);
    EXPECT_EQ(relogio.totalSlept, 3 * 2);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, quadros.back()));

    // The next run clears it again.
    aoPasso = nullptr;
    quadros.clear();
    Executar(5, 5, true);
    EXPECT_EQ(quadros.size(), 10u);
}

TEST_F(MotorDeTransicao, InterruptionDuringTheWaitEndsAfterTheNextStep) {
    bomba.onPump = [this] {
        if (quadros.size() == 2) EstadoDasTransicoes().InterromperTransicao = true;
    };
    Executar(5, 5, true);
    EXPECT_EQ(quadros.size(), 3u);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, nova));  // the final picture still comes
}

TEST_F(MotorDeTransicao, NestedRunIsIgnoredAndTheFirstGoesOn) {
    TControleDeImagem outro{antiga, nullptr};
    aoPasso = [&outro](int passo) {
        if (passo == 2) ExecutarTransicao(outro, true);
    };
    Executar(5, 5);
    EXPECT_EQ(quadros.size(), 10u);
    EXPECT_TRUE(ImagesMatch(outro.Imagem, antiga));
}

TEST_F(MotorDeTransicao, FreeingTheBitmapsDuringARunWaitsForItsEnd) {
    aoPasso = [](int passo) {
        if (passo == 2) FinalizarTransicoes();
    };
    Executar(5, 5, true);
    EXPECT_EQ(quadros.size(), 10u);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, nova));
    EXPECT_FALSE(EstadoDasTransicoes().ImagemNovaDaTransicao.has_value());
    EXPECT_FALSE(EstadoDasTransicoes().ImagemDeExibicaoDaTransicao.has_value());

    // Without bitmaps a run does nothing.
    quadros.clear();
    controle.Imagem = antiga;
    ExecutarTransicao(controle, true);
    EXPECT_TRUE(quadros.empty());
    EXPECT_TRUE(ImagesMatch(controle.Imagem, antiga));
}

TEST_F(MotorDeTransicao, WindowRecreatedDuringARunKeepsTheBitmapsAndTheRun) {
    TControleDeImagem outro{antiga, nullptr};
    aoPasso = [&outro](int passo) {
        if (passo != 2) return;
        FinalizarTransicoes();
        InicializarTransicoes();
        ExecutarTransicao(outro, true);  // still a nested run
    };
    Executar(5, 5, true);
    EXPECT_EQ(quadros.size(), 2u);  // the new window's Init cleared the step event
    EXPECT_FALSE(EstadoDasTransicoes().TransicaoEmAndamento);
    EXPECT_TRUE(ImagesMatch(controle.Imagem, nova));
    EXPECT_TRUE(ImagesMatch(outro.Imagem, antiga));
    EXPECT_TRUE(EstadoDasTransicoes().ImagemNovaDaTransicao.has_value());
    EXPECT_TRUE(EstadoDasTransicoes().ImagemDeExibicaoDaTransicao.has_value());
}

TEST_F(MotorDeTransicao, ExceptionFromTheStepEventEndsTheRunAndPassesOn) {
    aoPasso = [](int passo) {
        if (passo == 3) throw std::runtime_error("evento");
    };
    DefinirEfeitoDeTransicao(5);
    DefinirVelocidadeDaTransicao(5);
    EXPECT_THROW(ExecutarTransicao(controle, true), std::runtime_error);
    EXPECT_FALSE(EstadoDasTransicoes().TransicaoEmAndamento);
    EXPECT_TRUE(EstadoDasTransicoes().ImagemDeOrigemDaTransicao.isNull());
    EXPECT_TRUE(EstadoDasTransicoes().ImagemDeDestinoDaTransicao.isNull());
    EXPECT_TRUE(ImagesMatch(controle.Imagem, quadros.back()));

    aoPasso = nullptr;
    quadros.clear();
    Executar(5, 5);
    EXPECT_EQ(quadros.size(), 10u);
}

TEST_F(MotorDeTransicao, ZeroSizedControlDrawsNothing) {
    controle.Imagem = QImage();
    Executar(5, 5, true);
    EXPECT_TRUE(quadros.empty());
    EXPECT_TRUE(controle.Imagem.isNull());
    EXPECT_EQ(bomba.count, 0);
    EXPECT_FALSE(EstadoDasTransicoes().TransicaoEmAndamento);
}

TEST_F(MotorDeTransicao, SmallerNewPictureLeavesTheRestWhite) {
    const QImage pequena = Padrao(QSize(40, 20), 90);
    *EstadoDasTransicoes().ImagemNovaDaTransicao = pequena;
    Executar(3, 5, true);
    QImage esperado(Pagina, QImage::Format_RGB32);
    esperado.fill(Qt::white);
    QPainter(&esperado).drawImage(0, 0, pequena);
    EXPECT_TRUE(ImagesMatch(quadros.back(), esperado));
    EXPECT_TRUE(ImagesMatch(controle.Imagem, esperado));
}

TEST_F(MotorDeTransicao, ControlIsToldToRepaintEveryFrame) {
    int pinturas = 0;
    controle.Atualizar = [&pinturas] { ++pinturas; };
    Executar(5, 5, true);
    EXPECT_EQ(pinturas, 11);  // ten frames and the final picture
}

TEST_F(MotorDeTransicao, RestartGivesFreshBitmapsAndTheDefaults) {
    Executar(200, 5);
    FinalizarTransicoes();
    EXPECT_FALSE(EstadoDasTransicoes().ImagemNovaDaTransicao.has_value());
    InicializarTransicoes();
    const TEstadoDasTransicoes& estado = EstadoDasTransicoes();
    ASSERT_TRUE(estado.ImagemNovaDaTransicao.has_value());
    EXPECT_TRUE(estado.ImagemNovaDaTransicao->isNull());
    ASSERT_TRUE(estado.ImagemDeExibicaoDaTransicao.has_value());
    EXPECT_TRUE(estado.ImagemDeExibicaoDaTransicao->isNull());
    EXPECT_EQ(estado.EfeitoDeTransicao, 1);
    EXPECT_FALSE(estado.TransicaoReversa);
    EXPECT_EQ(estado.IntervaloDaTransicao, 40);
    EXPECT_EQ(estado.IncrementoDaTransicao, 4);
    EXPECT_FALSE(bool(estado.EventoPassoDeTransicao));
}

}  // namespace
