#include "CServiceAddress.h"

#include "CAppPaths.h"

#include <QHostAddress>

QUrl CServiceAddress::address(const QString& key)
{
    const QUrl url(CAppPaths::serviceAddress(key), QUrl::StrictMode);
    return isAcceptable(url) ? url : QUrl();
}

bool CServiceAddress::isAcceptable(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}
