#pragma once

#include "CoreExport.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The data of one chart block, held by the block's processor.
//
// Layout: one row per series. Column 0 holds the series name, columns 1..n its
// values, one per category; every cell is text (value cells that do not read as
// numbers are drawn as missing points). The category labels are the horizontal
// header of columns 1..n (categories()). colors() holds one colour per series, by
// row ("#rrggbb" or "#aarrggbb"); the list may be shorter than the series, in
// which case the chart picks the colour of a series without one.
//
// All rows have the same number of columns. A new model holds the sample series
// of loadDefaultData(). toText()/fromText() give the saved form: a JSON object
//   {"categories": [...], "colors": [...], "rows": [[name, value, ...], ...]}
class QUILLORA_CORE_EXPORT CChartModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList colors READ colors WRITE setColors NOTIFY colorsChanged)
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)

public:
    enum ChartType {
        LineChart = 0,
        ScatterChart = 1,
        SplineChart = 2,
        PieChart = 3,
        HorizontalBarChart = 4,
        VerticalBarChart = 5,
        PercentBarChart = 6,
        VerticalPercentBarChart = 7,
        StackedBarChart = 8,
        VerticalStackedBarChart = 9
    };
    Q_ENUM(ChartType)

    explicit CChartModel(QObject* parent = nullptr);

    // Text access: an empty string outside the table; false for a write outside it.
    QString data(int row, int column) const;
    bool setData(int row, int column, const QString& text);

    QStringList colors() const { return m_colors; }
    void setColors(const QStringList& colors);
    QStringList categories() const { return m_categories; }

    // Back to the sample series, their categories and colours (a model reset).
    void loadDefaultData();

    QString toText() const;
    // Replaces the whole content; malformed text returns false and changes nothing.
    bool fromText(const QString& text);

    // QAbstractItemModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void colorsChanged(const QStringList& colors);
    void categoriesChanged();

private:
    // Before every data change: the saved form is made again, and while the project plays the
    // journal keeps the data to put back.
    void aboutToChange();
    bool isCell(const QModelIndex& index) const;
    void replaceContent(const QVector<QStringList>& rows, const QStringList& categories,
                        const QStringList& colors);

    QVector<QStringList> m_rows;
    QStringList m_categories;
    QStringList m_colors;
    int m_columns = 1;
    // The saved form of the data as they are: every autosave writes every chart of the project.
    mutable QString m_text;
    mutable bool m_textCurrent = false;
};
