/*
 * Runs CEditorUtils::selectColorHelper against a fake editor and a main window of fixed geometry,
 * both reached through static pointers set for the whole run. Each test first queues a callback
 * with whenDialogOpens, then makes the call; the callback looks at the dialog while it is open,
 * and the results are compared after the call returns.
 */
#include "CIconProvider.h"
#include "ColorDialogWatch.h"
#include "CColorDialog.h"
#include "CColoredButton.h"
#include "CEditorUtils.h"
#include "FakeEditor.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>

// The colour dialog beside a colour button: modality by title, placement against the main
// window, and what is left behind after an ordinary choice.

namespace {

using ColorDialogWatch::openDialog;
using ColorDialogWatch::whenDialogOpens;

// Counts visible top-level labels. The tests create none themselves, so a count above 0 means a
// picture was left behind.
int visibleStillPictures()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<QLabel*>(widget) && widget->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class TestSelectColorHelper : public QObject
{
    Q_OBJECT

    FakeEditor editor;
    QWidget mainWindow;

private slots:
    void initTestCase()
    {
        CIconProvider::ensureResources();
        // Without a frame the geometry below is exactly the area that the placement rows are
        // worked out from.
        mainWindow.setWindowFlags(Qt::FramelessWindowHint);
        mainWindow.setGeometry(100, 100, 800, 600);
        CEditorUtils::mainWindow = &mainWindow;
        IEditor::instance = &editor;
    }

    // Both pointers lead to members of this test object, so they are cleared before it is
    // destroyed.
    void cleanupTestCase()
    {
        CEditorUtils::mainWindow = nullptr;
        IEditor::instance = nullptr;
    }

    void modalityByTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("modality");
        QTest::addColumn<int>("clicks");
        QTest::newRow("an ordinary title leaves other windows usable") << "x" << int(Qt::NonModal) << 1;
        QTest::newRow("Sql blocks every other window") << "Sql" << int(Qt::ApplicationModal) << 0;
    }

    void modalityByTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, modality);
        QFETCH(int, clicks);
        QPushButton other(QStringLiteral("other"));
        other.setGeometry(1, 1, 60, 30);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        int clicked = 0;
        connect(&other, &QPushButton::clicked, &other, [&clicked] { ++clicked; });
        CColoredButton button;
        button.setColor(QStringLiteral("#ff0000"));
        // The fake editor is shared by the data rows, so calls recorded by an earlier row must go
        // first.
        editor.blocksVisibleCalls.clear();
        int seenModality = -1;
        QString seenTitle;
        whenDialogOpens([&](CColorDialog* dialog) {
            seenModality = dialog->windowModality();
            seenTitle = dialog->windowTitle();
            // Clicking the window handle instead of the widget sends the event through the
            // application's window handling, where a modal dialog blocks it.
            QTest::mouseClick(other.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 15));
            dialog->findChild<QSpinBox*>(QStringLiteral("spin_blue"))->setValue(255);
        });
        CEditorUtils::selectColorHelper(&button, title);
        QCOMPARE(seenModality, modality);
        QCOMPARE(seenTitle, title);
        QCOMPARE(clicked, clicks);
        // Red #ff0000 with blue raised to 255 gives #ff00ff.
        QCOMPARE(button.color(), QStringLiteral("#ff00ff"));
        QCOMPARE(editor.blocksVisibleCalls, QList<bool>({true, false}));
        QCOMPARE(editor.showBlocks, false);
        QCOMPARE(visibleStillPictures(), 0);
        QVERIFY(!openDialog());
    }

    void placement_data()
    {
        // The main window spans x 100..900 and y 100..700; the button is 30 x 20.
        QTest::addColumn<QPoint>("button");
        QTest::addColumn<QPoint>("dialog");
        QTest::newRow("room on both sides: left of and below the button") << QPoint(400, 200) << QPoint(170, 220);
        // The first row puts the dialog 230 left of the button. Here that would be x 470, and 470
        // + 450 passes the edge at 900, so x becomes 900 - 450 = 450.
        QTest::newRow("near the right edge: against it") << QPoint(700, 200) << QPoint(450, 220);
        // Below the button the dialog would end at 520 + 300 = 820, past 700, so it goes above:
        // 500 - 300 - 10 = 190.
        QTest::newRow("near the bottom edge: above the button") << QPoint(400, 500) << QPoint(170, 190);
        QTest::newRow("bottom-right corner") << QPoint(850, 650) << QPoint(450, 340);
    }

    void placement()
    {
        QFETCH(QPoint, button);
        QFETCH(QPoint, dialog);
        CColoredButton swatch;
        swatch.setWindowFlags(Qt::FramelessWindowHint);
        swatch.setGeometry(QRect(button, QSize(30, 20)));
        swatch.show();
        QVERIFY(QTest::qWaitForWindowExposed(&swatch));
        // The expected positions hold only if the window manager left the button where it was put.
        QCOMPARE(swatch.mapToGlobal(QPoint(0, 0)), button);
        QRect seen;
        whenDialogOpens([&seen](CColorDialog* opened) { seen = opened->geometry(); });
        CEditorUtils::selectColorHelper(&swatch, QStringLiteral("x"));
        QCOMPARE(seen, QRect(dialog, QSize(450, 300)));
    }
};

QTEST_MAIN(TestSelectColorHelper)
#include "tst_selectcolorhelper.moc"
