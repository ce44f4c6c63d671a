/*
 * Puts a copied style or font slot onto the base at a path, resets the same member on the blocks
 * or descendants in range, and copies the saved values back on undo. The member must be set before
 * saveStyle, because m_memberKind decides which list saveBase fills. The saved lists work by
 * position: entry 0 is the addressed base and entry k+1 is the k-th element of rangeBelow. Saving,
 * redo and undo must therefore walk the tree in the same order.
 */
#include "CStyleSetCommand.h"

#include "CBase.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"

#include <QDebug>

namespace {
CStyle* copyOfStyle(const CStyle* source, bool flag)
{
    // The copy has no parent, so the command owns it and must release it.
    auto* copy = new CStyle(CEnums::ObjectTypeNone, nullptr);
    copy->copy(source, flag);
    return copy;
}

CStyleFont* copyOfFont(const CStyleFont* source, int fontIndex, bool flag)
{
    auto* copy = new CStyleFont(fontIndex, nullptr);
    copy->copy(source, flag);
    return copy;
}

template <typename T> void releaseLater(T* object)
{
    // Deletion waits for the event loop; null is accepted because the saved lists hold empty
    // entries.
    if (object)
        object->deleteLater();
}
} // namespace

CStyleSetCommand::CStyleSetCommand(const QString& path, RecursionOption option, CUndoCommand* parent)
    : CUndoCommand(parent), m_path(path), m_option(option)
{
}

CStyleSetCommand::~CStyleSetCommand()
{
    releaseLater(m_newStyle);
    releaseLater(m_newFont);
    releaseSaved();
}

CStyleSetCommand* CStyleSetCommand::setStyle(const QString& path, const CStyle* style, RecursionOption option,
                                             bool copyFlag, CUndoCommand* parent)
{
    auto* command = new CStyleSetCommand(path, option, parent);
    command->setStyleMember(style, copyFlag);
    command->saveStyle();
    return command;
}

CStyleSetCommand* CStyleSetCommand::setStyleFont(const QString& path, const CStyleFont* font, int fontIndex,
                                                 RecursionOption option, bool copyFlag, CUndoCommand* parent)
{
    auto* command = new CStyleSetCommand(path, option, parent);
    // Sets m_fontIndex as well, which saveStyle needs to pick the slot it saves.
    command->setFontStyleMember(font, fontIndex, copyFlag);
    command->saveStyle();
    return command;
}

void CStyleSetCommand::setStyleMember(const CStyle* style, bool copyFlag)
{
    releaseLater(m_newStyle);
    // With no style given, redo leaves the base's own style alone but still resets the range below
    // it.
    m_newStyle = style ? copyOfStyle(style, copyFlag) : nullptr;
    m_memberKind = StyleMember;
}

void CStyleSetCommand::setFontStyleMember(const CStyleFont* font, int fontIndex, bool copyFlag)
{
    m_fontIndex = fontIndex;
    releaseLater(m_newFont);
    m_newFont = font ? copyOfFont(font, fontIndex, copyFlag) : nullptr;
    m_memberKind = FontMember;
}

int CStyleSetCommand::savedCount() const
{
    switch (m_memberKind) {
    case StyleMember:
        return m_savedStyles.size();
    case FontMember:
        return m_savedFonts.size();
    case NoMember:
        break;
    }
    return 0;
}

bool CStyleSetCommand::styleIsNeeded(const CBase*) const { return true; }

void CStyleSetCommand::saveStyle()
{
    // Starts from empty lists, so that entry 0 is the addressed base again if this is called
    // twice.
    releaseSaved();
    // Resolved as a page here: when the path is not a page nothing is saved, and redo and undo
    // then do nothing.
    if (m_option == PageBlocks) {
        saveStylesOfPage();
        return;
    }
    CProject* project = CProject::instance();
    CBase* base = project ? project->baseByPath(m_path) : nullptr;
    if (!base)
        return;
    saveBase(base);
    if (m_option == AllDescendants) {
        for (CBase* descendant : rangeBelow(base))
            saveBase(descendant);
    }
}

void CStyleSetCommand::saveStylesOfPage()
{
    CProject* project = CProject::instance();
    CPage* page = project ? project->pageByPath(m_path) : nullptr;
    if (!page) {
        qWarning() << "void CStyleSetCommand::saveStylesOfPage()"
                   << "Expected page at " << m_path;
        return;
    }
    saveBase(page);
    for (int i = 0; i < page->blocksCount(); ++i)
        saveBase(page->blockAt(i));
}

void CStyleSetCommand::saveBase(const CBase* base)
{
    // Every position gets an entry, empty or not, so that later positions stay aligned.
    const CStyle* style = base ? base->style() : nullptr;
    const bool needed = style && styleIsNeeded(base);
    switch (m_memberKind) {
    case StyleMember:
        m_savedStyles.append(needed ? copyOfStyle(style, true) : nullptr);
        break;
    case FontMember: {
        const CStyleFont* slot = needed ? style->font(m_fontIndex) : nullptr;
        // Only a custom slot is copied. A null entry records that the slot had no values of its
        // own.
        m_savedFonts.append(slot && slot->isCustom() ? copyOfFont(slot, m_fontIndex, true) : nullptr);
        break;
    }
    case NoMember:
        break;
    }
}

CBase* CStyleSetCommand::addressedBase(const char* where) const
{
    CProject* project = CProject::instance();
    CBase* base = project ? project->baseByPath(m_path) : nullptr;
    if (!base)
        qWarning() << where << "no base for path" << m_path;
    return base;
}

QList<CBase*> CStyleSetCommand::rangeBelow(CBase* base) const
{
    QList<CBase*> range;
    if (m_option == PageBlocks) {
        // Blocks only below a page: on any other base the blocks stay untouched.
        if (auto* page = qobject_cast<CPage*>(base)) {
            for (int i = 0; i < page->blocksCount(); ++i)
                range.append(page->blockAt(i));
        }
    } else if (m_option == AllDescendants) {
        CBase::Container<CBase*>::iterator it(base, 0, false);
        const CBase::Container<CBase*>::iterator end(base, -1, false);
        // The base already has entry 0; leaving it in the range would shift every descendant by
        // one entry.
        ++it; // the walk starts at the base itself
        for (; it != end; ++it)
            range.append(*it);
    }
    return range;
}

CStyleFont* CStyleSetCommand::slotOf(const CBase* base) const
{
    const CStyle* style = base ? base->style() : nullptr;
    return style ? style->font(m_fontIndex) : nullptr;
}

void CStyleSetCommand::resetBase(CBase* base) const
{
    // The reset matches what was saved: the whole style, or just the one slot while the rest of
    // the style stays.
    if (m_memberKind == StyleMember) {
        if (base->style())
            base->style()->reset();
    } else if (m_memberKind == FontMember) {
        if (CStyleFont* slot = slotOf(base))
            slot->reset();
    }
}

void CStyleSetCommand::restoreBase(CBase* base, int position) const
{
    if (m_memberKind == StyleMember) {
        CStyle::copy(base->style(), m_savedStyles.value(position), true);
    } else if (m_memberKind == FontMember) {
        // An empty entry drops the slot's own values: it was not custom before.
        if (CStyleFont* slot = slotOf(base))
            CStyleFont::copy(slot, m_savedFonts.value(position), true);
    }
}

void CStyleSetCommand::redoImplementation()
{
    CBase* base = addressedBase("virtual void CStyleSetCommand::redoImplementation()");
    // Only what was saved is changed, so that undo can give every value back.
    const int saved = savedCount();
    // A count of zero also covers a command with no member set and one whose path led nowhere when
    // saving.
    if (!base || saved == 0)
        return;
    if (m_memberKind == StyleMember) {
        if (m_newStyle)
            CStyle::copy(base->style(), m_newStyle, true);
    } else if (m_memberKind == FontMember) {
        CStyleFont* slot = slotOf(base);
        if (slot && m_newFont)
            CStyleFont::copy(slot, m_newFont, true);
    }
    const QList<CBase*> range = rangeBelow(base);
    // Entry 0 belongs to the base, hence k + 1. With 3 saved entries and a page that now has 4
    // blocks, blocks 0 and 1 are reset, while blocks 2 and 3 have no entry and stay as they are.
    for (int k = 0; k < range.size() && k + 1 < saved; ++k)
        resetBase(range.at(k));
}

void CStyleSetCommand::undoImplementation()
{
    CBase* base = addressedBase("virtual void CStyleSetCommand::undoImplementation()");
    const int saved = savedCount();
    if (!base || saved == 0)
        return;
    restoreBase(base, 0);
    // The tree may have changed since the save: stop where the saved list ends.
    const QList<CBase*> range = rangeBelow(base);
    // Uses the same bound as redo, so block k gets back entry k + 1: block 1 is restored from
    // entry 2.
    for (int k = 0; k < range.size() && k + 1 < saved; ++k)
        restoreBase(range.at(k), k + 1);
}

void CStyleSetCommand::releaseSaved()
{
    for (CStyle* style : qAsConst(m_savedStyles))
        releaseLater(style);
    for (CStyleFont* font : qAsConst(m_savedFonts))
        releaseLater(font);
    // Both lists are cleared whatever the member kind, since the kind may have been changed
    // between two saves.
    m_savedStyles.clear();
    m_savedFonts.clear();
}
