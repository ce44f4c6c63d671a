#pragma once

#include "CEnums.h"
#include "CScriptEntry.h"
#include "CoreExport.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QVariantList>

#include <functional>

class CBase;

// The script entries stored on one document object (plugged into it as "scriptAdaptor").
// Every change is announced synchronously: entriesChanged(), then aggregatedScriptContentChanged()
// on the owning page and on every page whose objects the changed entries touch.
// It is also the object's face for scripts: the classes generated from the catalogue derive
// from it and add the object's events (signals) and actions (invokables).
class QUILLORA_CORE_EXPORT CScriptAdaptor : public QObject
{
    Q_OBJECT

public:
    explicit CScriptAdaptor(CBase* owner);

    // The adaptor class that fits an object type: CMagazineScriptAdaptor, CPageScriptAdaptor,
    // CGroupScriptAdaptor or CBlockScriptAdaptor; other types get the plain entry holder.
    static CScriptAdaptor* create(CEnums::ObjectType type, CBase* owner);

    CBase* owner() const { return m_owner; }
    QList<CScriptEntry> entries() const { return m_entries; }
    int count() const { return m_entries.size(); }

    void addEntry(const CScriptEntry& entry);
    // Removes the first equal entry.
    void removeEntry(const CScriptEntry& entry);
    void setEntries(const QList<CScriptEntry>& entries);

    bool isActive() const { return m_active; }
    // Switching off and on again restarts the entries.
    void setActive(bool active);

    // Rewrites every entry stored in the subtree: source, target and property-argument ids
    // found in the map are replaced by their new ids.
    static void recursiveApplyScriptMapping(CBase* base, const QMap<unsigned, unsigned>& mapping);
    // Rewrites every entry held by `base` and the objects below it, each with its holder.
    static void rewriteEntries(CBase* base, const std::function<void(CBase* holder, CScriptEntry& entry)>& rewrite);

signals:
    void entriesChanged();
    void activeChanged(bool active);

protected:
    // Runs an action of the owner (the generated invokables call it).
    void invokeAction(const QString& name, const QVariantList& arguments);

private:
    void announce(const QList<CScriptEntry>& changed);

    CBase* m_owner;
    QList<CScriptEntry> m_entries;
    bool m_active = true;
};
