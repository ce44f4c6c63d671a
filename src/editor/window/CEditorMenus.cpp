// The window's menus and toggles: recent files, undo and redo, video settings and their
// choices, user styles, the view toggles and the device menu.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CMagazine.h"
#include "CBinder.h"
#include "CContentController.h"
#include "CDeviceList.h"
#include "CSavedStyles.h"
#include "CTypingRun.h"
#include "EditorLogging.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

namespace {

// The Windows video back ends of the Video menu by the name the settings keep.
struct BackendRow
{
    // A pointer to a member of the generated form class rather than to an action, so the table can
    // be a constant built before any window exists. Each window resolves it against its own form
    // with ui->*row.action.
    QAction* Ui::CEditor::*action;
    const char* name;
};
// The names are both matched against the stored "videoBackend" value and written back to it. "Wmf"
// and "DirectShow" are also spelled out in the functions below, so a renamed row needs the same
// change there and would no longer match settings already saved.
const BackendRow backendRows[] = {{&Ui::CEditor::actionVideoWmf, "Wmf"},
                                  {&Ui::CEditor::actionVideoDirectshow, "DirectShow"},
                                  {&Ui::CEditor::actionVideoDXVA, "DXVA"},
                                  {&Ui::CEditor::actionVideoD3D11, "D3D11"}};

} // namespace

void CEditor::setupRecentFileActions()
{
    // A fixed pool of five hidden actions is made once, and updateRecentFileActions works on these
    // instead of creating new ones.
    for (int i = 0; i < 5; ++i) {
        auto* action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &CEditor::saveMessageBox);
        m_recentFileActions << action;
    }
    ui->menu_File->insertActions(ui->actionPrint, m_recentFileActions);
    // Both insertions use actionPrint as their anchor, so the later one lands closer to it: recent
    // files, then the separator, then Print.
    m_recentFilesSeparator = ui->menu_File->insertSeparator(ui->actionPrint);
    updateRecentFileActions();
}

// Replaces the form's placeholder undo and redo actions with ones made by the undo stack, whose
// text and enabled state follow the stack by themselves.
void CEditor::setupUndoActions()
{
    // QUndoAction puts its own blank between the prefix and the command's text.
    const QString undoPrefix = QMainWindow::tr("Undo: ").trimmed();
    QAction* undo = m_undoStack->createUndoAction(this, undoPrefix);
    // value(0) takes the platform's first key binding and yields an empty shortcut if there is
    // none, where indexing the list would fail.
    undo->setShortcut(QKeySequence::keyBindings(QKeySequence::Undo).value(0));
    // The placeholder marks the position in the menu, so it may only be deleted after the
    // insertion. The form's pointer is then redirected, as it would otherwise dangle for later
    // users of ui->actionUndo.
    ui->menu_Edit->insertAction(ui->actionUndo, undo);
    delete ui->actionUndo;
    ui->actionUndo = undo;
    // The stack's action comes without an object name; taking over the placeholder's keeps lookups
    // by name working.
    undo->setObjectName(QStringLiteral("actionUndo"));
    // The keys the menu shows work wherever the focus is in the window: a field that edits the
    // document leaves them to these (CTypingRun); any other text field keeps its own undo, as it
    // claims the keys first.
    undo->setShortcutContext(Qt::WindowShortcut);

    const QString redoPrefix = QMainWindow::tr("Redo: ").trimmed();
    QAction* redo = m_undoStack->createRedoAction(this, redoPrefix);
    redo->setShortcut(QKeySequence::keyBindings(QKeySequence::Redo).value(0));
    ui->menu_Edit->insertAction(ui->actionRedo, redo);
    delete ui->actionRedo;
    ui->actionRedo = redo;
    redo->setObjectName(QStringLiteral("actionRedo"));
    redo->setShortcutContext(Qt::WindowShortcut);
    // Typing after an undo or a redo is a step of its own, not part of the one taken back.
    for (QAction* action : {undo, redo})
        connect(action, &QAction::triggered, this, [] { CTypingRun::endAll(); });
}

void CEditor::setupVideoSettings(QSettings& settings)
{
    connect(ui->actionConvert, &QAction::triggered, this, &CEditor::setVideoCompatibility);
    // A missing key reads as false, so conversion is off until the user turns it on.
    const bool mp4 = settings.value(QStringLiteral("mp4")).toBool();
    ui->actionConvert->setChecked(mp4);
    m_dataProcessor->setVideoCompatibility(mp4);

    if (!settings.contains(QStringLiteral("videoBackend")))
        settings.setValue(QStringLiteral("videoBackend"), QStringLiteral("Wmf"));
    const QString backend = settings.value(QStringLiteral("videoBackend")).toString();
    for (const BackendRow& row : backendRows) {
        QAction* action = ui->*row.action;
        connect(action, &QAction::triggered, this, &CEditor::setWindowsVideoBackend);
        // setChecked does not emit triggered, so restoring the tick does not run
        // setWindowsVideoBackend. The comparison is case-sensitive, and a stored name outside the
        // table ticks no row though it is still passed on below.
        action->setChecked(backend == QLatin1String(row.name));
    }
    m_scene.videoRenderer = backend;
    emit videoRendererChanged(m_scene.videoRenderer);
}

void CEditor::setVideoCompatibility()
{
    // By the time triggered arrives the action has already flipped, so isChecked is the new
    // choice.
    QSettings().setValue(QStringLiteral("mp4"), ui->actionConvert->isChecked());
    m_dataProcessor->setVideoCompatibility(ui->actionConvert->isChecked());
}

void CEditor::setWindowsVideoBackend()
{
    // The chosen row is known only from the signal's sender, so a direct call to this slot does
    // nothing.
    auto* chosenAction = qobject_cast<QAction*>(sender());
    if (!chosenAction)
        return;
    QString chosen = QStringLiteral("Wmf");
    for (const BackendRow& row : backendRows) {
        QAction* action = ui->*row.action;
        // Sets every row, not just the clicked one, so the entries act like radio buttons:
        // clicking the ticked entry again leaves it ticked.
        action->setChecked(action == chosenAction);
        if (action == chosenAction)
            chosen = QLatin1String(row.name);
    }
    const QByteArray variable = qgetenv("QT_MULTIMEDIA_PREFERRED_PLUGINS");
    // The comparison is with the environment this process runs under, not with the saved setting,
    // which may have changed since the start. Anything not beginning with "w", including an unset
    // variable, counts as DirectShow: with it unset, choosing Wmf shows the message and choosing
    // DirectShow does not.
    const QString current = variable.startsWith('w') ? QStringLiteral("Wmf") : QStringLiteral("DirectShow");
    qCDebug(lcEditorWindow) << Q_FUNC_INFO << variable << variable.startsWith('w') << variable.startsWith('d');
    // DXVA and D3D11 switch at once; the plugin choice needs a new start.
    if (chosen != current && (chosen == QLatin1String("Wmf") || chosen == QLatin1String("DirectShow"))) {
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                        QStringLiteral("You may need to restart application to apply these changes."),
                        QMessageBox::Ok, this);
        box.exec();
    }
    QSettings().setValue(QStringLiteral("videoBackend"), chosen);
    m_scene.videoRenderer = chosen;
    emit videoRendererChanged(chosen);
}

void CEditor::setBasicRenderLoop()
{
    CContentController::m_instance->setBasicRenderLoop(ui->actionFix_fast_render->isChecked(), true);
}

void CEditor::setupUserStyles(QSettings& settings)
{
    // Other top-level groups (window state, other features, the default style) are not styles and
    // must not be offered for applying or deleting.
    const QStringList names = CSavedStyles::userStyleNames(settings);
    for (const QString& name : names)
        addUserStyleAction(name);
}

QAction* CEditor::addUserStyleAction(const QString& name)
{
    QAction* action = ui->menuUsers_style->addAction(name);
    // The exact name is kept apart from the text, because a menu reads "&" in an action's text as
    // a mnemonic marker. The menu owns the action.
    action->setProperty("name", name);
    connect(action, &QAction::triggered, this, &CEditor::setActions);
    return action;
}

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
        // Defaults are written only for absent keys, so a value the user has turned off stays off.
        if (!settings.contains(key))
            settings.setValue(key, toggle.defaultValue);
        // Button and action mirror each other, so a click on a button can reach the slot twice:
        // from clicked and, through the binding, from the action's toggled. The slots must bear
        // being called again with the same value.
        bindBothWays(toggle.action, "checked", toggle.button, "checked");
        if (!toggle.actionOnly)
            connect(toggle.button, &QAbstractButton::clicked, this, toggle.slot);
        connect(toggle.action, &QAction::toggled, this, toggle.slot);
        const bool value = settings.value(key).toBool();
        // Only the button is set; the binding carries the value to the action. For example, a
        // stored HidePlaceHolder of true is inverted and leaves its button unchecked.
        toggle.button->setChecked(toggle.inverted ? !value : value);
    }
    // The editor's own state follows the stored values whether or not a button changed.
    setShowBoundingBoxes(ui->checkBoxShowBoundingBox->isChecked());
    setEnableSnap(ui->checkBoxEnableSnap->isChecked());
    setHidePlaceHolder(!ui->checkBoxHidePlaceHolder->isChecked());
    setShowDevice(ui->checkBoxDeviceMokcup->isChecked());
    const bool dark = ui->checkBoxDarkmode->isChecked();
    // The starting dark mode goes straight to the magazine, not through setDarkMode as a later
    // toggle does.
    m_magazine->systemDarkMode(dark);
    m_magazine->darkModeActive(dark, true);
    connect(ui->checkBoxSnapshot, &QAbstractButton::clicked, this, &CEditor::setSnapshot);
    connect(ui->actionSnapshot, &QAction::triggered, this, &CEditor::setSnapshot);
}

// Makes two one-way bindings. For the checked properties used here the echo ends by itself, since
// setting the value already held emits no further change.
void CEditor::bindBothWays(QObject* first, const char* firstProperty, QObject* second, const char* secondProperty)
{
    CBinder::bindProperties(first, QLatin1String(firstProperty), second, QLatin1String(secondProperty), nullptr);
    CBinder::bindProperties(second, QLatin1String(secondProperty), first, QLatin1String(firstProperty), nullptr);
}

void CEditor::setupDeviceMenu()
{
    const CDeviceList list = CDeviceList::load();
    // The preview and the menus are filled from the same loaded list, so the entries offered match
    // the table used to look them up.
    m_previewDevice.setList(list.table());
    m_deviceMenus = list.addMenus(ui->menuDevice);

    ui->actionDefault_ratio->setCheckable(true);
    connect(ui->actionDefault_ratio, &QAction::triggered, this, &CEditor::setDeviceProperties);
    for (QMenu* menu : qAsConst(m_deviceMenus)) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions) {
            // Actions are not checkable by default and would show no tick for the current device.
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, &CEditor::setDeviceProperties);
        }
    }

    connect(ui->buttonDeviceOs, &QToolButton::clicked, ui->buttonDevicePreview, &QToolButton::click);
    ui->buttonDevicePreview->setMenu(ui->menuDevice);
    ui->buttonDevicePreview->setToolTip(ui->menuDevice->title());
    // The "macintosh" style exists on macOS only; elsewhere the menu keeps the application's style.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        // setStyle does not take ownership, so the menu is made the parent and frees the style
        // with itself. On platforms without this style create returns null and the block is
        // skipped.
        style->setParent(ui->menuDevice);
        ui->menuDevice->setStyle(style);
    }
}

void CEditor::addNewDeviceAction(QString device)
{
    const QString lower = device.toLower();
    // Matching ignores case, so "iPad Pro" gets the iOS icon; any name with neither word gets the
    // Android one.
    const bool ios = lower.contains(QLatin1String("ipad")) || lower.contains(QLatin1String("iphone"));
    const QIcon icon(ios ? QStringLiteral(":/resources/designer/device_ios.svg")
                         : QStringLiteral(":/resources/designer/device_android.svg"));
    // The action has no parent, and inserting it into a menu does not transfer ownership;
    // deleteDeviceAction is where it is freed.
    auto* action = new QAction(icon, device, nullptr);
    connect(action, &QAction::triggered, this, &CEditor::previewDevice);
    const QList<QAction*> actions = ui->menuPreview->actions();
    // Inserts before the last entry, which therefore stays last: entries A, B, C become A, B, new,
    // C. With an empty menu the null anchor means append.
    ui->menuPreview->insertAction(actions.isEmpty() ? nullptr : actions.constLast(), action);
    emit addedDeviceAction(action);
}

void CEditor::deleteDeviceAction(QAction* action)
{
    if (!action)
        return;
    ui->menuPreview->removeAction(action);
    // Clears the pending pointer so that it cannot refer to a deleted action.
    if (m_deviceAwaitingSave == action)
        m_deviceAwaitingSave = nullptr;
    // Deletion waits for the event loop, so the action stays valid if this runs while one of its
    // own signals is still being handled.
    action->deleteLater();
}
