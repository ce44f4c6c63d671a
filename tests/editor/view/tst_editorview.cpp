/*
 * Drives the editor window from outside, through slots, actions, child widgets and synthetic
 * events, and checks zoom, view switches, full-screen play and the abort of a save. A test that
 * needs a window first calls hiddenWindow(), to work with sizes it sets itself, or shownWindow(),
 * to get real focus, scroll bars and rendering; both replace the window of the test before. The
 * core is started once and outlives these windows. Events go in with sendEvent, which returns
 * after they are handled, so effects can be read on the next line; what settles later is awaited
 * with the QTRY macros.
 */
#include "ViewFixture.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CCacheController.h"
#include "CEditorContentModel.h"
#include "CEditorEventsFilter.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsModel.h"
#include "CViewFit.h"
#include "PendingOperation.h"
#include "PropertyEntry.h"
#include "ItemModelExtensions.h"

#include <QLoggingCategory>
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMetaMethod>
#include <QProgressDialog>
#include <QQuickItem>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// The target's event filters and handlers have run when this returns. The key goes straight to
// `target`, whichever widget has the focus.
void sendKey(QObject* target, QEvent::Type type, int key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

// Zoom, view switches, play mode and what the live view's filter hands to the window.
class TestEditorView : public QObject
{
    Q_OBJECT

private:
    // Restarted by hiddenWindow() and shownWindow(), so a pointer taken from it before such a call
    // must not be used after it.
    ViewFixture m_fixture;

    CEditor* editor() const { return m_fixture.editor.get(); }
    QSpinBox* spinBox() const { return m_fixture.child<QSpinBox>("spinBoxScale"); }
    // A window that is not shown keeps the sizes the test gives its parts.
    void hiddenWindow(QSize area)
    {
        // Also runs before the first window has been started, so stop() has to cope with having
        // nothing to stop.
        m_fixture.stop();
        m_fixture.start(false);
        // This is the area that fitToPage() fits the page into: 1000 x 800 here leads to the 51
        // percent expected in zoomSteps().
        m_fixture.child<QScrollArea>("scrollAreaQuick")->resize(area);
    }
    void shownWindow()
    {
        m_fixture.stop();
        m_fixture.start(true);
        // Full screen, key focus and scroll bar ranges depend on a window that the window system
        // has really put on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
    }

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.window.debug=true"));
        ViewFixture::startCore();
    }

    void cleanupTestCase()
    {
        m_fixture.stop();
        CContentController::shutdown();
    }

    // Each row pairs a slot's signature with its parameter names, joined by commas without spaces
    // as slotTable() joins them. A slot without parameters has an empty string.
    void slotTable_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("names");
        // The lookup compares text, so signatures are written in Qt's normalized form: no spaces,
        // and a `const QString&` parameter appears as QString.
        const QList<QPair<const char*, const char*>> rows = {
            {"leavePlayMode()", ""},
            {"setPlayMode(bool)", "newPlaymode"},
            {"whenPlayModeChanged(bool)", "newPlayMode"},
            {"setScale(double)", "newScale"},
            {"applyScale()", ""},
            {"fitToPage()", ""},
            {"realSize()", ""},
            {"increaseScale()", ""},
            {"decreaseScale()", ""},
            {"setShowBoundingBoxes(bool)", "newShowBoundingBoxes"},
            {"setEnableSnap(bool)", "newEnableSnap"},
            {"setEnablePan(bool)", "newEnablePan"},
            {"setHidePlaceHolder(bool)", "newHidePlaceHolder"},
            {"setSnapshot()", ""},
            {"setShowDevice(bool)", "newShowDevice"},
            {"setDarkMode(bool)", "newDarkMode"},
            {"setRotateMagazine(bool)", "landscape"},
            {"spacePressed()", ""},
            {"spaceReleased()", ""},
            {"onEnterQuickView(bool)", "enter"},
            {"setHaveFocusedTextControls(bool)", "focus"},
            {"onEnterContentTree(bool)", "enter"},
            {"selectQmlPageItemGeometry()", ""},
            {"selectQmlBlockProperties()", ""},
            {"selectQmlPage()", ""},
            {"startInspector()", ""},
            {"splitterMoved(int,int)", "pos,index"},
            {"splitterActionsMoved(int,int)", "pos,index"},
            {"on_buttonShowHideTree_clicked()", ""},
            {"on_buttonShowHideInspector_clicked()", ""},
            {"toggleActionsEditorVisible()", ""},
            {"toggleQmlEditorVisible()", ""},
            {"expandBottomPanel()", ""},
            {"toggleBottomPanel()", ""},
            {"setBlocksVisibleOnColorDialog(bool)", "pick"},
            {"setScreenForMac(bool)", "pick"},
            {"viewWarning(QString,QString)", "text,informativeText"},
            {"whenCustomCaptionRequired(QString)", "newCaption"},
            {"transposePagesLayout()", ""},
            {"showHelpUrl(QString)", "url"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.first) << row.first << row.second;
    }

    // The scene calls these by name with these parameter names.
    void slotTable()
    {
        QFETCH(QString, signature);
        QFETCH(QString, names);
        const QMetaObject* meta = &CEditor::staticMetaObject;
        // The result is -1 when the name or the parameter types differ, and also when the method
        // exists but is not a slot.
        const int index = meta->indexOfSlot(qPrintable(signature));
        QVERIFY2(index >= 0, qPrintable(signature));
        QCOMPARE(meta->method(index).methodType(), QMetaMethod::Slot);
        QStringList actual;
        // moc records these names from the declaration in the class, so renaming a parameter there
        // is enough to fail a row.
        for (const QByteArray& name : meta->method(index).parameterNames())
            actual << QString::fromLatin1(name);
        QCOMPARE(actual.join(QLatin1Char(',')), names);
    }

    // Methods, not slots: the scene cannot reach them.
    void methodsOutsideTheMetaObject()
    {
        const QMetaObject* meta = &CEditor::staticMetaObject;
        // indexOfMethod() covers signals, slots and invokable methods alike, so a negative index
        // rules out all three.
        for (const char* name : {"scaleToFit()", "isUiBlocked()", "setResetInProgress(bool)",
                                 "setDisableQmlContent(bool)", "setProgressDialog(QProgressDialog*)",
                                 "editorSetButtonIcon(QAbstractButton*,QString)"})
            QVERIFY2(meta->indexOfMethod(name) < 0, name);
    }

    void plainSetters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::newRow("disableQmlContent") << "disableQmlContent";
        QTest::newRow("resetInProgress") << "resetInProgress";
    }

    // Each emits once per change.
    void plainSetters()
    {
        QFETCH(QString, property);
        hiddenWindow({100, 100});
        // The signal is found through the property's NOTIFY entry, so a row needs no more than the
        // property's name.
        const QMetaProperty meta = editor()->metaObject()->property(
            editor()->metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy spy(editor(), meta.notifySignal());
        // These two setters are outside the meta-object, as methodsOutsideTheMetaObject() demands,
        // so they are called directly and not by name.
        const auto set = [&](bool value) {
            if (property == QLatin1String("disableQmlContent"))
                editor()->setDisableQmlContent(value);
            else
                editor()->setResetInProgress(value);
        };
        // Starting from false, the four calls make two changes, at the first true and the first
        // false. The repeats must stay silent, which leaves 2 signals.
        for (bool value : {true, true, false, false})
            set(value);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);
    }

    // In 1000 x 800 the wide page is limited by its width: 1000 / 1920 = 0.5208, against 800 /
    // 1080 = 0.7407. Turned, its sides swap and 800 / 1920 = 0.4167 is the smaller factor. The
    // expected 51 and 41 lie below the exact 52.08 and 41.67, and a factor of 1 gives 99, so a
    // fitted page stays just inside the area.
    void fitPercent_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("preview");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<int>("percent");
        QTest::newRow("wide page in 1000 x 800") << QSize(1000, 800) << QSize(1920, 1080) << false << 51;
        QTest::newRow("turned page in 1000 x 800") << QSize(1000, 800) << QSize(1920, 1080) << true << 41;
        QTest::newRow("a factor of 1 gives 99") << QSize(1920, 1080) << QSize(1920, 1080) << false << 99;
        // No factor can be formed from a width of 0. It falls back to 1, which comes out as 99
        // just as in the row above.
        QTest::newRow("an empty preview keeps 100 percent") << QSize(1000, 800) << QSize(0, 1080) << false << 99;
    }

    void fitPercent()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, preview);
        QFETCH(bool, turned);
        QFETCH(int, percent);
        // Pure arithmetic, so no window is started. zoomSteps() expects the same 51 and 41 from
        // the window's spin box.
        QCOMPARE(CViewFit::percent(CViewFit::factor(area, preview, turned)), percent);
    }

    void zoomSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("expected");
        QTest::newRow("fit in 1000 x 800") << 100 << "fitToPage" << 0 << 51;
        QTest::newRow("fit turned when the project allows turning") << 100 << "fitToPage" << 1 << 41;
        // 995 + 10 would be 1005 and, in the next row, 10 - 10 would be 0. The results 1000 and 5
        // are the two ends of the zoom range.
        QTest::newRow("995 up by 10 stops at 1000") << 995 << "increaseScale" << 0 << 1000;
        QTest::newRow("10 down by 10 stops at 5") << 10 << "decreaseScale" << 0 << 5;
        QTest::newRow("real size") << 150 << "realSize" << 0 << 100;
    }

    void zoomSteps()
    {
        QFETCH(int, start);
        QFETCH(QString, slot);
        QFETCH(int, orientation);
        QFETCH(int, expected);
        hiddenWindow({1000, 800});
        CMagazine* magazine = editor()->magazine();
        // Kept so that the project can be given back its setting at the end of the row.
        const CMagazine::ProjectOrientation before = magazine->allowOrientation();
        magazine->setAllowOrientation(CMagazine::ProjectOrientation(orientation));
        // A project that turns is shown turned when the other orientation is chosen: portrait here.
        auto* portrait = editor()->findChild<QAction*>(QStringLiteral("actionPortraitOrientation"));
        auto* landscape = editor()->findChild<QAction*>(QStringLiteral("actionLandscapeOrientation"));
        if (orientation != 0)
            portrait->trigger();
        // Set after the orientation has been switched, so that the slot begins from `start`
        // whatever the switch did to the zoom.
        spinBox()->setValue(start);
        // The slot is called by its name, the way the scene does it, and its effect is read from
        // the spin box.
        QVERIFY(QMetaObject::invokeMethod(editor(), qPrintable(slot)));
        QCOMPARE(spinBox()->value(), expected);
        magazine->setAllowOrientation(before);
        if (orientation != 0)
            landscape->trigger();
    }

    // The spin box reaches the scale through the device-preview settings; a reset keeps it.
    void spinBoxDrivesScale()
    {
        hiddenWindow({1000, 800});
        spinBox()->setValue(150);
        // The spin box holds whole percent and the scale is a factor, so 150 becomes 1.5.
        QCOMPARE(editor()->scale(), 1.5);
        // While the content model is resetting, neither the spin box nor a direct applyScale() may
        // change the scale, so 1.5 stays. The spin box keeps its 170 all the same, and the first
        // applyScale() after the reset turns it into 1.7.
        editor()->contentModel()->setResetInProgress(true);
        spinBox()->setValue(170);
        editor()->applyScale();
        QCOMPARE(editor()->scale(), 1.5);
        editor()->contentModel()->setResetInProgress(false);
        editor()->applyScale();
        QCOMPARE(editor()->scale(), 1.7);
    }

    // The two widths lie on either side of the limit: 1200 is the first width at which the whole
    // row is shown.
    void widthSwitchesWidgetRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("single");
        QTest::newRow("1199 shows the single button") << 1199 << true;
        QTest::newRow("1200 shows the row") << 1200 << false;
    }

    void widthSwitchesWidgetRows()
    {
        QFETCH(int, width);
        QFETCH(bool, single);
        hiddenWindow({100, 100});
        editor()->resize(width, 700);
        // Qt holds back the resize event of a window that is not shown, so the test delivers one
        // itself.
        QResizeEvent event(QSize(width, 700), QSize(1600, 700));
        QCoreApplication::sendEvent(editor(), &event);
        // isHidden() is asked because a child of a window that is not shown is not visible in any
        // case; isHidden() tells whether the widget itself was hidden.
        QCOMPARE(m_fixture.child<QWidget>("frameWidgetOne")->isHidden(), !single);
        QCOMPARE(m_fixture.child<QWidget>("frameWidgets")->isHidden(), single);
    }

    void switchesEmitOnChange_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("slot");
        QTest::newRow("bounding boxes") << "showBoundingBoxes" << "setShowBoundingBoxes";
        QTest::newRow("snap") << "enableSnap" << "setEnableSnap";
        QTest::newRow("pan") << "enablePan" << "setEnablePan";
    }

    void switchesEmitOnChange()
    {
        QFETCH(QString, property);
        QFETCH(QString, slot);
        hiddenWindow({100, 100});
        const QMetaProperty meta =
            editor()->metaObject()->property(editor()->metaObject()->indexOfProperty(qPrintable(property)));
        // Taking the opposite of the current value makes the first call a change, whatever the
        // default is. The second call repeats it and must not emit.
        const bool value = !meta.read(editor()).toBool();
        QSignalSpy spy(editor(), meta.notifySignal());
        for (int i = 0; i < 2; ++i)
            QVERIFY(QMetaObject::invokeMethod(editor(), qPrintable(slot), Q_ARG(bool, value)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(meta.read(editor()).toBool(), value);
    }

    // The check box says "show placeholders": the argument does not count.
    void hidePlaceHolderFollowsTheBox()
    {
        hiddenWindow({100, 100});
        auto* box = m_fixture.child<QAbstractButton>("checkBoxHidePlaceHolder");
        box->setChecked(true);
        // Both times the argument is the opposite of the expected result, so a slot that used it
        // would fail: box checked and argument true has to give false.
        editor()->setHidePlaceHolder(true);
        QVERIFY(!editor()->hidePlaceHolder());
        box->setChecked(false);
        editor()->setHidePlaceHolder(false);
        QVERIFY(editor()->hidePlaceHolder());
    }

    void showDeviceLogsAndClears()
    {
        hiddenWindow({100, 100});
        editor()->setShowDevice(true);
        QVERIFY(editor()->properties()->deviceImage());
        // The message has to be announced before the call that logs it, and the test fails if it
        // does not come. It appears because initTestCase() switched the category on.
        QTest::ignoreMessage(QtDebugMsg, "void CEditor::setShowDevice(bool) false");
        editor()->setShowDevice(false);
        QVERIFY(!editor()->properties()->deviceImage());
    }

    // The page's scripts run only while the mouse is over the view, never while suspended.
    void scriptingFollowsTheMouse()
    {
        hiddenWindow({100, 100});
        CProject* project = editor()->project();
        // Suspension outranks the mouse: entering the view while scripting is disabled leaves the
        // project's scripting off.
        editor()->setScriptingDisabled(true);
        editor()->onEnterQuickView(true);
        QVERIFY(!project->isScriptingEnabled());
        // The view is entered once more after the suspension is lifted, and that entry is what
        // must switch scripting on.
        editor()->setScriptingDisabled(false);
        editor()->onEnterQuickView(true);
        QVERIFY(project->isScriptingEnabled());
        editor()->onEnterQuickView(false);
        QVERIFY(!project->isScriptingEnabled());
        // Leaving the view has just switched the project's scripting off, so it is switched on
        // again for what runs later.
        project->setScriptingEnabled(true);
    }

    void contentTreeFocusEnablesItemActions()
    {
        hiddenWindow({100, 100});
        const QStringList names = {"actionCopy", "actionPaste", "actionDuplicate", "actionDelete"};
        // Going through false and then true means that at least one pass has to change the
        // actions, whatever state they start in.
        for (bool enter : {false, true}) {
            editor()->onEnterContentTree(enter);
            for (const QString& name : names)
                QCOMPARE(editor()->findChild<QAction*>(name)->isEnabled(), enter);
        }
    }

    // A click on the check box is one change, and its action follows.
    void toggleButtonReachesTheEditor()
    {
        hiddenWindow({100, 100});
        auto* box = m_fixture.child<QAbstractButton>("checkBoxShowBoundingBox");
        const bool before = editor()->showBoundingBoxes();
        // The click proves something just when the box starts in step with the editor; otherwise
        // it could set the value the editor already has.
        QCOMPARE(box->isChecked(), before);
        QSignalSpy spy(editor(), &CEditor::showBoundingBoxesChanged);
        box->click();
        // Box, editor and action follow one another. A second signal here would mean that the
        // update had come back round to the editor.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(editor()->showBoundingBoxes(), !before);
        QCOMPARE(m_fixture.child<QAction>("actionShowBoundingBox")->isChecked(), !before);
    }

    void spaceWithTextFocus_data()
    {
        QTest::addColumn<bool>("textFocus");
        QTest::newRow("no text control focused: pan") << false;
        QTest::newRow("a text control focused: no pan") << true;
    }

    void spaceWithTextFocus()
    {
        QFETCH(bool, textFocus);
        shownWindow();
        // With a text control focused, the space bar belongs to the text, so the same key press
        // must not start panning.
        editor()->setHaveFocusedTextControls(textFocus);
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Space);
        QCOMPARE(editor()->enablePan(), !textFocus);
        // Pan lasts as long as the key is held. In the text row it was never on, and the release
        // must not switch it on.
        sendKey(editor(), QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(!editor()->enablePan());
    }

    // Zoom through the action and the Control wheel over the view.
    void zoomActionAndWheel()
    {
        shownWindow();
        spinBox()->setValue(100);
        m_fixture.child<QAction>("actionZoomIn")->trigger();
        QCOMPARE(spinBox()->value(), 110);
        // The action has already moved 100 to 110. The three wheel steps of 10 lead to 120, 110
        // and 100, so the result differs from 110 just if the wheel really works.
        for (int delta : {120, -120, -120}) {
            QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(m_fixture.view, &wheel);
        }
        QCOMPARE(spinBox()->value(), 100);
    }

    void snapshotSavesOnePicture()
    {
        shownWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.view));
        // The name of the new picture is not known here, so the test counts the PNG files in the
        // documents folder before and after.
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const auto pictures = [&] { return QDir(documents).entryList({QStringLiteral("*.png")}, QDir::Files); };
        const QStringList before = pictures();
        m_fixture.child<QAbstractButton>("checkBoxSnapshot")->click();
        // Counted straight after the click, so the picture has to be on the disk by the time
        // click() returns.
        QCOMPARE(pictures().size(), before.size() + 1);
    }

    void playMode()
    {
        shownWindow();
        auto* area = m_fixture.child<QScrollArea>("scrollAreaQuick");
        // A container much larger than the window gives both scroll bars a range. Without it the
        // positions 120 and 70 would be cut to 0 and their return could not be checked.
        editor()->viewContainer()->setMinimumSize(5000, 4000);
        // The ranges change when the layout is next worked out, so they are waited for before the
        // positions are set.
        QTRY_VERIFY(area->horizontalScrollBar()->maximum() > 200 && area->verticalScrollBar()->maximum() > 200);
        area->horizontalScrollBar()->setValue(120);
        area->verticalScrollBar()->setValue(70);
        const QList<QWidget*> panels = {m_fixture.child<QWidget>("frame"),          m_fixture.child<QWidget>("frameStatus"),
                                        m_fixture.child<QWidget>("frameNavigation"), m_fixture.child<QWidget>("frameInspector"),
                                        m_fixture.child<QWidget>("frameActionsEditor"), editor()->menuBar()};
        // Counts panels that were hidden themselves, so the full list size means that all of them
        // are hidden and 0 that none is.
        const auto hiddenPanels = [&] {
            int count = 0;
            for (QWidget* panel : panels)
                count += panel->isHidden() ? 1 : 0;
            return count;
        };
        CContentController* controller = CContentController::m_instance;
        QSignalSpy changed(editor(), &CEditor::playModeChanged);

        editor()->setPlayMode(true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(hiddenPanels(), panels.size());
        QVERIFY(editor()->isFullScreen());
        // The core has to follow in both directions: appMode() is 2 during play and 1 again after
        // it.
        QCOMPARE(controller->appMode(), 2);
        // The filter leaves the keys to the scene.
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(!editor()->enablePan());
        // The window may reach its full-screen size some time after the switch, so both sides are
        // evaluated again on each try until the scale matches the fit.
        QTRY_COMPARE(editor()->scale(), editor()->scaleToFit());
        // The bars are moved during play to tell a real restore from positions that were merely
        // left alone.
        area->horizontalScrollBar()->setValue(0);
        area->verticalScrollBar()->setValue(0);
        // Playing already, so this must do nothing. If it stored the scroll positions again, the 0
        // and 0 set above would come back at the end in place of 120 and 70.
        editor()->setPlayMode(true);
        QCOMPARE(changed.count(), 1);

        editor()->setPlayMode(false);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(hiddenPanels(), 0);
        QVERIFY(!editor()->isFullScreen());
        QVERIFY(editor()->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(area->horizontalScrollBar()->value(), 120);
        QCOMPARE(area->verticalScrollBar()->value(), 70);
        QCOMPARE(controller->appMode(), 1);
        // The key that was ignored during play has to pan again, so the filter must have noticed
        // the end of play mode.
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(editor()->enablePan());
        sendKey(editor(), QEvent::KeyRelease, Qt::Key_Space);
    }

    // Play opens the page the editor shows as a reader would, and a click on it is the page's;
    // when play ends the author's text is back.
    void playOpensTheShownPage()
    {
        shownWindow();
        auto* page = new CPage(QStringLiteral("Played"));
        editor()->magazine()->insertChild(page, -1);
        auto* headline = new CBlock(CBlock::DelegateArticle);
        headline->setTitle(QStringLiteral("Headline"));
        page->insertChild(headline, -1);
        editor()->project()->updatePagesCount();
        // Reads the delegate's property afresh on each call, as the author's edit, the script
        // entries and the return to editing all show up there.
        const auto text = [headline] { return headline->delegate()->property("text").toString(); };
        // Adds one script entry to the page: when `event` happens, the headline's text becomes
        // `value`.
        const auto write = [page, headline](const QString& event, const QString& value) {
            page->scriptAdaptor()->addEntry(propertyEntry(page, event, headline, CEnums::SubObjectDelegate,
                                                          QStringLiteral("text"), value));
        };
        write(QStringLiteral("eventEntered"), QStringLiteral("entered"));
        write(QStringLiteral("eventItemClicked"), QStringLiteral("clicked"));
        QVERIFY(CContentController::m_instance->showObjectById(page->id(), false));
        // A third text, different from what either event writes, so that the restored value cannot
        // be mistaken for a script's result.
        headline->delegate()->setProperty("text", QStringLiteral("edited"));

        editor()->setPlayMode(true);
        // Read without waiting: the entry for eventEntered must have run before setPlayMode()
        // returns.
        QCOMPARE(text(), QStringLiteral("entered"));
        // Measured after play has begun, because going full screen can change the size of the
        // view.
        const QPoint middle(m_fixture.view->width() / 2, m_fixture.view->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_fixture.view, &press);
        QCoreApplication::sendEvent(m_fixture.view, &release);
        QCOMPARE(text(), QStringLiteral("clicked"));
        editor()->setPlayMode(false);
        QCOMPARE(text(), QStringLiteral("edited"));
    }

    // Pressing Play takes the pointer off the live view, which switches the project's scripting
    // off while editing: play still opens the shown page as a reader would, with the Enter
    // entry's delay and all its repeats, and editing before ran none of it.
    void playRunsWithThePointerAway()
    {
        shownWindow();
        auto* page = new CPage(QStringLiteral("Counted"));
        editor()->magazine()->insertChild(page, -1);
        auto* headline = new CBlock(CBlock::DelegateArticle);
        headline->setTitle(QStringLiteral("Countdown"));
        page->insertChild(headline, -1);
        editor()->project()->updatePagesCount();
        editor()->contentModel()->updateIds();
        CScriptsModel model;
        // The model hands out its commands as signals. The connection has to stand before addRow()
        // and setData(), so that the editor can run them.
        connect(&model, &CScriptsModel::execCommand, editor(), &CEditor::execCommand);
        model.setMagazine(editor()->magazine());
        model.setBase(page);
        model.reset();
        QVERIFY(model.addRow() >= 0);
        QCOMPARE(model.rowCount(), 1);
        QString entered;
        // The event is picked from the choices the cell itself offers and recognised by its parsed
        // method name, so the stored text form need not be repeated here.
        for (const QString& value : model.index(0, 2).data(ItemModelExtensions::EditDataListRole).toStringList()) {
            if (CScriptMethod::fromString(value).name() == QLatin1String("eventEntered"))
                entered = value;
        }
        QString target;
        // The target is recognised by the block's title, which is why the headline was given one
        // that nothing else on this page uses.
        for (const QString& text : model.possibleObjectTexts()) {
            if (text.contains(QLatin1String("Countdown")))
                target = text;
        }
        QVERIFY(model.setData(model.index(0, 2), entered, CScriptsModel::EditDataRole));
        QVERIFY(model.setData(model.index(0, 3), target, Qt::EditRole));
        QVERIFY(model.setData(model.index(0, 4), QStringLiteral("Append text"), Qt::EditRole));
        QVERIFY(model.setData(model.index(0, CScriptsModel::FirstArgumentColumn),
                              CScriptArgument::createConstArg(QStringLiteral("+")).toString(), CScriptsModel::EditDataRole));
        QVERIFY(model.setData(model.index(0, 5), 20, Qt::EditRole));
        // This 3 is the number of runs, and it returns as the three marks awaited at the end of
        // the test.
        QVERIFY(model.setData(model.index(0, 6), 3, CScriptsModel::EditDataRole));
        QVERIFY(model.setData(model.index(0, 7), 10, CScriptsModel::EditDataRole));
        // Each run of the entry appends one "+", so the number of marks is the number of runs so
        // far.
        const auto steps = [headline] { return headline->delegate()->property("text").toString().count(QLatin1Char('+')); };

        QVERIFY(CContentController::m_instance->showObjectById(page->id(), false));
        // Gives an entry that was started by mistake time to show itself. No mark after the wait
        // means that showing the page for editing ran nothing.
        QTest::qWait(100);
        QCOMPARE(steps(), 0);
        // Does what the pointer leaving the view does; scriptingFollowsTheMouse() shows that the
        // project's scripting is off after it.
        editor()->onEnterQuickView(false);
        editor()->setPlayMode(true);
        // The runs are spread over time and need the event loop, so the count is polled until it
        // reaches 3.
        QTRY_COMPARE(steps(), 3);
        editor()->setPlayMode(false);
    }

    // Idle in play mode, Escape on the window leaves it.
    void escapeLeavesPlayMode()
    {
        shownWindow();
        editor()->setPlayMode(true);
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Escape);
        QVERIFY(!editor()->playMode());
    }

    // Escape on the view leaves play mode before the opened page is selected.
    void escapeOnTheViewLeavesFirst()
    {
        shownWindow();
        editor()->setPlayMode(true);
        // Both handlers append to one list, so its order is the order in which the two signals
        // were emitted.
        QStringList order;
        connect(editor(), &CEditor::playModeChanged, this, [&] { order << QStringLiteral("left"); });
        connect(m_fixture.editor->eventsFilter(), &CEditorEventsFilter::escapePressed, this,
                [&] { order << QStringLiteral("escape"); });
        // Qt sends ShortcutOverride ahead of the key press to ask whether a widget wants the key.
        // This event alone has to make the filter act; no key press follows.
        QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(m_fixture.view, &shortcut);
        QCOMPARE(order, QStringList({"left", "escape"}));
        QVERIFY(!editor()->playMode());
    }

    // The scene's root item follows the view; each change of its size fits the page again.
    void rootResizeRefits()
    {
        shownWindow();
        QQuickItem* root = m_fixture.view->rootObject();
        QVERIFY(root);
        for (const QSize size : {QSize(960, 540), QSize(480, 270)}) {
            // A zoom far from the fitted one is set before each resize, so a missing refit would
            // leave 400 standing.
            spinBox()->setValue(400);
            root->setSize(size);
            QCOMPARE(spinBox()->value(), CViewFit::percent(editor()->scaleToFit()));
        }
    }

    // Escape during a save aborts it through the window's key handler; the progress dialog given
    // to the window stays, and the old file is intact.
    void escapeAbortsASave()
    {
        shownWindow();
        const QString cache = CAppPaths::cachePath();
        QDir().mkpath(cache);
        QFile big(cache + QStringLiteral("big.bin"));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 64 chunks of 1 MiB of random numbers barely compress, which keeps the save busy long
        // enough for Escape to arrive. The buffer may start uninitialized because its size is a
        // multiple of 4 and the loop fills it completely.
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < 64; ++i) {
            for (int j = 0; j < chunk.size(); j += 4)
                *reinterpret_cast<quint32*>(chunk.data() + j) = QRandomGenerator::global()->generate();
            big.write(chunk);
        }
        big.close();
        // A cache without its model is never packed.
        QFile model(cache + QStringLiteral("magazine.mgp"));
        QVERIFY(model.open(QIODevice::WriteOnly));
        model.write("model");
        model.close();
        // The package lies outside the cache folder, so it is not among the files being packed.
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("old.vxa"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Known contents that can be compared after the abort; a save that wrote straight into the
        // target would have destroyed them.
        old.write("OLD PACKAGE");
        old.close();

        auto* dialog = new QProgressDialog(editor());
        // As the save road shows it: no cancel button, so no Escape shortcut of its own.
        dialog->setCancelButton(nullptr);
        editor()->setProgressDialog(dialog);
        QCOMPARE(editor()->progressDialog(), dialog);
        dialog->show();
        // The window's filter takes Escape for the live view, and Escape in the dialog rejects it (a
        // filter on the dialog turns that into the same abort); here the key reaches the window.
        editor()->removeEventFilter(editor()->eventsFilter());
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        CCacheController* controller = editor()->cacheController();
        PendingOperation* save = controller->saveCacheFile(target);
        QSignalSpy finished(save, SIGNAL(finished(PendingOperation*)));
        // The controller may release the operation once it has reported.
        QString message;
        connect(save, &PendingOperation::finished, this,
                [&message](PendingOperation* operation) { message = operation->errorMessage(); });
        // The key may be sent once the controller reports Saving; before that there would be
        // nothing for it to abort.
        QTRY_COMPARE(controller->currentOperation(), CCacheController::Saving);
        QVERIFY(dialog->isVisible());
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Escape);
        QVERIFY(dialog->isVisible());
        // Escape asks for the abort and returns while the operation may still be ending, so its
        // report is awaited, here for up to 30 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
        QCOMPARE(message, QStringLiteral("Aborted"));
        QCOMPARE(controller->currentOperation(), CCacheController::Idle);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("OLD PACKAGE"));
        // Both files were made for this test, so they are taken out of the cache folder again,
        // where a later save could pack them.
        QFile::remove(cache + QStringLiteral("big.bin"));
        QFile::remove(cache + QStringLiteral("magazine.mgp"));
        // Nothing runs: nothing to abort, and Escape leaves play mode.
        QVERIFY(!editor()->abortRunningOperation());
        editor()->setPlayMode(true);
        sendKey(editor(), QEvent::KeyPress, Qt::Key_Escape);
        QVERIFY(!editor()->playMode());
        // The filter taken off above is put back, so the window ends with the one it had.
        editor()->installEventFilter(editor()->eventsFilter());
    }
};

int main(int argc, char** argv)
{
    // Set before the application is created, so that the scene is drawn in software and the tests
    // run without a GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    TestEditorView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_editorview.moc"
