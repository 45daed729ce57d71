#pragma once

#include <QColor>
#include <QWidget>

// A rectangle filled with one colour, without a border line.
class Shape : public QWidget
{
    Q_OBJECT

public:
    explicit Shape(const QColor &fill, QWidget *parent = nullptr);
};
