/*
 * Checks the QML text generated for a script entry in two ways: letter by letter against expected
 * strings, and by loading it into a QQmlEngine and watching the document change. Entries go
 * through generate(), which stores them, finds their row in a fresh model and asks for the text.
 * The loading tests then clear the stored entries, wrap the text in an Item and emit the event on
 * Start's adaptor, so that a change can come only from the loaded text.
 */
#include "CQmlDocumentProxy.h"
#include "CScriptsGenerator.h"
#include "CGeneratedClass.h"
#include "CStyle.h"
#include "ScriptsFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// The QML and JavaScript text of one entry: the exact text, and that it loads and acts.
class ScriptsGeneratorTest : public QObject
{
    Q_OBJECT

private:
    // Start's click calling `action` on `target` with the given arguments (the condition's
    // three last), repeated `repeats` times.
    static CScriptEntry plain(ScriptsFixture& f, const QString& target, const QString& action,
                              const QVector<CScriptArgument>& arguments, uint repeats = 1)
    {
        CScriptEntry entry;
        entry.setSource(f.object("start"));
        entry.setTarget(f.object(target));
        CScriptMethod event;
        event.setName(QStringLiteral("eventClicked"));
        entry.setEvent(event);
        CScriptMethod method;
        method.setName(action);
        entry.setAction(method);
        entry.setArguments(arguments);
        entry.setRepeats(repeats);
        return entry;
    }

    static QVector<CScriptArgument> noCondition()
    {
        // The three stand for left side, operator and right side; with invalid values in them the
        // expected text has no `if`.
        return {CScriptArgument::createConstArg(QVariant()), CScriptArgument::createConstArg(QVariant()),
                CScriptArgument::createConstArg(QVariant())};
    }

    static QString generate(ScriptsFixture& f, const CScriptEntry& entry)
    {
        f.store(entry);
        f.makeModel(f.home);
        // The row is found by comparing entries, so the model may list them in any order.
        for (int row = 0; row < f.model->rowCount(); ++row) {
            if (*f.model->entryAt(row) == entry)
                return CScriptsGenerator::generateConnection(f.model->index(row, 0));
        }
        // Differs from the empty string, which is the generator's own sign of failure, so a
        // missing row cannot pass for an expected failure.
        return QStringLiteral("<no row>");
    }

private slots:
    void initTestCase() { CIntrospection::registerMetaTypes(); }

    void exactText_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        // The head ends with the indentation of the handler's body and the tail starts with the
        // line break after it, so a row has to state only the call between them.
        const QString head = QStringLiteral("Connections {\n    target: document.childByName(\"Start\").scriptAdaptor\n"
                                            "    onEventClicked: {\n        ");
        const QString tail = QStringLiteral("\n    }\n}\n");
        QTest::newRow("plain call to the project") << "plain" << head + "document.scriptAdaptor.a()" + tail;
        QTest::newRow("condition") << "condition"
                                   << head + "if (\"x\" == 5)\n            document.scriptAdaptor.a()" + tail;
        QTest::newRow("quotes and backslashes in a constant")
            << "quoted" << head + "document.scriptAdaptor.a(\"say \\\"hi\\\" \\\\ %1\")" + tail;
        QTest::newRow("number and bool") << "numbers" << head + "document.scriptAdaptor.a(5,true)" + tail;
        QTest::newRow("style font property")
            << "font" << head + "document.scriptAdaptor.a(document.childByName(\"Box\").style.font.size)" + tail;
        QTest::newRow("event argument") << "event" << head + "document.scriptAdaptor.a(undefined)" + tail;
        QTest::newRow("one-line code") << "code1" << head + "document.scriptAdaptor.a(1 + 2)" + tail;
        // "Opacity" starts with a capital, which a QML property name may not, so the name
        // arg0Function is expected. The code moves into a property ahead of the Connections, its
        // later lines indented by four more: the `return 1` that had four spaces is expected with
        // eight.
        QTest::newRow("multi-line code under a title that is no property name")
            << "codeN"
            << "property var arg0Function: function () {\n        return 1\n    }\n    \n\n\n" + head +
                   "document.scriptAdaptor.a(arg0Function())" + tail;
        // The code has two lines and no function around it, so one is written around it; its last
        // line x++ stays as it is, with a warning comment after it and no return added.
        QTest::newRow("missing return keeps the last line")
            << "noReturn"
            << "function arg0Function(){\n    var x = 1\n    x++\n//Warning: function above has no return statement!\n\n}\n\n" +
                   head + "document.scriptAdaptor.a(arg0Function())" + tail;
        // The handler only restarts the timer and the action moves to onTriggered. With count 0
        // the test `num >= count && count > 0` is false on each tick, so it runs on; with count 3,
        // num reaches 3 on the third tick and the timer stops. The 1000 is the interval of an
        // entry for which none was set.
        QTest::newRow("repeats 0") << "repeat0"
                                   << head + "timer.restart()" + tail +
                                          "\nTimer {\n    id: timer\n    property int count: 0\n    property int num: 0\n"
                                          "    interval: 1000\n    repeat: true\n    triggeredOnStart: true\n"
                                          "    onRunningChanged: {\n        if (running)\n            num = 0\n    }\n"
                                          "    onTriggered: {\n        document.scriptAdaptor.a()\n        num++\n"
                                          "        if (num >= count && count > 0)\n            timer.stop()\n    }\n}";
        QTest::newRow("negated includes")
            << "notIncludes" << head + "if (!(\"abc\".includes(\"b\")) )\n            document.scriptAdaptor.a()" + tail;
        QTest::newRow("title with a placeholder") << "percent"
                                                  << QStringLiteral("Connections {\n    target: document.childByName(\"50%1\").scriptAdaptor\n"
                                                                    "    onEventClicked: {\n        document.scriptAdaptor.a()") +
                                                         tail;
        // An empty expected text marks a row where generation has to fail with a warning.
        QTest::newRow("unknown operator fails") << "badOperator" << QString();
        QTest::newRow("action name that is no identifier fails") << "badAction" << QString();
    }

    void exactText()
    {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        ScriptsFixture f;
        // The action's own arguments come before the condition's three; the vector is built by
        // appending only (no inserts or element moves, which GCC's sanitizer builds misread).
        QVector<CScriptArgument> arguments;
        QVector<CScriptArgument> condition = noCondition();
        QString action = QStringLiteral("a");
        uint repeats = 1;
        if (kind == "condition" || kind == "badOperator") {
            // Both kinds differ in the operator's text alone: "equal to (==)" gives "x" == 5,
            // while "like (~)" has to be refused.
            condition = {CScriptArgument::createConstArg("x"),
                         CScriptArgument::createConstArg(kind == "condition" ? "equal to (==)" : "like (~)"),
                         CScriptArgument::createConstArg(5)};
        } else if (kind == "quoted") {
            arguments.append(CScriptArgument::createConstArg(QStringLiteral("say \"hi\" \\ %1")));
        } else if (kind == "numbers") {
            arguments.append(CScriptArgument::createConstArg(5));
            arguments.append(CScriptArgument::createConstArg(true));
        } else if (kind == "font") {
            arguments.append(CScriptArgument::createPropertyArg(f.box->id(), CEnums::SubObjectFont, "size"));
        } else if (kind == "event") {
            arguments.append(CScriptArgument::createEventArg(0));
        } else if (kind == "code1") {
            arguments.append(CScriptArgument::createJsCodeArg("1 + 2"));
        } else if (kind == "codeN") {
            arguments.append(CScriptArgument::createJsCodeArg("function () {\n    return 1\n}\n"));
        } else if (kind == "noReturn") {
            arguments.append(CScriptArgument::createJsCodeArg("var x = 1\nx++"));
        } else if (kind == "repeat0") {
            repeats = 0;
        } else if (kind == "notIncludes") {
            condition = {CScriptArgument::createConstArg("abc"), CScriptArgument::createConstArg("not contains (!includes)"),
                         CScriptArgument::createConstArg("b")};
        } else if (kind == "percent") {
            f.start->setTitle(QStringLiteral("50%1"));
        } else if (kind == "badAction") {
            // Pasted into the handler this would close the call early and add a statement, so the
            // expected result is no text.
            action = QStringLiteral("a(); evil");
        }
        for (const CScriptArgument& argument : qAsConst(condition))
            arguments.append(argument);
        CScriptEntry entry = plain(f, "project", action, arguments, repeats);
        if (kind == "codeN") {
            CScriptMethod method = entry.action();
            method.setArgumentTitles({QStringLiteral("Opacity")});
            entry.setAction(method);
        }
        // Has to come before the call that warns. The text must match exactly, and the test also
        // fails if the warning is not given.
        if (expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, "QString CScriptsGenerator::generateConnectionCode() Connection code generation failed");
        QCOMPARE(generate(f, entry), expected);
    }

    void invalidModel()
    {
        QTest::ignoreMessage(QtWarningMsg,
                             "static QString CScriptsGenerator::generateConnection(const QModelIndex &) Invalid model");
        QCOMPARE(CScriptsGenerator::generateConnection(QModelIndex()), QString());
    }

    void argumentDefault()
    {
        ScriptsFixture f;
        const CScriptEntry entry =
            f.entry("start", "box", "actionSetOpacity", {CScriptArgument::createConstArg(0.5)});
        // The constant comes back as a whole function that returns it: 0.5 gives `return 0.5`,
        // indented by four.
        QCOMPARE(CScriptsGenerator::generateArgumentJS(nullptr, entry, 0),
                 QStringLiteral("function () {\n    return 0.5\n}\n"));
    }

    // Loaded on an engine with the document, the text acts as the entry would.
    void loadsAndActs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("opacity");
        QTest::newRow("sets Box's opacity") << "plain" << 0.2;
        // The condition 1 > 2 is false, so the opacity stays at the 1.0 it starts with.
        QTest::newRow("false condition changes nothing") << "false" << 1.0;
        // "abc" does not include "z", so the negated condition is true and the action runs.
        QTest::newRow("negated includes acts") << "notIncludes" << 0.2;
        QTest::newRow("multi-line code argument") << "code" << 0.2;
    }

    void loadsAndActs()
    {
        QFETCH(QString, kind);
        QFETCH(double, opacity);
        ScriptsFixture f;
        QVector<CScriptArgument> arguments;
        arguments.append(kind == "code" ? CScriptArgument::createJsCodeArg("function () {\n    return 0.2\n}\n")
                                        : CScriptArgument::createConstArg(0.2));
        QVector<CScriptArgument> condition = noCondition();
        if (kind == "false")
            condition = {CScriptArgument::createConstArg(1), CScriptArgument::createConstArg("greater than (>)"),
                         CScriptArgument::createConstArg(2)};
        if (kind == "notIncludes")
            condition = {CScriptArgument::createConstArg("abc"),
                         CScriptArgument::createConstArg("not contains (!includes)"),
                         CScriptArgument::createConstArg("z")};
        for (const CScriptArgument& argument : qAsConst(condition))
            arguments.append(argument);
        CScriptEntry entry = f.entry("start", "box", "actionSetOpacity", arguments);
        entry.setAnimationType(-2);
        const QString text = generate(f, entry);
        QVERIFY(!text.isEmpty());
        // Only the loaded text acts.
        f.start->scriptAdaptor()->setEntries({});
        QQmlEngine engine;
        // Sets up the engine with the document, so that the name `document` in the text resolves.
        CQmlDocumentProxy::install(&engine, f.magazine);
        QList<QQmlError> warnings;
        // Errors inside a handler do not stop the component from loading; they come as engine
        // warnings, collected here and checked at the end.
        connect(&engine, &QQmlEngine::warnings, this, [&warnings](const QList<QQmlError>& list) { warnings += list; });
        QQmlComponent component(&engine);
        // The text is no document on its own: it needs the import, and the Item gives a place to
        // the functions and properties that may stand before the Connections.
        component.setData(("import QtQuick 2.15\nItem {\n" + text + "}\n").toUtf8(), QUrl("file:///generated.qml"));
        QCOMPARE(component.status(), QQmlComponent::Ready);
        QScopedPointer<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // Emits the signal by its name, which sets off the handler of the loaded Connections.
        QMetaObject::invokeMethod(f.start->scriptAdaptor(), "eventItemClicked");
        QTRY_COMPARE(f.box->style()->property("pageItemOpacity").toDouble(), opacity);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).toString()));
    }

    // N adds 1 to its own value (a property argument) three times through the generated Timer.
    void repeatsThroughTheTimer()
    {
        ScriptsFixture f;
        // Each tick reads N anew: 0 + 1, 1 + 1, 2 + 1 gives 3. A value fixed when the text was
        // generated would leave 1 however often the timer fired.
        CScriptEntry entry = f.entry("start", "n", "actionArithmetic",
                                     {CScriptArgument::createPropertyArg(f.n->id(), CEnums::SubObjectDelegate,
                                                                         QStringLiteral("doubleNumber")),
                                      CScriptArgument::createConstArg(0), CScriptArgument::createConstArg(1)});
        entry.setRepeats(3);
        entry.setRepeatInterval(100);
        const QString text = generate(f, entry);
        QVERIFY(text.contains(QStringLiteral("property int count: 3")));
        f.start->scriptAdaptor()->setEntries({});
        QQmlEngine engine;
        CQmlDocumentProxy::install(&engine, f.magazine);
        QQmlComponent component(&engine);
        component.setData(("import QtQuick 2.15\nItem {\n" + text + "}\n").toUtf8(), QUrl("file:///generated.qml"));
        QScopedPointer<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(f.start->scriptAdaptor(), "eventItemClicked");
        QObject* number = f.n->delegate();
        QVERIFY2(number, qPrintable(text));
        QTRY_COMPARE(number->property("doubleNumber").toDouble(), 3.0);
        // Long enough for further ticks at 100 ms, so a timer that did not stop at its count would
        // show as 4 or more.
        QTest::qWait(300);
        QCOMPARE(number->property("doubleNumber").toDouble(), 3.0);
    }
};

QTEST_MAIN(ScriptsGeneratorTest)
#include "tst_scriptsgenerator.moc"
