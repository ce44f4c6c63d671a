#pragma once

#include <QKeyEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class QWidget;

// Holds the author's input to a window while an operation works on its project (an open, a save),
// as a modal box would, but without losing a key: a box that blocks the window makes Qt drop the
// keys the window system still hands the window, so a Ctrl+D typed just after Ctrl+S was gone.
// Keys typed meanwhile, to the window or to the operation's own box, wait and are given to the
// window's focus, shortcuts included, in order, once the hold ends and the window is active
// again. Escape is never held: it stops the operation. Clicks, drops and a close of the window
// are refused while it holds; other windows (a question, a file dialog) get their input as ever.
class CInputHold : public QObject
{
    Q_OBJECT

public:
    // `window` is the one held; `box` the operation's own box, whose keys wait as well.
    CInputHold(QWidget* window, QWidget* box, QObject* parent = nullptr);
    ~CInputHold() override;

    void hold();
    // Ends the hold; the waiting keys follow when control is back in the event loop and the
    // window is active.
    void release();
    bool isHolding() const { return m_holding; }
    int waitingKeys() const { return int(m_keys.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widget window of a receiver: the held window, the box, or another one (null).
    bool isHeld(QObject* receiver) const;
    bool isInBox(QObject* receiver) const;
    void deliver();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_box;
    bool m_holding = false;
    bool m_filtering = false;
    // The held keys are being handed on: those are not held again.
    bool m_delivering = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
};
