#include "CMagazine.h"
#include "CPackageArchive.h"
#include "CProject.h"
#include "CVariables.h"
#include "CXmlData.h"
#include "JourneyEditor.h"
#include "ProcessCost.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <functional>

// An author builds a project of real size: a page of 20 blocks of many kinds, duplicated in the
// project tree to 100 pages, saved. Then File > Open of another project, File > New and Quit: each
// ends with the window answering, the new project shown and the memory of the large project given
// back, at a processor cost held to that of the same step over a one-page project.

namespace {

// The duplicates are made in runs of ten, each timed on the editor's processor clock, which other
// programs change far less than the wall time: a duplicate on a large project costs about what
// one on a small project does.
constexpr int duplicateRun = 10;
// How much more processor time the last three runs of duplicates may take than the first three,
// and File > Open of the small project over the large one than over a one-page project: a
// slowdown an author feels, which an idle machine would still pass within the wall clock's bound.
// Measured on a busy machine: 1.2 to 1.6, and 1.2 to 1.4; the open reached 2.1 with the suite
// beside eight busy loops (770 ms against 360 ms), where the processor clock also counts what the
// machine does on the editor's processors. An open that builds the old project's text again and
// again takes 4.9 times.
constexpr double lastRunsToFirst = 2.0;
constexpr double largeOpenToSmall = 3.0;
// How much more processor time File > New may take over the large project than over a one-page
// project. A 100-page project taken down page by page, with the live view answering each removal,
// took minutes.
constexpr double largeNewToSmall = 3.0;

} // namespace

class JourneyLargeProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void buildReplaceAndQuit();

private:
    void makePage(JourneyEditor& editor);
    // The project tree as a person sees it when a small project shows.
    static QStringList smallTree() { return {QStringLiteral("Navigation"), QStringLiteral("Page 1")}; }
    // The pages the saved file holds besides the master page; -1 when it cannot be read.
    static int savedPages(const QString& file);
    // The editor's own memory (its anonymous pages) in MiB, once no memory release is under way
    // and, with `releasesBefore` at 0 or more, one has ended since the editor reported that many.
    // Its share of the libraries it maps with other programs is left out: that share moves by tens
    // of MiB as other editors and players on the machine start and quit, more than the 100 pages
    // add.
    static double settledMemory(JourneyEditor& editor, int releasesBefore = -1);
    // The pages the project tree holds, shown or scrolled away (its top rows but the master page).
    static int pagesInTree(const ScreenMap& map);
    // The memory releases the editor has ended, as its screen map tells; -1 when it tells none.
    static int releasesEnded(const ScreenMap& map);
    // Opens `file` with File > Open and waits for its title and for the tree to show `rows`; the
    // editor's processor time for it in ms, -1 when the step failed.
    static double timedOpen(JourneyEditor& editor, const QString& file, const QStringList& rows);
    // File > New with the blank template, until the tree shows its page and the title no longer
    // names `before`; the editor's processor time for it in ms, -1 when the step failed.
    static double timedNew(JourneyEditor& editor, const QString& before);
    // The editor's processor time from `start` until `done` holds, in ms (`name` and the wall time
    // go to the log); -1 when `start` failed or `done` never held.
    static double timedStep(JourneyEditor& editor, const QString& name, const std::function<bool()>& start,
                            const std::function<bool()>& done);

    QString m_folder;
    QStringList m_pictures;
};

void JourneyLargeProject::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    for (int i = 0; i < 4; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 80, 180, 220));
        m_pictures << m_folder + QStringLiteral("/photo%1.jpg").arg(i);
        QVERIFY(image.save(m_pictures.constLast(), "JPEG", 85));
    }
}

int JourneyLargeProject::savedPages(const QString& file)
{
    QString error;
    const QByteArray xml = CXmlData::generateXmlContentFromFileContent(
        CPackageArchive::readMember(file, CVariables::magazineFilename(), CXmlData::maxModelSize, &error));
    CProject project(nullptr, false);
    if (xml.isEmpty() || !project.loadFromData(xml, false))
        return -1;
    return project.magazine()->pagesCount() - 1;
}

int JourneyLargeProject::pagesInTree(const ScreenMap& map)
{
    const QStringList state = map.named(QStringLiteral("widget"), QStringLiteral("contentsTree")).state.split(QLatin1Char(' '));
    for (const QString& part : state) {
        if (part.startsWith(QLatin1String("rows=")))
            return part.mid(5).toInt() - 1;
    }
    return -1;
}

int JourneyLargeProject::releasesEnded(const ScreenMap& map)
{
    const ScreenEntry release = map.named(QStringLiteral("state"), QStringLiteral("memoryRelease"));
    return release.isNull() ? -1 : release.text.toInt();
}

double JourneyLargeProject::settledMemory(JourneyEditor& editor, int releasesBefore)
{
    const ScreenEntry settled = editor.waitFor(
        [releasesBefore](const ScreenMap& map) {
            const ScreenEntry release = map.named(QStringLiteral("state"), QStringLiteral("memoryRelease"));
            const bool ended = releasesEnded(map) > releasesBefore;
            return !release.has(QStringLiteral("underWay")) && ended ? release : ScreenEntry{};
        });
    return settled.isNull() ? -1 : ProcessCost::anonymousMiB(editor.processId());
}

double JourneyLargeProject::timedStep(JourneyEditor& editor, const QString& name, const std::function<bool()>& start,
                                      const std::function<bool()>& done)
{
    const double cpu = ProcessCost::processCpuMs(editor.processId());
    QElapsedTimer clock;
    clock.start();
    if (!start())
        return -1;
    while (!done()) {
        if (clock.elapsed() > kHangMs)
            return -1;
        QTest::qWait(20);
    }
    qInfo("%s in %lld ms", qPrintable(name), clock.elapsed());
    return ProcessCost::processCpuMs(editor.processId()) - cpu;
}

double JourneyLargeProject::timedOpen(JourneyEditor& editor, const QString& file, const QStringList& rows)
{
    return timedStep(
        editor, QFileInfo(file).fileName() + QStringLiteral(" opened"), [&] { return editor.openProject(file); },
        [&] { return editor.title().startsWith(file + QLatin1Char(' ')) && editor.treeRows() == rows; });
}

double JourneyLargeProject::timedNew(JourneyEditor& editor, const QString& before)
{
    return timedStep(
        editor, QStringLiteral("New over ") + QFileInfo(before).fileName(),
        [&] {
            return editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionNew")})
                   && editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates"))
                   && editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank"));
        },
        [&] { return editor.treeRows() == smallTree() && !editor.title().startsWith(before); });
}

void JourneyLargeProject::buildReplaceAndQuit()
{
    const QString small = m_folder + QStringLiteral("/Small.vxa");
    const QString large = m_folder + QStringLiteral("/Large.vxa");
    JourneyEditor editor(QStringLiteral("editor"));
    editor.start();

    // The small project: the blank template, saved under a name.
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(small));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(small), kHangMs);

    // The large one: a page of 20 blocks, duplicated to 100 pages, saved as another file.
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    makePage(editor);
    if (QTest::currentTestFailed())
        return;
    Hand::shot(QStringLiteral("01-page"));
    // With one page of every kind shown, the editor holds what any page of these kinds needs.
    const double onePageMemory = settledMemory(editor);
    QVERIFY(onePageMemory > 0);
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    // Folded, the tree shows one row a page.
    Hand::keys(QStringLiteral("Left"));
    QList<double> runCpu;
    for (int pages = 1; pages < 100;) {
        const double cpu = ProcessCost::processCpuMs(editor.processId());
        const int run = qMin(duplicateRun, 100 - pages);
        for (int i = 0; i < run; ++i)
            Hand::keys(QStringLiteral("ctrl+d"));
        pages += run;
        QTRY_COMPARE_WITH_TIMEOUT(pagesInTree(editor.look()), pages, kHangMs);
        if (run == duplicateRun)
            runCpu << ProcessCost::processCpuMs(editor.processId()) - cpu;
    }
    QCOMPARE(runCpu.size(), 9);
    const double firstRuns = runCpu.at(0) + runCpu.at(1) + runCpu.at(2);
    const double lastRuns = runCpu.at(6) + runCpu.at(7) + runCpu.at(8);
    qInfo("the duplicates took %.0f ms of processor time on the first 30 pages, %.0f ms on the last 30", firstRuns,
          lastRuns);
    QVERIFY2(lastRuns <= lastRunsToFirst * firstRuns,
             qPrintable(QStringLiteral("the last 30 duplicates took %1 ms of processor time, the first 30 %2 ms")
                            .arg(lastRuns)
                            .arg(firstRuns)));
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(large));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(large + QStringLiteral(" ")), kHangMs);
    QCOMPARE(savedPages(large), 100);
    Hand::shot(QStringLiteral("02-large-saved"));
    const double largeMemory = settledMemory(editor);
    QVERIFY(largeMemory > 0);

    // File > Open of the small project: the large one goes in seconds and leaves its memory.
    const int releases = releasesEnded(editor.look());
    QVERIFY2(releases >= 0, "the editor tells its memory releases");
    const double largeOpenCpu = timedOpen(editor, small, smallTree());
    QVERIFY2(largeOpenCpu >= 0, "the small project opens over the large one");
    Hand::shot(QStringLiteral("03-small-opened"));
    const double replacedMemory = settledMemory(editor, releases);
    QVERIFY2(replacedMemory > 0, "the large project's memory is released");
    QVERIFY2(replacedMemory < onePageMemory + (largeMemory - onePageMemory) / 2,
             qPrintable(QStringLiteral("%1 MiB with one page, %2 MiB with 100 pages, %3 MiB after "
                                       "the large project went")
                            .arg(onePageMemory)
                            .arg(largeMemory)
                            .arg(replacedMemory)));

    // The large project again, then File > New: the blank template replaces it.
    QVERIFY2(editor.openProject(large), "the large project opens");
    QTRY_VERIFY_WITH_TIMEOUT(editor.treeRows().count(QStringLiteral("Page 1")) > 20, kHangMs);
    const double largeNewCpu = timedNew(editor, large);
    QVERIFY2(largeNewCpu >= 0, "the blank project replaces the large one");
    Hand::shot(QStringLiteral("04-new"));

    // The same open over the new project's one page, and New over that: the floors the steps over
    // the large project are held to, on the same machine at the same time.
    const double smallOpenCpu = timedOpen(editor, small, smallTree());
    QVERIFY2(smallOpenCpu >= 0, "the small project opens over a one-page project");
    const double smallNewCpu = timedNew(editor, small);
    QVERIFY2(smallNewCpu >= 0, "the blank project replaces a one-page project");
    qInfo("the open took %.0f ms of processor time over the large project, %.0f ms over one page", largeOpenCpu,
          smallOpenCpu);
    qInfo("New took %.0f ms of processor time over the large project, %.0f ms over one page", largeNewCpu,
          smallNewCpu);
    QVERIFY2(largeOpenCpu <= largeOpenToSmall * smallOpenCpu,
             qPrintable(QStringLiteral("the open took %1 ms of processor time over the large project, %2 ms over "
                                       "one page")
                            .arg(largeOpenCpu)
                            .arg(smallOpenCpu)));
    QVERIFY2(largeNewCpu <= largeNewToSmall * smallNewCpu,
             qPrintable(QStringLiteral("New took %1 ms of processor time over the large project, %2 ms over one page")
                            .arg(largeNewCpu)
                            .arg(smallNewCpu)));

    // Quitting with the large project open ends.
    QVERIFY2(editor.openProject(large), "the large project opens once more");
    QTRY_VERIFY_WITH_TIMEOUT(editor.treeRows().count(QStringLiteral("Page 1")) > 20, kHangMs);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY(!editor.crashed());
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void JourneyLargeProject::makePage(JourneyEditor& editor)
{
    for (int i = 0; i < 7; ++i)
        QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockText")).isEmpty());
    for (const QString& picture : m_pictures) {
        QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockGallery"), [&] { return editor.answerFileDialog(picture); })
                     .isEmpty());
    }
    const QStringList controls{QStringLiteral("actionButton"), QStringLiteral("actionButton"),
                               QStringLiteral("actionButton"), QStringLiteral("actionSlider"),
                               QStringLiteral("actionTextField")};
    for (const QString& control : controls) {
        QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockForm"), [&] {
                           return editor.clickNamed(control, QStringLiteral("action"));
                       }).isEmpty());
    }
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockTable")).isEmpty());
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockChart")).isEmpty());
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockCalendar")).isEmpty());
    // A variable shows as a chip in the live view, as every other block shows as an item.
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockVar"), [&] {
                       return editor.clickNamed(QStringLiteral("actionNumber"), QStringLiteral("action"));
                   }).isEmpty());
}

QTEST_MAIN(JourneyLargeProject)
#include "tst_journey_largeproject_xvfb.moc"
