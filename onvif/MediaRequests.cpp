/*
 * Asks for the media profiles with a request that passes no parameters.
 */
#include "onvif/MediaRequests.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/RequestWriting.h"

namespace onvif {

SoapRequest GetProfiles(const Security& security) {
    return SimpleRequest(ns::kMedia, u"GetProfiles", security);
}

}  // namespace onvif
