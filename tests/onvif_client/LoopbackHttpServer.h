#pragma once
// An HTTP/1.1 server on 127.0.0.1 for the transport's tests, plain or TLS: answers each
// request as the test scripts it or holds the answer back, and records every request with its
// headers and the connection it came on.
#include <QByteArray>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<QByteArray, QByteArray>>;

struct SeenRequest {
    int connection = 0;  // counted from 1 in the order they were accepted
    QByteArray method;
    QByteArray target;
    HttpHeaders headers;
    QByteArray body;

    // The first header of that name, any case; empty when absent.
    QByteArray Header(const QByteArray& name) const;
};

struct CannedAnswer {
    int status = 200;
    QByteArray body;
    HttpHeaders headers;
};

class LoopbackHttpServer {
public:
    // Nullopt holds the answer back until Answer() is called.
    using Responder = std::function<std::optional<CannedAnswer>(const SeenRequest&)>;

    explicit LoopbackHttpServer(Responder responder);
    ~LoopbackHttpServer();

    bool Listen();
    bool ListenTls(const QSslCertificate& certificate, const QSslKey& key);
    QUrl Url(const QString& path) const;

    const std::vector<SeenRequest>& Requests() const { return requests_; }
    int ConnectionsOpened() const { return opened_; }
    int ConnectionsClosed() const { return closed_; }
    // Answers a held request (its index in Requests()); false when its connection is gone.
    bool Answer(std::size_t request, const CannedAnswer& answer);

private:
    struct Connection {
        int number = 0;
        QPointer<QTcpSocket> socket;
        QByteArray received;
    };

    bool Start(std::unique_ptr<QTcpServer> server);
    void Accept();
    void Read(Connection& connection);
    // One whole request off the front of the bytes, if they hold one.
    std::optional<SeenRequest> TakeRequest(Connection& connection);

    Responder responder_;
    std::unique_ptr<QTcpServer> server_;
    QString scheme_ = QStringLiteral("http");
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<SeenRequest> requests_;
    std::vector<QPointer<QTcpSocket>> requestSockets_;
    int opened_ = 0;
    int closed_ = 0;
};
