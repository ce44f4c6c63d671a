/*
 * Builds the map key of an imported block from a tree item, a saved XML element, explicit values
 * or a cached file name, and defines the order in which QMap keeps such keys.
 */
#include "CDataCollectionKey.h"

#include "CDataBlockTreeItem.h"
#include "CDelegatesInfo.h"

#include <QDomElement>

CDataCollectionKey::CDataCollectionKey(const CDataBlockTreeItem* item)
    : blockType(item->delegate()), pathHash(item->pathHash()), valueHash(item->valueHash())
{
}

CDataCollectionKey::CDataCollectionKey(const QDomElement& element)
    : blockType(CBlock::DelegateEnum(
        CDelegatesInfo::stringToType(element.firstChildElement(QStringLiteral("blockType")).text()))),
      pathHash(element.firstChildElement(QStringLiteral("pathHash")).text().toLocal8Bit()),
      valueHash(element.firstChildElement(QStringLiteral("valueHash")).text().toLocal8Bit())
{
}

CDataCollectionKey::CDataCollectionKey(CBlock::DelegateEnum blockType, const QByteArray& pathHash,
                                       const QByteArray& valueHash)
    : blockType(blockType), pathHash(pathHash), valueHash(valueHash)
{
}

// The value hash stays empty, so this finds only blocks recorded by a path hash alone.
CDataCollectionKey::CDataCollectionKey(CBlock::DelegateEnum blockType, const QString& cachedFileName)
    : blockType(blockType), pathHash(cachedFileName.toLatin1())
{
    // The cut is at the first dot: "ab12.converted.mp4" gives "ab12". A name without a dot, or
    // with one at the very start, is kept whole.
    const int dot = pathHash.indexOf('.');
    if (dot > 0)
        pathHash.truncate(dot);
}

bool CDataCollectionKey::operator<(const CDataCollectionKey& other) const
{
    // Kind decides first, then path hash, then value hash. QMap treats two keys as equal when
    // neither is less, so a field added to operator== has to be compared here too.
    if (int(blockType) != int(other.blockType))
        return int(blockType) < int(other.blockType);
    if (pathHash != other.pathHash)
        return pathHash < other.pathHash;
    return valueHash < other.valueHash;
}

bool CDataCollectionKey::operator==(const CDataCollectionKey& other) const
{
    return blockType == other.blockType && pathHash == other.pathHash && valueHash == other.valueHash;
}
