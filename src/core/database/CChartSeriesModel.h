#pragma once

#include "CoreExport.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>
#include <QVector>

class CBlock;
class CChartModel;
class CSqlModel;

// What a chart block draws, in the layout of CChartModel (a row per series, column 0 its name,
// then a value per category; the categories and colours as properties).
//
// A block bound to a database (an SQL data source with a database file) draws the rows of its
// query: each row is a series, its first column after "_id" the series name, every further
// column a category named after the column. A block without a database, or whose database gives
// no columns (a missing file, a refused query), draws the chart data stored in the block; but
// a refused query on the database the block drew keeps the rows of the last one that ran, as
// while the author types a query. The colours always come from the stored data, by row.
//
// The model follows the block's binding, its query's result (which runs again when the database's
// table is reported changed) and the stored data; each change is one model reset.
class QUILLORA_CORE_EXPORT CChartSeriesModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList colors READ colors NOTIFY colorsChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)

public:
    explicit CChartSeriesModel(QObject* parent = nullptr);

    CBlock* block() const;
    // A chart block, or null; the same block again changes nothing.
    void setBlock(CBlock* block);
    // Whether the rows come from the block's database.
    bool drawsDatabase() const { return m_fromDatabase; }

    QStringList colors() const { return m_colors; }
    QStringList categories() const { return m_categories; }
    // The text of a cell, empty outside the table.
    QString text(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void colorsChanged();
    void categoriesChanged();

private:
    void reload();
    void follow(QAbstractItemModel* source);
    void disconnectSources();
    // The block's query result when the block is bound and the result has columns; else null.
    CSqlModel* boundRows();
    bool keepsLastRows(const CSqlModel* rows) const;
    void readDatabase(const CSqlModel* rows);
    void readStored(const CChartModel* stored);

    QPointer<CBlock> m_block;
    QPointer<CChartModel> m_stored;
    QPointer<CSqlModel> m_sql;
    QVector<QMetaObject::Connection> m_connections;
    bool m_fromDatabase = false;
    // The database file whose rows are drawn; empty while the stored data is.
    QString m_drawnDatabase;
    QVector<QStringList> m_rows;
    QStringList m_categories;
    QStringList m_colors;
    int m_columns = 1;
};
