// dravent-camsim --visca's command line: the transports and faults it takes, what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViscaOptions.h"

namespace {

// The list starts at the first option, with no program name in front.
ParsedViscaArguments Parse(std::vector<std::string> args) { return ParseViscaArguments(args); }

TEST(ViscaOptions, TransportsAndFaults) {
    // Port 0 is taken as a valid value and kept as 0, and one command line may name several
    // transports and faults at once.
    const ParsedViscaArguments parsed =
        Parse({"--visca", "--visca-ip", "52381", "--visca-udp", "0", "--visca-tcp", "5678",
               "--visca-pty", "--bind", "0.0.0.0", "--visca-late", "250", "--visca-busy",
               "--visca-restart-after", "3", "--visca-silent"});
    // A refused line ends the test here and prints its reason, as the options below mean something
    // only after Run.
    ASSERT_EQ(parsed.outcome, ParsedViscaArguments::Outcome::Run) << parsed.error;
    const ViscaOptions& o = parsed.options;
    EXPECT_EQ(o.ipPort, 52381);
    EXPECT_EQ(o.udpPort, 0);
    EXPECT_EQ(o.tcpPort, 5678);
    EXPECT_TRUE(o.pty);
    EXPECT_EQ(o.bindAddress, "0.0.0.0");
    EXPECT_EQ(o.lateMs, 250);
    EXPECT_TRUE(o.faults.busyWhileMoving);
    EXPECT_EQ(o.faults.restartAfter, 3);
    EXPECT_TRUE(o.faults.silent);
}

TEST(ViscaOptions, RefusedWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        // Text the error must contain, so that a refusal for another reason fails the case.
        const char* named;
    };
    // 65536 is one past the highest port. The last three cases name a transport, so the missing
    // one can't be what is refused.
    const std::vector<Case> cases = {
        {{"--visca"}, "at least one"},
        {{"--visca", "--visca-ip"}, "--visca-ip"},
        {{"--visca", "--visca-udp", "65536"}, "--visca-udp"},
        {{"--visca", "--visca-tcp", "x"}, "--visca-tcp"},
        {{"--visca", "--visca-pty", "--visca-late", "-1"}, "--visca-late"},
        {{"--visca", "--visca-pty", "--visca-restart-after", "0"}, "--visca-restart-after"},
        {{"--visca", "--visca-pty", "--udp", "6000"}, "--udp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const ParsedViscaArguments parsed = Parse(c.args);
        EXPECT_EQ(parsed.outcome, ParsedViscaArguments::Outcome::Error);
        EXPECT_NE(parsed.error.find(c.named), std::string::npos) << parsed.error;
    }
    // Help is its own outcome, though no transport is named.
    EXPECT_EQ(Parse({"--visca", "--help"}).outcome, ParsedViscaArguments::Outcome::Help);
    // The flag counts behind another argument too.
    EXPECT_TRUE(WantsVisca(std::vector<std::string>{"--visca-pty", "--visca"}));
    EXPECT_FALSE(WantsVisca(std::vector<std::string>{"--udp", "6000"}));
}

}  // namespace
