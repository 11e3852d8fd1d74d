/*
 * Runs Qt's event loop from plain test code and builds a blocking HTTP client on top of it.
 * SpinUntil alternates between testing a condition and running events, which lets the sockets work
 * in the test's own thread. The client connects in its constructor, Send hands a request to the
 * socket, and Receive gathers bytes in buffer_ until one whole answer can be cut from its front.
 */
#include "QtLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <memory>

void EnsureQtApplication() {
    // QCoreApplication keeps a reference to argc and uses argv for its whole life, so both are
    // static like the application itself.
    static int argc = 1;
    static char name[] = "dravent_camsim_tests";
    static char* argv[] = {name, nullptr};
    static const auto app = std::make_unique<QCoreApplication>(argc, argv);
}

bool SpinUntil(const std::function<bool()>& done) {
    EnsureQtApplication();
    const QDeadlineTimer bound(10000);
    while (!done()) {
        if (bound.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

HttpClient::HttpClient(quint16 port) : socket_(nullptr) {
    EnsureQtApplication();
    socket_ = new QTcpSocket;
    socket_->connectToHost(QStringLiteral("127.0.0.1"), port);
    // A refused connection falls back to the unconnected state, which ends the wait early;
    // Connected() then tells which way it went.
    SpinUntil([this] {
        return socket_->state() == QAbstractSocket::ConnectedState ||
               socket_->state() == QAbstractSocket::UnconnectedState;
    });
}

HttpClient::~HttpClient() { delete socket_; }

bool HttpClient::Connected() const { return socket_->state() == QAbstractSocket::ConnectedState; }

bool HttpClient::Closed() const {
    return socket_->state() == QAbstractSocket::UnconnectedState && !socket_->bytesAvailable();
}

void HttpClient::Send(const QByteArray& target, const QByteArray& body,
                      const QByteArray& authorization) {
    QByteArray request = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                         "Content-Type: application/soap+xml; charset=utf-8\r\n" +
                         "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (!authorization.isEmpty()) request += "Authorization: " + authorization + "\r\n";
    socket_->write(request + "\r\n" + body);
}

HttpReply HttpClient::Receive() {
    HttpReply reply;
    // Tried again on each pass of the spin. It parses the head afresh each time, so nothing has to
    // be remembered between passes except buffer_.
    const auto whole = [&] {
        buffer_ += socket_->readAll();
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) return socket_->state() == QAbstractSocket::UnconnectedState;
        const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
        reply = {lines.front().split(' ').value(1).toInt(), {}, {}};
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            reply.headers[lines[i].left(colon).trimmed().toLower()] =
                lines[i].mid(colon + 1).trimmed();
        }
        // A missing Content-Length reads as 0, so the answer ends with its head. With the head
        // ending at 40 and a length of 5, 49 bytes are needed.
        const qsizetype length = reply.headers["content-length"].toLongLong();
        if (buffer_.size() < headEnd + 4 + length) return false;
        reply.body = buffer_.mid(headEnd + 4, length);
        // Bytes past this answer stay in buffer_ for the next Receive.
        buffer_.remove(0, headEnd + 4 + length);
        return true;
    };
    // The wait can run out after the status was parsed but before the body was whole; returning an
    // empty reply keeps that half-filled one from the caller.
    if (!SpinUntil(whole) || reply.status == 0) return {};
    return reply;
}
