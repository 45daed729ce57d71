#include "support/TestFolder.h"
#include "support/Wait.h"
#include "support/WindowFinder.h"

#include "common/HandOff.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace {

// Code given to the process when it did not end by itself.
constexpr int StillRunning = 99;

// Runs the tool's event loop as the program does, with `act` as the first
// thing to happen in it, and ends the process with the loop's result. A
// process that is still running after a bound ends with StillRunning.
[[noreturn]] void runToTheEnd(const std::function<void()> &act)
{
    QApplication::setQuitOnLastWindowClosed(true);
    QTimer::singleShot(0, act);
    QTimer::singleShot(3 * WaitBoundMilliseconds, [] { std::_Exit(StillRunning); });
    std::exit(QApplication::exec());
}

// In the process under test, a failure can only be told by the exit code.
void awaitOrFail(const std::function<bool()> &condition)
{
    if (!QTest::qWaitFor(condition, WaitBoundMilliseconds))
        std::_Exit(EXIT_FAILURE);
}

Form2 *openMainWindow()
{
    auto *splash = Form::load<Form1>();
    HandOff<Form2>(*splash);
    awaitOrFail([] { return existingWindows<Form1>() == 0; });
    return shownWindows<Form2>().constFirst();
}

TEST(EndingDeathTest, ExitEndsTheProcess)
{
    EXPECT_EXIT(runToTheEnd([] {
                    Form2 *window = openMainWindow();
                    QTest::mouseClick(control<QPushButton>(window, "Command1"), Qt::LeftButton);
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST(EndingDeathTest, ClosingTheSplashEndsTheProcessBeforeTheMainWindow)
{
    EXPECT_EXIT(runToTheEnd([] {
                    auto *splash = Form::load<Form1>();
                    QObject::connect(qApp, &QApplication::aboutToQuit, [] {
                        if (existingWindows<Form2>() != 0)
                            std::_Exit(3);
                    });
                    splash->close();
                }),
                ::testing::ExitedWithCode(0), "");
}

TEST(EndingDeathTest, ClosingTheMainWindowEndsTheProcess)
{
    EXPECT_EXIT(runToTheEnd([] { openMainWindow()->close(); }), ::testing::ExitedWithCode(0), "");
}

TEST(EndingDeathTest, ClosingTheHistoryWindowEndsTheProcess)
{
    EXPECT_EXIT(runToTheEnd([] {
                    static TestFolder folder;
                    folder.write("658.qorv", "History.");
                    Form2 *window = openMainWindow();
                    QTest::mouseClick(control<QPushButton>(window, "Command2"), Qt::LeftButton);
                    awaitOrFail([] { return existingWindows<Form2>() == 0; });
                    shownWindows<Form3>().constFirst()->close();
                }),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
