/*
 * Feeds made-up discovery answers to FoundCameraOf and compares the address, name and endpoint it
 * derives from the service addresses, scopes and sender.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ipcam/network/FoundCameras.h"

namespace {

struct FoundRow {
    std::vector<QString> xaddrs;
    std::vector<QString> scopes;
    QString address;
    QString name;
};

TEST(FoundCameraOf, TheAddressToTypeAndTheNameComeFromTheAnswer) {
    // The path is dropped and a given port stays; http loses its scheme, while https keeps it. The
    // name is the percent-decoded end of the name scope, empty without one.
    const std::vector<FoundRow> rows{
        {{"http://192.0.2.5/onvif/device_service"}, {}, "192.0.2.5", ""},
        {{"http://192.0.2.5:8080/onvif/device_service"},
         {"onvif://www.onvif.org/type/ptz", "onvif://www.onvif.org/name/Dome%20North"},
         "192.0.2.5:8080",
         "Dome North"},
        {{"https://192.0.2.6/onvif/device_service"}, {}, "https://192.0.2.6", ""},
        {{"https://192.0.2.6:8443/x"}, {}, "https://192.0.2.6:8443", ""},
        // The first service address that names a host; none: where the answer came from.
        {{"not a url", "http://192.0.2.7:81/onvif/device_service"}, {}, "192.0.2.7:81", ""},
        {{}, {}, "192.0.2.9", ""},
    };
    for (const FoundRow& row : rows) {
        onvif::DiscoveredCamera camera;
        camera.match.endpoint = "urn:uuid:1";
        camera.match.xaddrs = row.xaddrs;
        camera.match.scopes = row.scopes;
        // The same sender in each row: it may show up only where no service address names a host.
        camera.sender = QHostAddress("192.0.2.9");
        const FoundCamera found = FoundCameraOf(camera);
        EXPECT_EQ(found.address, row.address);
        EXPECT_EQ(found.name, row.name);
        EXPECT_EQ(found.endpoint, "urn:uuid:1");
    }
}

}  // namespace
