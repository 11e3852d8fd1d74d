/*
 * Turns the device service's answers into a UTC clock value or a set of service addresses. Each
 * reader hands the raw document to ReadSoapAnswer with the response name it expects and passes a
 * failure on unchanged; otherwise it walks down from the content element by namespace and local
 * name. The two address readers fill the same struct from differently shaped answers. Both fail
 * without a media address, while the other three addresses may stay empty.
 */
#include "onvif/DeviceReplies.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/SoapReply.h"

namespace onvif {
namespace {

// Accepts a null parent, so a caller can pass on a lookup that found nothing. An absent element
// and text that is not an integer both give nullopt, which keeps 0 a real value, such as the hour
// at midnight.
std::optional<int> IntChild(const XmlElement* parent, QStringView name) {
    const XmlElement* child = parent ? parent->Child(ns::kSchema, name) : nullptr;
    if (!child) return std::nullopt;
    bool ok = false;
    const int value = child->Text().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

Reply<QDateTime> ReadSystemDateAndTime(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kDevice, u"GetSystemDateAndTimeResponse");
    if (!body.Ok()) return body.Failure();
    const auto* settings = body.Value().content->Child(ns::kDevice, u"SystemDateAndTime");
    const auto* utc = settings ? settings->Child(ns::kSchema, u"UTCDateTime") : nullptr;
    if (!utc) return Missing(u"UTCDateTime");
    const auto* date = utc->Child(ns::kSchema, u"Date");
    const auto* time = utc->Child(ns::kSchema, u"Time");
    // date and time may be null here; their fields then come back as nullopt and the single test
    // below reports them.
    const auto year = IntChild(date, u"Year"), month = IntChild(date, u"Month"),
               day = IntChild(date, u"Day");
    const auto hour = IntChild(time, u"Hour"), minute = IntChild(time, u"Minute"),
               second = IntChild(time, u"Second");
    if (!year || !month || !day || !hour || !minute || !second) return Missing(u"UTC date or time");
    // Six integers need not form a date: 2023-2-30 parses but gives an invalid QDate, and hour 24
    // or second 60 an invalid QTime.
    const QDate readDate(*year, *month, *day);
    const QTime readTime(*hour, *minute, *second);
    if (!readDate.isValid() || !readTime.isValid()) {
        return BadValue(u"UTCDateTime", QStringLiteral("%1-%2-%3 %4:%5:%6")
                                            .arg(*year)
                                            .arg(*month)
                                            .arg(*day)
                                            .arg(*hour)
                                            .arg(*minute)
                                            .arg(*second));
    }
    // Without Qt::UTC the same numbers would be taken as local time, shifting the clock by the
    // zone's offset.
    return QDateTime(readDate, readTime, Qt::UTC);
}

Reply<ServiceAddresses> ReadServices(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kDevice, u"GetServicesResponse");
    if (!body.Ok()) return body.Failure();
    ServiceAddresses addresses;
    for (const auto* service : body.Value().content->Children(ns::kDevice, u"Service")) {
        const auto* serviceNs = service->Child(ns::kDevice, u"Namespace");
        const auto* xaddr = service->Child(ns::kDevice, u"XAddr");
        if (!serviceNs || !xaddr) continue;
        const QString uri = serviceNs->Text();
        QString* slot = uri == ns::kDevice    ? &addresses.device
                        : uri == ns::kMedia   ? &addresses.media
                        : uri == ns::kPtz     ? &addresses.ptz
                        : uri == ns::kImaging ? &addresses.imaging
                                              : nullptr;
        // The first non-empty address for a namespace wins; an empty XAddr leaves the slot free
        // for a later entry.
        if (slot && slot->isEmpty()) *slot = xaddr->Text();
    }
    if (addresses.media.isEmpty()) return Missing(u"media service");
    return addresses;
}

Reply<ServiceAddresses> ReadCapabilities(const QByteArray& document) {
    const auto body = ReadSoapAnswer(document, ns::kDevice, u"GetCapabilitiesResponse");
    if (!body.Ok()) return body.Failure();
    const auto* capabilities = body.Value().content->Child(ns::kDevice, u"Capabilities");
    if (!capabilities) return Missing(u"Capabilities");
    // Here a category is an element name, not a namespace in text. A missing category or XAddr
    // gives an empty string.
    const auto address = [&](QStringView category) {
        const auto* node = capabilities->Child(ns::kSchema, category);
        const auto* xaddr = node ? node->Child(ns::kSchema, u"XAddr") : nullptr;
        return xaddr ? xaddr->Text() : QString();
    };
    // Filled by position, so the order must stay that of the struct's members; all are QString,
    // and the compiler would accept a swap.
    ServiceAddresses addresses{address(u"Device"), address(u"Media"), address(u"PTZ"),
                               address(u"Imaging")};
    if (addresses.media.isEmpty()) return Missing(u"media service");
    return addresses;
}

}  // namespace onvif
