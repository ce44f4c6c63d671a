#pragma once

#include "CCloudAddresses.h"

#include <QWebEnginePage>

// The cloud account dialog's page: it hands the project to the cloud's file chooser, keeps the
// main frame on secure (or loopback) addresses and reports what it is asked to open.
class CWebEnginePage : public QWebEnginePage
{
    Q_OBJECT

public:
    CWebEnginePage(const CCloudAddresses& addresses, QObject* parent = nullptr);

    void setFilename(const QString& fileName) { m_fileName = fileName; }
    QString filename() const { return m_fileName; }

signals:
    void sslError(QString error);
    void urlAsked(QUrl url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;
    bool certificateError(const QWebEngineCertificateError& error) override;

private:
    QString m_fileName;
    CCloudAddresses m_addresses;
};
