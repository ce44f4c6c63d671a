#pragma once

#include "CDatabaseInfo.h"
#include "CoreExport.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>

class CBase;

// The databases of one project (one model per magazine, plugged as "databasesModel"): a
// table of 17 columns, one row per database record.
//
// Columns: 0 name (editable in a view, but renaming goes through setName), 1 cached file,
// 2 source path, 3 source summary, 4 recursive, 5 write back, 6 key-value, 7 saved images,
// 8 XML tag, 9 rows in table "data", 10 delimiter, 11 JSON root, 12 qualifier, 13 flags
// ("L" local, "S" download on start-up, "T" translation), 14 decimal separator, 15 numeric
// fields, 16 field names on the first line. Roles, on every column: 258 cached file, 260
// source folder (the source path of a folder source, else empty), 261 local, 265 download
// on start-up, 266 source URL, 277 translation.
class QUILLORA_CORE_EXPORT CDatabasesModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column {
        ColumnName = 0,
        ColumnCachedFile = 1,
        ColumnSourcePath = 2,
        ColumnSource = 3,
        ColumnRecursive = 4,
        ColumnWriteBack = 5,
        ColumnKeyValue = 6,
        ColumnSavedImages = 7,
        ColumnXmlTag = 8,
        ColumnRows = 9,
        ColumnDelimiter = 10,
        ColumnJsonRoot = 11,
        ColumnQualifier = 12,
        ColumnFlags = 13,
        ColumnDecimalSeparator = 14,
        ColumnNumericFields = 15,
        ColumnFieldNamesOnFirstLine = 16,
        ColumnCount = 17
    };
    enum Role {
        CachedFileRole = 258,
        SourceFolderRole = 260,
        LocalRole = 261,
        DownloadOnStartupRole = 265,
        SourceUrlRole = 266,
        TranslationRole = 277
    };

    // Where the rows of a database the editor makes for a block came from.
    enum NameSource {
        NameSample,
        NameEmpty,
        NameExcel,
        NameJson,
        NameCsv,
        NameXml,
        NameFolder,
        NameGoogleSheets,
        NameFirebase
    };

    explicit CDatabasesModel(QObject* parent = nullptr);

    // The name such a database is listed under, "<id>.<title>-<source>", with the source in the
    // author's language. A name is only shown and may be renamed: records are found by their
    // cached file, so the names older versions stored stay as good as new ones.
    static QString newName(unsigned id, const QString& title, NameSource source);

    QList<CDatabaseInfo> databases() const { return m_records; }
    // Replaces every record (one model reset).
    void setDatabases(const QList<CDatabaseInfo>& records);

    // Appends the record; false (nothing changes) when its cached file is empty or listed.
    bool registerDatabase(const CDatabaseInfo& info, CBase* block = nullptr);
    // Puts the record at `row` (clamped to the list); false when its file is listed already.
    bool insertItem(int row, const CDatabaseInfo& info);
    bool setName(int row, const QString& name);
    bool setDownloadOnStartup(int row, bool value);
    bool setLocal(int row, bool value);
    bool setTranslation(int row, bool value);
    bool setHash(int row, const QString& hash);

    // The record of a cached file; a default record when none is listed.
    CDatabaseInfo getDatabaseInfo(const QString& cachedFile) const;
    // The 0-based row of a cached file, -1 when none is listed.
    int databaseInfoIndex(const QString& cachedFile) const;

    // Forgets the row counts shown in column 9 (their files may have changed).
    void forgetRowCounts();

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Stores nothing: a rename is an undoable command that calls setName.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

private:
    // Before the records change while the project plays: the journal keeps them to put back.
    void aboutToChange();
    QVariant displayValue(const CDatabaseInfo& info, int column) const;
    void rowChanged(int row);
    void tableChanged(const QString& databaseName);

    QList<CDatabaseInfo> m_records;
    mutable QHash<QString, int> m_rowCounts;
};
