#pragma once
// Small writers the request builders share: one element in a service's namespace with text.
#include <QString>
#include <QXmlStreamWriter>

#include "onvif/SoapRequest.h"

namespace onvif {

inline QString ActionOf(QStringView serviceNs, QStringView operation) {
    return serviceNs.toString() + u'/' + operation.toString();
}

inline void WriteText(QXmlStreamWriter& writer, QStringView elementNs, QStringView name,
                      QStringView text) {
    writer.writeTextElement(elementNs.toString(), name.toString(), text.toString());
}

// xs:float text: no exponent, no locale, at most six decimals.
QString FloatText(double value);

// An operation whose body is one element with at most one text child, e.g.
// <tptz:GetPresets><tptz:ProfileToken>p</tptz:ProfileToken></tptz:GetPresets>.
SoapRequest SimpleRequest(QStringView serviceNs, QStringView operation, const Security& security,
                          QStringView argumentName = {}, QStringView argument = {});

}  // namespace onvif
