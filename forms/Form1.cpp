#include "forms/Form1.h"

#include "common/Handler.h"
#include "common/HandOff.h"
#include "forms/Form2.h"
#include "toolkit/ImageBox.h"
#include "toolkit/Label.h"
#include "toolkit/Shape.h"
#include "toolkit/Timer.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace {

constexpr double HandOffCount = 200;
constexpr float SlideStep = 38; // twips

double numericValue(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        throw std::invalid_argument("The tick count is no number");
    return value;
}

} // namespace

Form1::Form1()
    : Form("Form1", "Varlo Settings and Information", {4065, 2130, 7680, 8295}, Frame::ToolWindow)
{
    Timer1 = addTimer("Timer1", 1ms);
    Image2 = add<ImageBox>("Image2", {-3000, 7560, 3180, 765}, ":/pictures/locomotive.jpg", ImageBox::Fit::Stretch);
    Shape1 = add<Shape>("Shape1", {0, 7680, 7695, 615}, Qt::white);
    Label1 = add<Label>("Label1", {3120, 120, 855, 255}, "1");
    Image1 = add<ImageBox>("Image1", {0, 0, 7680, 7680}, ":/pictures/title.bmp", ImageBox::Fit::OwnSize);

    Label1->hide(); // it only holds the tick count

    // The locomotive slides over the band and over the foot of the picture.
    Image2->raise();

    bindHandler(Timer1, &Timer::timeout, this, &Form1::Timer1_Timer, Catches::Errors);
}

void Form1::enter()
{
    HandOff<Form2>(*this);
}

void Form1::Timer1_Timer()
{
    Label1->setText(QString::number(numericValue(Label1->text()) + 1, 'g', 15));

    Image2->setLeft(Image2->left() + SlideStep);

    // Only the exact count hands over, so that a hand-off which has failed is
    // not tried again, with another error box, on every later tick.
    if (numericValue(Label1->text()) == HandOffCount)
        enter();
}
