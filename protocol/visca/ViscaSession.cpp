/*
 * Runs the conversation with one camera. Outgoing messages pass through Send(), which numbers and
 * frames them, remembers them in outstanding_ and starts the answer wait; received ones are
 * matched against that list, and the result drives the status, the pending stops and any held
 * motion. Stops get special care: they go out even when the camera's buffer is full and are
 * repeated once if no answer comes. A lost link forgets what was pending but remembers that a
 * motion was running, so that it is stopped when the link returns.
 */
#include "protocol/visca/ViscaSession.h"

#include <algorithm>

#include "protocol/visca/ViscaIpHeader.h"

namespace visca {

namespace {

// Commands kept for matching their replies; older ones are forgotten.
constexpr size_t kKeptOutstanding = 16;

}  // namespace

// With the IP header the first message sent is preceded by a RESET, so both sides start from the
// same sequence number.
Session::Session(const SessionSettings& settings, Transport& transport, OneShotTimer& stopTimer,
                 OneShotTimer& answerTimer, SessionEvents& events)
    : settings_(settings),
      transport_(transport),
      stopTimer_(stopTimer),
      answerTimer_(answerTimer),
      events_(events),
      resetNeeded_(settings.framing == Framing::IpHeader) {}

Session::~Session() {
    // The timer callbacks hold this object, so neither wait may outlive it.
    stopTimer_.Stop();
    answerTimer_.Stop();
}

void Session::Drive(PanDirection pan, TiltDirection tilt, uint8_t panSpeed, uint8_t tiltSpeed) {
    // A drive with both axes at Stop is treated as a stop, which is watched and repeated, not as a
    // motion, which may be held back.
    if (pan == PanDirection::Stop && tilt == TiltDirection::Stop) {
        panTilting_ = false;
        SendStop(PanTiltStop(settings_.address));
        return;
    }
    panTilting_ = true;
    SendMotion(PanTiltDrive(settings_.address, panSpeed, tiltSpeed, pan, tilt));
}

void Session::Zoom(ZoomDirection direction, uint8_t speed) {
    const Message message = visca::Zoom(settings_.address, direction, speed);
    zooming_ = direction != ZoomDirection::Stop;
    zooming_ ? SendMotion(message) : SendStop(message);
}

void Session::Focus(FocusDirection direction, uint8_t speed) {
    const Message message = visca::Focus(settings_.address, direction, speed);
    focusing_ = direction != FocusDirection::Stop;
    if (!focusing_) return SendStop(message);
    // The first focus motion switches the camera to manual focus; later ones skip that until
    // SetAutoFocus(true) clears the flag.
    if (!manualFocus_) {
        Send(FocusMode(settings_.address, false), Kind::Other);
        manualFocus_ = true;
    }
    SendMotion(message);
}

void Session::StopAll() {
    // Held motions are older than the release: none of them may go out after it.
    heldMotion_.reset();
    // The pan/tilt stop goes out even if nothing is known to move. Zoom and focus stops are sent
    // only when their flags are set, so a release during a zoom sends two messages.
    SendStop(PanTiltStop(settings_.address));
    if (zooming_) SendStop(visca::Zoom(settings_.address, ZoomDirection::Stop, 0));
    if (focusing_) SendStop(visca::Focus(settings_.address, FocusDirection::Stop, 0));
    panTilting_ = zooming_ = focusing_ = false;
}

void Session::SetAutoFocus(bool on) {
    Send(FocusMode(settings_.address, on), Kind::Other);
    manualFocus_ = !on;
}

void Session::Memory(MemoryAction action, uint8_t memory) {
    Send(visca::Memory(settings_.address, action, memory), Kind::Other);
}

void Session::Menu() { Send(MenuToggle(settings_.address), Kind::Other); }

void Session::Home() { Send(PanTiltHome(settings_.address), Kind::Other); }

void Session::Select() { Send(PanTiltPositionInquiry(settings_.address), Kind::Inquiry); }

void Session::QueryPosition() {
    Send(PanTiltPositionInquiry(settings_.address), Kind::Inquiry);
    Send(ZoomPositionInquiry(settings_.address), Kind::Inquiry);
}

void Session::LinkUp() {
    resetNeeded_ = settings_.framing == Framing::IpHeader;
    // The address broadcast must come before any stop: the cameras on the line need their numbers
    // before one can be addressed.
    if (settings_.addressSetOnOpen) Send(AddressSetBroadcast(), Kind::Other);
    if (stopOnReturn_) {
        stopOnReturn_ = false;
        StopAll();
    }
}

void Session::LinkDown() {
    // The motion flags are left set on purpose: StopAll() needs them after the link returns to
    // know whether zoom and focus were running too.
    if (Moving()) stopOnReturn_ = true;
    outstanding_.clear();
    stops_.clear();
    heldMotion_.reset();
    bufferFull_ = false;
    stopTimer_.Stop();
    answerTimer_.Stop();
    answerWaiting_ = false;
    SetStatus({CameraState::NoAnswer, Problem::SendFailed, 0});
}

void Session::SendMotion(const Message& message) {
    // While the buffer is full one motion at most waits here, and SocketFreed() sends it.
    if (bufferFull_) {
        heldMotion_ = message;  // latest wins
        return;
    }
    Send(message, Kind::Motion);
}

void Session::SendStop(const Message& message) {
    // Unlike a motion, a stop does not look at bufferFull_. Its message is listed once however
    // often it is sent, and one timer watches the whole list.
    Send(message, Kind::Stop);
    if (std::ranges::none_of(stops_, [&](const PendingStop& s) { return s.message == message; }))
        stops_.push_back({message, false});
    stopTimer_.Start(kStopWait, [this] { StopWaitOver(); });
}

void Session::Send(const Message& message, Kind kind) {
    // The reset comes before the number is taken, because it sets nextSequence_ back to 0.
    if (resetNeeded_) SendReset();
    const uint32_t sequence = nextSequence_;
    if (settings_.sequence == SequenceMode::Counting) ++nextSequence_;
    if (settings_.framing == Framing::IpHeader) {
        Write(WithHeader(message, sequence).View());
    } else {
        Write(message.View());
    }
    // Kept even if the write failed. With 16 already kept, the 17th pushes out the oldest, whose
    // late reply then finds no match.
    outstanding_.push_back({message, kind, sequence, 0, false});
    if (outstanding_.size() > kKeptOutstanding) outstanding_.pop_front();
    // A running wait is not restarted, otherwise steady input to a silent camera would keep
    // pushing the NoReply status away.
    if (!answerWaiting_) {
        answerWaiting_ = true;
        answerTimer_.Start(kAnswerWait, [this] { AnswerWaitOver(); });
    }
}

void Session::SendReset() {
    resetNeeded_ = false;
    // The camera counts from 0 again, and so does the panel: RESET carries 0, so does the next.
    nextSequence_ = 0;
    // Written directly and not through Send(), so the RESET is not kept as outstanding and cannot
    // call for another reset.
    Write(ControlReset(0).View());
}

void Session::Write(std::span<const uint8_t> wire) {
    // Reported before the attempt, so the line monitor also shows a packet that could not be sent.
    events_.PacketSent(wire);
    if (!transport_.Send(wire)) SetStatus({CameraState::NoAnswer, Problem::SendFailed, 0});
}

void Session::Received(std::span<const uint8_t> bytes) {
    if (settings_.framing == Framing::IpHeader) {
        // Here the event carries the whole datagram with its header, once; on a bare line it
        // carries one complete message at a time.
        events_.PacketReceived(bytes);
        for (const IpPacket& packet : SplitDatagram(bytes).packets) {
            const auto type = static_cast<PayloadType>(packet.header.type);
            if (type == PayloadType::ControlReply) {
                HandleControlReply(packet.payload.View(), packet.header.sequence);
            } else if (type == PayloadType::Reply) {
                HandleMessage(packet.payload, packet.header.sequence);
            }
        }
        return;
    }
    splitter_.Append(bytes);
    Message message;
    // Bytes arrive in pieces of any size: one piece may complete several messages or none, and the
    // rest waits in the splitter.
    while (splitter_.Next(message)) {
        events_.PacketReceived(message.View());
        HandleMessage(message, std::nullopt);
    }
}

void Session::HandleMessage(const Message& message, std::optional<uint32_t> sequence) {
    const Reply reply = ReadReply(message);
    if (reply.kind == ReplyKind::NotAReply) return;
    const bool broadcast = reply.kind == ReplyKind::AddressSet || reply.kind == ReplyKind::IfClear;
    // Another camera on the same line answers someone else.
    if (!broadcast && reply.camera != settings_.address) return;
    if (broadcast) {
        // The line's cameras have numbered themselves: the broadcast is answered.
        std::erase_if(outstanding_,
                      [](const Outstanding& o) { return o.message.bytes[0] == kBroadcast; });
    } else {
        HandleReply(reply, sequence);
    }
    Answered();
}

void Session::HandleControlReply(std::span<const uint8_t> payload, uint32_t sequence) {
    switch (ReadControlReply(payload)) {
        case ControlAnswer::ResetDone: break;
        case ControlAnswer::SequenceError: {
            // The camera restarted: count anew, then send what it refused once more.
            // Without counting the newest message is the one refused.
            auto refused =
                outstanding_.empty() ? outstanding_.end() : std::prev(outstanding_.end());
            if (MatchesBySequence()) {
                refused = std::ranges::find_if(
                    outstanding_, [&](const Outstanding& o) { return o.sequence == sequence; });
            }
            // The resend goes through Send(), which resets first. If 5 is refused out of 4, 5 and
            // 6, its entry is removed, RESET goes out with 0, the message follows with 0, and the
            // next new one gets 1.
            resetNeeded_ = true;
            if (refused == outstanding_.end()) {
                SendReset();
                break;
            }
            // Copied first, because erasing ends the entry's life before it is sent again.
            const Outstanding again = *refused;
            outstanding_.erase(refused);
            Send(again.message, again.kind);
            break;
        }
        case ControlAnswer::MessageError:
            SetStatus({CameraState::Refused, Problem::MessageError, 0});
            break;
        case ControlAnswer::Unknown: break;
    }
    Answered();
}

bool Session::MatchesBySequence() const {
    return settings_.framing == Framing::IpHeader && settings_.sequence == SequenceMode::Counting;
}

// Finds the outstanding message a reply belongs to, or end(). With counted IP packets the sequence
// number decides. Otherwise order and sockets do: with A and B sent, 41 marks A with socket 1, 42
// marks B with socket 2, and a following 52 finds B although A is older.
std::deque<Session::Outstanding>::iterator Session::MatchOf(const Reply& reply,
                                                            std::optional<uint32_t> sequence) {
    if (MatchesBySequence() && sequence) {
        return std::ranges::find_if(outstanding_,
                                    [&](const Outstanding& o) { return o.sequence == *sequence; });
    }
    const bool answer = reply.kind == ReplyKind::Completion && reply.socket == 0;
    // A completion without a socket answers an inquiry; the oldest inquiry is taken.
    if (answer) {
        return std::ranges::find_if(outstanding_,
                                    [](const Outstanding& o) { return o.kind == Kind::Inquiry; });
    }
    if (reply.kind == ReplyKind::Ack || reply.socket == 0) {
        // Taken in order: the oldest command the camera has not acknowledged yet.
        return std::ranges::find_if(outstanding_, [](const Outstanding& o) {
            return o.kind != Kind::Inquiry && !o.acknowledged;
        });
    }
    return std::ranges::find_if(outstanding_, [&](const Outstanding& o) {
        return o.acknowledged && o.socket == reply.socket;
    });
}

void Session::HandleReply(const Reply& reply, std::optional<uint32_t> sequence) {
    const auto matched = MatchOf(reply, sequence);
    const bool known = matched != outstanding_.end();
    switch (reply.kind) {
        case ReplyKind::Ack:
            if (!known) return;
            // The entry stays in the list after its acknowledgement, since the completion or an
            // error will look for it by this socket.
            matched->acknowledged = true;
            matched->socket = reply.socket;
            if (matched->kind == Kind::Stop) StopAnswered(matched->message);
            SetStatus({CameraState::Connected, Problem::None, 0});
            return;
        case ReplyKind::Completion:
            // Positions are passed on even when no outstanding inquiry matches.
            if (const auto position = PanTiltPositionOf(reply)) events_.PanTiltRead(*position);
            if (const auto zoom = ZoomPositionOf(reply)) events_.ZoomRead(*zoom);
            if (known) {
                if (matched->kind == Kind::Stop) StopAnswered(matched->message);
                outstanding_.erase(matched);
            }
            SetStatus({CameraState::Connected, Problem::None, 0});
            SocketFreed();
            return;
        case ReplyKind::Error: break;
        default: return;
    }
    const Outstanding refused = known ? *matched : Outstanding{};
    if (known) outstanding_.erase(matched);
    if (reply.error == static_cast<uint8_t>(ErrorCode::BufferFull)) {
        // Not the operator's concern: the newest motion goes out once the camera has room.
        bufferFull_ = true;
        // A motion already held is newer than the refused one and keeps its place. A refused stop
        // stays in stops_, so its wait goes on and can send it again.
        if (known && refused.kind == Kind::Motion && !heldMotion_) heldMotion_ = refused.message;
        return;
    }
    if (known && refused.kind == Kind::Stop) StopAnswered(refused.message);
    // A cancelled command leaves the status as it was.
    if (reply.error == static_cast<uint8_t>(ErrorCode::Cancelled)) return;
    SetStatus({CameraState::Refused, Problem::CameraError, reply.error});
    SocketFreed();
}

void Session::StopAnswered(const Message& message) {
    // Stops are all alike: an answer to any sending of one answers it.
    std::erase_if(stops_, [&](const PendingStop& stop) { return stop.message == message; });
    if (stops_.empty()) stopTimer_.Stop();
}

void Session::SocketFreed() {
    // Cleared before sending, so motions that follow go out directly again.
    bufferFull_ = false;
    if (!heldMotion_) return;
    const Message newest = *heldMotion_;
    heldMotion_.reset();
    Send(newest, Kind::Motion);
}

// After the first wait a stop is sent again and marked; if the second wait also ends without an
// answer, it is given up and the status says so. Send() is used here instead of SendStop(), which
// would list the stop and start the timer itself.
void Session::StopWaitOver() {
    bool again = false;
    bool lost = false;
    std::vector<PendingStop> still;
    for (const PendingStop& stop : stops_) {
        if (stop.sentTwice) {
            lost = true;
            continue;
        }
        Send(stop.message, Kind::Stop);
        still.push_back({stop.message, true});
        again = true;
    }
    stops_ = std::move(still);
    if (lost) SetStatus({CameraState::NoAnswer, Problem::StopUnanswered, 0});
    if (again) stopTimer_.Start(kStopWait, [this] { StopWaitOver(); });
}

void Session::AnswerWaitOver() {
    // The outstanding messages are kept, so a late reply can still be matched, and the next Send()
    // starts a new wait.
    answerWaiting_ = false;
    SetStatus({CameraState::NoAnswer, Problem::NoReply, 0});
}

// Any reply for this camera ends the current wait. A new one starts only while some message has
// had no first answer; an acknowledged command does not count, so a long movement is not reported
// as silence.
void Session::Answered() {
    answerTimer_.Stop();
    answerWaiting_ = false;
    // Still waiting for a command's first answer: keep watching.
    const bool waiting =
        std::ranges::any_of(outstanding_, [](const Outstanding& o) { return !o.acknowledged; });
    if (!waiting) return;
    answerWaiting_ = true;
    answerTimer_.Start(kAnswerWait, [this] { AnswerWaitOver(); });
}

void Session::SetStatus(const Status& status) {
    // Repeated replies with the same outcome stop here, so listeners hear only of real changes.
    // The new status is stored before the event, which lets a listener read it back.
    if (status == status_) return;
    status_ = status;
    events_.StatusChanged(status_);
}

}  // namespace visca
