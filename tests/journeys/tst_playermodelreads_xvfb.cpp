#include "CBlock.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CModelParts.h"
#include "CPictureStore.h"
#include "CPage.h"
#include "CQuickView.h"
#include "CStyle.h"
#include "JourneyProjectFile.h"
#include "ModelShots.h"
#include "PlayerApplication.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The longest a page's views take to stand and a model to load, draw and rest.
constexpr int kSettleMs = 30000;

// A model of the 3D import library's test models as it comes, by its file there.
const ModelShots::AsTheyComeRow& asItComes(const char* file)
{
    for (const ModelShots::AsTheyComeRow& row : ModelShots::kAsTheyCome) {
        if (QLatin1String(row.file) == QLatin1String(file))
            return row;
    }
    return ModelShots::kAsTheyCome[0];
}

// The lit cube, drawn solid.
const ModelShots::AsTheyComeRow& cube() { return asItComes("FBX/phong_cube.fbx"); }

void collect(QQuickItem* item, const QString& name, QList<QQuickItem*>* found)
{
    if (item->objectName() == name)
        found->append(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collect(child, name, found);
}

// A page of the guide: its blocks, each showing `file` at `geometry`: a copy of the cube, or of the
// model `source` as it comes, with its pictures, in a folder of its own.
struct Page
{
    const char* name;
    const char* file;
    QList<QRectF> blocks;
    const char* source = nullptr;
    // A picture of the copy, beside its model, overwritten with bytes that are no picture.
    const char* unreadable = nullptr;
};

const Page kPages[] = {
    {"Plain", nullptr, {}},
    {"Woken", "woken.fbx", {QRectF(0.1, 0.1, 0.8, 0.8)}},
    {"First", "again.fbx", {QRectF(0.1, 0.1, 0.8, 0.8)}},
    {"Again", "again.fbx", {QRectF(0.2, 0.15, 0.6, 0.7)}},
    {"Six", "six.fbx", {QRectF(0.02, 0.05, 0.3, 0.4), QRectF(0.35, 0.05, 0.3, 0.4), QRectF(0.68, 0.05, 0.3, 0.4),
                        QRectF(0.02, 0.55, 0.3, 0.4), QRectF(0.35, 0.55, 0.3, 0.4), QRectF(0.68, 0.55, 0.3, 0.4)}},
    // A file of its own: a file read before is framed from its kept bounds at once.
    {"Measured late", "late.fbx", {QRectF(0.1, 0.1, 0.8, 0.8)}},
    {"Truck", "truck/CesiumMilkTruck.gltf", {QRectF(0.1, 0.1, 0.8, 0.8)}, "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf"},
    {"Spider", "spider/spider.fbx", {QRectF(0.1, 0.1, 0.8, 0.8)}, "FBX/spider.fbx"},
    {"Damaged truck", "damaged/CesiumMilkTruck.gltf", {QRectF(0.1, 0.1, 0.8, 0.8)},
     "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf", "damaged/CesiumMilkTruck.png"},
    // Files of their own, first read when their page shows.
    {"Cube settling", "settling/cube_with_specular_texture.3DS", {QRectF(0.1, 0.1, 0.8, 0.8)},
     "3DS/cube_with_specular_texture.3DS"},
    {"Truck settling", "settling-truck/CesiumMilkTruck.gltf", {QRectF(0.1, 0.1, 0.8, 0.8)},
     "glTF/CesiumMilkTruck/CesiumMilkTruck.gltf"},
};

} // namespace

// Stands for a machine too busy to measure a model soon after it loads: installed on the model's
// parts, holds back the calls queued to them (their bounds, as the renderer measures their
// shapes), to be made anew once it is taken off.
class QueuedCallsHold : public QObject
{
    Q_OBJECT

public:
    int held() const { return m_held; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MetaCall)
            return QObject::eventFilter(watched, event);
        ++m_held;
        return true;
    }

private:
    int m_held = 0;
};

// A kiosk shows a 3D model a visitor may touch again and again, and the same model in several
// blocks: the player reads a model's file once, and draws the later views of it (a woken model, a
// second block on another page) from what it kept, framed and whole; blocks of one model shown at
// once are each drawn whole.
class PlayerModelReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aModelFileIsReadOnce_data();
    void aModelFileIsReadOnce();
    void aWokenModelDrawsItsShapes_data();
    void aWokenModelDrawsItsShapes();
    void aModelMeasuredLateRestsFramed();
    void partsSharingAPictureShareItsTexture_data();
    void partsSharingAPictureShareItsTexture();
    void aModelSettlesInAFewFrames_data();
    void aModelSettlesInAFewFrames();
    void cleanupTestCase();

private:
    bool show(const QString& page);
    // The page's model views, once each has loaded and rests; empty when not.
    QList<QQuickItem*> restingModels(int count);

    QTemporaryDir m_work;
    PlayerApplication* m_player = nullptr;
};

void PlayerModelReadsTest::initTestCase()
{
    QVERIFY2(QFileInfo(ModelShots::kModels).isDir(), "the 3D import library's test models are not installed");
    const QString folder = m_work.filePath(QStringLiteral("guide"));
    const QString package = m_work.filePath(QStringLiteral("guide.vxa"));
    QVERIFY(QDir().mkpath(folder));
    JourneyProjectFile model(QStringLiteral("Models"), QString(), QString());
    for (const Page& entry : kPages) {
        auto* page = new CPage(QLatin1String(entry.name));
        model.magazine()->insertChild(page, -1);
        // A vivid ground around and under the models: a page showing through a model tells.
        page->style()->setPageBackgroundColor(QStringLiteral("#00c040"));
        if (entry.source)
            QVERIFY(!ModelShots::copyAsItComes(asItComes(entry.source), QFileInfo(QDir(folder).filePath(QLatin1String(entry.file))).path()).isEmpty());
        if (entry.unreadable) {
            QFile picture(QDir(folder).filePath(QLatin1String(entry.unreadable)));
            QVERIFY(picture.setPermissions(picture.permissions() | QFileDevice::WriteOwner));
            QVERIFY(picture.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(picture.write("no picture") > 0);
        }
        else if (entry.file && !QFile::exists(QDir(folder).filePath(QLatin1String(entry.file))))
            QVERIFY(QFile::copy(ModelShots::kModels + QLatin1String(cube().file), QDir(folder).filePath(QLatin1String(entry.file))));
        for (const QRectF& geometry : entry.blocks) {
            auto* block = new CBlock(CBlock::DelegateModel3D);
            block->setTitle(QLatin1String(entry.name));
            block->setGeometry(geometry);
            page->insertChild(block, -1);
            block->style()->setPageItemBackgroundColor(QStringLiteral("#00c040"));
            QVERIFY(block->delegate()->setProperty("modelFilename", QLatin1String(entry.file)));
        }
    }
    QString error;
    QVERIFY2(model.save(folder, package, &error), qPrintable(error));
    CContentController::prepare(qApp, CContentController::Player);
    m_player = new PlayerApplication(qobject_cast<QApplication*>(qApp));
    QCOMPARE(m_player->start({QStringLiteral("magazine"), package}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(CContentController::m_instance->currentPageNumber() >= 1, kSettleMs);
    QVERIFY(QTest::qWaitForWindowExposed(m_player->view()));
}

bool PlayerModelReadsTest::show(const QString& page)
{
    int number = 0;
    for (const Page& entry : kPages) {
        ++number;
        if (page == QLatin1String(entry.name))
            break;
    }
    CContentController* controller = CContentController::m_instance;
    controller->setCurrentPageNumber(number, false);
    return QTest::qWaitFor([&] { return controller->currentPageNumber() == number && !controller->pageChangingInProgress(); },
                           kSettleMs);
}

QList<QQuickItem*> PlayerModelReadsTest::restingModels(int count)
{
    QList<QQuickItem*> models;
    const bool rest = QTest::qWaitFor([&] {
        models.clear();
        collect(m_player->view()->rootObject(), QStringLiteral("model3dScene"), &models);
        if (models.size() != count)
            return false;
        for (QQuickItem* model : qAsConst(models)) {
            if (!model->property("resting").toBool())
                return false;
        }
        return true;
    }, kSettleMs);
    return rest ? models : QList<QQuickItem*>();
}

void PlayerModelReadsTest::aModelFileIsReadOnce_data()
{
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("wake");
    // The reads of the file: the shapes kept of a model are in one scene at a time, and blocks
    // of it drawn at once read it each.
    QTest::addColumn<int>("reads");
    QTest::newRow("a model woken on its page") << QStringList{QStringLiteral("Woken")} << true << 1;
    QTest::newRow("a second block of the model on another page")
        << QStringList{QStringLiteral("First"), QStringLiteral("Plain"), QStringLiteral("Again")} << false << 1;
    QTest::newRow("six blocks of the model on one page") << QStringList{QStringLiteral("Six")} << false << 6;
}

void PlayerModelReadsTest::aModelFileIsReadOnce()
{
    QFETCH(QStringList, pages);
    QFETCH(bool, wake);
    QFETCH(int, reads);
    const int before = CModelParts::fileReads();
    QList<QQuickItem*> models;
    for (const QString& page : qAsConst(pages)) {
        QVERIFY(show(page));
        int count = 0;
        for (const Page& entry : kPages) {
            if (page == QLatin1String(entry.name))
                count = entry.blocks.size();
        }
        models = restingModels(count);
        QVERIFY2(models.size() == count, qPrintable(page));
    }
    if (wake) {
        // A touch wakes the model: its scene is made anew, then rests again.
        QVERIFY(QMetaObject::invokeMethod(models.first(), "wake"));
        QTRY_VERIFY_WITH_TIMEOUT(TestHelpers::findItem(models.first(), QStringLiteral("scene3d")), kSettleMs);
        models = restingModels(1);
        QCOMPARE(models.size(), 1);
    }
    QCOMPARE(CModelParts::fileReads() - before, reads);
    // Each view drew the whole model, framed in its block.
    const QImage shot = m_player->view()->grabWindow();
    shot.save(QString::fromLocal8Bit(qgetenv("QUILLORA_ARTEFACTS")) + QStringLiteral("/player-model-reads-")
              + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".png"));
    for (QQuickItem* model : qAsConst(models)) {
        const QRect rect = model->mapRectToScene(QRectF(0, 0, model->width(), model->height())).toRect();
        const QString wrong = ModelShots::judge(shot, rect, cube());
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

void PlayerModelReadsTest::aWokenModelDrawsItsShapes_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("block");
    QTest::newRow("a model touched again and again") << QStringLiteral("Woken") << 0;
    QTest::newRow("one of six blocks of a model touched again and again") << QStringLiteral("Six") << 4;
}

// A visitor's press wakes a model at rest: its scene is made anew with the shapes kept of the file,
// and the live scene, not only the still it leaves, draws the whole model, at each touch.
void PlayerModelReadsTest::aWokenModelDrawsItsShapes()
{
    QFETCH(QString, page);
    QFETCH(int, block);
    QVERIFY(show(page));
    int count = 0;
    for (const Page& entry : kPages) {
        if (page == QLatin1String(entry.name))
            count = entry.blocks.size();
    }
    QList<QQuickItem*> models = restingModels(count);
    QCOMPARE(models.size(), count);
    const int before = CModelParts::fileReads();
    for (int touch = 1; touch <= 4; ++touch) {
        QQuickItem* model = models.at(block);
        const QRect rect = model->mapRectToScene(QRectF(0, 0, model->width(), model->height())).toRect();
        // Held, the scene does not rest: what shows is the live scene.
        QTest::mousePress(m_player->view(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QQuickItem* still = TestHelpers::findItem(model, QStringLiteral("model3dStill"));
        const bool live = QTest::qWaitFor([&] {
            QQuickItem* scene = TestHelpers::findItem(model, QStringLiteral("scene3d"));
            return scene && scene->isVisible() && !still->isVisible();
        }, kSettleMs);
        const QImage shot = m_player->view()->grabWindow();
        QTest::mouseRelease(m_player->view(), Qt::LeftButton, Qt::NoModifier, rect.center());
        shot.save(QString::fromLocal8Bit(qgetenv("QUILLORA_ARTEFACTS")) + QStringLiteral("/player-model-woken-%1-%2.png").arg(page).arg(touch));
        QVERIFY2(live, qPrintable(QStringLiteral("touch %1: the still stays over a scene that has not drawn").arg(touch)));
        const QString wrong = ModelShots::judge(shot, rect, cube());
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("touch %1: %2").arg(touch).arg(wrong)));
        models = restingModels(count);
        QCOMPARE(models.size(), count);
    }
    QCOMPARE(CModelParts::fileReads() - before, 0);
}

// On a busy machine a model can be measured long after it loads, later than a model waits for a
// change before it rests: it rests once it is framed, and its still shows it so, never as it
// stood before its bounds were known.
void PlayerModelReadsTest::aModelMeasuredLateRestsFramed()
{
    QVERIFY(show(QStringLiteral("Measured late")));
    QList<QQuickItem*> found;
    QVERIFY2(QTest::qWaitFor([&] {
        found.clear();
        collect(m_player->view()->rootObject(), QStringLiteral("model3dScene"), &found);
        return !found.isEmpty();
    }, kSettleMs), "the page shows no model view");
    QQuickItem* model = found.first();
    auto* parts = model->findChild<CModelParts*>();
    QVERIFY(parts);
    QVERIFY2(!model->property("loaded").toBool(), "the model loaded before it was watched");
    QueuedCallsHold hold;
    parts->installEventFilter(&hold);
    QVERIFY2(QTest::qWaitFor([&] { return model->property("loaded").toBool(); }, kSettleMs), "the model does not load");
    // Held until the model rests, or once it has been measured, for twice the time it waits for a
    // change before it rests.
    const int stallMs = 2 * model->property("kRestMs").toInt();
    QElapsedTimer stalled;
    stalled.start();
    const bool measured = QTest::qWaitFor([&] {
        return model->property("resting").toBool() || (hold.held() > 0 && stalled.elapsed() >= stallMs);
    }, kSettleMs);
    const bool rested = model->property("resting").toBool();
    parts->removeEventFilter(&hold);
    QVERIFY2(measured, "the model was neither measured nor rested");
    QVERIFY(QMetaObject::invokeMethod(parts, "updateBounds"));
    const QList<QQuickItem*> models = restingModels(1);
    QCOMPARE(models.size(), 1);
    const QImage shot = m_player->view()->grabWindow();
    shot.save(QString::fromLocal8Bit(qgetenv("QUILLORA_ARTEFACTS")) + QStringLiteral("/player-model-measured-late.png"));
    const QRect rect = model->mapRectToScene(QRectF(0, 0, model->width(), model->height())).toRect();
    const QString wrong = ModelShots::judge(shot, rect, cube());
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 (rested while held: %2)").arg(wrong).arg(rested)));
}

void PlayerModelReadsTest::partsSharingAPictureShareItsTexture_data()
{
    QTest::addColumn<QString>("page");
    // The pictures the model's parts are drawn in.
    QTest::addColumn<int>("textures");
    // The picture the model names that is not beside it or cannot be read, named once on the
    // console.
    QTest::addColumn<QString>("missing");
    QTest::newRow("a glTF 1 truck whose body and two wheels are drawn in one picture") << QStringLiteral("Truck") << 1
                                                                                      << QString();
    QTest::newRow("an FBX spider whose parts are drawn in three pictures")
        << QStringLiteral("Spider") << 3 << QStringLiteral("wal67ar_small.jpg");
    QTest::newRow("a truck whose picture holds none, drawn in its colours")
        << QStringLiteral("Damaged truck") << 0 << QStringLiteral("CesiumMilkTruck.png");
}

// A model's parts drawn in one picture share one texture of it in the scene: the picture is
// decoded, converted and uploaded once, not once for each part, and each part still shows in it.
// The picture's file is read once for the run: the scene made anew when a visitor touches the
// model at rest reads none.
void PlayerModelReadsTest::partsSharingAPictureShareItsTexture()
{
    QFETCH(QString, page);
    QFETCH(int, textures);
    QFETCH(QString, missing);
    if (!missing.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("names a texture that (is not there|cannot be read), ") + missing));
    const int readsBefore = CPictureStore::reads();
    QVERIFY(show(page));
    const QList<QQuickItem*> models = restingModels(1);
    QCOMPARE(models.size(), 1);
    QQuickItem* model = models.first();
    const QRect rect = model->mapRectToScene(QRectF(0, 0, model->width(), model->height())).toRect();
    // Held, the scene does not rest: its nodes are there to count.
    QTest::mousePress(m_player->view(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QQuickItem* still = TestHelpers::findItem(model, QStringLiteral("model3dStill"));
    QQuickItem* scene = nullptr;
    const bool live = QTest::qWaitFor([&] {
        scene = TestHelpers::findItem(model, QStringLiteral("scene3d"));
        return scene && scene->isVisible() && !still->isVisible();
    }, kSettleMs);
    // The scene's nodes hang under its entity, which its aspect engine holds.
    QObject* entity = scene ? scene->property("entity").value<QObject*>() : nullptr;
    const int reads = CPictureStore::reads() - readsBefore;
    int made = 0;
    for (const QObject* node : entity ? entity->findChildren<QObject*>() : QList<QObject*>()) {
        // A picture of a file (a material's own placeholder textures aside).
        if (node->inherits("CModelPicture"))
            ++made;
    }
    // A scene rests only once its pictures are read: one of them not yet read in the scene its
    // aspect engine holds keeps it from resting.
    const auto* parts = model->findChild<CModelParts*>();
    bool waits = false;
    if (entity && parts && !parts->textures().isEmpty()) {
        QQmlComponent component(m_player->view()->engine());
        component.setData("import Qt3D.Render 2.15\nimport Quillora.Scene 1.0\n"
                          "Texture2D { property alias source: picture.source; ModelPicture { id: picture } }\n",
                          QUrl());
        QScopedPointer<QObject> unread(component.create());
        QVERIFY2(unread, qPrintable(component.errorString()));
        unread->setProperty("source", parts->textures().first());
        unread->setProperty("parent", QVariant::fromValue(entity));
        waits = parts->texturesPending(scene);
    }
    const QImage shot = m_player->view()->grabWindow();
    QTest::mouseRelease(m_player->view(), Qt::LeftButton, Qt::NoModifier, rect.center());
    shot.save(QString::fromLocal8Bit(qgetenv("QUILLORA_ARTEFACTS")) + QStringLiteral("/player-model-textures-%1.png").arg(page));
    QVERIFY2(live, "the still stays over a scene that has not drawn");
    QCOMPARE(made, textures);
    QCOMPARE(reads, textures);
    QVERIFY2(waits || textures == 0, "a scene whose picture is not yet read may rest");
    for (const Page& entry : kPages) {
        if (page == QLatin1String(entry.name)) {
            const QString wrong = ModelShots::judge(shot, rect, asItComes(entry.source));
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
    QCOMPARE(restingModels(1).size(), 1);
}

void PlayerModelReadsTest::aModelSettlesInAFewFrames_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("an untextured 3DS cube on its first view") << QStringLiteral("Cube settling");
    QTest::newRow("a glTF truck on its first view, its picture decoded after its shapes")
        << QStringLiteral("Truck settling");
}

// A model's first view draws its scene for the changes it sees (its shapes read, its bounds
// measured, its pictures in) and once more for its still, then rests: the window's frames from
// the turn onto its page to its rest are as few on a quiet machine as on a busy one. A scene
// drawn at every frame of the display until a time had passed drew the more frames the faster
// the machine: a whole page drawn in software each time.
void PlayerModelReadsTest::aModelSettlesInAFewFrames()
{
    QFETCH(QString, page);
    TestHelpers::FrameCounter frames(m_player->view());
    QVERIFY(show(page));
    const QList<QQuickItem*> models = restingModels(1);
    QCOMPARE(models.size(), 1);
    // Its shapes read and measured over a few frames, kDrawnFrames drawn after the last change,
    // one for its still: a scene drawn at every frame for 400 ms after its last change drew 22
    // to 25 frames of the cube on a busy machine and more on a quiet one.
    const int drawn = models.first()->property("framesSinceLoad").toInt();
    const int bound = 4 * models.first()->property("kDrawnFrames").toInt();
    QVERIFY2(drawn <= bound, qPrintable(QStringLiteral("%1 frames of the scene, %2 of the window from the turn")
                                            .arg(drawn)
                                            .arg(frames.count())));
}

void PlayerModelReadsTest::cleanupTestCase()
{
    if (m_player)
        m_player->close();
    delete m_player;
    CContentController::shutdown();
}

QTEST_MAIN(PlayerModelReadsTest)
#include "tst_playermodelreads_xvfb.moc"
