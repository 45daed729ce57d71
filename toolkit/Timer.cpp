/*
 * Wraps a repeating QTimer, started on construction, and passes its timeout on as a signal.
 */
#include "toolkit/Timer.h"

#include <algorithm>

namespace {

constexpr std::chrono::milliseconds ShortestPeriod{6};

} // namespace

Timer::Timer(std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , m_interval(interval)
{
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &Timer::timeout);
    // An interval of 1 ms, or zero, runs at 6 ms, while m_interval keeps the value asked for.
    m_clock.start(std::max(interval, ShortestPeriod));
}

std::chrono::milliseconds Timer::interval() const
{
    return m_interval;
}

bool Timer::isActive() const
{
    return m_clock.isActive();
}

void Timer::stop()
{
    m_clock.stop();
}
