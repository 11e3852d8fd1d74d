/*
 * Each builder hands SimpleRequest the device namespace, an operation name and its security; the
 * clock request passes nullopt there, and the other two add one name and value.
 */
#include "onvif/DeviceRequests.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/RequestWriting.h"

namespace onvif {

SoapRequest GetSystemDateAndTime() {
    return SimpleRequest(ns::kDevice, u"GetSystemDateAndTime", std::nullopt);
}

SoapRequest GetServices(const Security& security) {
    return SimpleRequest(ns::kDevice, u"GetServices", security, u"IncludeCapability", u"false");
}

SoapRequest GetCapabilities(const Security& security) {
    return SimpleRequest(ns::kDevice, u"GetCapabilities", security, u"Category", u"All");
}

}  // namespace onvif
