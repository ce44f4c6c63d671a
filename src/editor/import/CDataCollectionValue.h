#pragma once

#include <QString>
#include <QStringList>

class CDataBlockTreeItem;
class QDomElement;

// What an earlier import of a block left in the cache folder, and the titles it came under.
class CDataCollectionValue
{
public:
    CDataCollectionValue() = default;
    explicit CDataCollectionValue(const CDataBlockTreeItem* item);
    explicit CDataCollectionValue(const QDomElement& element);

    // Keeps the titles unique and sorted.
    void addTitle(const CDataBlockTreeItem* item);

    QString pathCached;
    QString valueCached;
    QString valueConverted;
    QStringList knownTitles;
};
