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
};
