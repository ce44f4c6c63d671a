#pragma once

#include "CoreExport.h"

#include <QObject>

// The views one turn of the event loop may make for a page, shared by every maker of them: the
// page's item rows (CPageItemsModel) and the views of their contents (PageView), one each. A step
// that brings hundreds of items at once (a drop of many files, its undo and redo) has them made
// while the turn's budget lasts and the rest in the turns after, so the window answers and
// draws meanwhile; a block added by hand shows whole at once. The budget opens again at the next
// turn. QML type "TurnBudget" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CTurnBudget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int views READ views WRITE setViews NOTIFY viewsChanged)

public:
    // A text or picture block's item view and content view cost the window's thread a few tenths
    // of a millisecond together: forty views keep a turn within about one frame at 60 Hz, while a
    // page of a few dozen blocks still comes whole in its first turn. Counted, not timed, so that
    // what comes at once does not depend on how busy the machine is.
    static constexpr int kViews = 40;

    explicit CTurnBudget(QObject* parent = nullptr);

    int views() const { return m_views; }
    void setViews(int views);

    // Whether one more view may be made in this turn; when it may, it is counted.
    Q_INVOKABLE bool allows();

signals:
    void viewsChanged();

private:
    int m_views = kViews;
    bool m_turnOpen = false;
    int m_made = 0;
};
