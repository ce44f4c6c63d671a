import QtQuick 2.15
import QtWebChannel 1.0
import QtWebEngine 1.10

// The embedded code editor: Ace, hosted in a web view (ace/editor.html).
//
// The editor widget writes `text` with an escaped string literal and reads the
// content back from `modifiedText`. The literal is decoded here, the decoded text
// becomes `modifiedText` at once and is then pushed to the page; the page reports
// every later change back through the web channel.
Item {
    id: root

    // Every write replaces the whole content, even a write equal to the previous
    // one: after taking a write the property is set to this sentinel, which is
    // ignored, so the next write is always a change.
    readonly property string writeSentinel: "\u0000"

    // The escaped literal written by the editor widget.
    property string text: writeSentinel
    // The current content as plain text.
    property string modifiedText: ""
    // The term that find(), findNext() and findPrevious() look for.
    property string searchTerm: ""

    // Raised by every write; reports of the page that carry an older generation
    // were overtaken by a write and are dropped.
    property int generation: 0
    // True once the page has built Ace and connected its web channel. Should the
    // page ever load again, it reports ready again and gets the content back.
    property bool pageReady: false

    implicitWidth: 400
    implicitHeight: 300

    onTextChanged: {
        if (text === writeSentinel)
            return
        var decoded = decodeLiteral(text)
        text = writeSentinel
        replaceContent(decoded)
    }

    function clearText() {
        replaceContent("")
        text = writeSentinel
    }

    function find() { runSearch("find") }
    function findNext() { runSearch("findNext") }
    function findPrevious() { runSearch("findPrevious") }

    // Decodes a double-quoted string literal's body: \n, \r, \t, \", \\ and
    // \uXXXX; any other backslash is kept as written.
    function decodeLiteral(literal) {
        var parts = []
        var start = 0
        var i = 0
        var n = literal.length
        while (i < n) {
            if (literal.charAt(i) !== "\\" || i + 1 >= n) {
                ++i
                continue
            }
            var replacement = null
            var length = 2
            switch (literal.charAt(i + 1)) {
            case "n": replacement = "\n"; break
            case "r": replacement = "\r"; break
            case "t": replacement = "\t"; break
            case "\"": replacement = "\""; break
            case "\\": replacement = "\\"; break
            case "u":
                var hex = literal.substr(i + 2, 4)
                if (/^[0-9A-Fa-f]{4}$/.test(hex)) {
                    replacement = String.fromCharCode(parseInt(hex, 16))
                    length = 6
                }
                break
            }
            if (replacement === null) {
                ++i
                continue
            }
            parts.push(literal.substring(start, i), replacement)
            i += length
            start = i
        }
        parts.push(literal.substring(start))
        return parts.join("")
    }

    function replaceContent(content) {
        generation += 1
        modifiedText = content
        pushContent()
    }

    // The text travels as a JSON string literal, never as code of its own.
    function pushContent() {
        if (!pageReady)
            return
        aceView.runJavaScript("if (window.quillora) window.quillora.setText("
                              + JSON.stringify(modifiedText) + ", " + generation + ");")
    }

    function runSearch(method) {
        if (!pageReady)
            return
        aceView.runJavaScript("if (window.quillora) window.quillora." + method + "("
                              + JSON.stringify(searchTerm) + ");")
    }

    QtObject {
        id: bridge
        objectName: "bridge"
        WebChannel.id: "bridge"

        // The page is up: apply the content written so far (also after a reload).
        function reportReady() {
            root.pageReady = true
            root.pushContent()
        }

        function reportContent(generation, content) {
            if (root.pageReady && Number(generation) === root.generation)
                root.modifiedText = String(content)
        }
    }

    WebChannel {
        id: channel
        registeredObjects: [bridge]
    }

    WebEngineView {
        id: aceView
        objectName: "aceView"
        anchors.fill: parent
        focus: true
        backgroundColor: "#1d1f21"
        webChannel: channel

        readonly property url pageUrl: Qt.resolvedUrl("ace/editor.html")
        url: pageUrl

        // The view only ever shows the editor page: a dropped file or a link must
        // not replace it.
        onNavigationRequested: {
            if (request.url.toString() !== pageUrl.toString())
                request.action = WebEngineView.IgnoreRequest
        }
    }
}
