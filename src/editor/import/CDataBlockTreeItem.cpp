/*
 * Keeps both ends of the parent and child links in step and lets a node hold only the data its
 * type allows. A node joins its parent on construction, moves with setParent and leaves on
 * destruction, taking its subtree with it. Setters silently drop a value the current type cannot
 * carry, so the type has to be right before the data is set. The text dump walks the same links
 * depth first.
 */
#include "CDataBlockTreeItem.h"

#include "CDelegatesInfo.h"
#include "EditorLogging.h"

#include <QDebug>

CDataBlockTreeItem::CDataBlockTreeItem(ItemType type, CDataBlockTreeItem* parent)
    : m_type(type), m_parent(parent)
{
    // The delegate and the two flags have no initializers of their own; this gives them their
    // first values.
    resetData();
    if (m_parent)
        m_parent->addChild(this);
}

CDataBlockTreeItem::~CDataBlockTreeItem()
{
    // Leaving first keeps a dangling pointer out of the parent's list. It also works while the
    // parent is being destroyed, as its members outlive its destructor's body.
    if (m_parent)
        m_parent->removeChild(this);
    // Each child leaves this list in its own destructor, so walk a copy.
    const QList<CDataBlockTreeItem*> children = m_children;
    for (CDataBlockTreeItem* child : children)
        delete child;
}

void CDataBlockTreeItem::resetData()
{
    m_dataType = CDataType::DataTypes();
    m_title.clear();
    m_path.clear();
    m_pathHash.clear();
    m_pathCached.clear();
    m_delegate = CBlock::DelegateNone;
    m_value.clear();
    m_link.clear();
    m_valueHash.clear();
    m_valueCached.clear();
    m_valueConverted.clear();
    m_multiFile = false;
    m_exists = false;
}

// A real change wipes the title, path and block data but keeps the parent and children; setting
// the same type again loses nothing.
void CDataBlockTreeItem::setType(ItemType type)
{
    if (m_type == type)
        return;
    m_type = type;
    resetData();
}

void CDataBlockTreeItem::setDataType(CDataType::DataTypes dataType) { m_dataType = dataType; }

// Null is ignored, so a node cannot be orphaned this way. The new parent must lie outside this
// node's own subtree, as the recursive walks rely on a tree.
void CDataBlockTreeItem::setParent(CDataBlockTreeItem* newParent)
{
    Q_ASSERT(newParent);
    if (!newParent || newParent == m_parent)
        return;
    if (m_parent)
        m_parent->removeChild(this);
    m_parent = newParent;
    m_parent->addChild(this);
}

// Edits the list only and leaves the child's parent pointer alone; setParent does both. Duplicates
// are dropped because the destructor would delete a child listed twice two times.
void CDataBlockTreeItem::addChild(CDataBlockTreeItem* child)
{
    if (child && !m_children.contains(child))
        m_children.append(child);
}

// Neither deletes the child nor clears its parent pointer.
void CDataBlockTreeItem::removeChild(CDataBlockTreeItem* child) { m_children.removeAll(child); }

void CDataBlockTreeItem::setTitle(const QString& title)
{
    if (m_type != Root)
        m_title = title;
}

void CDataBlockTreeItem::setPath(const QString& path)
{
    if (m_type != Root)
        m_path = path;
}

void CDataBlockTreeItem::setDelegate(CBlock::DelegateEnum delegate)
{
    if (isBlock())
        m_delegate = delegate;
}

void CDataBlockTreeItem::setValue(const QString& value)
{
    if (isBlock())
        m_value = value;
}

void CDataBlockTreeItem::setLink(const QString& link)
{
    if (isBlock())
        m_link = link;
}

void CDataBlockTreeItem::setPathHash(const QByteArray& hash)
{
    if (isBlock())
        m_pathHash = hash;
}

void CDataBlockTreeItem::setPathCached(const QString& path)
{
    if (isBlock())
        m_pathCached = path;
}

void CDataBlockTreeItem::setValueHash(const QByteArray& hash)
{
    if (isBlock())
        m_valueHash = hash;
}

void CDataBlockTreeItem::setValueCached(const QString& value)
{
    if (isBlock())
        m_valueCached = value;
}

void CDataBlockTreeItem::setValueConverted(const QString& value)
{
    if (isBlock())
        m_valueConverted = value;
}

void CDataBlockTreeItem::setMultiFile(bool multiFile)
{
    if (isBlock())
        m_multiFile = multiFile;
}

void CDataBlockTreeItem::setExists(bool exists)
{
    if (isBlock())
        m_exists = exists;
}

// For a root holding one block and a page of two blocks, this gives 1, or 3 when recursive.
// Anything below a block is not counted.
int CDataBlockTreeItem::childrenBlocksCount(bool recursive) const
{
    if (isBlock())
        return 0;
    int count = 0;
    for (const CDataBlockTreeItem* child : m_children) {
        if (child->type() == Block)
            ++count;
        else if (recursive)
            count += child->childrenBlocksCount(true);
    }
    return count;
}

// A node's line comes before its children's, and a null item gives no lines. A block in a page
// under the root is prefixed with "__".
QStringList treeLines(const CDataBlockTreeItem* item, const QString& prefix)
{
    QStringList lines;
    if (!item)
        return lines;
    switch (item->type()) {
    case CDataBlockTreeItem::Root:
        lines.append(prefix + QStringLiteral("root"));
        break;
    case CDataBlockTreeItem::Page:
        lines.append(prefix + QStringLiteral("page ") + item->path());
        break;
    case CDataBlockTreeItem::Block:
        lines.append(prefix + CDelegatesInfo::typeToString(item->delegate()) + QLatin1Char(' ') + item->path());
        break;
    }
    const QString childPrefix = prefix + QLatin1Char('_');
    for (const CDataBlockTreeItem* child : item->children())
        lines.append(treeLines(child, childPrefix));
    return lines;
}

void printTree(CDataBlockTreeItem* item, QString prefix)
{
    const QStringList lines = treeLines(item, prefix);
    for (const QString& line : lines)
        qCDebug(lcEditorImport).noquote() << line;
}
