// Styles of items and of the project; align, arrange and page layout.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CMagazine.h"
#include "CEditorContentModel.h"
#include "EditorLogging.h"
#include "CContentController.h"
#include "CUndoCommand.h"
#include "CBlockPlacer.h"
#include "CSavedStyles.h"
#include "CStyle.h"
#include "CStyleSetCommand.h"
#include "CPageItem.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QInputDialog>

// ---- styles ----

void CEditor::copyStyle()
{
    if (!m_selection.currentBase)
        return;
    m_copyState->copyStyle(m_selection.currentBase);
    // Runs after the copy, so that the menu actions are updated against the style just taken.
    updateContentMenuActions();
}

// Works on the current object alone, without its children, as one command. A style copied from a
// page is refused while a block is selected; a block's style pasted onto a page is let through.
void CEditor::pasteStyle()
{
    if (!m_selection.currentBase || !m_copyState->hasStyle())
        return;
    if (m_copyState->styleObjectType() == CEnums::ObjectTypePage && m_selection.currentBlock)
        return;
    // Only a CPageItem takes over the styled flag. For another kind of object the cast gives null
    // and just the style is pasted.
    if (auto* item = qobject_cast<CPageItem*>(m_selection.currentBase.data()))
        item->setIsStyled(m_copyState->styled);
    CStyleSetCommand* command = CStyleSetCommand::setStyle(
        m_selection.currentBase->path(), m_copyState->style, CStyleSetCommand::NoRecursion, true, nullptr);
    command->setText(tr("Paste style"));
    execCommand(command);
}

// A block must be selected, but the style is read from currentBase and the command is addressed to
// the page's path: the PageBlocks scope is what carries the style on to the blocks.
void CEditor::applyCurrentBlockStyleToPage()
{
    if (!m_selection.currentPage || !m_selection.currentBlock)
        return;
    CStyleSetCommand* command =
        CStyleSetCommand::setStyle(m_selection.currentPage->path(), m_selection.currentBase->style(),
                                   CStyleSetCommand::PageBlocks, false, nullptr);
    command->setText(tr("Set page blocks style"));
    execCommand(command);
}

// The default meant here is that of the open magazine: the style goes to it and its descendants as
// a command, and nothing is written to the saved styles. Writing there is the work of
// saveStyleAsDefault.
void CEditor::setCurrentStyleAsDefault()
{
    if (!m_selection.currentBase)
        return;
    CStyleSetCommand* command =
        CStyleSetCommand::setStyle(m_magazine->path(), m_selection.currentBase->style(),
                                   CStyleSetCommand::AllDescendants, false, nullptr);
    command->setText(tr("Set magazine style"));
    execCommand(command);
}

bool CEditor::isValidStyleName(const QString& name) { return CSavedStyles::isValidName(name); }

void CEditor::saveStyleAsDefault() { saveStyle(CSavedStyles::defaultGroup()); }

// The name is checked before it is turned into a group. False means that nothing was saved; true
// means only that the name passed, because saveStyle reports no result.
bool CEditor::saveNewStyle(const QString& name)
{
    if (!isValidStyleName(name))
        return false;
    saveStyle(CSavedStyles::userGroup(name));
    return true;
}

// The selection decides what is saved: the current object's style, or the magazine's when nothing
// is selected. It is copied into a temporary style without object type or parent, which lives just
// until the save returns.
void CEditor::saveStyle(const QString& styleGroup) const
{
    CStyle style(CEnums::ObjectTypeNone, nullptr);
    style.copy(m_selection.currentBase ? m_selection.currentBase->style() : m_magazine->style(), false);
    CSavedStyles::save(&style, m_magazine->styleMagazine(), styleGroup);
}

void CEditor::saveGeneratedClassAsStyle(const CAbstractGeneratedClass* object, const QString& group,
                                        const QString& styleName) const
{
    CSavedStyles::saveObject(object, group, styleName);
}

void CEditor::loadGeneratedClassAsStyle(CAbstractGeneratedClass* object, const QString& group,
                                        const QString& styleName) const
{
    CSavedStyles::loadObject(object, group, styleName);
}

// A name that fails the check never reaches loadStyle. False therefore stands for a bad name as
// well as for a group that gave no command.
bool CEditor::loadNewSavedStyle(const QString& name)
{
    return isValidStyleName(name) && loadStyle(CSavedStyles::userGroup(name));
}

void CEditor::loadSavedDefaultStyle() { loadStyle(CSavedStyles::defaultGroup()); }

// The loaded style reaches the magazine as a command, like one set by hand. After execCommand the
// pointer is only tested for null, never followed, so the result doesn't depend on who owns the
// command by then.
bool CEditor::loadStyle(const QString& styleGroup)
{
    CUndoCommand* command = CSavedStyles::loadCommand(m_magazine, styleGroup, tr("Set magazine style"));
    if (command)
        execCommand(command);
    return command;
}

void CEditor::clearSavedDefaultStyle() { CSavedStyles::remove(CSavedStyles::defaultGroup()); }

// A cancelled dialog and a refused name both end without a message. The menu entry is added last,
// so a name that wasn't accepted gets no entry.
void CEditor::setNewStyle()
{
    bool accepted = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Create new style"), QStringLiteral("Style name"),
                                               QLineEdit::Normal, QStringLiteral("new"), &accepted);
    if (!accepted || !saveNewStyle(name))
        return;
    addUserStyleAction(name);
}

// Serves the style entries of the menu and learns from sender() which one was chosen, so it must
// be reached through an action's signal; a direct call has no action and returns.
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
    // Tested after the dialog: an entry with an invalid name still opens it, but none of its
    // buttons has an effect.
    if (!isValidStyleName(name))
        return;
    if (box.clickedButton() == apply) {
        loadNewSavedStyle(name);
    } else if (box.clickedButton() == remove) {
        CSavedStyles::remove(CSavedStyles::userGroup(name));
        // The action is the sender of the signal being handled, so it may be destroyed only after
        // control is back in the event loop.
        action->deleteLater();
    } else if (box.clickedButton() == save) {
        // The old group goes first, so that no value of the earlier style stays beside the new
        // ones. What is then saved under the name is the style of the current selection.
        CSavedStyles::remove(CSavedStyles::userGroup(name));
        saveNewStyle(name);
    }
}

// ---- align, arrange and page layout ----

void CEditor::align() { align(0); }

// Serves menu actions, known by the sender's object name, and keys, known by their code. A row is
// taken when either one matches: actionTop with key 0 passes over the first four rows, stops at
// the fifth and aligns to the top.
void CEditor::align(int key)
{
    // A disabled menu stops the keys too, which don't pass through its actions.
    if (!ui->menuAlign->isEnabled())
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    // The same command twice in quick succession works on the page; keys count by their own value.
    const bool repeat = m_alignRepeat.press(name, key);
    // The operation decides how flag is read: 0 takes it as an alignment, 1 and 2 as an
    // orientation. Rows with key -1 are meant to be found by name alone, so no real key code may
    // be -1.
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
        // Resizing needs at least two items. With one selected, Key_E fails the size test and
        // falls to the last branch, which fits the item to the page vertically; with none,
        // fitBlocks returns at once.
        if (row.operation == 0)
            alignBlocks(Qt::Alignment(row.flag), repeat);
        else if (row.operation == 1 && getSelectedPageItems().size() > 1)
            resizeBlocks(Qt::Orientation(row.flag), repeat);
        else
            fitBlocks(Qt::Orientation(row.flag));
        break;
    }
}

// Gives the selected items in the order of the page's tree, not in the order of selection. A group
// and an item inside it are both listed when both are selected, unlike in updatePageLayout.
QList<CPageItem*> CEditor::getSelectedPageItems() const
{
    QList<CPageItem*> items;
    CBase* page = m_selection.masterPageHasItem && m_magazine->pagesCount() > 0 ? m_magazine->pageAt(0)
                                                                               : CContentController::m_currentPage;
    if (!page)
        return items;
    for (CBase::Container<CBase*>::iterator it(page, 0, true), end(nullptr, 1); it != end; ++it) {
        // The walk starts at the page itself, which is not one of its own items.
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

// The action's name selects either a distribution or a row of the table. The table's layout is
// stored first and then applied by updatePageLayout.
void CEditor::arrange()
{
    if (!m_selection.currentPage || !ui->menuArrange->isEnabled())
        return;
    // An earlier arrangeToCount may have left a larger count, and updatePageLayout would pass it
    // on.
    m_arrangeCount = 1;
    const QString name = sender() ? sender()->objectName() : QString();
    // Distribution only moves the selected items. It returns before the table so that the stored
    // page layout stays as it was.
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
    // When no row matches, the stored layout is kept and applied again without resizing.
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

// The action's name carries the arguments: the character after the six letters of "action" gives
// the direction, the last one the count. A name such as actionV3 gives V and 3, so
// PageLayoutTableCountToX with a count of 3. Only one digit is read, so counts above 9 can't be
// expressed this way.
void CEditor::arrangeToCount()
{
    if (!m_selection.currentPage || !ui->menuArrange->isEnabled())
        return;
    const QString name = sender() ? sender()->objectName() : QString();
    m_arrangeCount = name.right(1).toInt();
    setPageLayout(name.mid(6, 1) == QLatin1String("V") ? CEnums::PageLayoutTableCountToX
                                                        : CEnums::PageLayoutTableXToCount);
    updatePageLayout(true);
}

void CEditor::updatePageLayout() { updatePageLayout(false); }

// Applies the stored layout in one of two ways. A single selected page or group has its own
// content laid out; otherwise the selected items of the current page are laid out among
// themselves.
void CEditor::updatePageLayout(bool resize)
{
    qCDebug(lcEditorWindow) << "void CEditor::updatePageLayout(bool)" << resize;
    const CEnums::PageLayout layout = m_properties->pageLayout();
    if (m_selection.paths.size() == 1) {
        CBase* base = m_contentModel->baseByPath(m_selection.paths.constFirst());
        if (base && (base->objectType() == CEnums::ObjectTypePage || base->objectType() == CEnums::ObjectTypeGroup))
            CBlockPlacer::setLayoutViaUndo(dynamic_cast<CItemsContainer*>(base), layout, resize, m_arrangeCount);
        // A single selected object that is neither page nor group has nothing to arrange, so it
        // doesn't go on to the item list below.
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

// Must come before updatePageLayout, which reads the layout back from m_properties.
void CEditor::setPageLayout(CEnums::PageLayout layout) { m_properties->setPageLayout(layout); }

// ---- quick actions and components ----
