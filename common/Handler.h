#pragma once

#include <QObject>
#include <QWidget>

#include <functional>
#include <memory>

// Whether a handler deals with its own errors.
enum class Catches {
    // An error ends the handler with the error box ("This has caused an
    // error..."); the window stays as the error left it.
    Errors,
    // An error is reported as one that no handler caught, naming the error;
    // the tool then goes on, its windows as they were.
    Nothing,
};

namespace Handler {

struct Binding
{
    Catches catches;
    bool errorBoxOpen = false;
};

// Runs one handler to its end; no exception leaves it, so none can cross
// the event loop.
void run(QWidget &window, Binding &binding, const std::function<void()> &handler) noexcept;

} // namespace Handler

// Every handler of every window is bound here, with what it does on an error.
template <typename Sender, typename Signal, typename Window>
void bindHandler(Sender *sender, Signal signal, Window *window, void (Window::*handler)(), Catches catches)
{
    auto binding = std::make_shared<Handler::Binding>(Handler::Binding{catches});
    QObject::connect(sender, signal, window, [window, handler, binding] {
        Handler::run(*window, *binding, [window, handler] { (window->*handler)(); });
    });
}
