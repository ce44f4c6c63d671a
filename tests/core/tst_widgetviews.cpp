#include "CAppPaths.h"
#include "CAudioLevels.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CChartModel.h"
#include "CContentController.h"
#include "CDataTableWriter.h"
#include "CDatabaseRows.h"
#include "CDelegateScriptAdaptor.h"
#include "CEnums.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CMediaSchemeHandler.h"
#include "CMemoryRelease.h"
#include "CModelWriter.h"
#include "CPage.h"
#include "CPictureStore.h"
#include "CProject.h"
#include "LoopbackHttp.h"
#include "LoopbackVideoPlayer.h"
#include "CSceneHelper.h"
#include "CSceneRecorder.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"
#include "TestHelpers.h"
#include "CStyleMagazine.h"
#include "WidgetsFixture.h"

#include <QApplication>
#include <QAudioBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTimer>
#include <QtTest>
#include <QtWebEngine>
#include <QtWebEngine/QQuickWebEngineProfile>
#include <cmath>
#include <functional>
#include <unistd.h>
#include <memory>

namespace {

// Web views need QtWebEngine before the application object exists.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// A cell of the page's grid that the fixture's blocks leave free, for a test's own group.
const QRectF kSpareCell(3 / 6.0 + 0.005, 4 / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01);

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

// Keeps the warnings of the scene's own files (a binding or type error there is a fault) and
// those of the objects they make, which name no file.
void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("qrc:/qml/")) || message.startsWith(QLatin1String("QQmlComponent:"))))
        g_messages.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

// Holds back a window's frames while installed on it: an update the window asks for is dropped.
class FramesHeldBack : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest || QObject::eventFilter(watched, event);
    }
};

// The scene of the tests: one PageView over the displayed page, in editing or in play.
const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    width: 1200; height: 900\n"
                      "    property alias editing: pageView.editing\n"
                      "    property alias hidePlaceholders: pageView.hidePlaceholders\n"
                      "    PageView { id: pageView; objectName: \"pageView\"; anchors.fill: parent;\n"
                      "               page: scene.currentPage; editing: true }\n"
                      "}\n";

} // namespace

class WidgetViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void everyKindHasItsView_data();
    void everyKindHasItsView();
    void chipsShowValues_data();
    void chipsShowValues();
    void editingOpensNoDevice();
    void inputRaisesEventsAndReadouts_data();
    void inputRaisesEventsAndReadouts();
    void textFieldWritesText();
    void messageBoxRaisesItemEvents();
    void viewsAttachToTheirAdaptor();
    void pdfViewerCountsPages_data();
    void pdfViewerCountsPages();
    void pdfViewerDrawsADownloadedFile();
    void chartFollowsModel();
    void chartRedrawsBesideA3DScene();
    void chartDrawsItsDatabase_data();
    void chartDrawsItsDatabase();
    void textFlowsThroughColumns();
    void webArchiveKeepsToItsMedia();
    void webActionsRunInThePage();
    void webAddressLoadsOnceTypingStops();
    void youtubeEmbedsThroughItsService();
    void youtubeOfflineShowsItsPlaceholder_data();
    void youtubeOfflineShowsItsPlaceholder();
    void unplayableVideoShowsItsPlaceholder_data();
    void unplayableVideoShowsItsPlaceholder();
    void mediaSchemeStaysInMedia_data();
    void mediaSchemeStaysInMedia();
    void equalizerBandsArePeaks_data();
    void equalizerBandsArePeaks();
    void recorderNamesFilesByFormat_data();
    void recorderNamesFilesByFormat();
    void settingsShapeTheView_data();
    void settingsShapeTheView();
    void textFollowsItsHeight();
    void calendarTitleNamesTheMonth_data();
    void calendarTitleNamesTheMonth();
    void calendarWeeksStartAsTheReadersMachine_data();
    void calendarWeeksStartAsTheReadersMachine();
    void calendarMakesTheMonthItShows();
    void galleryAlbumTurnsToItsImage();
    void galleryZoomOpensOnDoubleTap_data();
    void galleryZoomOpensOnDoubleTap();
    void dioramaPinsFollowZoomWhenAsked_data();
    void dioramaPinsFollowZoomWhenAsked();
    void dioramaLabelsAreDrawn_data();
    void dioramaLabelsAreDrawn();
    void mapSearchAsksTheGeocodingService();
    void mapSearchSendsNothingWithoutService();
    void mapAsksOnlyTheConfiguredServices_data();
    void mapAsksOnlyTheConfiguredServices();
    void mapActionsMoveTheShownMap();
    void mapActionsAskTheGeocodingService();
    void groupLayoutPlacesItems();
    void itemPointerRaisesItsEvents();
    void mediaFollowsTheProjectVolume_data();
    void mediaFollowsTheProjectVolume();
    void freeItemsAreDraggedInPlay_data();
    void freeItemsAreDraggedInPlay();
    void pinchRaisesItsEvents_data();
    void pinchRaisesItsEvents();
    void pinchScalesAFreeItem_data();
    void pinchScalesAFreeItem();
    void pressAndDragRowsFollowTheHand_data();
    void pressAndDragRowsFollowTheHand();
    void pointerSequencesRaiseTheirEvents_data();
    void pointerSequencesRaiseTheirEvents();
    void controlsRaiseTheItemsEvents_data();
    void controlsRaiseTheItemsEvents();
    void gesturesKeptByAControlStayWithIt_data();
    void gesturesKeptByAControlStayWithIt();
    void itemTakenOffThePageEndsItsPlay();
    void itemMadeInEditingRaisesNothing();
    void groupScrollsUnderTheFinger_data();
    void groupScrollsUnderTheFinger();
    void groupTellsWhenItsContentChangesSize();
    void infiniteCardsWrapUnderTheFinger_data();
    void infiniteCardsWrapUnderTheFinger();
    void infiniteCardsGoRoundWithoutCrossing();
    void tableRowsDrawTheirGroup();
    void firstFrameMakesOnlyWhatItDraws();
    void aPictureAloneMakesWhatItShows_data();
    void aPictureAloneMakesWhatItShows();
    void aViewRestsOnceWhatItReadsIsIn_data();
    void aViewRestsOnceWhatItReadsIsIn();
    void aViewDecodesItsPicturesAtTheSizeShown_data();
    void aViewDecodesItsPicturesAtTheSizeShown();
    void aPageShownAgainDecodesItsPicturesOnce_data();
    void aPageShownAgainDecodesItsPicturesOnce();
    void costlyStartsTakeTurnsAfterThePageIsBuilt_data();
    void costlyStartsTakeTurnsAfterThePageIsBuilt();
    void readoutsAreNotSaved();

private:
    // Sets a block's settings for one test; the destructor puts the old values back.
    class Settings
    {
    public:
        Settings(CBlock* block, const QVariantMap& values) : m_content(block->delegate())
        {
            for (auto it = values.cbegin(); it != values.cend(); ++it) {
                m_old.insert(it.key(), m_content->property(qPrintable(it.key())));
                m_ok = m_content->setProperty(qPrintable(it.key()), it.value()) && m_ok;
            }
        }
        ~Settings()
        {
            for (auto it = m_old.cbegin(); it != m_old.cend(); ++it)
                m_content->setProperty(qPrintable(it.key()), it.value());
        }
        bool ok() const { return m_ok; }

    private:
        QObject* m_content;
        QVariantMap m_old;
        bool m_ok = true;
    };

    // A page view of its own in the window, in editing or in play, showing the page set as its
    // `shownPage`; null with `error` set if the scene cannot be made.
    std::unique_ptr<QQuickItem> pageScene(bool editing, const QString& name, QString* error) const;
    QQuickItem* itemViewOf(const CBase* object) const;
    QQuickItem* find(const CBase* object, const QString& name) const;
    // The object's play-mode pointer area once it takes input; null if it never does.
    QQuickItem* playingArea(const CBase* object) const;
    void setEditing(bool editing);
    void clickAt(QQuickItem* item, QPointF point = QPointF(-1, -1));
    // Two fingers pressed `reach` pixels either side of the item's centre, moved apart by
    // `spread` each at a finger's pace, then lifted.
    void pinch(QQuickItem* item, int reach, int spread);
    // Plays `steps` on `item` (see pointerSequencesRaiseTheirEvents_data).
    void play(QQuickItem* item, const QStringList& steps);
    // A group in the spare cell laying out three article cards of `cardHeight` down its length,
    // shown on the page; null if the page refused it.
    CBlockGroup* addCardGroup(int layout, double cardHeight, QList<CBlock*>* cards);
    // A press at `at` (fractions of the item), moved up by `reach` pixels in six steps, released.
    void dragUp(QQuickItem* item, QPointF at, int reach);
    QString media(const QString& name) const;

    // The web video block's player service, on this computer.
    LoopbackVideoPlayer m_videoService{"abcdefghijk"};
    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CPage* m_page = nullptr;
    QHash<int, CBlock*> m_blocks;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

QString WidgetViewsTest::media(const QString& name) const
{
    return WidgetsFixture::media(m_project, name);
}

std::unique_ptr<QQuickItem> WidgetViewsTest::pageScene(bool editing, const QString& name, QString* error) const
{
    const QByteArray scene = QByteArrayLiteral("import QtQuick 2.15\n"
                                               "import \"views\"\n"
                                               "Item {\n"
                                               "    anchors.fill: parent; z: 1\n"
                                               "    property QtObject shownPage: null\n"
                                               "    PageView { anchors.fill: parent; page: parent.shownPage; editing: ")
                             + (editing ? "true" : "false") + " }\n}\n";
    std::unique_ptr<QQuickItem> root(TestHelpers::createScene(m_controller->qmlEngine(), scene.constData(), name, error));
    if (root)
        root->setParentItem(m_window->contentItem());
    return root;
}

QQuickItem* WidgetViewsTest::itemViewOf(const CBase* object) const
{
    return TestHelpers::findItem(m_root.get(), QStringLiteral("pageItem_%1").arg(object->id()));
}

QQuickItem* WidgetViewsTest::find(const CBase* object, const QString& name) const
{
    return TestHelpers::findItem(itemViewOf(object), name);
}

QQuickItem* WidgetViewsTest::playingArea(const CBase* object) const
{
    const auto taking = [&] {
        QQuickItem* area = find(object, QStringLiteral("runtimeArea"));
        return area && area->property("playing").toBool();
    };
    return QTest::qWaitFor(taking) ? find(object, QStringLiteral("runtimeArea")) : nullptr;
}

void WidgetViewsTest::setEditing(bool editing)
{
    m_root->setProperty("editing", editing);
    QCoreApplication::processEvents();
}

void WidgetViewsTest::clickAt(QQuickItem* item, QPointF point)
{
    if (point.x() < 0)
        point = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(point).toPoint());
}

void WidgetViewsTest::pinch(QQuickItem* item, int reach, int spread)
{
    static QTouchDevice* const touchscreen = QTest::createTouchDevice();
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QWindow* window = m_window.get();
    QTest::touchEvent(window, touchscreen).press(0, centre - QPoint(reach, 0), window).press(1, centre + QPoint(reach, 0), window);
    for (int step = 1; step <= 8; ++step) {
        const int x = reach + spread * step / 8;
        QTest::touchEvent(window, touchscreen).move(0, centre - QPoint(x, 0), window).move(1, centre + QPoint(x, 0), window);
        // At a finger's pace: the window delivers each move rather than one merged jump.
        QTest::qWait(10);
    }
    const int end = reach + spread;
    QTest::touchEvent(window, touchscreen).release(0, centre - QPoint(end, 0), window).release(1, centre + QPoint(end, 0), window);
}

CBlockGroup* WidgetViewsTest::addCardGroup(int layout, double cardHeight, QList<CBlock*>* cards)
{
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    group->setProperty("groupLayout", layout);
    group->setProperty("layoutOrientation", int(Qt::Vertical));
    for (int i = 0; i < 3; ++i) {
        auto* card = new CBlock(CBlock::DelegateArticle, group);
        card->setGeometry(QRectF(0, 0, 1, cardHeight));
        *cards << card;
    }
    return m_page->insertChild(group, -1) ? group : nullptr;
}

void WidgetViewsTest::dragUp(QQuickItem* item, QPointF at, int reach)
{
    const QPoint start = item->mapToScene(QPointF(item->width() * at.x(), item->height() * at.y())).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(m_window.get(), start - QPoint(0, reach * step / 6), 30);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, start - QPoint(0, reach), 30);
}

void WidgetViewsTest::initTestCase()
{
    QVERIFY(g_webEngine);
    // Starting the web engine adds no variable to the environment: an added one reallocates it
    // while a render thread's GL driver may be reading it.
    const auto count = [] {
        int variables = 0;
        while (environ[variables])
            ++variables;
        return variables;
    };
    char** const environment = environ;
    const int variables = count();
    QVERIFY(QQuickWebEngineProfile::defaultProfile());
    QCOMPARE(environ, environment);
    QCOMPARE(count(), variables);
    g_previous = qInstallMessageHandler(recordingHandler);
    // Every service a view may call stays on this computer.
    QVERIFY(m_videoService.isListening());
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", m_videoService.url().toUtf8());
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();

    QVERIFY(WidgetsFixture::build(m_project, &m_page, &m_blocks));

    m_controller->setCurrentPageNumber(1, false);
    QCOMPARE(m_controller->currentPath(), QStringLiteral("1"));

    QString error;
    m_root.reset(TestHelpers::createScene(m_controller->qmlEngine(), kScene, QStringLiteral("widgetviews.qml"), &error));
    QVERIFY2(m_root, qPrintable(error));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1200, 900);
    m_root->setParentItem(m_window->contentItem());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void WidgetViewsTest::cleanupTestCase()
{
    m_root.reset();
    m_window.reset();
    qInstallMessageHandler(g_previous);
}

void WidgetViewsTest::init()
{
    setEditing(true);
}

void WidgetViewsTest::cleanup()
{
    QCoreApplication::processEvents();
    const QStringList messages = g_messages;
    g_messages.clear();
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

// Every kind gets its own view in editing and in play, never the placeholder, and a heavy
// view's busy frame goes once it stands. The non-visual kinds show a chip only in editing.
void WidgetViewsTest::everyKindHasItsView_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("view");

    const char* const views[] = {"textView",        "galleryContent",  "audioContent",     "webContent",
                                 "youtubeContent",  "mapContent",      "videoContent",     "animationContent",
                                 "cameraContent",   "pdfContent",      "dioramaContent",   "model3dContent",
                                 "chartsContent",   "tableContent",    "controlsContent",  "calendarContent",
                                 "recordContent",   "componentContent", "pdfViewerContent"};
    for (int kind = 0; kind <= 26; ++kind) {
        const QString view = kind <= 18 ? QString::fromLatin1(views[kind]) : QStringLiteral("variableChip");
        QTest::addRow("kind %d in editing shows %s", kind, qPrintable(view)) << kind << true << view;
        QTest::addRow("kind %d in play shows %s", kind, qPrintable(kind <= 18 ? view : QStringLiteral("nothing")))
            << kind << false << (kind <= 18 ? view : QString());
    }
}

void WidgetViewsTest::everyKindHasItsView()
{
    QFETCH(int, kind);
    QFETCH(bool, editing);
    QFETCH(QString, view);
    setEditing(editing);
    CBlock* block = m_blocks[kind];
    QVERIFY(itemViewOf(block));
    QVERIFY(!find(block, QStringLiteral("placeholder")));
    if (view.isEmpty()) {
        QVERIFY(!find(block, QStringLiteral("variableChip")));
        QCOMPARE(find(block, QStringLiteral("contentLoader"))->property("item").value<QObject*>(), nullptr);
        return;
    }
    QTRY_VERIFY(find(block, view));
    QVERIFY(find(block, view)->isVisible());
    // The busy frame is made only while the view loads.
    const auto busy = [&] {
        const QQuickItem* frame = find(block, QStringLiteral("busyFrame"));
        return frame && frame->isVisible();
    };
    QTRY_VERIFY_WITH_TIMEOUT(!busy(), 15000);
}

void WidgetViewsTest::chipsShowValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("http request: its status") << 19 << "httpStatusCode" << QVariant(404) << "HTTP 404";
    QTest::newRow("string: its text") << 20 << "string" << QVariant(QStringLiteral("hello")) << "hello";
    QTest::newRow("number: its value") << 21 << "doubleNumber" << QVariant(2.5) << "2.5";
    QTest::newRow("boolean: true") << 22 << "booleanValue" << QVariant(true) << "true";
    QTest::newRow("date: its ISO date") << 23 << "initialDate" << QVariant(QStringLiteral("2024-05-06"))
                                        << "2024-05-06";
    QTest::newRow("timer: its interval") << 25 << "timerInterval" << QVariant(1500) << "1500 ms";
    QTest::newRow("purchase: not available") << 26 << "" << QVariant() << "not available";
}

void WidgetViewsTest::chipsShowValues()
{
    QFETCH(int, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    CBlock* block = m_blocks[kind];
    if (!property.isEmpty())
        QVERIFY(block->delegate()->QObject::setProperty(qPrintable(property), value));
    QTRY_VERIFY(find(block, QStringLiteral("chipValue")));
    QCOMPARE(find(block, QStringLiteral("chipValue"))->property("text").toString(), shown);
    QCOMPARE(find(block, QStringLiteral("chipTitle"))->property("text").toString(), block->title());
    // The chip is the block's only view: hiding the placeholders of empty views keeps it.
    m_root->setProperty("hidePlaceholders", true);
    QVERIFY(find(block, QStringLiteral("variableChip"))->isVisible());
    m_root->setProperty("hidePlaceholders", false);
    QVERIFY(find(block, QStringLiteral("variableChip"))->isVisible());
}

// In editing the camera and the microphone are never opened: a frame names the device.
void WidgetViewsTest::editingOpensNoDevice()
{
    QVERIFY(find(m_blocks[8], QStringLiteral("cameraFrame"))->isVisible());
    QVERIFY(!find(m_blocks[8], QStringLiteral("cameraOutput")));
    QVERIFY(find(m_blocks[16], QStringLiteral("recordFrame"))->isVisible());
    QVERIFY(!find(m_blocks[16], QStringLiteral("audioRecorder")));
    // Media rest: nothing plays in editing.
    QObject* player = find(m_blocks[2], QStringLiteral("audioContent"))->findChild<QObject*>(QStringLiteral("audioPlayer"));
    QVERIFY(player);
    QCOMPARE(player->property("playbackState").toInt(), 0);
    // The web block stands on its snapshot without loading.
    QVERIFY(find(m_blocks[3], QStringLiteral("webSnapshot"))->isVisible());
    QVERIFY(!find(m_blocks[3], QStringLiteral("webView")));
}

// The project's volume (0 to 100) sets the loudness of its audio and video blocks.
void WidgetViewsTest::mediaFollowsTheProjectVolume_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("player");
    QTest::addColumn<int>("volume");
    QTest::addColumn<double>("expected");

    QTest::newRow("audio at full volume") << 2 << "audioContent" << "audioPlayer" << 100 << 1.0;
    QTest::newRow("audio at forty") << 2 << "audioContent" << "audioPlayer" << 40 << 0.4;
    QTest::newRow("silent audio") << 2 << "audioContent" << "audioPlayer" << 0 << 0.0;
    QTest::newRow("audio above the range stays at full") << 2 << "audioContent" << "audioPlayer" << 250 << 1.0;
    QTest::newRow("video at forty") << 6 << "videoContent" << "videoPlayer" << 40 << 0.4;
}

void WidgetViewsTest::mediaFollowsTheProjectVolume()
{
    QFETCH(int, kind);
    QFETCH(QString, view);
    QFETCH(QString, player);
    QFETCH(int, volume);
    QFETCH(double, expected);
    CMagazine* magazine = m_project->magazine();
    const int before = magazine->volume();
    magazine->setVolume(volume);
    QObject* media = find(m_blocks[kind], view)->findChild<QObject*>(player);
    QVERIFY(media);
    QCOMPARE(media->property("volume").toReal(), expected);
    magazine->setVolume(before);
}

// Input in play: the content's events on its adaptor and the readouts written back.
void WidgetViewsTest::inputRaisesEventsAndReadouts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<double>("xFraction");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QVariant>("expected");
    // Input that changes an input block's value also raises the block's own eventChanged.
    QTest::addColumn<bool>("blockChanged");

    QTest::newRow("a checkable button checks") << 14 << "controlButton" << 0.5
                                               << QStringList{"eventChecked", "eventToggled"} << "checked"
                                               << QVariant(true) << true;
    QTest::newRow("a tap on a book's right half turns forward")
        << 1 << "galleryContent" << 0.9 << QStringList{"eventListedForward", "eventItemIndex"} << "currentImage"
        << QVariant(QStringLiteral("green.png")) << false;
    QTest::newRow("a diorama pin is clicked") << 10 << "dioramaPin_0" << 0.5 << QStringList{"eventItemClicked"}
                                              << "currentLabel" << QVariant(QStringLiteral("Alpha")) << false;
    QTest::newRow("a table row is selected") << 13 << "tableRow_1" << 0.5
                                             << QStringList{"eventItemIndex", "eventItemValue"} << "currentTableText"
                                             << QVariant(QStringLiteral("Bob")) << false;
    QTest::newRow("a calendar day is selected") << 15 << "day_" + QDate::currentDate().toString(Qt::ISODate) << 0.5
                                                << QStringList{"eventDateChanged"} << "selectedDate"
                                                << QVariant(QDate::currentDate().toString(Qt::ISODate)) << true;
}

void WidgetViewsTest::inputRaisesEventsAndReadouts()
{
    QFETCH(int, kind);
    QFETCH(QString, target);
    QFETCH(double, xFraction);
    QFETCH(QStringList, events);
    QFETCH(QString, readout);
    QFETCH(QVariant, expected);
    QFETCH(bool, blockChanged);
    setEditing(false);
    CBlock* block = m_blocks[kind];
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QVERIFY(adaptor);
    QSignalSpy changed(block->scriptAdaptor(), SIGNAL(eventChanged()));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString& event : events) {
        spies.push_back(std::make_unique<QSignalSpy>(adaptor, qPrintable(QLatin1Char('2') + event + QLatin1String("()"))));
        QVERIFY2(spies.back()->isValid(), qPrintable(event));
    }
    QTRY_VERIFY(find(block, target));
    QQuickItem* item = find(block, target);
    QTRY_VERIFY(item->isVisible() && item->width() > 0);
    clickAt(item, QPointF(item->width() * xFraction, item->height() / 2));
    for (std::size_t i = 0; i < spies.size(); ++i)
        QTRY_VERIFY2(spies[i]->count() == 1, qPrintable(events[int(i)]));
    QCOMPARE(block->delegate()->QObject::property(qPrintable(readout)), expected);
    QCOMPARE(changed.count(), blockChanged ? 1 : 0);
}

void WidgetViewsTest::textFieldWritesText()
{
    CBlock* block = m_blocks[14];
    QVERIFY(block->delegate()->QObject::setProperty("controlType", 8));
    setEditing(false);
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy changed(adaptor, SIGNAL(eventTextChanged()));
    QTRY_VERIFY(find(block, QStringLiteral("controlTextField")));
    QQuickItem* field = find(block, QStringLiteral("controlTextField"));
    clickAt(field);
    QTRY_VERIFY(field->hasActiveFocus());
    for (const char key : {'a', 'b', 'c'})
        QTest::keyClick(m_window.get(), key);
    QTRY_COMPARE(changed.count(), 3);
    QCOMPARE(block->delegate()->QObject::property("text").toString(), QStringLiteral("abc"));
    QCOMPARE(block->delegate()->QObject::property("textLength").toInt(), 3);
    QCOMPARE(block->delegate()->QObject::property("textEmpty").toBool(), false);
    QCOMPARE(block->delegate()->QObject::property("activeFocus").toBool(), true);
    // In editing the same field takes no input.
    setEditing(true);
    QVERIFY(block->delegate()->QObject::setProperty("controlType", 0));
}

// The message box is drawn in the page like the other controls: a click on its OK button is a
// click on the block too, and accepts the box.
void WidgetViewsTest::messageBoxRaisesItemEvents()
{
    CBlock* block = m_blocks[14];
    QVERIFY(block->delegate()->QObject::setProperty("controlType", 13));
    QVERIFY(block->delegate()->QObject::setProperty("okButton", true));
    QVERIFY(block->delegate()->QObject::setProperty("cancelButton", false));
    setEditing(false);
    QObject* content = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy accepted(content, SIGNAL(eventAccepted()));
    QSignalSpy clicked(block->scriptAdaptor(), SIGNAL(eventItemClicked()));
    QTRY_VERIFY(find(block, QStringLiteral("controlMessageBoxButtons")));
    QQuickItem* buttons = find(block, QStringLiteral("controlMessageBoxButtons"));
    QTRY_VERIFY(buttons->isVisible() && buttons->width() > 0);
    clickAt(buttons, QPointF(buttons->width() - 30, buttons->height() / 2));
    QTRY_COMPARE(accepted.count(), 1);
    QTRY_COMPARE(clicked.count(), 1);
    setEditing(true);
    QVERIFY(block->delegate()->QObject::setProperty("controlType", 0));
}

// A view attaches to its content's adaptor while it lives; the snapshot's second view of the
// same content attaches beside it and leaves with it.
void WidgetViewsTest::viewsAttachToTheirAdaptor()
{
    CBlock* block = m_blocks[12];
    auto* adaptor = qobject_cast<CDelegateScriptAdaptor*>(block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor")));
    QVERIFY(adaptor);
    QTRY_COMPARE(adaptor->views().size(), 1);
    QCOMPARE(adaptor->views().first(), find(block, QStringLiteral("chartsContent")));
    block->takeSnapshot(true);
    QTRY_COMPARE(adaptor->views().size(), 2);
    block->takeSnapshot(false);
    QTRY_COMPARE(adaptor->views().size(), 1);
    // The scene's helper answers a content with its adaptor.
    auto* scene = qobject_cast<CSceneHelper*>(
        m_controller->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    QCOMPARE(scene->scriptAdaptor(block->delegate()), adaptor);
}

void WidgetViewsTest::pdfViewerCountsPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("event");

    QTest::newRow("three pages") << "doc.pdf" << 3 << "eventPdfLoaded";
    QTest::newRow("a truncated file is an error") << "broken.pdf" << 0 << "eventPdfError";
    QTest::newRow("a name leaving the media folder is an error") << "../doc.pdf" << 0 << "eventPdfError";
}

void WidgetViewsTest::pdfViewerCountsPages()
{
    QFETCH(QString, file);
    QFETCH(int, pages);
    QFETCH(QString, event);
    CBlock* block = m_blocks[18];
    setEditing(false);
    QVERIFY(block->delegate()->QObject::setProperty("pdfFile", QString()));
    QTRY_VERIFY(!find(block, QStringLiteral("pdfViewerContent")));
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy raised(adaptor, qPrintable(QLatin1Char('2') + event + QLatin1String("()")));
    QVERIFY(block->delegate()->QObject::setProperty("pdfFile", file));
    QTRY_VERIFY(find(block, QStringLiteral("pdfViewerContent")));
    QTRY_COMPARE(raised.count(), 1);
    QCOMPARE(block->delegate()->QObject::property("pdfPageCount").toInt(), pages);
    QCOMPARE(find(block, QStringLiteral("pdfError"))->isVisible(), pages == 0);
    if (pages > 0) {
        // Page 2 is drawn off the GUI thread.
        QTRY_VERIFY(find(block, QStringLiteral("pdfViewerPage_1")));
        QQuickItem* page = find(block, QStringLiteral("pdfViewerPage_1"));
        QQuickItem* image = page->childItems().first();
        QTRY_COMPARE(image->property("status").toInt(), 1);
    }
    QVERIFY(block->delegate()->QObject::setProperty("pdfFile", QStringLiteral("doc.pdf")));
}

// A script opens a downloaded PDF in a viewer that has no file of its own: the viewer shows it
// for the run, by the path the downloads give; a file of the project takes the viewer back.
void WidgetViewsTest::pdfViewerDrawsADownloadedFile()
{
    CBlock* block = m_blocks[18];
    const QString downloaded = QDir(CAppPaths::downloadsPath()).filePath(QStringLiteral("fetched.pdf"));
    QFile::remove(downloaded);
    QVERIFY(QFile::copy(media(QStringLiteral("doc.pdf")), downloaded));
    setEditing(false);
    QVERIFY(block->delegate()->QObject::setProperty("pdfFile", QString()));
    QTRY_VERIFY(!find(block, QStringLiteral("pdfViewerContent")));
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));

    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionOpenFile", Q_ARG(QString, downloaded)));
    QTRY_VERIFY(find(block, QStringLiteral("pdfViewerContent")));
    QTRY_COMPARE(block->delegate()->QObject::property("pdfPageCount").toInt(), 3);
    QTRY_VERIFY(find(block, QStringLiteral("pdfViewerPage_1")));
    QQuickItem* image = find(block, QStringLiteral("pdfViewerPage_1"))->childItems().first();
    QTRY_COMPARE(image->property("status").toInt(), 1);
    QCOMPARE(block->delegate()->QObject::property("pdfFile").toString(), QString());

    QVERIFY(block->delegate()->QObject::setProperty("pdfFile", QStringLiteral("doc.pdf")));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionOpenFile", Q_ARG(QString, QStringLiteral("doc.pdf"))));
    QTRY_COMPARE(find(block, QStringLiteral("pdfViewerContent"))->property("file").toString(), QStringLiteral("doc.pdf"));
    QFile::remove(downloaded);
}

// A chart redraws at once from its model: a changed value reaches its series.
void WidgetViewsTest::chartFollowsModel()
{
    CBlock* block = m_blocks[12];
    QTRY_VERIFY(find(block, QStringLiteral("chartView")));
    QQuickItem* chart = find(block, QStringLiteral("chartView"));
    QAbstractItemModel* model = block->processor()->chartModel();
    const int before = model->rowCount();
    QVERIFY(before > 1);
    QTRY_COMPARE(chart->property("count").toInt(), before);
    QVERIFY(block->delegate()->QObject::setProperty("chartType", 3));
    // A pie is one series of a slice per row.
    QTRY_COMPARE(chart->property("count").toInt(), 1);
    QVERIFY(block->delegate()->QObject::setProperty("chartType", 0));
    QTRY_COMPARE(chart->property("count").toInt(), before);
}

// A page may hold a 3D view beside a chart. Once the 3D module is loaded, an object made from
// QML with a parent that is no 3D node is taken for a misplaced item; the chart's axes are made
// anew at every drawing, and each would say so.
void WidgetViewsTest::chartRedrawsBesideA3DScene()
{
    QQmlComponent threeD(m_controller->qmlEngine());
    threeD.setData("import Qt3D.Core 2.15\nEntity {}\n", QUrl(QStringLiteral("qrc:/qml/entity.qml")));
    const std::unique_ptr<QObject> entity(threeD.create());
    QVERIFY2(entity, qPrintable(threeD.errorString()));
    CBlock* block = m_blocks[12];
    QTRY_VERIFY(find(block, QStringLiteral("chartView")));
    QQuickItem* chart = find(block, QStringLiteral("chartView"));
    const int rows = block->processor()->chartModel()->rowCount();
    QVERIFY(rows > 1);
    QTRY_COMPARE(chart->property("count").toInt(), rows);
    // Bars (one series of a set per row) and lines: every kind of axis is made.
    QVERIFY(block->delegate()->QObject::setProperty("chartType", 4));
    QTRY_COMPARE(chart->property("count").toInt(), 1);
    QVERIFY(block->delegate()->QObject::setProperty("chartType", 0));
    QTRY_COMPARE(chart->property("count").toInt(), rows);
}

// A chart bound to a database draws the database's rows (a series per row, a category per
// column, as in a new chart's sample) and follows a change of a value at once; without a
// database, or with one that cannot be read, it draws the data stored in the block.
void WidgetViewsTest::chartDrawsItsDatabase_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("firstDrawn");
    QTest::addColumn<QString>("afterEdit");
    QTest::addColumn<QString>("secondCategory");

    QTest::newRow("no database draws the stored data") << "" << "11" << "11" << "stored Q2";
    QTest::newRow("the bound sample database draws its rows") << "chart.sqlite" << "5" << "20" << "Q2";
    QTest::newRow("a missing database draws the stored data") << "missing.sqlite" << "11" << "11" << "stored Q2";
}

void WidgetViewsTest::chartDrawsItsDatabase()
{
    QFETCH(QString, database);
    QFETCH(QString, firstDrawn);
    QFETCH(QString, afterEdit);
    QFETCH(QString, secondCategory);
    const QString file = CAppPaths::databasesPath() + QStringLiteral("chart.sqlite");
    QString error;
    QVERIFY2(CDataTableWriter::writeFile(file, {"series", "Q1", "Q2", "Q3", "Q4"}, {"Q1", "Q2", "Q3", "Q4"},
                                         {{"Series 1", 5, 7, 5, 9}, {"Series 2", 3, 5, 8, 6}},
                                         &error),
             qPrintable(error));
    CBlock* block = m_blocks[12];
    CChartModel* stored = block->processor()->chartModel();
    const QString storedText = stored->toText();
    const auto restore = qScopeGuard([&] {
        block->setDatabase(QString());
        block->setDataSourceType(CBlock::DataSourceNone);
        stored->fromText(storedText);
        // The file is written anew by the next row: no connection may keep the old one.
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::connectionName(QStringLiteral("chart.sqlite")));
        QSqlDatabase::removeDatabase(CSqlActionsProcessor::readOnlyConnectionName(QStringLiteral("chart.sqlite")));
        QFile::remove(file);
    });
    QVERIFY(stored->fromText(QStringLiteral(
        R"({"categories":["stored Q1","stored Q2"],"rows":[["Stored",11,12],["Other",1,2],["Third",3,4]]})")));
    QVERIFY(block->delegate()->QObject::setProperty("chartType", 0));
    block->setDataSourceType(database.isEmpty() ? CBlock::DataSourceNone : CBlock::DataSourceSql);
    block->setDatabase(database);

    QTRY_VERIFY(find(block, QStringLiteral("chartView")));
    QQuickItem* chart = find(block, QStringLiteral("chartView"));
    const auto drawn = [chart](const QString& expression) {
        QQmlExpression read(qmlContext(chart), chart, expression);
        return read.evaluate().toString();
    };
    QTRY_COMPARE(drawn(QStringLiteral("series(0).at(0).y")), firstDrawn);
    QTRY_COMPARE(drawn(QStringLiteral("count")), database == QLatin1String("chart.sqlite") ? QStringLiteral("2")
                                                                                         : QStringLiteral("3"));
    // The categories drawn; which of them the axis labels depends on the room (a narrow chart
    // shows every other one).
    QCOMPARE(drawn(QStringLiteral("charts.categoryNames[1]")), secondCategory);

    // An edit of the database, announced as the SQL designer's edits are.
    CDatabaseRows rows(QStringLiteral("chart.sqlite"));
    QVERIFY(rows.write(1, {{QStringLiteral("Q1"), 20}}, &error) == 1);
    QTRY_COMPARE(drawn(QStringLiteral("series(0).at(0).y")), afterEdit);
}

// A text in columns flows whole lines from one column into the next: two columns show twice
// the lines of one, and the rest is cut. A text in one column keeps no columns' view, which
// painted a picture of the block at every show of its page.
void WidgetViewsTest::textFlowsThroughColumns()
{
    CBlock* block = m_blocks[0];
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("line %1").arg(i);
    QVERIFY(block->delegate()->QObject::setProperty("text", lines.join(QLatin1Char('\n'))));
    QVERIFY(block->delegate()->QObject::setProperty("columns", 2));
    QTRY_VERIFY(find(block, QStringLiteral("textColumns")) && find(block, QStringLiteral("textColumns"))->isVisible());
    QVERIFY(!find(block, QStringLiteral("textScroller"))->isVisible());
    QQuickItem* columns = find(block, QStringLiteral("textColumns"));
    QCOMPARE(columns->property("lineCount").toInt(), 60);
    const int two = columns->property("shownLines").toInt();
    columns->setProperty("columns", 1);
    const int one = columns->property("shownLines").toInt();
    QVERIFY(one > 0 && one < 30);
    QCOMPARE(two, 2 * one);
    QVERIFY(block->delegate()->QObject::setProperty("columns", 1));
    QVERIFY(block->delegate()->QObject::setProperty("text", QStringLiteral("Every widget kind")));
    QTRY_VERIFY(find(block, QStringLiteral("textScroller"))->isVisible());
    QVERIFY(!find(block, QStringLiteral("textColumns")));
}

// A web archive opens at its index.html through "qlmedia:". Its page may read the project's
// media, and nothing else: no file:, no pop-up window, no location, camera or notification.
void WidgetViewsTest::webArchiveKeepsToItsMedia()
{
    QVERIFY(QDir().mkpath(media(QStringLiteral("site"))));
    QFile page(media(QStringLiteral("site/index.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write(R"(<!DOCTYPE html><html><head><title>start</title></head><body><script>
function outcome(promise) {
    return promise.then(function () { return "allowed"; }, function () { return "refused"; });
}
Promise.all([
    outcome(new Promise(function (ok, no) {
        var image = new Image(); image.onload = ok; image.onerror = no; image.src = "qlmedia:/red.png"; })),
    outcome(fetch("file:///etc/hostname")),
    outcome(new Promise(function (ok, no) {
        navigator.geolocation.getCurrentPosition(ok, no, { timeout: 3000 }); })),
    outcome(navigator.mediaDevices ? navigator.mediaDevices.getUserMedia({ video: true })
                                   : Promise.reject()),
    outcome(Notification.requestPermission().then(function (p) { if (p !== "granted") throw 0; })),
    Promise.resolve(window.open("qlmedia:/red.png") === null ? "refused" : "allowed")
]).then(function (results) { document.title = "results:" + results.join(","); });
</script></body></html>)");
    page.close();
    CBlock* block = m_blocks[3];
    setEditing(false);
    // The block's own address comes back however this ends: the next functions use it.
    const auto restore = qScopeGuard([block] {
        block->delegate()->QObject::setProperty("webArchive", QString());
        block->delegate()->QObject::setProperty("webUrl", QStringLiteral("http://127.0.0.1:9/"));
    });
    QVERIFY(block->delegate()->QObject::setProperty("webUrl", QString()));
    QVERIFY(block->delegate()->QObject::setProperty("webArchive", QStringLiteral("site")));
    QTRY_VERIFY_WITH_TIMEOUT(
        block->delegate()->QObject::property("webPageTitle").toString().startsWith(QLatin1String("results:")),
        20000);
    QCOMPARE(block->delegate()->QObject::property("webPageTitle").toString(),
             QStringLiteral("results:allowed,refused,refused,refused,refused,refused"));
    QCOMPARE(block->delegate()->QObject::property("currentUrl").toString(), QStringLiteral("qlmedia:/site/index.html"));
    // The script may set the title before the page's load has ended: its progress comes after.
    QTRY_COMPARE_WITH_TIMEOUT(block->delegate()->QObject::property("loadProgress").toInt(), 100, 20000);
}

// Script actions reach the live page: HTML loaded under our media scheme, script run in the
// page with its result and event, addresses opened and the history walked.
void WidgetViewsTest::webActionsRunInThePage()
{
    LoopbackHttp server;
    server.routes.insert("/a", LoopbackRoute{200, "<html><head><title>A</title></head></html>", {}});
    server.routes.insert("/b", LoopbackRoute{200, "<html><head><title>B</title></head></html>", {}});
    CBlock* block = m_blocks[3];
    CGeneratedClass* content = block->delegate();
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy ran(adaptor, SIGNAL(eventJavaScriptRunned()));
    setEditing(false);

    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionLoadHtml",
                                      Q_ARG(QString, QStringLiteral("<html><head><title>own</title></head></html>"))));
    QTRY_COMPARE_WITH_TIMEOUT(content->QObject::property("webPageTitle").toString(), QStringLiteral("own"), 20000);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionRunJavaScript",
                                      Q_ARG(QString, QStringLiteral("document.title + location.protocol"))));
    QTRY_COMPARE_WITH_TIMEOUT(ran.count(), 1, 10000);
    QCOMPARE(content->QObject::property("javaScripResult").toString(), QStringLiteral("ownqlmedia:"));

    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSetUrl", Q_ARG(QString, server.url(QStringLiteral("/a")))));
    QTRY_COMPARE_WITH_TIMEOUT(content->QObject::property("webPageTitle").toString(), QStringLiteral("A"), 20000);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSetUrl", Q_ARG(QString, server.url(QStringLiteral("/b")))));
    QTRY_COMPARE_WITH_TIMEOUT(content->QObject::property("webPageTitle").toString(), QStringLiteral("B"), 20000);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionGoBack"));
    QTRY_COMPARE_WITH_TIMEOUT(content->QObject::property("webPageTitle").toString(), QStringLiteral("A"), 20000);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionGoForward"));
    QTRY_COMPARE_WITH_TIMEOUT(content->QObject::property("webPageTitle").toString(), QStringLiteral("B"), 20000);
    // The author's address was never touched.
    QCOMPARE(content->QObject::property("webUrl").toString(), QStringLiteral("http://127.0.0.1:9/"));
    setEditing(true);
}

// While editing, an address typed into the inspector (which writes it at every key) is loaded
// once the author stops typing: the server is asked for the whole address only, not for each
// prefix of it.
void WidgetViewsTest::webAddressLoadsOnceTypingStops()
{
    LoopbackHttp server;
    server.routes.insert("/page.html", LoopbackRoute{200, "<html><head><title>Typed</title></head></html>", {}});
    CBlock* block = m_blocks[3];
    CGeneratedClass* content = block->delegate();
    const QVariant before = content->QObject::property("webUrl");
    // Without its snapshot the block loads its page while editing too.
    const QVariant snapshot = content->QObject::property("snapshot");
    QVERIFY(content->QObject::setProperty("snapshot", QString()));
    const QString address = server.url(QStringLiteral("/page.html"));
    // A person's typing pace, a key a tenth of a second, over the last letters of the address.
    for (int length = address.size() - 5; length <= address.size(); ++length) {
        QVERIFY(content->QObject::setProperty("webUrl", address.left(length)));
        QTest::qWait(100);
    }
    const auto loaded = [this, block, &address] {
        QQuickItem* view = find(block, QStringLiteral("webView"));
        return view && view->property("url").toString() == address;
    };
    const bool asks = QTest::qWaitFor(loaded, 20000);
    QQuickItem* view = find(block, QStringLiteral("webView"));
    QVERIFY2(asks, qPrintable(view ? view->property("url").toString() : QStringLiteral("no view")));
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 20000);
    QStringList asked;
    for (const LoopbackRequest& request : qAsConst(server.requests)) {
        if (!request.path.startsWith("/favicon"))
            asked << QString::fromLatin1(request.path);
    }
    QCOMPARE(asked, QStringList{QStringLiteral("/page.html")});
    QVERIFY(content->QObject::setProperty("webUrl", before));
    QVERIFY(content->QObject::setProperty("snapshot", snapshot));
}

// The YouTube view asks the configured embed service for the video, with the author's player
// variables (keys checked, values encoded) and our page's origin as Referer; a player that
// never answers leaves the title card saying so.
void WidgetViewsTest::youtubeEmbedsThroughItsService()
{
    LoopbackHttp server;
    const QByteArray before = qgetenv("QUILLORA_SERVICE_VIDEOEMBED");
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", server.url(QStringLiteral("/embed/")).toUtf8());
    CBlock* block = m_blocks[4];
    QVERIFY(block->delegate()->QObject::setProperty("playerVars", QStringLiteral("rel=0&bad key=1&start=10 s")));
    setEditing(false);
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests.isEmpty(), 10000);
    const LoopbackRequest request = server.requests.first();
    QVERIFY2(request.path.startsWith("/embed/abcdefghijk?"), request.path.constData());
    QVERIFY(request.path.contains("enablejsapi=1"));
    QVERIFY(request.path.contains("&rel=0"));
    QVERIFY(request.path.contains("&start=10%20s"));
    QVERIFY(!request.path.contains("bad"));
    QCOMPARE(request.headers.value("referer"), QByteArray("https://player.quillora.invalid/"));
    QTRY_VERIFY_WITH_TIMEOUT(find(block, QStringLiteral("youtubeCard"))->isVisible(), 15000);
    QCOMPARE(find(block, QStringLiteral("youtubeCard"))->findChild<QQuickItem*>(QStringLiteral("frameNote"))
                 ->property("text").toString(),
             QStringLiteral("video service unreachable"));
    setEditing(true);
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", before);
}

// Offline, or with no video service configured (then nothing is asked at all), the block shows
// the placeholder of its kind, the frame a heavy view shows while it loads, and says why.
void WidgetViewsTest::youtubeOfflineShowsItsPlaceholder_data()
{
    QTest::addColumn<QByteArray>("service");
    QTest::addColumn<QString>("note");

    QTest::newRow("no video service configured") << QByteArray() << "no video service configured";
    QTest::newRow("a service nobody answers at") << QByteArray("http://127.0.0.1:9/embed/")
                                                 << "video service unreachable";
}

void WidgetViewsTest::youtubeOfflineShowsItsPlaceholder()
{
    QFETCH(QByteArray, service);
    QFETCH(QString, note);
    const QByteArray before = qgetenv("QUILLORA_SERVICE_VIDEOEMBED");
    const auto restore = qScopeGuard([&] { qputenv("QUILLORA_SERVICE_VIDEOEMBED", before); });
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", service);
    CBlock* block = m_blocks[4];
    // The colour of the frame a view shows while it loads.
    const QColor loading = find(block, QStringLiteral("busyFrame"))->property("color").value<QColor>();
    setEditing(false);
    const auto card = [&] { return find(block, QStringLiteral("youtubeCard")); };
    QTRY_VERIFY_WITH_TIMEOUT(card() && card()->isVisible(), 15000);
    QTRY_VERIFY(!find(block, QStringLiteral("busyFrame"))->isVisible());
    QCOMPARE(card()->findChild<QQuickItem*>(QStringLiteral("frameTitle"))->property("text").toString(),
             block->typeStrHuman());
    QCOMPARE(card()->findChild<QQuickItem*>(QStringLiteral("frameNote"))->property("text").toString(), note);
    QCOMPARE(card()->property("color").value<QColor>(), loading);
    if (service.isEmpty())
        QVERIFY(!find(block, QStringLiteral("youtubeView")));
    setEditing(true);
}

// A video this machine cannot play leaves no empty frame: the block shows its kind's card and
// says why, in editing and in play.
void WidgetViewsTest::unplayableVideoShowsItsPlaceholder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("editing");

    // Which of the decoder's reasons a file that is no video gives depends on the machine's
    // multimedia backend: any of them, but some reason.
    QTest::newRow("a file that is no video, in play") << "noise.mp4" << QByteArray(4096, 'x') << false;
    QTest::newRow("a file that is no video, in editing") << "noise.mp4" << QByteArray(4096, 'x') << true;
    QTest::newRow("a missing file") << "gone.ogv" << QByteArray() << false;
}

void WidgetViewsTest::unplayableVideoShowsItsPlaceholder()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, editing);
    if (!bytes.isEmpty()) {
        QFile written(media(file));
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(bytes);
    }
    CBlock* block = m_blocks[6];
    CGenericMapModel* points = block->processor()->mapModel();
    const QString before = points->item(0).file;
    const auto restore = qScopeGuard([&] { points->setItemFile(0, before); });
    points->setItemFile(0, file);
    setEditing(editing);
    const auto card = [&] { return find(block, QStringLiteral("videoCard")); };
    QTRY_VERIFY_WITH_TIMEOUT(card() && card()->isVisible(), 15000);
    QCOMPARE(card()->findChild<QQuickItem*>(QStringLiteral("frameTitle"))->property("text").toString(),
             block->typeStrHuman());
    QVERIFY(!card()->findChild<QQuickItem*>(QStringLiteral("frameNote"))->property("text").toString().isEmpty());
    setEditing(true);
}

void WidgetViewsTest::mediaSchemeStaysInMedia_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("served");

    QTest::newRow("a media file") << "qlmedia:/red.png" << true;
    QTest::newRow("a missing file") << "qlmedia:/none.png" << false;
    QTest::newRow("a parent folder") << "qlmedia:/../red.png" << false;
    QTest::newRow("an encoded parent folder") << "qlmedia:/%2E%2E/red.png" << false;
    QTest::newRow("a host") << "qlmedia://host/red.png" << false;
    QTest::newRow("another scheme") << "file:///etc/passwd" << false;
    QTest::newRow("the folder itself") << "qlmedia:/" << false;
}

void WidgetViewsTest::mediaSchemeStaysInMedia()
{
    QFETCH(QString, url);
    QFETCH(bool, served);
    const QString path = CMediaSchemeHandler::resolve(m_project->mediaPath(), QUrl(url));
    QCOMPARE(!path.isEmpty(), served);
    if (served)
        QCOMPARE(path, media(QStringLiteral("red.png")));
}

void WidgetViewsTest::equalizerBandsArePeaks_data()
{
    QTest::addColumn<bool>("floats");
    QTest::addColumn<QVariantList>("samples");
    QTest::addColumn<int>("bands");
    QTest::addColumn<QVariantList>("levels");

    QTest::newRow("16-bit samples in two bands") << false << QVariantList{0, 16384, -32768, 8192} << 2
                                                 << QVariantList{0.5, 1.0};
    QTest::newRow("float samples in one band") << true << QVariantList{0.25, -0.75} << 1 << QVariantList{0.75};
    QTest::newRow("more bands than samples") << true << QVariantList{0.5} << 2 << QVariantList{0.0, 0.5};
}

void WidgetViewsTest::equalizerBandsArePeaks()
{
    QFETCH(bool, floats);
    QFETCH(QVariantList, samples);
    QFETCH(int, bands);
    QFETCH(QVariantList, levels);
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleRate(8000);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setSampleType(floats ? QAudioFormat::Float : QAudioFormat::SignedInt);
    format.setSampleSize(floats ? 32 : 16);
    QByteArray data;
    for (const QVariant& sample : samples) {
        if (floats) {
            const float value = sample.toFloat();
            data.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else {
            const qint16 value = qint16(sample.toInt());
            data.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }
    QCOMPARE(CAudioLevels::peaks(QAudioBuffer(data, format), bands), levels);
}

void WidgetViewsTest::recorderNamesFilesByFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("default: Ogg Vorbis") << 0 << "ogg";
    QTest::newRow("FLAC") << 1 << "flac";
    QTest::newRow("WAV") << 2 << "wav";
    QTest::newRow("MP3") << 3 << "mp3";
    QTest::newRow("an unknown format falls back to Ogg") << 9 << "ogg";
}

void WidgetViewsTest::recorderNamesFilesByFormat()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QCOMPARE(CSceneRecorder::suffix(format), suffix);
}

// A setting shapes what the view draws, in editing as in play.
void WidgetViewsTest::settingsShapeTheView_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");

    const QVariant shown(true);
    const QVariant hidden(false);
    QTest::newRow("calendar: week numbers") << 15 << QVariantMap{{"weekNumbersVisible", true}}
                                            << "calendarWeekNumbers" << "visible" << shown;
    QTest::newRow("calendar: no week numbers") << 15 << QVariantMap{{"weekNumbersVisible", false}}
                                               << "calendarWeekNumbers" << "visible" << hidden;
    QTest::newRow("calendar: month bar") << 15 << QVariantMap{{"showSelectMonth", true}} << "calendarMonthBar"
                                         << "visible" << shown;
    QTest::newRow("calendar: no month bar") << 15 << QVariantMap{{"showSelectMonth", false}} << "calendarMonthBar"
                                            << "visible" << hidden;
    QTest::newRow("gallery: dots") << 1 << QVariantMap{{"iconsMode", 1}} << "galleryDots" << "visible" << shown;
    QTest::newRow("gallery: thumbnails") << 1 << QVariantMap{{"iconsMode", 2}} << "galleryThumbnails" << "visible"
                                         << shown;
    QTest::newRow("gallery: thumbnails are not dots") << 1 << QVariantMap{{"iconsMode", 2}} << "galleryDots"
                                                      << "visible" << hidden;
    QTest::newRow("gallery: no icons, and no band for them") << 1 << QVariantMap{{"iconsMode", 0}}
                                                            << "galleryIconsBackground" << QString() << QVariant();
    QTest::newRow("gallery: icons over a band") << 1 << QVariantMap{{"iconsMode", 1}, {"showIconsBg", true}}
                                                << "galleryIconsBackground" << "color"
                                                << QVariant(QColor(0, 0, 0, 0x99));
    QTest::newRow("gallery: page shadow") << 1 << QVariantMap{{"shadowEffect", true}} << "galleryShadow"
                                          << "visible" << shown;
    QTest::newRow("gallery: no page shadow") << 1 << QVariantMap{{"shadowEffect", false}} << "galleryShadow"
                                             << "visible" << hidden;
    QTest::newRow("gallery: buttons") << 1 << QVariantMap{{"showControls", true}} << "galleryNext" << "visible"
                                      << shown;
    QTest::newRow("gallery: album on start")
        << 1 << QVariantMap{{"enableGridView", true}, {"albumOnStart", true}} << "galleryAlbum" << "visible" << shown;
    QTest::newRow("gallery: no album without album mode")
        << 1 << QVariantMap{{"enableGridView", false}, {"albumOnStart", true}} << "galleryAlbum" << QString()
        << QVariant();
    QTest::newRow("gallery: no album button without album mode")
        << 1 << QVariantMap{{"enableGridView", false}} << "galleryAlbumButton" << QString() << QVariant();
    QTest::newRow("map: search box with its placeholder")
        << 5 << QVariantMap{{"searchBox", true}, {"searchBoxPlaceholder", QStringLiteral("Find a place")}}
        << "mapSearchBox" << "placeholderText" << QVariant(QStringLiteral("Find a place"));
    QTest::newRow("map: no search box") << 5 << QVariantMap{{"searchBox", false}} << "mapSearchBox" << "visible"
                                        << hidden;
}

void WidgetViewsTest::settingsShapeTheView()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, settings);
    QFETCH(QString, target);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    for (const bool editing : {true, false}) {
        setEditing(editing);
        Settings set(m_blocks[kind], settings);
        QVERIFY(set.ok());
        // No property named: the part is not made at all.
        if (property.isEmpty()) {
            QTRY_VERIFY(!find(m_blocks[kind], target));
            continue;
        }
        QTRY_VERIFY(find(m_blocks[kind], target));
        QTRY_COMPARE(find(m_blocks[kind], target)->property(qPrintable(property)), expected);
    }
}

void WidgetViewsTest::calendarTitleNamesTheMonth_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << "en_US" << 12 << "December 2026";
    QTest::newRow("Russian December is not \"декабря\"") << "ru_RU" << 12 << QStringLiteral("Декабрь 2026");
    QTest::newRow("Russian May is not \"мая\"") << "ru_RU" << 5 << QStringLiteral("Май 2026");
    QTest::newRow("Polish January is not \"stycznia\"") << "pl_PL" << 1 << QStringLiteral("Styczeń 2026");
}

// The month bar names the month as it stands alone, not as it is written inside a date.
void WidgetViewsTest::calendarTitleNamesTheMonth()
{
    QFETCH(QString, locale);
    QFETCH(int, month);
    QFETCH(QString, title);
    QTRY_VERIFY(find(m_blocks[15], QStringLiteral("calendarContent")));
    QQuickItem* calendar = find(m_blocks[15], QStringLiteral("calendarContent"));
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    QVariant shown;
    const bool called = QMetaObject::invokeMethod(
        calendar, "monthTitle", Q_RETURN_ARG(QVariant, shown),
        Q_ARG(QVariant, QVariant(QDateTime(QDate(2026, month, 1), QTime(12, 0)))));
    QLocale::setDefault(before);
    QVERIFY(called);
    QCOMPARE(shown.toString(), title);
}

void WidgetViewsTest::calendarWeeksStartAsTheReadersMachine_data()
{
    QTest::addColumn<QString>("programLocale");
    QTest::newRow("a program in English (United States), weeks from Sunday") << "en_US";
    QTest::newRow("a program in Russian, weeks from Monday") << "ru_RU";
    QTest::newRow("a program in Arabic (Egypt), weeks from Saturday") << "ar_EG";
}

// The editor runs in a language of its own choice and the player in the machine's: a calendar
// starts its weeks by one rule in both, the machine's, whatever the program's language.
void WidgetViewsTest::calendarWeeksStartAsTheReadersMachine()
{
    QFETCH(QString, programLocale);
    const QLocale before;
    QLocale::setDefault(QLocale(programLocale));
    auto* block = new CBlock(CBlock::DelegateCalendar);
    block->setGeometry(kSpareCell);
    QVERIFY(m_page->insertChild(block, -1));
    const auto restore = qScopeGuard([&] {
        QLocale::setDefault(before);
        m_page->takeChild(block->row());
        delete block;
    });
    const QString grid = QStringLiteral("monthGrid_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    QTRY_VERIFY_WITH_TIMEOUT(find(block, grid), 10000);
    const Qt::DayOfWeek machine = QLocale::system().firstDayOfWeek();
    QCOMPARE(find(block, grid)->property("locale").value<QLocale>().firstDayOfWeek(), machine);
    QCOMPARE(find(block, QStringLiteral("calendarDaysOfWeek"))->property("locale").value<QLocale>().firstDayOfWeek(),
             machine);
}

// The months a calendar drops (its list's delegates, deleted later): a drop of each month it made
// and no longer shows.
class DroppedMonths : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::DeferredDelete && object->findChild<QObject*>(QStringLiteral("calendarDaysOfWeek")))
            ++count;
        return false;
    }
};

// A calendar makes the month it shows, on that month from the first frame on: it made every
// month of its list and dropped them again, twice, as a page with it opened.
void WidgetViewsTest::calendarMakesTheMonthItShows()
{
    DroppedMonths dropped;
    qApp->installEventFilter(&dropped);
    const auto removeFilter = qScopeGuard([&] { qApp->removeEventFilter(&dropped); });
    auto* block = new CBlock(CBlock::DelegateCalendar);
    block->setGeometry(kSpareCell);
    QVERIFY(m_page->insertChild(block, -1));
    const auto restore = qScopeGuard([&] {
        m_page->takeChild(block->row());
        delete block;
    });
    const QString grid = QStringLiteral("monthGrid_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    QTRY_VERIFY_WITH_TIMEOUT(find(block, grid), 10000);
    QQuickItem* months = find(block, QStringLiteral("calendarMonths"));
    QVERIFY(months);
    const auto inView = [&] {
        auto* month = months->property("currentItem").value<QQuickItem*>();
        if (!month || !TestHelpers::findItem(month, grid))
            return false;
        const QPointF at = month->mapToItem(months, QPointF(0, 0));
        return qAbs(at.x()) < 1 && qAbs(at.y()) < 1;
    };
    QVERIFY(inView());
    QTest::qWait(200);
    QVERIFY(inView());
    // The list starts at its first month when its months come: the two of that place go.
    QVERIFY2(dropped.count <= 2, qPrintable(QStringLiteral("%1 months dropped").arg(dropped.count)));
}

// With autoHeight a text block is drawn as tall as its text, and grows with it.
void WidgetViewsTest::textFollowsItsHeight()
{
    CBlock* block = m_blocks[0];
    QQuickItem* itemView = itemViewOf(block);
    const qreal blockHeight = itemView->height();
    {
        Settings set(block, {{"autoHeight", true}});
        QTRY_VERIFY(itemView->height() < blockHeight / 2);
        const qreal oneLine = itemView->height();
        QCOMPARE(oneLine, find(block, QStringLiteral("textView"))->property("fittedHeight").toReal());
        QVERIFY(oneLine >= find(block, QStringLiteral("textContent"))->implicitHeight());
        Settings longer(block, {{"text", QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\n"
                                                         "eleven\ntwelve\nthirteen")}});
        QTRY_VERIFY(itemView->height() > blockHeight);
    }
    QTRY_COMPARE(itemView->height(), blockHeight);
}

// The album shows every image; a tap on one turns the gallery to it and closes the album.
void WidgetViewsTest::galleryAlbumTurnsToItsImage()
{
    CBlock* block = m_blocks[1];
    setEditing(false);
    Settings set(block, {{"enableGridView", true}, {"albumOnStart", true}, {"itemIndex", 0}});
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy turned(adaptor, SIGNAL(eventItemIndex()));
    QTRY_VERIFY(find(block, QStringLiteral("galleryAlbum")) && find(block, QStringLiteral("galleryAlbum"))->isVisible());
    QTRY_VERIFY(find(block, QStringLiteral("galleryAlbumImage_1")));
    clickAt(find(block, QStringLiteral("galleryAlbumImage_1")));
    QTRY_COMPARE(turned.count(), 1);
    QCOMPARE(block->delegate()->QObject::property("itemIndex").toInt(), 1);
    QCOMPARE(block->delegate()->QObject::property("currentImage").toString(), QStringLiteral("green.png"));
    QVERIFY(!find(block, QStringLiteral("galleryAlbum"))->isVisible());
    // The album button opens it again, and so does the script action after a tap closed it.
    clickAt(find(block, QStringLiteral("galleryAlbumButton")));
    QTRY_VERIFY(find(block, QStringLiteral("galleryAlbum"))->isVisible());
    clickAt(find(block, QStringLiteral("galleryAlbumImage_0")));
    QTRY_VERIFY(!find(block, QStringLiteral("galleryAlbum"))->isVisible());
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionShowAlbum"));
    QTRY_VERIFY(find(block, QStringLiteral("galleryAlbum"))->isVisible());
}

void WidgetViewsTest::galleryZoomOpensOnDoubleTap_data()
{
    QTest::addColumn<bool>("zoom");
    QTest::newRow("zoom on: the image opens") << true;
    QTest::newRow("zoom off: nothing opens") << false;
}

void WidgetViewsTest::galleryZoomOpensOnDoubleTap()
{
    QFETCH(bool, zoom);
    CBlock* block = m_blocks[1];
    setEditing(false);
    Settings set(block, {{"galleryStyle", 0}, {"enableZoomImage", zoom}, {"enableGridView", false},
                         {"showControls", false}});
    QTRY_VERIFY(find(block, QStringLiteral("gallerySlider")) && find(block, QStringLiteral("gallerySlider"))->isVisible());
    QQuickItem* slider = find(block, QStringLiteral("gallerySlider"));
    const QPoint centre = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 3)).toPoint();
    QTest::mouseDClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QQuickItem* zoomView = find(block, QStringLiteral("galleryZoom"));
    if (zoom) {
        QTRY_VERIFY(zoomView->isVisible());
        QCOMPARE(zoomView->property("zoom").toReal(), 2.0);
        QVERIFY(zoomView->property("contentWidth").toReal() > slider->width());
        QTest::mouseDClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(!zoomView->isVisible());
    } else {
        QTest::qWait(100);
        // Without the setting the zoom is not even made.
        QCOMPARE(zoomView, nullptr);
    }
}

void WidgetViewsTest::dioramaPinsFollowZoomWhenAsked_data()
{
    QTest::addColumn<bool>("zoomable");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("zoomable pins scale with the page") << true << 1.0;
    QTest::newRow("other pins keep their screen size") << false << 0.5;
}

void WidgetViewsTest::dioramaPinsFollowZoomWhenAsked()
{
    QFETCH(bool, zoomable);
    QFETCH(qreal, ratio);
    CBlock* block = m_blocks[10];
    Settings set(block, {{"zoomableIcons", zoomable}});
    QTRY_VERIFY(find(block, QStringLiteral("dioramaPin_0")));
    QQuickItem* pageView = TestHelpers::findItem(m_root.get(), QStringLiteral("pageView"));
    QQuickItem* pin = find(block, QStringLiteral("dioramaPin_0"));
    const qreal size = pin->width();
    pageView->setProperty("viewScale", 2.0);
    QTRY_COMPARE(pin->width(), size * ratio);
    pageView->setProperty("viewScale", 1.0);
    QTRY_COMPARE(pin->width(), size);
}

// With "Show labels" each pin's text is drawn under it, in editing and in play; a pin without a
// text has none, and without the setting no pin has one.
void WidgetViewsTest::dioramaLabelsAreDrawn_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("labels");
    QTest::newRow("labels in editing") << true << true;
    QTest::newRow("labels in play") << false << true;
    QTest::newRow("no labels when not asked for") << false << false;
}

void WidgetViewsTest::dioramaLabelsAreDrawn()
{
    QFETCH(bool, editing);
    QFETCH(bool, labels);
    CBlock* block = m_blocks[10];
    Settings set(block, {{"showLabels", labels}});
    QVERIFY(set.ok());
    CGenericMapModel* points = block->processor()->mapModel();
    const int tusk = points->addData(0.25, 0.3, QStringLiteral("1"), QStringLiteral("Mammoth tusk"), QString());
    const int bare = points->addData(0.75, 0.3, QStringLiteral("2"), QString(), QString());
    const auto removePins = qScopeGuard([points, tusk] {
        points->removeItem(tusk + 1);
        points->removeItem(tusk);
    });
    setEditing(editing);
    QTRY_VERIFY(find(block, QStringLiteral("dioramaPin_%1").arg(bare)));
    QQuickItem* pin = find(block, QStringLiteral("dioramaPin_%1").arg(tusk));
    QQuickItem* label = TestHelpers::findItem(pin, QStringLiteral("dioramaLabel"));
    QVERIFY(label);
    QVERIFY(!TestHelpers::findItem(find(block, QStringLiteral("dioramaPin_%1").arg(bare)), QStringLiteral("dioramaLabel"))
                 ->isVisible());
    QCOMPARE(label->isVisible(), labels);
    if (!labels)
        return;
    QCOMPARE(label->childItems().value(0)->property("text").toString(), QStringLiteral("Mammoth tusk"));
    // Under its pin (the pin stands in the block's upper half) and across its middle, wide
    // enough for a word, and inside the block.
    const QRectF pinArea = pin->mapRectToScene(QRectF(0, 0, pin->width(), pin->height()));
    const QRectF labelArea = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    QCOMPARE(labelArea.top(), pinArea.bottom());
    QVERIFY(labelArea.left() < pinArea.center().x() && labelArea.right() > pinArea.center().x());
    QVERIFY(labelArea.width() > pinArea.width());
    QVERIFY(labelArea.height() > 6);
    const QRectF blockArea = itemViewOf(block)->mapRectToScene(QRectF(0, 0, itemViewOf(block)->width(), itemViewOf(block)->height()));
    QVERIFY(blockArea.contains(labelArea));
}

// A search goes to the configured geocoding service; the first place found becomes the
// current position and its address the readouts.
void WidgetViewsTest::mapSearchAsksTheGeocodingService()
{
    LoopbackHttp server;
    server.routes.insert("/search",
                         {200,
                          R"([{"lat":"52.5170365","lon":"13.3888599","display_name":"Berlin, Deutschland",)"
                          R"("boundingbox":["52.3","52.7","13.0","13.8"],"type":"city",)"
                          R"("address":{"city":"Berlin","country":"Deutschland","country_code":"de"}}])",
                          {}});
    qputenv("QUILLORA_SERVICE_GEOCODING", server.url(QString()).toUtf8());
    CBlock* block = m_blocks[5];
    Settings set(block, {{"searchBox", true}});
    setEditing(false);
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy address(adaptor, SIGNAL(eventMapAddress()));
    QSignalSpy position(adaptor, SIGNAL(eventMapPosition()));
    QTRY_VERIFY(find(block, QStringLiteral("mapSearchBox")));
    QQuickItem* field = find(block, QStringLiteral("mapSearchBox"));
    QTRY_VERIFY(field->isEnabled());
    clickAt(field);
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar key : QStringLiteral("Berlin"))
        QTest::keyClick(m_window.get(), key.toLatin1());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(address.count() == 1, 10000);
    qunsetenv("QUILLORA_SERVICE_GEOCODING");
    QCOMPARE(position.count(), 1);
    QVERIFY(server.requests.first().path.startsWith("/search?"));
    QVERIFY(server.requests.first().path.contains("q=Berlin"));
    QCOMPARE(block->delegate()->QObject::property("mapLocationCity").toString(), QStringLiteral("Berlin"));
    QVERIFY(qAbs(block->delegate()->QObject::property("currentLat").toDouble() - 52.5170365) < 1e-6);
    QVERIFY(qAbs(block->delegate()->QObject::property("currentLng").toDouble() - 13.3888599) < 1e-6);
    QVERIFY(block->delegate()->QObject::property("foundPlacesList").toString().contains("Berlin"));
}

// Without a geocoding service the search field says so and nothing is sent anywhere.
void WidgetViewsTest::mapSearchSendsNothingWithoutService()
{
    CBlock* block = m_blocks[5];
    Settings set(block, {{"searchBox", true}});
    setEditing(false);
    QTRY_VERIFY(find(block, QStringLiteral("mapSearchBox")));
    QQuickItem* field = find(block, QStringLiteral("mapSearchBox"));
    QVERIFY(!TestHelpers::findItem(m_root.get(), QStringLiteral("mapGeocoder")));
    clickAt(field);
    QTRY_VERIFY(field->hasActiveFocus());
    for (const QChar key : QStringLiteral("Paris"))
        QTest::keyClick(m_window.get(), key.toLatin1());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_VERIFY(find(block, QStringLiteral("mapSearchNote"))->isVisible());
    QCOMPARE(find(block, QStringLiteral("mapSearchNote"))->property("text").toString(),
             QStringLiteral("Search unavailable: no geocoding service configured"));
}

// A tile map asks its configured tile service, and the search its geocoding service, from the
// first frame on and no other host (no public tiles, no providers repository, no public
// geocoder); with no tile service the grid shows and nothing is asked. Every request of the
// process goes through a loopback recorder set as the application's proxy, so that any host the
// map's plugin asks is seen; requests to the recorder itself may come straight to it.
void WidgetViewsTest::mapAsksOnlyTheConfiguredServices_data()
{
    QTest::addColumn<bool>("tiles");
    QTest::addColumn<bool>("geocoding");

    QTest::newRow("a tile service") << true << false;
    QTest::newRow("a tile and a geocoding service, with a search") << true << true;
    QTest::newRow("no service") << false << false;
}

void WidgetViewsTest::mapAsksOnlyTheConfiguredServices()
{
    QFETCH(bool, tiles);
    QFETCH(bool, geocoding);
    LoopbackHttp recorder;
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                     recorder.serverPort()));
    if (tiles)
        qputenv("QUILLORA_SERVICE_MAPTILES", recorder.url(QStringLiteral("/tiles/")).toUtf8());
    if (geocoding)
        qputenv("QUILLORA_SERVICE_GEOCODING", recorder.url(QString()).toUtf8());
    // A map of its own: the view reads the tile service as it is made.
    auto* block = new CBlock(CBlock::DelegateGoogleMap);
    block->setGeometry(kSpareCell);
    QVERIFY(block->delegate()->QObject::setProperty("searchBox", geocoding));
    QVERIFY(m_page->insertChild(block, -1));
    const auto restore = qScopeGuard([&] {
        setEditing(true);
        m_page->takeChild(block->row());
        delete block;
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        qunsetenv("QUILLORA_SERVICE_MAPTILES");
        qunsetenv("QUILLORA_SERVICE_GEOCODING");
    });
    setEditing(false);
    QTRY_VERIFY_WITH_TIMEOUT(find(block, QStringLiteral("mapContent")), 10000);
    const auto asked = [&](const QByteArray& path) {
        return std::any_of(recorder.requests.cbegin(), recorder.requests.cend(),
                           [&](const LoopbackRequest& request) { return request.path.contains(path); });
    };
    if (tiles)
        QTRY_VERIFY_WITH_TIMEOUT(asked("/tiles/"), 10000);
    else
        QTRY_VERIFY(find(block, QStringLiteral("mapGrid"))->isVisible());
    if (geocoding) {
        QTRY_VERIFY(find(block, QStringLiteral("mapSearchBox")) && find(block, QStringLiteral("mapSearchBox"))->isEnabled());
        QQuickItem* field = find(block, QStringLiteral("mapSearchBox"));
        clickAt(field);
        QTRY_VERIFY(field->hasActiveFocus());
        for (const QChar key : QStringLiteral("Oslo"))
            QTest::keyClick(m_window.get(), key.toLatin1());
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(asked("/search"), 10000);
    }
    // What else the map would ask for, it asks for by then.
    QTest::qWait(1500);
    // Through the proxy a request names its whole address; straight to the recorder, its path.
    QStringList strays;
    for (const LoopbackRequest& request : qAsConst(recorder.requests)) {
        const QUrl address(QString::fromLatin1(request.path));
        const bool direct = request.path.startsWith('/');
        const bool here = direct || (address.host() == QLatin1String("127.0.0.1") && address.port() == recorder.serverPort());
        const QString path = direct ? QString::fromLatin1(request.path) : address.path();
        const bool configured = (tiles && path.startsWith(QLatin1String("/tiles/")))
                                || (geocoding && path.startsWith(QLatin1String("/search")));
        if (!here || !configured)
            strays << QString::fromLatin1(request.path);
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QLatin1Char('\n'))));
}

// Script actions move the map, zoom it and mark it for the run only: the author's centre and
// zoom stay, and wrong values are refused with their reason.
void WidgetViewsTest::mapActionsMoveTheShownMap()
{
    CBlock* block = m_blocks[5];
    QObject* content = block->delegate();
    const QVariant lat = content->property("lat");
    const QVariant zoom = content->property("zoom");
    setEditing(false);
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy position(adaptor, SIGNAL(eventMapPosition()));
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    QTRY_VERIFY(find(block, QStringLiteral("mapGrid")));
    QQuickItem* grid = find(block, QStringLiteral("mapGrid"));

    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionGotoCoordinates", Q_ARG(QString, QStringLiteral(" 52.52")),
                                      Q_ARG(QString, QStringLiteral("13.4"))));
    QCOMPARE(position.count(), 1);
    QCOMPARE(content->property("currentLat").toDouble(), 52.52);
    QCOMPARE(content->property("currentLng").toDouble(), 13.4);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSetZoom", Q_ARG(int, 12)));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionAddMarker", Q_ARG(QString, QStringLiteral("52.52")),
                                      Q_ARG(QString, QStringLiteral("13.41")), Q_ARG(QString, QStringLiteral("Here"))));
    QCOMPARE(refused.count(), 0);
    QTRY_VERIFY(TestHelpers::findItem(grid, QStringLiteral("mapMarker")));
    QQuickItem* marker = TestHelpers::findItem(grid, QStringLiteral("mapMarker"));
    // 0.01 degrees east at zoom 12 is about 29 pixels right of the centre.
    const double east = marker->x() + marker->width() / 2 - grid->width() / 2;
    QVERIFY2(east > 25 && east < 33, qPrintable(QString::number(east)));
    QVERIFY(qAbs(marker->y() + marker->height() / 2 - grid->height() / 2) < 1);

    const struct
    {
        const char* action;
        QVariantList arguments;
        QString reason;
    } refusals[] = {
        {"actionSetZoom", {30}, QStringLiteral("the zoom is from 1 to 21")},
        {"actionGotoCoordinates", {QStringLiteral("north"), QStringLiteral("13")}, QStringLiteral("not a coordinate")},
        {"actionAddMarker", {QStringLiteral("91"), QStringLiteral("0"), QString()}, QStringLiteral("not a coordinate")},
        {"actionRunJavaScript", {QStringLiteral("1")}, QStringLiteral("the map shows no web page")},
        {"actionClearSearchbox", {}, QStringLiteral("the map has no search box")},
        {"actionSelectFoundPlace", {3}, QStringLiteral("there is no place at that index")},
    };
    for (const auto& row : refusals) {
        refused.clear();
        const QMetaObject* meta = adaptor->metaObject();
        bool invoked = false;
        for (int i = meta->methodOffset(); i < meta->methodCount() && !invoked; ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.name() != row.action)
                continue;
            QGenericArgument args[3];
            QVariantList values = row.arguments;
            for (int a = 0; a < method.parameterCount(); ++a) {
                values[a].convert(method.parameterType(a));
                args[a] = QGenericArgument(QMetaType::typeName(method.parameterType(a)), values[a].constData());
            }
            invoked = method.invoke(adaptor, Qt::DirectConnection, args[0], args[1], args[2]);
        }
        QVERIFY2(invoked, row.action);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(2).toString(), row.reason);
    }
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionRemoveMarkers"));
    QTRY_VERIFY(!TestHelpers::findItem(grid, QStringLiteral("mapMarker")));
    setEditing(true);
    QCOMPARE(content->property("lat"), lat);
    QCOMPARE(content->property("zoom"), zoom);
}

// Places and addresses asked for by scripts come from the configured geocoding service: a
// search fills the found places, a chosen place becomes the address and the centre, the
// centre's address comes by a reverse look-up. Without a service each says so.
void WidgetViewsTest::mapActionsAskTheGeocodingService()
{
    CBlock* block = m_blocks[5];
    QObject* content = block->delegate();
    setEditing(false);
    QObject* adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSearchPlaces", Q_ARG(QString, QStringLiteral("Berlin"))));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().at(2).toString(), QStringLiteral("no geocoding service is configured"));
    setEditing(true);

    LoopbackHttp server;
    server.routes.insert("/search",
                         {200,
                          R"([{"lat":"52.5170365","lon":"13.3888599","display_name":"Berlin, Deutschland",)"
                          R"("boundingbox":["52.3","52.7","13.0","13.8"],"type":"city",)"
                          R"("address":{"city":"Berlin","country":"Deutschland","country_code":"de"}},)"
                          R"({"lat":"48.1371079","lon":"11.5753822","display_name":"München, Deutschland",)"
                          R"("boundingbox":["48.0","48.3","11.3","11.8"],"type":"city",)"
                          R"("address":{"city":"München","country":"Deutschland","country_code":"de"}}])",
                          {}});
    server.routes.insert("/reverse",
                         {200,
                          R"({"lat":"48.1371079","lon":"11.5753822","display_name":"Marienplatz, München",)"
                          R"("boundingbox":["48.13","48.14","11.57","11.58"],"type":"square",)"
                          R"("address":{"road":"Marienplatz","city":"München","country":"Deutschland",)"
                          R"("country_code":"de"}})",
                          {}});
    qputenv("QUILLORA_SERVICE_GEOCODING", server.url(QString()).toUtf8());
    setEditing(false);
    refused.clear();
    QSignalSpy found(adaptor, SIGNAL(eventFoundPlaces()));
    QSignalSpy index(adaptor, SIGNAL(eventFoundPlaceIndex()));
    QSignalSpy address(adaptor, SIGNAL(eventMapAddress()));
    QSignalSpy places(adaptor, SIGNAL(eventPlaces()));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSearchPlaces", Q_ARG(QString, QStringLiteral("Berlin"))));
    QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, 10000);
    QVERIFY(server.requests.first().path.contains("q=Berlin"));
    QVERIFY(content->property("foundPlacesList").toString().contains(QStringLiteral("München")));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionSelectFoundPlace", Q_ARG(int, 1)));
    QCOMPARE(index.count(), 1);
    QCOMPARE(content->property("foundPlaceIndex").toInt(), 1);
    QCOMPARE(content->property("mapLocationCity").toString(), QStringLiteral("München"));
    QVERIFY(qAbs(content->property("currentLat").toDouble() - 48.1371079) < 1e-6);

    content->setProperty("mapLocationCity", QString());
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionGetAddress"));
    QTRY_COMPARE_WITH_TIMEOUT(address.count(), 2, 10000);
    QVERIFY(server.requests.last().path.startsWith("/reverse?"));
    QVERIFY(server.requests.last().path.contains("lat=48.137"));
    QCOMPARE(content->property("mapLocationCity").toString(), QStringLiteral("München"));
    QVERIFY(QMetaObject::invokeMethod(adaptor, "actionGetCurrentPlaces"));
    QTRY_COMPARE_WITH_TIMEOUT(places.count(), 1, 10000);
    QVERIFY(content->property("placesList").toString().contains(QStringLiteral("Marienplatz")));
    QCOMPARE(refused.count(), 0);
    qunsetenv("QUILLORA_SERVICE_GEOCODING");
    setEditing(true);
}

// A group with a layout places its items itself, in fractions of the group, and its content
// offsets scroll them; the absolute layout keeps each item's own place.
void WidgetViewsTest::groupLayoutPlacesItems()
{
    auto* group = new CBlockGroup(m_page);
    group->setGeometry(QRectF(5 / 6.0 + 0.005, 4 / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01));
    group->setProperty("groupLayout", int(CEnums::GroupLayoutList));
    group->setProperty("layoutOrientation", int(Qt::Vertical));
    group->setProperty("layoutSpacing", 0.1);
    QList<CBlock*> cards;
    for (int i = 0; i < 3; ++i) {
        auto* card = new CBlock(CBlock::DelegateArticle, group);
        card->setTitle(QStringLiteral("Card %1").arg(i));
        card->setGeometry(QRectF(0.2, 0.3, 0.5, 0.6));
        cards << card;
    }
    QTRY_VERIFY(itemViewOf(cards.last()));
    QQuickItem* groupView = itemViewOf(group);
    const double w = groupView->width();
    const double h = groupView->height();
    const auto placedAt = [this](const CBase* card, double x, double y) {
        QQuickItem* view = itemViewOf(card);
        return view && qAbs(view->x() - x) < 0.5 && qAbs(view->y() - y) < 0.5;
    };
    // A list: one below the other, 0.6 deep with 0.1 between.
    QTRY_VERIFY(placedAt(cards[0], 0, 0));
    QVERIFY(placedAt(cards[1], 0, 0.7 * h));
    QVERIFY(placedAt(cards[2], 0, 1.4 * h));
    group->setProperty("contentY", 0.7);
    QTRY_VERIFY(placedAt(cards[1], 0, 0));
    QVERIFY(placedAt(cards[2], 0, 0.7 * h));
    group->setProperty("contentY", 0.0);
    // Fitted to the group, each card of the list takes the group's whole width.
    QCOMPARE(itemViewOf(cards[0])->width(), 0.5 * w);
    group->setProperty("fitContainer", true);
    QTRY_COMPARE(itemViewOf(cards[0])->width(), w);
    QVERIFY(placedAt(cards[1], 0, 0.7 * h));
    group->setProperty("fitContainer", false);
    QTRY_COMPARE(itemViewOf(cards[0])->width(), 0.5 * w);

    // A grid of two columns.
    group->setProperty("groupLayout", int(CEnums::GroupLayoutGrid));
    group->setProperty("layoutGrid", 2);
    QTRY_VERIFY(placedAt(cards[1], 0.5 * w, 0));
    QVERIFY(placedAt(cards[2], 0, 0.7 * h));

    // A hidden item leaves the list when only visible ones count.
    group->setProperty("groupLayout", int(CEnums::GroupLayoutList));
    group->setProperty("layoutOnlyVisible", true);
    cards[1]->setProperty("visible", false);
    QTRY_VERIFY(placedAt(cards[2], 0, 0.7 * h));
    cards[1]->setProperty("visible", true);
    QTRY_VERIFY(placedAt(cards[2], 0, 1.4 * h));

    // In play the scroll action brings the last card into the group.
    setEditing(false);
    QVERIFY(QMetaObject::invokeMethod(group->scriptAdaptor(), "actionScrollToWidget", Q_ARG(int, 2),
                                      Q_ARG(bool, false)));
    QTRY_VERIFY(placedAt(cards[2], 0, 0.4 * h));
    // With layoutAnimate the cards glide there.
    group->setProperty("layoutAnimate", true);
    QVERIFY(QMetaObject::invokeMethod(group->scriptAdaptor(), "actionScrollToWidget", Q_ARG(int, 0),
                                      Q_ARG(bool, false)));
    QVERIFY(!placedAt(cards[0], 0, 0));
    QTRY_VERIFY(placedAt(cards[0], 0, 0));
    group->setProperty("layoutAnimate", false);
    setEditing(true);
    group->setProperty("contentY", 0.0);

    group->setProperty("groupLayout", int(CEnums::GroupLayoutAbsolute));
    QTRY_VERIFY(placedAt(cards[0], 0.2 * w, 0.3 * h));
    delete group;
}

// In play the pointer on an item raises its events: over and out, press changes, moves with the
// button down, a swipe; its view's life in play raises created, loaded and destructed.
void WidgetViewsTest::itemPointerRaisesItsEvents()
{
    setEditing(false);
    auto* group = new CBlockGroup();
    group->setGeometry(QRectF(4 / 6.0 + 0.005, 4 / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01));
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy created(adaptor, SIGNAL(eventCreated()));
    QSignalSpy loaded(adaptor, SIGNAL(eventLoaded()));
    QSignalSpy destructed(adaptor, SIGNAL(eventDestructed()));
    QSignalSpy over(adaptor, SIGNAL(eventMouseOver()));
    QSignalSpy out(adaptor, SIGNAL(eventMouseOut()));
    QSignalSpy pressedChanged(adaptor, SIGNAL(eventItemPressedChanged()));
    QSignalSpy moved(adaptor, SIGNAL(eventMouseMoved()));
    QSignalSpy swipeLeft(adaptor, SIGNAL(eventSwipeLeft()));
    QSignalSpy swipeUp(adaptor, SIGNAL(eventSwipeUp()));
    QVERIFY(m_page->insertChild(group, -1));
    QTRY_VERIFY(itemViewOf(group));
    QTRY_COMPARE(created.count(), 1);
    QCOMPARE(loaded.count(), 1);
    QQuickItem* view = itemViewOf(group);
    const auto at = [view](double fx, double fy) {
        return view->mapToScene(QPointF(view->width() * fx, view->height() * fy)).toPoint();
    };
    QTest::mouseMove(m_window.get(), at(0.9, 0.5));
    QTRY_COMPARE(over.count(), 1);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, at(0.9, 0.5));
    QTest::mouseMove(m_window.get(), at(0.5, 0.55));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, at(0.1, 0.55));
    QCOMPARE(pressedChanged.count(), 2);
    QVERIFY(moved.count() >= 1);
    QCOMPARE(swipeLeft.count(), 1);
    QCOMPARE(swipeUp.count(), 0);
    // A short move is no swipe.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, Qt::NoModifier, at(0.5, 0.5));
    QCOMPARE(swipeLeft.count(), 1);
    QTest::mouseMove(m_window.get(), QPoint(2, 2));
    QTRY_COMPARE(out.count(), 1);
    setEditing(true);
    QCOMPARE(destructed.count(), 1);
    delete group;
}

// A free item (not fixed) follows a drag in play by the pointer's way, less its locked axes, with
// eventDrag as it starts and eventDrop at the release; the document keeps its geometry and the
// shift goes when editing returns. A fixed item does not move: the same gesture is a swipe.
void WidgetViewsTest::freeItemsAreDraggedInPlay_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("lockX");
    QTest::addColumn<bool>("lockY");
    QTest::addColumn<int>("dragArea"); // the project style's floatingBlocks
    QTest::addColumn<bool>("pressInBand"); // pressed 4 px inside the left edge, else in the middle
    QTest::addColumn<QPointF>("shift");

    QTest::newRow("a free item follows the pointer") << false << false << false << 0 << false << QPointF(60, 20);
    QTest::newRow("a free item locked in x moves only down") << false << true << false << 0 << false << QPointF(0, 20);
    QTest::newRow("a free item locked in y moves only across") << false << false << true << 0 << false << QPointF(60, 0);
    QTest::newRow("a fixed item stays") << true << false << false << 0 << false << QPointF(0, 0);
    QTest::newRow("the whole widget drags from the middle") << false << false << false << 2 << false << QPointF(60, 20);
    QTest::newRow("margins only: a press in the band drags") << false << false << false << 1 << true << QPointF(60, 20);
    QTest::newRow("margins only: a press in the middle does not") << false << false << false << 1 << false
                                                                  << QPointF(0, 0);
    QTest::newRow("margins only: a fixed item stays") << true << false << false << 1 << true << QPointF(0, 0);
}

void WidgetViewsTest::freeItemsAreDraggedInPlay()
{
    QFETCH(bool, fixed);
    QFETCH(bool, lockX);
    QFETCH(bool, lockY);
    QFETCH(int, dragArea);
    QFETCH(bool, pressInBand);
    QFETCH(QPointF, shift);
    CStyleMagazine* projectStyle = m_project->magazine()->styleMagazine();
    const int areaBefore = projectStyle->floatingBlocks();
    projectStyle->setFloatingBlocks(dragArea);
    const auto restore = qScopeGuard([&] { projectStyle->setFloatingBlocks(areaBefore); });
    const bool drags = !shift.isNull();
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    group->setProperty("fixed", fixed);
    group->setProperty("lockX", lockX);
    group->setProperty("lockY", lockY);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(false);
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy dragged(adaptor, SIGNAL(eventDrag()));
    QSignalSpy dropped(adaptor, SIGNAL(eventDrop()));
    QSignalSpy swiped(adaptor, SIGNAL(eventSwipeRight()));
    QQuickItem* area = playingArea(group);
    QVERIFY(area);
    QCOMPARE(area->property("dragArea").toInt(), dragArea);
    const QPointF before = area->mapToScene(QPointF(0, 0));
    const QPointF pressed = pressInBand ? QPointF(4, area->height() / 2) : QPointF(area->width() / 2, area->height() / 2);
    const QPoint start = area->mapToScene(pressed).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_window.get(), start + QPoint(15 * step, 5 * step));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 20));
    QCOMPARE(dragged.count(), drags ? 1 : 0);
    QCOMPARE(dropped.count(), drags ? 1 : 0);
    QCOMPARE(swiped.count(), drags ? 0 : 1);
    const QPointF moved = area->mapToScene(QPointF(0, 0)) - before;
    QVERIFY2(qAbs(moved.x() - shift.x()) < 0.5 && qAbs(moved.y() - shift.y()) < 0.5,
             qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    const QRectF kept(group->property("x").toDouble(), group->property("y").toDouble(),
                      group->property("width").toDouble(), group->property("height").toDouble());
    QCOMPARE(kept, kSpareCell);
    setEditing(true);
    QCOMPARE(area->mapToScene(QPointF(0, 0)), before);
    delete group;
}

// Two fingers drawn together on an item in play raise its pinch, drawn apart its unpinch; in
// editing neither.
void WidgetViewsTest::pinchRaisesItsEvents_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("spread");
    QTest::addColumn<QString>("event");

    QTest::newRow("fingers drawn apart unpinch") << false << 40 << "eventUnpinch";
    QTest::newRow("fingers drawn together pinch") << false << -40 << "eventPinch";
    QTest::newRow("editing raises neither") << true << 40 << QString();
}

void WidgetViewsTest::pinchRaisesItsEvents()
{
    QFETCH(bool, editing);
    QFETCH(int, spread);
    QFETCH(QString, event);
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(editing);
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy pinch(adaptor, SIGNAL(eventPinch()));
    QSignalSpy unpinch(adaptor, SIGNAL(eventUnpinch()));
    QTRY_VERIFY(itemViewOf(group));
    QQuickItem* view = itemViewOf(group);
    QTRY_VERIFY(view->width() > 0);
    WidgetViewsTest::pinch(view, 60, spread);
    QCOMPARE(pinch.count(), event == QLatin1String("eventPinch") ? 1 : 0);
    QCOMPARE(unpinch.count(), event == QLatin1String("eventUnpinch") ? 1 : 0);
    setEditing(true);
    delete group;
}

// A free item follows two fingers in play: their spread since the pinch took hold scales it,
// raised to the power of its pinch ratio and held between its min and max scale. Only the view
// grows: the document keeps the author's scale, and editing draws it as before. A fixed item, or
// one whose size is locked, keeps its size.
void WidgetViewsTest::pinchScalesAFreeItem_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("lockSize");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("maxScale");
    QTest::addColumn<int>("spread");
    QTest::addColumn<double>("limit"); // 0: the gesture's own scale

    // The fingers start 120 pixels apart; 60 more each way end 240 apart, 50 fewer 20 apart.
    QTest::newRow("fingers apart grow a free item") << false << false << 1.0 << 3.0 << 60 << 0.0;
    QTest::newRow("the max scale holds the growth") << false << false << 1.0 << 1.1 << 60 << 1.1;
    QTest::newRow("the min scale holds the shrinking") << false << false << 1.0 << 3.0 << -50 << 0.8;
    QTest::newRow("a ratio of one half grows by the root") << false << false << 0.5 << 3.0 << 60 << 0.0;
    QTest::newRow("a fixed item keeps its size") << true << false << 1.0 << 3.0 << 60 << 1.0;
    QTest::newRow("a locked size stays") << false << true << 1.0 << 3.0 << 60 << 1.0;
}

void WidgetViewsTest::pinchScalesAFreeItem()
{
    QFETCH(bool, fixed);
    QFETCH(bool, lockSize);
    QFETCH(double, ratio);
    QFETCH(double, maxScale);
    QFETCH(int, spread);
    QFETCH(double, limit);
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    group->setProperty("fixed", fixed);
    group->setProperty("lockSize", lockSize);
    group->setProperty("pinchRatio", ratio);
    group->setProperty("minScale", 0.8);
    group->setProperty("maxScale", maxScale);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(false);
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy unpinch(adaptor, SIGNAL(eventUnpinch()));
    QVERIFY(playingArea(group));
    QQuickItem* view = itemViewOf(group);
    QObject* handler = view->findChild<QObject*>(QStringLiteral("runtimePinch"));
    QVERIFY(handler);
    const QSizeF before = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).size();
    pinch(view, 60, spread);
    // The fingers' spread from where the handler took hold, past its drag distance.
    const double gesture = handler->property("scale").toDouble() / handler->property("startScale").toDouble();
    QVERIFY2(spread > 0 ? gesture > 1.2 : gesture < 0.8, qPrintable(QString::number(gesture)));
    QCOMPARE(unpinch.count(), spread > 0 ? 1 : 0);
    const double drawn = limit > 0 ? limit : std::pow(gesture, ratio);
    QVERIFY2(qAbs(view->scale() - drawn) < 1e-6, qPrintable(QStringLiteral("%1, not %2").arg(view->scale()).arg(drawn)));
    const QSizeF after = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).size();
    QVERIFY(qAbs(after.width() / before.width() - drawn) < 0.01);
    QCOMPARE(group->property("scale").toDouble(), 1.0);
    setEditing(true);
    QCOMPARE(view->scale(), 1.0);
    delete group;
}

// In play the item's pressed row holds while the pointer is down on it, its dragged row while a
// free item is dragged; both are clear after the release, and when editing returns mid-press.
void WidgetViewsTest::pressAndDragRowsFollowTheHand_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<bool>("releaseInEditing");

    QTest::newRow("a free item is pressed, then dragged") << false << false;
    QTest::newRow("a fixed item is pressed, never dragged") << true << false;
    QTest::newRow("editing returns during a drag") << false << true;
}

void WidgetViewsTest::pressAndDragRowsFollowTheHand()
{
    QFETCH(bool, fixed);
    QFETCH(bool, releaseInEditing);
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    group->setProperty("fixed", fixed);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(false);
    QQuickItem* area = playingArea(group);
    QVERIFY(area);
    const QPoint start = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(group->property("pressed").toBool());
    QVERIFY(!group->property("dragged").toBool());
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(m_window.get(), start + QPoint(10 * step, 0));
    QVERIFY(group->property("pressed").toBool());
    QCOMPARE(group->property("dragged").toBool(), !fixed);
    if (releaseInEditing)
        setEditing(true);
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 0));
    QVERIFY(!group->property("pressed").toBool());
    QVERIFY(!group->property("dragged").toBool());
    setEditing(true);
    delete group;
}

// Every event a script adaptor raises, by name, in the order raised.
class EventRecorder : public QObject
{
    Q_OBJECT

public:
    explicit EventRecorder(QObject* adaptor)
    {
        const QMetaObject* meta = adaptor->metaObject();
        const int slot = metaObject()->indexOfSlot("record()");
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal || method.parameterCount() != 0
                || !method.name().startsWith("event"))
                continue;
            m_names.insert(i, QString::fromLatin1(method.name()));
            QMetaObject::connect(adaptor, i, this, slot);
        }
    }
    QStringList events;
    // For a failure's message.
    QString raised() const { return QStringLiteral("raised: ") + events.join(QStringLiteral(", ")); }

private slots:
    // A run of moves counts once: how many of them a frame merges depends on its timing.
    void record()
    {
        const QString name = m_names.value(senderSignalIndex());
        if (name != QLatin1String("eventMouseMoved") || events.isEmpty() || events.last() != name)
            events << name;
    }

private:
    QHash<int, QString> m_names;
};

void WidgetViewsTest::play(QQuickItem* item, const QStringList& steps)
{
    static QTouchDevice* const touchscreen = QTest::createTouchDevice();
    QWindow* window = m_window.get();
    // Where the item stands before the steps: a dragged item moves, the pointer's way does not.
    const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& verb = words.first();
        const QPoint at = words.size() > 2
                              ? (place.topLeft() + QPointF(place.width() * words.at(1).toDouble(),
                                                           place.height() * words.at(2).toDouble()))
                                    .toPoint()
                              : QPoint();
        if (verb == QLatin1String("over") || verb == QLatin1String("move"))
            QTest::mouseMove(window, at);
        else if (verb == QLatin1String("out"))
            QTest::mouseMove(window, QPoint(2, 2));
        else if (verb == QLatin1String("press"))
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        else if (verb == QLatin1String("release"))
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
        else if (verb == QLatin1String("doubleclick"))
            QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        else if (verb == QLatin1String("hold"))
            QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
        else if (verb == QLatin1String("touch"))
            QTest::touchEvent(window, touchscreen).press(0, at, window);
        else if (verb == QLatin1String("slide")) {
            // A finger's move waits in the window for its next frame and merges with any move
            // sent before that frame: each move is its own once a frame was made after it. The
            // second frame asked for here began after the move, whichever thread renders.
            const TestHelpers::FrameCounter swapped(m_window.get());
            QTest::touchEvent(window, touchscreen).move(0, at, window);
            QTRY_VERIFY(swapped.count() >= 1);
            m_window->update();
            QTRY_VERIFY(swapped.count() >= 2);
        } else if (verb == QLatin1String("lift"))
            QTest::touchEvent(window, touchscreen).release(0, at, window);
        else if (verb == QLatin1String("pinch"))
            pinch(item, 60, words.at(1).toInt());
        else if (verb == QLatin1String("edit"))
            setEditing(true);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
    }
}

// In play the pointer's ways on an item raise its events in the order a script sees them: a
// click, a double click, a hold, a swipe, a drag of a free item, a press taken outside, a
// finger's tap and drag, a pinch, the end of play during a drag. Steps are
// "over|move|press|release|doubleclick|touch|slide|lift fx fy" at fractions of the item, "hold",
// "out", "pinch <spread>" and "edit".
void WidgetViewsTest::pointerSequencesRaiseTheirEvents_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("events");

    const QString pressed = QStringLiteral("eventItemPressed");
    const QString changed = QStringLiteral("eventItemPressedChanged");
    const QString released = QStringLiteral("eventItemReleased");
    const QString clicked = QStringLiteral("eventItemClicked");
    const QString moved = QStringLiteral("eventMouseMoved");
    const QString over = QStringLiteral("eventMouseOver");
    const QString out = QStringLiteral("eventMouseOut");
    QTest::newRow("a click presses, releases and clicks")
        << true << QStringList{"over .5 .5", "press .5 .5", "release .5 .5", "out"}
        << QStringList{over, pressed, changed, released, changed, clicked, out};
    QTest::newRow("a double click presses twice and clicks once")
        << true << QStringList{"over .5 .5", "doubleclick .5 .5", "out"}
        << QStringList{over,     pressed, changed,
                       released, changed, clicked,
                       pressed,  changed, "eventItemDoublePressed",
                       released, changed, out};
    QTest::newRow("a held press holds and does not click")
        << true << QStringList{"over .5 .5", "press .5 .5", "hold", "release .5 .5", "out"}
        << QStringList{over, pressed, changed, "eventItemHold", released, changed, out};
    QTest::newRow("a long way right on a fixed item swipes right")
        << true << QStringList{"over .1 .5", "press .1 .5", "move .5 .5", "release .9 .5", "out"}
        << QStringList{over, pressed, changed, moved, released, "eventSwipeRight", changed, clicked, out};
    QTest::newRow("a long way down on a fixed item swipes down")
        << true << QStringList{"over .5 .1", "press .5 .1", "move .5 .5", "release .5 .9", "out"}
        << QStringList{over, pressed, changed, moved, released, "eventSwipeDown", changed, clicked, out};
    QTest::newRow("a slanted way is no swipe")
        << true << QStringList{"over .1 .1", "press .1 .1", "move .5 .5", "release .9 .9", "out"}
        << QStringList{over, pressed, changed, moved, released, changed, clicked, out};
    QTest::newRow("a free item dragged is dropped where released")
        << false
        << QStringList{"over .2 .5", "press .2 .5", "move .5 .5", "move .6 .5", "release .6 .5", "out"}
        << QStringList{over,     pressed,     changed, moved,   "eventDrag", moved,
                       released, "eventDrop", changed, clicked, out};
    QTest::newRow("a press released outside swipes and does not click")
        << true << QStringList{"over .5 .5", "press .5 .5", "move 1.5 .5", "release 1.5 .5", "out"}
        << QStringList{over, pressed, changed, out, moved, released, "eventSwipeRight", changed};
    QTest::newRow("a finger's tap clicks")
        << true << QStringList{"touch .5 .5", "lift .5 .5", "out"}
        << QStringList{over, pressed, changed, released, changed, clicked, out};
    QTest::newRow("a finger drags a free item")
        << false << QStringList{"touch .2 .5", "slide .5 .5", "slide .6 .5", "lift .6 .5", "out"}
        << QStringList{over,     pressed,     changed, moved,   "eventDrag", moved,
                       released, "eventDrop", changed, clicked, out};
    // Play ends the press at once: the item's last event is its eventDestructed.
    QTest::newRow("editing returns mid-drag: the drop comes before the end")
        << false << QStringList{"over .2 .5", "press .2 .5", "move .5 .5", "edit", "release .6 .5", "out"}
        << QStringList{over, pressed, changed, moved, "eventDrag", "eventDrop", changed, "eventDestructed"};
    QTest::newRow("two fingers drawn apart take the press and unpinch")
        << true << QStringList{"pinch 40", "out"}
        << QStringList{over, pressed, changed, moved, changed, over, out, "eventUnpinch"};
}

void WidgetViewsTest::pointerSequencesRaiseTheirEvents()
{
    QFETCH(bool, fixed);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, events);
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    group->setProperty("fixed", fixed);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(false);
    QQuickItem* area = playingArea(group);
    QVERIFY(area);
    QTest::mouseMove(m_window.get(), QPoint(2, 2));
    QCoreApplication::processEvents();
    EventRecorder recorder(group->scriptAdaptor());
    play(area, steps);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(recorder.events == events, qPrintable(recorder.raised()));
    QVERIFY(!group->property("pressed").toBool());
    QVERIFY(!group->property("dragged").toBool());
    setEditing(true);
    delete group;
}

// In play a press and release without movement on a control that takes the pointer raises the
// item's press, release and click, as on any item, and the control does its work as well: it
// reports its own click or move, or a field takes the text typed after it.
void WidgetViewsTest::controlsRaiseTheItemsEvents_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("target");
    // At fractions of the control.
    QTest::addColumn<QPointF>("at");
    // "click", "tap" (a finger's) or "doubleclick".
    QTest::addColumn<QString>("gesture");
    // The control's own signal, raised once; none for a field.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("typed");

    const QPointF middle(0.5, 0.5);
    QTest::newRow("a button clicks") << QVariantMap{{"controlType", 0}, {"buttonCheckable", false}}
                                     << "controlButton" << middle << "click" << QByteArray(SIGNAL(clicked()))
                                     << QString();
    QTest::newRow("a checkable button toggles")
        << QVariantMap{{"controlType", 0}, {"buttonCheckable", true}, {"checked", false}} << "controlButton" << middle
        << "click" << QByteArray(SIGNAL(toggled())) << QString();
    QTest::newRow("a finger's tap clicks a button")
        << QVariantMap{{"controlType", 0}, {"buttonCheckable", false}} << "controlButton" << middle << "tap"
        << QByteArray(SIGNAL(clicked())) << QString();
    QTest::newRow("a double click on a button presses twice and clicks once")
        << QVariantMap{{"controlType", 0}, {"buttonCheckable", false}} << "controlButton" << middle << "doubleclick"
        << QByteArray(SIGNAL(doubleClicked())) << QString();
    QTest::newRow("an image button clicks")
        << QVariantMap{{"controlType", 10}, {"buttonImage", QStringLiteral("red.png")}} << "controlImageButton"
        << middle << "click" << QByteArray(SIGNAL(clicked())) << QString();
    QTest::newRow("a switch toggles") << QVariantMap{{"controlType", 11}, {"checked", false}} << "controlSwitch"
                                      << middle << "click" << QByteArray(SIGNAL(toggled())) << QString();
    QTest::newRow("a slider moves to the press")
        << QVariantMap{{"controlType", 5}, {"controlCurrentIndex", 0}} << "controlSlider" << QPointF(0.8, 0.5)
        << "click" << QByteArray(SIGNAL(moved())) << QString();
    QTest::newRow("a dial turns to the press")
        << QVariantMap{{"controlType", 3}, {"controlCurrentIndex", 0}} << "controlDial" << QPointF(0.9, 0.5) << "click"
        << QByteArray(SIGNAL(moved())) << QString();
    QTest::newRow("a text field takes the text typed")
        << QVariantMap{{"controlType", 8}, {"text", QString()}} << "controlTextField" << middle << "click"
        << QByteArray() << QStringLiteral("abc");
    QTest::newRow("a finger's tap opens a text field to typing")
        << QVariantMap{{"controlType", 8}, {"text", QString()}} << "controlTextField" << middle << "tap"
        << QByteArray() << QStringLiteral("abc");
    QTest::newRow("a text area takes the text typed")
        << QVariantMap{{"controlType", 7}, {"text", QString()}} << "controlTextArea" << middle << "click"
        << QByteArray() << QStringLiteral("abc");
    QTest::newRow("a list's row is chosen")
        << QVariantMap{{"controlType", 12}, {"model", QStringLiteral("One\nTwo\nThree")}, {"controlCurrentIndex", -1}}
        << "controlListItem_0" << middle << "click" << QByteArray(SIGNAL(clicked())) << QString();
}

void WidgetViewsTest::controlsRaiseTheItemsEvents()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, target);
    QFETCH(QPointF, at);
    QFETCH(QString, gesture);
    QFETCH(QByteArray, signal);
    QFETCH(QString, typed);
    static QTouchDevice* const touchscreen = QTest::createTouchDevice();
    CBlock* block = m_blocks[14];
    Settings set(block, settings);
    QVERIFY(set.ok());
    setEditing(false);
    QVERIFY(playingArea(block));
    QTRY_VERIFY(find(block, target));
    QQuickItem* control = find(block, target);
    QTRY_VERIFY(control->isVisible() && control->isEnabled() && control->width() > 0);
    std::unique_ptr<QSignalSpy> works;
    if (!signal.isEmpty())
        works = std::make_unique<QSignalSpy>(control, signal.constData());
    EventRecorder recorder(block->scriptAdaptor());
    QWindow* window = m_window.get();
    const QPoint point = control->mapToScene(QPointF(control->width() * at.x(), control->height() * at.y())).toPoint();
    if (gesture == QLatin1String("tap")) {
        QTest::touchEvent(window, touchscreen).press(0, point, window);
        QTest::touchEvent(window, touchscreen).release(0, point, window);
    } else if (gesture == QLatin1String("doubleclick")) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point);
    } else {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point);
    }
    for (const QChar key : typed)
        QTest::keyClick(window, key.toLatin1());
    const QStringList watched{"eventItemPressed", "eventItemReleased", "eventItemClicked", "eventItemDoublePressed",
                              "eventDrag"};
    QStringList pointer;
    for (const QString& event : recorder.events) {
        if (watched.contains(event))
            pointer << event;
    }
    QStringList expected{"eventItemPressed", "eventItemReleased", "eventItemClicked"};
    if (gesture == QLatin1String("doubleclick"))
        expected << QStringList{"eventItemPressed", "eventItemDoublePressed", "eventItemReleased"};
    QVERIFY2(pointer == expected, qPrintable(recorder.raised()));
    QVERIFY(!block->property("pressed").toBool());
    if (works)
        QCOMPARE(works->count(), 1);
    if (!typed.isEmpty())
        QTRY_COMPARE(block->delegate()->QObject::property("text").toString(), typed);
    QTest::mouseMove(window, QPoint(2, 2));
    setEditing(true);
}

// A drag that a control keeps for itself moves the control (a slider's value, a field's
// selection, a list's rows) and not the free item around it; the item hears the press and the
// release, but no click, swipe or drag.
void WidgetViewsTest::gesturesKeptByAControlStayWithIt_data()
{
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("target");
    // What the drag changes on the control.
    QTest::addColumn<QByteArray>("property");
    // From and to, at fractions of the control.
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("finger");

    QStringList rows;
    for (int row = 1; row <= 30; ++row)
        rows << QStringLiteral("Row %1").arg(row);
    QTest::newRow("a slider dragged moves its value")
        << QVariantMap{{"controlType", 5}, {"controlCurrentIndex", 0}} << "controlSlider" << QByteArray("value")
        << QPointF(0.1, 0.5) << QPointF(0.9, 0.5) << false;
    QTest::newRow("a slider slid by a finger moves its value")
        << QVariantMap{{"controlType", 5}, {"controlCurrentIndex", 0}} << "controlSlider" << QByteArray("value")
        << QPointF(0.1, 0.5) << QPointF(0.9, 0.5) << true;
    QTest::newRow("a drag across a text field selects its text")
        << QVariantMap{{"controlType", 8}, {"text", QStringLiteral("words to select")}, {"selectByMouse", true}}
        << "controlTextField" << QByteArray("selectedText") << QPointF(0.05, 0.5) << QPointF(0.95, 0.5) << false;
    const QVariantMap list{{"controlType", 12}, {"model", rows.join(QLatin1Char('\n'))}, {"controlCurrentIndex", -1}};
    QTest::newRow("a list dragged up scrolls its rows")
        << list << "controlList" << QByteArray("contentY") << QPointF(0.5, 0.9) << QPointF(0.5, 0.1) << false;
    QTest::newRow("a list slid up by a finger scrolls its rows")
        << list << "controlList" << QByteArray("contentY") << QPointF(0.5, 0.9) << QPointF(0.5, 0.1) << true;
}

void WidgetViewsTest::gesturesKeptByAControlStayWithIt()
{
    QFETCH(QVariantMap, settings);
    QFETCH(QString, target);
    QFETCH(QByteArray, property);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, finger);
    static QTouchDevice* const touchscreen = QTest::createTouchDevice();
    CBlock* block = m_blocks[14];
    Settings set(block, settings);
    QVERIFY(set.ok());
    // A free block, which a drag of its own would move.
    const QVariant fixed = block->property("fixed");
    block->setProperty("fixed", false);
    const auto refix = qScopeGuard([block, fixed] { block->setProperty("fixed", fixed); });
    setEditing(false);
    QQuickItem* area = playingArea(block);
    QVERIFY(area);
    QTRY_VERIFY(find(block, target));
    QQuickItem* control = find(block, target);
    QTRY_VERIFY(control->isVisible() && control->isEnabled() && control->width() > 0);
    const QVariant before = control->property(property.constData());
    const QPointF place = area->mapToScene(QPointF(0, 0));
    EventRecorder recorder(block->scriptAdaptor());
    const auto at = [control](QPointF fraction) {
        return control->mapToScene(QPointF(control->width() * fraction.x(), control->height() * fraction.y()));
    };
    const QPointF start = at(from);
    const QPointF way = at(to) - start;
    QWindow* window = m_window.get();
    if (finger) {
        QTest::touchEvent(window, touchscreen).press(0, start.toPoint(), window);
        for (int step = 1; step <= 8; ++step) {
            QTest::touchEvent(window, touchscreen).move(0, (start + way * step / 8).toPoint(), window);
            // At a finger's pace: the window delivers each move rather than one merged jump.
            QTest::qWait(20);
        }
        QTest::touchEvent(window, touchscreen).release(0, (start + way).toPoint(), window);
    } else {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start.toPoint());
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(window, (start + way * step / 8).toPoint(), 20);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, (start + way).toPoint(), 20);
    }
    QVERIFY2(control->property(property.constData()) != before,
             qPrintable(control->property(property.constData()).toString()));
    QCOMPARE(area->mapToScene(QPointF(0, 0)), place);
    QVERIFY2(recorder.events.contains(QStringLiteral("eventItemPressed"))
                 && recorder.events.contains(QStringLiteral("eventItemReleased")),
             qPrintable(recorder.raised()));
    for (const char* event : {"eventItemClicked", "eventDrag", "eventDrop", "eventSwipeLeft", "eventSwipeRight",
                              "eventSwipeUp", "eventSwipeDown"})
        QVERIFY2(!recorder.events.contains(QLatin1String(event)), qPrintable(recorder.raised()));
    QVERIFY(!block->property("pressed").toBool());
    QTest::mouseMove(window, QPoint(2, 2));
    setEditing(true);
}

// An item taken off the page while it plays ends its run as its view goes: eventDestructed once,
// its pressed row clear although the pointer is still down, and nothing after it.
void WidgetViewsTest::itemTakenOffThePageEndsItsPlay()
{
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    QVERIFY(m_page->insertChild(group, -1));
    setEditing(false);
    QQuickItem* area = playingArea(group);
    QVERIFY(area);
    const QPoint centre = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QTest::mouseMove(m_window.get(), centre);
    QTest::mousePress(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(group->property("pressed").toBool());
    EventRecorder recorder(group->scriptAdaptor());
    QCOMPARE(m_page->takeChild(group->row()), group);
    QTRY_VERIFY(!itemViewOf(group));
    QTest::mouseRelease(m_window.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseMove(m_window.get(), QPoint(2, 2));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.events, QStringList{QStringLiteral("eventDestructed")});
    QVERIFY(!group->property("pressed").toBool());
    setEditing(true);
    delete group;
}

// An item made while the page is edited has not played: it raises nothing until play starts,
// and then eventCreated first.
void WidgetViewsTest::itemMadeInEditingRaisesNothing()
{
    auto* group = new CBlockGroup();
    group->setGeometry(kSpareCell);
    EventRecorder recorder(group->scriptAdaptor());
    QVERIFY(m_page->insertChild(group, -1));
    QTRY_VERIFY(find(group, QStringLiteral("runtimeArea")));
    QCoreApplication::processEvents();
    QVERIFY2(recorder.events.isEmpty(), qPrintable(recorder.raised()));
    setEditing(false);
    QTRY_VERIFY(!recorder.events.isEmpty());
    QCOMPARE(recorder.events.first(), QStringLiteral("eventCreated"));
    QVERIFY(!recorder.events.contains(QStringLiteral("eventDestructed")));
    setEditing(true);
    delete group;
}

// In play a drag up a laid-out group scrolls it down, with the scroll events; with snap, and for
// cards, it comes to rest on an item, which becomes the current one. A disabled axis stays.
void WidgetViewsTest::groupScrollsUnderTheFinger_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<QList<double>>("rests");

    // Three cards 0.6 deep with 0.1 between: offsets 0, 0.7, 1.4 and a scroll range of 1.0.
    QTest::newRow("a list follows the finger") << int(CEnums::GroupLayoutList) << false << false << QList<double>();
    QTest::newRow("a snapping list rests on an item")
        << int(CEnums::GroupLayoutList) << true << false << QList<double>{0.7, 1.0};
    QTest::newRow("cards rest on a card") << int(CEnums::GroupLayoutCard) << false << false
                                          << QList<double>{1.0, 2.0};
    QTest::newRow("a disabled scroll stays") << int(CEnums::GroupLayoutList) << false << true << QList<double>{0.0};
}

void WidgetViewsTest::groupScrollsUnderTheFinger()
{
    QFETCH(int, layout);
    QFETCH(bool, snap);
    QFETCH(bool, disabled);
    QFETCH(QList<double>, rests);
    QList<CBlock*> cards;
    CBlockGroup* group = addCardGroup(layout, 0.6, &cards);
    QVERIFY(group);
    group->setProperty("layoutSpacing", 0.1);
    group->setProperty("layoutSnap", snap);
    group->setProperty("disableScroll", disabled);
    setEditing(false);
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy started(adaptor, SIGNAL(eventScrollStart()));
    QSignalSpy down(adaptor, SIGNAL(eventScrollDown()));
    QSignalSpy stopped(adaptor, SIGNAL(eventScrollStop()));
    QSignalSpy moving(group, SIGNAL(movingChanged(bool)));
    QTRY_VERIFY(itemViewOf(cards.last()));
    QQuickItem* view = itemViewOf(group);
    QTRY_VERIFY(view->height() > 0);
    dragUp(view, QPointF(0.5, 0.8), int(view->height() * 0.6));
    if (disabled) {
        QCoreApplication::processEvents();
        QCOMPARE(group->property("contentY").toDouble(), 0.0);
        QCOMPARE(started.count(), 0);
    } else {
        QTRY_COMPARE(stopped.count(), 1);
        QCOMPARE(started.count(), 1);
        // Moving while the finger and the glide move it, no longer once it rests.
        QCOMPARE(moving.count(), 2);
        QVERIFY(!group->property("moving").toBool());
        QVERIFY(down.count() >= 1);
        const double rest = group->property("contentY").toDouble();
        QVERIFY2(rest > 0 && rest <= (layout == CEnums::GroupLayoutList ? 1.0 : 2.0), qPrintable(QString::number(rest)));
        // Each rest belongs to the next item: the first rest to the second card, and so on.
        int restIndex = -1;
        for (int i = 0; i < rests.size(); ++i) {
            if (qAbs(rest - rests.at(i)) < 1e-6)
                restIndex = i;
        }
        QVERIFY2(rests.isEmpty() || restIndex >= 0, qPrintable(QString::number(rest)));
        if (restIndex >= 0)
            QCOMPARE(group->property("currentGroupIndex").toInt(), restIndex + 1);
        // The content is drawn where it scrolled to.
        QQuickItem* first = itemViewOf(cards[0]);
        QTRY_VERIFY(qAbs(first->y() + rest * view->height()) < 0.5);
    }
    setEditing(true);
    delete group;
}

// Cards that come or go in play change how far a laid-out group reaches: scripts hear of it once
// per change. Showing the group and changes in editing raise nothing.
void WidgetViewsTest::groupTellsWhenItsContentChangesSize()
{
    QList<CBlock*> cards;
    CBlockGroup* group = addCardGroup(CEnums::GroupLayoutList, 0.6, &cards);
    QVERIFY(group);
    QSignalSpy resized(group->scriptAdaptor(), SIGNAL(eventScrollContentSize()));
    QTRY_VERIFY(itemViewOf(cards.last()));
    auto* extra = new CBlock(CBlock::DelegateArticle, group);
    extra->setGeometry(QRectF(0, 0, 1, 0.6));
    QTRY_VERIFY(itemViewOf(extra));
    QCoreApplication::processEvents();
    QCOMPARE(resized.count(), 0);

    setEditing(false);
    auto* more = new CBlock(CBlock::DelegateArticle, group);
    more->setGeometry(QRectF(0, 0, 1, 0.6));
    QTRY_COMPARE(resized.count(), 1);
    delete cards.first();
    QTRY_COMPARE(resized.count(), 2);
    group->setProperty("layoutSnap", true);
    QCoreApplication::processEvents();
    QCOMPARE(resized.count(), 2);
    QCOMPARE(group->childElementCount(), 4);
    setEditing(true);
    delete group;
}

// Infinite cards go round under the finger: a drag back from the first card rests on the last,
// a drag on from the last on the first, which becomes the current card and is drawn in the group.
void WidgetViewsTest::infiniteCardsWrapUnderTheFinger_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("direction"); // 1 drags up (on), -1 down (back)
    QTest::addColumn<int>("to");

    QTest::newRow("back from the first card to the last") << 0 << -1 << 2;
    QTest::newRow("on from the last card to the first") << 2 << 1 << 0;
    QTest::newRow("on from the first card to the second") << 0 << 1 << 1;
}

void WidgetViewsTest::infiniteCardsWrapUnderTheFinger()
{
    QFETCH(int, from);
    QFETCH(int, direction);
    QFETCH(int, to);
    QList<CBlock*> cards;
    CBlockGroup* group = addCardGroup(int(CEnums::GroupLayoutCardInfinite), 1, &cards);
    QVERIFY(group);
    group->setProperty("contentY", double(from));
    group->setProperty("currentGroupIndex", from);
    setEditing(false);
    QObject* adaptor = group->scriptAdaptor();
    QSignalSpy stopped(adaptor, SIGNAL(eventScrollStop()));
    QSignalSpy up(adaptor, SIGNAL(eventScrollUp()));
    QSignalSpy down(adaptor, SIGNAL(eventScrollDown()));
    QTRY_VERIFY(itemViewOf(cards.last()));
    QQuickItem* view = itemViewOf(group);
    QTRY_VERIFY(view->height() > 0);
    QTRY_VERIFY(qAbs(itemViewOf(cards[from])->y()) < 0.5);
    dragUp(view, QPointF(0.5, direction > 0 ? 0.8 : 0.2), int(view->height() * 0.6) * direction);
    QTRY_COMPARE(stopped.count(), 1);
    QCOMPARE(group->property("currentGroupIndex").toInt(), to);
    QCOMPARE(group->property("contentY").toDouble(), double(to));
    // The scroll went the way of the finger, also across the wrap.
    QVERIFY(direction > 0 ? down.count() > 0 && up.count() == 0 : up.count() > 0 && down.count() == 0);
    QTRY_VERIFY2(qAbs(itemViewOf(cards[to])->y()) < 0.5, qPrintable(QString::number(itemViewOf(cards[to])->y())));
    setEditing(true);
    delete group;
}

// With layoutAnimate the next card after the last, the first, glides in from the foot as the last
// glides out at the top; the middle card, going round from above the group to below it, jumps
// there rather than glide across the group.
void WidgetViewsTest::infiniteCardsGoRoundWithoutCrossing()
{
    QList<CBlock*> cards;
    CBlockGroup* group = addCardGroup(int(CEnums::GroupLayoutCardInfinite), 1, &cards);
    QVERIFY(group);
    group->setProperty("layoutAnimate", true);
    group->setProperty("contentY", 2.0);
    group->setProperty("currentGroupIndex", 2);
    setEditing(false);
    QTRY_VERIFY(itemViewOf(cards.last()));
    const double h = itemViewOf(group)->height();
    QTRY_VERIFY(qAbs(itemViewOf(cards[2])->y()) < 0.5);
    QCOMPARE(itemViewOf(cards[1])->y(), -h);
    QCOMPARE(itemViewOf(cards[0])->y(), h);
    QVERIFY(QMetaObject::invokeMethod(group->scriptAdaptor(), "actionGroupNext"));
    QCOMPARE(group->property("currentGroupIndex").toInt(), 0);
    QCOMPARE(itemViewOf(cards[1])->y(), h);
    QVERIFY(itemViewOf(cards[0])->y() > 0);
    QTRY_VERIFY(qAbs(itemViewOf(cards[0])->y()) < 0.5);
    QTRY_VERIFY(qAbs(itemViewOf(cards[2])->y() + h) < 0.5);
    setEditing(true);
    delete group;
}

// The connected group is drawn as every row; a selected row reaches the group's blocks. A table
// inside its own connected group is drawn one level deep, not without end.
void WidgetViewsTest::tableRowsDrawTheirGroup()
{
    const auto cellOf = [](int column) {
        return QRectF(column / 6.0 + 0.005, 4 / 5.0 + 0.005, 1 / 6.0 - 0.01, 1 / 5.0 - 0.01);
    };
    auto* group = new CBlockGroup(m_page);
    group->setGeometry(cellOf(3));
    auto* label = new CBlock(CBlock::DelegateArticle, group);
    label->setGeometry(QRectF(0, 0, 1, 1));
    QVERIFY(label->delegate()->QObject::setProperty("text", QStringLiteral("In a row")));
    auto* ownGroup = new CBlockGroup(m_page);
    ownGroup->setGeometry(cellOf(4));
    auto* inner = new CBlock(CBlock::DelegateTable, ownGroup);
    inner->setGeometry(QRectF(0, 0, 1, 1));
    inner->setDatabase(QStringLiteral("rows.sqlite"));
    QVERIFY(inner->delegate()->QObject::setProperty("tableSelectedGroup", int(ownGroup->id())));

    CBlock* table = m_blocks[13];
    setEditing(false);
    Settings set(table, {{"tableSelectedGroup", int(group->id())}});
    QVERIFY(set.ok());
    QTRY_VERIFY(find(table, QStringLiteral("tableRow_1")));
    QQuickItem* row = find(table, QStringLiteral("tableRow_1"));
    const QString labelName = QStringLiteral("pageItem_%1").arg(label->id());
    QTRY_VERIFY(TestHelpers::findItem(row, labelName));
    QVERIFY(TestHelpers::findItem(find(table, QStringLiteral("tableRow_0")), labelName));
    clickAt(row);
    QTRY_COMPARE(label->QObject::property("connectedTableIndex").toInt(), 1);
    QCOMPARE(label->QObject::property("connectedTableValue").toString(), QStringLiteral("Bob"));
    QCOMPARE(table->delegate()->QObject::property("currentIndex").toInt(), 1);

    QQuickItem* innerView = itemViewOf(inner);
    QVERIFY(innerView);
    QTRY_VERIFY(TestHelpers::findItem(innerView, QStringLiteral("tableRowGroup")));
    QQuickItem* rowGroup = TestHelpers::findItem(innerView, QStringLiteral("tableRowGroup"));
    QTRY_VERIFY(TestHelpers::findItem(rowGroup, QStringLiteral("tableContent")));
    QQuickItem* nested = TestHelpers::findItem(rowGroup, QStringLiteral("tableContent"));
    QVERIFY(nested->property("insideRow").toBool());
    QTRY_VERIFY(TestHelpers::findItem(nested, QStringLiteral("tableRow_0")));
    QCOMPARE(TestHelpers::findItem(nested, QStringLiteral("tableRowGroup"))->property("item").value<QObject*>(),
             nullptr);
}

// A page in play makes, for its first frame, what that frame draws: each block's frame at its
// place, the busy frame of a block whose view is to come, and user QML. The views' loaders and
// views come after that frame, and what a block is given later (a first file, user QML) is made
// then.
void WidgetViewsTest::firstFrameMakesOnlyWhatItDraws()
{
    QFile user(media(QStringLiteral("first-frame.qml")));
    QVERIFY(user.open(QIODevice::WriteOnly));
    user.write("import QtQuick 2.15\nRectangle { objectName: \"userMade\"; anchors.fill: parent; color: \"green\" }\n");
    user.close();
    auto* page = new CPage(QStringLiteral("First frame"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    const auto add = [&](int kind, double x) {
        auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
        block->setGeometry(QRectF(x, 0.1, 0.15, 0.3));
        return block;
    };
    CBlock* text = add(0, 0.0);
    CBlock* gallery = add(1, 0.2);
    CBlock* emptyGallery = add(1, 0.4);
    CBlock* variable = add(20, 0.6);
    CBlock* withUserQml = add(0, 0.8);
    QVERIFY(WidgetsFixture::configure(text) && WidgetsFixture::configure(gallery));
    withUserQml->setUserQml(QStringLiteral("first-frame.qml"));

    QString error;
    std::unique_ptr<QQuickItem> root = pageScene(false, QStringLiteral("firstframe.qml"), &error);
    QVERIFY2(root, qPrintable(error));
    const auto part = [&](const CBase* block, const QString& name) {
        return TestHelpers::findItem(TestHelpers::findItem(root.get(), QStringLiteral("pageItem_%1").arg(block->id())), name);
    };
    const auto busy = [&](const CBase* block) {
        const QQuickItem* frame = part(block, QStringLiteral("busyFrame"));
        return frame && frame->isVisible();
    };

    // Made as the page is set, before any frame.
    root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
    for (const CBlock* block : {text, gallery, emptyGallery, variable, withUserQml})
        QVERIFY(part(block, QStringLiteral("itemBody")));
    QCOMPARE(TestHelpers::findItem(root.get(), QStringLiteral("contentLoader")), nullptr);
    QVERIFY(busy(text));
    QVERIFY(busy(gallery));
    QVERIFY(!busy(emptyGallery));
    QVERIFY(!busy(variable));
    QVERIFY(part(withUserQml, QStringLiteral("userMade")));

    // After the first frame the views come and the busy frames go.
    QTRY_VERIFY(part(text, QStringLiteral("textView")) && part(gallery, QStringLiteral("galleryContent")));
    QTRY_VERIFY(!busy(text) && !busy(gallery) && !busy(withUserQml));
    QVERIFY(part(withUserQml, QStringLiteral("userMade")));
    // Nothing is made for what has nothing to show.
    QCOMPARE(part(emptyGallery, QStringLiteral("contentLoader")), nullptr);
    QCOMPARE(part(variable, QStringLiteral("contentLoader")), nullptr);
    QCOMPARE(part(variable, QStringLiteral("userQml")), nullptr);

    // Given later, a first file brings the view and user QML is loaded.
    emptyGallery->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Blue"), QStringLiteral("blue.png"));
    QTRY_VERIFY(part(emptyGallery, QStringLiteral("galleryContent")));
    QTRY_VERIFY(!busy(emptyGallery));
    variable->setUserQml(QStringLiteral("first-frame.qml"));
    QTRY_VERIFY(part(variable, QStringLiteral("userMade")));

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page;
}

void WidgetViewsTest::aPictureAloneMakesWhatItShows_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("items");
    // Its image with the double tap's area, and the album button: its square, the grid of its
    // four squares and its press area.
    QTest::newRow("in editing: the picture and the album button") << true << 9;
    // And the pinch that opens the zoom.
    QTest::newRow("in play: and the pinch") << false << 10;
}

// A gallery of one picture, as a drop of many pictures makes hundreds of them, makes its
// picture and what its settings show around it: no list of one, and no loader, repeater or part
// for what it does not show. Each of them cost every picture block of the page more than the
// picture's own item.
void WidgetViewsTest::aPictureAloneMakesWhatItShows()
{
    QFETCH(bool, editing);
    QFETCH(int, items);
    auto* page = new CPage(QStringLiteral("One picture"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    auto* block = new CBlock(CBlock::DelegateGallery, page);
    block->setGeometry(QRectF(0.1, 0.1, 0.3, 0.3));
    block->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Red"), QStringLiteral("red.png"));
    QString error;
    std::unique_ptr<QQuickItem> root = pageScene(editing, QStringLiteral("onepicture.qml"), &error);
    QVERIFY2(root, qPrintable(error));
    root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
    const auto gallery = [&] { return TestHelpers::findItem(root.get(), QStringLiteral("galleryContent")); };
    QTRY_VERIFY(gallery());
    QQuickItem* image = TestHelpers::findItem(gallery(), QStringLiteral("galleryImage"));
    QTRY_VERIFY(image && image->property("status").toInt() == 1);
    QVERIFY(image->isVisible());
    QList<QQuickItem*> made;
    QList<QQuickItem*> next = gallery()->childItems();
    while (!next.isEmpty()) {
        QQuickItem* item = next.takeFirst();
        made << item;
        next << item->childItems();
    }
    QStringList kinds;
    for (const QQuickItem* item : made)
        kinds << QString::fromLatin1(item->metaObject()->className());
    QVERIFY2(made.size() <= items, qPrintable(kinds.join(QLatin1String(", "))));
    for (const QQuickItem* item : made)
        for (const char* idle : {"QQuickFlickable", "QQuickLoader", "QQuickRepeater"})
            QVERIFY2(!item->inherits(idle), qPrintable(kinds.join(QLatin1String(", "))));

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page;
}

// A view rests, and a kiosk's window may stop drawing, once what it reads in the background is
// in: until then the frame that shows it is still to come. A camera's photo takes longer to read
// than the window takes to draw the page without it, as a thumbnail or an animation's next frame
// too beside a small picture shown at once; a sound's length, which the panel shows, is known
// once its player has read it.
void WidgetViewsTest::aViewDecodesItsPicturesAtTheSizeShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("picture");
    QTest::newRow("a gallery's picture") << int(CBlock::DelegateGallery) << "galleryContent" << "galleryImage";
    QTest::newRow("a diorama's ground") << int(CBlock::DelegateDiorama) << "dioramaContent" << "dioramaBackground";
    QTest::newRow("a diorama's pin") << int(CBlock::DelegateDiorama) << "dioramaContent" << "dioramaPinPicture";
}

// A camera's photo read whole is tens of megabytes for a block the screen shows at a fraction
// of it: a view decodes it at what the screen shows of it (within the decode size's steps).
void WidgetViewsTest::aViewDecodesItsPicturesAtTheSizeShown()
{
    QFETCH(int, kind);
    QFETCH(QString, view);
    QFETCH(QString, picture);
    const QSize photoSize(4000, 3000);
    QImage photo(photoSize, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(WidgetsFixture::media(m_project, QStringLiteral("ground.png"))));
    auto* page = new CPage(QStringLiteral("A photo"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
    block->setGeometry(QRectF(0.1, 0.1, 0.6, 0.6));
    if (kind == CBlock::DelegateDiorama) {
        QVERIFY(block->delegate()->setProperty("backgroundImage", QStringLiteral("ground.png")));
        block->processor()->mapModel()->addData(0.5, 0.5, QStringLiteral("1"), QStringLiteral("Pin"),
                                                QStringLiteral("ground.png"));
    } else {
        block->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Photo"), QStringLiteral("ground.png"));
    }
    QString error;
    std::unique_ptr<QQuickItem> root = pageScene(false, QStringLiteral("aground.qml"), &error);
    QVERIFY2(root, qPrintable(error));
    root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
    QQuickItem* content = nullptr;
    QQuickItem* image = nullptr;
    QTRY_VERIFY([&] {
        content = TestHelpers::findItem(root.get(), view);
        image = content ? TestHelpers::findItem(content, picture) : nullptr;
        return image && image->property("status").toInt() == 1;
    }());
    const double scale = content->property("viewScale").toDouble();
    QVERIFY(scale > 0);
    // The decode size's step, an eighth of an octave.
    const double step = 1.0905;
    const QSizeF decoded(image->implicitWidth(), image->implicitHeight());
    const QSizeF shown(image->width() * scale, image->height() * scale);
    QVERIFY(!shown.isEmpty());
    QVERIFY2(decoded.width() <= step * shown.width() + 1 && decoded.height() <= step * shown.height() + 1
                 && decoded.width() < photoSize.width(),
             qPrintable(QStringLiteral("decoded %1 x %2 for a picture shown at %3 x %4")
                            .arg(decoded.width())
                            .arg(decoded.height())
                            .arg(shown.width())
                            .arg(shown.height())));

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page;
}

void WidgetViewsTest::aPageShownAgainDecodesItsPicturesOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("picture");
    const QString ground = QStringLiteral("ground.png");
    QTest::newRow("a diorama's ground") << int(CBlock::DelegateDiorama) << QVariantMap{{"backgroundImage", ground}}
                                        << "dioramaContent" << "dioramaBackground";
    QTest::newRow("a gallery's picture") << int(CBlock::DelegateGallery) << QVariantMap() << "galleryContent"
                                         << "galleryImage";
    QTest::newRow("an animation's frame")
        << int(CBlock::DelegateAnimation) << QVariantMap{{"imagesList", ground}, {"autoplay", false}}
        << "animationContent" << "animationFrame";
    QTest::newRow("an image button's picture")
        << int(CBlock::DelegateControls) << QVariantMap{{"controlType", 10}, {"buttonImage", ground}}
        << "controlsContent" << "controlImageButtonPicture";
}

// A kiosk turns through its pages for days: a page shown again takes its pictures as they were
// decoded at its first visit, though its views went with the page and Qt's own cache let the
// pictures go (it keeps little of what nobody shows). A picture whose file changed is read anew.
void WidgetViewsTest::aPageShownAgainDecodesItsPicturesOnce()
{
    QFETCH(int, kind);
    QFETCH(QVariantMap, settings);
    QFETCH(QString, view);
    QFETCH(QString, picture);
    const QString file = WidgetsFixture::media(m_project, QStringLiteral("ground.png"));
    QImage photo(1600, 1200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QVERIFY(photo.save(file));
    auto* page = new CPage(QStringLiteral("A photo"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
    block->setGeometry(QRectF(0.1, 0.1, 0.6, 0.6));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        QVERIFY(block->delegate()->setProperty(qPrintable(it.key()), it.value()));
    if (kind == CBlock::DelegateGallery)
        block->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Photo"), QStringLiteral("ground.png"));
    // The pictures decoded for a visit of the page, once it rests with its picture shown; Qt's
    // cache of pictures nobody shows holds none of it.
    const auto visit = [&](int* decoded) {
        CMemoryRelease::purgeScenePictures();
        const int before = CPictureStore::reads();
        QString error;
        std::unique_ptr<QQuickItem> root = pageScene(false, QStringLiteral("revisit.qml"), &error);
        QVERIFY2(root, qPrintable(error));
        root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
        QTRY_VERIFY([&] {
            QQuickItem* content = TestHelpers::findItem(root.get(), view);
            QQuickItem* image = content ? TestHelpers::findItem(content, picture) : nullptr;
            return image && image->property("status").toInt() == 1 && content->property("resting").toBool();
        }());
        *decoded = CPictureStore::reads() - before;
        root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // A first visit decodes the picture at least once: on a busy machine the page's scale may
    // settle after a first size was asked for, and the picture comes at both. What it decoded
    // stays: the visit after it decodes nothing.
    int decoded = -1;
    visit(&decoded);
    QVERIFY2(decoded >= 1, qPrintable(QString::number(decoded)));
    visit(&decoded);
    QCOMPARE(decoded, 0);
    // Written anew, as an author replacing the photo does: same size, later time.
    photo.fill(Qt::darkMagenta);
    QVERIFY(photo.save(file));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadWrite)
            && written.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    written.close();
    visit(&decoded);
    QVERIFY2(decoded >= 1, qPrintable(QString::number(decoded)));
    delete page;
}

void WidgetViewsTest::aViewRestsOnceWhatItReadsIsIn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("view");
    // The item or object that reads, and its status while it reads and once it has read.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("read");
    // QQuickImage's Loading and Ready; QMediaPlayer's LoadingMedia and LoadedMedia.
    QTest::newRow("a gallery's picture") << int(CBlock::DelegateGallery) << QStringList{QStringLiteral("camera.png")}
                                         << "galleryContent" << "galleryImage" << 2 << 1;
    QTest::newRow("a gallery's thumbnail of the next")
        << int(CBlock::DelegateGallery) << QStringList{QStringLiteral("red.png"), QStringLiteral("camera.png")}
        << "galleryContent" << "galleryThumbnail_1" << 2 << 1;
    QTest::newRow("an animation's next frame")
        << int(CBlock::DelegateAnimation) << QStringList{QStringLiteral("red.png"), QStringLiteral("film.png")}
        << "animationContent" << "animationFrame_1" << 2 << 1;
    QTest::newRow("an audio's sound") << int(CBlock::DelegateAudio) << QStringList{QStringLiteral("sound.ogg")}
                                      << "audioContent" << "audioPlayer" << 2 << 3;
}

void WidgetViewsTest::aViewRestsOnceWhatItReadsIsIn()
{
    QFETCH(int, kind);
    QFETCH(QStringList, files);
    QFETCH(QString, view);
    QFETCH(QString, reader);
    QFETCH(int, reading);
    QFETCH(int, read);
    // A picture read once is kept at its size: each view reads a photo of its own.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    for (const char* name : {"camera.png", "film.png"})
        QVERIFY(photo.save(WidgetsFixture::media(m_project, QLatin1String(name))));
    const QString sound = TestClip::writeMedia(WidgetsFixture::media(m_project, QStringLiteral("sound.ogg")),
                                               QStringLiteral("sine=frequency=440:duration=2"),
                                               QStringLiteral("libvorbis"));
    QVERIFY2(sound.isEmpty(), qPrintable(sound));
    auto* page = new CPage(QStringLiteral("A photo"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
    block->setGeometry(QRectF(0.1, 0.1, 0.6, 0.6));
    if (kind == CBlock::DelegateAudio)
        QVERIFY(block->delegate()->setProperty("audioFile", files.first()));
    else if (kind == CBlock::DelegateAnimation)
        // At rest on its first frame: one that plays draws at every step.
        QVERIFY(block->delegate()->setProperty("imagesList", files.join(QLatin1Char('\n')))
                && block->delegate()->setProperty("autoplay", false));
    else
        for (const QString& file : qAsConst(files))
            block->processor()->mapModel()->addData(0, 0, QString(), QStringLiteral("Photo"), file);
    QString error;
    std::unique_ptr<QQuickItem> root = pageScene(false, QStringLiteral("aphoto.qml"), &error);
    QVERIFY2(root, qPrintable(error));
    root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
    // Looked at on every turn of the event loop from the view's making to what it read shown.
    int turnsReading = 0;
    int restingWhileReading = 0;
    QQuickItem* content = nullptr;
    QObject* watched = nullptr;
    QTRY_VERIFY([&] {
        content = TestHelpers::findItem(root.get(), view);
        // A picture is an item of the view; its media player an object of it.
        QObject* item = content ? TestHelpers::findItem(content, reader) : nullptr;
        watched = item || !content ? item : content->findChild<QObject*>(reader);
        if (!watched)
            return false;
        const int status = watched->property("status").toInt();
        turnsReading += status == reading ? 1 : 0;
        restingWhileReading += status == reading && content->property("resting").toBool() ? 1 : 0;
        return status == read;
    }());
    QVERIFY2(turnsReading > 0, "the file is read in the background");
    QCOMPARE(restingWhileReading, 0);
    QVERIFY(content->property("resting").toBool());

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page;
}

// A video's streaming thread waits one second for the window's thread to set up its surface,
// from the moment the player has its file. So no player takes its file in the turn that builds
// its page, however many items that turn makes, nor before the page's web views are made (the
// first starts the web engine), nor before the window has drawn the page so made (its first
// frame of web views is a heavy one); and the web views, which take a while each to make, come
// one per turn of the event loop.
void WidgetViewsTest::costlyStartsTakeTurnsAfterThePageIsBuilt_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("in editing") << true;
    QTest::newRow("in play") << false;
}

void WidgetViewsTest::costlyStartsTakeTurnsAfterThePageIsBuilt()
{
    QFETCH(bool, editing);
    auto* page = new CPage(QStringLiteral("Costly starts"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    const auto add = [&](int kind, int place) {
        auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
        block->setGeometry(QRectF((place % 8) * 0.125, (place / 8) * 0.125, 0.1, 0.1));
        return WidgetsFixture::configure(block) ? block : nullptr;
    };
    QVERIFY(add(CBlock::DelegateVideo, 0));
    const int webBlocks = 3;
    for (int i = 1; i <= webBlocks; ++i) {
        CBlock* web = add(CBlock::DelegateWeb, i);
        QVERIFY(web);
        // Without its snapshot the block shows its page in editing too.
        QVERIFY(web->delegate()->QObject::setProperty("snapshot", QString()));
    }
    for (int i = webBlocks + 1; i < 48; ++i)
        QVERIFY(add(i % 2 == 0 ? CBlock::DelegateArticle : CBlock::DelegateGallery, i));

    QString error;
    std::unique_ptr<QQuickItem> root = pageScene(editing, QStringLiteral("costlystarts.qml"), &error);
    QVERIFY2(root, qPrintable(error));
    const auto videoView = [&] { return TestHelpers::findItem(root.get(), QStringLiteral("videoContent")); };
    const auto player = [&]() -> QObject* {
        QQuickItem* view = videoView();
        return view ? view->findChild<QObject*>(QStringLiteral("videoPlayer")) : nullptr;
    };
    const auto fileGiven = [&] { return player() && !player()->property("source").toUrl().isEmpty(); };
    const std::function<int(QQuickItem*)> webViewsUnder = [&](QQuickItem* item) {
        int count = item->objectName() == QLatin1String("webView") ? 1 : 0;
        for (QQuickItem* child : item->childItems())
            count += webViewsUnder(child);
        return count;
    };
    const auto webViews = [&] { return webViewsUnder(root.get()); };

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(page));
    // In editing the page's light views are made with it, the video's among them.
    QCOMPARE(player() != nullptr, editing);
    QVERIFY(!fileGiven());
    QCOMPARE(webViews(), 0);

    // From the moment the video's view is made the window draws no frame until its page is made
    // and a few turns have passed: the file waits for the frame that follows.
    FramesHeldBack heldBack;
    bool holding = false;
    int turnsSincePageMade = 0;
    const int turnsHeld = 5;
    const TestHelpers::FrameCounter frames(m_window.get());
    int framesAtRelease = -1;
    const auto release = qScopeGuard([&] { m_window->removeEventFilter(&heldBack); });
    // Something to wake each wait: nothing else comes while the frames are held back.
    QTimer heartbeat;
    heartbeat.start(10);

    // Turn by turn: each pass over the posted events is one turn.
    QDeadlineTimer deadline(30000);
    int made = 0;
    while (made < webBlocks || !fileGiven()) {
        QVERIFY2(!deadline.hasExpired(), qPrintable(QStringLiteral("%1 web views, the video's file given: %2")
                                                        .arg(made)
                                                        .arg(fileGiven())));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const int now = webViews();
        QVERIFY2(now - made <= 1, qPrintable(QStringLiteral("%1 web views made in one turn").arg(now - made)));
        made = now;
        if (!holding && videoView() && !videoView()->property("pageMade").toBool()) {
            m_window->installEventFilter(&heldBack);
            holding = true;
        }
        if (holding && framesAtRelease < 0 && videoView()->property("pageMade").toBool()
            && ++turnsSincePageMade > turnsHeld) {
            m_window->removeEventFilter(&heldBack);
            framesAtRelease = frames.count();
            m_window->update();
        }
        if (fileGiven()) {
            QCOMPARE(made, webBlocks);
            QVERIFY2(holding, "the page was made in the turn that made the video's view");
            QVERIFY2(framesAtRelease >= 0, "the file was given with no frame drawn since the page was made");
            QVERIFY2(frames.count() > framesAtRelease, "the file was given before the window drew the page");
        }
    }
    QCOMPARE(player()->property("source").toUrl().toLocalFile(), media(QStringLiteral("clip.ogv")));

    root->setProperty("shownPage", QVariant::fromValue<QObject*>(nullptr));
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete page;
}

// What the views wrote in play (a selected row's text, a selected date, a page count) is no
// author setting: a save keeps none of it.
void WidgetViewsTest::readoutsAreNotSaved()
{
    QCOMPARE(m_blocks[13]->delegate()->QObject::property("currentTableText").toString(), QStringLiteral("Bob"));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QCOMPARE(m_blocks[15]->delegate()->QObject::property("selectedDate").toString(), today);
    bool ok = false;
    const QByteArray saved = CModelWriter::write(m_project, false, &ok);
    QVERIFY(ok);
    QVERIFY(saved.contains("Every widget kind"));
    QVERIFY(!saved.contains("Bob"));
    QVERIFY(!saved.contains(today.toUtf8()));
    QVERIFY(!saved.contains("pdfPageCount"));
    QVERIFY(!saved.contains("Deutschland"));
}

int main(int argc, char** argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    WidgetViewsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetviews.moc"

