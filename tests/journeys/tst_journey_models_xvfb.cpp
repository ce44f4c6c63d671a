#include "Journey.h"
#include "JourneyProjectFile.h"

#include "../editor/import/ImportTestSupport.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CStyle.h"
#include "ModelShots.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include <algorithm>

using namespace ModelShots;

// A visitor opens a guide with a 3D model of every format the editor offers in the player: each
// model, brought in by the editor's import with the files it refers to and packed into the
// project file, is drawn in its own colours and framed to its block. And a guide of models as
// they come from the web (textures named by another machine's folders or missing, glTF 1 with its
// shaders, a texture per material, a highlight, a model off its origin): each is drawn, centred,
// in its colours where its textures are not there, and the console names each missing texture
// once.

class JourneyModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyModelIsDrawnInThePlayer();
    void modelsAsTheyComeAreDrawnInThePlayer();

private:
    // The page's model blocks in the player, once each shows its scene, in the order they stand
    // (row by row); empty when not, with what did not come in `wrong`.
    static QList<ScreenEntry> modelBlocks(JourneyProgram& player, int count, QString* wrong);
    // Waits until each block shows its model as judge() wants it, all by one deadline: each
    // scene draws its model in its own time. What is wrong with the first that does not, with
    // how long it was waited for; empty when all are drawn.
    template <typename Row>
    static QString waitUntilDrawn(const QList<ScreenEntry>& blocks, const Row* rows, int count);
    // The page in `background`: white hides a white model and a highlight.
    // With a texture of its own for the blocks whose texture is not empty.
    static void saveGuide(const QString& package, const QString& file, const QStringList& models, int across,
                          const QColor& background = QColor(), const QStringList& textures = {});

    QString m_file;
    QString m_asTheyComeFile;
};

void JourneyModels::saveGuide(const QString& package, const QString& file, const QStringList& models, int across,
                              const QColor& background, const QStringList& textures)
{
    JourneyProjectFile model(QStringLiteral("Models"), QString(), QString());
    auto* page = new CPage(QStringLiteral("Models"));
    model.magazine()->insertChild(page, -1);
    if (background.isValid())
        page->style()->setPageBackgroundColor(background.name());
    const int down = (int(models.size()) + across - 1) / across;
    for (int row = 0; row < models.size(); ++row) {
        auto* block = new CBlock(CBlock::DelegateModel3D);
        block->setTitle(QStringLiteral("Model %1").arg(row + 1));
        block->setGeometry(QRectF((row % across) * (1.0 / across) + 0.02, (row / across) * (1.0 / down) + 0.05,
                                  1.0 / across - 0.04, 1.0 / down - 0.1));
        page->insertChild(block, -1);
        if (background.isValid())
            block->style()->setPageItemBackgroundColor(background.name());
        QVERIFY(block->delegate()->setProperty("modelFilename", models.at(row)));
        if (!textures.value(row).isEmpty())
            QVERIFY(block->delegate()->setProperty("textureDiffuseFilename", textures.at(row)));
    }
    QString error;
    QVERIFY2(model.save(package, file, &error), qPrintable(error));
}

QList<ScreenEntry> JourneyModels::modelBlocks(JourneyProgram& player, int count, QString* wrong)
{
    const ScreenEntry page = player.waitUntilStill(QStringLiteral("item"), QStringLiteral("pageView"));
    if (page.isNull()) {
        *wrong = QStringLiteral("the player's page did not hold still");
        return {};
    }
    // Each block's view holds its 3D scene, none the card of a model that cannot be read.
    const ScreenEntry scenes = player.waitFor([count](const ScreenMap& map) {
        return map.all(QStringLiteral("item"), QStringLiteral("model3dScene")).size() == count
                   ? map.named(QStringLiteral("item"), QStringLiteral("pageView"))
                   : ScreenEntry{};
    });
    if (scenes.isNull()) {
        *wrong = QStringLiteral("the page did not show %1 model scenes").arg(count);
        return {};
    }
    QList<ScreenEntry> blocks = player.look().all(QStringLiteral("item"), QStringLiteral("model3dContent"));
    std::sort(blocks.begin(), blocks.end(), [](const ScreenEntry& a, const ScreenEntry& b) {
        return a.rect.top() + 20 < b.rect.top() || (qAbs(a.rect.top() - b.rect.top()) <= 20 && a.rect.left() < b.rect.left());
    });
    return blocks;
}

template <typename Row>
QString JourneyModels::waitUntilDrawn(const QList<ScreenEntry>& blocks, const Row* rows, int count)
{
    // By the clock: Qt's QTRY macros count their timeout in their pauses alone, and try for twice
    // as long again before they fail; with the screen grabbed and judged at every try, a model
    // never drawn as it should kept the journey trying past CTest's five minutes, silently.
    QDeadlineTimer deadline(kHangMs);
    for (int row = 0; row < count; ++row) {
        QString wrong;
        const bool drawn = QTest::qWaitFor(
            [&] {
                wrong = judge(Hand::grab(), blocks.at(row).rect, rows[row]);
                return wrong.isEmpty();
            },
            int(qMax<qint64>(1, deadline.remainingTime())));
        if (!drawn)
            return QStringLiteral("the models were not all drawn in %1 s: %2").arg(kHangMs / 1000).arg(wrong);
    }
    return QString();
}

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

    QStringList models;
    for (const CDataBlockTreeItem* item : qAsConst(items))
        models << item->valueCached();
    saveGuide(package, m_file, models, 4);

    // Copied by hand, each with the files it names that are to be found.
    const QString asTheyCome = folder + QStringLiteral("/ascome");
    m_asTheyComeFile = folder + QStringLiteral("/AsTheyCome.vxa");
    models.clear();
    QStringList textures;
    for (int row = 0; row < kAsTheyComeCount; ++row) {
        const QString modelFolder = QStringLiteral("model%1").arg(row + 1);
        const QString name = copyAsItComes(kAsTheyCome[row], asTheyCome + QLatin1Char('/') + modelFolder);
        QVERIFY2(!name.isEmpty(), kAsTheyCome[row].name);
        models << modelFolder + QLatin1Char('/') + name;
        textures << QString();
        if (kAsTheyCome[row].redTexture) {
            QImage red(64, 64, QImage::Format_RGB32);
            red.fill(Qt::red);
            textures.last() = modelFolder + QStringLiteral("/red.png");
            QVERIFY(red.save(asTheyCome + QLatin1Char('/') + textures.last()));
        }
    }
    saveGuide(asTheyCome, m_asTheyComeFile, models, 5, QColor(0x30, 0x50, 0x70), textures);
}

void JourneyModels::everyModelIsDrawnInThePlayer()
{
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player"));
    player.start({m_file});
    QVERIFY2(player.isRunning(), "the player starts");
    QString wrong;
    const QList<ScreenEntry> blocks = modelBlocks(player, kCount, &wrong);
    QVERIFY2(blocks.size() == kCount, qPrintable(wrong));
    wrong = waitUntilDrawn(blocks, kRows, kCount);
    const QImage shot = Hand::shot(QStringLiteral("player"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    for (int row = 0; row < kCount; ++row) {
        wrong = judge(shot, blocks.at(row).rect, kRows[row]);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    player.kill();
    // The 3D view warns while its textures load, for the frames before they are there.
    const QStringList unexpected = player.unexpectedLines(
        {QRegularExpression(QStringLiteral("^warning default: \\[Qt3DRender::GLTexture\\] No QTextureData generated"))});
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

void JourneyModels::modelsAsTheyComeAreDrawnInThePlayer()
{
    JourneyProgram player(QStringLiteral("magazine"), QStringLiteral("player-as-they-come"));
    player.start({m_asTheyComeFile});
    QVERIFY2(player.isRunning(), "the player starts");
    QString wrong;
    const QList<ScreenEntry> blocks = modelBlocks(player, kAsTheyComeCount, &wrong);
    QVERIFY2(blocks.size() == kAsTheyComeCount, qPrintable(wrong));
    wrong = waitUntilDrawn(blocks, kAsTheyCome, kAsTheyComeCount);
    const QImage shot = Hand::shot(QStringLiteral("player-as-they-come"));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    for (int row = 0; row < kAsTheyComeCount; ++row) {
        wrong = judge(shot, blocks.at(row).rect, kAsTheyCome[row]);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    player.kill();
    // One line for each texture a model names that is not there, and nothing else: neither the
    // files the 3D view failed to open nor texture units it could not find.
    const QRegularExpression missing(QStringLiteral("^warning quillora.core.models: The model .* names a texture that is not there"));
    QStringList named;
    for (const QString& line : player.console().split(QLatin1Char('\n'))) {
        if (missing.match(line).hasMatch())
            named << line;
    }
    QVERIFY2(named.filter(QStringLiteral("EarthCylindric.jpg")).size() == 1, qPrintable(named.join(QLatin1Char('\n'))));
    QCOMPARE(QSet<QString>(named.begin(), named.end()).size(), named.size());
    const QStringList unexpected = player.unexpectedLines(
        {QRegularExpression(QStringLiteral("^warning default: \\[Qt3DRender::GLTexture\\] No QTextureData generated")), missing});
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
}

QTEST_MAIN(JourneyModels)
#include "tst_journey_models_xvfb.moc"
