// VISCA cameras in the camera table: each entry's own link, session and drive behind its route,
// beside Pelco entries and the configured way; its refusals; a change of its entry while it
// moves; the one inquiry when it is selected; "домой" going only to VISCA.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DispatchRig.h"
#include "model/InetText.h"
#include "protocol/TableChange.h"
#include "protocol/visca/TableViscaDrive.h"
#include "support/HexText.h"
#include "support/RecordingViscaPorts.h"
#include "ui/support/ManualTimer.h"

namespace {

using Events = std::vector<std::string>;

// Runs the camera table end to end, from the dispatcher through the routes to recorded ports, with
// a VISCA camera 2 and a Pelco camera 3 in the table. Sends on either kind of link land in one
// log, so a test sees both what went out and in which order. The ports and timers must be given to
// the routes before the table is applied and taken back before they are destroyed. The last test
// needs no rig: it asks RefusalOf about single entries.
CameraEntry ViscaCamera(int number, ViscaTransport transport = ViscaTransport::RawUdp) {
    CameraEntry entry{number,
                      "visca",
                      CameraKind::Visca,
                      UdpLineConfig{InetAddr("127.0.0.8"), ViscaDefaultPort(transport)},
                      1,
                      {},
                      {}};
    entry.visca.transport = transport;
    // The entry starts with a UDP link whatever the transport, so for a serial camera the link is
    // replaced as a whole. The wire address stays 1 in both cases.
    if (transport == ViscaTransport::Serial)
        entry.link = SerialLineConfig{"/dev/ttyUSB3", 9600, false};
    return entry;
}

// The wire address is the camera number, so camera 3 shows up as FF 03 in the log.
CameraEntry PelcoCamera(int number, const char* port) {
    return {number, "pelco", CameraKind::PelcoD, SerialLineConfig{port, 9600, true}, number,
            {},     {}};
}

std::string Hex(const visca::Message& message) {
    return HexText(message.bytes.data(), message.size);
}

// Adds VISCA ports and timers to the common rig. Its own timers member hides the base's one of
// that name, so in these tests it means the VISCA timers alone.
struct ViscaRig : DispatchRig {
    ViscaRig() : DispatchRig(0, 1), ports(log) {
        routes.ServeVisca(&ports, [this] {
            // The rig and the wrapper share the timer, so it stays valid here even when the routes
            // destroy their half with a changed entry.
            timers.push_back(std::make_shared<ManualTimer>());
            return std::make_unique<SharedTimer>(timers.back());
        });
        ApplyCameraTable(dispatcher, routes,
                         CameraTable{{ViscaCamera(2), PelcoCamera(3, "/dev/ttyUSB1")}});
    }
    // Ports and timers are members of this struct and die before the base, which owns the routes.
    // Without this call the routes would be left with a pointer to destroyed ports.
    ~ViscaRig() { routes.ServeVisca(nullptr, {}); }
    // One press and release at full slider. The log is cleared first, so the result holds just
    // what this camera was sent.
    Events Drive(uint8_t camera) {
        log.Clear();
        session.deviceAddress = camera;
        dispatcher.StartMotion(Motion::PanLeft, 100);
        dispatcher.Stop();
        return log.Events();
    }

    RecordingPorts ports;
    std::vector<std::shared_ptr<ManualTimer>> timers;
};

}  // namespace

TEST(ViscaRoutes, AViscaEntryGoesToItsOwnLinkAndNothingElseDoes) {
    ViscaRig rig;
    // Slider 100 gives the top speeds 0x18 and 0x14. The tilt speed is sent although the tilt
    // direction is stop.
    const std::string drive = Hex(
        visca::PanTiltDrive(1, 0x18, 0x14, visca::PanDirection::Left, visca::TiltDirection::Stop));
    // The 2 in the log is the camera's number in the table; the address inside the message is 1.
    EXPECT_EQ(rig.Drive(2),
              (Events{"visca 2.send " + drive, "visca 2.send " + Hex(visca::PanTiltStop(1))}));
    // No Pelco line is opened for it; the Pelco entry and the configured way are as they were.
    EXPECT_EQ(rig.lines.Named("udp 127.0.0.8:1259"), nullptr);
    // Slider 100 is 1 + 63 = 0x40 in the Pelco frame, and the last byte is the sum 03 + 04 + 40 =
    // 47.
    EXPECT_EQ(rig.Drive(3), (Events{"line /dev/ttyUSB1.send FF 03 00 04 40 00 47",
                                    "line /dev/ttyUSB1.send FF 03 00 00 00 00 03"}));
    // Camera 5 is in no entry, so its motion and its stop take the configured way over the
    // network.
    EXPECT_EQ(rig.Drive(5).size(), 2u);
    EXPECT_EQ(rig.Drive(5).front().rfind("net.send", 0), 0u);

    const CameraRoute route = rig.routes.RouteOf(2);
    EXPECT_EQ(route.source, CameraRoute::Source::Table);
    EXPECT_EQ(route.kind, CameraKind::Visca);
    EXPECT_EQ(route.link, LineLink::Endpoint(InetAddr("127.0.0.8"), 1259));
    EXPECT_EQ(route.can, visca::kViscaCapabilities);
    ASSERT_NE(route.visca, nullptr);
    // Commands have gone out but nothing has come back, and sending alone does not make a camera
    // connected.
    EXPECT_EQ(route.visca->CurrentStatus().state, visca::CameraState::Unknown);
}

// Bytes heard on a port must travel up through the session to the route's status, and observers
// must be told of the change.
TEST(ViscaRoutes, TheStatesOfTheCameraReachTheRouteAndItsObservers) {
    ViscaRig rig;
    int told = 0;
    const int key = rig.routes.Observe([&told] { ++told; });
    rig.session.deviceAddress = 2;
    rig.dispatcher.StartMotion(Motion::PanLeft, 50);
    // An acknowledgement and a completion in one piece, without IP headers since this entry is raw
    // UDP.
    rig.ports.open.at(2)->events.Received(HexBytes("90 41 FF 90 51 FF"));
    EXPECT_EQ(rig.routes.RouteOf(2).visca->CurrentStatus().state, visca::CameraState::Connected);
    // How many times observers are told is left open; that they are told is the rule.
    EXPECT_GE(told, 1);
    // A preset beyond the camera's 16 is not sent; its reason stays on the route.
    rig.log.Clear();
    rig.dispatcher.RunAction(Action::GoToPreset, 17);
    EXPECT_EQ(rig.log.Events(), Events{});
    ASSERT_TRUE(rig.routes.RouteOf(2).visca->LastRefusal().has_value());
    EXPECT_EQ(rig.routes.RouteOf(2).visca->LastRefusal()->preset, 17);
    // The observer refers to a local that is destroyed before the rig, so it has to be taken off
    // while both still exist.
    rig.routes.Forget(key);
}

TEST(ViscaRoutes, SelectingTheCameraAsksOnceAndHomeGoesOnlyToVisca) {
    ViscaRig rig;
    rig.log.Clear();
    rig.selected.Select(2);
    // One pan/tilt inquiry and no more: the whole log is compared, so a zoom inquiry or a repeat
    // would fail.
    EXPECT_EQ(rig.log.Events(), Events{"visca 2.send " + Hex(visca::PanTiltPositionInquiry(1))});
    rig.log.Clear();
    rig.dispatcher.RunAction(Action::Home);
    EXPECT_EQ(rig.log.Events(), Events{"visca 2.send " + Hex(visca::PanTiltHome(1))});
    rig.log.Clear();
    rig.selected.Select(3);  // a Pelco camera: no inquiry, and no home
    rig.dispatcher.RunAction(Action::Home);
    EXPECT_EQ(rig.log.Events(), Events{});
}

// The old session knows of the motion, so it has to send the stop before it is replaced; the new
// one would have nothing to stop.
TEST(ViscaRoutes, AnEntryChangedWhileItMovesIsStoppedThroughItsOldLinkFirst) {
    ViscaRig rig;
    rig.session.deviceAddress = 2;
    rig.dispatcher.StartMotion(Motion::PanLeft, 100);
    rig.log.Clear();
    // The transport alone differs, from raw UDP to raw TCP, and that is enough for the entry to
    // count as changed.
    CameraTable changed{{ViscaCamera(2, ViscaTransport::RawTcp), PelcoCamera(3, "/dev/ttyUSB1")}};
    ApplyCameraTable(rig.dispatcher, rig.routes, changed);
    EXPECT_EQ(rig.log.Events(), Events{"visca 2.send " + Hex(visca::PanTiltStop(1))});
    // The first link and its replacement make two.
    EXPECT_EQ(rig.ports.opened, 2);
    // An entry that did not change keeps its link and session when another one changes.
    changed.entries[1] = PelcoCamera(3, "/dev/ttyUSB2");
    ApplyCameraTable(rig.dispatcher, rig.routes, changed);
    // Only the Pelco port was altered, so the count of opened links stays at two.
    EXPECT_EQ(rig.ports.opened, 2);
    // Taken off: its link closes.
    ApplyCameraTable(rig.dispatcher, rig.routes, CameraTable{});
    EXPECT_TRUE(rig.ports.open.empty());
}

TEST(ViscaRoutes, AViscaEntryIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        CameraEntry entry;
        std::optional<CameraRefusal> refusal;
    };
    // Takes the entry by value and hands back the altered copy, so the shared serial entry is the
    // same for each row and a row differs in one thing.
    const auto with = [](CameraEntry entry, auto change) {
        change(entry);
        return entry;
    };
    const CameraEntry serial = ViscaCamera(9, ViscaTransport::Serial);
    // Over IP the address must be 1, while a serial line takes 1..7. Top speeds are tried just
    // outside their range at 0x19 for pan and 0 for tilt. 129 presets are one more than the 128
    // memories 0..127.
    const Case cases[] = {
        {"over IP", ViscaCamera(9), std::nullopt},
        {"over IP address 2", with(ViscaCamera(9), [](CameraEntry& e) { e.wireAddress = 2; }),
         CameraRefusal::ViscaAddressOutOfRange},
        {"serial address 7", with(serial, [](CameraEntry& e) { e.wireAddress = 7; }), std::nullopt},
        {"serial address 8", with(serial, [](CameraEntry& e) { e.wireAddress = 8; }),
         CameraRefusal::ViscaAddressOutOfRange},
        {"address 0", with(serial, [](CameraEntry& e) { e.wireAddress = 0; }),
         CameraRefusal::ViscaAddressOutOfRange},
        {"38400",
         with(serial, [](CameraEntry& e) { std::get<SerialLineConfig>(e.link).baudRate = 38400; }),
         std::nullopt},
        {"2400",
         with(serial, [](CameraEntry& e) { std::get<SerialLineConfig>(e.link).baudRate = 2400; }),
         CameraRefusal::BadRate},
        {"top pan 0x19", with(serial, [](CameraEntry& e) { e.visca.topPan = 0x19; }),
         CameraRefusal::ViscaTopSpeedOutOfRange},
        {"top tilt 0", with(serial, [](CameraEntry& e) { e.visca.topTilt = 0; }),
         CameraRefusal::ViscaTopSpeedOutOfRange},
        {"first preset 2", with(serial, [](CameraEntry& e) { e.visca.firstPreset = 2; }),
         CameraRefusal::ViscaPresetsOutOfRange},
        {"129 presets", with(serial, [](CameraEntry& e) { e.visca.presetCount = 129; }),
         CameraRefusal::ViscaPresetsOutOfRange},
        {"no host",
         with(ViscaCamera(9),
              [](CameraEntry& e) {
                  // The port is a good one, so the missing host is what gets the entry refused.
                  e.link = UdpLineConfig{0, 1259};
              }),
         CameraRefusal::NoEndpoint},
        {"serial without a port",
         with(serial, [](CameraEntry& e) { std::get<SerialLineConfig>(e.link).port.clear(); }),
         CameraRefusal::NoPort},
        {"the panel's own line",
         with(serial,
              [](CameraEntry& e) { std::get<SerialLineConfig>(e.link).port = "/dev/ttyUSB7"; }),
         CameraRefusal::PanelsOwnLine},
        {"a Pelco entry's port",
         with(serial,
              [](CameraEntry& e) { std::get<SerialLineConfig>(e.link).port = "/dev/ttyUSB1"; }),
         CameraRefusal::ViscaPortShared},
    };
    const CameraTable table{{PelcoCamera(3, "/dev/ttyUSB1")}};
    // /dev/ttyUSB7 is the panel's own line, which the row of that name then tries to take.
    const SerialNames names{nullptr, "/dev/ttyUSB7"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RefusalOf(table, c.entry, std::nullopt, names), c.refusal);
    }
    // A Pelco entry may not take a VISCA camera's port either.
    const CameraTable withVisca{{serial}};
    // The same clash the other way round: here the VISCA camera already has /dev/ttyUSB3 and the
    // Pelco entry is the newcomer.
    EXPECT_EQ(RefusalOf(withVisca, PelcoCamera(4, "/dev/ttyUSB3"), std::nullopt, names),
              CameraRefusal::ViscaPortShared);
}
