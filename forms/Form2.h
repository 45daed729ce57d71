#pragma once

#include "cabs/CabNotes.h"
#include "toolkit/Form.h"

class CommandButton;
class ImageBox;
class Label;
class ListBox;

// The main window: the five cab views to pick from, and what to do with them.
class Form2 : public Form
{
    Q_OBJECT

public:
    Form2();

    // The notes on the five cab views, one box each.
    void Mogul();
    void Tulvane();
    void BigOne();
    void BigTwo();
    void Scotsman();

private:
    void Form_Load() override;
    void go_Click();
    void restore_Click();
    void info_Click();
    void Label1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    void showNote(CabNote note);

    CommandButton *Command3;
    CommandButton *Command2;
    CommandButton *Command1;
    CommandButton *info;
    CommandButton *restore;
    CommandButton *go;
    ListBox *List1;
    Label *Label2;
    Label *Label1;
    ImageBox *Image1;
};
