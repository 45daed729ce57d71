/*
 * Converts layout twips to whole pixels, refusing what no widget can take.
 */
#include "common/Twips.h"

#include <QWidget>

#include <cmath>
#include <stdexcept>

namespace Twips {

int toPixels(double twips)
{
    const double pixels = std::round(twips / PerPixel);
    // The largest coordinate that a widget can take.
    if (!(std::abs(pixels) <= QWIDGETSIZE_MAX))
        throw std::overflow_error("Overflow: a position or size is too large to show");
    // In range by now: the negated test above also throws for NaN, which fails the comparison.
    return static_cast<int>(pixels);
}

QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
