/*
 * Drives a shown main window through its zoom box and its mobile action and checks the preview
 * settings, the view's scale and the undo stack. One editor serves the three tests, which run in
 * the order of their declaration and leave their zoom and mobile mode to the next. The undo stack
 * is emptied once at the start, and no test may add to it.
 */
#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include "CEditorProperties.h"

#include <QAction>
#include <QLineEdit>
#include <QQuickView>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The main window's zoom box and "Mobile compatible" work through the binding layer: the author's
// change reaches the preview settings without an undo entry, and a change of the settings moves
// the control. On the real window with a project, on a display.
class TestEditorBindingXvfb : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor, so the directory outlives it even if the editor is left to the
    // destructor.
    QTemporaryDir m_settingsDir;
    TestHelpers::WindowManager m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    // Gives null when no child has this name and type.
    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // The window manager is started before the window is shown. Both start calls answer with a
        // text that is empty on success and otherwise becomes the failure message.
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Drops whatever the start has put on the stack, so the tests can compare with 0.
        m_editor->undoStack()->clear();
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void typedZoomReachesTheSettingsAndTheView()
    {
        auto* zoom = child<QSpinBox>("spinBoxScale");
        QVERIFY(zoom && zoom->isVisible());
        zoom->setFocus();
        // With the old number selected, the typed digits replace it instead of being inserted into
        // it.
        zoom->selectAll();
        QTest::keyClicks(zoom, QStringLiteral("150"));
        QTest::keyClick(zoom, Qt::Key_Return);
        QCOMPARE(int(m_editor->properties()->scale()), 150);
        // The settings hold percent and the editor a factor, so 150 becomes 1.5; the view may
        // follow later, hence the waiting compare.
        QTRY_COMPARE(m_editor->scale(), 1.5);
        QTest::qWait(200);
        TestHelpers::screenshot(QStringLiteral("editorbinding-zoom-150.png"));
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }

    // Needs the mode to be on at the start and leaves it off, which gives the next test a real
    // change to make.
    void uncheckingMobileCompatibleReachesTheSettings()
    {
        QAction* mobile = child<QAction>("actionMobile_compatible");
        QVERIFY(mobile && mobile->isCheckable());
        QVERIFY(m_editor->properties()->mobileOSCompatibilityMode());
        QVERIFY(mobile->isChecked());
        mobile->trigger();
        QCOMPARE(m_editor->properties()->mobileOSCompatibilityMode(), false);
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }

    void settingsMoveTheirControls()
    {
        auto* zoom = child<QSpinBox>("spinBoxScale");
        QAction* mobile = child<QAction>("actionMobile_compatible");
        m_editor->properties()->setScale(CEditorProperties::ScaleMode(75));
        QCOMPARE(zoom->value(), 75);
        QTRY_COMPARE(m_editor->scale(), 0.75);
        m_editor->properties()->setMobileOSCompatibilityMode(true);
        QVERIFY(mobile->isChecked());
        QTest::qWait(200);
        TestHelpers::screenshot(QStringLiteral("editorbinding-zoom-75.png"));
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestEditorBindingXvfb)
#include "tst_editorbinding_xvfb.moc"
