/*
 * Fills the main window with the cab views and acts on its buttons. Form_Load puts the catalogue's
 * labels into List1, and the selected label is later the key with which go_Click and info_Click
 * find the catalogue entry again; the form keeps no other record of the choice. Failures leave the
 * click methods as exceptions and reach bindHandler, whose Catches argument decides how they are
 * reported.
 */
#include "forms/Form2.h"

#include "cabs/CabCatalogue.h"
#include "cabs/StartScript.h"
#include "common/Handler.h"
#include "common/HandOff.h"
#include "common/MessageBoxes.h"
#include "common/ReadTextFile.h"
#include "forms/Form3.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ImageBox.h"
#include "toolkit/Label.h"
#include "toolkit/ListBox.h"

#include <QCoreApplication>

Form2::Form2()
    : Form("Form2", "Varlo Settings and Information", {4065, 2430, 7515, 7260})
{
    Command3 = add<CommandButton>("Command3", {3960, 6720, 975, 375}, "Credits");
    Command2 = add<CommandButton>("Command2", {1440, 6720, 2415, 375}, "Varlo Information and History");
    Command1 = add<CommandButton>("Command1", {5040, 6720, 975, 375}, "Exit");
    info = add<CommandButton>("info", {4080, 5640, 1695, 255}, "Information on Cab");
    restore = add<CommandButton>("restore", {4080, 4920, 1695, 255}, "Restore Last Cab");
    go = add<CommandButton>("go", {4080, 5280, 1695, 255}, "Go");
    List1 = add<ListBox>("List1", {2400, 4920, 1575, 1035});
    Label2 = add<Label>("Label2", {1320, 4920, 975, 255}, "Locomotive:");
    Label1 = add<Label>("Label1", {1320, 4680, 1335, 255}, "Change Cabview:");
    Image1 = add<ImageBox>("Image1", {1320, 0, 4680, 4560}, ":/pictures/title.bmp", ImageBox::Fit::Stretch);

    // The tab key follows this order and not the order of creation above, which runs almost the
    // other way round.
    setTabSequence({List1, go, restore, info, Command1, Command2, Command3});

    // Only go is bound with Catches::Errors, which answers a failed start with the fixed error
    // box. An exception out of one of the other handlers is reported with its own text.
    bindHandler(go, &CommandButton::clicked, this, &Form2::go_Click, Catches::Errors);
    bindHandler(restore, &CommandButton::clicked, this, &Form2::restore_Click, Catches::Nothing);
    bindHandler(info, &CommandButton::clicked, this, &Form2::info_Click, Catches::Nothing);
    bindHandler(Label1, &Label::clicked, this, &Form2::Label1_Click, Catches::Nothing);
    bindHandler(Command1, &CommandButton::clicked, this, &Form2::Command1_Click, Catches::Nothing);
    bindHandler(Command2, &CommandButton::clicked, this, &Form2::Command2_Click, Catches::Nothing);
    bindHandler(Command3, &CommandButton::clicked, this, &Form2::Command3_Click, Catches::Nothing);
}

void Form2::Form_Load()
{
    for (const CabChoice &choice : CabCatalogue::entries())
        List1->addItem(choice.label);
}

void Form2::Mogul()
{
    showNote(CabNote::Mogul);
}

void Form2::Tulvane()
{
    showNote(CabNote::Tulvane);
}

void Form2::BigOne()
{
    showNote(CabNote::BigOne);
}

void Form2::BigTwo()
{
    showNote(CabNote::BigTwo);
}

void Form2::Scotsman()
{
    showNote(CabNote::Scotsman);
}

void Form2::showNote(CabNote note)
{
    const NoteText shown = noteText(note);
    showInformation(*this, shown.text, shown.title);
}

void Form2::go_Click()
{
    // With nothing selected the lookup finds no entry, and the click does nothing.
    const CabChoice *choice = CabCatalogue::lookup(List1->text());
    if (!choice)
        return;
    // A script that cannot be started throws here, which skips the confirmation below.
    StartScript(choice->script);
    showInformation(*this, QStringLiteral("The Cab has been changed"), QStringLiteral("Information"));
}

void Form2::restore_Click()
{
    StartScript(QStringLiteral("restore.bat"));
}

void Form2::info_Click()
{
    const CabChoice *choice = CabCatalogue::lookup(List1->text());
    if (!choice)
        return;
    // There is no default branch, so a value added to CabNote needs a case here; without one the
    // button would silently do nothing for its cab.
    switch (choice->note) {
    case CabNote::Mogul:
        Mogul();
        break;
    case CabNote::Tulvane:
        Tulvane();
        break;
    case CabNote::BigOne:
        BigOne();
        break;
    case CabNote::BigTwo:
        BigTwo();
        break;
    case CabNote::Scotsman:
        Scotsman();
        break;
    }
}

void Form2::Label1_Click()
{
    const NoteText note = cabViewsNote();
    showInformation(*this, note.text, note.title);
}

void Form2::Command1_Click()
{
    // Ends the tool at once; scripts that were started run on by themselves.
    QCoreApplication::exit(0);
}

void Form2::Command2_Click()
{
    // Form3 reads its text while it loads. If that throws, this window stays up and the error is
    // reported over it.
    HandOff<Form3>(*this);
}

void Form2::Command3_Click()
{
    // The file is read before the label is touched, so that a missing file leaves the caption at
    // "Locomotive:".
    const QString credits = ReadTextFile(QStringLiteral("Credits.txt"));
    Label2->setText(credits);
    showInformation(*this, credits, QStringLiteral("Credits:"));
}
