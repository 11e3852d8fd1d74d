/*
 * Checks two platform decisions against tables of inputs and expected results. PlatformToForce
 * gets three texts describing the session and returns either a platform list to force or nothing.
 * KeyRepeatOf gets the X server's answer on auto-repeat and whether that server is XWayland, and
 * says in which form a held key repeats.
 */
#include <gtest/gtest.h>

#include "platform/KeyRepeat.h"
#include "platform/PlatformChoice.h"

namespace {

struct Case {
    const char* what;
    SessionEnvironment environment;
    // An empty optional means the platform is left as it is, which differs from forcing an empty
    // name.
    std::optional<std::string> forced;
};

class PlatformChoice : public ::testing::TestWithParam<Case> {};

TEST_P(PlatformChoice, ForcesXWaylandOnlyInAWaylandSessionWithoutTheUsersChoice) {
    EXPECT_EQ(PlatformToForce(GetParam().environment), GetParam().forced) << GetParam().what;
}

// Either the session type or the display name alone is enough to count as Wayland. A non-empty
// first field overrides both, so even a user's own "xcb" yields nothing to force.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformChoice,
    ::testing::Values(Case{"Wayland session", {"", "wayland", "wayland-0"}, "xcb;wayland"},
                      Case{"session type only", {"", "wayland", ""}, "xcb;wayland"},
                      Case{"Wayland display only", {"", "", "wayland-1"}, "xcb;wayland"},
                      Case{"user chose Wayland", {"wayland", "wayland", "wayland-0"}, std::nullopt},
                      Case{"user chose xcb", {"xcb", "wayland", "wayland-0"}, std::nullopt},
                      Case{"X11 session", {"", "x11", ""}, std::nullopt},
                      Case{"console or unknown", {"", "tty", ""}, std::nullopt},
                      Case{"nothing set", {"", "", ""}, std::nullopt}));

// Only an X server of its own that granted detectable auto-repeat repeats a held key as
// presses; without X there is nothing to ask and the platform repeats as presses itself.
TEST(HeldKeyRepeat, PairsWhereTheXServerRefusedOrBelongsToWayland) {
    struct Row {
        AutoRepeatAnswer answer;
        bool onXWayland;
        KeyRepeat repeat;
    };
    // Three answers times two flags, so the table is complete. The XWayland flag changes the
    // result for Granted alone.
    const Row rows[] = {
        {AutoRepeatAnswer::Granted, false, KeyRepeat::Presses},
        {AutoRepeatAnswer::Granted, true, KeyRepeat::ReleasePressPairs},
        {AutoRepeatAnswer::Refused, false, KeyRepeat::ReleasePressPairs},
        {AutoRepeatAnswer::Refused, true, KeyRepeat::ReleasePressPairs},
        {AutoRepeatAnswer::NotX11, false, KeyRepeat::Presses},
        {AutoRepeatAnswer::NotX11, true, KeyRepeat::Presses},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(KeyRepeatOf(row.answer, row.onXWayland), row.repeat)
            << "answer " << int(row.answer) << " XWayland " << row.onXWayland;
    }
}

}  // namespace
