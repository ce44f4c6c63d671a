import QtQuick 2.15
import QtWebEngine 1.10

// The view of a web block: its webUrl (read as a browser's address bar reads it, see
// CWebAddress) or its webArchive (a folder of the project's media, opened at its index.html,
// else its first page by name, through "qlmedia:"). An address that cannot be opened, or a page
// that fails to load, shows a frame that says why. Pop-ups open in the same view unless
// popupBehavior ignores them. In editing a block with a snapshot shows the snapshot instead of
// loading, except in snapshot mode, which grabs the live page. → currentUrl, currentUrlHash,
// webPageTitle, loadProgress, error.
ContentBase {
    id: web

    readonly property string snapshotName: content ? content.snapshot : ""
    readonly property bool showSnapshot: editing && snapshotName !== "" && !(info && info.snapshot)
    // The author's address as it is read: {url, refusal}. While editing it is taken once the
    // author has stopped typing it (a pause of addressPause ms), so that no server is asked for
    // each prefix of an address ("/page.ht" before "/page.html").
    readonly property var typed: content && content.webArchive === "" ? scene.webAddress(settledUrl)
                                                                      : ({"url": "", "refusal": ""})
    readonly property int addressPause: 700
    property string settledUrl: ""
    readonly property url address: scriptUrl !== "" ? scriptUrl : content ? pageAddress() : ""
    // Why nothing is loaded: the address cannot be opened (while no script has given another).
    readonly property string refusal: scriptUrl === "" && scriptHtml === "" ? typed.refusal : ""
    property bool failed: false
    property string failure: ""
    // In snapshot mode a loaded page counts as standing once the web engine has drawn it: two
    // animation frames of the page have passed (or, for a page that runs no script, a while).
    readonly property bool snapshotMode: info ? info.snapshot === true : false
    property bool painted: false
    // Set by script actions for this run only; the author's webUrl stays.
    property string scriptUrl: ""
    property string scriptHtml: ""

    onEditingChanged: {
        if (editing) {
            scriptUrl = "";
            scriptHtml = "";
        }
        settleAddress();
    }
    onContentChanged: settleAddress()
    Component.onCompleted: settleAddress()

    function settleAddress() {
        addressSettles.stop();
        settledUrl = content ? content.webUrl : "";
    }

    Timer {
        id: addressSettles
        interval: web.addressPause
        onTriggered: web.settleAddress()
    }
    Connections {
        target: web.content
        ignoreUnknownSignals: true
        function onWebUrlChanged() {
            if (web.editing)
                addressSettles.restart();
            else
                web.settleAddress();
        }
    }

    objectName: "webContent"
    ready: showSnapshot || failed || refusal !== ""
           || (viewLoader.item !== null && viewLoader.item.loadProgress === 100 && (!snapshotMode || painted))

    function pageAddress() {
        if (content.webArchive !== "") {
            const page = content.webArchive.replace(/\/+$/, "") + "/" + archivePage(content.webArchive);
            return scene.webMediaUrl(page);
        }
        return typed.url;
    }
    // index.html when the archive has one, else its first .html page by name.
    function archivePage(folder) {
        const pages = scene.mediaFiles(folder, ["*.html", "*.htm"]);
        if (pages.indexOf("index.html") >= 0 || pages.length === 0)
            return "index.html";
        return pages[0];
    }

    // Script actions; a text result says why nothing happened.
    function page() {
        return viewLoader.item;
    }
    function runJavaScript(script) {
        if (!page())
            return qsTr("no page is loaded");
        page().runJavaScript(script, function (result) {
            web.write("javaScripResult", result === undefined || result === null ? ""
                      : typeof result === "object" ? JSON.stringify(result) : String(result));
            web.raise("eventJavaScriptRunned");
        });
    }
    function goBack() {
        if (!page() || !page().canGoBack)
            return qsTr("no earlier page");
        page().goBack();
    }
    function goForward() {
        if (!page() || !page().canGoForward)
            return qsTr("no later page");
        page().goForward();
    }
    function stop() {
        if (!page())
            return qsTr("no page is loaded");
        page().stop();
    }
    function reload() {
        if (!page())
            return qsTr("no page is loaded");
        page().reload();
    }
    // Author HTML runs under our media scheme, never with file: access.
    function loadHtml(html) {
        if (showSnapshot)
            return qsTr("the block shows its snapshot");
        scriptHtml = html;
        if (page())
            page().loadHtml(html, "qlmedia:/");
    }
    function setUrl(url) {
        const read = scene.webAddress(url);
        if (read.url === "")
            return read.refusal;
        scriptHtml = "";
        scriptUrl = read.url;
    }

    function watchFirstPaint() {
        painted = false;
        page().runJavaScript("window.__quilloraPainted = false; requestAnimationFrame(function () {"
                             + " requestAnimationFrame(function () { window.__quilloraPainted = true; }); });");
        paintWatch.tries = 0;
        paintWatch.start();
    }

    Timer {
        id: paintWatch
        property int tries: 0
        interval: 50
        repeat: true
        onTriggered: {
            if (!web.page() || ++tries > 60) {
                stop();
                web.painted = true;
                return;
            }
            web.page().runJavaScript("window.__quilloraPainted === true", function (result) {
                if (result === true && paintWatch.running) {
                    paintWatch.stop();
                    web.painted = true;
                }
            });
        }
    }

    Image {
        objectName: "webSnapshot"
        anchors.fill: parent
        visible: web.showSnapshot
        asynchronous: true
        cache: itemView ? itemView.imageCache : true
        smooth: itemView ? itemView.imageSmooth : true
        autoTransform: true
        source: visible ? scene.mediaUrl(web.snapshotName) : ""
        fillMode: Image.PreserveAspectCrop
    }

    WebViewLoader {
        id: viewLoader
        anchors.fill: parent
        wanted: !web.showSnapshot && (web.address.toString() !== "" || web.scriptHtml !== "")
        sourceComponent: WebView {
            objectName: "webView"
            url: web.scriptHtml === "" ? web.address : ""
            Component.onCompleted: {
                if (web.scriptHtml !== "")
                    loadHtml(web.scriptHtml, "qlmedia:/");
            }
            popupsInView: web.content !== null && web.content.popupBehavior !== 0
            enabled: web.playing || (web.info && web.info.snapshot)
            onLoadingChanged: {
                if (loadRequest.status === WebEngineView.LoadStartedStatus) {
                    web.painted = false;
                } else if (loadRequest.status === WebEngineView.LoadSucceededStatus) {
                    if (web.snapshotMode)
                        web.watchFirstPaint();
                    web.failed = false;
                    web.failure = "";
                    web.write("error", "");
                    web.raise("eventLoaded");
                } else if (loadRequest.status === WebEngineView.LoadFailedStatus) {
                    web.failed = true;
                    web.failure = qsTr("The page %1 could not be loaded: %2")
                                  .arg(loadRequest.url.toString()).arg(loadRequest.errorString);
                    web.write("error", loadRequest.errorString);
                    web.raise("eventError");
                }
            }
            onLoadProgressChanged: {
                web.write("loadProgress", loadProgress);
                web.raise("eventProgress");
            }
            onUrlChanged: {
                const text = url.toString();
                const hash = text.indexOf("#");
                web.write("currentUrl", text);
                web.write("currentUrlHash", hash >= 0 ? text.substring(hash + 1) : "");
                web.raise("eventUrlChanged");
            }
            onTitleChanged: web.write("webPageTitle", title)
        }
    }

    // Over the view: an address that opens nothing, or a page that failed, says why.
    FramedNote {
        objectName: "webFrame"
        anchors.fill: parent
        visible: !web.showSnapshot && (web.refusal !== "" || web.failed)
        lineWidth: web.lineWidth
        title: web.info ? web.info.kindName : ""
        note: web.refusal !== "" ? web.refusal : web.failure
    }
}
