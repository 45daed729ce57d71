#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// A window's timer, running from the moment it is made. Like a desktop's
// timers it has a shortest period, so that an animation which asks for every
// millisecond is still slow enough to be seen.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(std::chrono::milliseconds interval, QObject *parent = nullptr);

    // The interval that was asked for, even when it is below the shortest period.
    std::chrono::milliseconds interval() const;

    bool isActive() const;
    void stop();

signals:
    void timeout();

private:
    std::chrono::milliseconds m_interval;
    QTimer m_clock;
};
