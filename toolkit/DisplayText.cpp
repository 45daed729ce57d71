#include "toolkit/DisplayText.h"

#include <QRegularExpression>

QString displayText(QStringView text, qsizetype length)
{
    QString shown = text.left(length).toString();
    if (!shown.isEmpty() && shown.back().isHighSurrogate())
        shown.chop(1);

    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');

    // QPainter takes what follows this control character for a shorter
    // variant of the text, and draws only one of the two.
    shown.replace(u'\x9c', QChar::ReplacementCharacter);

    // The time to place the accents of a letter grows with the square of
    // their number. No script needs more than 30 (Unicode Annex 15).
    static const QRegularExpression pileOfAccents(QStringLiteral(R"(([\p{M}\p{Cf}]{30})[\p{M}\p{Cf}]+)"));
    shown.replace(pileOfAccents, QStringLiteral("\\1"));

    return shown;
}
