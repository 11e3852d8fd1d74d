/*
 * Turns the address an operator types and the addresses a camera reports into http(s) URLs, or
 * nullopt where the text is not usable. The device URL is built first; the other two functions
 * compare hosts with it and borrow its scheme, host and port.
 */
#include "onvif/client/CameraAddress.h"

namespace onvif {
namespace {

bool IsWebScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

int DefaultPort(const QString& scheme) { return scheme == QLatin1String("https") ? 443 : 80; }

}  // namespace

std::optional<QUrl> DeviceServiceUrl(const QString& address) {
    const QString text = address.trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Without "://" the text is host[:port]; QUrl would read "host:80" as scheme "host".
    const QString withScheme = text.contains(QLatin1String("://")) ? text : "http://" + text;
    QUrl url(withScheme, QUrl::StrictMode);
    if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return std::nullopt;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return std::nullopt;
    if (!url.path().isEmpty() && url.path() != QLatin1String("/")) return std::nullopt;
    // The port is written out even when it is the default (443 for https without one), so that
    // ReachableServiceUrl can copy device.port() instead of getting -1.
    url.setPort(url.port(DefaultPort(url.scheme())));
    url.setPath(QStringLiteral("/onvif/device_service"));
    return url;
}

std::optional<QUrl> ReachableServiceUrl(const QString& reported, const QUrl& device) {
    QUrl url(reported.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return std::nullopt;
    // Only the host decides: an address on the device's own host keeps the scheme and port it was
    // reported with, even where they differ from the device's.
    if (url.host().compare(device.host(), Qt::CaseInsensitive) != 0) {
        url.setScheme(device.scheme());
        url.setHost(device.host());
        url.setPort(device.port());
    }
    return url;
}

std::optional<QUrl> CameraFileUrl(const QString& reported, const QUrl& device,
                                  const QString& serviceHost) {
    QUrl url(reported.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !IsWebScheme(url.scheme()) || url.host().isEmpty()) return std::nullopt;
    url.setUserInfo({});
    if (url.host().compare(device.host(), Qt::CaseInsensitive) == 0) return url;
    if (serviceHost.isEmpty() || url.host().compare(serviceHost, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    // The host differs from the device's here, so this call swaps in the device's scheme, host and
    // port.
    return ReachableServiceUrl(url.toString(), device);
}

}  // namespace onvif
