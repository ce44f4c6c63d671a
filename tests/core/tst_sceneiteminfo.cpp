// What an item view reads of a block through its ItemInfo: the files of its points are read the
// first time a view asks for them (a page makes an info for each of its items at once, and most
// views never ask), and from then on every change of the points is announced; the file of the
// block's view follows what the block has to show; and the view waits for the frame that first
// shows the item.
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CSceneFrameGate.h"
#include "CSceneItemInfo.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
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
    void theViewsFileFollowsWhatTheBlockHasToShow_data();
    void theViewsFileFollowsWhatTheBlockHasToShow();
    void theViewWaitsForTheFrameThatFirstShowsTheItem();

private:
    CGenericMapModel* points(CBlock* block) const { return block->processor()->mapModel(); }

    Project m_fixture;
    CBlock* m_gallery = nullptr;
    CBlock* m_other = nullptr;
    std::unique_ptr<CSceneItemInfo> m_info;
};

void SceneItemInfoTest::initTestCase()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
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

void SceneItemInfoTest::theViewsFileFollowsWhatTheBlockHasToShow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("editing");
    // What the block is given: a value of its content, "point" for a point with a file, or
    // nothing.
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("an empty gallery in play has no view until a point with a file comes")
        << 1 << false << "point" << "" << "" << "GalleryContent.qml";
    QTest::newRow("an empty gallery while editing shows the placeholder until a point with a file comes")
        << 1 << true << "point" << "" << "PlaceholderContent.qml" << "GalleryContent.qml";
    QTest::newRow("an audio block in play has no view until it is given a file")
        << 2 << false << "audioFile" << "tone.ogg" << "" << "AudioContent.qml";
    QTest::newRow("a web block with only a snapshot has its view")
        << 3 << true << "snapshot" << "blue.png" << "PlaceholderContent.qml" << "WebContent.qml";
    QTest::newRow("an animation shows its images or its points' files")
        << 7 << false << "imagesList" << "red.png" << "" << "AnimationContent.qml";
    QTest::newRow("a PDF viewer in play has no view until it is given a file")
        << 18 << false << "pdfFile" << "doc.pdf" << "" << "PdfViewerContent.qml";
    QTest::newRow("a text block always has its view") << 0 << false << "" << "" << "TextContent.qml"
                                                       << "TextContent.qml";
    QTest::newRow("a variable shows its chip while editing") << 20 << true << "" << ""
                                                              << "VariableChip.qml" << "VariableChip.qml";
    QTest::newRow("a variable shows nothing in play") << 20 << false << "" << "" << "" << "";
}

void SceneItemInfoTest::theViewsFileFollowsWhatTheBlockHasToShow()
{
    QFETCH(int, kind);
    QFETCH(bool, editing);
    QFETCH(QString, given);
    QFETCH(QString, value);
    QFETCH(QString, before);
    QFETCH(QString, after);
    CBlock* block = m_fixture.addBlock(kind, QStringLiteral("Shown"));
    m_info->setEditing(editing);
    m_info->setTarget(block);
    QCOMPARE(m_info->contentFile(), before);
    QSignalSpy changed(m_info.get(), &CSceneItemInfo::contentFileChanged);
    if (given == QLatin1String("point"))
        points(block)->addData(0, 0, QString(), QString(), QStringLiteral("blue.png"));
    else if (!given.isEmpty())
        QVERIFY(block->delegate()->setProperty(qPrintable(given), value));
    QCOMPARE(m_info->contentFile(), after);
    QCOMPARE(changed.count(), before == after ? 0 : 1);
    // Editing and play differ only in what a block without a view shows.
    m_info->setEditing(!editing);
    const bool chipOrPlaceholder = after == QLatin1String("VariableChip.qml") || after == QLatin1String("PlaceholderContent.qml");
    QCOMPARE(m_info->contentFile().isEmpty(), after.isEmpty() ? editing : chipOrPlaceholder);
    m_info->setTarget(nullptr);
    QCOMPARE(m_info->contentFile(), QString());
    delete block;
}

// An item made while its window is on the screen waits for the frame that first shows it; one
// made where no frame can come waits for nothing.
void SceneItemInfoTest::theViewWaitsForTheFrameThatFirstShowsTheItem()
{
    QVERIFY(!m_info->afterFirstFrame());
    m_info->setFrameGate(nullptr);
    QVERIFY(m_info->afterFirstFrame());

    QQuickWindow window;
    window.resize(200, 100);
    auto* item = new QQuickItem(window.contentItem());
    const TestHelpers::FrameCounter swapped(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(swapped.count() > 0);
    CSceneFrameGate gate;
    gate.setItem(item);
    CSceneItemInfo info;
    QSignalSpy passed(&info, &CSceneItemInfo::afterFirstFrameChanged);
    info.setFrameGate(&gate);
    QVERIFY(!info.afterFirstFrame());
    passed.clear();
    QTRY_VERIFY(info.afterFirstFrame());
    QCOMPARE(passed.count(), 1);
    // Later frames change nothing.
    window.update();
    const int frames = swapped.count();
    QTRY_VERIFY(swapped.count() > frames);
    QCoreApplication::processEvents();
    QCOMPARE(passed.count(), 1);
}

QTEST_MAIN(SceneItemInfoTest)
#include "tst_sceneiteminfo.moc"
