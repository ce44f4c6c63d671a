// Hostile model files end in a verdict, fast and in bounded memory. Each file is loaded by a
// child run of this program, so that a crash or a stall shows as such and the child's peak
// memory is its own.

#include "CModelReader.h"
#include "CProject.h"
#include "CXmlData.h"
#include "HostileModels.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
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

// The child: loads one file and prints "verdict|error|peak KiB|ms". The time is processor time:
// a machine busy with other builds must not make a sound verdict look slow.
int loadInChild(const QString& path)
{
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    CProject project(nullptr, false);
    const bool loaded = project.loadFromFile(path);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const qint64 ms = cpuMs(usage) - cpuMs(before);
    QTextStream(stdout) << (loaded ? "loaded" : "refused") << '|' << project.lastError().simplified() << '|'
                        << qint64(usage.ru_maxrss) << '|' << ms << '\n';
    return 0;
}

QByteArray modelFor(const QString& kind)
{
    using namespace HostileModels;
    if (kind == QLatin1String("bomb small header"))
        return zeroBomb(1000, 1024);
    if (kind == QLatin1String("bomb capped header"))
        return zeroBomb(quint32(CXmlData::maxModelSize), 1024);
    if (kind == QLatin1String("bomb above the cap"))
        return zeroBomb(quint32(CXmlData::maxModelSize) + 1, 16);
    if (kind == QLatin1String("exact zeros"))
        return zeroBomb(8 << 20, 8);
    if (kind == QLatin1String("short stream"))
        return shortStream();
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
};

void HostileModelsTest::verdictInBoundedTimeAndMemory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundMs"); // inflating runs at 70-200 MB/s on zeros: a 512 MiB header costs seconds
    QTest::newRow("a zlib bomb with a small header is damaged") << "bomb small header" << false << "damaged" << 1000;
    QTest::newRow("a zlib bomb with a 512 MiB header is damaged") << "bomb capped header" << false << "damaged" << 12000;
    QTest::newRow("a header above 512 MiB is refused unread") << "bomb above the cap" << false << "too large" << 1000;
    QTest::newRow("a stream of its exact length is inflated, then refused as no model")
        << "exact zeros" << false << "does not hold a project model" << 1000;
    QTest::newRow("a stream shorter than its header is damaged") << "short stream" << false << "damaged" << 1000;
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
    QCOMPARE(report.size(), 4);
    qInfo().noquote() << kind << report.join(QStringLiteral(" | "));
    QCOMPARE(report.at(0), QString::fromLatin1(loads ? "loaded" : "refused"));
    QVERIFY2(report.at(1).contains(text), qPrintable(report.at(1)));
    const qint64 peakKb = report.at(2).toLongLong();
    QVERIFY2(peakKb < kPeakBoundKb, qPrintable(QStringLiteral("peak %1 MiB").arg(peakKb / 1024)));
    const int ms = report.at(3).toInt();
    QVERIFY2(ms < boundMs * kSlowdown, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

void HostileModelsTest::inflationPollsTheAbortBetweenPieces()
{
    QByteArray bomb = HostileModels::zeroBomb(quint32(CXmlData::maxModelSize), 1024);
    QBuffer device(&bomb);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // Polled once per piece of output: the abort is seen after the third piece.
    int polls = 0;
    QString error;
    const QByteArray xml = CXmlData::readXmlContent(&device, &error, [&polls] { return ++polls > 3; });
    QVERIFY(xml.isEmpty());
    QCOMPARE(error, QStringLiteral("Aborted"));
    QCOMPARE(polls, 4);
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
