/*
 * Loads projects into the player's QML scene and checks the resulting items: their place,
 * visibility, rotation and text. One controller and one view serve the whole run. A test writes a
 * small project to a temporary folder or takes the bundled package, clears the loadingFinished
 * spy, sets the root object's packageFile and waits for the spy before it looks at the scene.
 * Blocks are found by title in the loaded model, and the block's id then leads to its view.
 * Loading and layout go on through the event loop, so many checks poll instead of comparing once.
 */
#include "CAppPaths.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CVariables.h"
#include "FitProject.h"
#include "../core/LoopbackTiles.h"
#include "TestHelpers.h"
#include "PlayerStartup.h"
#include "PropertyEntry.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QWheelEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The name is appended without a separator, so resourcesPath() has to bring its own.
QString bundledPackage() { return CAppPaths::resourcesPath() + QStringLiteral("data"); }

} // namespace

// The tests share the controller, the view and the project opened last, so a test that needs a
// certain project opens it itself, and one that changes the controller's settings puts them back.
class PlayerSceneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sceneIsReady();
    void openingReportsTheWindowSettings();
    void damagedFileShowsTheError();
    void modelInPlaceLeavesItsFolderAlone();
    void previewKeepsTheCommandLineUser();
    void firstPageRunsItsEntryEvents_data();
    void firstPageRunsItsEntryEvents();
    void fillModePlacesThePage_data();
    void fillModePlacesThePage();
    void windowBackgroundFillsTheBars_data();
    void windowBackgroundFillsTheBars();
    void maximisedItemFillsTheWindow_data();
    void maximisedItemFillsTheWindow();
    void maximisingGoesEvenlyToTheWindow();
    void fontsFollowThePage_data();
    void fontsFollowThePage();
    void onlineBlocksWithTheirServices();

private:
    void open(const QString& path);
    // Opens the small fitting project (FitProject.h) with `setUp`'s settings in a window of `window`.
    void openFitProject(const std::function<void(CMagazine*)>& setUp, const QSizeF& window);
    // The object name of the view of the open project's block with this title.
    static QString itemName(const QString& title);
    // Null when the name is empty or no such item exists yet, so that callers can poll while the
    // scene is being built.
    QQuickItem* sceneItem(const QString& objectName) const;
    // An empty rectangle when the item is missing, which lets a polled comparison go on instead of
    // reading a null item.
    QRectF sceneRect(const QString& objectName) const;
    // The player works with the model in its own folder, so the folder must last as long as the
    // project is open; the next openFitProject replaces it.
    std::unique_ptr<QTemporaryDir> m_fitFolder;
    QQuickView* m_view = nullptr;
    // Collects loadingFinished for the whole run, so it is cleared before a load whose reports are
    // to be counted from zero.
    QScopedPointer<QSignalSpy> m_finished;
};

void PlayerSceneTest::initTestCase()
{
    // A skip in initTestCase skips the other test functions as well, also those that write their
    // own project.
    if (!QFile::exists(bundledPackage()))
        QSKIP("the bundled default package is built with the resources");
    CContentController::prepare(qApp, CContentController::Player);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    // The view uses the controller's engine, so init has to succeed first; the check above returns
    // if it does not. The view is not shown here: the tests read items and properties, not pixels.
    m_view = new QQuickView(CContentController::m_instance->qmlEngine(), nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(800, 600);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    // The root object exists only after setSource. Its signal is named by its signature text
    // because the C++ type, QQuickItem, does not declare it.
    m_finished.reset(new QSignalSpy(m_view->rootObject(), SIGNAL(loadingFinished(int, int, int, bool))));
}

void PlayerSceneTest::sceneIsReady()
{
    QCOMPARE(m_view->status(), QQuickView::Ready);
    QVERIFY(m_view->rootObject()->property("packageFile").isValid());
}

// Setting the property only starts the load; the caller waits for the result. The property is
// empty again afterwards, as openingReportsTheWindowSettings checks, so giving the same path once
// more is still a change and loads again.
void PlayerSceneTest::open(const QString& path) { m_view->rootObject()->setProperty("packageFile", path); }

void PlayerSceneTest::openingReportsTheWindowSettings()
{
    CContentController* controller = CContentController::m_instance;
    QSignalSpy opened(controller, &CContentController::packageOpened);
    m_finished->clear();
    open(bundledPackage());
    // wait() takes only a signal that comes after the call, so the package must not have opened
    // within open() itself.
    QVERIFY(opened.wait(10000));
    QTRY_COMPARE(m_finished->count(), 1);
    const QList<QVariant> report = m_finished->first();
    QCOMPARE(report.at(0).toInt(), 2); // fixed size
    QCOMPARE(report.at(1).toInt(), 1024);
    QCOMPARE(report.at(2).toInt(), 768);
    QCOMPARE(report.at(3).toBool(), false);
    QCOMPARE(controller->currentPath(), QStringLiteral("1"));
    QCOMPARE(m_view->rootObject()->property("packageFile").toString(), QString());

    // The same path again opens again and reports again.
    open(bundledPackage());
    QVERIFY(opened.wait(10000));
    // The spy was not cleared in between, so the second report makes two.
    QTRY_COMPARE(m_finished->count(), 2);
}

void PlayerSceneTest::damagedFileShowsTheError()
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.vxa"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a package");
    broken.close();
    QSignalSpy failed(CContentController::m_instance, &CContentController::packageOpenFailed);
    m_finished->clear();
    open(broken.fileName());
    QVERIFY(failed.wait(10000));
    // Gives a loadingFinished sent by mistake the time to arrive; without the wait the count of 0
    // would prove little.
    QTest::qWait(50);
    QCOMPARE(m_finished->count(), 0);
    auto* error = m_view->rootObject()->findChild<QQuickItem*>(QStringLiteral("errorText"));
    QVERIFY(error);
    QVERIFY(error->isVisible());
    // Any text will do: the wording is not part of this check.
    QVERIFY(!error->property("text").toString().isEmpty());
}

void PlayerSceneTest::modelInPlaceLeavesItsFolderAlone()
{
    QTemporaryDir dir;
    CProject source(nullptr, false);
    auto* page = new CPage(QStringLiteral("Only page"));
    source.magazine()->insertChild(page, -1);
    // This 640 comes back as the second value of loadingFinished, which proves that the report
    // describes this model and not the one opened before.
    source.magazine()->setProperty(67, QStringLiteral("640"));
    page->style()->setProperty(65, QStringLiteral("background.png"));
    QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    QFile media(dir.filePath("background.png"));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.write("not an image, but it must stay as it is");
    media.close();
    // Listed after the model and the media file are complete, so a difference later on comes from
    // the player alone.
    const QMap<QString, QByteArray> before = TestHelpers::folderListing(dir.path());

    m_finished->clear();
    open(dir.filePath(CVariables::magazineFilename()));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    QCOMPARE(m_finished->first().at(1).toInt(), 640);
    // The media path is the model's own folder, so the player reads the files where they lie. That
    // is why it must not write or clear anything there.
    QCOMPARE(CContentController::m_instance->project()->mediaPath(), dir.path() + QLatin1Char('/'));
    QTest::qWait(100); // let the scene load the media it wants
    QCOMPARE(TestHelpers::folderListing(dir.path()), before);
}

void PlayerSceneTest::previewKeepsTheCommandLineUser()
{
    CContentController* controller = CContentController::m_instance;
    // The flag belongs to the shared controller: it is set before the load it is to affect and
    // taken back at the end for the tests that follow.
    controller->setAppPreviewEditor(true);
    QVERIFY(PlayerStartup::applyTestUser(QStringLiteral("1;uid;Tester;tester@example.org;+100;password;token"),
                                         controller->magazine()));
    m_finished->clear();
    open(bundledPackage());
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    // Asked for again after the load instead of being kept from before it, so the check reads the
    // project that is open now.
    CMagazine* magazine = controller->magazine();
    QCOMPARE(magazine->firebaseUserEmail(), QStringLiteral("tester@example.org"));
    QCOMPARE(magazine->firebaseDeviceToken(), QStringLiteral("token"));
    QVERIFY(magazine->isFirebaseAuthSigned());
    controller->setAppPreviewEditor(false);
}

// The first page shows before the engine has connected the loaded project's entries; its
// entry events still reach them.
void PlayerSceneTest::firstPageRunsItsEntryEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<uint>("delay");
    QTest::addColumn<bool>("onProject");

    QTest::newRow("the page's Enter at once") << QStringLiteral("eventEntered") << 0u << false;
    QTest::newRow("the page's Enter after a delay") << QStringLiteral("eventEntered") << 200u << false;
    QTest::newRow("the page's Loaded") << QStringLiteral("eventLoaded") << 0u << false;
    QTest::newRow("the project's Enter page") << QStringLiteral("eventEnteredPage") << 0u << true;
    QTest::newRow("the project's Opened") << QStringLiteral("eventOpenedProject") << 0u << true;
}

void PlayerSceneTest::firstPageRunsItsEntryEvents()
{
    QFETCH(QString, event);
    QFETCH(uint, delay);
    QFETCH(bool, onProject);
    QTemporaryDir dir;
    {
        // The source project lives only in this inner block. Once it is saved it is gone, and the
        // headline looked up later can only come from the loaded file.
        CProject source(nullptr, false);
        auto* page = new CPage(QStringLiteral("Page 1"));
        source.magazine()->insertChild(page, -1);
        auto* headline = new CBlock(CBlock::DelegateArticle);
        headline->setTitle(QStringLiteral("Headline"));
        page->insertChild(headline, -1);
        // The text differs from the entry's value, so "after" can only appear when the entry has
        // run.
        headline->delegate()->setProperty("text", QStringLiteral("before"));
        // CMagazine and CPage are different types, so one side needs the cast to give the
        // conditional a common base pointer.
        CBase* raiser = onProject ? static_cast<CBase*>(source.magazine()) : page;
        // When the raiser sends the event, the entry sets the text of the headline's delegate to
        // "after", at once or after the row's delay.
        raiser->scriptAdaptor()->addEntry(propertyEntry(raiser, event, headline, CEnums::SubObjectDelegate,
                                                        QStringLiteral("text"), QStringLiteral("after"), delay));
        QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    }
    m_finished->clear();
    open(dir.filePath(CVariables::magazineFilename()));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    CProject* project = CContentController::m_instance->project();
    CBlock* headline = nullptr;
    // Position 0 starts the walk over the project's objects and -1 marks its end, as in
    // blockTitled. The walk stops at the first match.
    CBase::Container<CBase*>::iterator it(project->magazine(), 0);
    const CBase::Container<CBase*>::iterator end(project->magazine(), -1);
    for (; it != end && !headline; ++it) {
        if ((*it)->title() == QLatin1String("Headline"))
            headline = qobject_cast<CBlock*>(*it);
    }
    QVERIFY(headline);
    // Polled, because the event may run after loadingFinished, and in one row its entry is delayed
    // as well.
    QTRY_COMPARE(headline->delegate()->property("text").toString(), QStringLiteral("after"));
    QTest::qWait(200); // the page's views finish loading before the next project replaces them
}

void PlayerSceneTest::openFitProject(const std::function<void(CMagazine*)>& setUp, const QSizeF& window)
{
    // The new folder takes the place of the previous one, which is deleted here. A fresh folder
    // for each project also keeps files of an earlier one out of it.
    m_fitFolder = std::make_unique<QTemporaryDir>();
    const QString path = writeFitProject(m_fitFolder->path(), setUp);
    QVERIFY(!path.isEmpty());
    m_finished->clear();
    open(path);
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);
    // The root item is sized directly instead of the view, so the scene gets exactly this shape
    // whatever a window system would allow.
    m_view->rootObject()->setSize(window);
    // The views of the blocks are built some time after loadingFinished. Both must have their text
    // content before the tests measure them, as several compare only once.
    for (const QString& title : {QStringLiteral("Box"), QStringLiteral("Words")}) {
        QTRY_VERIFY(sceneItem(itemName(title))
                    && TestHelpers::findItem(sceneItem(itemName(title)), QStringLiteral("textContent")));
    }
    QTest::qWait(200); // the page's views finish loading before the next project replaces them
}

QString PlayerSceneTest::itemName(const QString& title)
{
    // The id is read from the project that is open now, so a name must be asked for again after
    // another load. With no such block the name is empty, and sceneItem turns that into null.
    const CBlock* block = blockTitled(CContentController::m_instance->magazine(), title);
    return block ? QStringLiteral("pageItem_") + QString::number(block->id()) : QString();
}

QQuickItem* PlayerSceneTest::sceneItem(const QString& objectName) const
{
    return objectName.isEmpty() ? nullptr : TestHelpers::findItem(m_view->rootObject(), objectName);
}

QRectF PlayerSceneTest::sceneRect(const QString& objectName) const
{
    QQuickItem* item = sceneItem(objectName);
    // The mapping includes the scale and rotation of the item and its parents and gives the
    // upright bounding rectangle. An item of 600 x 400 turned by 90 degrees therefore measures 400
    // x 600.
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// The 400 x 300 page in windows of other shapes.
void PlayerSceneTest::fillModePlacesThePage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<bool>("clipped");

    // The columns hold int, and QtTest wants exactly the column's type in a row, so the enum
    // values are turned into int first.
    const int stretch = CMagazine::ExportRatioStretch;
    const int fit = CMagazine::ExportRatioFit;
    const int pad = CMagazine::ExportRatioPad;
    const int centre = Qt::AlignHCenter;
    const int middle = Qt::AlignVCenter;
    QTest::newRow("stretched, a wide window: the page fills it") << stretch << centre << middle << QSizeF(800, 300)
                                                                 << QRectF(0, 0, 800, 300) << true;
    QTest::newRow("stretched, a tall window: the page fills it") << stretch << centre << middle << QSizeF(400, 600)
                                                                 << QRectF(0, 0, 400, 600) << true;
    // The scale is the smaller of 800 / 400 and 300 / 300, so 1. The page stays 400 wide and the
    // other 400 are shared: 200 on each side. Aligned left or right, the page starts at 0 or 400
    // instead.
    QTest::newRow("fitted, centred: bars on both sides") << fit << centre << middle << QSizeF(800, 300)
                                                         << QRectF(200, 0, 400, 300) << true;
    QTest::newRow("fitted, on the left") << fit << int(Qt::AlignLeft) << middle << QSizeF(800, 300)
                                         << QRectF(0, 0, 400, 300) << true;
    QTest::newRow("fitted, on the right") << fit << int(Qt::AlignRight) << middle << QSizeF(800, 300)
                                          << QRectF(400, 0, 400, 300) << true;
    // Here the spare room is vertical: the width allows scale 1, the page is 300 high and 300
    // remain, all of them below it at the top and above it at the bottom.
    QTest::newRow("fitted, at the top") << fit << centre << int(Qt::AlignTop) << QSizeF(400, 600)
                                        << QRectF(0, 0, 400, 300) << true;
    QTest::newRow("fitted, at the bottom") << fit << centre << int(Qt::AlignBottom) << QSizeF(400, 600)
                                           << QRectF(0, 300, 400, 300) << true;
    // Both directions allow scale 2, so the page grows to the whole window and no bars are left.
    QTest::newRow("fitted, a larger window of its shape") << fit << centre << middle << QSizeF(800, 600)
                                                          << QRectF(0, 0, 800, 600) << true;
    // Padding places the page as fitting does; the difference is that the page view does not clip,
    // so content may reach into the bars.
    QTest::newRow("padded, at the bottom: placed as fitted, not cut") << pad << centre << int(Qt::AlignBottom)
                                                                      << QSizeF(400, 600) << QRectF(0, 300, 400, 300)
                                                                      << false;
}

void PlayerSceneTest::fillModePlacesThePage()
{
    QFETCH(int, mode);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    QFETCH(QSizeF, window);
    QFETCH(QRectF, page);
    QFETCH(bool, clipped);

    openFitProject(
        [&](CMagazine* magazine) {
            magazine->setRatioFillMode(mode);
            magazine->setRatioAnchorsHorizontal(horizontal);
            magazine->setRatioAnchorsVertical(vertical);
        },
        window);
    QCOMPARE(sceneRect(QStringLiteral("pageView")), page);
    QCOMPARE(sceneItem(QStringLiteral("pageView"))->clip(), clipped);
    // The block keeps its place on the page: a quarter in, half the page wide.
    const QString box = itemName(QStringLiteral("Box"));
    QTRY_VERIFY(sceneItem(box));
    // Fitted and centred in 800 x 300, the page at 200, 0 puts the block at 300, 75 with 200 x 75.
    // Stretched, the same block stands at 200, 75 with 400 x 75.
    QCOMPARE(sceneRect(box), QRectF(page.x() + page.width() / 4, page.y() + page.height() / 4, page.width() / 2,
                         page.height() / 4));
}

void PlayerSceneTest::windowBackgroundFillsTheBars_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ratioBackground");
    QTest::addColumn<bool>("overWindow");

    QTest::newRow("fitted: the background stays on the page") << int(CMagazine::ExportRatioFit) << false << false;
    QTest::newRow("fitted with a full screen background: over the window") << int(CMagazine::ExportRatioFit)
                                                                           << true << true;
    QTest::newRow("stretched with a full screen background: over the window")
        << int(CMagazine::ExportRatioStretch) << true << true;
    // Padding is enough by itself: the full screen background is off in this row and the window is
    // still covered.
    QTest::newRow("padded: over the window") << int(CMagazine::ExportRatioPad) << false << true;
}

void PlayerSceneTest::windowBackgroundFillsTheBars()
{
    QFETCH(int, mode);
    QFETCH(bool, ratioBackground);
    QFETCH(bool, overWindow);

    openFitProject(
        [&](CMagazine* magazine) {
            magazine->setRatioFillMode(mode);
            magazine->setRatioBackground(ratioBackground);
        },
        QSizeF(800, 300));
    QQuickItem* window = sceneItem(QStringLiteral("windowBackground"));
    QQuickItem* page = sceneItem(QStringLiteral("pageBackground"));
    QVERIFY(window && page);
    // One of the two draws the page's background, never both (an image would show twice).
    QCOMPARE(window->isVisible(), overWindow);
    QCOMPARE(page->isVisible(), !overWindow);
    // The red is the page's own background from writeFitProject. Colour and size are checked in
    // the hidden case too, so the window's background has to follow the page even while it is not
    // seen.
    QCOMPARE(window->property("color").value<QColor>(), QColor(Qt::red));
    QCOMPARE(sceneRect(QStringLiteral("windowBackground")), QRectF(0, 0, 800, 300));
}

// The wide block maximised; the page (400 x 300) fitted and centred.
void PlayerSceneTest::maximisedItemFillsTheWindow_data()
{
    QTest::addColumn<bool>("ratioExpanded");
    QTest::addColumn<bool>("rotateMaximized");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QRectF>("expanded");
    QTest::addColumn<qreal>("rotation");

    const int fit = CMagazine::ExportRatioFit;
    // With neither setting the item grows to the fitted page, 200 to 600, and leaves the bars
    // free.
    QTest::newRow("over the page only") << false << false << fit << QSizeF(800, 300) << QRectF(200, 0, 400, 300)
                                        << 0.0;
    QTest::newRow("full screen maximise: over the window") << true << false << fit << QSizeF(800, 300)
                                                           << QRectF(0, 0, 800, 300) << 0.0;
    QTest::newRow("padded: over the window") << false << false << int(CMagazine::ExportRatioPad) << QSizeF(800, 300)
                                             << QRectF(0, 0, 800, 300) << 0.0;
    QTest::newRow("full screen on a tall window, not turned") << true << false << fit << QSizeF(400, 600)
                                                              << QRectF(0, 0, 400, 600) << 0.0;
    // The box is wide, 200 x 75, and the window is tall, so a quarter turn makes their shapes
    // agree. The expected rectangle is the bounding one, hence still the window's 400 x 600.
    QTest::newRow("full screen on a tall window, turned: the wide item lies along it")
        << true << true << fit << QSizeF(400, 600) << QRectF(0, 0, 400, 600) << 90.0;
    QTest::newRow("turning allowed on a wide window: shapes agree, not turned")
        << true << true << fit << QSizeF(800, 300) << QRectF(0, 0, 800, 300) << 0.0;
    // Without full screen the item is held to the page, which is as wide in shape as the item, so
    // a turn would gain nothing. The page takes 300 of the 600 rows and starts at 150.
    QTest::newRow("turning allowed over a wide page in a tall window: not turned")
        << false << true << fit << QSizeF(400, 600) << QRectF(0, 150, 400, 300) << 0.0;
}

void PlayerSceneTest::maximisedItemFillsTheWindow()
{
    QFETCH(bool, ratioExpanded);
    QFETCH(bool, rotateMaximized);
    QFETCH(int, mode);
    QFETCH(QSizeF, window);
    QFETCH(QRectF, expanded);
    QFETCH(qreal, rotation);

    openFitProject(
        [&](CMagazine* magazine) {
            magazine->setRatioFillMode(mode);
            magazine->setRatioExpanded(ratioExpanded);
            magazine->setRotateMaximized(rotateMaximized);
        },
        window);
    CBlock* box = blockTitled(CContentController::m_instance->magazine(), QStringLiteral("Box"));
    QVERIFY(box);
    const QString name = itemName(QStringLiteral("Box"));
    QTRY_VERIFY(sceneItem(name));
    // Measured before the block is maximised: this is the place it has to return to after
    // actionShrink.
    const QRectF before = sceneRect(name);

    // The action is called by name, as a script would reach it; invokeMethod returns false when
    // there is no such method, so a renamed action fails here.
    QVERIFY(QMetaObject::invokeMethod(box->scriptAdaptor(), "actionExpand"));
    QTRY_COMPARE(sceneRect(name), expanded);
    // Read once the rectangle is right. The rectangle alone would not show a turn, since a turned
    // and an unturned item can have the same bounds.
    QCOMPARE(sceneItem(name)->rotation(), rotation);

    // Given back, it stands where it stood, unturned.
    QVERIFY(QMetaObject::invokeMethod(box->scriptAdaptor(), "actionShrink"));
    QTRY_COMPARE(sceneRect(name), before);
    QCOMPARE(sceneItem(name)->rotation(), 0.0);
}

// Halfway through a maximise animation (the geometry halfway to 0, 0, 1, 1) the item stands
// halfway between its place on the fitted page and the whole window, with no jump at the start.
void PlayerSceneTest::maximisingGoesEvenlyToTheWindow()
{
    openFitProject([](CMagazine* magazine) { magazine->setRatioExpanded(true); }, QSizeF(800, 300));
    CBlock* box = blockTitled(CContentController::m_instance->magazine(), QStringLiteral("Box"));
    QVERIFY(box);
    const QString name = itemName(QStringLiteral("Box"));
    QCOMPARE(sceneRect(name), QRectF(300, 75, 200, 75));
    QVERIFY(QMetaObject::invokeMethod(box->scriptAdaptor(), "actionExpand"));
    QTRY_COMPARE(sceneRect(name), QRectF(0, 0, 800, 300));

    // The steps of an animation are set by hand, so the test does not depend on timing. Halfway
    // from 0.25, 0.25, 0.5, 0.25 to 0, 0, 1, 1 lies 0.125, 0.125, 0.75, 0.625.
    box->setProperty("x", 0.125);
    box->setProperty("y", 0.125);
    box->setProperty("width", 0.75);
    box->setProperty("height", 0.625);
    // Halfway between 300, 75, 200 x 75 on the page and 0, 0, 800 x 300: x is 150, y 37.5, the
    // width 500 and the height 187.5.
    QCOMPARE(sceneRect(name), QRectF(150, 37.5, 500, 187.5));
    // Back at the geometry the block began with, still maximised, the item must lie exactly on its
    // place on the page; a difference would show as a jump when the animation starts.
    box->setProperty("x", 0.25);
    box->setProperty("y", 0.25);
    box->setProperty("width", 0.5);
    box->setProperty("height", 0.25);
    QCOMPARE(sceneRect(name), QRectF(300, 75, 200, 75));
    QVERIFY(QMetaObject::invokeMethod(box->scriptAdaptor(), "actionShrink"));
}

// The text block's font in a window twice the page's size.
void PlayerSceneTest::fontsFollowThePage_data()
{
    QTest::addColumn<bool>("ratioFont");
    QTest::addColumn<qreal>("onScreen"); // the size on the screen over the font's own

    QTest::newRow("scaled fonts grow with the page") << true << 2.0;
    QTest::newRow("unscaled fonts keep their size on the screen") << false << 1.0;
}

void PlayerSceneTest::fontsFollowThePage()
{
    QFETCH(bool, ratioFont);
    QFETCH(qreal, onScreen);

    openFitProject([&](CMagazine* magazine) { magazine->setRatioFont(ratioFont); }, QSizeF(800, 600));
    QQuickItem* block = nullptr;
    // The assignment is part of the polled condition, so the pointer is looked up anew on each try
    // and holds the found item afterwards. The second pair of parentheses marks the assignment as
    // meant.
    QTRY_VERIFY((block = sceneItem(itemName(QStringLiteral("Words")))));
    QQuickItem* text = nullptr;
    QTRY_VERIFY((text = TestHelpers::findItem(block, QStringLiteral("textContent"))));
    const auto* info = block->property("info").value<QObject*>();
    const auto* font = info ? info->property("bodyFont").value<QObject*>() : nullptr;
    QVERIFY(font);
    // A font without a size of its own counts as 14.
    const int own = font->property("size").toInt() > 0 ? font->property("size").toInt() : 14;
    const int pixelSize = text->property("font").value<QFont>().pixelSize();
    // A square as high as the font's pixel size is mapped to the scene, so it does not matter
    // whether the font or the item is enlarged. For a size of 14 the result must be 28 with scaled
    // fonts and 14 without.
    QCOMPARE(text->mapRectToScene(QRectF(0, 0, pixelSize, pixelSize)).height(), own * onScreen);
}

// A map asks its tile service for each level it is zoomed to, and a web video without a video
// service shows its kind's card, as in the editor; nothing of theirs goes to the console.
void PlayerSceneTest::onlineBlocksWithTheirServices()
{
    LoopbackTiles tiles;
    // The service addresses are set before the project is opened, so the blocks find them when
    // their views are made.
    qputenv("QUILLORA_SERVICE_MAPTILES", tiles.url().toUtf8());
    qunsetenv("QUILLORA_SERVICE_VIDEOEMBED");
    // Runs on every way out of the test, also when a failed check returns early, so the address of
    // the local tile server does not reach a later test.
    const auto unset = qScopeGuard([] { qunsetenv("QUILLORA_SERVICE_MAPTILES"); });
    TestHelpers::WarningCollector warnings;
    QTemporaryDir dir;
    {
        CProject source(nullptr, false);
        source.magazine()->setWidth(800);
        source.magazine()->setHeight(600);
        auto* page = new CPage(QStringLiteral("Page 1"));
        source.magazine()->insertChild(page, -1);
        auto* map = new CBlock(CBlock::DelegateGoogleMap);
        map->setTitle(QStringLiteral("Map"));
        page->insertChild(map, -1);
        // The map takes the left half of the page and the video the upper right quarter, so they
        // do not overlap and the wheel at the map's centre cannot reach the video.
        map->setGeometry(0, 0, 0.5, 1);
        map->delegate()->setProperty("zoom", 1);
        auto* video = new CBlock(CBlock::DelegateYouTube);
        video->setTitle(QStringLiteral("Video"));
        page->insertChild(video, -1);
        video->setGeometry(0.5, 0, 0.5, 0.5);
        video->delegate()->setProperty("webVideoUrl", QStringLiteral("https://youtu.be/aBcDeFgHiJk"));
        QVERIFY(source.saveToFile(dir.filePath(CVariables::magazineFilename()), false));
    }
    m_finished->clear();
    open(dir.filePath(CVariables::magazineFilename()));
    QTRY_COMPARE_WITH_TIMEOUT(m_finished->count(), 1, 10000);

    QTRY_VERIFY_WITH_TIMEOUT(sceneItem(itemName(QStringLiteral("Video")))
                                 && TestHelpers::findItem(sceneItem(itemName(QStringLiteral("Video"))),
                                                          QStringLiteral("youtubeCard")),
                             15000);
    QQuickItem* card = TestHelpers::findItem(sceneItem(itemName(QStringLiteral("Video"))), QStringLiteral("youtubeCard"));
    QTRY_VERIFY(card->isVisible());
    // The note follows the block's content and the scene's mode, which reach a view made on a
    // busy machine a few frames after the view itself.
    QTRY_COMPARE(card->findChild<QQuickItem*>(QStringLiteral("frameNote"))->property("text").toString(),
                 QStringLiteral("no video service configured"));

    // Finds the tiles again on each call and gives null while the block's view or the tiles in it
    // are missing.
    const auto tileMap = [&]() -> QQuickItem* {
        QQuickItem* item = sceneItem(itemName(QStringLiteral("Map")));
        return item ? TestHelpers::findItem(item, QStringLiteral("mapTiles")) : nullptr;
    };
    QTRY_VERIFY_WITH_TIMEOUT(tileMap() && tileMap()->width() > 0, 15000);
    // The map opens at zoom 1, so tiles of that level must be asked for before the wheel changes
    // anything.
    QTRY_VERIFY_WITH_TIMEOUT(tiles.asked(1), 10000);
    QQuickItem* shown = tileMap();
    const QPoint centre = shown->mapToScene(QPointF(shown->width() / 2, shown->height() / 2)).toPoint();
    // Each event is one notch of 120. The loop goes slightly beyond level 3, so that rounding
    // cannot leave the map just below it, and the limit of 80 notches ends it if the zoom does not
    // move.
    for (int notch = 0; notch < 80 && shown->property("zoomLevel").toReal() < 3.05; ++notch) {
        QWheelEvent wheel(centre, m_view->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view, &wheel);
        // Lets the scene take in this notch before the zoom level is read again.
        QCoreApplication::processEvents();
    }
    QVERIFY(shown->property("zoomLevel").toReal() >= 3.0);
    QTRY_VERIFY_WITH_TIMEOUT(tiles.asked(3), 10000);
    QStringList scene;
    for (const QString& warning : TestHelpers::WarningCollector::warnings()) {
        // Only warnings that name the player's own QML files count; messages from elsewhere are
        // left aside.
        if (warning.contains(QLatin1String("qrc:/qml/")))
            scene << warning;
    }
    QVERIFY2(scene.isEmpty(), qPrintable(scene.join(QLatin1Char('\n'))));
    QTest::qWait(200); // the page's views finish loading before the next project replaces them
}

QTEST_MAIN(PlayerSceneTest)
#include "tst_playerscene.moc"
