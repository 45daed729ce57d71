#pragma once

#include <QFontMetrics>
#include <QSize>
#include <QString>

#include <functional>

// A text for a message box, and the size that the box takes with it.
struct BoxText
{
    QString text;
    QSize boxSize;
};

// Gives the size that a message box takes when it shows the text.
using BoxMeasure = std::function<QSize(const QString &text)>;

// What a message box no larger than `room` can show of a text: all of it, or
// else its beginning and a line saying that it goes on.
BoxText fitToBox(const QString &text, QSize room, const QFontMetrics &font, const BoxMeasure &measure);
