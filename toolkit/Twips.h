#pragma once

#include <QRect>

// Window layouts are given in twips (1/1440 inch) and shown at a fixed 15
// twips to a pixel. This is the one place where the two are converted.
namespace Twips {

struct Rect
{
    int left;
    int top;
    int width;
    int height;
};

// Rounds to the nearest pixel. Throws std::overflow_error when the result
// would not fit a pixel coordinate.
int toPixels(double twips);
QRect toPixels(const Rect &twips);

double fromPixels(int pixels);

} // namespace Twips
