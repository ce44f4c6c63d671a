import QtQuick 2.15

// The legend of a chart view: an entry per series, a marker in its colour and its name. Along the
// top or the bottom the entries flow into rows, along a side into columns. Names show whole
// whenever they can: the legend takes more rows (or columns) first, then a smaller label size
// with smaller markers, down to `smallest` of the label size; only a name that fits at none of
// them is elided, and never below a few letters; entries that cannot keep even those are counted
// in one last entry instead. It takes at most `share` of the chart's height (along the top or the
// bottom) or width (along a side).
Item {
    id: legend

    // [{name, source}] in the order of the series: the source is the series, bar set or slice
    // whose colour the marker shows (a slice gets its colour from the theme only after it is made).
    property var entries: []
    // Series the chart leaves out of its drawing, counted in the legend's last entry.
    property int unlisted: 0
    property int alignment: Qt.AlignBottom
    // The label size the chart asks for, in pixels.
    property real labelSize: 12
    property color labelColor: "black"
    // The size of the chart the legend stands in.
    property real areaWidth: 0
    property real areaHeight: 0
    property real smallest: 0.6
    property real share: 0.4
    // What cut names may take before entries are left out: the plot keeps the rest.
    property real most: 0.5
    property real padding: 2

    readonly property bool across: alignment !== Qt.AlignLeft && alignment !== Qt.AlignRight
    readonly property var layout: arrange(entries, unlisted, labelSize, areaWidth, areaHeight, across)

    objectName: "chartLegend"
    implicitWidth: across ? areaWidth : entryFlow.implicitWidth + 2 * padding
    implicitHeight: across ? entryFlow.implicitHeight + 2 * padding : areaHeight

    // Widths are measured once at this size and scaled: a name's advance grows with its size.
    FontMetrics {
        id: reference
        font.pixelSize: 100
    }

    // The sizes of an entry at a label size: its line (with the space under it) and, past its
    // name, its marker, the gap to the name and the space to the next entry.
    function measure(size) {
        return {
            size: size,
            line: Math.ceil(reference.height * size / 100),
            rowSpacing: Math.max(1, Math.round(size * 0.15)),
            marker: Math.max(3, Math.round(size * 0.7)),
            gap: Math.max(2, Math.round(size * 0.3)),
            spacing: Math.max(4, Math.round(size * 0.8)),
            cap: Infinity
        };
    }
    function nameWidth(name, size) {
        return Math.ceil(reference.advanceWidth(name) * size / 100) + 1;
    }
    function entryWidth(name, m) {
        return m.marker + m.gap + Math.min(nameWidth(name, m.size), m.cap) + m.spacing;
    }

    // What the entries take across their flow at `m` (the rows' height along the top or the
    // bottom, the columns' width along a side); Infinity when a name alone overruns its line.
    function extentAt(names, m, length, isAcross) {
        const height = m.line + m.rowSpacing;
        const widths = names.map(function (name) { return entryWidth(name, m); });
        if (isAcross) {
            let rows = 1;
            let used = 0;
            for (let i = 0; i < widths.length; ++i) {
                if (widths[i] > length)
                    return Infinity;
                if (used > 0 && used + widths[i] > length) {
                    ++rows;
                    used = 0;
                }
                used += widths[i];
            }
            return rows * height;
        }
        const perColumn = Math.max(1, Math.floor(length / height));
        let total = 0;
        for (let start = 0; start < widths.length; start += perColumn)
            total += Math.max.apply(null, widths.slice(start, start + perColumn));
        return total;
    }

    function moreText(count) {
        return qsTr("and %1 more").arg(count);
    }

    // The sizes to draw at and how many entries show (`shown`): all of them whenever they fit,
    // elided if they must; where even a few letters of each cannot fit, the first that can and
    // one more entry that says how many are left out, so that the legend never leaves its share.
    function arrange(list, extra, size, width, height, isAcross) {
        const names = (list || []).map(function (entry) { return String(entry.name); });
        // Measured with the most it may have to say.
        const more = extra > 0 ? [moreText(names.length + extra)] : [];
        const all = names.concat(more);
        const length = Math.max(1, (isAcross ? width : height) - 2 * padding);
        const budget = Math.max(1, (isAcross ? height : width) * share - 2 * padding);
        const largest = Math.max(1, size);
        const least = Math.max(1, largest * smallest);
        const step = Math.max(0.5, largest * 0.05);
        for (let s = largest; s >= least - 0.001; s -= step) {
            const m = measure(s);
            if (all.length === 0 || extentAt(all, m, length, isAcross) <= budget) {
                m.shown = names.length;
                return m;
            }
        }
        // Nothing fits whole: the smallest size, the names cut to share the room evenly, each
        // keeping at least a few letters.
        const m = measure(least);
        const lineHeight = m.line + m.rowSpacing;
        const fewest = nameWidth("Wwi\u2026", m.size);
        const leastEntry = m.marker + m.gap + fewest + m.spacing;
        const reach = Math.max(1, (isAcross ? height : width) * most - 2 * padding);
        const lines = isAcross ? Math.max(1, Math.floor(reach / lineHeight))
                               : Math.max(1, Math.floor(length / lineHeight));
        const perLine = isAcross ? Math.max(1, Math.floor(length / leastEntry))
                                 : Math.max(1, Math.floor(reach / leastEntry));
        const capacity = lines * perLine;
        // The count is never cut: it takes the room of as many entries as its whole width needs.
        const moreRoom = Math.ceil((m.marker + m.gap + nameWidth(moreText(names.length + extra), m.size)
                                    + m.spacing) / leastEntry);
        m.shown = all.length <= capacity ? names.length : Math.max(0, capacity - moreRoom);
        const count = Math.min(all.length, capacity);
        let room = 0;
        if (isAcross)
            room = Math.floor(length / Math.ceil(count / Math.max(1, Math.floor(budget / lineHeight))));
        else
            room = Math.floor(budget / Math.ceil(count / lines));
        m.cap = Math.max(room - m.marker - m.gap - m.spacing, fewest);
        return m;
    }

    // The entries drawn: those that show, then one that counts the others.
    readonly property var listed: {
        const list = (entries || []).slice(0, layout.shown);
        const rest = (entries || []).length - list.length + unlisted;
        if (rest > 0)
            list.push({ name: moreText(rest), source: null });
        return list;
    }

    Flow {
        id: entryFlow
        // Along the top or the bottom the rows stand in the middle, as the chart's own legend stood.
        x: legend.across ? Math.max(legend.padding, (legend.width - width + legend.layout.spacing) / 2)
                         : legend.padding
        y: legend.padding
        width: legend.across ? Math.min(legend.width - 2 * legend.padding, naturalWidth) : implicitWidth
        height: legend.across ? implicitHeight : legend.height - 2 * legend.padding
        flow: legend.across ? Flow.LeftToRight : Flow.TopToBottom
        readonly property real naturalWidth: {
            let total = 0;
            for (let i = 0; i < entryRepeater.count; ++i) {
                const entry = entryRepeater.itemAt(i);
                if (entry)
                    total += entry.width;
            }
            return Math.ceil(total);
        }

        Repeater {
            id: entryRepeater
            model: legend.listed
            delegate: Item {
                width: legend.layout.marker + legend.layout.gap + name.width + legend.layout.spacing
                height: legend.layout.line + legend.layout.rowSpacing

                Rectangle {
                    objectName: "chartLegendMarker"
                    width: legend.layout.marker
                    height: width
                    y: (legend.layout.line - height) / 2
                    color: modelData.source ? modelData.source.color : "transparent"
                    border.color: Qt.darker(color, 1.3)
                    border.width: 1
                }
                Text {
                    id: name
                    objectName: "chartLegendName"
                    x: legend.layout.marker + legend.layout.gap
                    width: modelData.source ? Math.min(implicitWidth, legend.layout.cap) : implicitWidth
                    height: legend.layout.line
                    text: modelData.name
                    color: legend.labelColor
                    font.pixelSize: legend.layout.size
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
