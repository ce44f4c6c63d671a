#pragma once

// A tiny HTTP/1.1 responder on 127.0.0.1 for tests: fixed answers by path, 404 otherwise.
// It records every request's path, headers and body (read up to its Content-Length).

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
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
    QByteArray body;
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
    // Content-Type by route path, for the routes that need one (pages a browser shows).
    QHash<QByteArray, QByteArray> contentTypes;
    QList<LoopbackRequest> requests;
    // Answers the paths that no route names (and no query-less route), when set.
    std::function<LoopbackRoute(const QByteArray& path)> fallback;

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
            LoopbackRequest request;
            request.path = lines.value(0).split(' ').value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
            }
            const int length = request.headers.value("content-length").toInt();
            if (buffer->size() - end - 4 < length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            requests.append(request);
            // A route without a query also answers the path with any query.
            const QByteArray bare = request.path.left(request.path.indexOf('?'));
            const LoopbackRoute missing = fallback ? fallback(request.path) : LoopbackRoute{404, "not found", {}};
            const LoopbackRoute route = routes.value(request.path, routes.value(bare, missing));
            QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\n";
            if (!route.location.isEmpty())
                head += "Location: " + route.location + "\r\n";
            const QByteArray type = contentTypes.value(request.path, contentTypes.value(bare));
            if (!type.isEmpty())
                head += "Content-Type: " + type + "\r\n";
            head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
            socket->write(head + route.body);
            socket->disconnectFromHost();
        });
    }
};
