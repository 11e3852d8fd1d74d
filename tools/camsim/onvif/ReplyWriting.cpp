/*
 * Builds the simulated camera's SOAP answers, either as whole ServiceAnswer values or as pieces an
 * operation's handler puts together. Body content is passed as a callback that writes into the
 * envelope's stream writer. StartResponse leaves its element open, so the callback has to close
 * it, as EmptyAnswer does.
 */
#include "ReplyWriting.h"

#include "onvif/OnvifNamespaces.h"

namespace ns = onvif::ns;

namespace {

// A namespace outside the four still gets a working prefix, since XML readers match elements by
// namespace and not by prefix.
QString PrefixOf(const QString& serviceNs) {
    if (serviceNs == ns::kDevice) return QStringLiteral("tds");
    if (serviceNs == ns::kMedia) return QStringLiteral("trt");
    if (serviceNs == ns::kPtz) return QStringLiteral("tptz");
    if (serviceNs == ns::kImaging) return QStringLiteral("timg");
    return QStringLiteral("svc");
}

}  // namespace

QByteArray ReplyEnvelope(const onvif::BodyWriter& body) {
    // The request builder's envelope is the reply's too: SOAP 1.2, prefixes s and tt.
    return onvif::BuildSoapRequest(QString(), std::nullopt, body).envelope;
}

void StartResponse(QXmlStreamWriter& writer, const QString& serviceNs, const QString& name) {
    // Declared before the element starts, so the writer already has this prefix when it names the
    // element; otherwise it would generate one.
    writer.writeNamespace(serviceNs, PrefixOf(serviceNs));
    writer.writeStartElement(serviceNs, name);
}

ServiceAnswer EmptyAnswer(const QString& serviceNs, const QString& name, QString line) {
    return {200, ReplyEnvelope([&](QXmlStreamWriter& w) {
                StartResponse(w, serviceNs, name);
                w.writeEndElement();
            }),
            std::move(line)};
}

ServiceAnswer FaultAnswer(FaultCode code, const QString& subcode, const QString& reason,
                          QString line) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        // The codes are QNames in text: their prefixes are declared on the fault itself.
        w.writeNamespace(ns::kError, QStringLiteral("ter"));
        w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Fault"));
        w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Code"));
        // The writer does not adjust prefixes inside text, so "s:" here must stay the prefix the
        // envelope binds to SOAP.
        w.writeTextElement(
            ns::kSoapEnvelope, QStringLiteral("Value"),
            code == FaultCode::Sender ? QStringLiteral("s:Sender") : QStringLiteral("s:Receiver"));
        w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Subcode"));
        w.writeTextElement(ns::kSoapEnvelope, QStringLiteral("Value"),
                           QStringLiteral("ter:") + subcode);
        w.writeEndElement();  // Subcode
        w.writeEndElement();  // Code
        w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Reason"));
        w.writeStartElement(ns::kSoapEnvelope, QStringLiteral("Text"));
        w.writeAttribute(ns::kXml, QStringLiteral("lang"), QStringLiteral("en"));
        w.writeCharacters(reason);
        w.writeEndElement();  // Text
        w.writeEndElement();  // Reason
        w.writeEndElement();  // Fault
    });
    return {code == FaultCode::Sender ? 400 : 500, body, std::move(line)};
}

// An absent child and an empty one give the same result; a caller that must tell them apart needs
// Child itself.
QString ChildText(const onvif::XmlElement& element, const QString& childNs, QStringView name) {
    const auto* child = element.Child(childNs, name);
    return child ? child->Text() : QString();
}

QString Number(double value) {
    // 0.5 becomes "0.500", then "0.5"; 10 becomes "10.000", then "10", keeping its own zero
    // because trimming stops once the point is gone. -0.0001 trims to "-0", hence the last line.
    QString text = QString::number(value, 'f', 3);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
    return text == u"-0" ? QStringLiteral("0") : text;
}
