#include "CAppPaths.h"
#include "CBase.h"
#include "CBlockHash.h"
#include "CCacheController.h"
#include "CCacheJobs.h"
#include "CDatabasesModel.h"
#include "CMagazine.h"
#include "CModelReader.h"
#include "CPage.h"
#include "CProject.h"
#include "CResourceManager.h"
#include "CSqlActionsProcessor.h"
#include "CVariables.h"
#include "CXmlData.h"
#include "HostileModels.h"
#include "MachineStalls.h"
#include "PendingOperation.h"
#include "ProcessCost.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#include <sys/resource.h>

namespace {

QByteArray modelXml(int format = 17, const QString& extra = QString())
{
    return QStringLiteral("<quillora format=\"%1\" version=\"2.2.0124.21\" topBar=\"0\" bottomBar=\"0\">\n"
                          "  <object kind=\"magazine\" id=\"1\">\n"
                          "    <p n=\"title\">Cache test</p>\n%2"
                          "    <object kind=\"page\" id=\"2\"><p n=\"title\">Master</p></object>\n"
                          "  </object>\n</quillora>\n")
        .arg(format)
        .arg(extra)
        .toUtf8();
}

QByteArray modelFile(int format = 17, const QString& extra = QString())
{
    return CXmlData::generateFileContentFromXmlContent(modelXml(format, extra), false, true);
}

QByteArray randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    auto* words = reinterpret_cast<quint32*>(data.data());
    QRandomGenerator::global()->fillRange(words, size / 4);
    return data;
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Relative path -> content of every file below `folder` (symbolic links listed as "->").
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString name = root.relativeFilePath(it.filePath());
        files.insert(name, it.fileInfo().isSymLink() ? QByteArray("->") : readFile(it.filePath()));
    }
    return files;
}

void emptyFolder(const QString& folder)
{
    for (const QFileInfo& info :
         QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
}

struct ZipEntry
{
    QString name;
    QByteArray data;
    bool symlink = false;
};

// Deflated by default, as other tools write; `method` 0 stores.
bool writeZip(const QString& path, const QList<ZipEntry>& entries, int method = Z_DEFLATED)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const ZipEntry& entry : entries) {
        QuaZipNewInfo info(entry.name);
        info.externalAttr = (entry.symlink ? 0120777u : 0100644u) << 16;
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, method) ||
            out.write(entry.data) != entry.data.size())
            return false;
        out.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

// A project package with a member of `size` zero bytes, deflated as it streams in: 2 GiB of
// zeros take a few MiB on the disk.
bool writeZeroBomb(const QString& path, qint64 size)
{
    if (!writeZip(path, {{QStringLiteral("magazine.mgp"), modelFile()}}))
        return false;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdAdd))
        return false;
    QuaZipNewInfo info(QStringLiteral("zeros.bin"));
    info.externalAttr = 0100644u << 16;
    QuaZipFile out(&zip);
    if (!out.open(QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    const QByteArray chunk(1 << 20, '\0');
    for (qint64 written = 0; written < size; written += chunk.size()) {
        if (out.write(chunk) != chunk.size())
            return false;
    }
    out.close();
    zip.close();
    return out.getZipError() == 0 && zip.getZipError() == 0;
}

// Records what one controller emits, in order, and checks each state against
// currentOperation() inside the slot.
class Recorder : public QObject
{
public:
    explicit Recorder(CCacheController* controller) : m_controller(controller)
    {
        m_clock.start();
        connect(controller, &CCacheController::currentOperationChanged, this,
                [this](CCacheController::CacheControllerState state) {
                    if (m_controller->currentOperation() != state)
                        stateMismatch = true;
                    events.append(QStringLiteral("state:%1").arg(int(state)));
                });
        connect(controller, &CCacheController::totalSizeChanged, this,
                [this](int total) { events.append(QStringLiteral("total:%1").arg(total)); });
        connect(controller, &CCacheController::totalPosChanged, this, [this](int pos) {
            events.append(QStringLiteral("pos:%1").arg(pos));
            positionTimes.append(m_clock.elapsed());
        });
    }

    // Follows one operation; its `finished` lands in the same list, with what it carries.
    void follow(CCacheOperation* operation)
    {
        connect(operation, &PendingOperation::finished, this, [this](PendingOperation* op) {
            events.append(QStringLiteral("finished:%1").arg(op->isValid() ? "valid" : "error"));
            errorMessages.append(op->errorMessage());
            const CCacheOperation* cache = CCacheOperation::of(op);
            errorsAtFinish = cache ? cache->loadErrors() : QStringList(QStringLiteral("not a cache operation"));
            stampAtFinish = cache ? cache->fileStamp() : CFileStamp();
            targetChangedAtFinish = cache && cache->targetChanged();
            ++finishedCount;
        });
    }

    bool wait(int count = 1, int timeout = 60000)
    {
        QElapsedTimer timer;
        timer.start();
        while (finishedCount < count && timer.elapsed() < timeout)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return finishedCount >= count;
    }

    QStringList events;
    QStringList errorMessages;
    // Of the last operation finished.
    QStringList errorsAtFinish;
    CFileStamp stampAtFinish;
    bool targetChangedAtFinish = false;
    QList<qint64> positionTimes;
    bool stateMismatch = false;
    int finishedCount = 0;

private:
    CCacheController* m_controller;
    QElapsedTimer m_clock;
};

// Checks one operation's signals: state != 3, total >= 1000, positions (not above the total,
// never going back, the last equal to the total on success), state 3, finished.
QString checkOrder(const QStringList& events, int state, bool valid)
{
    if (events.size() < 4)
        return QStringLiteral("too few signals: ") + events.join(QLatin1Char(' '));
    if (events.at(0) != QStringLiteral("state:%1").arg(state))
        return QStringLiteral("first signal is ") + events.at(0);
    if (!events.at(1).startsWith(QLatin1String("total:")))
        return QStringLiteral("second signal is ") + events.at(1);
    const int total = events.at(1).mid(6).toInt();
    if (total < 1000)
        return QStringLiteral("total below 1000: %1").arg(total);
    int last = -1;
    int i = 2;
    for (; i < events.size() && events.at(i).startsWith(QLatin1String("pos:")); ++i) {
        const int pos = events.at(i).mid(4).toInt();
        if (pos < last || pos > total)
            return QStringLiteral("position %1 after %2, total %3").arg(pos).arg(last).arg(total);
        last = pos;
    }
    if (valid && last != total)
        return QStringLiteral("last position %1 is not the total %2").arg(last).arg(total);
    if (i + 2 != events.size() || events.at(i) != QLatin1String("state:3"))
        return QStringLiteral("end is not state 3, finished: ") + events.mid(i).join(QLatin1Char(' '));
    if (events.at(i + 1) != QStringLiteral("finished:%1").arg(valid ? "valid" : "error"))
        return QStringLiteral("finished as ") + events.at(i + 1);
    return QString();
}

// Splits a sequence of several operations at each "finished".
QList<QStringList> perOperation(const QStringList& events)
{
    QList<QStringList> parts{{}};
    for (const QString& event : events) {
        parts.last().append(event);
        if (event.startsWith(QLatin1String("finished:")))
            parts.append(QStringList());
    }
    parts.removeLast();
    return parts;
}

QStringList zipMembers(const QString& path, bool* allStored)
{
    QStringList names;
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return names;
    *allStored = true;
    QuaZipFileInfo64 info;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        zip.getCurrentFileInfo(&info);
        names.append(info.name);
        *allStored = *allStored && info.method == 0;
    }
    names.sort();
    return names;
}

// Raises the uncompressed size a ZIP header of `name` declares: `signature` starts the header,
// the name is at `nameAt`, the size at `sizeAt`.
bool growDeclaredSize(QByteArray* zip, const QByteArray& signature, int nameAt, int sizeAt, const QByteArray& name,
                      quint32 more)
{
    for (int at = zip->indexOf(signature); at >= 0; at = zip->indexOf(signature, at + 1)) {
        if (zip->mid(at + nameAt, name.size()) != name)
            continue;
        const quint32 size = qFromLittleEndian<quint32>(zip->constData() + at + sizeAt) + more;
        const quint32 stored = qToLittleEndian(size);
        zip->replace(at + sizeAt, 4, reinterpret_cast<const char*>(&stored), 4);
        return true;
    }
    return false;
}

const QString kArchiveFolder = QStringLiteral("0123456789abcdef0123456789abcdef");

// How soon after an abort a load ends, however much it has read or unpacked.
constexpr qint64 kAbortBoundMs = HostileModels::sanitized ? 250 : 100;

} // namespace

class CacheControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveCleanLoadRoundTrip();
    void cleanupStaysInsideAndKeepsLock();
    void progressUnitsFitAnInt_data();
    void progressUnitsFitAnInt();
    void unsafeEntriesAreSkipped_data();
    void unsafeEntriesAreSkipped();
    void unusableLoadsFail_data();
    void unusableLoadsFail();
    void failedSaveKeepsTarget_data();
    void failedSaveKeepsTarget();
    void abortedSaveKeepsTarget();
    void stampsComeFromTheBytesPassing_data();
    void stampsComeFromTheBytesPassing();
    void aSaveLandingWhileOursIsWrittenIsKept();
    void aSaveOverItsOwnFileReadsNoneOfIt();
    void abortDuringInflationKeepsTheCache();
    void abortLateInALargeUnpackingKeepsTheCache();
    void quittingDuringALoadLeavesNothingBeside_data();
    void quittingDuringALoadLeavesNothingBeside();
    void fixturesLoad_data();
    void fixturesLoad();
    void getFileReadsOneMember();
    void importFilesCopiesNamedMembers_data();
    void importFilesCopiesNamedMembers();
    void databaseWritableAfterReopen();
    void unpackBeyondTheFreeSpaceIsRefused_data();
    void unpackBeyondTheFreeSpaceIsRefused();
    void aLoadRightAfterAnAbortHasTheRoomTheAbortFreed();
    void roomIsCountedInTheDisksBlocks_data();
    void roomIsCountedInTheDisksBlocks();
    void aStampingLoadReadsThePackageOnce_data();
    void aStampingLoadReadsThePackageOnce();

private:
    // Loads `package` and aborts it `afterMs` after it starts, or once its position reaches
    // `atPermille` of the total (-1: not so); `fastest` is the quickest end after the abort.
    void fastestAbort(const QString& package, int afterMs, int atPermille, qint64* fastest);

    QString m_cache;
    QTemporaryDir m_outside;
    QTemporaryDir m_bombFolder;
};

void CacheControllerTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_cache = CAppPaths::cachePath();
    QVERIFY(QFileInfo(m_cache).isDir());
    QVERIFY(m_outside.isValid());
}

void CacheControllerTest::init()
{
    emptyFolder(m_cache);
    emptyFolder(m_outside.path());
}

void CacheControllerTest::saveCleanLoadRoundTrip()
{
    QMap<QString, QByteArray> packed;
    // The model names the files the import named by their content; one it does not name is some
    // other project's, left in the folder.
    packed.insert(QStringLiteral("magazine.mgp"),
                  modelFile(17, QStringLiteral("    <p n=\"projectName\">d41d8cd98f00b204e9800998ecf8427e.jpg "
                                               "4a7d1ed414474e4033ac29ccb8653d9b.sqlite %1</p>\n")
                                    .arg(kArchiveFolder)));
    packed.insert(QStringLiteral("d41d8cd98f00b204e9800998ecf8427e.jpg"), randomBytes(3 << 20));
    packed.insert(QStringLiteral("d41d8cd98f00b204e9800998ecf8427e.converted.0000000001.jpeg"),
                  randomBytes(4096));
    packed.insert(QStringLiteral("Шрифт Ü.ttf"), randomBytes(1000));
    packed.insert(QStringLiteral("user-new.qml"), QByteArray("import QtQuick 2.15\nItem {}\n"));
    packed.insert(QStringLiteral("4a7d1ed414474e4033ac29ccb8653d9b.sqlite"), randomBytes(8192));
    packed.insert(kArchiveFolder + QStringLiteral("/index.html"), QByteArray("<html></html>"));
    packed.insert(kArchiveFolder + QStringLiteral("/img/p.png"), randomBytes(2048));
    packed.insert(QStringLiteral("empty.txt"), QByteArray());
    const QStringList leftOut = {QStringLiteral("autosave.mgp"),
                                 QStringLiteral("collection.xml"),
                                 QStringLiteral("dataProcessing.log"),
                                 QStringLiteral("success.pdf_to_jpeg.d41d8cd98f00b204e9800998ecf8427e"),
                                 QStringLiteral("4a7d1ed414474e4033ac29ccb8653d9b.sqlite-journal"),
                                 QStringLiteral("4a7d1ed414474e4033ac29ccb8653d9b.sqlite-wal"),
                                 QStringLiteral("4a7d1ed414474e4033ac29ccb8653d9b.sqlite-shm"),
                                 QStringLiteral("fedcba9876543210fedcba9876543210.jpg"),
                                 QStringLiteral("fedcba9876543210fedcba9876543210.jpg.jpg")};
    for (auto it = packed.cbegin(); it != packed.cend(); ++it)
        QVERIFY(writeFile(m_cache + it.key(), it.value()));
    for (const QString& name : leftOut)
        QVERIFY(writeFile(m_cache + name, "not packed"));
    // The import's record of what it copied makes nothing a member: it names imports that were
    // undone, and it is not packed, so a save after the next open would drop what only it named.
    QVERIFY(writeFile(m_cache + "collection.xml",
                      "<collection><item><pathCached>fedcba9876543210fedcba9876543210.jpg</pathCached></item></collection>"));
    QVERIFY(writeFile(m_cache + ".session.lock", "12345\n"));
    QVERIFY(writeFile(m_outside.filePath("secret.txt"), "outside"));
    QVERIFY(QFile::link(m_outside.filePath("secret.txt"), m_cache + "link.txt")); // never packed

    const QString target = m_outside.filePath("project.vxa");
    CCacheController controller;
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);
    Recorder recorder(&controller);
    // Three requests at once: they run one after the other, each after the previous finished.
    CCacheOperation* save = controller.saveCacheFile(target);
    CCacheOperation* clean = controller.cleanupCache();
    CCacheOperation* load = controller.loadCacheFile(target);
    QVERIFY(recorder.events.isEmpty()); // nothing before the calls return
    QCOMPARE(save->parent(), &controller);
    recorder.follow(save);
    recorder.follow(clean);
    recorder.follow(load);
    QVERIFY(recorder.wait(3));
    QVERIFY(!recorder.stateMismatch);

    const QList<QStringList> operations = perOperation(recorder.events);
    QCOMPARE(operations.size(), 3);
    QCOMPARE(checkOrder(operations.at(0), CCacheController::Saving, true), QString());
    QCOMPARE(checkOrder(operations.at(1), CCacheController::Cleaning, true), QString());
    QCOMPARE(checkOrder(operations.at(2), CCacheController::Loading, true), QString());
    QCOMPARE(recorder.errorsAtFinish, QStringList());

    // The package: exactly the packed files, all stored.
    bool allStored = false;
    QStringList expectedNames = packed.keys();
    expectedNames.sort();
    QCOMPARE(zipMembers(target, &allStored), expectedNames);
    QVERIFY(allStored);

    // Loaded back: every packed file byte for byte, the lock kept, nothing else.
    QMap<QString, QByteArray> expected = packed;
    expected.insert(QStringLiteral(".session.lock"), "12345\n");
    QCOMPARE(snapshot(m_cache), expected);
    QCOMPARE(readFile(m_outside.filePath("secret.txt")), QByteArray("outside"));
    QCOMPARE(controller.currentOperation(), CCacheController::Idle);
}

void CacheControllerTest::cleanupStaysInsideAndKeepsLock()
{
    QVERIFY(writeFile(m_outside.filePath("keep/file.bin"), "outside"));
    QVERIFY(writeFile(m_cache + ".session.lock", "1\n"));
    QVERIFY(writeFile(m_cache + "a/b/c.bin", randomBytes(5000)));
    QVERIFY(writeFile(m_cache + ".hidden", "x"));
    QVERIFY(QFile::link(m_outside.filePath("keep"), m_cache + "dirlink"));
    QVERIFY(QFile::link(m_outside.filePath("keep/file.bin"), m_cache + "a/filelink"));
    // An open connection on a cached database is closed first: it would keep the deleted file.
    const QString database = m_cache + "4a7d1ed414474e4033ac29ccb8653d9b.sqlite";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), database);
        db.setDatabaseName(database);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE data (_id INTEGER PRIMARY KEY)")));
    }

    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.cleanupCache());
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Cleaning, true), QString());
    QCOMPARE(QDir(m_cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{".session.lock"});
    QCOMPARE(readFile(m_outside.filePath("keep/file.bin")), QByteArray("outside"));
    QVERIFY(!QSqlDatabase::contains(database));
}

void CacheControllerTest::progressUnitsFitAnInt_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<int>("total");
    QTest::newRow("below the floor") << QList<qint64>{500} << 1000;
    QTest::newRow("bytes") << QList<qint64>{300000, 5000} << 305000;
    // Past what an int holds the unit is KiB; the files are sparse, so this stays cheap.
    QTest::newRow("KiB") << QList<qint64>{qint64(3) << 30, 5000} << int(((qint64(3) << 30) + 5000) >> 10);
}

void CacheControllerTest::progressUnitsFitAnInt()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(int, total);
    for (int i = 0; i < sizes.size(); ++i) {
        QFile file(m_cache + QString::number(i));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(sizes.at(i)));
    }
    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.cleanupCache());
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Cleaning, true), QString());
    QCOMPARE(recorder.events.at(1), QStringLiteral("total:%1").arg(total));
}

void CacheControllerTest::unsafeEntriesAreSkipped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("symlink");
    QTest::newRow("parent") << "../evil" << false;
    QTest::newRow("nested parent") << "sub/../../evil" << false;
    QTest::newRow("absolute") << "ABSOLUTE" << false; // replaced by a path in the outside folder
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("drive") << "C:/evil" << false;
    QTest::newRow("symlink") << "link" << true;
    QTest::newRow("session lock") << ".session.lock" << false;
}

void CacheControllerTest::unsafeEntriesAreSkipped()
{
    QFETCH(QString, name);
    QFETCH(bool, symlink);
    if (name == QLatin1String("ABSOLUTE"))
        name = m_outside.filePath("abs");
    QVERIFY(writeFile(m_cache + ".session.lock", "lock\n"));
    const QString package = m_outside.filePath("bad.vxa");
    // A symbolic link entry holds its target path, here a folder outside the cache.
    const QByteArray content = symlink ? m_outside.path().toUtf8() : QByteArray("evil");
    QVERIFY(writeZip(package, {{QStringLiteral("magazine.mgp"), modelFile()},
                               {name, content, symlink},
                               {QStringLiteral("good.bin"), QByteArray("good")}}));

    const QStringList outsideBefore =
        QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString parentOfCache = QFileInfo(QDir::cleanPath(m_cache + "..")).absoluteFilePath();
    const QStringList aboveBefore = QDir(parentOfCache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.loadCacheFile(package));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Loading, true), QString());
    QCOMPARE(recorder.errorsAtFinish.size(), 1);
    QVERIFY2(recorder.errorsAtFinish.at(0).contains(name), qPrintable(recorder.errorsAtFinish.at(0)));

    QCOMPARE(readFile(m_cache + "good.bin"), QByteArray("good"));
    QCOMPARE(readFile(m_cache + ".session.lock"), QByteArray("lock\n"));
    QCOMPARE(QDir(m_cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{".session.lock", "good.bin", "magazine.mgp"}));
    QCOMPARE(QDir(m_outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outsideBefore);
    QCOMPARE(QDir(parentOfCache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), aboveBefore);
}

void CacheControllerTest::unusableLoadsFail_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("text"); // in errorMessage() when invalid, in errors() when valid
    QTest::newRow("unknown property") << "unknown" << true << "bogusProperty";
    QTest::newRow("newer format") << "format18" << false << "newer version of Quillora";
    QTest::newRow("no model") << "nomodel" << false << "no project model";
    QTest::newRow("truncated model") << "truncated" << false << "";
    QTest::newRow("not xml") << "garbage" << false << "";
    QTest::newRow("missing package") << "missing" << false << "does not exist";
    QTest::newRow("not a zip") << "notzip" << false << "damaged";
    QTest::newRow("damaged member") << "crc" << true << "good.bin";
    QTest::newRow("member shorter than its headers") << "short" << true << "good.bin";
    QTest::newRow("model nested too deep") << "deep" << false << "1000 levels";
    QTest::newRow("model of zeros is no model") << "bomb" << false << "does not hold a project model";
}

void CacheControllerTest::unusableLoadsFail()
{
    QFETCH(QString, kind);
    QFETCH(bool, valid);
    QFETCH(QString, text);
    const QString package = m_outside.filePath("p.vxa");
    QList<ZipEntry> entries{{QStringLiteral("good.bin"), QByteArray("good content")}};
    QByteArray model = modelFile();
    if (kind == QLatin1String("unknown"))
        model = modelFile(17, QStringLiteral("    <p n=\"bogusProperty\">1</p>\n"));
    else if (kind == QLatin1String("format18"))
        model = modelFile(18);
    else if (kind == QLatin1String("truncated"))
        model.chop(1);
    else if (kind == QLatin1String("garbage"))
        model = "this is not a model";
    else if (kind == QLatin1String("deep"))
        model = HostileModels::nestedObjects(1001, false);
    else if (kind == QLatin1String("bomb"))
        model = HostileModels::zeroBomb(4096, 64);
    if (kind != QLatin1String("nomodel"))
        entries.prepend({QStringLiteral("magazine.mgp"), model});
    if (kind == QLatin1String("notzip"))
        QVERIFY(writeFile(package, randomBytes(4096)));
    else if (kind != QLatin1String("missing"))
        QVERIFY(writeZip(package, entries, kind == QLatin1String("crc") ? 0 : Z_DEFLATED));
    if (kind == QLatin1String("crc")) {
        // Corrupt the stored bytes of good.bin: its checksum no longer matches.
        QByteArray bytes = readFile(package);
        const int at = bytes.indexOf("good content");
        QVERIFY(at > 0);
        bytes[at] = 'G';
        QVERIFY(writeFile(package, bytes));
    }
    if (kind == QLatin1String("short")) {
        // Both headers of good.bin declare ten bytes more than its stream yields; the checksum
        // of what it yields matches.
        QByteArray bytes = readFile(package);
        QVERIFY(growDeclaredSize(&bytes, "PK\x03\x04", 30, 22, "good.bin", 10));
        QVERIFY(growDeclaredSize(&bytes, "PK\x01\x02", 46, 24, "good.bin", 10));
        QVERIFY(writeFile(package, bytes));
    }

    CCacheController controller;
    Recorder recorder(&controller);
    // errors() is emptied when the next load starts.
    recorder.follow(controller.loadCacheFile(package));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Loading, valid), QString());
    if (valid) {
        QVERIFY2(recorder.errorsAtFinish.join('\n').contains(text),
                 qPrintable(recorder.errorsAtFinish.join('\n')));
    } else {
        QVERIFY(!recorder.errorMessages.at(0).isEmpty());
        QVERIFY2(recorder.errorMessages.at(0).contains(text), qPrintable(recorder.errorMessages.at(0)));
    }
    if (kind == QLatin1String("crc") || kind == QLatin1String("short"))
        QVERIFY(!QFileInfo::exists(m_cache + "good.bin")); // a damaged member is not kept
}

void CacheControllerTest::failedSaveKeepsTarget_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no model in the cache") << "nomodel";
    QTest::newRow("disk full") << "full";
}

void CacheControllerTest::failedSaveKeepsTarget()
{
    QFETCH(QString, kind);
    if (kind != QLatin1String("nomodel"))
        QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    QVERIFY(writeFile(m_cache + "media.bin", randomBytes(4 << 20)));
    const QString target = m_outside.filePath("old.vxa");
    QVERIFY(writeFile(target, "OLD PACKAGE"));

    // A full disk: no file of this process may grow beyond 1 MiB while the save runs.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (kind == QLatin1String("full")) {
        rlimit limited = saved;
        limited.rlim_cur = 1 << 20;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.saveCacheFile(target));
    const bool finished = recorder.wait();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(finished);

    QCOMPARE(checkOrder(recorder.events, CCacheController::Saving, false), QString());
    QVERIFY(!recorder.errorMessages.at(0).isEmpty());
    QCOMPARE(readFile(target), QByteArray("OLD PACKAGE"));
    QCOMPARE(QDir(m_outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.vxa"});
}

void CacheControllerTest::abortedSaveKeepsTarget()
{
    QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    QVERIFY(writeFile(m_cache + "big.bin", randomBytes(64 << 20)));
    const QString target = m_outside.filePath("old.vxa");
    QVERIFY(writeFile(target, "OLD PACKAGE"));

    CCacheController controller;
    Recorder recorder(&controller);
    int aborts = 0;
    connect(&controller, &CCacheController::totalPosChanged, this, [&] {
        if (aborts++ == 0)
            controller.doAbort();
    });
    recorder.follow(controller.saveCacheFile(target));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Saving, false), QString());
    QCOMPARE(recorder.errorMessages, QStringList{"Aborted"});
    QCOMPARE(readFile(target), QByteArray("OLD PACKAGE"));
    QCOMPARE(QDir(m_outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.vxa"});

    // The controller is usable again, and positions keep their spacing while the work runs;
    // the last, the whole, comes with the end.
    Recorder second(&controller);
    second.follow(controller.saveCacheFile(target));
    QVERIFY(second.wait());
    QCOMPARE(checkOrder(second.events, CCacheController::Saving, true), QString());
    for (int i = 1; i + 1 < second.positionTimes.size(); ++i) {
        const qint64 gap = second.positionTimes.at(i) - second.positionTimes.at(i - 1);
        QVERIFY2(gap >= 95, qPrintable(QStringLiteral("positions %1 ms apart").arg(gap)));
    }
    QVERIFY(readFile(target).startsWith("PK"));
}

void CacheControllerTest::stampsComeFromTheBytesPassing_data()
{
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("writes");
    QTest::newRow("a save with no stamp writes") << "none" << true;
    QTest::newRow("a save over the file as stamped writes") << "load" << true;
    QTest::newRow("a save over a file changed since its stamp writes nothing") << "changed" << false;
}

// A load stamps the package it unpacks and a save the one it writes, each on the worker from
// the bytes it reads or writes; a save given a stamp of its target writes only over that file.
void CacheControllerTest::stampsComeFromTheBytesPassing()
{
    QFETCH(QString, since);
    QFETCH(bool, writes);
    QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    // Members across the hash's blocks, a header astride a border.
    QVERIFY(writeFile(m_cache + "a.bin", randomBytes(int(CBlockHash::blockSize) - 40)));
    QVERIFY(writeFile(m_cache + "b.bin", randomBytes(3 << 20)));
    const QString target = m_outside.filePath("project.vxa");
    CCacheController controller;
    Recorder saved(&controller);
    saved.follow(controller.saveCacheFile(target));
    QVERIFY(saved.wait());
    QCOMPARE(saved.errorMessages, QStringList{QString()});
    const CFileStamp written = saved.stampAtFinish;
    const CFileStamp read = CFileStamp::take(target);
    QVERIFY(!written.isNull());
    QCOMPARE(written.path(), target);
    QCOMPARE(written.size(), QFileInfo(target).size());
    QCOMPARE(written.hash(), read.hash());

    Recorder loaded(&controller);
    loaded.follow(controller.loadCacheFile(target, true));
    QVERIFY(loaded.wait());
    QCOMPARE(loaded.stampAtFinish.hash(), read.hash());
    QCOMPARE(loaded.stampAtFinish.size(), read.size());

    CFileStamp unchangedSince;
    QByteArray before = readFile(target);
    if (since != QLatin1String("none"))
        unchangedSince = loaded.stampAtFinish;
    if (since == QLatin1String("changed")) {
        // Another program's package of the same size.
        before[before.size() / 2] = char(~before.at(before.size() / 2));
        QVERIFY(writeFile(target, before));
    }
    QVERIFY(writeFile(m_cache + "c.bin", randomBytes(4096)));
    Recorder again(&controller);
    again.follow(controller.saveCacheFile(target, unchangedSince));
    QVERIFY(again.wait());
    QCOMPARE(again.targetChangedAtFinish, !writes);
    QCOMPARE(again.errorMessages.first().isEmpty(), writes);
    QCOMPARE(readFile(target) == before, !writes);
    QCOMPARE(again.stampAtFinish.isNull(), !writes);
    if (writes)
        QCOMPARE(again.stampAtFinish.hash(), CFileStamp::take(target).hash());
}

// Another editor's save that lands while ours is written is found when ours is about to
// replace the file: the package is written first, then the target held against its stamp.
void CacheControllerTest::aSaveLandingWhileOursIsWrittenIsKept()
{
    QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    QVERIFY(writeFile(m_cache + "a.bin", randomBytes(4096)));
    const QString target = m_outside.filePath("project.vxa");
    CCacheController controller;
    Recorder saved(&controller);
    saved.follow(controller.saveCacheFile(target));
    QVERIFY(saved.wait());
    const CFileStamp stamp = saved.stampAtFinish;
    QVERIFY(!stamp.isNull());

    // A member read from a pipe holds the save's worker inside the writing until this thread
    // ends the member: the other save lands exactly there.
    const QByteArray pipe = QFile::encodeName(m_cache + "pipe.bin");
    QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
    QList<CPackageArchive::Member> members = CPackageArchive::folderMembers(m_cache);
    members.append({QStringLiteral("pipe.bin"), 0});
    std::atomic<bool> abort{false};
    std::atomic<qint64> done{0};
    CCacheJobs::Result result;
    std::thread worker([&] {
        result = CCacheJobs::save(m_cache, members, target, CPackageArchive::Control{&abort, &done}, stamp);
    });
    struct Join
    {
        std::thread& worker;
        const QByteArray& pipe;
        ~Join()
        {
            if (!worker.joinable())
                return;
            // A reader and writer at once never waits: a worker still at the pipe reads its end.
            const int end = ::open(pipe.constData(), O_RDWR | O_NONBLOCK);
            if (end >= 0)
                ::close(end);
            worker.join();
        }
    } join{worker, pipe};
    int fd = -1;
    // A writer opens without waiting only once the worker has the pipe open to read.
    QVERIFY(QTest::qWaitFor([&] { return (fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK)) >= 0; }, 30000));
    const QByteArray theirs = readFile(target) + "and a text block of another editor";
    {
        QSaveFile other(target);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(theirs);
        QVERIFY(other.commit());
    }
    QCOMPARE(::write(fd, "the member's bytes", 18), ssize_t(18));
    ::close(fd);
    worker.join();
    QVERIFY(!result.ok);
    QVERIFY(result.targetChanged);
    QCOMPARE(readFile(target), theirs);
    QCOMPARE(QDir(m_outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("project.vxa")});
}

// The editor saves over the file it saved last, with that save's stamp: the file is as stamped,
// and the save reads its members and none of the old file, however large the project.
void CacheControllerTest::aSaveOverItsOwnFileReadsNoneOfIt()
{
    QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    QVERIFY(writeFile(m_cache + "media/clip.bin", randomBytes(16 << 20)));
    const QString target = m_outside.filePath("project.vxa");
    CCacheController controller;
    Recorder first(&controller);
    first.follow(controller.saveCacheFile(target));
    QVERIFY(first.wait());
    QVERIFY(!first.stampAtFinish.isNull());
    const qint64 size = QFileInfo(target).size();

    QVERIFY(writeFile(m_cache + "media/note.txt", "an edit"));
    Recorder again(&controller);
    const qint64 before = ProcessCost::ioCount("rchar");
    again.follow(controller.saveCacheFile(target, first.stampAtFinish));
    QVERIFY(again.wait());
    const qint64 bytesRead = ProcessCost::ioCount("rchar") - before;
    QCOMPARE(again.errorMessages, QStringList{QString()});
    QVERIFY(!again.targetChangedAtFinish);
    // The members were read, and counted.
    QVERIFY(before >= 0 && bytesRead > size / 2);
    QVERIFY2(bytesRead < size * 5 / 4,
             qPrintable(QStringLiteral("%1 bytes read to save a package of %2").arg(bytesRead).arg(size)));
}

void CacheControllerTest::fastestAbort(const QString& package, int afterMs, int atPermille, qint64* fastest)
{
    QVERIFY(writeFile(m_cache + ".session.lock", "lock\n"));
    QVERIFY(writeFile(m_cache + "earlier.bin", "earlier"));
    const QMap<QString, QByteArray> before = snapshot(m_cache);

    // The best of three, each less what the machine's own stalls took of it, and those of the
    // threads that do the work: a machine busy with other work delays any one answer.
    *fastest = -1;
    for (int attempt = 0; attempt < 3 && (*fastest < 0 || *fastest >= kAbortBoundMs); ++attempt) {
        CCacheController controller;
        Recorder recorder(&controller);
        MachineStalls stalls({"Thread (pooled)", "Model reader"});
        Clock::time_point aborted;
        Clock::time_point finished;
        auto abortNow = [&] {
            if (aborted != Clock::time_point())
                return;
            aborted = Clock::now();
            controller.doAbort();
        };
        int total = 0;
        connect(&controller, &CCacheController::currentOperationChanged, this,
                [&](CCacheController::CacheControllerState state) {
                    if (state == CCacheController::Loading && afterMs >= 0)
                        QTimer::singleShot(afterMs, &controller, abortNow);
                });
        connect(&controller, &CCacheController::totalSizeChanged, this, [&](int size) { total = size; });
        connect(&controller, &CCacheController::totalPosChanged, this, [&](int pos) {
            if (atPermille >= 0 && pos > 0 && qint64(pos) * 1000 >= qint64(total) * atPermille)
                abortNow();
        });
        CCacheOperation* load = controller.loadCacheFile(package);
        connect(load, &PendingOperation::finished, this, [&] { finished = Clock::now(); });
        recorder.follow(load);
        // A sleeping wait: a spinning one would take a processor from the worker.
        QEventLoop loop;
        connect(load, &PendingOperation::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(recorder.wait());
        stalls.stop();
        QCOMPARE(recorder.errorMessages, QStringList{"Aborted"});
        QVERIFY(aborted != Clock::time_point());
        const qint64 abortToFinish = msBetween(aborted, finished) - stalls.within(aborted, finished);
        *fastest = *fastest < 0 ? abortToFinish : qMin(*fastest, abortToFinish);
        // A load that fails changes nothing in the cache.
        QCOMPARE(snapshot(m_cache), before);
    }
    // Once the controller is gone, nothing of what was unpacked is left beside the cache either.
    const QFileInfo cache(QDir::cleanPath(m_cache));
    const QStringList beside =
        cache.dir().entryList({cache.fileName() + ".*"}, QDir::AllEntries | QDir::Hidden);
    QCOMPARE(beside, QStringList());
}

void CacheControllerTest::abortDuringInflationKeepsTheCache()
{
    // The model goes on through 511 MiB of blanks, which take seconds to read; the members are
    // out within milliseconds, and the abort comes while the model is read.
    const QString package = m_outside.filePath("bomb.vxa");
    QVERIFY(HostileModels::writePackage(package,
                                        {{QStringLiteral("magazine.mgp"), HostileModels::blankModel(511)},
                                         {QStringLiteral("media.bin"), randomBytes(4096)}}));
    qint64 fastest = -1;
    fastestAbort(package, 300, -1, &fastest);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(fastest < kAbortBoundMs, qPrintable(QStringLiteral("%1 ms after the abort").arg(fastest)));
}

void CacheControllerTest::abortLateInALargeUnpackingKeepsTheCache()
{
    // Many members, aborted halfway: removing the thousands of files unpacked takes longer than
    // the bound, and the answer does not wait for it.
    QList<QPair<QString, QByteArray>> members;
    for (int i = 0; i < 20000; ++i)
        members.append({QStringLiteral("media/%1.bin").arg(i, 5, 10, QLatin1Char('0')), randomBytes(1024)});
    const QString package = m_outside.filePath("many.vxa");
    QVERIFY(HostileModels::writePackage(package, members));
    qint64 fastest = -1;
    fastestAbort(package, -1, 500, &fastest);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(fastest < kAbortBoundMs, qPrintable(QStringLiteral("%1 ms after the abort").arg(fastest)));
}

void CacheControllerTest::quittingDuringALoadLeavesNothingBeside_data()
{
    QTest::addColumn<bool>("abortFirst");
    QTest::newRow("the controller goes right after an abort") << true;
    QTest::newRow("the controller goes while the load runs") << false;
}

// The program quits while a load unpacks, right after an abort or without one: the controller
// goes before it has answered, and what was unpacked goes with it all the same, the cache as it was.
void CacheControllerTest::quittingDuringALoadLeavesNothingBeside()
{
    QFETCH(bool, abortFirst);
    QList<QPair<QString, QByteArray>> members;
    for (int i = 0; i < 20000; ++i)
        members.append({QStringLiteral("media/%1.bin").arg(i, 5, 10, QLatin1Char('0')), randomBytes(1024)});
    const QString package = m_outside.filePath("many.vxa");
    QVERIFY(HostileModels::writePackage(package, members));
    QVERIFY(writeFile(m_cache + ".session.lock", "lock\n"));
    QVERIFY(writeFile(m_cache + "earlier.bin", "earlier"));
    const QMap<QString, QByteArray> before = snapshot(m_cache);
    {
        CCacheController controller;
        int total = 0;
        bool under = false;
        connect(&controller, &CCacheController::totalSizeChanged, this, [&](int size) { total = size; });
        connect(&controller, &CCacheController::totalPosChanged, this,
                [&](int pos) { under = under || qint64(pos) * 10 >= total; });
        controller.loadCacheFile(package);
        QTRY_VERIFY_WITH_TIMEOUT(under, 60000);
        if (abortFirst)
            controller.doAbort();
    }
    QCOMPARE(snapshot(m_cache), before);
    const QFileInfo cache(QDir::cleanPath(m_cache));
    QCOMPARE(cache.dir().entryList({cache.fileName() + ".*"}, QDir::AllEntries | QDir::Hidden),
             QStringList());
}

void CacheControllerTest::fixturesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("masterBlocks"); // titles of the blocks on page 0
    QTest::newRow("template") << "templates/Basic.vxa" << QStringList();
    QTest::newRow("bars") << "compatibility/bars.vxc" << QStringList{"Top bar", "Bottom bar"};
    QTest::newRow("topbar") << "compatibility/topbar.vxc" << QStringList{"Top bar"};
    QTest::newRow("bottombar") << "compatibility/bottombar.vxc" << QStringList{"Bottom bar"};
    QTest::newRow("nobars") << "compatibility/nobars.vxc" << QStringList();
    QTest::newRow("default package") << "data" << QStringList{"Footer"};
}

void CacheControllerTest::fixturesLoad()
{
    QFETCH(QString, file);
    QFETCH(QStringList, masterBlocks);
    const QString path = CAppPaths::resourcesPath() + file;
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + " is missing: build the quillora_fixtures target"));

    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.loadCacheFile(path));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Loading, true), QString());
    QCOMPARE(recorder.errorsAtFinish, QStringList());

    CProject project(nullptr, false);
    QString error;
    const QByteArray xml =
        CXmlData::generateXmlContentFromFileContent(readFile(m_cache + "magazine.mgp"), &error);
    QVERIFY2(CModelReader::read(xml, &project, &error), qPrintable(error));
    QCOMPARE(project.formatNumber(), 17u);
    CPage* master = project.pageByPath(QStringLiteral("0"));
    QVERIFY(master);
    if (file.startsWith(QLatin1String("compatibility/"))) {
        QStringList titles;
        for (CBase* child : master->children())
            titles.append(child->property("title").toString());
        QCOMPARE(titles, masterBlocks);
    } else {
        QVERIFY(project.pageByPath(QStringLiteral("1"))); // a page with content after the master page
    }
}

void CacheControllerTest::getFileReadsOneMember()
{
    const QString fixture = CAppPaths::resourcesPath() + QStringLiteral("templates/Basic.vxa");
    QVERIFY2(QFileInfo(fixture).isFile(),
             qPrintable(fixture + " is missing: build the quillora_fixtures target"));
    CResourceManager manager(nullptr);
    manager.setCachePackage(fixture);
    QString error;
    const QByteArray model = manager.getFile(QStringLiteral("magazine.mgp"), &error);
    QVERIFY2(!model.isEmpty(), qPrintable(error));
    QVERIFY(CXmlData::generateXmlContentFromFileContent(model).contains("<quillora"));
    for (const QString& bad : {QStringLiteral("missing.png"), QStringLiteral("../magazine.mgp"),
                               QStringLiteral("/etc/passwd"), QString()}) {
        error.clear();
        QVERIFY(manager.getFile(bad, &error).isEmpty());
        QVERIFY2(!error.isEmpty(), qPrintable(bad));
    }

    // A bare model file: members are the files beside it, and only those.
    QVERIFY(writeFile(m_outside.filePath("side/magazine.mgp"), modelFile()));
    QVERIFY(writeFile(m_outside.filePath("side/pic.png"), "PNG"));
    QVERIFY(writeFile(m_outside.filePath("secret.txt"), "outside"));
    manager.setCachePackage(m_outside.filePath("side/MAGAZINE.MGP"));
    QCOMPARE(manager.getFile(QStringLiteral("pic.png")), QByteArray("PNG"));
    QVERIFY(manager.getFile(QStringLiteral("../secret.txt"), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void CacheControllerTest::importFilesCopiesNamedMembers_data()
{
    QTest::addColumn<bool>("fromModelFolder");
    QTest::newRow("package") << false;
    QTest::newRow("folder of a model file") << true;
}

void CacheControllerTest::importFilesCopiesNamedMembers()
{
    QFETCH(bool, fromModelFolder);
    const QMap<QString, QByteArray> source{
        {QStringLiteral("magazine.mgp"), modelFile()},
        {QStringLiteral("a.jpg"), QByteArray("new a")},
        {QStringLiteral("b.jpg"), QByteArray("new b")},
        {QStringLiteral("c.jpg"), QByteArray("not named")},
        {kArchiveFolder + QStringLiteral("/index.html"), QByteArray("<html/>")},
        {kArchiveFolder + QStringLiteral("/img/p.png"), QByteArray("png")},
        {kArchiveFolder + QStringLiteral("x/other.txt"), QByteArray("a longer name, not named")}};
    QString packageFile;
    if (fromModelFolder) {
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            QVERIFY(writeFile(m_outside.filePath("other/") + it.key(), it.value()));
        packageFile = m_outside.filePath("other/magazine.mgp");
    } else {
        QList<ZipEntry> entries;
        for (auto it = source.cbegin(); it != source.cend(); ++it)
            entries.append({it.key(), it.value()});
        packageFile = m_outside.filePath("component.vxc");
        QVERIFY(writeZip(packageFile, entries));
    }
    QVERIFY(writeFile(m_cache + "magazine.mgp", "open project"));
    QVERIFY(writeFile(m_cache + "b.jpg", "existing b"));

    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(
        controller.importFiles(packageFile, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), kArchiveFolder,
                                             QStringLiteral("missing.png"), QStringLiteral("../c.jpg"),
                                             QStringLiteral("magazine.mgp")}));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, CCacheController::Saving, true), QString());

    const QMap<QString, QByteArray> expected{
        {QStringLiteral("magazine.mgp"), QByteArray("open project")},
        {QStringLiteral("a.jpg"), QByteArray("new a")},
        {QStringLiteral("b.jpg"), QByteArray("existing b")},
        {kArchiveFolder + QStringLiteral("/index.html"), QByteArray("<html/>")},
        {kArchiveFolder + QStringLiteral("/img/p.png"), QByteArray("png")}};
    QCOMPARE(snapshot(m_cache), expected);
}

void CacheControllerTest::databaseWritableAfterReopen()
{
    // The open road: a project with a database is saved, the cache emptied, the package
    // unpacked and the model loaded; the same file name comes back, and it must be writable.
    CProject project(nullptr, true);
    const QString name = QStringLiteral("4a7d1ed414474e4033ac29ccb8653d9b.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(m_cache + name);
        QVERIFY(db.open());
        QSqlQuery create(db);
        QVERIFY(create.exec(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                           "\"name\" TEXT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    CDatabaseInfo info;
    info.name = QStringLiteral("people");
    info.cachedFile = name;
    CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    QVERIFY(project.saveToFile(m_cache + CVariables::magazineFilename(), false));

    const QString target = m_outside.filePath("project.vxa");
    CCacheController controller;
    Recorder recorder(&controller);
    recorder.follow(controller.saveCacheFile(target));
    recorder.follow(controller.cleanupCache());
    recorder.follow(controller.loadCacheFile(target));
    QVERIFY(recorder.wait(3));
    QCOMPARE(recorder.errorMessages, (QStringList{QString(), QString(), QString()}));
    QFile model(m_cache + CVariables::magazineFilename());
    QVERIFY(model.open(QIODevice::ReadOnly));
    QVERIFY(project.loadFromData(model.readAll(), true));
    QCOMPARE(project.magazine()->databasesModel()->databaseInfoIndex(name), 0);

    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(name);
    QVERIFY(db.isOpen());
    QSqlQuery insert(db);
    QVERIFY2(insert.exec(QStringLiteral("INSERT INTO data DEFAULT VALUES")), qPrintable(insert.lastError().text()));
    CSqlActionsProcessor::instance()->removeConnections();
}

// A package that unpacks to more than its disk has free is refused before a byte is written,
// whether it is opened or its member imported: 2 GiB of zeros on a disk with 1 GiB free.
void CacheControllerTest::unpackBeyondTheFreeSpaceIsRefused_data()
{
    QTest::addColumn<bool>("import");
    QTest::newRow("the package opened") << false;
    QTest::newRow("its member imported") << true;
}

void CacheControllerTest::unpackBeyondTheFreeSpaceIsRefused()
{
    QFETCH(bool, import);
    // Made once for both rows: deflating 2 GiB takes seconds.
    const QString package = m_bombFolder.filePath("bomb.vxa");
    if (!QFileInfo::exists(package))
        QVERIFY(writeZeroBomb(package, qint64(2) << 30));
    QVERIFY(QFileInfo(package).size() < (16 << 20));
    QVERIFY(writeFile(m_cache + "magazine.mgp", "open project"));
    const QMap<QString, QByteArray> before = snapshot(m_cache);

    CCacheController controller;
    QStringList asked;
    controller.setFreeSpaceQuery([&asked](const QString& folder) {
        asked.append(folder);
        return CCacheJobs::Disk{qint64(1) << 30, 4096};
    });
    Recorder recorder(&controller);
    recorder.follow(import ? controller.importFiles(package, {QStringLiteral("zeros.bin")})
                           : controller.loadCacheFile(package));
    QVERIFY(recorder.wait());
    QCOMPARE(checkOrder(recorder.events, import ? CCacheController::Saving : CCacheController::Loading, false),
             QString());
    QCOMPARE(recorder.errorMessages,
             QStringList(QStringLiteral("There is not enough free disk space to unpack %1: it needs 2.01 GiB, and "
                                        "the disk of %2 has 1.00 GiB free.")
                             .arg(package, QDir::cleanPath(m_cache))));
    QCOMPARE(asked, QStringList(m_cache));
    // Not a byte unpacked: no progress, nothing new beside the cache, the cache as it was.
    const QStringList positions = recorder.events.filter(QStringLiteral("pos:"));
    QVERIFY(!positions.isEmpty());
    QCOMPARE(positions.filter(QStringLiteral("pos:0")), positions);
    QCOMPARE(QDir(m_cache + "..").entryList({QStringLiteral("*.unpacking-*")}, QDir::AllEntries | QDir::Hidden),
             QStringList());
    QCOMPARE(snapshot(m_cache), before);
}

// An aborted load's unpacked files are removed after it has answered. A load asked for right
// after it is measured against the disk once they are gone: on a disk with room for one copy of
// the package, it is not refused for what the abort left.
void CacheControllerTest::aLoadRightAfterAnAbortHasTheRoomTheAbortFreed()
{
    QList<QPair<QString, QByteArray>> members{{QStringLiteral("magazine.mgp"), modelFile()}};
    for (int i = 0; i < 40000; ++i)
        members.append({QStringLiteral("media/%1.bin").arg(i, 5, 10, QLatin1Char('0')), randomBytes(1024)});
    const QString package = m_outside.filePath("many.vxa");
    QVERIFY(HostileModels::writePackage(package, members));
    // A small disk: what the cache's folder and everything beside it hold is taken from it.
    const QString disk = QFileInfo(QDir::cleanPath(m_cache)).absolutePath();
    auto used = [disk] {
        qint64 bytes = 0;
        QDirIterator it(disk, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += it.fileInfo().size();
        }
        return bytes;
    };
    // Members of 1 KiB on a disk of 1 KiB blocks: what one unpacking takes there, and a little more.
    constexpr qint64 block = 1024;
    QList<CPackageArchive::Member> listed;
    QVERIFY(CPackageArchive::list(package, &listed, nullptr));
    const qint64 capacity = used() + CCacheJobs::spaceOnDisk(listed, block) * 21 / 20;

    CCacheController controller;
    QStringList besideWhenMeasured;
    controller.setFreeSpaceQuery([&](const QString&) {
        besideWhenMeasured << QDir(disk).entryList({QStringLiteral("*.unpacking-*")},
                                                   QDir::AllEntries | QDir::Hidden);
        return CCacheJobs::Disk{capacity - used(), block};
    });
    int total = 0;
    bool aborted = false;
    connect(&controller, &CCacheController::totalSizeChanged, this, [&](int size) { total = size; });
    connect(&controller, &CCacheController::totalPosChanged, this, [&](int pos) {
        if (!aborted && pos > 0 && qint64(pos) * 2 >= total) {
            aborted = true;
            controller.doAbort();
        }
    });
    Recorder recorder(&controller);
    recorder.follow(controller.loadCacheFile(package));
    recorder.follow(controller.loadCacheFile(package));
    QVERIFY(recorder.wait(2));
    QCOMPARE(recorder.errorMessages, (QStringList{"Aborted", QString()}));
    QCOMPARE(besideWhenMeasured, QStringList());
    QCOMPARE(readFile(m_cache + "magazine.mgp"), modelFile());
}

// A package takes its members in whole blocks of the disk, a block for each folder, and a
// margin: many small members fit by their bytes and not by their blocks. Whether it fits is
// what the disk that holds the cache says, given here.
void CacheControllerTest::roomIsCountedInTheDisksBlocks_data()
{
    QTest::addColumn<int>("members");     // of 1 KiB each, in folders of 100
    QTest::addColumn<int>("largeMiB");    // and one member of that size
    QTest::addColumn<qint64>("blockSize");
    QTest::addColumn<int>("freeMiB");
    QTest::addColumn<bool>("fits");
    // 6,000 members of 1 KiB: 6 MiB of bytes, 23 MiB of 4 KiB blocks.
    QTest::newRow("many small members that fit by their bytes do not fit in their blocks")
        << 6000 << 0 << qint64(4096) << 16 << false;
    QTest::newRow("the same members fit a disk with room for their blocks") << 6000 << 0 << qint64(4096) << 40 << true;
    QTest::newRow("the same members fit a disk of 1 KiB blocks") << 6000 << 0 << qint64(1024) << 16 << true;
    QTest::newRow("a package that would leave the disk full is refused") << 0 << 12 << qint64(4096) << 13 << false;
    QTest::newRow("a package that leaves room to spare fits") << 0 << 12 << qint64(4096) << 24 << true;
}

void CacheControllerTest::roomIsCountedInTheDisksBlocks()
{
    QFETCH(int, members);
    QFETCH(int, largeMiB);
    QFETCH(qint64, blockSize);
    QFETCH(int, freeMiB);
    QFETCH(bool, fits);
    // The package as the editor writes it: its cache folder saved.
    QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
    for (int i = 0; i < members; ++i)
        QVERIFY(writeFile(m_cache + QStringLiteral("media/%1/%2.bin").arg(i / 100).arg(i), randomBytes(1024)));
    if (largeMiB > 0)
        QVERIFY(writeFile(m_cache + "large.bin", randomBytes(largeMiB << 20)));
    const QString package = m_outside.filePath("project.vxa");
    CCacheController controller;
    Recorder saved(&controller);
    saved.follow(controller.saveCacheFile(package));
    saved.follow(controller.cleanupCache());
    QVERIFY(saved.wait(2));
    QCOMPARE(saved.errorMessages, (QStringList{QString(), QString()}));
    // The bytes alone would fit.
    qint64 bytes = 0;
    QList<CPackageArchive::Member> listed;
    QVERIFY(CPackageArchive::list(package, &listed, nullptr));
    for (const CPackageArchive::Member& member : qAsConst(listed))
        bytes += member.size;
    QVERIFY(bytes < qint64(freeMiB) << 20);

    controller.setFreeSpaceQuery(
        [&](const QString&) { return CCacheJobs::Disk{qint64(freeMiB) << 20, blockSize}; });
    Recorder loaded(&controller);
    loaded.follow(controller.loadCacheFile(package));
    QVERIFY(loaded.wait());
    if (fits) {
        QCOMPARE(loaded.errorMessages, QStringList{QString()});
        QCOMPARE(readFile(m_cache + "magazine.mgp"), modelFile());
    } else {
        QVERIFY2(loaded.errorMessages.value(0).startsWith(QStringLiteral("There is not enough free disk space")),
                 qPrintable(loaded.errorMessages.value(0)));
        QCOMPARE(QDir(m_cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

// An open stamps the package from the bytes its unpacking reads: it reads no more than an
// unstamped open of the same package, rather than hashing it in a pass of its own first, whether
// the package is read whole into memory or from its file, and also where the unpacking passes
// over entries it does not read (folders).
void CacheControllerTest::aStampingLoadReadsThePackageOnce_data()
{
    QTest::addColumn<int>("mediaMiB");
    QTest::addColumn<bool>("folderEntries");
    QTest::newRow("a package read whole") << 8 << false;
    QTest::newRow("a package read from its file") << 72 << false;
    QTest::newRow("a package with folder entries, read from its file") << 72 << true;
}

void CacheControllerTest::aStampingLoadReadsThePackageOnce()
{
    QFETCH(int, mediaMiB);
    QFETCH(bool, folderEntries);
    const QString package = m_outside.filePath("project.vxa");
    CCacheController controller;
    if (folderEntries) {
        // Written by another tool, stored, with an entry for each folder.
        QList<ZipEntry> entries{{QStringLiteral("magazine.mgp"), modelFile()}};
        for (int i = 0; i < 3; ++i) {
            entries.append({QStringLiteral("media%1/").arg(i), QByteArray()});
            entries.append({QStringLiteral("media%1/clip.bin").arg(i), randomBytes((mediaMiB << 20) / 3)});
        }
        QVERIFY(writeZip(package, entries, 0));
    } else {
        QVERIFY(writeFile(m_cache + "magazine.mgp", modelFile()));
        QVERIFY(writeFile(m_cache + "media/clip.bin", randomBytes(mediaMiB << 20)));
        Recorder saved(&controller);
        saved.follow(controller.saveCacheFile(package));
        QVERIFY(saved.wait());
        QCOMPARE(saved.errorMessages, QStringList{QString()});
    }
    const qint64 size = QFileInfo(package).size();
    const CFileStamp expected = CFileStamp::take(package);
    QVERIFY(!expected.isNull());

    // The bytes each open reads, from the disk and the page cache alike.
    const auto bytesRead = [&](bool stamp, Recorder* loaded) {
        const qint64 before = ProcessCost::ioCount("rchar");
        loaded->follow(controller.loadCacheFile(package, stamp));
        return loaded->wait() && before >= 0 ? ProcessCost::ioCount("rchar") - before : qint64(-1);
    };
    Recorder plain(&controller);
    const qint64 plainRead = bytesRead(false, &plain);
    Recorder loaded(&controller);
    const qint64 stampedRead = bytesRead(true, &loaded);
    QCOMPARE(plain.errorMessages, QStringList{QString()});
    QCOMPARE(loaded.errorMessages, QStringList{QString()});
    QVERIFY(plainRead >= size);
    QCOMPARE(loaded.stampAtFinish.hash(), expected.hash());
    QCOMPARE(loaded.stampAtFinish.size(), size);
    QVERIFY2(stampedRead - plainRead < size / 4,
             qPrintable(QStringLiteral("%1 bytes read by an open with a stamp, %2 without, for a package of %3")
                            .arg(stampedRead)
                            .arg(plainRead)
                            .arg(size)));
    // The stamp tells the file as opened: untouched, it has not changed.
    QVERIFY(!loaded.stampAtFinish.changedOnDisk());
}

QTEST_MAIN(CacheControllerTest)
#include "tst_cachecontroller.moc"
