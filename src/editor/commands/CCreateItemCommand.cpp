/*
 * Creates pages, blocks and groups, wraps existing items in a new group, or swaps one page for
 * another, as undoable steps. The static makers check the target, build the object with its
 * defaults and fix its place, but leave the document as it is; redoImplementation does the work,
 * chosen by the command id. An addition inserts a clone of the kept object and notes the outcome
 * in m_done, which undo reads before it takes anything out. Grouping also moves items and converts
 * their geometry between the container's frame and the group's, and undo runs those two steps in
 * reverse.
 */
#include "CCreateItemCommand.h"

#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "EditorLogging.h"

#include <QSet>

namespace {

bool holdsItems(const CBase* base)
{
    return base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup);
}

int currentIdOf(const CBase* base)
{
    const CEditorContentModel* model = CUpdatePageLayoutCommand::model();
    return model ? model->currentId(base) : 1;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Geometry relative to a frame, and back. An axis of zero extent gives 0 for position and size,
// which the way back turns into the frame's own position and size again.
QRectF toFrame(const QRectF& rect, const QRectF& frame)
{
    // For a frame at x 0.2 with width 0.4, an item at x 0.3 with width 0.1 becomes x (0.3 - 0.2) /
    // 0.4 = 0.25 and width 0.1 / 0.4 = 0.25. The zero tests keep an empty frame from causing a
    // division by zero.
    const bool wide = frame.width() != 0;
    const bool high = frame.height() != 0;
    return QRectF(wide ? (rect.x() - frame.x()) / frame.width() : 0, high ? (rect.y() - frame.y()) / frame.height() : 0,
                  wide ? rect.width() / frame.width() : 0, high ? rect.height() / frame.height() : 0);
}

QRectF fromFrame(const QRectF& rect, const QRectF& frame)
{
    // The exact inverse of toFrame for a frame with extent: x 0.25 in a frame at 0.2 with width
    // 0.4 gives 0.25 * 0.4 + 0.2 = 0.3.
    return QRectF(rect.x() * frame.width() + frame.x(), rect.y() * frame.height() + frame.y(),
                  rect.width() * frame.width(), rect.height() * frame.height());
}

// A block without a view of its own (a variable, a timer, a request, a purchase) shows a chip in
// editing; it is made the chip's size, in page pixels, so that it covers none of the page.
constexpr double chipWidth = 280;
constexpr double chipHeight = 48;

bool showsChip(CBlock::DelegateEnum kind)
{
    // This is a range test on the enumerators, so a kind placed between these two counts as a chip
    // as well.
    return kind >= CBlock::DelegateHttpRequest && kind <= CBlock::DelegatePurchase;
}

// The chip's size as fractions of `container`: of the page, or of a group's share of it.
QSizeF chipSizeIn(const CBase* container)
{
    const CProject* project = CProject::instance();
    const CMagazine* magazine = project ? project->magazine() : nullptr;
    double width = magazine ? magazine->width() : 0;
    double height = magazine ? magazine->height() : 0;
    // Each group's size is a fraction of its parent, so the factors multiply up to the first
    // ancestor that is no group. On a page of 1000 by 800, a group of 0.5 by 0.25 covers 500 by
    // 200 pixels, and the chip becomes 280 / 500 = 0.56 wide and 48 / 200 = 0.24 high.
    for (const CBase* step = container; step && step->objectType() == CEnums::ObjectTypeGroup;
         step = step->parentBase()) {
        if (const auto* group = qobject_cast<const CPageItem*>(step)) {
            width *= group->width();
            height *= group->height();
        }
    }
    // Without a project, or inside a group of no extent, there is nothing to divide by, so half
    // the container is used.
    if (width <= 0 || height <= 0)
        return QSizeF(0.5, 0.5);
    // The cap keeps the chip no larger than its container: in a share 200 pixels wide, 280 / 200 =
    // 1.4 becomes 1.
    return QSizeF(qMin(1.0, chipWidth / width), qMin(1.0, chipHeight / height));
}

QRectF geometryOf(const CPageItem* item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

void mapChildren(CBase* group, QRectF (*map)(const QRectF&, const QRectF&))
{
    const auto* frameItem = qobject_cast<CPageItem*>(group);
    if (!frameItem)
        return;
    // The frame is read once, and children that are not page items keep their state. The children
    // must be in the group when this runs, since they are reached through it.
    const QRectF frame = geometryOf(frameItem);
    for (CBase* child : group->children()) {
        if (auto* item = qobject_cast<CPageItem*>(child))
            item->setGeometry(map(geometryOf(item), frame));
    }
}

} // namespace

CCreateItemCommand::CCreateItemCommand(CUndoCommand* parent) : CUpdatePageLayoutCommand(parent) {}

CCreateItemCommand::~CCreateItemCommand()
{
    // The kept objects belong to the command; insertClone puts copies of them into the document.
    delete m_item;
    delete m_page;
    delete m_sourcePage;
}

CCreateItemCommand* CCreateItemCommand::addPage(CBase* base, CUndoCommand* parent)
{
    qCDebug(lcEditorCommands).nospace() << "addPage(base = " << base << ", parent = " << parent << ")";
    // A page item stands for the page that holds it.
    CBase* holder = base;
    // The climb passes through nested groups too, and ends with null if no holder of pages is
    // found.
    while (holder && holder->canStandFor(CEnums::ObjectTypeGroupOrBlock))
        holder = holder->parentBase();
    return holder ? addPage(holder->path(), parent) : nullptr;
}

CCreateItemCommand* CCreateItemCommand::addPage(const QString& parentPath, CUndoCommand* parent)
{
    qCDebug(lcEditorCommands).nospace() << "addPage(parentPath = " << parentPath << ", parent = " << parent
                                            << ")";
    const CEditorContentModel* contentModel = model();
    CProject* project = contentModel ? contentModel->project() : nullptr;
    CPagesContainer* container = project ? project->containerByPath(parentPath) : nullptr;
    if (!container)
        return nullptr;
    auto* command = new CCreateItemCommand(parent);
    command->m_parentPath = parentPath;
    command->setId(AddPageCommandType);
    command->m_page = new CPage();
    command->m_row = container->pagesCount();
    // Undo finds the page by this path, so it must name the row the page is inserted at. Parent
    // "0" with two pages gives "0 2", and an empty parent gives "2".
    command->m_path = (parentPath.trimmed().isEmpty() ? QString() : parentPath + QLatin1Char(' '))
                      + QString::number(command->m_row);
    command->setText(tr("Add page"));
    setPageDefaults(command->m_page);
    return command;
}

// Takes over the item and expects a container that is not null, which the callers have tested with
// holdsItems. Index 1 in a page with two sub-pages becomes row 3; a negative index means after the
// last child.
CCreateItemCommand* CCreateItemCommand::addItem(const CBase* container, int index, CBase* item, CUndoCommand* parent)
{
    auto* command = new CCreateItemCommand(parent);
    command->m_parentPath = container->path();
    command->m_item = item;
    // A page's own pages come before its items in the tree, so the index counts among items.
    command->m_row = index < 0 ? container->childCount() : index + container->pageChildCount();
    command->m_path = (command->m_parentPath.isEmpty() ? QString() : command->m_parentPath + QLatin1Char(' '))
                      + QString::number(command->m_row);
    return command;
}

CCreateItemCommand* CCreateItemCommand::addBlock(const CBase* container, int index, CBlock::DelegateEnum kind,
                                                 CUndoCommand* parent)
{
    qCDebug(lcEditorCommands).nospace() << "addBlock(parent = " << container << ", index = " << index
                                            << ", type = " << int(kind) << ", parent = " << parent << ")";
    // Tested before the block is made, so a refusal leaves nothing to free.
    if (!holdsItems(container))
        return nullptr;
    auto* block = new CBlock(kind, nullptr, nullptr);
    const QSizeF size = showsChip(kind) ? chipSizeIn(container) : QSizeF(0.5, 0.5);
    // Position and size are fractions of the container. The usual half-size block at 0.25 reaches
    // to 0.75 and so sits in the middle.
    block->setGeometry(0.25, 0.25, size.width(), size.height());
    setBlockDefaults(block);
    CCreateItemCommand* command = addItem(container, index, block, parent);
    command->setId(AddBlockCommandType);
    command->setText(tr("Add %1").arg(block->typeStrHuman()));
    return command;
}

CCreateItemCommand* CCreateItemCommand::addBlockGroup(const CBase* container, int index, CUndoCommand* parent)
{
    qCDebug(lcEditorCommands).nospace() << "addBlockGroup(parent = " << container << ", index = " << index
                                            << ", parent = " << parent << ")";
    if (!holdsItems(container))
        return nullptr;
    auto* group = new CBlockGroup();
    setGroupDefaults(group);
    CCreateItemCommand* command = addItem(container, index, group, parent);
    command->setId(AddBlockGroupCommandType);
    command->setText(tr("Add group"));
    return command;
}

CCreateItemCommand* CCreateItemCommand::addBlockGroupWithItems(const CBase* container, const QList<CPageItem*>& items,
                                                               CUndoCommand* parent)
{
    if (items.isEmpty() || !holdsItems(container))
        return nullptr;
    const QSet<const CBase*> listed(items.cbegin(), items.cend());
    // An item inside another listed item travels with that one and must not be moved by itself. If
    // a group and a block in it are both listed, only the group's id is kept.
    const auto insideListed = [&listed, container](const CBase* item) {
        for (const CBase* above = item->parentBase(); above && above != container; above = above->parentBase()) {
            if (listed.contains(above))
                return true;
        }
        return false;
    };
    QList<unsigned int> ids;
    int groupRow = -1;
    for (const CPageItem* item : items) {
        if (!item || insideListed(item))
            continue;
        ids << item->id();
        // The group takes the highest row among the listed direct children: rows 1 and 4 give 4.
        // When none of them is a direct child the row stays -1 and the end of the container is
        // used.
        if (item->parentBase() == container)
            groupRow = qMax(groupRow, item->row());
    }
    if (groupRow < 0)
        groupRow = container->childCount();
    QRectF frame = items.constFirst()->itemGeometry().boundingRect();
    // The frame grows to enclose each item that will be moved: one spanning 0.1 to 0.3 and another
    // 0.5 to 0.9 give a group from 0.1 to 0.9.
    for (int i = 1; i < items.size(); ++i) {
        if (items.at(i) && !insideListed(items.at(i)))
            frame = frame.united(items.at(i)->itemGeometry().boundingRect());
    }
    auto* command = new CCreateItemCommand(parent);
    command->m_parentPath = container->path();
    command->setId(AddBlockGroupCommandType);
    auto* group = new CBlockGroup();
    setGroupDefaults(group);
    group->setGeometry(frame.x(), frame.y(), frame.width(), frame.height());
    command->m_item = group;
    command->setText(tr("Create group"));
    // m_path stays empty for this command; undo looks the group up by its id instead.
    command->m_itemIds = ids;
    command->m_row = groupRow;
    return command;
}

CCreateItemCommand* CCreateItemCommand::replacePage(CPage* page, const CPage* sourcePage, CUndoCommand* parent)
{
    qCDebug(lcEditorCommands).nospace() << "replacePage(pageToBeReplaced = " << page
                                            << ", sourcePage = " << sourcePage << ", parent = " << parent << ")";
    if (!page || !sourcePage)
        return nullptr;
    auto* command = new CCreateItemCommand(parent);
    command->setId(ReplacePageCommandType);
    command->m_path = page->path();
    // Both states are cloned now: m_page holds the content undo returns to, m_sourcePage the
    // content redo puts in. The page itself is found again by path each time.
    command->m_page = static_cast<CPage*>(page->clone(1));
    command->m_sourcePage = static_cast<CPage*>(sourcePage->clone(1));
    command->setText(tr("Replace page"));
    return command;
}

void CCreateItemCommand::setPageDefaults(CPage* page)
{
    if (page)
        page->setTitle(tr("Page ", "Default title of a new page") + QString::number(currentIdOf(page)));
}

void CCreateItemCommand::setBlockDefaults(CBlock* block)
{
    if (!block)
        return;
    // With a type text of "text" and a current id of 7 the title reads "Text 7".
    block->setTitle(capitalised(block->typeStrHuman()) + QLatin1Char(' ') + QString::number(currentIdOf(block)));
    if (block->delegateType() == CBlock::DelegateCharts && block->processor() && block->processor()->chartModel())
        block->processor()->chartModel()->loadDefaultData();
}

void CCreateItemCommand::setGroupDefaults(CBlockGroup* group)
{
    if (group)
        group->setTitle(tr("Group ", "Default title of a new group") + QString::number(currentIdOf(group)));
}

// Each creation stays an undo step of its own.
bool CCreateItemCommand::mergeWith(const QUndoCommand*) { return false; }

QList<unsigned int> CCreateItemCommand::commandIds() const
{
    // The kept object answers for the inserted clone, which carries the same id.
    if ((id() == AddBlockCommandType || id() == AddBlockGroupCommandType) && m_item)
        return {m_item->id()};
    if (id() == AddPageCommandType && m_page)
        return {m_page->id()};
    // A replaced page loses its rows on the way, which leaves the first page selected: the
    // page whose content changed is what the author looks at afterwards.
    if (id() == ReplacePageCommandType) {
        const CEditorContentModel* contentModel = model();
        if (const CPage* page = contentModel && contentModel->project() ? contentModel->project()->pageByPath(m_path)
                                                                         : nullptr)
            return {page->id()};
    }
    return {};
}

CBase* CCreateItemCommand::insertClone(CBase* kept)
{
    CEditorContentModel* contentModel = model();
    if (!contentModel || !kept)
        return nullptr;
    // A container path that no longer resolves must not fall back to the root.
    const QModelIndex parent = contentModel->indexByPath(m_parentPath);
    if (!m_parentPath.trimmed().isEmpty() && !parent.isValid())
        return nullptr;
    CBase* clone = kept->clone(1);
    CBase* inserted = contentModel->insertItem(parent, clone, m_row);
    // A refused clone is still owned here. The kept object is untouched, so a later redo can try
    // again.
    if (!inserted)
        delete clone;
    return inserted;
}

void CCreateItemCommand::removeCreated()
{
    CEditorContentModel* contentModel = model();
    // The path is the one fixed when the command was made, so it names the created object only
    // while the tree is as redo left it.
    const QModelIndex index = contentModel ? contentModel->indexByPath(m_path) : QModelIndex();
    if (index.isValid())
        contentModel->removeRows(index.row(), 1, index.parent());
}

void CCreateItemCommand::groupItems(CBase* group)
{
    CEditorContentModel* contentModel = model();
    // The paths are collected once, on the first redo, and must be read before the move changes
    // them. Later redos reuse them, because undo has put the items back there.
    if (m_savedPaths.isEmpty()) {
        for (unsigned int id : qAsConst(m_itemIds)) {
            if (const CBase* base = contentModel->baseById(id, nullptr))
                m_savedPaths << base->path();
        }
    }
    contentModel->moveBases(m_itemIds, group->path(), 0);
    // Follows the move, since mapChildren reaches the items as children of the group.
    mapChildren(group, toFrame);
}

void CCreateItemCommand::ungroupItems(CBase* group)
{
    // Runs before the move for the same reason: once the items have left, they can no longer be
    // reached through the group.
    mapChildren(group, fromFrame);
    if (m_itemIds.isEmpty() || model()->moveBases(m_itemIds, m_savedPaths))
        return;
    // The items stay in the group; their geometry goes back to the group's frame.
    mapChildren(group, toFrame);
}

void CCreateItemCommand::redoImplementation()
{
    qCDebug(lcEditorCommands) << "redoImplementation()" << id();
    CEditorContentModel* contentModel = model();
    if (!contentModel)
        return;
    switch (id()) {
    // m_done records a refusal, so that undo does not remove some other object standing at the
    // path.
    case AddPageCommandType:
        m_done = insertClone(m_page) != nullptr;
        break;
    case ReplacePageCommandType:
        if (CPage* page = contentModel->project() ? contentModel->project()->pageByPath(m_path) : nullptr)
            contentModel->replacePage(page, m_sourcePage);
        break;
    case AddBlockCommandType:
        m_done = insertClone(m_item) != nullptr;
        break;
    case AddBlockGroupCommandType: {
        CBase* group = insertClone(m_item);
        m_done = group != nullptr;
        // A refused group takes no items: they would be moved into nothing.
        if (group && !m_itemIds.isEmpty())
            groupItems(group);
        break;
    }
    default:
        break;
    }
}

void CCreateItemCommand::undoImplementation()
{
    qCDebug(lcEditorCommands) << "undoImplementation()" << id();
    CEditorContentModel* contentModel = model();
    if (!contentModel)
        return;
    // Handled ahead of the m_done test, because redo does not set that flag for a replacement.
    if (id() == ReplacePageCommandType) {
        if (CPage* page = contentModel->project() ? contentModel->project()->pageByPath(m_path) : nullptr)
            contentModel->replacePage(page, m_page);
        return;
    }
    if (!m_done)
        return;
    m_done = false;
    if (id() == AddPageCommandType || (id() == AddBlockCommandType && !m_path.isEmpty())) {
        removeCreated();
        return;
    }
    if (id() != AddBlockGroupCommandType)
        return;
    // The clone in the document has the kept object's id, which finds the group even when its row
    // has changed.
    CBase* group = m_item ? contentModel->baseById(m_item->id(), nullptr) : nullptr;
    if (!group)
        return;
    if (!m_itemIds.isEmpty()) {
        ungroupItems(group);
        // Grouped items that did not go back stay in the group, and the group stays with them.
        if (group->childCount() > 0) {
            qCWarning(lcEditorCommands) << "undoImplementation(): the grouped items could not be moved back";
            return;
        }
    }
    // The index is fetched after the items have moved back, as their return can shift the group. A
    // group at row 2 whose two items go back to rows 0 and 1 then stands at row 4.
    const QModelIndex index = contentModel->indexOfItem(group, 0);
    contentModel->removeRows(index.row(), 1, index.parent());
}
