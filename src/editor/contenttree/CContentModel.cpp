/*
 * Answers item view calls straight from the document objects and caches no rows, titles or paths.
 * index(), parent() and indexOfItem() put the object pointer into an index and baseByIndex() takes
 * it out again, so an index is usable only while its object lives. Resets and structure notices
 * run beside this: one flag pairs the begin and end of a model reset, another decides whether a
 * notice goes out at once or waits in a list.
 */
#include "CContentModel.h"

#include "CBase.h"
#include "CBlock.h"
#include "CIntrospection.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CSqlActionsProcessor.h"
#include "EditorLogging.h"

#include <QDebug>
#include <QPixmap>
#include <QSet>

CContentModel* CContentModel::m_instance = nullptr;

CContentModel::CContentModel(QObject* parent, bool sharedInstance) : QAbstractItemModel(parent)
{
    if (sharedInstance)
        m_instance = this;
}

// The test keeps a model that is not the shared one from clearing the pointer to the one that is.
CContentModel::~CContentModel()
{
    if (m_instance == this)
        m_instance = nullptr;
}

// No model signal is sent from here, so attached views are not told of the new root by this call.
void CContentModel::setProject(CProject* project)
{
    // Drops every connection from the old project to this model, including those an override of
    // followProject() made. Otherwise the old project could still start resets here, and setting
    // the same project twice would connect it twice.
    if (m_project)
        disconnect(m_project, nullptr, this, nullptr);
    m_project = project;
    m_root = project ? project->magazineBase() : nullptr;
    if (project)
        connect(project, &CProject::resetInProgressChanged, this, &CContentModel::setResetInProgress);
    // Called last, so an override already finds the new project and root in place. The argument is
    // null when the project is taken away.
    followProject(project);
}

void CContentModel::followProject(CProject*) {}

void CContentModel::setDefaultFont(const QFont& font)
{
    m_defaultFont = font;
    m_defaultFontSet = true;
}

// Id 0 means that no row is bold. The new id is stored before either signal because data()
// compares against it when a view repaints; both the row that loses the weight and the one that
// gains it are announced.
void CContentModel::setBoldBaseId(quint32 id)
{
    qCDebug(lcEditorContentTree) << "void CContentModel::setBoldBaseId(quint32)" << id;
    if (id == m_boldBaseId)
        return;
    const quint32 old = m_boldBaseId;
    m_boldBaseId = id;
    emitFontRoleChanged(old);
    emitFontRoleChanged(id);
}

// An id that no longer resolves is ignored, which covers a formerly bold object that has since
// left the project.
void CContentModel::emitFontRoleChanged(quint32 id)
{
    if (id == 0 || !m_project)
        return;
    CBase* base = m_project->baseById(id, nullptr);
    if (!base)
        return;
    const QModelIndex index = indexOfItem(base, 0);
    emit dataChanged(index, index, {Qt::FontRole});
}

QModelIndex CContentModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks the row and column against rowCount() and columnCount(), so childAt() is asked only
    // for rows in range.
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    const CBase* parentBase = baseByIndex(parent);
    CBase* child = parentBase ? parentBase->childAt(row) : nullptr;
    if (!child || child->objectType() == CEnums::ObjectTypeProject)
        return QModelIndex();
    // The row is known here; indexOfItem would look it up among the siblings again.
    return createIndex(row, column, child);
}

QModelIndex CContentModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    const auto* base = static_cast<const CBase*>(index.internalPointer());
    if (!base || base->objectType() == CEnums::ObjectTypeNone)
        return QModelIndex();
    // A parent of project type is represented by the invalid index, so top-level objects report no
    // parent.
    CBase* parentBase = base->parentBase();
    if (!parentBase || parentBase->objectType() == CEnums::ObjectTypeProject
        || parentBase->objectType() == CEnums::ObjectTypeNone)
        return QModelIndex();
    // Children hang below column 0 only, so a parent index always names that column, whatever
    // column the child index had.
    return createIndex(parentBase->row(), 0, parentBase);
}

int CContentModel::rowCount(const QModelIndex& parent) const
{
    // The invalid index has column -1 and passes this test, which lets the root report its pages.
    // columnCount() relies on the same value.
    if (parent.column() > 0)
        return 0;
    const CBase* base = baseByIndex(parent);
    return base ? base->childCount() : 0;
}

int CContentModel::columnCount(const QModelIndex& parent) const { return parent.column() < 1 ? 1 : 0; }

// Joins the facts that apply with ". ", as in "Static page. Actions are used". An object with none
// of them gives an empty text.
QString CContentModel::tooltipOf(const CBase* base) const
{
    QString text;
    const auto append = [&text](const QString& part) {
        if (!text.isEmpty())
            text += QStringLiteral(". ");
        text += part;
    };
    if (const auto* page = qobject_cast<const CPage*>(base)) {
        if (page->isStatic())
            text = QStringLiteral("Static page");
        else if (page->isSoftStatic())
            text = QStringLiteral("Soft static page");
    }
    // The facts themselves, not the icon marks: user QML sets both marks but is neither.
    if (base->holdsScripts())
        append(QStringLiteral("Actions are used"));
    if (const auto* block = qobject_cast<const CBlock*>(base)) {
        const QString database = block->database();
        if (!database.isEmpty()) {
            // Without a processor the tooltip shows the block's raw database string in place of
            // the readable description.
            const CSqlActionsProcessor* processor = CSqlActionsProcessor::m_instance;
            QString part = QStringLiteral("Binded to a database: ")
                           + (processor ? processor->getDatabaseInfo(database) : database);
            const QString field = block->dbFieldName();
            // The field name "_null_" counts as no field; any other nonempty name follows the
            // database after an arrow.
            if (!field.isEmpty() && field != QLatin1String("_null_"))
                part += QChar(0x2192) + field;
            append(part);
        }
    }
    return text;
}

QVariant CContentModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const CBase* base = baseByIndex(index);
    if (!base)
        return QVariant();
    // Answered before the column test, so the tooltip does not depend on the column.
    if (role == Qt::ToolTipRole)
        return tooltipOf(base);
    if (index.column() != 0)
        return QVariant();
    switch (role) {
    case Qt::CheckStateRole: {
        const auto* item = qobject_cast<const CPageItem*>(base);
        // An object that is not a page item has no check state at all, so a view draws no check
        // box for it.
        if (!item)
            return QVariant();
        return item->isVisible() ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::FontRole: {
        // Until a default font is set the view keeps using its own.
        if (!m_defaultFontSet)
            return QVariant();
        QFont font = m_defaultFont;
        font.setWeight(base->id() == m_boldBaseId ? 75 : 50);
        return font;
    }
    case Qt::DecorationRole:
        return getData(index, IconRole);
    case Qt::DisplayRole:
    case Qt::EditRole:
        return getData(index, TitleRole);
    default:
        return QVariant();
    }
}

Qt::ItemFlags CContentModel::flags(const QModelIndex& index) const
{
    // The root takes drops; it is no item, so it carries no other flag (item views and model
    // checkers expect exactly that).
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    const CBase* base = baseByIndex(index);
    if (!base)
        return Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    // Pages and groups accept drops. A block is marked as never having children, which lets views
    // skip asking for them.
    const CEnums::ObjectType type = base->objectType();
    if (type == CEnums::ObjectTypePage || type == CEnums::ObjectTypeGroup)
        result |= Qt::ItemIsDropEnabled;
    else if (type == CEnums::ObjectTypeBlock)
        result |= Qt::ItemNeverHasChildren;
    if (index.column() == 0) {
        if (type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock)
            result |= Qt::ItemIsUserCheckable;
        // The master page's title cannot be edited in the tree.
        if (base->path() != QLatin1String("0"))
            result |= Qt::ItemIsEditable;
    }
    return result;
}

// The cast relies on the index coming from this model, since the pointer is not checked. Without a
// project the root is null, so callers test the result even for the invalid index.
CBase* CContentModel::baseByIndex(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<CBase*>(index.internalPointer()) : m_root;
}

// The invalid index yields the root's values here, whereas data() returns nothing for it.
QVariant CContentModel::getData(const QModelIndex& index, CContentModel::Role role) const
{
    const CBase* base = baseByIndex(index);
    if (!base)
        return QVariant();
    switch (role) {
    case TypeRole:
        return int(base->objectType());
    case IconRole:
        return CIntrospection::getIconForBase(base, QSize(28, 16), 1);
    case TitleRole:
        return base->title();
    case VisibleRole: {
        const auto* item = qobject_cast<const CPageItem*>(base);
        return item ? QVariant(item->isVisible()) : QVariant();
    }
    case PathRole:
        return base->path();
    }
    return QVariant();
}

// The row is looked up from the object on each call, so the index reflects its position at that
// moment and should be requested again after a move.
QModelIndex CContentModel::indexOfItem(CBase* base, int column) const
{
    if (!base) {
        qWarning() << "Requested index of null base";
        return QModelIndex();
    }
    if (base->objectType() == CEnums::ObjectTypeProject)
        return QModelIndex();
    return createIndex(base->row(), column, base);
}

// Each number is a row below the object found so far: "2 0" is the first child of the third
// top-level object. A part that is not a number reads as row 0. The walk stops at the first row
// that does not exist.
QModelIndex CContentModel::indexByPath(const QString& path) const
{
    const QStringList parts = path.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QModelIndex current;
    for (const QString& part : parts) {
        current = index(part.toInt(), 0, current);
        if (!current.isValid())
            break;
    }
    return current;
}

QString CContentModel::pathByIndex(const QModelIndex& index) const
{
    const CBase* base = baseByIndex(index);
    return base ? base->path() : QString();
}

CBase* CContentModel::baseByPath(const QString& path) const
{
    return m_project ? m_project->baseByPath(path) : nullptr;
}

CBase* CContentModel::baseById(quint32 id, CBase* start) const
{
    return m_project ? m_project->baseById(id, start) : nullptr;
}

// While notices are held the path is only queued. Otherwise the project sends it at once, or
// nobody does when there is no project.
void CContentModel::emitStructureChanged(const QString& path)
{
    if (m_holdStructureChanged) {
        m_heldStructurePaths.append(path);
        return;
    }
    if (m_project)
        emit m_project->structureChanged(path);
}

void CContentModel::holdStructureChanged(bool hold)
{
    m_holdStructureChanged = hold;
    if (hold)
        return;
    // Keeps the first of equal paths: "1", "2", "1" becomes "1", "2".
    m_heldStructurePaths.removeDuplicates();
    // Each path leaves the list before its signal goes out, and the list is tested afresh on every
    // turn. A receiver may therefore release again from inside the signal: the inner call sends
    // the rest and this loop finds nothing left.
    while (!m_heldStructurePaths.isEmpty()) {
        const QString path = m_heldStructurePaths.takeFirst();
        if (m_holdStructureChanged) {
            // A receiver held again: the rest waits for that release.
            m_heldStructurePaths.append(path);
            return;
        }
        if (m_project)
            emit m_project->structureChanged(path);
    }
}

void CContentModel::setResetInProgress(bool newState)
{
    // Repeating the current state does nothing, which keeps each beginResetModel() matched by
    // exactly one endResetModel().
    if (newState == m_resetInProgress)
        return;
    m_resetInProgress = newState;
    if (newState) {
        beginResetModel();
    } else {
        // Cleared before the reset ends, so views reading the tree again find no bold row. No font
        // signal is needed, because they reread everything anyway.
        m_boldBaseId = 0;
        endResetModel();
    }
    emit resetInProgressChanged(newState);
}

// Runs a whole reset, or finishes one that setResetInProgress(true) began.
void CContentModel::reset()
{
    if (!m_resetInProgress) {
        m_resetInProgress = true;
        beginResetModel();
        emit resetInProgressChanged(true);
        // A receiver of the signal may already have ended the reset through
        // setResetInProgress(false). Ending it again would leave an endResetModel() without its
        // begin.
        if (!m_resetInProgress)
            return;
    }
    m_resetInProgress = false;
    m_boldBaseId = 0;
    endResetModel();
    emit resetInProgressChanged(false);
}
