// A project taken down, or loaded over another, is one change for the scenes that show it. Its
// pages go one by one; the master page that the scenes draw over every page (the first page) is
// none while the project resets, so that no page becomes it in turn on its way out, each having
// its items made by every scene (a 100-page project took minutes to close that way). What was
// drawn for the old project goes with it.
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CContentController.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CMemoryRelease.h"
#include "CPage.h"
#include "CProject.h"
#include "CSceneHelper.h"
#include "CStillImage.h"
#include "ProcessCost.h"
#include "Sanitized.h"
#include "TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The player's page as a scene shows it: the project's current page in play.
const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "Item {\n"
                      "    anchors.fill: parent\n"
                      "    PageView { anchors.fill: parent; page: scene.currentPage; editing: false }\n"
                      "}\n";

// As many pictures as make their memory stand well above what the scene keeps for itself.
constexpr int kPictures = 60;

} // namespace

class ProjectResetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theMasterPageChangesOnceAcrossAReset_data();
    void theMasterPageChangesOnceAcrossAReset();
    void theOldProjectsMemoryComesBack_data();
    void theOldProjectsMemoryComesBack();
    void keptStillsGoWithTheirProject_data();
    void keptStillsGoWithTheirProject();

private:
    // `pages` pages of three blocks each, the first named "First".
    void fill(int pages);
    // A first page of `count` galleries, each of a picture file of its own in the project's media,
    // drawn over the page after it.
    void fillPictures(int count);
    // Every image of the shown scene has loaded (or failed), and no view is still to come.
    bool sceneSettled() const;
    // The heap in use once a release has run to its end.
    double heapAfterRelease();
    QObject* shownMaster() const { return m_scene->masterPage(); }

    CProject* m_project = nullptr;
    CSceneHelper* m_scene = nullptr;
    TestHelpers::ShownScene m_shown;
};

void ProjectResetTest::initTestCase()
{
    // The scene draws as the player does on a machine without a graphics card.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_project = CContentController::m_instance->project();
    m_scene = qobject_cast<CSceneHelper*>(
        CContentController::m_instance->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    QVERIFY(m_scene);
}

void ProjectResetTest::cleanupTestCase()
{
    m_shown.reset();
    CContentController::shutdown();
}

void ProjectResetTest::fill(int pages)
{
    for (int p = 0; p < pages; ++p) {
        auto* page = new CPage(p == 0 ? QStringLiteral("First") : QStringLiteral("Page %1").arg(p));
        m_project->magazine()->insertChild(page, -1);
        for (int b = 0; b < 3; ++b)
            page->insertChild(new CBlock(CBlock::DelegateArticle), -1);
    }
    m_project->updatePagesCount();
}

void ProjectResetTest::theMasterPageChangesOnceAcrossAReset_data()
{
    QTest::addColumn<bool>("loadAnother");
    QTest::newRow("a project taken down") << false;
    QTest::newRow("another project loaded over it") << true;
}

void ProjectResetTest::theMasterPageChangesOnceAcrossAReset()
{
    QFETCH(bool, loadAnother);
    m_project->reset();
    fill(4);
    const QByteArray another = m_project->generateXmlContent();
    m_project->reset();
    fill(40);
    QCOMPARE(m_project->magazine()->pageAt(0)->title(), QStringLiteral("First"));
    QCOMPARE(shownMaster(), m_project->magazine()->pageAt(0));

    QList<QObject*> shown;
    connect(m_scene, &CSceneHelper::masterPageChanged, this, [&shown, this] { shown << shownMaster(); });
    if (loadAnother)
        QVERIFY(m_project->loadFromData(another, false));
    else
        m_project->reset();
    disconnect(m_scene, &CSceneHelper::masterPageChanged, this, nullptr);

    // None while it resets, then the new first page once it is all there.
    const QList<QObject*> expected = loadAnother ? QList<QObject*>{nullptr, m_project->magazine()->pageAt(0)}
                                                 : QList<QObject*>{nullptr};
    QCOMPARE(shown, expected);
    QCOMPARE(m_project->magazine()->childCount(), loadAnother ? 4 : 0);
}

void ProjectResetTest::fillPictures(int count)
{
    auto* page = new CPage(QStringLiteral("First"));
    m_project->magazine()->insertChild(page, -1);
    const QDir media(m_project->mediaPath());
    for (int i = 0; i < count; ++i) {
        // Each picture its own file: a scene decodes a file once for all the blocks that show it.
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 37) % 360, 120, 230));
        QPainter painter(&picture);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i));
        painter.end();
        const QString name = QStringLiteral("reset-picture-%1.jpg").arg(i);
        QVERIFY(picture.save(media.filePath(name), "JPEG"));
        auto* gallery = new CBlock(CBlock::DelegateGallery);
        page->insertChild(gallery, -1);
        gallery->setGeometry(0.02 * (i % 10), 0.05 * (i / 10), 0.3, 0.3);
        // As the import fills a gallery: a point of the file's name.
        gallery->processor()->mapModel()->addData(0.5, 0.5, name, QString(), name);
    }
    m_project->magazine()->insertChild(new CPage(QStringLiteral("Page 1")), -1);
    m_project->updatePagesCount();
}

bool ProjectResetTest::sceneSettled() const
{
    QList<QQuickItem*> items{m_shown.root.get()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == 2)
            return false;
        if (item->property("viewsLoading").toInt() > 0)
            return false;
        items += item->childItems();
    }
    return true;
}

double ProjectResetTest::heapAfterRelease()
{
    auto* release = CContentController::m_instance->memoryRelease();
    if (!release || !QTest::qWaitFor([this] { return sceneSettled(); }, 30000))
        return -1;
    QSignalSpy released(release, &CMemoryRelease::released);
    release->release();
    if (released.isEmpty() && !released.wait(30000))
        return -1;
    return ProcessCost::heapInUseMiB();
}

void ProjectResetTest::theOldProjectsMemoryComesBack_data() { theMasterPageChangesOnceAcrossAReset_data(); }

// A project whose page shows its pictures, opened, then taken down or replaced by a small one:
// the heap comes back to where it stood before, but for a fraction of what the pictures took.
void ProjectResetTest::theOldProjectsMemoryComesBack()
{
    if (TestHelpers::sanitized)
        QSKIP("freed memory stays in the sanitizers' quarantine");
    QFETCH(bool, loadAnother);
    if (!m_shown.window) {
        QString error;
        QVERIFY2(m_shown.show(CContentController::m_instance->qmlEngine(), kScene, QStringLiteral("reset.qml"), &error),
                 qPrintable(error));
    }
    m_project->reset();
    fill(2);
    const QByteArray small = m_project->generateXmlContent();
    m_project->reset();
    fillPictures(kPictures);
    const QByteArray pictures = m_project->generateXmlContent();
    // What the first showing makes once for all (the reader's plugins, the views' compiled
    // components) is no part of what the pictures take.
    QVERIFY(m_project->loadFromData(pictures, false));
    QVERIFY(m_project->loadFromData(small, false));
    const double before = heapAfterRelease();
    QVERIFY(before > 0);

    QVERIFY(m_project->loadFromData(pictures, false));
    const double shown = heapAfterRelease();
    QVERIFY(shown > 0);
    // The pictures take memory at all: their decoded images in the scene.
    QVERIFY2(shown - before > kPictures * 0.1, qPrintable(QStringLiteral("%1 MiB for the pictures").arg(shown - before)));
    if (loadAnother)
        QVERIFY(m_project->loadFromData(small, false));
    else
        m_project->reset();
    const double after = heapAfterRelease();
    QVERIFY(after > 0);
    QVERIFY2(after - before < (shown - before) / 5,
             qPrintable(QStringLiteral("heap in use %1, %2, %3 MiB (before, with the pictures, after)")
                            .arg(before)
                            .arg(shown)
                            .arg(after)));
}

void ProjectResetTest::keptStillsGoWithTheirProject_data() { theMasterPageChangesOnceAcrossAReset_data(); }

// The pictures of models at rest, kept for their next view, are the old project's: they go with
// it, not when newer ones push them out.
void ProjectResetTest::keptStillsGoWithTheirProject()
{
    QFETCH(bool, loadAnother);
    m_project->reset();
    fill(2);
    const QByteArray another = m_project->generateXmlContent();
    CStillImage still;
    QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    still.setImage(picture);
    const QString key = QStringLiteral("model.gltf|%1").arg(loadAnother);
    still.keep(key);
    CStillImage later;
    QVERIFY(later.recall(key));
    QCOMPARE(later.image().pixelColor(0, 0), QColor(Qt::red));
    if (loadAnother)
        QVERIFY(m_project->loadFromData(another, false));
    else
        m_project->reset();
    CStillImage after;
    QVERIFY(!after.recall(key));
    QVERIFY(after.image().isNull());
}

QTEST_MAIN(ProjectResetTest)
#include "tst_projectreset.moc"
