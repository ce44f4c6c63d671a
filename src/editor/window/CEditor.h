#pragma once

#include "CAlignRepeat.h"
#include "CBusySources.h"
#include "CCacheProgress.h"
#include "CCacheController.h"
#include "CEditorDataProcessor.h"
#include "CEditorProperties.h"
#include "CPageItemEditor.h"
#include "CPlayJournal.h"
#include "CPreviewConsole.h"
#include "CPreviewDevice.h"
#include "CProjectSession.h"
#include "CSceneSwitches.h"
// The selection state brings the document classes the window names: CBase, CPage, CBlock, CBlockGroup.
#include "CSelectionState.h"
#include "IEditor.h"
#include "IInspector.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include <functional>
#include <memory>

class CAbstractGeneratedClass;
class CActionGroup;
class CDownloadManager;
class CUpdater;
class CAuthorizationItem;
class IAccountWeb;
class CBindingProcessor;
class CNetworkExporter;
class CContentTreeMenu;
class CEditorContentModel;
class CObjectImporterModule;
class CFormTemplates;
class CQmlEditor;
class CScriptsEditor;
class CSaveWorker;
class CSelectionMarks;
class PendingOperation;
class CMagazine;
class CMemoryRelease;
class CPagesContainer;
class CProject;
class CEditorEventsFilter;
class CUndoCommand;
class QAbstractButton;
class QAction;
class QLabel;
class QMenu;
class QProgressDialog;
class QQuickView;
class QSettings;
class QTimer;
class QUndoCommand;
class QUndoStack;
class QUndoView;

namespace Ui {
class CEditor;
}

// The editor's main window: builds the editor's object graph around its designed form and is
// the object through which the live view's QML scene ("editor") reaches the editor, and the
// only implementation of the editor services (IEditor).
class CEditor : public QMainWindow, public IEditor
{
    Q_OBJECT
    Q_INTERFACES(IEditor)
    Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentPathChanged)
    Q_PROPERTY(QStringList selectedPaths READ selectedPaths NOTIFY selectedPathsChanged)
    Q_PROPERTY(QStringList highlightedPaths READ highlightedPaths NOTIFY highlightedPathsChanged)
    Q_PROPERTY(bool showBlocks READ showBlocks NOTIFY showBlocksChanged)
    Q_PROPERTY(QStringList selectedPageItemPaths READ selectedPageItemPaths NOTIFY selectedPageItemPathsChanged)
    Q_PROPERTY(QStringList selectedBlockPaths READ selectedBlockPaths NOTIFY selectedBlockPathsChanged)
    Q_PROPERTY(bool currentPageHaveSelectedItem READ currentPageHaveSelectedItem NOTIFY
                   currentPageHaveSelectedItemChanged)
    Q_PROPERTY(bool masterPageHaveSelectedItem READ masterPageHaveSelectedItem NOTIFY
                   masterPageHaveSelectedItemChanged)
    Q_PROPERTY(CBase* currentBase READ currentBase NOTIFY currentBaseChanged)
    Q_PROPERTY(CCacheController* cacheController READ cacheController CONSTANT)
    Q_PROPERTY(CPageItemEditor* pageItemEditor READ pageItemEditor CONSTANT)
    Q_PROPERTY(CEditorProperties* properties READ properties CONSTANT)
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
    class CopyState;

    explicit CEditor(QWidget* parent = nullptr);
    ~CEditor() override;

    // What gives the memory of removed items back to the system once their views are gone;
    // none: that memory stays with the process until the allocator returns it on its own.
    void setMemoryRelease(CMemoryRelease* release);

    // The main window, through IEditor::instance; null before it is built and after it is gone.
    static CEditor* instance();

    // Made on first use; null before.
    CQmlEditor* qmlEditor() const { return m_qmlEditor; }
    // The "Actions" panel; null until it is first shown.
    CScriptsEditor* scriptsEditor() const;
    CFormTemplates* templatesWizard() const { return m_templatesWizard; }

    // Registers the editor's types once per process; a second call does nothing.
    static void initTypes();

    // Takes the live view once the window is shown and embeds it in the presentation area.
    void setViewer(QQuickView* view);

    // Wires the form's actions, buttons and menus to the editor.
    void installEvents(QSettings& settings);

    // The inspector panel of the kind, made through the factory on first request.
    IInspector* getInspector(IInspector::Type type);

    // IEditor
    QString currentPath() const override { return m_selection.currentPath; }
    QStringList selectedPaths() const override { return m_selection.paths; }
    Q_INVOKABLE bool isPathSelected(const QString& path) const override;
    bool isTransposeRequired() const override;
    QStringList selectedPagePaths() const override { return m_selection.pagePaths; }
    QStringList selectedPageItemPaths() const override { return m_selection.pageItemPaths; }
    QStringList selectedBlockGroupPaths() const override { return m_selection.groupPaths; }
    QStringList selectedBlockPaths() const override { return m_selection.blockPaths; }
    bool currentPageHaveSelectedItem() const override { return m_selection.currentPageHasItem; }
    QStringList selectedDelegatePaths(int type) const override;
    CProject* project() const override { return m_project; }
    CMagazine* magazine() const override { return m_magazine; }
    CBase* currentBase() const override { return m_selection.currentBase; }
    CPagesContainer* currentPagesContainer() const override;
    CPage* currentPage() const override { return m_selection.currentPage; }
    CBlock* currentBlock() const override { return m_selection.currentBlock; }
    CBlockGroup* currentGroup() const override { return m_selection.currentGroup; }
    CEditorContentModel* contentModel() const override { return m_contentModel; }
    double scale() const override { return m_scene.scale; }
    QWidget* viewContainer() const override { return m_viewContainer; }
    QWidget* editorWidget() override { return this; }
    CBindingProcessor* bindingProcessor() const override { return m_bindingProcessor; }
    CCacheController* cacheController() const override { return m_cacheController; }
    CEditorDataProcessor* dataProcessor() const override { return m_dataProcessor; }
    CEditorProperties* properties() const override { return m_properties; }
    const QList<CBlock*>* defaultBlocks() const override { return &m_defaultBlocks; }
    void addError(const QString& text) override;
    void removeError() override;
    void applyTablePath(unsigned int id) override;
    void setEditorBusy(bool busy) override;
    QStringList getSystemColors() const override;
    QStringList getSystemColorsNames() const override;
    void markDocumentModified() override;

    QStringList highlightedPaths() const { return m_selection.highlightedPaths; }
    bool showBlocks() const { return m_scene.showBlocks; }
    bool masterPageHaveSelectedItem() const { return m_selection.masterPageHasItem; }
    CPageItemEditor* pageItemEditor() const { return m_pageItemEditor; }
    QObject* mapModelEditor() const { return m_mapModelEditor; }
    bool busy() const { return m_busySources.busy(); }
    bool resetInProgress() const { return m_scene.resetInProgress; }
    bool disableQmlContent() const { return m_scene.disableQmlContent; }
    bool playMode() const { return m_scene.playMode; }
    int previewWidth() const { return m_previewDevice.width(); }
    int previewHeight() const { return m_previewDevice.height(); }
    bool showBoundingBoxes() const { return m_scene.showBoundingBoxes; }
    bool enableSnap() const { return m_scene.enableSnap; }
    bool enablePan() const { return m_scene.enablePan; }
    bool hidePlaceHolder() const { return m_scene.hidePlaceHolder; }
    bool rotateMagazine() const { return m_scene.rotateMagazine; }
    QString videoRenderer() const { return m_scene.videoRenderer; }
    bool scriptingDisabled() const { return m_scene.scriptingDisabled; }
    float groupX() const { return m_scene.groupX; }
    float groupY() const { return m_scene.groupY; }

    // Whether the highlight holds the path (exact, case-sensitive).
    Q_INVOKABLE bool isPathHighlighted(const QString& path) const;

    // The preview devices by name, and their group submenus in list order.
    const QMap<QString, QStringList>& deviceList() const { return m_previewDevice.list(); }
    void setDeviceList(const QMap<QString, QStringList>& list) { m_previewDevice.setList(list); }
    // Applies a device by its menu text (or bare name); a name without a usable line of the
    // list, and the empty text, apply "Default ratio".
    void applyDevice(const QString& text);
    QString previewDeviceName() const { return m_previewDevice.name(); }
    CActionGroup* orientationGroup() const { return m_orientationGroup; }
    // Keeps the device and orientation chosen for the project's file, so that reopening it
    // previews the same way; brings back what was kept for the file just opened.
    void rememberPreviewChoice();
    void recallPreviewChoice();
    const QProcess& previewProcess() const { return m_previewProcess; }
    // Null while the update check is off.
    CUpdater* updater() const { return m_updater; }
    CDownloadManager* componentsDownloader() const { return m_componentsDownloader; }
    const QList<QMenu*>& deviceMenus() const { return m_deviceMenus; }
    // The prototype blocks, one per widget kind 0 to 26.
    QUndoStack* undoStack() const { return m_undoStack; }
    CopyState* copyState() const { return m_copyState.get(); }

    // Saved styles. A user style is the settings group "userStyles/<name>"; the default style is
    // the top-level "defaultStyle". Names that are empty or hold "/" or "\\" are refused (false).
    static bool isValidStyleName(const QString& name);
    bool saveNewStyle(const QString& name);
    bool loadNewSavedStyle(const QString& name);
    void saveGeneratedClassAsStyle(const CAbstractGeneratedClass* object, const QString& group,
                                   const QString& styleName) const;
    void loadGeneratedClassAsStyle(CAbstractGeneratedClass* object, const QString& group,
                                   const QString& styleName) const;
    // The selected page items of the master page when it holds one, else of the shown page.
    QList<CPageItem*> getSelectedPageItems() const;
    int arrangeCount() const { return m_arrangeCount; }
    // The clock (monotonic milliseconds) that tells a repeated align command.
    void setAlignClock(std::function<qint64()> clock) { m_alignRepeat.setClock(std::move(clock)); }

    // The blocks a quick action goes to: the selected paths in order, up to the first that is not a block.
    QList<CBlock*> quickActionBlocks() const;

    // Adds a user-style action to the "User style" menu.
    QAction* addUserStyleAction(const QString& name);
    // The input filter on the live view, the window and the content tree; null before setViewer.
    CEditorEventsFilter* eventsFilter() const { return m_eventsFilter; }

    // The zoom at which the preview page fits the area that shows the live view.
    double scaleToFit() const;
    // Replaces the cache progress dialog (not owned from then on by anyone but its parent).
    void setProgressDialog(QProgressDialog* dialog);
    QProgressDialog* progressDialog() const { return m_cacheProgress.dialog(); }
    // Escape's first step: aborts a running cache operation; false when none runs.
    bool abortRunningOperation();
    // Whether editing is blocked (the central widget is disabled exactly while busy).
    bool isUiBlocked() const;
    // A button's icon from a file in the cache folder; empty, refused or missing names give an empty icon.
    void editorSetButtonIcon(QAbstractButton* button, QString const& name) const;
    QString customCaption() const { return m_session.customCaption(); }
    // Closes the floating panels (the undo view).
    void closeAllPanels();
    // Project files. `projectFileName` is the open project file with "/" separators, empty
    // while the project is untitled; `actionOnSaved` the action run when the running save ends.
    QString projectFileName() const { return m_session.fileName(); }
    int actionOnSaved() const { return m_session.actionOnSaved(); }
    // A New, Open or recent-file open waiting for the save that the question started.
    bool hasPendingDispatch() const { return m_session.hasPendingDispatch(); }
    // Replaces the open project by a project in XML form, after the save question when there are
    // unsaved changes; the result is untitled with a clean undo stack.
    void importProjectXml(const QString& fileName);
    QProgressDialog* cacheProgressDialog() const { return m_cacheProgress.dialog(); }
    CSaveWorker* saveWorker() const { return m_saveWorker; }
    // The hidden account page that keeps the author's login; made just after the window's start
    // (or when asked for sooner).
    IAccountWeb* authorizationWeb();
    bool initFinished() const { return m_initFinished; }
    // The clock (seconds since 1970) that names backup copies.
    void setBackupClock(std::function<qint64()> clock) { m_session.setBackupClock(std::move(clock)); }
    // Whether leaving the project would lose work: unsaved edits, or an untitled project with pages.
    bool needsSaveQuestion() const;
    bool tryToRestoreSession();
    void loadCachePackage(const QString& path);
    // False when nothing was started (no project extension, or the model file not written).
    // Over the open project file, the save writes only when the file is as this editor last read
    // or wrote it, unless `overwriteChanged`; else the author is asked when the save has ended.
    bool saveCachePackage(const QString& path, bool overwriteChanged = false);
    void saveProductVersion();
    void updateVersionInfo();
    QString getUpdateRecommendationText() const;
    void senderNewOrOpen();
    void removeTemplate(QString path);
    void adjustMaterPage();
    void updateCaption();
    void updateRecentFileActions();
    void addRecentFile(const QString& path);
    void removeRecentFile(const QString& path);
    void saveSettings();

    // Who put the editor into the busy state. Each source has its own flag: the editor is busy
    // while any of them is on, so one source ending does not re-enable editing for another.
    enum class BusySource { External, CacheController, DataProcessor };
    void setEditorBusy(bool busy, BusySource source);

    // The plain setters of the flags; the selected-item ones are spelt as the scene knows them.
    void setCurrenPageHaveSelectedItems(bool have);
    void setMasterPageHaveSelectedItems(bool have);
    void setResetInProgress(bool inProgress);
    void setDisableQmlContent(bool disable);

    // The current objects from the current path; the page flags; the highlighted paths.
    void updateCurrentBase();
    void checkSelectedItems();
    void updateItemsHighlight();
    QStringList updateItemsHighlightPage(const CPage* page) const;
    // Follows the page that the live view displays (bold in the tree, selection).
    void updateControllerCurrentPage();
    // Whether a selected path names the project itself ("", "-1" or the magazine's own path).
    bool isProjectSelected() const;
    // Whether the selection holds the master page's path.
    bool isMasterPageSelected() const;
    // The master page's path as the core's controller holds it ("0" without a controller).
    static QString masterPagePath();

    // Predicates of the item operations, read by the action enabling.
    bool canGroupItems() const;
    bool checkSelectedItemsForArrange() const;
    // The number of distinct script entries whose source or target is the object or lies below it.
    int getAffectedScriptsCount(const CBase* base) const;

public slots:
    // Files dropped on the live view: on the page they become new items, on a block its media
    // (or more text). Only local files are taken.
    QStringList filesType(int blockType);
    void addDragFiles(const QList<QUrl>& urls);
    void addDragFilesBlock(const QList<QUrl>& urls, int type, const QStringList& blockPath);
    // Warns once when a page of the open project holds another page.
    void checkForNestedPages();

    // Devices on the local network (the Run menu).
    void addNewDeviceAction(QString device);
    void deleteDeviceAction(QAction* action);
    void previewDevice();
    void addDevice();

    // Preview in the player, and the emulated device and orientation of the live view.
    void startPreview();
    // Store and emit on every call, changed or not.
    void setPreviewWidth(int newPreviewWidth);
    void setPreviewHeight(int newPreviewHeight);
    void setDeviceProperties();
    void setupPreviewSize();
    void setupOrientationUi();
    void whenOrientationChanged(int orientation);
    void whenMagazineGeometryChanged();
    void whenAllowOrientationChanged(int allowOrientation);

    // The update check against the configured makers' site.
    void enableCheckForUpdates(bool enable);
    virtual bool checkForUpdatesEnabled();
    void whenUpdateInfoReceived(QString version);
    void downloadFromCustomFile(QString filename, int size);

    // The Help menu.
    void aboutForm();
    void showHelp();
    void serviceSupport();
    void showTutorials();

    // Standalone export: each command saves first, then packages for its target.
    void exportMagazineToMobile();
    void exportMagazineWindows();
    void exportMagazineMac();
    void exportMagazine();

    // Pushes the command on the undo stack (which owns it from then on); a push caused by a
    // signal suspends live scripting while the command runs.
    void execCommand(CUndoCommand* command) override;
    bool moveItems(QStringList paths, QString newParent, int firstDestRow) override;
    void setScale(double const& newScale) override;
    void setRotateMagazine(bool landscape);
    void setScriptingDisabled(bool disabled);
    // Emit their signal on every call, changed or not.
    void setGroupX(float x);
    void setGroupY(float y);
    void showHelpUrl(const QString& url) override;
    void viewWarning(const QString& text, const QString& informativeText) override;
    void setBlocksVisibleOnColorDialog(bool pick) override;

    // Zoom, view switches and play mode.
    void leavePlayMode();
    void setPlayMode(bool newPlaymode);
    void whenPlayModeChanged(bool newPlayMode);
    void applyScale();
    void fitToPage();
    void realSize();
    void increaseScale();
    void decreaseScale();
    void setShowBoundingBoxes(bool newShowBoundingBoxes);
    void setEnableSnap(bool newEnableSnap);
    void setEnablePan(bool newEnablePan);
    // Reads the placeholder check box; the argument is not used.
    void setHidePlaceHolder(bool newHidePlaceHolder);
    void setSnapshot();
    void setShowDevice(bool newShowDevice);
    void setDarkMode(bool newDarkMode);
    void spacePressed();
    void spaceReleased();
    void onEnterQuickView(bool enter);
    void setHaveFocusedTextControls(bool focus);
    void onEnterContentTree(bool enter);
    void selectQmlPageItemGeometry();
    void selectQmlBlockProperties();
    void selectQmlPage();

    // Panels: the side panels follow their buttons and the splitter, the bottom panel holds one editor.
    void startInspector();
    // The docked inspector comes into its frame whatever the kind asked for.
    void showInspector(IInspector::Type type);
    void toggleInspector(IInspector::Type type);
    void hideInspector(IInspector::Type type);
    void splitterMoved(int pos, int index);
    void splitterActionsMoved(int pos, int index);
    void on_buttonShowHideTree_clicked();
    void on_buttonShowHideInspector_clicked();
    void toggleActionsEditorVisible();
    void toggleQmlEditorVisible();
    void expandBottomPanel();
    void toggleBottomPanel();

    // The code panel: the current object's own QML in the user script editor.
    void showQmlEditor();
    void hideQmlEditor();
    // The "Actions" panel: made on its first showing, then shown and hidden.
    void showScriptEditor();
    void hideScriptEditor();
    // The "On Press" entry's script entry on every selected block, replacing an equal one.
    void addQuickActions(const QAction* entry);
    void setQmlFileName();
    void on_buttonQmlNew_clicked();
    void on_buttonQmlRun_clicked();
    void on_buttonQmlDelete_clicked();
    void whenQmlEditorSaved(QString fileName);
    // The current object loses its own QML as one undo step.
    void clearUserQml();

    // The new-project wizard.
    void newMagazine();
    void showTemplatesWizard();
    void whenTemplatesClosed();
    // A first run's wizard, once the window shows and the rest of the start has been set going:
    // raised, or shown when the start named a project; one the author has closed meanwhile stays
    // closed.
    void raiseFirstRunWizard();

    // The still picture over the live view while a colour is picked, and small services.
    void setScreenForMac(bool pick);
    void whenCustomCaptionRequired(QString newCaption);
    void transposePagesLayout();

    // Selection and current objects; the scene calls these with any text.
    bool setCurrentPath(QString newCurrentPath);
    void setSelectedPaths(QStringList newPaths);
    void setSelectedPath(QString newPath);
    void addPathToSelection(QString path);
    void removePathFromSelection(QString path);
    void whenContentSelectionChanged();
    void whenSelectionChanged();

    // Delayed selection, the displayed page and model resets.
    void onClickedOutOfQuickView();
    void selectCurrentPage();
    void selectOpenedPage();
    void delayedSelectOpenedPage();
    void openPage();
    void abortDelayedSelection();
    void selectLastItem();
    void doDelayedSelection(QString path);
    void whenDelayedSelectionTriggered();
    void onControllerCurrentPathChanged();
    void onPageChangingInProgressChanged(bool inProgress);
    void whenDoubleClickOnContentTree(QModelIndex index);
    void on_contentsTree_customContextMenuRequested(QPoint pos);
    void whenModelResetBegin();
    void whenModelResetEnd();
    void whenCurrentPageChanged();

    // Highlight.
    void onHighlightedPathChanged(QStringList paths);
    void setHighlightedItem(CBase* base, QStringList paths);
    void onShowBlocksChanged(bool showBlocks);

    // Selection after every move of the undo stack.
    void makeUndoSelection(int commandIdx);

    // Enabling of the item actions and the script count on the actions button.
    void updateContentMenuActions();
    void reconnectAndUpdateActionsNumber();
    void updateActionsNumber();
    bool checkPageItemsParentAndLvl();

    // Item creation. The widget-bar buttons reach their slots by name; the controls and variables
    // have no button of their own, so they are plain members below.
    void addBlock(CBlock::DelegateEnum type, QString subType);
    void addBlock(CBlock::DelegateEnum type);
    void registerChartSample(CEditorDataProcessor::QueriedFileType type, const QStringList& paths,
                             const QString& fileName, const QString& relativePath);
    void dropCanceledNewBlock(CEditorDataProcessor::QueriedFileType type, const QStringList& paths);
    void addPage();
    void addBlockGroup();
    void createBlockGroupFromSelection();
    void on_pushButtonProject_clicked();
    void on_pushButtonBlockText_clicked();
    void on_pushButtonBlockGallery_clicked();
    void on_pushButtonBlockSound_clicked();
    void on_pushButtonBlockWeb_clicked();
    void on_pushButtonBlockYoutube_clicked();
    void on_pushButtonBlockMap_clicked();
    void on_pushButtonBlockVideo_clicked();
    void on_pushButtonBlockDragVideo_clicked();
    void on_pushButtonBlockCamera_clicked();
    void on_pushButtonBlockPDF_clicked();
    void on_pushButtonBlockImgmap_clicked();
    void on_pushButtonBlock3dModel_clicked();
    void on_pushButtonBlockChart_clicked();
    void on_pushButtonBlockTable_clicked();
    void on_pushButtonBlockCalendar_clicked();
    void on_pushButtonBlockRecord_clicked();
    void addPdfViewerBlock();
    void on_pushButtonBlockHttpRequest_clicked();
    void on_pushButtonBlockPurchase_clicked();
    // A new component block (kind 17), the "Create new..." entry of the components menu.
    void addCustomDelegate();

    // Delete and move.
    void deleteSelectedItems();
    void requestPathsToBeDeleted(QStringList paths);
    void moveItem(QString obj, QString newParent, int destRow);
    void on_commandLinkButtonItemUp_clicked();
    void on_commandLinkButtonItemDown_clicked();

    // Copy buffer, paste and duplicate.
    void copyItem();
    bool pasteItemInto();
    bool pasteItemAfter();
    void pasteItemIntoOrAfter();
    void duplicateItem();
    void whenCopiedItemAdded(CBase* base);

    // Styles: the copied style, spreading a style, and styles kept in the settings.
    void copyStyle();
    void pasteStyle();
    void applyCurrentBlockStyleToPage();
    void setCurrentStyleAsDefault();
    void saveStyleAsDefault();
    void clearSavedDefaultStyle();
    void setNewStyle();
    void setActions();
    void loadSavedDefaultStyle();

    // Align, arrange and page layout.
    void align(int key);
    void align();
    void arrange();
    void arrangeToCount();
    void alignBlocks(Qt::Alignment alignment, bool forcePage);
    void alignBlocks(Qt::Alignment alignment);
    void resizeBlocks(Qt::Orientation orientation, bool forcePage);
    void resizeBlocks(Qt::Orientation orientation);
    void fitBlocks(Qt::Orientation orientation);
    void distributeBlocks(Qt::Orientation orientation);
    void updatePageLayout(bool resize);
    void updatePageLayout();
    void setPageLayout(CEnums::PageLayout layout);

    // Quick actions and the components menu.
    void updateCustomMenu();
    void insertAction();
    void insertCustomAction();

    // Conversion of the selected blocks by the sender's text.
    void transformDelegate();

    // Project files: open, save, new project, autosave and restore, settings.
    void openMagazineDialog();
    void openMagazine(QString fileName);
    void openRecentFile();
    void openMagazinePart2();
    void resetMagazine();
    void whenCleanupFinished(PendingOperation* operation);
    void onImportFinished(PendingOperation* operation);
    void selectSecongPage();
    bool saveMagazine();
    bool saveAsMagazine();
    void saveMessageBox();
    void onExportFinished(PendingOperation* operation);
    void whenExportFinished();
    void updateEasyBlocks();
    void newMagazinePart2();
    void doAutosave();
    void askForRestore();
    // A start that restores nothing: an empty cache, then the new-project wizard.
    void startWithEmptyCache();
    void whenInitFinished();
    void resetSettings();
    void setVideoCompatibility();
    void setWindowsVideoBackend();
    void setBasicRenderLoop();

    // The cache controller's progress and state.
    void whenCacheControllerOperationChanged();
    void setTotalCacheSize(int total);
    void setProgressDialogValue(int progress);

    // The file-request processor's questions and busy state.
    void onDataProcessorBusyChanged();
    void whenDndVideoFinded();
    void groupDialogActive();

public:
    // The form controls and variables: reached through their menu actions only.
    void on_pushButtonBlockControlsButton_clicked();
    void on_pushButtonBlockControlsSlider_clicked();
    void on_pushButtonBlockControlsTextArea_clicked();
    void on_pushButtonBlockControlsTextField_clicked();
    void on_pushButtonBlockControlsTumbler_clicked();
    void on_pushButtonBlockControlsImageButton_clicked();
    void on_pushButtonBlockControlsSwitch_clicked();
    void on_pushButtonBlockControlsDial_clicked();
    void on_pushButtonBlockControlsListView_clicked();
    void on_pushButtonBlockControlsMessageBox_clicked();
    void on_pushButtonBlockVarString_clicked();
    void on_pushButtonBlockVarNumber_clicked();
    void on_pushButtonBlockVarBoolean_clicked();
    void on_pushButtonBlockVarDate_clicked();
    void on_pushButtonBlockVarArray_clicked();
    void on_pushButtonBlockVarTimer_clicked();

signals:
    void startTest();
    void stopTest();
    void applyTableDelegatePath(uint id);
    void addDragAndDropFiles(QStringList path);
    void addDragAndDropFilesBlock(CEditorDataProcessor::QueriedFileType type, QStringList path, QStringList items);
    void addedDeviceAction(QAction* action);
    // A save ended: true once the project file is complete on disk, false when it was declined or failed.
    void saveFinished(bool ok);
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
    void currentPagesContainerChanged(CPagesContainer* newPagesContainer);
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
    void currentQmlElementChanged(IInspector::Type newTabIndex);
    void scriptingDisabledChanged(bool enabled);
    void groupXChanged(float x);
    void groupYChanged(float y);

protected:
    // Escape aborts a running cache operation, else leaves play mode.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Keeps the bottom panel's height for its next opening, in this run and the next.
    void rememberBottomPanelHeight(int height);
    // Text files dropped on a text block extend its text as one undo step.
    void appendTextFiles(const QStringList& files, const QStringList& blockPath);

    using Dispatch = CProjectSession::Dispatch;
    // Makes the wizard once (application-modal, its closing handled here) without showing it.
    CFormTemplates* ensureTemplatesWizard();
    Dispatch dispatchOfSender() const;
    void askAndDispatch(const Dispatch& dispatch);
    void dispatchNewOrOpen(const Dispatch& dispatch);
    // Loads the unpacked model and shows the start page.
    void importUnpackedModel();
    // An open that failed after the reset: the project stays empty and untitled.
    void endFailedOpen();
    // Reports a save that did not finish and drops what waited for it.
    void failSave(const QString& error);
    // A save's package is the project file now: the project takes its name and remembers it as written.
    void whenProjectFileWritten(const QString& path, const CFileStamp& stamp);
    // A save found its file changed by another program and wrote nothing: overwrite, save as, or
    // drop what waited for the save.
    void askAboutChangedFile(const QString& path);

    void startFontCache();
    void constructUndoView();
    void setupDeviceMenu();
    void setupUndoActions();
    void setupRecentFileActions();
    void setupVideoSettings(QSettings& settings);
    // Sets the update check on or off and stores it, in the given settings.
    void storeCheckForUpdates(bool enable, QSettings& settings);
    void setupUserStyles(QSettings& settings);
    void setupViewToggles(QSettings& settings);
    // The current object's style (the project's without one) into, or a saved style from, the settings group.
    void saveStyle(const QString& styleGroup) const;
    bool loadStyle(const QString& styleGroup);
    // The selected objects in document order, each without the selected objects below it.
    QVector<const CBase*> collectSelectedObjects() const;
    // The first and last rows of the selected objects that share the current object's parent
    // (the current one among them); -1 and -1 without a current object in a parent.
    QPair<int, int> selectedRowsBeside() const;
    // Pushes one insertion of fresh copies of `bases`; `row` < 0 appends to `parent`. A copied
    // page's table group references follow the copies made with it when `repointTables` is set.
    bool insertCopies(const QVector<const CBase*>& bases, const CBase* parent, int row, bool repointTables);
    void connectItemCommands();
    void connectWidgetActions();
    void bindBothWays(QObject* first, const char* firstProperty, QObject* second, const char* secondProperty);
    // Tells that no usable address is configured for the service `key`, and where to set one.
    void showNoAddress(const QString& text, const QString& key);
    // Opens the page at `base` + `path`, or tells that `key` has no usable address.
    void openServicePage(const QString& base, const QString& path, const QString& key);
    // Asks once per device before the project first goes to it.
    bool confirmDevicePreview(QAction* action);
    void whenSavedForDevice(bool ok);
    // Tells where a desktop export was written, with a way to show that folder.
    void showExportWritten(const QString& path);

public:
    // The export after its save: target "win", "mac" or "mobile" with the saved temporary
    // package. False when it failed (already reported) or was cancelled.
    bool saveStandaloneProject(const QString& target, const QString& package);
    // The cloud account dialog, modal; with a file it is the mobile export's upload.
    void showAuthorizationDialog(bool cloud, const QString& fileName);
    // Writes "project.info" (and "viewer.icns" when the project names one) into `folder`;
    // false, with nothing half-written, when "project.info" cannot be written.
    bool exportProjectSettings(QString folder, QStringList fields);
    // The export part of the save road's completion for pending action 3, 4 or 5.
    void runPendingExport(int action, const QString& package);

private:
    Ui::CEditor* ui = nullptr;

    // Objects created by the constructor, in creation order.
    CNetworkExporter* m_networkExporter = nullptr;
    QUndoStack* m_undoStack = nullptr;
    CBindingProcessor* m_bindingProcessor = nullptr;
    CEditorContentModel* m_contentModel = nullptr;
    CContentTreeMenu* m_contentTreeMenu = nullptr;
    QTimer* m_delayedSelectionTimer = nullptr;
    QLabel* m_snapshotLabel = nullptr;
    QProcess m_previewProcess;
    // Declared after the process so that it goes first, never reading a process already gone.
    CPreviewConsole m_previewConsole{&m_previewProcess};
    QUndoView* m_undoView = nullptr;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentFilesSeparator = nullptr;
    QProgressDialog* m_importProgressDialog = nullptr;
    CCacheProgress m_cacheProgress;
    CAuthorizationItem* m_authorizationItem = nullptr;
    IAccountWeb* m_authorizationWeb = nullptr;
    QMetaObject::Connection m_loopDetectedConnection;
    QMetaObject::Connection m_releaseOnRemoval;
    QList<CBlock*> m_defaultBlocks;
    std::unique_ptr<CopyState> m_copyState;
    CAlignRepeat m_alignRepeat;
    int m_arrangeCount = 1;

    // Taken from the core library, not owned.
    CProject* m_project = nullptr;
    CMagazine* m_magazine = nullptr;
    CCacheController* m_cacheController = nullptr;
    QString m_componentsPath;

    // The inspector panels by inspector type, made on demand.
    QHash<int, QPointer<QWidget>> m_inspectors;
    // Whether each kind of panel is shown on its own; only ever cleared.
    bool m_inspectorShown[8] = {};
    // The inspector's width when the author last hid it (0 before): shown again, it comes back
    // as wide.
    int m_inspectorWidth = 0;

    // Set by setViewer.
    QQuickView* m_view = nullptr;
    QWidget* m_viewContainer = nullptr;
    CEditorEventsFilter* m_eventsFilter = nullptr;

    CPreviewDevice m_previewDevice;
    QList<QMenu*> m_deviceMenus;
    CActionGroup* m_orientationGroup = nullptr;
    CUpdater* m_updater = nullptr;
    CDownloadManager* m_componentsDownloader = nullptr;
    // The answer field of the component list being fetched, stored once the list arrived.
    QString m_pendingCustomVersion;
    // The network device waiting for the save before the project goes to it.
    QPointer<QAction> m_deviceAwaitingSave;

    // The selected and child-selected marks the last selection left in the page items.
    std::unique_ptr<CSelectionMarks> m_selectionMarks;
    CSelectionState m_selection;
    CPageItemEditor* m_pageItemEditor = nullptr;
    CSceneSwitches m_scene;
    CEditorProperties* m_properties = nullptr;
    QObject* m_mapModelEditor = nullptr;
    // One flag per busy source (BusySource order).
    CBusySources m_busySources;
    // The widget that had the keyboard focus when the editor became busy: disabling the panels
    // hands it on to whatever stays enabled, and it comes back when the editor is free again.
    QPointer<QWidget> m_focusBeforeBusy;
    // The script-change connection of the current object that keeps the actions count fresh.
    QMetaObject::Connection m_actionsCountConnection;
    // The scroll values of the view area when play mode began.
    QPoint m_playModeScroll;
    // What play changes in the project, put back when play ends.
    CPlayJournal m_playJournal;

    CQmlEditor* m_qmlEditor = nullptr;
    QPointer<CScriptsEditor> m_scriptsEditor;
    CFormTemplates* m_templatesWizard = nullptr;

    // Project files.
    CObjectImporterModule* m_objectImporter = nullptr;
    CEditorDataProcessor* m_dataProcessor = nullptr;
    // Sample databases of new charts on their way through the file requests.
    QSet<QString> m_chartSamples;
    // A media block made for the file the author is choosing: its creation step, while it is
    // still the last one, goes again when the file's addition is canceled.
    struct NewMediaBlock
    {
        QStringList paths;
        const QUndoCommand* creation = nullptr;
        int index = -1;
    };
    NewMediaBlock m_newMediaBlock;
    CSaveWorker* m_saveWorker = nullptr;
    CProjectSession m_session;
    bool m_initFinished = false;
    // This is the first run: the wizard comes once the window first shows.
    bool m_firstRunWizardDue = false;
};

#include "CEditorCopyState.h"
