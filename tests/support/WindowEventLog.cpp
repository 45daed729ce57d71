/*
 * Listens to the application's events through a filter on qApp and turns those of parentless
 * top-level windows into text entries, in order of arrival. Showing and hiding are noted every
 * time, the first exposure only once per object name.
 */
#include "support/WindowEventLog.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

WindowEventLog::WindowEventLog()
{
    qApp->installEventFilter(this);
}

QStringList WindowEventLog::entries() const
{
    return m_entries;
}

bool WindowEventLog::eventFilter(QObject *watched, QEvent *event)
{
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->parentWidget())
            continue;
        // Expose events go to the QWindow behind a widget, not to the widget, and also arrive when
        // a window becomes covered, hence the isExposed() test.
        const QString exposed = window->objectName() + " exposed";
        if (watched == window && event->type() == QEvent::Show)
            m_entries << window->objectName() + " shown";
        else if (watched == window && event->type() == QEvent::Hide)
            m_entries << window->objectName() + " hidden";
        else if (watched == window->windowHandle() && event->type() == QEvent::Expose
                 && window->windowHandle()->isExposed() && !m_entries.contains(exposed))
            m_entries << exposed;
    }
    return false;
}
