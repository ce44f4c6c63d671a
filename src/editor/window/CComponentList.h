#pragma once

#include <QList>
#include <QString>

// The component files the components menu offers: the author's own, then the built-in ones
// that no own file of the same base name hides. Each folder is taken in its listing order.
class CComponentList
{
public:
    struct Entry
    {
        // The file's name up to its first dot: the menu text and the key that hides a built-in file.
        QString name;
        // The listed file itself, which is what gets imported.
        QString path;
        bool builtIn = false;
    };

    static QList<Entry> list(const QString& userFolder, const QString& builtInFolder);
};
