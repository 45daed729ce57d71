#include "common/ReadTextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &name, const QString &reason)
{
    throw std::runtime_error(QStringLiteral("Cannot read \"%1\": %2").arg(name, reason).toStdString());
}

QString decoded(const QByteArray &bytes)
{
    // Stateless, or a last byte that only begins a UTF-8 sequence would be
    // held back for more input instead of counting as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QStringDecoder("windows-1252").decode(bytes);
}

} // namespace

QString ReadTextFile(const QString &name)
{
    // Opening a pipe could hang the tool, and a device may never end.
    if (const QFileInfo info(name); info.exists() && !info.isFile())
        fail(name, QStringLiteral("it is not a regular file"));

    // Without QIODevice::Text, which would drop the carriage returns.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        fail(name, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        fail(name, file.errorString());
    return decoded(bytes);
}
