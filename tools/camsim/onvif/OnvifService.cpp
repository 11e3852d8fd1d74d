/*
 * Turns one SOAP request into one answer. The first child of Body is looked up in the operation
 * tables of the four services, the sender's token is checked, and the handler found in the table
 * runs. Each step that fails returns its own fault at once, so a handler runs only for a listed
 * operation and, apart from the clock query, only after its token was accepted.
 */
#include "OnvifService.h"

#include "SnapshotPicture.h"

#include <array>

#include "ReplyWriting.h"
#include "TokenCheck.h"
#include "onvif/OnvifNamespaces.h"

namespace ns = onvif::ns;

namespace {

// The tables are searched in turn and the first match wins. The result points into a table, so the
// tables must outlive the request.
const Operation* FindOperation(const onvif::XmlElement& element) {
    const std::array tables{&DeviceOperations(), &MediaOperations(), &PtzOperations(),
                            &ImagingOperations()};
    for (const auto* table : tables) {
        for (const Operation& operation : *table) {
            if (element.Is(operation.ns, operation.name)) return &operation;
        }
    }
    return nullptr;
}

// A client reads the camera's clock first, to date its token by it; asking for a token here would
// shut out clients whose clock differs.
bool NeedsNoToken(const onvif::XmlElement& element) {
    return element.Is(ns::kDevice, u"GetSystemDateAndTime");
}

}  // namespace

OnvifService::OnvifService(ServiceConfig config, int clockOffsetSeconds, OnvifCamera& camera,
                           UtcClock systemUtc)
    : config_(std::move(config)),
      clockOffsetSeconds_(clockOffsetSeconds),
      camera_(camera),
      systemUtc_(std::move(systemUtc)) {}

// With an offset of 90, a system time of 12:00:00 gives 12:01:30; a negative offset puts the
// camera behind.
QDateTime OnvifService::CameraTime() const {
    return systemUtc_().toUTC().addSecs(clockOffsetSeconds_);
}

ServiceAnswer OnvifService::Handle(const QByteArray& document, const QString& baseUrl) {
    // The pointers and references below reach into this tree, so it has to live until the handler
    // has returned.
    const auto tree = onvif::ReadXmlTree(document);
    const auto* envelope = tree.root ? &*tree.root : nullptr;
    const auto* body = envelope && envelope->Is(ns::kSoapEnvelope, u"Envelope")
                           ? envelope->Child(ns::kSoapEnvelope, u"Body")
                           : nullptr;
    // Unreadable XML, a root that is not a SOAP 1.2 Envelope, a missing Body and an empty Body all
    // end here.
    if (!body || body->children.empty()) {
        return FaultAnswer(FaultCode::Sender, QStringLiteral("WellFormed"),
                           QStringLiteral("No SOAP 1.2 request"),
                           QStringLiteral("refused: no SOAP 1.2 request"));
    }
    const onvif::XmlElement& element = body->children.front();
    const Operation* operation = FindOperation(element);
    if (!operation) {
        return FaultAnswer(FaultCode::Receiver, QStringLiteral("ActionNotSupported"),
                           QStringLiteral("Not supported by this camera"),
                           element.name + QStringLiteral(" not supported (") + element.ns + u')');
    }
    // Read once, so the token check and the handler work with the same moment.
    const QDateTime now = CameraTime();
    if (!NeedsNoToken(element)) {
        const TokenVerdict verdict =
            CheckUsernameToken(envelope->Child(ns::kSoapEnvelope, u"Header"),
                               onvif::Credentials(config_.user, config_.password), now);
        if (verdict != TokenVerdict::Accepted) {
            return FaultAnswer(FaultCode::Sender, QStringLiteral("NotAuthorized"),
                               QStringLiteral("Sender not Authorized"),
                               operation->name + QStringLiteral(" refused: not authorized (") +
                                   VerdictText(verdict) + u')');
        }
    }
    return operation->handler(ServiceCall{element, baseUrl, camera_, config_, now});
}

QByteArray OnvifService::Snapshot() const { return SnapshotJpeg(camera_.Motion().Position()); }
