#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;

// The recent project files, newest first, kept in the settings key "recentFileList": at most
// 30 paths, no two equal (exact text). The File menu shows the first five.
class CRecentFiles
{
public:
    CRecentFiles() = delete;

    static constexpr int maxKept = 30;

    static QStringList list();
    // Moves the path to the front, dropping the oldest entries beyond maxKept.
    static void add(const QString& path);
    static void remove(const QString& path);
    // Shows the first entries as "&<n> <file name>" with the path as data, hides the other
    // actions, and shows the separator only when the list is not empty.
    static void fillActions(const QList<QAction*>& actions, QAction* separator);

private:
    static void store(const QStringList& paths);
};
