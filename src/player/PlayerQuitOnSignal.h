#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the player through its event loop when the system or the editor that started it asks
// it to end (SIGTERM, SIGINT, SIGHUP): the window and its web views close in order, and the web
// engine's helper processes end with them instead of being left to find their browser gone.
// The handler only writes a byte to a socket that the event loop watches; the quit itself
// runs on the GUI thread.
class PlayerQuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit PlayerQuitOnSignal(QObject* parent = nullptr);
    ~PlayerQuitOnSignal() override;

private:
    void whenSignalled();

    // None when the signals could not be watched; their default actions then stay.
    QSocketNotifier* m_notifier = nullptr;
};
