#pragma once

#include <QString>

class QWidget;

// The tool's modal message boxes: one OK button, the text shown as plain
// text and cut to what fits the screen, each opened over the window whose
// handler asked for it. Each returns when the user has closed its box.

// A note or a confirmation, with the information icon.
void showInformation(QWidget &over, const QString &text, const QString &title);

// "This has caused an error...": the box of the handlers that catch errors.
void showErrorBox(QWidget &over);

// The report of an error that no handler caught, naming the error.
void reportUncaughtError(QWidget &over, const QString &description);
