import QtQuick 2.15
import QtWebEngine 1.10

// The view of a YouTube block: a page of ours, loaded under an https base of ours so that the
// player host gets a Referer, embeds the player of serviceAddress("videoembed") with its JS API
// on; the player's state comes back by postMessage (no remote script in our page). webVideoUrl
// is a watch, short or embed link or an id; loop, autoplay, hd and playerVars (key=value pairs)
// go to the player. In editing, without a configured service (nothing is asked then) and when the
// service cannot be reached, the kind's placeholder shows instead: the frame a heavy view shows
// while it loads, with the kind's name, and the video's id or why the player is missing.
ContentBase {
    id: youtube

    readonly property string videoId: content ? idOf(content.webVideoUrl) : ""
    readonly property string baseUrl: "https://player.quillora.invalid/"
    // Read as play starts, so that a later configuration is followed.
    readonly property string service: playing ? scene.serviceAddress("videoembed") : ""
    property bool unreachable: false
    property bool answered: false
    property int playerState: -1

    objectName: "youtubeContent"
    ready: editing || service === "" || unreachable || answered

    function idOf(text) {
        const value = (text || "").trim();
        const patterns = [/[?&]v=([A-Za-z0-9_-]{6,})/, /youtu\.be\/([A-Za-z0-9_-]{6,})/, /\/embed\/([A-Za-z0-9_-]{6,})/,
                          /\/shorts\/([A-Za-z0-9_-]{6,})/, /^([A-Za-z0-9_-]{6,})$/];
        for (let i = 0; i < patterns.length; ++i) {
            const match = value.match(patterns[i]);
            if (match)
                return match[1];
        }
        return "";
    }
    // The author's key=value pairs (by "&" or lines); keys of letters, digits and "_" only.
    function playerVars(text) {
        const pairs = [];
        (text || "").split(/[&\n]/).forEach(function (part) {
            const equals = part.indexOf("=");
            const key = (equals > 0 ? part.substring(0, equals) : "").trim();
            if (/^[A-Za-z0-9_]+$/.test(key))
                pairs.push(key + "=" + encodeURIComponent(part.substring(equals + 1).trim()));
        });
        return pairs;
    }
    function embedAddress() {
        const vars = ["enablejsapi=1", "origin=" + encodeURIComponent(baseUrl.replace(/\/$/, ""))];
        if (content.autoplay)
            vars.push("autoplay=1");
        if (content.loop)
            vars.push("loop=1", "playlist=" + videoId);
        if (content.hd)
            vars.push("vq=hd720");
        return service + videoId + "?" + vars.concat(playerVars(content.playerVars)).join("&");
    }
    function html() {
        const address = embedAddress();
        const host = address.match(/^(https?:\/\/[^\/]+)/);
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
             + "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; frame-src "
             + (host ? host[1] : "'none'") + "; style-src 'unsafe-inline'; script-src 'unsafe-inline'\">"
             + "<style>html,body{margin:0;height:100%;background:#000;overflow:hidden}"
             + "iframe{border:0;width:100%;height:100%}</style></head><body>"
             + "<iframe id=\"player\" src=\"" + address.replace(/"/g, "&quot;") + "\" referrerpolicy=\"origin\""
             + " allow=\"autoplay; encrypted-media; fullscreen\"></iframe><script>"
             + "var f=document.getElementById('player');"
             + "f.addEventListener('load',function(){f.contentWindow.postMessage(JSON.stringify({event:'listening',id:1}),'*');});"
             + "window.addEventListener('message',function(e){if(e.source!==f.contentWindow)return;"
             + "try{var d=typeof e.data==='string'?JSON.parse(e.data):e.data;"
             + "if(d&&d.info&&typeof d.info.playerState==='number')document.title='state:'+d.info.playerState;"
             + "else if(d&&d.event==='onReady')document.title='state:ready';"
             + "else if(d&&d.event==='onStateChange')document.title='state:'+d.info;}catch(x){}});"
             + "</script></body></html>";
    }

    function stateChanged(state) {
        answered = true;
        if (state === playerState)
            return;
        const before = playerState;
        playerState = state;
        if (state === 1)
            raise("eventPlay");
        else if (state === 2)
            raise("eventPause");
        else if (state === 0 || (state === -1 && before > 0))
            raise("eventStop");
    }

    // Each start of play asks the service again.
    onPlayingChanged: {
        if (playing)
            return;
        unreachable = false;
        answered = false;
        playerState = -1;
    }
    onVideoIdChanged: {
        if (playing && videoId !== "")
            raise("eventVideoChanged");
    }

    // Script actions, sent to the player by postMessage; a text result says why nothing happened.
    function command(func, args) {
        if (service === "")
            return qsTr("no video service configured");
        if (unreachable)
            return qsTr("video service unreachable");
        if (!playerLoader.item)
            return qsTr("not playing");
        const message = JSON.stringify({event: "command", func: func, args: args});
        playerLoader.item.runJavaScript("document.getElementById('player').contentWindow.postMessage("
                                        + JSON.stringify(message) + ", '*')");
    }
    function play() { return command("playVideo", []); }
    function pause() { return command("pauseVideo", []); }
    function stop() { return command("stopVideo", []); }
    function next() { return command("nextVideo", []); }
    function prev() { return command("previousVideo", []); }
    function playAt(index) { return command("playVideoAt", [index]); }

    FramedNote {
        objectName: "youtubeCard"
        anchors.fill: parent
        visible: !playerLoader.wanted
        lineWidth: youtube.lineWidth
        title: youtube.info ? youtube.info.kindName : ""
        note: youtube.editing ? youtube.videoId
              : youtube.service === "" ? qsTr("no video service configured")
              : youtube.unreachable ? qsTr("video service unreachable") : youtube.videoId
    }

    WebViewLoader {
        id: playerLoader
        anchors.fill: parent
        wanted: youtube.playing && youtube.videoId !== "" && youtube.service !== "" && !youtube.unreachable
        sourceComponent: WebView {
            objectName: "youtubeView"
            Component.onCompleted: loadHtml(youtube.html(), youtube.baseUrl)
            onTitleChanged: {
                if (title.indexOf("state:") !== 0)
                    return;
                const state = title.substring(6);
                youtube.stateChanged(state === "ready" ? -1 : parseInt(state));
            }
            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadFailedStatus)
                    youtube.unreachable = true;
            }
        }
    }

    // A player that never answers is out of reach.
    Timer {
        interval: 10000
        running: playerLoader.active && !youtube.answered
        onTriggered: youtube.unreachable = true
    }
}
