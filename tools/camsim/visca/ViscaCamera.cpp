/*
 * Decodes VISCA messages, moves a simulated head accordingly and builds the replies. Datagram
 * checks the eight-byte IP header and hands the payload to Message, which settles broadcasts and
 * the address before Command does the work; the replies return the same way and Datagram wraps
 * them with the request's sequence number. No timer moves the camera: Advance applies the current
 * steps to the time since its last call, so it has to run before a position is read or a step
 * replaced.
 */
#include "ViscaCamera.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Pan speed 0x18 is 24 steps, so 960 units a second; the whole way from -2448 to 2448 takes about
// 5.1 seconds.
constexpr int kPanUnitsPerSpeed = 40;  // position units a second for each speed step
// Multiplied by the speed plus one, so that speed 0 still moves; speed 7 gives 4800 units a
// second.
constexpr int kZoomUnitsPerSpeed = 600;
constexpr int kPanLimit = 0x0990;
constexpr int kTiltLimit = 0x0510;
constexpr int kZoomTop = 0x4000;

std::string Hex(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t b : bytes) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", b);
        if (!text.empty()) text += ' ';
        text += part;
    }
    return text;
}

std::string Num(int value) { return std::to_string(value); }

// 16 bits as four bytes 0p 0q 0r 0s.
void PutNibbles(std::vector<uint8_t>& out, int value) {
    // A negative position goes out in two's complement: -100 becomes 0xFF9C, sent as 0F 0F 09 0C.
    const auto v = static_cast<uint16_t>(value);
    for (int shift = 12; shift >= 0; shift -= 4)
        out.push_back(static_cast<uint8_t>((v >> shift) & 0x0F));
}

// Reads the most significant byte first; the caller has to pass at least four bytes.
uint32_t Big32(std::span<const uint8_t> b) {
    return static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
           static_cast<uint32_t>(b[2]) << 8 | b[3];
}

}  // namespace

void ViscaCamera::Advance() {
    const auto now = clock_.Now();
    // The first call has no earlier moment to measure from, so it only records the time.
    if (!started_) {
        started_ = true;
        last_ = now;
        return;
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    // Reaching a limit holds the position but leaves the step set, so the camera still counts as
    // moving until a stop arrives.
    pan_ = std::clamp(pan_ + panStep_ * seconds, double{-kPanLimit}, double{kPanLimit});
    tilt_ = std::clamp(tilt_ + tiltStep_ * seconds, double{-kTiltLimit}, double{kTiltLimit});
    zoom_ = std::clamp(zoom_ + zoomStep_ * seconds, 0.0, double{kZoomTop});
}

ViscaCamera::Position ViscaCamera::Now() {
    Advance();
    // Fractions are cut only in the result; the fields keep them, so slow movement adds up over
    // short intervals.
    return {static_cast<int>(pan_), static_cast<int>(tilt_), static_cast<int>(zoom_)};
}

std::string ViscaCamera::StateText() {
    const Position p = Now();
    std::string moving;
    if (panStep_ != 0) moving += "pan ";
    if (tiltStep_ != 0) moving += "tilt ";
    if (zoomStep_ != 0) moving += "zoom ";
    // Every entry ends in a space, the dash too, so pop_back always has one to remove.
    if (moving.empty()) moving = "- ";
    moving.pop_back();
    return "pan=" + Num(p.pan) + " tilt=" + Num(p.tilt) + " zoom=" + Num(p.zoom) +
           " moving=" + moving;
}

std::vector<uint8_t> ViscaCamera::Reply(std::initializer_list<uint8_t> body) const {
    std::vector<uint8_t> out;
    out.reserve(body.size() + 2);
    // The sender's address plus 8 goes in the upper nibble: address 1 answers with 0x90, address 7
    // with 0xF0.
    out.push_back(static_cast<uint8_t>(0x80 | (address_ + 8) << 4));
    for (const uint8_t b : body) out.push_back(b);
    out.push_back(0xFF);
    return out;
}

ViscaHandled ViscaCamera::Datagram(std::span<const uint8_t> d) {
    // Without eight bytes there is no sequence number to echo, so the datagram is logged and gets
    // no answer.
    if (d.size() < 8) return {"short datagram " + Hex(d), {}};
    const uint16_t type = static_cast<uint16_t>(d[0] << 8 | d[1]);
    const size_t length = static_cast<size_t>(d[2] << 8 | d[3]);
    const uint32_t sequence = Big32(d.subspan(4, 4));
    const auto payload = d.subspan(8);
    const std::string seq = " seq " + std::to_string(sequence);
    if (payload.size() != length) return {"bad length" + seq + " " + Hex(d), {}};
    // Copies the request's sequence number into each reply's header, so the acknowledgement and
    // the completion of one command both carry it.
    const auto withSequence = [&](uint16_t t, std::vector<uint8_t> body) {
        std::vector<uint8_t> out{static_cast<uint8_t>(t >> 8), static_cast<uint8_t>(t),
                                 static_cast<uint8_t>(body.size() >> 8),
                                 static_cast<uint8_t>(body.size())};
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(sequence >> shift));
        out.insert(out.end(), body.begin(), body.end());
        return ViscaOut{t, out};
    };
    if (type == 0x0200) {
        // RESET is the only thing that clears restarted_, and it is accepted whatever its own
        // sequence number is.
        if (payload.size() == 1 && payload[0] == 0x01) {
            restarted_ = false;
            ViscaHandled handled{"reset" + seq, {}};
            if (!faults_.silent) handled.replies.push_back(withSequence(0x0201, {0x01}));
            return handled;
        }
        return {"control " + Hex(payload) + seq, {}};
    }
    if (type != 0x0100 && type != 0x0110) {
        ViscaHandled handled{"bad type" + seq + " " + Hex(d), {}};
        if (!faults_.silent) handled.replies.push_back(withSequence(0x0201, {0x0F, 0x02}));
        return handled;
    }
    // Tested before Message, so a refused payload neither moves the camera nor counts towards the
    // next restart.
    if (restarted_) {
        ViscaHandled handled{"sequence error" + seq + " " + Hex(payload), {}};
        if (!faults_.silent) handled.replies.push_back(withSequence(0x0201, {0x0F, 0x01}));
        return handled;
    }
    ViscaHandled bare = Message(payload);
    ViscaHandled handled{bare.line + seq, {}};
    // With the silent fault Message has already emptied the list, so nothing is left to wrap.
    for (ViscaOut& reply : bare.replies)
        handled.replies.push_back(withSequence(0x0111, reply.bytes));
    return handled;
}

ViscaHandled ViscaCamera::Message(std::span<const uint8_t> m) {
    // Three bytes is the least a message can have, and Command relies on it when it reads m[1]
    // without a check.
    if (m.size() < 3 || m.back() != 0xFF) return {"unknown " + Hex(m), {}};
    if (m[0] == 0x88) {
        // Broadcasts: the camera takes its address and passes the next one on.
        if (m.size() == 4 && m[1] == 0x30) {
            // 88 30 01 FF makes this camera 1 and is answered 88 30 02 FF; numbers outside 1 to 7
            // are pulled to the nearer end.
            address_ = std::clamp<int>(m[2], 1, 7);
            return {"address set " + Num(address_),
                    faults_.silent
                        ? std::vector<ViscaOut>{}
                        : std::vector<ViscaOut>{
                              {0x0111, {0x88, 0x30, static_cast<uint8_t>(address_ + 1), 0xFF}}}};
        }
        if (m.size() == 5 && m[1] == 0x01 && m[2] == 0x00 && m[3] == 0x01) {
            return {"if clear", faults_.silent ? std::vector<ViscaOut>{}
                                               : std::vector<ViscaOut>{
                                                     {0x0111, {0x88, 0x01, 0x00, 0x01, 0xFF}}}};
        }
        return {"unknown broadcast " + Hex(m), {}};
    }
    // Camera 1 listens to 0x81. A message for another address is logged but not answered, as on a
    // shared serial line.
    if ((m[0] & 0xF0) != 0x80 || (m[0] & 0x0F) != address_) return {"not mine " + Hex(m), {}};
    ViscaHandled handled = Command(m);
    // The command has already taken effect; the silent fault removes only its answers.
    if (faults_.silent) handled.replies.clear();
    return handled;
}

ViscaHandled ViscaCamera::Command(std::span<const uint8_t> m) {
    // The old steps must be applied up to this moment before a command replaces them, and
    // inquiries and presets need the present position.
    Advance();
    const size_t n = m.size();
    // 41 acknowledges and 51 completes. Both go out together, even for a drive that keeps running
    // afterwards.
    const auto done = [&](std::string line) {
        return ViscaHandled{std::move(line), {{0x0111, Reply({0x41})}, {0x0111, Reply({0x51})}}};
    };
    // Inquiries: the answer alone, no acknowledgement.
    if (n == 5 && m[1] == 0x09 && m[2] == 0x06 && m[3] == 0x12) {
        std::vector<uint8_t> out{static_cast<uint8_t>(0x80 | (address_ + 8) << 4), 0x50};
        PutNibbles(out, static_cast<int>(pan_));
        PutNibbles(out, static_cast<int>(tilt_));
        out.push_back(0xFF);
        return {"inquiry pan/tilt position", {{0x0111, out}}};
    }
    if (n == 5 && m[1] == 0x09 && m[2] == 0x04 && m[3] == 0x47) {
        std::vector<uint8_t> out{static_cast<uint8_t>(0x80 | (address_ + 8) << 4), 0x50};
        PutNibbles(out, static_cast<int>(zoom_));
        out.push_back(0xFF);
        return {"inquiry zoom position", {{0x0111, out}}};
    }
    if (m[1] != 0x01) return {"syntax error " + Hex(m), {{0x0111, Reply({0x60, 0x02})}}};
    // Inquiries have returned by now and do not count, while malformed commands do. With
    // restartAfter 3 the third, sixth and ninth command trigger it; that command is still handled,
    // and the sequence errors begin with the next datagram.
    if (faults_.restartAfter > 0 && ++commands_ % faults_.restartAfter == 0) {
        // The camera comes back from a restart: it has forgotten its sequence counter.
        restarted_ = true;
        panStep_ = tiltStep_ = zoomStep_ = 0;
    }
    // Read after the restart has cleared the steps, so the command that triggers a restart is not
    // refused as busy. Zooming counts as moving too.
    const bool moving = panStep_ != 0 || tiltStep_ != 0 || zoomStep_ != 0;
    const auto busy = [&](bool isStop) { return faults_.busyWhileMoving && moving && !isStop; };
    if (n == 9 && m[2] == 0x06 && m[3] == 0x01) {
        const int panSpeed = m[4], tiltSpeed = m[5];
        const uint8_t p = m[6], t = m[7];
        const bool valid = panSpeed >= 1 && panSpeed <= 0x18 && tiltSpeed >= 1 &&
                           tiltSpeed <= 0x17 && p >= 1 && p <= 3 && t >= 1 && t <= 3;
        if (!valid) return {"syntax error " + Hex(m), {{0x0111, Reply({0x60, 0x02})}}};
        const bool stop = p == 3 && t == 3;
        // A stop passes even while busy; otherwise a running drive could not be ended.
        if (busy(stop)) return {"buffer full " + Hex(m), {{0x0111, Reply({0x60, 0x03})}}};
        // Left is negative and up is positive: 81 01 06 01 05 03 01 03 FF drives left at 5 * 40 =
        // 200 units a second, with the tilt still.
        panStep_ = p == 1   ? -panSpeed * kPanUnitsPerSpeed
                   : p == 2 ? panSpeed * kPanUnitsPerSpeed
                            : 0;
        tiltStep_ = t == 1   ? tiltSpeed * kPanUnitsPerSpeed
                    : t == 2 ? -tiltSpeed * kPanUnitsPerSpeed
                             : 0;
        if (stop) return done("drive stop");
        const char* pans[] = {"", "left", "right", "-"};
        const char* tilts[] = {"", "up", "down", "-"};
        return done(std::string("drive ") + pans[p] + "/" + tilts[t] + " speed " + Num(panSpeed) +
                    "/" + Num(tiltSpeed));
    }
    if (n == 5 && m[2] == 0x06 && m[3] == 0x04) {
        if (busy(false)) return {"buffer full " + Hex(m), {{0x0111, Reply({0x60, 0x03})}}};
        // Home is a jump, not a drive, and leaves the zoom and its step as they are.
        pan_ = tilt_ = 0;
        panStep_ = tiltStep_ = 0;
        return done("home");
    }
    if (n == 6 && m[2] == 0x04 && (m[3] == 0x07 || m[3] == 0x08)) {
        const bool zoom = m[3] == 0x07;
        const char* what = zoom ? "zoom" : "focus";
        // 02 and 03 are the standard speed's tele (far) and wide (near).
        const bool standard = m[4] == 0x02 || m[4] == 0x03;
        // Brings both forms to one: 02 becomes kind 0x20 with speed 2, the same as 0x22, and 0x35
        // gives kind 0x30 with speed 5.
        const uint8_t kind = standard ? static_cast<uint8_t>(m[4] << 4) : m[4] & 0xF0;
        const int speed = standard ? 2 : m[4] & 0x0F;
        // Stop is taken before the busy check, so a zoom can always be ended. Focus has no
        // position here, so its stop only gets an answer.
        if (m[4] == 0x00) {
            if (zoom) zoomStep_ = 0;
            return done(std::string(what) + " stop");
        }
        if ((kind != 0x20 && kind != 0x30) || speed > 7)
            return {"syntax error " + Hex(m), {{0x0111, Reply({0x60, 0x02})}}};
        if (busy(false)) return {"buffer full " + Hex(m), {{0x0111, Reply({0x60, 0x03})}}};
        // Focus cannot be driven in auto focus: the command is acknowledged, then 61 41 takes the
        // place of the completion.
        if (!zoom && !manualFocus_)
            return {"not executable (auto focus) " + Hex(m),
                    {{0x0111, Reply({0x41})}, {0x0111, Reply({0x61, 0x41})}}};
        const bool first = kind == 0x20;
        // Tele at speed 2 gives 3 * 600 = 1800 units a second, wide the same with a minus.
        if (zoom) zoomStep_ = (first ? 1 : -1) * (speed + 1) * kZoomUnitsPerSpeed;
        const char* ways = zoom ? (first ? "tele" : "wide") : (first ? "far" : "near");
        return done(std::string(what) + " " + ways + " speed " + Num(speed));
    }
    if (n == 6 && m[2] == 0x04 && m[3] == 0x38 && (m[4] == 0x02 || m[4] == 0x03)) {
        manualFocus_ = m[4] == 0x03;
        return done(manualFocus_ ? "focus manual" : "focus auto");
    }
    // The bound on m[5] keeps the index inside the 128 presets; m[4] chooses reset, set or recall.
    if (n == 7 && m[2] == 0x04 && m[3] == 0x3F && m[4] <= 0x02 && m[5] < presets_.size()) {
        const int memory = m[5];
        if (m[4] == 0x00) {
            presets_[memory].reset();
            return done("memory reset " + Num(memory));
        }
        if (m[4] == 0x01) {
            presets_[memory] =
                Position{static_cast<int>(pan_), static_cast<int>(tilt_), static_cast<int>(zoom_)};
            return done("memory set " + Num(memory));
        }
        // Only a recall counts as a motion; memories can be set and reset during a drive.
        if (busy(false)) return {"buffer full " + Hex(m), {{0x0111, Reply({0x60, 0x03})}}};
        if (!presets_[memory]) {
            return {"memory recall " + Num(memory) + " (empty)",
                    {{0x0111, Reply({0x41})}, {0x0111, Reply({0x61, 0x41})}}};
        }
        pan_ = presets_[memory]->pan;
        tilt_ = presets_[memory]->tilt;
        zoom_ = presets_[memory]->zoom;
        // The recall jumps to the stored place, and a step left over would carry the camera away
        // from it again.
        panStep_ = tiltStep_ = zoomStep_ = 0;
        return done("memory recall " + Num(memory));
    }
    if (n == 6 && m[2] == 0x06 && m[3] == 0x06 && m[4] == 0x10) return done("menu toggle");
    if (n == 5 && m[2] == 0x00 && m[3] == 0x01) return done("if clear");
    return {"syntax error " + Hex(m), {{0x0111, Reply({0x60, 0x02})}}};
}
