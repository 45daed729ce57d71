/*
 * Qt paints the rectangle from the palette's Window colour, without a paintEvent.
 */
#include "toolkit/Shape.h"

Shape::Shape(const QColor &fill, QWidget *parent)
    : QWidget(parent)
{
    QPalette filled;
    filled.setColor(QPalette::Window, fill);
    setPalette(filled);
    setAutoFillBackground(true);
}
