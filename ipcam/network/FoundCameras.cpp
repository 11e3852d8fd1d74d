/*
 * Reduces a discovery answer to one endpoint, address and name. The first service URL that is
 * valid and has a host gives the address, and the first name scope gives the name, which otherwise
 * stays unset.
 */
#include "ipcam/network/FoundCameras.h"

#include <QUrl>

namespace {

const QString kNameScope = QStringLiteral("onvif://www.onvif.org/name/");

QString AddressOf(const QUrl& service) {
    const bool https = service.scheme() == QLatin1String("https");
    const int standardPort = https ? 443 : 80;
    const int port = service.port(standardPort);
    QString address = service.host();
    if (port != standardPort) address += QLatin1Char(':') + QString::number(port);
    return https ? QStringLiteral("https://") + address : address;
}

}  // namespace

FoundCamera FoundCameraOf(const onvif::DiscoveredCamera& camera) {
    FoundCamera found;
    found.endpoint = camera.match.endpoint;
    for (const QString& xaddr : camera.match.xaddrs) {
        const QUrl service(xaddr);
        if (service.isValid() && !service.host().isEmpty()) {
            found.address = AddressOf(service);
            break;
        }
    }
    if (found.address.isEmpty()) found.address = camera.sender.toString();
    for (const QString& scope : camera.match.scopes) {
        if (scope.startsWith(kNameScope)) {
            // The rest of the scope is percent-encoded: "Front%20Door" reads "Front Door".
            found.name = QUrl::fromPercentEncoding(scope.mid(kNameScope.size()).toUtf8());
            break;
        }
    }
    return found;
}
