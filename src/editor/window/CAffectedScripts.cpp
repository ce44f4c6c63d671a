#include "CAffectedScripts.h"

#include "CBase.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"

#include <QHash>
#include <QSet>

#include <tuple>
#include <unordered_map>

namespace {

// Fields that the text form of an entry holds: entries that differ in one of them never share
// a text, so the costly text is built only for entries that agree on all of them.
using QuickKey = std::tuple<int, quint32, quint32, uint, uint, uint>;

QuickKey quickKey(const CScriptEntry& entry)
{
    return QuickKey(int(entry.type()), entry.source().id(), entry.target().id(), entry.delay(), entry.repeats(),
                    entry.repeatInterval());
}

struct QuickKeyHash
{
    std::size_t operator()(const QuickKey& key) const
    {
        std::size_t seed = 0;
        const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b9u + (seed << 6) + (seed >> 2); };
        mix(std::size_t(std::get<0>(key)));
        mix(std::get<1>(key));
        mix(std::get<2>(key));
        mix(std::get<3>(key));
        mix(std::get<4>(key));
        mix(std::get<5>(key));
        return seed;
    }
};

} // namespace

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
    if (base != root) {
        for (Iterator it(base, 0, true); it != end; ++it)
            ids.insert((*it)->id());
    }

    std::unordered_map<QuickKey, QList<CScriptEntry>, QuickKeyHash> touching;
    const auto collect = [&](const CBase* owner) {
        const CScriptAdaptor* adaptor = owner->scriptAdaptorIfMade();
        if (!adaptor)
            return;
        const QList<CScriptEntry> entries = adaptor->entries();
        for (const CScriptEntry& entry : entries) {
            if (ids.contains(entry.source().id()) || ids.contains(entry.target().id()))
                touching[quickKey(entry)].append(entry);
        }
    };
    // A project knows which of its objects hold entries; a free tree is walked.
    if (project) {
        for (const CBase* owner : project->scriptOwners())
            collect(owner);
    } else {
        for (Iterator it(root, 0); it != end; ++it)
            collect(*it);
    }
    // Entries count once per distinct text form.
    int count = 0;
    for (const auto& bucket : touching) {
        if (bucket.second.size() == 1) {
            ++count;
            continue;
        }
        QSet<QString> texts;
        for (const CScriptEntry& entry : bucket.second)
            texts.insert(entry.toString(true));
        count += texts.size();
    }
    return count;
}
