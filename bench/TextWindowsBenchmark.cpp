#include "LongText.h"
#include "support/MessageBoxWatcher.h"
#include "support/TestFolder.h"
#include "support/WindowFinder.h"

#include "forms/Form2.h"
#include "forms/Form3.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr qsizetype OneMegabyte = 1 << 20;

Form2 *loadedMainWindow()
{
    auto *window = Form::load<Form2>();
    QCoreApplication::processEvents();
    return window;
}

// From the click on "Credits" until its box is showing, with the text drawn
// beside the list; the box is closed as soon as it shows.
void creditsClickToBox(benchmark::State &state, const QByteArray &contents)
{
    TestFolder folder;
    folder.write(QStringLiteral("Credits.txt"), contents);
    Form2 *window = loadedMainWindow();
    auto *credits = control<QPushButton>(window, "Command3");

    for (auto _ : state) {
        MessageBoxWatcher watcher([window](QMessageBox &box) {
            window->repaint();
            box.repaint();
        });
        QTest::mouseClick(credits, Qt::LeftButton);
        if (watcher.seen().size() != 1)
            state.SkipWithError("the credits box did not show");
    }
    closeAllWindows();
}
BENCHMARK_CAPTURE(creditsClickToBox, oneMegabyte, longText(OneMegabyte))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(creditsClickToBox, tenMegabytes, longText(10 * OneMegabyte))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(creditsClickToBox, pileOfAccents, pileOfAccents())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(creditsClickToBox, mixedDirections, mixedDirections())->Unit(benchmark::kMillisecond);

// From the click on "Varlo Information and History" until the history window
// is loaded and drawn.
void historyWindowOpens(benchmark::State &state, const QByteArray &contents)
{
    TestFolder folder;
    folder.write(QStringLiteral("658.qorv"), contents);

    for (auto _ : state) {
        state.PauseTiming();
        Form2 *window = loadedMainWindow();
        auto *history = control<QPushButton>(window, "Command2");
        state.ResumeTiming();

        QTest::mouseClick(history, Qt::LeftButton);
        const QList<Form3 *> shown = shownWindows<Form3>();
        // A window is drawn as it is exposed.
        if (shown.size() != 1 || !QTest::qWaitForWindowExposed(shown.constFirst()))
            state.SkipWithError("the history window did not open");

        state.PauseTiming();
        closeAllWindows();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(historyWindowOpens, oneMegabyte, longText(OneMegabyte))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(historyWindowOpens, tenMegabytes, longText(10 * OneMegabyte))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(historyWindowOpens, pileOfAccents, pileOfAccents())->Unit(benchmark::kMillisecond);

} // namespace
