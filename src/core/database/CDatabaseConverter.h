#pragma once

#include "CCsvCheck.h"
#include "CDataTableWriter.h"
#include "CDatabaseInfo.h"
#include "CoreExport.h"

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <memory>

class CCsvTableRows;
class CDataFetcher;

// Reads a data source (CSV or other delimited text, XML or RSS, JSON, a spreadsheet exported
// to HTML, a folder listing, or nothing for an empty table) and writes it as a project
// database: an SQLite file whose table "data" starts with the row-id column "_id".
//
// Field names are made unique without regard to case (CFieldNames); identifiers are quoted
// and values bound. Sources up to MaximumSourceSize bytes are read; downloads take http(s)
// and file URLs (CDataFetcher: TLS verified, size and time limits).
//
// Source kinds (m_sourceType): 1 XML, 2 CSV (also a converted JSON or HTML source), 3 a
// table that needs no settings (a folder listing), 6 JSON, 0 nothing importable.
class QUILLORA_CORE_EXPORT CDatabaseConverter : public QObject
{
    Q_OBJECT

public:
    enum SourceType { SourceNone = 0, SourceXml = 1, SourceCsv = 2, SourceTable = 3, SourceJson = 6 };
    static constexpr qint64 MaximumSourceSize = 128LL * 1024 * 1024;
    static constexpr int MaximumFolderEntries = 100000;

    explicit CDatabaseConverter(QObject* parent = nullptr);
    ~CDatabaseConverter() override;

    // State the import wizard reads and writes directly.
    QString m_text;               // the last reading or writing error
    QStringList m_numericFields;  // fields whose values are numbers
    QString m_decimalSeparator;   // ".", "," or "" (numbers are then kept as written)
    QStringList m_fieldNames;     // edited field names; when set they stand for csvHeaders()
    QString m_rawData;            // the source text
    QString m_outputFileName;     // file written by the last fillDatabase() inside CAppPaths::tempPath()
    bool m_firstLineFieldNames = true;
    bool m_keyValue = false;
    bool m_isFolder = false;
    int m_sourceType = SourceNone;
    // The kind the author chose (SourceXml or SourceJson): a source that is not one is refused
    // with the parser's message. SourceNone leaves it to the file's name and its text.
    int m_expectedType = SourceNone;

    // Sources.
    void clear();
    // False for an empty path or a file that cannot be read (m_text says why); a file that is
    // refused leaves no source. A ".htm" or ".html" file is read as a spreadsheet export; one
    // without a table emits fileItIsNotExcel and gives false. A ".xml", ".rss" or ".json" file,
    // or text that starts with an XML declaration, must be XML or JSON (CSourceCheck).
    bool openFile(const QString& path);
    // False for an unusable address (m_text says why); otherwise exactly one of
    // fileDownloaded or fileNetworkError follows, and the data are read as by openFile.
    bool downloadFile(const QString& url);
    // Lists the record's source path (recursively when its flag is set): kind 3.
    bool openFolder(const CDatabaseInfo& info);
    void setIsFolder(bool isFolder);

    // JSON. convertJsonKeyValue tells whether the element at the root path is a set of
    // key-value pairs; with true it also takes that as the key-value state.
    bool convertJsonKeyValue(bool apply);
    void setKeyValuePair(bool keyValue);
    void setFieldNames(bool firstLine);
    void setJsonElement(const QString& path);
    void updateJson();
    void convertToCsv();
    void removeFirstLine();
    void returnDefaultJson();
    void setDataFromString(const QString& text);

    // CSV.
    void setCsvDelimiter(const QString& delimiter);
    void setCsvTextQualifer(const QString& qualifier);
    // The field names by record 0: its values with the first line holding names, else
    // "field1".."fieldN" for its N values. Both parse only as far as the record asked for.
    QStringList csvHeaders();
    QStringList getCsvRow(int row);
    // For each shown field name, the source column it reads: the source name it matches, else
    // (a renamed field) the column at its own position; -1 when the source has none.
    static QVector<int> columnPositions(const QStringList& shown, const QStringList& sourceNames);
    // Whether a number column keeps `value` as written: it is a number whose text is the very
    // text the column gives back ("12", "3.25", "-4", or "3,25" read with a decimal comma).
    // "004", "2.0", "+1", "1e3", "1,000" and "-0" would come back otherwise, so they are text.
    bool isNumericType(const QString& value);
    // What the author should know of the current source read as a table of `width` columns:
    // its text, and the cells a build leaves out or leaves empty (of the rows a JSON or web
    // page source was turned into, else of the delimited text).
    CCsvCheck::Report csvReport(int width);
    // The text a number column gives back for `value` read with `decimalSeparator` ("." or ",";
    // empty keeps values as written): a number in its plain form (an integer without leading
    // zeros, sign or exponent; other numbers to 15 significant digits, as the database writes
    // them), an empty value empty, anything else as it is. `isNumber` tells which.
    static QString numberText(const QString& value, const QString& decimalSeparator, bool* isNumber = nullptr);

    // XML.
    QStringList getXmlTags();
    void setXmlTag(const QString& tag);
    QStringList xmlHeaders();
    QMap<QString, QString> getDataFromXmlRow(int row);

    // Building.
    // The next fillDatabase writes `rows` empty rows of max(columns, names.size()) fields.
    void emptyDatabase(int rows, int columns, const QStringList& names);
    // Image files the source lists (absolute paths), to be cached first.
    QStringList getImages();
    // Each listed image with the name of its cached copy.
    void setImages(const QMap<QString, QString>& images);
    // Writes a new file each time (m_outputFileName names it afterwards), so a file handed on
    // earlier is never replaced.
    bool fillDatabase();
    // The file m_outputFileName names in the temporary folder.
    QString outputPath() const;
    // The cached image names the last written database refers to.
    QStringList getSavedImages();
    // Drops every row and makes "data" again with "_id" and `columns`; the third list is
    // not used. Then announces the change (CSqlUpdateInformator).
    bool reCreateDataTable(const QString& db, const QStringList& columns, const QStringList& unused = QStringList());
    // The next fillDatabase writes sample chart rows.
    void chartsDatabase();

    // Reads the record's source URL again with the record's settings and replaces the table
    // "data" of its database in one transaction. False, with `error`, when anything fails;
    // the table is then unchanged.
    bool updateDatabase(const CDatabaseInfo& info, QString* error = nullptr);
    // Writes the table of the current source into an open database.
    bool writeInto(QSqlDatabase& db, QString* error = nullptr);

    // Limits of downloads (tests shorten them).
    CDataFetcher* fetcher() const { return m_fetcher; }

    // `value` as a number by `decimalSeparator` ("." or ","); spaces and groups of three
    // digits split by the other sign are allowed.
    static bool toNumber(const QString& value, const QString& decimalSeparator, double* number);

signals:
    void fileDownloaded();
    void fileNetworkError(const QString& error);
    void fileItIsNotExcel(const QString& name, const QString& error);

private:
    enum class Plan { Source, Empty, Charts };
    struct Table
    {
        QStringList fields;
        QStringList numeric;
        QList<QVariantList> rows;
        // Delimited text is written straight from the source instead of `rows`.
        std::shared_ptr<CCsvTableRows> csv;
    };

    bool readData(const QByteArray& bytes, const QString& fileName, bool spreadsheet, QString* error);
    bool readText(const QString& text, const QString& fileName, bool spreadsheet, QString* error);
    void resetSource();
    // The parsed rows, at least the first `records` of them (all with -1).
    const QVector<QStringList>& csvRows(int records = -1);
    void prepareXml();
    bool buildTable(Table* table, QString* error);
    bool csvTable(Table* table, QString* error);
    void xmlTable(Table* table);
    void folderTable(Table* table);
    QVariant cellValue(const QString& text, bool numeric) const;
    // Writes `table` through `write` (a writer of CDataTableWriter with its target).
    bool writeTable(Table& table, const std::function<bool(const CDataTableWriter::RowSource&)>& write);

    CDataFetcher* m_fetcher = nullptr;
    Plan m_plan = Plan::Source;
    QString m_delimiter = QStringLiteral(";");
    QString m_qualifier = QStringLiteral("\"");

    // Parsed CSV of m_rawData, or the rows of a converted JSON or HTML source.
    QVector<QStringList> m_rows;
    QString m_rowsSource;
    QString m_rowsDelimiter;
    QString m_rowsQualifier;
    bool m_rowsValid = false;
    bool m_rowsComplete = false;
    bool m_converted = false;
    bool m_convertedKeyValue = false;
    QStringList m_convertedHeaders;
    // csvHeaders() of the record m_headersRecord read with m_headersFirstLine.
    QStringList m_headers;
    QStringList m_headersRecord;
    bool m_headersFirstLine = true;
    bool m_headersValid = false;

    // JSON.
    QString m_jsonElement;
    QJsonValue m_json = QJsonValue(QJsonValue::Undefined);
    QString m_defaultJson;

    // XML: rows of m_xmlTag, raw field names mapped to unique ones.
    QString m_xmlTag;
    QString m_xmlSource;
    QString m_xmlRowsTag;
    bool m_xmlValid = false;
    QList<QList<QPair<QString, QString>>> m_xmlRows;
    QStringList m_xmlRawNames;
    QHash<QString, int> m_xmlRawIndex; // position of each raw name
    QStringList m_xmlNames;

    // Folder.
    QString m_folderRoot;
    QStringList m_folderFiles; // relative to m_folderRoot
    QMap<QString, QString> m_images;
    QStringList m_savedImages;

    // Empty table.
    int m_emptyRows = 0;
    QStringList m_emptyNames;
};
