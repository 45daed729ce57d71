/*
 * Polls every millisecond for an active modal message box, records what it shows and then answers
 * it. The timer keeps firing inside the event loop that a modal box runs, which is how poll() gets
 * its turn while the code that opened the box is still waiting. Each box is recorded before the
 * callback runs, so whatever the callback changes does not reach the record.
 */
#include "support/MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

void PrintTo(const BoxLook &look, std::ostream *out)
{
    *out << "box titled \"" << look.title.toStdString() << "\" with icon " << int(look.icon) << ", buttons 0x"
         << std::hex << look.buttons.toInt() << std::dec << ", format " << int(look.format) << ", text \""
         << look.text.toStdString() << '"';
}

::testing::AssertionResult isReportNaming(const BoxLook &box, const QString &cause)
{
    // The expected look borrows the box's own text, so the comparison decides only on title, icon,
    // buttons and format; the text need only contain the cause.
    if (box == BoxLook{"Varlo Settings and Information", box.text, QMessageBox::Critical} && box.text.contains(cause))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(box);
}

MessageBoxWatcher::MessageBoxWatcher(std::function<void(QMessageBox &)> whileOpen)
    : m_whileOpen(std::move(whileOpen))
{
    m_poll.setInterval(1);
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    m_poll.start();
}

const QList<SeenMessageBox> &MessageBoxWatcher::seen() const
{
    return m_seen;
}

SeenMessageBox MessageBoxWatcher::only() const
{
    EXPECT_EQ(m_seen.size(), 1) << "message boxes seen";
    // EXPECT_EQ does not leave the function, so an empty list needs a default value here; with
    // several boxes the first is returned.
    return m_seen.isEmpty() ? SeenMessageBox{} : m_seen.constFirst();
}

void MessageBoxWatcher::poll()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box is answered once, even when the callback lets events run.
    if (!box || !box->isVisible() || box == m_current)
        return;
    m_current = box;

    SeenMessageBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.format = box->textFormat();
    seen.overWindow = box->parent() ? box->parent()->objectName() : QString();
    seen.font = box->findChild<QLabel *>("qt_msgbox_label")->font();
    seen.frame = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    m_seen << seen;

    if (m_whileOpen)
        m_whileOpen(*box);

    // Without an OK button the first button is clicked, and a box with no buttons at all is
    // rejected, so that it closes too.
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    if (!ok && !box->buttons().isEmpty())
        ok = box->buttons().constFirst();
    if (ok)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        box->reject();
    // Forgotten again because a later box may be created at the same address and must still be
    // noticed.
    m_current = nullptr;
}
