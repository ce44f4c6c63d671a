/*
 * Changes the script entries kept by the script adaptors of document objects, and can take each
 * change back. The factory functions copy the entries they are given and word the undo text. Redo
 * and undo look the objects up again by path or id on each run, so the command holds no object
 * pointers. A replacement within one object is done in place, and the index used by redo is kept
 * to guide the undo. A replacement across two objects becomes a removal from one and an addition
 * to the other.
 */
#include "CScriptUndoCommand.h"

#include "CBase.h"
#include "CIntrospection.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "EditorLogging.h"

#include <QDebug>

namespace {
CProject* project() { return CProject::instance(); }

CBase* baseAtPath(const QString& path)
{
    return project() ? project()->baseByPath(path) : nullptr;
}

CBase* baseWithId(quint32 id)
{
    return project() ? project()->baseById(id) : nullptr;
}

void addTo(CBase* base, const CScriptEntry& entry)
{
    // An object that is not found, or has no adaptor, is passed over silently, so callers may hand
    // in a lookup result unchecked.
    if (base && base->scriptAdaptor())
        base->scriptAdaptor()->addEntry(entry);
}

void removeFrom(CBase* base, const CScriptEntry& entry)
{
    if (base && base->scriptAdaptor())
        base->scriptAdaptor()->removeEntry(entry);
}

// Puts `now` in the place of `before` in the list of `base`, so that a replaced entry keeps its
// place among the object's entries, and with it its row in the Actions table. `before` is looked
// for at `place`, else as the `occurrence`-th of its equals; the place used, or -1 when `now`
// was added at the end.
int replaceIn(CBase* base, const CScriptEntry& before, const CScriptEntry& now, int place, int occurrence)
{
    if (!base || !base->scriptAdaptor())
        return -1;
    // The change is made in a local list, which takes effect only when setEntries hands it back
    // whole.
    QList<CScriptEntry> entries = base->scriptAdaptor()->entries();
    // The remembered index counts only while the entry there still equals `before`; after other
    // edits it may be out of range or name a different entry.
    int at = place >= 0 && place < entries.size() && entries.at(place) == before ? place : -1;
    // `seen` rises only on a match, because && skips the increment otherwise. For the list A, B, A
    // with `before` A and occurrence 1, index 0 raises `seen` to 1 and index 2 is chosen.
    for (int i = 0, seen = 0; at < 0 && i < entries.size(); ++i) {
        if (entries.at(i) == before && seen++ == occurrence)
            at = i;
    }
    // When there are fewer equals than `occurrence` asks for, the first equal entry is used
    // instead; indexOf gives -1 when there is none at all.
    if (at < 0)
        at = entries.indexOf(before);
    if (at < 0) {
        addTo(base, now);
        return -1;
    }
    entries[at] = now;
    base->scriptAdaptor()->setEntries(entries);
    return at;
}

std::unique_ptr<CScriptEntry> copyOf(const CScriptEntry* entry)
{
    return entry ? std::make_unique<CScriptEntry>(*entry) : nullptr;
}

QString sourceText(const CScriptEntry* entry)
{
    return entry ? entry->source().toString() : QString();
}
} // namespace

CBase* getBaseForScript(const CScriptEntry* entry)
{
    if (!entry)
        return nullptr;
    if (entry->source().spec().type() == CEnums::ObjectTypeProject)
        return baseWithId(entry->target().id());
    return baseWithId(entry->source().id());
}

CScriptUndoCommand::CScriptUndoCommand(const QString& basePath, CUndoCommand* parent)
    : CUndoCommand(parent), m_basePath(basePath)
{
}

CScriptUndoCommand::~CScriptUndoCommand() = default;

CScriptUndoCommand* CScriptUndoCommand::addEntry(const CScriptEntry* entry, const QString& basePath,
                                                 CUndoCommand* parent)
{
    auto* command = new CScriptUndoCommand(basePath, parent);
    command->m_newEntry = copyOf(entry);
    command->setText(tr("Add action to %1").arg(baseToText(sourceBaseForEntry(entry, basePath))));
    return command;
}

CScriptUndoCommand* CScriptUndoCommand::removeEntry(const CScriptEntry* entry, const QString& basePath,
                                                    CUndoCommand* parent)
{
    auto* command = new CScriptUndoCommand(basePath, parent);
    command->m_oldEntry = copyOf(entry);
    command->setText(tr("Remove action from %1").arg(baseToText(sourceBaseForEntry(entry, basePath))));
    return command;
}

CScriptUndoCommand* CScriptUndoCommand::updateEntry(const CScriptEntry* oldEntry, const CScriptEntry* newEntry,
                                                    const QString& basePath, CUndoCommand* parent)
{
    CBase* newHolder = getBaseForScript(newEntry);
    CBase* oldHolder = getBaseForScript(oldEntry);
    // Both holders are checked before the command is created, so a null result leaves nothing to
    // delete and no child added to `parent`.
    if (!newHolder || !oldHolder) {
        qCWarning(lcEditorCommands) << "updateEntry: unable to resolve base" << sourceText(newEntry) << newHolder
                                 << "|" << sourceText(oldEntry) << oldHolder;
        return nullptr;
    }
    auto* command = new CScriptUndoCommand(basePath, parent);
    command->setId(ScriptEntryCommandType);
    command->m_oldEntry = copyOf(oldEntry);
    command->m_newEntry = copyOf(newEntry);
    const CBase* oldSource = sourceBaseForEntry(oldEntry, basePath);
    const CBase* newSource = sourceBaseForEntry(newEntry, basePath);
    // The wording compares the entries' source objects, not the holders resolved above, which for
    // a project entry are found by target id.
    if (oldSource == newSource)
        command->setText(tr("Update action of %1").arg(baseToText(oldSource)));
    else
        command->setText(tr("Move action from %1 to %2").arg(baseToText(oldSource), baseToText(newSource)));
    return command;
}

bool CScriptUndoCommand::mergeWith(const QUndoCommand* other)
{
    const auto* newer = dynamic_cast<const CScriptUndoCommand*>(other);
    // Only a replacement that takes up where this one left off: the entry this one made.
    if (!newer || m_typingRun == 0 || newer->m_typingRun != m_typingRun || !m_oldEntry || !m_newEntry
        || !newer->m_oldEntry || !newer->m_newEntry || !(*newer->m_oldEntry == *m_newEntry))
        return false;
    // Only the new entry moves on, and m_oldEntry stays as it was before the first keystroke: "a"
    // to "ab" merged with "ab" to "abc" undoes straight to "a". A copy is needed because
    // QUndoStack deletes the newer command after a successful merge.
    m_newEntry = copyOf(newer->m_newEntry.get());
    return true;
}

QString CScriptUndoCommand::basePathToText(const QString& path) { return baseToText(baseAtPath(path)); }

QString CScriptUndoCommand::baseToText(const CBase* base)
{
    return base ? CIntrospection::baseToText(base, CIntrospection::InSentence) : tr("invalid object");
}

CBase* CScriptUndoCommand::sourceBaseForEntry(const CScriptEntry* entry, const QString& path)
{
    CBase* source = entry ? baseWithId(entry->source().id()) : nullptr;
    return source ? source : baseAtPath(path);
}

void CScriptUndoCommand::trace(const char* step) const
{
    qCDebug(lcEditorCommands) << step << m_basePath << static_cast<const void*>(m_newEntry.get())
                           << static_cast<const void*>(m_oldEntry.get());
}

void CScriptUndoCommand::redoImplementation()
{
    trace("redo:");
    if (m_newEntry && m_oldEntry) {
        CBase* from = getBaseForScript(m_oldEntry.get());
        CBase* to = getBaseForScript(m_newEntry.get());
        // Two failed lookups are both null and would compare equal, hence the test of `from`
        // first.
        if (from && from == to) {
            // On the first redo m_place is -1, so the occurrence decides which duplicate is
            // replaced. A later redo tries the index found then.
            m_place = replaceIn(from, *m_oldEntry, *m_newEntry, m_place, m_occurrence);
            return;
        }
        removeFrom(from, *m_oldEntry);
        addTo(to, *m_newEntry);
    } else if (m_newEntry) {
        // A plain addition or removal works on the object at the base path, not on one found
        // through the entry's ids.
        addTo(baseAtPath(m_basePath), *m_newEntry);
    } else if (m_oldEntry) {
        removeFrom(baseAtPath(m_basePath), *m_oldEntry);
    }
}

void CScriptUndoCommand::undoImplementation()
{
    trace("undo:");
    if (m_newEntry && m_oldEntry) {
        CBase* from = getBaseForScript(m_newEntry.get());
        CBase* to = getBaseForScript(m_oldEntry.get());
        if (from && from == to) {
            // The index from redo finds the new entry. The occurrence was counted among equals of
            // the old entry and means nothing for the new one, so 0 is passed as the fallback.
            replaceIn(from, *m_newEntry, *m_oldEntry, m_place, 0);
            return;
        }
        addTo(to, *m_oldEntry);
        removeFrom(from, *m_newEntry);
    } else if (m_newEntry) {
        removeFrom(baseAtPath(m_basePath), *m_newEntry);
    } else if (m_oldEntry) {
        addTo(baseAtPath(m_basePath), *m_oldEntry);
    }
}
