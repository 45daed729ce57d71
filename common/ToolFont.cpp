#include "common/ToolFont.h"

#include <QApplication>
#include <QFont>

void useToolFont()
{
    QFont font = QApplication::font();
    // The first of these that the system has; Liberation Sans and Arimo keep
    // the widths of the faces the layouts were drawn with.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      font.family()});
    font.setPointSize(8);
    QApplication::setFont(font);
}
