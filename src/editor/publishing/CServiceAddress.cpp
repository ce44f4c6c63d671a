#include "CServiceAddress.h"

#include "CAppPaths.h"
#include "CNetworkRules.h"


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
    return CNetworkRules::isLoopbackHost(url.host());
}
