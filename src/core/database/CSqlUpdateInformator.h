#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QString>

// Spreads the news that a table of a project database changed, so that every result model
// on that database runs its query again. Works without the controller.
class QUILLORA_CORE_EXPORT CSqlUpdateInformator : public QObject
{
    Q_OBJECT

public:
    // Created on first use; lives as long as the application (or the process without one).
    static CSqlUpdateInformator* instance();

    // `databaseName` is the full path of the database file, which is also the name of its
    // connection (CAppPaths::databasesPath() followed by the database's file name).
    void setTableChanged(const QString& databaseName, const QString& tableName);

signals:
    void tableChanged(const QString& databaseName, const QString& tableName);

private:
    explicit CSqlUpdateInformator(QObject* parent);
};
