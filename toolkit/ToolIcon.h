#pragma once

#include <QIcon>

// The one icon of all the tool's windows.
QIcon toolIcon();
