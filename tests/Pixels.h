#pragma once

#include <QImage>

#include <ostream>

class QWidget;

// What the screen shows of a widget once pending events have been handled.
// Unlike QWidget::grab(), this asks for no new painting, so a widget that
// forgets to repaint is seen with its stale pixels.
QImage onScreen(QWidget *widget);

// The smallest rectangle around all that differs from the background, which
// is taken from the picture's bottom-right corner.
QRect inkedArea(const QImage &image);

// Whether a picture of the tool's, stretched to the size of `shown`, is what
// `shown` holds, give or take the way of scaling.
bool showsPicture(const QImage &shown, const QString &fileName);

void PrintTo(const QImage &image, std::ostream *out);
