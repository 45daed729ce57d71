#include "common/ReadTextFile.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &name, const char *reason)
{
    throw std::runtime_error(
        QStringLiteral("Cannot read \"%1\": %2").arg(name, QString::fromLocal8Bit(reason)).toStdString());
}

QString decoded(const QByteArray &bytes)
{
    // Stateless, or a last byte that only begins a UTF-8 sequence would be
    // held back for more input instead of counting as an error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QStringDecoder("windows-1252").decode(bytes);
}

class OpenFile
{
public:
    explicit OpenFile(int descriptor) : m_descriptor(descriptor) {}
    ~OpenFile() { ::close(m_descriptor); }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int descriptor() const { return m_descriptor; }

private:
    int m_descriptor;
};

} // namespace

QString ReadTextFile(const QString &name)
{
    // Opened without blocking, so that a pipe of that name cannot hang the
    // tool; it is then turned away, since only a regular file has a length.
    const QByteArray path = QFile::encodeName(name);
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        fail(name, std::strerror(errno));
    const OpenFile file(descriptor);

    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0)
        fail(name, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        fail(name, "it is not a regular file");

    QByteArray bytes;
    bytes.reserve(qsizetype(status.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.descriptor(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            fail(name, std::strerror(errno));
        }
        if (count == 0)
            break;
        bytes.append(buffer, count);
    }

    return decoded(bytes);
}
