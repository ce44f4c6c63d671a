#include "EditorOnDisplay.h"
#include "CAppPaths.h"
#include "CBlockProcessor.h"
#include "CDataCollection.h"
#include "CDataProcessor.h"
#include "CEditorDataProcessor.h"
#include "CObjectImporter.h"
#include "CObjectImporterModule.h"
#include "CPackageArchive.h"
#include "CProject.h"
#include "CVariables.h"
#include "ImportTestSupport.h"
#include "ModelShots.h"
#include "Sanitized.h"
#include "WindowCloser.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

using namespace ModelShots;


// 3D models of every format the editor offers, from a public test set, added to 3D model blocks
// through the editor's import and drawn as a person sees them: in the live view, in play and in
// the player's scene, with their materials, framed to their blocks. Screenshots land in the
// artefacts' "models" folder.
class TestImportModelsXvfb : public QObject, protected EditorOnDisplay
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyModelIsDrawnFramed_data();
    void everyModelIsDrawnFramed();
    void blockTextureColoursTheModel();
    void aModelCopiedFromAnotherProjectKeepsItsPicture();

private:
    QRect blockRect(QQuickItem* root, int row) const;
    void checkDrawn(QQuickView* view, const QString& shotName);

    QList<CBlock*> m_blocks;
    QString m_artefacts;
};

void TestImportModelsXvfb::initTestCase()
{
    QVERIFY2(QFileInfo(kModels).isDir(), "the 3D import library's test models are not installed");
    const QString error = startEditor();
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
        QVERIFY(waitIdle());
        const QString model = m_blocks.at(row)->delegate()->property("modelFilename").toString();
        QVERIFY2(!model.isEmpty(), kRows[row].name);
    }
}

void TestImportModelsXvfb::cleanupTestCase()
{
    stopEditor();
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
    QTest::addColumn<bool>("reshaped");
    QTest::newRow("in the live view") << false << false;
    QTest::newRow("in play") << true << false;
    // Each block made half as wide while editing, taller than wide: in play the models fit their
    // blocks again.
    QTest::newRow("in play, in blocks of another shape") << true << true;
}

void TestImportModelsXvfb::everyModelIsDrawnFramed()
{
    QFETCH(bool, playing);
    QFETCH(bool, reshaped);
    if (reshaped) {
        m_editor->setPlayMode(false);
        QQuickItem* root = m_view->rootObject();
        QTRY_VERIFY_WITH_TIMEOUT(blockRect(root, 0).isValid(), 20000);
        const int before = blockRect(root, 0).width();
        for (CBlock* block : qAsConst(m_blocks))
            block->setGeometry(block->x(), block->y(), 0.1, 0.3);
        // The live view draws the new shapes before play begins.
        for (int row = 0; row < kCount; ++row) {
            QTRY_VERIFY_WITH_TIMEOUT(blockRect(root, row).width() < before * 0.6, 20000);
            QQuickItem* item = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(m_blocks.at(row)->id()));
            QQuickItem* scene = TestHelpers::findItem(item, QStringLiteral("model3dScene"));
            QVERIFY(scene);
            QTRY_COMPARE(scene->width(), item->width());
        }
        const TestHelpers::FrameCounter frames(m_view);
        QTRY_VERIFY_WITH_TIMEOUT(frames.count() > 0, 20000);
    }
    m_editor->setPlayMode(playing);
    checkDrawn(m_view, QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(',')).replace(QLatin1Char(' '), QLatin1Char('-')));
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
        QTRY_VERIFY2_WITH_TIMEOUT(TestHelpers::findItem(item, QStringLiteral("model3dScene")) || card->isVisible(),
                                  kRows[row].name, 20000);
        QVERIFY2(!card->isVisible(), qPrintable(QStringLiteral("%1: %2").arg(
                                         kRows[row].name, card->property("note").toString())));
        QQuickItem* scene = TestHelpers::findItem(item, QStringLiteral("model3dScene"));
        QTRY_VERIFY2_WITH_TIMEOUT(scene->property("framed").toBool(), kRows[row].name, 20000);
    }
    // A framed model is drawn in the frames after the one that framed it, each scene at its pace.
    const auto share = [view, root, this](int row) {
        const QImage shot = view->grabWindow();
        const QRect rect = blockRect(root, row);
        return drawnIn(shot, rect).share;
    };
    for (int row = 0; row < kCount; ++row)
        QTRY_VERIFY2_WITH_TIMEOUT(share(row) > 0.03, kRows[row].name, 20000);
    const QImage shot = view->grabWindow();
    QVERIFY(shot.save(m_artefacts + QLatin1Char('/') + shotName + QStringLiteral(".png")));
    for (int row = 0; row < kCount; ++row) {
        const QRect rect = blockRect(root, row);
        QVERIFY(shot.copy(rect).save(m_artefacts + QStringLiteral("/%1-%2.png").arg(shotName).arg(row)));
        const QString wrong = judge(shot, rect, kRows[row]);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
}

// An OBJ model given a texture of the block's own (the author's diffuse map, here plain red):
// drawn in the texture's colour, not the model's own material, both live and after its scene rests
// and is made anew.
void TestImportModelsXvfb::blockTextureColoursTheModel()
{
    // Qt 3D reads an OBJ given texture maps with its own reader, on a job thread whose stack the
    // sanitizer's larger frames overflow.
    if (TestHelpers::sanitized)
        QSKIP("Qt 3D's OBJ reader overflows its thread's stack under the sanitizer");
    m_editor->setPlayMode(false);
    CBase* page = m_editor->magazine()->childAt(4);
    CBlock* block = SelectionFixture::addBlock(page, CBlock::DelegateModel3D, "textured");
    block->setGeometry(0.3, 0.3, 0.4, 0.5);
    m_editor->contentModel()->updateIds();
    m_editor->contentModel()->reset();
    SelectionFixture::display(4);
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    const QString texture = m_dir.filePath(QStringLiteral("red.png"));
    QVERIFY(red.save(texture));
    CEditorDataProcessor* processor = m_editor->dataProcessor();
    const auto request = [this, processor, block](CEditorDataProcessor::QueriedFileType what, const QString& file) {
        processor->cacheFiles(what, {block->path()}, {file});
        return waitIdle();
    };
    QVERIFY(request(CEditorDataProcessor::QueriedDelegateModel3DModel, kModels + QStringLiteral("OBJ/spider.obj")));
    QVERIFY(request(CEditorDataProcessor::QueriedDelegateModel3DTextureDiffuse, texture));
    QVERIFY(!block->delegate()->property("textureDiffuseFilename").toString().isEmpty());
    QQuickItem* root = m_view->rootObject();
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = TestHelpers::findItem(root, QStringLiteral("pageItem_%1").arg(block->id()))), 20000);
    const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    const ModelRow textured{"OBJ with the block's texture", "OBJ/spider.obj", Hue::Red};
    QTRY_VERIFY_WITH_TIMEOUT(judge(m_view->grabWindow(), rect, textured).isEmpty(), 20000);
    // At rest the scene is let go; made anew it draws the texture again.
    QQuickItem* model = TestHelpers::findItem(item, QStringLiteral("model3dScene"));
    QTRY_VERIFY_WITH_TIMEOUT(model->property("resting").toBool(), 20000);
    QVERIFY(QMetaObject::invokeMethod(model, "wake"));
    QTRY_VERIFY_WITH_TIMEOUT(model->property("drawn").toBool(), 20000);
    const QImage shot = m_view->grabWindow();
    QVERIFY(shot.save(m_artefacts + QStringLiteral("/textured.png")));
    const QString wrong = judge(shot, rect, textured);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The glTF block of this project copied into another project's package (its model's folder under
// another name, as that project's import named it), then brought back by the object import: the
// model comes with its buffer and picture and draws in the picture's colours.
void TestImportModelsXvfb::aModelCopiedFromAnotherProjectKeepsItsPicture()
{
    m_editor->setPlayMode(false);
    const QString model = m_blocks.at(2)->delegate()->property("modelFilename").toString();
    const QString folder = model.section(QLatin1Char('/'), 0, 0);
    const QString other = QStringLiteral("0f0e0d0c0b0a09080706050403020100");
    QDir(CAppPaths::cachePath() + other).removeRecursively();
    QTemporaryDir staging;
    {
        CProject source(nullptr, false);
        auto* page = new CPage(QStringLiteral("Model page"));
        source.magazine()->insertChild(page, -1);
        CBlock* block = SelectionFixture::addBlock(page, CBlock::DelegateModel3D, "copied");
        block->setGeometry(0.3, 0.3, 0.4, 0.5);
        block->delegate()->setProperty("modelFilename", other + QLatin1Char('/') + model.section(QLatin1Char('/'), 1));
        QVERIFY(source.saveToFile(staging.filePath(CVariables::magazineFilename()), false));
    }
    QVERIFY(QDir().mkpath(staging.filePath(other)));
    const QStringList files = QDir(CAppPaths::cachePath() + folder).entryList(QDir::Files);
    QVERIFY(files.size() >= 3);
    for (const QString& name : files)
        QVERIFY(QFile::copy(CAppPaths::cachePath() + folder + QLatin1Char('/') + name,
                            staging.filePath(other + QLatin1Char('/') + name)));
    const QString package = m_dir.filePath(QStringLiteral("other.vxa"));
    QString error;
    QVERIFY2(CPackageArchive::pack(staging.path(), CPackageArchive::folderMembers(staging.path()), package, {}, &error),
             qPrintable(error));

    SelectionFixture::display(5);
    m_editor->setSelectedPaths({QStringLiteral("5")});
    CObjectImporterModule* module = CObjectImporterModule::instance();
    QVERIFY(module && module->importer()->openProject(package));
    const int before = m_editor->magazine()->childAt(5)->childCount();
    QVERIFY(module->importBases(package, QStringList{QStringLiteral("0 0")}));
    QTRY_COMPARE_WITH_TIMEOUT(m_editor->magazine()->childAt(5)->childCount(), before + 1, 20000);
    QCOMPARE(QDir(CAppPaths::cachePath() + other).entryList(QDir::Files), QDir(CAppPaths::cachePath() + folder).entryList(QDir::Files));
    auto* copied = static_cast<CBlock*>(m_editor->magazine()->childAt(5)->childAt(before));
    m_editor->contentModel()->updateIds();
    QQuickItem* item = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((item = TestHelpers::findItem(m_view->rootObject(), QStringLiteral("pageItem_%1").arg(copied->id()))), 20000);
    // Without its buffer the block would show its card saying the model cannot be read.
    QQuickItem* scene = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((scene = TestHelpers::findItem(item, QStringLiteral("model3dScene"))), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(scene->property("framed").toBool(), 20000);
    QQuickItem* card = TestHelpers::findItem(item, QStringLiteral("model3dFrame"));
    QVERIFY2(!card || !card->isVisible(), qPrintable(card ? card->property("note").toString() : QString()));
    QTRY_VERIFY_WITH_TIMEOUT(scene->property("drawn").toBool(), 20000);
    QVERIFY(m_view->grabWindow().save(m_artefacts + QStringLiteral("/copied-between-projects.png")));
}

QTEST_MAIN(TestImportModelsXvfb)
#include "tst_importmodels_xvfb.moc"
