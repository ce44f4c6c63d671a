// Selection and the current objects: selected paths, highlight, selection after undo and
// redo, delayed selection, the displayed page.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CQmlEditor.h"
#include "CMagazine.h"
#include "CEditorEventsFilter.h"
#include "CEditorContentModel.h"
#include "CContentTreeMenu.h"
#include "EditorLogging.h"
#include "CContentController.h"
#include "CObjectPropertySelector.h"
#include "CProject.h"
#include "CUndoCommand.h"
#include "CMagazineScriptAdaptor.h"
#include "CPageItem.h"
#include "CPageScriptAdaptor.h"
#include "CSelectionMarks.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <QTimer>

// ---- selection and current objects ----

void CEditor::setSelectedPaths(QStringList newPaths)
{
    m_selection.paths = newPaths;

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
            if (!selection.isEmpty() && selection.last().parent() == index.parent() &&
                selection.last().bottom() + 1 == index.row())
                selection.last() = QItemSelectionRange(selection.last().topLeft(), index);
            else
                selection.append(QItemSelectionRange(index, index));
        }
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

    if (newPaths.contains(m_selection.currentPath))
        updateCurrentBase();
    else if (newPaths.isEmpty())
        setCurrentPath(QString());
    else
        setCurrentPath(m_selection.paths.value(0));

    // Each list of a kind is told only when it changed.
    const auto changed = [](QStringList& kept, const QStringList& now) {
        if (kept == now)
            return false;
        kept = now;
        return true;
    };
    if (changed(m_selection.pagePaths, pages))
        emit selectedPagePathsChanged(pages);
    if (changed(m_selection.pageItemPaths, pageItems))
        emit selectedPageItemPathsChanged(pageItems);
    if (changed(m_selection.groupPaths, groups))
        emit selectedBlockGroupPathsChanged(groups);
    if (changed(m_selection.blockPaths, blocks))
        emit selectedBlockPathsChanged(blocks);

    checkSelectedItems();
    updateItemsHighlight();
    emit selectedPathsChanged(m_selection.paths);
}

void CEditor::setSelectedPath(QString newPath) { setSelectedPaths({newPath}); }

void CEditor::addPathToSelection(QString path)
{
    if (m_selection.paths.contains(path))
        return;
    setSelectedPaths(m_selection.paths + QStringList{path});
}

void CEditor::removePathFromSelection(QString path)
{
    if (!m_selection.paths.contains(path))
        return;
    QStringList paths = m_selection.paths;
    paths.removeAll(path);
    setSelectedPaths(paths);
}

bool CEditor::setCurrentPath(QString newCurrentPath)
{
    CBase* base = m_contentModel->baseByPath(newCurrentPath);
    const bool found = base != nullptr;
    if (!found)
        newCurrentPath.clear();

    if (newCurrentPath == m_selection.currentPath) {
        if (m_selection.currentBase != m_contentModel->baseByPath(m_selection.currentPath)) {
            m_selection.currentPath = newCurrentPath;
            updateCurrentBase();
        }
    } else {
        m_selection.currentPath = newCurrentPath;
        updateCurrentBase();
        emit currentPathChanged(m_selection.currentPath);
        if (QItemSelectionModel* model = ui->contentsTree->selectionModel())
            model->setCurrentIndex(m_contentModel->indexOfItem(m_selection.currentBase, 0),
                                   QItemSelectionModel::Current);
    }

    if (!m_selection.paths.contains(m_selection.currentPath))
        setSelectedPath(m_selection.currentPath);
    return found;
}

void CEditor::updateCurrentBase()
{
    if (m_qmlEditor && m_qmlEditor->isCodeModified())
        m_qmlEditor->askForSave();
    CBase* base = m_contentModel->baseByPath(m_selection.currentPath);
    if (base == m_selection.currentBase)
        return;
    m_selection.currentBase = base;

    CPage* page = nullptr;
    auto* item = qobject_cast<CPageItem*>(base);
    if (item) {
        m_selection.currentBlock = qobject_cast<CBlock*>(base);
        m_selection.currentGroup = qobject_cast<CBlockGroup*>(base);
        // Scripts stay quiet while the live view switches groups to show the item.
        if (CProject* project = CProject::instance())
            project->setScriptingEnabled(false);
        CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
        page = item->page();
    } else {
        m_selection.currentBlock = nullptr;
        m_selection.currentGroup = nullptr;
        page = qobject_cast<CPage*>(base);
    }
    const bool pageChanged = page != m_selection.currentPage;
    m_selection.currentPage = page;

    emit currentBaseChanged(m_selection.currentBase);
    // The pages container is the page, else the magazine: it changes exactly with the page.
    if (pageChanged) {
        emit currentPagesContainerChanged(currentPagesContainer());
        emit currentPageChanged(m_selection.currentPage);
    }

    ui->buttonOpenQml->setText(m_selection.currentBase && !m_selection.currentBase->userQml().isEmpty()
                                   ? QStringLiteral("1")
                                   : QStringLiteral(" "));
    if (ui->buttonOpenQml->isVisible())
        setQmlFileName();

    if (item) {
        // Every enclosing group, outermost first, shows the child that leads to the item.
        QStringList chain;
        for (CBase* object = item; object && qobject_cast<CBlockGroup*>(object->parentBase());
             object = object->parentBase())
            chain << object->path();
        if (!chain.isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            for (int i = chain.size() - 1; i >= 0; --i) {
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

void CEditor::checkSelectedItems()
{
    const CBase* displayed = CContentController::m_currentPage;
    const QString master = masterPagePath();
    bool onDisplayed = false;
    bool onMaster = false;
    for (const QString& path : qAsConst(m_selection.paths)) {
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
    if (have == m_selection.currentPageHasItem)
        return;
    m_selection.currentPageHasItem = have;
    emit currentPageHaveSelectedItemChanged(have);
}

void CEditor::setResetInProgress(bool inProgress)
{
    if (inProgress == m_scene.resetInProgress)
        return;
    m_scene.resetInProgress = inProgress;
    emit resetInProgressChanged(inProgress);
}

void CEditor::setDisableQmlContent(bool disable)
{
    if (disable == m_scene.disableQmlContent)
        return;
    m_scene.disableQmlContent = disable;
    emit disableQmlContentChanged(disable);
}

void CEditor::setMasterPageHaveSelectedItems(bool have)
{
    if (have == m_selection.masterPageHasItem)
        return;
    m_selection.masterPageHasItem = have;
    emit masterPageHaveSelectedItemChanged(have);
}

void CEditor::whenContentSelectionChanged()
{
    // The tree drops the taken rows from its selection one by one, the first of them before the
    // editor hears that rows are being taken; the step's end selects once.
    if (m_selection.selectAfterStep || m_contentModel->isTakingRow())
        return;
    QItemSelectionModel* model = ui->contentsTree->selectionModel();
    if (!model)
        return;
    QStringList paths;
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
    if (!paths.isEmpty())
        setSelectedPaths(paths);
}

void CEditor::whenSelectionChanged()
{
    const int baseType = m_selection.currentBase ? int(m_selection.currentBase->objectType()) : -1;
    bool structural = !isMasterPageSelected() && baseType != CEnums::ObjectTypeProject;
    if (structural && baseType == CEnums::ObjectTypePage && m_magazine->pagesCount() <= 2) {
        const CBase* parent = m_selection.currentPage ? m_selection.currentPage->parentBase() : nullptr;
        structural = parent && parent->objectType() != CEnums::ObjectTypeProject;
    }
    // Several selected objects turn as one run, as they are dragged.
    ui->commandLinkButtonItemUp->setEnabled(structural);
    ui->commandLinkButtonItemDown->setEnabled(structural);
    ui->commandLinkButtonDeleteItem->setEnabled(structural);
    ui->actionCreateGroupFromSelection->setEnabled(!m_selection.paths.isEmpty());

    if (m_selectionMarks)
        m_selectionMarks->mark(m_magazine, CSelectionMarks::objectsAt(m_project, m_selection.paths));
    if (CContentController* controller = CContentController::m_instance)
        controller->resetOverrideCursor();
}

bool CEditor::isProjectSelected() const
{
    return std::any_of(m_selection.paths.cbegin(), m_selection.paths.cend(), [this](const QString& path) {
        const CBase* base = m_contentModel->baseByPath(path);
        return base && base->objectType() == CEnums::ObjectTypeProject;
    });
}

QString CEditor::masterPagePath()
{
    const CContentController* controller = CContentController::m_instance;
    return controller ? controller->masterPagePath() : QStringLiteral("0");
}

bool CEditor::isMasterPageSelected() const
{
    return m_selection.paths.contains(masterPagePath());
}

// ---- highlight ----

void CEditor::updateItemsHighlight()
{
    const QSet<const CBase*> selected = CSelectionMarks::objectsAt(m_project, m_selection.paths);
    QStringList paths =
        CSelectionMarks::highlightContribution(qobject_cast<const CPage*>(CContentController::m_currentPage), selected);
    if (paths.size() != m_selection.paths.size()) {
        const CPage* master = m_project->pageByPath(masterPagePath());
        paths << CSelectionMarks::highlightContribution(master, selected);
    }
    if (paths == m_selection.highlightedPaths)
        return;
    m_selection.highlightedPaths = paths;
    emit highlightedPathsChanged(m_selection.highlightedPaths);
}

QStringList CEditor::updateItemsHighlightPage(const CPage* page) const
{
    return CSelectionMarks::highlightContribution(page,
                                                  CSelectionMarks::objectsAt(m_project, m_selection.paths));
}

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
    if (showBlocks)
        CSelectionMarks::clearHighlight(m_magazine);
    else
        onHighlightedPathChanged(m_selection.pageItemPaths);
}

// ---- selection after undo and redo ----

void CEditor::makeUndoSelection(int commandIdx)
{
    // Rows taken during the step may hold the current object: something in the document is
    // selected before this returns.
    const bool mustSelect = m_selection.selectAfterStep;
    m_selection.selectAfterStep = false;
    const auto selectFirstPage = [this, mustSelect] {
        if (mustSelect)
            delayedSelectOpenedPage();
    };
    if (m_scene.resetInProgress) {
        selectFirstPage();
        return;
    }
    if (commandIdx <= 0) {
        setSelectedPaths({masterPagePath()});
        return;
    }
    const auto* command = dynamic_cast<const CUndoCommand*>(m_undoStack->command(commandIdx - 1));
    if (!command) {
        selectFirstPage();
        return;
    }
    QStringList paths;
    const QList<unsigned int> ids = command->selectIds();
    for (unsigned int id : ids) {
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
    m_selection.pendingPath = path;
    m_delayedSelectionTimer->start();
    m_magazine->setEditorWidth(ui->scrollAreaQuick->width());
    m_magazine->setEditorHeight(ui->scrollAreaQuick->height());
    m_magazine->setScale(scale());
}

void CEditor::abortDelayedSelection() { m_delayedSelectionTimer->stop(); }

void CEditor::whenDelayedSelectionTriggered()
{
    if (m_contentModel->isResetInProgress())
        return;
    setSelectedPath(m_selection.pendingPath);
}

void CEditor::selectLastItem()
{
    if (const CBase* last = m_contentModel->lastAddedItem())
        doDelayedSelection(last->path());
}

void CEditor::selectCurrentPage()
{
    if (m_selection.currentPage)
        setSelectedPath(m_selection.currentPage->path());
}

void CEditor::selectOpenedPage() { selectCurrentPage(); }

void CEditor::delayedSelectOpenedPage()
{
    // Taken rows keep their objects alive until the step ends, and the step's own selection follows
    // it at once: selecting the first page in between would switch the inspector and the tree twice.
    if (m_contentModel->isTakingRow()) {
        if (!m_selection.selectAfterStep) {
            m_selection.selectAfterStep = true;
            // The tree would otherwise update its selection for every taken row.
            if (QItemSelectionModel* model = ui->contentsTree->selectionModel())
                model->clearSelection();
            // Normally the end of the step selects; this catches a step run outside the undo stack.
            QTimer::singleShot(0, this, [this] {
                if (m_selection.selectAfterStep)
                    makeUndoSelection(m_undoStack->index());
            });
        }
        return;
    }
    // Runs before every removed row: once the first page is selected and current, selecting it again
    // changes nothing but would walk the whole project for each row of a large delete.
    const QString first = QStringLiteral("0");
    if (m_selection.paths == QStringList{first} && m_selection.currentPath == first &&
        m_selection.currentBase)
        return;
    setSelectedPath(first);
}

void CEditor::updateControllerCurrentPage()
{
    const CBase* page = CContentController::m_currentPage;
    const quint32 id = page ? page->id() : 0;
    if (id == m_selection.displayedPageId)
        return;
    m_selection.displayedPageId = id;
    m_contentModel->setBoldBaseId(id);
    if (!page) {
        qCDebug(lcEditorWindow) << "void CEditor::updateControllerCurrentPage()" << "warning: no page";
        return;
    }
    // Whole path parts: with page "1" displayed, an item of page "10" is not on it.
    const QString pagePath = page->path();
    if (m_selection.currentPath != pagePath &&
        !m_selection.currentPath.startsWith(pagePath + QLatin1Char(' '))) {
        doDelayedSelection(pagePath);
        checkSelectedItems();
    }
}

void CEditor::onControllerCurrentPathChanged()
{
    const CContentController* controller = CContentController::m_instance;
    if (controller && controller->pageChangingInProgress())
        return;
    updateControllerCurrentPage();
}

void CEditor::onPageChangingInProgressChanged(bool inProgress)
{
    if (!inProgress)
        updateControllerCurrentPage();
}

void CEditor::openPage()
{
    CContentController* controller = CContentController::m_instance;
    if (!m_selection.currentPage || !controller ||
        m_selection.currentPage->path() == controller->masterPagePath())
        return;
    if (m_magazine && !isMasterPageSelected()) {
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
    controller->setCurrentPageNumber(m_selection.currentPage->indexAbs(), true);
}

void CEditor::whenModelResetBegin()
{
    m_selection.currentBase = nullptr;
    m_selection.currentPage = nullptr;
    m_selection.currentBlock = nullptr;
    m_selection.currentGroup = nullptr;
}

void CEditor::whenModelResetEnd()
{
    if (m_magazine->pagesCount() > 0)
        doDelayedSelection(QStringLiteral("0"));
    m_undoStack->setClean();
    updateCaption();
    if (m_scene.resetInProgress)
        return;
    m_previewDevice.setWidth(m_magazine->width());
    m_previewDevice.setHeight(m_magazine->height());
    emit previewWidthChanged(m_previewDevice.width());
    emit previewHeightChanged(m_previewDevice.height());
    QTimer::singleShot(10, this, &CEditor::fitToPage);
    setDeviceProperties();
    recallPreviewChoice();
    // Only a model just loaded by the open or restore road carries a version of its own.
    if (m_session.takeVersionCheck())
        updateVersionInfo();
}

void CEditor::whenCurrentPageChanged()
{
    m_dataProcessor->setOriginalPage(m_selection.currentPage);
    // Drops go to the shown page, and never while the editor is busy: a second import would
    // start on top of the one that runs.
    ui->dndWidget->setEnabled(m_selection.currentPage && !m_busySources.busy());
}

void CEditor::whenDoubleClickOnContentTree(QModelIndex index) { Q_UNUSED(index) }

void CEditor::on_contentsTree_customContextMenuRequested(QPoint pos)
{
    if (!m_selection.currentBase)
        return;
    m_contentTreeMenu->showMenu(ui->contentsTree->viewport()->mapToGlobal(pos), m_selection.currentBase);
}

void CEditor::onClickedOutOfQuickView()
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (m_eventsFilter)
        m_eventsFilter->setHaveFocusedTextFocus(false);
}
