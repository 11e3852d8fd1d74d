/*
 * Recognises position queries and answers by their command2 code, builds answer frames and puts
 * position values into words. The kAxes table ties each axis to its two codes and its name, and
 * both directions search it, so the codes stand in one place. PositionAnswer takes the number from
 * PositionValue and the code from the same table.
 */
#include "PositionQuery.h"

#include <array>
#include <cstdio>

namespace {

struct AxisCodes {
    PositionAxis axis;
    uint8_t query;
    uint8_t answer;
    const char* name;
};
constexpr std::array<AxisCodes, 3> kAxes{{
    {PositionAxis::Pan, 0x51, 0x59, "pan"},
    {PositionAxis::Tilt, 0x53, 0x5B, "tilt"},
    {PositionAxis::Zoom, 0x55, 0x5D, "zoom"},
}};

// Falls back to the pan row, so the returned reference is valid even for a value outside the enum.
const AxisCodes& CodesOf(PositionAxis axis) {
    for (const AxisCodes& codes : kAxes) {
        if (codes.axis == axis) return codes;
    }
    return kAxes[0];
}

// Tilt values above this are hundredths of a degree above the horizon, counted back from 36000.
constexpr unsigned kTiltAboveFrom = 18000;
constexpr unsigned kFullTurn = 36000;

// The fraction is padded to two digits: 905 gives "9.05", not "9.5".
std::string Degrees(unsigned hundredths) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%u.%02u", hundredths / 100, hundredths % 100);
    return text.data();
}

}  // namespace

std::optional<PositionAxis> QueriedAxis(const PelcoFrame& f) {
    // A matching code with a nonzero data byte is not a query. AnsweredAxis leaves the data bytes
    // unchecked because they carry the position.
    if (f.command1 != 0 || f.data1 != 0 || f.data2 != 0) return std::nullopt;
    for (const AxisCodes& codes : kAxes) {
        if (f.command2 == codes.query) return codes.axis;
    }
    return std::nullopt;
}

std::optional<PositionAxis> AnsweredAxis(const PelcoFrame& f) {
    if (f.command1 != 0) return std::nullopt;
    for (const AxisCodes& codes : kAxes) {
        if (f.command2 == codes.answer) return codes.axis;
    }
    return std::nullopt;
}

uint16_t PositionValue(PositionAxis axis, const CameraPosition& position) {
    switch (axis) {
        case PositionAxis::Pan: return PanValue(position);
        case PositionAxis::Tilt: return TiltValue(position);
        case PositionAxis::Zoom: return ZoomValue(position);
    }
    return 0;
}

PelcoFrame PositionAnswer(uint8_t address, PositionAxis axis, const CameraPosition& position) {
    const uint16_t value = PositionValue(axis, position);
    // High byte first: 9000 is 0x2328, so data1 is 0x23 and data2 is 0x28.
    return MakeFrame(address, 0x00, CodesOf(axis).answer, static_cast<uint8_t>(value >> 8),
                     static_cast<uint8_t>(value & 0xFF));
}

std::string AxisName(PositionAxis axis) { return CodesOf(axis).name; }

std::string PositionValueWords(PositionAxis axis, uint16_t value) {
    std::string number = std::to_string(value);
    switch (axis) {
        case PositionAxis::Pan: return number + " (" + Degrees(value) + " deg)";
        case PositionAxis::Tilt:
            // Tested first because kFullTurn - value is unsigned and would wrap around. For 35500
            // the subtraction leaves 500, shown as 5.00 above the horizon; 18000 itself still
            // counts as below.
            if (value > kFullTurn) return number + " (out of range)";
            return value > kTiltAboveFrom
                       ? number + " (" + Degrees(kFullTurn - value) + " deg above the horizon)"
                       : number + " (" + Degrees(value) + " deg below the horizon)";
        case PositionAxis::Zoom: return number;
    }
    return number;
}
