/*
 * Runs the editor widget against real and stand-alone QML scenes. One shared editor, created in
 * initTestCase on its default scene, loads the web page; the round trip and key tests reuse it and
 * look inside the page through evaluate. The other tests write a small scene into the temporary
 * folder and build a short-lived editor on it, so they need no page. initTestCase has to succeed
 * first, because evaluate uses m_editor and m_aceView without checking them.
 */
#include "CAceCodeEditor.h"
#include "TestHelpers.h"

#include <QJSValue>
#include <QLineEdit>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

// The embedded code editor widget: on the real Ace scene (texts survive the round trip exactly,
// the modified flag follows key releases) and on scenes of its own (search bar wiring, warnings).

namespace {

// Initialised at namespace scope so that it runs before main, and so before QTEST_MAIN creates the
// application: WebEngine wants its shared OpenGL context requested by then. The returned true only
// gives the call a variable to initialise.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// Keeps every write to "text" and every call of the contract's methods.
const char* const kRecordingScene = R"(import QtQuick 2.15
Item {
    property string text: ""
    property string modifiedText: "recorded"
    property string searchTerm: ""
    property var writes: []
    property var calls: []
    onTextChanged: writes = writes.concat([text])
    function clearText() { calls = calls.concat(["clearText"]) }
    function find() { calls = calls.concat(["find:" + searchTerm]) }
    function findNext() { calls = calls.concat(["findNext"]) }
    function findPrevious() { calls = calls.concat(["findPrevious"]) }
}
)";

// The words inside Item are a syntax error, so the scene fails to compile and the view ends up
// without a root object.
const char* const kBrokenScene = "import QtQuick 2.15\nItem { this is not QML\n";

// Receives the result of a script. It is a QObject because the QML engine exposes invokable
// methods of QObjects to JavaScript as callable properties.
class ScriptResult : public QObject
{
    Q_OBJECT
public:
    // Kept apart from the value, since a script may return undefined and the value alone could not
    // show that an answer has come.
    bool done = false;
    QVariant value;
    Q_INVOKABLE void take(const QVariant& result)
    {
        value = result;
        done = true;
    }
};

} // namespace

class AceCodeEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenLiteral_data();
    void writtenLiteral();
    void textsRoundTrip_data();
    void textsRoundTrip();
    void modifiedFollowsKeyReleases();
    void searchBarReachesScene();
    void brokenSceneWarns();

private:
    QString writeScene(const char* name, const char* source);
    QVariant evaluate(const QString& script);

    // Declared before m_editor, so members being destroyed in reverse order keep the scene files
    // in place until the editor is gone.
    QTemporaryDir m_scenes;
    std::unique_ptr<CAceCodeEditor> m_editor;
    // Not owned: an object inside the scene of m_editor, valid only as long as that scene.
    QObject* m_aceView = nullptr;
};

// Returns the full path of the written scene, or an empty string if the file can't be opened. The
// QFile closes on return, which flushes the source before a view reads it. A second call with the
// same name replaces the content.
QString AceCodeEditorTest::writeScene(const char* name, const char* source)
{
    QFile file(m_scenes.filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(source);
    return file.fileName();
}

// Runs a script in the page and turns the asynchronous answer into a return value by spinning the
// event loop for up to 5 seconds. On a timeout it returns a marker text that matches no expected
// value, so callers using QTRY_COMPARE simply ask again.
QVariant AceCodeEditorTest::evaluate(const QString& script)
{
    ScriptResult result;
    // An object without a parent that is handed to newQObject would otherwise belong to the
    // JavaScript garbage collector, which must not delete something on the stack.
    QQmlEngine::setObjectOwnership(&result, QQmlEngine::CppOwnership);
    const QJSValue callback = m_editor->quickView()->engine()->newQObject(&result).property(QStringLiteral("take"));
    QMetaObject::invokeMethod(m_aceView, "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
    if (!QTest::qWaitFor([&] { return result.done; }, 5000))
        return QStringLiteral("<no answer>");
    return result.value;
}

void AceCodeEditorTest::initTestCase()
{
    QVERIFY(g_webEngine);
    m_editor = std::make_unique<CAceCodeEditor>();
    m_editor->resize(640, 400);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QQuickItem* root = m_editor->quickView()->rootObject();
    QVERIFY(root);
    QCOMPARE(m_editor->quickView()->objectName(), QStringLiteral("AceCodeEditor"));
    m_aceView = root->findChild<QObject*>(QStringLiteral("aceView"));
    QVERIFY(m_aceView);
    // The window is exposed long before the page has loaded; scripts and keys sent by the later
    // tests need the page to be ready.
    QTRY_VERIFY_WITH_TIMEOUT(root->property("pageReady").toBool(), 20000);
}

// Both columns are escaped once more for C++. In the second row the text is two characters, a
// backslash and a quote; the expected literal is four, three backslashes and a quote, because each
// of the two gets its own backslash. The last row covers the JavaScript line terminators, which
// become escape sequences.
void AceCodeEditorTest::writtenLiteral_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("quotes and a line feed") << QStringLiteral("say \"hi\"\nbye")
                                            << QStringLiteral("say \\\"hi\\\"\\nbye");
    QTest::newRow("backslash before a quote") << QStringLiteral("\\\"") << QStringLiteral("\\\\\\\"");
    QTest::newRow("two backslashes before a quote") << QStringLiteral("\\\\\"")
                                                    << QStringLiteral("\\\\\\\\\\\"");
    QTest::newRow("CR, LF and line separators") << QStringLiteral("a\r\nb\u2028c\u2029")
                                                << QStringLiteral("a\\r\\nb\\u2028c\\u2029");
}

// What the widget writes into the scene, seen by a scene that records its writes.
void AceCodeEditorTest::writtenLiteral()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    CAceCodeEditor editor(QUrl::fromLocalFile(writeScene("recording.qml", kRecordingScene)), nullptr);
    QQuickItem* root = editor.quickView()->rootObject();
    QVERIFY(root);
    editor.setText(text);
    // Comparing the whole list also proves that setText writes once, with no raw or intermediate
    // value before the escaped one.
    QCOMPARE(root->property("writes").toStringList(), QStringList{literal});
}

void AceCodeEditorTest::textsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("escaped quote typed") << QStringLiteral("x = \"\\\\\\\"\" // \\\\\"");
    QTest::newRow("line feed escape in a string") << QStringLiteral("text: \"a\\nb\"");
    QTest::newRow("windows folder") << QStringLiteral("path: \"C:\\\\dir\"");
    QTest::newRow("regular expression") << QStringLiteral("var r = /\\d+/");
    QTest::newRow("all CRLF") << QStringLiteral("Item {\r\n    id: x\r\n}\r\n");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b\u2029c");
    // With its quotes written raw, this text would end the string literal around it and the rest
    // would run as script.
    QTest::newRow("closing the literal") << QStringLiteral("\"); window.quillora = null; (\"");
}

void AceCodeEditorTest::textsRoundTrip()
{
    QFETCH(QString, text);
    m_editor->setText(text);
    // Holds at once, before the page has had time to answer.
    QCOMPARE(m_editor->text(), text);
    // After Ace has shown it and reported an edit back.
    QTRY_COMPARE(evaluate(QStringLiteral("quillora.editor.getValue()")).toString(), text);
    // The row is one past the last, which Ace clips to the end of the document, so the mark lands
    // after the final character. The closing true keeps the script's result a plain value instead
    // of the position that insert returns.
    evaluate(QStringLiteral("var s = quillora.editor.session; s.insert({row: s.getLength(), column: 0}, '#'); true"));
    QTRY_COMPARE(m_editor->text(), text + QLatin1Char('#'));
}

void AceCodeEditorTest::modifiedFollowsKeyReleases()
{
    // Set first, so that the false two lines below proves that setText clears the flag.
    m_editor->setModified(true);
    m_editor->setText(QStringLiteral("Item {}"));
    QVERIFY(!m_editor->isModified());
    // The Right key changes no text, so the flag follows the key release itself and not a change
    // of content.
    QTest::keyClick(m_editor->quickView(), Qt::Key_Right);
    QTRY_VERIFY(m_editor->isModified());
    m_editor->setModified(false);
    QVERIFY(!m_editor->isModified());
}

void AceCodeEditorTest::searchBarReachesScene()
{
    CAceCodeEditor editor(QUrl::fromLocalFile(writeScene("recording.qml", kRecordingScene)), nullptr);
    QQuickItem* root = editor.quickView()->rootObject();
    QVERIFY(root);
    QWidget* bar = editor.searchWidget();
    // A second call must hand back the same bar, not build another.
    QCOMPARE(editor.searchWidget(), bar);
    QCOMPARE(bar->parentWidget(), &editor);
    auto* field = bar->findChild<QLineEdit*>();
    QVERIFY(field);
    QCOMPARE(field->placeholderText(), QStringLiteral("Search..."));
    QTest::keyClicks(field, QStringLiteral("term"));
    QCOMPARE(root->property("searchTerm").toString(), QStringLiteral("term"));
    QTest::keyClick(field, Qt::Key_Return);
    bar->findChild<QToolButton*>(QStringLiteral("findPrevious"))->click();
    bar->findChild<QToolButton*>(QStringLiteral("findNext"))->click();
    editor.clearText();
    // The entry find:term shows that the typed term reached the scene before Return started the
    // search. Each button adds exactly one call.
    QCOMPARE(root->property("calls").toStringList(),
             (QStringList{QStringLiteral("find:term"), QStringLiteral("findPrevious"), QStringLiteral("findNext"),
                          QStringLiteral("clearText")}));
    // The widget reads modifiedText, not the text property it writes to; only modifiedText starts
    // as "recorded" in this scene.
    QCOMPARE(editor.text(), QStringLiteral("recorded"));
}

void AceCodeEditorTest::brokenSceneWarns()
{
    const QUrl scene = QUrl::fromLocalFile(writeScene("broken.qml", kBrokenScene));
    {
        TestHelpers::WarningCollector collector;
        CAceCodeEditor editor(scene, nullptr);
        QVERIFY(!editor.quickView()->rootObject());
        // Loading the broken scene gives warnings of its own; they are dropped so that only those
        // of the calls below are compared.
        collector.warnings().clear();
        editor.setSearchTerm(QStringLiteral("x"));
        editor.find();
        editor.findNext();
        editor.findPrev();
        editor.setText(QStringLiteral("lost"));
        editor.clearText();
        QCOMPARE(editor.text(), QString());
    }
    // Read after the block so that warnings from destroying the editor would count too. setText,
    // clearText and text add none: four entries for seven calls.
    QCOMPARE(TestHelpers::WarningCollector::warnings(),
             (QStringList{
                 QStringLiteral("void CAceCodeEditor::setSearchTerm(const QString&) Can't set searchTerm property!"),
                 QStringLiteral("void CAceCodeEditor::find() Can't invoke method find!"),
                 QStringLiteral("void CAceCodeEditor::findNext() Can't invoke method findNext!"),
                 QStringLiteral("void CAceCodeEditor::findPrev() Can't invoke method findPrevious!")}));
}

QTEST_MAIN(AceCodeEditorTest)
#include "tst_acecodeeditor.moc"
