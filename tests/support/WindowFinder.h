#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// The tool's windows of one class that are showing.
template <typename Window>
QList<Window *> shownWindows()
{
    QList<Window *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            shown << window;
    }
    return shown;
}

// Every window of that class, showing or waiting to be destroyed.
template <typename Window>
qsizetype existingWindows()
{
    qsizetype count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(widget) ? 1 : 0;
    return count;
}

template <typename Child>
Child *control(QWidget *window, const char *name)
{
    return window->findChild<Child *>(QString::fromLatin1(name));
}

// Destroys every window that tests left behind.
inline void closeAllWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget())
            windows << widget;
    }
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}
