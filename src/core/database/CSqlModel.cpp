/*
 * Keeps the rows of one SQL query over a project database in memory for views and scripts. The
 * setters store what to run (database, text, filter, order) and call run(), which wraps runQuery()
 * in a single reset and emits the change signals after it. runQuery() chooses the connection by
 * mode, runs the statement, reads every row and takes the column names from SQLite itself; roles
 * and headers are built from those names. addRowFromRaw() writes on the read-write connection and
 * then announces the change through CSqlUpdateInformator. A set of live instances lets
 * releaseConnections() reach each model before its connection goes.
 */
#include "CSqlModel.h"

#include "CCsvParser.h"
#include "CFieldNames.h"
#include "CJsonTable.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace {

// Built on the first call, so even a model constructed during static initialisation finds the set
// ready.
QSet<CSqlModel*>& liveModels()
{
    static QSet<CSqlModel*> models;
    return models;
}

const QString kSelectAll = QStringLiteral("SELECT * FROM data");

// Whether SQLite reports the prepared statement of `query` as one that cannot write.
bool isReadOnlyStatement(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    if (!result)
        return false;
    const QVariant handle = result->handle();
    // constData() is untyped, so the type name has to match before the cast. A handle of another
    // driver counts as not read-only and the query is refused.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return false;
    sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
    // SQLite gives a null statement for text that holds nothing but blanks or a comment; that
    // counts as not read-only too.
    return statement && sqlite3_stmt_readonly(statement) != 0;
}

// An invalid QVariant is bound as SQL NULL, so a JSON null empties the field. Numbers and booleans
// keep their type; strings, arrays and objects are bound as the text CJsonTable makes of them.
QVariant boundValue(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return value.toVariant();
    default:
        return CJsonTable::text(value);
    }
}

// Makes the connection read the current schema. A statement prepared against a schema that
// another connection changed is prepared again by SQLite when it runs, with other columns,
// which Qt's driver does not expect; reading the schema first keeps both in step.
void refreshSchema(const QSqlDatabase& db)
{
    QSqlQuery probe(db);
    probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    // Resets the probe at once, so that it holds no read lock while the real query is prepared.
    probe.finish();
}

// The database's reason, then the driver's, each a sentence of its own: QSqlError::text() runs
// them together ("near \">\": syntax error Unable to execute statement").
QString reasonOf(const QSqlError& error)
{
    QStringList sentences;
    for (QString part : {error.databaseText().trimmed(), error.driverText().trimmed()}) {
        if (part.isEmpty() || sentences.contains(part))
            continue;
        // Turns "syntax error" and "Unable to execute statement" into "syntax error. Unable to
        // execute statement."
        if (!part.endsWith(QLatin1Char('.')) && !part.endsWith(QLatin1Char('!')) && !part.endsWith(QLatin1Char('?')))
            part += QLatin1Char('.');
        sentences << part;
    }
    return sentences.join(QLatin1Char(' '));
}

// SQLite folds case for ASCII letters only, so a table can hold both "Ä" and "ä". The exact pass
// comes first to tell such fields apart; without an exact match the first one that differs only in
// case is taken, and -1 means none.
int fieldIndex(const QStringList& fields, const QString& name)
{
    const int exact = fields.indexOf(name);
    if (exact >= 0)
        return exact;
    for (int i = 0; i < fields.size(); ++i) {
        if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

CSqlModel::CSqlModel(QObject* parent) : QSqlQueryModel(parent) { liveModels().insert(this); }

CSqlModel::~CSqlModel() { liveModels().remove(this); }

// Drops filter and order even when the name stays the same, unlike setBlockQuery().
void CSqlModel::setDatabase(const QString& name)
{
    clearFilterState();
    m_name = name;
    m_sql.clear();
    m_mode = Mode::Table;
    run();
}

void CSqlModel::setBlockQuery(const QString& name, const QString& sql)
{
    // Has to compare before m_name is overwritten. New text for the same database keeps the filter
    // and order.
    if (name != m_name)
        clearFilterState();
    m_name = name;
    m_sql = sql;
    m_mode = Mode::BlockQuery;
    run();
}

void CSqlModel::refresh() { run(); }

// The values belong to the condition and are replaced with it, so that marks and values stay in
// step. Only runQuery()'s block query branch reads them.
void CSqlModel::setFilter(const QString& where, const QVariantList& values)
{
    m_filter = where;
    m_filterValues = values;
    run();
}

void CSqlModel::setOrder(const QString& orderBy)
{
    m_order = orderBy;
    run();
}

void CSqlModel::clearFilter()
{
    clearFilterState();
    run();
}

void CSqlModel::clearFilterState()
{
    m_filter.clear();
    m_filterValues.clear();
    m_order.clear();
}

QString CSqlModel::connectionName() const { return CSqlActionsProcessor::connectionName(m_name); }

void CSqlModel::run()
{
    const QStringList before = m_columnNames;
    // QSqlQueryModel announces its reset when the query is set, before the column names (the
    // role names) are read here: a view that reads the roles on the reset would keep the old
    // ones, and the rows of a newly connected table would show empty. One reset around the
    // whole run (QSqlQueryModel nests resets) carries the rows with their columns.
    const QString errorBefore = m_queryError;
    // Emptied first, so that a run without failure leaves no message. The same message twice in a
    // row emits no signal, because run() compares it with the one from before.
    m_queryError.clear();
    // While this is set, clear() leaves columnNamesChanged to the end of run(), which emits it
    // once and after the reset.
    m_running = true;
    beginResetModel();
    runQuery();
    endResetModel();
    m_running = false;
    if (m_columnNames != before)
        emit columnNamesChanged();
    if (m_queryError != errorBefore)
        emit queryErrorChanged();
}

void CSqlModel::failRun(const QString& what, const QString& reason)
{
    m_queryError = reason;
    if (!m_errorsShownByView)
        qWarning().noquote() << "CSqlModel: the query of" << m_name << what + QLatin1Char(':') << reason;
    // The last good rows of the same database stay until a query runs again: the author mending
    // a query keeps seeing what it gave. Rows of another database would belong to none.
    if (m_shownName != m_name)
        clear();
}

void CSqlModel::setErrorsShownByView(bool shown) { m_errorsShownByView = shown; }

// Ends in one of three ways: cleared, when there is nothing to run or the connection is not open;
// through failRun(), which may keep the old rows; or with new rows, whose database is noted in
// m_shownName.
void CSqlModel::runQuery()
{
    if (m_mode == Mode::None || m_name.isEmpty()) {
        clear();
        return;
    }
    CSqlActionsProcessor* processor = CSqlActionsProcessor::instance();
    if (m_mode == Mode::Table) {
        QSqlDatabase db = processor->getDatabase(m_name);
        if (!db.isOpen()) {
            clear();
            return;
        }
        // Must come before the statement is prepared, here and in the block query branch below.
        refreshSchema(db);
        setQuery(kSelectAll, db);
        if (lastError().isValid())
            qWarning() << "CSqlModel: cannot read the table of" << m_name << ":" << lastError().text();
        fetchAll();
        m_shownName = m_name;
        return;
    }

    QSqlDatabase db = processor->getReadOnlyDatabase(m_name);
    if (!db.isOpen()) {
        clear();
        return;
    }
    QString sql = m_sql.trimmed().isEmpty() ? kSelectAll : m_sql.trimmed();
    if (!m_filter.isEmpty() || !m_order.isEmpty()) {
        // A ';' inside the parentheses added next would be a syntax error: "SELECT a FROM data;;"
        // becomes "SELECT a FROM data".
        while (sql.endsWith(QLatin1Char(';')))
            sql.chop(1);
        // As a subquery, the block's text exposes its result columns, aliases included. "SELECT a
        // AS n FROM data" with the filter "n > ?" and the order "n" gives "SELECT * FROM (SELECT a
        // AS n FROM data) WHERE (n > ?) ORDER BY n".
        sql = QStringLiteral("SELECT * FROM (%1)").arg(sql);
        // The condition fills a template of its own and is then appended, so a "%1" inside the
        // block's query, as in LIKE '%1', is not taken for a placeholder.
        if (!m_filter.isEmpty())
            sql += QStringLiteral(" WHERE (%1)").arg(m_filter);
        if (!m_order.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + m_order;
    }
    refreshSchema(db);
    QSqlQuery query(db);
    if (!query.prepare(sql)) {
        failRun(QStringLiteral("is not valid"), reasonOf(query.lastError()));
        return;
    }
    // Preparing does not execute anything, so this check between prepare() and exec() stops a
    // writing statement before it has any effect.
    if (!isReadOnlyStatement(query)) {
        failRun(QStringLiteral("was refused"), tr("Only a query that reads rows can run for a block."));
        return;
    }
    // Bound by position, counted from 0 in the order of the '?' marks.
    for (int i = 0; i < m_filterValues.size(); ++i)
        query.bindValue(i, m_filterValues.at(i));
    if (!query.exec()) {
        failRun(QStringLiteral("failed"), reasonOf(query.lastError()));
        return;
    }
    setQuery(query);
    fetchAll();
    m_shownName = m_name;
}

// Call it right after setQuery(): the names are read from the statement that the model holds then.
// SQLite reports no row count, so QSqlQueryModel loads in batches until canFetchMore() says no.
void CSqlModel::fetchAll()
{
    readColumnNames();
    // A statement left part-way keeps SQLite's read lock, and writes on the database (the
    // designer's, a table rebuild, an update from the source) would then fail as busy.
    while (canFetchMore())
        fetchMore();
}

void CSqlModel::readColumnNames()
{
    QStringList names;
    const QSqlQuery current = query();
    const QSqlResult* result = current.result();
    const QVariant handle = result ? result->handle() : QVariant();
    sqlite3_stmt* statement = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0
                                  ? *static_cast<sqlite3_stmt* const*>(handle.constData())
                                  : nullptr;
    if (statement) {
        const int count = sqlite3_column_count(statement);
        for (int i = 0; i < count; ++i)
            names.append(QString::fromUtf8(sqlite3_column_name(statement, i)));
    } else {
        // Without an SQLite statement, as after a failed query or with another driver, the names
        // Qt knows have to do.
        const QSqlRecord rec = record();
        for (int i = 0; i < rec.count(); ++i)
            names.append(rec.fieldName(i));
    }
    // Equal names keep the headers set by setHeaderData(), so a refresh does not lose them.
    if (names != m_columnNames) {
        m_columnNames = names;
        m_headers.clear();
    }
}

// Empties the rows but keeps name, text, mode and filter, so a later refresh() can fill the model
// again.
void CSqlModel::clear()
{
    const bool hadColumns = !m_columnNames.isEmpty();
    // A query whose connection was removed since has lost its driver, which clearing reaches
    // for: the model takes an empty query of no connection first.
    if (!query().driver())
        QSqlQueryModel::setQuery(QSqlQuery(QString(), QSqlDatabase()));
    QSqlQueryModel::clear();
    m_shownName.clear();
    m_columnNames.clear();
    m_headers.clear();
    if (hadColumns && !m_running)
        emit columnNamesChanged();
}

// A column role overrides the column of the index: Qt::UserRole + 3 reads column 2 of the row,
// whichever cell was asked.
QVariant CSqlModel::data(const QModelIndex& index, int role) const
{
    const int column = role - (Qt::UserRole + 1);
    if (column >= 0 && column < m_columnNames.size())
        return QSqlQueryModel::data(this->index(index.row(), column), Qt::DisplayRole);
    return QSqlQueryModel::data(index, role);
}

QHash<int, QByteArray> CSqlModel::roleNames() const
{
    QHash<int, QByteArray> names = QSqlQueryModel::roleNames();
    for (int column = 0; column < m_columnNames.size(); ++column)
        names.insert(Qt::UserRole + 1 + column, m_columnNames.at(column).toUtf8());
    return names;
}

QVariant CSqlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const auto written = m_headers.constFind(section);
        if (written != m_headers.constEnd())
            return written.value();
        if (section >= 0 && section < m_columnNames.size())
            return m_columnNames.at(section);
    }
    return QSqlQueryModel::headerData(section, orientation, role);
}

// The base class is bypassed for the horizontal display and edit roles: both share one entry in
// m_headers, which headerData() looks up first. A section outside the current columns is refused.
bool CSqlModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QSqlQueryModel::setHeaderData(section, orientation, value, role);
    if (section < 0 || section >= columnCount())
        return false;
    m_headers.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

// For a row past the end the record carries null values, so isNull() covers that case as well as a
// NULL id.
QString CSqlModel::rowId(int row) const
{
    if (row < 0)
        return QString();
    const QSqlRecord rec = record(row);
    const int column = rec.indexOf(CFieldNames::rowIdName());
    if (column < 0 || rec.isNull(column))
        return QString();
    return rec.value(column).toString();
}

// Turns the text into parallel lists of field names and values, then builds one statement from
// them. Nothing is written before the whole text has been matched to fields. Fields the text does
// not name get their default in an INSERT and keep their value in an UPDATE.
bool CSqlModel::addRowFromRaw(const QString& raw, int firstField, int row, bool refreshAfter)
{
    if (m_name.isEmpty() || raw.trimmed().isEmpty())
        return false;
    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(m_name);
    if (!db.isOpen())
        return false;
    // Read from the table itself: the model's own columns may be those of a block query, with
    // aliases or fewer fields.
    const QSqlRecord table = db.record(QStringLiteral("data"));
    QStringList fields;
    for (int i = 0; i < table.count(); ++i) {
        // Leaving the row id out means that a JSON key "_id" is refused as an unknown field and
        // delimited values never land in it.
        if (table.fieldName(i) != CFieldNames::rowIdName())
            fields.append(table.fieldName(i));
    }

    QStringList names;
    QVariantList values;
    const QString text = raw.trimmed();
    if (text.startsWith(QLatin1Char('{'))) {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
        if (!document.isObject()) {
            qWarning() << "CSqlModel: the row text is not a JSON object:" << parseError.errorString();
            return false;
        }
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const int index = fieldIndex(fields, it.key());
            if (index < 0) {
                qWarning() << "CSqlModel: the table has no field" << it.key();
                return false;
            }
            names.append(fields.at(index));
            values.append(boundValue(it.value()));
        }
    } else {
        // Only the first parsed line is used; value(0) gives an empty list when there is none.
        const QStringList parts = CCsvParser::parse(text, CCsvParser::guessDelimiter(text), QStringLiteral("\"")).value(0);
        const int start = qMax(0, firstField);
        // With 4 fields, 3 values from field 2 on would need 5 fields, so the row is refused
        // rather than cut.
        if (start + parts.size() > fields.size()) {
            qWarning() << "CSqlModel: the row holds more values than the table has fields";
            return false;
        }
        for (int i = 0; i < parts.size(); ++i) {
            names.append(fields.at(start + i));
            values.append(parts.at(i));
        }
    }
    // Reached with no names by "{}", for instance, which would give a statement without columns.
    if (names.isEmpty())
        return false;

    // Identifiers cannot be bound, so names go quoted into the text while each value gets a '?' in
    // the same order.
    QStringList quoted;
    QStringList marks;
    for (const QString& name : names) {
        quoted.append(CFieldNames::quote(name));
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery query(db);
    if (row < 0) {
        // The two-argument arg() fills both places in one pass, so a field name containing "%2"
        // stays as it is.
        query.prepare(QStringLiteral("INSERT INTO \"data\" (%1) VALUES (%2)").arg(quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    } else {
        // The id comes from the rows the model shows now, so replacing needs a query whose result
        // includes "_id".
        const QString id = rowId(row);
        if (id.isEmpty()) {
            qWarning() << "CSqlModel: no row" << row << "to replace";
            return false;
        }
        QStringList assignments;
        for (const QString& column : quoted)
            assignments.append(column + QStringLiteral(" = ?"));
        query.prepare(QStringLiteral("UPDATE \"data\" SET %1 WHERE \"_id\" = ?").arg(assignments.join(QStringLiteral(", "))));
        // Last in the list because the mark of the WHERE clause is the last one in the statement.
        values.append(id);
    }
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        qWarning() << "CSqlModel: cannot write the row:" << query.lastError().text();
        return false;
    }
    // Releases the statement before the news goes out, since listeners may run queries on the same
    // database.
    query.finish();
    CSqlUpdateInformator::instance()->setTableChanged(connectionName(), QStringLiteral("data"));
    if (refreshAfter)
        refresh();
    return true;
}

void CSqlModel::releaseConnections(const QString& prefix)
{
    // Walks a copy, because clear() emits signals and a handler that creates a model would change
    // the set during the loop.
    const QSet<CSqlModel*> models = liveModels();
    for (CSqlModel* model : models) {
        if (!model->m_name.isEmpty() && model->connectionName().startsWith(prefix))
            model->clear();
    }
}
