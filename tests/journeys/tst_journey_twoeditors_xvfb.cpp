#include "FileHash.h"
#include "JourneyEditor.h"

#include "CPackageArchive.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtTest>

// Two people open one project file, each in an editor of their own (two cache folders, so the
// session lock lets both in). The second saves a text; the first, not knowing, adds a calendar
// and saves: the editor asks before it writes over the other's work, and keeps it on Cancel.
// On the way, a save from the keyboard leaves the keys where they were.

namespace {

// The model a project file holds, read as the programs read it.
QByteArray modelOf(const QString& file)
{
    QString error;
    const QByteArray member =
        CPackageArchive::readMember(file, CVariables::magazineFilename(), CXmlData::maxModelSize, &error);
    return CXmlData::generateXmlContentFromFileContent(member, &error);
}

const QString textOfB = QStringLiteral("Written by B");

} // namespace

class JourneyTwoEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoEditorsOnOneFile();

private:
    void saveFromTheTree(JourneyEditor& editor);
    // The message box that shows now, with its title, texts and a screenshot; null when none shows.
    ScreenEntry question(JourneyEditor& editor, const QString& shot);
    void checkConsole(const JourneyProgram& program);

    QString m_project;
};

void JourneyTwoEditors::initTestCase()
{
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(folder));
    m_project = folder + QStringLiteral("/Shared.vxa");
}

void JourneyTwoEditors::twoEditorsOnOneFile()
{
    // Editor A makes the project and saves it under a name.
    JourneyEditor first(QStringLiteral("editor-a"));
    first.setEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                         QDir::home().absoluteFilePath(QStringLiteral("cache-a")));
    first.start();
    QVERIFY2(first.clickText(QStringLiteral("tab"), QStringLiteral("Templates")),
             "the wizard shows its templates");
    QVERIFY2(first.clickText(QStringLiteral("widget"), QStringLiteral("Blank")),
             "the blank template is there");
    QVERIFY(!first.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull());
    QVERIFY(first.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")}));
    QVERIFY(first.answerFileDialog(m_project));
    QTRY_VERIFY_WITH_TIMEOUT(first.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);

    saveFromTheTree(first);
    if (QTest::currentTestFailed())
        return;

    // Editor B, on a cache folder of its own, opens the file, adds a text and saves.
    JourneyEditor second(QStringLiteral("editor-b"));
    second.setEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                          QDir::home().absoluteFilePath(QStringLiteral("cache-b")));
    second.start();
    QVERIFY2(second.closeWizard(), "the wizard closes");
    QVERIFY2(second.openProject(m_project), "the second editor opens the file");
    QVERIFY(second.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    QVERIFY(!second.addItem(QStringLiteral("pushButtonBlockText")).isEmpty());
    QVERIFY(second.typeInto(QStringLiteral("delegateArticleText"), textOfB));
    QVERIFY(second.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    const QByteArray beforeB = fileSha256(m_project);
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(fileSha256(m_project) != beforeB, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(second.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    QVERIFY2(modelOf(m_project).contains(textOfB.toUtf8()), "the file holds B's text");
    QVERIFY(second.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(second.waitForExit(), "the second editor quits");
    QCOMPARE(second.exitCode(), 0);
    checkConsole(second);
    const QByteArray savedByB = fileSha256(m_project);

    // Editor A, which still shows the file as it opened it, adds a calendar and saves: it asks.
    QVERIFY(first.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+Return"));
    const QString calendar = first.addItem(QStringLiteral("pushButtonBlockCalendar"));
    QVERIFY(!calendar.isEmpty());
    QVERIFY(first.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+s"));
    const ScreenEntry asked = question(first, QStringLiteral("01-changed-on-disk"));
    QVERIFY2(!asked.isNull(), "a save over the other editor's work asks first");
    QVERIFY2(first.clickText(QStringLiteral("widget"), QStringLiteral("Cancel")),
             "the question offers Cancel");
    QVERIFY(first.waitUntilGone(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")));
    QCOMPARE(fileSha256(m_project), savedByB);
    QVERIFY2(first.title().startsWith(m_project + QStringLiteral("* ")), "the calendar is still unsaved");

    // Asked again, the author chooses to overwrite: the file holds the calendar and not B's text.
    Hand::keys(QStringLiteral("ctrl+s"));
    QVERIFY2(!question(first, QStringLiteral("02-asked-again")).isNull(), "the second save asks again");
    QVERIFY2(first.clickText(QStringLiteral("widget"), QStringLiteral("Overwrite")),
             "the question offers Overwrite");
    QTRY_VERIFY_WITH_TIMEOUT(first.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    const QByteArray model = modelOf(m_project);
    {
        // Kept for the reader of a failed journey.
        QFile kept(Hand::artefacts() + QStringLiteral("/model-overwritten.xml"));
        if (kept.open(QIODevice::WriteOnly))
            kept.write(model);
    }
    QVERIFY2(!model.contains(textOfB.toUtf8()), "the overwritten file no longer holds B's text");
    QVERIFY2(model.contains("<p n=\"title\">Calendar 1</p>"), "the file holds the calendar");

    // The editor's own save is no stranger: the next one asks nothing.
    QVERIFY(first.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(first.title().startsWith(m_project + QStringLiteral("* ")), kHangMs);
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(first.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);

    QVERIFY(first.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionQuit")}));
    QVERIFY2(first.waitForExit(), "the first editor quits");
    QCOMPARE(first.exitCode(), 0);
    checkConsole(first);
}

void JourneyTwoEditors::saveFromTheTree(JourneyEditor& editor)
{
    // An edit made from the project tree, saved with Ctrl+S: the tree keeps the keys, so the next
    // Ctrl+D duplicates again.
    QVERIFY(editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")));
    Hand::keys(QStringLiteral("ctrl+d"));
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows().size(), 3, kHangMs);
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    // The save's progress box has closed; the window manager gives the window back its activation
    // in its own time, and with it the keys go to the window's focus widget.
    const ScreenEntry tree = editor.waitForEntry(
        [](const ScreenEntry& entry) {
            return entry.kind == QLatin1String("widget") && entry.name == QLatin1String("contentsTree")
                   && entry.has(QStringLiteral("focus"));
        },
        kHangMs);
    Hand::shot(QStringLiteral("00-after-save"));
    QVERIFY2(!tree.isNull(), qPrintable(QStringLiteral("the tree keeps the focus: ")
                                        + editor.look().named(QStringLiteral("widget"),
                                                              QStringLiteral("contentsTree")).state));
    Hand::keys(QStringLiteral("ctrl+d"));
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows().size(), 4, kHangMs);
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
    // A key typed a few milliseconds after Ctrl+S, while the save runs, waits for it and is not
    // lost: the page is duplicated after the save, and so is unsaved.
    QVERIFY(!editor.waitForEntry(
                       [](const ScreenEntry& entry) {
                           return entry.kind == QLatin1String("widget")
                                  && entry.name == QLatin1String("contentsTree") && entry.has(QStringLiteral("focus"));
                       },
                       kHangMs)
                 .isNull());
    Hand::keys(QStringLiteral("ctrl+d"));
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows().size(), 5, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral("* ")), kHangMs);
    Hand::keys(QStringLiteral("ctrl+s ctrl+d"));
    QTRY_COMPARE_WITH_TIMEOUT(editor.treeRows().size(), 6, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral("* ")), kHangMs);
    Hand::keys(QStringLiteral("ctrl+s"));
    QTRY_VERIFY_WITH_TIMEOUT(editor.title().startsWith(m_project + QStringLiteral(" ")), kHangMs);
}

ScreenEntry JourneyTwoEditors::question(JourneyEditor& editor, const QString& shot)
{
    const ScreenEntry box = editor.waitForEntry([](const ScreenEntry& entry) {
        return entry.kind == QLatin1String("dialog") && entry.has(QStringLiteral("QMessageBox"));
    });
    if (box.isNull())
        return box;
    const ScreenMap map = editor.look();
    const QString text = map.named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")).text;
    const QString informative =
        map.named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_informativelabel")).text;
    Hand::shot(shot);
    if (!text.contains(QStringLiteral("changed by another program")) || !informative.contains(m_project)) {
        qWarning("the box says: %s / %s", qPrintable(text), qPrintable(informative));
        return {};
    }
    for (const QString& button :
         {QStringLiteral("Overwrite"), QStringLiteral("Save As..."), QStringLiteral("Cancel")}) {
        if (map.withText(QStringLiteral("widget"), button).isNull()) {
            qWarning("the box offers no \"%s\"", qPrintable(button));
            return {};
        }
    }
    return box;
}

void JourneyTwoEditors::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyTwoEditors)
#include "tst_journey_twoeditors_xvfb.moc"
