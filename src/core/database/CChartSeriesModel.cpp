/*
 * Copies a chart's rows, categories and colours from either a block's query or its stored data,
 * and serves views from that copy. setBlock links the sources' change signals to reload, which
 * asks boundRows for a usable query result and then fills the copy through readDatabase or
 * readStored. When a query is refused, reload may leave the copied rows as they are. The accessors
 * read only the copy, so it is changed between beginResetModel and endResetModel.
 */
#include "CChartSeriesModel.h"

#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CFieldNames.h"
#include "CSqlModel.h"

#include <algorithm>

CChartSeriesModel::CChartSeriesModel(QObject* parent) : QAbstractTableModel(parent) {}

void CChartSeriesModel::setBlock(CBlock* block)
{
    // A block that is no chart is treated as no block, which empties the model.
    if (block && block->delegateType() != CBlock::DelegateCharts)
        block = nullptr;
    // The same block is bound again if its chart model has been replaced, as the links below would
    // still belong to the old one.
    if (block == m_block && (!block || m_stored == block->processor()->chartModel()))
        return;
    disconnectSources();
    m_block = block;
    m_stored = block ? block->processor()->chartModel() : nullptr;
    // The links to the query model were cut above; with m_sql null, boundRows follows it anew even
    // if the model is the same.
    m_sql = nullptr;
    // Another block's rows are never kept for this one.
    m_drawnDatabase.clear();
    if (block) {
        const auto rebind = [this] { reload(); };
        m_connections << connect(block, &CBlockProperties::databaseChanged, this, rebind)
                      << connect(block, &CBlockProperties::dataSourceTypeChanged, this, rebind)
                      << connect(block, &QObject::destroyed, this, [this] { setBlock(nullptr); });
        follow(m_stored);
        m_connections << connect(m_stored, &CChartModel::colorsChanged, this, rebind)
                      << connect(m_stored, &CChartModel::categoriesChanged, this, rebind);
    }
    reload();
}

void CChartSeriesModel::disconnectSources()
{
    // The slots are lambdas, so each link is cut by the handle kept when it was made.
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
}

// Any change of a source is read again whole: a chart holds a few rows.
void CChartSeriesModel::follow(QAbstractItemModel* source)
{
    const auto changed = [this] { reload(); };
    m_connections << connect(source, &QAbstractItemModel::dataChanged, this, changed)
                  << connect(source, &QAbstractItemModel::modelReset, this, changed)
                  << connect(source, &QAbstractItemModel::rowsInserted, this, changed)
                  << connect(source, &QAbstractItemModel::rowsRemoved, this, changed)
                  << connect(source, &QAbstractItemModel::columnsInserted, this, changed)
                  << connect(source, &QAbstractItemModel::columnsRemoved, this, changed);
}

CSqlModel* CChartSeriesModel::boundRows()
{
    if (!m_block || m_block->dataSourceType() != CBlock::DataSourceSql || m_block->database().isEmpty())
        return nullptr;
    CSqlModel* rows = m_block->sqlModel();
    // Followed only when the model differs from the last one seen. Following it at every reload
    // would add links each time, and one change would then reload several times.
    if (rows != m_sql) {
        m_sql = rows;
        follow(rows);
    }
    const QStringList columns = rows->columnNames();
    // A result with no column besides the row id has nothing to draw and counts as none. One with
    // named columns but no rows does count, and gives an empty chart.
    const bool named = std::any_of(columns.cbegin(), columns.cend(),
                                   [](const QString& name) { return name != CFieldNames::rowIdName(); });
    return named ? rows : nullptr;
}

// A query the database refuses while the block stays on the database it drew: the author is
// typing it, and the chart keeps the rows of the last query that ran.
bool CChartSeriesModel::keepsLastRows(const CSqlModel* rows) const
{
    // m_fromDatabase and m_drawnDatabase still describe the last full reload here, so this has to
    // be asked before reload overwrites them. Without a query error the stored data is drawn
    // instead.
    return !rows && m_fromDatabase && m_block && m_sql && m_block->dataSourceType() == CBlock::DataSourceSql
           && m_block->database() == m_drawnDatabase && !m_sql->queryError().isEmpty();
}

void CChartSeriesModel::reload()
{
    CSqlModel* rows = boundRows();
    if (keepsLastRows(rows)) {
        // Colours come from the stored data, so they can change while the database rows are kept.
        // The early return leaves m_fromDatabase set, and further refused queries keep the rows
        // too.
        if (m_stored && m_stored->colors() != m_colors) {
            beginResetModel();
            m_colors = m_stored->colors();
            endResetModel();
            emit colorsChanged();
        }
        return;
    }
    // The old lists are compared after the reset, so the signals go out only for a real change and
    // their listeners read the finished model.
    const QStringList oldCategories = m_categories;
    const QStringList oldColors = m_colors;
    beginResetModel();
    m_rows.clear();
    m_categories.clear();
    // With no source at all, the name column is what remains.
    m_columns = 1;
    m_fromDatabase = rows != nullptr;
    m_drawnDatabase = rows ? m_block->database() : QString();
    if (rows)
        readDatabase(rows);
    else if (m_stored)
        readStored(m_stored);
    m_colors = m_stored ? m_stored->colors() : QStringList();
    endResetModel();
    if (m_categories != oldCategories)
        emit categoriesChanged();
    if (m_colors != oldColors)
        emit colorsChanged();
}

void CChartSeriesModel::readDatabase(const CSqlModel* rows)
{
    QVector<int> columns;
    const QStringList names = rows->columnNames();
    for (int column = 0; column < names.size(); ++column) {
        if (names.at(column) == CFieldNames::rowIdName())
            continue;
        columns.append(column);
        // The first column kept is the series name and no category. For a result with "_id",
        // "name", "2023" and "2024", columns becomes 1, 2, 3, the categories are "2023" and
        // "2024", and m_columns is 3.
        if (columns.size() > 1)
            m_categories.append(names.at(column));
    }
    m_columns = int(columns.size());
    for (int row = 0; row < rows->rowCount(); ++row) {
        QStringList texts;
        for (int column : qAsConst(columns))
            texts.append(rows->data(rows->index(row, column)).toString());
        m_rows.append(texts);
    }
}

void CChartSeriesModel::readStored(const CChartModel* stored)
{
    m_columns = stored->columnCount();
    m_categories = stored->categories();
    for (int row = 0; row < stored->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < m_columns; ++column)
            texts.append(stored->data(row, column));
        m_rows.append(texts);
    }
}

QString CChartSeriesModel::text(int row, int column) const
{
    // Checking against m_columns is enough for the lookup in the row, because both readers give
    // each row exactly m_columns texts.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return QString();
    return m_rows.at(row).at(column);
}

int CChartSeriesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CChartSeriesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CChartSeriesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.model() != this || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    return text(index.row(), index.column());
}

QVariant CChartSeriesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Column 0 holds the series names and has no category, so it gets the base class's header.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section <= 0 || section >= m_columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Section 1 is category 0. Stored data may have fewer categories than value columns; value()
    // then gives an empty text.
    return m_categories.value(section - 1);
}

CBlock* CChartSeriesModel::block() const { return m_block; }
