/*
 * Gives a window's actions their keyboard shortcuts and copies action texts into the tooltips of
 * the buttons that mirror them. Two constant tables hold the data, naming actions and widgets by
 * Qt object name, and apply() looks each name up among the window's children. The shortcut table
 * is worked through first, because the tooltips read the keys it has just set. A name that isn't
 * found is logged and its row skipped, so the rest still take effect.
 */
#include "CEditorShortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace {

// Where a shortcut responds. Keep makes no call at all, so the action stays with the context it
// already had; the other two map to Qt::WidgetShortcut and Qt::WindowShortcut.
enum class Context { Keep, Widget, Window };

// One action's keys and context. The keys text wins over standardKey, and a row with neither
// changes only the context: the actionDuplicate row has a null text and NoKey, so it just gets the
// widget context.
struct ShortcutRow
{
    // The action's object name, matched exactly and with case. The compiler can't check it, so
    // renaming an action without changing its row shows up only as a warning at run time.
    const char* action;
    // A key-sequence text in portable form, or null for a standard key (or to keep the form's).
    const char* keys;
    // Read only when keys is null. It lets Qt choose the platform's own bindings, which can be
    // more than one for the same command.
    QKeySequence::StandardKey standardKey;
    Context context;
};

// Marks a row without a standard key; apply() compares against it before asking Qt for bindings.
constexpr QKeySequence::StandardKey NoKey = QKeySequence::UnknownKey;

// File, item, structure, scripting, style, align, arrange, panel, suspend, zoom and snapshot
// commands. Item commands carry the widget context so that text fields keep their own keys.
const ShortcutRow shortcutRows[] = {
    {"actionNew", nullptr, QKeySequence::New, Context::Keep},
    {"actionOpen", nullptr, QKeySequence::Open, Context::Keep},
    {"actionImport", "Ctrl+Shift+O", NoKey, Context::Keep},
    {"actionSave", nullptr, QKeySequence::Save, Context::Keep},
    {"actionSaveAs", "Ctrl+Shift+S", NoKey, Context::Keep},
    {"actionExport_to_mobile", "Ctrl+Shift+M", NoKey, Context::Keep},
    {"actionExport_to_windows", "Ctrl+Shift+W", NoKey, Context::Keep},
    {"actionExport_to_mac", "Ctrl+Shift+X", NoKey, Context::Keep},
    {"actionPrint", nullptr, QKeySequence::Print, Context::Keep},
    {"actionQuit", nullptr, QKeySequence::Quit, Context::Keep},
    {"actionRun", nullptr, QKeySequence::FullScreen, Context::Keep},

    {"actionOpenPage", "Ctrl+Return", NoKey, Context::Widget},
    {"actionDeselect", "Ctrl+Shift+A", NoKey, Context::Window},
    // Turning an item forward or back answers its keys wherever the focus is, as the menu does;
    // no text field uses them.
    {"actionForward", "Alt+.", NoKey, Context::Window},
    {"actionBack", "Alt+,", NoKey, Context::Window},
    {"actionCopy", nullptr, QKeySequence::Copy, Context::Widget},
    {"actionPaste", nullptr, QKeySequence::Paste, Context::Widget},
    {"actionDuplicate", nullptr, NoKey, Context::Widget},
    {"actionDelete", nullptr, NoKey, Context::Widget},

    {"actionAdd_page", nullptr, NoKey, Context::Window},
    {"actionAddGroup", nullptr, NoKey, Context::Window},
    {"actionCreateGroupFromSelection", "Ctrl+G", NoKey, Context::Widget},

    {"actionAction", "Alt+A", NoKey, Context::Window},
    {"actionCopy_style", "Ctrl+Shift+C", NoKey, Context::Keep},
    {"actionPaste_style", "Ctrl+Shift+V", NoKey, Context::Keep},

    {"actionLeft", "L", NoKey, Context::Keep},
    {"actionRight", "R", NoKey, Context::Keep},
    {"actionTop", "T", NoKey, Context::Keep},
    {"actionBottom", "B", NoKey, Context::Keep},
    {"actionHCenter", "H", NoKey, Context::Keep},
    {"actionVCenter", "V", NoKey, Context::Keep},
    {"actionResize_to_height", "E", NoKey, Context::Keep},
    {"actionResize_to_width", "W", NoKey, Context::Keep},
    {"actionFit_to_page_width", "Shift+W", NoKey, Context::Keep},
    {"actionFit_to_page_height", "Shift+E", NoKey, Context::Keep},

    {"actionPageLayoutRandom", "Alt+R", NoKey, Context::Window},
    {"actionRandom_resize", "Alt+Shift+R", NoKey, Context::Window},
    {"actionPageLayoutSymmetric", "Alt+S", NoKey, Context::Window},
    {"actionSymmetric_resize", "Alt+Shift+S", NoKey, Context::Window},
    {"actionPageLayoutTable1ToX", "Alt+V", NoKey, Context::Window},
    {"actionVertically_resize", "Alt+Shift+V", NoKey, Context::Window},
    {"actionPageLayoutTableXTo1", "Alt+H", NoKey, Context::Window},
    {"actionHorizontally_resize", "Alt+Shift+H", NoKey, Context::Window},
    // "Alt+H" and "Alt+V" already belong to the table layouts: one key on two window actions
    // would fire neither.
    {"actionDistribute_horizontally", "Ctrl+Alt+H", NoKey, Context::Window},
    {"actionDistribute_vertically", "Ctrl+Alt+V", NoKey, Context::Window},

    {"actionProject_tree", "Ctrl+T", NoKey, Context::Keep},
    {"actionActions", "Ctrl+E", NoKey, Context::Keep},
    {"actionCode", "Ctrl+J", NoKey, Context::Keep},
    {"actionSuspendActions", "Ctrl+Alt+E", NoKey, Context::Keep},

    {"actionFitToPage", "Ctrl+0", NoKey, Context::Keep},
    {"actionRealSize", "Ctrl+1", NoKey, Context::Keep},
    {"actionZoomIn", "Ctrl++", NoKey, Context::Keep},
    {"actionZoomOut", "Ctrl+-", NoKey, Context::Keep},
    {"actionSnapshot", "Alt+P", NoKey, Context::Keep},
};

enum class Tip { Text, TextAndShortcut };

// Links a widget to the action it mirrors. Both are object names, and the widget may be of any
// QWidget class, so buttons and check boxes share the table.
struct TooltipRow
{
    const char* widget;
    const char* action;
    Tip tip;
};

// Buttons that mirror an action show its text, alone or with its shortcut.
const TooltipRow tooltipRows[] = {
    {"commandLinkButtonItemDown", "actionForward", Tip::Text},
    {"commandLinkButtonItemUp", "actionBack", Tip::Text},
    {"commandLinkButtonDeleteItem", "actionDelete", Tip::Text},
    {"commandLinkAddPage", "actionAdd_page", Tip::Text},
    {"commandLinkAddGroup", "actionAddGroup", Tip::Text},

    {"pushButtonBlockGallery", "actionGallery", Tip::TextAndShortcut},
    {"pushButtonBlockVideo", "actionVideo", Tip::TextAndShortcut},
    {"pushButtonBlockText", "actionArticle", Tip::TextAndShortcut},
    {"pushButtonBlock3dModel", "action3d_model", Tip::TextAndShortcut},
    {"pushButtonBlockDragVideo", "actionAnimation", Tip::TextAndShortcut},
    {"pushButtonBlockSound", "actionAudio", Tip::TextAndShortcut},
    {"pushButtonBlockCamera", "actionCamera", Tip::TextAndShortcut},
    {"pushButtonBlockChart", "actionChart", Tip::TextAndShortcut},
    {"pushButtonBlockMap", "actionMap", Tip::TextAndShortcut},
    {"pushButtonBlockImgmap", "actionInteractive_image", Tip::TextAndShortcut},
    {"pushButtonBlockWeb", "actionWeb", Tip::TextAndShortcut},
    {"pushButtonBlockYoutube", "actionYouTube", Tip::TextAndShortcut},
    {"pushButtonBlockTable", "actionTable", Tip::TextAndShortcut},
    {"pushButtonBlockRecord", "actionRecord", Tip::TextAndShortcut},
    {"pushButtonBlockCalendar", "actionCalendar", Tip::TextAndShortcut},
    {"pushButtonBlockHttpRequest", "actionHttp", Tip::TextAndShortcut},
    {"pushButtonBlockPurchase", "actionPurchase", Tip::TextAndShortcut},

    {"buttonShowHideInspector", "actionInspector", Tip::TextAndShortcut},
    {"buttonShowHideTree", "actionProject_tree", Tip::TextAndShortcut},
    {"buttonOpenActions", "actionActions", Tip::TextAndShortcut},
    {"buttonOpenQml", "actionCode", Tip::TextAndShortcut},
    {"buttonPauseActions", "actionSuspendActions", Tip::TextAndShortcut},
    {"checkBoxFitScale", "actionFitToPage", Tip::TextAndShortcut},

    {"checkBoxShowBoundingBox", "actionShowBoundingBox", Tip::TextAndShortcut},
    {"checkBoxEnableSnap", "actionEnableSnap", Tip::TextAndShortcut},
    {"checkBoxHidePlaceHolder", "actionShowPlaceholder", Tip::TextAndShortcut},
    {"checkBoxSnapshot", "actionSnapshot", Tip::TextAndShortcut},
    {"checkBoxDeviceMokcup", "actionShowDevice", Tip::TextAndShortcut},
    {"checkBoxDarkmode", "actionDark_mode", Tip::TextAndShortcut},

    {"buttonDevicePortrait", "actionPortraitOrientation", Tip::Text},
    {"buttonDeviceLandscape", "actionLandscapeOrientation", Tip::Text},
};

} // namespace

// The window must not be null, and its actions and widgets must already exist, since only present
// children can be found. Tooltips are copies taken at this moment: if an action's text or shortcut
// changes later, they stay as they were until this runs again.
void CEditorShortcuts::apply(QWidget* window)
{
    for (const ShortcutRow& row : shortcutRows) {
        // The search goes through all levels of children and yields null when the name belongs to
        // something other than a QAction.
        auto* action = window->findChild<QAction*>(QLatin1String(row.action));
        if (!action) {
            qWarning("Shortcut table names a missing action: %s", row.action);
            continue;
        }
        // Either call replaces the keys the action had. "Ctrl+Shift+O" becomes a single shortcut,
        // while QKeySequence::New installs the platform's whole list. Portable text reads the same
        // on every platform; on macOS Qt maps its Ctrl to the Command key.
        if (row.keys)
            action->setShortcut(QKeySequence(QLatin1String(row.keys), QKeySequence::PortableText));
        else if (row.standardKey != NoKey)
            action->setShortcuts(row.standardKey);
        // With the widget context a key fires only while a widget the action was added to has the
        // focus, so such an action must also be added to the right widget.
        if (row.context == Context::Widget)
            action->setShortcutContext(Qt::WidgetShortcut);
        else if (row.context == Context::Window)
            action->setShortcutContext(Qt::WindowShortcut);
    }
    // Has to follow the loop above: actionCode gets Ctrl+J there, and the tooltip of buttonOpenQml
    // shows it here. Actions absent from the first table, such as actionGallery, show whatever
    // shortcut they already carry.
    for (const TooltipRow& row : tooltipRows) {
        auto* widget = window->findChild<QWidget*>(QLatin1String(row.widget));
        const auto* action = window->findChild<QAction*>(QLatin1String(row.action));
        // Either lookup may have failed, so the warning prints both names. An action listed in
        // both tables and missing from the window is reported by each loop.
        if (!widget || !action) {
            qWarning("Tooltip table names a missing widget or action: %s, %s", row.widget, row.action);
            continue;
        }
        widget->setToolTip(row.tip == Tip::Text ? action->text() : textAndShortcut(action));
    }
}

// Joins text and key with a space, so a Ctrl+J action ends in " Ctrl+J". shortcut() returns just
// the first key of the list, so further platform bindings don't appear, and the portable form
// spells out modifier names instead of using native symbols.
QString CEditorShortcuts::textAndShortcut(const QAction* action)
{
    return action->text() + QLatin1Char(' ') + action->shortcut().toString(QKeySequence::PortableText);
}
