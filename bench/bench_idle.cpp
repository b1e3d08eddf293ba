// The presentation window at rest and at a page turn, in real time on the
// offscreen platform, with the real clock and message pump (media fakes,
// so no sound device starts threads of its own):
//
// - BM_PaginaEmRepouso: a 1024 x 768 page that waits for a key (no
//   duration, no media, no transition), left alone for two seconds per
//   iteration: the process's CPU time over the wall time (cpu_pct, % of
//   one core) and its voluntary context switches per second
//   (wakeups_per_s, one for every sleep the process woke from), from
//   getrusage. Aim: cpu_pct < 0.5, wakeups_per_s < 20.
// - BM_ViradaDePagina beside BM_RepinturaNua: from a PageDown key to the
//   end of the repaint that shows the next page, the player's window (two
//   pages of one colour and a text, no transition, turned back and forth)
//   against a bare widget of the same size that only fills itself with the
//   next colour. Offscreen nothing reaches a display, so the turn is the
//   player's own work: the waits of its loop, composing the page and
//   putting it up. The turn as a user sees it on an X screen, display
//   included, is bench/tela.sh's.

#include "bench/janelas.h"
#include "core/mObjprop.h"
#include "core/presentation/mObjserv.h"
#include "core/presentation/mPlaymain.h"
#include "tests/common/mediafake.h"
#include "tests/core/presentation/projetodeteste.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>

using namespace projeto_de_teste;

namespace {

constexpr int W = 1024, H = 768;
constexpr int RepousoMs = 2000;
constexpr int EsperaMaximaMs = 5000;

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs the event loop, sleeping while it has nothing to do, until the
// condition holds (checked after each round of events) or the longest wait
// passed.
bool RodarAte(const std::function<bool()>& condicao) {
    const auto limite = Relogio::now() + std::chrono::milliseconds(EsperaMaximaMs);
    QTimer vigia;  // wakes a wait that nothing else ends
    vigia.start(EsperaMaximaMs / 10);
    while (!condicao()) {
        if (Relogio::now() > limite) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void RodarDurante(int ms) {
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

struct TUso {
    double CpuSegundos;
    long TrocasVoluntarias;
};

TUso UsoDoProcesso() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    const auto s = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return {s(uso.ru_utime) + s(uso.ru_stime), uso.ru_nvcsw};
}

// A page of one colour with a text; pages may be left both ways.
TPagina PaginaDeCor(const char* cor) {
    return {Slide({{0, cor}, {1, cor}, {14, "3"}}),
            {QStringLiteral("texto0001"),
             {{0, QStringLiteral("Página")}, {1, "40"}, {2, "40"}, {4, "32"}}}};
}

// The time from the end of one repaint of the window, as the window's
// update request is handled, with the time it ended.
class TFimDaRepintura final : public QObject {
public:
    explicit TFimDaRepintura(QWidget& janela) : janela_(janela) { janela.installEventFilter(this); }
    ~TFimDaRepintura() override { janela_.removeEventFilter(this); }
    Relogio::time_point Fim;
    int Repinturas = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != &janela_ || evento->type() != QEvent::UpdateRequest) return false;
        // Handled here, so that the time is taken once the paint is done.
        objeto->event(evento);
        Fim = Relogio::now();
        ++Repinturas;
        return true;
    }

private:
    QWidget& janela_;
};

// The player's window on the two pages, the first one up.
class TJanelaDoPlayer {
public:
    TJanelaDoPlayer() {
        ok_ = CriarObjetosGlobais();
        if (!ok_) return;
        InicializarNovoProjeto();
        DefinirPaginas({PaginaDeCor("204080"), PaginaDeCor("C06020")}, W, H);
        janela_.emplace();
        PrepararJanelaDeApresentacao(*janela_, true);
        ok_ = RodarAte([] { return !Apresentacao.PrepararPaginaPendente; });
    }
    ~TJanelaDoPlayer() {
        janela_.reset();
        LiberarObjetosGlobais();
    }
    bool Pronta() const { return ok_; }
    TfrmPlayMain& Janela() { return *janela_; }

private:
    testing_fakes::FakeMediaFactory midia_;
    std::optional<TfrmPlayMain> janela_;
    bool ok_ = false;
};

void BM_PaginaEmRepouso(benchmark::State& state) {
    TJanelaDoPlayer player;
    if (!player.Pronta()) {
        state.SkipWithError("the first page did not come up");
        return;
    }
    double cpu = 0, trocas = 0, parede = 0;
    for (auto _ : state) {
        const TUso antes = UsoDoProcesso();
        const auto inicio = Relogio::now();
        RodarDurante(RepousoMs);
        const double segundos = Segundos(Relogio::now() - inicio);
        const TUso depois = UsoDoProcesso();
        state.SetIterationTime(segundos);
        cpu += depois.CpuSegundos - antes.CpuSegundos;
        trocas += double(depois.TrocasVoluntarias - antes.TrocasVoluntarias);
        parede += segundos;
    }
    state.counters["cpu_pct"] = 100 * cpu / parede;
    state.counters["wakeups_per_s"] = trocas / parede;
}

// Times each turn of `janela` from the key to the end of its repaint;
// `chegou` tells the repaint of the page asked for from any other.
void CronometrarViradas(benchmark::State& state, QWidget& janela,
                        const std::function<bool(int virada)>& chegou) {
    TFimDaRepintura repintura(janela);
    RodarDurante(100);
    int virada = 0;
    for (auto _ : state) {
        ++virada;
        const Qt::Key tecla = virada % 2 ? Qt::Key_PageDown : Qt::Key_PageUp;
        const auto inicio = Relogio::now();
        QTest::keyClick(&janela, tecla);
        if (!RodarAte([&] { return repintura.Fim > inicio && chegou(virada); })) {
            state.SkipWithError("the next page was not painted");
            return;
        }
        state.SetIterationTime(Segundos(repintura.Fim - inicio));
        // The window settles before the next key, as a user's would.
        RodarDurante(20);
    }
}

void BM_ViradaDePagina(benchmark::State& state) {
    TJanelaDoPlayer player;
    if (!player.Pronta()) {
        state.SkipWithError("the first page did not come up");
        return;
    }
    CronometrarViradas(state, player.Janela(), [](int virada) {
        return Modelo.Vista.PaginaAtual == virada % 2 && !Apresentacao.PrepararPaginaPendente;
    });
}

// A widget that fills itself with one of two colours and takes the other
// at PageDown or PageUp, as a program written for nothing else would.
class TJanelaNua final : public QWidget {
public:
    TJanelaNua() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(W, H);
    }
    int Cor = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Cor ? QColor(0xC06020) : QColor(0x204080));
    }
    void keyPressEvent(QKeyEvent* evento) override {
        if (evento->key() != Qt::Key_PageDown && evento->key() != Qt::Key_PageUp) return;
        Cor = 1 - Cor;
        update();
    }
};

void BM_RepinturaNua(benchmark::State& state) {
    TJanelaNua janela;
    janela.show();
    if (!RodarAte([&] { return janela.isVisible(); })) {
        state.SkipWithError("the window did not come up");
        return;
    }
    CronometrarViradas(state, janela, [&](int virada) { return janela.Cor == virada % 2; });
}

}  // namespace

BENCHMARK(BM_PaginaEmRepouso)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepinturaNua)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViradaDePagina)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return ExecutarBenchmarksDeJanelas(argc, argv); }
