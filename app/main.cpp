#include "forms/Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The tool takes no options: Qt gets the program's name and nothing of
    // what follows it, so no argument can change how the tool behaves.
    int programNameOnly = argc > 0 ? 1 : 0;
    QApplication application(programNameOnly, argv);
    QApplication::setApplicationName(QStringLiteral(VARLO_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VARLO_VERSION));

    Form::load<Form1>();
    return QApplication::exec();
}
