import QtQuick 2.15
import QtQuick.Controls 2.15
import Quillora.Scene 1.0

// The view of a table block: the rows of its database (CSqlModel, a role per column) in the
// layout tableLayoutType names: Path (through the points P1-P5, or the author's path data
// with tablePathDelegateEnable), List, Table, Chat, the photo, text and photo-with-text grids,
// Column, Row and Flow. The layout's fields are the block's dbFieldName names (comma or line
// separated) by position, else the columns after "_id"; a cell without a photo shows them all in
// one line. templateString turns a row into text (%%field%% becomes the field's value). A tap on a row selects it (currentIndex, hasSelection,
// the current* readouts, eventItemIndex, eventItemValue); scrolling raises the scroll events.
// Rows are as high as their text unless the block fixes their size (tableDelegateSize); in play a
// scroll bar and the keys (Home, End, Page Up, Page Down) reach every row of a long table.
// The connected group (tableSelectedGroup) is drawn as every row of the cell layouts, the
// active group (tableSelectedGroupActive) as the selected row; a selection gives both groups'
// blocks the row (connectedTableValue, connectedTableIndex, connectedTableRowId).
ContentBase {
    id: table

    readonly property QtObject rows: info ? info.sqlModel : null
    readonly property QtObject block: itemView ? itemView.pageItem : null
    readonly property int layout: content ? content.tableLayoutType : 1
    // The model's column names are its role names, by which a row's fields are read.
    readonly property var columns: rows ? rows.columnNames : []
    readonly property var fields: layoutFields(block ? block.dbFieldName : "", columns)
    readonly property int selected: content && content.hasSelection ? content.currentIndex : -1
    // Paddings, spacings and radii are fractions of the view's width.
    readonly property real padding: content ? content.tableItemPadding * width : 4
    property real lastX: 0
    property real lastY: 0
    // A table drawn inside a row of a table draws no groups of its own: a group holding its own
    // table would otherwise be drawn inside itself without end. No groups until the item view
    // is known.
    readonly property bool insideRow: itemView ? rowAncestor(itemView) : true
    readonly property QtObject rowGroup: !insideRow && rowGroupInfo.isGroup ? rowGroupInfo.target : null
    readonly property QtObject activeGroup: !insideRow && activeGroupInfo.isGroup ? activeGroupInfo.target : null

    ItemInfo {
        id: rowGroupInfo
        target: table.content && table.content.tableSelectedGroup > 0
                ? scene.objectById(table.content.tableSelectedGroup) : null
    }
    ItemInfo {
        id: activeGroupInfo
        target: table.content && table.content.tableSelectedGroupActive > 0
                ? scene.objectById(table.content.tableSelectedGroupActive) : null
    }
    PageItemsModel {
        id: rowGroupItems
        container: table.rowGroup
    }
    PageItemsModel {
        id: activeGroupItems
        container: table.activeGroup
    }
    function rowAncestor(item) {
        for (let up = item; up; up = up.parent) {
            if (up.objectName === "tableRowGroup")
                return true;
        }
        return false;
    }

    // The blocks of a connected group learn the selected row.
    function connectRow(items, index, row) {
        if (!playing)
            return;
        for (let i = 0; i < items.count; ++i) {
            const item = items.get(i);
            if (!item || item.connectedTableIndex === undefined)
                continue;
            item.connectedTableValue = rowText(row);
            item.connectedTableIndex = index;
            item.connectedTableRowId = row && row._id !== undefined ? Number(row._id) : -1;
        }
    }

    objectName: "tableContent"

    function layoutFields(text, names) {
        const given = (text || "").split(/[\n,]/).map(function (s) { return s.trim(); })
                                  .filter(function (s) { return s !== ""; });
        return given.length > 0 ? given : names.filter(function (name) { return name !== "_id"; });
    }
    function field(row, position) {
        const name = fields[position];
        return name === undefined || !row ? "" : (row[name] === undefined || row[name] === null ? "" : String(row[name]));
    }
    // The shown fields of a row in one line, for the layouts that draw one text a row.
    function fieldsText(row) {
        return fields.map(function (name) {
            return !row || row[name] === undefined || row[name] === null ? "" : String(row[name]);
        }).filter(function (text) { return text !== ""; }).join(" \u00b7 ");
    }
    function rowText(row) {
        const template = content ? content.templateString : "";
        if (template === "")
            return field(row, 0);
        return template.replace(/%%([^%]+)%%/g, function (all, name) {
            return row && row[name] !== undefined && row[name] !== null ? String(row[name]) : "";
        });
    }
    function photoUrl(value) {
        return value === "" ? "" : scene.mediaUrl(value);
    }

    function select(index, row) {
        if (playing)
            table.forceActiveFocus();
        write("currentIndex", index);
        write("hasSelection", true);
        write("currentRowId", row && row._id !== undefined ? String(row._id) : "");
        write("currentTableText", rowText(row));
        write("currentTablePhoto", field(row, 0));
        const values = {};
        columns.forEach(function (name) { values[name] = row ? row[name] : ""; });
        write("rowJson", JSON.stringify(values));
        write("rowString", columns.map(function (name) { return values[name]; }).join(","));
        if (layout === 3) {
            write("currentTableMessageText", field(row, 0));
            write("currentTableMessageDate", field(row, 1));
            write("currentTableMessageUserName", field(row, 2));
            write("currentTableMessageUserId", field(row, 3));
            write("currentTableMessageUserPhoto", field(row, 4));
        }
        connectRow(rowGroupItems, index, row);
        connectRow(activeGroupItems, index, row);
        raise("eventItemIndex");
        raise("eventItemValue");
    }
    function clearSelection() {
        write("hasSelection", false);
        write("currentIndex", -1);
        raise("eventClearSelection");
    }
    function scrolled(flick) {
        raise("eventScroll");
        if (flick.contentY > lastY) raise("eventScrollDown");
        else if (flick.contentY < lastY) raise("eventScrollUp");
        if (flick.contentX > lastX) raise("eventScrollRight");
        else if (flick.contentX < lastX) raise("eventScrollLeft");
        lastX = flick.contentX;
        lastY = flick.contentY;
    }

    // One row as the layout draws it; `row` is the delegate's model (fields by column name).
    component Cell: Rectangle {
        id: cell
        property var row: null
        property int rowIndex: -1
        property bool showPhoto: false
        property bool showText: true
        readonly property bool current: rowIndex === table.selected
        // The row drawn by the connected group (the active one for the selected row), if any.
        readonly property QtObject group: current && table.activeGroup ? table.activeGroup : table.rowGroup
        color: current ? (table.content ? table.content.tableItemSelectedColor : "#bbdefb")
                       : (table.content ? table.content.tableItemColor : "white")
        radius: table.content ? table.content.tableItemRadius * table.width : 0
        border.width: table.content && table.content.tableItemBorder ? 1 : 0
        border.color: "#cfd8dc"
        scale: current && table.content && table.content.tableSelectedScale > 0 ? table.content.tableSelectedScale : 1
        Image {
            id: photo
            visible: cell.showPhoto && cell.group === null
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: table.padding
            width: cell.showText ? height : parent.width - 2 * table.padding
            asynchronous: true
            cache: itemView ? itemView.imageCache : true
            smooth: itemView ? itemView.imageSmooth : true
            autoTransform: true
            source: visible ? table.photoUrl(table.field(cell.row, 0)) : ""
            fillMode: table.content ? table.content.tableFillMode : Image.PreserveAspectCrop
        }
        // The text's own height, for the rows that fit their text.
        readonly property real textHeight: label.implicitHeight + 2 * table.padding
        Text {
            id: label
            visible: cell.showText && cell.group === null
            anchors.left: cell.showPhoto ? photo.right : parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: table.padding
            readonly property bool templated: table.content !== null && table.content.templateString !== ""
            text: templated ? table.rowText(cell.row)
                            : (cell.showPhoto ? table.field(cell.row, 1) : table.fieldsText(cell.row))
            textFormat: Text.PlainText
            color: cell.current ? (table.content ? table.content.tableItemSelectedFontColor : "black") : "#212121"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            maximumLineCount: 3
        }
        Loader {
            objectName: "tableRowGroup"
            anchors.fill: parent
            active: cell.group !== null
            // In editing the block takes the presses, not the group's items.
            enabled: table.playing
            source: "ItemsLayer.qml"
            onLoaded: {
                item.grouped = true;
                item.view = Qt.binding(function () { return table.itemView ? table.itemView.view : null; });
                item.container = Qt.binding(function () { return cell.group; });
            }
        }
        // Over a group the press selects the row and goes on to the group's own widgets.
        MouseArea {
            anchors.fill: parent
            enabled: table.playing
            onPressed: {
                if (cell.group === null)
                    return;
                mouse.accepted = false;
                table.select(cell.rowIndex, cell.row);
            }
            onClicked: table.select(cell.rowIndex, cell.row)
        }
    }

    readonly property real itemSpacing: content ? content.tableItemSpacing * width : 0
    readonly property bool horizontal: content && content.tableDelegateOrientation === Qt.Horizontal
    readonly property int gridColumns: Math.max(1, content ? content.tableDelegateCols : 3)
    // An item's fixed size, a fraction of the view's height (tableDelegateHeight): the row's
    // height when the block fixes it, a photo's and a horizontal item's extent always.
    readonly property real itemExtent: Math.max(24, height * (content && content.tableDelegateHeight > 0
                                                              ? content.tableDelegateHeight : 0.25))
    readonly property bool fixedSize: content !== null && content.tableDelegateSize === true
    // A line of text with the cell's padding above and below it.
    readonly property real textRowHeight: Math.ceil(textMetrics.height) + 2 * Math.min(padding, textMetrics.height)
    readonly property real rowHeight: fixedSize ? itemExtent : textRowHeight

    FontMetrics {
        id: textMetrics
    }

    // The model's roles are read once per view: rows of a database with other columns would show
    // empty under the columns of the one before, so the layout is made anew for them.
    Connections {
        target: table.rows
        function onColumnNamesChanged() { table.tableRepaint(); }
    }

    // The keys a reader pages with; the view takes the focus when a row is tapped.
    Keys.enabled: playing
    Keys.onPressed: {
        const view = layoutLoader.item;
        if (!view || view.contentHeight === undefined)
            return;
        const first = view.originY || 0;
        const last = Math.max(first, first + view.contentHeight - view.height);
        // A list places its ends by its rows: the height of rows not yet made is only estimated.
        const list = typeof view.positionViewAtIndex === "function" && view.count > 0;
        if (event.key === Qt.Key_End && list) {
            // Rows that fit their text settle their height once made: placed again after that.
            view.positionViewAtIndex(view.count - 1, ListView.End);
            view.forceLayout();
            view.positionViewAtIndex(view.count - 1, ListView.End);
        } else if (event.key === Qt.Key_Home && list)
            view.positionViewAtBeginning();
        else if (event.key === Qt.Key_End)
            view.contentY = last;
        else if (event.key === Qt.Key_Home)
            view.contentY = first;
        else if (event.key === Qt.Key_PageDown)
            view.contentY = Math.min(last, view.contentY + view.height);
        else if (event.key === Qt.Key_PageUp)
            view.contentY = Math.max(first, view.contentY - view.height);
        else
            return;
        if (typeof view.returnToBounds === "function")
            view.returnToBounds();
        event.accepted = true;
    }

    // In play a long table shows where the reader is and lets them drag to any row.
    component TableScrollBar: ScrollBar {
        property bool wanted: true
        objectName: "tableScrollBar"
        visible: table.playing && wanted
        interactive: visible
        policy: ScrollBar.AlwaysOn
        // A handle a finger can take, however many rows there are.
        minimumSize: 0.05
    }

    Loader {
        id: layoutLoader
        objectName: "tableLayout"
        anchors.fill: parent
        sourceComponent: [pathLayout, listLayout, tableLayout, chatLayout, gridLayout, gridLayout, gridLayout,
                          columnLayout, rowLayout, flowLayout][Math.max(0, Math.min(9, table.layout))]
    }

    Component {
        id: listLayout
        ListView {
            id: list
            objectName: "tableList"
            clip: true
            interactive: table.playing
            model: table.rows
            spacing: table.itemSpacing
            orientation: table.horizontal ? ListView.Horizontal : ListView.Vertical
            onContentYChanged: if (moving) table.scrolled(list)
            onContentXChanged: if (moving) table.scrolled(list)
            onMovementStarted: table.raise("eventScrollStart")
            onMovementEnded: table.raise("eventScrollStop")
            ScrollBar.vertical: TableScrollBar { wanted: !table.horizontal }
            ScrollBar.horizontal: TableScrollBar { wanted: table.horizontal }
            delegate: Cell {
                id: listRow
                objectName: "tableRow_" + index
                width: table.horizontal ? table.itemExtent : ListView.view.width
                height: table.horizontal ? ListView.view.height
                                         : (table.fixedSize || showPhoto ? table.itemExtent
                                                                         : Math.max(table.rowHeight, listRow.textHeight))
                row: model
                rowIndex: index
                showPhoto: table.content !== null && table.content.tableItemIcon !== ""
            }
        }
    }
    Component {
        id: tableLayout
        ListView {
            id: grid
            objectName: "tableGrid"
            clip: true
            interactive: table.playing
            model: table.rows
            onContentYChanged: if (moving) table.scrolled(grid)
            onContentXChanged: if (moving) table.scrolled(grid)
            onMovementStarted: table.raise("eventScrollStart")
            onMovementEnded: table.raise("eventScrollStop")
            ScrollBar.vertical: TableScrollBar {}
            // The columns' names over the rows, staying while the rows scroll.
            headerPositioning: ListView.OverlayHeader
            header: Rectangle {
                objectName: "tableHeader"
                z: 2
                width: ListView.view ? ListView.view.width : 0
                height: table.rowHeight
                color: "#eceff1"
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: table.fields
                        delegate: Text {
                            width: parent.width / Math.max(1, table.fields.length)
                            height: parent.height
                            leftPadding: table.padding
                            rightPadding: table.padding
                            text: modelData
                            textFormat: Text.PlainText
                            font.bold: true
                            color: "#37474f"
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }
            delegate: Rectangle {
                id: tableRow
                objectName: "tableRow_" + index
                readonly property var row: model
                width: ListView.view.width
                // As high as its highest cell, at least a line.
                height: table.fixedSize ? table.rowHeight : Math.max(table.rowHeight, cells.implicitHeight)
                color: index === table.selected ? (table.content ? table.content.tableItemSelectedColor : "#bbdefb")
                                                : (index % 2 ? "#f5f5f5" : "white")
                Row {
                    id: cells
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: table.fields
                        delegate: Text {
                            width: tableRow.width / Math.max(1, table.fields.length)
                            leftPadding: table.padding
                            rightPadding: table.padding
                            topPadding: Math.min(table.padding, textMetrics.height)
                            bottomPadding: Math.min(table.padding, textMetrics.height)
                            text: tableRow.row[modelData] === undefined || tableRow.row[modelData] === null
                                  ? "" : String(tableRow.row[modelData])
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: table.playing
                    onClicked: table.select(index, tableRow.row)
                }
            }
        }
    }
    Component {
        id: chatLayout
        ListView {
            id: chat
            objectName: "tableChat"
            clip: true
            interactive: table.playing
            model: table.rows
            spacing: table.content ? table.content.tableMessageSpacing : 4
            onContentYChanged: if (moving) table.scrolled(chat)
            onContentXChanged: if (moving) table.scrolled(chat)
            onMovementStarted: table.raise("eventScrollStart")
            onMovementEnded: table.raise("eventScrollStop")
            ScrollBar.vertical: TableScrollBar {}
            delegate: Item {
                id: message
                objectName: "tableRow_" + index
                readonly property var row: model
                readonly property bool mine: table.content && table.content.tableMessageUserId !== ""
                                             && table.field(row, 3) === table.content.tableMessageUserId
                width: ListView.view.width
                height: bubble.height
                Image {
                    id: avatar
                    objectName: "chatAvatar_" + index
                    width: table.itemExtent * 0.8
                    height: width
                    x: message.mine ? message.width - width : 0
                    asynchronous: true
                    cache: itemView ? itemView.imageCache : true
                    smooth: itemView ? itemView.imageSmooth : true
                    autoTransform: true
                    source: table.photoUrl(table.field(message.row, 4))
                    MouseArea {
                        anchors.fill: parent
                        enabled: table.playing
                        onClicked: table.raise("eventChatAvatarClicked")
                    }
                }
                Rectangle {
                    id: bubble
                    x: message.mine ? message.width - width - avatar.width - 4 : avatar.width + 4
                    width: Math.min(message.width * 0.7, messageText.implicitWidth + 16)
                    height: messageText.implicitHeight + 16
                    radius: table.content ? table.content.tableMessageRadius : 8
                    color: message.mine ? (table.content ? table.content.tableMessageColorMe : "#c8e6c9")
                                        : (table.content ? table.content.tableMessageColor : "#eeeeee")
                    Text {
                        id: messageText
                        anchors.centerIn: parent
                        width: Math.min(message.width * 0.7 - 16, implicitWidth)
                        text: table.field(message.row, 0)
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: message.mine ? (table.content ? table.content.tableMessageFontColorMe : "black")
                                            : (table.content ? table.content.tableMessageFontColor : "black")
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: table.playing
                        onClicked: table.select(index, message.row)
                    }
                }
            }
        }
    }
    Component {
        id: gridLayout
        GridView {
            id: photoGrid
            objectName: "tablePhotoGrid"
            clip: true
            interactive: table.playing
            model: table.rows
            cellWidth: width / table.gridColumns
            cellHeight: table.layout === 5 ? height / Math.max(1, table.content ? table.content.tableDelegateRows : 1)
                                           : cellWidth
            onContentYChanged: if (moving) table.scrolled(photoGrid)
            onContentXChanged: if (moving) table.scrolled(photoGrid)
            onMovementStarted: table.raise("eventScrollStart")
            onMovementEnded: table.raise("eventScrollStop")
            ScrollBar.vertical: TableScrollBar {}
            delegate: Cell {
                objectName: "tableRow_" + index
                width: GridView.view.cellWidth - table.itemSpacing
                height: GridView.view.cellHeight - table.itemSpacing
                row: model
                rowIndex: index
                showPhoto: table.layout !== 5
                showText: table.layout !== 4
            }
        }
    }
    Component {
        id: columnLayout
        Flickable {
            objectName: "tableColumn"
            clip: true
            interactive: table.playing
            contentHeight: column.height
            ScrollBar.vertical: TableScrollBar {}
            Column {
                id: column
                width: parent.width
                spacing: table.itemSpacing
                Repeater {
                    model: table.rows
                    delegate: Cell {
                        id: columnRow
                        objectName: "tableRow_" + index
                        width: column.width
                        height: table.fixedSize ? table.rowHeight : Math.max(table.rowHeight, columnRow.textHeight)
                        row: model
                        rowIndex: index
                    }
                }
            }
        }
    }
    Component {
        id: rowLayout
        Flickable {
            objectName: "tableRowLayout"
            clip: true
            interactive: table.playing
            contentWidth: rowItems.width
            Row {
                id: rowItems
                height: parent.height
                spacing: table.itemSpacing
                Repeater {
                    model: table.rows
                    delegate: Cell {
                        objectName: "tableRow_" + index
                        width: table.itemExtent * 2
                        height: rowItems.height
                        row: model
                        rowIndex: index
                    }
                }
            }
        }
    }
    Component {
        id: flowLayout
        Flickable {
            objectName: "tableFlow"
            clip: true
            interactive: table.playing
            contentHeight: flow.height
            ScrollBar.vertical: TableScrollBar {}
            Flow {
                id: flow
                width: parent.width
                spacing: table.itemSpacing
                Repeater {
                    model: table.rows
                    delegate: Cell {
                        objectName: "tableRow_" + index
                        width: Math.max(table.itemExtent * 2, implicitWidth)
                        height: table.rowHeight
                        row: model
                        rowIndex: index
                    }
                }
            }
        }
    }
    Component {
        id: pathLayout
        PathView {
            id: pathView
            objectName: "tablePath"
            interactive: table.playing
            model: table.rows
            pathItemCount: Math.max(1, table.content ? table.content.tablePathCount : 5)
            readonly property var c: table.content
            function px(n) { return c ? c["tableP" + n + "X"] * width : 0; }
            function py(n) { return c ? c["tableP" + n + "Y"] * height : 0; }
            function attr(n, name, fallback) {
                const value = c ? c["tableP" + n + name] : undefined;
                return value === undefined ? fallback : value;
            }
            path: c && c.tablePathDelegateEnable && c.tablePathDelegate !== "" ? userPath : pointsPath
            Path {
                id: userPath
                PathSvg { path: pathView.c ? pathView.c.tablePathDelegate : "" }
            }
            Path {
                id: pointsPath
                startX: pathView.px(1); startY: pathView.py(1)
                PathAttribute { name: "itemScale"; value: pathView.attr(1, "Scale", 1) }
                PathAttribute { name: "itemOpacity"; value: pathView.attr(1, "Opacity", 1) }
                PathLine { x: pathView.px(2); y: pathView.py(2) }
                PathAttribute { name: "itemScale"; value: pathView.attr(2, "Scale", 1) }
                PathAttribute { name: "itemOpacity"; value: pathView.attr(2, "Opacity", 1) }
                PathLine { x: pathView.px(3); y: pathView.py(3) }
                PathAttribute { name: "itemScale"; value: pathView.attr(3, "Scale", 1) }
                PathAttribute { name: "itemOpacity"; value: pathView.attr(3, "Opacity", 1) }
                PathLine { x: pathView.px(4); y: pathView.py(4) }
                PathAttribute { name: "itemScale"; value: pathView.attr(4, "Scale", 1) }
                PathAttribute { name: "itemOpacity"; value: pathView.attr(4, "Opacity", 1) }
                PathLine { x: pathView.px(5); y: pathView.py(5) }
                PathAttribute { name: "itemScale"; value: pathView.attr(5, "Scale", 1) }
                PathAttribute { name: "itemOpacity"; value: pathView.attr(5, "Opacity", 1) }
            }
            delegate: Cell {
                objectName: "tableRow_" + index
                width: table.width * (table.content ? Math.max(0.05, table.content.tablePathWidth) : 0.3)
                height: table.height * (table.content ? Math.max(0.05, table.content.tablePathHeight) : 0.3)
                scale: PathView.itemScale === undefined ? 1 : PathView.itemScale
                opacity: PathView.itemOpacity === undefined ? 1 : PathView.itemOpacity
                row: model
                rowIndex: index
                showPhoto: true
            }
        }
    }

    // The editor's "apply path" for this block redraws the path from the author's data.
    Connections {
        target: table.itemView ? table.itemView.view : null
        function onTablePathRequested(id) {
            if (table.block && table.block.id === id && layoutLoader.item) {
                layoutLoader.active = false;
                layoutLoader.active = true;
            }
        }
    }
    // View actions of the content.
    function scrollToIndex(index) {
        const view = layoutLoader.item;
        if (view && typeof view.positionViewAtIndex === "function")
            view.positionViewAtIndex(Number(index), ListView.Beginning);
    }
    // Rebuilding the layout drops its delegates and the images they hold.
    function tableRepaint() {
        layoutLoader.active = false;
        layoutLoader.active = true;
    }
    function clearCache() { tableRepaint(); }
}
