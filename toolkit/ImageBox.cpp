#include "toolkit/ImageBox.h"

#include "toolkit/Twips.h"

#include <QPainter>

ImageBox::ImageBox(const QString &picture, Fit fit, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_fit(fit)
{
}

float ImageBox::left() const
{
    return float(Twips::fromPixels(x()) + m_twipsPastPixel);
}

void ImageBox::setLeft(float twips)
{
    move(Twips::toPixels(twips), y());
    m_twipsPastPixel = twips - Twips::fromPixels(x());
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
