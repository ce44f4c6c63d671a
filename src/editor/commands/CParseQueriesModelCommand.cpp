/*
 * Edits the project's list of Parse queries as undoable steps. A setter records one operation and
 * its data, and redo and undo look the model up afresh through the current project and switch on
 * that operation. Replacements go through an exchange that leaves the displaced value in the
 * command, while adding and removing rely on the row and the applied flag set by redo. Without a
 * project or model, both directions do nothing.
 */
#include "CParseQueriesModelCommand.h"

#include "CParseQueriesModel.h"
#include "CProject.h"
#include "EditorLogging.h"

#include <QDebug>

CParseQueriesModelCommand::CParseQueriesModelCommand(CUndoCommand* parent) : CUndoCommand(parent) {}

CParseQueriesModel* CParseQueriesModelCommand::model()
{
    CProject* project = CProject::instance();
    return project ? project->parseQueriesModel() : nullptr;
}

void CParseQueriesModelCommand::addItem(const CParseQuery& query)
{
    m_operation = Add;
    m_query = query;
}

void CParseQueriesModelCommand::setData(int row, int column, const QVariant& value)
{
    m_operation = SetDatum;
    m_row = row;
    m_column = column;
    m_value = value;
}

void CParseQueriesModelCommand::setItem(int row, const CParseQuery& query)
{
    m_operation = SetQuery;
    m_row = row;
    m_query = query;
}

void CParseQueriesModelCommand::removeRow(int row)
{
    m_operation = Remove;
    m_row = row;
}

void CParseQueriesModelCommand::swapData()
{
    CParseQueriesModel* queries = model();
    if (!queries)
        return;
    const QModelIndex cell = queries->index(m_row, m_column);
    if (!cell.isValid())
        return;
    const QVariant held = queries->data(cell, Qt::EditRole);
    // The held value changes hands only when the model takes the new one. With "a" in the model
    // and "b" here, redo leaves "b" there and "a" here, and undo swaps them back.
    if (queries->setData(cell, m_value, Qt::EditRole))
        m_value = held;
}

void CParseQueriesModelCommand::swapItem()
{
    CParseQueriesModel* queries = model();
    if (!queries || m_row < 0 || m_row >= queries->rowCount())
        return;
    const CParseQuery held = queries->queryAt(m_row);
    if (queries->setItem(m_query, m_row))
        m_query = held;
}

// Redo and undo of a replacement are the same exchange with the model.
void CParseQueriesModelCommand::exchange()
{
    if (m_operation == SetDatum)
        swapData();
    else
        swapItem();
}

void CParseQueriesModelCommand::redoImplementation()
{
    m_applied = false;
    CParseQueriesModel* queries = model();
    if (!queries)
        return;
    switch (m_operation) {
    case Add:
        // Undo removes this row, so the count must be read before the query is added: with three
        // queries it is 3.
        m_row = queries->rowCount();
        queries->addItem(m_query);
        m_applied = true;
        break;
    case SetDatum:
    case SetQuery:
        exchange();
        break;
    case Remove:
        if (m_row < 0 || m_row >= queries->rowCount()) {
            qCDebug(lcEditorCommands) << Q_FUNC_INFO << "No query at row" << m_row;
            return;
        }
        // The copy must be taken before the row goes, since undo inserts the query from here.
        m_query = queries->queryAt(m_row);
        m_applied = queries->removeRows(m_row, 1);
        break;
    default:
        break;
    }
}

void CParseQueriesModelCommand::undoImplementation()
{
    CParseQueriesModel* queries = model();
    if (!queries)
        return;
    switch (m_operation) {
    case Add:
        if (m_applied)
            queries->removeRows(m_row, 1);
        break;
    case SetDatum:
    case SetQuery:
        exchange();
        break;
    case Remove:
        if (m_applied)
            queries->insertItem(m_query, m_row);
        break;
    default:
        break;
    }
    // Lowered so that a second undo without a redo between neither removes nor inserts a row
    // again.
    m_applied = false;
}
