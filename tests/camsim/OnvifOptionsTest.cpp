// The command line of dravent-camsim --onvif.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnvifOptions.h"

namespace {

// The environment argument defaults to null, so a test that says nothing about it runs without a
// password from there.
ParsedOnvifArguments Parse(std::vector<std::string> args, const char* environment = nullptr) {
    return ParseOnvifArguments(args, environment);
}

TEST(OnvifOptionsTest, EveryOptionIsTaken) {
    const auto parsed = Parse({"--onvif",
                               "--onvif-port",
                               "18080",
                               "--onvif-bind=0.0.0.0",
                               "--onvif-user",
                               "op",
                               "--onvif-password",
                               "pw",
                               "--onvif-name",
                               "gate",
                               "--onvif-clock-offset",
                               "-3600",
                               "--onvif-http-digest",
                               "--onvif-slow",
                               "250",
                               "--onvif-reject-stop",
                               "--onvif-no-timeout",
                               "--onvif-discovery-port",
                               "0",
                               "--onvif-ignore-first-stop"});
    ASSERT_EQ(parsed.outcome, ParsedOnvifArguments::Outcome::Run) << parsed.error;
    const OnvifOptions& o = parsed.options;
    EXPECT_EQ(o.port, 18080);
    EXPECT_EQ(o.bindAddress, "0.0.0.0");
    EXPECT_EQ(o.user, "op");
    EXPECT_EQ(o.password, "pw");
    EXPECT_EQ(o.name, "gate");
    EXPECT_EQ(o.clockOffsetSeconds, -3600);
    EXPECT_TRUE(o.httpDigest);
    EXPECT_EQ(o.slowMs, 250);
    EXPECT_TRUE(o.rejectStop);
    EXPECT_TRUE(o.noTimeout);
    EXPECT_TRUE(o.ignoreFirstStop);
    // 0 is a value of its own here and must not be replaced by the default of 3702.
    EXPECT_EQ(o.discoveryPort, 0);
}

TEST(OnvifOptionsTest, DefaultsListenOnLoopbackAt8080WithDiscovery) {
    const auto parsed = Parse({"--onvif"});
    ASSERT_EQ(parsed.outcome, ParsedOnvifArguments::Outcome::Run);
    EXPECT_EQ(parsed.options.port, 8080);
    EXPECT_EQ(parsed.options.bindAddress, "127.0.0.1");
    EXPECT_EQ(parsed.options.discoveryPort, 3702);
    // One check over four flags: it fails if any of them is on by default, but does not tell
    // which.
    EXPECT_FALSE(parsed.options.httpDigest || parsed.options.rejectStop ||
                 parsed.options.noTimeout || parsed.options.ignoreFirstStop);
}

// The environment fills the password only when the command line gives none; with both present,
// "typed" wins over "from-env".
TEST(OnvifOptionsTest, ThePasswordComesFromTheEnvironmentUnlessGiven) {
    EXPECT_EQ(Parse({"--onvif"}, "from-env").options.password, "from-env");
    EXPECT_EQ(Parse({"--onvif", "--onvif-password", "typed"}, "from-env").options.password,
              "typed");
}

// The flag counts wherever it stands, here as the last word, and only as a whole word:
// --onvif-port merely begins with it and must not pick the mode.
TEST(OnvifOptionsTest, OnlyTheOnvifFlagPicksTheMode) {
    EXPECT_TRUE(WantsOnvif(std::vector<std::string>{"--onvif-port", "1", "--onvif"}));
    EXPECT_FALSE(WantsOnvif(std::vector<std::string>{"--udp", "0", "--onvif-port"}));
}

class OnvifBadOptions : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(OnvifBadOptions, AreRefusedWithTheReason) {
    const auto parsed = Parse(GetParam());
    // Only the presence of a reason is checked, not its wording, so messages may be reworded
    // without touching this test.
    EXPECT_EQ(parsed.outcome, ParsedOnvifArguments::Outcome::Error);
    EXPECT_FALSE(parsed.error.empty());
}

// Each row is a whole command line with one thing wrong: a port one above 65535, a missing value,
// a host name where an address is due, a negative delay (a clock offset may be negative), a word
// for a number, an empty user, a name with a space, a value on a plain flag, and --udp beside
// --onvif.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnvifBadOptions,
    ::testing::Values(std::vector<std::string>{"--onvif", "--onvif-port", "65536"},
                      std::vector<std::string>{"--onvif", "--onvif-port"},
                      std::vector<std::string>{"--onvif", "--onvif-bind", "localhost"},
                      std::vector<std::string>{"--onvif", "--onvif-slow", "-1"},
                      std::vector<std::string>{"--onvif", "--onvif-clock-offset", "soon"},
                      std::vector<std::string>{"--onvif", "--onvif-user", ""},
                      std::vector<std::string>{"--onvif", "--onvif-name", "two words"},
                      std::vector<std::string>{"--onvif", "--onvif-reject-stop=yes"},
                      std::vector<std::string>{"--onvif", "--udp", "6000"}));

}  // namespace
