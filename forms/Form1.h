#pragma once

#include "toolkit/Form.h"

class ImageBox;
class Label;
class Shape;
class Timer;

// The splash window: the title picture above a white band, along which the
// locomotive slides until the tool hands over to the main window.
class Form1 : public Form
{
    Q_OBJECT

public:
    Form1();

    // Hands over to the main window.
    void enter();

private:
    void Timer1_Timer();

    Timer *Timer1;
    ImageBox *Image2;
    Shape *Shape1;
    Label *Label1;
    ImageBox *Image1;
};
