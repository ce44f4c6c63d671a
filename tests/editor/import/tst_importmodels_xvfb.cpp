#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CBlockProcessor.h"
#include "CDataCollection.h"
#include "CDataProcessor.h"
#include "CEditorDataProcessor.h"
#include "ImportTestSupport.h"
#include "WindowCloser.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The 3D import library's public test models, as Debian installs them.
const QString kModels = QStringLiteral("/usr/share/assimp/models/");

// A colour only the model's own material or texture brings: the duck's yellow, the blue sky of
// the glTF box's picture.
enum class Hue { Any, Yellow, Blue };

struct ModelRow
{
    const char* name;
    const char* file; // under kModels; null for the STL written in millimetres
    Hue hue;
};

// One model of each format the 3D model block's file dialog offers, two of glTF's versions, and
// a model of 140 x 90 x 60 mm standing off its origin, as CAD programs write them.
const ModelRow kRows[] = {
    {"Collada with its texture", "Collada/duck.dae", Hue::Yellow},
    {"binary glTF 2", "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb", Hue::Blue},
    {"glTF 2 with its buffer and picture", "glTF2/BoxTextured-glTF/BoxTextured.gltf", Hue::Blue},
    {"glTF 1", "glTF/BoxTextured-glTF-MaterialsCommon/BoxTextured.gltf", Hue::Blue},
    {"FBX", "FBX/box.fbx", Hue::Any},
    {"3DS", "3DS/fels.3ds", Hue::Any},
    {"OBJ with its materials", "OBJ/spider.obj", Hue::Any},
    {"STL in millimetres", nullptr, Hue::Any},
};
constexpr int kCount = int(sizeof(kRows) / sizeof(kRows[0]));

// An ASCII STL box of 140 x 90 x 60 millimetres whose corner stands at (300, 200, 0).
QByteArray millimetreBox()
{
    const double x0 = 300, y0 = 200, z0 = 0, x1 = 440, y1 = 290, z1 = 60;
    const double corners[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                  {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    QByteArray text = "solid box\n";
    for (const auto& face : faces) {
        text += "facet normal 0 0 0\nouter loop\n";
        for (const int corner : face)
            text += QByteArray("vertex ") + QByteArray::number(corners[corner][0]) + ' '
                    + QByteArray::number(corners[corner][1]) + ' ' + QByteArray::number(corners[corner][2]) + '\n';
        text += "endloop\nendfacet\n";
    }
    return text + "endsolid box\n";
}

// What a model block shows on a screenshot: the bounds of the pixels that differ from the page
// around it, and their share of the block.
struct Drawn
{
    QRect bounds;
    double share = 0;
};

bool showsHue(const QImage& shot, const QRect& block, Hue hue)
{
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if ((hue == Hue::Yellow && c.red() > 150 && c.green() > 120 && c.blue() < c.green() / 2)
                || (hue == Hue::Blue && c.blue() > c.red() + 20 && c.blue() > c.green() + 5) || hue == Hue::Any)
                return true;
        }
    }
    return false;
}

Drawn drawnIn(const QImage& shot, const QRect& block, const QColor& page)
{
    Drawn drawn;
    int count = 0;
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (qAbs(c.red() - page.red()) + qAbs(c.green() - page.green()) + qAbs(c.blue() - page.blue()) > 24) {
                ++count;
                drawn.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    drawn.share = double(count) / (block.width() * block.height());
    return drawn;
}

} // namespace

// 3D models of every format the editor offers, from a public test set, added to 3D model blocks
// through the editor's import and drawn as a person sees them: in the live view, in play and in
// the player's scene, with their materials, framed to their blocks. Screenshots land in the
// artefacts' "models" folder.
class TestImportModelsXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyModelIsDrawnFramed_data();
    void everyModelIsDrawnFramed();

private:
    QRect blockRect(QQuickItem* root, int row) const;
    void checkDrawn(QQuickView* view, const QString& shotName);

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;
    QList<CBlock*> m_blocks;
    QString m_artefacts;
};

void TestImportModelsXvfb::initTestCase()
{
    QVERIFY2(QFileInfo(kModels).isDir(), "the 3D import library's test models are not installed");
    const QString error = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath()) + QStringLiteral("/models");
    QVERIFY(QDir().mkpath(m_artefacts));
    CDataCollection::instance()->clear();

    // Four blocks across, two down, on page 3 below the master page's text, each filled through
    // the block's own file request.
    CBase* page = m_editor->magazine()->childAt(3);
    for (int row = 0; row < kCount; ++row) {
        CBlock* block = SelectionFixture::addBlock(page, CBlock::DelegateModel3D, kRows[row].name);
        block->setGeometry((row % 4) * 0.25 + 0.02, (row / 4) * 0.34 + 0.32, 0.21, 0.3);
        m_blocks << block;
    }
    m_editor->contentModel()->updateIds();
    m_editor->contentModel()->reset();
    // The page is shown while its models arrive, one after another, as an author adds them.
    SelectionFixture::display(3);
    CEditorDataProcessor* processor = m_editor->dataProcessor();
    for (int row = 0; row < kCount; ++row) {
        const QString source = kRows[row].file ? kModels + QLatin1String(kRows[row].file)
                                               : ImportTest::writeFile(m_dir.path(), "part.stl", millimetreBox());
        processor->cacheFiles(CEditorDataProcessor::QueriedDelegateModel3DModel, {m_blocks.at(row)->path()}, {source});
        QVERIFY(QTest::qWaitFor([processor] { return !processor->isBusy() && !processor->pipeline()->isRunning(); },
                                120000));
        const QString model = m_blocks.at(row)->delegate()->property("modelFilename").toString();
        QVERIFY2(!model.isEmpty(), kRows[row].name);
    }
}

void TestImportModelsXvfb::cleanupTestCase()
{
    SelectionFixture::dropLiveView();
    SelectionFixture::stopEditor(m_editor);
}

QRect TestImportModelsXvfb::blockRect(QQuickItem* root, int row) const
{
    QQuickItem* item = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks.at(row)->id()));
    if (!item)
        return {};
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

void TestImportModelsXvfb::everyModelIsDrawnFramed_data()
{
    QTest::addColumn<bool>("playing");
    QTest::newRow("in the live view") << false;
    QTest::newRow("in play") << true;
}

void TestImportModelsXvfb::everyModelIsDrawnFramed()
{
    QFETCH(bool, playing);
    m_editor->setPlayMode(playing);
    checkDrawn(m_view, playing ? QStringLiteral("play") : QStringLiteral("editing"));
}

// Each block shows its model, framed: not the error card, pixels unlike the page over a part of
// the block, and none at its edges.
void TestImportModelsXvfb::checkDrawn(QQuickView* view, const QString& shotName)
{
    QQuickItem* root = view->rootObject();
    for (int row = 0; row < kCount; ++row) {
        QTRY_VERIFY_WITH_TIMEOUT(blockRect(root, row).isValid(), 20000);
        QQuickItem* item = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks.at(row)->id()));
        QTRY_VERIFY_WITH_TIMEOUT(TestHelpers::findItem(item, QStringLiteral("model3dFrame")), 20000);
        QQuickItem* card = TestHelpers::findItem(item, QStringLiteral("model3dFrame"));
        QTRY_VERIFY2_WITH_TIMEOUT(TestHelpers::findItem(item, QStringLiteral("scene3d")) || card->isVisible(),
                                  kRows[row].name, 20000);
        QVERIFY2(!card->isVisible(), qPrintable(QStringLiteral("%1: %2").arg(
                                         kRows[row].name, card->property("note").toString())));
        QQuickItem* scene = TestHelpers::findItem(item, QStringLiteral("scene3d"))->parentItem();
        QTRY_VERIFY2_WITH_TIMEOUT(scene->property("framed").toBool(), kRows[row].name, 20000);
    }
    // A framed model is drawn in the frames after the one that framed it, each scene at its pace.
    const auto share = [view, root, this](int row) {
        const QImage shot = view->grabWindow();
        const QRect rect = blockRect(root, row);
        return drawnIn(shot, rect.adjusted(3, 3, -3, -3), shot.pixelColor(rect.topLeft() - QPoint(4, 4))).share;
    };
    for (int row = 0; row < kCount; ++row)
        QTRY_VERIFY2_WITH_TIMEOUT(share(row) > 0.03, kRows[row].name, 20000);
    const QImage shot = view->grabWindow();
    QVERIFY(shot.save(m_artefacts + QLatin1Char('/') + shotName + QStringLiteral(".png")));
    for (int row = 0; row < kCount; ++row) {
        const QRect rect = blockRect(root, row);
        const QColor page = shot.pixelColor(rect.topLeft() - QPoint(4, 4));
        // Inside the outline the live view draws around a block while editing.
        const QRect inside = rect.adjusted(3, 3, -3, -3);
        const Drawn drawn = drawnIn(shot, inside, page);
        QVERIFY(shot.copy(rect).save(m_artefacts + QStringLiteral("/%1-%2.png").arg(shotName).arg(row)));
        const QString what = QStringLiteral("%1: %2 of the block drawn within (%3, %4, %5 x %6) of (%7, %8, %9 x %10)")
                                 .arg(QLatin1String(kRows[row].name))
                                 .arg(drawn.share, 0, 'f', 3)
                                 .arg(drawn.bounds.x()).arg(drawn.bounds.y()).arg(drawn.bounds.width())
                                 .arg(drawn.bounds.height()).arg(inside.x()).arg(inside.y()).arg(inside.width())
                                 .arg(inside.height());
        QVERIFY2(drawn.share > 0.03, qPrintable(what));
        // Framed: large in the block, and clear of its edges.
        QVERIFY2(drawn.bounds.width() > inside.width() / 3 || drawn.bounds.height() > inside.height() / 3,
                 qPrintable(what));
        QVERIFY2(inside.adjusted(2, 2, -2, -2).contains(drawn.bounds), qPrintable(what));
        QVERIFY2(showsHue(shot, inside, kRows[row].hue), qPrintable(what + QStringLiteral(": not in its own colours")));
    }
}

QTEST_MAIN(TestImportModelsXvfb)
#include "tst_importmodels_xvfb.moc"
