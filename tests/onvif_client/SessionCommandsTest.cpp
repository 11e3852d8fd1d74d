// Presets by number, auxiliary entries, focus and the position over the scripted camera.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "OnvifTestDocuments.h"
#include "onvif/OnvifNamespaces.h"
#include "support/FunctionPresetTokens.h"

using namespace onvif;
using namespace onvif_test;

namespace {

// Sends commands through a connected session and checks the requests they cause, the events told
// about them and the offer afterwards. CameraRig scripts the camera's answers for connecting, and
// Sent() then lists only the operations posted after that. A command is checked as soon as it is
// called; where the answer matters, the test gives it and pumps the transport so that the session
// can react. Most tables include numbers or cameras for which nothing may be sent.
CameraScript PresetCamera() {
    CameraScript script;
    script.presets = {{"tok-1", "1"}, {"tok-gate", "Gate"}, {"tok-7", "07"}};
    return script;
}

// The name "Gate" holds no number, so preset 5 exists only through these settings. A session
// connected without them does not know it.
CameraSettings GateIsFive() {
    CameraSettings settings;
    settings.presetNumbers = {{"tok-gate", 5}};
    return settings;
}

}  // namespace

TEST(SessionPresets, GotoByNameOrByTheSettingsNumber) {
    // 7 finds nothing because the name "07" is not read as 7. 0 and 256 lie just outside the range
    // 1 to 255.
    const struct {
        int number;
        const char* token;  // nullptr: no request, a failed event
    } cases[] = {{1, "tok-1"}, {5, "tok-gate"}, {7, nullptr}, {0, nullptr}, {256, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CameraRig rig(PresetCamera());
        rig.Connect(GateIsFive());
        rig.session.GotoPreset(c.number);
        if (!c.token) {
            EXPECT_TRUE(rig.Sent().empty());
            // A recall that finds no preset is told as a failed event, though no request went out.
            EXPECT_TRUE(rig.Told("GotoPreset", QStringLiteral("no preset %1").arg(c.number), true));
            continue;
        }
        ASSERT_EQ(rig.Sent(), std::vector<QString>{"GotoPreset"});
        EXPECT_EQ(rig.transport.posts.back().BodyText(ns::kPtz, u"PresetToken"), c.token);
        EXPECT_EQ(rig.transport.posts.back().BodyText(ns::kPtz, u"ProfileToken"), "main");
    }
}

TEST(SessionPresets, SetAndRemoveByNumberThenReadTheListAgain) {
    const struct {
        const char* name;
        bool set;
        int number;
        const char* presetName;   // SetPreset's name; nullptr for RemovePreset
        const char* presetToken;  // "<absent>": a new preset
    } cases[] = {
        {"new number", true, 3, "3", "<absent>"},
        {"overwrite the preset named 1", true, 1, "1", "tok-1"},
        {"overwrite the settings' 5 under its name", true, 5, "Gate", "tok-gate"},
        {"remove by name", false, 1, nullptr, "tok-1"},
        {"remove by the settings' number", false, 5, nullptr, "tok-gate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(PresetCamera());
        rig.Connect(GateIsFive());
        const std::vector<std::pair<QString, QString>> after{{"tok-1", "1"}, {"tok-new", "3"}};
        // Scripted after Connect(), so the session starts with the old list and gets this one only
        // when it reads again.
        rig.transport.Script("GetPresets", Http(PresetsDocument(after)));
        const QString operation = c.set ? "SetPreset" : "RemovePreset";
        if (c.set)
            rig.session.SetPreset(c.number);
        else
            rig.session.RemovePreset(c.number);
        // The number of posts made while connecting is also the index of the first post after it.
        const std::size_t request = rig.connectPosts;
        ASSERT_EQ(rig.Sent(), std::vector<QString>{operation});
        const auto& sent = rig.transport.posts[request];
        EXPECT_EQ(sent.BodyText(ns::kPtz, u"PresetToken"), c.presetToken);
        if (c.presetName) {
            EXPECT_EQ(sent.BodyText(ns::kPtz, u"PresetName"), c.presetName);
        }

        rig.transport.Answer(request, Http(EmptyAnswer(c.set ? "ptz:SetPresetResponse"
                                                             : "ptz:RemovePresetResponse")));
        // Delivers the answer and what follows from it. The answer here carries no token, so for a
        // new preset there is nothing to ask a picture for; an overwritten one has its token from
        // the request. That is why the expected list below depends on whether the token starts
        // with '<'.
        rig.transport.Pump();
        // A stored preset's picture is asked for first; the list is read again either way.
        EXPECT_EQ(rig.Sent(),
                  c.set && *c.presetToken != '<'
                      ? (std::vector<QString>{operation, "GetSnapshotUri", "GetPresets"})
                      : (std::vector<QString>{operation, "GetPresets"}));
        // One offer came with connecting and the second with the new list, so listeners learn of
        // the change.
        ASSERT_EQ(rig.offers.size(), 2u);
        EXPECT_EQ(rig.offers.back().presets.size(), 2u);
        EXPECT_EQ(rig.session.Offer().presets[1].token, "tok-new");
    }
}

TEST(SessionPresets, UnknownNumbersSendNothing) {
    CameraRig rig(PresetCamera());
    rig.Connect();
    rig.session.RemovePreset(5);  // no settings number given here
    // An unused number from 1 to 255 would store a new preset, so only numbers outside that range
    // are refused here.
    rig.session.SetPreset(0);
    rig.session.SetPreset(256);
    EXPECT_TRUE(rig.Sent().empty());
    EXPECT_TRUE(rig.Told("RemovePreset", "no preset 5", true));
    EXPECT_TRUE(rig.Told("SetPreset", "256", true));
}

TEST(SessionAuxiliary, EntriesSendTheirOnOrOffCommand) {
    CameraScript script;
    // The two wiper halves join into entry 1 although the lamp is listed between them. The lamp is
    // entry 2, and 3 finds nothing.
    script.auxiliary = {"tt:Wiper|On", "tt:IRLamp|Auto", "tt:Wiper|Off"};
    const struct {
        int number;
        bool on;
        const char* command;  // nullptr: nothing sent
    } cases[] = {
        {1, true, "tt:Wiper|On"},     {1, false, "tt:Wiper|Off"}, {2, true, "tt:IRLamp|Auto"},
        {2, false, "tt:IRLamp|Auto"}, {3, true, nullptr},         {0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << (c.on ? " on" : " off"));
        CameraRig rig(script);
        rig.Connect();
        rig.session.Auxiliary(c.number, c.on);
        if (!c.command) {
            EXPECT_TRUE(rig.Sent().empty());
            continue;
        }
        ASSERT_EQ(rig.Sent(), std::vector<QString>{"SendAuxiliaryCommand"});
        EXPECT_EQ(rig.transport.posts.back().BodyText(ns::kPtz, u"AuxiliaryData"), c.command);
    }
}

// The speed is the fraction times 7, the end of the scripted range: 0.5 gives 3.5 and -0.25 gives
// -1.75. A fraction beyond 1 is held at 1, so 2 gives 7 as well.
TEST(SessionFocus, TheFractionScalesTheCamerasSpeedRange) {
    const struct {
        double fraction;
        const char* speed;
    } cases[] = {{0.5, "3.5"}, {-1, "-7"}, {1, "7"}, {2, "7"}, {-0.25, "-1.75"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        CameraRig rig;
        rig.Connect();
        rig.session.FocusMove(c.fraction);
        ASSERT_EQ(rig.Sent(), std::vector<QString>{"Move"});
        const auto& move = rig.transport.posts.back();
        // The address keeps its query part, which a camera may need to tell its channels apart.
        EXPECT_EQ(move.url.toString(), "http://127.0.0.1:8080/onvif/Imaging?channel=1");
        EXPECT_EQ(move.BodyText(ns::kImaging, u"VideoSourceToken"), "vs1");
        EXPECT_EQ(move.BodyText(ns::kSchema, u"Speed"), c.speed);
        rig.session.FocusStop();
        EXPECT_EQ(rig.Sent(), (std::vector<QString>{"Move", "Stop"}));
        // PTZ has a Stop operation too and Sent() shows only the bare name, so the action's
        // namespace proves that focus was stopped.
        EXPECT_TRUE(rig.transport.posts.back().request.action.startsWith(ns::kImaging));
    }
}

TEST(SessionFocus, NothingForACameraWithoutFocus) {
    // Each case takes away one thing focus needs and leaves the others in place.
    const struct {
        const char* name;
        CameraScript script;
    } cases[] = {
        {"no imaging service", CameraScript{.imaging = false}},
        {"no video source", CameraScript{.profiles = {{"main", "ptzcfg", ""}}}},
        {"no continuous focus", CameraScript{.focus = {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(c.script);
        rig.Connect();
        // The camera must still connect: a missing focus is no error, and an unconnected session
        // would send nothing for another reason.
        ASSERT_EQ(rig.session.Status().state, SessionState::Connected);
        EXPECT_FALSE(rig.session.Offer().focus);
        rig.session.FocusMove(0.5);
        rig.session.FocusStop();
        EXPECT_TRUE(rig.Sent().empty());
    }
}

TEST(SessionStatusQuery, ThePositionIsRead) {
    CameraRig rig;
    rig.Connect();
    // Pan and tilt arrive as one pair and zoom on its own, each optional, so both are tested or
    // read through an optional.
    rig.transport.Script(
        "GetStatus",
        Http(ReplyDocument("<ptz:GetStatusResponse><ptz:PTZStatus><xs:Position>"
                           "<xs:PanTilt x=\"-0.5\" y=\"0.25\"/><xs:Zoom x=\"1\"/></xs:Position>"
                           "</ptz:PTZStatus></ptz:GetStatusResponse>")));
    rig.session.QueryStatus();
    rig.transport.Pump();
    ASSERT_EQ(rig.positions.size(), 1u);
    ASSERT_TRUE(rig.positions[0].panTilt.has_value());
    EXPECT_DOUBLE_EQ(rig.positions[0].panTilt->first, -0.5);
    EXPECT_DOUBLE_EQ(*rig.positions[0].zoom, 1.0);
}

TEST(SessionEvents, EachRequestAndAnswerIsToldWithoutTheCredentials) {
    CameraRig rig;
    // The user name and password are unusual strings, so finding either in a summary cannot be
    // chance.
    rig.Connect(CameraSettings{"127.0.0.1:8080", {"operator7", "hunter2-secret"}, {}, {}, {}, {}});
    rig.session.Move(PtzVelocity{std::pair{0.5, 0.0}, std::nullopt});
    // The motion is the latest post, hence size() - 1. The fault's reason must appear in the event
    // next to the HTTP status.
    rig.transport.Answer(rig.transport.posts.size() - 1,
                         Http(FaultDocument("err:InvalidArgVal", "Bad velocity"), 400));
    // One event a request and one an answer.
    EXPECT_EQ(rig.events.size(), 2 * rig.transport.posts.size());
    EXPECT_TRUE(rig.Told("GetProfiles", "HTTP 200", false));
    EXPECT_TRUE(rig.Told("ContinuousMove", "HTTP 400: Bad velocity", true));
    for (const auto& event : rig.events) {
        EXPECT_FALSE(event.summary.contains("hunter2")) << event.summary.toStdString();
        EXPECT_FALSE(event.summary.contains("operator7")) << event.summary.toStdString();
    }
}

TEST(SessionFunctions, AFunctionGoesToThePresetNamedForItAndNoneWithoutOne) {
    CameraScript listing;
    // The name decides and not the token, and case does not matter, as "SAVE MANUAL LIMITS" shows.
    listing.presets = {{"1", "Preset 1"},           {"99", "Start auto scan"},
                       {"96", "Stop a scan"},       {"95", "Call OSD menu"},
                       {"92", "Set manual limits"}, {"93", "SAVE MANUAL LIMITS"},
                       {"33", "Auto-flip"}};
    CameraScript plain;
    // Near misses: token "95" is the one listed above for the menu but has a plain name here, and
    // "Start auto scan 2" has more text than the function's name.
    plain.presets = {{"1", "Preset 1"}, {"95", "Preset 95"}, {"2", "Start auto scan 2"}};
    for (const auto& f : test_support::kFamilyFunctionTokens) {
        SCOPED_TRACE(static_cast<int>(f.function));
        CameraRig listed(listing);
        listed.Connect();
        EXPECT_TRUE(listed.session.RunFunction(f.function));
        ASSERT_EQ(listed.Sent(), std::vector<QString>{"GotoPreset"});
        EXPECT_EQ(listed.transport.posts.back().BodyText(ns::kPtz, u"PresetToken"), f.token);

        CameraRig other(plain);
        other.Connect();
        // False tells the caller that the camera has no preset for the function, and nothing is
        // sent.
        EXPECT_FALSE(other.session.RunFunction(f.function));
        EXPECT_TRUE(other.Sent().empty());
    }
}
