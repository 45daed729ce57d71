#pragma once

#include <QString>
#include <QStringView>

// The beginning of a text, of at most `length` characters, made ready for a
// label or a message box: each kind of line end becomes one line feed, and
// nothing is left in it that Qt would obey or take minutes to lay out.
QString displayText(QStringView text, qsizetype length);
