import QtQuick 2.15
import QtPositioning 5.15
import QtQuick.Controls 2.15
import QtWebEngine 1.10

// The view of a map block. With useUserHtml: the author's htmlCode in a web view (base
// "qlmedia:/"). Else with a mapUrl (the embed code of a map service): only its https src, in a
// page of ours. Else a tile map at lat/lng/zoom from the configured tile service; without one,
// or when the tiles fail, the centre, the marker and the user position on a plain grid with a
// note. → currentLat, currentLng, isUserLocationFine. With searchBox a search field over the
// map looks addresses up through the configured geocoding service (none configured: the field
// says so and nothing is sent); the first place found becomes the current position (→
// foundPlacesList, foundPlaceIndex, selectedPlace, mapLocation*; eventMapAddress,
// eventMapPosition).
ContentBase {
    id: map

    readonly property string tileAddress: scene.serviceAddress("maptiles")
    readonly property string frameSource: content ? embedSource(content.mapUrl) : ""
    readonly property int mode: !content ? 3 : content.useUserHtml ? 0 : frameSource !== "" ? 1
                                : tileAddress !== "" && !tilesFailed ? 2 : 3
    property bool tilesFailed: false
    property bool shown: false
    readonly property bool searching: content !== null && content.searchBox
    // The place the last search found ({lat, lng}); the tile map centres on it.
    property var foundPlace: null
    property string searchNote: ""

    objectName: "mapContent"

    // The https src of an embed code (or the address itself); anything else is refused.
    function embedSource(code) {
        const text = (code || "").trim();
        const match = text.match(/src\s*=\s*["']([^"']+)["']/i);
        const source = match ? match[1] : text;
        return /^https:\/\/[^\s"'<>]+$/i.test(source) ? source : "";
    }
    function framePage() {
        const host = frameSource.match(/^(https:\/\/[^\/]+)/)[1];
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
             + "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; frame-src " + host
             + "; style-src 'unsafe-inline'\"><style>html,body{margin:0;height:100%}"
             + "iframe{border:0;width:100%;height:100%}</style></head><body><iframe src=\""
             + frameSource.replace(/&/g, "&amp;").replace(/"/g, "&quot;") + "\"></iframe></body></html>";
    }
    function moved(lat, lng) {
        write("currentLat", lat);
        write("currentLng", lng);
        raise("eventMapPosition");
    }

    onPlayingChanged: {
        if (playing)
            raise("eventMapInit");
        else
            foundPlace = null;
    }

    function search(text) {
        if (text.trim() === "")
            return;
        if (!geocoderLoader.item) {
            searchNote = qsTr("Search unavailable: no geocoding service configured");
            return;
        }
        searchNote = "";
        geocoderLoader.item.search(text);
    }
    function placesFound(places) {
        write("foundPlacesList", JSON.stringify(places));
        if (places.length === 0) {
            searchNote = qsTr("No place found");
            return;
        }
        const place = places[0];
        write("foundPlaceIndex", 0);
        write("selectedPlace", place.address);
        write("mapLocationAddress", place.address);
        write("mapLocationCountry", place.country);
        write("mapLocationCountryCode", place.countryCode);
        write("mapLocationCity", place.city);
        write("mapLocationCityAddress", place.street);
        raise("eventMapAddress");
        foundPlace = {"lat": place.lat, "lng": place.lng};
        moved(place.lat, place.lng);
    }
    function searchFailed(reason) {
        searchNote = qsTr("Search failed: %1").arg(reason);
    }

    // The geocoder exists only in play, and only when a service is configured.
    Loader {
        id: geocoderLoader
        active: map.playing && map.searching && scene.serviceAddress("geocoding") !== ""
        source: "MapGeocoder.qml"
        onLoaded: item.owner = map
    }

    Loader {
        id: htmlLoader
        anchors.fill: parent
        active: map.mode === 0 || map.mode === 1
        sourceComponent: WebView {
            objectName: "mapWebView"
            enabled: map.playing
            Component.onCompleted: {
                if (map.mode === 0)
                    loadHtml(map.content.htmlCode, "qlmedia:/");
                else
                    loadHtml(map.framePage(), "https://map.quillora.invalid/");
            }
            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadSucceededStatus && !map.shown) {
                    map.shown = true;
                    map.raise("eventMapShown");
                }
            }
            onUrlChanged: map.raise("eventUrlChanged")
        }
    }

    Loader {
        id: tilesLoader
        anchors.fill: parent
        active: map.mode === 2
        source: "MapTiles.qml"
        onLoaded: item.owner = map
    }

    // The plain grid: north up, the centre in the middle.
    Rectangle {
        objectName: "mapGrid"
        anchors.fill: parent
        visible: map.mode === 3
        color: "#eef3f6"
        clip: true
        readonly property real step: Math.max(8, Math.min(width, height) / 8)
        Repeater {
            model: Math.ceil(parent.width / parent.step) + 1
            delegate: Rectangle { x: index * parent.step; width: 1; height: parent.height; color: "#cfd8dc" }
        }
        Repeater {
            model: Math.ceil(parent.height / parent.step) + 1
            delegate: Rectangle { y: index * parent.step; height: 1; width: parent.width; color: "#cfd8dc" }
        }
        Rectangle {
            objectName: "mapCentre"
            width: Math.max(8, parent.step / 2)
            height: width
            radius: width / 2
            anchors.centerIn: parent
            color: "#e53935"
            border.color: "white"
            border.width: 2
        }
        Text {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 4
            text: map.foundPlace ? map.foundPlace.lat.toFixed(5) + ", " + map.foundPlace.lng.toFixed(5)
                  : map.content ? map.content.lat.toFixed(5) + ", " + map.content.lng.toFixed(5) + "  z" + map.content.zoom : ""
            color: "#546e7a"
            font.pixelSize: Math.max(8, parent.height / 20)
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: note.implicitHeight + 8
            color: "#ccffffff"
            Text {
                id: note
                objectName: "mapNote"
                anchors.centerIn: parent
                width: parent.width - 8
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: "#37474f"
                font.pixelSize: Math.max(8, map.height / 24)
                text: map.tilesFailed ? qsTr("Map tiles unavailable: offline")
                                      : qsTr("Map tiles unavailable: no tile service configured")
            }
        }
    }

    // The user's position, only in play and only when the block asks for it.
    PositionSource {
        id: position
        objectName: "mapPosition"
        active: map.playing && map.content !== null && map.content.showUserLocation && valid
        onPositionChanged: {
            const coordinate = position.position.coordinate;
            if (!coordinate.isValid)
                return;
            map.write("userLatitude", coordinate.latitude);
            map.write("userLongitude", coordinate.longitude);
            map.write("isUserLocationFine", position.position.horizontalAccuracyValid);
            map.raise("eventUserLocationUpdated");
        }
    }
    Text {
        objectName: "mapNoLocation"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        visible: map.playing && map.content !== null && map.content.showUserLocation && !position.valid
        text: qsTr("Location not available")
        color: "#b71c1c"
        font.pixelSize: Math.max(8, map.height / 24)
    }

    // The search field, over every map mode; input only in play.
    TextField {
        id: searchField
        objectName: "mapSearchBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 4
        visible: map.searching
        enabled: map.playing
        placeholderText: map.content ? map.content.searchBoxPlaceholder : ""
        font.pixelSize: Math.max(8, map.height / 20)
        selectByMouse: true
        onAccepted: map.search(text)
    }
    Text {
        objectName: "mapSearchNote"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: searchField.bottom
        anchors.margins: 4
        visible: map.searching && map.searchNote !== ""
        text: map.searchNote
        wrapMode: Text.WordWrap
        color: "#b71c1c"
        font.pixelSize: Math.max(8, map.height / 24)
    }

    function setPositionSource(device) { position.nmeaSource = device; }
}
