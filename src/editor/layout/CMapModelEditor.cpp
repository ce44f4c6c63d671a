/*
 * Puts a flat table model in front of a CGenericMapModel, with the same row and column numbers on
 * both sides. Reads go straight through, apart from the image column's names and thumbnails and
 * the header names kept here. Edits travel the other way: a method builds a CMapModelCommand for a
 * block path and emits it, and the table's rows change only when the source model signals back and
 * the when... slots repeat that signal to the views. Two spans carry state between calls: a drag,
 * from mimeData to dropMimeData, and a deletion series, from its begin to its end.
 */
#include "CMapModelEditor.h"

#include "CAppPaths.h"
#include "CGenericMapModel.h"
#include "CMapModelCommand.h"
#include "COrientedImage.h"
#include "ItemModelExtensions.h"

#include <QMimeData>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace {

enum FlagRule { Always, WhenKeysEditable, Never };

// What this table adds to the source model's flags for one column; editable decides whether
// Qt::ItemIsEditable is among them.
struct ColumnFlags
{
    Qt::ItemFlags flags;
    FlagRule editable;
};

// Indexed by column number, so the order must match the Column constants of CGenericMapModel.
const ColumnFlags kColumnFlags[] = {
    {Qt::ItemIsDragEnabled, Always},           // x
    {Qt::ItemIsDragEnabled, Always},           // y
    {Qt::ItemIsDragEnabled, WhenKeysEditable}, // key
    {Qt::ItemIsDragEnabled, Always},           // text
    {Qt::NoItemFlags, Never},                  // image: changed through the cell's menu
};
// Taken from the array, so columnCount and the range checks in setData and flags follow when an
// entry is added.
constexpr int kColumns = int(sizeof(kColumnFlags) / sizeof(kColumnFlags[0]));

} // namespace

CMapModelEditor::CMapModelEditor(QObject* parent) : QAbstractTableModel(parent)
{
    // A property can be read through a plain QObject pointer, so a view can discover the deletion
    // series without knowing this class.
    setProperty(CapabilitiesPropertyName, QStringList{QStringLiteral("deletion-series")});
}

// Showing the model already set does nothing, so the views keep their selection and the header
// names stay.
void CMapModelEditor::setMapModel(CGenericMapModel* model)
{
    if (model == m_mapModel)
        return;
    beginResetModel();
    // connectModel works on m_mapModel, so the old model is disconnected before the assignment and
    // the new one connected after it. Otherwise the old model's signals would go on reaching this
    // table.
    if (m_mapModel)
        connectModel(false);
    m_headerTexts.clear();
    m_mapModel = model;
    if (m_mapModel)
        connectModel(true);
    endResetModel();
}

void CMapModelEditor::connectModel(bool connecting)
{
    CGenericMapModel* model = m_mapModel.data();
    if (!connecting) {
        // The null signal and null slot match every connection from the model to this object, so
        // connections added below need no counterpart here.
        disconnect(model, nullptr, this, nullptr);
        return;
    }
    // The structural signals come in pairs, one before and one after the change. Both halves must
    // stay connected, because each begin call made by a slot needs its matching end call.
    connect(model, &QAbstractItemModel::dataChanged, this, &CMapModelEditor::whenDataChanged);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, &CMapModelEditor::whenRowsAboutToBeInserted);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, &CMapModelEditor::whenRowsAboutToBeMoved);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CMapModelEditor::whenRowsAboutToBeRemoved);
    connect(model, &QAbstractItemModel::rowsInserted, this, &CMapModelEditor::whenRowsInserted);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CMapModelEditor::whenRowsMoved);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CMapModelEditor::whenRowsRemoved);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &CMapModelEditor::whenModelAboutToBeReset);
    connect(model, &QAbstractItemModel::modelReset, this, &CMapModelEditor::whenModelReset);
}

// Gives the source model's index for the same cell; an invalid index, or no model, gives an
// invalid one.
QModelIndex CMapModelEditor::sourceIndex(const QModelIndex& index) const
{
    if (!m_mapModel || !index.isValid())
        return QModelIndex();
    return m_mapModel->index(index.row(), index.column());
}

// Cells have no children, so a valid parent has no rows, as table models must report.
int CMapModelEditor::rowCount(const QModelIndex& parent) const
{
    if (!m_mapModel || parent.isValid())
        return 0;
    return m_mapModel->rowCount();
}

int CMapModelEditor::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

void CMapModelEditor::setNamesColumn(int column)
{
    if (m_namesColumn == column)
        return;
    m_namesColumn = column;
    // Without rows the last row would be -1 and the signal would carry invalid indexes.
    if (rowCount() > 0)
        emit dataChanged(index(0, CGenericMapModel::ColumnFile), index(rowCount() - 1, CGenericMapModel::ColumnFile));
}

// With a names column set, a file "a.png" whose point has the value "Cat" there shows "Cat" with
// the tool tip "a.png". If that value is empty, the cell shows "a.png" and has no tool tip.
QVariant CMapModelEditor::data(const QModelIndex& index, int role) const
{
    if (!m_mapModel)
        return QVariant();
    const QModelIndex source = sourceIndex(index);
    if (index.column() == CGenericMapModel::ColumnFile) {
        const QString name = m_mapModel->data(source, Qt::DisplayRole).toString();
        if (m_namesColumn >= 0 && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
            const QString text = m_mapModel->getData(index.row(), m_namesColumn).toString();
            if (role == Qt::ToolTipRole)
                return text.isEmpty() ? QVariant() : QVariant(name);
            return text.isEmpty() ? name : text;
        }
        if (role == ItemModelExtensions::ImageFileNameRole)
            return name;
        // The cache holds the unscaled picture under the stored name, and scaling happens on each
        // request, so a new m_pixmapSize needs no cache clearing. A picture that fails to load is
        // not cached, so it is tried again next time, and the request falls through to the source
        // model.
        if (role == Qt::DecorationRole && !name.isEmpty()) {
            QPixmap pixmap;
            if (!QPixmapCache::find(name, &pixmap)) {
                // A name that leaves the cache folder loads nothing, as a missing file does.
                const QString file = CAppPaths::resolveInCache(name);
                if (!file.isEmpty())
                    pixmap = QPixmap::fromImage(COrientedImage::read(file));
                if (!pixmap.isNull())
                    QPixmapCache::insert(name, pixmap);
            }
            if (!pixmap.isNull())
                return pixmap.scaled(m_pixmapSize, Qt::KeepAspectRatio, Qt::FastTransformation);
        }
    }
    return m_mapModel->data(source, role);
}

// True means that the command was emitted.
bool CMapModelEditor::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() < 0 || index.column() >= kColumns || !m_mapModel)
        return false;
    const int row = index.row();
    auto* command = new CMapModelCommand(m_path);
    switch (index.column()) {
    case CGenericMapModel::ColumnX:
        // A move sets both coordinates, so the one not edited is read back from the model.
        command->moveItem(row, value.toDouble(), m_mapModel->getData(row, CGenericMapModel::ColumnY).toDouble());
        break;
    case CGenericMapModel::ColumnY:
        command->moveItem(row, m_mapModel->getData(row, CGenericMapModel::ColumnX).toDouble(), value.toDouble());
        break;
    case CGenericMapModel::ColumnKey:
        command->setItemKey(row, value.toString());
        break;
    case CGenericMapModel::ColumnText:
        command->setItemText(row, value.toString());
        break;
    default:
        command->setItemFile(row, value.toString());
        break;
    }
    emit execCommand(command);
    return true;
}

QVariant CMapModelEditor::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)
        && m_headerTexts.contains(section))
        return m_headerTexts.value(section);
    return m_mapModel ? m_mapModel->headerData(section, orientation, role) : QVariant();
}

// One text serves both the display and the edit role and never reaches the source model. Call this
// after setMapModel, which clears these texts.
bool CMapModelEditor::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0
        || section >= columnCount())
        return false;
    m_headerTexts.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

QStringList CMapModelEditor::mimeTypes() const
{
    return m_mapModel ? m_mapModel->mimeTypes() : QStringList();
}

// Besides building the payload, this remembers which rows it stands for, so that dropMimeData can
// recognise it. The QPointer turns null when the payload is deleted, so a finished drag matches no
// later drop.
QMimeData* CMapModelEditor::mimeData(const QModelIndexList& indexes) const
{
    if (!m_mapModel)
        return nullptr;
    QModelIndexList sources;
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.model() != this)
            continue;
        sources.append(sourceIndex(index));
        // A selected row gives one index per cell, but must count once.
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    QMimeData* payload = m_mapModel->mimeData(sources);
    // Selection order is arbitrary; dropMimeData needs the lowest row first and the highest last.
    std::sort(rows.begin(), rows.end());
    m_dragPayload = payload;
    m_dragRows = payload ? rows : QList<int>();
    return payload;
}

// Only the table's own payload drops here, as a move of one run of rows; any other drop would
// change the points outside undo.
bool CMapModelEditor::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    Q_UNUSED(column)
    if (!m_mapModel || !data || data != m_dragPayload.data() || action != Qt::MoveAction || m_dragRows.isEmpty())
        return false;
    // Sorted, distinct rows form one run exactly when their span equals their count: 2, 3, 4 span
    // 3 and pass, while 2, 4 span 3 with a count of 2 and are refused.
    const int first = m_dragRows.first();
    const int count = m_dragRows.size();
    if (m_dragRows.last() - first + 1 != count)
        return false;
    // Row -1 means a drop on a cell, which inserts before that cell's row, or on the empty area,
    // which appends.
    int destination = row;
    if (destination < 0)
        destination = parent.isValid() ? parent.row() : rowCount();
    // Destinations count rows as they stand before the move. For rows 2 to 4, destinations 2 to 5
    // leave the order unchanged, so only 1 or less, or 6 or more, emits a command.
    if (destination < first || destination > first + count)
        emitMove(first, count, destination);
    // The command moved the rows: the view must remove none.
    return false;
}

Qt::DropActions CMapModelEditor::supportedDropActions() const
{
    return m_mapModel ? m_mapModel->supportedDropActions() : Qt::DropActions(Qt::IgnoreAction);
}

// During a deletion series this also returns true, but the rows stay until the collected command
// runs.
bool CMapModelEditor::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || !m_mapModel || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    removeItems(m_path, row, count);
    return true;
}

bool CMapModelEditor::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                               const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || !m_mapModel)
        return false;
    emitMove(sourceRow, count, destinationChild);
    return true;
}

void CMapModelEditor::emitMove(int first, int count, int destination)
{
    auto* command = new CMapModelCommand(m_path);
    command->moveItems(first, count, destination);
    emit execCommand(command);
}

// The source model's flags are added to this table's own, so a rule of Never only means that
// nothing is added here; it does not take away a flag the source grants.
Qt::ItemFlags CMapModelEditor::flags(const QModelIndex& index) const
{
    if (!m_mapModel)
        return Qt::NoItemFlags;
    if (!index.isValid())
        return m_mapModel->flags(QModelIndex()); // drops on the empty area
    if (index.column() >= kColumns)
        return Qt::NoItemFlags;
    const ColumnFlags& rule = kColumnFlags[index.column()];
    Qt::ItemFlags result = rule.flags;
    if (rule.editable == Always || (rule.editable == WhenKeysEditable && m_enableKeyChange))
        result |= Qt::ItemIsEditable;
    return result | m_mapModel->flags(sourceIndex(index));
}

// Like the other slots with a path argument, this uses neither m_path nor m_mapModel, so it works
// with no model set.
void CMapModelEditor::addText(QString path, double x, double y, QString text)
{
    auto* command = new CMapModelCommand(path);
    command->addText(x, y, text);
    emit execCommand(command);
}

void CMapModelEditor::addKey(QString path, double x, double y, QString key)
{
    auto* command = new CMapModelCommand(path);
    command->addKey(x, y, key);
    emit execCommand(command);
}

void CMapModelEditor::addImage(QString path, double x, double y, QString image)
{
    auto* command = new CMapModelCommand(path);
    command->addFile(x, y, image);
    emit execCommand(command);
}

void CMapModelEditor::setItemText(QString path, int id, QString text)
{
    auto* command = new CMapModelCommand(path);
    command->setItemText(id, text);
    emit execCommand(command);
}

void CMapModelEditor::setItemKey(QString path, int id, QString key)
{
    auto* command = new CMapModelCommand(path);
    command->setItemKey(id, key);
    emit execCommand(command);
}

void CMapModelEditor::setItemImage(QString path, int id, QString image)
{
    auto* command = new CMapModelCommand(path);
    command->setItemFile(id, image);
    emit execCommand(command);
}

void CMapModelEditor::moveItem(QString path, int id, double newX, double newY)
{
    auto* command = new CMapModelCommand(path);
    command->moveItem(id, newX, newY);
    emit execCommand(command);
}

void CMapModelEditor::removeItem(QString path, int id)
{
    removeItems(path, id, 1);
}

// Removes the run of count points from id on: id 3 with count 2 gives 3 and 4. In a series the ids
// are only collected, without the path, so they must belong to the block at m_path, which
// endDeletionSeries uses. As these deletes remove no row yet, later ids in the series still use
// the same numbering.
void CMapModelEditor::removeItems(QString path, int id, int count)
{
    QList<int> ids;
    for (int i = 0; i < count; ++i)
        ids.append(id + i);
    if (m_deletionSeries) {
        m_deletionIds.append(ids);
        return;
    }
    auto* command = new CMapModelCommand(path);
    command->removeItems(ids);
    emit execCommand(command);
}

// Series do not nest: a second begin returns false and keeps the ids collected so far, and a
// single end closes the series.
bool CMapModelEditor::beginDeletionSeries()
{
    if (m_deletionSeries)
        return false;
    m_deletionIds.clear();
    m_deletionSeries = true;
    return true;
}

void CMapModelEditor::endDeletionSeries()
{
    // The series is closed and its ids are cleared before the emit, so a slot that runs at once
    // finds no series open.
    m_deletionSeries = false;
    const QList<int> ids = m_deletionIds;
    m_deletionIds.clear();
    // An empty series would push an undo step that does nothing.
    if (ids.isEmpty())
        return;
    auto* command = new CMapModelCommand(m_path);
    command->removeItems(ids);
    emit execCommand(command);
}

void CMapModelEditor::whenDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                      const QVector<int>& roles)
{
    // An index belongs to the model that made it, so the corners are rebuilt as this table's own
    // before the views see them.
    emit dataChanged(index(topLeft.row(), topLeft.column()), index(bottomRight.row(), bottomRight.column()), roles);
}

void CMapModelEditor::whenModelAboutToBeReset()
{
    // Unlike setMapModel, a reset by the source itself keeps the header texts.
    beginResetModel();
}

void CMapModelEditor::whenModelReset()
{
    endResetModel();
}

void CMapModelEditor::whenRowsAboutToBeInserted(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(parent)
    beginInsertRows(QModelIndex(), first, last);
}

void CMapModelEditor::whenRowsAboutToBeMoved(const QModelIndex& sourceParent, int sourceFirst, int sourceLast,
                                             const QModelIndex& destinationParent, int destinationChild)
{
    // Both parents are dropped because the table is flat. The destination passes unchanged, since
    // both models count it in rows before the move.
    Q_UNUSED(sourceParent)
    Q_UNUSED(destinationParent)
    beginMoveRows(QModelIndex(), sourceFirst, sourceLast, QModelIndex(), destinationChild);
}

void CMapModelEditor::whenRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    Q_UNUSED(parent)
    beginRemoveRows(QModelIndex(), first, last);
}

void CMapModelEditor::whenRowsInserted()
{
    endInsertRows();
}

void CMapModelEditor::whenRowsMoved()
{
    endMoveRows();
}

void CMapModelEditor::whenRowsRemoved()
{
    endRemoveRows();
}
