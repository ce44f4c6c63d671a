/*
 * Decides which Arrange menu entries would change something and shows the reason on those that
 * would not. The two refusal methods hold the rules and return an empty string for "allowed";
 * CBlockPlacer asks the same methods before it acts, so menu and action agree. update() counts the
 * items, asks the rule for each guarded entry and writes the answer into the action's enabled
 * state and tips.
 */
#include "CArrangeAvailability.h"

#include "CBase.h"
#include "CItemsContainer.h"
#include "CProject.h"
#include "IEditor.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

// The entries that can leave their items as they are; every other entry of the menu resizes
// or redraws what it takes.
enum class Operation { Layout, Distribute };

// Entries are matched to menu actions by object name, so renaming an action in the form silently
// drops its guard.
const struct
{
    const char* action;
    Operation operation;
    // Read only for Layout entries; the Distribute rows carry PageLayoutNone as a filler.
    CEnums::PageLayout layout;
} kGuardedEntries[] = {
    {"actionPageLayoutTable1ToX", Operation::Layout, CEnums::PageLayoutTableCountToX},
    {"actionPageLayoutTableXTo1", Operation::Layout, CEnums::PageLayoutTableXToCount},
    {"actionDistribute_horizontally", Operation::Distribute, CEnums::PageLayoutNone},
    {"actionDistribute_vertically", Operation::Distribute, CEnums::PageLayoutNone},
};

// Name of the dynamic property that keeps an action's first tooltip on the action itself, since
// update() runs repeatedly and overwrites the visible one.
const char* const kFormTip = "arrangeFormTip";

// The items a layout of the selection takes: a page or group alone gives its own, else each
// selected item whose group is not selected too.
int arrangedCount(const IEditor& editor)
{
    const QStringList selected = editor.selectedPaths();
    const CProject* project = editor.project();
    // A single selected path that is not a container falls through to the count below.
    if (selected.size() == 1 && project) {
        CBase* base = project->baseByPath(selected.constFirst());
        if (auto* container = dynamic_cast<CItemsContainer*>(base))
            return container->itemsCount();
    }
    const QStringList items = editor.selectedPageItemPaths();
    int count = 0;
    for (const QString& path : items) {
        // The added space makes the test match whole path parts: "0 1 4" lies under "0 1", but "0
        // 10" does not. It also keeps a path from matching itself.
        const bool inSelectedGroup = std::any_of(items.begin(), items.end(), [&path](const QString& other) {
            return path.startsWith(other + QLatin1Char(' '));
        });
        count += inSelectedGroup ? 0 : 1;
    }
    return count;
}

} // namespace

QString CArrangeAvailability::layoutRefusal(int count, CEnums::PageLayout layout, bool resize)
{
    const bool table = layout == CEnums::PageLayoutTableCountToX || layout == CEnums::PageLayoutTableXToCount;
    // Without resizing, a table layout leaves the first and last items in place, so with two items
    // or fewer nothing is left to move. Other layouts are not refused here.
    if (table && !resize && count <= 2)
        return tr("Needs three or more items: the first and the last keep their places");
    return QString();
}

QString CArrangeAvailability::distributeRefusal(int count)
{
    // With three items one lies between the outer two and can move; with two, none does.
    if (count < 3)
        return tr("Needs three or more selected items: the outer ones keep their places");
    return QString();
}

void CArrangeAvailability::update(QMenu* arrangeMenu, int arranged, int selected)
{
    if (!arrangeMenu)
        return;
    // Only the menu's direct actions are searched, not those inside submenus.
    const QList<QAction*> actions = arrangeMenu->actions();
    for (const auto& entry : kGuardedEntries) {
        const auto found = std::find_if(actions.begin(), actions.end(), [&entry](const QAction* action) {
            return action->objectName() == QLatin1String(entry.action);
        });
        // A menu without this entry is fine; the remaining entries are still handled.
        if (found == actions.end())
            continue;
        QAction* action = *found;
        const QString refusal = entry.operation == Operation::Layout ? layoutRefusal(arranged, entry.layout, false)
                                                                     : distributeRefusal(selected);
        // The form's own tip comes back once the entry can act again.
        if (!action->property(kFormTip).isValid())
            action->setProperty(kFormTip, action->toolTip());
        action->setEnabled(refusal.isEmpty());
        action->setStatusTip(refusal);
        // With a refusal the reason replaces the tip; without one the stored tip is put back, so
        // enabling and disabling can alternate without losing it.
        action->setToolTip(refusal.isEmpty() ? action->property(kFormTip).toString() : refusal);
    }
}

void CArrangeAvailability::update(QMenu* arrangeMenu, const IEditor& editor)
{
    // The two rules take different numbers: a container selected alone passes its item count to
    // the layouts, while distributing gets the number of selected page items.
    update(arrangeMenu, arrangedCount(editor), editor.selectedPageItemPaths().size());
}
