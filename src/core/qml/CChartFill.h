#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QVariantList>

class CChartSeriesModel;

// Fills the series of a chart view (ChartsContent.qml) from what a chart block draws
// (CChartSeriesModel), each series in one call. Qt Charts themes every slice or bar set of a
// series again whenever one is appended, so a series made item by item costs the square of its
// size and more: a pie of 1,461 slices held the window for minutes.
//
// What cannot be read at the block's size is drawn so that it stays whole: a pie keeps its
// largest slices and sums the others into one "Other" slice, as a reader of a pie expects; bars
// and lines draw the first rows (the view says so), on a value axis that spans the whole table
// so that the rows left out are still measured by it.
class QUILLORA_CORE_EXPORT CChartFill : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int seriesLimit READ seriesLimit CONSTANT)
    Q_PROPERTY(int sliceLimit READ sliceLimit CONSTANT)

public:
    // The rows bars and lines draw at most, each a series of its own: Qt Charts makes a series
    // and its legend entry in about a millisecond, so a hundred keep a redraw within a frame or
    // two, and past a hundred lines or bar sets on a block no one of them can be followed.
    static constexpr int kSeriesLimit = 100;
    // The slices a pie draws at most, "Other" among them: at 360/24 = 15 degrees the smallest
    // kept slice is still wide enough at a block's size to be seen and told by its colour, and
    // the theme's palette repeats its colours about every two dozen slices.
    static constexpr int kSliceLimit = 24;

    explicit CChartFill(QObject* parent = nullptr);

    int seriesLimit() const { return kSeriesLimit; }
    int sliceLimit() const { return kSliceLimit; }

    // A cell's number as the chart reads it (a leading number, as JavaScript's parseFloat reads
    // it); NaN when it reads as none, a gap.
    static double number(const QString& text);

    // The rows drawn as series of bars and lines.
    Q_INVOKABLE int drawnRows(QObject* model) const;
    // [lowest, highest] of the value axis of a chart of `kind` (CChartModel::ChartType), 0 and 1
    // always within: of every row of the table for lines and side-by-side bars, of the drawn
    // rows' stacks for stacked bars, and 0 to 100 for percent bars, which draw shares.
    Q_INVOKABLE QVariantList range(QObject* model, int kind) const;
    // Each fills an empty series and returns its legend entries, [{name, source}].
    Q_INVOKABLE QVariantList fillPie(QObject* series, QObject* model) const;
    Q_INVOKABLE QVariantList fillBars(QObject* series, QObject* model) const;
    // A line (scatter, spline) series of one row: a point per category that reads as a number.
    Q_INVOKABLE void fillPoints(QObject* series, QObject* model, int row) const;

private:
    static const CChartSeriesModel* rows(QObject* model);
    static QVariantList stackRange(const CChartSeriesModel* table, int count);
};
