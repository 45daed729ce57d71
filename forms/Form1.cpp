#include "forms/Form1.h"

#include "common/HandOff.h"
#include "common/Handler.h"
#include "common/ImageBox.h"
#include "common/Label.h"
#include "common/Timer.h"
#include "common/Twips.h"
#include "common/ToolIcon.h"
#include "forms/Form2.h"

#include <stdexcept>

namespace {

constexpr double HandOffCount = 200;
constexpr float SlideStep = 38;

double numericValue(const QString &text)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber)
        throw std::invalid_argument("Type mismatch: the tick count is no number");
    return value;
}

QWidget *whiteBand(QWidget *parent)
{
    auto *band = new QWidget(parent);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    band->setPalette(white);
    band->setAutoFillBackground(true);
    return band;
}

} // namespace

Form1::Form1()
    : Timer1(new Timer(std::chrono::milliseconds(1), this))
    , Image2(new ImageBox(QStringLiteral(":/pictures/locomotive.jpg"), ImageBox::Fit::Stretch, this))
    , Shape1(whiteBand(this))
    , Label1(new Label(QStringLiteral("1"), this))
    , Image1(new ImageBox(QStringLiteral(":/pictures/title.bmp"), ImageBox::Fit::OwnSize, this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Varlo Settings and Information"));
    setWindowIcon(toolIcon());
    // A utility window: a small title bar with only a close button, and no
    // entry in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Tool windows do not end the application when closed, and every change
    // of the window flags turns this off again: set it after the last one.
    setAttribute(Qt::WA_QuitOnClose, true);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setGeometry(Twips::rect(4065, 2130, 7680, 8295));

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Image2->setObjectName(QStringLiteral("Image2"));
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Image1->setObjectName(QStringLiteral("Image1"));

    Image2->setTwipsGeometry(-3000, 7560, 3180, 765);
    Shape1->setGeometry(Twips::rect(0, 7680, 7695, 615));
    Label1->setGeometry(Twips::rect(3120, 120, 855, 255));
    Label1->setVisible(false);
    Image1->setTwipsGeometry(0, 0, 7680, 7680);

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

    // The count is read back from the label rather than kept, and only the
    // exact count hands over: once past it, nothing ever hands over again.
    if (numericValue(Label1->text()) == HandOffCount)
        enter();
}
