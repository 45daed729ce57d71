/*
 * Runs the registered benchmarks under one QApplication.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Benchmarks close their windows between rounds; that must not ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
