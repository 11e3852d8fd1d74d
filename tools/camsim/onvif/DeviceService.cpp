// The device service: the clock (asked without a token), where the other services answer,
// and what the device is.
#include "ReplyWriting.h"
#include "onvif/OnvifNamespaces.h"

namespace ns = onvif::ns;

namespace {

// Short names for the namespace strings; binding a reference copies nothing.
const QString& kTds = ns::kDevice;
const QString& kTt = ns::kSchema;

// Plain decimal without padding: five minutes past is written as 5, not 05.
void WriteNumber(QXmlStreamWriter& w, const QString& name, int value) {
    w.writeTextElement(kTt, name, QString::number(value));
}

ServiceAnswer GetSystemDateAndTime(const ServiceCall& call) {
    // Taken from the call rather than the host's clock and converted to UTC, to agree with the
    // UTC0 zone written below. A camera time of 14:30 at two hours ahead of UTC is sent as hour
    // 12, minute 30.
    const QDateTime utc = call.cameraTime.toUTC();
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTds, QStringLiteral("GetSystemDateAndTimeResponse"));
        w.writeStartElement(kTds, QStringLiteral("SystemDateAndTime"));
        w.writeTextElement(kTt, QStringLiteral("DateTimeType"), QStringLiteral("Manual"));
        w.writeTextElement(kTt, QStringLiteral("DaylightSavings"), QStringLiteral("false"));
        w.writeStartElement(kTt, QStringLiteral("TimeZone"));
        w.writeTextElement(kTt, QStringLiteral("TZ"), QStringLiteral("UTC0"));
        w.writeEndElement();
        w.writeStartElement(kTt, QStringLiteral("UTCDateTime"));
        w.writeStartElement(kTt, QStringLiteral("Time"));
        WriteNumber(w, QStringLiteral("Hour"), utc.time().hour());
        WriteNumber(w, QStringLiteral("Minute"), utc.time().minute());
        WriteNumber(w, QStringLiteral("Second"), utc.time().second());
        w.writeEndElement();
        w.writeStartElement(kTt, QStringLiteral("Date"));
        WriteNumber(w, QStringLiteral("Year"), utc.date().year());
        WriteNumber(w, QStringLiteral("Month"), utc.date().month());
        WriteNumber(w, QStringLiteral("Day"), utc.date().day());
        w.writeEndElement();
        w.writeEndElement();  // UTCDateTime
        w.writeEndElement();  // SystemDateAndTime
        // Closes the response element opened by StartResponse, as the last writeEndElement in each
        // handler here does. Every start needs its end, or later elements would nest in the wrong
        // parent.
        w.writeEndElement();
    });
    // The closing text repeats the time that was sent, in ISO form.
    return {200, body, QStringLiteral("GetSystemDateAndTime ") + utc.toString(Qt::ISODate)};
}

struct ServiceEntry {
    // A reference, so the namespace string must outlive the table.
    const QString& ns;
    const char* path;
    const char* capability;  // its category in GetCapabilities
};

// The one list behind both GetServices and GetCapabilities, so the two replies can't name
// different addresses for a service. It is built on the first call and kept until the program
// ends.
const std::vector<ServiceEntry>& Services() {
    static const std::vector<ServiceEntry> services{
        {ns::kDevice, "/onvif/device_service", "Device"},
        {ns::kMedia, "/onvif/media_service", "Media"},
        {ns::kPtz, "/onvif/ptz_service", "PTZ"},
        {ns::kImaging, "/onvif/imaging_service", "Imaging"},
    };
    return services;
}

// Writes one Service element per table row, each with its namespace, address and the same version,
// 2.40.
ServiceAnswer GetServices(const ServiceCall& call) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTds, QStringLiteral("GetServicesResponse"));
        for (const ServiceEntry& service : Services()) {
            w.writeStartElement(kTds, QStringLiteral("Service"));
            w.writeTextElement(kTds, QStringLiteral("Namespace"), service.ns);
            // The path is joined to baseUrl as it stands. It begins with a slash, so baseUrl
            // should end without one.
            w.writeTextElement(kTds, QStringLiteral("XAddr"),
                               call.baseUrl + QLatin1String(service.path));
            w.writeStartElement(kTds, QStringLiteral("Version"));
            w.writeTextElement(kTt, QStringLiteral("Major"), QStringLiteral("2"));
            w.writeTextElement(kTt, QStringLiteral("Minor"), QStringLiteral("40"));
            w.writeEndElement();
            w.writeEndElement();
        }
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetServices at ") + call.baseUrl};
}

// Gives the addresses of GetServices in the other layout: the element itself is named after the
// service's category, and its address is in the schema namespace instead of the device one. All
// rows are written, as the handler uses nothing of the call but baseUrl.
ServiceAnswer GetCapabilities(const ServiceCall& call) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTds, QStringLiteral("GetCapabilitiesResponse"));
        w.writeStartElement(kTds, QStringLiteral("Capabilities"));
        for (const ServiceEntry& service : Services()) {
            w.writeStartElement(kTt, QLatin1String(service.capability));
            w.writeTextElement(kTt, QStringLiteral("XAddr"),
                               call.baseUrl + QLatin1String(service.path));
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetCapabilities at ") + call.baseUrl};
}

// The reply is fixed text, so the call is not used.
ServiceAnswer GetDeviceInformation(const ServiceCall&) {
    const QByteArray body = ReplyEnvelope([&](QXmlStreamWriter& w) {
        StartResponse(w, kTds, QStringLiteral("GetDeviceInformationResponse"));
        w.writeTextElement(kTds, QStringLiteral("Manufacturer"), QStringLiteral("Dravent"));
        w.writeTextElement(kTds, QStringLiteral("Model"), QStringLiteral("camsim"));
        w.writeTextElement(kTds, QStringLiteral("FirmwareVersion"), QStringLiteral("1.0"));
        w.writeTextElement(kTds, QStringLiteral("SerialNumber"), QStringLiteral("0001"));
        w.writeTextElement(kTds, QStringLiteral("HardwareId"), QStringLiteral("camsim"));
        w.writeEndElement();
    });
    return {200, body, QStringLiteral("GetDeviceInformation")};
}

}  // namespace

// Pairs each operation's namespace and name with the function that answers it. A new handler in
// this file needs a row here to be found through this table. The returned reference stays valid,
// as the table is static.
const std::vector<Operation>& DeviceOperations() {
    static const std::vector<Operation> operations{
        {kTds, QStringLiteral("GetSystemDateAndTime"), &GetSystemDateAndTime},
        {kTds, QStringLiteral("GetServices"), &GetServices},
        {kTds, QStringLiteral("GetCapabilities"), &GetCapabilities},
        {kTds, QStringLiteral("GetDeviceInformation"), &GetDeviceInformation},
    };
    return operations;
}
