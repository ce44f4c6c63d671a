/*
 * Builds the editor's main window on a started content controller and checks its properties,
 * signals, widgets, menus and dialogs, largely through the meta-object system and by object name.
 * One window is made in initTestCase and shared; QtTest runs the slots in the order they are
 * declared, so what one test leaves behind is what the next one finds. firstRun and firstRunWizard
 * also build windows of their own. Towards the end setViewer embeds the live view, and
 * goesWithoutSceneErrors destroys the shared window while a message handler records what the scene
 * reports.
 */
#include "CContentController.h"
#include "CEditor.h"
#include "CFormTemplates.h"
#include "CMapModelEditor.h"
#include "CIntrospectionProperty.h"
#include "CMagazine.h"
#include "CProject.h"
#include "TestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QProgressDialog>
#include <QQmlEngine>
#include <QQuickView>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStyleFactory>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QUndoView>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Filled by the handler below, which as a plain function has no access to the test object.
QStringList g_sceneWarnings;
// The handler that was active before; messages are passed on to it, so they still reach the test
// log while they are being recorded.
QtMessageHandler g_previous = nullptr;

// Keeps what the live view's scene says: a type or reference error there reads what is gone.
void recordSceneWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Debug and info messages are never recorded. A warning counts if it names a file under
    // qrc:/qml/ or one of the two script errors; other warnings are only passed on.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (message.contains(QLatin1String("qrc:/qml/")) || message.contains(QLatin1String("TypeError")) ||
         message.contains(QLatin1String("ReferenceError"))))
        g_sceneWarnings.append(message);
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

// The main window as its constructor leaves it, with the core library started in editor mode.
class TestEditor : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that goesWithoutSceneErrors can destroy the window in the middle of the
    // run. It is null from then on, and the reset in cleanupTestCase does nothing.
    std::unique_ptr<CEditor> m_editor;

    // Searches the whole tree below the window. The result is null if no object has both this name
    // and this type, which setViewer uses to show that a widget is gone.
    template <typename T>
    T* child(const char* name) const
    {
        return m_editor->findChild<T*>(QLatin1String(name));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the controller is prepared and started before the window is built,
        // because the window takes its magazine and cache controller from it. If init fails here,
        // QtTest runs none of the tests.
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        // Without this key the window built next counts as a first run, which firstRun() relies on
        // later.
        QSettings().remove(QStringLiteral("firstRun"));
        m_editor = std::make_unique<CEditor>(nullptr);
    }

    void cleanupTestCase()
    {
        // The window goes before the controller whose objects it refers to.
        m_editor.reset();
        CContentController::shutdown();
    }

    // These rows describe a window nobody has changed yet, so they have to run before setters(),
    // which leaves scriptingDisabled true and groupY at 0.25.
    void propertiesAfterConstruction_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("writable");
        QTest::newRow("currentPath") << "currentPath" << QVariant(QString()) << false;
        QTest::newRow("selectedPaths") << "selectedPaths" << QVariant(QStringList()) << false;
        QTest::newRow("highlightedPaths") << "highlightedPaths" << QVariant(QStringList()) << false;
        QTest::newRow("showBlocks") << "showBlocks" << QVariant(false) << false;
        QTest::newRow("selectedPageItemPaths") << "selectedPageItemPaths" << QVariant(QStringList()) << false;
        QTest::newRow("selectedBlockPaths") << "selectedBlockPaths" << QVariant(QStringList()) << false;
        QTest::newRow("currentPageHaveSelectedItem") << "currentPageHaveSelectedItem" << QVariant(false) << false;
        QTest::newRow("masterPageHaveSelectedItem") << "masterPageHaveSelectedItem" << QVariant(false) << false;
        QTest::newRow("scale") << "scale" << QVariant(1.0) << true;
        QTest::newRow("busy") << "busy" << QVariant(false) << false;
        QTest::newRow("resetInProgress") << "resetInProgress" << QVariant(false) << false;
        QTest::newRow("disableQmlContent") << "disableQmlContent" << QVariant(false) << false;
        QTest::newRow("playMode") << "playMode" << QVariant(false) << false;
        QTest::newRow("previewWidth") << "previewWidth" << QVariant(1920) << false;
        QTest::newRow("previewHeight") << "previewHeight" << QVariant(1080) << false;
        // The view switches are loaded from the settings' defaults by the form wiring.
        QTest::newRow("showBoundingBoxes") << "showBoundingBoxes" << QVariant(true) << false;
        QTest::newRow("enableSnap") << "enableSnap" << QVariant(true) << false;
        QTest::newRow("enablePan") << "enablePan" << QVariant(false) << false;
        QTest::newRow("hidePlaceHolder") << "hidePlaceHolder" << QVariant(true) << false;
        QTest::newRow("rotateMagazine") << "rotateMagazine" << QVariant(true) << true;
        QTest::newRow("videoRenderer") << "videoRenderer" << QVariant(QStringLiteral("Wmf")) << false;
        QTest::newRow("scriptingDisabled") << "scriptingDisabled" << QVariant(false) << true;
        QTest::newRow("groupX") << "groupX" << QVariant(0.0f) << true;
        QTest::newRow("groupY") << "groupY" << QVariant(0.0f) << true;
    }

    void propertiesAfterConstruction()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(bool, writable);
        // Goes through the meta-object, as a QML scene does, so a property that is renamed or no
        // longer declared gives index -1 and fails here.
        const QMetaObject* meta = m_editor->metaObject();
        const int index = meta->indexOfProperty(qPrintable(property));
        QVERIFY(index >= 0);
        const QMetaProperty metaProperty = meta->property(index);
        QCOMPARE(metaProperty.isWritable(), writable);
        QVERIFY(metaProperty.hasNotifySignal());
        // Each notify signal is named after its property: groupX must announce itself through
        // groupXChanged.
        QCOMPARE(QString::fromLatin1(metaProperty.notifySignal().name()), property + QStringLiteral("Changed"));
        QCOMPARE(metaProperty.read(m_editor.get()), value);
    }

    void objectProperties()
    {
        CContentController* controller = CContentController::m_instance;
        // With nothing selected the current object is the magazine itself. The cast gives both
        // sides the same pointer type, which QCOMPARE requires.
        QCOMPARE(m_editor->property("currentBase").value<CBase*>(), static_cast<CBase*>(controller->magazine()));
        QCOMPARE(m_editor->property("cacheController").value<CCacheController*>(), controller->cacheController());
        // Constant properties have no change signal, and a QML binding may read them once only.
        // The objects behind them therefore have to stay the same as long as the window lives.
        for (const char* name : {"cacheController", "pageItemEditor", "properties", "mapModelEditor"}) {
            const QMetaProperty property = m_editor->metaObject()->property(m_editor->metaObject()->indexOfProperty(name));
            QVERIFY2(property.isConstant() && !property.isWritable(), name);
        }
        QVERIFY(qobject_cast<CMapModelEditor*>(m_editor->property("mapModelEditor").value<QObject*>()));
        QVERIFY(m_editor->metaObject()->indexOfProperty("currentBase") < m_editor->metaObject()->indexOfProperty("groupY"));
        // Starts as true, the opposite of the expected answer, so that a call which leaves the
        // result untouched is noticed. The same goes for highlighted below, which is asked about
        // an empty path.
        bool selected = true;
        QVERIFY(QMetaObject::invokeMethod(m_editor.get(), "isPathSelected", Q_RETURN_ARG(bool, selected),
                                          Q_ARG(QString, QStringLiteral("0"))));
        QVERIFY(!selected);
        bool highlighted = true;
        QVERIFY(QMetaObject::invokeMethod(m_editor.get(), "isPathHighlighted", Q_RETURN_ARG(bool, highlighted),
                                          Q_ARG(QString, QString())));
        QVERIFY(!highlighted);
    }

    // Two writes of the same value: the notify signal counts after each.
    void setters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("afterFirst");
        QTest::addColumn<int>("afterSecond");
        // The rows build on each other, because the window keeps the value the row before wrote.
        // Scale goes from 1.0 to 2.5, then to NaN, then back to 1.0, and each step is one real
        // change.
        QTest::newRow("scale changes once") << "scale" << QVariant(2.5) << 1 << 1;
        // NaN is not equal even to itself, so the second write also counts as a change and the
        // count reaches 2.
        QTest::newRow("scale NaN always changes") << "scale" << QVariant(std::nan("")) << 1 << 2;
        QTest::newRow("scale back to 1") << "scale" << QVariant(1.0) << 1 << 1;
        QTest::newRow("rotateMagazine") << "rotateMagazine" << QVariant(false) << 1 << 1;
        // The row before left the property false, so writing true emits once and the second write
        // emits nothing. This also puts back the value the window started with.
        QTest::newRow("rotateMagazine unchanged") << "rotateMagazine" << QVariant(true) << 1 << 1;
        QTest::newRow("scriptingDisabled") << "scriptingDisabled" << QVariant(true) << 1 << 1;
        // The value written equals the starting value, and still both writes emit: groupX and
        // groupY are announced without a comparison.
        QTest::newRow("groupX always emits") << "groupX" << QVariant(0.0f) << 1 << 2;
        QTest::newRow("groupY always emits") << "groupY" << QVariant(0.25f) << 1 << 2;
    }

    void setters()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(int, afterFirst);
        QFETCH(int, afterSecond);
        const QMetaProperty metaProperty =
            m_editor->metaObject()->property(m_editor->metaObject()->indexOfProperty(qPrintable(property)));
        // Made anew for each row, so the counts start at zero whatever earlier rows emitted.
        QSignalSpy spy(m_editor.get(), metaProperty.notifySignal());
        QVERIFY(metaProperty.write(m_editor.get(), value));
        QCOMPARE(spy.count(), afterFirst);
        QVERIFY(metaProperty.write(m_editor.get(), value));
        QCOMPARE(spy.count(), afterSecond);
        // A comparison with NaN fails even when the right value was stored, so this row is checked
        // with isnan and leaves before the comparisons below.
        if (value.userType() == QMetaType::Double && std::isnan(value.toDouble())) {
            QVERIFY(std::isnan(m_editor->scale()));
            return;
        }
        QCOMPARE(metaProperty.read(m_editor.get()), value);
        // The signal has to carry the new value as its first argument, not only say that something
        // changed.
        if (spy.count())
            QCOMPARE(spy.last().first(), value);
    }

    // The runtime draws at the editor's scale.
    void scaleReachesMagazine()
    {
        CMagazine* magazine = CContentController::m_instance->magazine();
        // The magazine is read straight after the call, with no event loop in between, so the
        // scale has to be handed on directly. The second call puts 1.0 back for the tests that
        // follow.
        m_editor->setScale(0.75);
        QCOMPARE(magazine->scale(), 0.75);
        m_editor->setScale(1.0);
        QCOMPARE(magazine->scale(), 1.0);
        QVERIFY(magazine->isMagazineLoaded());
    }

    void signalParameterNames_data()
    {
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("names");
        // The trailing underscore is needed because Qt defines "signals" as a macro. Signatures
        // are in Qt's normalized form, without const, references or spaces, since indexOfSignal
        // compares the text and would return -1 for any other spelling.
        const QList<QPair<const char*, const char*>> signals_ = {
            {"startTest()", ""},
            {"stopTest()", ""},
            {"applyTableDelegatePath(uint)", "id"},
            {"addDragAndDropFiles(QStringList)", "path"},
            {"addDragAndDropFilesBlock(CEditorDataProcessor::QueriedFileType,QStringList,QStringList)", "type,path,items"},
            {"addedDeviceAction(QAction*)", "action"},
            {"busyChanged(bool)", "state"},
            {"resetInProgressChanged(bool)", "inProgress"},
            {"disableQmlContentChanged(bool)", "disable"},
            {"selectedPathsChanged(QStringList)", "newPaths"},
            {"selectedPagePathsChanged(QStringList)", "newPaths"},
            {"selectedPageItemPathsChanged(QStringList)", "newPaths"},
            {"selectedBlockGroupPathsChanged(QStringList)", "newPaths"},
            {"selectedBlockPathsChanged(QStringList)", "newPaths"},
            {"currentPathChanged(QString)", "newPath"},
            {"videoRendererChanged(QString)", "newRenderer"},
            {"currentPageHaveSelectedItemChanged(bool)", "have"},
            {"masterPageHaveSelectedItemChanged(bool)", "have"},
            {"highlightedPathsChanged(QStringList)", "newPath"},
            {"showBlocksChanged(bool)", "showBlocks"},
            {"currentBaseChanged(CBase*)", "newBase"},
            {"currentPagesContainerChanged(CPagesContainer*)", "newPagesContainer"},
            {"currentPageChanged(CPage*)", "newPage"},
            {"copiedStyleChanged()", ""},
            {"scaleChanged(double)", "newScale"},
            {"playModeChanged(bool)", "newPlayMode"},
            {"previewWidthChanged(int)", "newPreviewWidth"},
            {"previewHeightChanged(int)", "newPreviewHeight"},
            {"showBoundingBoxesChanged(bool)", "newShowBoundingBoxes"},
            {"enableSnapChanged(bool)", "newEnableSnap"},
            {"enablePanChanged(bool)", "newEnablePan"},
            {"rotateMagazineChanged(bool)", "landscape"},
            {"hidePlaceHolderChanged(bool)", "newHidePlaceHolder"},
            {"currentQmlElementChanged(IInspector::Type)", "newTabIndex"},
            {"scriptingDisabledChanged(bool)", "enabled"},
            {"groupXChanged(float)", "x"},
            {"groupYChanged(float)", "y"},
        };
        for (const auto& signal : signals_)
            QTest::newRow(signal.first) << signal.first << signal.second;
    }

    // The scene's handlers see these parameter names.
    void signalParameterNames()
    {
        QFETCH(QString, signature);
        QFETCH(QString, names);
        const int index = m_editor->metaObject()->indexOfSignal(qPrintable(signature));
        QVERIFY2(index >= 0, qPrintable(signature));
        QStringList actual;
        // The names are joined in order, as in "type,path,items". A signal without parameters
        // gives an empty list and so an empty string, which is what the startTest() row expects.
        for (const QByteArray& name : m_editor->metaObject()->method(index).parameterNames())
            actual << QString::fromLatin1(name);
        QCOMPARE(actual.join(QLatin1Char(',')), names);
    }

    void firstRun()
    {
        // The editor made by initTestCase was the first run of this settings scope. Its deferred
        // start-up steps run first: the docked inspector stores its test-user defaults then.
        QTest::qWait(100);
        QSettings settings;
        // The key was removed before the shared window was built, so a value of true here was
        // stored during that window's life.
        QCOMPARE(settings.value(QStringLiteral("firstRun")).toBool(), true);
        // Writes pending values to the file, because the file is read directly below and not
        // through QSettings.
        settings.sync();
        const QString file = settings.fileName();
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray content = before.readAll();
        before.close();
        const QDateTime modified = QFileInfo(file).lastModified();
        QTest::qWait(1100); // file times have one-second resolution on some file systems
        {
            // Built and destroyed within the braces, so that anything its construction or
            // destruction stores is done before the file is looked at again.
            CEditor second(nullptr);
        }
        // The time shows a rewrite even if the same bytes were written, and the comparison of the
        // content below shows what differs.
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), content);
        QSettings again;
        QCOMPARE(again.value(QStringLiteral("firstRun")).toBool(), true);
    }

    // A first run raises the new-project wizard once the window shows, also over a project named
    // on the command line; a wizard the author closed before then stays closed, and a window that
    // never shows brings none.
    void firstRunWizard_data()
    {
        QTest::addColumn<bool>("projectNamed");
        QTest::addColumn<bool>("windowShown");
        QTest::addColumn<bool>("wizardShown");
        QTest::newRow("no project named, the wizard closed") << false << true << false;
        QTest::newRow("a project named") << true << true << true;
        QTest::newRow("a window not shown") << true << false << false;
    }

    void firstRunWizard()
    {
        QFETCH(bool, projectNamed);
        QFETCH(bool, windowShown);
        QFETCH(bool, wizardShown);
        // Removed for each row, since every window built before this one has marked the first run
        // as done.
        QSettings().remove(QStringLiteral("firstRun"));
        CEditor editor(nullptr);
        if (!projectNamed) {
            // With no project named there is no session to restore: the call returns false and
            // opens the wizard. Closing it here sets up the case where showing the window must not
            // bring it back.
            QVERIFY(!editor.tryToRestoreSession());
            QVERIFY(editor.templatesWizard() && editor.templatesWizard()->isVisible());
            QVERIFY(editor.templatesWizard()->close());
        }
        if (windowShown) {
            editor.show();
            // Raised from the event loop, not while the window is being shown.
            QVERIFY(!editor.templatesWizard() || !editor.templatesWizard()->isVisible());
        }
        // The calls the window's showing queued have run.
        QCoreApplication::sendPostedEvents(&editor, QEvent::MetaCall);
        // The wizard may not exist yet, as when a project is named and the window is never shown.
        // A null pointer counts as not shown, so that row gives false.
        QCOMPARE(editor.templatesWizard() && editor.templatesWizard()->isVisible(), wizardShown);
        if (editor.templatesWizard())
            editor.templatesWizard()->close();
    }

    void undoStack()
    {
        QUndoStack* stack = m_editor->undoStack();
        QCOMPARE(stack->undoLimit(), 100);
        // One more command than the limit is pushed, with the texts "0" to "100". The oldest is
        // dropped, so 100 remain and index 0 holds "1". The stack owns the commands and deletes
        // them.
        for (int i = 0; i < 101; ++i)
            stack->push(new QUndoCommand(QString::number(i)));
        QCOMPARE(stack->count(), 100);
        QCOMPARE(stack->text(0), QStringLiteral("1"));
        stack->clear();
    }

    void undoView()
    {
        auto* view = m_editor->findChild<QUndoView*>();
        QVERIFY(view);
        QCOMPARE(view->stack(), m_editor->undoStack());
        // As a tool window the view can be visible while the main window is still hidden, as it is
        // here. An ordinary child widget would report isVisible() as false until its parent is
        // shown.
        QVERIFY(view->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(view->windowTitle(), QStringLiteral("Undo stack view"));
        auto* action = child<QAction>("actionShowUndoActions");
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
        QVERIFY(!view->isVisible());
        // The checked state drives the view, so setting it from code is enough; no click on the
        // menu is needed.
        action->setChecked(true);
        QVERIFY(view->isVisible());
        action->setChecked(false);
        QVERIFY(!view->isVisible());
    }

    void hiddenAfterConstruction_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"errorStatus", "fixErrorButton", "frameActionsTable", "frameQmlEditor",
                                 "buttonQmlExpand", "checkBoxActionShowAll", "progressBarPreview"})
            QTest::newRow(name) << name;
    }

    void hiddenAfterConstruction()
    {
        QFETCH(QString, name);
        auto* widget = m_editor->findChild<QWidget*>(name);
        QVERIFY(widget);
        // isHidden() and not !isVisible(): the main window has not been shown yet, so every
        // ordinary child is invisible, but only those hidden on purpose report themselves as
        // hidden.
        QVERIFY(widget->isHidden());
    }

    void formAfterConstruction()
    {
        QCOMPARE(child<QWidget>("frameNavigation")->windowTitle(), QStringLiteral("Content tree"));
        QCOMPARE(child<QWidget>("presentationFrame")->windowTitle(), QStringLiteral("Presentation View"));
        QVERIFY(!child<QMenu>("menuWindowsVideoBackend")->isEnabled());
        auto* splitter = child<QSplitter>("splitter");
        QCOMPARE(splitter->handleWidth(), 4);
        QCOMPARE(splitter->styleSheet(), QStringLiteral("QSplitter#splitter::handle {background-color: #222;}"));
        auto* widgets = child<QToolButton>("buttonOpenWidgets");
        QCOMPARE(widgets->menu(), child<QMenu>("menuWidgets"));
        // Setting a default action also copies the action's text to the button, so a text of the
        // button's own, as checked below, has to be set after it.
        QCOMPARE(widgets->defaultAction(), child<QAction>("actionGallery"));
        QCOMPARE(widgets->text(), QStringLiteral("Widgets"));
        QCOMPARE(child<QWidget>("scrollAreaWidgetQuick")->minimumSize(), QSize(0, 0));
        // A label that hangs directly on the window and in no layout would be drawn over its top
        // left corner, so none of them may be left to appear with the window.
        for (QLabel* label : m_editor->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY(label->isHidden());
    }

    void progressDialogs()
    {
        // Children are listed in the order they were created: the import dialog is first and the
        // cache dialog last. Swapping their creation would swap the checks below.
        const QList<QProgressDialog*> dialogs =
            m_editor->findChildren<QProgressDialog*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(dialogs.size(), 2);
        for (QProgressDialog* dialog : dialogs) {
            QVERIFY(dialog->isHidden());
            // A new QProgressDialog can show itself once its minimum duration has passed. A
            // cancelled one does not, so both have to be in that state until they are used.
            QVERIFY(dialog->wasCanceled());
            QVERIFY(dialog->windowFlags().testFlag(Qt::WindowTitleHint));
            // This hint turns off the default title bar, so only the parts asked for are there: a
            // title, but no button to close the dialog while work is going on.
            QVERIFY(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
            QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        }
        // The import dialog blocks the application; the cache dialog leaves the keyboard with the
        // window, which holds the keys typed meanwhile.
        QCOMPARE(dialogs.first()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialogs.last()->windowModality(), Qt::NonModal);
        QVERIFY(dialogs.last()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(dialogs.last()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
        // The import dialog resets and closes itself; the cache dialog does neither.
        QVERIFY(dialogs.first()->autoClose() && dialogs.first()->autoReset());
        QVERIFY(!dialogs.last()->autoClose() && !dialogs.last()->autoReset());
        // Nothing shows them on its own later on.
        QTest::qWait(100);
        QVERIFY(dialogs.first()->isHidden() && dialogs.last()->isHidden());
    }

    void deviceMenu()
    {
        auto* menu = child<QMenu>("menuDevice");
        const QList<QAction*> entries = menu->actions();
        // The default ratio, a separator and four platform groups.
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries.at(0), child<QAction>("actionDefault_ratio"));
        QVERIFY(entries.at(0)->isCheckable());
        QVERIFY(entries.at(1)->isSeparator());
        QStringList groups;
        for (int i = 2; i < entries.size(); ++i) {
            QVERIFY(entries.at(i)->menu());
            // Two entries stand before the groups, so entry 2 matches the submenu at index 0 and
            // entry 5 the one at index 3.
            QCOMPARE(entries.at(i)->menu(), m_editor->deviceMenus().at(i - 2));
            groups << entries.at(i)->menu()->title();
            for (QAction* device : entries.at(i)->menu()->actions()) {
                QVERIFY2(device->isCheckable() && !device->isChecked(), qPrintable(device->text()));
                // The label is cut at the first " (", so "Phone (640 x 360 dp)" gives "Phone",
                // which must be a key of the device list. A device name with a bracket in it would
                // be cut too early.
                const QString name = device->text().section(QStringLiteral(" ("), 0, 0);
                QVERIFY2(m_editor->deviceList().contains(name), qPrintable(name));
            }
        }
        QCOMPARE(groups, QStringList({"iOS", "Android", "Mac", "Windows"}));
        // The list is keyed by group titles as well as device names.
        QVERIFY(m_editor->deviceList().contains(QStringLiteral("iOS")));

        auto* preview = child<QToolButton>("buttonDevicePreview");
        QCOMPARE(preview->menu(), menu);
        QCOMPARE(preview->toolTip(), QStringLiteral("Preview Device"));
        // Without a "macintosh" style the menu keeps the application's.
        if (!QStyleFactory::keys().contains(QStringLiteral("macintosh"), Qt::CaseInsensitive))
            QVERIFY(!menu->testAttribute(Qt::WA_SetStyle));

        // The system button opens the same choice.
        QSignalSpy shown(menu, &QMenu::aboutToShow);
        // Scheduled before the click, because a menu that runs its own event loop would keep
        // click() from returning until it is closed. With the menu as context object, the timer
        // does nothing if the menu is gone.
        QTimer::singleShot(200, menu, [menu] { menu->close(); });
        child<QToolButton>("buttonDeviceOs")->click();
        QCOMPARE(shown.count(), 1);
    }

    void prototypeBlocks()
    {
        const QList<CBlock*> blocks = *m_editor->defaultBlocks();
        QCOMPARE(blocks.size(), 27);
        for (int kind = 0; kind < blocks.size(); ++kind) {
            // The position in the list equals the block's delegate type, so a prototype can be
            // fetched by using its type as the index. A kind added in the middle has to move both
            // the enum and the list.
            QCOMPARE(int(blocks.at(kind)->delegateType()), kind);
            QVERIFY(!blocks.at(kind)->parent());
        }
    }

    void types()
    {
        const int type = QMetaType::type("CIntrospectionProperty");
        QVERIFY(type != QMetaType::UnknownType);
        // With registered comparators two QVariants holding this type are compared by value.
        // Without them, Qt 5 compares the addresses, and equal contents in separate copies would
        // count as different.
        QVERIFY(QMetaType::hasRegisteredComparators(type));
        // Types may be registered more than once in a process; the second call has to leave the id
        // as it was.
        CEditor::initTypes();
        QCOMPARE(QMetaType::type("CIntrospectionProperty"), type);
    }

    // Last: the view is embedded for good, with the editor's scene as the program loads it.
    void setViewer()
    {
        CContentController* controller = CContentController::m_instance;
        QQuickView* view = TestHelpers::editorView(controller->qmlEngine(), m_editor.get());
        QCOMPARE(view->status(), QQuickView::Ready);
        // The view is made known to the controller before the window embeds it.
        // goesWithoutSceneErrors later checks that this registration is cleared again.
        CContentController::setView(view);
        m_editor->show();
        m_editor->setViewer(view);
        QCOMPARE(view->objectName(), QStringLiteral("QuickView"));
        QWidget* container = m_editor->viewContainer();
        QVERIFY(container);
        QCOMPARE(child<QScrollArea>("scrollAreaQuick")->widget(), container);
        QVERIFY(!container->isHidden());
        // QScrollArea::setWidget deletes the widget it held before, so the one from the form is
        // gone and must not be used once a view is set.
        QVERIFY(!child<QWidget>("scrollAreaWidgetQuick"));
        m_editor->hide();
    }

    // The window goes as the program ends, after the event loop: its live view lets go of it
    // first, so that the scene reads nothing of a window that is going.
    void goesWithoutSceneErrors()
    {
        // Needs the view that setViewer embedded; without it there would be no scene to report
        // anything and the test would prove nothing.
        QVERIFY(m_editor->viewContainer());
        m_editor->show();
        // Waits until the window is really on screen, so that the scene is live when the window is
        // destroyed.
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        g_sceneWarnings.clear();
        g_previous = qInstallMessageHandler(recordSceneWarnings);
        m_editor.reset();
        // Runs what the destruction left in the event queue while messages are still being
        // recorded, since a scene may react only then.
        QCoreApplication::processEvents();
        // Put back before the checks, as a failing one returns at once. The recorded messages are
        // then joined into the failure text.
        qInstallMessageHandler(g_previous);
        QVERIFY2(g_sceneWarnings.isEmpty(), qPrintable(g_sceneWarnings.join(QLatin1Char('\n'))));
        QVERIFY(!CContentController::view());
    }
};

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
