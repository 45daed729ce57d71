/*
 * Builds the icon from the program's Qt resources on each call.
 */
#include "toolkit/ToolIcon.h"

QIcon toolIcon()
{
    return QIcon(QStringLiteral(":/pictures/varlo.ico"));
}
