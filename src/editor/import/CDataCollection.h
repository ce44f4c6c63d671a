#pragma once

#include "CDataCollectionKey.h"
#include "CDataCollectionValue.h"

#include <QMap>
#include <QObject>

#include <mutex>

class CCacheNames;
class CDataBlockTreeItem;

// The process-wide record of imported blocks, so that a file imported again reuses its copies
// in the cache folder. Kept as "collection.xml" in the cache folder. The cache copier looks
// blocks up from its pool thread while the GUI thread may load or clear: every operation
// takes one lock.
class CDataCollection : public QObject
{
    Q_OBJECT

public:
    using Locker = std::unique_lock<std::recursive_mutex>;

    static CDataCollection* instance();

    // Hold this while using a pointer from getValueByKey.
    Locker locker() const { return Locker(m_mutex); }

    // The lookup of the cache copier, with the cache folder it read once for its run.
    bool checkBlock(CDataBlockTreeItem* item, const CCacheNames& names);

    static QString defaultFile();
    int count() const;

public slots:
    bool load(const QString& collectionFile = QString());
    bool save(const QString& collectionFile = QString());
    void addBlockTree(CDataBlockTreeItem* tree);
    bool checkBlock(CDataBlockTreeItem* item);
    void clear();
    CDataCollectionValue* getValueByKey(const CDataCollectionKey& key) const;

private:
    explicit CDataCollection(QObject* parent = nullptr);

    mutable std::recursive_mutex m_mutex;
    QMap<CDataCollectionKey, CDataCollectionValue> m_items;
};
