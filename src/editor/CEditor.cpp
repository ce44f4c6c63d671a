#include "CEditor.h"

#include "ui_CEditor.h"

#include "CAppPaths.h"
#include "CAuthorizationItem.h"
#include "CCacheFonts.h"
#include "CCatalogueIconLoader.h"
#include "CContentController.h"
#include "CDeviceList.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CStartupTimer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUndoStack>
#include <QUndoView>

namespace {

// The folders searched for installed fonts: the subfolders of the system font folder, the
// platform's font locations, the user's and the machine's font folders; repeats dropped.
QStringList systemFontFolders()
{
    QStringList folders;
    const QDir systemFonts(QStringLiteral("/System/Library/Fonts"));
    const QStringList subfolders = systemFonts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : subfolders)
        folders << systemFonts.filePath(name);
    folders << QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders << QStringLiteral("/Users/") + QFileInfo(QDir::homePath()).fileName() + QStringLiteral("/Library/Fonts");
    folders << QStringLiteral("/Library/Fonts") << QStringLiteral("/Network/Library/Fonts");
    folders.removeDuplicates();
    return folders;
}

} // namespace

CEditor::CEditor(QWidget* parent) : QMainWindow(parent)
{
    // The form's icons and the device list come from the designer resources.
    CCatalogueIconLoader::ensureResources();

    // The collaborators the window owns, and its initial state.
    // network exporter (CNetworkExporter, parent the window): added with the local-network preview work
    ui = new Ui::CEditor;
    m_undoStack = new QUndoStack(this);
    // binding processor (CBindingProcessor, parent the window): added with the inspector framework
    // editor data processor (CEditorDataProcessor, parent and widget the window): added with the import work
    // editable content model (CEditorContentModel, editable): added with the content tree work
    // content-tree menu (CContentTreeMenu): added with the content tree work
    CContentController* controller = CContentController::m_instance;
    m_project = controller->project();
    m_magazine = m_project->magazine();
    m_cacheController = controller->cacheController();
    m_componentsPath = CAppPaths::resourcesPath() + QStringLiteral("components/");
    m_delayedSelectionTimer = new QTimer(this);
    // device-preview settings (CEditorProperties, the "properties" property): added with the device-preview settings
    // item editor (CPageItemEditor, the "pageItemEditor" property): added with the live-view geometry editor
    m_snapshotLabel = new QLabel(this);
    // The still image is laid over the live view only while a colour is picked from the screen.
    m_snapshotLabel->hide();
    m_currentBase = m_magazine;

    // IEditor::instance and CEditorUtils::mainWindow: added with the editor services
    // object importer module (CObjectImporterModule): added with the object importer
    // map-points model (CMapModelEditor, the "mapModelEditor" property): added with the map-points model
    // connection of the map-points model's execCommand to execCommand: added with the map-points model

    ui->setupUi(this);
    if (CStartupTimer* timer = CStartupTimer::instance())
        timer->checkpoint(QStringLiteral("Editor form constructed"));

    startFontCache();

    // device-preview settings plugged into the magazine as "editorProperties": added with the device-preview settings

    ui->frameNavigation->setWindowTitle(tr("Content tree"));
    ui->presentationFrame->setWindowTitle(tr("Presentation View"));
    ui->errorStatus->hide();
    ui->fixErrorButton->hide();

    // content model given the project, ids rebuilt: added with the content tree work
    // connection of fixErrorButton to the content model's fixIntegrity: added with the content tree work

    constructUndoView();
    m_undoStack->setUndoLimit(100);
    // CEditorBinder::editor: added with the inspector framework

    // orientation group (setupOrientationUi): added with the device preview and orientation work
    ui->buttonOpenWidgets->setMenu(ui->menuWidgets);
    ui->buttonOpenWidgets->setDefaultAction(ui->menuWidgets->actions().constFirst());
    ui->buttonOpenWidgets->setText(tr("Widgets"));

    // connection of the orientation group to whenOrientationChanged: added with the device preview and orientation work
    // connection of the item editor's execCommand to execCommand: added with the live-view geometry editor
    // connection of the content model's execCommand to execCommand: added with the content tree work
    // connection of the content model's emitItemAdded to whenCopiedItemAdded: added with the copy and paste work
    // connection of the undo stack's cleanChanged to updateCaption: added with the caption work
    // connection of the undo stack's indexChanged to doAutosave: added with the autosave work
    // connection of the undo stack's indexChanged to makeUndoSelection: added with the command entry work
    // connection of splitter's splitterMoved to splitterMoved: added with the panels work
    // connection of splitterActions' splitterMoved to splitterActionsMoved: added with the panels work
    // connection of the undo stack's indexChanged to the content model's checkIntegrity: added with the content tree work
    // connection of the scripting engine's loopDetected to the "Loop detected" warning: added with the warnings work

    m_importProgressDialog = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_importProgressDialog->cancel();
    m_importProgressDialog->setWindowModality(Qt::ApplicationModal);
    // connection of the import progress dialog's canceled to the data processor's stop: added with the import work
    // import progress dialog handed to the data processor: added with the import work

    m_cacheProgressDialog = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_cacheProgressDialog->cancel();
    m_cacheProgressDialog->setWindowModality(Qt::ApplicationModal);
    m_cacheProgressDialog->setAutoClose(false);
    m_cacheProgressDialog->setAutoReset(false);

    // connection of the data processor's execCommand to execCommand: added with the import work
    // connection of the data processor's projectFileFound to the object importer: added with the import work
    // connection of the data processor's videoFound to whenDndVideoFinded: added with the import work
    // connection of the data processor's groupDialog to groupDialogActive: added with the import work
    // connection of the data processor's busyChanged to onDataProcessorBusyChanged: added with the import work
    // connection of the cache controller's totalPosChanged to setProgressDialogValue: added with the progress work
    // connection of the cache controller's totalSizeChanged to setTotalCacheSize: added with the progress work
    // connection of dndWidget's addFiles to the data processor's processAddFiles: added with the import work
    // connection of dndWidget's addDragNDropData to processDragNDropData (direct): added with the import work
    // connection of addDragAndDropFiles to the data processor's processAddFiles: added with the import work
    // connection of addDragAndDropFilesBlock to the data processor's addFiles: added with the import work

    // content tree font and model shown in contentsTree: added with the content tree work

    // connection of the content model's modelAboutToBeReset to whenModelResetBegin: added with the model reset work
    // connection of the content model's wantMoveRows to moveItems: added with the move work
    // connection of contentsTree's unselect to selectOpenedPage: added with the selection work
    // connection of contentsTree's openPage to openPage: added with the selection work
    // connection of the content model's rowsAboutToBeRemoved to delayedSelectOpenedPage: added with the selection work
    // connection of the controller's currentPathChanged to onControllerCurrentPathChanged: added with the selection work
    // connection of the controller's pageChangingInProgressChanged to onPageChangingInProgressChanged: added with the selection work
    initTypes();
    // connection of currentBaseChanged to updateContentMenuActions: added with the action enabling work
    // connection of copiedStyleChanged to updateContentMenuActions: added with the action enabling work
    // connection of selectedPathsChanged to updateContentMenuActions: added with the action enabling work
    // connection of currentBaseChanged to reconnectAndUpdateActionsNumber: added with the action enabling work

    m_inspectors.clear();
    m_delayedSelectionTimer->setSingleShot(true);
    m_delayedSelectionTimer->setInterval(0);
    // connection of the delayed-selection timer's timeout to whenDelayedSelectionTriggered: added with the selection work
    // connection of the cache controller's currentOperationChanged to whenCacheControllerOperationChanged: added with the progress work
    // connection of the magazine's widthChanged to whenMagazineGeometryChanged: added with the orientation work
    // connection of the magazine's heightChanged to whenMagazineGeometryChanged: added with the orientation work
    // connection of the magazine's allowOrientationChanged to whenAllowOrientationChanged: added with the orientation work
    connect(this, &CEditor::scaleChanged, m_magazine, &CMagazine::setScale);
    // connection of the content model's modelReset to whenModelResetEnd: added with the model reset work
    // connection of contentsTree's selection model to whenContentSelectionChanged: added with the selection work
    // connection of selectedPathsChanged to whenSelectionChanged: added with the selection work
    // connection of highlightedPathsChanged to onHighlightedPathChanged: added with the highlight work
    // connection of showBlocksChanged to onShowBlocksChanged: added with the highlight work

    ui->scrollAreaWidgetQuick->setMinimumWidth(0);
    ui->scrollAreaWidgetQuick->setMinimumHeight(0);

    // updateCaption(): added with the caption work
    // updateContentMenuActions(): added with the action enabling work
    installEvents();

    // 10 ms single shots to the import collection's "load()" and to "fitToPage()": added with those slots

    // connection of currentBaseChanged to the binding processor: added with the inspector framework
    // connection of currentPagesContainerChanged to the binding processor: added with the inspector framework
    // connection of currentPageChanged to the binding processor: added with the inspector framework
    // connection of currentPageChanged to whenCurrentPageChanged: added with the selection work
    // connection of selectedPageItemPathsChanged to the item editor's setItemPaths: added with the live-view geometry editor
    // connection of playModeChanged to whenPlayModeChanged: added with the play mode work

    // bindings of spinBoxScale and actionMobile_compatible to the device-preview settings: added with the device-preview settings

    // 0 ms single shot to "startInspector()": added with the panels work

    QSettings settings;
    if (!settings.value(QStringLiteral("firstRun"), false).toBool()) {
        settings.setValue(QStringLiteral("firstRun"), true);
        // 500 ms single shot to "showTemplatesWizard()": added with the new-project wizard
    }

    // connection of the device-preview settings' scaleChanged to applyScale: added with the scale work
    m_authorizationItem = new CAuthorizationItem(nullptr);
    // connection of the account item's loginChanged to the network exporter: added with the local-network preview work
    // cloud account dialog (CAuthorizationWeb) with the account item: added with the cloud account work

    ui->frameActionsTable->hide();
    ui->frameQmlEditor->hide();
    ui->buttonQmlExpand->hide();
    ui->checkBoxActionShowAll->hide();
    ui->menuWindowsVideoBackend->setEnabled(false);

    ui->splitter->setStyleSheet(QStringLiteral("QSplitter#splitter::handle {background-color: #222;}"));
    ui->splitter->setHandleWidth(4);
    ui->progressBarPreview->hide();

    // connection of the network exporter's foundNewDevice to addNewDeviceAction: added with the local-network preview work
    // connection of the network exporter's deviceDeleted to deleteDeviceAction: added with the local-network preview work
    // connection of the network exporter's progressUpdate to progressBarPreview: added with the local-network preview work
    // connection of the network exporter's uploadStarted to progressBarPreview's show: added with the local-network preview work
    // connection of the network exporter's uploadEnded to progressBarPreview's hide: added with the local-network preview work
    // connection of addedDeviceAction to the network exporter's addDeviceAction: added with the local-network preview work
    // connection of the magazine's targetDeviceChanged to setDeviceProperties: added with the device choice work

    m_magazine->setMagazineLoaded(true);

    for (int kind = CBlock::DelegateArticle; kind <= CBlock::DelegatePurchase; ++kind)
        m_defaultBlocks.append(new CBlock(CBlock::DelegateEnum(kind), nullptr, nullptr));
}

CEditor::~CEditor()
{
    m_undoStack->disconnect();
    for (const QPointer<QWidget>& panel : qAsConst(m_inspectors))
        delete panel.data();
    m_inspectors.clear();
    delete ui;
    ui = nullptr;
    qDeleteAll(m_defaultBlocks);
    m_defaultBlocks.clear();
    delete m_authorizationItem;
}

void CEditor::initTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // "BlockEditor" 1.0 (CPageItemEditor): registered with the live-view geometry editor
    // "CEditorProperties" 1.0 (CEditorProperties): registered with the device-preview settings
    CIntrospection::registerMetaTypes();
}

void CEditor::setViewer(QQuickView* view)
{
    m_view = view;
    m_view->setObjectName(QStringLiteral("QuickView"));
    // CEditorUtils::view: added with the editor utilities
    m_viewContainer = QWidget::createWindowContainer(view);
    // The scroll area deletes its former content widget when it takes the container.
    ui->scrollAreaQuick->setWidget(m_viewContainer);
    ui->scrollAreaWidgetQuick = nullptr;
    m_viewContainer->show();
    // input event filter (CEditorEventsFilter) with the pointers model: added with the input filter
    // inspector panel through CInspectorFactory: added with the inspector work
    // filter installed on the view, the window, contentsTree and the inspector: added with the input filter
    // connections of the filter's signals to the editor's slots: added with the input filter
    // fitToPage() when the view's root object changes width or height: added with the scale work
}

void CEditor::installEvents()
{
    // file commands: added with the action wiring
    // tool-button menus: added with the action wiring
    // recent-file actions: added with the action wiring
    // undo and redo actions of the undo stack: added with the action wiring
    // item commands and their content-tree menu twins: added with the action wiring
    // the content tree menu's Convert entries: added with the action wiring
    // video format compatibility: added with the action wiring
    // video backend: added with the action wiring
    // update check: added with the action wiring
    // reset settings: added with the action wiring
    // single-thread rendering: added with the action wiring
    // actionSelect to the drop zone's file dialog: added with the action wiring
    // structure commands: added with the action wiring
    // menuWidgets style: added with the action wiring
    // widget kinds: added with the action wiring
    // scripting: added with the action wiring
    // styles and user styles: added with the action wiring
    // align: added with the action wiring
    // arrange: added with the action wiring
    // panel toggles: added with the action wiring
    // suspending scripting: added with the action wiring
    // buttonQmlExpand: added with the action wiring
    setupDeviceMenu();
    // zoom: added with the action wiring
    // settings-backed view toggles: added with the action wiring
    // orientation: added with the action wiring
    // help: added with the action wiring
}

void CEditor::setupDeviceMenu()
{
    const CDeviceList list = CDeviceList::load();
    m_deviceList = list.table();
    m_deviceMenus = list.addMenus(ui->menuDevice);

    ui->actionDefault_ratio->setCheckable(true);
    // connection of actionDefault_ratio's triggered to setDeviceProperties: added with the device choice work
    for (QMenu* menu : qAsConst(m_deviceMenus)) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            action->setCheckable(true);
            // connection of the device action's triggered to setDeviceProperties: added with the device choice work
        }
    }

    connect(ui->buttonDeviceOs, &QToolButton::clicked, ui->buttonDevicePreview, &QToolButton::click);
    ui->buttonDevicePreview->setMenu(ui->menuDevice);
    ui->buttonDevicePreview->setToolTip(ui->menuDevice->title());
    // The "macintosh" style exists on macOS only; elsewhere the menu keeps the application's style.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        style->setParent(ui->menuDevice);
        ui->menuDevice->setStyle(style);
    }
}

void CEditor::startFontCache()
{
    auto* fonts = new CCacheFonts(true);
    fonts->setSystemFontPath(systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    fonts->start();
}

void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    ui->actionShowUndoActions->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    connect(ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    // input event filter on the undo view, its visibleChanged checking actionShowUndoActions: added with the input filter
}

bool CEditor::isPathSelected(const QString& path) const { return m_selectedPaths.contains(path); }

bool CEditor::isPathHighlighted(const QString& path) const { return m_highlightedPaths.contains(path); }

void CEditor::setScale(double newScale)
{
    // NaN never equals itself, so a NaN always counts as a change.
    if (newScale == m_scale)
        return;
    m_scale = newScale;
    emit scaleChanged(newScale);
}

void CEditor::setRotateMagazine(bool landscape)
{
    if (landscape == m_rotateMagazine)
        return;
    m_rotateMagazine = landscape;
    emit rotateMagazineChanged(landscape);
}

void CEditor::setScriptingDisabled(bool disabled)
{
    if (disabled == m_scriptingDisabled)
        return;
    m_scriptingDisabled = disabled;
    emit scriptingDisabledChanged(disabled);
}

void CEditor::setGroupX(float x)
{
    m_groupX = x;
    emit groupXChanged(x);
}

void CEditor::setGroupY(float y)
{
    m_groupY = y;
    emit groupYChanged(y);
}
