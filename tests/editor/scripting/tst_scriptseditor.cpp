/*
 * Runs the actions panel as a Qt Test program and compares three views of every edit: what the
 * widgets show, which entry the owning object stores, and how far the undo stack has grown.
 * Entries reach the panel either directly through the fixture or cell by cell through the model.
 * Selecting a row then binds the detail pane, its argument editors and its condition editors to
 * that entry. Changes come back as commands on the execCommand signal, which Panel passes to the
 * fixture's editor, so the stack count tells how many undo steps an edit made. Each test builds
 * its own Panel, so no entry or undo step carries over.
 */
#include "CImportedScripts.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "CScriptsEditorArgumentMenu.h"
#include "CScriptsFilterModel.h"
#include "CTableView.h"
#include "ScriptsFixture.h"
#include "ui_CScriptsEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

// The "Actions" panel on real widgets (offscreen): its state, its tabs, and the argument
// editors and menu that write into the current entry, one undo step per change.
class ScriptsEditorTest : public QObject
{
    Q_OBJECT

private:
    // Ties one fixture to one live panel. Tests hand it model rows, and it translates them to the
    // rows of the sorted and filtered table where needed.
    struct Panel
    {
        // Declared before the editor, so it is destroyed after it: the objects and the undo stack
        // outlive the widgets that refer to them.
        ScriptsFixture f;
        std::unique_ptr<CScriptsEditor> editor;

        // A null current object means the fixture's home page. The stored entries go in before the
        // editor exists, and setBase comes last, once commands are connected.
        explicit Panel(CBase* current = nullptr, const QVector<CScriptEntry>& stored = {})
        {
            for (const CScriptEntry& entry : stored)
                f.store(entry);
            editor = std::make_unique<CScriptsEditor>();
            // Without this connection the panel's commands would not reach the fixture's undo
            // stack, and the tests' step counts would stay at zero. The lambda holds this Panel's
            // address, so a Panel has to stay where it was built.
            QObject::connect(editor.get(), &CScriptsEditor::execCommand,
                             [this](CUndoCommand* command) { f.editor.execCommand(command); });
            // The window is really shown because isVisible is false for children of a window that
            // is not, which would let the tests for hidden widgets pass for nothing.
            editor->resize(1200, 400);
            editor->show();
            editor->setBase(current ? current : f.home);
        }

        // Makes the model row current, as a click in the table does.
        void select(int row)
        {
            // The row is a model row, while the table works on the filter model's indexes, so it
            // is translated first. Column 1 is used because column 0 is hidden.
            const QModelIndex view = editor->getModelIndex(row, 1);
            editor->form()->scriptTable->setCurrentIndex(view);
            // Setting the same current index again emits no signal, so the pane is also bound
            // directly. Tests rely on this when they select row 0 a second time to reload the
            // fields.
            editor->setActiveIndex(view);
        }

        CScriptsModel* model() const { return editor->model(); }

        // A new row on `source`, its event, target and action picked from the cells' lists as a
        // click does (the target by a text naming it); the model row, or -1.
        int pick(CBase* source, const QString& event, const QString& target, const QString& action)
        {
            // The base is set before the row is added, so that the new row belongs to the source.
            // The result is -1 when the row is not added or a cell refuses its text.
            editor->setBase(source);
            const int row = editor->addRow();
            if (row < 0)
                return -1;
            QString targetText;
            // The loop does not stop at the first hit: if several texts contain the name, the last
            // one is taken. Callers that need one exact object pass the full text from objectText.
            for (const QString& text : model()->possibleObjectTexts()) {
                if (text.contains(target))
                    targetText = text;
            }
            // The target is written before the action because the actions on offer depend on the
            // target. The chain stops at the first cell that refuses its value.
            if (!model()->setData(model()->index(row, 2), event, Qt::EditRole)
                || !model()->setData(model()->index(row, 3), targetText, Qt::EditRole)
                || !model()->setData(model()->index(row, 4), action, Qt::EditRole))
                return -1;
            select(row);
            return row;
        }
        // An index past the end gives a default entry, so a missing entry shows up as a failed
        // comparison and not as a crash.
        CScriptEntry stored(CBase* owner, int at = 0) const { return owner->scriptAdaptor()->entries().value(at); }
        // The text the object boxes show for `object`.
        QString objectText(const CBase* object) const
        {
            // Texts and ids are matched by position, so the list is refreshed before either is
            // read. An object that is not listed gives position -1 and therefore an empty text.
            model()->updatePossibleObjectList();
            return model()->possibleObjectTexts().value(model()->possibleObjectIds().indexOf(object->id()));
        }
    };

private slots:
    // Qt Test calls this once before the other slots, so the types are registered before the first
    // Panel is built.
    void initTestCase() { CIntrospection::registerMetaTypes(); }

    void construction()
    {
        Panel p;
        Ui::CScriptsEditor* ui = p.editor->form();
        QCOMPARE(p.editor->windowTitle(), QStringLiteral("Actions"));
        QVERIFY(!ui->frameBottomBar->isVisible());
        // With no entry selected, the three tabs after the first must be closed. Tab 0 is left out
        // of the check.
        for (int tab = 1; tab <= 3; ++tab)
            QVERIFY(!ui->dataWidget->isTabEnabled(tab));
        QVERIFY(!ui->dataArguments->isVisible());
        QCOMPARE(ui->dataAnimationType->itemText(0), QStringLiteral("None"));
        // The item data is the value stored in the entry, not the position in the list: the first
        // item stands for -2 and the second for -1. Code that selects an easing therefore looks it
        // up by data.
        QCOMPARE(ui->dataAnimationType->itemData(0).toInt(), -2);
        QCOMPARE(ui->dataAnimationType->itemData(1).toInt(), -1);
        QCOMPARE(ui->dataAnimationType->count(), 19);
        // The two lists run in parallel, so widths.at(i) belongs to column shown.at(i): column 5
        // gets 50 and column 8 gets 190. Column 9 has no width of its own because the last section
        // stretches.
        const QList<int> shown = {1, 2, 3, 4, 5, 8, 9};
        const QList<int> widths = {115, 115, 115, 115, 50, 190};
        for (int column = 0; column < CScriptsModel::ColumnCount; ++column)
            QCOMPARE(!ui->scriptTable->isColumnHidden(column), shown.contains(column));
        // With room for them the columns take their own widths (Delay at least as wide as its header).
        p.editor->resize(1800, 400);
        // The QTRY macros keep checking while events are processed, since the header takes its new
        // widths only after the resize has been handled.
        for (int i = 0; i < widths.size(); ++i) {
            if (shown.at(i) == 5)
                QTRY_VERIFY(ui->scriptTable->columnWidth(shown.at(i)) >= widths.at(i));
            else
                QTRY_COMPARE(ui->scriptTable->columnWidth(shown.at(i)), widths.at(i));
        }
        QVERIFY(ui->scriptTable->horizontalHeader()->stretchLastSection());
        // Three editors serve the action's own arguments and three more the condition, which takes
        // the last three places of the argument list: left operand, operator, right operand.
        QCOMPARE(p.editor->argumentEditors().size(), 3);
        QCOMPARE(p.editor->conditionEditors().size(), 3);
    }

    // Which tabs open, and which are green, for the current entry.
    void tabs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<bool>>("enabled"); // tabs 1, 2, 3
        QTest::addColumn<QList<bool>>("green");
        QTest::newRow("no action yet") << "new" << QList<bool>{false, false, false} << QList<bool>{false, false, false};
        // An entry with animation type -1, its initial repeats and no operator opens all three
        // tabs but colours none, so an open tab is not yet a green one.
        QTest::newRow("animated, default easing") << "animated" << QList<bool>{true, true, true}
                                                  << QList<bool>{false, false, false};
        // Animation type -2, three repeats and a chosen operator together turn tabs 1 to 3 green.
        QTest::newRow("condition and repeats") << "conditionRepeats" << QList<bool>{true, true, true}
                                               << QList<bool>{true, true, true};
        // A set-property entry opens tab 3 alone, so it can be given neither a condition nor
        // anything else from the first two of these tabs.
        QTest::newRow("set-property") << "set" << QList<bool>{false, false, true} << QList<bool>{false, false, false};
    }

    void tabs()
    {
        QFETCH(QString, kind);
        QFETCH(QList<bool>, enabled);
        QFETCH(QList<bool>, green);
        ScriptsFixture probe;
        Q_UNUSED(probe)
        Panel p;
        CScriptEntry entry;
        if (kind == "new") {
            // Source and target are set but no action, which is the state of a row before its
            // action has been chosen.
            entry.setSource(p.f.object("box"));
            entry.setTarget(p.f.object("box"));
        } else if (kind == "set") {
            entry.setSource(p.f.object("start"));
            entry.setTarget(p.f.object("box"));
            CScriptMethod action;
            action.setName(QStringLiteral("setProperty"));
            entry.setAction(action);
            // The type is set as well as the action's name, and the check after selecting compares
            // that type with the model's entry.
            entry.setType(CScriptEntry::SetProperty);
            entry.setPropertyName(CScriptArgument::createConstArg(QStringLiteral("pageItemOpacity")));
        } else {
            entry = p.f.entry("start", "box");
            entry.setAnimationType(-1);
            if (kind == "conditionRepeats") {
                entry.setAnimationType(-2);
                entry.setRepeats(3);
                // Position 2 is the operator: the fixture's default action takes one argument of
                // its own, at 0, followed by the left operand at 1, the operator at 2 and the
                // right operand at 3.
                entry.setArgument(2, CScriptArgument::createConstArg("equal to (==)"));
            }
        }
        p.f.store(entry);
        p.select(0);
        // Confirms that row 0 is the entry just stored. Otherwise the tab checks below could be
        // reading some other row.
        QCOMPARE(p.model()->entryAt(0)->type(), entry.type());
        // Tab 0 supplies the ordinary text colour, so the test does not depend on the palette in
        // use.
        const QColor normal = p.editor->form()->dataWidget->tabBar()->tabTextColor(0);
        for (int tab = 1; tab <= 3; ++tab) {
            // The expected lists start at 0 while the tabs checked start at 1, hence tab - 1: tab
            // 3 reads element 2.
            QCOMPARE(p.editor->form()->dataWidget->isTabEnabled(tab), enabled.at(tab - 1));
            QCOMPARE(p.editor->form()->dataWidget->tabBar()->tabTextColor(tab) == QColor(Qt::green), green.at(tab - 1));
            if (!green.at(tab - 1))
                QCOMPARE(p.editor->form()->dataWidget->tabBar()->tabTextColor(tab), normal);
        }
    }

    // Each field edit is one command; undo restores the field and the entry.
    void fieldEdits()
    {
        Panel p(nullptr, {});
        CScriptEntry entry = p.f.entry("start", "box");
        entry.setAnimationType(-1);
        p.f.store(entry);
        p.select(0);
        Ui::CScriptsEditor* ui = p.editor->form();
        // The fresh opacity argument took its typed value when the row was shown.
        const int shown = p.f.editor.stack.count();
        // setValue on the spin box emits the same change signal as a user's edit, so it goes
        // through the panel's own path to a command.
        ui->dataRepeats->setValue(4);
        QCOMPARE(p.f.editor.stack.count(), shown + 1);
        QCOMPARE(p.stored(p.f.start).repeats(), 4u);
        // The easing is looked up by its stored value, 25, so the test does not depend on the
        // order of the list.
        ui->dataAnimationType->setCurrentIndex(ui->dataAnimationType->findData(25));
        QCOMPARE(p.f.editor.stack.count(), shown + 2);
        QCOMPARE(p.stored(p.f.start).animationType(), 25);
        // Two edits take two undos. The command that gave the opacity its typed value lies below
        // them on the stack and stays applied.
        p.f.editor.stack.undo();
        p.f.editor.stack.undo();
        QCOMPARE(p.stored(p.f.start).repeats(), 1u);
        QCOMPARE(p.stored(p.f.start).animationType(), -1);
        // Selecting the row again loads the undone values into the fields.
        p.select(0);
        QCOMPARE(ui->dataRepeats->value(), 1);
        // Undone commands stay on the stack for redo, so the count is still shown + 2 while the
        // index is back at shown. Had loading the fields pushed a command, the two undone ones
        // would have been dropped and both numbers would differ.
        QCOMPARE(p.f.editor.stack.count(), shown + 2);
        QCOMPARE(p.f.editor.stack.index(), shown);
    }

    // (entry, column) -> the editor's page, value widget and title.
    void argumentEditor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("widgetClass");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("title");
        QTest::newRow("opacity: a double") << "actionSetOpacity" << 0 << "QDoubleSpinBox" << "" << "Opacity";
        // A spin box shows its special text in place of its minimum value, so the text is checked
        // rather than a number.
        QTest::newRow("parallax loops: Infinity") << "actionParallax" << 2 << "QSpinBox" << "Infinity" << "loops";
        QTest::newRow("condition operand") << "actionSetOpacity" << 1 << "QLineEdit" << "" << "Variable 1";
        // The widget class is left empty because the test returns before it compares it: the
        // operator has a list of its own instead of a value widget.
        QTest::newRow("condition operator") << "actionSetOpacity" << 2 << "" << "" << "_ifop";
    }

    void argumentEditor()
    {
        QFETCH(QString, action);
        QFETCH(int, position);
        QFETCH(QString, widgetClass);
        QFETCH(QString, special);
        QFETCH(QString, title);
        Panel p;
        p.f.store(p.f.entry("start", "box", action));
        const int count = p.stored(p.f.start).argumentsCount();
        p.select(0);
        // The condition is the last three arguments. Set opacity has four, so position 0 goes to
        // the first argument editor, while positions 1 and 2 give 1 - 1 = 0 and 2 - 1 = 1, the
        // left operand's and the operator's editors.
        const bool condition = position >= count - 3;
        CScriptArgumentEditor* editor = condition ? p.editor->conditionEditors().at(position - (count - 3))
                                                  : p.editor->argumentEditors().at(position);
        // isHidden is used because a condition editor sits on a tab that need not be in front.
        // isVisible would then be false even for an editor that is in use.
        QVERIFY(!editor->isHidden());
        QCOMPARE(editor->nameLabel()->text(), title);
        if (title == "_ifop") {
            // isVisibleTo asks what would show if the editor itself were shown, so the answer does
            // not depend on the open tab.
            QVERIFY(editor->conditionOperatorWidget()->isVisibleTo(editor));
            QVERIFY(!editor->nameLabel()->isVisibleTo(editor));
            return;
        }
        QVERIFY(editor->editorWidget());
        QCOMPARE(QString::fromLatin1(editor->editorWidget()->metaObject()->className()), widgetClass);
        // Covers both the integer and the double box through their common base. A line edit has no
        // special text and skips the comparison.
        if (auto* box = qobject_cast<QAbstractSpinBox*>(editor->editorWidget()))
            QCOMPARE(box->specialValueText(), special);
    }

    // An argument editor takes the width of the page it shows: after showing a property, whose
    // boxes hold the object's long property names, a constant takes no more room than in an
    // editor that never showed a property. Wider, it reached under the next editor's labels.
    void argumentEditorWidthFollowsItsPage()
    {
        // Stores the same two entries in both panels: one whose first argument is a property of N,
        // and one whose arguments are left unset.
        const auto entries = [](ScriptsFixture& f) {
            const CScriptArgument property = CScriptArgument::createPropertyArg(f.n->id(), CEnums::SubObjectDelegate,
                                                                                QStringLiteral("integerNumber"));
            f.store(f.entry("start", "box", "actionSetOpacity", {property}));
            f.store(f.entry("start", "n", "actionArithmetic"));
        };
        // Finds the row by its action's name, so the test does not rely on the order in which the
        // model lists the two objects' entries. It gives -1 if no row matches.
        const auto rowOf = [](Panel& p, const QString& action) {
            for (int row = 0; row < p.model()->rowCount(); ++row) {
                if (p.model()->entryAt(row)->action().name() == action)
                    return row;
            }
            return -1;
        };
        // The reference panel goes straight to the arithmetic entry, so its first editor never
        // fills the property boxes.
        Panel fresh;
        entries(fresh.f);
        fresh.model()->reset();
        fresh.select(rowOf(fresh, "actionArithmetic"));
        CScriptArgumentEditor* never = fresh.editor->argumentEditors().at(0);
        QVERIFY(never->editorWidget());

        Panel p;
        entries(p.f);
        p.model()->reset();
        p.select(rowOf(p, "actionSetOpacity"));
        CScriptArgumentEditor* editor = p.editor->argumentEditors().at(0);
        // The property page must be filled and on show first. If it were not, the width comparison
        // at the end would pass without testing anything.
        QVERIFY(editor->propertyPropertyWidget()->count() > 0);
        QVERIFY(editor->propertyPropertyWidget()->isVisibleTo(editor));
        // The same editor object now switches from its property page to its constant page, which
        // is the change that must also bring its width down.
        p.select(rowOf(p, "actionArithmetic"));
        QVERIFY(!editor->propertyPropertyWidget()->isVisibleTo(editor));
        QCOMPARE(editor->minimumSizeHint().width(), never->minimumSizeHint().width());
    }

    // With no entry shown the detail pane is empty: the table has the panel's width but for the
    // pane's own share, when the panel opens and after an entry whose editors widened the pane.
    void tableTakesThePanelWithNoEntryShown_data()
    {
        QTest::addColumn<QString>("action");
        // An empty action means that no entry is ever made, so the panel is measured as it opens.
        QTest::newRow("nothing shown yet") << QString();
        QTest::newRow("after an entry with three arguments") << "Set position";
        QTest::newRow("after an entry with a page argument") << "Go to page";
    }

    void tableTakesThePanelWithNoEntryShown()
    {
        QFETCH(QString, action);
        Panel p;
        // The panel as it docks under the editor's page on a 1920 x 1080 screen.
        p.editor->resize(1340, 320);
        Ui::CScriptsEditor* ui = p.editor->form();
        if (!action.isEmpty()) {
            // Go to page is an action of the project, while Set position is one of Box, so the
            // target follows from the action.
            const QString target = action == QLatin1String("Go to page") ? "Project" : "Box";
            QVERIFY(p.pick(p.f.start, "Click", target, action) >= 0);
            // An invalid index takes the entry out of the detail pane but leaves it in the table,
            // so the measurement is made with a filled table and an empty pane.
            p.editor->setActiveIndex(QModelIndex());
        }
        // The limits are shares of this width: for 1000, the table must have at least 600 and the
        // pane at most 360. The check is repeated while the layout settles, and a failure reports
        // all three measured widths.
        const int width = ui->frame_2->width() - 20;
        QTRY_VERIFY2(ui->frame->width() >= int(width * 0.6) && ui->dataWidget->width() <= int(width * 0.36),
                     qPrintable(QStringLiteral("table %1, pane %2 of %3")
                                    .arg(ui->frame->width())
                                    .arg(ui->dataWidget->width())
                                    .arg(width)));
    }

    // Binding writes nothing back unless the stored argument is a fresh empty constant; a user
    // change is one command.
    void bindingAndUserChange()
    {
        Panel p;
        // Parallax direction 1..4: a stored 9 is out of range but stays as it is.
        p.f.store(p.f.entry("start", "box", "actionParallax",
                            {CScriptArgument::createConstArg(9), CScriptArgument::createConstArg(100),
                             CScriptArgument::createConstArg(1)}));
        p.select(0);
        // A box limited to 1..4 cannot hold 9, so the danger is that merely showing the entry
        // writes the box's own value back. An empty stack and the unchanged 9 prove that it did
        // not.
        QCOMPARE(p.f.editor.stack.count(), 0);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toInt(), 9);
        auto* box = qobject_cast<QSpinBox*>(p.editor->argumentEditors().at(0)->editorWidget());
        QVERIFY(box);
        // From here the change counts as the user's: one command, and the stored 9 gives way to 3.
        box->setValue(3);
        QCOMPARE(p.f.editor.stack.count(), 1);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toInt(), 3);

        // A fresh argument gets its typed value once.
        Panel fresh;
        fresh.f.store(fresh.f.entry("start", "box", "actionSetOpacity"));
        fresh.select(0);
        // Showing the row has already pushed one command, which replaces the empty argument by a
        // double. Tests that count steps therefore read the stack only after the row is shown.
        QCOMPARE(fresh.f.editor.stack.count(), 1);
        QCOMPARE(fresh.stored(fresh.f.start).argument(0).getConstValue().type(), QVariant::Double);
    }

    // The operator is stored untranslated and shown in the UI language.
    void operatorUnderTranslation()
    {
        QTranslator translator;
        // The translation file is looked up in the directory named by this environment variable,
        // and the test fails if it cannot be loaded.
        QVERIFY(translator.load(QStringLiteral("magazine_ru"), qEnvironmentVariable("QUILLORA_BIN")));
        // Installed before the Panel is built, so that the operator list is filled with translated
        // texts.
        QCoreApplication::installTranslator(&translator);
        Panel p;
        p.f.store(p.f.entry("start", "box"));
        p.select(0);
        CScriptArgumentEditor* op = p.editor->conditionEditors().at(1);
        // Index 3 is "greater than (>)". The list must show it in the other language while the
        // entry keeps the English text.
        op->conditionOperatorWidget()->setCurrentIndex(3);
        QVERIFY(op->conditionOperatorWidget()->currentText() != QStringLiteral("greater than (>)"));
        QCOMPARE(p.stored(p.f.start).argument(2).getConstValue().toString(), QStringLiteral("greater than (>)"));
        // Binding again has to get from the stored English text back to the translated item, which
        // a plain comparison of the two texts could not do.
        p.select(0);
        QCOMPARE(op->conditionOperatorWidget()->currentIndex(), 3);
        // With the translation gone, the Russian text below matches no item word for word, so only
        // the "(>)" in it can lead to index 3. If a check above returns early, the translator's
        // destructor removes it from the application.
        QCoreApplication::removeTranslator(&translator);
        // Another language's stored text is found by its token.
        QCOMPARE(CScriptArgumentEditor::operatorItemIndex(QStringLiteral("больше (>)")), 3);
    }

    // A stored quick action has no condition: its IF tab edits nothing of the row before.
    void conditionEditorsFollowTheRow()
    {
        Panel p;
        // This entry has a source, a target and a delay but no action, and so no arguments that
        // could hold a condition.
        CScriptEntry plain;
        plain.setSource(p.f.object("box"));
        plain.setTarget(p.f.object("box"));
        plain.setDelay(5);
        p.f.store(p.f.entry("start", "box"));
        p.f.store(plain);
        p.select(0);
        // First makes sure that the editors are bound to row 0. Only then does an invalid index
        // after the next selection show that they let go of it.
        QVERIFY(p.editor->conditionEditors().at(0)->index().isValid());
        p.select(1);
        for (CScriptArgumentEditor* editor : p.editor->conditionEditors()) {
            // An editor that kept its old index would write the next edit into the entry on row 0
            // while row 1 is the one selected.
            QVERIFY(!editor->index().isValid());
            QVERIFY(!editor->isVisibleTo(p.editor.get()));
        }
    }

    // The argument menu: Box's style opacity written with its sub-object into the clicked row;
    // no menu on the operator cell.
    void argumentMenu()
    {
        Panel p;
        // The delays 10 and 20 serve as labels: the two entries have the same action and target
        // and could not be told apart after sorting otherwise.
        p.f.store(p.f.entry("start", "box", "actionSetOpacity", {}, 10));
        p.f.store(p.f.entry("box", "box", "actionSetOpacity", {}, 20));
        p.editor->on_showAll_toggled(true);
        // Sorting the table makes view rows and model rows free to differ, so a menu that confused
        // the two could write into the wrong entry.
        p.editor->filterModel()->sort(4, Qt::AscendingOrder);
        // Looks up the model row of Box's own entry by its delay of 20, because its position is
        // not assumed.
        const int row = p.model()->entryAt(0)->delay() == 20 ? 0 : 1;
        CScriptsEditorArgumentMenu menu(p.model(), p.editor.get(), false);
        QVERIFY(!menu.setup(p.model()->index(row, 10)));
        // Column 8 is the cell of the first argument, which is where the chosen property is
        // expected below. setup returns whether there is a menu for the cell.
        QVERIFY(menu.setup(p.model()->index(row, 8)));
        QAction* opacity = nullptr;
        for (QAction* objectEntry : menu.propertyMenu()->actions()) {
            // Each object has a submenu that carries the object's id as a dynamic property. Ids
            // are compared because titles need not be unique.
            if (objectEntry->menu() && objectEntry->menu()->property("objectId").toUInt() == p.f.box->id()) {
                for (QAction* property : objectEntry->menu()->actions()) {
                    // A property's action carries a list, with the name first and the sub-object
                    // second. The opacity is accepted under its item name or as the style's
                    // "opacity", and the last match is the one triggered.
                    if (property->data().toList().value(0) == QStringLiteral("pageItemOpacity") ||
                        (property->data().toList().value(1).toInt() == CEnums::SubObjectStyle &&
                         property->text() == QStringLiteral("opacity")))
                        opacity = property;
                }
            }
        }
        QVERIFY(opacity);
        opacity->trigger();
        QCOMPARE(p.f.editor.stack.count(), 1);
        const CScriptArgument written = p.stored(p.f.box).argument(0);
        QCOMPARE(written.type(), CScriptArgument::Property);
        QCOMPARE(written.propertyObjId(), p.f.box->id());
        QCOMPARE(int(written.propertySubObject()), int(CEnums::SubObjectStyle));
        // Start's entry must still hold its constant, which shows that the menu wrote into the
        // clicked row and no other.
        QCOMPARE(p.stored(p.f.start).argument(0).type(), CScriptArgument::Const);
    }

    // The panel worked by hand: each row an edit as the author makes it and what must hold after.
    void byHand_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("a row stays selected where it is when its event is chosen") << "event";
        QTest::newRow("another action that takes a condition keeps the row's IF") << "action";
        QTest::newRow("a page argument shows the page's number and name") << "page";
        QTest::newRow("with no entry selected the detail pane is empty") << "none";
        QTest::newRow("another object's table leaves no entry in the detail pane") << "base";
        QTest::newRow("a target that lacks the action leaves no warning") << "target";
    }

    void byHand()
    {
        QFETCH(QString, edit);
        Panel p;
        Ui::CScriptsEditor* ui = p.editor->form();
        CScriptsModel* model = p.model();
        if (edit == "event") {
            // An entry with the event Click has to exist first, so that the new row has a
            // neighbour it could change places with.
            QVERIFY(p.pick(p.f.start, "Click", "Box", "Set opacity") >= 0);
            const int row = p.editor->addRow();
            QVERIFY(row >= 0);
            p.select(row);
            const QModelIndex before = p.editor->getModelIndex(row, 2);
            // An event whose text sorts after the other row's "Click".
            QString later;
            // Takes the first event that sorts after "click" without regard to case. With such an
            // event, a table that sorted again at once could move the edited row.
            for (const QString& text : before.data(ItemModelExtensions::EditTextListRole).toStringList()) {
                if (later.isEmpty() && text.toLower() > QStringLiteral("click"))
                    later = text;
            }
            QVERIFY(!later.isEmpty());
            // As the cell's editor writes it: through the table's own model.
            QVERIFY(p.editor->filterModel()->setData(before, later, Qt::EditRole));
            QCOMPARE(p.stored(p.f.start, 1).event().name().isEmpty(), false);
            // The model row must still map to the same table row, and the current index, the
            // panel's current row and the selection must all agree with it.
            QCOMPARE(p.editor->getModelIndex(row, 2).row(), before.row());
            QCOMPARE(ui->scriptTable->currentIndex().row(), before.row());
            QCOMPARE(p.editor->currentRow(), row);
            QVERIFY(ui->scriptTable->selectionModel()->isRowSelected(before.row(), QModelIndex()));
        } else if (edit == "action") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            CScriptArgumentEditor* left = p.editor->conditionEditors().at(0);
            auto* operand = qobject_cast<QLineEdit*>(left->editorWidget());
            QVERIFY(operand);
            operand->setText(QStringLiteral("7"));
            p.editor->conditionEditors().at(1)->conditionOperatorWidget()->setCurrentIndex(1);
            // This is a copy of the entry, so it still holds the old arguments after the action
            // has been replaced.
            const CScriptEntry before = p.stored(p.f.start);
            const int n = before.argumentsCount();
            QCOMPARE(before.argument(n - 2).getConstValue().toString(), QStringLiteral("equal to (==)"));
            QVERIFY(model->setData(model->index(row, 4), QStringLiteral("Hide"), Qt::EditRole));
            const CScriptEntry after = p.stored(p.f.start);
            QCOMPARE(after.action().name(), QStringLiteral("actionHide"));
            const int m = after.argumentsCount();
            // Counted from the end because the two actions may take different numbers of
            // arguments: i = 1 is the right operand, 2 the operator and 3 the left operand. For
            // Set opacity with its four arguments these are positions 3, 2 and 1.
            for (int i = 1; i <= 3; ++i)
                QCOMPARE(after.argument(m - i).toString(), before.argument(n - i).toString());
            QVERIFY(ui->dataWidget->tabBar()->tabTextColor(1) == QColor(Qt::green));
        } else if (edit == "page") {
            const int row = p.pick(p.f.start, "Click", "Project", "Go to page");
            QVERIFY(row >= 0);
            auto* pages = qobject_cast<QComboBox*>(p.editor->argumentEditors().at(0)->editorWidget());
            QVERIFY(pages);
            const QString other = QStringLiteral("2 - Other");
            QVERIFY(pages->findText(other) >= 0);
            pages->setCurrentIndex(pages->findText(other));
            // The entry stores the page's id, while the box and the table show its number and
            // name. In the table the text also stands in single quotes.
            QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), p.f.other->id());
            const QString shown = model->index(row, 8).data().toString();
            QCOMPARE(shown, QStringLiteral("'%1'").arg(other));
            QCOMPARE(pages->currentText(), other);
        } else if (edit == "none") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            // The pane must have something in it before the removal, or finding it empty
            // afterwards would prove nothing.
            QVERIFY(!ui->dataActionName->text().isEmpty());
            ui->scriptTable->selectRow(p.editor->getModelIndex(row, 1).row());
            p.editor->removeScript();
            QCOMPARE(p.f.start->scriptAdaptor()->count(), 0);
            QCOMPARE(p.editor->currentRow(), -1);
            // Either way of emptying the pane is accepted: the name may be hidden, or shown
            // without text.
            QVERIFY(!ui->dataActionName->isVisible() || ui->dataActionName->text().isEmpty());
            QVERIFY(!ui->label_4->isVisible());
            QVERIFY(!ui->dataArguments->isVisible());
            QVERIFY(ui->pushButtonActionInfo->toolTip().isEmpty());
            for (int tab = 1; tab <= 3; ++tab)
                QVERIFY(!ui->dataWidget->isTabEnabled(tab));
        } else if (edit == "base") {
            // The entry lives on page 1: the other page's table does not list it, and coming back
            // to page 1 lists it again without selecting it.
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            QVERIFY(ui->dataArguments->isVisible());
            // The casts give the braced list a single element type. The loop first leaves for the
            // other page and then returns to home, and the pane must be empty after both steps.
            for (CBase* next : {static_cast<CBase*>(p.f.far), static_cast<CBase*>(p.f.home)}) {
                p.editor->setBase(next);
                QCOMPARE(p.editor->currentRow(), -1);
                QVERIFY(!ui->scriptTable->selectionModel()->hasSelection());
                QVERIFY(!ui->label_4->isVisible());
                QVERIFY(!ui->dataArguments->isVisible());
                QVERIFY(!ui->dataArguments_2->isVisible());
                for (int tab = 1; tab <= 3; ++tab)
                    QVERIFY(!ui->dataWidget->isTabEnabled(tab));
            }
            // The loop ended on home, so the entry is listed again even though nothing is
            // selected.
            QCOMPARE(p.editor->filterModel()->rowCount(), 1);
        } else if (edit == "target") {
            const int row = p.pick(p.f.start, "Click", "Box", "Set opacity");
            QVERIFY(row >= 0);
            // A message handler is a plain function pointer, so the lambda can capture nothing and
            // needs a static list to write to. The list outlives the test and is therefore cleared
            // first.
            static QStringList warnings;
            warnings.clear();
            const QtMessageHandler previous = qInstallMessageHandler(
                [](QtMsgType type, const QMessageLogContext&, const QString& text) {
                    if (type != QtDebugMsg && type != QtInfoMsg)
                        warnings.append(text);
                });
            QString project;
            for (const QString& text : model->possibleObjectTexts()) {
                if (text.contains(QStringLiteral("Project")))
                    project = text;
            }
            const bool changed = model->setData(model->index(row, 3), project, Qt::EditRole);
            // The row is selected while the handler is still installed, so warnings from binding
            // the pane to the changed entry are caught too.
            p.select(row);
            // The old handler goes back before the checks, because a failing check returns at once
            // and would leave this one installed for later tests.
            qInstallMessageHandler(previous);
            QVERIFY(changed);
            QCOMPARE(p.stored(p.f.start).target().id(), p.f.magazine->id());
            QCOMPARE(warnings, QStringList());
        }
    }

    // A duplicate sent to another object, then given an action there: the action it had reads as
    // that action whenever the new target offers it, and the IF it had stays through both steps
    // while its operands exist.
    void retargetedEntryKeepsItsCondition_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("then"); // the action chosen on the new target
        QTest::addColumn<bool>("offered"); // whether the new target offers the action
        QTest::newRow("to another block of its kind, its action chosen again")
            << "box" << "start" << "Set opacity" << "Set opacity" << true;
        QTest::newRow("to a group, its action chosen again") << "box" << "group" << "Set opacity" << "Set opacity"
                                                             << true;
        // "m" is not one of the fixture's objects: the test creates it before it looks up the
        // names.
        QTest::newRow("a content action to another number variable, chosen again")
            << "n" << "m" << "Set number" << "Set number" << true;
        // The project does not offer Set opacity, so the action cell must read "Unknown action"
        // until Go to page is chosen, with the condition kept all the while.
        QTest::newRow("to the project, which offers another action") << "box" << "project" << "Set opacity"
                                                                      << "Go to page" << false;
    }

    void retargetedEntryKeepsItsCondition()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, action);
        QFETCH(QString, then);
        QFETCH(bool, offered);
        Panel p;
        auto* second = new CBlock(CBlock::DelegateVarNumber, p.f.home);
        second->setTitle(QStringLiteral("M"));
        // Registered under "m", so that the rows of test data can name this block just like the
        // fixture's own objects.
        p.f.objects.insert(QStringLiteral("m"), second);
        CScriptsModel* model = p.model();
        const int row = p.pick(p.f.start, "Click", p.objectText(p.f.objects.value(from)), action);
        QVERIFY(row >= 0);
        // The IF as the author sets it: a property of N on the left, a comparison, a number.
        CScriptArgumentEditor* left = p.editor->conditionEditors().at(0);
        // The type is switched to a property before the object is chosen, since the object box
        // belongs to the property page. Both are selected by their data, not by their position.
        left->typeWidget()->setCurrentIndex(left->typeWidget()->findData(int(CScriptArgument::Property)));
        left->propertyObjectWidget()->setCurrentIndex(left->propertyObjectWidget()->findData(p.f.n->id()));
        p.editor->conditionEditors().at(1)->conditionOperatorWidget()->setCurrentIndex(3);
        auto* right = qobject_cast<QLineEdit*>(p.editor->conditionEditors().at(2)->editorWidget());
        QVERIFY(right);
        right->setText(QStringLiteral("7"));
        // A copy, not the model's pointer: the later comparisons need the entry as it was before
        // it was duplicated and edited.
        const CScriptEntry made = *model->entryAt(row);
        const int n = made.argumentsCount();
        QCOMPARE(made.argument(n - 3).type(), CScriptArgument::Property);
        QCOMPARE(made.argument(n - 3).propertyObjId(), p.f.n->id());
        QCOMPARE(made.argument(n - 2).getConstValue().toString(), QStringLiteral("greater than (>)"));
        const QString condition = model->index(row, 9).data().toString();
        QVERIFY(!condition.isEmpty());

        // The duplicate becomes the current row, and the edits below go to it. The original stays
        // as it was.
        p.editor->duplicateScript();
        const int copy = p.editor->currentRow();
        QVERIFY(copy >= 0 && copy != row);
        QVERIFY(model->setData(model->index(copy, 3), p.objectText(p.f.objects.value(to)), Qt::EditRole));
        // The row is read again after each edit and not assumed to be the same.
        // editedEntryKeepsItsRow checks the position itself.
        const int moved = p.editor->currentRow();
        QVERIFY(moved >= 0);
        QCOMPARE(model->entryAt(moved)->target().id(), p.f.objects.value(to)->id());
        QCOMPARE(model->index(moved, 4).data().toString(), offered ? action : QStringLiteral("Unknown action"));
        QCOMPARE(model->index(moved, 9).data().toString(), condition);

        QVERIFY(model->setData(model->index(moved, 4), then, Qt::EditRole));
        const int now = p.editor->currentRow();
        QCOMPARE(model->index(now, 4).data().toString(), then);
        const CScriptEntry after = *model->entryAt(now);
        const int m = after.argumentsCount();
        // Compared from the end, since Go to page and Set opacity need not take the same number of
        // arguments. Only the last three places belong to the condition.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(after.argument(m - i).toString(), made.argument(n - i).toString());
        QCOMPARE(model->index(now, 9).data().toString(), condition);
        QVERIFY(p.editor->form()->dataWidget->tabBar()->tabTextColor(1) == QColor(Qt::green));
    }

    // Editing an existing entry's cells leaves it in its row of the table, also a duplicate's,
    // which reads the same as its original: the next click on that row edits the same entry.
    void editedEntryKeepsItsRow_data()
    {
        QTest::addColumn<bool>("duplicate"); // the middle entry's duplicate is edited
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::newRow("its action changed") << false << 4 << "Hide";
        QTest::newRow("its event changed") << false << 2 << "Double click";
        // For the target column the value is the fixture's name of an object. The test turns it
        // into the text that the target cell accepts.
        QTest::newRow("its target changed") << false << 3 << "start";
        QTest::newRow("a duplicate's action changed") << true << 4 << "Hide";
        QTest::newRow("a duplicate's target changed") << true << 3 << "start";
        QTest::newRow("a duplicate's delay changed") << true << 5 << "300";
    }

    void editedEntryKeepsItsRow()
    {
        QFETCH(bool, duplicate);
        QFETCH(int, column);
        QFETCH(QString, value);
        Panel p;
        CScriptsModel* model = p.model();
        CScriptsFilterModel* view = p.editor->filterModel();
        // Entries on Start, made one after the other: the middle one, or its duplicate, is edited.
        for (const char* action : {"Set opacity", "Show", "Set position"})
            QVERIFY(p.pick(p.f.start, "Click", "Box", action) >= 0);
        CTableView* table = p.editor->form()->scriptTable;
        int viewRow = -1;
        // Searches the table's own order, because the edited entry is identified by what it says
        // and not by when it was made.
        for (int r = 0; r < view->rowCount(); ++r) {
            if (view->index(r, 4).data().toString() == QLatin1String("Show"))
                viewRow = r;
        }
        QVERIFY(viewRow >= 0);
        table->selectRow(viewRow);
        // selectRow acts through the table alone, so the test waits until the panel's current row
        // has followed the selection.
        QTRY_COMPARE(model->index(p.editor->currentRow(), 4).data().toString(), QStringLiteral("Show"));
        if (duplicate) {
            p.editor->duplicateScript();
            // From here on the edited row is the duplicate's. The check after it makes sure that
            // table and panel mean the same entry, although two rows now read alike.
            viewRow = table->currentIndex().row();
            QCOMPARE(view->mapToSource(view->index(viewRow, 0)).row(), p.editor->currentRow());
        }
        // What a row says, from its event to its delay.
        const auto says = [model, view](int r) {
            // The argument is a table row and is mapped to the model first. The result joins
            // columns 2 to 5, for example the event, target, action and delay, with bars between
            // them.
            const int source = view->mapToSource(view->index(r, 0)).row();
            QStringList cells;
            for (int column = 2; column <= 5; ++column)
                cells.append(model->index(source, column).data().toString());
            return cells.join(QLatin1Char('|'));
        };
        QStringList before;
        for (int r = 0; r < view->rowCount(); ++r)
            before.append(says(r));
        const QString text = column == 3 ? p.objectText(p.f.objects.value(value)) : value;
        // As the cell's editor writes it: through the table's own model.
        QVERIFY(view->setData(view->index(viewRow, column), text, Qt::EditRole));
        // Table, selection and panel must still point at the row that was edited. If they did not,
        // the next click or edit would go to another entry.
        QCOMPARE(table->currentIndex().row(), viewRow);
        QVERIFY(table->selectionModel()->isRowSelected(viewRow, QModelIndex()));
        QCOMPARE(view->mapToSource(view->index(viewRow, 0)).row(), p.editor->currentRow());
        // Only the edited row reads differently.
        QStringList after = before;
        // The expected texts are the old ones with only the edited row replaced, so the loop fails
        // if any other row changed its text or its place.
        after[viewRow] = says(viewRow);
        for (int r = 0; r < view->rowCount(); ++r)
            QCOMPARE(says(r), after.at(r));
        // Guards against an edit that was accepted but changed nothing, which the loop above would
        // not notice.
        QVERIFY(after.at(viewRow) != before.at(viewRow));
    }

    // Keystrokes into one value box make one undo step while the box keeps the focus; another
    // visit of the box is a step of its own.
    void typingIntoAValueBoxIsOneStep_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("condition"); // the IF tab's right operand, else the first argument
        QTest::addColumn<QStringList>("typed"); // one entry a visit of the box
        QTest::addColumn<QString>("stored");
        // Eighteen characters are typed here, and they must add one step to the stack, not
        // eighteen.
        QTest::newRow("an address typed into Http Get's text box")
            << "Get" << false << QStringList{"http://example.org"} << "http://example.org";
        QTest::newRow("a number typed into Set opacity's number box")
            << "Set opacity" << false << QStringList{"0.25"} << "0.25";
        QTest::newRow("a number typed into the IF's operand") << "Set opacity" << true << QStringList{"125"} << "125";
        // The two visits type 7 and 11 characters and must leave exactly two steps.
        QTest::newRow("two visits of the box are two steps")
            << "Get" << false << QStringList{"http://", "example.org"} << "http://example.org";
    }

    void typingIntoAValueBoxIsOneStep()
    {
        QFETCH(QString, action);
        QFETCH(bool, condition);
        QFETCH(QStringList, typed);
        QFETCH(QString, stored);
        Panel p;
        auto* request = new CBlock(CBlock::DelegateHttpRequest, p.f.home);
        request->setTitle(QStringLiteral("Request"));
        p.editor->activateWindow();
        // Keyboard focus only goes to widgets of an active window, so the test waits for
        // activation before it tries to type.
        QVERIFY(QTest::qWaitForWindowActive(p.editor.get()));
        const int row = p.pick(p.f.start, "Click", p.objectText(action == QLatin1String("Get") ? request : p.f.box), action);
        QVERIFY(row >= 0);
        QCOMPARE(p.model()->index(row, 4).data().toString(), action);
        // A box on a tab that is not in front is not visible and could not take the focus, so the
        // IF tab is opened first.
        if (condition)
            p.editor->form()->dataWidget->setCurrentIndex(1);
        CScriptArgumentEditor* editor =
            condition ? p.editor->conditionEditors().at(2) : p.editor->argumentEditors().at(0);
        QWidget* box = editor->editorWidget();
        QVERIFY(box);
        // Read after the row has been picked and shown, so the commands from building the entry
        // and from typing its fresh argument are not counted as keystrokes.
        const int before = p.f.editor.stack.count();
        const CScriptEntry shown = *p.model()->entryAt(row);
        for (const QString& visit : typed) {
            box->setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(box->hasFocus());
            // A spin box already shows a number, so its text is selected for the typed digits to
            // replace it.
            if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
                spin->selectAll();
            QTest::keyClicks(box, visit);
            // Moving the focus to the table ends the visit. The next round then starts a new undo
            // step.
            p.editor->form()->scriptTable->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(!box->hasFocus());
        }
        // The right operand is the last argument, so its position follows from the count.
        // Otherwise the box edits argument 0.
        const int argument = condition ? shown.argumentsCount() - 1 : 0;
        const auto value = [&] { return p.stored(p.f.start).argument(argument).getConstValue().toString(); };
        QCOMPARE(value(), stored);
        QCOMPARE(p.f.editor.stack.count(), before + typed.size());
        p.f.editor.stack.undo();
        QCOMPARE(p.stored(p.f.start).argument(argument).toString(),
                 typed.size() == 1 ? shown.argument(argument).toString()
                                   : CScriptArgument::createConstArg(typed.first()).toString());
    }

    // A "Go to page" whose page did not come along with an import names no page: the table and
    // the Value box say so, rather than show the stored 0 or the first page.
    void clearedPageShowsNoPage()
    {
        Panel p;
        CScriptsModel* model = p.model();
        const int row = p.pick(p.f.start, "Click", "Project", "Go to page");
        QVERIFY(row >= 0);
        auto* pages = qobject_cast<QComboBox*>(p.editor->argumentEditors().at(0)->editorWidget());
        QVERIFY(pages);
        // A real page is stored first, so that the 0 seen later can only come from the import
        // clearing it.
        pages->setCurrentIndex(pages->findText(QStringLiteral("2 - Other")));
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), p.f.other->id());
        // The import keeps the objects that came and clears the page that did not.
        QMap<unsigned, unsigned> came;
        // Every object but the other page maps to its own id. An id that is absent from the map
        // counts as one that did not come along.
        for (CBase* object : p.f.objects)
            if (object != p.f.other)
                came.insert(object->id(), object->id());
        QCOMPARE(CImportedScripts::settle({p.f.start}, came).size(), 1);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), 0u);
        // The entry was changed outside the panel's editors, so it is taken out of the pane and
        // selected again to bind them to the cleared value.
        p.editor->setActiveIndex(QModelIndex());
        p.select(0);
        const int shown = p.editor->currentRow();
        const int steps = p.f.editor.stack.count();
        QCOMPARE(model->index(shown, 8).data().toString(), QStringLiteral("<Select page>"));
        // The value widget is fetched again, as the earlier pointer need not be the widget used
        // after the new binding.
        pages = qobject_cast<QComboBox*>(p.editor->argumentEditors().at(0)->editorWidget());
        QVERIFY(pages);
        // No item is current, so the combo box shows its placeholder. It also means that choosing
        // any page, even the first in the list, is a change and gets stored.
        QCOMPARE(pages->currentIndex(), -1);
        QCOMPARE(pages->placeholderText(), QStringLiteral("<Select page>"));
        // Showing it chose nothing for the author.
        QCOMPARE(p.f.editor.stack.count(), steps);
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), 0u);
        pages->setCurrentIndex(pages->findText(QStringLiteral("1 - Home")));
        QCOMPARE(p.stored(p.f.start).argument(0).getConstValue().toUInt(), p.f.home->id());
        QCOMPARE(model->index(shown, 8).data().toString(), QStringLiteral("'1 - Home'"));
    }

    // Copy puts the generated text on the clipboard and shows it as plain text.
    void copy()
    {
        Panel p;
        p.f.store(p.f.entry("start", "box", "actionSetOpacity", {CScriptArgument::createConstArg(0.2)}));
        p.select(0);
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        // The timer is started before the copy because the message box keeps copyScriptToClipboard
        // from returning. The lambda runs while that call waits, reads the box and then accepts it
        // so that the call can end.
        QTimer::singleShot(50, [&] {
            auto* box = p.editor->findChild<QMessageBox*>(QStringLiteral("generatedScriptBox"));
            if (!box)
                return;
            shown = box->text();
            format = box->textFormat();
            box->accept();
        });
        p.editor->copyScriptToClipboard();
        // Only the beginning of the call with its first argument is checked, so the test does not
        // depend on the arguments that follow 0.2.
        QVERIFY(shown.contains(QStringLiteral("actionSetOpacityWithAnimation(0.2")));
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
        QCOMPARE(format, Qt::PlainText);
    }
};

// Provides a main function with an application object that supports widgets. The moc file is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(ScriptsEditorTest)
#include "tst_scriptseditor.moc"
