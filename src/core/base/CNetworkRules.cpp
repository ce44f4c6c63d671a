/*
 * Decides whether a URL may be reached by reducing it to an origin string and comparing that with
 * a set of allowed plain-http origins. The set is built with the same origin function that the
 * check uses, so both sides are spelled alike. An empty result means permission from the check,
 * but an unusable address from the origin function.
 */
#include "CNetworkRules.h"

#include <QHostAddress>

namespace {

int defaultPortOf(const QString& scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    return -1;
}

} // namespace

bool CNetworkRules::isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only literal IP addresses parse here; another host name is not looked up, leaves the address
    // null and counts as not loopback.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString CNetworkRules::origin(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    if (scheme.isEmpty() || host.isEmpty())
        return QString();
    // With http, host "NAS" without a port and "nas" with port 80 both end in "nas:80", so the two
    // spellings match in a set.
    return QStringLiteral("%1://%2:%3").arg(scheme, host).arg(url.port(defaultPortOf(scheme)));
}

QSet<QString> CNetworkRules::plainOrigins(const QStringList& addresses)
{
    QSet<QString> origins;
    for (const QString& address : addresses) {
        const QUrl url(address.trimmed());
        if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && !url.host().isEmpty()
            && !isLoopbackHost(url.host()))
            origins.insert(origin(url));
    }
    return origins;
}

QString CNetworkRules::refusal(const QUrl& url, const QSet<QString>& authorOrigins)
{
    if (!url.isValid() || url.host().isEmpty())
        return tr("not a usable address");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme != QLatin1String("http"))
        return tr("only http and https addresses can be used");
    if (isLoopbackHost(url.host()) || authorOrigins.contains(origin(url)))
        return QString();
    return tr("plain http is allowed only to this computer or to an address of the project; use https");
}

bool CNetworkRules::addsPlainOrigin(const QString& address, const QSet<QString>& authorOrigins)
{
    const QSet<QString> added = plainOrigins({address});
    // One address yields at most one origin, so the first element is the whole set; the emptiness
    // test must come before it is dereferenced.
    return !added.isEmpty() && !authorOrigins.contains(*added.begin());
}
