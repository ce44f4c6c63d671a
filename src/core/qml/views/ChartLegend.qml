import QtQuick 2.15

// The legend of a chart view: an entry per series, a marker in its colour and its name. Along the
// top or the bottom the entries flow into rows, along a side into columns. It takes at most
// `share` of the block across its side (the height along the top or the bottom, the width along
// a side), so that on a small block it gives way to the plot. Names show whole whenever they
// can: the legend takes more rows (or columns) first, then a smaller label size, down to
// `smallest` of the label size. Past that the names give up what they share (a date-time's
// midnight, a year all rows have) and only then are cut, never below a few letters; entries that
// cannot keep even those are counted in one last entry instead, and a block too small for a
// single line of them shows no legend.
Item {
    id: legend

    // [{name, source}] in the order of the series: the source is the series, bar set or slice
    // whose colour the marker shows (a slice gets its colour from the theme only after it is made).
    property var entries: []
    property int alignment: Qt.AlignBottom
    // The label size the chart asks for, in pixels.
    property real labelSize: 12
    property color labelColor: "black"
    // The size of the chart the legend stands in.
    property real areaWidth: 0
    property real areaHeight: 0
    property real smallest: 0.6
    property real share: 0.25
    // What else the chart takes across the legend's side (its labels, its note), and the part of
    // the block its plot keeps at least: the legend takes only what is left.
    property real reserved: 0
    property real plotShare: 0.5
    property real padding: 2

    readonly property bool across: alignment !== Qt.AlignLeft && alignment !== Qt.AlignRight
    readonly property var layout: arrange(entries, labelSize, areaWidth, areaHeight, across, reserved)
    readonly property bool empty: layout.lines === 0

    objectName: "chartLegend"
    implicitWidth: across ? areaWidth : (empty ? 0 : layout.extent + 2 * padding)
    implicitHeight: across ? (empty ? 0 : layout.extent + 2 * padding) : areaHeight

    // Widths are measured once at this size and scaled: a name's advance grows with its size.
    FontMetrics {
        id: reference
        font.pixelSize: 100
    }

    // The sizes of an entry at a label size: its line (with the space under it) and, past its
    // name, its marker, the gap to the name and the space to the next entry.
    function measure(size) {
        const line = Math.ceil(reference.height * size / 100);
        const rowSpacing = Math.max(1, Math.round(size * 0.15));
        return {
            size: size,
            line: line,
            lineHeight: line + rowSpacing,
            rowSpacing: rowSpacing,
            marker: Math.max(3, Math.round(size * 0.7)),
            gap: Math.max(2, Math.round(size * 0.3)),
            spacing: Math.max(4, Math.round(size * 0.8))
        };
    }
    function nameWidth(name, size) {
        return Math.ceil(reference.advanceWidth(name) * size / 100) + 1;
    }
    function entryWidth(textWidth, m) {
        return m.marker + m.gap + textWidth + m.spacing;
    }

    // What entries of these widths take across their flow at `m` (the rows' height along the top
    // or the bottom, the columns' width along a side) in a flow `length` long; Infinity when one
    // alone overruns its line.
    function extentOf(widths, m, length, isAcross) {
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
            return rows * m.lineHeight;
        }
        const perColumn = Math.floor(length / m.lineHeight);
        if (perColumn < 1)
            return Infinity;
        let total = 0;
        for (let start = 0; start < widths.length; start += perColumn)
            total += Math.max.apply(null, widths.slice(start, start + perColumn));
        return total;
    }

    function moreText(count) {
        return qsTr("and %1 more").arg(count);
    }

    // A name cut into runs of letters, of digits and of what stands between them.
    function runs(name) {
        return name.match(/[^\W\d_]+|\d+|[\W_]+/g) || [""];
    }
    // The names without what they all share: the runs all end with (a midnight every date-time
    // has) and, when `head`, those they all begin with, marked by an ellipsis.
    function distinct(names, head) {
        if (names.length < 2)
            return names;
        const lists = names.map(runs);
        const first = lists[0];
        let lead = 0;
        while (lists.every(function (l) { return lead < l.length - 1 && l[lead] === first[lead]; }))
            ++lead;
        let tail = 0;
        while (lists.every(function (l) {
            return tail < l.length - 1 - lead && l[l.length - 1 - tail] === first[first.length - 1 - tail];
        }))
            ++tail;
        return lists.map(function (l) {
            const kept = l.slice(0, l.length - tail);
            return head && lead > 0 ? "\u2026" + kept.slice(lead).join("") : kept.join("");
        });
    }

    // The sizes to draw at, the texts of the entries that show (`texts`, the first `shown`
    // entries) and what they take across their side (`extent`, in `lines` rows or columns).
    function arrange(list, size, width, height, isAcross, taken) {
        const names = (list || []).map(function (entry) { return String(entry.name); });
        const length = Math.max(1, (isAcross ? width : height) - 2 * padding);
        const across = isAcross ? height : width;
        const budget = Math.max(0, Math.min(across * share, across * (1 - plotShare) - taken) - 2 * padding);
        const largest = Math.max(1, size);
        const least = Math.max(1, largest * smallest);
        const step = Math.max(0.5, largest * 0.05);
        function done(m, texts, widths) {
            m.texts = texts;
            m.widths = widths;
            m.shown = texts.length;
            m.extent = texts.length > 0 ? extentOf(widths.map(function (w) { return entryWidth(w, m); }),
                                                   m, length, isAcross) : 0;
            m.lines = m.extent > 0 ? Math.round(isAcross ? m.extent / m.lineHeight : 1) : 0;
            return m;
        }
        if (names.length === 0)
            return done(measure(largest), [], []);
        for (let s = largest; s >= least - 0.001; s -= step) {
            const m = measure(s);
            const widths = names.map(function (name) { return nameWidth(name, s); });
            if (extentOf(widths.map(function (w) { return entryWidth(w, m); }), m, length, isAcross) <= budget)
                return done(m, names, widths);
        }
        // Nothing fits whole: the smallest size, the names without what they share, then cut to
        // share the room, each keeping at least a few letters.
        const m = measure(least);
        if (m.lineHeight > (isAcross ? budget : length))
            return done(m, [], []);
        let texts = distinct(names, false);
        const widest = function (list) {
            return Math.max.apply(null, list.map(function (t) { return nameWidth(t, m.size); }));
        };
        const fewest = nameWidth("Wwi\u2026", m.size);
        // Across, a name takes at most a third of a row, so that a row holds a few entries.
        const roomy = Math.max(fewest, Math.floor((isAcross ? length / 3 : budget) - entryWidth(0, m)));
        if (widest(texts) > roomy)
            texts = distinct(names, true);
        const fits = function (c) {
            const widths = texts.map(function (t) { return entryWidth(Math.min(nameWidth(t, m.size), c), m); });
            return extentOf(widths, m, length, isAcross) <= budget;
        };
        // The widest cap at which every name fits; failing that, the names keep what tells them
        // apart and the entries past the room are counted.
        let cap = Math.min(roomy, widest(texts));
        if (fits(fewest)) {
            while (cap > fewest && !fits(cap))
                cap = Math.max(fewest, cap - Math.max(1, Math.round(m.size / 2)));
        }
        const elided = texts.map(function (t) {
            return nameWidth(t, m.size) <= cap ? t
                 : reference.elidedText(t, Qt.ElideRight, (cap - 1) * 100 / m.size);
        });
        const widths = elided.map(function (t) { return Math.min(nameWidth(t, m.size), cap); });
        if (fits(cap))
            return done(m, elided, widths);
        const all = widths.map(function (w) { return entryWidth(w, m); });
        // The most entries that fit with the one that counts the rest, which is never cut.
        let shown = 0;
        let low = 0;
        let high = names.length - 1;
        while (low <= high) {
            const mid = Math.floor((low + high) / 2);
            const more = entryWidth(nameWidth(moreText(names.length - mid), m.size), m);
            if (extentOf(all.slice(0, mid).concat([more]), m, length, isAcross) <= budget) {
                shown = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
        const result = done(m, elided.slice(0, shown).concat([moreText(names.length - shown)]),
                            widths.slice(0, shown).concat([nameWidth(moreText(names.length - shown), m.size)]));
        result.shown = shown;
        return result;
    }

    // The entries drawn: those that show, then one that counts the others.
    readonly property var listed: {
        const list = [];
        const all = entries || [];
        for (let i = 0; i < layout.texts.length; ++i) {
            list.push({
                name: i < layout.shown && i < all.length ? String(all[i].name) : layout.texts[i],
                text: layout.texts[i],
                width: layout.widths[i],
                source: i < layout.shown && i < all.length ? all[i].source : null
            });
        }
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
                width: legend.layout.marker + legend.layout.gap + modelData.width + legend.layout.spacing
                height: legend.layout.lineHeight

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
                    objectName: "chartLegendName"
                    // The series' whole name, and whether the text shows less of it.
                    readonly property string name: modelData.name
                    readonly property bool cut: text !== name
                    x: legend.layout.marker + legend.layout.gap
                    width: modelData.width
                    height: legend.layout.line
                    text: modelData.text
                    color: legend.labelColor
                    font.pixelSize: legend.layout.size
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
            }
        }
    }
}
