#include "support/WindowFinder.h"

#include "forms/Form1.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>

namespace {

// From the splash's showing until it has gone; meant to be 1 to 1.5 seconds.
void splashPlays(benchmark::State &state)
{
    for (auto _ : state) {
        auto *splash = Form::load<Form1>();
        QEventLoop loop;
        QObject::connect(splash, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
        closeAllWindows();
    }
}
BENCHMARK(splashPlays)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
