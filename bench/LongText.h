#pragma once

#include <QByteArray>

// About `bytes` of text in lines of words with Windows line ends, as a long
// credits or history file would hold.
QByteArray longText(qsizetype bytes);

// One letter under 200,000 combining accents: short to look at, but far too
// slow to lay out as it stands.
QByteArray pileOfAccents();

// One word of Latin and Hebrew letters by turns, which Qt shapes one by one:
// the slowest text to lay out that we know of.
QByteArray mixedDirections();
