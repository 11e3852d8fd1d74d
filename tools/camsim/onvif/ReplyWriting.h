#pragma once
// The simulated camera's answers: a SOAP 1.2 envelope around a response element, or a fault,
// written with QXmlStreamWriter.
#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include "ServiceCall.h"
#include "onvif/SoapRequest.h"

// The envelope around what `body` writes (the tt prefix is declared on it).
QByteArray ReplyEnvelope(const onvif::BodyWriter& body);

// Starts <prefix:name> in `serviceNs`, declaring the service's usual prefix on it.
void StartResponse(QXmlStreamWriter& writer, const QString& serviceNs, const QString& name);

// An empty response element, e.g. <tptz:StopResponse/>, answered 200.
ServiceAnswer EmptyAnswer(const QString& serviceNs, const QString& name, QString line);

enum class FaultCode { Sender, Receiver };

// A SOAP fault with one ter: subcode ("NotAuthorized", "ActionNotSupported", "InvalidArgVal",
// ...); Sender faults go out as HTTP 400, Receiver faults as 500.
ServiceAnswer FaultAnswer(FaultCode code, const QString& subcode, const QString& reason,
                          QString line);

// The text of an element's child in the same namespace; empty when absent.
QString ChildText(const onvif::XmlElement& element, const QString& childNs, QStringView name);

// A number for the log: at most three decimals, no trailing zeros.
QString Number(double value);
