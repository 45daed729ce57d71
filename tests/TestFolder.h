#pragma once

#include <QByteArray>
#include <QString>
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
    // A script that, when run, leaves the file `marker` in the folder.
    void writeMarkerScript(const QString &name, const QString &marker) const;
    bool exists(const QString &name) const;

private:
    QTemporaryDir m_folder;
    QString m_previous;
};
