#include "Journey.h"
#include "JourneyProjectFile.h"

#include "../editor/import/ImportTestSupport.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "ModelShots.h"

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include <algorithm>

using namespace ModelShots;

// A visitor opens a guide with a 3D model of every format the editor offers in the player: each
// model, brought in by the editor's import with the files it refers to and packed into the
// project file, is drawn in its own colours and framed to its block.

class JourneyModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyModelIsDrawnInThePlayer();

private:
    QString m_file;
};

void JourneyModels::initTestCase()
{
    QVERIFY2(QFileInfo(kModels).isDir(), "the 3D import library's test models are not installed");
    Hand::startWindowManager();
    const QString folder = QDir::home().absoluteFilePath(QStringLiteral("models"));
    const QString package = folder + QStringLiteral("/package");
    m_file = folder + QStringLiteral("/Models.vxa");
    QVERIFY(QDir().mkpath(package) && QDir().mkpath(CAppPaths::cachePath()));

    // The import's copies, each model in its folder with its files, made in the cache folder as
    // the editor makes them, then packed with the model.
    CDataBlockTreeItem root(CDataBlockTreeItem::Root, nullptr);
    QList<CDataBlockTreeItem*> items;
    for (const ModelRow& row : kRows) {
        const QString source = row.file ? kModels + QLatin1String(row.file)
                                        : ImportTest::writeFile(folder, QStringLiteral("part.stl"), millimetreBox());
        items << ImportTest::fileBlock(&root, source, CBlock::DelegateModel3D);
    }
    QCOMPARE(ImportTest::hashAndCache(&root), QStringList({"started", "finished"}));
    const QDir cache(CAppPaths::cachePath());
    for (const CDataBlockTreeItem* item : qAsConst(items)) {
        const QString name = item->valueCached();
        QVERIFY2(name.contains(QLatin1Char('/')), qPrintable(name));
        const QString modelFolder = name.section(QLatin1Char('/'), 0, 0);
        QDirIterator files(cache.filePath(modelFolder), QDir::Files);
        while (files.hasNext()) {
            const QString file = files.next();
            QVERIFY(QDir().mkpath(package + QLatin1Char('/') + modelFolder));
            QVERIFY(QFile::copy(file, package + QLatin1Char('/') + modelFolder + QLatin1Char('/') + files.fileName()));
        }
    }

    JourneyProjectFile model(QStringLiteral("Models"), QString(), QString());
    auto* page = new CPage(QStringLiteral("Models"));
    model.magazine()->insertChild(page, -1);
    // Four across, two down.
    for (int row = 0; row < kCount; ++row) {
        auto* block = new CBlock(CBlock::DelegateModel3D);
        block->setTitle(QLatin1String(kRows[row].name));
        block->setGeometry(QRectF((row % 4) * 0.25 + 0.02, (row / 4) * 0.5 + 0.05, 0.21, 0.4));
        page->insertChild(block, -1);
        QVERIFY(block->delegate()->setProperty("modelFilename", items.at(row)->valueCached()));
    }
    QString error;
    QVERIFY2(model.save(package, m_file, &error), qPrintable(error));
}

void JourneyModels::everyModelIsDrawnInThePlayer()
{
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player"));
    player.start({m_file});
    QVERIFY2(player.isRunning(), "the player starts");
    const ScreenEntry page = player.waitUntilStill(QStringLiteral("item"), QStringLiteral("pageView"));
    QVERIFY2(!page.isNull(), "the player shows the page");
    // Each block's view holds its 3D scene, none the card of a model that cannot be read.
    const ScreenEntry scenes = player.waitFor([](const ScreenMap& map) {
        return map.all(QStringLiteral("item"), QStringLiteral("model3dScene")).size() == kCount
                   ? map.named(QStringLiteral("item"), QStringLiteral("pageView"))
                   : ScreenEntry{};
    });
    QVERIFY2(!scenes.isNull(), "every block shows its 3D scene");
    // A block whose model cannot be read shows a card instead of its scene.
    QList<ScreenEntry> blocks = player.look().all(QStringLiteral("item"), QStringLiteral("model3dContent"));
    QCOMPARE(blocks.size(), kCount);
    // In the order the blocks stand: row by row.
    std::sort(blocks.begin(), blocks.end(), [](const ScreenEntry& a, const ScreenEntry& b) {
        return a.rect.top() + 20 < b.rect.top() || (qAbs(a.rect.top() - b.rect.top()) <= 20 && a.rect.left() < b.rect.left());
    });
    // Each scene draws its framed model in its own time.
    for (int row = 0; row < kCount; ++row) {
        const QRect rect = blocks.at(row).rect;
        QTRY_VERIFY2_WITH_TIMEOUT(judge(Hand::grab(), rect, kRows[row]).isEmpty(), kRows[row].name, 30000);
    }
    const QImage shot = Hand::shot(QStringLiteral("player"));
    for (int row = 0; row < kCount; ++row) {
        const QString wrong = judge(shot, blocks.at(row).rect, kRows[row]);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    player.kill();
    // The 3D view warns while its textures load, for the frames before they are there.
    const QStringList unexpected = player.unexpectedLines(
        {QRegularExpression(QStringLiteral("^warning default: \\[Qt3DRender::GLTexture\\] No QTextureData generated"))});
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyModels)
#include "tst_journey_models_xvfb.moc"
