#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenuBar>
#include <QQuickItem>
#include <QQuickView>
#include <QScrollArea>
#include <QtTest>

#include <memory>

// The real window with the program's scene on a display: play mode shows the page alone and
// full screen, leaving it brings the panels back around a rendering view; the panel buttons
// give the view its room.
class TestEditorViewXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    TestHelpers::WindowManager m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

    // The view draws something other than one flat colour.
    bool viewRenders() const
    {
        const QImage image = m_view->grabWindow();
        if (image.isNull())
            return false;
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7) {
                if (image.pixel(x, y) != first)
                    return true;
            }
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void playModeShowsThePageAlone()
    {
        const QList<QWidget*> panels = {child<QWidget>("frame"),          child<QWidget>("frameStatus"),
                                        child<QWidget>("frameNavigation"), child<QWidget>("frameInspector"),
                                        child<QWidget>("frameActionsEditor"), m_editor->menuBar()};
        TestHelpers::screenshot(QStringLiteral("editorview-before-play.png"));
        m_editor->setPlayMode(true);
        QTRY_VERIFY(m_editor->isFullScreen());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTRY_COMPARE(m_editor->frameGeometry().size(), screen.size());
        for (QWidget* panel : panels)
            QVERIFY2(!panel->isVisible(), qPrintable(panel->objectName()));
        // The view area takes the whole window, and the zoom fits the page into it.
        auto* area = child<QScrollArea>("scrollAreaQuick");
        QTRY_VERIFY(area->width() > screen.width() - 40);
        QTRY_COMPARE(m_editor->scale(), m_editor->scaleToFit());
        QTRY_VERIFY(viewRenders());
        QTest::qWait(200);
        TestHelpers::screenshot(QStringLiteral("editorview-play.png"));

        QTest::keyClick(m_view, Qt::Key_Escape);
        QTRY_VERIFY(!m_editor->playMode());
        QTRY_VERIFY(!m_editor->isFullScreen());
        for (QWidget* panel : panels) {
            if (panel != child<QWidget>("frameActionsEditor"))
                QTRY_VERIFY2(panel->isVisible(), qPrintable(panel->objectName()));
        }
        QTRY_VERIFY(viewRenders());
        QTest::qWait(200);
        TestHelpers::screenshot(QStringLiteral("editorview-after-play.png"));
    }

    // With the tree off the view is wider; the code button opens the bottom panel with its tool row.
    void panelsGiveTheViewRoom()
    {
        m_editor->showNormal();
        m_editor->resize(1600, 1000);
        QTRY_COMPARE(m_editor->width(), 1600);
        m_editor->startInspector();
        auto* area = child<QScrollArea>("scrollAreaQuick");
        QTRY_VERIFY(child<QWidget>("frameNavigation")->width() > 0);
        const int before = area->width();
        child<QAbstractButton>("buttonShowHideTree")->click();
        QTRY_VERIFY2(area->width() > before + 200,
                     qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(area->width())));
        const int heightBefore = area->height();
        child<QAbstractButton>("buttonOpenQml")->click();
        QTRY_VERIFY(child<QWidget>("frameQmlEditor")->isVisible());
        QTRY_VERIFY(area->height() < heightBefore - 150);
        QVERIFY(child<QWidget>("frameActionsEditor")->mapTo(m_editor.get(), QPoint(0, 0)).y() >
                area->mapTo(m_editor.get(), QPoint(0, 0)).y());
        QTest::qWait(200);
        TestHelpers::screenshot(QStringLiteral("editorview-panels.png"));
        child<QAbstractButton>("buttonOpenQml")->click();
        child<QAbstractButton>("buttonShowHideTree")->click();
    }

    // A busy editor's view takes no input at once, but the window stays as drawn for a moment (a
    // short wait does not flicker a veil over the page or the play button away); a wait that
    // lasts is veiled with "Please wait…", and the end of it takes the veil away.
    void aWaitThatLastsIsVeiled()
    {
        QQuickItem* root = m_view->rootObject();
        const auto named = [root](const char* name) { return TestHelpers::findItem(root, QLatin1String(name)); };
        QVERIFY(named("busyOverlay"));
        QVERIFY(TestHelpers::nextFrame(m_view, 5000));
        const QImage before = m_view->grabWindow();

        m_editor->setEditorBusy(true);
        QVERIFY(named("busyOverlay")->isVisible());
        QVERIFY(TestHelpers::nextFrame(m_view, 5000));
        QCOMPARE(m_view->grabWindow(), before);
        QTRY_VERIFY(named("busyVeil") && named("busyVeil")->isVisible());
        QVERIFY(!named("playModeButton")->isVisible());
        const QImage veiled = m_view->grabWindow();
        veiled.save(TestHelpers::artefacts() + QStringLiteral("/editorview-busy.png"));
        QVERIFY(veiled != before);

        m_editor->setEditorBusy(false);
        QVERIFY(!named("busyOverlay")->isVisible());
        QVERIFY(!named("busyVeil")->isVisible());
        QVERIFY(TestHelpers::nextFrame(m_view, 5000));
        QCOMPARE(m_view->grabWindow(), before);
    }
};

QTEST_MAIN(TestEditorViewXvfb)
#include "tst_editorview_xvfb.moc"
