#include "CSceneFrameGate.h"

#include <QQuickItem>
#include <QQuickWindow>

CSceneFrameGate::CSceneFrameGate(QObject* parent) : QObject(parent) {}

QQuickItem* CSceneFrameGate::item() const
{
    return m_item.data();
}

void CSceneFrameGate::setItem(QQuickItem* item)
{
    if (m_item == item)
        return;
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &CSceneFrameGate::follow);
    follow(m_item ? m_item->window() : nullptr);
    emit itemChanged();
}

void CSceneFrameGate::follow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    // What waited for the old window waits no longer; the new one's frames count from here.
    pass(m_wanted);
    m_wanted = m_passed.load();
    m_synced = m_passed.load();
    if (!m_window)
        return;
    // Direct: a ticket counts the synchronisation that takes in what was made before it, and
    // the GUI thread waits while the scene graph synchronises.
    connect(m_window, &QQuickWindow::afterSynchronizing, this, [this] { ++m_synced; }, Qt::DirectConnection);
    connect(m_window, &QQuickWindow::frameSwapped, this,
            [this] {
                const int shown = m_synced;
                if (shown > m_passed && m_wanted > m_passed)
                    QMetaObject::invokeMethod(this, [this, shown] { pass(shown); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
}

int CSceneFrameGate::ticket()
{
    // A window that is not on the screen draws no frame to wait for.
    if (!m_window || !m_window->isExposed())
        return m_passed;
    const int wanted = m_synced + 1;
    if (wanted > m_wanted)
        m_wanted = wanted;
    m_window->update();
    return wanted;
}

void CSceneFrameGate::pass(int shown)
{
    if (shown <= m_passed)
        return;
    m_passed = shown;
    emit passedChanged();
}
