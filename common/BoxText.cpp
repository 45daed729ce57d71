#include "common/BoxText.h"

#include "toolkit/DisplayText.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

const QString CutMark = QStringLiteral("\n\n[…] The text goes on; only its beginning fits on the screen.");

// In pixels. QMessageBox grows past this width only for a word that it cannot
// wrap.
constexpr int WidestBox = 500;
constexpr int IconAndMargins = 100;
constexpr int NarrowestLetter = 2;

// A word wider than the box would push it off a small screen, or lose its end
// unnoticed. Zero-width spaces let the box wrap inside such a word.
QString withWideWordsBreakable(const QString &text, const QFontMetrics &font, int widestWord)
{
    static const QRegularExpression tenLetters(QStringLiteral(R"((\X{10}))"));

    QString breakable;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; breaks.toNextBoundary() > 0; start = breaks.position()) {
        QString word = text.sliced(start, breaks.position() - start);
        if (word.size() > 10 && font.horizontalAdvance(word.trimmed()) > widestWord)
            word.replace(tenLetters, QStringLiteral("\\1\u200b"));
        breakable += word;
    }
    return breakable;
}

// The beginning of the text, without the stump of a word at its end.
QString cutAfter(const QString &text, qsizetype length)
{
    static const QRegularExpression lastWord(QStringLiteral(R"(\s\S{0,40}\z)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.first(length).remove(lastWord) + CutMark;
}

} // namespace

BoxText fitToBox(const QString &text, QSize room, const QFontMetrics &font, const BoxMeasure &measure)
{
    const auto measured = [&](const QString &candidate) { return BoxText{candidate, measure(candidate)}; };
    const auto fits = [&](const BoxText &box) { return box.boxSize.boundedTo(room) == box.boxSize; };

    // No more of a huge text is looked at than the fullest box could hold.
    const int rowWidth = std::min(room.width(), WidestBox) - IconAndMargins;
    const qsizetype mostCharacters = std::max(1, room.height() / font.height()) * (WidestBox / NarrowestLetter);
    const QString source = withWideWordsBreakable(displayText(text, mostCharacters), font, rowWidth);

    const BoxText longest = measured(text.size() <= mostCharacters ? source : cutAfter(source, source.size()));
    if (fits(longest))
        return longest;

    // Measuring is slow, so each guess at the length is taken from the heights
    // of the nearest two; staying in their middle half keeps an uneven text
    // from dragging the search out. It ends once the box is about full.
    BoxText fitting = measured(CutMark);
    int tooTall = longest.boxSize.height();
    qsizetype shorter = 0;
    qsizetype longer = source.size();
    while (longer - shorter > 3 + shorter / 32 && room.height() - fitting.boxSize.height() > 2 * font.height()) {
        const double heightToFill = room.height() - font.height() - fitting.boxSize.height();
        const double share = heightToFill / std::max(1, tooTall - fitting.boxSize.height());
        const qsizetype length = shorter + qsizetype(std::clamp(share, 0.25, 0.75) * (longer - shorter));

        if (const BoxText guess = measured(cutAfter(source, length)); fits(guess)) {
            fitting = guess;
            shorter = length;
        } else {
            tooTall = guess.boxSize.height();
            longer = length;
        }
    }
    return fitting;
}
