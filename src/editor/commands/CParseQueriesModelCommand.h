#pragma once

#include "CParseQuery.h"
#include "CUndoCommand.h"

#include <QVariant>

class CParseQueriesModel;

// Adds, replaces, changes one datum of, or removes a saved Parse query of the project. Redo and
// undo of a change are the same exchange, so the command always holds what the model does
// not. A row outside the list does nothing either way.
class CParseQueriesModelCommand : public CUndoCommand
{
public:
    enum Operation { Add = 0, SetDatum = 1, SetQuery = 2, Remove = 3 };

    explicit CParseQueriesModelCommand(CUndoCommand* parent = nullptr);

    void addItem(const CParseQuery& query);
    void setData(int row, int column, const QVariant& value);
    void setItem(int row, const CParseQuery& query);
    void removeRow(int row);

    void swapData();
    void swapItem();
    static CParseQueriesModel* model();

    int operation() const { return m_operation; }
    int row() const { return m_row; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    void exchange();

    CParseQuery m_query;
    QVariant m_value;
    int m_row = -1;
    int m_column = -1;
    int m_operation = Add;
    bool m_applied = false;
};
