#include "forms/Form3.h"

#include "common/CommandButton.h"
#include "common/HandOff.h"
#include "common/Handler.h"
#include "common/ImageBox.h"
#include "common/Label.h"
#include "common/ReadTextFile.h"
#include "common/Twips.h"
#include "common/ToolIcon.h"
#include "forms/Form2.h"

#include <QFont>
#include <QPushButton>

namespace {

QFont titleFont()
{
    QFont font(QStringLiteral("Times New Roman"), 36, QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace

Form3::Form3()
    : Command1(new CommandButton(QStringLiteral("Return"), this))
    , Label3(new Label(QStringLiteral("658 awaiting its restoration at Antonito, Colorado on the CTSRR"), this))
    , Image1(new ImageBox(QStringLiteral(":/pictures/photograph.jpg"), ImageBox::Fit::Stretch, this))
    , Label2(new Label(QString(), this))
    , Label1(new Label(QStringLiteral("Varlo History and     Information"), this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Varlo History and Information"));
    setWindowIcon(toolIcon());
    setAttribute(Qt::WA_DeleteOnClose, true);
    setGeometry(Twips::rect(4290, 1005, 7140, 11265));

    Command1->setObjectName(QStringLiteral("Command1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));

    Command1->setGeometry(Twips::rect(2760, 10680, 1455, 495));
    Label3->setGeometry(Twips::rect(1200, 10320, 4695, 255));
    Image1->setTwipsGeometry(960, 7080, 5040, 3240);
    Label2->setGeometry(Twips::rect(240, 2640, 6615, 4335));
    Label1->setGeometry(Twips::rect(840, 120, 5415, 2415));
    Label1->setFont(titleFont());

    Command1->setFocus();

    bindHandler(Command1, &QPushButton::clicked, this, &Form3::Command1_Click, Catches::Nothing);
}

void Form3::Form_Load()
{
    Label2->setText(ReadTextFile(QStringLiteral("658.qorv")));
}

void Form3::Command1_Click()
{
    HandOff<Form2>(*this);
}
