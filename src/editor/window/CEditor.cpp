// The main window: its construction, the wiring of its form, filters and actions. The
// window's other work stands in one file per topic beside this one (CEditorSelection.cpp,
// CEditorItems.cpp, CEditorProjectFiles.cpp, ...).

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CProject.h"
#include "CAppPaths.h"
#include "CAuthorizationItem.h"
#include "CContentTreeMenu.h"
#include "CEditorContentModel.h"
#include "CIconProvider.h"
#include "CNetworkExporter.h"
#include "CContentController.h"
#include "CDataCollection.h"
#include "CBinder.h"
#include "CBindingProcessor.h"
#include "CEditorBinder.h"
#include "CEditorEventsFilter.h"
#include "CFormTemplates.h"
#include "CEditorShortcuts.h"
#include "CEditorUtils.h"
#include "CEditorWeb.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CScriptEngine.h"
#include "CStartupTimer.h"
#include "CUndoCommand.h"
#include "CActionGroup.h"
#include "CAddRemoveItemCommand.h"
#include "CMapModelEditor.h"
#include "CMemoryRelease.h"
#include "CContentTreeView.h"
#include "CSelectionMarks.h"
#include "CStatusTips.h"
#include "CCacheAbortFilter.h"
#include "CObjectImporterModule.h"
#include "IAccountWeb.h"

#include <QQmlEngine>
#include <QAction>
#include <QMimeData>
#include <QQuickItem>
#include <QItemSelectionModel>
#include <algorithm>
#include <iterator>
#include <QQmlContext>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QQuickView>
#include <QSettings>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUndoStack>

namespace {

// How long a preview player asked to close may take to end in order (its window and web views
// close, and the web engine's helper processes end with them) before it is taken for hung and
// made to end. A moment on an idle machine, and over 15 s has been seen on a busy one; a player
// killed while it ends leaves its unpacked copy and its helpers behind. The editor's window is
// gone by then: only its process waits.
constexpr int kPlayerHangMs = 60000;

} // namespace

CEditor::CEditor(QWidget* parent) : QMainWindow(parent)
{
    // The form's icons and the device list come from the designer resources.
    CIconProvider::ensureResources();

    // The collaborators the window owns, and its initial state.
    m_networkExporter = new CNetworkExporter(this);
    ui = new Ui::CEditor;
    m_copyState = std::make_unique<CopyState>();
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
    m_selection.currentBase = m_magazine;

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
    CStatusTips::install(this, ui->errorStatus, {ui->menuArrange, ui->menuAlign});

    m_contentModel->setProject(m_project);
    m_contentModel->updateIds();
    connect(ui->fixErrorButton, &QAbstractButton::clicked, m_contentModel, &CEditorContentModel::fixIntegrity);

    constructUndoView();
    m_undoStack->setUndoLimit(100);
    CEditorBinder::editor = this;

    setupOrientationUi();
    ui->buttonOpenWidgets->setMenu(ui->menuWidgets);
    ui->buttonOpenWidgets->setDefaultAction(ui->menuWidgets->actions().constFirst());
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
    connect(m_undoStack, &QUndoStack::indexChanged, this, [this] { m_session.noteEdit(); });
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::doAutosave);
    connect(m_undoStack, &QUndoStack::indexChanged, this, &CEditor::makeUndoSelection);
    connect(ui->splitter, SIGNAL(splitterMoved(int,int)), this, SLOT(splitterMoved(int,int)));
    connect(ui->splitterActions, SIGNAL(splitterMoved(int,int)), this, SLOT(splitterActionsMoved(int,int)));
    // Ids stay unique after every step, merged drag steps included, before anyone reads them. A
    // step that only took objects away (a removal done, an insertion undone) cannot make two share
    // an id: it needs no walk of the whole project.
    connect(m_undoStack, &QUndoStack::indexChanged, m_undoStack,
            [this, lastIndex = m_undoStack->index()](int index) mutable {
                const bool removal =
                    (index == lastIndex + 1 && CAddRemoveItemCommand::onlyRemoves(m_undoStack->command(index - 1)))
                    || (index == lastIndex - 1 && CAddRemoveItemCommand::onlyInserts(m_undoStack->command(index)));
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
    m_importProgressDialog->cancel();
    m_importProgressDialog->setWindowModality(Qt::ApplicationModal);
    connect(m_importProgressDialog, &QProgressDialog::canceled, m_dataProcessor, &CEditorDataProcessor::stop);
    m_dataProcessor->setProgressDialog(m_importProgressDialog);

    auto* cacheDialog = new QProgressDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    cacheDialog->cancel();
    cacheDialog->setAutoClose(false);
    cacheDialog->setAutoReset(false);
    cacheDialog->installEventFilter(
        new CCacheAbortFilter([this] { return abortRunningOperation(); }, cacheDialog));
    m_cacheProgress.setDialog(cacheDialog);

    connect(m_dataProcessor, &CEditorDataProcessor::execCommand, this, &CEditor::execCommand);
    connect(m_dataProcessor, &CEditorDataProcessor::projectFileFound, m_objectImporter,
            &CObjectImporterModule::importProject);
    connect(m_dataProcessor, &CEditorDataProcessor::videoFound, this, &CEditor::whenDndVideoFinded);
    connect(m_dataProcessor, &CEditorDataProcessor::groupDialog, this, &CEditor::groupDialogActive);
    connect(m_dataProcessor, &CEditorDataProcessor::busyChanged, this, &CEditor::onDataProcessorBusyChanged);
    connect(m_dataProcessor, &CEditorDataProcessor::fileHashedForRequest, this, &CEditor::registerChartSample);
    connect(m_dataProcessor, &CEditorDataProcessor::requestCanceled, this, &CEditor::dropCanceledNewBlock);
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
    m_delayedSelectionTimer->setInterval(0);
    connect(m_delayedSelectionTimer, &QTimer::timeout, this, &CEditor::whenDelayedSelectionTriggered);
    connect(m_cacheController, &CCacheController::currentOperationChanged, this,
            &CEditor::whenCacheControllerOperationChanged);
    connect(m_magazine, &CMagazine::widthChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::heightChanged, this, &CEditor::whenMagazineGeometryChanged);
    connect(m_magazine, &CMagazine::allowOrientationChanged, this, &CEditor::whenAllowOrientationChanged);
    connect(this, &CEditor::scaleChanged, m_magazine, &CMagazine::setScale);
    connect(m_contentModel, &QAbstractItemModel::modelReset, this, &CEditor::whenModelResetEnd);
    connect(ui->contentsTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CEditor::whenContentSelectionChanged);
    connect(this, &CEditor::selectedPathsChanged, this, &CEditor::whenSelectionChanged);
    connect(this, &CEditor::highlightedPathsChanged, this, &CEditor::onHighlightedPathChanged);
    connect(this, &CEditor::showBlocksChanged, this, &CEditor::onShowBlocksChanged);

    ui->scrollAreaWidgetQuick->setMinimumWidth(0);
    ui->scrollAreaWidgetQuick->setMinimumHeight(0);

    updateCaption();
    updateContentMenuActions();
    // The start's defaults reach the settings file in one write, once the window is up: a QSettings
    // with changes writes and syncs the whole file when it goes away, and so does each new one made
    // while another holds changes. Lost in a crash, they are only made again on the next start.
    auto* startSettings = new QSettings(this);
    installEvents(*startSettings);

    QTimer::singleShot(10, CDataCollection::instance(), SLOT(load()));
    QTimer::singleShot(10, this, SLOT(fitToPage()));

    // Before any panel: a scope's old binders must be gone when a panel binds the new object.
    connect(this, &CEditor::currentBaseChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentBaseChanged);
    connect(this, &CEditor::currentPagesContainerChanged, m_bindingProcessor,
            &CBindingProcessor::whenCurrentPagesContainerChanged);
    connect(this, &CEditor::currentPageChanged, m_bindingProcessor, &CBindingProcessor::whenCurrentPageChanged);
    connect(this, &CEditor::currentPageChanged, this, &CEditor::whenCurrentPageChanged);
    connect(this, &CEditor::selectedPageItemPathsChanged, m_pageItemEditor, &CPageItemEditor::setItemPaths);

    // Editor settings, not document data: written directly, with no undo entry.
    const int mobileCompatibleIndex = 1;
    const int scaleIndex = 2;
    // The zoom setting holds the spin box's percent: it starts at what the spin box shows, so that
    // binding never shows the spin box a value outside its range.
    m_properties->setScale(CEditorProperties::ScaleMode(ui->spinBoxScale->value()));
    const std::pair<QObject*, int> settingControls[] = {{ui->spinBoxScale, scaleIndex},
                                                       {ui->actionMobile_compatible, mobileCompatibleIndex}};
    for (const auto& [control, index] : settingControls) {
        m_bindingProcessor->bindUiToGeneratedClass(control, m_properties, index, -1);
        m_bindingProcessor->bindGeneratedClassToUiComponent(m_properties, index, control,
                                                            CBindingProcessor::PermanentBinding, nullptr);
    }

    QTimer::singleShot(0, this, SLOT(startInspector()));

    if (!startSettings->value(QStringLiteral("firstRun"), false).toBool()) {
        startSettings->setValue(QStringLiteral("firstRun"), true);
        m_firstRunWizardDue = true;
    }
    startSettings->deleteLater();

    connect(m_properties, &CEditorProperties::scaleChanged, this, &CEditor::applyScale);
    m_authorizationItem = new CAuthorizationItem(nullptr);
    connect(m_authorizationItem, &CAuthorizationItem::loginChanged, m_networkExporter,
            &CNetworkExporter::userLoginChanged, Qt::UniqueConnection);
    // Not needed for the window to show: made once the start is done.
    QTimer::singleShot(0, this, &CEditor::authorizationWeb);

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

    for (int kind = CBlock::DelegateArticle; kind <= CBlock::DelegatePurchase; ++kind)
        m_defaultBlocks.append(new CBlock(CBlock::DelegateEnum(kind), nullptr, nullptr));
}

void CEditor::setMemoryRelease(CMemoryRelease* release)
{
    disconnect(m_releaseOnRemoval);
    // Removed items take their views and pictures with them: that memory goes back too.
    if (release)
        m_releaseOnRemoval = connect(m_contentModel, &QAbstractItemModel::rowsRemoved, release,
                                     &CMemoryRelease::releaseSoon);
}

CEditor::~CEditor()
{
    // A preview player started from here ends with the editor, asked to close before it is made to.
    if (m_previewProcess.state() != QProcess::NotRunning) {
        m_previewProcess.terminate();
        if (!m_previewProcess.waitForFinished(kPlayerHangMs)) {
            // A killed process cannot refuse; on a busy machine its end can still take seconds,
            // and the process object must not go before it.
            m_previewProcess.kill();
            m_previewProcess.waitForFinished(-1);
        }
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
    m_undoStack->disconnect();
    // The children go after this body (the filter, splitters, buttons and dialogs among them); a
    // focus change or a splitter resize they report then must not reach this window's slots.
    const QList<QObject*> children = findChildren<QObject*>();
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

IAccountWeb* CEditor::authorizationWeb()
{
    if (!m_authorizationWeb) {
        m_authorizationWeb = CEditorWeb::createAccountWeb(this);
        if (m_authorizationWeb)
            m_authorizationWeb->setBackend(m_authorizationItem);
    }
    return m_authorizationWeb;
}

void CEditor::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The caption follows only a shown window: the one asked for while the window was being made
    // left the start's untitled project without its name.
    updateCaption();
    // A first run's wizard comes over the window once it shows, after the start's remaining steps
    // (a project named on the command line, a session to restore) have been set going.
    if (m_firstRunWizardDue) {
        m_firstRunWizardDue = false;
        QMetaObject::invokeMethod(this, &CEditor::raiseFirstRunWizard, Qt::QueuedConnection);
    }
}

void CEditor::raiseFirstRunWizard()
{
    // The author may have closed the wizard before this came: it stays closed. Showing it then
    // brought back an application-modal wizard the author had just dismissed.
    if (m_templatesWizard && !m_templatesWizard->isVisible())
        return;
    showTemplatesWizard();
}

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
    view->installEventFilter(m_eventsFilter);
    installEventFilter(m_eventsFilter);
    ui->contentsTree->installEventFilter(m_eventsFilter);
    getInspector(IInspector::AllInOne)->installEventFilter(m_eventsFilter);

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
    if (QQuickItem* root = view->rootObject()) {
        connect(root, &QQuickItem::widthChanged, this, &CEditor::fitToPage);
        connect(root, &QQuickItem::heightChanged, this, &CEditor::fitToPage);
    }
}

void CEditor::installEvents(QSettings& settings)
{
    // Shortcuts, their contexts and the tooltips that show them (undo and redo below).
    CEditorShortcuts::apply(this);

    connect(ui->actionNew, &QAction::triggered, this, &CEditor::saveMessageBox);
    connect(ui->actionOpen, &QAction::triggered, this, &CEditor::saveMessageBox);
    connect(ui->actionSave, &QAction::triggered, this, &CEditor::saveMagazine);
    connect(ui->actionSaveAs, &QAction::triggered, this, &CEditor::saveAsMagazine);
    connect(ui->actionTemplates, &QAction::triggered, this, &CEditor::showTemplatesWizard);
    connect(ui->actionRun, &QAction::triggered, this, &CEditor::startPreview);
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
    m_contentTreeMenu->openPageAction()->setShortcutContext(Qt::WidgetShortcut);
    connect(m_contentTreeMenu->openPageAction(), &QAction::triggered, this, &CEditor::openPage);
    connect(ui->actionDeselect, &QAction::triggered, this, &CEditor::selectOpenedPage);
    connectItemCommands();

    // Read before the first default is stored: reading makes a QSettings of its own.
    const bool checkUpdates = checkForUpdatesEnabled();
    setupVideoSettings(settings);
    storeCheckForUpdates(checkUpdates, settings);
    connect(ui->actionUpdates, &QAction::toggled, this, &CEditor::enableCheckForUpdates);
    connect(ui->actionReset_settings, &QAction::triggered, this, &CEditor::resetSettings);
    if (settings.contains(QStringLiteral("basicRenderLoop")))
        ui->actionFix_fast_render->setChecked(settings.value(QStringLiteral("basicRenderLoop")).toBool());
    connect(ui->actionFix_fast_render, &QAction::triggered, this, &CEditor::setBasicRenderLoop);
    ui->actionFix_fast_render->setVisible(false);
    connect(ui->actionSelect, &QAction::triggered, ui->dndWidget, &CDnDWidget::showOpenFilesDialog);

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
    for (QAction* action : alignActions) {
        if (action->isSeparator())
            continue;
        action->setShortcutContext(Qt::WidgetShortcut);
        // The checked flag arrives as the key, so a menu entry never passes for a key.
        connect(action, &QAction::triggered, this, [this](bool checked) { align(checked ? 1 : 0); });
    }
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
    for (const auto& row : kWidgetActions) {
        if (auto* action = findChild<QAction*>(QLatin1String(row.action)))
            connect(action, &QAction::triggered, this, row.slot);
        else
            qWarning("Widget table names a missing action: %s", row.action);
    }
}
