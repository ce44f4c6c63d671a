/*
 * Turns usage events and views into debug lines of the lcAnalytics category; nothing is formatted
 * while that category is disabled.
 */
#include "CAnalytics.h"

#include "CoreLogging.h"

void CAnalytics::sendEvent(const QString& category, const QString& action, const QString& label, int value)
{
    qCDebug(lcAnalytics).noquote() << "event" << category << action << label << value;
}

void CAnalytics::sendAppview(const QString& view, const QString& first, const QString& second)
{
    qCDebug(lcAnalytics).noquote() << "appview" << view << first << second;
}
