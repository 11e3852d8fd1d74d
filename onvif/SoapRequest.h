#pragma once
// One SOAP 1.2 request: the envelope's bytes and the action the HTTP Content-Type names.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "onvif/UsernameToken.h"

class QXmlStreamWriter;

namespace onvif {

struct SoapRequest {
    QString action;
    QByteArray envelope;

    // "application/soap+xml; charset=utf-8; action=\"...\"".
    QByteArray ContentType() const;
};

// The WS-Security token of an authenticated request; none for GetSystemDateAndTime.
using Security = std::optional<UsernameToken>;

using BodyWriter = std::function<void(QXmlStreamWriter&)>;

// The envelope around what `body` writes into soap:Body, with the security header when a
// token is given. `action` is the operation's SOAP action URI.
SoapRequest BuildSoapRequest(const QString& action, const Security& security,
                             const BodyWriter& body);

}  // namespace onvif
