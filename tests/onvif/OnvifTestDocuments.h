#pragma once
// Helpers for the ONVIF message tests: a request read back as a tree, and reply documents
// written around a body given as text, with the prefixes a test chooses.
#include <QByteArray>
#include <QString>

#include "onvif/SoapReply.h"
#include "onvif/SoapRequest.h"

namespace onvif_test {

// The request's body content, read with the layer's own envelope reader; fails the test when
// the envelope is not one.
onvif::SoapBody BodyOf(const onvif::SoapRequest& request);

// A SOAP 1.2 reply with `body` inside its Body, `header` (whole, with its tags) before it. The
// envelope declares prefixes no camera needs to share with us: xs (schema), dev, med, ptz, img
// (the services) and err (the error codes).
QByteArray ReplyDocument(const QString& body, const QString& envPrefix = QStringLiteral("SOAP-ENV"),
                         const QString& header = {});

// A reply with a SOAP fault: Sender, one subcode given as a QName ("err:NotAuthorized"), and
// the reason's text.
QByteArray FaultDocument(const QString& subcode, const QString& reason);

}  // namespace onvif_test
