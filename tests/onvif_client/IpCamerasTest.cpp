// The IP cameras over scripted transports: the list from the profile, passwords from the
// store, a session per camera kept while its settings stand, and the dispatcher driving them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "CameraRig.h"
#include "ipcam/CameraFinder.h"
#include "ipcam/IpCameraStore.h"
#include "ipcam/IpCameras.h"
#include "ipcam/ProfilePasswords.h"
#include "onvif/OnvifNamespaces.h"
#include "support/MemoryProfile.h"
#include "unit/DispatchRig.h"

namespace onvif_test {
namespace {

// Runs a real IpCameras object against scripted transports, hand-fired timers, an in-memory
// profile and a finder that answers at once. CamerasRig saves two cameras and one password, and
// Start() makes a transport per camera through the rig's factory. Settle() then carries the queued
// events and answers back and forth until the sessions stand. After that the tests change
// settings, fail requests or fire timers, and read the outcome from StatusOf() and from the posts
// each transport recorded. A test calls Start() and Settle() before it takes an element of
// `transports`, because the vector is empty until then.
class NoFinder final : public CameraFinder {
public:
    // Both callbacks run before Find() returns, so a caller sees the one camera and the end of the
    // search without an event loop.
    void Find(const QString& host, std::function<void(const FoundCamera&)> found,
              std::function<void()> finished) override {
        asked.push_back(host);
        found({QStringLiteral("192.0.2.7:80"), QStringLiteral("Dome"), QStringLiteral("urn:x")});
        finished();
    }
    std::vector<QString> asked;
};

// The rig keeps every transport the cameras were given, also after a camera is gone.
class SharedTransport final : public onvif::SoapTransport {
public:
    explicit SharedTransport(std::shared_ptr<FakeTransport> fake) : fake_(std::move(fake)) {}
    void SetCredentials(const onvif::Credentials& credentials) override {
        fake_->SetCredentials(credentials);
    }
    void SetPinnedFingerprint(const QByteArray& fingerprint) override {
        fake_->SetPinnedFingerprint(fingerprint);
    }
    RequestId Post(const QUrl& url, const onvif::SoapRequest& request,
                   const onvif::PostOptions& options, Answered answered) override {
        return fake_->Post(url, request, options, std::move(answered));
    }
    RequestId Fetch(const QUrl& url, const onvif::FetchOptions& options,
                    Answered answered) override {
        return fake_->Fetch(url, options, std::move(answered));
    }
    void Cancel(RequestId id) override { fake_->Cancel(id); }

private:
    // Shared with CamerasRig::transports. When IpCameras destroys this wrapper, the FakeTransport
    // and its recorded posts stay readable.
    std::shared_ptr<FakeTransport> fake_;
};

// The numbers 3 and 9 differ from the list positions 0 and 1, so code that took a position for a
// camera number would fail these tests.
const IpCamera kGate{3, "Gate", "127.0.0.1:8080", "admin", "", "", {}, {}, {}};
const IpCamera kYard{9, "Yard", "127.0.0.2:8080", "operator", "", "", {}, {}, {}};

// `cameras` must stay the last member: its factory captures the rig, and it is given the timers,
// passwords, profile and finder, which have to be built before it and outlive it. The constructor
// body runs after all of them are built, so the profile is filled only then, which is early enough
// because the tests call Start() later.
struct CamerasRig {
    CamerasRig() {
        SaveIpCameras(profile, {kGate, kYard});
        // The key is made of number, address and user. The yard gets no password, which gives the
        // tests a camera without one.
        passwords.Write(PasswordKey(3, kGate.address, kGate.user), "gate-pw", [](QString) {});
        QCoreApplication::processEvents();
    }

    // Answers what the stores and the transports were asked, until nothing is left.
    void Settle() {
        // Events come first in a round because a password read may have to be delivered before a
        // session posts anything; Pump() then hands out answers, which can lead to new posts or
        // events for the next round. Four is a fixed bound, so a longer chain of requests would
        // need more rounds.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::processEvents();
            for (const auto& transport : transports) transport->Pump();
        }
    }
    // The newest transport, so after SetCameras() or Check() it is the one of the session just
    // made. It needs at least one transport to exist.
    FakeTransport& Last() { return *transports.back(); }

    CameraScript script;  // what each camera made from now on answers while connecting
    MemoryProfile profile;
    ProfilePasswords passwords{profile};
    ManualTimers timers;
    NoFinder finder;
    std::vector<std::shared_ptr<FakeTransport>> transports;
    // The factory runs whenever IpCameras wants a transport and reads `script` at that moment, so
    // a later change of `script` leaves existing transports as they are. Transports are appended
    // in the order they are made: after Start() index 0 is the gate and index 1 the yard.
    IpCameras cameras{[this] {
                          auto transport = std::make_shared<FakeTransport>();
                          ScriptCamera(*transport, script);
                          transports.push_back(transport);
                          return std::make_unique<SharedTransport>(transport);
                      },
                      timers.Factory(), passwords, profile, finder};
};

TEST(IpCameras, StartConnectsEachListedCameraWithItsStoredPassword) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    ASSERT_EQ(rig.transports.size(), 2U);
    EXPECT_EQ(rig.transports[0]->credentials.Password(), "gate-pw");
    EXPECT_EQ(rig.transports[1]->credentials.Password(), "");  // none kept for the yard
    EXPECT_EQ(rig.cameras.StatusOf(3).state, onvif::SessionState::Connected);
    EXPECT_TRUE(rig.cameras.OfferOf(3).has_value());
    // Number 5 is not in the list: its state reads Idle and its drive is null, so callers must
    // check the pointer.
    EXPECT_EQ(rig.cameras.StatusOf(5).state, onvif::SessionState::Idle);
    EXPECT_NE(rig.cameras.DriveOf(3), nullptr);
    EXPECT_EQ(rig.cameras.DriveOf(5), nullptr);
}

TEST(IpCameras, AnUnchangedCameraKeepsItsSessionAndAGoneOneIsStopped) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    // The reference stays good when `transports` grows, because the vector moves only the shared
    // pointers and not the transports they own.
    FakeTransport& yard = *rig.transports[1];
    // Taken before the change, so Operations(yardPosts) below lists only what the yard was sent
    // afterwards.
    const size_t yardPosts = yard.posts.size();
    // A new name alone is enough for a new session. It is not part of the password key, so the
    // stored password is still found under the same number, address and user.
    IpCamera renamedGate = kGate;
    renamedGate.name = "Gate 2";
    rig.cameras.SetCameras({renamedGate});
    rig.Settle();
    // The renamed camera is made anew with the password it had; the yard is left still.
    ASSERT_EQ(rig.transports.size(), 3U);
    EXPECT_EQ(rig.Last().credentials.Password(), "gate-pw");
    // The removed camera gets exactly one Stop and nothing more, so it is not left moving.
    EXPECT_EQ(yard.Operations(yardPosts), std::vector<QString>{"Stop"});
    EXPECT_EQ(LoadIpCameras(rig.profile), std::vector<IpCamera>{renamedGate});
    EXPECT_EQ(rig.cameras.DriveOf(9), nullptr);

    FakeTransport& renamed = rig.Last();
    const size_t renamedPosts = renamed.posts.size();
    // The same list a second time must change nothing: no fourth transport and no further post to
    // the third.
    rig.cameras.SetCameras({renamedGate});
    rig.Settle();
    EXPECT_EQ(rig.transports.size(), 3U);
    EXPECT_EQ(renamed.posts.size(), renamedPosts);
}

TEST(IpCameras, APasswordTypedIsKeptAndUsedAtOnce) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    rig.cameras.SetPassword(9, "yard-pw");
    rig.Settle();
    // Index 1 is the transport the yard has had since Start(), so the new password reached the
    // existing transport.
    EXPECT_EQ(rig.transports[1]->credentials.Password(), "yard-pw");
    std::optional<QString> kept;
    // Read back under the same key to show the password was stored as well as used. The callback
    // writes to a local, so the events are processed before `kept` is compared.
    rig.passwords.Read(PasswordKey(9, kYard.address, kYard.user),
                       [&](std::optional<QString> password, QString) { kept = password; });
    QCoreApplication::processEvents();
    EXPECT_EQ(kept, QString("yard-pw"));
}

TEST(IpCameras, ACheckRunsOnTypedSettingsAndTellsItsOwnResult) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    std::vector<onvif::SessionState> told;
    QObject::connect(&rig.cameras, &IpCameraControl::CheckChanged,
                     [&](const onvif::SessionStatus& status, const onvif::CameraOffer&) {
                         told.push_back(status.state);
                     });
    // Counts changes of listed cameras. It has to stay 0, since a check reports through
    // CheckChanged alone and must not disturb the gate's own session.
    int changed = 0;
    QObject::connect(&rig.cameras, &IpCameraControl::CameraChanged, [&](int) { ++changed; });
    // An empty password takes the listed camera's.
    rig.cameras.Check(kGate, QString());
    rig.Settle();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), onvif::SessionState::Connected);
    // The last transport after Start() was the yard's, with an empty password. Finding "gate-pw"
    // here therefore also shows that the check got a transport of its own.
    EXPECT_EQ(rig.Last().credentials.Password(), "gate-pw");
    EXPECT_EQ(changed, 0);
}

// A camera out of reach or refused shows why, is left alone while nobody watches it, and is
// tried again when the operator uses it.
TEST(IpCameras, AFailedCameraIsTriedAgainWhenTheOperatorUsesIt) {
    struct Case {
        const char* name;
        onvif::TransportAnswer answer;
        onvif::SessionState state;
        QString detail;
    };
    // The detail comes from the transport's text when no answer arrived, and from the operation
    // and HTTP status when one did.
    const Case cases[] = {
        {"unreachable", Failure(onvif::TransportError::Unreachable, "no route"),
         onvif::SessionState::NoConnection, "no route"},
        {"refused", Http({}, 500), onvif::SessionState::Refused, "ContinuousMove: HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CamerasRig rig;
        rig.cameras.Start();
        rig.Settle();
        FakeTransport& gate = *rig.transports[0];
        // Only ContinuousMove fails, so the session connects normally, drops on the first motion,
        // and is able to connect again later.
        gate.Script("ContinuousMove", c.answer);
        rig.cameras.DriveOf(3)->StartMotion({Motion::PanLeft, 50, std::nullopt});
        rig.Settle();
        EXPECT_EQ(rig.cameras.StatusOf(3).state, c.state);
        EXPECT_EQ(rig.cameras.StatusOf(3).detail, c.detail);
        // Not selected, no window: nothing tries it by itself.
        EXPECT_FALSE(rig.timers.AnyRunning());

        const size_t before = gate.posts.size();
        gate.Script("ContinuousMove", Http(EmptyAnswer("tptz:ContinuousMoveResponse")));
        // Asking for the drive is itself the use that starts the new try, so the returned pointer
        // is not needed. GetSystemDateAndTime is the first request of connecting, and it shows up
        // on the same transport as before.
        rig.cameras.DriveOf(3);
        rig.Settle();
        EXPECT_EQ(gate.Operations(before).front(), "GetSystemDateAndTime");
        EXPECT_EQ(rig.cameras.StatusOf(3).state, onvif::SessionState::Connected);
    }
}

// The gate refuses every connect from now on, with an empty HTTP 500 to GetProfiles.
void RefuseConnects(FakeTransport& gate) { gate.Script("GetProfiles", Http({}, 500)); }

// The waits of the tries the gate gets by itself while it stays refused, `tries` of them.
std::vector<long> BackoffWaits(CamerasRig& rig, int tries) {
    std::vector<long> waits;
    for (int i = 0; i < tries; ++i) {
        // Ends early when nothing waits, so a result shorter than `tries` tells that the tries
        // stopped.
        if (!rig.timers.AnyRunning()) break;
        ManualTimer& timer = rig.timers.OnlyRunning();
        // Read before Fire(): the failed try sets the next wait, and that one would be recorded
        // instead.
        waits.push_back(static_cast<long>(timer.lastWait.count()));
        timer.Fire();
        // Carries the try through to its failure, which is what starts the timer for the next
        // round.
        rig.Settle();
    }
    return waits;
}

TEST(IpCameras, TheSelectedCameraStayingRefusedIsTriedAgainWithAGrowingPause) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    rig.cameras.SetSelected(3);
    FakeTransport& gate = *rig.transports[0];
    RefuseConnects(gate);
    // The failed motion ends the connected session; from then on each try fails at GetProfiles.
    gate.Script("ContinuousMove", Http({}, 500));
    rig.cameras.DriveOf(3)->StartMotion({Motion::PanLeft, 50, std::nullopt});
    rig.Settle();
    // The pause doubles from 1 s: 1000, 2000, 4000, 8000, 16000. The next would be 32000 and is
    // held at 30000, where it stays.
    EXPECT_EQ(BackoffWaits(rig, 8),
              (std::vector<long>{1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
    // The detail names GetProfiles and no longer ContinuousMove, so each try replaces the reason
    // of the one before.
    EXPECT_EQ(rig.cameras.StatusOf(3).detail, "GetProfiles: HTTP 500");

    // Back: connected, nothing waits; refused again, the pause starts from 1 s.
    ScriptCamera(gate, {});
    // The eighth failed try left a ninth timer waiting; firing it runs that try against the good
    // answers.
    rig.timers.OnlyRunning().Fire();
    rig.Settle();
    EXPECT_EQ(rig.cameras.StatusOf(3).state, onvif::SessionState::Connected);
    EXPECT_FALSE(rig.timers.AnyRunning());
    RefuseConnects(gate);
    rig.cameras.DriveOf(3)->StartMotion({Motion::PanRight, 50, std::nullopt});
    rig.Settle();
    ASSERT_EQ(rig.cameras.StatusOf(3).state, onvif::SessionState::Refused);
    EXPECT_EQ(BackoffWaits(rig, 1), std::vector<long>{1000});

    // Another camera selected: the gate is left alone.
    rig.cameras.SetSelected(4);
    EXPECT_FALSE(rig.timers.AnyRunning());
}

TEST(IpCameras, WhileTheWindowIsShownEveryUnreachableCameraIsTriedAgain) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    FakeTransport& yard = *rig.transports[1];
    // The failing motion drops the session, and the failing GetSystemDateAndTime, the first
    // request of connecting, makes each later try fail too.
    for (const char* operation : {"GetSystemDateAndTime", "ContinuousMove"})
        yard.Script(operation, Failure(onvif::TransportError::Unreachable, "no route"));
    rig.cameras.DriveOf(9)->StartMotion({Motion::PanLeft, 50, std::nullopt});
    rig.Settle();
    ASSERT_EQ(rig.cameras.StatusOf(9).state, onvif::SessionState::NoConnection);
    EXPECT_FALSE(rig.timers.AnyRunning());

    // The yard is not selected, so showing the window is the only reason it is tried. The tries
    // begin now, at 1 s, and hiding the window stops the waiting timer.
    rig.cameras.SetWindowShown(true);
    EXPECT_EQ(BackoffWaits(rig, 3), (std::vector<long>{1000, 2000, 4000}));
    rig.cameras.SetWindowShown(false);
    EXPECT_FALSE(rig.timers.AnyRunning());
}

TEST(IpCameras, AWrongPasswordIsNotTriedAgainByItself) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    // Selected and with the window shown, either of which gets an unreachable or refused camera
    // tried again. That no timer runs below is therefore due to the WrongPassword state.
    rig.cameras.SetSelected(3);
    rig.cameras.SetWindowShown(true);
    FakeTransport& gate = *rig.transports[0];
    gate.Script("ContinuousMove", Failure(onvif::TransportError::HttpAuthentication));
    rig.cameras.DriveOf(3)->StartMotion({Motion::PanLeft, 50, std::nullopt});
    rig.Settle();
    EXPECT_EQ(rig.cameras.StatusOf(3).state, onvif::SessionState::WrongPassword);
    EXPECT_FALSE(rig.timers.AnyRunning());
}

TEST(IpCameras, TheDispatcherDrivesTheCameraOfTheSelectedNumber) {
    CamerasRig rig;
    rig.cameras.Start();
    rig.Settle();
    DispatchRig dispatch(0, 1);
    dispatch.ServeOnvif(&rig.cameras);
    // The address selects the camera by its number, so 3 means kGate.
    dispatch.session.deviceAddress = 3;
    FakeTransport& gate = *rig.transports[0];
    const size_t before = gate.posts.size();
    // Speed 50 of 100 goes out as 0.5, positive because the motion is to the right.
    dispatch.dispatcher.StartMotion(Motion::PanRight, 50);
    dispatch.dispatcher.Stop();
    dispatch.dispatcher.RunAction(Action::AuxOn, 1);  // the camera lists no auxiliary command
    EXPECT_EQ(gate.Operations(before), (std::vector<QString>{"ContinuousMove", "Stop"}));
    EXPECT_EQ(gate.Last("ContinuousMove")
                  .BodyAttribute("http://www.onvif.org/ver10/schema", u"PanTilt", u"x"),
              "0.5");
    EXPECT_TRUE(gate.Last("Stop").options.urgent);
    EXPECT_TRUE(dispatch.log.Events().empty()) << "no Pelco frame for an IP camera";
}

TEST(IpCameras, FindPassesTheSearchOn) {
    CamerasRig rig;
    std::vector<QString> found;
    bool finished = false;
    QObject::connect(&rig.cameras, &IpCameraControl::Found,
                     [&](const FoundCamera& camera) { found.push_back(camera.address); });
    QObject::connect(&rig.cameras, &IpCameraControl::FindFinished, [&] { finished = true; });
    // Works without Start(), as no session is needed for a search. The finder calls back inside
    // Find(), so the signals have arrived when it returns.
    rig.cameras.Find("192.0.2.7");
    EXPECT_EQ(rig.finder.asked, std::vector<QString>{"192.0.2.7"});
    EXPECT_EQ(found, std::vector<QString>{"192.0.2.7:80"});
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace onvif_test

namespace onvif_test {
namespace {

TEST(IpCameras, PresetNamesAndNewTokensAreKeptInTheProfileWithoutConnectingAgain) {
    CamerasRig rig;
    // Set before Start(), because the factory scripts a transport at the moment it is made.
    rig.script.presets = {{"16", "Preset 16"}, {"17", "Preset 17"}};
    rig.cameras.Start();
    rig.Settle();
    ASSERT_EQ(rig.transports.size(), 2U);
    FakeTransport& gate = *rig.transports[0];

    // Unlike a new camera name, which makes a new session, a preset's name or speed leaves the
    // transports at two.
    rig.cameras.NamePreset(3, "16", QStringLiteral("Ворота"));
    rig.cameras.SetPresetSpeed(3, "17", 40);
    EXPECT_EQ(rig.transports.size(), 2U);
    const std::size_t before = gate.posts.size();
    const IpCamera kept = LoadIpCameras(rig.profile).front();
    EXPECT_EQ(kept.presetNames, (std::map<QString, QString>{{"16", "Ворота"}}));
    EXPECT_EQ(kept.presetSpeeds, (std::map<QString, int>{{"17", 40}}));
    EXPECT_EQ(gate.posts.size(), before);  // a name goes to the camera only with a store

    CameraInput* drive = rig.cameras.DriveOf(3);
    ASSERT_NE(drive, nullptr);
    // Number 16 matches the preset "Preset 16", so its token is sent and the preset is
    // overwritten, but under the operator's name for it.
    drive->RunAction(Action::SetPreset, 16);
    ASSERT_EQ(gate.Operations(before), std::vector<QString>{"SetPreset"});
    EXPECT_EQ(gate.posts.back().BodyText(onvif::ns::kPtz, u"PresetName"), "Ворота");
    EXPECT_EQ(gate.posts.back().BodyText(onvif::ns::kPtz, u"PresetToken"), "16");
    drive->RunAction(Action::GoToPreset, 17);
    // The stored speed of 40 percent goes out as 0.4.
    EXPECT_EQ(gate.posts.back().BodyAttribute(onvif::ns::kSchema, u"Zoom", u"x"), "0.4");

    // A new preset: the camera's token becomes number 40 in the profile.
    const std::size_t stored = gate.posts.size();
    // No preset has the number 40, so this stores a new one. The camera picks the token, and the
    // number can be kept only once its answer has arrived.
    drive->RunAction(Action::SetPreset, 40);
    ASSERT_EQ(gate.Operations(stored), std::vector<QString>{"SetPreset"});
    gate.Answer(stored, Http(ReplyDocument("<ptz:SetPresetResponse><ptz:PresetToken>slot-x"
                                           "</ptz:PresetToken></ptz:SetPresetResponse>")));
    rig.Settle();
    EXPECT_EQ(LoadIpCameras(rig.profile).front().presetNumbers,
              (std::map<QString, int>{{"slot-x", 40}}));
    EXPECT_EQ(rig.transports.size(), 2U);

    // An empty name removes the entry; it is not stored as an empty string.
    rig.cameras.NamePreset(3, "16", QString());
    EXPECT_TRUE(LoadIpCameras(rig.profile).front().presetNames.empty());
}

}  // namespace
}  // namespace onvif_test
