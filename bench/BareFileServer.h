#pragma once

// The least any server can do to hand one file to an HTTP client on loopback: one thread, a
// blocking accept, a fixed answer head and sendfile(2) of the whole file. A download from it
// costs only the transfer and the client, so against it a real server's download shows what
// that server adds.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cerrno>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

class BareFileServer
{
public:
    explicit BareFileServer(const QString& file) : m_file(QFile::encodeName(file))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (m_listener < 0 || ::bind(m_listener, any, length) != 0 || ::listen(m_listener, 4) != 0
            || ::getsockname(m_listener, any, &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }

    ~BareFileServer()
    {
        m_stopping = true;
        // Wakes the blocked accept.
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    BareFileServer(const BareFileServer&) = delete;
    BareFileServer& operator=(const BareFileServer&) = delete;

    // 0 when it could not listen.
    quint16 port() const { return m_port; }

private:
    void serve()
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

    void answer(int client)
    {
        QByteArray request;
        char buffer[4096];
        while (!request.contains("\r\n\r\n")) {
            const ssize_t received = ::recv(client, buffer, sizeof buffer, 0);
            if (received <= 0)
                return;
            request.append(buffer, int(received));
        }
        const int file = ::open(m_file.constData(), O_RDONLY | O_CLOEXEC);
        struct stat info = {};
        if (file < 0 || ::fstat(file, &info) != 0) {
            if (file >= 0)
                ::close(file);
            return;
        }
        const QByteArray head = "HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
            + QByteArray::number(qint64(info.st_size)) + "\r\n\r\n";
        if (::send(client, head.constData(), size_t(head.size()), MSG_NOSIGNAL) == head.size()) {
            off_t offset = 0;
            while (offset < info.st_size && ::sendfile(client, file, &offset, size_t(info.st_size - offset)) > 0) {
            }
        }
        ::close(file);
    }

    QByteArray m_file;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic_bool m_stopping{false};
    std::thread m_thread;
};
