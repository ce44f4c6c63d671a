/*
 * Recognises addresses of two online services and rewrites them into forms that can be downloaded.
 * The other methods first ask atService, which compares the URL with the configured host and port.
 * Both rewriting methods also return an already rewritten address unchanged, so a second call has
 * no further effect.
 */
#include "CDataServiceUrls.h"

#include "CAppPaths.h"
#include "CServiceAddress.h"

#include <QStringList>
#include <QUrl>

namespace {

const QLatin1String sheetsExportPart("export?format=csv");

struct ServiceHost
{
    QString host;
    int port = -1;
};

ServiceHost configuredHost(const QString& key)
{
    const QString text = CAppPaths::serviceAddress(key).trimmed();
    if (text.isEmpty())
        return {};
    const QUrl url(text.contains(QLatin1String("://")) ? text : QStringLiteral("http://") + text);
    return {url.host().toLower(), url.port(-1)};
}

} // namespace

bool CDataServiceUrls::atService(const QString& url, const QString& key)
{
    const ServiceHost service = configuredHost(key);
    if (service.host.isEmpty())
        return false;
    const QUrl parsed(url.trimmed(), QUrl::StrictMode);
    const QString host = parsed.host().toLower();
    if (!parsed.isValid() || host.isEmpty())
        return false;
    // The added dot keeps whole labels: for example.com, a.example.com matches but notexample.com
    // does not.
    if (host != service.host && !host.endsWith(QLatin1Char('.') + service.host))
        return false;
    // A port left out of the URL counts as the scheme's default, so an https URL without one
    // matches a configured 443.
    const int defaultPort = parsed.scheme() == QLatin1String("https") ? 443 : 80;
    return service.port < 0 || parsed.port(defaultPort) == service.port;
}

QString CDataServiceUrls::sheetsExport(const QString& url)
{
    if (!atService(url, QStringLiteral("sheets")) || !QUrl(url.trimmed()).path().startsWith(QLatin1String("/spreadsheets/"))
        || url.contains(sheetsExportPart))
        return url;
    // scheme, "", host, "spreadsheets", "d", the document key: the export goes after the key.
    QStringList parts = url.split(QLatin1Char('/'));
    // An address ending in /d/KEY/edit splits into 7 parts; the last is dropped and the result
    // ends in /d/KEY/export?format=csv.
    while (parts.size() >= 7)
        parts.removeLast();
    parts.append(sheetsExportPart);
    return parts.join(QLatin1Char('/'));
}

QString CDataServiceUrls::firebaseJson(const QString& url)
{
    if (!atService(url, QStringLiteral("firebase")))
        return url;
    QUrl parsed(url.trimmed());
    if (parsed.path().endsWith(QLatin1String(".json")))
        return url;
    // Only the path changes: /items?x=1 becomes /items.json?x=1.
    parsed.setPath(parsed.path() + QStringLiteral(".json"));
    return parsed.toString();
}

bool CDataServiceUrls::offersWriteBack(const QString& url)
{
    if (!atService(url, QStringLiteral("firebase")))
        return false;
    const QUrl parsed(url.trimmed());
    return CServiceAddress::isAcceptable(parsed) && parsed.path().endsWith(QLatin1String(".json"));
}
