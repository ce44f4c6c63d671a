import QtQuick 2.15
import QtCharts 2.15

// The view of a charts block: a ChartView fed from what the block draws (CChartSeriesModel: its
// database's rows, or its stored chart data without a database; a series per row, column 0 its
// name, the categories the header; cells that read as no number are gaps), in the
// chartType it names (pie: a slice per series with its values summed, starting at `angle`),
// with the series colours and a legend of its own (ChartLegend). Model edits and database edits
// redraw it at once.
ContentBase {
    id: charts

    readonly property QtObject model: info ? info.chartModel : null
    readonly property int type: content ? content.chartType : 0
    property int revision: 0
    // The axes of the drawn series, made with them and destroyed before the next drawing.
    property var axes: []
    // What the legend lists: [{name, source}], a series (a bar set, a slice) each.
    property var legendEntries: []
    readonly property bool legendShown: content ? content.legendVisible : true
    readonly property int legendAlignment: content && content.legendAlignment ? content.legendAlignment : Qt.AlignBottom

    objectName: "chartsContent"

    Connections {
        target: charts.model
        function onDataChanged() { ++charts.revision; }
        function onModelReset() { ++charts.revision; }
        function onRowsInserted() { ++charts.revision; }
        function onRowsRemoved() { ++charts.revision; }
        function onColumnsInserted() { ++charts.revision; }
        function onColumnsRemoved() { ++charts.revision; }
        function onColorsChanged() { ++charts.revision; }
        function onHeaderDataChanged() { ++charts.revision; }
    }
    onRevisionChanged: rebuild.restart()
    onTypeChanged: rebuild.restart()
    onModelChanged: rebuild.restart()
    Component.onCompleted: build()

    // Several edits in one turn redraw once.
    Timer {
        id: rebuild
        interval: 0
        onTriggered: charts.build()
    }

    function cell(row, column) {
        return model.data(model.index(row, column));
    }
    function number(text) {
        const value = parseFloat(text);
        return isFinite(value) ? value : NaN;
    }
    function seriesColor(row) {
        const colors = model.colors || [];
        return row < colors.length ? colors[row] : "";
    }

    // Made from components compiled with the view: an axis made from QML text compiled that text
    // anew for every axis of every drawing.
    Component {
        id: barCategoryAxisMaker
        BarCategoryAxis {}
    }
    Component {
        id: valueAxisMaker
        ValueAxis {}
    }
    Component {
        id: categoryAxisMaker
        CategoryAxis {}
    }
    // Made without a parent: the chart takes each axis as a series is made with it, and `axes`
    // holds it until then. Given one, the 3D module, once a page loaded it, would take the axis
    // for an item left out of the scene and say so for every axis of every drawing.
    function axis(component) {
        const made = component.createObject(null);
        axes.push(made);
        return made;
    }

    function build() {
        const entries = [];
        draw(entries);
        legendEntries = entries;
    }

    function draw(entries) {
        chart.removeAllSeries();
        // An axis goes only at the next turn of the event loop, and the chart keeps drawing it
        // until then: hidden now, it is not drawn over the new axes on their first frame.
        axes.forEach(function (old) { old.visible = false; old.destroy(); });
        axes = [];
        if (!model)
            return;
        const rows = model.rowCount();
        const columns = model.columnCount();
        const categories = model.categories || [];
        let minimum = 0;
        let maximum = 1;
        for (let r = 0; r < rows; ++r) {
            for (let c = 1; c < columns; ++c) {
                const value = number(cell(r, c));
                if (!isNaN(value)) {
                    minimum = Math.min(minimum, value);
                    maximum = Math.max(maximum, value);
                }
            }
        }
        if (type === 3) {
            const pie = chart.createSeries(ChartView.SeriesTypePie, "pie");
            pie.holeSize = content ? content.holeSize : 0;
            pie.startAngle = content ? content.angle : 0;
            pie.endAngle = pie.startAngle + 360;
            for (let r = 0; r < rows; ++r) {
                let sum = 0;
                for (let c = 1; c < columns; ++c) {
                    const value = number(cell(r, c));
                    if (!isNaN(value))
                        sum += value;
                }
                const slice = pie.append(cell(r, 0), sum);
                if (seriesColor(r) !== "")
                    slice.color = seriesColor(r);
                entries.push({ name: slice.label, source: slice });
            }
            return;
        }
        const barTypes = [ChartView.SeriesTypeHorizontalBar, ChartView.SeriesTypeBar,
                          ChartView.SeriesTypeHorizontalPercentBar, ChartView.SeriesTypePercentBar,
                          ChartView.SeriesTypeHorizontalStackedBar, ChartView.SeriesTypeStackedBar];
        if (type >= 4 && type <= 9) {
            const barAxis = axis(barCategoryAxisMaker);
            barAxis.categories = categories;
            const valueAxis = axis(valueAxisMaker);
            valueAxis.min = minimum;
            valueAxis.max = maximum;
            const horizontal = type === 4 || type === 6 || type === 8;
            const bars = chart.createSeries(barTypes[type - 4], "bars", horizontal ? valueAxis : barAxis,
                                            horizontal ? barAxis : valueAxis);
            for (let r = 0; r < rows; ++r) {
                const values = [];
                for (let c = 1; c < columns; ++c) {
                    const value = number(cell(r, c));
                    values.push(isNaN(value) ? 0 : value);
                }
                const set = bars.append(cell(r, 0), values);
                if (seriesColor(r) !== "")
                    set.color = seriesColor(r);
                entries.push({ name: set.label, source: set });
            }
            return;
        }
        const lineType = type === 1 ? ChartView.SeriesTypeScatter
                       : type === 2 ? ChartView.SeriesTypeSpline : ChartView.SeriesTypeLine;
        const xAxis = axis(categoryAxisMaker);
        xAxis.labelsPosition = CategoryAxis.AxisLabelsPositionOnValue;
        xAxis.min = 0;
        xAxis.max = Math.max(1, columns - 2);
        // The axis keys its labels by text: equal categories get invisible differences.
        for (let i = 0; i < categories.length; ++i)
            xAxis.append(categories[i] + "\u200b".repeat(i), i);
        const yAxis = axis(valueAxisMaker);
        yAxis.min = minimum;
        yAxis.max = maximum;
        for (let r = 0; r < rows; ++r) {
            const series = chart.createSeries(lineType, cell(r, 0), xAxis, yAxis);
            if (content && type !== 1)
                series.width = Math.max(1, content.lineWidth);
            if (seriesColor(r) !== "")
                series.color = seriesColor(r);
            entries.push({ name: series.name, source: series });
            // A cell that reads as no number gives no point.
            for (let c = 1; c < columns; ++c) {
                const value = number(cell(r, c));
                if (!isNaN(value))
                    series.append(c - 1, value);
            }
        }
    }

    // The chart's own legend lays its entries out in one line, eliding every name to share it.
    ChartLegend {
        id: legend
        visible: charts.legendShown
        entries: charts.legendEntries
        alignment: charts.legendAlignment
        labelSize: Math.max(1, Math.round((charts.content && charts.content.labelSize > 0
                                           ? charts.content.labelSize : 12) * charts.fontScale))
        labelColor: chart.legend.labelColor
        areaWidth: charts.width
        areaHeight: charts.height
        x: alignment === Qt.AlignRight ? charts.width - width : 0
        y: alignment === Qt.AlignBottom ? charts.height - height : 0
        width: implicitWidth
        height: implicitHeight
    }

    ChartView {
        id: chart
        objectName: "chartView"
        x: charts.legendShown && charts.legendAlignment === Qt.AlignLeft ? legend.width : 0
        y: charts.legendShown && charts.legendAlignment === Qt.AlignTop ? legend.height : 0
        width: charts.width - (charts.legendShown && !legend.across ? legend.width : 0)
        height: charts.height - (charts.legendShown && legend.across ? legend.height : 0)
        antialiasing: true
        backgroundColor: "transparent"
        legend.visible: false
        margins.top: 2
        margins.bottom: 2
        margins.left: 2
        margins.right: 2
    }
}
