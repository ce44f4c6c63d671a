#include "ProjectFilesFixture.h"
#include "TestHelpers.h"

#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

// The recent-list picture of a saved project: the live view, fitted into 320 × 320.
class TestProjectThumbnail : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;

private slots:
    void initTestCase()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        f.start();
        QQuickView* view = TestHelpers::editorView(CContentController::m_instance->qmlEngine(), f.editor.get());
        QCOMPARE(view->status(), QQuickView::Ready);
        f.editor->resize(1600, 500);
        f.editor->setViewer(view);
        QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
        QTRY_VERIFY(view->isExposed());
    }

    void cleanupTestCase() { f.stop(); }

    void wideViewGivesAWidePicture()
    {
        f.build(2);
        f.edit();
        QVERIFY(f.saveAs(f.path(QStringLiteral("Wide.vxa"))));
        const QImage thumbnail(CAppPaths::recentFilesPath() + QStringLiteral("Wide.png"));
        QVERIFY(!thumbnail.isNull());
        const QString artefacts = qEnvironmentVariable("QUILLORA_ARTEFACTS");
        if (!artefacts.isEmpty() && QDir().mkpath(artefacts))
            thumbnail.save(artefacts + QStringLiteral("/project-thumbnail.png"));
        QCOMPARE(thumbnail.width(), 320);
        QVERIFY(thumbnail.height() < 320);
    }
};

QTEST_MAIN(TestProjectThumbnail)
#include "tst_projectthumbnail_xvfb.moc"
