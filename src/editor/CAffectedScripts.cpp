/*
 * Counts the distinct script entries that have an object or something below it as source or
 * target, by gathering the subtree's ids and then walking the entries of the whole project.
 */
#include "CAffectedScripts.h"

#include "CBase.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"

#include <QSet>

int CAffectedScripts::count(const CBase* base)
{
    if (!base)
        return 0;
    using Iterator = CBase::Container<const CBase*>::iterator;
    const Iterator end(nullptr, -1);
    const CProject* project = base->project();
    const CBase* root = project ? project->magazineBase() : nullptr;
    if (!root) {
        for (root = base; root->parentBase(); root = root->parentBase()) {
        }
    }

    QSet<quint32> ids;
    ids.insert(base->id());
    // The root adds its own id alone, so its count covers entries that name the root itself.
    if (base != root) {
        for (Iterator it(base, 0, true); it != end; ++it)
            ids.insert((*it)->id());
    }

    // Entries with equal text count once.
    QSet<QString> counted;
    for (Iterator it(root, 0); it != end; ++it) {
        const CScriptAdaptor* adaptor = (*it)->scriptAdaptor();
        if (!adaptor)
            continue;
        const QList<CScriptEntry> entries = adaptor->entries();
        for (const CScriptEntry& entry : entries) {
            if (ids.contains(entry.source().id()) || ids.contains(entry.target().id()))
                counted.insert(entry.toString(true));
        }
    }
    return counted.size();
}
