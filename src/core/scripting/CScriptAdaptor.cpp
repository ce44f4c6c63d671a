/*
 * Stores an object's script entries and tells the project and the affected pages when they change.
 * The modifying methods first update the list and then pass the entries concerned to announce(),
 * which works out the pages to notify. Rewriting a subtree goes through setEntries() as well, so
 * remapped ids are announced like any other change. For scripts, invokeAction() wraps the owner in
 * a context and hands it to the action dispatcher.
 */
#include "CScriptAdaptor.h"

#include "CBase.h"
#include "CBlockScriptAdaptor.h"
#include "CGroupScriptAdaptor.h"
#include "CMagazineScriptAdaptor.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPageScriptAdaptor.h"
#include "CProject.h"
#include "CScriptActions.h"

#include <QSet>

namespace {

CPage* pageOf(CBase* base)
{
    if (!base)
        return nullptr;
    if (auto* page = qobject_cast<CPage*>(base))
        return page;
    if (auto* item = qobject_cast<CPageItem*>(base))
        return item->page();
    return nullptr;
}

CScriptObject mapped(CScriptObject object, const QMap<unsigned, unsigned>& mapping)
{
    // Looks the id up once in the old ids, so replacements do not chain: with 5→8 and 8→12, an
    // entry naming 5 ends at 8. Ids missing from the map stay as they are.
    const auto found = mapping.constFind(object.id());
    if (found != mapping.constEnd())
        object.setId(found.value());
    return object;
}

CScriptArgument mapped(CScriptArgument argument, const QMap<unsigned, unsigned>& mapping)
{
    // Property arguments are the sole kind remapped; an id written inside script code is not
    // touched.
    if (argument.type() == CScriptArgument::Property) {
        const auto found = mapping.constFind(argument.propertyObjId());
        if (found != mapping.constEnd())
            argument.setPropertyObjId(found.value());
    }
    return argument;
}

} // namespace

// The owner is also the QObject parent, so the adaptor is destroyed with it.
CScriptAdaptor::CScriptAdaptor(CBase* owner) : QObject(owner), m_owner(owner) {}

CScriptAdaptor* CScriptAdaptor::create(CEnums::ObjectType type, CBase* owner)
{
    switch (type) {
    case CEnums::ObjectTypeProject:
        return new CMagazineScriptAdaptor(owner);
    case CEnums::ObjectTypePage:
        return new CPageScriptAdaptor(owner);
    case CEnums::ObjectTypeGroup:
        return new CGroupScriptAdaptor(owner);
    case CEnums::ObjectTypeBlock:
        return new CBlockScriptAdaptor(owner);
    default:
        return new CScriptAdaptor(owner);
    }
}

void CScriptAdaptor::invokeAction(const QString& name, const QVariantList& arguments)
{
    CScriptActions::Context context;
    context.adaptor = this;
    context.object = m_owner;
    context.scope = CScriptActions::scopeOfObjectType(m_owner ? int(m_owner->objectType()) : -1);
    CScriptActions::run(context, name, arguments);
}

void CScriptAdaptor::addEntry(const CScriptEntry& entry)
{
    m_entries.append(entry);
    announce({entry});
}

void CScriptAdaptor::removeEntry(const CScriptEntry& entry)
{
    const int index = m_entries.indexOf(entry);
    if (index < 0)
        return;
    m_entries.removeAt(index);
    announce({entry});
}

void CScriptAdaptor::setEntries(const QList<CScriptEntry>& entries)
{
    if (entries == m_entries)
        return;
    // Old and new entries are both announced: a page that just a dropped entry referred to must
    // refresh too. If the old entry targets page A and the new one page B, both are told.
    QList<CScriptEntry> changed = m_entries;
    changed += entries;
    m_entries = entries;
    announce(changed);
}

void CScriptAdaptor::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}

void CScriptAdaptor::announce(const QList<CScriptEntry>& changed)
{
    if (m_owner && !m_owner->isGoingDown()) {
        if (CProject* project = m_owner->project())
            project->scriptEntriesChanged(m_owner);
    }
    emit entriesChanged();
    // Checked again because the slots of entriesChanged() have just run and may have begun taking
    // the owner down.
    if (!m_owner || m_owner->isGoingDown())
        return;
    // Pages are collected first and notified afterwards, so a page reached through several entries
    // gets a single signal.
    QList<CPage*> pages;
    auto touch = [&pages](CPage* page) {
        if (page && !page->isGoingDown() && !pages.contains(page))
            pages.append(page);
    };
    touch(pageOf(m_owner));
    if (const CProject* project = m_owner->project()) {
        for (const CScriptEntry& entry : changed) {
            touch(pageOf(project->baseById(entry.source().id())));
            touch(pageOf(project->baseById(entry.target().id())));
        }
    }
    for (CPage* page : pages)
        emit page->aggregatedScriptContentChanged();
    if (CProject* project = m_owner->project()) {
        // During a reset just this project-wide signal is held back; the page signals above still
        // go out.
        if (!project->isResetInProgress())
            emit project->scriptEntriesChanged();
    }
}

void CScriptAdaptor::rewriteEntries(CBase* base, const std::function<void(CBase*, CScriptEntry&)>& rewrite)
{
    if (!base)
        return;
    CBase::Container<CBase*>::iterator it(base, 0);
    const CBase::Container<CBase*>::iterator end(base, -1);
    for (; it != end; ++it) {
        // Objects that never had an adaptor are passed over rather than given an empty one.
        CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade();
        if (!adaptor)
            continue;
        QList<CScriptEntry> entries = adaptor->entries();
        for (CScriptEntry& entry : entries)
            rewrite(*it, entry);
        // The rewrite works on a copy, so a holder announces once however many entries changed,
        // and not at all when the list comes out equal.
        adaptor->setEntries(entries);
    }
}

void CScriptAdaptor::recursiveApplyScriptMapping(CBase* base, const QMap<unsigned, unsigned>& mapping)
{
    if (mapping.isEmpty())
        return;
    rewriteEntries(base, [&mapping](CBase*, CScriptEntry& entry) {
        entry.setSource(mapped(entry.source(), mapping));
        entry.setTarget(mapped(entry.target(), mapping));
        QVector<CScriptArgument> arguments = entry.arguments();
        for (CScriptArgument& argument : arguments)
            argument = mapped(argument, mapping);
        entry.setArguments(arguments);
    });
}
