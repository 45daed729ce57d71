/*
 * Keeps a test in a temporary current folder and tells which scripts ran there. The scripts append
 * to a shared file by a relative path, so they must be started with this folder as their current
 * one. scriptsRun() reads that file only after /proc shows no other process working in the folder,
 * or the wait has run out.
 */
#include "support/TestFolder.h"

#include "support/Wait.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// A script is a process from the moment its start returns, and works in the
// folder that it was started in.
bool anotherProcessWorksIn(const QString &folder)
{
    QStringList processes = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs);
    // The constructor made this folder the test process's own current one, so leaving it in the
    // list would make the wait never succeed.
    processes.removeOne(QString::number(QCoreApplication::applicationPid()));
    // The links in /proc hold resolved paths, hence the canonical path for comparison. A process
    // that has ended since the listing gives an empty target and does not match.
    return std::ranges::any_of(processes, [target = QDir(folder).canonicalPath()](const QString &process) {
        return QFile::symLinkTarget("/proc/" + process + "/cwd") == target;
    });
}

} // namespace

TestFolder::TestFolder()
    : m_previous(QDir::currentPath())
{
    EXPECT_TRUE(m_folder.isValid());
    EXPECT_TRUE(QDir::setCurrent(m_folder.path()));
}

TestFolder::~TestFolder()
{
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

void TestFolder::writeScripts(const QStringList &names) const
{
    // The name "a.sh" gives the script "echo a.sh >> record"; appending keeps a line for every
    // run.
    for (const QString &name : names)
        write(name, "echo " + name.toUtf8() + " >> record\n");
}

QStringList TestFolder::scriptsRun() const
{
    EXPECT_SOON(!anotherProcessWorksIn(path()));
    QFile record(pathOf("record"));
    // The first script to run creates the record, so a file that is not there means an empty list.
    if (!record.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
