// What an item view reads of a block's points through its ItemInfo: the files are read the first
// time a view asks for them (a page makes an info for each of its items at once, and most views
// never ask), and from then on every change of the points is announced.
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CSceneItemInfo.h"
#include "ScriptActionsFixture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ScriptActionsFixture;

class SceneItemInfoTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pointsAreReadWhenFirstAskedFor_data();
    void pointsAreReadWhenFirstAskedFor();
    void pointsFollowedStayFollowedForTheNextItem();

private:
    CGenericMapModel* points(CBlock* block) const { return block->processor()->mapModel(); }

    Project m_fixture;
    CBlock* m_gallery = nullptr;
    CBlock* m_other = nullptr;
    std::unique_ptr<CSceneItemInfo> m_info;
};

void SceneItemInfoTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_gallery = m_fixture.addBlock(CBlock::DelegateGallery, QStringLiteral("Gallery"));
    m_other = m_fixture.addBlock(CBlock::DelegateGallery, QStringLiteral("Other"));
}

// Each test starts from a fresh info made in the scene's QML context, as the views make it.
void SceneItemInfoTest::init()
{
    for (CBlock* block : {m_gallery, m_other})
        points(block)->clearModel();
    QQmlComponent component(m_fixture.controller->qmlEngine());
    component.setData("import Quillora.Scene 1.0\nItemInfo {}\n", QUrl(QStringLiteral("qrc:/qml/info.qml")));
    m_info.reset(qobject_cast<CSceneItemInfo*>(component.create()));
    QVERIFY2(m_info, qPrintable(component.errorString()));
}

void SceneItemInfoTest::pointsAreReadWhenFirstAskedFor_data()
{
    QTest::addColumn<int>("pointsBefore"); // points the block has before the info follows it
    QTest::addColumn<int>("pointsBetween"); // points added before the first question
    QTest::newRow("a block without points, given one before the view asks") << 0 << 1;
    QTest::newRow("a block with points, given more before the view asks") << 2 << 1;
    QTest::newRow("a block whose points stay as they were") << 2 << 0;
}

void SceneItemInfoTest::pointsAreReadWhenFirstAskedFor()
{
    QFETCH(int, pointsBefore);
    QFETCH(int, pointsBetween);
    for (int i = 0; i < pointsBefore; ++i)
        points(m_gallery)->addData(0, 0, QString::number(i), QStringLiteral("before"), QStringLiteral("a%1.png").arg(i));
    m_info->setTarget(m_gallery);
    QSignalSpy announced(m_info.get(), &CSceneItemInfo::filesChanged);
    for (int i = 0; i < pointsBetween; ++i)
        points(m_gallery)->addData(0, 0, QString(), QStringLiteral("between"), QStringLiteral("b%1.png").arg(i));
    // The first question reads the points as they are now.
    QCOMPARE(m_info->fileCount(), pointsBefore + pointsBetween);
    QCOMPARE(m_info->files().size(), pointsBefore + pointsBetween);
    QCOMPARE(m_info->items().size(), pointsBefore + pointsBetween);
    // From then on each change is announced and read.
    announced.clear();
    points(m_gallery)->addData(0, 0, QString(), QStringLiteral("after"), QStringLiteral("c.png"));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(m_info->files().last(), QStringLiteral("c.png"));
    QCOMPARE(m_info->labels().last(), QStringLiteral("after"));
    points(m_gallery)->removeItem(0);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(m_info->fileCount(), pointsBefore + pointsBetween);
}

// A view that read the files of one item reads those of the next one it shows (a snapshot's
// view turning to another block) without asking again.
void SceneItemInfoTest::pointsFollowedStayFollowedForTheNextItem()
{
    points(m_gallery)->addData(0, 0, QString(), QString(), QStringLiteral("one.png"));
    points(m_other)->addData(0, 0, QString(), QString(), QStringLiteral("two.png"));
    points(m_other)->addData(0, 0, QString(), QString(), QStringLiteral("three.png"));
    m_info->setTarget(m_gallery);
    QCOMPARE(m_info->fileCount(), 1);
    QSignalSpy announced(m_info.get(), &CSceneItemInfo::filesChanged);
    m_info->setTarget(m_other);
    QCOMPARE(announced.count(), 1);
    points(m_other)->addData(0, 0, QString(), QString(), QStringLiteral("four.png"));
    QCOMPARE(announced.count(), 2);
    QCOMPARE(m_info->files(), QStringList({QStringLiteral("two.png"), QStringLiteral("three.png"),
                                           QStringLiteral("four.png")}));
    // The item before is no longer followed.
    points(m_gallery)->addData(0, 0, QString(), QString(), QStringLiteral("five.png"));
    QCOMPARE(announced.count(), 2);
}

QTEST_MAIN(SceneItemInfoTest)
#include "tst_sceneiteminfo.moc"
