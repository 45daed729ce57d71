#include "support/EventLoop.h"

#include <QApplication>
#include <QTimer>

bool toolGoesOnAfter(const std::function<void()> &act)
{
    // A request to quit may be posted, and so take a turn or two to arrive.
    constexpr int TurnsToWatch = 10;

    int turns = 0;
    QTimer nextTurn;
    nextTurn.callOnTimeout([&] {
        if (++turns == TurnsToWatch)
            QApplication::exit();
    });
    QTimer::singleShot(0, [&] {
        act();
        nextTurn.start(0);
    });

    QApplication::setQuitOnLastWindowClosed(true);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    return turns == TurnsToWatch;
}
