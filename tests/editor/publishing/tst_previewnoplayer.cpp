#include "ProjectFilesFixture.h"

#include <QAction>
#include <QFile>
#include <QtTest>

// Built into a folder without the player: a preview that cannot start says so, and a preview
// never writes the author's package.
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

    // A project with nothing unsaved is handed to the player as the model in the cache folder:
    // its package keeps its bytes, and what play changed before is not in the model.
    void previewLeavesThePackageAlone()
    {
        f.build(2);
        const QString package = f.path(QStringLiteral("Previewed.vxa"));
        QVERIFY(f.saveAs(package));
        const QByteArray saved = ProjectFilesFixture::sha256(package);
        const QString model = CAppPaths::cachePath() + QStringLiteral("magazine.mgp");
        QVERIFY(QFile::remove(model));
        CBase* page = f.editor->magazine()->childAt(1);
        f.editor->setPlayMode(true);
        page->setTitle(QStringLiteral("played"));
        f.editor->setPlayMode(false);
        QVERIFY(f.editor->undoStack()->isClean());

        ModalAnswerer answerer;
        f.editor->findChild<QAction*>(QStringLiteral("actionRun"))->trigger();
        QVERIFY(QTest::qWaitFor([&answerer] { return !answerer.seen.isEmpty(); }, 10000));
        QVERIFY(f.waitIdle());
        QCOMPARE(ProjectFilesFixture::sha256(package), saved);
        QFile written(model);
        QVERIFY2(written.open(QIODevice::ReadOnly), "the player's model is written");
        CProject read(nullptr, false);
        QVERIFY(read.loadFromFile(model));
        QCOMPARE(read.magazine()->childAt(1)->title(), QStringLiteral("P1"));
    }
};

QTEST_MAIN(TestPreviewNoPlayer)
#include "tst_previewnoplayer.moc"
