/*
 * Remembers which imported blocks already have files in the cache folder and hands those file
 * names back when a block of the same kind and hashes comes again. addBlockTree() fills the map
 * from an imported tree, checkBlock() looks one block up and copies the recorded names onto it,
 * and load() and save() carry the map from and to an XML file. All of them work under one
 * recursive mutex, which lets addBlockTree() call itself while it holds the lock.
 */
#include "CDataCollection.h"

#include "CAppPaths.h"
#include "CCacheNames.h"
#include "CDataBlockTreeItem.h"
#include "CDelegatesInfo.h"
#include "CProjectMembers.h"
#include "DataFileKinds.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// load() finds the root by this name, but takes each child element of it whatever its tag is.
const QString kRoot = QStringLiteral("collection");
const QString kItem = QStringLiteral("item");

// Blocks without content hashes (links, typed text) have nothing to be recognised by, and a
// database is edited in place, so each import of it keeps its own copy.
bool isRecordable(const CDataBlockTreeItem* item)
{
    return item->type() == CDataBlockTreeItem::Block && (!item->pathHash().isEmpty() || !item->valueHash().isEmpty())
           && !isDatabaseFile(item->path());
}

// An empty list passes, since it holds no name to refuse. One name that does not resolve fails the
// whole list.
bool namesResolve(const CCacheNames& names, const QString& list)
{
    const QStringList parts = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (names.resolveReadBack(part).isEmpty())
            return false;
    }
    return true;
}

// A record read back from the file is used only when every name stays in the cache folder.
bool staysInCache(const CCacheNames& names, const CDataCollectionValue& value)
{
    return (value.pathCached.isEmpty() || names.isInside(value.pathCached)) && namesResolve(names, value.valueCached)
           && namesResolve(names, value.valueConverted);
}

// The text goes in as a text node, so characters such as < and & are escaped on writing. An empty
// text still gets its element and reads back as an empty string.
void appendText(QDomDocument& doc, QDomElement& parent, const QString& name, const QString& text)
{
    QDomElement element = doc.createElement(name);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

CDataCollection::CDataCollection(QObject* parent) : QObject(parent) {}

CDataCollection* CDataCollection::instance()
{
    // Never destroyed: the copier may still look blocks up while the program ends. Its slots
    // belong to the GUI thread, whichever thread asked first.
    static CDataCollection* collection = [] {
        auto* created = new CDataCollection(nullptr);
        // Without an application object there is no GUI thread to move to, and the object stays
        // with the thread that created it.
        if (QCoreApplication* app = QCoreApplication::instance())
            created->moveToThread(app->thread());
        return created;
    }();
    return collection;
}

QString CDataCollection::defaultFile() { return CAppPaths::cacheDir().absoluteFilePath(CProjectMembers::importRecordName()); }

int CDataCollection::count() const
{
    const Guard guard(m_mutex);
    return m_items.size();
}

bool CDataCollection::load(const QString& collectionFile)
{
    const Guard guard(m_mutex);
    QFile file(collectionFile.isEmpty() ? defaultFile() : collectionFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    // A file that is not well formed adds nothing: the parser may have kept a part of it.
    if (!doc.setContent(&file, true))
        doc = QDomDocument();
    file.close();
    // An emptied document or a different root gives a null element here, so the loop does not run
    // and the call still returns true.
    const QDomElement root = doc.firstChildElement(kRoot);
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        // Records are merged into what the map already holds; one with the same key replaces the
        // earlier one.
        m_items.insert(CDataCollectionKey(element), CDataCollectionValue(element));
    }
    return true;
}

bool CDataCollection::save(const QString& collectionFile)
{
    const Guard guard(m_mutex);
    QDomDocument doc;
    QDomElement root = doc.createElement(kRoot);
    doc.appendChild(root);
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        QDomElement item = doc.createElement(kItem);
        // The kind is stored as a name, which the key's XML constructor turns back with
        // stringToType(). The hashes pass through the local 8-bit encoding both ways, so both
        // sides must change together.
        appendText(doc, item, QStringLiteral("blockType"), CDelegatesInfo::typeToString(it.key().blockType));
        appendText(doc, item, QStringLiteral("pathHash"), QString::fromLocal8Bit(it.key().pathHash));
        appendText(doc, item, QStringLiteral("pathCached"), it.value().pathCached);
        appendText(doc, item, QStringLiteral("valueHash"), QString::fromLocal8Bit(it.key().valueHash));
        appendText(doc, item, QStringLiteral("valueCached"), it.value().valueCached);
        appendText(doc, item, QStringLiteral("valueConverted"), it.value().valueConverted);
        appendText(doc, item, QStringLiteral("knownTitles"), it.value().knownTitles.join(QLatin1Char('\n')));
        root.appendChild(item);
    }

    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves the earlier record whole.
    QSaveFile file(collectionFile.isEmpty() ? defaultFile() : collectionFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // The stream lives in its own scope because its destructor flushes the buffered text,
        // which must reach the file before commit().
        QTextStream stream(&file);
        doc.save(stream, 4);
    }
    return file.commit();
}

void CDataCollection::addBlockTree(CDataBlockTreeItem* tree)
{
    if (!tree)
        return;
    const Guard guard(m_mutex);
    if (tree->type() != CDataBlockTreeItem::Block) {
        for (CDataBlockTreeItem* child : tree->children())
            addBlockTree(child);
        return;
    }
    if (!isRecordable(tree))
        return;
    const CDataCollectionKey key(tree);
    auto found = m_items.find(key);
    if (found != m_items.end()) {
        // A known block adds only its title; the cached names recorded first stay as they are.
        found->addTitle(tree);
        return;
    }
    // A block whose copy failed has nothing to offer a later import.
    if (tree->pathCached().isEmpty() && tree->valueCached().isEmpty() && tree->valueConverted().isEmpty())
        return;
    m_items.insert(key, CDataCollectionValue(tree));
}

bool CDataCollection::checkBlock(CDataBlockTreeItem* item)
{
    return checkBlock(item, CCacheNames(CAppPaths::cachePath()));
}

bool CDataCollection::checkBlock(CDataBlockTreeItem* item, const CCacheNames& names)
{
    if (!item || !isRecordable(item))
        return false;
    const Guard guard(m_mutex);
    // A record whose names fail the check counts as not found, and the item is left untouched.
    auto found = m_items.find(CDataCollectionKey(item));
    if (found == m_items.end() || !staysInCache(names, found.value()))
        return false;
    found->addTitle(item);
    item->setPathCached(found->pathCached);
    item->setValueCached(found->valueCached);
    item->setValueConverted(found->valueConverted);
    // Together with a converted name, this flag lets CDataConverter::needsConverting() skip the
    // block, except for kinds it decides on before looking at the name.
    item->setExists(true);
    return true;
}

void CDataCollection::clear()
{
    const Guard guard(m_mutex);
    m_items.clear();
}

CDataCollectionValue* CDataCollection::getValueByKey(const CDataCollectionKey& key) const
{
    const Guard guard(m_mutex);
    // constFind() adds no entry for an unknown key. The guard ends on return, so the caller takes
    // locker() before this call; the mutex is recursive, so that does not block.
    const auto found = m_items.constFind(key);
    return found == m_items.cend() ? nullptr : const_cast<CDataCollectionValue*>(&found.value());
}
