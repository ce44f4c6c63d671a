#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Asks the configured makers' site which editor, sample list and component list are current.
// Nothing is sent while no usable "update" address is configured.
class CUpdater : public QObject
{
    Q_OBJECT

public:
    // The longest answer read.
    static constexpr int maximumAnswerSize = 128;

    explicit CUpdater(QObject* parent = nullptr);

    // The request's address; empty without a usable "update" address.
    static QUrl requestUrl();
    QNetworkAccessManager* networkManager() const { return m_networkManager; }
    // Switched off: a check still scheduled on this object sends nothing. The object itself goes
    // later (deleteLater), and a shot that is already due may run before that.
    void cancel() { m_cancelled = true; }

public slots:
    void checkVersion();
    void updatesResponse(QNetworkReply* reply);

signals:
    void updateInfoReceived(QString version);

private:
    QNetworkAccessManager* m_networkManager = nullptr;
    bool m_cancelled = false;
};
