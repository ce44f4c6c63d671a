#pragma once

#include "CBaseProperties.h"
#include "CEnums.h"

#include <QList>
#include <QMap>
#include <QVector>
#include <atomic>

class CMagazine;
class CProject;
class CScriptAdaptor;
class CStyle;

// Any document object: the magazine (project root), a page, a group or a block. Objects form
// a tree; an object's path is its row indices from the magazine down, joined by spaces.
class QUILLORA_CORE_EXPORT CBase : public CBaseProperties
{
    Q_OBJECT

public:
    explicit CBase(CEnums::ObjectType type, QObject* parent = nullptr);
    ~CBase() override;

    // A fresh id from the process-wide counter; it never goes back and stays below 2^31.
    static quint32 getNewId();
    // Raises the counter so that the next id is above `id`.
    static void reserveId(quint32 id);

    virtual CEnums::ObjectType objectType() const = 0;
    // Sets every value back to its default, but for the id: identity is not a value.
    void reset() override;
    // True for the own type and "any"; page items also stand for "group or block".
    bool canStandFor(CEnums::ObjectType type) const;

    QString path() const;
    CBase* parentBase() const { return m_parent; }
    int row() const;
    int childCount() const { return m_children.size(); }
    CBase* childAt(int row) const;
    QList<CBase*> children() const { return m_children; }
    // Nested pages come before groups and blocks.
    int pageChildCount() const;

    // Inserts a free object (-1 appends). False when this object cannot hold that kind of
    // child there (pages stay in front of groups and blocks) or the object has a parent.
    virtual bool insertChild(CBase* child, int row);
    // Whether insertChild(child, row) would accept: a free object of a kind this object holds,
    // not this object or one of its ancestors, at a row inside the band of its kind (pages
    // 0..pageChildCount(), groups and blocks pageChildCount()..childCount(), -1 the band's end).
    bool canInsertChild(const CBase* child, int row) const;
    // Detaches a child without destroying it.
    CBase* takeChild(int row);
    bool isGoingDown() const { return m_goingDown; }

    // Deep copy with the same ids, free-standing.
    virtual CBase* clone(int mode = 1) const;
    // Deep copy with new ids; every old id maps to its new id in `idMap`.
    CBase* copy(QMap<unsigned, unsigned>* idMap) const;

    // The style and the script adaptor are made on first use: most objects of a large project
    // keep the fresh ones, and three objects per document object would cost a load more than
    // the objects themselves. The "IfMade" forms answer null instead of making them, for walks
    // over a whole project that only want what exists.
    CStyle* style() const;
    CStyle* styleIfMade() const { return m_style; }
    CScriptAdaptor* scriptAdaptor() const;
    CScriptAdaptor* scriptAdaptorIfMade() const { return m_scriptAdaptor; }
    // Whether the object's adaptor holds script entries.
    bool holdsScripts() const;

    // The project whose tree holds this object, or null for a free object.
    CProject* project() const;
    CMagazine* magazine() const;

    static QVector<const CBase*> baseVectorToConst(const QVector<CBase*>& bases);

signals:
    // The list of direct children changed: a child was inserted, taken out or destroyed.
    void childrenChanged();

public:
    // Depth-first walk: the base itself first, parents before children, children in row
    // order. With `skipPages` nested pages below the base are not entered.
    template <typename T> struct Container
    {
        class iterator
        {
        public:
            iterator(T base, int position, bool skipPages = false);
            T operator*() const { return m_current; }
            iterator& operator++();
            bool operator==(const iterator& other) const { return m_current == other.m_current; }
            bool operator!=(const iterator& other) const { return m_current != other.m_current; }
            // The next ++ leaves the current object's children out.
            void skipChildren() { m_skipChildren = true; }

        private:
            T m_root = nullptr;
            T m_current = nullptr;
            bool m_skipPages = false;
            bool m_skipChildren = false;
            // The rows taken on the way down, so that the next sibling is found without a
            // search through a wide object's children.
            QVector<int> m_rows;
        };
    };

protected:
    // A new object of the same class with default values (the clone's start).
    virtual CBase* createEmpty() const = 0;
    // Copies own values (properties, style, content) from `source`, not children or ids.
    virtual void copyContentFrom(const CBase* source);
    // Takes the source's style values and script entries.
    void copyStyleAndScriptsFrom(const CBase* source);
    // Whether `child` may stand at `row` of this object.
    virtual bool acceptsChild(const CBase* child) const;
    void propertyChanged(int index) override;
    QList<const CAbstractGeneratedClass*> fileChildren() const override;
    QString mediaBasePath() const override;
    QStringList systemColorNames() const override;
    // Lets the project know about a subtree that joined it.
    virtual void attachedToProject(CProject* project);
    // Called on an object and everything below it after it moved to another parent.
    virtual void parentChanged();
    QObject* pluggedOnDemand(const QString& name) const override;
    QStringList pluggedOnDemandNames() const override;

private:
    void detachFromParent();
    void copyTree(const CBase* source, QMap<unsigned, unsigned>* idMap);
    // Gives this object and everything below it `root` as the top of their tree.
    void setRoot(CBase* root);

    CBase* m_parent = nullptr;
    // The top of the parent chain, kept with every change of a parent link, so that asking for
    // the project or checking for a cycle costs one step however deep the object stands.
    CBase* m_root = this;
    QList<CBase*> m_children;
    // A style is made with the styles of every object above it, so an object without a style has
    // none below it: a change above has no style below to tell.
    void makeStyles();
    mutable CStyle* m_style = nullptr;
    mutable CScriptAdaptor* m_scriptAdaptor = nullptr;
    bool m_goingDown = false;
    // Whether the project's id index holds this object, and under which id (kept by the project:
    // the index is told of an id change after the change).
    bool m_indexed = false;
    quint32 m_indexedId = 0;
    static std::atomic<quint32> s_lastId;

    friend class CProject;
};

template <typename T>
CBase::Container<T>::iterator::iterator(T base, int position, bool skipPages)
    : m_root(base), m_current(position == 0 ? base : nullptr), m_skipPages(skipPages)
{
}

template <typename T> typename CBase::Container<T>::iterator& CBase::Container<T>::iterator::operator++()
{
    if (!m_current)
        return *this;
    const bool skip = m_skipChildren;
    m_skipChildren = false;
    // Into the first child that may be entered.
    if (!skip) {
        for (int i = 0; i < m_current->childCount(); ++i) {
            T child = m_current->childAt(i);
            if (m_skipPages && child->objectType() == CEnums::ObjectTypePage)
                continue;
            m_current = child;
            m_rows.append(i);
            return *this;
        }
    }
    // Else on to the next sibling of the nearest object that has one, never above the root.
    T node = m_current;
    while (node && node != m_root) {
        T parent = node->parentBase();
        if (!parent)
            break;
        // A tree changed during the walk is searched instead.
        int row = m_rows.isEmpty() ? -1 : m_rows.takeLast();
        if (parent->childAt(row) != node)
            row = node->row();
        for (int i = row + 1; i < parent->childCount(); ++i) {
            T sibling = parent->childAt(i);
            if (m_skipPages && sibling->objectType() == CEnums::ObjectTypePage)
                continue;
            m_current = sibling;
            m_rows.append(i);
            return *this;
        }
        node = parent;
    }
    m_current = nullptr;
    m_rows.clear();
    return *this;
}
