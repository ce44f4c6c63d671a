#include "../selection/SelectionFixture.h"
#include "CBlock.h"
#include "CScriptArgumentEditor.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"
#include "TestHelpers.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QQuickItem>
#include <QScreen>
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
    // The live view, once a test shows one; the window holds it and deletes it.
    QQuickView* m_view = nullptr;
    CPage* m_page = nullptr;
    CBlock* m_start = nullptr;
    CBlock* m_box = nullptr;
    CBlock* m_far = nullptr;

    QToolButton* button(const char* name) const { return m_editor->findChild<QToolButton*>(QLatin1String(name)); }
    CScriptsModel* model() const { return m_editor->scriptsEditor()->model(); }
    int entries() const { return m_start->scriptAdaptor()->count() + m_box->scriptAdaptor()->count(); }
    QLabel* runStatus() const { return m_editor->findChild<QLabel*>(QStringLiteral("labelActionRunStatus")); }

    // A new current row on Start: its click runs `action` (the catalogue's text) on `target`.
    bool addCurrentEntry(CBlock* target, const QString& action)
    {
        if (!m_editor->setCurrentPath(m_start->path()))
            return false;
        CScriptsEditor* panel = m_editor->scriptsEditor();
        const int row = panel->addRow();
        if (row < 0)
            return false;
        CScriptsModel* scripts = model();
        QString targetText;
        for (const QString& text : scripts->possibleObjectTexts()) {
            if (text.contains(target->title()))
                targetText = text;
        }
        if (!scripts->setData(scripts->index(row, 2), QStringLiteral("Click"), Qt::EditRole))
            return false;
        if (!scripts->setData(scripts->index(row, 3), targetText, Qt::EditRole))
            return false;
        if (!scripts->setData(scripts->index(row, 4), action, Qt::EditRole))
            return false;
        panel->setActiveIndex(panel->getModelIndex(row, 1));
        return panel->currentRow() == row;
    }

    // The pointer leaves the live view, as it does on its way to the panel's Run button.
    void pointerLeavesTheLiveView()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_view, &leave);
    }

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
        auto* away = new CPage(QStringLiteral("Away"));
        magazine->insertChild(away, -1);
        m_far = new CBlock(CBlock::DelegateArticle, away);
        m_far->setTitle(QStringLiteral("Far"));
        m_editor->show();
    }

    void cleanupTestCase()
    {
        if (m_view)
            SelectionFixture::dropLiveView();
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

    // "Run" plays the current row once in the live view: Box, shown on its page, fades.
    void runFadesTheTargetInTheLiveView()
    {
        QString error;
        m_view = SelectionFixture::showWithLiveView(m_editor.get(), &error);
        QQuickView* view = m_view;
        QVERIFY2(view, qPrintable(error));
        SelectionFixture::display(m_page->path().toInt());
        QVERIFY(m_editor->setCurrentPath(m_start->path()));
        CScriptsEditor* panel = m_editor->scriptsEditor();
        const int row = panel->addRow();
        QVERIFY(row >= 0);
        CScriptsModel* scripts = model();
        QVERIFY(scripts->setData(scripts->index(row, 2), QStringLiteral("Click"), Qt::EditRole));
        QString boxText;
        for (const QString& text : scripts->possibleObjectTexts()) {
            if (text.contains(QStringLiteral("Box")))
                boxText = text;
        }
        QVERIFY(scripts->setData(scripts->index(row, 3), boxText, Qt::EditRole));
        QVERIFY(scripts->setData(scripts->index(row, 4), QStringLiteral("Set opacity"), Qt::EditRole));
        panel->setActiveIndex(panel->getModelIndex(row, 1));
        auto* value = qobject_cast<QDoubleSpinBox*>(panel->argumentEditors().at(0)->editorWidget());
        QVERIFY(value);
        value->setValue(0.2);

        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = TestHelpers::findItem(view->rootObject(),
                                                 QStringLiteral("pageItem_%1").arg(m_box->id()))) != nullptr);
        auto bodyOpacity = [box] {
            qreal lowest = 1;
            for (QQuickItem* child : box->childItems())
                lowest = qMin(lowest, child->opacity());
            return lowest;
        };
        QCOMPARE(bodyOpacity(), 1.0);
        const int steps = m_editor->undoStack()->count();
        button("buttonActionRun")->click();
        QTRY_VERIFY(qAbs(bodyOpacity() - 0.2) < 0.01);
        QCOMPARE(m_editor->undoStack()->count(), steps);
        QImage shot = view->grabWindow();
        // Offscreen with the software scene graph, the window is grabbed through its screen.
        if (shot.isNull())
            shot = view->screen()->grabWindow(view->winId()).toImage();
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/scriptspanel-run.png")));
    }

    // Pressing Run takes the pointer off the live view, which turns scripting off; the run the
    // author asked for happens all the same, in the live view and without an undo step.
    void runWorksWithThePointerOffTheLiveView()
    {
        QVERIFY(m_view);
        QVERIFY(addCurrentEntry(m_box, QStringLiteral("Hide")));
        QQuickItem* box = TestHelpers::findItem(m_view->rootObject(), QStringLiteral("pageItem_%1").arg(m_box->id()));
        QVERIFY(box);
        QVERIFY(box->property("shown").toBool());
        pointerLeavesTheLiveView();
        QVERIFY(!CProject::instance()->isScriptingEnabled());
        const int steps = m_editor->undoStack()->count();
        const int index = m_editor->undoStack()->index();

        button("buttonActionRun")->click();
        QVERIFY(!m_box->property("visible").toBool());
        // While editing, a hidden item stays in the view, faded, so that it can still be chosen.
        QTRY_VERIFY(!box->property("shown").toBool());
        QImage shot = m_view->grabWindow();
        if (shot.isNull())
            shot = m_view->screen()->grabWindow(m_view->winId()).toImage();
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/scriptspanel-run-hide.png")));
        QCOMPARE(m_editor->undoStack()->count(), steps);
        QCOMPARE(m_editor->undoStack()->index(), index);
        QCOMPARE(runStatus()->text(), QString());
        // Scripting keeps following the pointer: only the asked-for run ran.
        QVERIFY(!CProject::instance()->isScriptingEnabled());
        m_box->setProperty("visible", true);
    }

    void refusedRunSaysWhy_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("why");
        QTest::newRow("the target is on a page the live view does not show")
            << "far" << "The target is not on the shown page.";
        QTest::newRow("the author paused the actions") << "paused" << "Actions are paused.";
        QTest::newRow("no row is current") << "no row" << "Select an action to run.";
    }

    // A run that cannot happen leaves everything as it was and says why in the panel's row;
    // the next run that happens clears it.
    void refusedRunSaysWhy()
    {
        QFETCH(QString, situation);
        QFETCH(QString, why);
        QVERIFY(m_view);
        QVERIFY(addCurrentEntry(situation == QLatin1String("far") ? m_far : m_box, QStringLiteral("Hide")));
        if (situation == QLatin1String("paused"))
            m_editor->setScriptingDisabled(true);
        if (situation == QLatin1String("no row"))
            m_editor->scriptsEditor()->setActiveIndex(QModelIndex());
        pointerLeavesTheLiveView();
        const int steps = m_editor->undoStack()->count();

        button("buttonActionRun")->click();
        m_editor->setScriptingDisabled(false);
        QCOMPARE(runStatus()->text(), why);
        QVERIFY(runStatus()->isVisible());
        QVERIFY(m_far->property("visible").toBool());
        QVERIFY(m_box->property("visible").toBool());
        QCOMPARE(m_editor->undoStack()->count(), steps);

        QVERIFY(addCurrentEntry(m_box, QStringLiteral("Hide")));
        QCOMPARE(runStatus()->text(), QString());
        m_editor->scriptsEditor()->runCurrentScript();
        QVERIFY(!m_box->property("visible").toBool());
        m_box->setProperty("visible", true);
    }
};

int main(int argc, char** argv)
{
    // The live view draws with the software scene graph: offscreen there is no OpenGL.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    ScriptsPanelTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scriptspanel.moc"
