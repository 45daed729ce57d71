#include "common/BoxText.h"

#include "toolkit/DisplayText.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

const QString CutMark = QStringLiteral("\n\n[…] The text goes on; only its beginning fits on the screen.");

// A message box is at most 1024 pixels wide, and a letter at least two.
constexpr qsizetype MostCharactersInARow = 512;

// The beginning of the text, without the stump of a word at its end.
QString cutAfter(const QString &text, qsizetype length)
{
    static const QRegularExpression lastWord(QStringLiteral(R"(\s\S{0,40}\z)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    return displayText(text, length).remove(lastWord) + CutMark;
}

// Lets the box wrap inside very long words, at a zero-width space.
QString withBreakableWords(QString text)
{
    static const QRegularExpression longWord(QStringLiteral(R"(((?:(?!\s)\X){40}))"));
    return text.replace(longWord, QStringLiteral("\\1\u200b"));
}

std::optional<QString> fitted(QString text, QSize room, const BoxMeasure &measure)
{
    QSize size = measure(text);
    // A box grows past this width only for a word that it cannot wrap. That
    // word may push its frame off a small screen, or lose its end unnoticed.
    constexpr int WrappingWidth = 500;
    if (size.width() > std::min(room.width(), WrappingWidth)) {
        text = withBreakableWords(text);
        size = measure(text);
    }
    if (size.width() > room.width() || size.height() > room.height())
        return std::nullopt;
    return text;
}

} // namespace

QString textForBox(const QString &text, QSize room, int rowHeight, const BoxMeasure &measure)
{
    const qsizetype mostCharacters = std::max(1, room.height() / rowHeight) * MostCharactersInARow;
    if (text.size() <= mostCharacters) {
        if (const auto whole = fitted(displayText(text, text.size()), room, measure))
            return *whole;
    }

    // Measuring takes as long as the text measured, so the search doubles a
    // short beginning before it bisects, and stops within a row or so.
    QString shown = CutMark.trimmed();
    qsizetype fitting = 0;
    qsizetype tooLong = std::min(text.size(), mostCharacters);
    while (tooLong - fitting > 1 + fitting / 64) {
        const qsizetype length = std::min(2 * fitting + MostCharactersInARow, (fitting + tooLong) / 2);
        if (const auto beginning = fitted(cutAfter(text, length), room, measure)) {
            shown = *beginning;
            fitting = length;
        } else {
            tooLong = length;
        }
    }
    return shown;
}
