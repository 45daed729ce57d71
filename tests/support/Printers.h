#pragma once

#include "support/Pixels.h"

#include <QDebug>
#include <QRect>
#include <QString>

#include <ostream>

// How GoogleTest writes Qt's values when a check fails, in place of their bytes.

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << QDebug::toString(rect).toStdString();
}

inline void PrintTo(const QImage &image, std::ostream *out)
{
    *out << image.width() << 'x' << image.height() << " picture with ink in ";
    PrintTo(inkedArea(image), out);
}
