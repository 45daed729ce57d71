#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

// The tool's modal message boxes: one OK button, the text shown as plain
// text, each opened over the window whose handler asked for it. Each returns
// when the user has closed its box.

// A note or a confirmation, with the information icon.
void showInformation(QWidget *over, const QString &text, const QString &title);

// "This has caused an error...": the box of the handlers that catch errors.
void showErrorBox(QWidget *over);

// The report of an error that no handler caught, naming the error.
void reportUncaughtError(QWidget *over, const QString &description);

// The part of a text that a box can show on a screen of the given size, with
// every line end as one line break. A text that does not fit is cut and ends
// with a line saying so.
QString textForBox(const QString &text, const QFont &font, const QSize &screen);
