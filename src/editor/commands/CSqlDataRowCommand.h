#pragma once

#include "CUndoCommand.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QString>

// Inserts an empty row into, or deletes a row from, the table "data" of a project database.
// Rows are held by their "_id": a deletion saves the whole record and its undo puts it back
// with the same "_id"; an insertion keeps the "_id" it got and a later redo inserts that "_id"
// again. A failed insertion, a table without "_id" or a table recreated since the command was
// made leave the command void.
class CSqlDataRowCommand : public CUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(CSqlDataRowCommand)

public:
    explicit CSqlDataRowCommand(QString databaseName, CUndoCommand* parent = nullptr);

    void insertRow();
    // A row that was inserted already (a row written from raw text): the first redo keeps it,
    // undo deletes it and a later redo puts it back with its values.
    void insertedRow(qint64 rowId);
    // The row-th record in "_id" order, resolved now.
    void removeRow(int row);
    // Inserts (true) or deletes (false) the command's record; true when the table changed.
    bool updateDatabase(bool insert);

    bool isVoid() const { return m_void; }
    bool isInsertion() const { return m_insertion; }
    qint64 rowId() const { return m_rowId; }

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    bool prepare();
    bool insertRecord();
    bool deleteRecord();

    QString m_databaseName;
    bool m_insertion = false;
    qint64 m_rowId = -1;
    QSqlRecord m_saved;
    qint64 m_schemaVersion = -1;
    bool m_void = true;
    bool m_applied = false;
    bool m_inPlace = false;
};
