#pragma once
// xs:duration as ONVIF uses it for timeouts ("PT5S", "PT0.5S", "PT1M30S", "P0D"), in
// milliseconds; and the move timeout a camera's allowed range leaves.
#include <QString>
#include <chrono>
#include <optional>

namespace onvif {

// Nullopt for text that is no duration. Years and months count as 365 and 30 days; a value too
// large for the clock saturates; a negative duration is refused (no timeout is negative).
std::optional<std::chrono::milliseconds> ParseXsDuration(QStringView text);

// "PT<seconds>S" with up to three decimals, the form every camera reads.
QString FormatXsDuration(std::chrono::milliseconds duration);

struct TimeoutRange {
    std::chrono::milliseconds min{0};
    std::chrono::milliseconds max{0};
};

// What a ContinuousMove asks for before it is clamped.
inline constexpr std::chrono::milliseconds kMoveTimeout{5000};

// The wanted timeout inside the camera's range; a camera that states no range gets it as is.
std::chrono::milliseconds ClampMoveTimeout(std::chrono::milliseconds wanted,
                                           const std::optional<TimeoutRange>& range);

}  // namespace onvif
