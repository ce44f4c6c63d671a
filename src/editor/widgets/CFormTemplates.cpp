/*
 * Runs a start dialog with three pages of picture buttons: recent projects, templates and online
 * samples. The constructor builds all three; each button carries its target as a dynamic property,
 * which the click handlers read back through sender(). Picking a recent project or a template
 * stores it in m_projectFile and closes the dialog, while a sample opens in the browser. If the
 * samples list is not on disk, it is downloaded first, and onSamplesLoaded then requests the
 * pictures and builds the page.
 */
#include "CFormTemplates.h"

#include "CAnalytics.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CDownloadManager.h"
#include "CEditorUtils.h"
#include "CNetworkRules.h"
#include "CRecentFiles.h"
#include "CTemplateTexts.h"
#include "CVariables.h"
#include "EditorLogging.h"
#include "ui_CFormTemplates.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtDebug>

namespace {

const QSize kPictureSize(180, 180);
const int kTemplateColumns = 4;
const int kMaxRecents = 16;
const char* const kTitleStyle = "QLabel {font-size:14px;margin-bottom:25px;}";
const char* const kSampleTitleStyle = "QLabel {font-size:14px;}";
const char* const kImageSuffixes[] = {"png", "jpg", "jpeg", "gif", "webp"};
const char* const kAcceptedSampleParts[] = {"brindlemosaic/samples", "/learn/tutorials/", "/showcase/"};

// These are tab indexes, passed to setCurrentIndex and compared with the clicked index, so they
// must follow the order of the tabs in the form.
enum Tab { RecentsTab = 0, TemplatesTab = 1, SamplesTab = 2 };

QString localSamplesList() { return CAppPaths::appDataPath() + QStringLiteral("samples.txt"); }

QString configuredSamples()
{
    return CContentController::m_instance ? CContentController::m_instance->serviceAddress(QStringLiteral("samples"))
                                          : CAppPaths::serviceAddress(QStringLiteral("samples"));
}

// The button takes the size the picture actually has for 180 x 180 (a missing one: 180 x 180).
void setPicture(QPushButton* button, const QString& file)
{
    const QIcon picture(file);
    button->setIcon(picture);
    // A larger picture is scaled down with its proportions kept: 360 x 180 gives a button of 180 x
    // 90.
    const QSize actual = picture.actualSize(kPictureSize, QIcon::Normal, QIcon::Off);
    button->setFixedSize(actual.isEmpty() ? kPictureSize : actual);
}

bool sameFile(const QString& first, const QString& second)
{
    // The canonical path is empty for a file that does not exist. Without the emptiness test two
    // missing files would count as the same one.
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

} // namespace

CFormTemplates::CFormTemplates(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CFormTemplates)
{
    ui->setupUi(this);
    showTemplatesForm();
    showSamplesForm();
    showRecentForm();
}

CFormTemplates::~CFormTemplates() { delete ui; }

QString CFormTemplates::iconsPath() { return CAppPaths::resourcesPath() + QStringLiteral("templates/icons/"); }

// Splits each line at semicolons into three fields; missing fields come back empty and anything
// after the third is dropped. An empty result can mean an empty or an unreadable file, which only
// `opened` tells apart.
QList<CFormTemplates::ListLine> CFormTemplates::readList(const QString& path, bool* opened)
{
    QList<ListLine> lines;
    QFile file(path);
    *opened = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (!*opened)
        return lines;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        // A line holding a zero byte is cut there, so the rest of it never reaches the titles or
        // paths.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        const QString line = QString::fromUtf8(bytes);
        const QString separator = QStringLiteral(";");
        // Trimming the last field removes the newline that readLine keeps.
        lines.append({line.section(separator, 0, 0), line.section(separator, 1, 1),
                      line.section(separator, 2, 2).trimmed()});
    }
    return lines;
}

// Each entry takes two grid rows, the picture above its title. With four columns, entry 5 has its
// picture at row 2, column 1, and addTitle puts its text at row 3, column 1. The grid must already
// be installed on its page, as the button's parent is taken from it.
QPushButton* CFormTemplates::addPictureButton(QGridLayout* grid, int n, const QString& title, const QString& icon,
                                              bool flat)
{
    auto* button = new QPushButton(grid->parentWidget());
    button->setFlat(flat);
    button->setIconSize(kPictureSize);
    setPicture(button, icon);
    button->setToolTip(title);
    grid->addWidget(button, 2 * (n / kTemplateColumns), n % kTemplateColumns);
    return button;
}

QLabel* CFormTemplates::addTitle(QGridLayout* grid, int n, const QString& title, const QString& styleSheet)
{
    auto* label = new QLabel(grid->parentWidget());
    // Titles come from lists and file names: shown as they are, never as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(title);
    label->setStyleSheet(styleSheet);
    grid->addWidget(label, 2 * (n / kTemplateColumns) + 1, n % kTemplateColumns, Qt::AlignHCenter);
    return label;
}

void CFormTemplates::showTemplatesForm()
{
    auto* grid = new QGridLayout(ui->templateViewWidgetContents);
    grid->setVerticalSpacing(15);
    bool opened = false;
    const QList<ListLine> lines = readList(iconsPath() + QStringLiteral("templates.txt"), &opened);
    for (int n = 0; n < lines.size(); ++n) {
        const ListLine& line = lines.at(n);
        // A line without an icon or a file gets a title but no button, and still uses up its place
        // in the grid.
        if (!line.second.isEmpty() && !line.third.isEmpty()) {
            // An icon name reaching outside the icons folder shows no picture.
            const bool plainIcon = !line.second.contains(QLatin1Char('/')) && !line.second.contains(QLatin1String(".."));
            QPushButton* button = addPictureButton(grid, n, CTemplateTexts::name(line.first),
                                                   plainIcon ? iconsPath() + line.second : QString(), true);
            // onLinkTemplatesClicked reads this property from the clicked button, so the name must
            // be the same in both places.
            button->setProperty("vxaFile", line.third);
            connect(button, &QPushButton::clicked, this, &CFormTemplates::onLinkTemplatesClicked);
        }
        addTitle(grid, n, CTemplateTexts::name(line.first), QString::fromLatin1(kTitleStyle));
    }
}

void CFormTemplates::showRecentForm()
{
    m_recentsGrid = new QGridLayout();
    m_recentsGrid->setVerticalSpacing(15);
    m_recentsCount = 0;
    // Installed before any entry is added, because the entries take their parent from the grid.
    ui->recentsViewWidgetContents->setLayout(m_recentsGrid);
    const QStringList recents = CRecentFiles::list();
    // The list is cut to 16 before missing files are skipped, so deleted projects reduce the
    // number shown. m_recentsCount counts only the entries added, which leaves no gaps in the
    // grid.
    for (const QString& path : recents.mid(0, kMaxRecents)) {
        if (QFileInfo(path).isFile())
            addRecentEntry(path);
    }
    ui->tab->setCurrentIndex(m_recentsCount > 0 ? RecentsTab : TemplatesTab);
}

void CFormTemplates::addRecentEntry(const QString& path)
{
    // The recent list's own naming: every occurrence of the extension goes from the title and
    // becomes ".png" in the thumbnail's name.
    const QString extension = CVariables::cacheFileExtension();
    // remove() and replace() change the string they are called on, hence the copies made of
    // fileName below.
    const QString fileName = QFileInfo(path).fileName();
    const QString title = QString(fileName).remove(extension);
    const QString thumbnail = CAppPaths::recentFilesPath() + QString(fileName).replace(extension, QStringLiteral(".png"));
    const bool hasThumbnail = QFileInfo(thumbnail).isFile();
    QPushButton* button = addPictureButton(m_recentsGrid, m_recentsCount, title,
                                           hasThumbnail ? thumbnail : iconsPath() + QStringLiteral("blank.png"), true);
    button->setProperty("vxaFile", path);
    connect(button, &QPushButton::clicked, this, &CFormTemplates::onLinkRecentClicked);
    addTitle(m_recentsGrid, m_recentsCount, title, QString::fromLatin1(kTitleStyle));
    ++m_recentsCount;
}

// Appends after the entries already shown. Unlike showRecentForm it neither checks that the file
// exists nor applies kMaxRecents, and a path passed twice appears twice. The lines after the call
// only prepare the log message.
void CFormTemplates::addRecentFile(QString path)
{
    addRecentEntry(path);
    const QString fileName = QFileInfo(path).fileName();
    const QString thumbnail = CAppPaths::recentFilesPath()
                              + QString(fileName).replace(CVariables::cacheFileExtension(), QStringLiteral(".png"));
    qCDebug(lcEditorWidgets) << Q_FUNC_INFO << QString(fileName).remove(CVariables::cacheFileExtension()) << thumbnail << path
             << QFileInfo(thumbnail).isFile();
}

// Builds the list's address from the configured one, or returns an empty URL, which callers take
// to mean that samples are unavailable. Trailing slashes are removed first, so the joined path has
// exactly one.
QUrl CFormTemplates::samplesListUrl()
{
    const QString address = configuredSamples();
    if (address.isEmpty())
        return QUrl();
    QString base = address;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QStringLiteral("/assets/samples.txt"), QUrl::StrictMode);
    const bool https = url.scheme() == QLatin1String("https");
    // Plain http is accepted only for a loopback host; other hosts need https.
    const bool loopbackHttp = url.scheme() == QLatin1String("http") && CNetworkRules::isLoopbackHost(url.host());
    if (!url.isValid() || url.host().isEmpty() || (!https && !loopbackHttp))
        return QUrl();
    return url;
}

// Maps a picture's web address to its path in the app data folder, or to an empty string when the
// address is not http or https or the stored name lacks a known image suffix. onSampleImageLoaded
// compares this path with the one a download reports, so both must be spelled alike.
QString CFormTemplates::localSampleImage(const QString& imageUrl)
{
    const QUrl url(imageUrl, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return QString();
    const QString name = CDownloadManager::storedFileName(url);
    // Lowercased so that a name ending in .JPG passes as well.
    const QString suffix = QFileInfo(name).suffix().toLower();
    bool image = false;
    for (const char* accepted : kImageSuffixes)
        image = image || suffix == QLatin1String(accepted);
    return image ? CAppPaths::resolveIn(CAppPaths::appDataPath(), name) : QString();
}

// A link must have the scheme, host and port of the configured samples site and contain one of the
// accepted parts. With no usable site configured, every link is refused.
bool CFormTemplates::isSampleLinkAccepted(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    const QUrl site = samplesListUrl();
    if (!url.isValid() || site.isEmpty() || url.scheme() != site.scheme() || url.host() != site.host())
        return false;
    // Filling in the default port makes an https link that spells out 443 equal to one that names
    // no port.
    const int defaultPort = site.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port(defaultPort) != site.port(defaultPort))
        return false;
    // The query and fragment are dropped first, so an accepted part found only there does not
    // count.
    const QString bare = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    for (const char* part : kAcceptedSampleParts) {
        if (bare.contains(QLatin1String(part)))
            return true;
    }
    return false;
}

void CFormTemplates::showSamplesForm()
{
    // Without a local list the page stays empty for now; onSamplesLoaded calls this method again
    // once the list is stored.
    if (!QFileInfo::exists(localSamplesList())) {
        checkNewSamples();
        return;
    }
    // Keeps onSamplesLoaded from building the page a second time, when it already has a layout and
    // buttons.
    m_samplesBuilt = true;
    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(15);
    ui->sampleViewWidgetContents->setLayout(grid);
    bool opened = false;
    const QList<ListLine> lines = readList(localSamplesList(), &opened);
    for (int n = 0; n < lines.size(); ++n) {
        const ListLine& line = lines.at(n);
        const QString local = localSampleImage(line.second);
        const bool hasImage = !local.isEmpty() && QFileInfo::exists(local);
        QPushButton* button = addPictureButton(grid, n, line.first,
                                               hasImage ? local : iconsPath() + QStringLiteral("loading.png"), false);
        button->setProperty("sampleLink", line.third);
        // Kept even when the picture is not on disk yet, as onSampleImageLoaded finds the button
        // by this path and replaces the loading picture.
        button->setProperty("sampleImage", local);
        connect(button, &QPushButton::clicked, this, &CFormTemplates::onLinkSamplesClicked);
        m_sampleButtons.append(button);
        addTitle(grid, n, line.first, QString::fromLatin1(kSampleTitleStyle));
    }
}

void CFormTemplates::checkNewSamples()
{
    const QUrl url = samplesListUrl();
    if (url.isEmpty()) {
        qCInfo(lcEditorWidgets) << Q_FUNC_INFO << "no usable samples address is configured; no samples are downloaded";
        return;
    }
    m_downloadManager = new CDownloadManager(this);
    m_downloadManager->setMultiTask(true);
    // The first finished download is expected to be the list itself; onSamplesLoaded then
    // redirects this signal to the picture handler.
    connect(m_downloadManager, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSamplesLoaded);
    connect(m_downloadManager, &CDownloadManager::downloadFailed, this, [](const QUrl& failed, const QString& error) {
        qWarning() << "CFormTemplates: download failed" << failed.toString() << error;
    });
    m_downloadManager->doDownload(url);
}

void CFormTemplates::onSamplesLoaded(QString filename, int size)
{
    Q_UNUSED(size)
    auto* manager = qobject_cast<CDownloadManager*>(sender());
    if (manager) {
        // Swapped before the file is checked, so later downloads of this manager go to the picture
        // handler even if this one was not the list.
        disconnect(manager, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSamplesLoaded);
        connect(manager, &CDownloadManager::downloadEnd, this, &CFormTemplates::onSampleImageLoaded);
    }
    // Only the list stored as the local samples list is read; anything else ends this round
    // (the next checkNewSamples tries again), so a failure can never loop into new downloads.
    if (!sameFile(filename, localSamplesList())) {
        qWarning() << Q_FUNC_INFO << "not the samples list:" << filename;
        return;
    }
    bool opened = false;
    const QList<ListLine> lines = readList(localSamplesList(), &opened);
    if (!opened)
        return;
    // Pictures are requested only when a download manager sent the signal; a direct call just
    // reads the list and builds the page if needed. A picture already stored by the time the page
    // is built is found by showSamplesForm itself.
    if (manager) {
        for (const ListLine& line : lines) {
            if (!localSampleImage(line.second).isEmpty())
                manager->doDownload(QUrl(line.second));
        }
    }
    if (!m_samplesBuilt)
        showSamplesForm();
}

// The loop runs through all the buttons without stopping at the first match, because several
// samples may share one picture.
void CFormTemplates::onSampleImageLoaded(QString filename, int size)
{
    Q_UNUSED(size)
    for (QPushButton* button : qAsConst(m_sampleButtons)) {
        if (button->property("sampleImage").toString() != filename)
            continue;
        setPicture(button, filename);
    }
}

void CFormTemplates::onLinkTemplatesClicked()
{
    const QString file = sender() ? sender()->property("vxaFile").toString() : QString();
    const QString extension = CVariables::cacheFileExtension();
    if (file.contains(extension)) {
        // The blank project is passed on by its bare name, without making a local copy.
        if (file.contains(QLatin1String("_blank.vxa"))) {
            m_projectFile = QStringLiteral("_blank.vxa");
        } else {
            // Only the part after the last slash is used to find the template. An empty result
            // from the copy is logged and leaves m_projectFile empty, and the dialog closes all
            // the same.
            const QString name = file.section(QLatin1Char('/'), -1);
            m_projectFile = CEditorUtils::getTemplateLocalCopy(name);
            if (m_projectFile.isEmpty())
                qWarning() << "Unable to copy template" << file;
            CAnalytics::sendEvent(QStringLiteral("Templates"), QStringLiteral("New"), name, 0);
        }
    }
    close();
}

void CFormTemplates::onLinkRecentClicked()
{
    const QString file = sender() ? sender()->property("vxaFile").toString() : QString();
    // A recent project is passed on by its own path, not copied as a template is. The path must be
    // set before close(), which leads to the closed signal.
    if (file.contains(CVariables::cacheFileExtension()))
        m_projectFile = file;
    close();
}

void CFormTemplates::onLinkSamplesClicked()
{
    const QString link = sender() ? sender()->property("sampleLink").toString() : QString();
    // The link comes from the samples list, so it is checked at each click. A refused link does
    // nothing, and in either case the dialog stays open.
    if (!isSampleLinkAccepted(link))
        return;
    QDesktopServices::openUrl(QUrl(link, QUrl::StrictMode));
    CAnalytics::sendEvent(QStringLiteral("Templates"), QStringLiteral("Sample"), link.section(QLatin1Char('/'), -1), 0);
}

// setupUi connects this slot by its name, built from the object name tab and the signal
// tabBarClicked, so renaming either the widget or the method breaks the connection. Switching tabs
// from code does not emit this signal, so only clicks are reported.
void CFormTemplates::on_tab_tabBarClicked(int index)
{
    if (index == TemplatesTab)
        CAnalytics::sendAppview(QStringLiteral("templates"), QString(), QString());
    else if (index == SamplesTab)
        CAnalytics::sendAppview(QStringLiteral("samples"), QString(), QString());
}

void CFormTemplates::closeEvent(QCloseEvent* event)
{
    // Receivers run before the event is accepted, when the click handlers have already set
    // m_projectFile.
    emit closed();
    event->accept();
}

void CFormTemplates::showEvent(QShowEvent* event)
{
    ui->tab->setCurrentIndex(RecentsTab);
    // The same dialog can be shown again, and a choice from the previous time must not be taken
    // for a new one.
    m_projectFile.clear();
    CAnalytics::sendAppview(QStringLiteral("templates"), QString(), QString());
    QDialog::showEvent(event);
}
