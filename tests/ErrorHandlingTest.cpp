/*
 * Checks that an exception out of a handler ends in one message box and leaves the tool running.
 * ErrorHandlingTest binds handlers that throw on purpose, once for each way of catching.
 * MissingFileTest then takes real buttons of the main window whose files are absent, and checks
 * that the window is left as it was.
 */
#include "support/CaseName.h"
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"

#include "common/Handler.h"
#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

class Thrower : public QWidget
{
public:
    explicit Thrower(Catches catches)
        : button(new QPushButton(this))
    {
        // Both handlers get the same Catches value, so a test case chooses the kind of exception
        // by the signal it sets off.
        bindHandler(button, &QPushButton::clicked, this, &Thrower::fail, catches);
        // Emitted only when the name really changes. The widget starts without a name, so setting
        // one sets it off.
        bindHandler(this, &QObject::objectNameChanged, this, &Thrower::failStrangely, catches);
    }
    // The markup in the message shows whether the box prints it as it stands or interprets it.
    void fail() { throw std::runtime_error("the <b>reason</b> it failed"); }
    // An int is no std::exception and has no what(), so the report has to do without a reason.
    void failStrangely() { throw 42; }

    QPushButton *button;
};

struct ErrorCase
{
    const char *name;
    Catches catches;
    // Picks failStrangely instead of fail.
    bool strange;
    BoxLook box;
};

class ErrorHandlingTest : public ::testing::TestWithParam<ErrorCase>
{
protected:
    void TearDown() override { closeAllWindows(); }
};

TEST_P(ErrorHandlingTest, ShowsOneBoxAndTheWindowStays)
{
    const ErrorCase &error = GetParam();
    // The QPointer turns null if the widget is deleted, so the last check can notice a lost window
    // without touching freed memory.
    const QPointer window = new Thrower(error.catches);
    window->show();

    MessageBoxWatcher watcher;
    EXPECT_TRUE(toolGoesOnAfter([&] {
        if (error.strange)
            window->setObjectName("trigger");
        else
            QTest::mouseClick(window->button, Qt::LeftButton);
    }));

    EXPECT_EQ(watcher.only().look(), error.box);
    EXPECT_TRUE(window && window->isVisible());
}

// The expected box for an exception that the handler's binding does not catch: a fixed first line,
// then the reason on a line of its own.
BoxLook report(const QString &error)
{
    return {"Varlo Settings and Information", "An error stopped the last action:\n" + error, QMessageBox::Critical};
}

INSTANTIATE_TEST_SUITE_P(Handlers, ErrorHandlingTest,
                         ::testing::Values(ErrorCase{"CaughtShowsTheErrorBox", Catches::Errors, false, ErrorBox},
                                           ErrorCase{"UncaughtIsReportedByName", Catches::Nothing, false,
                                                     report("the <b>reason</b> it failed")},
                                           ErrorCase{"UncaughtOfNoKnownKind", Catches::Nothing, true,
                                                     report("An unknown error.")}),
                         caseName);

struct MissingFile
{
    const char *name;
    const char *button;
    QString file;
};

// Built directly on MainWindowFixture and not on a fixture that writes scripts or texts, so the
// files named in the cases are missing.
class MissingFileTest : public MainWindowFixture, public ::testing::WithParamInterface<MissingFile>
{
};

TEST_P(MissingFileTest, IsReportedOverTheMainWindowWhichGoesOnAsItWas)
{
    // Gives the window a state that a failed action could disturb; it is checked again after each
    // click.
    select("Scotsman Cab");
    // The second click shows that the window still answers.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        MessageBoxWatcher watcher;
        ASSERT_TRUE(toolGoesOnAfter([this] { click(GetParam().button); }));

        const SeenMessageBox box = watcher.only();
        EXPECT_TRUE(isReportNaming(box, u'"' + GetParam().file + u'"'));
        EXPECT_EQ(box.overWindow, "Form2");
        // The message box must have gone, and for "Command2" no half-loaded history window may
        // have appeared.
        ASSERT_EQ(shownWindows<QWidget>(), QList<QWidget *>{window});
        EXPECT_EQ(list->text(), "Scotsman Cab");
        // Holds for the credits too, because their file is read before the label is set.
        EXPECT_EQ(control<Label>(window, "Label2")->text(), "Locomotive:");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MissingFileTest,
                         ::testing::Values(MissingFile{"RestoreScript", "restore", "restore.bat"},
                                           MissingFile{"Credits", "Command3", "Credits.txt"},
                                           MissingFile{"History", "Command2", "658.qorv"}),
                         caseName);

} // namespace
