/*
 * Runs HTTP downloads as Task objects that live in m_running while their network reply is active.
 * An accepted address waits in m_pending until startPending hands it to start, which wires the
 * reply's signals to checkHeaders, receive and finish. Incoming data goes through consume, which
 * opens the target on the first bytes and counts them against the size limit. Errors are recorded
 * in the Task and the reply is aborted, so running downloads end in finish, which picks the
 * outcome, drops the Task, emits one signal and starts the next waiting address. Addresses refused
 * before a request exists are reported through failLater instead.
 */
#include "CDownloadManager.h"

#include "CAppPaths.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>
#include <climits>

// State of one running download. The reply's handlers hold a raw pointer to it, so it must stay at
// one address until finish has cut those connections.
struct CDownloadManager::Task
{
    QUrl url;
    QString name;
    // Set together with file in openFile, so it is empty as long as nothing has been opened.
    QString path;
    // Belongs to the network manager; finish hands it to deleteLater.
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QSaveFile> file;
    qint64 received = 0;
    // The first reason for giving up; finish prefers it over whatever the reply reports.
    QString error;
};

namespace {

const QLatin1String kSamplesName("samples.txt");
const QLatin1String kSamplesPath("/assets/samples.txt");
const QLatin1String kComponentSuffix(".vxc");

bool isHttpScheme(const QString& scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int defaultPort(const QUrl& url)
{
    if (url.scheme() == QLatin1String("https"))
        return 443;
    if (url.scheme() == QLatin1String("http"))
        return 80;
    return -1;
}

QString configuredAddress(const QString& key)
{
    return CAppPaths::serviceAddress(key).trimmed();
}

bool isSamplesListUrl(const QUrl& url)
{
    QString base = configuredAddress(QStringLiteral("samples"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return false;
    const QUrl expected(base + kSamplesPath);
    return expected.isValid() && !expected.host().isEmpty() && url == expected;
}

bool isComponentsHost(const QUrl& url)
{
    const QUrl components(configuredAddress(QStringLiteral("components")));
    if (!components.isValid() || components.host().isEmpty())
        return false;
    // The scheme is not compared itself, but without explicit ports http (80) and https (443)
    // still differ.
    return url.host().compare(components.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url)) == components.port(defaultPort(components));
}

// The samples list and the components menu pick up names of their own kind: a name of that kind
// from elsewhere is changed so that they do not.
QString guardedName(QString name, const QUrl& url)
{
    if (name.compare(kSamplesName, Qt::CaseInsensitive) == 0) {
        if (!isSamplesListUrl(url))
            name.prepend(QLatin1Char('_'));
    } else if (name.endsWith(kComponentSuffix, Qt::CaseInsensitive)) {
        // A "_" prefix would still end in ".vxc" and reach the components menu.
        if (!isComponentsHost(url))
            name.append(QLatin1Char('_'));
    }
    return name;
}

// The extension of a downloaded file's type: the declared type when the database knows it,
// else the type its first bytes show; empty for plain bytes. Only letters, digits and inner
// dots pass, so that the name stays one base name.
QString typeSuffix(QNetworkReply* reply, const QByteArray& head)
{
    const QMimeDatabase database;
    // Parameters are cut off, because the database knows only bare names: "text/plain;
    // charset=utf-8" becomes "text/plain".
    const QString declared = reply->header(QNetworkRequest::ContentTypeHeader).toString().section(QLatin1Char(';'), 0, 0).trimmed();
    QMimeType type = database.mimeTypeForName(declared);
    // The default type is application/octet-stream, which says nothing about the content, so the
    // first bytes decide instead.
    if (!type.isValid() || type.isDefault())
        type = database.mimeTypeForData(head);
    const QString suffix = type.isValid() && !type.isDefault() ? type.preferredSuffix() : QString();
    for (const QChar c : suffix) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.'))
            return QString();
    }
    if (suffix.startsWith(QLatin1Char('.')) || suffix.endsWith(QLatin1Char('.')) || suffix.contains(QLatin1String("..")))
        return QString();
    return suffix;
}

bool isSuccessStatus(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status means that no HTTP answer has come, for example when the connection failed;
    // reply->error() explains that case.
    if (!status.isValid())
        return true;
    const int code = status.toInt();
    return code >= 200 && code < 300;
}

// An HTTP answer outside 2xx that is not better explained by a connection, redirect or
// protocol error of the reply.
bool isStatusError(QNetworkReply* reply)
{
    if (isSuccessStatus(reply))
        return false;
    const int error = reply->error();
    // The two ranges are the errors Qt derives from 4xx and 5xx answers. NoError covers other
    // statuses outside 2xx that Qt does not count as a failure.
    return error == QNetworkReply::NoError || (error >= QNetworkReply::ContentAccessDenied
                                               && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

} // namespace

CDownloadManager::CDownloadManager(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

CDownloadManager::~CDownloadManager()
{
    // Nothing is emitted from here on; unfinished files are discarded with their QSaveFile.
    m_goingDown = true;
    m_pending.clear();
    for (const std::unique_ptr<Task>& task : m_running) {
        // Disconnecting comes before abort(), which can emit finished at once: finish would then
        // emit signals and erase from m_running during this loop.
        disconnect(task->reply, nullptr, this, nullptr);
        task->reply->abort();
        task->file.reset();
    }
    m_running.clear();
}

void CDownloadManager::setMultiTask(bool multiTask)
{
    m_multiTask = multiTask;
    // Switching to true starts everything that waits. Switching to false leaves running downloads
    // alone, and the next one starts only when none is left.
    startPending();
}

void CDownloadManager::setMaximumSize(qint64 bytes)
{
    // downloadEnd reports the size as int.
    m_maximumSize = std::max<qint64>(0, std::min<qint64>(bytes, INT_MAX));
}

void CDownloadManager::setTransferTimeout(int msecs)
{
    // For QNetworkRequest 0 means no timeout. A new value reaches only requests started later.
    m_transferTimeout = std::max(0, msecs);
}

QString CDownloadManager::storedFileName(const QUrl& url)
{
    // Decoded before it is cut, so that an encoded separator counts as one: "/a%2Fb.txt" gives
    // "b.txt". Without a separator cut stays -1 and the whole path is the name.
    const QString path = url.path(QUrl::FullyDecoded);
    int cut = -1;
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = std::max(cut, path.lastIndexOf(separator));

    QString name;
    for (const QChar c : path.mid(cut + 1)) {
        if (c.category() != QChar::Other_Control)
            name.append(c);
    }
    // Removing ".." can expose new leading dots ("..." -> "."), so repeat until stable.
    for (;;) {
        const QString before = name;
        // For example "..report...txt" loses two pairs of dots and becomes "report.txt"; the next
        // pass changes nothing and ends the loop.
        name.remove(QLatin1String(".."));
        while (name.startsWith(QLatin1Char('.')))
            name.remove(0, 1);
        if (name == before)
            break;
    }
    if (name.isEmpty())
        name = QStringLiteral("download");
    return guardedName(name, url);
}

// Checks run from the most basic to the most specific, and the first that fails gives the reason.
// Nothing is queued unless all pass.
void CDownloadManager::doDownload(const QUrl& url)
{
    if (m_goingDown)
        return;
    if (url.isEmpty()) {
        failLater(url, tr("No download address was given."));
        return;
    }
    // User name and password are left out, since this text ends up in error messages.
    const QString shown = url.toDisplayString(QUrl::RemoveUserInfo);
    if (url.isRelative() || !url.isValid()) {
        failLater(url, tr("\"%1\" is not a complete download address.").arg(shown));
        return;
    }
    if (!isHttpScheme(url.scheme())) {
        failLater(url, tr("Only http and https addresses can be downloaded: \"%1\".").arg(shown));
        return;
    }
    if (url.host().isEmpty()) {
        failLater(url, tr("The download address \"%1\" names no server.").arg(shown));
        return;
    }
    // The rule is asked when the address is requested, not when its turn comes; a rule set in
    // between sees only the redirects of a waiting download.
    if (m_addressRule) {
        const QString refused = m_addressRule(url);
        if (!refused.isEmpty()) {
            failLater(url, refused);
            return;
        }
    }
    m_pending.enqueue(url);
    startPending();
}

void CDownloadManager::setTargetFolder(const QString& folder) { m_targetFolder = folder; }

QString CDownloadManager::targetFolder() const
{
    return m_targetFolder.isEmpty() ? CAppPaths::appDataPath() : m_targetFolder;
}

void CDownloadManager::setAddressRule(std::function<QString(const QUrl&)> rule) { m_addressRule = std::move(rule); }

void CDownloadManager::abortAll()
{
    const QQueue<QUrl> waiting = m_pending;
    // Emptied before any running download is aborted, because finish calls startPending and would
    // otherwise start the waiting ones.
    m_pending.clear();
    for (const QUrl& url : waiting)
        failLater(url, tr("The download was stopped."));
    // finish erases its Task from m_running, possibly during abort(), so the loop below walks a
    // copy of the pointers.
    std::vector<Task*> running;
    for (const std::unique_ptr<Task>& task : m_running)
        running.push_back(task.get());
    for (Task* task : running)
        abortWith(task, tr("The download was stopped."));
}

void CDownloadManager::startPending()
{
    // An address that start refuses never enters m_running, so in single mode the loop goes
    // straight on to the next one.
    while (!m_goingDown && !m_pending.isEmpty() && (m_multiTask || m_running.empty()))
        start(m_pending.dequeue());
}

void CDownloadManager::start(const QUrl& url)
{
    auto task = std::make_unique<Task>();
    task->url = url;
    task->name = storedFileName(url);
    // Refused before any network access; openFile repeats the check with the final name.
    if (targetPath(task->name).isEmpty()) {
        failLater(url, tr("\"%1\" cannot be stored in the application data folder.").arg(task->name));
        return;
    }

    QNetworkRequest request(url);
    // With a rule, Qt holds each redirect until redirectAllowed is emitted, which gives the
    // handler below time to ask the rule. Without one, Qt itself refuses a step from https to
    // http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, m_addressRule
                             ? QNetworkRequest::UserVerifiedRedirectPolicy
                             : QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(m_transferTimeout);
    task->reply = m_network->get(request);

    // The vector moves only the unique_ptr, not the Task, so this pointer stays valid for the
    // handlers when m_running grows.
    Task* raw = task.get();
    m_running.push_back(std::move(task));
    connect(raw->reply, &QNetworkReply::metaDataChanged, this, [this, raw] { checkHeaders(raw); });
    connect(raw->reply, &QIODevice::readyRead, this, [this, raw] { receive(raw); });
    connect(raw->reply, &QNetworkReply::finished, this, [this, raw] { finish(raw); });
    connect(raw->reply, &QNetworkReply::downloadProgress, this,
            [this, raw](qint64 received, qint64 total) { emit downloadProgress(raw->url, received, total); });
    if (m_addressRule) {
        connect(raw->reply, &QNetworkReply::redirected, this, [this, raw](const QUrl& target) {
            const QString refused = m_addressRule(target);
            // Qt's own check for less safe schemes does not apply under this policy, so it is made
            // here: a download requested over https may not go to http.
            if (refused.isEmpty() && (raw->url.scheme() != QLatin1String("https") || target.scheme() == QLatin1String("https")))
                emit raw->reply->redirectAllowed();
            else
                abortWith(raw, refused.isEmpty() ? tr("The download was redirected to a less safe address.") : refused);
        });
    }
}

// Refuses an oversized body before it is transferred. A missing or unreadable length leaves ok
// false, and the count in consume then enforces the limit.
void CDownloadManager::checkHeaders(Task* task)
{
    if (!isSuccessStatus(task->reply))
        return;
    bool ok = false;
    const qint64 length = task->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
    if (ok && length > m_maximumSize)
        abortWith(task, tr("The file is larger than the limit of %1 bytes.").arg(m_maximumSize));
}

void CDownloadManager::receive(Task* task)
{
    if (!consume(task))
        abortWith(task, task->error); // may finish the task: do not touch it afterwards
}

// Takes all bytes available now; false means that task->error holds the reason. finish calls it
// once more for bytes that no readyRead has delivered.
bool CDownloadManager::consume(Task* task)
{
    QNetworkReply* reply = task->reply;
    if (!isSuccessStatus(reply)) {
        reply->readAll(); // error pages and redirect bodies are not stored
        return true;
    }
    const QByteArray data = reply->readAll();
    if (data.isEmpty())
        return true;
    task->received += data.size();
    // Counted before writing, so no byte beyond the limit reaches the file; a body of exactly the
    // limit passes.
    if (task->received > m_maximumSize) {
        task->error = tr("The file is larger than the limit of %1 bytes.").arg(m_maximumSize);
        return false;
    }
    // Opening waits for the first data because openFile may need it to recognise the type.
    if (!task->file && !openFile(task, data))
        return false;
    if (task->file->write(data) != data.size()) {
        task->error = tr("Cannot write \"%1\": %2").arg(task->path, task->file->errorString());
        return false;
    }
    return true;
}

// Fixes the final name and opens the file. Path and file are set only on success, so a null file
// means that nothing is open.
bool CDownloadManager::openFile(Task* task, const QByteArray& head)
{
    if (m_addExtension && QFileInfo(task->name).suffix().isEmpty()) {
        const QString suffix = typeSuffix(task->reply, head);
        // Guarded again, since the extension can create a reserved name: "/samples" served as
        // text/plain would become "samples.txt" and, from another address, is stored as
        // "_samples.txt".
        if (!suffix.isEmpty())
            task->name = guardedName(task->name + QLatin1Char('.') + suffix, task->url);
    }
    // Checked again here: the folder may have changed since the download started.
    const QString path = targetPath(task->name);
    if (path.isEmpty()) {
        task->error = tr("\"%1\" cannot be stored in the application data folder.").arg(task->name);
        return false;
    }
    if (!m_overwrite && QFileInfo::exists(path)) {
        task->error = tr("A file named \"%1\" is already downloaded.").arg(task->name);
        return false;
    }
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        task->error = tr("Cannot write \"%1\": %2").arg(path, file->errorString());
        return false;
    }
    task->path = path;
    task->file = std::move(file);
    return true;
}

void CDownloadManager::abortWith(Task* task, const QString& error)
{
    // The reason must be stored before abort(), which can run finish at once; without it finish
    // would report a timeout. An earlier reason is kept.
    if (task->error.isEmpty())
        task->error = error;
    task->reply->abort();
}

// Each step below runs only while no error is known, so the first cause in this order is reported
// and commit is reached only by a complete download.
void CDownloadManager::finish(Task* task)
{
    QNetworkReply* reply = task->reply;
    // No later signal of the reply may reach the Task, which is deleted below.
    disconnect(reply, nullptr, this, nullptr);

    QString error = task->error;
    if (error.isEmpty() && isStatusError(reply)) {
        // Own text: the network's one repeats the address, user information included.
        error = tr("The server answered with status %1 (%2).")
                    .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
                    .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    if (error.isEmpty() && reply->error() != QNetworkReply::NoError) {
        // Stops made by this class have set task->error, so a cancellation without one comes from
        // the transfer timeout.
        if (reply->error() == QNetworkReply::OperationCanceledError)
            error = tr("No data arrived for %1 ms; the download was stopped.").arg(m_transferTimeout);
        else
            error = reply->errorString();
    }
    if (error.isEmpty() && !consume(task))
        error = task->error;
    if (error.isEmpty() && !task->file && !openFile(task, QByteArray())) // an empty body still gives a file
        error = task->error;
    if (error.isEmpty() && !task->file->commit())
        error = tr("Cannot save \"%1\": %2").arg(task->path, task->file->errorString());

    // Copied because the erase below deletes the Task, while the signals still need these values.
    const QUrl url = task->url;
    const QString path = task->path;
    // Fits an int, as setMaximumSize caps the limit at INT_MAX.
    const int size = static_cast<int>(task->received);
    task->file.reset(); // an uncommitted QSaveFile removes its temporary file
    // This runs inside a signal of the reply, so it cannot be deleted directly.
    reply->deleteLater();
    // Removed before the signals, so that a slot calling doDownload finds the place free and can
    // start at once in single mode.
    m_running.erase(std::find_if(m_running.begin(), m_running.end(),
                                 [task](const std::unique_ptr<Task>& t) { return t.get() == task; }));

    // A slot may delete this manager; startPending must not run on it then.
    QPointer<CDownloadManager> self(this);
    if (error.isEmpty())
        emit downloadEnd(path, size);
    else
        emit downloadFailed(url, error);
    if (self)
        startPending();
}

void CDownloadManager::failLater(const QUrl& url, const QString& error)
{
    // Reported from the event loop, so callers may connect after calling doDownload.
    QMetaObject::invokeMethod(
        this, [this, url, error] { emit downloadFailed(url, error); }, Qt::QueuedConnection);
}

QString CDownloadManager::targetPath(const QString& name) const
{
    // An empty result means that the name cannot be stored there; callers must check for it.
    return CAppPaths::resolveIn(targetFolder(), name);
}
