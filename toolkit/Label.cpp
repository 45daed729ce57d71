#include "toolkit/Label.h"

#include "toolkit/DisplayText.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Gives a screen reader the label's text as its name.
class AccessibleLabel : public QAccessibleWidget
{
public:
    static QAccessibleInterface *create(const QString &, QObject *object)
    {
        auto *label = qobject_cast<Label *>(object);
        return label ? new AccessibleLabel(label) : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        constexpr qsizetype LongestName = 4000;
        if (kind == QAccessible::Name && !widget()->isHidden())
            return displayText(static_cast<Label *>(widget())->text(), LongestName);
        return QAccessibleWidget::text(kind);
    }

private:
    explicit AccessibleLabel(Label *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
};

} // namespace

Label::Label(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    // Qt installs a factory once, however often it is asked to.
    QAccessible::installFactory(&AccessibleLabel::create);
}

QString Label::text() const
{
    return m_text;
}

void Label::setText(const QString &text)
{
    m_text = text;
    update();

    if (isVisible()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

void Label::paintEvent(QPaintEvent *)
{
    // No visible character is narrower than a pixel, so the box can never
    // show more characters than its rows have pixels.
    const qsizetype rows = height() / fontMetrics().height() + 2;

    QTextOption layout;
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextDirection(Qt::LeftToRight);

    QPainter painter(this);
    painter.drawText(rect(), displayText(m_text, rows * width()), layout);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
