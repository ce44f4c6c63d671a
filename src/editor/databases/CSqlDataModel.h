#pragma once

#include <QSqlTableModel>
#include <QString>

#include <functional>

class CUndoCommand;

// The table "data" of a project database as the SQL designer's Data tab edits it: rows in "_id"
// order (the order the row commands count in), cell edits turned into undo commands that
// write the file, handed to `push`; nothing is ever submitted by the model itself.
class CSqlDataModel : public QSqlTableModel
{
    Q_OBJECT

public:
    using Push = std::function<void(CUndoCommand*)>;

    CSqlDataModel(QString databaseName, Push push, QObject* parent, QSqlDatabase database);

    QString databaseName() const { return m_databaseName; }

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    QString m_databaseName;
    Push m_push;
};
