/*
 * Drives a real editor window with synthetic mouse clicks, checks what its Arrange and Edit menus
 * and its bounding box switch show, and saves screenshots of the two menus. One editor is built in
 * initTestCase and shared by the test functions, which Qt Test runs in declaration order, so they
 * close their menu or put the switch back when done. The controller is started before the editor
 * and shut down after it.
 */
#include "CContentController.h"
#include "CBlock.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the author sees of the wired menus on a real display.
class TestEditorMenus : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;

    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

    static void screenshot(const QString& name)
    {
        const QString folder = qEnvironmentVariable("QUILLORA_ARTEFACTS", QDir::tempPath() + QStringLiteral("/artefacts"));
        QDir().mkpath(folder);
        // Window id 0 stands for the whole screen, so a popup menu, which is a window of its own,
        // is in the picture too.
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(!shot.isNull());
        QVERIFY(shot.save(folder + QLatin1Char('/') + name));
    }

    // Opens a menu of the menu bar as the author would, by clicking its title.
    void openMenu(const char* name)
    {
        auto* menu = child<QMenu>(name);
        QMenuBar* bar = m_editor->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        // isVisible() can turn true before the popup has been painted, and the callers take a
        // screenshot next.
        QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        // The path applies to QSettings objects created later, so it is set before the controller
        // and the editor can open the store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        QSettings().setValue(QStringLiteral("firstRun"), true);
        m_editor = std::make_unique<CEditor>(nullptr);
        m_editor->resize(1920, 1040);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

    void cleanupTestCase()
    {
        // Without this reset the editor would live on in its unique_ptr after the controller has
        // shut down.
        m_editor.reset();
        CContentController::shutdown();
    }

    void arrangeMenu()
    {
        // Arrange is offered for two blocks of one page.
        CMagazine* magazine = m_editor->magazine();
        auto* page = new CPage(QStringLiteral("Arrange"));
        magazine->insertChild(page, -1);
        for (int i = 0; i < 2; ++i)
            page->insertChild(new CBlock(CBlock::DelegateArticle), -1);
        // The page and its blocks were inserted straight into the magazine, so the page count and
        // the tree model are refreshed by hand before paths are selected.
        m_editor->project()->updatePagesCount();
        m_editor->contentModel()->reset();
        m_editor->setSelectedPaths({page->childAt(0)->path(), page->childAt(1)->path()});
        QVERIFY(child<QMenu>("menuArrange")->isEnabled());
        openMenu("menuArrange");
        screenshot(QStringLiteral("editor-arrange-menu.png"));
        QCOMPARE(child<QAction>("actionPageLayoutTableXTo1")->shortcut().toString(), QStringLiteral("Alt+H"));
        QCOMPARE(child<QAction>("actionDistribute_horizontally")->shortcut().toString(), QStringLiteral("Ctrl+Alt+H"));
        child<QMenu>("menuArrange")->close();
    }

    void editMenu()
    {
        openMenu("menu_Edit");
        screenshot(QStringLiteral("editor-edit-menu.png"));
        QAction* undo = child<QMenu>("menu_Edit")->actions().value(0);
        // No command has been executed yet, so no command text follows the colon.
        QCOMPARE(undo->text(), QStringLiteral("Undo:"));
        QVERIFY(!undo->isEnabled());
        child<QMenu>("menu_Edit")->close();
    }

    void boundingBoxToggle()
    {
        auto* box = child<QAbstractButton>("checkBoxShowBoundingBox");
        auto* action = child<QAction>("actionShowBoundingBox");
        QTRY_VERIFY(box->isVisible());
        const bool before = action->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCOMPARE(action->isChecked(), !before);
        // The second click restores the state read at the start, whichever it was.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        QCOMPARE(action->isChecked(), before);
    }
};

QTEST_MAIN(TestEditorMenus)
#include "tst_editormenus_xvfb.moc"
