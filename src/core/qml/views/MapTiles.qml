import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15

// A tile map from the configured tile service: only the "osm" plugin's custom-host map type,
// no providers repository, the tile cache in the application's cache folder. A tap places the
// user marker. Tiles that fail switch the owner to its grid.
//
// The plugin is made with everything it needs, before the owner is handed over: its parameters
// are read once, when it attaches. A map always starts on the plugin's first map type (a public
// street map); this one switches to the service's type as the types arrive and stays empty, so
// that it asks for no tile, until then.
Item {
    id: tiles

    property Item owner: null
    readonly property QtObject content: owner ? owner.content : null
    readonly property string address: scene.serviceAddress("maptiles")
    // Where the map looks and how near: the author's place and zoom, or what a search or a
    // script of this run set.
    readonly property var shownCentre: owner && owner.foundPlace
                                       ? QtPositioning.coordinate(owner.foundPlace.lat, owner.foundPlace.lng)
                                       : content ? QtPositioning.coordinate(content.lat, content.lng)
                                                 : QtPositioning.coordinate(0, 0)
    readonly property real shownZoom: owner ? owner.shownZoom : 3

    // The wheel, drags and pinches of play move the map itself, past its bindings: when play
    // ends the map shows the author's place and zoom again, level with north up.
    Connections {
        target: tiles.owner
        function onPlayingChanged() {
            if (tiles.owner.playing)
                return;
            view.bearing = 0;
            view.tilt = 0;
            view.zoomLevel = Qt.binding(function () { return tiles.shownZoom; });
            view.center = Qt.binding(function () { return tiles.shownCentre; });
        }
    }

    Plugin {
        id: osm
        name: "osm"
        PluginParameter { name: "osm.mapping.custom.host"; value: tiles.address }
        PluginParameter { name: "osm.mapping.providersrepository.disabled"; value: true }
        PluginParameter { name: "osm.mapping.cache.directory"; value: scene.mapTilesPath }
        PluginParameter { name: "osm.mapping.highdpi_tiles"; value: false }
        PluginParameter { name: "osm.useragent"; value: "Quillora" }
    }

    Map {
        id: view
        objectName: "mapTiles"
        readonly property bool onService: activeMapType.style === MapType.CustomMap
        width: onService ? tiles.width : 0
        height: onService ? tiles.height : 0
        plugin: osm
        gesture.enabled: tiles.owner !== null && tiles.owner.playing
        center: tiles.shownCentre
        zoomLevel: tiles.shownZoom
        // Called while the map takes its plugin, before it draws or asks for anything.
        onSupportedMapTypesChanged: {
            for (let i = 0; i < supportedMapTypes.length; ++i) {
                if (supportedMapTypes[i].style === MapType.CustomMap) {
                    activeMapType = supportedMapTypes[i];
                    return;
                }
            }
            if (tiles.owner)
                tiles.owner.tilesFailed = true;
        }
        // The map may be ready before its owner is handed over: it is shown once both are there.
        readonly property bool shownToOwner: mapReady && tiles.owner !== null
        onShownToOwnerChanged: {
            if (shownToOwner) {
                tiles.owner.shown = true;
                tiles.owner.raise("eventMapShown");
            }
        }
        onErrorChanged: {
            if (error !== Map.NoError && tiles.owner)
                tiles.owner.tilesFailed = true;
        }
        gesture.onPanFinished: tiles.owner.moved(center.latitude, center.longitude)

        MapQuickItem {
            id: marker
            visible: false
            anchorPoint.x: 6
            anchorPoint.y: 6
            sourceItem: Rectangle { width: 12; height: 12; radius: 6; color: "#e53935"; border.color: "white" }
        }
        MapItemView {
            model: tiles.owner ? tiles.owner.markers : []
            delegate: MapQuickItem {
                coordinate: QtPositioning.coordinate(modelData.lat, modelData.lng)
                anchorPoint.x: 5
                anchorPoint.y: 5
                sourceItem: Rectangle { width: 10; height: 10; radius: 5; color: "#1e88e5"; border.color: "white" }
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: tiles.owner !== null && tiles.owner.playing
            onClicked: {
                marker.coordinate = view.toCoordinate(Qt.point(mouse.x, mouse.y));
                marker.visible = true;
                tiles.owner.write("currentLat", marker.coordinate.latitude);
                tiles.owner.write("currentLng", marker.coordinate.longitude);
                tiles.owner.raise("eventUserMarker");
            }
        }
    }
}
