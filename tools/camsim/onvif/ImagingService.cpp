// The imaging service: the continuous focus drive of the one video source.
#include <optional>

#include "CameraTokens.h"
#include "ReplyWriting.h"
#include "onvif/OnvifNamespaces.h"

namespace ns = onvif::ns;

namespace {

const QString& kTimg = ns::kImaging;
const QString& kTt = ns::kSchema;

constexpr double kFocusSpeedMax = 1.0;

// Shared guard of the three operations: nullopt means the token is right and the caller goes on,
// otherwise the caller returns the fault as its own answer. The operation's name serves only the
// log line.
std::optional<ServiceAnswer> RefusedSource(const ServiceCall& call, const QString& operation) {
    const QString source = ChildText(call.operation, kTimg, u"VideoSourceToken");
    if (source == kVideoSourceToken) return std::nullopt;
    return FaultAnswer(FaultCode::Sender, QStringLiteral("NoSource"),
                       QStringLiteral("No such video source"),
                       operation + QStringLiteral(" refused: video source ") + source);
}

ServiceAnswer GetMoveOptions(const ServiceCall& call) {
    // Checked before anything else, so a wrong token yields a fault and no reply body is begun.
    if (auto refused = RefusedSource(call, QStringLiteral("GetMoveOptions"))) return *refused;
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTimg, QStringLiteral("GetMoveOptionsResponse"));
        w.writeStartElement(kTimg, QStringLiteral("MoveOptions"));
        w.writeStartElement(kTt, QStringLiteral("Continuous"));
        w.writeStartElement(kTt, QStringLiteral("Speed"));
        // The limits come from the constant that Move checks against, so what is advertised and
        // what is accepted stay the same.
        w.writeTextElement(kTt, QStringLiteral("Min"), Number(-kFocusSpeedMax));
        w.writeTextElement(kTt, QStringLiteral("Max"), Number(kFocusSpeedMax));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
    // The log text spells the range out by hand and has to be changed together with
    // kFocusSpeedMax.
    return {200, body, QStringLiteral("GetMoveOptions focus speed -1..1")};
}

ServiceAnswer Move(const ServiceCall& call) {
    if (auto refused = RefusedSource(call, QStringLiteral("FocusMove"))) return *refused;
    const auto* focus = call.operation.Child(kTimg, u"Focus");
    const auto* continuous = focus ? focus->Child(kTt, u"Continuous") : nullptr;
    // Stays false when Focus or Continuous is missing, because no conversion runs then. A move
    // without a continuous speed is therefore refused like an unreadable number, and not taken as
    // speed 0.
    bool ok = false;
    const double speed = continuous ? ChildText(*continuous, kTt, u"Speed").toDouble(&ok) : 0;
    // Both ends are allowed: -1 and 1 pass, 1.5 is refused.
    if (!ok || speed < -kFocusSpeedMax || speed > kFocusSpeedMax) {
        return FaultAnswer(FaultCode::Sender, QStringLiteral("InvalidArgVal"),
                           QStringLiteral("No continuous focus speed in range"),
                           QStringLiteral("FocusMove refused: no continuous speed in range"));
    }
    // The drive keeps this speed until another Move or a Stop replaces it; no timeout is set here.
    call.camera.FocusMove(speed);
    return EmptyAnswer(kTimg, QStringLiteral("MoveResponse"),
                       QStringLiteral("FocusMove speed=") + Number(speed));
}

ServiceAnswer Stop(const ServiceCall& call) {
    if (auto refused = RefusedSource(call, QStringLiteral("FocusStop"))) return *refused;
    // Harmless when the focus is already at rest: the speed is simply set to 0 again and the
    // client gets the same answer.
    call.camera.FocusStop();
    return EmptyAnswer(kTimg, QStringLiteral("StopResponse"), QStringLiteral("FocusStop"));
}

}  // namespace

const std::vector<Operation>& ImagingOperations() {
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference. A new operation becomes reachable by adding its row here, under the namespace
    // and element name the client sends.
    static const std::vector<Operation> operations{
        {kTimg, QStringLiteral("GetMoveOptions"), &GetMoveOptions},
        {kTimg, QStringLiteral("Move"), &Move},
        {kTimg, QStringLiteral("Stop"), &Stop},
    };
    return operations;
}
