#pragma once

#include <QWidget>

class ImageBox;
class Label;
class Timer;

// The splash window: the title picture above a white band, along which the
// locomotive slides until the tool hands over to the main window.
class Form1 : public QWidget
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
    QWidget *Shape1;
    Label *Label1;
    ImageBox *Image1;
};
