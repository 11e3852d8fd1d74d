#pragma once
// Reader of a WS-Discovery ProbeMatches datagram: the devices that answered our probe.
#include <QByteArray>
#include <QString>
#include <vector>

#include "onvif/ReplyFailure.h"

namespace onvif {

struct ProbeMatch {
    QString endpoint;  // the EndpointReference address, stable across address changes
    std::vector<QualifiedName> types;
    std::vector<QString> scopes;
    std::vector<QString> xaddrs;  // the device service's addresses

    bool IsVideoTransmitter() const;
};

// Refuses matches to any probe but the one whose MessageID is `probeMessageId`.
Reply<std::vector<ProbeMatch>> ReadProbeMatches(const QByteArray& datagram,
                                                const QString& probeMessageId);

}  // namespace onvif
