/*
 * Drives a real editor window through its named child widgets and compares splitter sizes, button
 * states and settings. One fixture is shared by the tests: those that need a visible window
 * rebuild it through shownWindow, while others take whatever window exists or start one without a
 * view. Drags are imitated by setting splitter sizes and emitting splitterMoved. The core is
 * started once before the tests and shut down after the last window is gone.
 */
#include "ViewFixture.h"

#include "CAppPaths.h"
#include "CEditorContentModel.h"
#include "CEditorEventsFilter.h"
#include "CMagazine.h"
#include "CBlock.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPanelSizes.h"
#include "CProject.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

// The side and bottom panels, the busy state's queries, the small services, the still picture
// and the window's teardown.
class TestEditorPanels : public QObject
{
    Q_OBJECT

private:
    ViewFixture m_fixture;

    CEditor* editor() const { return m_fixture.editor.get(); }
    QSplitter* splitter(const char* name) const { return m_fixture.child<QSplitter>(name); }
    QAbstractButton* button(const char* name) const { return m_fixture.child<QAbstractButton>(name); }
    // Replaces any earlier window, so panel states left by a previous test do not carry over.
    // stop() also takes the old view away from the content controller before the new one is set.
    void shownWindow()
    {
        m_fixture.stop();
        m_fixture.start(true);
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        // The start placement runs from the event loop.
        QTRY_VERIFY(splitter("splitter")->sizes().value(0) > 0);
    }
    // Allows 2 percent plus 3 pixels, in whole numbers: 275 accepts a difference of 5 + 3 = 8,
    // 1025 one of 20 + 3 = 23.
    static bool near(int actual, int wanted) { return qAbs(actual - wanted) <= wanted / 50 + 3; }

private slots:
    void initTestCase() { ViewFixture::startCore(); }

    void cleanupTestCase()
    {
        // The view was created on the content controller's QML engine, so the window that owns it
        // goes before the controller shuts down.
        m_fixture.stop();
        CContentController::shutdown();
    }

    // The size functions are called while the rows are built, so the test itself just compares two
    // lists. Side lists are tree, view, inspector; bottom lists are the area above, then the
    // panel.
    void sizeLists_data()
    {
        QTest::addColumn<QList<int>>("actual");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("start at 1600") << CPanelSizes::startSizes(1600) << QList<int>{275, 1025, 300};
        // The view pays for the panel: 1325 - 300 = 1025, and the total stays 1600.
        QTest::newRow("a reopened inspector takes its width from the view")
            << CPanelSizes::withSide({275, 1325, 0}, 2, true, 300) << QList<int>{275, 1025, 300};
        QTest::newRow("a reopened tree asks 275, taken from the view")
            << CPanelSizes::withSide({0, 1300, 300}, 0, true) << QList<int>{275, 1025, 300};
        QTest::newRow("a closed tree gives its width to the view")
            << CPanelSizes::withSide({275, 1025, 300}, 0, false) << QList<int>{0, 1300, 300};
        // 300 is asked for but the view has just 100 to give, so the panel gets 100 and the view
        // drops to 0.
        QTest::newRow("a side panel opens no wider than the view leaves")
            << CPanelSizes::withSide({275, 100, 0}, 2, true, 300) << QList<int>{275, 0, 100};
        QTest::newRow("a closed bottom panel opens at 230, taken from the view")
            << CPanelSizes::bottomOpened({700, 0}) << QList<int>{470, 230};
        QTest::newRow("a closed bottom panel opens at the height it was given")
            << CPanelSizes::bottomOpened({700, 0}, 310) << QList<int>{390, 310};
        QTest::newRow("a bottom panel opens no higher than the splitter")
            << CPanelSizes::bottomOpened({200, 0}, 310) << QList<int>{0, 200};
        QTest::newRow("an open bottom panel keeps its height")
            << CPanelSizes::bottomOpened({500, 310}) << QList<int>{500, 310};
        // The panel's 310 is not added to the upper part here, unlike a closed side panel;
        // QSplitter::setSizes hands out the spare height itself.
        QTest::newRow("closed") << CPanelSizes::bottomClosed({500, 310}) << QList<int>{500, 0};
        // Halves are whole numbers: 701 / 2 gives 350 twice and the odd pixel is left to the
        // splitter. The normal size below is exact: 701 - 230 = 471.
        QTest::newRow("expanded at 701") << CPanelSizes::bottomExpanded(701, true) << QList<int>{350, 350};
        QTest::newRow("normal at 701") << CPanelSizes::bottomExpanded(701, false) << QList<int>{471, 230};
    }

    void sizeLists()
    {
        QFETCH(QList<int>, actual);
        QFETCH(QList<int>, expected);
        QCOMPARE(actual, expected);
    }

    void splitHelperMovesAPanelOut()
    {
        QWidget parent;
        auto* panel = new QWidget(&parent);
        splitHelper(panel, true, false);
        QVERIFY(panel->isWindow());
        QVERIFY(panel->isHidden());
        splitHelper(panel, false, true);
        QVERIFY(!panel->isWindow());
        // isHidden tells whether the widget itself was hidden, so this works although the parent
        // is never shown; isVisible would be false here.
        QVERIFY(!panel->isHidden());
    }

    // The window shows the start placement as its splitters rescale it; the bottom panel is closed.
    void startPlacement()
    {
        shownWindow();
        // The fixture shows the window maximized, and a fixed width is needed to compare with the
        // sizes for 1600.
        editor()->showNormal();
        editor()->resize(1600, 900);
        QTRY_COMPARE(editor()->width(), 1600);
        editor()->startInspector();
        const QList<int> sizes = splitter("splitter")->sizes();
        QVERIFY2(near(sizes.value(0), 275) && near(sizes.value(1), 1025) && near(sizes.value(2), 300),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(sizes.value(0)).arg(sizes.value(1)).arg(sizes.value(2))));
        QCOMPARE(splitter("splitterActions")->sizes().value(1), 0);
        QVERIFY(button("buttonShowHideTree")->isChecked());
    }

    // Dragging a side panel closed unchecks its button and action; the button opens it again.
    void sidePanelFollowsTheSplitter()
    {
        shownWindow();
        QSplitter* main = splitter("splitter");
        QList<int> sizes = main->sizes();
        // The tree's width moves to the view, so the total is unchanged and the splitter has
        // nothing to rescale.
        sizes[1] += sizes[0];
        sizes[0] = 0;
        main->setSizes(sizes);
        // setSizes does not emit splitterMoved, so the signal a real drag would send is emitted by
        // hand. Handle 1 is the one between tree and view.
        emit main->splitterMoved(0, 1);
        QVERIFY(!button("buttonShowHideTree")->isChecked());
        QVERIFY(!m_fixture.child<QAction>("actionProject_tree")->isChecked());
        button("buttonShowHideTree")->click();
        QVERIFY(m_fixture.child<QAction>("actionProject_tree")->isChecked());
        QVERIFY(main->sizes().value(0) > 0);
        m_fixture.child<QAction>("actionInspector")->toggle();
        QCOMPARE(main->sizes().value(2), 0);
        QVERIFY(!button("buttonShowHideInspector")->isChecked());
    }

    // One editor at a time in the bottom panel; dragging it open chooses the scripts editor.
    void bottomPanel()
    {
        shownWindow();
        QSplitter* bottom = splitter("splitterActions");
        button("buttonOpenActions")->click();
        QVERIFY(bottom->sizes().value(1) > 0);
        QVERIFY(!m_fixture.child<QWidget>("frameActionsTable")->isHidden());
        QVERIFY(!button("buttonQmlExpand")->isHidden());
        QCOMPARE(bottom->handleWidth(), 4);
        QCOMPARE(bottom->styleSheet(), QStringLiteral("QSplitter#splitterActions::handle {background-color: #222;}"));
        // Kept to show below that changing from one editor to the other does not resize the panel.
        const int height = bottom->sizes().value(1);

        button("buttonOpenQml")->click();
        QVERIFY(!button("buttonOpenActions")->isChecked());
        QVERIFY(!m_fixture.child<QAction>("actionActions")->isChecked());
        QVERIFY(m_fixture.child<QWidget>("frameActionsTable")->isHidden());
        QVERIFY(!m_fixture.child<QWidget>("frameQmlEditor")->isHidden());
        QCOMPARE(bottom->sizes().value(1), height);

        button("buttonQmlExpand")->click();
        const QList<int> halves = bottom->sizes();
        // An odd total cannot be split evenly and the splitter may round, hence the 2 pixels.
        QVERIFY(qAbs(halves.value(0) - halves.value(1)) <= 2);

        // Clicking the button of the open editor closes the panel. The handle, its style and the
        // expand button must go with it, and the expand button must not stay checked.
        button("buttonOpenQml")->click();
        QCOMPARE(bottom->sizes().value(1), 0);
        QCOMPARE(bottom->handleWidth(), 0);
        QCOMPARE(bottom->styleSheet(), QString());
        QVERIFY(button("buttonQmlExpand")->isHidden());
        QVERIFY(!button("buttonQmlExpand")->isChecked());

        bottom->setSizes({400, 200});
        emit bottom->splitterMoved(400, 1);
        QVERIFY(button("buttonOpenActions")->isChecked());
        // Dragging the panel shut must clear whichever editor button was checked.
        bottom->setSizes({600, 0});
        emit bottom->splitterMoved(600, 1);
        QVERIFY(!button("buttonOpenActions")->isChecked());
        QVERIFY(!button("buttonOpenQml")->isChecked());
    }

    // The Actions panel reopens at the height the author dragged it to, in this run and the next.
    void bottomPanelReopensAtTheAuthorsHeight()
    {
        shownWindow();
        QSplitter* bottom = splitter("splitterActions");
        // The button toggles, so clicking it while the panel is open would close it.
        if (!button("buttonOpenActions")->isChecked())
            button("buttonOpenActions")->click();
        const QList<int> open = bottom->sizes();
        const int total = open.value(0) + open.value(1);
        QVERIFY(total > 300);
        // Half plus 17 differs from both the expanded and the default height: a total of 800 gives
        // 417, not 400 or 230.
        const int dragged = total / 2 + 17;
        bottom->setSizes({total - dragged, dragged});
        emit bottom->splitterMoved(total - dragged, 1);
        // Read back instead of reusing the wanted value, as the splitter may adjust sizes to its
        // children's limits.
        const int given = bottom->sizes().value(1);
        QVERIFY(given > CPanelSizes::BottomPanel);
        button("buttonOpenActions")->click();
        QCOMPARE(bottom->sizes().value(1), 0);
        button("buttonOpenActions")->click();
        QCOMPARE(bottom->sizes().value(1), given);
        // The height lives in the settings, which is how a later run can find it.
        QCOMPARE(QSettings().value(QStringLiteral("BottomPanelHeight")).toInt(), given);
        button("buttonOpenActions")->click();
    }

    void busyBlocksTheInterface()
    {
        shownWindow();
        QVERIFY(!editor()->isUiBlocked());
        static_cast<IEditor*>(editor())->setEditorBusy(true);
        QVERIFY(editor()->isUiBlocked());
        QVERIFY(editor()->busy());
        static_cast<IEditor*>(editor())->setEditorBusy(false);
        QVERIFY(!editor()->isUiBlocked());
    }

    void buttonIcon_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("icon");
        QTest::newRow("a picture in the cache") << "icon.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("outside the cache") << "../outside.png" << false;
        QTest::newRow("missing") << "missing.png" << false;
    }

    void buttonIcon()
    {
        QFETCH(QString, name);
        QFETCH(bool, icon);
        if (!m_fixture.editor)
            m_fixture.start(false);
        const QString cache = CAppPaths::cachePath();
        // File names are appended to the cache path without a separator, so the path has to end in
        // one.
        QDir().mkpath(cache);
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(cache + QStringLiteral("icon.png")));
        // This file really exists one folder above the cache, so its row shows that the location
        // is refused and not that the file is missing.
        QVERIFY(picture.save(cache + QStringLiteral("../outside.png")));
        QToolButton target;
        target.resize(40, 30);
        // The button starts with an icon, so the rows expecting none prove that the old one is
        // removed.
        target.setIcon(QIcon(cache + QStringLiteral("icon.png")));
        editor()->editorSetButtonIcon(&target, name);
        QCOMPARE(!target.icon().isNull(), icon);
        // The icon size follows the button's 40 x 30 even when no picture could be set; an empty
        // name is left out of this check.
        if (!name.isEmpty())
            QCOMPARE(target.iconSize(), QSize(40, 30));
    }

    void customCaptionIsKept()
    {
        if (!m_fixture.editor)
            m_fixture.start(false);
        editor()->whenCustomCaptionRequired(QStringLiteral("X"));
        QCOMPARE(editor()->customCaption(), QStringLiteral("X"));
    }

    // Every page turns a quarter, but not while the content model resets.
    void transposeEveryPage()
    {
        m_fixture.stop();
        m_fixture.start(false);
        CMagazine* magazine = editor()->magazine();
        auto* page = new CPage(QStringLiteral("P"));
        magazine->insertChild(page, -1);
        auto* text = new CBlock(CBlock::DelegateArticle);
        page->insertChild(text, -1);
        editor()->project()->updatePagesCount();
        QVERIFY(page->blocksCount() > 0);
        CPageItem* block = page->blockAt(0);
        block->setGeometry(QRectF(10, 20, 300, 100));
        // While the model is marked as resetting, the call must leave the block at its width of
        // 300.
        editor()->contentModel()->setResetInProgress(true);
        editor()->transposePagesLayout();
        QCOMPARE(block->width(), 300.0);
        editor()->contentModel()->setResetInProgress(false);
        editor()->transposePagesLayout();
        // The turn swaps the sides: 300 x 100 becomes 100 x 300.
        QCOMPARE(block->width(), 100.0);
        QCOMPARE(block->height(), 300.0);
    }

    void warningWidth_data()
    {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("wide");
        // The character count is unused in this row, because the text is grown by measured width
        // instead.
        QTest::newRow("a line wider than 1000 pixels is capped") << 0 << true;
        QTest::newRow("60 characters: their width") << 60 << false;
        QTest::newRow("50 characters stay informative") << 50 << false;
    }

    void warningWidth()
    {
        QFETCH(int, characters);
        QFETCH(bool, wide);
        if (!m_fixture.editor)
            m_fixture.start(false);
        QString details;
        if (wide) {
            // Widths depend on the installed font, so the line grows until it measures 1200
            // pixels, safely past the limit of 1000. Short lines come before it, so the width has
            // to come from the longest line and not the first.
            const QFontMetrics metrics(QApplication::font("QMessageBox"));
            while (metrics.horizontalAdvance(details) < 1200)
                details += QStringLiteral("W");
            details = QStringLiteral("short\n\n") + details;
        } else {
            details = QString(characters, QLatin1Char('x'));
        }
        QString styleSheet;
        QString detailed;
        int advance = 0;
        // Queued before the call, since the message box runs its own event loop and the code after
        // viewWarning waits until it is closed. The values are copied out here, while the box
        // still exists.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            styleSheet = box->styleSheet();
            detailed = box->detailedText();
            advance = QFontMetrics(box->font()).horizontalAdvance(details.section(QLatin1Char('\n'), -1));
            box->accept();
        });
        editor()->viewWarning(QStringLiteral("Warning"), details);
        // Up to and including 50 characters, the text gets neither a details section nor a style
        // sheet.
        if (details.size() <= 50) {
            QVERIFY(detailed.isEmpty());
            QVERIFY(styleSheet.isEmpty());
            return;
        }
        QCOMPARE(detailed, details);
        // The widest line counts between 100 and 1000 pixels, plus 30: a line of 420 pixels gives
        // 450, and one of 1200 gives 1030.
        const int width = wide ? 1030 : qMax(advance, 100) + 30;
        QCOMPARE(styleSheet, QStringLiteral("QMessageBoxDetailsText{min-width: %1px;}").arg(width));
    }

    // While a colour is picked from the screen, a still picture covers the view.
    void stillPicture()
    {
        shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.view));
        QSignalSpy blocks(editor(), &CEditor::showBlocksChanged);
        editor()->setBlocksVisibleOnColorDialog(true);
        QCOMPARE(blocks.count(), 1);
        QVERIFY(editor()->showBlocks());
        QLabel* label = nullptr;
        for (QLabel* candidate : editor()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The picture is a direct child of the editor but also a window of its own, which sets
            // it apart from ordinary labels.
            if (candidate->isWindow())
                label = candidate;
        }
        QVERIFY(label);
        QVERIFY(label->isVisible());
        QCOMPARE(label->windowFlags(), Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
        auto* area = m_fixture.child<QScrollArea>("scrollAreaQuick");
        QCOMPARE(label->size(), area->size());
        // A window's position is in screen coordinates, so the scroll area's corner has to be
        // mapped to the screen too.
        QCOMPARE(label->pos(), area->mapToGlobal(QPoint(0, 0)));
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());

        // A move of the window takes it away.
        QMoveEvent move(QPoint(5, 5), QPoint(0, 0));
        // The event is delivered directly and handled before sendEvent returns, so the label can
        // be checked at once; the window itself does not move.
        QCoreApplication::sendEvent(editor(), &move);
        QVERIFY(label->isHidden());
        editor()->setBlocksVisibleOnColorDialog(true);
        // The same label is shown again, so the pointer found above stays in use.
        QVERIFY(label->isVisible());
        editor()->setBlocksVisibleOnColorDialog(false);
        QVERIFY(label->isHidden());
        QVERIFY(!editor()->showBlocks());
    }

    // With a dirty stack, the bottom panel open and the tree focused, nothing that the children
    // report while they go reaches the window.
    void teardownReachesNoWindowSlot()
    {
        shownWindow();
        // Pushing a command makes the stack dirty, so it has a state to report when it is torn
        // down.
        editor()->undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
        button("buttonOpenActions")->click();
        auto* tree = m_fixture.child<QTreeView>("contentsTree");
        editor()->activateWindow();
        tree->setFocus();
        QList<QObject*> senders = {editor()->eventsFilter(), splitter("splitter"), splitter("splitterActions"),
                                   tree, button("buttonOpenActions"), button("buttonQmlExpand"),
                                   m_fixture.child<QAction>("actionCode")};
        // Copied because unique_ptr::reset clears its pointer before it deletes the window, so
        // editor() would return null inside the lambdas.
        CEditor* window = editor();
        QStringList stillConnected;
        for (QObject* sender : senders) {
            QVERIFY(sender);
            // A QWidget deletes its children in its own destructor, when connections to it still
            // exist, so a child's signal could reach a window whose CEditor part is already gone.
            // Each sender is tested as it dies: disconnect returns true only if a connection to
            // the window was left. The lambda holds a reference to the local list, so the senders
            // must be destroyed before this test returns.
            connect(sender, &QObject::destroyed, this, [&stillConnected, window, sender] {
                if (QObject::disconnect(sender, nullptr, window, nullptr))
                    stillConnected << sender->objectName();
            }, Qt::DirectConnection);
        }
        CContentController::setView(nullptr);
        m_fixture.editor.reset();
        // The window owned the view, so this pointer would otherwise refer to a deleted object.
        m_fixture.view = nullptr;
        QCOMPARE(stillConnected, QStringList());
        QVERIFY(!IEditor::instance);
    }
};

int main(int argc, char** argv)
{
    // Qt Quick reads this when it sets up rendering, so it must be set before the first view
    // exists. The software backend draws without a GPU, and setting it here is why the file has
    // its own main instead of QTEST_MAIN.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    TestEditorPanels test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorpanels.moc"
