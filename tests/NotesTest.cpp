/*
 * Checks which message box each click in the main window brings up, by its title, text and icon. A
 * MessageBoxWatcher is set up before the click and then asked what it saw. The notes on the cabs
 * depend on the selected entry and the general note does not; showing either must leave the
 * selection as it was.
 */
#include "support/MainWindowFixture.h"
#include "support/MessageBoxWatcher.h"

#include <gtest/gtest.h>

namespace {

const QString MogulText = QStringLiteral(
    "This is the RailDriver Mogul (2-6-0) cab that can be downloaded from mogul-cabview.example.org. Make Sure "
    "the 260 CABVIEW is copied to the Trainset folder inside the trains folder that is inside your MSTS folder "
    "and rename this 260_CABVIEW.");

// The label is the entry in the list and the title belongs to the box. They are kept apart because
// they can differ: "483 Cab" opens a box titled "483 Cab.", with a full stop.
struct Note
{
    QString label;
    QString title;
    QString text;
};

// The fixture is already a gtest Test, so the parameter comes in through WithParamInterface and
// not through TestWithParam.
class CabNoteTest : public MainWindowFixture, public ::testing::WithParamInterface<Note>
{
};

TEST_P(CabNoteTest, InformationOnCabShowsTheSelectedCabsNoteOnce)
{
    const Note &note = GetParam();
    select(note.label);
    // The second round shows that the note can be opened again. Its fresh watcher counts only that
    // round's boxes.
    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        MessageBoxWatcher watcher;
        // Needs "this->", as the loop's counter hides the fixture's method of the same name.
        this->click("info");
        EXPECT_EQ(watcher.only().look(), (BoxLook{note.title, note.text, QMessageBox::Information}));
    }
    EXPECT_EQ(list->text(), note.label);
}

// The first word of the label names the test, such as "Mogul", since gtest allows no blanks in
// these names.
INSTANTIATE_TEST_SUITE_P(
    EachCab, CabNoteTest,
    ::testing::Values(Note{"Mogul Cab", "Mogul Cab", MogulText},
                      Note{"483 Cab", "483 Cab.", "This is the Cab from Tamsk's K-36 #483"},
                      Note{"487 Cab", "487 Cab.", "This is the Cab from Tamsk's K-36 #487"},
                      Note{"Varlo Cab", "Varlo Cab",
                           "This is the unfinshed Varlo cab which comes with the Varlo as the default cab."},
                      Note{"Scotsman Cab", "Scotsman Cab", "This is the cab from the default Flying Scotsman."}),
    [](const auto &info) { return info.param.label.split(' ').constFirst().toStdString(); });

using NotesTest = MainWindowFixture;

TEST_F(NotesTest, ChangeCabviewShowsTheGeneralNoteWhateverIsSelected)
{
    // The empty string means that nothing is selected. It has to come first, because both rounds
    // share one window and nothing here clears a selection.
    for (const QString &selected : {QString(), QString("487 Cab")}) {
        SCOPED_TRACE(selected.toStdString());
        if (!selected.isEmpty())
            select(selected);
        MessageBoxWatcher watcher;
        click("Label1");
        EXPECT_EQ(watcher.only().look(),
                  (BoxLook{"Information",
                           "As The Varlo does not yet have a finshed cabview you can change it to simlar "
                           "cabviews from other locomotives",
                           QMessageBox::Information}));
        EXPECT_EQ(list->text(), selected);
    }
}

TEST_F(NotesTest, ClicksOnTheOtherLabelAndThePictureShowNothing)
{
    // With a cab selected, a click that reached "Go" or its note would show a box.
    select("487 Cab");
    // Lives to the end of the test, so a box from any of the clicks below would be recorded.
    MessageBoxWatcher watcher;
    click("Label2");
    click("Image1");
    // The first click of the two, without which the list sees no double click.
    select("Mogul Cab");
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_TRUE(watcher.seen().isEmpty());
    EXPECT_EQ(list->text(), "Mogul Cab");
}

} // namespace
