#include "toolkit/ToolFont.h"

#include <QStringList>

QFont toolFont()
{
    QFont font;
    // The first of these that the system has; all five run about equally
    // wide. The desktop's own face is the last resort.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      font.family()});
    font.setPointSize(8);
    return font;
}
