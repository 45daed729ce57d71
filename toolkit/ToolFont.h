#pragma once

#include <QFont>

// The small sans-serif face of the tool's windows. The layouts are fixed, and
// a desktop's own font is too large for the captions to fit their boxes.
QFont toolFont();
