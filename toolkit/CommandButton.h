#pragma once

#include <QPushButton>

// A push button that Enter presses as well as Space, but only while it has
// the focus: a window of this tool has no default button.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    CommandButton(const QString &caption, QWidget *parent = nullptr);
};
