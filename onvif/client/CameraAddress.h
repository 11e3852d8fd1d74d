#pragma once
// Where a camera's services answer: the device service of the address the operator typed, and
// the services the camera names, seen from our side of its router.
#include <QString>
#include <QUrl>
#include <optional>

namespace onvif {

// "host", "host:port", "http://host[:port]", "https://host[:port]" (a bracketed IPv6 host too)
// to scheme://host:port/onvif/device_service; plain http when no scheme is given. Nullopt for
// text with another scheme, a path, a user, or no host.
std::optional<QUrl> DeviceServiceUrl(const QString& address);

// A service address as the camera reports it, reached through `device`: a camera behind NAT
// reports its inner address, so a host other than the device's keeps its path and query and
// takes the device's scheme, host and port. Nullopt for text that is no http(s) address.
std::optional<QUrl> ReachableServiceUrl(const QString& reported, const QUrl& device);

// A file the camera names (its snapshot), fetched only from the camera's own host: the typed
// one as given, or the inner host it reports for its services (`serviceHost`), reached as its
// services are. Nullopt for any other host, and for text that is no http(s) address; user
// names in the address are dropped (the transport's credentials answer the challenge).
std::optional<QUrl> CameraFileUrl(const QString& reported, const QUrl& device,
                                  const QString& serviceHost);

}  // namespace onvif
