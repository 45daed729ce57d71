#pragma once

#include <QWidget>

class CommandButton;
class ImageBox;
class Label;

// The history window: the locomotive's story beside its photograph.
class Form3 : public QWidget
{
    Q_OBJECT

public:
    Form3();

    void Form_Load();

private:
    void Command1_Click();

    CommandButton *Command1;
    Label *Label3;
    ImageBox *Image1;
    Label *Label2;
    Label *Label1;
};
