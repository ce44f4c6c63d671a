#pragma once

// The events that the items' drawn views raise, as the event tests know them: the ones that
// tst_contentevents_xvfb causes through a page drawn in play (a pointer, keys, a page entered, a
// file played to its end, a page served on the loopback), each with its source block and its
// cause; and the ones that no drawn view here can cause, each with its reason. tst_scriptevents
// raises both kinds by their part and names which it is.
//
// A cause is steps separated by "; ":
//   on NAME             what follows acts on the part of the source's view named NAME ("text:OK":
//                       the first part whose text is OK), waiting for it to show; at first the
//                       source's whole view
//   over|move|press|release|click|doubleclick FX FY   the mouse at fractions of that part
//   out                 the mouse off every item
//   hold                the press held past the press-and-hold time
//   drag FX FY TX TY    a press, a move at a finger's pace and a release after a rest (no flick)
//   pinch SPREAD        two fingers drawn apart (or together) by SPREAD pixels each
//   type TEXT | key KEY typed into the window
//   until PROPERTY VALUE  waits until the part's property reads VALUE
//   leave | enter | reenter  the source's page left for another, entered again, or both
//   act TITLE ACTION [ARGUMENTS]  a script's action on the block TITLE (its content's, else the
//                       block's own), run as the engine runs it: what the view then raises
// "{month}" stands for the month shown at start ("2026-12").

#include <QHash>
#include <QString>
#include <vector>

namespace ViewEvents {

struct Cause
{
    const char* kind;   // the row's group in the table: the view that raises the event
    int section;        // its catalogue section
    const char* event;
    const char* source; // the title of the block or group the entry listens to
    const char* steps;
    // The view raises it again and again while the gesture goes on (a scroll, a load's progress):
    // it runs at least once and stops with the gesture.
    bool continuous = false;
};

inline const std::vector<Cause>& drawnCauses()
{
    static const std::vector<Cause> causes = {
        // The item itself under the pointer, and its life on the page.
        {"item", 1, "eventCreated", "Pointer", "reenter"},
        {"item", 1, "eventDestructed", "Pointer", "leave"},
        {"item", 1, "eventChanged", "Button", "on controlButton; click .5 .5"},
        {"item", 4, "eventItemPressed", "Pointer", "over .5 .5; press .5 .5"},
        {"item", 4, "eventItemPressedChanged", "Pointer", "over .5 .5; press .5 .5"},
        {"item", 4, "eventItemReleased", "Pointer", "over .5 .5; press .5 .5; release .5 .5"},
        {"item", 4, "eventItemClicked", "Pointer", "over .5 .5; click .5 .5"},
        {"item", 4, "eventItemDoublePressed", "Pointer", "over .5 .5; doubleclick .5 .5"},
        {"item", 4, "eventItemHold", "Pointer", "over .5 .5; press .5 .5; hold"},
        {"item", 4, "eventMouseMoved", "Pointer", "over .5 .5; press .5 .5; move .6 .5"},
        {"item", 4, "eventMouseOver", "Pointer", "over .5 .5"},
        {"item", 4, "eventMouseOut", "Pointer", "over .5 .5; out"},
        {"item", 4, "eventLoaded", "Pointer", "reenter"},
        {"item", 4, "eventSwipeLeft", "Pointer", "over .9 .5; press .9 .5; move .5 .5; release .1 .5"},
        {"item", 4, "eventSwipeRight", "Pointer", "over .1 .5; press .1 .5; move .5 .5; release .9 .5"},
        {"item", 4, "eventSwipeUp", "Pointer", "over .5 .9; press .5 .9; move .5 .5; release .5 .1"},
        {"item", 4, "eventSwipeDown", "Pointer", "over .5 .1; press .5 .1; move .5 .5; release .5 .9"},
        {"item", 4, "eventPinch", "Pointer", "pinch -40"},
        {"item", 4, "eventUnpinch", "Pointer", "pinch 40"},
        {"item", 4, "eventDrag", "Free", "over .2 .5; press .2 .5; move .5 .5; move .6 .5; release .6 .5"},
        {"item", 4, "eventDrop", "Free", "over .2 .5; press .2 .5; move .5 .5; move .6 .5; release .6 .5"},
        // A script makes one item, then another, the current one of their page.
        {"item", 4, "eventCurrent", "Pointer", "act Pointer actionSetCurrent true"},
        {"item", 4, "eventNotCurrent", "Free", "act Free actionSetCurrent true; act Pointer actionSetCurrent true"},
        // A laid-out group scrolled by a drag.
        {"group", 6, "eventScroll", "Column", "drag .5 .8 .5 .2", true},
        {"group", 6, "eventScrollStart", "Column", "drag .5 .8 .5 .2"},
        {"group", 6, "eventScrollStop", "Column", "drag .5 .8 .5 .2"},
        {"group", 6, "eventScrollDown", "Column", "drag .5 .8 .5 .2", true},
        {"group", 6, "eventScrollUp", "Column", "drag .5 .8 .5 .2; drag .5 .2 .5 .8", true},
        {"group", 6, "eventScrollRight", "Row", "drag .8 .5 .2 .5", true},
        {"group", 6, "eventScrollLeft", "Row", "drag .8 .5 .2 .5; drag .2 .5 .8 .5", true},
        {"group", 6, "eventCurrentIndex", "Column", "drag .5 .8 .5 .2"},
        {"group", 6, "eventScrollContentSize", "Column", "act Column2 actionHide"},
        // Text.
        {"text", 7, "eventTextChanged", "Pointer", "act Pointer actionAppendText more"},
        {"text", 7, "eventLinkClicked", "Link", "on textContent; click .2 .1"},
        {"text", 7, "eventScroll", "Long", "drag .5 .8 .5 .2", true},
        {"text", 7, "eventScrollStop", "Long", "drag .5 .8 .5 .2"},
        // An image gallery (a book of two images): a tap on either half turns the page.
        {"gallery", 8, "eventListedForward", "Gallery", "click .75 .5"},
        {"gallery", 8, "eventListedBackward", "Gallery", "click .25 .5"},
        {"gallery", 8, "eventItemIndex", "Gallery", "click .75 .5"},
        {"gallery", 8, "eventConvertedBase64", "Gallery", "act Gallery actionConvertToBase64"},
        // Audio and video: the play button, a pause, a file played to its end.
        {"audio", 9, "eventPlay", "Audio", "on playButton; click .5 .5"},
        {"audio", 9, "eventPause", "Audio", "on playButton; click .5 .5; until text \u275a\u275a; click .5 .5"},
        {"audio", 9, "eventStop", "Audio", "on playButton; click .5 .5"},
        {"video", 13, "eventPlay", "Video", "on playButton; click .5 .5"},
        {"video", 13, "eventPause", "Video", "on playButton; click .5 .5; until text \u275a\u275a; click .5 .5"},
        {"video", 13, "eventStop", "Video", "on playButton; click .5 .5"},
        // A playlist stops once, after its last file, not between its files.
        {"video", 13, "eventStop", "Playlist",
         "on playButton; click .5 .5; on videoContent; until shownIndex 1; on playButton; until text \u25b6"},
        {"video", 13, "eventListedForward", "Playlist", "on playButton; click .5 .5"},
        {"video", 13, "eventItemIndex", "Playlist", "on playButton; click .5 .5"},
        {"video", 13, "eventListedBackward", "Playlist", "act Playlist actionListForward; act Playlist actionListBackward"},
        {"animation", 14, "eventPlay", "Animation", "click .5 .5"},
        {"animation", 14, "eventStop", "Animation", "click .5 .5; click .5 .5"},
        {"animation", 14, "eventFrameUp", "Animation", "act Animation actionFrameUp"},
        {"animation", 14, "eventFrameDown", "Animation", "act Animation actionFrameDown"},
        // A diorama's pin, a table's row and a chat's avatar.
        {"diorama", 16, "eventItemClicked", "Diorama", "on dioramaPin_0; click .5 .5"},
        {"table", 17, "eventItemIndex", "Table", "on tableRow_1; click .5 .5"},
        {"table", 17, "eventItemValue", "Table", "on tableRow_1; click .5 .5"},
        {"table", 17, "eventClearSelection", "Table", "on tableRow_1; click .5 .5; act Table actionClearSelection"},
        {"table", 17, "eventConvertEnd", "Table", "on tableRow_1; click .5 .5; act Table actionRowToString -1 ,"},
        {"table", 17, "eventScroll", "Table", "drag .5 .8 .5 .2", true},
        {"table", 17, "eventScrollStart", "Table", "drag .5 .8 .5 .2"},
        {"table", 17, "eventScrollStop", "Table", "drag .5 .8 .5 .2"},
        {"table", 17, "eventScrollDown", "Table", "drag .5 .8 .5 .2", true},
        {"table", 17, "eventScrollUp", "Table", "drag .5 .8 .5 .2; drag .5 .2 .5 .8", true},
        {"table", 17, "eventScrollRight", "Strip", "drag .8 .5 .2 .5", true},
        {"table", 17, "eventScrollLeft", "Strip", "drag .8 .5 .2 .5; drag .2 .5 .8 .5", true},
        {"table", 17, "eventChatAvatarClicked", "Chat", "on chatAvatar_0; click .5 .5"},
        // Form controls: a masked text field, a checkable button, a list, a message box.
        {"controls", 18, "eventTextChanged", "Field", "on controlTextField; click .5 .5; type 1"},
        {"controls", 18, "eventFocusIn", "Field", "on controlTextField; click .5 .5"},
        {"controls", 18, "eventFocusOut", "Field", "on controlTextField; click .5 .5; key Tab"},
        {"controls", 18, "eventAcceptableChanged", "Field", "on controlTextField; click .5 .5; key Home; type 123"},
        {"controls", 18, "eventReturnPressed", "Field", "on controlTextField; click .5 .5; key Home; type 123; key Return"},
        {"controls", 18, "eventAccepted", "Field", "on controlTextField; click .5 .5; key Home; type 123; key Return"},
        {"controls", 18, "eventEditingFinished", "Field", "on controlTextField; click .5 .5; key Home; type 123; key Return"},
        {"controls", 18, "eventEditingFinishedChanged", "Field", "on controlTextField; click .5 .5; key Home; type 123; key Tab"},
        {"controls", 18, "eventChecked", "Button", "on controlButton; click .5 .5"},
        {"controls", 18, "eventUnChecked", "Button", "on controlButton; click .5 .5; click .5 .5"},
        {"controls", 18, "eventToggled", "Button", "on controlButton; click .5 .5"},
        {"controls", 18, "eventIndexChanged", "List", "on controlListItem_1; click .5 .5"},
        {"controls", 18, "eventAccepted", "Box", "on text:OK; click .5 .5"},
        {"controls", 18, "eventRejected", "Box", "on text:Cancel; click .5 .5"},
        // A calendar: a day tapped, then a later one for an interval.
        {"calendar", 19, "eventDateChanged", "Calendar", "on day_{month}-10; click .5 .5"},
        {"calendar", 19, "eventDateIntervalChanged", "Calendar",
         "on day_{month}-10; click .5 .5; on day_{month}-20; click .5 .5"},
        // A web view showing a page of the loopback server, and one whose server is not there.
        {"web", 10, "eventLoaded", "Web", "reenter"},
        {"web", 10, "eventProgress", "Web", "reenter", true},
        {"web", 10, "eventError", "BrokenWeb", "reenter"},
        {"web", 10, "eventUrlChanged", "Web", "on webView; until loadProgress 100; click .5 .5"},
        {"web", 10, "eventJavaScriptRunned", "Web", "on webView; until loadProgress 100; act Web actionRunJavaScript 1"},
        // A tile map on the loopback tile service: shown, tapped for a marker, dragged along.
        {"map", 12, "eventMapInit", "Map", "reenter"},
        {"map", 12, "eventMapShown", "Map", "reenter"},
        {"map", 12, "eventUserMarker", "Map", "on mapTiles; click .5 .5"},
        {"map", 12, "eventMapPosition", "Map", "on mapTiles; drag .7 .5 .3 .5"},
        // A PDF viewer opening its file (a whole one, a broken one) and scrolled to its next page.
        {"pdf", 30, "eventPdfLoaded", "Pdf", "reenter"},
        {"pdf", 30, "eventPdfError", "BrokenPdf", "reenter"},
        {"pdf", 30, "eventPdfPage", "Pdf", "drag .5 .9 .5 .1; drag .5 .9 .5 .1"},
        // A frame animation that plays by itself as its page opens.
        {"animation", 14, "eventPlay", "Autoplay", "reenter"},
    };
    return causes;
}

// The events of the drawn views that nothing here can cause through them, by "section name".
inline const QHash<QString, QString>& notDrawnReasons()
{
    static const QHash<QString, QString> reasons = [] {
        QHash<QString, QString> all;
        const QString service = QStringLiteral("the video service's player page (online only)");
        for (const char* name : {"eventPlay", "eventStop", "eventPause", "eventVideoChanged"})
            all.insert(QStringLiteral("11 ") + QLatin1String(name), service);
        all.insert(QStringLiteral("12 eventUrlChanged"), QStringLiteral("a map embedded from the map service's web page (online only)"));
        const QString places = QStringLiteral("the geocoding service, which no address is sent to here");
        for (const char* name : {"eventMapAddress", "eventPlaces", "eventFoundPlaces", "eventFoundPlaceIndex"})
            all.insert(QStringLiteral("12 ") + QLatin1String(name), places);
        const QString location = QStringLiteral("the device's position source (none on the test machine)");
        all.insert(QStringLiteral("12 eventRetrievedUserLocation"), location);
        all.insert(QStringLiteral("12 eventUserLocationUpdated"), location);
        all.insert(QStringLiteral("15 eventCaptured"), QStringLiteral("a camera (none on the test machine)"));
        const QString microphone = QStringLiteral("a microphone (none on the test machine)");
        for (const char* name : {"eventRecordStarted", "eventRecordPaused", "eventRecordStopped", "eventRecordError",
                                 "eventRecordState"})
            all.insert(QStringLiteral("20 ") + QLatin1String(name), microphone);
        const QString component = QStringLiteral("raised by the component's own actions, which its author's QML calls");
        for (const char* name : {"eventInit", "eventUpdate", "eventLoad", "eventSave", "eventStart", "eventPause", "eventStop"})
            all.insert(QStringLiteral("21 ") + QLatin1String(name), component);
        return all;
    }();
    return reasons;
}

inline bool drawn(int section, const QString& event)
{
    for (const Cause& cause : drawnCauses()) {
        if (cause.section == section && event == QLatin1String(cause.event))
            return true;
    }
    return false;
}

} // namespace ViewEvents
