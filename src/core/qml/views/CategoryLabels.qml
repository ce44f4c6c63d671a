import QtQuick 2.15

// The category labels of a chart view, drawn over the chart's margin beside its plot: along the
// bottom under each category's bars (BottomBetween) or under each point of the lines
// (BottomOnValues), or left of each category's bars (Left). Along the bottom a label stands level
// while every label fits its category's width, and turns upright when one does not, every
// `step`-th of them showing when even upright ones crowd. A label is made smaller before it is
// cut, and cut only past a share of the block (`share`), in its middle, so that names alike
// ("temp_max", "temp_min") keep the ends that tell them apart; none reaches past the block's
// edge. The chart keeps `extent` free for them on their side.
Item {
    id: labels

    enum Side { None, BottomBetween, BottomOnValues, Left }

    property var names: []
    property int side: CategoryLabels.None
    // The plot's rectangle in the labels' (the chart's) coordinates.
    property rect plotArea
    property real pixelSize: 12
    property color color: "black"
    // The block's size, of which the labels take at most `share` across their side.
    property real blockWidth: 0
    property real blockHeight: 0
    property real share: 0.25
    // Between a label and the plot, and between neighbouring labels.
    property real gap: 3

    readonly property bool alongBottom: side === CategoryLabels.BottomBetween || side === CategoryLabels.BottomOnValues
    // How the labels stand now; set as the plot's size settles rather than bound, since the
    // room they take moves the plot.
    property var fit: ({ upright: false, step: 1, length: 0, extent: 0, size: pixelSize, texts: [] })
    readonly property real extent: fit.extent

    onNamesChanged: refitSoon.restart()
    onSideChanged: refitSoon.restart()
    onPlotAreaChanged: refitSoon.restart()
    onPixelSizeChanged: refitSoon.restart()
    onBlockWidthChanged: refitSoon.restart()
    onBlockHeightChanged: refitSoon.restart()
    // Once the changes of one turn are in. A timer of the labels' own, not Qt.callLater: a call
    // queued by a chart that a page change or a quit then destroys ran in the gone labels' context.
    Timer {
        id: refitSoon
        interval: 0
        onTriggered: labels.refit()
    }
    function refit() {
        const next = arrange(names, side, plotArea, pixelSize, blockWidth, blockHeight);
        if (JSON.stringify(next) !== JSON.stringify(fit))
            fit = next;
    }

    // Widths are measured once at this size and scaled.
    FontMetrics {
        id: reference
        font.pixelSize: 100
    }

    function slot(count, area) {
        if (side === CategoryLabels.Left)
            return area.height / Math.max(1, count);
        if (side === CategoryLabels.BottomBetween)
            return area.width / Math.max(1, count);
        return area.width / Math.max(1, count - 1);
    }
    // Where a category's label stands along the axis: its centre.
    function centre(index) {
        const room = slot(names.length, plotArea);
        if (side === CategoryLabels.Left)
            return plotArea.y + plotArea.height - (index + 0.5) * room;
        if (side === CategoryLabels.BottomBetween)
            return plotArea.x + (index + 0.5) * room;
        return plotArea.x + index * room;
    }

    // {upright, step, length (the longest a label may be), extent, size, texts}: level at the
    // largest size down to three quarters of it at which every label fits its category, else
    // upright at the largest size down to `smallest` at which the longest fits the share, else
    // upright at `smallest` and cut.
    property real smallest: 0.6
    function arrange(list, where, area, size, width, height) {
        const count = (list || []).length;
        if (where === CategoryLabels.None || count === 0 || size <= 0)
            return { upright: false, step: 1, length: 0, extent: 0, size: size, texts: [] };
        const names = list.map(function (name) { return String(name); });
        const widest = Math.max.apply(null, names.map(function (name) { return reference.advanceWidth(name); }));
        const room = slot(count, area);
        const lineAt = function (s) { return Math.ceil(reference.height * s / 100); };
        const made = function (s, upright, length) {
            const line = lineAt(s);
            const step = Math.max(1, Math.ceil((upright || where === CategoryLabels.Left ? line : line + gap)
                                               / Math.max(1, room)));
            const texts = names.map(function (name) {
                return reference.advanceWidth(name) * s / 100 <= length ? name
                     : reference.elidedText(name, Qt.ElideMiddle, length * 100 / s);
            });
            const across = upright || where === CategoryLabels.Left ? length : line;
            return { upright: upright, step: step, length: Math.ceil(length), extent: Math.ceil(across + gap),
                     size: s, texts: texts };
        };
        const sizes = [];
        for (let s = size; s >= size * smallest - 0.001; s -= Math.max(0.5, size * 0.05))
            sizes.push(s);
        const share = (where === CategoryLabels.Left ? width : height) * labels.share;
        if (where === CategoryLabels.Left) {
            for (let i = 0; i < sizes.length; ++i) {
                if (widest * sizes[i] / 100 <= share)
                    return made(sizes[i], false, widest * sizes[i] / 100 + 1);
            }
            return made(sizes[sizes.length - 1], false, share);
        }
        for (let i = 0; i < sizes.length && sizes[i] >= size * 0.75; ++i) {
            if (widest * sizes[i] / 100 + gap <= room)
                return made(sizes[i], false, widest * sizes[i] / 100 + 1);
        }
        for (let i = 0; i < sizes.length; ++i) {
            if (widest * sizes[i] / 100 <= share)
                return made(sizes[i], true, widest * sizes[i] / 100 + 1);
        }
        return made(sizes[sizes.length - 1], true, share);
    }

    Repeater {
        model: labels.fit.texts.length
        delegate: Text {
            objectName: "chartCategoryLabel"
            readonly property string name: String(labels.names[index])
            readonly property bool cut: text !== name
            readonly property real along: labels.centre(index)
            visible: index % labels.fit.step === 0
            text: labels.fit.texts[index] || ""
            color: labels.color
            font.pixelSize: labels.fit.size
            width: labels.fit.upright || labels.side === CategoryLabels.Left
                   ? labels.fit.length : Math.ceil(implicitWidth)
            height: labels.fit.upright ? Math.ceil(reference.height * labels.fit.size / 100) : implicitHeight
            horizontalAlignment: labels.fit.upright || labels.side === CategoryLabels.Left
                                 ? Text.AlignRight : Text.AlignHCenter
            // Upright, turned about its top left corner: it reads upwards and ends at the axis.
            transformOrigin: Item.TopLeft
            rotation: labels.fit.upright ? -90 : 0
            x: labels.side === CategoryLabels.Left
               ? Math.max(labels.gap, labels.plotArea.x - labels.gap - width)
               : labels.fit.upright
                 ? Math.max(labels.gap, Math.min(labels.width - height - labels.gap, along - height / 2))
                 : Math.max(labels.gap, Math.min(labels.width - width - labels.gap, along - width / 2))
            y: labels.side === CategoryLabels.Left
               ? Math.max(0, Math.min(labels.height - height, along - height / 2))
               : Math.min(labels.plotArea.y + labels.plotArea.height + labels.gap,
                          labels.height - labels.fit.extent + labels.gap)
                 + (labels.fit.upright ? width : 0)
        }
    }
}
