/*
 * Turns a text, file, download, folder listing, blank grid or sample series into an SQLite table.
 * Text sources meet in readText, which settles whether they are XML, JSON, a web table or
 * delimited text and drops what was derived from the source before. Headers and rows are then
 * parsed on demand and cached against the source text and the settings. fillDatabase and writeInto
 * share buildTable and writeTable, so a new file and an open database get the same table. A source
 * or a plan has to be set before building; m_text carries the reason of a failure.
 */
#include "CDatabaseConverter.h"

#include "CAppPaths.h"
#include "CCsvParser.h"
#include "CCsvTableRows.h"
#include "CDataFetcher.h"
#include "CDataRow.h"
#include "CDataTableWriter.h"
#include "CDataType.h"
#include "CFieldNames.h"
#include "CHtmlTable.h"
#include "CJsonTable.h"
#include "CSourceCheck.h"
#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"
#include "CXmlTable.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>

#include <cmath>

namespace {

// The encoding an XML declaration at the start of `bytes` names, if any.
QString declaredEncoding(const QByteArray& bytes)
{
    // A declaration stands at the very start, so 4096 bytes are enough and a large source is not
    // scanned. Bytes that are no XML end the loop through a parse error and give an empty name.
    QXmlStreamReader probe(bytes.left(4096));
    while (!probe.atEnd() && probe.tokenType() != QXmlStreamReader::StartDocument)
        probe.readNext();
    return probe.documentEncoding().toString();
}

// Text of a source: UTF-8/16/32 by byte-order mark, the encoding an XML declaration names,
// else UTF-8, falling back to Windows-1252 when the bytes are not valid UTF-8.
QString decodeText(const QByteArray& bytes)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        const QString declared = declaredEncoding(bytes);
        // A declared name that Qt has no codec for leaves codec null, and the text goes on to the
        // UTF-8 attempt.
        if (!declared.isEmpty())
            codec = QTextCodec::codecForName(declared.toLatin1());
    }
    if (!codec) {
        // The state counts what does not form UTF-8. One accented letter stored as a single byte
        // is enough to drop this attempt and decode the whole source again in a single-byte
        // encoding.
        QTextCodec::ConverterState state;
        const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars == 0) {
            return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
        }
        codec = QTextCodec::codecForName("Windows-1252");
        if (!codec)
            codec = QTextCodec::codecForName("ISO-8859-1");
    }
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The text of a file in plain UTF-8 (no byte-order mark, no XML declaration: what decodeText
// reads as UTF-8 too), decoded slice by slice so that a large file is never held as bytes and
// as text at once. False for any other file, and for one larger than `limit` bytes.
bool readUtf8File(QFile& file, qint64 limit, QString* text)
{
    constexpr int slice = 1 << 20;
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state; // carries a character split between two slices
    QByteArray buffer(slice, Qt::Uninitialized);
    qint64 total = 0;
    text->clear();
    // UTF-8 takes at least as many bytes as the text has QChars (three bytes make one, four make
    // two), so the byte count is room enough for the appends below.
    text->reserve(int(qMin(file.size(), limit)));
    for (;;) {
        const qint64 read = file.read(buffer.data(), slice);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        // A byte-order mark or a declaration can stand only at the start, so the first slice alone
        // is checked; head borrows the buffer without copying it.
        if (total == 0) {
            const QByteArray head = QByteArray::fromRawData(buffer.constData(), int(read));
            if (QTextCodec::codecForUtfText(head, nullptr) || !declaredEncoding(head).isEmpty())
                return false;
        }
        total += read;
        // Counted while reading as well, since the file may have grown after its size was asked
        // for.
        if (total > limit)
            return false;
        text->append(utf8->toUnicode(buffer.constData(), int(read), &state));
        // The slices decoded so far stay in text and the file position has moved. A caller that
        // tries another way has to clear the one and rewind the other, as openFile does.
        if (state.invalidChars > 0)
            return false;
    }
    if (text->startsWith(QChar(0xFEFF)))
        text->remove(0, 1);
    return true;
}

// Lowering the head makes the tests blind to case. The last one catches XHTML, which opens with an
// XML declaration and would otherwise be taken for XML records.
bool looksLikeHtml(const QString& text)
{
    const QString head = text.left(2048).trimmed().toLower();
    return head.startsWith(QLatin1String("<!doctype html")) || head.startsWith(QLatin1String("<html"))
           || (head.startsWith(QLatin1String("<?xml")) && head.contains(QLatin1String("<html")));
}

// The kind a file's name promises: XML or RSS, JSON, else none.
int kindOfName(const QString& suffix)
{
    if (suffix == QLatin1String("xml") || suffix == QLatin1String("rss"))
        return CDatabaseConverter::SourceXml;
    if (suffix == QLatin1String("json"))
        return CDatabaseConverter::SourceJson;
    return CDatabaseConverter::SourceNone;
}

QJsonValue rootValue(const QJsonDocument& document)
{
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    return QJsonValue(QJsonValue::Undefined);
}

// A name of its own for every written database, so that a file handed on is never replaced.
QString newOutputName()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".sqlite");
}

} // namespace

// The fetcher answers through its two signals. The file name travels as a property set by
// downloadFile, so that readText can go by its suffix. On failure m_text is set before the signal
// goes out, so a slot can already read the reason there.
CDatabaseConverter::CDatabaseConverter(QObject* parent)
    : QObject(parent)
    , m_outputFileName(newOutputName())
    , m_fetcher(new CDataFetcher(this))
{
    m_fetcher->setMaximumSize(MaximumSourceSize);
    connect(m_fetcher, &CDataFetcher::finished, this, [this](const QByteArray& data) {
        QString error;
        const QString name = m_fetcher->property("fileName").toString();
        if (readData(data, name, false, &error)) {
            emit fileDownloaded();
        } else {
            m_text = error;
            emit fileNetworkError(error);
        }
    });
    connect(m_fetcher, &CDataFetcher::failed, this, [this](const QString& error) {
        m_text = error;
        emit fileNetworkError(error);
    });
}

CDatabaseConverter::~CDatabaseConverter() = default;

// ---- Sources ------------------------------------------------------------------------------

void CDatabaseConverter::clear()
{
    // A running download is aborted first, so that its result does not fill the cleared converter
    // again.
    m_fetcher->abort();
    m_text.clear();
    m_numericFields.clear();
    m_decimalSeparator.clear();
    m_fieldNames.clear();
    m_firstLineFieldNames = true;
    m_keyValue = false;
    m_jsonElement.clear();
    m_xmlTag.clear();
    m_images.clear();
    m_savedImages.clear();
    m_emptyNames.clear();
    m_emptyRows = 0;
    m_delimiter = QStringLiteral(";");
    m_qualifier = QStringLiteral("\"");
    resetSource();
    // resetSource leaves the text, its kind and the JSON kept for returnDefaultJson in place, so
    // they are emptied here.
    m_rawData.clear();
    m_defaultJson.clear();
    m_sourceType = SourceNone;
    m_expectedType = SourceNone;
}

// Forgets what was worked out from the source: parsed and converted rows, headers, the picked JSON
// value and the XML cache. The raw text and the import settings stay, and callers put in a new
// text themselves. The plan goes back to Source, so a newly read source wins over an earlier
// emptyDatabase or chartsDatabase.
void CDatabaseConverter::resetSource()
{
    m_plan = Plan::Source;
    m_isFolder = false;
    m_folderRoot.clear();
    m_folderFiles.clear();
    m_rows.clear();
    m_rowsValid = false;
    m_rowsComplete = false;
    m_converted = false;
    m_convertedKeyValue = false;
    m_convertedHeaders.clear();
    m_headersValid = false;
    m_headers.clear();
    m_headersRecord.clear();
    m_json = QJsonValue(QJsonValue::Undefined);
    m_xmlValid = false;
}

bool CDatabaseConverter::readData(const QByteArray& bytes, const QString& fileName, bool spreadsheet, QString* error)
{
    return readText(decodeText(bytes), fileName, spreadsheet, error);
}

// Settles the kind first and takes the text over only then, so the members change once: either to
// the new source or, on refusal, to none. The reason is written through error without a check, so
// it must not be null.
bool CDatabaseConverter::readText(const QString& text, const QString& fileName, bool spreadsheet, QString* error)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const bool htmlSuffix = suffix == QLatin1String("htm") || suffix == QLatin1String("html");
    // A view: a large CSV file is not copied only to look at its first character.
    const QStringView trimmed = QStringView(text).trimmed();
    // A refused source leaves nothing to import, not the source read before it.
    auto refuse = [this, error](const QString& message) {
        *error = message;
        resetSource();
        m_rawData.clear();
        m_sourceType = SourceNone;
        return false;
    };
    if (trimmed.isEmpty())
        return refuse(tr("The source is empty."));
    // XML or JSON by the author's choice, the file's name or an XML declaration must be that or
    // nothing; other text is XML or JSON when it reads as such, else delimited text.
    int expected = m_expectedType != SourceNone ? m_expectedType : kindOfName(suffix);
    if (expected == SourceNone && trimmed.startsWith(QLatin1String("<?xml")))
        expected = SourceXml;
    int kind = SourceCsv;
    QVector<QStringList> htmlRows;
    bool html = htmlSuffix;
    QString reason;
    if (!html && expected == SourceJson) {
        if (!CSourceCheck::json(trimmed.toString(), nullptr, &reason))
            return refuse(reason);
        kind = SourceJson;
    } else if (!html && (expected == SourceXml || trimmed.startsWith(QLatin1Char('<')))) {
        // A web page (also a well-formed one) is read for its table, never as XML records.
        if (looksLikeHtml(text))
            html = true;
        else if (CSourceCheck::xml(text, &reason))
            kind = SourceXml;
        else if (expected == SourceXml)
            return refuse(reason);
    } else if (!html && (trimmed.startsWith(QLatin1Char('{')) || trimmed.startsWith(QLatin1Char('[')))) {
        // Failure is no refusal here: a delimited line such as [1];[2] also starts with a bracket,
        // and the text then stays CSV.
        if (CSourceCheck::json(trimmed.toString(), nullptr, nullptr))
            kind = SourceJson;
    }
    if (html) {
        htmlRows = CHtmlTable::firstTable(text);
        if (htmlRows.isEmpty()) {
            // refuse fills *error, which the signal below passes on.
            refuse(tr("\"%1\" holds no table; export the spreadsheet as a web page (*.htm) first.")
                       .arg(QFileInfo(fileName).fileName()));
            if (spreadsheet)
                emit fileItIsNotExcel(QFileInfo(fileName).fileName(), *error);
            return false;
        }
    }

    resetSource();
    m_text.clear();
    m_rawData = text;
    m_sourceType = kind;
    if (kind == SourceJson)
        m_defaultJson = text;
    // The rows of a web table are final: m_converted makes csvRows return them as they are instead
    // of parsing the page text in m_rawData as CSV.
    if (html) {
        m_rows = htmlRows;
        m_converted = true;
        m_sourceType = SourceCsv;
    }
    return true;
}

// A file that is missing, too large or unreadable leaves the source read before it in place, while
// text that readText refuses removes it. An empty path fails without a new message.
bool CDatabaseConverter::openFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_text = tr("\"%1\" is not a readable file.").arg(path);
        return false;
    }
    if (info.size() > MaximumSourceSize) {
        m_text = tr("\"%1\" is larger than the limit of %2 bytes.").arg(path).arg(MaximumSourceSize);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_text = tr("Cannot read \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    QString error;
    QString text;
    bool read = false;
    if (readUtf8File(file, MaximumSourceSize, &text)) {
        read = readText(text, path, true, &error);
    } else {
        // The slice reader gave up part way, so the text and the file position start over for
        // decodeText, which knows more encodings.
        text.clear();
        file.seek(0);
        // Reading one byte more than the limit is enough to tell that the file is too large,
        // without loading the rest.
        const QByteArray bytes = file.read(MaximumSourceSize + 1);
        if (bytes.size() > MaximumSourceSize) {
            m_text = tr("\"%1\" is larger than the limit of %2 bytes.").arg(path).arg(MaximumSourceSize);
            return false;
        }
        read = readData(bytes, path, true, &error);
    }
    if (!read) {
        m_text = error;
        return false;
    }
    return true;
}

// True tells no more than that the fetch has started; the outcome comes with fileDownloaded or
// fileNetworkError. The name has to be set before start, because the finished handler reads it.
bool CDatabaseConverter::downloadFile(const QString& url)
{
    const QUrl address = CDataFetcher::fromUserText(url);
    QString error;
    if (!CDataFetcher::isUsable(address, &error)) {
        m_text = error;
        return false;
    }
    m_fetcher->setProperty("fileName", address.isLocalFile() ? address.toLocalFile() : address.path());
    return m_fetcher->start(address);
}

bool CDatabaseConverter::openFolder(const CDatabaseInfo& info)
{
    const QFileInfo root(info.sourcePath);
    if (info.sourcePath.isEmpty() || !root.isDir()) {
        m_text = tr("\"%1\" is not a folder.").arg(info.sourcePath);
        return false;
    }
    const QDir dir(root.absoluteFilePath());
    QDirIterator it(dir.absolutePath(), QDir::Files | QDir::NoSymLinks | QDir::Readable,
                    info.recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    QStringList files;
    while (it.hasNext()) {
        // The cap applies before the sort, so in a larger folder the files kept are the first ones
        // the iterator meets, not the first by name.
        if (files.size() >= MaximumFolderEntries) {
            qWarning() << "CDatabaseConverter: the folder listing stops at" << MaximumFolderEntries << "files";
            break;
        }
        files.append(dir.relativeFilePath(it.next()));
    }
    files.sort();
    resetSource();
    m_text.clear();
    m_folderRoot = dir.absolutePath();
    m_folderFiles = files;
    // The listing doubles as the raw text, one relative path a line, while SourceTable is what
    // sends buildTable to folderTable.
    m_rawData = files.join(QLatin1Char('\n'));
    m_isFolder = true;
    m_sourceType = SourceTable;
    return true;
}

// getImages goes by this flag, but buildTable also accepts SourceTable: clearing the flag after
// openFolder hides the images and still builds the folder table. Setting it with no folder opened
// makes buildTable fail with a message.
void CDatabaseConverter::setIsFolder(bool isFolder) { m_isFolder = isFolder; }

// ---- JSON ---------------------------------------------------------------------------------

bool CDatabaseConverter::convertJsonKeyValue(bool apply)
{
    QJsonDocument document;
    if (!CSourceCheck::json(m_rawData, &document, &m_text))
        return false;
    bool found = false;
    const QJsonValue value = CJsonTable::element(rootValue(document), m_jsonElement, &found);
    // A path that leads nowhere counts as no key-value source. With apply false this is a mere
    // question, and m_keyValue keeps its value, as it does when the JSON cannot be parsed.
    const bool keyValue = found && CJsonTable::isKeyValue(value);
    if (apply)
        m_keyValue = keyValue;
    return keyValue;
}

void CDatabaseConverter::setKeyValuePair(bool keyValue) { m_keyValue = keyValue; }

void CDatabaseConverter::setFieldNames(bool firstLine) { m_firstLineFieldNames = firstLine; }

void CDatabaseConverter::setJsonElement(const QString& path) { m_jsonElement = path; }

void CDatabaseConverter::updateJson()
{
    // Undefined is the sign of failure that buildTable tests, so it is set before the early
    // returns; m_text then holds the reason.
    m_json = QJsonValue(QJsonValue::Undefined);
    QJsonDocument document;
    if (!CSourceCheck::json(m_rawData, &document, &m_text))
        return;
    bool found = false;
    const QJsonValue value = CJsonTable::element(rootValue(document), m_jsonElement, &found);
    if (!found) {
        m_text = tr("The JSON has no element \"%1\".").arg(m_jsonElement);
        return;
    }
    m_json = value;
}

// Replaces m_rows with rows made from the JSON and marks the source as CSV, while m_rawData keeps
// the JSON text. A value picked earlier is reused, so a new path from setJsonElement counts here
// only after updateJson. returnDefaultJson undoes the conversion.
void CDatabaseConverter::convertToCsv()
{
    if (m_json.isUndefined())
        updateJson();
    m_convertedHeaders.clear();
    if (m_keyValue) {
        m_rows = CJsonTable::keyValueRows(m_json, &m_convertedHeaders);
        m_convertedKeyValue = true;
    } else {
        m_rows = CJsonTable::records(m_json);
        m_convertedKeyValue = false;
    }
    m_converted = true;
    // m_rows no longer comes from parsing m_rawData, so the parse cache must not vouch for it.
    m_rowsValid = false;
    m_sourceType = SourceCsv;
}

// Converted rows lose their first entry, delimited text everything up to its first line feed. The
// two lines a;b and 1;2 become 1;2, and text without a line feed becomes empty.
void CDatabaseConverter::removeFirstLine()
{
    if (m_converted) {
        if (!m_rows.isEmpty())
            m_rows.removeFirst();
        return;
    }
    const int end = m_rawData.indexOf(QLatin1Char('\n'));
    m_rawData = end < 0 ? QString() : m_rawData.mid(end + 1);
}

void CDatabaseConverter::returnDefaultJson()
{
    if (m_defaultJson.isEmpty())
        return;
    // The reset has to drop the converted rows, which csvRows would otherwise go on returning.
    resetSource();
    m_rawData = m_defaultJson;
    m_sourceType = SourceJson;
}

void CDatabaseConverter::setDataFromString(const QString& text)
{
    QString error;
    // Refused text is put back into m_rawData after readText has emptied it, but SourceNone makes
    // buildTable report that there is nothing to import.
    if (!readData(text.toUtf8(), QString(), false, &error)) {
        m_text = error;
        resetSource();
        m_rawData = text;
        m_sourceType = SourceNone;
    }
}

// ---- CSV ----------------------------------------------------------------------------------

void CDatabaseConverter::setCsvDelimiter(const QString& delimiter) { m_delimiter = delimiter; }

void CDatabaseConverter::setCsvTextQualifer(const QString& qualifier) { m_qualifier = qualifier; }

// Gives at least the asked number of records if the text has them; a negative number means the
// whole text. The reference points to m_rows, which a later call may parse anew, so don't hold it
// across calls.
const QVector<QStringList>& CDatabaseConverter::csvRows(int records)
{
    if (m_converted)
        return m_rows;
    // The source is usually the very text parsed before: checking that costs nothing, comparing it all
    // would cost as much as a preview of a large file.
    const bool sameSource = m_rowsValid && (m_rowsSource.isSharedWith(m_rawData) || m_rowsSource == m_rawData)
                            && m_rowsDelimiter == m_delimiter && m_rowsQualifier == m_qualifier;
    if (sameSource && (m_rowsComplete || (records >= 0 && m_rows.size() >= records)))
        return m_rows;
    // A preview asks row by row: read a little ahead so that its rows come from one parse.
    const int limit = records < 0 ? -1 : qMax(records, qMax(24, sameSource ? m_rows.size() * 2 : 0));
    // The first request for one record parses 24. A request for 25 then parses max(25, 48) = 48,
    // and one for 49 parses 96. Each parse starts at the beginning of the text, and doubling keeps
    // their number low.
    m_rows = CCsvParser::parse(m_rawData, m_delimiter, m_qualifier, limit);
    // Fewer rows than the limit prove that the end was reached. A text of exactly 24 rows still
    // counts as incomplete after the first parse, until a larger request settles it.
    m_rowsComplete = limit < 0 || m_rows.size() < limit;
    m_rowsSource = m_rawData;
    m_rowsDelimiter = m_delimiter;
    m_rowsQualifier = m_qualifier;
    m_rowsValid = true;
    return m_rows;
}

QStringList CDatabaseConverter::csvHeaders()
{
    QStringList names;
    // Key-value rows carry no header row: the names come from the conversion and are padded with
    // empty ones up to the widest row.
    if (m_converted && m_convertedKeyValue) {
        const QVector<QStringList>& rows = csvRows();
        int width = m_convertedHeaders.size();
        for (const QStringList& row : rows)
            width = qMax(width, row.size());
        names = m_convertedHeaders;
        while (names.size() < width)
            names.append(QString());
        return CFieldNames::unique(names);
    }
    // The first record sets the width even when it holds no names; its columns then go to
    // CFieldNames::unique as empty names. Longer records further down do not widen the table.
    const QStringList first = csvRows(1).value(0);
    // Asked for again and again by a preview and a build: a wide header is made unique once.
    if (m_headersValid && m_headersFirstLine == m_firstLineFieldNames && m_headersRecord == first)
        return m_headers;
    if (m_firstLineFieldNames)
        names = first;
    while (names.size() < first.size())
        names.append(QString());
    m_headers = CFieldNames::unique(names);
    m_headersRecord = first;
    m_headersFirstLine = m_firstLineFieldNames;
    m_headersValid = true;
    return m_headers;
}

// Row 0 is the first record, also when it holds the field names. Beyond the last record the list
// is empty.
QStringList CDatabaseConverter::getCsvRow(int row) { return row < 0 ? QStringList() : csvRows(row + 1).value(row); }

// Gives for each shown field the source column that feeds it, or -1. With the source town, id,
// name, a shown Name is found at 2 without regard to case. A shown Code in place 1 matches nothing
// and takes column 1, so a renamed field keeps its data; in place 5 it gets -1.
QVector<int> CDatabaseConverter::columnPositions(const QStringList& shown, const QStringList& sourceNames)
{
    // The first source column of each name as written; of each name without regard to case only
    // once a shown name is not found as written.
    auto firstColumns = [&sourceNames](bool fold) {
        QHash<QString, int> columns;
        columns.reserve(sourceNames.size());
        // Going backwards makes the earliest column of a repeated name the last one inserted, and
        // insert replaces the others.
        for (int i = sourceNames.size() - 1; i >= 0; --i)
            columns.insert(fold ? sourceNames.at(i).toCaseFolded() : sourceNames.at(i), i);
        return columns;
    };
    const QHash<QString, int> exact = firstColumns(false);
    QHash<QString, int> folded;
    QVector<int> positions;
    positions.reserve(shown.size());
    for (int i = 0; i < shown.size(); ++i) {
        int found = exact.value(shown.at(i), -1);
        if (found < 0) {
            if (folded.isEmpty())
                folded = firstColumns(true);
            found = folded.value(shown.at(i).toCaseFolded(), -1);
        }
        positions.append(found >= 0 ? found : (i < sourceNames.size() ? i : -1));
    }
    return positions;
}

// With a comma as separator, 1.234,5 loses its group point and gives 1234.5; 1.500 gives 1500,
// while 1.5 is refused because one digit is no group of three. A separator other than a comma
// means a point. On failure number keeps its old value.
bool CDatabaseConverter::toNumber(const QString& value, const QString& decimalSeparator, double* number)
{
    const QChar decimal = decimalSeparator == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
    const QChar group = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString text;
    for (const QChar c : value) {
        // Spaces and apostrophes count as group marks and go wherever they stand: 1 234'567 reads
        // as 1234567.
        if (!c.isSpace() && c != QLatin1Char('\'') && c != QChar(0x202F))
            text.append(c);
    }
    if (text.isEmpty())
        return false;
    if (text.contains(group)) {
        // Groups of three digits only: "1,234,567.5" with '.', "1.234,5" with ','.
        const QString pattern = QStringLiteral("^[+-]?\\d{1,3}(%1\\d{3})+(%2\\d*)?$")
                                    .arg(QRegularExpression::escape(group), QRegularExpression::escape(decimal));
        if (!QRegularExpression(pattern).match(text).hasMatch())
            return false;
        text.remove(group);
    }
    text.replace(decimal, QLatin1Char('.'));
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!plain.match(text).hasMatch())
        return false;
    bool ok = false;
    const double result = QLocale::c().toDouble(text, &ok);
    if (ok && number)
        *number = result;
    return ok;
}

// True for a number that is written just as numberText would write it back. The value 1,5 passes
// in the second round: it reads as 1.5, and with the point turned into a comma it equals the value
// again. The value 007 comes back as 7, so it does not count as numeric.
bool CDatabaseConverter::isNumericType(const QString& value)
{
    for (const QString& separator : {QStringLiteral("."), QStringLiteral(",")}) {
        bool number = false;
        QString text = numberText(value, separator, &number);
        if (separator == QLatin1String(","))
            text.replace(QLatin1Char('.'), QLatin1Char(','));
        if (number && text == value)
            return true;
    }
    return false;
}

CCsvCheck::Report CDatabaseConverter::csvReport(int width)
{
    const bool firstLineNames = m_firstLineFieldNames && !m_keyValue;
    CCsvCheck::Report report = CCsvCheck::check(m_rawData, m_delimiter, m_qualifier, width, firstLineNames);
    if (m_converted) {
        // The source text is JSON or a web page: its characters are checked, its rows counted.
        const CCsvCheck::Report rows = CCsvCheck::check(csvRows(), width, m_firstLineFieldNames && !m_convertedKeyValue);
        // Read as delimited text, JSON or a web page would give meaningless counts, so these two
        // come from the rows; the other findings of the first check stay.
        report.dropped = rows.dropped;
        report.missing = rows.missing;
    }
    return report;
}

// Without a separator, or when the value is no finite number, the text comes back unchanged;
// blanks give an empty text. Otherwise the number is written anew: with a point as separator,
// 1,234.50 becomes 1234.5 and isNumber is set.
QString CDatabaseConverter::numberText(const QString& value, const QString& decimalSeparator, bool* isNumber)
{
    if (isNumber)
        *isNumber = false;
    if (decimalSeparator.isEmpty())
        return value;
    if (value.trimmed().isEmpty())
        return QString();
    double number = 0;
    if (!toNumber(value, decimalSeparator, &number) || !std::isfinite(number))
        return value;
    if (isNumber)
        *isNumber = true;
    // As the table stores a number (CCsvTableRows, cellValue): whole numbers as integers, a
    // decimal with all its digits, as a JSON source writes it.
    return CJsonTable::numberText(number);
}

// ---- XML ----------------------------------------------------------------------------------

QStringList CDatabaseConverter::getXmlTags() { return CXmlTable::tags(m_rawData); }

void CDatabaseConverter::setXmlTag(const QString& tag) { m_xmlTag = tag; }

// Parses the XML once for a given text and tag. xmlHeaders, getDataFromXmlRow and xmlTable call it
// first, because they need the rows, names and index to come from the same parse.
void CDatabaseConverter::prepareXml()
{
    if (m_xmlValid && m_xmlSource == m_rawData && m_xmlRowsTag == m_xmlTag)
        return;
    m_xmlRows = CXmlTable::rows(m_rawData, m_xmlTag);
    m_xmlRawNames.clear();
    m_xmlRawIndex.clear();
    for (const auto& row : qAsConst(m_xmlRows)) {
        for (const auto& field : row) {
            // Names are numbered in the order they are first met: a record with a and b, then one
            // with b and c, give a = 0, b = 1 and c = 2.
            if (!m_xmlRawIndex.contains(field.first)) {
                m_xmlRawIndex.insert(field.first, m_xmlRawNames.size());
                m_xmlRawNames.append(field.first);
            }
        }
    }
    // m_xmlRawIndex is later used to look into m_xmlNames, so both name lists must have the same
    // length and order.
    m_xmlNames = CFieldNames::unique(m_xmlRawNames);
    m_xmlSource = m_rawData;
    m_xmlRowsTag = m_xmlTag;
    m_xmlValid = true;
}

QStringList CDatabaseConverter::xmlHeaders()
{
    prepareXml();
    return m_xmlNames;
}

QMap<QString, QString> CDatabaseConverter::getDataFromXmlRow(int row)
{
    prepareXml();
    QMap<QString, QString> values;
    if (row < 0 || row >= m_xmlRows.size())
        return values;
    // Fields the record lacks are missing from the map, and a name that occurs twice in a record
    // keeps its last value.
    for (const auto& field : m_xmlRows.at(row))
        values.insert(m_xmlNames.at(m_xmlRawIndex.value(field.first)), field.second);
    return values;
}

// ---- Building -----------------------------------------------------------------------------

void CDatabaseConverter::emptyDatabase(int rows, int columns, const QStringList& names)
{
    // The plan holds until resetSource runs, and the source read before stays as it is. Names are
    // padded up to columns but not cut when there are more, and a negative row count becomes 0.
    m_plan = Plan::Empty;
    m_emptyRows = qMax(0, rows);
    m_emptyNames = names;
    while (m_emptyNames.size() < columns)
        m_emptyNames.append(QString());
}

void CDatabaseConverter::chartsDatabase() { m_plan = Plan::Charts; }

QStringList CDatabaseConverter::getImages()
{
    QStringList images;
    if (!m_isFolder || m_folderRoot.isEmpty())
        return images;
    const QDir root(m_folderRoot);
    for (const QString& file : qAsConst(m_folderFiles)) {
        const QString path = root.absoluteFilePath(file);
        if (CDataType::type(path).testFlag(CDataType::Image))
            images.append(path);
    }
    return images;
}

// The keys must be absolute file paths, as getImages gives them, because folderTable looks an
// image up by the absolute path of its file.
void CDatabaseConverter::setImages(const QMap<QString, QString>& images) { m_images = images; }

QStringList CDatabaseConverter::getSavedImages() { return m_savedImages; }

QVariant CDatabaseConverter::cellValue(const QString& text, bool numeric) const
{
    if (!numeric)
        return text;
    if (text.trimmed().isEmpty())
        return QVariant(); // a missing number
    double number = 0;
    if (!m_decimalSeparator.isEmpty() && toNumber(text, m_decimalSeparator, &number)) {
        // Below this bound a double holds whole numbers exactly, so the cast loses nothing. With a
        // point as separator, 1,234 is stored as the integer 1234 and 12.5 as a real; text that is
        // no number is kept as text.
        if (qAbs(number) < 9007199254740992.0 && number == std::trunc(number))
            return static_cast<qint64>(number);
        return number;
    }
    return text;
}

bool CDatabaseConverter::csvTable(Table* table, QString* error)
{
    const QStringList sourceNames = csvHeaders();
    // Chosen field names set the columns and their order; columnPositions ties them back to the
    // source columns.
    const QStringList shown = m_fieldNames.isEmpty() ? sourceNames : m_fieldNames;
    // Refused before anything is worked out for each of the fields.
    if (!CDataTableWriter::fieldsFit(shown.size(), error))
        return false;
    CCsvTableRows::Layout layout;
    layout.positions = columnPositions(shown, sourceNames);
    layout.decimalSeparator = m_decimalSeparator;
    layout.width = sourceNames.size();
    table->fields = CFieldNames::unique(shown);
    // Without a decimal separator values stay as written: a NUMERIC column would turn "007" into 7.
    const bool numbers = !m_decimalSeparator.isEmpty();
    const QSet<QString> numericFields(m_numericFields.cbegin(), m_numericFields.cend());
    for (int i = 0; i < shown.size(); ++i) {
        // A field counts as numeric when it is listed under its shown name or under the name
        // CFieldNames::unique gave it.
        layout.numeric.append(numbers
                              && (numericFields.contains(shown.at(i)) || numericFields.contains(table->fields.at(i))));
        if (layout.numeric.last())
            table->numeric.append(table->fields.at(i));
    }
    // Parsed rows stand for a converted source; text is read record by record while it is written.
    if (m_converted)
        table->csv = std::make_shared<CCsvTableRows>(csvRows(), layout);
    else
        table->csv = std::make_shared<CCsvTableRows>(m_rawData, m_delimiter, m_qualifier, layout);
    // The record that gave the field names must not come up again as data. Key-value rows hold no
    // such record, so skipping one there would lose the first pair.
    table->csv->skip(m_firstLineFieldNames && !(m_converted && m_convertedKeyValue) ? 1 : 0);
    return true;
}

void CDatabaseConverter::xmlTable(Table* table)
{
    prepareXml();
    table->fields = m_xmlNames;
    QVector<bool> numeric;
    const QSet<QString> numericFields(m_numericFields.cbegin(), m_numericFields.cend());
    for (int i = 0; i < m_xmlNames.size(); ++i) {
        numeric.append(!m_decimalSeparator.isEmpty() && numericFields.contains(m_xmlNames.at(i)));
        if (numeric.last())
            table->numeric.append(m_xmlNames.at(i));
    }
    for (const auto& row : qAsConst(m_xmlRows)) {
        QVariantList values;
        // Filled with nulls first, so that fields the record lacks become NULL and values[i] below
        // is a valid index.
        for (int i = 0; i < m_xmlNames.size(); ++i)
            values.append(QVariant());
        for (const auto& field : row) {
            const int i = m_xmlRawIndex.value(field.first);
            values[i] = cellValue(field.second, numeric.at(i));
        }
        table->rows.append(values);
    }
}

void CDatabaseConverter::folderTable(Table* table)
{
    table->fields = QStringList{QStringLiteral("name"), QStringLiteral("path"), QStringLiteral("suffix"),
                                QStringLiteral("size"), QStringLiteral("modified"), QStringLiteral("image")};
    table->numeric = QStringList{QStringLiteral("size")};
    // Rebuilt by each folder build: an image shared by several files is listed once, in the order
    // of first use.
    m_savedImages.clear();
    QSet<QString> saved;
    const QDir root(m_folderRoot);
    for (const QString& file : qAsConst(m_folderFiles)) {
        const QFileInfo info(root.absoluteFilePath(file));
        const QString image = m_images.value(info.absoluteFilePath());
        if (!image.isEmpty() && !saved.contains(image)) {
            saved.insert(image);
            m_savedImages.append(image);
        }
        // The path is stored relative to the folder, and the time in UTC, so that it does not
        // depend on the local time zone.
        table->rows.append(QVariantList{info.fileName(), file, info.suffix(), info.size(),
                                        info.lastModified().toUTC().toString(Qt::ISODate), image});
    }
}

// Fills the table for the first case that applies, in the order plan, folder, kind of source; a
// plan thus wins over a source read before it. Reasons are written through error without a check,
// so it must not be null.
bool CDatabaseConverter::buildTable(Table* table, QString* error)
{
    *table = Table();
    if (m_plan == Plan::Empty) {
        table->fields = CFieldNames::unique(m_emptyNames);
        // An empty list sets no field, so the row is written with its _id and NULL in the other
        // columns.
        for (int i = 0; i < m_emptyRows; ++i)
            table->rows.append(QVariantList());
        return true;
    }
    if (m_plan == Plan::Charts) {
        table->fields = QStringList{QStringLiteral("series"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                                    QStringLiteral("Q3"), QStringLiteral("Q4")};
        table->numeric = table->fields.mid(1);
        const int values[3][4] = {{4, 7, 5, 9}, {3, 5, 8, 6}, {6, 2, 4, 7}};
        for (int series = 0; series < 3; ++series) {
            QVariantList row{tr("Series %1").arg(series + 1)};
            for (int value : values[series])
                row.append(value);
            table->rows.append(row);
        }
        return true;
    }
    if (m_isFolder || m_sourceType == SourceTable) {
        if (m_folderRoot.isEmpty()) {
            *error = tr("No folder was chosen.");
            return false;
        }
        folderTable(table);
        return true;
    }
    switch (m_sourceType) {
    case SourceJson:
        // The value is picked afresh, so the current path counts. convertToCsv then marks the
        // source as CSV: a second build goes straight to csvTable with the same rows, and a later
        // change of path or key-value mode needs a new conversion first.
        updateJson();
        if (m_json.isUndefined()) {
            *error = m_text;
            return false;
        }
        convertToCsv();
        return csvTable(table, error);
    case SourceCsv:
        return csvTable(table, error);
    case SourceXml:
        xmlTable(table);
        return true;
    default:
        *error = tr("There is nothing to import.");
        return false;
    }
}

bool CDatabaseConverter::writeTable(Table& table,
                                    const std::function<bool(const CDataTableWriter::RowSource&)>& write)
{
    if (!table.csv)
        return write(CDataTableWriter::listRows(table.rows));
    // The shared pointer makes the callback copyable, as std::function requires, and copies go on
    // from the same place in the source.
    const std::shared_ptr<CCsvTableRows> csv = table.csv;
    const bool written = write([csv](CDataRow& row) { return csv->next(row); });
    // Records are read while write pulls them, so the count is complete only now.
    if (csv->dropped() > 0)
        qWarning().noquote() << QStringLiteral("CDatabaseConverter: %1 values beyond the %2 fields were dropped")
                                    .arg(csv->dropped())
                                    .arg(csv->width());
    return written;
}

bool CDatabaseConverter::fillDatabase()
{
    // Renewed before outputPath is asked, so that the path written here and the one a caller gets
    // afterwards agree.
    m_outputFileName = newOutputName();
    Table table;
    QString error;
    const QString path = outputPath();
    // buildTable has to succeed before the lambda runs, which reads the fields and numeric names
    // it filled in.
    if (!buildTable(&table, &error) || !writeTable(table, [&](const CDataTableWriter::RowSource& rows) {
            return CDataTableWriter::writeFileRows(path, table.fields, table.numeric, rows, &error);
        })) {
        m_text = error;
        qWarning() << "CDatabaseConverter: cannot write the database:" << error;
        return false;
    }
    return true;
}

// Folder and name are joined without a separator, so tempPath has to end with one.
QString CDatabaseConverter::outputPath() const { return CAppPaths::tempPath() + m_outputFileName; }

// Puts the table into an open database. buildTable and the writer need somewhere to put their
// message, and error may be null, hence the local reason.
bool CDatabaseConverter::writeInto(QSqlDatabase& db, QString* error)
{
    Table table;
    QString reason;
    if (!buildTable(&table, &reason) || !writeTable(table, [&](const CDataTableWriter::RowSource& rows) {
            return CDataTableWriter::writeRows(db, table.fields, table.numeric, rows, &reason);
        })) {
        m_text = reason;
        if (error)
            *error = reason;
        return false;
    }
    return true;
}

// Leaves an empty data table with the given columns, declared TEXT; the rows it held are gone. The
// last argument is not used.
bool CDatabaseConverter::reCreateDataTable(const QString& db, const QStringList& columns, const QStringList&)
{
    QSqlDatabase database = CSqlActionsProcessor::instance()->getDatabase(db);
    if (!database.isOpen()) {
        m_text = tr("The database \"%1\" cannot be opened.").arg(db);
        return false;
    }
    QString error;
    if (!CDataTableWriter::write(database, CFieldNames::unique(columns), QStringList(), {}, &error)) {
        m_text = error;
        qWarning() << "CDatabaseConverter: cannot make the table again:" << error;
        return false;
    }
    // Announced after the commit, so that a reader that reloads on it finds the new table.
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(db), QStringLiteral("data"));
    return true;
}

// Fetches the source again and replaces the table. The database is not touched before the write at
// the end, so a failed download or parse keeps the old rows. The fetch hands its bytes back
// directly, not through the signals that downloadFile relies on.
bool CDatabaseConverter::updateDatabase(const CDatabaseInfo& info, QString* error)
{
    auto fail = [this, error](const QString& text) {
        m_text = text;
        if (error)
            *error = text;
        qWarning() << "CDatabaseConverter: the database was not updated:" << text;
        return false;
    };
    if (info.sourceUrl.trimmed().isEmpty())
        return fail(tr("The database \"%1\" has no source address.").arg(info.cachedFile));
    const QUrl url = CDataFetcher::fromUserText(info.sourceUrl);
    QString reason;
    const QByteArray data = CDataFetcher::fetch(url, &reason, m_fetcher->maximumSize(), m_fetcher->transferTimeout(),
                                                m_fetcher->totalTimeout());
    // Success is told by the empty reason, not by the data; empty data goes on and is refused by
    // readText.
    if (!reason.isEmpty())
        return fail(reason);
    if (!readData(data, url.isLocalFile() ? url.toLocalFile() : url.path(), false, &reason))
        return fail(reason);

    // The settings the import wizard stored with the record.
    m_keyValue = info.keyValuePair;
    m_firstLineFieldNames = info.fieldNamesOnFirstLine;
    m_jsonElement = info.jsonRootElement;
    m_xmlTag = info.xmlTag;
    m_decimalSeparator = info.decimalSeparator;
    m_numericFields = info.numericFields.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A record without a delimiter or qualifier keeps the one set at the moment.
    if (!info.csvDelimiter.isEmpty())
        m_delimiter = info.csvDelimiter;
    if (!info.csvTextQualifier.isEmpty())
        m_qualifier = info.csvTextQualifier;
    if (m_sourceType == SourceJson) {
        updateJson();
        if (m_json.isUndefined())
            return fail(m_text);
        // Converted here and not left to buildTable, which would convert again and bring back the
        // row removed below. The source now counts as CSV, so buildTable takes these rows as they
        // are.
        convertToCsv();
        if (!m_keyValue && !m_firstLineFieldNames)
            removeFirstLine();
    }

    QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(info.cachedFile);
    if (!db.isOpen())
        return fail(tr("The database \"%1\" cannot be opened.").arg(info.cachedFile));
    if (!writeInto(db, &reason))
        return fail(reason);
    CSqlUpdateInformator::instance()->setTableChanged(CSqlActionsProcessor::connectionName(info.cachedFile),
                                                      QStringLiteral("data"));
    if (error)
        error->clear();
    return true;
}
