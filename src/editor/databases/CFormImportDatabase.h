#pragma once

#include "CSqlActionsProcessor.h"

#include <QDialog>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class CBase;
class CBlock;
class CDatabaseConverter;
class QComboBox;
class QEventLoop;
class QListWidgetItem;
class QTableWidget;
class QTableWidgetItem;

namespace Ui {
class CFormImportDatabase;
}

// The database import wizard: the author picks a source (an empty table, a spreadsheet saved
// as HTML, CSV, JSON or XML from a file, a download or typed text, a folder listing, or a
// configured Sheets or realtime-database host), sets the reading options over a preview, and
// the core's converter writes the SQLite file. The file-request processor caches it and gives
// it to the table block in one undo step; when its hash arrives the database is registered.
//
// Every remote source goes through the converter's fetcher; the wizard builds no SQL of its own.
class CFormImportDatabase : public QDialog
{
    Q_OBJECT

public:
    explicit CFormImportDatabase(QWidget* parent = nullptr);
    ~CFormImportDatabase() override;

    void setBlock(CBlock* block);

    static void setupCsvDelimiters(QComboBox* box);
    static void setupCsvTextQualifer(QComboBox* box);

    CDatabaseConverter* converter() const { return m_converter; }
    const CSqlActionsProcessor::DatabaseInfo& databaseInfo() const { return m_databaseInfo; }
    // How long the build waits for an image hash before it gives up (tests shorten it).
    void setImageWaitLimit(int milliseconds) { m_imageWaitLimit = milliseconds; }
    // What Open does with the file the author picked: read it, then move on by itself.
    void openLocalFile(const QString& path);

public slots:
    void whenFileDownloaded();
    void whenFileDownloadError(QString error);
    void whenDatabaseImageHashed(QString fileName, QString relativePath);
    void whenFileTypeNotExcel(QString name, QString error);
    void whenXmlTagChanged(QString tagName);
    void whenCsvSettingsChanged();
    void whenCsvDelimiterChanged();
    void whenBlockCsvDelimiterChanged();
    void whenDatabaseHashed(QString fileName, QString relativePath);
    void selectFolder(QString path);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void finish();
    void on_downloadFile_clicked();
    void goToSettings();
    void on_openFile_clicked();
    void on_blockXmlTagChanged(QString fieldName);
    void createEmptyDatabase();
    void on_folderButton_clicked();
    void on_listWidgetDataSource_itemDoubleClicked(QListWidgetItem* item);
    void on_pushButtonInfo_clicked();
    void on_isRecursiveCheckbox_stateChanged(int);
    void whenKeyValuePairStateChanged(int);
    void on_buttonNext_clicked();
    void on_pushButtonBack_clicked();
    void on_buttonClose_clicked();
    void on_listWidgetRemote_currentRowChanged(int currentRow);
    void usePlainSource();
    void on_fieldNamesCheckbox_toggled(bool checked);
    void on_keyValuePairCheckbox_toggled(bool checked);
    void on_plainSource_textChanged();
    void on_pushButtonApplyElement_clicked();
    void on_pushButtonEditFields_clicked();

private:
    // One database file handed to the file-request processor, completed when its hash arrives:
    // the object and the record as they were when it was built.
    struct Build
    {
        QPointer<CBase> object;
        QString path;
        unsigned int id = 0;
        QString title;
        int source = 0;
        CSqlActionsProcessor::DatabaseInfo info;
    };

    void whenFileSelected();
    void refuseSource();
    void chooseSource();
    void selectCsv();
    void selectXml();
    void whenCsvQualifierChanged();
    void acceptNumericFields();
    void fillNumericRow(QTableWidget* table, const QList<bool>& numeric);
    // A preview cell of the source value `value`, kept for showing the column typed.
    static QTableWidgetItem* previewItem(const QString& value);
    void whenPreviewItemChanged(QTableWidgetItem* item);
    // The column's values as the table will hold them: converted in a number column.
    void showColumnTyped(QTableWidget* table, int column);
    void showPreviewsTyped();
    QString chosenDecimalSeparator() const;
    void showCsvWarning(int width);
    // Where the rows come from, as a CDatabasesModel::NameSource.
    int nameSource() const;
    bool cacheImages(const QStringList& targets, const QStringList& images);
    void endWait();
    bool askWriteBack();

    Ui::CFormImportDatabase* m_ui;
    QPointer<CBlock> m_block;
    CSqlActionsProcessor::DatabaseInfo m_databaseInfo;
    bool m_jsonConverted = false;
    QString m_sourceName;
    int m_previewRowCount = 20;
    QString m_otherDelimiter;
    CDatabaseConverter* m_converter = nullptr;
    bool m_notExcel = false;
    QMap<QString, QString> m_images;
    QString m_rawSource;

    QHash<QString, Build> m_builds;
    QPointer<QEventLoop> m_imageWait;
    int m_imageWaitLimit = 120000;
    bool m_xmlTagConnected = false;
};
