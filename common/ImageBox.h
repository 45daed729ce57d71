#pragma once

#include <QPixmap>
#include <QWidget>

// A picture in a box, either at its own size from the box's top-left corner
// or stretched to the box whatever its proportions. Its left is held in twips
// as a single-precision number, as the layout keeps it, so that moving the box
// by a fraction of a pixel at a time adds up.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { OwnSize, Stretch };

    ImageBox(const QString &picture, Fit fit, QWidget *parent = nullptr);

    void setTwipsGeometry(float left, int top, int width, int height);

    float left() const;
    // Throws std::overflow_error when the left lies beyond any screen.
    void setLeft(float twips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;
    Fit m_fit;
    float m_left = 0;
};
