#pragma once

#include "CUndoCommand.h"

#include <QList>
#include <QString>

class CBase;
class CStyle;
class CStyleFont;

// Puts a whole style, or one font slot of a style, onto part of the document tree and keeps
// copies of everything it replaces. On the wider ranges the given style goes onto the
// addressed page or base and the styles of its blocks or descendants are reset, so that they
// show the style set above them. The caller gives the command its text.
class CStyleSetCommand : public CUndoCommand
{
public:
    enum RecursionOption {
        NoRecursion = 0,    // the base at the path
        PageBlocks = 1,     // the page at the path and every block on it
        AllDescendants = 2  // the base at the path and all its descendants
    };

    CStyleSetCommand(const QString& path, RecursionOption option, CUndoCommand* parent = nullptr);
    ~CStyleSetCommand() override;

    // A command holding a copy of `style` (none for null) with the replaced styles saved.
    static CStyleSetCommand* setStyle(const QString& path, const CStyle* style, RecursionOption option,
                                      bool copyFlag, CUndoCommand* parent = nullptr);
    // A command for font slot `fontIndex` holding a copy of `font` (none for null) with the
    // replaced slots saved.
    static CStyleSetCommand* setStyleFont(const QString& path, const CStyleFont* font, int fontIndex,
                                          RecursionOption option, bool copyFlag, CUndoCommand* parent = nullptr);

    void setStyleMember(const CStyle* style, bool copyFlag);
    void setFontStyleMember(const CStyleFont* font, int fontIndex, bool copyFlag);

    // Saves what the command will replace, by its recursion option; once, before the first redo.
    void saveStyle();
    void saveStylesOfPage();
    bool styleIsNeeded(const CBase* base) const;

    QString path() const { return m_path; }
    RecursionOption recursionOption() const { return m_option; }
    int fontIndex() const { return m_fontIndex; }
    // Saved positions: entry 0 for the addressed base, entry k+1 for its k-th block or descendant.
    int savedCount() const;

protected:
    void redoImplementation() override;
    void undoImplementation() override;

private:
    enum MemberKind { NoMember = 0, StyleMember = 2, FontMember = 3 };

    CBase* addressedBase(const char* where) const;
    // The pages' blocks (option 1) or the base's descendants (option 2), in saving order.
    QList<CBase*> rangeBelow(CBase* base) const;
    void saveBase(const CBase* base);
    void resetBase(CBase* base) const;
    void restoreBase(CBase* base, int position) const;
    CStyleFont* slotOf(const CBase* base) const;
    void releaseSaved();

    QString m_path;
    CStyle* m_newStyle = nullptr;
    CStyleFont* m_newFont = nullptr;
    int m_fontIndex = 1;
    QList<CStyle*> m_savedStyles;
    QList<CStyleFont*> m_savedFonts;
    MemberKind m_memberKind = NoMember;
    RecursionOption m_option = NoRecursion;
};
