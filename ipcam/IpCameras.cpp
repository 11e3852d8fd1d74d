/*
 * Keeps a live bundle of transport, session, drive and backoff for each listed camera and replaces
 * it when its settings change. Make wires a bundle's session to the backoff and to this object's
 * own signals, so listeners hear of all cameras in one place. A stored password arrives through a
 * callback, possibly after its bundle was replaced, so the callback checks that before it
 * connects. Preset edits take a lighter way: they reconfigure the session without connecting
 * again. The list is empty until Start or SetCameras fills it.
 */
#include "ipcam/IpCameras.h"

#include <QPointer>
#include <algorithm>
#include <utility>

#include "ipcam/CameraFinder.h"
#include "ipcam/IpCameraStore.h"
#include "ipcam/OnvifCameraDrive.h"
#include "ipcam/PasswordStore.h"
#include "ipcam/ReconnectBackoff.h"
#include "ipcam/SessionCommands.h"

// The order of the fields matters: the session is built on the transport, the commands on the
// session and the drive on the commands, and destruction runs the other way round.
struct IpCameras::Camera {
    // The session needs `this->transport`, as the parameter of the same name has been moved from
    // and is null by then. The backoff's callback connects without configuring, so it uses the
    // settings handed over last.
    Camera(const IpCamera& settings, std::unique_ptr<onvif::SoapTransport> transport,
           const TimerFactory& timers)
        : settings(settings),
          transport(std::move(transport)),
          session(*this->transport, timers),
          commands(session),
          drive(commands),
          backoff(timers(), [this] { session.Connect(); }) {}

    // Hands the settings and the password to the transport and the session, and connects.
    void Connect() {
        // Connecting comes last, so that it already works with the new login, pin and address.
        const onvif::Credentials credentials(settings.user, password);
        transport->SetCredentials(credentials);
        transport->SetPinnedFingerprint(settings.fingerprint);
        Configure(credentials);
        session.Connect();
    }

    void Configure(const onvif::Credentials& credentials) {
        std::map<QString, double> speeds;
        // Percent become a fraction of the range: 25 is handed on as 0.25. A preset without a
        // speed stays absent from the map.
        for (const auto& [token, percent] : settings.presetSpeeds) speeds[token] = percent / 100.0;
        session.Configure({settings.address, credentials, settings.profileToken,
                           settings.presetNumbers, settings.presetNames, speeds});
    }

    IpCamera settings;
    // Typed or read from the store; kept for the panel's life even where no store keeps it.
    QString password;
    std::unique_ptr<onvif::SoapTransport> transport;
    onvif::CameraSession session;
    SessionCommands commands;
    OnvifCameraDrive drive;
    ReconnectBackoff backoff;
};

namespace {

// Sorts the states by whether another try can help: an unreachable or refusing camera may recover
// by itself, while a wrong password or an unaccepted certificate needs the operator.
ReconnectBackoff::Health HealthOf(onvif::SessionState state) {
    using onvif::SessionState;
    switch (state) {
        case SessionState::Connected: return ReconnectBackoff::Health::Connected;
        case SessionState::Idle:
        case SessionState::Connecting: return ReconnectBackoff::Health::Trying;
        case SessionState::NoConnection:
        case SessionState::Refused: return ReconnectBackoff::Health::Failing;
        case SessionState::WrongPassword:
        case SessionState::CertificateUnknown:
        case SessionState::CertificateChanged: return ReconnectBackoff::Health::Stuck;
    }
    return ReconnectBackoff::Health::Stuck;
}

// A camera out of reach or refused is tried again when the operator uses it.
bool RetriedOnUse(onvif::SessionState state) {
    return HealthOf(state) == ReconnectBackoff::Health::Failing;
}

QString KeyOf(const IpCamera& camera) {
    return PasswordKey(camera.number, camera.address, camera.user);
}

// Only where and as whom the camera is reached decides whether a password still fits it.
bool SameLogin(const IpCamera& a, const IpCamera& b) {
    return a.number == b.number && a.address == b.address && a.user == b.user;
}

}  // namespace

IpCameras::IpCameras(TransportFactory transports, TimerFactory timers, PasswordStore& passwords,
                     Profile& profile, CameraFinder& finder, QObject* parent)
    : IpCameraControl(parent),
      transports_(std::move(transports)),
      timers_(std::move(timers)),
      passwords_(passwords),
      profile_(profile),
      finder_(finder) {}

IpCameras::~IpCameras() = default;

void IpCameras::Start() {
    cameras_ = LoadIpCameras(profile_);
    for (const IpCamera& settings : cameras_) {
        // The bundle is put into live_ before its password is asked for, because the answer is
        // accepted only if LiveOf finds this same object.
        auto& camera = live_[settings.number] = Make(settings);
        ConnectWithStoredPassword(*camera);
    }
    WatchChanged();
}

std::unique_ptr<IpCameras::Camera> IpCameras::Make(const IpCamera& settings) {
    auto camera = std::make_unique<Camera>(settings, transports_(), timers_);
    // The handlers capture raw pointers into the bundle. They stay valid when it passes from live_
    // to retired_, since only the unique_ptr moves and not the object.
    onvif::CameraSession* session = &camera->session;
    const int number = settings.number;
    ReconnectBackoff* backoff = &camera->backoff;
    connect(session, &onvif::CameraSession::StatusChanged, this,
            [this, session, backoff, number](const onvif::SessionStatus& status) {
                backoff->Changed(HealthOf(status.state));
                Tell(*session, number);
            });
    connect(session, &onvif::CameraSession::OfferChanged, this,
            [this, session, number] { Tell(*session, number); });
    connect(session, &onvif::CameraSession::PositionRead, this,
            [this, number](const onvif::PtzStatus& status) { emit PositionRead(number, status); });
    connect(session, &onvif::CameraSession::PresetNumbered, this,
            [this, number](const QString& token, int preset) {
                // Keeps the number with the listed camera, so that the session gets it back with
                // each later Configure. For a number not on the list, as in a check of new
                // settings, nothing changes.
                ChangePresets(number, [&](IpCamera& c) { c.presetNumbers[token] = preset; });
            });
    connect(session, &onvif::CameraSession::SnapshotTaken, this,
            [this, number](const QString& token, const QByteArray& jpeg, const QString& failure) {
                emit PresetPictured(number, token, jpeg, failure);
            });
    connect(session, &onvif::CameraSession::Exchanged, this,
            [this, number](const onvif::SessionEvent& event) { emit Exchanged(number, event); });
    return camera;
}

void IpCameras::Tell(const onvif::CameraSession& session, int number) {
    // A check may use the number of a listed camera, so the number cannot tell the two apart; the
    // session's address does.
    if (check_ && &session == &check_->session) {
        emit CheckChanged(session.Status(), session.Offer());
    } else {
        emit CameraChanged(number);
    }
}

void IpCameras::ConnectWithStoredPassword(Camera& camera) {
    Camera* const asked = &camera;
    const int number = camera.settings.number;
    QPointer<IpCameras> self(this);
    // `asked` is only compared until both tests have passed: `self` shows whether the owner still
    // exists, LiveOf whether the bundle is still the current one.
    passwords_.Read(KeyOf(camera.settings),
                    [self, asked, number](std::optional<QString> password, const QString& error) {
                        // The camera may have been replaced or removed while the store answered.
                        if (self == nullptr || self->LiveOf(number) != asked) return;
                        if (password) {
                            asked->password = *password;
                        } else if (!error.isEmpty()) {
                            self->passwordTrouble_ = error;
                        }
                        // Reached without a stored password too; the camera is then tried with an
                        // empty one.
                        asked->Connect();
                    });
}

IpCameras::Camera* IpCameras::LiveOf(int number) const {
    const auto found = live_.find(number);
    return found == live_.end() ? nullptr : found->second.get();
}

// Unchanged cameras keep their bundle and so their connection. With 3 and 7 live and a new list of
// 3 (unchanged) and 9, the bundle of 3 moves over, 9 is made, and 7 stays in `previous` to be
// stopped.
void IpCameras::SetCameras(const std::vector<IpCamera>& cameras) {
    std::map<int, std::unique_ptr<Camera>> previous = std::move(live_);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    live_.clear();
    for (const IpCamera& settings : cameras) {
        auto old = previous.find(settings.number);
        if (old != previous.end() && old->second->settings == settings) {
            live_[settings.number] = std::move(old->second);
            continue;
        }
        auto& camera = live_[settings.number] = Make(settings);
        // With the same login the password is carried over in memory, which also works when the
        // store could not keep it.
        if (old != previous.end() && SameLogin(old->second->settings, settings)) {
            camera->password = old->second->password;
            camera->Connect();
        } else {
            ConnectWithStoredPassword(*camera);
        }
    }
    // A camera no longer driven is left still: its stop needs its transport, so it is kept
    // until the next edit of the list.
    retired_.clear();
    std::vector<int> gone;
    for (auto& [number, camera] : previous) {
        // An unchanged camera was moved out above and left a null pointer here.
        if (!camera) continue;
        // Ends the watch before the stop, as a retired camera must not be connected again by its
        // backoff.
        camera->backoff.SetWatched(false);
        camera->session.Stop();
        retired_.push_back(std::move(camera));
        // A changed camera has a successor in live_ and is told with the list; only a number
        // without one needs its own signal.
        if (!live_.contains(number)) gone.push_back(number);
    }
    cameras_ = cameras;
    WatchChanged();
    SaveIpCameras(profile_, cameras_);
    // Signals go out last, when the list, the bundles and the profile agree, since a listener may
    // read them back at once.
    for (const IpCamera& settings : cameras_) emit CameraChanged(settings.number);
    for (const int number : gone) emit CameraChanged(number);
}

void IpCameras::ChangePresets(int number, const std::function<void(IpCamera&)>& change) {
    const auto listed = std::ranges::find(cameras_, number, &IpCamera::number);
    Camera* camera = LiveOf(number);
    if (listed == cameras_.end() || camera == nullptr) return;
    change(*listed);
    // The bundle's copy must stay equal to the list's entry: SetCameras compares against it, and a
    // difference would rebuild the camera and break its connection.
    camera->settings = *listed;
    camera->Configure(onvif::Credentials(camera->settings.user, camera->password));
    SaveIpCameras(profile_, cameras_);
    emit CameraChanged(number);
}

void IpCameras::NamePreset(int number, const QString& token, const QString& name) {
    // Trimmed before it is cut, so leading blanks do not use up the 64 characters; a name of
    // blanks alone becomes empty and removes the entry.
    const QString kept = name.trimmed().left(kPresetNameLength);
    ChangePresets(number, [&](IpCamera& c) {
        if (kept.isEmpty())
            c.presetNames.erase(token);
        else
            c.presetNames[token] = kept;
    });
}

void IpCameras::SetPresetSpeed(int number, const QString& token, std::optional<int> percent) {
    ChangePresets(number, [&](IpCamera& c) {
        // A value out of range, such as 0 or 101, counts like nullopt and removes the entry.
        if (percent && *percent >= 1 && *percent <= 100)
            c.presetSpeeds[token] = *percent;
        else
            c.presetSpeeds.erase(token);
    });
}

void IpCameras::TakeSnapshot(int number, const QString& token) {
    if (Camera* camera = LiveOf(number)) camera->session.TakeSnapshot(token);
}

void IpCameras::SetPassword(int number, const QString& password) {
    Camera* camera = LiveOf(number);
    if (camera == nullptr) return;
    camera->password = password;
    // Connects without waiting for the store, so the password serves this run even if writing it
    // fails; a failure only sets the trouble text and tells listeners.
    camera->Connect();
    QPointer<IpCameras> self(this);
    passwords_.Write(KeyOf(camera->settings), password, [self, number](const QString& error) {
        if (self == nullptr || error.isEmpty()) return;
        self->passwordTrouble_ = error;
        emit self->CameraChanged(number);
    });
}

onvif::SessionStatus IpCameras::StatusOf(int number) const {
    const Camera* camera = LiveOf(number);
    return camera == nullptr ? onvif::SessionStatus{} : camera->session.Status();
}

std::optional<onvif::CameraOffer> IpCameras::OfferOf(int number) const {
    const Camera* camera = LiveOf(number);
    if (camera == nullptr || camera->session.Status().state != onvif::SessionState::Connected) {
        return std::nullopt;
    }
    return camera->session.Offer();
}

void IpCameras::Check(const IpCamera& settings, const QString& password) {
    check_ = Make(settings);
    check_->password = password;
    const Camera* listed = LiveOf(settings.number);
    // The listed camera's password is borrowed only when number, address and user all match, so
    // that it is not sent to a different address or under another user.
    if (password.isEmpty() && listed != nullptr && SameLogin(listed->settings, settings)) {
        check_->password = listed->password;
    }
    check_->Connect();
}

void IpCameras::TrustCertificate(int number, const QByteArray& fingerprint) {
    if (check_ && check_->settings.number == number) {
        check_->settings.fingerprint = fingerprint;
        check_->Connect();
    }
    // A copy is edited so that SetCameras sees the new pin as a change. It then rebuilds the
    // camera, and as the login is the same, the password is carried over.
    std::vector<IpCamera> cameras = cameras_;
    const auto listed = std::ranges::find(cameras, number, &IpCamera::number);
    if (listed == cameras.end()) return;
    listed->fingerprint = fingerprint;
    SetCameras(cameras);
}

void IpCameras::Find(const QString& host) {
    // The finder is not owned here and may answer after this object is gone.
    QPointer<IpCameras> self(this);
    finder_.Find(
        host,
        [self](const FoundCamera& camera) {
            if (self != nullptr) emit self->Found(camera);
        },
        [self] {
            if (self != nullptr) emit self->FindFinished();
        });
}

void IpCameras::SetSelected(int number) {
    selected_ = number;
    WatchChanged();
}

void IpCameras::SetWindowShown(bool shown) {
    windowShown_ = shown;
    WatchChanged();
}

// Also called after live_ is refilled, since new bundles have not yet been told whether they are
// watched.
void IpCameras::WatchChanged() {
    for (auto& [number, camera] : live_)
        camera->backoff.SetWatched(windowShown_ || number == selected_);
}

bool IpCameras::PasswordsKept() const { return passwords_.Available(); }

QString IpCameras::PasswordTrouble() const {
    // A failure met while reading or writing a password goes before the store's general trouble.
    return passwordTrouble_.isEmpty() ? passwords_.Trouble() : passwordTrouble_;
}

CameraInput* IpCameras::DriveOf(uint8_t address) {
    Camera* camera = LiveOf(address);
    if (camera == nullptr) return nullptr;
    // Only NoConnection and Refused are retried here. The drive is returned without waiting for
    // the result; it belongs to the bundle, so the pointer must not be kept across changes of the
    // list.
    if (RetriedOnUse(camera->session.Status().state)) camera->session.Connect();
    return &camera->drive;
}

bool IpCameras::QueryPosition(uint8_t address) {
    Camera* camera = LiveOf(address);
    if (camera == nullptr) return false;
    camera->session.QueryStatus();
    // True means the question was passed to the session; the position itself comes later with
    // PositionRead.
    return true;
}
