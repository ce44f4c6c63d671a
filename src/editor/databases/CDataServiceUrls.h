#pragma once

#include <QString>

// The address rules of the two online data services. A service is recognised only at its
// configured host (CContentController::serviceAddress "sheets" or "firebase": a URL or
// host[:port]; nothing is recognised while it is empty): the URL's host equals it or ends
// with "." and it, and the port matches when the configuration names one.
class CDataServiceUrls
{
public:
    // Whether `url` is at the host configured under `key`.
    static bool atService(const QString& url, const QString& key);

    // A Sheets document address becomes its CSV export address; anything else is returned as
    // it is.
    static QString sheetsExport(const QString& url);
    // A realtime-database address gets ".json" on its path (before any query) unless the path
    // already ends with it; anything else is returned as it is.
    static QString firebaseJson(const QString& url);
    // Whether a download from `url` may be written back to: a realtime-database JSON address,
    // over an address CServiceAddress accepts (https, or http to this computer).
    static bool offersWriteBack(const QString& url);
};
