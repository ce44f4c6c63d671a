#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Fetches the bytes of a data source given by the author: an http(s) address or a file URL.
// TLS certificates are verified; redirects are followed only to http(s) and never from https
// to http; a body above maximumSize() is refused, a transfer that stalls for
// transferTimeout() ms or takes longer than totalTimeout() ms is stopped. Exactly one of
// finished or failed follows every start() that returned true, always after it returned.
class QUILLORA_CORE_EXPORT CDataFetcher : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 DefaultMaximumSize = 256LL * 1024 * 1024;
    static constexpr int DefaultTransferTimeout = 60 * 1000;
    static constexpr int DefaultTotalTimeout = 10 * 60 * 1000;

    explicit CDataFetcher(QObject* parent = nullptr);
    ~CDataFetcher() override;

    void setMaximumSize(qint64 bytes) { m_maximumSize = bytes; }
    qint64 maximumSize() const { return m_maximumSize; }
    void setTransferTimeout(int msecs) { m_transferTimeout = msecs; }
    int transferTimeout() const { return m_transferTimeout; }
    void setTotalTimeout(int msecs) { m_totalTimeout = msecs; }
    int totalTimeout() const { return m_totalTimeout; }

    // True for an http(s) address with a host, or a file URL with an absolute path.
    static bool isUsable(const QUrl& url, QString* error = nullptr);
    // The address of a text as the author typed it; file URLs and http(s) only.
    static QUrl fromUserText(const QString& text);

    // Starts fetching; false (and no signal) for an unusable address. A fetch still running
    // is stopped and reported as failed first.
    bool start(const QUrl& url);
    void abort();
    bool isRunning() const;

    // Fetches synchronously, running a local event loop; empty with `error` set on failure.
    static QByteArray fetch(const QUrl& url, QString* error, qint64 maximumSize = DefaultMaximumSize,
                            int transferTimeout = DefaultTransferTimeout, int totalTimeout = DefaultTotalTimeout);

signals:
    void finished(const QByteArray& data);
    void failed(const QString& error);

private:
    void readLocalFile(const QUrl& url);
    void receive();
    void done();
    void stop(const QString& error);

    QNetworkAccessManager* m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_totalTimer = nullptr;
    QByteArray m_data;
    QString m_error;
    qint64 m_maximumSize = DefaultMaximumSize;
    int m_transferTimeout = DefaultTransferTimeout;
    int m_totalTimeout = DefaultTotalTimeout;
    bool m_fileScheduled = false;
    quint64 m_generation = 0;
};
