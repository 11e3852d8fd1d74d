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

TEST(CameraAddress, ASnapshotIsFetchedOnlyFromTheCamerasOwnHost) {
    const QUrl device("https://203.0.113.7:8443/onvif/device_service");
    const QString inner = QStringLiteral("192.168.1.64");
    const struct {
        const char* reported;
        const char* fetched;  // nullptr: refused
    } cases[] = {
        {"https://203.0.113.7:8443/snap.jpg", "https://203.0.113.7:8443/snap.jpg"},
        {"http://203.0.113.7/cgi-bin/snapshot.cgi?ch=1",
         "http://203.0.113.7/cgi-bin/snapshot.cgi?ch=1"},
        {"http://192.168.1.64/snap.jpg", "https://203.0.113.7:8443/snap.jpg"},
        {"http://admin:secret@203.0.113.7:8443/snap.jpg", "http://203.0.113.7:8443/snap.jpg"},
        {"http://192.0.2.44/snap.jpg", nullptr},
        {"http://camera.example/snap.jpg", nullptr},
        {"ftp://203.0.113.7/snap.jpg", nullptr},
        {"snap.jpg", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        const auto url = onvif::CameraFileUrl(QString::fromUtf8(c.reported), device, inner);
        if (!c.fetched) {
            EXPECT_FALSE(url.has_value()) << url->toString().toStdString();
            continue;
        }
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->toString(), c.fetched);
    }
    // Without an inner host reported, only the typed host is the camera's.
    EXPECT_FALSE(onvif::CameraFileUrl("http://192.168.1.64/snap.jpg", device, {}).has_value());
}
