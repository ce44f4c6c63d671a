/*
 * Clicks rows of the content tree in an exposed editor window and checks the selected paths, the
 * highlight states and which buttons and menu are enabled. The window and document are set up once
 * and shared, so each test starts from the selection that the one before it left. Each test ends
 * by saving a picture of the screen.
 */
#include "SelectionFixture.h"

#include "CPageItem.h"

#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The real main window with its live view on a display: a click in the content tree selects,
// the live view highlights, and the tree's buttons follow.
class TestSelectionXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    // Borrowed pointer, not to be used once cleanupTestCase has reset the editor.
    QQuickView* m_view = nullptr;

    QTreeView* tree() const { return m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree")); }
    QAbstractButton* button(const char* name) const
    {
        return m_editor->findChild<QAbstractButton*>(QLatin1String(name));
    }
    int state(const char* path) const
    {
        return qobject_cast<CPageItem*>(m_editor->project()->baseByPath(QLatin1String(path)))->highlightState();
    }

    void clickRow(const QString& path)
    {
        const QModelIndex index = m_editor->contentModel()->indexByPath(path);
        // A row has a valid rectangle only if its parents are expanded, which initTestCase sees
        // to, and scrolling brings it under the click.
        tree()->scrollTo(index);
        const QRect rect = tree()->visualRect(index);
        // A failure returns from this helper only; the calling test goes on, although it is
        // already recorded as failed.
        QVERIFY(rect.isValid());
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the tree.
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    static void screenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath() + QStringLiteral("/artefacts"));
        QDir().mkpath(folder);
        // Window id 0 takes the whole screen, not just the editor.
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(folder + QLatin1Char('/') + name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        QString error;
        m_view = SelectionFixture::showWithLiveView(m_editor.get(), &error);
        QVERIFY2(m_view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));

        SelectionFixture::build(m_editor.get());
        // Each step waits for its own selection, "0" after the build and "1" after page 1 is
        // shown, so that no late one disturbs the first click.
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"0"});
        SelectionFixture::display(1);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"1"});
        // Expanded last, because a model reset folds a QTreeView again.
        tree()->expandAll();
    }

    void cleanupTestCase()
    {
        // The window's container owns the view.
        m_editor.reset();
        // The view is gone with the editor, so the controller has to let go of it before it shuts
        // down.
        CContentController::setView(nullptr);
        CContentController::shutdown();
    }

    void clickNestedBlockInTheTree()
    {
        clickRow(QStringLiteral("1 1 0 0"));
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"1 1 0 0"});
        QCOMPARE(m_editor->currentBlock()->title(), QStringLiteral("B"));
        QCOMPARE(m_editor->highlightedPaths(), (QStringList{"1 1 0 0", "1 1 0", "1 1"}));
        QCOMPARE(state("1 1 0 0"), 1);
        QCOMPARE(state("1 1"), 1);
        QCOMPARE(state("1 0"), 2);
        QCOMPARE(state("0 0"), 2);
        QCOMPARE(state("2 0"), 0);
        QVERIFY(button("commandLinkButtonItemUp")->isEnabled());
        QVERIFY(button("commandLinkButtonItemDown")->isEnabled());
        QVERIFY(button("commandLinkButtonDeleteItem")->isEnabled());
        QVERIFY(m_editor->findChild<QMenu*>(QStringLiteral("menuAlign"))->isEnabled());
        // Leaves the live view time to draw before the picture is taken.
        QTest::qWait(300);
        screenshot(QStringLiteral("editor-selection-nested-block.png"));
    }

    void clickMasterPageRow()
    {
        clickRow(QStringLiteral("0"));
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"0"});
        // The test before left these buttons and the menu enabled, so the click has to turn them
        // off.
        QVERIFY(!button("commandLinkButtonItemUp")->isEnabled());
        QVERIFY(!button("commandLinkButtonItemDown")->isEnabled());
        QVERIFY(!button("commandLinkButtonDeleteItem")->isEnabled());
        QVERIFY(!m_editor->findChild<QMenu*>(QStringLiteral("menuAlign"))->isEnabled());
        // Nothing is highlighted for a page alone.
        QCOMPARE(state("1 1 0 0"), 0);
        QTest::qWait(300);
        screenshot(QStringLiteral("editor-selection-master-page.png"));
    }
};

QTEST_MAIN(TestSelectionXvfb)
#include "tst_selection_xvfb.moc"
