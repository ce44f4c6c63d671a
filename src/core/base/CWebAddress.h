#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// A web page's address as the author types it, read as a browser's address bar reads it: one
// that names its scheme is taken as written (http or https only); one without is https, or http
// for a page on this computer (a loopback host, which has no certificate to show). The editor's
// inspector and every scene's web block read addresses here, so that both say the same.
class QUILLORA_CORE_EXPORT CWebAddress
{
    Q_DECLARE_TR_FUNCTIONS(CWebAddress)

public:
    // The address `typed` stands for; invalid when it cannot be opened, with why in `refusal`.
    static QUrl read(const QString& typed, QString* refusal = nullptr);
};
