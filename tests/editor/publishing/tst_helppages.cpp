/*
 * Triggers the Help actions of the real window and checks which addresses reach QDesktopServices,
 * which analytics lines are logged and which boxes appear. For the whole run, http and https
 * addresses are routed to openUrl, which collects them in `opened`, while a message handler
 * collects one logging category in analyticsLines. Before each test function and data row, init
 * writes both service settings again and empties both lists, so a test may remove a setting
 * without disturbing the next. The window comes from the fixture and is shared, so boxes left on
 * it carry over from test to test.
 */
#include "ProjectFilesFixture.h"

#include "CFormAbout.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QLoggingCategory>
#include <QtTest>

namespace {

// These sit at namespace scope because a Qt message handler is a plain function and cannot reach
// the test object's fields.
QStringList analyticsLines;
QtMessageHandler previousHandler = nullptr;

void keepAnalytics(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The category is a C string that may be null; wrapping it in QByteArray compares the
    // characters, where == on the pointers would not.
    if (context.category && QByteArray(context.category) == "quillora.core.analytics")
        analyticsLines << message;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// The Help menu on the real window: the About box and the pages handed to the desktop.
class TestHelpPages : public QObject
{
    Q_OBJECT

public:
    // QDesktopServices calls the handler by its name through the meta-object, so the method has to
    // stay invokable.
    Q_INVOKABLE void openUrl(const QUrl& url) { opened << url.toString(); }

private:
    ProjectFilesFixture f;
    QStringList opened;

    QAction* action(const QString& name) const { return f.editor->findChild<QAction*>(name); }
    QList<CFormAbout*> aboutBoxes() const { return f.editor->findChildren<CFormAbout*>(); }

private slots:
    void initTestCase()
    {
        f.start();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        // Debug output of this category has to be enabled, or a line could be dropped before it
        // reaches the handler.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.core.analytics.debug=true"));
        previousHandler = qInstallMessageHandler(keepAnalytics);
    }
    void cleanupTestCase()
    {
        // The handlers come off before the window stops, so nothing is routed to this object any
        // more during the shutdown.
        qInstallMessageHandler(previousHandler);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        f.stop();
    }
    void init()
    {
        // One address ends in a slash and the other does not; the expected addresses below have
        // exactly one slash at the join in both cases.
        QSettings().setValue(QStringLiteral("services/docs"), QStringLiteral("https://docs.test"));
        QSettings().setValue(QStringLiteral("services/site"), QStringLiteral("https://site.test/"));
        opened.clear();
        analyticsLines.clear();
    }

    void pages_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("analytics");
        // The comparison is exact, so the double and trailing spaces in the analytics lines count.
        QTest::newRow("Help") << "actionTollivane_Help"
                              << "https://docs.test" << QStringList{"event Form Help  0", "appview help  "};
        QTest::newRow("Tutorials") << "actionTutorials"
                                   << "https://docs.test/tutorials/tutorials.html"
                                   << QStringList{"event Form Tutorials  0"};
        QTest::newRow("Service and Support") << "actionService_and_Support"
                                             << "https://site.test/learn/" << QStringList{"event Form Support  0"};
    }
    void pages()
    {
        QFETCH(QString, command);
        QFETCH(QString, address);
        QFETCH(QStringList, analytics);
        // The answerer has to exist before the trigger, since a modal box would hold up that call;
        // its empty list then proves that none was shown.
        ModalAnswerer answerer;
        action(command)->trigger();
        QCOMPARE(opened, QStringList{address});
        QCOMPARE(analyticsLines, analytics);
        QVERIFY(answerer.seen.isEmpty());
    }

    void withoutAddressABoxTellsWhy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("key");
        QTest::newRow("Help") << "actionTollivane_Help" << "docs";
        QTest::newRow("Tutorials") << "actionTutorials" << "docs";
        QTest::newRow("Service and Support") << "actionService_and_Support" << "site";
    }
    void withoutAddressABoxTellsWhy()
    {
        QFETCH(QString, command);
        QFETCH(QString, key);
        // Only the key under test goes; init puts it back before the next row.
        QSettings().remove(QStringLiteral("services/") + key);
        ModalAnswerer answerer;
        action(command)->trigger();
        QVERIFY(opened.isEmpty());
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.constFirst().text, QStringLiteral("<h3>No address is configured for this page.</h3>"));
        QVERIFY(answerer.seen.constFirst().informative.contains(QStringLiteral("services/") + key));
    }

    void aboutBox()
    {
        // Boxes left by earlier tests would spoil the counts of one and two below.
        qDeleteAll(aboutBoxes());
        action(QStringLiteral("actionAbout"))->trigger();
        QCOMPARE(aboutBoxes().size(), 1);
        CFormAbout* about = aboutBoxes().constFirst();
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Quillora"));
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        QCOMPARE(about->minimumSize(), QSize(650, 300));
        QCOMPARE(about->maximumSize(), QSize(650, 300));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(QStringLiteral("#eee")));
        QCOMPARE(about->styleSheet(), QStringLiteral("QWidget { font: 14px;color:black;}"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("labelAppName"))->text(), QStringLiteral("<h3>Quillora</h3>"));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("labelAppVer"))->text(), QStringLiteral("Version 2.2.0124.21"));
        // Black text on the light box.
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("labelAppVer"))->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
        const QPixmap picture = about->findChild<QLabel*>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue);
        QCOMPARE(picture.size(), QSize(256, 256));
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(analyticsLines, (QStringList{"event Form About  0", "appview about  "}));

        // The link names the makers' site and opens it, whatever the link text says.
        auto* link = about->findChild<QLabel*>(QStringLiteral("label_2"));
        QVERIFY(link->text().contains(QStringLiteral("href=\"https://site.test\"")));
        emit link->linkActivated(QStringLiteral("https://elsewhere.test"));
        QCOMPARE(opened, QStringList{"https://site.test"});

        about->close();
        // The closed box still counts as a child of the window here, so a second one shows that
        // the action builds a new box each time.
        action(QStringLiteral("actionAbout"))->trigger();
        QCOMPARE(aboutBoxes().size(), 2);
        aboutBoxes().constLast()->close();
    }

    void aboutBoxWithoutSiteShowsNoLink()
    {
        QSettings().remove(QStringLiteral("services/site"));
        // The window is its parent, but the box lives on the stack and removes itself from the
        // window's children at the end of the test.
        CFormAbout about(f.editor.get());
        QVERIFY(!about.findChild<QLabel*>(QStringLiteral("label_2"))->text().contains(QStringLiteral("href")));
        about.on_label_2_linkActivated(QStringLiteral("https://site.test"));
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
