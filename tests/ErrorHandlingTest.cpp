#include "MessageBoxWatcher.h"
#include "TestFolder.h"
#include "WindowFinder.h"

#include "common/Handler.h"
#include "common/ListBox.h"
#include "forms/Form2.h"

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
        bindHandler(button, &QPushButton::clicked, this, &Thrower::fail, catches);
        bindHandler(this, &QObject::objectNameChanged, this, &Thrower::failStrangely, catches);
    }
    void fail() { throw std::runtime_error("the reason it failed"); }
    void failStrangely() { throw 42; }

    QPushButton *button;
};

struct ErrorCase
{
    const char *name;
    Catches catches;
    bool strange;
    QString title;
    QString text;
};

class ErrorHandlingTest : public ::testing::TestWithParam<ErrorCase>
{
protected:
    void TearDown() override { closeAllWindows(); }
};

TEST_P(ErrorHandlingTest, ShowsOneBoxAndTheWindowStays)
{
    const ErrorCase &error = GetParam();
    auto *window = new Thrower(error.catches);
    window->show();

    MessageBoxWatcher watcher;
    if (error.strange)
        window->setObjectName(QStringLiteral("trigger"));
    else
        QTest::mouseClick(window->button, Qt::LeftButton);

    const SeenMessageBox box = watcher.only();
    EXPECT_EQ(box.title, error.title);
    EXPECT_TRUE(box.text.contains(error.text)) << box.text.toStdString();
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ErrorHandlingTest,
    ::testing::Values(
        ErrorCase{"CaughtShowsTheErrorBox", Catches::Errors, false, "Error", "This has caused an error..."},
        ErrorCase{"UncaughtIsReportedByName", Catches::Nothing, false, "Varlo Settings and Information",
                  "the reason it failed"},
        ErrorCase{"UncaughtOfNoKnownKind", Catches::Nothing, true, "Varlo Settings and Information",
                  "An unknown error."}),
    [](const auto &info) { return std::string(info.param.name); });

// Mended from ending the tool: an error that nothing caught is reported, and
// the windows stay as they were for the user to go on.
TEST(UncaughtErrorTest, MainWindowGoesOnAfterTheReport)
{
    TestFolder emptyFolder;
    auto *window = new Form2;
    window->Form_Load();
    window->show();
    auto *list = control<ListBox>(window, "List1");
    list->item(4)->setSelected(true);

    {
        MessageBoxWatcher watcher;
        QTest::mouseClick(control<QPushButton>(window, "restore"), Qt::LeftButton);
        const SeenMessageBox report = watcher.only();
        EXPECT_TRUE(report.text.contains("restore.bat")) << report.text.toStdString();
        EXPECT_NE(report.text, "This has caused an error...");
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list->text(), "Scotsman Cab");
    EXPECT_EQ(shownWindows<Form2>().size(), 1);
    closeAllWindows();
}

} // namespace
