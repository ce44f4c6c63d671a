import QtQuick 2.15
import QtCharts 2.15
import Quillora.Scene 1.0

// The view of a charts block: a ChartView fed from what the block draws (CChartSeriesModel: its
// database's rows, or its stored chart data without a database; a series per row, column 0 its
// name, the categories the header; cells that read as no number are gaps), in the
// chartType it names (pie: a slice per series with its values summed, starting at `angle`),
// with the series colours and a legend of its own (ChartLegend). Model edits and database edits
// redraw it at once. A long table is drawn as ChartFill says: a pie's smallest slices as one,
// the first rows of bars and lines.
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

    // Fills each series in one call: appended one by one, Qt Charts themes the whole series
    // again on every slice or bar set.
    ChartFill {
        id: fill
    }
    // The rows of the table past those drawn (bars and lines draw the first fill.seriesLimit).
    property int undrawn: 0
    // The category axis along the bottom and its categories, whose labels fitLabels() places.
    property var categoryAxis: null
    property var categoryNames: []
    // Whether the axis may leave labels out (a line's axis places each label itself).
    property bool categoryThins: true
    // How the category labels stand: turned upright, and every how many of them show.
    property bool labelsUpright: false
    property int labelStep: 1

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
        legendEntries = draw();
        fitLabels();
    }

    // Draws the model and returns the legend's entries.
    function draw() {
        chart.removeAllSeries();
        // An axis goes only at the next turn of the event loop, and the chart keeps drawing it
        // until then: hidden now, it is not drawn over the new axes on their first frame.
        axes.forEach(function (old) { old.visible = false; old.destroy(); });
        axes = [];
        categoryAxis = null;
        categoryNames = [];
        undrawn = 0;
        if (!model)
            return [];
        if (type === 3) {
            const pie = chart.createSeries(ChartView.SeriesTypePie, "pie");
            pie.holeSize = content ? content.holeSize : 0;
            pie.startAngle = content ? content.angle : 0;
            pie.endAngle = pie.startAngle + 360;
            return fill.fillPie(pie, model);
        }
        const rows = fill.drawnRows(model);
        undrawn = model.rowCount() - rows;
        const columns = model.columnCount();
        const categories = model.categories || [];
        const range = fill.range(model);
        const barTypes = [ChartView.SeriesTypeHorizontalBar, ChartView.SeriesTypeBar,
                          ChartView.SeriesTypeHorizontalPercentBar, ChartView.SeriesTypePercentBar,
                          ChartView.SeriesTypeHorizontalStackedBar, ChartView.SeriesTypeStackedBar];
        if (type >= 4 && type <= 9) {
            const barAxis = axis(barCategoryAxisMaker);
            barAxis.categories = categories;
            const valueAxis = axis(valueAxisMaker);
            valueAxis.min = range[0];
            valueAxis.max = range[1];
            const horizontal = type === 4 || type === 6 || type === 8;
            if (!horizontal) {
                // Along the bottom its labels turn upright as the line's do; each keeps its own
                // share of the width whatever shows beside it, so none is left out.
                categoryAxis = barAxis;
                categoryNames = categories;
                categoryThins = false;
                barAxis.labelsAngle = labelsUpright ? -90 : 0;
            }
            const bars = chart.createSeries(barTypes[type - 4], "bars", horizontal ? valueAxis : barAxis,
                                            horizontal ? barAxis : valueAxis);
            return fill.fillBars(bars, model);
        }
        const lineType = type === 1 ? ChartView.SeriesTypeScatter
                       : type === 2 ? ChartView.SeriesTypeSpline : ChartView.SeriesTypeLine;
        const xAxis = axis(categoryAxisMaker);
        xAxis.labelsPosition = CategoryAxis.AxisLabelsPositionOnValue;
        xAxis.min = 0;
        xAxis.max = Math.max(1, columns - 2);
        categoryAxis = xAxis;
        categoryNames = categories;
        categoryThins = true;
        xAxis.labelsAngle = labelsUpright ? -90 : 0;
        // The axis keys its labels by text: equal categories get invisible differences.
        for (let i = 0; i < categories.length; i += labelStep)
            xAxis.append(categories[i] + "\u200b".repeat(i), i);
        const yAxis = axis(valueAxisMaker);
        yAxis.min = range[0];
        yAxis.max = range[1];
        const entries = [];
        for (let r = 0; r < rows; ++r) {
            const series = chart.createSeries(lineType, model.data(model.index(r, 0)), xAxis, yAxis);
            if (content && type !== 1)
                series.width = Math.max(1, content.lineWidth);
            if (seriesColor(r) !== "")
                series.color = seriesColor(r);
            entries.push({ name: series.name, source: series });
            fill.fillPoints(series, model, r);
        }
        return entries;
    }

    function seriesColor(row) {
        const colors = model.colors || [];
        return row < colors.length ? colors[row] : "";
    }

    // The category axis gives every label an even share of its width, one more than it has
    // labels, and elides what overruns it: the labels stand level while they fit, turned upright
    // when they do not, and only every labelStep-th of them shows when even upright ones crowd.
    FontMetrics {
        id: axisMetrics
    }
    readonly property real labelPadding: 4
    function labelRoom(count) {
        return chart.plotArea.width / (count + 1) - 2 * labelPadding;
    }
    // Draws again when the plot's width asks for other labels than those drawn.
    function fitLabels() {
        if (!categoryAxis || categoryNames.length === 0 || chart.plotArea.width <= 0)
            return;
        axisMetrics.font = categoryAxis.labelsFont;
        let widest = 0;
        categoryNames.forEach(function (name) { widest = Math.max(widest, axisMetrics.advanceWidth(name)); });
        const count = categoryNames.length;
        const upright = widest > labelRoom(count);
        let step = 1;
        while (upright && categoryThins && step < count && axisMetrics.height > labelRoom(Math.ceil(count / step)))
            ++step;
        if (upright === labelsUpright && step === labelStep)
            return;
        labelsUpright = upright;
        labelStep = step;
        rebuild.restart();
    }

    // The chart's own legend lays its entries out in one line, eliding every name to share it.
    ChartLegend {
        id: legend
        visible: charts.legendShown
        entries: charts.legendEntries
        unlisted: charts.undrawn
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
        onPlotAreaChanged: charts.fitLabels()
    }
}
