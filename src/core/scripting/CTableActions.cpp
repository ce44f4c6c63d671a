/*
 * Handles the script actions of a table block: selecting, filtering, sorting, removing and
 * converting rows. Handlers take the rows from the block's SQL model and keep the selection in the
 * delegate's properties hasSelection, currentIndex and currentRowId. A selection is a row
 * position, so actions that change which rows are shown, or their order, clear it afterwards. What
 * cannot be done is refused with a reason, and work on the drawn table goes through CScriptViews.
 */
#include "CTableActions.h"

#include "CBlock.h"
#include "CScriptViews.h"
#include "CDatabaseRows.h"
#include "CFieldNames.h"
#include "CGeneratedClass.h"
#include "CScriptActions.h"
#include "CSqlModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlRecord>

namespace {

using Context = CScriptActions::Context;
using A = CScriptActions;


void addTableAction(const char* name, A::Handler handler) { A::add(A::Content, CBlock::DelegateTable, QLatin1String(name), std::move(handler)); }

CSqlModel* rowsOf(const Context& context)
{
    auto* block = qobject_cast<CBlock*>(context.object);
    return block ? block->sqlModel() : nullptr;
}

// -1 stands for no selection; hasSelection decides, whatever currentIndex still holds.
int currentIndex(const Context& context)
{
    return context.delegate && context.delegate->property("hasSelection").toBool()
        ? context.delegate->property("currentIndex").toInt()
        : -1;
}

// Resets the three selection properties together and then raises the event, even when nothing was
// selected before.
void clearSelection(const Context& context)
{
    if (!context.delegate)
        return;
    context.delegate->setProperty("hasSelection", false);
    context.delegate->setProperty("currentIndex", -1);
    context.delegate->setProperty("currentRowId", QString());
    context.emitEvent("eventClearSelection");
}

// The one place that sets a selection, so index, flag and row id stay in step. A negative index
// clears it; an index past the end is refused and keeps the old one. In an empty table even index
// 0 is refused.
void select(const Context& context, int index)
{
    CSqlModel* rows = rowsOf(context);
    if (!rows || !context.delegate)
        return;
    if (index < 0) {
        clearSelection(context);
        return;
    }
    if (index >= rows->rowCount()) {
        context.refuse(QStringLiteral("the table has no such row"));
        return;
    }
    // Compared before the properties are overwritten. Going from row 1 to row 2 raises
    // eventItemIndex and eventItemValue; selecting row 2 again raises only eventItemValue.
    const bool changed = currentIndex(context) != index;
    context.delegate->setProperty("currentIndex", index);
    context.delegate->setProperty("hasSelection", true);
    context.delegate->setProperty("currentRowId", rows->rowId(index));
    if (changed)
        context.emitEvent("eventItemIndex");
    context.emitEvent("eventItemValue");
}

// The column of the block's rows that a script's field name means; empty when none.
QString column(CSqlModel* rows, const QString& field)
{
    // An exact match goes first, so that of two columns differing only in case the one asked for
    // is found. The model's own spelling is returned, and that is what callers put into the SQL.
    const QStringList names = rows->columnNames();
    if (names.contains(field))
        return field;
    for (const QString& name : names) {
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

// The comparison operators a custom filter may use, in their canonical spelling.
QString comparison(const QString& text)
{
    static const QStringList allowed{QStringLiteral("="),  QStringLiteral("!="), QStringLiteral("<>"),
                                     QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("<="),
                                     QStringLiteral(">="), QStringLiteral("LIKE"), QStringLiteral("NOT LIKE")};
    // Blanks and case are evened out before the look-up: " not  like " becomes "NOT LIKE". An
    // operator cannot be bound as a value and goes into the SQL as text, so only listed ones are
    // let through.
    const QString canonical = text.simplified().toUpper();
    return allowed.contains(canonical) ? canonical : QString();
}

// The op is pasted into the condition, so callers must pass a literal or a result of comparison().
void filter(const Context& context, const QString& op, const QString& field, const QVariant& value)
{
    CSqlModel* rows = rowsOf(context);
    if (!rows)
        return;
    const QString name = column(rows, field);
    if (name.isEmpty()) {
        context.refuse(QStringLiteral("the table has no such field"));
        return;
    }
    // The value is bound to the "?" and never becomes part of the SQL text. Both places are filled
    // by one arg() call, so a column name containing "%2" is not expanded again.
    rows->setFilter(QStringLiteral("%1 %2 ?").arg(CFieldNames::quote(name), op), {value});
    // The old index may now point at a different row or past the end.
    clearSelection(context);
}

// A negative argument means the selected row, while a missing one reads as 0, the first row. The
// result is still -1 when nothing is selected, so callers check the range.
int rowArgument(const Context& context, const QVariant& value)
{
    const int row = value.toInt();
    return row < 0 ? currentIndex(context) : row;
}

void convert(const Context& context, const char* property, const QString& text)
{
    context.delegate->setProperty(property, text);
    context.emitEvent("eventConvertEnd");
}

// A null number from the database would read as "0" through toString(), so null cells are turned
// into empty text first.
QString cellText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

} // namespace

void CTableActions::registerHandlers()
{
    addTableAction("actionSetRow", [](const Context& c, const QVariantList& a) { select(c, a.value(0).toInt()); });
    addTableAction("actionNextIndex", [](const Context& c, const QVariantList&) {
        CSqlModel* rows = rowsOf(c);
        // Without a selection this is -1 + 1 = 0, so the first call selects the first row. In a
        // table of 5 rows with row 4 selected, 5 is refused and the selection stays.
        const int next = currentIndex(c) + 1;
        if (rows && next >= rows->rowCount())
            c.refuse(QStringLiteral("no next row"));
        else
            select(c, next);
    });
    addTableAction("actionPrevIndex", [](const Context& c, const QVariantList&) {
        const int previous = currentIndex(c) - 1;
        // Checked here because select() would take -1 as a request to clear the selection. With no
        // selection the value is -2 and is refused as well.
        if (previous < 0)
            c.refuse(QStringLiteral("no previous row"));
        else
            select(c, previous);
    });
    addTableAction("actionSetRowId", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        if (!rows)
            return;
        const QString id = a.value(0).toString().trimmed();
        for (int row = 0; row < rows->rowCount(); ++row) {
            // A blank id must not match a row whose own id is empty; it runs through the loop and
            // is refused below.
            if (!id.isEmpty() && rows->rowId(row) == id) {
                select(c, row);
                return;
            }
        }
        c.refuse(QStringLiteral("the table has no such row"));
    });
    addTableAction("actionClearSelection", [](const Context& c, const QVariantList&) { clearSelection(c); });
    addTableAction("actionClearCache", [](const Context& c, const QVariantList&) { CScriptViews::call(c, "clearCache"); });
    addTableAction("actionTableRepaint", [](const Context& c, const QVariantList&) {
        // The model is refreshed before the views are called. This happens even when no view shows
        // the table, in which case the call below then refuses.
        if (CSqlModel* rows = rowsOf(c))
            rows->refresh();
        CScriptViews::call(c, "tableRepaint");
    });
    addTableAction("actionScrollToIndex", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        const int index = a.value(0).toInt();
        // Only the range is checked here; scrolling leaves the selection as it is.
        if (rows && (index < 0 || index >= rows->rowCount()))
            c.refuse(QStringLiteral("the table has no such row"));
        else
            CScriptViews::call(c, "scrollToIndex", {index});
    });
    addTableAction("actionFilter", [](const Context& c, const QVariantList& a) {
        filter(c, QStringLiteral("="), a.value(0).toString(), a.value(1).toString());
    });
    // The operator comes first here, then field and value, whereas actionFilter starts with the
    // field.
    addTableAction("actionFilterCustom", [](const Context& c, const QVariantList& a) {
        const QString op = comparison(a.value(0).toString());
        if (op.isEmpty()) {
            c.refuse(QStringLiteral("unknown comparison operator"));
            return;
        }
        filter(c, op, a.value(1).toString(), a.value(2).toString());
    });
    addTableAction("actionFilterSql", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        const QString where = a.value(0).toString().trimmed();
        if (!rows)
            return;
        // An empty condition is a request to show all rows again, not an error.
        if (where.isEmpty()) {
            rows->clearFilter();
            clearSelection(c);
            return;
        }
        // The script's condition is used as written, with no bound values, so whether it is usable
        // shows only after the model has run it.
        rows->setFilter(where, {});
        // A refused run keeps the rows it had, so its reason tells, not an emptied table.
        if (!rows->queryError().isEmpty() || rows->columnNames().isEmpty() || rows->lastError().isValid()) {
            // The refused condition is dropped; a filter set earlier is not put back.
            rows->clearFilter();
            c.refuse(QStringLiteral("the condition is not a valid read-only filter"));
            return;
        }
        clearSelection(c);
    });
    addTableAction("actionSort", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        if (!rows)
            return;
        const QString name = column(rows, a.value(0).toString());
        if (name.isEmpty()) {
            c.refuse(QStringLiteral("the table has no such field"));
            return;
        }
        // A column name cannot be bound as a value, so the name found by column() is quoted into
        // the order text; the second argument picks ascending when true.
        rows->setOrder(CFieldNames::quote(name) + (A::toBool(a.value(1)) ? QStringLiteral(" ASC") : QStringLiteral(" DESC")));
        clearSelection(c);
    });
    addTableAction("actionClearFilter", [](const Context& c, const QVariantList&) {
        if (CSqlModel* rows = rowsOf(c)) {
            rows->clearFilter();
            clearSelection(c);
        }
    });
    addTableAction("actionRemoveCurrent", [](const Context& c, const QVariantList&) {
        CSqlModel* rows = rowsOf(c);
        // Without a selection rowId is asked for row -1, and the refusal below rests on it giving
        // an empty id.
        const QString id = rows ? rows->rowId(currentIndex(c)) : QString();
        if (id.isEmpty()) {
            c.refuse(QStringLiteral("no row is selected"));
            return;
        }
        QString error;
        // The row is removed by its id, not its position, in the database that the model names.
        if (!CDatabaseRows(rows->databaseName()).remove({id}, &error)) {
            c.refuse(error);
            return;
        }
        clearSelection(c);
    });
    addTableAction("actionRemoveFilteredRows", [](const Context& c, const QVariantList&) {
        CSqlModel* rows = rowsOf(c);
        if (!rows)
            return;
        // Without a filter the rows shown are all rows; that removal is RemoveAllRows' job.
        if (!rows->isFiltered()) {
            c.refuse(QStringLiteral("no filter is set"));
            return;
        }
        // The ids are collected first and removed in one call, so the positions cannot shift while
        // the loop runs. Rows without an id cannot be named to remove() and are left out.
        QVariantList ids;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QString id = rows->rowId(row);
            if (!id.isEmpty())
                ids.append(id);
        }
        QString error;
        // An empty list stops the condition before remove() is called; the reason is then chosen
        // by the same test.
        if (ids.isEmpty() || !CDatabaseRows(rows->databaseName()).remove(ids, &error)) {
            c.refuse(ids.isEmpty() ? QStringLiteral("no row matches the filter") : error);
            return;
        }
        clearSelection(c);
    });
    addTableAction("actionRowToString", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        const int row = rowArgument(c, a.value(0));
        if (!rows || row < 0 || row >= rows->rowCount()) {
            c.refuse(QStringLiteral("the table has no such row"));
            return;
        }
        const QSqlRecord record = rows->record(row);
        // Null cells stay in as empty texts to keep the positions: 7, null and Rome joined with
        // ";" give "7;;Rome".
        QStringList cells;
        for (int i = 0; i < record.count(); ++i)
            cells.append(cellText(record.value(i)));
        convert(c, "rowString", cells.join(a.value(1).toString()));
    });
    addTableAction("actionRowToJson", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        const int row = rowArgument(c, a.value(0));
        if (!rows || row < 0 || row >= rows->rowCount()) {
            c.refuse(QStringLiteral("the table has no such row"));
            return;
        }
        const QSqlRecord record = rows->record(row);
        const QStringList names = rows->columnNames();
        QJsonObject object;
        // The model's column name is the key, with the record's field name as fallback when the
        // list is shorter. Keys are unique in a JSON object, so of two columns with the same name
        // the later one remains.
        for (int i = 0; i < record.count(); ++i)
            object.insert(names.value(i, record.fieldName(i)), QJsonValue::fromVariant(record.value(i)));
        convert(c, "rowJson", QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
    });
    addTableAction("actionColumnToString", [](const Context& c, const QVariantList& a) {
        CSqlModel* rows = rowsOf(c);
        const int columnIndex = a.value(0).toInt();
        // The column is given by its position from 0, not by name; a missing argument means the
        // first column.
        if (!rows || columnIndex < 0 || columnIndex >= rows->columnNames().size()) {
            c.refuse(QStringLiteral("the table has no such column"));
            return;
        }
        QStringList cells;
        // Goes over the rows the model holds now, so a filter and a sort order show in the result.
        // An empty table gives an empty text, not a refusal.
        for (int row = 0; row < rows->rowCount(); ++row)
            cells.append(cellText(rows->record(row).value(columnIndex)));
        convert(c, "columnString", cells.join(a.value(1).toString()));
    });
    addTableAction("actionAddInstance", [](const Context& c, const QVariantList&) {
        // A count not set yet reads as 0, so the first call stores 1.
        if (c.delegate)
            c.delegate->setProperty("tableInstanceCount", c.delegate->property("tableInstanceCount").toInt() + 1);
    });
}
