#include "MainWindowFixture.h"
#include "MessageBoxWatcher.h"
#include "TestFolder.h"
#include "Wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

class CabViewTest : public MainWindowFixture
{
protected:
    TestFolder folder;
};

struct CabScript
{
    const char *label;
    const char *script;
};

class GoTest : public CabViewTest, public ::testing::WithParamInterface<CabScript>
{
};

TEST_P(GoTest, StartsTheSelectedCabsScriptAndConfirms)
{
    const CabScript cab = GetParam();
    for (const char *script : {"260.bat", "483.bat", "487.bat", "658.bat", "scot.bat", "restore.bat"})
        folder.writeMarkerScript(QString::fromLatin1(script), QString::fromLatin1(script) + ".ran");
    select(QString::fromLatin1(cab.label));

    MessageBoxWatcher watcher;
    click("go");

    const SeenMessageBox box = watcher.only();
    EXPECT_EQ(box.look(), (BoxLook{"Information", "The Cab has been changed", QMessageBox::Information}));

    const QString marker = QString::fromLatin1(cab.script) + ".ran";
    ASSERT_SOON(folder.exists(marker));
    // Nothing but the one script ran: every other marker is still missing.
    const QStringList markers = QDir(folder.path()).entryList({"*.ran"}, QDir::Files);
    EXPECT_EQ(markers, QStringList{marker});
    EXPECT_EQ(list->text(), QString::fromLatin1(cab.label));
}

INSTANTIATE_TEST_SUITE_P(EachCab, GoTest,
                         ::testing::Values(CabScript{"Mogul Cab", "260.bat"}, CabScript{"483 Cab", "483.bat"},
                                           CabScript{"487 Cab", "487.bat"}, CabScript{"Varlo Cab", "658.bat"},
                                           CabScript{"Scotsman Cab", "scot.bat"}),
                         [](const auto &info) { return QString::fromLatin1(info.param.script).remove('.').toStdString(); });

TEST_F(CabViewTest, GoWithNothingSelectedStartsAndShowsNothing)
{
    folder.writeMarkerScript(QStringLiteral("260.bat"), QStringLiteral("260.ran"));
    MessageBoxWatcher watcher;
    click("go");
    click("info");
    EXPECT_TRUE(watcher.seen().isEmpty());

    // A later script of the test's own shows that nothing else had started.
    folder.writeMarkerScript(QStringLiteral("restore.bat"), QStringLiteral("restore.ran"));
    click("restore");
    ASSERT_SOON(folder.exists(QStringLiteral("restore.ran")));
    EXPECT_FALSE(folder.exists(QStringLiteral("260.ran")));
}

TEST_F(CabViewTest, MissingScriptShowsTheErrorBoxEveryTime)
{
    select(QStringLiteral("487 Cab"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        MessageBoxWatcher watcher;
        click("go");
        EXPECT_EQ(watcher.only().look(), ErrorBox);
        EXPECT_EQ(list->text(), "487 Cab");
        EXPECT_EQ(list->count(), 5);
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(CabViewTest, AFolderInPlaceOfTheScriptIsAFailureToStart)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("scot.bat")));
    select(QStringLiteral("Scotsman Cab"));
    MessageBoxWatcher watcher;
    click("go");
    EXPECT_EQ(watcher.only().look(), ErrorBox);
}

TEST_F(CabViewTest, AScriptOfTheSameNameOnThePathNeverRuns)
{
    QTemporaryDir elsewhere;
    const QString strayMarker = elsewhere.filePath(QStringLiteral("stray.ran"));
    {
        QFile stray(elsewhere.filePath(QStringLiteral("483.bat")));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
        stray.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(strayMarker).toUtf8());
        stray.setPermissions(stray.permissions() | QFileDevice::ExeOwner);
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", elsewhere.path().toLocal8Bit() + ':' + path);

    select(QStringLiteral("483 Cab"));
    MessageBoxWatcher watcher;
    click("go");
    EXPECT_EQ(watcher.only().look(), ErrorBox);

    folder.writeMarkerScript(QStringLiteral("restore.bat"), QStringLiteral("restore.ran"));
    click("restore");
    EXPECT_SOON(folder.exists(QStringLiteral("restore.ran")));
    qputenv("PATH", path);
    EXPECT_FALSE(QFile::exists(strayMarker));
}

TEST_F(CabViewTest, RestoreStartsItsScriptAndShowsNothing)
{
    folder.writeMarkerScript(QStringLiteral("restore.bat"), QStringLiteral("restore.ran"));
    MessageBoxWatcher watcher;
    click("restore");
    ASSERT_SOON(folder.exists(QStringLiteral("restore.ran")));
    EXPECT_TRUE(watcher.seen().isEmpty());
}

TEST_F(CabViewTest, MissingRestoreScriptIsReportedAndTheToolGoesOn)
{
    select(QStringLiteral("Varlo Cab"));
    MessageBoxWatcher watcher;
    click("restore");
    const SeenMessageBox report = watcher.only();
    EXPECT_NE(report.text, "This has caused an error...");
    EXPECT_TRUE(report.text.contains("restore.bat")) << report.text.toStdString();
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(list->text(), "Varlo Cab");
}

TEST_F(CabViewTest, AStartedScriptRunsOnAfterTheToolHasGone)
{
    // The script waits for the test's word before it leaves its marker, so
    // it is still running when the window is destroyed.
    folder.write(QStringLiteral("658.bat"),
                 "while [ ! -e go-on ]; do sleep 0.05; done\necho done > finished.ran\n");
    select(QStringLiteral("Varlo Cab"));
    {
        MessageBoxWatcher watcher;
        click("go");
        ASSERT_EQ(watcher.seen().size(), 1);
    }
    closeAllWindows();
    folder.write(QStringLiteral("go-on"), "");
    EXPECT_SOON(folder.exists(QStringLiteral("finished.ran")));
}

} // namespace
