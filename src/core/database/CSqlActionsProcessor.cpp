/*
 * Opens, reuses and closes the SQLite connections of the open project's databases, and answers
 * questions about their records. A name is first turned into a path inside the databases folder,
 * and connections are then shared through Qt's registry under names built from that folder.
 * Writing goes through one connection per database and counting through a separate read-only one.
 * During play the file is copied before the writing connection is handed out. Replacing files
 * needs a fixed order: remove the connections, change the files, then register the databases
 * again.
 */
#include "CSqlActionsProcessor.h"

#include "CAppPaths.h"
#include "CBase.h"
#include "CDatabasesModel.h"
#include "CMagazine.h"
#include "CoreLogging.h"
#include "CPlayJournal.h"
#include "CProject.h"
#include "CSqlModel.h"
#include "CSqlUpdateInformator.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

CSqlActionsProcessor* CSqlActionsProcessor::m_instance = nullptr;

namespace {

// Keeps the two connections of one file apart in Qt's registry. As a suffix it leaves the folder
// at the front, which is how removeConnections() finds both.
const QLatin1String kReadOnlySuffix("?ro");
const QLatin1String kDriver("QSQLITE");

// Stops a read-only connection from reaching other files through ATTACH.
void forbidAttach(const QSqlDatabase& db)
{
    // The handle is an untyped QVariant, so its type name is checked before the cast; for another
    // type the cast would read a wrong pointer.
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    if (connection)
        sqlite3_limit(connection, SQLITE_LIMIT_ATTACHED, 0);
}

} // namespace

CSqlActionsProcessor::CSqlActionsProcessor(QObject* parent) : QObject(parent) { m_instance = this; }

CSqlActionsProcessor::~CSqlActionsProcessor()
{
    // Cleared only by the current instance, so destroying an older processor does not unset a
    // newer one.
    if (m_instance == this)
        m_instance = nullptr;
}

CSqlActionsProcessor* CSqlActionsProcessor::instance()
{
    // The constructor stores itself in m_instance, so the result of new is not needed here. The
    // application object becomes the parent and deletes the processor.
    if (!m_instance)
        new CSqlActionsProcessor(QCoreApplication::instance());
    return m_instance;
}

CDatabasesModel* CSqlActionsProcessor::databasesModel() const
{
    // Looked up on every call and not stored, so after another project is opened the next call
    // works with its model.
    CProject* project = CProject::instance();
    CMagazine* magazine = project ? project->magazine() : nullptr;
    return magazine ? magazine->databasesModel() : nullptr;
}

QList<CSqlActionsProcessor::DatabaseInfo> CSqlActionsProcessor::databases() const
{
    const CDatabasesModel* model = databasesModel();
    return model ? model->databases() : QList<DatabaseInfo>();
}

QString CSqlActionsProcessor::databaseFilePath(const QString& name)
{
    return CAppPaths::resolveIn(CAppPaths::databasesPath(), name);
}

QString CSqlActionsProcessor::connectionName(const QString& name) { return CAppPaths::databasesPath() + name; }

QString CSqlActionsProcessor::readOnlyConnectionName(const QString& name) { return connectionName(name) + kReadOnlySuffix; }

void CSqlActionsProcessor::registerDatabase(DatabaseInfo& info, CBase* object)
{
    if (databaseFilePath(info.cachedFile).isEmpty()) {
        qWarning() << "CSqlActionsProcessor: refused to register a database named" << info.cachedFile;
        return;
    }
    info.sourceIsFolder = !info.sourcePath.isEmpty() && QFileInfo(info.sourcePath).isDir();
    qCDebug(lcDatabase) << "CSqlActionsProcessor: register database" << info.cachedFile << "for"
             << (object ? QStringLiteral("object %1").arg(object->id()) : QStringLiteral("no object"));
    if (CDatabasesModel* model = databasesModel())
        model->registerDatabase(info);
    // The returned handle is dropped on purpose: the connection stays open in Qt's registry under
    // its name, and later calls find it there.
    getDatabase(info.cachedFile);
}

QSqlDatabase CSqlActionsProcessor::getDatabase(const QString& name)
{
    const QString path = databaseFilePath(name);
    if (path.isEmpty()) {
        qWarning() << "CSqlActionsProcessor: no database may be named" << name;
        return QSqlDatabase();
    }
    // Must come before the lookup of an existing connection. One opened before play began would
    // otherwise be returned without the file having been copied.
    if (CPlayJournal* journal = CPlayJournal::recording())
        keepForRestore(journal, path);
    const QString connection = connectionName(name);
    if (QSqlDatabase::contains(connection))
        return QSqlDatabase::database(connection, true);
    // SQLite creates a missing file when it opens it for writing, so the file has to be tested
    // first.
    if (!QFileInfo(path).isFile()) {
        qWarning() << "CSqlActionsProcessor: the database file" << name << "does not exist";
        return QSqlDatabase();
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection);
    db.setDatabaseName(path);
    if (!db.open()) {
        qWarning() << "CSqlActionsProcessor: cannot open" << name << ":" << db.lastError().text();
        // The connection is returned unopened, and its name stays registered; the next call finds
        // it there and tries to open it again.
        return db;
    }
    // A file may arrive in WAL mode; the project keeps every database in one file.
    QSqlQuery pragma(db);
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=DELETE")))
        qWarning() << "CSqlActionsProcessor: cannot set the journal mode of" << name << ":" << pragma.lastError().text();
    return db;
}

void CSqlActionsProcessor::keepForRestore(CPlayJournal* journal, const QString& path)
{
    // Every write reaches a database through its read-write connection, so a copy taken when
    // play first opens it holds the rows the author left.
    journal->note(QStringLiteral("database:") + path, [journal, path]() -> CPlayJournal::Restorer {
        // An empty restorer means there is nothing to put back: the file does not exist, or no
        // copy could be made.
        if (!QFileInfo(path).isFile())
            return {};
        const QString folder = journal->scratchFolder();
        // A fresh UUID as the name keeps copies in the shared scratch folder from colliding.
        const QString copy = folder.isEmpty() ? QString() : QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        if (copy.isEmpty() || !QFile::copy(path, copy)) {
            qWarning() << "CSqlActionsProcessor: cannot keep a copy of" << QFileInfo(path).fileName()
                       << "while the project plays; its changes stay";
            return {};
        }
        // Both paths are captured by value, because the restorer runs long after this method has
        // returned.
        return [path, copy] {
            CSqlActionsProcessor* processor = CSqlActionsProcessor::instance();
            // No connection may hold the played file while it is replaced.
            processor->removeConnections();
            // The copy is first written beside the database under another name. The played file is
            // removed only once that has succeeded, so a failed copy leaves it in place.
            const QString staged = path + QStringLiteral(".restore");
            // QFile::copy() does not overwrite, so a file left from an earlier attempt would make
            // it fail. QFile::rename() does not either, which is why path is removed before it.
            QFile::remove(staged);
            if (!QFile::copy(copy, staged) || !QFile::remove(path) || !QFile::rename(staged, path))
                qWarning() << "CSqlActionsProcessor: cannot put back" << QFileInfo(path).fileName();
            // Runs even when the file could not be put back, since the connections removed above
            // are needed again either way.
            processor->registerProjectDatabases();
        };
    });
}

QSqlDatabase CSqlActionsProcessor::getReadOnlyDatabase(const QString& name)
{
    const QString path = databaseFilePath(name);
    if (path.isEmpty()) {
        qWarning() << "CSqlActionsProcessor: no database may be named" << name;
        return QSqlDatabase();
    }
    const QString connection = readOnlyConnectionName(name);
    if (QSqlDatabase::contains(connection))
        return QSqlDatabase::database(connection, true);
    if (!QFileInfo(path).isFile())
        return QSqlDatabase();
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, connection);
    db.setDatabaseName(path);
    // Connect options take effect only when set before open().
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        qWarning() << "CSqlActionsProcessor: cannot open" << name << "for reading:" << db.lastError().text();
        return db;
    }
    forbidAttach(db);
    return db;
}

int CSqlActionsProcessor::rowCount(const QString& name)
{
    // Counting over the read-only connection does not pass through getDatabase(), so it never
    // causes a copy for play.
    QSqlDatabase db = getReadOnlyDatabase(name);
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    // A missing table "data" fails here and gives -1, so 0 always means a table that is there but
    // empty.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM \"data\"")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString CSqlActionsProcessor::getDatabaseInfo(const QString& db) const
{
    const CDatabasesModel* model = databasesModel();
    const int row = model ? model->databaseInfoIndex(db) : -1;
    if (row < 0)
        return QString();
    const QString name = model->index(row, CDatabasesModel::ColumnName).data().toString();
    const QString source = model->index(row, CDatabasesModel::ColumnSource).data().toString();
    const QVariant rows = model->index(row, CDatabasesModel::ColumnRows).data();
    // The parts are put on lines of their own, such as "Sales", then the source, then "12 row(s)".
    // Without a name the file name stands in; an empty source or an unknown (negative) row count
    // leaves its line out.
    QString text = name.isEmpty() ? db : name;
    if (!source.isEmpty())
        text += QStringLiteral("\n") + source;
    if (rows.isValid() && rows.toInt() >= 0)
        text += QStringLiteral("\n") + tr("%n row(s)", nullptr, rows.toInt());
    return text;
}

void CSqlActionsProcessor::checkDatabaseHash(const QString& db, const QString& hash)
{
    CDatabasesModel* model = databasesModel();
    const int row = model ? model->databaseInfoIndex(db) : -1;
    if (row < 0)
        return;
    QString value = hash;
    if (value.isEmpty()) {
        QFile file(databaseFilePath(db));
        if (file.open(QIODevice::ReadOnly)) {
            // The file is hashed as a stream, so a large database is not loaded into memory. If it
            // cannot be opened, the value stays empty and is stored as such.
            QCryptographicHash md5(QCryptographicHash::Md5);
            md5.addData(&file);
            value = QString::fromLatin1(md5.result().toHex());
        }
    }
    model->setHash(row, value);
}

void CSqlActionsProcessor::removeConnections()
{
    const QString prefix = CAppPaths::databasesPath();
    // Goes first, because a query still alive in a model would keep using a connection that is
    // being removed.
    CSqlModel::releaseConnections(prefix);
    const QStringList names = QSqlDatabase::connectionNames();
    for (const QString& name : names) {
        // Connections elsewhere in the program do not begin with the databases folder and are left
        // alone.
        if (!name.startsWith(prefix))
            continue;
        {
            // The handle lives in its own block, because removeDatabase() needs every QSqlDatabase
            // copy of the connection to be gone. The false keeps a closed connection from being
            // opened just to close it.
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Counts remembered by the model may describe files that are about to be replaced.
    if (CDatabasesModel* model = databasesModel())
        model->forgetRowCounts();
}

void CSqlActionsProcessor::registerProjectDatabases()
{
    const QList<DatabaseInfo> records = databases();
    for (const DatabaseInfo& info : records) {
        if (info.cachedFile.isEmpty())
            continue;
        getDatabase(info.cachedFile);
        // Announced after the connection is open, so that whoever reacts by querying again finds
        // it ready.
        CSqlUpdateInformator::instance()->setTableChanged(connectionName(info.cachedFile), QStringLiteral("data"));
    }
}
