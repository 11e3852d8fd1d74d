/*
 * Checks how cameras are kept in a profile: SaveIpCameras and LoadIpCameras must round-trip a
 * list, and loading must drop bad parts of hand-written entries while keeping the good ones. Each
 * test has its own in-memory profile.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <vector>

#include "ipcam/IpCameraStore.h"
#include "support/MemoryProfile.h"

namespace {

TEST(IpCameraStore, CamerasComeBackAsWrittenWithoutAnyPassword) {
    MemoryProfile profile;
    // The second camera's tokens and names hold =, &, ; and Cyrillic, which must not break the
    // key=value&key=value text.
    const std::vector<IpCamera> cameras{
        {3, "Вход", "192.0.2.10:8080", "admin", "profile_1", "", {}, {}, {}},
        {64,
         "Двор",
         "https://cam.example",
         "operator",
         "",
         "ab01ff",
         {{"token=with&odd;chars", 7}, {"Home", 1}},
         {{"token=with&odd;chars", "Ворота = въезд & выезд"}, {"Preset016", "Парковка 2"}},
         {{"Home", 35}, {"Preset016", 100}}},
    };
    SaveIpCameras(profile, cameras);
    EXPECT_EQ(LoadIpCameras(profile), cameras);
    // Leaving out the first letter matches both Password and password.
    for (const auto& [key, value] : profile.Values()) {
        EXPECT_EQ(key.find("assword"), std::string::npos) << key;
    }
}

TEST(IpCameraStore, BrokenEntriesAreLeftOut) {
    MemoryProfile profile;
    // 0 and 65 are out of range, x is no number and the second 9 is a duplicate, which leaves 5
    // and 9.
    profile.WriteText(kOnvifSection, "Cameras", "0,5,x,65,9,9,12");
    profile.WriteText(kOnvifSection, "Camera5Address", "192.0.2.5");
    profile.WriteText(kOnvifSection, "Camera9Address", "192.0.2.9");
    // Preset numbers run from 1 to 255, so only a and f stay.
    profile.WriteText(kOnvifSection, "Camera9Presets", "a=1&b=256&c&d=x&e=0&f=255");
    // 12 is listed without an address.
    const std::vector<IpCamera> cameras = LoadIpCameras(profile);
    ASSERT_EQ(cameras.size(), 2U);
    EXPECT_EQ(cameras[0].number, 5);
    EXPECT_EQ(cameras[1].number, 9);
    EXPECT_EQ(cameras[1].presetNumbers, (std::map<QString, int>{{"a", 1}, {"f", 255}}));
}

TEST(IpCameraStore, PresetNamesAndSpeedsOutOfRangeAreLeftOut) {
    MemoryProfile profile;
    profile.WriteText(kOnvifSection, "Cameras", "9");
    profile.WriteText(kOnvifSection, "Camera9Address", "192.0.2.9");
    // Five characters over the limit: the name is cut to it, not dropped.
    const QString longName(kPresetNameLength + 5, QChar(u'Ж'));
    const std::string names = "a=%D0%92%D0%BE%D1%80%D0%BE%D1%82%D0%B0&b=&c&d=" +
                              QUrl::toPercentEncoding(longName).toStdString();
    profile.WriteText(kOnvifSection, "Camera9PresetNames", names);
    // Speeds run from 1 to 100, so only a and d stay.
    profile.WriteText(kOnvifSection, "Camera9PresetSpeeds", "a=1&b=0&c=101&d=100&e=x");
    const std::vector<IpCamera> cameras = LoadIpCameras(profile);
    ASSERT_EQ(cameras.size(), 1U);
    EXPECT_EQ(
        cameras[0].presetNames,
        (std::map<QString, QString>{{"a", "Ворота"}, {"d", longName.left(kPresetNameLength)}}));
    EXPECT_EQ(cameras[0].presetSpeeds, (std::map<QString, int>{{"a", 1}, {"d", 100}}));
}

}  // namespace
