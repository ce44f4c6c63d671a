#include "CWebEnginePage.h"

#include "CServiceAddress.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QWebEngineCertificateError>

CWebEnginePage::CWebEnginePage(const CCloudAddresses& addresses, QObject* parent)
    : QWebEnginePage(parent), m_addresses(addresses)
{
}

bool CWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    qCDebug(lcEditorPublishing) << "asked url " << CCloudAddresses::forLog(url);
    emit urlAsked(url);
    if (!isMainFrame)
        return true;
    // A built app goes to the desktop instead (the dialog hands it over on urlAsked).
    return CServiceAddress::isAcceptable(url) && !m_addresses.isAppLink(url);
}

QStringList CWebEnginePage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                                        const QStringList& acceptedMimeTypes)
{
    if (m_addresses.isProjectPage(url())) {
        qCDebug(lcEditorPublishing) << "chooseFiles " << m_fileName;
        return {m_fileName};
    }
    return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
}

bool CWebEnginePage::certificateError(const QWebEngineCertificateError& error)
{
    qCDebug(lcEditorPublishing) << int(error.error()) << ": " << error.errorDescription();
    emit sslError(error.errorDescription());
    // A page that cannot prove who it is does not get the project or the sign-in.
    return false;
}
