#pragma once

#include "CBlock.h"
#include "CContentModel.h"

#include <QList>
#include <QMap>

#include <vector>

class CPage;
class CUndoCommand;

// The main window's content tree and the one place where the document's structure changes:
// renames and visibility ticks become undo commands (one per set-data transaction), the
// structural commands run its insert, remove and move operations in their redo and undo, and
// it keeps the naming counters of new objects and repairs repeated ids.
class CEditorContentModel : public CContentModel
{
    Q_OBJECT
    Q_PROPERTY(bool dataTransactionInProgress READ dataTransactionInProgress WRITE setDataTransactionInProgress
                   NOTIFY dataTransactionInProgressChanged)

public:
    CEditorContentModel(QObject* parent, bool sharedInstance);
    ~CEditorContentModel() override;

    // The main window's model; the structural commands read it on every call.
    static CEditorContentModel* m_editableInstance;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Always false: the view must never remove the dragged rows; moves go through the editor.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    // Copies only: a receiver accepting a move would make the view delete the dragged rows
    // outside the undo stack.
    Qt::DropActions supportedDragActions() const override;
    // Refuses rows outside the parent's children.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Removes one row as removeRows does, but hands the object over to the caller instead of
    // deleting it (null for no such row). Views see the same removal.
    CBase* takeRow(int row, const QModelIndex& parent);
    // Whether the rows now being removed are taken, not deleted: their objects stay valid.
    bool isTakingRow() const { return m_takingRow; }
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    bool dataTransactionInProgress() const { return m_dataTransactionInProgress; }
    void setDataTransactionInProgress(bool value);

    CBlock* blockByIndex(const QModelIndex& index) const;

    void incrementId(const CBase* base);
    int currentId(const CBase* base) const;
    void updateIds();
    void resetIds();

    quint32 checkForIdDuplication() const;

    // Inserts a free object; null (nothing announced or recorded) when the parent refuses.
    CBase* insertItem(const QModelIndex& parent, CBase* base, int row);
    bool takeBases(const QList<CBase*>& bases);
    bool moveBases(const QList<unsigned int>& ids, const QString& parentPath, int row);
    bool moveBases(const QList<unsigned int>& ids, const QStringList& paths);
    void replacePage(CPage* page, const CPage* source);
    CPage* addPage(const QModelIndex& parent);
    CBlock* addBlock(CPage* page, CBlock::DelegateEnum type, CBlock* prototype);

public slots:
    void fixIntegrity();
    void checkIntegrity();
    // The same after a step that only took objects away, which cannot make two objects share an
    // id: the walk is left out when the last check found the ids distinct and no object came into
    // the tree since.
    void checkIntegrityAfterRemoval();
    void whenModelReset();
    void whenRowsAdded(const QModelIndex& parent, int first, int last);
    // The project tells of title and visibility changes of the objects in its tree, so the
    // model needs no connection per object: objects taken out of the tree fall silent with it.
    void whenTitleChanged(CBase* base);
    void onItemVisibleChanged(CBase* base);

signals:
    void execCommand(CUndoCommand* command);
    void dataTransactionInProgressChanged(bool inProgress);
    void emitItemAdded(CBase* item);

protected:
    void followProject(CProject* project) override;

private:
    // The target of a drop: a block means after it in its parent.
    void dropTarget(const QModelIndex& parent, int row, QString* targetPath, int* targetRow) const;
    // Inserts with the row announced, for objects already checked by canInsertChild.
    bool insertAnnounced(CBase* parent, CBase* base, int row);

    int m_pagesCounter = 0;
    int m_groupsCounter = 1;
    QMap<int, int> m_blockCounters;
    bool m_dataTransactionInProgress = false;
    bool m_ownTransactionCommand = false;
    CUndoCommand* m_transactionCommand = nullptr;
    // Buffers of the id check, kept between runs: it walks the whole tree after every undo step.
    mutable std::vector<quint32> m_walkIds;
    mutable std::vector<quint32> m_idTable;
    // The last id check found every id distinct, and no object came into the tree since.
    bool m_idsDistinct = false;
    bool m_takingRow = false;
};
