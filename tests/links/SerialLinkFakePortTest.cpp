// The serial link against a fake port: the order of RTS, write, drain and pacing, every failure
// path, and what Restart opens, closes, reports and logs.
#include <gtest/gtest.h>

#include <cerrno>

#include "FakeSerialOs.h"
#include "SerialRig.h"
#include "links/SerialDevicePath.h"
#include "protocol/Commands.h"
#include "support/HexText.h"

namespace {

using Log = std::vector<std::string>;

const PelcoFrame kPanLeft = MakeFrame(1, 0x00, 0x04, 0x20, 0x00);
// The frame's last byte is the sum of the five after FF: 01 + 00 + 04 + 20 + 00 = 25 hex.
const std::string kPanLeftWrite = "write FF 01 00 04 20 00 25";
// COM3 as this system names it (/dev/ttyS2, \\.\COM3), and as the log names its port.
const std::string kCom3Device = SerialDevicePath(3, "");
// With a device path from the profile the log puts that path before the same bracketed number, as
// in "/dev/ttyUSB0 (COM3)".
const std::string kCom3 = kCom3Device + " (COM3)";
const RecordedBox kPortError{"Ошибка порта", "Ошибка", BoxIcon::Error, ""};
const RecordedBox kCannotInit{"Невозможно инициализировать порт", "Ошибка", BoxIcon::Error,
                              "Vostrel"};

// Gives the expected texts the serial log area, so comparing with log.Lines() checks the area, the
// wording, the order and that no further line was logged.
std::vector<LoggedLine> SerialLines(std::vector<std::string> lines) {
    std::vector<LoggedLine> logged;
    logged.reserve(lines.size());
    for (auto& line : lines) logged.push_back({LogArea::Serial, std::move(line)});
    return logged;
}

// Runs the link on a fake port at COM3 and 9600, with nothing opened until a test calls Restart.
// Port calls and sleeps end up in one list, os.log, which is what the tests compare.
class SerialLinkFakePortTest : public testing::Test, protected SerialRig<FakeSerialOs> {
protected:
    SerialLinkFakePortTest() : SerialRig(3, 9600) {
        // Pauses are written among the port calls, so a single comparison shows on which side of
        // set-rts or open a pause falls.
        sleeper.onSleep = [this](std::chrono::milliseconds d) {
            os.log.push_back("sleep " + std::to_string(d.count()));
        };
    }

    // A started link with an empty log.
    void StartLink() {
        // Emptying the log drops the pause, open and configure entries of the start, so a test's
        // expected log begins with its own first call.
        ASSERT_TRUE(link.Restart());
        os.log.clear();
    }
};

// The first start has no port to close, so its log begins with the pause. The second must close
// before it sleeps and opens, and it picks up the device written to the profile in between, so the
// mapping is read again at each Restart.
TEST_F(SerialLinkFakePortTest, RestartClosesTheOldPortSettlesThenOpensTheMappedDevice) {
    ASSERT_TRUE(link.Restart());
    profile.WriteText("Ports", "COM3", "/dev/ttyUSB0");
    ASSERT_TRUE(link.Restart());
    EXPECT_EQ(os.log, (Log{"sleep 100", "open " + kCom3Device, "configure 9600",  //
                           "close", "sleep 100", "open /dev/ttyUSB0", "configure 9600"}));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(log.Lines().empty());
}

class SerialWriteOrderTest : public SerialLinkFakePortTest,
                             public testing::WithParamInterface<std::pair<int32_t, const char*>> {};

TEST_P(SerialWriteOrderTest, RtsClearedWhileTheFrameGoesOutThenSetAfterPacing) {
    // The rate has to be in the settings before StartLink, because Restart configures the port
    // from them.
    settings.BaudRate = GetParam().first;
    StartLink();
    link.WriteFrame(kPanLeft);
    EXPECT_EQ(os.log, (Log{"clear-rts", kPanLeftWrite, "drain", GetParam().second, "set-rts"}));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(log.Lines().empty());
}

// One rate from each side of the pacing rule: 9600 pauses for 10 ms, 2400 for 30 ms.
INSTANTIATE_TEST_SUITE_P(Rates, SerialWriteOrderTest,
                         testing::Values(std::pair<int32_t, const char*>{9600, "sleep 10"},
                                         std::pair<int32_t, const char*>{2400, "sleep 30"}));

// A position query's answer comes at once: the converter listens through the pacing pause. A
// frame that only looks like one (a data byte set) keeps the usual order.
TEST_F(SerialLinkFakePortTest, APositionQueryListensThroughThePacingPause) {
    StartLink();
    for (const PelcoFrame& query : PositionQueries(5)) {
        // Emptied for each query, so the expected log holds one frame's calls and not those of the
        // queries before it.
        os.log.clear();
        link.WriteFrame(query);
        const std::string write = "write " + HexText(query);
        EXPECT_EQ(os.log, (Log{"clear-rts", write, "drain", "set-rts", "sleep 10"}));
    }
    os.log.clear();
    // The last data byte is 1, which is enough for the link to pace first and set RTS afterwards.
    const PelcoFrame notAQuery = MakeFrame(5, 0x00, 0x51, 0x00, 0x01);
    link.WriteFrame(notAQuery);
    EXPECT_EQ(os.log,
              (Log{"clear-rts", "write " + HexText(notAQuery), "drain", "sleep 10", "set-rts"}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// One way for a write to go wrong: failures maps the name of a port call to the error it returns,
// and shortWrite is the number of bytes a write takes while still reporting success. The log is
// the full list of calls expected after that.
struct WriteFailure {
    const char* name;
    std::map<std::string, int> failures;
    std::optional<size_t> shortWrite;
    Log log;
    std::string logged;  // the reason logged with the box; empty when there is no box
};

class SerialWriteFailureTest : public SerialLinkFakePortTest,
                               public testing::WithParamInterface<WriteFailure> {};

// Whatever fails, set-rts is still the last call, since a converter left in transmit could not
// hear an answer. A reported failure gives one box with a general text, and the cause goes to the
// log alone.
TEST_P(SerialWriteFailureTest, ConverterBackInReceiveOnEveryPath) {
    StartLink();
    // Set only after the start, so that opening and configuring succeed and the failure meets the
    // frame alone.
    os.failures = GetParam().failures;
    os.shortWrite = GetParam().shortWrite;
    link.WriteFrame(kPanLeft);
    EXPECT_EQ(os.log, GetParam().log);
    const bool reported = !GetParam().logged.empty();
    EXPECT_EQ(boxes.Boxes(), reported ? std::vector{kPortError} : std::vector<RecordedBox>{});
    EXPECT_EQ(log.Lines(), reported ? SerialLines({GetParam().logged}) : SerialLines({}));
}

// ENOTTY and EINVAL from the RTS calls count as a port without that line, so the frame goes out as
// usual and nothing is reported. Any other failure up to the drain skips the pacing pause and
// discards the output before set-rts. In ShortWrite the call succeeds with 3 of the 7 bytes, so
// the link has to compare the counts itself. When set-rts fails the frame has already drained, so
// nothing is discarded and the logged text speaks of receiving instead.
INSTANTIATE_TEST_SUITE_P(
    Paths, SerialWriteFailureTest,
    testing::Values(WriteFailure{"NoModemLines",
                                 {{"clear-rts", ENOTTY}, {"set-rts", ENOTTY}},
                                 {},
                                 {"clear-rts", kPanLeftWrite, "drain", "sleep 10", "set-rts"},
                                 ""},
                    WriteFailure{"RtsRefusedAsInvalid",
                                 {{"clear-rts", EINVAL}, {"set-rts", EINVAL}},
                                 {},
                                 {"clear-rts", kPanLeftWrite, "drain", "sleep 10", "set-rts"},
                                 ""},
                    WriteFailure{"ClearRtsFails",
                                 {{"clear-rts", EIO}},
                                 {},
                                 {"clear-rts", "discard", "set-rts"},
                                 "frame not sent on " + kCom3 + ": clear-rts: Input/output error"},
                    WriteFailure{"WriteFails",
                                 {{"write", EIO}},
                                 {},
                                 {"clear-rts", kPanLeftWrite, "discard", "set-rts"},
                                 "frame not sent on " + kCom3 + ": write: Input/output error"},
                    WriteFailure{"ShortWrite",
                                 {},
                                 3,
                                 {"clear-rts", kPanLeftWrite, "discard", "set-rts"},
                                 "frame not sent on " + kCom3 + ": write: 3 of 7 bytes taken"},
                    WriteFailure{"DrainTimesOut",
                                 {{"drain", ETIMEDOUT}},
                                 {},
                                 {"clear-rts", kPanLeftWrite, "drain", "discard", "set-rts"},
                                 "frame not sent on " + kCom3 + ": drain: Connection timed out"},
                    WriteFailure{
                        "SetRtsFails",
                        {{"set-rts", EIO}},
                        {},
                        {"clear-rts", kPanLeftWrite, "drain", "sleep 10", "set-rts"},
                        "cannot return " + kCom3 + " to receive: set-rts: Input/output error"}),
    [](const testing::TestParamInfo<WriteFailure>& info) { return info.param.name; });

// Covers both ways of having no port: never started, and released. StartLink empties os.log, so
// the log speaks for the write after Release, while the boxes speak for both writes.
TEST_F(SerialLinkFakePortTest, WithoutAPortTheFrameIsDroppedSilently) {
    link.WriteFrame(kPanLeft);  // never started
    StartLink();
    link.Release();
    link.WriteFrame(kPanLeft);
    EXPECT_EQ(os.log, Log{"close"});
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The settings are checked before the old port is touched, and one zero is enough for a refusal:
// COM0 at 9600, COM3 at 0 and COM0 at 0 each give a box and a log line.
TEST_F(SerialLinkFakePortTest, ZeroPortOrRateIsRefusedAndLeavesTheOpenPortAlone) {
    StartLink();
    for (auto [comPort, baudRate] : {std::pair{0, 9600}, std::pair{3, 0}, std::pair{0, 0}}) {
        settings.ComPort = comPort;
        settings.BaudRate = baudRate;
        EXPECT_FALSE(link.Restart()) << comPort << " " << baudRate;
    }
    EXPECT_EQ(boxes.Boxes(), std::vector<RecordedBox>(3, {"Неправильные настройки COM порта",
                                                          "Ошибка", BoxIcon::Error, "Vostrel"}));
    EXPECT_EQ(os.log, Log{});  // nothing closed, opened or slept
    EXPECT_EQ(log.Lines(), SerialLines({"port settings not usable: COM0 at 9600 bit/s",
                                        "port settings not usable: COM3 at 0 bit/s",
                                        "port settings not usable: COM0 at 0 bit/s"}));
    // The settings still hold 0 and 0 here, so this write shows that a refused Restart leaves the
    // link usable. Entry 0 of the log is clear-rts, which puts the write at 1.
    link.WriteFrame(kPanLeft);  // the port of the last good start still works
    EXPECT_EQ(os.log.at(1), kPanLeftWrite);
}

struct OpenFailure {
    const char* name;
    int error;
    const char* configured;  // the device of COM3 in the profile
    std::string logged;
};

class SerialOpenFailureTest : public SerialLinkFakePortTest,
                              public testing::WithParamInterface<OpenFailure> {};

// A failed open returns false, shows the general box and logs the device with the system's reason.
// No port is kept, so a later frame reaches no port call and is dropped.
TEST_P(SerialOpenFailureTest, PortThatCannotBeOpenedIsReportedAndLoggedAndNoReaderRuns) {
    profile.WriteText("Ports", "COM3", GetParam().configured);
    // Set before Restart, unlike the write failures, because here the opening itself has to fail.
    os.failures["open"] = GetParam().error;
    EXPECT_FALSE(link.Restart());
    EXPECT_EQ(boxes.Boxes(), std::vector{kCannotInit});
    EXPECT_EQ(log.Lines(), SerialLines({GetParam().logged}));
    EXPECT_EQ(link.ActiveReaders(), 0u);
    os.log.clear();
    link.WriteFrame(kPanLeft);
    EXPECT_EQ(os.log, Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SerialOpenFailureTest,
    testing::Values(OpenFailure{"NoSuchDevice", ENOENT, "",
                                "cannot open " + kCom3 + ": No such file or directory"},
                    OpenFailure{"PermissionDenied", EACCES, "/dev/ttyUSB0",
                                "cannot open /dev/ttyUSB0 (COM3): Permission denied"}),
    [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// Unlike a failed open, a failed configure comes when the port is already held. Restart returns
// false and starts no reader, yet a later frame goes out with the full sequence of calls, and
// Release still has a port to close.
TEST_F(SerialLinkFakePortTest, PortThatCannotBeConfiguredStaysOpenWithoutAReader) {
    os.failures["configure"] = EINVAL;
    EXPECT_FALSE(link.Restart());
    EXPECT_EQ(boxes.Boxes(), std::vector{kCannotInit});
    EXPECT_EQ(log.Lines(), SerialLines({"cannot configure " + kCom3 +
                                        " for 9600 bit/s: configure: Invalid argument"}));
    EXPECT_EQ(link.ActiveReaders(), 0u);
    os.log.clear();
    link.WriteFrame(kPanLeft);
    link.Release();
    EXPECT_EQ(os.log, (Log{"clear-rts", kPanLeftWrite, "drain", "sleep 10", "set-rts", "close"}));
}

}  // namespace
