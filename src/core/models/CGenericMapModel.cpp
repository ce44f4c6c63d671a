/*
 * Keeps a list of map points as a table with one row per point and one column per field, and moves
 * points by drag and drop. Edits of a single point build a changed copy and pass it to
 * replaceItem(), which finds the columns that differ and announces just their span. Methods that
 * call aboutToChange() do so before writing, since the journal copies the list as it stands. A
 * drag is serialised by mimeData() and read back by readPayload(); dropMimeData() then either
 * reorders this model's own rows or inserts points that came from elsewhere.
 */
#include "CGenericMapModel.h"

#include "CPlayJournal.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QtMath>

#include <algorithm>
#include <atomic>

namespace {

quint64 nextModelId()
{
    static std::atomic<quint64> counter{0};
    // Numbers start at 1 and are unique within the process only, which is why a drag also carries
    // the process id. The atomic counter keeps them distinct when models are made on several
    // threads.
    return ++counter;
}

// Bytes of the smallest serialised point (row, two doubles, three empty strings).
constexpr int kMinPointBytes = 4 + 8 + 8 + 3 * 4;

} // namespace

CGenericMapModel::CGenericMapModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_modelId(nextModelId())
{
}

QString CGenericMapModel::mimeType()
{
    return QStringLiteral("application/x-quillora-map-points");
}

int CGenericMapModel::count() const
{
    return m_items.size();
}

MapModelItem CGenericMapModel::item(int index) const
{
    // Outside the list the caller gets a default point, so it cannot tell a missing point from an
    // empty one by the result alone.
    return isValidRow(index) ? m_items.at(index) : MapModelItem();
}

QVariant CGenericMapModel::getData(int row, int column) const
{
    if (!isValidRow(row))
        return QVariant();
    const MapModelItem& point = m_items.at(row);
    switch (column) {
    case ColumnX:
        return point.x;
    case ColumnY:
        return point.y;
    case ColumnKey:
        return point.key;
    case ColumnText:
        return point.text;
    case ColumnFile:
        return point.file;
    default:
        return QVariant();
    }
}

// Call before the change: the outer function copies the points when the journal asks for them, and
// the inner one restores them with a model reset. The guarded pointer makes the restore do nothing
// once the model is gone.
void CGenericMapModel::aboutToChange()
{
    if (CPlayJournal* journal = CPlayJournal::recording()) {
        journal->note(this, 0, [this] {
            QPointer<CGenericMapModel> self(this);
            return [self, items = m_items] {
                if (!self)
                    return;
                self->beginResetModel();
                self->m_items = items;
                self->endResetModel();
            };
        });
    }
}

QStringList CGenericMapModel::files() const
{
    QStringList result;
    for (const MapModelItem& point : m_items) {
        // Points without a file are skipped, so positions in the result are not row numbers. A
        // file used by two points is listed twice.
        if (!point.file.isEmpty())
            result.append(point.file);
    }
    return result;
}

int CGenericMapModel::addData(double x, double y, const QString& key, const QString& text,
                              const QString& file)
{
    // The size before appending is the new point's row, which is also what the caller gets back.
    const int row = m_items.size();
    aboutToChange();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(MapModelItem{x, y, key, text, file});
    endInsertRows();
    return row;
}

void CGenericMapModel::setItemKey(int index, const QString& key)
{
    if (!isValidRow(index))
        return;
    // Works on a copy, as the other single-field setters do, because replaceItem() needs the
    // stored point unchanged to see what differs.
    MapModelItem changed = m_items.at(index);
    changed.key = key;
    replaceItem(index, changed);
}

void CGenericMapModel::setItemText(int index, const QString& text)
{
    if (!isValidRow(index))
        return;
    MapModelItem changed = m_items.at(index);
    changed.text = text;
    replaceItem(index, changed);
}

void CGenericMapModel::setItemFile(int index, const QString& file)
{
    if (!isValidRow(index))
        return;
    MapModelItem changed = m_items.at(index);
    changed.file = file;
    replaceItem(index, changed);
}

void CGenericMapModel::moveItem(int index, double x, double y)
{
    if (!isValidRow(index))
        return;
    // Both coordinates go in with one replacement, so views get one signal and never see the point
    // with only x moved.
    MapModelItem changed = m_items.at(index);
    changed.x = x;
    changed.y = y;
    replaceItem(index, changed);
}

void CGenericMapModel::removeItem(int index)
{
    // The range check is left to removeRows(), which refuses an index outside the list.
    removeRows(index, 1);
}

void CGenericMapModel::insertItem(int index, const MapModelItem& item)
{
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > m_items.size())
        return;
    aboutToChange();
    beginInsertRows(QModelIndex(), index, index);
    m_items.insert(index, item);
    endInsertRows();
}

void CGenericMapModel::setItem(int index, const MapModelItem& item)
{
    if (isValidRow(index))
        replaceItem(index, item);
}

void CGenericMapModel::clearModel()
{
    // An empty list needs no reset, and nothing is noted in the journal for it.
    if (m_items.isEmpty())
        return;
    aboutToChange();
    beginResetModel();
    m_items.clear();
    endResetModel();
}

void CGenericMapModel::copyData(const CGenericMapModel* source)
{
    if (!source || source == this)
        return;
    aboutToChange();
    beginResetModel();
    // Takes the points only; the model keeps its own id, so drags started from the source still
    // count as foreign here.
    m_items = source->m_items;
    endResetModel();
}

// The row must be valid; callers check it. The list of comparisons has to stand in the order of
// the column numbers, since its position is used as the column. If x and key differ, first is 0
// and last is 2, so the unchanged y in between is announced as well. An equal point changes
// nothing and sends no signal.
void CGenericMapModel::replaceItem(int row, const MapModelItem& item)
{
    const MapModelItem& old = m_items.at(row);
    const bool changed[ColumnCount] = {old.x != item.x, old.y != item.y, old.key != item.key,
                                       old.text != item.text, old.file != item.file};
    int first = -1;
    int last = -1;
    for (int column = 0; column < ColumnCount; ++column) {
        if (!changed[column])
            continue;
        if (first < 0)
            first = column;
        last = column;
    }
    if (first < 0)
        return;
    aboutToChange();
    m_items[row] = item;
    emit dataChanged(index(row, first), index(row, last));
}

// The row must be valid, which setData() ensures through isCell(). Returns true also when the
// value equals the stored one.
bool CGenericMapModel::setField(int row, int column, const QVariant& value)
{
    MapModelItem changed = m_items.at(row);
    if (column == ColumnX || column == ColumnY) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // Text that is no number is refused, and so are infinity and NaN, which do convert to
        // double but are no position.
        if (!ok || !qIsFinite(number))
            return false;
        if (column == ColumnX)
            changed.x = number;
        else
            changed.y = number;
    } else {
        if (!value.canConvert<QString>())
            return false;
        if (column == ColumnKey)
            changed.key = value.toString();
        else if (column == ColumnText)
            changed.text = value.toString();
        else if (column == ColumnFile)
            changed.file = value.toString();
        else
            return false;
    }
    replaceItem(row, changed);
    return true;
}

bool CGenericMapModel::isCell(const QModelIndex& index) const
{
    // Refuses indexes of another model, child indexes and indexes that have outlived their row.
    return index.isValid() && index.model() == this && !index.parent().isValid()
           && index.row() < rowCount() && index.column() < columnCount();
}

int CGenericMapModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int CGenericMapModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(ColumnCount);
}

QVariant CGenericMapModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return getData(index.row(), index.column());
    case XRole:
    case YRole:
    case KeyRole:
    case TextRole:
    case FileRole:
        // The point roles are taken to be consecutive and in column order, so the distance from
        // XRole is the column: KeyRole gives 2. With these roles the index's own column does not
        // matter. A new role must keep to this order here and in setData().
        return getData(index.row(), role - XRole);
    default:
        return QVariant();
    }
}

bool CGenericMapModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return setField(index.row(), index.column(), value);
    case XRole:
    case YRole:
    case KeyRole:
    case TextRole:
    case FileRole:
        return setField(index.row(), role - XRole, value);
    default:
        return false;
    }
}

QVariant CGenericMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColumnX:
        return tr("X");
    case ColumnY:
        return tr("Y");
    case ColumnKey:
        return tr("Key");
    case ColumnText:
        return tr("Text");
    case ColumnFile:
        return tr("File");
    default:
        return QVariant();
    }
}

Qt::ItemFlags CGenericMapModel::flags(const QModelIndex& index) const
{
    // The invalid index stands for the empty area of a view; accepting drops there lets points be
    // dropped behind the last row.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (!isCell(index))
        return Qt::NoItemFlags;
    // Without the editable flag views open no cell editor, although setData() accepts values from
    // code.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled
           | Qt::ItemIsDropEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> CGenericMapModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    // These names are what QML delegates use to read a point's fields.
    names.insert(XRole, "pointX");
    names.insert(YRole, "pointY");
    names.insert(KeyRole, "pointKey");
    names.insert(TextRole, "pointText");
    names.insert(FileRole, "pointFile");
    return names;
}

QStringList CGenericMapModel::mimeTypes() const
{
    return {mimeType()};
}

QMimeData* CGenericMapModel::mimeData(const QModelIndexList& indexes) const
{
    QVector<int> rows;
    // A selected row arrives as one index per selected cell, so rows repeat and come in any order.
    // Sorting and removing repeats turns 3, 1, 3 into 1, 3; isOwnPayload() relies on this strictly
    // rising order.
    for (const QModelIndex& index : indexes) {
        if (index.model() == this && isValidRow(index.row()) && !index.parent().isValid())
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return nullptr;

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that two processes built with different Qt versions agree on
    // the bytes; readPayload() must set the same one.
    stream.setVersion(QDataStream::Qt_5_15);
    // The header is model id, process id and point count, then each point follows with its row.
    // readPayload() reads the same fields in the same order and widths, so both must change
    // together.
    stream << m_modelId << QCoreApplication::applicationPid() << qint32(rows.size());
    for (int row : rows) {
        const MapModelItem& point = m_items.at(row);
        stream << qint32(row) << point.x << point.y << point.key << point.text << point.file;
    }
    auto* mime = new QMimeData;
    mime->setData(mimeType(), bytes);
    return mime;
}

bool CGenericMapModel::readPayload(const QMimeData* data, DragPayload* payload) const
{
    if (!data || !data->hasFormat(mimeType()))
        return false;
    const QByteArray bytes = data->data(mimeType());
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_5_15);
    qint32 size = 0;
    stream >> payload->modelId >> payload->processId >> size;
    // The count comes from outside: never trust it beyond what the bytes can hold.
    if (stream.status() != QDataStream::Ok || size <= 0 || size > bytes.size() / kMinPointBytes)
        return false;
    for (qint32 i = 0; i < size; ++i) {
        qint32 row = 0;
        MapModelItem point;
        stream >> row >> point.x >> point.y >> point.key >> point.text >> point.file;
        if (stream.status() != QDataStream::Ok)
            return false;
        // Rows and points are appended in pairs and share an index. After a failure the payload
        // may be partly filled, so use it only when the result is true.
        payload->rows.append(row);
        payload->items.append(point);
    }
    return true;
}

bool CGenericMapModel::isOwnPayload(const DragPayload& payload) const
{
    // Another process can hold a model with the same number, so both ids must match.
    if (payload.modelId != m_modelId || payload.processId != QCoreApplication::applicationPid())
        return false;
    // The points must still be where the drag found them.
    for (int i = 0; i < payload.rows.size(); ++i) {
        const int row = payload.rows.at(i);
        if (!isValidRow(row) || m_items.at(row) != payload.items.at(i))
            return false;
        // moveRowsTogether() needs rising, distinct rows, and the payload's bytes alone do not
        // guarantee that.
        if (i > 0 && row <= payload.rows.at(i - 1))
            return false;
    }
    return true;
}

bool CGenericMapModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                       int column, const QModelIndex& parent) const
{
    if (action == Qt::IgnoreAction)
        return true;
    // Row -1 passes, as views use it for a drop that is not between two rows. A row equal to the
    // size means after the last point.
    if (action != Qt::MoveAction || row > m_items.size())
        return false;
    // A drop on an item needs that item to be a current row of this model, because its row becomes
    // the destination.
    if (parent.isValid() && (parent.model() != this || !isValidRow(parent.row())))
        return false;
    DragPayload payload;
    return readPayload(data, &payload);
}

bool CGenericMapModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row,
                                    int column, const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    DragPayload payload;
    // The result needs no check: canDropMimeData() has just read the same data successfully.
    readPayload(data, &payload);
    // Row -1 means "on the item" (before it) or, on the empty area, at the end.
    int destination = row;
    if (destination < 0)
        destination = parent.isValid() ? parent.row() : m_items.size();

    if (isOwnPayload(payload)) {
        moveRowsTogether(payload.rows, destination);
        // Done here: reporting the drop as not done keeps the view from removing rows.
        return false;
    }
    if (payload.modelId == m_modelId && payload.processId == QCoreApplication::applicationPid())
        return false; // this model's own drag, gone stale: drop nothing
    // Points from another model or process are inserted together in payload order. Their old row
    // numbers mean nothing here and are not used.
    beginInsertRows(QModelIndex(), destination, destination + payload.items.size() - 1);
    for (int i = 0; i < payload.items.size(); ++i)
        m_items.insert(destination + i, payload.items.at(i));
    endInsertRows();
    return true;
}

Qt::DropActions CGenericMapModel::supportedDropActions() const
{
    // Also limits what a drag from this model offers, since Qt's default for drag actions returns
    // this value.
    return Qt::MoveAction;
}

bool CGenericMapModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Comparing with size - row instead of adding row and count avoids integer overflow, and
    // refuses a row beyond the end because the difference is then negative.
    if (parent.isValid() || row < 0 || count <= 0 || count > m_items.size() - row)
        return false;
    aboutToChange();
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

bool CGenericMapModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                                const QModelIndex& destinationParent, int destinationChild)
{
    const int size = m_items.size();
    if (sourceParent.isValid() || destinationParent.isValid())
        return false;
    if (sourceRow < 0 || count <= 0 || count > size - sourceRow)
        return false;
    if (destinationChild < 0 || destinationChild > size)
        return false;
    // A destination inside or right after the moved block changes nothing.
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    aboutToChange();
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(),
                       destinationChild))
        return false;
    const QVector<MapModelItem> moving = m_items.mid(sourceRow, count);
    m_items.remove(sourceRow, count);
    // The destination counts rows as they were before the move, so moving down must subtract the
    // rows taken out. In a b c d e, moving rows 1 and 2 to 4 leaves a d e, inserts at 2 and gives
    // a d b c e.
    const int insertAt = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i)
        m_items.insert(insertAt + i, moving.at(i));
    endMoveRows();
    return true;
}

// Moves the rows (ascending, distinct) so that they stand together, in their
// order, where `destination` stood before the move.
void CGenericMapModel::moveRowsTogether(QVector<int> rows, int destination)
{
    // Rows above the destination, last first: each goes right before the ones already moved.
    int insertAt = destination;
    // Take a b c d e with rows 0, 2 and 4 and destination 3. Here c already stands right before d
    // and stays, then a moves next to it: b a c d e. The second loop brings e before d: b a c e d.
    // Going from last to first keeps the remaining row numbers valid, because a move shifts only
    // rows between its source and insertAt.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        if (row >= destination)
            continue;
        if (row != insertAt - 1)
            moveRows(QModelIndex(), row, 1, QModelIndex(), insertAt);
        --insertAt;
    }
    // Rows at or below the destination, first first: each goes after the previous one.
    insertAt = destination;
    // The first loop changed only the order above the destination, so these row numbers still
    // hold. Taking them in rising order keeps them so: moving a row up shifts only the rows
    // between insertAt and its old place.
    for (int row : rows) {
        if (row < destination)
            continue;
        // A row already in its place is left alone, so views get no needless move signals.
        if (row != insertAt)
            moveRows(QModelIndex(), row, 1, QModelIndex(), insertAt);
        ++insertAt;
    }
}
