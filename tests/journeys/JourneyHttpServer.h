#pragma once

// An HTTP server on loopback in the journey's own process, answering every request with one
// plain-text body. It serves from a thread of its own: the journey spends its time waiting on a
// program's screen map, and a server on the journey's event loop would keep the program's request
// waiting as long.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

class JourneyHttpServer
{
public:
    explicit JourneyHttpServer(const QByteArray& body);
    ~JourneyHttpServer();

    JourneyHttpServer(const JourneyHttpServer&) = delete;
    JourneyHttpServer& operator=(const JourneyHttpServer&) = delete;

    // False when it could not listen.
    bool isListening() const { return m_port != 0; }
    // The address of `path` ("/question") on this server.
    QString url(const QString& path) const;
    // How many requests it has answered so far.
    int answered() const { return m_answered; }

private:
    void serve();
    void answer(int client);

    QByteArray m_body;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic_bool m_stopping{false};
    std::atomic_int m_answered{0};
    std::thread m_thread;
};
