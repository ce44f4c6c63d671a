/*
 * Renders photos stored sideways through the real QML scenes and reads the window's pixels to see
 * that they stand upright. initTestCase() starts the controller once, builds the fixture's widgets
 * and adds a page for each road by which a picture reaches the screen; the test slots share that
 * project. show() opens the player's or the editor's scene on the controller's current page, so
 * setCurrentPageNumber() comes before it. The last test opens no window and compares decode sizes
 * of a bare Image.
 */
#include "CContentController.h"
#include "CPage.h"
#include "CStyle.h"
#include "CProject.h"
#include "OrientedPhoto.h"
#include "TestHelpers.h"
#include "WidgetsFixture.h"
#include "WindowCloser.h"

#include <QApplication>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <QtWebEngine>

#include <memory>

namespace {

// Runs during static initialization, so QtWebEngine is set up before main() constructs the
// QApplication. Moving the call into initTestCase() would be too late for that.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// The live view's page in editing, as the editor's scene holds it.
const char kEditingScene[] = "import QtQuick 2.15\n"
                             "import \"views\"\n"
                             "PageView { width: 1200; height: 900; page: scene.currentPage; editing: true }\n";

const QString kPhoto = QStringLiteral("photo.jpg");

// The picture views in the visual tree below `item` that show a file as it is stored, without
// its orientation.
QStringList unturnedViews(QQuickItem* item)
{
    QStringList found;
    // The class is matched by name, which also finds derived types and needs no private Qt header.
    // A view without an autoTransform property yields an invalid QVariant, which reads as false,
    // so it is listed too.
    if (item->inherits("QQuickImageBase") && !item->property("autoTransform").toBool())
        found << QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(' ') + item->objectName();
    // The walk follows visual children, not QObject children, so it reaches items whose QObject
    // parent is elsewhere. Hidden items are visited as well.
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        found += unturnedViews(child);
    return found;
}

} // namespace

// A phone's portrait photo, stored sideways with its orientation tag (as a project made before
// the import turned photos still holds it), shows upright wherever the scenes draw a picture,
// in editing and in the player; and no picture view of any widget kind reads a file unturned.
class OrientedPhotoXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyPictureViewTurnsByOrientation_data();
    void everyPictureViewTurnsByOrientation();
    void aPhotoShowsUpright_data();
    void aPhotoShowsUpright();
    void aPhotoDecodesAsItsUprightTwin_data();
    void aPhotoDecodesAsItsUprightTwin();

private:
    // A view of the current page: the player's scene, or the editor's in editing.
    std::unique_ptr<QQuickView> show(bool player);

    CContentController* m_controller = nullptr;
    CPage* m_widgets = nullptr;
    // The fixture's blocks, keyed by their CBlock delegate kind.
    QHash<int, CBlock*> m_blocks;
    // The page of each road, and the block that shows the photo on it (none: the page itself).
    QHash<QString, std::pair<int, CBlock*>> m_roads;
};

void OrientedPhotoXvfbTest::initTestCase()
{
    QVERIFY(g_webEngine);
    // Set before init(), so the value is in place for whatever the controller starts, and embeds
    // point at this machine.
    qputenv("QUILLORA_SERVICE_VIDEOEMBED", "http://127.0.0.1:9/embed/");
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    CProject* project = m_controller->project();
    QVERIFY(WidgetsFixture::build(project, &m_widgets, &m_blocks));
    QVERIFY(OrientedPhoto::write(WidgetsFixture::media(project, kPhoto), QSize(240, 320)));

    // One page for each road, the photo's block in its middle.
    const std::pair<const char*, int> roads[] = {
        {"a gallery's picture", CBlock::DelegateGallery},
        {"an animation's frame", CBlock::DelegateAnimation},
        {"a diorama's background", CBlock::DelegateDiorama},
        {"a page's background", -1},
    };
    for (const auto& [road, kind] : roads) {
        auto* page = new CPage(QString::fromLatin1(road));
        QVERIFY(project->magazine()->insertChild(page, -1));
        CBlock* block = nullptr;
        // A kind of -1 means the page's own background: block stays null, and aPhotoShowsUpright()
        // takes that null as the sign to look for the background item.
        if (kind < 0) {
            page->style()->setProperty("pageBackgroundMedia", kPhoto);
        } else {
            block = new CBlock(CBlock::DelegateEnum(kind));
            block->setGeometry(QRectF(0.3, 0.1, 0.4, 0.8));
            QVERIFY(page->insertChild(block, -1));
        }
        if (kind == CBlock::DelegateGallery)
            block->processor()->mapModel()->addData(0, 0, QString(), QString(), kPhoto);
        // The qualified call picks QObject's own setProperty(), even if the delegate's class
        // declares another. It returns true only for a declared property that accepts the value,
        // so a renamed property fails here instead of leaving a page without its photo.
        if (kind == CBlock::DelegateAnimation)
            QVERIFY(block->delegate()->QObject::setProperty("imagesList", kPhoto));
        if (kind == CBlock::DelegateDiorama)
            QVERIFY(block->delegate()->QObject::setProperty("backgroundImage", kPhoto));
        // The page was added at the end, so its index is the count less one: with five pages, 4.
        // That index later goes to setCurrentPageNumber().
        m_roads.insert(QString::fromLatin1(road), {project->magazine()->childCount() - 1, block});
    }
    project->updatePagesCount();
}

// The caller owns the view. A scene that fails to load or a window that is not exposed in time
// gives null, which the callers turn into a failure with QVERIFY.
std::unique_ptr<QQuickView> OrientedPhotoXvfbTest::show(bool player)
{
    // The controller's engine is used, not a new one, because the QML refers to `scene`, which a
    // fresh engine would not know.
    auto view = std::make_unique<QQuickView>(m_controller->qmlEngine(), nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(1200, 900);
    if (player) {
        view->setSource(QUrl(QStringLiteral("qrc:/qml/viewer.qml")));
    } else {
        QQmlComponent component(m_controller->qmlEngine());
        // The URL serves as the base for relative imports: "views" resolves to qrc:/qml/views.
        component.setData(kEditingScene, QUrl(QStringLiteral("qrc:/qml/orientedphoto_xvfb.qml")));
        auto* root = qobject_cast<QQuickItem*>(component.create());
        if (!root) {
            qWarning() << component.errorString();
            return nullptr;
        }
        view->setContent(QUrl(), &component, root);
    }
    if (view->status() != QQuickView::Ready)
        return nullptr;
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get()))
        return nullptr;
    return view;
}

void OrientedPhotoXvfbTest::everyPictureViewTurnsByOrientation_data()
{
    QTest::addColumn<bool>("player");
    QTest::newRow("in editing") << false;
    QTest::newRow("in the player") << true;
}

void OrientedPhotoXvfbTest::everyPictureViewTurnsByOrientation()
{
    QFETCH(bool, player);
    m_controller->setCurrentPageNumber(1, false);
    const std::unique_ptr<QQuickView> view = show(player);
    QVERIFY(view);
    const WindowCloser closer(view.get());
    const QString gallery = QStringLiteral("pageItem_%1").arg(m_blocks[CBlock::DelegateGallery]->id());
    // Both waits come before the walk. A tree walked too early could lack its picture views, and
    // the empty list would pass without having checked them.
    QTRY_VERIFY(TestHelpers::findItem(view->rootObject(), gallery));
    QTRY_COMPARE_WITH_TIMEOUT(TestHelpers::busyFrames(view->rootObject()), 0, 30000);
    QCOMPARE(unturnedViews(view->rootObject()), QStringList());
}

void OrientedPhotoXvfbTest::aPhotoShowsUpright_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<bool>("player");
    for (const char* road : {"a gallery's picture", "an animation's frame", "a diorama's background", "a page's background"}) {
        QTest::addRow("%s in editing", road) << QString::fromLatin1(road) << false;
        QTest::addRow("%s in the player", road) << QString::fromLatin1(road) << true;
    }
}

void OrientedPhotoXvfbTest::aPhotoShowsUpright()
{
    QFETCH(QString, road);
    QFETCH(bool, player);
    // The text must be a key set in initTestCase(); an unknown one would give page 0 and no block.
    const auto [pageNumber, block] = m_roads.value(road);
    m_controller->setCurrentPageNumber(pageNumber, false);
    const std::unique_ptr<QQuickView> view = show(player);
    QVERIFY(view);
    const WindowCloser closer(view.get());
    const QString name = block ? QStringLiteral("pageItem_%1").arg(block->id()) : QStringLiteral("pageBackgroundImage");
    QTRY_VERIFY(TestHelpers::findItem(view->rootObject(), name));
    QQuickItem* shown = TestHelpers::findItem(view->rootObject(), name);
    // toAlignedRect() rounds outwards, so partly covered edge pixels stay in: 10.4 to 20.6 becomes
    // 10 to 21.
    const QRect rect = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height())).toAlignedRect();
    // Pictures may arrive after the window is exposed, so the window is grabbed and read again
    // until it matches, for up to ten seconds. The rectangle is measured only once.
    QTRY_COMPARE_WITH_TIMEOUT(OrientedPhoto::reading(view->grabWindow(), rect), OrientedPhoto::uprightReading(), 10000);
    const QString folder = TestHelpers::artefacts() + QStringLiteral("/orientedphoto");
    QVERIFY(QDir().mkpath(folder));
    // Reached only after the reading matched. The row "a gallery's picture in editing" is saved as
    // a-gallerys-picture-in-editing.png.
    QVERIFY(view->grabWindow().copy(rect).save(folder + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag())
                                                   .replace(QLatin1Char(' '), QLatin1Char('-'))
                                                   .remove(QLatin1Char('\''))
                                               + QStringLiteral(".png")));
}

// A sideways photo in a block is decoded at the size its upright twin (the same picture stored
// upright, without a tag) is decoded at: the scenes' decode size weighs the picture as shown.
void OrientedPhotoXvfbTest::aPhotoDecodesAsItsUprightTwin_data()
{
    QTest::addColumn<QSizeF>("shown");
    QTest::newRow("a tall photo in a wide block, cropped") << QSizeF(320, 100);
    QTest::newRow("a tall photo in a tall block, cropped") << QSizeF(100, 320);
    QTest::newRow("a tall photo in a small block") << QSizeF(60, 60);
}

void OrientedPhotoXvfbTest::aPhotoDecodesAsItsUprightTwin()
{
    QFETCH(QSizeF, shown);
    // Stored sideways this is 1000 by 300, which makes a mix-up visible. To fill 320 by 100, the
    // upright picture needs a scale of 320/300, about 1.07, but the stored shape only 100/300,
    // about 0.33.
    const QSize upright(300, 1000);
    CProject* project = m_controller->project();
    QVERIFY(OrientedPhoto::write(WidgetsFixture::media(project, QStringLiteral("tall.jpg")), upright));
    QVERIFY(OrientedPhoto::upright(upright).save(WidgetsFixture::media(project, QStringLiteral("tall-twin.jpg")),
                                                 "JPEG", 95));
    // An Image as the gallery makes its pictures.
    QQmlComponent component(m_controller->qmlEngine());
    component.setData("import QtQuick 2.15\n"
                      "Image {\n"
                      "    property string name\n"
                      "    autoTransform: true; fillMode: Image.PreserveAspectCrop\n"
                      "    source: scene.mediaUrl(name)\n"
                      "    sourceSize: scene.decodeSize(name, width, height, 1, fillMode)\n"
                      "}\n",
                      QUrl(QStringLiteral("qrc:/qml/decodedphoto_xvfb.qml")));
    const auto decoded = [&component, &shown](const QString& name) {
        // Initial properties are set before the bindings first run, so source and sourceSize start
        // from the real name and block size.
        std::unique_ptr<QObject> image(component.createWithInitialProperties(
            {{QStringLiteral("name"), name}, {QStringLiteral("width"), shown.width()},
             {QStringLiteral("height"), shown.height()}}));
        // 2 is Image.Loading. A load error ends the wait too; a timeout gives an invalid size.
        if (!image || !QTest::qWaitFor([&image] { return image->property("status").toInt() != 2; }))
            return QSize();
        // The implicit size follows the decoded picture, while width and height are just the
        // block's.
        return QSize(image->property("implicitWidth").toInt(), image->property("implicitHeight").toInt());
    };
    const QSize twin = decoded(QStringLiteral("tall-twin.jpg"));
    // The twin is checked first, since two failed loads would compare as equal below. It must also
    // be taller than wide, as the picture is.
    QVERIFY2(twin.isValid() && twin.width() < twin.height(), qPrintable(component.errorString()));
    QCOMPARE(decoded(QStringLiteral("tall.jpg")), twin);
}

// The application has to exist before qExec(), because initTestCase() hands qApp to the
// controller.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    OrientedPhotoXvfbTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orientedphoto_xvfb.moc"
