// A cell edit of a 200,000-row table through the table-data command: make it (which reads the
// old value), redo, undo and redo, each pass opening the checked connection and comparing the
// schema version. The floor runs the same UPDATE ... WHERE "_id" = ? three times through one
// prepared query on the same connection.
// Run: bench/bench_editor_sqldata

#include "CAppPaths.h"
#include "CSqlActionsProcessor.h"
#include "CSqlDataCommand.h"
#include "EditorBench.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int kRows = 200000;
const QString kName = QStringLiteral("bench-sqldata.sqlite");

// Made once: the benchmark functions run more than once, and a file replaced under an open
// connection turns it read-only.
void makeTable()
{
    static bool made = false;
    if (made)
        return;
    made = true;
    QDir().mkpath(CAppPaths::databasesPath());
    QFile::remove(CAppPaths::databasesPath() + kName);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-setup"));
        db.setDatabaseName(CAppPaths::databasesPath() + kName);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"name\" TEXT, "
                                  "\"n\" INTEGER)"));
        db.transaction();
        query.prepare(QStringLiteral("INSERT INTO \"data\" (\"name\", \"n\") VALUES (?, ?)"));
        for (int i = 0; i < kRows; ++i) {
            query.addBindValue(QStringLiteral("row %1").arg(i));
            query.addBindValue(i);
            query.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-setup"));
}

void BM_Floor(benchmark::State& state)
{
    makeTable();
    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(kName);
    QSqlQuery update(db);
    update.prepare(QStringLiteral("UPDATE \"data\" SET \"name\" = ? WHERE \"_id\" = ?"));
    int serial = 0;
    for (auto _ : state) {
        for (int pass = 0; pass < 3; ++pass) {
            update.bindValue(0, QStringLiteral("value %1").arg(++serial));
            update.bindValue(1, kRows / 2);
            if (!update.exec())
                state.SkipWithError(qPrintable(update.lastError().text()));
        }
    }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

void BM_CellEditUndoRedo(benchmark::State& state)
{
    makeTable();
    int serial = 0;
    for (auto _ : state) {
        CSqlDataCommand command(kName);
        command.setCell(kRows / 2, QStringLiteral("name"), QStringLiteral("value %1").arg(++serial));
        command.redo();
        command.undo();
        command.redo();
        if (command.isVoid())
            state.SkipWithError("the command was void");
    }
    QSqlQuery check(CSqlActionsProcessor::instance()->getDatabase(kName));
    check.exec(QStringLiteral("SELECT \"name\" FROM \"data\" WHERE \"_id\" = %1").arg(kRows / 2));
    if (!check.next() || check.value(0).toString() != QStringLiteral("value %1").arg(serial))
        state.SkipWithError("the edits did not reach the table");
}
BENCHMARK(BM_CellEditUndoRedo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return EditorBench::run(argc, argv, [] {
        CSqlActionsProcessor::instance()->removeConnections();
        QFile::remove(CAppPaths::databasesPath() + kName);
    });
}
