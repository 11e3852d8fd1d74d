#pragma once
// The simulated camera's HTTP/1.1 server: POSTed SOAP requests to the service, kept-alive
// connections, HTTP Digest in front when asked, and every answer late by the slow option; and
// a GET of the snapshot's JPEG, always behind Digest.
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "HttpDigestGate.h"
#include "OnvifService.h"

class QTcpServer;
class QTcpSocket;

struct HttpServerConfig {
    int slowMs = 0;
    std::optional<onvif::Credentials> httpDigest;  // set: every request must pass it
};

using LineSink = std::function<void(const QString&)>;

class OnvifHttpServer : public QObject {
public:
    OnvifHttpServer(OnvifService& service, HttpServerConfig config, LineSink print,
                    QObject* parent = nullptr);
    ~OnvifHttpServer() override;

    // False with the reason in `error` when the port cannot be had.
    bool Listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 Port() const;

private:
    class Connection;
    void Accept();

    OnvifService& service_;
    HttpServerConfig config_;
    LineSink print_;
    std::optional<HttpDigestGate> gate_;
    // The snapshot's JPEG is always behind Digest, as cameras keep it.
    HttpDigestGate snapshotGate_;
    QTcpServer* server_;
};
