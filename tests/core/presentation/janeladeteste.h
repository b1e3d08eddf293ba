#pragma once
// The presentation window driven headless: time passes only when a test
// says so, messages are pumped by a fake, the screen is 800 x 600 and the
// media are fakes. Tests call the window's tick themselves.

#include "core/mObjdef.h"
#include "core/mObjpasta.h"
#include "core/mObjprop.h"
#include "core/presentation/mObjativo.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "tests/common/fakes.h"
#include "tests/common/homefake.h"
#include "tests/common/mediafake.h"
#include "tests/core/regrasdoplayer.h"

#include <gtest/gtest.h>

#include <memory>

class JanelaDeTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CriarObjetosGlobais());
        InicializarNovoProjeto();
        RedefinirApresentacao();
        RedefinirObjetoAtivo();
        regrasAnteriores = RegrasDoPrograma;
        RegrasDoPrograma = RegrasDoPlayer();
        Modelo.Documento.PropriedadesDoProjeto.PermitirEsc = true;
    }
    void TearDown() override {
        janela.reset();
        RedefinirApresentacao();
        RedefinirObjetoAtivo();
        RegrasDoPrograma = regrasAnteriores;
        LiberarObjetosGlobais();
    }
    // Creates the window for the project in the model and shows it.
    void Abrir() {
        janela = std::make_unique<TfrmPlayMain>();
        PrepararJanelaDeApresentacao(*janela, false);
        janela->FormShow();
    }

    testing_fakes::TemporaryHome casa;
    testing_fakes::FakeClock relogio;
    testing_fakes::FakePump bomba;
    testing_fakes::FakeScreen tela{QSize(800, 600)};
    testing_fakes::FakeMediaFactory midia;
    std::unique_ptr<TfrmPlayMain> janela;
    TRegrasDoPrograma regrasAnteriores;
};
