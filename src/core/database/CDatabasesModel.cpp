/*
 * Serves a project's database records to views as a flat table and carries out the changes made to
 * them. A change passes its checks first, then aboutToChange() offers the old records to a
 * recording play journal, and only then is m_records altered between the matching model signals.
 * The cached file is the key of a record: lookups, the duplicate check and the row-count cache all
 * use it. Row counts are read when column 9 is first asked for, kept in m_rowCounts, and dropped
 * when CSqlUpdateInformator reports a change or the record goes.
 */
#include "CDatabasesModel.h"

#include "CPlayJournal.h"

#include "CSqlActionsProcessor.h"
#include "CSqlUpdateInformator.h"

#include <iterator>

namespace {

// The letters come in a fixed order, so a local translation database gives "LT", and one with none
// of the three flags gives an empty text.
QString flagsText(const CDatabaseInfo& info)
{
    QString text;
    if (info.local)
        text += QLatin1Char('L');
    if (info.downloadOnStartup)
        text += QLatin1Char('S');
    if (info.translation)
        text += QLatin1Char('T');
    return text;
}

} // namespace

CDatabasesModel::CDatabasesModel(QObject* parent) : QAbstractItemModel(parent)
{
    // With this model as the context object, Qt ends the connection when the model is destroyed.
    // The table name is ignored, so a change to any table of the database refreshes its count.
    connect(CSqlUpdateInformator::instance(), &CSqlUpdateInformator::tableChanged, this,
            [this](const QString& databaseName, const QString&) { tableChanged(databaseName); });
}

// Must run before m_records is touched, because the inner function captures the list as the state
// to return to. That copy is cheap, as QList shares its data until one side changes. The QPointer
// turns putting back into a no-op once the model is gone. Without a recording journal nothing is
// kept.
void CDatabasesModel::aboutToChange()
{
    if (CPlayJournal* journal = CPlayJournal::recording()) {
        journal->note(this, 0, [this] {
            QPointer<CDatabasesModel> self(this);
            return [self, records = m_records] {
                if (self)
                    self->setDatabases(records);
            };
        });
    }
}

void CDatabasesModel::setDatabases(const QList<CDatabaseInfo>& records)
{
    aboutToChange();
    beginResetModel();
    m_records = records;
    // Counts belong to the old list; the new records have theirs read again on demand.
    m_rowCounts.clear();
    endResetModel();
}

// Passing the size as the row makes insertItem() append, and its checks decide the result.
bool CDatabasesModel::registerDatabase(const CDatabaseInfo& info, CBase*)
{
    return insertItem(m_records.size(), info);
}

// Keeps each inserted cached file non-empty and unlisted, since lookups by file could not tell two
// such rows apart. The refusal comes before aboutToChange(), so a rejected record leaves no
// journal entry.
bool CDatabasesModel::insertItem(int row, const CDatabaseInfo& info)
{
    if (info.cachedFile.isEmpty() || databaseInfoIndex(info.cachedFile) >= 0)
        return false;
    // With 3 records, row 10 becomes 3 (append) and row -2 becomes 0.
    const int at = qBound(0, row, m_records.size());
    aboutToChange();
    beginInsertRows(QModelIndex(), at, at);
    m_records.insert(at, info);
    endInsertRows();
    return true;
}

// Refuses the whole request when any part of the range lies outside the list, instead of removing
// what fits.
bool CDatabasesModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_records.size())
        return false;
    aboutToChange();
    // The last argument is inclusive: row 1 with count 2 announces rows 1 to 2. The loop then
    // takes at the same position each time, because the later records move up; from A, B, C, D it
    // takes B and then C. Each cached count goes with its record, so a file listed again later is
    // counted afresh.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_rowCounts.remove(m_records.takeAt(row).cachedFile);
    endRemoveRows();
    return true;
}

// True means that the row exists and now has this name, even if it had it before. An equal name
// causes neither a journal entry nor a signal. The flag and hash setters below follow the same
// pattern.
bool CDatabasesModel::setName(int row, const QString& name)
{
    if (row < 0 || row >= m_records.size())
        return false;
    if (m_records.at(row).name != name) {
        aboutToChange();
        m_records[row].name = name;
        rowChanged(row);
    }
    return true;
}

bool CDatabasesModel::setDownloadOnStartup(int row, bool value)
{
    if (row < 0 || row >= m_records.size())
        return false;
    if (m_records.at(row).downloadOnStartup != value) {
        aboutToChange();
        m_records[row].downloadOnStartup = value;
        rowChanged(row);
    }
    return true;
}

// The value shows in two places, as "L" in the flags column and through LocalRole, which is why
// the whole row is announced.
bool CDatabasesModel::setLocal(int row, bool value)
{
    if (row < 0 || row >= m_records.size())
        return false;
    if (m_records.at(row).local != value) {
        aboutToChange();
        m_records[row].local = value;
        rowChanged(row);
    }
    return true;
}

bool CDatabasesModel::setTranslation(int row, bool value)
{
    if (row < 0 || row >= m_records.size())
        return false;
    if (m_records.at(row).translation != value) {
        aboutToChange();
        m_records[row].translation = value;
        rowChanged(row);
    }
    return true;
}

// No column or role of data() gives the hash out; the signal still tells listeners that the record
// changed.
bool CDatabasesModel::setHash(int row, const QString& hash)
{
    if (row < 0 || row >= m_records.size())
        return false;
    if (m_records.at(row).hash != hash) {
        aboutToChange();
        m_records[row].hash = hash;
        rowChanged(row);
    }
    return true;
}

// Gives a copy, so altering the result does not alter the model; changes have to go through the
// setters.
CDatabaseInfo CDatabasesModel::getDatabaseInfo(const QString& cachedFile) const
{
    const int row = databaseInfoIndex(cachedFile);
    return row < 0 ? CDatabaseInfo() : m_records.at(row);
}

// Compares exactly, with regard to case, and returns the first match. An empty file is refused up
// front, so a record without a file is not found by it.
int CDatabasesModel::databaseInfoIndex(const QString& cachedFile) const
{
    if (cachedFile.isEmpty())
        return -1;
    for (int i = 0; i < m_records.size(); ++i) {
        if (m_records.at(i).cachedFile == cachedFile)
            return i;
    }
    return -1;
}

void CDatabasesModel::forgetRowCounts()
{
    m_rowCounts.clear();
    // An empty list has no last row to build the range from, so nothing is announced then.
    if (!m_records.isEmpty())
        emit dataChanged(index(0, ColumnRows), index(m_records.size() - 1, ColumnRows));
}

// Names no roles, which Qt takes as all of them; the custom roles are therefore refreshed along
// with the texts.
void CDatabasesModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// The signal carries a connection name, not a file, so each record's file is converted before
// comparing. The loop goes on after a match, so every row with that connection is refreshed. The
// records themselves stay as they are, hence no call of aboutToChange().
void CDatabasesModel::tableChanged(const QString& databaseName)
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (CSqlActionsProcessor::connectionName(m_records.at(i).cachedFile) == databaseName) {
            m_rowCounts.remove(m_records.at(i).cachedFile);
            emit dataChanged(index(i, ColumnRows), index(i, ColumnRows));
        }
    }
}

// Row and column identify a cell completely, so the index carries no internal pointer. A valid
// parent yields no index, which keeps the table flat together with parent() and the counts below.
QModelIndex CDatabasesModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || row < 0 || row >= m_records.size() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CDatabasesModel::parent(const QModelIndex&) const { return QModelIndex(); }

int CDatabasesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_records.size(); }

int CDatabasesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant CDatabasesModel::displayValue(const CDatabaseInfo& info, int column) const
{
    switch (column) {
    case ColumnName:
        return info.name;
    case ColumnCachedFile:
        return info.cachedFile;
    case ColumnSourcePath:
        return info.sourcePath;
    case ColumnSource:
        // A URL wins over a folder, and a folder over the plain "Local file" text.
        if (!info.sourceUrl.isEmpty())
            return info.sourceUrl;
        if (info.sourceIsFolder)
            return tr("Folder: %1").arg(info.sourcePath);
        return tr("Local file");
    case ColumnRecursive:
        return info.recursive;
    case ColumnWriteBack:
        return info.writeBack;
    case ColumnKeyValue:
        return info.keyValuePair;
    case ColumnSavedImages:
        return info.savedImages;
    case ColumnXmlTag:
        return info.xmlTag;
    // A miss asks the database once and stores the answer, a negative one too, so an unreadable
    // file is not queried on every repaint. A negative count shows as an empty cell. Storing from
    // this const method works because m_rowCounts is mutable.
    case ColumnRows: {
        auto found = m_rowCounts.constFind(info.cachedFile);
        if (found == m_rowCounts.constEnd())
            found = m_rowCounts.insert(info.cachedFile, CSqlActionsProcessor::instance()->rowCount(info.cachedFile));
        return found.value() < 0 ? QVariant() : QVariant(found.value());
    }
    case ColumnDelimiter:
        return info.csvDelimiter;
    case ColumnJsonRoot:
        return info.jsonRootElement;
    case ColumnQualifier:
        return info.csvTextQualifier;
    case ColumnFlags:
        return flagsText(info);
    case ColumnDecimalSeparator:
        return info.decimalSeparator;
    case ColumnNumericFields:
        return info.numericFields;
    case ColumnFieldNamesOnFirstLine:
        return info.fieldNamesOnFirstLine;
    default:
        return QVariant();
    }
}

QVariant CDatabasesModel::data(const QModelIndex& index, int role) const
{
    // The row check covers an index kept from before rows were removed.
    if (!index.isValid() || index.model() != this || index.row() >= m_records.size())
        return QVariant();
    const CDatabaseInfo& info = m_records.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    // Sharing the display value lets an editor open with the current name in it.
    case Qt::EditRole:
        return displayValue(info, index.column());
    case CachedFileRole:
        return info.cachedFile;
    case SourceFolderRole:
        return info.sourceIsFolder ? info.sourcePath : QString();
    case LocalRole:
        return info.local;
    case DownloadOnStartupRole:
        return info.downloadOnStartup;
    case SourceUrlRole:
        return info.sourceUrl;
    case TranslationRole:
        return info.translation;
    default:
        return QVariant();
    }
}

bool CDatabasesModel::setData(const QModelIndex&, const QVariant&, int) { return false; }

Qt::ItemFlags CDatabasesModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == ColumnName)
        result |= Qt::ItemIsEditable;
    return result;
}

// For id 7, title "News" and NameCsv the result is "7.News-CSV" where the source word is
// untranslated. The table holds only the marked literals; tr() runs on each call and so uses the
// language in force at that time.
QString CDatabasesModel::newName(unsigned id, const QString& title, NameSource source)
{
    // In the order of NameSource; the English words are the ones names always had.
    static const struct
    {
        const char* source;
        const char* comment;
    } words[] = {
        QT_TRANSLATE_NOOP3("CDatabasesModel", "Sample", "ends a new database's name: sample rows"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "Empty", "ends a new database's name: no rows"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "Excel", "ends a new database's name: rows from Excel"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "JSON", "ends a new database's name: rows from JSON"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "CSV", "ends a new database's name: rows from CSV"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "XML", "ends a new database's name: rows from XML"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "Folder", "ends a new database's name: the files of a folder"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "GoogleSheets", "ends a new database's name: rows from Google Sheets"),
        QT_TRANSLATE_NOOP3("CDatabasesModel", "FirebaseRealtimeDatabase",
                           "ends a new database's name: rows from Firebase"),
    };
    // An out-of-range source takes the nearest entry instead of reading past the table.
    const auto& word = words[qBound(0, int(source), int(std::size(words)) - 1)];
    // Title and word are put in by one arg() call, so a "%3" inside the title stays as it is and
    // is not taken for a placeholder.
    return QStringLiteral("%1.%2-%3").arg(id).arg(title, tr(word.source, word.comment));
}

QVariant CDatabasesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class answers for the vertical header and for other roles; it numbers rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractItemModel::headerData(section, orientation, role);
    // Titles are found by position, so their order has to follow the Column enum.
    static const char* const titles[ColumnCount] = {
        QT_TR_NOOP("Name"),       QT_TR_NOOP("File"),        QT_TR_NOOP("Source path"), QT_TR_NOOP("Source"),
        QT_TR_NOOP("Recursive"),  QT_TR_NOOP("Write back"),  QT_TR_NOOP("Key-value"),   QT_TR_NOOP("Saved images"),
        QT_TR_NOOP("XML tag"),    QT_TR_NOOP("Rows"),        QT_TR_NOOP("Delimiter"),   QT_TR_NOOP("JSON root"),
        QT_TR_NOOP("Qualifier"),  QT_TR_NOOP("Flags"),       QT_TR_NOOP("Decimal separator"),
        QT_TR_NOOP("Numeric fields"), QT_TR_NOOP("Names on first line")};
    return tr(titles[section]);
}

QHash<int, QByteArray> CDatabasesModel::roleNames() const
{
    // Starting from the base names keeps Qt's own, such as "display", available beside the added
    // ones.
    QHash<int, QByteArray> names = QAbstractItemModel::roleNames();
    names.insert(CachedFileRole, "cachedFile");
    names.insert(SourceFolderRole, "sourceFolder");
    names.insert(LocalRole, "local");
    names.insert(DownloadOnStartupRole, "downloadOnStartup");
    names.insert(SourceUrlRole, "sourceUrl");
    names.insert(TranslationRole, "translation");
    return names;
}
