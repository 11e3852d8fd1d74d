#pragma once
// What each simulated camera is doing, one record per device address (Pelco D and Pelco P
// addresses apart), and the words for each frame it takes. Some words depend on the frame before
// (the AUX confirm, the speed of an auto scan), so the reading of a frame goes through the table.
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "CameraPosition.h"
#include "SimClock.h"
#include "protocol/PelcoFrame.h"

struct CameraState {
    enum class Mode { None, AutoScan, AutoPan };

    PelcoFrame motion{};       // the last standard command; all zero when stopped
    int lastPreset = 0;        // last ordinary preset gone to, 0 = none
    std::bitset<256> presets;  // presets set and not cleared (limits not included)
    std::bitset<256> auxOn;    // auxiliary outputs switched on
    Mode mode = Mode::None;
    int modeSpeed = 0;       // 1..3, 0 when the speed frame did not come first
    bool menuShown = false;  // the menu preset toggles it
    bool leftLimit = false;
    bool rightLimit = false;
    int frames = 0;
    PelcoFrame previous{};    // the frame before, for the two-frame actions
    CameraPosition position;  // as of movedAt; the motion has run since
    SimClock::TimePoint movedAt{};
    std::array<CameraPosition, 256> presetPositions{};  // valid where presets is set
    bool stopIgnored = false;      // the one stop an ignoring camera ignores has come
    bool watchdogStopped = false;  // the watchdog ended the last motion
};

// How the simulated cameras fall short of the command set, as real domes do.
struct CameraQuirks {
    // The first stop that comes while a camera moves is ignored; the motion goes on.
    bool ignoreFirstStop = false;
    // A motion ends by itself once no frame came for this long (0: never), as a dome's
    // watchdog ends a drive whose controller went quiet.
    std::chrono::milliseconds watchdog{0};
};

class CameraTable {
public:
    // The cameras move by the clock's time.
    explicit CameraTable(const SimClock& clock = SteadyClock(), CameraQuirks quirks = {})
        : clock_(clock), quirks_(quirks) {}

    // Updates the addressed camera and returns the words for the frame ("addr 1 stop"; a
    // Pelco P frame, given as its Pelco D command, "P addr 0 stop").
    // Only frames with a good checksum belong here.
    std::string Apply(const PelcoFrame& frame, bool pelcoP = false);
    // One line per address seen, Pelco D ones first, in address order, as of now (a watchdog
    // that ran out since the last frame has stopped its camera).
    std::string Text() const;
    const CameraState* Find(uint8_t address, bool pelcoP = false) const;
    // The answer to a Pelco D position query just applied, from the position Apply found;
    // nothing for any other frame and for Pelco P (that dialect has no position query).
    std::optional<PelcoFrame> Answer(const PelcoFrame& frame, bool pelcoP = false) const;

private:
    // The camera as of `now`: its motion run, or ended by the watchdog.
    CameraState Settled(const CameraState& cam, SimClock::TimePoint now) const;

    const SimClock& clock_;
    CameraQuirks quirks_;
    std::map<std::pair<bool, uint8_t>, CameraState> cameras_;  // (Pelco P, address)
};

// "pan left speed 31, last preset 16, AUX on 1 3, auto scan speed 2, ..."
std::string StateWords(const CameraState& state);
