/*
 * Drives the dispatcher through link choice, endpoint switching, motions, actions and
 * reconfiguring, and compares what it did with an expected list of events. Links, sleeper and
 * dialog write to one shared log, so the order between sends, pauses and link restarts is checked
 * along with the bytes. The session's motionState takes part in holding back repeated motions, and
 * its currentEndpoint decides where a network frame goes and whether the link is set up again
 * first. Both persist between calls, so each table row works on a new rig.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "DispatchRig.h"
#include "support/HexText.h"

namespace {

using Events = std::vector<std::string>;

// Frames for device 5, the one the rig selects. A stop has no command and no speeds, so its
// checksum equals the address.
const std::string kStop5 = "FF 05 00 00 00 00 05";
const std::string kLeft5 = "FF 05 00 04 1F 00 28";  // speed 49
const std::string kUp5 = "FF 05 00 08 00 1F 2C";
// A frame for another device, as a relay passes it on. Its speed byte 20 differs from the 1F that
// the operator's speed of 49 gives.
const std::string kRelay7 = "FF 07 00 04 20 00 2B";

// started lists the events of StartLinks alone; serialChosen says which link a frame takes
// afterwards. The two are separate, as a link can be started without being the one used.
struct LinkRow {
    int32_t flagCom;
    int32_t flagLan;
    bool serialChosen;
    Events started;
};

TEST(LinkChoice, FramesAndStartedLinksFollowTheFlags) {
    // With both flags set both links start, serial first, but frames go over the network. With
    // neither set nothing is started, and a frame is still handed to the network link.
    const std::vector<LinkRow> rows{
        {0, 0, false, {}},
        {0, 1, false, {"net.setup"}},
        {2, 0, true, {"serial.restart"}},  // any non-zero value counts as set
        {1, -1, false, {"serial.restart", "net.setup"}},
    };
    for (const LinkRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "FlagCom " << row.flagCom << " FlagLan " << row.flagLan);
        DispatchRig rig(row.flagCom, row.flagLan);
        EXPECT_EQ(SerialIsChosen(rig.settings), row.serialChosen);

        rig.dispatcher.StartLinks();
        EXPECT_EQ(rig.log.Events(), row.started);

        // Removes the start events, so the comparison below sees only the stop. No net.setup is
        // expected with it, because the rig has already selected device 5's endpoint.
        rig.log.Clear();
        rig.dispatcher.Stop();
        const std::string sent =
            row.serialChosen ? "serial.write " + kStop5 : "net.send " + kStop5 + " -> 127.0.0.5";
        EXPECT_EQ(rig.log.Events(), Events{sent});
    }
}

TEST(LinkChoice, SerialFailureLeavesTheNetworkUnset) {
    DispatchRig rig(1, 1);
    // The serial link reports failure, and StartLinks must give up there: with both flags set,
    // net.setup would otherwise follow.
    rig.serial.restartResult = false;
    rig.dispatcher.StartLinks();
    EXPECT_EQ(rig.log.Events(), Events{"serial.restart"});
}

TEST(EndpointSwitch, RelayedFrameMovesTheEndpointAndTheOperatorFrameMovesItBack) {
    DispatchRig rig(0, 1);
    // Address 7 maps to another endpoint than the current one, so the link is set up again before
    // the frame goes out. The stop after it belongs to the selected device 5 and causes a second
    // setup on the way back.
    rig.dispatcher.SendFrame(FrameOf({0xFF, 0x07, 0x00, 0x04, 0x20, 0x00, 0x2B}));
    rig.dispatcher.Stop();
    EXPECT_EQ(rig.log.Events(), (Events{"net.setup", "net.send " + kRelay7 + " -> 127.0.0.7",
                                        "net.setup", "net.send " + kStop5 + " -> 127.0.0.5"}));
    EXPECT_EQ(rig.session.currentEndpoint, LoopbackEndpoint(5));
}

struct SwitchRow {
    uint8_t address;
    std::string endpoint;  // where the frame goes
    bool setup;            // whether the link is set up again first
};

TEST(EndpointSwitch, OnlyMappedAddressesWithAnotherEntrySwitch) {
    // Addresses 65, 128 and 255 have no map entry. Their frames still go out, to whatever endpoint
    // is current, and leave the link as it is.
    const std::vector<SwitchRow> rows{
        {5, "127.0.0.5", false},   // the current entry
        {64, "127.0.0.64", true},  // the last mapped address
        {0, "127.0.0.1", true},    // address 0 has an entry too
        {65, "127.0.0.5", false}, {128, "127.0.0.5", false}, {255, "127.0.0.5", false},
    };
    for (const SwitchRow& row : rows) {
        // The cast is needed for readable output: a uint8_t would be printed as a character.
        SCOPED_TRACE(testing::Message() << "address " << int(row.address));
        DispatchRig rig(0, 1);
        const PelcoFrame frame = StopFrame(row.address);
        rig.dispatcher.SendFrame(frame);
        Events expected;
        if (row.setup) expected.push_back("net.setup");
        expected.push_back("net.send " + FrameText(frame) + " -> " + row.endpoint);
        EXPECT_EQ(rig.log.Events(), expected);
    }
}

// One operator step: a motion, the stop, or a non-motion action.
struct Halt {};
// argument is the preset or AUX number; for actions that take none the rows pass 0.
struct Act {
    Action action;
    int argument;
};
using Step = std::variant<Motion, Halt, Act>;

// motionState is the value expected after the last step, 0 when nothing moves; otherwise it is the
// motion's code, such as 1 for PanLeft and 3 for TiltUp.
struct StepRow {
    const char* name;
    std::vector<Step> steps;
    Events events;
    uint8_t motionState;
};

// Motions run at speed 49, which gives the 1F in kLeft5 and kUp5. Whatever is neither a motion nor
// an Act ends in the last branch as a stop, so a new kind of step needs its own branch before it.
void Perform(DispatchRig& rig, const Step& step) {
    if (const auto* motion = std::get_if<Motion>(&step)) {
        rig.dispatcher.StartMotion(*motion, 49);
    } else if (const auto* act = std::get_if<Act>(&step)) {
        rig.dispatcher.RunAction(act->action, act->argument);
    } else {
        rig.dispatcher.Stop();
    }
}

TEST(OperatorSteps, MotionStateAndActionFrames) {
    const Motion left = Motion::PanLeft;
    const auto w = [](const std::string& frame) { return "serial.write " + frame; };
    // A motion equal to the running one sends nothing, while a stop goes out even when nothing
    // moves. A stop resets the state, so the same motion is sent again after it. Actions leave the
    // state alone, which is why the last Left in "actions keep the running motion" adds no frame.
    // A pause of zero leaves no sleep event at all.
    const std::vector<StepRow> rows{
        {"held Left sends once", {left, left, left}, {w(kLeft5)}, 1},
        {"release then press again",
         {left, left, Halt{}, left},
         {w(kLeft5), w(kStop5), w(kLeft5)},
         1},
        {"Up while Left runs, no stop between", {left, Motion::TiltUp}, {w(kLeft5), w(kUp5)}, 3},
        {"stop with nothing moving", {Halt{}, Halt{}}, {w(kStop5), w(kStop5)}, 0},
        {"actions keep the running motion",
         {left, Act{Action::GoToPreset, 16}, Act{Action::AutoScan1, 0}, Act{Action::Reset, 0},
          left},
         {w(kLeft5), w("FF 05 00 07 00 10 1C"), w("FF 05 00 07 00 47 53"),
          w("FF 05 00 07 00 61 6D"), w("FF 05 00 07 00 5C 68")},
         1},
        {"AUX on pauses between its frames",
         {Act{Action::AuxOn, 3}},
         {w("FF 05 00 09 00 03 11"), "sleep 200", w("FF 05 00 07 00 5A 66")},
         0},
        {"AUX off pauses between its frames",
         {Act{Action::AuxOff, 7}},
         {w("FF 05 00 0B 00 07 17"), "sleep 200", w("FF 05 00 07 00 5B 67")},
         0},
        {"auto pan sends both frames at once",
         {Act{Action::AutoPan2, 0}},
         {w("FF 05 00 07 00 4C 58"), w("FF 05 00 07 00 63 6F")},
         0},
        {"a one-frame action", {Act{Action::SetLeftLimit, 0}}, {w("FF 05 00 03 00 5C 64")}, 0},
    };
    for (const StepRow& row : rows) {
        SCOPED_TRACE(row.name);
        DispatchRig rig(1, 0);
        for (const Step& step : row.steps) Perform(rig, step);
        EXPECT_EQ(rig.log.Events(), row.events);
        EXPECT_EQ(rig.session.motionState, row.motionState);
    }
}

TEST(OperatorSteps, AuxPauseIsTheSameOnTheNetwork) {
    DispatchRig rig(0, 1);
    // The pause belongs to the action and not to the link, and both frames go to the same endpoint
    // with no setup between them.
    rig.dispatcher.RunAction(Action::AuxOn, 1);
    EXPECT_EQ(rig.log.Events(), (Events{"net.send FF 05 00 09 00 01 0F -> 127.0.0.5", "sleep 200",
                                        "net.send FF 05 00 07 00 5A 66 -> 127.0.0.5"}));
}

// Flags before and after the dialog are kept apart so that a row can show which of them govern the
// restart. The events follow the flags as the dialog leaves them; the serial link is released
// whatever they were before.
struct ReconfigureRow {
    int32_t flagComBefore, flagLanBefore;
    int32_t flagComAfter, flagLanAfter;  // as the dialog leaves them
    Events events;
};

TEST(Reconfigure, ReleasesRunsTheDialogReselectsAndStartsTheLinksAnew) {
    const std::vector<ReconfigureRow> rows{
        {1, 1, 1, 1, {"serial.release", "dialog", "serial.restart", "net.setup"}},
        {0, 1, 0, 0, {"serial.release", "dialog"}},
        {0, 0, 1, 0, {"serial.release", "dialog", "serial.restart"}},
    };
    for (const ReconfigureRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "flags after " << row.flagComAfter << row.flagLanAfter);
        DispatchRig rig(row.flagComBefore, row.flagLanBefore);
        // Puts the session on an endpoint that is not the selected device's, so that the
        // reselection has something to correct.
        rig.session.currentEndpoint = LoopbackEndpoint(7);  // moved by a relayed frame
        rig.dispatcher.Reconfigure([&] {
            // Still 7 while the dialog runs: the endpoint is selected only after the dialog
            // returns.
            EXPECT_EQ(rig.session.currentEndpoint, LoopbackEndpoint(7));
            rig.log.Add("dialog");
            rig.settings.FlagCom = row.flagComAfter;
            rig.settings.FlagLan = row.flagLanAfter;
            // The map changes during the dialog. An endpoint looked up earlier would be 5 and not
            // the 9 expected below. In the rows that end with FlagLan 0 the endpoint changes
            // without a net.setup, so reselecting does not set up the link by itself.
            rig.map.entries[5] = LoopbackEndpoint(9);  // saved with a new group for device 5
        });
        EXPECT_EQ(rig.log.Events(), row.events);
        EXPECT_EQ(rig.session.currentEndpoint, LoopbackEndpoint(9));
    }
}

// An input with its own speeds: data1 is its pan speed when the motion pans, data2 its tilt
// speed when it tilts, each at most 0x3F; the slider's speed plays no part.
TEST(OwnSpeeds, FramesCarryTheInputsSpeedsInBothProtocols) {
    // The same request is expected in both protocols, as the command and speed bytes agree and
    // only the framing differs.
    struct Row {
        Motion motion;
        PanTiltSpeeds speeds;
        std::string pelcoD;
        std::string pelcoP;
    };
    // Pelco P sends the address less one, so device 5 is 04, and closes with AF and the XOR of all
    // bytes before the checksum: A0 ^ 04 ^ 04 ^ 10 ^ AF = 1F in the first row. Speeds above 3F are
    // cut to 3F, and a speed the motion does not use is sent as 00.
    const std::vector<Row> rows{
        {Motion::PanLeft, {0x10, 0x20}, "FF 05 00 04 10 00 19", "A0 04 00 04 10 00 AF 1F"},
        {Motion::TiltUp, {0x10, 0x20}, "FF 05 00 08 00 20 2D", "A0 04 00 08 00 20 AF 23"},
        {Motion::RightDown, {0x3F, 0x01}, "FF 05 00 12 3F 01 57", "A0 04 00 12 3F 01 AF 27"},
        // The slider's LeftDown scale is the slider's own; a stick's speeds go as given.
        {Motion::LeftDown, {0x05, 0x06}, "FF 05 00 14 05 06 24", "A0 04 00 14 05 06 AF 1C"},
        {Motion::LeftUp, {0x40, 0xFF}, "FF 05 00 0C 3F 3F 8F", "A0 04 00 0C 3F 3F AF 07"},
        {Motion::PanRight, {0, 0}, "FF 05 00 02 00 00 07", "A0 04 00 02 00 00 AF 09"},
        {Motion::ZoomTele, {9, 9}, "FF 05 00 20 00 00 25", "A0 04 00 20 00 00 AF 2B"},
    };
    for (const Row& row : rows) {
        for (const int32_t protocol : {0, 1}) {
            SCOPED_TRACE(testing::Message()
                         << "motion " << int(row.motion) << " Protocol " << protocol);
            DispatchRig rig(1, 0);
            rig.settings.Protocol = protocol;
            CameraInput& input = rig.dispatcher;
            // The slider speed is 100 in every row. Used by mistake it would give 40, or 3F for
            // LeftDown, in place of the expected own speeds.
            input.StartMotion({row.motion, 100, row.speeds});
            const std::string& frame = protocol == 1 ? row.pelcoP : row.pelcoD;
            EXPECT_EQ(rig.log.Events(), Events{"serial.write " + frame});
            EXPECT_EQ(rig.session.motionState, static_cast<uint8_t>(row.motion));
        }
    }
}

// What a repeat is: the same motion from the slider (whatever its speed now), or the same
// motion at the same own speeds. A stick moved further in the same direction goes out.
TEST(OwnSpeeds, RepeatSuppressionKeepsThePadsRuleAndLetsNewSpeedsOut) {
    using Speeds = std::optional<PanTiltSpeeds>;
    // An empty second member is a request from the pad, which has only the slider's speed. The
    // requests of a row run on one rig, so each is judged against those before it.
    struct Row {
        const char* name;
        std::vector<std::pair<int, Speeds>> requests;  // slider speed, own speeds: pan left
        Events frames;
    };
    const Speeds slow = PanTiltSpeeds{0x10, 0};
    const Speeds fast = PanTiltSpeeds{0x30, 0};
    const std::string slowLeft = "FF 05 00 04 10 00 19";
    const std::string fastLeft = "FF 05 00 04 30 00 39";
    // Only the last sent command counts: slow, fast, fast, slow gives three frames, because the
    // final slow differs from the fast before it. In the last row the motion is PanLeft
    // throughout, so the motion code alone can't decide; whether the speeds were the input's own
    // has to be remembered too.
    const std::vector<Row> rows{
        {"pad: a repeat sends nothing, a new slider speed neither",
         {{49, {}}, {49, {}}, {100, {}}},
         {kLeft5}},
        {"stick: the same speeds send once", {{49, slow}, {49, slow}}, {slowLeft}},
        {"stick: a new speed of the same direction goes out",
         {{49, slow}, {49, fast}, {49, fast}, {49, slow}},
         {slowLeft, fastLeft, slowLeft}},
        {"from the stick to the pad and back",
         {{49, slow}, {49, {}}, {49, slow}},
         {slowLeft, kLeft5, slowLeft}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DispatchRig rig(1, 0);
        for (const auto& [speed, own] : row.requests)
            rig.dispatcher.StartMotion({Motion::PanLeft, speed, own});
        Events expected;
        for (const std::string& frame : row.frames) expected.push_back("serial.write " + frame);
        EXPECT_EQ(rig.log.Events(), expected);
    }
}

// A zoom rides along with a pan or tilt in the same frame: its command bit is ORed into the
// motion's, in Pelco D and in Pelco P alike (the pan, tilt and zoom bits share one byte there).
TEST(OwnSpeeds, ZoomRidesAlongInTheSameFrameInBothProtocols) {
    // motionState follows the pan or tilt when there is one, so PanLeft with a zoom is still 1. It
    // becomes the zoom's code, 9 or 10, only when the zoom runs alone.
    struct Row {
        Motion motion;
        Motion zoom;
        PanTiltSpeeds speeds;
        std::string pelcoD;
        std::string pelcoP;
        uint8_t motionState;
    };
    // For PanLeft with ZoomTele the command byte is 04 | 20 = 24, and the checksum follows it: 05
    // + 24 + 10 = 39. The zoom has no speed of its own, so a zoom alone sends 00 for both speeds
    // even though the request carries some.
    const std::vector<Row> rows{
        {Motion::PanLeft,
         Motion::ZoomTele,
         {0x10, 0x20},
         "FF 05 00 24 10 00 39",
         "A0 04 00 24 10 00 AF 3F",
         1},
        {Motion::RightDown,
         Motion::ZoomWide,
         {0x3F, 0x01},
         "FF 05 00 52 3F 01 97",
         "A0 04 00 52 3F 01 AF 67",
         8},
        {Motion::TiltUp,
         Motion::ZoomWide,
         {0x01, 0x02},
         "FF 05 00 48 00 02 4F",
         "A0 04 00 48 00 02 AF 41",
         3},
        // A zoom alone: the zoom motion's own frame, whichever field carries it.
        {Motion::None,
         Motion::ZoomTele,
         {0x10, 0x20},
         "FF 05 00 20 00 00 25",
         "A0 04 00 20 00 00 AF 2B",
         9},
        {Motion::ZoomWide,
         Motion::None,
         {0x10, 0x20},
         "FF 05 00 40 00 00 45",
         "A0 04 00 40 00 00 AF 4B",
         10},
    };
    for (const Row& row : rows) {
        for (const int32_t protocol : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "motion " << int(row.motion) << " zoom "
                                            << int(row.zoom) << " Protocol " << protocol);
            DispatchRig rig(1, 0);
            rig.settings.Protocol = protocol;
            CameraInput& input = rig.dispatcher;
            input.StartMotion({row.motion, 100, row.speeds, row.zoom});
            const std::string& frame = protocol == 1 ? row.pelcoP : row.pelcoD;
            EXPECT_EQ(rig.log.Events(), Events{"serial.write " + frame});
            EXPECT_EQ(rig.session.motionState, row.motionState);
        }
    }
}

// A zoom joining or leaving a running pan is a new command; the same pan and zoom again is not.
TEST(OwnSpeeds, AChangedZoomGoesOutAndTheSameOneDoesNot) {
    DispatchRig rig(1, 0);
    const PanTiltSpeeds speeds{0x10, 0};
    // Four requests give three frames, since the second ZoomTele repeats the first. The motion is
    // PanLeft and the speeds are equal in all four, so the zoom has to be part of what is
    // compared.
    for (const Motion zoom : {Motion::None, Motion::ZoomTele, Motion::ZoomTele, Motion::None})
        rig.dispatcher.StartMotion({Motion::PanLeft, 49, speeds, zoom});
    rig.dispatcher.Stop();
    rig.dispatcher.StartMotion({Motion::PanLeft, 49, speeds, Motion::ZoomTele});
    EXPECT_EQ(rig.log.Events(),
              (Events{"serial.write FF 05 00 04 10 00 19", "serial.write FF 05 00 24 10 00 39",
                      "serial.write FF 05 00 04 10 00 19", "serial.write " + kStop5,
                      "serial.write FF 05 00 24 10 00 39"}));
}

// A stop for the camera selected before: its own address, in the chosen protocol and to its
// own endpoint; the motion state is cleared.
TEST(StopDevice, StopsTheNamedCameraWhicheverIsSelected) {
    DispatchRig rig(0, 1);
    rig.settings.Protocol = 1;
    // Starts a motion on device 5 so that there is a state for StopDevice to clear; its frame is
    // then dropped from the log.
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    rig.log.Clear();
    rig.dispatcher.StopDevice(7);
    // Device 7 has an endpoint of its own, so the link is set up again first. Its Pelco P address
    // byte is 06, and A0 ^ 06 ^ AF gives the checksum 09.
    EXPECT_EQ(rig.log.Events(),
              (Events{"net.setup", "net.send A0 06 00 00 00 00 AF 09 -> 127.0.0.7"}));
    EXPECT_EQ(rig.session.motionState, 0);
    // The selection itself stays on device 5, although the frame went to device 7.
    EXPECT_EQ(rig.session.deviceAddress, 5);
}

}  // namespace

// With "Protocol" 1 every operator frame goes out in Pelco P, on either link, under the same
// motion rules; any other value is Pelco D.
TEST(PelcoPChosen, OperatorFramesFollowTheProtocolOnBothLinks) {
    struct Row {
        int32_t protocol;
        int32_t flagCom, flagLan;
        Events events;
    };
    const std::string pLeft5 = "A0 04 00 04 1F 00 AF 10";
    const std::string pStop5 = "A0 04 00 00 00 00 AF 0B";
    const auto net = [](const std::string& frame) { return "net.send " + frame + " -> 127.0.0.5"; };
    // The first two rows expect the same Pelco P bytes on different links, with the AUX pause
    // between the same frames. The third has Protocol 2 and falls back to Pelco D, so only the
    // value 1 chooses Pelco P.
    const std::vector<Row> rows{
        {1,
         1,
         0,
         {"serial.write " + pLeft5, "serial.write " + pStop5,
          "serial.write A0 04 00 09 00 03 AF 01", "sleep 200",
          "serial.write A0 04 00 07 00 5A AF 56"}},
        {1,
         0,
         1,
         {net(pLeft5), net(pStop5), net("A0 04 00 09 00 03 AF 01"), "sleep 200",
          net("A0 04 00 07 00 5A AF 56")}},
        {2,
         0,
         1,
         {net(kLeft5), net(kStop5), net("FF 05 00 09 00 03 11"), "sleep 200",
          net("FF 05 00 07 00 5A 66")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "Protocol " << row.protocol << " FlagCom " << row.flagCom);
        DispatchRig rig(row.flagCom, row.flagLan);
        rig.settings.Protocol = row.protocol;
        rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        rig.dispatcher.StartMotion(Motion::PanLeft, 49);  // a held button: once
        rig.dispatcher.Stop();
        rig.dispatcher.RunAction(Action::AuxOn, 3);
        EXPECT_EQ(rig.log.Events(), row.events);
        // The stop cleared the state, and the AUX action after it does not set it again.
        EXPECT_EQ(rig.session.motionState, 0);
    }
}

TEST(PelcoPChosen, AnActionMaySayItsOwnProtocol) {
    DispatchRig rig(1, 0);
    // Each of the two calls names the protocol that the setting would not give, so the explicit
    // argument has to win in both directions.
    rig.dispatcher.RunActionIn(FrameProtocol::PelcoP, Action::Reset);
    rig.settings.Protocol = 1;
    rig.dispatcher.RunActionIn(FrameProtocol::PelcoD, Action::Reset);
    EXPECT_EQ(rig.log.Events(), (Events{"serial.write A0 04 00 07 00 5C AF 50",
                                        "serial.write FF 05 00 07 00 5C 68"}));
}

// A relayed Pelco P frame names device address + 1: address 6 goes to device 7's endpoint.
TEST(PelcoPChosen, RelayedFrameSelectsTheEndpointOfAddressPlusOne) {
    DispatchRig rig(0, 1);
    rig.settings.Protocol = 1;
    // Byte 06 is device 7, whose own endpoint calls for a new setup. Taken without the added one
    // it would be device 6, which maps to 127.0.0.1.
    rig.dispatcher.SendFrame(WireFrame::Of(HexBytes("A0 06 00 04 20 00 AF 2D")));
    // Byte 40 is 64, so the device is 65 and has no entry: the frame stays on the current endpoint
    // without a setup. Read as device 64 it would have gone to 127.0.0.64.
    rig.dispatcher.SendFrame(WireFrame::Of(HexBytes("A0 40 00 00 00 00 AF 4F")));  // device 65
    EXPECT_EQ(rig.log.Events(),
              (Events{"net.setup", "net.send A0 06 00 04 20 00 AF 2D -> 127.0.0.7",
                      "net.send A0 40 00 00 00 00 AF 4F -> 127.0.0.7"}));
}
