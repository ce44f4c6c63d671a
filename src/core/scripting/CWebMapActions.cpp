/*
 * Binds the web and map block kinds to their script actions. Nearly all are rows of one table
 * handed to CViewCalls, which derives the view function from the action name. Looking up the
 * user's city is the exception: it has a handler of its own that refuses.
 */
#include "CWebMapActions.h"

#include "CBlock.h"
#include "CScriptActions.h"
#include "CViewCalls.h"

namespace {

using Context = CScriptActions::Context;

// Each action string also fixes the name of the QML function, so "actionGoBack" needs goBack() in
// the view, and renaming one means renaming the other. An action for both kinds needs a row for
// each, as actionRunJavaScript has. With the last field false, the handler makes no edit mode
// check.
const CViewCalls::Row kWebMapViewRows[] = {
    {CBlock::DelegateWeb, "actionRunJavaScript", false},
    {CBlock::DelegateWeb, "actionGoBack", false},
    {CBlock::DelegateWeb, "actionGoForward", false},
    {CBlock::DelegateWeb, "actionStop", false},
    {CBlock::DelegateWeb, "actionReload", false},
    {CBlock::DelegateWeb, "actionLoadHtml", false},
    {CBlock::DelegateWeb, "actionSetUrl", false},
    {CBlock::DelegateGoogleMap, "actionGotoCoordinates", false},
    {CBlock::DelegateGoogleMap, "actionGotoPlaceAddress", false},
    {CBlock::DelegateGoogleMap, "actionGotoCurrentLocation", false},
    {CBlock::DelegateGoogleMap, "actionSearchPlaces", false},
    {CBlock::DelegateGoogleMap, "actionSelectFoundPlace", false},
    {CBlock::DelegateGoogleMap, "actionGetCurrentPlaces", false},
    {CBlock::DelegateGoogleMap, "actionSelectCurrentPlace", false},
    {CBlock::DelegateGoogleMap, "actionSetZoom", false},
    {CBlock::DelegateGoogleMap, "actionRunJavaScript", false},
    {CBlock::DelegateGoogleMap, "actionAddMarker", false},
    {CBlock::DelegateGoogleMap, "actionRemoveMarkers", false},
    {CBlock::DelegateGoogleMap, "actionGetAddress", false},
    {CBlock::DelegateGoogleMap, "actionGetPlaces", false},
    {CBlock::DelegateGoogleMap, "actionClearSearchbox", false},
    {CBlock::DelegateGoogleMap, "actionRetrieveUserLocation", false},
};

} // namespace

void CWebMapActions::registerHandlers()
{
    using A = CScriptActions;
    // The array's length is deduced by the template, so a new row is registered without a count to
    // update.
    CViewCalls::add(kWebMapViewRows);
    A::add(A::Content, CBlock::DelegateGoogleMap, QStringLiteral("actionRetrieveUserCity"),
           [](const Context& c, const QVariantList&) { c.refuse(tr("no location-by-address service is available")); });
}
