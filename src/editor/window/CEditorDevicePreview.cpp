// The main window's preview in the player and its device emulation: the emulated device, the
// preview size and orientation of the live view, and the player started on the saved package.

#include "CEditor.h"

#include "CPreviewChoices.h"

#include "ui_CEditor.h"

#include "CServiceAddress.h"
#include "CNetworkExporter.h"
#include "CActionGroup.h"
#include "CAnalytics.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CPreviewDevice.h"
#include "CEditorUtils.h"
#include "CMagazine.h"
#include "CProject.h"
#include "CVariables.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <iterator>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

namespace {

// The previewed systems by code; the last row serves every other code.
struct OsRow
{
    int code;
    const char* icon;
    const char* os;
    const char* tooltip;
    // Null: the Apple system font the machine has, else Helvetica.
    const char* font;
    const char* serifFont;
};
// The Windows row has to stay last: osRow() falls back to it by position, not by its code 0.
const OsRow osRows[] = {
    {1, ":/resources/designer/device_ios.svg", "ios", QT_TRANSLATE_NOOP("CEditor", "Previewed OS: iOS"), nullptr,
     "Times New Roman"},
    {2, ":/resources/designer/device_android.svg", "android", QT_TRANSLATE_NOOP("CEditor", "Previewed OS: Android"),
     "Roboto", "Noto Serif"},
    {3, ":/resources/designer/device_mac.svg", "mac", QT_TRANSLATE_NOOP("CEditor", "Previewed OS: Mac OS X"), nullptr,
     "Times New Roman"},
    {0, ":/resources/designer/device_win.svg", "windows", QT_TRANSLATE_NOOP("CEditor", "Previewed OS: Windows"),
     "Segoe UI", "Times New Roman"},
};

const OsRow& osRow(int code)
{
    for (const OsRow& row : osRows) {
        if (row.code == code)
            return row;
    }
    return osRows[std::size(osRows) - 1];
}

// Takes the first of the two system font names that the font database lists, in the order written;
// Helvetica is returned without checking that it is installed.
QString appleDisplayFont()
{
    const QStringList families = QFontDatabase().families();
    for (const char* name : {".SF NC Display", ".AppleSystemUIFont"}) {
        if (families.contains(QLatin1String(name)))
            return QLatin1String(name);
    }
    return QStringLiteral("Helvetica");
}

const char* const menuIndicatorStyle = "QToolButton::menu-indicator { image: none; }";
const char* const deviceChosenStyle =
    "QToolButton::menu-indicator { image: none; } QToolButton {background-color: '#0381ef'}";

} // namespace

// ---- preview in the player ----

void CEditor::startPreview()
{
    // The player opens the model in the cache folder, beside the project's media. A project with
    // nothing unsaved needs only that file: its package stays as the author saved it.
    setPlayMode(false);
    // A project without a file name goes through saveMagazine() even when it is clean. If either
    // way of saving fails, the method returns before the running player is touched, so an earlier
    // preview stays open.
    if (m_undoStack->isClean() && !m_session.fileName().isEmpty()) {
        if (!m_project->saveToFile(CAppPaths::cachePath() + CVariables::magazineFilename(), false)) {
            failSave(m_project->lastError());
            return;
        }
    } else if (!saveMagazine()) {
        return;
    }

    // Joined with ';' into the last argument, so the order of the entries is the format. An empty
    // entry still keeps its place between two separators.
    const QStringList testUser = {m_magazine->isFirebaseAuthSigned() ? QStringLiteral("1") : QStringLiteral("0"),
                                  m_magazine->firebaseUserId(),
                                  m_magazine->firebaseUserName(),
                                  m_magazine->firebaseUserEmail(),
                                  m_magazine->firebaseUserPhone(),
                                  m_magazine->firebaseUserProvider(),
                                  m_magazine->firebaseDeviceToken()};
    // The arguments are positional: a new one in the middle would shift the meaning of those after
    // it. The project's own window() value is passed only while Default ratio is checked; with a
    // device chosen it is the fixed "2".
    const QStringList arguments = {
        CAppPaths::cachePath() + CVariables::magazineFilename(),
        QString::number(m_previewDevice.width()),
        QString::number(m_previewDevice.height()),
        // Shown in the preview's title: a device's name is its own, the project's size is named in the author's language.
        m_previewDevice.name() == CPreviewDevice::defaultName() ? tr("Default ratio") : m_previewDevice.name(),
        ui->actionDefault_ratio->isChecked() ? QString::number(m_magazine->window()) : QStringLiteral("2"),
        m_magazine->isForceProjectSize() ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(m_properties->deviceOs()),
        testUser.join(QLatin1Char(';')),
    };

    // QProcess does not start a program while its former one is still running, so the old player
    // is closed first. The pending events, such as those of its end, then get up to 250 ms before
    // the new start is prepared.
    if (m_previewProcess.processId() > 0) {
        m_previewProcess.close();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 250);
    }
    const QString folder = QCoreApplication::applicationDirPath();
    m_previewProcess.setProgram(folder + QStringLiteral("/magazine"));
    m_previewProcess.setWorkingDirectory(folder);
    m_previewProcess.setArguments(arguments);
    m_previewConsole.prepareStart();
    m_previewProcess.start(QIODevice::ReadWrite);
}

// Stores and announces the width as given, without orienting it and even when it has not changed.
// applyDevice() writes to m_previewDevice directly instead and leaves the signals to
// setupPreviewSize().
void CEditor::setPreviewWidth(int newPreviewWidth)
{
    m_previewDevice.setWidth(newPreviewWidth);
    emit previewWidthChanged(newPreviewWidth);
}

void CEditor::setPreviewHeight(int newPreviewHeight)
{
    m_previewDevice.setHeight(newPreviewHeight);
    emit previewHeightChanged(newPreviewHeight);
}

// ---- device emulation ----

void CEditor::setDeviceProperties()
{
    // A plain call (no signal) and a project being reset leave the choice alone.
    QObject* from = sender();
    if (m_scene.resetInProgress || !from)
        return;
    // The project's target device applies to Default ratio and to senders that are not actions;
    // any other action names its device by its text.
    QString text = m_magazine->targetDevice();
    auto* action = qobject_cast<QAction*>(from);
    if (action && action != ui->actionDefault_ratio)
        text = action->text();
    applyDevice(text);
    // Only a menu choice is remembered. A signal from another kind of sender applies the device
    // but must not overwrite what the user picked.
    if (action)
        rememberPreviewChoice();
}

void CEditor::rememberPreviewChoice()
{
    // No orientation group and a negative id both end up stored as position 0.
    const int position = m_orientationGroup ? m_orientationGroup->checkedActionId() : 0;
    CPreviewChoices::remember(m_session.fileName(), {m_previewDevice.name(), qMax(0, position)});
}

void CEditor::recallPreviewChoice()
{
    CPreviewChoices::Choice choice;
    if (!CPreviewChoices::recall(m_session.fileName(), &choice))
        return;
    // A device the project targets is the project's own choice and stays.
    if (m_magazine->targetDevice().isEmpty())
        applyDevice(choice.device == CPreviewDevice::defaultName() ? QString() : choice.device);
    // whenOrientationChanged() returns early for a programmatic change, so the size has to be set
    // up here by hand. That early return also keeps the recalled value from being stored again as
    // a new choice.
    if (m_orientationGroup && m_orientationGroup->checkedActionId() != choice.orientation) {
        CEditorUtils::ChangeHelper::setProgrammatically(m_orientationGroup, "checkedActionId", choice.orientation);
        setupPreviewSize();
    }
}

// Makes `text` the previewed device. An empty result from emulatedFields() means no emulation, and
// the project's own size is used. The menus, device properties, system fonts and preview size are
// all derived from that one decision, and setupPreviewSize() then brings the size into the chosen
// orientation.
void CEditor::applyDevice(const QString& text)
{
    const QStringList fields = m_previewDevice.emulatedFields(text);
    const bool emulated = !fields.isEmpty();
    // The player shows the name as its title; the project's own size goes by "Default ratio".
    const QString name = emulated ? CPreviewDevice::nameOf(text) : CPreviewDevice::defaultName();

    // Exactly the entries of this device: another device's name may begin with this one.
    ui->actionDefault_ratio->setChecked(false);
    for (QMenu* menu : qAsConst(m_deviceMenus)) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions)
            action->setChecked(emulated && CPreviewDevice::nameOf(action->text()) == name);
    }

    int width = 0;
    int height = 0;
    // Without an emulated device this code stays, so osRow() picks the Android row with Roboto and
    // Noto Serif.
    int os = 2;
    if (!emulated) {
        ui->actionDefault_ratio->setChecked(true);
        ui->buttonDevicePreview->setStyleSheet(QLatin1String(menuIndicatorStyle));
        ui->buttonDevicePreview->setToolTip(tr("Preview Device: Default"));
        m_properties->setDeviceMockup(QString());
        // The longer side goes in as the width whatever the project's orientation: 768 x 1024
        // becomes 1024 x 768. setupPreviewSize() settles the orientation afterwards.
        width = qMax(m_magazine->width(), m_magazine->height());
        height = qMin(m_magazine->width(), m_magazine->height());
    } else {
        ui->buttonDevicePreview->setStyleSheet(QLatin1String(deviceChosenStyle));
        ui->buttonDevicePreview->setToolTip(tr("Preview Device: %1").arg(fields.at(0)));
        // Fields 1 to 6 are read with at(), which requires them to exist, so a non-empty list must
        // hold at least seven entries. Fields 8 and 9 are read with value() and may be missing: a
        // missing or empty status bar height becomes 20, while "44" gives 44.
        m_properties->setDeviceWidth(fields.at(3).toInt());
        m_properties->setDeviceHeight(fields.at(4).toInt());
        m_properties->setDeviceDensity(fields.at(5).toDouble());
        os = fields.at(6).toInt();
        m_properties->setDeviceOs(os);
        m_properties->setDeviceMockup(fields.value(9));
        const QString statusBar = fields.value(8);
        m_properties->setDeviceStatusBar(statusBar.isEmpty() ? 20 : statusBar.toInt());
        width = fields.at(1).toInt();
        height = fields.at(2).toInt();
    }
    setShowDevice(ui->checkBoxDeviceMokcup->isChecked());
    m_project->initSystemProperties();

    const OsRow& row = osRow(os);
    m_magazine->setOs(QLatin1String(row.os));
    ui->buttonDeviceOs->setToolTip(tr(row.tooltip));
    if (CContentController* controller = CContentController::m_instance) {
        // The iOS and Mac rows have a null font, so for them the name is looked up on this machine
        // at the time of the choice.
        controller->setDisplayFont(row.font ? QString(QLatin1String(row.font)) : appleDisplayFont());
        controller->setDisplayFontSerif(QLatin1String(row.serifFont));
    }
    ui->buttonDeviceOs->setIcon(QIcon(QPixmap(QLatin1String(row.icon))));

    // Name and size must be in place before setupPreviewSize(), which orients and announces
    // whatever m_previewDevice holds.
    m_previewDevice.setName(name);
    m_previewDevice.setWidth(width);
    m_previewDevice.setHeight(height);
    setupPreviewSize();
    m_magazine->updateFontSettings();
}

// ---- orientation ----

void CEditor::setupPreviewSize()
{
    // Position 0 stands in until setupOrientationUi() has created the group.
    const int position = m_orientationGroup ? m_orientationGroup->checkedActionId() : 0;
    const bool rotate = m_previewDevice.orient(m_magazine->width(), m_magazine->height(),
                                               m_magazine->allowOrientation() != 0, position);
    // Emitted after orient(), so that listeners get the size as it is to be shown and not the one
    // stored by the caller.
    emit previewWidthChanged(m_previewDevice.width());
    emit previewHeightChanged(m_previewDevice.height());
    setRotateMagazine(rotate);
    // Fitting runs from the event loop about 10 ms later, once this call has returned and the new
    // size and rotation have been passed on.
    QTimer::singleShot(10, this, &CEditor::fitToPage);
}

void CEditor::setupOrientationUi()
{
    // The group is built once; a repeated call keeps it and the orientation checked in it.
    if (m_orientationGroup)
        return;
    m_orientationGroup = new CActionGroup(this);
    m_orientationGroup->addAction(ui->actionPortraitOrientation);
    m_orientationGroup->addAction(ui->actionLandscapeOrientation);
    // The values follow the order in which the actions were added: 1 is portrait, 2 is landscape.
    // whenMagazineGeometryChanged() relies on the same pair.
    m_orientationGroup->setProperty(CEditorUtils::uiValuesListProperty(), QVariantList{1, 2});
    // A square project, such as 1024 x 1024, counts as landscape, here and in
    // whenMagazineGeometryChanged().
    QAction* checked = m_magazine->width() < m_magazine->height() ? ui->actionPortraitOrientation
                                                                   : ui->actionLandscapeOrientation;
    checked->setChecked(true);
}

void CEditor::whenOrientationChanged(int orientation)
{
    Q_UNUSED(orientation)
    CAnalytics::sendEvent(QStringLiteral("Menu"), QStringLiteral("Orientation"), QString(), 0);
    // recallPreviewChoice() and whenMagazineGeometryChanged() change the group programmatically
    // and call setupPreviewSize() themselves. Going on here would do that work twice and store
    // their value as the user's choice.
    if (CEditorUtils::ChangeHelper::getReason(m_orientationGroup) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    setupPreviewSize();
    rememberPreviewChoice();
}

// Takes the orientation and the preview size from the project again. For 768 x 1024 the portrait
// button gets the default icon and mark, the value is 1 and the portrait action is checked; for
// 1024 x 768 it is the other way round with 2.
void CEditor::whenMagazineGeometryChanged()
{
    if (CEditorUtils::ChangeHelper::getReason(m_orientationGroup) == CEditorUtils::ChangeHelper::ProgrammaticalChange)
        return;
    const bool portraitProject = m_magazine->width() < m_magazine->height();
    const QString defaultMark = tr(" (default)");
    ui->buttonDeviceLandscape->setIcon(QIcon(portraitProject ? QStringLiteral(":/resources/designer/device_landscape.svg")
                                                             : QStringLiteral(":/resources/designer/device_landscape_default.svg")));
    ui->buttonDeviceLandscape->setToolTip(ui->actionLandscapeOrientation->text()
                                          + (portraitProject ? QString() : defaultMark));
    ui->buttonDevicePortrait->setIcon(QIcon(portraitProject ? QStringLiteral(":/resources/designer/device_portrait_default.svg")
                                                            : QStringLiteral(":/resources/designer/device_portrait.svg")));
    ui->buttonDevicePortrait->setToolTip(ui->actionPortraitOrientation->text()
                                         + (portraitProject ? defaultMark : QString()));
    const int value = portraitProject ? 1 : 2;
    if (m_orientationGroup) {
        CEditorUtils::ChangeHelper::setProgrammatically(m_orientationGroup, "checkedActionId",
                                                        CEditorUtils::valueToUiValue(m_orientationGroup, value));
    }
    // The preview size is about to become the project's, so no device entry may stay checked.
    for (QMenu* menu : qAsConst(m_deviceMenus)) {
        const QList<QAction*> actions = menu->actions();
        for (QAction* action : actions)
            action->setChecked(false);
    }
    m_previewDevice.setWidth(m_magazine->width());
    m_previewDevice.setHeight(m_magazine->height());
    setupPreviewSize();
}

// The argument is not needed, since setupPreviewSize() reads allowOrientation() from the project
// itself.
void CEditor::whenAllowOrientationChanged(int allowOrientation)
{
    Q_UNUSED(allowOrientation)
    setupPreviewSize();
}

// Returns true at once for a device already confirmed, otherwise asks. No is the default button,
// so pressing Enter sends nothing, and a refusal is not recorded: the next attempt asks again.
bool CEditor::confirmDevicePreview(QAction* action)
{
    if (m_networkExporter->isConfirmed(action))
        return true;
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("<h3>Send the project to this device?</h3>"), QMessageBox::Yes | QMessageBox::No, this);
    box.setWindowModality(Qt::WindowModal);
    // The device's name is escaped because the message box may render the text as HTML, and markup
    // within a name would then be interpreted.
    box.setInformativeText(tr("%1 at %2").arg(action->text().toHtmlEscaped(),
                                              m_networkExporter->deviceAddress(action).toString()));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return false;
    m_networkExporter->confirmDevice(action);
    return true;
}

// Works only as a slot of a device's action, since the device is taken from sender(); a plain call
// does nothing.
void CEditor::previewDevice()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !confirmDevicePreview(action))
        return;
    // The project goes out only once its file is complete on disk: after the save, or at once
    // when it is clean and has a file.
    m_deviceAwaitingSave = action;
    // A clean project with a file is sent at once, and a save that saveMagazine() turns down drops
    // the waiting device. Otherwise the device stays in m_deviceAwaitingSave until
    // whenSavedForDevice() gets the result.
    if (m_undoStack->isClean() && !m_session.fileName().isEmpty())
        whenSavedForDevice(true);
    else if (!saveMagazine())
        whenSavedForDevice(false);
}

void CEditor::whenSavedForDevice(bool ok)
{
    // Taken and cleared before any check, so one request sends at most once: a later save finds no
    // device waiting and returns below, and a failed save leaves none behind.
    QAction* action = m_deviceAwaitingSave;
    m_deviceAwaitingSave = nullptr;
    if (!ok || !action)
        return;
    if (!m_session.fileName().isEmpty())
        m_networkExporter->sendMsg(m_session.fileName(), action);
}

void CEditor::addDevice()
{
    // An address that is not acceptable leaves just the escaped text, so the sentence in the
    // dialog still reads whole without a link.
    const auto link = [](const QUrl& url, const QString& text) {
        if (!CServiceAddress::isAcceptable(url))
            return text.toHtmlEscaped();
        // Both values go into one arg() call, which replaces the markers in a single pass. With
        // chained calls, a "%20" in the encoded address would be read as the marker %2 or %20.
        return QStringLiteral("<a style=\"color:#0381ef;\" href=\"%1\">%2</a>")
            .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), text.toHtmlEscaped());
    };
    const QString android = link(CServiceAddress::address(QStringLiteral("android")), tr("Android app"));
    const QString ios = link(CServiceAddress::address(QStringLiteral("ios")), tr("iOS app"));
    const QString docs = link(QUrl(CContentController::m_instance->docsDomain()), tr("Running a project on a device"));
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), tr("<h3>How to connect device</h3>"),
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::WindowModal);
    box.setTextFormat(Qt::RichText);
    // The three links are filled in by one arg() call for the same reason: their addresses may
    // contain percent signs followed by digits.
    box.setInformativeText(
        tr("<p>Download the companion app (%1 or %2) and run it on your phone or tablet.</p>"
           "<p>The device must be on the same local Wi-Fi network as this computer.</p><p>%3</p>")
            .arg(android, ios, docs));
    box.exec();
}
