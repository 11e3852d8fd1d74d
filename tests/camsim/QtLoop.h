#pragma once
// Qt's event loop for the tests of the simulator's sockets: one application for the process,
// and a spin until a condition holds. The bound only ends a broken test instead of hanging it;
// nothing is measured.
#include <QByteArray>
#include <QString>
#include <functional>
#include <map>

void EnsureQtApplication();
// Runs Qt's events until `done` holds; false when it never did.
bool SpinUntil(const std::function<bool()>& done);

// A client's side of the simulator's HTTP server on loopback: requests written by hand, answers
// read whole (status, headers, Content-Length body).
struct HttpReply {
    int status = 0;
    std::map<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

class QTcpSocket;

class HttpClient {
public:
    explicit HttpClient(quint16 port);
    ~HttpClient();
    bool Connected() const;
    void Send(const QByteArray& target, const QByteArray& body,
              const QByteArray& authorization = {});
    // The next whole answer on the connection; status 0 when none came.
    HttpReply Receive();
    bool Closed() const;

private:
    QTcpSocket* socket_;
    QByteArray buffer_;
};
