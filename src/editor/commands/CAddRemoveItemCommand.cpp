/*
 * Inserts clones of objects into the document tree or takes objects out of it, and reverses either
 * step. The static makers build one command for each object and nest them, so that an edit of
 * several objects is one undo step. Paths and rows are fixed while the commands are built, which
 * makes their order part of the result: removals are listed from the last path to the first,
 * insertions by rising row. Each redo records in m_done whether it changed the document, and undo
 * acts on that record.
 */
#include "CAddRemoveItemCommand.h"

#include "CBase.h"
#include "CBlock.h"
#include "CEditorContentModel.h"
#include "CPagesContainer.h"
#include "CScriptAdaptor.h"
#include "ItemPaths.h"

#include <QSet>

#include <algorithm>
#include <typeinfo>

namespace {

bool isItemsContainer(const CBase* base)
{
    return base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup);
}

// A page passes this test and isItemsContainer as well, so add can give it both sub-pages and
// items.
bool isPagesContainer(const CBase* base)
{
    return base && (base->objectType() == CEnums::ObjectTypeProject || base->objectType() == CEnums::ObjectTypePage);
}

QString childPath(const QString& parentPath, int row)
{
    // A child of the root gets no leading space: an empty parent and row 2 give "2", while parent
    // "0 1" and row 2 give "0 1 2".
    return parentPath.isEmpty() ? QString::number(row) : parentPath + QLatin1Char(' ') + QString::number(row);
}

QString blockTypeText(const CBase* base)
{
    const auto* block = qobject_cast<const CBlock*>(base);
    return block ? block->typeStr() : QString();
}

// The object to select once the first of the removed objects (in document order) is gone: its
// next sibling that stays, else the one before it, else its parent.
unsigned int neighbourAfterRemoval(const CEditorContentModel* model, const QStringList& sorted)
{
    const CBase* first = model->baseByPath(sorted.constFirst());
    const CBase* parent = first ? first->parentBase() : nullptr;
    if (!parent)
        return 0;
    const QSet<QString> removed(sorted.cbegin(), sorted.cend());
    const int row = first->row();
    bool hasLater = false;
    // Siblings that are being removed too are skipped. With four children and rows 1 and 2 going,
    // row 3 is chosen; with rows 2 and 3 going, the search finds nothing and row 1 is taken below.
    for (int i = row + 1; i < parent->childCount(); ++i) {
        hasLater = true;
        const CBase* sibling = parent->childAt(i);
        if (!removed.contains(sibling->path()))
            return sibling->id();
    }
    // The sibling before needs no look into the removed set: the list is in document order, so its
    // first path has no removed sibling in front of it.
    const bool takePrevious = hasLater ? row > 0 : parent->childCount() >= 2 && row > 0;
    return takePrevious ? parent->childAt(row - 1)->id() : parent->id();
}

} // namespace

CAddRemoveItemCommand::CAddRemoveItemCommand(const QString& path, CUndoCommand* parent)
    : CUpdatePageLayoutCommand(parent), m_path(path)
{
    const CEditorContentModel* contentModel = model();
    const CBase* base = contentModel ? contentModel->baseByPath(path) : nullptr;
    if (!base)
        return;
    // Undo puts the object back by parent path and row, so both are read while it is still in the
    // tree. For path "0 3" they are "0" and 3.
    if (const CBase* parentBase = base->parentBase())
        m_parentPath = parentBase->path();
    m_row = base->row();
}

// The place is not known here; createCommand fills in the parent path, path and row afterwards.
CAddRemoveItemCommand::CAddRemoveItemCommand(const CBase* base, CUndoCommand* parent)
    : CUpdatePageLayoutCommand(parent), m_base(base ? base->clone(1) : nullptr)
{
}

CAddRemoveItemCommand::~CAddRemoveItemCommand() { delete m_base; }

QStringList CAddRemoveItemCommand::sortPaths(const QStringList& paths)
{
    // Sorting the text form would put "0 10" before "0 2", so the paths are compared in their
    // binary form.
    QVector<QByteArray> binary;
    binary.reserve(paths.size());
    for (const QString& path : paths)
        binary.append(pathToBinPath(path));
    std::sort(binary.begin(), binary.end(), byteArrayComparator);
    QStringList result;
    result.reserve(binary.size());
    for (const QByteArray& path : qAsConst(binary))
        result.append(binPathToPath(path));
    return result;
}

CAddRemoveItemCommand* CAddRemoveItemCommand::remove(const QString& path, CUndoCommand* parentCommand)
{
    const CEditorContentModel* contentModel = model();
    const CBase* base = contentModel ? contentModel->baseByPath(path) : nullptr;
    // An object without a parent, such as the root, cannot be removed and gives null as well.
    if (!base || !base->parentBase())
        return nullptr;
    auto* command = new CAddRemoveItemCommand(path, parentCommand);
    command->setId(RemoveItemCommandType);
    command->setText(base->objectType() == CEnums::ObjectTypeBlock ? tr("Delete %1 block").arg(blockTypeText(base))
                                                                    : tr("Delete page"));
    return command;
}

CUndoCommand* CAddRemoveItemCommand::remove(const QStringList& paths, CUndoCommand* parentCommand)
{
    const CEditorContentModel* contentModel = model();
    if (paths.isEmpty() || !contentModel)
        return nullptr;
    QStringList sorted = sortPaths(paths);
    // This has to follow sortPaths, which brings the spacing into one form; only then do two
    // spellings of one path compare as equal. A duplicate left in would remove a second object
    // that had moved up to the same row.
    sorted.removeDuplicates();
    // Every path is checked before a command is made, so one bad path gives null instead of a
    // partly built step.
    for (const QString& path : qAsConst(sorted)) {
        const CBase* base = contentModel->baseByPath(path);
        if (!base || !base->parentBase())
            return nullptr;
    }
    // The neighbour is worked out now, while the removed objects still have their parents and
    // rows.
    const unsigned int selectId = neighbourAfterRemoval(contentModel, sorted);
    CAddRemoveItemCommand* command = remove(sorted.constLast(), parentCommand);
    if (!command)
        return nullptr;
    command->m_selectId = selectId;
    if (sorted.size() > 1) {
        command->setText(tr("Delete items"));
        // The outer command holds the last path and the children the rest, backwards. For "0 1",
        // "0 3" and "0 4" the list runs 4, 3, 1, so that taking out one row does not shift the
        // rows still to come.
        for (int i = sorted.size() - 2; i >= 0; --i)
            remove(sorted.at(i), command);
    }
    return command;
}

CAddRemoveItemCommand* CAddRemoveItemCommand::createCommand(const CBase* base, const QString& parentPath, int row,
                                                            CUndoCommand* parentCommand)
{
    auto* command = new CAddRemoveItemCommand(base, parentCommand);
    command->m_parentPath = parentPath;
    command->m_path = parentPath + QLatin1Char(' ') + QString::number(row);
    command->m_row = row;
    command->setId(InsertItemCommandType);
    command->setText(base && base->objectType() == CEnums::ObjectTypeBlock
                         ? tr("Insert %1 block").arg(blockTypeText(base))
                         : tr("Insert page"));
    return command;
}

CUndoCommand* CAddRemoveItemCommand::add(const QVector<const CBase*>& bases, const CBase* container,
                                         CUndoCommand* parentCommand)
{
    if (!container)
        return nullptr;
    auto* group = new CUndoCommand(parentCommand);
    const QString parentPath = container->path();
    int pagesAdded = 0;
    // A container that holds no pages (a group) takes none.
    if (isPagesContainer(container)) {
        // The count is read once, before anything is inserted, so pagesAdded supplies the offset
        // for each further page. Bases of other types do not advance it.
        const int firstPageRow = container->pageChildCount();
        for (const CBase* base : bases) {
            if (base && base->objectType() == CEnums::ObjectTypePage)
                createCommand(base, parentPath, firstPageRow + pagesAdded++, group);
        }
    }
    if (isItemsContainer(container)) {
        // The pages added above will already stand in the tree when the items arrive. A page with
        // 2 pages and 3 blocks that receives one page and one block gets the page at row 2 and the
        // block at row 5 + 1 = 6.
        const int firstItemRow = container->childCount() + pagesAdded;
        int j = 0;
        for (const CBase* base : bases) {
            if (base && base->canStandFor(CEnums::ObjectTypeGroupOrBlock))
                createCommand(base, parentPath, firstItemRow + j++, group);
        }
    }
    setAddCommandText(group);
    return group;
}

CUndoCommand* CAddRemoveItemCommand::addToRow(const QVector<const CBase*>& bases, const CBase* parent, int row,
                                              CUndoCommand* parentCommand)
{
    if (!parent)
        return nullptr;
    auto* group = new CUndoCommand(parentCommand);
    const QString parentPath = parent->path();
    // Rows are handed out in list order without looking at the type: row 4 and three bases give
    // rows 4, 5 and 6. Each row counts on the earlier insertions having been made.
    for (const CBase* base : bases)
        createCommand(base, parentPath, row++, group);
    setAddCommandText(group);
    return group;
}

void CAddRemoveItemCommand::setAddCommandText(CUndoCommand* command)
{
    if (!command)
        return;
    // A lone insertion lends the group its more exact text, such as "Insert page"; a group of none
    // or several shows the count.
    if (command->childCount() == 1)
        command->setText(command->child(0)->text());
    else
        command->setText(tr("Insert %n items", nullptr, command->childCount()));
}

QList<unsigned int> CAddRemoveItemCommand::commandIds() const
{
    if (id() == InsertItemCommandType)
        return m_base ? QList<unsigned int>{m_base->id()} : QList<unsigned int>();
    // Zero stands for no selection. Only the outermost removal gets an id from the list version of
    // remove; the commands inside it keep zero.
    return m_selectId ? QList<unsigned int>{m_selectId} : QList<unsigned int>();
}

bool CAddRemoveItemCommand::onlyRemoves(const QUndoCommand* command)
{
    if (!command || command->id() != RemoveItemCommandType)
        return false;
    for (int i = 0; i < command->childCount(); ++i) {
        if (!onlyRemoves(command->child(i)))
            return false;
    }
    return true;
}

bool CAddRemoveItemCommand::onlyInserts(const QUndoCommand* command)
{
    if (!command)
        return false;
    // A group made by add or addToRow does nothing of its own beside its children.
    const bool bareGroup = typeid(*command) == typeid(CUndoCommand) && command->childCount() > 0;
    // The exact type was compared above, so a subclass with steps of its own does not pass as a
    // bare group, and neither does a group without children.
    if (command->id() != InsertItemCommandType && !bareGroup)
        return false;
    for (int i = 0; i < command->childCount(); ++i) {
        if (!onlyInserts(command->child(i)))
            return false;
    }
    return true;
}

bool CAddRemoveItemCommand::insert(CBase* object)
{
    CEditorContentModel* contentModel = model();
    if (!contentModel || !object)
        return false;
    // A parent path that no longer resolves must not fall back to the root.
    CBase* parent = contentModel->baseByPath(m_parentPath);
    // An empty parent path means the root and needs no valid index; any other path must give one.
    if (!parent || (!m_parentPath.trimmed().isEmpty() && !contentModel->indexByPath(m_parentPath).isValid()))
        return false;
    return contentModel->insertItem(contentModel->indexOfItem(parent, 0), object, m_row) != nullptr;
}

// Hands the object over to the caller instead of dropping it, which is what lets a removal keep it
// for undo. The result is null when the path has no valid index.
CBase* CAddRemoveItemCommand::takeAtPath(const QString& path)
{
    CEditorContentModel* contentModel = model();
    if (!contentModel)
        return nullptr;
    const QModelIndex index = contentModel->indexByPath(path);
    if (!index.isValid())
        return nullptr;
    return contentModel->takeRow(index.row(), index.parent());
}

bool CAddRemoveItemCommand::removeAtPath(const QString& path)
{
    CEditorContentModel* contentModel = model();
    if (!contentModel)
        return false;
    const QModelIndex index = contentModel->indexByPath(path);
    if (!index.isValid())
        return false;
    return contentModel->removeRows(index.row(), 1, index.parent());
}

void CAddRemoveItemCommand::redoImplementation()
{
    if (id() == RemoveItemCommandType) {
        // The removed object itself waits here for an undo: no copy is made, and it comes back
        // with its ids, scripts and state exactly as they were.
        CBase* taken = takeAtPath(m_path);
        m_done = taken != nullptr;
        if (taken) {
            // After an undo that could not insert its object, m_base still holds that object; it
            // is released before the pointer is replaced.
            delete m_base;
            m_base = taken;
        }
        return;
    }
    if (!m_base)
        return;
    // The template stays with the command and a new clone goes in each time, because undo takes
    // the inserted one out of the document.
    CBase* inserted = m_base->clone(1);
    m_done = insert(inserted);
    if (!m_done) {
        delete inserted;
        return;
    }
    // The inserted subtree's scripts start again, depth first, the inserted object last.
    CBase::Container<CBase*>::iterator it(inserted, 0);
    const CBase::Container<CBase*>::iterator end(inserted, -1);
    // The step before the first test skips the inserted object itself, which is handled after the
    // loop.
    for (++it; it != end; ++it) {
        if (CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade()) {
            adaptor->setActive(false);
            adaptor->setActive(true);
        }
    }
    if (CScriptAdaptor* adaptor = inserted->scriptAdaptorIfMade()) {
        adaptor->setActive(false);
        adaptor->setActive(true);
    }
}

void CAddRemoveItemCommand::undoImplementation()
{
    if (!m_done)
        return;
    // Cleared before the attempt, so a second undo without a redo between does nothing. If the
    // insertion below is refused, m_base keeps the object and the destructor frees it.
    m_done = false;
    if (id() == RemoveItemCommandType) {
        // Scripts of a restored object are not restarted. The document owns it again.
        if (insert(m_base))
            m_base = nullptr;
    } else
        removeAtPath(childPath(m_parentPath, m_row));
}
