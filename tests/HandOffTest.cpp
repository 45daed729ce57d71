/*
 * Checks how one window gives way to the next. The new window loads, is shown and becomes exposed
 * before the old one is hidden and then deleted, and in between the old one must not act on input.
 * The tests use the step from the main window to the history window, and one window that is never
 * exposed.
 */
#include "support/EventLoop.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/Wait.h"
#include "support/WindowEventLog.h"

#include "common/HandOff.h"
#include "forms/Form3.h"

#include <gtest/gtest.h>

namespace {

class HandOffTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Form3 reads this file while it loads; without it no hand-off in these tests would get as
        // far as showing the window.
        folder.write("658.qorv", "History.");
    }
};

TEST_F(HandOffTest, TheTargetIsOnScreenBeforeTheOldWindowLeavesIt)
{
    const WindowEventLog log;
    EXPECT_TRUE(toolGoesOnAfter([&] {
        click("Command2");
        // It goes with the exposure, not when the wait for that runs out.
        EXPECT_SOON(log.entries().contains("Form3 exposed"));
        // Hiding and deleting are separate steps, so at this point the old window may be in either
        // state; the next line waits for the deletion.
        EXPECT_TRUE(window.isNull() || window->isHidden());
        EXPECT_SOON(window.isNull());
    }));
    EXPECT_EQ(log.entries(), QStringList({"Form3 shown", "Form3 exposed", "Form2 hidden"}));
}

TEST_F(HandOffTest, ATargetThatFailsToLoadIsNeverShown)
{
    ASSERT_TRUE(QFile::remove("658.qorv"));
    const WindowEventLog log;
    MessageBoxWatcher watcher;
    click("Command2");
    EXPECT_TRUE(isReportNaming(watcher.only(), "\"658.qorv\""));
    // An empty log also shows that the main window was not hidden for a target that never came.
    EXPECT_EQ(log.entries(), QStringList());
    EXPECT_EQ(existingWindows<Form3>(), 0);
}

TEST_F(HandOffTest, NoHandlerOfTheOldWindowRunsForInputThatWasWaiting)
{
    // Without a selection go and info would return at once, and their silence would prove nothing.
    select("483 Cab");
    MessageBoxWatcher watcher;
    EXPECT_TRUE(toolGoesOnAfter([this] {
        // With no script and no credits in the folder, each of these would
        // open a box, open a second history window or end the tool.
        click("Command2");
        for (const char *name : {"Command2", "go", "restore", "info", "Label1", "Command3", "Command1"})
            click(name);
        EXPECT_SOON(window.isNull());
    }));
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_EQ(existingWindows<Form3>(), 1);
}

TEST_F(HandOffTest, ClosingTheTargetBeforeItIsOnScreenEndsTheTool)
{
    // False is the wanted result here: the old window may still be waiting for the exposure, but
    // that must not keep the tool alive.
    EXPECT_FALSE(toolGoesOnAfter([this] {
        click("Command2");
        for (Form3 *history : shownWindows<Form3>())
            history->close();
    }));
}

class NeverExposed : public Form
{
public:
    NeverExposed()
        : Form("NeverExposed", "", {0, 0, 1500, 1500})
    {
        // Qt treats such a widget as visible but never puts it on the screen, so the exposure that
        // the hand-off waits for does not come.
        setAttribute(Qt::WA_DontShowOnScreen);
    }
};

TEST_F(HandOffTest, ATargetThatIsNeverExposedCannotKeepTheOldWindow)
{
    HandOff<NeverExposed>(*window);
    // The hand-off has returned but is still waiting, so the old window stays up until the wait
    // runs out.
    EXPECT_TRUE(window->isVisible());
    EXPECT_SOON(window.isNull());
}

} // namespace
