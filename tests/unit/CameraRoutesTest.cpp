// The routes of every device number: the configured way for a number the table does not list,
// each kind and link of the table, the IP cameras over both, the stop before a route changes,
// and the rules an entry must meet (its number, its address, not the panel's own line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DispatchRig.h"
#include "links/TableLines.h"
#include "model/InetText.h"
#include "protocol/IpCameraDrives.h"
#include "protocol/LineTap.h"
#include "protocol/TableChange.h"

namespace {

using Events = std::vector<std::string>;

CameraEntry SerialCamera(int number, CameraKind kind, const char* port, int wire = 0) {
    return {number, "cam", kind, SerialLineConfig{port, 9600, true}, wire == 0 ? number : wire,
            {},     {}};
}

CameraEntry UdpCamera(int number, uint16_t port) {
    return {number, "cam", CameraKind::PelcoD, UdpLineConfig{InetAddr("127.0.0.9"), port}, number,
            {},     {}};
}

// 3: Pelco D on /dev/ttyUSB1; 4: Pelco P on /dev/ttyUSB2 at wire address 40; 6: Pelco D over
// its own UDP endpoint. 5 is not listed.
CameraTable MixedTable() {
    return {{SerialCamera(3, CameraKind::PelcoD, "/dev/ttyUSB1"),
             SerialCamera(4, CameraKind::PelcoP, "/dev/ttyUSB2", 40), UdpCamera(6, 4100)}};
}

struct TableRig : DispatchRig {
    TableRig() : DispatchRig(0, 1) { ApplyCameraTable(dispatcher, routes, MixedTable()); }
    Events Drive(uint8_t camera) {
        log.Clear();
        session.deviceAddress = camera;
        dispatcher.StartMotion(Motion::PanLeft, 49);
        dispatcher.Stop();
        return log.Events();
    }
};

// Device number 7 is an IP camera whose drive logs what it is asked.
class OnvifSeven final : public CameraInput, public IpCameraDrives {
public:
    explicit OnvifSeven(EventLog& log, uint8_t number = 7) : log_(log), number_(number) {}
    CameraInput* DriveOf(uint8_t address) override { return address == number_ ? this : nullptr; }
    bool QueryPosition(uint8_t address) override { return address == number_; }
    void StartMotion(const MotionRequest&) override { log_.Add("ip.move"); }
    void Stop() override { log_.Add("ip.stop"); }
    void StopDevice(uint8_t) override {}
    void RunAction(Action, int) override { log_.Add("ip.action"); }

private:
    EventLog& log_;
    uint8_t number_;
};

}  // namespace

TEST(CameraRoutes, EachNumberGetsOnlyItsOwnFramesOnItsOwnLine) {
    struct Case {
        uint8_t camera;
        Events events;
    };
    const Case cases[] = {
        {3,
         {"line /dev/ttyUSB1.send FF 03 00 04 1F 00 26",
          "line /dev/ttyUSB1.send FF 03 00 00 00 00 03"}},
        // Pelco P carries the wire address less one.
        {4,
         {"line /dev/ttyUSB2.send A0 27 00 04 1F 00 AF 33",
          "line /dev/ttyUSB2.send A0 27 00 00 00 00 AF 28"}},
        {6,
         {"line udp 127.0.0.9:4100.send FF 06 00 04 1F 00 29",
          "line udp 127.0.0.9:4100.send FF 06 00 00 00 00 06"}},
        // Not listed: the configured way, to the endpoint of its address group.
        {5,
         {"net.send FF 05 00 04 1F 00 28 -> 127.0.0.5",
          "net.send FF 05 00 00 00 00 05 -> 127.0.0.5"}},
    };
    TableRig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.camera});
        EXPECT_EQ(rig.Drive(c.camera), c.events);
    }
    // The line monitor's rows name each camera's own line.
    rig.lineTap.SetEnabled(true);
    for (const uint8_t camera : {3, 4, 6, 5}) rig.Drive(camera);
    std::vector<LineLink> links;
    for (const LineEvent& row : rig.lineTap.Drain().events) links.push_back(row.link);
    const LineLink usb1 = LineLink::Device("/dev/ttyUSB1");
    const LineLink usb2 = LineLink::Device("/dev/ttyUSB2");
    const LineLink udp = LineLink::Endpoint(InetAddr("127.0.0.9"), 4100);
    const LineLink configured = LineLink::Endpoint(LoopbackEndpoint(5), 0);
    EXPECT_EQ(links,
              (std::vector<LineLink>{usb1, usb1, usb2, usb2, udp, udp, configured, configured}));
    // The table's cameras never moved the current endpoint nor set the network link up again.
    rig.Drive(6);
    EXPECT_EQ(rig.session.currentEndpoint, LoopbackEndpoint(5));
    EXPECT_EQ(rig.net.setups, 0);
}

TEST(CameraRoutes, TheRouteTellsKindLinkAndCapabilities) {
    TableRig rig;
    const CameraRoute d = rig.routes.RouteOf(3);
    EXPECT_EQ(d.source, CameraRoute::Source::Table);
    EXPECT_EQ(d.link, LineLink::Device("/dev/ttyUSB1"));
    EXPECT_TRUE(d.can.positionReadBack);
    const CameraRoute p = rig.routes.RouteOf(4);
    EXPECT_EQ(p.kind, CameraKind::PelcoP);
    EXPECT_FALSE(p.can.positionReadBack);
    EXPECT_TRUE(p.can.presets && p.can.proportionalSpeeds);
    EXPECT_EQ(rig.routes.RouteOf(6).link, LineLink::Endpoint(InetAddr("127.0.0.9"), 4100));
    const CameraRoute configured = rig.routes.RouteOf(7);
    EXPECT_EQ(configured.source, CameraRoute::Source::Configured);
    EXPECT_EQ(configured.link, LineLink::Endpoint(LoopbackEndpoint(7), 0));

    // The position read-back goes to the camera's own line, and Pelco P has none.
    rig.log.Clear();
    rig.session.deviceAddress = 4;
    rig.dispatcher.QueryPosition();
    rig.session.deviceAddress = 3;
    rig.dispatcher.QueryPosition();
    EXPECT_EQ(rig.log.Events(), (Events{"line /dev/ttyUSB1.send FF 03 00 51 00 00 54",
                                        "line /dev/ttyUSB1.send FF 03 00 53 00 00 56",
                                        "line /dev/ttyUSB1.send FF 03 00 55 00 00 58"}));
}

TEST(CameraRoutes, TheEmptyTableRoutesEveryNumberTheConfiguredWay) {
    for (const int32_t flagCom : {0, 1}) {
        DispatchRig rig(flagCom, 1 - flagCom);
        rig.settings.ComPort = 2;
        for (int n = 1; n <= 64; ++n) {
            const CameraRoute route = rig.routes.RouteOf(static_cast<uint8_t>(n));
            EXPECT_EQ(route.source, CameraRoute::Source::Configured);
            EXPECT_EQ(route.link,
                      flagCom ? LineLink::Serial(2) : LineLink::Endpoint(rig.map[n], 0));
        }
    }
}

TEST(CameraRoutes, ANumberMovedWhileItMovesIsStoppedTheOldWayFirst) {
    TableRig rig;
    rig.session.deviceAddress = 3;
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    rig.log.Clear();
    CameraTable moved = MixedTable();
    moved.entries[0] = UdpCamera(3, 4200);
    ApplyCameraTable(rig.dispatcher, rig.routes, moved);
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);  // no longer a repeat: it was stopped
    EXPECT_EQ(rig.log.Events(), (Events{"line /dev/ttyUSB1.send FF 03 00 00 00 00 03",
                                        "line udp 127.0.0.9:4200.send FF 03 00 04 1F 00 26"}));
    // A camera that stands, and one whose entry did not change, get nothing.
    rig.log.Clear();
    rig.dispatcher.Stop();
    rig.log.Clear();
    ApplyCameraTable(rig.dispatcher, rig.routes, CameraTable{});
    EXPECT_EQ(rig.log.Events(), Events{});
    // A configured number taken into the table while it moves is stopped the configured way.
    rig.session.deviceAddress = 5;
    rig.dispatcher.StartMotion(Motion::TiltUp, 49);
    rig.log.Clear();
    ApplyCameraTable(rig.dispatcher, rig.routes, CameraTable{{UdpCamera(5, 4300)}});
    EXPECT_EQ(rig.log.Events(), Events{"net.send FF 05 00 00 00 00 05 -> 127.0.0.5"});
}

TEST(CameraRoutes, ANumberInBothSectionsIsDrivenAsOnvif) {
    TableRig rig;
    OnvifSeven onvif(rig.log, 3);
    rig.ServeOnvif(&onvif);
    const CameraRoute route = rig.routes.RouteOf(3);
    EXPECT_EQ(route.source, CameraRoute::Source::Onvif);
    EXPECT_TRUE(route.tableEntryIgnored);
    EXPECT_FALSE(route.can.menu);
    EXPECT_EQ(rig.Drive(3), (Events{"ip.move", "ip.stop"}));
    EXPECT_FALSE(rig.routes.RouteOf(4).tableEntryIgnored);
    rig.ServeOnvif(nullptr);
}

TEST(CameraRoutes, AFailedLineIsTheCamerasStateAndIsTriedAgainAtItsNextUse) {
    TableRig rig;
    RecordingLine& line = *rig.lines.Named("/dev/ttyUSB1");
    line.failWith = "No such file or directory";
    EXPECT_EQ(rig.Drive(3), Events{});
    EXPECT_EQ(rig.routes.RouteOf(3).lineFault, "No such file or directory");
    line.failWith.clear();
    EXPECT_EQ(rig.Drive(3).size(), 2u);
    // Each use while it failed tried it once more: the motion, its stop, then the good one.
    EXPECT_EQ(line.opened, 3);
    EXPECT_EQ(rig.routes.RouteOf(3).lineFault, "");
}

TEST(CameraRoutes, ObserversHearOfEveryChange) {
    TableRig rig;
    int told = 0;
    const int key = rig.routes.Observe([&told] { ++told; });
    ApplyCameraTable(rig.dispatcher, rig.routes, CameraTable{});
    EXPECT_EQ(told, 1);
    rig.routes.Forget(key);
    ApplyCameraTable(rig.dispatcher, rig.routes, MixedTable());
    EXPECT_EQ(told, 1);
    // Two cameras on one port share its line; a port no entry names is closed.
    CameraTable shared = MixedTable();
    shared.entries[1] = SerialCamera(4, CameraKind::PelcoD, "/dev/ttyUSB1");
    ApplyCameraTable(rig.dispatcher, rig.routes, shared);
    EXPECT_EQ(rig.lines.Named("/dev/ttyUSB2"), nullptr);
    EXPECT_NE(rig.lines.Named("/dev/ttyUSB1"), nullptr);
}

TEST(CameraTableRules, RefusalsWithTheirReasons) {
    MemoryProfile profile;
    profile.WriteText(kPortsSection, "COM2", "/dev/ttyUSB7");
    profile.WriteText(kPortsSection, "COM5", "/dev/ttyUSB7");
    const SerialNames names = SerialNamesOf(2, profile);
    const CameraTable table = MixedTable();
    struct Case {
        const char* what;
        CameraEntry entry;
        std::optional<CameraRefusal> refusal;
    };
    const Case cases[] = {
        {"a free number", UdpCamera(9, 4100), std::nullopt},
        {"number 0", UdpCamera(0, 4100), CameraRefusal::NumberOutOfRange},
        {"number 65", UdpCamera(65, 4100), CameraRefusal::NumberOutOfRange},
        {"a number taken", UdpCamera(6, 4100), CameraRefusal::NumberTaken},
        {"wire address 0", SerialCamera(9, CameraKind::PelcoD, "/dev/ttyUSB1", -1),
         CameraRefusal::WireAddressOutOfRange},
        {"wire address 256", SerialCamera(9, CameraKind::PelcoD, "/dev/ttyUSB1", 256),
         CameraRefusal::WireAddressOutOfRange},
        {"wire address 255", SerialCamera(9, CameraKind::PelcoP, "/dev/ttyUSB1", 255),
         std::nullopt},
        {"no port", SerialCamera(9, CameraKind::PelcoD, ""), CameraRefusal::NoPort},
        {"no UDP port", UdpCamera(9, 0), CameraRefusal::NoEndpoint},
        {"the panel's line by its device", SerialCamera(9, CameraKind::PelcoD, "/dev/ttyUSB7"),
         CameraRefusal::PanelsOwnLine},
        {"the panel's line by its name", SerialCamera(9, CameraKind::PelcoD, "COM2"),
         CameraRefusal::PanelsOwnLine},
        {"the panel's line through another alias", SerialCamera(9, CameraKind::PelcoD, "COM5"),
         CameraRefusal::PanelsOwnLine},
        {"another port", SerialCamera(9, CameraKind::PelcoD, "COM3"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RefusalOf(table, c.entry, std::nullopt, names), c.refusal) << c.what;
    // An entry edited in place keeps its own number.
    EXPECT_EQ(RefusalOf(table, UdpCamera(6, 4500), size_t{2}, names), std::nullopt);
    // A bad rate is refused.
    CameraEntry slow = SerialCamera(9, CameraKind::PelcoD, "COM3");
    std::get<SerialLineConfig>(slow.link).baudRate = 1200;
    EXPECT_EQ(RefusalOf(table, slow, std::nullopt, names), CameraRefusal::BadRate);
}

TEST(CameraTableStore, TheTableComesBackAsSaved) {
    MemoryProfile profile;
    const CameraTable table = MixedTable();
    SaveCameraTable(table, profile);
    EXPECT_EQ(LoadCameraTable(profile), table);
    EXPECT_EQ(profile.GetText(kCamerasSection, "Cameras", ""), "3,4,6");
    EXPECT_EQ(profile.GetText(kCamerasSection, "Camera4Kind", ""), "pelcoP");
    EXPECT_EQ(profile.GetText(kCamerasSection, "Camera6Address", ""), "127.0.0.9");
    // Entries that do not read are left out; a wire address out of range is the number.
    profile.WriteText(kCamerasSection, "Cameras", "3, 4,99,x,6");
    profile.WriteText(kCamerasSection, "Camera4Kind", "visca?");
    profile.WriteInt(kCamerasSection, "Camera6WireAddress", 300);
    const CameraTable read = LoadCameraTable(profile);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0], table.entries[0]);
    EXPECT_EQ(read.entries[1].wireAddress, 6);
}

TEST(SelectedCamera, AChangeWhileTheOldCameraMovesStopsItFirst) {
    TableRig rig;
    rig.session.deviceAddress = 3;
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    rig.log.Clear();
    EXPECT_TRUE(rig.selected.Select(5));
    EXPECT_EQ(rig.log.Events(), Events{"line /dev/ttyUSB1.send FF 03 00 00 00 00 03"});
    // A camera that stands is left alone; a number out of range changes nothing.
    rig.log.Clear();
    EXPECT_TRUE(rig.selected.Select(6));
    EXPECT_FALSE(rig.selected.Select(0));
    EXPECT_FALSE(rig.selected.Select(65));
    EXPECT_EQ(rig.selected.Number(), 6);
    EXPECT_EQ(rig.log.Events(), Events{});
    // A camera driven without being selected keeps its own motion state.
    rig.dispatcher.StartMotionOf(3, {Motion::TiltUp, 49, std::nullopt});
    rig.dispatcher.StartMotion(Motion::TiltUp, 49);
    rig.dispatcher.StartMotionOf(3, {Motion::TiltUp, 49, std::nullopt});  // a repeat
    EXPECT_EQ(rig.log.Events(), (Events{"line /dev/ttyUSB1.send FF 03 00 08 00 1F 2A",
                                        "line udp 127.0.0.9:4100.send FF 06 00 08 00 1F 2D"}));
    EXPECT_TRUE(rig.dispatcher.Moving(3));
}
