/*
 * Drives a popup list with a filter line through the same inputs a user gives it: rows with a
 * nesting depth, a cell rectangle to open at, and key or mouse events. Choices are loaded first
 * with setChoices, then popUpAt opens the popup, and tests that send keys wait until it is visible
 * or its filter line has focus. Outcomes are read from the rows the view leaves unhidden, from
 * currentValue, and from spies that count chosen and dismissed.
 */
#include "CChoicePopup.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

// The popup chooser on real widgets offscreen: how it reads a cell's tree data, where it opens
// on the screen, and what typing, the arrows, Return and Escape do.
namespace {

using Tree = QVector<ItemModelExtensions::TreeData>;

// A project as the Actions table's target cell gives it: the project, then pages at the top, a
// page with objects as a submenu whose first entry is the page itself.
Tree project(int pages)
{
    // The last field is the nesting depth: a row with 1 belongs to the nearest row above it with
    // 0.
    Tree tree{{QStringLiteral("Project"), 1u, QString(), 0}};
    for (int p = 1; p <= pages; ++p) {
        // Ids are spaced by 100 so that a page and its object stay distinct: page 12 is 1200 and
        // its Start is 1201, while the project is 1.
        const uint id = 100u * uint(p);
        const QString title = QStringLiteral("Page %1").arg(p);
        // The heading carries a marked string, and only the row after it, with the same title,
        // carries the page's numeric id. So project(2) makes 1 + 2 * 3 = 7 rows.
        tree.append({title, ItemModelExtensions::treeMenuEntryData() + QString::number(id), QString(), 0});
        tree.append({title, id, QString(), 1});
        tree.append({QStringLiteral("Start"), id + 1, QString(), 1});
    }
    return tree;
}

// Walks the model depth first, each parent before its children. A hidden row is left out with its
// whole subtree, because the check comes before the recursion; an index without children ends it
// with an empty list.
QStringList shownTexts(const QTreeView* list, const QModelIndex& parent = QModelIndex())
{
    QStringList texts;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (list->isRowHidden(row, parent))
            continue;
        const QModelIndex index = model->index(row, 0, parent);
        texts << index.data().toString();
        texts += shownTexts(list, index);
    }
    return texts;
}

} // namespace

class tst_ChoicePopup : public QObject
{
    Q_OBJECT

private slots:
    void submenusBecomeTheirFirstEntry();
    void headingsAreNoChoice();
    void opensInsideTheScreen_data();
    void opensInsideTheScreen();
    void typingFilters_data();
    void typingFilters();
    void arrowsMoveAndReturnChooses();
    void escapeChoosesNothing();
    void aClickOutsideChoosesNothing();
};

void tst_ChoicePopup::submenusBecomeTheirFirstEntry()
{
    CChoicePopup popup;
    popup.setChoices(project(2), 200u);
    // Seven rows go in and five are shown, as each heading merges with the page entry under it and
    // the title appears once.
    QCOMPARE(shownTexts(popup.list()), (QStringList{"Project", "Page 1", "Start", "Page 2", "Start"}));
    // The merged row answers with the page's id, not with the heading's marked string.
    QCOMPARE(popup.currentValue(), QVariant(200u));
}

void tst_ChoicePopup::headingsAreNoChoice()
{
    CChoicePopup popup;
    QSignalSpy chosen(&popup, &CChoicePopup::chosen);
    // Unlike in project(), the first entry has another title than its heading, and the heading
    // stays a row of its own.
    const Tree groups{{QStringLiteral("Media"), ItemModelExtensions::treeMenuEntryData() + QStringLiteral("media"),
                       QString(), 0},
                      {QStringLiteral("Play"), QStringLiteral("actionPlay"), QString(), 1}};
    popup.setChoices(groups, QVariant());
    popup.popUpAt(QRect(10, 10, 100, 20));
    QTRY_VERIFY(popup.isVisible());
    // Makes the heading current through the view itself, so that Return meets a row without a
    // choice; the popup has to stay open and silent.
    popup.list()->setCurrentIndex(popup.list()->model()->index(0, 0));
    QTest::keyClick(popup.filterLine(), Qt::Key_Return);
    QVERIFY(popup.isVisible());
    QCOMPARE(chosen.count(), 0);
    // Down goes from the heading into its submenu, so the second Return finds a real value and
    // announces it once.
    QTest::keyClick(popup.filterLine(), Qt::Key_Down);
    QTest::keyClick(popup.filterLine(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first(), QVariant(QStringLiteral("actionPlay")));
}

void tst_ChoicePopup::opensInsideTheScreen_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("where"); // the cell's place on the screen
    QTest::addColumn<bool>("under");
    // Under the cell wherever it fits there or has more room than over it.
    const struct
    {
        const char* place;
        // The expected side: true when the popup's top lies lower than the cell's top.
        bool under;
    } places[] = {{"top", true}, {"bottom", false}, {"below the bottom", false}, {"right edge", true}, {"middle", true}};
    // 3 pages give 7 shown rows and 101 pages give 203, so each place is tried with a short and a
    // long list.
    for (int pages : {3, 101}) {
        for (const auto& place : places)
            QTest::addRow("%d pages, a cell at the %s", pages, place.place)
                << pages << QString::fromLatin1(place.place) << place.under;
    }
}

void tst_ChoicePopup::opensInsideTheScreen()
{
    QFETCH(int, pages);
    QFETCH(QString, where);
    QFETCH(bool, under);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The "top" cell; the branches below move it along one axis and keep its size. "below the
    // bottom" starts 10 pixels above the screen's last line and, being 24 high, ends 13 pixels
    // past it.
    QRect cell(screen.left() + 40, screen.top() + 5, 115, 24);
    if (where == QLatin1String("bottom"))
        cell.moveBottom(screen.bottom() - 2);
    else if (where == QLatin1String("below the bottom"))
        cell.moveTop(screen.bottom() - 10);
    else if (where == QLatin1String("right edge"))
        cell.moveLeft(screen.right() - 50);
    else if (where == QLatin1String("middle"))
        cell.moveTop(screen.center().y() - 12);
    CChoicePopup popup;
    popup.setChoices(project(pages), QVariant());
    popup.popUpAt(cell);
    QTRY_VERIFY(popup.isVisible());
    QVERIFY2(screen.contains(popup.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(popup.x())
                            .arg(popup.y())
                            .arg(popup.width())
                            .arg(popup.height())));
    QCOMPARE(popup.geometry().top() > cell.top(), under);
    // No more rows than it shows at most; as many as it has where the screen has the room.
    const int rows = popup.list()->viewport()->height() / popup.list()->sizeHintForRow(0);
    QVERIFY2(rows <= CChoicePopup::maximumRows, qPrintable(QString::number(rows)));
    // 3 pages need 1 + 2 * 3 = 7 rows, and 101 pages need 203, which the maximum caps. Beside a
    // cell in the middle there may be less room, so there only the upper limit is checked.
    if (where != QLatin1String("middle"))
        QCOMPARE(rows, qMin(1 + 2 * pages, CChoicePopup::maximumRows));
}

void tst_ChoicePopup::typingFilters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QVariant>("current");
    // Matching ignores case, and a page that matches keeps its children, though "Start" does not
    // hold the typed text.
    QTest::newRow("a page's name shows the page with what is on it")
        << "page 12" << QStringList{"Page 12", "Start"} << QVariant(1200u);
    // A matching child keeps its page in view, but the current row is the first real match: 101,
    // not the page 100 above it.
    QTest::newRow("an object's name shows it under each page that holds it")
        << "star" << QStringList{"Page 1", "Start", "Page 2", "Start", "Page 3", "Start", "Page 4", "Start", "Page 5",
                                 "Start", "Page 6", "Start", "Page 7", "Start", "Page 8", "Start", "Page 9", "Start",
                                 "Page 10", "Start", "Page 11", "Start", "Page 12", "Start"}
        << QVariant(101u);
    // An invalid QVariant here means that the current value is not compared.
    QTest::newRow("a text that nothing holds shows nothing") << "quiz" << QStringList{} << QVariant();
    QTest::newRow("spaces around the text are no part of it") << "  PROJECT " << QStringList{"Project"} << QVariant(1u);
}

void tst_ChoicePopup::typingFilters()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QVariant, current);
    CChoicePopup popup;
    popup.setChoices(project(12), QVariant());
    popup.popUpAt(QRect(10, 10, 100, 20));
    QTRY_VERIFY(popup.filterLine()->hasFocus());
    QTest::keyClicks(popup.filterLine(), typed);
    QCOMPARE(shownTexts(popup.list()), shown);
    QCOMPARE(popup.shownCount(), shown.size());
    if (current.isValid())
        QCOMPARE(popup.currentValue(), current);
    popup.filterLine()->clear();
    // An emptied filter brings back the project and two rows for each of the 12 pages, 25 in all.
    QCOMPARE(popup.shownCount(), 1 + 12 * 2);
}

void tst_ChoicePopup::arrowsMoveAndReturnChooses()
{
    CChoicePopup popup;
    QSignalSpy chosen(&popup, &CChoicePopup::chosen);
    popup.setChoices(project(30), 1000u);
    popup.popUpAt(QRect(10, 10, 100, 20));
    QTRY_VERIFY(popup.filterLine()->hasFocus());
    QCOMPARE(popup.currentValue(), QVariant(1000u));
    // Down follows the shown order across levels: from page 10 (1000) into its Start (1001), then
    // out to page 11 (1100).
    QTest::keyClick(popup.filterLine(), Qt::Key_Down);
    QCOMPARE(popup.currentValue(), QVariant(1001u));
    QTest::keyClick(popup.filterLine(), Qt::Key_Down);
    QCOMPARE(popup.currentValue(), QVariant(1100u));
    // Three steps back from 1100 pass 1001 and 1000 and end on 901, the last row under page 9.
    QTest::keyClick(popup.filterLine(), Qt::Key_Up);
    QTest::keyClick(popup.filterLine(), Qt::Key_Up);
    QTest::keyClick(popup.filterLine(), Qt::Key_Up);
    QCOMPARE(popup.currentValue(), QVariant(900u + 1u));
    // The keyboard stays in the filter line, so typing goes on filtering.
    QVERIFY(popup.filterLine()->hasFocus());
    QTest::keyClick(popup.filterLine(), Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first(), QVariant(901u));
    QVERIFY(!popup.isVisible());
}

void tst_ChoicePopup::escapeChoosesNothing()
{
    CChoicePopup popup;
    QSignalSpy chosen(&popup, &CChoicePopup::chosen);
    QSignalSpy dismissed(&popup, &CChoicePopup::dismissed);
    popup.setChoices(project(3), 100u);
    popup.popUpAt(QRect(10, 10, 100, 20));
    QTRY_VERIFY(popup.filterLine()->hasFocus());
    QTest::keyClick(popup.filterLine(), Qt::Key_Escape);
    // Checked without waiting: Escape has to hide the popup before the key event returns.
    QVERIFY(!popup.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(dismissed.count(), 1);
}

void tst_ChoicePopup::aClickOutsideChoosesNothing()
{
    QWidget window;
    window.setGeometry(0, 0, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declared after the window it is given as parent, so it is destroyed first; in the other
    // order the window would delete an object that lives on the stack.
    CChoicePopup popup(&window);
    QSignalSpy chosen(&popup, &CChoicePopup::chosen);
    QSignalSpy dismissed(&popup, &CChoicePopup::dismissed);
    popup.setChoices(project(3), 100u);
    // The cell starts at x 200 of the window and the click below lands at x 20, well to its left.
    popup.popUpAt(QRect(window.mapToGlobal(QPoint(200, 10)), QSize(100, 20)));
    QTRY_VERIFY(popup.isVisible());
    // Through the window system, where a popup hears of clicks outside it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 250));
    QTRY_VERIFY(!popup.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(dismissed.count(), 1);
}

QTEST_MAIN(tst_ChoicePopup)
#include "tst_choicepopup.moc"
