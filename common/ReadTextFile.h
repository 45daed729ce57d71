#pragma once

#include <QString>

// Reads the whole of a text file in the current folder, given its bare name,
// and gives its text with every carriage return and line feed kept: as UTF-8
// when it is valid as such, else as Windows-1252, in which a Windows desktop
// writes it. The file is closed again before this returns.
// Throws std::runtime_error naming the file when it is missing, is no
// regular file or cannot be read.
QString ReadTextFile(const QString &name);
