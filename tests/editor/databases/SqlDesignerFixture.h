/*
 * Builds two SQLite files on disk, registers them with a new project and tears everything down
 * again, so that each fixture object starts from known rows. The files are written over a
 * short-lived connection of their own, while the reading helpers go through the connection that
 * CSqlActionsProcessor hands out. The block starts without a data source; a test calls bind() to
 * point it at the filled database, then compares count() or table() before and after its steps.
 */
#pragma once

#include "FakeEditor.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CDatabasesModel.h"
#include "CFormSqlSettings.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSqlActionsProcessor.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QString>

#include <memory>

// The open project with a registered database "fixture.sqlite" ("Fixture") whose table "data"
// has the fields name, n, we"ird and "User name" and `rows` rows ("r1", 1 ...), a second empty
// database "empty.sqlite", and a page with one table block; the editor services are a
// FakeEditor whose stack receives the commands that reach the editor.
struct SqlDesignerFixture
{
    explicit SqlDesignerFixture(int rows = 3) : project(std::make_unique<CProject>(nullptr, true))
    {
        IEditor::instance = &editor;
        CSqlActionsProcessor::instance();
        QDir().mkpath(CAppPaths::databasesPath());
        write(QStringLiteral("fixture.sqlite"), rows);
        write(QStringLiteral("empty.sqlite"), 0);
        CDatabasesModel* databases = project->magazine()->databasesModel();
        databases->registerDatabase(record(QStringLiteral("Fixture"), QStringLiteral("fixture.sqlite")));
        databases->registerDatabase(record(QStringLiteral("Empty"), QStringLiteral("empty.sqlite")));
        page = new CPage(QStringLiteral("Data page"));
        project->magazine()->insertChild(page, -1);
        block = new CBlock(CBlock::DelegateTable, page);
    }

    ~SqlDesignerFixture()
    {
        // The order matters: the stack's commands go while the project still exists, and the
        // connections close before the files are removed, since an open file cannot be deleted on
        // every platform.
        editor.stack.clear();
        project.reset();
        CSqlActionsProcessor::instance()->removeConnections();
        QFile::remove(CAppPaths::databasesPath() + QStringLiteral("fixture.sqlite"));
        QFile::remove(CAppPaths::databasesPath() + QStringLiteral("empty.sqlite"));
        IEditor::instance = nullptr;
    }

    static CDatabaseInfo record(const QString& name, const QString& file)
    {
        CDatabaseInfo info;
        info.name = name;
        info.cachedFile = file;
        return info;
    }

    static void write(const QString& file, int rows)
    {
        const QString connection = QStringLiteral("fixture-setup");
        {
            // The inner scope ends the life of `db` and `query` before removeDatabase(), which Qt
            // requires to find the connection no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(CAppPaths::databasesPath() + file);
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"name\" TEXT, "
                                      "\"n\" INTEGER, \"we\"\"ird\" TEXT, \"User name\" TEXT)"));
            // One transaction around the inserts spares SQLite a commit for each row.
            db.transaction();
            for (int i = 1; i <= rows; ++i) {
                query.prepare(QStringLiteral("INSERT INTO \"data\" (\"name\", \"n\") VALUES (?, ?)"));
                query.addBindValue(QStringLiteral("r%1").arg(i));
                query.addBindValue(i);
                query.exec();
            }
            db.commit();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    // The block reads the fixture database through `query`.
    void bind(const QString& query = QString())
    {
        block->setDataSourceType(CBlock::DataSourceSql);
        block->setDatabase(QStringLiteral("fixture.sqlite"));
        block->setSqlQuery(query);
    }

    // Steps through the result, because the SQLite driver does not report its size. The return
    // value is the number of result rows, so a "SELECT COUNT(*)" gives 1; a query that fails gives
    // -1, which tells it from an empty result.
    int count(const QString& sql)
    {
        QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(QStringLiteral("fixture.sqlite")));
        if (!query.exec(sql))
            return -1;
        int rows = 0;
        while (query.next())
            ++rows;
        return rows;
    }

    // Every row of the fixture database's table, in "_id" order, as text.
    QString table()
    {
        QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(QStringLiteral("fixture.sqlite")));
        if (!query.exec(QStringLiteral("SELECT * FROM data ORDER BY _id")))
            return QStringLiteral("unreadable");
        QStringList rows;
        while (query.next()) {
            QStringList cells;
            // NULL reads as empty text, so the first row as written comes out as "1,r1,1,,".
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            rows << cells.join(QLatin1Char(','));
        }
        return rows.join(QLatin1Char(';'));
    }

    // Declared before `project`, so it is constructed first and outlives it.
    FakeEditor editor;
    std::unique_ptr<CProject> project;
    CPage* page = nullptr;
    CBlock* block = nullptr;
};
