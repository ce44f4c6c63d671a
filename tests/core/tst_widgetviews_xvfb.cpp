#include "CCacheFolders.h"
#include "CContentController.h"
#include "CProject.h"
#include "LoopbackHttp.h"
#include "LoopbackTiles.h"
#include "LoopbackVideoPlayer.h"
#include "TestHelpers.h"
#include "WidgetsFixture.h"
#include "WindowCloser.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <QtWebEngine>
#include <atomic>
#include <functional>
#include <memory>

namespace {

const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// The live view's page in editing, as the editor's scene holds it.
const char kEditingScene[] = "import QtQuick 2.15\n"
                             "import \"views\"\n"
                             "PageView { width: 1200; height: 900; page: scene.currentPage; editing: true }\n";

// The live view's page in the editor's play mode, drawn at the view's zoom as the editor does.
const char kPlayingScene[] = "import QtQuick 2.15\n"
                             "import \"views\"\n"
                             "Item {\n"
                             "    width: 1200; height: 900\n"
                             "    PageView {\n"
                             "        width: 1500; height: 1125; scale: 0.8; transformOrigin: Item.TopLeft\n"
                             "        page: scene.currentPage; editing: false; viewScale: 0.8\n"
                             "    }\n"
                             "}\n";

// The live view's page switched between play and editing, as the editor's Play and Stop do.
const char kSwitchingScene[] = "import QtQuick 2.15\n"
                               "import \"views\"\n"
                               "Item {\n"
                               "    property bool editing: false\n"
                               "    width: 1200; height: 900\n"
                               "    PageView {\n"
                               "        width: 1500; height: 1125; scale: 0.8; transformOrigin: Item.TopLeft\n"
                               "        page: scene.currentPage; editing: parent.editing; viewScale: 0.8\n"
                               "    }\n"
                               "}\n";

// A 3D model's scene alone, made when `shown` turns true.
const char kModelScene[] = "import QtQuick 2.15\n"
                           "Item {\n"
                           "    property bool shown: false\n"
                           "    width: 400; height: 300\n"
                           "    Loader { anchors.fill: parent; active: parent.shown; source: \"Model3DScene.qml\" }\n"
                           "}\n";

// What Qt's video sink prints when this thread did not set up the video's surface within a
// second of the first frame's format.
const char kSurfaceRefused[] = "Failed to start video surface due to main thread blocked.";
std::atomic<bool> g_surfaceRefused{false};
QtMessageHandler g_priorHandler = nullptr;

void surfaceRefusedHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String(kSurfaceRefused))
        g_surfaceRefused = true;
    if (g_priorHandler)
        g_priorHandler(type, context, message);
}

} // namespace

// Watches a video's player: holds this thread, once, as soon as the player turns to loading
// its file, until the video's sink has given up waiting for it.
class PlayerWatch : public QObject
{
    Q_OBJECT

public:
    bool held = false;

public slots:
    void statusChanged()
    {
        // MediaPlayer.Loading; held from the next pass over the posted events, once the player
        // has handed the file to its pipeline.
        if (held || sender()->property("status").toInt() != 2)
            return;
        held = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                QDeadlineTimer deadline(20000);
                while (!g_surfaceRefused && !deadline.hasExpired())
                    QThread::msleep(10);
            },
            Qt::QueuedConnection);
    }
};

// The page's video block in a scene of its own, editing or playing (the scene's `editing`),
// 1200 x 900, not yet shown; the block's parts are looked up each time, since a view made for
// editing may be made again for play.
class VideoScene
{
public:
    VideoScene(QQmlEngine* engine, const QByteArray& scene, const QString& url, bool editing, unsigned int block)
        : view(engine, nullptr), m_closer(&view), m_component(engine),
          m_name(QStringLiteral("pageItem_%1").arg(block))
    {
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1200, 900);
        m_component.setData(scene, QUrl(url));
        root = qobject_cast<QQuickItem*>(m_component.createWithInitialProperties({{QStringLiteral("editing"), editing}}));
        if (root)
            view.setContent(QUrl(), &m_component, root);
    }
    QString error() const { return m_component.errorString(); }
    QQuickItem* find(const QString& objectName) const
    {
        QQuickItem* item = TestHelpers::findItem(view.rootObject(), m_name);
        return item ? TestHelpers::findItem(item, objectName) : nullptr;
    }
    QObject* player() const
    {
        QQuickItem* content = find(QStringLiteral("videoContent"));
        return content ? content->findChild<QObject*>(QStringLiteral("videoPlayer")) : nullptr;
    }
    // The position while the player plays, -1 otherwise.
    int playingAt() const
    {
        QObject* shown = player();
        return shown && shown->property("playbackState").toInt() == 1 ? shown->property("position").toInt() : -1;
    }

    QQuickView view;
    QQuickItem* root = nullptr;

private:
    const WindowCloser m_closer;
    QQmlComponent m_component;
    const QString m_name;
};

// A page holding every widget kind, drawn with the OpenGL scene graph under Xvfb in the player
// and in editing; a screenshot of each lands in the artefacts' "widgets" folder.
class WidgetViewsXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void playerDrawsEveryKind();
    void editingDrawsEveryKind();
    void settingsAsSeen();
    void videoShowsItsPoster();
    void videoWithAStillLoadsForPlay();
    void videoStartsAgainAfterTheWindowWasHeld_data();
    void videoStartsAgainAfterTheWindowWasHeld();
    void sceneClosedAfterItsFirstFrame();
    void mapZoomDrawsEachLevel_data();
    void mapZoomDrawsEachLevel();
    void mapPlayEndsAtTheAuthorsView();
    void webAddressesAsTyped_data();
    void webAddressesAsTyped();

private:
    // Shows the player's scene in `view`, 1200 x 900, once exposed.
    void showPlayer(QQuickView* view);
    // Waits until no heavy view of the page is still loading.
    void settle(QQuickView* view);
    QRect blockRect(QQuickView* view, int kind) const;
    void save(const QImage& image, const QString& name) const;

    // The web video block's player service, on this computer.
    LoopbackVideoPlayer m_videoService{"abcdefghijk"};
    CContentController* m_controller = nullptr;
    CPage* m_page = nullptr;
    QHash<int, CBlock*> m_blocks;
    QString m_artefacts;
};

void WidgetViewsXvfbTest::showPlayer(QQuickView* view)
{
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1200, 900);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    QCOMPARE(view->status(), QQuickView::Ready);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void WidgetViewsXvfbTest::initTestCase()
{
    QVERIFY(g_webEngine);
    QVERIFY(m_videoService.isListening());
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", m_videoService.url().toUtf8());
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    QVERIFY(WidgetsFixture::build(m_controller->project(), &m_page, &m_blocks));
    m_controller->setCurrentPageNumber(1, false);
    m_artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath()) + QStringLiteral("/widgets");
    QVERIFY(QDir().mkpath(m_artefacts));
}

void WidgetViewsXvfbTest::settle(QQuickView* view)
{
    QTRY_COMPARE_WITH_TIMEOUT(TestHelpers::busyFrames(view->rootObject()), 0, 30000);
}

// The colour at a point of the window once it shows it (images load asynchronously).
#define QTRY_COLOUR_AT(view, point, colour) \
    QTRY_COMPARE_WITH_TIMEOUT((view).grabWindow().pixelColor(point), QColor(colour), 10000)

QRect WidgetViewsXvfbTest::blockRect(QQuickView* view, int kind) const
{
    QQuickItem* item = TestHelpers::findItem(view->rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[kind]->id()));
    if (!item)
        return {};
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

void WidgetViewsXvfbTest::save(const QImage& image, const QString& name) const
{
    QVERIFY(image.save(m_artefacts + QLatin1Char('/') + name + QStringLiteral(".png")));
}

void WidgetViewsXvfbTest::playerDrawsEveryKind()
{
    // The cube's faces turned away from the camera are culled: it still stands out of the page.
    QVERIFY(m_blocks[11]->delegate()->QObject::setProperty("cullBack", true));
    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    showPlayer(&view);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[0]->id())));
    settle(&view);
    if (QTest::currentTestFailed())
        return;
    const QImage shot = view.grabWindow();
    save(shot, QStringLiteral("player"));
    QVERIFY(!TestHelpers::findItem(view.rootObject(), QStringLiteral("placeholder")));
    QVERIFY(!TestHelpers::findItem(view.rootObject(), QStringLiteral("variableChip")));

    const QColor background = shot.pixelColor(blockRect(&view, 0).topLeft() + QPoint(-2, -2));
    for (int kind = 0; kind <= 26; ++kind) {
        const QRect rect = blockRect(&view, kind);
        QVERIFY(!rect.isEmpty());
        save(shot.copy(rect), QStringLiteral("kind-%1").arg(kind, 2, 10, QLatin1Char('0')));
        // The non-visual kinds leave the page as it is.
        if (kind >= 19)
            QCOMPARE(shot.pixelColor(rect.center()), background);
    }
    // Known colours: the gallery's first image, the web video's player, the PDF's first page
    // image, the diorama's background beside its pin; the 3D cube stands out of the page.
    QTRY_COLOUR_AT(view, blockRect(&view, 1).center(), Qt::red);
    // The web video's player, served on this computer, answers at once; only a web engine slower
    // to start than the view's own ten seconds (the sanitized build on a busy machine) leaves the
    // view's card saying the service is out of reach.
    QQuickItem* video = TestHelpers::findItem(
        TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[4]->id())),
        QStringLiteral("youtubeContent"));
    QVERIFY(video);
    QTRY_VERIFY_WITH_TIMEOUT(video->property("unreachable").toBool()
                                 || view.grabWindow().pixelColor(blockRect(&view, 4).center())
                                        == QColor(LoopbackVideoPlayer::colour()),
                             30000);
    QTRY_COLOUR_AT(view, blockRect(&view, 9).center(), Qt::red);
    QTRY_COLOUR_AT(view, blockRect(&view, 10).topLeft() + QPoint(4, 4), Qt::green);
    // The diorama's pin shows its text on its label, white on the green background.
    QQuickItem* label = TestHelpers::findItem(
        TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[10]->id())),
        QStringLiteral("dioramaLabel"));
    QVERIFY(label && label->isVisible());
    QTRY_COLOUR_AT(view, label->mapToScene(QPointF(3, 3)).toPoint(), Qt::white);
    QQuickItem* model3d = TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[11]->id()));
    QVERIFY(!TestHelpers::findItem(model3d, QStringLiteral("model3dFrame"))->isVisible());
    QVERIFY(TestHelpers::findItem(model3d, QStringLiteral("model3dScene")));
    QVERIFY(shot.pixelColor(blockRect(&view, 11).center()) != background);
}

void WidgetViewsXvfbTest::editingDrawsEveryKind()
{
    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    QQmlComponent component(m_controller->qmlEngine());
    component.setData(kEditingScene, QUrl(QStringLiteral("qrc:/qml/widgetviews_xvfb.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    view.resize(1200, 900);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    settle(&view);
    if (QTest::currentTestFailed())
        return;
    const QImage shot = view.grabWindow();
    save(shot, QStringLiteral("editor"));
    QVERIFY(!TestHelpers::findItem(view.rootObject(), QStringLiteral("placeholder")));
    // A chip for each non-visual kind; the web block on its snapshot; no device opened.
    for (int kind = 19; kind <= 26; ++kind) {
        QQuickItem* itemView = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks[kind]->id()));
        QVERIFY(TestHelpers::findItem(itemView, QStringLiteral("variableChip")));
    }
    QTRY_COLOUR_AT(view, blockRect(&view, 3).center(), Qt::blue);
    // The diorama's pin shows its text while editing too.
    QQuickItem* label = TestHelpers::findItem(
        TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks[10]->id())), QStringLiteral("dioramaLabel"));
    QVERIFY(label && label->isVisible());
    QTRY_COLOUR_AT(view, label->mapToScene(QPointF(3, 3)).toPoint(), Qt::white);
    QVERIFY(!TestHelpers::findItem(root, QStringLiteral("cameraOutput")));
    QVERIFY(!TestHelpers::findItem(root, QStringLiteral("audioRecorder")));
}

// Settings as a person sees them in the player: the gallery's album at start (its images in a
// grid), the calendar's week numbers, a one-line text drawn as tall as its line; and the 3D
// model's move locks. (Only the first 3D scene of the process draws under Xvfb here, so the
// culled cube is looked at in the player's test.)
void WidgetViewsXvfbTest::settingsAsSeen()
{
    const std::pair<int, QVariantMap> settings[] = {
        {1, {{"enableGridView", true}, {"albumOnStart", true}}},
        {15, {{"weekNumbersVisible", true}}},
        {0, {{"autoHeight", true}}},
    };
    for (const auto& [kind, values] : settings) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY(m_blocks[kind]->delegate()->QObject::setProperty(qPrintable(it.key()), it.value()));
    }
    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    showPlayer(&view);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* root = view.rootObject();
    QTRY_VERIFY(TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks[1]->id())));
    settle(&view);
    if (QTest::currentTestFailed())
        return;
    QQuickItem* gallery = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks[1]->id()));
    QTRY_VERIFY(TestHelpers::findItem(gallery, QStringLiteral("galleryAlbumImage_1")));
    QQuickItem* second = TestHelpers::findItem(gallery, QStringLiteral("galleryAlbumImage_1"));
    const QPoint secondCentre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint();
    QTRY_COLOUR_AT(view, secondCentre, Qt::green);
    QVERIFY(TestHelpers::findItem(root, QStringLiteral("calendarWeekNumbers"))->isVisible());
    QTRY_VERIFY(blockRect(&view, 0).height() < blockRect(&view, 6).height() / 2);
    const QImage shot = view.grabWindow();
    save(shot, QStringLiteral("settings"));

    // A right-button drag moves the model across, each axis as its move lock allows.
    QQuickItem* model3d = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks[11]->id()));
    QQuickItem* model = TestHelpers::findItem(model3d, QStringLiteral("model3dScene"));
    const QPoint centre = blockRect(&view, 11).center();
    const auto dragBy = [&](const QPoint& offset) {
        QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, centre);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(&view, centre + offset * step / 4);
        QTest::mouseRelease(&view, Qt::RightButton, Qt::NoModifier, centre + offset);
    };
    const qreal startX = model->property("px").toReal();
    dragBy(QPoint(40, 0));
    QTRY_VERIFY(model->property("px").toReal() > startX + 1);
    QVERIFY(m_blocks[11]->delegate()->QObject::setProperty("xLockMove", true));
    const qreal lockedX = model->property("px").toReal();
    const qreal startY = model->property("py").toReal();
    dragBy(QPoint(40, -40));
    QTRY_VERIFY(model->property("py").toReal() > startY + 1);
    QCOMPARE(model->property("px").toReal(), lockedX);
}

// The still the import took of a video (its media name followed by ".jpeg") stands for it while
// editing and in the player until it plays, and when the reader plays a file this machine cannot
// play (here: it is missing), it stays with the reason over it instead of an empty frame.
void WidgetViewsXvfbTest::videoShowsItsPoster()
{
    CBlock* block = m_blocks[6];
    const QString file = block->processor()->mapModel()->item(0).file;
    const QString poster = WidgetsFixture::media(m_controller->project(), file + QStringLiteral(".jpeg"));
    QImage still(64, 48, QImage::Format_RGB32);
    still.fill(Qt::magenta);
    QVERIFY(still.save(poster, "JPEG"));
    const auto removePoster = qScopeGuard([&poster] { QFile::remove(poster); });
    const auto nearMagenta = [](const QColor& c) { return c.red() > 220 && c.green() < 40 && c.blue() > 220; };
    const auto itemOf = [this, block](QQuickView& view) {
        return TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(block->id()));
    };

    {
        QQuickView view(m_controller->qmlEngine(), nullptr);
        const WindowCloser closer(&view);
        QQmlComponent component(m_controller->qmlEngine());
        component.setData(kEditingScene, QUrl(QStringLiteral("qrc:/qml/widgetviews_xvfb.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.resize(1200, 900);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle(&view);
        QTRY_VERIFY_WITH_TIMEOUT(nearMagenta(view.grabWindow().pixelColor(blockRect(&view, 6).center())), 10000);
        save(view.grabWindow().copy(blockRect(&view, 6)), QStringLiteral("video-poster-editing"));
    }

    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    showPlayer(&view);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(itemOf(view));
    settle(&view);
    QTRY_VERIFY_WITH_TIMEOUT(nearMagenta(view.grabWindow().pixelColor(blockRect(&view, 6).center())), 10000);
    // Not played yet, nor to be played by itself: nothing is loaded.
    QQuickItem* content = TestHelpers::findItem(itemOf(view), QStringLiteral("videoContent"));
    QCOMPARE(content->findChild<QObject*>(QStringLiteral("videoPlayer"))->property("source").toUrl(), QUrl());
    // Its length is not known before it loads: the bar does not call it 0:00.
    QCOMPARE(TestHelpers::findItem(content, QStringLiteral("timeText"))->property("text").toString(), QStringLiteral("0:00"));
    QVERIFY(QMetaObject::invokeMethod(content, "play"));
    const auto reason = [&] { return TestHelpers::findItem(itemOf(view), QStringLiteral("videoReason")); };
    QTRY_VERIFY_WITH_TIMEOUT(reason() && reason()->isVisible(), 15000);
    QVERIFY(!TestHelpers::findItem(itemOf(view), QStringLiteral("videoReasonText"))->property("text").toString().isEmpty());
    QVERIFY(!TestHelpers::findItem(itemOf(view), QStringLiteral("videoCard"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(nearMagenta(view.grabWindow().pixelColor(blockRect(&view, 6).center())), 10000);
    save(view.grabWindow().copy(blockRect(&view, 6)), QStringLiteral("video-poster-player"));
}

// While editing, a video with its still shows the still and loads nothing: no pipeline whose
// streaming thread waits for the window's thread. Play loads it, and Autoplay starts it.
void WidgetViewsXvfbTest::videoWithAStillLoadsForPlay()
{
    CBlock* block = m_blocks[6];
    const QString clip = QStringLiteral("still.ogv");
    const QString written = WidgetsFixture::writeClip(m_controller->project(), clip);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    const QString poster = WidgetsFixture::media(m_controller->project(), clip + QStringLiteral(".jpeg"));
    QImage still(64, 48, QImage::Format_RGB32);
    still.fill(Qt::magenta);
    QVERIFY(still.save(poster, "JPEG"));
    CGenericMapModel* points = block->processor()->mapModel();
    const QString before = points->item(0).file;
    points->setItemFile(0, clip);
    QVERIFY(block->delegate()->QObject::setProperty("autoplay", true));
    const auto restore = qScopeGuard([&] {
        points->setItemFile(0, before);
        block->delegate()->QObject::setProperty("autoplay", false);
        QFile::remove(poster);
    });

    VideoScene scene(m_controller->qmlEngine(), kSwitchingScene, QStringLiteral("qrc:/qml/videostill_xvfb.qml"), true,
                     block->id());
    QVERIFY2(scene.root, qPrintable(scene.error()));
    QQuickView& view = scene.view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    settle(&view);
    const auto find = [&](const QString& objectName) { return scene.find(objectName); };
    QTRY_VERIFY(find(QStringLiteral("videoContent")) && find(QStringLiteral("videoContent"))->property("pageMade").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(find(QStringLiteral("videoPoster"))->isVisible(), 10000);
    // The page made, the window draws on and the turns go by: the file would have come by now.
    for (int frame = 0; frame < 3; ++frame)
        QVERIFY(TestHelpers::nextFrame(&view));
    QTest::qWait(100);
    QCOMPARE(scene.player()->property("source").toUrl(), QUrl());
    QCOMPARE(scene.player()->property("status").toInt(), 1); // MediaPlayer.NoMedia
    const auto nearMagenta = [](const QColor& c) { return c.red() > 220 && c.green() < 40 && c.blue() > 220; };
    const QRect rect = blockRect(&view, 6);
    QTRY_VERIFY_WITH_TIMEOUT(nearMagenta(view.grabWindow().pixelColor(rect.center())), 10000);
    save(view.grabWindow().copy(rect), QStringLiteral("video-still-editing"));

    QVERIFY(scene.root->setProperty("editing", false));
    QTRY_VERIFY_WITH_TIMEOUT(scene.playingAt() > 0, 15000);
    QVERIFY(!find(QStringLiteral("videoPoster"))->isVisible());
    QVERIFY(!find(QStringLiteral("videoReason"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!nearMagenta(view.grabWindow().pixelColor(rect.center())), 10000);
    save(view.grabWindow().copy(rect), QStringLiteral("video-still-played"));
}

// A window's thread held past the second the video's sink waits for it, right as the player
// loads its file (a busy machine drawing a heavy frame does so now and then): the sink gives up
// on that start, and the view ends up with its video ready (its first frame, without playing it)
// and played when asked, never with its reason.
void WidgetViewsXvfbTest::videoStartsAgainAfterTheWindowWasHeld_data()
{
    QTest::addColumn<bool>("editing");
    QTest::newRow("in editing, without a still") << true;
    QTest::newRow("in play, started by the reader") << false;
}

void WidgetViewsXvfbTest::videoStartsAgainAfterTheWindowWasHeld()
{
    QFETCH(bool, editing);
    CBlock* block = m_blocks[6];
    const QString clip = QStringLiteral("held.ogv");
    const QString written = WidgetsFixture::writeClip(m_controller->project(), clip);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    CGenericMapModel* points = block->processor()->mapModel();
    const QString before = points->item(0).file;
    points->setItemFile(0, clip);
    g_surfaceRefused = false;
    g_priorHandler = qInstallMessageHandler(surfaceRefusedHandler);
    const auto restore = qScopeGuard([&] {
        qInstallMessageHandler(g_priorHandler);
        points->setItemFile(0, before);
    });
    // Provoked here: the sink says so once.
    QTest::ignoreMessage(QtWarningMsg, kSurfaceRefused);

    VideoScene scene(m_controller->qmlEngine(), kSwitchingScene, QStringLiteral("qrc:/qml/videoheld_xvfb.qml"), editing,
                     block->id());
    QVERIFY2(scene.root, qPrintable(scene.error()));
    QQuickView& view = scene.view;
    const auto find = [&](const QString& objectName) { return scene.find(objectName); };
    const auto player = [&] { return scene.player(); };

    // Turn by turn until the player stands (in editing, with its page; in play, after the page's
    // first frame): its file comes turns later.
    view.show();
    QTimer heartbeat;
    heartbeat.start(10);
    QDeadlineTimer deadline(30000);
    while (!player()) {
        QVERIFY2(!deadline.hasExpired(), "no video player was made");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCOMPARE(player()->property("source").toUrl(), QUrl());
    PlayerWatch hold;
    QVERIFY(QQmlProperty(player(), QStringLiteral("status")).connectNotifySignal(&hold, SLOT(statusChanged())));
    QTRY_VERIFY_WITH_TIMEOUT(hold.held, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(g_surfaceRefused, 30000);

    // MediaPlayer.Loaded and MediaPlayer.NoError.
    QTRY_VERIFY_WITH_TIMEOUT(player()->property("status").toInt() == 3, 15000);
    QCOMPARE(player()->property("error").toInt(), 0);
    QVERIFY(!find(QStringLiteral("videoReason"))->isVisible());
    QVERIFY(!find(QStringLiteral("videoCard"))->isVisible());
    if (editing)
        return;
    QVERIFY(QMetaObject::invokeMethod(find(QStringLiteral("videoContent")), "play"));
    QTRY_VERIFY_WITH_TIMEOUT(scene.playingAt() > 0, 15000);
    QCOMPARE(player()->property("error").toInt(), 0);
    QVERIFY(!find(QStringLiteral("videoReason"))->isVisible());
    save(view.grabWindow().copy(blockRect(&view, 6)), QStringLiteral("video-held-played"));
}

// A window closed right after the first frame of its 3D scene: Qt 3D has queued a call to the
// GUI thread that still uses the scene's renderer, and the test library deletes the objects that
// wait for deletion, among them the renderer's owner, before the events queued before them.
void WidgetViewsXvfbTest::sceneClosedAfterItsFirstFrame()
{
    {
        QQuickView view(m_controller->qmlEngine(), nullptr);
        const WindowCloser closer(&view);
        QQmlComponent component(m_controller->qmlEngine());
        component.setData(kModelScene, QUrl(QStringLiteral("qrc:/qml/views/modelscene_xvfb.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(root->setProperty("shown", true));
        QVERIFY(TestHelpers::findItem(root, QStringLiteral("scene3d")));
        // The grab is the scene's first frame: no event is delivered between it and the close.
        view.grabWindow();
    }
    // The test library's step between two test functions, then the next function's events: done
    // here, so that a renderer used after its deletion crashes this test and not the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(200);
}

void WidgetViewsXvfbTest::mapZoomDrawsEachLevel_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("in the editor's play mode") << false;
    QTest::newRow("in the player's scene") << true;
}

// Zooming a tile map in with the wheel asks for the tiles of each level it reaches and draws
// them, rather than magnifying the level it started on. The wheel rests on each level until the
// level is drawn: a level the map passes through in a few turns of the event loop is not asked
// for at all once the network thread comes late, as the map takes back the requests of tiles it
// no longer shows.
void WidgetViewsXvfbTest::mapZoomDrawsEachLevel()
{
    QFETCH(bool, player);
    // Every tile comes from the service: none from the tiles an earlier map kept.
    QVERIFY(QDir(CCacheFolders::mapTilesPath()).removeRecursively());
    LoopbackTiles tiles;
    qputenv("QUILLORA_SERVICE_MAPTILES", tiles.url().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("QUILLORA_SERVICE_MAPTILES"); });
    QObject* map = m_blocks[5]->delegate();
    QVERIFY(map->setProperty("zoom", 1));
    QVERIFY(map->setProperty("lat", 10.0));
    QVERIFY(map->setProperty("lng", 10.0));

    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 900);
    if (player) {
        view.setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    } else {
        QQmlComponent component(m_controller->qmlEngine());
        component.setData(kPlayingScene, QUrl(QStringLiteral("qrc:/qml/mapzoom_xvfb.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, root);
    }
    QCOMPARE(view.status(), QQuickView::Ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto shownMap = [&]() -> QQuickItem* {
        QQuickItem* item = TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(m_blocks[5]->id()));
        return item ? TestHelpers::findItem(item, QStringLiteral("mapTiles")) : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownMap() && shownMap()->width() > 0, 15000);
    QQuickItem* tileMap = shownMap();
    const QPoint centre = tileMap->mapToScene(QPointF(tileMap->width() / 2, tileMap->height() / 2)).toPoint();
    const auto drawn = [&](int level) {
        return TestHelpers::colourDistance(view.grabWindow().pixelColor(centre), LoopbackTiles::colour(level)) < 12;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tiles.asked(1), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(drawn(1), 10000);

    // Notch by notch, as a wheel turns, up to the second level and then the third.
    for (int target = 2; target <= 3; ++target) {
        for (int notch = 0; notch < 80 && tileMap->property("zoomLevel").toReal() < target + 0.05; ++notch) {
            QWheelEvent wheel(centre, view.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&view, &wheel);
            QCoreApplication::processEvents();
        }
        const qreal level = tileMap->property("zoomLevel").toReal();
        QVERIFY2(level >= target && level < target + 0.5, qPrintable(QString::number(level)));
        QTRY_VERIFY_WITH_TIMEOUT(tiles.asked(target), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(drawn(target), 10000);
    }
    save(view.grabWindow(), player ? QStringLiteral("map-zoomed-player") : QStringLiteral("map-zoomed-editor"));
}

// The wheel of play zooms the map and moves it towards the pointer for that run only: when play
// ends the map shows the author's place and zoom again, drawn from that level's tiles, as the
// inspector shows them.
void WidgetViewsXvfbTest::mapPlayEndsAtTheAuthorsView()
{
    QVERIFY(QDir(CCacheFolders::mapTilesPath()).removeRecursively());
    LoopbackTiles tiles;
    qputenv("QUILLORA_SERVICE_MAPTILES", tiles.url().toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("QUILLORA_SERVICE_MAPTILES"); });
    QObject* map = m_blocks[5]->delegate();
    QVERIFY(map->setProperty("zoom", 1));
    QVERIFY(map->setProperty("lat", 10.0));
    QVERIFY(map->setProperty("lng", 10.0));

    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1200, 900);
    QQmlComponent component(m_controller->qmlEngine());
    component.setData(kSwitchingScene, QUrl(QStringLiteral("qrc:/qml/mapplayends_xvfb.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    view.setContent(QUrl(), &component, root);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto shownMap = [&]() -> QQuickItem* {
        const QString name = QStringLiteral("pageItem_%1").arg(m_blocks[5]->id());
        QQuickItem* item = TestHelpers::findItem(view.rootObject(), name);
        return item ? TestHelpers::findItem(item, QStringLiteral("mapTiles")) : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownMap() && shownMap()->width() > 0, 15000);
    QQuickItem* tileMap = shownMap();
    const QPoint centre = tileMap->mapToScene(QPointF(tileMap->width() / 2, tileMap->height() / 2)).toPoint();
    const auto drawn = [&](int level) {
        return TestHelpers::colourDistance(view.grabWindow().pixelColor(centre), LoopbackTiles::colour(level)) < 12;
    };
    const auto centreLatitude = [](QQuickItem* shown) {
        QQmlExpression latitude(qmlContext(shown), shown, QStringLiteral("center.latitude"));
        return latitude.evaluate().toDouble();
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(1), 10000);

    // Off the centre, so that the zoom moves the map towards the pointer.
    const QPoint pointer = centre + QPoint(80, 60);
    for (int notch = 0; notch < 80 && tileMap->property("zoomLevel").toReal() < 3.05; ++notch) {
        QWheelEvent wheel(pointer, view.mapToGlobal(pointer), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&view, &wheel);
        QCoreApplication::processEvents();
    }
    QVERIFY(tileMap->property("zoomLevel").toReal() >= 3.0);
    QTRY_VERIFY_WITH_TIMEOUT(drawn(3), 10000);
    QVERIFY2(qAbs(centreLatitude(tileMap) - 10.0) > 1.0, "the wheel moved the map towards the pointer");

    QVERIFY(root->setProperty("editing", true));
    QTRY_VERIFY(shownMap());
    QQuickItem* edited = shownMap();
    QCOMPARE(edited->property("zoomLevel").toReal(), 1.0);
    QVERIFY2(qAbs(centreLatitude(edited) - 10.0) < 1e-6, qPrintable(QString::number(centreLatitude(edited))));
    QTRY_VERIFY_WITH_TIMEOUT(drawn(1), 10000);
    save(view.grabWindow(), QStringLiteral("map-play-ended"));
}

// A web page block in the player, its address typed as in a browser: a page on this computer
// without its scheme loads (http, as a loopback host has no certificate); a page nobody answers
// at, and an address that opens nothing, each show the block's frame saying why rather than a
// turning ring. Screenshots in the artefacts' "widgets" folder (web-*.png).
void WidgetViewsXvfbTest::webAddressesAsTyped_data()
{
    QTest::addColumn<QString>("typed"); // %1: the loopback server's port, %2: a port nobody listens on
    QTest::addColumn<QString>("note");  // empty: the page loads
    QTest::newRow("loopback-page-without-scheme") << "127.0.0.1:%1/page.html" << "";
    QTest::newRow("localhost-page-without-scheme") << "localhost:%1/page.html" << "";
    QTest::newRow("page-nobody-answers") << "127.0.0.1:%2/page.html"
                                         << "The page http://127.0.0.1:%2/page.html could not be loaded: ";
    QTest::newRow("address-that-opens-nothing") << "ftp://127.0.0.1/page.html"
                                                << "Only http and https addresses open in a web page block.";
}

void WidgetViewsXvfbTest::webAddressesAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, note);
    LoopbackHttp server;
    QVERIFY(server.isListening());
    server.routes.insert("/page.html", LoopbackRoute{200,
                                                     "<html><head><title>served</title></head>"
                                                     "<body style=\"margin:0;background:#00ff00\"></body></html>",
                                                     {}});
    server.contentTypes.insert("/page.html", "text/html; charset=utf-8");
    CBlock* block = m_blocks[3];
    const QString before = block->delegate()->QObject::property("webUrl").toString();
    const auto restore = qScopeGuard([block, before] { block->delegate()->QObject::setProperty("webUrl", before); });
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const QString unanswered = QString::number(closed.serverPort());
    closed.close();
    const auto ports = [&server, &unanswered](QString text) {
        return text.replace(QLatin1String("%1"), QString::number(server.serverPort()))
            .replace(QLatin1String("%2"), unanswered);
    };
    note = ports(note);
    QVERIFY(block->delegate()->QObject::setProperty("webUrl", ports(typed)));

    QQuickView view(m_controller->qmlEngine(), nullptr);
    const WindowCloser closer(&view);
    showPlayer(&view);
    if (QTest::currentTestFailed())
        return;
    const auto item = [&view, block] {
        return TestHelpers::findItem(view.rootObject(), QStringLiteral("pageItem_%1").arg(block->id()));
    };
    QTRY_VERIFY(item());
    const auto frame = [&item] { return TestHelpers::findItem(item(), QStringLiteral("webFrame")); };
    if (note.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(block->delegate()->QObject::property("webPageTitle").toString(),
                                  QStringLiteral("served"), 30000);
        QTRY_COLOUR_AT(view, blockRect(&view, 3).center(), Qt::green);
        QVERIFY(!frame() || !frame()->isVisible());
    } else {
        // The frame may show a moment before its note does: what it says is waited for. The
        // reason follows the failed page's address.
        QString shown;
        QTRY_VERIFY2_WITH_TIMEOUT(
            frame() && frame()->isVisible()
                && (shown = TestHelpers::findItem(frame(), QStringLiteral("frameNote"))->property("text").toString(),
                    shown.startsWith(note) && (note.endsWith(QLatin1Char('.')) || shown.size() > note.size())),
            qPrintable(shown), 30000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(TestHelpers::busyFrames(item()), 0, 30000);
    save(view.grabWindow().copy(blockRect(&view, 3)), QStringLiteral("web-") + QString::fromLatin1(QTest::currentDataTag()));
    // An address that opens nothing makes no web view: nothing is asked of any host.
    if (note.startsWith(QLatin1String("Only")))
        QVERIFY(!TestHelpers::findItem(item(), QStringLiteral("webView")));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    WidgetViewsXvfbTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgetviews_xvfb.moc"
