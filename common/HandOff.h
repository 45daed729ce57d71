#pragma once

#include <QWidget>

#include <memory>

namespace HandOffDetail {
void unload(QWidget &window, const QWidget &target);
}

// The change from the current window to a fresh one of class Target: the
// target is made as laid out, its Form_Load runs, and it shows; only then is
// the current window unloaded. Should the target fail to load, the error goes
// to the caller and the current window stays as it was.
//
// It is the last thing a handler of the current window does: no handler of
// that window runs after it. The window leaves the screen when the target has
// come onto it, and is destroyed from the event loop, so the handler that
// called this still stands on a valid object until it returns.
template <typename Target>
void HandOff(QWidget &current)
{
    auto target = std::make_unique<Target>();
    target->Form_Load();
    target->show();
    target->activateWindow();
    HandOffDetail::unload(current, *target);
    target.release(); // a loaded window lives until it is unloaded or closed
}
