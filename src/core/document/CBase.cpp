#include "CBase.h"

#include "CAppPaths.h"
#include "CMagazine.h"
#include "CPageItemProperties.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"

#include <QVarLengthArray>

#include <algorithm>

std::atomic<quint32> CBase::s_lastId{0};

namespace {
constexpr quint32 kIdLimit = 0x7fffffffu; // ids stay below 2^31
const QString kAdaptorName = QStringLiteral("scriptAdaptor");
constexpr int kIdIndex = CBaseProperties::IdRow;
constexpr int kTitleIndex = CBaseProperties::TitleRow;
constexpr int kItemVisibleIndex = CPageItemProperties::VisibleRow; // of groups and blocks
} // namespace

CBase::CBase(CEnums::ObjectType, QObject* parent) : CBaseProperties(parent) { setId(getNewId()); }

CBase::~CBase()
{
    m_goingDown = true;
    if (CProject* owner = project())
        owner->forgetSubtree(this);
    const QList<CBase*> children = m_children;
    m_children.clear();
    for (CBase* child : children) {
        child->m_parent = nullptr;
        child->setRoot(child);
        delete child;
    }
    detachFromParent();
}

quint32 CBase::getNewId()
{
    quint32 id = s_lastId.load();
    while (id < kIdLimit && !s_lastId.compare_exchange_weak(id, id + 1)) {
    }
    return id < kIdLimit ? id + 1 : kIdLimit;
}

CStyle* CBase::style() const
{
    if (!m_style)
        const_cast<CBase*>(this)->makeStyles();
    return m_style;
}

void CBase::makeStyles()
{
    // From the top down, without recursion: a chain may be as deep as a program made it.
    QVarLengthArray<CBase*, 16> chain;
    for (CBase* node = this; node && !node->m_style; node = node->m_parent)
        chain.append(node);
    for (int i = chain.size() - 1; i >= 0; --i)
        chain[i]->m_style = new CStyle(chain[i]->objectType(), chain[i]);
}

CScriptAdaptor* CBase::scriptAdaptor() const
{
    if (!m_scriptAdaptor) {
        auto* self = const_cast<CBase*>(this);
        m_scriptAdaptor = CScriptAdaptor::create(objectType(), self);
        self->plugObject(m_scriptAdaptor, kAdaptorName);
        if (CProject* owner = project())
            owner->adaptorMade(m_scriptAdaptor);
    }
    return m_scriptAdaptor;
}

QObject* CBase::pluggedOnDemand(const QString& name) const
{
    return name == kAdaptorName ? scriptAdaptor() : CBaseProperties::pluggedOnDemand(name);
}

QStringList CBase::pluggedOnDemandNames() const { return CBaseProperties::pluggedOnDemandNames() << kAdaptorName; }

void CBase::reserveId(quint32 id)
{
    id = qMin(id, kIdLimit);
    quint32 current = s_lastId.load();
    while (current < id && !s_lastId.compare_exchange_weak(current, id)) {
    }
}

bool CBase::canStandFor(CEnums::ObjectType type) const
{
    const CEnums::ObjectType own = objectType();
    if (type == own || type == CEnums::ObjectTypeAny)
        return true;
    return type == CEnums::ObjectTypeGroupOrBlock
           && (own == CEnums::ObjectTypeGroup || own == CEnums::ObjectTypeBlock);
}

void CBase::reset()
{
    for (int i = 1; i < propertiesCount(); ++i)
        resetProperty(i);
}

QString CBase::path() const
{
    if (!m_parent)
        return QString();
    const QString parentPath = m_parent->path();
    const QString own = QString::number(row());
    return parentPath.isEmpty() ? own : parentPath + QLatin1Char(' ') + own;
}

int CBase::row() const { return m_parent ? m_parent->m_children.indexOf(const_cast<CBase*>(this)) : -1; }

CBase* CBase::childAt(int row) const { return row >= 0 && row < m_children.size() ? m_children.at(row) : nullptr; }

int CBase::pageChildCount() const
{
    // Pages stand in front of every other child, so the count is where that run ends: a binary
    // search keeps inserts and page counts of very wide objects from turning quadratic.
    const auto end = std::partition_point(m_children.cbegin(), m_children.cend(), [](const CBase* child) {
        return child->objectType() == CEnums::ObjectTypePage;
    });
    return int(end - m_children.cbegin());
}

bool CBase::acceptsChild(const CBase*) const { return false; }

bool CBase::canInsertChild(const CBase* child, int row) const
{
    if (!child || child == this || child->m_parent || m_goingDown || !acceptsChild(child))
        return false;
    // A free child is an ancestor of this object only as the top of its tree.
    if (m_root == child)
        return false;
    if (row < 0)
        return true;
    const bool isPage = child->objectType() == CEnums::ObjectTypePage;
    const int first = isPage ? 0 : pageChildCount();
    const int last = isPage ? pageChildCount() : m_children.size();
    return row >= first && row <= last;
}

bool CBase::insertChild(CBase* child, int row)
{
    if (!canInsertChild(child, row))
        return false;
    if (row < 0) {
        // A page goes behind the last page; when the last child is a page that is the end.
        const bool page = child->objectType() == CEnums::ObjectTypePage;
        const bool endsWithPage = !m_children.isEmpty() && m_children.last()->objectType() == CEnums::ObjectTypePage;
        row = page && !endsWithPage ? pageChildCount() : m_children.size();
    }
    m_children.insert(row, child);
    child->m_parent = this;
    child->setRoot(m_root);
    child->setParent(this);
    if (CProject* owner = project())
        child->attachedToProject(owner);
    child->parentChanged();
    if (CStyle* moved = child->m_style) {
        // Styles and body fonts are made from the top down; a moved one makes those above it.
        if (moved->fontIfMade(0))
            style()->font(0);
        else
            style();
        moved->inheritanceChanged();
        // The body fonts below follow their own chain, beside the styles'.
        if (CStyleFont* font = moved->fontIfMade(0))
            font->inheritanceChanged();
    }
    emit childrenChanged();
    return true;
}

CBase* CBase::takeChild(int row)
{
    CBase* child = childAt(row);
    if (!child)
        return nullptr;
    if (CProject* owner = project())
        owner->forgetSubtree(child);
    m_children.removeAt(row);
    child->m_parent = nullptr;
    child->setRoot(child);
    child->setParent(nullptr);
    child->parentChanged();
    // The taken object's inherited style values are announced again when it is put back
    // anywhere; out of the tree nobody draws them, and a delete takes many objects at once.
    emit childrenChanged();
    return child;
}

void CBase::detachFromParent()
{
    CBase* parent = m_parent;
    m_parent = nullptr;
    m_root = this;
    if (parent && !parent->m_goingDown && parent->m_children.removeOne(this))
        emit parent->childrenChanged();
}

void CBase::attachedToProject(CProject* project) { project->registerSubtree(this); }

void CBase::parentChanged()
{
    for (CBase* child : qAsConst(m_children))
        child->parentChanged();
}

void CBase::setRoot(CBase* root)
{
    // A walk without recursion: a chain may be as deep as a program made it.
    for (Container<CBase*>::iterator it(this, 0), end(this, -1); it != end; ++it)
        (*it)->m_root = root;
}

bool CBase::holdsScripts() const { return m_scriptAdaptor && m_scriptAdaptor->count() > 0; }

CProject* CBase::project() const
{
    const auto* root = qobject_cast<const CMagazine*>(m_root);
    return root ? root->project() : nullptr;
}

CMagazine* CBase::magazine() const { return qobject_cast<CMagazine*>(m_root); }

void CBase::propertyChanged(int index)
{
    CBaseProperties::propertyChanged(index);
    if (index == kIdIndex) {
        if (CProject* owner = project())
            owner->reindex(this);
    } else if (index == kTitleIndex) {
        CProject* owner = project();
        if (owner && !owner->isResetInProgress())
            emit owner->titleChanged(this);
    } else if (index == kItemVisibleIndex
               && (objectType() == CEnums::ObjectTypeGroup || objectType() == CEnums::ObjectTypeBlock)) {
        CProject* owner = project();
        if (owner && !owner->isResetInProgress())
            emit owner->itemVisibleChanged(this);
    }
}

void CBase::copyContentFrom(const CBase* source)
{
    copyValuesFrom(source);
    copyStyleAndScriptsFrom(source);
}

void CBase::copyStyleAndScriptsFrom(const CBase* source)
{
    // What the source never made is fresh; it is made here only to replace values of our own.
    if (source->m_style) {
        style()->copy(source->m_style, true);
    } else if (m_style) {
        const CStyle fresh(source->objectType());
        m_style->copy(&fresh, true);
    }
    if (source->m_scriptAdaptor)
        scriptAdaptor()->setEntries(source->m_scriptAdaptor->entries());
    else if (m_scriptAdaptor)
        m_scriptAdaptor->setEntries({});
}

void CBase::copyTree(const CBase* source, QMap<unsigned, unsigned>* idMap)
{
    copyContentFrom(source);
    if (idMap) {
        const quint32 fresh = getNewId();
        idMap->insert(source->id(), fresh);
        setId(fresh);
    }
    for (const CBase* child : source->m_children) {
        CBase* copied = child->createEmpty();
        // The top is known before the copy's own children are made.
        copied->m_root = m_root;
        copied->copyTree(child, idMap);
        m_children.append(copied);
        copied->m_parent = this;
        copied->setParent(this);
    }
}

CBase* CBase::clone(int) const
{
    CBase* result = createEmpty();
    result->copyTree(this, nullptr);
    return result;
}

CBase* CBase::copy(QMap<unsigned, unsigned>* idMap) const
{
    QMap<unsigned, unsigned> local;
    CBase* result = createEmpty();
    result->copyTree(this, idMap ? idMap : &local);
    return result;
}

QVector<const CBase*> CBase::baseVectorToConst(const QVector<CBase*>& bases)
{
    QVector<const CBase*> result;
    result.reserve(bases.size());
    for (CBase* base : bases)
        result.append(base);
    return result;
}

QList<const CAbstractGeneratedClass*> CBase::fileChildren() const
{
    // A style never made holds no files.
    QList<const CAbstractGeneratedClass*> result;
    if (m_style)
        result.append(m_style);
    for (const CBase* child : m_children)
        result.append(child);
    return result;
}

QString CBase::mediaBasePath() const
{
    const CProject* owner = project();
    return owner ? owner->mediaPath() : CAppPaths::cachePath();
}

QStringList CBase::systemColorNames() const
{
    const CMagazine* root = magazine();
    return root ? root->styleMagazine()->getSystemColorsNames() : CBaseProperties::systemColorNames();
}
