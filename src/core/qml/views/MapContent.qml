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
    // What scripts set for this run only, never the author's settings: the zoom (0: the
    // author's), the markers ({lat, lng, label}) and what a pending position is for.
    property int scriptZoom: 0
    readonly property int shownZoom: scriptZoom > 0 ? scriptZoom : content ? content.zoom : 3
    property var markers: []
    property string positionWanted: ""
    property bool geocoderWanted: false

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

    onLiveChanged: {
        if (live) {
            raise("eventMapInit");
        } else {
            foundPlace = null;
            scriptZoom = 0;
            markers = [];
            positionWanted = "";
        }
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
    function placesFound(places, purpose) {
        if (purpose)
            return scriptPlacesFound(places, purpose);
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
    function searchFailed(reason, purpose) {
        searchNote = qsTr("Search failed: %1").arg(reason);
        // A list asked for by a script ends empty, so that the script hears of it.
        if (purpose)
            scriptPlacesFound([], purpose);
    }

    // Script actions; a text result says why nothing happened. The centre, zoom and markers they
    // set last for this run: the author's lat, lng and zoom stay as saved.
    function notDrawn() {
        return mode <= 1 ? qsTr("the map shows a web page") : "";
    }
    function coordinate(latText, lngText) {
        const lat = Number(String(latText).trim());
        const lng = Number(String(lngText).trim());
        if (String(latText).trim() === "" || String(lngText).trim() === "" || !isFinite(lat) || !isFinite(lng)
                || Math.abs(lat) > 90 || Math.abs(lng) > 180)
            return null;
        return {"lat": lat, "lng": lng};
    }
    function centre() {
        if (foundPlace)
            return foundPlace;
        return content ? {"lat": content.lat, "lng": content.lng} : {"lat": 0, "lng": 0};
    }
    function goTo(place) {
        foundPlace = {"lat": place.lat, "lng": place.lng};
        moved(place.lat, place.lng);
    }
    function showPlace(place) {
        write("selectedPlace", place.address);
        write("mapLocationAddress", place.address);
        write("mapLocationCountry", place.country);
        write("mapLocationCountryCode", place.countryCode);
        write("mapLocationCity", place.city);
        write("mapLocationCityAddress", place.street);
        raise("eventMapAddress");
    }
    function geocoder() {
        geocoderWanted = true;
        return geocoderLoader.item;
    }
    function ask(query, purpose) {
        const service = geocoder();
        if (!service)
            return qsTr("no geocoding service is configured");
        if (typeof query === "string")
            service.search(query, purpose);
        else
            service.reverse(query.lat, query.lng, purpose);
        return "";
    }
    function scriptPlacesFound(places, purpose) {
        switch (purpose) {
        case "goto":
            if (places.length > 0) {
                showPlace(places[0]);
                goTo(places[0]);
            }
            break;
        case "search":
            write("foundPlacesList", JSON.stringify(places));
            raise("eventFoundPlaces");
            break;
        case "places":
            write("placesList", JSON.stringify(places));
            raise("eventPlaces");
            break;
        case "address":
            if (places.length > 0)
                showPlace(places[0]);
            break;
        case "user":
            if (places.length > 0) {
                write("userLocationAddress", places[0].address);
                write("userLocationCountry", places[0].country);
                write("userLocationCountryCode", places[0].countryCode);
                write("userLocationCity", places[0].city);
                write("userLocationCityAddress", places[0].street);
            }
            raise("eventRetrievedUserLocation");
            break;
        }
    }
    function selectFrom(listName, index) {
        let places = [];
        try {
            places = JSON.parse(content[listName] || "[]");
        } catch (error) {
            places = [];
        }
        const i = Number(index);
        if (!Array.isArray(places) || !(i >= 0 && i < places.length) || Math.floor(i) !== i)
            return qsTr("there is no place at that index");
        showPlace(places[i]);
        goTo(places[i]);
        return "";
    }
    function gotoCoordinates(lat, lng) {
        const place = coordinate(lat, lng);
        if (!place)
            return qsTr("not a coordinate");
        if (notDrawn() !== "")
            return notDrawn();
        goTo(place);
    }
    function gotoPlaceAddress(name, address) {
        const query = [String(name).trim(), String(address).trim()].filter(function (part) {
            return part !== "";
        }).join(", ");
        if (query === "")
            return qsTr("no place or address given");
        return ask(query, "goto");
    }
    function searchPlaces(name) {
        if (String(name).trim() === "")
            return qsTr("no place name given");
        return ask(String(name), "search");
    }
    function selectFoundPlace(index) {
        const reason = selectFrom("foundPlacesList", index);
        if (reason === "") {
            write("foundPlaceIndex", Number(index));
            raise("eventFoundPlaceIndex");
        }
        return reason;
    }
    function getCurrentPlaces() { return ask(centre(), "places"); }
    function selectCurrentPlace(index) { return selectFrom("placesList", index); }
    function getAddress() { return ask(centre(), "address"); }
    function getPlaces() {
        if (!content.selectedPlace)
            return qsTr("no place is selected");
        return ask(content.selectedPlace, "places");
    }
    function setZoom(zoom) {
        const level = Number(zoom);
        if (!(level >= 1 && level <= 21) || Math.floor(level) !== level)
            return qsTr("the zoom is from 1 to 21");
        scriptZoom = level;
    }
    // The author's page or our embed page; the map service's own page stays out of reach.
    function runJavaScript(script) {
        if (!htmlLoader.item)
            return qsTr("the map shows no web page");
        htmlLoader.item.runJavaScript(script);
    }
    function addMarker(lat, lng, label) {
        const place = coordinate(lat, lng);
        if (!place)
            return qsTr("not a coordinate");
        if (notDrawn() !== "")
            return notDrawn();
        place.label = String(label);
        markers = markers.concat([place]);
    }
    function removeMarkers() {
        if (markers.length === 0)
            return qsTr("there are no markers");
        markers = [];
    }
    function clearSearchbox() {
        if (!searching)
            return qsTr("the map has no search box");
        searchField.text = "";
        searchNote = "";
    }
    // The position comes later; what it is for waits for it.
    function locate(purpose) {
        if (!positionValid)
            return qsTr("location not available");
        positionWanted = purpose;
        positionSource.update();
        return "";
    }
    function gotoCurrentLocation() { return notDrawn() !== "" ? notDrawn() : locate("goto"); }
    function retrieveUserLocation() { return locate("user"); }

    // The geocoder exists only in play, and only when a service is configured.
    Loader {
        id: geocoderLoader
        active: map.playing && (map.searching || map.geocoderWanted) && scene.serviceAddress("geocoding") !== ""
        source: "MapGeocoder.qml"
        onLoaded: item.owner = map
    }

    WebViewLoader {
        id: htmlLoader
        anchors.fill: parent
        wanted: map.mode === 0 || map.mode === 1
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
        // The lines are painted, not made one item each: a resize repaints them instead of
        // rebuilding items that may still be loading with the view.
        Canvas {
            id: gridLines
            anchors.fill: parent
            readonly property real step: parent.step
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onStepChanged: requestPaint()
            onVisibleChanged: requestPaint()
            onPaint: {
                const context = getContext("2d");
                context.reset();
                context.fillStyle = "#cfd8dc";
                for (let x = 0; x <= width; x += step)
                    context.fillRect(Math.floor(x), 0, 1, height);
                for (let y = 0; y <= height; y += step)
                    context.fillRect(0, Math.floor(y), width, 1);
            }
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
        // Script markers around the centre, at the tile scale of the shown zoom.
        Repeater {
            model: map.markers
            delegate: Rectangle {
                readonly property var centre: map.centre()
                readonly property real perDegree: 256 * Math.pow(2, map.shownZoom) / 360
                function mercator(lat) {
                    const r = lat * Math.PI / 180;
                    return Math.log(Math.tan(Math.PI / 4 + r / 2)) * 180 / Math.PI;
                }
                objectName: "mapMarker"
                width: 10
                height: 10
                radius: 5
                color: "#1e88e5"
                border.color: "white"
                x: parent.width / 2 + (modelData.lng - centre.lng) * perDegree - width / 2
                y: parent.height / 2 - (mercator(modelData.lat) - mercator(centre.lat)) * perDegree - height / 2
                Text {
                    anchors.left: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.label
                    color: "#37474f"
                }
            }
        }
        Text {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.topMargin: 4
            text: map.foundPlace ? map.foundPlace.lat.toFixed(5) + ", " + map.foundPlace.lng.toFixed(5)
                  : map.content ? map.content.lat.toFixed(5) + ", " + map.content.lng.toFixed(5) + "  z" + map.shownZoom : ""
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

    // The user's position, only in play and only when the block asks for it. The source is made
    // only then: choosing its backend lists the machine's serial ports.
    property url positionDevice: ""
    readonly property QtObject positionSource: positionLoader.item ? positionLoader.item.source : null
    readonly property bool positionValid: positionSource !== null && positionSource.valid
    Loader {
        id: positionLoader
        active: map.playing && map.content !== null && map.content.showUserLocation
                || map.positionDevice.toString() !== ""
        // A loader makes items only: the source stands in one.
        sourceComponent: Item {
            readonly property QtObject source: locator
            PositionSource {
                id: locator
                objectName: "mapPosition"
                active: map.playing && map.content !== null && map.content.showUserLocation && valid
                Component.onCompleted: {
                    if (map.positionDevice.toString() !== "")
                        nmeaSource = map.positionDevice;
                }
                onPositionChanged: {
                    const coordinate = locator.position.coordinate;
                    if (!coordinate.isValid)
                        return;
                    map.write("userLatitude", coordinate.latitude);
                    map.write("userLongitude", coordinate.longitude);
                    map.write("isUserLocationFine", locator.position.horizontalAccuracyValid);
                    map.raise("eventUserLocationUpdated");
                    const wanted = map.positionWanted;
                    map.positionWanted = "";
                    if (wanted === "goto")
                        map.goTo({"lat": coordinate.latitude, "lng": coordinate.longitude});
                    else if (wanted === "user"
                             && map.ask({"lat": coordinate.latitude, "lng": coordinate.longitude}, "user") !== "")
                        map.raise("eventRetrievedUserLocation");
                }
            }
        }
    }
    Text {
        objectName: "mapNoLocation"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        visible: map.playing && map.content !== null && map.content.showUserLocation && !map.positionValid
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

    function setPositionSource(device) {
        if (positionSource)
            positionSource.nmeaSource = device;
        positionDevice = device;
    }
}
