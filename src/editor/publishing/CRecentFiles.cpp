/*
 * Keeps the recent paths in the application's settings. Each call reads the stored list afresh,
 * and a change is written back at once, so no copy is held in memory between calls.
 */
#include "CRecentFiles.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString listKey = QStringLiteral("recentFileList");
}

QStringList CRecentFiles::list() { return QSettings().value(listKey).toStringList(); }

void CRecentFiles::store(const QStringList& paths)
{
    QSettings settings;
    settings.setValue(listKey, paths);
}

void CRecentFiles::add(const QString& path)
{
    QStringList paths = list();
    // Taking the path out before it goes to the front keeps the list free of equal entries.
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > maxKept)
        paths.removeLast();
    store(paths);
}

void CRecentFiles::remove(const QString& path)
{
    QStringList paths = list();
    if (paths.removeAll(path) > 0)
        store(paths);
}

void CRecentFiles::fillActions(const QList<QAction*>& actions, QAction* separator)
{
    const QStringList paths = list();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions.at(i);
        if (i < paths.size()) {
            // The file name is put in last, so a "%1" inside it stays as it is.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(paths.at(i)).fileName()));
            action->setData(paths.at(i));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    if (separator)
        separator->setVisible(!paths.isEmpty());
}
