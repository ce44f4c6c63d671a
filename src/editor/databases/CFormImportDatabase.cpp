/*
 * Builds the import dialog, resets it when it is shown and clears its working data on close. The
 * constructor wires the controls, the converter and the data processor to the slots, so the later
 * steps are driven by signals. showEvent returns the converter, the controls and the flags to a
 * fresh start, while the block and its record are replaced in setBlock. closeEvent and the
 * destructor both use endWait to release a build that is waiting in cacheImages.
 */
#include "CFormImportDatabase.h"

#include "ui_CFormImportDatabase.h"

#include "CBlock.h"
#include "CDatabaseConverter.h"
#include "CEditorDataProcessor.h"
#include "CServiceAddress.h"
#include "IEditor.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QUrl>

CFormImportDatabase::CFormImportDatabase(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::CFormImportDatabase)
    , m_otherDelimiter(QLatin1String(""))
{
    // Also connects the slots named on_, object, signal by their names, so renaming a widget or
    // such a slot unlinks it without a compile error.
    m_ui->setupUi(this);

    m_ui->csvDelimiterOther->setEnabled(false);
    m_ui->frameEmptyColumns->hide();

    m_converter = new CDatabaseConverter(this);

    setupCsvDelimiters(m_ui->csvDelimitersComboBox);
    setupCsvTextQualifer(m_ui->csvTextQualifer);

    // Passes the click on as openFile's own signal, so both buttons run on_openFile_clicked.
    connect(m_ui->openExcel, &QPushButton::clicked, m_ui->openFile, &QPushButton::clicked);
    connect(m_ui->filePath, &QLineEdit::textChanged, m_ui->excelPath, &QLineEdit::setText);
    connect(m_ui->csvDelimitersComboBox, &QComboBox::currentTextChanged, this,
            &CFormImportDatabase::whenCsvDelimiterChanged);
    connect(m_ui->csvDelimiterOther, &QLineEdit::textChanged, this, &CFormImportDatabase::whenCsvDelimiterChanged);
    connect(m_converter, &CDatabaseConverter::fileDownloaded, this, &CFormImportDatabase::whenFileDownloaded);
    connect(m_converter, &CDatabaseConverter::fileNetworkError, this, &CFormImportDatabase::whenFileDownloadError);
    connect(m_converter, &CDatabaseConverter::fileItIsNotExcel, this, &CFormImportDatabase::whenFileTypeNotExcel);
    // The link is made once, here, so the editor and its data processor must exist before this
    // dialog for finished builds to be registered. The signal also reports other files, such as
    // images; whenDatabaseHashed ignores names that are not in m_builds.
    if (IEditor::instance && IEditor::instance->dataProcessor()) {
        connect(IEditor::instance->dataProcessor(), SIGNAL(fileHashed(QString, QString)), this,
                SLOT(whenDatabaseHashed(QString, QString)));
    }
    // A qualifier change reaches the record, the converter and the preview as a delimiter change does.
    connect(m_ui->csvTextQualifer, &QComboBox::currentTextChanged, this, [this] { whenCsvQualifierChanged(); });
    for (QTableWidget* preview : {m_ui->csvParsePreview, m_ui->xmlParsePreview})
        connect(preview, &QTableWidget::itemChanged, this, &CFormImportDatabase::whenPreviewItemChanged);
    for (QRadioButton* decimal : {m_ui->rbDecimalNone, m_ui->rbDecimalDot, m_ui->rbDecimalComma})
        connect(decimal, &QRadioButton::toggled, this, [this](bool on) {
            // A new choice toggles two buttons, one off and one on; reacting to the second alone
            // redraws the previews once, with the new separator in place.
            if (on)
                showPreviewsTyped();
        });
}

CFormImportDatabase::~CFormImportDatabase()
{
    endWait();
    // Frees only the generated struct; the widgets are children of the dialog and go with it.
    delete m_ui;
}

// Null is allowed: finish then lists the database without changing an object. The block is held by
// a QPointer, so one deleted meanwhile also reads as null. The record starts empty, so nothing
// from the previous import carries over.
void CFormImportDatabase::setBlock(CBlock* block)
{
    m_block = block;
    m_databaseInfo = CSqlActionsProcessor::DatabaseInfo();
}

void CFormImportDatabase::showEvent(QShowEvent* event)
{
    m_converter->clear();
    m_ui->frameRawPreview->hide();
    m_ui->frameDecimalSeparator->hide();
    m_ui->stackedWidget->setCurrentWidget(m_ui->pageDataSource);
    m_ui->downloadUrl->clear();
    m_ui->filePath->clear();
    m_ui->folderPath->clear();
    m_ui->emptyDatabaseRows->setValue(0);
    m_ui->emptyDatabaseColumns->setValue(0);
    m_ui->fieldNamesCheckbox->setChecked(false);
    m_ui->isRecursiveCheckbox->setChecked(false);
    {
        // Blocked so that the reset does not run the check box's slots as a click by the author
        // would.
        const QSignalBlocker blocker(m_ui->keyValuePairCheckbox);
        m_ui->keyValuePairCheckbox->setChecked(false);
    }
    m_jsonConverted = false;
    m_notExcel = false;
    m_ui->rbDecimalDot->setChecked(true);
    m_ui->fieldNamesCheckbox->hide();
    m_ui->frameFileUrl->hide();
    m_ui->frameFileLocal->hide();
    m_ui->framePlainSource->hide();
    m_ui->buttonNext->setEnabled(true);
    m_ui->labelDataSource->setText(tr("Select data source:"));
    QDialog::showEvent(event);
}

void CFormImportDatabase::closeEvent(QCloseEvent* event)
{
    m_ui->rawPreview->clear();
    m_ui->xmlParsePreview->clear();
    // With the images gone, a waiting cacheImages finds its set incomplete and finish stops before
    // writing the file. m_builds is kept, so a file already handed over is still registered when
    // its hash arrives.
    m_images.clear();
    // A build waiting for image hashes gives up: the author has left.
    endWait();
    event->accept();
}

void CFormImportDatabase::on_pushButtonInfo_clicked()
{
    const QString docs = CServiceAddress::docsBase();
    if (docs.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl(docs + QStringLiteral("/reference/inspector/widget/table/database_import_form.html"),
                                   QUrl::TolerantMode));
}

void CFormImportDatabase::on_buttonClose_clicked() { close(); }

// m_imageWait is set only while cacheImages runs, so at other times this does nothing. quit only
// asks the loop to end; cacheImages then disconnects its handlers and reports whether every image
// has its hash.
void CFormImportDatabase::endWait()
{
    if (m_imageWait)
        m_imageWait->quit();
}
