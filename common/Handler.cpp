#include "common/Handler.h"

#include "common/MessageBoxes.h"

#include <exception>

namespace Handler {

namespace {

void handleError(QWidget &window, Binding &binding, const QString &description)
{
    if (binding.catches == Catches::Errors) {
        // A timer goes on firing while the box waits for the user; its
        // events must not stack one box on another.
        binding.errorBoxOpen = true;
        showErrorBox(window);
        binding.errorBoxOpen = false;
    } else {
        reportUncaughtError(window, description);
    }
}

} // namespace

void run(QWidget &window, Binding &binding, const std::function<void()> &handler) noexcept
{
    if (binding.errorBoxOpen)
        return;

    try {
        handler();
    } catch (const std::exception &error) {
        handleError(window, binding, QString::fromUtf8(error.what()));
    } catch (...) {
        handleError(window, binding, QStringLiteral("An unknown error."));
    }
}

} // namespace Handler
