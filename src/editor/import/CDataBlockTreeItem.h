#pragma once

#include "CBlock.h"
#include "CDataType.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One node of an import: the root of a run, a page (a folder) or a block (a future item).
// A parent owns its children. The tree is handed from stage to stage, never shared by two
// threads at once, so it carries no lock.
class CDataBlockTreeItem
{
public:
    enum ItemType : qint32 { Root = 0, Page = 1, Block = 2 };

    CDataBlockTreeItem(ItemType type, CDataBlockTreeItem* parent);
    ~CDataBlockTreeItem();
    CDataBlockTreeItem(const CDataBlockTreeItem&) = delete;
    CDataBlockTreeItem& operator=(const CDataBlockTreeItem&) = delete;

    ItemType type() const { return m_type; }
    CDataType::DataTypes dataType() const { return m_dataType; }
    CDataBlockTreeItem* parent() const { return m_parent; }
    const QList<CDataBlockTreeItem*>& children() const { return m_children; }
    const QString& title() const { return m_title; }
    const QString& path() const { return m_path; }
    const QByteArray& pathHash() const { return m_pathHash; }
    const QString& pathCached() const { return m_pathCached; }
    CBlock::DelegateEnum delegate() const { return m_delegate; }
    const QString& value() const { return m_value; }
    const QString& link() const { return m_link; }
    const QByteArray& valueHash() const { return m_valueHash; }
    const QString& valueCached() const { return m_valueCached; }
    const QString& valueConverted() const { return m_valueConverted; }
    bool multiFile() const { return m_multiFile; }
    bool exists() const { return m_exists; }

    void setType(ItemType type);
    void setDataType(CDataType::DataTypes dataType);
    void setParent(CDataBlockTreeItem* newParent);
    void addChild(CDataBlockTreeItem* child);
    void removeChild(CDataBlockTreeItem* child);

    // Pages and blocks only.
    void setTitle(const QString& title);
    void setPath(const QString& path);

    // Blocks only: a page or the root never carries block data.
    void setDelegate(CBlock::DelegateEnum delegate);
    void setValue(const QString& value);
    void setLink(const QString& link);
    void setPathHash(const QByteArray& hash);
    void setPathCached(const QString& path);
    void setValueHash(const QByteArray& hash);
    void setValueCached(const QString& value);
    void setValueConverted(const QString& value);
    void setMultiFile(bool multiFile);
    void setExists(bool exists);

    int childrenBlocksCount(bool recursive) const;

private:
    void resetData();
    bool isBlock() const { return m_type == Block; }

    ItemType m_type;
    CDataType::DataTypes m_dataType;
    CDataBlockTreeItem* m_parent;
    QList<CDataBlockTreeItem*> m_children;
    QString m_title;
    QString m_path;
    QByteArray m_pathHash;
    QString m_pathCached;
    CBlock::DelegateEnum m_delegate;
    QString m_value;
    QString m_link;
    QByteArray m_valueHash;
    QString m_valueCached;
    QString m_valueConverted;
    bool m_multiFile;
    bool m_exists;
};

Q_DECLARE_METATYPE(CDataBlockTreeItem*)

// The lines printTree writes: "root", "page <path>" or "<widget kind> <path>", each level one
// more "_" in front.
QStringList treeLines(const CDataBlockTreeItem* item, const QString& prefix = QString());
// Writes the tree to the debug output, for looking at an import by hand.
void printTree(CDataBlockTreeItem* item, QString prefix = QString());
