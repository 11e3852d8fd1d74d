/*
 * Builds the PTZ service's SOAP requests. GetNodes and GetConfigurationOptions go through
 * SimpleRequest; the operations on a profile go through ProfileRequest, which writes the operation
 * element and its ProfileToken and then lets a callback add the further arguments. Operation
 * elements and their direct children are in the PTZ namespace, but the PanTilt and Zoom vectors
 * inside Velocity and Speed are in the schema namespace.
 */
#include "onvif/PtzRequests.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/RequestWriting.h"
#include "onvif/XsDuration.h"

namespace onvif {
namespace {

const QString& kPtz = ns::kPtz;
const QString& kSchema = ns::kSchema;

// An operation on one profile, with its further arguments written by `rest`.
SoapRequest ProfileRequest(QStringView operation, const Security& security,
                           const QString& profileToken, const BodyWriter& rest) {
    const QString name = operation.toString();
    // The lambda captures by reference, the local name included, so it may run only before this
    // function returns and must not be stored.
    return BuildSoapRequest(ActionOf(ns::kPtz, operation), security, [&](QXmlStreamWriter& w) {
        w.writeStartElement(kPtz, name);
        w.writeTextElement(kPtz, QStringLiteral("ProfileToken"), profileToken);
        // Operations with no further argument, such as GetPresets and GetStatus, pass an empty
        // writer, which must not be called.
        if (rest) rest(w);
        w.writeEndElement();
    });
}

}  // namespace

SoapRequest GetNodes(const Security& security) {
    return SimpleRequest(ns::kPtz, u"GetNodes", security);
}

// Takes the token of a PTZ configuration (MediaProfile::ptzConfigurationToken), not of a profile,
// so ProfileRequest does not fit here.
SoapRequest GetConfigurationOptions(const Security& security, const QString& configurationToken) {
    return SimpleRequest(ns::kPtz, u"GetConfigurationOptions", security, u"ConfigurationToken",
                         configurationToken);
}

SoapRequest ContinuousMove(const Security& security, const QString& profileToken,
                           const PtzVelocity& velocity, std::chrono::milliseconds timeout) {
    return ProfileRequest(u"ContinuousMove", security, profileToken, [&](QXmlStreamWriter& w) {
        w.writeStartElement(kPtz, QStringLiteral("Velocity"));
        // An absent part is left out, not written as zero. A panTilt of {0.5, -0.25} without zoom
        // gives one PanTilt with x 0.5 and y -0.25, and no Zoom.
        if (velocity.panTilt) {
            // The attributes must follow writeEmptyElement directly, because the next element
            // written closes this one.
            w.writeEmptyElement(kSchema, QStringLiteral("PanTilt"));
            w.writeAttribute(QStringLiteral("x"), FloatText(velocity.panTilt->first));
            w.writeAttribute(QStringLiteral("y"), FloatText(velocity.panTilt->second));
            w.writeAttribute(QStringLiteral("space"), ns::kPanTiltVelocityGeneric);
        }
        if (velocity.zoom) {
            w.writeEmptyElement(kSchema, QStringLiteral("Zoom"));
            w.writeAttribute(QStringLiteral("x"), FloatText(*velocity.zoom));
            w.writeAttribute(QStringLiteral("space"), ns::kZoomVelocityGeneric);
        }
        w.writeEndElement();
        // Timeout comes after Velocity, the order the ONVIF schema sets. The value goes out as
        // given, so the caller has to keep it in the range the camera accepts.
        w.writeTextElement(kPtz, QStringLiteral("Timeout"), FormatXsDuration(timeout));
    });
}

SoapRequest Stop(const Security& security, const QString& profileToken, bool panTilt, bool zoom) {
    return ProfileRequest(u"Stop", security, profileToken, [&](QXmlStreamWriter& w) {
        const auto flag = [](bool on) {
            return on ? QStringLiteral("true") : QStringLiteral("false");
        };
        // Both flags are written even when false, because ONVIF takes a missing flag as a request
        // to stop that part. With panTilt true and zoom false, a running zoom goes on.
        w.writeTextElement(kPtz, QStringLiteral("PanTilt"), flag(panTilt));
        w.writeTextElement(kPtz, QStringLiteral("Zoom"), flag(zoom));
    });
}

SoapRequest GotoPreset(const Security& security, const QString& profileToken,
                       const QString& presetToken, std::optional<double> speed) {
    return ProfileRequest(u"GotoPreset", security, profileToken, [&](QXmlStreamWriter& w) {
        w.writeTextElement(kPtz, QStringLiteral("PresetToken"), presetToken);
        // Leaves only the callback; ProfileRequest still closes the operation element.
        if (!speed) return;
        // No space named: the camera's default speed space, whose range is 0..1.
        w.writeStartElement(kPtz, QStringLiteral("Speed"));
        // One number serves all the axes: a speed of 0.5 writes x and y 0.5 in PanTilt and x 0.5
        // in Zoom.
        w.writeEmptyElement(kSchema, QStringLiteral("PanTilt"));
        w.writeAttribute(QStringLiteral("x"), FloatText(*speed));
        w.writeAttribute(QStringLiteral("y"), FloatText(*speed));
        w.writeEmptyElement(kSchema, QStringLiteral("Zoom"));
        w.writeAttribute(QStringLiteral("x"), FloatText(*speed));
        w.writeEndElement();
    });
}

SoapRequest SetPreset(const Security& security, const QString& profileToken,
                      const QString& presetName, const std::optional<QString>& presetToken) {
    return ProfileRequest(u"SetPreset", security, profileToken, [&](QXmlStreamWriter& w) {
        w.writeTextElement(kPtz, QStringLiteral("PresetName"), presetName);
        // Only an absent optional asks for a new preset; an empty string would still be written,
        // as an empty PresetToken.
        if (presetToken) w.writeTextElement(kPtz, QStringLiteral("PresetToken"), *presetToken);
    });
}

SoapRequest RemovePreset(const Security& security, const QString& profileToken,
                         const QString& presetToken) {
    return ProfileRequest(u"RemovePreset", security, profileToken, [&](QXmlStreamWriter& w) {
        w.writeTextElement(kPtz, QStringLiteral("PresetToken"), presetToken);
    });
}

SoapRequest GetPresets(const Security& security, const QString& profileToken) {
    return ProfileRequest(u"GetPresets", security, profileToken, {});
}

SoapRequest SendAuxiliaryCommand(const Security& security, const QString& profileToken,
                                 const QString& command) {
    return ProfileRequest(u"SendAuxiliaryCommand", security, profileToken,
                          [&](QXmlStreamWriter& w) {
                              // The writer escapes markup characters, so the command is passed in
                              // plain, not already escaped.
                              w.writeTextElement(kPtz, QStringLiteral("AuxiliaryData"), command);
                          });
}

SoapRequest GetStatus(const Security& security, const QString& profileToken) {
    return ProfileRequest(u"GetStatus", security, profileToken, {});
}

}  // namespace onvif
