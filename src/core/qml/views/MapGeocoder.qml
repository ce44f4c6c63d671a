import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15

// The map's address search through the configured geocoding service (the "osm" plugin's
// geocoder at that address; no other service of the plugin is used). Made only in play and
// only when an address is configured. The places found go to the owner: the first becomes the
// current position.
Item {
    id: geocoder
    objectName: "mapGeocoder"

    property Item owner: null
    // Read when the search is made, so that a later configuration is followed.
    readonly property string address: scene.serviceAddress("geocoding")

    Plugin {
        id: osm
        name: "osm"
        PluginParameter { name: "osm.geocoding.host"; value: geocoder.address }
        PluginParameter { name: "osm.mapping.providersrepository.disabled"; value: true }
        PluginParameter { name: "osm.useragent"; value: "Quillora" }
    }

    GeocodeModel {
        id: model
        objectName: "mapGeocodeModel"
        plugin: osm
        autoUpdate: false
        limit: 10
        onStatusChanged: {
            if (status === GeocodeModel.Ready) {
                const places = [];
                for (let i = 0; i < count; ++i) {
                    const location = get(i);
                    const address = location.address;
                    places.push({
                        "address": address.text,
                        "country": address.country,
                        "countryCode": address.countryCode,
                        "city": address.city,
                        "street": address.street,
                        "lat": location.coordinate.latitude,
                        "lng": location.coordinate.longitude
                    });
                }
                geocoder.owner.placesFound(places, geocoder.purpose);
            } else if (status === GeocodeModel.Error) {
                geocoder.owner.searchFailed(errorString, geocoder.purpose);
            }
        }
    }

    // What the answer is for: empty for the search field, else the script action's purpose.
    property string purpose: ""

    function search(text, why) {
        purpose = why || "";
        model.query = text;
        model.update();
    }
    function reverse(lat, lng, why) {
        purpose = why || "";
        model.query = QtPositioning.coordinate(lat, lng);
        model.update();
    }
}
