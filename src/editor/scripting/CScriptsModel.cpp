/*
 * Keeps a table of script entries, the object choices offered for them, the cached cell texts and
 * the highlighted rows in step with the open document. setMagazine() binds the project and
 * setBase() picks the current object, which leads to setPage(); without a project no rows or
 * choices are gathered. Signals from the project, the page and the script adaptors end in reset(),
 * where reload() replaces m_rows with what collectRows() finds. A rename takes a lighter path: the
 * rows stay, the cached texts are dropped and the cells that name the object are announced. Since
 * m_rows holds copies, a row number or entry pointer means nothing after the next reload().
 */
#include "CScriptsModel.h"

#include "CBase.h"
#include "CBlock.h"
#include "CContentModel.h"
#include "CIntrospection.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptUndoCommand.h"
#include "EditorLogging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QDebug>
#include <QSet>

namespace {
// Matches the pair that QT_TRANSLATE_NOOP3 expands to. The macro only marks the literals for
// extraction; headerData() translates them on each call, so a language change needs no rebuild of
// the tables.
struct TableText
{
    // The untranslated text is also the lookup key, so changing it detaches the existing
    // translations.
    const char* source;
    const char* comment;
};

// Indexed by column number, so the order has to follow the columns. Sixteen titles and one null
// pair fill the 17 places; headerData() gives no title for the null one, column 16.
const TableText headerTexts[CScriptsModel::ColumnCount] = {
    QT_TRANSLATE_NOOP3("CScriptsModel", "Type", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Source", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Event", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Target", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Action", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Delay", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Repeats", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Repeat interval", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Arguments", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "IF (condition)", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Third argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "4Third argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "5Third argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "6Third argument", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Animation type", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "Animation duration", "Script table"),
    {nullptr, nullptr}};

// Indexed by column like the titles, but it ends at column 5. The null pair keeps column 0 in
// place, and headerData() must check the range 1 to 5 before it reads here.
const TableText headerTooltips[] = {
    {nullptr, nullptr},
    QT_TRANSLATE_NOOP3("CScriptsModel",
                       "Item whose event triggers an action. To change the cell value, double-click the cell",
                       "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel",
                       "Event that triggers an action. To change the cell value, double-click the cell",
                       "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel",
                       "Item for which the action is triggered. To change the cell value, double-click the cell",
                       "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel", "To change the cell value, double-click the cell.", "Script table"),
    QT_TRANSLATE_NOOP3("CScriptsModel",
                       "To delay an action, use the Delay field. Enter the time in milliseconds. When the event "
                       "occurs, the action will be executed only after the set time.",
                       "Script table")};

const char* const databaseActionNames[] = {
    "actionQueryBegin",       "actionQueryField",          "actionQueryEnd",         "actionSetValueByName",
    "actionCommitData",       "actionAddRow",              "actionRemoveRow",        "actionRemoveRowByIndex",
    "actionRemoveAllRows",    "actionUpdateDatabase",      "actionUpdateDatabaseForce", "actionSetDatabaseRowId",
    "actionSetDatabaseUrl",   "actionSetFirebasePath",     "actionAddDatabaseData",  "actionSetDatabaseData",
    "actionSetTableValue",    "actionRecreateDatabaseRaw", "actionUpdateRowRaw",     "actionAddRowRaw",
    "actionSetDatabase"};

// An argument of this type refers to an object through propertyObjId(), so an entry can depend on
// an object that is neither its source nor its target.
bool isArgumentProperty(const CScriptArgument& argument)
{
    return argument.type() == CScriptArgument::Property;
}
} // namespace

CScriptsModel::CScriptsModel(QObject* parent) : QAbstractTableModel(parent)
{
    ItemModelExtensions::setCapabilities(
        ItemModelExtensions::EditTextList | ItemModelExtensions::EditDataList | ItemModelExtensions::EditDataTree |
            ItemModelExtensions::EditExtendedSpinbox | ItemModelExtensions::EditExtendedDoubleSpinbox,
        this);
    // These connections are made once, so the content model and the project have to exist before
    // this model is built.
    if (CContentModel::m_instance)
        connect(CContentModel::m_instance, &QAbstractItemModel::dataChanged, this,
                &CScriptsModel::whenContentModelDataChanged);
    if (CProject* project = CProject::instance()) {
        // The list and the tree are separate copies of the object choices, so a structure change
        // has to refresh both.
        connect(project, &CProject::structureChanged, this, &CScriptsModel::updatePossibleObjectList);
        connect(project, &CProject::structureChanged, this, &CScriptsModel::updatePossibleObjectTree);
    }
    for (const char* name : databaseActionNames)
        m_databaseActionNames.append(QString::fromLatin1(name));
    // The language change is delivered to the application object, not to this model, so a filter
    // is the way to hear of it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool CScriptsModel::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees the events of other objects too; testing the
    // receiver makes one language change clear the cache once instead of once per widget.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        m_displayCache.clear();
    // The event is passed on rather than consumed, so the application still handles the language
    // change itself.
    return QAbstractTableModel::eventFilter(watched, event);
}

CBase* CScriptsModel::currentBase() const { return m_currentBase; }
CPage* CScriptsModel::currentPage() const { return m_currentPage; }
CMagazine* CScriptsModel::projectRoot() const { return m_projectRoot; }

int CScriptsModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent must give 0, or a view could take each cell for
    // a branch.
    return parent.isValid() ? 0 : m_rows.size();
}

int CScriptsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant CScriptsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return {};
    return getData(index.row(), index.column(), role);
}

QVariant CScriptsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections outside 0 to 16 are turned away here, which makes the array reads below valid.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole && headerTexts[section].source)
        return QCoreApplication::translate("CScriptsModel", headerTexts[section].source, headerTexts[section].comment);
    if (role == Qt::ToolTipRole && section >= 1 && section <= 5)
        return QCoreApplication::translate("CScriptsModel", headerTooltips[section].source,
                                           headerTooltips[section].comment);
    return {};
}

Qt::ItemFlags CScriptsModel::flags(const QModelIndex& index) const
{
    // Drops between rows land on the root; item views and proxies take it as drop-enabled only.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    // Cells accept drops and can be dragged even where they cannot be edited. ItemNeverHasChildren
    // spares views the search for child rows.
    const Qt::ItemFlags fixed = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                                Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    const Qt::ItemFlags editable = fixed | Qt::ItemIsEditable;
    const CScriptEntry* entry = entryAt(index.row());
    const int column = index.column();
    if (column >= 1 && column <= 5)
        return editable;
    // Argument n sits in column 8 + n, so an entry with two arguments uses columns 8 and 9. The
    // columns past its last argument get neither the enabled nor the selectable flag.
    if (column >= FirstArgumentColumn && column < FirstArgumentColumn + CScriptEntry::maxArguments) {
        if (!entry || getArgumentIndex(column) >= entry->argumentsCount())
            return Qt::ItemNeverHasChildren;
        // Only a constant can be typed over in place; an argument of another type still can be
        // selected, dragged and dropped on.
        return entry->argument(getArgumentIndex(column)).type() == CScriptArgument::Const ? editable : fixed;
    }
    // The animation columns are live only for an action that supports animation, and inert for the
    // rest.
    if (column == 14 || column == 15)
        return entry && entry->action().withAnimation ? editable : Qt::ItemFlags(Qt::ItemNeverHasChildren);
    // Columns 0, 6 and 7 end up here: selectable, but not editable in place.
    return fixed;
}

QVector<CIntrospectionProperty> CScriptsModel::getPropertiesInfo(const CScriptObjectSpec& spec) const
{
    // Being virtual, this and getActionsInfo() let a subclass supply another catalogue than
    // CIntrospection.
    return CIntrospection::getPropertiesInfo(spec);
}

QVector<CScriptMethod> CScriptsModel::getActionsInfo(const CScriptObjectSpec& spec) const
{
    return CIntrospection::getActionsInfo(spec);
}

void CScriptsModel::setMagazine(CMagazine* magazine)
{
    // Set before anything else, since the object list, the tree and the rows below are all
    // gathered from this root.
    m_projectRoot = magazine;
    if (magazine) {
        connect(magazine->scriptAdaptor(), &CScriptAdaptor::entriesChanged, this, &CScriptsModel::reset);
        connect(magazine, &CMagazine::pageCountAbsChanged, this, &CScriptsModel::updatePagesDataList);
        // The pages' and the project's own signals miss entries stored on other pages that
        // reach this one (through a property argument, or an undone removal); the project
        // announces every change once.
        if (CProject* project = magazine->project())
            connect(project, qOverload<>(&CProject::scriptEntriesChanged), this, &CScriptsModel::reset,
                    Qt::UniqueConnection);
    }
    updatePossibleObjectList();
    refillObjectTree();
    reset();
}

// Makes an object current and shows the page it belongs to. Moving between two items of one page
// keeps the page, so setPage() returns early and the rows are not rebuilt.
void CScriptsModel::setBase(CBase* newBase)
{
    if (newBase == m_currentBase)
        return;
    // A null object or one of type none leaves the current object, page and rows as they are.
    if (newBase && newBase->objectType() != CEnums::ObjectTypeNone) {
        // Has to precede setPage(): the reset there runs collectRows(), which reads m_currentBase
        // to decide whether the project's own entries belong in the table.
        m_currentBase = newBase;
        // Stays null for an object that is neither an item nor a page, such as the project, so the
        // previous page is let go.
        CPage* page = nullptr;
        if (auto* item = qobject_cast<CPageItem*>(newBase))
            page = item->page();
        else if (auto* asPage = qobject_cast<CPage*>(newBase))
            page = asPage;
        setPage(page);
    }
    emit currentBaseChanged(newBase);
}

void CScriptsModel::setPage(CPage* page)
{
    if (page == m_currentPage)
        return;
    // The old page must be cut off first, or its later changes would go on resetting a table that
    // shows another page. The pointer is null if that page is already gone.
    if (m_currentPage) {
        disconnect(m_currentPage, &CPage::aggregatedScriptContentChanged, this, &CScriptsModel::reset);
        disconnect(m_currentPage, &CPage::pageDestroyed, this, &CScriptsModel::setNullPage);
    }
    m_currentPage = page;
    if (page) {
        connect(page, &CPage::aggregatedScriptContentChanged, this, &CScriptsModel::reset);
        connect(page, &CPage::pageDestroyed, this, &CScriptsModel::setNullPage);
    }
    // The choices are refreshed before the rows, so views that react to the reset find them up to
    // date.
    updatePossibleObjectList();
    refillObjectTree();
    reset();
}

void CScriptsModel::setNullPage()
{
    // Only lets go of the page, so that context() and collectRows() no longer reach it. The rows
    // stay until the next reset().
    m_currentPage = nullptr;
}

void CScriptsModel::reset()
{
    qCDebug(lcEditorScripting) << "reset(blocked:" << m_resetGuard << ")";
    // While the guard is set, a signal from the document leaves rows and row numbers untouched;
    // the request is dropped, not queued.
    if (m_resetGuard)
        return;
    // The rows may change only between these two calls, because views and proxies drop their
    // indexes and selections on them. Persistent indexes do not survive this.
    beginResetModel();
    reload();
    endResetModel();
}

bool CScriptsModel::touches(const CScriptEntry& entry, const CBase* base) const
{
    // Tells whether an entry names exactly this object as source, target or property argument.
    // Objects inside it do not count, and a null object never matches.
    if (!base)
        return false;
    const quint32 id = base->id();
    if (entry.source().id() == id || entry.target().id() == id)
        return true;
    for (const CScriptArgument& argument : entry.arguments()) {
        if (isArgumentProperty(argument) && argument.propertyObjId() == id)
            return true;
    }
    return false;
}

// Walks the whole project rather than the page alone, because an entry stored elsewhere can still
// point at the page. Each entry is tested once, so one whose source and target are both on the
// page gives a single row. With no page and the project not current the result is empty.
QVector<CScriptEntry> CScriptsModel::collectRows() const
{
    QVector<CScriptEntry> rows;
    CMagazine* root = m_projectRoot;
    if (!root)
        return rows;
    // The ids of the page and of everything on it: an entry touches the page when one of its
    // ids is among them, whichever object the walk would have met first.
    QSet<quint32> pageIds;
    if (m_currentPage) {
        // The second iterator argument marks the ends of the walk: 0 for the start and -1 for the
        // end.
        CBase::Container<const CBase*>::iterator it(m_currentPage.data(), 0);
        const CBase::Container<const CBase*>::iterator end(m_currentPage.data(), -1);
        for (; it != end; ++it)
            pageIds.insert((*it)->id());
    }
    // With the project current, entries that name the project itself are added; those that merely
    // name objects on other pages are not.
    const bool projectCurrent = m_currentBase && m_currentBase.data() == static_cast<CBase*>(root);
    // Looks ids up in the set, so the cost per entry does not grow with the number of objects on
    // the page.
    auto touchesPage = [&pageIds](const CScriptEntry& entry) {
        if (pageIds.contains(entry.source().id()) || pageIds.contains(entry.target().id()))
            return true;
        for (const CScriptArgument& argument : entry.arguments()) {
            if (isArgumentProperty(argument) && pageIds.contains(argument.propertyObjId()))
                return true;
        }
        return false;
    };
    CBase::Container<const CBase*>::iterator it(root, 0);
    const CBase::Container<const CBase*>::iterator end(root, -1);
    for (; it != end; ++it) {
        const CScriptAdaptor* adaptor = (*it)->scriptAdaptor();
        // Skipping empty adaptors first avoids fetching a list for objects without scripts.
        if (!adaptor || adaptor->count() == 0)
            continue;
        const QList<CScriptEntry> entries = adaptor->entries();
        for (const CScriptEntry& entry : entries) {
            if ((projectCurrent && touches(entry, root)) || touchesPage(entry))
                rows.append(entry);
        }
    }
    return rows;
}

// Replaces the rows without telling the views, so a caller with views attached should go through
// reset().
void CScriptsModel::reload()
{
    qCDebug(lcEditorScripting) << "reload()";
    // Texts are cached by row and column, and the same position may hold another entry after the
    // reload.
    m_displayCache.clear();
    m_rows = collectRows();
    qCDebug(lcEditorScripting) << "reload finished (" << m_rows.size() << ")";
}

QVector<CBase*> CScriptsModel::getPossibleBases() const
{
    QVector<CBase*> bases;
    if (!m_projectRoot)
        return bases;
    CBase::Container<CBase*>::iterator it(m_projectRoot.data(), 0);
    const CBase::Container<CBase*>::iterator end(m_projectRoot.data(), -1);
    for (; it != end; ++it)
        bases.append(*it);
    return bases;
}

// Indents an item by two spaces for each level below its page. An item directly on the page gets 2
// spaces, one inside a block on that page gets 4; pages and the project get none.
QString CScriptsModel::getPossibleObjectListText(const CBase* base)
{
    QString text = CIntrospection::baseToText(base, CIntrospection::TitleWithKind);
    if (const auto* item = qobject_cast<const CPageItem*>(base)) {
        const CBase* page = item->page();
        for (const CBase* up = base->parentBase(); up && up != page; up = up->parentBase())
            text.prepend(QStringLiteral("  "));
        text.prepend(QStringLiteral("  "));
    }
    return text;
}

// Builds two parallel arrays: the text at a position belongs to the id at the same position, so
// both must be filled in one loop.
void CScriptsModel::updatePossibleObjectList()
{
    m_objectTexts.clear();
    m_objectIds.clear();
    for (const CBase* base : getPossibleBases()) {
        m_objectIds.append(base->id());
        m_objectTexts.append(getPossibleObjectListText(base));
    }
}

void CScriptsModel::refillObjectTree()
{
    m_objectTree.clear();
    // The revision lets a holder of an earlier copy notice that the tree has changed.
    ++m_objectTreeRevision;
    const QHash<const CBase*, QString> pageNames = sharedPageNames();
    // Compared before m_pageNames is overwritten, as the old names are gone afterwards.
    const bool renamed = pageNames != m_pageNames;
    m_pageNames = pageNames;
    if (m_projectRoot)
        fillObjectTree(m_projectRoot.data());
    // A page that came to share its title, or stopped sharing it, reads anew in the cells.
    if (renamed && !m_rows.isEmpty()) {
        m_displayCache.clear();
        // Covers the source and target columns, 1 and 3; the event column between them is included
        // because the signal describes one rectangle.
        emit dataChanged(index(0, 1), index(m_rows.size() - 1, 3), {Qt::DisplayRole});
    }
}

void CScriptsModel::updatePossibleObjectTree()
{
    refillObjectTree();
}

// Carries a rename from the content tree into the choices and cells without rebuilding the rows,
// so selection and scroll position survive.
void CScriptsModel::whenContentModelDataChanged(const QModelIndex& topLeft, const QModelIndex&,
                                                const QVector<int>& roles)
{
    if (!roles.contains(Qt::DisplayRole) || topLeft.column() != 0 || !CContentModel::m_instance)
        return;
    const CBase* base = CContentModel::m_instance->baseByIndex(topLeft);
    if (!base)
        return;
    // Must come before the signals below, or the views would ask again and get the old texts.
    m_displayCache.clear();
    const uint id = base->id();
    const int position = m_objectIds.indexOf(id);
    if (position > 0)
        m_objectTexts[position] = getPossibleObjectListText(base);
    if (base->objectType() == CEnums::ObjectTypePage) {
        // A page's new title may part it from pages of its old one, or join it to others.
        refillObjectTree();
    } else {
        // An object with a submenu can appear twice in the tree: as a header whose data is a
        // string ending in the id, and as a choice whose data is the numeric id.
        const QString headerData = ItemModelExtensions::treeMenuEntryData() + QString::number(id);
        for (ItemModelExtensions::TreeData& entry : m_objectTree) {
            bool isNumber = false;
            const uint entryId = entry.data.toUInt(&isNumber);
            const bool isHeader = entry.data.type() == QVariant::String && entry.data.toString() == headerData;
            // The type test matters because toUInt() also accepts digits in a string. For id 12
            // the number 12 matches, while the plain string "12" does not.
            if ((isNumber && entry.data.type() != QVariant::String && entryId == id) || isHeader) {
                entry.text = CIntrospection::baseToText(base, CIntrospection::TitleOnly);
                ++m_objectTreeRevision;
            }
        }
    }
    const QVector<int> changedRoles = {Qt::DisplayRole, Qt::EditRole};
    // Announces just the cells that name the object. A property argument at position 2, for
    // example, is announced in column 10.
    for (int row = 0; row < m_rows.size(); ++row) {
        const CScriptEntry& entry = m_rows.at(row);
        if (entry.source().id() == id)
            emit dataChanged(index(row, 1), index(row, 1), changedRoles);
        if (entry.target().id() == id)
            emit dataChanged(index(row, 3), index(row, 3), changedRoles);
        for (int j = 0; j < entry.argumentsCount(); ++j) {
            if (isArgumentProperty(entry.argument(j)) && entry.argument(j).propertyObjId() == id)
                emit dataChanged(index(row, FirstArgumentColumn + j), index(row, FirstArgumentColumn + j),
                                 changedRoles);
        }
    }
    // An empty table has no rows to announce.
    if (!m_rows.isEmpty()) {
        // The new name is among the choices of each source and target cell, so these roles are
        // announced for all rows, not only the ones that use the object.
        const QVector<int> listRoles = {ItemModelExtensions::EditTextListRole, ItemModelExtensions::EditTreeDataRole};
        emit dataChanged(index(0, 1), index(m_rows.size() - 1, 1), listRoles);
        emit dataChanged(index(0, 3), index(m_rows.size() - 1, 3), listRoles);
    }
    // Run for any renamed object; it refreshes the page choice of the actions that take one.
    updatePagesDataList();
}

void CScriptsModel::updatePagesDataList()
{
    m_displayCache.clear();
    const QVector<int> roles = {Qt::DisplayRole, Qt::EditRole, ItemModelExtensions::EditTextListRole,
                                ItemModelExtensions::EditDataListRole};
    for (int row = 0; row < m_rows.size(); ++row) {
        // This action's first argument is shown by page, so its text and its choices change with
        // page titles and the page count.
        if (m_rows.at(row).action().name() == QLatin1String("actionShowObjectById"))
            emit dataChanged(index(row, FirstArgumentColumn), index(row, FirstArgumentColumn), roles);
    }
}

// The pointer leads into m_rows and is valid only until the rows change; copy the entry before
// doing anything that may cause a reset. A row out of range gives null.
const CScriptEntry* CScriptsModel::entryAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

CBase* CScriptsModel::getBase(uint id) const
{
    CProject* project = CProject::instance();
    // The lookup is given this model's root, and without an open project the answer is null.
    // Callers have to allow for an id that no longer resolves.
    return project ? project->baseById(id, m_projectRoot.data()) : nullptr;
}

CBlock* CScriptsModel::getBlockById(uint id) const
{
    return qobject_cast<CBlock*>(getBase(id));
}

// Falls back from the current object to the page and then to the project, so it is null only when
// none of the three is set.
CBase* CScriptsModel::context() const
{
    if (m_currentBase)
        return m_currentBase;
    if (m_currentPage)
        return m_currentPage;
    return m_projectRoot;
}

CBase* CScriptsModel::getBaseForScript(const CScriptEntry& entry) const
{
    if (!context())
        return nullptr;
    // The leading colons pick the free function; without them the call would refer to this member.
    return ::getBaseForScript(&entry);
}

CScriptObject CScriptsModel::baseToScriptObject(const CBase* base)
{
    // Null becomes an object of type none with id 0, so callers get a value to work with instead
    // of a special case.
    if (!base)
        return CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeNone, CEnums::SubObjectSelf), 0);
    return CScriptObject(CScriptObjectSpec(base->objectType(), CEnums::SubObjectSelf), base->id());
}

CScriptObject CScriptsModel::pathToScriptObject(const QString& path)
{
    CProject* project = CProject::instance();
    return baseToScriptObject(project ? project->baseByPath(path) : nullptr);
}

// The catalogue answers name lookups from its index; walking its lists for every painted cell
// and every sort comparison would copy them each time.
CScriptMethod CScriptsModel::getEventDescriptor(const CScriptObjectSpec& spec, const QString& name) const
{
    return CIntrospection::getEventInfo(spec, name);
}

CScriptMethod CScriptsModel::getActionDescriptor(const CScriptObjectSpec& spec, const QString& name) const
{
    return CIntrospection::getActionInfo(spec, name);
}

// Looks at source and target only, so an entry that is in the table through a property argument
// alone is not highlighted.
bool CScriptsModel::testHighlightNeeded(int row) const
{
    // Needed for more than speed: an id that does not resolve gives null, which would otherwise
    // equal a null highlighted object.
    if (!m_highlightedBase)
        return false;
    const CScriptEntry* entry = entryAt(row);
    if (!entry) {
        qCWarning(lcEditorScripting) << "testHighlightNeeded(): No entry" << row;
        return false;
    }
    return getBase(entry->source().id()) == m_highlightedBase || getBase(entry->target().id()) == m_highlightedBase;
}

void CScriptsModel::setHighlightedBase(CBase* base)
{
    // Stored before the loop, because testHighlightNeeded() compares against it. A null object
    // leaves the list empty and so clears the highlight.
    m_highlightedBase = base;
    QVector<int> rows;
    if (base) {
        for (int row = 0; row < m_rows.size(); ++row) {
            if (testHighlightNeeded(row))
                rows.append(row);
        }
    }
    setHighlightedRows(rows);
}

void CScriptsModel::setHighlightedRows(const QVector<int>& rows)
{
    // The old rows are kept so that they can be repainted too. Going from rows 1 and 4 to 4 and 6
    // announces 1 and 4, then 4 and 6; without the first step row 1 would stay coloured.
    const QVector<int> old = m_highlightedRows;
    m_highlightedRows = rows;
    updateHighlight(old);
    updateHighlight(rows);
}

void CScriptsModel::setHighlightingBrush(const QBrush& brush)
{
    m_highlightingBrush = brush;
    updateHighlight(m_highlightedRows);
}

void CScriptsModel::updateHighlight(const QVector<int>& rows)
{
    for (int row : rows)
        updateHighlight(row);
}

void CScriptsModel::updateHighlight(int row)
{
    // The stored row numbers are not adjusted by reload(), so one can lie past the end once the
    // table has become shorter.
    if (row < 0 || row >= m_rows.size())
        return;
    // Announces the background alone, across the whole row, so views need not fetch the texts
    // again.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole});
}

// Corrects the highlight of one row, for instance after its source or target changed, without
// testing the others. When the list already agrees nothing is sent, which also keeps a row from
// being entered twice.
void CScriptsModel::ensureEntryHighlight(int row)
{
    const bool needed = testHighlightNeeded(row);
    if (m_highlightedRows.contains(row) == needed)
        return;
    if (needed)
        m_highlightedRows.append(row);
    else
        m_highlightedRows.removeOne(row);
    updateHighlight(row);
}
