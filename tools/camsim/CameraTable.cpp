#include "CameraTable.h"

#include <array>

#include "FrameWords.h"
#include "PositionQuery.h"
#include "protocol/ReservedPresets.h"

namespace {

// Auto scan and auto pan: go to a speed preset (first..first+2), then to the start preset.
struct AutoMode {
    CameraState::Mode mode;
    int firstSpeedPreset;
    int startPreset;
    const char* name;
};
constexpr std::array<AutoMode, 2> kAutoModes{{
    {CameraState::Mode::AutoScan, ReservedPreset::kAutoScanSpeed1, ReservedPreset::kAutoScan,
     "auto scan"},
    {CameraState::Mode::AutoPan, ReservedPreset::kAutoPanSpeed1, ReservedPreset::kAutoPan,
     "auto pan"},
}};

// "addr 1" for Pelco D, "P addr 0" for Pelco P: the address byte as the frame carries it.
std::string AddressWords(bool pelcoP, uint8_t address) {
    return (pelcoP ? "P addr " : "addr ") + std::to_string(address);
}

std::string Numbers(const std::bitset<256>& bits) {
    std::string text;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (!bits[i]) continue;
        // Appended piece by piece: GCC 12 takes "literal" + a temporary for an overlapping copy
        // (a false -Wrestrict at -O3).
        if (!text.empty()) text += ' ';
        text += std::to_string(i);
    }
    return text;
}

// Mode::None has no row in kAutoModes, so it falls through the loop to the last line, and its
// speed is ignored.
std::string ModeWords(CameraState::Mode mode, int speed) {
    for (const AutoMode& m : kAutoModes) {
        if (m.mode != mode) continue;
        return std::string(m.name) +
               (speed ? " speed " + std::to_string(speed) : std::string(" (speed not chosen)"));
    }
    return "scan/pan off";
}

// The speed chosen by the frame before, 0 when that frame was not a speed preset.
int SpeedChosenBefore(const CameraState& cam, const AutoMode& m) {
    if (ClassifyFrame(cam.previous) != FrameKind::GoToPreset) return 0;
    const int speed = cam.previous.data2 - m.firstSpeedPreset + 1;
    return speed >= 1 && speed <= 3 ? speed : 0;
}

// Compares the kind of the previous frame alone; the AUX number in it plays no part.
std::string AuxConfirm(const CameraState& cam, FrameKind expected) {
    return ClassifyFrame(cam.previous) == expected ? " (AUX confirm)"
                                                   : " (AUX confirm without an AUX command)";
}

// A camera sent to a preset it has stored turns there and ends the motion it had.
std::string GoToStoredPreset(CameraState& cam, int preset) {
    cam.lastPreset = preset;
    if (cam.presets[static_cast<size_t>(preset)]) {
        cam.position = cam.presetPositions[static_cast<size_t>(preset)];
        cam.motion = {};
    }
    return "preset " + std::to_string(preset) + " go";
}

// Numbers with a special meaning are handled first, and just the rest reach GoToStoredPreset. A
// speed preset changes no mode here: it takes effect when the start preset follows directly and
// SpeedChosenBefore finds it in cam.previous.
std::string GoToPreset(CameraState& cam, int preset) {
    std::string go = "preset " + std::to_string(preset) + " go";
    for (const AutoMode& m : kAutoModes) {
        const int speed = preset - m.firstSpeedPreset + 1;
        if (speed >= 1 && speed <= 3) {
            return go + " (" + m.name + " speed " + std::to_string(speed) + " chosen)";
        }
        if (preset == m.startPreset) {
            cam.mode = m.mode;
            cam.modeSpeed = SpeedChosenBefore(cam, m);
            return ModeWords(cam.mode, cam.modeSpeed);
        }
    }
    switch (preset) {
        case ReservedPreset::kAuxOn: return go + AuxConfirm(cam, FrameKind::SetAux);
        case ReservedPreset::kAuxOff: return go + AuxConfirm(cam, FrameKind::ClearAux);
        // The same number means two things: going to it resets motion and mode, while SetPreset
        // with it marks the left limit.
        case ReservedPreset::kLeftLimit:
            cam.motion = {};
            cam.mode = CameraState::Mode::None;
            return "reset";
        case ReservedPreset::kMenu: cam.menuShown = !cam.menuShown; return "menu";
        case ReservedPreset::kScanPanOff: {
            // The words name the mode being ended, so they are built before the mode is cleared.
            std::string words = cam.mode == CameraState::Mode::AutoScan  ? "auto scan off"
                                : cam.mode == CameraState::Mode::AutoPan ? "auto pan off"
                                                                         : "scan/pan off";
            cam.mode = CameraState::Mode::None;
            return words;
        }
        default: return GoToStoredPreset(cam, preset);
    }
}

// The two limits return early, so they enter neither presets nor presetPositions. For an ordinary
// preset the stored position is current, since Apply has moved the camera up to now before this
// runs.
std::string SetPreset(CameraState& cam, int preset) {
    if (preset == ReservedPreset::kLeftLimit) {
        cam.leftLimit = true;
        return "left limit";
    }
    if (preset == ReservedPreset::kRightLimit) {
        cam.rightLimit = true;
        return "right limit";
    }
    cam.presets.set(static_cast<size_t>(preset));
    cam.presetPositions[static_cast<size_t>(preset)] = cam.position;
    return "preset " + std::to_string(preset) + " set";
}

std::string PositionQueryWords(const CameraState& cam, const PelcoFrame& f, bool pelcoP) {
    // The fallback to Pan keeps the axis defined should QueriedAxis return nothing.
    const PositionAxis axis = QueriedAxis(f).value_or(PositionAxis::Pan);
    const std::string words = "query " + AxisName(axis) + " position";
    if (pelcoP) return words + " (not answered in Pelco P)";
    return words + ", answer " + PositionValueWords(axis, PositionValue(axis, cam.position));
}

bool Moving(const CameraState& cam) { return ClassifyFrame(cam.motion) == FrameKind::Motion; }

std::string StopWords(CameraState& cam, const PelcoFrame& f, const CameraQuirks& quirks) {
    if (quirks.ignoreFirstStop && !cam.stopIgnored && Moving(cam)) {
        cam.stopIgnored = true;
        return MotionWords(f) + " (ignored: ignore-first-stop)";
    }
    cam.motion = f;
    return MotionWords(f);
}

std::string Step(CameraState& cam, const PelcoFrame& f, bool pelcoP, const CameraQuirks& quirks) {
    const int n = f.data2;
    switch (ClassifyFrame(f)) {
        case FrameKind::Stop: return StopWords(cam, f, quirks);
        case FrameKind::Motion:
            cam.motion = f;
            cam.watchdogStopped = false;
            return MotionWords(f);
        case FrameKind::SetPreset: return SetPreset(cam, n);
        case FrameKind::ClearPreset:
            cam.presets.reset(static_cast<size_t>(n));
            return "preset " + std::to_string(n) + " clear";
        case FrameKind::GoToPreset: return GoToPreset(cam, n);
        case FrameKind::SetAux:
            cam.auxOn.set(static_cast<size_t>(n));
            return "AUX " + std::to_string(n) + " on";
        case FrameKind::ClearAux:
            cam.auxOn.reset(static_cast<size_t>(n));
            return "AUX " + std::to_string(n) + " off";
        case FrameKind::Reply: return ReplyWords(f);
        case FrameKind::PositionQuery: return PositionQueryWords(cam, f, pelcoP);
        case FrameKind::PositionAnswer: return PositionAnswerWords(f);
        case FrameKind::OtherExtended: return OtherExtendedWords(f);
    }
    return {};
}

}  // namespace

CameraState CameraTable::Settled(const CameraState& cam, SimClock::TimePoint now) const {
    CameraState settled = cam;
    auto elapsed = now - cam.movedAt;
    // Every frame restarts the watchdog, and movedAt is the time of the last frame.
    const bool expired = quirks_.watchdog.count() > 0 && Moving(cam) && elapsed > quirks_.watchdog;
    if (expired) elapsed = quirks_.watchdog;
    settled.position = Moved(cam.position, cam.motion, elapsed);
    settled.movedAt = now;
    if (expired) {
        settled.motion = {};
        settled.watchdogStopped = true;
    }
    return settled;
}

std::string CameraTable::Apply(const PelcoFrame& frame, bool pelcoP) {
    CameraState& cam = cameras_[{pelcoP, frame.address}];
    // The motion so far has run until now; the frame acts on where it got to.
    cam = Settled(cam, clock_.Now());
    const std::string words = Step(cam, frame, pelcoP, quirks_);
    cam.previous = frame;
    ++cam.frames;
    return AddressWords(pelcoP, frame.address) + " " + words;
}

// Returns null for an address that has sent no frame. Records are never erased, so the pointer
// holds as long as the table does, though a later Apply changes what it points to.
const CameraState* CameraTable::Find(uint8_t address, bool pelcoP) const {
    const auto it = cameras_.find({pelcoP, address});
    return it == cameras_.end() ? nullptr : &it->second;
}

// Does not advance the position, so the answer carries the same value as the words Apply just
// returned. Call it after Apply, since an address without a record gets no answer.
std::optional<PelcoFrame> CameraTable::Answer(const PelcoFrame& frame, bool pelcoP) const {
    const std::optional<PositionAxis> axis = QueriedAxis(frame);
    const CameraState* cam = Find(frame.address, pelcoP);
    if (pelcoP || !axis || !cam) return std::nullopt;
    return PositionAnswer(frame.address, *axis, cam->position);
}

std::string StateWords(const CameraState& s) {
    std::string text =
        ClassifyFrame(s.motion) == FrameKind::Stop ? "stopped" : MotionWords(s.motion);
    if (s.lastPreset) text += ", last preset " + std::to_string(s.lastPreset);
    if (s.presets.any()) text += ", presets set " + Numbers(s.presets);
    text += s.auxOn.any() ? ", AUX on " + Numbers(s.auxOn) : ", AUX all off";
    text += ", " + ModeWords(s.mode, s.modeSpeed);
    if (s.menuShown) text += ", menu shown";
    if (s.leftLimit) text += ", left limit set";
    if (s.rightLimit) text += ", right limit set";
    if (s.watchdogStopped) text += ", stopped by the watchdog";
    return text + ", frames " + std::to_string(s.frames);
}

std::string CameraTable::Text() const {
    if (cameras_.empty()) return "state: no frames yet";
    std::string text;
    const SimClock::TimePoint now = clock_.Now();
    for (const auto& [key, state] : cameras_) {
        if (!text.empty()) text += '\n';
        text +=
            "state " + AddressWords(key.first, key.second) + ": " + StateWords(Settled(state, now));
    }
    return text;
}
