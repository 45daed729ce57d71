#include "common/ImageBox.h"

#include "common/Twips.h"

#include <QPainter>

ImageBox::ImageBox(const QString &picture, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
    setFocusPolicy(Qt::NoFocus);
}

void ImageBox::setTwipsGeometry(float left, int top, int width, int height)
{
    setGeometry(Twips::rect(0, top, width, height));
    setLeft(left);
}

float ImageBox::left() const
{
    return m_left;
}

void ImageBox::setLeft(float twips)
{
    const int pixels = Twips::toPixels(twips);
    m_left = twips;
    move(pixels, y());
}

const QPixmap &ImageBox::picture() const
{
    return m_picture;
}

ImageBox::Fit ImageBox::fit() const
{
    return m_fit;
}

void ImageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_fit == Fit::Stretch)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawPixmap(0, 0, m_picture);
}
