#include "ProjectFilesFixture.h"

#include <QAction>
#include <QtTest>

// Built into a folder without the player: a preview that cannot start says so.
class TestPreviewNoPlayer : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

private slots:
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }

    void missingPlayerIsReported()
    {
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/magazine")));
        f.build(2);
        QVERIFY(f.saveAs(f.path(QStringLiteral("NoPlayer.vxa"))));
        ModalAnswerer answerer;
        f.editor->findChild<QAction*>(QStringLiteral("actionRun"))->trigger();
        QVERIFY(QTest::qWaitFor([&answerer] { return !answerer.seen.isEmpty(); }, 10000));
        const ModalAnswerer::Seen box = answerer.seen.constFirst();
        QCOMPARE(box.text, QStringLiteral("The preview player could not be started."));
        QVERIFY((box.informative + box.details).contains(QCoreApplication::applicationDirPath() + "/magazine"));
        QVERIFY(f.waitIdle());
    }
};

QTEST_MAIN(TestPreviewNoPlayer)
#include "tst_previewnoplayer.moc"
