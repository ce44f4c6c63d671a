/*
 * Fills a CMenuBox from flat entries that carry a depth, then compares two readings of the result
 * as text: the nested menu, walked recursively, and the flat list of combo items. One expected
 * string such as "A>[B>[deep=1] mid=2] top=3" so pins nesting, order and data together. The tests
 * about the current value put a spy on currentDataChanged to tell announced changes from silent
 * ones. The popup and wheel tests wait for an exposed window first, since they depend on global
 * positions and a laid-out scroll area.
 */
#include "CMenuBox.h"
#include "ItemModelExtensions.h"
#include "TestMenus.h"

#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

// The menu box: items and nested menu from tree data, the kept current item across rebuilds, its
// value property and the wheel.

using TreeData = ItemModelExtensions::TreeData;
using Tree = QVector<TreeData>;

namespace {

// The marker followed by more text: the rows using it still expect a submenu, so a comparison of
// the whole value with the marker would fail them.
QString submenuData() { return ItemModelExtensions::treeMenuEntryData() + QStringLiteral("-group"); }

// The menu as text: "Group>[inner]" for a submenu, a choice by its text.
QString describe(QMenu* menu)
{
    QStringList parts;
    for (QAction* action : menu->actions()) {
        // A submenu's own data is left out of the text, so a wrong value there would not show; an
        // empty submenu would read "Group>[]".
        if (action->menu())
            parts << action->text() + QStringLiteral(">[") + describe(action->menu()) + QStringLiteral("]");
        else
            parts << action->text() + QStringLiteral("=") + action->data().toString();
    }
    return parts.join(QLatin1Char(' '));
}

// Reads the items in box order as text=data. A submenu heading that became an item would show up
// here as an extra entry, so the expected lists also prove that only choices are selectable.
QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i) + QStringLiteral("=") + box.itemData(i).toString();
    return texts;
}

} // namespace

class TestMenuBox : public QObject
{
    Q_OBJECT

private slots:
    void treeData_data()
    {
        QTest::addColumn<Tree>("tree");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("warning");

        // The last number of an entry is its depth. Group at 0 opens a level, inner at 1 goes into
        // it, and outer at 0 returns to the top menu.
        QTest::newRow("a submenu holding a choice, then a top-level choice")
            << Tree{{"Group", submenuData(), QString(), 0}, {"inner", "in", QString(), 1},
                    {"outer", "out", QString(), 0}}
            << "Group>[inner=in] outer=out" << QStringList{"inner=in", "outer=out"} << "";
        // mid steps from depth 2 back to 1, which leaves B but stays in A; top then leaves A.
        // Numeric data reads as "1" because both helpers go through toString().
        QTest::newRow("two levels deep and back to the top")
            << Tree{{"A", submenuData(), QString(), 0}, {"B", submenuData(), QString(), 1},
                    {"deep", 1, QString(), 2}, {"mid", 2, QString(), 1}, {"top", 3, QString(), 0}}
            << "A>[B>[deep=1] mid=2] top=3" << QStringList{"deep=1", "mid=2", "top=3"} << "";
        // second asks for depth 1, but first is a choice and opened no level. The walk ends
        // instead of skipping the entry: third has a valid depth of 0 and is still absent from
        // menu and items.
        QTest::newRow("a choice cannot open a level: the walk stops there")
            << Tree{{"first", "a", QString(), 0}, {"second", "b", QString(), 1}, {"third", "c", QString(), 0}}
            << "first=a" << QStringList{"first=a"} << "Inconsistent depth data \"second\" 1";
        QTest::newRow("a negative depth stops the walk as well")
            << Tree{{"first", "a", QString(), 0}, {"odd", "b", QString(), -1}} << "first=a"
            << QStringList{"first=a"} << "Inconsistent depth data \"odd\" -1";
        QTest::newRow("the marker is case-sensitive: a choice")
            << Tree{{"Group", "TREEMENUENTRY", QString(), 0}} << "Group=TREEMENUENTRY"
            << QStringList{"Group=TREEMENUENTRY"} << "";
        QTest::newRow("nothing") << Tree{} << "" << QStringList{} << "";
    }

    void treeData()
    {
        QFETCH(Tree, tree);
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QString, warning);
        if (!warning.isEmpty()) {
            // Has to be registered before the call that warns. It also makes the test fail if the
            // warning never comes, so the rows check the message and not just tolerate it. The
            // expected text is escaped to match literally inside the pattern.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CMenuBox::setTreeData.*")
                                                                  + QRegularExpression::escape(warning)));
        }
        CMenuBox box;
        box.setTreeData(QVariant::fromValue(tree));
        QCOMPARE(describe(box.menu()), menu);
        // The leading :: reaches the helper function, which the fetched local of the same name
        // hides.
        QCOMPARE(::items(box), items);
    }

    void widthFollowsTheWidestChoice()
    {
        CMenuBox box;
        const QString wide = QStringLiteral("a rather long choice text");
        box.setTreeData(QVariant::fromValue(Tree{{"x", 1, QString(), 0}, {wide, 2, QString(), 0}}));
        // The width is that of the text alone in the box's font, with nothing added for frame or
        // arrow. The wide choice comes second, so measuring just the first entry would fail.
        QCOMPARE(box.minimumWidth(), QFontMetrics(box.font()).boundingRect(wide).width());
    }

    void rebuildKeepsAMatchedCurrentItem_data()
    {
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<Tree>("next");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("currentIndex");
        QTest::addColumn<QString>("currentText");

        // The match goes by data, not text: 2 was "two" and is now "dos". The kept item moves to
        // index 0, so the items read dos, uno while the menu stays in tree order.
        QTest::newRow("found: it stays current at the top under the new text")
            << QVariant(2) << Tree{{"uno", 1, QString(), 0}, {"dos", 2, QString(), 0}}
            << QStringList{"dos=2", "uno=1"} << 0 << "dos";
        // The value 3 is gone from the new tree, so the index becomes -1 and does not fall back to
        // the first item.
        QTest::newRow("not found: no current item")
            << QVariant(3) << Tree{{"uno", 1, QString(), 0}, {"dos", 2, QString(), 0}}
            << QStringList{"uno=1", "dos=2"} << -1 << "";
    }

    void rebuildKeepsAMatchedCurrentItem()
    {
        QFETCH(QVariant, current);
        QFETCH(Tree, next);
        QFETCH(QStringList, items);
        QFETCH(int, currentIndex);
        QFETCH(QString, currentText);
        CMenuBox box;
        box.setTreeData(QVariant::fromValue(
            Tree{{"one", 1, QString(), 0}, {"two", 2, QString(), 0}, {"three", 3, QString(), 0}}));
        QVERIFY(box.setCurrentData(current));
        // Created after setCurrentData, whose own signal would otherwise be counted.
        QSignalSpy spy(&box, &CMenuBox::currentDataChanged);
        box.setTreeData(QVariant::fromValue(next));
        // Expected for both rows: a rebuild is silent even when it loses the current item, so an
        // owner that needs to know must look at the box afterwards.
        QCOMPARE(spy.count(), 0);
        QCOMPARE(::items(box), items);
        QCOMPARE(box.currentIndex(), currentIndex);
        QCOMPARE(box.currentText(), currentText);
        QCOMPARE(describe(box.menu()), QStringLiteral("uno=1 dos=2"));
    }

    void aVariantWithoutTreeDataEmptiesTheBox()
    {
        CMenuBox box;
        box.setTreeData(QVariant::fromValue(Tree{{"one", 1, QString(), 0}, {"two", 2, QString(), 0}}));
        // Without a current item there is none to keep, so the count of 0 below does not depend on
        // how a rebuild treats one.
        box.setCurrentIndex(-1);
        box.setTreeData(QVariant(QStringLiteral("not a tree")));
        QCOMPARE(box.count(), 0);
        QCOMPARE(describe(box.menu()), QString());
    }

    void clearExceptCurrent()
    {
        CMenuBox box;
        box.addItems({"a", "b", "c", "d"});
        box.setCurrentIndex(2);
        box.clearExceptCurrent();
        QCOMPARE(box.count(), 1);
        // The kept item moves from index 2 to 0, so an index remembered from before the call no
        // longer points at it.
        QCOMPARE(box.currentIndex(), 0);
        QCOMPARE(box.currentText(), QStringLiteral("c"));
        // With index -1 there is nothing to except, and the call empties the box.
        box.setCurrentIndex(-1);
        box.clearExceptCurrent();
        QCOMPARE(box.count(), 0);
    }

    void currentData_data()
    {
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("currentIndex");
        QTest::newRow("held by an item") << QVariant(QStringLiteral("b")) << true << 1;
        // The signal comes although the index stays 0, so a listener cannot take it as proof that
        // the value differs from before.
        QTest::newRow("the current item's own value is announced again") << QVariant(QStringLiteral("a")) << true
                                                                         << 0;
        QTest::newRow("absent") << QVariant(QStringLiteral("z")) << false << 0;
        // The box does hold an item with the text "B", but its data is "b": the search looks at
        // the data and respects letter case.
        QTest::newRow("another letter case is absent") << QVariant(QStringLiteral("B")) << false << 0;
    }

    void currentData()
    {
        QFETCH(QVariant, data);
        QFETCH(bool, found);
        QFETCH(int, currentIndex);
        CMenuBox box;
        box.setTreeData(QVariant::fromValue(Tree{{"A", "a", QString(), 0}, {"B", "b", QString(), 0}}));
        // Filling an empty box makes its first choice current; the rows for absent values rely on
        // this 0 staying put.
        QCOMPARE(box.currentIndex(), 0);
        QSignalSpy spy(&box, &CMenuBox::currentDataChanged);
        QCOMPARE(box.setCurrentData(data), found);
        QCOMPARE(box.currentIndex(), currentIndex);
        QCOMPARE(spy.count(), found ? 1 : 0);
        if (found)
            QCOMPARE(spy.at(0).at(0), data);
        // The same through the property the editor binds.
        QCOMPARE(box.property("currentData"), box.itemData(currentIndex));
    }

    void choosingFromTheMenu()
    {
        CMenuBox box;
        box.setTreeData(QVariant::fromValue(Tree{{"Group", submenuData(), QString(), 0},
                                                 {"inner", "in", QString(), 1},
                                                 {"outer", "out", QString(), 0}}));
        QSignalSpy spy(&box, &CMenuBox::currentDataChanged);
        TestMenus::choiceNamed(box.menu(), QStringLiteral("outer"))->trigger();
        QCOMPARE(box.currentText(), QStringLiteral("outer"));
        // setProperty returns true only for a property declared in the class; a merely dynamic one
        // would give false, so this also checks the declaration.
        QVERIFY(box.setProperty("currentData", QStringLiteral("in")));
        QCOMPARE(box.currentText(), QStringLiteral("inner"));
        // One signal for the menu choice and one for the property write: both routes announce the
        // value.
        QCOMPARE(spy.count(), 2);
    }

    void aChoiceMayRebuildTheBox()
    {
        // An owner that refills the box from the value just chosen, as argument editors do.
        CMenuBox box;
        const Tree tree{{"Group", submenuData(), QString(), 0}, {"inner", "in", QString(), 1}};
        box.setTreeData(QVariant::fromValue(tree));
        // Runs while the triggered action is still emitting, and rebuilds the menu which that
        // action belongs to. It ends because a rebuild emits no currentDataChanged; otherwise the
        // handler would call itself again.
        connect(&box, &CMenuBox::currentDataChanged, &box,
                [&box, tree] { box.setTreeData(QVariant::fromValue(tree)); });
        TestMenus::choiceNamed(box.menu(), QStringLiteral("inner"))->trigger();
        // Carries out pending deleteLater calls now, so objects whose deletion was put off during
        // the rebuild are gone before the menu is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(describe(box.menu()), QStringLiteral("Group>[inner=in]"));
        QCOMPARE(box.currentText(), QStringLiteral("inner"));
    }

    void popupIsTheMenuAtTheBox()
    {
        QWidget window;
        window.resize(300, 200);
        auto* box = new CMenuBox(&window);
        // Off the window's origin, so that a menu placed at the window's corner instead of the
        // box's would fail the position check.
        box->move(40, 30);
        box->setTreeData(QVariant::fromValue(Tree{{"A", "a", QString(), 0}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->showPopup();
        QVERIFY(box->menu()->isVisible());
        QCOMPARE(box->menu()->pos(), box->mapToGlobal(QPoint(0, 0)));
        box->menu()->hide();
    }

    void wheelChangesNothing()
    {
        QScrollArea area;
        auto* content = new QWidget;
        // Far taller than the 200 pixel area, so the scroll bar has room to move; without that its
        // value would stay 0 whatever happened to the wheel.
        content->resize(200, 2000);
        auto* box = new CMenuBox(content);
        box->setTreeData(QVariant::fromValue(Tree{{"A", "a", QString(), 0}, {"B", "b", QString(), 0}}));
        area.setWidget(content);
        area.resize(200, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QSignalSpy spy(box, &CMenuBox::currentDataChanged);
        // An angle of -120 is one notch downwards, which would take an ordinary combo box from A
        // to B.
        QWheelEvent wheel(QPointF(5, 5), QPointF(box->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
        // Acceptance matters as much as the unchanged index: an ignored wheel event goes on to the
        // parent widgets and would scroll the area.
        QVERIFY(wheel.isAccepted());
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(area.verticalScrollBar()->value(), 0);
    }
};

QTEST_MAIN(TestMenuBox)
#include "tst_menubox.moc"
