/*
 * Runs the editor's main window: it builds the panels, connects them, and keeps the selection, the
 * current object and the zoom. Menu actions, tree events and the live view's events reach slots
 * that build an undo command; execCommand pushes it, and the stack's index change drives the id
 * check, the autosave and the next selection. setSelectedPaths and setCurrentPath call each other
 * until the current path is among the selected ones. The constructor needs a content controller
 * with a project, and setViewer adds the live view afterwards.
 */
#include "CEditor.h"

#include "EditorLogging.h"

#include "ui_CEditor.h"

#include "CAppPaths.h"
#include "CArrangeAvailability.h"
#include "CAuthorizationItem.h"
#include "CAuthorizationWeb.h"
#include "CCacheFonts.h"
#include "CContentTreeMenu.h"
#include "CEditorContentModel.h"
#include "CIconProvider.h"
#include "CInspectorFactory.h"
#include "CMoveItemCommand.h"
#include "CNetworkExporter.h"
#include "CContentController.h"
#include "CDataCollection.h"
#include "CBinder.h"
#include "CBindingProcessor.h"
#include "CEditorBinder.h"
#include "CDeviceList.h"
#include "CEditorEventsFilter.h"
#include "CEditorShortcuts.h"
#include "CEditorUtils.h"
#include "CQmlEditor.h"
#include "CFormExport.h"
#include "CVariables.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CObjectPropertySelector.h"
#include "CPointersModel.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CServiceAddress.h"
#include "CSnapshotActions.h"
#include "CStartupTimer.h"
#include "CStyleMagazine.h"
#include "CUndoCommand.h"
#include "CActionGroup.h"
#include "CAffectedScripts.h"
#include "CAddRemoveItemCommand.h"
#include "CAnalytics.h"
#include "CControlsDelegate.h"
#include "CCreateItemCommand.h"
#include "CDatabaseConverter.h"
#include "CSqlActionsProcessor.h"
#include "CPagesContainer.h"
#include "CTransformBlockCommand.h"
#include "CTableDelegate.h"
#include "CComponentList.h"
#include "CBlockPlacer.h"
#include "CMapModelEditor.h"
#include "CGeneratedObjectPropertyCommand.h"
#include "CStyle.h"
#include "CStyleMagazinePropertyCommand.h"
#include "CStyleSetCommand.h"
#include "CObjectPropertySelector.h"
#include "CContentTreeView.h"
#include "CMagazineScriptAdaptor.h"
#include "CPageItem.h"
#include "CPageScriptAdaptor.h"
#include "CScriptsEditor.h"
#include "CSelectionMarks.h"
#include "CPanelSizes.h"
#include "CViewFit.h"
#include "CCacheAbortFilter.h"
#include "CObjectImporterModule.h"
#include "CProjectFileNames.h"

#include <QAction>
#include <QKeyEvent>
#include <QQuickItem>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <QDesktopServices>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QSaveFile>
#include <QInputDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QQuickView>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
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
    // The user name is the last part of the home path, so a home of "/home/user1" gives
    // "/Users/user1/Library/Fonts". The fixed folders are listed whether or not they exist on this
    // machine.
    folders << QStringLiteral("/Users/") + QFileInfo(QDir::homePath()).fileName() + QStringLiteral("/Library/Fonts");
    folders << QStringLiteral("/Library/Fonts") << QStringLiteral("/Network/Library/Fonts");
    // The first place of a repeated folder is kept, so the order of the list still holds.
    folders.removeDuplicates();
    return folders;
}

// The export commands of the Export menu: analytics texts and the save road's pending action.
struct ExportCommand
{
    const char* event;
    const char* appview;
    // runPendingExport takes 3 from this number to index exportTargets: 3 gives "win", 4 gives
    // "mac" and 5 gives "mobile". The two tables have to change together.
    int pendingAction;
};
// The three export slots pick their row by position, 0 for mobile, 1 for Windows and 2 for Mac, so
// the rows cannot be reordered alone.
const ExportCommand exportCommands[] = {
    {"Export Mobile", "export mobile", 5},
    {"Export Windows", "export windows", 3},
    {"Export Mac", "export mac", 4},
};

// Targets of the pending actions 3, 4 and 5.
const char* const exportTargets[] = {"win", "mac", "mobile"};

// Base64 of a transparent PNG image of 1 x 1 pixel: the splash of a project without one.
const char* const emptySplash = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR42mNkYAAAAAYAAjCB0C8AAAAASUVORK5CYII=";

void sendExportAnalytics(const ExportCommand& command)
{
    CAnalytics::sendEvent(QStringLiteral("Form"), QLatin1String(command.event), QStringLiteral("Start"), 0);
    CAnalytics::sendAppview(QLatin1String(command.appview), QString(), QString());
}

} // namespace

// The project, the magazine and the cache controller are taken from CContentController::m_instance
// without a check and used all through the construction, so that controller and its project have
// to exist first. The members the slots read are made before setupUi, and the signals are
// connected after it, when the form's widgets exist.
CEditor::CEditor(QWidget* parent) : QMainWindow(parent)
{
    // The form's icons and the device list come from the designer resources.
    CIconProvider::ensureResources();

    // The collaborators the window owns, and its initial state.
    m_networkExporter = new CNetworkExporter(this);
    ui = new Ui::CEditor;
    m_copyState = std::make_unique<CopyState>();
    // The static timer starts on the first call, so the values are milliseconds counted from then.
    // align() works with the difference between two calls, never with a value of its own. Being a
    // replaceable function, the clock can be set to give chosen times.
    m_alignClock = [] {
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };
    m_undoStack = new QUndoStack(this);
    m_bindingProcessor = new CBindingProcessor(this);
    m_dataProcessor = new CEditorDataProcessor(this, this);
    m_contentModel = new CEditorContentModel(this, true);
    m_contentTreeMenu = new CContentTreeMenu(this);
    CContentController* controller = CContentController::m_instance;
    m_project = controller->project();
    m_magazine = m_project->magazine();
    m_cacheController = controller->cacheController();
    m_componentsPath = CAppPaths::resourcesPath() + QStringLiteral("components/");
    m_delayedSelectionTimer = new QTimer(this);
    m_properties = new CEditorProperties(this);
    m_pageItemEditor = new CPageItemEditor(this);
    m_snapshotLabel = new QLabel(this);
    // The still image is laid over the live view only while a colour is picked from the screen.
    m_snapshotLabel->hide();
    m_currentBase = m_magazine;

    // Global ways back to this window. The destructor clears each of them only while it still
    // names this window, so a window made later keeps its own.
    IEditor::instance = this;
    CEditorUtils::mainWindow = this;
    m_objectImporter = new CObjectImporterModule(this, this);
    auto* mapModelEditor = new CMapModelEditor(this);
    m_mapModelEditor = mapModelEditor;
    connect(mapModelEditor, &CMapModelEditor::execCommand, this, &CEditor::execCommand);

    ui->setupUi(this);
    if (CStartupTimer* timer = CStartupTimer::instance())
        timer->checkpoint(QStringLiteral("Editor form constructed"));

    startFontCache();

    m_magazine->plugObject(m_properties, QStringLiteral("editorProperties"));

    ui->frameNavigation->setWindowTitle(tr("Content tree"));
    ui->presentationFrame->setWindowTitle(tr("Presentation View"));
    ui->errorStatus->hide();
    ui->fixErrorButton->hide();

    m_contentModel->setProject(m_project);
    m_contentModel->updateIds();
    connect(ui->fixErrorButton, &QAbstractButton::clicked, m_contentModel, &CEditorContentModel::fixIntegrity);

    constructUndoView();
    m_undoStack->setUndoLimit(100);
    CEditorBinder::editor = this;

    setupOrientationUi();
    ui->buttonOpenWidgets->setMenu(ui->menuWidgets);
    ui->buttonOpenWidgets->setDefaultAction(ui->menuWidgets->actions().constFirst());
    // QToolButton::setDefaultAction takes over the action's text, so the button's own text has to
    // be set after it. The menu needs at least one action for constFirst above.
    ui->buttonOpenWidgets->setText(tr("Widgets"));

    connect(m_orientationGroup, &CActionGroup::checkedActionIdChanged, this, &CEditor::whenOrientationChanged);
    connect(m_pageItemEditor, &CPageItemEditor::execCommand, this, &CEditor::execCommand);
    connect(m_contentModel, &CEditorContentModel::execCommand, this, &CEditor::execCommand);
    connect(m_contentModel, &CEditorContentModel::emitItemAdded, this, &CEditor::whenCopiedItemAdded);
    // Objects that come into the tree may bring marks of their own: the next marking walks.
    m_selectionMarks = std::make_unique<CSelectionMarks>();
    const auto marksStale = [this] {
        if (m_selectionMarks) // gone before the children while the window is taken down
            m_selectionMarks->structureChanged();
    };
    connect(m_contentModel, &QAbstractItemModel::rowsInserted, this, marksStale);
    connect(m_contentModel, &QAbstractItemModel::rowsMoved, this, marksStale);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, marksStale);
    connect(m_contentModel, &QAbstractItemModel::layoutChanged, this, marksStale);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &CEditor::updateCaption);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::doAutosave);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::makeUndoSelection);
    connect(ui->splitter, SIGNAL(splitterMoved(int,int)), this, SLOT(splitterMoved(int,int)));
    connect(ui->splitterActions, SIGNAL(splitterMoved(int,int)), this, SLOT(splitterActionsMoved(int,int)));
    // Ids stay unique after every step, merged drag steps included, before anyone reads them. A
    // step done (not undone) that only removed objects cannot make two share an id.
    connect(m_undoStack, &QUndoStack::indexChanged, m_undoStack,
            [this, lastIndex = m_undoStack->index()](int index) mutable {
                // From index 4 a step that is done gives 5, which is lastIndex + 1, and command(4)
                // is that step. An undo gives 3 and takes the full check. A step merged into the
                // last one leaves the index at 5, and a push at the limit of 100 leaves it at 100,
                // so both take the full check too. The first test also keeps index - 1 from going
                // below zero.
                const bool removal =
                    index == lastIndex + 1 && CAddRemoveItemCommand::onlyRemoves(m_undoStack->command(index - 1));
                lastIndex = index;
                if (removal)
                    m_contentModel->checkIntegrityAfterRemoval();
                else
                    m_contentModel->checkIntegrity();
            },
            Qt::DirectConnection);
    if (CScriptEngine* engine = m_project->scriptEngine()) {
        m_loopDetectedConnection = connect(engine, &CScriptEngine::loopDetected, engine, [](const QString& chain) {
            if (IEditor::instance)
                IEditor::instance->viewWarning(CEditor::tr("Loop detected"), chain);
        }, Qt::DirectConnection);
        // A script's Quit ends play mode, never the editor.
        connect(engine, &CScriptEngine::quitRequested, this, &CEditor::leavePlayMode);
    }

    m_importProgressDialog = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // A QProgressDialog shows itself some time after its construction unless it is reset, so it is
    // cancelled at once and stays hidden for now. The second dialog below is treated the same way.
    m_importProgressDialog->cancel();
    m_importProgressDialog->setWindowModality(Qt::ApplicationModal);
    connect(m_importProgressDialog, &QProgressDialog::canceled, m_dataProcessor, &CEditorDataProcessor::stop);
    m_dataProcessor->setProgressDialog(m_importProgressDialog);

    m_cacheProgressDialog = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    m_cacheProgressDialog->cancel();
    m_cacheProgressDialog->setWindowModality(Qt::ApplicationModal);
    // With the defaults the dialog would reset and hide itself when its value reaches the maximum.
    // Switched off, it stays open until other code closes it, also when one pass ends and another
    // begins.
    m_cacheProgressDialog->setAutoClose(false);
    m_cacheProgressDialog->setAutoReset(false);
    m_cacheProgressDialog->installEventFilter(
        new CCacheAbortFilter([this] { return abortRunningOperation(); }, m_cacheProgressDialog));
    m_backupClock = [] { return QDateTime::currentSecsSinceEpoch(); };

    connect(m_dataProcessor, &CEditorDataProcessor::execCommand, this, &CEditor::execCommand);
    connect(m_dataProcessor, &CEditorDataProcessor::projectFileFound, m_objectImporter,
            &CObjectImporterModule::importProject);
    connect(m_dataProcessor, &CEditorDataProcessor::videoFound, this, &CEditor::whenDndVideoFinded);
    connect(m_dataProcessor, &CEditorDataProcessor::groupDialog, this, &CEditor::groupDialogActive);
    connect(m_dataProcessor, &CEditorDataProcessor::busyChanged, this, &CEditor::onDataProcessorBusyChanged);
    connect(m_dataProcessor, &CEditorDataProcessor::fileHashedForRequest, this, &CEditor::registerChartSample);
    connect(m_cacheController, &CCacheController::totalPosChanged, this, &CEditor::setProgressDialogValue);
    connect(m_cacheController, &CCacheController::totalSizeChanged, this, &CEditor::setTotalCacheSize);
    connect(ui->dndWidget, &CDnDWidget::addFiles, m_dataProcessor, &CEditorDataProcessor::processAddFiles);
    // The drop's data lives only as long as the drop event.
    connect(ui->dndWidget, &CDnDWidget::addDragNDropData, m_dataProcessor, &CEditorDataProcessor::processDragNDropData,
            Qt::DirectConnection);
    connect(this, &CEditor::addDragAndDropFiles, m_dataProcessor, &CEditorDataProcessor::processAddFiles);
    connect(this, &CEditor::addDragAndDropFilesBlock, m_dataProcessor, &CEditorDataProcessor::addFiles);

    m_contentModel->setDefaultFont(ui->contentsTree->font());
    ui->contentsTree->setModel(m_contentModel);

    connect(m_contentModel, &QAbstractItemModel::modelAboutToBeReset, this, &CEditor::whenModelResetBegin);
    connect(m_contentModel, &CContentModel::wantMoveRows, this, &CEditor::moveItems);
    connect(ui->contentsTree, &CContentTreeView::unselect, this, &CEditor::selectOpenedPage);
    connect(ui->contentsTree, &CContentTreeView::openPage, this, &CEditor::openPage);
    connect(m_contentModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CEditor::delayedSelectOpenedPage);
    connect(controller, &CContentController::currentPathChanged, this, &CEditor::onControllerCurrentPathChanged);
    connect(controller, &CContentController::pageChangingInProgressChanged, this,
            &CEditor::onPageChangingInProgressChanged);
    initTypes();
    connect(this, &CEditor::currentBaseChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::copiedStyleChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::selectedPathsChanged, this, &CEditor::updateContentMenuActions);
    connect(this, &CEditor::currentBaseChanged, this, &CEditor::reconnectAndUpdateActionsNumber);

    m_inspectors.clear();
    m_delayedSelectionTimer->setSingleShot(true);
    // A zero interval fires when control is back in the event loop. Each new start replaces the
    // one before, so several requests made in one go end in one selection.
    m_delayedSelectionTimer->setInterval(0);
    connect(m_delayedSelectionTimer, &QTimer::timeout, this, &CEditor::whenDelayedSelectionTriggered);
    connect(m_cacheController, &CCacheController::currentOperationChanged, this,
            &CEditor::whenCacheControllerOperationChanged);
    connect(m_magazine, &CMagazine::widthChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::heightChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::allowOrientationChanged, this, &CEditor::whenAllowOrientationChanged);
    connect(this, &CEditor::scaleChanged, m_magazine, &CMagazine::setScale);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, &CEditor::whenModelResetEnd);
    // setModel gives the tree a new selection model, so this connection is made after it. Made
    // earlier it would hang on a model the tree no longer uses.
    connect(ui->contentsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CEditor::whenContentSelectionChanged);
    connect(this, &CEditor::selectedPathsChanged, this, &CEditor::whenSelectionChanged);
    connect(this, &CEditor::highlightedPathsChanged, this, &CEditor::onHighlightedPathChanged);
    connect(this, &CEditor::showBlocksChanged, this, &CEditor::onShowBlocksChanged);

    ui->scrollAreaWidgetQuick->setMinimumWidth(0);
    ui->scrollAreaWidgetQuick->setMinimumHeight(0);

    updateCaption();
    updateContentMenuActions();
    installEvents();

    QTimer::singleShot(10, CDataCollection::instance(), SLOT(load()));
    QTimer::singleShot(10, this, SLOT(fitToPage()));

    // Before any panel: a scope's old binders must be gone when a panel binds the new object.
    connect(this, &CEditor::currentBaseChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentBaseChanged);
    connect(this, &CEditor::currentPagesContainerChanged, m_bindingProcessor,
            &CBindingProcessor::whenCurrentPagesContainerChanged);
    connect(this, &CEditor::currentPageChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentPageChanged);
    connect(this, &CEditor::currentPageChanged, this, &CEditor::whenCurrentPageChanged);
    connect(this, &CEditor::selectedPageItemPathsChanged, m_pageItemEditor, &CPageItemEditor::setItemPaths);
    connect(this, &CEditor::playModeChanged, this, &CEditor::whenPlayModeChanged);

    // Editor settings, not document data: written directly, with no undo entry.
    const int mobileCompatibleIndex = 1;
    const int scaleIndex = 2;
    // The zoom setting holds the spin box's percent: it starts at what the spin box shows, so that
    // binding never shows the spin box a value outside its range.
    m_properties->setScale(CEditorProperties::ScaleMode(ui->spinBoxScale->value()));
    // Each control is bound in both directions: a change by the user is written to the property,
    // and a change of the property shows in the control. The numbers are property indexes of
    // CEditorProperties.
    const std::pair<QObject*, int> settingControls[] = {{ui->spinBoxScale, scaleIndex},
                                                       {ui->actionMobile_compatible, mobileCompatibleIndex}};
    for (const auto& [control, index] : settingControls) {
        m_bindingProcessor->bindUiToGeneratedClass(control, m_properties, index, -1);
        m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties, index, control,
                                                            CBindingProcessor::PermanentBinding, nullptr);
    }

    QTimer::singleShot(0, this, SLOT(startInspector()));

    QSettings settings;
    // In spite of its name the key turns true once a first run has taken place. The templates
    // wizard therefore opens by itself only while the key is missing or false.
    if (!settings.value(QStringLiteral("firstRun"), false).toBool()) {
        settings.setValue(QStringLiteral("firstRun"), true);
        QTimer::singleShot(500, this, SLOT(showTemplatesWizard()));
    }

    // Connected after the starting zoom was stored above, so that first value does not call
    // applyScale; fitToPage, run 10 ms later, sets the first real scale.
    connect(m_properties, &CEditorProperties::scaleChanged, this, &CEditor::applyScale);
    // It has no parent, so the destructor deletes it by hand. The web dialogs only borrow it
    // through setBackend.
    m_authorizationItem = new CAuthorizationItem(nullptr);
    connect(m_authorizationItem, &CAuthorizationItem::loginChanged, m_networkExporter,
            &CNetworkExporter::userLoginChanged, Qt::UniqueConnection);
    m_authorizationWeb = new CAuthorizationWeb(this);
    m_authorizationWeb->setBackend(m_authorizationItem);

    ui->frameActionsTable->hide();
    ui->frameQmlEditor->hide();
    ui->buttonQmlExpand->hide();
    ui->checkBoxActionShowAll->hide();
    ui->menuWindowsVideoBackend->setEnabled(false);

    ui->splitter->setStyleSheet(QStringLiteral("QSplitter#splitter::handle {background-color: #222;}"));
    ui->splitter->setHandleWidth(4);
    ui->progressBarPreview->hide();
    // The bottom panel starts closed; QSplitter would give the empty frame a share.
    ui->splitterActions->setSizes({1, 0});

    connect(m_networkExporter, &CNetworkExporter::foundNewDevice, this, &CEditor::addNewDeviceAction);
    connect(m_networkExporter, &CNetworkExporter::deviceDeleted, this, &CEditor::deleteDeviceAction);
    connect(m_networkExporter, &CNetworkExporter::progressUpdate, ui->progressBarPreview, &QProgressBar::setValue);
    connect(m_networkExporter, &CNetworkExporter::uploadStarted, ui->progressBarPreview, &QWidget::show);
    connect(m_networkExporter, &CNetworkExporter::uploadEnded, ui->progressBarPreview, &QWidget::hide);
    connect(this, &CEditor::addedDeviceAction, m_networkExporter, &CNetworkExporter::addDeviceAction);
    connect(m_networkExporter, &CNetworkExporter::serverFailed, this, [this](const QString& reason) {
        viewWarning(tr("The project could not be sent to the device."), reason);
    });
    connect(this, &CEditor::saveFinished, this, &CEditor::whenSavedForDevice);
    connect(m_magazine, &CMagazine::targetDeviceChanged, this, &CEditor::setDeviceProperties);

    m_magazine->setMagazineLoaded(true);

    // One block for each kind from DelegateArticle to DelegatePurchase in enum order, so a block's
    // place in the list is its kind's distance from DelegateArticle. The destructor deletes them.
    for (int kind = CBlock::DelegateArticle; kind <= CBlock::DelegatePurchase; ++kind)
        m_defaultBlocks.append(new CBlock(CBlock::DelegateEnum(kind), nullptr, nullptr));
}

// Takes the window down from the outside in: the preview process, the live view, the global
// pointers, the connections, and last the panels and the form. Most steps exist because Qt
// destroys the child objects after this body, when the window's own members are already gone, and
// a late signal or binding would then read them.
CEditor::~CEditor()
{
    // A preview player started from here ends with the editor, asked to close before it is made to.
    if (m_previewProcess.state() != QProcess::NotRunning) {
        m_previewProcess.terminate();
        // The player gets three seconds to close by itself; after kill() one more second is
        // allowed, so closing the editor waits four seconds at most.
        if (!m_previewProcess.waitForFinished(3000))
            m_previewProcess.kill();
        m_previewProcess.waitForFinished(1000);
    }
    // The live view's scene reads this window through the engine's context property "editor":
    // the view goes first, while the window is whole, rather than with the window's children after
    // this body, when its bindings would read a window that is gone. The property then names no
    // window.
    if (m_view && CEditorUtils::view == m_view)
        CEditorUtils::view = nullptr;
    delete m_view;
    m_view = nullptr;
    if (CContentController::m_instance && CContentController::m_instance->qmlEngine()) {
        QQmlContext* context = CContentController::m_instance->qmlEngine()->rootContext();
        if (context->contextProperty(QStringLiteral("editor")).value<QObject*>() == this)
            context->setContextProperty(QStringLiteral("editor"), QVariant());
    }
    // Code that runs while the members and children go, or later, must not reach this window.
    if (IEditor::instance == this)
        IEditor::instance = nullptr;
    if (CEditorBinder::editor == this)
        CEditorBinder::editor = nullptr;
    if (CEditorUtils::mainWindow == this)
        CEditorUtils::mainWindow = nullptr;
    // The warning connection lives in the engine's context, which outlives the window.
    disconnect(m_loopDetectedConnection);
    // This drops every connection that starts at the stack. The loop below would miss the id
    // check, as its receiver is the stack itself and not the window, although its lambda uses the
    // window.
    m_undoStack->disconnect();
    // The children go after this body (the filter, splitters, buttons and dialogs among them); a
    // focus change or a splitter resize they report then must not reach this window's slots.
    const QList<QObject*> children = findChildren<QObject*>();
    // Only the connections from the child to this window are cut; what children tell each other
    // goes on working until they are destroyed.
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, this, nullptr);
    // The docked panel first, down to type 1; a type-0 panel goes with the other children.
    for (int type = 7; type >= 1; --type)
        delete m_inspectors.value(type).data();
    m_inspectors.clear();
    delete ui;
    ui = nullptr;
    qDeleteAll(m_defaultBlocks);
    m_defaultBlocks.clear();
    delete m_authorizationItem;
}

// Type registration holds for the whole process, so the static flag lets the first window do it
// and later windows return at once.
void CEditor::initTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    qmlRegisterType<CPageItemEditor>("BlockEditor", 1, 0, "BlockEditor");
    // A QML handler of execCommand can forward the command.
    qRegisterMetaType<CUndoCommand*>();
    qmlRegisterType<CEditorProperties>("CEditorProperties", 1, 0, "CEditorProperties");
    CIntrospection::registerMetaTypes();
}

// Puts the live view into the scroll area and makes the filter that turns its keys, drops and
// mouse crossings into editor slots. Call it once, on a constructed window: a second call would
// install and connect a second filter. Code elsewhere tests m_view, m_viewContainer and
// m_eventsFilter for null, as the window exists before this call.
void CEditor::setViewer(QQuickView* view)
{
    m_view = view;
    m_view->setObjectName(QStringLiteral("QuickView"));
    CEditorUtils::view = view;
    m_viewContainer = QWidget::createWindowContainer(view);
    // The scroll area deletes its former content widget when it takes the container.
    ui->scrollAreaQuick->setWidget(m_viewContainer);
    ui->scrollAreaWidgetQuick = nullptr;
    m_viewContainer->show();
    m_eventsFilter = new CEditorEventsFilter(this);
    m_eventsFilter->setPointersModel(CContentController::m_instance->pointersModel());
    // One filter watches the view, the window, the content tree and the inspector, so the same
    // keys act alike wherever the focus is among them. It needs the pointers model before the
    // first event reaches it.
    view->installEventFilter(m_eventsFilter);
    installEventFilter(m_eventsFilter);
    ui->contentsTree->installEventFilter(m_eventsFilter);
    // The inspector is normally made by startInspector from a zero timer. If that has not run yet,
    // getInspector makes the panel here and startInspector finds it later.
    getInspector(IInspector::AllInOne)->installEventFilter(m_eventsFilter);

    // One Escape runs the slots in the order of their connections: play mode ends first, then the
    // page of the current object is selected.
    connect(m_eventsFilter, &CEditorEventsFilter::escapePressed, this, &CEditor::leavePlayMode);
    connect(m_eventsFilter, &CEditorEventsFilter::escapePressed, this, &CEditor::selectOpenedPage);
    // The filter takes Escape before keyPressEvent sees it: an import is stopped from here too.
    connect(m_eventsFilter, &CEditorEventsFilter::escapePressed, m_dataProcessor, &CEditorDataProcessor::stop);
    connect(m_eventsFilter, &CEditorEventsFilter::decreaseScale, this, &CEditor::decreaseScale);
    connect(m_eventsFilter, &CEditorEventsFilter::increaseScale, this, &CEditor::increaseScale);
    connect(m_eventsFilter, &CEditorEventsFilter::spacePressed, this, &CEditor::spacePressed);
    connect(m_eventsFilter, &CEditorEventsFilter::spaceReleased, this, &CEditor::spaceReleased);
    connect(m_eventsFilter, &CEditorEventsFilter::duplicate, this, &CEditor::duplicateItem);
    connect(m_eventsFilter, &CEditorEventsFilter::deletePressed, this, &CEditor::deleteSelectedItems);
    connect(m_eventsFilter, &CEditorEventsFilter::openPage, this, &CEditor::openPage);
    connect(m_eventsFilter, &CEditorEventsFilter::itemDown, this, &CEditor::on_commandLinkButtonItemDown_clicked);
    connect(m_eventsFilter, &CEditorEventsFilter::itemUp, this, &CEditor::on_commandLinkButtonItemUp_clicked);
    connect(m_eventsFilter, &CEditorEventsFilter::copy, this, &CEditor::copyItem);
    connect(m_eventsFilter, &CEditorEventsFilter::paste, this, &CEditor::pasteItemIntoOrAfter);
    connect(m_eventsFilter, &CEditorEventsFilter::group, this, &CEditor::createBlockGroupFromSelection);
    connect(m_eventsFilter, &CEditorEventsFilter::alignKey, this, QOverload<int>::of(&CEditor::align));
    connect(m_eventsFilter, &CEditorEventsFilter::dropFiles, this, &CEditor::addDragFiles);
    connect(m_eventsFilter, &CEditorEventsFilter::undo, m_undoStack, &QUndoStack::undo);
    connect(m_eventsFilter, &CEditorEventsFilter::redo, m_undoStack, &QUndoStack::redo);
    connect(m_eventsFilter, &CEditorEventsFilter::moveEvent, this, &CEditor::setScreenForMac);
    connect(m_eventsFilter, &CEditorEventsFilter::enterQuickView, this, &CEditor::onEnterQuickView);
    connect(m_eventsFilter, &CEditorEventsFilter::enterContentTree, this, &CEditor::onEnterContentTree);
    // Only a view whose scene is loaded has a root object. Its size follows the scene, so a change
    // of it fits the page to the window again.
    if (QQuickItem* root = view->rootObject()) {
        connect(root, &QQuickItem::widthChanged, this, &CEditor::fitToPage);
        connect(root, &QQuickItem::heightChanged, this, &CEditor::fitToPage);
    }
}

// Connects the form's actions to their slots and brings the stored settings back into the
// controls. It runs once, from the constructor, after the form and the content tree menu exist; a
// second run would connect each slot twice and so run each command twice.
void CEditor::installEvents()
{
    // Shortcuts, their contexts and the tooltips that show them (undo and redo below).
    CEditorShortcuts::apply(this);

    connect(ui->actionNew, &QAction::triggered, this, &CEditor::saveMessageBox);
    connect(ui->actionOpen, &QAction::triggered, this, &CEditor::saveMessageBox);
    connect(ui->actionSave, &QAction::triggered, this, &CEditor::saveMagazine);
    connect(ui->actionSaveAs, &QAction::triggered, this, &CEditor::saveAsMagazine);
    connect(ui->actionTemplates, &QAction::triggered, this, &CEditor::showTemplatesWizard);
    connect(ui->actionRun, &QAction::triggered, this, &CEditor::startPreview);
    // Only a failed start is reported. Other errors, such as the crash that QProcess reports when
    // a process is ended by force, stay silent.
    connect(&m_previewProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            viewWarning(tr("The preview player could not be started."),
                        m_previewProcess.program() + QLatin1Char('\n') + m_previewProcess.errorString());
    });
    connect(ui->actionAddDevice, &QAction::triggered, this, &CEditor::addDevice);
    connect(ui->actionExport_to_mobile, &QAction::triggered, this, &CEditor::exportMagazineToMobile);
    connect(ui->actionExport_to_windows, &QAction::triggered, this, &CEditor::exportMagazineWindows);
    connect(ui->actionExport_to_mac, &QAction::triggered, this, &CEditor::exportMagazineMac);
    connect(ui->actionImport, &QAction::triggered, m_objectImporter, &CObjectImporterModule::showImportDialog);
    connect(ui->actionPrint, &QAction::triggered, ui->actionPrint, [] { CEditorUtils::print(); },
            Qt::DirectConnection);
    connect(ui->actionQuit, &QAction::triggered, this, &QWidget::close);

    ui->buttonPreview->setMenu(ui->menuPreview);
    ui->pushButtonBlockCustom->setMenu(ui->menuCustom);
    updateCustomMenu();
    ui->pushButtonBlockVar->setMenu(ui->menuVariables);
    ui->pushButtonBlockForm->setMenu(ui->menuControls);
    ui->pushButtonBlockPDF->setMenu(ui->menuPDF);

    setupRecentFileActions();
    setupUndoActions();

    // The content tree menu's "Open page" is the twin of actionOpenPage.
    connect(ui->actionOpenPage, &QAction::triggered, this, &CEditor::openPage);
    m_contentTreeMenu->openPageAction()->setText(ui->actionOpenPage->text());
    m_contentTreeMenu->openPageAction()->setShortcut(ui->actionOpenPage->shortcut());
    // The twin carries the same keys as the main action. WidgetShortcut ties them to the widgets
    // the entry belongs to; with two window-wide actions on one key Qt finds the key ambiguous and
    // triggers neither.
    m_contentTreeMenu->openPageAction()->setShortcutContext(Qt::WidgetShortcut);
    connect(m_contentTreeMenu->openPageAction(), &QAction::triggered, this, &CEditor::openPage);
    connect(ui->actionDeselect, &QAction::triggered, this, &CEditor::selectOpenedPage);
    connectItemCommands();

    QSettings settings;
    setupVideoSettings(settings);
    enableCheckForUpdates(checkForUpdatesEnabled());
    connect(ui->actionUpdates, &QAction::toggled, this, &CEditor::enableCheckForUpdates);
    connect(ui->actionReset_settings, &QAction::triggered, this, &CEditor::resetSettings);
    // Without a stored value the check state from the form stands, so a missing key is not read as
    // false.
    if (settings.contains(QStringLiteral("basicRenderLoop")))
        ui->actionFix_fast_render->setChecked(settings.value(QStringLiteral("basicRenderLoop")).toBool());
    connect(ui->actionFix_fast_render, &QAction::triggered, this, &CEditor::setBasicRenderLoop);
    ui->actionFix_fast_render->setVisible(false);
    connect(ui->actionSelect, &QAction::triggered, ui->dndWidget, &CDnDWidget::showOpenFilesDialog);

    // QWidget::setStyle takes no ownership, so the menu is made the style's parent and deletes it.
    // Where the platform has no such style, create() gives null and the menu keeps the
    // application's one.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        style->setParent(ui->menuWidgets);
        ui->menuWidgets->setStyle(style);
    }
    connectWidgetActions();
    ui->pushButtonBlockPDF->setToolTip(QStringLiteral("PDF"));
    ui->pushButtonBlockCustom->setToolTip(ui->menuCustom->title());

    connect(ui->actionAction, &QAction::triggered, this, &CEditor::insertAction);
    m_contentTreeMenu->insertActionAction()->setText(ui->actionAction->text());
    m_contentTreeMenu->insertActionAction()->setShortcut(ui->actionAction->shortcut());
    m_contentTreeMenu->insertActionAction()->setShortcutContext(Qt::WidgetShortcut);
    connect(m_contentTreeMenu->insertActionAction(), &QAction::triggered, this, &CEditor::insertAction);
    for (QAction* entry : m_contentTreeMenu->onPressActions())
        connect(entry, &QAction::triggered, this, &CEditor::insertCustomAction);
    connect(ui->actionCopy_style, &QAction::triggered, this, &CEditor::copyStyle);
    connect(m_contentTreeMenu->copyStyleAction(), &QAction::triggered, this, &CEditor::copyStyle);
    connect(ui->actionPaste_style, &QAction::triggered, this, &CEditor::pasteStyle);
    connect(m_contentTreeMenu->pasteStyleAction(), &QAction::triggered, this, &CEditor::pasteStyle);
    // Both style entries get their main action's text and keys here, as the lambda in
    // connectItemCommands does for the item commands.
    for (QAction* action : {ui->actionCopy_style, ui->actionPaste_style}) {
        QAction* entry = action == ui->actionCopy_style ? m_contentTreeMenu->copyStyleAction()
                                                        : m_contentTreeMenu->pasteStyleAction();
        entry->setText(action->text());
        entry->setShortcut(action->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut);
    }
    connect(ui->actionApply_current_style_to_page, &QAction::triggered, this, &CEditor::applyCurrentBlockStyleToPage);
    connect(ui->actionApply_current_style_to_presentation, &QAction::triggered, this,
            &CEditor::setCurrentStyleAsDefault);
    connect(ui->actionSet_style_as_default, &QAction::triggered, this, &CEditor::saveStyleAsDefault);
    connect(ui->actionClear_default_style, &QAction::triggered, this, &CEditor::clearSavedDefaultStyle);
    connect(ui->actionNew_style, &QAction::triggered, this, &CEditor::setNewStyle);
    setupUserStyles(settings);

    const QList<QAction*> alignActions = ui->menuAlign->actions();
    // The window is the lambda's context, so inside align() sender() still gives the menu action,
    // and its object name picks the row of the table there.
    for (QAction* action : alignActions) {
        if (action->isSeparator())
            continue;
        action->setShortcutContext(Qt::WidgetShortcut);
        // The checked flag arrives as the key, so a menu entry never passes for a key.
        connect(action, &QAction::triggered, this, [this](bool checked) { align(checked ? 1 : 0); });
    }
    // Entries that open a submenu are passed over, as triggering them arranges nothing. The
    // submenus' own actions carry a count and go to arrangeToCount in the next loop.
    for (QAction* action : ui->menuArrange->actions()) {
        if (!action->isSeparator() && !action->menu())
            connect(action, &QAction::triggered, this, &CEditor::arrange);
    }
    for (QMenu* menu : {ui->menuVertically_by, ui->menuHorizontally_by}) {
        for (QAction* action : menu->actions())
            connect(action, &QAction::triggered, this, &CEditor::arrangeToCount);
    }

    bindBothWays(ui->actionInspector, "checked", ui->buttonShowHideInspector, "checked");
    bindBothWays(ui->actionProject_tree, "checked", ui->buttonShowHideTree, "checked");
    bindBothWays(ui->actionActions, "checked", ui->buttonOpenActions, "checked");
    bindBothWays(ui->actionCode, "checked", ui->buttonOpenQml, "checked");
    // The slots hang on the actions alone. A click on a button reaches them through the binding
    // above, which sets the action's check state and so makes it emit toggled.
    connect(ui->actionInspector, &QAction::toggled, this, &CEditor::on_buttonShowHideInspector_clicked);
    connect(ui->actionProject_tree, &QAction::toggled, this, &CEditor::on_buttonShowHideTree_clicked);
    connect(ui->actionActions, &QAction::toggled, this, &CEditor::toggleActionsEditorVisible);
    connect(ui->actionCode, &QAction::toggled, this, &CEditor::toggleQmlEditorVisible);

    // Suspending scripting: the state travels through the bindings alone.
    CBinder::bindProperties(ui->buttonPauseActions, QStringLiteral("checked"), this,
                            QStringLiteral("scriptingDisabled"), nullptr);
    CBinder::bindProperties(ui->actionSuspendActions, QStringLiteral("checked"), ui->buttonPauseActions,
                            QStringLiteral("checked"), nullptr);
    CBinder::bindProperties(ui->buttonPauseActions, QStringLiteral("checked"), ui->actionSuspendActions,
                            QStringLiteral("checked"), nullptr);
    CBinder::bindProperties(this, QStringLiteral("scriptingDisabled"), ui->buttonPauseActions,
                            QStringLiteral("checked"), nullptr);
    connect(ui->buttonQmlExpand, &QAbstractButton::toggled, this, &CEditor::expandBottomPanel);

    setupDeviceMenu();

    connect(ui->actionFitToPage, &QAction::triggered, this, &CEditor::fitToPage);
    connect(ui->checkBoxFitScale, &QAbstractButton::clicked, this, &CEditor::fitToPage);
    connect(ui->actionRealSize, &QAction::triggered, this, &CEditor::realSize);
    connect(ui->actionZoomIn, &QAction::triggered, this, &CEditor::increaseScale);
    connect(ui->actionZoomOut, &QAction::triggered, this, &CEditor::decreaseScale);
    setupViewToggles(settings);

    bindBothWays(ui->actionPortraitOrientation, "checked", ui->buttonDevicePortrait, "checked");
    bindBothWays(ui->actionLandscapeOrientation, "checked", ui->buttonDeviceLandscape, "checked");
    connect(ui->actionAbout, &QAction::triggered, this, &CEditor::aboutForm);
    connect(ui->actionTollivane_Help, &QAction::triggered, this, &CEditor::showHelp);
    connect(ui->actionService_and_Support, &QAction::triggered, this, &CEditor::serviceSupport);
    connect(ui->actionTutorials, &QAction::triggered, this, &CEditor::showTutorials);
}

// Brings the entry points of each item command, main menu, tool button and content tree menu, to
// the same slot, so a command behaves alike wherever it is started. The tool tips are taken from
// the action texts and so follow the translation.
void CEditor::connectItemCommands()
{
    // Each twin in the content tree's menu takes its action's text and shortcut, in the tree's context.
    const auto twin = [](QAction* action, QAction* entry) {
        entry->setText(action->text());
        entry->setShortcut(action->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut);
    };
    connect(ui->actionForward, &QAction::triggered, this, &CEditor::on_commandLinkButtonItemDown_clicked);
    ui->commandLinkButtonItemDown->setToolTip(ui->actionForward->text());
    connect(ui->actionBack, &QAction::triggered, this, &CEditor::on_commandLinkButtonItemUp_clicked);
    ui->commandLinkButtonItemUp->setToolTip(ui->actionBack->text());
    connect(ui->actionCopy, &QAction::triggered, this, &CEditor::copyItem);
    twin(ui->actionCopy, m_contentTreeMenu->copyItemAction());
    connect(m_contentTreeMenu->copyItemAction(), &QAction::triggered, this, &CEditor::copyItem);
    connect(ui->actionPaste, &QAction::triggered, this, &CEditor::pasteItemIntoOrAfter);
    twin(ui->actionPaste, m_contentTreeMenu->pasteItemAction());
    connect(m_contentTreeMenu->pasteItemAction(), &QAction::triggered, this, &CEditor::pasteItemIntoOrAfter);
    connect(ui->actionDuplicate, &QAction::triggered, this, &CEditor::duplicateItem);
    twin(ui->actionDuplicate, m_contentTreeMenu->duplicateItemAction());
    connect(m_contentTreeMenu->duplicateItemAction(), &QAction::triggered, this, &CEditor::duplicateItem);
    connect(ui->actionDelete, &QAction::triggered, this, &CEditor::deleteSelectedItems);
    connect(ui->commandLinkButtonDeleteItem, &QAbstractButton::clicked, this, &CEditor::deleteSelectedItems);
    ui->commandLinkButtonDeleteItem->setToolTip(ui->actionDelete->text());
    twin(ui->actionDelete, m_contentTreeMenu->deleteItemAction());
    connect(m_contentTreeMenu->deleteItemAction(), &QAction::triggered, this, &CEditor::deleteSelectedItems);

    // The convert entries share one slot, which tells them apart by their text.
    const QList<QAction*> convert = m_contentTreeMenu->convertActions();
    for (QAction* entry : convert)
        connect(entry, &QAction::triggered, this, &CEditor::transformDelegate);

    connect(ui->actionAdd_page, &QAction::triggered, this, &CEditor::addPage);
    connect(ui->commandLinkAddPage, &QAbstractButton::clicked, this, &CEditor::addPage);
    ui->commandLinkAddPage->setToolTip(ui->actionAdd_page->text());
    twin(ui->actionAdd_page, m_contentTreeMenu->addPageAction());
    connect(m_contentTreeMenu->addPageAction(), &QAction::triggered, this, &CEditor::addPage);
    connect(ui->actionAddGroup, &QAction::triggered, this, &CEditor::addBlockGroup);
    connect(ui->commandLinkAddGroup, &QAbstractButton::clicked, this, &CEditor::addBlockGroup);
    ui->commandLinkAddGroup->setToolTip(ui->actionAddGroup->text());
    twin(ui->actionAddGroup, m_contentTreeMenu->addGroupAction());
    connect(m_contentTreeMenu->addGroupAction(), &QAction::triggered, this, &CEditor::addBlockGroup);
    connect(ui->actionCreateGroupFromSelection, &QAction::triggered, this, &CEditor::createBlockGroupFromSelection);
    twin(ui->actionCreateGroupFromSelection, m_contentTreeMenu->groupBlocksAction());
    connect(m_contentTreeMenu->groupBlocksAction(), &QAction::triggered, this,
            &CEditor::createBlockGroupFromSelection);
}

void CEditor::connectWidgetActions()
{
    // The Insert menu's widget actions reach the slots of the widget bar's buttons.
    static const struct
    {
        const char* action;
        void (CEditor::*slot)();
    } kWidgetActions[] = {
        {"actionGallery", &CEditor::on_pushButtonBlockGallery_clicked},
        {"actionVideo", &CEditor::on_pushButtonBlockVideo_clicked},
        {"actionArticle", &CEditor::on_pushButtonBlockText_clicked},
        {"action3d_model", &CEditor::on_pushButtonBlock3dModel_clicked},
        {"actionAnimation", &CEditor::on_pushButtonBlockDragVideo_clicked},
        {"actionAudio", &CEditor::on_pushButtonBlockSound_clicked},
        {"actionCamera", &CEditor::on_pushButtonBlockCamera_clicked},
        {"actionChart", &CEditor::on_pushButtonBlockChart_clicked},
        {"actionMap", &CEditor::on_pushButtonBlockMap_clicked},
        {"actionInteractive_image", &CEditor::on_pushButtonBlockImgmap_clicked},
        {"actionWeb", &CEditor::on_pushButtonBlockWeb_clicked},
        {"actionYouTube", &CEditor::on_pushButtonBlockYoutube_clicked},
        {"actionTable", &CEditor::on_pushButtonBlockTable_clicked},
        {"actionRecord", &CEditor::on_pushButtonBlockRecord_clicked},
        {"actionCalendar", &CEditor::on_pushButtonBlockCalendar_clicked},
        {"actionHttp", &CEditor::on_pushButtonBlockHttpRequest_clicked},
        {"actionPurchase", &CEditor::on_pushButtonBlockPurchase_clicked},
        {"actionString", &CEditor::on_pushButtonBlockVarString_clicked},
        {"actionNumber", &CEditor::on_pushButtonBlockVarNumber_clicked},
        {"actionBoolean", &CEditor::on_pushButtonBlockVarBoolean_clicked},
        {"actionDate", &CEditor::on_pushButtonBlockVarDate_clicked},
        {"actionArray", &CEditor::on_pushButtonBlockVarArray_clicked},
        {"actionTimer", &CEditor::on_pushButtonBlockVarTimer_clicked},
        {"actionPdf_Viewer", &CEditor::addPdfViewerBlock},
        {"actionConvert_to_images", &CEditor::on_pushButtonBlockPDF_clicked},
        {"actionButton", &CEditor::on_pushButtonBlockControlsButton_clicked},
        {"actionTextField", &CEditor::on_pushButtonBlockControlsTextField_clicked},
        {"actionSlider", &CEditor::on_pushButtonBlockControlsSlider_clicked},
        {"actionTextArea", &CEditor::on_pushButtonBlockControlsTextArea_clicked},
        {"actionTumbler", &CEditor::on_pushButtonBlockControlsTumbler_clicked},
        {"actionImageButton", &CEditor::on_pushButtonBlockControlsImageButton_clicked},
        {"actionSwitch", &CEditor::on_pushButtonBlockControlsSwitch_clicked},
        {"actionDial", &CEditor::on_pushButtonBlockControlsDial_clicked},
        {"actionListView", &CEditor::on_pushButtonBlockControlsListView_clicked},
        {"actionMessageBox", &CEditor::on_pushButtonBlockControlsMessageBox_clicked},
    };
    // The actions are looked up by object name at run time. An action renamed in the form compiles
    // all the same and is noticed only through this warning, and its menu entry then does nothing.
    for (const auto& row : kWidgetActions) {
        if (auto* action = findChild<QAction*>(QLatin1String(row.action)))
            connect(action, &QAction::triggered, this, row.slot);
        else
            qWarning("Widget table names a missing action: %s", row.action);
    }
}

void CEditor::setupRecentFileActions()
{
    // Five hidden actions are made once and kept, so showing a recent file means filling one and
    // not building a new one. They share the slot of New and Open.
    for (int i = 0; i < 5; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &CEditor::saveMessageBox);
        m_recentFileActions << action;
    }
    // Both inserts go in front of Print, so the menu reads recent files, separator, Print.
    ui->menu_File->insertActions(ui->actionPrint, m_recentFileActions);
    m_recentFilesSeparator = ui->menu_File->insertSeparator(ui->actionPrint);
    updateRecentFileActions();
}

void CEditor::setupUndoActions()
{
    // QUndoAction puts its own blank between the prefix and the command's text.
    const QString undoPrefix = QMainWindow::tr("Undo: ").trimmed();
    QAction* undo = m_undoStack->createUndoAction(this, undoPrefix);
    undo->setShortcut(QKeySequence::keyBindings(QKeySequence::Undo).value(0));
    // The new action is inserted while the form's placeholder still marks the place in the menu.
    // After that the placeholder is deleted and the ui pointer moved to the new action, so later
    // uses of ui->actionUndo meet a living object. The object name is given again because look-ups
    // by name would otherwise find nothing.
    ui->menu_Edit->insertAction(ui->actionUndo, undo);
    delete ui->actionUndo;
    ui->actionUndo = undo;
    undo->setObjectName(QStringLiteral("actionUndo"));
    // The keys the menu shows work wherever the focus is in the window; a text field keeps its
    // own undo, as it claims the keys first.
    undo->setShortcutContext(Qt::WindowShortcut);

    const QString redoPrefix = QMainWindow::tr("Redo: ").trimmed();
    QAction* redo = m_undoStack->createRedoAction(this, redoPrefix);
    redo->setShortcut(QKeySequence::keyBindings(QKeySequence::Redo).value(0));
    // Same order as for undo: insert, delete the placeholder, then move the pointer.
    ui->menu_Edit->insertAction(ui->actionRedo, redo);
    delete ui->actionRedo;
    ui->actionRedo = redo;
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcutContext(Qt::WindowShortcut);
}

void CEditor::setupVideoSettings(QSettings& settings)
{
    connect(ui->actionConvert, &QAction::triggered, this, &CEditor::setVideoCompatibility);
    const bool mp4 = settings.value(QStringLiteral("mp4")).toBool();
    // setChecked does not emit triggered, so bringing back the stored value does not run
    // setVideoCompatibility. The data processor is told directly instead.
    ui->actionConvert->setChecked(mp4);
    m_dataProcessor->setVideoCompatibility(mp4);

    for (QAction* action : {ui->actionVideoWmf, ui->actionVideoDirectshow, ui->actionVideoDXVA, ui->actionVideoD3D11})
        connect(action, &QAction::triggered, this, &CEditor::setWindowsVideoBackend);
    // The default is written on the first start, so the key holds a value from then on and other
    // readers of the settings meet the same one.
    if (!settings.contains(QStringLiteral("videoBackend")))
        settings.setValue(QStringLiteral("videoBackend"), QStringLiteral("Wmf"));
    const QString backend = settings.value(QStringLiteral("videoBackend")).toString();
    ui->actionVideoDirectshow->setChecked(backend == QLatin1String("DirectShow"));
    ui->actionVideoWmf->setChecked(backend == QLatin1String("Wmf"));
    ui->actionVideoDXVA->setChecked(backend == QLatin1String("DXVA"));
    ui->actionVideoD3D11->setChecked(backend == QLatin1String("D3D11"));
    m_videoRenderer = backend;
    // Sent on every start, also when the value is the default, as listeners have no other moment
    // to learn the first value.
    emit videoRendererChanged(m_videoRenderer);
}

void CEditor::setupUserStyles(QSettings& settings)
{
    // User styles live under "userStyles"; other top-level groups (window state, other features,
    // the default style) are not styles and must not be offered for applying or deleting.
    settings.beginGroup(QStringLiteral("userStyles"));
    const QStringList names = settings.childGroups();
    settings.endGroup();
    for (const QString& name : names)
        addUserStyleAction(name);
}

QAction* CEditor::addUserStyleAction(const QString& name)
{
    QAction* action = ui->menuUsers_style->addAction(name);
    // setActions reads the style name from this property and so gets it back exactly as it is
    // stored, whatever happens to the text shown in the menu.
    action->setProperty("name", name);
    connect(action, &QAction::triggered, this, &CEditor::setActions);
    return action;
}

// Ties each view option to its stored key, its menu action and its button. The connections are
// made before the button is set, so a button that changes runs the normal road through binding and
// slot. For "HidePlaceHolder" stored as true the inverted row leaves the button unchecked, and the
// call after the loop passes not-unchecked, which is true, on as the state.
void CEditor::setupViewToggles(QSettings& settings)
{
    struct Toggle
    {
        const char* key;
        bool defaultValue;
        QAction* action;
        QAbstractButton* button;
        // The button shows the opposite of the stored value.
        bool inverted;
        void (CEditor::*slot)(bool);
        // Only the action reaches the slot.
        bool actionOnly;
    };
    const Toggle toggles[] = {
        {"ShowBoundingBox", true, ui->actionShowBoundingBox, ui->checkBoxShowBoundingBox, false,
         &CEditor::setShowBoundingBoxes, false},
        {"EnableSnap", true, ui->actionEnableSnap, ui->checkBoxEnableSnap, false, &CEditor::setEnableSnap, false},
        {"HidePlaceHolder", true, ui->actionShowPlaceholder, ui->checkBoxHidePlaceHolder, true,
         &CEditor::setHidePlaceHolder, false},
        {"ShowDevice", true, ui->actionShowDevice, ui->checkBoxDeviceMokcup, false, &CEditor::setShowDevice, false},
        {"DarkMode", false, ui->actionDark_mode, ui->checkBoxDarkmode, false, &CEditor::setDarkMode, true},
    };
    for (const Toggle& toggle : toggles) {
        const QString key = QLatin1String(toggle.key);
        // Writes the default of a key that is missing, so that the read below always finds a value
        // and needs no default of its own.
        if (!settings.contains(key))
            settings.setValue(key, toggle.defaultValue);
        bindBothWays(toggle.action, "checked", toggle.button, "checked");
        // Such an option reaches the slot from a click and again from the action's toggled signal;
        // the setters for marks, snapping and placeholders return at an equal value, so the second
        // call changes nothing. The dark mode row skips the button's connection and its slot runs
        // once.
        if (!toggle.actionOnly)
            connect(toggle.button, &QAbstractButton::clicked, this, toggle.slot);
        connect(toggle.action, &QAction::toggled, this, toggle.slot);
        const bool value = settings.value(key).toBool();
        toggle.button->setChecked(toggle.inverted ? !value : value);
    }
    // The editor's own state follows the stored values whether or not a button changed.
    setShowBoundingBoxes(ui->checkBoxShowBoundingBox->isChecked());
    setEnableSnap(ui->checkBoxEnableSnap->isChecked());
    setHidePlaceHolder(!ui->checkBoxHidePlaceHolder->isChecked());
    setShowDevice(ui->checkBoxDeviceMokcup->isChecked());
    const bool dark = ui->checkBoxDarkmode->isChecked();
    m_magazine->systemDarkMode(dark);
    m_magazine->darkModeActive(dark, true);
    connect(ui->checkBoxSnapshot, &QAbstractButton::clicked, this, &CEditor::setSnapshot);
    connect(ui->actionSnapshot, &QAction::triggered, this, &CEditor::setSnapshot);
}

// Two one-way bindings that mirror a pair of properties. The echo of a change dies out because
// actions and buttons emit nothing when they are set to the state they already have; a property
// without that habit would make the pair run in circles.
void CEditor::bindBothWays(QObject* first, const char* firstProperty, QObject* second, const char* secondProperty)
{
    CBinder::bindProperties(first, QLatin1String(firstProperty), second, QLatin1String(secondProperty), nullptr);
    CBinder::bindProperties(second, QLatin1String(secondProperty), first, QLatin1String(firstProperty), nullptr);
}

// Fills the device menu from the device list. The entries of all its submenus and the default
// ratio entry go to setDeviceProperties, the same slot that also runs when the project's target
// device changes.
void CEditor::setupDeviceMenu()
{
    const CDeviceList list = CDeviceList::load();
    m_deviceList = list.table();
    m_deviceMenus = list.addMenus(ui->menuDevice);

    ui->actionDefault_ratio->setCheckable(true);
    connect(ui->actionDefault_ratio, &QAction::triggered, this, &CEditor::setDeviceProperties);
    for (QMenu* menu : qAsConst(m_deviceMenus)) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, &CEditor::setDeviceProperties);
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

// Adds a found device to the preview menu and announces the action to the exporter. A name holding
// "ipad" or "iphone" in any case gets the iOS icon, every other name the Android one. The action
// has no parent; deleteDeviceAction frees it.
void CEditor::addNewDeviceAction(QString device)
{
    const QString lower = device.toLower();
    const bool ios = lower.contains(QLatin1String("ipad")) || lower.contains(QLatin1String("iphone"));
    const QIcon icon(ios ? QStringLiteral(":/resources/designer/device_ios.svg")
                         : QStringLiteral(":/resources/designer/device_android.svg"));
    auto* action = new QAction(icon, device, nullptr);
    connect(action, &QAction::triggered, this, &CEditor::previewDevice);
    const QList<QAction*> actions = ui->menuPreview->actions();
    // Inserted before the last entry, which therefore stays last. In an empty menu the null
    // position appends the action.
    ui->menuPreview->insertAction(actions.isEmpty() ? nullptr : actions.constLast(), action);
    emit addedDeviceAction(action);
}

void CEditor::deleteDeviceAction(QAction* action)
{
    if (!action)
        return;
    ui->menuPreview->removeAction(action);
    // A save may still be running for this device. With the pointer cleared, its end sends nothing
    // instead of reaching for a deleted action.
    if (m_deviceAwaitingSave == action)
        m_deviceAwaitingSave = nullptr;
    // deleteLater waits for the event loop, so an action that is just now handling its own trigger
    // is not destroyed under it.
    action->deleteLater();
}

// Asks before the project goes to a device that the exporter does not hold as confirmed, and hands
// a yes back to the exporter, so the same action is let through without a question while the
// exporter keeps it confirmed. No is the default button: a stray Enter sends nothing.
bool CEditor::confirmDevicePreview(QAction* action)
{
    if (m_networkExporter->isConfirmed(action))
        return true;
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("<h3>Send the project to this device?</h3>"), QMessageBox::Yes | QMessageBox::No, this);
    box.setWindowModality(Qt::WindowModal);
    // The name is escaped because a message box can read its text as HTML, where a name with tags
    // would change what the question says.
    box.setInformativeText(tr("%1 at %2").arg(action->text().toHtmlEscaped(),
                                              m_networkExporter->deviceAddress(action).toString()));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    m_networkExporter->confirmDevice(action);
    return true;
}

void CEditor::previewDevice()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !confirmDevicePreview(action))
        return;
    // The project goes out only once its file is complete on disk: after the save, or at once
    // when it is clean and has a file.
    m_deviceAwaitingSave = action;
    if (m_undoStack->isClean() && !m_projectFileName.isEmpty())
        whenSavedForDevice(true);
    else if (!saveMagazine())
        whenSavedForDevice(false);
}

// Ends a device preview, called by saveFinished or straight from previewDevice. The pending action
// is taken and cleared first, so one request sends at most once and an ordinary save later on,
// which finds no action, sends nothing.
void CEditor::whenSavedForDevice(bool ok)
{
    QAction* action = m_deviceAwaitingSave;
    m_deviceAwaitingSave = nullptr;
    if (!ok || !action)
        return;
    if (!m_projectFileName.isEmpty())
        m_networkExporter->sendMsg(m_projectFileName, action);
}

void CEditor::addDevice()
{
    // An address that CServiceAddress does not accept gives the plain text without a link, so the
    // help stays readable. Address and text are escaped, since both are put into HTML.
    const auto link = [](const QUrl& url, const QString& text) {
        if (!CServiceAddress::isAcceptable(url))
            return text.toHtmlEscaped();
        return QStringLiteral("<a style=\"color:#0381ef;\" href=\"%1\">%2</a>")
            .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped());
    };
    const QString android = link(CServiceAddress::address(QStringLiteral("android")), tr("Android app"));
    const QString ios = link(CServiceAddress::address(QStringLiteral("ios")), tr("iOS app"));
    const QString docs = link(QUrl(CContentController::m_instance->docsDomain()), tr("Running a project on a device"));
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), tr("<h3>How to connect device</h3>"),
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(
        tr("<p>Download the companion app (%1 or %2) and run it on your phone or tablet.</p>"
           "<p>The device must be on the same local Wi-Fi network as this computer.</p><p>%3</p>")
            .arg(android, ios, docs));
    box.exec();
}

void CEditor::exportMagazineToMobile()
{
    sendExportAnalytics(exportCommands[0]);
    // The number is set before exportMagazine, which starts the save and puts the number back to 0
    // when none was started. The other two export slots keep the same order.
    m_actionOnSaved = exportCommands[0].pendingAction;
    exportMagazine();
}

void CEditor::exportMagazineWindows()
{
    sendExportAnalytics(exportCommands[1]);
    m_actionOnSaved = exportCommands[1].pendingAction;
    exportMagazine();
}

void CEditor::exportMagazineMac()
{
    sendExportAnalytics(exportCommands[2]);
    m_actionOnSaved = exportCommands[2].pendingAction;
    exportMagazine();
}

void CEditor::exportMagazine()
{
    qCDebug(lcEditorWindow) << Q_FUNC_INFO << m_actionOnSaved;
    // A project without changes that has a file goes straight into its package; anything else
    // takes the full save first, which may ask for a file name and be declined.
    const bool started = m_undoStack->isClean() && !m_projectFileName.isEmpty() ? saveCachePackage(m_projectFileName)
                                                                                 : saveMagazine();
    // A declined or refused save leaves no export waiting for a later, unrelated one.
    if (!started)
        m_actionOnSaved = 0;
}

// Carries out the export chosen before the save, once the package exists. Numbers outside 3 to 5,
// with 0 for nothing pending among them, are ignored and leave the package alone. Otherwise the
// package is deleted afterwards whatever the result, so `package` has to be a temporary file and
// not the project's own.
void CEditor::runPendingExport(int action, const QString& package)
{
    if (action < 3 || action > 5)
        return;
    setEditorBusy(true);
    saveStandaloneProject(QLatin1String(exportTargets[action - 3]), package);
    QFile::remove(package);
    setEditorBusy(false);
}

// Runs the web dialog and returns when it is closed. Only with a file name does the dialog get the
// project's orientation and dependencies; without one it serves for signing in alone.
void CEditor::showAuthorizationDialog(bool cloud, const QString& fileName)
{
    auto* dialog = new CAuthorizationWeb(this);
    dialog->setBackend(m_authorizationItem);
    dialog->setCloud(cloud);
    if (!fileName.isEmpty()) {
        dialog->setFilename(fileName);
        int orientation = 1;
        // The value stays 1 unless the project keeps its current orientation. Then the shape
        // decides: 1024 by 768 gives 3, 768 by 1024 gives 2, and a square project gives 2 as well.
        if (m_magazine->allowOrientation() == CMagazine::ProjectOrientationCurrent)
            orientation = m_magazine->widthAtomic() > m_magazine->heightAtomic() ? 3 : 2;
        dialog->setOrientation(orientation);
        dialog->setDependency(m_project->getDependencyInfo());
    }
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFixedSize(835, 660);
    dialog->exec();
    delete dialog;
}

// Exports the package for one target. "mobile" hands it to the web dialog and counts as done
// however that dialog ends. The desktop targets ask for an icon and an output name, write the
// settings file and then run the export form. False means that the user left the file dialog or
// that a step failed, and a failed step has then been shown as a warning.
bool CEditor::saveStandaloneProject(const QString& target, const QString& package)
{
    QStringList fields;
    for (int i = 0; i < 5; ++i)
        fields << QString();
    if (target == QLatin1String("mobile")) {
        showAuthorizationDialog(true, package);
        return true;
    }
    // An icon is asked for only where the bundle can apply one.
    QString iconPath;
    if (QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/resource.exe")).isFile()) {
        const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
        // The dialog starts in the last of the documents folders. With an empty list the index is
        // -1, for which value() gives an empty string, and the dialog picks its own start folder.
        iconPath = QFileDialog::getOpenFileName(this, tr("Select icon..."), documents.value(documents.size() - 1),
                                                QStringLiteral("Ico file (*.ico)"));
    }
    const QString extension = CVariables::exportFileExtension(target);
    QString proposed = m_projectFileName;
    proposed.replace(CVariables::cacheFileExtension(), extension, Qt::CaseInsensitive);
    QString output = QFileDialog::getSaveFileName(this, tr("Export project to ") + target + QStringLiteral("..."),
                                                  proposed, extension);
    if (output.isEmpty())
        return false;
    // A Windows output always ends with the extension: it is added unless the name already has it
    // in any case. For the Mac the chosen name is kept as it is.
    if (target != QLatin1String("mac") && !output.endsWith(extension, Qt::CaseInsensitive))
        output += extension;
    // The form gets the path of project.info in the same folder, so the file has to be complete
    // before the form starts.
    if (!exportProjectSettings(CAppPaths::tempPath(), fields)) {
        viewWarning(tr("The project could not be exported."),
                    tr("The settings file could not be written to %1.").arg(QDir::toNativeSeparators(CAppPaths::tempPath())));
        return false;
    }
    auto* form = new CFormExport(this, CAppPaths::tempPath(), QCoreApplication::applicationDirPath(), package, output,
                                 iconPath, CAppPaths::tempPath() + QStringLiteral("project.info"));
    form->setVideoRenderer(m_magazine->videoRenderer());
    setEditorBusy(true);
    form->setModal(true);
    form->show();
    // startExport gives its result only when it returns, so the form is given up to 100 ms to
    // appear before the work begins.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    const bool done = form->startExport(target);
    setEditorBusy(false);
    if (!done) {
        viewWarning(tr("The project could not be exported."), form->errorText());
        return false;
    }
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Export"), QStringLiteral("Finished"), 0);
    return true;
}

// Writes project.info and the optional viewer.icns into `folder`, whose name has to end with a
// slash because the file names are simply appended. False means that the settings file could not
// be written, in which case the icon is not touched.
bool CEditor::exportProjectSettings(QString folder, QStringList fields)
{
    // Padding to five entries makes the indexes 0, 1 and 4 used below valid for any list passed
    // in.
    while (fields.size() < 5)
        fields << QString();
    CStyleMagazine* style = m_magazine->styleMagazine();
    // Names from the document resolve inside the cache folder only; a refused one counts as missing.
    const QString splash = style ? CAppPaths::resolveInCache(style->splashScreen()) : QString();
    CContentController* controller = CContentController::m_instance;
    const QString splashText = !splash.isEmpty() && QFileInfo(splash).isFile() ? controller->splashImageBase64(splash)
                                                                                : QLatin1String(emptySplash);
    // An empty first field asks for the defaults. The five empty strings from
    // saveStandaloneProject become the user name, the version, two empty fields and the project's
    // name; splash image and video renderer are then appended, which makes seven fields.
    if (fields.constFirst().isEmpty()) {
        fields[0] = QStringLiteral("QuilloraUser");
        fields[1] = QCoreApplication::applicationVersion();
        const QString name = m_magazine->projectName();
        fields[4] = name.isEmpty() ? controller->appTitle() : name;
    }
    fields << splashText << m_magazine->videoRenderer();
    fields = controller->encodeCloudInfo(fields);

    QSaveFile info(folder + QStringLiteral("project.info"));
    // QSaveFile writes to a temporary file and renames it in commit(), so a write that fails
    // leaves an earlier project.info whole.
    if (!info.open(QIODevice::WriteOnly) || info.write(fields.join(QLatin1Char(':')).toLocal8Bit()) < 0 || !info.commit())
        return false;

    const QString icns = folder + QStringLiteral("viewer.icns");
    // QFile::copy does not overwrite, so the old icon is removed first. That also keeps a project
    // without an icon from being exported with the one of the export before.
    QFile::remove(icns);
    const QString icon = style ? CAppPaths::resolveInCache(style->splashIcon()) : QString();
    if (!icon.isEmpty() && QFileInfo(icon).isFile())
        QFile::copy(icon, icns);
    return true;
}

void CEditor::startFontCache()
{
    auto* fonts = new CCacheFonts(true);
    fonts->setSystemFontPath(systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    fonts->start();
}

CEditor* CEditor::instance()
{
    // Gives null while no window exists, and also when the global editor is some other kind of
    // IEditor.
    return dynamic_cast<CEditor*>(IEditor::instance);
}

void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    ui->actionShowUndoActions->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    connect(ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    // The window owns the view's filter; closing the view unchecks the action.
    auto* undoViewFilter = new CEditorEventsFilter(this);
    m_undoView->installEventFilter(undoViewFilter);
    connect(undoViewFilter, &CEditorEventsFilter::visibleChanged, ui->actionShowUndoActions, &QAction::setChecked);
}

bool CEditor::isPathSelected(const QString& path) const { return m_selectedPaths.contains(path); }

// A square page counts as not in need of transposing.
bool CEditor::isTransposeRequired() const { return m_magazine->height() > m_magazine->width(); }

QStringList CEditor::selectedDelegatePaths(int type) const
{
    QStringList paths;
    for (const QString& path : m_selectedBlockPaths) {
        // Paths that do not name a block are passed over, and the order is that of the selection.
        const auto* block = qobject_cast<CBlock*>(m_project->baseByPath(path));
        if (block && block->delegateType() == type)
            paths << path;
    }
    return paths;
}

CPagesContainer* CEditor::currentPagesContainer() const
{
    if (m_currentPage)
        return m_currentPage.data();
    return m_magazine;
}

void CEditor::showHelpUrl(const QString& url)
{
    // The scene can reach this slot: only web addresses go to the desktop's handler.
    const QUrl parsed = QUrl::fromUserInput(url);
    // An address typed without a scheme gets http from fromUserInput and passes. A local path
    // turns into a file address and is refused here.
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning("Refusing to open a help address that is not http or https: %s", qPrintable(url));
        return;
    }
    QDesktopServices::openUrl(parsed);
}

// The way of document commands into the undo stack, which takes ownership of the command and runs
// it inside push. By the time push returns, the slots on the stack's index change have run as
// well, so the selection may already be a different one. A null command is logged and dropped.
void CEditor::execCommand(CUndoCommand* command)
{
    if (!command) {
        qCDebug(lcEditorWindow, "Error: execCommand(null)");
        return;
    }
    const bool disabledOnEntry = m_scriptingDisabled;
    // A push caused by a signal (a control, the scene) suspends live scripting while the command
    // runs; the item editor's drags, plain calls and a busy editor leave it alone.
    const QObject* from = sender();
    // sender() is null in a plain call, so `suspend` stays false there. While the editor is busy,
    // setEditorBusy has already switched scripting off and will bring it back itself.
    const bool suspend = from && !QByteArray(from->metaObject()->className()).contains("CPageItemEditor") && !m_busy;
    if (suspend)
        setScriptingDisabled(true);
    m_undoStack->push(command);
    // Scripting is given back only when it was on at entry. If the author had paused it before the
    // command, it stays paused.
    if (suspend && !disabledOnEntry)
        setScriptingDisabled(false);
}

// Moves objects under `newParent` as one undo step and tells whether a step was pushed. All
// refusals come before the command is made, so a refused move leaves neither a change nor an undo
// entry.
bool CEditor::moveItems(QStringList paths, QString newParent, int firstDestRow)
{
    // The master page stays first, and pages never go into the master page or another page.
    if (paths.contains(QStringLiteral("0")))
        return false;
    const auto namesPage = [this](const QString& path) {
        const CBase* base = m_project->baseByPath(path);
        return base && base->objectType() == CEnums::ObjectTypePage;
    };
    const bool carriesPage = std::any_of(paths.cbegin(), paths.cend(), namesPage);
    if (newParent == QLatin1String("0") && carriesPage)
        return false;
    // Row 0 under the empty parent path is the place of the master page.
    if (firstDestRow == 0 && newParent.isEmpty())
        return false;
    if (namesPage(newParent) && carriesPage)
        return false;
    CMoveItemCommand* command = CMoveItemCommand::moveBases(paths, newParent, firstDestRow, nullptr);
    if (!command)
        return false;
    execCommand(command);
    return true;
}

// Shows a modal warning and returns when it is closed. A detail text of up to 50 characters stands
// in the box itself; a longer one moves behind the details button.
void CEditor::viewWarning(const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("Ok"));
    // Long details go into the expandable part of the box, wide enough for their widest line.
    if (informativeText.size() < 51) {
        box.setInformativeText(informativeText);
    } else {
        box.setDetailedText(informativeText);
        int width = box.width();
        const QFontMetrics metrics(box.font());
        for (const QString& line : informativeText.split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
        // The width is that of the widest line or of the box, cut at 1000, plus 30 pixels: a line
        // of 400 in a narrower box gives 430, and one of 1400 gives 1030.
        box.setStyleSheet(QStringLiteral("QMessageBoxDetailsText{min-width: %1px;}").arg(qMin(width, 1000) + 30));
    }
    box.exec();
}

// Prepares the live view for picking a colour from the screen and undoes this afterwards. The
// signal goes out first, so onShowBlocksChanged has cleared the highlight before setScreenForMac
// grabs the still image.
void CEditor::setBlocksVisibleOnColorDialog(bool pick)
{
    m_showBlocks = pick;
    emit showBlocksChanged(pick);
    setScreenForMac(pick);
}

void CEditor::addError(const QString& text)
{
    ui->errorStatus->setText(text);
    ui->errorStatus->show();
    ui->fixErrorButton->show();
}

void CEditor::removeError()
{
    ui->errorStatus->hide();
    ui->errorStatus->clear();
    ui->fixErrorButton->hide();
}

void CEditor::applyTablePath(unsigned int id) { emit applyTableDelegatePath(id); }

void CEditor::setEditorBusy(bool busy) { setEditorBusy(busy, BusySource::External); }

// Several sources can keep the editor busy at once, and the window is freed when the last of them
// ends. Each source has one flag and no counter, so two calls with true from the same source are
// ended by one call with false. The property selector is reset on every call, also when the
// overall state does not change.
void CEditor::setEditorBusy(bool busy, BusySource source)
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    m_busySources[int(source)] = busy;
    const bool anyBusy = std::any_of(std::begin(m_busySources), std::end(m_busySources), [](bool on) { return on; });
    if (anyBusy == m_busy)
        return;
    m_busy = anyBusy;
    // Scripting is remembered when the first source starts and given back when the last one ends.
    if (anyBusy) {
        m_scriptingDisabledBeforeBusy = m_scriptingDisabled;
        setScriptingDisabled(true);
    } else {
        setScriptingDisabled(m_scriptingDisabledBeforeBusy);
    }
    centralWidget()->setEnabled(!anyBusy);
    ui->dndWidget->setEnabled(!anyBusy);
    menuBar()->setEnabled(!anyBusy);
    emit busyChanged(anyBusy);
}

QStringList CEditor::getSystemColors() const { return m_magazine->styleMagazine()->getSystemColors(false); }

QStringList CEditor::getSystemColorsNames() const { return m_magazine->styleMagazine()->getSystemColorsNames(); }

bool CEditor::isPathHighlighted(const QString& path) const { return m_highlightedPaths.contains(path); }

void CEditor::setScale(double const& newScale)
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

// Stores the editor's own switch and announces it. The project's scripting flag takes it over when
// the mouse enters the live view, see onEnterQuickView.
void CEditor::setScriptingDisabled(bool disabled)
{
    if (disabled == m_scriptingDisabled)
        return;
    m_scriptingDisabled = disabled;
    emit scriptingDisabledChanged(disabled);
}

void CEditor::setGroupX(float x)
{
    // Announced on each call, also with an equal value, and so is the vertical position below.
    m_groupX = x;
    emit groupXChanged(x);
}

void CEditor::setGroupY(float y)
{
    m_groupY = y;
    emit groupYChanged(y);
}

// ---- selection and current objects ----

void CEditor::setSelectedPaths(QStringList newPaths)
{
    // Stores the selection, sorts its paths by kind, updates the tree, settles the current object
    // and then announces the lists that changed. selectedPathsChanged comes last, so its listeners
    // find every list, the current object and the highlight up to date.
    m_selectedPaths = newPaths;

    QStringList pages;
    QStringList pageItems;
    QStringList groups;
    QStringList blocks;
    QItemSelection selection;
    QSet<QModelIndex> rows;
    for (const QString& path : qAsConst(newPaths)) {
        const QModelIndex index = m_contentModel->indexByPath(path);
        // Only rows the tree shows can be selected there; the project and unknown paths stay
        // in the selection without a row. A row that follows the last one given under the same
        // parent widens that range: the tree lists it in the same order, and a few wide ranges
        // keep the tree's selection work small for long selections.
        if (index.isValid() && !rows.contains(index)) {
            rows.insert(index);
            // Rows 2, 3 and 4 of one parent given in that order become a single range from 2 to 4.
            // Given as 4, 3, 2 they stay three ranges: the result is the same, but the tree has
            // more to do.
            if (!selection.isEmpty() && selection.last().parent() == index.parent() &&
                selection.last().bottom() + 1 == index.row())
                selection.last() = QItemSelectionRange(selection.last().topLeft(), index);
            else
                selection.append(QItemSelectionRange(index, index));
        }
        // A path without a row in the tree has no object here. It stays in the selection but goes
        // into none of the lists by kind.
        const CBase* base = index.isValid() ? m_contentModel->baseByIndex(index) : nullptr;
        if (!base)
            continue;
        switch (base->objectType()) {
        case CEnums::ObjectTypePage:
            pages << path;
            break;
        case CEnums::ObjectTypeGroup:
            pageItems << path;
            groups << path;
            break;
        case CEnums::ObjectTypeBlock:
            pageItems << path;
            blocks << path;
            break;
        default:
            break;
        }
    }

    // A change of the tree's selection comes straight back through whenContentSelectionChanged,
    // which stores the tree's view of the selection before this call goes on.
    if (QItemSelectionModel* model = ui->contentsTree->selectionModel())
        model->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    // The current object stays when it is still selected and is only looked up again. An empty
    // selection clears it, and otherwise the first selected path becomes current. setCurrentPath
    // comes back here only when its path is not selected, which ends the mutual calls.
    if (newPaths.contains(m_currentPath))
        updateCurrentBase();
    else if (newPaths.isEmpty())
        setCurrentPath(QString());
    else
        setCurrentPath(m_selectedPaths.value(0));

    // Each list is announced only when its content or order has changed. This spares the panels
    // work and ends the nested calls that the tree's own selection signal brings.
    if (pages != m_selectedPagePaths) {
        m_selectedPagePaths = pages;
        emit selectedPagePathsChanged(m_selectedPagePaths);
    }
    if (pageItems != m_selectedPageItemPaths) {
        m_selectedPageItemPaths = pageItems;
        emit selectedPageItemPathsChanged(m_selectedPageItemPaths);
    }
    if (groups != m_selectedBlockGroupPaths) {
        m_selectedBlockGroupPaths = groups;
        emit selectedBlockGroupPathsChanged(m_selectedBlockGroupPaths);
    }
    if (blocks != m_selectedBlockPaths) {
        m_selectedBlockPaths = blocks;
        emit selectedBlockPathsChanged(m_selectedBlockPaths);
    }

    checkSelectedItems();
    updateItemsHighlight();
    emit selectedPathsChanged(m_selectedPaths);
}

void CEditor::setSelectedPath(QString newPath) { setSelectedPaths({newPath}); }

void CEditor::addPathToSelection(QString path)
{
    if (m_selectedPaths.contains(path))
        return;
    // Goes through the full selection road, so adding one path sorts and announces again; the path
    // already selected returned above.
    setSelectedPaths(m_selectedPaths + QStringList{path});
}

void CEditor::removePathFromSelection(QString path)
{
    if (!m_selectedPaths.contains(path))
        return;
    QStringList paths = m_selectedPaths;
    paths.removeAll(path);
    setSelectedPaths(paths);
}

// Makes the object at the path current and tells whether there is one. An unknown path clears the
// current path instead of keeping the old one. A path outside the selection becomes the whole
// selection, so current and selected never stay apart.
bool CEditor::setCurrentPath(QString newCurrentPath)
{
    CBase* base = m_contentModel->baseByPath(newCurrentPath);
    const bool found = base != nullptr;
    if (!found)
        newCurrentPath.clear();

    if (newCurrentPath == m_currentPath) {
        // The same path can lead to another object after an insertion, a move or a reset. The
        // object is then renewed, but currentPathChanged is not sent, as the path is still the
        // same.
        if (m_currentBase != m_contentModel->baseByPath(m_currentPath)) {
            m_currentPath = newCurrentPath;
            updateCurrentBase();
        }
    } else {
        m_currentPath = newCurrentPath;
        updateCurrentBase();
        emit currentPathChanged(m_currentPath);
        if (QItemSelectionModel* model = ui->contentsTree->selectionModel())
            model->setCurrentIndex(m_contentModel->indexOfItem(m_currentBase, 0), QItemSelectionModel::Current);
    }

    // setSelectedPaths called with an empty list comes through here with an empty current path. It
    // therefore ends with a list that holds one empty path, and code that only tests for an empty
    // list will not see that as no selection.
    if (!m_selectedPaths.contains(m_currentPath))
        setSelectedPath(m_currentPath);
    return found;
}

// Looks up the object at the current path and, if it is another one than before, sets block, group
// and page together before any signal goes out. Listeners of currentBaseChanged can therefore read
// all four. For an item inside groups it then opens the groups around it, so that the live view
// shows the item.
void CEditor::updateCurrentBase()
{
    // Asked before the object changes, while the edited text still belongs to the current one.
    if (m_qmlEditor && m_qmlEditor->isCodeModified())
        m_qmlEditor->askForSave();
    CBase* base = m_contentModel->baseByPath(m_currentPath);
    if (base == m_currentBase)
        return;
    m_currentBase = base;

    CPage* page = nullptr;
    auto* item = qobject_cast<CPageItem*>(base);
    if (item) {
        m_currentBlock = qobject_cast<CBlock*>(base);
        m_currentBlockGroup = qobject_cast<CBlockGroup*>(base);
        // Scripts stay quiet while the live view switches groups to show the item.
        if (CProject* project = CProject::instance())
            project->setScriptingEnabled(false);
        CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
        // Page and item are both covered: an item brings the page it lies on, a page stands for
        // itself, and for anything else, the project included, the page is null.
        page = item->page();
    } else {
        m_currentBlock = nullptr;
        m_currentBlockGroup = nullptr;
        page = qobject_cast<CPage*>(base);
    }
    const bool pageChanged = page != m_currentPage;
    m_currentPage = page;

    emit currentBaseChanged(m_currentBase);
    // The pages container is the page, else the magazine: it changes exactly with the page.
    if (pageChanged) {
        emit currentPagesContainerChanged(currentPagesContainer());
        emit currentPageChanged(m_currentPage);
    }

    ui->buttonOpenQml->setText(m_currentBase && !m_currentBase->userQml().isEmpty() ? QStringLiteral("1")
                                                                                     : QStringLiteral(" "));
    if (ui->buttonOpenQml->isVisible())
        setQmlFileName();

    if (item) {
        // Every enclosing group, outermost first, shows the child that leads to the item.
        QStringList chain;
        // For an item in group B inside group A the chain holds the item and then B. The loop
        // below runs from the end, so A first shows B and B then shows the item.
        for (CBase* object = item; object && qobject_cast<CBlockGroup*>(object->parentBase());
             object = object->parentBase())
            chain << object->path();
        if (!chain.isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            for (int i = chain.size() - 1; i >= 0; --i) {
                // Looked up again by path on each turn, because the events handled between the
                // turns may have taken an object away. A pointer kept from the first walk could
                // then be dangling.
                CBase* object = m_project->baseByPath(chain.at(i));
                auto* group = object ? qobject_cast<CBlockGroup*>(object->parentBase()) : nullptr;
                if (!group)
                    continue;
                group->setCurrentGroupIndex(object->row());
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            }
        }
    }
    if (CProject* project = CProject::instance())
        project->setScriptingEnabled(true);
}

// Finds out whether the selection holds items on the page shown and on the master page. Pages
// themselves do not count, as only page items pass the cast, and the search ends as soon as both
// answers are yes. updateContentMenuActions passes the result on to the event filter.
void CEditor::checkSelectedItems()
{
    const CBase* displayed = CContentController::m_currentPage;
    const QString master = masterPagePath();
    bool onDisplayed = false;
    bool onMaster = false;
    for (const QString& path : qAsConst(m_selectedPaths)) {
        const auto* item = qobject_cast<const CPageItem*>(m_contentModel->baseByPath(path));
        const CPage* page = item ? item->page() : nullptr;
        if (!page)
            continue;
        onDisplayed = onDisplayed || (displayed && page == displayed);
        onMaster = onMaster || page->path() == master;
        if (onDisplayed && onMaster)
            break;
    }
    setCurrenPageHaveSelectedItems(onDisplayed);
    setMasterPageHaveSelectedItems(onMaster);
}

void CEditor::setCurrenPageHaveSelectedItems(bool have)
{
    if (have == m_currentPageHaveSelectedItem)
        return;
    m_currentPageHaveSelectedItem = have;
    emit currentPageHaveSelectedItemChanged(have);
}

void CEditor::setResetInProgress(bool inProgress)
{
    if (inProgress == m_resetInProgress)
        return;
    m_resetInProgress = inProgress;
    emit resetInProgressChanged(inProgress);
}

void CEditor::setDisableQmlContent(bool disable)
{
    if (disable == m_disableQmlContent)
        return;
    m_disableQmlContent = disable;
    emit disableQmlContentChanged(disable);
}

void CEditor::setMasterPageHaveSelectedItems(bool have)
{
    if (have == m_masterPageHaveSelectedItem)
        return;
    m_masterPageHaveSelectedItem = have;
    emit masterPageHaveSelectedItemChanged(have);
}

void CEditor::whenContentSelectionChanged()
{
    // The tree drops the taken rows from its selection one by one, the first of them before the
    // editor hears that rows are being taken; the step's end selects once.
    if (m_selectAfterStep || m_contentModel->isTakingRow())
        return;
    QItemSelectionModel* model = ui->contentsTree->selectionModel();
    if (!model)
        return;
    QStringList paths;
    // The selection has one index for each column, so a row could come more than once. The set
    // keeps each path once and in the order of its first index.
    QSet<QString> seen;
    const QModelIndexList indexes = model->selectedIndexes();
    for (const QModelIndex& index : indexes) {
        const CBase* base = m_contentModel->baseByIndex(index);
        const QString path = base ? base->path() : QString();
        if (!seen.contains(path)) {
            seen.insert(path);
            paths << path;
        }
    }
    // An empty tree selection is ignored, so clearing the tree does not clear the editor's
    // selection.
    if (!paths.isEmpty())
        setSelectedPaths(paths);
}

void CEditor::whenSelectionChanged()
{
    const int baseType = m_currentBase ? int(m_currentBase->objectType()) : -1;
    bool structural = !isMasterPageSelected() && baseType != CEnums::ObjectTypeProject;
    // A page count of 2 stands for the master page and one ordinary page, which must not be moved
    // or deleted. A page whose parent is not the project is no such last page, so its buttons stay
    // on.
    if (structural && baseType == CEnums::ObjectTypePage && m_magazine->pagesCount() <= 2) {
        const CBase* parent = m_currentPage ? m_currentPage->parentBase() : nullptr;
        structural = parent && parent->objectType() != CEnums::ObjectTypeProject;
    }
    const bool single = m_selectedPaths.size() == 1;
    // The buttons for up and down need exactly one selected path. Delete also serves a longer
    // selection.
    ui->commandLinkButtonItemUp->setEnabled(single && structural);
    ui->commandLinkButtonItemDown->setEnabled(single && structural);
    ui->commandLinkButtonDeleteItem->setEnabled(structural);
    ui->actionCreateGroupFromSelection->setEnabled(!m_selectedPaths.isEmpty());

    // The marks object is absent while the window is being built or taken down.
    if (m_selectionMarks)
        m_selectionMarks->mark(m_magazine, CSelectionMarks::objectsAt(m_project, m_selectedPaths));
    if (CContentController* controller = CContentController::m_instance)
        controller->resetOverrideCursor();
}

bool CEditor::isProjectSelected() const
{
    return std::any_of(m_selectedPaths.cbegin(), m_selectedPaths.cend(), [this](const QString& path) {
        const CBase* base = m_contentModel->baseByPath(path);
        return base && base->objectType() == CEnums::ObjectTypeProject;
    });
}

QString CEditor::masterPagePath()
{
    // Without a controller the first top-level page counts as the master page.
    const CContentController* controller = CContentController::m_instance;
    return controller ? controller->masterPagePath() : QStringLiteral("0");
}

bool CEditor::isMasterPageSelected() const
{
    return m_selectedPaths.contains(masterPagePath());
}

// ---- highlight ----

void CEditor::updateItemsHighlight()
{
    // Collects the selected paths that can be highlighted on the page shown. The master page is
    // asked as well only when that page does not account for as many paths as are selected, and
    // the signal goes out only for a list that differs.
    const QSet<const CBase*> selected = CSelectionMarks::objectsAt(m_project, m_selectedPaths);
    QStringList paths =
        CSelectionMarks::highlightContribution(qobject_cast<const CPage*>(CContentController::m_currentPage), selected);
    if (paths.size() != m_selectedPaths.size()) {
        const CPage* master = m_project->pageByPath(masterPagePath());
        paths << CSelectionMarks::highlightContribution(master, selected);
    }
    if (paths == m_highlightedPaths)
        return;
    m_highlightedPaths = paths;
    emit highlightedPathsChanged(m_highlightedPaths);
}

QStringList CEditor::updateItemsHighlightPage(const CPage* page) const
{
    return CSelectionMarks::highlightContribution(page, CSelectionMarks::objectsAt(m_project, m_selectedPaths));
}

// Writes the highlight to the objects of the page shown and of the master page. A page number
// without a page gives null for the page shown, and the controller may be missing too.
void CEditor::onHighlightedPathChanged(QStringList paths)
{
    const CContentController* controller = CContentController::m_instance;
    const CPage* master = m_project->pageByPath(masterPagePath());
    const CPage* displayed = controller ? m_magazine->pageAtAbs(controller->currentPageNumber()) : nullptr;
    CSelectionMarks::writeHighlight(m_magazine, displayed, master, CSelectionMarks::objectsAt(m_project, paths),
                                    !paths.isEmpty());
}

void CEditor::setHighlightedItem(CBase* base, QStringList paths)
{
    CSelectionMarks::writeHighlight(base, base && paths.contains(base->path()));
}

void CEditor::onShowBlocksChanged(bool showBlocks)
{
    // Showing the blocks for a colour choice takes the highlight away; the end of the choice sets
    // it again from the selected page items.
    if (showBlocks)
        CSelectionMarks::clearHighlight(m_magazine);
    else
        onHighlightedPathChanged(m_selectedPageItemPaths);
}

// ---- selection after undo and redo ----

void CEditor::makeUndoSelection(int commandIdx)
{
    // Rows taken during the step may hold the current object: something in the document is
    // selected before this returns.
    const bool mustSelect = m_selectAfterStep;
    // Cleared before anything is selected, so the zero timer from delayedSelectOpenedPage finds
    // nothing left to do when it fires.
    m_selectAfterStep = false;
    const auto selectFirstPage = [this, mustSelect] {
        if (mustSelect)
            delayedSelectOpenedPage();
    };
    if (m_resetInProgress) {
        selectFirstPage();
        return;
    }
    // At index 0 no step is done and so no command can name objects; the master page is selected.
    if (commandIdx <= 0) {
        setSelectedPaths({masterPagePath()});
        return;
    }
    // command(index - 1) is the last step still done. After an undo from 5 to 4 this is
    // command(3), the step now on top, and not the one that was undone.
    const auto* command = dynamic_cast<const CUndoCommand*>(m_undoStack->command(commandIdx - 1));
    if (!command) {
        selectFirstPage();
        return;
    }
    QStringList paths;
    const QList<unsigned int> ids = command->selectIds();
    for (unsigned int id : ids) {
        // Ids whose objects are gone are passed over. If none is left, the first page is selected,
        // but only when the step took rows away; otherwise the selection stays.
        if (const CBase* base = m_project->baseById(id))
            paths << base->path();
    }
    if (!paths.isEmpty())
        setSelectedPaths(paths);
    else
        selectFirstPage();
}

// ---- delayed selection, displayed page and model reset ----

void CEditor::doDelayedSelection(QString path)
{
    qCDebug(lcEditorWindow) << "void CEditor::doDelayedSelection(const QString &)" << path;
    // A later call before the timer fires replaces the path. The editor's size and scale do not
    // wait for the timer and reach the magazine at once.
    m_pendingPath = path;
    m_delayedSelectionTimer->start();
    m_magazine->setEditorWidth(ui->scrollAreaQuick->width());
    m_magazine->setEditorHeight(ui->scrollAreaQuick->height());
    m_magazine->setScale(scale());
}

void CEditor::abortDelayedSelection() { m_delayedSelectionTimer->stop(); }

void CEditor::whenDelayedSelectionTriggered()
{
    // A request that comes due during a reset is dropped, since its path belongs to the old
    // content. The end of the reset asks for a selection of its own.
    if (m_contentModel->isResetInProgress())
        return;
    setSelectedPath(m_pendingPath);
}

void CEditor::selectLastItem()
{
    if (const CBase* last = m_contentModel->lastAddedItem())
        doDelayedSelection(last->path());
}

void CEditor::selectCurrentPage()
{
    if (m_currentPage)
        setSelectedPath(m_currentPage->path());
}

// Selects the page of the current object, which need not be the page the live view shows.
void CEditor::selectOpenedPage() { selectCurrentPage(); }

void CEditor::delayedSelectOpenedPage()
{
    // Taken rows keep their objects alive until the step ends, and the step's own selection follows
    // it at once: selecting the first page in between would switch the inspector and the tree twice.
    if (m_contentModel->isTakingRow()) {
        if (!m_selectAfterStep) {
            // Set before clearSelection, because the selection change that call sends must find
            // the flag and be ignored by whenContentSelectionChanged.
            m_selectAfterStep = true;
            // The tree would otherwise update its selection for every taken row.
            if (QItemSelectionModel* model = ui->contentsTree->selectionModel())
                model->clearSelection();
            // Normally the end of the step selects; this catches a step run outside the undo stack.
            QTimer::singleShot(0, this, [this] {
                if (m_selectAfterStep)
                    makeUndoSelection(m_undoStack->index());
            });
        }
        return;
    }
    // Runs before every removed row: once the first page is selected and current, selecting it again
    // changes nothing but would walk the whole project for each row of a large delete.
    const QString first = QStringLiteral("0");
    if (m_selectedPaths == QStringList{first} && m_currentPath == first && m_currentBase)
        return;
    setSelectedPath(first);
}

// Follows the live view to another page: the tree shows that page in bold, and it is selected
// after a short delay, unless the current object already is this page or lies on it. The id is
// remembered, so a signal repeated for the same page does nothing. 0 stands for no page.
void CEditor::updateControllerCurrentPage()
{
    const CBase* page = CContentController::m_currentPage;
    const quint32 id = page ? page->id() : 0;
    if (id == m_displayedPageId)
        return;
    m_displayedPageId = id;
    m_contentModel->setBoldBaseId(id);
    if (!page) {
        qCDebug(lcEditorWindow) << "void CEditor::updateControllerCurrentPage()" << "warning: no page";
        return;
    }
    // Whole path parts: with page "1" displayed, an item of page "10" is not on it.
    const QString pagePath = page->path();
    if (m_currentPath != pagePath && !m_currentPath.startsWith(pagePath + QLatin1Char(' '))) {
        doDelayedSelection(pagePath);
        checkSelectedItems();
    }
}

void CEditor::onControllerCurrentPathChanged()
{
    const CContentController* controller = CContentController::m_instance;
    // The path may change several times while a page change runs. These signals are skipped, and
    // onPageChangingInProgressChanged catches up once when the change is over.
    if (controller && controller->pageChangingInProgress())
        return;
    updateControllerCurrentPage();
}

void CEditor::onPageChangingInProgressChanged(bool inProgress)
{
    if (!inProgress)
        updateControllerCurrentPage();
}

// Shows the page of the current object in the live view. The master page cannot be opened this
// way. The scripts of the page being left are told first, as they are when a reader turns the
// page.
void CEditor::openPage()
{
    CContentController* controller = CContentController::m_instance;
    if (!m_currentPage || !controller || m_currentPage->path() == controller->masterPagePath())
        return;
    if (m_magazine && !isMasterPageSelected()) {
        // The page being left is found by the controller's number, so this block has to run before
        // that number changes at the end. Its number and title are kept as those of the previous
        // page.
        const int shownNumber = controller->currentPageNumber();
        if (CPage* shown = m_magazine->pageAtAbs(shownNumber)) {
            if (auto* adaptor = qobject_cast<CPageScriptAdaptor*>(shown->scriptAdaptor()))
                adaptor->signalEnterPage(false);
            if (auto* adaptor = qobject_cast<CMagazineScriptAdaptor*>(m_magazine->scriptAdaptor()))
                emit adaptor->eventLeavedPage();
            m_magazine->setPrevPageNumber(shownNumber);
            m_magazine->setPrevPageTitle(shown->title());
        }
    }
    controller->setCurrentPageNumber(m_currentPage->indexAbs(), true);
}

// The objects are about to go, so the pointers are dropped without a signal. The current path
// stays; setCurrentPath later finds that the object behind it differs and renews it.
void CEditor::whenModelResetBegin()
{
    m_currentBase = nullptr;
    m_currentPage = nullptr;
    m_currentBlock = nullptr;
    m_currentBlockGroup = nullptr;
}

// Starts the new content off as unchanged with the first page selected. During a reset of the
// editor's own it stops there, so that the preview size and the chosen device are kept.
void CEditor::whenModelResetEnd()
{
    if (m_magazine->pagesCount() > 0)
        doDelayedSelection(QStringLiteral("0"));
    // The loaded content is the saved state, so the stack's present index is marked as clean
    // before the caption is written.
    m_undoStack->setClean();
    updateCaption();
    if (m_resetInProgress)
        return;
    m_previewWidth = m_magazine->width();
    m_previewHeight = m_magazine->height();
    emit previewWidthChanged(m_previewWidth);
    emit previewHeightChanged(m_previewHeight);
    QTimer::singleShot(10, this, &CEditor::fitToPage);
    setDeviceProperties();
    // Only a model just loaded by the open or restore road carries a version of its own.
    if (m_versionCheckPending) {
        m_versionCheckPending = false;
        updateVersionInfo();
    }
}

void CEditor::whenCurrentPageChanged()
{
    m_dataProcessor->setOriginalPage(m_currentPage);
    // Drops go to the shown page, and never while the editor is busy: a second import would
    // start on top of the one that runs.
    ui->dndWidget->setEnabled(m_currentPage && !m_busy);
}

void CEditor::whenDoubleClickOnContentTree(QModelIndex index) { Q_UNUSED(index) }

void CEditor::on_contentsTree_customContextMenuRequested(QPoint pos)
{
    // The menu depends on the current object, so without one no menu opens.
    if (!m_currentBase)
        return;
    m_contentTreeMenu->showMenu(ui->contentsTree->viewport()->mapToGlobal(pos), m_currentBase);
}

void CEditor::onClickedOutOfQuickView()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (m_eventsFilter)
        m_eventsFilter->setHaveFocusedTextFocus(false);
}

// ---- action enabling ----

bool CEditor::canGroupItems() const
{
    // True when every selected path is a page item and all of them lie on one page; their parents
    // may differ. checkPageItemsParentAndLvl is the stricter test. The first item sets the page
    // that the others are compared with.
    if (m_selectedPaths.isEmpty())
        return false;
    const CPage* page = nullptr;
    for (const QString& path : m_selectedPaths) {
        const auto* item = qobject_cast<const CPageItem*>(m_project->baseByPath(path));
        if (!item)
            return false;
        if (!page)
            page = item->page();
        else if (item->page() != page)
            return false;
    }
    return true;
}

// Wants all selected page items under the same parent, which also puts them on the same level. An
// empty selection and a running reset give false.
bool CEditor::checkPageItemsParentAndLvl()
{
    if (m_selectedPageItemPaths.isEmpty() || m_resetInProgress)
        return false;
    const CBase* parent = nullptr;
    for (int i = 0; i < m_selectedPageItemPaths.size(); ++i) {
        const auto* item = qobject_cast<const CPageItem*>(m_project->baseByPath(m_selectedPageItemPaths.at(i)));
        if (!item)
            return false;
        if (i == 0)
            parent = item->parentBase();
        else if (item->parentBase() != parent)
            return false;
    }
    return true;
}

// The answer is turned round: true means that the selection cannot be arranged. False is given for
// one selected page with more than one item, and for page items that all lie on the same level.
bool CEditor::checkSelectedItemsForArrange() const
{
    if (m_selectedPagePaths.size() == 1 && m_currentPage && m_currentPage->itemsCount() > 1)
        return false;
    if (m_selectedPageItemPaths.isEmpty() || m_resetInProgress)
        return true;
    int level = 0;
    for (int i = 0; i < m_selectedPageItemPaths.size(); ++i) {
        const auto* item = qobject_cast<const CPageItem*>(m_project->baseByPath(m_selectedPageItemPaths.at(i)));
        if (!item)
            return true;
        if (i == 0)
            level = item->level();
        else if (item->level() != level)
            return true;
    }
    return false;
}

int CEditor::getAffectedScriptsCount(const CBase* base) const { return CAffectedScripts::count(base); }

// Works out afresh which commands fit the selection and the copy buffer. The tree menu's entries
// are set first and the main menu's actions then copy their state, so the order of the lines
// matters. It runs after changes of the current object, of the selection and of the copied style.
void CEditor::updateContentMenuActions()
{
    const bool bufferHasStyle = m_copyState->hasStyle();
    const bool bufferStyleFromPage = m_copyState->styleObjectType() == CEnums::ObjectTypePage;
    const int bufferItems = m_copyState->items.size();

    const int baseType = m_currentBase ? int(m_currentBase->objectType()) : -1;
    const bool masterSelected = isMasterPageSelected();
    const CBase* pageParent = m_currentPage ? m_currentPage->parentBase() : nullptr;
    const bool deleteBlocked = masterSelected ||
                               (baseType == CEnums::ObjectTypePage && m_magazine->pagesCount() <= 2 && pageParent &&
                                pageParent->objectType() == CEnums::ObjectTypeProject);
    CContentTreeMenu* menu = m_contentTreeMenu;

    // A style copied from a page cannot go onto a block, the same rule that pasteStyle applies
    // again before it acts.
    menu->pasteStyleAction()->setEnabled(bufferHasStyle && !(m_currentBlock && bufferStyleFromPage));
    menu->pasteItemAction()->setEnabled(bufferItems > 0 && (m_currentPage || m_currentBlock));
    menu->deleteItemAction()->setEnabled(!deleteBlocked);
    ui->actionPaste_style->setEnabled(menu->pasteStyleAction()->isEnabled());
    ui->actionPaste_into->setEnabled(menu->pasteItemAction()->isEnabled());
    ui->actionDelete->setEnabled(menu->deleteItemAction()->isEnabled());
    menu->openPageAction()->setEnabled(m_currentPage && !masterSelected);
    menu->addGroupAction()->setEnabled(m_currentPage);
    menu->groupBlocksAction()->setEnabled(canGroupItems());
    ui->actionOpenPage->setEnabled(menu->openPageAction()->isEnabled());
    ui->actionAddGroup->setEnabled(menu->addGroupAction()->isEnabled());
    ui->actionCreateGroupFromSelection->setEnabled(menu->groupBlocksAction()->isEnabled());
    if (m_eventsFilter)
        m_eventsFilter->setSelectedBlock(m_masterPageHaveSelectedItem || m_currentPageHaveSelectedItem);

    const bool projectCurrent = baseType == CEnums::ObjectTypeProject;
    ui->pushButtonProject->setChecked(projectCurrent);
    bool arrange = !projectCurrent;
    if (arrange) {
        // Arranging needs a page, a group or at least two blocks, not mixed with pages, and on one
        // level. One block alone gives no menu, two blocks side by side do, and a page together
        // with a block does not.
        if (m_selectedPagePaths.isEmpty() && m_selectedBlockGroupPaths.isEmpty() && m_selectedBlockPaths.size() < 2)
            arrange = false;
        else if (!m_selectedPageItemPaths.isEmpty() && !m_selectedPagePaths.isEmpty())
            arrange = false;
        else if (checkSelectedItemsForArrange())
            arrange = false;
        // A single page without a block has nothing to arrange.
        if (m_selectedPagePaths.size() == 1 && m_currentPage && m_currentPage->blocksCount() == 0)
            arrange = false;
    }
    ui->menuArrange->setEnabled(arrange);
    CArrangeAvailability::update(ui->menuArrange, *this);
    ui->menuAlign->setEnabled(baseType == CEnums::ObjectTypeGroup || baseType == CEnums::ObjectTypeBlock);
    menu->onPressMenu()->setEnabled(m_currentBlock);
    // This replaces the state set above with the stricter test for one common parent. The main
    // menu's action has already copied the wider test.
    menu->groupBlocksAction()->setEnabled(checkPageItemsParentAndLvl());
    menu->convertMenu()->setEnabled(m_currentBlock);

    if (m_currentBlock) {
        // The widget kind of each "Convert" entry, in menu order.
        static const CBlock::DelegateEnum kConvertKinds[] = {
            CBlock::DelegateEnum(14), CBlock::DelegateEnum(1), CBlock::DelegateEnum(6), CBlock::DelegateEnum(0),
            CBlock::DelegateEnum(3),  CBlock::DelegateEnum(10), CBlock::DelegateEnum(2), CBlock::DelegateEnum(7),
            CBlock::DelegateEnum(8),  CBlock::DelegateEnum(4), CBlock::DelegateEnum(5), CBlock::DelegateEnum(11)};
        const QList<QAction*> entries = menu->convertActions();
        // The kind a block already has cannot be its target. Entries and kinds are matched by
        // position, so the table and the menu need the same order; the second limit leaves surplus
        // entries untouched.
        for (int i = 0; i < entries.size() && i < int(std::size(kConvertKinds)); ++i)
            entries.at(i)->setEnabled(m_currentBlock->delegateType() != kConvertKinds[i]);
    }
}

void CEditor::reconnectAndUpdateActionsNumber()
{
    // Only the current object's script changes recount: a connection left on an earlier object
    // would walk the whole project for every change of its scripts.
    disconnect(m_actionsCountConnection);
    // A page reports changes of the scripts of all its content with one signal, and any other
    // object through its own script adaptor. An object without an adaptor gets no connection, only
    // the count made below.
    if (m_currentBase) {
        if (m_currentBase == m_currentPage) {
            m_actionsCountConnection = connect(m_currentBase, SIGNAL(aggregatedScriptContentChanged()), this,
                                               SLOT(updateActionsNumber()));
        } else if (QObject* adaptor = m_currentBase->getPluggedObject(QStringLiteral("scriptAdaptor"))) {
            m_actionsCountConnection = connect(adaptor, SIGNAL(entriesChanged()), this, SLOT(updateActionsNumber()));
        }
    }
    updateActionsNumber();
}

// Shows on the actions button how many script entries concern the current object, and no text for
// a count of 0. While the project is being reset the walk is put off, and the static flag sees to
// it that a burst of changes queues one recount and not many.
void CEditor::updateActionsNumber()
{
    static bool recountPending = false;
    if (m_project->isResetInProgress()) {
        if (!recountPending) {
            recountPending = true;
            QMetaObject::invokeMethod(this, "updateActionsNumber", Qt::QueuedConnection);
        }
        return;
    }
    recountPending = false;
    // An object on its way out is not walked; the button is simply emptied.
    if (!m_currentBase || m_currentBase->isGoingDown()) {
        ui->buttonOpenActions->setText(QString());
        return;
    }
    const int count = getAffectedScriptsCount(m_currentBase);
    ui->buttonOpenActions->setText(count > 0 ? QString::number(count) : QString());
}

// ---- item creation ----

namespace {

// What a form-control sub-type changes on a new control; a negative control type keeps the
// delegate's own.
struct ControlSubType
{
    const char* name;
    int controlType;
    // Both factors multiply the size a control gets on the page shown. In portrait that is 0.4 by
    // 0.1 of the page, so a Dial with 1 and 3 becomes 0.4 by 0.3.
    double widthFactor;
    double heightFactor;
};

const ControlSubType kControlSubTypes[] = {
    {"Button", -1, 1, 1},       {"Slider", 5, 1, 0.25},     {"TextArea", 7, 2, 1},  {"TextField", 8, 2, 1},
    {"Tumbler", 9, 2, 2},       {"ImageButton", 10, 1, 1},  {"Switch", 11, 1, 1},   {"Dial", 3, 1, 3},
    {"ListView", 12, 2, 2},     {"MessageBox", 13, 1, 1},
};

bool isItemsContainer(const CBase* base)
{
    return base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup);
}

// Child pages are not counted. A page with five children, two of them pages, has three items, and
// 3 is the row at which a new item goes to the end.
int itemsCountOf(const CBase* container) { return container->childCount() - container->pageChildCount(); }

// The file a new media block asks for at once; other kinds ask for none.
struct NewBlockRequest
{
    CBlock::DelegateEnum type;
    CEditorDataProcessor::QueriedFileType request;
};

const NewBlockRequest kNewBlockRequests[] = {
    {CBlock::DelegateGallery, CEditorDataProcessor::QueriedMapModelAddOrSetImage},
    {CBlock::DelegateAudio, CEditorDataProcessor::QueriedDelegateAudioFile},
    {CBlock::DelegateVideo, CEditorDataProcessor::QueriedDelegateVideoFile},
    {CBlock::DelegateAnimation, CEditorDataProcessor::QueriedDelegateAnimationFile},
    {CBlock::DelegatePdf, CEditorDataProcessor::QueriedDelegatePdfFile},
    {CBlock::DelegateDiorama, CEditorDataProcessor::QueriedDelegateDioramaBackground},
    {CBlock::DelegatePdfViewer, CEditorDataProcessor::QueriedDelegatePdfViewerFile},
};

} // namespace

void CEditor::addBlock(CBlock::DelegateEnum type) { addBlock(type, QString()); }

// Adds a block of the given kind after the current block, or at the end of the current page or
// group, or else at the end of the page shown. The creation is one undo step; after it a media
// block asks for its file, a chart gets sample rows and a form control its sub-type and size.
void CEditor::addBlock(CBlock::DelegateEnum type, QString subType)
{
    CAnalytics::sendEvent(QStringLiteral("Widget"), QString::number(int(type)), QString(), 0);
    // The road goes on: without a page there is no container, so nothing is added.
    if (m_magazine->pagesCount() == 0)
        showTemplatesWizard();

    const CBase* container = nullptr;
    int row = 0;
    if (isItemsContainer(m_currentBase)) {
        container = m_currentBase;
        row = itemsCountOf(container);
    } else if (m_currentBlock) {
        container = m_currentBlock->parentBase();
        if (!isItemsContainer(container))
            return;
        // Rows given to the command count items without child pages: a block in row 3 after two
        // pages is item 1, so the new block becomes item 2.
        row = m_currentBlock->row() - container->pageChildCount() + 1;
    } else {
        container = m_currentPage ? static_cast<const CBase*>(m_currentPage.data()) : CContentController::m_currentPage;
        if (!isItemsContainer(container))
            return;
        row = itemsCountOf(container);
    }

    // A PDF becomes a gallery block. `type` keeps the asked kind, as the table of file requests
    // below is searched with it.
    const CBlock::DelegateEnum kind = type == CBlock::DelegatePdf ? CBlock::DelegateGallery : type;
    CCreateItemCommand* command = CCreateItemCommand::addBlock(container, row, kind, nullptr);
    if (!command)
        return;
    // The path is read before the push: afterwards the command belongs to the undo stack.
    const QStringList blockPath{command->path()};
    execCommand(command);
    for (const NewBlockRequest& entry : kNewBlockRequests) {
        if (entry.type == type) {
            m_dataProcessor->browseForFile(entry.request, blockPath);
            break;
        }
    }
    if (kind == CBlock::DelegateCharts) {
        // A new chart shows sample rows until the author gives it data of their own.
        CDatabaseConverter converter;
        converter.chartsDatabase();
        if (converter.fillDatabase()) {
            // The name goes into the set before the file is handed over for caching, because
            // registerChartSample recognises the sample by it when the file is ready.
            m_chartSamples.insert(converter.outputPath());
            m_dataProcessor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, blockPath,
                                        {converter.outputPath()});
        }
    }

    if (kind != CBlock::DelegateControls || !m_currentBlock)
        return;
    // The push has set a new selection by now, and the current block is taken to be the control
    // just added.
    CBlock* block = m_currentBlock;
    // Size and centring follow the shown page only; a control in a group keeps its geometry.
    const bool onShownPage = block->parentBase() && block->parentBase() == CContentController::m_currentPage;
    if (onShownPage) {
        const bool portrait = m_magazine->height() > m_magazine->width();
        block->setWidth(portrait ? 0.4 : 0.22);
        block->setHeight(portrait ? 0.1 : 0.17);
    }
    for (const ControlSubType& sub : kControlSubTypes) {
        if (subType != QLatin1String(sub.name))
            continue;
        // Only the part "Form" of the title changes, so a title such as "Form1" becomes "Slider1".
        block->setTitle(block->title().replace(QStringLiteral("Form"), subType));
        if (sub.controlType >= 0) {
            if (auto* controls = qobject_cast<CControlsDelegate*>(block->delegate()))
                controls->setControlType(CEnums::ControlType(sub.controlType));
        }
        if (onShownPage) {
            // A TextArea in portrait grows from 0.4 by 0.1 to 0.8 by 0.1. Centred below, it then
            // stands at x 0.1 and y 0.45.
            block->setWidth(block->width() * sub.widthFactor);
            block->setHeight(block->height() * sub.heightFactor);
        }
        break;
    }
    if (onShownPage) {
        block->setX((1 - block->width()) * 0.5);
        block->setY((1 - block->height()) * 0.5);
    }
}

void CEditor::addPage()
{
    // Without any page there is no project to extend, so the templates wizard is offered instead.
    if (m_magazine->pagesCount() == 0) {
        showTemplatesWizard();
        return;
    }
    if (CUndoCommand* command = CCreateItemCommand::addPage(m_magazine, nullptr))
        execCommand(command);
    adjustMaterPage();
}

// The sample rows of a new chart are a database of the project like any other: listed among its
// databases (so the author sees, renames and edits them) once the file is cached. Undoing the
// chart's database step takes the entry away again.
void CEditor::registerChartSample(CEditorDataProcessor::QueriedFileType type, const QStringList& paths,
                                  const QString& fileName, const QString& relativePath)
{
    // remove() tells whether the file was one of the chart samples and takes it out at the same
    // time. A sample is therefore listed once, and databases that the author adds pass by here.
    if (type != CEditorDataProcessor::QueriedDelegateTableSqliteFile || !m_chartSamples.remove(fileName))
        return;
    CBase* chart = paths.isEmpty() ? nullptr : m_project->baseByPath(paths.constFirst());
    CSqlActionsProcessor::DatabaseInfo info;
    info.cachedFile = relativePath;
    // A chart with id 12 and the title "Sales" gives the name "12.Sales-Sample". When the chart is
    // gone by now, the cached file's name serves instead.
    info.name = chart ? QStringLiteral("%1.%2-Sample").arg(chart->id()).arg(chart->title()) : relativePath;
    CSqlActionsProcessor::instance()->registerDatabase(info, chart);
}

void CEditor::addBlockGroup()
{
    CAnalytics::sendEvent(QStringLiteral("WidgetGroup"), QString(), QString(), 0);
    if (!m_currentBase)
        return;
    // A current block stands for the page or group it lies in. When neither road leads to a
    // container, nothing is added.
    const CBase* container = m_currentBase;
    if (!isItemsContainer(container))
        container = m_currentBlock ? m_currentBlock->parentBase() : nullptr;
    if (!isItemsContainer(container))
        return;
    if (CUndoCommand* command = CCreateItemCommand::addBlockGroup(container, -1, nullptr))
        execCommand(command);
}

// Puts the selected items into a new group as one undo step. They need one common parent and have
// to be page items throughout; otherwise the call does nothing.
void CEditor::createBlockGroupFromSelection()
{
    if (!checkPageItemsParentAndLvl())
        return;
    CAnalytics::sendEvent(QStringLiteral("GroupFromSelection"), QString(), QString(), 0);
    if (!m_currentBase || !canGroupItems())
        return;
    QList<CPageItem*> items;
    const CBase* container = nullptr;
    int containerDepth = 0;
    const auto depthOf = [](const CBase* base) {
        int depth = 0;
        for (const CBase* above = base ? base->parentBase() : nullptr; above; above = above->parentBase())
            ++depth;
        return depth;
    };
    for (const QString& path : m_selectedPaths) {
        auto* item = qobject_cast<CPageItem*>(m_project->baseByPath(path));
        if (!item)
            return;
        const CBase* parent = item->parentBase();
        const int depth = depthOf(parent);
        // Keeps the parent with the fewest ancestors. As the comparison is strict, the first of
        // equally deep parents stays.
        if (!container || depth < containerDepth) {
            container = parent;
            containerDepth = depth;
        }
        items << item;
    }
    if (items.isEmpty())
        return;
    if (CUndoCommand* command = CCreateItemCommand::addBlockGroupWithItems(container, items, nullptr))
        execCommand(command);
}

void CEditor::on_pushButtonProject_clicked()
{
    // The button shows whether the project is current and is no switch: without this line a second
    // click would uncheck it while the project stays selected.
    ui->pushButtonProject->setChecked(true);
    setCurrentPath(QStringLiteral("-1"));
}

void CEditor::addCustomDelegate() { addBlock(CBlock::DelegateCustom); }

// One line per widget slot: the slot's name after "on_pushButtonBlock", its kind and sub-type.
#define QUILLORA_WIDGET_SLOT(name, kind, subType)                                                                      \
    void CEditor::on_pushButtonBlock##name##_clicked() { addBlock(CBlock::DelegateEnum(kind), QStringLiteral(subType)); }
// The numbers are values of CBlock::DelegateEnum cast by the macro. If the enum is renumbered,
// these lines still compile but add other kinds, so both have to change together.
QUILLORA_WIDGET_SLOT(Text, 0, "")
QUILLORA_WIDGET_SLOT(Gallery, 1, "")
QUILLORA_WIDGET_SLOT(Sound, 2, "")
QUILLORA_WIDGET_SLOT(Web, 3, "")
QUILLORA_WIDGET_SLOT(Youtube, 4, "")
QUILLORA_WIDGET_SLOT(Map, 5, "")
QUILLORA_WIDGET_SLOT(Video, 6, "")
QUILLORA_WIDGET_SLOT(DragVideo, 7, "")
QUILLORA_WIDGET_SLOT(Camera, 8, "")
QUILLORA_WIDGET_SLOT(PDF, 9, "")
QUILLORA_WIDGET_SLOT(Imgmap, 10, "")
QUILLORA_WIDGET_SLOT(3dModel, 11, "")
QUILLORA_WIDGET_SLOT(Chart, 12, "")
QUILLORA_WIDGET_SLOT(Table, 13, "")
QUILLORA_WIDGET_SLOT(ControlsButton, 14, "Button")
QUILLORA_WIDGET_SLOT(ControlsSlider, 14, "Slider")
QUILLORA_WIDGET_SLOT(ControlsTextArea, 14, "TextArea")
QUILLORA_WIDGET_SLOT(ControlsTextField, 14, "TextField")
QUILLORA_WIDGET_SLOT(ControlsTumbler, 14, "Tumbler")
QUILLORA_WIDGET_SLOT(ControlsImageButton, 14, "ImageButton")
QUILLORA_WIDGET_SLOT(ControlsSwitch, 14, "Switch")
QUILLORA_WIDGET_SLOT(ControlsDial, 14, "Dial")
QUILLORA_WIDGET_SLOT(ControlsListView, 14, "ListView")
QUILLORA_WIDGET_SLOT(ControlsMessageBox, 14, "MessageBox")
QUILLORA_WIDGET_SLOT(Calendar, 15, "")
QUILLORA_WIDGET_SLOT(Record, 16, "")
QUILLORA_WIDGET_SLOT(HttpRequest, 19, "")
QUILLORA_WIDGET_SLOT(VarString, 20, "")
QUILLORA_WIDGET_SLOT(VarNumber, 21, "")
QUILLORA_WIDGET_SLOT(VarBoolean, 22, "")
QUILLORA_WIDGET_SLOT(VarDate, 23, "")
QUILLORA_WIDGET_SLOT(VarArray, 24, "")
QUILLORA_WIDGET_SLOT(VarTimer, 25, "")
QUILLORA_WIDGET_SLOT(Purchase, 26, "")
// No button of the form is named for it, so its slot has a name of its own.
void CEditor::addPdfViewerBlock() { addBlock(CBlock::DelegatePdfViewer, QString()); }

#undef QUILLORA_WIDGET_SLOT

// ---- delete and move ----

void CEditor::deleteSelectedItems()
{
    // The project itself, the master page and the shown page never go; nor the last page.
    if (isProjectSelected() || isMasterPageSelected())
        return;
    // The shown page is refused because the live view is still displaying it.
    const CContentController* controller = CContentController::m_instance;
    if (controller && CContentController::m_currentPage && isPathSelected(CContentController::m_currentPage->path()))
        return;
    // A page count of 2 means the master page and one more, so that one stays. Pages that lie
    // inside other pages may go.
    if (m_currentBase && m_currentBase->objectType() == CEnums::ObjectTypePage && m_currentPage &&
        m_currentPage->parentBase() && m_currentPage->parentBase()->objectType() == CEnums::ObjectTypeProject &&
        m_magazine->pagesCount() <= 2)
        return;
    requestPathsToBeDeleted(m_selectedPaths);
}

// Deletes the objects as one undo step. One path that names nothing, the project or the master
// page cancels the whole request, so a step never does half of what was asked.
void CEditor::requestPathsToBeDeleted(QStringList paths)
{
    if (paths.isEmpty())
        return;
    const QString masterPath = masterPagePath();
    QSet<const CBase*> listed;
    QList<const CBase*> bases;
    for (const QString& path : qAsConst(paths)) {
        const CBase* base = m_contentModel->baseByPath(path);
        // The project root and the master page are never deleted, from any caller.
        if (!base || base->objectType() == CEnums::ObjectTypeProject || path == masterPath) {
            qWarning("Inavalid selection!");
            return;
        }
        // All objects are gathered before the ancestors are looked at, because a parent may come
        // later in the list than its child.
        listed.insert(base);
        bases << base;
    }
    QStringList remaining;
    for (int i = 0; i < bases.size(); ++i) {
        bool underListed = false;
        // With "1 0" and "1 0 2" both listed, the second lies under the first and is dropped,
        // since it goes along with its parent. A path listed twice is taken once.
        for (const CBase* above = bases.at(i)->parentBase();
             above && above->objectType() != CEnums::ObjectTypeProject && !underListed; above = above->parentBase())
            underListed = listed.contains(above);
        if (underListed || remaining.contains(paths.at(i)))
            continue;
        remaining << paths.at(i);
    }
    // Each group keeps its own child count as items come and go, on undo and redo as well.
    CUndoCommand* command = CAddRemoveItemCommand::remove(remaining, nullptr);
    if (!command)
        return;
    execCommand(command);
}

void CEditor::on_commandLinkButtonItemUp_clicked()
{
    // The first child cannot go up, and the project has no parent to be moved in.
    if (!m_currentBase || !m_currentBase->parentBase() || m_currentBase->row() <= 0)
        return;
    moveItems(m_selectedPaths, m_currentBase->parentBase()->path(), m_currentBase->row() - 1);
}

void CEditor::on_commandLinkButtonItemDown_clicked()
{
    if (!m_currentBase || !m_currentBase->parentBase())
        return;
    // The last block of the page and the last page of its container have nowhere further down to
    // go.
    if (m_currentBlock) {
        const CPage* page = m_currentBlock->page();
        if (page && m_currentBlock->blockIndexInPage() == page->blocksCount() - 1)
            return;
    } else if (m_currentPage) {
        const CPagesContainer* pages = m_currentPage->parentContainer();
        if (pages && m_currentPage->row() == pages->pagesCount() - 1)
            return;
    }
    // The target row counts with the object still in its old place. From row 3, row 4 would leave
    // it where it is, and row 5 puts it behind the next object.
    moveItems(m_selectedPaths, m_currentBase->parentBase()->path(), m_currentBase->row() + 2);
}

// Moves one object as an undo step. A refused move returns silently: the master page and the
// project never move, a page does not go into the master page, and nothing goes into itself.
void CEditor::moveItem(QString obj, QString newParent, int destRow)
{
    if (obj == QLatin1String("0"))
        return;
    const CBase* base = m_project->baseByPath(obj);
    const CBase* parent = m_project->baseByPath(newParent);
    if (!base || !parent || base->objectType() == CEnums::ObjectTypeProject)
        return;
    if (newParent == QLatin1String("0") && base->objectType() == CEnums::ObjectTypePage)
        return;
    // A new parent inside the object itself would cut the subtree loose.
    for (const CBase* above = parent; above; above = above->parentBase()) {
        if (above == base)
            return;
    }
    auto* command = new CMoveItemCommand(obj, nullptr);
    command->moveTo(newParent, destRow);
    execCommand(command);
}

// ---- conversion ----

void CEditor::transformDelegate()
{
    // The slot serves all convert entries and finds the target kind by the entry's text, so these
    // texts have to agree with the table below. Called without an action as its sender it does
    // nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || m_selectedBlockPaths.isEmpty())
        return;
    static const struct
    {
        const char* text;
        CBlock::DelegateEnum kind;
    } kTargets[] = {
        {"Form", CBlock::DelegateControls}, {"Image", CBlock::DelegateGallery},  {"Video", CBlock::DelegateVideo},
        {"Text", CBlock::DelegateArticle},  {"Web", CBlock::DelegateWeb},         {"Diorama", CBlock::DelegateDiorama},
        {"Audio", CBlock::DelegateAudio},   {"Animation", CBlock::DelegateAnimation},
        {"Camera", CBlock::DelegateCamera}, {"YouTube", CBlock::DelegateYouTube}, {"GoogleMap", CBlock::DelegateGoogleMap},
        {"3D", CBlock::DelegateModel3D},
    };
    auto* command = new CTransformBlockCommand(m_selectedBlockPaths, nullptr);
    bool known = false;
    for (const auto& target : kTargets) {
        if (action->text() == QLatin1String(target.text)) {
            command->setNewType(target.kind);
            known = true;
            break;
        }
    }
    if (!known) {
        // The command was never pushed, so it is still owned here and has to be freed.
        delete command;
        return;
    }
    execCommand(command);
    // Clears the selection after the conversion; the converted block has to be selected again to
    // be edited.
    setSelectedPath(QString());
}

// ---- copy buffer, paste and duplicate ----

QVector<const CBase*> CEditor::collectSelectedObjects() const
{
    // Gives the selected objects in the order of the tree, not in the order they were selected.
    // Below a selected object the walk skips the children, as they are copied with it and would
    // otherwise come twice.
    QVector<const CBase*> taken;
    if (m_selectedPaths.isEmpty())
        return taken;
    CBase::Container<const CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<const CBase*>::iterator end(nullptr, 1);
    // The magazine itself is never taken.
    for (++it; it != end; ++it) {
        if (m_selectedPaths.contains((*it)->path())) {
            taken << *it;
            it.skipChildren();
        }
    }
    return taken;
}

// Inserts copies of the objects as one undo step, before the given row, or with a negative row
// through add(), which takes no row. The result tells whether a step was pushed. Table references
// are adjusted in the copies before the command takes its clones, so that undo and redo bring the
// adjusted values.
bool CEditor::insertCopies(const QVector<const CBase*>& bases, const CBase* parent, int row, bool repointTables)
{
    if (!parent)
        return false;
    // Filled by makeCopy with pairs of old and new id.
    QMap<unsigned, unsigned> idMap;
    const QVector<CBase*> copies = m_copyState->makeCopy(bases, &idMap);
    if (repointTables) {
        // A table in a copied page follows the copy of its group; an id outside this copy stays.
        for (CBase* copy : copies) {
            if (copy->objectType() != CEnums::ObjectTypePage)
                continue;
            for (CBase::Container<CBase*>::iterator it(copy, 0), end(nullptr, 1); it != end; ++it) {
                auto* block = qobject_cast<CBlock*>(*it);
                auto* table = block ? qobject_cast<CTableDelegate*>(block->delegate()) : nullptr;
                if (!table)
                    continue;
                // If the table follows group 12 and the copy of that group has id 40, the copied
                // table gets 40. A group that was not copied is missing in the map, and value()
                // then gives the old id back. Values of 0 and below are left as they are.
                if (table->tableSelectedGroup() > 0)
                    table->setTableSelectedGroup(
                        int(idMap.value(unsigned(table->tableSelectedGroup()), unsigned(table->tableSelectedGroup()))));
                if (table->tableSelectedGroupActive() > 0)
                    table->setTableSelectedGroupActive(int(idMap.value(unsigned(table->tableSelectedGroupActive()),
                                                                       unsigned(table->tableSelectedGroupActive()))));
            }
        }
    }
    const QVector<const CBase*> constCopies = CBase::baseVectorToConst(copies);
    CUndoCommand* command = row < 0 ? CAddRemoveItemCommand::add(constCopies, parent, nullptr)
                                    : CAddRemoveItemCommand::addToRow(constCopies, parent, row, nullptr);
    if (command)
        execCommand(command);
    // The command holds clones of its own.
    qDeleteAll(copies);
    return command != nullptr;
}

// Fills the copy buffer from the selection. The list of originals, when it is not empty, later
// tells a paste that the tables in copied pages have to follow their copied groups. The menu is
// refreshed because pasting may have become possible.
void CEditor::copyItem()
{
    m_copiedOriginals.clear();
    const QVector<const CBase*> taken = collectSelectedObjects();
    for (const CBase* base : taken)
        m_copiedOriginals << const_cast<CBase*>(base);
    m_copyState->copyItems(taken);
    updateContentMenuActions();
}

// Pastes into the current object, or else into the page shown, or else into the magazine. It
// refuses pages altogether and refuses page items when the target is neither a page nor a group;
// the caller then tries pasteItemAfter.
bool CEditor::pasteItemInto()
{
    if (m_copyState->items.isEmpty())
        return false;
    const CBase* target = m_currentBase;
    if (!target)
        target = CContentController::m_currentPage;
    if (!target)
        target = m_magazine;
    if (m_copyState->hasPageItems && !isItemsContainer(target))
        return false;
    if (m_copyState->hasPages)
        return false;
    return insertCopies(m_copyState->items, target, -1, m_pasting && !m_copiedOriginals.isEmpty());
}

// Pastes as the next sibling of the current object. Page items need a group or a block in front of
// them, and pages need an ordinary page, not the master page.
bool CEditor::pasteItemAfter()
{
    if (m_copyState->items.isEmpty() || !m_currentBase)
        return false;
    const CEnums::ObjectType type = m_currentBase->objectType();
    if (m_copyState->hasPageItems && type != CEnums::ObjectTypeGroup && type != CEnums::ObjectTypeBlock)
        return false;
    if (m_copyState->hasPages && (type != CEnums::ObjectTypePage || isMasterPageSelected()))
        return false;
    return insertCopies(m_copyState->items, m_currentBase->parentBase(), m_currentBase->row() + 1,
                        m_pasting && !m_copiedOriginals.isEmpty());
}

// With a block current, pasting into it is refused and the copy lands behind it. With a page
// current, copied blocks go into the page and copied pages go behind it. The flag marks the time
// of the paste for the two methods it calls.
void CEditor::pasteItemIntoOrAfter()
{
    m_pasting = true;
    if (!pasteItemInto())
        pasteItemAfter();
    m_pasting = false;
}

// Copies the selection and inserts it right behind the current object, without going through
// copyItem. The list of originals is needed during the insertion only and is empty afterwards.
void CEditor::duplicateItem()
{
    CObjectPropertySelector::instance()->setType(0);
    const QVector<const CBase*> taken = collectSelectedObjects();
    if (taken.isEmpty() || !m_currentBase)
        return;
    m_pasting = true;
    m_copiedOriginals.clear();
    for (const CBase* base : taken)
        m_copiedOriginals << const_cast<CBase*>(base);
    insertCopies(taken, m_currentBase->parentBase(), m_currentBase->row() + 1, true);
    m_copiedOriginals.clear();
    m_pasting = false;
}

void CEditor::whenCopiedItemAdded(CBase* base)
{
    Q_UNUSED(base)
    // Table references of a copied page are re-pointed before its insertion (insertCopies).
    if (m_currentPage)
        emit m_currentPage->aggregatedScriptContentChanged();
}

// ---- styles ----

namespace {

// The default style has a top-level group of its own, so it does not turn up among the user
// styles, which are listed from "userStyles".
const QString kDefaultStyle = QStringLiteral("defaultStyle");

QString userStyleGroup(const QString& name) { return QStringLiteral("userStyles/") + name; }

} // namespace

void CEditor::copyStyle()
{
    if (!m_currentBase)
        return;
    m_copyState->copyStyle(m_currentBase);
    updateContentMenuActions();
}

// Gives the current object alone the copied style, as NoRecursion says. The two methods that
// follow use the same command with a wider reach, for all blocks of a page and for everything
// below the magazine.
void CEditor::pasteStyle()
{
    if (!m_currentBase || !m_copyState->hasStyle())
        return;
    // The same rule that greys out the menu entry, tested again because the slot can be reached in
    // other ways.
    if (m_copyState->styleObjectType() == CEnums::ObjectTypePage && m_currentBlock)
        return;
    if (auto* item = qobject_cast<CPageItem*>(m_currentBase.data()))
        item->setIsStyled(m_copyState->styled);
    CStyleSetCommand* command = CStyleSetCommand::setStyle(m_currentBase->path(), m_copyState->style,
                                                           CStyleSetCommand::NoRecursion, true, nullptr);
    command->setText(tr("Paste style"));
    execCommand(command);
}

void CEditor::applyCurrentBlockStyleToPage()
{
    if (!m_currentPage || !m_currentBlock)
        return;
    CStyleSetCommand* command = CStyleSetCommand::setStyle(m_currentPage->path(), m_currentBase->style(),
                                                           CStyleSetCommand::PageBlocks, false, nullptr);
    command->setText(tr("Set page blocks style"));
    execCommand(command);
}

void CEditor::setCurrentStyleAsDefault()
{
    if (!m_currentBase)
        return;
    CStyleSetCommand* command = CStyleSetCommand::setStyle(m_magazine->path(), m_currentBase->style(),
                                                           CStyleSetCommand::AllDescendants, false, nullptr);
    command->setText(tr("Set magazine style"));
    execCommand(command);
}

// QSettings reads a slash as a step into a subgroup, so a name with one would be stored in a
// different place from where the list of user styles looks.
bool CEditor::isValidStyleName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void CEditor::saveStyleAsDefault() { saveStyleGroup(kDefaultStyle); }

bool CEditor::saveNewStyle(const QString& name)
{
    if (!isValidStyleName(name))
        return false;
    saveStyleGroup(userStyleGroup(name));
    return true;
}

void CEditor::saveStyleGroup(const QString& styleGroup)
{
    // The values are copied into a style of its own first, so the stored set is taken from an
    // object that is not part of the document. Without a current object the magazine's style is
    // used. The project style is stored next to it under "magazineStyle".
    CStyle style(CEnums::ObjectTypeNone, nullptr);
    style.copy(m_currentBase ? m_currentBase->style() : m_magazine->style(), false);
    saveGeneratedClassAsStyle(&style, QStringLiteral("style"), styleGroup);
    saveGeneratedClassAsStyle(m_magazine->styleMagazine(), QStringLiteral("magazineStyle"), styleGroup);
}

// Writes all properties of an object and, through recursion, those of the style objects plugged
// into it. The path of groups grows with the depth: a child p of "style" is stored under
// styleName, then "style/p", then the property's name. loadGeneratedClassAsStyle and
// addChangedStyleValues read the same layout.
void CEditor::saveGeneratedClassAsStyle(const CAbstractGeneratedClass* object, const QString& group,
                                        const QString& styleName) const
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        if (const auto* child = qobject_cast<const CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            saveGeneratedClassAsStyle(child, group + QLatin1Char('/') + name, styleName);
    }
    QSettings settings;
    settings.beginGroup(styleName);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i)
        settings.setValue(object->propertyName(i), object->getProperty(i));
    settings.endGroup();
    settings.endGroup();
}

// The counterpart of the method above. A property without a stored key keeps the value the object
// already has, so a style saved with fewer properties still loads.
void CEditor::loadGeneratedClassAsStyle(CAbstractGeneratedClass* object, const QString& group,
                                        const QString& styleName) const
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        if (auto* child = qobject_cast<CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            loadGeneratedClassAsStyle(child, group + QLatin1Char('/') + name, styleName);
    }
    QSettings settings;
    settings.beginGroup(styleName);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i) {
        const QString name = object->propertyName(i);
        if (settings.contains(name))
            object->setProperty(i, settings.value(name).toString());
    }
    settings.endGroup();
    settings.endGroup();
}

// Turns stored values into commands under `parent` instead of setting them, so one undo reverts
// them all. Properties without a key and those already equal make no command. With `magazineStyle`
// true the object has to be a CStyleMagazine, because it is cast without a test; plugged children
// go with false and use the general command.
void CEditor::addChangedStyleValues(CAbstractGeneratedClass* object, bool magazineStyle, const QString& group,
                                    const QString& styleGroup, CUndoCommand* parent) const
{
    const QStringList plugged = object->pluggedObjectNames();
    for (const QString& name : plugged) {
        if (auto* child = qobject_cast<CAbstractGeneratedClass*>(object->getPluggedObject(name)))
            addChangedStyleValues(child, false, group + QLatin1Char('/') + name, styleGroup, parent);
    }
    QSettings settings;
    settings.beginGroup(styleGroup);
    settings.beginGroup(group);
    for (int i = 0; i < object->propertiesCount(); ++i) {
        const QString name = object->propertyName(i);
        if (!settings.contains(name))
            continue;
        const QString value = settings.value(name).toString();
        if (value == object->getProperty(i))
            continue;
        CAbstractGeneratedClassCommand* command = nullptr;
        if (magazineStyle)
            command = new CStyleMagazinePropertyCommand(static_cast<CStyleMagazine*>(object), parent);
        else
            command = new CGeneratedObjectPropertyCommand(object, parent);
        command->setProperty(i, value);
    }
}

bool CEditor::loadNewSavedStyle(const QString& name)
{
    return isValidStyleName(name) && loadStyleGroup(userStyleGroup(name));
}

void CEditor::loadSavedDefaultStyle() { loadStyleGroup(kDefaultStyle); }

bool CEditor::loadStyleGroup(const QString& styleGroup)
{
    {
        QSettings settings;
        // For "userStyles/Blue" the slash is at 10, so the group is "userStyles" and "Blue" is
        // looked for in it. "defaultStyle" has no slash: the position is -1, and the whole name is
        // looked for at the top level.
        const int slash = styleGroup.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0)
            settings.beginGroup(styleGroup.left(slash));
        if (!settings.childGroups().contains(styleGroup.mid(slash + 1)))
            return false;
    }
    // Nothing is written before the push: the values travel in one command that undo reverts.
    CStyle style(CEnums::ObjectTypeNone, nullptr);
    // Starting from the present style of the magazine, stored values replace it one by one, and
    // whatever is not stored stays.
    style.copy(m_magazine->style(), false);
    loadGeneratedClassAsStyle(&style, QStringLiteral("style"), styleGroup);
    auto* command = new CUndoCommand(tr("Set magazine style"));
    CStyleSetCommand::setStyle(m_magazine->path(), &style, CStyleSetCommand::AllDescendants, false, command);
    addChangedStyleValues(m_magazine->styleMagazine(), true, QStringLiteral("magazineStyle"), styleGroup, command);
    execCommand(command);
    return true;
}

void CEditor::clearSavedDefaultStyle()
{
    QSettings settings;
    settings.beginGroup(kDefaultStyle);
    // Inside a group, remove with an empty key deletes everything in that group, and nothing
    // outside it.
    settings.remove(QString());
    settings.endGroup();
}

void CEditor::setNewStyle()
{
    bool accepted = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Create new style"), QStringLiteral("Style name"),
                                               QLineEdit::Normal, QStringLiteral("new"), &accepted);
    // A cancelled dialog or a name that cannot be stored adds no menu entry.
    if (!accepted || !saveNewStyle(name))
        return;
    addUserStyleAction(name);
}

// Asks what to do with the chosen user style. Apply loads it, Delete removes both the stored
// values and the menu entry, Save stores the style of the current object under this name, and
// anything else changes nothing.
void CEditor::setActions()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString name = action->property("name").toString();
    QMessageBox box;
    box.setWindowTitle(tr("User style"));
    box.setText(tr("Selected style: ") + name);
    QPushButton* apply = box.addButton(tr("Apply"), QMessageBox::ActionRole);
    QPushButton* remove = box.addButton(tr("Delete"), QMessageBox::ActionRole);
    QPushButton* save = box.addButton(tr("Save"), QMessageBox::ActionRole);
    box.addButton(tr("Cancel"), QMessageBox::ActionRole);
    box.exec();
    if (!isValidStyleName(name))
        return;
    if (box.clickedButton() == apply) {
        loadNewSavedStyle(name);
    } else if (box.clickedButton() == remove) {
        QSettings().remove(userStyleGroup(name));
        // The action is the sender of this very call, so its deletion has to wait for the event
        // loop.
        action->deleteLater();
    } else if (box.clickedButton() == save) {
        // Removing first keeps old keys that the new set does not write from staying behind.
        QSettings().remove(userStyleGroup(name));
        saveNewStyle(name);
    }
}

// ---- align, arrange and page layout ----

void CEditor::align() { align(0); }

// Serves the align menu, where sender() gives the action, and the keys from the event filter,
// where `key` is a Qt key. The first row that fits by name or by key is carried out. A disabled
// align menu stops the keys too.
void CEditor::align(int key)
{
    if (!ui->menuAlign->isEnabled())
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    const qint64 now = m_alignClock();
    // The same command twice in quick succession works on the page; keys count by their own value.
    const bool repeat = m_aligned && now - m_lastAlignTime < 250 && name == m_lastAlignAction && key == m_lastAlignKey;
    static const struct
    {
        const char* action;
        int key;
        int operation;
        int flag;
    } kAlignRows[] = {
        {"actionLeft", Qt::Key_L, 0, Qt::AlignLeft},
        {"actionRight", Qt::Key_R, 0, Qt::AlignRight},
        {"actionHCenter", Qt::Key_H, 0, Qt::AlignHCenter},
        {"actionVCenter", Qt::Key_V, 0, Qt::AlignVCenter},
        {"actionTop", Qt::Key_T, 0, Qt::AlignTop},
        {"actionBottom", Qt::Key_B, 0, Qt::AlignBottom},
        {"actionResize_to_height", Qt::Key_E, 1, Qt::Vertical},
        {"actionResize_to_width", Qt::Key_W, 1, Qt::Horizontal},
        {"actionFit_to_page_width", -1, 2, Qt::Horizontal},
        {"actionFit_to_page_height", -1, 2, Qt::Vertical},
    };
    for (const auto& row : kAlignRows) {
        if (name != QLatin1String(row.action) && key != row.key)
            continue;
        if (row.operation == 0)
            alignBlocks(Qt::Alignment(row.flag), repeat);
        else if (row.operation == 1 && getSelectedPageItems().size() > 1)
            resizeBlocks(Qt::Orientation(row.flag), repeat);
        else
            fitBlocks(Qt::Orientation(row.flag));
        break;
    }
    // Remembered also when no row fitted, so an unrelated key in between breaks a double press.
    m_lastAlignAction = name;
    m_lastAlignKey = key;
    m_lastAlignTime = now;
    m_aligned = true;
}

// Gives the selected items of one page in tree order: the master page when it holds selected
// items, otherwise the page shown. Selected items on any other page are not returned, so align and
// resize leave them alone.
QList<CPageItem*> CEditor::getSelectedPageItems() const
{
    QList<CPageItem*> items;
    CBase* page = m_masterPageHaveSelectedItem && m_magazine->pagesCount() > 0 ? m_magazine->pageAt(0)
                                                                               : CContentController::m_currentPage;
    if (!page)
        return items;
    for (CBase::Container<CBase*>::iterator it(page, 0, true), end(nullptr, 1); it != end; ++it) {
        if (*it == page)
            continue;
        if (auto* item = qobject_cast<CPageItem*>(*it); item && isPathSelected(item->path()))
            items << item;
    }
    return items;
}

void CEditor::alignBlocks(Qt::Alignment alignment) { alignBlocks(alignment, false); }

void CEditor::alignBlocks(Qt::Alignment alignment, bool forcePage)
{
    const QList<CPageItem*> items = getSelectedPageItems();
    if (!items.isEmpty())
        CBlockPlacer::align(items, alignment, forcePage);
}

void CEditor::resizeBlocks(Qt::Orientation orientation) { resizeBlocks(orientation, false); }

void CEditor::resizeBlocks(Qt::Orientation orientation, bool forcePage)
{
    const QList<CPageItem*> items = getSelectedPageItems();
    if (!items.isEmpty())
        CBlockPlacer::resize(items, orientation, forcePage);
}

void CEditor::fitBlocks(Qt::Orientation orientation)
{
    const QList<CPageItem*> items = getSelectedPageItems();
    if (!items.isEmpty())
        CBlockPlacer::fitPage(items, orientation);
}

void CEditor::distributeBlocks(Qt::Orientation orientation)
{
    const QList<CPageItem*> items = getSelectedPageItems();
    if (!items.isEmpty())
        CBlockPlacer::distribute(items, orientation);
}

// Carries out an entry of the arrange menu. The two distribute entries work at once; the others
// store a page layout and then apply it, with or without resizing. The count goes back to 1, as
// arrangeToCount may have left another one.
void CEditor::arrange()
{
    if (!m_currentPage || !ui->menuArrange->isEnabled())
        return;
    m_arrangeCount = 1;
    const QString name = sender() ? sender()->objectName() : QString();
    if (name == QLatin1String("actionDistribute_horizontally")) {
        distributeBlocks(Qt::Horizontal);
        return;
    }
    if (name == QLatin1String("actionDistribute_vertically")) {
        distributeBlocks(Qt::Vertical);
        return;
    }
    static const struct
    {
        const char* action;
        CEnums::PageLayout layout;
        bool resize;
    } kArrangeRows[] = {
        {"actionPageLayoutRandom", CEnums::PageLayoutRandom, false},
        {"actionRandom_resize", CEnums::PageLayoutRandom, true},
        {"actionPageLayoutSymmetric", CEnums::PageLayoutSymmetric, false},
        {"actionSymmetric_resize", CEnums::PageLayoutSymmetric, true},
        {"actionPageLayoutTable1ToX", CEnums::PageLayoutTableCountToX, false},
        {"actionVertically_resize", CEnums::PageLayoutTableCountToX, true},
        {"actionPageLayoutTableXTo1", CEnums::PageLayoutTableXToCount, false},
        {"actionHorizontally_resize", CEnums::PageLayoutTableXToCount, true},
    };
    // When no row fits the name, the layout stored last is applied again without resizing.
    bool resize = false;
    for (const auto& row : kArrangeRows) {
        if (name == QLatin1String(row.action)) {
            setPageLayout(row.layout);
            resize = row.resize;
            if (row.layout == CEnums::PageLayoutRandom && resize)
                qCDebug(lcEditorWindow) << "actionPageLayoutRandom_resize" << true;
            break;
        }
    }
    qCDebug(lcEditorWindow) << "void CEditor::arrange()" << resize;
    updatePageLayout(resize);
}

void CEditor::arrangeToCount()
{
    if (!m_currentPage || !ui->menuArrange->isEnabled())
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    // The object name carries the values: a name such as "actionV3" has its direction at position
    // 6, right after "action", and its count as the last digit. A name that does not end in a
    // digit gives 0.
    m_arrangeCount = name.right(1).toInt();
    setPageLayout(name.mid(6, 1) == QLatin1String("V") ? CEnums::PageLayoutTableCountToX
                                                        : CEnums::PageLayoutTableXToCount);
    updatePageLayout(true);
}

void CEditor::updatePageLayout() { updatePageLayout(false); }

// Applies the stored layout as an undo step. A single selected page or group has its whole content
// arranged; a single selected block leaves nothing to do. For several paths the selected items of
// the page shown are arranged among themselves.
void CEditor::updatePageLayout(bool resize)
{
    qCDebug(lcEditorWindow) << "void CEditor::updatePageLayout(bool)" << resize;
    const CEnums::PageLayout layout = m_properties->pageLayout();
    if (m_selectedPaths.size() == 1) {
        CBase* base = m_contentModel->baseByPath(m_selectedPaths.constFirst());
        if (base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup))
            CBlockPlacer::setLayoutViaUndo(dynamic_cast<CItemsContainer*>(base), layout, resize, m_arrangeCount);
        return;
    }
    CBase* page = CContentController::m_currentPage;
    if (!page)
        return;
    // A selected group is taken whole: nothing inside it is taken beside it.
    QList<CPageItem*> items;
    for (CBase::Container<CBase*>::iterator it(page, 0, true), end(nullptr, 1); it != end; ++it) {
        if (*it == page)
            continue;
        auto* item = qobject_cast<CPageItem*>(*it);
        if (item && isPathSelected(item->path())) {
            items << item;
            it.skipChildren();
        }
    }
    CBlockPlacer::setLayoutViaUndo(items, layout, resize, m_arrangeCount);
}

void CEditor::setPageLayout(CEnums::PageLayout layout) { m_properties->setPageLayout(layout); }

// ---- quick actions and components ----

void CEditor::updateCustomMenu()
{
    // clear() deletes the actions the menu owns and their connections with them, so the menu can
    // be filled again at any time without entries or slots doubling.
    ui->menuCustom->clear();
    connect(ui->menuCustom->addAction(tr("Create new...")), &QAction::triggered, this, &CEditor::addCustomDelegate);
    ui->menuCustom->addSeparator();
    const QList<CComponentList::Entry> entries =
        CComponentList::list(CAppPaths::appDataPath(), CAppPaths::resourcesPath() + QStringLiteral("custom/"));
    for (const CComponentList::Entry& entry : entries) {
        QAction* action = ui->menuCustom->addAction(entry.name);
        action->setData(entry.path);
        // The lambda keeps its own copy of the path, because `entry` is gone long before the
        // action is triggered.
        const QString file = entry.path;
        connect(action, &QAction::triggered, this, [this, file] { m_objectImporter->importProject(file); });
    }
}

void CEditor::insertAction()
{
    ui->buttonOpenActions->setChecked(true);
    // The delay leaves the panel that was just opened time to settle before a script is added to
    // it. The target is the editor itself, so the timer calls nothing if it is deleted in the
    // meantime.
    if (m_scriptsEditor)
        QTimer::singleShot(10, m_scriptsEditor.data(), SLOT(addScript()));
}

QList<CBlock*> CEditor::quickActionBlocks() const
{
    QList<CBlock*> blocks;
    for (const QString& path : m_selectedPaths) {
        auto* block = qobject_cast<CBlock*>(m_project->baseByPath(path));
        // The list ends at the first path that is no block: a selection of block, group, block
        // gives the first block alone.
        if (!block)
            break;
        blocks << block;
    }
    return blocks;
}

void CEditor::insertCustomAction()
{
    // Opening the panel makes the scripts editor; it settles before the entries are added.
    ui->buttonOpenActions->setChecked(true);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    // Set again, because the events just handled may have unchecked it; splitterActionsMoved does
    // so when it meets a bottom height of 0.
    ui->buttonOpenActions->setChecked(true);
    addQuickActions(qobject_cast<QAction*>(sender()));
}

double CEditor::scaleToFit() const
{
    // The page counts as turned only in a project that allows a change of orientation, whatever
    // the rotate flag says.
    const bool turned = m_magazine->allowOrientation() != 0 && m_rotateMagazine;
    return CViewFit::factor(ui->scrollAreaQuick->size(), QSize(m_previewWidth, m_previewHeight), turned);
}

void CEditor::applyScale()
{
    if (m_contentModel->isResetInProgress())
        return;
    // Play mode fills the window and ignores the chosen percent. In editing the spin box decides,
    // and 75 in it gives a scale of 0.75. During a reset the size of the pages is not settled, so
    // nothing is done.
    setScale(m_playMode ? scaleToFit() : ui->spinBoxScale->value() / 100.0);
}

// The zoom is changed through the spin box. Its value reaches the editor's properties by the
// binding made in the constructor, their scaleChanged runs applyScale, and setScale tells the
// magazine. QSpinBox cuts a value outside its range to the nearest limit, and the methods below
// rely on that too.
void CEditor::fitToPage() { ui->spinBoxScale->setValue(CViewFit::percent(scaleToFit())); }

void CEditor::realSize() { ui->spinBoxScale->setValue(100); }

void CEditor::increaseScale() { ui->spinBoxScale->setValue(ui->spinBoxScale->value() + 10); }

void CEditor::decreaseScale() { ui->spinBoxScale->setValue(ui->spinBoxScale->value() - 10); }

void CEditor::setShowBoundingBoxes(bool newShowBoundingBoxes)
{
    if (newShowBoundingBoxes == m_showBoundingBoxes)
        return;
    m_showBoundingBoxes = newShowBoundingBoxes;
    emit showBoundingBoxesChanged(newShowBoundingBoxes);
}

void CEditor::setEnableSnap(bool newEnableSnap)
{
    if (newEnableSnap == m_enableSnap)
        return;
    m_enableSnap = newEnableSnap;
    emit enableSnapChanged(newEnableSnap);
}

void CEditor::setEnablePan(bool newEnablePan)
{
    if (newEnablePan == m_enablePan)
        return;
    m_enablePan = newEnablePan;
    emit enablePanChanged(newEnablePan);
}

void CEditor::setHidePlaceHolder(bool newHidePlaceHolder)
{
    // The check box says "show"; the button and its action both land here, so it alone decides.
    Q_UNUSED(newHidePlaceHolder)
    const bool hide = !ui->checkBoxHidePlaceHolder->isChecked();
    if (hide == m_hidePlaceHolder)
        return;
    m_hidePlaceHolder = hide;
    emit hidePlaceHolderChanged(hide);
}

void CEditor::setSnapshot()
{
    // The author's own snapshot, not a script's: it is taken while editing too.
    QString reason;
    if (CSnapshotActions::saveLiveView(QString(), &reason).isEmpty())
        qWarning() << "no snapshot:" << reason;
}

void CEditor::setShowDevice(bool newShowDevice)
{
    qCDebug(lcEditorWindow) << Q_FUNC_INFO << newShowDevice;
    m_properties->setDeviceImage(newShowDevice);
}

void CEditor::setDarkMode(bool newDarkMode)
{
    m_magazine->systemDarkMode(newDarkMode);
    m_magazine->darkModeActive(newDarkMode, true);
}

void CEditor::spacePressed() { setEnablePan(true); }

void CEditor::spaceReleased() { setEnablePan(false); }

void CEditor::onEnterQuickView(bool enter)
{
    // The page's scripts run only while the mouse is over the view.
    if (enter) {
        // Scripts start again only if the author has not paused them.
        m_project->setScriptingEnabled(!m_scriptingDisabled);
        return;
    }
    m_project->setScriptingEnabled(false);
    CContentController::m_instance->resetOverrideCursor();
}

void CEditor::setHaveFocusedTextControls(bool focus)
{
    if (m_eventsFilter)
        m_eventsFilter->setHaveFocusedTextFocus(focus);
}

// These four actions are on only while the content tree is entered. A disabled action's shortcut
// does not fire, so elsewhere the copy, paste and delete keys go to the widget that has the focus.
void CEditor::onEnterContentTree(bool enter)
{
    for (QAction* action : {ui->actionCopy, ui->actionPaste, ui->actionDuplicate, ui->actionDelete})
        action->setEnabled(enter);
}

void CEditor::selectQmlPageItemGeometry()
{
    emit currentQmlElementChanged(IInspector::Geometry);
}

void CEditor::selectQmlBlockProperties()
{
    emit currentQmlElementChanged(IInspector::Widget);
}

void CEditor::selectQmlPage()
{
    emit currentQmlElementChanged(IInspector::Page);
}

void CEditor::leavePlayMode() { setPlayMode(false); }

// Switches between editing and the full-screen presentation. The flag is set before the window
// changes, because resizeEvent queues applyScale, which reads it. playModeChanged goes out last,
// when the panels and the window have been switched.
void CEditor::setPlayMode(bool newPlaymode)
{
    if (newPlaymode == m_playMode)
        return;
    QScrollBar* horizontal = ui->scrollAreaQuick->horizontalScrollBar();
    QScrollBar* vertical = ui->scrollAreaQuick->verticalScrollBar();
    // Read before the panels are hidden: hiding them resizes the scroll area and moves its bars,
    // and these values are what leaving play mode brings back.
    if (newPlaymode)
        m_playModeScroll = QPoint(horizontal->value(), vertical->value());
    m_playMode = newPlaymode;
    const QList<QWidget*> panels = {ui->frame,          ui->frameStatus,        ui->frameNavigation,
                                    ui->frameInspector, ui->frameActionsEditor, menuBar()};
    for (QWidget* panel : panels)
        panel->setVisible(!newPlaymode);
    if (newPlaymode) {
        saveProductVersion();
        if (m_undoView && m_undoView->isVisible())
            m_undoView->close();
        // The delay lets the window reach its full-screen size, as the fitting scale is worked out
        // from the scroll area's size at that moment.
        QTimer::singleShot(100, this, &CEditor::applyScale);
        // showNormal may give the window an older size, so the present one is kept and set again.
        const QRect geometry = this->geometry();
        showNormal();
        setGeometry(geometry);
        // Keeps the window's own flags: the hint alone would drop the window type and its buttons.
        if (!windowFlags().testFlag(Qt::WindowFullscreenButtonHint))
            setWindowFlags(windowFlags() | Qt::WindowFullscreenButtonHint);
        if (!isFullScreen())
            showFullScreen();
        CAnalytics::sendEvent(QStringLiteral("Playmode"), QString(), QString(), 0);
        CAnalytics::sendAppview(QStringLiteral("playmode"));
    } else {
        horizontal->setValue(m_playModeScroll.x());
        vertical->setValue(m_playModeScroll.y());
        showMaximized();
        CAnalytics::sendAppview(QStringLiteral("main"));
    }
    if (m_viewContainer)
        m_viewContainer->update();
    if (m_view)
        m_view->update();
    emit playModeChanged(newPlaymode);
}

void CEditor::whenPlayModeChanged(bool newPlayMode)
{
    // The controller gets 2 for playing and 1 for editing. The event filter is told to let go of
    // the events while the presentation runs, so that they reach the scene.
    CContentController::m_instance->setAppMode(newPlayMode ? 2 : 1);
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (m_eventsFilter)
        m_eventsFilter->setStopEvents(newPlayMode);
}

// Stops a running cache operation and tells whether there was one, so that Escape and the progress
// dialogs know if the request has been used up. After anything but a save the templates wizard
// opens; an aborted save leaves the author in the project.
bool CEditor::abortRunningOperation()
{
    const CCacheController::CacheControllerState state = m_cacheController->currentOperation();
    if (state == CCacheController::Idle)
        return false;
    m_cacheController->doAbort();
    if (state != CCacheController::Saving)
        showTemplatesWizard();
    return true;
}

void CEditor::keyPressEvent(QKeyEvent* event)
{
    // Escape does one thing at a time: it first stops a cache operation, otherwise leaves play
    // mode, and otherwise stops an import. The event is passed on in each case.
    if (event->key() == Qt::Key_Escape && !abortRunningOperation()) {
        if (m_playMode)
            leavePlayMode();
        else
            m_dataProcessor->stop();
    }
    QWidget::keyPressEvent(event);
}

void CEditor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // At 1199 pixels and below the compact widget bar is shown, from 1200 on the full one.
    const bool narrow = width() <= 1199;
    ui->frameWidgetOne->setVisible(narrow);
    ui->frameWidgets->setVisible(!narrow);
    // Queued, because the scroll area gets its new size from the layout only after this event.
    QTimer::singleShot(0, this, &CEditor::applyScale);
}

void CEditor::hideEvent(QHideEvent* event)
{
    closeAllPanels();
    QMainWindow::hideEvent(event);
}

void CEditor::closeAllPanels()
{
    if (m_undoView)
        m_undoView->close();
}

// Called from a zero timer, when the window has its width. The panel is docked before the sizes
// are set, so the splitter shares out the space with the panel in place.
void CEditor::startInspector()
{
    showInspector(IInspector::AllInOne);
    ui->splitter->setSizes(CPanelSizes::startSizes(width()));
}

IInspector* CEditor::getInspector(IInspector::Type type)
{
    // The reference goes straight into the table, so a panel made here is stored at once. A
    // QPointer turns null when its panel is deleted, and the next call then makes a new one.
    QPointer<QWidget>& panel = m_inspectors[int(type)];
    // The one inspector in use is docked in its frame: made there, it is never moved.
    if (!panel)
        panel = CInspectorFactory::createInspector(this, type,
                                                   type == IInspector::AllInOne ? ui->frameInspector : nullptr);
    return static_cast<IInspector*>(panel.data());
}

void CEditor::showInspector(IInspector::Type type)
{
    Q_UNUSED(type)
    QLayout* layout = ui->frameInspector->layout();
    // Whatever type is asked for, the one docked panel is shown. It is added to the layout only
    // when it is not in it yet, so repeated calls are harmless.
    IInspector* panel = getInspector(IInspector::AllInOne);
    if (layout && layout->indexOf(panel) < 0)
        layout->addWidget(panel);
}

void CEditor::toggleInspector(IInspector::Type type)
{
    const int kind = int(type);
    // The range test keeps a type outside 0 to 7 from reading beyond the array of flags.
    if (kind >= 0 && kind < 8 && m_inspectorShown[kind]) {
        getInspector(type)->close();
        m_inspectorShown[kind] = false;
        return;
    }
    showInspector(type);
}

void CEditor::hideInspector(IInspector::Type type)
{
    const int kind = int(type);
    if (kind < 0 || kind >= 8 || !m_inspectorShown[kind])
        return;
    if (QWidget* panel = m_inspectors.value(kind))
        panel->close();
    m_inspectorShown[kind] = false;
}

void CEditor::markDocumentModified()
{
    // The caption follows through cleanChanged.
    m_undoStack->resetClean();
    doAutosave();
}

void CEditor::on_buttonShowHideTree_clicked()
{
    // In the splitter's list of sizes the tree is number 0 and the inspector number 2, with the
    // presentation between them.
    ui->splitter->setSizes(CPanelSizes::withSide(ui->splitter->sizes(), 0, ui->buttonShowHideTree->isChecked()));
}

void CEditor::on_buttonShowHideInspector_clicked()
{
    ui->splitter->setSizes(
        CPanelSizes::withSide(ui->splitter->sizes(), 2, ui->buttonShowHideInspector->isChecked()));
}

void CEditor::splitterMoved(int pos, int index)
{
    Q_UNUSED(pos)
    Q_UNUSED(index)
    const QList<int> sizes = ui->splitter->sizes();
    // The buttons follow the mouse: a side dragged down to width 0 unchecks its button, and one
    // pulled open again checks it.
    ui->buttonShowHideTree->setChecked(CPanelSizes::at(sizes, 0) != 0);
    ui->buttonShowHideInspector->setChecked(CPanelSizes::at(sizes, 2) != 0);
}

void CEditor::splitterActionsMoved(int pos, int index)
{
    Q_UNUSED(pos)
    Q_UNUSED(index)
    const int bottom = CPanelSizes::at(ui->splitterActions->sizes(), 1);
    // A bottom panel pulled open by hand shows the scripts unless one of the two editors is
    // already chosen. Dragged down to 0 it unchecks both buttons, which hides the editors.
    if (bottom != 0 && !ui->buttonOpenActions->isChecked() && !ui->buttonOpenQml->isChecked()) {
        ui->buttonOpenActions->setChecked(true);
    } else if (bottom == 0) {
        ui->buttonOpenActions->setChecked(false);
        ui->buttonOpenQml->setChecked(false);
    }
}

void CEditor::toggleActionsEditorVisible()
{
    // Only one of the two editors can be open. Unchecking the other button may run
    // toggleBottomPanel once more, which does no harm, as it works out the layout from the state
    // of both buttons.
    if (ui->buttonOpenActions->isChecked())
        ui->buttonOpenQml->setChecked(false);
    toggleBottomPanel();
}

void CEditor::toggleQmlEditorVisible()
{
    if (ui->buttonOpenQml->isChecked())
        ui->buttonOpenActions->setChecked(false);
    toggleBottomPanel();
}

// Sets up the bottom panel entirely from the two buttons, so it can run at any time and more than
// once. Opening one editor hides the other first; with neither chosen the panel closes and its
// handle gets the width 0.
void CEditor::toggleBottomPanel()
{
    QList<int> sizes = ui->splitterActions->sizes();
    const bool scripts = ui->buttonOpenActions->isChecked();
    const bool code = ui->buttonOpenQml->isChecked();
    if (scripts || code) {
        sizes = CPanelSizes::bottomOpened(sizes);
        if (scripts) {
            hideQmlEditor();
            showScriptEditor();
        } else {
            hideScriptEditor();
            showQmlEditor();
        }
        ui->splitterActions->setHandleWidth(4);
        ui->splitterActions->setStyleSheet(
            QStringLiteral("QSplitter#splitterActions::handle {background-color: #222;}"));
    } else {
        sizes = CPanelSizes::bottomClosed(sizes);
        hideScriptEditor();
        hideQmlEditor();
        ui->splitterActions->setHandleWidth(0);
        ui->splitterActions->setStyleSheet(QString());
    }
    ui->frameActionsTable->setVisible(scripts);
    ui->frameQmlEditor->setVisible(code);
    ui->buttonQmlExpand->setVisible(scripts || code);
    // Unchecking runs expandBottomPanel, which sets sizes of its own, so the final setSizes has to
    // come after it.
    if (!scripts && !code)
        ui->buttonQmlExpand->setChecked(false);
    // Comes after the frames are shown or hidden, since a splitter gives a hidden child no room.
    ui->splitterActions->setSizes(sizes);
}

void CEditor::expandBottomPanel()
{
    ui->splitterActions->setSizes(
        CPanelSizes::bottomExpanded(ui->presentationFrame->height(), ui->buttonQmlExpand->isChecked()));
}

// Lays a still image of the live view exactly over it while a colour is picked, or takes the image
// away. Without a view there is nothing to grab and nothing is shown.
void CEditor::setScreenForMac(bool pick)
{
    if (!pick) {
        m_snapshotLabel->hide();
        return;
    }
    if (!m_view)
        return;
    QImage image = m_view->grabWindow();
    // Some platforms grab a scene graph window only through its screen.
    if (image.isNull() && m_view->screen())
        image = m_view->screen()->grabWindow(m_view->winId()).toImage();
    m_snapshotLabel->setPixmap(QPixmap::fromImage(image));
    // Changing the window flags hides a widget and makes this label a window of its own. It is
    // therefore placed in screen coordinates and shown again at the end.
    m_snapshotLabel->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_snapshotLabel->setGeometry(ui->scrollAreaQuick->geometry());
    // The area's own place on the screen: it lies deeper in the form than the splitter's frame.
    m_snapshotLabel->move(ui->scrollAreaQuick->mapToGlobal(QPoint(0, 0)));
    m_snapshotLabel->show();
}

void CEditor::transposePagesLayout()
{
    if (m_contentModel->isResetInProgress())
        return;
    // A transposed page may change the count, so it is read each turn.
    for (int index = 0; index < m_magazine->pagesCount(); ++index) {
        if (CPage* page = m_magazine->pageAtAbs(index))
            CBlockPlacer::transpose(page);
    }
}

// Follows setEditorBusy, which disables the central widget for as long as any source is busy.
bool CEditor::isUiBlocked() const { return !ui->centralwidget->isEnabled(); }

void CEditor::editorSetButtonIcon(QAbstractButton* button, QString const& name) const
{
    if (name.isEmpty()) {
        button->setIcon(QIcon());
        return;
    }
    // Names come from document data: only a file inside the cache folder is read.
    const QString path = CAppPaths::resolveInCache(name);
    // A refused name and a missing file both clear the icon, so the button never keeps the picture
    // of an earlier name.
    button->setIcon(!path.isEmpty() && QFileInfo(path).isFile() ? QIcon(path) : QIcon());
    button->setIconSize(button->size());
}

void CEditor::setProgressDialog(QProgressDialog* dialog)
{
    // The dialog is the filter's parent and takes it along when it goes. The dialog used before is
    // only replaced here, not deleted, and null leaves the editor without one.
    if (dialog)
        dialog->installEventFilter(new CCacheAbortFilter([this] { return abortRunningOperation(); }, dialog));
    m_cacheProgressDialog = dialog;
}
