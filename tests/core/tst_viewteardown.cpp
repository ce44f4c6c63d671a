// A page's heavy views load a slice at a time, as the windows of the editor and the player make
// them; a page that goes while one of them is still being made (the editor hides its page while
// it packs the project for a preview, the player turns the page) stops that making at once:
// nothing of the view is made after its page went, the page's count of views still to come
// (which a video waits for to be none) counts it out once, and the console hears nothing of it.
#include "CBlock.h"
#include "CPage.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <QtWebEngine>

#include <atomic>
#include <memory>

namespace {

// The map's view imports the web engine, which is set up before the application exists.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// Incubation that moves only when the test steps it, by the least slice Qt makes.
class SteppedIncubation : public QQmlIncubationController
{
public:
    void step()
    {
        std::atomic<bool> goOn(false);
        incubateWhile(&goOn);
    }
};

const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    id: root\n"
                      "    width: 800; height: 600\n"
                      "    property QtObject shownPage: null\n"
                      "    property alias editing: pageView.editing\n"
                      "    property alias viewsLoading: pageView.viewsLoading\n"
                      "    PageView { id: pageView; anchors.fill: parent; page: root.shownPage }\n"
                      "}\n";

constexpr int loaderLoading = 2; // Loader.Loading

} // namespace

class ViewTeardownTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void aPageThatGoesStopsItsLoadingViews_data();
    void aPageThatGoesStopsItsLoadingViews();

private:
    QQuickItem* contentLoader() const;

    ScriptActionsFixture::Project m_fixture;
    CPage* m_mapPage = nullptr;
    CPage* m_nextPage = nullptr;
    CBlock* m_map = nullptr;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QQuickItem> m_root;
    SteppedIncubation m_incubation;
};

QQuickItem* ViewTeardownTest::contentLoader() const
{
    return TestHelpers::findItem(TestHelpers::findItem(m_root.get(), QStringLiteral("pageItem_%1").arg(m_map->id())),
                                 QStringLiteral("contentLoader"));
}

void ViewTeardownTest::initTestCase()
{
    QVERIFY(g_webEngine);
    QVERIFY(m_fixture.start());
    m_mapPage = m_fixture.page;
    m_map = m_fixture.addBlock(CBlock::DelegateGoogleMap, QStringLiteral("Map"));
    m_map->setGeometry(QRectF(0.1, 0.1, 0.5, 0.5));
    m_nextPage = new CPage(QStringLiteral("Next"));
    QVERIFY(m_fixture.magazine->insertChild(m_nextPage, -1));

    QQmlEngine* engine = m_fixture.controller->qmlEngine();
    m_view = std::make_unique<QQuickView>(engine, nullptr);
    m_view->resize(800, 600);
    QString error;
    m_root.reset(TestHelpers::createScene(engine, kScene, QStringLiteral("viewteardown.qml"), &error));
    QVERIFY2(m_root, qPrintable(error));
    m_root->setParentItem(m_view->contentItem());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // The window's own incubation would finish the view whenever the event loop runs.
    engine->setIncubationController(&m_incubation);
}

void ViewTeardownTest::cleanupTestCase()
{
    m_fixture.controller->qmlEngine()->setIncubationController(nullptr);
    m_root.reset();
    m_view.reset();
}

void ViewTeardownTest::aPageThatGoesStopsItsLoadingViews_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("turned");
    QTest::newRow("the editor hides its page") << true << false;
    QTest::newRow("the player turns the page") << false << true;
}

void ViewTeardownTest::aPageThatGoesStopsItsLoadingViews()
{
    QFETCH(bool, editing);
    QFETCH(bool, turned);
    m_root->setProperty("editing", editing);
    m_root->setProperty("shownPage", QVariant::fromValue<QObject*>(m_mapPage));
    // The map's view starts after the page's first frame, and stays half made while the test
    // does not step it.
    QTRY_VERIFY(contentLoader() && contentLoader()->property("status").toInt() == loaderLoading);
    m_incubation.step();
    QCOMPARE(contentLoader()->property("status").toInt(), loaderLoading);
    QVERIFY(m_incubation.incubatingObjectCount() > 0);
    ScriptActionsFixture::logLines().clear();

    m_root->setProperty("shownPage", QVariant::fromValue<QObject*>(turned ? m_nextPage : nullptr));
    QCOMPARE(m_incubation.incubatingObjectCount(), 0);
    // Whatever was still waiting would be made now, before the dropped items are deleted.
    for (int i = 0; i < 20; ++i)
        m_incubation.step();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCOMPARE(m_root->findChild<QObject*>(QStringLiteral("mapContent")), nullptr);
    // The master page's map, drawn over whatever shows now, may be owed again: never less.
    QVERIFY2(m_root->property("viewsLoading").toInt() >= 0,
             qPrintable(QStringLiteral("%1 views owed").arg(m_root->property("viewsLoading").toInt())));
    const QStringList warnings = ScriptActionsFixture::logLines();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    m_root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
}

QTEST_MAIN(ViewTeardownTest)
#include "tst_viewteardown.moc"
