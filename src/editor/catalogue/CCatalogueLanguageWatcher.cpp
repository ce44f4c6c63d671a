/*
 * Marks the translated catalogue tables stale when the application's language changes, letting
 * each event pass on.
 */
#include "CCatalogueLanguageWatcher.h"

#include "CCatalogueTables.h"

#include <QCoreApplication>
#include <QEvent>

CCatalogueLanguageWatcher::CCatalogueLanguageWatcher(QObject* parent) : QObject(parent)
{
}

bool CCatalogueLanguageWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application sees other objects' events too.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        CCatalogueTables::invalidate();
    return false;
}
