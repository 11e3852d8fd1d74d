// The session's connect over the scripted camera: the requests in order and where they go, the
// camera's clock in every token, the fallback to GetCapabilities, what ends a connect, and the
// clock read again when a token is refused.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "onvif/OnvifNamespaces.h"

using namespace onvif;
using namespace onvif_test;
using namespace std::chrono_literals;

namespace {

const QString kCameraBase = QStringLiteral("http://127.0.0.1:8080");

// Turns the literals into the type Operations() is compared with, so that one EXPECT_EQ checks the
// whole sequence: a missing, added or swapped request fails the test.
std::vector<QString> Ops(std::initializer_list<const char*> names) {
    std::vector<QString> ops;
    for (const char* name : names) ops.push_back(QString::fromUtf8(name));
    return ops;
}

}  // namespace

// Walks a whole successful connect and checks it from three sides: the requests posted, the states
// told, and the offer built from the answers.
TEST(SessionConnect, ReadsClockServicesProfileNodeOptionsPresetsAndFocus) {
    CameraScript script;
    // Each entry is the profile's token, its PTZ configuration and its video source. "sub" comes
    // first but has no configuration, so taking simply the first profile would fail; "third" has
    // one too, so taking the last would fail as well.
    script.profiles = {{"sub", "", "vs2"}, {"main", "ptzcfg", "vs1"}, {"third", "other", "vs3"}};
    script.presets = {{"p1", "1"}, {"p2", "Gate"}};
    script.auxiliary = {"tt:Wiper|On", "tt:Wiper|Off"};
    CameraRig rig(script);
    rig.Connect();

    // The indexes into posts further down rest on this order: 0 is the clock, 1 GetServices, 2
    // GetProfiles, 3 GetNodes, 4 GetConfigurationOptions, 5 GetPresets and 6 GetMoveOptions.
    EXPECT_EQ(rig.transport.Operations(),
              Ops({"GetSystemDateAndTime", "GetServices", "GetProfiles", "GetNodes",
                   "GetConfigurationOptions", "GetPresets", "GetMoveOptions"}));
    const auto& posts = rig.transport.posts;
    const QString device = kCameraBase + "/onvif/device_service";
    EXPECT_EQ(posts[0].url.toString(), device);
    EXPECT_EQ(posts[1].url.toString(), device);
    // From here on the addresses are those the GetServices answer gave, no longer the device
    // service that took the first two requests.
    EXPECT_EQ(posts[2].url.toString(), kCameraBase + "/onvif/Media");
    EXPECT_EQ(posts[3].url.toString(), kCameraBase + "/onvif/PTZ");
    // The query belongs to the reported address and has to survive into the request.
    EXPECT_EQ(posts[6].url.toString(), kCameraBase + "/onvif/Imaging?channel=1");
    // The first PTZ profile is driven: its configuration, presets and video source.
    EXPECT_EQ(posts[4].BodyText(ns::kPtz, u"ConfigurationToken"), "ptzcfg");
    EXPECT_EQ(posts[5].BodyText(ns::kPtz, u"ProfileToken"), "main");
    EXPECT_EQ(posts[6].BodyText(ns::kImaging, u"VideoSourceToken"), "vs1");

    // The clock goes without a token; every other request carries the camera's time.
    EXPECT_TRUE(posts[0].TokenCreated().isEmpty());
    // The camera's clock runs 3602 s ahead of kOurNow: 12:00:00 plus one hour and two seconds is
    // 13:00:02. A token made from our own time would read 12:00:00 here.
    for (std::size_t i = 1; i < posts.size(); ++i)
        EXPECT_EQ(posts[i].TokenCreated(), "2026-03-01T13:00:02Z") << i;
    EXPECT_TRUE(rig.transport.credentialsSet);
    EXPECT_EQ(rig.transport.credentials.User(), "admin");

    ASSERT_EQ(rig.statuses.size(), 2u);
    EXPECT_EQ(rig.statuses[0].state, SessionState::Connecting);
    EXPECT_EQ(rig.statuses[1].state, SessionState::Connected);
    EXPECT_EQ(rig.session.Status().state, SessionState::Connected);
    // The offer is told once, when it is complete, not piece by piece as the answers come in.
    ASSERT_EQ(rig.offers.size(), 1u);
    const CameraOffer& offer = rig.session.Offer();
    EXPECT_EQ(offer.profiles.size(), 3u);
    EXPECT_EQ(offer.profileToken, "main");
    EXPECT_TRUE(offer.panTilt && offer.zoom && offer.focus);
    ASSERT_TRUE(offer.moveTimeout.has_value());
    EXPECT_EQ(offer.moveTimeout->max, 60s);
    // 5 s is below the camera's maximum of 60 s, so it is used unchanged. SessionRenewal in
    // SessionMoveTest.cpp covers ranges that shift it.
    EXPECT_EQ(offer.usedTimeout, 5s);
    EXPECT_EQ(offer.auxiliaryCommands.size(), 2u);
    ASSERT_EQ(offer.presets.size(), 2u);
    EXPECT_EQ(offer.presets[1].name, "Gate");
}

// "main" stands first and has PTZ, so it would be driven without the setting. The later requests
// must take their tokens from the chosen profile: configuration "other" and video source "vs3".
TEST(SessionConnect, TheSettingsProfileIsDrivenByItsToken) {
    CameraScript script;
    script.profiles = {{"main", "ptzcfg", "vs1"}, {"third", "other", "vs3"}};
    CameraRig rig(script);
    CameraSettings settings;
    settings.profileToken = "third";
    rig.Connect(settings);
    EXPECT_EQ(rig.session.Offer().profileToken, "third");
    EXPECT_EQ(
        rig.transport.Last("GetConfigurationOptions").BodyText(ns::kPtz, u"ConfigurationToken"),
        "other");
    EXPECT_EQ(rig.transport.Last("GetMoveOptions").BodyText(ns::kImaging, u"VideoSourceToken"),
              "vs3");
}

// A wanted profile that is missing or has no PTZ ends the connect; the session does not fall back
// to "main", although that one could be driven.
TEST(SessionConnect, AProfileThatCannotBeDrivenIsRefusedWithTheProfilesOffered) {
    const struct {
        const char* wanted;
        const char* detail;
    } cases[] = {{"gone", "no profile gone"}, {"sub", "profile sub has no PTZ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        CameraRig rig(CameraScript{.profiles = {{"main", "ptzcfg", "vs1"}, {"sub", "", "vs1"}}});
        CameraSettings settings;
        settings.profileToken = c.wanted;
        rig.Connect(settings);
        EXPECT_EQ(rig.session.Status().state, SessionState::Refused);
        EXPECT_EQ(rig.session.Status().detail, c.detail);
        // The offer is told in spite of the refusal, with both profiles in it, so another one can
        // still be chosen from the list.
        ASSERT_EQ(rig.offers.size(), 1u);
        EXPECT_EQ(rig.offers[0].profiles.size(), 2u);
        // The profile is checked as soon as the list is read: no node, option or preset is asked
        // for afterwards.
        EXPECT_EQ(rig.transport.Operations().back(), "GetProfiles");
    }
}

TEST(SessionConnect, ServicesReportedBehindNatAreReachedThroughTheTypedAddress) {
    CameraScript script;
    script.reportedBase = QStringLiteral("http://10.0.0.5");
    CameraRig rig(script);
    rig.Connect();
    ASSERT_EQ(rig.session.Status().state, SessionState::Connected);
    EXPECT_EQ(rig.transport.Last("GetProfiles").url.toString(), kCameraBase + "/onvif/Media");
    EXPECT_EQ(rig.transport.Last("GetNodes").url.toString(), kCameraBase + "/onvif/PTZ");
    EXPECT_EQ(rig.transport.Last("GetMoveOptions").url.toString(),
              kCameraBase + "/onvif/Imaging?channel=1");
}

// GetServices can fail in three ways here: with a fault, with a body that is no SOAP, or with a
// good answer that lists no PTZ service. The last shows that success alone is not enough; the
// addresses needed must be in it.
TEST(SessionConnect, GetCapabilitiesWhenGetServicesGivesNoAddresses) {
    const struct {
        const char* name;
        TransportAnswer services;
    } cases[] = {
        {"fault", Http(FaultDocument("err:ActionNotSupported", "no"), 400)},
        {"not SOAP", Http("<html>404</html>", 404)},
        {"no PTZ service listed", Http(ServicesDocument(kCameraBase, false, false))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        rig.transport.ScriptOnce("GetServices", c.services);
        rig.Connect();
        // GetMoveOptions is missing from this list because it would go to the imaging service,
        // which these capabilities do not name. The connect succeeds without it.
        EXPECT_EQ(rig.transport.Operations(),
                  Ops({"GetSystemDateAndTime", "GetServices", "GetCapabilities", "GetProfiles",
                       "GetNodes", "GetConfigurationOptions", "GetPresets"}));
        // The capabilities name /media and /ptz where GetServices names /onvif/Media and
        // /onvif/PTZ, so the path tells which answer the address was taken from.
        EXPECT_EQ(rig.transport.Last("GetProfiles").url.toString(), kCameraBase + "/media");
        EXPECT_EQ(rig.transport.Last("GetNodes").url.toString(), kCameraBase + "/ptz");
        EXPECT_EQ(rig.session.Status().state, SessionState::Connected);
        EXPECT_FALSE(rig.session.Offer().focus);  // no imaging service among the capabilities
    }
}

TEST(SessionConnect, WhatEndsAConnectAndWhy) {
    const struct {
        const char* name;
        // Null where the script alone brings about the end, as with a camera that has no PTZ
        // profile.
        const char* operation;  // answered otherwise than scripted
        TransportAnswer answer;
        CameraScript script;
        SessionState state;
        // Looked for within the status detail, not compared with the whole: "GetNodes: " pins down
        // only which step failed, not the words of the parser.
        const char* detail;
        // Empty except in the two certificate cases, where the status must hand on the fingerprint
        // the transport saw.
        QByteArray fingerprint;
    } cases[] = {
        {"unreachable",
         "GetSystemDateAndTime",
         Failure(TransportError::Unreachable, "Connection refused"),
         {},
         SessionState::NoConnection,
         "Connection refused",
         {}},
        {"no answer",
         "GetProfiles",
         Failure(TransportError::TimedOut),
         {},
         SessionState::NoConnection,
         "no answer in time",
         {}},
        {"HTTP digest refused",
         "GetServices",
         Failure(TransportError::HttpAuthentication, "401"),
         {},
         SessionState::WrongPassword,
         "401",
         {}},
        {"first certificate",
         "GetSystemDateAndTime",
         {TransportError::CertificateUnknown, 0, {}, "new", "ab12"},
         {},
         SessionState::CertificateUnknown,
         "new",
         "ab12"},
        {"other certificate",
         "GetNodes",
         {TransportError::CertificateChanged, 0, {}, "x", "cd34"},
         {},
         SessionState::CertificateChanged,
         "x",
         "cd34"},
        {"profiles refused",
         "GetProfiles",
         Http(FaultDocument("err:Action", "Broken"), 500),
         {},
         SessionState::Refused,
         "GetProfiles: HTTP 500: Broken",
         {}},
        {"nodes unreadable",
         "GetNodes",
         Http("garbage"),
         {},
         SessionState::Refused,
         "GetNodes: ",
         {}},
        {"no PTZ profile",
         nullptr,
         {},
         CameraScript{.profiles = {{"a", "", "v"}}},
         SessionState::Refused,
         "no profile with PTZ",
         {}},
        {"no node moves",
         nullptr,
         {},
         CameraScript{.panTilt = false, .zoom = false},
         SessionState::Refused,
         "cannot move continuously",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(c.script);
        if (c.operation) rig.transport.ScriptOnce(c.operation, c.answer);
        rig.Connect();
        EXPECT_EQ(rig.session.Status().state, c.state);
        EXPECT_TRUE(rig.session.Status().detail.contains(c.detail))
            << rig.session.Status().detail.toStdString();
        EXPECT_EQ(rig.session.Status().peerFingerprint, c.fingerprint);
        // A connect that has ended leaves no request open whose answer could still change the
        // state.
        EXPECT_TRUE(rig.transport.Awaited().empty());
        EXPECT_EQ(rig.statuses.back().state, c.state);  // told, not only kept
    }
}

// The host is the usual one and only the scheme is unusable, so the address is turned down before
// even the clock is asked.
TEST(SessionConnect, AnUnreadableAddressIsNoConnectionWithoutARequest) {
    CameraRig rig;
    CameraSettings settings;
    settings.address = QStringLiteral("ftp://127.0.0.1");
    rig.Connect(settings);
    EXPECT_EQ(rig.session.Status().state, SessionState::NoConnection);
    EXPECT_TRUE(rig.transport.posts.empty());
}

TEST(SessionConnect, ARefusedTokenIsSentAgainAfterTheClockIsReadAgain) {
    const struct {
        const char* name;
        TransportAnswer second;  // the answer to the request sent again
        SessionState state;
    } cases[] = {
        {"accepted", Http(ProfilesDocument({{"main", "ptzcfg", "vs1"}})), SessionState::Connected},
        {"refused again", Http(FaultDocument("err:NotAuthorized", "Sender not Authorized"), 400),
         SessionState::WrongPassword},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig;
        // Answers scripted once for the same operation are used up in order: the first GetProfiles
        // is refused, the second gets the case's answer. The two clock answers below work the same
        // way.
        rig.transport.ScriptOnce("GetProfiles",
                                 Http(FaultDocument("err:NotAuthorized", "no"), 400));
        rig.transport.ScriptOnce("GetProfiles", c.second);
        // The camera's clock was set meanwhile: a day ahead of ours.
        rig.transport.ScriptOnce("GetSystemDateAndTime",
                                 Http(ClockDocument(kOurNow.addSecs(3602))));
        rig.transport.ScriptOnce("GetSystemDateAndTime", Http(ClockDocument(kOurNow.addDays(1))));
        rig.Connect();

        const auto ops = rig.transport.Operations();
        // Fatal, because begin() + 5 would otherwise run past the end of a shorter list. Only the
        // first five are compared, since the accepted case goes on to the nodes and the refused
        // one stops.
        ASSERT_GE(ops.size(), 5u);
        EXPECT_EQ(std::vector<QString>(ops.begin(), ops.begin() + 5),
                  Ops({"GetSystemDateAndTime", "GetServices", "GetProfiles", "GetSystemDateAndTime",
                       "GetProfiles"}));
        EXPECT_EQ(rig.transport.posts[2].TokenCreated(), "2026-03-01T13:00:02Z");
        // The token is built anew from the second clock answer, a day after kOurNow; sending the
        // old one again would be refused for the same reason.
        EXPECT_EQ(rig.transport.posts[4].TokenCreated(), "2026-03-02T12:00:00Z");
        EXPECT_EQ(rig.session.Status().state, c.state);
        // Only once more: a second refusal is not sent a third time.
        EXPECT_EQ(std::count(ops.begin(), ops.end(), "GetProfiles"), 2);
    }
}

TEST(SessionConnect, ConnectingAgainForgetsTheRequestsOfTheConnectBefore) {
    CameraRig rig;
    rig.session.Configure({"127.0.0.1:8080", {"admin", "secret"}, {}, {}, {}, {}});
    // Called on the session itself, so the clock request is posted and stays unanswered.
    // rig.Connect() below then starts over while it is still open.
    rig.session.Connect();
    ASSERT_EQ(rig.transport.Awaited().size(), 1u);
    rig.Connect();
    // Without the cancel, a late answer to the old clock request could reach the session in the
    // middle of the new connect.
    EXPECT_TRUE(rig.transport.posts[0].cancelled);
    EXPECT_EQ(rig.session.Status().state, SessionState::Connected);
}
