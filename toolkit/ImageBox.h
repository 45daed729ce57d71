#pragma once

#include <QPixmap>
#include <QWidget>

// A picture in a box, either at its own size from the box's top-left corner
// or stretched to the box whatever its proportions.
class ImageBox : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { OwnSize, Stretch };

    ImageBox(const QString &picture, Fit fit, QWidget *parent = nullptr);

    // In twips, and exact, so that moves of a fraction of a pixel add up.
    float left() const;
    // Throws std::overflow_error when the left lies beyond any screen.
    void setLeft(float twips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;
    Fit m_fit;
    double m_twipsPastPixel = 0;
};
