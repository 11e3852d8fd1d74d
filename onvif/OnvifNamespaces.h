#pragma once
// The namespace URIs of the SOAP, WS-Security, WS-Discovery and ONVIF documents: readers match
// an element by its namespace URI and local name, never by the prefix a camera chose.
#include <QString>

namespace onvif::ns {

inline const QString kSoapEnvelope = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
inline const QString kXml = QStringLiteral("http://www.w3.org/XML/1998/namespace");

inline const QString kDevice = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
inline const QString kMedia = QStringLiteral("http://www.onvif.org/ver10/media/wsdl");
inline const QString kPtz = QStringLiteral("http://www.onvif.org/ver20/ptz/wsdl");
inline const QString kImaging = QStringLiteral("http://www.onvif.org/ver20/imaging/wsdl");
inline const QString kSchema = QStringLiteral("http://www.onvif.org/ver10/schema");
inline const QString kError = QStringLiteral("http://www.onvif.org/ver10/error");
inline const QString kNetwork = QStringLiteral("http://www.onvif.org/ver10/network/wsdl");

inline const QString kSecurity = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd");
inline const QString kSecurityUtility = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd");
inline const QString kPasswordDigestType = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/"
    "oasis-200401-wss-username-token-profile-1.0#PasswordDigest");
inline const QString kBase64Encoding = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/"
    "oasis-200401-wss-soap-message-security-1.0#Base64Binary");

// WS-Discovery as ONVIF cameras speak it: the 2005/04 draft over the 2004/08 addressing.
inline const QString kDiscovery = QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery");
inline const QString kAddressing =
    QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing");
inline const QString kDiscoveryTo = QStringLiteral("urn:schemas-xmlsoap-org:ws:2005:04:discovery");
inline const QString kProbeAction =
    QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery/Probe");
inline const QString kProbeMatchesAction =
    QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery/ProbeMatches");

// The spaces every PTZ node with continuous moves supports.
inline const QString kPanTiltVelocityGeneric =
    QStringLiteral("http://www.onvif.org/ver10/tptz/PanTiltSpaces/VelocityGenericSpace");
inline const QString kZoomVelocityGeneric =
    QStringLiteral("http://www.onvif.org/ver10/tptz/ZoomSpaces/VelocityGenericSpace");

}  // namespace onvif::ns
