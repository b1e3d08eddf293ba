#pragma once
// The program of a benchmark of windows: a widget application, offscreen
// unless a platform is named, then the benchmarks. `preparar` runs once the
// application exists, before the first benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int ExecutarBenchmarksDeJanelas(int argc, char** argv,
                                       const std::function<void()>& preparar = {}) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (preparar) preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
