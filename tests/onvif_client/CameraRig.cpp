#include "CameraRig.h"

#include <QObject>

#include "OnvifTestDocuments.h"

namespace onvif_test {
namespace {

// The parts are simply joined, so the base must not end in a slash.
QString XAddr(const QString& base, const char* path) { return base + QLatin1String(path); }

}  // namespace

// The fields are written as they stand, without conversion, so the caller must pass a time in UTC.
// The default script's clock, 12:00:00 plus 3602 s, becomes hour 13, minute 0, second 2, without
// leading zeros. Milliseconds are dropped.
QByteArray ClockDocument(const QDateTime& utc) {
    const QDate date = utc.date();
    const QTime time = utc.time();
    return ReplyDocument(
        QStringLiteral("<dev:GetSystemDateAndTimeResponse><dev:SystemDateAndTime>"
                       "<xs:DateTimeType>Manual</xs:DateTimeType>"
                       "<xs:UTCDateTime><xs:Time><xs:Hour>%1</xs:Hour><xs:Minute>%2</xs:Minute>"
                       "<xs:Second>%3</xs:Second></xs:Time><xs:Date><xs:Year>%4</xs:Year>"
                       "<xs:Month>%5</xs:Month><xs:Day>%6</xs:Day></xs:Date></xs:UTCDateTime>"
                       "</dev:SystemDateAndTime></dev:GetSystemDateAndTimeResponse>")
            .arg(time.hour())
            .arg(time.minute())
            .arg(time.second())
            .arg(date.year())
            .arg(date.month())
            .arg(date.day()));
}

QByteArray ServicesDocument(const QString& base, bool imaging, bool ptz) {
    // Giving both values to one arg call fills the markers in a single pass, so a percent sign and
    // digit inside a value are not replaced again.
    const auto service = [](const QString& ns, const QString& address) {
        return QStringLiteral(
                   "<dev:Service><dev:Namespace>%1</dev:Namespace>"
                   "<dev:XAddr>%2</dev:XAddr></dev:Service>")
            .arg(ns, address);
    };
    QString body =
        service("http://www.onvif.org/ver10/device/wsdl", XAddr(base, "/onvif/device_service")) +
        service("http://www.onvif.org/ver10/media/wsdl", XAddr(base, "/onvif/Media"));
    if (ptz) body += service("http://www.onvif.org/ver20/ptz/wsdl", XAddr(base, "/onvif/PTZ"));
    // Only this address carries a query, so a request that lost it would go to a visibly different
    // URL.
    if (imaging) {
        body += service("http://www.onvif.org/ver20/imaging/wsdl",
                        XAddr(base, "/onvif/Imaging?channel=1"));
    }
    return ReplyDocument("<dev:GetServicesResponse>" + body + "</dev:GetServicesResponse>");
}

// The paths differ from those in ServicesDocument (/ptz against /onvif/PTZ), so the URL of a
// request tells which answer its address came from. Imaging is not named here. The one arg call
// fills all three markers, since they share the same number.
QByteArray CapabilitiesDocument(const QString& base) {
    return ReplyDocument(QStringLiteral("<dev:GetCapabilitiesResponse><dev:Capabilities>"
                                        "<xs:Device><xs:XAddr>%1/device</xs:XAddr></xs:Device>"
                                        "<xs:Media><xs:XAddr>%1/media</xs:XAddr></xs:Media>"
                                        "<xs:PTZ><xs:XAddr>%1/ptz</xs:XAddr></xs:PTZ>"
                                        "</dev:Capabilities></dev:GetCapabilitiesResponse>")
                             .arg(base));
}

QByteArray ProfilesDocument(const std::vector<ProfileText>& profiles) {
    QString body;
    for (const auto& profile : profiles) {
        // The token doubles as the profile's name.
        body +=
            QStringLiteral("<med:Profiles token=\"%1\"><xs:Name>%1</xs:Name>").arg(profile.token);
        // An empty field leaves the whole element out instead of writing an empty one. The
        // configuration's own token is "v", distinct from the source token inside it, so taking
        // the wrong one is noticed.
        if (!profile.videoSource.isEmpty()) {
            body += QStringLiteral(
                        "<xs:VideoSourceConfiguration token=\"v\"><xs:Name>v</xs:Name>"
                        "<xs:SourceToken>%1</xs:SourceToken></xs:VideoSourceConfiguration>")
                        .arg(profile.videoSource);
        }
        // The node token written here is the one NodesDocument gives its single node; change them
        // together.
        if (!profile.ptzConfiguration.isEmpty()) {
            body += QStringLiteral(
                        "<xs:PTZConfiguration token=\"%1\"><xs:Name>p</xs:Name>"
                        "<xs:NodeToken>node</xs:NodeToken></xs:PTZConfiguration>")
                        .arg(profile.ptzConfiguration);
        }
        body += QStringLiteral("</med:Profiles>");
    }
    return ReplyDocument("<med:GetProfilesResponse>" + body + "</med:GetProfilesResponse>");
}

// With neither flag set the spaces element is still there but empty: a node that cannot move
// continuously, not a broken answer.
QByteArray NodesDocument(bool panTilt, bool zoom, const std::vector<QString>& auxiliary) {
    QString spaces;
    if (panTilt) {
        spaces += QStringLiteral(
            "<xs:ContinuousPanTiltVelocitySpace><xs:URI>"
            "http://www.onvif.org/ver10/tptz/PanTiltSpaces/VelocityGenericSpace</xs:URI>"
            "</xs:ContinuousPanTiltVelocitySpace>");
    }
    if (zoom) {
        spaces += QStringLiteral(
            "<xs:ContinuousZoomVelocitySpace><xs:URI>"
            "http://www.onvif.org/ver10/tptz/ZoomSpaces/VelocityGenericSpace</xs:URI>"
            "</xs:ContinuousZoomVelocitySpace>");
    }
    QString commands;
    for (const auto& command : auxiliary)
        commands += QStringLiteral("<xs:AuxiliaryCommands>%1</xs:AuxiliaryCommands>").arg(command);
    return ReplyDocument(
        QStringLiteral("<ptz:GetNodesResponse><ptz:PTZNode token=\"node\"><xs:Name>n</xs:Name>"
                       "<xs:SupportedPTZSpaces>%1</xs:SupportedPTZSpaces>"
                       "<xs:MaximumNumberOfPresets>255</xs:MaximumNumberOfPresets>%2"
                       "</ptz:PTZNode></ptz:GetNodesResponse>")
            .arg(spaces, commands));
}

QByteArray OptionsDocument(const std::optional<std::pair<QString, QString>>& timeout) {
    // Without a range the element is missing altogether and the answer stays well-formed. The two
    // texts are not checked, so a test can also script a duration that does not parse.
    const QString range = timeout ? QStringLiteral(
                                        "<xs:PTZTimeout><xs:Min>%1</xs:Min>"
                                        "<xs:Max>%2</xs:Max></xs:PTZTimeout>")
                                        .arg(timeout->first, timeout->second)
                                  : QString();
    return ReplyDocument(
        QStringLiteral("<ptz:GetConfigurationOptionsResponse><ptz:PTZConfigurationOptions>"
                       "<xs:Spaces/>%1</ptz:PTZConfigurationOptions>"
                       "</ptz:GetConfigurationOptionsResponse>")
            .arg(range));
}

QByteArray PresetsDocument(const std::vector<std::pair<QString, QString>>& tokensAndNames) {
    QString body;
    for (const auto& [token, name] : tokensAndNames) {
        const QString named =
            name.isNull() ? QString() : QStringLiteral("<xs:Name>%1</xs:Name>").arg(name);
        body += QStringLiteral("<ptz:Preset token=\"%1\">%2</ptz:Preset>").arg(token, named);
    }
    return ReplyDocument("<ptz:GetPresetsResponse>" + body + "</ptz:GetPresetsResponse>");
}

// arg writes a double with six significant digits: -7 becomes "-7", but 0.1234567 becomes
// "0.123457".
QByteArray FocusDocument(double min, double max) {
    return ReplyDocument(
        QStringLiteral("<img:GetMoveOptionsResponse><img:MoveOptions><xs:Continuous><xs:Speed>"
                       "<xs:Min>%1</xs:Min><xs:Max>%2</xs:Max></xs:Speed></xs:Continuous>"
                       "</img:MoveOptions></img:GetMoveOptionsResponse>")
            .arg(min)
            .arg(max));
}

// The element's prefix must be one that ReplyDocument declares, or the answer is not valid
// namespaced XML.
QByteArray EmptyAnswer(const QString& element) {
    return ReplyDocument(QStringLiteral("<%1/>").arg(element));
}

// The session is built from the transport and the timers, so both must stay declared before it in
// the class: members are constructed in order of declaration and destroyed in reverse.
CameraRig::CameraRig(const CameraScript& script) : session(transport, timers.Factory()) {
    // A fixed clock makes the offset to the camera exact, 3602 s with the default script.
    session.SetClock([] { return kOurNow; });
    // The signals are connected before anything can call Connect, so the first status is recorded
    // as well. The lambdas hold the rig's address, so the rig must stay where it was built.
    QObject::connect(&session, &onvif::CameraSession::StatusChanged,
                     [this](const onvif::SessionStatus& status) { statuses.push_back(status); });
    QObject::connect(&session, &onvif::CameraSession::OfferChanged,
                     [this](const onvif::CameraOffer& offer) { offers.push_back(offer); });
    QObject::connect(&session, &onvif::CameraSession::Exchanged,
                     [this](const onvif::SessionEvent& event) { events.push_back(event); });
    QObject::connect(&session, &onvif::CameraSession::PositionRead,
                     [this](const onvif::PtzStatus& status) { positions.push_back(status); });
    ScriptCamera(script);
}

void ScriptCamera(FakeTransport& transport, const CameraScript& script) {
    transport.Script("GetSystemDateAndTime", Http(ClockDocument(script.cameraClock)));
    transport.Script("GetServices", Http(ServicesDocument(script.reportedBase, script.imaging)));
    transport.Script("GetCapabilities", Http(CapabilitiesDocument(script.reportedBase)));
    transport.Script("GetProfiles", Http(ProfilesDocument(script.profiles)));
    transport.Script("GetNodes",
                     Http(NodesDocument(script.panTilt, script.zoom, script.auxiliary)));
    transport.Script("GetConfigurationOptions", Http(OptionsDocument(script.timeout)));
    // An empty preset list still gets an answer, one that lists nothing, rather than a missing
    // script.
    transport.Script("GetPresets", Http(PresetsDocument(script.presets)));
    transport.Script("GetMoveOptions",
                     Http(FocusDocument(script.focus.first, script.focus.second)));
}

void CameraRig::ScriptCamera(const CameraScript& script) {
    // The namespace is needed: inside the class the plain name finds only the member, which takes
    // one argument.
    onvif_test::ScriptCamera(transport, script);
}

// The settings are taken by value so that empty fields can be filled in. Empty credentials become
// admin/secret, so a test that wants none has to configure the session itself.
void CameraRig::Connect(onvif::CameraSettings settings) {
    if (settings.address.isEmpty()) settings.address = QStringLiteral("127.0.0.1:8080");
    if (settings.credentials.Empty()) settings.credentials = {"admin", "secret"};
    session.Configure(settings);
    session.Connect();
    transport.Pump();
    // Counted only after the pump, so requests that the session posts in response to earlier
    // answers still belong to the connect and Sent() starts out empty.
    connectPosts = transport.posts.size();
}

bool CameraRig::Told(const QString& operation, const QString& summaryPart, bool failed) const {
    for (const auto& event : events) {
        // All three must hold for the same event. The operation must match exactly and the summary
        // only in part, so an empty part fits any summary. Events from the connect count too.
        if (event.operation == operation && event.summary.contains(summaryPart) &&
            event.failed == failed)
            return true;
    }
    return false;
}

}  // namespace onvif_test
