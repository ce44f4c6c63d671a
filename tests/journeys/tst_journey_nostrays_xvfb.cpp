#include "JourneyEditor.h"
#include "OrientedPhoto.h"

#include "CPackageArchive.h"
#include "PackageMembers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QtTest>

// An author makes a project with a photo and a database, saves it and quits. The next day the
// editor starts without a file, the author closes "Create new project" with Escape and saves the
// empty project under a new name: the new file holds nothing of the first project. The same
// after the editor was killed while the first project was open and the author chose "New" at the
// restore question. And a project given on the command line (a double click on its file) opens
// whole: a copy saved from it holds all that it holds. A photo the author adds and takes back
// with Undo before a Save As is not in the new file, though the import left it in the cache.

namespace {

// The files of a folder and its subfolders, by their path in it, the session lock left out.
QStringList filesIn(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = root.relativeFilePath(it.next());
        if (!name.startsWith(QLatin1String(".session.lock")))
            files << name;
    }
    return files;
}

} // namespace

class JourneyNoStrays : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aNewProjectAfterACleanQuit();
    void aNewProjectAfterACrash();
    void aProjectGivenOnTheCommandLine();
    void anUndoneImportStaysOut();

private:
    void startEditor(JourneyEditor& editor, const QStringList& arguments = {});
    // Escape at "Create new project", Save As `file`: true once the title names it.
    bool saveTheEmptyProject(JourneyEditor& editor, const QString& file);
    void quit(JourneyEditor& editor);
    // Not one member of the first project, other than the model every project has, is in `file`.
    void holdsNothingOfTheFirst(const QString& file);
    void checkConsole(const JourneyProgram& program);

    QString m_folder;
    QString m_cache;
    QString m_first;
    QSet<QString> m_firstMembers;
};

void JourneyNoStrays::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
    const QString photo = m_folder + QStringLiteral("/photo.jpg");
    QVERIFY(OrientedPhoto::write(photo, QSize(640, 480)));
    const QString countries = m_folder + QStringLiteral("/countries.json");
    QFile::remove(countries);
    QVERIFY(QFile::copy(QFINDTESTDATA("../core/data/iso_3166-1_cut.json"), countries));
    m_cache = QDir::home().absoluteFilePath(QStringLiteral("xdg-cache/Quillora/Quillora/cache"));
    m_first = m_folder + QStringLiteral("/Museum.vxa");

    // The first project, made as an author makes it: a photo through the drop zone's button and
    // a table fed by a database imported from JSON.
    JourneyEditor editor(QStringLiteral("editor-first"));
    startEditor(editor);
    QVERIFY2(editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates")),
             "the wizard shows its templates");
    QVERIFY2(editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank")),
             "the blank template is there");
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    const QString shown =
        editor.addItem(QStringLiteral("addButton"), [&] { return editor.answerFileDialog(photo); });
    QVERIFY2(!shown.isEmpty(), "the photo comes onto the page");
    QVERIFY(!editor.addItem(QStringLiteral("pushButtonBlockTable")).isEmpty());
    QVERIFY(editor.clickNamed(QStringLiteral("tbDatabases")));
    QVERIFY(editor.clickNamed(QStringLiteral("interactionAddDatabase")));
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("JSON")));
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.clickNamed(QStringLiteral("openFile")));
    QVERIFY(editor.answerFileDialog(countries));
    QVERIFY(editor.typeInto(QStringLiteral("jsonElementBox"), QStringLiteral("3166-1")));
    QVERIFY(editor.clickNamed(QStringLiteral("pushButtonApplyElement")));
    QVERIFY(!editor.waitForText(QStringLiteral("row"), QStringLiteral("004")).isNull());
    QVERIFY(editor.clickNamed(QStringLiteral("buttonNext")));
    QVERIFY(editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormImportDatabase")));
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(m_first));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_first + QStringLiteral(" ")), kHangMs);
    Hand::shot(QStringLiteral("00-first-project"));
    quit(editor);

    m_firstMembers = packageMembers(m_first);
    m_firstMembers.remove(QStringLiteral("magazine.mgp"));
    bool hasPicture = false;
    bool hasDatabase = false;
    for (const QString& name : qAsConst(m_firstMembers)) {
        hasPicture = hasPicture || name.endsWith(QLatin1String(".jpg"));
        hasDatabase = hasDatabase || name.endsWith(QLatin1String(".sqlite"));
    }
    QVERIFY2(hasPicture && hasDatabase,
             qPrintable(QStringLiteral("the first project keeps its photo and its database: ") +
                        QStringList(m_firstMembers.values()).join(QLatin1Char(' '))));
}

void JourneyNoStrays::aNewProjectAfterACleanQuit()
{
    // The quit left nothing of the project behind.
    QVERIFY2(filesIn(m_cache).isEmpty(), qPrintable(filesIn(m_cache).join(QLatin1Char(' '))));

    JourneyEditor editor(QStringLiteral("editor-after-quit"));
    startEditor(editor);
    const QString file = m_folder + QStringLiteral("/Empty.vxa");
    QVERIFY(saveTheEmptyProject(editor, file));
    quit(editor);
    holdsNothingOfTheFirst(file);
}

void JourneyNoStrays::aNewProjectAfterACrash()
{
    // The first project open, an edit autosaved, and the editor killed.
    JourneyEditor crashed(QStringLiteral("editor-killed"));
    startEditor(crashed);
    QVERIFY2(crashed.closeWizard(), "the wizard closes");
    QVERIFY2(crashed.openProject(m_first), "the first project opens");
    QVERIFY(crashed.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(crashed.title().startsWith(m_first + QStringLiteral("* ")), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_cache + QStringLiteral("/autosave.mgp")), kHangMs);
    crashed.kill();
    QVERIFY(!filesIn(m_cache).isEmpty());

    JourneyEditor editor(QStringLiteral("editor-after-crash"));
    startEditor(editor);
    const ScreenEntry asked = editor.waitFor([](const ScreenMap& map) {
        const ScreenEntry restore = map.withText(QStringLiteral("widget"), QStringLiteral("Restore"));
        return restore.isNull() ? restore : map.withText(QStringLiteral("widget"), QStringLiteral("New"));
    });
    QVERIFY2(!asked.isNull(), "the editor offers to restore the killed session");
    Hand::shot(QStringLiteral("02-restore-question"));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("New")));
    const QString file = m_folder + QStringLiteral("/AfterCrash.vxa");
    QVERIFY(saveTheEmptyProject(editor, file));
    quit(editor);
    holdsNothingOfTheFirst(file);
}

void JourneyNoStrays::aProjectGivenOnTheCommandLine()
{
    JourneyEditor editor(QStringLiteral("editor-argument"));
    startEditor(editor, {m_first});
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_first + QStringLiteral(" ")), kHangMs);
    QVERIFY(editor.waitUntilGone(QStringLiteral("item"), QStringLiteral("busyOverlay")));
    Hand::shot(QStringLiteral("03-opened-from-the-command-line"));
    const QString copy = m_folder + QStringLiteral("/Copy.vxa");
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(copy));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(copy + QStringLiteral(" ")), kHangMs);
    quit(editor);
    const QSet<QString> missing = QSet<QString>(m_firstMembers).subtract(packageMembers(copy));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the copy lacks ") +
                                           QStringList(missing.values()).join(QLatin1Char(' '))));
}

void JourneyNoStrays::anUndoneImportStaysOut()
{
    const QString second = m_folder + QStringLiteral("/second.jpg");
    QVERIFY(OrientedPhoto::write(second, QSize(480, 640)));
    QFile photo(second);
    QVERIFY(photo.open(QIODevice::ReadOnly));
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(photo.readAll(), QCryptographicHash::Md5).toHex());

    JourneyEditor editor(QStringLiteral("editor-undone"));
    startEditor(editor);
    QVERIFY2(editor.closeWizard(), "the wizard closes");
    QVERIFY2(editor.openProject(m_first), "the first project opens");
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    const QStringList before = editor.pageItems();
    QVERIFY(!editor.addItem(QStringLiteral("addButton"), [&] { return editor.answerFileDialog(second); }).isEmpty());
    QVERIFY2(!QDir(m_cache).entryList({hash + QLatin1Char('*')}, QDir::Files).isEmpty(), "the import cached it");
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_Edit"), {QStringLiteral("actionUndo")}));
    QTRY_COMPARE_WITH_TIMEOUT(editor.pageItems(), before, kHangMs);
    Hand::shot(QStringLiteral("04-the-photo-undone"));
    const QString file = m_folder + QStringLiteral("/Undone.vxa");
    QVERIFY(editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(editor.answerFileDialog(file));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(file + QStringLiteral(" ")), kHangMs);
    quit(editor);

    const QSet<QString> members = packageMembers(file);
    for (const QString& name : members)
        QVERIFY2(!name.startsWith(hash), qPrintable(QStringLiteral("the undone photo is packed: ") + name));
    const QSet<QString> missing = QSet<QString>(m_firstMembers).subtract(members);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the new file lacks ") +
                                           QStringList(missing.values()).join(QLatin1Char(' '))));
}

void JourneyNoStrays::startEditor(JourneyEditor& editor, const QStringList& arguments)
{
    editor.setEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                          QDir::home().absoluteFilePath(QStringLiteral("xdg-cache")));
    editor.start(arguments);
}

bool JourneyNoStrays::saveTheEmptyProject(JourneyEditor& editor, const QString& file)
{
    if (editor.waitForNamed(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")).isNull())
        return false;
    Hand::keys(QStringLiteral("Escape"));
    if (!editor.waitUntilGone(QStringLiteral("dialog"), QStringLiteral("CFormTemplates")))
        return false;
    if (!editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}) ||
        !editor.answerFileDialog(file))
        return false;
    return QTest::qWaitFor([&] { return editor.title().startsWith(file + QStringLiteral(" ")); }, kHangMs);
}

void JourneyNoStrays::quit(JourneyEditor& editor)
{
    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);
}

void JourneyNoStrays::holdsNothingOfTheFirst(const QString& file)
{
    const QSet<QString> members = packageMembers(file);
    QVERIFY2(members.contains(QStringLiteral("magazine.mgp")), "the new file holds its model");
    const QSet<QString> common = QSet<QString>(members).intersect(m_firstMembers);
    QVERIFY2(common.isEmpty(), qPrintable(QStringLiteral("the new file holds the first project's ") +
                                          QStringList(common.values()).join(QLatin1Char(' '))));
    QVERIFY2(QFileInfo(file).size() < 64 * 1024, qPrintable(QString::number(QFileInfo(file).size())));
}

void JourneyNoStrays::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyNoStrays)
#include "tst_journey_nostrays_xvfb.moc"
