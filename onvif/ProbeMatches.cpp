/*
 * Reads a discovery reply into the devices it describes, provided it answers our own probe. That
 * check comes before any match is read, so a reply to another probe ends as NotOurs rather than as
 * an empty list. Type names are resolved to namespace and local name while reading, which is what
 * IsVideoTransmitter later compares.
 */
#include "onvif/ProbeMatches.h"

#include <QStringList>
#include <algorithm>

#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"

namespace onvif {
namespace {

// A datagram is at most 64 KiB, so lists are short; the bound keeps a hostile one cheap.
constexpr qsizetype kMaxListItems = 64;

// A null element gives an empty list. simplified() turns tabs and line breaks into single spaces,
// so splitting at spaces is enough. Words after the 64th are dropped without an error.
std::vector<QString> ListOf(const XmlElement* element) {
    std::vector<QString> items;
    if (!element) return items;
    const QString text = element->text.simplified();
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (static_cast<qsizetype>(items.size()) == kMaxListItems) break;
        items.push_back(word);
    }
    return items;
}

}  // namespace

bool ProbeMatch::IsVideoTransmitter() const {
    return std::find(types.begin(), types.end(),
                     QualifiedName{ns::kNetwork, QStringLiteral("NetworkVideoTransmitter")}) !=
           types.end();
}

Reply<std::vector<ProbeMatch>> ReadProbeMatches(const QByteArray& datagram,
                                                const QString& probeMessageId) {
    const auto body = ReadSoapAnswer(datagram, ns::kDiscovery, u"ProbeMatches");
    if (!body.Ok()) return body.Failure();
    const auto* header = body.Value().header;
    const auto* relatesTo = header ? header->Child(ns::kAddressing, u"RelatesTo") : nullptr;
    // The whole text must match exactly, including the "urn:uuid:" in front.
    if (!relatesTo || relatesTo->Text() != probeMessageId) {
        return ReplyFailure{
            ReplyFailure::Kind::NotOurs, QStringLiteral("not a reply to our probe"), {}};
    }
    std::vector<ProbeMatch> matches;
    for (const auto* element : body.Value().content->Children(ns::kDiscovery, u"ProbeMatch")) {
        ProbeMatch match;
        if (const auto* reference = element->Child(ns::kAddressing, u"EndpointReference")) {
            if (const auto* address = reference->Child(ns::kAddressing, u"Address")) {
                match.endpoint = address->Text();
            }
        }
        if (const auto* types = element->Child(ns::kDiscovery, u"Types")) {
            for (const QString& word : ListOf(types)) {
                // Resolved through the Types element because a prefix means only what is declared
                // in its scope. A word that does not resolve is dropped and the rest are kept.
                if (const auto type = types->ResolveQName(word)) match.types.push_back(*type);
            }
        }
        match.scopes = ListOf(element->Child(ns::kDiscovery, u"Scopes"));
        match.xaddrs = ListOf(element->Child(ns::kDiscovery, u"XAddrs"));
        if (match.xaddrs.empty()) continue;  // nowhere to send a request
        matches.push_back(std::move(match));
    }
    return matches;
}

}  // namespace onvif
