#pragma once

#include "CBlock.h"
#include "CUpdatePageLayoutCommand.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

class CBase;
class CBlockGroup;
class CPage;
class CPageItem;

// Makes a new object in one undo step: a page (id 8), a block (10), an empty group or a group
// around items, which then move into it (11); or replaces a page's content (9). Each redo
// inserts a clone of the kept object, so the new object keeps its ids across undo and redo.
class CCreateItemCommand : public CUpdatePageLayoutCommand
{
    Q_DECLARE_TR_FUNCTIONS(CCreateItemCommand)

public:
    explicit CCreateItemCommand(CUndoCommand* parent = nullptr);
    ~CCreateItemCommand() override;

    // Appends a page to the holder of pages `base` (or the page holding it).
    static CCreateItemCommand* addPage(CBase* base, CUndoCommand* parent);
    static CCreateItemCommand* addPage(const QString& parentPath, CUndoCommand* parent);
    // `index` counts among the container's items; negative appends.
    static CCreateItemCommand* addBlock(const CBase* container, int index, CBlock::DelegateEnum kind,
                                        CUndoCommand* parent);
    static CCreateItemCommand* addBlockGroup(const CBase* container, int index, CUndoCommand* parent);
    static CCreateItemCommand* addBlockGroupWithItems(const CBase* container, const QList<CPageItem*>& items,
                                                      CUndoCommand* parent);
    static CCreateItemCommand* replacePage(CPage* page, const CPage* sourcePage, CUndoCommand* parent);

    static void setPageDefaults(CPage* page);
    static void setBlockDefaults(CBlock* block);
    static void setGroupDefaults(CBlockGroup* group);

    // The new object's path (ids 8, 10 and an empty group), or the replaced page's (9).
    QString path() const { return m_path; }

    bool mergeWith(const QUndoCommand* other) override;
    QList<unsigned int> commandIds() const override;

protected:
    void undoImplementation() override;
    void redoImplementation() override;

private:
    static CCreateItemCommand* addItem(const CBase* container, int index, CBase* item, CUndoCommand* parent);
    CBase* insertClone(CBase* kept);
    void removeCreated();
    void groupItems(CBase* group);
    void ungroupItems(CBase* group);

    CBase* m_item = nullptr;
    CPage* m_page = nullptr;
    CPage* m_sourcePage = nullptr;
    QString m_parentPath;
    QString m_path;
    QStringList m_savedPaths;
    QList<unsigned int> m_itemIds;
    int m_row = 0;
    bool m_done = false;
};
