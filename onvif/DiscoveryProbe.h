#pragma once
// The WS-Discovery Probe for ONVIF video transmitters, one UDP datagram to
// 239.255.255.250:3702 (or to one address); its MessageID is what the matches relate to.
#include <QByteArray>
#include <QString>
#include <QUuid>

class QXmlStreamWriter;

namespace onvif {

inline constexpr quint16 kDiscoveryPort = 3702;

struct DiscoveryProbe {
    QString messageId;  // "urn:uuid:..."
    QByteArray datagram;
};

// Starts a WS-Discovery datagram: the document, the prefixes s, a, d and dn on the envelope,
// and the open header.
void OpenDiscoveryHeader(QXmlStreamWriter& writer);
// A probe with its own MessageID; `id` is fresh (QUuid::createUuid()) outside tests.
DiscoveryProbe MakeDiscoveryProbe(const QUuid& id = QUuid::createUuid());

}  // namespace onvif
