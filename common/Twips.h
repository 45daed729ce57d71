#pragma once

#include <QRect>

// Window layouts are kept in twips (1/1440 inch), the unit in which they were
// drawn; they are shown at a fixed 15 twips to a pixel. This is the one place
// where twips become pixels.
namespace Twips {

inline constexpr int PerPixel = 15;

// Rounds to the nearest pixel. Throws std::overflow_error when the result
// would not fit a pixel coordinate.
int toPixels(double twips);

QRect rect(int left, int top, int width, int height);

} // namespace Twips
