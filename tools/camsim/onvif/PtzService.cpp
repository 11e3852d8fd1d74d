// The PTZ service: the node and its options, continuous moves and stop, presets, the
// auxiliary outputs and the status.
#include <optional>

#include "CameraTokens.h"
#include "ReplyWriting.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/XsDuration.h"

namespace ns = onvif::ns;

namespace {

const QString& kTptz = ns::kPtz;
const QString& kTt = ns::kSchema;

// These URIs appear both in the node's description and in each position written, and a client
// matches the two by text, so both places must use the same constants.
const QString kPositionGenericSpace =
    QStringLiteral("http://www.onvif.org/ver10/tptz/PanTiltSpaces/PositionGenericSpace");
const QString kZoomPositionGenericSpace =
    QStringLiteral("http://www.onvif.org/ver10/tptz/ZoomSpaces/PositionGenericSpace");

// GetConfigurationOptions states this range and ContinuousMove holds requests to it, so a change
// here alters both together.
constexpr int kMinTimeoutSeconds = 1;
constexpr int kMaxTimeoutSeconds = 60;

QString Profile(const ServiceCall& call) {
    return ChildText(call.operation, kTptz, u"ProfileToken");
}

// A fault when the request names no profile that can move; nullopt when it does.
std::optional<ServiceAnswer> RefusedProfile(const ServiceCall& call, const QString& operation) {
    // Two refusals are told apart: the plain profile exists but has no PTZ configuration, while
    // any other token names no profile at all. Handlers call this before they touch the camera, so
    // a refused request changes nothing.
    const QString profile = Profile(call);
    if (profile == kPtzProfileToken) return std::nullopt;
    const bool known = profile == kPlainProfileToken;
    return FaultAnswer(FaultCode::Sender,
                       known ? QStringLiteral("NoPTZProfile") : QStringLiteral("NoProfile"),
                       known ? QStringLiteral("The profile has no PTZ configuration")
                             : QStringLiteral("No such profile"),
                       operation + QStringLiteral(" refused: profile ") + profile);
}

// The limits come as finished text, because the same element shape carries numbers (-1 to 1) and
// durations (PT1S to PT60S).
void WriteRange(QXmlStreamWriter& w, const QString& element, const QString& min,
                const QString& max) {
    w.writeStartElement(kTt, element);
    w.writeTextElement(kTt, QStringLiteral("Min"), min);
    w.writeTextElement(kTt, QStringLiteral("Max"), max);
    w.writeEndElement();
}

// One space of the node: its URI and the ranges of its axes.
void WriteSpace(QXmlStreamWriter& w, const QString& element, const QString& uri, bool twoAxes,
                const QString& min) {
    // The upper limit is 1 for each space, so only the lower one is passed: -1 for pan, tilt and
    // velocities, 0 for the zoom position. Zoom has a single axis and therefore no YRange.
    w.writeStartElement(kTt, element);
    w.writeTextElement(kTt, QStringLiteral("URI"), uri);
    WriteRange(w, QStringLiteral("XRange"), min, QStringLiteral("1"));
    if (twoAxes) WriteRange(w, QStringLiteral("YRange"), min, QStringLiteral("1"));
    w.writeEndElement();
}

// Shared by GetNodes and GetConfigurationOptions, so that the node and its configuration state the
// same velocity spaces.
void WriteContinuousSpaces(QXmlStreamWriter& w) {
    WriteSpace(w, QStringLiteral("ContinuousPanTiltVelocitySpace"), ns::kPanTiltVelocityGeneric,
               true, QStringLiteral("-1"));
    WriteSpace(w, QStringLiteral("ContinuousZoomVelocitySpace"), ns::kZoomVelocityGeneric, false,
               QStringLiteral("-1"));
}

// The camera has one PTZ node, so the request is not looked at. The ONVIF schema fixes the order
// of the child elements: name, spaces, preset limit, home support, then auxiliary commands. A
// strict client may reject another order.
ServiceAnswer GetNodes(const ServiceCall&) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("GetNodesResponse"));
        w.writeStartElement(kTptz, QStringLiteral("PTZNode"));
        w.writeAttribute(QStringLiteral("token"), kPtzNodeToken);
        w.writeAttribute(QStringLiteral("FixedHomePosition"), QStringLiteral("false"));
        w.writeTextElement(kTt, QStringLiteral("Name"), QStringLiteral("PTZ"));
        w.writeStartElement(kTt, QStringLiteral("SupportedPTZSpaces"));
        WriteSpace(w, QStringLiteral("AbsolutePanTiltPositionSpace"), kPositionGenericSpace, true,
                   QStringLiteral("-1"));
        WriteSpace(w, QStringLiteral("AbsoluteZoomPositionSpace"), kZoomPositionGenericSpace, false,
                   QStringLiteral("0"));
        WriteContinuousSpaces(w);
        w.writeEndElement();
        w.writeTextElement(kTt, QStringLiteral("MaximumNumberOfPresets"),
                           QString::number(kMaxPresets));
        w.writeTextElement(kTt, QStringLiteral("HomeSupported"), QStringLiteral("false"));
        // The element repeats, one for each command, rather than holding a list.
        for (const QString& command : AuxiliaryCommands())
            w.writeTextElement(kTt, QStringLiteral("AuxiliaryCommands"), command);
        w.writeEndElement();
        // Closes the response element that StartResponse left open; the end before it closed
        // PTZNode. Each reply written in this way needs that last end.
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetNodes")};
}

// The request names a PTZ configuration, not a profile, so the token is compared here instead of
// through RefusedProfile.
ServiceAnswer GetConfigurationOptions(const ServiceCall& call) {
    const QString token = ChildText(call.operation, kTptz, u"ConfigurationToken");
    if (token != kPtzConfigurationToken) {
        return FaultAnswer(FaultCode::Sender, QStringLiteral("NoConfig"),
                           QStringLiteral("No such configuration"),
                           QStringLiteral("GetConfigurationOptions refused: ") + token);
    }
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("GetConfigurationOptionsResponse"));
        w.writeStartElement(kTptz, QStringLiteral("PTZConfigurationOptions"));
        w.writeStartElement(kTt, QStringLiteral("Spaces"));
        WriteContinuousSpaces(w);
        w.writeEndElement();
        // Leaving the element out is how the camera says it has no timeout support. ContinuousMove
        // reads the same flag and then drops the timeout, so what is stated and what is done
        // agree.
        if (!call.config.noTimeout) {
            WriteRange(w, QStringLiteral("PTZTimeout"),
                       QStringLiteral("PT%1S").arg(kMinTimeoutSeconds),
                       QStringLiteral("PT%1S").arg(kMaxTimeoutSeconds));
        }
        w.writeEndElement();
        w.writeEndElement();
    });
    return {200, body,
            QStringLiteral("GetConfigurationOptions ") +
                (call.config.noTimeout ? QStringLiteral("no timeout range")
                                       : QStringLiteral("timeout PT%1S..PT%2S")
                                             .arg(kMinTimeoutSeconds)
                                             .arg(kMaxTimeoutSeconds))};
}

// A missing element, a missing attribute and text that is no number all give nullopt, so callers
// can tell "not given" from 0. Spaces around the number are accepted, and the decimal sign is a
// point whatever the system's locale: " 0.5 " gives 0.5, "0,5" gives nullopt.
std::optional<double> NumberAttribute(const onvif::XmlElement* element, QStringView name) {
    if (!element) return std::nullopt;
    bool ok = false;
    const double value = element->Attribute(name).value_or(QString()).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Everything in the request is checked before the camera is told to move, so a refused
// ContinuousMove leaves a running move as it was.
ServiceAnswer ContinuousMove(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("ContinuousMove"))) return *refused;
    const auto* velocity = call.operation.Child(kTptz, u"Velocity");
    const auto* panTilt = velocity ? velocity->Child(kTt, u"PanTilt") : nullptr;
    const auto* zoom = velocity ? velocity->Child(kTt, u"Zoom") : nullptr;
    PtzVelocityRequest request{NumberAttribute(panTilt, u"x"), NumberAttribute(panTilt, u"y"),
                               NumberAttribute(zoom, u"x")};
    // PanTilt needs both x and y: one with x="0.5" alone is refused. Leaving out PanTilt or Zoom
    // altogether is allowed, and that axis stays absent in the request. A Velocity with neither
    // passes too, as a move without any axis.
    const bool badPanTilt = panTilt && (!request.pan || !request.tilt);
    if (!velocity || badPanTilt || (zoom && !request.zoom)) {
        return FaultAnswer(FaultCode::Sender, QStringLiteral("InvalidArgVal"),
                           QStringLiteral("No velocity"),
                           QStringLiteral("ContinuousMove refused: no velocity"));
    }
    // Used when the request has no Timeout or an empty one. The default does not pass through the
    // clamp below, so it has to lie within the stated range by itself.
    std::optional<std::chrono::milliseconds> timeout = std::chrono::seconds(kDefaultTimeoutSeconds);
    const QString timeoutText = ChildText(call.operation, kTptz, u"Timeout");
    if (!timeoutText.isEmpty()) {
        // Here nullopt means the text could not be read, while Move takes nullopt as "run until
        // Stop". The fault below keeps a bad duration from turning into an endless move.
        timeout = onvif::ParseXsDuration(timeoutText);
        if (!timeout) {
            return FaultAnswer(FaultCode::Sender, QStringLiteral("InvalidArgVal"),
                               QStringLiteral("Bad timeout"),
                               QStringLiteral("ContinuousMove refused: timeout ") + timeoutText);
        }
        // A readable timeout outside the range is no fault; it is adjusted to 1 to 60 s and the
        // move goes ahead.
        timeout = onvif::ClampMoveTimeout(
            *timeout, onvif::TimeoutRange{std::chrono::seconds(kMinTimeoutSeconds),
                                          std::chrono::seconds(kMaxTimeoutSeconds)});
    }
    // A camera that states no timeout support keeps moving until it is stopped.
    if (call.config.noTimeout) timeout.reset();
    // By now an empty timeout can only come from noTimeout. That option drops the value after the
    // checks, so an unreadable Timeout is refused even with it set.
    call.camera.Motion().Move(request, timeout);
    // The line shows the timeout in force, not the one asked for. An absent axis is printed as 0,
    // the same as an axis sent with velocity 0.
    const QString line =
        QStringLiteral("ContinuousMove profile=%1 pan=%2 tilt=%3 zoom=%4 timeout=%5")
            .arg(Profile(call), Number(request.pan.value_or(0)), Number(request.tilt.value_or(0)),
                 Number(request.zoom.value_or(0)),
                 timeout ? onvif::FormatXsDuration(*timeout) : QStringLiteral("none"));
    return EmptyAnswer(kTptz, QStringLiteral("ContinuousMoveResponse"), line);
}

// Only the text "false" spares an axis. A Stop with PanTilt false and no Zoom therefore stops the
// zoom and lets pan and tilt run on.
bool StopsAxis(const ServiceCall& call, QStringView axis) {
    const auto* element = call.operation.Child(kTptz, axis);
    return !element || element->Text() != u"false";  // absent: stop it
}

ServiceAnswer Stop(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("Stop"))) return *refused;
    // Tested before SkipsStop, so a Stop refused here is not the one that ignoreFirstStop passes
    // over.
    if (call.config.rejectStop) {
        return FaultAnswer(FaultCode::Receiver, QStringLiteral("Action"),
                           QStringLiteral("Stop is not possible now"),
                           QStringLiteral("Stop refused (reject-stop)"));
    }
    const bool panTilt = StopsAxis(call, u"PanTilt");
    const bool zoom = StopsAxis(call, u"Zoom");
    // Asked once for each Stop that gets this far, and the result is kept, since both the action
    // and the log line depend on it.
    const bool skipped = call.camera.SkipsStop(call.config.ignoreFirstStop);
    if (!skipped) call.camera.Motion().Stop(panTilt, zoom);
    const auto flag = [](bool on) { return on ? QStringLiteral("yes") : QStringLiteral("no"); };
    // A skipped Stop gets the same StopResponse as an obeyed one. The client can notice only from
    // GetStatus or the picture that the move goes on; the log line tells the two apart.
    return EmptyAnswer(
        kTptz, QStringLiteral("StopResponse"),
        QStringLiteral("Stop profile=%1 pantilt=%2 zoom=%3%4")
            .arg(Profile(call), flag(panTilt), flag(zoom),
                 skipped ? QStringLiteral(" (ignored: ignore-first-stop)") : QString()));
}

ServiceAnswer NoPreset(const QString& operation, const QString& token) {
    return FaultAnswer(FaultCode::Sender, QStringLiteral("NoToken"),
                       QStringLiteral("No such preset"),
                       operation + QStringLiteral(" refused: no preset ") + token);
}

// GotoPreset and RemovePreset: one preset named by its token, `act` on the camera.
ServiceAnswer OnPreset(const ServiceCall& call, const QString& operation,
                       bool (OnvifCamera::*act)(const QString&)) {
    // The operation's name also makes the response element, so "GotoPreset" answers with
    // GotoPresetResponse; callers must pass the exact ONVIF name.
    if (auto refused = RefusedProfile(call, operation)) return *refused;
    const QString token = ChildText(call.operation, kTptz, u"PresetToken");
    // The camera's method returns false when it cannot act on the token, which is reported as an
    // unknown preset.
    if (!(call.camera.*act)(token)) return NoPreset(operation, token);
    return EmptyAnswer(kTptz, operation + QStringLiteral("Response"),
                       operation + QStringLiteral(" preset=") + token);
}

ServiceAnswer GotoPreset(const ServiceCall& call) {
    return OnPreset(call, QStringLiteral("GotoPreset"), &OnvifCamera::GotoPreset);
}

ServiceAnswer SetPreset(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("SetPreset"))) return *refused;
    const QString name = ChildText(call.operation, kTptz, u"PresetName");
    // Without a token the camera is asked for a new preset; with one, for the preset of that
    // token. The element's presence decides, not its text, so an empty PresetToken still counts as
    // a token given.
    std::optional<QString> token;
    if (call.operation.Child(kTptz, u"PresetToken"))
        token = ChildText(call.operation, kTptz, u"PresetToken");
    const auto stored = call.camera.SetPreset(name, token);
    // One empty result covers two failures, and the request tells which: with a token there is no
    // such preset, without one there is no room for another.
    if (!stored) {
        if (token) return NoPreset(QStringLiteral("SetPreset"), *token);
        return FaultAnswer(FaultCode::Receiver, QStringLiteral("TooManyPresets"),
                           QStringLiteral("Every preset is taken"),
                           QStringLiteral("SetPreset refused: every preset is taken"));
    }
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("SetPresetResponse"));
        // The client learns here which token the camera chose for a new preset, and needs it for
        // GotoPreset and RemovePreset.
        w.writeTextElement(kTptz, QStringLiteral("PresetToken"), *stored);
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("SetPreset preset=%1 name=%2").arg(*stored, name)};
}

ServiceAnswer RemovePreset(const ServiceCall& call) {
    return OnPreset(call, QStringLiteral("RemovePreset"), &OnvifCamera::RemovePreset);
}

// Attributes written after writeEmptyElement go to that element, which closes itself. So PanTilt
// and Zoom need no end of their own, and the single end at the bottom closes the outer element.
void WritePosition(QXmlStreamWriter& w, const QString& element, const PtzPoint& point) {
    w.writeStartElement(kTt, element);
    w.writeEmptyElement(kTt, QStringLiteral("PanTilt"));
    w.writeAttribute(QStringLiteral("x"), Number(point.pan));
    w.writeAttribute(QStringLiteral("y"), Number(point.tilt));
    w.writeAttribute(QStringLiteral("space"), kPositionGenericSpace);
    w.writeEmptyElement(kTt, QStringLiteral("Zoom"));
    w.writeAttribute(QStringLiteral("x"), Number(point.zoom));
    w.writeAttribute(QStringLiteral("space"), kZoomPositionGenericSpace);
    w.writeEndElement();
}

ServiceAnswer GetPresets(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("GetPresets"))) return *refused;
    // Fetched once, so the presets in the reply and the count in the log line come from the same
    // list. With no presets the reply is an empty GetPresetsResponse, not a fault.
    const auto presets = call.camera.Presets();
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("GetPresetsResponse"));
        for (const StoredPreset& preset : presets) {
            w.writeStartElement(kTptz, QStringLiteral("Preset"));
            w.writeAttribute(QStringLiteral("token"), preset.token);
            w.writeTextElement(kTt, QStringLiteral("Name"), preset.name);
            WritePosition(w, QStringLiteral("PTZPosition"), preset.point);
            w.writeEndElement();
        }
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetPresets count=%1").arg(presets.size())};
}

ServiceAnswer SendAuxiliaryCommand(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("SendAuxiliaryCommand")))
        return *refused;
    const QString command = ChildText(call.operation, kTptz, u"AuxiliaryData");
    // The camera decides whether it knows the command; the commands a client may expect are those
    // listed by GetNodes. An accepted one is sent back unchanged as the response.
    if (!call.camera.Auxiliary(command)) {
        return FaultAnswer(FaultCode::Sender, QStringLiteral("AuxiliaryDataNotSupported"),
                           QStringLiteral("Unknown auxiliary command"),
                           QStringLiteral("SendAuxiliaryCommand refused: ") + command);
    }
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("SendAuxiliaryCommandResponse"));
        w.writeTextElement(kTptz, QStringLiteral("AuxiliaryResponse"), command);
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("SendAuxiliaryCommand ") + command};
}

QString MoveStatusText(bool moving) {
    return moving ? QStringLiteral("MOVING") : QStringLiteral("IDLE");
}

ServiceAnswer GetStatus(const ServiceCall& call) {
    if (auto refused = RefusedProfile(call, QStringLiteral("GetStatus"))) return *refused;
    // Position is worked out from the clock at each call, so it is read once here. The reply and
    // the log line then show the same point even while the camera moves.
    const PtzMotion& motion = call.camera.Motion();
    const PtzPoint at = motion.Position();
    // Pan and tilt share one state and zoom has its own, since Stop can end either and leave the
    // other running.
    const QString panTilt = MoveStatusText(motion.PanTiltMoving());
    const QString zoom = MoveStatusText(motion.ZoomMoving());
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTptz, QStringLiteral("GetStatusResponse"));
        w.writeStartElement(kTptz, QStringLiteral("PTZStatus"));
        WritePosition(w, QStringLiteral("Position"), at);
        w.writeStartElement(kTt, QStringLiteral("MoveStatus"));
        w.writeTextElement(kTt, QStringLiteral("PanTilt"), panTilt);
        w.writeTextElement(kTt, QStringLiteral("Zoom"), zoom);
        w.writeEndElement();
        // This is the time Handle took for the request, with the clock offset included, so a
        // client sees the same clock here as in the token check. Being UTC, the text ends in Z.
        w.writeTextElement(kTt, QStringLiteral("UtcTime"),
                           call.cameraTime.toUTC().toString(Qt::ISODate));
        w.writeEndElement();
        w.writeEndElement();
    });
    return {200, body,
            QStringLiteral("GetStatus pan=%1 tilt=%2 zoom=%3 pantilt=%4 zooming=%5")
                .arg(Number(at.pan), Number(at.tilt), Number(at.zoom), panTilt, zoom)};
}

}  // namespace

// The table is built on the first call and then shared. Handle keeps a pointer to one of its
// entries while the handler runs, so the vector must not change afterwards. An operation without a
// row here is not found in this service, even if its handler exists.
const std::vector<Operation>& PtzOperations() {
    static const std::vector<Operation> operations{
        {kTptz, QStringLiteral("GetNodes"), &GetNodes},
        {kTptz, QStringLiteral("GetConfigurationOptions"), &GetConfigurationOptions},
        {kTptz, QStringLiteral("ContinuousMove"), &ContinuousMove},
        {kTptz, QStringLiteral("Stop"), &Stop},
        {kTptz, QStringLiteral("GotoPreset"), &GotoPreset},
        {kTptz, QStringLiteral("SetPreset"), &SetPreset},
        {kTptz, QStringLiteral("RemovePreset"), &RemovePreset},
        {kTptz, QStringLiteral("GetPresets"), &GetPresets},
        {kTptz, QStringLiteral("SendAuxiliaryCommand"), &SendAuxiliaryCommand},
        {kTptz, QStringLiteral("GetStatus"), &GetStatus},
    };
    return operations;
}
