/*
 * Shows a text read from a file above a photograph, and leads back through its one button to a
 * newly made main window.
 */
#include "forms/Form3.h"

#include "common/Handler.h"
#include "common/HandOff.h"
#include "common/ReadTextFile.h"
#include "forms/Form2.h"
#include "toolkit/CommandButton.h"
#include "toolkit/ImageBox.h"
#include "toolkit/Label.h"

Form3::Form3()
    : Form("Form3", "Varlo History and Information", {4290, 1005, 7140, 11265})
{
    Command1 = add<CommandButton>("Command1", {2760, 10680, 1455, 495}, "Return");
    Label3 = add<Label>("Label3", {1200, 10320, 4695, 255},
                        "658 awaiting its restoration at Antonito, Colorado on the CTSRR");
    Image1 = add<ImageBox>("Image1", {960, 7080, 5040, 3240}, ":/pictures/photograph.jpg", ImageBox::Fit::Stretch);
    // Empty until Form_Load fills it. Text that needs more than its 4335 twips, or 289 pixels, is
    // clipped.
    Label2 = add<Label>("Label2", {240, 2640, 6615, 4335}, "");
    Label1 = add<Label>("Label1", {840, 120, 5415, 2415}, "Varlo History and     Information");

    Label1->setFont(QFont("Times New Roman", 36, QFont::Bold));

    setTabSequence({Command1});

    bindHandler(Command1, &CommandButton::clicked, this, &Form3::Command1_Click, Catches::Nothing);
}

void Form3::Form_Load()
{
    // A missing file throws while the window is still loading, so the hand-off never shows it and
    // the main window stays.
    Label2->setText(ReadTextFile(QStringLiteral("658.qorv")));
}

void Form3::Command1_Click()
{
    HandOff<Form2>(*this);
}
