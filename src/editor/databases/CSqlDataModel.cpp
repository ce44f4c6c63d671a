#include "CSqlDataModel.h"

#include "CFieldNames.h"
#include "CSqlDataCommand.h"

CSqlDataModel::CSqlDataModel(QString databaseName, Push push, QObject* parent, QSqlDatabase database)
    : QSqlTableModel(parent, database), m_databaseName(std::move(databaseName)), m_push(std::move(push))
{
    setEditStrategy(QSqlTableModel::OnManualSubmit);
    setTable(QStringLiteral("data"));
    const int rowIdColumn = fieldIndex(CFieldNames::rowIdName());
    if (rowIdColumn >= 0)
        setSort(rowIdColumn, Qt::AscendingOrder);
}

// The command writes the file; the model only keeps the value in its cache for the view until
// the next refresh reads the table again.
bool CSqlDataModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role == Qt::EditRole && index.isValid() && m_push) {
        auto* command = new CSqlDataCommand(m_databaseName);
        command->setText(tr("Change table data value."));
        command->setValue(index, value);
        m_push(command);
    }
    return QSqlTableModel::setData(index, value, role);
}
