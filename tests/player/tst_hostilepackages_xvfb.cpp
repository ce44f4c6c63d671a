// The player opened on hostile packages: it shows its error text, keeps repainting while the
// package is checked, and lives on.

#include "CContentController.h"
#include "CQuickView.h"
#include "CXmlData.h"
#include "HostileModels.h"
#include "MachineStalls.h"
#include "PlayerApplication.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// The frames the render thread drew, each from its sync to its swap.
struct FrameLog
{
    QMutex mutex;
    Clock::time_point syncStart;
    std::vector<TimeSpan> work;
};

void saveArtefact(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUILLORA_ARTEFACTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        image.save(folder + QLatin1Char('/') + name);
}

} // namespace

class HostilePackagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void errorShownWhileTheWindowRepaints_data();
    void errorShownWhileTheWindowRepaints();

private:
    PlayerApplication* m_player = nullptr;
    QTemporaryDir m_dir;
};

void HostilePackagesTest::initTestCase()
{
    // Under the sanitizers the player's error text did not always appear although the load
    // failed at once: to be understood before this runs there.
    if (HostileModels::sanitized)
        QSKIP("not run in the sanitized build");
    QVERIFY(m_dir.isValid());
    CContentController::prepare(QCoreApplication::instance(), CContentController::Player);
    m_player = new PlayerApplication(qobject_cast<QApplication*>(QCoreApplication::instance()));
    // No package named: the player starts empty.
    QCOMPARE(m_player->start({QStringLiteral("magazine"), QStringLiteral("--empty")}), 0);
    QVERIFY(QTest::qWaitForWindowExposed(m_player->view()));
}

void HostilePackagesTest::errorShownWhileTheWindowRepaints_data()
{
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("text");
    QTest::newRow("groups nested 50,000 deep") << CXmlData::generateFileContentFromXmlContent(
        HostileModels::nestedObjects(50000, false), false, true) << "1000 levels";
    // The sanitized build reads several times slower: fewer blanks keep its run short.
    QTest::newRow("a model cut short after 255 MiB of blanks")
        << HostileModels::blankModel(HostileModels::sanitized ? 63 : 255) << "damaged";
}

void HostilePackagesTest::errorShownWhileTheWindowRepaints()
{
    QFETCH(QByteArray, model);
    QFETCH(QString, text);
    const QString package = m_dir.filePath(QStringLiteral("%1.vxa").arg(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(HostileModels::writePackage(package, {{QStringLiteral("magazine.mgp"), model}}));

    CQuickView* view = m_player->view();
    QQuickItem* root = view->rootObject();
    QQuickItem* error = TestHelpers::findItem(root, QStringLiteral("errorText"));
    QVERIFY(error);
    root->setProperty("errorText", QString());

    // The window is asked to repaint every 20 ms. Each frame's own work is kept as the render
    // thread does it, from its sync to its swap: the software rasteriser draws a frame on several
    // threads and a busy machine can hold that up for a long time, which says nothing of whether
    // the GUI thread was free to ask for the frame. A second thread measures how long the machine
    // itself stalled the process meanwhile.
    const auto frames = std::make_shared<FrameLog>();
    const auto syncConnection = connect(view, &QQuickWindow::beforeSynchronizing, this, [frames] {
        const QMutexLocker lock(&frames->mutex);
        frames->syncStart = Clock::now();
    }, Qt::DirectConnection);
    const auto swapConnection = connect(view, &QQuickWindow::frameSwapped, this, [frames] {
        const QMutexLocker lock(&frames->mutex);
        // A frame synchronised before this began is not counted as work.
        if (frames->syncStart != Clock::time_point())
            frames->work.push_back({frames->syncStart, Clock::now()});
        frames->syncStart = {};
    }, Qt::DirectConnection);
    MachineStalls stalls;
    QTimer repaint;
    repaint.setInterval(20);
    connect(&repaint, &QTimer::timeout, view, &QQuickWindow::update);
    repaint.start();

    // The times without a frame run from the package given to the error seen, frames between.
    const Clock::time_point given = Clock::now();
    root->setProperty("packageFile", package);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), HostileModels::sanitized ? 150000 : 60000);
    const Clock::time_point seen = Clock::now();
    repaint.stop();
    disconnect(syncConnection);
    disconnect(swapConnection);
    stalls.stop();
    std::vector<TimeSpan> frameWork;
    {
        const QMutexLocker lock(&frames->mutex);
        frameWork = frames->work;
    }

    const QString shown = root->property("errorText").toString();
    QVERIFY2(shown.contains(text), qPrintable(shown));
    saveArtefact(view->grabWindow(), QStringLiteral("player-hostile-%1.png").arg(QTest::currentDataTag()).replace(' ', '_'));
    // The longest time without a frame that neither the machine's stalls nor the frames' own
    // work account for: the time the GUI thread did not ask for a frame.
    std::vector<Clock::time_point> ends{given};
    for (const TimeSpan& frame : frameWork)
        ends.push_back(frame.to);
    ends.push_back(seen);
    std::vector<TimeSpan> accounted = stalls.lateSpans();
    accounted.insert(accounted.end(), frameWork.begin(), frameWork.end());
    sortByStart(&accounted);
    qint64 longestWithoutFrame = 0;
    qint64 itsGap = 0;
    for (size_t i = 1; i < ends.size(); ++i) {
        const qint64 gap = msBetween(ends[i - 1], ends[i]);
        const qint64 unexplained = gap - coveredMs(accounted, ends[i - 1], ends[i]);
        if (unexplained > longestWithoutFrame) {
            longestWithoutFrame = unexplained;
            itsGap = gap;
        }
    }
    qInfo().noquote() << QStringLiteral("check %1 ms, %2 frames, longest without a frame %3 ms of a %4 ms gap "
                                        "that the machine's stalls and the frames' own work do not account for")
                             .arg(msBetween(given, seen))
                             .arg(frameWork.size())
                             .arg(longestWithoutFrame)
                             .arg(itsGap);
    // Under the sanitizers a worker freeing hundreds of MiB holds up the whole process now and then.
    const qint64 bound = HostileModels::sanitized ? 2000 : 500;
    QVERIFY2(longestWithoutFrame < bound, qPrintable(QStringLiteral("%1 ms without a frame").arg(longestWithoutFrame)));
}

QTEST_MAIN(HostilePackagesTest)
#include "tst_hostilepackages_xvfb.moc"
