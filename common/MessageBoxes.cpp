#include "common/MessageBoxes.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QString ErrorBoxText = QStringLiteral("This has caused an error...");
const QString ErrorBoxTitle = QStringLiteral("Error");
const QString UncaughtErrorTitle = QStringLiteral("Varlo Settings and Information");
const QString CutMark = QStringLiteral("\n\n[…] The text goes on; only its beginning fits on the screen.");

// A message box wraps its text at no less than this width (or half a narrow
// screen), so counting lines at it errs on the tall side.
int narrowestWrapWidth(const QSize &screen)
{
    return std::max(100, std::min(screen.width() / 2, 500));
}

// Room that a box needs around its text: frame, title bar, margins, button row.
constexpr int BoxChrome = 200;

// Word wrapping leaves ragged ends; count a line of text as this much wider.
constexpr double RaggedEdges = 1.3;

QString withPlainLineEnds(QStringView text)
{
    QString plain = text.toString();
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(u'\r', u'\n');
    return plain;
}

QSize screenSizeFor(const QWidget *over)
{
    const QScreen *screen = over ? over->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(640, 480);
}

void showBox(QWidget *over, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // On the heap and watched: should the window under the box go while the
    // box is open, it takes its child box with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, QString(), QMessageBox::Ok, over);
    box->setTextFormat(Qt::PlainText);
    box->setText(textForBox(text, box->font(), screenSizeFor(over)));
    box->exec();
    delete box.data();
}

} // namespace

QString textForBox(const QString &text, const QFont &font, const QSize &screen)
{
    const QFontMetrics metrics(font);
    const int wrapWidth = narrowestWrapWidth(screen);
    const int lineBudget = std::max(1, (screen.height() - BoxChrome) / metrics.lineSpacing());

    int rowsUsed = 0;
    qsizetype lineStart = 0;
    while (lineStart < text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && text[lineEnd] != u'\r' && text[lineEnd] != u'\n')
            ++lineEnd;

        // Measuring more of a line than could ever show is wasted work.
        const qsizetype longestUseful = qsizetype(lineBudget - rowsUsed + 1) * wrapWidth;
        const QStringView line = QStringView(text).sliced(lineStart, std::min(lineEnd - lineStart, longestUseful));
        const double width = metrics.horizontalAdvance(line.toString()) * RaggedEdges;
        const int rows = std::max(1, int(std::ceil(width / wrapWidth)));

        if (rowsUsed + rows > lineBudget) {
            const double share = double(lineBudget - rowsUsed) / rows;
            const qsizetype fits = qsizetype(line.size() * share);
            return withPlainLineEnds(QStringView(text).first(lineStart + fits)) + CutMark;
        }
        rowsUsed += rows;

        if (lineEnd + 1 < text.size() && text[lineEnd] == u'\r' && text[lineEnd + 1] == u'\n')
            ++lineEnd;
        lineStart = lineEnd + 1;
    }
    return withPlainLineEnds(text);
}

void showInformation(QWidget *over, const QString &text, const QString &title)
{
    showBox(over, QMessageBox::Information, title, text);
}

void showErrorBox(QWidget *over)
{
    showBox(over, QMessageBox::Critical, ErrorBoxTitle, ErrorBoxText);
}

void reportUncaughtError(QWidget *over, const QString &description)
{
    showBox(over, QMessageBox::Critical, UncaughtErrorTitle,
            QStringLiteral("An error stopped the last action:\n%1").arg(description));
}
