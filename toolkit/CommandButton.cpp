#include "toolkit/CommandButton.h"

CommandButton::CommandButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // Outside a dialog, "auto default" only means that Enter clicks the
    // focused button; there is no dialog here to make any button the default.
    setAutoDefault(true);
    setFocusPolicy(Qt::StrongFocus);
}
