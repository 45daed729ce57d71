#include "common/HandOff.h"

#include "toolkit/Timer.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {

// A target may never be exposed, as when it opens minimised.
constexpr std::chrono::seconds LongestWaitForTarget{2};

// Showing a window only asks the window manager for it. This keeps the old
// window on screen until the target is really there, and then destroys it.
class PendingUnload : public QObject
{
public:
    PendingUnload(QWidget &window, QWindow &target)
        : QObject(&window)
        , m_window(window)
    {
        target.installEventFilter(this);
        QTimer::singleShot(LongestWaitForTarget, this, &PendingUnload::finish);
        if (target.isExposed())
            finish();
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(target)->isExposed())
            finish();
        return false;
    }

private:
    void finish()
    {
        m_window.hide();
        m_window.deleteLater();
    }

    QWidget &m_window;
};

} // namespace

void HandOffDetail::replace(Form &current, Form &target)
{
    target.activateWindow();

    // Clicks and keys may already be queued for the old window; none of them
    // may reach a handler any more.
    for (QObject *control : current.findChildren<QObject *>(Qt::FindDirectChildrenOnly)) {
        control->disconnect(&current);
        if (auto *timer = qobject_cast<Timer *>(control))
            timer->stop();
    }

    // From now on the target is the tool's last window: closing it ends the
    // process even while the old one is still on screen.
    current.setAttribute(Qt::WA_QuitOnClose, false);

    new PendingUnload(current, *target.windowHandle());
}
