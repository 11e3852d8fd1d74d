// The address the operator types to the device service, and the addresses a camera reports
// to the ones we can reach.
#include <gtest/gtest.h>

#include "onvif/client/CameraAddress.h"

using onvif::DeviceServiceUrl;
using onvif::ReachableServiceUrl;

TEST(CameraAddress, TypedAddressToTheDeviceService) {
    const struct {
        const char* typed;
        const char* device;  // nullptr: refused
    } cases[] = {
        {"127.0.0.1", "http://127.0.0.1:80/onvif/device_service"},
        {" 127.0.0.1:8080 ", "http://127.0.0.1:8080/onvif/device_service"},
        {"camera.local:81", "http://camera.local:81/onvif/device_service"},
        {"http://127.0.0.1", "http://127.0.0.1:80/onvif/device_service"},
        {"https://127.0.0.1", "https://127.0.0.1:443/onvif/device_service"},
        {"HTTPS://127.0.0.1:8443/", "https://127.0.0.1:8443/onvif/device_service"},
        {"[::1]:8080", "http://[::1]:8080/onvif/device_service"},
        {"", nullptr},
        {"ftp://127.0.0.1", nullptr},
        {"http://", nullptr},
        {"http://admin:pw@127.0.0.1", nullptr},
        {"127.0.0.1/onvif/other", nullptr},
        {"127.0.0.1:port", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto url = DeviceServiceUrl(QString::fromUtf8(c.typed));
        if (!c.device) {
            EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
            continue;
        }
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->toString(), c.device);
    }
}

TEST(CameraAddress, AReportedInnerAddressIsReachedThroughTheTypedOne) {
    const QUrl device("https://127.0.0.1:8443/onvif/device_service");
    const struct {
        const char* reported;
        const char* reached;  // nullptr: no address
    } cases[] = {
        // Behind NAT: the path and query stay, scheme, host and port are ours.
        {"http://10.0.0.5/onvif/PTZ", "https://127.0.0.1:8443/onvif/PTZ"},
        {"http://10.0.0.5:8000/onvif/Imaging?channel=2",
         "https://127.0.0.1:8443/onvif/Imaging?channel=2"},
        // The same host: as reported, its own port and scheme too.
        {"http://127.0.0.1:8999/onvif/Media", "http://127.0.0.1:8999/onvif/Media"},
        {" https://127.0.0.1:8443/onvif/PTZ\n", "https://127.0.0.1:8443/onvif/PTZ"},
        {"", nullptr},
        {"onvif/PTZ", nullptr},
        {"rtsp://10.0.0.5/stream", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        const auto url = ReachableServiceUrl(QString::fromUtf8(c.reported), device);
        if (!c.reached) {
            EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
            continue;
        }
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->toString(), c.reached);
    }
}
