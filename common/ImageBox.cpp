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

void ImageBox::paintEvent(QPaintEvent *)
{
    // Scaled once, to the screen's own pixels. QPainter's smoothing would not
    // do: it skips pixels when it shrinks a picture to less than half.
    const QSize shownSize = m_fit == Fit::Stretch ? size() : m_picture.size();
    const QSize screenPixels = shownSize * devicePixelRatio();
    if (m_scaled.size() != screenPixels) {
        m_scaled = m_picture.scaled(screenPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(devicePixelRatio());
    }

    QPainter painter(this);
    painter.drawPixmap(0, 0, m_scaled);
}
