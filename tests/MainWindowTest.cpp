/*
 * Drives the main window as a user would and checks its layout, its list and its keyboard
 * handling. Most tests start from the window and list that the fixture provides, send clicks or
 * keys, and read the outcome from list->text(), which stands for the selected entry and is empty
 * without one. Tests that depend on the keyboard focus first wait for it to arrive. The last test
 * does without the fixture and goes from the splash to the main window twice.
 */
#include "support/MainWindowFixture.h"
#include "support/Pixels.h"
#include "support/Wait.h"

#include "common/HandOff.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using MainWindowTest = MainWindowFixture;

// The expected place of a control within its parent, in pixels. The caption is compared only for
// buttons and labels, so it is null for the list and the picture.
struct PlacedControl
{
    const char *name;
    QRect pixels;
    const char *caption;
};

TEST_F(MainWindowTest, OpensAsLaidOut)
{
    EXPECT_EQ(window->windowTitle(), "Varlo Settings and Information");
    EXPECT_EQ(window->geometry(), QRect(271, 162, 501, 484));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(showsToolIcon(window));

    const PlacedControl layout[] = {
        {"Command3", {264, 448, 65, 25}, "Credits"},
        {"Command2", {96, 448, 161, 25}, "Varlo Information and History"},
        {"Command1", {336, 448, 65, 25}, "Exit"},
        {"info", {272, 376, 113, 17}, "Information on Cab"},
        {"restore", {272, 328, 113, 17}, "Restore Last Cab"},
        {"go", {272, 352, 113, 17}, "Go"},
        {"List1", {160, 328, 105, 69}, nullptr},
        {"Label2", {88, 328, 65, 17}, "Locomotive:"},
        {"Label1", {88, 312, 89, 17}, "Change Cabview:"},
        {"Image1", {88, 0, 312, 304}, nullptr},
    };
    for (const PlacedControl &placed : layout) {
        SCOPED_TRACE(placed.name);
        // Looked up by object name. The assertion after it ends the test on a missing control,
        // before the null pointer is used.
        QWidget *widget = control<QWidget>(window, placed.name);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->geometry(), placed.pixels);
        EXPECT_TRUE(widget->isVisible());
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            EXPECT_EQ(button->text(), placed.caption);
            EXPECT_FALSE(button->isDefault());
        }
        if (auto *label = qobject_cast<Label *>(widget)) {
            EXPECT_EQ(label->text(), placed.caption);
        }
    }
    EXPECT_TRUE(showsPicture(onScreen(control<QWidget>(window, "Image1")), "title.bmp"));
}

TEST_F(MainWindowTest, NothingMovesWhenTheWindowIsResized)
{
    QList<QRect> before;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before << child->geometry();

    // First larger and then smaller than the laid-out 501 by 484. Handling events after each step
    // lets a layout or resize handler act, so that any movement it causes is seen below.
    window->resize(900, 700);
    QCoreApplication::processEvents();
    window->resize(200, 150);
    QCoreApplication::processEvents();

    QList<QRect> after;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        after << child->geometry();
    EXPECT_EQ(after, before);
}

TEST_F(MainWindowTest, ListsTheFiveCabViewsInCatalogueOrderWithNoneSelected)
{
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    EXPECT_EQ(entries, QStringList({"Mogul Cab", "483 Cab", "487 Cab", "Varlo Cab", "Scotsman Cab"}));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->text(), QString());
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(MainWindowTest, TextIsTheSelectedEntryNotTheCurrentOne)
{
    // NoUpdate moves the current row and leaves the selection alone, which sets the two apart: row
    // 1 is current, but nothing is selected.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    EXPECT_EQ(list->text(), QString());

    select("483 Cab");
    EXPECT_EQ(list->text(), "483 Cab");

    select("Varlo Cab");
    EXPECT_EQ(list->text(), "Varlo Cab");
    EXPECT_EQ(list->selectedItems().size(), 1);
}

TEST_F(MainWindowTest, NoClickOrKeyTakesTheSelectionAway)
{
    // One point lies on the entry that is already selected, the other on the bottom row of the
    // viewport, where the assertion makes sure that there is no entry.
    const QPoint entry = list->visualItemRect(list->item(1)).center();
    const QPoint underTheEntries = list->viewport()->rect().bottomLeft() + QPoint(20, 0);
    ASSERT_FALSE(list->itemAt(underTheEntries));

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
            for (const QPoint &point : {entry, underTheEntries}) {
                SCOPED_TRACE(QDebug::toString(std::pair(std::pair(button, modifier), point)).toStdString());
                // Selects row 1 afresh for each of the twelve combinations (two buttons, three
                // modifiers, two points), so that one failure does not carry over into the next.
                list->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
                // In Qt's single selection mode, a click with Ctrl on the selected entry would by
                // default deselect it.
                QTest::mouseClick(list->viewport(), button, modifier, point);
                EXPECT_EQ(list->text(), "483 Cab");
                QTest::mouseDClick(list->viewport(), button, modifier, point);
                EXPECT_EQ(list->text(), "483 Cab");
            }
        }
    }
    QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list->text(), "483 Cab");

    // Ctrl must still let a click select another entry; it may only not leave the list without
    // one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(3)).center());
    EXPECT_EQ(list->text(), "Varlo Cab");
}

TEST_F(MainWindowTest, ListHasTheFocusAndTabWalksTheButtonsInOrder)
{
    // The focus comes with the window's activation, which the window system may deliver late,
    // hence the wait before any key is sent.
    ASSERT_SOON(QApplication::focusWidget() == list);

    const QStringList expected = {"go", "restore", "info", "Command1", "Command2", "Command3", "List1"};
    QStringList walked;
    // Seven steps for seven names: the walk starts at the list and must end there again, which
    // shows that the chain is closed and holds nothing else. Each key goes to the widget that has
    // the focus by then.
    for (qsizetype step = 0; step < expected.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walked, expected);
}

TEST_F(MainWindowTest, ArrowKeysSelectFromTheFirstEntry)
{
    ASSERT_SOON(QApplication::focusWidget() == list);
    EXPECT_EQ(list->text(), QString());
    // With nothing selected, the first Down must land on row 0 and not step past it to row 1.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->text(), "Mogul Cab");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->text(), "483 Cab");
}

TEST_F(MainWindowTest, EnterAndEscapeInTheListPressNoButton)
{
    // One counter for all the buttons of the window, so it does not matter which of them a key
    // might press.
    int clicks = 0;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    ASSERT_SOON(QApplication::focusWidget() == list);

    select("483 Cab");
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Enter);
    QTest::keyClick(list, Qt::Key_Escape);
    // Escape goes to the "Exit" button itself here, which must neither be pressed nor close the
    // window.
    QTest::keyClick(control<QPushButton>(window, "Command1"), Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, EnterPressesTheFocusedButtonOnly)
{
    auto *go = control<QPushButton>(window, "go");
    auto *restore = control<QPushButton>(window, "restore");
    int goClicks = 0;
    int restoreClicks = 0;
    QObject::connect(go, &QPushButton::clicked, [&] { ++goClicks; });
    QObject::connect(restore, &QPushButton::clicked, [&] { ++restoreClicks; });

    // "restore" follows "go" in the tab order and serves as the button that must stay untouched.
    go->setFocus();
    ASSERT_SOON(QApplication::focusWidget() == go);
    QTest::keyClick(go, Qt::Key_Return);
    EXPECT_EQ(goClicks, 1);
    EXPECT_EQ(restoreClicks, 0);
}

// Each load is a new window as laid out: what the last one held is gone.
TEST(MainWindowLoadTest, EachHandOffLoadsAFreshMainWindow)
{
    // The first round changes the selection, a caption and the position at its end. The second
    // finds them as laid out only if its window shares nothing with the first.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        auto *splash = Form::load<Form1>();
        HandOff<Form2>(*splash);
        ASSERT_EQ(shownWindows<Form2>().size(), 1);
        Form2 *window = shownWindows<Form2>().constFirst();
        auto *list = control<ListBox>(window, "List1");
        EXPECT_EQ(list->count(), 5);
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(window->geometry(), QRect(271, 162, 501, 484));
        EXPECT_EQ(control<Label>(window, "Label2")->text(), "Locomotive:");

        list->item(2)->setSelected(true);
        control<Label>(window, "Label2")->setText("changed");
        window->move(10, 10);
        // Has to come before the next round, which expects exactly one main window to be shown.
        closeAllWindows();
    }
}

} // namespace
