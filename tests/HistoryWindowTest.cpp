/*
 * Checks the history window as the user meets it: opened from the main window, read, and left
 * again by its button or a key. openHistory and returnToMain make the two steps and wait until the
 * window left behind has been deleted, so a test can go round several times. Layout and drawing
 * are compared in pixels, with the text coming from a file that the tests write themselves.
 */
#include "support/CaseName.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/Wait.h"

#include "forms/Form3.h"
#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace {

class HistoryWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        folder.write("658.qorv", "Built for the mountain line.\r\nNow awaiting restoration.");
    }

    // Opens the history window from the main window; the main window goes.
    Form3 *openHistory()
    {
        // A second pointer to the old window that turns null when it is deleted. From then on the
        // fixture's window and list are of no use until returnToMain sets them again.
        QPointer<Form2> from = window;
        click("Command2");
        EXPECT_SOON(from.isNull()) << "the main window stays loaded";
        const QList<Form3 *> shown = shownWindows<Form3>();
        // An ASSERT cannot be used in a function that returns a value, so this goes on after a
        // failure. value(0) then gives a null pointer if no window is shown, which the callers
        // have to check.
        EXPECT_EQ(shown.size(), 1);
        return shown.value(0);
    }

    // Leaves the history window with "Return"; a fresh main window comes back.
    void returnToMain(Form3 *history)
    {
        QPointer<Form3> from = history;
        QTest::mouseClick(control<QPushButton>(history, "Command1"), Qt::LeftButton);
        EXPECT_SOON(from.isNull()) << "the history window stays loaded";
        // A failed ASSERT leaves only this helper; the calling test goes on with the old window
        // and list.
        ASSERT_EQ(shownWindows<Form2>().size(), 1);
        window = shownWindows<Form2>().constFirst();
        list = control<ListBox>(window, "List1");
    }
};

TEST_F(HistoryWindowTest, OpensAsLaidOut)
{
    Form3 *history = openHistory();
    ASSERT_TRUE(history);
    EXPECT_EQ(history->windowTitle(), "Varlo History and Information");
    // The form is laid out in twips, 15 to a pixel: 4290, 1005, 7140 and 11265 become 286, 67, 476
    // and 751.
    EXPECT_EQ(history->geometry(), QRect(286, 67, 476, 751));
    // Unlike the splash window, the form is made without Frame::ToolWindow.
    EXPECT_FALSE(history->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(showsToolIcon(history));

    // Also the twips of the form divided by 15: "Command1", for example, is at 2760, 10680 with a
    // size of 1455 by 495, which gives 184, 712, 97 and 33.
    const struct
    {
        const char *name;
        QRect pixels;
    } layout[] = {
        {"Command1", {184, 712, 97, 33}}, {"Label3", {80, 688, 313, 17}}, {"Image1", {64, 472, 336, 216}},
        {"Label2", {16, 176, 441, 289}},  {"Label1", {56, 8, 361, 161}},
    };
    for (const auto &placed : layout) {
        SCOPED_TRACE(placed.name);
        EXPECT_EQ(control<QWidget>(history, placed.name)->geometry(), placed.pixels);
    }

    EXPECT_EQ(control<QPushButton>(history, "Command1")->text(), "Return");
    EXPECT_EQ(control<Label>(history, "Label3")->text(),
              "658 awaiting its restoration at Antonito, Colorado on the CTSRR");
    auto *title = control<Label>(history, "Label1");
    EXPECT_EQ(title->text(), "Varlo History and     Information");
    // Only the first row of the title is compared. It shows that the large font is in use and that
    // the text wraps after "History".
    const QSize firstRow(title->width(), 54);
    EXPECT_EQ(onScreen(title).copy({QPoint(), firstRow}),
              drawnRows({"Varlo History"}, QFont("Times New Roman", 36, QFont::Bold), firstRow));

    EXPECT_TRUE(showsPicture(onScreen(control<QWidget>(history, "Image1")), "photograph.jpg"));

    auto *text = control<Label>(history, "Label2");
    // The "\r\n" in the file must give two rows with no empty one between them.
    EXPECT_EQ(onScreen(text),
              drawnRows({"Built for the mountain line.", "Now awaiting restoration."}, history->font(), text->size()));
}

TEST_F(HistoryWindowTest, ReturnIsTheOnlyControlThatTakesTheFocus)
{
    Form3 *history = openHistory();
    auto *back = control<QPushButton>(history, "Command1");
    // This is the child that has the focus within its window, so the check holds even while the
    // window is not the active one.
    EXPECT_EQ(history->focusWidget(), back);
    for (QWidget *child : history->findChildren<QWidget *>()) {
        if (child != back) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
}

struct NamedKey
{
    const char *name;
    Qt::Key key;
};

class HistoryKeyTest : public HistoryWindowTest, public ::testing::WithParamInterface<NamedKey>
{
};

TEST_P(HistoryKeyTest, TheKeyLeadsBackToTheMainWindow)
{
    Form3 *history = openHistory();
    history->activateWindow();
    // The application has a focus widget only while one of its windows is active, and activation
    // takes time. The key below goes to that widget, so without the wait it could miss the button
    // or meet a null pointer.
    ASSERT_SOON(QApplication::focusWidget() == control<QPushButton>(history, "Command1"));
    QPointer<Form3> from = history;
    QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    EXPECT_SOON(from.isNull());
    EXPECT_EQ(shownWindows<Form2>().size(), 1);
}

// Space presses any QPushButton that has the focus, but Return and Enter depend on how the button
// is set up, so each key has a case of its own.
INSTANTIATE_TEST_SUITE_P(Keys, HistoryKeyTest,
                         ::testing::Values(NamedKey{"Return", Qt::Key_Return}, NamedKey{"Enter", Qt::Key_Enter},
                                           NamedKey{"Space", Qt::Key_Space}),
                         caseName);

TEST_F(HistoryWindowTest, EveryVisitReadsTheFileAgainAndReturnsToAFreshMainWindow)
{
    folder.write("Credits.txt", "The builders");
    MessageBoxWatcher watcher;
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        // The selection, the credits in the caption and the moved window are traces that the next
        // main window must not show.
        select("487 Cab");
        click("Command3");
        ASSERT_EQ(control<Label>(window, "Label2")->text(), "The builders");
        window->setGeometry(10, 40, 600, 600);
        // Changed on each round while the main window is up, so a text kept from an earlier visit
        // would show the wrong number.
        folder.write("658.qorv", QByteArray("Visit ") + QByteArray::number(visit));

        Form3 *history = openHistory();
        ASSERT_TRUE(history);
        EXPECT_EQ(control<Label>(history, "Label2")->text(), QStringLiteral("Visit %1").arg(visit));

        returnToMain(history);
        EXPECT_EQ(list->count(), 5);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(control<Label>(window, "Label2")->text(), "Locomotive:");
        // The place from the form's own layout, 4065, 2430, 7515 and 7260 twips divided by 15, and
        // not the one set above.
        EXPECT_EQ(window->geometry(), QRect(271, 162, 501, 484));
        EXPECT_EQ(existingWindows<Form3>(), 0);
    }
}

TEST_F(HistoryWindowTest, LongHistoryIsClippedAndNothingElseMoves)
{
    // One line of 54 times 20,000, or 1,080,000, characters without a line end, so it can only be
    // broken at its spaces.
    QByteArray history;
    for (int line = 0; line < 20000; ++line)
        history += "The engine worked the mountain grades for many years. ";
    folder.write("658.qorv", history);

    Form3 *shown = openHistory();
    ASSERT_TRUE(shown);
    auto *text = control<Label>(shown, "Label2");
    EXPECT_EQ(text->text(), QString::fromLatin1(history));
    EXPECT_EQ(text->geometry(), QRect(16, 176, 441, 289));
    // The text fills its box to the last row, and begins as a short one does.
    const QImage page = onScreen(text);
    // Ink within the height of one row from the bottom means that the last row is in use.
    EXPECT_GT(inkedArea(page).bottom(), text->height() - text->fontMetrics().height());
    const QSize firstWords(200, text->fontMetrics().height());
    // A hundred characters are drawn and cut to the same 200 pixels. A long text that was centred
    // or scrolled would not match at the top left.
    EXPECT_EQ(page.copy({QPoint(), firstWords}), drawnRows({history.first(100)}, text->font(), firstWords));
    EXPECT_EQ(control<QWidget>(shown, "Image1")->geometry(), QRect(64, 472, 336, 216));
    EXPECT_EQ(control<QWidget>(shown, "Command1")->geometry(), QRect(184, 712, 97, 33));
    EXPECT_EQ(shown->geometry(), QRect(286, 67, 476, 751));

    // The places are fixed and not managed by a layout, so a larger window must leave the label
    // where it is.
    shown->resize(900, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->geometry(), QRect(16, 176, 441, 289));
}

} // namespace
