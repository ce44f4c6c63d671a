/*
 * Holds a chart's series as a rectangular table of texts and converts it to and from JSON.
 * Loading, the sample data and the journal's restore all end in replaceContent(), which pads the
 * rows and resets the model; single cells and colours have their own setters. Each of these calls
 * aboutToChange() before it writes, because that drops the cached JSON and lets the journal copy
 * the data still in place. fromText() first tries a quick cursor reader and falls back to
 * QJsonDocument, and both must give the same texts for the same input.
 */
#include "CChartModel.h"

#include "CPlayJournal.h"

#include "CJsonCursor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace {

// A JSON array of texts; numbers are taken as their shortest decimal form.
bool readTexts(const QJsonValue& value, QStringList* texts)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    for (const QJsonValue& entry : array) {
        // Entries other than texts and numbers, such as null, true or a nested array, refuse the
        // whole array. A number loses its notation: 2.0 becomes "2".
        if (entry.isString())
            texts->append(entry.toString());
        else if (entry.isDouble())
            texts->append(QString::number(entry.toDouble(), 'g', QLocale::FloatingPointShortest));
        else
            return false;
    }
    return true;
}

// The texts of an array as readTexts reads them, numbers only where they are allowed; false
// leaves the whole text to QJsonDocument.
bool readPlainTexts(CJsonCursor& json, bool numbers, QStringList* texts)
{
    if (!json.enterArray())
        return false;
    while (json.nextItem()) {
        if (json.peek() == QLatin1Char('"')) {
            QString text;
            if (!json.readString(&text))
                return false;
            texts->append(text);
            continue;
        }
        qint64 number = 0;
        // A number where none is allowed, or one that readInteger() does not take, is not an error
        // in the data: the caller starts again with the general reader.
        if (!numbers || !json.readInteger(&number))
            return false;
        // Goes through double, as readTexts() does, so integers beyond 2^53 are rounded alike on
        // both ways.
        texts->append(QString::number(double(number), 'g', QLocale::FloatingPointShortest));
    }
    return !json.failed();
}

// Chart data in the plain form, each key once and no other keys.
bool readPlainContent(const QString& text, QVector<QStringList>* rows, QStringList* categories, QStringList* colors)
{
    CJsonCursor json(text);
    if (!json.enterObject())
        return false;
    bool seenRows = false;
    bool seenCategories = false;
    bool seenColors = false;
    QStringView key;
    while (json.nextMember(&key)) {
        bool read = false;
        // A key seen before matches no branch, so `read` stays false and the text goes to the
        // general reader, as it does for an unknown key.
        if (key == QLatin1String("rows") && !seenRows) {
            seenRows = true;
            read = json.enterArray();
            while (read && json.nextItem()) {
                QStringList row;
                read = readPlainTexts(json, true, &row);
                rows->append(row);
            }
            read = read && !json.failed();
        } else if (key == QLatin1String("categories") && !seenCategories) {
            seenCategories = true;
            read = readPlainTexts(json, true, categories);
        } else if (key == QLatin1String("colors") && !seenColors) {
            seenColors = true;
            read = readPlainTexts(json, false, colors);
        }
        if (!read)
            return false;
    }
    // Rows are required, categories and colours may be missing. Text after the closing brace also
    // refuses the quick way.
    return seenRows && !json.failed() && json.atEnd();
}

} // namespace

CChartModel::CChartModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    loadDefaultData();
}

QString CChartModel::data(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return QString();
    // Checking against m_columns is enough for each row, since replaceContent() makes all rows
    // that long.
    return m_rows.at(row).at(column);
}

bool CChartModel::setData(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns)
        return false;
    // Writing the text a cell already has counts as success, but sends no signal and leaves the
    // cached JSON valid.
    if (m_rows.at(row).at(column) != text) {
        aboutToChange();
        m_rows[row][column] = text;
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed);
    }
    return true;
}

void CChartModel::setColors(const QStringList& colors)
{
    if (m_colors == colors)
        return;
    aboutToChange();
    m_colors = colors;
    emit colorsChanged(m_colors);
}

void CChartModel::loadDefaultData()
{
    const QStringList values[] = {
        {QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("5"), QStringLiteral("9")},
        {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("6")},
        {QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("7")},
    };
    QVector<QStringList> rows;
    // The name goes in front of the four values, so each row has five columns to match the four
    // categories plus the name column.
    for (int series = 0; series < 3; ++series)
        rows.append(QStringList{tr("Series %1").arg(series + 1)} + values[series]);
    QStringList categories;
    for (int quarter = 1; quarter <= 4; ++quarter)
        categories.append(tr("Q%1").arg(quarter));
    replaceContent(rows, categories,
                   {QStringLiteral("#2e86de"), QStringLiteral("#e67e22"),
                    QStringLiteral("#27ae60")});
}

// Must run while the members still hold the old data. The outer function copies them when the
// journal calls it; the inner one puts them back later, and does nothing if the model has been
// destroyed by then. Restoring goes through replaceContent(), so views are told as for a normal
// load.
void CChartModel::aboutToChange()
{
    m_textCurrent = false;
    if (CPlayJournal* journal = CPlayJournal::recording()) {
        journal->note(this, 0, [this] {
            QPointer<CChartModel> self(this);
            return [self, rows = m_rows, categories = m_categories, colors = m_colors] {
                if (self)
                    self->replaceContent(rows, categories, colors);
            };
        });
    }
}

QString CChartModel::toText() const
{
    if (m_textCurrent)
        return m_text;
    QJsonArray rows;
    // Cells are written as texts even if they were loaded as numbers: ["A", 5] is saved as
    // ["A","5"].
    for (const QStringList& row : m_rows)
        rows.append(QJsonArray::fromStringList(row));
    QJsonObject root;
    root.insert(QStringLiteral("categories"), QJsonArray::fromStringList(m_categories));
    root.insert(QStringLiteral("colors"), QJsonArray::fromStringList(m_colors));
    root.insert(QStringLiteral("rows"), rows);
    m_text = QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
    m_textCurrent = true;
    return m_text;
}

bool CChartModel::fromText(const QString& text)
{
    // Data as it is written is read without a JSON document; other texts, malformed ones
    // included, take the general way below.
    {
        // The quick reader fills its own lists, so what it read before giving up does not end up
        // in the lists of the general way.
        QVector<QStringList> rows;
        QStringList categories;
        QStringList colors;
        if (readPlainContent(text, &rows, &categories, &colors)) {
            replaceContent(rows, categories, colors);
            return true;
        }
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject root = document.object();

    const QJsonValue rowsValue = root.value(QStringLiteral("rows"));
    if (!rowsValue.isArray())
        return false;
    QVector<QStringList> rows;
    // Everything is collected in local lists first and the model is touched only by the last call,
    // which is why a refusal halfway leaves the old content standing.
    for (const QJsonValue& rowValue : rowsValue.toArray()) {
        QStringList row;
        if (!readTexts(rowValue, &row))
            return false;
        rows.append(row);
    }

    QStringList categories;
    const QJsonValue categoriesValue = root.value(QStringLiteral("categories"));
    // A missing key means an empty list, but an explicit null is not undefined and is refused.
    if (!categoriesValue.isUndefined() && !readTexts(categoriesValue, &categories))
        return false;

    QStringList colors;
    const QJsonValue colorsValue = root.value(QStringLiteral("colors"));
    if (!colorsValue.isUndefined()) {
        if (!colorsValue.isArray())
            return false;
        for (const QJsonValue& color : colorsValue.toArray()) {
            // Unlike names and values, colours are not accepted as numbers; readPlainContent()
            // keeps the same rule.
            if (!color.isString())
                return false;
            colors.append(color.toString());
        }
    }

    replaceContent(rows, categories, colors);
    return true;
}

// The widest of the category list plus one and the rows sets the column count. With 2 categories
// and a longest row of 5 cells the table gets 5 columns, and the categories are padded to 4.
// Without rows and categories one column remains, the one for names.
void CChartModel::replaceContent(const QVector<QStringList>& rows, const QStringList& categories,
                                 const QStringList& colors)
{
    // Short rows and a short category list are padded with empty texts, so no
    // value is lost and the table stays rectangular.
    int columns = std::max(1, int(categories.size()) + 1);
    for (const QStringList& row : rows)
        columns = std::max(columns, int(row.size()));

    // Compared only after padding, so a longer row that merely adds empty labels is announced too.
    const QStringList oldCategories = m_categories;
    aboutToChange();
    beginResetModel();
    m_columns = columns;
    m_rows = rows;
    for (QStringList& row : m_rows) {
        while (row.size() < columns)
            row.append(QString());
    }
    m_categories = categories;
    while (m_categories.size() < columns - 1)
        m_categories.append(QString());
    endResetModel();

    // Signalled after the reset has ended, so that listeners find rows, columns and categories
    // that fit together.
    if (m_categories != oldCategories)
        emit categoriesChanged();
    // Colours come last and through their setter, which signals only a real difference. It also
    // drops the cached JSON again, in case a listener of the reset called toText() while the old
    // colours were still set.
    setColors(colors);
}

// Refuses indexes of other models and indexes kept from before a reset that now lie outside the
// table.
bool CChartModel::isCell(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && !index.parent().isValid()
           && index.row() < rowCount() && index.column() < columnCount();
}

int CChartModel::rowCount(const QModelIndex& parent) const
{
    // Table cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_rows.size();
}

int CChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant CChartModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    return data(index.row(), index.column());
}

bool CChartModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    // Display and edit role write the same text, because a cell has only one form.
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || !value.canConvert<QString>())
        return false;
    return setData(index.row(), index.column(), value.toString());
}

QVariant CChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == 0)
        return tr("Series");
    // Column 0 has no category, so section 3 shows category 2. The list has exactly m_columns - 1
    // entries after replaceContent(), which keeps this lookup in range.
    if (section > 0 && section < m_columns)
        return m_categories.at(section - 1);
    return QVariant();
}

Qt::ItemFlags CChartModel::flags(const QModelIndex& index) const
{
    if (!isCell(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
           | Qt::ItemNeverHasChildren;
}
