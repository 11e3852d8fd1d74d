#pragma once
// Reader of the imaging service's focus move options.
#include <QByteArray>
#include <optional>

#include "onvif/ReplyFailure.h"

namespace onvif {

struct SpeedRange {
    double min = 0;
    double max = 0;
};

// The continuous focus speed range; nullopt inside when the camera cannot focus continuously.
struct FocusMoveOptions {
    std::optional<SpeedRange> continuous;
};

Reply<FocusMoveOptions> ReadMoveOptions(const QByteArray& document);

}  // namespace onvif
