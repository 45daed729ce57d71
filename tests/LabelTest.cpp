/*
 * Checks a text label by the pixels it leaves on the screen. The drawing tests show a Label in a
 * fixed font and box, then compare the result either with rows drawn separately in that font or
 * with a taller rendering of the same text. The remaining tests follow a single label through
 * changes of text and visibility, as a screen reader meets them, and through mouse clicks.
 */
#include "support/CaseName.h"
#include "support/Pixels.h"
#include "support/Printers.h"
#include "support/Wait.h"

#include "toolkit/Label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

// Not the application's font, so that a label that ignores its own is seen.
QFont labelFont()
{
    QFont font("Liberation Mono");
    font.setPixelSize(10); // six pixels to a character
    return font;
}

QImage rendered(const QString &text, QSize size)
{
    Label label(text);
    label.setFont(labelFont());
    label.resize(size);
    label.show();
    return onScreen(&label);
}

struct Look
{
    const char *name;
    QString text;
    QStringList rows;
};

class LabelLookTest : public ::testing::TestWithParam<Look>
{
};

TEST_P(LabelLookTest, DrawsTheseRows)
{
    // At six pixels to a character, 123 pixels hold twenty characters (120) with three to spare.
    // So the 26 letters break after "t", and "narrow gauge steam" (18) leaves no room for
    // "locomotive".
    const QSize twentyCharactersWide(123, 80);
    EXPECT_EQ(rendered(GetParam().text, twentyCharactersWide),
              drawnRows(GetParam().rows, labelFont(), twentyCharactersWide));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LabelLookTest,
    ::testing::Values(
        Look{"LineFeed", "first\nsecond", {"first", "second"}},
        Look{"CarriageReturnAndLineFeed", "first\r\nsecond", {"first", "second"}},
        Look{"CarriageReturnAlone", "first\rsecond", {"first", "second"}},
        Look{"BlankLine", "first\r\n\r\nthird", {"first", "", "third"}},
        Look{"MarkupAsItStands", "<b>a</b> &amp; *b*", {"<b>a</b> &amp; *b*"}},
        Look{"BlanksKept", "and     more", {"and     more"}},
        Look{"BrokenBetweenWords", "narrow gauge steam locomotive", {"narrow gauge steam", "locomotive"}},
        Look{"OverWideWordBrokenAtTheEdge", "abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnopqrst", "uvwxyz"}}),
    caseName);

struct Overflow
{
    const char *name;
    QString text;
};

class LabelClipTest : public ::testing::TestWithParam<Overflow>
{
};

TEST_P(LabelClipTest, ASmallBoxShowsExactlyTheTopOfATallOne)
{
    const QString &text = GetParam().text;
    // The box of 4000 pixels cuts nothing off near the top, so its first 40 rows say what the
    // small box must show, down to any line that the edge cuts through.
    EXPECT_EQ(rendered(text, QSize(120, 40)), rendered(text, QSize(120, 4000)).copy(0, 0, 120, 40));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LabelClipTest,
    ::testing::Values(Overflow{"ManyLines", QString("a line of the history\r\n").repeated(100)},
                      Overflow{"OneLongParagraph", QString("narrow gauge steam locomotive ").repeated(60)},
                      Overflow{"OneLongWord", QString("locomotive").repeated(100)},
                      // QPainter takes what follows U+009C for a shorter variant of the text.
                      Overflow{"StringTerminatorBelowTheEdge", QString("line\n").repeated(9) + u'\x9c' + "rest"}),
    caseName);

TEST(LabelTest, IsStaticTextToAScreenReader)
{
    Label label("Locomotive:");
    label.show();
    // Fetched once and kept, so the later checks need this interface to follow the label's present
    // text and visibility.
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&label);
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role(), QAccessible::StaticText);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Locomotive:");

    label.setText("Model & textures");
    EXPECT_EQ(spoken->text(QAccessible::Name), "Model & textures");

    // A hidden label, such as the splash's count, has nothing to say.
    label.hide();
    EXPECT_TRUE(spoken->state().invisible);
    EXPECT_EQ(spoken->text(QAccessible::Name), "");

    label.show();
    // These are 800,000 characters. The spoken name has to begin as the text does, yet stay below
    // 10,000.
    label.setText(QString("history ").repeated(100'000));
    EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith(label.text().first(2000)));
    EXPECT_LT(spoken->text(QAccessible::Name).size(), 10'000);
}

TEST(LabelTest, ANewTextIsDrawnAndKeptWholeInABoxThatDoesNotGrow)
{
    Label label("Locomotive:");
    label.setFont(labelFont());
    label.resize(120, 400);
    label.show();
    // Puts the old text's pixels on the screen first. As onScreen() asks for no painting, the new
    // text appears only if setText() leads to a repaint.
    onScreen(&label);

    const QStringList lines(2000, "line of the history");
    label.setText(lines.join("\r\n"));
    EXPECT_SOON(onScreen(&label) == drawnRows(lines, labelFont(), QSize(120, 400)));
    EXPECT_EQ(label.text(), lines.join("\r\n"));
}

TEST(LabelTest, EmitsClickedForAClickInsideIt)
{
    Label label("Change Cabview:");
    label.resize(90, 17);
    label.show();
    QSignalSpy clicks(&label, &Label::clicked);
    // Only this left click in the middle may count. The right click must not, nor the press that
    // is let go at x = 200, outside a box 90 pixels wide.
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

} // namespace
