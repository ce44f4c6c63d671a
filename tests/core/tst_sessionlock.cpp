#include "CAppPaths.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CVariables.h"

#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

// The controller is a process singleton that starts once per process, so every session of
// these tests runs in a child process: this program started again with "--child <mode>".
//   editor: init, report, write an autosave, clean shutdown
//   crash:  init, report, write an autosave, end without shutdown
//   player: init in player mode, report
// The report is one line: "code=<init code> dirty=<0|1> autosave=<0|1> lock=<0|1> engine=<0|1>",
// where autosave and lock tell whether those files exist in the mode's cache after init.

namespace {

int runChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QByteArray mode = argv[2];
    const auto appMode = mode == "player" ? CContentController::Player : CContentController::Editor;
    const int code = CContentController::init(appMode, &app, nullptr);
    CContentController* controller = CContentController::m_instance;
    CCacheController* cache = controller ? controller->cacheController() : nullptr;
    const QString folder = CAppPaths::cachePath();
    std::printf("code=%d dirty=%d autosave=%d lock=%d engine=%d\n", code, cache && cache->isDirty() ? 1 : 0,
                QFileInfo::exists(folder + CVariables::autosaveFilename()) ? 1 : 0,
                QFileInfo::exists(folder + QStringLiteral(".session.lock")) ? 1 : 0,
                controller && controller->qmlEngine() ? 1 : 0);
    std::fflush(stdout);
    if (code != 0 || mode == "player")
        return 0;
    QFile autosave(folder + CVariables::autosaveFilename());
    if (autosave.open(QIODevice::WriteOnly))
        autosave.write("autosave");
    autosave.close();
    if (mode == "crash")
        ::_exit(0); // no destructors, no shutdown: the lock stays behind
    CContentController::shutdown();
    return 0;
}

struct Report
{
    int code = -1;
    bool dirty = false;
    bool autosave = false;
    bool lock = false;
    bool engine = false;
};

} // namespace

class SessionLockTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void staleLockIsTakenOver_data();
    void staleLockIsTakenOver();
    void sessionCycle();
    void liveLockRefusesSecondEditor_data();
    void liveLockRefusesSecondEditor();
    void failedInitKeepsStaleLock();
    void playerTakesNoLock();

private:
    Report runSession(const QString& mode, const QByteArray& failInit = QByteArray());
    QString editorCache() const { return m_editorCache; }

    QScopedPointer<QTemporaryDir> m_home;
    QString m_editorCache;
    QString m_playerCache;
};

void SessionLockTest::init()
{
    // A fresh cache root for every case; children inherit it through the environment.
    m_home.reset(new QTemporaryDir);
    QVERIFY(m_home->isValid());
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_home->filePath("cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath("data")));
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraUser"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraPlayer"));
    m_playerCache = CAppPaths::cachePath();
    QCoreApplication::setOrganizationName(QStringLiteral("Quillora"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillora"));
    m_editorCache = CAppPaths::cachePath();
    QVERIFY(m_editorCache.startsWith(m_home->path()));
    QVERIFY(m_playerCache != m_editorCache);
}

Report SessionLockTest::runSession(const QString& mode, const QByteArray& failInit)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!failInit.isEmpty())
        env.insert(QStringLiteral("QUILLORA_CORE_FAIL_INIT"), QString::fromLatin1(failInit));
    else
        env.remove(QStringLiteral("QUILLORA_CORE_FAIL_INIT"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    Report report;
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit) {
        child.kill();
        return report;
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("code="))
            continue;
        QHash<QByteArray, int> values;
        for (const QByteArray& pair : line.split(' ')) {
            const QList<QByteArray> kv = pair.split('=');
            if (kv.size() == 2)
                values.insert(kv.at(0), kv.at(1).toInt());
        }
        report.code = values.value("code", -1);
        report.dirty = values.value("dirty");
        report.autosave = values.value("autosave");
        report.lock = values.value("lock");
        report.engine = values.value("engine");
    }
    return report;
}

void SessionLockTest::staleLockIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("dead process") << QByteArray("999999");
    QTest::newRow("dead process, full line") << QByteArray("999999\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("unparsable owner") << QByteArray("not a process id\n");
}

void SessionLockTest::staleLockIsTakenOver()
{
    QFETCH(QByteArray, content);
    QFile lock(editorCache() + QStringLiteral(".session.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(content);
    lock.close();

    const Report report = runSession(QStringLiteral("editor"));
    QCOMPARE(report.code, 0);
    QVERIFY(report.dirty);
    QVERIFY(report.lock);
    // The clean shutdown released the lock and removed the autosave.
    QVERIFY(!QFileInfo::exists(lock.fileName()));
    QVERIFY(!QFileInfo::exists(editorCache() + CVariables::autosaveFilename()));
}

void SessionLockTest::sessionCycle()
{
    // A first session ends without shutdown: its lock and autosave stay behind.
    Report report = runSession(QStringLiteral("crash"));
    QCOMPARE(report.code, 0);
    QVERIFY(!report.dirty);
    QVERIFY(QFileInfo::exists(editorCache() + QStringLiteral(".session.lock")));
    QFile collection(editorCache() + QStringLiteral("collection.xml"));
    QVERIFY(collection.open(QIODevice::WriteOnly));
    collection.close();

    // The next one finds the session dirty with its autosave: init emptied nothing. Its clean
    // shutdown leaves nothing of the project in the cache.
    report = runSession(QStringLiteral("editor"));
    QCOMPARE(report.code, 0);
    QVERIFY(report.dirty);
    QVERIFY(report.autosave);
    QVERIFY(!QFileInfo::exists(collection.fileName()));
    QVERIFY(!QFileInfo::exists(editorCache() + CVariables::autosaveFilename()));

    // After that clean shutdown, the cache is clean.
    report = runSession(QStringLiteral("editor"));
    QCOMPARE(report.code, 0);
    QVERIFY(!report.dirty);
    QVERIFY(!report.autosave);
    QVERIFY(!QFileInfo::exists(editorCache() + QStringLiteral(".session.lock")));
}

void SessionLockTest::liveLockRefusesSecondEditor_data()
{
    QTest::addColumn<bool>("holdLock");
    QTest::newRow("lock held by this process") << true;
    QTest::newRow("lock file naming this process") << false;
}

void SessionLockTest::liveLockRefusesSecondEditor()
{
    QFETCH(bool, holdLock);
    const QString path = editorCache() + QStringLiteral(".session.lock");
    // A lock file as this running process writes it.
    QLockFile own(holdLock ? path : m_home->filePath("own.lock"));
    QVERIFY(own.tryLock(0));
    if (!holdLock) {
        QVERIFY(QFile::copy(m_home->filePath("own.lock"), path));
        qint64 pid = 0;
        QString host;
        QString application;
        QVERIFY(own.getLockInfo(&pid, &host, &application));
        QCOMPARE(pid, QCoreApplication::applicationPid());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const Report report = runSession(QStringLiteral("editor"));
    QCOMPARE(report.code, int(CContentController::CacheLocked));
    QVERIFY(!report.engine); // nothing left half-built
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QVERIFY(!CContentController::getErrorText(CContentController::CacheLocked).isEmpty());
}

void SessionLockTest::failedInitKeepsStaleLock()
{
    QFile lock(editorCache() + QStringLiteral(".session.lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("999999\n");
    lock.close();
    const Report report = runSession(QStringLiteral("editor"), QByteArray("5"));
    QCOMPARE(report.code, int(CContentController::ForcedFailure));
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QByteArray("999999\n")); // the evidence of the crash stays
}

void SessionLockTest::playerTakesNoLock()
{
    // Even with an editor running on its cache, the player starts, and locks nothing.
    QLockFile editor(editorCache() + QStringLiteral(".session.lock"));
    QVERIFY(editor.tryLock(0));
    const Report report = runSession(QStringLiteral("player"));
    QCOMPARE(report.code, 0);
    QVERIFY(report.engine);
    QVERIFY(!report.dirty);
    QVERIFY(!report.lock);
    QVERIFY(!QFileInfo::exists(m_playerCache + QStringLiteral(".session.lock")));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QGuiApplication app(argc, argv);
    SessionLockTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sessionlock.moc"
