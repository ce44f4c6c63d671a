#pragma once

// A tiny HTTP/1.1 responder on 127.0.0.1 for tests: fixed answers by path (with or without
// the query), 404 otherwise.
// It records every request's path and headers.

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

struct LoopbackRoute
{
    int status = 200;
    QByteArray body;
    QByteArray location; // redirects
};

struct LoopbackRequest
{
    QByteArray path;
    QHash<QByteArray, QByteArray> headers; // names in lower case
};

class LoopbackHttp : public QTcpServer
{
public:
    LoopbackHttp()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                accept(socket);
        });
        listen(QHostAddress::LocalHost, 0);
    }

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path); }

    QHash<QByteArray, LoopbackRoute> routes;
    QList<LoopbackRequest> requests;

private:
    void accept(QTcpSocket* socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            buffer->clear();
            LoopbackRequest request;
            request.path = lines.value(0).split(' ').value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
            }
            requests.append(request);
            // A route without a query answers every query of its path.
            const LoopbackRoute route = routes.value(
                request.path, routes.value(request.path.split('?').first(), LoopbackRoute{404, "not found", {}}));
            QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
            if (!route.location.isEmpty())
                head += "Location: " + route.location + "\r\n";
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
            socket->write(head + route.body);
            socket->disconnectFromHost();
        });
    }
};
