/*
 * Checks that a Parse query survives the trip through ParseQueryDialog: a test loads a query with
 * setQuery() or edits the widgets, calls accept() and reads the result back with query(). Widgets
 * are reached by object name, so the names in the form are part of what is tested. Every test gets
 * a new project from init(), and serve() writes the server address and keys into its settings;
 * only schema() names an address there. A message handler installed for the whole run gathers the
 * log output, and the last step searches it for the master key.
 */
#include "../../core/LoopbackHttp.h"
#include "CMagazine.h"
#include "CParse.h"
#include "CParseSettings.h"
#include "CProject.h"
#include "ParseQueryDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Grows over the whole run and is not cleared between tests, so the check in cleanupTestCase()
// covers the messages of all of them.
QStringList g_messages;
QtMessageHandler g_previousHandler = nullptr;

// Keeps the text and then passes the message on, so that warnings still reach the test log as they
// would without this handler.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_messages.append(text);
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// One constant serves both as the key given to the settings and as the text searched for in the
// log; two separate literals could drift apart and the search would then find nothing.
const char* const kMasterKey = "master-secret";

} // namespace

// The Parse query dialog on real widgets, its class list served by a loopback Parse server
// that the open project names.
class ParseQueryDialogTest : public QObject
{
    Q_OBJECT

private:
    // Replaced before each test and dropped after it. The dialogs and CParse objects are locals of
    // the tests, so they are gone before the project is.
    std::unique_ptr<CProject> m_project;
    LoopbackHttp m_server;

    // Looks a child up by type and object name. Renaming a widget in the form, or changing its
    // class, stops a debug build at the assertion.
    template<typename T>
    static T* widget(const ParseQueryDialog& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        Q_ASSERT(found);
        return found;
    }

    // The stacked widget holds one page with the text field and one with the combo box; comparing
    // the current page with the page named "comboBox" tells which way of entering the class is on
    // offer.
    static bool showsComboBox(const ParseQueryDialog& dialog)
    {
        return widget<QStackedWidget>(dialog, "classNameWidgets")->currentWidget()
               == widget<QWidget>(dialog, "comboBox");
    }

    // Changes the settings of the project that is open now, so call it after init() has made the
    // project and before the dialog asks for the class list.
    void serve(const QString& appUrl)
    {
        CParseSettings* settings = m_project->magazine()->parseSettings();
        settings->setAppUrl(appUrl);
        settings->setAppId(QStringLiteral("app-1"));
        settings->setMasterKey(QString::fromLatin1(kMasterKey));
    }

    // The limit of 150 is above the spin box's maximum of 99 on purpose: loadAndAccept() expects
    // it to show as 99.
    static CParseQuery stored()
    {
        CParseQuery query;
        query.name = QStringLiteral("Recent");
        query.className = QStringLiteral("Item");
        query.query = QJsonDocument::fromJson(R"({"order":"-createdAt","limit":150,"where":{"a":1}})").object();
        query.id = QStringLiteral("q-1");
        query.useCache = true;
        return query;
    }

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(collectMessages);
        // The order of the classes matters to schema(): "Post" is entry 0 and "Item" entry 1, so a
        // selected "Item" cannot be just the combo box's default first entry.
        m_server.routes.insert("/parse/schemas",
                               LoopbackRoute{200, R"({"results":[{"className":"Post"},{"className":"Item"}]})", {}});
    }

    // Puts the earlier handler back first, so nothing is added to the list while it is searched.
    void cleanupTestCase()
    {
        qInstallMessageHandler(g_previousHandler);
        for (const QString& logged : qAsConst(g_messages))
            QVERIFY2(!logged.contains(QLatin1String(kMasterKey)), qPrintable(logged));
    }

    // An empty address is the starting point, so a test that passes no CParse and names no server
    // works on the text field alone.
    void init()
    {
        m_project = std::make_unique<CProject>(nullptr, true);
        serve(QString());
    }

    void cleanup() { m_project.reset(); }

    void form()
    {
        ParseQueryDialog dialog(nullptr);
        QCOMPARE(dialog.size(), QSize(417, 430));
        QVERIFY(dialog.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
        QVERIFY(widget<QLabel>(dialog, "jsonErrorLabel")->isHidden());
        QCOMPARE(widget<QSpinBox>(dialog, "limitSpinBox")->maximum(), 99);
        QCOMPARE(widget<QSpinBox>(dialog, "skipSpinBox")->minimum(), 0);
        QVERIFY(!showsComboBox(dialog));
    }

    void setQueryVal_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QJsonObject>("after");
        // Each row starts from this object, so a removed key gives {} and an ignored value leaves
        // 5 in place.
        const QJsonObject before{{"limit", 5}};
        QTest::newRow("0 removes the key") << QVariant(0) << QJsonObject();
        QTest::newRow("an empty text removes it") << QVariant(QStringLiteral("")) << QJsonObject();
        QTest::newRow("an empty map removes it") << QVariant(QVariantMap()) << QJsonObject();
        // The type of the variant decides here, not its emptiness: an empty QVariantMap removes
        // the key, while an empty QJsonObject is stored as a value.
        QTest::newRow("an empty JSON object is stored") << QVariant(QJsonObject()) << QJsonObject{{"limit", QJsonObject()}};
        QTest::newRow("an invalid value changes nothing") << QVariant() << before;
        QTest::newRow("a number is stored") << QVariant(7) << QJsonObject{{"limit", 7}};
    }

    void setQueryVal()
    {
        QFETCH(QVariant, value);
        QFETCH(QJsonObject, after);
        ParseQueryDialog dialog(nullptr);
        CParseQuery query = stored();
        query.query = QJsonObject{{"limit", 5}};
        dialog.setQuery(query);
        dialog.setQueryVal(QStringLiteral("limit"), value);
        QJsonObject shown = dialog.query().query;
        // keys() returns a list of its own, so removing entries from the object does not disturb
        // the loop.
        for (const QString& key : shown.keys()) {
            if (shown.value(key).isNull()) // keys the loading read without finding them
                shown.remove(key);
        }
        QCOMPARE(shown, after);
    }

    void loadAndAccept()
    {
        ParseQueryDialog dialog(nullptr);
        CParseQuery nameless = stored();
        // A query without a class name is not loaded at all: the name field stays empty although
        // the query has a name, and query() equals a default one.
        nameless.className.clear();
        dialog.setQuery(nameless);
        QVERIFY(widget<QLineEdit>(dialog, "nameText")->text().isEmpty());
        QCOMPARE(dialog.query(), CParseQuery());

        dialog.setQuery(stored());
        QCOMPARE(widget<QLineEdit>(dialog, "nameText")->text(), QStringLiteral("Recent"));
        QCOMPARE(widget<QLineEdit>(dialog, "classNameText")->text(), QStringLiteral("Item"));
        QCOMPARE(widget<QLineEdit>(dialog, "orderByText")->text(), QStringLiteral("-createdAt"));
        QCOMPARE(widget<QSpinBox>(dialog, "limitSpinBox")->value(), 99);
        QVERIFY(widget<QCheckBox>(dialog, "useCacheCheckBox")->isChecked());
        widget<QLineEdit>(dialog, "keysText")->setText(QStringLiteral("title"));
        // Zero stands for no limit, so accept() must drop the "limit" key that the loaded query
        // had; the expected object below has none.
        widget<QSpinBox>(dialog, "limitSpinBox")->setValue(0);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const CParseQuery accepted = dialog.query();
        QCOMPARE(accepted.id, QStringLiteral("q-1"));
        QCOMPARE(accepted.query, (QJsonObject{{"order", "-createdAt"}, {"keys", "title"}, {"where", QJsonObject{{"a", 1}}}}));
    }

    void emptyAcceptKeepsOnlyWhere()
    {
        ParseQueryDialog dialog(nullptr);
        dialog.accept();
        // With nothing entered, order, keys, limit and skip leave no key behind, but "where" is
        // written even when it holds no condition.
        QCOMPARE(dialog.query().query, (QJsonObject{{"where", QJsonObject()}}));
    }

    // "ok" is what the check button reports and "stored" is what accept() writes. They differ for
    // [1, 2]: the text parses, so the label says "Ok!", yet an array cannot be a condition and the
    // stored object is empty.
    void whereCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QJsonObject>("stored");
        QTest::newRow("an object") << R"({"a": {"$gt": 1}})" << true << QJsonObject{{"a", QJsonObject{{"$gt", 1}}}};
        QTest::newRow("an array is valid JSON but no condition") << "[1, 2]" << true << QJsonObject();
        QTest::newRow("broken JSON") << R"({"a": )" << false << QJsonObject();
    }

    void whereCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QJsonObject, stored);
        ParseQueryDialog dialog(nullptr);
        // isVisible() is true only when the parent window is shown too, so the dialog has to be on
        // screen before the label is checked.
        dialog.show();
        widget<QTextEdit>(dialog, "whereTextBox")->setPlainText(text);
        QTest::mouseClick(widget<QPushButton>(dialog, "checkJsonBtn"), Qt::LeftButton);
        auto* label = widget<QLabel>(dialog, "jsonErrorLabel");
        QVERIFY(label->isVisible());
        QCOMPARE(label->text() == QLatin1String("Ok!"), ok);
        dialog.accept();
        QCOMPARE(dialog.query().query.value(QStringLiteral("where")).toObject(), stored);
    }

    // The class list arrives from the project's Parse server; without it the text field stays.
    void schema_data()
    {
        QTest::addColumn<QString>("appUrl");
        QTest::addColumn<bool>("classes");
        QTest::newRow("the loopback server") << m_server.url(QStringLiteral("/parse")) << true;
        // Nothing is expected to listen on port 1, so the connection fails at once without leaving
        // the machine.
        QTest::newRow("a refused connection") << QStringLiteral("http://127.0.0.1:1/parse") << false;
        QTest::newRow("plain http elsewhere") << QStringLiteral("http://parse.example.org/parse") << false;
    }

    void schema()
    {
        QFETCH(QString, appUrl);
        QFETCH(bool, classes);
        serve(appUrl);
        // Declared before the dialog, which is given a pointer to it, so it is destroyed after the
        // dialog.
        CParse parse;
        ParseQueryDialog dialog(&parse);
        dialog.setQuery(stored());
        auto* combo = widget<QComboBox>(dialog, "classNameComboBox");
        if (classes) {
            // The reply comes in through the event loop, so the switch to the combo box happens
            // some time after setQuery().
            QTRY_VERIFY_WITH_TIMEOUT(showsComboBox(dialog), 10000);
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->currentText(), QStringLiteral("Item"));
            // Once the combo box is shown, accept() must take the class from it and not from the
            // text field, which was loaded with "Item".
            combo->setCurrentIndex(0);
            dialog.accept();
            QCOMPARE(dialog.query().className, QStringLiteral("Post"));
        } else {
            // That something does not happen cannot be waited for, so the event loop gets 300 ms
            // in which a failed request could still change the page.
            QTest::qWait(300);
            QVERIFY(!showsComboBox(dialog));
            dialog.accept();
            QCOMPARE(dialog.query().className, QStringLiteral("Item"));
        }
    }
};

QTEST_MAIN(ParseQueryDialogTest)
#include "tst_parsequerydialog.moc"
