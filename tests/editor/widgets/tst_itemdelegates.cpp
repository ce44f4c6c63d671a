/*
 * Opens the delegates' editors on a one-cell model in a real table view and compares the editor's
 * type, its offered choices and the exact writes that reach the model. A model property carries
 * the capability list and the cell's roles carry the data. An opened-cell helper builds model,
 * delegate and view, starts editing and hands the editor to the test, which picks a choice or
 * commits through the delegate and then reads the recorded writes. Spin-box set-up is also called
 * directly on a bare index, and the double-click event filter is checked on a plain widget.
 */
#include "CComboBoxDelegate.h"
#include "CDoubleSpinBoxDelegate.h"
#include "CGuiEventFilter.h"
#include "CMenuDelegate.h"
#include "CSmartDelegate.h"
#include "ItemModelExtensions.h"
#include "TestMenus.h"

#include <QLoggingCategory>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include <memory>

// The cell editors on a real table view: which editor each capability set gives, what a choice
// writes, and the spin-box set-up from the cell's roles.

using TreeData = ItemModelExtensions::TreeData;
using Tree = QVector<TreeData>;

namespace {

// One cell whose roles the rows fill; setData calls made after the set-up are recorded.
class CellModel : public QStandardItemModel
{
public:
    // The base-class setData is named explicitly because a plain call would reach the recording
    // override below; the initial roles would then appear in the write list, and tests that expect
    // an empty list after opening would fail.
    CellModel(const QStringList& capabilities, const QMap<int, QVariant>& roles)
        : QStandardItemModel(1, 1)
    {
        setProperty(CapabilitiesPropertyName, capabilities);
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            QStandardItemModel::setData(index(0, 0), it.value(), it.key());
    }

    // Each write is noted as "role=value" before it is passed on, so an entry shows that a write
    // was asked for, whatever the base class returns. Choosing "gamma" with only the text list
    // gives "2=gamma", as Qt::EditRole is 2.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        writes << QStringLiteral("%1=%2").arg(role).arg(value.toString());
        return QStandardItemModel::setData(index, value, role);
    }

    // In call order, so a comparison with an expected list also catches duplicate and surplus
    // writes.
    QStringList writes;
};

// The two lists are paired by position: "beta" goes with 20 and "gamma" with 30. Expected writes
// and start indexes in the rows depend on that pairing.
const QStringList kTexts{"alpha", "beta", "gamma"};
const QVariantList kValues{10, 20, 30};

// The last field is the depth. "inner" at depth 1 lands in the submenu opened by the "Group" entry
// before it, and "outer" at depth 0 returns to the top level, so the top level reads "Group >",
// "outer".
Tree nestedTree()
{
    return {{"Group", ItemModelExtensions::treeMenuEntryData() + "1", QString(), 0},
            {"inner", "in", QString(), 1},
            {"outer", "out", QString(), 0}};
}

// The cell every row starts from: "beta" shown, 20 held.
QMap<int, QVariant> fullCell()
{
    // All the list and tree roles are filled whatever the row's capabilities are. A difference
    // between rows therefore comes from the capability list and not from absent data.
    return {{Qt::EditRole, "beta"},
            {ItemModelExtensions::EditDataRole, 20},
            {ItemModelExtensions::EditTextListRole, kTexts},
            {ItemModelExtensions::EditDataListRole, kValues},
            {ItemModelExtensions::EditTreeDataRole, QVariant::fromValue(nestedTree())}};
}

// Any kind other than the three named ones gives the double spin box delegate; the "double" kind
// relies on that fall-through.
std::unique_ptr<QAbstractItemDelegate> makeDelegate(const QString& kind)
{
    if (kind == QLatin1String("combo"))
        return std::make_unique<CComboBoxDelegate>();
    if (kind == QLatin1String("smart"))
        return std::make_unique<CSmartDelegate>();
    if (kind == QLatin1String("menu"))
        return std::make_unique<CMenuDelegate>();
    return std::make_unique<CDoubleSpinBoxDelegate>();
}

// Searching direct children only keeps a submenu, which sits deeper in the object tree, from being
// taken for the editor's own menu. The result is null for an editor with no menu, such as a line
// edit.
QMenu* menuOf(QWidget* editor)
{
    return editor->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
}

// What the editor offers at its top level: combo captions, or menu entries (submenus by title).
QStringList offered(QWidget* editor)
{
    // Stays empty when the editor is neither a combo box nor a menu host, which is what the
    // line-edit rows expect as their choices.
    QStringList texts;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    } else if (QMenu* menu = menuOf(editor)) {
        for (QAction* action : menu->actions())
            texts << (action->menu() ? action->text() + QStringLiteral(" >") : action->text());
    }
    return texts;
}

// Stands in for the user's pick. The QVERIFY2 inside leaves only this helper when it fails, so the
// calling test is marked as failed but still runs on to its next line.
void choose(QWidget* editor, const QString& text)
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // QComboBox reports an index change only when the index really changes. The cell opens on
        // "beta" at index 1, so rows that expect a write choose "alpha" or "gamma".
        box->setCurrentIndex(box->findText(text));
    } else {
        // The lookup has to reach into submenus too: the tree row asks for "inner", which is not
        // among the top-level entries.
        QAction* action = TestMenus::choiceNamed(menuOf(editor), text);
        QVERIFY2(action, qPrintable(text));
        action->trigger();
    }
}

// Holds everything one open editor needs. The view keeps plain pointers to the model and the
// delegate and owns neither, so both must outlive it.
struct OpenCell
{
    std::unique_ptr<CellModel> model;
    std::unique_ptr<QAbstractItemDelegate> delegate;
    std::unique_ptr<QTableView> view;
    // Belongs to the view, not to this struct. It stays null if the window is not exposed in time,
    // so tests verify it first; once a choice has closed the editor, they ask the view through
    // indexWidget instead of using this pointer.
    QWidget* editor = nullptr;

    OpenCell(const QString& kind, const QStringList& capabilities, const QMap<int, QVariant>& roles = fullCell())
        : model(std::make_unique<CellModel>(capabilities, roles))
        , delegate(makeDelegate(kind))
        , view(std::make_unique<QTableView>())
    {
        view->setModel(model.get());
        view->setItemDelegate(delegate.get());
        // The view is shown and exposed before editing starts, so that the cell has a real
        // on-screen rectangle for the editor and its menu to be placed on.
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return;
        view->edit(model->index(0, 0));
        editor = view->indexWidget(model->index(0, 0));
    }
    // Destroys the view, and any open editor with it, while the delegate and the model are still
    // alive.
    ~OpenCell() { view.reset(); }
};

} // namespace

// QtTest runs the private slots in declaration order and calls a slot once per row of the matching
// "_data" slot, so each row gets a fresh cell.
class TestItemDelegates : public QObject
{
    Q_OBJECT

private slots:
    // QTest::ignoreMessage fails a test when the announced message does not arrive, so the tests
    // below that expect a debug message depend on this rule being set first.
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.widgets.debug=true"));
    }

    void editorsAndChoices_data()
    {
        // An empty "choice" ends the row once the opened editor has been checked; "writes" is
        // compared only after a choice is made. The editor class "QWidget" stands for the plain
        // widget that hosts a menu.
        QTest::addColumn<QString>("delegate");
        QTest::addColumn<QStringList>("capabilities");
        QTest::addColumn<QString>("editorClass");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("writes");

        const QStringList none;
        const QStringList texts{"edit-text-list"};
        const QStringList both{"edit-text-list", "edit-data-list"};
        const QStringList tree{"edit-data-tree"};
        const QStringList treeAndData{"edit-data-tree", "edit-data-list", "edit-text-list"};

        // The cell does hold texts and values here, so the empty box shows that roles are ignored
        // unless the matching capability is present.
        QTest::newRow("combo, no capability: an empty combo box") << "combo" << none << "QComboBox" << QStringList()
                                                                  << "" << QStringList();
        QTest::newRow("combo, texts: the text goes to the edit role")
            << "combo" << texts << "QComboBox" << kTexts << "gamma" << QStringList{"2=gamma"};
        QTest::newRow("combo, texts and values: the value goes to role 257")
            << "combo" << both << "QComboBox" << kTexts << "gamma" << QStringList{"257=30"};
        QTest::newRow("combo, values without texts: an empty combo box")
            << "combo" << QStringList{"edit-data-list"} << "QComboBox" << QStringList() << "" << QStringList();
        QTest::newRow("smart, no capability: Qt's editor for the value")
            << "smart" << none << "QLineEdit" << QStringList() << "" << QStringList();
        QTest::newRow("smart, texts: a combo box") << "smart" << texts << "QComboBox" << kTexts << "alpha"
                                                   << QStringList{"2=alpha"};
        QTest::newRow("smart, texts and values: a combo box writing role 257")
            << "smart" << both << "QComboBox" << kTexts << "alpha" << QStringList{"257=10"};
        // The smart delegate reacts to the text list, not to tree data, so the cell's string value
        // "beta" gets the same line edit as with no capability at all.
        QTest::newRow("smart, tree data only: Qt's editor")
            << "smart" << tree << "QLineEdit" << QStringList() << "" << QStringList();
        QTest::newRow("menu, no capability: an empty menu")
            << "menu" << none << "QWidget" << QStringList() << "" << QStringList();
        QTest::newRow("menu, values without texts: an empty menu")
            << "menu" << QStringList{"edit-data-list"} << "QWidget" << QStringList() << "" << QStringList();
        QTest::newRow("menu, texts: the text goes to the edit role")
            << "menu" << texts << "QWidget" << kTexts << "gamma" << QStringList{"2=gamma"};
        QTest::newRow("menu, texts and values: the value goes to role 257")
            << "menu" << both << "QWidget" << kTexts << "alpha" << QStringList{"257=10"};
        // The entry's data is written, not its caption: choosing "inner" writes "in". Without the
        // values capability it goes to the edit role, 2.
        QTest::newRow("menu, tree data: a choice in a submenu")
            << "menu" << tree << "QWidget" << QStringList{"Group >", "outer"} << "inner" << QStringList{"2=in"};
        // With the values capability added, the same tree writes to role 257. The choices are
        // still the tree's entries, although the text list is offered as well.
        QTest::newRow("menu, tree data with values: role 257, the tree wins over the lists")
            << "menu" << treeAndData << "QWidget" << QStringList{"Group >", "outer"} << "outer"
            << QStringList{"257=out"};
    }

    void editorsAndChoices()
    {
        QFETCH(QString, delegate);
        QFETCH(QStringList, capabilities);
        QFETCH(QString, editorClass);
        QFETCH(QStringList, choices);
        QFETCH(QString, choice);
        QFETCH(QStringList, writes);
        OpenCell cell(delegate, capabilities);
        QVERIFY(cell.editor);
        // Tests inheritance rather than the exact class name, because Qt's default editor for text
        // is a subclass of QLineEdit.
        QVERIFY2(cell.editor->inherits(qPrintable(editorClass)), cell.editor->metaObject()->className());
        // Any widget inherits QWidget, so the class check above proves nothing for menu rows;
        // these two checks tell the menu host from a combo box.
        if (editorClass == QLatin1String("QWidget")) {
            QVERIFY(!qobject_cast<QComboBox*>(cell.editor));
            QVERIFY(menuOf(cell.editor));
        }
        QCOMPARE(offered(cell.editor), choices);
        if (auto* box = qobject_cast<QComboBox*>(cell.editor)) {
            // It opens on the cell's value: "beta", held as 20.
            QCOMPARE(box->currentIndex(), choices.isEmpty() ? -1 : 1);
            // The marker property must be true on boxes opened by the smart delegate and false on
            // those of the combo delegate, though both show the same items.
            QCOMPARE(box->property(c_smartDelegateProperty).toBool(), delegate == QLatin1String("smart"));
        }
        // Opening and filling the editor must not write to the model, even though filling a combo
        // box changes its current index.
        QCOMPARE(cell.model->writes, QStringList());
        if (choice.isEmpty())
            return;
        choose(cell.editor, choice);
        QCOMPARE(cell.model->writes, writes);
        // Making the choice also closes the editor: the view no longer has a widget for the cell,
        // without the event loop having to run in between.
        QVERIFY(!cell.view->indexWidget(cell.model->index(0, 0)));
    }

    void unmatchedValueWritesOnlyAChoice_data()
    {
        QTest::addColumn<QString>("delegate");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("writes");
        // Both delegates go through the same four steps, since both edit this cell with a combo
        // box.
        for (const char* delegate : {"combo", "smart"}) {
            QTest::addRow("%s: opened", delegate) << delegate << "none" << QStringList();
            QTest::addRow("%s: left without a choice", delegate) << delegate << "leave" << QStringList();
            QTest::addRow("%s: the first item chosen", delegate) << delegate << "first" << QStringList{"257=10"};
            QTest::addRow("%s: the second item chosen", delegate) << delegate << "second" << QStringList{"257=20"};
        }
    }

    // A cell whose value is in no item (a new entry's "<Select event>") opens at the first item;
    // that item is written only when the author chooses it from the list, and leaving the list
    // without a choice writes nothing.
    void unmatchedValueWritesOnlyAChoice()
    {
        QFETCH(QString, delegate);
        QFETCH(QString, step);
        QFETCH(QStringList, writes);
        QMap<int, QVariant> roles = fullCell();
        // 99 is not among 10, 20 and 30, while the text "beta" is still at index 1. The box is
        // nevertheless expected at index 0, so with the values capability the match goes by the
        // held value and not by the text.
        roles[ItemModelExtensions::EditDataRole] = 99;
        // Has to come before the cell is built, as the constructor already opens the editor and
        // triggers the message.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("setEditorData.*Value not found")));
        OpenCell cell(delegate, {"edit-text-list", "edit-data-list"}, roles);
        auto* box = qobject_cast<QComboBox*>(cell.editor);
        QVERIFY(box);
        QCOMPARE(box->currentIndex(), 0);
        // Only a widget in the active window can hold keyboard focus, and the "leave" step means
        // nothing unless the box had the focus to lose.
        cell.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cell.view.get()));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        if (step == QLatin1String("leave")) {
            cell.view->setFocus();
        } else if (step != QLatin1String("none")) {
            // Uses the real popup and key presses because "first" picks the item that is already
            // current. The index does not change then, yet 10 must be written; setCurrentIndex(0)
            // would do nothing. For "second", Down moves from index 0 to 1 and Return writes 20.
            box->showPopup();
            QTRY_VERIFY(box->view()->isVisible());
            if (step == QLatin1String("second"))
                QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        QCOMPARE(cell.model->writes, writes);
        // A choice closes the list; an opened list stays open.
        QCOMPARE(cell.view->indexWidget(cell.model->index(0, 0)) != nullptr, step == QLatin1String("none"));
    }

    void listsOfDifferentLengthsUseTheShorter_data()
    {
        QTest::addColumn<QString>("delegate");
        QTest::newRow("combo") << "combo";
        QTest::newRow("menu") << "menu";
    }

    void listsOfDifferentLengthsUseTheShorter()
    {
        QFETCH(QString, delegate);
        QMap<int, QVariant> roles = fullCell();
        // Three texts against two values: "gamma" has no partner and must not be offered, since
        // choosing it would have no value to write.
        roles[ItemModelExtensions::EditDataListRole] = QVariantList{10, 20};
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("textList.count != dataList.count")));
        OpenCell cell(delegate, {"edit-text-list", "edit-data-list"}, roles);
        QVERIFY(cell.editor);
        QCOMPARE(offered(cell.editor), (QStringList{"alpha", "beta"}));
    }

    void inconsistentTreeStopsTheMenu()
    {
        QMap<int, QVariant> roles = fullCell();
        // "first" is a plain entry that opens no submenu, so "second" at depth 1 has nowhere to
        // go. Building stops there with a warning, and the entries added before it stay.
        roles[ItemModelExtensions::EditTreeDataRole] =
            QVariant::fromValue(Tree{{"first", "a", QString(), 0}, {"second", "b", QString(), 1}});
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("CMenuDelegate::setEditorData.*Inconsistent depth "
                                                               "data \"second\" 1")));
        OpenCell cell("menu", {"edit-data-tree"}, roles);
        QVERIFY(cell.editor);
        QCOMPARE(offered(cell.editor), QStringList{"first"});
        // The menu was not moved to the cursor: it stays where it opened over the cell.
        QCOMPARE(menuOf(cell.editor)->pos(), cell.editor->mapToGlobal(QPoint(0, 0)));
    }

    void menuOpensOverTheCellAndReopensOnDoubleClick()
    {
        OpenCell cell("menu", {"edit-text-list"});
        QVERIFY(cell.editor);
        QMenu* menu = menuOf(cell.editor);
        QVERIFY(menu->isVisible());
        // The editor must cover exactly the cell's rectangle, which also makes the click position
        // used below fall inside it.
        QCOMPARE(cell.editor->geometry(), cell.view->visualRect(cell.model->index(0, 0)));
        // Hiding the menu leaves the editor widget in place over the cell, so a double click on
        // that widget can bring the same menu back.
        menu->hide();
        QTest::mouseDClick(cell.editor, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(menu->isVisible());
        QCOMPARE(cell.model->writes, QStringList());
    }

    void dismissedMenuLeavesTheCellAlone()
    {
        OpenCell cell("menu", {"edit-text-list"});
        QVERIFY(cell.editor);
        menuOf(cell.editor)->hide();
        // What the view does when the editor loses focus: commit, then close.
        cell.delegate->setModelData(cell.editor, cell.model.get(), cell.model->index(0, 0));
        QCOMPARE(cell.model->writes, QStringList());
        QCOMPARE(cell.model->index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("beta"));
    }

    void doubleSpinBoxEditor()
    {
        QMap<int, QVariant> roles{{Qt::EditRole, 1.25},
                                  {ItemModelExtensions::EditPrecisionRole, 2},
                                  {ItemModelExtensions::EditMaximumValueRole, 5.0}};
        // "double" selects the double spin box delegate through the fall-through in makeDelegate.
        OpenCell cell("double", {"edit-extended-double-spinbox"}, roles);
        auto* box = qobject_cast<QDoubleSpinBox*>(cell.editor);
        QVERIFY(box);
        QVERIFY(!box->hasFrame());
        // An editor that does not fill its background would let the cell's own painted text show
        // through.
        QVERIFY(box->autoFillBackground());
        QCOMPARE(box->decimals(), 2);
        QCOMPARE(box->maximum(), 5.0);
        QCOMPARE(box->value(), 1.25);
        box->setValue(3.5);
        // Commits by calling the delegate directly, so the result does not depend on focus or key
        // handling. The number goes to the edit role, giving "2=3.5".
        cell.delegate->setModelData(box, cell.model.get(), cell.model->index(0, 0));
        QCOMPARE(cell.model->writes, QStringList{"2=3.5"});
    }

    void smartSpinBoxTakesTheCellsRoles()
    {
        // There is no prefix or precision role here, and the start value 7 lies inside 5..50, so
        // it must come through unclamped.
        QMap<int, QVariant> roles{{Qt::EditRole, 7},
                                  {ItemModelExtensions::EditMinimumValueRole, 5},
                                  {ItemModelExtensions::EditMaximumValueRole, 50},
                                  {ItemModelExtensions::EditSingleStepRole, 5},
                                  {ItemModelExtensions::EditSuffixRole, " px"}};
        OpenCell cell("smart", {"edit-extended-spinbox"}, roles);
        auto* box = qobject_cast<QSpinBox*>(cell.editor);
        QVERIFY(box);
        QCOMPARE(box->minimum(), 5);
        QCOMPARE(box->maximum(), 50);
        QCOMPARE(box->singleStep(), 5);
        QCOMPARE(box->suffix(), QStringLiteral(" px"));
        QCOMPARE(box->value(), 7);
    }

    void spinBoxSetup_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("capabilities");
        // QVariantMap keys are strings, hence the text. As the rows show, 262 sets the decimals,
        // 263 the minimum, 264 the maximum, 265 the step, 266 the suffix and 267 the prefix.
        QTest::addColumn<QVariantMap>("roles"); // role number as text
        // The expected return value of the set-up function: true when the cell has the capability
        // that function looks for, even if some roles are absent or do not convert.
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("prefix");

        const QStringList doubles{"edit-extended-double-spinbox"};
        const QStringList integers{"edit-extended-spinbox"};
        // Defaults of a fresh spin box: 2 decimals, 0..99 (99.99 for doubles), step 1.
        QTest::newRow("double: no precision role gives 4 decimals")
            << "double" << doubles << QVariantMap{{"263", 0.123456}} << true << 4 << 0.1235 << 99.99 << 1.0 << ""
            << "";
        // At 2 decimals the minimum 0.126 becomes 0.13, and the maximum 9.999 becomes 10.0.
        QTest::newRow("double: decimals before limits round them")
            << "double" << doubles << QVariantMap{{"262", 2}, {"263", 0.126}, {"264", 9.999}} << true << 2 << 0.13
            << 10.0 << 1.0 << "" << "";
        QTest::newRow("double: a suffix without a step is still set")
            << "double" << doubles << QVariantMap{{"266", " %"}} << true << 4 << 0.0 << 99.99 << 1.0 << " %" << "";
        QTest::newRow("double: every role") << "double" << doubles
                                            << QVariantMap{{"262", 1},
                                                           {"263", -5.0},
                                                           {"264", 5.0},
                                                           {"265", 0.5},
                                                           {"266", "s"},
                                                           {"267", "~"}}
                                            << true << 1 << -5.0 << 5.0 << 0.5 << "s" << "~";
        // "many" counts as no precision at all and gives the 4 decimals of the first row; "lots"
        // leaves the maximum at 99.99. The call still reports true.
        QTest::newRow("double: a value that does not convert is skipped")
            << "double" << doubles << QVariantMap{{"262", "many"}, {"264", "lots"}} << true << 4 << 0.0 << 99.99
            << 1.0 << "" << "";
        // Decimals stay at the fresh box's 2 and not 4, so even the fallback precision is applied
        // only when the capability is present.
        QTest::newRow("double: without the capability nothing changes")
            << "double" << integers << QVariantMap{{"262", 1}, {"266", "s"}} << false << 2 << 0.0 << 99.99 << 1.0
            << "" << "";
        // The 0 in the decimals column is a filler, as an integer box has no decimals and that
        // branch does not compare them. Role 262 is present to show that it does no harm there.
        QTest::newRow("double set-up of an integer box: limits, step, texts")
            << "double-int" << doubles << QVariantMap{{"262", 1}, {"263", 3}, {"264", 30}, {"265", 3}, {"267", "#"}}
            << true << 0 << 3.0 << 30.0 << 3.0 << "" << "#";
        QTest::newRow("double set-up of an integer box wants the double capability")
            << "double-int" << integers << QVariantMap{{"263", 3}} << false << 0 << 0.0 << 99.0 << 1.0 << "" << "";
        QTest::newRow("smart set-up: limits, step, suffix")
            << "smart" << integers << QVariantMap{{"263", -10}, {"264", 10}, {"266", " px"}} << true << 0 << -10.0
            << 10.0 << 1.0 << " px" << "";
        // The capability wanted depends on the delegate whose function is called, not on the kind
        // of box: the smart delegate refuses the double capability for the same QSpinBox that the
        // other one accepts with it.
        QTest::newRow("smart set-up wants the integer capability")
            << "smart" << doubles << QVariantMap{{"263", -10}} << false << 0 << 0.0 << 99.0 << 1.0 << "" << "";
    }

    // Calls the static set-up functions on a fresh box and a bare model index, with no view or
    // open editor, so the box's defaults are what untouched settings are compared with.
    void spinBoxSetup()
    {
        QFETCH(QString, function);
        QFETCH(QStringList, capabilities);
        QFETCH(QVariantMap, roles);
        QFETCH(bool, applied);
        QFETCH(int, decimals);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(QString, suffix);
        QFETCH(QString, prefix);
        QMap<int, QVariant> cellRoles;
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            cellRoles.insert(it.key().toInt(), it.value());
        CellModel model(capabilities, cellRoles);
        const QModelIndex index = model.index(0, 0);
        if (function == QLatin1String("double")) {
            QDoubleSpinBox box;
            QCOMPARE(CDoubleSpinBoxDelegate::setupSpinBox(&box, index), applied);
            QCOMPARE(box.decimals(), decimals);
            QCOMPARE(box.minimum(), minimum);
            QCOMPARE(box.maximum(), maximum);
            QCOMPARE(box.singleStep(), step);
            QCOMPARE(box.suffix(), suffix);
            QCOMPARE(box.prefix(), prefix);
            return;
        }
        QSpinBox box;
        // The QSpinBox argument picks the integer overload of
        // CDoubleSpinBoxDelegate::setupSpinBox, so "double-int" rows exercise different code from
        // the "double" rows above.
        const bool result = function == QLatin1String("smart") ? CSmartDelegate::setupSpinBox(&box, index)
                                                                : CDoubleSpinBoxDelegate::setupSpinBox(&box, index);
        QCOMPARE(result, applied);
        // The limits and step share their columns with the double rows, so the integers are
        // converted for an exact comparison; whole numbers of this size lose nothing.
        QCOMPARE(double(box.minimum()), minimum);
        QCOMPARE(double(box.maximum()), maximum);
        QCOMPARE(double(box.singleStep()), step);
        QCOMPARE(box.suffix(), suffix);
        QCOMPARE(box.prefix(), prefix);
    }

    void eventFilterReportsDoubleClicks()
    {
        QWidget watched;
        watched.resize(40, 40);
        CGuiEventFilter filter;
        watched.installEventFilter(&filter);
        QSignalSpy spy(&filter, &CGuiEventFilter::doubleClicked);
        // A single click must pass without a signal, so the count of 1 after the double click
        // comes from the double click alone.
        QTest::mouseClick(&watched, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));
        QCOMPARE(spy.count(), 0);
        QTest::mouseDClick(&watched, Qt::LeftButton, Qt::NoModifier, QPoint(7, 9));
        QCOMPARE(spy.count(), 1);
        // The signal carries the watched object first and then the click position in that widget's
        // own coordinates, so one filter can serve several widgets and still tell them apart.
        QCOMPARE(spy.at(0).at(0).value<QObject*>(), &watched);
        QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(7, 9));
    }
};

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestItemDelegates)
#include "tst_itemdelegates.moc"
