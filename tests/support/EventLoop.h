#pragma once

#include <functional>

// Runs the application's event loop as the program does, with `act` as the
// first thing to happen in it, and tells whether the loop still ran some
// turns later. Outside that loop a request to quit has no effect and would go
// unseen.
[[nodiscard]] bool toolGoesOnAfter(const std::function<void()> &act);
