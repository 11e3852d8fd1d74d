#pragma once
// One ONVIF camera, driven: connects (clock, services, profiles, what the PTZ node offers),
// then turns held moves, stops, focus, presets and auxiliary commands into requests over its
// transport, asynchronously, and tells its state. Lives on the UI thread.
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "onvif/Credentials.h"
#include "onvif/MediaReplies.h"
#include "onvif/PtzReplies.h"
#include "onvif/PtzRequests.h"
#include "onvif/XsDuration.h"
#include "onvif/client/FunctionPresets.h"
#include "onvif/client/SoapTransport.h"
#include "platform/TimerFactory.h"

namespace onvif {

// What the operator set for a camera.
struct CameraSettings {
    // host[:port], or http://host[:port] / https://host[:port]; plain http when no scheme.
    QString address;
    Credentials credentials;
    // The media profile driven; empty: the first profile with a PTZ configuration.
    QString profileToken;
    // Numbers the operator gave to camera presets whose names are not numbers: token -> 1..255.
    std::map<QString, int> presetNumbers;
    // The operator's names of presets, by token: sent to the camera when the preset is stored.
    std::map<QString, QString> presetNames;
    // The operator's recall speeds (0..1), by token; absent: the camera's own.
    std::map<QString, double> presetSpeeds;
};

enum class SessionState {
    Idle,  // not connected yet
    Connecting,
    Connected,
    NoConnection,        // unreachable, or no answer in time
    WrongPassword,       // not authorized, also after reading the camera's clock again
    Refused,             // the camera answered with a fault, or cannot move
    CertificateUnknown,  // https: first use; the operator confirms the fingerprint
    CertificateChanged,  // https: not the pinned certificate
};

struct SessionStatus {
    SessionState state = SessionState::Idle;
    // The camera's or the system's words (fault reason, HTTP status, network error).
    QString detail;
    // https: the fingerprint the camera showed.
    QByteArray peerFingerprint;
};

// What the camera offers, read while connecting.
struct CameraOffer {
    std::vector<MediaProfile> profiles;
    QString profileToken;  // the profile driven
    bool panTilt = false;
    bool zoom = false;
    bool focus = false;
    // The PTZTimeout range; nullopt: the camera states no timeout support (no self-stop).
    std::optional<TimeoutRange> moveTimeout;
    // The timeout each ContinuousMove carries: 5 s clamped to the range.
    std::chrono::milliseconds usedTimeout{5000};
    std::vector<QString> auxiliaryCommands;  // as the node lists them
    std::vector<PtzPreset> presets;
};

// A request or an answer, for the line monitor: never a credential.
struct SessionEvent {
    bool outgoing = true;
    QString operation;  // "ContinuousMove", "Stop", "GotoPreset", ...
    QString summary;    // "x=-0.50 y=0.00 z=0.00 timeout=5s", "HTTP 200", a fault's reason
    bool failed = false;
};

class CameraSession : public QObject {
    Q_OBJECT

public:
    CameraSession(SoapTransport& transport, TimerFactory timers, QObject* parent = nullptr);
    ~CameraSession() override;

    // New settings take effect at the next Connect.
    void Configure(const CameraSettings& settings);
    // Our UTC clock, against which the camera's offset is read (tests give a fixed one).
    void SetClock(std::function<QDateTime()> utcNow);
    // Reads the clock, the services, the profiles and the offer; Connected when the driven
    // profile can move. Again from the start when called again.
    void Connect();
    const SessionStatus& Status() const;
    const CameraOffer& Offer() const;

    // A held move in the generic velocity space (-1..1; pan + right, tilt + up, zoom + tele).
    // Goes out at once unless a move is awaiting its answer; then only the newest waits (no
    // stale moves). Renewed at 40% of the move's timeout until Stop.
    void Move(const PtzVelocity& velocity);
    // Pan/tilt and zoom stop, at once, never behind a move; a failed or unanswered (2 s) stop
    // is sent once more, then reported. A camera that refuses Stop gets a zero-velocity move.
    void Stop();
    // -1..1 of the camera's continuous focus speed range (negative: near).
    void FocusMove(double fraction);
    void FocusStop();
    // Presets by number 1..255 (PresetNumbering). Storing overwrites preset N with its token
    // and its name; where there is none the camera's new token becomes N (PresetNumbered).
    void GotoPreset(int number);
    void SetPreset(int number);
    void RemovePreset(int number);
    // Goes to the preset this camera lists for `function`; false when it lists none.
    bool RunFunction(CameraFunction function);
    // The n-th auxiliary entry (1-based): a listed "X|On"/"X|Off" pair is one entry.
    void Auxiliary(int number, bool on);
    // A snapshot of where the camera points, for preset `token` (also taken after each stored
    // preset): told by SnapshotTaken.
    void TakeSnapshot(const QString& token);
    // Asks GetStatus; answers with PositionRead.
    void QueryStatus();

signals:
    void StatusChanged(const onvif::SessionStatus& status);
    void OfferChanged(const onvif::CameraOffer& offer);
    void PositionRead(const onvif::PtzStatus& status);
    void Exchanged(const onvif::SessionEvent& event);
    // A new preset stored as `number` got this token from the camera; the settings keep it.
    void PresetNumbered(const QString& token, int number);
    // A JPEG of at most 4 MiB from the camera's own host, or why there is none.
    void SnapshotTaken(const QString& token, const QByteArray& jpeg, const QString& failure);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace onvif
