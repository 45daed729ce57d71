/*
 * Builds the bulk and hard-to-shape texts for the benchmarks.
 */
#include "LongText.h"

QByteArray longText(qsizetype bytes)
{
    const QByteArray line = "The narrow-gauge locomotive climbed the long grade to the pass, "
                            "smoke trailing over the cars.\r\n";
    QByteArray text;
    // The loop can pass the target by less than one line, so this room is enough.
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

QByteArray pileOfAccents()
{
    return "e" + QByteArray("\u0301").repeated(200'000);
}

QByteArray mixedDirections()
{
    return QByteArray("a\u05d0").repeated(100'000);
}
