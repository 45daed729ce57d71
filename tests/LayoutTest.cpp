/*
 * Checks that the fixed boxes of the windows have room for what is drawn in them, and that the
 * embedded pictures have their expected sizes. Labels are judged by the pixels they show, buttons
 * by the size Qt computes for their text in the font in use, so a font that is too wide fails
 * here.
 */
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"

#include "forms/Form3.h"
#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QScrollBar>

namespace {

// The layouts are fixed, so it takes the right font and pictures to fill them.
using LayoutTest = MainWindowFixture;

void expectWholeCaption(Label *label)
{
    SCOPED_TRACE(label->text().toStdString());
    // A canvas far larger than the label shows where the whole caption puts its ink. That area
    // must lie inside the label, and the label must show the same pixels there.
    const QImage unbounded = drawnRows({label->text()}, label->font(), QSize(1000, 100));
    const QRect ink = inkedArea(unbounded);
    EXPECT_TRUE(label->rect().contains(ink));
    EXPECT_EQ(onScreen(label).copy(ink), unbounded.copy(ink));
}

TEST_F(LayoutTest, EveryCaptionFitsItsBox)
{
    Form3 history;
    history.show();

    expectWholeCaption(control<Label>(window, "Label1"));
    expectWholeCaption(control<Label>(window, "Label2"));
    expectWholeCaption(control<Label>(&history, "Label3"));

    constexpr QMargins ButtonBevel(2, 2, 2, 2);
    for (const QPushButton *button : window->findChildren<QPushButton *>() + history.findChildren<QPushButton *>()) {
        // The bevel takes two pixels on each side, so a text of 50 by 13 needs a button of at
        // least 54 by 17.
        const QSize needed = button->fontMetrics().size(Qt::TextSingleLine, button->text()).grownBy(ButtonBevel);
        EXPECT_TRUE(button->rect().contains(QRect(QPoint(), needed))) << button->text().toStdString();
    }
}

TEST_F(LayoutTest, TheListShowsAllFiveEntriesWithoutScrolling)
{
    ASSERT_EQ(list->count(), 5);
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(4))));
}

TEST_F(LayoutTest, MessageBoxesUseTheFontOfTheWindows)
{
    MessageBoxWatcher watcher;
    click("Label1");
    // QFontInfo tells which font is really used after matching, where a QFont holds only what was
    // asked for.
    const QFontInfo used(watcher.only().font);
    EXPECT_EQ(used.family(), window->fontInfo().family());
    EXPECT_EQ(used.pixelSize(), window->fontInfo().pixelSize());
}

TEST(PicturesTest, AreEmbeddedAtTheirFullSize)
{
    EXPECT_EQ(QImage(":/pictures/title.bmp").rect(), QRect(0, 0, 512, 512));
    EXPECT_EQ(QImage(":/pictures/locomotive.jpg").rect(), QRect(0, 0, 436, 99));
    EXPECT_EQ(QImage(":/pictures/photograph.jpg").rect(), QRect(0, 0, 800, 600));
}

} // namespace
