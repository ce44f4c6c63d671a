#include "CFileWriteback.h"
#include "CPackageArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <quazipnewinfo.h>
#include <thread>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>

namespace {

// A cache folder that cannot be renamed, as one that is a mount point or that another program
// holds open. Every rename in this program, Qt's and the archive's own, passes here.
enum class Busy { No, Target, IntoTarget };
std::atomic<Busy> g_busy{Busy::No};
std::mutex g_busyMutex;
QByteArray g_busyPath;

bool refused(const char* from, const char* to)
{
    const Busy busy = g_busy.load();
    if (busy == Busy::No)
        return false;
    std::lock_guard<std::mutex> lock(g_busyMutex);
    // IntoTarget: it can be moved away, but nothing takes its place, not even itself again.
    return g_busyPath == to || (busy == Busy::Target && g_busyPath == from);
}

} // namespace

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"));
    if (refused(from, to)) {
        errno = EBUSY;
        return -1;
    }
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (refused(from, to)) {
        errno = EBUSY;
        return -1;
    }
    return real(from, to);
}

// The archive's bounds: an abort stops packing and unpacking within a few chunks, in the
// middle of a large member, and a failed pack leaves the target as it was. What of a cache
// folder a package holds, and how the names of other tools' packages read.
class PackageArchiveTest : public QObject
{
    Q_OBJECT

private slots:
    void abortStopsInsideAMember_data();
    void abortStopsInsideAMember();
    void cacheWorkFilesAreLeftOut_data();
    void cacheWorkFilesAreLeftOut();
    void packedMembersReadBackWhole_data();
    void packedMembersReadBackWhole();
    void otherToolsNamesReadAsQuaZipReadsThem_data();
    void otherToolsNamesReadAsQuaZipReadsThem();
    void aFolderThatCannotBeReplacedKeepsEveryFile_data();
    void aFolderThatCannotBeReplacedKeepsEveryFile();
};

void PackageArchiveTest::abortStopsInsideAMember_data()
{
    QTest::addColumn<bool>("unpack");
    QTest::newRow("pack") << false;
    QTest::newRow("unpack") << true;
}

void PackageArchiveTest::abortStopsInsideAMember()
{
    QFETCH(bool, unpack);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("source");
    QDir().mkpath(source);
    constexpr qint64 size = qint64(128) << 20;
    {
        QFile big(source + "/big.bin");
        QVERIFY(big.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
        for (qint64 written = 0; written < size; written += chunk.size())
            QVERIFY(big.write(chunk) == chunk.size());
    }
    const QString package = dir.filePath("package.vxa");
    QString error;
    if (unpack) {
        QVERIFY2(CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, {}, &error),
                 qPrintable(error));
    } else {
        QFile old(package);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QVERIFY(old.write("OLD PACKAGE") > 0);
    }
    const QByteArray packageBefore = [&] {
        QFile file(package);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // Another thread raises the flag as soon as the first bytes went through.
    std::atomic<bool> abort{false};
    std::atomic<qint64> done{0};
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
        while (!stop && done.load() == 0)
            std::this_thread::yield();
        abort = true;
    });
    const CPackageArchive::Control control{&abort, &done};
    const QString target = dir.filePath("target");
    QDir().mkpath(target);
    bool ok = false;
    if (unpack)
        ok = CPackageArchive::extract(package, target, {}, true, control, nullptr, &error);
    else
        ok = CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, control, &error);
    stop = true;
    watcher.join();

    QVERIFY(!ok);
    QCOMPARE(error, QStringLiteral("Aborted"));
    // Polled at least once per chunk: stopped long before the end of the member.
    QVERIFY2(done.load() < size / 4, qPrintable(QString::number(done.load())));
    QFile file(package);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), packageBefore);
    QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList()); // no partial file
}

void PackageArchiveTest::cacheWorkFilesAreLeftOut_data()
{
    const QString hash = QStringLiteral("d41d8cd98f00b204e9800998ecf8427e");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("packed");
    QTest::newRow("the session lock is left out") << ".session.lock" << false;
    QTest::newRow("the lock's guard while a stale lock is taken over is left out") << ".session.lock.rmlock" << false;
    QTest::newRow("the autosave is left out") << "autosave.mgp" << false;
    QTest::newRow("the autosave's project name is left out") << "autosave.mgp.project" << false;
    QTest::newRow("the autosave being written is left out") << "autosave.mgp.kQzrTb" << false;
    QTest::newRow("the model being written is left out") << "magazine.mgp.AbCdEf" << false;
    QTest::newRow("a media copy being replaced in a folder is left out") << "web/" + hash + ".jpg.XyZabc" << false;
    QTest::newRow("a media copy without suffix being written is left out") << hash + "..qwerty" << false;
    QTest::newRow("a media copy being made is left out") << hash + ".mp4.part" << false;
    QTest::newRow("a table being written is left out") << hash + ".sqlite.part" << false;
    QTest::newRow("a rendered PDF page is left out") << hash + ".converted.7.png" << false;
    QTest::newRow("a rollback journal is left out") << hash + ".sqlite-journal" << false;
    QTest::newRow("a write-ahead log is left out") << hash + ".sqlite-wal" << false;
    QTest::newRow("a conversion marker is left out") << "success.video_to_jpeg." + hash << false;
    QTest::newRow("a downloaded map tile is left out") << "maptiles/osm_100-l-1-3-4-2.png" << false;
    QTest::newRow("the map tiles' own index is left out") << "maptiles/queue1" << false;
    QTest::newRow("a cached HTTP answer is left out") << "http/data8/f/1k2j3h4g.d" << false;
    QTest::newRow("the model is packed") << "magazine.mgp" << true;
    QTest::newRow("a project's folder of tiles inside another folder is packed") << "web/maptiles/a.png" << true;
    QTest::newRow("a media copy named like the tile folder is packed") << "maptiles.png" << true;
    QTest::newRow("a media copy is packed") << hash + ".jpg" << true;
    QTest::newRow("a media copy with a six-letter suffix is packed") << hash + ".python" << true;
    QTest::newRow("a media copy with the suffix part is packed") << hash + ".part" << true;
    QTest::newRow("a video frame is packed") << hash + ".converted.0000000001.jpeg" << true;
    QTest::newRow("a snapshot is packed") << hash + ".png.jpeg" << true;
    QTest::newRow("a six-letter suffix in a dotted folder is packed") << "site.v2/script.python" << true;
    QTest::newRow("a project's own file named autosave in a folder is packed") << "web/autosave.mgp" << true;
}

// The packer lists the folder while other threads write in it: whatever is on its way to
// another name may be gone when it is read, so it is never a member.
void PackageArchiveTest::cacheWorkFilesAreLeftOut()
{
    QFETCH(QString, name);
    QFETCH(bool, packed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).absolutePath()));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("x") == 1);
    file.close();

    QStringList members;
    for (const CPackageArchive::Member& member : CPackageArchive::folderMembers(dir.path()))
        members << member.name;
    QCOMPARE(members, packed ? QStringList{name} : QStringList());
}

void PackageArchiveTest::packedMembersReadBackWhole_data()
{
    QTest::addColumn<int>("tinyMembers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("largeSize");
    const qint64 large = CPackageArchive::chunkSize * 2 + 12345;
    QTest::newRow("a few members in folders") << 3 << QStringLiteral("web/page.html") << large;
    QTest::newRow("a name outside ASCII") << 1 << QStringLiteral("média/Страница.jpg") << large;
    // More members than the plain end record can count: the ZIP64 end records say how many.
    QTest::newRow("more than 65,535 members") << 66000 << QStringLiteral("last.bin") << large;
    // The file goes to the disk in windows while it is written, and members are patched behind.
    QTest::newRow("written back while packed") << 3 << QStringLiteral("big.bin") << CFileWriteback::kWindow * 2 + 4321;
}

// What the packer writes, the unpacker and unzip read back byte for byte, with each member's
// checksum.
void PackageArchiveTest::packedMembersReadBackWhole()
{
    QFETCH(int, tinyMembers);
    QFETCH(QString, name);
    QFETCH(qint64, largeSize);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("source");
    QHash<QString, QByteArray> expected;
    auto add = [&](const QString& member, const QByteArray& data) {
        QVERIFY(QDir().mkpath(QFileInfo(source + "/" + member).absolutePath()));
        QFile file(source + "/" + member);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), qint64(data.size()));
        expected.insert(member, data);
    };
    QByteArray large(int(largeSize), Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(large.data()), large.size() / 4);
    add(name, large);
    add("empty.txt", QByteArray());
    for (int i = 0; i < tinyMembers; ++i)
        add(QStringLiteral("tiny/%1/%2.txt").arg(i / 1000).arg(i), QByteArray::number(i));

    const QString package = dir.filePath("package.vxa");
    QString error;
    QVERIFY2(CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, {}, &error),
             qPrintable(error));
    QList<CPackageArchive::Member> listed;
    QVERIFY2(CPackageArchive::list(package, &listed, &error), qPrintable(error));
    QCOMPARE(listed.size(), expected.size());

    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QStringList skipped;
    QVERIFY2(CPackageArchive::unpack(package, target, {}, &skipped, &error), qPrintable(error));
    QCOMPARE(skipped, QStringList());
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        QFile file(target + "/" + it.key());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(it.key()));
        QVERIFY2(file.readAll() == it.value(), qPrintable(it.key()));
    }
    QCOMPARE(CPackageArchive::readMember(package, name, large.size(), &error), large);

    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        QSKIP("unzip is not installed");
    QProcess test;
    test.start(unzip, {QStringLiteral("-tqq"), package});
    QVERIFY(test.waitForFinished(120000));
    QVERIFY2(test.exitCode() == 0, test.readAllStandardOutput() + test.readAllStandardError());
}

void PackageArchiveTest::otherToolsNamesReadAsQuaZipReadsThem_data()
{
    QTest::addColumn<bool>("utf8Flag");
    QTest::addColumn<QByteArray>("codec"); // the writer's for names without the UTF-8 flag, and the reader's
    QTest::newRow("UTF-8 flag") << true << QByteArray("UTF-8");
    QTest::newRow("no flag, UTF-8") << false << QByteArray("UTF-8");
    QTest::newRow("no flag, a DOS code page") << false << QByteArray("IBM 866");
}

// Packages from other tools: the unpacker reads member names, sizes and links from the
// directory itself, and must read every name as QuaZip's own file information gives it.
void PackageArchiveTest::otherToolsNamesReadAsQuaZipReadsThem()
{
    QFETCH(bool, utf8Flag);
    QFETCH(QByteArray, codec);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString package = dir.filePath("other.zip");
    const QStringList names{QStringLiteral("страницы/Страница.txt"), QStringLiteral("plain/a.txt"),
                            QStringLiteral("empty.txt")};
    {
        QuaZip zip(package);
        zip.setUtf8Enabled(utf8Flag);
        zip.setFileNameCodec(codec.constData());
        QVERIFY(zip.open(QuaZip::mdCreate));
        for (const QString& name : names) {
            QuaZipFile out(&zip);
            QVERIFY(out.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            if (name != QLatin1String("empty.txt"))
                QVERIFY(out.write(name.toUtf8()) > 0);
            out.close();
        }
        zip.close();
        QCOMPARE(zip.getZipError(), 0);
    }
    // Names without the flag are read in the default codec of every archive opened from here on.
    QuaZip::setDefaultFileNameCodec(codec.constData());
    auto restore = qScopeGuard([] { QuaZip::setDefaultFileNameCodec(static_cast<QTextCodec*>(nullptr)); });
    QuaZip reference(package);
    QVERIFY(reference.open(QuaZip::mdUnzip));
    QStringList expected;
    QHash<QString, qint64> sizes;
    for (const QuaZipFileInfo64& info : reference.getFileInfoList64()) {
        expected << info.name;
        sizes.insert(info.name, qint64(info.uncompressedSize));
    }
    reference.close();
    QCOMPARE(QSet<QString>(expected.begin(), expected.end()), QSet<QString>(names.begin(), names.end()));

    QString error;
    QList<CPackageArchive::Member> listed;
    QVERIFY2(CPackageArchive::list(package, &listed, &error), qPrintable(error));
    QStringList listedNames;
    for (const CPackageArchive::Member& member : qAsConst(listed)) {
        listedNames << member.name;
        QCOMPARE(member.size, sizes.value(member.name, -1));
    }
    QCOMPARE(listedNames, expected);

    const QString target = dir.filePath("target");
    QVERIFY(QDir().mkpath(target));
    QStringList skipped;
    QVERIFY2(CPackageArchive::extract(package, target, {}, true, {}, &skipped, &error), qPrintable(error));
    QCOMPARE(skipped, QStringList());
    for (const QString& name : qAsConst(expected)) {
        QVERIFY2(QFileInfo(target + "/" + name).isFile(), qPrintable(name));
        QCOMPARE(QFileInfo(target + "/" + name).size(), sizes.value(name));
    }
}

void PackageArchiveTest::aFolderThatCannotBeReplacedKeepsEveryFile_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<bool>("deferred"); // the fresh folder left to the caller to remove
    QTest::addColumn<bool>("inPlace");  // the old files are where they were
    QTest::newRow("a folder that cannot be moved") << int(Busy::Target) << false << true;
    QTest::newRow("a folder that cannot be moved, the fresh one removed later")
        << int(Busy::Target) << true << true;
    QTest::newRow("a folder that cannot be put back") << int(Busy::IntoTarget) << false << false;
    QTest::newRow("a folder that cannot be put back, the fresh one removed later")
        << int(Busy::IntoTarget) << true << false;
}

// The unpacking moves the files the package does not hold (the session lock, the autosave) into
// the fresh folder before it swaps the two. When the swap fails, the failure is told and not
// one of the old files is lost: they are back in place, or, where the folder itself could not
// be put back, beside it.
void PackageArchiveTest::aFolderThatCannotBeReplacedKeepsEveryFile()
{
    QFETCH(int, busy);
    QFETCH(bool, deferred);
    QFETCH(bool, inPlace);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("source");
    const QString target = dir.filePath("cache");
    const QMap<QString, QByteArray> old{{".session.lock", "4711\n"},
                                        {"autosave.mgp", "unsaved work"},
                                        {"web/earlier.html", "earlier"},
                                        {"media.bin", "the old media"}};
    auto write = [](const QString& path, const QByteArray& data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
    };
    for (auto it = old.begin(); it != old.end(); ++it)
        QVERIFY(write(target + "/" + it.key(), it.value()));
    QVERIFY(write(source + "/magazine.mgp", "model"));
    QVERIFY(write(source + "/media.bin", "the new media"));
    const QString package = dir.filePath("package.vxa");
    QString error;
    QVERIFY2(CPackageArchive::pack(source, CPackageArchive::folderMembers(source), package, {}, &error),
             qPrintable(error));
    QVERIFY(QDir(source).removeRecursively());

    {
        std::lock_guard<std::mutex> lock(g_busyMutex);
        g_busyPath = QFile::encodeName(QDir::cleanPath(target));
    }
    if (!inPlace) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the folder .* is left at"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the entries of .* are left in"));
    }
    g_busy = Busy(busy);
    QString discarded;
    const bool ok =
        CPackageArchive::unpack(package, target, {}, nullptr, &error, {}, deferred ? &discarded : nullptr);
    g_busy = Busy::No;
    QVERIFY(!ok);
    QVERIFY2(error.startsWith("Cannot replace the folder"), qPrintable(error));
    CPackageArchive::removeDiscarded(discarded);

    // Every old file, by its content, somewhere in the folder or beside it.
    QMap<QString, QByteArray> found;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        found.insert(QDir(dir.path()).relativeFilePath(file.fileName()), file.readAll());
    }
    found.remove("package.vxa");
    for (auto entry = old.begin(); entry != old.end(); ++entry) {
        const QString there = found.key(entry.value());
        QVERIFY2(!there.isEmpty(), qPrintable(entry.key() + " is lost"));
        QVERIFY2(there.endsWith("/" + entry.key()), qPrintable(there));
        if (inPlace)
            QCOMPARE(there, "cache/" + entry.key());
    }
    if (inPlace)
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"cache", "package.vxa"}));
}

QTEST_GUILESS_MAIN(PackageArchiveTest)
#include "tst_packagearchive.moc"
