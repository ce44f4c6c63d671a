/*
 * Loads the AceEditor.qml scene into a real QQuickView and checks that text written to its `text`
 * property reaches the Ace editor in the web page and that edits come back through `modifiedText`.
 * The page answers asynchronously, so its state is read by running JavaScript in it and polled
 * until it matches, while what the scene sets by itself is compared at once. The view made in
 * initTestCase() is shared, so a test that needs a known text writes it first. Scene and page
 * messages are collected by a message handler, and cleanup() fails the test during which they
 * came.
 */
#include "CAppPaths.h"

#include <QDirIterator>
#include <QJSValue>
#include <QMutex>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

#include <memory>

namespace {

// QtWebEngine must be set up before the application object exists, and QTEST_MAIN
// builds that object first thing in main().
const bool g_webEngine = [] {
    // The initializer of a namespace-scope constant runs before main(), which is early enough. The
    // value itself only gives the lambda something to return.
    QtWebEngine::initialize();
    return true;
}();

// What `text` reads once the scene has taken a write: one NUL character, so it differs from the
// empty string too. Because the property goes back to it, writing the same literal twice is a
// change of value both times.
const QString kSentinel = QString(QChar(0));

// The code editor widget's escaping of a text for the scene's "text" property:
// line feeds, then backslashes in front of quotes, then quotes.
QString escapeLikeEditor(QString text)
{
    // The order matters. The text \" first becomes \\" and then \\\", which decodes to a backslash
    // and a quote again. With the last two steps swapped, the backslash just put before a plain
    // quote would be doubled as well. Other backslashes and carriage returns pass unescaped.
    text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    text.replace(QStringLiteral("\\\""), QStringLiteral("\\\\\""));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return text;
}

// Warnings of the scene and errors of its page, collected while a test runs.
QMutex g_messagesMutex;
// Guarded by g_messagesMutex, because Qt calls the message handler on whichever thread logs.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // QtWebEngine logs the page's console output under the category "js". qstrcmp() also copes
    // with a null category.
    const bool fromPage = qstrcmp(context.category, "js") == 0;
    const bool fromScene = message.contains(QLatin1String("AceEditor.qml"))
        || message.contains(QLatin1String("editor.html"));
    if (type != QtDebugMsg && type != QtInfoMsg && (fromPage || fromScene)) {
        QMutexLocker lock(&g_messagesMutex);
        g_messages << message;
    }
    // Called after the lock's scope has ended, so the previous handler never runs with the mutex
    // held.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Receives the results of runJavaScript.
class ScriptResult : public QObject
{
    Q_OBJECT
public:
    // Kept apart from `value`, since a script may well answer with an invalid QVariant.
    bool done = false;
    QVariant value;
    Q_INVOKABLE void take(const QVariant& result)
    {
        value = result;
        done = true;
    }
};

// Records every value the scene's modifiedText takes.
class TextRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList values;
public slots:
    // Works only when called through a signal, because sender() is null otherwise. It reads the
    // property during the signal, so short-lived values are caught too.
    void record() { values << sender()->property("modifiedText").toString(); }
};

class AceEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void writeBeforeLoadIsApplied();
    void textRoundTrips_data();
    void textRoundTrips();
    void equalWriteReplacesEdits_data();
    void equalWriteReplacesEdits();
    void overtakenReportIsDropped();
    void clearTextTwice();
    void searchSelectsSuccessiveMatches();
    void pageCannotBeNavigatedAway();
    void scenesUseNoEval();

private:
    std::unique_ptr<QQuickView> makeView();
    QObject* aceView(QQuickView* view) const;
    QVariant evaluate(QQuickView* view, const QString& script);
    QString aceText(QQuickView* view) { return evaluate(view, QStringLiteral("quillora.editor.getValue()")).toString(); }
    QString selection();
    void write(const QString& literal);
    void clearText();
    void typeInView(const QString& keys);
    bool settle(const QString& expected);

    std::unique_ptr<QQuickView> m_view;
    QObject* m_root = nullptr;
    TextRecorder m_recorder;
};

// The context property is set before setSource(), which creates the scene and evaluates its
// bindings.
std::unique_ptr<QQuickView> AceEditorTest::makeView()
{
    auto view = std::make_unique<QQuickView>();
    view->rootContext()->setContextProperty(QStringLiteral("appPaths"), CAppPaths::instance());
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(640, 400);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/AceEditor.qml")));
    return view;
}

QObject* AceEditorTest::aceView(QQuickView* view) const
{
    return view->rootObject() ? view->rootObject()->findChild<QObject*>(QStringLiteral("aceView")) : nullptr;
}

// Turns the asynchronous runJavaScript() into a blocking call: the page's answer arrives in
// ScriptResult::take() while qWaitFor() runs the event loop for up to five seconds. On a timeout
// the text "<no answer>" is returned, so that a comparison fails with a readable value.
QVariant AceEditorTest::evaluate(QQuickView* view, const QString& script)
{
    ScriptResult result;
    // Must come before newQObject(): the engine would otherwise own this parentless object, and
    // its garbage collector could delete something that lives on the stack.
    QQmlEngine::setObjectOwnership(&result, QQmlEngine::CppOwnership);
    const QJSValue callback = view->engine()->newQObject(&result).property(QStringLiteral("take"));
    QMetaObject::invokeMethod(aceView(view), "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, callback));
    if (!QTest::qWaitFor([&] { return result.done; }, 5000))
        return QStringLiteral("<no answer>");
    return result.value;
}

// The selection as "row,column:text".
QString AceEditorTest::selection()
{
    return evaluate(m_view.get(),
                    QStringLiteral("(function () { var r = quillora.editor.getSelectionRange();"
                                   " return r.start.row + ',' + r.start.column + ':'"
                                   " + quillora.editor.getSelectedText(); })()"))
        .toString();
}

// Writes `text` as the editor widget does; what modifiedText takes from then on is recorded.
void AceEditorTest::write(const QString& literal)
{
    // Cleared before the write, because modifiedText changes while setProperty() is still running
    // and that value has to be recorded.
    m_recorder.values.clear();
    m_root->setProperty("text", literal);
}

void AceEditorTest::clearText()
{
    m_recorder.values.clear();
    // A failing QVERIFY marks the test as failed but returns only from this helper, so the caller
    // goes on.
    QVERIFY(QMetaObject::invokeMethod(m_root, "clearText"));
}

// Types into the view as a person would: real key events to the focused page.
void AceEditorTest::typeInView(const QString& keys)
{
    // Waiting for the answer makes sure the focus call has run before the first key is sent.
    evaluate(m_view.get(), QStringLiteral("quillora.editor.focus(); true"));
    for (const QChar key : keys)
        QTest::keyClick(m_view.get(), key.toLatin1());
}

// Appends a marker through Ace and waits until it comes back: every report the page
// made before has then been applied. True when modifiedText took no other value than
// `expected` since the last write.
bool AceEditorTest::settle(const QString& expected)
{
    // Row getLength() is one past the last row, and Ace clips such a position to the end of the
    // text: "x\n" becomes "x\n#". The marker stays in the editor afterwards.
    evaluate(m_view.get(),
             QStringLiteral("var s = quillora.editor.session; s.insert({row: s.getLength(), column: 0}, '#'); true"));
    const QString marked = expected + QLatin1Char('#');
    if (!QTest::qWaitFor([&] { return m_root->property("modifiedText").toString() == marked; }, 5000))
        return false;
    // The wait above sees only the final value. A stale report that was overwritten again shows up
    // only in this list.
    for (const QString& reported : qAsConst(m_recorder.values)) {
        if (reported != expected && reported != marked)
            return false;
    }
    return true;
}

void AceEditorTest::initTestCase()
{
    QVERIFY(g_webEngine);
    // Installed before the view is made, so that warnings from loading the scene are caught as
    // well.
    g_previousHandler = qInstallMessageHandler(collectMessages);

    m_view = makeView();
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_root = m_view->rootObject();
    QVERIFY(m_root);
    QVERIFY(aceView(m_view.get()));
    // Every value modifiedText takes is recorded, to catch a stale report in between.
    QVERIFY(connect(m_root, SIGNAL(modifiedTextChanged()), &m_recorder, SLOT(record())));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_root->property("pageReady").toBool(), 15000);
    // QtTest calls cleanup() only after test functions. Without this call, messages from the first
    // load would be charged to the first test.
    cleanup();
}

// After each test (and the page's first load): no warning of the scene, no error of the page.
void AceEditorTest::cleanup()
{
    // The list is copied and emptied before the check, so a failure does not carry over to the
    // next test. The lock is released first because a message logged while it is held would
    // deadlock in collectMessages().
    QMutexLocker lock(&g_messagesMutex);
    const QStringList messages = g_messages;
    g_messages.clear();
    lock.unlock();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void AceEditorTest::writeBeforeLoadIsApplied()
{
    const QString content = QStringLiteral("Item {\n    id: \"early\"\n}");
    auto view = makeView();
    QObject* root = view->rootObject();
    QVERIFY(root);
    // Needs a view of its own, as the shared one has long been loaded. No event loop has run since
    // makeView(), so the write below comes before the page is ready.
    QVERIFY(!root->property("pageReady").toBool());
    root->setProperty("text", escapeLikeEditor(content));
    QCOMPARE(root->property("modifiedText").toString(), content);
    QCOMPARE(root->property("text").toString(), kSentinel);
    QTRY_VERIFY_WITH_TIMEOUT(root->property("pageReady").toBool(), 15000);
    QTRY_COMPARE(aceText(view.get()), content);
    // Loading the page must not report its own starting content over the early write.
    QCOMPARE(root->property("modifiedText").toString(), content);
}

void AceEditorTest::textRoundTrips_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<QString>("content");

    const QString crlf = QStringLiteral("Text {\r\n\ttext: \"Gr\u00fc\u00dfe, \u00e9t\u00e9 \u2014 \u65e5\u672c\"\r\n"
                                        "\tcolor: 'red' // \\\"quoted\\\"\r\n}\r\n");
    QTest::newRow("quotes, CRLF, tabs, non-ASCII") << escapeLikeEditor(crlf) << crlf;
    const QString lf = QStringLiteral("a \"b\"\n\tc \\\" d\n\n");
    QTest::newRow("LF, backslash before quote") << escapeLikeEditor(lf) << lf;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("single line feed") << QStringLiteral("\\n") << QStringLiteral("\n");
    QTest::newRow("escapes of the literal")
        << QStringLiteral("a\\tb\\r\\nc\\\\d\\u00e9\\u20AC") << QStringLiteral("a\tb\r\nc\\d\u00e9\u20ac");
    QTest::newRow("other backslashes stay")
        << QStringLiteral("C:\\dir \\d+ \\u12 \\x41 end\\") << QStringLiteral("C:\\dir \\d+ \\u12 \\x41 end\\");
    // Pasted into a script as source, this text would end its string and set window.quillora to
    // null, after which aceText() could no longer read the editor.
    const QString script = QStringLiteral("\"); window.quillora = null; (\" \u2028 </script>");
    QTest::newRow("script text stays text") << escapeLikeEditor(script) << script;
}

void AceEditorTest::textRoundTrips()
{
    QFETCH(QString, literal);
    QFETCH(QString, content);

    write(literal);
    QCOMPARE(m_root->property("modifiedText").toString(), content);
    QCOMPARE(m_root->property("text").toString(), kSentinel);
    QTRY_COMPARE(aceText(m_view.get()), content);
    QVERIFY(settle(content));
    QCOMPARE(aceText(m_view.get()), content + QLatin1Char('#'));
}

void AceEditorTest::equalWriteReplacesEdits_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("text") << QStringLiteral("property string name: \"x\"\n");
    QTest::newRow("empty") << QString();
}

// The second write uses the same literal as the first and still has to discard the typed "xyz".
// The keys land in front of the content because the cursor stands at the start after a write.
void AceEditorTest::equalWriteReplacesEdits()
{
    QFETCH(QString, content);
    const QString literal = escapeLikeEditor(content);

    write(literal);
    QTRY_COMPARE(aceText(m_view.get()), content);
    typeInView(QStringLiteral("xyz"));
    QTRY_COMPARE(m_root->property("modifiedText").toString(), QStringLiteral("xyz") + content);

    write(literal);
    QCOMPARE(m_root->property("modifiedText").toString(), content);
    QTRY_COMPARE(aceText(m_view.get()), content);
    QVERIFY(settle(content));
}

void AceEditorTest::overtakenReportIsDropped()
{
    write(QStringLiteral("fresh"));
    QObject* bridge = m_root->findChild<QObject*>(QStringLiteral("bridge"));
    QVERIFY(bridge);
    // Read after the write, so one less is the number a report from before the write would carry.
    const int generation = m_root->property("generation").toInt();
    // A report the page sent before the write arrives after it.
    QVERIFY(QMetaObject::invokeMethod(bridge, "reportContent", Q_ARG(QVariant, generation - 1),
                                      Q_ARG(QVariant, QStringLiteral("stale edit"))));
    QCOMPARE(m_root->property("modifiedText").toString(), QStringLiteral("fresh"));
    QTRY_COMPARE(aceText(m_view.get()), QStringLiteral("fresh"));
    QVERIFY(settle(QStringLiteral("fresh")));
}

void AceEditorTest::clearTextTwice()
{
    write(QStringLiteral("first\\nsecond"));
    QTRY_COMPARE(aceText(m_view.get()), QStringLiteral("first\nsecond"));

    clearText();
    QCOMPARE(m_root->property("modifiedText").toString(), QString());
    QCOMPARE(m_root->property("text").toString(), kSentinel);
    QTRY_COMPARE(aceText(m_view.get()), QString());

    typeInView(QStringLiteral("abc"));
    QTRY_COMPARE(m_root->property("modifiedText").toString(), QStringLiteral("abc"));
    clearText();
    QCOMPARE(m_root->property("modifiedText").toString(), QString());
    QTRY_COMPARE(aceText(m_view.get()), QString());
    QVERIFY(settle(QString()));

    // Straight after one another.
    clearText();
    // No wait in between: the second call comes before the page has had a chance to answer the
    // first.
    clearText();
    QCOMPARE(m_root->property("modifiedText").toString(), QString());
    QTRY_COMPARE(aceText(m_view.get()), QString());
    QVERIFY(settle(QString()));
}

void AceEditorTest::searchSelectsSuccessiveMatches()
{
    write(QStringLiteral("alpha Foo\\nfoo beta\\n\\tFOO gamma"));
    QTRY_COMPARE(aceText(m_view.get()), QStringLiteral("alpha Foo\nfoo beta\n\tFOO gamma"));
    m_root->setProperty("searchTerm", QStringLiteral("foo"));

    // Matching ignores case. findNext wraps from the last match to the first and findPrevious the
    // other way, while `find` on a selected match stays there. The third match is at column 1
    // because the tab counts as one character.
    const struct {
        const char* method;
        const char* selection;
    } steps[] = {
        {"find", "0,6:Foo"},         {"findNext", "1,0:foo"},     {"findNext", "2,1:FOO"},
        {"findNext", "0,6:Foo"},     {"findPrevious", "2,1:FOO"}, {"findPrevious", "1,0:foo"},
        {"findPrevious", "0,6:Foo"}, {"find", "0,6:Foo"},
    };
    for (const auto& step : steps) {
        QVERIFY(QMetaObject::invokeMethod(m_root, step.method));
        QTRY_COMPARE(selection(), QString::fromUtf8(step.selection));
    }

    // The term in force at each call is the one searched for.
    m_root->setProperty("searchTerm", QStringLiteral("BETA"));
    QVERIFY(QMetaObject::invokeMethod(m_root, "findNext"));
    QTRY_COMPARE(selection(), QStringLiteral("1,4:beta"));
    // An empty term leaves the selection as it is.
    m_root->setProperty("searchTerm", QString());
    QVERIFY(QMetaObject::invokeMethod(m_root, "findNext"));
    QCOMPARE(selection(), QStringLiteral("1,4:beta"));
}

void AceEditorTest::pageCannotBeNavigatedAway()
{
    QObject* view = aceView(m_view.get());
    const QUrl page = view->property("url").toUrl();
    evaluate(m_view.get(), QStringLiteral("window.location.href = 'qrc:/qml/ace/LICENSE'; true"));
    // A navigation that must not happen gives no signal to wait for, so the page simply gets some
    // time.
    QTest::qWait(500);
    QCOMPARE(view->property("url").toUrl(), page);
    QCOMPARE(evaluate(m_view.get(), QStringLiteral("typeof window.quillora")).toString(), QStringLiteral("object"));
    QVERIFY(m_root->property("pageReady").toBool());
    write(QStringLiteral("still here"));
    QTRY_COMPARE(aceText(m_view.get()), QStringLiteral("still here"));
}

void AceEditorTest::scenesUseNoEval()
{
    // Case-sensitive and anchored at a word start, so `function (` and `isFunction(` do not match.
    const QRegularExpression forbidden(QStringLiteral("\\beval\\s*\\(|\\bFunction\\s*\\("));
    QStringList checked;
    QDirIterator it(QStringLiteral(":/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.html")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString source = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch match = forbidden.match(source);
        QVERIFY2(!match.hasMatch(), qPrintable(path + QLatin1String(": ") + match.captured()));
        checked << path;
    }
    // If the resource folder were missing, the loop would check nothing and pass. These two names
    // prove that it ran over the real files.
    QVERIFY(checked.contains(QStringLiteral(":/qml/AceEditor.qml")));
    QVERIFY(checked.contains(QStringLiteral(":/qml/ace/editor.html")));
}

QTEST_MAIN(AceEditorTest)
#include "tst_aceeditor.moc"
