#pragma once
// One VISCA camera's conversation, without sockets: commands go out through a Transport, what
// the link received comes back through Received, and the waits are injected OneShotTimers.
//
// - Over IP the camera's sequence counter is reset (control RESET) before the first command and
//   whenever it answers with a sequence error; the command it refused goes out again after it.
// - Replies are matched to their command: by sequence number over IP while counting, else by
//   socket (an acknowledgement takes the oldest command still unacknowledged).
// - "Buffer full" holds motions back: the newest motion asked for goes out at the next
//   completion, anything older is forgotten (latest wins, no queue behind a slow camera).
// - A stop goes out at once, whatever is outstanding, and stops everything started (pan/tilt,
//   zoom, focus). A stop unacknowledged within kStopWait goes out once more, then is reported.
// - The state comes from the replies to the panel's own commands and to Select's one inquiry;
//   nothing is sent to an idle camera.
// Every call comes from one thread (the UI thread); so do the timers' callbacks.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "platform/OneShotTimer.h"
#include "protocol/visca/ViscaCommands.h"
#include "protocol/visca/ViscaReply.h"
#include "protocol/visca/ViscaSplit.h"

namespace visca {

enum class Framing : uint8_t {
    IpHeader,  // VISCA over IP: the 8-byte header before every message
    Bare,      // raw VISCA on UDP, TCP or a serial line
};
enum class SequenceMode : uint8_t {
    Counting,    // one more for every message sent
    AlwaysZero,  // for cameras that refuse counting
};

struct SessionSettings {
    Framing framing = Framing::IpHeader;
    SequenceMode sequence = SequenceMode::Counting;
    int address = 1;                // 1..7 on a serial line, 1 over IP
    bool addressSetOnOpen = false;  // a serial line: 88 30 01 FF once the port opens
};

// The link a session talks through: a datagram socket, a stream, a serial port.
class Transport {
public:
    virtual ~Transport() = default;
    // One packet as it goes on the wire; false when it could not go out (the link reports why).
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
};

enum class CameraState : uint8_t { Unknown, Connected, NoAnswer, Refused };
enum class Problem : uint8_t {
    None,
    NoReply,         // nothing came back within kAnswerWait
    StopUnanswered,  // a stop sent twice and acknowledged neither time
    CameraError,     // the camera refused a command: `error` says why
    MessageError,    // the camera refused a message's type or length (VISCA over IP)
    SendFailed,      // the link could not send, or lost its connection
};
struct Status {
    CameraState state = CameraState::Unknown;
    Problem problem = Problem::None;
    uint8_t error = 0;  // an ErrorCode with Problem::CameraError
    bool operator==(const Status&) const = default;
};

// What the session tells its owner, on the session's thread.
class SessionEvents {
public:
    virtual ~SessionEvents() = default;
    // Every packet as it went on the wire / came off it (with its header over IP): the line
    // monitor's rows.
    virtual void PacketSent(std::span<const uint8_t> /*wire*/) {}
    virtual void PacketReceived(std::span<const uint8_t> /*wire*/) {}
    virtual void StatusChanged(const Status& /*status*/) {}
    virtual void PanTiltRead(PanTiltPosition /*position*/) {}
    virtual void ZoomRead(int /*position*/) {}
};

class Session {
public:
    static constexpr std::chrono::milliseconds kStopWait{200};
    static constexpr std::chrono::milliseconds kAnswerWait{1000};

    Session(const SessionSettings& settings, Transport& transport, OneShotTimer& stopTimer,
            OneShotTimer& answerTimer, SessionEvents& events);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Motions, in VISCA's units. Both directions Stop is a pan/tilt stop.
    void Drive(PanDirection pan, TiltDirection tilt, uint8_t panSpeed, uint8_t tiltSpeed);
    void Zoom(ZoomDirection direction, uint8_t speed);
    // Switches the camera to manual focus first, unless it is there already.
    void Focus(FocusDirection direction, uint8_t speed);
    // A release: pan/tilt stop at once, and zoom and focus stops when they were started.
    void StopAll();

    void SetAutoFocus(bool on);
    void Memory(MemoryAction action, uint8_t memory);
    void Menu();
    void Home();
    // The camera was selected: one pan/tilt position inquiry tells whether it answers.
    void Select();
    // Both position inquiries; the answers come as PanTiltRead and ZoomRead.
    void QueryPosition();

    // What the link received, on the session's thread: one datagram over IP, any piece of the
    // stream otherwise.
    void Received(std::span<const uint8_t> bytes);
    // The link is there (a port opened, a connection made) or has gone.
    void LinkUp();
    void LinkDown();

    const Status& CurrentStatus() const { return status_; }
    // Something started (pan/tilt, zoom or focus) has not been stopped yet.
    bool Moving() const { return panTilting_ || zooming_ || focusing_; }

private:
    enum class Kind : uint8_t { Motion, Stop, Inquiry, Other };
    struct Outstanding {
        Message message;
        Kind kind = Kind::Other;
        uint32_t sequence = 0;
        int socket = 0;  // once acknowledged
        bool acknowledged = false;
    };
    struct PendingStop {
        Message message;
        bool sentTwice = false;
    };

    void Send(const Message& message, Kind kind);
    void SendMotion(const Message& message);
    void SendStop(const Message& message);
    void SendReset();
    void Write(std::span<const uint8_t> wire);
    void HandleMessage(const Message& message, std::optional<uint32_t> sequence);
    void HandleControlReply(std::span<const uint8_t> payload, uint32_t sequence);
    void HandleReply(const Reply& reply, std::optional<uint32_t> sequence);
    // The command a reply answers; end() when none is known.
    std::deque<Outstanding>::iterator MatchOf(const Reply& reply, std::optional<uint32_t> sequence);
    bool MatchesBySequence() const;
    void StopAnswered(const Message& message);
    void SocketFreed();
    void StopWaitOver();
    void AnswerWaitOver();
    void Answered();
    void SetStatus(const Status& status);

    const SessionSettings settings_;
    Transport& transport_;
    OneShotTimer& stopTimer_;
    OneShotTimer& answerTimer_;
    SessionEvents& events_;

    uint32_t nextSequence_ = 0;
    bool resetNeeded_;
    bool answerWaiting_ = false;
    std::deque<Outstanding> outstanding_;
    std::vector<PendingStop> stops_;
    std::optional<Message> heldMotion_;  // the newest motion while the camera's buffer is full
    bool bufferFull_ = false;
    bool manualFocus_ = false;
    bool panTilting_ = false;
    bool zooming_ = false;
    bool focusing_ = false;
    bool stopOnReturn_ = false;  // a move was running when the link went
    StreamSplitter splitter_;
    Status status_;
};

}  // namespace visca
