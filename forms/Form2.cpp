#include "forms/Form2.h"

#include "cabs/CabCatalogue.h"
#include "cabs/StartScript.h"
#include "common/CommandButton.h"
#include "common/HandOff.h"
#include "common/Handler.h"
#include "common/ImageBox.h"
#include "common/Label.h"
#include "common/ListBox.h"
#include "common/MessageBoxes.h"
#include "common/ReadTextFile.h"
#include "common/Twips.h"
#include "common/ToolIcon.h"
#include "forms/Form3.h"

#include <QCoreApplication>
#include <QPushButton>

Form2::Form2()
    : Command3(new CommandButton(QStringLiteral("Credits"), this))
    , Command2(new CommandButton(QStringLiteral("Varlo Information and History"), this))
    , Command1(new CommandButton(QStringLiteral("Exit"), this))
    , info(new CommandButton(QStringLiteral("Information on Cab"), this))
    , restore(new CommandButton(QStringLiteral("Restore Last Cab"), this))
    , go(new CommandButton(QStringLiteral("Go"), this))
    , List1(new ListBox(this))
    , Label2(new Label(QStringLiteral("Locomotive:"), this))
    , Label1(new Label(QStringLiteral("Change Cabview:"), this))
    , Image1(new ImageBox(QStringLiteral(":/pictures/title.bmp"), ImageBox::Fit::Stretch, this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Varlo Settings and Information"));
    setWindowIcon(toolIcon());
    setAttribute(Qt::WA_DeleteOnClose, true);
    setGeometry(Twips::rect(4065, 2430, 7515, 7260));

    Command3->setObjectName(QStringLiteral("Command3"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    info->setObjectName(QStringLiteral("info"));
    restore->setObjectName(QStringLiteral("restore"));
    go->setObjectName(QStringLiteral("go"));
    List1->setObjectName(QStringLiteral("List1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Image1->setObjectName(QStringLiteral("Image1"));

    Command3->setGeometry(Twips::rect(3960, 6720, 975, 375));
    Command2->setGeometry(Twips::rect(1440, 6720, 2415, 375));
    Command1->setGeometry(Twips::rect(5040, 6720, 975, 375));
    info->setGeometry(Twips::rect(4080, 5640, 1695, 255));
    restore->setGeometry(Twips::rect(4080, 4920, 1695, 255));
    go->setGeometry(Twips::rect(4080, 5280, 1695, 255));
    List1->setGeometry(Twips::rect(2400, 4920, 1575, 1035));
    Label2->setGeometry(Twips::rect(1320, 4920, 975, 255));
    Label1->setGeometry(Twips::rect(1320, 4680, 1335, 255));
    Image1->setTwipsGeometry(1320, 0, 4680, 4560);

    setTabOrder(List1, go);
    setTabOrder(go, restore);
    setTabOrder(restore, info);
    setTabOrder(info, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    List1->setFocus();

    bindHandler(go, &QPushButton::clicked, this, &Form2::go_Click, Catches::Errors);
    bindHandler(restore, &QPushButton::clicked, this, &Form2::restore_Click, Catches::Nothing);
    bindHandler(info, &QPushButton::clicked, this, &Form2::info_Click, Catches::Nothing);
    bindHandler(Label1, &Label::clicked, this, &Form2::Label1_Click, Catches::Nothing);
    bindHandler(Command1, &QPushButton::clicked, this, &Form2::Command1_Click, Catches::Nothing);
    bindHandler(Command2, &QPushButton::clicked, this, &Form2::Command2_Click, Catches::Nothing);
    bindHandler(Command3, &QPushButton::clicked, this, &Form2::Command3_Click, Catches::Nothing);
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
    const CabChoice *choice = CabCatalogue::lookup(List1->text());
    if (!choice)
        return;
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
    HandOff<Form3>(*this);
}

void Form2::Command3_Click()
{
    const QString credits = ReadTextFile(QStringLiteral("Credits.txt"));
    Label2->setText(credits);
    showInformation(*this, credits, QStringLiteral("Credits:"));
}
