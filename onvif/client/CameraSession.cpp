/*
 * Turns operator commands into SOAP requests to one camera and reports the outcome through
 * signals. The public methods check the connection and pass the work to State, which holds the
 * settings, offer, profile and status they share. Moves go through a held move that calls back
 * into SendMove; stops have their own path with a retry, a zero-velocity fallback and a check that
 * motion ended. The stopRound counter links those delayed steps: a new move or stop raises it, and
 * a retry, resend or check of an older round is dropped. Configure has to come before Connect,
 * which reads the settings.
 */
#include "onvif/client/CameraSession.h"

#include <algorithm>

#include "onvif/ImagingRequests.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"
#include "onvif/client/AuxiliaryEntries.h"
#include "onvif/client/CameraSessionState.h"
#include "onvif/client/DetailWords.h"
#include "onvif/client/PresetNumbering.h"
#include "onvif/client/SessionEvents.h"

namespace onvif {
namespace {

// Holds a value to the range -1 to 1, so 1.4 becomes 1.0 and -0.3 stays as it is.
double Generic(double value) { return std::clamp(value, -1.0, 1.0); }

// The operator's velocity in the generic spaces, without the axes the node cannot move.
PtzVelocity Drivable(const PtzVelocity& velocity, const CameraOffer& offer) {
    // An axis that is not offered, or that the operator left out, stays empty rather than zero. If
    // both stay empty, Move sends nothing.
    PtzVelocity drivable;
    if (offer.panTilt && velocity.panTilt) {
        drivable.panTilt =
            std::pair{Generic(velocity.panTilt->first), Generic(velocity.panTilt->second)};
    }
    if (offer.zoom && velocity.zoom) drivable.zoom = Generic(*velocity.zoom);
    return drivable;
}

// Zero on both axes whatever the offer says, because it stands in for a Stop of both.
const PtzVelocity kStandStill{std::pair{0.0, 0.0}, 0.0};

}  // namespace

// The parameter `timers` is moved from, so the timers below are made through this->timers. That
// member must be declared ahead of move, stopRetry and stopCheck in the class, as members are
// initialised in declaration order.
CameraSession::State::State(CameraSession& self, SoapTransport& transport, TimerFactory timers)
    : self(self),
      transport(transport),
      timers(std::move(timers)),
      exchange(transport, [&self](const SessionEvent& event) { emit self.Exchanged(event); }),
      move(this->timers(), [this](const PtzVelocity& velocity) { SendMove(velocity); }),
      stopRetry(this->timers()),
      stopCheck(this->timers()) {}

void CameraSession::State::SetStatus(SessionState state, const QString& detail,
                                     const QByteArray& fingerprint) {
    // Comes before the test for an unchanged status, so a held move is released even when the same
    // failure is reported twice.
    if (state != SessionState::Connected) move.Release();
    if (status.state == state && status.detail == detail && status.peerFingerprint == fingerprint)
        return;
    // Stored before the signal, so a listener that calls Status() reads the new value.
    status = SessionStatus{state, detail, fingerprint};
    emit self.StatusChanged(status);
}

void CameraSession::State::Refuse(const QString& operation, const ReplyFailure& failure) {
    SetStatus(SessionState::Refused, operation + QStringLiteral(": ") + failure.detail);
}

// Returns true when the answer has no reply worth reading, and sets the status that fits the
// error. A cancelled or too large answer also returns true but leaves the status alone.
bool CameraSession::State::FailedInTransport(const TransportAnswer& answer) {
    switch (answer.error) {
        case TransportError::None: return false;
        case TransportError::Cancelled:
        case TransportError::TooLarge: return true;
        case TransportError::Unreachable:
        case TransportError::TimedOut:
            SetStatus(SessionState::NoConnection,
                      answer.detail.isEmpty() ? TransportErrorText(answer.error) : answer.detail);
            return true;
        case TransportError::HttpAuthentication:
            SetStatus(SessionState::WrongPassword, answer.detail);
            return true;
        case TransportError::CertificateUnknown:
            SetStatus(SessionState::CertificateUnknown, answer.detail, answer.peerFingerprint);
            return true;
        case TransportError::CertificateChanged:
            SetStatus(SessionState::CertificateChanged, answer.detail, answer.peerFingerprint);
            return true;
    }
    return true;
}

// For answers that did arrive: a refusal found in one moves the session to Refused, which also
// releases a held move through SetStatus. Returns true so the caller can stop there.
bool CameraSession::State::RefusedBy(const QString& operation, const TransportAnswer& answer) {
    const auto refusal = RefusalReason(answer);
    if (!refusal) return false;
    SetStatus(SessionState::Refused, operation + QStringLiteral(": ") + *refusal);
    return true;
}

// For requests where nothing but a refusal matters in the answer, such as focus and auxiliary
// commands.
void CameraSession::State::Command(const QUrl& url, const QString& operation,
                                   const QString& summary,
                                   std::function<SoapRequest(const Security&)> build) {
    Post(url, operation, summary, std::move(build),
         [this, operation](const TransportAnswer& answer) { RefusedBy(operation, answer); });
}

// Reports a command turned down on our side: no request goes out and the status stays as it is.
void CameraSession::State::TellRefusal(const QString& operation, const QString& summary) {
    emit self.Exchanged(SessionEvent{true, operation, summary, true});
}

// `answered` runs only when the transport succeeded; FailedInTransport has dealt with the rest.
// SendMove and SendStop call exchange.Post directly instead, because they must act on failed
// answers too.
void CameraSession::State::Post(const QUrl& url, const QString& operation, const QString& summary,
                                std::function<SoapRequest(const Security&)> build,
                                std::function<void(const TransportAnswer&)> answered,
                                PostOptions options) {
    exchange.Post({url, operation, summary, std::move(build), options,
                   [this, answered = std::move(answered)](const TransportAnswer& answer) {
                       if (!FailedInTransport(answer)) answered(answer);
                   }});
}

void CameraSession::State::SendMove(const PtzVelocity& velocity) {
    const QString token = profile.token;
    const auto timeout = offer.usedTimeout;
    exchange.Post({urls.ptz,
                   QStringLiteral("ContinuousMove"),
                   VelocitySummary(velocity, timeout),
                   [=](const Security& security) {
                       // The token, velocity and timeout are captured by value, as this runs after
                       // SendMove's locals may be gone.
                       return ContinuousMove(security, token, velocity, timeout);
                   },
                   {},
                   [this](const TransportAnswer& answer) {
                       // A lost connection or a refusal drops the held move first, so nothing
                       // waiting goes.
                       if (!FailedInTransport(answer))
                           RefusedBy(QStringLiteral("ContinuousMove"), answer);
                       // Called for failed answers as well as good ones, so the held move learns
                       // that its request is no longer pending.
                       move.Answered();
                   }});
}

void CameraSession::State::SendStop(const StopSend& stop) {
    // A new stop replaces a retry still waiting. The alternate stop goes out beside a main one and
    // must leave that one's retry in place.
    if (!stop.alternate) stopRetry->Stop();
    const QString token = profile.token;
    const auto timeout = offer.usedTimeout;
    SoapExchange::Call call;
    call.url = urls.ptz;
    call.options = PostOptions{kStopWait, true};
    if (stop.zero) {
        call.operation = QStringLiteral("ContinuousMove");
        call.summary = VelocitySummary(kStandStill, timeout);
        call.build = [=](const Security& security) {
            return ContinuousMove(security, token, kStandStill, timeout);
        };
    } else {
        call.operation = QStringLiteral("Stop");
        call.summary = QStringLiteral("panTilt zoom");
        call.build = [=](const Security& security) {
            // Qualified because State is nested in CameraSession, whose member Stop would
            // otherwise be found first.
            return onvif::Stop(security, token, true, true);
        };
    }
    call.answered = [this, stop](const TransportAnswer& answer) { StopAnswered(answer, stop); };
    exchange.Post(std::move(call));
}

// Decides what follows a stop: a fault switches to the zero-velocity form, a good answer leads to
// a later check, and a lost one is retried once. The alternate form's answer is ignored, as it is
// only an extra attempt and its refusal should not change the status.
void CameraSession::State::StopAnswered(const TransportAnswer& answer, const StopSend& stop) {
    if (stop.alternate) return;
    switch (answer.error) {
        case TransportError::None: {
            if (!stop.zero) {
                const auto reply = ReadEmptyAnswer(answer.body, ns::kPtz, u"StopResponse");
                // Only a SOAP fault means that the camera refuses Stop; a reply that fails to read
                // for another reason goes on to RefusedBy.
                if (!reply.Ok() && reply.Failure().kind == ReplyFailure::Kind::Fault) {
                    // This camera refuses Stop: from now on a stop is a move at zero velocity.
                    refusesStop = true;
                    // What was learnt about the camera is kept even for an old round, but a stop
                    // is sent again only if no move or stop has come since. The resend has `zero`
                    // set, so it cannot enter this branch again.
                    if (stop.round == stopRound)
                        SendStop({stop.attempt, stop.round, true, stop.check});
                    return;
                }
            }
            if (RefusedBy(stop.zero ? QStringLiteral("ContinuousMove") : QStringLiteral("Stop"),
                          answer))
                return;
            if (stop.check && stop.round == stopRound) {
                const std::uint64_t round = stop.round;
                // The round is captured by value so CheckStopped can tell whether another motion
                // has begun during the delay.
                stopCheck->Start(kStopCheckDelay, [this, round] { CheckStopped(round); });
            }
            return;
        }
        case TransportError::Unreachable:
        case TransportError::TimedOut:
            // A move or stop since then has taken over from this one.
            if (stop.round != stopRound) return;
            // The first failure changes no status and only starts the retry timer. When attempt 2
            // fails too, the operator is told that the camera was not stopped, and
            // FailedInTransport sets NoConnection.
            if (stop.attempt == 1) {
                StopSend again = stop;
                again.attempt = 2;
                stopRetry->Start(kStopRetryPause, [this, again] { SendStop(again); });
                return;
            }
            emit self.Exchanged(SessionEvent{
                false, stop.zero ? QStringLiteral("ContinuousMove") : QStringLiteral("Stop"),
                QString::fromLatin1(words::kNotStopped).arg(TransportErrorText(answer.error)),
                true});
            FailedInTransport(answer);
            return;
        // Other errors, such as a wrong password or an unknown certificate, are not retried.
        default: FailedInTransport(answer); return;
    }
}

// Asks the camera for its status once after an accepted stop, and sends both forms of stop if it
// still reports motion.
void CameraSession::State::CheckStopped(std::uint64_t round) {
    // Another motion has begun since the stop: that one is not checked.
    if (round != stopRound || move.Held() || !Connected()) return;
    const QString token = profile.token;
    Read(
        urls.ptz, QStringLiteral("GetStatus"), token,
        [=](const Security& security) { return GetStatus(security, token); }, &ReadStatus,
        [this, round](const Reply<PtzStatus>& reply) {
            // Compared a second time because the operator may have moved or stopped while the
            // request was under way.
            if (round != stopRound || !reply.Ok()) return;
            const PtzStatus& status = reply.Value();
            // One axis still moving is enough to stop again; a status other than Moving counts as
            // standing still.
            if (status.panTiltMove != MoveStatus::Moving && status.zoomMove != MoveStatus::Moving)
                return;
            const QString why = QLatin1String(words::kStillMovingAfterStop);
            emit self.Exchanged(SessionEvent{false, QStringLiteral("GetStatus"), why, true});
            // The state stays Connected, but the new detail text is enough for SetStatus to signal
            // it.
            SetStatus(SessionState::Connected, why);
            // First the form this camera is known to take, then the other as the alternate: with
            // refusesStop false that is Stop, then a zero move. Both have `check` false, so a
            // camera that goes on reporting motion does not start an endless round of checks.
            SendStop({1, round, refusesStop, false, false});
            SendStop({1, round, !refusesStop, false, true});
        });
}

// The operator's own name wins over the camera's. An empty rename counts as none, and a token in
// neither list gives an empty string, which SetPreset replaces with a name made from the number.
QString CameraSession::State::ShownNameOf(const QString& token) const {
    const auto renamed = settings.presetNames.find(token);
    if (renamed != settings.presetNames.end() && !renamed->second.isEmpty()) return renamed->second;
    const auto listed = std::ranges::find(offer.presets, token, &PtzPreset::token);
    return listed == offer.presets.end() ? QString() : listed->name;
}

// Finds the token for an operator's preset number; when there is none it reports the refusal
// itself, so callers just return.
std::optional<QString> CameraSession::State::KnownPreset(const QString& operation, int number) {
    auto preset = PresetTokenOf(number, offer.presets, settings.presetNumbers);
    if (!preset) TellRefusal(operation, QString::fromLatin1(words::kNoPreset).arg(number));
    return preset;
}

// A refused change does not touch the session status here, since the connection still works.
// `then` runs before the list is read again, so a number SetPreset records is in place when the
// new offer goes out.
void CameraSession::State::ChangePresets(const QString& operation, const QString& summary,
                                         std::function<SoapRequest(const Security&)> build,
                                         std::function<void(const TransportAnswer&)> then) {
    // The camera's list is read again whatever it answered, so the offer shows what is there.
    Post(urls.ptz, operation, summary, std::move(build),
         [this, then = std::move(then)](const TransportAnswer& answer) {
             if (then) then(answer);
             AskPresets([this] { emit self.OfferChanged(offer); });
         });
}

void CameraSession::State::SendGotoPreset(const QString& summary, const QString& token) {
    const QString profileToken = profile.token;
    // Recall speeds are kept by token, not by number; a preset without one is sent with no speed.
    const auto speed = settings.presetSpeeds.find(token);
    const std::optional<double> recall =
        speed == settings.presetSpeeds.end() ? std::nullopt : std::optional{speed->second};
    const QString told =
        recall ? QStringLiteral("%1 speed=%2").arg(summary).arg(*recall, 0, 'f', 2) : summary;
    Post(
        urls.ptz, QStringLiteral("GotoPreset"), told,
        [=](const Security& security) {
            return onvif::GotoPreset(security, profileToken, token, recall);
        },
        [this](const TransportAnswer& answer) { RefusedBy(QStringLiteral("GotoPreset"), answer); });
}

CameraSession::CameraSession(SoapTransport& transport, TimerFactory timers, QObject* parent)
    : QObject(parent), state_(std::make_unique<State>(*this, transport, std::move(timers))) {}

// Defined in this file because std::unique_ptr needs the complete State to delete it.
CameraSession::~CameraSession() = default;

// Address, credentials and profile token take effect at the next Connect, while preset names,
// numbers and speeds are read at each use and so apply at once. The settings are replaced whole,
// so numbers told through PresetNumbered must be in the new ones or they are lost.
void CameraSession::Configure(const CameraSettings& settings) { state_->settings = settings; }

void CameraSession::SetClock(std::function<QDateTime()> utcNow) {
    state_->exchange.SetClock(std::move(utcNow));
}

void CameraSession::Connect() { state_->StartConnect(); }

const SessionStatus& CameraSession::Status() const { return state_->status; }

const CameraOffer& CameraSession::Offer() const { return state_->offer; }

void CameraSession::Move(const PtzVelocity& velocity) {
    State& s = *state_;
    if (!s.Connected()) return;
    // The operator moves again: a stop still to be retried or checked would stop this move.
    ++s.stopRound;
    s.stopRetry->Stop();
    s.stopCheck->Stop();
    const PtzVelocity drivable = Drivable(velocity, s.offer);
    if (!drivable.panTilt && !drivable.zoom) return;
    s.move.Hold(drivable);
}

// Does not ask for Connected: CanStop decides, and the held move is released even when no stop can
// be sent. Raising stopRound makes this stop the current one, so an older stop no longer retries.
void CameraSession::Stop() {
    State& s = *state_;
    s.move.Release();
    if (!s.CanStop()) return;
    s.SendStop({1, ++s.stopRound, s.refusesStop});
}

void CameraSession::FocusMove(double fraction) {
    State& s = *state_;
    if (!s.Connected() || !s.focusSpeed) return;
    // The fraction is scaled by the camera's top focus speed: -0.5 with a maximum of 7 sends -3.5.
    const double speed = Generic(fraction) * s.focusSpeed->max;
    const QString source = s.profile.videoSourceToken;
    s.Command(s.urls.imaging, QStringLiteral("FocusMove"), QStringLiteral("speed=%1").arg(speed),
              [=](const Security& security) { return onvif::FocusMove(security, source, speed); });
}

void CameraSession::FocusStop() {
    State& s = *state_;
    if (!s.Connected() || !s.focusSpeed) return;
    const QString source = s.profile.videoSourceToken;
    s.Command(s.urls.imaging, QStringLiteral("FocusStop"), {},
              [=](const Security& security) { return onvif::FocusStop(security, source); });
}

void CameraSession::GotoPreset(int number) {
    State& s = *state_;
    if (!s.Connected()) return;
    const QString operation = QStringLiteral("GotoPreset");
    const auto preset = s.KnownPreset(operation, number);
    if (!preset) return;
    s.SendGotoPreset(QStringLiteral("%1 token=%2").arg(number).arg(*preset), *preset);
}

// The result tells whether the camera has a preset for the function, not whether a request was
// sent: without a connection it can still be true.
bool CameraSession::RunFunction(CameraFunction function) {
    State& s = *state_;
    const auto preset = FunctionPresetToken(function, s.offer.presets);
    if (!preset) return false;
    if (s.Connected()) s.SendGotoPreset(QStringLiteral("token=%1").arg(*preset), *preset);
    return true;
}

void CameraSession::SetPreset(int number) {
    State& s = *state_;
    if (!s.Connected()) return;
    const QString operation = QStringLiteral("SetPreset");
    // An out-of-range number is turned down before any request, since it could otherwise be stored
    // as a new preset.
    if (!IsPresetNumber(number))
        return s.TellRefusal(operation, QString::fromLatin1(words::kNoPresetNumber).arg(number));
    // An existing preset of that number is overwritten under its token and keeps its name
    // (or takes the operator's); a new one is named by its number.
    const auto preset = PresetTokenOf(number, s.offer.presets, s.settings.presetNumbers);
    const QString profile = s.profile.token;
    const QString shown = preset ? s.ShownNameOf(*preset) : QString();
    const QString name = shown.isEmpty() ? PresetNameOf(number) : shown;
    const auto answered = [this, number, preset](const TransportAnswer& answer) {
        const auto told = ReadSetPreset(answer.body);
        // A new preset is useless without the token from the reply. When overwriting, the token is
        // already known, so HTTP 200 is enough even if the reply cannot be read.
        if (!told.Ok() && (preset == std::nullopt || answer.httpStatus != 200)) return;
        const QString token = told.Ok() ? told.Value() : *preset;
        if (!preset) {
            // Links the new token to the number the operator chose; the signal lets the owner of
            // the settings keep the pair for a later Configure.
            state_->settings.presetNumbers[token] = number;
            emit PresetNumbered(token, number);
        }
        // The picture of what the stored preset shows.
        state_->FetchSnapshot(token);
    };
    s.ChangePresets(
        operation,
        QStringLiteral("%1 token=%2").arg(number).arg(preset.value_or(QStringLiteral("new"))),
        [=](const Security& security) { return onvif::SetPreset(security, profile, name, preset); },
        answered);
}

// The request names the camera's token, not the number. ChangePresets gets no `then` here, as
// nothing but the list needs to be refreshed.
void CameraSession::RemovePreset(int number) {
    State& s = *state_;
    if (!s.Connected()) return;
    const QString operation = QStringLiteral("RemovePreset");
    const auto preset = s.KnownPreset(operation, number);
    if (!preset) return;
    const QString profile = s.profile.token;
    s.ChangePresets(
        operation, QStringLiteral("%1 token=%2").arg(number).arg(*preset),
        [=](const Security& security) { return onvif::RemovePreset(security, profile, *preset); });
}

void CameraSession::Auxiliary(int number, bool on) {
    State& s = *state_;
    if (!s.Connected()) return;
    const auto entries = AuxiliaryEntriesOf(s.offer.auxiliaryCommands);
    // Numbers start at 1 and count entries, not raw commands: "X|On", "X|Off" and "Y" make two
    // entries, and number 2 sends "Y" for both on and off. A number outside the list is ignored
    // without a report.
    if (number < 1 || number > static_cast<int>(entries.size())) return;
    const auto& entry = entries[static_cast<std::size_t>(number - 1)];
    const QString command = on ? entry.on : entry.off;
    const QString profile = s.profile.token;
    s.Command(
        s.urls.ptz, QStringLiteral("SendAuxiliaryCommand"), command,
        [=](const Security& security) { return SendAuxiliaryCommand(security, profile, command); });
}

// The answer comes later through PositionRead; a reply that is not ok emits nothing, so callers
// should not wait for the signal.
void CameraSession::QueryStatus() {
    State& s = *state_;
    if (!s.Connected()) return;
    const QString profile = s.profile.token;
    s.Read(
        s.urls.ptz, QStringLiteral("GetStatus"), profile,
        [=](const Security& security) { return GetStatus(security, profile); }, &ReadStatus,
        [this](const Reply<PtzStatus>& reply) {
            if (reply.Ok()) emit PositionRead(reply.Value());
        });
}

}  // namespace onvif
