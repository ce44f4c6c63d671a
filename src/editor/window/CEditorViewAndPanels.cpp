// Quick actions and components, the live view's scale and toggles, play mode, key and
// window events, the inspector and the side and bottom panels.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CSaveWorker.h"
#include "CScriptsEditor.h"
#include "CProject.h"
#include "CObjectImporterModule.h"
#include "CMagazine.h"
#include "CEditorEventsFilter.h"
#include "CEditorContentModel.h"
#include "EditorLogging.h"
#include "CAppPaths.h"
#include "CInspectorFactory.h"
#include "CContentController.h"
#include "CObjectPropertySelector.h"
#include "CSnapshotActions.h"
#include "CAnalytics.h"
#include "CComponentList.h"
#include "CBlockPlacer.h"
#include "CPanelSizes.h"
#include "CViewFit.h"
#include "CCacheAbortFilter.h"
#include "COrientedImage.h"

#include <QScreen>
#include <QUndoView>
#include <QQuickView>
#include <QAction>
#include <QKeyEvent>
#include <QScrollBar>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSettings>
#include <QTimer>

namespace {
// The height the author last gave the bottom panel (the actions or the code panel).
const char* const bottomPanelHeightKey = "BottomPanelHeight";
} // namespace

// Rebuilt from nothing each time, so it can run after every finished component download without
// doubling entries. Clearing the menu also deletes the actions it owns, and their connections go
// with them.
void CEditor::updateCustomMenu()
{
    ui->menuCustom->clear();
    connect(ui->menuCustom->addAction(tr("Create new...")), &QAction::triggered, this, &CEditor::addCustomDelegate);
    ui->menuCustom->addSeparator();
    const QList<CComponentList::Entry> entries =
        CComponentList::list(CAppPaths::appDataPath(), CAppPaths::resourcesPath() + QStringLiteral("custom/"));
    for (const CComponentList::Entry& entry : entries) {
        QAction* action = ui->menuCustom->addAction(entry.name);
        action->setData(entry.path);
        // Copied for the lambda, because entry refers to a list that is gone by the time the
        // action is triggered.
        const QString file = entry.path;
        connect(action, &QAction::triggered, this, [this, file] { m_objectImporter->importProject(file); });
    }
}

// Checking the button opens the panel; the new script is asked for 10 ms later, when the event
// loop has had a turn. With the editor as the timer's receiver, the call is dropped if the editor
// is destroyed before then.
void CEditor::insertAction()
{
    ui->buttonOpenActions->setChecked(true);
    if (m_scriptsEditor)
        QTimer::singleShot(10, m_scriptsEditor.data(), SLOT(addScript()));
}

// Follows the order of the selection and ends at the first path that doesn't lead to a block. For
// a block, a page and a second block, the list holds just the first block.
QList<CBlock*> CEditor::quickActionBlocks() const
{
    QList<CBlock*> blocks;
    for (const QString& path : m_selection.paths) {
        auto* block = qobject_cast<CBlock*>(m_project->baseByPath(path));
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
    // Handles waiting events for at most 500 ms. They may uncheck the button again, which is why
    // it is checked a second time afterwards.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    ui->buttonOpenActions->setChecked(true);
    addQuickActions(qobject_cast<QAction*>(sender()));
}

// The device counts as turned only when the magazine allows orientation and the scene is rotated;
// the rotation flag alone doesn't change the fit.
double CEditor::scaleToFit() const
{
    const bool turned = m_magazine->allowOrientation() != 0 && m_scene.rotateMagazine;
    return CViewFit::factor(ui->scrollAreaQuick->size(),
                            QSize(m_previewDevice.width(), m_previewDevice.height()), turned);
}

// Play mode ignores the spin box and fits the view to the scroll area. While editing, the box's
// percentage counts: 80 gives a scale of 0.8.
void CEditor::applyScale()
{
    if (m_contentModel->isResetInProgress())
        return;
    setScale(m_scene.playMode ? scaleToFit() : ui->spinBoxScale->value() / 100.0);
}

// The spin box is the one place where the editing scale is kept, so this and the methods below
// only write to it. Values beyond its range are cut to its limits by the box itself.
void CEditor::fitToPage() { ui->spinBoxScale->setValue(CViewFit::percent(scaleToFit())); }

void CEditor::realSize() { ui->spinBoxScale->setValue(100); }

void CEditor::increaseScale() { ui->spinBoxScale->setValue(ui->spinBoxScale->value() + 10); }

void CEditor::decreaseScale() { ui->spinBoxScale->setValue(ui->spinBoxScale->value() - 10); }

void CEditor::setShowBoundingBoxes(bool newShowBoundingBoxes)
{
    // The test for a real change keeps a control that is bound to the signal from calling back in
    // endless turns. The same pattern protects the setters that follow.
    if (newShowBoundingBoxes == m_scene.showBoundingBoxes)
        return;
    // Stored before the signal, so that a listener reading the state back sees the new value.
    m_scene.showBoundingBoxes = newShowBoundingBoxes;
    emit showBoundingBoxesChanged(newShowBoundingBoxes);
}

void CEditor::setEnableSnap(bool newEnableSnap)
{
    if (newEnableSnap == m_scene.enableSnap)
        return;
    m_scene.enableSnap = newEnableSnap;
    emit enableSnapChanged(newEnableSnap);
}

// Also driven by the space key: panning is on while it is held and off at its release, even if it
// was switched on by other means before.
void CEditor::setEnablePan(bool newEnablePan)
{
    if (newEnablePan == m_scene.enablePan)
        return;
    m_scene.enablePan = newEnablePan;
    emit enablePanChanged(newEnablePan);
}

void CEditor::setHidePlaceHolder(bool newHidePlaceHolder)
{
    // The check box says "show"; the button and its action both land here, so it alone decides.
    Q_UNUSED(newHidePlaceHolder)
    const bool hide = !ui->checkBoxHidePlaceHolder->isChecked();
    if (hide == m_scene.hidePlaceHolder)
        return;
    m_scene.hidePlaceHolder = hide;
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
        // Entering doesn't override the author's choice: with scripting disabled for the scene,
        // the scripts stay off over the view as well.
        m_project->setScriptingEnabled(!m_scene.scriptingDisabled);
        return;
    }
    m_project->setScriptingEnabled(false);
    // A cursor set over the view would otherwise stay on outside it.
    CContentController::m_instance->resetOverrideCursor();
}

void CEditor::setHaveFocusedTextControls(bool focus)
{
    if (m_eventsFilter)
        m_eventsFilter->setHaveFocusedTextFocus(focus);
}

// Disabled actions don't react to their shortcuts either, so after the mouse leaves the tree these
// four keys are free for the place where the author works next.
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

// Entering stops the autosave and starts the journal before anything changes, then hides the
// panels and goes full screen. Leaving runs the other way and ends by rolling the journal back.
// Both ways pass through whenPlayModeChanged and then the signal.
void CEditor::setPlayMode(bool newPlaymode)
{
    // A second call with the same value would start the journal anew and overwrite the remembered
    // scroll position.
    if (newPlaymode == m_scene.playMode)
        return;
    if (newPlaymode) {
        // Nothing of play reaches a file: the autosave waits, and every change from here on is
        // noted to be put back.
        if (m_saveWorker)
            m_saveWorker->hold();
        m_playJournal.start();
    }
    QScrollBar* horizontal = ui->scrollAreaQuick->horizontalScrollBar();
    QScrollBar* vertical = ui->scrollAreaQuick->verticalScrollBar();
    // Read before the panels are hidden and the window grows, since both change the scroll bars'
    // ranges and with them their values.
    if (newPlaymode)
        m_playModeScroll = QPoint(horizontal->value(), vertical->value());
    // Set ahead of the window changes, because the resize events they cause queue applyScale,
    // which chooses its scale by this flag.
    m_scene.playMode = newPlaymode;
    const QList<QWidget*> panels = {ui->frame,          ui->frameStatus,        ui->frameNavigation,
                                    ui->frameInspector, ui->frameActionsEditor, menuBar()};
    for (QWidget* panel : panels)
        panel->setVisible(!newPlaymode);
    if (newPlaymode) {
        saveProductVersion();
        if (m_undoView && m_undoView->isVisible())
            m_undoView->close();
        // The fit depends on the scroll area's final size, which is reached only after the change
        // to full screen.
        QTimer::singleShot(100, this, &CEditor::applyScale);
        // showNormal may bring back an older, smaller size, so the current place and size are
        // noted and set again.
        const QRect geometry = this->geometry();
        showNormal();
        setGeometry(geometry);
        // Keeps the window's own flags: the hint alone would drop the window type and its buttons.
        if (!windowFlags().testFlag(Qt::WindowFullscreenButtonHint))
            setWindowFlags(windowFlags() | Qt::WindowFullscreenButtonHint);
        // Changing the window flags hides a visible window. This call shows it again as well as
        // making it fill the screen.
        if (!isFullScreen())
            showFullScreen();
        CAnalytics::sendEvent(QStringLiteral("Playmode"), QString(), QString(), 0);
        CAnalytics::sendAppview(QStringLiteral("playmode"));
    } else {
        horizontal->setValue(m_playModeScroll.x());
        vertical->setValue(m_playModeScroll.y());
        // The window comes back maximized whatever its state was before play.
        showMaximized();
        CAnalytics::sendAppview(QStringLiteral("main"));
    }
    if (m_viewContainer)
        m_viewContainer->update();
    if (m_view)
        m_view->update();
    // The scripts change mode before the views hear of it: QML bindings follow the signal ahead
    // of every connection, and a view that starts its media as play begins raises its Play
    // event at once, which an entry must hear as the player's entries do.
    whenPlayModeChanged(newPlaymode);
    emit playModeChanged(newPlaymode);
    if (!newPlaymode) {
        // Scripts stopped with the play mode above; the project goes back to the author's.
        m_playJournal.rollback();
        // Only after the rollback, or the autosave could write what play has changed. While
        // another save is running, the worker stays held here.
        if (m_saveWorker && !m_session.saveRunning())
            m_saveWorker->release();
    }
}

void CEditor::whenPlayModeChanged(bool newPlayMode)
{
    CContentController::m_instance->setAppMode(newPlayMode ? 2 : 1);
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (m_eventsFilter)
        m_eventsFilter->setStopEvents(newPlayMode);
}

// Shared by the Escape key and the progress dialog's filter. True tells the caller that there was
// an operation and that the key press is used up.
bool CEditor::abortRunningOperation()
{
    // Read before the abort, since the test below needs to know what was running, not what is left
    // afterwards.
    const CCacheController::CacheControllerState state = m_cacheController->currentOperation();
    if (state == CCacheController::Idle)
        return false;
    m_cacheController->doAbort();
    // An aborted save doesn't bring up the templates wizard; any other aborted operation does.
    if (state != CCacheController::Saving)
        showTemplatesWizard();
    return true;
}

void CEditor::keyPressEvent(QKeyEvent* event)
{
    // One press does one thing, in this order: abort a running operation, leave play mode, or stop
    // the data processor. The event is passed on to the base class in each case.
    if (event->key() == Qt::Key_Escape && !abortRunningOperation()) {
        if (m_scene.playMode)
            leavePlayMode();
        else
            m_dataProcessor->stop();
    }
    QWidget::keyPressEvent(event);
}

void CEditor::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Exactly one of the two widget frames is visible: at a width of 1199 the narrow one, from
    // 1200 on the other.
    const bool narrow = width() <= 1199;
    ui->frameWidgetOne->setVisible(narrow);
    ui->frameWidgets->setVisible(!narrow);
    // Waits for the event loop, so that the layout has given the scroll area its new size before
    // the fit is computed.
    QTimer::singleShot(0, this, &CEditor::applyScale);
}

void CEditor::hideEvent(QHideEvent* event)
{
    // The undo view is a window of its own and would stay on the screen without the editor.
    closeAllPanels();
    QMainWindow::hideEvent(event);
}

void CEditor::closeAllPanels()
{
    if (m_undoView)
        m_undoView->close();
}

void CEditor::startInspector()
{
    // The panel must be in its frame before the splitter's sizes are set, so that they are shared
    // out with it in place.
    showInspector(IInspector::AllInOne);
    ui->splitter->setSizes(CPanelSizes::startSizes(width()));
}

// Makes a panel at its first use and keeps it by type. The QPointer turns null when the panel is
// destroyed, so the next call makes a new one instead of returning a dangling pointer.
IInspector* CEditor::getInspector(IInspector::Type type)
{
    QPointer<QWidget>& panel = m_inspectors[int(type)];
    // The one inspector in use is docked in its frame: made there, it is never moved.
    if (!panel)
        panel = CInspectorFactory::createInspector(this, type,
                                                   type == IInspector::AllInOne ? ui->frameInspector : nullptr);
    return static_cast<IInspector*>(panel.data());
}

// Whatever type is asked for, the combined inspector is shown. It is added only if the layout
// doesn't hold it yet, so repeated calls are harmless.
void CEditor::showInspector(IInspector::Type type)
{
    Q_UNUSED(type)
    QLayout* layout = ui->frameInspector->layout();
    IInspector* panel = getInspector(IInspector::AllInOne);
    if (layout && layout->indexOf(panel) < 0)
        layout->addWidget(panel);
}

void CEditor::toggleInspector(IInspector::Type type)
{
    const int kind = int(type);
    // The range is tested first because kind indexes an array of eight flags; a value outside 0 to
    // 7 goes straight to showInspector.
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
    // value() only looks the panel up, whereas getInspector would create one just to close it.
    if (QWidget* panel = m_inspectors.value(kind))
        panel->close();
    m_inspectorShown[kind] = false;
}

// For changes that don't pass through the undo stack, which would go on reporting a clean
// document.
void CEditor::markDocumentModified()
{
    // The caption follows through cleanChanged.
    m_undoStack->resetClean();
    doAutosave();
}

void CEditor::on_buttonShowHideTree_clicked()
{
    ui->splitter->setSizes(CPanelSizes::withSide(ui->splitter->sizes(), 0, ui->buttonShowHideTree->isChecked()));
}

// Splitter place 2 is the inspector. Its width is noted while it is still open, since it reads 0
// once closed. If 340 was noted and the fields now need 360, it opens at 360; with nothing noted,
// the start width takes the place of the 340.
void CEditor::on_buttonShowHideInspector_clicked()
{
    const QList<int> sizes = ui->splitter->sizes();
    const bool open = ui->buttonShowHideInspector->isChecked();
    if (!open && CPanelSizes::at(sizes, 2) > 0)
        m_inspectorWidth = CPanelSizes::at(sizes, 2);
    // Never narrower than the inspector's fields.
    const int width = qMax(m_inspectorWidth > 0 ? m_inspectorWidth : int(CPanelSizes::InspectorAtStart),
                           ui->frameInspector->minimumSizeHint().width());
    ui->splitter->setSizes(CPanelSizes::withSide(sizes, 2, open, width));
}

// Keeps the buttons in step with a drag: a size of 0 means that the side was dragged shut.
// setChecked doesn't emit clicked, so the two click handlers above don't run and resize the
// splitter in turn.
void CEditor::splitterMoved(int pos, int index)
{
    Q_UNUSED(pos)
    Q_UNUSED(index)
    const QList<int> sizes = ui->splitter->sizes();
    ui->buttonShowHideTree->setChecked(CPanelSizes::at(sizes, 0) != 0);
    ui->buttonShowHideInspector->setChecked(CPanelSizes::at(sizes, 2) != 0);
}

void CEditor::splitterActionsMoved(int pos, int index)
{
    Q_UNUSED(pos)
    Q_UNUSED(index)
    const int bottom = CPanelSizes::at(ui->splitterActions->sizes(), 1);
    rememberBottomPanelHeight(bottom);
    // Dragging the panel open needs a content to show. The actions are taken when neither button
    // is on; otherwise the author's choice stays.
    if (bottom != 0 && !ui->buttonOpenActions->isChecked() && !ui->buttonOpenQml->isChecked()) {
        ui->buttonOpenActions->setChecked(true);
    } else if (bottom == 0) {
        ui->buttonOpenActions->setChecked(false);
        ui->buttonOpenQml->setChecked(false);
    }
}

// The two buttons share one panel. Switching one on switches the other off, but both may be off,
// and that closes the panel.
void CEditor::toggleActionsEditorVisible()
{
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

// Derives the whole state of the panel from the two buttons, so it serves opening, closing and
// changing between the editors alike.
void CEditor::toggleBottomPanel()
{
    QList<int> sizes = ui->splitterActions->sizes();
    // Needed for the correction at the end, so it must be read before the branches below change
    // the handle.
    const int handleBefore = ui->splitterActions->handleWidth();
    const bool scripts = ui->buttonOpenActions->isChecked();
    const bool code = ui->buttonOpenQml->isChecked();
    if (scripts || code) {
        const int remembered =
            QSettings().value(QLatin1String(bottomPanelHeightKey), CPanelSizes::BottomPanel).toInt();
        sizes = CPanelSizes::bottomOpened(sizes, remembered);
        if (scripts) {
            // The outgoing editor is hidden before the other is shown, so the two don't share the
            // panel in between.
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
        // Must come before the expand button is unchecked below: while that button is on, the
        // height isn't stored, and unchecking it first would save the expanded height as the
        // author's own.
        rememberBottomPanelHeight(CPanelSizes::at(sizes, 1));
        sizes = CPanelSizes::bottomClosed(sizes);
        hideScriptEditor();
        hideQmlEditor();
        // Without a width the handle can't be seen or dragged while the panel is closed.
        ui->splitterActions->setHandleWidth(0);
        ui->splitterActions->setStyleSheet(QString());
    }
    ui->frameActionsTable->setVisible(scripts);
    ui->frameQmlEditor->setVisible(code);
    ui->buttonQmlExpand->setVisible(scripts || code);
    if (!scripts && !code)
        ui->buttonQmlExpand->setChecked(false);
    // The handle's new width comes from the view above, so the panel keeps the height asked.
    if (!sizes.isEmpty())
        sizes[0] = qMax(0, sizes.at(0) + handleBefore - ui->splitterActions->handleWidth());
    // Opening takes the handle from 0 to 4, so an upper size of 600 becomes 596; closing gives the
    // 4 back.
    ui->splitterActions->setSizes(sizes);
}

void CEditor::rememberBottomPanelHeight(int height)
{
    // Only a height the author chose: an expanded panel's half of the window is the button's.
    if (height > 0 && !ui->buttonQmlExpand->isChecked())
        QSettings().setValue(QLatin1String(bottomPanelHeightKey), height);
}

// Both states of the button are computed from the frame's height. The remembered height is neither
// read nor written here.
void CEditor::expandBottomPanel()
{
    ui->splitterActions->setSizes(
        CPanelSizes::bottomExpanded(ui->presentationFrame->height(), ui->buttonQmlExpand->isChecked()));
}

// Lays a still picture of the live view over the scroll area as a frameless window of its own, and
// hides it again when pick is false.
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
    // Set before the geometry and the show, because changing the flags of a visible widget hides
    // it.
    m_snapshotLabel->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // Only the size of this rectangle is final: its position is relative to the area's parent,
    // while a window needs screen coordinates, which the move below supplies.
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
        // A missing page is skipped and the loop goes on with the next one.
        if (CPage* page = m_magazine->pageAtAbs(index))
            CBlockPlacer::transpose(page);
    }
}

bool CEditor::isUiBlocked() const { return !ui->centralwidget->isEnabled(); }

// An empty name, a path refused by the cache lookup, a missing file and a folder all end the same
// way: the button loses its icon rather than keeping an outdated one.
void CEditor::editorSetButtonIcon(QAbstractButton* button, QString const& name) const
{
    if (name.isEmpty()) {
        button->setIcon(QIcon());
        return;
    }
    // Names come from document data: only a file inside the cache folder is read.
    const QString path = CAppPaths::resolveInCache(name);
    const bool shown = !path.isEmpty() && QFileInfo(path).isFile();
    button->setIcon(shown ? QIcon(QPixmap::fromImage(COrientedImage::read(path))) : QIcon());
    button->setIconSize(button->size());
}

// The filter lets the dialog abort through the same method as Escape. The dialog is its parent, so
// the two are destroyed together. A null dialog gets no filter but is still passed on to
// m_cacheProgress.
void CEditor::setProgressDialog(QProgressDialog* dialog)
{
    if (dialog)
        dialog->installEventFilter(new CCacheAbortFilter([this] { return abortRunningOperation(); }, dialog));
    m_cacheProgress.setDialog(dialog);
}
