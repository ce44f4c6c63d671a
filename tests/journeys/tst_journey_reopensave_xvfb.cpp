/*
 * Drives the editor through its windows with synthetic clicks and keys, then judges the result
 * from the package on disk. The set-up writes small input files into one folder, whose path the
 * methods share. The test has a first editor process import them, save and exit, and takes the
 * member names of that file as its baseline. A second process then edits and saves the same file,
 * and each save is compared with that baseline. Window titles and screen entries tell the test
 * when a step has finished, so most steps wait for a visible effect before the next begins.
 */
#include "JourneyEditor.h"
#include "JourneyMedia.h"
#include "OrientedPhoto.h"

#include "CPackageArchive.h"
#include "PackageMembers.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <QtTest>

// An author fills a blank project with what the editor's own buttons import: a photo through the
// drop zone, an image, the pages of a PDF, a sound, a video with the still the import takes of
// it, a database from a CSV file and one that lists a folder of pictures, which it keeps. They
// save, quit, open the project again the next day, and add a page and save, twice: the file
// still holds every member it held, though the import's record of what it copied is no part of
// the project file.

class JourneyReopenSave : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the test function, and skips that function if a check here
    // fails.
    void initTestCase();
    void aReopenedProjectKeepsItsMembers();

private:
    // These helpers stay out of the slots section, or Qt Test would look at them as tests. A
    // failed QVERIFY inside one returns from the helper only; the caller learns of it through
    // QTest::currentTestFailed().
    void importDatabase(JourneyEditor& editor);
    void importFolder(JourneyEditor& editor);
    void quit(JourneyEditor& editor);

    // Absolute path, set by initTestCase(), that holds the inputs and also the saved project.
    QString m_folder;
};

void JourneyReopenSave::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("reopen"));
    QVERIFY(QDir().mkpath(m_folder));
    QVERIFY(OrientedPhoto::write(m_folder + QStringLiteral("/photo.jpg"), QSize(640, 480)));
    QVERIFY(OrientedPhoto::write(m_folder + QStringLiteral("/picture.jpg"), QSize(320, 480)));
    {
        // The block ends the painter first and then the writer, reverse to their declaration, so
        // the PDF is finished on disk before an editor reads it.
        QPdfWriter writer(m_folder + QStringLiteral("/pages.pdf"));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Page 1"));
        writer.newPage();
        painter.drawText(100, 100, QStringLiteral("Page 2"));
    }
    QString error;
    QVERIFY2(JourneyMedia::writeTone(m_folder + QStringLiteral("/tone.ogg"), &error), qPrintable(error));
    QVERIFY2(JourneyMedia::writeClip(m_folder + QStringLiteral("/clip.mkv"), &error), qPrintable(error));
    QFile csv(m_folder + QStringLiteral("/people.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // One header and two records, with Boris in the last. The file object closes, and so flushes,
    // when this method returns.
    csv.write("name,age\nAda,36\nBoris,41\n");
    QVERIFY(QDir().mkpath(m_folder + QStringLiteral("/album")));
    // The two album pictures differ in size and so in content. Members named by content would
    // otherwise share one name and be counted once.
    QVERIFY(OrientedPhoto::write(m_folder + QStringLiteral("/album/one.jpg"), QSize(200, 100)));
    QVERIFY(OrientedPhoto::write(m_folder + QStringLiteral("/album/two.jpg"), QSize(100, 200)));
}

void JourneyReopenSave::importDatabase(JourneyEditor& editor)
{
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("CSV")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(m_folder + QStringLiteral("/people.csv")));
    QVERIFY(editor.chooseInCombo(QStringLiteral("csvDelimitersComboBox"), QStringLiteral("Comma")));
    // Next is clicked only after the last record shows as a row, which needs the file read with
    // the chosen delimiter.
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Boris")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
}

void JourneyReopenSave::importFolder(JourneyEditor& editor)
{
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Folder (list files)")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("folderButton")));
    // The folder dialog goes into a typed folder; a second Return chooses the folder it shows.
    const ScreenEntry edit = editor.waitForNamed(QStringLiteral("widget"), QStringLiteral("fileNameEdit"));
    QVERIFY(!edit.isNull());
    Hand::click(edit);
    Hand::keys(QStringLiteral("ctrl+a"));
    Hand::type(m_folder + QStringLiteral("/album"));
    Hand::keys(QStringLiteral("Return"));
    // Still being open after this shorter wait is an expected outcome, not a failure; the check
    // below is the one that fails the test.
    if (!editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("fileNameEdit"), 3000))
        Hand::keys(QStringLiteral("Return"));
    QVERIFY(editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("fileNameEdit")));
    // The screen is looked at anew on every retry, since the macro evaluates the whole expression
    // again.
    QTRY_VERIFY_WITH_TIMEOUT(editor.look().named(QStringLiteral("widget"), QStringLiteral("folderPath")).text.endsWith(
                                 QLatin1String("/album")),
                             kHangMs);
    Hand::shot(QStringLiteral("00-a-folder-of-pictures"));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
}

// Ends the run of an editor and checks three things: that the process exits, that its code is 0,
// and that it printed no line beyond the known ones.
void JourneyReopenSave::quit(JourneyEditor& editor)
{
    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    const QStringList unexpected = editor.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void JourneyReopenSave::aReopenedProjectKeepsItsMembers()
{
    const QString file = m_folder + QStringLiteral("/Everything.vxa");
    JourneyEditor first(QStringLiteral("editor-first"));
    first.start();
    QVERIFY(first.clickText(QStringLiteral("tab"), QStringLiteral("Templates")));
    QVERIFY(first.clickText(QStringLiteral("widget"), QStringLiteral("Blank")));
    QVERIFY(!first.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(first.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    // Binds a file name and returns a callable, so the dialog is answered when that callable runs
    // and not while the arguments are built. The inner lambda copies the name pointer, as the
    // outer call's parameter is gone by then; answer("photo.jpg") later types the path of
    // photo.jpg in the shared folder.
    const auto answer = [&](const char* name) {
        return [&first, this, name] { return first.answerFileDialog(m_folder + QLatin1Char('/') + QLatin1String(name)); };
    };
    QVERIFY2(!first.addItem(QStringLiteral("addButton"), answer("photo.jpg")).isEmpty(), "a photo");
    QVERIFY2(!first.addItem(QStringLiteral("pushButtonBlockGallery"), answer("picture.jpg")).isEmpty(), "an image");
    QVERIFY2(!first.addItem(QStringLiteral("pushButtonBlockSound"), answer("tone.ogg")).isEmpty(), "a sound");
    // A video brings the question whether to convert it; kept as it is, it keeps its still.
    QVERIFY2(!first.addItem(QStringLiteral("pushButtonBlockVideo"),
                            [&] {
                                return answer("clip.mkv")()
                                       && first.clickText(QStringLiteral("widget"), QStringLiteral("No"));
                            })
                  .isEmpty(),
             "a video");
    // Item names taken before the import, so that an item already on the page can't pass for one
    // from the PDF.
    const QStringList before = first.pageItems();
    QVERIFY(first.chooseMenu(QStringLiteral("menuInsert"), {QStringLiteral("menuWidgets"), QStringLiteral("menuPDF"),
                                                           QStringLiteral("actionConvert_to_images")}));
    // No addItem() call takes the callable here, so it is run at once by the second pair of
    // parentheses.
    QVERIFY(answer("pages.pdf")());
    QVERIFY2(!first.waitForEntry([&](const ScreenEntry& item) {
                        return item.kind == QLatin1String("item") && item.name.startsWith(QLatin1String("pageItem_"))
                               && !before.contains(item.name);
                    }).isNull(),
             "the pages of a PDF");
    importDatabase(first);
    if (QTest::currentTestFailed())
        return;
    importFolder(first);
    if (QTest::currentTestFailed())
        return;
    Hand::shot(QStringLiteral("01-everything-imported"));
    QVERIFY(first.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(first.answerFileDialog(file));
    // The space after the path matters: a changed project shows "Everything.vxa* " and a saved one
    // "Everything.vxa ", so the bare path would match both.
    QTRY_VERIFY_WITH_TIMEOUT(first.title().startsWith(file + QStringLiteral(" ")), kHangMs);
    quit(first);
    // Read after the process has ended, this set is the baseline for the later saves.
    const QSet<QString> saved = packageMembers(file);
    bool hasDatabase = false;
    for (const QString& name : saved)
        hasDatabase = hasDatabase || name.endsWith(QLatin1String(".sqlite"));
    // The pictures of the folder are kept as the import cached them: under their content's name.
    int pictures = 0;
    for (const QString& name : saved)
        pictures += name.endsWith(QLatin1String(".jpg")) ? 1 : 0;
    // Guards the baseline itself: with an empty set, nothing could be missing later and the
    // comparisons would pass. Four is photo, picture and the two album files; the bounds are
    // minimums, so further members do no harm.
    QVERIFY2(hasDatabase && pictures >= 4 && saved.size() >= 10,
             qPrintable(QStringList(saved.values()).join(QLatin1Char(' '))));

    // The next day: opened again, a page added and saved over itself, twice.
    JourneyEditor again(QStringLiteral("editor-again"));
    again.start();
    QVERIFY2(again.closeWizard(), "the wizard closes");
    QVERIFY2(again.openProject(file), "the project opens");
    // The project already has Page 1, so the added pages are named 2 and 3. The second round
    // catches a loss that shows only when a save follows another.
    for (const QString& page : {QStringLiteral("Page 2"), QStringLiteral("Page 3")}) {
        QVERIFY(again.clickNamed(QStringLiteral("commandLinkAddPage")));
        QVERIFY(!again.waitForText(QStringLiteral("row"), page).isNull());
        // The asterisk must be seen before Ctrl+S. Without this wait, the title of the unchanged
        // project could satisfy the check after the save before anything was written.
        QTRY_VERIFY_WITH_TIMEOUT(again.title().startsWith(file + QStringLiteral("* ")), kHangMs);
        Hand::keys(QStringLiteral("ctrl+s"));
        QTRY_VERIFY_WITH_TIMEOUT(again.title().startsWith(file + QStringLiteral(" ")), kHangMs);
        // subtract() changes the set it is called on, so a copy is used and the baseline survives
        // for the next round. The difference goes one way: members added by a save are accepted,
        // and only lost ones are reported.
        const QSet<QString> missing = QSet<QString>(saved).subtract(packageMembers(file));
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the save with %1 lost ").arg(page) +
                                               QStringList(missing.values()).join(QLatin1Char(' '))));
    }
    Hand::shot(QStringLiteral("02-saved-again"));
    quit(again);
}

// Supplies main() and runs the slots of the class. The moc output is included below because a
// class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(JourneyReopenSave)
#include "tst_journey_reopensave_xvfb.moc"
