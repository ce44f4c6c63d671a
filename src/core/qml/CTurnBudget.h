#pragma once

#include "CoreExport.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>

// The time one turn of the event loop may spend making a page's views, shared by every maker of
// them: the page's item rows (CPageItemsModel) and the views of their contents (PageView). A step
// that brings hundreds of items at once (a drop of many files, its undo and redo) has them made
// while the turn's budget lasts and the rest in the turns after, so the window answers and
// draws meanwhile. The first ask of a turn starts the turn's clock; the budget opens again at
// the next turn. QML type "TurnBudget" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CTurnBudget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int milliseconds READ milliseconds WRITE setMilliseconds NOTIFY millisecondsChanged)

public:
    using Clock = std::function<qint64()>;

    // Ten of a 60 Hz frame's sixteen milliseconds: the frame keeps room for its own drawing.
    static constexpr int kMilliseconds = 10;

    explicit CTurnBudget(QObject* parent = nullptr);

    int milliseconds() const { return m_milliseconds; }
    void setMilliseconds(int milliseconds);
    // The clock the budget is read on, in ms; empty: the steady clock. For tests.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Whether more may be made in this turn: always for the turn's first ask.
    Q_INVOKABLE bool allows();

signals:
    void millisecondsChanged();

private:
    qint64 now() const { return m_clock ? m_clock() : m_steady.elapsed(); }

    int m_milliseconds = kMilliseconds;
    Clock m_clock;
    QElapsedTimer m_steady;
    bool m_turnOpen = false;
    qint64 m_turnStart = 0;
};
