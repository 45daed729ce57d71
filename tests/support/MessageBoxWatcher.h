#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QTimer>

#include <functional>
#include <ostream>

// What a user reads in a message box.
struct BoxLook
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // In any other format the user would not read `text` as it stands.
    Qt::TextFormat format = Qt::PlainText;

    bool operator==(const BoxLook &) const = default;
};
void PrintTo(const BoxLook &look, std::ostream *out);

// The box of the handlers that catch errors.
inline const BoxLook ErrorBox{QStringLiteral("Error"), QStringLiteral("This has caused an error..."),
                              QMessageBox::Critical};

// The report of an error that no handler catches, naming `cause`.
::testing::AssertionResult isReportNaming(const BoxLook &box, const QString &cause);

// What a message box showed while it was open, and where.
struct SeenMessageBox : BoxLook
{
    const BoxLook &look() const { return *this; }

    QString overWindow;
    QFont font;
    QRect frame;
    QRect screen;
};

// Armed before the action that opens message boxes: each modal box that opens
// is recorded and closed with its OK button, so that the handler that opened
// it goes on. A callback, if given, runs while the box is still open.
class MessageBoxWatcher : public QObject
{
public:
    explicit MessageBoxWatcher(std::function<void(QMessageBox &)> whileOpen = {});

    const QList<SeenMessageBox> &seen() const;
    // The only box seen; fails the test when there was not exactly one.
    SeenMessageBox only() const;

private:
    void poll();

    QTimer m_poll;
    QList<SeenMessageBox> m_seen;
    std::function<void(QMessageBox &)> m_whileOpen;
    QMessageBox *m_current = nullptr;
};
