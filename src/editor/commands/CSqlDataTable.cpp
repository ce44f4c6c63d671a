#include "CSqlDataTable.h"

#include "CFieldNames.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"

#include <QDebug>
#include <QSqlQuery>
#include <QSqlRecord>

namespace CSqlDataTable {

QSqlDatabase open(const QString& databaseName, const char* caller)
{
    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(databaseName);
    if (!db.isValid() || !db.isOpen()) {
        qWarning() << caller << "The database cannot be opened:" << databaseName;
        return QSqlDatabase();
    }
    return db;
}

qint64 schemaVersion(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA schema_version")) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

bool hasRowIds(QSqlDatabase& db)
{
    return db.record(QStringLiteral("data")).contains(CFieldNames::rowIdName());
}

QSqlDatabase openUnchanged(const QString& databaseName, qint64 version, const char* caller)
{
    QSqlDatabase db = open(databaseName, caller);
    if (!db.isValid())
        return db;
    if (schemaVersion(db) != version) {
        qWarning() << caller << "The table was recreated since the change was made:" << databaseName;
        return QSqlDatabase();
    }
    return db;
}

void announce(const QString& databaseName)
{
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(databaseName),
                                                      QStringLiteral("data"));
}

} // namespace CSqlDataTable
