#include "cabs/StartScript.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &name, const QString &reason)
{
    throw std::runtime_error(QStringLiteral("Cannot start \"%1\": %2").arg(name, reason).toStdString());
}

} // namespace

void StartScript(const QString &name)
{
    // The command interpreter would start even for a script that is not
    // there, and a start would then look like a success: check first.
    const QFileInfo script(QDir::current(), name);
    if (!script.exists())
        fail(name, QStringLiteral("there is no such file in %1").arg(QDir::currentPath()));
    if (!script.isFile())
        fail(name, QStringLiteral("it is not a file"));
    if (!script.isReadable())
        fail(name, QStringLiteral("it cannot be read"));

    // "./" keeps the interpreter to the current folder: a script of the same
    // name elsewhere on the search path must never run in its place.
    QProcess process;
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({QStringLiteral("./") + name});
    process.setStandardInputFile(QProcess::nullDevice());
    if (!process.startDetached())
        fail(name, process.errorString());
}
