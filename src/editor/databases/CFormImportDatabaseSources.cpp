// The wizard's source choice and navigation: the source list, the file page's modes, local
// files, typed text, downloads, folders, Next and Back.

#include "CFormImportDatabase.h"
#include "EditorLogging.h"

#include "ui_CFormImportDatabase.h"

#include "CAppPaths.h"
#include "CDataServiceUrls.h"
#include "CDatabaseConverter.h"
#include "IEditor.h"

#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryFile>

namespace {

// The numbers are the positions of the entries in listWidgetDataSource and listWidgetRemote, so a
// change in either list needs the same change here.
enum SourceRow { RowEmpty, RowExcel, RowJson, RowCsv, RowXml, RowFolder, RowSheets, RowFirebase };
enum ModeRow { ModeLocal, ModeUrl, ModeRaw };

// File dialog filters and typed-text suffixes by the heading's source name.
struct SourceFiles
{
    const char* heading;
    const char* filter;
    const char* suffix;
};
const SourceFiles sourceFiles[] = {
    {"Excel", "*.htm", ".csv"},
    {"XML", "*.xml *.rss", ".xml"},
    {"JSON", "*.json *.txt", ".json"},
};
const SourceFiles otherFiles = {"", "*.csv *.txt", ".csv"};

// Headings are compared in English, as m_sourceName keeps them; a name missing from the table,
// such as "CSV" or "Folder", gets the delimited-text filter and suffix.
const SourceFiles& filesFor(const QString& heading)
{
    for (const SourceFiles& files : sourceFiles) {
        if (heading == QLatin1String(files.heading))
            return files;
    }
    return otherFiles;
}

// The start of a source as the raw preview shows it: a text view lays out a long line in time
// that grows faster than the line, and a source may be one line of megabytes.
QString previewText(const QString& text)
{
    // A text passing either limit is cut and marked with an ellipsis: a single line of 3000
    // characters shows its first 1000 and the sign, and a text of 201 filled lines shows 200 of
    // them and the sign on a line of its own.
    constexpr int maximumLines = 200;
    constexpr int maximumLineLength = 1000;
    QString preview;
    int start = 0;
    for (int line = 0; line < maximumLines && start < text.size(); ++line) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        preview += QStringView(text).mid(start, qMin(end - start, maximumLineLength));
        if (end - start > maximumLineLength)
            preview += QChar(0x2026);
        if (end < text.size())
            preview += QLatin1Char('\n');
        // Steps over the line break; after a last line without one, start passes the end, which
        // stops the loop and keeps the final ellipsis away.
        start = end + 1;
    }
    if (start < text.size())
        preview += QChar(0x2026);
    return preview;
}

} // namespace

void CFormImportDatabase::on_listWidgetDataSource_itemDoubleClicked(QListWidgetItem*) { on_buttonNext_clicked(); }

// Moves the wizard forward by the page on show. Besides the button, a double click on a source, a
// local file just opened and a finished download come through here. A settings page has to store
// its numeric fields before finish() runs.
void CFormImportDatabase::on_buttonNext_clicked()
{
    QWidget* page = m_ui->stackedWidget->currentWidget();
    if (page == m_ui->pageDataSource) {
        chooseSource();
    } else if (page == m_ui->pageEmpty) {
        createEmptyDatabase();
    } else if (page == m_ui->pageFolder) {
        m_converter->setIsFolder(true);
        finish();
    } else if (page == m_ui->pageExcel) {
        goToSettings();
    } else if (page == m_ui->pageSelectFile) {
        // Typed text becomes a source at this point; a local file or a download was loaded when it
        // was chosen.
        if (m_ui->framePlainSource->isVisible())
            usePlainSource();
        goToSettings();
    } else if (page == m_ui->pageCsvSettings || page == m_ui->pageXmlSettings) {
        acceptNumericFields();
        finish();
    }
}

// Resets what an earlier source left in the widgets, then opens the page of the chosen one. The
// reset comes first because emptying plainSource can fire its slot, which disables Next; each case
// below sets the button again.
void CFormImportDatabase::chooseSource()
{
    m_ui->jsonElementBox->clear();
    m_ui->filePath->clear();
    m_ui->excelPath->clear();
    m_ui->plainSource->clear();
    m_ui->downloadUrl->clear();

    m_ui->frameCsvControls->show();
    m_ui->jsonElement->show();
    m_ui->fieldNamesCheckbox->hide();

    {
        // An unblocked change would run on_keyValuePairCheckbox_toggled(), which reloads the old
        // source and goes on to its settings.
        const QSignalBlocker blocker(m_ui->keyValuePairCheckbox);
        m_ui->keyValuePairCheckbox->setChecked(false);
    }
    m_ui->fieldNamesCheckbox->setChecked(true);
    m_ui->csvDelimitersComboBox->setCurrentIndex(0);
    m_ui->listWidgetRemote->setEnabled(true);

    const int row = m_ui->listWidgetDataSource->currentRow();
    switch (row) {
    case RowEmpty:
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageEmpty);
        m_sourceName = QLatin1String(QT_TR_NOOP("Empty"));
        m_ui->buttonNext->setEnabled(true);
        break;
    case RowExcel:
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageExcel);
        m_sourceName = QLatin1String(QT_TR_NOOP("Excel"));
        m_ui->buttonNext->setEnabled(false);
        break;
    case RowFolder:
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageFolder);
        m_sourceName = QLatin1String(QT_TR_NOOP("Folder"));
        // Emptying the typed text above disabled Next; the folder page keeps it enabled.
        m_ui->buttonNext->setEnabled(true);
        break;
    default:
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageSelectFile);
        if (row == RowJson || row == RowFirebase) {
            m_sourceName = QLatin1String(QT_TR_NOOP("JSON"));
            m_ui->frameCsvControls->hide();
        } else if (row == RowCsv || row == RowSheets) {
            m_sourceName = QLatin1String(QT_TR_NOOP("CSV"));
            m_ui->jsonElement->hide();
            m_ui->fieldNamesCheckbox->show();
        } else if (row == RowXml) {
            m_sourceName = QLatin1String(QT_TR_NOOP("XML"));
            m_ui->jsonElement->hide();
        }
        m_ui->frameFileLocal->show();
        m_ui->buttonNext->setEnabled(false);
        m_ui->listWidgetRemote->setCurrentRow(ModeLocal);
        // setCurrentRow() emits nothing when the local mode is already current, so the frames are
        // also set by a direct call.
        on_listWidgetRemote_currentRowChanged(ModeLocal);
        break;
    }
    // The code knows a source by its English heading; the author reads it translated.
    m_ui->labelDataSource->setText(tr(m_sourceName.toLatin1().constData()));
    if (row == RowSheets) {
        m_ui->labelDataSource->setText(tr("Google Sheets"));
        m_ui->listWidgetRemote->setCurrentRow(ModeUrl);
        m_ui->listWidgetRemote->setEnabled(false);
        m_ui->fieldNamesCheckbox->hide();
        m_ui->fieldNamesCheckbox->setChecked(true);
        // Row 1 is the comma in the list that setupCsvDelimiters() builds.
        m_ui->csvDelimitersComboBox->setCurrentIndex(1);
    } else if (row == RowFirebase) {
        m_ui->labelDataSource->setText(tr("Firebase Realtime Database"));
        m_ui->listWidgetRemote->setCurrentRow(ModeUrl);
        m_ui->listWidgetRemote->setEnabled(false);
    }
    // A file chosen as JSON or XML is read as that or refused, never taken for delimited text.
    if (m_sourceName == QLatin1String("JSON"))
        m_converter->m_expectedType = CDatabaseConverter::SourceJson;
    else if (m_sourceName == QLatin1String("XML"))
        m_converter->m_expectedType = CDatabaseConverter::SourceXml;
    else
        m_converter->m_expectedType = CDatabaseConverter::SourceNone;
    // refuseSource() shows this text as the reason, so a message about an earlier source must not
    // remain in it.
    m_converter->m_text.clear();
}

// Goes back one page: from a settings page to the source, from a source page to the list. The raw
// preview and the separator choice belong to the settings step, so they are hidden either way;
// goToSettings() shows them again.
void CFormImportDatabase::on_pushButtonBack_clicked()
{
    QWidget* page = m_ui->stackedWidget->currentWidget();
    if (page == m_ui->pageSelectFile || page == m_ui->pageEmpty || page == m_ui->pageFolder || page == m_ui->pageExcel) {
        m_ui->labelDataSource->setText(tr("Select data source:"));
        m_ui->buttonNext->setEnabled(true);
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageDataSource);
    } else if (page == m_ui->pageCsvSettings || page == m_ui->pageXmlSettings) {
        if (page == m_ui->pageCsvSettings && m_jsonConverted)
            m_converter->returnDefaultJson();
        m_ui->stackedWidget->setCurrentWidget(m_ui->pageSelectFile);
        // The source is still there to be read another way, even one the settings page refused.
        m_ui->buttonNext->setEnabled(true);
    }
    m_ui->frameRawPreview->hide();
    m_ui->frameDecimalSeparator->hide();
}

// Exactly one frame is visible afterwards; a row that is neither local nor url, including -1 for
// no row, gives the typed text.
void CFormImportDatabase::on_listWidgetRemote_currentRowChanged(int currentRow)
{
    m_ui->frameFileLocal->setVisible(currentRow == ModeLocal);
    m_ui->frameFileUrl->setVisible(currentRow == ModeUrl);
    m_ui->framePlainSource->setVisible(currentRow != ModeLocal && currentRow != ModeUrl);
}

// The common end of opening, typing, downloading and choosing a folder: it shows the raw text and
// lets Next follow the recognised type. m_jsonConverted is cleared so that goToSettings() judges
// the new source by its own type.
void CFormImportDatabase::whenFileSelected()
{
    if (m_notExcel)
        return;
    m_ui->rawPreview->setPlainText(previewText(m_converter->m_rawData));
    m_jsonConverted = false;
    switch (m_converter->m_sourceType) {
    case CDatabaseConverter::SourceXml:
    case CDatabaseConverter::SourceCsv:
    case CDatabaseConverter::SourceTable:
        m_ui->buttonNext->setEnabled(true);
        break;
    case CDatabaseConverter::SourceJson: {
        {
            // The converter's answer sets the box; unblocked, the change would start the toggled
            // slot and leave this page early.
            const QSignalBlocker blocker(m_ui->keyValuePairCheckbox);
            m_ui->keyValuePairCheckbox->setChecked(m_converter->convertJsonKeyValue(true));
        }
        m_ui->fieldNamesCheckbox->setChecked(true);
        m_ui->buttonNext->setEnabled(true);
        break;
    }
    default:
        m_ui->buttonNext->setEnabled(false);
        break;
    }
}

void CFormImportDatabase::on_openFile_clicked()
{
    const QString filter = QLatin1String(filesFor(m_sourceName).filter);
    openLocalFile(QFileDialog::getOpenFileName(this, QString(), QString(), filter));
}

void CFormImportDatabase::openLocalFile(const QString& path)
{
    // Cleared before openFile(), so that a flag left by an earlier spreadsheet cannot silence
    // whenFileSelected() or refuseSource() for this file.
    m_notExcel = false;
    // A cancelled dialog gives an empty path; the source chosen before stays.
    if (path.isEmpty())
        return;
    if (!m_converter->openFile(path)) {
        refuseSource();
        return;
    }
    m_databaseInfo.sourceChoiceFlag = false;
    m_databaseInfo.sourcePath = path;
    m_databaseInfo.sourceUrl = QString();
    m_ui->folderPath->clear();
    m_ui->filePath->setText(path);
    m_ui->downloadUrl->clear();
    whenFileSelected();
    on_buttonNext_clicked();
}

void CFormImportDatabase::on_plainSource_textChanged()
{
    m_ui->buttonNext->setEnabled(!m_ui->plainSource->toPlainText().isEmpty());
}

void CFormImportDatabase::usePlainSource()
{
    // A file of its own for every text: two texts typed within a second must not share one.
    QTemporaryFile file(CAppPaths::tempPath() + QStringLiteral("source-XXXXXX")
                        + QLatin1String(filesFor(m_sourceName).suffix));
    // The file must outlive this object, since sourcePath goes on naming it.
    file.setAutoRemove(false);
    const QByteArray text = m_ui->plainSource->toPlainText().toUtf8();
    if (!file.open() || text.isEmpty())
        return;
    const QString name = QDir::cleanPath(file.fileName());
    qCDebug(lcEditorDatabases) << "void CFormImportDatabase::usePlainSource()" << name;
    file.write(text);
    // Closed before openFile() reads it by name, so that buffered text has been written out.
    file.close();
    if (!m_converter->openFile(name)) {
        refuseSource();
        return;
    }
    m_databaseInfo.sourceChoiceFlag = false;
    m_databaseInfo.sourcePath = name;
    m_databaseInfo.sourceUrl = QString();
    m_ui->folderPath->clear();
    m_ui->downloadUrl->clear();
    whenFileSelected();
}

// The author learns why the source was not read; nothing of it stays to be built.
void CFormImportDatabase::refuseSource()
{
    m_ui->filePath->clear();
    m_ui->rawPreview->clear();
    m_ui->buttonNext->setEnabled(false);
    // A spreadsheet without a table has had its own warning. The reason is the box's text: as
    // details it would hide behind a button.
    if (!m_notExcel)
        IEditor::instance->viewWarning(m_converter->m_text, QString());
}

// The url is first passed through the Firebase and Google Sheets rewriting, and the edit then
// shows the one really asked for. After a successful start the wizard stays disabled until
// whenFileDownloaded() or whenFileDownloadError() runs, so a download has to end in one of them.
void CFormImportDatabase::on_downloadFile_clicked()
{
    QString text = m_ui->downloadUrl->text();
    if (text.isEmpty()) {
        IEditor::instance->viewWarning(tr("Please enter the url."), QString());
        return;
    }
    text = CDataServiceUrls::sheetsExport(CDataServiceUrls::firebaseJson(text));
    if (text != m_ui->downloadUrl->text())
        m_ui->downloadUrl->setText(text);
    if (!m_converter->downloadFile(text)) {
        IEditor::instance->viewWarning(tr("This url is wrong."), QString());
        return;
    }
    setEnabled(false);
    m_databaseInfo.sourcePath = QString();
    m_ui->filePath->clear();
    m_ui->folderPath->clear();
    m_ui->rawPreview->clear();
}

void CFormImportDatabase::whenFileDownloaded()
{
    setEnabled(true);
    m_databaseInfo.sourceChoiceFlag = false;
    whenFileSelected();
    on_buttonNext_clicked();
}

void CFormImportDatabase::whenFileDownloadError(QString error)
{
    setEnabled(true);
    IEditor::instance->viewWarning(error, QString());
}

// The flag outlasts this call: whenFileSelected() then does nothing and refuseSource() shows no
// second warning.
void CFormImportDatabase::whenFileTypeNotExcel(QString name, QString error)
{
    IEditor::instance->viewWarning(QStringLiteral("%1: %2").arg(name, error), QString());
    m_notExcel = true;
}

void CFormImportDatabase::on_folderButton_clicked()
{
    selectFolder(QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly));
}

// m_databaseInfo is filled before openFolder(), which is given the whole structure. An empty path,
// from a cancelled dialog or from a recursion box switched before a folder was chosen, leaves the
// stored source as it is.
void CFormImportDatabase::selectFolder(QString path)
{
    if (path.isEmpty())
        return;
    m_ui->downloadUrl->clear();
    m_ui->filePath->clear();
    m_ui->folderPath->setText(path);
    m_databaseInfo.sourceUrl = QString();
    m_databaseInfo.sourcePath = path;
    m_databaseInfo.sourceChoiceFlag = false;
    m_databaseInfo.recursive = m_ui->isRecursiveCheckbox->isChecked();
    if (m_converter->openFolder(m_databaseInfo))
        whenFileSelected();
}

// The folder is opened again, so that the new setting takes effect at once.
void CFormImportDatabase::on_isRecursiveCheckbox_stateChanged(int)
{
    m_databaseInfo.recursive = m_ui->isRecursiveCheckbox->isChecked();
    selectFolder(m_ui->folderPath->text());
}
