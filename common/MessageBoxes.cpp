#include "common/MessageBoxes.h"

#include "common/BoxText.h"

#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace {

QMessageBox *makeBox(QWidget &over, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    auto *box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, &over);
    // Being a window of its own, the box would not inherit the font.
    box->setFont(over.font());
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return box;
}

// A box gets its frame only once it is on screen; it will be like that of the
// window under it.
QMargins frameAround(const QWidget &over)
{
    return over.windowHandle() ? over.windowHandle()->frameMargins() : QMargins();
}

// Where the frame of a box begins: centred over the window, but wholly on the
// screen. QDialog by itself lets the frame's lower edge slip off.
QPoint placeOver(const QWidget &over, QSize boxSize)
{
    QRect frame(QPoint(), boxSize.grownBy(frameAround(over)));
    frame.moveCenter(over.frameGeometry().center());

    const QRect screen = over.screen()->availableGeometry();
    frame.moveRight(std::min(frame.right(), screen.right()));
    frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
    return {std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top())};
}

void showBox(QWidget &over, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // QMessageBox works out its size only as it is shown, so a twin of the
    // box is shown out of sight.
    const auto measure = [&](const QString &candidate) {
        const std::unique_ptr<QMessageBox> twin(makeBox(over, icon, title, candidate));
        twin->setAttribute(Qt::WA_DontShowOnScreen);
        twin->setModal(false);
        twin->show();
        return twin->size();
    };
    const QSize room = over.screen()->availableSize().shrunkBy(frameAround(over));
    const BoxText shown = fitToBox(text, room, over.fontMetrics(), measure);

    // Watched: should the window under the box go while the box is open, it
    // takes its child box with it.
    const QPointer<QMessageBox> box = makeBox(over, icon, title, shown.text);
    box->move(placeOver(over, shown.boxSize));
    box->exec();
    delete box.data();
}

} // namespace

void showInformation(QWidget &over, const QString &text, const QString &title)
{
    showBox(over, QMessageBox::Information, title, text);
}

void showErrorBox(QWidget &over)
{
    showBox(over, QMessageBox::Critical, QStringLiteral("Error"), QStringLiteral("This has caused an error..."));
}

void reportUncaughtError(QWidget &over, const QString &description)
{
    showBox(over, QMessageBox::Critical, QStringLiteral("Varlo Settings and Information"),
            QStringLiteral("An error stopped the last action:\n%1").arg(description));
}
