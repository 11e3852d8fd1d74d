#pragma once
// The simulated camera's WS-Discovery responder: a UDP socket on the discovery port, joined to
// 239.255.255.250 on every multicast-capable interface that is up, answering probes for video
// transmitters (multicast or unicast) with a ProbeMatches to the sender.
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "OnvifHttpServer.h"

class QUdpSocket;

struct DiscoveryConfig {
    quint16 port = 3702;
    QString name;
    QHostAddress httpAddress;  // where the HTTP server listens
    quint16 httpPort = 0;
    // Off: unicast probes only, and no group membership announced on any network (tests).
    bool joinGroup = true;
};

class DiscoveryResponder : public QObject {
public:
    DiscoveryResponder(DiscoveryConfig config, LineSink print, QObject* parent = nullptr);

    // False with the reason when the port cannot be bound. Prints the interfaces joined.
    bool Start(QString* error);
    quint16 Port() const;

private:
    void JoinGroup();
    void Read();

    DiscoveryConfig config_;
    LineSink print_;
    QString endpoint_;
    QUdpSocket* socket_;
};
