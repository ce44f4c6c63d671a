#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include "CEditorProperties.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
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
    QTemporaryDir m_settingsDir;
    QProcess m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

    static void screenshot(const QString& name)
    {
        QGuiApplication::primaryScreen()->grabWindow(0).save(TestHelpers::artefacts() + QLatin1Char('/') + name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
            QFAIL("openbox is missing: run scripts/setup-deps.sh");
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY(m_windowManager.waitForStarted());
        QTest::qWait(1000);
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        QString error;
        m_view = SelectionFixture::showWithLiveView(m_editor.get(), &error);
        QVERIFY2(m_view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
        m_editor->undoStack()->clear();
    }

    void cleanupTestCase()
    {
        CContentController::setView(nullptr);
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      QVariant());
        SelectionFixture::stopEditor(m_editor);
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(3000))
            m_windowManager.kill();
    }

    void typedZoomReachesTheSettingsAndTheView()
    {
        auto* zoom = child<QSpinBox>("spinBoxScale");
        QVERIFY(zoom && zoom->isVisible());
        zoom->setFocus();
        zoom->selectAll();
        QTest::keyClicks(zoom, QStringLiteral("150"));
        QTest::keyClick(zoom, Qt::Key_Return);
        QCOMPARE(int(m_editor->properties()->scale()), 150);
        QTRY_COMPARE(m_editor->scale(), 1.5);
        QTest::qWait(200);
        screenshot(QStringLiteral("editorbinding-zoom-150.png"));
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }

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
        screenshot(QStringLiteral("editorbinding-zoom-75.png"));
        QCOMPARE(m_editor->undoStack()->count(), 0);
    }
};

QTEST_MAIN(TestEditorBindingXvfb)
#include "tst_editorbinding_xvfb.moc"
