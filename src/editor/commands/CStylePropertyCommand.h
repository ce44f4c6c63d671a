#pragma once

#include "CAbstractGeneratedClassCommand.h"

#include <QCoreApplication>
#include <QPair>
#include <QPointer>
#include <QVector>

class CStyle;

// Sets a property of a style: the style the command holds (the empty path), or the styles of
// the document objects at the paths. Setting one of the item style's own looks (indices 9 to
// 29) marks page items as styled while the command is done; undo gives them their mark back.
class CStylePropertyCommand : public CAbstractGeneratedClassCommand
{
    Q_DECLARE_TR_FUNCTIONS(CStylePropertyCommand)

public:
    explicit CStylePropertyCommand(CStyle* style, CUndoCommand* parent = nullptr);
    explicit CStylePropertyCommand(const QStringList& paths, CUndoCommand* parent = nullptr);

    CStyle* style() const;

protected:
    void undoImplementation() override;
    void redoImplementation() override;
    CAbstractGeneratedClass* getBaseByPath(const QString& path) const override;
    void updateCommandName() override;
    bool canMerge() const override;
    bool hasSameTarget(const CAbstractGeneratedClassCommand* other) const override;

private:
    bool marksItems() const;

    QPointer<CStyle> m_style;
    bool m_holdsStyle = false;
    // Each page item's mark as the first redo found it.
    QVector<QPair<QString, bool>> m_savedMarks;
    bool m_marksSaved = false;
};
