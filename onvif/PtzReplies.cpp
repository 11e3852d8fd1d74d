/*
 * Each reader here takes the raw bytes of one reply, has ReadSoapAnswer check the envelope and the
 * expected body element, and copies what it needs into plain values. A failure from that step, a
 * SOAP fault included, is passed on unchanged; past it, the body's content is known to be
 * non-null. Absent optional elements leave a field at its default, while a missing required
 * element or an unreadable number ends the read with Missing or BadValue. The local `body` owns
 * the element tree, so pointers into it must not leave the function.
 */
#include "onvif/PtzReplies.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"

namespace onvif {
namespace {

std::optional<double> NumberAttribute(const XmlElement& element, QStringView name) {
    const auto text = element.Attribute(name);
    if (!text) return std::nullopt;
    bool ok = false;
    const double value = text->trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Null is allowed, so a caller can pass the result of a Child lookup straight in. The comparison
// is exact and case-sensitive, and other text becomes Unknown instead of failing the whole status.
MoveStatus MoveStatusOf(const XmlElement* element) {
    if (!element) return MoveStatus::Unknown;
    const QString text = element->Text();
    if (text == u"IDLE") return MoveStatus::Idle;
    if (text == u"MOVING") return MoveStatus::Moving;
    return MoveStatus::Unknown;
}

}  // namespace

// One bad preset count fails the whole list, not just its node. A node without a token is kept,
// with an empty token.
Reply<std::vector<PtzNode>> ReadNodes(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kPtz, u"GetNodesResponse");
    if (!body.Ok()) return body.Failure();
    std::vector<PtzNode> nodes;
    for (const auto* element : body.Value().content->Children(ns::kPtz, u"PTZNode")) {
        PtzNode node;
        node.token = element->Attribute(u"token").value_or(QString()).trimmed();
        if (const auto* name = element->Child(ns::kSchema, u"Name")) node.name = name->Text();
        // Support is judged by the presence of a velocity space alone; its ranges are not read.
        // Without SupportedPTZSpaces both flags stay false.
        if (const auto* spaces = element->Child(ns::kSchema, u"SupportedPTZSpaces")) {
            node.continuousPanTilt =
                spaces->Child(ns::kSchema, u"ContinuousPanTiltVelocitySpace") != nullptr;
            node.continuousZoom =
                spaces->Child(ns::kSchema, u"ContinuousZoomVelocitySpace") != nullptr;
        }
        if (const auto* presets = element->Child(ns::kSchema, u"MaximumNumberOfPresets")) {
            bool ok = false;
            const int count = presets->Text().toInt(&ok);
            // An absent count leaves maxPresets at 0, but "-1" or "many" is refused, so a returned
            // node never carries a negative count.
            if (!ok || count < 0) return BadValue(u"MaximumNumberOfPresets", presets->Text());
            node.maxPresets = count;
        }
        for (const auto* aux : element->Children(ns::kSchema, u"AuxiliaryCommands")) {
            if (const QString command = aux->Text(); !command.isEmpty()) {
                node.auxiliaryCommands.push_back(command);
            }
        }
        nodes.push_back(std::move(node));
    }
    return nodes;
}

Reply<PtzConfigurationOptions> ReadConfigurationOptions(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kPtz, u"GetConfigurationOptionsResponse");
    if (!body.Ok()) return body.Failure();
    const auto* options = body.Value().content->Child(ns::kPtz, u"PTZConfigurationOptions");
    if (!options) return Missing(u"PTZConfigurationOptions");
    PtzConfigurationOptions read;
    const auto* timeout = options->Child(ns::kSchema, u"PTZTimeout");
    // No PTZTimeout at all is a success with an empty range; once the element is present, both of
    // its ends are required.
    if (!timeout) return read;
    const auto* min = timeout->Child(ns::kSchema, u"Min");
    const auto* max = timeout->Child(ns::kSchema, u"Max");
    if (!min || !max) return Missing(u"PTZTimeout Min or Max");
    const auto minValue = ParseXsDuration(min->Text());
    const auto maxValue = ParseXsDuration(max->Text());
    if (!minValue) return BadValue(u"PTZTimeout Min", min->Text());
    if (!maxValue) return BadValue(u"PTZTimeout Max", max->Text());
    // Equal ends pass, as a range of one value. A Min of PT10S with a Max of PT5S is refused, so a
    // returned range is never inverted.
    if (*maxValue < *minValue)
        return BadValue(u"PTZTimeout", min->Text() + QStringLiteral(" > ") + max->Text());
    read.timeout = TimeoutRange{*minValue, *maxValue};
    return read;
}

Reply<std::vector<PtzPreset>> ReadPresets(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kPtz, u"GetPresetsResponse");
    if (!body.Ok()) return body.Failure();
    std::vector<PtzPreset> presets;
    for (const auto* element : body.Value().content->Children(ns::kPtz, u"Preset")) {
        PtzPreset preset;
        preset.token = element->Attribute(u"token").value_or(QString()).trimmed();
        if (preset.token.isEmpty()) continue;  // nothing could go to it
        if (const auto* name = element->Child(ns::kSchema, u"Name")) preset.name = name->Text();
        presets.push_back(std::move(preset));
    }
    return presets;
}

Reply<QString> ReadSetPreset(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kPtz, u"SetPresetResponse");
    if (!body.Ok()) return body.Failure();
    const auto* token = body.Value().content->Child(ns::kPtz, u"PresetToken");
    // An empty token counts as absent, since the caller could not address the new preset with it.
    if (!token || token->Text().isEmpty()) return Missing(u"PresetToken");
    return token->Text();
}

Reply<PtzStatus> ReadStatus(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kPtz, u"GetStatusResponse");
    if (!body.Ok()) return body.Failure();
    const auto* status = body.Value().content->Child(ns::kPtz, u"PTZStatus");
    if (!status) return Missing(u"PTZStatus");
    PtzStatus read;
    // Position and each of its parts are optional. A part the camera leaves out stays nullopt,
    // which keeps it distinct from a reported 0.
    if (const auto* position = status->Child(ns::kSchema, u"Position")) {
        if (const auto* panTilt = position->Child(ns::kSchema, u"PanTilt")) {
            const auto x = NumberAttribute(*panTilt, u"x");
            const auto y = NumberAttribute(*panTilt, u"y");
            // Pan and tilt are stored as a pair, so one without the other fails the read rather
            // than giving half a position.
            if (!x || !y)
                return BadValue(u"PanTilt position", panTilt->Attribute(u"x").value_or(QString()));
            read.panTilt = std::pair{*x, *y};
        }
        if (const auto* zoom = position->Child(ns::kSchema, u"Zoom")) {
            const auto x = NumberAttribute(*zoom, u"x");
            if (!x) return BadValue(u"Zoom position", zoom->Attribute(u"x").value_or(QString()));
            read.zoom = *x;
        }
    }
    // The two axes are read separately: one can be Moving while the other is Idle, or Unknown
    // because its element is absent.
    if (const auto* move = status->Child(ns::kSchema, u"MoveStatus")) {
        read.panTiltMove = MoveStatusOf(move->Child(ns::kSchema, u"PanTilt"));
        read.zoomMove = MoveStatusOf(move->Child(ns::kSchema, u"Zoom"));
    }
    return read;
}

}  // namespace onvif
