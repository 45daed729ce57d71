/*
 * Turns widgets, rows of text and the tool's pictures into images that tests can compare.
 * onScreen() and drawnRows() both give RGB32 images with a pixel ratio of 1, so their sizes count
 * real pixels. drawnRows() paints on the palette's window colour, and inkedArea() takes that same
 * colour for background.
 */
#include "support/Pixels.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstdlib>

QImage onScreen(QWidget *widget)
{
    QWidget *window = widget->window();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();

    // Not QScreen::grabWindow(): offscreen, it gives only a corner of a
    // window on a high-resolution screen.
    const auto &whole = dynamic_cast<const QImage &>(*window->backingStore()->paintDevice());
    const qreal scale = window->devicePixelRatio();
    // The backing store is in device pixels, while widget geometry is not: at a scale of 2, a 30
    // by 40 widget at (10, 20) is copied from (20, 40) as 60 by 80 pixels.
    QImage part = whole.copy(QRect(widget->mapTo(window, QPoint()) * scale, widget->size() * scale));
    part.setDevicePixelRatio(1);
    return part.convertToFormat(QImage::Format_RGB32);
}

QImage drawnRows(const QStringList &rows, const QFont &font, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QPalette().color(QPalette::Window));

    QPainter painter(&image);
    painter.setPen(QPalette().color(QPalette::WindowText));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    qreal baseline = metrics.ascent();
    for (const QString &row : rows) {
        painter.drawText(QPointF(0, baseline), row);
        // Rounding up keeps the rows whole pixels apart: a line spacing of 14.2 moves each
        // baseline down by 15.
        baseline += std::ceil(metrics.lineSpacing());
    }
    return image;
}

QRect inkedArea(const QImage &image)
{
    const QRgb background = QPalette().color(QPalette::Window).rgb();
    QRect inked;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting with the initial null rectangle gives the single pixel itself. Ink at (2, 3)
            // and (5, 4) ends as a rectangle at (2, 3), 4 wide and 2 high; an image without ink
            // leaves it null.
            if (image.pixel(x, y) != background)
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

bool showsPicture(const QImage &shown, const QString &fileName)
{
    const QImage picture(QStringLiteral(":/pictures/") + fileName);
    if (picture.isNull() || shown.isNull())
        return false;

    const QImage expected = picture.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 difference = 0;
    for (int y = 0; y < shown.height(); ++y) {
        // Only grey levels are compared, so two colours of equal grey count as the same. For a 32
        // by 32 image the summed difference must stay below 1.5 * 1024 = 1536.
        for (int x = 0; x < shown.width(); ++x)
            difference += std::abs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x, y)));
    }
    constexpr double GreyLevelsPerPixel = 1.5;
    return difference < GreyLevelsPerPixel * shown.width() * shown.height();
}

bool showsToolIcon(const QWidget *window)
{
    const QImage icon = window->windowIcon().pixmap(32).toImage();
    // The size is checked first because showsPicture() stretches its picture to whatever size it
    // is given, and so would accept an icon of another size.
    return icon.size() == QSize(32, 32) && showsPicture(icon, "varlo.ico");
}
