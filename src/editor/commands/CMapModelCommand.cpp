/*
 * Edits the points of a map block: adds, changes, moves, removes or reorders them. A public setter
 * stores the arguments and the kind, and nothing touches the map until redoImplementation() runs.
 * Redo and undo both look the model up again from the path and check the stored indexes with
 * indexesFit() before acting. Redo keeps the old items in m_saved and sets m_applied, which undo
 * requires and then clears.
 */
#include "CMapModelCommand.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CProject.h"
#include "EditorLogging.h"

#include <QDebug>
#include <algorithm>
#include <functional>

CMapModelCommand::CMapModelCommand(const QString& path, CUndoCommand* parent)
    : CUndoCommand(parent), m_path(path)
{
    setId(MapModelCommandType);
}

void CMapModelCommand::setKind(Kind kind, const char* text)
{
    m_kind = kind;
    setText(tr(text));
}

// Takes no index, because the map assigns one when redo adds the point.
void CMapModelCommand::setAddition(Kind kind, double x, double y, const QString& value, const char* text)
{
    m_x = x;
    m_y = y;
    m_value = value;
    setKind(kind, text);
}

void CMapModelCommand::setChange(Kind kind, int index, const QString& value, const char* text)
{
    m_index = index;
    m_value = value;
    setKind(kind, text);
}

void CMapModelCommand::addKey(const double& x, const double& y, const QString& key)
{
    setAddition(AddKey, x, y, key, QT_TR_NOOP("Add key item on delegate"));
}

void CMapModelCommand::addText(const double& x, const double& y, const QString& text)
{
    setAddition(AddText, x, y, text, QT_TR_NOOP("Add text item on delegate"));
}

void CMapModelCommand::addFile(const double& x, const double& y, const QString& file)
{
    setAddition(AddFile, x, y, file, QT_TR_NOOP("Add image item on delegate"));
}

void CMapModelCommand::setItemKey(int index, const QString& key)
{
    setChange(SetKey, index, key, QT_TR_NOOP("Change item key on delegate"));
}

void CMapModelCommand::setItemText(int index, const QString& text)
{
    setChange(SetText, index, text, QT_TR_NOOP("Change item text on delegate"));
}

void CMapModelCommand::setItemFile(int index, const QString& file)
{
    setChange(SetFile, index, file, QT_TR_NOOP("Change item image on delegate"));
}

void CMapModelCommand::moveItem(int index, const double& x, const double& y)
{
    m_index = index;
    m_x = x;
    m_y = y;
    setKind(Move, QT_TR_NOOP("Move item on delegate"));
}

void CMapModelCommand::removeItems(QList<int> ids)
{
    // Largest first, so that removing one point does not shift those still to be removed: 1, 4, 2
    // becomes 4, 2, 1.
    std::stable_sort(ids.begin(), ids.end(), std::greater<int>());
    m_ids = ids;
    setKind(Remove, QT_TR_NOOP("Remove item on delegate"));
}

void CMapModelCommand::moveItems(int first, int count, int destination)
{
    m_index = first;
    m_count = count;
    m_destination = destination;
    setKind(MoveRows, QT_TR_NOOP("Move item on delegate"));
}

void CMapModelCommand::setOrAddFile(const QString& file, const double& x, const double& y)
{
    // A path may end in a colon and a point index: "p:3" replaces the image of point 3, while
    // plain "p" adds a new point at x, y.
    const int colon = m_path.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        setItemFile(m_path.mid(colon + 1).toInt(nullptr, 10), file);
    else
        addFile(x, y, file);
}

CBlock* CMapModelCommand::getBlock() const
{
    CProject* project = CProject::instance();
    if (!project)
        return nullptr;
    // The point suffix is cut off, since the project finds blocks by the bare path.
    const int colon = m_path.indexOf(QLatin1Char(':'));
    return project->blockByPath(colon >= 0 ? m_path.left(colon) : m_path);
}

CGenericMapModel* CMapModelCommand::model(const char* where) const
{
    CBlock* block = getBlock();
    if (!block) {
        qCDebug(lcEditorCommands) << where << "Not a block";
        return nullptr;
    }
    CGenericMapModel* map = block->processor() ? block->processor()->mapModel() : nullptr;
    if (!map)
        qCDebug(lcEditorCommands) << where << "Not a map";
    return map;
}

// Undo of a removal inserts at the stored ids, smallest first; the k-th largest id must then
// stand below the count the redo left plus the ids inserted before it, which is the same as
// each id lying below the count before the removal minus its position in the descending list.
bool CMapModelCommand::indexesFit(const CGenericMapModel* map, bool forUndo) const
{
    const int count = map->count();
    switch (m_kind) {
    case AddKey:
    case AddText:
    case AddFile:
        // An addition has no index to check before redo; for undo, the index it was given must
        // still exist.
        return !forUndo || (m_index >= 0 && m_index < count);
    case SetKey:
    case SetText:
    case SetFile:
    case Move:
        return m_index >= 0 && m_index < count && (!forUndo || !m_saved.isEmpty());
    case Remove: {
        if (m_ids.isEmpty())
            return false;
        // With 5 points and ids 4, 2, 1 the checks are 4 < 5, 2 < 4 and 1 < 3. After the removal 2
        // points are left, and 2 + 3 gives the same 5 for undo.
        const int before = forUndo ? count + m_ids.size() : count;
        if (forUndo && m_saved.size() != m_ids.size())
            return false;
        for (int k = 0; k < m_ids.size(); ++k) {
            if (m_ids.at(k) < 0 || m_ids.at(k) >= before - k)
                return false;
        }
        return true;
    }
    // The destination is the row before which the block is placed, counted before the move. Moving
    // rows 1 and 2 of 6 accepts 0, 4, 5 and 6, while 1 to 3 would leave the block where it is and
    // are refused.
    case MoveRows:
        return m_index >= 0 && m_count > 0 && m_index + m_count <= count && m_destination >= 0
               && m_destination <= count && (m_destination < m_index || m_destination > m_index + m_count);
    default:
        return false;
    }
}

void CMapModelCommand::redoImplementation()
{
    CGenericMapModel* map = model(Q_FUNC_INFO);
    if (!map)
        return;
    // Cleared first so that a refused redo leaves nothing for undo to act on, and a repeated redo
    // does not pile up old items.
    m_saved.clear();
    m_applied = false;
    if (!indexesFit(map, false)) {
        qCDebug(lcEditorCommands) << Q_FUNC_INFO << "Index outside the points" << m_path << m_kind << m_index << m_ids;
        return;
    }
    switch (m_kind) {
    case AddKey:
        // The returned index is kept because undo removes the point by it.
        m_index = map->addData(m_x, m_y, m_value, QString(), QString());
        break;
    case AddText:
        m_index = map->addData(m_x, m_y, QString(), m_value, QString());
        break;
    case AddFile:
        m_index = map->addData(m_x, m_y, m_fileKey, m_fileText, m_value);
        break;
    case SetKey:
        m_saved.append(map->item(m_index));
        map->setItemKey(m_index, m_value);
        break;
    case SetText:
        m_saved.append(map->item(m_index));
        map->setItemText(m_index, m_value);
        break;
    case SetFile:
        // The whole item is saved, so a single setItem() in undo also brings back the key and text
        // that may change below.
        m_saved.append(map->item(m_index));
        map->setItemFile(m_index, m_value);
        if (!m_fileText.isEmpty())
            map->setItemText(m_index, m_fileText);
        // The key has a flag of its own, so an empty key can be set on purpose; an empty
        // m_fileText just leaves the text as it is.
        if (m_hasFileKey)
            map->setItemKey(m_index, m_fileKey);
        break;
    case Move:
        m_saved.append(map->item(m_index));
        map->moveItem(m_index, m_x, m_y);
        break;
    case Remove:
        for (int id : qAsConst(m_ids)) {
            // Saved in the order of m_ids, so entry k of both lists belongs to the same point;
            // undo depends on this pairing.
            m_saved.append(map->item(id));
            map->removeItem(id);
        }
        break;
    case MoveRows:
        map->moveRows(QModelIndex(), m_index, m_count, QModelIndex(), m_destination);
        break;
    default:
        return;
    }
    m_applied = true;
}

void CMapModelCommand::undoImplementation()
{
    CGenericMapModel* map = model(Q_FUNC_INFO);
    if (!map)
        return;
    if (!m_applied) {
        qCDebug(lcEditorCommands) << Q_FUNC_INFO << "The last redo changed nothing" << m_path << m_kind;
        return;
    }
    // MoveRows is left out because its stored rows describe the forward move; its own case checks
    // the reversed one.
    if (m_kind != MoveRows && !indexesFit(map, true)) {
        qCDebug(lcEditorCommands) << Q_FUNC_INFO << "Index outside the points" << m_path << m_kind << m_index << m_ids;
        return;
    }
    switch (m_kind) {
    case AddKey:
    case AddText:
    case AddFile:
        map->removeItem(m_index);
        break;
    case SetKey:
    case SetText:
    case SetFile:
    case Move:
        map->setItem(m_index, m_saved.first());
        break;
    case Remove:
        // Backwards through the list means smallest id first, so each point lands on its old
        // index: from A D, inserting B at 1, C at 2 and E at 4 gives A B C D E.
        for (int k = m_ids.size() - 1; k >= 0; --k)
            map->insertItem(m_ids.at(k), m_saved.at(k));
        break;
    case MoveRows: {
        // The inverse move is checked as a move of its own.
        const bool forward = m_destination > m_index;
        // Where the block stands now. Rows 1 and 2 moved to 5 stand at 3, since 5 - 2 = 3; a block
        // moved up stands at the destination itself.
        const int from = forward ? m_destination - m_count : m_destination;
        // Rows 4 and 5 moved up to 1 go back with destination 4 + 2 = 6, because the destination
        // counts the rows as they are before the block is lifted out.
        const int to = forward ? m_index : m_index + m_count;
        const int count = map->count();
        if (from < 0 || from + m_count > count || to < 0 || to > count) {
            qCDebug(lcEditorCommands) << Q_FUNC_INFO << "Index outside the points" << m_path << m_kind << m_index;
            return;
        }
        map->moveRows(QModelIndex(), from, m_count, QModelIndex(), to);
        break;
    }
    default:
        break;
    }
    m_applied = false;
}

bool CMapModelCommand::mergeWith(const QUndoCommand* other)
{
    if (other->id() != MapModelCommandType)
        return false;
    // Each of these stays an undo step of its own.
    if (m_kind == AddText || m_kind == AddFile || m_kind == Remove || m_kind == MoveRows)
        return false;
    const auto* newer = static_cast<const CMapModelCommand*>(other);
    // Only edits of the same kind on the same point of the same block fold together.
    if (newer->m_kind != m_kind || newer->m_index != m_index || newer->m_path != m_path)
        return false;
    // Takes the newer values but keeps this command's m_saved. If a point is moved to (1, 1) and
    // then to (2, 2), one undo returns it to where it was before the first move, and redo goes
    // straight to (2, 2).
    m_value = newer->m_value;
    m_fileText = newer->m_fileText;
    m_fileKey = newer->m_fileKey;
    m_hasFileKey = newer->m_hasFileKey;
    m_x = newer->m_x;
    m_y = newer->m_y;
    return true;
}
