/*
 * Builds the profile, login and project pages from two service roots and classifies addresses
 * against them. The page tests first require the same origin, then look at the path or route.
 */
#include "CCloudAddresses.h"

#include "CNetworkRules.h"
#include "CServiceAddress.h"

#include <QUrlQuery>

namespace {

// Trailing slashes go first, so "/app/" and "/login" give "/app/login" without a double slash.
QUrl below(const QUrl& root, const QString& path)
{
    if (root.isEmpty())
        return QUrl();
    QUrl url = root;
    QString base = url.path();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

const char* const appExtensions[] = {".ipa", ".apk", ".exe", ".zip"};

} // namespace

CCloudAddresses CCloudAddresses::fromServices()
{
    return CCloudAddresses(CServiceAddress::address(QStringLiteral("account")),
                           CServiceAddress::address(QStringLiteral("cloud")));
}

// The login page drops the account root's path and sits directly under its host, while the profile
// page keeps that path.
CCloudAddresses::CCloudAddresses(const QUrl& account, const QUrl& cloud)
    : m_profile(below(account, QStringLiteral("/private/profile"))),
      m_login(below(account.adjusted(QUrl::RemovePath), QStringLiteral("/login"))),
      m_cloud(below(cloud, QStringLiteral("/project/index")))
{
}

bool CCloudAddresses::sameOrigin(const QUrl& a, const QUrl& b)
{
    const QString origin = CNetworkRules::origin(b);
    // Without the empty check, two addresses that both lack an origin would count as equal.
    return !origin.isEmpty() && CNetworkRules::origin(a) == origin;
}

bool CCloudAddresses::isProfilePage(const QUrl& url) const
{
    return sameOrigin(url, m_profile) && url.path() == m_profile.path();
}

bool CCloudAddresses::isLoginPage(const QUrl& url) const
{
    return sameOrigin(url, m_login) && url.path() == m_login.path();
}

bool CCloudAddresses::isProjectPage(const QUrl& url) const
{
    if (!sameOrigin(url, m_cloud))
        return false;
    QString root = m_cloud.path();
    // Cutting "/index" from "/project/index" leaves "/project", so "/project/vxa/12" matches
    // below.
    root.chop(int(qstrlen("/index")));
    const QString path = url.path();
    return path == m_cloud.path() || path.startsWith(root + QStringLiteral("/vxa/"))
           || QUrlQuery(url).queryItemValue(QStringLiteral("r"), QUrl::FullyDecoded) == QLatin1String("project/vxa");
}

bool CCloudAddresses::isAppLink(const QUrl& url) const
{
    if (url.scheme() != QLatin1String("https") && !sameOrigin(url, m_cloud))
        return false;
    // Applies to https links and to those on the cloud's origin alike, before the extension is
    // looked at.
    if (!CServiceAddress::isAcceptable(url))
        return false;
    const QString path = url.path();
    for (const char* extension : appExtensions) {
        if (path.endsWith(QLatin1String(extension)))
            return true;
    }
    return false;
}

QString CCloudAddresses::forLog(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toDisplayString();
}
