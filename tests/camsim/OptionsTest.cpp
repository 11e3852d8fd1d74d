/*
 * Checks how the simulator's command line becomes an Options value or a refusal. Three tests cover
 * a full command line, the defaults, and the early exit for help and version. A table then pairs
 * faulty command lines with the exact message each must produce. Outcome is what a caller has to
 * look at first: the options are read here only after it is Run, and the message only when it is
 * Error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Options.h"

namespace {

ParsedArguments Parse(std::vector<std::string> args) { return ParseArguments(args); }

// Values come both as the next word and after an equals sign, and --reply is given twice to show
// that replies add up instead of replacing each other.
TEST(CamsimOptions, EveryOptionIsTaken) {
    const ParsedArguments parsed =
        Parse({"--udp",      "6000",   "--bind=0.0.0.0", "--serial",   "/dev/ttyUSB0",
               "--baud",     "9600",   "--raw",          "--from",     "--state",
               "--reply",    "a=4660", "--reply=A1=5",   "--reply-to", "127.0.0.2:6001",
               "--count",    "2",      "--timeout",      "1.5",        "--ignore-first-stop",
               "--watchdog", "15"});
    ASSERT_EQ(parsed.outcome, ParsedArguments::Outcome::Run) << parsed.error;
    const Options& o = parsed.options;
    EXPECT_EQ(o.udpPort, 6000);
    EXPECT_EQ(o.bindAddress, "0.0.0.0");
    EXPECT_EQ(o.serialPath, "/dev/ttyUSB0");
    EXPECT_EQ(o.baud, 9600);
    EXPECT_TRUE(o.raw && o.from && o.state);
    // Left out of the command line on purpose: --pty cannot be combined with --serial.
    EXPECT_FALSE(o.pty);
    // A one-letter code is kept as its character, while A1 is read as the hexadecimal byte 0xA1.
    // The order of the command line is kept.
    EXPECT_EQ(o.replies, (std::vector<CannedReply>{{'a', 4660}, {0xA1, 5}}));
    EXPECT_EQ(o.replyTo, (UdpEndpoint{"127.0.0.2", 6001}));
    EXPECT_EQ(o.count, 2);
    EXPECT_DOUBLE_EQ(o.timeoutSeconds, 1.5);
    EXPECT_TRUE(o.ignoreFirstStop);
    // Given in seconds, kept as a duration: 15 becomes 15000 ms.
    EXPECT_EQ(o.watchdog, std::chrono::milliseconds(15000));
}

TEST(CamsimOptions, DefaultsListenOnLoopbackOnlyAt2400) {
    const ParsedArguments parsed = Parse({"--pty"});
    ASSERT_EQ(parsed.outcome, ParsedArguments::Outcome::Run);
    EXPECT_EQ(parsed.options.bindAddress, "127.0.0.1");
    EXPECT_EQ(parsed.options.baud, 2400);
    // 0 means that no --count was given; it cannot be typed, since the table below has --count 0
    // refused.
    EXPECT_EQ(parsed.options.count, 0);
    EXPECT_TRUE(parsed.options.replies.empty());
}

// Reading ends at the help or version word, so the unknown --nonsense behind it raises no error.
TEST(CamsimOptions, HelpAndVersionWinOverEverythingAfterThem) {
    EXPECT_EQ(Parse({"--udp", "1", "--help", "--nonsense"}).outcome,
              ParsedArguments::Outcome::Help);
    EXPECT_EQ(Parse({"-h"}).outcome, ParsedArguments::Outcome::Help);
    EXPECT_EQ(Parse({"--version", "--nonsense"}).outcome, ParsedArguments::Outcome::Version);
}

struct BadArgs {
    std::vector<std::string> args;
    std::string message;
};

class CamsimBadOptions : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CamsimBadOptions, AreRefusedWithTheReason) {
    const ParsedArguments parsed = ParseArguments(GetParam().args);
    EXPECT_EQ(parsed.outcome, ParsedArguments::Outcome::Error);
    // The whole text is compared, so rewording a message in the parser means changing its row in
    // the table as well.
    EXPECT_EQ(parsed.error, GetParam().message);
}

// Many rows include --pty so that there is something to listen on and the refusal comes from the
// fault being tested. Numbers are tried just outside their range: 65536 for a port or a lettered
// reply, 256 for the reply A1, whose value must fit in 0..255, and 0 for a count that starts at 1.
// Other rows break a rule between options, such as --bind without --udp or --baud without
// --serial.
INSTANTIATE_TEST_SUITE_P(
    Table, CamsimBadOptions,
    ::testing::Values(
        BadArgs{{}, "nothing to listen on: give --udp, --serial or --pty"},
        BadArgs{{"--udp", "65536"}, "--udp wants a port 0..65535, got '65536'"},
        BadArgs{{"--udp", "12x"}, "--udp wants a port 0..65535, got '12x'"},
        BadArgs{{"--udp"}, "--udp needs a value"},
        BadArgs{{"--udp", "1", "--bind", "localhost"},
                "--bind wants an IPv4 address, got 'localhost'"},
        BadArgs{{"--bind", "127.0.0.1", "--pty"}, "--bind needs --udp"},
        BadArgs{{"--serial", "/dev/x", "--pty"}, "--serial and --pty exclude each other"},
        BadArgs{{"--pty", "--baud", "9600"}, "--baud needs --serial"},
        BadArgs{{"--serial", "/dev/x", "--baud", "1000"},
                "--baud wants one of 1200 2400 4800 9600 19200 38400 57600 115200 230400, "
                "got '1000'"},
        BadArgs{{"--pty", "--reply", "b=1"}, "unknown reply code 'b' (use e g m o a c i k or A1)"},
        BadArgs{{"--pty", "--reply", "a"}, "--reply wants CODE=VALUE, got 'a'"},
        BadArgs{{"--pty", "--reply", "a=65536"},
                "reply value for 'a' must be 0..65535, got '65536'"},
        BadArgs{{"--pty", "--reply", "A1=256"}, "reply value for 'A1' must be 0..255, got '256'"},
        BadArgs{{"--pty", "--reply", "a=1", "--reply-to", "127.0.0.1"},
                "--reply-to wants IPV4:PORT, got '127.0.0.1'"},
        BadArgs{{"--pty", "--reply-to", "127.0.0.1:5"}, "--reply-to needs at least one --reply"},
        BadArgs{{"--pty", "--count", "0"}, "--count wants a number of frames >= 1, got '0'"},
        BadArgs{{"--pty", "--timeout", "-1"}, "--timeout wants seconds > 0, got '-1'"},
        BadArgs{{"--pty", "--raw=1"}, "--raw takes no value"},
        BadArgs{{"--pty", "--watchdog", "0"}, "--watchdog wants seconds > 0, got '0'"},
        BadArgs{{"--pty", "--verbose"}, "unknown option '--verbose'"},
        BadArgs{{"--pty", "extra"}, "unexpected argument 'extra'"}));

}  // namespace
