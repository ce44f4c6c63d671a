#pragma once

#include "CParseQuery.h"
#include "CoreExport.h"

#include <QAbstractTableModel>
#include <QList>

// The Parse server queries of one project (one model per magazine, plugged as
// "parseQueriesModel"). Columns: 0 name, 1 class name, 2 the query as compact JSON text,
// 3 id, 4 use cache. Every column can be written with the edit role; column 2 takes only
// the text of a JSON object.
class QUILLORA_CORE_EXPORT CParseQueriesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { ColumnName = 0, ColumnClassName = 1, ColumnQuery = 2, ColumnId = 3, ColumnUseCache = 4, ColumnCount = 5 };

    explicit CParseQueriesModel(QObject* parent = nullptr);

    QList<CParseQuery> queries() const { return m_queries; }
    // Replaces every query (one model reset).
    void setQueries(const QList<CParseQuery>& queries);

    void addItem(const CParseQuery& query);
    // Puts the query at `row`, clamped to the list.
    void insertItem(const CParseQuery& query, int row);
    // Replaces the query at `row`; false outside the list.
    bool setItem(const CParseQuery& query, int row);
    // The query at `row`; an empty query outside the list.
    CParseQuery queryAt(int row) const;
    // The query whose id is `id`; an empty query when none has it.
    CParseQuery query(const QByteArray& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

private:
    QList<CParseQuery> m_queries;
};
