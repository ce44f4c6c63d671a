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
#include <QImage>
#include <QtTest>

// An author builds a project of real size: a page of 20 blocks of many kinds, duplicated in the
// project tree to 100 pages, saved. Then File > Open of another project, File > New and Quit: each
// ends in a few seconds with the window answering, the new project shown and the memory of the
// large project given back.

namespace {

// What a step of the walk may take on a busy machine; a 100-page project taken down page by page,
// with the live view answering each removal, took minutes.
constexpr int stepMs = 30000;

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
    // The editor's own memory (its anonymous pages) once the step's work has settled, in MiB. Its
    // share of the libraries it maps with other programs is left out: that share moves by tens of
    // MiB as other editors and players on the machine start and quit, more than the 100 pages add.
    double settledMemory(JourneyEditor& editor);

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

double JourneyLargeProject::settledMemory(JourneyEditor& editor)
{
    // Two looks in a row after the view has drawn: what the step made is all there.
    editor.look();
    QTest::qWait(1000);
    editor.look();
    return ProcessCost::anonymousMiB(editor.processId());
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
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(small), 10000);

    // The large one: a page of 20 blocks, duplicated to 100 pages, saved as another file.
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    makePage(editor);
    if (QTest::currentTestFailed())
        return;
    Hand::shot(QStringLiteral("01-page"));
    // With one page of every kind shown, the editor holds what any page of these kinds needs.
    const double onePageMemory = settledMemory(editor);
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    // Folded, the tree shows one row a page.
    Hand::keys(QStringLiteral("Left"));
    for (int i = 1; i < 100; ++i)
        Hand::keys(QStringLiteral("ctrl+d"));
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(large));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(large + QStringLiteral(" ")), stepMs);
    QCOMPARE(savedPages(large), 100);
    Hand::shot(QStringLiteral("02-large-saved"));
    const double largeMemory = settledMemory(editor);

    // File > Open of the small project: the large one goes in seconds and leaves its memory.
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(editor.openProject(small), "the small project opens");
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows(), smallTree(), stepMs);
    QVERIFY2(clock.elapsed() < stepMs, qPrintable(QStringLiteral("the open took %1 ms").arg(clock.elapsed())));
    Hand::shot(QStringLiteral("03-small-opened"));
    const double replacedMemory = settledMemory(editor);
    QVERIFY2(replacedMemory < onePageMemory + (largeMemory - onePageMemory) / 2,
             qPrintable(QStringLiteral("%1 MiB with one page, %2 MiB with 100 pages, %3 MiB after "
                                       "the large project went")
                            .arg(onePageMemory)
                            .arg(largeMemory)
                            .arg(replacedMemory)));

    // The large project again, then File > New: the blank template replaces it as quickly.
    QVERIFY2(editor.openProject(large), "the large project opens");
    QTRY_VERIFY_WITH_TIMEOUT(editor.treeRows().count(QStringLiteral("Page 1")) > 20, stepMs);
    clock.restart();
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionNew")}));
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")), "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")), "the blank template is there");
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows(), smallTree(), stepMs);
    QVERIFY2(clock.elapsed() < stepMs, qPrintable(QStringLiteral("New took %1 ms").arg(clock.elapsed())));
    QVERIFY2(!editor.title().startsWith(large), qPrintable(editor.title()));
    Hand::shot(QStringLiteral("04-new"));

    // Quitting with the large project open ends in seconds.
    QVERIFY2(editor.openProject(large), "the large project opens once more");
    QTRY_VERIFY_WITH_TIMEOUT(editor.treeRows().count(QStringLiteral("Page 1")) > 20, stepMs);
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(editor.waitForExit(15000), "the editor quits in seconds");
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
