#pragma once

#include "CDatabaseInfo.h"
#include "CoreExport.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class CBase;
class CDatabasesModel;
class CPlayJournal;

// The databases of the open project: their records (through the open magazine's
// CDatabasesModel) and their SQLite connections.
//
// A database is the file CAppPaths::databasesPath() + name, where name is the record's
// cachedFile (the value of CBlock::database()); the read-write connection is named by that
// full path, the read-only one by the full path followed by "?ro". Names that would leave
// the databases folder are refused. Missing files are never created by opening.
//
// GUI thread only (Qt's connections belong to the thread that made them).
class QUILLORA_CORE_EXPORT CSqlActionsProcessor : public QObject
{
    Q_OBJECT

public:
    using DatabaseInfo = CDatabaseInfo;

    static CSqlActionsProcessor* m_instance;
    // The processor, created on first use when the controller has not made one.
    static CSqlActionsProcessor* instance();

    explicit CSqlActionsProcessor(QObject* parent = nullptr);
    ~CSqlActionsProcessor() override;

    // The open project's records, in model row order.
    QList<DatabaseInfo> databases() const;
    // Sets the record's sourceIsFolder, appends it to the open project's model unless its
    // file is listed already, and opens its connection. The object is only logged.
    void registerDatabase(DatabaseInfo& info, CBase* object);
    // The open project's databases model; null without an open project.
    CDatabasesModel* databasesModel() const;

    // The opened read-write connection of a database (journal mode DELETE); an invalid
    // connection for an unsafe name or a missing file.
    QSqlDatabase getDatabase(const QString& name);
    // The opened read-only connection of a database, on which ATTACH is disabled.
    QSqlDatabase getReadOnlyDatabase(const QString& name);
    // A display text of a database for tooltips: its name, the source, the row count.
    // Empty for a database the open project does not list.
    QString getDatabaseInfo(const QString& db) const;
    // Records that the author changed the database: its record's hash becomes `hash`, or
    // the MD5 of the file when `hash` is empty.
    void checkDatabaseHash(const QString& db, const QString& hash);

    // Closes and removes every connection on the databases folder (read-only ones included)
    // after clearing the CSqlModels on them. Runs before the cache is emptied and when the
    // open project is reset, so that a file deleted and made again is never reached through
    // a connection that still holds the old one.
    void removeConnections();
    // Opens the connections of the open project's databases again (after a load) and has
    // the result models on them run their queries again.
    void registerProjectDatabases();

    // The full path of a database, empty for an unsafe name.
    static QString databaseFilePath(const QString& name);
    static QString connectionName(const QString& name);
    static QString readOnlyConnectionName(const QString& name);
    // The number of rows of the table "data"; -1 when it cannot be read.
    int rowCount(const QString& name);

private:
    // Copies a database file the first time play opens it for writing, and puts the copy back
    // when play ends.
    static void keepForRestore(CPlayJournal* journal, const QString& path);
};
