/*
 * Runs two code editors against real files. The script editor loads a name from the cache folder
 * and saves to that name plus "-new.qml", with and without a trailing blank in turn; the XML
 * editor writes back to the model file when its apply button is clicked. One script editor serves
 * the whole run, so init() clears its modified flag and file name before each test. Questions in
 * modal boxes are answered by a ModalAnswerer that must exist before the call that asks, and log
 * rows arrive through CLogger's signal.
 */
#include "../publishing/ModalAnswerer.h"
#include "CAceCodeEditor.h"
#include "CAppPaths.h"
#include "CLogger.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CQmlEditor.h"
#include "CXmlData.h"
#include "CXmlEditor.h"
#include "TestHelpers.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

// The user script editor on a temporary cache folder, and the project XML editor on a model file.

namespace {

// Initialised as a static, so it runs before the main() of QTEST_MAIN creates the application;
// QtWebEngine wants its OpenGL context sharing set up by then.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// Adds no separator, so it relies on cachePath() ending in one.
QString inCache(const QString& name) { return CAppPaths::cachePath() + name; }

void writeFile(const QString& path, const QByteArray& bytes)
{
    // A failing QVERIFY returns from this helper only; the calling test goes on, already marked as
    // failed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // The marker tells a file that cannot be opened from an empty one, which reads as an empty
    // array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every value the scene's content takes.
class ContentRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList values;
public slots:
    // Works only as a slot called by a signal, since sender() is null on a direct call. It reads
    // the property at that moment, so values passed through on the way are kept too.
    void record() { values << sender()->property("modifiedText").toString(); }
};

} // namespace

class CodeEditorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void savesAlternateTheBlank();
    void whiteSpaceOnlySavesEmpty();
    void failedSaveKeepsTheEdit();
    void nameOutsideCacheIsRefused();
    void zeroByteEndsTheText();
    void unsavedCodeAsksBeforeLoading_data();
    void unsavedCodeAsksBeforeLoading();
    void playModeHidesAndAsks();
    void loggerRows_data();
    void loggerRows();
    void loggerRowFromWorkerThread();
    void xmlEditorRoundTrip();

private:
    // Lives through all tests, and so does its blank toggle; tests therefore read blankToggle()
    // before saving and do not assume a start value.
    std::unique_ptr<CQmlEditor> m_editor;
};

void CodeEditorsTest::initTestCase()
{
    QVERIFY(g_webEngine);
    m_editor = std::make_unique<CQmlEditor>(nullptr);
    QCOMPARE(m_editor->windowTitle(), QStringLiteral("User Script Editor"));
    QVERIFY(m_editor->codeView()->quickView()->rootObject());
}

void CodeEditorsTest::init()
{
    // The flag goes first: with it still set, changing the file name would open the save question,
    // and nobody is there to answer it.
    m_editor->codeView()->setModified(false);
    m_editor->setQmlFileName(QString(), QString());
}

void CodeEditorsTest::savesAlternateTheBlank()
{
    writeFile(inCache("a.qml"), "Item {}\n");
    m_editor->setQmlFileName(QStringLiteral("a.qml"), QStringLiteral("1 0"));
    QCOMPARE(m_editor->codeView()->text(), QStringLiteral("Item {}\n"));
    QCOMPARE(m_editor->objectPath(), QStringLiteral("1 0"));
    QSignalSpy saved(m_editor.get(), &CCodeEditor::saved);
    const bool startBlank = m_editor->blankToggle();
    QByteArrayList written;
    // Three saves show the toggle going over and coming back. The flag is raised each time because
    // a successful save clears it.
    for (int i = 0; i < 3; ++i) {
        m_editor->codeView()->setModified(true);
        QVERIFY(m_editor->saveFile());
        QVERIFY(!m_editor->isCodeModified());
        written << readFile(inCache("a.qml-new.qml"));
    }
    const QByteArray plain = "Item {}";
    const QByteArray blank = "Item {} ";
    // The final newline of the loaded text is dropped on saving. With startBlank true the files
    // read "Item {} ", "Item {}", "Item {} "; with false the other way round.
    QCOMPARE(written, startBlank ? (QByteArrayList{blank, plain, blank}) : (QByteArrayList{plain, blank, plain}));
    QCOMPARE(saved.count(), 3);
    QCOMPARE(saved.at(0).at(0).toString(), CAppPaths::resolveInCache(QStringLiteral("a.qml-new.qml")));
    // Saves go to the "-new.qml" file, so the loaded one keeps its bytes, newline included.
    QCOMPARE(readFile(inCache("a.qml")), QByteArray("Item {}\n"));
}

void CodeEditorsTest::whiteSpaceOnlySavesEmpty()
{
    // With an empty name the save goes to plain "-new.qml" in the cache.
    m_editor->setQmlFileName(QString(), QStringLiteral("2"));
    m_editor->setText(QStringLiteral("  \n\t \r\n "));
    const bool blankFirst = m_editor->blankToggle();
    QVERIFY(m_editor->saveFile());
    const QByteArray first = readFile(inCache("-new.qml"));
    // Saves again without raising the modified flag: saveFile() writes all the same, and the
    // toggle makes the content differ.
    QVERIFY(m_editor->saveFile());
    const QByteArray second = readFile(inCache("-new.qml"));
    // White space is trimmed to nothing, so what remains is the toggle's own blank: one byte or
    // none.
    QCOMPARE(first, QByteArray(blankFirst ? " " : ""));
    QCOMPARE(second, QByteArray(blankFirst ? "" : " "));
}

void CodeEditorsTest::failedSaveKeepsTheEdit()
{
    // A folder in the place of the target file makes opening it for writing fail.
    QVERIFY(QDir().mkpath(inCache("b.qml-new.qml")));
    m_editor->setQmlFileName(QStringLiteral("b.qml"), QStringLiteral("3"));
    m_editor->setText(QStringLiteral("Item { }"));
    m_editor->codeView()->setModified(true);
    const bool toggle = m_editor->blankToggle();
    QSignalSpy saved(m_editor.get(), &CCodeEditor::saved);
    QVERIFY(!m_editor->saveFile());
    QCOMPARE(saved.count(), 0);
    QVERIFY(m_editor->isCodeModified());
    // A failed save must not use up a turn of the toggle, and the edit has to stay marked as
    // modified.
    QCOMPARE(m_editor->blankToggle(), toggle);
    QVERIFY2(m_editor->logPane()->toPlainText().startsWith(QStringLiteral("Unable to save ")),
             qPrintable(m_editor->logPane()->toPlainText()));
    QVERIFY(QFileInfo(inCache("b.qml-new.qml")).isDir());
    m_editor->codeView()->setModified(false);
}

void CodeEditorsTest::nameOutsideCacheIsRefused()
{
    const QString outside = QDir(CAppPaths::cachePath() + QStringLiteral("..")).absoluteFilePath("outside.qml");
    writeFile(outside, "Item { id: secret }");
    const QString parent = QFileInfo(outside).absolutePath();
    // Listed after outside.qml is written, so a file added beside the cache folder by the refused
    // save would show as a difference.
    const auto before = TestHelpers::folderListing(parent);

    // A start value that no count can have, so the comparison fails unless the block below sets
    // it.
    int saves = -1;
    {
        TestHelpers::WarningCollector collector;
        m_editor->setQmlFileName(QStringLiteral("../outside.qml"), QStringLiteral("4 2"));
        QCOMPARE(m_editor->codeView()->text(), QString());
        m_editor->setText(QStringLiteral("Item { id: replaced }"));
        QSignalSpy saved(m_editor.get(), &CCodeEditor::saved);
        QVERIFY(!m_editor->saveFile());
        saves = saved.count();
    }
    // Static, so the texts can still be read after the collector has gone out of scope.
    const QStringList warnings = TestHelpers::WarningCollector::warnings();

    QCOMPARE(saves, 0);
    QCOMPARE(TestHelpers::folderListing(parent), before);
    QVERIFY(!warnings.isEmpty());
    // Each warning has to carry the object path given with the name, which leads back to the
    // object concerned.
    for (const QString& warning : warnings)
        QVERIFY2(warning.contains(QStringLiteral("4 2")), qPrintable(warning));
}

void CodeEditorsTest::zeroByteEndsTheText()
{
    // The explicit length carries the zero byte into the array; without it the literal would end
    // there. 19 bytes come before the zero, and after it only "hidd" of the word fits into 24. The
    // ü takes two bytes, so 18 characters are loaded.
    writeFile(inCache("z.qml"), QByteArray("Text { text: \"\xc3\xbc\" }\0hidden", 24));
    m_editor->setQmlFileName(QStringLiteral("z.qml"), QStringLiteral("5"));
    QCOMPARE(m_editor->codeView()->text(), QStringLiteral("Text { text: \"\u00fc\" }"));
}

void CodeEditorsTest::unsavedCodeAsksBeforeLoading_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("savedAs");
    // "<missing>" is what readFile() returns when there is no file: No must write nothing.
    QTest::newRow("No drops the edit") << QStringLiteral("No") << QByteArray("<missing>");
    QTest::newRow("Yes saves it first") << QStringLiteral("Yes") << QByteArray("Item { edited }");
}

void CodeEditorsTest::unsavedCodeAsksBeforeLoading()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, savedAs);
    // Removes a copy left by an earlier row or run, which the No row would otherwise find in place
    // of the marker.
    QFile::remove(inCache("first.qml-new.qml"));
    writeFile(inCache("first.qml"), "Item { first }");
    writeFile(inCache("second.qml"), "Item { second }");
    m_editor->setQmlFileName(QStringLiteral("first.qml"), QStringLiteral("6"));
    m_editor->setText(QStringLiteral("Item { edited }"));
    m_editor->codeView()->setModified(true);

    QObject* root = m_editor->codeView()->quickView()->rootObject();
    ContentRecorder recorder;
    // The signal comes from the QML scene, so it is connected by its text. Connecting after the
    // edit leaves only the changes made by the load in the record.
    connect(root, SIGNAL(modifiedTextChanged()), &recorder, SLOT(record()));
    // Has to stand ready beforehand, as the modal box holds up the next call until it is answered.
    ModalAnswerer answerer({answer});
    m_editor->setQmlFileName(QStringLiteral("second.qml"), QStringLiteral("7"));
    QCOMPARE(answerer.seen.size(), 1);
    QCOMPARE(answerer.seen.at(0).title, QStringLiteral("User Script Editor"));
    QCOMPARE(answerer.seen.at(0).text, QStringLiteral("<h3>Save the changes in Code Editor?</h3>"));
    QCOMPARE(m_editor->codeView()->text(), QStringLiteral("Item { second }"));
    QVERIFY(!m_editor->isCodeModified());
    // Trimmed because the toggle may have added a blank, depending on the saves before this test.
    QCOMPARE(readFile(inCache("first.qml-new.qml")).trimmed(), savedAs);
    // The scene is emptied once before the new text comes in, and the dropped edit does not appear
    // again.
    if (answer == QLatin1String("No"))
        QCOMPARE(recorder.values, (QStringList{QString(), QStringLiteral("Item { second }")}));
}

void CodeEditorsTest::playModeHidesAndAsks()
{
    m_editor->setIsShow(true);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    {
        ModalAnswerer answerer({QStringLiteral("No")});
        // Without unsaved code play mode hides the window and asks nothing; leaving it brings the
        // window back.
        m_editor->hideOrShowOnPlaymode(true);
        QVERIFY(m_editor->isHidden());
        QCOMPARE(answerer.seen.size(), 0);
        m_editor->hideOrShowOnPlaymode(false);
        QVERIFY(m_editor->isVisible());
    }
    m_editor->setText(QStringLiteral("Item { unsaved }"));
    m_editor->codeView()->setModified(true);
    {
        ModalAnswerer answerer({QStringLiteral("No")});
        m_editor->hideOrShowOnPlaymode(true);
        QVERIFY(m_editor->isHidden());
        QCOMPARE(answerer.seen.size(), 1);
        // Answering No drops the edit, so the flag is down again.
        QVERIFY(!m_editor->isCodeModified());
    }
    // With this switched off, leaving play mode keeps the window hidden.
    m_editor->setIsShow(false);
    m_editor->hideOrShowOnPlaymode(false);
    QVERIFY(m_editor->isHidden());
}

void CodeEditorsTest::loggerRows_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    const QString cache = CAppPaths::cacheUrl();
    QTest::newRow("cache QML shown without the address")
        << cache + QStringLiteral("a.qml-new.qml:3: hi") << cache + QStringLiteral("a.qml-new.qml")
        << QStringLiteral("a.qml-new.qml:3: hi");
    // A row needs both a QML file and the cache address: this one has only the first, the next one
    // only the second.
    QTest::newRow("foreign QML dropped") << QStringLiteral("file:///elsewhere/b.qml:1: x")
                                         << QStringLiteral("file:///elsewhere/b.qml") << QString();
    QTest::newRow("cache non-QML dropped") << QStringLiteral("c.js:1: x") << cache + QStringLiteral("c.js")
                                           << QString();
}

void CodeEditorsTest::loggerRows()
{
    QFETCH(QString, message);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    m_editor->clearLog();
    // Signals are public in Qt 5, so the test can announce a message in the logger's place.
    emit CLogger::instance()->messageAdded(message, file);
    QCoreApplication::processEvents();
    QCOMPARE(m_editor->logPane()->toPlainText(), shown);
}

void CodeEditorsTest::loggerRowFromWorkerThread()
{
    m_editor->clearLog();
    const QString file = CAppPaths::cacheUrl() + QStringLiteral("w.qml");
    std::unique_ptr<QThread> worker(QThread::create([file] {
        emit CLogger::instance()->messageAdded(file + QStringLiteral(": from a worker"), file);
    }));
    worker->start();
    // Blocks this thread, so a queued row arrives only when QTRY_COMPARE runs the event loop. It
    // also makes sure that the thread has ended before it is deleted, as destroying a running
    // QThread aborts the program.
    QVERIFY(worker->wait(5000));
    QTRY_COMPARE(m_editor->logPane()->toPlainText(), QStringLiteral("w.qml: from a worker"));
}

void CodeEditorsTest::xmlEditorRoundTrip()
{
    QTemporaryDir dir;
    CProject original(nullptr, false);
    // Position -1 appends, so "Navigation" is child 0 and "Alpha page" child 1, the one looked up
    // at the end.
    original.magazine()->insertChild(new CPage(QStringLiteral("Navigation")), -1);
    original.magazine()->insertChild(new CPage(QStringLiteral("Alpha page")), -1);
    const QByteArray xml = original.generateXmlContent();
    const QString model = dir.filePath(QStringLiteral("model.vxm"));
    writeFile(model, CXmlData::generateFileContentFromXmlContent(xml, false, true));
    const QByteArray onDisk = readFile(model);

    CXmlEditor editor(nullptr);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Project XML Editor"));
    editor.setFileName(model);
    // The view holds the XML itself, not the form in which the model file stores it.
    QCOMPARE(editor.codeView()->text(), QString::fromUtf8(xml));
    auto* apply = editor.findChild<QPushButton*>(QStringLiteral("applyButton"));
    QVERIFY(apply);

    // Unmodified: nothing written.
    const QDateTime written = QFileInfo(model).lastModified();
    // Lets the clock move on, so that a needless rewrite with the same bytes would show in the
    // file's time.
    QTest::qWait(20);
    apply->click();
    QCOMPARE(readFile(model), onDisk);
    QCOMPARE(QFileInfo(model).lastModified(), written);

    // Not well-formed: the model file stays as it was.
    editor.setText(QString::fromUtf8(xml).left(xml.size() / 2));
    // Raises the flag, as Apply writes nothing for unmodified text; this way it is the half
    // document that stops the write.
    editor.codeView()->setModified(true);
    apply->click();
    QCOMPARE(readFile(model), onDisk);

    // An edit is written in file form and loads.
    editor.setText(QString::fromUtf8(xml).replace(QStringLiteral("Alpha page"), QStringLiteral("Beta page")));
    editor.codeView()->setModified(true);
    apply->click();
    QVERIFY(readFile(model) != onDisk);
    CProject loaded(nullptr, false);
    // A second project reads the file back, which proves that it is in the form a project loads
    // and not just changed.
    QVERIFY2(loaded.loadFromFile(model), qPrintable(loaded.lastError()));
    QCOMPARE(loaded.magazine()->childAt(1)->title(), QStringLiteral("Beta page"));
    QVERIFY(editor.reload());
}

QTEST_MAIN(CodeEditorsTest)
#include "tst_codeeditors.moc"
