#pragma once

#include <QByteArray>

// About `bytes` of text in lines of words with Windows line ends, as a long
// credits or history file would hold.
QByteArray longText(qsizetype bytes);
