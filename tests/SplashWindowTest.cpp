/*
 * Tests the splash, which counts and slides a picture on each tick of its timer and hands over to
 * the main window when the count reaches 200. Some tests stop the timer and send ticks by hand to
 * check exact values; others let it run and wait for the outcome. Positions are in twips, 15 to a
 * pixel. The error tests put a text or position in place that makes a tick fail, and repair it
 * from the MessageBoxWatcher's callback.
 */
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/Printers.h"
#include "support/Wait.h"
#include "support/WindowEventLog.h"
#include "support/WindowFinder.h"

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "toolkit/ImageBox.h"
#include "toolkit/Label.h"
#include "toolkit/Timer.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The last left, in twips, that a widget can take: one more step lies beyond.
constexpr float RightmostLeft = 251658224.0f;

class SplashWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Not shown here, so each test decides whether the splash is visible.
        splash = new Form1;
        timer = control<Timer>(splash, "Timer1");
        count = control<Label>(splash, "Label1");
        slider = control<ImageBox>(splash, "Image2");
        ASSERT_TRUE(timer && count && slider);
    }
    void TearDown() override { closeAllWindows(); }

    // The splash's ticks, one at a time, without waiting on the clock.
    void stopClockAndTick(int ticks)
    {
        // Without this, ticks of the running timer could mix with those sent by hand. A direct
        // connection runs the handlers before invokeMethod() returns, and the loop ends early if a
        // tick deletes the splash.
        timer->stop();
        for (int tick = 0; tick < ticks && splash; ++tick)
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }

    // These pointers turn null when their objects are deleted, which lets a test wait for the
    // splash to go and check it safely afterwards.
    QPointer<Form1> splash;
    QPointer<Timer> timer;
    QPointer<Label> count;
    QPointer<ImageBox> slider;
};

TEST_F(SplashWindowTest, OpensAsLaidOut)
{
    splash->show();
    EXPECT_EQ(splash->windowTitle(), "Varlo Settings and Information");
    EXPECT_EQ(splash->geometry(), QRect(271, 142, 512, 553));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(splash->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(splash->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(splash->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_TRUE(showsToolIcon(splash));
    EXPECT_EQ(timer->interval().count(), 1);
    EXPECT_TRUE(timer->isActive());

    auto *picture = control<ImageBox>(splash, "Image1");
    auto *band = control<QWidget>(splash, "Shape1");
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 512, 512));
    EXPECT_EQ(band->geometry(), QRect(0, 512, 513, 41));
    EXPECT_EQ(slider->geometry(), QRect(-200, 504, 212, 51));
    // In twips: -3000 / 15 gives the -200 pixels checked above.
    EXPECT_FLOAT_EQ(slider->left(), -3000);
    EXPECT_EQ(count->text(), "1");
    EXPECT_FALSE(count->isVisible());
    EXPECT_EQ(count->geometry(), QRect(208, 8, 57, 17));

    // The band and the picture cover the whole client area at its size.
    EXPECT_TRUE((QRegion(splash->rect()) - picture->geometry() - band->geometry()).isEmpty());
}

TEST_F(SplashWindowTest, TheLocomotiveSlidesOverThePictureAndTheWhiteBand)
{
    // Two rows taller than laid out, where the locomotive's box ends.
    const QSize laidOut = splash->size();
    splash->resize(laidOut + QSize(0, 2));
    splash->show();
    stopClockAndTick(120);
    // 120 ticks of 38 twips lead from -3000 to 1560, and 1560 / 15 = 104.
    EXPECT_EQ(slider->x(), 104);
    EXPECT_TRUE(showsPicture(onScreen(slider), "locomotive.jpg"));

    // Once it has passed, nothing else shows: no trail, no count, no gap.
    slider->setLeft(7680);
    // At 7680 twips, or 512 pixels, the locomotive starts just beyond the right edge of a window
    // 512 wide. What must remain is the title picture and, below its 512 rows, 41 white ones.
    QImage backdrop(laidOut, QImage::Format_RGB32);
    backdrop.fill(Qt::white);
    QPainter(&backdrop).drawImage(0, 0, QImage(":/pictures/title.bmp"));
    EXPECT_EQ(onScreen(splash).copy(backdrop.rect()), backdrop);
}

TEST_F(SplashWindowTest, FirstTickCountsAndSlides)
{
    stopClockAndTick(1);
    EXPECT_EQ(count->text(), "2");
    EXPECT_FLOAT_EQ(slider->left(), -3000 + 38);
    // -2962 / 15 is about -197.5 and rounds to -197.
    EXPECT_EQ(slider->x(), qRound((-3000 + 38) / 15.0));
    EXPECT_TRUE(shownWindows<Form2>().isEmpty());
}

TEST_F(SplashWindowTest, HandsOverOnTheHundredAndNinetyNinthTick)
{
    splash->show();
    // The count starts at 1, so 198 ticks bring it to 199, one short of the hand-over.
    stopClockAndTick(198);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    EXPECT_EQ(count->text(), "199");
    EXPECT_TRUE(shownWindows<Form2>().isEmpty());

    // Created only after the splash is exposed, so that its own appearance is not among the
    // entries.
    const WindowEventLog log;
    stopClockAndTick(1);
    ASSERT_EQ(shownWindows<Form2>().size(), 1);
    ASSERT_FALSE(splash.isNull()) << "the splash must outlive the tick that unloads it";
    EXPECT_EQ(count->text(), "200");
    EXPECT_FLOAT_EQ(slider->left(), -3000 + 38 * 199);

    EXPECT_SOON(splash.isNull());
    // The main window has to be on the screen before the splash goes, so that there is no moment
    // without a window.
    EXPECT_EQ(log.entries(), QStringList({"Form2 shown", "Form2 exposed", "Form1 hidden"}));
    EXPECT_EQ(existingWindows<Form1>(), 0);
}

TEST_F(SplashWindowTest, RunningOnItsOwnClockHandsOverOnce)
{
    QString countAtUnload;
    // Starts as true, so the check below passes only if the handler has run. In the handler, a
    // label or timer that is already gone gives an empty text or a stopped clock.
    bool clockRunningAtUnload = true;
    QObject::connect(splash, &QObject::destroyed, [&] {
        countAtUnload = count ? count->text() : QString();
        clockRunningAtUnload = timer && timer->isActive();
    });
    splash->show();

    ASSERT_SOON(splash.isNull());
    EXPECT_EQ(countAtUnload, "200");
    EXPECT_FALSE(clockRunningAtUnload);
    EXPECT_EQ(existingWindows<Form2>(), 1);
}

// However busy the machine is, the splash cannot outrun a quicker clock.
TEST_F(SplashWindowTest, TicksSlowlyEnoughForTheSlideToBeSeen)
{
    QTimer quickerClock;
    quickerClock.setTimerType(Qt::PreciseTimer);
    const QSignalSpy quickerTicks(&quickerClock, &QTimer::timeout);
    quickerClock.start(3);

    bool handedOver = false;
    QEventLoop loop;
    QObject::connect(splash, &QObject::destroyed, &loop, [&] {
        handedOver = true;
        loop.quit();
    });
    // Ends the loop if the splash never goes, so the test then fails instead of hanging.
    QTimer::singleShot(WaitBoundMilliseconds, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_TRUE(handedOver);
    // More than 150 ticks of 3 ms are about 450 ms, which the splash's 199 ticks must at least
    // take. A busy machine holds up both clocks, so the comparison does not depend on its speed.
    EXPECT_GT(quickerTicks.size(), 150);
}

TEST_F(SplashWindowTest, ErrorInATickShowsTheErrorBoxAndTheClockGoesOn)
{
    count->setText("one");
    // The failed tick must have changed neither the count nor the position. From 190, ten more
    // ticks reach 200.
    MessageBoxWatcher watcher([this](QMessageBox &) {
        EXPECT_EQ(count->text(), "one");
        EXPECT_FLOAT_EQ(slider->left(), -3000);
        count->setText("190");
    });

    // With a count again, the ticks that follow by themselves hand over.
    EXPECT_SOON(splash.isNull());
    EXPECT_EQ(watcher.only().look(), ErrorBox);
    EXPECT_EQ(existingWindows<Form2>(), 1);
}

TEST_F(SplashWindowTest, ErrorOnTheHandOffTickNeverHandsOverLater)
{
    count->setText("199");
    // The count can still go from 199 to 200, but adding 38 twips here leaves the range a widget
    // can take, so the tick fails before it hands over.
    slider->setLeft(RightmostLeft);
    MessageBoxWatcher watcher([this](QMessageBox &) { slider->setLeft(0); });

    EXPECT_SOON(!splash || count->text().toDouble() >= 260);
    EXPECT_EQ(watcher.only().look(), ErrorBox);
    EXPECT_TRUE(shownWindows<Form2>().isEmpty());
    ASSERT_FALSE(splash.isNull());
    // The callback set the position to 0 with the count at 200, and each later tick adds 38: a
    // count of 260 goes with 2280.
    EXPECT_FLOAT_EQ(slider->left(), 38.0f * float(count->text().toDouble() - 200));
}

TEST_F(SplashWindowTest, TicksWaitWhileTheErrorBoxIsOpen)
{
    count->setText("not a count");
    QSignalSpy ticks(timer.data(), &Timer::timeout);
    qsizetype boxesOpenAtOnce = 0;
    MessageBoxWatcher watcher([&](QMessageBox &) {
        const qsizetype ticksWhenOpened = ticks.size();
        // The timer must go on firing while the box is open; more than twenty ticks give a second
        // box ample chance to appear.
        EXPECT_SOON(ticks.size() > ticksWhenOpened + 20);
        boxesOpenAtOnce = splash->findChildren<QMessageBox *>().size();
        // A count again before the box closes, so that no further box follows.
        count->setText("500");
    });
    // One tick of the test's own, while the clock goes on ticking.
    ASSERT_TRUE(timer->isActive());
    // The checks that follow rely on the box being opened and dealt with inside this call.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(boxesOpenAtOnce, 1);
    EXPECT_EQ(watcher.seen().size(), 1);
    // From 500, this takes eleven ticks that count, which shows that the ticks take effect again
    // once the box is closed.
    EXPECT_SOON(count->text().toDouble() > 510);
}

} // namespace
