#pragma once

#include <QString>
#include <QUrl>

// The configured address of an online service ("services/<key>" or QUILLORA_SERVICE_<KEY>), as
// far as the editor will use it: https, or http on a loopback host; anything else is no address.
class CServiceAddress
{
public:
    static QUrl address(const QString& key);
    static bool isAcceptable(const QUrl& url);
    // The configured address without a trailing "/", ready for a path to be appended; empty when
    // none is configured, or (with one warning per address) when it is not acceptable.
    static QString base(const QString& key);
    // The same for the documentation site (CContentController::docsDomain).
    static QString docsBase();

private:
    static QString usable(const QString& configured, const QString& key);
};
