#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "TestFolder.h"

#include "common/Label.h"
#include "common/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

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

    TestFolder folder;
};

TEST_F(CreditsTest, ShowsTheFileBesideTheListAndInItsBox)
{
    folder.write(QStringLiteral("Credits.txt"), "Model: A. Builder\r\nCab: B. Painter\r\n<b>&amp;</b> & more");
    const SeenMessageBox box = clickCredits();

    // One line break for each line end, markup left as it stands.
    EXPECT_EQ(box.look(), (BoxLook{"Credits:", "Model: A. Builder\nCab: B. Painter\n<b>&amp;</b> & more",
                                   QMessageBox::Information}));
    EXPECT_EQ(caption()->text(), "Model: A. Builder\r\nCab: B. Painter\r\n<b>&amp;</b> & more");
    EXPECT_EQ(caption()->geometry(), QRect(88, 328, 65, 17));
}

TEST_F(CreditsTest, EachClickReadsTheFileAgain)
{
    folder.write(QStringLiteral("Credits.txt"), "first");
    EXPECT_EQ(clickCredits().text, "first");
    folder.write(QStringLiteral("Credits.txt"), "second\nedition");
    EXPECT_EQ(clickCredits().text, "second\nedition");
    EXPECT_EQ(caption()->text(), "second\nedition");
}

TEST_F(CreditsTest, EmptyAndMultiByteFiles)
{
    folder.write(QStringLiteral("Credits.txt"), "");
    EXPECT_EQ(clickCredits().text, "");
    EXPECT_EQ(caption()->text(), "");

    folder.write(QStringLiteral("Credits.txt"), "Gr\xc3\xbc\xc3\x9f""e \xe2\x80\x94 \xe2\x9c\x93");
    EXPECT_EQ(clickCredits().text, u"Gr\u00fc\u00dfe \u2014 \u2713"_qs);
}

TEST_F(CreditsTest, MissingFileIsReportedAndChangesNothing)
{
    select(QStringLiteral("483 Cab"));
    const SeenMessageBox report = clickCredits();
    EXPECT_NE(report.title, "Credits:");
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_TRUE(report.text.contains("Credits.txt")) << report.text.toStdString();
    EXPECT_EQ(caption()->text(), "Locomotive:");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list->text(), "483 Cab");
}

TEST_F(CreditsTest, ALongFileIsCutToTheScreenInTheBoxAndKeptWholeInTheLabel)
{
    QByteArray credits;
    for (int line = 0; credits.size() < (1 << 20); ++line)
        credits += "Credit line " + QByteArray::number(line) + " for everyone who helped build the add-on\r\n";
    credits += QByteArray(200000, 'x'); // one word far wider than any box
    folder.write(QStringLiteral("Credits.txt"), credits);

    const SeenMessageBox box = clickCredits();
    EXPECT_TRUE(box.screen.contains(box.frame)) << "box " << box.frame.height() << " px tall";
    EXPECT_TRUE(box.text.startsWith("Credit line 0 for everyone"));
    EXPECT_TRUE(box.text.endsWith("only its beginning fits on the screen."));
    EXPECT_EQ(caption()->text(), QString::fromLatin1(credits));
}

struct BoxTextCase
{
    const char *name;
    QString text;
    QString shown;
};

class BoxTextTest : public ::testing::TestWithParam<BoxTextCase>
{
};

TEST_P(BoxTextTest, ShowsWhatFits)
{
    const QFont font = QGuiApplication::font();
    EXPECT_EQ(textForBox(GetParam().text, font, QSize(1024, 768)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, BoxTextTest,
                         ::testing::Values(BoxTextCase{"ShortKeepsEveryLine", "a\r\nb\rc\nd", "a\nb\nc\nd"},
                                           BoxTextCase{"EmptyStaysEmpty", "", ""},
                                           BoxTextCase{"TrailingLineEndKept", "a\r\n", "a\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(BoxTextCutTest, ManyLinesAreCutWithAMark)
{
    QString text;
    for (int line = 0; line < 5000; ++line)
        text += QStringLiteral("line %1\n").arg(line);
    const QString shown = textForBox(text, QGuiApplication::font(), QSize(1024, 768));
    EXPECT_LT(shown.count(u'\n'), 60);
    EXPECT_TRUE(shown.startsWith("line 0\nline 1\n"));
    EXPECT_TRUE(shown.contains("[…]"));
}

} // namespace
