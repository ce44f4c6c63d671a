/*
 * Turns edits of the content tree into undo commands and keeps the rows that views see in step
 * with the objects below the root. Titles and visibility go from setData through execCommand, one
 * command each or gathered into one by a transaction; drops are handed to the editor or the
 * importer as paths. The structural methods change the tree at once, between the begin and end
 * calls of the item model. Rows shift as objects leave, so moves name their objects by id.
 * Inserted rows clear m_idsDistinct, and a later integrity check renews ids found twice.
 */
#include "CEditorContentModel.h"

#include "CAddRemoveItemCommand.h"
#include "CBasePropertyCommand.h"
#include "CCreateItemCommand.h"
#include "CModelWriter.h"
#include "CObjectImporterModule.h"
#include "ContentTreeDrag.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPagesContainer.h"
#include "CProject.h"
#include "EditorLogging.h"
#include "IEditor.h"
#include "ItemModelExtensions.h"
#include "ItemPaths.h"
#include "MimeType.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QMimeData>
#include <QSet>

#include <algorithm>

// The model last built with `sharedInstance` set; null before that and again once that model is
// destroyed.
CEditorContentModel* CEditorContentModel::m_editableInstance = nullptr;

namespace {

const char* const kInsertSignature = "CBase *CEditorContentModel::insertItem(const QModelIndex &, CBase *, int)";
constexpr int kTitleProperty = CBaseProperties::TitleRow;
constexpr int kVisibleProperty = CPageItemProperties::VisibleRow;

bool isPageItemType(int type) { return type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock; }

// Every object below `base`, depth first, `base` itself left out.
template <typename Visit> void forEachBelow(CBase* base, Visit visit)
{
    // Position 0 is `base` itself, which the first increment steps over, and -1 gives the end.
    // `visit` may change an object but must not add or remove any, since the iterator is walking
    // the live tree.
    CBase::Container<CBase*>::iterator it(base, 0);
    const CBase::Container<CBase*>::iterator end(base, -1);
    for (++it; it != end; ++it)
        visit(*it);
}

// For each child of `page`, the row of the source's child it stays as, or -1. A child stays when
// the source holds one that would be saved alike (id, values, style, scripts, content and all
// below); of the children found by id, the most that keep their order stay (a longest increasing
// run of their source rows), so that a moved child costs itself only. Every other child is replaced.
QVector<int> keptRows(const CBase* page, const CBase* source)
{
    // Source rows are looked up by id in a hash, so matching takes one pass over each side. Should
    // an id occur twice in the source, its last row wins.
    QHash<quint32, int> sourceRows;
    sourceRows.reserve(source->childCount());
    for (int row = 0; row < source->childCount(); ++row)
        sourceRows.insert(source->childAt(row)->id(), row);
    const int count = page->childCount();
    QVector<int> found(count, -1);
    // tails[k]: the child ending the best run of length k + 1 so far; before[row]: the child
    // ahead of `row` in its run.
    QVector<int> tails;
    QVector<int> before(count, -1);
    for (int row = 0; row < count; ++row) {
        const int match = sourceRows.value(page->childAt(row)->id(), -1);
        if (match < 0)
            continue;
        found[row] = match;
        // Finds the shortest run whose last source row is not below `match`, and takes its place.
        // Source ids A B C D and page order B C A D give source rows 1, 2, 0, 3; the 0 replaces
        // the head of the shortest run, and the 3 still extends the run 1, 2. So B, C and D can
        // stay and only A is replaced.
        const auto at = std::lower_bound(tails.begin(), tails.end(), match,
                                         [&found](int child, int value) { return found.at(child) < value; });
        // The predecessor is read before `tails` changes, because an append may invalidate `at`.
        before[row] = at == tails.begin() ? -1 : *(at - 1);
        if (at == tails.end())
            tails.append(row);
        else
            *at = row;
    }
    QVector<int> kept(count, -1);
    QVector<QPair<const CBase*, const CBase*>> pairs;
    // The longest run is followed backwards from its last child, so the pairs come out in
    // descending row order. They are reversed below to match the ascending walk over `kept`. An
    // empty `tails`, with no common id, skips the loop and leaves every entry at -1.
    for (int row = tails.isEmpty() ? -1 : tails.constLast(); row >= 0; row = before.at(row)) {
        kept[row] = found.at(row);
        pairs.append(qMakePair<const CBase*, const CBase*>(page->childAt(row), source->childAt(found.at(row))));
    }
    std::reverse(pairs.begin(), pairs.end());
    const QVector<bool> same = CModelWriter::sameObjects(pairs);
    int pair = 0;
    for (int& match : kept) {
        // `pair` advances only for rows that have a match, because the && stops before it for the
        // others. That keeps it in step with the list of pairs, which holds the matched rows
        // alone.
        if (match >= 0 && !same.at(pair++))
            match = -1;
    }
    return kept;
}

} // namespace

CEditorContentModel::CEditorContentModel(QObject* parent, bool sharedInstance) : CContentModel(parent, sharedInstance)
{
    if (sharedInstance)
        m_editableInstance = this;
    // Adds to the capabilities already set instead of replacing them, so those from the base class
    // remain.
    ItemModelExtensions::setCapabilities(ItemModelExtensions::getCapabilities(this)
                                             | ItemModelExtensions::SetDataTransaction,
                                         this);
    qCDebug(lcEditorContentTree) << this << ItemModelExtensions::getCapabilitiesList(this);
    connect(this, &QAbstractItemModel::modelReset, this, &CEditorContentModel::whenModelReset);
    connect(this, &QAbstractItemModel::rowsInserted, this, &CEditorContentModel::whenRowsAdded);
    const auto idsUnchecked = [this] { m_idsDistinct = false; };
    connect(this, &QAbstractItemModel::rowsMoved, this, idsUnchecked);
    connect(this, &QAbstractItemModel::layoutChanged, this, idsUnchecked);
}

CEditorContentModel::~CEditorContentModel()
{
    if (m_editableInstance == this)
        m_editableInstance = nullptr;
    // Only a transaction still open here leaves a command of the model's own behind. One supplied
    // from outside belongs to whoever supplied it.
    if (m_ownTransactionCommand)
        delete m_transactionCommand;
}

// Changes nothing itself: the edit becomes a command that either joins the open transaction or
// goes out through execCommand. True therefore means that the edit was taken over, or that the
// title already had this value, which makes no undo step.
bool CEditorContentModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    CBase* base = baseByIndex(index);
    if (!base)
        return false;
    int property = 0;
    QVariant newValue;
    if (role == Qt::EditRole) {
        if (index.column() != 0)
            return false;
        if (base->title() == value.toString())
            return true;
        property = kTitleProperty;
        newValue = value;
    } else if (role == Qt::CheckStateRole) {
        // Only groups and blocks have a visibility; a toggle over a selection also meets pages.
        if (!qobject_cast<CPageItem*>(base))
            return false;
        property = kVisibleProperty;
        // Anything but Qt::Checked counts as hidden, a partially checked value included.
        newValue = value.toInt() == Qt::Checked;
    } else {
        return false;
    }
    // Given the group as its parent, the command runs and is undone with it. It must then not be
    // emitted as well, or it would be executed twice.
    const bool grouped = m_dataTransactionInProgress && m_transactionCommand;
    auto* command = new CBasePropertyCommand(base, grouped ? m_transactionCommand : nullptr);
    command->setProperty(property, newValue);
    if (!grouped)
        emit execCommand(command);
    return true;
}

// Opens or closes the group that setData collects into. Calls must alternate: repeating the
// current state logs a warning and leaves the open group as it is.
void CEditorContentModel::setDataTransactionInProgress(bool value)
{
    if (value == m_dataTransactionInProgress) {
        qCWarning(lcEditorContentTree) << "void CEditorContentModel::setDataTransactionInProgress(bool)"
                                  << "new value" << (value ? "true" : "false") << "makes no sense";
        return;
    }
    m_dataTransactionInProgress = value;
    emit dataTransactionInProgressChanged(value);
    const char* commandProperty = ItemModelExtensions::dataTransactionCommandProperty();
    if (value) {
        // Whoever starts the transaction may have left its own command in this dynamic property,
        // stored as void*. If not, the model creates one and publishes it under the same property,
        // so that code outside can reach it, for example to set its text.
        auto* given = static_cast<CUndoCommand*>(property(commandProperty).value<void*>());
        m_ownTransactionCommand = !given;
        m_transactionCommand = given ? given : new CUndoCommand();
        if (!given)
            setProperty(commandProperty, QVariant::fromValue(static_cast<void*>(m_transactionCommand)));
        return;
    }
    // The members are cleared before the command is handed out or deleted, so neither setData nor
    // the destructor can touch it afterwards.
    CUndoCommand* command = m_transactionCommand;
    const bool own = m_ownTransactionCommand;
    m_transactionCommand = nullptr;
    m_ownTransactionCommand = false;
    // A supplied command is neither executed nor deleted here; its owner decides what happens to
    // the collected children.
    if (!own)
        return;
    // An empty group would only be an empty undo step.
    if (command->childCount() > 0)
        emit execCommand(command);
    else
        delete command;
}

CBlock* CEditorContentModel::blockByIndex(const QModelIndex& index) const
{
    return qobject_cast<CBlock*>(baseByIndex(index));
}

// Counts `base` alone, not what lies below it. Group and block counters start at 1 and the page
// counter at 0: after two groups the group counter reads 3, after two pages the page counter reads
// 2. Blocks are counted separately for each delegate type.
void CEditorContentModel::incrementId(const CBase* base)
{
    if (!base)
        return;
    switch (base->objectType()) {
    case CEnums::ObjectTypeGroup:
        ++m_groupsCounter;
        break;
    case CEnums::ObjectTypePage:
        ++m_pagesCounter;
        break;
    case CEnums::ObjectTypeBlock:
        if (const auto* block = qobject_cast<const CBlock*>(base)) {
            auto entry = m_blockCounters.find(block->delegateType());
            // A type met for the first time is entered as 1 and then raised to 2, matching the
            // default of 1 that currentId returns for a type without an entry.
            if (entry == m_blockCounters.end())
                entry = m_blockCounters.insert(block->delegateType(), 1);
            ++entry.value();
        }
        break;
    default:
        break;
    }
}

int CEditorContentModel::currentId(const CBase* base) const
{
    const int type = base ? int(base->objectType()) : -1;
    if (type == CEnums::ObjectTypeBlock) {
        if (const auto* block = qobject_cast<const CBlock*>(base))
            return m_blockCounters.value(block->delegateType(), 1);
    }
    if (type == CEnums::ObjectTypeGroup)
        return m_groupsCounter;
    if (type == CEnums::ObjectTypePage)
        return m_pagesCounter;
    qCWarning(lcEditorContentTree) << "Can't get current id for base of type" << type;
    return 0;
}

// Counts the whole tree afresh. The root itself is left out, and without a root the counters stay
// at their starting values.
void CEditorContentModel::updateIds()
{
    resetIds();
    if (m_root)
        forEachBelow(m_root, [this](CBase* base) { incrementId(base); });
}

void CEditorContentModel::resetIds()
{
    m_blockCounters.clear();
    m_pagesCounter = 0;
    m_groupsCounter = 1;
}

// Returns the first id that the depth-first walk meets a second time, or 0 if it finds none. The
// two buffers are members so that repeated checks reuse their memory.
quint32 CEditorContentModel::checkForIdDuplication() const
{
    if (!m_root)
        return 0;
    m_walkIds.clear();
    m_walkIds.push_back(m_root->id());
    forEachBelow(m_root, [this](CBase* base) { m_walkIds.push_back(base->id()); });
    // Open addressing in a reused power-of-two table, at most half full; a slot holds id + 1,
    // so 0 marks an empty slot whatever the ids are.
    size_t size = 16;
    // With 100 objects the size doubles from 16 to 256, the first power of two not below 200. The
    // free half guarantees that the probing loop below meets an empty slot and ends.
    while (size < m_walkIds.size() * 2)
        size *= 2;
    m_idTable.assign(size, 0);
    // The mask replaces a modulo and works only because the size is a power of two. In a table of
    // 256, the slot after 255 is 0.
    const size_t mask = size - 1;
    for (const quint32 id : m_walkIds) {
        const quint32 stored = id + 1;
        size_t slot = (size_t(id) * 0x9E3779B1u) & mask;
        while (m_idTable[slot] != 0) {
            if (m_idTable[slot] == stored)
                return id;
            slot = (slot + 1) & mask;
        }
        m_idTable[slot] = stored;
    }
    return 0;
}

// The root keeps its id, and so does the first object that carries an id in depth-first order;
// later ones get new ids. The editor's error is cleared even when there is no root.
void CEditorContentModel::fixIntegrity()
{
    if (m_root) {
        QSet<quint32> seen;
        seen.reserve(int(m_walkIds.size()) + 1);
        seen.insert(m_root->id());
        forEachBelow(m_root, [&seen](CBase* base) {
            if (seen.contains(base->id()))
                base->setId(CBase::getNewId());
            seen.insert(base->id());
        });
    }
    if (IEditor::instance)
        IEditor::instance->removeError();
}

void CEditorContentModel::checkIntegrity()
{
    // The flag records the result from before the repair. After a repair it stays false, so the
    // next removal checks the whole tree again.
    m_idsDistinct = checkForIdDuplication() == 0;
    if (!m_idsDistinct)
        fixIntegrity();
}

// Removing objects cannot create a duplicate, so the walk is skipped while the ids are known to be
// distinct.
void CEditorContentModel::checkIntegrityAfterRemoval()
{
    if (!m_idsDistinct)
        checkIntegrity();
}

// Meant to be called once for each project, as a second call would connect the signals again and
// report each change twice.
void CEditorContentModel::followProject(CProject* project)
{
    if (!project)
        return;
    connect(project, &CProject::titleChanged, this, &CEditorContentModel::whenTitleChanged);
    connect(project, &CProject::itemVisibleChanged, this, &CEditorContentModel::onItemVisibleChanged);
}

void CEditorContentModel::whenModelReset() { checkIntegrity(); }

void CEditorContentModel::whenRowsAdded(const QModelIndex&, int, int)
{
    // Only marks the ids as unchecked. Walking the tree for each inserted row would make a long
    // series of insertions slow.
    m_idsDistinct = false;
}

void CEditorContentModel::whenTitleChanged(CBase* base)
{
    // The root has no row of its own to report, and during a reset the views hold no indexes that
    // a dataChanged could refer to.
    if (!base || !base->parentBase() || m_resetInProgress)
        return;
    const QModelIndex index = indexOfItem(base, 0);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::CheckStateRole});
}

void CEditorContentModel::onItemVisibleChanged(CBase* base)
{
    if (!base || !base->parentBase() || m_resetInProgress)
        return;
    const QModelIndex index = indexOfItem(base, 0);
    emit dataChanged(index, index, {Qt::CheckStateRole});
}

// Drag and drop ----------------------------------------------------------------------------

QStringList CEditorContentModel::mimeTypes() const { return {MimeType::ContentTree, MimeType::TextPlain}; }

QMimeData* CEditorContentModel::mimeData(const QModelIndexList& indexes) const
{
    const QJsonObject payload = ContentTreeDrag::payload(this, indexes);
    // With null the view starts no drag, so a selection that yields no payload cannot be dragged.
    return payload.isEmpty() ? nullptr : ContentTreeDrag::toMimeData(payload, MimeType::ContentTree);
}

void CEditorContentModel::dropTarget(const QModelIndex& parent, int row, QString* targetPath, int* targetRow) const
{
    // A block takes no children, so a drop on it means the place right behind it: a block in row 2
    // of a page gives that page and row 3. Other targets keep the given row, including the -1 that
    // Qt passes for a drop on the item itself.
    const CBase* base = baseByIndex(parent);
    if (base && base->objectType() == CEnums::ObjectTypeBlock && base->parentBase()) {
        *targetPath = base->parentBase()->path();
        *targetRow = base->row() + 1;
        return;
    }
    *targetPath = pathByIndex(parent);
    *targetRow = row;
}

bool CEditorContentModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                          const QModelIndex& parent) const
{
    QJsonObject payload = ContentTreeDrag::read(data, MimeType::ContentTree);
    if (payload.isEmpty())
        payload = ContentTreeDrag::read(data, MimeType::ImportContentTree);
    if (payload.isEmpty())
        return false;
    QString targetPath;
    int targetRow = -1;
    dropTarget(parent, row, &targetPath, &targetRow);
    const CBase* target = baseByPath(targetPath);
    if (!target)
        return false;
    // One page among the dragged objects is enough to restrict the whole drop to the project or a
    // page. For other objects only the existence of the target is checked here.
    if (payload.value(QStringLiteral("typeList")).toArray().contains(int(CEnums::ObjectTypePage)))
        return target->objectType() == CEnums::ObjectTypeProject || target->objectType() == CEnums::ObjectTypePage;
    return true;
}

bool CEditorContentModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                       const QModelIndex& parent)
{
    const QJsonObject moved = ContentTreeDrag::read(data, MimeType::ContentTree);
    // The format of the own tree takes precedence; the import format is read only when the first
    // gives nothing.
    const QJsonObject imported = moved.isEmpty() ? ContentTreeDrag::read(data, MimeType::ImportContentTree)
                                                 : QJsonObject();
    if (moved.isEmpty() && imported.isEmpty())
        return false;
    const QJsonObject& payload = moved.isEmpty() ? imported : moved;
    QStringList paths;
    for (const QJsonValue& value : payload.value(QStringLiteral("pathList")).toArray())
        paths << value.toString();
    QString targetPath;
    int targetRow = -1;
    dropTarget(parent, row, &targetPath, &targetRow);
    if (!baseByPath(targetPath))
        return false;
    if (!moved.isEmpty()) {
        if (!IEditor::instance || !IEditor::instance->moveItems(paths, targetPath, targetRow))
            qCDebug(lcEditorContentTree) << "Move operation is not valid";
        // False is returned even when the move succeeded: the editor has already done all the
        // work, and the view is not to treat the drop as data it has to finish.
        return false;
    }
    CObjectImporterModule* importer = CObjectImporterModule::instance();
    if (!importer
        || !importer->importBases(payload.value(QStringLiteral("projectPath")).toString(), paths, targetPath, targetRow)) {
        qCDebug(lcEditorContentTree) << "CEditorContentModel::dropMimeData(): Unable to import bases from project";
        return false;
    }
    return true;
}

Qt::DropActions CEditorContentModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }

Qt::DropActions CEditorContentModel::supportedDragActions() const { return Qt::CopyAction; }

// Structural operations --------------------------------------------------------------------

bool CEditorContentModel::insertAnnounced(CBase* parent, CBase* base, int row)
{
    // A negative row means the end, which for a page lies behind the last child page and not
    // behind all children. In a parent with 2 pages and 3 blocks, a page gets row 2 and a block
    // row 5.
    if (row < 0)
        row = base->objectType() == CEnums::ObjectTypePage ? parent->pageChildCount() : parent->childCount();
    // On refusal nothing has changed and `base` is still the caller's, so the caller can try
    // another row with it.
    if (!parent->canInsertChild(base, row))
        return false;
    beginInsertRows(indexOfItem(parent, 0), row, row);
    parent->insertChild(base, row);
    endInsertRows();
    return true;
}

CBase* CEditorContentModel::insertItem(const QModelIndex& parent, CBase* base, int row)
{
    qCDebug(lcEditorContentTree) << kInsertSignature << parent << base << row;
    if (!base) {
        qCWarning(lcEditorContentTree) << kInsertSignature << "the passed item is null";
        return nullptr;
    }
    if (!parent.isValid() && base->canStandFor(CEnums::ObjectTypeGroupOrBlock)) {
        qCWarning(lcEditorContentTree) << kInsertSignature << "The object is a PageItem, but its parent is not valid";
        return nullptr;
    }
    // An invalid index stands for the root here, which is how a page gets to the top level.
    CBase* parentBase = baseByIndex(parent);
    if (!parentBase) {
        qCWarning(lcEditorContentTree) << kInsertSignature << "Could not insert item" << base->objectType();
        return nullptr;
    }
    qCDebug(lcEditorContentTree) << kInsertSignature << "Insert the Item into" << parentBase->objectType() << "(path"
                            << parentBase->path() << ", id" << parentBase->id() << ")";
    // The parent decides before any row is announced, so views never see a row that is not there.
    if (!insertAnnounced(parentBase, base, row)) {
        qCWarning(lcEditorContentTree) << kInsertSignature << "Could not insert item" << base->objectType();
        return nullptr;
    }
    // Counters, last added item and page count are brought up to date before the signals go out,
    // so that connected slots read the new state.
    incrementId(base);
    m_lastAddedItem = base;
    if (base->objectType() == CEnums::ObjectTypePage && m_project)
        m_project->updatePagesCount();
    emit emitItemAdded(base);
    emitStructureChanged(parentBase->path());
    return base;
}

// Deletes the objects for good; takeRow is the variant that keeps them.
bool CEditorContentModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // An unresolved path gives the invalid index, which is the root: never guess at rows there.
    if (row < 0 || count < 1 || row + count > rowCount(parent)) {
        qCWarning(lcEditorContentTree) << "removeRows: no rows" << row << count << "under" << pathByIndex(parent);
        return false;
    }
    CBase* parentBase = baseByIndex(parent);
    QList<CBase*> bases;
    // The pointers are collected before the first deletion, because rows shift as children
    // disappear.
    for (int i = 0; i < count; ++i)
        bases << parentBase->childAt(row + i);
    beginRemoveRows(parent, row, row + count - 1);
    for (CBase* base : qAsConst(bases)) {
        if (m_lastAddedItem == base)
            m_lastAddedItem = nullptr;
        delete base;
    }
    endRemoveRows();
    if (m_project)
        m_project->updatePagesCount();
    emitStructureChanged(parentBase->path());
    return true;
}

// Removes one row without deleting its object. The returned object is the caller's to insert
// elsewhere or delete; null means that there was no such row.
CBase* CEditorContentModel::takeRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount(parent)) {
        qCWarning(lcEditorContentTree) << "takeRow: no row" << row << "under" << pathByIndex(parent);
        return nullptr;
    }
    CBase* parentBase = baseByIndex(parent);
    CBase* base = parentBase->childAt(row);
    // True only while the slots of rowsAboutToBeRemoved run, which lets them tell an object that
    // lives on from one about to be deleted.
    m_takingRow = true;
    beginRemoveRows(parent, row, row);
    m_takingRow = false;
    if (m_lastAddedItem == base)
        m_lastAddedItem = nullptr;
    parentBase->takeChild(row);
    endRemoveRows();
    if (m_project)
        m_project->updatePagesCount();
    emitStructureChanged(parentBase->path());
    return base;
}

bool CEditorContentModel::takeBases(const QList<CBase*>& bases)
{
    // Objects taken before a false return stay out of the tree, so both moveBases check that each
    // object has a parent before they call this.
    for (CBase* base : bases) {
        CBase* parent = base ? base->parentBase() : nullptr;
        if (!parent)
            return false;
        // The row is asked for in each turn, since taking an earlier sibling has shifted it.
        const int row = base->row();
        beginRemoveRows(indexOfItem(parent, 0), row, row);
        parent->takeChild(row);
        emitStructureChanged(parent->path());
        endRemoveRows();
    }
    return true;
}

// Moves the objects to one place, pages first and then groups and blocks, each kind in the order
// of `ids`. `row` counts the destination's children as they are before the move; a negative one
// means the end.
bool CEditorContentModel::moveBases(const QList<unsigned int>& ids, const QString& parentPath, int row)
{
    // Everything is checked before the first object leaves its place.
    QList<CBase*> pages;
    QList<CBase*> items;
    QSet<const CBase*> moving;
    moving.reserve(ids.size());
    for (unsigned int id : ids) {
        CBase* base = baseById(id, nullptr);
        if (!base || !base->parentBase())
            return false;
        // An id listed twice is moved once, not refused.
        if (moving.contains(base))
            continue;
        const int type = base->objectType();
        if (type == CEnums::ObjectTypePage)
            pages << base;
        else if (isPageItemType(type))
            items << base;
        else
            return false;
        moving.insert(base);
    }
    CBase* destination = baseByPath(parentPath);
    if (!destination)
        return false;
    const int destinationType = destination->objectType();
    if (!pages.isEmpty() && destinationType != CEnums::ObjectTypeProject && destinationType != CEnums::ObjectTypePage)
        return false;
    if (!items.isEmpty() && destinationType != CEnums::ObjectTypePage && destinationType != CEnums::ObjectTypeGroup)
        return false;
    // A destination inside a moved object would leave with it.
    for (const CBase* above = destination; above; above = above->parentBase()) {
        if (moving.contains(above))
            return false;
    }
    // The row is found again from the object before it once the moved objects have left; a
    // neighbour that moves itself gives way to the nearest earlier one that stays.
    quint32 neighbourId = 0;
    bool toFront = false;
    // With children A B C D, moving B to row 3 picks C as the neighbour. Once B has left, C is in
    // row 1, so B goes to row 2 and the result is A C B D. If everything ahead of the row moves
    // too, as with A moved to row 1, there is no neighbour and the objects go to the front.
    if (row >= 1) {
        int before = qMin(row, destination->childCount()) - 1;
        while (before >= 0 && moving.contains(destination->childAt(before)))
            --before;
        if (before >= 0)
            neighbourId = destination->childAt(before)->id();
        else
            toFront = row <= destination->childCount();
    }
    // Each way out from here on must release this hold, the early return included.
    holdStructureChanged(true);
    if (!takeBases(pages) || !takeBases(items)) {
        holdStructureChanged(false);
        return false;
    }
    if (const CBase* neighbour = neighbourId ? baseById(neighbourId, nullptr) : nullptr) {
        if (neighbour->parentBase() == destination)
            row = neighbour->row() + 1;
    } else if (toFront) {
        row = 0;
    }
    int pageRow = row < 0 || row > destination->pageChildCount() ? destination->pageChildCount() : row;
    for (CBase* page : qAsConst(pages)) {
        // If the wanted row is refused, the page is tried once more at the end, since it has
        // already left its old place.
        if (!insertAnnounced(destination, page, pageRow++) && !insertAnnounced(destination, page, -1))
            qCWarning(lcEditorContentTree) << "moveBases: the destination refused a page" << page->id();
    }
    int itemRow = row < 0 || row > destination->childCount() ? destination->childCount() : row;
    // Pages stand ahead of groups and blocks, so an item meant for a row among them goes right
    // behind the last: row 0 with 2 pages becomes row 2.
    itemRow = qMax(itemRow, destination->pageChildCount());
    for (CBase* item : qAsConst(items)) {
        if (!insertAnnounced(destination, item, itemRow++) && !insertAnnounced(destination, item, -1))
            qCWarning(lcEditorContentTree) << "moveBases: the destination refused an item" << item->id();
    }
    emitStructureChanged(destination->path());
    holdStructureChanged(false);
    return true;
}

// Gives each object a place of its own: ids[i] goes to paths[i]. The lists must be equally long,
// and each id must name a different object that has a parent; otherwise false is returned before
// anything moves.
bool CEditorContentModel::moveBases(const QList<unsigned int>& ids, const QStringList& paths)
{
    if (ids.size() != paths.size())
        return false;
    // Sorting separates the paths from their ids; this map leads from a path back to its position
    // in `ids`.
    QHash<QString, int> positions;
    positions.reserve(paths.size());
    for (int i = 0; i < paths.size(); ++i)
        positions.insert(normalizedPath(paths.at(i)), i);
    const QStringList sorted = CAddRemoveItemCommand::sortPaths(paths);
    QList<CBase*> bases;
    bases.reserve(sorted.size());
    QSet<const CBase*> seen;
    seen.reserve(sorted.size());
    for (const QString& path : sorted) {
        const auto found = positions.constFind(path);
        if (found == positions.constEnd())
            return false;
        CBase* base = baseById(ids.at(found.value()), nullptr);
        if (!base || !base->parentBase() || seen.contains(base))
            return false;
        seen.insert(base);
        bases << base;
    }
    holdStructureChanged(true);
    if (!takeBases(bases)) {
        holdStructureChanged(false);
        return false;
    }
    // A path is resolved only when its turn comes, against the tree as the earlier insertions left
    // it. The sorted order therefore decides where the objects end up.
    for (int i = 0; i < sorted.size(); ++i) {
        const QString& path = sorted.at(i);
        // The last number is the row and the rest the parent's path: "0 2 5" means row 5 under "0
        // 2". A path without a space, such as "3", gives an empty parent path and row 3.
        const int space = path.lastIndexOf(QLatin1Char(' '));
        CBase* parent = baseByPath(space < 0 ? QString() : path.left(space));
        const int row = path.midRef(space + 1).toInt();
        if (!parent || (!insertAnnounced(parent, bases.at(i), row) && !insertAnnounced(parent, bases.at(i), -1))) {
            // Nothing may be lost: the object goes back to the end of wherever it can stand.
            qCWarning(lcEditorContentTree) << "moveBases: no place at" << path;
            // If even that is refused, the model becomes the QObject parent, so the object is
            // freed with the model at the latest.
            if (!insertAnnounced(parent ? parent : m_root, bases.at(i), -1))
                bases.at(i)->setParent(this);
        }
    }
    holdStructureChanged(false);
    return true;
}

bool CEditorContentModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                   const QModelIndex& destinationParent, int destinationChild)
{
    const CBase* source = baseByIndex(sourceParent);
    if (!source || count < 1)
        return false;
    // Rows are turned into ids first, because they would shift during the move. A row without a
    // child ends the call before anything has moved.
    QList<unsigned int> ids;
    for (int i = 0; i < count; ++i) {
        const CBase* child = source->childAt(sourceRow + i);
        if (!child)
            return false;
        ids << child->id();
    }
    return moveBases(ids, pathByIndex(destinationParent), destinationChild);
}

// Makes `page` equal to `source` while the page object itself, and so its index, stays. If the
// page holds B C A D and the source A B C D, A is removed from row 2 and a copy of the source's A
// is inserted at row 0.
void CEditorContentModel::replacePage(CPage* page, const CPage* source)
{
    if (!page || !source || page == source)
        return;
    const QModelIndex index = indexOfItem(page, 0);
    // Children saved alike on both sides stay, with their views and what they hold in memory;
    // rebuilding them all made an undone addition leave its freed memory scattered. The others
    // go, and the source's come in their place, each run inside its removal or insertion so that
    // the views always match the document.
    const QVector<int> kept = keptRows(page, source);
    // Runs are removed from the back, so the rows still to be visited keep matching the entries of
    // `kept`.
    for (int last = page->childCount() - 1; last >= 0; --last) {
        if (kept.at(last) >= 0)
            continue;
        int first = last;
        while (first > 0 && kept.at(first - 1) < 0)
            --first;
        beginRemoveRows(index, first, last);
        for (int row = last; row >= first; --row) {
            CBase* child = page->takeChild(row);
            if (m_lastAddedItem == child)
                m_lastAddedItem = nullptr;
            delete child;
        }
        endRemoveRows();
        last = first;
    }
    page->copyOwnFrom(source);
    QVector<bool> present(source->childCount(), false);
    for (const int row : kept) {
        if (row >= 0)
            present[row] = true;
    }
    // Going forward, everything ahead of a run is already in place, so a source row is also the
    // right row in the page.
    for (int first = 0; first < source->childCount(); ++first) {
        if (present.at(first))
            continue;
        int last = first;
        while (last + 1 < source->childCount() && !present.at(last + 1))
            ++last;
        beginInsertRows(index, first, last);
        for (int row = first; row <= last; ++row) {
            // The source keeps its children; the page gets copies.
            CBase* copied = source->childAt(row)->clone(1);
            if (!page->insertChild(copied, row)) {
                qCWarning(lcEditorContentTree) << "replacePage: the page refused a child" << copied->id();
                delete copied;
            }
        }
        endInsertRows();
        first = last;
    }
    if (m_project)
        m_project->updatePagesCount();
    emitStructureChanged(page->path());
}

CPage* CEditorContentModel::addPage(const QModelIndex& parent)
{
    CCreateItemCommand* command = CCreateItemCommand::addPage(baseByIndex(parent), nullptr);
    if (!command)
        return nullptr;
    // The path is read before the command is emitted, because from then on the command belongs to
    // its receiver. The new page is then found by that path, which requires the receiver to
    // execute the command at once.
    const QString path = command->path();
    emit execCommand(command);
    return m_project ? m_project->pageByPath(path) : nullptr;
}

// Inserts the block at once at the end of the page, without an undo command, unlike addPage. A
// block built from a prototype gets no default title and does not become the last added item.
CBlock* CEditorContentModel::addBlock(CPage* page, CBlock::DelegateEnum type, CBlock* prototype)
{
    if (!page)
        return nullptr;
    const int row = page->childCount();
    auto* block = new CBlock(type, nullptr, prototype);
    if (!prototype) {
        QString kind = block->typeStr();
        if (!kind.isEmpty())
            kind[0] = kind.at(0).toUpper();
        block->setTitle(tr("The ", "Prefix to blocks title") + kind);
    }
    // The announced row is the current child count, which must match the end position that -1 asks
    // insertChild for.
    beginInsertRows(indexOfItem(page, 0), row, row);
    page->insertChild(block, -1);
    endInsertRows();
    if (!prototype)
        m_lastAddedItem = block;
    return block;
}
