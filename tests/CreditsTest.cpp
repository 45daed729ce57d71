/*
 * Checks the path of Credits.txt from the file to the label beside the list and to the message
 * box. The label must keep the text exactly as read, while the box turns each line end into one
 * line break and cuts a text that would not fit on the screen. The tests rewrite the file, click
 * the credits button and compare both places; those about size also measure the box against the
 * screen.
 */
#include "support/CaseName.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"
#include "support/Pixels.h"
#include "support/Wait.h"

#include "toolkit/Label.h"

#include <gtest/gtest.h>

namespace {

class CreditsTest : public MainWindowFixture
{
protected:
    Label *caption() const { return control<Label>(window, "Label2"); }

    SeenMessageBox clickCredits()
    {
        MessageBoxWatcher watcher;
        click("Command3");
        return watcher.only();
    }
};

TEST_F(CreditsTest, ShowsTheFileBesideTheListAndInItsBox)
{
    folder.write("Credits.txt", "Model: A. Builder\r\nCab: B. Painter\r\n<b>&amp;</b> & more");
    // Taken before the click, so that the wait below can tell when the label has been repainted;
    // only then is its picture compared exactly.
    const QImage before = onScreen(caption());

    // The label has changed by the time the box is up.
    MessageBoxWatcher watcher([&](QMessageBox &) {
        EXPECT_SOON(onScreen(caption()) != before);
        // The label is 65 pixels wide, so even the first line of the file wraps, after "A.".
        EXPECT_EQ(onScreen(caption()), drawnRows({"Model: A.", "Builder"}, caption()->font(), caption()->size()));
    });
    click("Command3");
    const SeenMessageBox box = watcher.only();

    // One line break for each line end, markup left as it stands.
    EXPECT_EQ(box.look(), (BoxLook{"Credits:", "Model: A. Builder\nCab: B. Painter\n<b>&amp;</b> & more",
                                   QMessageBox::Information}));
    EXPECT_EQ(caption()->text(), "Model: A. Builder\r\nCab: B. Painter\r\n<b>&amp;</b> & more");
    // The label keeps its size whatever it holds: 1320, 4920, 975 and 255 twips at 15 to a pixel
    // are 88, 328, 65 and 17.
    EXPECT_EQ(caption()->geometry(), QRect(88, 328, 65, 17));
}

TEST_F(CreditsTest, EachClickReadsTheFileAgain)
{
    folder.write("Credits.txt", "first");
    EXPECT_EQ(clickCredits().text, "first");
    folder.write("Credits.txt", "second\nedition");
    EXPECT_EQ(clickCredits().text, "second\nedition");
    EXPECT_EQ(caption()->text(), "second\nedition");
}

TEST_F(CreditsTest, EmptyAndMultiByteFiles)
{
    folder.write("Credits.txt", "");
    // An empty file is no failure: the box still opens, with no text in it.
    EXPECT_EQ(clickCredits().text, "");
    EXPECT_EQ(caption()->text(), "");

    folder.write("Credits.txt", "Grüße — ✓");
    EXPECT_EQ(clickCredits().text, "Grüße — ✓");
}

// The box may carry these inside long words, where they allow a line to break. They are no part of
// the credits, so they are removed before the comparison.
constexpr QChar ZeroWidthSpace = u'\u200b';
const QString CutMark = "\n\n[…] The text goes on; only its beginning fits on the screen.";

struct LongCredits
{
    const char *name;
    QString text;
    // What the box must show at the least, with line ends already turned into "\n". The exact
    // place of the cut depends on the screen and the font, so only this much is fixed.
    QString beginning;
};

class LongCreditsTest : public CreditsTest, public ::testing::WithParamInterface<LongCredits>
{
};

TEST_P(LongCreditsTest, AreCutToTheScreenInTheBoxAndKeptWholeInTheLabel)
{
    const LongCredits &credits = GetParam();
    folder.write("Credits.txt", credits.text.toUtf8());

    const SeenMessageBox box = clickCredits();
    EXPECT_TRUE(box.screen.contains(box.frame)) << ::testing::PrintToString(box.frame);
    EXPECT_TRUE(QString(box.text).remove(ZeroWidthSpace).startsWith(credits.beginning));
    EXPECT_TRUE(box.text.endsWith(CutMark));
    // A cut between the two halves of a surrogate pair would leave invalid UTF-16. In the
    // SurrogatePairs case the leading "x" puts each pair at an odd index, so a cut after any even
    // number of units would split one.
    EXPECT_TRUE(box.text.isValidUtf16());
    // EXPECT_EQ would print both texts on a failure, and the one of ManyLines has 25 times 40,000,
    // or a million, characters.
    EXPECT_TRUE(caption()->text() == credits.text);
}

// Each text is hard to cut in its own way. TextThenBlankLines must not lose its words to the 9000
// empty lines after them, and APileOfAccents is a single visible character of 200,001 units, so a
// cut made only between visible characters would find no place in it.
INSTANTIATE_TEST_SUITE_P(
    Texts, LongCreditsTest,
    ::testing::Values(LongCredits{"ManyLines", QString("For everyone who helped\r\n").repeated(40'000),
                                  QString("For everyone who helped\n").repeated(40)},
                      LongCredits{"OneParagraph", QString("thanks ").repeated(5000), QString("thanks ").repeated(300)},
                      LongCredits{"OneWordWiderThanTheScreen", QString(200'000, u'x'), QString(2000, u'x')},
                      LongCredits{"TextThenBlankLines", QString("thanks ").repeated(200) + QString(9000, u'\n'),
                                  QString("thanks ").repeated(200)},
                      LongCredits{"LinesTallerThanTheFont", QString("機関車の運転台\n").repeated(200),
                                  "機関車の運転台\n"},
                      LongCredits{"UnicodeLineSeparators", QString("line\u2028").repeated(2000), "line\u2028line"},
                      LongCredits{"SurrogatePairs", "x" + QString("🚂").repeated(50'000), "x🚂🚂"},
                      LongCredits{"APileOfAccents", u'e' + QString(200'000, u'\u0301'), "e\u0301"}),
    caseName);

TEST_F(CreditsTest, CreditsThatFitAreNeverCut)
{
    const auto boxFor = [this](const QString &credits) {
        folder.write("Credits.txt", credits.toUtf8());
        return clickCredits();
    };
    // Nearly as wide as a box gets without wrapping.
    const QString line = QString("thanks ").repeated(8) + "to all";
    const auto lines = [&](int count) { return QStringList(count, line).join(u'\n'); };

    const SeenMessageBox tenLines = boxFor(lines(10));
    // All lines are the same, so the eleventh adds height but no width, and the difference is the
    // height of one line.
    const int lineHeight = boxFor(lines(11)).frame.height() - tenLines.frame.height();
    // The division rounds down to whole lines. With a box of 250 pixels for ten lines, 15 pixels a
    // line and a screen of 800, this gives 10 + 550 / 15 = 46 lines, which take 790 pixels; a 47th
    // would need 805.
    const int mostLines = 10 + (tenLines.screen.height() - tenLines.frame.height()) / lineHeight;

    const SeenMessageBox fullest = boxFor(lines(mostLines));
    EXPECT_EQ(fullest.text, lines(mostLines));
    EXPECT_TRUE(fullest.screen.contains(fullest.frame));
    EXPECT_TRUE(boxFor(lines(mostLines + 1)).text.endsWith(CutMark));

    const SeenMessageBox address = boxFor(QString(300, u'w') + "\nThe end");
    // Counted and not compared as a whole, because the box may put break points into so long a
    // word.
    EXPECT_EQ(address.text.count(u'w'), 300);
    EXPECT_TRUE(address.text.endsWith("The end"));
    EXPECT_TRUE(address.screen.contains(address.frame));
}

TEST_F(CreditsTest, EachKindOfLineEndIsOneLineBreakInTheBox)
{
    folder.write("Credits.txt", "a\r\nb\rc\nd\r\n");
    // The "\r\n" after "a" must not become two breaks, and the one at the end of the file is kept.
    EXPECT_EQ(clickCredits().text, "a\nb\nc\nd\n");
}

} // namespace
