/*
 * Draws text wrapped to the widget's width from its top-left corner, and turns a left press and
 * release on it into a signal. Each paint lays the text out anew, line by line, and stops when the
 * box is full. Changing the text only stores it and asks for a repaint.
 */
#include "common/Label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QStringView>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// No visible character is narrower than a pixel, so a box can never show
// more characters than this; the rest of the text need not be looked at.
qsizetype visibleCharacterLimit(const QSize &box, qreal lineSpacing)
{
    // A box 100 wide and 30 high with a line spacing of 13 gives 3 + 1 lines, so at most 101 * 4 =
    // 404 characters.
    const qsizetype lines = static_cast<qsizetype>(std::ceil(box.height() / lineSpacing)) + 1;
    return (qsizetype(box.width()) + 1) * lines;
}

// Gives the text's size when no line end follows, which the paint loop takes as the sign of the
// last line.
qsizetype lineEndAt(QStringView text, qsizetype from)
{
    const auto found = std::find_if(text.begin() + from, text.end(),
                                    [](QChar c) { return c == u'\r' || c == u'\n'; });
    return found - text.begin();
}

// A carriage return and line feed together are one line end.
qsizetype nextLineStart(QStringView text, qsizetype lineEnd)
{
    if (lineEnd + 1 < text.size() && text[lineEnd] == u'\r' && text[lineEnd + 1] == u'\n')
        return lineEnd + 2;
    return lineEnd + 1;
}

} // namespace

Label::Label(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    setFocusPolicy(Qt::NoFocus);
}

QString Label::text() const
{
    return m_text;
}

void Label::setText(const QString &text)
{
    m_text = text;
    update();
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));

    const QFontMetricsF metrics(font());
    const qreal boxWidth = width();
    const qreal boxHeight = height();

    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QStringView shown = QStringView(m_text).first(
        std::min(m_text.size(), visibleCharacterLimit(size(), metrics.lineSpacing())));

    qreal top = 0;
    qsizetype lineStart = 0;
    // Equality is let in for an empty text, or an empty last line after a final line end.
    while (lineStart <= shown.size() && top < boxHeight) {
        const qsizetype lineEnd = lineEndAt(shown, lineStart);
        const QString line = shown.sliced(lineStart, lineEnd - lineStart).toString();

        if (line.isEmpty()) {
            top += metrics.lineSpacing();
        } else {
            QTextLayout layout(line, font(), this);
            layout.setTextOption(wrapping);
            layout.beginLayout();
            for (QTextLine row = layout.createLine(); row.isValid() && top < boxHeight;
                 row = layout.createLine()) {
                row.setLineWidth(boxWidth);
                row.setPosition(QPointF(0, top));
                top += row.height();
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(0, 0));
        }

        if (lineEnd == shown.size())
            break;
        lineStart = nextLineStart(shown, lineEnd);
    }
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held sets this to false and so calls the click
    // off.
    m_pressed = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label, after dragging off it, is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Reset before the signal, so that no handler runs with the press still pending.
    m_pressed = false;
    if (click)
        emit clicked();
}
