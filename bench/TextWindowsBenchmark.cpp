#include "LongText.h"
#include "MessageBoxWatcher.h"
#include "TestFolder.h"
#include "WindowFinder.h"

#include "forms/Form2.h"
#include "forms/Form3.h"

#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>

namespace {

constexpr qsizetype OneMegabyte = 1 << 20;

Form2 *loadedMainWindow()
{
    auto *window = new Form2;
    window->Form_Load();
    window->show();
    return window;
}

// From the click on "Credits" until its box is showing, with the text drawn
// beside the list; the box is closed as soon as it shows.
void creditsClickToBox(benchmark::State &state)
{
    TestFolder folder;
    folder.write(QStringLiteral("Credits.txt"), longText(state.range(0) * OneMegabyte));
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
BENCHMARK(creditsClickToBox)->Name("Credits click to box/MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

// From the click on "Varlo Information and History" until the history window
// is loaded and drawn.
void historyWindowOpens(benchmark::State &state)
{
    TestFolder folder;
    folder.write(QStringLiteral("658.qorv"), longText(state.range(0) * OneMegabyte));

    for (auto _ : state) {
        state.PauseTiming();
        Form2 *window = loadedMainWindow();
        auto *history = control<QPushButton>(window, "Command2");
        state.ResumeTiming();

        QTest::mouseClick(history, Qt::LeftButton);
        const QList<Form3 *> shown = shownWindows<Form3>();
        if (shown.size() != 1)
            state.SkipWithError("the history window did not open");
        else
            shown.constFirst()->repaint();

        state.PauseTiming();
        closeAllWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(historyWindowOpens)->Name("History window opens/MB")->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
