/*
 * Gives the table-data commands a checked connection and decides whether the table they were made
 * for is still the same. The test compares schema versions after passing them through a map,
 * shared by the whole process, which sameTableAs fills and openUnchanged reads.
 */
#include "CSqlDataTable.h"

#include "CFieldNames.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"

#include <QDebug>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Per database: a schema version reached by putting a table back, and the version it stands for.
QHash<QString, QHash<qint64, qint64>>& restoredVersions()
{
    static QHash<QString, QHash<qint64, qint64>> versions;
    return versions;
}

qint64 standsFor(const QString& databaseName, qint64 version)
{
    // value() adds no entry for an unknown database, and a version without an entry stands for
    // itself.
    return restoredVersions().value(databaseName).value(version, version);
}

} // namespace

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
    // Both sides are translated, so commands made before and after a table was put back are both
    // accepted.
    if (standsFor(databaseName, schemaVersion(db)) != standsFor(databaseName, version)) {
        qWarning() << caller << "The table was recreated since the change was made:" << databaseName;
        return QSqlDatabase();
    }
    return db;
}

void sameTableAs(QSqlDatabase& db, const QString& databaseName, qint64 version)
{
    const qint64 now = schemaVersion(db);
    // Stores the root version, so one lookup is enough. If version 7 stands for 5 and the table
    // made for 7 is put back at version 9, the entry is 9 to 5, not 9 to 7. Versions of -1 are
    // unreadable and are not recorded.
    if (now >= 0 && version >= 0 && now != version)
        restoredVersions()[databaseName].insert(now, standsFor(databaseName, version));
}

void announce(const QString& databaseName)
{
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(databaseName),
                                                      QStringLiteral("data"));
}

} // namespace CSqlDataTable
