#pragma once

#include "CoreExport.h"

#include <QHash>
#include <QSqlQueryModel>
#include <QStringList>

// The rows of a project database as a table model.
//
// setDatabase() shows the whole table "data" on the database's read-write connection.
// setBlockQuery() runs a block's own query, which is document data and may come from any
// project: it runs on the database's read-only connection, and only when SQLite reports the
// statement as read-only; anything else leaves the model empty with a warning.
//
// The horizontal header shows the column names as SQLite gives them (Qt's driver drops '"'
// and everything up to a '.' from them) and can be renamed with setHeaderData (edit or
// display role); written names stay until the columns change.
//
// Each run is announced as one model reset that already carries the new columns (role names,
// header names); columnNamesChanged follows when they differ from before.
class QUILLORA_CORE_EXPORT CSqlModel : public QSqlQueryModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList columnNames READ columnNames NOTIFY columnNamesChanged)
    Q_PROPERTY(QString queryError READ queryError NOTIFY queryErrorChanged)

public:
    explicit CSqlModel(QObject* parent = nullptr);
    ~CSqlModel() override;

    // `name` is the database's file name in CAppPaths::databasesPath() (CBlock::database()).
    void setDatabase(const QString& name);
    // An empty query stands for "SELECT * FROM data".
    void setBlockQuery(const QString& name, const QString& sql);
    QString databaseName() const { return m_name; }
    // Runs the current query again (after a change of the table).
    void refresh();
    // Narrows and orders a block query's rows: `where` is a condition over the query's
    // columns whose '?' marks take `values`, `orderBy` an ordering term; both are the caller's
    // checked text (scripts give only values). They stay until cleared or another database is
    // set, and run under the block query's read-only rule.
    void setFilter(const QString& where, const QVariantList& values);
    void setOrder(const QString& orderBy);
    void clearFilter();
    bool isFiltered() const { return !m_filter.isEmpty(); }

    // Why the last run of a block query showed no rows (SQLite's message, or the refusal of a
    // statement that writes); empty when it ran.
    QString queryError() const { return m_queryError; }
    // A failed run is a console warning, except while a view shows queryError() to the author
    // (the SQL designer, whose partial queries fail as they are typed).
    void setErrorsShownByView(bool shown);

    QStringList columnNames() const { return m_columnNames; }
    // The value of the row-id column "_id" in `row`; empty without such a column or row.
    QString rowId(int row) const;

    // Adds a row to the table "data" from raw text: a JSON object of field names and values,
    // or one line of delimited values (delimiter guessed: tab, ';' or ','; '"' qualifies)
    // assigned to the fields from `firstField` on (0 is the first field after "_id"). `row`
    // -1 appends; a row of the model replaces that row's values instead. Values are bound.
    // With `refresh` the model runs its query again. False, with a warning, for text that
    // names unknown fields, holds more values than fields, or cannot be written.
    bool addRowFromRaw(const QString& raw, int firstField, int row, bool refresh);

    void clear() override;
    // Besides the display role, one role per column (Qt::UserRole + 1 + column), named after
    // the column, so that views read a row's fields by name.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;

    // Clears every model on a connection whose name starts with `prefix`, so that the
    // connection can be removed (CSqlActionsProcessor::removeConnections).
    static void releaseConnections(const QString& prefix);

signals:
    void columnNamesChanged();
    void queryErrorChanged();

private:
    enum class Mode { None, Table, BlockQuery };
    void run();
    void runQuery();
    // Ends a block query's run that gave no rows: `what` for the console, `reason` for the author.
    void failRun(const QString& what, const QString& reason);
    void clearFilterState();
    void fetchAll();
    void readColumnNames();
    QString connectionName() const;

    QString m_name;
    QString m_sql;
    Mode m_mode = Mode::None;
    QStringList m_columnNames;
    QHash<int, QVariant> m_headers;
    QString m_filter;
    QVariantList m_filterValues;
    QString m_order;
    // Inside run(): its own end announces changed column names.
    bool m_running = false;
    QString m_queryError;
    // The database whose rows the model holds; empty when it holds none.
    QString m_shownName;
    bool m_errorsShownByView = false;
};
