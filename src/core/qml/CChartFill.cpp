/*
 * Reads a table model into Qt Charts objects: each row is one slice, bar set or line, column 0
 * holds its name and the columns from 1 on hold its values. Every value cell passes through one
 * parser that answers NaN for a gap, and each caller decides what a gap means. The class keeps no
 * state between calls, so the axis range and the filled series agree only when both are read from
 * the same state of the model. An object of an unexpected type yields an empty result or a default
 * range.
 */
#include "CChartFill.h"

#include "CChartModel.h"
#include "CChartSeriesModel.h"

#include <QRegularExpression>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace QtCharts;

namespace {

QVariantMap entry(const QString& name, QObject* source)
{
    // The map carries a plain pointer, which stays valid only as long as the slice or bar set it
    // names.
    return QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("source"), QVariant::fromValue(source)}};
}

} // namespace

CChartFill::CChartFill(QObject* parent) : QObject(parent) {}

double CChartFill::number(const QString& text)
{
    // Only the start of the text has to be a number: "12.5 kg" reads as 12.5, "1,461" as 1, and
    // "1e" as 1 because the exponent counts only with its digits.
    static const QRegularExpression leading(
        QStringLiteral("^\\s*[+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return std::numeric_limits<double>::quiet_NaN();
    const double value = match.captured(0).trimmed().toDouble();
    // An overflowing text such as "1e999" converts to infinity, which would ruin an axis or a sum,
    // so it becomes a gap too.
    return std::isfinite(value) ? value : std::numeric_limits<double>::quiet_NaN();
}

const CChartSeriesModel* CChartFill::rows(QObject* model)
{
    return qobject_cast<const CChartSeriesModel*>(model);
}

int CChartFill::drawnRows(QObject* model) const
{
    const CChartSeriesModel* table = rows(model);
    return table ? std::min(table->rowCount(), kSeriesLimit) : 0;
}

QVariantList CChartFill::range(QObject* model, int kind) const
{
    const CChartSeriesModel* table = rows(model);
    // Answered before the table is looked at, so a percent chart has its axis even without a
    // model.
    if (kind == CChartModel::PercentBarChart || kind == CChartModel::VerticalPercentBarChart)
        return {0.0, 100.0};
    if (table && (kind == CChartModel::StackedBarChart || kind == CChartModel::VerticalStackedBarChart))
        return stackRange(table, drawnRows(model));
    // Starting from 0 and 1 keeps the axis from having no length: values 0.2 and 0.5 give [0, 1],
    // values 3 and -2 give [-2, 3].
    double lowest = 0;
    double highest = 1;
    const int count = table ? table->rowCount() : 0;
    for (int row = 0; row < count; ++row) {
        for (int column = 1; column < table->columnCount(); ++column) {
            const double value = number(table->text(row, column));
            if (!std::isnan(value)) {
                lowest = std::min(lowest, value);
                highest = std::max(highest, value);
            }
        }
    }
    return {lowest, highest};
}

// A stack rises by its positive values and falls by its negative ones from 0.
QVariantList CChartFill::stackRange(const CChartSeriesModel* table, int count)
{
    double lowest = 0;
    double highest = 1;
    // Each column is one stack. Cells 5, -2 and 3 give up = 8 and down = -2, so the axis must
    // reach from -2 to 8, further than any single cell.
    for (int column = 1; column < table->columnCount(); ++column) {
        double up = 0;
        double down = 0;
        for (int row = 0; row < count; ++row) {
            const double value = number(table->text(row, column));
            if (std::isnan(value))
                continue;
            (value > 0 ? up : down) += value;
        }
        highest = std::max(highest, up);
        lowest = std::min(lowest, down);
    }
    return {lowest, highest};
}

QVariantList CChartFill::fillPie(QObject* series, QObject* model) const
{
    auto* pie = qobject_cast<QPieSeries*>(series);
    const CChartSeriesModel* table = rows(model);
    if (!pie || !table)
        return {};
    const int count = table->rowCount();
    // A row is worth the sum of its readable cells; one without any stays at 0 and still counts as
    // a row.
    QVector<double> sums(count, 0.0);
    for (int row = 0; row < count; ++row) {
        for (int column = 1; column < table->columnCount(); ++column) {
            const double value = number(table->text(row, column));
            if (!std::isnan(value))
                sums[row] += value;
        }
    }
    // The largest slices keep their rows, in the rows' order; past the limit the rest is one
    // slice, drawn last.
    QVector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    QVector<bool> kept(count, true);
    if (count > kSliceLimit) {
        // Row numbers are sorted instead of the rows, and equal sums stay in table order, so the
        // choice of kept rows is repeatable.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sums.at(a) > sums.at(b); });
        // One place is reserved for the summed slice: of 30 rows, sorted positions 23 to 29 are
        // dropped, leaving 23 slices plus "Other", 24 in all.
        for (int i = kSliceLimit - 1; i < count; ++i)
            kept[order.at(i)] = false;
    }
    const QStringList colors = table->colors();
    QList<QPieSlice*> slices;
    double rest = 0;
    for (int row = 0; row < count; ++row) {
        if (!kept.at(row)) {
            rest += sums.at(row);
            continue;
        }
        auto* slice = new QPieSlice(table->text(row, 0), sums.at(row));
        // The colour list may be shorter than the table or hold empty entries; such a slice gets
        // no colour of its own here.
        if (row < colors.size() && !colors.at(row).isEmpty())
            slice->setColor(QColor(colors.at(row)));
        slices << slice;
    }
    if (count > kSliceLimit)
        slices << new QPieSlice(tr("Other"), rest);
    // The series takes ownership of the slices here; the entries built below only refer to them.
    pie->append(slices);
    QVariantList entries;
    for (QPieSlice* slice : qAsConst(slices))
        entries << entry(slice->label(), slice);
    return entries;
}

QVariantList CChartFill::fillBars(QObject* series, QObject* model) const
{
    auto* bars = qobject_cast<QAbstractBarSeries*>(series);
    const CChartSeriesModel* table = rows(model);
    if (!bars || !table)
        return {};
    const QStringList colors = table->colors();
    // A share of a whole is read of values of one sign: a negative value, which Qt Charts would
    // draw as a bar below the others' total, counts as none in a percent bar.
    const bool shares = bars->type() == QAbstractSeries::SeriesTypePercentBar
                        || bars->type() == QAbstractSeries::SeriesTypeHorizontalPercentBar;
    QList<QBarSet*> sets;
    for (int row = 0; row < drawnRows(model); ++row) {
        QList<qreal> values;
        for (int column = 1; column < table->columnCount(); ++column) {
            const double value = number(table->text(row, column));
            // A bar set matches values to categories by position, so a gap must be filled with 0;
            // skipping it would move every later value one category back.
            values << (std::isnan(value) || (shares && value < 0) ? 0.0 : value);
        }
        auto* set = new QBarSet(table->text(row, 0));
        set->append(values);
        if (row < colors.size() && !colors.at(row).isEmpty())
            set->setColor(QColor(colors.at(row)));
        sets << set;
    }
    bars->append(sets);
    QVariantList entries;
    for (QBarSet* set : qAsConst(sets))
        entries << entry(set->label(), set);
    return entries;
}

void CChartFill::fillPoints(QObject* series, QObject* model, int row) const
{
    auto* line = qobject_cast<QXYSeries*>(series);
    const CChartSeriesModel* table = rows(model);
    if (!line || !table)
        return;
    QVector<QPointF> points;
    for (int column = 1; column < table->columnCount(); ++column) {
        // Here a gap is skipped, since x carries the category: with columns 1 and 3 readable, the
        // points lie at x = 0 and x = 2.
        const double value = number(table->text(row, column));
        if (!std::isnan(value))
            points << QPointF(column - 1, value);
    }
    // Replaces the whole list at once, so points from an earlier call do not remain.
    line->replace(points);
}
