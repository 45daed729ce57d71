#pragma once

#include <QString>
#include <QWidget>

// A caption in a fixed box: plain text from the top-left corner, broken
// between words at the box's width, each line end in the text starting a new
// line, and whatever does not fit cut off at the lower edge. It never grows,
// shrinks or scrolls, and it never takes the focus. To a screen reader it is
// static text.
//
// Only the part of the text that can show is laid out, so a caption of many
// megabytes costs no more to draw than one that just fills the box.
class Label : public QWidget
{
    Q_OBJECT

public:
    explicit Label(const QString &text, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_pressed = false;
};
