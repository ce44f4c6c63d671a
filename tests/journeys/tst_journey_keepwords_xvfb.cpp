#include "JourneyEditor.h"

#include "CPackageArchive.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtTest>

// An author types into a text block's field and saves as a fast typist does, with keys that come
// while the save still runs. Nothing typed is lost: what the file lacks, the title marks unsaved
// and quitting asks about. One undo in the field takes back one burst of typing, which Redo in the
// menu brings back.

namespace {

const QString field = QStringLiteral("delegateArticleText");

// The model a project file holds, read as the programs read it.
QByteArray modelOf(const QString& file)
{
    QString error;
    const QByteArray member =
        CPackageArchive::readMember(file, CVariables::magazineFilename(), CXmlData::maxModelSize, &error);
    return CXmlData::generateXmlContentFromFileContent(member, &error);
}

QByteArray bytesOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

class JourneyKeepWords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fastSavesKeepEveryWord();
    void cancelledSaveKeepsTheUnsavedMark();
    void undoInTheFieldTakesBackOneBurst();
    void aFieldStillBeingTypedIntoIsAskedAbout();

private:
    // Starts an editor on a new blank project saved as `file` with a text block whose field has
    // the keys; `first` typed into it and saved.
    bool startWithTextBlock(JourneyEditor& editor, const QString& file, const QString& first);
    bool isSaved(JourneyEditor& editor, const QString& file);
    bool isUnsaved(JourneyEditor& editor, const QString& file);
    // Saves with Ctrl+S and waits until the title says so and the field has the keys again.
    bool save(JourneyEditor& editor, const QString& file);
    QString fieldText(JourneyEditor& editor);
    // The message box that shows now, or null.
    ScreenEntry messageBox(JourneyEditor& editor, int timeoutMs = kHangMs);
    void checkConsole(const JourneyProgram& program);

    QString m_folder;
};

void JourneyKeepWords::initTestCase()
{
    Hand::startWindowManager();
    m_folder = QDir::home().absoluteFilePath(QStringLiteral("journey"));
    QVERIFY(QDir().mkpath(m_folder));
}

bool JourneyKeepWords::isSaved(JourneyEditor& editor, const QString& file)
{
    return editor.title().startsWith(file + QStringLiteral(" "));
}

bool JourneyKeepWords::isUnsaved(JourneyEditor& editor, const QString& file)
{
    return editor.title().startsWith(file + QStringLiteral("* "));
}

QString JourneyKeepWords::fieldText(JourneyEditor& editor)
{
    return editor.look().named(QStringLiteral("widget"), field).text;
}

ScreenEntry JourneyKeepWords::messageBox(JourneyEditor& editor, int timeoutMs)
{
    return editor.waitForEntry(
        [](const ScreenEntry& entry) {
            return entry.kind == QLatin1String("dialog") && entry.has(QStringLiteral("QMessageBox"));
        },
        timeoutMs);
}

bool JourneyKeepWords::save(JourneyEditor& editor, const QString& file)
{
    Hand::keys(QStringLiteral("ctrl+s"));
    const ScreenEntry focused = editor.waitFor([&](const ScreenMap& map) {
        const ScreenEntry edit = map.named(QStringLiteral("widget"), field);
        const bool saved = map.named(QStringLiteral("window"), QStringLiteral("CEditorWindow"))
                               .text.startsWith(file + QStringLiteral(" "));
        return saved && edit.has(QStringLiteral("focus")) ? edit : ScreenEntry{};
    });
    return !focused.isNull();
}

bool JourneyKeepWords::startWithTextBlock(JourneyEditor& editor, const QString& file, const QString& first)
{
    editor.start();
    if (!editor.clickText(QStringLiteral("tab"), QStringLiteral("Templates"))
        || !editor.clickText(QStringLiteral("widget"), QStringLiteral("Blank"))
        || editor.waitForText(QStringLiteral("row"), QStringLiteral("Page 1")).isNull())
        return false;
    if (!editor.chooseMenu(QStringLiteral("menu_File"), {QStringLiteral("actionSaveAs")})
        || !editor.answerFileDialog(file))
        return false;
    if (!QTest::qWaitFor([&] { return isSaved(editor, file); }, kHangMs))
        return false;
    if (!editor.clickText(QStringLiteral("row"), QStringLiteral("Page 1")))
        return false;
    Hand::keys(QStringLiteral("ctrl+Return"));
    if (editor.addItem(QStringLiteral("pushButtonBlockText")).isEmpty() || !editor.typeInto(field, first))
        return false;
    if (!QTest::qWaitFor([&] { return fieldText(editor) == first; }, kHangMs))
        return false;
    return save(editor, file) && modelOf(file).contains(first.toUtf8());
}

// Ctrl+S, a few characters and Ctrl+S with no pause: the keys after the first Ctrl+S wait for its
// save, and the second Ctrl+S follows the editor's own save. It writes without a question, and
// whatever a question and its Cancel would leave, no word is lost: what the file lacks, the title
// marks unsaved and quitting asks about.
void JourneyKeepWords::fastSavesKeepEveryWord()
{
    const QString file = m_folder + QStringLiteral("/Fast.vxa");
    JourneyEditor editor(QStringLiteral("fast"));
    editor.setEnvironment(QStringLiteral("XDG_CACHE_HOME"), QDir::home().absoluteFilePath(QStringLiteral("cache-fast")));
    QVERIFY2(startWithTextBlock(editor, file, QStringLiteral("Opening words")), "a saved text block has the keys");

    Hand::type(QStringLiteral(" and a sentence"));
    QTRY_VERIFY_WITH_TIMEOUT(isUnsaved(editor, file), kHangMs);
    // All at once: the keys after the first Ctrl+S reach the editor while its save runs.
    Hand::keys(QStringLiteral("ctrl+s space m o r e ctrl+s"), 0);
    const QString typed = QStringLiteral("Opening words and a sentence more");
    const ScreenEntry settled = editor.waitFor([&](const ScreenMap& map) {
        for (const ScreenEntry& box : map.all(QStringLiteral("dialog"))) {
            if (box.has(QStringLiteral("QMessageBox")))
                return box;
        }
        const ScreenEntry window = map.named(QStringLiteral("window"), QStringLiteral("CEditorWindow"));
        const bool written =
            window.text.startsWith(file + QStringLiteral(" ")) && modelOf(file).contains(typed.toUtf8());
        return written ? window : ScreenEntry{};
    });
    Hand::shot(QStringLiteral("01-after-fast-saves"));
    QVERIFY2(!settled.isNull(), qPrintable(QStringLiteral("the second save ends; the title says %1, the field %2")
                                               .arg(editor.title(), fieldText(editor))));
    const bool asked = settled.kind == QLatin1String("dialog");
    if (asked) {
        // As the author did: Return takes the focused default, Cancel.
        Hand::keys(QStringLiteral("Return"));
        QVERIFY(editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")));
    }
    QCOMPARE(fieldText(editor), typed);
    const bool inFile = modelOf(file).contains(typed.toUtf8());
    QTRY_VERIFY2_WITH_TIMEOUT(inFile ? isSaved(editor, file) : isUnsaved(editor, file),
                              qPrintable(QStringLiteral("the title says %1 while the file %2 the last words")
                                             .arg(editor.title(), inFile ? "holds" : "lacks")),
                              kHangMs);
    QVERIFY2(!asked, "the save after the editor's own save asked whether another program changed the file");

    // Quitting asks nothing: every word is in the file.
    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(editor.waitForExit(), "the editor quits without a question");
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY(modelOf(file).contains(typed.toUtf8()));
    checkConsole(editor);
}

// Another program writes the file; the next save asks, and the author takes the focused default,
// Cancel: nothing is written, the title keeps its mark, and quitting asks about the words.
void JourneyKeepWords::cancelledSaveKeepsTheUnsavedMark()
{
    const QString file = m_folder + QStringLiteral("/Cancelled.vxa");
    JourneyEditor editor(QStringLiteral("cancelled"));
    editor.setEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                          QDir::home().absoluteFilePath(QStringLiteral("cache-cancelled")));
    QVERIFY2(startWithTextBlock(editor, file, QStringLiteral("Opening words")), "a saved text block has the keys");
    const QByteArray firstSave = bytesOf(file);
    Hand::type(QStringLiteral(" and more"));
    QVERIFY(save(editor, file));
    // The other program puts the earlier version back, as a save of its own does.
    {
        QSaveFile theirs(file);
        QVERIFY(theirs.open(QIODevice::WriteOnly));
        QCOMPARE(theirs.write(firstSave), qint64(firstSave.size()));
        QVERIFY(theirs.commit());
    }
    Hand::type(QStringLiteral(" and the last words"));
    QTRY_VERIFY_WITH_TIMEOUT(isUnsaved(editor, file), kHangMs);
    Hand::keys(QStringLiteral("ctrl+s"));
    QVERIFY2(!messageBox(editor).isNull(), "a save over the other program's file asks first");
    const QString question = editor.look().named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")).text;
    QVERIFY2(question.contains(QStringLiteral("changed by another program")), qPrintable(question));
    Hand::shot(QStringLiteral("02-changed-on-disk"));
    Hand::keys(QStringLiteral("Return"));
    QVERIFY(editor.waitUntilGone(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")));
    QCOMPARE(bytesOf(file), firstSave);
    QVERIFY2(isUnsaved(editor, file), qPrintable(QStringLiteral("the title keeps its mark: ") + editor.title()));

    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(!messageBox(editor).isNull(), "quitting asks about the unsaved words");
    const QString quitQuestion = editor.look().named(QStringLiteral("widget"), QStringLiteral("qt_msgbox_label")).text;
    QVERIFY2(quitQuestion.contains(QStringLiteral("Do you want to save the changes?")), qPrintable(quitQuestion));
    Hand::shot(QStringLiteral("03-quit-asks"));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("No")));
    QVERIFY2(editor.waitForExit(), "the editor quits");
    QCOMPARE(editor.exitCode(), 0);
    QCOMPARE(bytesOf(file), firstSave);
    checkConsole(editor);
}

// Four bursts of typing with a save after each: Ctrl+Z in the field takes back the last burst
// only, Edit > Redo brings it back, and the typing goes on at its end.
void JourneyKeepWords::undoInTheFieldTakesBackOneBurst()
{
    const QString file = m_folder + QStringLiteral("/Bursts.vxa");
    JourneyEditor editor(QStringLiteral("bursts"));
    editor.setEnvironment(QStringLiteral("XDG_CACHE_HOME"), QDir::home().absoluteFilePath(QStringLiteral("cache-bursts")));
    QVERIFY2(startWithTextBlock(editor, file, QStringLiteral("one")), "a saved text block has the keys");
    QString text = QStringLiteral("one");
    for (const QString& burst : {QStringLiteral(" two"), QStringLiteral(" three"), QStringLiteral(" four")}) {
        Hand::type(burst);
        text += burst;
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(editor), text, kHangMs);
        QVERIFY2(save(editor, file), qPrintable(QStringLiteral("saved after ") + burst));
    }
    QVERIFY(modelOf(file).contains(text.toUtf8()));

    Hand::keys(QStringLiteral("ctrl+z"));
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(editor), QStringLiteral("one two three"), kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(isUnsaved(editor, file), kHangMs);
    Hand::shot(QStringLiteral("04-one-burst-undone"));
    QVERIFY2(editor.chooseMenu(QStringLiteral("menu_Edit"), {QStringLiteral("actionRedo")}),
             "Edit > Redo offers what the undo took");
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(editor), text, kHangMs);
    QTRY_VERIFY_WITH_TIMEOUT(isSaved(editor, file), kHangMs);
    Hand::shot(QStringLiteral("05-redone"));
    // The typing goes on where it ended.
    Hand::type(QStringLiteral(" five"));
    QTRY_COMPARE_WITH_TIMEOUT(fieldText(editor), text + QStringLiteral(" five"), kHangMs);
    QVERIFY(save(editor, file));

    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(editor.waitForExit(), "the editor quits without a question");
    QVERIFY(modelOf(file).contains("one two three four five"));
    QCOMPARE(editor.exitCode(), 0);
    checkConsole(editor);
}

// A field that takes its number when it is left (the block's position in pixels), still being
// typed into when the author quits: quitting asks, and Yes saves the number.
void JourneyKeepWords::aFieldStillBeingTypedIntoIsAskedAbout()
{
    const QString file = m_folder + QStringLiteral("/Position.vxa");
    JourneyEditor editor(QStringLiteral("position"));
    editor.setEnvironment(QStringLiteral("XDG_CACHE_HOME"),
                          QDir::home().absoluteFilePath(QStringLiteral("cache-position")));
    QVERIFY2(startWithTextBlock(editor, file, QStringLiteral("Placed")), "a saved text block has the keys");
    const QByteArray saved = bytesOf(file);
    QVERIFY(editor.clickNamed(QStringLiteral("tbGeometry")));
    QVERIFY(editor.typeInto(QStringLiteral("blockXPx"), QStringLiteral("7")));
    QTRY_COMPARE_WITH_TIMEOUT(editor.look().named(QStringLiteral("widget"), QStringLiteral("blockXPx")).text,
                              QStringLiteral("7"), kHangMs);

    Hand::keys(QStringLiteral("ctrl+q"));
    QVERIFY2(!messageBox(editor).isNull(), "quitting asks about the number typed");
    Hand::shot(QStringLiteral("06-quit-asks-about-the-field"));
    QVERIFY(editor.clickText(QStringLiteral("widget"), QStringLiteral("Yes")));
    QVERIFY2(editor.waitForExit(), "the editor quits once it has saved");
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY2(bytesOf(file) != saved, "the file holds the new position");
    checkConsole(editor);
}

void JourneyKeepWords::checkConsole(const JourneyProgram& program)
{
    const QStringList unexpected = program.unexpectedLines(editorKnownLines());
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyKeepWords)
#include "tst_journey_keepwords_xvfb.moc"
