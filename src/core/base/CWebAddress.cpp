/*
 * Turns typed text into a URL, or into an invalid one with a reason. read trims the text, looks
 * for a scheme, refuses those other than http and https, and adds one where none is written. The
 * finished URL still has to be valid and have a host.
 */
#include "CWebAddress.h"

#include "CNetworkRules.h"

#include <QRegularExpression>

namespace {

// A scheme before a colon, unless what follows the colon is a port ("localhost:8765/page").
const QRegularExpression kWrittenScheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?!\\d{1,5}(?:[/?#]|$))"));

// The host of an address written without its scheme: before the path, without a user or port.
QString bareHost(const QString& text)
{
    // Traced for "user@[::1]:8080/x": the path goes first, then the user, and the brackets give
    // "::1". The IPv6 case comes before the port is cut, as such a host contains colons itself.
    QString host = text.section(QRegularExpression(QStringLiteral("[/?#]")), 0, 0);
    host = host.mid(host.lastIndexOf(QLatin1Char('@')) + 1);
    if (host.startsWith(QLatin1Char('[')))
        return host.mid(1, host.indexOf(QLatin1Char(']')) - 1);
    return host.section(QLatin1Char(':'), 0, 0);
}

QUrl refused(QString* refusal, const QString& why)
{
    if (refusal)
        *refusal = why;
    return QUrl();
}

} // namespace

QUrl CWebAddress::read(const QString& typed, QString* refusal)
{
    if (refusal)
        refusal->clear();
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return refused(refusal, tr("No web address is given."));
    QString written = text;
    const QRegularExpressionMatch scheme = kWrittenScheme.match(text);
    if (scheme.hasMatch()) {
        const QString name = scheme.captured(1).toLower();
        if (name != QLatin1String("http") && name != QLatin1String("https"))
            return refused(refusal, tr("Only http and https addresses open in a web page block."));
    } else {
        // Only the choice of scheme uses the bare host; port and path stay in the text.
        const bool here = CNetworkRules::isLoopbackHost(bareHost(text));
        written = (here ? QStringLiteral("http://") : QStringLiteral("https://")) + text;
    }
    const QUrl url(written, QUrl::TolerantMode);
    if (!url.isValid() || url.host().isEmpty())
        return refused(refusal, tr("\"%1\" is not a web address.").arg(text));
    return url;
}
