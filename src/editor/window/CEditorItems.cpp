// Item operations: which actions are enabled, creation, delete and move, conversion, copy,
// paste and duplicate.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CArrangeAvailability.h"
#include "CProject.h"
#include "CMagazine.h"
#include "CEditorEventsFilter.h"
#include "CEditorContentModel.h"
#include "CContentTreeMenu.h"
#include "CMoveItemCommand.h"
#include "CContentController.h"
#include "CObjectPropertySelector.h"
#include "CUndoCommand.h"
#include "CAffectedScripts.h"
#include "CAddRemoveItemCommand.h"
#include "CAnalytics.h"
#include "CControlsDelegate.h"
#include "CCreateItemCommand.h"
#include "CDatabaseConverter.h"
#include "CDatabasesModel.h"
#include "CSqlActionsProcessor.h"
#include "CPagesContainer.h"
#include "CTransformBlockCommand.h"
#include "CTableDelegate.h"
#include "CPageItem.h"

#include <QAction>
#include <QSet>
#include <QUndoStack>
#include <algorithm>
#include <iterator>

// ---- action enabling ----

bool CEditor::canGroupItems() const
{
    // Each selected path has to name a page item, and the items have to share one page. They may
    // have different parents on that page; checkPageItemsParentAndLvl is the test for a common
    // parent.
    if (m_selection.paths.isEmpty())
        return false;
    const CPage* page = nullptr;
    for (const QString& path : m_selection.paths) {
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

bool CEditor::checkPageItemsParentAndLvl()
{
    // True when the selected page items all hang from the same parent; their level() is not
    // consulted. An empty selection or a scene reset in progress gives false, so grouping stays
    // disabled meanwhile.
    if (m_selection.pageItemPaths.isEmpty() || m_scene.resetInProgress)
        return false;
    const CBase* parent = nullptr;
    for (int i = 0; i < m_selection.pageItemPaths.size(); ++i) {
        const auto* item =
            qobject_cast<const CPageItem*>(m_project->baseByPath(m_selection.pageItemPaths.at(i)));
        if (!item)
            return false;
        // The index, not a null parent, marks the first item, so that a missing parent is compared
        // like any other.
        if (i == 0)
            parent = item->parentBase();
        else if (item->parentBase() != parent)
            return false;
    }
    return true;
}

bool CEditor::checkSelectedItemsForArrange() const
{
    // Mind the sense of the answer: true means that the selection can't be arranged, and
    // updateContentMenuActions then switches the Arrange menu off. A single selected page with two
    // or more items passes at once, since its contents can be arranged.
    if (m_selection.pagePaths.size() == 1 && m_selection.currentPage &&
        m_selection.currentPage->itemsCount() > 1)
        return false;
    if (m_selection.pageItemPaths.isEmpty() || m_scene.resetInProgress)
        return true;
    // The items have to lie on one level: levels 2 and 2 give false, so arranging is allowed,
    // while 2 and 3 give true.
    int level = 0;
    for (int i = 0; i < m_selection.pageItemPaths.size(); ++i) {
        const auto* item =
            qobject_cast<const CPageItem*>(m_project->baseByPath(m_selection.pageItemPaths.at(i)));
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

void CEditor::updateContentMenuActions()
{
    const bool bufferHasStyle = m_copyState->hasStyle();
    const bool bufferStyleFromPage = m_copyState->styleObjectType() == CEnums::ObjectTypePage;
    const int bufferItems = m_copyState->items.size();

    // -1 stands for "no current object", so the type comparisons below need no null check of their
    // own.
    const int baseType = m_selection.currentBase ? int(m_selection.currentBase->objectType()) : -1;
    const bool masterSelected = isMasterPageSelected();
    const CBase* pageParent = m_selection.currentPage ? m_selection.currentPage->parentBase() : nullptr;
    // Deletion is blocked for the master page, and for a page directly under the project while the
    // count is two or less. Pages that sit deeper are not limited. deleteSelectedItems applies the
    // same threshold, so the two have to change together.
    const bool deleteBlocked = masterSelected ||
                               (baseType == CEnums::ObjectTypePage && m_magazine->pagesCount() <= 2 && pageParent &&
                                pageParent->objectType() == CEnums::ObjectTypeProject);
    CContentTreeMenu* menu = m_contentTreeMenu;

    // A style copied from a page is not offered while a block is current.
    menu->pasteStyleAction()->setEnabled(bufferHasStyle &&
                                         !(m_selection.currentBlock && bufferStyleFromPage));
    menu->pasteItemAction()->setEnabled(bufferItems > 0 &&
                                        (m_selection.currentPage || m_selection.currentBlock));
    menu->deleteItemAction()->setEnabled(!deleteBlocked);
    // The actions of the main window copy their state from the entries of the tree menu, so those
    // have to be set first.
    ui->actionPaste_style->setEnabled(menu->pasteStyleAction()->isEnabled());
    ui->actionPaste_into->setEnabled(menu->pasteItemAction()->isEnabled());
    ui->actionDelete->setEnabled(menu->deleteItemAction()->isEnabled());
    menu->openPageAction()->setEnabled(m_selection.currentPage && !masterSelected);
    menu->addGroupAction()->setEnabled(m_selection.currentPage);
    // This answer is for actionCreateGroupFromSelection, which copies it just below. The tree
    // menu's own entry gets its final state further down, from checkPageItemsParentAndLvl, so the
    // order of these steps matters.
    menu->groupBlocksAction()->setEnabled(canGroupItems());
    ui->actionOpenPage->setEnabled(menu->openPageAction()->isEnabled());
    ui->actionAddGroup->setEnabled(menu->addGroupAction()->isEnabled());
    ui->actionCreateGroupFromSelection->setEnabled(menu->groupBlocksAction()->isEnabled());
    // The events filter raises alignKey only while this flag is set; without it a plain L or R on
    // the tree or the live view is not taken as a command.
    if (m_eventsFilter)
        m_eventsFilter->setSelectedBlock(m_selection.masterPageHasItem || m_selection.currentPageHasItem);

    const bool projectCurrent = baseType == CEnums::ObjectTypeProject;
    ui->pushButtonProject->setChecked(projectCurrent);
    bool arrange = !projectCurrent;
    if (arrange) {
        // Arranging needs a page, a group or at least two blocks, as one block alone has nothing
        // to be ordered against. Pages mixed with page items are refused too, and what remains has
        // to pass checkSelectedItemsForArrange.
        if (m_selection.pagePaths.isEmpty() && m_selection.groupPaths.isEmpty() &&
            m_selection.blockPaths.size() < 2)
            arrange = false;
        else if (!m_selection.pageItemPaths.isEmpty() && !m_selection.pagePaths.isEmpty())
            arrange = false;
        else if (checkSelectedItemsForArrange())
            arrange = false;
        // A single page without blocks has nothing to arrange, even where the tests above let it
        // through.
        if (m_selection.pagePaths.size() == 1 && m_selection.currentPage &&
            m_selection.currentPage->blocksCount() == 0)
            arrange = false;
    }
    ui->menuArrange->setEnabled(arrange);
    CArrangeAvailability::update(ui->menuArrange, *this);
    ui->menuAlign->setEnabled(baseType == CEnums::ObjectTypeGroup || baseType == CEnums::ObjectTypeBlock);
    menu->onPressMenu()->setEnabled(m_selection.currentBlock);
    // Replaces the state set from canGroupItems above: in the tree menu, grouping asks for a
    // common parent.
    menu->groupBlocksAction()->setEnabled(checkPageItemsParentAndLvl());
    menu->convertMenu()->setEnabled(m_selection.currentBlock);

    if (m_selection.currentBlock) {
        // The widget kind of each "Convert" entry, in menu order.
        static const CBlock::DelegateEnum kConvertKinds[] = {
            CBlock::DelegateEnum(14), CBlock::DelegateEnum(1), CBlock::DelegateEnum(6), CBlock::DelegateEnum(0),
            CBlock::DelegateEnum(3),  CBlock::DelegateEnum(10), CBlock::DelegateEnum(2), CBlock::DelegateEnum(7),
            CBlock::DelegateEnum(8),  CBlock::DelegateEnum(4), CBlock::DelegateEnum(5), CBlock::DelegateEnum(11)};
        const QList<QAction*> entries = menu->convertActions();
        // Entries and kinds are paired by position, and the loop stops at the shorter of the two,
        // so a menu entry beyond the table keeps the state it had. Only the block's own kind is
        // disabled: for a text block, kind 0, that is the fourth entry, "Text".
        for (int i = 0; i < entries.size() && i < int(std::size(kConvertKinds)); ++i)
            entries.at(i)->setEnabled(m_selection.currentBlock->delegateType() != kConvertKinds[i]);
    }
}

void CEditor::reconnectAndUpdateActionsNumber()
{
    // Only the current object's script changes recount: a connection left on an earlier object
    // would walk the whole project for every change of its scripts.
    disconnect(m_actionsCountConnection);
    if (m_selection.currentBase) {
        // A page reports script changes anywhere inside it through one signal, while another
        // object is followed through its own script adaptor. An object without an adaptor gets no
        // connection, and its number is then refreshed only by direct calls.
        if (m_selection.currentBase == m_selection.currentPage) {
            m_actionsCountConnection =
                connect(m_selection.currentBase, SIGNAL(aggregatedScriptContentChanged()), this,
                        SLOT(updateActionsNumber()));
        } else if (QObject* adaptor =
                       m_selection.currentBase->getPluggedObject(QStringLiteral("scriptAdaptor"))) {
            m_actionsCountConnection = connect(adaptor, SIGNAL(entriesChanged()), this, SLOT(updateActionsNumber()));
        }
    }
    // Counts at once, so that the button shows the new object's number without waiting for a
    // change in its scripts.
    updateActionsNumber();
}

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
    // An object that is being taken down is not walked for its scripts; the button is blanked
    // instead.
    if (!m_selection.currentBase || m_selection.currentBase->isGoingDown()) {
        ui->buttonOpenActions->setText(QString());
        return;
    }
    const int count = getAffectedScriptsCount(m_selection.currentBase);
    // Zero is shown as an empty label, not as "0".
    ui->buttonOpenActions->setText(count > 0 ? QString::number(count) : QString());
}

// ---- item creation ----

namespace {

// What a form-control sub-type changes on a new control; a negative control type keeps the
// delegate's own.
struct ControlSubType
{
    // Compared exactly, case included, with the sub-type that the widget slots pass to addBlock.
    const char* name;
    int controlType;
    // The factors multiply the basic size that addBlock has given the control, and apply only on
    // the shown page.
    double widthFactor;
    double heightFactor;
};

// On a portrait page, where the basic size is 0.4 by 0.1, a Slider becomes 0.4 by 0.025 and a Dial
// 0.4 by 0.3.
const ControlSubType kControlSubTypes[] = {
    {"Button", -1, 1, 1},       {"Slider", 5, 1, 0.25},     {"TextArea", 7, 2, 1},  {"TextField", 8, 2, 1},
    {"Tumbler", 9, 2, 2},       {"ImageButton", 10, 1, 1},  {"Switch", 11, 1, 1},   {"Dial", 3, 1, 3},
    {"ListView", 12, 2, 2},     {"MessageBox", 13, 1, 1},
};

bool canHoldItems(const CBase* base)
{
    // Null is a valid argument and gives false, so callers can pass a parent or page they have not
    // checked.
    return base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup);
}

// The rows handed to the create command count items only, without child pages: a container with
// five children, two of them pages, gives 3, the row behind its last item.
int itemsCountOf(const CBase* container) { return container->childCount() - container->pageChildCount(); }

// The file a new media block asks for at once; other kinds ask for none.
struct NewBlockRequest
{
    CBlock::DelegateEnum type;
    CEditorDataProcessor::QueriedFileType request;
};

// Looked up by the type the caller asked for, not by the kind that is created: a PDF block is made
// as a gallery, yet asks for a PDF file.
const NewBlockRequest kNewBlockRequests[] = {
    {CBlock::DelegateGallery, CEditorDataProcessor::QueriedMapModelAddOrSetImage},
    {CBlock::DelegateAudio, CEditorDataProcessor::QueriedDelegateAudioFile},
    {CBlock::DelegateVideo, CEditorDataProcessor::QueriedDelegateVideoFile},
    {CBlock::DelegateAnimation, CEditorDataProcessor::QueriedDelegateAnimationFile},
    {CBlock::DelegatePdf, CEditorDataProcessor::QueriedDelegatePdfFile},
    {CBlock::DelegateDiorama, CEditorDataProcessor::QueriedDelegateDioramaBackground},
    {CBlock::DelegateModel3D, CEditorDataProcessor::QueriedDelegateModel3DModel},
    {CBlock::DelegatePdfViewer, CEditorDataProcessor::QueriedDelegatePdfViewerFile},
};

} // namespace

void CEditor::addBlock(CBlock::DelegateEnum type) { addBlock(type, QString()); }

void CEditor::addBlock(CBlock::DelegateEnum type, QString subType)
{
    CAnalytics::sendEvent(QStringLiteral("Widget"), QString::number(int(type)), QString(), 0);
    // The road goes on: without a page there is no container, so nothing is added.
    if (m_magazine->pagesCount() == 0)
        showTemplatesWizard();

    // The place is found in three steps. A selected page or group takes the block at its end; a
    // selected block gets it right behind itself, in the same parent; otherwise the selected page,
    // or failing that the shown one, takes it at its end. A container that can't hold items ends
    // the call before anything has changed.
    const CBase* container = nullptr;
    int row = 0;
    if (canHoldItems(m_selection.currentBase)) {
        container = m_selection.currentBase;
        row = itemsCountOf(container);
    } else if (m_selection.currentBlock) {
        container = m_selection.currentBlock->parentBase();
        if (!canHoldItems(container))
            return;
        // row() counts the child pages as well, so they are subtracted: a block at row 4 in a
        // container with two child pages is item 2, and the new one goes to 3.
        row = m_selection.currentBlock->row() - container->pageChildCount() + 1;
    } else {
        container = m_selection.currentPage ? static_cast<const CBase*>(m_selection.currentPage.data())
                                            : CContentController::m_currentPage;
        if (!canHoldItems(container))
            return;
        row = itemsCountOf(container);
    }

    // The new block goes to the selected page: the live view shows that page, not another the
    // author left it on (a page just added, an original picked in the tree after a duplicate).
    if (m_selection.currentPage && m_selection.currentPage != CContentController::m_currentPage)
        openPage();

    // Only the created kind changes; the type itself stays as asked, for the file request below.
    const CBlock::DelegateEnum kind = type == CBlock::DelegatePdf ? CBlock::DelegateGallery : type;
    CCreateItemCommand* command = CCreateItemCommand::addBlock(container, row, kind, nullptr);
    if (!command)
        return;
    // Read before the command is handed over: after execCommand this method uses the pointer only
    // as an identity, to compare and to remember.
    const QStringList blockPath{command->path()};
    execCommand(command);
    // Clears what an earlier block left behind, so that a cancellation from now on can't be taken
    // for that block's.
    m_newMediaBlock = NewMediaBlock();
    for (const NewBlockRequest& entry : kNewBlockRequests) {
        if (entry.type != type)
            continue;
        // Kept before the dialog: a file chosen there may start, and end, its run at once.
        const int index = m_undoStack->index();
        // index() is the number of steps done, so the newest one sits at index - 1: with three
        // steps done it is command(2). The block is remembered only if that step really is its
        // creation, as dropCanceledNewBlock later relies on it.
        if (index > 0 && m_undoStack->command(index - 1) == command)
            m_newMediaBlock = NewMediaBlock{blockPath, command, index};
        // No file chosen, or nothing left to wait for: the block stays as it is.
        if (!m_dataProcessor->browseForFile(entry.request, blockPath) || !m_dataProcessor->isBusy())
            m_newMediaBlock = NewMediaBlock();
        break;
    }
    if (kind == CBlock::DelegateCharts) {
        // A new chart shows sample rows until the author gives it data of their own.
        CDatabaseConverter converter;
        converter.chartsDatabase();
        // If the sample database can't be filled, the chart stays without sample rows and nothing
        // is registered.
        if (converter.fillDatabase()) {
            // Noted before caching starts, because registerChartSample recognises the file by this
            // entry and would ignore it if the caching ended first.
            m_chartSamples.insert(converter.outputPath());
            m_dataProcessor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, blockPath,
                                        {converter.outputPath()});
        }
    }

    // The steps below work through the current block, not through blockPath, so they rely on the
    // new control being the selected object by now.
    if (kind != CBlock::DelegateControls || !m_selection.currentBlock)
        return;
    CBlock* block = m_selection.currentBlock;
    // Size and centring follow the shown page only; a control in a group keeps its geometry.
    const bool onShownPage = block->parentBase() && block->parentBase() == CContentController::m_currentPage;
    if (onShownPage) {
        // Sizes are fractions of the page. A square page counts as landscape.
        const bool portrait = m_magazine->height() > m_magazine->width();
        block->setWidth(portrait ? 0.4 : 0.22);
        block->setHeight(portrait ? 0.1 : 0.17);
    }
    for (const ControlSubType& sub : kControlSubTypes) {
        if (subType != QLatin1String(sub.name))
            continue;
        // The sub-type takes the place of "Form" in the title: "Form 2" becomes "Slider 2".
        block->setTitle(block->title().replace(QStringLiteral("Form"), subType));
        if (sub.controlType >= 0) {
            if (auto* controls = qobject_cast<CControlsDelegate*>(block->delegate()))
                controls->setControlType(CEnums::ControlType(sub.controlType));
        }
        if (onShownPage) {
            // A Tumbler on a portrait page goes from 0.4 by 0.1 to 0.8 by 0.2.
            block->setWidth(block->width() * sub.widthFactor);
            block->setHeight(block->height() * sub.heightFactor);
        }
        break;
    }
    // Centring comes last because it depends on the final size: 0.8 by 0.2 gives x = 0.1 and y =
    // 0.4.
    if (onShownPage) {
        block->setX((1 - block->width()) * 0.5);
        block->setY((1 - block->height()) * 0.5);
    }
}

void CEditor::addPage()
{
    // A project without pages gets its first page here too: its databases and settings are work
    // of the author that a new project would replace.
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
    // The type is tested first, so a request of another kind leaves the set alone. remove() both
    // finds the entry and takes it out, so a second report of the same file registers nothing.
    if (type != CEditorDataProcessor::QueriedDelegateTableSqliteFile || !m_chartSamples.remove(fileName))
        return;
    CBase* chart = paths.isEmpty() ? nullptr : m_project->baseByPath(paths.constFirst());
    CSqlActionsProcessor::DatabaseInfo info;
    info.cachedFile = relativePath;
    // If the chart can no longer be found under its path, the database is named after the cached
    // file.
    info.name = chart ? CDatabasesModel::newName(chart->id(), chart->title(), CDatabasesModel::NameSample)
                      : relativePath;
    CSqlActionsProcessor::instance()->registerDatabase(info, chart);
}

// The block was made only to receive this file: with its addition canceled it goes again,
// leaving neither a step nor a modified mark, as long as nothing was done after it.
void CEditor::dropCanceledNewBlock(CEditorDataProcessor::QueriedFileType, const QStringList& paths)
{
    // The record is copied and cleared first: it serves one cancellation at most, and whatever the
    // undo below sets off finds it empty.
    const NewMediaBlock block = m_newMediaBlock;
    m_newMediaBlock = NewMediaBlock();
    // All of this has to hold before the block is withdrawn: a block is waiting, the canceled
    // request was for it, the stack stands where it stood, and the step there is its creation. The
    // index alone would not do: with the creation at 3, one undo and one new edit lead back to 3
    // with another command on top. The record is filled only for an index above zero, so index - 1
    // is a valid position.
    if (block.paths.isEmpty() || paths != block.paths || m_undoStack->index() != block.index
        || m_undoStack->command(block.index - 1) != block.creation)
        return;
    // The stack gives out its commands as const, hence the cast.
    auto* creation = const_cast<QUndoCommand*>(block.creation);
    // The effect has to be taken back by hand here, since the stack will only discard the command
    // once it is obsolete.
    creation->undo();
    // An obsolete command is not undone again by the stack but taken off it.
    creation->setObsolete(true);
    m_undoStack->undo();
}

void CEditor::addBlockGroup()
{
    CAnalytics::sendEvent(QStringLiteral("WidgetGroup"), QString(), QString(), 0);
    if (!m_selection.currentBase)
        return;
    // The group goes into the current page or group, or into the parent of the current block. A
    // null container is refused by canHoldItems.
    const CBase* container = m_selection.currentBase;
    if (!canHoldItems(container))
        container = m_selection.currentBlock ? m_selection.currentBlock->parentBase() : nullptr;
    if (!canHoldItems(container))
        return;
    if (CUndoCommand* command = CCreateItemCommand::addBlockGroup(container, -1, nullptr))
        execCommand(command);
}

void CEditor::createBlockGroupFromSelection()
{
    // Both tests have to pass: this one asks for a common parent of the selected page items,
    // canGroupItems for a selection made up of page items of a single page.
    if (!checkPageItemsParentAndLvl())
        return;
    CAnalytics::sendEvent(QStringLiteral("GroupFromSelection"), QString(), QString(), 0);
    if (!m_selection.currentBase || !canGroupItems())
        return;
    QList<CPageItem*> items;
    const CBase* container = nullptr;
    int containerDepth = 0;
    // Depth is the number of ancestors: 0 for an object without a parent, or for null.
    const auto depthOf = [](const CBase* base) {
        int depth = 0;
        for (const CBase* above = base ? base->parentBase() : nullptr; above; above = above->parentBase())
            ++depth;
        return depth;
    };
    for (const QString& path : m_selection.paths) {
        auto* item = qobject_cast<CPageItem*>(m_project->baseByPath(path));
        if (!item)
            return;
        const CBase* parent = item->parentBase();
        const int depth = depthOf(parent);
        // The shallowest parent takes the new group, and on a tie the first one found: parents at
        // depths 3 and 2 give the one at 2.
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
    // A click on a checked button would uncheck it, so the mark is set again before the path
    // changes.
    ui->pushButtonProject->setChecked(true);
    setCurrentPath(QStringLiteral("-1"));
}

void CEditor::addCustomDelegate() { addBlock(CBlock::DelegateCustom); }

// One line per widget slot: the slot's name after "on_pushButtonBlock", its kind and sub-type.
#define QUILLORA_WIDGET_SLOT(name, kind, subType)                                                                      \
    void CEditor::on_pushButtonBlock##name##_clicked() { addBlock(CBlock::DelegateEnum(kind), QStringLiteral(subType)); }
// The numbers are cast to CBlock::DelegateEnum, so that enumeration must keep its values. The ten
// slots of kind 14 differ only in their sub-type, which has to be spelled as in kControlSubTypes;
// a name missing there leaves a plain control of the basic size. The slot names follow Qt's
// on_object_signal pattern, which ties them to the object names in the form: renaming a button
// there breaks its connection.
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
    // The shown page is consulted only while a content controller exists.
    const CContentController* controller = CContentController::m_instance;
    if (controller && CContentController::m_currentPage && isPathSelected(CContentController::m_currentPage->path()))
        return;
    // The limit concerns pages directly under the project, the same condition under which
    // updateContentMenuActions disables Delete. It is tested again here because the call may come
    // from elsewhere than that action.
    if (m_selection.currentBase && m_selection.currentBase->objectType() == CEnums::ObjectTypePage &&
        m_selection.currentPage && m_selection.currentPage->parentBase() &&
        m_selection.currentPage->parentBase()->objectType() == CEnums::ObjectTypeProject &&
        m_magazine->pagesCount() <= 2)
        return;
    requestPathsToBeDeleted(m_selection.paths);
}

void CEditor::requestPathsToBeDeleted(QStringList paths)
{
    if (paths.isEmpty())
        return;
    // The first pass only checks: one path that is unknown or must stay refuses the whole request
    // before anything is removed. It also fills bases in step with paths, so that the same index
    // serves both in the second pass.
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
        listed.insert(base);
        bases << base;
    }
    QStringList remaining;
    for (int i = 0; i < bases.size(); ++i) {
        // An object below another listed one goes with its ancestor, and must not be removed a
        // second time: with a group and a block inside it both listed, only the group's path
        // remains. A path given twice is kept once.
        bool underListed = false;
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

QPair<int, int> CEditor::selectedRowsBeside() const
{
    // Gives the lowest and highest row among the selected siblings of the current object, or -1
    // twice if it has no parent. Selected objects under other parents are passed over. With rows
    // 2, 3 and 4 selected the answer is {2, 4}, whichever of them is current.
    const CBase* parent = m_selection.currentBase ? m_selection.currentBase->parentBase() : nullptr;
    if (!parent)
        return {-1, -1};
    int first = m_selection.currentBase->row();
    int last = first;
    for (const QString& path : m_selection.paths) {
        const CBase* base = m_project->baseByPath(path);
        if (base && base->parentBase() == parent) {
            first = qMin(first, base->row());
            last = qMax(last, base->row());
        }
    }
    return {first, last};
}

// The selected objects beside the current one move as one run past their neighbour: from the
// current object's row alone, a run whose current object was its last (or, forward, its first)
// went to where it stood.
void CEditor::on_commandLinkButtonItemUp_clicked()
{
    const QPair<int, int> rows = selectedRowsBeside();
    // Covers both the missing parent (-1) and a run that is already at the top (0). Past this test
    // the current object and its parent exist.
    if (rows.first <= 0)
        return;
    // The destination is the row the run lands in front of: rows 2 to 3 go before row 1.
    moveItems(m_selection.paths, m_selection.currentBase->parentBase()->path(), rows.first - 1);
}

void CEditor::on_commandLinkButtonItemDown_clicked()
{
    const QPair<int, int> rows = selectedRowsBeside();
    // The negative value has to be tested first, as it stands for a missing object or parent,
    // which the second test reads.
    if (rows.second < 0 || rows.second >= m_selection.currentBase->parentBase()->childCount() - 1)
        return;
    // The destination is counted while the run is still in place: for rows 2 to 3 the neighbour is
    // at 4, and landing behind it means in front of row 5, hence + 2. With + 1 the run would stay
    // where it is.
    moveItems(m_selection.paths, m_selection.currentBase->parentBase()->path(), rows.second + 2);
}

void CEditor::moveItem(QString obj, QString newParent, int destRow)
{
    // The object at path "0" is never moved, and further down no page is accepted with "0" as its
    // new parent. Refusals are silent and leave no step on the undo stack.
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
    // Works only as a slot of a menu action, since the target kind is read from the sender; a
    // direct call finds no sender and does nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || m_selection.blockPaths.isEmpty())
        return;
    // Matched with the action's visible text, letter by letter, so a menu entry and its line here
    // have to be renamed together.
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
    auto* command = new CTransformBlockCommand(m_selection.blockPaths, nullptr);
    bool known = false;
    for (const auto& target : kTargets) {
        if (action->text() == QLatin1String(target.text)) {
            command->setNewType(target.kind);
            known = true;
            break;
        }
    }
    if (!known) {
        // The command was not handed over yet, so it is still owned here and has to be deleted.
        delete command;
        return;
    }
    execCommand(command);
    setSelectedPath(QString());
}

// ---- copy buffer, paste and duplicate ----

QVector<const CBase*> CEditor::collectSelectedObjects() const
{
    QVector<const CBase*> taken;
    if (m_selection.paths.isEmpty())
        return taken;
    // Walks the tree from the magazine down, so the objects come in tree order, whatever order
    // they were selected in.
    CBase::Container<const CBase*>::iterator it(m_magazine, 0);
    const CBase::Container<const CBase*>::iterator end(nullptr, 1);
    // The magazine itself is never taken.
    for (++it; it != end; ++it) {
        if (m_selection.paths.contains((*it)->path())) {
            taken << *it;
            // The children come along inside the copy of their parent. Without this skip, a block
            // selected together with its group would be copied twice.
            it.skipChildren();
        }
    }
    return taken;
}

bool CEditor::insertCopies(const QVector<const CBase*>& bases, const CBase* parent, int row, bool repointTables)
{
    if (!parent)
        return false;
    // Filled by makeCopy: the id of each original leads to the id of its copy, as the table step
    // below needs.
    QMap<unsigned, unsigned> idMap;
    const QVector<CBase*> copies = m_copyState->makeCopy(bases, &idMap);
    if (repointTables) {
        // A table in a copied page follows the copy of its group; an id outside this copy stays.
        for (CBase* copy : copies) {
            if (copy->objectType() != CEnums::ObjectTypePage)
                continue;
            // The whole copied page is walked, so a table nested in groups is found as well.
            for (CBase::Container<CBase*>::iterator it(copy, 0), end(nullptr, 1); it != end; ++it) {
                auto* block = qobject_cast<CBlock*>(*it);
                auto* table = block ? qobject_cast<CTableDelegate*>(block->delegate()) : nullptr;
                if (!table)
                    continue;
                // Only a positive id is looked up, and the second argument of value() keeps an id
                // that has no copy: with 7 mapped to 21, a table on group 7 follows to 21, while
                // one on group 9 stays at 9.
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
    // A negative row leaves the place to add(), as pasteItemInto asks; otherwise the copies go in
    // at the given row, as for pasting after an object and duplicating.
    CUndoCommand* command = row < 0 ? CAddRemoveItemCommand::add(constCopies, parent, nullptr)
                                    : CAddRemoveItemCommand::addToRow(constCopies, parent, row, nullptr);
    if (command)
        execCommand(command);
    // The command holds clones of its own.
    qDeleteAll(copies);
    // Tells the caller whether a command was made; the pointer is only compared with null here.
    // pasteItemIntoOrAfter takes false as the sign to try the other way.
    return command != nullptr;
}

void CEditor::copyItem()
{
    const QVector<const CBase*> taken = collectSelectedObjects();
    m_copyState->originalsTaken = !taken.isEmpty();
    m_copyState->copyItems(taken);
    // Whether the paste entries are enabled depends on the buffer, so they are refreshed although
    // the selection has not changed.
    updateContentMenuActions();
}

bool CEditor::pasteItemInto()
{
    if (m_copyState->items.isEmpty())
        return false;
    // The target falls back from the current object to the shown page and then to the magazine.
    const CBase* target = m_selection.currentBase;
    if (!target)
        target = CContentController::m_currentPage;
    if (!target)
        target = m_magazine;
    // Blocks and groups go only into a page or a group, and pages are not pasted into anything.
    // With a block current the answer is therefore false, and pasteItemIntoOrAfter puts the copies
    // behind that block.
    if (m_copyState->hasPageItems && !canHoldItems(target))
        return false;
    if (m_copyState->hasPages)
        return false;
    return insertCopies(m_copyState->items, target, -1, m_copyState->repointsTables());
}

bool CEditor::pasteItemAfter()
{
    if (m_copyState->items.isEmpty() || !m_selection.currentBase)
        return false;
    // The copies become siblings of the current object, so the kinds have to fit: page items go
    // behind a group or a block, pages behind a page other than the master page.
    const CEnums::ObjectType type = m_selection.currentBase->objectType();
    if (m_copyState->hasPageItems && type != CEnums::ObjectTypeGroup && type != CEnums::ObjectTypeBlock)
        return false;
    if (m_copyState->hasPages && (type != CEnums::ObjectTypePage || isMasterPageSelected()))
        return false;
    return insertCopies(m_copyState->items, m_selection.currentBase->parentBase(),
                        m_selection.currentBase->row() + 1, m_copyState->repointsTables());
}

void CEditor::pasteItemIntoOrAfter()
{
    // The flag is up during both attempts and comes down whichever of them succeeds, or if neither
    // does.
    m_copyState->pasting = true;
    if (!pasteItemInto())
        pasteItemAfter();
    m_copyState->pasting = false;
}

void CEditor::duplicateItem()
{
    CObjectPropertySelector::instance()->setType(0);
    const QVector<const CBase*> taken = collectSelectedObjects();
    if (taken.isEmpty() || !m_selection.currentBase)
        return;
    // Remembered before the insertion, as the test at the end has to compare with the page that
    // was shown when the command was given.
    const CBase* shown = CContentController::m_currentPage;
    m_copyState->pasting = true;
    m_copyState->originalsTaken = true;
    // The copies are made straight from the selection and not from the items of the copy buffer.
    // Tables are always re-pointed here, whereas pasting asks the copy state whether to do so.
    const bool made =
        insertCopies(taken, m_selection.currentBase->parentBase(), m_selection.currentBase->row() + 1, true);
    m_copyState->originalsTaken = false;
    m_copyState->pasting = false;
    // The copy of the page the live view shows is selected: the view shows it too, so that what
    // the author adds next (to the selected page) is added where the author sees it.
    if (made && shown && taken.contains(shown) && m_selection.currentPage && m_selection.currentPage != shown)
        openPage();
}

void CEditor::whenCopiedItemAdded(CBase* base)
{
    // The signal goes out from the selected page, not from the added object. It is the one
    // reconnectAndUpdateActionsNumber listens to while a page is current, so the number on the
    // actions button takes in the scripts that came with the copy.
    Q_UNUSED(base)
    // Table references of a copied page are re-pointed before its insertion (insertCopies).
    if (m_selection.currentPage)
        emit m_selection.currentPage->aggregatedScriptContentChanged();
}
