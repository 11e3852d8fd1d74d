/*
 * Reads the continuous focus speed range, keeping two kinds of absence apart. An answer without
 * Continuous or its Speed is a success with no range, while a Speed whose limits are missing or
 * unusable is a failure.
 */
#include "onvif/ImagingReplies.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"

namespace onvif {

Reply<FocusMoveOptions> ReadMoveOptions(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kImaging, u"GetMoveOptionsResponse");
    if (!body.Ok()) return body.Failure();
    const auto* options = body.Value().content->Child(ns::kImaging, u"MoveOptions");
    if (!options) return Missing(u"MoveOptions");
    FocusMoveOptions read;
    const auto* continuous = options->Child(ns::kSchema, u"Continuous");
    const auto* speed = continuous ? continuous->Child(ns::kSchema, u"Speed") : nullptr;
    if (!speed) return read;
    const auto* min = speed->Child(ns::kSchema, u"Min");
    const auto* max = speed->Child(ns::kSchema, u"Max");
    if (!min || !max) return Missing(u"focus Speed Min or Max");
    bool minOk = false, maxOk = false;
    const double minValue = min->Text().toDouble(&minOk);
    const double maxValue = max->Text().toDouble(&maxOk);
    // Equal limits pass, but a reversed range such as 1..-1 is refused along with text that is no
    // number.
    if (!minOk || !maxOk || maxValue < minValue) {
        return BadValue(u"focus Speed", min->Text() + QStringLiteral("..") + max->Text());
    }
    read.continuous = SpeedRange{minValue, maxValue};
    return read;
}

}  // namespace onvif
