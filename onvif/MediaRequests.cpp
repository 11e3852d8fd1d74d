/*
 * Builds the media service's requests through SimpleRequest: GetProfiles has no argument, while
 * GetSnapshotUri carries the profile token as its one text child.
 */
#include "onvif/MediaRequests.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/RequestWriting.h"

namespace onvif {

SoapRequest GetProfiles(const Security& security) {
    return SimpleRequest(ns::kMedia, u"GetProfiles", security);
}

SoapRequest GetSnapshotUri(const Security& security, const QString& profileToken) {
    return SimpleRequest(ns::kMedia, u"GetSnapshotUri", security, u"ProfileToken", profileToken);
}

}  // namespace onvif
