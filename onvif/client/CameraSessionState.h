#pragma once
// The inside of a CameraSession, shared by its connect steps (CameraConnect.cpp) and its
// operations (CameraSession.cpp). Not for other includers.
#include <QUrl>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "onvif/DeviceReplies.h"
#include "onvif/ImagingReplies.h"
#include "onvif/client/CameraSession.h"
#include "onvif/client/HeldMove.h"
#include "onvif/client/SessionEvents.h"
#include "onvif/client/SoapExchange.h"

namespace onvif {

// A stop waits this long for its answer before it is sent once more.
inline constexpr std::chrono::milliseconds kStopWait{2000};
// The pause before that second stop, so a refused connection is not hammered.
inline constexpr std::chrono::milliseconds kStopRetryPause{250};
// How long after an accepted stop the camera is asked whether it still moves.
inline constexpr std::chrono::milliseconds kStopCheckDelay{500};

// One stop request: its try, the round it belongs to, and how it is sent.
struct StopSend {
    int attempt = 1;
    std::uint64_t round = 0;
    bool zero = false;  // a ContinuousMove at zero velocity rather than Stop
    // Asks GetStatus once after the camera accepted it; the stops sent after a stop that did
    // not stick do not, so a camera that never stops is not chased.
    bool check = true;
    // The other method, sent after a stop that did not stick: its answer changes nothing.
    bool alternate = false;
};

struct ServiceUrls {
    QUrl device;
    QUrl media;
    QUrl ptz;
    QUrl imaging;
};

struct CameraSession::State {
    State(CameraSession& self, SoapTransport& transport, TimerFactory timers);

    CameraSession& self;
    SoapTransport& transport;
    TimerFactory timers;  // before the timers made with it
    SoapExchange exchange;
    CameraSettings settings;
    SessionStatus status;
    CameraOffer offer;
    ServiceUrls urls;
    MediaProfile profile;  // the one driven; no token until the profiles are read
    // The host the camera reports for its media service: its own, maybe inside a NAT.
    QString serviceHost;
    // Where its snapshot is fetched, once GetSnapshotUri has told.
    std::optional<QUrl> snapshotUrl;
    std::optional<SpeedRange> focusSpeed;
    HeldMove move;
    std::unique_ptr<OneShotTimer> stopRetry;
    std::unique_ptr<OneShotTimer> stopCheck;
    bool refusesStop = false;
    // Each stop and each move starts a round; a stop answered in an older round changes nothing.
    std::uint64_t stopRound = 0;

    // Connecting, step by step (CameraConnect.cpp).
    void StartConnect();
    void AskServices();
    void AskCapabilities();
    void UseServices(const ServiceAddresses& addresses);
    void AskProfiles();
    void AskNodes();
    void AskTimeoutRange();
    void AskPresets(std::function<void()> then);
    void AskFocus();
    void FinishConnect();

    // The operations (CameraSession.cpp).
    void SendMove(const PtzVelocity& velocity);
    void SendStop(const StopSend& stop);
    void StopAnswered(const TransportAnswer& answer, const StopSend& stop);
    // GetStatus after an accepted stop; still moving: the stop again, then the other method.
    void CheckStopped(std::uint64_t round);
    // A command whose refusal (a fault, an HTTP status outside 2xx) makes the state Refused
    // with the camera's reason.
    void Command(const QUrl& url, const QString& operation, const QString& summary,
                 std::function<SoapRequest(const Security&)> build);
    // True when the answer refuses `operation`: the state is then Refused with the reason.
    bool RefusedBy(const QString& operation, const TransportAnswer& answer);
    // The operator's name of a preset, else the camera's.
    QString ShownNameOf(const QString& token) const;
    // The token of preset `number`; none tells the monitor so.
    std::optional<QString> KnownPreset(const QString& operation, int number);
    // Posts a change of the preset list, `then` gets the answer; the list is read again after.
    void ChangePresets(const QString& operation, const QString& summary,
                       std::function<SoapRequest(const Security&)> build,
                       std::function<void(const TransportAnswer&)> then = {});
    void SendGotoPreset(const QString& summary, const QString& token);
    // The snapshot for preset `token` (Snapshot.cpp).
    void FetchSnapshot(const QString& token);
    void TellSnapshot(const QString& token, const QByteArray& jpeg, const QString& failure);

    // Shared.
    void SetStatus(SessionState state, const QString& detail, const QByteArray& fingerprint = {});
    void Refuse(const QString& operation, const ReplyFailure& failure);
    // True when no HTTP answer came: the state tells why (nothing for a cancelled request).
    bool FailedInTransport(const TransportAnswer& answer);
    void TellRefusal(const QString& operation, const QString& summary);
    bool Connected() const { return status.state == SessionState::Connected; }
    bool CanStop() const { return urls.ptz.isValid() && !profile.token.isEmpty(); }

    // Posts a request whose HTTP answer (any status) goes to `answered`.
    void Post(const QUrl& url, const QString& operation, const QString& summary,
              std::function<SoapRequest(const Security&)> build,
              std::function<void(const TransportAnswer&)> answered, PostOptions options = {});

    // Posts a request and hands the reader's result to `use`. A reply the camera refused
    // (a fault, or an HTTP status outside 2xx with whatever body) fails with the camera's own
    // reason as its detail.
    template <class ReadFn, class UseFn>
    void Read(const QUrl& url, const QString& operation, const QString& summary,
              std::function<SoapRequest(const Security&)> build, ReadFn read, UseFn use) {
        Post(url, operation, summary, std::move(build), [read, use](const TransportAnswer& answer) {
            auto reply = read(answer.body);
            const auto refusal = RefusalReason(answer);
            if (reply.Ok() || !refusal) return use(reply);
            ReplyFailure failure = reply.Failure();
            failure.detail = *refusal;
            use(decltype(reply)(std::move(failure)));
        });
    }
};

}  // namespace onvif
