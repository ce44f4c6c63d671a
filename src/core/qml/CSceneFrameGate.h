#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>

#include <atomic>

class QQuickItem;
class QQuickWindow;

// Holds back work until what was made before it is on the screen: a page's views ask for a
// ticket as they are made and start once `passed` reaches it, that is once the window of the
// gate's item has swapped a frame synchronised after the ticket was given. So the first frame
// of a page shows the blocks' frames at once and never waits for a view that loads long (web,
// 3D, charts). Without a window on the screen no frame comes, and a ticket is passed at once.
// QML type "FrameGate" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CSceneFrameGate : public QObject
{
    Q_OBJECT
    // The item whose window's frames count.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    // The last ticket whose frame has been swapped.
    Q_PROPERTY(int passed READ passed NOTIFY passedChanged)

public:
    explicit CSceneFrameGate(QObject* parent = nullptr);

    QQuickItem* item() const;
    void setItem(QQuickItem* item);
    int passed() const { return m_passed; }

    // The ticket of what the caller made now: `passed` reaches it once the next frame that
    // shows it has been swapped.
    Q_INVOKABLE int ticket();

signals:
    void itemChanged();
    void passedChanged();

private:
    void follow(QQuickWindow* window);
    void pass(int shown);

    QPointer<QQuickItem> m_item;
    QPointer<QQuickWindow> m_window;
    // Frames synchronised since the window was followed. Written while the scene graph
    // synchronises, when the GUI thread waits, and read when the frame is swapped, on the render
    // thread when there is one.
    std::atomic<int> m_synced{0};
    // The highest ticket given, and the last one passed (set on the GUI thread; both read when
    // a frame is swapped).
    std::atomic<int> m_wanted{0};
    std::atomic<int> m_passed{0};
};
