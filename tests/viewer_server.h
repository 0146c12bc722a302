// SPDX-FileCopyrightText: The Darara r Uvire developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the viewer tests. It serves a few fixed pages,
// counts the requests for each path and can hold its answers back until released, so a
// test sees the page loading for as long as it likes.
class PageServer final : public QTcpServer {
public:
    PageServer()
    {
        pages.insert("/feedback.htm", "<html><head><title>Feedback Page</title></head><body>Tell us!</body></html>");
        pages.insert("/other.htm", "<html><head><title>Other Page</title></head><body>Elsewhere</body></html>");
        connect(this, &QTcpServer::newConnection, this, &PageServer::accept);
        // No port is given, so the system picks a free one; url() has to ask serverPort() for it.
        listen(QHostAddress::LocalHost);
    }

    QUrl url(const char* path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path)));
    }

    void hold() { holding_ = true; }
    void release()
    {
        holding_ = false;
        // The list is emptied before the answers go out, and holding_ is already false, so a
        // request that comes in later is answered at once. The guarded pointer is null for a
        // socket that was deleted while it waited, and such an entry is skipped.
        const auto waiting = std::exchange(held_, {});
        for (const auto& [socket, path] : waiting)
            if (socket)
                answer(socket, path);
    }
    int requests(const QByteArray& path) const { return requests_.value(path); }
    void forgetRequests() { requests_.clear(); }

    QHash<QByteArray, QByteArray> pages;

private:
    void accept()
    {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket* socket)
    {
        // A request may arrive in pieces, so they gather per socket until the blank line that ends
        // the headers. `request` refers into partial_, so the path must be copied out before the
        // entry is removed.
        QByteArray& request = partial_[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        partial_.remove(socket);
        // Counted before the hold is looked at, so a test can see a request arrive while its
        // answer is still held back.
        ++requests_[path];
        if (holding_)
            held_.append({QPointer<QTcpSocket>(socket), path});
        else
            answer(socket, path);
    }

    void answer(QTcpSocket* socket, const QByteArray& path)
    {
        const bool known = pages.contains(path);
        const QByteArray body = known ? pages.value(path) : QByteArray("not here");
        socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
                      + QByteArray("Content-Type: text/html\r\nConnection: close\r\nContent-Length: ")
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // Closes only after the bytes still waiting have been written, as the "Connection: close"
        // header announces.
        socket->disconnectFromHost();
    }

    bool holding_ = false;
    QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held_;
    QHash<QTcpSocket*, QByteArray> partial_;
    QHash<QByteArray, int> requests_;
};
