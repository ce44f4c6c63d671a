// A project taken down, or loaded over another, is one change for the scenes that show it. Its
// pages go one by one; the master page that the scenes draw over every page (the first page) is
// none while the project resets, so that no page becomes it in turn on its way out, each having
// its items made by every scene (a 100-page project took minutes to close that way). What was
// drawn for the old project goes with it.
#include "CBlock.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CSceneHelper.h"

#include <QQmlContext>
#include <QPixmap>
#include <QPixmapCache>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

class ProjectResetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void theMasterPageChangesOnceAcrossAReset_data();
    void theMasterPageChangesOnceAcrossAReset();
    void theDrawnPicturesGoWithTheOldProject_data();
    void theDrawnPicturesGoWithTheOldProject();

private:
    // `pages` pages of three blocks each, the first named "First".
    void fill(int pages);
    QObject* shownMaster() const { return m_scene->masterPage(); }

    CProject* m_project = nullptr;
    CSceneHelper* m_scene = nullptr;
};

void ProjectResetTest::initTestCase()
{
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_project = CContentController::m_instance->project();
    m_scene = qobject_cast<CSceneHelper*>(
        CContentController::m_instance->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    QVERIFY(m_scene);
}

void ProjectResetTest::cleanupTestCase() { CContentController::shutdown(); }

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

void ProjectResetTest::theDrawnPicturesGoWithTheOldProject_data() { theMasterPageChangesOnceAcrossAReset_data(); }

// What a widget style drew for the old project's panels, kept under its own key as styles keep it,
// is given back with the old project.
void ProjectResetTest::theDrawnPicturesGoWithTheOldProject()
{
    QFETCH(bool, loadAnother);
    m_project->reset();
    fill(2);
    const QByteArray another = m_project->generateXmlContent();
    fill(2);
    QCoreApplication::processEvents();
    QPixmap drawn(64, 24);
    drawn.fill(Qt::gray);
    const QString key = QStringLiteral("spinbox-64x24-%1").arg(loadAnother);
    QVERIFY(QPixmapCache::insert(key, drawn));

    if (loadAnother)
        QVERIFY(m_project->loadFromData(another, false));
    else
        m_project->reset();

    QPixmap kept;
    QTRY_VERIFY(!QPixmapCache::find(key, &kept));
}

QTEST_MAIN(ProjectResetTest)
#include "tst_projectreset.moc"
