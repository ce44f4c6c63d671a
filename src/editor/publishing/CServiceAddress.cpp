/*
 * Decides which configured service addresses may be used and gives them in a form that paths can
 * be appended to. base() and docsBase() differ only in where the text comes from; both pass it
 * through usable(), which applies isAcceptable(), the rule address() uses too.
 */
#include "CServiceAddress.h"

#include "CAppPaths.h"
#include "CContentController.h"
#include "CNetworkRules.h"

#include <QDebug>
#include <QSet>

QUrl CServiceAddress::address(const QString& key)
{
    const QUrl url(CAppPaths::serviceAddress(key), QUrl::StrictMode);
    return isAcceptable(url) ? url : QUrl();
}

bool CServiceAddress::isAcceptable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    // QUrl keeps the scheme in lower case, so "HTTPS" in the settings matches as well.
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    return CNetworkRules::isLoopbackHost(url.host());
}

QString CServiceAddress::base(const QString& key) { return usable(CAppPaths::serviceAddress(key), key); }

QString CServiceAddress::docsBase()
{
    const CContentController* controller = CContentController::m_instance;
    return controller ? usable(controller->docsDomain(), QStringLiteral("docs")) : QString();
}

QString CServiceAddress::usable(const QString& configured, const QString& key)
{
    QString text = configured.trimmed();
    if (text.isEmpty())
        return QString();
    if (!isAcceptable(QUrl(text, QUrl::StrictMode))) {
        static QSet<QString> warned;
        // The key and the text together form the mark, so a changed address warns again.
        const QString mark = key + QLatin1Char('=') + text;
        if (!warned.contains(mark)) {
            warned.insert(mark);
            qWarning().noquote() << "The address configured for" << key
                                 << "is not used: only https, or http to this computer, is accepted:" << text;
        }
        return QString();
    }
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}
