#pragma once

#include "CEnums.h"
#include "CIntrospectionProperty.h"
#include "CScriptArgument.h"
#include "CScriptEntry.h"
#include "CScriptMethod.h"
#include "CScriptObject.h"
#include "ItemModelExtensions.h"

#include <QAbstractTableModel>
#include <QBrush>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVector>

class CBase;
class CBlock;
class CMagazine;
class CPage;
#include "CUndoCommand.h"
class QLoggingCategory;

// The rows of the "Actions" panel: every script entry that touches the current page, an object
// on it or (with the project current) the project, in 17 columns. The model never changes the
// document itself: each edit becomes one undo command that it emits, and the document's own
// signals bring the new state back.
class CScriptsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Roles {
        EditDataRole = Qt::UserRole + 1,
        BaseIdRole = Qt::UserRole + 2,
        ActionDescriptionRole = Qt::UserRole + 14,
        ArgumentSourcesRole = Qt::UserRole + 15
    };
    static constexpr int ColumnCount = 17;
    static constexpr int FirstArgumentColumn = 8;

    explicit CScriptsModel(QObject* parent = nullptr);

    // "editor.scripting.model"; debug output off once the first model is made.

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    virtual QVector<CIntrospectionProperty> getPropertiesInfo(const CScriptObjectSpec& spec) const;
    virtual QVector<CScriptMethod> getActionsInfo(const CScriptObjectSpec& spec) const;

    // Document binding and rows.
    void setMagazine(CMagazine* magazine);
    void setPage(CPage* page);
    void setNullPage();
    void reload();
    CBase* currentBase() const;
    CPage* currentPage() const;
    CMagazine* projectRoot() const;

    // Object choices.
    void updatePossibleObjectList();
    void updatePossibleObjectTree();
    QVector<CBase*> getPossibleBases() const;
    static QString getPossibleObjectListText(const CBase* base);
    QStringList possibleObjectTexts() const { return m_objectTexts; }
    QVector<uint> possibleObjectIds() const { return m_objectIds; }
    QVector<ItemModelExtensions::TreeData> objectTree() const { return m_objectTree; }
    int objectTreeRevision() const { return m_objectTreeRevision; }
    void whenContentModelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     const QVector<int>& roles);
    void updatePagesDataList();

    // Lookups.
    const CScriptEntry* entryAt(int row) const;
    CBase* getBase(uint id) const;
    CBlock* getBlockById(uint id) const;
    CBase* getBaseForScript(const CScriptEntry& entry) const;
    static CScriptObject pathToScriptObject(const QString& path);
    static CScriptObject baseToScriptObject(const CBase* base);
    CScriptMethod getEventDescriptor(const CScriptObjectSpec& spec, const QString& name) const;
    CScriptMethod getActionDescriptor(const CScriptObjectSpec& spec, const QString& name) const;

    // Highlighting.
    void setHighlightedBase(CBase* base);
    bool testHighlightNeeded(int row) const;
    void setHighlightedRows(const QVector<int>& rows);
    void setHighlightingBrush(const QBrush& brush);
    void updateHighlight(const QVector<int>& rows);
    void updateHighlight(int row);
    void ensureEntryHighlight(int row);
    QVector<int> highlightedRows() const { return m_highlightedRows; }

    // Cell texts.
    QVariant getData(int row, int column, int role) const;
    QString typeToText(CScriptEntry::Type type) const;
    int getArgumentIndex(int column) const;
    QString getArgumentsDisplayValue(const CScriptEntry& entry) const;
    QString getConditionDisplayValue(const CScriptEntry& entry) const;
    QVariant getArgumentDisplayValue(const CScriptEntry& entry, int index) const;
    QVariant getArgumentEditValue(const CScriptEntry& entry, int index) const;
    QString baseIdToText(uint id, bool inSentence) const;
    QString baseIdToTextShort(uint id) const;
    // What an argument chosen from a list (a page) shows while it holds none of the list's
    // choices: an import cleared the page it named, or it was never chosen.
    static QString unchosenArgumentText();
    // The untranslated operator text is stored; this is how it reads in the UI language.
    static QString operatorDisplayText(const QString& stored);

    // Editing.
    bool setActualData(const QModelIndex& index, const QVariant& value);
    // setData(EditDataRole) for a keystroke of a typing run (CTypingRun): the writes of one run
    // make one undo step.
    bool setTypedData(const QModelIndex& index, const QVariant& value, quint64 typingRun);
    bool setEntry(int row, const CScriptEntry& entry);
    bool removeEntries(const QVector<int>& rows);
    // Adds the entry to its owner and highlights it; its row, or -1.
    int addScriptEntry(const CScriptEntry& entry);
    // Adds the entries to their owners in one undo step; entries that are invalid or name
    // objects outside the open project are left out. False when none is left.
    bool addScriptEntries(const QVector<CScriptEntry>& entries);
    static QVariant valueToTypedValue(const QVariant& value, const QString& typeName);
    QString getArgumentType(const CScriptEntry& entry, int index) const;
    QString getArgumentValueType(const CScriptEntry& entry, int index) const;
    CScriptArgument createDefaultArgument(const CScriptEntry& entry, int index, CScriptArgument::Type type) const;

    // Choice lists and menu trees.
    static QStringList getEventTextList(const CBase* base);
    static QStringList getEventDataList(const CBase* base);
    QStringList getActionTextList(const CBase* base) const;
    QStringList getActionDataList(const CBase* base) const;
    QVariant getArgumentTextList(const CScriptEntry& entry, int index) const;
    QVariant getArgumentDataList(const CScriptEntry& entry, int index) const;
    QStringList getArgument1TextList(const CScriptEntry& entry) const;
    QStringList getArgument2TextList(const CScriptEntry& entry) const;
    QVariantList getArgument1DataList(const CScriptEntry& entry) const;
    QVariantList getArgument2DataList(const CScriptEntry& entry) const;
    bool getArgumentTextAreaRole(const CScriptEntry& entry, int index) const;
    QVector<ItemModelExtensions::TreeData> getActionTreeData(const CBase* base) const;
    QVector<ItemModelExtensions::TreeData> getPropertiesTreeData(const CBase* base) const;
    static QVector<CEnums::SubObject> getBaseSubObjects(CEnums::ObjectType type);
    static QString getSetPropertyText(const CScriptObjectSpec& spec);
    void fillObjectTree(const CBase* base);
    // Each page that shares its title with another, named with its number in the project.
    QHash<const CBase*, QString> sharedPageNames() const;

signals:
    void execCommand(CUndoCommand* command);
    void currentBaseChanged(CBase* newBase);

public slots:
    int addRow();
    int duplicateRow(int row);
    void reset();
    void setBase(CBase* newBase);
    void addAction(const CBase* source, QString eventName, const CBase* target, QString actionName,
                   QVariantList args);
    void addAction(const CBase* source, QString eventName, const CBase* target, QString actionName);
    void removeFastAction(const CBase* source, QString eventName, const CBase* target, QString actionName);

private:
    // Every entry the current object/page/project selects, in collection order.
    QVector<CScriptEntry> collectRows() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool touches(const CScriptEntry& entry, const CBase* base) const;
    CBase* context() const;
    int findEntryFromEnd(const CScriptEntry& entry) const;
    void refillObjectTree();
    void emitRowChanged(int row);
    QString argumentPart(const CScriptEntry& entry, int index, const char* caller) const;
    // The text of the choice the first argument holds ("3 - Quiz" for a page), unchosenArgumentText()
    // when it holds none of them, empty when the argument is not chosen from a list.
    QString chosenArgumentText(const CScriptEntry& entry, int index) const;
    static QString cutEmptyConstants(const QStringList& parts, bool condition);
    bool setEntryAction(CScriptEntry& entry, const QString& text) const;
    // Whether the objects the last `count` arguments of `entry` read (its condition) exist.
    bool operandsExist(const CScriptEntry& entry, int count) const;
    bool setEntryObject(CScriptEntry& entry, const QVariant& value, bool source) const;
    bool dropScriptEntries(const QMimeData* data, Qt::DropAction action);
    bool dropContentTreeObject(const QMimeData* data, const QModelIndex& parent);

    QStringList m_objectTexts;
    QVector<uint> m_objectIds;
    QVector<ItemModelExtensions::TreeData> m_objectTree;
    int m_objectTreeRevision = 0;
    // The names of the pages that share a title, as the chooser and the cells show them.
    QHash<const CBase*, QString> m_pageNames;
    bool m_resetGuard = false;
    quint64 m_typingRun = 0;
    QPointer<CPage> m_currentPage;
    QPointer<CMagazine> m_projectRoot;
    QPointer<CBase> m_currentBase;
    QVector<CScriptEntry> m_rows;
    QVector<int> m_highlightedRows;
    QPointer<CBase> m_highlightedBase;
    QBrush m_highlightingBrush;
    QStringList m_databaseActionNames;
    // Display texts of painted cells by (row, column); dropped with every change of the rows, a
    // rename, a page count change and a language change (the catalogue's titles).
    mutable QHash<quint64, QVariant> m_displayCache;
};
