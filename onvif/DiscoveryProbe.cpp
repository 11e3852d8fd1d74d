/*
 * Writes the probe as one XML document straight into the datagram. OpenDiscoveryHeader returns
 * with Envelope and Header still open, so its caller adds the addressing elements and closes both.
 * The id kept beside the datagram is the very text written as MessageID, which lets a reply be
 * matched to it.
 */
#include "onvif/DiscoveryProbe.h"

#include <QXmlStreamWriter>

#include "onvif/OnvifNamespaces.h"

namespace onvif {

void OpenDiscoveryHeader(QXmlStreamWriter& w) {
    w.writeStartDocument();
    // Namespaces written before the first start element are declared on that element, here the
    // envelope.
    w.writeNamespace(ns::kSoapEnvelope, QStringLiteral("s"));
    w.writeNamespace(ns::kAddressing, QStringLiteral("a"));
    w.writeNamespace(ns::kDiscovery, QStringLiteral("d"));
    w.writeNamespace(ns::kNetwork, QStringLiteral("dn"));
    w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Header"));
}

DiscoveryProbe MakeDiscoveryProbe(const QUuid& id) {
    DiscoveryProbe probe;
    // QUuid adds braces by default, which a urn:uuid name does not have.
    probe.messageId = QStringLiteral("urn:uuid:") + id.toString(QUuid::WithoutBraces);
    const QString soap = ns::kSoapEnvelope;
    const QString addressing = ns::kAddressing;
    const QString discovery = ns::kDiscovery;
    QXmlStreamWriter w(&probe.datagram);
    OpenDiscoveryHeader(w);
    w.writeTextElement(addressing, QStringLiteral("MessageID"), probe.messageId);
    w.writeTextElement(addressing, QStringLiteral("To"), ns::kDiscoveryTo);
    w.writeTextElement(addressing, QStringLiteral("Action"), ns::kProbeAction);
    // Closes the Header left open above; the three ends further down close Probe, Body and
    // Envelope.
    w.writeEndElement();
    w.writeStartElement(soap, QStringLiteral("Body"));
    w.writeStartElement(discovery, QStringLiteral("Probe"));
    // The type is a QName in the text: its prefix is the one declared on the envelope.
    w.writeTextElement(discovery, QStringLiteral("Types"),
                       QStringLiteral("dn:NetworkVideoTransmitter"));
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return probe;
}

}  // namespace onvif
