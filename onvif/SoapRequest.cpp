/*
 * Wraps a body written by a callback in a SOAP envelope and names the action for HTTP. The action
 * appears only in the Content-Type, not in the envelope, so a sender needs both parts of the
 * SoapRequest.
 */
#include "onvif/SoapRequest.h"

#include <QXmlStreamWriter>

#include "onvif/OnvifNamespaces.h"

namespace onvif {

QByteArray SoapRequest::ContentType() const {
    return "application/soap+xml; charset=utf-8; action=\"" + action.toUtf8() + '"';
}

SoapRequest BuildSoapRequest(const QString& action, const Security& security,
                             const BodyWriter& body) {
    SoapRequest request{action, {}};
    QXmlStreamWriter writer(&request.envelope);
    // Namespaces written before a start element are attached to the next one, here the Envelope.
    writer.writeStartDocument();
    // Prefixes declared once on the envelope keep the body short and readable in a capture.
    writer.writeNamespace(ns::kSoapEnvelope, QStringLiteral("s"));
    writer.writeNamespace(ns::kSchema, QStringLiteral("tt"));
    writer.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Envelope"));
    if (security) {
        // The Envelope's start tag is still open at this point, so these two declarations land on
        // it as well; they appear only in requests that carry a token.
        writer.writeNamespace(ns::kSecurity, QStringLiteral("wsse"));
        writer.writeNamespace(ns::kSecurityUtility, QStringLiteral("wsu"));
        writer.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Header"));
        WriteSecurityHeader(writer, *security);
        writer.writeEndElement();
    }
    writer.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Body"));
    // The callback runs right here, so it may capture locals by reference. It must be non-empty
    // and close each element it opens, or the end calls below would close the wrong ones.
    body(writer);
    writer.writeEndElement();  // Body
    writer.writeEndElement();  // Envelope
    writer.writeEndDocument();
    return request;
}

}  // namespace onvif
