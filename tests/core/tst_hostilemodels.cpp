// Hostile model files end in a verdict, fast and in bounded memory. Each file is loaded by a
// child run of this program, so that a crash or a stall shows as such and the child's peak
// memory is its own.

#include "CModelReader.h"
#include "CModelXmlDevice.h"
#include "CPackageCheck.h"
#include "CProject.h"
#include "CXmlData.h"
#include "HostileModels.h"
#include "ProcessCost.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <sys/resource.h>

namespace {

constexpr int kSlowdown = HostileModels::sanitized ? 4 : 1;
// A growing buffer is copied in the sanitized build, and the old one waits in the quarantine.
constexpr qint64 kPeakBoundKb = (HostileModels::sanitized ? 1400 : 600) * 1024;

const char* const kChildSwitch = "--load-model";

qint64 cpuMs(const rusage& usage)
{
    return (qint64(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000;
}

// The child: loads one file and prints "verdict|error|peak KiB|processor ms|wall ms". The
// processor time bounds the work; the wall clock bounds what a person waits.
int loadInChild(const QString& path)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer wall;
    wall.start();
    CProject project(nullptr, false);
    const bool loaded = project.loadFromFile(path);
    const qint64 wallMs = wall.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 ms = cpuMs(usage) - cpuMs(before);
    QTextStream(stdout) << (loaded ? "loaded" : "refused") << '|' << project.lastError().simplified() << '|'
                        << qint64(usage.ru_maxrss) << '|' << ms << '|' << wallMs << '\n';
    return 0;
}

QByteArray modelFor(const QString& kind)
{
    using namespace HostileModels;
    const quint32 cap = quint32(CXmlData::maxModelSize);
    const int header = CXmlData::magic().size();
    if (kind == QLatin1String("bomb small header"))
        return zeroBomb(1000, 1024);
    if (kind == QLatin1String("bomb capped header"))
        return zeroBomb(cap, 1024);
    if (kind == QLatin1String("bomb above the cap"))
        return zeroBomb(cap + 1, 16);
    if (kind == QLatin1String("exact zeros"))
        return zeroBomb(8 << 20, 8);
    if (kind == QLatin1String("blanks"))
        return fillBomb(cap, QByteArray(), ' ', 1024);
    if (kind == QLatin1String("model then zeros"))
        return fillBomb(cap, emptyPages(3), '\0', 1024);
    if (kind == QLatin1String("random stream"))
        return randomStream();
    if (kind == QLatin1String("text"))
        return textStream();
    if (kind == QLatin1String("short stream"))
        return shortStream();
    if (kind == QLatin1String("long stream")) {
        return changedModel([header](QByteArray* file) {
            const quint32 shorter = qFromBigEndian<quint32>(file->constData() + header) - 100;
            file->replace(header, 4, lengthHeader(shorter));
        });
    }
    if (kind == QLatin1String("cut stream"))
        return cutStream();
    if (kind == QLatin1String("bad checksum"))
        return changedModel([](QByteArray* file) { (*file)[file->size() - 1] = char(file->at(file->size() - 1) ^ 1); });
    if (kind == QLatin1String("groups 1001"))
        return nestedObjects(1001, false);
    if (kind == QLatin1String("pages 1001"))
        return nestedObjects(1001, true);
    if (kind == QLatin1String("groups 50000"))
        return CXmlData::generateFileContentFromXmlContent(nestedObjects(50000, false), false, true);
    if (kind == QLatin1String("groups 999"))
        return nestedObjects(999, false);
    if (kind == QLatin1String("pages 1000"))
        return CXmlData::generateFileContentFromXmlContent(nestedObjects(1000, true), false, true);
    if (kind == QLatin1String("empty pages"))
        return CXmlData::generateFileContentFromXmlContent(emptyPages(100000), false, true);
    if (kind == QLatin1String("unknown elements"))
        return deepUnknownElements(10000);
    return QByteArray();
}

} // namespace

class HostileModelsTest : public QObject
{
    Q_OBJECT

private slots:
    void verdictInBoundedTimeAndMemory_data();
    void verdictInBoundedTimeAndMemory();
    void inflationPollsTheAbortBetweenPieces();
    void readingPollsTheAbortThroughTheTextReadAhead_data();
    void readingPollsTheAbortThroughTheTextReadAhead();
    void packageCheckAnswersFromTheHead_data();
    void packageCheckAnswersFromTheHead();
};

void HostileModelsTest::verdictInBoundedTimeAndMemory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundMs"); // processor and wall time: what is no model ends at its first piece
    const QString noModel = QStringLiteral("does not hold a project model");
    QTest::newRow("a zlib bomb with a small header is no model") << "bomb small header" << false << noModel << 1000;
    QTest::newRow("a zlib bomb with a 512 MiB header is no model") << "bomb capped header" << false << noModel << 1000;
    QTest::newRow("a header above 512 MiB is refused unread") << "bomb above the cap" << false << "too large" << 1000;
    QTest::newRow("a stream of its exact length is refused as no model")
        << "exact zeros" << false << noModel << 1000;
    QTest::newRow("512 MiB of blanks without an element are no model") << "blanks" << false << noModel << 1000;
    QTest::newRow("a model followed by 512 MiB of zeros is damaged")
        << "model then zeros" << false << "damaged" << 1000;
    QTest::newRow("a stream of random bytes is damaged") << "random stream" << false << "damaged" << 1000;
    QTest::newRow("a sound stream of plain text is no model") << "text" << false << noModel << 1000;
    QTest::newRow("a stream shorter than its header is damaged") << "short stream" << false << "damaged" << 1000;
    QTest::newRow("a stream longer than its header is damaged") << "long stream" << false << "damaged" << 1000;
    QTest::newRow("a stream cut in half is damaged") << "cut stream" << false << "damaged" << 1000;
    QTest::newRow("a stream whose checksum fails is damaged") << "bad checksum" << false << "damaged" << 1000;
    QTest::newRow("1,001-deep groups are refused naming the limit") << "groups 1001" << false << "1000 levels" << 1000;
    QTest::newRow("1,001-deep pages are refused naming the limit") << "pages 1001" << false << "1000 levels" << 1000;
    QTest::newRow("50,000-deep groups are refused naming the limit") << "groups 50000" << false << "1000 levels" << 1000;
    QTest::newRow("999-deep groups load") << "groups 999" << true << "" << 2000;
    QTest::newRow("1,000-deep pages load") << "pages 1000" << true << "" << 2000;
    QTest::newRow("100,000 empty pages load") << "empty pages" << true << "" << 10000;
    QTest::newRow("10,000-deep unknown elements load") << "unknown elements" << true << "" << 1000;
}

void HostileModelsTest::verdictInBoundedTimeAndMemory()
{
    QFETCH(QString, kind);
    QFETCH(bool, loads);
    QFETCH(QString, text);
    QFETCH(int, boundMs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.mgp"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray model = modelFor(kind);
        QVERIFY(!model.isEmpty());
        QCOMPARE(file.write(model), qint64(model.size()));
    }
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildSwitch), path});
    QVERIFY(child.waitForFinished(60000 * kSlowdown));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit); // never a signal
    QCOMPARE(child.exitCode(), 0);
    const QStringList report = QString::fromUtf8(child.readAllStandardOutput()).trimmed().split(QLatin1Char('|'));
    QCOMPARE(report.size(), 5);
    qInfo().noquote() << kind << report.join(QStringLiteral(" | "));
    QCOMPARE(report.at(0), QString::fromLatin1(loads ? "loaded" : "refused"));
    QVERIFY2(report.at(1).contains(text), qPrintable(report.at(1)));
    const qint64 peakKb = report.at(2).toLongLong();
    QVERIFY2(peakKb < kPeakBoundKb, qPrintable(QStringLiteral("peak %1 MiB").arg(peakKb / 1024)));
    const int ms = report.at(3).toInt();
    QVERIFY2(ms < boundMs * kSlowdown, qPrintable(QStringLiteral("%1 ms of processor time").arg(ms)));
    // Twice the processor bound: room for a machine busy with other work.
    const int wallMs = report.at(4).toInt();
    QVERIFY2(wallMs < 2 * boundMs * kSlowdown, qPrintable(QStringLiteral("%1 ms on the wall clock").arg(wallMs)));
}

void HostileModelsTest::inflationPollsTheAbortBetweenPieces()
{
    QByteArray bomb = HostileModels::zeroBomb(quint32(CXmlData::maxModelSize), 1024);
    QBuffer file(&bomb);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Polled once per piece of output: the abort is seen after the third piece.
    int polls = 0;
    CModelXmlDevice input(&file, [&polls] { return ++polls > 3; });
    QVERIFY(input.start());
    const QByteArray xml = input.readAll();
    QVERIFY(xml.size() < (4 << 20));
    QVERIFY(input.aborted());
    QCOMPARE(input.problem(), QStringLiteral("Aborted"));
    QCOMPARE(polls, 4);
}

// The reader looks ahead at the model's head (up to 16 MiB of text) and reads that text again
// as it builds. Each piece it is given, the second time too, polls the abort: never more than a
// moment of reading passes without a poll, however fast the machine reads.
void HostileModelsTest::readingPollsTheAbortThroughTheTextReadAhead_data()
{
    QTest::addColumn<QByteArray>("model");
    const QByteArray head = "<quillora format=\"17\"><object kind=\"magazine\" id=\"1\">";
    // Small enough a file to be read on the caller's thread; plain, on a thread of its own.
    QTest::newRow("file form") << HostileModels::blankModel(20);
    QTest::newRow("plain XML") << head + QByteArray(20 << 20, ' ');
    // Filler of words of two-byte letters, no two ASCII bytes side by side.
    QTest::newRow("plain XML, Cyrillic filler")
        << head + QByteArray("\xD0\xB6\xD0\xB8\xD0\xBC ").repeated(3 << 20);
}

void HostileModelsTest::readingPollsTheAbortThroughTheTextReadAhead()
{
    QFETCH(QByteArray, model);
    // The processor time of the thread that polls, which other programs change far less than the
    // wall time: the builder's work on the tokens already read runs beside the reading and is no
    // reading done without a poll. The head is read on the caller's thread and the rest, for a
    // large model, on a thread of its own: each thread's polls are timed on its own clock.
    // That clock still counts what the machine does on the thread's processor meanwhile (its
    // interrupts; in a virtual machine, the time the host took the processor away): under the
    // suite's full load a gap once measured 71 ms, where the longest is 1-3 ms alone and with
    // every processor kept busy. A reading that goes on without a poll does so on every scan, so
    // the scan is timed again before a long gap is taken for one (not in the sanitized build,
    // where the bound is not checked).
    const double bound = 20;
    double longest = 0;
    for (int scan = 0; scan == 0 || (scan < 3 && longest >= bound && !HostileModels::sanitized); ++scan) {
        QBuffer file(&model);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMutex guard;
        QHash<Qt::HANDLE, double> last;
        double scanLongest = 0;
        int polls = 0;
        CModelReader::scan(&file, [&] {
            const double now = ProcessCost::threadCpuMs();
            const Qt::HANDLE thread = QThread::currentThreadId();
            const QMutexLocker locker(&guard);
            const auto previous = last.constFind(thread);
            if (previous != last.cend())
                scanLongest = qMax(scanLongest, now - previous.value());
            last.insert(thread, now);
            ++polls;
            return false;
        });
        QVERIFY(polls > 1);
        longest = scan == 0 ? scanLongest : qMin(longest, scanLongest);
    }
    // The sanitizers poison each freed block's shadow memory, a cost as long as the block that the
    // reading's large buffers do not have in the shipped build: the bound holds there.
    if (HostileModels::sanitized)
        QSKIP("the time between polls is bounded in the optimised build");
    QVERIFY2(longest < bound,
             qPrintable(QStringLiteral("%1 ms of processor time between two polls").arg(longest)));
}

// The check before an open reads the model's head only: a hostile model is refused there, and a
// sound one passes without being inflated whole.
void HostileModelsTest::packageCheckAnswersFromTheHead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("text");
    const int notProject = CPackageCheck::NotProject;
    QTest::newRow("a zlib bomb with a 512 MiB header is no project")
        << "bomb capped header" << notProject << "does not hold a project model";
    QTest::newRow("512 MiB of blanks are no project") << "blanks" << notProject << "does not hold a project model";
    QTest::newRow("a stream of random bytes is damaged") << "random stream" << notProject << "is damaged";
    QTest::newRow("a sound stream of plain text is no project") << "text" << notProject << "not a Quillora project";
    QTest::newRow("a header above 512 MiB is damaged") << "bomb above the cap" << notProject << "too large";
    QTest::newRow("1,000-deep pages open") << "pages 1000" << int(CPackageCheck::Openable) << "";
}

void HostileModelsTest::packageCheckAnswersFromTheHead()
{
    QFETCH(QString, kind);
    QFETCH(int, verdict);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString package = dir.filePath(QStringLiteral("hostile.vxa"));
    QVERIFY(HostileModels::writePackage(package, {{QStringLiteral("magazine.mgp"), modelFor(kind)}}));
    QElapsedTimer timer;
    timer.start();
    const CPackageCheck::Result result = CPackageCheck::check(package);
    const qint64 ms = timer.elapsed();
    qInfo().noquote() << kind << ms << "ms" << result.error.simplified();
    QCOMPARE(int(result.verdict), verdict);
    QVERIFY2(result.error.contains(text), qPrintable(result.error));
    QVERIFY2(ms < 1000 * kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], kChildSwitch) == 0) {
        QCoreApplication app(argc, argv);
        return loadInChild(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    HostileModelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hostilemodels.moc"
