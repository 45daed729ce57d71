/*
 * Moves the process into a new temporary folder for the life of the object, and puts and finds
 * files there. File names are resolved against the temporary folder rather than the current one,
 * so a test that changes the current folder still reaches the same files.
 */
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TestFolder::TestFolder()
    : m_previous(QDir::currentPath())
{
    EXPECT_TRUE(m_folder.isValid());
    EXPECT_TRUE(QDir::setCurrent(m_folder.path()));
}

TestFolder::~TestFolder()
{
    // This body runs before the members are destroyed, so the process has left the folder by the
    // time QTemporaryDir removes it.
    QDir::setCurrent(m_previous);
}

QString TestFolder::path() const
{
    return m_folder.path();
}

QString TestFolder::pathOf(const QString &name) const
{
    return m_folder.filePath(name);
}

void TestFolder::write(const QString &name, const QByteArray &contents) const
{
    QFile file(pathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(contents), contents.size());
}

void TestFolder::writeMarkerScript(const QString &name, const QString &marker) const
{
    // Written to a temporary name and moved, so that a waiting test never
    // sees half a marker.
    write(name, QStringLiteral("echo \"$0\" > '%1.part' && mv '%1.part' '%1'\n").arg(marker).toUtf8());
}

bool TestFolder::exists(const QString &name) const
{
    return QFile::exists(pathOf(name));
}
