#pragma once

#include "toolkit/Form.h"

class CommandButton;
class ImageBox;
class Label;

// The history window: the locomotive's story beside its photograph.
class Form3 : public Form
{
    Q_OBJECT

public:
    Form3();

private:
    void Form_Load() override;
    void Command1_Click();

    CommandButton *Command1;
    Label *Label3;
    ImageBox *Image1;
    Label *Label2;
    Label *Label1;
};
