#pragma once

#include "CBlock.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

class CDataBlockTreeItem;
class QDomElement;

// Identifies an imported block by its widget kind and content: the same files imported as
// the same kind find each other.
class CDataCollectionKey
{
public:
    CDataCollectionKey() = default;
    explicit CDataCollectionKey(const CDataBlockTreeItem* item);
    explicit CDataCollectionKey(const QDomElement& element);
    CDataCollectionKey(CBlock::DelegateEnum blockType, const QByteArray& pathHash, const QByteArray& valueHash);
    // A cached file name ("<hash>.<suffix>") gives back its hash.
    CDataCollectionKey(CBlock::DelegateEnum blockType, const QString& cachedFileName);

    bool operator<(const CDataCollectionKey& other) const;
    bool operator==(const CDataCollectionKey& other) const;

    CBlock::DelegateEnum blockType = CBlock::DelegateNone;
    QByteArray pathHash;
    QByteArray valueHash;
};

Q_DECLARE_METATYPE(CDataCollectionKey)
