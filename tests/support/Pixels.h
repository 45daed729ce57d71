#pragma once

#include <QFont>
#include <QImage>
#include <QStringList>

class QWidget;

// What the screen shows of a widget once pending events have been handled.
// Unlike QWidget::grab(), this asks for no new painting, so a widget that
// forgets to repaint is seen with its stale pixels.
QImage onScreen(QWidget *widget);

// Rows of text as they stand, one under the other on a window's background:
// no wrapping, no markup. What a label must look like.
QImage drawnRows(const QStringList &rows, const QFont &font, QSize size);

// The smallest rectangle around all that is not a window's background.
QRect inkedArea(const QImage &image);

// Whether a picture of the tool's, stretched to the size of `shown`, is what
// `shown` holds, give or take the way of scaling.
bool showsPicture(const QImage &shown, const QString &fileName);

// Whether the window's icon, as a title bar would draw it, is the tool's.
bool showsToolIcon(const QWidget *window);
