#include "CPageItemFlags.h"

#include "CInheritingGeneratedClass.h"
#include "CMagazine.h"
#include "CPageItem.h"
#include "CScriptAdaptor.h"
#include "CScriptEntry.h"
#include "CStyle.h"

#include <QSet>
#include <QStringList>

namespace {

// The style property indexes that an item may set itself.
constexpr int firstStyleIndex = 9;
constexpr int lastStyleIndex = 29;
// Script entries of this animation type do not touch their target.
constexpr int noAnimationTarget = -2;

} // namespace

void CPageItemFlags::update(CMagazine* magazine)
{
    using Iterator = CBase::Container<CBase*>::iterator;
    const Iterator end(nullptr, -1);
    QSet<quint32> targets;
    for (Iterator it(magazine, 0); it != end; ++it) {
        const CScriptAdaptor* adaptor = (*it)->scriptAdaptorIfMade();
        if (!adaptor)
            continue;
        const QList<CScriptEntry> entries = adaptor->entries();
        for (const CScriptEntry& entry : entries) {
            if (entry.animationType() != noAnimationTarget)
                targets.insert(entry.target().id());
        }
    }
    QStringList projectStyle;
    for (int index = firstStyleIndex; index <= lastStyleIndex; ++index)
        projectStyle << magazine->style()->getProperty(index);
    const QString inherited = CInheritingGeneratedClass::inheritedValue();
    for (Iterator it(magazine, 0); it != end; ++it) {
        auto* item = qobject_cast<CPageItem*>(*it);
        if (!item)
            continue;
        item->setIsHaveScripts(targets.contains(item->id()));
        // A style never made has no values of its own.
        const CStyle* style = item->styleIfMade();
        bool styled = false;
        for (int index = firstStyleIndex; style && index <= lastStyleIndex && !styled; ++index) {
            const QString value = style->getProperty(index);
            styled = value != projectStyle.at(index - firstStyleIndex) && value != inherited;
        }
        item->setIsStyled(styled);
    }
}
