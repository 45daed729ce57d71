#include "CaseName.h"

#include "common/Label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {

QImage rendered(const QString &text, QSize size = QSize(200, 120))
{
    Label label(text);
    label.resize(size);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// How far down the box anything is drawn: one past the lowest inked row.
int inkedHeight(const QImage &image)
{
    for (int row = image.height() - 1; row >= 0; --row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row) != qRgb(255, 255, 255))
                return row + 1;
        }
    }
    return 0;
}

struct SameLook
{
    const char *name;
    QString text;
    QString looksLike;
};

class LabelLookTest : public ::testing::TestWithParam<SameLook>
{
};

TEST_P(LabelLookTest, DrawsAsExpected)
{
    EXPECT_EQ(rendered(GetParam().text), rendered(GetParam().looksLike));
}

// Every kind of line end is one line break, and no glyph for it shows.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, LabelLookTest,
    ::testing::Values(SameLook{"CarriageReturnAndLineFeed", "first\r\nsecond", "first\nsecond"},
                      SameLook{"CarriageReturnAlone", "first\rsecond", "first\nsecond"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LabelTest, KeepsMarkupAsText)
{
    Label label(QStringLiteral("<b>bold</b> & more"));
    EXPECT_EQ(label.text(), "<b>bold</b> & more");
    EXPECT_NE(rendered(label.text()), rendered(QStringLiteral("bold & more")));
}

TEST(LabelTest, StartsANewLineAtEachLineEnd)
{
    const int oneLine = inkedHeight(rendered(QStringLiteral("Engine")));
    const int twoLines = inkedHeight(rendered(QStringLiteral("Engine\nEngine")));
    const int blankBetween = inkedHeight(rendered(QStringLiteral("Engine\n\nEngine")));
    EXPECT_GT(twoLines, oneLine);
    EXPECT_GT(blankBetween, twoLines);
}

TEST(LabelTest, BreaksBetweenWordsAtTheBoxWidth)
{
    const QString words = QStringLiteral("narrow gauge steam locomotive");
    EXPECT_GT(inkedHeight(rendered(words, QSize(60, 200))), inkedHeight(rendered(words, QSize(400, 200))));
}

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
    label.setText(QString("history ").repeated(100'000));
    EXPECT_TRUE(spoken->text(QAccessible::Name).startsWith(label.text().first(2000)));
    EXPECT_LT(spoken->text(QAccessible::Name).size(), 10'000);
}

TEST(LabelTest, ClipsAtItsLowerEdgeAndKeepsTheWholeText)
{
    QString text;
    for (int line = 0; line < 2000; ++line)
        text += QStringLiteral("line %1 of the history\r\n").arg(line);
    Label label(text);
    label.resize(120, 40);
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.size(), QSize(120, 40));
    // The small box shows exactly the top of what a tall one shows.
    EXPECT_EQ(rendered(text, QSize(120, 40)), rendered(text, QSize(120, 400)).copy(0, 0, 120, 40));
    EXPECT_EQ(inkedHeight(rendered(text, QSize(120, 400))), 400);
}

TEST(LabelTest, EmitsClickedForAClickInsideIt)
{
    Label label(QStringLiteral("Change Cabview:"));
    label.resize(90, 17);
    label.show();
    QSignalSpy clicks(&label, &Label::clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

} // namespace
