/*
 * Checks what the main window does with the cab scripts: which one a selection starts, what is
 * shown afterwards, and what happens when a script cannot be started. Each test puts small scripts
 * into a test folder, clicks the real buttons and compares the names the scripts left behind with
 * the message boxes a MessageBoxWatcher has seen. The watcher is always made before the click
 * whose box it is to see.
 */
#include "support/CaseName.h"
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QScopeGuard>

namespace {

class CabViewTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Writing the scripts after the window has been set up is early enough, because Form2
        // starts them by file name only when a button is clicked.
        folder.writeScripts({"260.bat", "483.bat", "487.bat", "658.bat", "scot.bat", "restore.bat"});
    }
};

struct CabScript
{
    // Becomes part of the test's name, where GoogleTest takes no spaces; "Mogul Cab" could not
    // serve.
    const char *name;
    QString label;
    QString script;
};

class GoTest : public CabViewTest, public ::testing::WithParamInterface<CabScript>
{
};

TEST_P(GoTest, StartsTheSelectedCabsScriptOnceAndConfirms)
{
    const CabScript &cab = GetParam();
    // The label is all that ties the selection to a script: "Varlo Cab", for example, has to lead
    // to 658.bat.
    select(cab.label);

    // The confirmation comes after the start, not in front of it.
    MessageBoxWatcher watcher([&](QMessageBox &) { EXPECT_EQ(folder.scriptsRun(), QStringList{cab.script}); });
    click("go");

    EXPECT_EQ(watcher.only().look(), (BoxLook{"Information", "The Cab has been changed", QMessageBox::Information}));
    EXPECT_EQ(folder.scriptsRun(), QStringList{cab.script});
    EXPECT_EQ(list->text(), cab.label);
}

INSTANTIATE_TEST_SUITE_P(EachCab, GoTest,
                         ::testing::Values(CabScript{"Mogul", "Mogul Cab", "260.bat"},
                                           CabScript{"483", "483 Cab", "483.bat"},
                                           CabScript{"487", "487 Cab", "487.bat"},
                                           CabScript{"Varlo", "Varlo Cab", "658.bat"},
                                           CabScript{"Scotsman", "Scotsman Cab", "scot.bat"}),
                         caseName);

TEST_F(CabViewTest, GoWithNothingSelectedStartsAndShowsNothing)
{
    MessageBoxWatcher watcher;
    click("go");
    // Both handlers look up the selected label and return early when there is no entry, so one
    // watcher can cover the two clicks.
    click("info");
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_EQ(folder.scriptsRun(), QStringList());
}

TEST_F(CabViewTest, MissingScriptShowsTheErrorBoxEveryTime)
{
    ASSERT_TRUE(QFile::remove("487.bat"));
    select("487 Cab");
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // A new watcher for each attempt keeps the boxes of the two clicks apart; the second click
        // shows that the first failure left the window usable.
        MessageBoxWatcher watcher;
        click("go");
        EXPECT_EQ(watcher.only().look(), ErrorBox);
        EXPECT_EQ(list->text(), "487 Cab");
        EXPECT_EQ(list->count(), 5);
        EXPECT_TRUE(window->isVisible());
    }
    EXPECT_EQ(folder.scriptsRun(), QStringList());
}

TEST_F(CabViewTest, AFolderInPlaceOfTheScriptIsAFailureToStart)
{
    ASSERT_TRUE(QFile::remove("scot.bat"));
    // A folder exists and normally has its execute bits set, so a check for either of these alone
    // would take it for a script.
    ASSERT_TRUE(QDir().mkdir("scot.bat"));
    select("Scotsman Cab");
    MessageBoxWatcher watcher;
    click("go");
    EXPECT_EQ(watcher.only().look(), ErrorBox);
}

TEST_F(CabViewTest, AScriptOfTheSameNameOnThePathNeverRuns)
{
    ASSERT_TRUE(QDir().mkdir("elsewhere"));
    // If this script ran it would add "stray" to the record, which the comparisons below would
    // show.
    folder.write("elsewhere/483.bat", "#!/bin/sh\necho stray >> record\n");
    ASSERT_TRUE(QFile::setPermissions("elsewhere/483.bat", QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // The guard is in place before PATH changes, so the old value comes back even when a failed
    // ASSERT leaves the test early.
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    qputenv("PATH", QFile::encodeName(folder.pathOf("elsewhere")) + ':' + path);

    select("483 Cab");
    MessageBoxWatcher watcher;
    click("go");
    EXPECT_EQ(folder.scriptsRun(), QStringList{"483.bat"});

    // Nor does it stand in for a script that is missing.
    ASSERT_TRUE(QFile::remove("483.bat"));
    click("go");
    // Box 0 is the confirmation of the first click, so the error is box 1. If it never came,
    // value(1) gives an empty entry and the comparison fails without reading past the end.
    EXPECT_EQ(watcher.seen().value(1).look(), ErrorBox);
    EXPECT_EQ(folder.scriptsRun(), QStringList{"483.bat"});
}

TEST_F(CabViewTest, RestoreStartsItsScriptOnceForEachClickAndShowsNothing)
{
    MessageBoxWatcher watcher;
    click("restore");
    EXPECT_EQ(folder.scriptsRun(), QStringList{"restore.bat"});
    click("restore");
    EXPECT_EQ(folder.scriptsRun(), QStringList({"restore.bat", "restore.bat"}));
    EXPECT_TRUE(watcher.seen().isEmpty());
}

// That a script outlives the process as well is seen only from outside it, in
// the end-to-end scenario script-outlives-exit.
TEST_F(CabViewTest, NeitherGoNorItsWindowWaitsForTheScript)
{
    // The script ends only on the test's word, or when the folder has gone.
    folder.write("658.bat", "while [ -e 658.bat ] && [ ! -e go-on ]; do sleep 0.05; done\necho finished >> record\n");
    select("Varlo Cab");
    MessageBoxWatcher watcher;
    // The script cannot end before go-on is written further down, so a click that waited for it
    // would never get to the confirmation.
    click("go");
    EXPECT_EQ(watcher.only().title, "Information");

    // Closing comes before go-on is written, which proves that the script lives on without the
    // window that started it.
    closeAllWindows();
    folder.write("go-on", "");
    EXPECT_EQ(folder.scriptsRun(), QStringList{"finished"});
}

} // namespace
