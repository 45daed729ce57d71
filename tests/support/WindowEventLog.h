#pragma once

#include <QObject>
#include <QStringList>

// Records, for as long as it lives, how the tool's windows come and go:
// "Form3 shown", "Form3 exposed" (on screen at last), "Form2 hidden".
// Message boxes are left out.
class WindowEventLog : public QObject
{
public:
    WindowEventLog();

    QStringList entries() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_entries;
};
