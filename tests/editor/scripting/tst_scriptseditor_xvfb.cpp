/*
 * Drives the scripts panel with real mouse and keyboard input from xdotool and checks, step by
 * step, what reached the stored entry of Start. The helpers turn widget positions into screen
 * points and poll until a list, popup or menu is up before they touch it. The input comes from
 * outside the application, so the event loop has to run between sending it and checking it. One
 * entry is built up cell by cell, then its argument and last its condition, so the steps depend on
 * their order.
 */
#include "CChoicePopup.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "ScriptsFixture.h"
#include "TestHelpers.h"
#include "ui_CScriptsEditor.h"
#include "XdoTool.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

using TestHelpers::artefacts;

// The panel as a person sees it under Xvfb: an entry on Start whose event, target and action are
// picked in the cells' list, chooser and menu, 0.2 typed into the opacity editor and "equal to (==)" chosen on the IF tab with the real mouse and keyboard;
// screenshots of the panel and of the "Generated script" box.
class ScriptsEditorXvfbTest : public QObject
{
    Q_OBJECT

private:
    static void xdotool(const QStringList& arguments)
    {
        XdoTool::run(arguments);
        QTest::qWait(200);
    }

    // Only x is tested for the default, so a computed point left of the widget would turn into a
    // click on its centre.
    static void click(QWidget* widget, QPoint at = QPoint(-1, -1))
    {
        const QPoint local = at.x() < 0 ? widget->rect().center() : at;
        const QPoint global = widget->mapToGlobal(local);
        xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    }

    // Opens the combo box's list with the mouse and clicks the row showing `text`.
    static void chooseInList(QComboBox* box, const QString& text)
    {
        const int row = box->findText(text);
        QVERIFY2(row >= 0, qPrintable(text));
        click(box);
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex index = list->model()->index(row, box->modelColumn(), list->rootIndex());
        // A row outside the visible part has a rectangle outside the viewport, where a click would
        // miss the list, so it is scrolled in before its rectangle is read.
        list->scrollTo(index);
        QTest::qWait(200);
        click(list->viewport(), list->visualRect(index).center());
    }

    // In the chooser the cell's editor popped up, types `typed` and clicks the entry that reads
    // `text`.
    static void chooseInPopup(const QString& typed, const QString& text)
    {
        CChoicePopup* popup = nullptr;
        QTRY_VERIFY((popup = qobject_cast<CChoicePopup*>(QApplication::activePopupWidget())) != nullptr);
        QTRY_VERIFY(popup->filterLine()->hasFocus());
        xdotool({"type", typed});
        QTRY_COMPARE(popup->filterLine()->text(), typed);
        // The index is searched only after the typed text has arrived, since filtering may change
        // the rows and leave an earlier index stale.
        const QAbstractItemModel* choices = popup->list()->model();
        const QModelIndexList found = choices->match(choices->index(0, 0), Qt::DisplayRole, text, 1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(!found.isEmpty(), qPrintable(text));
        QTRY_VERIFY(popup->list()->visualRect(found.first()).isValid());
        click(popup->list()->viewport(), popup->list()->visualRect(found.first()).center());
    }

    // In the menu the cell's editor popped up, walks the mouse through the submenus to the first
    // entry whose text `matches`, and clicks it.
    static void chooseInMenu(const std::function<bool(const QString&)>& matches)
    {
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        // Depth first, it returns an entry of `in` itself: either one that matches or the submenu
        // entry that leads to a match. The texts of submenu entries are not tested, and the result
        // can be clicked at its geometry in `in`.
        std::function<QAction*(QMenu*)> find = [&](QMenu* in) -> QAction* {
            for (QAction* action : in->actions()) {
                if (action->menu() ? find(action->menu()) != nullptr : matches(action->text()))
                    return action;
            }
            return nullptr;
        };
        QAction* step = find(menu);
        QVERIFY(step);
        // Each pass opens one level and searches again from there; the submenu was chosen because
        // it holds a match, so find has one to return.
        while (step->menu()) {
            click(menu, menu->actionGeometry(step).center());
            QMenu* sub = step->menu();
            QTRY_VERIFY(sub->isVisible());
            menu = sub;
            step = find(menu);
        }
        click(menu, menu->actionGeometry(step).center());
    }

private slots:
    void initTestCase()
    {
        if (!XdoTool::present())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        CIntrospection::registerMetaTypes();
        QDir().mkpath(artefacts());
    }

    void editThroughThePanel()
    {
        ScriptsFixture f;
        CScriptsEditor panel;
        QObject::connect(&panel, &CScriptsEditor::execCommand, [&f](CUndoCommand* command) { f.editor.execCommand(command); });
        panel.setGeometry(0, 0, 1900, 420);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setBase(f.start);
        QVERIFY(panel.addRow() >= 0);
        const CBlock* box = f.box;
        // Reads the entries afresh on each call, so that the retrying checks see a change;
        // value(0) gives a default entry while the list is empty.
        auto entry = [&f] { return f.start->scriptAdaptor()->entries().value(0); };
        // Event, target and action chosen in the cells' own editors.
        QTableView* table = panel.form()->scriptTable;
        table->edit(panel.getModelIndex(0, 2));
        auto* events = table->viewport()->findChild<QComboBox*>();
        QVERIFY(events);
        chooseInList(events, QStringLiteral("Click"));
        QTRY_COMPARE(entry().event().name(), QStringLiteral("eventItemClicked"));
        table->edit(panel.getModelIndex(0, 3));
        chooseInPopup(box->title(), box->title());
        QTRY_COMPARE(entry().target().id(), box->id());
        table->edit(panel.getModelIndex(0, 4));
        chooseInMenu([](const QString& text) { return text == QLatin1String("Set opacity"); });
        QTRY_COMPARE(entry().action().name(), QStringLiteral("actionSetOpacity"));
        panel.setActiveIndex(panel.getModelIndex(0, 1));
        QTest::qWait(200);

        auto* value = qobject_cast<QDoubleSpinBox*>(panel.argumentEditors().at(0)->editorWidget());
        QVERIFY(value);
        click(value);
        xdotool({"key", "ctrl+a", "type", "0.2"});
        // Leaving the field ends the editing of the spin box, and the check then waits for the
        // stored value.
        xdotool({"key", "Tab"});
        QTRY_COMPARE(f.start->scriptAdaptor()->entries().value(0).argument(0).getConstValue().toDouble(), 0.2);

        QTabBar* tabs = panel.form()->dataWidget->tabBar();
        click(tabs, tabs->tabRect(1).center());
        QTRY_COMPARE(panel.form()->dataWidget->currentIndex(), 1);
        QComboBox* op = panel.conditionEditors().at(1)->conditionOperatorWidget();
        QTRY_VERIFY(op->isVisible());
        click(op);
        // Down moves one row from the current operator, so this relies on "equal to (==)" being
        // the next one in the list.
        xdotool({"key", "Down", "Return"});
        // Argument 0 is the opacity and the condition's three follow as left side, operator and
        // right side, so the operator is argument 1 + 1 = 2, while it has index 1 among the
        // condition editors.
        QTRY_COMPARE(f.start->scriptAdaptor()->entries().value(0).argument(2).getConstValue().toString(),
                     QStringLiteral("equal to (==)"));
        QTest::qWait(300);
        QVERIFY(panel.grab().save(artefacts() + QStringLiteral("/scriptseditor-panel.png")));

        bool shown = false;
        // Armed before the call below because that call has to be still waiting in its box when
        // the timer fires, 500 ms later; accepting the box lets it return. Without a box `shown`
        // stays false and the test fails.
        QTimer::singleShot(500, [&] {
            if (auto* box = panel.findChild<QMessageBox*>(QStringLiteral("generatedScriptBox"))) {
                shown = true;
                QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts() +
                                                                    QStringLiteral("/scriptseditor-generated.png"));
                box->accept();
            }
        });
        panel.copyScriptToClipboard();
        QVERIFY(shown);
    }
};

QTEST_MAIN(ScriptsEditorXvfbTest)
#include "tst_scriptseditor_xvfb.moc"
