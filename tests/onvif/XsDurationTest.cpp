// xs:duration text to milliseconds and back, and the move timeout inside a camera's range.
#include "onvif/XsDuration.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using onvif::ClampMoveTimeout;
using onvif::FormatXsDuration;
using onvif::ParseXsDuration;
using onvif::TimeoutRange;

TEST(XsDuration, ReadsTheFormsCamerasSend) {
    // An M before the T counts months and one after it minutes: P1M is 30 days, PT10M ten minutes.
    // A year counts as 365 days, and P1DT1S is 86400 + 1 = 86401 s. White space around the text is
    // ignored.
    const struct {
        const char16_t* text;
        std::chrono::milliseconds expected;
    } cases[] = {
        {u"PT5S", 5s},       {u"PT0.5S", 500ms},  {u"PT1M30S", 90s},
        {u"P0D", 0ms},       {u"PT120S", 120s},   {u"PT0S", 0ms},
        {u"PT1H", 1h},       {u"P1DT1S", 86401s}, {u"P0Y0M0DT0H0M10S", 10s},
        {u"  PT2S\n", 2s},   {u"PT0.001S", 1ms},  {u"PT1.25S", 1250ms},
        {u"P1Y", 365 * 24h}, {u"P1M", 30 * 24h},  {u"PT10M", 10min},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseXsDuration(QStringView(c.text));
        ASSERT_TRUE(parsed.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*parsed, c.expected) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(XsDuration, RefusesWhatIsNoDuration) {
    for (const char16_t* text :
         {u"", u"P", u"PT", u"5S", u"PT5", u"PTS", u"PT5X", u"-PT5S", u"PT5S5S", u"PT5M1H", u"P1S",
          u"PT1.5M", u"PT.5S", u"PT5.S", u"P1DT", u"pt5s", u"PT5 S", u"PT\u0665S", u"P1D2D"}) {
        EXPECT_FALSE(ParseXsDuration(QStringView(text)).has_value())
            << QString::fromUtf16(text).toStdString();
    }
}

TEST(XsDuration, HugeValuesSaturateInsteadOfOverflowing) {
    const auto parsed = ParseXsDuration(u"P99999999999999999999999Y");
    ASSERT_TRUE(parsed.has_value());
    // More than a thousand years proves the value was capped high; a wrapped one could come out
    // negative or small.
    EXPECT_GT(*parsed, 1000 * 365 * 24h);
}

TEST(XsDuration, WritesSecondsWithTheFractionTheyNeed) {
    EXPECT_EQ(FormatXsDuration(5s), "PT5S");
    EXPECT_EQ(FormatXsDuration(500ms), "PT0.5S");
    EXPECT_EQ(FormatXsDuration(1250ms), "PT1.25S");
    EXPECT_EQ(FormatXsDuration(1ms), "PT0.001S");
    EXPECT_EQ(FormatXsDuration(90s), "PT90S");
    EXPECT_EQ(FormatXsDuration(0ms), "PT0S");
    // 2020 ms needs the zero inside its fraction: .02 s written as .2 would read back as 2200 ms.
    for (const auto value : {0ms, 1ms, 999ms, 2000ms, 2020ms, 3600001ms}) {
        EXPECT_EQ(ParseXsDuration(FormatXsDuration(value)), value);
    }
}

TEST(XsDuration, TheMoveTimeoutIsClampedToTheCamerasRange) {
    EXPECT_EQ(ClampMoveTimeout(5s, TimeoutRange{1s, 10s}), 5s);
    EXPECT_EQ(ClampMoveTimeout(5s, TimeoutRange{1s, 2s}), 2s);
    // The minimum binds as well: a 5 s wish below 8 s is raised, not refused.
    EXPECT_EQ(ClampMoveTimeout(5s, TimeoutRange{8s, 60s}), 8s);
    EXPECT_EQ(ClampMoveTimeout(5s, std::nullopt), 5s);
    // A range the wrong way round states nothing usable.
    EXPECT_EQ(ClampMoveTimeout(5s, TimeoutRange{10s, 1s}), 5s);
}
