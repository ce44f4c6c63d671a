/*
 * Serves clients one at a time: the constructor opens the listener and starts a thread in serve(),
 * which passes each accepted connection to answer() and then closes it. The stop flag and the
 * answer count are atomic because two threads use them. The body and port are set before the
 * thread starts and only read afterwards.
 */
#include "JourneyHttpServer.h"

#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

JourneyHttpServer::JourneyHttpServer(const QByteArray& body) : m_body(body)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    // The port stays 0, so the kernel picks a free one, which getsockname() reads back.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (m_listener < 0 || ::bind(m_listener, any, length) != 0 || ::listen(m_listener, 8) != 0
        || ::getsockname(m_listener, any, &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

JourneyHttpServer::~JourneyHttpServer()
{
    m_stopping = true;
    // Wakes the blocked accept.
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_thread.joinable())
        m_thread.join();
    // Closed only after the join, so serve() cannot call accept on a descriptor number that has
    // been reused.
    if (m_listener >= 0)
        ::close(m_listener);
}

QString JourneyHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void JourneyHttpServer::serve()
{
    while (!m_stopping) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            // After shutdown() the listener fails every accept.
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        answer(client);
        ::close(client);
    }
}

void JourneyHttpServer::answer(int client)
{
    // A client that connects and says nothing does not hold the server for long.
    timeval wait{};
    wait.tv_sec = 5;
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    QByteArray request;
    char buffer[4096];
    // The blank line ending the headers may be split between two reads, so the whole accumulated
    // request is searched.
    while (!request.contains("\r\n\r\n")) {
        const ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
        if (received <= 0)
            return;
        request.append(buffer, int(received));
    }
    const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
                             + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body;
    qsizetype sent = 0;
    while (sent < reply.size()) {
        // Without MSG_NOSIGNAL, a client that hung up would raise SIGPIPE and by default end the
        // journey's process.
        const ssize_t written = ::send(client, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
        if (written <= 0)
            return;
        sent += written;
    }
    // Counts only replies handed to the socket in full.
    ++m_answered;
}
