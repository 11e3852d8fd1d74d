// The discovery probe as a device reads it, and the matches a device sends back.
#include <gtest/gtest.h>

#include <QXmlStreamWriter>

#include "onvif/DiscoveryProbe.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/ProbeMatches.h"
#include "onvif/SoapReply.h"

using namespace onvif;

namespace {

// A fixed id, so that the messageId made from it can be compared with a literal.
const QUuid kId("{6ba7b810-9dad-11d1-80b4-00c04fd430c8}");

// The fields of one ProbeMatch as raw text: types, scopes and xaddrs are lists separated by white
// space, passed on unsplit so that the tests decide the spacing.
struct Match {
    QString endpoint;
    QString types;
    QString scopes;
    QString xaddrs;
};

// A ProbeMatches datagram as a device writes it, with prefixes of its own choosing.
QByteArray MatchesDatagram(const QString& relatesTo, const std::vector<Match>& matches) {
    QByteArray datagram;
    QXmlStreamWriter w(&datagram);
    w.writeStartDocument();
    // Declared before the first element, these namespaces land on the Envelope and hold for the
    // whole document. Type names are plain text to the writer, so a prefix used in them resolves
    // only if it is declared here.
    w.writeNamespace(ns::kSoapEnvelope, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(ns::kAddressing, QStringLiteral("wsa"));
    w.writeNamespace(ns::kDiscovery, QStringLiteral("wsdd"));
    w.writeNamespace(ns::kNetwork, QStringLiteral("tdn"));
    w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Envelope"));
    w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Header"));
    w.writeTextElement(ns::kAddressing, QStringLiteral("MessageID"),
                       QStringLiteral("uuid:11111111-2222-3333-4444-555555555555"));
    // RelatesTo carries the messageId of the probe being answered; a datagram with another one is
    // refused as NotOurs.
    w.writeTextElement(ns::kAddressing, QStringLiteral("RelatesTo"), relatesTo);
    w.writeTextElement(
        ns::kAddressing, QStringLiteral("To"),
        QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing/role/anonymous"));
    w.writeTextElement(ns::kAddressing, QStringLiteral("Action"), ns::kProbeMatchesAction);
    w.writeEndElement();
    w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Body"));
    w.writeStartElement(ns::kDiscovery, QStringLiteral("ProbeMatches"));
    for (const auto& match : matches) {
        w.writeStartElement(ns::kDiscovery, QStringLiteral("ProbeMatch"));
        w.writeStartElement(ns::kAddressing, QStringLiteral("EndpointReference"));
        w.writeTextElement(ns::kAddressing, QStringLiteral("Address"), match.endpoint);
        w.writeEndElement();
        w.writeTextElement(ns::kDiscovery, QStringLiteral("Types"), match.types);
        w.writeTextElement(ns::kDiscovery, QStringLiteral("Scopes"), match.scopes);
        w.writeTextElement(ns::kDiscovery, QStringLiteral("XAddrs"), match.xaddrs);
        w.writeTextElement(ns::kDiscovery, QStringLiteral("MetadataVersion"), QStringLiteral("1"));
        w.writeEndElement();
    }
    // Closes what is still open: ProbeMatches, Body and Envelope.
    w.writeEndDocument();
    return datagram;
}

}  // namespace

// Builds a probe and reads it back through ReadSoapBody, so elements are found by namespace and
// not by the prefixes the probe happens to use.
TEST(Discovery, TheProbeAsksForVideoTransmitters) {
    const auto probe = MakeDiscoveryProbe(kId);
    EXPECT_EQ(probe.messageId, "urn:uuid:6ba7b810-9dad-11d1-80b4-00c04fd430c8");
    const auto body = ReadSoapBody(probe.datagram);
    ASSERT_TRUE(body.Ok());
    ASSERT_TRUE(body.Value().header && body.Value().content);
    const auto& header = *body.Value().header;
    EXPECT_EQ(header.Child(ns::kAddressing, u"MessageID")->Text(), probe.messageId);
    EXPECT_EQ(header.Child(ns::kAddressing, u"To")->Text(), ns::kDiscoveryTo);
    EXPECT_EQ(header.Child(ns::kAddressing, u"Action")->Text(), ns::kProbeAction);
    const auto& probeElement = *body.Value().content;
    EXPECT_TRUE(probeElement.Is(ns::kDiscovery, u"Probe"));
    const auto* types = probeElement.Child(ns::kDiscovery, u"Types");
    ASSERT_NE(types, nullptr);
    // The QName resolves in the document's own declarations, as a device resolves it.
    EXPECT_EQ(types->TextAsQName(),
              (QualifiedName{ns::kNetwork, QStringLiteral("NetworkVideoTransmitter")}));
}

// Called without an id, MakeDiscoveryProbe has to find a new one each time, which is what lets
// answers be told from those to an earlier probe.
TEST(Discovery, EachProbeHasItsOwnMessageId) {
    EXPECT_NE(MakeDiscoveryProbe().messageId, MakeDiscoveryProbe().messageId);
}

// The scopes are split at a line break and a space, the addresses at two spaces, so a run of white
// space counts as one separator. The %20 in Dome%20A is kept undecoded.
TEST(Discovery, MatchesToOurProbeAreRead) {
    const auto probe = MakeDiscoveryProbe(kId);
    const auto reply = ReadProbeMatches(
        MatchesDatagram(
            probe.messageId,
            {{"urn:uuid:aaaa", "tdn:NetworkVideoTransmitter tds:Device",
              "onvif://www.onvif.org/type/ptz\n onvif://www.onvif.org/name/Dome%20A",
              "http://10.0.0.5/onvif/device_service  http://[fe80::1]/onvif/device_service"},
             {"urn:uuid:bbbb", "tdn:NetworkVideoTransmitter", "", ""}}),
        probe.messageId);
    ASSERT_TRUE(reply.Ok()) << reply.Failure().detail.toStdString();
    ASSERT_EQ(reply.Value().size(), 1u);  // the one without an address is of no use
    const auto& match = reply.Value()[0];
    EXPECT_EQ(match.endpoint, "urn:uuid:aaaa");
    EXPECT_TRUE(match.IsVideoTransmitter());
    // "tds" is declared nowhere in this datagram, so that type cannot be resolved.
    EXPECT_EQ(match.types.size(), 1u);
    EXPECT_EQ(match.scopes, (std::vector<QString>{"onvif://www.onvif.org/type/ptz",
                                                  "onvif://www.onvif.org/name/Dome%20A"}));
    EXPECT_EQ(match.xaddrs, (std::vector<QString>{"http://10.0.0.5/onvif/device_service",
                                                  "http://[fe80::1]/onvif/device_service"}));
}

// NotOurs stands for a ProbeMatches answer with a foreign RelatesTo, UnexpectedBody for a message
// whose body is something else. The second holds even though the probe's datagram carries the very
// id asked for, as its MessageID.
TEST(Discovery, MatchesToAnotherProbeAreRefused) {
    const auto probe = MakeDiscoveryProbe(kId);
    const QByteArray other = MatchesDatagram(QStringLiteral("urn:uuid:someone-else"),
                                             {{"urn:uuid:a", "tdn:NetworkVideoTransmitter", "",
                                               "http://10.0.0.5/onvif/device_service"}});
    EXPECT_EQ(ReadProbeMatches(other, probe.messageId).Failure().kind, ReplyFailure::Kind::NotOurs);
    // Our own probe, heard back on the multicast group, is no match either.
    EXPECT_EQ(ReadProbeMatches(probe.datagram, probe.messageId).Failure().kind,
              ReplyFailure::Kind::UnexpectedBody);
}

// The local name is right, but wsdd stands for the discovery namespace and not the network one, so
// the QName differs. The match is still returned, as it has an address; only IsVideoTransmitter
// says no.
TEST(Discovery, AnotherTypeIsNoVideoTransmitter) {
    const auto probe = MakeDiscoveryProbe(kId);
    const auto reply = ReadProbeMatches(
        MatchesDatagram(probe.messageId,
                        {{"urn:uuid:p", "wsdd:NetworkVideoTransmitter", "", "http://10.0.0.9/"}}),
        probe.messageId);
    ASSERT_TRUE(reply.Ok());
    ASSERT_EQ(reply.Value().size(), 1u);
    EXPECT_FALSE(reply.Value()[0].IsVideoTransmitter());
}
