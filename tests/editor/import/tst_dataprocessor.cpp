/*
 * Drives whole runs of CDataProcessor through analysis, hashing, caching and converting, and
 * checks what a receiver gets from them: signals, log lines, cache files and the state of a
 * progress dialog. A case calls start() with a path, a list or MIME data and then turns the event
 * loop until the processor is idle, because the stages report from worker threads. The finished
 * signal can arrive while a run is still winding down, so cases wait for waitIdle() as well before
 * they look at results. The cache folder and the CDataCollection singleton are shared by all
 * cases, and init() empties both. Cancels at exact moments are made by direct connections that run
 * on the worker.
 */
#include "CAppPaths.h"
#include "CDataAnalizer.h"
#include "CDataBlockTreeItem.h"
#include "CDataCacher.h"
#include "CDataCollection.h"
#include "CDataConverter.h"
#include "CDataHasher.h"
#include "CDataProcessor.h"
#include "CMagazine.h"
#include "CProject.h"
#include "ImportTestSupport.h"
#include "ToolTestSupport.h"

#include <QProgressBar>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace ImportTest;

namespace {

// The name is appended as it stands, so cachePath() has to end with a separator. Without a name
// this is the folder itself.
QString cache(const QString& name = QString()) { return CAppPaths::cachePath() + name; }

// Files and collection are cleared together: a block known from an earlier case would be logged as
// existing and start no tool, as the second run in endToEndAndAgain() shows.
void emptyCache()
{
    QDir dir(cache());
    // The list is read in full before the first removal, so deleting does not disturb the loop.
    // Subfolders are left alone.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
    CDataCollection::instance()->clear();
}

// The processing log with every time stamp written as "T"; a stamp that is not of the
// form "dd.MM.yy hh:mm:ss(zzz) - " stays and fails the comparison.
QStringList logLines()
{
    QFile file(cache("dataProcessing.log"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // With the multiline option "^" matches at the start of each line, so one replace() covers the
    // whole log.
    static const QRegularExpression stamp("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\(\\d{3}\\) - ",
                                          QRegularExpression::MultilineOption);
    return QString::fromUtf8(file.readAll()).replace(stamp, "T ").split('\n', Qt::SkipEmptyParts);
}

// Waits until the coordinator has wound a run down.
bool waitIdle(CDataProcessor& processor, int timeout = 120000)
{
    // qWait() turns the event loop, which delivers the workers' queued signals to the processor. A
    // plain sleep here would keep the run from ever ending.
    QElapsedTimer clock;
    clock.start();
    while (processor.isRunning() && clock.elapsed() < timeout)
        QTest::qWait(20);
    // Asks the processor once more instead of judging by the clock, so a run that ends in the last
    // moment still counts as ended.
    return !processor.isRunning();
}

} // namespace

class TestDataProcessor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CProject> m_project;
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir().mkpath(cache());
        m_project = std::make_unique<CProject>(nullptr, true);
        // Pictures are scaled to the page, and those of largePicturesAreCachedSideBySide() are
        // larger than this one both ways.
        m_project->magazine()->setWidth(1024);
        m_project->magazine()->setHeight(768);
        // The width follows the length of the name: "fixture/a.png" has 13 characters and becomes
        // 53 by 30 pixels.
        for (const char* name : {"fixture/a.png", "fixture/b.png", "fixture/c.png", "ten/0.png", "ten/1.png",
                                 "ten/2.png", "ten/3.png", "ten/4.png", "ten/5.png", "ten/6.png", "ten/7.png",
                                 "ten/8.png", "ten/9.png", "one/x.png", "one/y.png", "one/z.png"})
            QVERIFY(!writePicture(m_dir.path(), name, 40 + int(qstrlen(name)), 30, "png").isEmpty());
        QVERIFY(writePdf(path("fixture/doc.pdf"), 3));
        QVERIFY(writeVideo(path("fixture/clip.mp4"), 4, 5));
        QVERIFY(!writeFile(m_dir.path(), "fixture/notes.txt", "some notes").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "unknown/a.xyz", "?").isEmpty());
        QVERIFY(writePdf(path("slow/doc.pdf"), 2));
    }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts without a log or a collection.
    void init() { emptyCache(); }
    void cleanupTestCase() { m_project.reset(); }

    void endToEndAndAgain()
    {
        ToolFolder tools;
        tools.add("mutool");
        tools.add("ffmpeg");
        CDataProcessor processor;
        // The log is read as a whole below, so lines left by an earlier case would spoil the
        // counts.
        QVERIFY(!QFileInfo::exists(cache("dataProcessing.log")));
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        processor.start(path("fixture"));
        QVERIFY(finished.wait(120000));
        // finished can come while the processor still winds down; the log is complete and a new
        // start begins at once only after this.
        QVERIFY(waitIdle(processor));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(canceled.count(), 0);
        const QStringList first = logLines();
        const qint64 collectionSize = QFileInfo(cache("collection.xml")).size();
        QVERIFY(collectionSize > 0);
        // Kept for the second run, which must leave this sum unchanged.
        const int runs = tools.runs("mutool") + tools.runs("ffmpeg");
        QVERIFY(tools.runs("mutool") >= 1);
        QCOMPARE(tools.runs("ffmpeg"), 1); // the snapshot

        // One line per step; every line a started handler opened is closed.
        const QString fixture = path("fixture");
        // The log lines without what varies from block to block, so that they can be compared with
        // fixed texts.
        QStringList shape;
        for (QString line : first) {
            // Has to come first, because the last pattern below looks for the "F" that stands for
            // the folder.
            line.replace(fixture, "F");
            // The pattern is greedy: it takes everything from the first bracket to the last ")...
            // ", so brackets inside a name do not break it.
            line.replace(QRegularExpression("\\(.*\\)\\.\\.\\. "), "(...)... ");
            line.replace(QRegularExpression("\\(\\S+ F.*\\) for"), "(...) for");
            shape << line;
        }
        QCOMPARE(shape.first(), QString("T Analize started"));
        QVERIFY(shape.contains("T Analize for multifile blocks... finished"));
        QVERIFY(shape.contains("T Analize for empty pages... finished"));
        QVERIFY(shape.contains("T Analize finished"));
        QVERIFY(shape.contains("T Hashing started"));
        QVERIFY(shape.contains("T Caching finished"));
        QCOMPARE(shape.last(), QString("T Converting finished"));
        // A line opened with "..." and never closed would not end in one of these three words, and
        // so fails here.
        for (const QString& line : shape)
            QVERIFY2(QRegularExpression("^T (Analize|Hashing|Caching|Converting|Check).*(started|finished|exists)$")
                         .match(line)
                         .hasMatch(),
                     qPrintable(line));
        // Taken from the analysed tree, so the counts of log lines below follow the fixture.
        const int blocks = int(processor.analizer()->root()->childrenBlocksCount(true));
        // Accepts a block with or without a conversion, but asks for one closed line for each
        // block.
        QCOMPARE(shape.filter(QRegularExpression("^T Check block .* for converting needed... (converting started... )?finished$")).size(),
                 blocks);
        QCOMPARE(shape.filter("converting started... finished").size(), 2); // the PDF and the video
        QVERIFY(first.join('\n').contains("doc.pdf) for converting needed... converting started... finished"));

        // Everything known: every block "exists", no tool runs again but the PDF's listing.
        processor.start(path("fixture"));
        // wait() returns on a new emission only, so the one recorded from the first run does not
        // satisfy it.
        QVERIFY(finished.wait(120000));
        QVERIFY(waitIdle(processor));
        // The log is appended to, so the lines of the first run are skipped by their number.
        const QStringList second = logLines().mid(first.size());
        QCOMPARE(second.filter("T Caching block").size(), blocks);
        QCOMPARE(second.filter(QRegularExpression("^T Caching block.*exists$")).size(), blocks);
        QCOMPARE(tools.runs("mutool") + tools.runs("ffmpeg"), runs);
        QVERIFY(QFileInfo(cache("collection.xml")).size() >= collectionSize);
    }

    void dialog_data()
    {
        QTest::addColumn<QString>("drop"); // a fixture folder, or "text:" and the dropped text
        QTest::addColumn<int>("dialogKind"); // 0 none, 1 plain, 2 keepTitle, 3 keepOpens
        QTest::addColumn<int>("analysisMaximum");
        // -1 means either that there is no dialog or, in the row of unknown files, that the bar
        // has not moved yet, since a fresh progress bar stands at -1.
        QTest::addColumn<int>("analysisValue");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("finishes");

        QTest::newRow("a plain dialog is titled and closed") << "one" << 1 << 3 << 3 << "Process new data (4/4)" << false << true;
        QTest::newRow("keepTitle keeps the receiver's title") << "one" << 2 << 3 << 3 << "Receiver" << false << true;
        QTest::newRow("keepOpens keeps the dialog open") << "one" << 3 << 3 << 3 << "Process new data (4/4)" << true << true;
        QTest::newRow("no dialog runs the same") << "one" << 0 << -1 << -1 << "" << false << true;
        QTest::newRow("raw text counts one object") << "text:hello" << 1 << 3 << 1 << "Process new data (4/4)" << false << true;
        // The maximum stays at 3 however many files there are, so the value must stop at 3 for ten
        // files. One dropped text only reaches 1.
        QTest::newRow("a folder of ten files stops at the maximum") << "ten" << 1 << 3 << 3 << "Process new data (4/4)" << false << true;
        // Nothing to hash: the run ends there, and no dialog is left up to hold the editor.
        QTest::newRow("only unknown files end the run with nothing") << "unknown" << 1 << 3 << -1 << "Process new data (1/4)" << false << true;
    }

    void dialog()
    {
        QFETCH(QString, drop);
        QFETCH(int, dialogKind);
        QFETCH(int, analysisMaximum);
        QFETCH(int, analysisValue);
        QFETCH(QString, title);
        QFETCH(bool, open);
        QFETCH(bool, finishes);

        ToolFolder tools;
        QProgressDialog dialog;
        dialog.setWindowTitle("Receiver");
        // At most one of the two properties is true, so each row shows the effect of one alone.
        dialog.setProperty("keepTitle", dialogKind == 2);
        dialog.setProperty("keepOpens", dialogKind == 3);
        CDataProcessor processor;
        if (dialogKind > 0)
            processor.setProgressDialog(&dialog);
        // Both stay at -1 when there is no dialog, which is what that row expects.
        int maximum = -1;
        int value = -1;
        // Runs after the coordinator's own handler, before the hasher reports.
        connect(processor.analizer(), &CDataAnalizer::finished, this, [&] {
            if (dialogKind > 0) {
                maximum = dialog.maximum();
                value = dialog.value();
            }
        });
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        const QString collectionBefore = QFileInfo(cache("collection.xml")).exists() ? "there" : "none";
        // Held by a pointer so that it can be destroyed while the run is still going on.
        std::unique_ptr<QMimeData> mime(new QMimeData);
        if (drop.startsWith("text:"))
            mime->setText(drop.mid(5));
        else
            mime->setUrls({QUrl::fromLocalFile(path(drop))});
        processor.start(mime.get());
        // start() must have taken all it needs by the time it returns, as the data of a drop does
        // not outlive the handling of the drop.
        mime.reset();
        QVERIFY(waitIdle(processor));
        QCOMPARE(finished.count(), finishes ? 1 : 0);
        QCOMPARE(canceled.count(), finishes ? 0 : 1);
        QCOMPARE(maximum, analysisMaximum);
        QCOMPARE(value, analysisValue);
        if (dialogKind > 0) {
            QCOMPARE(dialog.windowTitle(), title);
            QCOMPARE(dialog.isVisible(), open);
        }
        // A run that found nothing to hash must neither create the collection file nor remove it.
        if (drop == QLatin1String("unknown"))
            QCOMPARE(QFileInfo(cache("collection.xml")).exists() ? "there" : "none", collectionBefore);
    }

    // The progress names a file in a deep folder by its whole name, the folder cut in its middle,
    // in the author's language.
    void labelKeepsTheFileName_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("caching");
        QTest::newRow("English") << "" << "Caching ";
        QTest::newRow("Russian") << "magazine_ru" << "Кэширование ";
    }

    void labelKeepsTheFileName()
    {
        QFETCH(QString, translation);
        QFETCH(QString, caching);
        QTranslator translator;
        // The texts in the code are English, so the English row installs no translator.
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation, qEnvironmentVariable("QUILLORA_BIN")));
            QCoreApplication::installTranslator(&translator);
        }
        // A failed QVERIFY returns from the function at once. The guard still takes the translator
        // out of the application, and does so before the translator itself is destroyed.
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const QString name = QStringLiteral("holiday picture.png");
        const QString file = writePicture(m_dir.path(), QStringLiteral("a rather long folder/and another one/") + name,
                                          40, 30, "png");
        QVERIFY(!file.isEmpty());
        QProgressDialog dialog;
        CDataProcessor processor;
        processor.setProgressDialog(&dialog);
        QString label;
        // Runs after the coordinator's own handler has named the file; what follows the name is
        // the count of files ("(1 of 1)").
        connect(processor.cacher(), &CDataCacher::fileCached, this, [&] {
            const QString shown = dialog.labelText();
            // Cuts at the last " (", so that a bracket within the path would stay in the label.
            label = shown.left(shown.lastIndexOf(QLatin1String(" (")));
        });
        processor.start(file);
        QVERIFY(waitIdle(processor));
        // The label keeps the first five characters of the path, an ellipsis (0x2026) in the
        // middle, and the whole file name at the end.
        QVERIFY2(label.startsWith(caching + file.left(5)), qPrintable(label));
        QVERIFY2(label.endsWith(QLatin1Char('/') + name), qPrintable(label));
        QVERIFY2(label.contains(QChar(0x2026)), qPrintable(label));
        // The path may take 30 characters. Here 5 from the start, the ellipsis and the 20 of
        // "/holiday picture.png" already make 26.
        QVERIFY2(label.size() <= caching.size() + 30, qPrintable(label));
    }

    // The bar of the caching stage moves with each file brought in and says how many of how
    // many, also when the files are one gallery (grouped), which is one block.
    void cachingCountsFiles_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::newRow("a block each") << false;
        QTest::newRow("one gallery of them all") << true;
    }
    void cachingCountsFiles()
    {
        QFETCH(bool, grouped);
        ToolFolder tools;
        QProgressDialog dialog;
        CDataProcessor processor;
        processor.setProgressDialog(&dialog);
        // QProgressDialog has no signal for a change of its value, so the test listens to the bar
        // inside it.
        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        QList<int> values;
        QStringList labels;
        int maximum = -1;
        // Keeps the caching stage only, told by the window title, and leaves out the 0 that the
        // bar is set to before any file is done.
        connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
            if (dialog.windowTitle() != QLatin1String("Process new data (3/4)") || value == 0)
                return;
            values << value;
            // Read at the moment the bar moves, so the processor has to set the label before the
            // value. In the other order, a label would still name the file before.
            labels << dialog.labelText();
            maximum = dialog.maximum();
        });
        // A copy of the default rules. Without the rule for grouped images, each picture becomes a
        // block of its own.
        CDataAnalizerRules rules = CDataAnalizerRules::DefaultRules;
        if (!grouped)
            rules.remove(CDataAnalizerRules::Key(CDataType::Image, true));
        // Ten pictures of their own: equal files would be one file in the cache.
        QStringList files;
        for (int i = 0; i < 10; ++i)
            files << writePicture(m_dir.path(), QStringLiteral("counted/%1.png").arg(i), 40 + i, 30, "png");
        processor.start(files, rules);
        QVERIFY(waitIdle(processor));
        QCOMPARE(int(processor.analizer()->root()->childrenBlocksCount(true)), grouped ? 1 : 10);
        // The maximum is 10 in both rows, although the gallery is a single block: the bar counts
        // files.
        QCOMPARE(maximum, 10);
        // Files cached side by side may end in one turn of the window's thread, and the bar then
        // moves by two: it only ever moves forward, to the last file.
        QVERIFY2(!values.isEmpty() && values.last() == 10, qPrintable(QStringLiteral("%1").arg(values.size())));
        // Ten files in steps of at most two give no fewer than five values.
        QVERIFY2(values.size() >= 5, qPrintable(labels.join(QLatin1Char('\n'))));
        for (int i = 1; i < values.size(); ++i)
            QVERIFY2(values.at(i) > values.at(i - 1), qPrintable(labels.join(QLatin1Char('\n'))));
        // Each recorded value must come with a label that names a file and its count, as in "(3 of
        // 10)".
        QVERIFY2(labels.filter(QRegularExpression(QStringLiteral("^Caching .*\\.png \\(\\d+ of 10\\)$"))).size() == values.size(),
                 qPrintable(labels.join(QLatin1Char('\n'))));
    }

    // Pictures are decoded and scaled on several threads at once: each takes far longer than
    // its copy, and an addition of hundreds would otherwise run on one core.
    void largePicturesAreCachedSideBySide()
    {
        if (QThread::idealThreadCount() < 2)
            QSKIP("one processor: nothing runs side by side");
        QStringList files;
        for (int i = 0; i < 8; ++i)
            files << writePicture(m_dir.path(), QStringLiteral("large/%1.png").arg(i), 2000 + i, 2000, "png");
        // An empty name in the list is the sign of a picture that could not be written.
        QVERIFY(!files.contains(QString()));
        CDataProcessor processor;
        QSet<QThread*> threads;
        // The slot runs on whichever thread caches the file, so several may insert at once.
        QMutex lock;
        // The connection must be direct: a queued slot would run on the test's own thread, and
        // currentThread() would give the same answer for each file.
        connect(processor.cacher(), &CDataCacher::fileCached, this, [&] {
            QMutexLocker locked(&lock);
            threads.insert(QThread::currentThread());
        }, Qt::DirectConnection);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        processor.start(files);
        QVERIFY(waitIdle(processor));
        QCOMPARE(finished.count(), 1);
        QVERIFY2(threads.size() >= 2, qPrintable(QStringLiteral("%1 thread(s)").arg(threads.size())));
        // Each picture is there, scaled to the page, with its preview.
        QCOMPARE(QDir(cache()).entryList({QStringLiteral("*.png")}, QDir::Files).size(), files.size());
        // The previews are named after their picture with ".jpg" added. The pattern "*.png" does
        // not match them, so the two counts are separate.
        QCOMPARE(QDir(cache()).entryList({QStringLiteral("*.png.jpg")}, QDir::Files).size(), files.size());
    }

    // Files that cannot be what their names say become no block; the run names them and ends.
    void refusedFilesAreNamedAndTheRunEnds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an empty picture") << "empty.png" << QByteArray() << "the file is empty";
        QTest::newRow("a picture that does not decode") << "broken.png" << QByteArray("\x89PNG not really")
                                                        << "not a picture";
        QTest::newRow("an empty video") << "empty.mp4" << QByteArray() << "the file is empty";
    }
    void refusedFilesAreNamedAndTheRunEnds()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString file = writeFile(m_dir.path(), "refused/" + name, content);
        QVERIFY(!file.isEmpty());
        QProgressDialog dialog;
        // QProgressDialog shows itself from a timer of its own after this time. A short one lets
        // the test outwait it, for 400 ms, at the end.
        dialog.setMinimumDuration(200);
        CDataProcessor processor;
        processor.setProgressDialog(&dialog);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QSignalSpy refused(&processor, &CDataProcessor::filesRefused);
        processor.start(file);
        QVERIFY(waitIdle(processor));
        // Refused files do not make the run a canceled one: the receiver gets its usual finished
        // signal, only with a tree that holds no block.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(canceled.count(), 0);
        // The refused files come in one signal for the whole run, as a list.
        QCOMPARE(refused.count(), 1);
        const QStringList named = refused.first().first().toStringList();
        QCOMPARE(named.size(), 1);
        // An entry has the form "empty.png: " followed by the reason, and carries the bare file
        // name without its folder.
        QVERIFY2(named.first().startsWith(name + ": ") && named.first().contains(reason), qPrintable(named.first()));
        QCOMPARE(processor.analizer()->root()->childrenBlocksCount(true), 0);
        QVERIFY(!dialog.isVisible());
        // The dialog's own wait for showing itself ran out long ago, and it stays shut.
        QTest::qWait(dialog.minimumDuration() * 2);
        QVERIFY(!dialog.isVisible());
        QFile::remove(file);
    }

    void cancelDuringAnalysisReportsOnce()
    {
        CDataProcessor processor;
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        CDataAnalizer* analizer = processor.analizer();
        QObject hook;
        // Only the worker's slot uses it after this, so it needs no lock.
        bool once = true;
        // While the worker runs: the cancel reports at once and the worker reports again.
        connect(analizer, &CDataAnalizer::analizeObjectStarted, &hook, [&] {
            // exchange() returns the old value and stores false, so only the first object cancels,
            // however many are announced.
            if (std::exchange(once, false))
                analizer->cancel();
        }, Qt::DirectConnection);
        processor.start(path("ten"));
        // start() must mark the processor as running before it returns, or waitIdle() would end at
        // once.
        QVERIFY(processor.isRunning());
        QVERIFY(waitIdle(processor));
        // Turns the event loop a little longer, so that a second canceled signal still in the
        // queue would arrive and be counted.
        QTest::qWait(50);
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(finished.count(), 0);
        // The double report must not reach the log either.
        QCOMPARE(logLines().filter("canceled").size(), 1);
    }

    void cancelAfterTheAnalysersLastCheckEndsTheRun()
    {
        CDataProcessor processor;
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        CDataAnalizer* analizer = processor.analizer();
        QObject hook;
        bool once = true;
        // On the worker, after its last look at the flag: the cancel comes too late to stop it.
        connect(analizer, &CDataAnalizer::finished, &hook, [&] {
            // Cancels the first run only. The second run below passes through the same connection
            // untouched.
            if (std::exchange(once, false))
                analizer->cancel();
        }, Qt::DirectConnection);
        processor.start(path("one"));
        QVERIFY(waitIdle(processor));
        QTest::qWait(100);
        // The analyser has already reported itself finished, so it is the processor that must see
        // the late cancel and turn the run into a canceled one.
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(finished.count(), 0);

        // The same processor starts again, to show that the late cancel leaves nothing behind that
        // would stop the next run.
        processor.start(path("one"));
        QVERIFY(finished.wait(60000));
        QVERIFY(waitIdle(processor));
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    // The author's cancel reaches the GUI thread after a stage has reported itself finished but
    // while its thread has not yet ended: the run ends there, and no later stage begins.
    void cancelWhileAStageWindsDownEndsTheRun_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("hashing") << 1;
        QTest::newRow("caching") << 2;
    }

    void cancelWhileAStageWindsDownEndsTheRun()
    {
        QFETCH(int, stage);
        CDataProcessor processor;
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        // Together with the spy on the converter this shows which later stages were begun after
        // the cancel.
        QSignalSpy cached(processor.cacher(), &CDataCacher::started);
        QSignalSpy converted(processor.converter(), &CDataConverter::started);
        // `reported` is released by the worker and awaited by the GUI thread, `handled` the other
        // way round. This fixes the order: stage reports, cancel is handled, thread ends.
        QSemaphore reported;
        QSemaphore handled;
        QObject hook;
        // On the worker, after its only block: the cancel is queued to the GUI thread ahead of
        // the stage's report, and handled there once the report is sent and before the thread ends.
        const auto queueCancel = [&] {
            QMetaObject::invokeMethod(&processor, [&] {
                // Blocks the GUI thread until the worker has emitted finished. The limit of a
                // minute keeps a failure from hanging the test for good.
                reported.tryAcquire(1, 60000);
                processor.cancel();
                handled.release();
            }, Qt::QueuedConnection);
        };
        // Runs inside the stage's finished signal and keeps the worker there, so its thread cannot
        // end before the cancel has been handled.
        const auto holdThread = [&] {
            reported.release();
            handled.tryAcquire(1, 60000);
        };
        // Both stages use the same two steps. The direct connections matter: queued to the GUI
        // thread, they would hold the wrong thread.
        if (stage == 1) {
            connect(processor.hasher(), &CDataHasher::blockHashingFinished, &hook, queueCancel, Qt::DirectConnection);
            connect(processor.hasher(), &CDataHasher::finished, &hook, holdThread, Qt::DirectConnection);
        } else {
            connect(processor.cacher(), &CDataCacher::blockCachingFinished, &hook, queueCancel, Qt::DirectConnection);
            connect(processor.cacher(), &CDataCacher::finished, &hook, holdThread, Qt::DirectConnection);
        }
        // One file gives one block, so the cancel is queued just once.
        processor.start(path("one/x.png"));
        QVERIFY(waitIdle(processor));
        QTest::qWait(100);
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(finished.count(), 0);
        // A cancel at the end of hashing must keep caching from starting. At the end of caching
        // that stage has started once, and converting must not follow in either row.
        QCOMPARE(cached.count(), stage == 1 ? 0 : 1);
        QCOMPARE(converted.count(), 0);
    }

    void startsMadeDuringTheWindDownAreBegun()
    {
        CDataProcessor processor;
        QStringList files{path("one/x.png"), path("one/y.png"), path("one/z.png")};
        QStringList done;
        // Asks for the next run from within the finished signal of the last, while the processor
        // is still winding down. Such a start must be kept and begun later, not lost.
        connect(&processor, &CDataProcessor::finished, this, [&](CDataBlockTreeItem* root) {
            // The last line of the tree names the run's only file, which shows whose result this
            // is.
            done << QFileInfo(treeLines(root).last()).fileName();
            if (!files.isEmpty())
                processor.start(files.takeLast());
        });
        // takeLast() works from the end of the list, so the runs go z, y, x, and the chain stops
        // when the list is empty.
        processor.start(files.takeLast());
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 3, 60000);
        QVERIFY(waitIdle(processor));
        QCOMPARE(done, QStringList({"z.png", "y.png", "x.png"}));
    }

    void startAfterACanceledRender()
    {
        ToolFolder tools;
        tools.add("mutool", ToolFolder::Sleeping);
        CDataProcessor processor;
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        // Counted by hand, because the same slot also makes the next start.
        int canceled = 0;
        connect(&processor, &CDataProcessor::canceled, this, [&] {
            ++canceled;
            // Starts again from inside the canceled signal. The new file is a picture, which needs
            // no conversion, so it can finish although mutool is asleep.
            processor.start(path("one/x.png"));
        });
        // Cancels as soon as the PDF begins to convert, so the tool is to be stopped in the middle
        // of its work.
        connect(processor.converter(), &CDataConverter::blockConvertStarted, this, [&] { processor.cancel(); });
        processor.start(path("slow/doc.pdf"));
        QVERIFY(finished.wait(60000));
        QVERIFY(waitIdle(processor));
        QCOMPARE(canceled, 1);
        QCOMPARE(finished.count(), 1);
        // The canceled run must have ended the tools it started; a process left over could still
        // write into the cache during the next run.
        for (const QString& pid : tools.pids("mutool"))
            QVERIFY(!processAlive(pid));
        // Neither marker files nor half-converted output of the canceled render may stay in the
        // cache.
        QVERIFY(QDir(cache()).entryList({"success.*", "*.converted.*"}).isEmpty());
    }

    // A start with nothing the analyser can read ends at once, with no tree: the receiver's
    // wait ends even though no run began.
    void startWithNothingToReadEndsAtOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another program's format only") << "custom";
        QTest::newRow("empty text") << "text";
        QTest::newRow("no data") << "none";
    }

    void startWithNothingToReadEndsAtOnce()
    {
        QFETCH(QString, kind);
        CDataProcessor processor;
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QMimeData data;
        if (kind == QLatin1String("custom"))
            data.setData(QStringLiteral("application/x-other-program"), "row 3");
        else if (kind == QLatin1String("text"))
            data.setText(QString());
        // The third kind passes no data object at all, which start() has to accept like data it
        // cannot read.
        processor.start(kind == QLatin1String("none") ? nullptr : &data, false);
        // Nothing turns the event loop between start() and this line, so the signal must be
        // emitted from within start().
        QCOMPARE(finished.count(), 1);
        // The tree is null here, so a receiver of finished has to check it before use.
        QCOMPARE(finished.first().first().value<CDataBlockTreeItem*>(), nullptr);
        QCOMPARE(canceled.count(), 0);
        QVERIFY(!processor.isRunning());
    }

    // A cancel while a run winds down also drops the start that waits for it, and says so.
    void cancelDropsTheStartThatWaits()
    {
        CDataProcessor processor;
        QSignalSpy canceled(&processor, &CDataProcessor::canceled);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        QSignalSpy analysed(processor.analizer(), &CDataAnalizer::started);
        // The start comes while the first run winds down and therefore waits; the cancel right
        // after it must remove it from the queue.
        connect(&processor, &CDataProcessor::finished, this, [&] {
            processor.start(path("one/y.png"));
            processor.cancel();
        });
        processor.start(path("one/x.png"));
        QVERIFY(finished.wait(60000));
        QVERIFY(waitIdle(processor));
        QTest::qWait(100);
        QCOMPARE(finished.count(), 1);
        // This one signal belongs to the start that was dropped, as the first run had already
        // reported finished.
        QCOMPARE(canceled.count(), 1);
        // Only the first run was analysed, so the second start was never begun.
        QCOMPARE(analysed.count(), 1);
    }

    void missingToolIsNamedOnce()
    {
        ToolFolder tools; // holds no tool
        CDataProcessor processor;
        QSignalSpy missing(&processor, &CDataProcessor::toolsMissing);
        QSignalSpy finished(&processor, &CDataProcessor::finished);
        // Records both signals in one list, because two spies would show how many came but not
        // which came first.
        QStringList order;
        connect(&processor, &CDataProcessor::toolsMissing, this, [&] { order << "missing"; });
        connect(&processor, &CDataProcessor::finished, this, [&] { order << "finished"; });
        // Two PDF files in different folders need the same tool, yet it must be named once and not
        // once per file.
        processor.start(QStringList{path("fixture/doc.pdf"), path("slow/doc.pdf")});
        QVERIFY(finished.wait(60000));
        QVERIFY(waitIdle(processor));
        // The missing tool has to be named before finished, so that a receiver knows of it when
        // the run ends.
        QCOMPARE(order, QStringList({"missing", "finished"}));
        QCOMPARE(missing.first().first().toStringList(), QStringList{"mutool"});
    }
};

// The cases use progress dialogs and so need a full application object, unlike the hasher's tests,
// which run without a GUI.
QTEST_MAIN(TestDataProcessor)
#include "tst_dataprocessor.moc"
