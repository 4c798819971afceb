/*
 * Runs the registered benchmarks inside a Qt application, which the widget benchmarks need.
 */
#include <QApplication>
#include <benchmark/benchmark.h>

// Benchmarks that build windows run headless, like the tests.
int main(int argc, char** argv) {
    // Only unset variables get these defaults; a driver chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
