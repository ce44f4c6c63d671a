/*
 * Changes a block's database table for scripts and keeps the block's row readouts and events in
 * step. Writes by field, whether from one call or a query built over several, end in writeRow();
 * raw text goes through the block's SQL model, and reading from a source through the converter. A
 * query needs actionQueryBegin first, then its fields, then actionQueryEnd. What must last between
 * calls sits in DatabaseState, keyed by block id. Row counters are updated before the events that
 * report changed rows.
 */
#include "CDatabaseActions.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CDatabaseConverter.h"
#include "CDatabaseRows.h"
#include "CDatabasesModel.h"
#include "CHttpRequestActions.h"
#include "CMagazine.h"
#include "CNetworkRules.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"
#include "CSqlModel.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;

// A query being built by QueryBegin and QueryField, per block.
struct PendingQuery
{
    // Holds a row id as writeRow() takes it: -1 to add a row, 0 for the row the block added last,
    // otherwise an existing id.
    qint64 rowId = -1;
    QList<CDatabaseRows::Field> fields;
};

// What the database actions keep per block between calls, on the project's script engine.
struct DatabaseState
{
    // One query per block can be open; different blocks do not disturb each other.
    QHash<quint32, PendingQuery> pendingQueries;
    // The last row a script added to a block's database: row id 0 addresses it.
    QHash<quint32, qint64> lastAdded;
    // Source addresses scripts gave, and the blocks updated from their source since.
    QHash<quint32, QString> scriptSources;
    // Maps a block to the address last read successfully, which lets an unforced update recognise
    // a source it has already read.
    QHash<quint32, QString> updatedFrom;
};

// The state of the action's project; null, refusing, for an object outside a project.
DatabaseState* stateOf(const Context& context)
{
    // The object is tested before the engine is asked for, so callers that got a state may use
    // context.object without another check.
    CScriptEngine* engine = context.object ? context.engine() : nullptr;
    if (!engine) {
        context.refuse(QStringLiteral("not in a project"));
        return nullptr;
    }
    return &engine->actionState<DatabaseState>();
}

CBlock* databaseBlockOf(const Context& context) { return qobject_cast<CBlock*>(context.object); }

void addDatabaseAction(const char* name, A::Handler handler) { A::add(A::Item, -1, QLatin1String(name), std::move(handler)); }

// The block's row counters after a change of its table.
void updateCounters(CBlock* block, const CDatabaseRows& rows)
{
    const int count = rows.count();
    block->setProperty("dbRowCount", count);
    // The index of the last row counts from 0: five rows give 4, an empty table gives -1.
    block->setProperty("dbRowLast", count - 1);
}

// A failed query is both refused and announced. eventDatabaseQueryStatus is also raised after a
// successful writeRow(), so one handler can follow both outcomes.
void refuseQuery(const Context& context, const QString& reason)
{
    context.refuse(reason);
    context.emitEvent("eventDatabaseQueryError");
    context.emitEvent("eventDatabaseQueryStatus");
}

// Writes fields into row `rowId`: -1 adds a row, 0 is the row this block added last.
void writeRow(const Context& context, qint64 rowId, const QList<CDatabaseRows::Field>& fields)
{
    CBlock* block = databaseBlockOf(context);
    // stateOf() is asked only for a real block; a null state covers both failures, and stateOf()
    // has already refused if the project was the cause.
    DatabaseState* state = block ? stateOf(context) : nullptr;
    if (!state)
        return;
    if (rowId == 0) {
        // Suppose a script adds a row and it gets id 7: a later write with row id 0 is turned into
        // a write to row 7. A block that has added nothing finds -1 and is refused, since going on
        // with it would add a row.
        rowId = state->lastAdded.value(block->id(), -1);
        if (rowId < 0) {
            refuseQuery(context, QStringLiteral("no row was added before"));
            return;
        }
    }
    CDatabaseRows rows(block->database());
    QString error;
    // Any negative id is passed on as -1. The result is the id of the row written, or negative
    // with the reason in error.
    const qint64 written = rows.write(rowId < 0 ? -1 : rowId, fields, &error);
    if (written < 0) {
        refuseQuery(context, error);
        return;
    }
    block->setProperty("dbRowId", QString::number(written));
    // rowId still holds what was asked for and written what came out, so a negative rowId is what
    // tells an added row from a changed one. Only an added row changes the counters and the row
    // that 0 stands for.
    if (rowId < 0) {
        state->lastAdded.insert(block->id(), written);
        updateCounters(block, rows);
        context.emitEvent("eventDatabaseRowAdded");
        context.emitEvent("eventDatabaseRowsCount");
    }
    context.emitEvent("eventDatabaseData");
    context.emitEvent("eventDatabaseQuerySuccess");
    context.emitEvent("eventDatabaseQueryStatus");
}

// Turns a script argument into a row id for writeRow() and leaves any refusal to the caller, which
// must not use rowId after a false result.
bool rowIdArgument(const QVariant& value, qint64* rowId)
{
    double number = 0;
    // Tested before the number conversion: a blank text means adding a row and is not an error.
    if (value.type() == QVariant::String && value.toString().trimmed().isEmpty()) {
        *rowId = -1;
        return true;
    }
    // Refuses fractions and ids below -1: 3.5 becomes 3 as an integer and no longer equals itself.
    if (!A::toNumber(value, &number) || number < -1 || number != qint64(number))
        return false;
    *rowId = qint64(number);
    return true;
}

// Takes ids as numbers or as text, since the two callers supply one each. An error leaves the
// counters untouched and raises none of the events.
void removeRows(const Context& context, const QVariantList& ids)
{
    CBlock* block = databaseBlockOf(context);
    if (!block)
        return;
    CDatabaseRows rows(block->database());
    QString error;
    if (!rows.remove(ids, &error)) {
        context.refuse(error);
        return;
    }
    updateCounters(block, rows);
    context.emitEvent("eventDatabaseRowRemoved");
    context.emitEvent("eventDatabaseRowsCount");
    context.emitEvent("eventDatabaseData");
}

// A negative row adds one; otherwise row is an index in the block's model, not a row id.
void addRaw(const Context& context, const QString& raw, int row)
{
    CBlock* block = databaseBlockOf(context);
    if (!block)
        return;
    // Raw text is written by the model itself; the CDatabaseRows below serves only to count
    // afterwards.
    if (!block->sqlModel()->addRowFromRaw(raw, 0, row, true)) {
        refuseQuery(context, QStringLiteral("the raw data does not fit the table"));
        return;
    }
    CDatabaseRows rows(block->database());
    updateCounters(block, rows);
    // Overwriting a row leaves the number of rows as it was, so these two events are kept for
    // additions.
    if (row < 0) {
        context.emitEvent("eventDatabaseRowAdded");
        context.emitEvent("eventDatabaseRowsCount");
    }
    context.emitEvent("eventDatabaseData");
    context.emitEvent("eventDatabaseQuerySuccess");
}

// Reads the block's database again from its source: the address a script gave, else the
// author's. Without `force` a source already read in this run is not read again.
void updateFromSource(const Context& context, bool force)
{
    CBlock* block = databaseBlockOf(context);
    CMagazine* magazine = block ? block->magazine() : nullptr;
    // A block outside a magazine gets the same refusal as one without a database.
    if (!magazine || block->database().isEmpty()) {
        context.refuse(QStringLiteral("the block has no database"));
        return;
    }
    CDatabaseInfo info = magazine->databasesModel()->getDatabaseInfo(block->database());
    if (magazine->databasesModel()->databaseInfoIndex(block->database()) < 0) {
        context.refuse(QStringLiteral("the project does not list the database"));
        return;
    }
    DatabaseState* state = stateOf(context);
    if (!state)
        return;
    // The address given by a script takes precedence; the one from the project's list is the
    // default.
    const QString source = state->scriptSources.value(block->id(), info.sourceUrl);
    if (source.isEmpty()) {
        context.refuse(QStringLiteral("the database has no source address"));
        return;
    }
    // The address is compared, not just the fact of an update, so a block given a new source is
    // read again even without force.
    if (!force && state->updatedFrom.value(block->id()) == source) {
        context.refuse(QStringLiteral("already read from its source"));
        return;
    }
    // The chosen address goes into the local info, which is what the converter reads from.
    info.sourceUrl = source;
    CDatabaseConverter converter;
    if (!converter.updateDatabase(info)) {
        context.refuse(QStringLiteral("the source could not be read"));
        return;
    }
    // Recorded only after success, so a failed read can be tried again without force.
    state->updatedFrom.insert(block->id(), source);
    CDatabaseRows rows(block->database());
    updateCounters(block, rows);
    context.emitEvent("eventDatabaseUpdated");
    context.emitEvent("eventDatabaseData");
}

} // namespace

void CDatabaseActions::registerHandlers()
{
    addDatabaseAction("actionQueryBegin", [](const Context& c, const QVariantList& a) {
        qint64 rowId = -1;
        CBlock* block = databaseBlockOf(c);
        if (!block || block->database().isEmpty()) {
            refuseQuery(c, QStringLiteral("the block has no database"));
            return;
        }
        if (!rowIdArgument(a.value(0), &rowId)) {
            refuseQuery(c, QStringLiteral("the row id is not a number"));
            return;
        }
        // Beginning again replaces an open query together with the fields collected so far.
        if (DatabaseState* state = stateOf(c))
            state->pendingQueries.insert(c.object->id(), PendingQuery{rowId, {}});
    });
    addDatabaseAction("actionQueryField", [](const Context& c, const QVariantList& a) {
        DatabaseState* state = stateOf(c);
        if (!state)
            return;
        if (!state->pendingQueries.contains(c.object->id())) {
            refuseQuery(c, QStringLiteral("no query was begun"));
            return;
        }
        // Fields are only collected here; nothing reaches the table until the query ends.
        state->pendingQueries[c.object->id()].fields.append({a.value(0).toString(), a.value(1)});
    });
    addDatabaseAction("actionQueryEnd", [](const Context& c, const QVariantList&) {
        DatabaseState* state = stateOf(c);
        if (!state)
            return;
        if (!state->pendingQueries.contains(c.object->id())) {
            refuseQuery(c, QStringLiteral("no query was begun"));
            return;
        }
        // The query is taken out before it is written. A failed write thus needs a new
        // actionQueryBegin, and a handler of the events raised by writeRow() can begin another
        // query without finding this one.
        const PendingQuery query = state->pendingQueries.take(c.object->id());
        writeRow(c, query.rowId, query.fields);
    });
    addDatabaseAction("actionSetValueByName", [](const Context& c, const QVariantList& a) {
        qint64 rowId = -1;
        if (!rowIdArgument(a.value(0), &rowId)) {
            refuseQuery(c, QStringLiteral("the row id is not a number"));
            return;
        }
        // A query with one field in a single call; the row id follows the same rules as in
        // actionQueryBegin.
        writeRow(c, rowId, {{a.value(1).toString(), a.value(2)}});
    });
    addDatabaseAction("actionCommitData", [](const Context& c, const QVariantList& a) {
        qint64 rowId = -1;
        if (!rowIdArgument(a.value(0), &rowId)) {
            refuseQuery(c, QStringLiteral("the row id is not a number"));
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(a.value(1).toString().toUtf8());
        // Text that is not JSON gives a document that is no object, so it is refused here along
        // with arrays and with an object that has no fields.
        if (!document.isObject() || document.object().isEmpty()) {
            refuseQuery(c, QStringLiteral("the data is not a JSON object of fields"));
            return;
        }
        // An empty row id arrives as 0 through the int argument; both add a row here.
        if (rowId == 0)
            rowId = -1;
        QList<CDatabaseRows::Field> fields;
        // Kept in a variable because both iterators of the loop must belong to the same object.
        const QJsonObject object = document.object();
        for (auto it = object.begin(); it != object.end(); ++it)
            fields.append({it.key(), it.value().isString() ? QVariant(it.value().toString()) : it.value().toVariant()});
        writeRow(c, rowId, fields);
    });
    // An empty field list with id -1 asks for a new row with no values given.
    addDatabaseAction("actionAddRow", [](const Context& c, const QVariantList&) { writeRow(c, -1, {}); });
    addDatabaseAction("actionRemoveRow", [](const Context& c, const QVariantList& a) {
        double id = 0;
        if (!A::toNumber(a.value(0), &id)) {
            c.refuse(QStringLiteral("the row id is not a number"));
            return;
        }
        removeRows(c, {qint64(id)});
    });
    addDatabaseAction("actionRemoveRowByIndex", [](const Context& c, const QVariantList& a) {
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        // Removal works by id, so the index is first translated by the model, which gives an empty
        // text for an index it does not have.
        const QString id = block->sqlModel()->rowId(a.value(0).toInt());
        if (id.isEmpty()) {
            c.refuse(QStringLiteral("the table has no such row"));
            return;
        }
        removeRows(c, {id});
    });
    addDatabaseAction("actionRemoveAllRows", [](const Context& c, const QVariantList&) {
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        CDatabaseRows rows(block->database());
        QString error;
        if (!rows.removeAll(&error)) {
            c.refuse(error);
            return;
        }
        // After a successful removal the counters become 0 and -1 before the events go out.
        updateCounters(block, rows);
        c.emitEvent("eventDatabaseRowRemoved");
        c.emitEvent("eventDatabaseRowsCount");
        c.emitEvent("eventDatabaseData");
    });
    addDatabaseAction("actionUpdateDatabase", [](const Context& c, const QVariantList&) { updateFromSource(c, false); });
    addDatabaseAction("actionUpdateDatabaseForce", [](const Context& c, const QVariantList&) { updateFromSource(c, true); });
    addDatabaseAction("actionSetDatabaseRowId", [](const Context& c, const QVariantList& a) {
        const QString id = a.value(0).toString().trimmed();
        if (id.isEmpty())
            c.refuse(QStringLiteral("no row id given"));
        else if (CBlock* block = databaseBlockOf(c))
            block->setProperty("dbRowId", id);
    });
    // Only the block's property changes: the database file must already exist, and choosing the
    // current one again is refused without an event.
    addDatabaseAction("actionSetDatabase", [](const Context& c, const QVariantList& a) {
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        // A name such as "sub/data.db" fails the test because its file name is just "data.db". The
        // parent folder ".." needs a test of its own, as it equals its own file name.
        const QString name = a.value(0).toString();
        // Only a plain file name of the databases folder: no path reaches another folder.
        if (name.isEmpty() || QFileInfo(name).fileName() != name || name == QLatin1String("..")
            || !QFileInfo::exists(QDir(CAppPaths::databasesPath()).filePath(name))) {
            c.refuse(QStringLiteral("no such database"));
            return;
        }
        if (block->database() == name) {
            c.refuse(QStringLiteral("already the block's database"));
            return;
        }
        block->setProperty("database", name);
        c.emitEvent("eventDatabaseChanged");
    });
    addDatabaseAction("actionSetDatabaseUrl", [](const Context& c, const QVariantList& a) {
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        // Strict mode makes a malformed address invalid instead of repairing it.
        const QUrl url(a.value(0).toString(), QUrl::StrictMode);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
            || url.host().isEmpty()) {
            c.refuse(QStringLiteral("not an http or https address"));
            return;
        }
        // The answer is the reason for refusing, and an empty text lets the address through. The
        // author's own origins are part of the decision, so the project has to be passed along.
        const QString refused = CNetworkRules::refusal(url, CHttpRequestActions::authorOrigins(block->project()));
        if (!refused.isEmpty()) {
            c.refuse(refused);
            return;
        }
        DatabaseState* state = stateOf(c);
        if (!state)
            return;
        // Stored before reading and kept if the read fails, so a later actionUpdateDatabase tries
        // this address and not the author's.
        state->scriptSources.insert(block->id(), url.toString());
        // Forced, because giving an address asks for a read even if the same one was read before.
        updateFromSource(c, true);
    });
    addDatabaseAction("actionSetFirebasePath", [](const Context& c, const QVariantList&) {
        c.refuse(QStringLiteral("not available on a desktop"));
    });
    addDatabaseAction("actionRecreateDatabaseRaw", [](const Context& c, const QVariantList& a) {
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        // One line of text makes one row, and empty lines make none.
        const QStringList lines = a.value(0).toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        CDatabaseRows rows(block->database());
        QString error;
        if (!rows.removeAll(&error)) {
            refuseQuery(c, error);
            return;
        }
        for (const QString& line : lines) {
            // The first line that does not fit ends the loop. Rows added before it stay, which is
            // why the counters and events below follow in that case too.
            if (!block->sqlModel()->addRowFromRaw(line, 0, -1, false)) {
                refuseQuery(c, QStringLiteral("the raw data does not fit the table"));
                break;
            }
        }
        // The loop passes false as the last argument where addRaw() passes true, and the model is
        // refreshed once here after all lines.
        block->sqlModel()->refresh();
        updateCounters(block, rows);
        c.emitEvent("eventDatabaseRowsCount");
        c.emitEvent("eventDatabaseData");
    });
    addDatabaseAction("actionUpdateRowRaw", [](const Context& c, const QVariantList& a) {
        // Without "replace entire" the given values replace only their own fields, which is
        // what the raw row writer does; with it the other fields are emptied first.
        CBlock* block = databaseBlockOf(c);
        const int row = a.value(0).toInt();
        // Emptying applies only to an existing row; a negative index adds a row, which has no old
        // values to clear.
        if (block && row >= 0 && A::toBool(a.value(2))) {
            const QString id = block->sqlModel()->rowId(row);
            CDatabaseRows rows(block->database());
            // Pairs every column except the row's own _id with a null value. Clearing _id too
            // would lose the identity by which the row is addressed.
            QList<CDatabaseRows::Field> empty;
            for (const QString& column : rows.columns()) {
                if (column != QLatin1String("_id"))
                    empty.append({column, QVariant()});
            }
            QString error;
            // The id is tested first: an empty one would convert to 0 and not name the row that
            // was meant.
            if (id.isEmpty() || rows.write(id.toLongLong(), empty, &error) < 0) {
                refuseQuery(c, QStringLiteral("the table has no such row"));
                return;
            }
            // The fields were emptied through CDatabaseRows, so the model is refreshed before
            // addRaw() writes through it.
            block->sqlModel()->refresh();
        }
        // Any negative index is reduced to -1, the value that actionAddRowRaw passes for a new
        // row.
        addRaw(c, a.value(1).toString(), row < 0 ? -1 : row);
    });
    addDatabaseAction("actionAddRowRaw", [](const Context& c, const QVariantList& a) { addRaw(c, a.value(0).toString(), -1); });
    addDatabaseAction("actionSetTableValue", [](const Context& c, const QVariantList& a) {
        // The value goes into the block's current field of the row with that id, or, for a
        // row id below 1, of the row at that index of the block's rows.
        CBlock* block = databaseBlockOf(c);
        if (!block)
            return;
        // Text that is not a number converts to 0 and so falls through to the index in the second
        // argument.
        qint64 rowId = a.value(0).toLongLong();
        if (rowId < 1) {
            const QString id = block->sqlModel()->rowId(a.value(1).toInt());
            // With row id 0 and index 2 the model might give "15", and the value goes into row 15.
            // An index without a row becomes -2, which the next test refuses.
            rowId = id.isEmpty() ? -2 : id.toLongLong();
        }
        // This has to come before writeRow(), where -1 would add a row and 0 would mean the last
        // added one; here only a real id may pass.
        if (rowId < 1 || block->dbFieldName().trimmed().isEmpty()) {
            refuseQuery(c, QStringLiteral("no such row or no current field"));
            return;
        }
        writeRow(c, rowId, {{block->dbFieldName().trimmed(), a.value(2)}});
    });
}
