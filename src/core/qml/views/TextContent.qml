import QtQuick 2.15
import Quillora.Scene 1.0

// The view of a text block: the content's text (plain or rich) in the style's body font; with
// `columns` > 1 laid out in columns of whole lines, columnMargin of the width apart. A text
// longer than the block scrolls outside editing (→ scrollX, scrollY; eventScroll,
// eventScrollStop); a followed link is written to `link` (eventLinkClicked); a new text raises
// eventTextChanged. With autoHeight a one-column block is drawn as tall as its text.
ContentBase {
    id: textContent

    readonly property QtObject textFont: info ? info.bodyFont : null
    readonly property bool dark: darkMode()
    readonly property real fontScale: fontFactor()
    readonly property string shownText: content ? content.text : ""
    readonly property int columns: content ? content.columns : 1
    readonly property bool fitted: content !== null && content.autoHeight && columns <= 1
    // The height the block is drawn at (its item view follows it); 0 keeps the block's own.
    readonly property real fittedHeight: fitted ? label.implicitHeight + scroller.anchors.topMargin
                                                  + scroller.anchors.bottomMargin : 0

    objectName: "textView"
    onShownTextChanged: raise("eventTextChanged")

    function horizontal(value) {
        switch (value & 0x0f) {
        case 2:
            return Text.AlignRight;
        case 4:
            return Text.AlignHCenter;
        case 8:
            return Text.AlignJustify;
        default:
            return Text.AlignLeft;
        }
    }

    function vertical(value) {
        switch (value & 0xe0) {
        case 64:
            return Text.AlignBottom;
        case 128:
            return Text.AlignVCenter;
        default:
            return Text.AlignTop;
        }
    }

    // Links open outside only for web, mail and phone addresses.
    function openLink(link) {
        if (/^(https?:|mailto:|tel:)/i.test(link))
            Qt.openUrlExternally(link);
    }

    // Made only for a text in columns: a painted item, even hidden and empty, painted a picture
    // of the block's size each time the block was laid out, on every show of its page.
    Loader {
        anchors.fill: scroller
        active: textContent.columns > 1
        sourceComponent: TextColumns {
            objectName: "textColumns"
            columns: textContent.columns
            columnSpacing: textContent.content ? textContent.content.columnMargin * width : 0
            text: textContent.shownText
            richText: label.textFormat === Text.RichText
            font: label.font
            color: label.color
        }
    }

    Flickable {
        id: scroller
        objectName: "textScroller"
        visible: textContent.columns <= 1
        anchors.fill: parent
        anchors.leftMargin: textContent.content ? textContent.content.margins : 0
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: textContent.content ? textContent.content.marginsVertical : 0
        anchors.bottomMargin: anchors.topMargin
        clip: true
        interactive: textContent.playing && contentHeight > height
        contentWidth: width
        contentHeight: Math.max(height, label.implicitHeight)
        boundsBehavior: Flickable.StopAtBounds
        onContentYChanged: {
            if (!moving)
                return;
            textContent.write("scrollX", contentX);
            textContent.write("scrollY", contentY);
            textContent.raise("eventScroll");
        }
        onMovementEnded: textContent.raise("eventScrollStop")

        Text {
            id: label
            objectName: "textContent"
            width: scroller.width
            height: scroller.contentHeight
            text: textContent.shownText
            // Markup gets the full rich-text engine (CSS colours and sizes included); the light
            // "styled" subset that AutoText picks would drop them.
            textFormat: /<\/?[a-zA-Z][^>]*>/.test(text) ? Text.RichText : Text.PlainText
            color: textContent.textFont ? scene.color(textContent.textFont.color, textContent.dark) : "black"
            font.family: textContent.textFont && textContent.textFont.family !== "" ? textContent.textFont.family
                                                                                    : Qt.application.font.family
            font.pixelSize: Math.max(1, Math.round((textContent.textFont && textContent.textFont.size > 0
                                                    ? textContent.textFont.size : 14) * textContent.fontScale))
            font.italic: textContent.textFont ? textContent.textFont.italic : false
            font.underline: textContent.textFont ? textContent.textFont.underline : false
            font.weight: textContent.textFont ? textContent.textFont.weight : Font.Normal
            font.capitalization: textContent.textFont ? textContent.textFont.capitalization : Font.MixedCase
            font.letterSpacing: textContent.textFont ? textContent.textFont.letterspacing : 0
            horizontalAlignment: textContent.textFont ? textContent.horizontal(textContent.textFont.horizontalAlignment)
                                                      : Text.AlignLeft
            verticalAlignment: textContent.textFont ? textContent.vertical(textContent.textFont.verticalAlignment)
                                                    : Text.AlignTop
            wrapMode: textContent.textFont ? textContent.textFont.wrapMode : Text.WordWrap
            elide: textContent.textFont ? textContent.textFont.elide : Text.ElideNone
            lineHeightMode: textContent.textFont && textContent.textFont.lineHeightMode === 1 ? Text.FixedHeight
                                                                                            : Text.ProportionalHeight
            lineHeight: textContent.textFont && textContent.textFont.lineHeight > 0 ? textContent.textFont.lineHeight : 1
            // A text fitted into the block's height would chase the height that follows it.
            fontSizeMode: textContent.textFont && !textContent.fitted ? textContent.textFont.fontSizeMode
                                                                      : Text.FixedSize
            minimumPixelSize: Math.max(1, Math.round((textContent.textFont && textContent.textFont.minFontSize > 0
                                                      ? textContent.textFont.minFontSize : 1) * textContent.fontScale))
            maximumLineCount: textContent.content && textContent.content.maxLines > 0 ? textContent.content.maxLines
                                                                                      : 2147483647
            onLinkActivated: {
                if (textContent.editing)
                    return;
                textContent.write("link", link);
                textContent.raise("eventLinkClicked");
                textContent.openLink(link);
            }
        }
    }

    // An empty text block shows what it is while editing.
    Loader {
        anchors.fill: parent
        active: textContent.editing && label.text === ""
        source: "PlaceholderContent.qml"
        onLoaded: {
            item.info = textContent.info;
            item.itemView = textContent.itemView;
        }
    }

    // View actions of the content.
    function scrollTop() { scroller.contentY = 0; }
    function scrollBottom() { scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height); }
}
