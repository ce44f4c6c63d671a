/*
 * Builds the main window form once and compares it with tables of its objects, menus and menu
 * entries. The tables are used in two ways: row by row, to find and check what they list, and as
 * sets and counts, to notice what the form holds beyond them. The test slots share one window and
 * run in declaration order, so the checks of the fresh form come before laidOut, which shows and
 * resizes the window, and scaleSpinBox, which changes a value. A change to the form therefore
 * needs a matching change in the tables.
 */
#include "FormSetup.h"
#include "CIconProvider.h"
#include "CContentTreeView.h"
#include "CDnDWidget.h"
#include "IconMatch.h"
#include "ui_CEditor.h"

#include <QAction>
#include <QGridLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QtTest>

// The main window form checked against its design tables: every object with its
// class, parent and place, the menus entry by entry, the buttons' settings and the size rules.

namespace {

// Prefix for the icon names in the tables. It ends in a slash so that a name can be appended
// directly: "placer/2-x.svg" becomes ":/resources/designer/placer/2-x.svg", a path in Qt's
// resource system.
const QString R = QStringLiteral(":/resources/designer/");

// One row per object of the form. `container` is the layout, splitter or scroll area that
// places the object, `index` its place there (the column in a grid).
struct ObjectRow {
    // Object name to search for. Rows named "spacer" are the exception: a QSpacerItem is not a
    // QObject and has no name, so those rows are found through container and index instead.
    const char* name;
    // Compared as text with the name in the meta object, so the exact class is required: a
    // CDnDWidget would not pass for a plain QWidget.
    const char* className;
    // Name of the QObject parent, which is often not the container. A widget in a layout belongs
    // to the widget that owns the layout, while a nested layout belongs to the layout around it.
    const char* parent;
    // Empty for an object that no layout, splitter or scroll area places, such as the top layout
    // of a frame. The place checks are then skipped.
    const char* container;
    // Counts from 0 and includes spacers, because a layout counts them as items. It is -1 where
    // container is empty and is then not read.
    int index;
};

// Rows with the same container must together cover all its places, since objectTreeComplete
// compares their number with the container's count. For example, topToolbar has the places 0 to
// 14, so 15 rows name it, five of them spacers. A widget put in the middle of a layout shifts the
// index of the rows after it.
const ObjectRow kObjects[] = {
    {"centralwidget", "QWidget", "CEditor", "", -1},
    {"verticalLayout_10", "QVBoxLayout", "centralwidget", "", -1},
    {"destWidget", "QWidget", "centralwidget", "verticalLayout_10", 0},
    {"verticalLayout", "QVBoxLayout", "destWidget", "", -1},
    {"frame", "QFrame", "destWidget", "verticalLayout", 0},
    {"topToolbar", "QHBoxLayout", "frame", "", -1},
    {"gridLayout_8", "QGridLayout", "topToolbar", "topToolbar", 0},
    {"dndWidget", "CDnDWidget", "frame", "gridLayout_8", 0},
    {"spacer", "QSpacerItem", "", "topToolbar", 1},
    {"frameWidgetOne", "QFrame", "frame", "topToolbar", 2},
    {"horizontalLayout_3", "QHBoxLayout", "frameWidgetOne", "", -1},
    {"inspectorLayout_2", "QGridLayout", "horizontalLayout_3", "horizontalLayout_3", 0},
    {"buttonOpenWidgets", "QToolButton", "frameWidgetOne", "inspectorLayout_2", 0},
    {"frameWidgets", "QFrame", "frame", "topToolbar", 3},
    {"horizontalLayout_2", "QHBoxLayout", "frameWidgets", "", -1},
    {"gridLayout", "QGridLayout", "horizontalLayout_2", "horizontalLayout_2", 0},
    {"pushButtonBlockGallery", "QToolButton", "frameWidgets", "gridLayout", 0},
    {"pushButtonBlockVideo", "QToolButton", "frameWidgets", "gridLayout", 1},
    {"pushButtonBlockText", "QToolButton", "frameWidgets", "gridLayout", 2},
    {"pushButtonBlockPDF", "QToolButton", "frameWidgets", "gridLayout", 3},
    {"pushButtonBlockWeb", "QToolButton", "frameWidgets", "gridLayout", 4},
    {"pushButtonBlockImgmap", "QToolButton", "frameWidgets", "gridLayout", 5},
    {"pushButtonBlockSound", "QToolButton", "frameWidgets", "gridLayout", 6},
    {"pushButtonBlockDragVideo", "QToolButton", "frameWidgets", "gridLayout", 7},
    {"pushButtonBlockCamera", "QToolButton", "frameWidgets", "gridLayout", 8},
    {"pushButtonBlockYoutube", "QToolButton", "frameWidgets", "gridLayout", 9},
    {"pushButtonBlockMap", "QToolButton", "frameWidgets", "gridLayout", 10},
    {"pushButtonBlockChart", "QToolButton", "frameWidgets", "gridLayout", 11},
    {"pushButtonBlock3dModel", "QToolButton", "frameWidgets", "gridLayout", 12},
    {"pushButtonBlockCalendar", "QToolButton", "frameWidgets", "gridLayout", 13},
    {"pushButtonBlockTable", "QToolButton", "frameWidgets", "gridLayout", 14},
    {"pushButtonBlockForm", "QToolButton", "frameWidgets", "gridLayout", 15},
    {"pushButtonBlockRecord", "QToolButton", "frameWidgets", "gridLayout", 16},
    {"pushButtonBlockHttpRequest", "QToolButton", "frameWidgets", "gridLayout", 17},
    {"pushButtonBlockVar", "QToolButton", "frameWidgets", "gridLayout", 18},
    {"pushButtonBlockCustom", "QToolButton", "frameWidgets", "gridLayout", 19},
    {"pushButtonBlockPurchase", "QToolButton", "frameWidgets", "gridLayout", 20},
    {"spacer", "QSpacerItem", "", "topToolbar", 4},
    {"inspectorLayout_4", "QGridLayout", "topToolbar", "topToolbar", 5},
    {"horizontalLayout_6", "QHBoxLayout", "inspectorLayout_4", "inspectorLayout_4", 0},
    {"buttonPauseActions", "QToolButton", "frame", "horizontalLayout_6", 0},
    {"buttonOpenActions", "QToolButton", "frame", "horizontalLayout_6", 1},
    {"spacer", "QSpacerItem", "", "topToolbar", 6},
    {"frame_4", "QFrame", "frame", "topToolbar", 7},
    {"horizontalLayout_9", "QHBoxLayout", "frame_4", "", -1},
    {"buttonOpenQml", "QToolButton", "frame_4", "horizontalLayout_9", 0},
    {"frameToolbarUserCode", "QFrame", "frame", "topToolbar", 8},
    {"horizontalLayout_8", "QHBoxLayout", "frameToolbarUserCode", "", -1},
    {"spacer", "QSpacerItem", "", "topToolbar", 9},
    {"verticalLayout_9", "QVBoxLayout", "topToolbar", "topToolbar", 10},
    {"buttonPreview", "QToolButton", "frame", "verticalLayout_9", 0},
    {"progressBarPreview", "QProgressBar", "frame", "verticalLayout_9", 1},
    {"gridLayout_6", "QGridLayout", "topToolbar", "topToolbar", 11},
    {"spacer", "QSpacerItem", "", "topToolbar", 12},
    {"buttonShowHideTree", "QToolButton", "frame", "topToolbar", 13},
    {"buttonShowHideInspector", "QToolButton", "frame", "topToolbar", 14},
    {"splitter", "QSplitter", "destWidget", "verticalLayout", 1},
    {"frameNavigation", "QFrame", "splitter", "splitter", 0},
    {"verticalLayout_8", "QVBoxLayout", "frameNavigation", "", -1},
    {"frame_2", "QFrame", "frameNavigation", "verticalLayout_8", 0},
    {"verticalLayout_2", "QVBoxLayout", "frame_2", "", -1},
    {"pushButtonProject", "QPushButton", "frame_2", "verticalLayout_2", 0},
    {"contentsTree", "CContentTreeView", "frame_2", "verticalLayout_2", 1},
    {"horizontalLayout_11", "QHBoxLayout", "verticalLayout_8", "verticalLayout_8", 1},
    {"commandLinkAddPage", "QToolButton", "frameNavigation", "horizontalLayout_11", 0},
    {"commandLinkAddGroup", "QToolButton", "frameNavigation", "horizontalLayout_11", 1},
    {"commandLinkButtonItemUp", "QToolButton", "frameNavigation", "horizontalLayout_11", 2},
    {"commandLinkButtonItemDown", "QToolButton", "frameNavigation", "horizontalLayout_11", 3},
    {"commandLinkButtonDeleteItem", "QToolButton", "frameNavigation", "horizontalLayout_11", 4},
    {"spacer", "QSpacerItem", "", "horizontalLayout_11", 5},
    {"presentationFrame", "QFrame", "splitter", "splitter", 1},
    {"verticalLayout_6", "QVBoxLayout", "presentationFrame", "", -1},
    {"splitterActions", "QSplitter", "presentationFrame", "verticalLayout_6", 0},
    {"frameCentral", "QFrame", "splitterActions", "splitterActions", 0},
    {"verticalLayout_4", "QVBoxLayout", "frameCentral", "", -1},
    {"scrollAreaQuick", "QScrollArea", "frameCentral", "verticalLayout_4", 0},
    {"scrollAreaWidgetQuick", "QWidget", "qt_scrollarea_viewport", "scrollAreaQuick", 0},
    {"gridLayout_2", "QGridLayout", "scrollAreaWidgetQuick", "", -1},
    {"frameStatus", "QFrame", "frameCentral", "verticalLayout_4", 1},
    {"horizontalLayout", "QHBoxLayout", "frameStatus", "", -1},
    {"buttonQmlExpand", "QToolButton", "frameStatus", "horizontalLayout", 0},
    {"frameQmlEditor", "QFrame", "frameStatus", "horizontalLayout", 1},
    {"horizontalLayout_7", "QHBoxLayout", "frameQmlEditor", "", -1},
    {"buttonQmlNew", "QToolButton", "frameQmlEditor", "horizontalLayout_7", 0},
    {"buttonQmlRun", "QToolButton", "frameQmlEditor", "horizontalLayout_7", 1},
    {"buttonQmlClearLog", "QToolButton", "frameQmlEditor", "horizontalLayout_7", 2},
    {"buttonQmlDelete", "QToolButton", "frameQmlEditor", "horizontalLayout_7", 3},
    {"frameActionsTable", "QFrame", "frameStatus", "horizontalLayout", 2},
    {"horizontalLayout_4", "QHBoxLayout", "frameActionsTable", "", -1},
    {"buttonActionsAdd", "QToolButton", "frameActionsTable", "horizontalLayout_4", 0},
    {"buttonActionsDuplicate", "QToolButton", "frameActionsTable", "horizontalLayout_4", 1},
    {"buttonActionsDelete", "QToolButton", "frameActionsTable", "horizontalLayout_4", 2},
    {"buttonActionRun", "QToolButton", "frameActionsTable", "horizontalLayout_4", 3},
    {"copyScriptCode", "QToolButton", "frameActionsTable", "horizontalLayout_4", 4},
    {"checkBoxActionShowAll", "QToolButton", "frameActionsTable", "horizontalLayout_4", 5},
    {"labelActionRunStatus", "QLabel", "frameActionsTable", "horizontalLayout_4", 6},
    {"spacer", "QSpacerItem", "", "horizontalLayout_4", 7},
    {"spacer", "QSpacerItem", "", "horizontalLayout", 3},
    {"errorStatus", "QLabel", "frameStatus", "horizontalLayout", 4},
    {"fixErrorButton", "QPushButton", "frameStatus", "horizontalLayout", 5},
    {"checkBoxSnapshot", "QToolButton", "frameStatus", "horizontalLayout", 6},
    {"checkBoxDarkmode", "QToolButton", "frameStatus", "horizontalLayout", 7},
    {"checkBoxDeviceMokcup", "QToolButton", "frameStatus", "horizontalLayout", 8},
    {"checkBoxHidePlaceHolder", "QToolButton", "frameStatus", "horizontalLayout", 9},
    {"checkBoxShowBoundingBox", "QToolButton", "frameStatus", "horizontalLayout", 10},
    {"checkBoxEnableSnap", "QToolButton", "frameStatus", "horizontalLayout", 11},
    {"line", "QFrame", "frameStatus", "horizontalLayout", 12},
    {"buttonDevicePortrait", "QToolButton", "frameStatus", "horizontalLayout", 13},
    {"buttonDeviceLandscape", "QToolButton", "frameStatus", "horizontalLayout", 14},
    {"buttonDevicePreview", "QToolButton", "frameStatus", "horizontalLayout", 15},
    {"buttonDeviceOs", "QToolButton", "frameStatus", "horizontalLayout", 16},
    {"spinBoxScale", "QSpinBox", "frameStatus", "horizontalLayout", 17},
    {"checkBoxFitScale", "QToolButton", "frameStatus", "horizontalLayout", 18},
    {"frameActionsEditor", "QFrame", "splitterActions", "splitterActions", 1},
    {"verticalLayout_5", "QVBoxLayout", "frameActionsEditor", "", -1},
    {"frameInspector", "QFrame", "splitter", "splitter", 2},
    {"verticalLayout_3", "QVBoxLayout", "frameInspector", "", -1},
    {"menuBar", "QMenuBar", "CEditor", "", -1},
};

// The menus: parent, title and icon.
struct MenuRow {
    // Object name of the QMenu, also used as the test row's tag.
    const char* name;
    // Name of the menu or menu bar that owns this one. It goes into the parent column of
    // objectTree.
    const char* parent;
    // Compared with the menu's title in menuTitlesAndBar.
    const char* title;
    // Path below R, or empty when the menu must have a null icon.
    const char* icon;
};

// A submenu also has an Entry in its parent's list below, which fixes its position. Title changes
// have to be made in both tables, because menus and menuTitlesAndBar each compare their own copy.
const MenuRow kMenus[] = {
    {"menu_File", "menuBar", "File", ""},
    {"menuExport", "menu_File", "Export", ""},
    {"menuPreview", "menu_File", "Run", ""},
    {"menu_Edit", "menuBar", "Edit", ""},
    {"menuPreferences", "menu_Edit", "Editor preferences", ""},
    {"menuWindowsVideoBackend", "menuPreferences", "Windows video backend", ""},
    {"menu_Help", "menuBar", "Help", ""},
    {"menuView", "menuBar", "View", ""},
    {"menuOrientation", "menuView", "Orientation", ""},
    {"menuDevice", "menuView", "Preview Device", ""},
    {"menuFormat", "menuBar", "Format", ""},
    {"menuUsers_style", "menuFormat", "User style", ""},
    {"menuAlign", "menuBar", "Align", ""},
    {"menuArrange", "menuBar", "Arrange", ""},
    {"menuVertically_by", "menuArrange", "Vertically by", "placer/2-x.svg"},
    {"menuHorizontally_by", "menuArrange", "Horizontally by", "placer/x-2.svg"},
    {"menuInsert", "menuBar", "Insert", ""},
    {"menuWidgets", "menuInsert", "Widgets", "blocks/model3d.svg"},
    {"menuCustom", "menuWidgets", "Component", "blockstree12/component.svg"},
    {"menuVariables", "menuWidgets", "Variables", "blockstree/vars.svg"},
    {"menuControls", "menuWidgets", "Controls", "blockstree12/controls.svg"},
    {"menuPDF", "menuWidgets", "PDF", "blockstree12/pdfviewer.svg"},
};

// A menu entry: an action, a submenu (its name, title and icon) or a separator ("-").
// check: 0 plain, 1 checkable, 2 checkable and checked; iconText and toolTip null when the
// form sets neither.
struct Entry {
    // The prefix selects the checks: "action" names are looked up as QAction objects, "menu" names
    // are followed to their submenu, and "-" stands for a separator.
    const char* name;
    // For an action this is the full text, ellipsis included; for a submenu it is the title.
    const char* text;
    // Path below R, or empty for an action that must have no icon.
    const char* icon;
    // Read as two conditions, check > 0 for checkable and check == 2 for checked. actionUpdates
    // with 2 must be both, actionConvert with 1 must be checkable but off.
    int check;
    // Null skips the comparison, since QAction then derives the icon text from its text and there
    // is no set value to check.
    const char* iconText;
    // Compared only when iconText is given, so the two are filled in together.
    const char* toolTip;
};

// Entries stand in menu order, and position i in a list is compared with action i of the menu.
// Separators take a position too, even at the end: menuDevice expects two actions, one entry and
// one separator. The empty list of menuCustom is a check as well, as it demands a menu without any
// actions.
const QList<QPair<const char*, QList<Entry>>> kMenuEntries = {
    {"menu_File", {
        {"actionNew", "New", "", 0, "New", "New"},
        {"actionOpen", "Open...", "", 0, "Open", "Open"},
        {"actionImport", "Import...", "", 0, "Import", "Import"},
        {"actionTemplates", "Templates...", "", 0, "Templates", "Templates"},
        {"actionSave", "Save", "", 0, "Save", "Save"},
        {"actionSaveAs", "Save as", "", 0, "Save as", "Save as"},
        {"-", "", "", 0, nullptr, nullptr},
        {"menuExport", "Export", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"menuPreview", "Run", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionPrint", "Print", "", 0, "Print", "Print"},
        {"actionSnapshot", "Snapshot", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionQuit", "Quit", "", 0, "Quit", "Quit"},
    }},
    {"menuExport", {
        {"actionExport_to_mobile", "Export to Mobile", "", 0, "Export to Mobile", "Export to Mobile"},
        {"actionExport_to_windows", "Export to Windows", "", 0, "Export to Windows", "Export to Windows"},
        {"actionExport_to_mac", "Export to Mac", "", 0, "Export to Mac", "Export to Mac"},
    }},
    {"menuPreview", {
        {"actionRun", "Preview", "monitor.svg", 0, "Preview", "Preview"},
        {"actionAddDevice", "Add device...", "editor_plus.svg", 0, nullptr, nullptr},
    }},
    {"menu_Edit", {
        {"actionUndo", "Undo", "", 0, "Undo", "Undo"},
        {"actionRedo", "Redo", "", 0, "Redo", "Redo"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionOpenPage", "Open page", "", 0, "Open page", "Open page"},
        {"actionDeselect", "Deselect", "", 0, "Deselect", "Deselect"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionForward", "Turn forward", "", 0, "Turn forward", "Turn forward"},
        {"actionBack", "Turn back", "", 0, "Turn back", "Turn back"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionCopy", "Copy", "", 0, "Copy", "Copy"},
        {"actionPaste", "Paste", "", 0, "Paste", "Paste"},
        {"actionDuplicate", "Duplicate", "", 0, "Duplicate", "Duplicate"},
        {"actionDelete", "Delete", "", 0, "Delete", "Delete"},
        {"-", "", "", 0, nullptr, nullptr},
        {"menuPreferences", "Editor preferences", "", 0, nullptr, nullptr},
    }},
    {"menuPreferences", {
        {"actionConvert", "Video Format Compatibility", "", 1, "Video Format Compatibility", "Video Format Compatibility"},
        {"menuWindowsVideoBackend", "Windows video backend", "", 0, nullptr, nullptr},
        {"actionUpdates", "Check for updates", "", 2, "Check for updates", "Check for updates"},
        {"actionMobile_compatible", "Mobile compatible", "", 1, nullptr, nullptr},
        {"actionFix_fast_render", "Single thread render", "", 1, "Single thread render", "Single thread render"},
        {"actionReset_settings", "Reset settings", "", 0, "Reset settings", "Reset settings"},
    }},
    {"menuWindowsVideoBackend", {
        {"actionVideoWmf", "Microsoft Media Foundation", "", 2, nullptr, nullptr},
        {"actionVideoDirectshow", "Direct Show", "", 1, nullptr, nullptr},
        {"actionVideoDXVA", "Hardware DXVA (beta)", "", 1, nullptr, nullptr},
        {"actionVideoD3D11", "Hardware D3D11 (beta)", "", 1, nullptr, nullptr},
    }},
    {"menuInsert", {
        {"actionSelect", "Select file", "tree/plus-box.svg", 0, "Select file", "Select file"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionAdd_page", "Add page", "tree/file-plus.svg", 0, "Add page", "Add page"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionAddGroup", "Add group", "tree/folder-plus.svg", 0, "Add group", "Add group"},
        {"actionCreateGroupFromSelection", "Group selected items", "tree/folder-upload.svg", 0, "Group selected items", "Group selected items"},
        {"-", "", "", 0, nullptr, nullptr},
        {"menuWidgets", "Widgets", "blocks/model3d.svg", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionAction", "Action", "", 0, nullptr, nullptr},
    }},
    {"menuWidgets", {
        {"actionGallery", "Image", "blocks/gallery.svg", 0, "Image", "Image"},
        {"actionVideo", "Video", "blocks/video.svg", 0, "Video", "Video"},
        {"actionArticle", "Text", "blocks/article.svg", 0, "Text", "Text"},
        {"menuPDF", "PDF", "blockstree12/pdfviewer.svg", 0, nullptr, nullptr},
        {"actionWeb", "Web", "blocks/web.svg", 0, "Web", "Web"},
        {"actionInteractive_image", "Diorama", "blocks/diorama.svg", 0, "Diorama", "Diorama"},
        {"actionAudio", "Audio", "blocks/audio.svg", 0, "Audio", "Audio"},
        {"actionAnimation", "Animation", "blocks/animation.svg", 0, "Animation", "Animation"},
        {"actionCamera", "Camera", "blocks/camera.svg", 0, "Camera", "Camera"},
        {"actionYouTube", "YouTube", "blocks/youtube.svg", 0, "YouTube", "YouTube"},
        {"actionMap", "Map", "blocks/map.svg", 0, "Map", "Map"},
        {"actionChart", "Chart", "blocks/charts.svg", 0, "Chart", "Chart"},
        {"action3d_model", "3d model", "blocks/model3d.svg", 0, "3d model", "3d model"},
        {"actionCalendar", "Calendar", "blocks/calendar.svg", 0, "Calendar", "Calendar"},
        {"actionTable", "Table", "blocks/table.svg", 0, "Table", "Table"},
        {"menuControls", "Controls", "blockstree12/controls.svg", 0, nullptr, nullptr},
        {"actionRecord", "Record", "blockstree12/record.svg", 0, nullptr, nullptr},
        {"actionHttp", "Http", "blockstree/httprequest.svg", 0, nullptr, nullptr},
        {"menuVariables", "Variables", "blockstree/vars.svg", 0, nullptr, nullptr},
        {"menuCustom", "Component", "blockstree12/component.svg", 0, nullptr, nullptr},
        {"actionPurchase", "Purchase", "blockstree/purchase.svg", 0, nullptr, nullptr},
    }},
    {"menuPDF", {
        {"actionPdf_Viewer", "Pdf Viewer", "", 0, nullptr, nullptr},
        {"actionConvert_to_images", "Convert to images", "", 0, nullptr, nullptr},
    }},
    {"menuControls", {
        {"actionButton", "Button", "", 0, nullptr, nullptr},
        {"actionSlider", "Slider", "", 0, nullptr, nullptr},
        {"actionTextArea", "Text area", "", 0, nullptr, nullptr},
        {"actionTextField", "Text field", "", 0, nullptr, nullptr},
        {"actionTumbler", "Tumbler", "", 0, nullptr, nullptr},
        {"actionImageButton", "ImageButton", "", 0, nullptr, nullptr},
        {"actionSwitch", "Switch", "", 0, nullptr, nullptr},
        {"actionDial", "Dial", "", 0, nullptr, nullptr},
        {"actionListView", "Listview", "", 0, nullptr, nullptr},
        {"actionMessageBox", "Message box", "", 0, nullptr, nullptr},
    }},
    {"menuVariables", {
        {"actionString", "String", "blockstree12/string.svg", 0, nullptr, nullptr},
        {"actionNumber", "Number", "blockstree12/number.svg", 0, nullptr, nullptr},
        {"actionBoolean", "Boolean", "blockstree12/boolean.svg", 0, nullptr, nullptr},
        {"actionDate", "Date", "blockstree12/date.svg", 0, nullptr, nullptr},
        {"actionArray", "Array", "blockstree12/array.svg", 0, nullptr, nullptr},
        {"actionTimer", "Timer", "blockstree12/timer.svg", 0, nullptr, nullptr},
    }},
    {"menuFormat", {
        {"actionCopy_style", "Copy style", "", 0, "Copy style", "Copy style"},
        {"actionPaste_style", "Paste style", "", 0, "Paste style", "Paste style"},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionApply_current_style_to_page", "Apply current style to page", "", 0, "Apply current style to page", "Apply current style to page"},
        {"actionApply_current_style_to_presentation", "Apply current style to project", "", 0, "Apply current style to project", "<html><head/><body><p>Apply current style to project</p></body></html>"},
        {"actionSet_style_as_default", "Set style as default", "", 0, "Set style as default", "Set style as default"},
        {"actionClear_default_style", "Clear default style", "", 0, "Clear default style", "Clear default style"},
        {"menuUsers_style", "User style", "", 0, nullptr, nullptr},
    }},
    {"menuUsers_style", {
        {"actionNew_style", "Create from Selection", "", 0, "Create from Selection", "Create from Selection"},
        {"-", "", "", 0, nullptr, nullptr},
    }},
    {"menuAlign", {
        {"actionLeft", "Left", "align/format-horizontal-align-left.svg", 0, nullptr, nullptr},
        {"actionHCenter", "Center horizontally", "align/format-horizontal-align-center.svg", 0, nullptr, nullptr},
        {"actionRight", "Right", "align/format-horizontal-align-right.svg", 0, nullptr, nullptr},
        {"actionTop", "Top", "align/format-vertical-align-top.svg", 0, nullptr, nullptr},
        {"actionVCenter", "Center vertically", "align/format-vertical-align-center.svg", 0, nullptr, nullptr},
        {"actionBottom", "Bottom", "align/format-vertical-align-bottom.svg", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionResize_to_width", "Resize to width", "align/swap-horizontal.svg", 0, nullptr, nullptr},
        {"actionResize_to_height", "Resize to height", "align/swap-vertical.svg", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionFit_to_page_width", "Fit to page width", "align/swap-horizontal-page.svg", 0, nullptr, nullptr},
        {"actionFit_to_page_height", "Fit to page height", "align/swap-vertical-page.svg", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
    }},
    {"menuArrange", {
        {"actionPageLayoutRandom", "Random", "placer/random.svg", 0, "Random", "Random"},
        {"actionRandom_resize", "Random resize", "placer/random.svg", 0, nullptr, nullptr},
        {"actionPageLayoutSymmetric", "Symmetric", "placer/symmetric.svg", 0, "Symmetric", "Symmetric"},
        {"actionSymmetric_resize", "Symmetric resize", "placer/symmetric.svg", 0, nullptr, nullptr},
        {"actionPageLayoutTable1ToX", "Vertically", "placer/1-x.svg", 0, "Vertically", "Vertically"},
        {"actionVertically_resize", "Vertically resize", "placer/1-x.svg", 0, nullptr, nullptr},
        {"menuVertically_by", "Vertically by", "placer/2-x.svg", 0, nullptr, nullptr},
        {"actionPageLayoutTableXTo1", "Horizontally", "placer/x-1.svg", 0, "Horizontally", "Horizontally"},
        {"actionHorizontally_resize", "Horizontally resize", "placer/x-1.svg", 0, nullptr, nullptr},
        {"menuHorizontally_by", "Horizontally by", "placer/x-2.svg", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionDistribute_horizontally", "Distribute horizontally", "align/dots-horizontal.svg", 0, nullptr, nullptr},
        {"actionDistribute_vertically", "Distribute vertically", "align/dots-vertical.svg", 0, nullptr, nullptr},
    }},
    {"menuView", {
        {"menuOrientation", "Orientation", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionProject_tree", "Project tree", "", 2, "Project tree", "Project tree"},
        {"actionInspector", "Inspector", "", 2, "Inspector", "Inspector"},
        {"actionActions", "Actions editor", "", 1, "Actions", "Actions"},
        {"actionSuspendActions", "Suspend actions", "", 1, "Suspend actions", "Suspend actions"},
        {"actionCode", "Code editor", "", 1, nullptr, nullptr},
        {"actionShowUndoActions", "Undo stack", "", 1, "Undo stack", "Undo stack"},
        {"-", "", "", 0, nullptr, nullptr},
        {"menuDevice", "Preview Device", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionFitToPage", "Fit to page", "", 0, "Fit to page", "Fit to page"},
        {"actionRealSize", "Real size", "", 0, "Real size", "Real size"},
        {"actionZoomIn", "Zoom In", "", 0, nullptr, nullptr},
        {"actionZoomOut", "Zoom Out", "", 0, nullptr, nullptr},
        {"-", "", "", 0, nullptr, nullptr},
        {"actionShowPlaceholder", "Show placeholder", "", 1, "Show placeholder", "Show placeholder"},
        {"actionShowBoundingBox", "Show bounding box", "", 1, "Show bounding box", "Show bounding box"},
        {"actionShowDevice", "Show device", "", 1, nullptr, nullptr},
        {"actionDark_mode", "Dark mode", "", 1, nullptr, nullptr},
        {"actionEnableSnap", "Enable snap", "", 1, nullptr, nullptr},
    }},
    {"menuOrientation", {
        {"actionPortraitOrientation", "Portrait mode", "device_portrait.svg", 1, "Portrait mode", "Portrait mode"},
        {"actionLandscapeOrientation", "Landscape mode", "device_landscape.svg", 1, "Landscape mode", "Landscape mode"},
    }},
    {"menuDevice", {
        {"actionDefault_ratio", "Default ratio", "", 1, "Default ratio", "Default ratio"},
        {"-", "", "", 0, nullptr, nullptr},
    }},
    {"menu_Help", {
        {"actionAbout", "About Quillora", "", 0, "About Quillora", "About Quillora"},
        {"actionTollivane_Help", "Quillora Help", "", 0, "Quillora Help", "Quillora Help"},
        {"actionTutorials", "Tutorials", "", 0, "Tutorials", "Tutorials"},
        {"actionService_and_Support", "Service and Support", "", 0, "Service and Support", "Service and Support"},
    }},
    {"menuVertically_by", {
        {"actionVBy2", "2", "", 0, nullptr, nullptr},
        {"actionVBy3", "3", "", 0, nullptr, nullptr},
        {"actionVBy4", "4", "", 0, nullptr, nullptr},
        {"actionVBy5", "5", "", 0, nullptr, nullptr},
        {"actionVBy6", "6", "", 0, nullptr, nullptr},
        {"actionVBy7", "7", "", 0, nullptr, nullptr},
        {"actionVBy8", "8", "", 0, nullptr, nullptr},
        {"actionVBy9", "9", "", 0, nullptr, nullptr},
    }},
    {"menuHorizontally_by", {
        {"actionHBy2", "2", "", 0, nullptr, nullptr},
        {"actionHBy3", "3", "", 0, nullptr, nullptr},
        {"actionHBy4", "4", "", 0, nullptr, nullptr},
        {"actionHBy5", "5", "", 0, nullptr, nullptr},
        {"actionHBy6", "6", "", 0, nullptr, nullptr},
        {"actionHBy7", "7", "", 0, nullptr, nullptr},
        {"actionHBy8", "8", "", 0, nullptr, nullptr},
        {"actionHBy9", "9", "", 0, nullptr, nullptr},
    }},
    {"menuCustom", {
    }},
};

using IconMatch::sameIcon;

} // namespace

// QtTest calls initTestCase first and cleanupTestCase last, and runs the other slots in the order
// they are declared here. A slot with a partner ending in _data runs once for each row that
// partner adds. A failed QVERIFY or QCOMPARE leaves the slot at once, so later checks for that row
// do not run.
class TestEditorForm : public QObject
{
    Q_OBJECT

private:
    // Owns the whole form through QObject parentage. It is created in initTestCase and shared by
    // all the tests, so a test that changes it affects the ones after it.
    QMainWindow* m_window = nullptr;
    // Gives direct access to the form's objects. Its pointers refer to children of m_window and
    // must not be used once the window is deleted.
    Ui::CEditor m_ui;

    // The object of that name in the form; the drop zone's own form is not searched.
    QObject* find(const QString& name) const
    {
        // findChildren looks only below the window, so the window itself has to be answered for
        // separately. The "window" row of sizeRules depends on this.
        if (name == QLatin1String("CEditor"))
            return m_window;
        // Searching for QObject rather than QWidget also finds layouts and actions, which the
        // tables list next to the widgets.
        const QList<QObject*> found = m_window->findChildren<QObject*>(name);
        for (QObject* object : found) {
            // The first match outside the drop zone wins. This keeps an object of the same name
            // inside CDnDWidget from being taken for the form's own.
            if (!insideDropZone(object))
                return object;
        }
        // Callers rely on null for an unknown name: they either report it with QVERIFY or pass it
        // to qobject_cast, which returns null for null.
        return nullptr;
    }

    // Tells whether some ancestor is a CDnDWidget.
    static bool insideDropZone(const QObject* object)
    {
        // The walk starts at the parent, so the drop zone widget itself does not count as inside.
        // That is why dndWidget can still be found and listed in kObjects.
        for (QObject* ancestor = object->parent(); ancestor; ancestor = ancestor->parent()) {
            if (qobject_cast<CDnDWidget*>(ancestor))
                return true;
        }
        return false;
    }

private slots:
    // Builds the form a single time for all the tests. The window is not shown here, so the checks
    // before laidOut see the form as it was set up, not as a layout pass left it.
    void initTestCase()
    {
        // Comes before the form is built, because icon paths starting with ":/" can be read only
        // when the resources behind them are registered.
        CIconProvider::ensureResources();
        m_window = new QMainWindow;
        // Fills m_window with the form's objects and m_ui with the pointers to them.
        FormSetup::setUp(m_ui, m_window);
    }

    // Deleting the window deletes its children too, so the objects in m_ui need no cleanup of
    // their own.
    void cleanupTestCase() { delete m_window; }

    // Turns the three tables into one list of rows, so that objects, menus and actions all go
    // through the same check of class and parent.
    void objectTree_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("container");
        QTest::addColumn<int>("index");
        // Numbers the spacer rows, which share one name, so that a failure can be traced to its
        // row. The tags run from "spacer 1" in topToolbar to "spacer 8" in horizontalLayout, in
        // table order.
        int spacer = 0;
        for (const ObjectRow& row : kObjects) {
            const QString tag = QString::fromLatin1(row.name) == QLatin1String("spacer")
                                    ? QStringLiteral("spacer %1").arg(++spacer)
                                    : QString::fromLatin1(row.name);
            // The values must follow the order of the addColumn calls. QtTest stores the const
            // char* fields as QString, which is the type the columns declare.
            QTest::newRow(qPrintable(tag)) << row.name << row.className << row.parent << row.container << row.index;
        }
        // Menus are placed by a menu or the menu bar and not by a layout, so their container is
        // empty and only class and parent are checked.
        for (const MenuRow& row : kMenus)
            QTest::newRow(row.name) << row.name << "QMenu" << row.parent << "" << -1;
        // The actions are taken from the menu entries but expect the window as parent, because a
        // menu shows actions without owning them.
        for (const auto& menu : kMenuEntries) {
            for (const Entry& entry : menu.second) {
                // Leaves out separators, which have no name to look up, and submenus, which
                // already got their rows from kMenus.
                if (QByteArray(entry.name).startsWith("action"))
                    QTest::newRow(entry.name) << entry.name << "QAction" << "CEditor" << "" << -1;
            }
        }
        // This action is in none of the menus, so no table supplies it and it gets a row by hand.
        // objectTreeComplete and menuTitlesAndBar treat it separately as well.
        QTest::newRow("actionPaste_into") << "actionPaste_into" << "QAction" << "CEditor" << "" << -1;
    }

    // Checks one row in two steps: first the object's class and parent, then its place in the
    // container. The kind of container decides how index is read.
    void objectTree()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QString, container);
        QFETCH(int, index);
        // An empty container gives null, and so does a wrong name. The next check tells the two
        // apart, so a misspelled container fails instead of skipping the place checks.
        QObject* place = container.isEmpty() ? nullptr : find(container);
        QVERIFY2(container.isEmpty() || place, qPrintable(container));

        // Spacers are handled first and on their own, as they can be reached only through the
        // layout that holds them and have no class name or parent to compare.
        if (className == QLatin1String("QSpacerItem")) {
            auto* layout = qobject_cast<QLayout*>(place);
            QVERIFY(layout);
            // itemAt returns null past the end, so the range is checked before the item is used.
            QVERIFY(index < layout->count());
            // spacerItem returns null when the item at this place is a widget or a nested layout,
            // which the next line reports.
            QSpacerItem* spacer = layout->itemAt(index)->spacerItem();
            QVERIFY(spacer);
            // The spacers of the form share these settings: a hint of 40 by 20, stretching
            // sideways but not in height. They are what pushes the button groups of a row apart.
            QCOMPARE(spacer->sizeHint(), QSize(40, 20));
            QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
            return;
        }

        QObject* object = find(name);
        QVERIFY2(object, qPrintable(name));
        // The meta object gives the real class at run time, so a widget created as a base class of
        // the listed one is noticed.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        QVERIFY(object->parent());
        // Rows with the parent "CEditor" compare the window's own object name, so they also depend
        // on the setup naming the window.
        QCOMPARE(object->parent()->objectName(), parent);
        // Without a container the index is -1 and there is nothing more to compare.
        if (!place)
            return;
        // The grid has to be tested before the general layout, because a QGridLayout is also a
        // QLayout. In the other branch index would be taken for the item's position in the list
        // instead of its column.
        if (auto* grid = qobject_cast<QGridLayout*>(place)) {
            // The item's list position depends on the order of adding, so it is searched for first
            // and then translated into a cell. It stays -1 if the grid does not hold the object.
            int at = -1;
            for (int i = 0; i < grid->count(); ++i) {
                // An item holds either a widget or a nested layout. The accessor that does not fit
                // returns null, which cannot equal object here.
                QLayoutItem* item = grid->itemAt(i);
                if (item->widget() == object || item->layout() == object)
                    at = i;
            }
            QVERIFY(at >= 0);
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
            // The form's grids are single rows, so index stands for the column alone:
            // pushButtonBlockWeb must be at row 0, column 4.
            QCOMPARE(row, 0);
            QCOMPARE(column, index);
        } else if (auto* layout = qobject_cast<QLayout*>(place)) {
            // Guards the itemAt call below, which would return null for an index past the end.
            QVERIFY(index < layout->count());
            QLayoutItem* item = layout->itemAt(index);
            QVERIFY(item->widget() == object || item->layout() == object);
        } else if (auto* splitter = qobject_cast<QSplitter*>(place)) {
            // Splitter panes are counted from 0 and the handles between them are not included. An
            // object that is not a pane gives -1 and fails.
            QCOMPARE(splitter->indexOf(qobject_cast<QWidget*>(object)), index);
        } else if (auto* area = qobject_cast<QScrollArea*>(place)) {
            // A scroll area holds a single widget, so index plays no part. The widget's parent is
            // the area's viewport, which is why the row of scrollAreaWidgetQuick names
            // "qt_scrollarea_viewport" as parent.
            QCOMPARE(area->widget(), object);
        } else {
            // A new kind of container needs its own branch above; until then its rows fail here
            // instead of passing unchecked.
            QFAIL("unknown container");
        }
    }

    // Nothing more than the rows: every named object is listed and every place is filled.
    void objectTreeComplete()
    {
        // Names the tables allow. The sets compare names, while placed compares how many items
        // each container has.
        QSet<QString> expected;
        QHash<QString, int> placed;
        for (const ObjectRow& row : kObjects) {
            // A spacer adds no name, but it still counts as a place below, since the layout counts
            // it too.
            if (QString::fromLatin1(row.className) != QLatin1String("QSpacerItem"))
                expected << QString::fromLatin1(row.name);
            // Adds one for each row that names the container. operator[] starts a new key at 0, so
            // the 19 rows of horizontalLayout end up as the value 19.
            if (*row.container)
                ++placed[QString::fromLatin1(row.container)];
        }
        for (const MenuRow& row : kMenus)
            expected << QString::fromLatin1(row.name);
        for (const auto& menu : kMenuEntries) {
            for (const Entry& entry : menu.second) {
                if (QByteArray(entry.name).startsWith("action"))
                    expected << QString::fromLatin1(entry.name);
            }
        }
        // Added by hand for the same reason as in objectTree_data: no menu entry mentions it.
        expected << QStringLiteral("actionPaste_into");

        QSet<QString> actual;
        // The search is recursive and without a name filter, so it returns everything below the
        // window, including parts that Qt's widgets create for themselves.
        const QList<QObject*> all = m_window->findChildren<QObject*>();
        for (QObject* object : all) {
            // An object without a name cannot be matched to a row and is passed over. If it sits
            // in a listed layout, the counts below still notice it.
            const QString name = object->objectName();
            // Widgets name their own parts "qt_..."; the drop zone's own form is its business.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.startsWith(QLatin1Char('_')))
                continue;
            if (!insideDropZone(object))
                actual << name;
        }
        // Objects in the form but not in the tables. The names are joined into one string so that
        // a failure prints them.
        QCOMPARE(QStringList((QSet<QString>(actual) - expected).values()).join(QLatin1Char(' ')), QString());
        // The other direction: names from the tables that the form does not have.
        QCOMPARE(QStringList((expected - actual).values()), QStringList());

        // Finds items beyond the listed ones, such as an extra spacer, which the comparison of
        // names cannot see. Scroll areas match neither branch, and their widget is checked in
        // objectTree.
        for (auto it = placed.constBegin(); it != placed.constEnd(); ++it) {
            QObject* place = find(it.key());
            if (auto* layout = qobject_cast<QLayout*>(place))
                QCOMPARE(layout->count(), it.value());
            else if (auto* splitter = qobject_cast<QSplitter*>(place))
                QCOMPARE(splitter->count(), it.value());
        }
        // No row names these layouts as a container, so they are missing from placed and the loop
        // above does not reach them. They must be empty when the form has just been set up.
        for (const char* empty : {"horizontalLayout_8", "gridLayout_6", "gridLayout_2", "verticalLayout_5", "verticalLayout_3"})
            QCOMPARE(qobject_cast<QLayout*>(find(QLatin1String(empty)))->count(), 0);

        // The actions are made first, then the widgets, then the menu bar.
        const QObjectList children = m_window->children();
        const int central = children.indexOf(m_ui.centralwidget);
        QVERIFY(central < children.indexOf(m_ui.menuBar));
        for (int i = 0; i < children.size(); ++i) {
            // Only the window's direct children are looked at here. The action that a QMenu has
            // for itself belongs to that menu and does not appear.
            if (qobject_cast<QAction*>(children.at(i)))
                QVERIFY2(i < central, qPrintable(children.at(i)->objectName()));
        }
        // Being children of the window is not enough: the two must also be set in the main
        // window's own slots for the central widget and the menu bar.
        QCOMPARE(m_window->centralWidget(), m_ui.centralwidget);
        QCOMPARE(m_window->menuBar(), m_ui.menuBar);
    }

    // Passes the position in kMenuEntries along with the name, because a list of Entry values is
    // not a column type declared here. menus uses it to get back to the list.
    void menus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("index");
        for (int i = 0; i < kMenuEntries.size(); ++i)
            QTest::newRow(kMenuEntries.at(i).first) << QString::fromLatin1(kMenuEntries.at(i).first) << i;
    }

    // Compares one menu with its list, entry by entry and in order. It looks at the actions the
    // menu shows, while objectTree looks at who owns them.
    void menus()
    {
        QFETCH(QString, menu);
        QFETCH(int, index);
        auto* qmenu = m_window->findChild<QMenu*>(menu);
        QVERIFY(qmenu);
        const QList<Entry>& entries = kMenuEntries.at(index).second;
        const QList<QAction*> actions = qmenu->actions();
        // Must hold before the loop, which uses the same i for both lists. It also catches entries
        // added at the end of a menu.
        QCOMPARE(actions.size(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries.at(i);
            QAction* action = actions.at(i);
            // Label for failure messages, counted from 1: the second entry of the File menu reads
            // "menu_File #2 actionOpen".
            const QString at = QStringLiteral("%1 #%2 %3").arg(menu).arg(i + 1).arg(QLatin1String(entry.name));
            // A separator has nothing else to compare.
            if (QByteArray(entry.name) == "-") {
                QVERIFY2(action->isSeparator(), qPrintable(at));
                continue;
            }
            QVERIFY2(!action->isSeparator(), qPrintable(at));
            // A submenu appears in its parent as the action returned by its menuAction, so the
            // checks go through action->menu(). Its icon is compared in menuTitlesAndBar.
            if (QByteArray(entry.name).startsWith("menu")) {
                QVERIFY2(action->menu(), qPrintable(at));
                QCOMPARE(action->menu()->objectName(), QLatin1String(entry.name));
                QCOMPARE(action->menu()->title(), QLatin1String(entry.text));
                // The submenu must belong to the menu that shows it, so both are deleted together.
                QCOMPARE(action->menu()->parent(), qmenu);
                continue;
            }
            QCOMPARE(action->objectName(), QLatin1String(entry.name));
            QCOMPARE(action->text(), QString::fromUtf8(entry.text));
            // With check 0 both comparisons expect false, with 1 true and false, with 2 true and
            // true.
            QCOMPARE(action->isCheckable(), entry.check > 0);
            QCOMPARE(action->isChecked(), entry.check == 2);
            QVERIFY2(action->isEnabled(), qPrintable(at));
            if (*entry.icon) {
                // The file is looked for first, so that a name missing from the resources is
                // reported as such and not as a wrong icon.
                QVERIFY2(QFile::exists(R + QLatin1String(entry.icon)), entry.icon);
                QVERIFY2(sameIcon(action->icon(), R + QLatin1String(entry.icon), QSize(24, 24)), qPrintable(at));
            } else {
                QVERIFY2(action->icon().isNull(), qPrintable(at));
            }
            // A null iconText means the form sets neither value, and what QAction derives by
            // itself is not compared.
            if (entry.iconText) {
                QCOMPARE(action->iconText(), QString::fromUtf8(entry.iconText));
                QCOMPARE(action->toolTip(), QString::fromUtf8(entry.toolTip));
            }
        }
    }

    // Completes menus with what belongs to the menus themselves and to the menu bar, and with a
    // few properties of actions that the Entry rows do not cover.
    void menuTitlesAndBar()
    {
        for (const MenuRow& row : kMenus) {
            auto* menu = m_window->findChild<QMenu*>(QLatin1String(row.name));
            QVERIFY2(menu, row.name);
            QCOMPARE(menu->title(), QLatin1String(row.title));
            // An empty icon name is a check of its own: the menu must have no icon at all.
            if (*row.icon)
                QVERIFY2(sameIcon(menu->icon(), R + QLatin1String(row.icon), QSize(24, 24)), row.name);
            else
                QVERIFY2(menu->icon().isNull(), row.name);
        }
        // Collects the object names in the order shown. An action without a menu becomes "?", so
        // it shows up in the comparison instead of causing a null access.
        QStringList bar;
        for (QAction* action : m_ui.menuBar->actions())
            bar << (action->menu() ? action->menu()->objectName() : QStringLiteral("?"));
        QCOMPARE(bar, QStringList({"menu_File", "menu_Edit", "menuInsert", "menuFormat", "menuAlign", "menuArrange",
                                   "menuView", "menu_Help"}));
        // This is the geometry given during setup, before a layout pass has changed it. The check
        // belongs before laidOut, where the window is shown and resized.
        QCOMPARE(m_ui.menuBar->geometry(), QRect(0, 0, 1410, 21));
        QVERIFY(m_ui.actionPaste_into->text() == QLatin1String("Paste into") && m_ui.actionPaste_into->icon().isNull());
        // An action lists the widgets it was added to, so an empty list proves that it is in no
        // menu or toolbar.
        QVERIFY(m_ui.actionPaste_into->associatedWidgets().isEmpty());
        QCOMPARE(m_ui.actionInspector->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
    }

    // One row for each button, holding what the setup must have given it. Values left out of a row
    // are not compared.
    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("disabledIcon");
        QTest::addColumn<int>("iconSize");
        // Unlike Entry::check this has a -1, for which buttons only verifies that the button is
        // not checked.
        QTest::addColumn<int>("check"); // -1 not set, 0 not checkable, 1 checkable, 2 checked
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("instant");
        // A null string, passed to reach a later argument without asking for a comparison of text
        // or tool tip.
        const QString none;
        // The defaults matter: a null text or tip is skipped in buttons, while "" is not null and
        // demands an empty value. The disabled icon comes last here but is the third column, so
        // the line below puts the values into column order.
        auto row = [](const char* name, const QString& icon, int size, int check, const QString& text = QString(),
                      const QString& tip = QString(), bool instant = false, const QString& disabled = QString()) {
            QTest::newRow(name) << name << icon << disabled << size << check << text << tip << instant;
        };
        // Read as: icon at 24 by 24, not checkable, text and tool tip "Widgets", popup opened at
        // once. The last value also makes buttons compare the style sheet.
        row("buttonOpenWidgets", "blockstree/model3d.svg", 24, 0, "Widgets", "Widgets", true);
        row("buttonPauseActions", "pause.svg", 24, 1);
        row("buttonOpenActions", "code-not-equal-variant.svg", 24, 1);
        row("buttonOpenQml", "inspector/json.svg", 24, 1);
        row("buttonPreview", "monitor.svg", 24, -1, "Run", "Preview", true);
        // The two panel buttons start checked, as actionProject_tree and actionInspector do in the
        // entries of menuView.
        row("buttonShowHideTree", "inspector/left-panel.svg", 24, 2);
        row("buttonShowHideInspector", "inspector/right-panel.svg", 24, 2);
        // Neither text nor tool tip is given for this button, so buttons compares its icon, check
        // state and popup settings alone.
        row("pushButtonBlockGallery", "blockstree/gallery.svg", 24, -1);
        row("pushButtonBlockVideo", "blockstree/video.svg", 24, -1);
        row("pushButtonBlockText", "blockstree/article.svg", 24, -1);
        // The two "" are needed to reach the last argument, and they also fix text and tool tip as
        // empty.
        row("pushButtonBlockPDF", "blockstree/pdf.svg", 24, -1, "", "", true);
        row("pushButtonBlockWeb", "blockstree/web.svg", 24, -1);
        row("pushButtonBlockImgmap", "blockstree/diorama.svg", 24, -1);
        row("pushButtonBlockSound", "blockstree/audio.svg", 24, -1);
        row("pushButtonBlockDragVideo", "blockstree/animation.svg", 24, -1);
        row("pushButtonBlockCamera", "blockstree/camera.svg", 24, -1);
        row("pushButtonBlockYoutube", "blockstree/youtube.svg", 24, -1);
        row("pushButtonBlockMap", "blockstree/map.svg", 24, -1);
        row("pushButtonBlockChart", "blockstree/charts.svg", 24, -1);
        row("pushButtonBlock3dModel", "blockstree/model3d.svg", 24, -1);
        row("pushButtonBlockCalendar", "blockstree/calendar.svg", 24, -1);
        row("pushButtonBlockTable", "blockstree/table.svg", 24, -1);
        row("pushButtonBlockForm", "blockstree/controls.svg", 24, -1, "", "Controls", true);
        row("pushButtonBlockRecord", "blockstree/record.svg", 24, -1, "", "", true);
        row("pushButtonBlockHttpRequest", "blockstree/httprequest.svg", 24, -1, "", "", true);
        row("pushButtonBlockVar", "blockstree/vars.svg", 24, -1, "", "Variables", true);
        row("pushButtonBlockCustom", "blockstree12/component.svg", 24, -1, "", "", true);
        row("pushButtonBlockPurchase", "blockstree/purchase.svg", 24, -1);
        // A QPushButton, so the tool button checks at the end of buttons do not apply to it.
        row("pushButtonProject", "inspector/cellphone.svg", 19, 1, "Project");
        row("commandLinkAddPage", "tree/file-plus.svg", 20, -1);
        row("commandLinkAddGroup", "tree/folder-plus.svg", 20, -1);
        // Passes none twice, so text and tool tip stay unchecked while the disabled icon can still
        // be given.
        row("commandLinkButtonItemUp", "tree/arrow-up-drop-circle.svg", 20, -1, none, none, false,
            "tree/disabled/arrow-up-drop-circle.svg");
        row("commandLinkButtonItemDown", "tree/arrow-down-drop-circle.svg", 20, -1, none, none, false,
            "tree/disabled/arrow-down-drop-circle.svg");
        row("commandLinkButtonDeleteItem", "tree/delete.svg", 20, -1, none, none, false, "tree/disabled/delete.svg");
        row("buttonQmlExpand", "bottom-panel.svg", 24, 1, "", "Expand panel");
        row("buttonQmlNew", "scripts/plus.svg", 24, 0, "", "Add new code");
        row("buttonQmlRun", "inspector/play-box-outline.svg", 24, 0, "", "Run code");
        row("buttonQmlClearLog", "scripts/playlist-remove.svg", 24, 0, "", "Clear log");
        row("buttonQmlDelete", "tree/delete.svg", 24, 0, "");
        row("buttonActionsAdd", "scripts/plus.svg", 24, 0, "", "Add action (Alt+A)");
        row("buttonActionsDuplicate", "scripts/content-copy.svg", 24, 0, "", "Duplicate action (Ctrl+D)");
        row("buttonActionsDelete", "scripts/close.svg", 24, 0, "", "Remove action (Del)");
        row("buttonActionRun", "inspector/play-box-outline.svg", 24, 0, "", "Run action");
        row("copyScriptCode", "inspector/copy-script.svg", 24, 0, "", "Copy generated script to clipboard");
        row("checkBoxActionShowAll", "scripts/parent.svg", 24, 1, "", "Disable to show actions only for selected item");
        // With an empty icon name the button must have no icon, and the size 0 is not read.
        row("fixErrorButton", "", 0, -1, "Fix");
        row("checkBoxSnapshot", "snapshot.svg", 24, 0, "");
        row("checkBoxDarkmode", "darkmode_night.svg", 24, 1, "");
        row("checkBoxDeviceMokcup", "device_mockup.svg", 24, 1, "");
        row("checkBoxHidePlaceHolder", "texture.svg", 24, 1, "");
        row("checkBoxShowBoundingBox", "selection.svg", 24, 1, "");
        row("checkBoxEnableSnap", "snap.svg", 24, 1, "");
        row("buttonDevicePortrait", "device_portrait.svg", 24, 1, "");
        row("buttonDeviceLandscape", "device_landscape.svg", 24, 1, "");
        row("buttonDevicePreview", "devices.svg", 24, 0, "", "", true);
        row("buttonDeviceOs", "device_android.svg", 24, 0, "", "Previewed OS", true);
        row("checkBoxFitScale", "arrow-compress.svg", 24, 0, "");
    }

    // Checks one button against its row. The order matters only for the icons: the file must exist
    // before the rendered icon is compared with it.
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, icon);
        QFETCH(QString, disabledIcon);
        QFETCH(int, iconSize);
        QFETCH(int, check);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, instant);
        // Searching for the common base class covers both QToolButton and QPushButton; what only
        // tool buttons have is checked after a cast further down.
        auto* button = m_window->findChild<QAbstractButton*>(name);
        QVERIFY(button);
        if (icon.isEmpty()) {
            QVERIFY(button->icon().isNull());
        } else {
            QVERIFY2(QFile::exists(R + icon), qPrintable(icon));
            QCOMPARE(button->iconSize(), QSize(iconSize, iconSize));
            QVERIFY(sameIcon(button->icon(), R + icon, button->iconSize()));
        }
        // Qt greys out the normal picture when an icon has no disabled one. The first comparison
        // shows that the given file is used, the second that the disabled picture really differs
        // from the normal one.
        if (!disabledIcon.isEmpty()) {
            QVERIFY2(QFile::exists(R + disabledIcon), qPrintable(disabledIcon));
            QVERIFY(sameIcon(button->icon(), R + disabledIcon, button->iconSize(), QIcon::Disabled));
            QVERIFY(!sameIcon(button->icon(), R + icon, button->iconSize(), QIcon::Disabled));
        }
        // With check 0 the button must not be checkable, with 1 it must be checkable and off, with
        // 2 checkable and on.
        if (check >= 0) {
            QCOMPARE(button->isCheckable(), check > 0);
            QCOMPARE(button->isChecked(), check == 2);
        } else {
            QVERIFY(!button->isChecked());
        }
        // Tests for null and not for empty, so a row can demand an empty text by passing "".
        if (!text.isNull())
            QCOMPARE(button->text(), text);
        if (!toolTip.isNull())
            QCOMPARE(button->toolTip(), toolTip);
        if (auto* tool = qobject_cast<QToolButton*>(button)) {
            // Compares in both directions: a button whose row does not ask for an instant popup
            // must not have one.
            QCOMPARE(tool->popupMode() == QToolButton::InstantPopup, instant);
            QVERIFY(tool->autoRaise());
            // The form only prepares the popup mode; no button has a menu attached yet at this
            // point.
            QVERIFY(!tool->menu());
            // An instant popup would draw a small arrow on the button, which this style rule
            // removes.
            if (instant)
                QCOMPARE(tool->styleSheet(), QStringLiteral("QToolButton::menu-indicator { image: none; }"));
        }
    }

    // A minimum of 0 and a maximum of M mean that the form sets no limit in that direction.
    void sizeRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Qt's default maximum size, so a widget with this value is not limited.
        const int M = QWIDGETSIZE_MAX;
        QTest::newRow("window") << "CEditor" << QSize(1024, 0) << QSize(M, M);
        QTest::newRow("destWidget") << "destWidget" << QSize(100, 0) << QSize(M, M);
        // Equal minimum and maximum fix the height at 50, which laidOut then measures at several
        // window sizes.
        QTest::newRow("top bar") << "frame" << QSize(0, 50) << QSize(M, 50);
        QTest::newRow("drop zone") << "dndWidget" << QSize(0, 30) << QSize(60, 30);
        QTest::newRow("actions button") << "buttonOpenActions" << QSize(50, 0) << QSize(50, M);
        QTest::newRow("code button") << "buttonOpenQml" << QSize(43, 0) << QSize(43, M);
        QTest::newRow("upload progress") << "progressBarPreview" << QSize(0, 0) << QSize(55, 4);
        // The range from 270 to 400 is the one laidOut tries to leave by moving the splitter. The
        // inspector frame below has the range from 270 to 500.
        QTest::newRow("navigation column") << "frameNavigation" << QSize(270, 0) << QSize(400, M);
        QTest::newRow("content tree") << "contentsTree" << QSize(0, 230) << QSize(M, M);
        QTest::newRow("status row") << "frameStatus" << QSize(0, 32) << QSize(M, 33);
        QTest::newRow("scripts area") << "frameActionsEditor" << QSize(0, 0) << QSize(M, 600);
        QTest::newRow("inspector frame") << "frameInspector" << QSize(270, 0) << QSize(500, M);
    }

    void sizeRules()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        // Goes through find so that the window's own row works too. A wrong name gives null here
        // and is reported by the next line.
        auto* widget = qobject_cast<QWidget*>(find(name));
        QVERIFY(widget);
        QCOMPARE(widget->minimumSize(), minimum);
        QCOMPARE(widget->maximumSize(), maximum);
    }

    // Looks at the fresh form, so it has to run before laidOut and scaleSpinBox change the window
    // and the scale.
    void initialState()
    {
        // Nothing of the form is hidden until the main window decides.
        for (const ObjectRow& row : kObjects) {
            // Rows for layouts and spacers give null and are skipped. isHidden is used because
            // isVisible is false for every child of a window that has not been shown.
            if (auto* widget = qobject_cast<QWidget*>(find(QLatin1String(row.name))))
                QVERIFY2(!widget->isHidden(), row.name);
        }
        QCOMPARE(m_ui.errorStatus->text(), QStringLiteral("Error status"));
        QCOMPARE(m_ui.progressBarPreview->value(), 0);
        QVERIFY(!m_ui.progressBarPreview->isTextVisible());
        QCOMPARE(m_ui.spinBoxScale->value(), 100);
        // This button belongs to the drop zone's own form, so it is reached through dndWidget;
        // find would pass it over.
        QCOMPARE(m_ui.dndWidget->findChild<QPushButton*>("addButton")->text(), QString());
        QCOMPARE(m_ui.dndWidget->toolTip(), QString());

        // The style sheet is checked by its number of lines and three samples. A line break added
        // at the end would give an eighteenth, empty line and fail the count.
        const QStringList sheet = m_window->styleSheet().split(QLatin1Char('\n'));
        QCOMPARE(sheet.size(), 17);
        QCOMPARE(sheet.first(), QStringLiteral("QTabWidget::tab:disabled { width: 0; height: 0; margin: 0; padding: 0; border: none; }"));
        QCOMPARE(sheet.at(6), QStringLiteral("image: url(:/resources/designer/check.svg);"));
        QCOMPARE(sheet.last(), QStringLiteral("QToolButton:checked {background-color:#222;}"));
        // A style sheet names its picture as plain text, so nothing else would report that the
        // file is missing.
        QVERIFY(QFile::exists(QStringLiteral(":/resources/designer/check.svg")));
        // Seven lines and no line break after the last one.
        QCOMPARE(m_ui.pushButtonProject->styleSheet().split(QLatin1Char('\n')).size(), 7);
        QVERIFY(!m_ui.pushButtonProject->styleSheet().endsWith(QLatin1Char('\n')));

        QVERIFY(m_ui.scrollAreaQuick->widgetResizable());
        QCOMPARE(m_ui.contentsTree->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(m_ui.contentsTree->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(m_ui.contentsTree->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(m_ui.contentsTree->defaultDropAction(), Qt::MoveAction);
        QVERIFY(m_ui.contentsTree->isHeaderHidden());
        // family() returns the name that was asked for and not the font the system picked, so this
        // also holds where the font is not installed.
        QCOMPARE(m_ui.contentsTree->font().family(), QStringLiteral("MS Shell Dlg 2"));
        QCOMPARE(m_ui.contentsTree->font().pointSize(), 8);
    }

    // Shows the window and measures what the size rules lead to once real layout passes run. The
    // properties at the top are read before that, while the window still has its initial size.
    void laidOut()
    {
        QCOMPARE(m_window->size(), QSize(1410, 768));
        QCOMPARE(m_ui.frameNavigation->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(m_ui.splitter->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(m_ui.splitter->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(m_ui.splitter->orientation(), Qt::Horizontal);
        QCOMPARE(m_ui.splitterActions->orientation(), Qt::Vertical);
        QVERIFY(!m_ui.splitter->opaqueResize() && !m_ui.splitterActions->opaqueResize());
        m_window->show();
        // Sizes from the layouts are dependable only after the window is on the screen, so the
        // test waits here before measuring.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The two bars must keep their height in a large window as well as a small one, leaving
        // the extra height to the splitter between them.
        for (const QSize& size : {QSize(1410, 768), QSize(1920, 1080), QSize(1024, 600)}) {
            m_window->resize(size);
            // Layout changes are delivered as posted events, so they have to be processed before
            // the heights are read.
            QCoreApplication::processEvents();
            QCOMPARE(m_ui.frame->height(), 50);
            QVERIFY(m_ui.frameStatus->height() >= 32 && m_ui.frameStatus->height() <= 33);
        }
        // Widens the window and then shrinks it to its minimum width from sizeRules, which must be
        // reached exactly.
        m_window->resize(1410, 768);
        m_window->resize(1024, 768);
        QCOMPARE(m_window->width(), 1024);
        // Below the minimum of 1024, so the request for 900 is raised to 1024.
        m_window->resize(900, 768);
        QCOMPARE(m_window->width(), 1024);

        // Splitter bounds: neither side column leaves its range.
        const int total = m_ui.splitter->width();
        // Asks for less than the side columns allow. With a total of 1000 the request would be
        // 100, 800 and 100, and both sides must still end at their minimum of 270.
        m_ui.splitter->setSizes({100, total - 200, 100});
        QCOMPARE(m_ui.splitter->sizes().first(), 270);
        QCOMPARE(m_ui.splitter->sizes().last(), 270);
        // Asks for far more than the side columns allow. Only upper bounds are checked, because
        // the split of the remaining width depends on the window.
        m_ui.splitter->setSizes({1000, 10, 1000});
        QVERIFY(m_ui.splitter->sizes().first() <= 400);
        QVERIFY(m_ui.splitter->sizes().last() <= 500);
        // The tests that follow do not need a visible window.
        m_window->hide();
    }

    // Covers both ends of the range from 5 to 1000, one value beyond each of them and one in the
    // middle.
    void scaleSpinBox_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("expected");
        QTest::newRow("in range") << 250 << 250;
        QTest::newRow("lowest") << 5 << 5;
        QTest::newRow("below") << 1 << 5;
        QTest::newRow("highest") << 1000 << 1000;
        QTest::newRow("above") << 5000 << 1000;
    }

    // Checks the range and step first, since the expected values in the rows are derived from
    // them.
    void scaleSpinBox()
    {
        QFETCH(int, set);
        QFETCH(int, expected);
        QSpinBox* box = m_ui.spinBoxScale;
        QCOMPARE(box->minimum(), 5);
        QCOMPARE(box->maximum(), 1000);
        QCOMPARE(box->singleStep(), 1);
        QCOMPARE(box->suffix(), QStringLiteral("%"));
        // QSpinBox moves a value outside the range to the nearest end: 1 becomes 5 and 5000
        // becomes 1000.
        box->setValue(set);
        QCOMPARE(box->value(), expected);
        // A step at the upper end must stay there and not wrap round to 5. So 250 goes to 251,
        // while 1000 stays 1000, which qMin expresses.
        box->stepBy(1);
        QCOMPARE(box->value(), qMin(expected + 1, 1000));
        // Puts the form's starting value back, so the next row does not begin with the value of
        // this one. The text shows it with the suffix.
        box->setValue(100);
        QCOMPARE(box->text(), QStringLiteral("100%"));
    }

};

// Supplies a main function that creates the application object before the test class, which
// widgets require. The moc output is included below because the class with Q_OBJECT is declared in
// a source file and not in a header.
QTEST_MAIN(TestEditorForm)
#include "tst_editorform.moc"
