/*
 * Converts between twips and whole pixels by a fixed factor.
 */
#include "toolkit/Twips.h"

#include <QWidget>

#include <cmath>
#include <stdexcept>

namespace Twips {

constexpr double PerPixel = 15;

int toPixels(double twips)
{
    const double pixels = std::round(twips / PerPixel);
    // The largest coordinate that a widget can take.
    if (!(std::abs(pixels) <= QWIDGETSIZE_MAX))
        throw std::overflow_error("A position or size is too large to show");
    // NaN fails the comparison, so the negated test has thrown on it too.
    return static_cast<int>(pixels);
}

QRect toPixels(const Rect &twips)
{
    // Each number rounds alone: left 8 and width 8 end at pixel 2, though 16 twips round to 1.
    return QRect(toPixels(twips.left), toPixels(twips.top), toPixels(twips.width), toPixels(twips.height));
}

double fromPixels(int pixels)
{
    return pixels * PerPixel;
}

} // namespace Twips
