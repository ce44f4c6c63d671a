// The update check: once per start (and at each switch-on) the configured makers' site tells the
// current editor, sample list and component list; a newer editor is offered, the samples and
// components are fetched.

#include "CEditor.h"
#include "EditorLogging.h"

#include "ui_CEditor.h"

#include "CAppPaths.h"
#include "CDownloadManager.h"
#include "CEditorUtils.h"
#include "CFormTemplates.h"
#include "CNetworkRules.h"
#include "CServiceAddress.h"
#include "CUpdater.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString checkUpdateKey = QStringLiteral("checkUpdate");
const QString skipVersionKey = QStringLiteral("skipVersion");

const char* const customVersionKey = "custom_version";
const char* const samplesVersionKey = "samples_version";

} // namespace

void CEditor::enableCheckForUpdates(bool enable)
{
    QSettings settings;
    storeCheckForUpdates(enable, settings);
}

void CEditor::storeCheckForUpdates(bool enable, QSettings& settings)
{
    // The action's own toggled signal leads here: the state is set once, without a second round.
    {
        const QSignalBlocker blocker(ui->actionUpdates);
        ui->actionUpdates->setChecked(enable);
    }
    // Written only when it differs: a start-up leaves the settings file as it was.
    if (!settings.contains(checkUpdateKey) || settings.value(checkUpdateKey).toBool() != enable)
        settings.setValue(checkUpdateKey, enable);
    if (!enable) {
        if (m_updater) {
            disconnect(m_updater, &CUpdater::updateInfoReceived, this, &CEditor::whenUpdateInfoReceived);
            m_updater->cancel();
            m_updater->deleteLater();
            m_updater = nullptr;
        }
        return;
    }
    if (!m_updater) {
        m_updater = new CUpdater(this);
        connect(m_updater, &CUpdater::updateInfoReceived, this, &CEditor::whenUpdateInfoReceived);
    }
    // The updater is the shot's context: switching the check off before it fires cancels it.
    QTimer::singleShot(1000, m_updater, &CUpdater::checkVersion);
    // Only the author's own switch-on hears that nothing will be asked.
    if (sender() == ui->actionUpdates && CUpdater::requestUrl().isEmpty())
        showNoAddress(tr("<h3>No update address is configured.</h3>"), QStringLiteral("update"));
}

bool CEditor::checkForUpdatesEnabled() { return QSettings().value(checkUpdateKey, true).toBool(); }

void CEditor::whenUpdateInfoReceived(QString version)
{
    const QStringList fields = version.split(QLatin1Char(';'));
    if (fields.size() < 3)
        return;
    QSettings settings;

    if (fields.at(2) != settings.value(QLatin1String(customVersionKey)).toString()) {
        const QString components = CServiceAddress::base(QStringLiteral("components"));
        if (components.isEmpty()) {
            qCInfo(lcEditorWindow) << "No usable components address is configured; the component list is not fetched";
        } else {
            m_componentsDownloader = new CDownloadManager(this);
            m_componentsDownloader->setMultiTask(true);
            connect(m_componentsDownloader, &CDownloadManager::downloadEnd, this, &CEditor::downloadFromCustomFile);
            connect(m_componentsDownloader, &CDownloadManager::downloadFailed, this,
                    [](const QUrl& url, const QString& error) {
                        qWarning().noquote() << "A component download failed:" << url.toString() << error;
                    });
            // Stored only once the list is here, so that a failed download is tried again next time.
            m_pendingCustomVersion = fields.at(2);
            m_componentsDownloader->doDownload(QUrl(components + QStringLiteral("/assets/custom.txt")));
        }
    }

    if (fields.at(1) != settings.value(QLatin1String(samplesVersionKey)).toString()) {
        const bool madeNow = !m_templatesWizard;
        CFormTemplates* wizard = ensureTemplatesWizard();
        // A wizard made without a local samples list has already asked for one: a second
        // download of the same list would race the first.
        if (!madeNow || QFileInfo::exists(CAppPaths::appDataPath() + QStringLiteral("samples.txt")))
            wizard->checkNewSamples();
        settings.setValue(QLatin1String(samplesVersionKey), fields.at(1));
    }

    const QString latest = fields.at(0);
    if (latest == settings.value(skipVersionKey).toString())
        return;
    if (CEditorUtils::compareVersions(latest, QCoreApplication::applicationVersion()) <= 0)
        return;

    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    tr("<h3>A newer version is available. Do you want to download update?</h3>"),
                    QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Help, this);
    box.setWindowModality(Qt::WindowModal);
    auto* automatic = new QCheckBox(tr("Check for updates automatically"), &box);
    automatic->setChecked(true);
    box.setCheckBox(automatic);
    box.button(QMessageBox::Yes)->setText(tr("Download"));
    box.button(QMessageBox::Discard)->setText(tr("Skip version"));
    box.button(QMessageBox::Help)->setText(tr("What's new?"));
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        openServicePage(CServiceAddress::base(QStringLiteral("download")), QString(), QStringLiteral("download"));
        break;
    case QMessageBox::Discard:
        settings.setValue(skipVersionKey, latest);
        break;
    case QMessageBox::Help:
        openServicePage(CServiceAddress::docsBase(), QStringLiteral("/updates/releases.html"), QStringLiteral("docs"));
        break;
    default:
        break;
    }
    // Unchecking switches the check off through the action's toggled signal.
    ui->actionUpdates->setChecked(automatic->isChecked());
}

void CEditor::downloadFromCustomFile(QString filename, int size)
{
    Q_UNUSED(size)
    auto* manager = qobject_cast<CDownloadManager*>(sender());
    if (!manager)
        manager = m_componentsDownloader;
    if (!manager)
        return;
    disconnect(manager, &CDownloadManager::downloadEnd, this, &CEditor::downloadFromCustomFile);
    connect(manager, &CDownloadManager::downloadEnd, this, &CEditor::updateCustomMenu);
    QSettings().setValue(QLatin1String(customVersionKey), m_pendingCustomVersion);

    QFile list(filename);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // Components become code in the components menu: they come from the configured site only.
    const QString origin = CNetworkRules::origin(QUrl(CServiceAddress::base(QStringLiteral("components"))));
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        const int zero = line.indexOf('\0');
        if (zero >= 0)
            line.truncate(zero);
        if (line.endsWith("\r\n"))
            line.chop(2);
        else if (line.endsWith('\n'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QUrl url(QString::fromLatin1(line), QUrl::StrictMode);
        if (origin.isEmpty() || !CServiceAddress::isAcceptable(url) || CNetworkRules::origin(url) != origin) {
            qWarning().noquote() << "A component address outside the components site is skipped:"
                                 << QString::fromLatin1(line);
            continue;
        }
        manager->doDownload(url);
    }
}
