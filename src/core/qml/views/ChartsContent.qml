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
    readonly property real fontScale: fontFactor()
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
    // The rows of the table and of them those drawn (bars and lines draw the first
    // fill.seriesLimit); the view says so over the plot, and the value axis, which spans the
    // whole table, says what it measures.
    property int tableRows: 0
    property int drawnRows: 0
    readonly property bool partial: drawnRows < tableRows && type !== 3
    // The value axis spans rows not drawn (lines and bars side by side): its title says so where
    // the plot is long enough to hold it, the note where it is not.
    property bool scaleOfAll: false
    readonly property string scaleTitle: qsTr("all %1 rows").arg(count(tableRows))
    readonly property bool scaleTitled: scaleOfAll && titleMetrics.advanceWidth(scaleTitle)
                                        <= (type === 4 || type === 6 || type === 8 ? chart.plotArea.width
                                                                                   : chart.plotArea.height)
    // The type the view last drew, for those who wait for a drawing.
    property int drawnType: -1
    FontMetrics {
        id: titleMetrics
        font.pixelSize: Math.max(1, Math.round(charts.labelSize * 0.85))
    }
    // The categories, which the view labels itself (CategoryLabels) where the axis stands:
    // Qt Charts elides them to a fixed share, cuts the outermost at the block's edge and drops
    // one that overlaps its neighbour.
    property var categoryNames: []
    property int categorySide: CategoryLabels.None
    property var valueAxis: null

    function count(n) {
        return Number(n).toLocaleString(Qt.locale(), "f", 0);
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
        legendEntries = draw();
        drawnType = type;
        plotFrame.redraw();
    }

    // Draws the model and returns the legend's entries.
    function draw() {
        chart.removeAllSeries();
        // An axis goes only at the next turn of the event loop, and the chart keeps drawing it
        // until then: hidden now, it is not drawn over the new axes on their first frame.
        axes.forEach(function (old) { old.visible = false; old.titleVisible = false; old.destroy(); });
        axes = [];
        categoryNames = [];
        categorySide = CategoryLabels.None;
        valueAxis = null;
        scaleOfAll = false;
        tableRows = model ? model.rowCount() : 0;
        drawnRows = tableRows;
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
        drawnRows = rows;
        const columns = model.columnCount();
        const categories = model.categories || [];
        const range = fill.range(model, type);
        categoryNames = categories;
        const barTypes = [ChartView.SeriesTypeHorizontalBar, ChartView.SeriesTypeBar,
                          ChartView.SeriesTypeHorizontalPercentBar, ChartView.SeriesTypePercentBar,
                          ChartView.SeriesTypeHorizontalStackedBar, ChartView.SeriesTypeStackedBar];
        if (type >= 4 && type <= 9) {
            const barAxis = axis(barCategoryAxisMaker);
            barAxis.categories = categories;
            barAxis.labelsVisible = false;
            const values = valueAxisOf(range, type === 6 || type === 7);
            const horizontal = type === 4 || type === 6 || type === 8;
            categorySide = horizontal ? CategoryLabels.Left : CategoryLabels.BottomBetween;
            const bars = chart.createSeries(barTypes[type - 4], "bars", horizontal ? values : barAxis,
                                            horizontal ? barAxis : values);
            return fill.fillBars(bars, model);
        }
        const lineType = type === 1 ? ChartView.SeriesTypeScatter
                       : type === 2 ? ChartView.SeriesTypeSpline : ChartView.SeriesTypeLine;
        const xAxis = axis(categoryAxisMaker);
        xAxis.labelsPosition = CategoryAxis.AxisLabelsPositionOnValue;
        xAxis.min = 0;
        xAxis.max = Math.max(1, columns - 2);
        xAxis.labelsVisible = false;
        categorySide = CategoryLabels.BottomOnValues;
        // The axis keys its grid lines by text: equal categories get invisible differences.
        for (let i = 0; i < categories.length; ++i)
            xAxis.append(categories[i] + "\u200b".repeat(i), i);
        const yAxis = valueAxisOf(range, false);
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

    // The value axis over `range`; percent bars draw shares, read in per cent, and stacked bars
    // the stacks of the rows drawn. Cut to its first rows, a chart of lines or bars side by side
    // still spans the table on its axis, and says so.
    function valueAxisOf(range, shares) {
        const made = axis(valueAxisMaker);
        made.min = range[0];
        made.max = range[1];
        made.labelsFont.pixelSize = labelSize;
        // As many ticks as labels fit beside each other along the plot, five at most: a label
        // with no room is drawn as dots.
        made.tickCount = valueTicks();
        if (shares)
            made.labelFormat = "%.0f %%";
        scaleOfAll = partial && !shares && type !== 8 && type !== 9;
        if (scaleOfAll) {
            made.titleText = scaleTitle;
            made.titleFont = titleMetrics.font;
            made.titleVisible = charts.scaleTitled;
        }
        valueAxis = made;
        return made;
    }
    function valueTicks() {
        const upright = !(type === 4 || type === 6 || type === 8);
        const length = upright ? chart.plotArea.height : chart.plotArea.width;
        const each = upright ? 2 * titleMetrics.height : 4 * titleMetrics.height;
        return Math.max(2, Math.min(5, Math.floor(length / each) + 1));
    }
    // The value axis's ticks and title follow the plot's size once the chart is laid out, in the
    // frame that draws it, or a turn after a layout of the chart's own: set from within the
    // chart's layout (its plotAreaChanged), they rebuilt the axis under the layout.
    function refit() {
        if (!valueAxis)
            return;
        valueAxis.tickCount = valueTicks();
        if (scaleOfAll)
            valueAxis.titleVisible = scaleTitled;
    }
    Timer {
        id: refitValueAxis
        interval: 0
        onTriggered: charts.refit()
    }
    // The plot is drawn in the frame that shows the legend and labels drawn with it.
    ChartPlotFrame {
        id: plotFrame
        view: chart
        onLaidOut: {
            labels.refit();
            charts.refit();
        }
    }
    readonly property int labelSize: Math.max(1, Math.round((content && content.labelSize > 0
                                                              ? content.labelSize : 12) * fontScale))

    // The chart's own legend lays its entries out in one line, eliding every name to share it.
    ChartLegend {
        id: legend
        visible: charts.legendShown && !empty
        entries: charts.legendEntries
        alignment: charts.legendAlignment
        labelSize: charts.labelSize
        reserved: across ? (note.visible ? note.height : 0) + (labels.alongBottom ? labels.extent : 0)
                         : (labels.side === CategoryLabels.Left ? labels.extent : 0)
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
        x: legend.visible && charts.legendAlignment === Qt.AlignLeft ? legend.width : 0
        y: legend.visible && charts.legendAlignment === Qt.AlignTop ? legend.height : 0
        width: charts.width - (legend.visible && !legend.across ? legend.width : 0)
        height: charts.height - (legend.visible && legend.across ? legend.height : 0)
        antialiasing: true
        backgroundColor: "transparent"
        legend.visible: false
        // Room for what the view draws itself: the note over the plot, the category labels.
        margins.top: 2 + (note.visible ? note.height : 0)
        margins.bottom: 2 + (labels.alongBottom ? labels.extent : 0)
        margins.left: 2 + (labels.side === CategoryLabels.Left ? labels.extent : 0)
        margins.right: 2
        onPlotAreaChanged: refitValueAxis.restart()
        onMarginsChanged: plotFrame.redraw()
    }

    CategoryLabels {
        id: labels
        x: chart.x
        y: chart.y
        width: chart.width
        height: chart.height
        names: charts.categoryNames
        side: charts.categorySide
        plotArea: chart.plotArea
        pixelSize: charts.labelSize
        blockHeight: charts.height
        blockWidth: charts.width
        color: charts.valueAxis ? charts.valueAxis.labelsColor : "black"
    }

    // What the chart draws of a longer table.
    Text {
        id: note
        objectName: "chartRowsNote"
        visible: charts.partial
        x: chart.x + 4
        y: chart.y + 1
        // On a narrow block the note is set smaller rather than cut.
        width: Math.max(1, chart.width - 8)
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(charts.labelSize * 0.6))
        text: (charts.scaleOfAll && !charts.scaleTitled ? qsTr("first %1 of %2 rows, scale of all")
                                                        : qsTr("first %1 of %2 rows"))
              .arg(charts.count(charts.drawnRows)).arg(charts.count(charts.tableRows))
        font.pixelSize: Math.max(1, Math.round(charts.labelSize * 0.85))
        color: charts.valueAxis ? charts.valueAxis.labelsColor : "black"
        elide: Text.ElideRight
    }
}
