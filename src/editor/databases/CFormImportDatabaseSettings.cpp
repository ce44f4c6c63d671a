// The wizard's settings step: the CSV and XML pages with their previews, the JSON options,
// the field-name editor, the numeric fields and the decimal separator.

#include "CFormImportDatabase.h"
#include "EditorLogging.h"

#include "ui_CFormImportDatabase.h"

#include "CCsvCheck.h"
#include "CDataTableWriter.h"
#include "CDatabaseConverter.h"
#include "CEditorUtils.h"

#include <QApplication>
#include <QDebug>
#include <QInputDialog>

namespace {

struct Choice
{
    // Nested because QT_TRANSLATE_NOOP3 expands to a braced pair of source text and disambiguating
    // comment, which initialises this struct directly.
    struct
    {
        const char* source;
        const char* comment;
    } text;
    const char* value;
};

// The "Other" row's value is the wizard's own empty text; its delimiter is typed in.
const Choice delimiterChoices[] = {
    {QT_TRANSLATE_NOOP3("CFormImportDatabase", "Semicolon", "Delimiter name"), ";"},
    {QT_TRANSLATE_NOOP3("CFormImportDatabase", "Comma", "Delimiter name"), ","},
    {QT_TRANSLATE_NOOP3("CFormImportDatabase", "Tab", "Delimiter name"), "\t"},
    {QT_TRANSLATE_NOOP3("CFormImportDatabase", "Space", "Delimiter name"), " "},
    {QT_TRANSLATE_NOOP3("CFormImportDatabase", "Other", "Delimiter name"), nullptr},
};

const char* const qualifierChoices[] = {"\"", "'"};

QString typesText(const QList<bool>& numeric)
{
    QStringList types;
    for (bool number : numeric)
        types << (number ? QStringLiteral("numeric") : QStringLiteral("text"));
    return types.join(QLatin1Char(','));
}

// QTableWidget::clear() drops items and headers but keeps the table's size, so the counts have to
// be reset as well.
void clearTable(QTableWidget* table)
{
    table->clear();
    table->setColumnCount(0);
    table->setRowCount(0);
}

} // namespace

// The row order matters elsewhere: chooseSource() picks row 0 for a plain start and row 1, the
// comma, for Google Sheets, and whenBlockCsvDelimiterChanged() takes the last row as "Other".
void CFormImportDatabase::setupCsvDelimiters(QComboBox* box)
{
    box->clear();
    for (const Choice& choice : delimiterChoices) {
        const QString value = choice.value ? QString::fromLatin1(choice.value) : QLatin1String("");
        box->addItem(QCoreApplication::translate("CFormImportDatabase", choice.text.source, choice.text.comment), value);
    }
}

void CFormImportDatabase::setupCsvTextQualifer(QComboBox* box)
{
    box->clear();
    QVariantList values;
    for (const char* qualifier : qualifierChoices) {
        box->addItem(QString::fromLatin1(qualifier), QString::fromLatin1(qualifier));
        values << QString::fromLatin1(qualifier);
    }
    box->setProperty(CEditorUtils::uiValuesListProperty(), values);
}

// Opens the settings page that fits the loaded source. JSON is first converted to CSV, so that it
// shares the CSV page; a table source has nothing to set and goes straight to finish(). The
// key-value toggle, the Apply button and the field-name editor call it again.
void CFormImportDatabase::goToSettings()
{
    // Kept before the conversion below, because the key-value toggle and the Apply button reload
    // the converter from this text to convert it with other options.
    m_rawSource = m_converter->m_rawData;
    // The flag keeps later calls in this branch after the first conversion. SourceJson has no case
    // in the switch below, so an unconverted JSON source would open no page.
    if (m_converter->m_sourceType == CDatabaseConverter::SourceJson || m_jsonConverted) {
        m_converter->setKeyValuePair(m_ui->keyValuePairCheckbox->isChecked());
        m_converter->setFieldNames(m_ui->fieldNamesCheckbox->isChecked());
        m_jsonConverted = true;
        m_databaseInfo.jsonRootElement = m_ui->jsonElementBox->text();
        m_converter->setJsonElement(m_databaseInfo.jsonRootElement);
        m_converter->updateJson();
        m_converter->convertToCsv();
        // With neither option on, the first line of the converted text would otherwise be
        // previewed as a row of data.
        if (!m_ui->keyValuePairCheckbox->isChecked() && !m_ui->fieldNamesCheckbox->isChecked())
            m_converter->removeFirstLine();
    }
    switch (m_converter->m_sourceType) {
    case CDatabaseConverter::SourceTable:
        finish();
        return;
    case CDatabaseConverter::SourceCsv:
        selectCsv();
        break;
    case CDatabaseConverter::SourceXml:
        selectXml();
        break;
    default:
        return;
    }
    m_ui->frameRawPreview->show();
    m_ui->frameDecimalSeparator->show();
}

// A delimiter or qualifier already in m_databaseInfo wins over the boxes, while the two check
// boxes win over the stored flags. The converter gets the four values before the refresh, so the
// preview is parsed once with the complete set.
void CFormImportDatabase::selectCsv()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->pageCsvSettings);
    if (m_databaseInfo.csvDelimiter.isEmpty())
        m_databaseInfo.csvDelimiter = m_ui->csvDelimitersComboBox->currentData().toString();
    if (m_databaseInfo.csvTextQualifier.isEmpty())
        m_databaseInfo.csvTextQualifier = m_ui->csvTextQualifer->currentData().toString();
    m_databaseInfo.fieldNamesOnFirstLine = m_ui->fieldNamesCheckbox->isChecked();
    m_databaseInfo.keyValuePair = m_ui->keyValuePairCheckbox->isChecked();
    m_converter->setCsvDelimiter(m_databaseInfo.csvDelimiter);
    m_converter->setCsvTextQualifer(m_databaseInfo.csvTextQualifier);
    m_converter->setFieldNames(m_databaseInfo.fieldNamesOnFirstLine);
    m_converter->setKeyValuePair(m_databaseInfo.keyValuePair);
    whenCsvSettingsChanged();
}

void CFormImportDatabase::whenCsvDelimiterChanged()
{
    const QString value = m_ui->csvDelimitersComboBox->currentData().toString();
    if (value == m_otherDelimiter) {
        m_ui->csvDelimiterOther->setEnabled(true);
        m_databaseInfo.csvDelimiter = m_ui->csvDelimiterOther->text();
    } else {
        m_ui->csvDelimiterOther->setEnabled(false);
        m_databaseInfo.csvDelimiter = value;
    }
    m_converter->setCsvDelimiter(m_databaseInfo.csvDelimiter);
    whenCsvSettingsChanged();
}

void CFormImportDatabase::whenCsvQualifierChanged()
{
    m_databaseInfo.csvTextQualifier = m_ui->csvTextQualifer->currentData().toString();
    m_converter->setCsvTextQualifer(m_databaseInfo.csvTextQualifier);
    whenCsvSettingsChanged();
}

// chooseSource() and whenFileSelected() also tick this box from code, so the slot can run while
// another page is shown; whenCsvSettingsChanged() therefore checks the page first.
void CFormImportDatabase::on_fieldNamesCheckbox_toggled(bool checked)
{
    m_databaseInfo.fieldNamesOnFirstLine = checked;
    m_converter->setFieldNames(checked);
    whenCsvSettingsChanged();
}

// Rebuilds the CSV preview and guesses the numeric columns. Row 0 holds the "number" check boxes
// and data starts at row 1. Ticks set by hand are lost, since the guess is made again from the
// first m_previewRowCount rows.
void CFormImportDatabase::whenCsvSettingsChanged()
{
    QTableWidget* table = m_ui->csvParsePreview;
    clearTable(table);
    const QStringList sourceNames = m_converter->csvHeaders();
    const QStringList shown = m_converter->m_fieldNames.isEmpty() ? sourceNames : m_converter->m_fieldNames;
    m_ui->pushButtonEditFields->setText(tr("Edit fields: ") + QString::number(shown.size()));
    // More fields than a table holds: no preview of them, and no build until the author reads
    // the source another way.
    const int fields = qMax(sourceNames.size(), shown.size());
    const bool fit = CDataTableWriter::fieldsFit(fields);
    // On the other pages Next follows rules of its own, so a refresh arriving there must not
    // switch it.
    if (m_ui->stackedWidget->currentWidget() == m_ui->pageCsvSettings)
        m_ui->buttonNext->setEnabled(fit);
    if (!fit) {
        m_ui->labelCsvWarning->setText(
            tr("Read this way the source has %1 fields, and a table holds at most %2. Choose another delimiter or "
               "another file.")
                .arg(fields)
                .arg(CDataTableWriter::MaximumFields));
        m_ui->labelCsvWarning->setVisible(true);
        return;
    }
    const QVector<int> positions = CDatabaseConverter::columnPositions(shown, sourceNames);
    // A column starts as numeric and loses that with its first non-numeric value. The values "12"
    // and "" leave a numeric column, "12" and "x" a text one; a column of blanks ends as text,
    // because valued stays false for it.
    QList<bool> numeric;
    QList<bool> valued;
    for (int i = 0; i < shown.size(); ++i) {
        table->insertColumn(i);
        table->setHorizontalHeaderItem(i, new QTableWidgetItem(shown.at(i)));
        numeric << true;
        valued << false;
    }
    table->insertRow(0);
    int next = 1;
    // In key-value mode the first line is previewed as data, even when the field-names flag is
    // set.
    const bool firstLineNames = m_converter->m_firstLineFieldNames && !m_converter->m_keyValue;
    for (int i = 0; i < m_previewRowCount; ++i) {
        const QStringList row = m_converter->getCsvRow(i);
        // Skips the line of names, rows whose width differs from the header's and blank lines of a
        // one-column source. next counts the rows really added, so the preview has no gaps but may
        // be shorter than m_previewRowCount.
        if ((i == 0 && firstLineNames) || row.size() != sourceNames.size() || shown.isEmpty()
            || (shown.size() == 1 && row.value(0).isEmpty()))
            continue;
        table->insertRow(next);
        for (int c = 0; c < shown.size(); ++c) {
            const QString value = positions.at(c) >= 0 ? row.value(positions.at(c)) : QString();
            table->setItem(next, c, previewItem(value));
            // A missing value says nothing of the column's type.
            if (value.isEmpty())
                continue;
            valued[c] = true;
            if (!m_converter->isNumericType(value))
                numeric[c] = false;
        }
        ++next;
    }
    for (int c = 0; c < numeric.size(); ++c)
        numeric[c] = numeric.at(c) && valued.at(c);
    fillNumericRow(table, numeric);
    qCDebug(lcEditorDatabases) << "void CFormImportDatabase::whenCsvSettingsChanged()" << typesText(numeric);
    showCsvWarning(sourceNames.size());
}

// Before anything is built the author learns that the file is no text, or that values will be
// left out or left empty by the chosen delimiter; building still goes on if they wish.
void CFormImportDatabase::showCsvWarning(int width)
{
    const QString& text = m_converter->m_rawData;
    const CCsvCheck::Report report = m_converter->csvReport(width);
    QStringList lines;
    if (!CCsvCheck::looksLikeText(report, text.size()))
        lines << tr("This file does not look like text: it holds characters that no text file holds.");
    if (report.dropped > 0)
        lines << tr("%n value(s) past the columns of the header will be left out.", nullptr, int(report.dropped));
    if (report.missing > 0)
        lines << tr("%n missing value(s) will be left empty.", nullptr, int(report.missing));
    // With nothing to report the label is hidden, which also removes a too-many-fields message
    // left by an earlier delimiter.
    m_ui->labelCsvWarning->setText(lines.join(QLatin1Char('\n')));
    m_ui->labelCsvWarning->setVisible(!lines.isEmpty());
}

// The blocker keeps setItem() from raising itemChanged for each new box, so the second loop brings
// the texts below the boxes up to date instead.
void CFormImportDatabase::fillNumericRow(QTableWidget* table, const QList<bool>& numeric)
{
    const QSignalBlocker blocker(table);
    const QString caption = tr("number", "a column's check box in the import preview");
    for (int c = 0; c < numeric.size(); ++c) {
        auto* item = new QTableWidgetItem(caption);
        item->setCheckState(numeric.at(c) ? Qt::Checked : Qt::Unchecked);
        item->setBackground(numeric.at(c) ? Qt::darkGray : Qt::black);
        table->setItem(0, c, item);
    }
    for (int c = 0; c < numeric.size(); ++c)
        showColumnTyped(table, c);
}

// The text as read is kept under Qt::UserRole, apart from the shown one. showColumnTyped() starts
// from it, so "004" comes back intact when the tick is removed.
QTableWidgetItem* CFormImportDatabase::previewItem(const QString& value)
{
    auto* item = new QTableWidgetItem(value);
    item->setData(Qt::UserRole, value);
    return item;
}

// Ticking "number" on a column of text such as "004" is the author's choice; the preview then
// shows what the table will hold, so that nothing changes unseen.
void CFormImportDatabase::whenPreviewItemChanged(QTableWidgetItem* item)
{
    if (!item || item->row() != 0)
        return;
    QTableWidget* table = item->tableWidget();
    // setBackground() raises itemChanged itself, so without the blocker a change made here would
    // enter this slot again.
    const QSignalBlocker blocker(table);
    item->setBackground(item->checkState() != Qt::Unchecked ? Qt::darkGray : Qt::black);
    showColumnTyped(table, item->column());
}

void CFormImportDatabase::showColumnTyped(QTableWidget* table, int column)
{
    const QTableWidgetItem* type = table->item(0, column);
    const bool number = type && type->checkState() != Qt::Unchecked;
    const QString separator = chosenDecimalSeparator();
    const QSignalBlocker blocker(table);
    for (int row = 1; row < table->rowCount(); ++row) {
        QTableWidgetItem* item = table->item(row, column);
        // XML rows get a cell just for the tags they contain, so gaps are normal here.
        if (!item)
            continue;
        const QString value = item->data(Qt::UserRole).toString();
        item->setText(number ? CDatabaseConverter::numberText(value, separator) : value);
    }
}

void CFormImportDatabase::showPreviewsTyped()
{
    for (QTableWidget* table : {m_ui->csvParsePreview, m_ui->xmlParsePreview}) {
        for (int c = 0; c < table->columnCount(); ++c)
            showColumnTyped(table, c);
    }
}

// A null string means that neither button is chosen; numberText() and the converter receive it as
// it is.
QString CFormImportDatabase::chosenDecimalSeparator() const
{
    if (m_ui->rbDecimalComma->isChecked())
        return QStringLiteral(",");
    if (m_ui->rbDecimalDot->isChecked())
        return QStringLiteral(".");
    return QString();
}

// Fills the tag list, settles on a tag the box really holds and builds its preview. The direct
// call to whenXmlTagChanged() fills the preview on the first visit, before the signal is
// connected.
void CFormImportDatabase::selectXml()
{
    m_ui->stackedWidget->setCurrentWidget(m_ui->pageXmlSettings);
    const QStringList tags = m_converter->getXmlTags();
    m_ui->xmlTagComboBox->clear();
    m_ui->xmlTagComboBox->addItems(tags);
    m_ui->xmlTagComboBox->setProperty(CEditorUtils::uiValuesListProperty(), QVariant(tags));
    if (m_databaseInfo.xmlTag.isEmpty() && m_ui->xmlTagComboBox->count() > 0)
        m_databaseInfo.xmlTag = m_ui->xmlTagComboBox->currentText();
    if (!m_databaseInfo.xmlTag.isEmpty() && m_ui->xmlTagComboBox->count() > 0) {
        m_ui->xmlTagComboBox->setCurrentText(m_databaseInfo.xmlTag);
        // setCurrentText() leaves a non-editable box unchanged when no item matches, so a stored
        // tag missing from this source gives way to the one shown.
        if (m_ui->xmlTagComboBox->currentText() != m_databaseInfo.xmlTag)
            m_databaseInfo.xmlTag = m_ui->xmlTagComboBox->currentText();
    }
    whenXmlTagChanged(m_databaseInfo.xmlTag);
    // This step can be entered repeatedly; a second connection would run the slot twice for one
    // change.
    if (!m_xmlTagConnected) {
        connect(m_ui->xmlTagComboBox, &QComboBox::currentTextChanged, this, &CFormImportDatabase::whenXmlTagChanged);
        m_xmlTagConnected = true;
    }
}

void CFormImportDatabase::whenXmlTagChanged(QString tagName)
{
    m_databaseInfo.xmlTag = tagName;
    m_converter->setXmlTag(tagName);
    const QStringList names = m_converter->xmlHeaders();
    QTableWidget* table = m_ui->xmlParsePreview;
    table->setColumnCount(0);
    table->setRowCount(0);
    QList<bool> numeric;
    QList<bool> valued;
    // Rows arrive as maps from name to value, so a cell's column is looked up by name; a name
    // missing from the headers is not shown.
    QHash<QString, int> columns;
    for (int i = 0; i < names.size(); ++i) {
        table->insertColumn(i);
        table->setHorizontalHeaderItem(i, new QTableWidgetItem(names.at(i)));
        columns.insert(names.at(i), i);
        numeric << true;
        valued << false;
    }
    table->insertRow(0);
    for (int n = 0; n < m_previewRowCount; ++n) {
        const QMap<QString, QString> row = m_converter->getDataFromXmlRow(n);
        if (row.isEmpty())
            continue;
        const int tableRow = table->rowCount();
        table->insertRow(tableRow);
        for (auto it = row.cbegin(); it != row.cend(); ++it) {
            const int column = columns.value(it.key(), -1);
            if (column < 0)
                continue;
            table->setItem(tableRow, column, previewItem(it.value()));
            if (it.value().isEmpty())
                continue;
            valued[column] = true;
            if (!m_converter->isNumericType(it.value()))
                numeric[column] = false;
        }
    }
    for (int c = 0; c < numeric.size(); ++c)
        numeric[c] = numeric.at(c) && valued.at(c);
    fillNumericRow(table, numeric);
    m_ui->pushButtonEditFields->setText(tr("Edit fields: ") + QString::number(names.size()));
}

// Converts the source again with the other key-value setting. It starts from m_rawSource, because
// the converter may by now hold the result of the previous conversion.
void CFormImportDatabase::on_keyValuePairCheckbox_toggled(bool checked)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    m_converter->setDataFromString(m_rawSource);
    {
        // The reload may leave the box in another state. The author's choice is put back with
        // signals blocked, since a changed state would call this slot again.
        const QSignalBlocker blocker(m_ui->keyValuePairCheckbox);
        m_ui->keyValuePairCheckbox->setChecked(checked);
    }
    goToSettings();
    // Clicks made during the work are delivered while the window is still disabled, so they do not
    // act on the new page.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    setEnabled(true);
    QApplication::restoreOverrideCursor();
}

void CFormImportDatabase::on_pushButtonApplyElement_clicked()
{
    const bool keyValue = m_ui->keyValuePairCheckbox->isChecked();
    m_converter->setDataFromString(m_rawSource);
    {
        const QSignalBlocker blocker(m_ui->keyValuePairCheckbox);
        m_ui->keyValuePairCheckbox->setChecked(keyValue);
    }
    goToSettings();
}

void CFormImportDatabase::on_pushButtonEditFields_clicked()
{
    const QStringList names = m_converter->csvHeaders();
    bool ok = false;
    const QString text = QInputDialog::getMultiLineText(nullptr, tr("Edit Fields list"), QString(),
                                                        names.join(QLatin1Char('\n')), &ok);
    if (!ok || text.isEmpty())
        return;
    QStringList edited = text.trimmed().split(QLatin1Char('\n'));
    // Blank lines are dropped: "a", "", "b" gives two fields. A text of spaces alone ends as an
    // empty list, which makes whenCsvSettingsChanged() fall back to the source's own names.
    edited.removeAll(QString());
    m_converter->m_fieldNames = edited;
    goToSettings();
}

// Copies the ticks and the separator to the converter and to m_databaseInfo.
// on_buttonNext_clicked() calls it right before finish(), so the boxes count as they stand then.
void CFormImportDatabase::acceptNumericFields()
{
    QTableWidget* table;
    QStringList names;
    if (m_ui->stackedWidget->currentWidget() == m_ui->pageCsvSettings) {
        table = m_ui->csvParsePreview;
        // The names must follow the same rule as in the preview, since column i of the table is
        // matched with name i.
        names = m_converter->m_fieldNames.isEmpty() ? m_converter->csvHeaders() : m_converter->m_fieldNames;
    } else {
        table = m_ui->xmlParsePreview;
        names = m_converter->xmlHeaders();
    }
    m_converter->m_numericFields.clear();
    // The second bound covers a preview with fewer columns than names, such as one left empty for
    // too many fields.
    for (int i = 0; i < names.size() && i < table->columnCount(); ++i) {
        const QTableWidgetItem* item = table->item(0, i);
        if (item && item->checkState() != Qt::Unchecked)
            m_converter->m_numericFields.append(names.at(i));
    }
    m_databaseInfo.numericFields = m_converter->m_numericFields.join(QLatin1Char(','));
    const QString separator = chosenDecimalSeparator();
    m_converter->m_decimalSeparator = separator;
    m_databaseInfo.decimalSeparator = separator;
    qCDebug(lcEditorDatabases) << "void CFormImportDatabase::acceptNumericFields()" << m_converter->m_numericFields << separator;
}

void CFormImportDatabase::whenBlockCsvDelimiterChanged()
{
    const int row = m_ui->csvDelimitersComboBox->findData(m_databaseInfo.csvDelimiter, Qt::UserRole, Qt::MatchFixedString);
    // An empty stored delimiter is not looked for among the listed ones; it takes the "Other"
    // branch, like an unlisted "|".
    if (row >= 0 && !m_databaseInfo.csvDelimiter.isEmpty()) {
        m_ui->csvDelimitersComboBox->setCurrentIndex(row);
        m_ui->csvDelimiterOther->setEnabled(false);
        return;
    }
    m_ui->csvDelimitersComboBox->setCurrentIndex(m_ui->csvDelimitersComboBox->count() - 1);
    m_ui->csvDelimiterOther->setEnabled(true);
    m_ui->csvDelimiterOther->setText(m_databaseInfo.csvDelimiter);
}

void CFormImportDatabase::on_blockXmlTagChanged(QString fieldName)
{
    if (m_ui->xmlTagComboBox->currentText() != fieldName)
        m_ui->xmlTagComboBox->setCurrentText(fieldName);
    if (m_ui->xmlTagComboBox->currentText() != fieldName)
        m_databaseInfo.xmlTag = m_ui->xmlTagComboBox->currentText();
}

void CFormImportDatabase::whenKeyValuePairStateChanged(int)
{
    const bool checked = m_ui->keyValuePairCheckbox->isChecked();
    qCDebug(lcEditorDatabases) << "void CFormImportDatabase::whenKeyValuePairStateChanged(int)" << (checked ? "true" : "false");
    m_databaseInfo.keyValuePair = checked;
}
