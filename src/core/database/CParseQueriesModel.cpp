/*
 * Keeps the saved queries in one list and presents each as a row of editable cells. Changes come
 * in as whole queries or as single cells; both end in the same list and announce themselves to the
 * views. Writing a value equal to the stored one succeeds without a signal. The query cell is
 * turned from object to JSON text and back on the way through, so the list itself only holds
 * parsed objects.
 */
#include "CParseQueriesModel.h"

#include <QJsonDocument>

CParseQueriesModel::CParseQueriesModel(QObject* parent) : QAbstractTableModel(parent) {}

void CParseQueriesModel::setQueries(const QList<CParseQuery>& queries)
{
    // A reset makes views drop their selection and stored indexes, so it is kept for replacing the
    // whole list.
    beginResetModel();
    m_queries = queries;
    endResetModel();
}

void CParseQueriesModel::addItem(const CParseQuery& query) { insertItem(query, m_queries.size()); }

void CParseQueriesModel::insertItem(const CParseQuery& query, int row)
{
    // With three queries, row 7 becomes 3 (append) and row -2 becomes 0. The announced row and the
    // insert must use this same clamped value.
    const int at = qBound(0, row, m_queries.size());
    beginInsertRows(QModelIndex(), at, at);
    m_queries.insert(at, query);
    endInsertRows();
}

bool CParseQueriesModel::setItem(const CParseQuery& query, int row)
{
    if (row < 0 || row >= m_queries.size())
        return false;
    // An unchanged query still returns true; only the signal is left out.
    if (m_queries.at(row) != query) {
        m_queries[row] = query;
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
    }
    return true;
}

CParseQuery CParseQueriesModel::queryAt(int row) const
{
    return row >= 0 && row < m_queries.size() ? m_queries.at(row) : CParseQuery();
}

CParseQuery CParseQueriesModel::query(const QByteArray& id) const
{
    // Without this test an empty id would match the first query that has no id of its own.
    if (id.isEmpty())
        return CParseQuery();
    // The list is searched from the top, so of several queries with the same id the first is
    // returned.
    for (const CParseQuery& query : m_queries) {
        if (query.id.toLatin1() == id)
            return query;
    }
    return CParseQuery();
}

bool CParseQueriesModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // The range must fit completely: with five queries, row 3 and count 3 reach 6 and nothing is
    // removed.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_queries.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Each removal moves the following queries up by one, so the next one to remove is again at
    // row.
    for (int i = 0; i < count; ++i)
        m_queries.removeAt(row);
    endRemoveRows();
    return true;
}

// Only the invisible root has rows; a valid parent is a cell, and cells of a table have no
// children.
int CParseQueriesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_queries.size(); }

int CParseQueriesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CParseQueriesModel::data(const QModelIndex& index, int role) const
{
    // Both roles get the same value, so an editor opens with exactly the text the cell shows.
    if (!index.isValid() || index.row() >= m_queries.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const CParseQuery& query = m_queries.at(index.row());
    switch (index.column()) {
    case ColumnName:
        return query.name;
    case ColumnClassName:
        return query.className;
    case ColumnQuery:
        return QString::fromUtf8(QJsonDocument(query.query).toJson(QJsonDocument::Compact));
    case ColumnId:
        return query.id;
    case ColumnUseCache:
        return query.useCache;
    default:
        return QVariant();
    }
}

bool CParseQueriesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_queries.size() || role != Qt::EditRole)
        return false;
    // The edit is made on a copy, so a refused value leaves the stored query as it was and the old
    // and new can be compared.
    CParseQuery changed = m_queries.at(index.row());
    switch (index.column()) {
    case ColumnName:
        changed.name = value.toString();
        break;
    case ColumnClassName:
        changed.className = value.toString();
        break;
    case ColumnQuery: {
        // Broken JSON, empty text and an array such as "[1]" are refused; "{}" is accepted and
        // empties the query.
        const QJsonDocument document = QJsonDocument::fromJson(value.toString().toUtf8());
        if (!document.isObject())
            return false;
        changed.query = document.object();
        break;
    }
    case ColumnId:
        changed.id = value.toString();
        break;
    case ColumnUseCache:
        changed.useCache = value.toBool();
        break;
    default:
        return false;
    }
    if (changed != m_queries.at(index.row())) {
        m_queries[index.row()] = changed;
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags CParseQueriesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QVariant CParseQueriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The titles stand in the order of the Column values, which index this array. They are only
    // marked here and translated on each call, so they follow a change of language.
    static const char* const titles[ColumnCount] = {QT_TR_NOOP("Name"), QT_TR_NOOP("Class"), QT_TR_NOOP("Query"),
                                                    QT_TR_NOOP("Id"), QT_TR_NOOP("Use cache")};
    return tr(titles[section]);
}
