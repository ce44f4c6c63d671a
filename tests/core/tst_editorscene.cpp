/*
 * Loads the real editor scene, qrc:/qml/editor.qml, into a QQuickView and checks how it draws a
 * small document and what it asks of the editor. Fakes stand in for the editor behind the context
 * property "editor": they answer property reads with fixed or stored values and keep slot calls in
 * lists, which the tests compare after sending mouse, drag and drop events. Two tests skip the
 * scene and drive CPageItemsModel alone. The document, the view and the fakes are built once in
 * initTestCase() and shared, so a test puts back what it changes. QML warnings are gathered from
 * the engine and from a message handler, and cleanup() fails the test that caused them.
 */
#include "CAppPaths.h"
#include "CArticleDelegate.h"
#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItemsModel.h"
#include "CTurnBudget.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CSceneHelper.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRectF>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include "TestHelpers.h"

#include <QMimeData>
#include <QtTest>
#include <memory>

namespace {

// Filled by recordingHandler(), read and emptied by cleanup(). A warning raised while
// initTestCase() loads the scene stays here until the first test function ends and is reported as
// that test's failure.
QStringList g_messages;
// The handler that was in place before initTestCase() installed the recording one. Messages are
// passed on to it, and cleanupTestCase() puts it back.
QtMessageHandler g_previous = nullptr;

// Keeps every message that comes from QML (files, bindings, console) for the checks.
void recordingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A message without a category gets an empty one, which matches neither "qml" nor "js". Such a
    // message is kept only if its text names a .qml file.
    const QByteArray category(context.category ? context.category : "");
    // Debug and info messages are left out, so console.log() in the scene fails no test, while
    // console.warn() and console.error() do.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (category == "qml" || category == "js" || message.contains(QLatin1String(".qml"))))
        g_messages.append(message);
    // Passing the message on keeps it in the normal test log. The handler adds a check and hides
    // nothing.
    if (g_previous)
        g_previous(type, context, message);
}

// One slot call as a fake saw it. The arguments stand in the order of the slot's parameters, and
// the tests read them by index, so a change of a slot's parameter order must be followed in the
// checks.
struct Call
{
    QString name;
    QVariantList args;
};

} // namespace

// The geometry editor as the scene sees it: the properties and slots of the editor's item
// geometry editor, recording every write instead of making commands.
class FakePageItemEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList itemPaths READ itemPaths WRITE setItemPaths NOTIFY itemPathsChanged)
    Q_PROPERTY(double x READ x WRITE setX NOTIFY xChanged)
    Q_PROPERTY(double y READ y WRITE setY NOTIFY yChanged)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged)
    Q_PROPERTY(double height READ height WRITE setHeight NOTIFY heightChanged)
    Q_PROPERTY(double rotationX READ zero WRITE setRotationX NOTIFY rotationXChanged)
    Q_PROPERTY(double rotationY READ zero WRITE setRotationY NOTIFY rotationYChanged)
    Q_PROPERTY(double rotationZ READ zero WRITE setRotationZ NOTIFY rotationZChanged)
    Q_PROPERTY(double rotationXOriginX READ zero WRITE setRotationXOriginX NOTIFY rotationXOriginXChanged)
    Q_PROPERTY(double rotationXOriginY READ zero WRITE setRotationXOriginY NOTIFY rotationXOriginYChanged)
    Q_PROPERTY(double rotationYOriginX READ zero WRITE setRotationYOriginX NOTIFY rotationYOriginXChanged)

public:
    explicit FakePageItemEditor(QObject* parent = nullptr) : QObject(parent) {}

    QStringList itemPaths() const { return m_paths; }
    // The geometry reads give 0 whatever was written, because the setters below record without
    // storing. Expected values in the tests are therefore worked out from the document's items and
    // not read back from here.
    double x() const { return 0; }
    double y() const { return 0; }
    double width() const { return 0; }
    double height() const { return 0; }
    double zero() const { return 0; }

    // Calls in the order they came. init() empties the list before each test function and each
    // data row, so a test sees just its own calls.
    QList<Call> calls;

public slots:
    // Stored and announced but not recorded: the paths tell which items are edited and are no
    // geometry write. Recording them would break the tests that expect the call list to be empty
    // or to hold a single kind of call.
    void setItemPaths(QStringList newItemPaths)
    {
        m_paths = newItemPaths;
        emit itemPathsChanged(newItemPaths);
    }
    // The setters emit no change signal, so a binding on these properties is not re-evaluated
    // after a write.
    void setX(double x) { record("setX", {x}); }
    void setY(double y) { record("setY", {y}); }
    void setWidth(double newWidth) { record("setWidth", {newWidth}); }
    void setHeight(double newHeight) { record("setHeight", {newHeight}); }
    // An absolute position, unlike relativeMove(), whose arguments are offsets from where the item
    // stands. The drag test accepts both names but takes its numbers from relativeMove().
    void move(double x, double y) { record("move", {x, y}); }
    void relativeMove(double rx, double ry) { record("relativeMove", {rx, ry}); }
    // The alignment names the point that stays fixed. It is stored as int so that a check can read
    // it with toInt() and compare it with an or-ed flag value.
    void resize(double w, double h, Qt::Alignment basePoint) { record("resize", {w, h, int(basePoint)}); }
    // A call without a base point is recorded with 0, which differs from a stated top-left corner:
    // Qt::AlignLeft | Qt::AlignTop is 1 | 32 = 33. The check on the resize handle can thus tell
    // the two overloads apart.
    void resize(double w, double h) { record("resize", {w, h, 0}); }
    void resizeFromCenter(double w, double h) { record("resizeFromCenter", {w, h}); }
    void setGeometry(double x, double y, double w, double h) { record("setGeometry", {x, y, w, h}); }
    // Recorded under the same name as the four-number overload, so the number of arguments, one or
    // four, tells which was called.
    void setGeometry(QRectF rect) { record("setGeometry", {rect}); }
    void relativeMoveAndResize(double rx, double ry, double w, double h, Qt::Alignment basePoint)
    {
        // Same layout as the overload below, with the base point in the fifth place, so a reader
        // of the list can use the same indexes for both.
        record("relativeMoveAndResize", {rx, ry, w, h, int(basePoint)});
    }
    void relativeMoveAndResize(double rx, double ry, double w, double h)
    {
        record("relativeMoveAndResize", {rx, ry, w, h, 0});
    }
    void setRotationX(double newRotation) { record("setRotationX", {newRotation}); }
    void setRotationY(double newRotation) { record("setRotationY", {newRotation}); }
    void setRotationZ(double newRotation) { record("setRotationZ", {newRotation}); }
    void setRotationXOriginX(double newOrigin) { record("setRotationXOriginX", {newOrigin}); }
    void setRotationXOriginY(double newOrigin) { record("setRotationXOriginY", {newOrigin}); }
    void setRotationYOriginX(double newOrigin) { record("setRotationYOriginX", {newOrigin}); }

signals:
    void execCommand(QObject* command);
    void itemPathsChanged(QStringList newitemPaths);
    void xChanged(double);
    void yChanged(double);
    void widthChanged(double);
    void heightChanged(double);
    void zChanged(int);
    void rotationXChanged(double);
    void rotationYChanged(double);
    void rotationZChanged(double);
    void rotationXOriginXChanged(double);
    void rotationXOriginYChanged(double);
    void rotationYOriginXChanged(double);

private:
    // The names are plain ASCII literals equal to the slot names, which is what itemEditorCalls()
    // searches for. A renamed slot needs its literal renamed too.
    void record(const char* name, const QVariantList& args)
    {
        calls.append({QString::fromLatin1(name), args});
    }
    QStringList m_paths;
};

// The editor's map-points editor as the scene calls it: every moveItem is recorded.
class FakeMapModelEditor : public QObject
{
    Q_OBJECT

public:
    explicit FakeMapModelEditor(QObject* parent = nullptr) : QObject(parent) {}
    // init() clears the calls of the main fake and of its item editor but not this list.
    // pinHandleDragMovesPointOnce(), the one test that reads it, therefore counts the calls since
    // the fake was made.
    QList<Call> calls;

public slots:
    // Recorded as path, id, x, y at indexes 0 to 3. The point in the document is left where it is,
    // which lets the pin test check that the handle goes back to it after the drag.
    void moveItem(QString path, int id, double x, double y) { calls.append({QStringLiteral("moveItem"), {path, id, x, y}}); }
};

// The device-preview settings as the scene reads them by name: no WRITE accessors, setters.
class FakeEditorProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageLayout READ pageLayout NOTIFY pageLayoutChanged)
    Q_PROPERTY(
        bool mobileOSCompatibilityMode READ mobileOSCompatibilityMode NOTIFY mobileOSCompatibilityModeChanged)
    Q_PROPERTY(int scale READ scale NOTIFY scaleChanged)
    Q_PROPERTY(int deviceWidth READ deviceWidth NOTIFY deviceWidthChanged)
    Q_PROPERTY(int deviceHeight READ deviceHeight NOTIFY deviceHeightChanged)
    Q_PROPERTY(double deviceDensity READ deviceDensity NOTIFY deviceDensityChanged)
    Q_PROPERTY(int deviceOs READ deviceOs NOTIFY deviceOsChanged)
    Q_PROPERTY(bool devicePhone READ devicePhone NOTIFY devicePhoneChanged)
    Q_PROPERTY(int deviceStatusBar READ deviceStatusBar NOTIFY deviceStatusBarChanged)
    Q_PROPERTY(QString deviceMockup READ deviceMockup NOTIFY deviceMockupChanged)
    Q_PROPERTY(bool deviceImage READ deviceImage NOTIFY deviceImageChanged)

public:
    explicit FakeEditorProperties(QObject* parent = nullptr) : QObject(parent) {}
    int pageLayout() const { return 1; }
    bool mobileOSCompatibilityMode() const { return true; }
    int scale() const { return 0; }
    // The same 1920 by 1080 as previewWidth() and previewHeight() of the main fake. The scene test
    // counts on that width: at scale 0.4 the live page must measure 1920 * 0.4 = 768 pixels in the
    // window.
    int deviceWidth() const { return 1920; }
    int deviceHeight() const { return 1080; }
    double deviceDensity() const { return 1.0; }
    // The operating system, the phone flag and the image flag are the settings with setters. The
    // other reads are constants, so their change signals exist for the scene's bindings without
    // being emitted.
    int deviceOs() const { return m_os; }
    bool devicePhone() const { return m_phone; }
    int deviceStatusBar() const { return 20; }
    QString deviceMockup() const { return QString(); }
    bool deviceImage() const { return m_image; }

public slots:
    // The member is assigned inside the emit expression, before the signal goes out, so a handler
    // that reads the property back gets the new value. The comparison keeps a repeated value from
    // emitting again, which would let two bound properties call each other without end.
    void setDeviceOs(int newDeviceOs)
    {
        if (m_os != newDeviceOs)
            emit deviceOsChanged(m_os = newDeviceOs);
    }
    // The scene itself calls this one: it decides from deviceOs whether the device is a phone.
    // sceneLoadsAndBindsEditor() sets the system and then reads the flag back.
    void setDevicePhone(bool newDevicePhone)
    {
        if (m_phone != newDevicePhone)
            emit devicePhoneChanged(m_phone = newDevicePhone);
    }
    void setDeviceImage(bool newDeviceImage)
    {
        if (m_image != newDeviceImage)
            emit deviceImageChanged(m_image = newDeviceImage);
    }

signals:
    void pageLayoutChanged(int newPageLayout);
    void mobileOSCompatibilityModeChanged(bool newMobileOSCompatibilityMode);
    void scaleChanged(int newScale);
    void deviceWidthChanged(int newDeviceWidth);
    void deviceHeightChanged(int newDeviceHeight);
    void deviceDensityChanged(double newDeviceDensity);
    void deviceOsChanged(int newDeviceOs);
    void devicePhoneChanged(bool newDevicePhone);
    void deviceStatusBarChanged(int newDeviceStatusBar);
    void deviceMockupChanged(QString newDeviceMockup);
    void deviceImageChanged(bool newDeviceImage);

private:
    int m_os = 0;
    // Starts as true although the scene takes system 0 for no phone. The check after loading can
    // thus pass only once the scene has called setDevicePhone(false).
    bool m_phone = true;
    bool m_image = true;
};

// The main window as the scene sees it through "editor": its properties, signals and the
// slots the scene may call, with their names, parameter names and value types. Editor-only
// pointer types are QObject*, the inspector type an int. Slot calls are recorded.
class FakeEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentPathChanged)
    Q_PROPERTY(QStringList selectedPaths READ selectedPaths NOTIFY selectedPathsChanged)
    Q_PROPERTY(QStringList highlightedPaths READ highlightedPaths NOTIFY highlightedPathsChanged)
    Q_PROPERTY(bool showBlocks READ showBlocks NOTIFY showBlocksChanged)
    Q_PROPERTY(
        QStringList selectedPageItemPaths READ selectedPageItemPaths NOTIFY selectedPageItemPathsChanged)
    Q_PROPERTY(QStringList selectedBlockPaths READ selectedBlockPaths NOTIFY selectedBlockPathsChanged)
    Q_PROPERTY(bool currentPageHaveSelectedItem READ currentPageHaveSelectedItem NOTIFY
                   currentPageHaveSelectedItemChanged)
    Q_PROPERTY(bool masterPageHaveSelectedItem READ masterPageHaveSelectedItem NOTIFY
                   masterPageHaveSelectedItemChanged)
    Q_PROPERTY(CBase* currentBase READ currentBase NOTIFY currentBaseChanged)
    Q_PROPERTY(CCacheController* cacheController READ cacheController CONSTANT)
    Q_PROPERTY(QObject* pageItemEditor READ pageItemEditor CONSTANT)
    Q_PROPERTY(QObject* properties READ properties CONSTANT)
    Q_PROPERTY(QObject* mapModelEditor READ mapModelEditor CONSTANT)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool resetInProgress READ resetInProgress NOTIFY resetInProgressChanged)
    Q_PROPERTY(bool disableQmlContent READ disableQmlContent NOTIFY disableQmlContentChanged)
    Q_PROPERTY(bool playMode READ playMode NOTIFY playModeChanged)
    Q_PROPERTY(int previewWidth READ previewWidth NOTIFY previewWidthChanged)
    Q_PROPERTY(int previewHeight READ previewHeight NOTIFY previewHeightChanged)
    Q_PROPERTY(bool showBoundingBoxes READ showBoundingBoxes NOTIFY showBoundingBoxesChanged)
    Q_PROPERTY(bool enableSnap READ enableSnap NOTIFY enableSnapChanged)
    Q_PROPERTY(bool enablePan READ enablePan NOTIFY enablePanChanged)
    Q_PROPERTY(bool hidePlaceHolder READ hidePlaceHolder NOTIFY hidePlaceHolderChanged)
    Q_PROPERTY(bool rotateMagazine READ rotateMagazine WRITE setRotateMagazine NOTIFY rotateMagazineChanged)
    Q_PROPERTY(QString videoRenderer READ videoRenderer NOTIFY videoRendererChanged)
    Q_PROPERTY(bool scriptingDisabled READ scriptingDisabled WRITE setScriptingDisabled NOTIFY
                   scriptingDisabledChanged)
    Q_PROPERTY(float groupX READ groupX WRITE setGroupX NOTIFY groupXChanged)
    Q_PROPERTY(float groupY READ groupY WRITE setGroupY NOTIFY groupYChanged)

public:
    // Needs a CContentController that is already initialised, because the body reads the project
    // through m_instance. The three helper fakes get this object as parent and are deleted with
    // it, while the cache controller is only borrowed.
    FakeEditor(CCacheController* cache, QObject* parent = nullptr)
        : QObject(parent), m_cache(cache), m_itemEditor(new FakePageItemEditor(this)),
          m_properties(new FakeEditorProperties(this)), m_mapModelEditor(new FakeMapModelEditor(this))
    {
        CProject* project = CContentController::m_instance->project();
        m_currentBase = project->magazineBase();
    }

    QString currentPath() const { return m_currentPath; }
    QStringList selectedPaths() const { return m_selected; }
    QStringList highlightedPaths() const { return {}; }
    bool showBlocks() const { return m_showBlocks; }
    QStringList selectedPageItemPaths() const { return {}; }
    QStringList selectedBlockPaths() const { return {}; }
    bool currentPageHaveSelectedItem() const { return false; }
    bool masterPageHaveSelectedItem() const { return false; }
    // The magazine's base from construction to the end. The fake follows no change of the current
    // object, so currentBaseChanged is not emitted.
    CBase* currentBase() const { return m_currentBase; }
    CCacheController* cacheController() const { return m_cache; }
    QObject* pageItemEditor() const { return m_itemEditor; }
    QObject* properties() const { return m_properties; }
    QObject* mapModelEditor() const { return m_mapModelEditor; }
    double scale() const { return m_scale; }
    bool busy() const { return m_busy; }
    bool resetInProgress() const { return false; }
    bool disableQmlContent() const { return m_disableQml; }
    bool playMode() const { return m_playMode; }
    // Gives the unscaled page width of the scene tests. With the scale of 0.4 from initTestCase()
    // the page takes 768 by 432 pixels, which fits in the 900 by 600 window, so points on the page
    // can be reached by mouse events.
    int previewWidth() const { return 1920; }
    int previewHeight() const { return 1080; }
    bool showBoundingBoxes() const { return false; }
    bool enableSnap() const { return m_snap; }
    bool enablePan() const { return false; }
    bool hidePlaceHolder() const { return false; }
    bool rotateMagazine() const { return m_rotate; }
    QString videoRenderer() const { return QString(); }
    bool scriptingDisabled() const { return m_scriptingDisabled; }
    float groupX() const { return m_groupX; }
    float groupY() const { return m_groupY; }

    // Reads the list that setSelectionForTest() fills. The control-press row with a selected block
    // needs a true answer here to end in removePathFromSelection instead of addPathToSelection.
    Q_INVOKABLE bool isPathSelected(QString path) const { return m_selected.contains(path); }
    // Nothing is highlighted through the editor. The highlight marks are tested by setting the
    // item's own highlight state.
    Q_INVOKABLE bool isPathHighlighted(QString path) const
    {
        Q_UNUSED(path)
        return false;
    }

    // Plain setters of the editor that the tests drive.
    void setBusy(bool busy)
    {
        // A test sets this state as the editor would, so the call is not recorded; the list stays
        // a record of what the scene asked for. The same holds for the two setters after it.
        if (m_busy != busy)
            emit busyChanged(m_busy = busy);
    }
    void setDisableQmlContent(bool disable)
    {
        if (m_disableQml != disable)
            emit disableQmlContentChanged(m_disableQml = disable);
    }
    void setShowBlocks(bool show)
    {
        if (m_showBlocks != show)
            emit showBlocksChanged(m_showBlocks = show);
    }
    // Changes the list without a record and without selectedPathsChanged. The scene learns of it
    // when it asks isPathSelected() or reads the property anew, and the press test's call list
    // stays free of the test's own preparation.
    void setSelectionForTest(const QStringList& paths) { m_selected = paths; }

    // Typed access for the tests. The properties of the same objects hand the scene plain QObject
    // pointers, so QML reaches their members by name.
    FakePageItemEditor* itemEditor() const { return m_itemEditor; }
    FakeMapModelEditor* pointsEditor() const { return m_mapModelEditor; }
    FakeEditorProperties* deviceSettings() const { return m_properties; }
    QList<Call> calls;
    // Keeps order and repeats, so it can serve for a membership check as well as for an exact
    // sequence.
    QStringList callNames() const
    {
        QStringList names;
        for (const Call& call : calls)
            names.append(call.name);
        return names;
    }

public slots:
    // Selection and current objects.
    bool setCurrentPath(QString newCurrentPath)
    {
        // Recorded before the comparison, so asking for the path that is already current still
        // shows up in the list, though it emits nothing.
        record("setCurrentPath", {newCurrentPath});
        if (m_currentPath != newCurrentPath)
            emit currentPathChanged(m_currentPath = newCurrentPath);
        // Reports success for any path, also one that names no object; the path is not looked up
        // in the document.
        return true;
    }
    void setSelectedPaths(QStringList newPaths)
    {
        // Unlike setCurrentPath(), this emits for an unchanged list too, so the scene is told of
        // each call.
        record("setSelectedPaths", {newPaths});
        m_selected = newPaths;
        emit selectedPathsChanged(newPaths);
    }
    // The single-path calls are recorded and leave m_selected alone. After a click the fake still
    // has the selection the test gave it, so a repeated press would take the same branch.
    void setSelectedPath(QString newPath) { record("setSelectedPath", {newPath}); }
    void addPathToSelection(QString path) { record("addPathToSelection", {path}); }
    void removePathFromSelection(QString path) { record("removePathFromSelection", {path}); }
    void whenContentSelectionChanged() { record("whenContentSelectionChanged", {}); }
    void whenSelectionChanged() { record("whenSelectionChanged", {}); }
    // Delayed selection and the displayed page.
    void onClickedOutOfQuickView() { record("onClickedOutOfQuickView", {}); }
    void selectCurrentPage() { record("selectCurrentPage", {}); }
    void selectOpenedPage() { record("selectOpenedPage", {}); }
    void delayedSelectOpenedPage() { record("delayedSelectOpenedPage", {}); }
    void openPage() { record("openPage", {}); }
    void abortDelayedSelection() { record("abortDelayedSelection", {}); }
    void selectLastItem() { record("selectLastItem", {}); }
    void doDelayedSelection(QString path) { record("doDelayedSelection", {path}); }
    void whenDelayedSelectionTriggered() { record("whenDelayedSelectionTriggered", {}); }
    void onControllerCurrentPathChanged() { record("onControllerCurrentPathChanged", {}); }
    void onPageChangingInProgressChanged(bool inProgress)
    {
        record("onPageChangingInProgressChanged", {inProgress});
    }
    // Item creation (group position).
    void setGroupX(float x)
    {
        // Recorded and emitted without a comparison. The value is a float, so a number such as 0.1
        // comes back slightly changed when QML reads it as a double.
        record("setGroupX", {x});
        emit groupXChanged(m_groupX = x);
    }
    void setGroupY(float y)
    {
        record("setGroupY", {y});
        emit groupYChanged(m_groupY = y);
    }
    // Dropped files.
    void addDragFiles(const QList<QUrl>& urls) { record("addDragFiles", {QVariant::fromValue(urls)}); }
    // The URL list is wrapped with QVariant::fromValue(), since QVariant has no constructor for
    // it. The drop test takes it out again as QList<QUrl> and so compares real URLs, not text.
    void addDragFilesBlock(const QList<QUrl>& urls, int type, const QStringList& blockPath)
    {
        record("addDragFilesBlock", {QVariant::fromValue(urls), type, blockPath});
    }
    // Block type 1 takes png and jpg, any other type gets an empty list. The two files that
    // twoUrlDropOnGallery() drops have these two extensions.
    QStringList filesType(int blockType)
    {
        record("filesType", {blockType});
        return blockType == 1 ? QStringList{QStringLiteral("png"), QStringLiteral("jpg")} : QStringList();
    }
    // Delete and move.
    void deleteSelectedItems() { record("deleteSelectedItems", {}); }
    void requestPathsToBeDeleted(QStringList paths) { record("requestPathsToBeDeleted", {paths}); }
    void moveItem(QString obj, QString newParent, int destRow)
    {
        record("moveItem", {obj, newParent, destRow});
    }
    // Answers false because nothing is moved: the document keeps its structure, and the request
    // can be read from the list.
    bool moveItems(QStringList paths, QString newParent, int firstDestRow)
    {
        record("moveItems", {paths, newParent, firstDestRow});
        return false;
    }
    // Autosave, scripting.
    void whenInitFinished() { record("whenInitFinished", {}); }
    // Recorded each time but announced on a change. The scene test uses it with setBusy() to check
    // that either state alone suspends scripting.
    void setScriptingDisabled(bool disabled)
    {
        record("setScriptingDisabled", {disabled});
        if (m_scriptingDisabled != disabled)
            emit scriptingDisabledChanged(m_scriptingDisabled = disabled);
    }
    // View state, scale and play mode.
    void leavePlayMode() { setPlayMode(false); }
    // Also reached through leavePlayMode(). Both the scene and the tests call it, so a test that
    // switches play mode finds its own call in the list.
    void setPlayMode(bool newPlaymode)
    {
        record("setPlayMode", {newPlaymode});
        if (m_playMode != newPlaymode)
            emit playModeChanged(m_playMode = newPlaymode);
    }
    void setScale(double newScale)
    {
        // The comparison is relative: 0.4 against 0.3 counts as a change, a rounding difference in
        // the last digits does not. With 0 on one side nothing but 0 would count as equal. The
        // call is not recorded.
        if (!qFuzzyCompare(m_scale, newScale))
            emit scaleChanged(m_scale = newScale);
    }
    void fitToPage() { record("fitToPage", {}); }
    void setShowBoundingBoxes(bool newShowBoundingBoxes)
    {
        // Recorded without storing: showBoundingBoxes stays false, so the scene sees no change
        // after asking for one.
        record("setShowBoundingBoxes", {newShowBoundingBoxes});
    }
    void setEnableSnap(bool newEnableSnap)
    {
        // Stored and announced but not recorded. Snapping starts switched on, which the drag
        // test's "snaps to the left edge" row needs.
        if (m_snap != newEnableSnap)
            emit enableSnapChanged(m_snap = newEnableSnap);
    }
    void setEnablePan(bool newEnablePan) { record("setEnablePan", {newEnablePan}); }
    void setHidePlaceHolder(bool newHidePlaceHolder) { record("setHidePlaceHolder", {newHidePlaceHolder}); }
    void setRotateMagazine(bool landscape)
    {
        if (m_rotate != landscape)
            emit rotateMagazineChanged(m_rotate = landscape);
    }
    void spacePressed() { record("spacePressed", {}); }
    void spaceReleased() { record("spaceReleased", {}); }
    void setHaveFocusedTextControls(bool focus) { record("setHaveFocusedTextControls", {focus}); }
    void selectQmlPageItemGeometry() { record("selectQmlPageItemGeometry", {}); }
    void selectQmlBlockProperties() { record("selectQmlBlockProperties", {}); }
    void selectQmlPage() { record("selectQmlPage", {}); }

signals:
    // A QML Connections handler for an undeclared signal gives a warning, and cleanup() fails a
    // test on warnings. A signal the scene listens to must stay declared with its name, even where
    // the fake does not emit it. The parameter names matter as well, because QML handlers can use
    // them.
    void startTest();
    void stopTest();
    void applyTableDelegatePath(uint id);
    void addDragAndDropFiles(QStringList path);
    void addDragAndDropFilesBlock(int type, QStringList path, QStringList items);
    void addedDeviceAction(QObject* action);
    void busyChanged(bool state);
    void resetInProgressChanged(bool inProgress);
    void disableQmlContentChanged(bool disable);
    void selectedPathsChanged(QStringList newPaths);
    void selectedPagePathsChanged(QStringList newPaths);
    void selectedPageItemPathsChanged(QStringList newPaths);
    void selectedBlockGroupPathsChanged(QStringList newPaths);
    void selectedBlockPathsChanged(QStringList newPaths);
    void currentPathChanged(QString newPath);
    void videoRendererChanged(QString newRenderer);
    void currentPageHaveSelectedItemChanged(bool have);
    void masterPageHaveSelectedItemChanged(bool have);
    void highlightedPathsChanged(QStringList newPath);
    void showBlocksChanged(bool showBlocks);
    void currentBaseChanged(CBase* newBase);
    void currentPagesContainerChanged(QObject* newPagesContainer);
    void currentPageChanged(CPage* newPage);
    void copiedStyleChanged();
    void scaleChanged(double newScale);
    void playModeChanged(bool newPlayMode);
    void previewWidthChanged(int newPreviewWidth);
    void previewHeightChanged(int newPreviewHeight);
    void showBoundingBoxesChanged(bool newShowBoundingBoxes);
    void enableSnapChanged(bool newEnableSnap);
    void enablePanChanged(bool newEnablePan);
    void rotateMagazineChanged(bool landscape);
    void hidePlaceHolderChanged(bool newHidePlaceHolder);
    void currentQmlElementChanged(int newTabIndex);
    void scriptingDisabledChanged(bool enabled);
    void groupXChanged(float x);
    void groupYChanged(float y);

private:
    // The list is the fake's main output. Slots that a test uses to set up a state skip this call,
    // as setScale() and setEnableSnap() do.
    void record(const char* name, const QVariantList& args)
    {
        calls.append({QString::fromLatin1(name), args});
    }

    // Borrowed from the controller, which must outlive this object. The three pointers after it
    // are children of the fake and need no delete.
    CCacheController* m_cache = nullptr;
    FakePageItemEditor* m_itemEditor = nullptr;
    FakeEditorProperties* m_properties = nullptr;
    FakeMapModelEditor* m_mapModelEditor = nullptr;
    CBase* m_currentBase = nullptr;
    QString m_currentPath;
    QStringList m_selected;
    // Window pixels per page unit. initTestCase() sets 0.4 before the scene is loaded, and a test
    // that changes it sets 0.4 again, since the drag distances are chosen for that size.
    double m_scale = 1.0;
    bool m_busy = false;
    bool m_disableQml = false;
    bool m_playMode = false;
    bool m_showBlocks = false;
    bool m_snap = true;
    bool m_rotate = true;
    bool m_scriptingDisabled = false;
    float m_groupX = 0;
    float m_groupY = 0;
};

// The slots run in the order of their declaration and work on one document and one view. The order
// matters: selectionFrameFollowsItem() expects items that have had no marks since the scene was
// loaded, and later tests select those same items.
class EditorSceneTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls these four by name. initTestCase() and cleanupTestCase() run once around all
    // tests, init() and cleanup() around each test function and each of its data rows.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void itemsModelFollowsStructure();
    void itemsModelFollowsManyMoves();
    void itemsModelBringsManyRowsAShareATurn();
    void mediaUrlStaysInMediaFolder_data();
    void mediaUrlStaysInMediaFolder();
    void systemColoursFollowDarkMode();
    void sceneLoadsAndBindsEditor();
    void selectionFrameFollowsItem_data();
    void selectionFrameFollowsItem();
    void pressSelectsThroughEditor_data();
    void pressSelectsThroughEditor();
    void dragMovesThroughItemEditor_data();
    void dragMovesThroughItemEditor();
    void resizeHandleResizesThroughItemEditor();
    void userQmlSeesNoEditor();
    void textIsDrawn();
    void structureChangesReachTheView();
    void snapshotShowsBlockAlone();
    void pageViewRunsWithoutEditor();
    void mediaContentFollowsDocument();
    void pinHandleDragMovesPointOnce();
    void twoUrlDropOnGallery();
    void shownItemIsSavedAsImage();
    void pageChangesAnimateOnlyInPlay_data();
    void pageChangesAnimateOnlyInPlay();

private:
    // Returns null if the container refuses the block, so a caller has to check before using the
    // result.
    CBlock* addBlock(CBase* container, CBlock::DelegateEnum kind, const QString& title,
                     const QRectF& geometry);
    // Looks the view up anew on each call. A pointer kept from before may be dead, since moving an
    // item, changing its kind or reloading the scene makes new views.
    QQuickItem* itemViewOf(const CBase* object) const;
    static QQuickItem* findItem(QQuickItem* root, const QString& name) { return TestHelpers::findItem(root, name); }
    // An editor mark (selection frame, highlight…) of the item view itself, not of its children.
    static QQuickItem* markOf(QQuickItem* itemView, const QString& name);
    QPointF centreOf(QQuickItem* item) const;
    QList<Call> itemEditorCalls(const QString& name) const;

    // The document pointers from here down to m_userBlock own nothing: the objects belong to the
    // document tree of the controller's project. The two unique_ptr members after them are what
    // this class itself owns.
    CContentController* m_controller = nullptr;
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    CPage* m_master = nullptr;
    CPage* m_page = nullptr;
    CBlock* m_text = nullptr;
    CBlockGroup* m_group = nullptr;
    CBlock* m_inner = nullptr;
    CBlock* m_masterNote = nullptr;
    CBlock* m_userBlock = nullptr;
    // Declared before the view, so member destruction would also take the view down first. The
    // scene's bindings read this object and must not outlive it.
    std::unique_ptr<FakeEditor> m_editor;
    std::unique_ptr<QQuickView> m_view;
    // Filled by the lambda that initTestCase() connects to QQmlEngine::warnings. cleanup() joins
    // it with g_messages, so a warning that comes both ways is printed twice.
    QStringList m_engineWarnings;
};

CBlock* EditorSceneTest::addBlock(CBase* container, CBlock::DelegateEnum kind, const QString& title,
                                  const QRectF& geometry)
{
    // Title and geometry are set before the insertion, so a view made during insertChild() starts
    // with the right values.
    auto* block = new CBlock(kind);
    block->setTitle(title);
    block->setGeometry(geometry);
    // Row -1 appends, so blocks stand in the order of the addBlock() calls. A refused block still
    // belongs to this function and is deleted here; an accepted one belongs to the container.
    if (!container->insertChild(block, -1)) {
        delete block;
        return nullptr;
    }
    return block;
}

// The marks lie in the item's marks layer, made once the item is edited: null before.
QQuickItem* EditorSceneTest::markOf(QQuickItem* itemView, const QString& name)
{
    // Walks exactly three levels: the item's marks layer, that layer's children, and the marks in
    // them. A search through the whole subtree would, for a group, also find the frame of a block
    // inside it.
    for (QQuickItem* layer : itemView->childItems()) {
        if (layer->objectName() != QLatin1String("itemMarks"))
            continue;
        for (QQuickItem* marks : layer->childItems()) {
            for (QQuickItem* mark : marks->childItems()) {
                if (mark->objectName() == name)
                    return mark;
            }
        }
    }
    return nullptr;
}

QQuickItem* EditorSceneTest::itemViewOf(const CBase* object) const
{
    // Views are named by the object's id and not by its path, because a path changes when siblings
    // are moved or removed while the id still finds the same item.
    return findItem(m_view->rootObject(), QStringLiteral("pageItem_%1").arg(object->id()));
}

QPointF EditorSceneTest::centreOf(QQuickItem* item) const
{
    // mapToScene() applies the page's zoom and the scales of the parents, so the result is in
    // window coordinates, as QTest's mouse functions expect.
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

QList<Call> EditorSceneTest::itemEditorCalls(const QString& name) const
{
    QList<Call> result;
    // A copy of the matching calls in their order. The tests take the last one as the final state
    // of a drag.
    for (const Call& call : m_editor->itemEditor()->calls) {
        if (call.name == name)
            result.append(call);
    }
    return result;
}

void EditorSceneTest::initTestCase()
{
    // Installed before anything else so that messages from the controller's start and from loading
    // the scene are kept as well.
    g_previous = qInstallMessageHandler(recordingHandler);
    // A result of 0 means success. The tests start in the Editor mode; shownItemIsSavedAsImage()
    // changes it for a while and sets it back.
    QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
    m_controller = CContentController::m_instance;
    m_project = m_controller->project();
    m_magazine = m_project->magazine();
    // The engine reports QML warnings through this signal as well as through the message handler.
    // With this object as context, the connection ends when the test object is destroyed.
    connect(m_controller->qmlEngine(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings)
            m_engineWarnings.append(warning.toString());
    });

    // The master page goes in first and takes number 0, so "Page 1" is number 1. The check that
    // the current path is "1" after setCurrentPageNumber(1, false) rests on this order.
    m_master = new CPage(QStringLiteral("Master"));
    m_page = new CPage(QStringLiteral("Page 1"));
    QVERIFY(m_magazine->insertChild(m_master, -1));
    QVERIFY(m_magazine->insertChild(m_page, -1));
    // Geometry is given in fractions of the parent. On the 1920 by 1080 page this note is 0.25 *
    // 1920 = 480 wide and 0.1 * 1080 = 108 high. Since it lies on the master page, it shows
    // whether master items can be seen, pressed and dragged through page 1.
    m_masterNote =
        addBlock(m_master, CBlock::DelegateArticle, QStringLiteral("Note"), QRectF(0.7, 0.05, 0.25, 0.1));
    m_text = addBlock(m_page, CBlock::DelegateArticle, QStringLiteral("Text"), QRectF(0.1, 0.1, 0.4, 0.2));
    // The qualified call reaches QObject's setProperty() directly, so the text is set by its
    // property name even if the delegate's class declares a function of the same name.
    m_text->delegate()->QObject::setProperty("text", QStringLiteral("Hello scene"));
    // A large font, because textIsDrawn() counts dark pixels with the page shown at 0.4 of its
    // size and needs more than 20 of them.
    m_text->style()->font(0)->setSize(60);
    m_group = new CBlockGroup();
    // The group covers 0.4 by 0.4 of the page and its block is measured against the group. The
    // block ends at 0.6 of the group's width and 0.5 of its height, which leaves the lower right
    // part free; the drag test takes hold of the group there, at 0.85.
    m_group->setGeometry(0.55, 0.5, 0.4, 0.4);
    QVERIFY(m_page->insertChild(m_group, -1));
    m_inner = addBlock(m_group, CBlock::DelegateGallery, QStringLiteral("Inner"), QRectF(0.1, 0.1, 0.5, 0.4));
    QVERIFY(addBlock(m_page, CBlock::DelegateVideo, QStringLiteral("Video"), QRectF(0.1, 0.6, 0.3, 0.3)));
    m_userBlock =
        addBlock(m_page, CBlock::DelegateCharts, QStringLiteral("Chart"), QRectF(0.6, 0.1, 0.3, 0.3));
    // addBlock() returns null on a refusal, so this one check covers the four blocks whose
    // pointers are kept for the tests.
    QVERIFY(m_masterNote && m_text && m_inner && m_userBlock);

    // User QML of a block, in the project's media folder.
    QFile user(CAppPaths::resolveIn(m_project->mediaPath(), QStringLiteral("user.qml")));
    // The file must exist with its full content before the block is told of it, hence the write
    // and the close come ahead of setUserQml().
    QVERIFY(user.open(QIODevice::WriteOnly));
    // The item reports from inside what user QML can see. Comparing with null needs both names to
    // exist in its context: an unknown name would raise a ReferenceError, and the warning would
    // fail the test.
    user.write("import QtQuick 2.15\n"
               "Item {\n"
               "    property bool editorIsNull: editor === null\n"
               "    property bool controllerIsNull: controller === null\n"
               "    property string title: document.title\n"
               "}\n");
    user.close();
    m_userBlock->setUserQml(QStringLiteral("user.qml"));

    // Chosen before the view is made, so the scene shows page 1 from its first binding on and the
    // item views can be found right after loading.
    m_controller->setCurrentPageNumber(1, false);
    QCOMPARE(m_controller->currentPath(), QStringLiteral("1"));

    // Registered before setSource(), because an import of BlockEditor 1.0 is resolved when the QML
    // is loaded. The fake takes the type's place under the name the scene uses.
    qmlRegisterType<FakePageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
    m_editor = std::make_unique<FakeEditor>(m_controller->cacheController());
    // At 0.4 the page is 768 by 432 pixels, small enough for the window. The drag test's -74 pixel
    // row is chosen for this scale.
    m_editor->setScale(0.4);
    // Set before the scene is loaded so that bindings on "editor" resolve at once. A context
    // property takes no ownership, so m_editor stays the owner and the name has to be cleared
    // before the object is deleted.
    m_controller->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"), m_editor.get());

    // The view uses the controller's engine instead of making its own. The scene thereby finds the
    // context properties of that engine's root context, "scene" and "editor" among them.
    m_view = std::make_unique<QQuickView>(m_controller->qmlEngine(), nullptr);
    // The root item follows the window's size. sceneLoadsAndBindsEditor() checks this by resizing
    // the view.
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->resize(900, 600);
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    // Anything but Ready means that the scene did not compile or create its root, and the tests
    // that search it would find nothing.
    QCOMPARE(m_view->status(), QQuickView::Ready);
    m_view->show();
    // Qt Quick draws a window once it is exposed. The tests that grab pixels or wait for the scene
    // need this first.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Handed over once the window is up; cleanupTestCase() takes it back before the view is
    // destroyed.
    CContentController::setView(m_view.get());
}

void EditorSceneTest::cleanupTestCase()
{
    // The order is the reverse of the setup: the controller drops its pointer to the view, the
    // view goes with its bindings, the name "editor" is emptied, and then the fake is deleted.
    // Deleting the fake earlier would leave bindings that read from a dead object.
    CContentController::setView(nullptr);
    m_view.reset();
    m_controller->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"), QVariant());
    m_editor.reset();
    // No cleanup() runs after this function, so messages from the teardown are passed on to the
    // log but fail nothing.
    qInstallMessageHandler(g_previous);
}

void EditorSceneTest::init()
{
    // This also drops the whenInitFinished call from the first load, which is why the scene test
    // loads the scene again before it looks for that call.
    m_editor->calls.clear();
    m_editor->itemEditor()->calls.clear();
}

// No test may make the scene warn: every QML warning is a fault of the scene.
void EditorSceneTest::cleanup()
{
    // Lets posted events run, so a warning that comes one turn late is charged to the test that
    // caused it and not to the next.
    QCoreApplication::processEvents();
    const QStringList warnings = m_engineWarnings + g_messages;
    // Cleared before the check, because QVERIFY2 leaves the function on failure. Otherwise one
    // warning would fail all the tests after it as well.
    m_engineWarnings.clear();
    g_messages.clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void EditorSceneTest::itemsModelFollowsStructure()
{
    // The page stands alone, outside the magazine, so the paths of its children are plain row
    // numbers. It is declared before the model and so destroyed after it.
    CPage page;
    CPageItemsModel model;
    // The tester listens to the model's signals and fails the test if they and the row counts
    // disagree at any step, which the comparisons below would not show.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setContainer(&page);
    QCOMPARE(model.rowCount(), 0);

    // Takes row 0 of the page without being an item, so container rows and model rows differ by
    // one from here on.
    auto* nested = new CPage(QStringLiteral("Nested"));
    QVERIFY(page.insertChild(nested, -1));
    CBlock* a = addBlock(&page, CBlock::DelegateArticle, QStringLiteral("A"), QRectF(0, 0, 1, 1));
    CBlock* b = addBlock(&page, CBlock::DelegateGallery, QStringLiteral("B"), QRectF(0, 0, 1, 1));
    CBlock* c = addBlock(&page, CBlock::DelegateVideo, QStringLiteral("C"), QRectF(0, 0, 1, 1));
    // Reads the objects through get(), as a view would, so the comparisons cover both the order
    // and the number of rows.
    auto rows = [&model] {
        QList<QObject*> objects;
        for (int i = 0; i < model.rowCount(); ++i)
            objects.append(model.get(i));
        return objects;
    };
    // Nested pages are no items.
    QCOMPARE(rows(), (QList<QObject*>{a, b, c}));
    // Model row 1 is B. In the page it is child 2, after the nested page and A, so its path is
    // "2": the path follows the container and not the model row.
    QCOMPARE(model.data(model.index(1), CPageItemsModel::WidgetKindRole).toInt(),
             int(CBlock::DelegateGallery));
    QCOMPARE(model.data(model.index(1), CPageItemsModel::PathRole).toString(), QStringLiteral("2"));

    // A reorder keeps the other rows' objects where they are.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // C goes from row 3 to row 1, right after the nested page, so the items become C, A, B and the
    // path of C becomes "1". Inserting it at 0 would put it ahead of the nested page.
    QVERIFY(page.insertChild(page.takeChild(c->row()), 1));
    QCOMPARE(rows(), (QList<QObject*>{c, a, b}));
    QCOMPARE(model.data(model.index(0), CPageItemsModel::PathRole).toString(), QStringLiteral("1"));

    // A destroyed item leaves; the others stay where they are.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // Deleting the block without taking it out first checks that the model hears of the
    // destruction itself. The page then holds the nested page, C and B.
    delete a;
    QCOMPARE(rows(), (QList<QObject*>{c, b}));
    // One removal and no reset in the whole sequence: a reset would make a view throw away and
    // rebuild all its items for one change.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(reset.count(), 0);

    // A group shows its own items; anything else is an empty model.
    auto* group = new CBlockGroup();
    QVERIFY(page.insertChild(group, -1));
    CBlock* inner = addBlock(group, CBlock::DelegateArticle, QStringLiteral("Inner"), QRectF(0, 0, 1, 1));
    model.setContainer(group);
    QCOMPARE(rows(), (QList<QObject*>{inner}));
    // The magazine holds pages and is neither a page nor a group, so the model shows nothing
    // instead of listing the pages.
    model.setContainer(m_magazine);
    QCOMPARE(model.rowCount(), 0);
    // The group is deleted while the model shows it. The model has to drop its rows and forget the
    // container, or the next read would go to freed memory.
    model.setContainer(group);
    delete group;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.container(), nullptr);
}

// In editing a step that brings hundreds of items has their rows, and with them their views, come
// while the turn's budget of views lasts, shared with the content views made before in the turn,
// and the rest in the turns after, in the container's order; rows that go, go at once.
void EditorSceneTest::itemsModelBringsManyRowsAShareATurn()
{
    CPage page;
    CPageItemsModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Declared after the model and so destroyed before it. The setBudget(nullptr) further down
    // makes the model let go of it in time.
    CTurnBudget budget;
    model.setBudget(&budget);
    model.setContainer(&page);
    // Four content views made before in this turn.
    for (int i = 0; i < 4; ++i)
        QVERIFY(budget.allows());
    // The 100 blocks are added in one go, without returning to the event loop, so for the budget
    // they belong to the same turn as the four views counted above.
    QList<CBlock*> blocks;
    for (int i = 0; i < 100; ++i)
        blocks << addBlock(&page, CBlock::DelegateArticle, QString::number(i), QRectF(0, 0, 1, 1));
    // The four calls of allows() used up four places, so the rows of this turn are the remaining
    // kViews - 4. The loop after it checks that they are the first blocks and not an arbitrary
    // part.
    QCOMPARE(model.rowCount(), CTurnBudget::kViews - 4);
    for (int i = 0; i < model.rowCount(); ++i)
        QCOMPARE(model.get(i), blocks.at(i));
    // QTRY_COMPARE runs the event loop while it waits, which gives the model the turns it needs
    // for the rest. The order is compared again, since late rows could have been added in the
    // wrong place.
    QTRY_COMPARE(model.rowCount(), 100);
    for (int i = 0; i < model.rowCount(); ++i)
        QCOMPARE(model.get(i), blocks.at(i));
    // Taken from the end, 90 blocks in the same turn. takeChild() hands the block to the caller,
    // hence the delete.
    while (page.childCount() > 10)
        delete page.takeChild(page.childCount() - 1);
    // Compared without waiting: removals are not spread over turns, because a row left behind
    // would stand for a deleted block.
    QCOMPARE(model.rowCount(), 10);
    // Without a budget every row comes at once, as in play.
    model.setBudget(nullptr);
    for (int i = 0; i < 100; ++i)
        addBlock(&page, CBlock::DelegateArticle, QString::number(i), QRectF(0, 0, 1, 1));
    // The 10 rows that were left plus the 100 new ones, present before the event loop runs again.
    QCOMPARE(model.rowCount(), 110);
}

void EditorSceneTest::itemsModelFollowsManyMoves()
{
    CPage page;
    // Both groups belong to the page and are deleted with it. The two models are declared later
    // and so go first.
    auto* from = new CBlockGroup();
    auto* to = new CBlockGroup();
    QVERIFY(page.insertChild(from, -1));
    QVERIFY(page.insertChild(to, -1));
    for (int i = 0; i < 40; ++i)
        addBlock(from, CBlock::DelegateArticle, QString::number(i), QRectF(0, 0, 1, 1));
    CPageItemsModel fromModel;
    CPageItemsModel toModel;
    QAbstractItemModelTester fromTester(&fromModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester toTester(&toModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fromModel.setContainer(from);
    toModel.setContainer(to);
    // Compares a model with its container row by row. The number of rows is checked first, so
    // childAt() is not asked for a row the container lacks.
    const auto matches = [](const CPageItemsModel& model, const CBase* container) {
        if (model.rowCount() != container->childCount())
            return false;
        for (int i = 0; i < model.rowCount(); ++i) {
            if (model.get(i) != container->childAt(i))
                return false;
        }
        return true;
    };
    // Every other block moves, front first, as a multi-object move takes them.
    QSignalSpy paths(&fromModel, &QAbstractItemModel::dataChanged);
    // Each take shifts the rest down by one, so index i finds the original block 2 * i: block 0,
    // then 2 at index 1, then 4 at index 2, up to 38. The 20 even blocks move and the 20 odd ones
    // stay.
    for (int i = 0; i < 20; ++i)
        QVERIFY(to->insertChild(from->takeChild(i), -1));
    // The rows have to be right at once in both models, without waiting, although the change of
    // the paths is announced later.
    QVERIFY(matches(fromModel, from));
    QVERIFY(matches(toModel, to));
    // The new paths are announced once, from the first row that changed.
    QCOMPARE(paths.count(), 0);
    // The 20 removals changed paths 20 times over, yet one dataChanged follows, sent from the
    // event loop; the count of 0 just before shows that none was sent during the moves.
    QTRY_COMPARE(paths.count(), 1);
    // Block 1 is now row 0 with path number 0, so the changed range begins there. It ends at row
    // 19, the last of the 20 blocks that stayed.
    QCOMPARE(paths.last().at(0).toModelIndex().row(), 0);
    QCOMPARE(paths.last().at(1).toModelIndex().row(), 19);
    // The last one to the front, and a block from the middle to the end.
    QVERIFY(to->insertChild(to->takeChild(19), 0));
    // After the move before, block 38 is first and the others are shifted by one, so index 10
    // holds block 18. It goes to the end, and the path role of row 19 must then give its new path.
    QVERIFY(to->insertChild(to->takeChild(10), -1));
    QVERIFY(matches(toModel, to));
    QCOMPARE(toModel.data(toModel.index(19), CPageItemsModel::PathRole).toString(), to->childAt(19)->path());
}

// Three outcomes are coded in two columns: inside means a file in the media folder, a filled
// address means that this URL comes back unchanged, and false with an empty address means an empty
// URL.
void EditorSceneTest::mediaUrlStaysInMediaFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain name") << "image.png" << true << "";
    QTest::newRow("sub-folder") << "media/image.png" << true << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("parent folder") << "../image.png" << false << "";
    // Goes down one folder and up two, so it ends above the media folder although it starts with a
    // plain folder name. A check of the beginning of the name alone would let it through.
    QTest::newRow("nested parent") << "media/../../image.png" << false << "";
    QTest::newRow("absolute") << "/etc/passwd" << false << "";
    QTest::newRow("file url") << "file:///etc/passwd" << false << "";
    QTest::newRow("qrc") << "qrc:/qml/editor.qml" << false << "";
    // A backslash separates folders on Windows only. The name must be refused on the other
    // platforms too, so that a document acts the same everywhere.
    QTest::newRow("backslash") << "..\\image.png" << false << "";
    // The one kind of name outside the media folder that gives a URL. The script scheme in the
    // next row shows that not just any scheme is passed on.
    QTest::newRow("web address") << "https://example.com/a.png" << false << "https://example.com/a.png";
    QTest::newRow("script scheme") << "javascript:alert(1)" << false << "";
}

void EditorSceneTest::mediaUrlStaysInMediaFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    QFETCH(QString, address);
    // The scene helper is fetched from the context property that QML uses, so the test calls the
    // same object as the scene. The cast gives null if the name is missing or holds another type.
    auto* scene = qobject_cast<CSceneHelper*>(
        m_controller->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    QVERIFY(scene);
    const QUrl url = scene->mediaUrl(name);
    if (inside) {
        // A local file, inside the media folder, that still ends with the full name, so a
        // sub-folder is not lost on the way. The test creates neither file; the URL is made from
        // the name.
        QVERIFY(url.isLocalFile());
        QVERIFY(CAppPaths::isInside(m_project->mediaPath(), url.toLocalFile()));
        QVERIFY(url.toLocalFile().endsWith(name));
    } else if (!address.isEmpty()) {
        QCOMPARE(url, QUrl(address));
    } else {
        // The URL itself is the failure text, which shows what a refused name turned into.
        QVERIFY2(url.isEmpty(), qPrintable(url.toString()));
    }
}

void EditorSceneTest::systemColoursFollowDarkMode()
{
    auto* scene = qobject_cast<CSceneHelper*>(
        m_controller->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    QVERIFY(scene);
    // The colours belong to the shared magazine, so the old value is kept and set back at the end.
    const QString before = m_magazine->styleMagazine()->systemColors();
    // An entry is the name, the light colour and the dark colour, split by semicolons. "brand" is
    // red in light mode and green in dark mode.
    m_magazine->styleMagazine()->setSystemColors(QStringLiteral("brand;#ff0000;#00ff00"));
    // Both sides are compared as QColor, so the spelling of the returned string does not matter.
    // The literals in the checks after these two are compared as text, since they must come back
    // unchanged.
    QCOMPARE(QColor(scene->color(QStringLiteral("brand"), false)), QColor(Qt::red));
    QCOMPARE(QColor(scene->color(QStringLiteral("brand"), true)), QColor(Qt::green));
    // A colour value that is no system colour passes through with its alpha digits, and the dark
    // flag does not alter it.
    QCOMPARE(scene->color(QStringLiteral("#80112233"), true), QStringLiteral("#80112233"));
    // An unknown name and an empty one both give "transparent". QML can turn that into a colour,
    // while an unknown name would give a warning.
    QCOMPARE(scene->color(QStringLiteral("no such colour"), false), QStringLiteral("transparent"));
    QCOMPARE(scene->color(QString(), false), QStringLiteral("transparent"));

    QSignalSpy dark(scene, &CSceneHelper::darkModeChanged);
    // Dark mode is switched on and off again. The two signals counted below show one announcement
    // for each change, and the magazine is left in light mode for the other tests.
    m_magazine->darkModeActive(true, true);
    QVERIFY(scene->darkMode());
    m_magazine->darkModeActive(false, true);
    QVERIFY(!scene->darkMode());
    QCOMPARE(dark.count(), 2);
    m_magazine->styleMagazine()->setSystemColors(before);
}

void EditorSceneTest::sceneLoadsAndBindsEditor()
{
    QQuickItem* root = m_view->rootObject();
    QVERIFY(root);
    // A QML type with members of its own gets a meta-object on top of its C++ base. QQuickItem as
    // direct base means that the root is an Item with such members and not, say, a Rectangle.
    QCOMPARE(root->metaObject()->superClass(), &QQuickItem::staticMetaObject);
    // The window keeps this size for the tests that follow. The page at scale 0.4 still fits in
    // it.
    m_view->resize(1000, 640);
    // The window system may apply a resize later, so the width is waited for. The height comes
    // with the same change and is compared directly.
    QTRY_COMPARE(root->width(), 1000.0);
    QCOMPARE(root->height(), 640.0);

    // The scene announced itself and told the settings that the device is no phone.
    m_view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    QCOMPARE(m_view->status(), QQuickView::Ready);
    // Loading again destroyed the old root and the views under it, so pointers from before are
    // dead and have to be fetched anew.
    root = m_view->rootObject();
    QVERIFY(m_editor->callNames().contains(QStringLiteral("whenInitFinished")));
    QVERIFY(!m_editor->deviceSettings()->devicePhone());
    // The scene takes system 2 for a phone and 0 for none. Its handler runs inside the emitted
    // signal, so the flag can be read in the next line without waiting.
    m_editor->deviceSettings()->setDeviceOs(2);
    QVERIFY(m_editor->deviceSettings()->devicePhone());
    m_editor->deviceSettings()->setDeviceOs(0);
    QVERIFY(!m_editor->deviceSettings()->devicePhone());

    // Scripting of the live page is suspended while scripting is disabled or the editor is busy.
    QVERIFY(!m_controller->scriptingSuspended());
    m_editor->setBusy(true);
    QVERIFY(m_controller->scriptingSuspended());
    // Scripting is disabled while the editor is still busy, and then busy ends. Suspension must
    // hold through the change-over and end when both states are off, which a handler looking at
    // one of them alone would get wrong.
    m_editor->setScriptingDisabled(true);
    m_editor->setBusy(false);
    QVERIFY(m_controller->scriptingSuspended());
    m_editor->setScriptingDisabled(false);
    QVERIFY(!m_controller->scriptingSuspended());

    // The displayed page is drawn, with the master page's items over it.
    QVERIFY(itemViewOf(m_text));
    QVERIFY(itemViewOf(m_inner));
    QQuickItem* master = itemViewOf(m_masterNote);
    QVERIFY(master);
    // A negative z would put the item behind its parent and so below the page's own items. Item
    // and layer are added up, as either could carry it.
    QVERIFY(master->z() + master->parentItem()->z() >= 0);
    QQuickItem* masterLayer = findItem(root, QStringLiteral("masterItems"));
    QQuickItem* pageLayer = findItem(root, QStringLiteral("pageItems"));
    QVERIFY(masterLayer && pageLayer);
    const QList<QQuickItem*> layers = pageLayer->parentItem()->childItems();
    // Among siblings with equal z, Qt Quick draws the later child on top. If the master layer had
    // another parent, indexOf() would give -1 and the check would fail.
    QVERIFY(layers.indexOf(masterLayer) > layers.indexOf(pageLayer));

    // The page follows the editor's zoom.
    QQuickItem* livePage = findItem(root, QStringLiteral("livePage"));
    QVERIFY(livePage);
    // Mapping the rectangle to the scene includes the zoom: 1920 * 0.4 = 768 pixels, then 1920 *
    // 0.3 = 576. The item's own width would not show it.
    QCOMPARE(livePage->mapRectToScene(QRectF(0, 0, livePage->width(), livePage->height())).width(),
             1920 * 0.4);
    m_editor->setScale(0.3);
    QCOMPARE(livePage->mapRectToScene(QRectF(0, 0, livePage->width(), livePage->height())).width(),
             1920 * 0.3);
    // The drag and press tests count on this scale.
    m_editor->setScale(0.4);
}

void EditorSceneTest::selectionFrameFollowsItem_data()
{
    // An index into the list at the top of the test function. A data table is filled apart from
    // the test, so a number is simpler here than a pointer to the item.
    QTest::addColumn<int>("which");
    QTest::newRow("block on the page") << 0;
    QTest::newRow("block in a group") << 1;
    QTest::newRow("group") << 2;
    QTest::newRow("master page block") << 3;
}

void EditorSceneTest::selectionFrameFollowsItem()
{
    QFETCH(int, which);
    CPageItem* item = QList<CPageItem*>{m_text, m_inner, m_group, m_masterNote}.at(which);
    // The view must not have carried marks since the scene was loaded. A test placed before this
    // one that selects one of the four items would break the check below.
    QQuickItem* view = itemViewOf(item);
    QVERIFY(view);
    // An item never selected nor highlighted carries no marks: a page holds many of them.
    QVERIFY(!markOf(view, QStringLiteral("selectionFrame")));
    // The marks are made inside this call, so the frame can be looked up without waiting. They are
    // not removed on deselection but hidden, which is why the frame pointer can be used to the end
    // of the test.
    item->setIsSelected(true);
    QQuickItem* frame = markOf(view, QStringLiteral("selectionFrame"));
    QVERIFY(frame && frame->isVisible());
    // The frame surrounds the item.
    const QRectF frameRect = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    // The frame has to contain the item and be less than 4 pixels wider in all, so that it neither
    // covers the item nor stands away from it. Both are compared in window pixels, whatever the
    // zoom.
    const QRectF itemRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    QVERIFY(frameRect.contains(itemRect));
    QVERIFY(frameRect.width() < itemRect.width() + 4);
    // While the colour dialog picks from the screen, no marks are shown.
    m_editor->setShowBlocks(true);
    // The item is still selected, so what hides the frame here is the editor's state and not the
    // selection. Its return afterwards shows that the selection was kept.
    QVERIFY(!frame->isVisible());
    m_editor->setShowBlocks(false);
    QVERIFY(frame->isVisible());
    // Play mode shows the page as it runs.
    m_editor->setPlayMode(true);
    QVERIFY(!frame->isVisible());
    m_editor->setPlayMode(false);
    QVERIFY(frame->isVisible());
    item->setIsSelected(false);
    QVERIFY(!frame->isVisible());

    // Highlight states 1 and 2 have their own marks.
    QQuickItem* highlight = markOf(view, QStringLiteral("highlightFrame"));
    // Both marks lie in the same layer as the frame and can be found while hidden. Each state must
    // show its own mark and hide the other one.
    QQuickItem* shade = markOf(view, QStringLiteral("outsideShade"));
    QVERIFY(highlight && shade);
    item->setHighlightState(CPageItem::HighlightHighlighted);
    QVERIFY(highlight->isVisible() && !shade->isVisible());
    item->setHighlightState(CPageItem::HighlightOutside);
    QVERIFY(!highlight->isVisible() && shade->isVisible());
    // Set back, so the shared item carries no highlight into later tests.
    item->setHighlightState(CPageItem::HighlightNone);
    QVERIFY(!highlight->isVisible() && !shade->isVisible());
}

void EditorSceneTest::pressSelectsThroughEditor_data()
{
    QTest::addColumn<int>("which"); // -1: the page's background
    // Stored as int to keep to a plain type in the table; the test turns it back into
    // Qt::KeyboardModifiers.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("alreadySelected");
    QTest::addColumn<QString>("expected");
    QTest::newRow("press") << 0 << int(Qt::NoModifier) << false << "setSelectedPath";
    QTest::newRow("control press adds") << 0 << int(Qt::ControlModifier) << false << "addPathToSelection";
    // The same press as in the row above but with the block already selected, so the scene has to
    // ask the editor about the selection before it chooses the call.
    QTest::newRow("control press removes")
        << 0 << int(Qt::ControlModifier) << true << "removePathFromSelection";
    QTest::newRow("shift press adds") << 0 << int(Qt::ShiftModifier) << false << "addPathToSelection";
    // A plain press on a selected block must not replace the selection, since a drag of several
    // selected items starts with such a press. It makes the block current instead.
    QTest::newRow("press on selected makes it current")
        << 0 << int(Qt::NoModifier) << true << "setCurrentPath";
    QTest::newRow("block in a group") << 1 << int(Qt::NoModifier) << false << "setSelectedPath";
    // Here 2 stands for the master page's note, not 3 as in the frame and drag tests: this test's
    // list has no group in it.
    QTest::newRow("master page block") << 2 << int(Qt::NoModifier) << false << "setSelectedPath";
    QTest::newRow("page background") << -1 << int(Qt::NoModifier) << false << "setSelectedPath";
}

void EditorSceneTest::pressSelectsThroughEditor()
{
    QFETCH(int, which);
    QFETCH(int, modifiers);
    QFETCH(bool, alreadySelected);
    QFETCH(QString, expected);
    const CBase* target =
        which < 0 ? static_cast<CBase*>(m_page) : QList<CBase*>{m_text, m_inner, m_masterNote}.at(which);
    // The path is the argument the scene is expected to send. It is read before the click and
    // compared with the recorded argument afterwards.
    const QString path = target->path();
    m_editor->setSelectionForTest(alreadySelected ? QStringList{path} : QStringList());

    QPointF point;
    if (which < 0) {
        QQuickItem* page = findItem(m_view->rootObject(), QStringLiteral("livePage"));
        // The point (0.3, 0.45) of the page is empty: the text block ends at 0.1 + 0.2 = 0.3 of
        // the height and the video starts at 0.6. A block moved there would take the press
        // instead.
        point = page->mapToScene(QPointF(page->width() * 0.3, page->height() * 0.45));
    } else {
        point = centreOf(itemViewOf(target));
    }
    // Press and release at one point without a move between them, so no drag starts.
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers), point.toPoint());

    QStringList selectionCalls;
    QString argument;
    for (const Call& call : qAsConst(m_editor->calls)) {
        // These two calls go along with a press and say nothing about the selection. They are
        // skipped here, so the scene is free to make them or not.
        if (call.name != QLatin1String("abortDelayedSelection") &&
            call.name != QLatin1String("setHaveFocusedTextControls")) {
            selectionCalls.append(call.name);
            // value(0) gives an empty value for a call without arguments, where at(0) would stop
            // the program.
            argument = call.args.value(0).toString();
        }
    }
    // The whole list is compared, so a second selection call after the right one fails too.
    QCOMPARE(selectionCalls, QStringList{expected});
    QCOMPARE(argument, path);
    // A plain press geometry-edits nothing.
    QVERIFY(m_editor->itemEditor()->calls.isEmpty());
    m_editor->setSelectionForTest({});
}

void EditorSceneTest::dragMovesThroughItemEditor_data()
{
    QTest::addColumn<int>("which");
    // The drag distance in window pixels. The test turns it into fractions of the item's parent.
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("snaps");
    QTest::newRow("block on the page") << 0 << QPoint(30, 20) << false;
    QTest::newRow("block in a group") << 1 << QPoint(30, 20) << false;
    QTest::newRow("group") << 2 << QPoint(-25, -15) << false;
    QTest::newRow("master page block") << 3 << QPoint(-30, 25) << false;
    // The text block starts at 0.1 * 768 = 76.8 pixels from the page's left edge. A drag of -74
    // leaves it 2.8 pixels away, close enough to snap, so the scene must ask for -0.1 and not for
    // -74 / 768 = -0.096.
    QTest::newRow("snaps to the left edge") << 0 << QPoint(-74, 20) << true;
}

void EditorSceneTest::dragMovesThroughItemEditor()
{
    QFETCH(int, which);
    QFETCH(QPoint, move);
    QFETCH(bool, snaps);
    CPageItem* item = QList<CPageItem*>{m_text, m_inner, m_group, m_masterNote}.at(which);
    // Kept to show that the scene does not write to the document by itself.
    const QRectF geometryBefore(item->x(), item->y(), item->width(), item->height());
    QQuickItem* view = itemViewOf(item);
    QVERIFY(view);
    item->setIsSelected(true);
    QQuickItem* frame = markOf(view, QStringLiteral("selectionFrame"));
    QVERIFY(frame && frame->isVisible());

    // The frame's parent in window pixels, to turn the drag into fractions of it.
    const QRectF itemRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    // An item's window size divided by its fraction gives the parent's size. For the text block
    // this is 307.2 / 0.4 = 768. For the block in the group it is 153.6 / 0.5 = 307.2, so the same
    // 30 pixels are a larger fraction there.
    const QSizeF parentSize(itemRect.width() / item->width(), itemRect.height() / item->height());

    // A group is taken where none of its items lies.
    const QPointF grip = which == 2 ? QPointF(frame->width() * 0.85, frame->height() * 0.85)
                                    : QPointF(frame->width() / 2, frame->height() / 2);
    // The group is gripped at 0.85 of its frame and the others in the middle. Mouse positions are
    // whole pixels, and this rounding is one reason for the tolerance in the checks below.
    const QPoint start = frame->mapToScene(grip).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 6;
    // Six moves, as a hand would make them, so the scene gets several steps after the press. The
    // last one, with i equal to steps, lands exactly on start + move, and the release happens at
    // the same point.
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(m_view.get(), start + move * i / steps);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, start + move);
    // Deselected before the checks, because a failing check leaves the function and would pass a
    // selected item on to the next row.
    item->setIsSelected(false);

    // Geometry was written through the item editor only, as moves.
    const QList<Call> moves = itemEditorCalls(QStringLiteral("relativeMove"));
    QVERIFY(!moves.isEmpty());
    // Setting coordinates or a full geometry would also move an item, but it would not carry over
    // to several selected items as an offset does. Any other call fails here with its name as the
    // message.
    for (const Call& call : m_editor->itemEditor()->calls)
        QVERIFY2(call.name == QLatin1String("relativeMove") || call.name == QLatin1String("move"),
                 qPrintable(call.name));
    const QRectF geometryAfter(item->x(), item->y(), item->width(), item->height());
    QCOMPARE(geometryAfter, geometryBefore);

    // The editor leaves the item where it is, so the last step asks for the whole drag.
    const double rx = moves.last().args.at(0).toDouble();
    const double ry = moves.last().args.at(1).toDouble();
    // In the snapping row the offset must be the item's own x with the sign turned, -0.1, and no
    // rounded pixel value. The other rows allow 2 pixels, which is 2 / 768 = 0.0026 on the page.
    if (snaps) {
        QCOMPARE(rx, -item->x());
    } else {
        QVERIFY2(qAbs(rx - move.x() / parentSize.width()) < 2.0 / parentSize.width(),
                 qPrintable(QString::number(rx)));
    }
    // The vertical offset is checked in the snapping row too: a snap to the left edge must not
    // change it. 20 pixels on the page are 20 / 432 = 0.046.
    QVERIFY2(qAbs(ry - move.y() / parentSize.height()) < 2.0 / parentSize.height(),
             qPrintable(QString::number(ry)));
}

void EditorSceneTest::resizeHandleResizesThroughItemEditor()
{
    QQuickItem* view = itemViewOf(m_text);
    m_text->setIsSelected(true);
    // Searched inside the block's own frame, so that a handle of another item is not taken. The
    // block has to be selected first, since there are no marks before.
    QQuickItem* handle =
        findItem(markOf(view, QStringLiteral("selectionFrame")), QStringLiteral("resizeHandle"));
    QVERIFY(handle && handle->isVisible());
    const QRectF itemRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    // The page's width in window pixels, 768 at scale 0.4, to turn the 40 pixel drag into a
    // fraction.
    const double parentWidth = itemRect.width() / m_text->width();

    const QPoint start = centreOf(handle).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Ends at 4 * 10 = 40 and 4 * 5 = 20, the point where the button is released.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(m_view.get(), start + QPoint(10 * i, 5 * i));
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 20));
    m_text->setIsSelected(false);

    const QList<Call> resizes = itemEditorCalls(QStringLiteral("resize"));
    QVERIFY(!resizes.isEmpty());
    // Equal sizes mean that no other call was made: dragging the handle must not move the item as
    // well.
    QCOMPARE(resizes.size(), m_editor->itemEditor()->calls.size());
    const Call& last = resizes.last();
    // 40 / 768 = 0.052 is added to the old width of 0.4, so about 0.452 is expected, give or take
    // 2 pixels. For the height the test checks only that it grew.
    QVERIFY(qAbs(last.args.at(0).toDouble() - (m_text->width() + 40 / parentWidth)) < 2 / parentWidth);
    QVERIFY(last.args.at(1).toDouble() > m_text->height());
    // The top-left corner stays.
    QCOMPARE(last.args.at(2).toInt(), int(Qt::AlignLeft | Qt::AlignTop));
    // The document still has the width given in initTestCase(): the scene asked for a change and
    // made none itself.
    QCOMPARE(m_text->width(), 0.4);
}

void EditorSceneTest::userQmlSeesNoEditor()
{
    QQuickItem* view = itemViewOf(m_userBlock);
    QVERIFY(view);
    // The loader is part of the block's view and stays there. Its item property tells whether the
    // user QML is loaded at the moment.
    QQuickItem* loader = findItem(view, QStringLiteral("userQml"));
    QVERIFY(loader);
    // Waits, because the file may be loaded after the view was made.
    QTRY_VERIFY(loader->property("item").value<QObject*>());
    QObject* user = loader->property("item").value<QObject*>();
    // The context property "editor" is set for the whole engine, so a true value here means that
    // the view hides it from user QML by giving the name a null value. The same is checked for
    // "controller".
    QVERIFY(user->property("editorIsNull").toBool());
    QVERIFY(user->property("controllerIsNull").toBool());
    QCOMPARE(user->property("title").toString(), m_magazine->title());

    // With QML content disabled, user QML is not loaded.
    m_editor->setDisableQmlContent(true);
    // The loader pointer remains valid while its content goes. Enabling QML content again must
    // bring the item back without reloading the scene.
    QTRY_VERIFY(!loader->property("item").value<QObject*>());
    m_editor->setDisableQmlContent(false);
    QTRY_VERIFY(loader->property("item").value<QObject*>());
}

void EditorSceneTest::textIsDrawn()
{
    QQuickItem* view = itemViewOf(m_text);
    QVERIFY(view);
    QQuickItem* text = findItem(view, QStringLiteral("textContent"));
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), QStringLiteral("Hello scene"));
    // Rounded outwards to whole pixels, so the edges of the block are part of the counted area.
    const QRect rect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height())).toAlignedRect();

    auto darkPixels = [this, rect] {
        QImage grab = m_view->grabWindow();
        // Offscreen with the software scene graph, the window is grabbed through its screen.
        if (grab.isNull())
            grab = m_view->screen()->grabWindow(m_view->winId()).toImage();
        // -1 marks a grab that is missing or too small. It satisfies neither check below, so a
        // failed grab cannot pass for a picture without text.
        if (!grab.rect().contains(rect))
            return -1;
        int dark = 0;
        QSet<QRgb> colours;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor colour = grab.pixelColor(x, y);
                colours.insert(colour.rgb());
                // Lightness runs from 0 to 255. Below 100 the pixel is counted as part of a
                // letter, while the pale pixels of smoothed edges are not.
                if (colour.lightness() < 100)
                    ++dark;
            }
        }
        // An area of a single colour counts as 0 even if that colour is dark, so an all-black grab
        // is not taken for text.
        return colours.size() > 1 ? dark : 0;
    };
    const int withText = darkPixels();
    QVERIFY2(withText > 20, qPrintable(QString::number(withText)));
    // The pixels come from the text: without it the rectangle is plain.
    m_text->delegate()->QObject::setProperty("text", QString());
    m_editor->setPlayMode(true); // no placeholder for an empty text outside editing
    // Empty text in play mode must leave a plain area. This shows that the dark pixels counted
    // before came from the text and not from a border or a neighbour.
    QCOMPARE(darkPixels(), 0);
    m_editor->setPlayMode(false);
    // Later tests look for this text in the snapshot and in the separate page view.
    m_text->delegate()->QObject::setProperty("text", QStringLiteral("Hello scene"));
}

void EditorSceneTest::structureChangesReachTheView()
{
    CBlock* added =
        addBlock(m_page, CBlock::DelegatePdf, QStringLiteral("Added"), QRectF(0.4, 0.4, 0.2, 0.2));
    QVERIFY(added);
    // Found without waiting: in editing the view of a single new item is made in the same turn.
    QQuickItem* view = itemViewOf(added);
    QVERIFY(view);
    // The block has no content, so the view shows a label with the name of its kind instead.
    QQuickItem* label = findItem(view, QStringLiteral("placeholderLabel"));
    QVERIFY(label);
    QCOMPARE(label->property("text").toString(), added->typeStrHuman());

    // Moved into the group: drawn inside it, at the group's scale.
    QVERIFY(m_group->insertChild(m_page->takeChild(added->row()), -1));
    QTRY_VERIFY(itemViewOf(added));
    // The view from before belonged to the page's list and is replaced by one in the group, so the
    // old pointer must not be used any more.
    view = itemViewOf(added);
    QQuickItem* groupView = itemViewOf(m_group);
    QVERIFY(groupView->isAncestorOf(view));
    // The geometry is still 0.2 wide, but the fraction now counts against the group: the view
    // becomes narrower without a change to the block itself.
    QCOMPARE(view->width(), groupView->width() * 0.2);

    // A kind change gives the new kind's view.
    added->setDelegateType(CBlock::DelegateArticle);
    // Looks the view up on each try, since a change of kind may replace the view or just its
    // content.
    QTRY_VERIFY(findItem(itemViewOf(added), QStringLiteral("textContent")));

    // The name is built before the delete, because the id cannot be read from a deleted block.
    const QString name = QStringLiteral("pageItem_%1").arg(added->id());
    delete added;
    QTRY_VERIFY(!findItem(m_view->rootObject(), name));
}

void EditorSceneTest::snapshotShowsBlockAlone()
{
    QQuickItem* root = m_view->rootObject();
    QQuickItem* source = itemViewOf(m_text);
    // The layer with the page's items and the snapshot loader lie side by side in the scene: one
    // is hidden while the other shows the block.
    QQuickItem* pageItems = findItem(root, QStringLiteral("pageItems"));
    QQuickItem* snapshot = findItem(root, QStringLiteral("snapshot"));
    QVERIFY(source && pageItems && snapshot);
    QVERIFY(pageItems->isVisible());

    m_text->takeSnapshot(true);
    // The page's items are hidden in the same call, whereas the snapshot's item may come later and
    // is waited for.
    QVERIFY(!pageItems->isVisible());
    QTRY_VERIFY(snapshot->property("item").value<QObject*>());
    auto* shown = qobject_cast<QQuickItem*>(snapshot->property("item").value<QObject*>());
    QVERIFY(shown);
    // Same size as the view on the page, so the picture has the block's real proportions and text
    // size.
    QCOMPARE(shown->size(), source->size());
    QQuickItem* page = findItem(root, QStringLiteral("livePage"));
    // Measured in the page's own units, so the tolerance of 1 does not depend on the zoom. The
    // snapshot stands in the middle of the page and not where the block lies.
    const QPointF centre = shown->mapToItem(page, QPointF(shown->width() / 2, shown->height() / 2));
    QVERIFY(qAbs(centre.x() - page->width() / 2) < 1 && qAbs(centre.y() - page->height() / 2) < 1);
    QQuickItem* text = findItem(shown, QStringLiteral("textContent"));
    QVERIFY(text && text->property("text").toString() == QStringLiteral("Hello scene"));
    // The snapshot shows no editing marks.
    m_text->setIsSelected(true);
    // Marks may be missing altogether or be there and hidden; both are right. Selecting the block
    // while its snapshot is shown is what could bring them out.
    const QQuickItem* snapshotFrame = markOf(shown, QStringLiteral("selectionFrame"));
    QVERIFY(!snapshotFrame || !snapshotFrame->isVisible());
    m_text->setIsSelected(false);

    m_text->takeSnapshot(false);
    // The page comes back at once. The loader drops its item later, which must happen, or the copy
    // would go on following the block.
    QVERIFY(pageItems->isVisible());
    QTRY_VERIFY(!snapshot->property("item").value<QObject*>());
}

// The player's scene shows pages with the same view and has no "editor": the view must not
// reach for it.
void EditorSceneTest::pageViewRunsWithoutEditor()
{
    QQmlEngine* engine = m_controller->qmlEngine();
    // A child context in which "editor" is null. It hides the fake from this one component and
    // leaves the root context, which the editor's scene uses, as it is.
    QQmlContext context(engine->rootContext());
    context.setContextProperty(QStringLiteral("editor"), QVariant::fromValue<QObject*>(nullptr));
    QQmlComponent component(engine);
    // The component gets a URL ending in .qml, so a warning from it names a .qml file and is
    // picked up by the message handler.
    component.setData("import QtQuick 2.15\n"
                      "import \"qrc:/qml/views\"\n"
                      "PageView { width: 640; height: 360; page: scene.currentPage }\n",
                      QUrl(QStringLiteral("qrc:/qml/player-test.qml")));
    // Declared after the context and the component, so the object is destroyed before the two it
    // depends on.
    std::unique_ptr<QObject> object(component.create(&context));
    // On failure errorString() tells which import or property was at fault, which a null pointer
    // would not.
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* page = qobject_cast<QQuickItem*>(object.get());
    QVERIFY(page);
    QVERIFY(!page->property("editing").toBool());
    // Outside editing the views come after the page's first frame.
    const auto textView = [&] {
        return findItem(findItem(page, QStringLiteral("pageItem_%1").arg(m_text->id())), QStringLiteral("textContent"));
    };
    // The first wait is for the view, the later one for its text. The lookup is repeated on each
    // try because the items do not exist at first.
    QTRY_VERIFY(textView());
    QQuickItem* text = textView();
    // The view stands before its loader hands it the item's values.
    QTRY_COMPARE(text->property("text").toString(), QStringLiteral("Hello scene"));
    // The master page's note is shown in the player's view as well, so it does not depend on the
    // editor's scene.
    QVERIFY(findItem(page, QStringLiteral("pageItem_%1").arg(m_masterNote->id())));
    // Outside editing no marks show, also for a selected item.
    m_text->setIsSelected(true);
    const QQuickItem* frame =
        markOf(findItem(page, QStringLiteral("pageItem_%1").arg(m_text->id())), QStringLiteral("selectionFrame"));
    // The selection is stored in the document, so this view learns of it too. As it is not
    // editing, it has to make no frame or keep it hidden.
    QVERIFY(!frame || !frame->isVisible());
    m_text->setIsSelected(false);
}

// Gallery images and videos come from the map points' files, inside the media folder; the
// gallery shows the image its content's index names, also when that index changes later.
void EditorSceneTest::mediaContentFollowsDocument()
{
    for (const QString& name : {QStringLiteral("first.png"), QStringLiteral("second.png")}) {
        // Real image files of 8 by 8 pixels, so loading them gives no warning that would fail the
        // test.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(CAppPaths::resolveIn(m_project->mediaPath(), name)));
    }
    auto* scene = qobject_cast<CSceneHelper*>(
        m_controller->qmlEngine()->rootContext()->contextProperty(QStringLiteral("scene")).value<QObject*>());
    CGenericMapModel* points = m_inner->processor()->mapModel();
    // A map point without a position or texts; for a gallery the file name in the last argument is
    // what counts. The row of a point is its index in the gallery.
    points->addData(0, 0, QString(), QString(), QStringLiteral("first.png"));
    points->addData(0, 0, QString(), QString(), QStringLiteral("second.png"));
    // The gallery's current image is the one named "galleryImage".
    const auto shown = [this] {
        // "none:" stands for a missing image item. It differs from an empty URL, so the check for
        // "shows nothing" cannot pass merely because the item is not there yet.
        QQuickItem* image = findItem(itemViewOf(m_inner), QStringLiteral("galleryImage"));
        return image ? image->property("source").toUrl() : QUrl(QStringLiteral("none:"));
    };
    // The pictures are smaller than the block: read whole, and kept.
    QTRY_COMPARE(shown(), scene->pictureUrl(QStringLiteral("first.png"), true, QSize()));
    // From row 0 to row 1 while the gallery is shown. The view has to follow the property and not
    // just read it once.
    m_inner->delegate()->QObject::setProperty("itemIndex", 1);
    QTRY_COMPARE(shown(), scene->pictureUrl(QStringLiteral("second.png"), true, QSize()));
    // A name that leaves the media folder shows nothing.
    points->setItemFile(1, QStringLiteral("../second.png"));
    // Point 1 is the one shown, since itemIndex is still 1. The image item stays and its source
    // becomes empty, although the folder above might hold a file of that name.
    QTRY_COMPARE(shown(), QUrl());
    points->clearModel();
    // Without points the gallery falls back to its placeholder. The index is then set back to 0,
    // its value before the test, for the tests that use this block later.
    QTRY_VERIFY(findItem(itemViewOf(m_inner), QStringLiteral("placeholder")));
    m_inner->delegate()->QObject::setProperty("itemIndex", 0);

    CBlock* video =
        addBlock(m_page, CBlock::DelegateVideo, QStringLiteral("Clip"), QRectF(0.5, 0.7, 0.2, 0.2));
    // A video block without a file shows the placeholder at once. When the point with its file is
    // added, the output item takes its place; no such file is created here, so no playback is
    // checked.
    QVERIFY(findItem(itemViewOf(video), QStringLiteral("placeholder")));
    video->processor()->mapModel()->addData(0, 0, QString(), QString(), QStringLiteral("clip.mp4"));
    QTRY_VERIFY(findItem(itemViewOf(video), QStringLiteral("videoOutput")));
    delete video;
}

// A selected diorama's pins get the editor's handles; a drag ends in one move of the point, in
// fractions of the block, through the map-points editor.
void EditorSceneTest::pinHandleDragMovesPointOnce()
{
    CBlock* diorama =
        addBlock(m_page, CBlock::DelegateDiorama, QStringLiteral("Diorama"), QRectF(0.1, 0.5, 0.4, 0.4));
    QVERIFY(diorama);
    // One pin with id 0 at a quarter of the width and half of the height. The id is part of the
    // handle's name, pinHandle_0.
    diorama->processor()->mapModel()->addData(0.25, 0.5, QStringLiteral("A"), QStringLiteral("Alpha"), QString());
    QTRY_VERIFY(itemViewOf(diorama));
    // The handles belong to editing a selected block, so they must not exist before the selection.
    QVERIFY(!findItem(itemViewOf(diorama), QStringLiteral("pinHandle_0")));
    diorama->setIsSelected(true);
    QTRY_VERIFY(findItem(itemViewOf(diorama), QStringLiteral("pinHandle_0")));
    QQuickItem* handle = findItem(itemViewOf(diorama), QStringLiteral("pinHandle_0"));
    QQuickItem* view = itemViewOf(diorama);
    // The block in window pixels: 0.4 * 768 = 307.2 wide and 0.4 * 432 = 172.8 high. The end of
    // the drag, at 0.75 and 0.25 of it, lies about 154 pixels to the right and 43 up.
    const QRectF blockRect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    const QPoint start = centreOf(handle).toPoint();
    const QPoint end = (blockRect.topLeft() + QPointF(blockRect.width() * 0.75, blockRect.height() * 0.25)).toPoint();
    QTest::mousePress(m_view.get(), Qt::LeftButton, Qt::NoModifier, start);
    // Six steps, although just one move of the point is expected: the scene has to save the call
    // for the release, or one drag would become several commands.
    for (int i = 1; i <= 6; ++i)
        QTest::mouseMove(m_view.get(), start + (end - start) * i / 6);
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, Qt::NoModifier, end);
    const QList<Call> calls = m_editor->pointsEditor()->calls;
    QCOMPARE(calls.size(), 1);
    // The point is addressed by the block's path and its own id, 0 for the first one.
    QCOMPARE(calls.first().args.at(0).toString(), diorama->path());
    QCOMPARE(calls.first().args.at(1).toInt(), 0);
    // The tolerance of 0.05 is about 15 pixels across and 9 down. It covers rounding and an offset
    // between the pointer and the pin.
    QVERIFY(qAbs(calls.first().args.at(2).toDouble() - 0.75) < 0.05);
    QVERIFY(qAbs(calls.first().args.at(3).toDouble() - 0.25) < 0.05);
    // Nothing moved the point itself: the handle goes back to it.
    QTRY_VERIFY(qAbs(centreOf(handle).x() - (blockRect.left() + blockRect.width() * 0.25)) < 2);
    // No selection move was made by the drag on the handle.
    QVERIFY(itemEditorCalls(QStringLiteral("relativeMove")).isEmpty());
    // Deselected before the delete, so the shared document is left without this block and without
    // a selected item.
    diorama->setIsSelected(false);
    delete diorama;
}

// Files dropped on a gallery reach the editor as the dropped URLs themselves, in order.
void EditorSceneTest::twoUrlDropOnGallery()
{
    QQuickItem* gallery = itemViewOf(m_inner);
    QVERIFY(gallery);
    const QPoint point = centreOf(gallery).toPoint();
    // The names hold a comma, a space and a letter outside ASCII, given as UTF-8 bytes. Joining
    // the URLs into one text and splitting it again would break them.
    const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/tmp/a,b.png")),
                           QUrl::fromLocalFile(QString::fromUtf8("/tmp/caf\xC3\xA9 1.jpg"))};
    QMimeData data;
    data.setUrls(urls);
    // Qt Quick picks the receiving item while the drag enters and moves, so a drop without these
    // two events would reach nobody. The mime data lives on the stack and outlasts all three
    // events.
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &move);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view.get(), &drop);
    // Only the drops on a block are counted, as the scene may make other calls, such as asking for
    // the accepted file types.
    QList<Call> drops;
    for (const Call& call : qAsConst(m_editor->calls))
        if (call.name == QLatin1String("addDragFilesBlock"))
            drops << call;
    QCOMPARE(drops.size(), 1);
    QCOMPARE(drops.first().args.at(0).value<QList<QUrl>>(), urls);
    // The kind and the path tell the editor which block gets the files. The path is sent as a
    // list, here with one entry.
    QCOMPARE(drops.first().args.at(1).toInt(), int(CBlock::DelegateGallery));
    QCOMPARE(drops.first().args.at(2).toStringList(), QStringList{m_inner->path()});
}

// In play an item of the shown page, a block of the page or of a group, is saved as an image of
// its view, which the page's layers make.
void EditorSceneTest::shownItemIsSavedAsImage()
{
    // The view and the controller both have to be in play: the fake tells the scene, the app mode
    // tells the controller. Both are set back at the end.
    m_editor->setPlayMode(true);
    m_controller->setAppMode(CContentController::EditorPlay);
    // A script action that is not allowed is reported through this signal. The count of 0 at the
    // end rules out a refusal that was passed over in silence.
    QSignalSpy refused(m_project->scriptEngine(), &CScriptEngine::actionRefused);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // One block of the page and one in a group, since their views lie in different layers.
    for (CBlock* block : {m_text, m_inner}) {
        // Changing the mode may rebuild the views, and in play they can come later. An image of a
        // view without a width would be empty.
        QTRY_VERIFY(itemViewOf(block) && itemViewOf(block)->width() > 0);
        const QString name = QStringLiteral("item%1").arg(block->id());
        const QString path = documents + QLatin1Char('/') + name + QStringLiteral(".png");
        // A file left by an earlier run would satisfy the size check below without anything having
        // been saved.
        QFile::remove(path);
        // Called by name, as a script would. The call returns false if there is no such method
        // taking a QString, and the test stops here instead of waiting for a file.
        QVERIFY(QMetaObject::invokeMethod(block->scriptAdaptor(), "actionSaveAsImage", Q_ARG(QString, name)));
        // The picture is written later, so the size is read from a new QFileInfo on each try. A
        // missing file counts as 0 bytes.
        QTRY_VERIFY2(QFileInfo(path).size() > 0, qPrintable(block->title()));
        QVERIFY(!QImage(path).isNull());
        QFile::remove(path);
    }
    QCOMPARE(refused.count(), 0);
    m_controller->setAppMode(CContentController::Editor);
    m_editor->setPlayMode(false);
}

// While editing the live view changes its page at once; in play with the project's page
// animation, which runs out and leaves the new page shown.
void EditorSceneTest::pageChangesAnimateOnlyInPlay_data()
{
    QTest::addColumn<bool>("play");

    QTest::newRow("while editing the page changes at once") << false;
    QTest::newRow("in play the page changes with its animation") << true;
}

void EditorSceneTest::pageChangesAnimateOnlyInPlay()
{
    QFETCH(bool, play);

    // Becomes number 2, after the master page and page 1. It belongs to the magazine until it is
    // deleted at the end.
    auto* second = new CPage(QStringLiteral("Page 2"));
    QVERIFY(m_magazine->insertChild(second, -1));
    // Long enough for the animation to be seen running right after the change, and short enough to
    // end well within the waiting time.
    m_magazine->styleMagazine()->setProperty("pageChangingDuration", 300);
    m_editor->setPlayMode(play);
    QQuickItem* changer = findItem(m_view->rootObject(), QStringLiteral("pageChanger"));
    QVERIFY(changer);
    m_controller->setCurrentPageNumber(2, true);
    // Read in the same turn as the change. While editing, the changer must not even start; in play
    // it must be running already.
    QCOMPARE(changer->property("running").toBool(), play);
    QTRY_VERIFY(!changer->property("running").toBool());
    // Whether the page was changed at once or by an animation that ran out, the new page has to be
    // the one shown.
    QCOMPARE(changer->property("shownPage").value<QObject*>(), static_cast<QObject*>(second));

    // Leaves the second page before it is deleted, and asks for no animation, so page 1 can be
    // checked below without waiting.
    m_controller->setCurrentPageNumber(1, false);
    m_editor->setPlayMode(false);
    delete second;
    QCOMPARE(changer->property("shownPage").value<QObject*>(), static_cast<QObject*>(m_page));
}

int main(int argc, char** argv)
{
    // Set before the application and the first window exist, because Qt Quick picks its renderer
    // when the first window needs one. The software renderer lets the tests draw on machines
    // without a graphics card.
    qputenv("QT_QUICK_BACKEND", "software");
    // Made before the test object, so it is also destroyed after it. initTestCase() hands it to
    // the controller as qApp.
    QApplication app(argc, argv);
    EditorSceneTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorscene.moc"
