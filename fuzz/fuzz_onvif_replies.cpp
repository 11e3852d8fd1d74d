// Every ONVIF reply reader over the same arbitrary document: none crashes or runs away, they
// agree with the envelope reader on what the envelope is, and what they return holds its own
// rules.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "onvif/DeviceReplies.h"
#include "onvif/ImagingReplies.h"
#include "onvif/MediaReplies.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/PtzReplies.h"
#include "onvif/SoapReply.h"

namespace {

using onvif::ReplyFailure;

// A failure of the envelope itself is every reader's failure, with the same fault.
template <class T>
void AgreesWithEnvelope(const onvif::Reply<onvif::SoapBody>& envelope,
                        const onvif::Reply<T>& reply) {
    // A readable envelope still lets a reader refuse the body, but only for what the body holds.
    // Any other failure kind here would mean the reader and ReadSoapBody judged the same bytes
    // differently.
    if (envelope.Ok()) {
        if (!reply.Ok()) {
            const auto kind = reply.Failure().kind;
            FUZZ_CHECK(kind == ReplyFailure::Kind::UnexpectedBody ||
                       kind == ReplyFailure::Kind::MissingPart ||
                       kind == ReplyFailure::Kind::BadValue);
        }
        return;
    }
    // With a broken envelope no reader may return a value, and kind, subcodes and reason must all
    // match, so a camera's fault reads the same whichever reader met it.
    FUZZ_CHECK(!reply.Ok());
    FUZZ_CHECK(reply.Failure().kind == envelope.Failure().kind);
    FUZZ_CHECK(reply.Failure().fault.subcodes == envelope.Failure().fault.subcodes);
    FUZZ_CHECK(reply.Failure().fault.reason == envelope.Failure().fault.reason);
}

}  // namespace

// Reads the envelope once as the reference, then gives the same bytes to each reader. Values are
// looked at only after Ok(), since arbitrary input mostly ends in a failure, which is a legitimate
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto envelope = onvif::ReadSoapBody(document);

    const auto clock = onvif::ReadSystemDateAndTime(document);
    AgreesWithEnvelope(envelope, clock);
    if (clock.Ok()) FUZZ_CHECK(clock.Value().isValid() && clock.Value().timeSpec() == Qt::UTC);

    // Both readers give the same type, so one loop holds them to one rule: success requires a
    // media address, and a reply without one has to be a failure.
    for (const auto& addresses :
         {onvif::ReadServices(document), onvif::ReadCapabilities(document)}) {
        AgreesWithEnvelope(envelope, addresses);
        if (addresses.Ok()) FUZZ_CHECK(!addresses.Value().media.isEmpty());
    }

    const auto profiles = onvif::ReadProfiles(document);
    AgreesWithEnvelope(envelope, profiles);
    // An empty list passes; the rule binds only the profiles that are returned, each of which
    // needs a token.
    if (profiles.Ok()) {
        for (const auto& profile : profiles.Value()) FUZZ_CHECK(!profile.token.isEmpty());
    }

    const auto nodes = onvif::ReadNodes(document);
    AgreesWithEnvelope(envelope, nodes);
    if (nodes.Ok()) {
        for (const auto& node : nodes.Value()) {
            FUZZ_CHECK(node.maxPresets >= 0);
            for (const auto& command : node.auxiliaryCommands) FUZZ_CHECK(!command.isEmpty());
        }
    }

    const auto options = onvif::ReadConfigurationOptions(document);
    AgreesWithEnvelope(envelope, options);
    // The timeout range is optional, and options without one are accepted as they are.
    if (options.Ok() && options.Value().timeout) {
        FUZZ_CHECK(options.Value().timeout->min.count() >= 0);
        FUZZ_CHECK(options.Value().timeout->min <= options.Value().timeout->max);
        // The range comes from the document and need not contain kMoveTimeout. If its min is above
        // kMoveTimeout, the result must rise to at least min; if its max is below, it must drop to
        // at most max.
        const auto clamped = onvif::ClampMoveTimeout(onvif::kMoveTimeout, options.Value().timeout);
        FUZZ_CHECK(clamped >= options.Value().timeout->min &&
                   clamped <= options.Value().timeout->max);
    }

    const auto presets = onvif::ReadPresets(document);
    AgreesWithEnvelope(envelope, presets);
    if (presets.Ok()) {
        for (const auto& preset : presets.Value()) FUZZ_CHECK(!preset.token.isEmpty());
    }

    const auto setPreset = onvif::ReadSetPreset(document);
    AgreesWithEnvelope(envelope, setPreset);
    if (setPreset.Ok()) FUZZ_CHECK(!setPreset.Value().isEmpty());

    // No rule of its own is checked for a status, only agreement with the envelope.
    AgreesWithEnvelope(envelope, onvif::ReadStatus(document));

    const auto focus = onvif::ReadMoveOptions(document);
    AgreesWithEnvelope(envelope, focus);
    if (focus.Ok() && focus.Value().continuous) {
        FUZZ_CHECK(focus.Value().continuous->min <= focus.Value().continuous->max);
    }

    AgreesWithEnvelope(envelope,
                       onvif::ReadEmptyAnswer(document, onvif::ns::kPtz, u"StopResponse"));
    return 0;
}
