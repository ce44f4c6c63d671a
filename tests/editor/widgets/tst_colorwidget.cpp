/*
 * Checks how the colour field normalises, stores, shows and announces colours, and how its menu,
 * clipboard action and dialog feed back into it. The tests reach the project colours through the
 * global IEditor::instance, which is set before each test function and cleared after it. Menus and
 * dialogs hold up the call that opens them, so a test first schedules a callback that inspects or
 * operates the popup and then makes the call. Results are carried out of the callback in local
 * variables and compared afterwards.
 */
#include "CIconProvider.h"
#include "ColorDialogWatch.h"
#include "CColorDialog.h"
#include "CColorWidget.h"
#include "CColoredButton.h"
#include "FakeEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <functional>

// The colour field with project colours from a fake editor, and without any editor.

namespace {

// Supplies three project colours whose values and names are paired by index. Only Accent is
// translucent (alpha 80), which lets the tests tell a colour's own alpha from an opaque default.
class ColourEditor : public FakeEditor
{
public:
    ColourEditor()
    {
        systemColors = QStringList{"#ff336699", "#80112233", "#ffffffff"};
        systemColorsNames = QStringList{"Primary", "Accent", "Paper"};
    }
};

using ColorDialogWatch::openDialog;
using ColorDialogWatch::whenDialogOpens;

} // namespace

class TestColorWidget : public QObject
{
    Q_OBJECT

    ColourEditor editor;

private slots:
    void initTestCase() { CIconProvider::ensureResources(); }
    // Runs before every test function and every data row, so a test may set the pointer to null
    // without affecting the next one. The editor object itself is shared, and what it has recorded
    // stays until a test clears it.
    void init() { IEditor::instance = &editor; }
    void cleanup() { IEditor::instance = nullptr; }

    // In each row "stored" is what color() returns afterwards, "emitted" lists the argument of
    // every colorChanged signal in order, and "caption" and "tooltip" are what the swatch shows.
    void setColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("#RRGGBB is stored as #AARRGGBB") << "#ff0000" << "#ffff0000" << QStringList{"#ffff0000"}
                                                        << "" << "#ffff0000";
        QTest::newRow("transparent ends with the transparency mark")
            << "transparent" << "#00000000" << QStringList{"#00000000"} << QString::fromUtf8("\u25E9")
            << "#00000000";
        // The name itself is stored and announced, not its hex value; the caption is cut to the
        // first three letters.
        QTest::newRow("a project name keeps the name") << "Primary" << "Primary" << QStringList{"Primary"} << "Pri"
                                                       << "Primary";
        QTest::newRow("a Qt colour name") << "white" << "#ffffffff" << QStringList{"#ffffffff"} << ""
                                          << "#ffffffff";
        // Nothing is stored and no signal is sent, so an inherited value is not mistaken for one
        // set on the field.
        QTest::newRow("an inherited value only changes the tooltip")
            << "Inherited (red)" << "" << QStringList{} << "" << "Inherited (red)";
        // Names are compared with case. The rejected text still shows up in the caption and the
        // tooltip, while the stored colour stays empty.
        QTest::newRow("a project name in other case is no name") << "primary" << "" << QStringList{} << "pri"
                                                                 << "primary";
    }

    void setColor()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(QStringList, emitted);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        CColorWidget field;
        QSignalSpy spy(&field, &CColorWidget::colorChanged);
        field.setColor(text);
        QCOMPARE(field.color(), stored);
        QStringList got;
        for (const QList<QVariant>& call : spy)
            got << call.at(0).toString();
        QCOMPARE(got, emitted);
        QCOMPARE(field.swatch()->text(), caption);
        QCOMPARE(field.swatch()->toolTip(), tooltip);
    }

    // Both spellings normalise to #ffff0000, so the second call changes nothing and has to stay
    // silent. The spy is created after the first call to leave that call's signal out.
    void repeatEmitsNothing()
    {
        CColorWidget field;
        field.setColor(QStringLiteral("#ff0000"));
        QSignalSpy spy(&field, &CColorWidget::colorChanged);
        field.setColor(QStringLiteral("#ffff0000"));
        QCOMPARE(spy.count(), 0);
    }

    void projectColourTakesItsValue()
    {
        CColorWidget field;
        field.setColor(QStringLiteral("Accent"));
        QCOMPARE(field.swatch()->color(), QStringLiteral("#80112233"));
        // Alpha 80 hex is 128, and 128 / 255 is about 0.502, which the spin box holds rounded as
        // 0.5.
        QCOMPARE(field.findChild<QDoubleSpinBox*>()->value(), 0.5);
    }

    // A name cannot carry a different alpha, so the field falls back to hex: Primary is #ff336699,
    // and 0.5 * 255 = 127.5 rounds up to 128, or 80 hex, giving #80336699.
    void alphaOnAHeldNameGivesTheHexForm()
    {
        CColorWidget field;
        field.setColor(QStringLiteral("Primary"));
        QSignalSpy spy(&field, &CColorWidget::colorChanged);
        field.findChild<QDoubleSpinBox*>()->setValue(0.5);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("#80336699"));
        QCOMPARE(field.color(), QStringLiteral("#80336699"));
    }

    // Unlike setColor, this method signals even when the colour is the one already held. With a
    // name and an alpha the two outputs differ: the signal carries "Primary", while color() gives
    // the hex form, where 0.25 * 255 = 63.75 rounds to 64, or 40 hex.
    void setColorWithAlphaHasNoEarlyStop()
    {
        CColorWidget field;
        field.setColor(QStringLiteral("#ff0000"));
        QSignalSpy spy(&field, &CColorWidget::colorChanged);
        field.setColorWithAlpha(QStringLiteral("#ffff0000"), -1);
        QCOMPARE(spy.count(), 1);
        field.setColorWithAlpha(QStringLiteral("Primary"), 0.25);
        QCOMPARE(spy.last().at(0).toString(), QStringLiteral("Primary"));
        QCOMPARE(field.color(), QStringLiteral("#40336699"));
    }

    void menuChecksTheHeldNameOnly_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("a project name") << "Accent" << QStringList{"Accent"};
        // This is exactly Accent's value, yet no entry is checked: the menu compares the held text
        // and not the colour it stands for.
        QTest::newRow("a hex colour") << "#80112233" << QStringList{};
    }

    void menuChecksTheHeldNameOnly()
    {
        QFETCH(QString, held);
        QFETCH(QStringList, checked);
        CColorWidget field;
        field.setColor(held);
        QStringList texts;
        QStringList seenChecked;
        // Fires inside the menu's own event loop, which showContextMenu enters below. The open
        // menu is found as the application's active popup.
        QTimer::singleShot(50, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions()) {
                // Separators become "-" so that the comparison below covers the grouping of the
                // entries as well as their order.
                texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
                if (action->isChecked())
                    seenChecked << action->text();
            }
            // Without this the call to showContextMenu would not return.
            menu->close();
        });
        field.showContextMenu(QPoint(2, 2));
        QCOMPARE(texts, QStringList({"Copy color", "Paste color", "-", "Transparent", "White", "Black", "-",
                                     "Primary", "Accent", "Paper"}));
        QCOMPARE(seenChecked, checked);
    }

    void menuChoiceTakesTheName()
    {
        CColorWidget field;
        QTimer::singleShot(50, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The last entry is the last project colour, Paper. Return on the active entry chooses
            // it and closes the menu, so no explicit close is needed.
            menu->setActiveAction(menu->actions().last());
            QTest::keyClick(menu, Qt::Key_Return);
        });
        field.showContextMenu(QPoint(2, 2));
        QCOMPARE(field.color(), QStringLiteral("Paper"));
    }

    void pasteTakesColoursAndNamesOnly_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a colour") << "#00ff00" << "#ff00ff00";
        QTest::newRow("a project name") << "Paper" << "Paper";
        // Text that is neither a colour nor a project name leaves the starting blue in place.
        QTest::newRow("no colour") << "bogus" << "#ff0000ff";
    }

    void pasteTakesColoursAndNamesOnly()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, stored);
        CColorWidget field;
        field.setColor(QStringLiteral("#0000ff"));
        QApplication::clipboard()->setText(clipboard);
        // The action is found by its visible text and triggered directly, which avoids opening the
        // menu.
        for (QAction* action : field.findChildren<QAction*>()) {
            if (action->text() == QLatin1String("Paste color"))
                action->trigger();
        }
        QCOMPARE(field.color(), stored);
    }

    void dialogOpensAboveAndLeftAtTheScreenCorner()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QWidget window(nullptr, Qt::FramelessWindowHint);
        auto* field = new CColorWidget(&window);
        field->move(0, 0);
        window.resize(80, 25);
        // The window's corner lies 40 pixels from the right edge and 30 from the bottom, so a
        // dialog of 400 by 300 fits neither to the right of the swatch nor below it.
        window.move(screen.right() - 40, screen.bottom() - 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setColor(QStringLiteral("#ff0000"));
        const QPoint swatch = field->swatch()->mapToGlobal(QPoint(0, 0));
        QRect seen;
        // An impossible row count, so the comparison fails if the callback has not run.
        int projectRows = -1;
        whenDialogOpens([&](CColorDialog* dialog) {
            seen = dialog->geometry();
            projectRows = dialog->findChild<QTableWidget*>(QStringLiteral("tableColors"))->rowCount();
        });
        field->showCollorPicker();
        // The dialog's origin is the swatch's top left corner less the dialog's full size, so it
        // ends just where the swatch begins.
        QCOMPARE(seen, QRect(swatch - QPoint(400, 300), QSize(400, 300)));
        // The table has more rows than the editor has colours, so the row count does not tell how
        // many colours are listed.
        QCOMPARE(projectRows, 12);
        // Opening the dialog without choosing anything leaves the field's colour as it was.
        QCOMPARE(field->color(), QStringLiteral("#ffff0000"));
    }

    void dialogColoursReachTheField()
    {
        CColorWidget field;
        field.setColor(QStringLiteral("#ff0000"));
        whenDialogOpens([](CColorDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Select color..."));
            QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(dialog->styleSheet(), QStringLiteral("QDialog {border: 1px solid #333;}"));
            QCOMPARE(dialog->minimumSize(), QSize(400, 300));
            QCOMPARE(dialog->maximumSize(), QSize(400, 300));
            QCOMPARE(dialog->color(), QColor(255, 0, 0));
            // The spin box stands for any edit in the dialog: raising blue from 0 to 255 turns red
            // into magenta, which the field must hold once the dialog is gone.
            dialog->findChild<QSpinBox*>(QStringLiteral("spin_blue"))->setValue(255);
        });
        field.showCollorPicker();
        QCOMPARE(field.color(), QStringLiteral("#ffff00ff"));
        QVERIFY(!openDialog());
    }

    void pickReachesTheEditor()
    {
        // The editor is shared by all tests, so calls recorded by earlier ones are dropped first.
        editor.blocksVisibleCalls.clear();
        CColorWidget field;
        whenDialogOpens([](CColorDialog* dialog) {
            dialog->findChild<QToolButton*>(QStringLiteral("eyeDropper"))->click();
        });
        field.showCollorPicker();
        QCOMPARE(editor.blocksVisibleCalls, QList<bool>({true, false}));
        // After the pick has ended the editor's flag must be back at false.
        QCOMPARE(editor.showBlocks, false);
    }

    void worksWithoutAnEditor()
    {
        // Undoes what init() has just set, before the field is created.
        IEditor::instance = nullptr;
        CColorWidget field;
        QSignalSpy spy(&field, &CColorWidget::colorChanged);
        field.setColor(QStringLiteral("#ff0000"));
        QCOMPARE(field.color(), QStringLiteral("#ffff0000"));
        QCOMPARE(spy.count(), 1);
        // Without an editor "Primary" is an unknown word, so the red set before it stays.
        field.setColor(QStringLiteral("Primary"));
        QCOMPARE(field.color(), QStringLiteral("#ffff0000"));
        int tableItems = -1;
        whenDialogOpens([&tableItems](CColorDialog* dialog) {
            auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("tableColors"));
            tableItems = 0;
            // An empty cell gives a null item, so this counts the cells that were filled. With no
            // project colours it must reach 0, and the -1 set before shows that the callback ran.
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    tableItems += table->item(row, column) ? 1 : 0;
            // The eye-dropper has to work with no editor to notify.
            dialog->findChild<QToolButton*>(QStringLiteral("eyeDropper"))->click();
        });
        field.showCollorPicker();
        QCOMPARE(tableItems, 0);
        QStringList texts;
        QTimer::singleShot(50, [&texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction* action : menu->actions())
                texts << action->text();
            menu->close();
        });
        field.showContextMenu(QPoint(1, 1));
        // Seven is the ten entries of the menu with an editor less its three project colours.
        QCOMPARE(texts.size(), 7);
    }
};

QTEST_MAIN(TestColorWidget)
#include "tst_colorwidget.moc"
