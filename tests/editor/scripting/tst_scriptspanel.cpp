#include "CBlock.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"

#include <QAction>
#include <QSettings>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The "Actions" panel in the real main window: opened by its button, fed by Insert > Action and
// the tree's "On Press" entries, with the panel's own undo, redo and duplicate keys.
class ScriptsPanelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CEditor> m_editor;
    CPage* m_page = nullptr;
    CBlock* m_start = nullptr;
    CBlock* m_box = nullptr;

    QToolButton* button(const char* name) const { return m_editor->findChild<QToolButton*>(QLatin1String(name)); }
    CScriptsModel* model() const { return m_editor->scriptsEditor()->model(); }
    int entries() const { return m_start->scriptAdaptor()->count() + m_box->scriptAdaptor()->count(); }

private slots:
    void initTestCase()
    {
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        QSettings().remove(QStringLiteral("firstRun"));
        m_editor = std::make_unique<CEditor>(nullptr);
        CMagazine* magazine = CProject::instance()->magazine();
        if (magazine->pageCountAbs() == 0)
            magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        m_page = new CPage(QStringLiteral("Home"));
        magazine->insertChild(m_page, -1);
        m_start = new CBlock(CBlock::DelegateArticle, m_page);
        m_start->setTitle(QStringLiteral("Start"));
        m_box = new CBlock(CBlock::DelegateArticle, m_page);
        m_box->setTitle(QStringLiteral("Box"));
        m_editor->show();
    }

    void cleanupTestCase()
    {
        m_editor.reset();
        CContentController::shutdown();
    }

    void opening()
    {
        QVERIFY(!m_editor->scriptsEditor());
        button("buttonOpenActions")->setChecked(true);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QVERIFY(panel);
        QCOMPARE(panel->objectName(), QStringLiteral("scriptsEditor"));
        QVERIFY(panel->isVisible());
        QVERIFY(m_editor->findChild<QAction*>(QStringLiteral("actionActions"))->isChecked());
        button("buttonOpenActions")->setChecked(false);
        QVERIFY(!panel->isVisible());
        button("buttonOpenActions")->setChecked(true);
        QVERIFY(panel->isVisible());
    }

    // Insert > Action adds a row for the current object after 10 ms; the panel's keys undo,
    // redo and duplicate it.
    void insertActionAndKeys()
    {
        QVERIFY(m_editor->setCurrentPath(m_box->path()));
        const int before = entries();
        m_editor->insertAction();
        QCOMPARE(entries(), before);
        QTRY_COMPARE(entries(), before + 1);
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QTRY_VERIFY(panel->currentRow() >= 0);
        QUndoStack* stack = m_editor->undoStack();
        const int index = stack->index();
        QTest::keyClick(panel, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(entries(), before + 2);
        QTest::keyClick(panel, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(stack->index(), index);
        QCOMPARE(entries(), before + 1);
        QTest::keyClick(panel, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(entries(), before + 2);
        stack->undo();
        stack->undo();
        QCOMPARE(entries(), before);
    }

    // "Maximize" twice on two blocks: the second time replaces each block's entry; both are
    // valid, so the live view runs them.
    void quickActions()
    {
        m_editor->setSelectedPaths({m_start->path(), m_box->path()});
        QAction expand;
        expand.setObjectName(QStringLiteral("expand"));
        connect(&expand, SIGNAL(triggered()), m_editor.get(), SLOT(insertCustomAction()));
        QUndoStack* stack = m_editor->undoStack();
        const int before = stack->index();
        expand.trigger();
        QCOMPARE(stack->index(), before + 2);
        expand.trigger();
        QCOMPARE(stack->index(), before + 6);
        QCOMPARE(entries(), 2);
        for (CBlock* block : {m_start, m_box}) {
            const CScriptEntry entry = block->scriptAdaptor()->entries().value(0);
            QVERIFY(entry.isValid());
            QCOMPARE(entry.action().name(), QStringLiteral("actionExpand"));
        }
    }
};

QTEST_MAIN(ScriptsPanelTest)
#include "tst_scriptspanel.moc"
