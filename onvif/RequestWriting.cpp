/*
 * Formats numbers as plain decimal text and builds the requests whose operation element has at
 * most one text child.
 */
#include "onvif/RequestWriting.h"

namespace onvif {

QString FloatText(double value) {
    // Fixed six decimals, then trailing zeros and a bare point are cut: 0.5 goes "0.500000" to
    // "0.5". The test for a point ends the loop at "10", so zeros of the whole part survive.
    QString text = QString::number(value, 'f', 6);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) text.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is trimmed to "-0".
    return text == u"-0" ? QStringLiteral("0") : text;
}

SoapRequest SimpleRequest(QStringView serviceNs, QStringView operation, const Security& security,
                          QStringView argumentName, QStringView argument) {
    const QString serviceUri = serviceNs.toString();
    const QString operationName = operation.toString();
    return BuildSoapRequest(ActionOf(serviceNs, operation), security, [&](QXmlStreamWriter& w) {
        w.writeStartElement(serviceUri, operationName);
        // An empty name means no argument, whereas an empty `argument` under a given name still
        // writes an empty element.
        if (!argumentName.isEmpty()) WriteText(w, serviceUri, argumentName, argument);
        w.writeEndElement();
    });
}

}  // namespace onvif
