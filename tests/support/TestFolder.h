#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

// A fresh temporary folder made the current one for as long as it lives,
// as the add-on's folder is for the tool.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    QString path() const;
    QString pathOf(const QString &name) const;
    void write(const QString &name, const QByteArray &contents) const;

    // Scripts that each add their name to the folder's record when they run.
    void writeScripts(const QStringList &names) const;
    // Waits until every script started here has ended, and gives the record:
    // one name for each run, so that a run too many shows like one too few.
    QStringList scriptsRun() const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
