/*
 * Turns the bytes of a discovery datagram into a decision to answer, and the answer's data back
 * into bytes. ReadVideoTransmitterProbe yields the probe's MessageID, which the caller hands to
 * MakeProbeMatches as relatesTo so that the client can pair answer and question. EndpointOfName
 * and AnsweringAddress work out two of the other values a match carries: a lasting identity and an
 * address the sender can reach. The functions keep no state between calls and open no sockets, so
 * each result follows from the arguments.
 */
#include "DiscoveryMessages.h"

#include <QXmlStreamWriter>

#include "onvif/DiscoveryProbe.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/XmlTree.h"

namespace ns = onvif::ns;

std::optional<QString> ReadVideoTransmitterProbe(const QByteArray& datagram) {
    const auto tree = onvif::ReadXmlTree(datagram);
    // Without a usable root, or with a root that is no SOAP envelope, the datagram is dropped.
    // Other traffic can reach this port, so that is an ordinary case and not an error.
    if (!tree.root || !tree.root->Is(ns::kSoapEnvelope, u"Envelope")) return std::nullopt;
    const auto* header = tree.root->Child(ns::kSoapEnvelope, u"Header");
    const auto* body = tree.root->Child(ns::kSoapEnvelope, u"Body");
    const auto* id = header ? header->Child(ns::kAddressing, u"MessageID") : nullptr;
    const auto* probe = body ? body->Child(ns::kDiscovery, u"Probe") : nullptr;
    // A probe without a MessageID is ignored, since the answer would have nothing to put in
    // RelatesTo.
    if (!id || !probe || id->Text().isEmpty()) return std::nullopt;
    const auto* types = probe->Child(ns::kDiscovery, u"Types");
    const QString words = types ? types->text.simplified() : QString();
    // A missing or blank Types element asks for any device, so it counts as a match.
    if (words.isEmpty()) return id->Text();
    for (const QString& word : words.split(u' ', Qt::SkipEmptyParts)) {
        // The prefix is the sender's choice, so the word is resolved to namespace and local name
        // before comparing. One matching word in the list is enough.
        const auto type = types->ResolveQName(word);
        if (type &&
            *type == onvif::QualifiedName{ns::kNetwork, QStringLiteral("NetworkVideoTransmitter")})
            return id->Text();
    }
    return std::nullopt;
}

QByteArray MakeProbeMatches(const ProbeMatchContent& content, const QUuid& messageId) {
    const QString soap = ns::kSoapEnvelope;
    const QString addressing = ns::kAddressing;
    const QString discovery = ns::kDiscovery;
    QByteArray datagram;
    QXmlStreamWriter w(&datagram);
    // Leaves both the Envelope and the Header open: the header fields below go inside, and the end
    // elements further down close both.
    onvif::OpenDiscoveryHeader(w);
    w.writeTextElement(addressing, QStringLiteral("MessageID"),
                       QStringLiteral("urn:uuid:") + messageId.toString(QUuid::WithoutBraces));
    w.writeTextElement(addressing, QStringLiteral("RelatesTo"), content.relatesTo);
    w.writeTextElement(
        addressing, QStringLiteral("To"),
        QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous"));
    w.writeTextElement(addressing, QStringLiteral("Action"), ns::kProbeMatchesAction);
    w.writeEndElement();  // Header
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(discovery, QStringLiteral("ProbeMatches"));
    w.writeStartElement(discovery, QStringLiteral("ProbeMatch"));
    w.writeStartElement(addressing, QStringLiteral("EndpointReference"));
    w.writeTextElement(addressing, QStringLiteral("Address"), content.endpoint);
    w.writeEndElement();
    w.writeTextElement(discovery, QStringLiteral("Types"),
                       QStringLiteral("dn:NetworkVideoTransmitter"));
    w.writeTextElement(discovery, QStringLiteral("Scopes"),
                       QStringLiteral("onvif://www.onvif.org/type/video_encoder "
                                      "onvif://www.onvif.org/type/ptz "
                                      "onvif://www.onvif.org/hardware/camsim "
                                      "onvif://www.onvif.org/name/") +
                           content.name);
    w.writeTextElement(discovery, QStringLiteral("XAddrs"), content.xaddr);
    w.writeTextElement(discovery, QStringLiteral("MetadataVersion"), QStringLiteral("1"));
    w.writeEndElement();  // ProbeMatch
    w.writeEndElement();  // ProbeMatches
    w.writeEndElement();  // Body
    w.writeEndElement();  // Envelope
    w.writeEndDocument();
    return datagram;
}

QString EndpointOfName(const QString& name) {
    // A version 5 UUID is computed from namespace and name, so a restarted camera keeps its
    // endpoint. Changing this constant gives every camera a new identity, and two cameras with one
    // name share an endpoint.
    static const QUuid kCameraNamespace(QStringLiteral("{5c1e7a52-86a0-4f6e-9d0b-2f8f3c1b7d44}"));
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(kCameraNamespace, name).toString(QUuid::WithoutBraces);
}

QHostAddress AnsweringAddress(const QHostAddress& bound, const QHostAddress& sender,
                              const QHostAddress& destination,
                              const QList<QNetworkAddressEntry>& local) {
    // Both wildcard forms mean "every interface", which is no address a client could connect to;
    // only then is the search below needed.
    if (bound != QHostAddress::AnyIPv4 && bound != QHostAddress::Any) return bound;
    if (sender.isLoopback()) return QHostAddress(QHostAddress::LocalHost);
    QHostAddress first;
    for (const QNetworkAddressEntry& entry : local) {
        if (entry.ip().protocol() != QHostAddress::IPv4Protocol || entry.ip().isLoopback())
            continue;
        // An entry with prefix length 24 matches a sender that shares its first 24 bits. The first
        // match in list order wins.
        if (sender.isInSubnet(entry.ip(), entry.prefixLength())) return entry.ip();
        if (first.isNull()) first = entry.ip();
    }
    // The destination is null when the platform does not report it, and a multicast destination
    // names the group, not this host.
    if (!destination.isNull() && !destination.isMulticast()) return destination;
    return first.isNull() ? QHostAddress(QHostAddress::LocalHost) : first;
}
