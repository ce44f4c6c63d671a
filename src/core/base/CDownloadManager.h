#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QQueue>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class QNetworkAccessManager;

// Downloads files over HTTP(S) into CAppPaths::appDataPath(), where the samples list and
// the components menu look for them.
//
// The stored name is the file name of the URL path without separators ('/', '\' and ':'),
// "..", control characters and leading dots; a name that ends up empty becomes "download".
// "samples.txt" is kept only for the configured samples-list address
// (serviceAddress("samples") + "/assets/samples.txt") and a ".vxc" name only for the
// configured components host and port; otherwise "samples.txt" is stored as "_samples.txt"
// and ".vxc" names get a trailing "_" (both compared without regard to case).
//
// Each finished download emits either downloadEnd or downloadFailed, never both, and always
// after doDownload has returned. Addresses that are empty, relative or not http(s) fail
// without any network access. TLS certificates are verified, redirects are followed only
// when they do not lead to a less safe scheme, bodies larger than maximumSize() are refused
// and a transfer that stalls for transferTimeout() ms is stopped. The file is written through
// QSaveFile: an existing file is replaced only once the whole body arrived, and a failed
// download leaves nothing behind.
class QUILLORA_CORE_EXPORT CDownloadManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaximumSize = 512LL * 1024 * 1024;
    static constexpr int DefaultTransferTimeout = 60 * 1000;

    explicit CDownloadManager(QObject* parent = nullptr);
    ~CDownloadManager() override;

    // With false (the default) downloads run one after another in the order requested;
    // with true every request starts at once.
    void setMultiTask(bool multiTask);
    bool multiTask() const { return m_multiTask; }

    void setMaximumSize(qint64 bytes);
    qint64 maximumSize() const { return m_maximumSize; }
    void setTransferTimeout(int msecs);
    int transferTimeout() const { return m_transferTimeout; }

    // The name under which the file of `url` is stored in appDataPath().
    static QString storedFileName(const QUrl& url);

    // Stores into `folder` instead of appDataPath() (empty: appDataPath()).
    void setTargetFolder(const QString& folder);
    QString targetFolder() const;
    // A further rule for the address and every redirect: returns why one may not be reached
    // (empty when it may). Without a rule redirects only never lead to a less safe scheme.
    void setAddressRule(std::function<QString(const QUrl&)> rule);

    // With addExtension a stored name without an extension gains the one of the file's type:
    // the type the server declares, else the one its first bytes show; none when neither is
    // known. Without overwrite an existing file of the stored name fails the download (by
    // default it is replaced). Both apply to the files that downloads open from then on.
    void setAddExtension(bool add) { m_addExtension = add; }
    bool addExtension() const { return m_addExtension; }
    void setOverwrite(bool overwrite) { m_overwrite = overwrite; }
    bool overwrite() const { return m_overwrite; }

    // Stops every download, running or waiting; each reports downloadFailed.
    void abortAll();

public slots:
    void doDownload(const QUrl& url);

signals:
    void downloadEnd(const QString& storedFileFullPath, int size);
    void downloadFailed(const QUrl& url, const QString& error);
    void downloadProgress(const QUrl& url, qint64 received, qint64 total);

private:
    struct Task;

    void startPending();
    void start(const QUrl& url);
    void checkHeaders(Task* task);
    void receive(Task* task);
    bool consume(Task* task);
    bool openFile(Task* task, const QByteArray& head);
    void finish(Task* task);
    void abortWith(Task* task, const QString& error);
    void failLater(const QUrl& url, const QString& error);
    QString targetPath(const QString& name) const;

    QNetworkAccessManager* m_network = nullptr;
    QQueue<QUrl> m_pending;
    std::vector<std::unique_ptr<Task>> m_running;
    bool m_multiTask = false;
    bool m_goingDown = false;
    bool m_addExtension = false;
    bool m_overwrite = true;
    qint64 m_maximumSize = DefaultMaximumSize;
    int m_transferTimeout = DefaultTransferTimeout;
    QString m_targetFolder;
    std::function<QString(const QUrl&)> m_addressRule;
};
