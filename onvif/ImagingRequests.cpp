/*
 * Builds the focus requests. Reading the options and stopping need just the video source token and
 * go through SimpleRequest; a move has nested elements, so it writes its own body in a callback.
 * FocusMove does not compare the speed with the camera's range.
 */
#include "onvif/ImagingRequests.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/RequestWriting.h"

namespace onvif {

SoapRequest GetMoveOptions(const Security& security, const QString& videoSourceToken) {
    return SimpleRequest(ns::kImaging, u"GetMoveOptions", security, u"VideoSourceToken",
                         videoSourceToken);
}

SoapRequest FocusMove(const Security& security, const QString& videoSourceToken, double speed) {
    const QString imaging = ns::kImaging;
    const QString schema = ns::kSchema;
    return BuildSoapRequest(ActionOf(ns::kImaging, u"Move"), security, [&](QXmlStreamWriter& w) {
        w.writeStartElement(imaging, QStringLiteral("Move"));
        w.writeTextElement(imaging, QStringLiteral("VideoSourceToken"), videoSourceToken);
        w.writeStartElement(imaging, QStringLiteral("Focus"));
        // Continuous and Speed belong to the schema namespace, unlike the imaging elements around
        // them. The three ends close Continuous, Focus and Move.
        w.writeStartElement(schema, QStringLiteral("Continuous"));
        w.writeTextElement(schema, QStringLiteral("Speed"), FloatText(speed));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    });
}

SoapRequest FocusStop(const Security& security, const QString& videoSourceToken) {
    return SimpleRequest(ns::kImaging, u"Stop", security, u"VideoSourceToken", videoSourceToken);
}

}  // namespace onvif
