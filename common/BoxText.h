#pragma once

#include <QSize>
#include <QString>

#include <functional>

// Gives the size that a message box takes when it shows the text.
using BoxMeasure = std::function<QSize(const QString &text)>;

// What a message box no larger than `room` can show of a text: all of it, or
// else its beginning and a line saying that it goes on. `rowHeight` is that
// of the box's font, and bounds how much of a huge text is looked at.
QString textForBox(const QString &text, QSize room, int rowHeight, const BoxMeasure &measure);
