/*
 * Checks that a run's length comes from the clock, is kept in the project and reads as text; the
 * fake clock moves from inside the run's callback, so no real time passes.
 */
#include "editor/mApresentacao.h"

#include "tests/editor/editordeteste.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace editor;
using std::chrono::milliseconds;

namespace {

TEST(TextoDaDuracao, ABlankThenHoursMinutesAndSeconds) {
    struct Caso {
        int64_t ms;
        const char* texto;
    };
    // Milliseconds left over are cut, not rounded: 75'999 still reads 00:01:15. 3'723'000 is 3600
    // + 120 + 3 seconds, hence 01:02:03.
    for (const Caso caso : {Caso{0, " 00:00:00"}, Caso{75'000, " 00:01:15"},
                            Caso{75'999, " 00:01:15"}, Caso{3'723'000, " 01:02:03"}}) {
        SCOPED_TRACE(caso.ms);
        EXPECT_EQ(TextoDaDuracao(milliseconds(caso.ms)), caso.texto);
    }
}

class Apresentacao : public EditorDeTeste {
protected:
    testing_fakes::FakeClock relogio;
    QWidget janela;
    QWidget grade;
};

TEST_F(Apresentacao, TheRunsLengthIsKeptAndTheWindowsComeBack) {
    for (const bool minimizar : {true, false}) {
        SCOPED_TRACE(minimizar);
        estado.PreferenciasDoEditor.MinimizarAoExecutar = minimizar;
        janela.show();
        grade.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
        // Starts true so that the minimizar pass fails if the callback never runs; there the grid
        // must be found hidden.
        bool gradeDuranteARodada = true;
        const milliseconds duracao = ApresentarProjeto(estado, janela, grade, [&] {
            gradeDuranteARodada = grade.isVisible();
            relogio.advance(75'000);
        });
        EXPECT_EQ(duracao, milliseconds(75'000));
        EXPECT_EQ(Modelo.Documento.PropriedadesDoProjeto.DuracaoDaApresentacao, duracao);
        EXPECT_EQ(TextoDaDuracao(duracao), " 00:01:15");
        EXPECT_EQ(gradeDuranteARodada, !minimizar);
        EXPECT_TRUE(grade.isVisible());
        EXPECT_FALSE(janela.windowState() & Qt::WindowMinimized);
    }
}

}  // namespace
